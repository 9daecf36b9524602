#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

// Names shared by the ZIP reader, the extractor and the writer.

// The password of every project package (".tsp" and ".nvz"): six letters, classic PKWARE encryption.
inline constexpr char PackagePassword[] = "Mosaic";
// The password tried when an entry refuses the one given (or when none was given).
inline constexpr char PackageBadPasswordReply[] = "Tq7#Lm2!vR9@xW4$kP8%nZ3&bH6*cJ5?yF1";

static_assert(sizeof(PackagePassword) - 1 == 6);
static_assert(sizeof(PackageBadPasswordReply) - 1 == 35);

enum class ZipError {
    None,
    NotFound,      // the archive file does not exist
    Unreadable,    // the archive exists but cannot be opened or read
    Damaged,       // not a ZIP archive, or its directory or data is broken
    BadPassword,   // an entry is protected by a password neither given nor known
    UnsafeName,    // an entry or member name with a folder part, "..", an absolute path, or given twice
    Cancelled,     // the progress callback asked to stop
    WriteFailed,   // the archive or an extracted file could not be written
    TooLarge,      // an entry unpacks to more than the reader takes, or the disk has no room for it
};

// The most one member may unpack to unless the caller says otherwise: a member of a project package
// (the case table and its memo file stay below 2 GiB) or a file of a backup.
inline constexpr qint64 DefaultZipMemberCap = 4LL * 1024 * 1024 * 1024;

// What all members of a project package together may unpack to: never more than the ceiling, and never more than
// the ratio times the package's own size, unless they stay under the floor. This program writes packages at
// deflate levels 0 to 3, which cannot exceed about 230:1 even on a file of blanks; only a package made to
// expand (or one of empty space squeezed harder elsewhere) goes past 300:1.
inline constexpr qint64 PackageTotalCeiling = 8LL * 1024 * 1024 * 1024;
inline constexpr qint64 PackageExpansionRatio = 300;
inline constexpr qint64 PackageExpansionFloor = 256LL * 1024 * 1024;

// Receives the percentage done (0-100) and returns false to ask the work to stop. It is called at most
// once per progress interval, never in a burst.
using ZipProgress = std::function<bool(int percent)>;

// The interval the program's progress display expects.
inline constexpr std::chrono::milliseconds DefaultZipProgressInterval{500};

struct ZipEntryInfo
{
    QString name;               // as stored, folder part included
    qint64 size = 0;            // uncompressed bytes
    qint64 compressedSize = 0;
    quint32 crc = 0;
    QDateTime modified;         // local time, to the two seconds a ZIP entry keeps
    bool encrypted = false;
    bool compressed = false;    // false: stored
    bool link = false;          // a symbolic link (its data is the path it points to): never unpacked or read
};
