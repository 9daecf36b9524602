// The Cases menu's commands (adding and deleting cases, grouping and descriptor, expanding the list), adding
// variables to the open project, and new blank projects.

#include "mainwin/window/cases_controller.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "analysis/forms/report_window.h"
#include "casevars/case_commands.h"
#include "casevars/forms/case_dialogs.h"
#include "casevars/forms/variable_definition_dlg.h"
#include "casevars/variable_definition.h"
#include "exchange/forms/new_project_dlg.h"
#include "mainwin/case_list_build.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/folders.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseImageRole = Qt::UserRole + 1;   // the case list's image index: 2 and above for cases

// Null stands for both a missing data module and a closed table, so a handler needs one test
// before it touches the data. A handler that got a table from here may use DM without testing it
// again.
DbfTable *openCaseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

} // namespace

// Runs after createVariableCommands, which creates Add2 and AddVariables1 and leaves them hidden.
// Binding them and showing Add2 here brings them to life: applyVariableMenu shows AddVariables1
// only while Add2 is visible and AddVariables1 is bound.
void CasesController::createCaseEditCommands()
{
    QAction *Add1 = windowAction(u"Add1"_s);
    Add1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_window.BindCommand(Add1, [this] { Add1Click(); });
    m_window.BindCommand(windowAction(u"AddCase2"_s), [this] { Add1Click(); });
    m_window.BindCommand(windowAction(u"DeleteCases1"_s), [this] { Deletemultiple1Click(); });
    m_window.BindCommand(windowAction(u"DeleteCases2"_s), [this] { Deletemultiple1Click(); });
    m_window.BindCommand(windowAction(u"Grouping1"_s), [this] { CaseDescriptorClick(); });
    m_window.BindCommand(windowAction(u"CaseDescriptor1"_s), [this] { CaseDescriptorClick(); });
    for (const QString &name : {u"Expandall1"_s, u"Expandall2"_s})
        m_window.BindCommand(windowAction(name), [this] { Expandall1Click(); });
    for (const QString &name : {u"Collapseall1"_s, u"Collapseall2"_s})
        m_window.BindCommand(windowAction(name), [this] { Collapseall1Click(); });
    m_window.BindCommand(Add2, [this] { Add2Click(); });
    m_window.BindCommand(AddVariables1, [this] { Add2Click(); });
    Add2->setVisible(true);

    Newproject1 = new QAction(tr("New Project..."), this);
    Newproject1->setObjectName(u"Newproject1"_s);
    QMenu *File1 = m_window.Menu(TopMenu::Project);
    // On an empty menu value(0) gives null, and insertAction then appends, so the item comes first
    // in either case.
    File1->insertAction(File1->actions().value(0), Newproject1);
    m_window.BindCommand(Newproject1, [this] { Newproject1Click(); });
}

// The dialog collects the values, AppendNewCase writes them, and only then are the waiting files
// removed and the list loaded at the new record. A cancelled dialog skips the append but still
// goes through the clean-up and the final ReadRecord.
void CasesController::Add1Click()
{
    DbfTable *table = openCaseTable();
    if (!table || !HasRight(RightAddDeleteCases))
        return;
    m_window.Document().PostDocument();
    QStringList names = table->fieldNames();
    // The dialog gets no entry for this field, and the clean-up below looks for no waiting file
    // under its name.
    names.removeAll(u"R3C_N0"_s);
    const QString folder = WorkingFolder;
    NewCaseResult result;
    bool accepted = false;
    {
        // The braces end the dialog before the waiting files are removed. The append has to happen
        // inside them, since it reads the dialog's input.
        TNewRecordDlg dialog(names, folder, &m_window);
        // Documents and memos are typed in the Report window.
        dialog.MakeTextWindow = [](QWidget *parent, const QString &variable, bool richText) {
            auto report = std::make_unique<TReportDlg>(parent);
            report->UseAsEditor(variable, richText);
            // The editor pointer is taken before the next line moves the report away; after the
            // move report is null and could not be asked for it.
            TnrDBWPRichText *editor = report->editor();
            return WaitingTextWindow{std::move(report), editor};
        };
        RestoreFormState(&dialog);
        accepted = dialog.exec() == QDialog::Accepted;
        SaveFormState(&dialog);
        if (accepted)
            result = AppendNewCase(dialog.Input());
    }
    // Whatever happened, no waiting text stays behind.
    for (const QString &name : std::as_const(names))
        QFile::remove(WaitingFile(folder, name));
    if (accepted) {
        // A failed append changes nothing further here. Problems with an appended case are only
        // told: the case stays and the project counts as modified.
        if (!result.appended) {
            ShowError(result.error);
        } else {
            if (!result.problems.isEmpty())
                ShowInfo(result.problems.join(u'\n'));
            ProjectModified = true;
            m_window.SetCaseListStale(true);
            LoadRecordList(result.recordNumber);
        }
    }
    (void)DM->ClearWordIndex(); // nothing reads the stored word index: a row left harms no result
    ReadRecord(false);
}

