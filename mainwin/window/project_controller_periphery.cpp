/*
 * Runs the commands around an open project: backup, restore, renewal of case ids, program
 * settings, the start dialog and another program's request to end. createPeripheryCommands makes
 * and binds the menu items, and their handlers ask the user and check the state before functions
 * such as WriteBackupArchive and ExtractBackupArchive touch files. SaveInProgress keeps backup and
 * restore from starting during a save, and a non-empty DataFile stands for an open project.
 * ReadProgramSetup reaches the settings dialog only if createPeripheryCommands has already made
 * it.
 */
#include "mainwin/window/project_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/cases_controller.h"

#include "mainwin/forms/layout_widgets.h"
#include "platform/archive/zip_extract.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/folders.h"
#include "store/forms/control_sizing.h"
#include "store/forms/intro_dialogs.h"
#include "store/forms/report_window.h"
#include "store/forms/settings_dialog.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/app_messenger.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/backup_archive.h"
#include "store/project/data_module.h"
#include "store/project/old_format_conversion.h"
#include "store/project/project_options.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Compares resolved paths, so links and different spellings of one existing file match.
// canonicalFilePath is empty for a file that does not exist; the cleaned absolute path then stands
// in, so a missing /a/b/../c.tsp is compared as /a/c.tsp.
bool samePath(const QString &a, const QString &b)
{
    // An empty path stands for no file and matches nothing; without this test two unset paths
    // would count as the same file.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString left = first.canonicalFilePath().isEmpty() ? QDir::cleanPath(first.absoluteFilePath()) : first.canonicalFilePath();
    const QString right = second.canonicalFilePath().isEmpty() ? QDir::cleanPath(second.absoluteFilePath()) : second.canonicalFilePath();
    return left == right;
}

// The caption of a menu item as a dialog title: its text without the accelerator.
QString titleOf(const QAction *action)
{
    return QString(action->text()).remove(u'&');
}

// The files as the user knows them in folder, joined for a question.
QString relativeNames(const QString &folder, const QStringList &files)
{
    QStringList names;
    // With folder /home/p the file /home/p/sub/a.tsp becomes sub/a.tsp, written with the
    // platform's own separators.
    for (const QString &file : files)
        names << QDir::toNativeSeparators(QDir(folder).relativeFilePath(file));
    return names.join(u", "_s);
}

} // namespace

// Needs m_items filled beforehand, because the new actions go into its menus and its own actions
// are bound here.
void ProjectController::createPeripheryCommands()
{
    RestoreCmd = new QAction(tr("Restore..."), &m_window);
    RestoreCmd->setObjectName(u"RestoreCmd"_s);
    m_items.backup->addAction(RestoreCmd);
    Programsettings1 = new QAction(tr("Program Setup..."), &m_window);
    Programsettings1->setObjectName(u"Programsettings1"_s);
    // Both insertions go directly before Quit, so the order becomes Program Setup, separator,
    // Quit.
    m_items.file->insertAction(m_items.quit, Programsettings1);
    m_items.file->insertSeparator(m_items.quit);

    m_window.BindCommand(m_items.backupCmd, [this] { BackupCmdClick(); });
    m_window.BindCommand(RestoreCmd, [this] { RestoreCmdClick(); });
    m_window.BindCommand(Programsettings1, [this] { Programsettings1Click(); });
    m_window.BindCommand(m_items.upgradeProject, [this] { UpgradeProject(); });

    // Other programs find this one through its messenger; subscribing and unsubscribing peers change
    // nothing here, and a request to end goes through the close and save question.
    AppMessenger = new TnrAppMessenger(&m_window);
    AppMessenger->setObjectName(u"nrAppMessenger1"_s);
    AppMessenger->Id = 5555;
    AppMessenger->Listen = true;
    // The handler answers through its bool reference, so it has to run before the signal returns;
    // a queued call would come too late for the answer.
    connect(AppMessenger, &TnrAppMessenger::OnTerminate, this, &ProjectController::MessengerTerminate, Qt::DirectConnection);

    if (!SettingDlg)
        SettingDlg = new TSettingDlg(&m_window);
    connect(SettingDlg, &TSettingDlg::SchemeApplied, &m_window, &TMain::ApplyColorScheme);
    // The dialog has the window as its parent and goes with it. Clearing the pointer lets tests
    // such as the one in ReadProgramSetup find null instead of a deleted dialog.
    connect(&m_window, &QObject::destroyed, SettingDlg, [] { SettingDlg = nullptr; });
}

