/*
 * Carries a project of the main window through its life: opening it, saving its settings, asking
 * about changes, closing it, and recovering what an interrupted run left behind. OpenTheFile
 * closes the current project through CloseThefile, lets openProjectSteps fill the globals and
 * views, and calls abandonProject when that returns false or throws. DataFile, SettingsFile and
 * ProjectFile are shared state, and an empty DataFile tells CloseThefile that nothing is open.
 * m_session keeps the view settings from their reading at opening until SaveProjectSettings writes
 * them back. File1 must exist before createProjectCommands runs, since it inserts into that menu.
 */
#include "mainwin/main_window.h"

#include "analysis/retrieval_forms.h"
#include "platform/richtext/rich_text_editor.h"
#include "store/case_table_schema.h"
#include "store/data_module.h"
#include "store/folders.h"
#include "store/logon.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project_package.h"
#include "store/project_properties.h"
#include "store/project_session.h"
#include "store/project_state.h"
#include "store/report_window.h"
#include "store/settings_access.h"
#include "store/text_routines.h"
#include "store/user_prompt.h"
#include "store/variables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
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

const QString AllRights = QString(20, u'1');

// Compares the cleaned path texts, so "C:/a/../b.tsp" equals "C:/b.tsp". The disk is not
// consulted, and an empty path matches nothing, not even another empty one.
bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

