#pragma once

#include "store/project/project_session.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class TMain;
class TnrAppMessenger;

// The Project menu's items that the window builds and lays out and this controller carries out.
struct ProjectMenuItems
{
    QMenu *file = nullptr;     // the Project menu
    QMenu *backup = nullptr;   // Maintenance > Backup
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *properties = nullptr;
    QAction *usersSettings = nullptr;
    QAction *switchCoder = nullptr;
    QAction *pack = nullptr;
    QAction *backupCmd = nullptr;
    QAction *quit = nullptr;
    QAction *upgradeProject = nullptr;   // the case-id upgrade behind a click on WPToolBar2
};

// The project's life cycle in the main window: open, close, save and save as into the package, pack,
// recent files, recovery of working files a previous run left, backup and restore, the program settings,
// the start-up dialog, the messenger other programs reach the window through, and older projects.
// Its code: project_controller.cpp (open and close, recent files, program settings),
// project_controller_package.cpp (save, save as, pack), project_controller_periphery.cpp (older projects,
// backup, program settings dialog, start-up dialog, messenger), project_controller_position.cpp (the
// editor's position kept across a command that walks the cases).
class ProjectController : public QObject
{
    Q_OBJECT

public:
    explicit ProjectController(TMain &window);

    // Built with the window's menus: the project commands, then the backup, settings and messenger.
    void createProjectCommands(const ProjectMenuItems &items);
    void createPeripheryCommands();

    // ---- Open and close (project_controller.cpp) ----
    enum class CloseOutcome { Closed, Cancelled, SaveFailed };
    bool OpenTheFile(const QString &path);
    // Closes the open project, asking to save it; the project stays open unless Closed comes back.
    CloseOutcome CloseThefile();
    // The title shows "*" while the project holds unsaved changes (the editor's pending edit counts).
    void showUnsavedChanges();
    void SaveProjectSettings();
    // Writes the editor's pending edit into the current case, the caret staying where it is.
    void SaveModifications();
    // The settings no longer mark the side database modified.
    void markSupUnmodified();
    // Saves the member files a previous run left in the working folder; false when they must be kept.
    bool RecoverUnsavedProject();
    // Save is enabled exactly while the open project holds a change its package does not.
    void UpdateSaveEnabled();
    // The open project came from a package that may not be written: Save goes to Save As.
    bool PackageReadOnly() const { return m_packageReadOnly; }
    // "User Logoff..." is shown: the open project asks its users to log on.
    bool SwitchCoderVisible() const { return m_switchCoderVisible; }
    void JumpToTarget(const QString &file, const QString &caseArg, const QString &varArg);
    // The command line the program was started with, taken at the first activation.
    void setCommandLine(const QStringList &arguments) { m_commandLine = arguments; }
    // Program settings read at the first activation (recent files, thesaurus, command line) and
    // written at close.
    void ReadProjectProgramSettings();
    void OpenCommandLineProject();
    void WriteProjectProgramSettings();
    // Asked when the window closes: false keeps it open (the user cancelled the save question).
    bool QueryCloseProject();
    QStringList RecentFileEntries() const { return m_recentFiles.entries(); }
    bool WorkingFilesKept() const { return m_keepWorkingFiles; }
    // What the codebook keeps in the project's session: the code search bar shown, the last colour hue.
    void SetCodeSearchShown(bool shown) { m_session.codeSearch = shown; }
    int &LastCodeHue() { return m_session.lastHue; }

    // ---- Package (project_controller_package.cpp) ----
    // Writes the open project into the package path (".tsp"); with reopen the project is open again
    // afterwards at the same case, document and caret. False when the package was not written whole.
    bool SaveTSPFile(const QString &path, bool reopen);
    // File > Save: reopens when given a sender; a project that came from no package goes to Save As.
    bool Save1Click(QObject *sender = nullptr);
    bool Saveas1Click();
    // "Pack datafile": removes deleted cases and unused pictures and compacts the side database, then
    // rebuilds the case list from its first case.
    void Packfile1Click();

