/*
 * Opens, saves, recovers and clears away the working copy of a project. OpenProjectFiles() checks
 * and locks a package, unpacks it into WorkingFolder, converts an older table, then loads side
 * database, settings, case table, structure and labels in that order, filling program-wide state
 * such as DataFile, SettingsFile and PackagedMembers on the way. SaveProjectPackage() packs a
 * folder into a target, and RecoverWorkingProject() uses it for files left by a run that ended
 * early. The size functions hold one limit on cases, used both when a project is opened and when a
 * new one is built.
 */
#include "store/project/project_lifecycle.h"

#include "platform/archive/zip_extract.h"
#include "platform/sidedb/side_database.h"
#include "platform/table/dbf_file.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/change_journal.h"
#include "store/project/data_module.h"
#include "store/project/old_format_conversion.h"
#include "store/project/package_lock.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/system_helpers.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions a tr() with the translation context "ProjectLifecycle"; the
// translations are found by that string.
struct ProjectLifecycleText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectLifecycle)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// True when another program holds a lock on the open file: another copy of this program holds a read lock
// on the package it has open (PackageLock), other programs may hold any lock. This program's own lock on its
// open project's package is not another's.
bool heldByAnother(int handle)
{
    return FileHeldByAnother(handle);
}

} // namespace

// The first test that fails decides: missing, a folder, unreadable, held by another program,
// read-only. A file that is both held and read-only is therefore reported as in use.
PackageAccessResult CheckPackageAccess(const QString &path)
{
    PackageAccessResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.message = ProjectLifecycleText::tr("The file %1 does not exist.").arg(native(path));
        return result;
    }
    if (info.isDir()) {
        result.access = PackageAccess::Unreadable;
        result.message = ProjectLifecycleText::tr("%1 is a folder, not a project.").arg(native(path));
        return result;
    }
    const QByteArray name = QFile::encodeName(path);
    // Opening the file is the real test of reading, and the handle is needed for the lock test as
    // well. O_CLOEXEC keeps it from passing to programs started meanwhile.
    const int reader = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (reader < 0) {
        result.access = PackageAccess::Unreadable;
        result.message = ProjectLifecycleText::tr("The project %1 cannot be read: %2")
                             .arg(native(path), QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    const bool held = heldByAnother(reader);
    ::close(reader);
    if (held) {
        result.access = PackageAccess::InUse;
        result.message = ProjectLifecycleText::tr("The project is currently being used by another user or application!");
        return result;
    }
    const QFileDevice::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // A file with no write bit at all counts as read-only, even for a user whom the system would
    // let write to it.
    bool readOnly = !(info.permissions() & writeBits);
    if (!readOnly) {
        // Write bits alone do not settle it: a file of mode 0644 that belongs to someone else
        // fails with EACCES, one on a read-only mount with EROFS. Opened without O_TRUNC, so the
        // contents are not touched.
        const int writer = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        if (writer < 0)
            readOnly = errno == EACCES || errno == EROFS || errno == EPERM;
        else
            ::close(writer);
    }
    if (readOnly) {
        result.access = PackageAccess::ReadOnly;
        result.message = ProjectLifecycleText::tr("%1 is read-only: changes can be saved with Save As only.").arg(QFileInfo(path).fileName());
        return result;
    }
    result.access = PackageAccess::Writable;
    return result;
}

// Returns an empty text when the target can be written, otherwise the reason. The folder is tested
// first, since a target that does not exist yet has nothing else to test.
QString SaveTargetProblem(const QString &target)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return ProjectLifecycleText::tr("The folder %1 does not exist.").arg(native(folder));
    if (!folderInfo.isDir())
        return ProjectLifecycleText::tr("%1 is not a folder.").arg(native(folder));
    // Making or renaming a file in a folder takes both the write and the search permission on it.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return ProjectLifecycleText::tr("The folder %1 cannot be written: %2").arg(native(folder), QString::fromLocal8Bit(std::strerror(errno)));
    if (info.isDir())
        return ProjectLifecycleText::tr("%1 is a folder.").arg(native(target));
    if (info.exists()) {
        const PackageAccessResult access = CheckPackageAccess(target);
        // Read-only gets its own short text, because the one from CheckPackageAccess() points to
        // Save As, which may be what the user is doing.
        if (access.access == PackageAccess::ReadOnly)
            return ProjectLifecycleText::tr("%1 is read-only.").arg(native(target));
        if (access.access != PackageAccess::Writable)
            return access.message;
    }
    return QString();
}

