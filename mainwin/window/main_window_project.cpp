/*
 * Takes a project from opening through its session to closing, and keeps the recent files and
 * program settings around it. The menu, the recent list and the command line meet in OpenTheFile,
 * which closes the current project, runs openProjectSteps and lets abandonProject undo a partial
 * opening. CloseThefile stores what is pending, asks through AskSaveChanges and clears the project
 * only when the outcome is Closed. The steps share the global paths DataFile, ProjectFile and
 * SettingsFile, the flag ProjectModified, and m_session, which is filled at opening and written
 * back by SaveProjectSettings. That write needs the paths, so it must come before
 * clearProjectViews empties them.
 */
#include "mainwin/window/main_window.h"
#include "mainwin/window/pictures_controller.h"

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
#include "store/project/project_package.h"
#include "store/forms/project_properties.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/forms/report_window.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"
#include "store/text/text_routines.h"
#include "store/user_prompt.h"
#include "store/project/variables.h"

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

// Twenty "1" characters. RightsString gets this value at each opening, before LogOnToProject runs,
// so the rights of the previous project are not carried over.
const QString AllRights = QString(20, u'1');

// Compares the paths as text: "/p/x/../a.tsp" equals "/p/a.tsp", but links are not resolved and a
// relative path does not match an absolute one. An empty path matches nothing, so with no project
// open the answer is false.
bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

void TMain::ShowProjectTitle(const QString &package)
{
    // "*" stands at [*] while the project holds unsaved changes.
    setWindowTitle(tr("Tessera Lite - ") + package + u"[*]"_s);
    // The mark is set at once instead of waiting for the next tick of the timer.
    showUnsavedChanges();
}

void TMain::showUnsavedChanges()
{
    // Text typed but not yet posted counts as a change although ProjectModified is still false.
    // Without a DataFile the mark stays off, whatever the editor holds.
    setWindowModified(!DataFile.isEmpty()
                      && (ProjectModified || (Document().TheMemo() && Document().TheMemo()->document()->isModified())));
}

void TMain::createProjectCommands()
{
    // Changes are set in many places: the title looks at them a few times a second.
    auto *unsaved = new QTimer(this);
    unsaved->setObjectName(u"UnsavedChangesTimer"_s);
    unsaved->setInterval(250);
    connect(unsaved, &QTimer::timeout, this, &TMain::showUnsavedChanges);
    unsaved->start();
    Open1 = new QAction(tr("&Open..."), this);
    Open1->setObjectName(u"Open1"_s);
    Open1->setShortcut(QKeySequence::Open);
    Reopenproject1 = new QMenu(tr("&Reopen"), this);
    Reopenproject1->setObjectName(u"Reopenproject1"_s);
    Close1 = new QAction(tr("&Close"), this);
    Close1->setObjectName(u"Close1"_s);
    // For an empty menu value(0) gives null, and inserting before null appends. Either way the
    // entries stand as Open, Reopen, Close and separator, since each goes in directly before the
    // same action.
    QAction *first = File1->actions().value(0);
    File1->insertAction(first, Open1);
    File1->insertMenu(first, Reopenproject1);
    File1->insertAction(first, Close1);
    File1->insertSeparator(first);
    BindCommand(Open1, &TMain::Open1Click);
    BindCommand(Close1, &TMain::Close1Click);
    // The submenu opens by itself and needs no handler; the empty one merely gives its action a
    // binding like the other commands.
    BindCommand(Reopenproject1->menuAction(), [] {});
    BindCommand(Save1, [this] { (void)Save1Click(this); });   // a failure is told there
    BindCommand(Saveas1, [this] { (void)Saveas1Click(); });   // a failure is told there
    // rebuildRecentMenu enables the submenu once there is an entry to show.
    Reopenproject1->setEnabled(false);

    BindCommand(Properties1, [] { ShowProjectProperties(); });
    BindCommand(UsersSettings1, [] { ShowUsersSettings(); });
    BindCommand(SwitchCoder, [] { (void)SwitchCoderClick(); });   // a failure is told there
    BindCommand(Packfile1, &TMain::Packfile1Click);

    // The coder-change report of deleted users, the code colour list and the codebook's depth come
    // with the codebook; until then their hooks stay empty.
    // The hooks outlive a window (tests make several): each one checks that its window still exists.
    ProjectPropertiesHooks &hooks = PropertiesHooks();
    const QPointer<TMain> window(this);
    // This hook sets a global and touches no window, so it needs no check.
    hooks.storeAllMembers = [] { StoreAll = true; };
    hooks.reopenProject = [window] {
        if (window)
            window->ReopenDataFile();
    };
    hooks.resetView = [window] {
        if (window)
            window->ResetView(window);
    };
    hooks.setSwitchCoderVisible = [window](bool visible) {
        if (window)
            window->setSwitchCoderVisible(visible);
    };
    hooks.setRightToLeft = [window](bool rightToLeft) {
        if (window)
            window->setEditorRightToLeft(rightToLeft);
    };
    // Loading or confirming the properties brings the editor's direction into line with the project.
    hooks.projectOptionsChanged = [window](const ProjectOptions &options) {
        if (window)
            window->setEditorRightToLeft(options.rightToLeft);
    };
}

