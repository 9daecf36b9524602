/*
 * Works out where the program keeps its files, stores the paths in globals that other code reads,
 * and supplies file chores and a lock on the working folder. InitMiscPaths must run first, because
 * the resource lookup, the web link suffix and the lock build their paths from those globals.
 * Inside it the order matters too: the program folder comes first, as it supplies the initial
 * settings file and is the fallback for user data, and the working folder is settled before the
 * scratch folder inside it. The lock object is shared by the three lock functions and lives until
 * it is released.
 */
#include "store/folders.h"

#include "platform/archive/zip_extract.h"
#include "store/program_state.h"
#include "store/settings_access.h"
#include "store/system_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QTextStream>

#include <memory>

using namespace Qt::StringLiterals;

QString ProgramFolder;
QString ExeBaseName;
QString UserDataFolder;
QString SharedDataFolder;
QString ProgramSettingsFile;
QString SuiteSettingsFile;
QString ProjectsFolder;
QString ModelsFolder;
QString WorkingFolder;
QString ScratchFolder;
bool FirstRunIni = false;
QString StartupShortDateFormat;

namespace {

const QString kMakerFolder = u"Norvane Research/"_s;
const QString kLockName = u"Tessera.lock"_s;

QString withSlash(const QString &folder)
{
    // An empty folder stays empty, since adding a slash would turn it into the root folder.
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// Permissions are set even when the folder already exists, so one that was open to other users is
// narrowed to its owner.
void makePrivateFolder(const QString &folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Held from LockWorkingFolder to UnlockWorkingFolder; destroying the QLockFile releases the lock.
std::unique_ptr<QLockFile> s_workingLock;

} // namespace

QString ProgramResourcesFolder()
{
    const QString beside = ProgramFolder + u"Resources/"_s;
    if (QFileInfo(beside).isDir())
        return beside;
    // cleanPath resolves the "..", so "/usr/bin/" leads to "/usr/share/tessera/Resources/". This
    // path is returned without a check that it exists.
    return withSlash(QDir::cleanPath(ProgramFolder + u"../share/tessera/Resources"_s));
}

void InitMiscPaths()
{
    ThesaurusList.clear();

    ProgramFolder = withSlash(QCoreApplication::applicationDirPath());
    ExeBaseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    // Data shared with the maker's other programs lives beside the per-user data; there is no older
    // machine-wide folder to move it from on this platform.
    SharedDataFolder = withSlash(GetDataFolder()) + u"Shared/"_s;

    const QString appData = GetAppDataFolder();
    if (!appData.isEmpty()) {
        UserDataFolder = withSlash(appData) + kMakerFolder;
        QDir().mkpath(UserDataFolder);
        // A missing settings file marks the first run; the flag is set whether or not the copy
        // succeeds. An existing file is left untouched, which keeps the user's settings.
        if (!QFileInfo::exists(UserDataFolder + u"Tessera.ini"_s)) {
            FirstRunIni = true;
            CopyFileOver(ProgramFolder + u"Tessera.ini"_s, UserDataFolder + u"Tessera.ini"_s);
        }
    } else {
        UserDataFolder = ProgramFolder;
    }
    ProgramSettingsFile = UserDataFolder + u"Tessera.ini"_s;
    SuiteSettingsFile = UserDataFolder + u"Norvane.ini"_s;

    ProjectsFolder = withSlash(GetMyDocumentsFolder()) + u"My Norvane Research Projects/"_s;
    ModelsFolder = ProjectsFolder + u"Models/"_s;

    WorkingFolder = GetDataFolder();
    // The user may have chosen a working folder of their own in the program settings. That folder is
    // theirs: its permissions are left as they are.
    QString chosen;
    // The user's own folder counts only while the default is switched off with "0". If it no
    // longer exists, the test below falls back to the default folder.
    if (ReadAppSetting(u"OPTIONS"_s, u"Default temporary"_s) == u"0"_s)
        chosen = ReadAppSetting(u"OPTIONS"_s, u"Temporary folder"_s);
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir())
        WorkingFolder = NormalizeFolder(chosen);
    else
        makePrivateFolder(WorkingFolder);

    ScratchFolder = WorkingFolder + u"Tessera_Temp/"_s;
    // The scratch folder is the program's own, so it is made private even inside a working folder
    // the user chose.
    makePrivateFolder(ScratchFolder);

    StartupShortDateFormat = QLocale().dateFormat(QLocale::ShortFormat);
}

QString NormalizeFolder(const QString &path)
{
    if (path.isEmpty())
        return path;
    QString folder = path;
    folder.replace(u'\\', u'/');
    // One pass can leave doubled slashes behind: "a///b" becomes "a//b" first and "a/b" only on
    // the second pass.
    while (folder.contains(u"//"_s))
        folder.replace(u"//"_s, u"/"_s);
    return withSlash(folder);
}

void ForceDeleteFile(const QString &file)
{
    // A failed removal of a file that does not exist needs no second try.
    if (!QFile::remove(file) && QFileInfo::exists(file)) {
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
        QFile::remove(file);
    }
}

bool CopyFileOver(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        return false;
    // The copy is made beside the target and renamed at the end, so a copy that fails halfway
    // leaves the old target intact. QFile::copy refuses an existing destination, hence the removal
    // of any leftover first.
    const QString temporary = target + u".copying"_s;
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return false;
    // QFile::copy carries the source's permissions over; without this a read-only source would
    // give a read-only target.
    QFile::setPermissions(temporary, QFile::permissions(temporary) | QFileDevice::WriteOwner);
    // QFile::rename does not replace an existing file, so the target has to go first.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        return false;
    }
    return QFile::rename(temporary, target);
}

