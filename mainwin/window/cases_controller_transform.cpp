// The conversions of the Transform submenus of the Variables menu and of the variables grid's pop-up menu.

#include "mainwin/window/cases_controller.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/document_files_controller.h"

#include "casevars/document_conversions.h"
#include "casevars/forms/document_dialogs.h"
#include "casevars/forms/new_var_name_box.h"
#include "casevars/forms/recode_dlg.h"
#include "casevars/forms/string_to_date_dlg.h"
#include "casevars/forms/string_to_numeric_dlg.h"
#include "casevars/forms/transform_var_dlg.h"
#include "casevars/variable_menu.h"
#include "casevars/variable_transform.h"
#include "exchange/forms/import_dialogs.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"

#include <QAction>
#include <QScrollBar>
#include <QTableWidget>

// Needs the two item lists filled by createVariableCommands. The items are picked by the number of
// their TransformItem, so the enumeration and the order of the lists must agree. Binding matters
// for display too: applyVariableMenu shows a conversion only if it is bound.
void CasesController::createTransformCommands()
{
    // The conversions whose dialog is "Variable Transformation" carry their kind as the item's Tag.
    for (const QList<QAction *> *items : {&TransformItems1, &TransformItems2}) {
        for (QAction *action : *items) {
            // A Tag of 0 marks a conversion without a kind, such as String -> Date. It is passed
            // over here because such items need a handler of their own.
            const int kind = action->property("Tag").toInt();
            if (kind < 1 || kind > 8)
                continue;
            // The action is captured by value, since the handler later reads both its Tag and its
            // caption.
            m_window.BindCommand(action, [this, action] { TranformVarClick(action); });
        }
    }
    m_window.BindCommand(TransformItems1.at(int(TransformItem::StringToNumeric)), [this] { StringToNumericClick(); });
    m_window.BindCommand(TransformItems2.at(int(TransformItem::StringToNumeric)), [this] { StringToNumericClick(); });
    // The date conversions carry their DateTransformTag: 1 adds the time, 100 reads the labels.
    const std::pair<TransformItem, int> dates[] = {{TransformItem::StringToDate, 0},
                                                   {TransformItem::StringToDateTime, 1},
                                                   {TransformItem::NominalToDate, 100},
                                                   {TransformItem::NominalToDateTime, 101}};
    for (const auto &date : dates) {
        // Copied into a local, so each handler holds its own number after the table of dates is
        // gone.
        const int tag = date.second;
        for (const QList<QAction *> *items : {&TransformItems1, &TransformItems2})
            m_window.BindCommand(items->at(int(date.first)), [this, tag] { StringDate1Click(tag); });
    }
    for (const QList<QAction *> *items : {&TransformItems1, &TransformItems2}) {
        m_window.BindCommand(items->at(int(TransformItem::DocumentToString)), [this] { DocumentToStringClick(); });
        m_window.BindCommand(items->at(int(TransformItem::FilenameToDocument)), [this] { FilenameDocument1Click(); });
    }
    m_window.BindCommand(Recode1, [this] { Recode1Click(); });
    m_window.BindCommand(Recode2, [this] { Recode1Click(); });
}

// The scroll position is read before the dialog and put back after ReadRecord, so the user finds
// the grid where it was. The other conversion handlers keep to the same order.
void CasesController::Recode1Click()
{
    const QString name = CurrentRowVariable();
    if (name.isEmpty() || !DM || !DM->Table1.isOpen())
        return;
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    TRecodeDlg dialog(m_window, &m_window);
    CenterOnMainMonitor(&dialog);
    dialog.Execute(name);
    // Tested again because the table may no longer be open when the dialog returns.
    if (DM->Table1.isOpen())
        ReadRecord(true, false);
    m_dataGrid->verticalScrollBar()->setValue(topRow);
}

// The dialog's result is not looked at: the record is read again after a cancel as well as after a
// conversion.
void CasesController::StringToNumericClick()
{
    const QString name = CurrentRowVariable();
    if (name.isEmpty() || !DM || !DM->Table1.isOpen())
        return;
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    TStringToNumericDlg dialog(m_window, name, &m_window);
    CenterOnMainMonitor(&dialog);
    dialog.exec();
    if (DM->Table1.isOpen())
        ReadRecord(true, false);
    m_dataGrid->verticalScrollBar()->setValue(topRow);
}