void TMain::setSwitchCoderVisible(bool visible)
{
    m_switchCoderVisible = visible;
    applyCommandVisibility(SwitchCoder, visible);
}

// Sets the direction twice, once for the editor widget and once for the paragraphs of its
// document. The text option is a copy, so it is read, changed and set back, which keeps its other
// settings such as wrapping and tabs.
void TMain::setEditorRightToLeft(bool rightToLeft)
{
    if (!Document().TheMemo())
        return;
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    Document().TheMemo()->setLayoutDirection(direction);
    QTextOption option = Document().TheMemo()->document()->defaultTextOption();
    option.setTextDirection(direction);
    Document().TheMemo()->document()->setDefaultTextOption(option);
}

void TMain::rebuildRecentMenu()
{
    if (!Reopenproject1)
        return;
    // Clearing the menu also deletes the actions it owns, and their connections with them, so
    // rebuilding does not pile up handlers.
    Reopenproject1->clear();
    const QStringList entries = m_recentFiles.entries();
    for (int i = 0; i < entries.size(); ++i) {
        const QString path = entries.at(i);
        // The first entry reads "&1" and the path, which makes the digit its shortcut key. The
        // number is filled in before the path, so a "%1" inside a file name is not taken for a
        // place marker.
        QAction *item = Reopenproject1->addAction(u"&%1 %2"_s.arg(i + 1).arg(QDir::toNativeSeparators(path)));
        // The handler holds its own copy of the path, because positions in the list shift whenever
        // an entry is added or moved.
        connect(item, &QAction::triggered, this, [this, path] { MRUClick(path); });
    }
    Reopenproject1->setEnabled(!entries.isEmpty());
}

void TMain::AddToRecentFiles(const QString &path)
{
    if (m_recentFiles.add(path))
        rebuildRecentMenu();
}

// The value in COLORS decides whenever it is not empty, and the one in CODERS counts only without
// it. With Custom "0" and User Logon "1" the answer is therefore false. Settings that are missing
// or cannot be read also give false.
bool TMain::IsUserLogon() const
{
    IniFile settings(SettingsFile);
    if (SettingsFile.isEmpty() || !settings.load())
        return false;
    const QString custom = settings.readString(u"COLORS"_s, u"Custom"_s);
    if (!custom.isEmpty())
        return custom == u"1"_s;
    return settings.readString(u"CODERS"_s, u"User Logon"_s) == u"1"_s;
}

void TMain::SaveModifications()
{
    if (!Document().TheMemo() || !Document().TheMemo()->document()->isModified())
        return;
    // The cursor is kept and put back, selection included, so that posting in the middle of work
    // does not move the user's place in the text.
    const QTextCursor cursor = Document().TheMemo()->textCursor();
    Document().PostDocument();
    Document().TheMemo()->setTextCursor(cursor);
}