qint64 MostOpenableCases(qint64 recordLength)
{
    // Each case costs its record plus a fixed amount for the list. With a budget of 1000 bytes,
    // records of 80 and 20 more per case, 1000 / 100 gives 10 cases. A length below 1 counts as 1,
    // and the division rounds down, so the result stays within the budget.
    return CaseMemoryBudget / (std::max<qint64>(recordLength, 1) + CaseListBytesPerCase);
}

bool ReadCaseTableShape(const QString &table, qint64 *records, int *recordLength)
{
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // That length is at most 65535, so 65536 bytes hold any whole header and no case has to be
    // loaded. The two results are written only on success; on failure the caller's values stay.
    const QByteArray header = file.read(64 * 1024);   // a header's length is a 16-bit number
    DbfLayout layout;
    QString error;
    if (!ParseDbfHeader(header, file.size(), &layout, &error))
        return false;
    *records = layout.recordCount;
    *recordLength = layout.recordLength;
    return true;
}

QString CaseTableSizeProblem(const QString &table, const QString &project)
{
    qint64 records = 0;
    int recordLength = 0;
    // A table whose header does not read gives no size problem: OpenProjectFiles() opens the table
    // right after this and reports that failure itself.
    if (!ReadCaseTableShape(table, &records, &recordLength))
        return QString();
    const qint64 most = MostOpenableCases(recordLength);
    // Exactly the limit still opens: with a limit of 10, ten cases pass and eleven are refused.
    if (records <= most)
        return QString();
    return ProjectLifecycleText::tr("The project %1 was not opened: its case table holds %2 cases of %3 bytes each, more "
                                    "than Tessera can hold in memory (at most %4 cases of that size).")
        .arg(native(project))
        .arg(records)
        .arg(recordLength)
        .arg(most);
}

// A negative count says that the limit is passed but the total is not known, as when
// WorkBaseBuilder::appendCase() meets one case too many. It always gives a message, one that names
// only the limit.
QString NewCaseTableSizeProblem(qint64 cases, qint64 recordLength)
{
    const qint64 most = MostOpenableCases(recordLength);
    if (cases >= 0 && cases <= most)
        return QString();
    if (cases < 0)
        return ProjectLifecycleText::tr("The new project would hold more cases of %1 bytes each than Tessera can hold in "
                                        "memory when it opens the project (at most %2). No project was made.")
            .arg(recordLength)
            .arg(most);
    return ProjectLifecycleText::tr("The new project would hold %1 cases of %2 bytes each, more than Tessera can hold in "
                                    "memory when it opens the project (at most %3 cases of that size). No project was made.")
        .arg(cases)
        .arg(recordLength)
        .arg(most);
}

