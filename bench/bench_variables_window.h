#pragma once

// The main window as the variable commands see it, without a window: reopening the table reads the
// variables again, moving goes to the case. For the benchmarks of the restructuring commands.

#include "casevars/variables_window.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QString>

using namespace Qt::StringLiterals;

// What the main window does for a command: reopen the table, read the variables, go to the case.
class BenchWindow : public VariablesWindow
{
public:
    void MoveToRecord(int recordNumber) override { (void)DM->Table1.gotoRecord(recordNumber); }
    void ReadRecord(bool, int, bool) override {}
    void ReopenDataFile() override
    {
        (void)DM->Table1.close();
        if (DM->Table1.open(DataFile)) {
            (void)LoadVarStructure(DM->Table1);
            (void)LoadValueLabels();
        }
    }
    void FastReopenDataFile() override
    {
        (void)DM->Table1.close();
        (void)DM->Table1.open(DataFile);
    }
    void UpdateView() override {}
    QString CaseDescriptionTemplate() const override { return u"Case #{CASENUM}"_s; }
    QString CaseGrouping() const override { return QString(); }
    void StoreCaseDescriptor(const QString &, const QString &) override {}
    QString CurrentDocumentVariable() const override { return QString(); }
    void DetachDocumentEditor() override {}
};