// Copies the state of the window into m_session and writes it to the settings file of the project.
// Failures are recorded, not returned, so a caller cannot tell from the call whether the write
// worked.
void TMain::SaveProjectSettings()
{
    // A project without a settings file gets one beside its data file, with the extension .nvj.
    // With neither path there is no project and nothing is written.
    if (SettingsFile.isEmpty() && !DataFile.isEmpty())
        SettingsFile = CompanionFile(DataFile, u".nvj"_s);
    if (SettingsFile.isEmpty())
        return;
    IniFile settings(SettingsFile);
    QString error;
    // The file is loaded before it is changed, so entries this method does not touch survive the
    // save. When loading fails nothing is written, since a save would then replace the file with
    // an incomplete one.
    if (!settings.load(&error)) {
        RecordSettingsWriteFailure(error);
        return;
    }
    const auto [casePercent, variablePercent] = PaneShares();
    m_session.casePanel = casePercent;
    m_session.variablePanel = variablePercent;
    const CaseDescriptor &descriptor = m_cases->CurrentDescriptor();
    m_session.description = descriptor.Description;
    m_session.group = descriptor.Group;
    m_session.caseTree = descriptor.CaseTree;
    // A dialog that was not created has nothing to tell, so the values read when the project was
    // opened stay in m_session and are written back unchanged.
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
    m_session.overviewVisible = DocumentPortraitShown();
    if (DM && DM->Table1.isOpen())
        m_session.lastRecord = DM->Table1.recordNumber();
    m_session.lastDoc = CurrentDocumentVariable();
    m_session.indexUpdate = IndexUpdateCount;
    m_session.editActions = ModificationCounter;
    m_session.codeview = Document().CodedTextViewMode();
    ProjectSessionStamp stamp;
    stamp.installationId = InstallationId;
    stamp.publicFileName = ProjectFile;
    stamp.modified = ProjectModified;
    stamp.version = VersionText(true);
    // Without a valid start the span is practically zero, and the running time stays as it was.
    const QDateTime start = ProjectSessionStart.isValid() ? ProjectSessionStart : QDateTime::currentDateTime();
    // Running time is counted in days: 86400000 is the number of milliseconds in one, so a session
    // of six hours, 21600000 ms, adds 0.25. m_session.runningTime itself is not changed; otherwise
    // a second save in the same session would count the same hours twice.
    stamp.runningTime = m_session.runningTime + start.msecsTo(QDateTime::currentDateTime()) / 86400000.0;
    // The save is tried only after a successful write. Either step can fail without an error text,
    // hence the general message.
    if (!WriteProjectSession(settings, m_session, stamp) || !settings.save(&error))
        RecordSettingsWriteFailure(error.isEmpty() ? tr("The project settings could not be written.") : error);
}

// Posts the text, writes the settings and asks about saving. Closed means the project may go,
// whether it was saved, discarded or unchanged; with the other outcomes the caller must leave it
// open.
TMain::CloseOutcome TMain::AskSaveChanges()
{
    if (ProjectFile.isEmpty()) {
        ProjectModified = false;
        return CloseOutcome::Closed;
    }
    if (Document().TheMemo() && Document().TheMemo()->document()->isModified()) {
        // The flag is set before posting, so that typed text alone is enough to bring up the
        // question.
        ProjectModified = true;
        SaveModifications();
    }
    // The settings are written before the question, so the stamp still tells whether there were
    // changes, and the flag on the next line is read from an up-to-date file.
    SaveProjectSettings();
    const bool supModified = ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s) == u"T"_s;
    CloseOutcome outcome = CloseOutcome::Closed;
    if (ProjectModified || supModified) {
        // No discards the work, so the question has Cancel: Escape and closing the box keep the project open.
        const int answer = AskYesNoCancel(tr("Do you want to save changes to %1?").arg(QFileInfo(ProjectFile).fileName()));
        if (answer == mrYes) {
            // The two outcomes part in QueryCloseProject: after SaveFailed the program may still
            // end with the working files kept, after Cancelled it stays open.
            if (!Save1Click(this))
                outcome = ProjectModified ? CloseOutcome::SaveFailed : CloseOutcome::Cancelled;
        } else if (answer != mrNo) {
            outcome = CloseOutcome::Cancelled;
        }
    }
    if (outcome != CloseOutcome::Closed)
        return outcome;   // the project stays open with its changes marked
    // Reached after a successful save and after No alike. Both marks are cleared, the one in the
    // settings file and the one in memory, because either of them alone would raise the question
    // again.
    markSupUnmodified();
    ProjectModified = false;
    return outcome;
}

