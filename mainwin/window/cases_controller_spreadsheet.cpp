// The spreadsheet editor of the Variables menu.

#include "mainwin/window/cases_controller.h"

#include "mainwin/window/main_window.h"

#include "casevars/forms/spreadsheet_editor.h"
#include "store/forms/form_state.h"
#include "store/project/data_module.h"
#include "store/text/string_routines.h"

#include <QTableWidget>

void CasesController::Spreadsheet1Click()
{
    if (!DM || !DM->Table1.isOpen())
        return;
    {
        TSpreadsheetEditor form(m_window, *DM, &m_window);
        form.FirstActivation = true;
        CenterOnMainMonitor(&form);
        form.exec();
    }
    // The cases may show other values: the case list is built again and the current case shown.
    m_window.SetCaseListStale(true);
    LoadRecordList(DM->Table1.recordNumber());
    ReadRecord(true, true);
}

void CasesController::EditVariableProperties(const QString &name)
{
    for (int row = 0; row < m_dataGrid->rowCount(); ++row) {
        const QTableWidgetItem *item = m_dataGrid->item(row, 0);
        if (item && Trim(item->text()) == name) {
            m_dataGrid->setCurrentCell(row, 0);
            Editlabels1Click();
            return;
        }
    }
}