void TMain::createProjectCommands()
{
    Open1 = new QAction(tr("&Open..."), this);
    Open1->setObjectName(u"Open1"_s);
    Open1->setShortcut(QKeySequence::Open);
    Reopenproject1 = new QMenu(tr("&Reopen"), this);
    Reopenproject1->setObjectName(u"Reopenproject1"_s);
    Close1 = new QAction(tr("&Close"), this);
    Close1->setObjectName(u"Close1"_s);
    // Each entry goes in front of the action that was first, which yields Open, Reopen, Close, a
    // separator and then the old entries. In an empty menu first is null and Qt appends instead.
    QAction *first = File1->actions().value(0);
    File1->insertAction(first, Open1);
    File1->insertMenu(first, Reopenproject1);
    File1->insertAction(first, Close1);
    File1->insertSeparator(first);
    BindCommand(Open1, &TMain::Open1Click);
    BindCommand(Close1, &TMain::Close1Click);
    BindCommand(Reopenproject1->menuAction(), [] {});
    BindCommand(Save1, [this] { (void)Save1Click(this); });
    BindCommand(Saveas1, [this] { (void)Saveas1Click(); });
    Reopenproject1->setEnabled(false);

    BindCommand(Properties1, [] { ShowProjectProperties(); });
    BindCommand(UsersSettings1, [] { ShowUsersSettings(); });
    BindCommand(SwitchCoder, [] { (void)SwitchCoderClick(); });
    BindCommand(Packfile1, &TMain::Packfile1Click);
    BindCommand(Grouping1, &TMain::CaseDescriptorClick);
    BindCommand(CaseDescriptor1, &TMain::CaseDescriptorClick);

    // The coder-change report of deleted users, the code colour list and the codebook's depth come
    // with the codebook; until then their hooks stay empty.
    // The hooks outlive a window (tests make several): each one checks that its window still exists.
    ProjectPropertiesHooks &hooks = PropertiesHooks();
    const QPointer<TMain> window(this);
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

// Sets the direction on the widget and on the document's text. The present text option is copied
// and changed, so its other settings, such as wrapping, survive.
void TMain::setEditorRightToLeft(bool rightToLeft)
{
    if (!TheMemo)
        return;
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    TheMemo->setLayoutDirection(direction);
    QTextOption option = TheMemo->document()->defaultTextOption();
    option.setTextDirection(direction);
    TheMemo->document()->setDefaultTextOption(option);
}

void TMain::rebuildRecentMenu()
{
    if (!Reopenproject1)
        return;
    Reopenproject1->clear();
    const QStringList entries = m_recentFiles.entries();
    for (int i = 0; i < entries.size(); ++i) {
        const QString path = entries.at(i);
        // The number goes in before the path, so a percent sign in the path is not taken for a
        // placeholder.
        QAction *item = Reopenproject1->addAction(u"&%1 %2"_s.arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(item, &QAction::triggered, this, [this, path] { MRUClick(path); });
    }
    Reopenproject1->setEnabled(!entries.isEmpty());
}

void TMain::AddToRecentFiles(const QString &path)
{
    if (m_recentFiles.add(path))
        rebuildRecentMenu();
}

// A Custom value, when present, decides alone: with Custom "0" the answer is false even if User
// Logon is "1". A settings file that is unset or cannot be loaded also gives false.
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

// Posts the document only if the editor marks it modified. The cursor is copied first and put back
// afterwards, so that posting does not cost the user the place in the text.
void TMain::SaveModifications()
{
    if (!TheMemo || !TheMemo->document()->isModified())
        return;
    const QTextCursor cursor = TheMemo->textCursor();
    PostDocument();
    TheMemo->setTextCursor(cursor);
}

void TMain::SaveProjectSettings()
{
    if (SettingsFile.isEmpty() && !DataFile.isEmpty())
        SettingsFile = CompanionFile(DataFile, u".nvj"_s);
    if (SettingsFile.isEmpty())
        return;
    IniFile settings(SettingsFile);
    QString error;
    // The file is loaded before it is changed, and a failed load ends here, so that a file that
    // could not be read is not overwritten.
    if (!settings.load(&error)) {
        RecordSettingsWriteFailure(error);
        return;
    }
    const auto [casePercent, variablePercent] = PaneShares();
    m_session.casePanel = casePercent;
    m_session.variablePanel = variablePercent;
    m_session.description = Descriptor.Description;
    m_session.group = Descriptor.Group;
    m_session.caseTree = Descriptor.CaseTree;
    if (SearchDlg && SearchDlg->ExpressionStr) {
        m_session.searchItems.clear();
        for (int i = 0; i < SearchDlg->ExpressionStr->count(); ++i)
            m_session.searchItems.append(SearchDlg->ExpressionStr->itemText(i).replace(u"\r\n"_s, u"\t"_s));
        m_session.lastSearch = SearchDlg->ExpressionStr->currentText();
    }
    if (DragFilterDlg && DragFilterDlg->SearchExpression)
        m_session.dragFilter = DragFilterDlg->SearchExpression->text();
    if (DM && DM->Table1.isOpen())
        m_session.lastRecord = DM->Table1.recordNumber();
    m_session.lastDoc = CurrentDocVar;
    m_session.indexUpdate = IndexUpdateCount;
    m_session.editActions = ModificationCounter;
    ProjectSessionStamp stamp;
    stamp.installationId = InstallationId;
    stamp.publicFileName = ProjectFile;
    stamp.modified = ProjectModified;
    stamp.version = VersionText(true);
    const QDateTime start = ProjectSessionStart.isValid() ? ProjectSessionStart : QDateTime::currentDateTime();
    // Running time is counted in days of 86,400,000 ms: a session of 6 hours, 21,600,000 ms, adds
    // 0.25. The sum goes into the stamp and not into m_session here, so that saving twice in one
    // session does not count the first stretch twice.
    stamp.runningTime = m_session.runningTime + start.msecsTo(QDateTime::currentDateTime()) / 86400000.0;
    if (!WriteProjectSession(settings, m_session, stamp) || !settings.save(&error))
        RecordSettingsWriteFailure(error.isEmpty() ? tr("The project settings could not be written.") : error);
}

// Settles unsaved work before the project may close. Editor changes are posted and the settings
// saved before the question, whatever the answer will be. Only a Closed outcome clears the change
// marks.
TMain::CloseOutcome TMain::AskSaveChanges()
{
    if (ProjectFile.isEmpty()) {
        ProjectModified = false;
        return CloseOutcome::Closed;
    }
    if (TheMemo && TheMemo->document()->isModified()) {
        ProjectModified = true;
        SaveModifications();
    }
    SaveProjectSettings();
    const bool supModified = ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s) == u"T"_s;
    CloseOutcome outcome = CloseOutcome::Closed;
    if (ProjectModified || supModified) {
        const int answer = ShowCustomMessage(
            tr("Do you want to save changes to %1?").arg(QFileInfo(ProjectFile).fileName()), QString(), true);
        if (answer == mrYes) {
            // After a save that did not succeed the flag decides: still set means SaveFailed,
            // otherwise Cancelled. QueryCloseProject lets the program end on the first and stops
            // it on the second.
            if (!Save1Click(this))
                outcome = ProjectModified ? CloseOutcome::SaveFailed : CloseOutcome::Cancelled;
        } else if (answer != mrNo) {
            outcome = CloseOutcome::Cancelled;
        }
    }
    if (outcome != CloseOutcome::Closed)
        return outcome;   // the project stays open with its changes marked
    IniFile settings(SettingsFile);
    if (settings.load() && settings.writeString(u"OPTIONS"_s, u"SUP Modified"_s, u"F"_s))
        (void)settings.save();
    ProjectModified = false;
    return outcome;
}

// Brings the globals and views to the state of having no project. The editor's text and the
// temporary files are left to CloseThefile and abandonProject, which deal with them after this
// call, when the table is closed.
void TMain::clearProjectViews()
{
    ClearVarInfoList();
    if (DM) {
        DM->Table1.closeAllOrders();
        (void)DM->Table1.close();
    }
    Descriptor = CaseDescriptor();
    DataFile.clear();
    SettingsFile.clear();
    ProjectFile.clear();
    SavePath.clear();
    PackagedMembers.clear();
    PackagedFile.clear();
    CaseListStale = true;
    CurrentDocVar.clear();
    m_switchCoderVisible = false;
    ClearCodebookViews();
    if (RecordList)
        RecordList->clear();
    if (TextList)
        TextList->clear();
    setWindowTitle(tr("Tessera Lite "));
    ResetView(this);
}

// Closes the open project, if there is one. An outcome other than Closed leaves the project loaded
// and its files in place, so callers must check for Closed before they load another.
TMain::CloseOutcome TMain::CloseThefile()
{
    CloseOutcome outcome = CloseOutcome::Closed;
    try {
        if (!DataFile.isEmpty()) {
            const bool modified = ProjectModified || ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s) == u"T"_s;
            if (modified && SimpleQuery)
                SimpleQuery->SaveFilter(this);
            CloseReportManagerWindow();
            if (modified)
                SaveProjectSettings();
            outcome = AskSaveChanges();
            if (outcome != CloseOutcome::Closed)
                return outcome;
            clearProjectViews();
            DeleteBackupTempFiles();
            (void)DeleteTempProject(false);
        }
    } catch (const std::exception &) {
    }
    if (TheMemo && outcome == CloseOutcome::Closed)
        TheMemo->clear();
    return outcome;
}