// Builds a flat list of entries for the dialog, either from the visible case list or from the
// table, then deletes the checked records and loads the list at a record near the old place.
void CasesController::Deletemultiple1Click()
{
    DbfTable *table = openCaseTable();
    if (!table || table->isEmpty() || !HasRight(RightAddDeleteCases))
        return;
    m_window.Document().PostDocument();
    // Taken before anything is deleted. It goes to the dialog, tells whether the current case is
    // among the deleted ones, and is the starting point for the record shown afterwards.
    const int remembered = table->recordNumber();
    QList<DeleteListItem> items;
    if (m_recordList && m_recordList->isVisible() && m_recordList->topLevelItemCount() > 0) {
        // A copy of the case list as it is shown, grouped or flat.
        QHash<const QTreeWidgetItem *, int> indexOf;
        // Each item is appended before its children, so a parent's index is known when they are
        // added. A first group with two cases gives entry 0 with parent -1 and entries 1 and 2
        // with parent 0; the next top-level item becomes entry 3.
        std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int parent) {
            DeleteListItem entry;
            entry.parent = parent;
            entry.caseEntry = item->data(0, CaseImageRole).toInt() >= 2;
            entry.recordNumber = item->data(0, Qt::UserRole).toInt();
            entry.text = item->text(0);
            const int index = int(items.size());
            items << entry;
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), index);
        };
        for (int i = 0; i < m_recordList->topLevelItemCount(); ++i)
            walk(m_recordList->topLevelItem(i), -1);
    } else {
        // The cases the table shows, each with its description.
        const QScopedValueRollback<bool> scanning(ScanningCases, true);
        // The controls stay disabled while the rows are read, and ScanningCases is true until the
        // end of this branch, when it gets its former value back.
        DM->Table1DisableControls();
        const std::vector<CaseRow> rows = ReadCaseRows(*table, CaseSelection::Shown, m_descriptor.Description, -1, -1);
        DM->Table1EnableControls();
        for (const CaseRow &row : rows)
            items << DeleteListItem{-1, true, row.recordNumber, row.description};
    }
    TDelMultipleDlg dialog(items, remembered, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Accepting the dialog with nothing checked ends here, before the document or the project
    // state is touched.
    const QList<int> records = dialog.CheckedRecords();
    if (records.isEmpty())
        return;
    // The current case's document is written before cases go; a deleted one writes nothing later.
    if (m_window.Document().TheMemo() && records.contains(remembered))
        m_window.Document().TheMemo()->document()->setModified(false);
    const DeleteCasesResult result = DeleteCases(records);
    if (!result.error.isEmpty())
        ShowError(result.error);
    // An earlier modification is kept: deleting no case must not turn the flag back to false.
    ProjectModified = ProjectModified || result.deleted > 0;
    m_window.SetCaseListStale(true);
    // The count is read after the deletion, so the record chosen is worked out from what is left
    // in the table.
    LoadRecordList(RecordAfterDelete(remembered, table->recordCount()));
}

void CasesController::Add2Click()
{
    if (!openCaseTable() || !HasRight(RightModifyVariables))
        return;
    m_window.Document().PostDocument();
    // The form is for the open project here, so the blank-project mode is switched off before it
    // is created.
    BlankProjectMode = false;
    TNewFileForm form(&m_window);
    form.Window = &m_window;
    if (form.exec() == QDialog::Accepted)
        ProjectModified = true;
    m_window.ResetView();
}

// The open project has to be closed first, and any outcome but Closed abandons the command. The
// dialog gets its access to the window through callbacks, which capture this controller and close,
// reset or open a project on its behalf.
void CasesController::Newproject1Click()
{
    if (m_window.Project().CloseThefile() != ProjectController::CloseOutcome::Closed)
        return;
    m_window.ResetView();
    TNewDlg dialog(&m_window);
    dialog.CloseProject = [this] { return m_window.Project().CloseThefile() == ProjectController::CloseOutcome::Closed; };
    dialog.ResetView = [this] { m_window.ResetView(); };
    dialog.Steps.open = [this](const QString &package) { return m_window.OpenTheFile(package); };
    (void)dialog.exec(); // the dialog's steps open what it made
    BlankProjectMode = false;
    // The new project was opened unmodified: noting that in its settings is no change of the user's.
    if (!DataFile.isEmpty())
        m_window.Project().markSupUnmodified();
    m_window.ResetView();
}
