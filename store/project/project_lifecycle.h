#pragma once

#include "platform/archive/zip_types.h"
#include "store/project/change_journal.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"

#include <QString>
#include <QStringList>

#include <optional>

// The life cycle of a project apart from any window: checking a package before it is opened, opening its
// member files, saving and recovering it. Each routine returns what happened; the main window applies the
// result to its views (title, recent files, case list, enabling) and shows the message once. Questions go
// through store/user_prompt.h, progress through the callback given.

// ---- Access to a package ----
enum class PackageAccess {
    Writable,     // may be opened and saved back
    ReadOnly,     // may be read, not written: opens read-only
    Unreadable,   // exists but cannot be read
    InUse,        // another program holds it
    Missing,      // there is no such file
};

struct PackageAccessResult
{
    PackageAccess access = PackageAccess::Missing;
    QString message;   // for the user; '' when the package is writable
};

// Tells how the package at path may be used. A package without any write permission bit, or on a medium
// that refuses writing, is read-only even for a user who could override the bits.
PackageAccessResult CheckPackageAccess(const QString &path);

// Why a package cannot be written at target (its folder is missing, is no folder or cannot be written);
// '' when it can.
QString SaveTargetProblem(const QString &target);

// ---- Opening ----
struct ProjectOpenResult
{
    bool ok = false;
    QString error;                   // the one message for the user when not ok
    bool readOnly = false;           // the package may not be written: Save is refused
    QString workingPath;             // the settings file (package) or the file opened
    ProjectSessionValues session;    // the session keys as the settings file holds them
    bool converted = false;          // the package held an older format, converted in the working folder:
                                     // the project counts as modified until it is saved
    QStringList conversionProblems;  // fields and values the conversion could not take along
    QStringList structureProblems;   // values of the structure file that did not read (their defaults kept)
};

// Opens the member files of the project at path: unpacks a package into the working folder, converts a
// case table of an older format there (the package itself is left as it is), opens the side database and restores missing members from it, makes the settings
// file when missing, reads the session keys, opens the case table and reads the variable structure and
// value labels, adding the case-id field when missing. Sets the project globals (ProjectFile, SavePath,
// DataFile, SettingsFile, PackagedMembers, PackagedFile) as it goes and OpenStep to the step reached. On
// failure the caller closes what was opened (the main window abandons the project).
ProjectOpenResult OpenProjectFiles(const QString &path, const ZipProgress &progress = {});

// The memory the cases of an open project may take: each case holds its record and, beside it, at most
// CaseListBytesPerCase (its line in the case list, shown as a list or a tree, and its places in the list's and
// the table's orders, while the list is built); all cases together no more than CaseMemoryBudget. The
// allowance is what bench/case_memory measures a case to cost when its project opens in the main window:
// about 1,200 to 1,300 bytes beyond its record in the tree display (most of it the tree's line of the case),
// 250 to 450 in the list display. The program is made for ten thousand cases; the budget holds more than a
// million records of 200 bytes.
inline constexpr qint64 CaseMemoryBudget = 2048LL * 1024 * 1024;
inline constexpr qint64 CaseListBytesPerCase = 1400;

// The most cases of recordLength bytes that a project may hold and still be opened.
qint64 MostOpenableCases(qint64 recordLength);

// The number of records and the record length the header of a case table file gives; false when the
// file or its header does not read.
bool ReadCaseTableShape(const QString &table, qint64 *records, int *recordLength);

// Why the case table file of project cannot be opened within CaseMemoryBudget, naming its number of
// records; '' when it can, and when its header does not read (opening the table then says why).
QString CaseTableSizeProblem(const QString &table, const QString &project);

// Why a new project of cases records of recordLength bytes would not open ('' when it would), for whoever
// makes one: a project that opening refuses is never written. cases < 0: a count not known yet, past the
// most that opens.
QString NewCaseTableSizeProblem(qint64 cases, qint64 recordLength);

// ---- Saving ----
struct ProjectSaveRequest
{
    QString target;                  // the package to write (its extension made ".tsp")
    QString folder;                  // the working folder, ending with '/'
    bool storeAll = false;           // write every member (Save As, recovery)
    bool noCompression = false;
    MemberSnapshot packaged;         // what target already holds (ignored when storeAll)
    ZipProgress progress;
    PackageLock *lock = nullptr;     // the open project's lock: it moves to the new package (WritePackage)
};

// Writes the working members into the package after checking that the target can be written: a target
// that cannot be written gives one message and touches nothing. The settings, value-label and structure
// files keep a ".bak" copy in the working folder. The previous package stays whole on any failure.
PackageSaveResult SaveProjectPackage(const ProjectSaveRequest &request);

// ---- Recovery ----
struct RecoveryResult
{
    bool found = false;       // the working folder held the members of a project
    bool declined = false;    // the user chose not to recover it
    bool ok = false;          // the members were packed whole into package
    QString package;
    QString error;
    QStringList notes;        // what the recovered project lacks of what the working folder held, and the
                              // change over every case a crash cut off
    std::optional<UnfinishedChange> unfinishedChange;   // that change, when there was one
};

// Offers to pack the members a previous run left in workingFolder into "<public name> (recovered).tsp".
// The members are packed as they stand: the project's own settings file is kept, not rewritten from a
// session that was never loaded. A change of the side database left unfinished (its journal beside it) is
// undone first by playing the journal back into that file, so the package holds it as it last stood whole;
// when that fails, notes say so. A change of codes over every case left unfinished (ChangeJournalScope,
// store/project/change_journal.h) is named in the notes. Nothing is opened.
RecoveryResult RecoverWorkingProject(const QString &workingFolder, const ZipProgress &progress = {});

// ---- The working files ----
// Deletes the working member files (WorkingMemberFiles, store/folders.h), closing the side database first
// unless sideDbClosed; false when the project's table, memo or side database remains, or when the folder
// belongs to another running copy (then nothing is touched).
bool DeleteTempProject(bool sideDbClosed);