    // ---- Program settings, start-up dialog, messenger (project_controller_periphery.cpp) ----
    // First activation: the program settings into the settings dialog, the saved colour scheme applied.
    void ReadProgramSetup();
    // First activation without a project: the start-up dialog when the settings ask for it.
    void ShowStartupDialog();
    void setOffersStartupDialog(bool offers) { OffersStartupDialog = offers; }
    // The window's messenger (Id 5555, listening); the program entry starts it.
    TnrAppMessenger *Messenger() const { return AppMessenger; }

    // ---- The editor's position (project_controller_position.cpp) ----
    // Remembers the current case's record number and the document editor's caret position, around a
    // command that moves through the cases.
    void SavePosition();
    // Moves back to the remembered case and, when a caret position above 0 was remembered, puts the caret
    // back there.
    void RestorePosition();

    // The title and the read-only notice again, in the interface language of now.
    void RefreshProjectTitle();

private:
    TMain &m_window;
    ProjectMenuItems m_items;

    // Open and close
    void Open1Click();
    void Close1Click();
    void MRUClick(const QString &path);
    CloseOutcome AskSaveChanges();
    // The title "Tessera Lite - <package>", marked while the project holds unsaved changes.
    void ShowProjectTitle(const QString &package);
    bool IsUserLogon() const;
    void AddToRecentFiles(const QString &path);
    void rebuildRecentMenu();
    // The status bar's notice that the open package is read-only; nothing when it is not.
    void showReadOnlyNotice();
    // Puts a project the user chose (Project > Open, a recent file) at the top of the recent files and keeps
    // the list in the program settings at once.
    void putOnTopOfRecentFiles(const QString &path);
    void abandonProject();
    bool openProjectSteps(const QString &path);
    void clearProjectViews();
    // Shows "User Logoff..." exactly when the open project asks its users to log on.
    void setSwitchCoderVisible(bool visible);
    void setEditorRightToLeft(bool rightToLeft);

    // Package
    // True while Ctrl is held (Pack datafile repairs first).
    bool IsPackRepairRequested() const;
    void RestoreFromMiscData(const QString &file, int type);
    void StoreFileInMiscData(int type, const QString &file);

    // Older projects, case ids, backups, program settings and messenger
    // An older project was converted while it opened: it counts as modified until saved; the fields and
    // values that could not be taken along are named.
    void ProjectConverted(const QStringList &problems);
    // Gives every case a new case id (the question is WPToolBar2MouseDown's); links follow their cases.
    void UpgradeProject();
    // Project > Maintenance > Backup > Create... and Restore....
    void BackupCmdClick();
    // Writes the backup archive zipName of projectFile; false with the reason in error.
    bool CreateBackup(const QString &projectFile, const QString &zipName, int level, QString *error = nullptr);
    void RestoreCmdClick();
    // "Program Setup...": the program settings dialog.
    void Programsettings1Click();
    // Colours the window after the colour scheme at index.
    void ApplyColorScheme(int index);
    // A TERMINATE message of another program: closes through the close and save question.
    void MessengerTerminate(bool &allow);

    QAction *Open1 = nullptr;
    QAction *Close1 = nullptr;
    QMenu *Reopenproject1 = nullptr;
    QAction *RestoreCmd = nullptr;
    QAction *Programsettings1 = nullptr;
    QDateTime ProjectSessionStart;
    bool DisplayStartup = true;
    bool m_packageReadOnly = false;
    bool m_switchCoderVisible = false;
    RecentFileList m_recentFiles;
    ProjectSessionValues m_session;
    bool m_keepWorkingFiles = false;
    QStringList m_commandLine;
    // The program entry lets the first activation greet the user with the start-up dialog.
    bool OffersStartupDialog = false;
    TnrAppMessenger *AppMessenger = nullptr;
    // The position SavePosition kept.
    int m_savedRecord = 0;
    int m_savedCaret = 0;
    QString m_titlePackage;   // the package the title names
};
