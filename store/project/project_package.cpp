#include "store/project/project_package.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_writer.h"
#include "store/project/data_module.h"
#include "store/project/package_lock.h"
#include "store/project/work_files.h"
#include "store/folders.h"
#include "store/project/project_session.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

MemberSnapshot PackagedMembers;
QString PackagedFile;

namespace {

struct ProjectPackageText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectPackage)
};

QString folded(const QString &name)
{
    return name.toLower();
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

MemberState stateOf(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// Removes file and puts source in its place; false when either step failed.
bool replaceWithCopy(const QString &source, const QString &target)
{
    if (QFileInfo::exists(target) && !QFile::remove(target))
        return false;
    return QFile::copy(source, target);
}

// Gives the file a second name without copying its bytes (a hard link); where the file system has
// none, the second name gets a copy.
bool SecondNameOf(const QString &file, const QString &name)
{
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(file).constData(), QFile::encodeName(name).constData(), error);
    return !error || QFile::copy(file, name);
}

// Puts source in target's place in one step, whether target exists or not.
bool ReplaceFile(const QString &source, const QString &target)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), error);
    return !error;
}

// How the package in place became its backup.
enum class BackupMade { None, Linked, Renamed };

// Gives the package in place its backup name: a second name (a hard link), so that the package keeps its
// own name until the new one takes it in one rename; where the file system has no links, it is renamed.
BackupMade MakeBackupName(const QString &package, const QString &backup)
{
    if (QFileInfo::exists(backup))
        QFile::remove(backup);
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(package).constData(), QFile::encodeName(backup).constData(), error);
    if (!error)
        return BackupMade::Linked;
    return QFile::rename(package, backup) ? BackupMade::Renamed : BackupMade::None;
}

// Undoes MakeBackupName after the new package could not take its place.
void UndoBackupName(BackupMade made, const QString &package, const QString &backup)
{
    if (made == BackupMade::Renamed)
        QFile::rename(backup, package);
    else if (made == BackupMade::Linked)
        QFile::remove(backup);
}

// A message about the work file names the package the user knows instead.
QString namingTarget(QString message, const QString &work, const QString &target)
{
    message.replace(QDir::toNativeSeparators(work), QDir::toNativeSeparators(target));
    return message.replace(work, target);
}

QStringList missingOf(const QStringList &wanted, const QStringList &written)
{
    QSet<QString> found;
    for (const QString &name : written)
        found.insert(folded(name));
    QStringList missing;
    for (const QString &name : wanted) {
        if (!found.contains(folded(name)))
            missing.append(name);
    }
    return missing;
}

} // namespace

const QStringList &PackageMembers()
{
    static const QStringList members = {
        u"TesseraProj.FPT"_s, u"TesseraProj.DBF"_s, u"TesseraProj.SUP"_s, u"TesseraProj.NVJ"_s,
        u"TesseraProj.STR"_s, u"TesseraProj.VLB"_s, u"TesseraProj.OPT"_s, u"TesseraProj.SET"_s,
        u"TesseraProj.QRY"_s, u"TesseraProj.nvj.bak"_s, u"TesseraProj.vlb.bak"_s, u"TesseraProj.str.bak"_s,
    };
    return members;
}

const QStringList &NewProjectMembers()
{
    static const QStringList members = {
        u"TesseraProj.FPT"_s, u"TesseraProj.DBF"_s, u"TesseraProj.SUP"_s, u"TesseraProj.STR"_s, u"TesseraProj.SET"_s,
        u"TesseraProj.VLB"_s, u"TesseraProj.OPT"_s, u"TesseraProj.NVJ"_s, u"TesseraProj.QRY"_s,
    };
    return members;
}

