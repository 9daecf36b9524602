/*
 * Writes a project's files into a ZIP archive and restores such an archive into a folder. A backup
 * collects the existing source files, writes them under a work name and renames the result into
 * place, so a failed run leaves the earlier archive alone. A restore first goes through
 * PlanRestore, which checks the entries against each other and against the target folder without
 * writing, and extracts only when the plan is ok. Results carry an ok flag and a translated error
 * instead of showing messages.
 */
#include "store/project/backup_archive.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "store/project/work_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

struct BackupArchiveText
{
    Q_DECLARE_TR_FUNCTIONS(BackupArchive)
};

// Only the last suffix goes: "a.b.nvj" becomes "a.b". A path without a suffix, or one ending in a
// dot, comes back unchanged.
QString withoutExtension(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
}

// A key for comparing paths: links and relative parts are resolved. canonicalFilePath is empty for
// a file that does not exist, as a new archive does not yet, so the cleaned absolute path stands
// in for it.
QString sameFile(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QString BackupArchiveName(const QString &package, bool withDate, const QDate &today, const QLocale &locale)
{
    QString name = withoutExtension(package);
    if (withDate) {
        name += u" ("_s + locale.monthName(today.month(), QLocale::LongFormat) + u' '
                + u"%1"_s.arg(today.day(), 2, 10, QChar(u'0')) + u", "_s + QString::number(today.year()) + u')';
    }
    return name + u".ZIP"_s;
}

QString ForceZipExtension(const QString &name)
{
    // Only the file part may hold the extension: a dot in a folder name is no extension.
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    // A dot counts only when it lies behind the last slash and is not the first character of the
    // file name. "a.b/study" becomes "a.b/study.ZIP", ".study" becomes ".study.ZIP" and
    // "study.old" becomes "study.ZIP". Without a slash the position is -1, so the same test then
    // asks for a dot beyond position 0.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > slash && dot > slash + 1)
        return name.left(dot) + u".ZIP"_s;
    return name + u".ZIP"_s;
}

QStringList BackupSourceFiles(const QString &projectFile)
{
    QStringList files;
    if (projectFile.isEmpty())
        return files;
    const QString package = withoutExtension(projectFile) + u".tsp"_s;
    for (const QString &file : {projectFile, package}) {
        if (!QFileInfo(file).isFile())
            continue;
        // Compared by resolved path rather than by text, so a project file that is itself the
        // ".tsp" package, or a link to it, is not stored twice.
        const QString key = sameFile(file);
        bool known = false;
        for (const QString &other : std::as_const(files))
            known = known || sameFile(other) == key;
        if (!known)
            files << file;
    }
    return files;
}

BackupResult WriteBackupArchive(const QString &projectFile, const QString &zipName, int level, const ZipProgress &progress)
{
    BackupResult result;
    const QStringList files = BackupSourceFiles(projectFile);
    if (files.isEmpty()) {
        result.error = BackupArchiveText::tr("The project file %1 does not exist.").arg(QDir::toNativeSeparators(projectFile));
        return result;
    }
    // Compared as resolved paths, so another spelling of the project file's path or a link to it
    // is caught too.
    if (sameFile(zipName) == sameFile(projectFile)) {
        result.error = BackupArchiveText::tr("The backup cannot replace the project file itself.");
        return result;
    }
    QList<ZipMember> members;
    for (const QString &file : files)
        members << ZipMember{QFileInfo(file).fileName(), file, {}};
    ZipWriteOptions options;
    options.level = std::clamp(level, 0, 9);
    options.startEmpty = true;
    options.progress = progress;
    // Written under a noted work name beside the archive and renamed into place once whole: what a crash
    // leaves of it is removed at the next start.
    WorkFiles workFiles;
    const QString work = workFiles.add(zipName, u"writing"_s);
    (void)workFiles.note();   // a note that cannot be written is logged; the backup goes on
    const ZipWriteResult written = WriteZipArchive(work, members, options);
    result.ok = written.ok();
    if (!result.ok) {
        QString error = written.error;
        // The writer knows only the work name; the message should show the archive name the user
        // chose.
        error.replace(QDir::toNativeSeparators(work), QDir::toNativeSeparators(zipName));
        result.error = error.isEmpty() ? BackupArchiveText::tr("Some files could not be saved!") : error;
        return result;
    }
    std::error_code renamed;
    // Unlike QFile::rename, this replaces an existing file on the target name, so an older backup
    // needs no deletion first and stays until the new one is whole.
    std::filesystem::rename(QFile::encodeName(work).constData(), QFile::encodeName(zipName).constData(), renamed);
    if (renamed) {
        result.ok = false;
        result.error = BackupArchiveText::tr("The backup %1 could not take its place: %2")
                           .arg(QDir::toNativeSeparators(zipName), QString::fromStdString(renamed.message()));
    }
    return result;
}

// The search does not stop at the first match, so of "a.nvj" and "sub/b.NVJ" the second is
// returned. The text may stand anywhere in the entry name: "a.nvj.bak" matches as well.
QString RestoredProjectName(const QStringList &entryNames)
{
    QString name;
    for (const QString &entry : entryNames) {
        if (entry.toUpper().contains(u".NVJ"_s))
            name = entry;
    }
    return name;
}

// Works in two passes. The first collects the file entries and refuses bad paths and sizes; the
// second looks for clashes, which needs the complete list because an entry "a" may come after
// "a/b". The ok flag is set only at the very end, so each early return leaves it false.
RestorePlan PlanRestore(const QString &archive, const QString &folder)
{
    RestorePlan plan;
    ZipReader reader;
    if (!reader.open(archive)) {
        plan.error = reader.errorString();
        return plan;
    }
    const QDir target(folder);
    // Empties the lists as well, so a refused plan does not show the entries gathered up to that
    // point.
    const auto refuse = [&plan](const QString &error) {
        plan.error = error;
        plan.entries.clear();
        plan.existing.clear();
        return plan;
    };
    QHash<QString, QString> files;   // case-folded relative path -> entry name
    QStringList relatives;
    for (const ZipEntryInfo &entry : reader.entries()) {
        if (entry.name.endsWith(u'/'))
            continue;   // a folder entry: the folders come with their files
        const QString relative = SafeEntryPath(entry.name, true);
        if (relative.isEmpty())
            return refuse(BackupArchiveText::tr("The archive holds the entry \"%1\", which would be written outside the folder. "
                             "Nothing was restored.").arg(entry.name));
        if (entry.size > DefaultZipMemberCap)
            return refuse(BackupArchiveText::tr("The archive holds the entry \"%1\", which unpacks to more than the program "
                             "restores (%2 bytes). Nothing was restored.").arg(entry.name).arg(entry.size));
        plan.entries << entry.name;
        // Keys are case-folded, so "Data.txt" and "data.txt" share one place, the later name
        // replacing the earlier. The relatives list keeps both.
        files.insert(relative.toCaseFolded(), entry.name);
        relatives << relative;
    }
    // Every file must find its place: no file, of the archive or of the folder, where a folder is needed,
    // and no folder where a file goes.
    for (qsizetype i = 0; i < relatives.size(); ++i) {
        const QString &relative = relatives.at(i);
        // An entry without a slash lies directly in the target folder and passes an empty folder
        // part. The index i fits plan.entries too, since both lists grow together in the first
        // pass.
        const qsizetype slash = relative.lastIndexOf(u'/');
        const QString clash = FolderClash(target.absolutePath(), slash < 0 ? QString() : relative.left(slash), files);
        if (!clash.isEmpty())
            return refuse(BackupArchiveText::tr("The entry \"%1\" cannot be restored: %2 Nothing was restored.")
                              .arg(plan.entries.at(i), clash));
        const QString path = target.filePath(relative);
        const QFileInfo existing(path);
        // isSymLink is asked separately because exists() follows a link and is false for one whose
        // target is gone.
        if (existing.isDir() || existing.isSymLink())
            return refuse(BackupArchiveText::tr("The entry \"%1\" cannot be restored: %2 is a folder or a link. Nothing was restored.")
                              .arg(plan.entries.at(i), QDir::toNativeSeparators(path)));
        if (existing.exists())
            plan.existing << path;
    }
    // Reached with an empty list when the archive has no entries or only folder entries.
    if (plan.entries.isEmpty()) {
        plan.error = BackupArchiveText::tr("The archive %1 holds no file.").arg(QDir::toNativeSeparators(archive));
        return plan;
    }
    plan.projectName = RestoredProjectName(plan.entries);
    plan.ok = true;
    return plan;
}

RestoreResult ExtractBackupArchive(const QString &archive, const QString &folder, const ZipProgress &progress)
{
    RestoreResult result;
    // Only the verdict of the plan is used here; ExtractArchive opens the archive again by its
    // path.
    const RestorePlan plan = PlanRestore(archive, folder);
    if (!plan.ok) {
        result.error = plan.error;
        return result;
    }
    ExtractOptions options;
    // Files already in the folder are replaced without a question. A caller that wants to ask the
    // user can call PlanRestore beforehand and show its existing list.
    options.overwrite = true;
    options.allowFolders = true;
    options.progress = progress;
    const ExtractResult extracted = ExtractArchive(archive, folder, options);
    result.written = extracted.written;
    result.ok = extracted.ok();
    if (!result.ok)
        result.error = extracted.error.isEmpty() ? BackupArchiveText::tr("The archive could not be extracted completely.") : extracted.error;
    return result;
}
