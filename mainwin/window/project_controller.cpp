/*
 * Runs the life of the open project for the main window: opening, closing, asking about unsaved
 * changes, recent files, recovery, and jumping to a case and variable. Opening first closes the
 * current project, then fills the session, the case table and the views, and undoes it all when a
 * step fails. Closing writes the session settings before the save question and lets go of table,
 * paths and package lock only once the outcome is Closed. Much of the state is program-wide: an
 * empty DataFile or ProjectFile stands for no open project. m_session is read on opening and
 * written back by SaveProjectSettings.
 */
#include "mainwin/window/project_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/panes_controller.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "analysis/forms/retrieval_forms.h"
#include "exchange/exchange_services.h"
#include "exchange/import/combined_text_file.h"
#include "mainwin/forms/notes_window.h"
#include "output/output_commands.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/project/case_table_schema.h"
#include "store/project/case_table_walk.h"
#include "store/project/data_module.h"
#include "store/file_kind.h"
#include "store/folders.h"
#include "store/forms/logon.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/project_lifecycle.h"
#include "store/project/package_lock.h"
#include "store/project/project_package.h"
#include "store/project/work_files.h"
#include "store/forms/project_properties.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/forms/report_window.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"
#include "store/text/text_routines.h"
#include "store/user_prompt.h"
#include "store/project/variables.h"
#include "store/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextOption>
#include <QTreeWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Twenty '1' characters. RightsString goes back to this value on opening, so that nothing set for
// the previous project carries over.
const QString AllRights = QString(20, u'1');

// cleanPath resolves "." and ".." in the text without looking at the disk, so "C:/a/../b.tsp"
// equals "C:/b.tsp". An empty path equals nothing, not even another empty one, so "no project
// open" cannot match a request.
bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

// The window is the Qt parent, which ends the controller's life with the window's own at the
// latest.
ProjectController::ProjectController(TMain &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(u"ProjectController"_s);
}

// Builds the title again from the package name that ShowProjectTitle kept, then repeats the
// read-only notice. Closing a project leaves that name in place; the empty DataFile is what keeps
// an old title from coming back.
void ProjectController::RefreshProjectTitle()
{
    if (!DataFile.isEmpty() && !m_titlePackage.isEmpty())
        ShowProjectTitle(m_titlePackage);
    if (!DataFile.isEmpty())
        showReadOnlyNotice();
}

// Writes to the status panel only for a read-only package. In the other case it leaves the panel's
// text as it is, so it cannot be used to take the notice away.
void ProjectController::showReadOnlyNotice()
{
    if (QLabel *StatusPanel2 = m_window.StatusPanel(2); m_packageReadOnly && StatusPanel2)
        StatusPanel2->setText(tr("%1 is read-only: changes can be saved with Save As only.")
                                  .arg(QFileInfo(SavePath).fileName()));
}

void ProjectController::ShowProjectTitle(const QString &package)
{
    m_titlePackage = package;
    // "*" stands at [*] while the project holds unsaved changes.
    m_window.setWindowTitle(tr("Tessera Lite - %1").arg(package) + u"[*]"_s);
    // Called at once, so that the mark is right without waiting for the next tick of the timer.
    showUnsavedChanges();
}

// Two kinds of change count: the program-wide ProjectModified, and the editor's own modified flag
// for text not yet posted to the table. Without a DataFile the mark is off, whatever the two say.
void ProjectController::showUnsavedChanges()
{
    m_window.setWindowModified(!DataFile.isEmpty()
                      && (ProjectModified || (m_window.Document().TheMemo() && m_window.Document().TheMemo()->document()->isModified())));
}