void DeleteFolder(const QString &folder)
{
    const QString path = withSlash(folder);
    QDir dir(path);
    if (!dir.exists())
        return;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files)
        ForceDeleteFile(path + file);
    // Pending events are handled here, so other slots may run before the folder is removed.
    QCoreApplication::processEvents();
    // rmdir removes only an empty folder; sub-folders or files that could not be deleted keep it
    // in place.
    QDir().rmdir(path);
}

void MoveFolderFiles(const QString &source, const QString &target)
{
    QDir sourceDir(source);
    if (!sourceDir.exists())
        return;
    QDir().mkpath(target);
    const QString targetPath = withSlash(target);
    const QStringList files = sourceDir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files) {
        // The source file is deleted only after its copy succeeded, and a file left behind makes
        // the rmdir below fail, so nothing uncopied is lost.
        if (CopyFileOver(sourceDir.filePath(file), targetPath + file))
            ForceDeleteFile(sourceDir.filePath(file));
    }
    QDir().rmdir(source);
}

bool UnzipToFolder(const QString &archive, const QString &folder)
{
    QDir().mkpath(folder);
    // A missing archive counts as success, though the folder has been created by then.
    if (!QFileInfo(archive).isFile())
        return true;
    const ExtractResult result = ExtractArchive(archive, folder, false);
    return result.opened && result.refused == 0;
}

qint64 FileSize64(const QString &file)
{
    const QFileInfo info(file);
    return info.isFile() ? info.size() : 0;
}

QString VersionText(bool fourParts)
{
    if (fourParts)
        return u"%1.%2.%3.%4"_s.arg(TESSERA_VERSION_MAJOR).arg(TESSERA_VERSION_MINOR)
            .arg(TESSERA_VERSION_PATCH).arg(TESSERA_VERSION_BUILD);
    return u"%1.%2.%3"_s.arg(TESSERA_VERSION_MAJOR).arg(TESSERA_VERSION_MINOR).arg(TESSERA_VERSION_PATCH);
}

// Canonical paths are compared, so a symbolic link to the program counts as the program itself.
// Version 2.5.10 gives 20 + 5 + 0.1 = 25.1.
double FileVersionValue(const QString &file)
{
    // Linux programs carry no version data; only our own program file knows its version.
    if (QFileInfo(file).canonicalFilePath() != QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return 0;
    return TESSERA_VERSION_MAJOR * 10.0 + TESSERA_VERSION_MINOR + TESSERA_VERSION_PATCH / 100.0;
}

QString WebLinkSuffix()
{
    QFile file(ProgramFolder + u"info.lnk"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

bool LockWorkingFolder()
{
    auto lock = std::make_unique<QLockFile>(WorkingFolder + kLockName);
    lock->setStaleLockTime(0);   // a lock is stale only when its process is gone
    // A timeout of 0 makes a single attempt, so start-up does not wait for another copy to finish.
    if (!lock->tryLock(0))
        return false;
    s_workingLock = std::move(lock);
    return true;
}

void UnlockWorkingFolder()
{
    s_workingLock.reset();
}

bool WorkingFolderHeldByOther(const QString &folder)
{
    const QString lockPath = withSlash(folder) + kLockName;
    // This copy's own lock has to be ruled out first, as the probe below would fail on it and
    // report another holder.
    if (s_workingLock && s_workingLock->isLocked() && QFileInfo(lockPath) == QFileInfo(s_workingLock->fileName()))
        return false;
    // Probing would create a lock file, so a folder without one is answered here.
    if (!QFileInfo::exists(lockPath))
        return false;
    QLockFile probe(lockPath);
    probe.setStaleLockTime(0);
    // Getting the lock means its holder is gone; unlocking removes the file again. Failing to get
    // it, for whatever reason, counts as held.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
}

QStringList WorkingMemberFiles()
{
    return {u"TesseraProj.DBF"_s,     u"TesseraProj.DBF.BAK"_s, u"TesseraProj.FPT.BAK"_s,
            u"TesseraProj.STR"_s,     u"TesseraProj.SET"_s,     u"TesseraProj.VLB"_s,
            u"TesseraProj.OPT"_s,     u"TesseraProj.NVJ"_s,     u"TesseraProj.QRY"_s,
            u"TesseraProj.SUP"_s,     u"TesseraProj.FPT"_s,     u"TesseraProj.IDX"_s,
            u"TesseraProj.NVJ.BAK"_s, u"TesseraProj.VLB.BAK"_s, u"TesseraProj.STR.BAK"_s,
            u"TesseraProj.SESSION"_s,
            // The note of a change over every case under way (store/project/change_journal.h).
            u"TesseraProj.CHANGE"_s,
            // The side database's journal belongs to the file beside it: left behind by a crash, it would be
            // played into the next project's side database unpacked there.
            u"TesseraProj.SUP-journal"_s, u"TesseraProj.SUP-wal"_s, u"TesseraProj.SUP-shm"_s};
}