void TMain::abandonProject()
{
    // Nothing of a project that did not open whole is kept, and nothing of it is saved later.
    if (DM)
        DM->CloseSUP();
    clearProjectViews();
    if (TheMemo)
        TheMemo->clear();
    (void)DeleteTempProject(true);
    ProjectModified = false;
}

// Opens a project in place of the current one and tells whether it opened whole. After false,
// either the old project is still open or none is: a refusal before the close keeps the old one, a
// failure in the steps leaves nothing.
bool TMain::OpenTheFile(const QString &path)
{
    if (SecondInstance || !DM)
        return false;
    // Opening the current project again closes it first, so that the in-use check below does not
    // meet files this window still holds.
    if (samePath(path, ProjectFile) && CloseThefile() != CloseOutcome::Closed)
        return false;
    // For another project the check comes before the close, so a project in use elsewhere does not
    // cost the user the one that is open.
    if (IsFileInUse(path)) {
        ShowInfo(tr("The project is currently being used by another user or application!"));
        return false;
    }
    OpenStep = 901;
    StopwatchStart = QDateTime::currentDateTime();
    if (CloseThefile() != CloseOutcome::Closed)
        return false;
    RightsString = AllRights;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ProjectOpening = true;
    // Runs on every way out from here on, after abandonProject where that is called. Qt stacks
    // override cursors, so the one set above has to be taken off exactly once.
    const auto reset = qScopeGuard([this] {
        ProjectOpening = false;
        ProjectLoading = false;
        QGuiApplication::restoreOverrideCursor();
        if (ProgressBar1)
            ProgressBar1->hide();
        ShowProgress(QString(), false, 0);
    });
    bool opened = false;
    try {
        opened = openProjectSteps(path);
    } catch (const std::exception &e) {
        // OpenStep holds the last step begun: an exception while the record id field is added
        // shows as "Error #913 - " and its text.
        ShowInfo(tr("Error #") + QString::number(OpenStep) + u" - "_s + QString::fromLocal8Bit(e.what()));
    }
    if (!opened)
        abandonProject();
    return opened;
}