// Takes over the menu items made by the caller, adds Open, Reopen and Close, binds the commands
// and fills the hooks of the project properties. It has to run before setSwitchCoderVisible, which
// uses m_items.switchCoder without a null check; rebuildRecentMenu does nothing until the Reopen
// menu exists.
void ProjectController::createProjectCommands(const ProjectMenuItems &items)
{
    m_items = items;
    QMenu *File1 = items.file;
    // Changes are set in many places: the title looks at them a few times a second.
    auto *unsaved = new QTimer(this);
    unsaved->setObjectName(u"UnsavedChangesTimer"_s);
    unsaved->setInterval(250);
    connect(unsaved, &QTimer::timeout, this, &ProjectController::showUnsavedChanges);
    unsaved->start();
    Open1 = new QAction(tr("&Open..."), &m_window);
    Open1->setObjectName(u"Open1"_s);
    Open1->setShortcut(QKeySequence::Open);
    Reopenproject1 = new QMenu(tr("&Reopen"), &m_window);
    Reopenproject1->setObjectName(u"Reopenproject1"_s);
    Close1 = new QAction(tr("&Close"), &m_window);
    Close1->setObjectName(u"Close1"_s);
    // Each insertion goes before this same action, so the entries end up in the order of the
    // calls. In an empty menu value(0) is null, and Qt then appends, which gives the same order.
    QAction *first = File1->actions().value(0);
    File1->insertAction(first, Open1);
    File1->insertMenu(first, Reopenproject1);
    File1->insertAction(first, Close1);
    File1->insertSeparator(first);
    m_window.BindCommand(Open1, [this] { Open1Click(); });
    m_window.BindCommand(Close1, [this] { Close1Click(); });
    // The handler is empty because the work is done by the entries that rebuildRecentMenu puts
    // into the submenu.
    m_window.BindCommand(Reopenproject1->menuAction(), [] {});
    m_window.BindCommand(items.save, [this] { (void)Save1Click(&m_window); });   // a failure is told there
    m_window.BindCommand(items.saveAs, [this] { (void)Saveas1Click(); });   // a failure is told there
    // Stays off until rebuildRecentMenu finds at least one entry.
    Reopenproject1->setEnabled(false);

    m_window.BindCommand(items.properties, [] { ShowProjectProperties(); });
    m_window.BindCommand(items.usersSettings, [] { ShowUsersSettings(); });
    m_window.BindCommand(items.switchCoder, [] { (void)SwitchCoderClick(); });   // a failure is told there
    m_window.BindCommand(items.pack, [this] { Packfile1Click(); });

    // The coder-change report of deleted users, the code colour list and the codebook's depth come
    // with the codebook; until then their hooks stay empty.
    // The hooks outlive a window (tests make several): each one checks that its window still exists.
    ProjectPropertiesHooks &hooks = PropertiesHooks();
    // QPointer turns null by itself when the controller is destroyed; a captured "this" would be
    // left dangling.
    const QPointer<ProjectController> project(this);
    hooks.storeAllMembers = [] { StoreAll = true; };
    hooks.reopenProject = [project] {
        if (project)
            project->m_window.ReopenDataFile();
    };
    hooks.resetView = [project] {
        if (project)
            project->m_window.ResetView(&project->m_window);
    };
    hooks.setSwitchCoderVisible = [project](bool visible) {
        if (project)
            project->setSwitchCoderVisible(visible);
    };
    hooks.setRightToLeft = [project](bool rightToLeft) {
        if (project)
            project->setEditorRightToLeft(rightToLeft);
    };
    // Loading or confirming the properties brings the editor's direction into line with the project.
    hooks.projectOptionsChanged = [project](const ProjectOptions &options) {
        if (project)
            project->setEditorRightToLeft(options.rightToLeft);
    };
}

// Keeps the wish apart from what is shown: the item appears only when its command is bound as
// well, so a true here may still leave it hidden.
void ProjectController::setSwitchCoderVisible(bool visible)
{
    m_switchCoderVisible = visible;
    m_items.switchCoder->setVisible(visible && m_window.IsCommandBound(m_items.switchCoder));
}

// The direction is set in two places: on the widget, for the editor's own layout, and in the
// document's default text option, for its paragraphs. Does nothing while there is no editor.
void ProjectController::setEditorRightToLeft(bool rightToLeft)
{
    if (!m_window.Document().TheMemo())
        return;
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    m_window.Document().TheMemo()->setLayoutDirection(direction);
    // defaultTextOption() returns a copy. Changing that copy and setting it back keeps the other
    // options, such as wrapping and alignment, as they were.
    QTextOption option = m_window.Document().TheMemo()->document()->defaultTextOption();
    option.setTextDirection(direction);
    m_window.Document().TheMemo()->document()->setDefaultTextOption(option);
}