// ---- Older projects and case ids ----

void ProjectController::ProjectConverted(const QStringList &problems)
{
    // The package still holds the older format; the next save writes the converted members into it.
    ProjectModified = true;
    if (problems.isEmpty())
        return;
    // Keeps the message box readable: 25 problems give 20 lines and a closing line for the other
    // 5, while exactly 20 give no closing line.
    constexpr int shown = 20;
    QStringList lines = problems.mid(0, shown);
    if (problems.size() > shown)
        lines << tr("... and %n more.", nullptr, int(problems.size() - shown));
    ShowInfo(tr("The project was converted from an older format; some values could not be taken along:")
             + u"\r\n"_s + lines.join(u"\r\n"_s));
}

// Lets UpgradeCaseIds rework the cases and their links while the display is cut off from the
// table, then rebuilds the case list and reads the record again before telling of a failure.
// Without an open table nothing happens.
void ProjectController::UpgradeProject()
{
    if (!DM || !DM->Table1.isOpen())
        return;
    // Pending edits have to be stored first, since the ids are renewed in the table and the record
    // is read from it again below.
    SaveModifications();
    WaitCursor busy;
    DM->Table1DisableControls();
    CaseIdUpgradeResult result;
    {
        // Switches the controls and the cursor back at the end of this block on every way out, so
        // the list is reloaded and messages appear with the display working again.
        // FastBrowsingMode, declared later, falls back just before that.
        const auto restore = qScopeGuard([&busy] {
            DM->Table1EnableControls();
            busy.restore();
        });
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        result = UpgradeCaseIds(DM->Table1, &DM->DB1, &DM->LinkTable);
    }
    // A run that failed part of the way can also leave cases with new ids, so the count decides
    // here and not result.ok.
    if (result.cases > 0)
        ProjectModified = true;
    // Done before result.ok is tested, because the list and the record shown may hold old ids
    // after a partial failure too.
    m_window.Cases().ReloadCaseList(DM->Table1.recordNumber());
    m_window.ReadRecord(true, 0, false);
    if (result.ok)
        return;
    // On failure, cases counts those that could not get their old id back. Zero means the project
    // is as before; otherwise linksMatch tells whether the links moved along, and linkError is
    // shown only if they did not.
    if (result.cases == 0) {
        ShowInfo(tr("The case ids could not be renewed; the project is unchanged: %1").arg(result.error));
    } else if (result.linksMatch) {
        ShowInfo(tr("The case ids could not all be renewed: %1\r\n%n cases could not get their old id back and keep a "
                    "new one; their links moved with them.",
                    nullptr, result.cases)
                     .arg(result.error));
    } else {
        ShowInfo(tr("The case ids could not all be renewed: %1\r\n%n cases could not get their old id back and keep a "
                    "new one; their links could not follow them: %2",
                    nullptr, result.cases)
                     .arg(result.error, result.linkError));
    }
}

// ---- Backup and restore ----

