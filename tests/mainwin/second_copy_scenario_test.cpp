// Two copies of the program on one package, and the files a crash leaves beside the user's projects, with
// real second processes: a child of this test binary that opens the project in its own main window, looks
// at the package as another copy would, or is killed in the middle of writing a package.

#include "mainwin/window/main_window.h"

#include "platform/archive/zip_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/folders.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"

#include "one_case_package.h"
#include "support/child_test.h"
#include "support/key_chords.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString InUse = u"The project is currently being used by another user or application!"_s;

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(7);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class SecondCopyScenario : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        m_package = m_dir.filePath(u"Study.tsp"_s);
        BuildOneCasePackage(m_dir.filePath(u"build/"_s), m_package, u"Alpha beta gamma."_s, {},
                            "Work\t0\tWork things\t16711680\r\n");
    }

    void TearDown() override
    {
        WorkingFolder = m_ownWorkingFolder;
        ScratchFolder = WorkingFolder + u"Tessera_Temp/"_s;
        WindowFixture::TearDown();
    }

    // Whether another process finds the package in use.
    bool inUseElsewhere(const QString &package)
    {
        ChildTest probe(u"SecondCopyChild.DISABLED_Probes"_s, {{u"TESSERA_CHILD_PACKAGE"_s, package}});
        const std::optional<QString> answer = probe.waitFor(u"inuse"_s);
        EXPECT_TRUE(answer.has_value()) << probe.output().toStdString();
        return answer == u"1"_s;
    }

    // The program starts again on the working folder a killed child left: its first activation runs.
    void startOnWorkingFolderOf(const QString &folder)
    {
        WorkingFolder = folder;
        ScratchFolder = WorkingFolder + u"Tessera_Temp/"_s;
        startWindow();
        closeWindow();
    }

    QString m_package;
    const QString m_ownWorkingFolder = WorkingFolder;
};

} // namespace

// ---- The children ----------------------------------------------------------------------------------------

// Another copy of the program with the package the parent names open in its main window, until it is killed.
TEST_F(SecondCopyScenario, DISABLED_AnotherCopyHasTheProjectOpen)
{
    const QString package = qEnvironmentVariable("TESSERA_CHILD_PACKAGE");
    if (package.isEmpty())
        GTEST_SKIP();
    ASSERT_TRUE(openProject(package)) << m_answerer.texts().join(u'|').toStdString();
    TellParent(u"held"_s);
    WaitToBeKilled();
}

TEST(SecondCopyChild, DISABLED_Probes)
{
    const QString package = qEnvironmentVariable("TESSERA_CHILD_PACKAGE");
    if (package.isEmpty())
        GTEST_SKIP();
    TellParent(u"inuse"_s, IsFileInUse(package) ? u"1"_s : u"0"_s);
}

