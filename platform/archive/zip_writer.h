#pragma once

#include "platform/archive/zip_types.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writing ZIP archives: project packages (password, no folder paths) and plain archives such as backups.

struct ZipMember
{
    QString name;         // the entry name as it is to be spelled; no folder part
    QString sourceFile;   // the file whose bytes are stored; when empty, data is stored instead
    QByteArray data;
};

struct ZipWriteOptions
{
    QByteArray password;   // when set, every written entry gets classic PKWARE encryption under it
    int level = 2;         // 0 stores the entries; 1-9 deflate at that level
    // true: the archive holds only the members given (a new package, Save As); false: they are added to the
    // existing archive, replacing its entries of the same name without regard to case.
    bool startEmpty = false;
    ZipProgress progress;
    std::chrono::milliseconds progressInterval = DefaultZipProgressInterval;
};

struct ZipWriteResult
{
    ZipError code = ZipError::None;   // the first problem met
    QString error;                    // its message
    QStringList written;              // members found whole in the archive afterwards, as spelled in it
    QStringList failed;               // members not written (their source missing, their name unsafe, or
                                      // the archive could not be written), as the caller spelled them

    bool ok() const { return code == ZipError::None && failed.isEmpty(); }
};

// Writes members into archive. A member whose source file is missing, or whose name is unsafe or repeats
// another's, is left out and listed as failed; the others are written. The new archive is written beside
// the old one and swapped in only when complete, so a failure or a stop asked by the progress callback
// leaves the previous archive as it was. An archive that would end up empty is not written. Afterwards the
// archive's directory is read back and each member checked for its name, size and encryption. Only members
// that changed are compressed; the other entries are copied as they are.
[[nodiscard]] ZipWriteResult WriteZipArchive(const QString &archive, const QList<ZipMember> &members,
                                             const ZipWriteOptions &options);

// Writes to target a copy of the archive base with members added, replacing its entries of the same
// name without regard to case. The members are compressed and encrypted as WriteZipArchive does;
// every other entry is copied as it is stored, byte for byte, by the file system's own copy where it
// has one, with its directory record. base is only read. Afterwards target's directory is read back
// and each member and each entry kept checked by name, size and encryption; a failure or a stop asked
// by the progress callback leaves no target. When base is an archive this copy does not handle (ZIP64,
// spanned over disks, damaged), *handled is false and nothing is written: add the members to a copy
// of base with WriteZipArchive then.
[[nodiscard]] ZipWriteResult WriteZipArchiveCopy(const QString &base, const QString &target,
                                                 const QList<ZipMember> &members, const ZipWriteOptions &options,
                                                 bool *handled);