bool ProjectController::CreateBackup(const QString &projectFile, const QString &zipName, int level, QString *error)
{
    if (SaveInProgress) {
        // The caller may pass no error string and then learns of the failure from the return value
        // alone.
        if (error)
            *error = tr("Wait until the file is saved!");
        return false;
    }
    // Stays set while events are processed below, so a command that tests the flag is turned away
    // until the archive is finished. The former value comes back on every return.
    const QScopedValueRollback<bool> saving(SaveInProgress, true);
    // The progress bar spans the status bar in place of its panels: a fixed width of the whole status bar
    // beside them would widen the window.
    QList<QLabel *> panels;
    // Only panels that are visible now are remembered, so one that was hidden before the backup
    // stays hidden after it.
    for (QLabel *panel : {m_window.StatusPanel(1), m_window.StatusPanel(2), m_window.StatusPanel(3)}) {
        if (panel && panel->isVisible()) {
            panels << panel;
            panel->hide();
        }
    }
    QProgressBar *ProgressBar1 = m_window.Progress();
    if (ProgressBar1) {
        // A minimum of 200 with an open maximum lets the bar stretch over the space of the hidden
        // panels; setFixedWidth(200) in the guard ends that again.
        ProgressBar1->setMinimumWidth(200);
        ProgressBar1->setMaximumWidth(QWIDGETSIZE_MAX);
        ProgressBar1->setSizePolicy(QSizePolicy::Expanding, ProgressBar1->sizePolicy().verticalPolicy());
        ProgressBar1->setValue(0);
        ProgressBar1->show();
    }
    WaitCursor busy;
    // Hides the bar before the panels return, so they never stand side by side and push the window
    // wider. Declared after the flag, it runs while SaveInProgress is still set.
    const auto restore = qScopeGuard([ProgressBar1, panels, &busy] {
        busy.restore();
        if (ProgressBar1) {
            ProgressBar1->setValue(0);
            ProgressBar1->hide();
            ProgressBar1->setFixedWidth(200);
        }
        for (QLabel *panel : panels)
            panel->show();
    });
    // Gives the changed status bar a chance to be painted before the archive work occupies the
    // thread. User input is held back so that no other command starts in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const BackupResult result = WriteBackupArchive(projectFile, zipName, level, [ProgressBar1](int percent) {
        if (ProgressBar1)
            ProgressBar1->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    });
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}

// Needs an open project and a package on disk, then asks for the archive's name and writes it
// through CreateBackup. The session's counters are reset only on success, so a failed backup
// leaves them as they were.
void ProjectController::BackupCmdClick()
{
    if (DataFile.isEmpty() || SaveInProgress || EnsureReportManagerClosed())
        return;
    // A backup holds the package: a project that has none yet is saved as one first.
    if (SavePath.isEmpty() || !QFileInfo(SavePath).isFile()) {
        // A no to the question ends the backup, and so does a Save As that returns false.
        if (!AskYesNo(tr("The project has not been saved as a Tessera package yet. Save it now?")) || !Saveas1Click())
            return;
    }
    const QString projectFile = ProjectFile;
    const QString backupFolder = CurrentProjectOptions().backupLocation;
    // The backup folder from the project's options counts only while it exists; otherwise the
    // project's own folder is proposed.
    const QString folder = !backupFolder.isEmpty() && QFileInfo(backupFolder).isDir()
                               ? backupFolder
                               : QFileInfo(projectFile).absolutePath();
    const QString proposed = QFileInfo(BackupArchiveName(projectFile, CurrentProgramSettings().dateBackup,
                                                         QDate::currentDate())).fileName();
    QString chosen = proposed;
    if (!PromptSaveFile(titleOf(m_items.backupCmd), folder, tr("Archive (*.zip)"), chosen) || chosen.isEmpty())
        return;
    // A bare name belongs to the proposed folder and not to the process's current directory: a.zip
    // with folder /home/p becomes /home/p/a.zip.
    if (QFileInfo(chosen).isRelative())
        chosen = QDir(folder).filePath(chosen);
    chosen = ForceZipExtension(chosen);

    QString error;
    if (!CreateBackup(projectFile, chosen, 9, &error)) {
        ShowInfo(tr("The backup %1 could not be written: %2").arg(QDir::toNativeSeparators(chosen), error));
        return;
    }
    // The counters start again only once the backup is whole.
    m_session.lastBackup = QDateTime::currentDateTime();
    m_session.runningTime = 0;
    m_session.editActions = 0;
    ModificationCounter = 0;
    ProjectSessionStart = QDateTime::currentDateTime();
    // Comes last so that it finds the counters already reset.
    SaveProjectSettings();
}