ProjectOpenResult OpenProjectFiles(const QString &path, const ZipProgress &progress)
{
    ProjectOpenResult result;
    // Every refusal goes through here. ok is set only at the very end, and the globals set before
    // a failure are not put back, so the caller must not take them for an open project.
    const auto fail = [&result](const QString &error) {
        result.error = error;
        return result;
    };
    if (!DM)
        return fail(ProjectLifecycleText::tr("No data module."));

    DeleteBackupTempFiles();
    DM->Table1.closeAllOrders();
    OpenStep = 902;
    // Cleared before the first check, so that a refused package does not leave the save path and
    // member record of the previous project behind.
    SavePath.clear();
    ProjectFile = path;
    PackagedMembers.clear();
    PackagedFile.clear();

    QString workingPath = path;
    // Only a package is checked, locked and unpacked. Any other path is worked on where it lies,
    // with SavePath left empty.
    if (IsPackagePath(path)) {
        const PackageAccessResult access = CheckPackageAccess(path);
        if (access.access != PackageAccess::Writable && access.access != PackageAccess::ReadOnly)
            return fail(access.message);
        result.readOnly = access.access == PackageAccess::ReadOnly;
        // Held for as long as the project stays open; taken before anything is unpacked, so that of two
        // copies opening the package at once at most one goes on.
        if (OpenPackageLock().take(path) == PackageLock::Outcome::InUse)
            return fail(ProjectLifecycleText::tr("The project is currently being used by another user or application!"));
        SavePath = path;
        (void)DM->Table1.close();   // the caller closed the previous project; this only lets go of its files
        OpenStep = 904;
        const PackageOpenResult unpacked = UnpackPackage(path, WorkingFolder, progress);
        if (!unpacked.ok)
            return fail(unpacked.error);
        PackagedMembers = unpacked.state;
        PackagedFile = path;
        // The path serves to derive the names of the member files; DataFile and SettingsFile are
        // made from it below.
        workingPath = WorkingFolder + u"TesseraProj.nvj"_s;
        const QString table = FindMemberFile(WorkingFolder, u"TesseraProj.DBF"_s);
        // Has to come before DataFile is opened, because the table engine is given only the
        // current table format. The old memo file is extracted separately, as the conversion needs
        // it beside the table.
        if (!table.isEmpty() && !IsVfpTable(table)) {
            // A dBase table keeps its memo text in a file that current packages do not have.
            ExtractOptions memo;
            memo.password = PackagePassword;
            memo.overwrite = true;
            memo.names = {u"TesseraProj.DBT"_s};
            (void)ExtractArchive(path, WorkingFolder, memo);   // no .DBT: no memo texts, which the conversion lists
            const ConversionResult converted = ConvertOldProject(WorkingFolder, u"TesseraProj"_s);
            if (!converted.ok)
                return fail(ProjectLifecycleText::tr("%1 holds a project of an older format that could not be converted: %2")
                                .arg(native(path), converted.error));
            result.converted = true;
            result.conversionProblems = converted.problems;
        }
        OpenStep = 905;
    }
    result.workingPath = workingPath;

    DataFile = CompanionFile(workingPath, u".dbf"_s);
    SettingsFile = CompanionFile(workingPath, u".nvj"_s);
    if (!QFileInfo(DataFile).isFile())
        return fail(ProjectLifecycleText::tr("%1 not found!").arg(QFileInfo(DataFile).fileName()));
    // A table from a package was converted above if it needed it, so this mostly concerns a
    // project opened directly from its folder, for which no conversion is tried.
    if (!IsVfpTable(DataFile))
        return fail(ProjectLifecycleText::tr("%1 holds a project of an older format, which this version cannot open.").arg(native(path)));

    QString error;
    // Opened before the members are restored, because the copies of missing ones may come from
    // this database.
    if (!DM->OpenSupDB(&error))
        return fail(error);
    // Missing members come back beside the case table, from the side database or their ".bak" copies.
    const QString folder = QFileInfo(DataFile).absolutePath() + u'/';
    (void)RestoreFromMiscData(CompanionFile(DataFile, u".nvj"_s), MiscTypeSettingsCopy);   // one still missing starts empty
    (void)RestoreFromMiscData(CompanionFile(DataFile, u".vlb"_s), MiscTypeValueLabelsCopy);   // one still missing starts empty
    (void)RestoreFromMiscData(CompanionFile(DataFile, u".str"_s), MiscTypeStructureCopy);   // one still missing starts empty
    // An index file left beside the table is removed before the table is opened.
    const QString index = FindMemberFile(folder, ReplaceExtension(QFileInfo(workingPath).fileName(), u".idx"_s));
    if (!index.isEmpty())
        ForceDeleteFile(index);
    OpenStep = 906;

    // Goes in as the path of the case table and comes back as that of the settings file.
    QString settingsPath = DataFile;
    if (!CreateSettingsIfMissing(settingsPath, &error))
        return fail(error);
    SettingsFile = settingsPath;
    OpenStep = 907;

    IniFile settings(SettingsFile);
    if (!settings.load(&error))
        return fail(error);
    OpenStep = 908;
    result.session = ReadProjectSession(settings);
    OpenStep = 912;
    // RecoverWorkingProject() reads this name to offer the recovered package under the name the
    // user knows, so it is written to disk now and not first at a save.
    if (settings.writeString(u"OPTIONS"_s, u"Public File Name"_s, ProjectFile) && !settings.save(&error))
        return fail(ProjectLifecycleText::tr("The project settings could not be written: %1").arg(error));
    IndexUpdateCount = result.session.indexUpdate;
    ModificationCounter = result.session.editActions;
    OpenStep = 9122;

    // Has to come before open(), which would load the cases into memory; the check reads the
    // header only.
    const QString tooLarge = CaseTableSizeProblem(DataFile, path);
    if (!tooLarge.isEmpty())
        return fail(tooLarge);
    if (!DM->Table1.open(DataFile)) {
        QString reason = DM->Table1.lastError();
        // Recognized by the wording of the table's error text, so a change of that wording has to
        // be made here too.
        if (reason.contains(u"in use"_s))
            return fail(ProjectLifecycleText::tr("The project is currently being used by another user or application!"));
        // The working folder is the program's own: the user knows the project by the file opened.
        const QFileInfo table(DataFile);
        // The path may appear in the message with either kind of separator, so both forms are
        // shortened to the file name.
        reason.replace(table.absoluteFilePath(), table.fileName());
        reason.replace(native(table.absoluteFilePath()), table.fileName());
        return fail(ProjectLifecycleText::tr("The project %1 was not opened: its case table cannot be read. %2").arg(native(path), reason));
    }
    OpenStep = 9123;
    QStringList problems;
    // Problems in a structure that could be read do not stop the opening; they are handed to the
    // caller in structureProblems.
    if (!LoadVarStructure(DM->Table1, &problems))
        return fail(ProjectLifecycleText::tr("The variable structure of %1 cannot be read.").arg(native(path)));
    OpenStep = 9124;
    if (!LoadValueLabels(&error))
        return fail(error);
    OpenStep = 913;
    // Tables made by WorkBaseBuilder already have this field. For others it is added, which
    // rebuilds the table, so structure and labels are loaded a second time to match the new field
    // list.
    if (!DM->Table1.hasField(u"R3C_N0"_s)) {
        // The id field's restructure reads the structure again: its problems are the ones that stand.
        problems.clear();
        if (!AddRecordIdField(&error, &problems))
            return fail(error);
        if (!LoadVarStructure(DM->Table1))
            return fail(ProjectLifecycleText::tr("The variable structure of %1 cannot be read.").arg(native(path)));
        if (!LoadValueLabels(&error))
            return fail(error);
    }
    result.structureProblems = problems;
    OpenStep = 914;
    result.ok = true;
    return result;
}