void TMain::markSupUnmodified()
{
    if (SettingsFile.isEmpty())
        return;
    IniFile settings(SettingsFile);
    QString error;
    if (!settings.load(&error) || !settings.writeString(u"OPTIONS"_s, u"SUP Modified"_s, u"F"_s) || !settings.save(&error))
        RecordSettingsWriteFailure(error.isEmpty() ? tr("The project settings could not be written.") : error);
}

void TMain::UpdateSaveEnabled()
{
    // A running save keeps the command disabled even if the view state would allow it, so that a
    // second save is not started from the menu meanwhile.
    if (Save1)
        Save1->setEnabled(DecideView(CurrentViewState()).saveEnabled && !SaveInProgress);
}

// Lets go of the files and resets the views to the state without a project. It saves nothing and
// asks nothing: the caller must have done both, because the paths needed for it are emptied here.
void TMain::clearProjectViews()
{
    Document().CloseSearchDialogs();   // a search would walk a closed case table
    ClearRetrievalWindows();
    captureWindowSizes();
    m_packageReadOnly = false;
    if (StatusPanel2)
        StatusPanel2->clear();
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
    // The stale mark is set along with the clearing, so that rows of the closed project are not
    // taken for those of the next.
    CaseListStale = true;
    Document().ForgetDocumentVariable();
    if (DM)
        DM->CaseFilter = CaseFilterState();
    m_switchCoderVisible = false;
    Codes().ClearCodebookViews();
    Pictures().ClearImageView();
    m_cases->ClearCaseList();
    if (Document().TextList())
        Document().TextList()->clear();
    setWindowTitle(tr("Tessera Lite "));
    setWindowModified(false);
    // The status bar tells nothing of a closed project.
    for (QLabel *panel : {StatusPanel1, StatusPanel2, StatusPanel3}) {
        if (panel)
            panel->clear();
    }
    // Comes last, when the paths, the filter and the lists are already empty, so the view is
    // worked out for a window without a project.
    ResetView(this);
}

// Without an open project this merely clears the editor and returns Closed, so calling it twice in
// a row does no harm. OpenTheFile relies on that when Open1Click has already closed the project.
TMain::CloseOutcome TMain::CloseThefile()
{
    CloseOutcome outcome = CloseOutcome::Closed;
    if (!DataFile.isEmpty()) {
        // The notes are stored before the save question, so that a changed note is saved with the rest.
        if (KeepNote && KeepNote->isVisible())
            KeepNote->hide();
        // Read after the notes window is hidden, since storing a note can mark the project as
        // changed. Unposted editor text is not counted here; AskSaveChanges looks at it itself.
        const bool modified = ProjectModified || ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s) == u"T"_s;
        if (modified && SimpleQuery)
            SimpleQuery->SaveFilter(this);
        CloseReportManagerWindow();
        if (modified)
            SaveProjectSettings();
        outcome = AskSaveChanges();
        if (outcome != CloseOutcome::Closed)
            return outcome;
        // Clearing the views closes the case table, so it must come before the working files are
        // deleted. A file that cannot be deleted is logged and does not undo the closing.
        clearProjectViews();
        DeleteBackupTempFiles();
        if (!DeleteTempProject(false))
            qWarning("The working files of the closed project could not all be deleted.");
    }
    if (Document().TheMemo() && outcome == CloseOutcome::Closed)
        Document().TheMemo()->clear();
    return outcome;
}

void TMain::abandonProject()
{
    // Nothing of a project that did not open whole is kept, and nothing of it is saved later.
    if (DM)
        DM->CloseSUP();
    // The side database and the case table are both closed before DeleteTempProject runs, so that
    // neither is still in use when its files are deleted.
    clearProjectViews();
    if (Document().TheMemo())
        Document().TheMemo()->clear();
    (void)DeleteTempProject(true);   // what stays is offered for recovery at the next start
    ProjectModified = false;
}