QString FindMemberFile(const QString &folder, const QString &member)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(member);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(member, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

MemberSnapshot SnapshotMembers(const QString &folder)
{
    MemberSnapshot snapshot;
    for (const QString &member : PackageMembers()) {
        const QString file = FindMemberFile(folder, member);
        if (!file.isEmpty())
            snapshot.insert(folded(member), stateOf(file));
    }
    return snapshot;
}

QStringList ChangedMembers(const QString &folder, const MemberSnapshot &snapshot)
{
    QStringList changed;
    for (const QString &member : PackageMembers()) {
        const QString file = FindMemberFile(folder, member);
        if (file.isEmpty())
            continue;
        const auto known = snapshot.constFind(folded(member));
        if (known == snapshot.cend() || !(*known == stateOf(file)))
            changed.append(member);
    }
    return changed;
}

PackageSaveResult WritePackage(const QString &package, const PackageSaveOptions &options)
{
    PackageSaveResult result;
    const QString target = TspPathFor(package);
    const QString folder = withSlash(options.folder);
    const bool exists = QFileInfo(target).isFile();
    const bool writeAll = options.storeAll || !exists;

    if (writeAll && FindMemberFile(folder, u"TesseraProj.DBF"_s).isEmpty()) {
        // A package without its case table would open nothing: the old one stays as it is.
        result.error = ProjectPackageText::tr("The project has no case table in %1: %2 was not written.")
                           .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(target));
        result.missing = {u"TesseraProj.DBF"_s};
        return result;
    }

    QStringList wanted;
    if (writeAll) {
        for (const QString &member : PackageMembers()) {
            if (!FindMemberFile(folder, member).isEmpty())
                wanted.append(member);
        }
    } else {
        wanted = ChangedMembers(folder, options.packaged);
    }

    // The state the package will hold: what it held, with the members written now.
    MemberSnapshot state = writeAll ? MemberSnapshot() : options.packaged;
    QList<ZipMember> members;
    for (const QString &member : std::as_const(wanted)) {
        const QString file = FindMemberFile(folder, member);
        members.append({member, file, {}});
        state.insert(folded(member), stateOf(file));
    }
    if (members.isEmpty()) {
        // Nothing changed: the package and its backup stay as they are.
        result.ok = true;
        result.state = state;
        return result;
    }

    // The new package is built under a work name beside the old one, which is only read: the other
    // entries are copied into it as they are stored (no second compression) and the changed members
    // added, then it is read back. Its name, and the name the backup before it is set aside under, are
    // noted first: what a crash leaves of them is removed at the next start.
    WorkFiles workFiles;
    const QString work = workFiles.add(target, u"saving"_s);
    const QString backup = ReplaceExtension(target, u".tsp.bak"_s);
    const bool backupExists = exists && QFileInfo::exists(backup);
    const QString previousBackup = backupExists ? workFiles.add(backup, u"old"_s, backup) : QString();
    (void)workFiles.note();   // a note that cannot be written is logged; the save goes on

    ZipWriteOptions zipOptions;
    zipOptions.password = QByteArray(PackagePassword);
    zipOptions.level = options.noCompression ? 0 : 2;
    zipOptions.startEmpty = writeAll;
    zipOptions.progress = options.progress;
    zipOptions.progressInterval = options.progressInterval;
    ZipWriteResult written;
    bool handled = false;
    if (!writeAll)
        written = WriteZipArchiveCopy(target, work, members, zipOptions, &handled);
    if (!handled) {
        // A new package, or one the copy does not handle: the archive writer adds the members to a
        // second name of the old package's bytes (no copy where the file system allows it), never
        // writing to the old package itself.
        if (!writeAll && !SecondNameOf(target, work)) {
            QFile::remove(work);
            result.error = ProjectPackageText::tr("The package %1 could not be written: no room for its new copy beside it.")
                               .arg(QDir::toNativeSeparators(target));
            result.missing = wanted;
            return result;
        }
        written = WriteZipArchive(work, members, zipOptions);
    }
    result.written = written.written;
    result.missing = missingOf(wanted, written.written);
    result.ok = written.ok() && result.missing.isEmpty();
    result.error = namingTarget(written.error, work, target);
    if (!result.ok) {
        QFile::remove(work);
        result.written.clear();
        result.missing = wanted;
        if (result.error.isEmpty())
            result.error = ProjectPackageText::tr("The package %1 could not be written.").arg(QDir::toNativeSeparators(target));
        return result;
    }

    // The open project's lock goes onto the new package before it takes its place.
    if (options.lock)
        (void)options.lock->prepareSuccessor(work);   // a file system without locks: the package stays unlocked
    // The old package becomes the backup, the new one takes its place by a rename. The backup before it
    // is set aside first and deleted once the new package is in place.
    const bool backupSetAside = backupExists && ReplaceFile(backup, previousBackup);
    BackupMade made = BackupMade::None;
    if (exists) {
        made = MakeBackupName(target, backup);
        result.backupKept = made != BackupMade::None;
    }
    if (!ReplaceFile(work, target)) {
        UndoBackupName(made, target, backup);
        if (backupSetAside)
            ReplaceFile(previousBackup, backup);
        if (options.lock)
            options.lock->dropSuccessor();
        QFile::remove(work);
        result.ok = false;
        result.written.clear();
        result.missing = wanted;
        result.error = ProjectPackageText::tr("The package %1 could not be written: the new copy could not take its place.")
                           .arg(QDir::toNativeSeparators(target));
        return result;
    }
    if (options.lock)
        options.lock->commitSuccessor(target);

    if (backupSetAside)
        workFiles.removeInBackground(previousBackup);

    // A member that changed while it was being packed is written again next time.
    for (const QString &member : std::as_const(wanted)) {
        if (!(state.value(folded(member)) == stateOf(FindMemberFile(folder, member))))
            state.remove(folded(member));
    }
    result.state = state;
    return result;
}