// Fills the Reopen menu anew from the list instead of patching it, so that the numbers stay in
// step with the order. An empty list turns the menu off.
void ProjectController::rebuildRecentMenu()
{
    if (!Reopenproject1)
        return;
    Reopenproject1->clear();
    const QStringList entries = m_recentFiles.entries();
    for (int i = 0; i < entries.size(); ++i) {
        const QString path = entries.at(i);
        // The "&" makes the number the access key, as in "&1 C:\work\a.tsp". The path is filled in
        // last, so a "%1" within a path is not taken for a placeholder.
        QAction *item = Reopenproject1->addAction(u"&%1 %2"_s.arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(item, &QAction::triggered, this, [this, path] { MRUClick(path); });
    }
    Reopenproject1->setEnabled(!entries.isEmpty());
}

// Changes only the list in memory and the menu. The list reaches the settings file through
// putOnTopOfRecentFiles or WriteProjectProgramSettings.
void ProjectController::AddToRecentFiles(const QString &path)
{
    if (m_recentFiles.add(path))
        rebuildRecentMenu();
}

// Answers from the project's settings file, not from the session. With no file, or one that cannot
// be loaded, the answer is no.
bool ProjectController::IsUserLogon() const
{
    IniFile settings(SettingsFile);
    if (SettingsFile.isEmpty() || !settings.load())
        return false;
    // This entry wins whenever it holds anything; the one in CODERS counts only when it is empty.
    // So Custom=0 together with User Logon=1 gives false.
    const QString custom = settings.readString(u"COLORS"_s, u"Custom"_s);
    if (!custom.isEmpty())
        return custom == u"1"_s;
    return settings.readString(u"CODERS"_s, u"User Logon"_s) == u"1"_s;
}

// Posts the editor's text to the project when it was changed. The cursor is taken before posting
// and set again after it, so the caret and selection stay where the user left them.
void ProjectController::SaveModifications()
{
    if (!m_window.Document().TheMemo() || !m_window.Document().TheMemo()->document()->isModified())
        return;
    const QTextCursor cursor = m_window.Document().TheMemo()->textCursor();
    m_window.Document().PostDocument();
    m_window.Document().TheMemo()->setTextCursor(cursor);
}

// Collects the present state of windows and dialogs into m_session, adds the stamp and writes both
// to the settings file. It returns nothing: a failure is recorded, and the caller goes on.
void ProjectController::SaveProjectSettings()
{
    // An open project without a settings path gets one derived from its data file; with neither
    // path there is nowhere to write.
    if (SettingsFile.isEmpty() && !DataFile.isEmpty())
        SettingsFile = CompanionFile(DataFile, u".nvj"_s);
    if (SettingsFile.isEmpty())
        return;
    IniFile settings(SettingsFile);
    QString error;
    // A settings file that cannot be read is not written either, so what it holds is not replaced.
    if (!settings.load(&error)) {
        RecordSettingsWriteFailure(error);
        return;
    }
    const auto [casePercent, variablePercent] = m_window.Panes().PaneShares();
    m_session.casePanel = casePercent;
    m_session.variablePanel = variablePercent;
    const CaseDescriptor &descriptor = m_window.Cases().CurrentDescriptor();
    m_session.description = descriptor.Description;
    m_session.group = descriptor.Group;
    m_session.caseTree = descriptor.CaseTree;
    // The dialogs may not exist. For a missing one, m_session keeps the values read at opening,
    // and those are written back unchanged.
    if (SearchDlg) {
        m_session.searchItems = SearchDlg->SearchHistory();
        m_session.lastSearch = SearchDlg->CurrentExpression();
    }
    if (DragFilterDlg)
        m_session.dragFilter = DragFilterDlg->Expression();
    if (DocPortraitDlg) {
        m_session.overviewSorting = DocPortraitDlg->SortOrder();
        m_session.overviewFlat = DocPortraitDlg->IsFlat();
        m_session.overviewStacked = DocPortraitDlg->IsStacked();
    }
    m_session.overviewVisible = m_window.DocumentPortraitShown();
    if (DM && DM->Table1.isOpen())
        m_session.lastRecord = DM->Table1.recordNumber();
    m_session.lastDoc = m_window.CurrentDocumentVariable();
    m_session.indexUpdate = IndexUpdateCount;
    m_session.editActions = ModificationCounter;
    m_session.codeview = m_window.Document().CodedTextViewMode();
    ProjectSessionStamp stamp;
    stamp.installationId = InstallationId;
    stamp.publicFileName = ProjectFile;
    stamp.modified = ProjectModified;
    stamp.version = VersionText(true);
    const QDateTime start = ProjectSessionStart.isValid() ? ProjectSessionStart : QDateTime::currentDateTime();
    // Running time is counted in days: 86,400,000 milliseconds make one day, so three hours add
    // 0.125. The sum goes into the stamp and not back into m_session; otherwise a second save in
    // the same session would count the same hours again.
    stamp.runningTime = m_session.runningTime + start.msecsTo(QDateTime::currentDateTime()) / 86400000.0;
    if (!WriteProjectSession(settings, m_session, stamp) || !settings.save(&error))
        RecordSettingsWriteFailure(error.isEmpty() ? tr("The project settings could not be written.") : error);
}

// Stores pending text and settings, asks when there is something to save, and tells the caller
// whether the project may be closed. It closes nothing itself; CloseThefile does that on Closed.
ProjectController::CloseOutcome ProjectController::AskSaveChanges()
{
    if (ProjectFile.isEmpty()) {
        ProjectModified = false;
        return CloseOutcome::Closed;
    }
    if (m_window.Document().TheMemo() && m_window.Document().TheMemo()->document()->isModified()) {
        // Posting clears the sign that the text was changed, so the change is noted in
        // ProjectModified first; without that the question below could be skipped.
        ProjectModified = true;
        SaveModifications();
    }
    SaveProjectSettings();
    // The settings file carries a change mark of its own. A "T" there brings up the question even
    // when ProjectModified is false.
    const bool supModified = ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s) == u"T"_s;
    CloseOutcome outcome = CloseOutcome::Closed;
    if (ProjectModified || supModified) {
        // No discards the work, so the question has Cancel: Escape and closing the box keep the project open.
        const int answer = AskYesNoCancel(tr("Do you want to save changes to %1?").arg(QFileInfo(ProjectFile).fileName()));
        if (answer == mrYes) {
            // Save1Click only says that it did not succeed. ProjectModified tells the cases apart:
            // still set gives SaveFailed, clear gives Cancelled. The difference matters in
            // QueryCloseProject, which refuses to close on Cancelled but lets the program end on
            // SaveFailed.
            if (!Save1Click(&m_window))
                outcome = ProjectModified ? CloseOutcome::SaveFailed : CloseOutcome::Cancelled;
        } else if (answer != mrNo) {
            outcome = CloseOutcome::Cancelled;
        }
    }
    if (outcome != CloseOutcome::Closed)
        return outcome;   // the project stays open with its changes marked
    // Reached after a successful save, after No, or when nothing was changed. Both marks are
    // cleared, so that the same changes do not raise the question again.
    markSupUnmodified();
    ProjectModified = false;
    return outcome;
}

