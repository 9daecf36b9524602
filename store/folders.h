#pragma once

#include <QString>
#include <QStringList>

// The program's folders and settings-file paths, set once at start-up by InitMiscPaths, and the file
// and folder chores every subsystem borrows. Every folder path ends with '/'.

extern QString ProgramFolder;        // folder of the program file
extern QString ExeBaseName;          // program file name without folder and extension
extern QString UserDataFolder;       // per-user settings and lists: "<config>/Norvane Research/"
extern QString SharedDataFolder;     // data shared with the maker's other programs
extern QString ProgramSettingsFile;  // UserDataFolder + "Tessera.ini"
extern QString SuiteSettingsFile;    // UserDataFolder + "Norvane.ini"
extern QString ProjectsFolder;       // "<Documents>/My Norvane Research Projects/"
extern QString ModelsFolder;         // ProjectsFolder + "Models/"
extern QString WorkingFolder;        // the open project is unpacked here; private to the user
extern QString ScratchFolder;        // WorkingFolder + "Tessera_Temp/"

extern bool FirstRunIni;             // the program settings file was first made at this start
extern QString StartupShortDateFormat;

// Sets up the folders and paths above, in the start-up order. Runs once, before any window exists.
void InitMiscPaths();
// The folder of the files the program brings (the first-run sample archives): "Resources/" beside the
// program in its build folder, else "share/tessera/Resources/" of the prefix it is installed under
// ("<prefix>/bin/tessera"). Ends with '/'.
QString ProgramResourcesFolder();

// Empty stays empty; otherwise a trailing '/' is added when missing and doubled separators collapse.
QString NormalizeFolder(const QString &path);
// Deletes the file, making it writable first when needed. Reports nothing.
void ForceDeleteFile(const QString &file);
// Copies source over target, replacing it; true on success.
bool CopyFileOver(const QString &source, const QString &target);
// Deletes the files directly in folder (not its sub-folders), then the folder when it is empty.
void DeleteFolder(const QString &folder);
// Moves every file of source into target (created when missing); a file whose copy failed stays.
void MoveFolderFiles(const QString &source, const QString &target);
// Extracts every entry of a ZIP archive without password into folder, keeping sub-folders; an
// existing file is never overwritten; an entry that would land outside folder is refused.
// Nothing happens when the archive does not exist. Returns false when an entry was refused or failed.
bool UnzipToFolder(const QString &archive, const QString &folder);
// The file's size, 0 when it is not found.
qint64 FileSize64(const QString &file);
// The program's version as "major.minor.release[.build]".
QString VersionText(bool fourParts);
// major * 10 + minor + release / 100 of a program file's version; 0 when it carries none.
double FileVersionValue(const QString &file);
// The first line of "info.lnk" in the program folder, '' when there is none.
QString WebLinkSuffix();

// Working-folder ownership: a running copy holds a lock on its working folder; nothing else touches it.
// Takes the lock on WorkingFolder; false when another running copy holds it.
bool LockWorkingFolder();
// True when a running copy other than this one holds folder.
bool WorkingFolderHeldByOther(const QString &folder);
// Releases this copy's lock (at exit).
void UnlockWorkingFolder();

// The working member files a project leaves in WorkingFolder, the side database's journal files included.
QStringList WorkingMemberFiles();