PackageSaveResult PackNewProject(const QString &folder, const QString &package, const ZipProgress &progress)
{
    PackageSaveResult result;
    const QString source = withSlash(folder);
    const QString target = TspPathFor(package);

    QStringList wanted;
    QStringList files;
    QList<ZipMember> members;
    for (const QString &member : NewProjectMembers()) {
        const QString file = FindMemberFile(source, member);
        if (file.isEmpty())
            continue;
        wanted.append(member);
        files.append(file);
        members.append({member, file, {}});
    }
    if (FindMemberFile(source, u"TesseraProj.DBF"_s).isEmpty()) {
        result.error = ProjectPackageText::tr("The new project has no case table: %1 was not written.").arg(QDir::toNativeSeparators(target));
        result.missing = {u"TesseraProj.DBF"_s};
        return result;
    }

    // The package is written under a noted work name beside the target and takes its place only once it
    // was read back whole: a failure or a crash never leaves a partial file under the target's name, and
    // what a crash leaves is removed at the next start.
    WorkFiles workFiles;
    const QString work = workFiles.add(target, u"packing"_s);
    (void)workFiles.note();   // a note that cannot be written is logged; the packing goes on

    ZipWriteOptions zipOptions;
    zipOptions.password = QByteArray(PackagePassword);
    zipOptions.level = 3;
    zipOptions.startEmpty = true;
    zipOptions.progress = progress;
    const ZipWriteResult written = WriteZipArchive(work, members, zipOptions);
    result.written = written.written;
    result.missing = missingOf(wanted, written.written);
    result.ok = written.ok() && result.missing.isEmpty();
    result.error = namingTarget(written.error, work, target);
    if (!result.ok) {
        // The member files stay; the previous package was never touched.
        if (result.error.isEmpty())
            result.error = ProjectPackageText::tr("The package %1 could not be written.").arg(QDir::toNativeSeparators(target));
        return result;
    }

    // An existing package becomes the backup; the new one takes its place in one rename.
    const QString backup = ReplaceExtension(target, u".tsp.bak"_s);
    BackupMade made = BackupMade::None;
    if (QFileInfo(target).isFile()) {
        made = MakeBackupName(target, backup);
        result.backupKept = made != BackupMade::None;
    }
    if (!ReplaceFile(work, target)) {
        UndoBackupName(made, target, backup);
        result.ok = false;
        result.written.clear();
        result.missing = wanted;
        result.error = ProjectPackageText::tr("The package %1 could not be written: the new copy could not take its place.")
                           .arg(QDir::toNativeSeparators(target));
        return result;
    }
    for (const QString &file : std::as_const(files))
        ForceDeleteFile(file);
    return result;
}