// Sets the mark in the settings file that AskSaveChanges and CloseThefile read. Without a settings
// path there is no mark to clear; a failed write is recorded and does not stop the caller.
void ProjectController::markSupUnmodified()
{
    if (SettingsFile.isEmpty())
        return;
    IniFile settings(SettingsFile);
    QString error;
    if (!settings.load(&error) || !settings.writeString(u"OPTIONS"_s, u"SUP Modified"_s, u"F"_s) || !settings.save(&error))
        RecordSettingsWriteFailure(error.isEmpty() ? tr("The project settings could not be written.") : error);
}

// Save is off while a save is running, whatever the view state allows, so that the command cannot
// start a second one on top of it.
void ProjectController::UpdateSaveEnabled()
{
    if (m_items.save)
        m_items.save->setEnabled(DecideView(m_window.CurrentViewState()).saveEnabled && !SaveInProgress);
}

// Lets go of the project's table, paths, package lock and views, without asking or saving. The
// search dialogs and the table are closed before the paths are cleared. From then on the empty
// DataFile and SettingsFile make the title and settings methods do nothing.
void ProjectController::clearProjectViews()
{
    m_window.Document().CloseSearchDialogs();   // a search would walk a closed case table
    ClearRetrievalWindows();
    m_packageReadOnly = false;
    m_switchCoderVisible = false;
    ClearVarInfoList();
    if (DM) {
        DM->Table1.closeAllOrders();
        (void)DM->Table1.close();   // the caller saved or dropped the project; this lets go of the files
    }
    DataFile.clear();
    SettingsFile.clear();
    ProjectFile.clear();
    SavePath.clear();
    PackagedMembers.clear();
    PackagedFile.clear();
    // Another copy of the program may open the package now.
    OpenPackageLock().release();
    if (DM)
        DM->CaseFilter = CaseFilterState();
    m_window.setWindowTitle(tr("Tessera Lite "));
    m_window.setWindowModified(false);
    m_window.ForgetProjectViews();
}

