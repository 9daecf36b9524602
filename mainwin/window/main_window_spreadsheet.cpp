// TMain: the spreadsheet editor of the Variables menu.

#include "mainwin/window/main_window.h"

#include "casevars/forms/spreadsheet_editor.h"
#include "mainwin/forms/flash_dialog.h"
#include "output/forms/grid_view_table.h"
#include "store/forms/form_state.h"
#include "store/project/data_module.h"
#include "store/text/string_routines.h"

#include <QTableWidget>

void TMain::createSpreadsheetCommand()
{
    BindCommand(Spreadsheet1, &TMain::Spreadsheet1Click);
}

void TMain::Spreadsheet1Click()
{
    if (!DM || !DM->Table1.isOpen())
        return;
    {
        TSpreadsheetEditor form(*this, *DM, this);
        form.FirstActivation = true;
        CenterOnMainMonitor(&form);
        form.exec();
    }
    // The cases may show other values: the case list is built again and the current case shown.
    CaseListStale = true;
    LoadRecordList(DM->Table1.recordNumber());
    ReadRecord(true, 0, true);
}

void TMain::SaveSpreadsheetTable(const QString &title, const QTableView *grid)
{
    QString fileName;
    (void)SaveTableToDisk(title, grid, true, fileName);   // cancelled, or a failure told there
}

void TMain::PrintSpreadsheetTable(const QString &title, const QTableView *grid)
{
    PrintTheGrid(title, grid);
}

void TMain::EditVariableProperties(const QString &name)
{
    for (int row = 0; row < DataGrid->rowCount(); ++row) {
        const QTableWidgetItem *item = DataGrid->item(row, 0);
        if (item && Trim(item->text()) == name) {
            DataGrid->setCurrentCell(row, 0);
            Editlabels1Click();
            return;
        }
    }
}

void TMain::FlashNotice(const QString &text, int milliseconds)
{
    if (!FlashDlg)
        FlashDlg = new TFlashDlg(this);
    FlashDlg->Execute(text, milliseconds);
}
