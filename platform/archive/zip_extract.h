#pragma once

#include <QString>

// Reading ZIP archives onto disk, safely: nothing is ever written outside the target folder.

// Returns the entry's relative path with '/' separators, or '' when the entry must be refused:
// an absolute path, a drive letter, a ".." component or an empty name. With allowFolders false any
// folder part is refused too.
QString SafeEntryPath(const QString &entryName, bool allowFolders);

struct ExtractResult
{
    bool opened = false;    // the archive could be read
    int written = 0;        // files written
    int skipped = 0;        // files that already existed and were kept
    int refused = 0;        // entries refused as unsafe or that failed to extract
    QString error;          // the first problem met, for the message
};

// Extracts every entry of archive into folder (created when missing), recreating sub-folders. An
// existing file is kept unless overwrite is set. password may be empty.
ExtractResult ExtractArchive(const QString &archive, const QString &folder, bool overwrite,
                             const QByteArray &password = {});
