// Adding and deleting cases, adding variables to the open project, and new blank projects.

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

// Lets the user add and delete cases, add variables and start a new project, each through a modal
// dialog. The case and variable commands share one shape: check for an open table and the needed
// right, write pending editor text with PostDocument, run the dialog, then mark the project
// modified where something changed and refresh the window. Deletion works from a copied list of
// row numbers, so the tree widget plays no part once its dialog is open. A new project closes the
// current one first, since it is opened in the same window.
constexpr int CaseImageRole = Qt::UserRole + 1;   // the case list's image index: 2 and above for cases

DbfTable *openCaseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

} // namespace

void TMain::createCaseEditCommands()
{
    Add1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    BindCommand(Add1, &TMain::Add1Click);
    BindCommand(AddCase2, &TMain::Add1Click);
    BindCommand(DeleteCases1, &TMain::Deletemultiple1Click);
    BindCommand(DeleteCases2, &TMain::Deletemultiple1Click);
    BindCommand(Add2, &TMain::Add2Click);
    BindCommand(AddVariables1, &TMain::Add2Click);
    Add2->setVisible(true);

    Newproject1 = new QAction(tr("New Project..."), this);
    Newproject1->setObjectName(u"Newproject1"_s);
    // With an empty menu value(0) gives a null action, and insertAction then appends instead of
    // inserting at the top.
    File1->insertAction(File1->actions().value(0), Newproject1);
    BindCommand(Newproject1, &TMain::Newproject1Click);
}

void TMain::Add1Click()
{
    DbfTable *table = openCaseTable();
    if (!table || !HasRight(RightAddDeleteCases))
        return;
    // PostDocument writes only while the table stands on the row the text was loaded from, so it
    // has to run before a case is appended.
    PostDocument();
    QStringList names = table->fieldNames();
    // The same list drives the clean-up loop below, so this field gets neither an input in the
    // dialog nor a waiting file to remove.
    names.removeAll(u"R3C_N0"_s);
    const QString folder = WorkingFolder;
    NewCaseResult result;
    bool accepted = false;
    {
        // The inner block destroys the dialog, and whatever it owns, before the waiting files are
        // deleted. AppendNewCase runs inside it because it needs the dialog's input; result and
        // accepted live outside to be read afterwards.
        TNewRecordDlg dialog(names, folder, this);
        // Documents and memos are typed in the Report window.
        dialog.MakeTextWindow = [](QWidget *parent, const QString &variable, bool richText) {
            auto report = std::make_unique<TReportDlg>(parent);
            report->UseAsEditor(variable, richText);
            TnrDBWPRichText *editor = report->editor();
            // The editor pointer is fetched before this line because report is empty once it has
            // been moved.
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
        if (!result.appended) {
            ShowError(result.error);
        } else {
            // A case can be appended and still report problems, so these are shown without ending
            // the command.
            if (!result.problems.isEmpty())
                ShowInfo(result.problems.join(u'\n'));
            ProjectModified = true;
            CaseListStale = true;
            LoadRecordList(result.recordNumber);
        }
    }
    (void)DM->ClearWordIndex(); // nothing reads the stored word index: a row left harms no result
    // Reached after a cancel or a failed append too, so the window rereads its record in every
    // outcome past the first check.
    ReadRecord(false);
}

void TMain::Deletemultiple1Click()
{
    DbfTable *table = openCaseTable();
    if (!table || table->isEmpty() || !HasRight(RightAddDeleteCases))
        return;
    PostDocument();
    // Taken before any row goes: it is handed to the dialog, tells whether the open document is
    // being deleted, and gives RecordAfterDelete its starting point.
    const int remembered = table->recordNumber();
    QList<DeleteListItem> items;
    if (RecordList && RecordList->isVisible() && RecordList->topLevelItemCount() > 0) {
        // A copy of the case list as it is shown, grouped or flat.
        QHash<const QTreeWidgetItem *, int> indexOf;
        // Walks depth first and stores each parent as an index into items, -1 at the top. A group
        // holding two cases gives entry 0 with parent -1, then entries 1 and 2 with parent 0. It
        // is a std::function because the lambda calls itself.
        std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int parent) {
            DeleteListItem entry;
            entry.parent = parent;
            entry.caseEntry = item->data(0, CaseImageRole).toInt() >= 2;
            entry.recordNumber = item->data(0, Qt::UserRole).toInt();
            entry.text = item->text(0);
            // Read before the append, so it is the position this entry is about to take.
            const int index = int(items.size());
            items << entry;
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), index);
        };
        for (int i = 0; i < RecordList->topLevelItemCount(); ++i)
            walk(RecordList->topLevelItem(i), -1);
    } else {
        // The cases the table shows, each with its description.
        const QScopedValueRollback<bool> scanning(ScanningCases, true);
        DM->Table1DisableControls();
        const std::vector<CaseRow> rows = ReadCaseRows(*table, CaseSelection::Shown, Descriptor.Description, -1, -1);
        DM->Table1EnableControls();
        // This list is flat: parent -1 and the case flag set for each row.
        for (const CaseRow &row : rows)
            items << DeleteListItem{-1, true, row.recordNumber, row.description};
    }
    TDelMultipleDlg dialog(items, remembered, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<int> records = dialog.CheckedRecords();
    if (records.isEmpty())
        return;
    // The current case's document is written before cases go; a deleted one writes nothing later.
    if (TheMemo && records.contains(remembered))
        TheMemo->document()->setModified(false);
    const DeleteCasesResult result = DeleteCases(records);
    if (!result.error.isEmpty())
        ShowError(result.error);
    // An error does not end the command, because some cases may be gone already. The OR keeps an
    // earlier modified mark when nothing was deleted.
    ProjectModified = ProjectModified || result.deleted > 0;
    CaseListStale = true;
    LoadRecordList(RecordAfterDelete(remembered, table->recordCount()));
}

void TMain::Add2Click()
{
    if (!openCaseTable() || !HasRight(RightModifyVariables))
        return;
    PostDocument();
    BlankProjectMode = false;
    TNewFileForm form(this);
    form.Window = this;
    if (form.exec() == QDialog::Accepted)
        ProjectModified = true;
    // Runs after a cancel as well, since BlankProjectMode was switched off before the form opened.
    ResetView();
}

void TMain::Newproject1Click()
{
    // Any outcome but Closed abandons the command before the dialog appears.
    if (Project().CloseThefile() != ProjectController::CloseOutcome::Closed)
        return;
    ResetView();
    TNewDlg dialog(this);
    // The dialog works on this window through these callbacks; they capture this and are used
    // while exec runs below.
    dialog.CloseProject = [this] { return Project().CloseThefile() == ProjectController::CloseOutcome::Closed; };
    dialog.ResetView = [this] { ResetView(); };
    dialog.Steps.open = [this](const QString &package) { return OpenTheFile(package); };
    (void)dialog.exec(); // the dialog's steps open what it made
    BlankProjectMode = false;
    // The new project was opened unmodified: noting that in its settings is no change of the user's.
    if (!DataFile.isEmpty())
        Project().markSupUnmodified();
    ResetView();
}
