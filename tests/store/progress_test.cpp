#include "store/forms/progress_dialogs.h"

#include "support/qt_printers.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Progress : public testing::Test
{
protected:
    void SetUp() override { CancelRequested = false; }
    void TearDown() override
    {
        ShowProgress(QString(), false, 0);
        Progress2()->hide();
        CancelRequested = false;
    }
};

// Runs the shape of every long operation: report progress until done or stopped, at most timeoutMs.
int runOperation(int steps, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    int step = 0;
    for (; step < steps && !CancelRequested && clock.elapsed() < timeoutMs; ++step) {
        ShowProgress(u"Counting codes"_s, true, double(step % 100));
        QTest::qSleep(1);
    }
    return step;
}

} // namespace

TEST_F(Progress, ShowsAndHidesAndSizesForTheStopButton)
{
    TProgressDlg *dialog = ProgressDlg();
    ShowProgress(QString(), true, 5);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->StopButton->isVisible());
    EXPECT_EQ(dialog->height(), 99);
    EXPECT_EQ(dialog->ProgressBar1->value(), 5);

    ShowProgress(u"Reading"_s, false, 62.5);
    EXPECT_FALSE(dialog->StopButton->isVisible());
    EXPECT_FALSE(dialog->StopShown);
    EXPECT_EQ(dialog->height(), 65);
    EXPECT_EQ(dialog->Label1->text(), u"Reading"_s);
    EXPECT_EQ(dialog->ProgressBar1->value(), 62);   // halves round to even

    ShowProgress(u"Reading"_s, false, 1e300);
    EXPECT_EQ(dialog->ProgressBar1->value(), 100);
    ShowProgress(u"Reading"_s, false, std::nan(""));
    EXPECT_EQ(dialog->ProgressBar1->value(), 0);

    ShowProgress(QString(), false, 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->Label1->text().isEmpty());
    EXPECT_EQ(ProgressDlg(), dialog);   // one instance for the whole run
}

TEST_F(Progress, StopEndsTheOperationThatPollsTheFlag)
{
    QTimer::singleShot(100, ProgressDlg(), [] { QTest::mouseClick(ProgressDlg()->StopButton, Qt::LeftButton); });
    const int done = runOperation(1000000, 5000);
    EXPECT_TRUE(CancelRequested);
    EXPECT_LT(done, 1000000);

    // The flag stays set until the next operation clears it.
    ShowProgress(QString(), false, 0);
    EXPECT_TRUE(CancelRequested);
}

TEST_F(Progress, OtherWindowsTakeNoInputWhileProgressIsShown)
{
    QMainWindow main;
    auto *command = new QPushButton(u"Run"_s, &main);
    main.setCentralWidget(command);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QSignalSpy started(command, &QPushButton::clicked);

    QTimer::singleShot(50, &main, [&] {
        QTest::mouseClick(command, Qt::LeftButton);
        QTest::keyClick(command, Qt::Key_Space);
        QTest::mouseClick(ProgressDlg()->StopButton, Qt::LeftButton);
    });
    runOperation(1000000, 5000);
    EXPECT_TRUE(CancelRequested);
    EXPECT_EQ(started.count(), 0);

    // A box that the operation opens itself takes input.
    QPushButton box(u"Answer"_s);
    box.show();
    QSignalSpy answered(&box, &QPushButton::clicked);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(answered.count(), 1);

    // Closing the main window in the middle of the operation is refused.
    QCloseEvent close;
    QCoreApplication::sendEvent(main.windowHandle(), &close);   // as the window manager's close button does
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(main.isVisible());

    ShowProgress(QString(), false, 0);
    QTest::mouseClick(command, Qt::LeftButton);
    EXPECT_EQ(started.count(), 1);
}

// Keys and clicks that arrived while the box was up and were not yet handed out when the operation ended
// are dropped with the box, not carried out in the window afterwards.
TEST_F(Progress, InputLeftWaitingWhenTheBoxGoesIsDropped)
{
    QMainWindow main;
    auto *command = new QPushButton(u"Run"_s, &main);
    main.setCentralWidget(command);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    command->setFocus();
    QSignalSpy started(command, &QPushButton::clicked);

    ShowProgress(u"Converting"_s, true, 10);
    QCoreApplication::postEvent(command, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s));
    QCoreApplication::postEvent(command, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s));
    ShowProgress(QString(), false, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(started.count(), 0);

    QTest::keyClick(command, Qt::Key_Space);
    EXPECT_EQ(started.count(), 1) << "the window takes keys again";
}

// Clicks the Stop button the way the window system delivers a click, modal windows considered.
void clickStopThroughItsWindow()
{
    TProgressDlg *dialog = ProgressDlg();
    const QPoint centre = dialog->StopButton->mapTo(dialog, dialog->StopButton->rect().center());
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

TEST_F(Progress, StopWorksForAnOperationRunFromAModalDialog)
{
    QDialog modal;
    QPushButton run(u"Run"_s, &modal);
    QSignalSpy runs(&run, &QPushButton::clicked);
    bool stopped = false;
    QTimer::singleShot(0, &modal, [&] {
        QTimer::singleShot(100, &modal, [&] {
            QTest::mouseClick(modal.windowHandle(), Qt::LeftButton, Qt::NoModifier, run.geometry().center());
            clickStopThroughItsWindow();
        });
        runOperation(1000000, 5000);
        stopped = CancelRequested;
        ShowProgress(QString(), false, 0);
        modal.accept();
    });
    modal.exec();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(runs.count(), 0);   // the dialog that started the operation cannot start it again

    // The progress dialog outlives the modal dialog it was shown over.
    ShowProgress(u"Again"_s, true, 1);
    EXPECT_TRUE(ProgressDlg()->isVisible());
}

TEST_F(Progress, ADialogClosedWithItsProgressStillShownLeavesNoWindowLocked)
{
    QPushButton other(u"Other"_s);
    other.show();
    QSignalSpy clicks(&other, &QPushButton::clicked);
    {
        auto modal = std::make_unique<QDialog>();
        QTimer::singleShot(0, modal.get(), [&] {
            ShowProgress(u"Working"_s, true, 10);
            modal->accept();   // the operation forgot to close its progress
        });
        modal->exec();
        EXPECT_EQ(ProgressDlg()->parentWidget(), modal.get());
    }
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_NE(ProgressDlg(), nullptr);   // made again
    EXPECT_FALSE(ProgressDlg()->isVisible());
}

TEST_F(Progress, TheExecuteBoxCancelsOnItsButtonAndOnEscape)
{
    TProgress2 *box = Progress2();
    EXPECT_EQ(box->windowTitle(), u"Execute"_s);
    EXPECT_EQ(box->ShowNbAnal->text(), u"1 of 1"_s);
    box->show();
    SetProgressTask(u"Counting words"_s);
    EXPECT_EQ(box->TaskName->text(), u"Counting words..."_s);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(CancelRequested);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    CancelRequested = false;
    box->show();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(CancelRequested);
    EXPECT_FALSE(box->isVisible());
}