// Writes a package as a Save does ("save": the changed member into the existing package) or as an import
// does ("pack": a new project's members into a new package), and is killed as soon as the write has put a
// file beside the package.
TEST(SecondCopyChild, DISABLED_KilledWhileWritingAPackage)
{
    const QString mode = qEnvironmentVariable("TESSERA_CHILD_WRITE");
    const QString members = qEnvironmentVariable("TESSERA_CHILD_MEMBERS");
    const QString package = qEnvironmentVariable("TESSERA_CHILD_PACKAGE");
    if (mode.isEmpty())
        GTEST_SKIP();
    QDir().mkpath(WorkingFolder);
    TellParent(u"working"_s, WorkingFolder);
    const QString folder = QFileInfo(package).absolutePath();
    const QStringList before = filesIn(folder);
    std::thread([folder, before] {
        for (;;) {
            const QFileInfoList now = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
            for (const QFileInfo &file : now) {
                if (!before.contains(file.fileName()) && file.size() > 0)
                    CrashNow();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }).detach();
    if (mode == u"save"_s) {
        PackageSaveOptions options;
        options.folder = members;
        options.packaged = SnapshotMembers(members);
        options.packaged.remove(u"tesseraproj.opt"_s);
        (void)WritePackage(package, options);   // the crash comes first
    } else {
        (void)PackNewProject(members, package);   // the crash comes first
    }
    ADD_FAILURE() << "The write ended before anything stood beside the package.";
}

// ---- Two copies on one package ---------------------------------------------------------------------------

TEST_F(SecondCopyScenario, APackageAnotherCopyHasOpenIsRefusedAndOpensOnceThatCopyIsGone)
{
    startWindow();
    ChildTest other(u"SecondCopyScenario.DISABLED_AnotherCopyHasTheProjectOpen"_s,
                    {{u"TESSERA_CHILD_PACKAGE"_s, m_package}});
    ASSERT_TRUE(other.waitFor(u"held"_s)) << other.output().toStdString();

    ScriptedAnswerer answerer;
    EXPECT_FALSE(openProject(answerer, m_package));
    EXPECT_EQ(answerer.texts(), QStringList{InUse});
    // Nothing was opened or unpacked.
    EXPECT_TRUE(DataFile.isEmpty());
    EXPECT_TRUE(FindMemberFile(WorkingFolder, u"TesseraProj.DBF"_s).isEmpty());
    EXPECT_FALSE(window().windowTitle().contains(u"Study"_s));

    // With another project open here, neither a backup restored into the folder nor a Save As replaces the
    // package under the other copy.
    const QString elsewhere = m_dir.filePath(u"other/Other.tsp"_s);
    BuildOneCasePackage(m_dir.filePath(u"other/build/"_s), elsewhere, u"Other text."_s, {}, "Work\t0\t\t255\r\n");
    answerer.clear();
    ASSERT_TRUE(openProject(answerer, elsewhere)) << answerer.texts().join(u'|').toStdString();
    const QString archive = m_dir.filePath(u"other/backup.zip"_s);
    ZipWriteOptions zip;
    zip.startEmpty = true;
    ASSERT_TRUE(WriteZipArchive(archive, {ZipMember{u"Study.tsp"_s, elsewhere, {}}}, zip).ok());
    const QByteArray held = fileHash(m_package);
    answerer.clear();
    answerer.answerFiles({QStringList{archive}, QStringList{m_dir.path()}});
    ASSERT_TRUE(trigger(u"RestoreCmd"_s));
    EXPECT_EQ(answerer.texts(), QStringList{InUse + u"\r\n"_s + QDir::toNativeSeparators(m_package)});
    answerer.clear();
    answerer.answerFiles({QStringList{m_package}});
    ASSERT_TRUE(trigger(u"Saveas1"_s));
    EXPECT_EQ(answerer.texts(), QStringList{u"File saving failed for %1: %2"_s.arg(QDir::toNativeSeparators(m_package), InUse)});
    EXPECT_EQ(fileHash(m_package), held);
    ASSERT_TRUE(trigger(u"Close1"_s));

    // The other copy ends as in a crash: its lock goes with it.
    other.kill();
    answerer.clear();
    EXPECT_TRUE(openProject(answerer, m_package)) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(SecondCopyScenario, TheOpenProjectStaysHeldThroughCtrlSUntilItIsClosed)
{
    TMain &window = startWindow();
    ASSERT_TRUE(openProject(m_package));
    EXPECT_TRUE(inUseElsewhere(m_package));

    auto *editor = part<TnrDBWPRichText>(u"TheMemo"_s);
    editor->setFocus();
    QTest::keyClicks(editor, u"Edited. "_s);
    const QByteArray before = fileHash(m_package);
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    ASSERT_NE(fileHash(m_package), before) << "Ctrl+S wrote a new package";
    // The new package is held; the old one, now the backup, is not.
    EXPECT_TRUE(inUseElsewhere(m_package));
    EXPECT_FALSE(inUseElsewhere(ReplaceExtension(m_package, u".tsp.bak"_s)));

    ASSERT_TRUE(trigger(u"Close1"_s));
    ASSERT_TRUE(DataFile.isEmpty());
    EXPECT_FALSE(inUseElsewhere(m_package));
}

// ---- Files a crash left beside the projects ---------------------------------------------------------------

TEST_F(SecondCopyScenario, WhatAKilledSaveOrPackingLeftBesideTheProjectGoesAtTheNextStartAndNothingElse)
{
    // Files of the user's (and the program's own backup) that look like work files but were never noted.
    const QStringList decoys = {u"Study.tsp.bak"_s, u"Study.tsp.saving"_s, u"Study.tsp.backup"_s,
                                u"Study.tsp.saving.members.x7kp2q"_s, u"New.tsp.a1b2c3"_s, u"Notes.txt"_s};
    for (const QString &decoy : decoys)
        ASSERT_TRUE(writeFile(m_dir.filePath(decoy), "the user's"));

    for (const QString &mode : {u"save"_s, u"pack"_s}) {
        SCOPED_TRACE(mode.toStdString());
        // The members of the project being written: a large one, so that the write takes a moment.
        const QString members = m_dir.filePath(u"members-"_s + mode + u'/');
        QDir().mkpath(members);
        ASSERT_TRUE(writeFile(members + u"TesseraProj.DBF"_s, "a case table"));
        ASSERT_TRUE(writeFile(members + u"TesseraProj.OPT"_s, noise(24 * 1024 * 1024)));
        const QString target = mode == u"save"_s ? m_package : m_dir.filePath(u"New.tsp"_s);
        const QByteArray packageBefore = fileHash(m_package);
        const QStringList before = filesIn(m_dir.path());

        ChildTest child(u"SecondCopyChild.DISABLED_KilledWhileWritingAPackage"_s,
                        {{u"TESSERA_CHILD_WRITE"_s, mode}, {u"TESSERA_CHILD_MEMBERS"_s, members},
                         {u"TESSERA_CHILD_PACKAGE"_s, target}});
        const std::optional<QString> working = child.waitFor(u"working"_s);
        ASSERT_TRUE(working) << child.output().toStdString();
        ASSERT_TRUE(child.waitForEnd());
        ASSERT_TRUE(child.killedBySignal()) << child.output().toStdString();
        const QStringList left = filesIn(m_dir.path());
        ASSERT_NE(left, before) << "the killed write left a file beside the package";

        startOnWorkingFolderOf(*working);
        EXPECT_EQ(filesIn(m_dir.path()), before);
        EXPECT_EQ(fileHash(m_package), packageBefore);
        for (const QString &decoy : decoys)
            EXPECT_TRUE(QFile::exists(m_dir.filePath(decoy))) << decoy.toStdString();
    }
}