// Either closes the project completely or leaves it open: nothing is cleared before the outcome is
// Closed. With no project open it returns Closed at once, which is why Open1Click can call it and
// OpenTheFile can call it again without a second question.
ProjectController::CloseOutcome ProjectController::CloseThefile()
{
    CloseOutcome outcome = CloseOutcome::Closed;
    if (!DataFile.isEmpty()) {
        // The notes are stored before the save question, so that a changed note is saved with the rest.
        if (KeepNote && KeepNote->isVisible())
            KeepNote->hide();
        const bool modified = ProjectModified || ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s) == u"T"_s;
        if (modified && SimpleQuery)
            SimpleQuery->SaveFilter(&m_window);
        CloseReportManagerWindow();
        if (modified)
            SaveProjectSettings();
        outcome = AskSaveChanges();
        if (outcome != CloseOutcome::Closed)
            return outcome;
        clearProjectViews();
        DeleteBackupTempFiles();
        // Comes after clearProjectViews because that closes the table, and Windows does not
        // normally delete files still in use. Files left over are only logged; the project still
        // counts as closed.
        if (!DeleteTempProject(false))
            qWarning("The working files of the closed project could not all be deleted.");
    }
    if (m_window.Document().TheMemo() && outcome == CloseOutcome::Closed)
        m_window.Document().TheMemo()->clear();
    return outcome;
}

// Undoes an opening that stopped part way. Unlike CloseThefile it asks no question and writes no
// settings, as what was loaded may be incomplete.
void ProjectController::abandonProject()
{
    // Nothing of a project that did not open whole is kept, and nothing of it is saved later.
    if (DM)
        DM->CloseSUP();
    clearProjectViews();
    if (m_window.Document().TheMemo())
        m_window.Document().TheMemo()->clear();
    (void)DeleteTempProject(true);   // what stays is offered for recovery at the next start
    ProjectModified = false;
}

// Returns true only when the project is open and any logon it asks for succeeded. A refusal before
// the closing step leaves the previous project open; a failure in the steps after it leaves none
// open.
bool ProjectController::OpenTheFile(const QString &path)
{
    if (SecondInstance || !DM)
        return false;
    // Opening the project that is already open closes it first, which saves its changes if the
    // user wants that and releases the package lock before the access check below.
    if (samePath(path, ProjectFile) && CloseThefile() != CloseOutcome::Closed)
        return false;
    // A package that cannot be opened says why before anything is closed or unpacked.
    if (IsPackagePath(path)) {
        const PackageAccessResult access = CheckPackageAccess(path);
        if (access.access != PackageAccess::Writable && access.access != PackageAccess::ReadOnly) {
            ShowInfo(access.message);
            return false;
        }
    }
    OpenStep = 901;
    StopwatchStart = QDateTime::currentDateTime();
    // For another project this is the first real closing, made only after the new package passed
    // its check. When the project was closed above, it returns at once.
    if (CloseThefile() != CloseOutcome::Closed)
        return false;
    RightsString = AllRights;
    WaitCursor busy;
    ProjectOpening = true;
    // Runs on each way out, also when a step fails or throws, so the flags, the cursor and the
    // progress display are not left on. Being declared after busy, the guard is destroyed before
    // it and can still use it.
    const auto reset = qScopeGuard([this, &busy] {
        ProjectOpening = false;
        ProjectLoading = false;
        busy.restore();
        if (QProgressBar *progress = m_window.Progress())
            progress->hide();
        ShowProgress(QString(), false, 0);
    });
    const bool opened = openProjectSteps(path);
    if (!opened)
        abandonProject();
    UpdateSaveEnabled();
    return opened;
}