void ClearWorkingMembers(const QString &folder)
{
    const QDir dir(folder);
    QSet<QString> names;
    for (const QString &member : WorkingMemberFiles())
        names.insert(folded(member));
    for (const QString &member : PackageMembers())
        names.insert(folded(member));
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (names.contains(folded(entry)))
            ForceDeleteFile(dir.filePath(entry));
    }
}

PackageOpenResult UnpackPackage(const QString &package, const QString &folder, const ZipProgress &progress)
{
    PackageOpenResult result;
    ClearWorkingMembers(folder);
    ExtractOptions options;
    options.password = QByteArray(PackagePassword);
    options.overwrite = true;
    options.names = PackageMembers();
    options.totalCap = PackageTotalCeiling;
    options.expansionRatio = PackageExpansionRatio;
    options.expansionFloor = PackageExpansionFloor;
    options.progress = progress;
    const ExtractResult extracted = ExtractArchive(package, folder, options);
    if (!extracted.ok()) {
        ClearWorkingMembers(folder);
        result.error = extracted.error.isEmpty()
                           ? ProjectPackageText::tr("The package %1 could not be unpacked.").arg(QDir::toNativeSeparators(package))
                           : extracted.error;
        // A member that unpacks past its declared size; members past what any project holds, a name or a
        // link that would lead out of the folder, a folder that cannot take them: named with the package.
        if (extracted.code == ZipError::Damaged)
            result.error = ProjectPackageText::tr("%1 is damaged or not a project package: %2")
                               .arg(QDir::toNativeSeparators(package), result.error);
        else if (extracted.code == ZipError::TooLarge || extracted.code == ZipError::UnsafeName
                 || extracted.code == ZipError::WriteFailed)
            result.error = ProjectPackageText::tr("The project %1 was not opened: %2")
                               .arg(QDir::toNativeSeparators(package), result.error);
        return result;
    }
    result.ok = true;
    result.state = SnapshotMembers(folder);
    return result;
}

bool BackupToBak(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return true;
    return replaceWithCopy(file, file + u".bak"_s);
}

void DeleteBackupTempFiles()
{
    if (WorkingFolder.isEmpty())
        return;
    ForceDeleteFile(WorkingFolder + u"SBACKUP.ZIP"_s);
    for (const char *extension : {".DBF", ".FPT", ".VLB", ".STR", ".SET", ".OPT", ".NVJ", ".SUP"}) {
        const QString file = FindMemberFile(WorkingFolder, u"TSRBACKUP"_s + QLatin1String(extension));
        if (!file.isEmpty())
            ForceDeleteFile(file);
    }
}

bool StoreFileInMiscData(int type, const QString &file, QString *error)
{
    if (!DM || file.isEmpty() || !QFileInfo(file).isFile())
        return true;
    QStringList lines;
    if (!LoadUtf8Strings(lines, file, error))
        return false;
    return DM->StoreMiscData(type, ListFileText(lines), error);
}

bool RestoreFromMiscData(const QString &file, int type)
{
    const QFileInfo info(file);
    const QString folder = info.absolutePath();
    if (!FindMemberFile(folder, info.fileName()).isEmpty())
        return true;
    if (DM) {
        const QString text = DM->GetMiscData(type);
        const QStringList lines = text.split(u'\n');
        int nonEmpty = 0;
        for (const QString &line : lines)
            nonEmpty += line.trimmed().isEmpty() ? 0 : 1;
        if (nonEmpty > 1) {
            QStringList cleaned;
            for (const QString &line : lines)
                cleaned.append(line.endsWith(u'\r') ? line.chopped(1) : line);
            while (!cleaned.isEmpty() && cleaned.last().isEmpty())
                cleaned.removeLast();
            if (!WriteFileAtomically(file, ListFileText(cleaned).toUtf8()))
                return false;
        }
    }
    if (FindMemberFile(folder, info.fileName()).isEmpty()) {
        const QString backup = FindMemberFile(folder, info.fileName() + u".bak"_s);
        if (!backup.isEmpty())
            QFile::copy(backup, file);
    }
    return !FindMemberFile(folder, info.fileName()).isEmpty();
}
