#include "store/project/project_lifecycle.h"

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The life cycle of a project without any window: a package of two cases made as a new project is.
class ProjectLifecycleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(WorkingFolder);
        m_dm = std::make_unique<TDM>();
        m_package = m_dir.filePath(u"Study.tsp"_s);
        const QString folder = m_dir.filePath(u"build/"_s);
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
        writeBytes(folder + u"TesseraProj.NVJ"_s, "[OPTIONS]\r\nDescription={NAME} of the study\r\n");
        ASSERT_TRUE(PackNewProject(folder, m_package).ok);
    }

    void TearDown() override
    {
        if (DM) {
            DM->Table1.close();
            DM->CloseSUP();
        }
        m_dm.reset();
    }

    StateScope m_state;
    QTemporaryDir m_dir;
    std::unique_ptr<TDM> m_dm;
    QString m_package;
};

} // namespace

TEST_F(ProjectLifecycleTest, TellsWhereAPackageCannotBeWritten)
{
    const QString file = m_dir.filePath(u"a file"_s);
    writeBytes(file, "x");
    const QString folder = m_dir.filePath(u"folder.tsp"_s);
    QDir().mkpath(folder);
    const struct {
        const char *name;
        QString target;
        QString problem;   // a part of the message; '' for none
    } cases[] = {
        {"writable", m_dir.filePath(u"New.tsp"_s), QString()},
        {"the existing package", m_package, QString()},
        {"missing folder", m_dir.filePath(u"none/New.tsp"_s), u"does not exist"_s},
        {"folder is a file", file + u"/New.tsp"_s, u"is not a folder"_s},
        {"target is a folder", folder, u"is a folder"_s},
    };
    for (const auto &c : cases) {
        const QString problem = SaveTargetProblem(c.target);
        if (c.problem.isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << c.name << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(c.problem)) << c.name << ": " << problem.toStdString();
    }
}

TEST_F(ProjectLifecycleTest, TellsAReadOnlyPackageFromOneThatCannotBeUsed)
{
    const QString readOnly = m_dir.filePath(u"ReadOnly.tsp"_s);
    ASSERT_TRUE(QFile::copy(m_package, readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(CheckPackageAccess(m_package).access, PackageAccess::Writable);
    EXPECT_EQ(CheckPackageAccess(readOnly).access, PackageAccess::ReadOnly);
    EXPECT_FALSE(CheckPackageAccess(readOnly).message.contains(u"being used"_s));
    EXPECT_EQ(CheckPackageAccess(m_dir.filePath(u"none.tsp"_s)).access, PackageAccess::Missing);
    EXPECT_EQ(CheckPackageAccess(m_dir.path()).access, PackageAccess::Unreadable);
    if (::geteuid() != 0) {   // root reads any file
        const QString unreadable = m_dir.filePath(u"Unreadable.tsp"_s);
        ASSERT_TRUE(QFile::copy(m_package, unreadable));
        ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
        const PackageAccessResult access = CheckPackageAccess(unreadable);
        EXPECT_EQ(access.access, PackageAccess::Unreadable);
        EXPECT_TRUE(access.message.contains(u"cannot be read"_s)) << access.message.toStdString();
    }
}

TEST_F(ProjectLifecycleTest, OpensASaveAndAFailedSaveAsLeavesEverythingAsItWas)
{
    ScriptedAnswerer answerer;
    const ProjectOpenResult opened = OpenProjectFiles(m_package);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    EXPECT_FALSE(opened.readOnly);
    EXPECT_EQ(ProjectFile, m_package);
    EXPECT_EQ(SavePath, m_package);
    EXPECT_TRUE(DM->Table1.isOpen());
    EXPECT_EQ(DM->Table1.recordCount(), 1);
    DM->Table1.close();
    DM->CloseSUP();

    const QByteArray before = hashOf(m_package);
    const QString blocker = m_dir.filePath(u"blocker"_s);
    writeBytes(blocker, "x");
    ProjectSaveRequest request;
    request.target = blocker + u"/Copy.tsp"_s;
    request.folder = WorkingFolder;
    request.storeAll = true;
    const PackageSaveResult failed = SaveProjectPackage(request);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(u"is not a folder"_s)) << failed.error.toStdString();
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"TesseraProj.nvj.bak"_s)) << "a refused save touches nothing";
    EXPECT_EQ(hashOf(m_package), before);

    request.target = m_dir.filePath(u"Copy"_s);
    const PackageSaveResult saved = SaveProjectPackage(request);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"Copy.tsp"_s)));
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(ProjectLifecycleTest, AFailedOpenSaysWhyInOneMessage)
{
    const QString truncated = m_dir.filePath(u"Truncated.tsp"_s);
    QFile whole(m_package);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    writeBytes(truncated, whole.read(whole.size() / 2));
    const QString empty = m_dir.filePath(u"Empty.tsp"_s);
    writeBytes(empty, {});
    for (const QString &path : {truncated, empty, m_dir.filePath(u"None.tsp"_s)}) {
        const ProjectOpenResult opened = OpenProjectFiles(path);
        EXPECT_FALSE(opened.ok) << path.toStdString();
        EXPECT_FALSE(opened.error.isEmpty()) << path.toStdString();
        EXPECT_FALSE(DM->Table1.isOpen());
    }
}

TEST_F(ProjectLifecycleTest, RecoveryPacksTheMembersAsTheyStand)
{
    ASSERT_TRUE(UnpackPackage(m_package, WorkingFolder).ok);
    const QString settings = FindMemberFile(WorkingFolder, u"TesseraProj.nvj"_s);
    {
        IniFile ini(settings);
        ASSERT_TRUE(ini.load());
        ASSERT_TRUE(ini.writeString(u"OPTIONS"_s, u"Public File Name"_s, m_package));
        ASSERT_TRUE(ini.writeString(u"OPTIONS"_s, u"Group"_s, u"NAME"_s));
        ASSERT_TRUE(ini.save());
    }
    const QByteArray settingsHash = hashOf(settings);
    {
        ScriptedAnswerer answerer;
        answerer.answerMessages({mrNo});
        const RecoveryResult declined = RecoverWorkingProject(WorkingFolder);
        EXPECT_TRUE(declined.found);
        EXPECT_TRUE(declined.declined);
        EXPECT_FALSE(QFile::exists(declined.package));
    }
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    const RecoveryResult recovered = RecoverWorkingProject(WorkingFolder);
    ASSERT_TRUE(recovered.ok) << recovered.error.toStdString();
    EXPECT_EQ(recovered.package, m_dir.filePath(u"Study (recovered).tsp"_s));
    QTemporaryDir readBack;
    ASSERT_TRUE(UnpackPackage(recovered.package, readBack.path() + u'/').ok);
    EXPECT_EQ(hashOf(FindMemberFile(readBack.path() + u'/', u"TesseraProj.nvj"_s)), settingsHash);
    EXPECT_TRUE(DataFile.isEmpty()) << "recovery opens nothing";
}