// Does the opening in an order that matters: files and session first, then the table and its
// filter, the case and document lists, the remembered place, the codebook, and last the properties
// and the logon. It does not clean up after itself: on false, OpenTheFile calls abandonProject.
bool ProjectController::openProjectSteps(const QString &path)
{
    RightsString = AllRights;
    ProjectLoading = true;
    m_packageReadOnly = false;
    (void)DM->TakeSideDatabaseRepaired();   // a repair left over from an opening that failed is no change of this one
    const QString message = tr("Opening %1").arg(QFileInfo(path).fileName());
    const ProjectOpenResult opened = OpenProjectFiles(path, [message](int percent) {
        ShowProgress(message, false, percent);
        return true;
    });
    // The progress box goes before any message, so that nothing but the message is shown.
    ShowProgress(QString(), false, 0);
    if (!opened.ok) {
        ShowInfo(opened.error);
        return false;
    }
    m_packageReadOnly = opened.readOnly;
    // The rest of the opening restores its filter, panes, histories and position from this copy,
    // and SaveProjectSettings later updates the same copy.
    m_session = opened.session;
    m_window.Document().SetCodeViewMode(m_session.codeview);
    AddToRecentFiles(ProjectFile);
    setSwitchCoderVisible(IsUserLogon());
    if (CodeRetrieveDlg)
        CodeRetrieveDlg->RefreshLists = true;
    CaseFilterReload = true;
    if (SearchDlg)
        SearchDlg->InitAll(true);

    m_window.SetActivePane(1);
    DM->Table1DisableControls();
    const auto enableControls = qScopeGuard([] {
        if (DM)
            DM->Table1EnableControls();
    });
    DM->CaseFilter = CaseFilterState::fromStored(m_session.filterExpression, m_session.filterCondition);
    m_window.Panes().SetPaneShares(m_session.casePanel, m_session.variablePanel);
    if (SearchDlg)
        SearchDlg->SetSearchHistory(m_session.searchItems, m_session.lastSearch);
    if (DragFilterDlg)
        DragFilterDlg->SetExpression(m_session.dragFilter);
    ProjectSessionStart = QDateTime::currentDateTime();
    DM->Table1EnableControls();
    OpenStep = 916;

    m_window.Cases().ReadCaseDescriptor();
    m_window.Cases().ReloadCaseList(0);
    m_window.ReadRecord(true, 0, false);
    m_window.Document().FillDocumentList(m_session.lastDoc);
    OpenStep = 917;
    // A remembered case beyond the table's end is left alone.
    if (m_session.lastRecord >= 1 && m_session.lastRecord <= DM->Table1.physicalRecordCount())
        m_window.MoveToRecord(m_session.lastRecord);
    // Goes back to the last document variable. If the variable is gone, findText gives -1 and the
    // present choice stays; if it is chosen already, nothing is loaded twice. TextListChange is
    // called directly after the index is set, to bring the text in line with the list.
    if (QComboBox *TextList = m_window.Document().TextList(); TextList && !m_session.lastDoc.isEmpty()) {
        const int at = TextList->findText(m_session.lastDoc);
        if (at >= 0 && at != TextList->currentIndex()) {
            TextList->setCurrentIndex(at);
            m_window.Document().TextListChange(&m_window);
        }
    }
    OpenStep = 920;
    m_window.Codes().LoadCodebookViews();

    ShowProjectTitle(QFileInfo(SavePath.isEmpty() ? opened.workingPath : SavePath).fileName());
    OpenStep = 921;
    m_window.SetActivePane(1);
    OpenStep = 923;
    if (DocPortraitDlg) {
        DocPortraitDlg->SetSortOrder(m_session.overviewSorting);
        DocPortraitDlg->SetFlat(m_session.overviewFlat);
        DocPortraitDlg->SetStacked(m_session.overviewStacked);
    }
    m_window.SetDocumentPortraitShown(m_session.overviewVisible);
    m_window.Coding().ClearMargin();
    ProjectLoading = false;
    // The case was read above with ProjectLoading set; it is read again now that the flag is off
    // and the codebook and margin are in place.
    m_window.ReadRecord(false, 0, false);

    OpenStep = 999;
    QString propertiesError;
    if (!LoadProjectProperties(&propertiesError))
        ShowInfo(tr("The project properties could not be read: %1").arg(propertiesError));
    // A project that asks its users to log on opens only for a user who did.
    QString logonError;
    // Comes after the views are filled, so both false returns rely on abandonProject to empty them
    // again. A cancelled logon is silent, a failed one gives its reason.
    switch (LogOnToProject(&logonError)) {
    case LogonResult::Cancelled:
        return false;
    case LogonResult::Failed:
        ShowInfo(logonError);
        return false;
    case LogonResult::NotRequired:
    case LogonResult::LoggedOn:
        break;
    }
    ProjectOpening = false;
    m_window.ResetView(&m_window);
    // Start of the unmodified state. The assignment that follows also overwrites a ProjectModified
    // set while the views were being filled, so a project opened without a repair begins without
    // the asterisk.
    markSupUnmodified();
    // A side database repaired while opening is saved with the next save, not repaired again next time.
    ProjectModified = DM->TakeSideDatabaseRepaired();
    m_window.Coding().RefreshMarks(&m_window, true);
    LastSaveTime = QDateTime::currentDateTime();
    // The description is read over the whole project window, its menus and codings in place; it waits for
    // nothing, so the window takes the user's next click while it shows.
    if (m_session.showDescription && !m_session.fileDescription.isEmpty())
        ShowNotice(DecodeBreaksAndTabs(m_session.fileDescription));
    if (opened.converted)
        ProjectConverted(opened.conversionProblems);
    // The message shows the first five problems at most: of twelve, seven are left out. The
    // project opens all the same.
    if (!opened.structureProblems.isEmpty())
        ShowInfo(tr("The variable structure of this project is damaged in places:") + u"\r\n"_s
                 + opened.structureProblems.mid(0, 5).join(u"\r\n"_s));
    showReadOnlyNotice();
    return true;
}

