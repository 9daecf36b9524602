/*
 * Tests the windows shown at program start, first the plain functions for version text, monitor
 * keys and positions, then the dialogs driven by simulated clicks and keys. Running a dialog
 * blocks, so each test hands over its actions with WhenModal or WhenShown before the dialog
 * starts, and those actions must also close it. Commands and folder opening are replaced by
 * callbacks that record calls or flip a flag. Settings, coder name and the settings dialog pointer
 * are shared by the whole program, so they are put back or scoped for each test.
 */
#include "store/forms/intro_dialogs.h"

#include "store/folders.h"
#include "store/forms/settings_dialog.h"
#include "store/ini_file.h"
#include "store/intro_screens.h"
#include "store/program_settings.h"
#include "store/program_state.h"

#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(IntroScreens, SplashVersionLosesOneTrailingZero)
{
    struct Case { QString version; QString shown; };
    // Only a whole last part of zero goes, and only once: 5.0.0 becomes 5.0 and not 5, while the
    // zero of 5.0.10 belongs to the number ten.
    const Case cases[] = {{u"5.0.0"_s, u"5.0"_s}, {u"5.0.10"_s, u"5.0.10"_s}, {u"5.2.0"_s, u"5.2"_s}, {u"5.1.3"_s, u"5.1.3"_s}};
    for (const Case &c : cases)
        EXPECT_EQ(SplashVersionText(c.version), c.shown) << c.version.toStdString();
}

TEST(IntroScreens, MonitorKeysAndPlacement)
{
    struct Case { int key; Qt::KeyboardModifiers modifiers; int monitors; int monitor; };
    // The digit counts from one and the result from zero, with -1 for no monitor. Control must be
    // the only modifier apart from the keypad flag. With a single monitor even Ctrl+1 gives -1,
    // and a digit beyond the number of monitors does too.
    const Case cases[] = {
        {Qt::Key_1, Qt::ControlModifier, 2, 0},
        {Qt::Key_2, Qt::ControlModifier, 3, 1},
        {Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier, 2, 1},
        {Qt::Key_1, Qt::ControlModifier, 1, -1},
        {Qt::Key_1, Qt::AltModifier, 2, -1},
        {Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, 2, -1},
        {Qt::Key_3, Qt::ControlModifier, 2, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MonitorForKey(c.key, c.modifiers, c.monitors), c.monitor) << c.key << ' ' << c.monitors;

    // The dialog is centred on the monitor: (1920 - 322) / 2 = 799 and (1080 - 144) / 2 = 468. On
    // the second monitor its left edge is added, 1920 + (1280 - 322) / 2.
    EXPECT_EQ(StartupDialogPosition(0, QRect(0, 0, 1920, 1080), QSize(322, 144)), QPoint(799, 468));
    EXPECT_EQ(StartupDialogPosition(1, QRect(1920, 0, 1280, 1024), QSize(322, 144)), QPoint(1920 + 479, 440));
    // The main window starts 1 pixel from the left edge on the first monitor and 10 pixels from it
    // on the second, so 1920 becomes 1930.
    EXPECT_EQ(MainWindowLeftOn(0, QRect(0, 0, 1920, 1080)), 1);
    EXPECT_EQ(MainWindowLeftOn(1, QRect(1920, 0, 1280, 1024)), 1930);
}

namespace {

// Holds one dialog with its menu and the flag that stands for an open project. m_state comes first
// among the members, so it is destroyed last, after the dialog.
class IntroScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        CurrentProgramSettings() = ProgramSettings();
        // The flag is read at each call, so a command run from within the dialog can change the
        // answer while the dialog is open.
        m_dialog.ProjectIsOpen = [this] { return m_open; };
    }
    void TearDown() override { CurrentProgramSettings() = ProgramSettings(); }

    // Shows the dialog, lets act work on it and returns its result code. The hook is set before
    // exec because exec returns only when the dialog has closed, so act has to bring that about.
    // The cast is unchecked and relies on the window named IntroScreen being this dialog.
    int run(const std::function<void(TIntroScreen *)> &act)
    {
        WhenModal(u"IntroScreen"_s, [act](QWidget *window) { act(static_cast<TIntroScreen *>(window)); });
        return m_dialog.exec();
    }

    StateScope m_state;
    ScriptedAnswerer m_answerer;
    TIntroScreen m_dialog;
    QMenu m_recent;
    bool m_open = false;
};

} // namespace