PackageSaveResult SaveProjectPackage(const ProjectSaveRequest &request)
{
    PackageSaveResult result;
    const QString target = TspPathFor(request.target);
    // Tested before the backup copies are made, so a refused target changes nothing in the folder.
    result.error = SaveTargetProblem(target);
    if (!result.error.isEmpty())
        return result;
    // The settings, label and structure files are copied to ".bak" first; OpenProjectFiles() falls
    // back on such copies when a member is missing. A copy that cannot be made does not stop the
    // save.
    for (const QString &member : {u"TesseraProj.nvj"_s, u"TesseraProj.vlb"_s, u"TesseraProj.str"_s})
        (void)BackupToBak(FindMemberFile(request.folder, member));   // the package keeps its own .tsp.bak
    PackageSaveOptions options;
    options.folder = request.folder;
    options.storeAll = request.storeAll;
    options.packaged = request.packaged;
    options.noCompression = request.noCompression;
    options.progress = request.progress;
    options.lock = request.lock;
    return WritePackage(target, options);
}

namespace {

// Plays a journal the side database of folder was left with back into that file: the change under way
// when the program stopped is undone, as SQLite does for the file it belongs to. Returns what could not be
// done, '' when the file stands whole (or has no journal).
QString settleSideDatabase(const QString &folder)
{
    const QString file = FindMemberFile(folder, u"TesseraProj.SUP"_s);
    if (file.isEmpty())
        return QString();
    bool journal = false;
    // SQLite keeps a rollback journal under the first suffix and a write-ahead log under the
    // second. Changes may stand only in the log, so packing the database file alone could lose
    // them or carry a half-done change.
    for (const QString &suffix : {u"-journal"_s, u"-wal"_s})
        journal = journal || QFileInfo::exists(file + suffix);
    if (!journal)
        return QString();
    SideDatabase database;
    QString error;
    // Opening and closing the database is all that is needed to have SQLite deal with the
    // leftover. A failure becomes a note for the user and does not stop the recovery.
    if (database.open(file, &error)) {
        database.close();
        return QString();
    }
    return ProjectLifecycleText::tr("The side database %1 was being changed when Tessera closed, and that change could "
                                    "not be undone (%2): the recovered project may show it half done. Opening the "
                                    "project checks the side database and offers to repair it.")
        .arg(native(file), error);
}

} // namespace

