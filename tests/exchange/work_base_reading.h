#pragma once

#include "platform/table/dbf_table.h"
#include "store/progress.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

// What an importer left in the import work folder, read back through the program's own table engine
// and variable files: the fields, every case's values (blobs as UTF-8 text) and the variables.
struct ImportedWorkBase
{
    QStringList fields;
    QList<QVariantList> cases;
    QList<VariableInfo> variables;

    QVariant at(int row, const QString &field) const
    {
        const qsizetype index = fields.indexOf(field);
        return index < 0 || row >= cases.size() ? QVariant() : cases.at(row).at(index);
    }
    const VariableInfo *variable(const QString &name) const
    {
        for (const VariableInfo &info : variables) {
            if (info.Name == name)
                return &info;
        }
        return nullptr;
    }
    // The field's width in the table ('C' fields: bytes).
    int width(const QString &field) const { return widths.value(fields.indexOf(field)); }

    QList<int> widths;
};

inline ImportedWorkBase ReadImportedWorkBase()
{
    ImportedWorkBase imported;
    const QString dataFile = ImportWorkBase() + QStringLiteral(".DBF");
    DbfTable table;
    EXPECT_TRUE(table.open(dataFile, DbfTable::OpenMode::ReadOnly)) << table.lastError().toStdString();
    if (!table.isOpen())
        return imported;
    imported.fields = table.fieldNames();
    for (int i = 0; i < table.fieldCount(); ++i)
        imported.widths << table.field(i).width;
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        QVariantList row;
        for (int i = 0; i < table.fieldCount(); ++i)
            row << (table.isNull(i)           ? QVariant()
                    : table.field(i).isBlob() ? QVariant(QString::fromUtf8(table.blob(i)))
                                              : table.value(i));
        imported.cases << row;
    }
    {
        const WorkBaseVariablesScope scope(dataFile);
        EXPECT_TRUE(LoadVarStructure(table));
        EXPECT_TRUE(LoadValueLabels());
        imported.variables = VariableList;
    }
    (void)table.close();
    return imported;
}

// A progress display whose Stop button is pressed once the progress shown with Stop passes percent.
class StoppingProgress : public ProgressDisplay
{
public:
    explicit StoppingProgress(double percent) : m_percent(percent), m_previous(CurrentProgressDisplay())
    {
        SetProgressDisplay(this);
    }
    ~StoppingProgress() override { SetProgressDisplay(m_previous); }
    void showProgress(const QString &, bool showStop, double percent) override
    {
        if (showStop && percent > m_percent)
            CancelRequested = true;
    }
    void setTask(const QString &) override {}

private:
    double m_percent;
    ProgressDisplay *m_previous;
};
