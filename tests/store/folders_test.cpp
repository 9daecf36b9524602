/*
 * Tests the folder layout, the file helpers and the lock that keeps two running copies out of one
 * working folder. The fixture gives each test a new home folder, and the tests then write real
 * files under it or in a temporary folder. The paths, the lock and the second-copy flag are shared
 * by the whole process, so the fixture puts the last two back after each test. Clearing a
 * temporary project depends on that state: it is refused to a second copy and while another
 * process holds the lock.
 */
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/project_lifecycle.h"
#include "store/system_helpers.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {
// Makes the parent folders first, so a test can name a nested path straight away.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so callers compare with expected content that is
// not empty, or check existence separately.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Folders : public testing::Test
{
protected:
    void SetUp() override { ResetTestHome(); }
    // Runs after a failed test too, so a lock or flag left set cannot make the next test fail.
    void TearDown() override
    {
        UnlockWorkingFolder();
        SecondInstance = false;
    }
};
} // namespace

// Runs of separators shrink to one and backslashes become slashes. An empty path stays empty,
// since adding a separator would turn it into the root folder.
TEST(NormalizeFolder, AddsOneTrailingSeparator)
{
    const struct { QString in; QString out; } cases[] = {
        {QString(), QString()},
        {u"/home/a"_s, u"/home/a/"_s},
        {u"/home/a/"_s, u"/home/a/"_s},
        {u"/home//a///b"_s, u"/home/a/b/"_s},
        {u"C:\\Data\\\\x"_s, u"C:/Data/x/"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeFolder(c.in), c.out) << c.in.toStdString();
}

TEST_F(Folders, LayoutIsPrivateAndUnderTheUsersFolders)
{
    const QString home = TestHome();
    EXPECT_TRUE(UserDataFolder.startsWith(home)) << UserDataFolder.toStdString();
    EXPECT_TRUE(UserDataFolder.endsWith(u"/Norvane Research/"_s));
    EXPECT_EQ(ProgramSettingsFile, UserDataFolder + u"Tessera.ini"_s);
    EXPECT_EQ(SuiteSettingsFile, UserDataFolder + u"Norvane.ini"_s);
    EXPECT_EQ(ProjectsFolder, home + u"/Documents/My Norvane Research Projects/"_s);
    EXPECT_EQ(ModelsFolder, ProjectsFolder + u"Models/"_s);
    EXPECT_EQ(ScratchFolder, WorkingFolder + u"Tessera_Temp/"_s);
    EXPECT_TRUE(QFileInfo(ScratchFolder).isDir());
    // No bit of this mask may be set on the working folders, because they hold the user's unpacked
    // project.
    const auto groupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString &folder : {WorkingFolder, ScratchFolder}) {
        EXPECT_TRUE(QFile::permissions(folder).testFlag(QFileDevice::WriteOwner)) << folder.toStdString();
        EXPECT_FALSE(QFile::permissions(folder) & groupOrOther) << folder.toStdString();
    }
}

TEST_F(Folders, FirstStartCopiesTheProgramSettingsOnce)
{
    // No copy in the program folder: the first start is still told apart from the next.
    EXPECT_TRUE(FirstRunIni);
    writeFile(ProgramSettingsFile, "[OPTIONS]\n");
    FirstRunIni = false;
    // The settings file now exists and the flag was cleared by hand, so a true value afterwards
    // could only come from this second pass over the paths.
    InitMiscPaths();
    EXPECT_FALSE(FirstRunIni);
}

TEST_F(Folders, UnzipKeepsExistingFilesAndIgnoresAMissingArchive)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"samples.zip"_s);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    // Static because libzip does not copy the buffer and reads it only in zip_close(). The sizes
    // passed below leave out the closing NUL.
    static const char kept[] = "from archive";
    zip_file_add(zip, "a.txt", zip_source_buffer(zip, kept, sizeof kept - 1, 0), 0);
    zip_file_add(zip, "sub/b.txt", zip_source_buffer(zip, kept, sizeof kept - 1, 0), 0);
    zip_file_add(zip, "../evil.txt", zip_source_buffer(zip, kept, sizeof kept - 1, 0), 0);
    ASSERT_EQ(zip_close(zip), 0);

    const QString target = dir.filePath(u"out"_s);
    writeFile(target + u"/a.txt"_s, "mine");
    EXPECT_FALSE(UnzipToFolder(archive, target));   // the hostile entry is refused and reported
    EXPECT_EQ(readFile(target + u"/a.txt"_s), QByteArray("mine"));
    // This entry is unpacked although the call returned false: false means that something was
    // refused, not that nothing was written.
    EXPECT_EQ(readFile(target + u"/sub/b.txt"_s), QByteArray("from archive"));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"evil.txt"_s)));

    // A missing archive is no failure, and the target folder is made all the same.
    EXPECT_TRUE(UnzipToFolder(dir.filePath(u"absent.zip"_s), dir.filePath(u"made"_s)));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"made"_s)).isDir());
}