bool TMain::OpenTheFile(const QString &path)
{
    if (SecondInstance || !DM)
        return false;
    // Opening the same package again closes it first, so the access check below sees the file as a
    // save on closing left it. For another path the check comes first, and a refusal leaves the
    // current project open.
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
    if (CloseThefile() != CloseOutcome::Closed)
        return false;
    // The rights are reset after closing, so the old project was still saved and closed under its
    // own.
    RightsString = AllRights;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ProjectOpening = true;
    // The guard covers every way out, including an exception, so the wait cursor and the flags
    // cannot stay behind. openProjectSteps clears both flags itself on success, and clearing them
    // twice does no harm.
    const auto reset = qScopeGuard([this] {
        ProjectOpening = false;
        ProjectLoading = false;
        QGuiApplication::restoreOverrideCursor();
        if (ProgressBar1)
            ProgressBar1->hide();
        ShowProgress(QString(), false, 0);
    });
    const bool opened = openProjectSteps(path);
    if (!opened)
        abandonProject();
    UpdateSaveEnabled();
    return opened;
}

// Loads the project and fills the window. A false result can leave files open and views partly
// filled; the caller must then run abandonProject, as OpenTheFile does.
bool TMain::openProjectSteps(const QString &path)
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
    // From here on the remembered state comes from this copy, and SaveProjectSettings later writes
    // the same m_session back.
    m_session = opened.session;
    Document().SetCodeViewMode(m_session.codeview);
    AddToRecentFiles(ProjectFile);
    setSwitchCoderVisible(IsUserLogon());
    if (CodeRetrieveDlg)
        CodeRetrieveDlg->RefreshLists = true;
    CaseFilterReload = true;
    CaseListStale = true;
    if (SearchDlg)
        SearchDlg->InitAll(true);

    SetActivePane(1);
    DM->Table1DisableControls();
    const auto enableControls = qScopeGuard([] {
        if (DM)
            DM->Table1EnableControls();
    });
    // The stored filter is in place before LoadRecordList and ReadRecord run, so neither of them
    // works with the filter of an earlier project.
    DM->CaseFilter = CaseFilterState::fromStored(m_session.filterExpression, m_session.filterCondition);
    SetPaneShares(m_session.casePanel, m_session.variablePanel);
    if (SearchDlg)
        SearchDlg->SetSearchHistory(m_session.searchItems, m_session.lastSearch);
    if (DragFilterDlg)
        DragFilterDlg->SetExpression(m_session.dragFilter);
    // The running time in SaveProjectSettings is counted from this moment.
    ProjectSessionStart = QDateTime::currentDateTime();
    DM->Table1EnableControls();
    OpenStep = 916;

    m_cases->ReadCaseDescriptor();
    LoadRecordList(0);
    ReadRecord(true, 0, false);
    Document().FillDocumentList(m_session.lastDoc);
    OpenStep = 917;
    // A remembered case beyond the table's end is left alone.
    if (m_session.lastRecord >= 1 && m_session.lastRecord <= DM->Table1.physicalRecordCount())
        MoveToRecord(m_session.lastRecord);
    if (Document().TextList() && !m_session.lastDoc.isEmpty()) {
        const int at = Document().TextList()->findText(m_session.lastDoc);
        // findText gives -1 when the remembered variable no longer exists, and the list then keeps
        // its choice. An entry that is already current is not loaded a second time.
        if (at >= 0 && at != Document().TextList()->currentIndex()) {
            Document().TextList()->setCurrentIndex(at);
            Document().TextListChange(this);
        }
    }
    OpenStep = 920;
    Codes().LoadCodebookViews();

    ShowProjectTitle(QFileInfo(SavePath.isEmpty() ? opened.workingPath : SavePath).fileName());
    OpenStep = 921;
    SetActivePane(1);
    OpenStep = 923;
    if (DocPortraitDlg) {
        DocPortraitDlg->SetSortOrder(m_session.overviewSorting);
        DocPortraitDlg->SetFlat(m_session.overviewFlat);
        DocPortraitDlg->SetStacked(m_session.overviewStacked);
    }
    SetDocumentPortraitShown(m_session.overviewVisible);
    Coding().ClearMargin();
    // The case is read once more with the loading flag down, now that the codebook views are
    // filled; the first reading ran with the flag set.
    ProjectLoading = false;
    ReadRecord(false, 0, false);

    OpenStep = 999;
    QString propertiesError;
    // Unreadable properties are reported but do not stop the opening.
    if (!LoadProjectProperties(&propertiesError))
        ShowInfo(tr("The project properties could not be read: %1").arg(propertiesError));
    // A project that asks its users to log on opens only for a user who did.
    QString logonError;
    // The log-on comes after the loading, so a false result here makes OpenTheFile discard a
    // project that already fills the window. Cancelling is silent because the user chose it; a
    // failure is explained first.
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
    // Lowered before ResetView, so that the menus and panes are worked out for an open project and
    // not for one still opening.
    ProjectOpening = false;
    ResetView(this);
    markSupUnmodified();
    // A side database repaired while opening is saved with the next save, not repaired again next time.
    ProjectModified = DM->TakeSideDatabaseRepaired();
    Coding().RefreshMarks(this, true);
    LastSaveTime = QDateTime::currentDateTime();
    // The description is read over the whole project window, its menus and codings in place; it waits for
    // nothing, so the window takes the user's next click while it shows.
    if (m_session.showDescription && !m_session.fileDescription.isEmpty())
        ShowNotice(DecodeBreaksAndTabs(m_session.fileDescription));
    if (opened.converted)
        ProjectConverted(opened.conversionProblems);
    // At most five problems are listed: of twelve, the first five appear and the rest are left
    // out, which keeps the box readable.
    if (!opened.structureProblems.isEmpty())
        ShowInfo(tr("The variable structure of this project is damaged in places:") + u"\r\n"_s
                 + opened.structureProblems.mid(0, 5).join(u"\r\n"_s));
    if (m_packageReadOnly && StatusPanel2)
        StatusPanel2->setText(tr("%1 is read-only: changes can be saved with Save As only.")
                                  .arg(QFileInfo(SavePath).fileName()));
    return true;
}

