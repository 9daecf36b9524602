#pragma once

#include "platform/archive/zip_types.h"

#include <QHash>
#include <QString>
#include <QStringList>

class PackageLock;

// The project package: a ZIP archive under the package password holding the project's member files,
// all named "TesseraProj" with their own extensions. These routines write and read packages and look
// after the member files in the working folder; they show no window.

// The member files in the order a save adds them, spelled as packages hold them.
const QStringList &PackageMembers();
// The member files of a newly built project, in the order they are packed.
const QStringList &NewProjectMembers();
// The file of folder named member without regard to case; '' when there is none.
QString FindMemberFile(const QString &folder, const QString &member);

// What the package holds of each member file: its size and modification time when it was last
// packed or unpacked, by member name folded to lower case. A member whose file differs, or that the
// snapshot lacks, has changed since.
struct MemberState
{
    qint64 size = -1;
    qint64 modified = -1;   // milliseconds since the epoch
    friend bool operator==(const MemberState &, const MemberState &) = default;
};
using MemberSnapshot = QHash<QString, MemberState>;
MemberSnapshot SnapshotMembers(const QString &folder);
// The members of folder, in save order, that exist and differ from snapshot.
QStringList ChangedMembers(const QString &folder, const MemberSnapshot &snapshot);

// The state the open project's package holds, set by opening and by every successful save.
extern MemberSnapshot PackagedMembers;
extern QString PackagedFile;   // the package PackagedMembers describes; '' when none

struct PackageSaveOptions
{
    QString folder;               // the working folder, ending with '/'
    bool storeAll = false;        // write every existing member (Save As)
    bool noCompression = false;   // [OPTIONS] "No Compression" = "1": entries are stored
    MemberSnapshot packaged;      // what the target package holds already (ignored when storeAll)
    ZipProgress progress;
    std::chrono::milliseconds progressInterval = DefaultZipProgressInterval;
    // The lock of the open project on its package: the new package is locked before it takes the old one's
    // place, and the lock then lets go of the old one (kept when the save fails).
    PackageLock *lock = nullptr;
};

struct PackageSaveResult
{
    bool ok = false;
    QString error;             // why the package was not written as a whole
    QStringList written;       // members written into the package
    QStringList missing;       // members that should have been written and are not in it
    MemberSnapshot state;      // the members' state the package now holds (valid when ok)
    bool backupKept = true;    // the previous package became the ".tsp.bak" (or none was needed)
};

// Writes the changed members of the working folder into package (its extension made ".tsp"). The new
// package is built beside the old one under a work name (WorkFiles, store/project/work_files.h: noted in
// the working folder first, so that what a crash leaves is removed at the next start): the changed members
// are added, replacing their entries, and the other entries are copied as they are stored (no second
// compression); every written member is read back by name. Only then does the old package get its
// ".tsp.bak" name (a second name where the file system has links, so that the package never goes missing)
// and the new one take its place in one rename, so a save costs about one copy of the package. A package
// that does not exist yet receives every member. A failed or stopped save leaves the old package and its
// backup as they were; a save with nothing changed writes nothing.
[[nodiscard]] PackageSaveResult WritePackage(const QString &package, const PackageSaveOptions &options);

// Packs the member files of a newly built project in folder into package (its extension made ".tsp")
// at level 3, under a noted work name beside it (as WritePackage); once it was read back whole, an existing
// package gets its ".tsp.bak" name and the new one takes its place. The member files are deleted only
// then; on failure they stay and the previous package was never touched.
[[nodiscard]] PackageSaveResult PackNewProject(const QString &folder, const QString &package,
                                               const ZipProgress &progress = {});

struct PackageOpenResult
{
    bool ok = false;
    QString error;
    MemberSnapshot state;      // the members as unpacked
};

// Empties folder of the working member files, then unpacks the members of package into it (names
// matched without regard to case, written with the member spelling). An entry that is no member is
// left in the package; a package with an unsafe, linked or doubled entry, a wrong password, a damaged entry,
// or members that together unpack to more than a project package of its size holds (PackageExpansionRatio,
// PackageTotalCeiling) or than the disk has room for, is refused and folder is left empty of members.
[[nodiscard]] PackageOpenResult UnpackPackage(const QString &package, const QString &folder,
                                              const ZipProgress &progress = {});

// Deletes the working member files of folder (every spelling).
void ClearWorkingMembers(const QString &folder);

// Copies file to its name with ".bak" appended, when it exists; false when the copy failed.
bool BackupToBak(const QString &file);
// Deletes the files the backup leaves in the working folder: "SBACKUP.ZIP" and the "TSRBACKUP" members.
void DeleteBackupTempFiles();

// Stores the text of a member file as the side database's copy of that type; a missing file stores
// nothing. False when the side database could not take it.
bool StoreFileInMiscData(int type, const QString &file, QString *error = nullptr);
// Re-creates a missing member file from the side database's copy of that type (when it has more than one
// line), else from its ".bak" copy. True when the file exists afterwards.
bool RestoreFromMiscData(const QString &file, int type);
