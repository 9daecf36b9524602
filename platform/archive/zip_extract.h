#pragma once

#include "platform/archive/zip_types.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Reading ZIP archives onto disk, safely: nothing is ever written outside the target folder.

// Returns the entry's relative path with '/' separators, or '' when the entry must be refused:
// an absolute path, a drive letter, a ".." component or an empty name. With allowFolders false any
// folder part is refused too.
QString SafeEntryPath(const QString &entryName, bool allowFolders);

// Why the folders of relativeFolder cannot be made below root: a file the archive also holds
// (archiveFiles: case-folded relative path -> entry name), or a file or link in root, stands where one of
// them must be; '' when nothing does.
QString FolderClash(const QString &root, const QString &relativeFolder, const QHash<QString, QString> &archiveFiles);

struct ExtractOptions
{
    QByteArray password;        // may be empty; PackageBadPasswordReply is always tried as well
    bool overwrite = false;     // replace existing files (of any spelling); else keep them
    bool allowFolders = false;  // recreate sub-folders; else an entry with a folder part is refused
    // When not empty, only these members are extracted: matched without regard to case and written
    // with the spelling given here. Other entries are left in the archive and counted as ignored.
    QStringList names;
    // The most one entry may unpack to; an entry declared or found larger makes the whole extraction fail.
    qint64 memberCap = DefaultZipMemberCap;
    // The most the entries extracted may unpack to together (-1: no limit), and the most per byte of the
    // archive file (0: no ratio); the ratio does not apply while the total stays within expansionFloor.
    qint64 totalCap = -1;
    qint64 expansionRatio = 0;
    qint64 expansionFloor = 0;
    ZipProgress progress;
    std::chrono::milliseconds progressInterval = DefaultZipProgressInterval;
};

struct ExtractResult
{
    bool opened = false;    // the archive could be read
    int written = 0;        // files written
    int skipped = 0;        // files that already existed and were kept
    int refused = 0;        // entries refused as unsafe or that failed to extract
    int ignored = 0;        // entries left out because they are not among the names asked for
    QString error;          // the first problem met, for the message
    ZipError code = ZipError::None;   // the kind of that problem
    QStringList writtenNames;         // relative paths of the files written, as spelled on disk

    // True when every entry asked for was written or kept.
    bool ok() const { return opened && code == ZipError::None && refused == 0; }
};

// Extracts the entries of archive into folder (created when missing). Entries with unsafe names, and the
// later of two entries that name one file without regard to case, are refused; the others are extracted.
// Links are refused. A damaged entry, one that unpacks past its declared size or the cap, entries that
// together pass the total cap or the expansion ratio, a file standing where an entry needs a folder, too
// little room on the disk, a wrong password or a stop asked by the progress callback writes
// nothing at all: the whole plan is checked first, the entries are unpacked beside the target, and they are
// put in place only when every one of them came out whole; a file that cannot be put in place takes back
// the ones placed before it. Extracted files carry their entry's modification time.
[[nodiscard]] ExtractResult ExtractArchive(const QString &archive, const QString &folder, const ExtractOptions &options);

// Extracts every entry of archive into folder (created when missing), recreating sub-folders. An
// existing file is kept unless overwrite is set. password may be empty.
[[nodiscard]] ExtractResult ExtractArchive(const QString &archive, const QString &folder, bool overwrite,
                             const QByteArray &password = {});