void TMain::Open1Click()
{
    QString chosen;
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
    if (CloseThefile() != CloseOutcome::Closed)
        return;
    if (OpenTheFile(chosen))   // a failure is told there
        putOnTopOfRecentFiles(chosen);
    else
        rebuildRecentMenu();
}

void TMain::Close1Click()
{
    (void)CloseThefile();   // a refusal or failure is told there
}

void TMain::MRUClick(const QString &path)
{
    putOnTopOfRecentFiles(path);
    if (QFileInfo(path).isFile())
        (void)OpenTheFile(path);   // a failure is told there
    else
        ShowInfo(tr("File not found!"));
}

void TMain::putOnTopOfRecentFiles(const QString &path)
{
    // Removing the entry first makes add treat a known path like a new one, so it is placed where
    // a new entry goes.
    m_recentFiles.remove(RecentFileEntry(path));
    m_recentFiles.add(path);
    rebuildRecentMenu();
    IniFile settings(ProgramSettingsFile);
    QString error;
    // A second instance changes its own menu but leaves the shared settings file alone. The file
    // is loaded before writing, so its other entries are kept.
    if (!SecondInstance && settings.load(&error) && m_recentFiles.write(settings) && !settings.save(&error))
        RecordSettingsWriteFailure(error);
}

// False means that a project was found and could not be recovered. Nothing found and an offer
// declined both give true, like a successful recovery.
bool TMain::RecoverUnsavedProject()
{
    const RecoveryResult recovery = RecoverWorkingProject(WorkingFolder, [](int percent) {
        ShowProgress(tr("Recovering the last project"), false, percent);
        return true;
    });
    ShowProgress(QString(), false, 0);
    if (!recovery.found || recovery.declined)
        return true;
    if (!recovery.ok) {
        ShowInfo(tr("File saving failed for ") + QDir::toNativeSeparators(recovery.package) + u": "_s + recovery.error);
        return false;
    }
    ShowInfo(recovery.package + tr(" recovered!"));
    return true;
}