void ProjectController::Open1Click()
{
    QString chosen;
    // The dialog starts beside the open project, or in the general project folder when none is
    // open.
    const QString folder = ProjectFile.isEmpty() ? ProjectsFolder : QFileInfo(ProjectFile).absolutePath();
    // The save question comes only once a project was chosen: a cancelled dialog changes nothing.
    if (!PromptOpenFile(tr("Open"), folder, tr("Tessera projects (*.tsp *.nvz)"), chosen) || chosen.isEmpty())
        return;
    // A file of another kind is refused before anything is closed, saying what it is.
    if (!IsPackagePath(chosen)) {
        ShowInfo(tr("%1 is %2, not a Tessera project (.tsp or .nvz): it cannot be opened here.")
                     .arg(QFileInfo(chosen).fileName(), DescribeFileKind(chosen)));
        return;
    }
    // A Cancel or a failed save here keeps the present project open and drops the chosen file.
    if (CloseThefile() != CloseOutcome::Closed)
        return;
    // Only a project that did open moves to the top and is written to the settings file; after a
    // failure the menu is just brought up to date.
    if (OpenTheFile(chosen))   // a failure is told there
        putOnTopOfRecentFiles(chosen);
    else
        rebuildRecentMenu();
}

void ProjectController::Close1Click()
{
    (void)CloseThefile();   // a refusal or failure is told there
}

// Moves the entry to the top before looking for the file. If the file is missing, the user is told
// and the open project stays as it is, since closing happens only within OpenTheFile.
void ProjectController::MRUClick(const QString &path)
{
    putOnTopOfRecentFiles(path);
    if (QFileInfo(path).isFile())
        (void)OpenTheFile(path);   // a failure is told there
    else
        ShowInfo(tr("File not found!"));
}

void ProjectController::putOnTopOfRecentFiles(const QString &path)
{
    // An entry already in the list is taken out before it is added, so that it moves instead of
    // appearing twice.
    m_recentFiles.remove(RecentFileEntry(path));
    m_recentFiles.add(path);
    rebuildRecentMenu();
    IniFile settings(ProgramSettingsFile);
    QString error;
    // Written at once, not only at the end of the program. A second instance changes its own menu
    // but leaves the shared settings file alone.
    if (!SecondInstance && settings.load(&error) && m_recentFiles.write(settings) && !settings.save(&error))
        RecordSettingsWriteFailure(error);
}

// Returns false only when a project was found and its recovery failed. Nothing found, an offer
// declined and a successful recovery all give true.
bool ProjectController::RecoverUnsavedProject()
{
    // What a save, a packing or a backup cut off by a crash left beside the user's files goes first: only
    // the files the program noted before it made them.
    (void)RemoveLeftoverWorkFiles(WorkingFolder);   // nothing to tell: they were never the user's
    const RecoveryResult recovery = RecoverWorkingProject(WorkingFolder, [](int percent) {
        ShowProgress(tr("Recovering the last project"), false, percent);
        return true;
    });
    ShowProgress(QString(), false, 0);
    if (!recovery.found || recovery.declined)
        return true;
    if (!recovery.ok) {
        ShowInfo(tr("File saving failed for %1: %2").arg(QDir::toNativeSeparators(recovery.package), recovery.error));
        return false;
    }
    // The notes of the recovery follow the package name in one message, a line each.
    QStringList lines = {tr("%1 recovered!").arg(recovery.package)};
    lines += recovery.notes;
    ShowInfo(lines.join(u"\r\n"_s));
    return true;
}

// Goes to a file, a case and a document variable in that order; each part may be empty and is then
// skipped. An empty file means the project already open. A file or case that is not found ends the
// jump there.
void ProjectController::JumpToTarget(const QString &file, const QString &caseArg, const QString &varArg)
{
    const JumpArguments jump = ParseJumpArguments(caseArg, varArg);
    if (!file.isEmpty()) {
        if (!QFileInfo(file).isFile()) {
            ShowInfo(tr("File not found!"));
            return;
        }
        if (!OpenTheFile(file))
            return;
    }
    if (!jump.caseId.isEmpty()) {
        if (!DM || !DM->Table1.isOpen())
            return;
        DbfTable &table = DM->Table1;
        // Holds the attached views still while the search moves through the table. They are
        // switched on again before the "not found" return, so neither way out leaves them off.
        table.disableControls();
        const int found = FindCaseRecord(table, jump.caseId);
        if (found > 0 && !table.gotoRecord(found))
            ShowInfo(table.lastError());
        table.enableControls();
        if (found == 0) {
            ShowInfo(tr("Case not found!"));
            return;
        }
        m_window.MoveToRecord(found);
        m_window.ReadRecord(true, 0, false);
    }
    QComboBox *TextList = m_window.Document().TextList();
    // A variable that is not in the list is passed over without a message; the move to the case
    // stands.
    if (!jump.variable.isEmpty() && TextList && jump.variable != TextList->currentText()) {
        const int at = TextList->findText(jump.variable);
        if (at >= 0) {
            TextList->setCurrentIndex(at);
            m_window.Document().TextListChange(&m_window);
        }
    }
}