TEST_F(Folders, FileChores)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.txt"_s);
    writeFile(a, "one");
    EXPECT_EQ(FileSize64(a), 3);
    // A missing file has size 0, so this size alone does not tell an empty file from an absent
    // one.
    EXPECT_EQ(FileSize64(dir.filePath(u"none"_s)), 0);

    const QString b = dir.filePath(u"b.txt"_s);
    writeFile(b, "older and longer");
    EXPECT_TRUE(CopyFileOver(a, b));
    EXPECT_EQ(readFile(b), QByteArray("one"));
    // A copy that fails for want of its source must leave the target's old content in place.
    EXPECT_FALSE(CopyFileOver(dir.filePath(u"none"_s), b));
    EXPECT_EQ(readFile(b), QByteArray("one"));

    // A read-only file must still be deleted.
    QFile::setPermissions(b, QFileDevice::ReadOwner);
    ForceDeleteFile(b);
    EXPECT_FALSE(QFile::exists(b));

    const QString source = dir.filePath(u"src/"_s);
    writeFile(source + u"x.txt"_s, "x");
    writeFile(source + u"keep/y.txt"_s, "y");
    // The target folder does not exist yet; the call has to make it.
    MoveFolderFiles(source, dir.filePath(u"dst"_s));
    EXPECT_EQ(readFile(dir.filePath(u"dst/x.txt"_s)), QByteArray("x"));
    EXPECT_FALSE(QFile::exists(source + u"x.txt"_s));
    EXPECT_TRUE(QFile::exists(source + u"keep/y.txt"_s));   // sub-folders are not moved

    DeleteFolder(dir.filePath(u"dst"_s));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"dst"_s)));
}

TEST_F(Folders, DeleteTempProjectClearsTheMemberFiles)
{
    ASSERT_TRUE(LockWorkingFolder());
    for (const char *name : {"TesseraProj.dbf", "TesseraProj.FPT", "TesseraProj.nvj", "TesseraProj.sup"})
        writeFile(WorkingFolder + QLatin1String(name), "x");
    // Only files of the temporary project may go; a stranger in the same folder has to survive.
    writeFile(WorkingFolder + u"other.txt"_s, "mine");
    EXPECT_TRUE(DeleteTempProject(true));
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"TesseraProj.dbf"_s));
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"TesseraProj.nvj"_s));
    EXPECT_TRUE(QFile::exists(WorkingFolder + u"other.txt"_s));
}

TEST_F(Folders, ASecondCopyTouchesNoWorkingFile)
{
    writeFile(WorkingFolder + u"TesseraProj.DBF"_s, "x");
    // The flag alone is enough to refuse the clearing, with no lock held by anyone.
    SecondInstance = true;
    EXPECT_FALSE(DeleteTempProject(true));
    EXPECT_TRUE(QFile::exists(WorkingFolder + u"TesseraProj.DBF"_s));
}

TEST_F(Folders, AFolderLockedByAnotherRunningCopyIsLeftAlone)
{
    writeFile(WorkingFolder + u"TesseraProj.DBF"_s, "x");
    // Another process takes the working folder's lock the way a running copy does.
    const QString lockPath = WorkingFolder + u"Tessera.lock"_s;
    QProcess holder;
    // The helper writes its process id, its program name and the host name, one per line. The name
    // is read from /proc/self/exe because python3 is often a link to a binary with another name.
    // The sleep keeps the process alive during the checks, and ends it after 30 seconds if the
    // test never gets to kill it.
    holder.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import os,sys,socket,time\n"
                           u"p=sys.argv[1]\n"
                           u"name=os.path.basename(os.readlink('/proc/self/exe'))\n"
                           u"open(p,'w').write('%d\\n%s\\n%s\\n' % (os.getpid(), name, socket.gethostname()))\n"
                           u"print('ready', flush=True)\n"
                           u"time.sleep(30)\n"_s,
                  lockPath});
    // "ready" is printed after the lock file is written, so waiting for it keeps the checks from
    // running too early.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_TRUE(WorkingFolderHeldByOther(WorkingFolder));
    EXPECT_FALSE(LockWorkingFolder());
    EXPECT_FALSE(DeleteTempProject(true));
    EXPECT_TRUE(QFile::exists(WorkingFolder + u"TesseraProj.DBF"_s));
    holder.kill();
    // Waiting also reaps the child; until then its process id could still look alive.
    holder.waitForFinished();
    // Its process is gone: the lock is stale and the folder is this copy's again.
    EXPECT_FALSE(WorkingFolderHeldByOther(WorkingFolder));
    EXPECT_TRUE(LockWorkingFolder());
}