TEST_F(IntroScreenTest, ButtonsFollowTheCommandsAndTheRecentFiles)
{
    // The menu is attached but still empty, and no command is set, so all three buttons have to be
    // off.
    m_dialog.RecentMenu = &m_recent;
    run([](TIntroScreen *dialog) {
        EXPECT_FALSE(dialog->CreateBtn->isEnabled());
        EXPECT_FALSE(dialog->OpenBtn->isEnabled());
        EXPECT_FALSE(dialog->ReopenBtn->isEnabled());
        QTest::mouseClick(dialog->CloseBtn, Qt::LeftButton);
    });
    // The same dialog is run again after the changes, so the state of the buttons must be worked
    // out at each showing and not once at construction.
    m_recent.addAction(u"&1 /p/Study.tsp"_s);
    m_dialog.OpenCommand = [] {};
    m_dialog.NewProjectCommand = [] {};
    run([](TIntroScreen *dialog) {
        EXPECT_TRUE(dialog->CreateBtn->isEnabled());
        EXPECT_TRUE(dialog->OpenBtn->isEnabled());
        EXPECT_TRUE(dialog->ReopenBtn->isEnabled());
        dialog->reject();
    });
}

TEST_F(IntroScreenTest, CancelledOpenKeepsTheDialogAndAnOpenedProjectClosesIt)
{
    int opens = 0;
    // The first call leaves m_open false, as if the user had cancelled the file choice; the second
    // sets it.
    m_dialog.OpenCommand = [this, &opens] { m_open = ++opens == 2; };
    const int result = run([&opens](TIntroScreen *dialog) {
        QTest::mouseClick(dialog->OpenBtn, Qt::LeftButton);
        EXPECT_EQ(opens, 1);
        EXPECT_TRUE(dialog->isVisible());
        // Nothing closes the dialog after this click, so run returns only because the dialog sees
        // the open project and accepts.
        QTest::mouseClick(dialog->OpenBtn, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(opens, 2);
}

TEST_F(IntroScreenTest, ReopenChoosesFromTheRecentMenuAndCloses)
{
    // With rebuild, as the main window does: opening the project puts it first in the list, which rebuilds
    // the menu and deletes the entry chosen.
    for (const bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild);
        // The dialog and the menu are used for both rounds, so the flag and the entries of the
        // first have to go.
        m_open = false;
        m_recent.clear();
        QAction *entry = m_recent.addAction(u"&1 /p/Study.tsp"_s);
        QObject::connect(entry, &QAction::triggered, [this, rebuild] {
            m_open = true;
            if (rebuild) {
                m_recent.clear();
                m_recent.addAction(u"&1 /p/Study.tsp"_s);
            }
        });
        m_dialog.RecentMenu = &m_recent;
        // Set up before run, since the click on ReopenBtn brings up the menu while exec is still
        // running. The menu is found by its visibility.
        WhenShown(
            u"recent-files menu"_s, [this]() -> QWidget * { return m_recent.isVisible() ? &m_recent : nullptr; },
            [this, entry](QWidget *) {
                // Marks the entry and presses Return, so it is triggered through the menu as by a
                // user and not by a direct call.
                m_recent.setActiveAction(entry);
                QTest::keyClick(&m_recent, Qt::Key_Return);
            });
        const int result = run([](TIntroScreen *dialog) {
            QTest::mouseClick(dialog->ReopenBtn, Qt::LeftButton);
            if (dialog->isVisible())
                dialog->reject();   // still open: the fault, told without waiting for ever
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(m_open);
    }
}

TEST_F(IntroScreenTest, DontShowIsWrittenAtOnceEvenWhenClosed)
{
    TSettingDlg settings;
    // The global pointer refers to a local object, so it is cleared again right after the run,
    // before that object goes out of scope.
    SettingDlg = &settings;
    run([](TIntroScreen *dialog) {
        QTest::mouseClick(dialog->Show, Qt::LeftButton);
        // Leaves through the close button, so the setting must not depend on the dialog being
        // accepted.
        QTest::mouseClick(dialog->CloseBtn, Qt::LeftButton);
    });
    SettingDlg = nullptr;
    EXPECT_FALSE(settings.DisplayStartup->isChecked());
    EXPECT_FALSE(CurrentProgramSettings().displayStartup);
    IniFile ini(ProgramSettingsFile);
    ASSERT_TRUE(ini.load());
    // The default passed is true, so false can only come from a key that was really written to the
    // file.
    EXPECT_FALSE(ini.readBool(u"OPTIONS"_s, u"Display Startup"_s, true));
}

TEST_F(IntroScreenTest, MonitorKeysOnOneMonitorMoveNothing)
{
    // With two monitors Ctrl+1 and Ctrl+2 would name real monitors, and the checks below would not
    // hold.
    if (QGuiApplication::screens().size() != 1)
        GTEST_SKIP() << "the test display has more than one monitor";
    QWidget main;
    main.setGeometry(100, 100, 400, 300);
    m_dialog.MainWindow = &main;
    run([&main](TIntroScreen *dialog) {
        const QPoint before = dialog->pos();
        KeyChord(dialog, Qt::Key_1, Qt::ControlModifier);
        KeyChord(dialog, Qt::Key_2, Qt::ControlModifier);
        KeyChord(dialog, Qt::Key_1, Qt::AltModifier);
        EXPECT_EQ(dialog->pos(), before);
        // The keys concern the main window as well, so its geometry is checked along with the
        // dialog's position.
        EXPECT_EQ(main.geometry(), QRect(100, 100, 400, 300));
        dialog->reject();
    });
}

TEST(Intro, ClosesByItselfShowsTheVersionAndTheCoder)
{
    StateScope state;
    ScriptedAnswerer answerer;
    CoderName = u"Anna"_s;
    TIntro splash;
    // Returns once the time given has run out and the splash has closed, without any click.
    splash.ShowSplash(30);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.Label1->text(), u"LITE v"_s + SplashVersionText(VersionText(false)));
    EXPECT_FALSE(splash.OkBtn->isVisible());
    EXPECT_FALSE(splash.Image2->isVisible());

    // A double click on the notice tells the coder; a click closes.
    WhenModal(u"Intro"_s, [&splash](QWidget *) {
        // Qt sends ordinary press and release events as part of a double click, so the notice must
        // not pass them on as the click that closes.
        QTest::mouseDClick(splash.Notice, Qt::LeftButton);
        EXPECT_TRUE(splash.isVisible());
        QTest::mouseClick(splash.Label1, Qt::LeftButton);
    });
    // The time is long, so it is the click that closes the splash and not the timer.
    splash.ShowSplash(20000);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(answerer.texts(), QStringList{u"Anna"_s});

    QList<QUrl> opened;
    // Stands in for the desktop, so the test opens no windows and can compare the addresses.
    splash.FolderOpener = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };
    const QList<QAction *> actions = splash.FolderMenu->actions();
    // Stops the test on a mismatch, because entries are taken by index further down.
    ASSERT_EQ(actions.size(), 3);
    for (QAction *action : actions)
        action->trigger();
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(ProgramFolder), QUrl::fromLocalFile(UserDataFolder),
                                   QUrl::fromLocalFile(SharedDataFolder)}));
    EXPECT_EQ(actions.at(0)->text(), u"Program path..."_s);

    // A folder the desktop cannot show is told, not passed over.
    splash.FolderOpener = [](const QUrl &) { return false; };
    actions.at(1)->trigger();
    // The coder's name is already in the list from the double click, hence the last text is the
    // one looked at. The second entry is the user data folder.
    EXPECT_EQ(answerer.texts().last(),
              u"The folder %1 could not be opened."_s.arg(QDir::toNativeSeparators(UserDataFolder)));
}