// Reads the program-wide settings as opposed to the project's own. If the file cannot be loaded
// the method ends at once: values, recent files and thesaurus stay as they were.
void ProjectController::ReadProjectProgramSettings()
{
    IniFile settings(ProgramSettingsFile);
    if (!settings.load())
        return;
    ExportFormat = settings.readInteger(u"OPTIONS"_s, u"Export format"_s, 4);
    m_recentFiles.clear();
    m_recentFiles.read(settings);
    rebuildRecentMenu();
    // A stored folder that no longer exists is ignored, and ProjectsFolder keeps its earlier
    // value.
    const QString projects = settings.readString(u"OPTIONS"_s, u"Project folder"_s);
    if (!projects.isEmpty() && QFileInfo(projects).isDir())
        ProjectsFolder = NormalizeFolder(projects);
    DisplayStartup = settings.readBool(u"OPTIONS"_s, u"Display Startup"_s, true);
    QStringList thesaurus;
    if (LoadThesaurusFile(thesaurus))
        ThesaurusList = thesaurus;
    ReadPrecision();
}

// Opens or imports the file named on the command line, then makes the jump. A name that is not an
// existing file is skipped without a message.
void ProjectController::OpenCommandLineProject()
{
    const CommandLineTarget target = ParseCommandLine(m_commandLine);
    if (!target.file.isEmpty() && QFileInfo(target.file).isFile()) {
        // A combined text file becomes a new project beside it; the import shows what went wrong.
        if (IsCombinedTextFile(target.file))
            ImportCombinedTextFile(target.file);
        else
            (void)OpenTheFile(target.file);   // a failure is told there
    }
    // The file is left empty because it was dealt with above; passing it would open it a second
    // time. When no table is open, a case argument simply ends the jump.
    JumpToTarget(QString(), target.caseArg, target.varArg);
}

// True lets the program close. Only Cancelled holds it back; after a failed save the user can
// still leave, because the work remains in the working files.
bool ProjectController::QueryCloseProject()
{
    switch (CloseThefile()) {
    case CloseOutcome::Closed:
        return true;
    case CloseOutcome::Cancelled:
        return false;
    case CloseOutcome::SaveFailed:
        break;
    }
    // CloseThefile returned before its step that deletes the working files, so they are still
    // there; this flag records that they are to be kept.
    m_keepWorkingFiles = true;
    ShowInfo(tr("The project could not be saved. Its working files are kept in %1; "
                "Tessera offers to recover them at the next start.")
                 .arg(QDir::toNativeSeparators(WorkingFolder)));
    if (DM) {
        (void)DM->Table1.close();   // the working files are kept; this lets go of them
        DM->CloseSUP();
    }
    return true;
}

// Meant for the end of the program: it writes the settings and then empties the recent list. A
// second instance writes nothing, so it cannot overwrite the settings of the first.
void ProjectController::WriteProjectProgramSettings()
{
    if (SecondInstance)
        return;
    IniFile settings(ProgramSettingsFile);
    QString error;
    if (settings.load(&error)) {
        const bool written = settings.writeInteger(u"OPTIONS"_s, u"Export format"_s, ExportFormat)
                             && m_recentFiles.write(settings);
        if (!written || !settings.save(&error))
            ShowInfo(tr("The program settings could not be saved: %1").arg(error));
    }
    // After this the list is empty in memory, so calling the method again would store an empty
    // list.
    m_recentFiles.clear();
    // An empty thesaurus is still written when a file exists, so that removing the last entry
    // reaches the disk. With neither entries nor a file, none is created.
    if ((!ThesaurusList.isEmpty() || QFileInfo::exists(ThesaurusFile())) && !SaveThesaurusFile(ThesaurusList, &error))
        ShowInfo(tr("The thesaurus could not be saved: %1").arg(error));
}
