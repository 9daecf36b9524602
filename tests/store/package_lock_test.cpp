// A project package held by another running copy of the program: two real processes, the other one a child
// of this test binary that opens the package as the program does (and saves it, or holds a read-only one),
// then is killed.

#include "store/project/package_lock.h"

#include "platform/archive/zip_reader.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/folders.h"
#include "store/project/data_module.h"
#include "store/project/project_lifecycle.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"

#include "support/child_test.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString InUse = u"The project is currently being used by another user or application!"_s;

// Packs a project of one case into package.
void buildPackage(const QString &folder, const QString &package)
{
    QDir().mkpath(folder);
    QString error;
    ASSERT_TRUE(CreateTable(folder + u"TesseraProj.DBF"_s, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;"_s, &error))
        << error.toStdString();
    {
        DbfTable cases;
        ASSERT_TRUE(cases.open(folder + u"TesseraProj.DBF"_s));
        ASSERT_TRUE(cases.append());
        ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA1"_s));
        ASSERT_TRUE(cases.setValue(u"NAME"_s, u"Anna"_s));
        ASSERT_TRUE(cases.post());
    }
    QFile settings(folder + u"TesseraProj.NVJ"_s);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n");
    settings.close();
    const PackageSaveResult packed = PackNewProject(folder, package);
    ASSERT_TRUE(packed.ok) << packed.error.toStdString();
}

class PackageLockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(WorkingFolder);
        m_package = m_dir.filePath(u"Study.tsp"_s);
        buildPackage(m_dir.filePath(u"build/"_s), m_package);
    }

    void TearDown() override
    {
        if (m_dm) {
            (void)DM->Table1.close();   // nothing to post
            DM->CloseSUP();
        }
        m_dm.reset();
        OpenPackageLock().release();
    }

    // Opens the package as the program does, in this process.
    ProjectOpenResult open()
    {
        if (!m_dm)
            m_dm = std::make_unique<TDM>();
        return OpenProjectFiles(m_package);
    }

    StateScope m_state;
    QTemporaryDir m_dir;
    QString m_package;
    std::unique_ptr<TDM> m_dm;
};

// Saves the open project's working files into package as the program's Save does, its lock going along.
void saveOpenProjectAs(const QString &package)
{
    (void)DM->Table1.close();   // nothing to post
    DM->CloseSUP();
    ProjectSaveRequest request;
    request.target = package;
    request.folder = WorkingFolder;
    request.storeAll = true;
    request.lock = &OpenPackageLock();
    const PackageSaveResult saved = SaveProjectPackage(request);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
}

// Whether another process finds the package in use, asked of a child.
bool inUseSeenByAnotherProcess(const QString &package)
{
    ChildTest probe(u"PackageLockChild.DISABLED_Probes"_s, {{u"TESSERA_CHILD_PACKAGE"_s, package}});
    const std::optional<QString> answer = probe.waitFor(u"inuse"_s);
    EXPECT_TRUE(answer.has_value()) << probe.output().toStdString();
    return answer == u"1"_s;
}

} // namespace

// The other copy of the program: opens the package the parent names as the program opens a project, does
// with its file what the program does while the project is open (checks it, reads it, closes those
// descriptors; with "save" writes a new package in its place), says "held" and waits to be killed.
TEST(PackageLockChild, DISABLED_OpensThePackage)
{
    const QString package = qEnvironmentVariable("TESSERA_CHILD_PACKAGE");
    if (package.isEmpty())
        GTEST_SKIP();
    QDir().mkpath(WorkingFolder);
    TDM dm;
    const ProjectOpenResult opened = OpenProjectFiles(package);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    (void)CheckPackageAccess(package);
    {
        QFile file(package);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().isEmpty());
    }
    if (qEnvironmentVariable("TESSERA_CHILD_MODE") == u"save"_s)
        saveOpenProjectAs(package);
    TellParent(u"held"_s);
    WaitToBeKilled();
}

TEST(PackageLockChild, DISABLED_Probes)
{
    const QString package = qEnvironmentVariable("TESSERA_CHILD_PACKAGE");
    if (package.isEmpty())
        GTEST_SKIP();
    TellParent(u"inuse"_s, IsFileInUse(package) ? u"1"_s : u"0"_s);
}

TEST_F(PackageLockTest, AProjectOpenInAnotherProcessIsInUseThereUntilThatProcessEnds)
{
    const QString backup = ReplaceExtension(m_package, u".tsp.bak"_s);
    const struct {
        const char *mode;
        bool readOnly;
    } cases[] = {{"open", false}, {"save", false}, {"open", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.readOnly ? " read-only" : ""));
        QFile::remove(backup);
        if (c.readOnly)
            ASSERT_TRUE(QFile::setPermissions(m_package, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        ChildTest child(u"PackageLockChild.DISABLED_OpensThePackage"_s,
                        {{u"TESSERA_CHILD_PACKAGE"_s, m_package}, {u"TESSERA_CHILD_MODE"_s, QString::fromLatin1(c.mode)}});
        ASSERT_TRUE(child.waitFor(u"held"_s)) << child.output().toStdString();

        EXPECT_TRUE(IsFileInUse(m_package));
        const PackageAccessResult access = CheckPackageAccess(m_package);
        EXPECT_EQ(access.access, PackageAccess::InUse);
        EXPECT_EQ(access.message, InUse);
        // Opening it here is refused with the same words; a save onto it too.
        const ProjectOpenResult opened = open();
        EXPECT_FALSE(opened.ok);
        EXPECT_EQ(opened.error, InUse);
        EXPECT_FALSE(OpenPackageLock().isHeld());
        EXPECT_EQ(SaveTargetProblem(m_package), InUse);
        if (qstrcmp(c.mode, "save") == 0) {
            // The lock went with the new package; the old one, now the backup, is free.
            ASSERT_TRUE(QFile::exists(backup));
            EXPECT_FALSE(IsFileInUse(backup));
        }

        // A process that ends without a word, as in a crash, leaves no lock behind.
        child.kill();
        EXPECT_FALSE(IsFileInUse(m_package));
        PackageLock mine;
        EXPECT_EQ(mine.take(m_package), PackageLock::Outcome::Held);
        ASSERT_TRUE(QFile::setPermissions(m_package, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
}

TEST_F(PackageLockTest, TheOpenProjectsLockIsNotAnotherUsersAndFollowsItsSavesUntilItCloses)
{
    ASSERT_TRUE(open().ok);
    EXPECT_TRUE(OpenPackageLock().isHeld());
    // This program's own lock stands in none of its own ways.
    EXPECT_FALSE(IsFileInUse(m_package));
    EXPECT_EQ(CheckPackageAccess(m_package).access, PackageAccess::Writable);
    EXPECT_EQ(SaveTargetProblem(m_package), QString());
    EXPECT_TRUE(inUseSeenByAnotherProcess(m_package));

    // Save puts a new package in place: the lock is on it, and not on the backup.
    saveOpenProjectAs(m_package);
    EXPECT_TRUE(inUseSeenByAnotherProcess(m_package));
    EXPECT_FALSE(inUseSeenByAnotherProcess(ReplaceExtension(m_package, u".tsp.bak"_s)));

    // Save As moves it to the new package and lets go of the old one.
    const QString other = m_dir.filePath(u"Other.tsp"_s);
    saveOpenProjectAs(other);
    EXPECT_TRUE(inUseSeenByAnotherProcess(other));
    EXPECT_FALSE(inUseSeenByAnotherProcess(m_package));

    OpenPackageLock().release();
    EXPECT_FALSE(inUseSeenByAnotherProcess(other));
}
