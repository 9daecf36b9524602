/*
 * Takes the main window through start, first activation and closing, and checks how two copies of
 * the program keep apart. The window tests run in this process and share global flags and the
 * working folder lock, which their fixture resets after each test. The last test starts the real
 * executable as the first copy and checks that this process can neither lock nor empty the folder
 * it holds.
 */
#include "mainwin/window/main_window.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/project_lifecycle.h"
#include "store/single_instance.h"

#include "mainwin/window_parts.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override { ResetTestHome(); }
    // These settings belong to the whole process, so a test that stops early at an ASSERT would
    // otherwise pass its save flag or folder lock on to the next one.
    void TearDown() override
    {
        SaveInProgress = false;
        SecondInstance = false;
        UnlockWorkingFolder();
    }
};
} // namespace

TEST_F(MainWindowTest, ShowsItsCaptionAndClosesCleanly)
{
    ScriptedAnswerer answerer;
    ASSERT_TRUE(LockWorkingFolder());
    auto window = std::make_unique<TMain>();
    EXPECT_EQ(window->objectName(), u"Main"_s);
    EXPECT_EQ(window->windowTitle(), u"Tessera Lite "_s + VersionText(false) + u' ');
    window->show();
    ASSERT_TRUE(WindowParts::settleUntil([&] { return window->FirstActivationDone(); }));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(MainWindowTest, ExitIsRefusedWhileASaveRuns)
{
    ScriptedAnswerer answerer;
    TMain window;
    window.show();
    SaveInProgress = true;
    WindowParts::action(&window, u"Quit1"_s)->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.close());
    // The menu action and close() are each refused with the same message, hence two entries. The
    // flag has to be cleared before the last close(), which would be refused as well.
    EXPECT_EQ(answerer.texts(), (QStringList{u"Wait until the file is saved!"_s, u"Wait until the file is saved!"_s}));
    SaveInProgress = false;
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, StaleWorkingFilesAreClearedAtFirstActivation)
{
    ScriptedAnswerer answerer;
    ASSERT_TRUE(LockWorkingFolder());
    // The file is planted before the window exists, so its absence after first activation shows
    // that the window's start removed it.
    QFile stale(WorkingFolder + u"TesseraProj.STR"_s);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    TMain window;
    window.show();
    ASSERT_TRUE(WindowParts::settleUntil([&] { return window.FirstActivationDone(); }));
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"TesseraProj.STR"_s));
    window.close();
}

TEST(SingleInstance, ASecondCopyIsToldApartAndHandsOverItsArguments)
{
    SingleInstanceGuard first(u"TesseraTest"_s);
    ASSERT_TRUE(first.claim({}));
    // The spy must be listening before the second claim, or the signal carrying the arguments
    // could be missed.
    QSignalSpy spy(&first, &SingleInstanceGuard::secondCopyStarted);

    SingleInstanceGuard second(u"TesseraTest"_s);
    EXPECT_FALSE(second.claim({u"/tmp/project.tsp"_s}));
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.at(0).at(0).toStringList(), QStringList{u"/tmp/project.tsp"_s});
}

TEST(SingleInstance, ASecondProgramLeavesTheFirstCopysWorkingFolderAlone)
{
    ResetTestHome();
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the started program run without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(TESSERA_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // The first copy holds its working folder once it is up.
    ASSERT_TRUE(QTest::qWaitFor([] { return WorkingFolderHeldByOther(WorkingFolder); }, 20000));

    QFile member(WorkingFolder + u"TesseraProj.DBF"_s);
    ASSERT_TRUE(member.open(QIODevice::WriteOnly));
    member.close();

    // This process now plays the second copy.
    SingleInstanceGuard guard(u"Tessera5"_s);
    // The claim fails because the running program already holds this same name; with a different
    // name here it would succeed and prove nothing.
    EXPECT_FALSE(guard.claim({}));
    EXPECT_FALSE(LockWorkingFolder());
    EXPECT_FALSE(DeleteTempProject(true));
    EXPECT_TRUE(QFile::exists(WorkingFolder + u"TesseraProj.DBF"_s));

    // The first copy is asked to end and is killed if it still runs after ten seconds, so that it
    // does not outlive the test.
    first.terminate();
    first.waitForFinished(10000);
    if (first.state() != QProcess::NotRunning) {
        first.kill();
        first.waitForFinished();
    }
}