// Loads in a fixed order: files, side database, settings, table, structure, labels, views, log-on.
// On failure it returns false with globals already set, and relies on OpenTheFile to have checked
// DM beforehand and to clean up afterwards.
bool TMain::openProjectSteps(const QString &path)
{
    DeleteBackupTempFiles();
    DM->Table1.closeAllOrders();
    RightsString = AllRights;
    ProjectLoading = true;
    OpenStep = 902;
    SavePath.clear();
    ProjectFile = path;
    PackagedMembers.clear();
    PackagedFile.clear();

    // path stays the project the user chose, workingPath the one that is read. For the package
    // D:/Study.tsp, ProjectFile is D:/Study.tsp while the table is sought in WorkingFolder under
    // the TesseraProj name; without a package the two are equal.
    QString workingPath = path;
    if (IsPackagePath(path)) {
        if (ProgressBar1) {
            ProgressBar1->setRange(0, 100);
            ProgressBar1->show();
        }
        SavePath = path;
        (void)DM->Table1.close();
        OpenStep = 903;
        OpenStep = 904;
        StopwatchStart = QDateTime::currentDateTime();
        const QString message = tr("Opening %1").arg(QFileInfo(path).fileName());
        const PackageOpenResult unpacked = UnpackPackage(path, WorkingFolder, [message](int percent) {
            ShowProgress(message, false, percent);
            return true;
        });
        if (!unpacked.ok) {
            ShowInfo(unpacked.error);
            return false;
        }
        PackagedMembers = unpacked.state;
        PackagedFile = path;
        workingPath = WorkingFolder + u"TesseraProj.nvj"_s;
        const QString table = FindMemberFile(WorkingFolder, u"TesseraProj.DBF"_s);
        if (!table.isEmpty() && !IsVfpTable(table)) {
            ShowInfo(tr("%1 holds a project of an older format, which this version cannot open.")
                         .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        OpenStep = 905;
    }

    DataFile = CompanionFile(workingPath, u".dbf"_s);
    SettingsFile = CompanionFile(workingPath, u".nvj"_s);
    if (!QFileInfo(DataFile).isFile()) {
        ShowInfo(QFileInfo(DataFile).fileName() + tr(" not found!"));
        return false;
    }
    if (!IsVfpTable(DataFile)) {
        ShowInfo(tr("%1 holds a project of an older format, which this version cannot open.")
                     .arg(QDir::toNativeSeparators(path)));
        return false;
    }

    QString error;
    // The side database must be open before the restores below, which draw on it.
    if (!DM->OpenSupDB(&error)) {
        ShowInfo(error);
        return false;
    }
    // Missing members come back beside the case table, from the side database or their ".bak" copies.
    const QString folder = QFileInfo(DataFile).absolutePath() + u'/';
    RestoreFromMiscData(CompanionFile(DataFile, u".nvj"_s), MiscTypeSettingsCopy);
    RestoreFromMiscData(CompanionFile(DataFile, u".vlb"_s), MiscTypeValueLabelsCopy);
    RestoreFromMiscData(CompanionFile(DataFile, u".str"_s), MiscTypeStructureCopy);
    const QString index = FindMemberFile(folder, ReplaceExtension(QFileInfo(workingPath).fileName(), u".idx"_s));
    if (!index.isEmpty())
        ForceDeleteFile(index);
    // The project is listed this early, so it stays on the recent list even if a later step fails.
    AddToRecentFiles(ProjectFile);
    // IsUserLogon reads the settings file, which is why this follows the restores.
    setSwitchCoderVisible(IsUserLogon());
    OpenStep = 906;

    if (CodeRetrieveDlg)
        CodeRetrieveDlg->RefreshLists = true;
    CaseFilterReload = true;
    QString settingsPath = DataFile;
    if (!CreateSettingsIfMissing(settingsPath, &error)) {
        ShowInfo(error);
        return false;
    }
    SettingsFile = settingsPath;
    CaseListStale = true;
    if (SearchDlg)
        SearchDlg->InitAll(true);
    OpenStep = 907;

    IniFile settings(SettingsFile);
    if (!settings.load(&error)) {
        ShowInfo(error);
        return false;
    }
    SetActivePane(1);
    DM->Table1DisableControls();
    // Covers the early returns from here to step 914, which would otherwise leave the controls
    // disabled.
    const auto enableControls = qScopeGuard([] {
        if (DM)
            DM->Table1EnableControls();
    });
    OpenStep = 908;
    m_session = ReadProjectSession(settings);
    FilterExpression = m_session.filterExpression;
    OpenStep = 909;
    OpenStep = 910;
    SetPaneShares(m_session.casePanel, m_session.variablePanel);
    OpenStep = 911;
    if (SearchDlg && SearchDlg->ExpressionStr) {
        SearchDlg->ExpressionStr->clear();
        SearchDlg->ExpressionStr->addItems(m_session.searchItems);
        SearchDlg->ExpressionStr->setCurrentText(m_session.lastSearch);
    }
    if (DragFilterDlg && DragFilterDlg->SearchExpression)
        DragFilterDlg->SearchExpression->setText(m_session.dragFilter);
    OpenStep = 912;
    // RecoverUnsavedProject reads this name after an interrupted run, to build the recovered
    // file's name from the one the user knows.
    if (settings.writeString(u"OPTIONS"_s, u"Public File Name"_s, ProjectFile))
        (void)settings.save();
    IndexUpdateCount = m_session.indexUpdate;
    ModificationCounter = m_session.editActions;
    ProjectSessionStart = QDateTime::currentDateTime();
    OpenStep = 9121;
    OpenStep = 9122;

    // The case table.
    if (!DM->Table1.open(DataFile)) {
        const QString reason = DM->Table1.lastError();
        if (reason.contains(u"in use"_s))
            ShowInfo(tr("The project is currently being used by another user or application!"));
        else
            ShowInfo(tr("Error #") + u"0 - "_s + reason);
        return false;
    }
    OpenStep = 9123;
    QStringList problems;
    if (!LoadVarStructure(DM->Table1, &problems)) {
        ShowInfo(tr("The variable structure of %1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    OpenStep = 9124;
    if (!LoadValueLabels(&error)) {
        ShowInfo(error);
        return false;
    }
    OpenStep = 913;
    // JumpToTarget finds cases by this field, so a table without it gets one. Structure and labels
    // are then read again, since those loaded above describe the table without the field.
    if (!DM->Table1.hasField(u"R3C_N0"_s)) {
        if (!AddRecordIdField(&error) || !LoadVarStructure(DM->Table1) || !LoadValueLabels(&error)) {
            ShowInfo(error);
            return false;
        }
    }
    OpenStep = 914;
    DM->Table1EnableControls();
    OpenStep = 915;
    OpenStep = 916;

    ReadCaseDescriptor();
    LoadRecordList(0);
    ReadRecord(true, 0, false);
    FillDocumentList(m_session.lastDoc);
    OpenStep = 917;
    // A remembered case beyond the table's end is left alone.
    if (m_session.lastRecord >= 1 && m_session.lastRecord <= DM->Table1.physicalRecordCount())
        MoveToRecord(m_session.lastRecord);
    // A document name that is no longer in the list gives -1 and leaves the selection alone.
    if (TextList && !m_session.lastDoc.isEmpty()) {
        const int at = TextList->findText(m_session.lastDoc);
        if (at >= 0 && at != TextList->currentIndex()) {
            TextList->setCurrentIndex(at);
            TextListChange(this);
        }
    }
    OpenStep = 918;
    OpenStep = 919;
    OpenStep = 920;
    LoadCodebookViews();

    setWindowTitle(tr("Tessera Lite - ") + QFileInfo(SavePath.isEmpty() ? workingPath : SavePath).fileName());
    OpenStep = 921;
    SetActivePane(1);
    OpenStep = 922;
    OpenStep = 923;
    if (m_session.showDescription && !m_session.fileDescription.isEmpty())
        ShowInfo(DecodeBreaksAndTabs(m_session.fileDescription));
    // The earlier ReadRecord ran with ProjectLoading set; with the flag down the record is read
    // once more as in normal work.
    ProjectLoading = false;
    ReadRecord(false, 0, false);

    OpenStep = 999;
    if (ProgressBar1)
        ProgressBar1->hide();
    (void)LoadProjectProperties();
    // A project that asks its users to log on opens only for a user who did.
    QString logonError;
    // Log-on comes after the project's data and views are loaded, so a refusal has to return false
    // for abandonProject to take them down again. Cancelling does so without a message.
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
    ResetView(this);
    // The file is loaded afresh, as other calls may have written to it since the first load. A
    // mark left at T would make AskSaveChanges ask about a project that was only opened.
    if (settings.load() && settings.writeString(u"OPTIONS"_s, u"SUP Modified"_s, u"F"_s))
        (void)settings.save();
    ProjectModified = false;
    LastSaveTime = QDateTime::currentDateTime();
    return true;
}

void TMain::Open1Click()
{
    try {
        QString chosen;
        const QString folder = ProjectFile.isEmpty() ? ProjectsFolder : QFileInfo(ProjectFile).absolutePath();
        // The save question comes only once a project was chosen: a cancelled dialog changes nothing.
        if (!PromptOpenFile(tr("Open"), folder, tr("Tessera Lite (*.tsp)"), chosen) || chosen.isEmpty())
            return;
        if (CloseThefile() != CloseOutcome::Closed)
            return;
        (void)OpenTheFile(chosen);
        rebuildRecentMenu();
    } catch (const std::exception &e) {
        ShowInfo(tr("Error #") + QString::number(OpenStep) + u" - "_s + QString::fromLocal8Bit(e.what()));
    }
}

void TMain::Close1Click()
{
    (void)CloseThefile();
}

// The entry is taken out first so that add treats it as new. The list is written out at once, even
// if the project does not open or its file is gone, but not by a second instance.
void TMain::MRUClick(const QString &path)
{
    m_recentFiles.remove(path);
    m_recentFiles.add(path);
    rebuildRecentMenu();
    if (QFileInfo(path).isFile())
        (void)OpenTheFile(path);
    else
        ShowInfo(tr("File not found!"));
    IniFile settings(ProgramSettingsFile);
    if (!SecondInstance && settings.load() && m_recentFiles.write(settings))
        (void)settings.save();
}

// A table still lying in WorkingFolder is the sign of a run that did not close its project. True
// covers nothing found, recovery declined and recovery done; false means that saving failed.
bool TMain::RecoverUnsavedProject()
{
    const QString table = FindMemberFile(WorkingFolder, u"TesseraProj.DBF"_s);
    if (table.isEmpty())
        return true;
    const QString settingsFile = FindMemberFile(WorkingFolder, u"TesseraProj.nvj"_s);
    IniFile settings(settingsFile);
    const QString publicName = !settingsFile.isEmpty() && settings.load()
                                   ? settings.readString(u"OPTIONS"_s, u"Public File Name"_s)
                                   : QString();
    const QString name = RecoveryPackageName(publicName);
    if (!AskYesNo(tr("Tessera was closed without saving the last open file!") + u"\r\n"_s
                  + tr("Do you want to recover file ") + QFileInfo(name).fileName()))
        return true;
    // SaveTSPFile is given only a name and a flag, so the globals are set as though the project
    // were open. They are emptied again below whether or not the save worked.
    ProjectFile = name;
    SavePath = name;
    DataFile = table;
    SettingsFile = settingsFile.isEmpty() ? CompanionFile(table, u".nvj"_s) : settingsFile;
    StoreAll = true;
    if (DM)
        (void)DM->OpenSupDB();
    const bool saved = SaveTSPFile(name, false);
    if (DM)
        DM->CloseSUP();
    DataFile.clear();
    SettingsFile.clear();
    ProjectFile.clear();
    SavePath.clear();
    ProjectModified = false;
    if (!saved)
        return false;
    ShowInfo(name + tr(" recovered!"));
    return true;
}

// Each part is optional, and they run in the order file, case, variable; a failed file or case
// ends the jump. An empty file name keeps to the project already open.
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
        const int field = table.fieldIndex(u"R3C_N0"_s);
        int found = 0;
        const int count = table.physicalRecordCount();
        const int current = table.recordNumber();
        table.disableControls();
        // A negative index for a missing field skips the loop and leads to the not-found message.
        // If records 1 to 3 hold "10", "12" and "15", the case "12" sets found to 2 and record 3
        // is not visited. The record number is checked after each move, so that a move ending
        // elsewhere is not counted.
        for (int record = 1; field >= 0 && record <= count && found == 0; ++record) {
            if (table.gotoRecord(record) && table.recordNumber() == record && table.asString(field) == jump.caseId)
                found = record;
        }
        if (current > 0)
            (void)table.gotoRecord(found > 0 ? found : current);
        table.enableControls();
        if (found == 0) {
            ShowInfo(tr("Case not found!"));
            return;
        }
        MoveToRecord(found);
        ReadRecord(true, 0, false);
    }
    if (!jump.variable.isEmpty() && TextList && jump.variable != TextList->currentText()) {
        const int at = TextList->findText(jump.variable);
        if (at >= 0) {
            TextList->setCurrentIndex(at);
            TextListChange(this);
        }
    }
}

void TMain::ReadProjectProgramSettings()
{
    IniFile settings(ProgramSettingsFile);
    if (!settings.load())
        return;
    ExportFormat = settings.readInteger(u"OPTIONS"_s, u"Export format"_s, 4);
    // Emptied before reading, so that a second reading starts from a clean list.
    m_recentFiles.clear();
    m_recentFiles.read(settings);
    rebuildRecentMenu();
    const QString projects = settings.readString(u"OPTIONS"_s, u"Project folder"_s);
    if (!projects.isEmpty() && QFileInfo(projects).isDir())
        ProjectsFolder = NormalizeFolder(projects);
    DisplayStartup = settings.readBool(u"OPTIONS"_s, u"Display Startup"_s, true);
    QStringList thesaurus;
    if (LoadThesaurusFile(thesaurus))
        ThesaurusList = thesaurus;
}

// Paths containing ".nrjs" are not opened as projects. The jump gets an empty file name because
// the project has been opened here already; if no table is open, a requested case ends the jump.
void TMain::OpenCommandLineProject()
{
    const CommandLineTarget target = ParseCommandLine(m_commandLine);
    if (!target.file.isEmpty() && QFileInfo(target.file).isFile()
        && !target.file.contains(u".nrjs"_s, Qt::CaseInsensitive))
        (void)OpenTheFile(target.file);
    JumpToTarget(QString(), target.caseArg, target.varArg);
}

// Answers whether the program may close. After a failed save the answer is still yes, but the
// working files stay, so that RecoverUnsavedProject can find the table in WorkingFolder at the
// next start.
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
    m_keepWorkingFiles = true;
    ShowInfo(tr("The project could not be saved. Its working files are kept in %1; "
                "Tessera offers to recover them at the next start.")
                 .arg(QDir::toNativeSeparators(WorkingFolder)));
    if (DM) {
        (void)DM->Table1.close();
        DM->CloseSUP();
    }
    return true;
}

// Belongs at the end of the program: the recent list is emptied after writing, so a second call
// would have no entries left to store.
void TMain::WriteProjectProgramSettings()
{
    if (SecondInstance)
        return;
    IniFile settings(ProgramSettingsFile);
    if (settings.load()) {
        (void)settings.writeInteger(u"OPTIONS"_s, u"Export format"_s, ExportFormat);
        if (m_recentFiles.write(settings))
            (void)settings.save();
    }
    m_recentFiles.clear();
    // An empty list is still saved when the file exists; otherwise removing the last entry would
    // leave the old entries in the file.
    if (!ThesaurusList.isEmpty() || QFileInfo::exists(ThesaurusFile()))
        (void)SaveThesaurusFile(ThesaurusList);
}