// Each part of the target is optional. An empty file name means the project that is already open,
// and an unknown file or case ends the jump with a message.
void TMain::JumpToTarget(const QString &file, const QString &caseArg, const QString &varArg)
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
        // The search moves through the table, so the controls are switched off to keep the views
        // from following each step. They are on again before a missing case is reported.
        table.disableControls();
        const int found = FindCaseRecord(table, jump.caseId);
        if (found > 0 && !table.gotoRecord(found))
            ShowInfo(table.lastError());
        table.enableControls();
        if (found == 0) {
            ShowInfo(tr("Case not found!"));
            return;
        }
        MoveToRecord(found);
        ReadRecord(true, 0, false);
    }
    // The variable is looked up after the case, so its text is shown for the new record. A name
    // the list does not hold is passed over without a message.
    if (!jump.variable.isEmpty() && Document().TextList() && jump.variable != Document().TextList()->currentText()) {
        const int at = Document().TextList()->findText(jump.variable);
        if (at >= 0) {
            Document().TextList()->setCurrentIndex(at);
            Document().TextListChange(this);
        }
    }
}

void TMain::ReadProjectProgramSettings()
{
    IniFile settings(ProgramSettingsFile);
    // Without readable settings the current values simply stay as they are.
    if (!settings.load())
        return;
    ExportFormat = settings.readInteger(u"OPTIONS"_s, u"Export format"_s, 4);
    m_recentFiles.clear();
    m_recentFiles.read(settings);
    rebuildRecentMenu();
    const QString projects = settings.readString(u"OPTIONS"_s, u"Project folder"_s);
    // A remembered folder that no longer exists is ignored, and ProjectsFolder keeps its value.
    if (!projects.isEmpty() && QFileInfo(projects).isDir())
        ProjectsFolder = NormalizeFolder(projects);
    DisplayStartup = settings.readBool(u"OPTIONS"_s, u"Display Startup"_s, true);
    // Loading goes into a separate list, so a failed read leaves ThesaurusList untouched.
    QStringList thesaurus;
    if (LoadThesaurusFile(thesaurus))
        ThesaurusList = thesaurus;
    ReadPrecision();
}

void TMain::OpenCommandLineProject()
{
    const CommandLineTarget target = ParseCommandLine(m_commandLine);
    if (!target.file.isEmpty() && QFileInfo(target.file).isFile()) {
        // A combined text file becomes a new project beside it; the import shows what went wrong.
        if (IsCombinedTextFile(target.file))
            ImportCombinedTextFile(target.file);
        else
            (void)OpenTheFile(target.file);   // a failure is told there
    }
    // The file name is empty because the file was opened or imported above. If that failed, a case
    // argument ends quietly at the check for an open table.
    JumpToTarget(QString(), target.caseArg, target.varArg);
}

// True lets the window close, and false keeps it open after Cancel. A failed save also gives true,
// because the changes survive in the working files.
bool TMain::QueryCloseProject()
{
    switch (CloseThefile()) {
    case CloseOutcome::Closed:
        return true;
    case CloseOutcome::Cancelled:
        return false;
    case CloseOutcome::SaveFailed:
        break;
    }
    // CloseThefile returned before clearing anything, so the files are still open and must be kept
    // and released here instead of being deleted.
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

void TMain::WriteProjectProgramSettings()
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
    // Cleared only after the list was written above; otherwise an empty list would reach the
    // settings file.
    m_recentFiles.clear();
    // An empty thesaurus is saved too if its file exists, since the old words would otherwise come
    // back at the next start. With neither words nor a file, none is created.
    if ((!ThesaurusList.isEmpty() || QFileInfo::exists(ThesaurusFile())) && !SaveThesaurusFile(ThesaurusList, &error))
        ShowInfo(tr("The thesaurus could not be saved: %1").arg(error));
}