// Settles every conflict before extraction starts: the folder, files in use, the question about
// overwriting, and closing the open project if its files are among those replaced. Each refusal or
// cancel up to that point returns without extracting.
void ProjectController::RestoreCmdClick()
{
    if (SaveInProgress)
        return;
    QString archive;
    const QString start = ProjectFile.isEmpty() ? ProjectsFolder : QFileInfo(ProjectFile).absolutePath();
    if (!PromptOpenFile(titleOf(RestoreCmd), start, tr("Archive file (*.ZIP *.zip)"), archive) || archive.isEmpty())
        return;
    QString folder;
    if (!PromptFolder(tr("Extract ZIP file into which folder"), QFileInfo(archive).absolutePath(), folder) || folder.isEmpty())
        return;
    // Extracting here would mix the archive's files with those the program is working on.
    if (samePath(folder, WorkingFolder) || samePath(folder, ScratchFolder)) {
        ShowInfo(tr("Tessera keeps its working files in %1: choose another folder.").arg(QDir::toNativeSeparators(folder)));
        return;
    }

    const RestorePlan plan = PlanRestore(archive, folder);
    if (!plan.ok) {
        ShowInfo(plan.error);
        return;
    }
    // An archive without a project name leaves this path empty, so projectExists is false as well.
    const QString projectPath = plan.projectName.isEmpty()
                                    ? QString()
                                    : QDir(folder).filePath(SafeEntryPath(plan.projectName, true));
    // Read before extraction, so it tells whether the project was already in the folder, not
    // whether the archive brings one.
    const bool projectExists = !projectPath.isEmpty() && QFileInfo::exists(projectPath);

    // Nothing is replaced without a question; the open project goes first when its files are replaced.
    QString openReplaced;
    if (!plan.existing.isEmpty()) {
        QString name;
        if (projectExists) {
            name = QFileInfo(projectPath).completeBaseName();
        } else {
            // Without the project file itself, the first existing package names the project, in
            // either letter case: notes.txt and Study.TSP give Study. With no package at all the
            // question lists the files.
            for (const QString &file : plan.existing) {
                if (name.isEmpty() && QFileInfo(file).suffix().compare(u"tsp"_s, Qt::CaseInsensitive) == 0)
                    name = QFileInfo(file).completeBaseName();
            }
        }
        QStringList replaced = plan.existing;
        // The package beside the project file is checked as well, so /r/Study.tsp joins the list
        // for a project named Study in /r. A second entry for the same file only repeats the tests
        // below.
        if (projectExists)
            replaced << QFileInfo(projectPath).absolutePath() + u'/' + QFileInfo(projectPath).completeBaseName() + u".tsp"_s;
        // A package another copy of the program has open is not replaced under it.
        for (const QString &file : std::as_const(replaced)) {
            if (IsFileInUse(file)) {
                ShowInfo(tr("The project is currently being used by another user or application!") + u"\r\n"_s
                         + QDir::toNativeSeparators(file));
                return;
            }
        }
        const QString question = name.isEmpty()
            ? tr("Do you want to overwrite %1?").arg(relativeNames(folder, plan.existing))
            : tr("Do you want to overwrite the %1 project?").arg(name);
        if (!AskYesNo(question))
            return;
        for (const QString &file : std::as_const(replaced)) {
            // The open project is known by its project file and by the package it was saved to,
            // and replacing either one affects it. The path is copied now, before CloseThefile
            // runs, to reopen the project later.
            if (!DataFile.isEmpty() && (samePath(file, ProjectFile) || samePath(file, SavePath)))
                openReplaced = ProjectFile;
        }
        // Any outcome other than Closed ends the restore while the project's files are still
        // untouched by extraction.
        if (!openReplaced.isEmpty() && CloseThefile() != CloseOutcome::Closed)
            return;
    }

    const QString message = tr("Opening %1").arg(QFileInfo(archive).fileName());
    const RestoreResult restored = ExtractBackupArchive(archive, folder, [message](int percent) {
        ShowProgress(message, false, percent);
        return true;
    });
    // Runs before the result is tested, so the progress display is reset after a failure too.
    ShowProgress(QString(), false, 0);
    if (!restored.ok) {
        ShowInfo(tr("The archive %1 could not be restored: %2").arg(QDir::toNativeSeparators(archive), restored.error));
        return;
    }
    // A project that was in the folder before is opened from its restored path. Otherwise the
    // project closed above is opened again, provided its file is still there.
    if (projectExists)
        (void)OpenTheFile(projectPath);   // a failure is told there
    else if (!openReplaced.isEmpty() && QFileInfo(openReplaced).isFile())
        (void)OpenTheFile(openReplaced);   // a failure is told there
}