// The case table decides whether there is anything to recover: without it found stays false and
// nobody is asked. The user's answer comes before any step that changes a file.
RecoveryResult RecoverWorkingProject(const QString &workingFolder, const ZipProgress &progress)
{
    RecoveryResult result;
    const QString table = FindMemberFile(workingFolder, u"TesseraProj.DBF"_s);
    if (table.isEmpty())
        return result;
    result.found = true;
    const QString settingsFile = FindMemberFile(workingFolder, u"TesseraProj.nvj"_s);
    IniFile settings(settingsFile);
    // Without a readable settings file the name is empty, and RecoveryPackageName() has to supply
    // one by itself.
    const QString publicName = !settingsFile.isEmpty() && settings.load()
                                   ? settings.readString(u"OPTIONS"_s, u"Public File Name"_s)
                                   : QString();
    result.package = TspPathFor(RecoveryPackageName(publicName));
    if (!AskYesNo(ProjectLifecycleText::tr("Tessera was closed without saving the last open file!") + u"\r\n"_s
                  + ProjectLifecycleText::tr("Do you want to recover file %1").arg(QFileInfo(result.package).fileName()))) {
        // The working files are left as they are; removing them is up to the caller.
        result.declined = true;
        return result;
    }
    // A change over every case that a crash cut off is named, so that the user can finish or undo it.
    if (const std::optional<UnfinishedChange> change = ReadUnfinishedChange(workingFolder)) {
        result.unfinishedChange = change;
        result.notes.append(DescribeUnfinishedChange(*change));
    }
    // Has to come before the packing, so that the package takes the database after its journal was
    // dealt with.
    const QString sideProblem = settleSideDatabase(workingFolder);
    if (!sideProblem.isEmpty())
        result.notes.append(sideProblem);
    ProjectSaveRequest request;
    request.target = result.package;
    request.folder = workingFolder;
    // The record of what the package already holds is kept in memory by OpenProjectFiles() and
    // ended with the earlier run, so every member is stored anew.
    request.storeAll = true;
    request.progress = progress;
    const PackageSaveResult saved = SaveProjectPackage(request);
    result.ok = saved.ok;
    result.error = saved.error;
    return result;
}

namespace {
// Every file of folder whose name equals name without regard to case.
QStringList filesNamed(const QDir &dir, const QString &name)
{
    QStringList found;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        // On a file system that tells case apart, "TesseraProj.DBF" and "tesseraproj.dbf" can lie
        // side by side, so all matches are returned and not just the first.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            found.append(dir.filePath(entry));
    }
    return found;
}
} // namespace

// Clears the working folder of project files; true when no case table, memo file or side database
// remains.
bool DeleteTempProject(bool sideDbClosed)
{
    // Another running copy may have its project in this folder, so nothing is deleted then.
    if (SecondInstance || WorkingFolderHeldByOther(WorkingFolder))
        return false;
    // The side database is one of the files to go and has to be let go of first; pass true when it
    // is closed already.
    if (!sideDbClosed && DM)
        DM->CloseSUP();
    const QDir dir(WorkingFolder);
    for (const QString &member : WorkingMemberFiles()) {
        for (const QString &file : filesNamed(dir, member))
            ForceDeleteFile(file);
    }
    // Single deletions are not checked above. Instead the folder is listed again, and only these
    // three files decide the result: a settings file that stayed behind still gives true.
    for (const QString &remaining : {u"TesseraProj.dbf"_s, u"TesseraProj.fpt"_s, u"TesseraProj.sup"_s}) {
        if (!filesNamed(dir, remaining).isEmpty())
            return false;
    }
    return true;
}
