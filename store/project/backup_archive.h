#pragma once

#include "platform/archive/zip_types.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// Backups of a project: a plain ZIP archive (no password, no folder paths, deflate at level 9) holding the
// package as it was last saved, and restoring such an archive into a folder. Nothing here shows a window.

// The archive name proposed for the package: the package path without extension, with " (March 05, 2024)"
// (the month named in locale's language) when withDate, and ".ZIP".
QString BackupArchiveName(const QString &package, bool withDate, const QDate &today, const QLocale &locale = QLocale());
// The name with its extension replaced by ".ZIP" (added when it has none).
QString ForceZipExtension(const QString &name);
// The files a backup of projectFile holds: projectFile and the file named like it with ".tsp", once when
// they are the same file; only those that exist.
QStringList BackupSourceFiles(const QString &projectFile);

struct BackupResult
{
    bool ok = false;
    QString error;   // why no archive was written; the previous archive of that name is then unchanged
};

// Writes the backup archive zipName (its extension as given) of projectFile at level (0 to 9).
BackupResult WriteBackupArchive(const QString &projectFile, const QString &zipName, int level,
                                const ZipProgress &progress = {});

// The project an archive restores: the last entry whose upper-cased name contains ".NVJ" (the settings
// file of an unpacked project), '' when there is none.
QString RestoredProjectName(const QStringList &entryNames);

struct RestorePlan
{
    bool ok = false;
    QString error;                // why the archive cannot be restored (unreadable, an unsafe entry)
    QStringList entries;          // the entry names (folder parts included)
    QString projectName;          // RestoredProjectName(entries), folder part included
    QStringList existing;         // the entries whose file exists in the folder already (full paths)
};

// Reads archive and tells what restoring it into folder would do. An entry that would land outside the
// folder (an absolute path, "..") makes the whole archive refused.
RestorePlan PlanRestore(const QString &archive, const QString &folder);

struct RestoreResult
{
    bool ok = false;
    QString error;
    int written = 0;
};

// Extracts every entry of archive into folder, recreating sub-folders and replacing existing files.
// Nothing at all is written when an entry is unsafe, damaged, too large or encrypted, or cannot find its
// place (a file where a folder is needed): the plan is checked first, the files are unpacked beside the
// folder and put in place only when every one of them came out whole.
RestoreResult ExtractBackupArchive(const QString &archive, const QString &folder, const ZipProgress &progress = {});