// Shared by the conversions whose Tag is 1 to 8. The Tag becomes the TransformKind, so the numbers
// in the item table and the values of that enumeration must stay in step.
void CasesController::TranformVarClick(const QAction *item)
{
    const QString name = CurrentRowVariable();
    if (name.isEmpty() || !DM || !DM->Table1.isOpen())
        return;
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    // Remembered because the conversion may leave the table on another record; the case is made
    // current again before it is read.
    const int record = DM->Table1.recordNumber();
    TTransformVarDlg dialog(m_window, &m_window);
    CenterOnMainMonitor(&dialog);
    const TransformKind kind = TransformKind(item->property("Tag").toInt());
    dialog.Execute(name, kind, item->text());
    if (DM->Table1.isOpen()) {
        // A number of 0 or less names no record to go back to, so the table is left where it is.
        if (record > 0)
            MoveToRecord(record);
        ReadRecord(true, false);
    }
    if (kind == TransformKind::StringToDocument && dialog.Outcome() == TransformOutcome::Done) {
        // A new document variable: the stored word index no longer covers every document.
        (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
        m_window.Document().TextListChange();
    }
    m_dataGrid->verticalScrollBar()->setValue(topRow);
}

// The tag holds two choices. 101 % 100 is 1, so the time is included, and 101 >= 100, so the
// labels are read; 100 reads labels without time, 1 takes a string with time, and 0 a string with
// the date alone.
void CasesController::StringDate1Click(int tag)
{
    const QString name = CurrentRowVariable();
    if (name.isEmpty() || !DM || !DM->Table1.isOpen())
        return;
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    TStringToDateDlg dialog(m_window, name, tag % 100 == 1, tag >= 100, &m_window);
    CenterOnMainMonitor(&dialog);
    dialog.exec();
    if (DM->Table1.isOpen())
        ReadRecord(true, false);
    m_dataGrid->verticalScrollBar()->setValue(topRow);
}

void CasesController::DocumentToStringClick()
{
    const QString name = CurrentRowVariable();
    if (name.isEmpty() || !DM || !DM->Table1.isOpen())
        return;
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    TDocToStringDlg dialog(m_window, name, &m_window);
    CenterOnMainMonitor(&dialog);
    dialog.exec();
    if (DM->Table1.isOpen())
        ReadRecord(true, false);
    m_dataGrid->verticalScrollBar()->setValue(topRow);
    // Done after the grid has been read again, and also when the dialog was cancelled.
    m_window.Document().TextListChange();
}

// Asks for the new variable's name, then hands FilenameToDocument a converter that turns one file
// at a time into document data. Failures of single files are gathered in the result and told at
// the end.
void CasesController::FilenameDocument1Click()
{
    const QString name = CurrentRowVariable();
    if (name.isEmpty() || !DM || !DM->Table1.isOpen())
        return;
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    TNewDocVarDlg dialog(&m_window);
    CenterOnMainMonitor(&dialog);
    // Nothing has been read again or scrolled yet, so a cancel can leave without restoring
    // anything.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Has to come before the conversion, because the converter below uses ImportDocDlg.
    m_window.DocumentFiles().CreateImportDialogs();
    // Each file passes through the shared scratch editor. The output is filled only on success,
    // and the editor is cleared in both cases, so no text of one file is left for the next.
    const DocumentConverter convert = [this](const QString &file, QByteArray *document) {
        const bool converted = ImportDocDlg->ConvertDocFile(m_window.Document().ScratchEditor(), file, false, false);
        if (converted)
            *document = m_window.Document().ScratchEditor()->SaveData();
        m_window.Document().ScratchEditor()->clear();
        return converted;
    };
    QString error;
    const FilenameToDocumentResult result = FilenameToDocument(m_window, name, dialog.NewVarName->text(), convert, &error);
    // Done once after the whole run, not per file, and whatever the outcome, before a message box
    // can hold things up.
    ImportDocDlg->DisconnectWordApp();
    if (result.outcome != TransformOutcome::Done && !error.isEmpty())
        ShowError(error);
    // Separate from the error above: a run that is Done can still have failed files. The count
    // covers all of them but the list stops at 20, so 35 failures are told as 35 with 20 names.
    if (!result.failed.isEmpty())
        ShowInfo(tr("%n files could not be converted; their cases keep their documents:", nullptr,
                    int(result.failed.size()))
                 + u'\n' + result.failed.mid(0, 20).join(u'\n'));
    if (DM->Table1.isOpen())
        ReadRecord(true, false);
    m_dataGrid->verticalScrollBar()->setValue(topRow);
    m_window.Document().TextListChange();
}