// ---- Program settings ----

void ProjectController::Programsettings1Click()
{
    if (SettingDlg)
        SettingDlg->Execute();
}

// Puts the settings into the shared state first and into the dialog second. Without a dialog the
// values still take effect, but no theme is applied.
void ProjectController::ReadProgramSetup()
{
    IniFile ini(ProgramSettingsFile);
    (void)ini.load();   // an unreadable file gives the defaults
    const ProgramSettings settings = ReadProgramSettings(ini, ProjectsFolder);
    CurrentProgramSettings() = settings;
    Precision = settings.precision;
    ImportTextLength = settings.importTextLength;
    if (!SettingDlg)
        return;
    SettingDlg->LoadSettings(settings);
    if (!settings.theme.isEmpty())
        (void)SettingDlg->ApplyTheme(settings.theme);   // an unknown theme leaves the standard look
}

void ProjectController::ShowStartupDialog()
{
    // A project that is already open makes the start dialog pointless, so DataFile is tested along
    // with the user's setting.
    if (!OffersStartupDialog || !DataFile.isEmpty() || !CurrentProgramSettings().displayStartup)
        return;
    if (!IntroScreen) {
        IntroScreen = new TIntroScreen(&m_window);
        // A destroyed dialog resets the pointer, so the next call makes a new one instead of using
        // the old.
        connect(IntroScreen, &QObject::destroyed, &m_window, [] { IntroScreen = nullptr; });
    }
    // "Create a new project" is offered once the New Project command is bound.
    QAction *create = m_window.findChild<QAction *>(u"Newproject1"_s);
    // Decided anew at each call, because the dialog is reused and must not keep an outdated
    // command.
    if (create && m_window.IsCommandBound(create))
        IntroScreen->NewProjectCommand = [create] { create->trigger(); };
    else
        IntroScreen->NewProjectCommand = nullptr;
    IntroScreen->OpenCommand = [this] { Open1->trigger(); };
    // Reads DataFile when the dialog asks, so a project opened while the dialog is up is noticed.
    IntroScreen->ProjectIsOpen = [] { return !DataFile.isEmpty(); };
    IntroScreen->RecentMenu = Reopenproject1;
    IntroScreen->MainWindow = &m_window;
    IntroScreen->exec();
}

void ProjectController::MessengerTerminate(bool &allow)
{
    // The window decides: closing asks to save a modified project, and the user may cancel.
    allow = false;
    // Closing waits for the event loop, so the messenger has its answer before a save question can
    // appear. With this as context, the call is dropped if the controller is gone by then.
    QTimer::singleShot(0, this, [this] { m_window.close(); });
}
