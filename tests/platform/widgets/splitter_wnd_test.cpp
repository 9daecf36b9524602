/*
 * Drives a splitter with synthetic mouse events, resizes and pane changes, and compares sizes,
 * geometry, signals and grabbed pixels with worked figures. A pane's size includes its share of
 * the bar beside it, so the sizes add up to the splitter's length while the visible geometry is
 * shorter. The fixture's tests start from the sizes 100 and 200; the free tests build splitters of
 * their own. A drag is a press on a bar, moves and a release, and the panes get their new sizes at
 * the release.
 */
#include "platform/widgets/splitter_wnd.h"

#include "rect_printer.h"
#include "support/qt_printers.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

using Sizes = QList<int>;

// Reads the sizes in index order. They include the rows taken by bars, so they are not the heights
// of the pane widgets.
Sizes PaneSizes(const TSplitterWnd &splitter)
{
    Sizes sizes;
    for (int i = 0; i < splitter.PaneCount(); ++i)
        sizes.append(splitter.GetPane(i)->PaneSize());
    return sizes;
}

void Paint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

// Finds the bar by its object name among the direct children, so a renamed or deeper placed widget
// gives null here.
QWidget *DragBar(const TSplitterWnd &splitter)
{
    return splitter.findChild<QWidget *>(u"DragBar"_s, Qt::FindDirectChildrenOnly);
}

// A shown splitter, 50 wide and 300 high, panes stacked: pane 0 of size 100 (minimum 20) over pane 1
// of size 200 (minimum 30), bars 3 thick.
class SplitterWndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(200, 400);
        m_splitter = new TSplitterWnd(m_host.get());
        // With swHorizontal the panes lie one above the other, which is why the drags below change
        // only the row.
        m_splitter->SetOrientation(TOrientation::swHorizontal);
        m_splitter->setGeometry(0, 0, 50, 300);
        m_top = new TPane(m_splitter);
        m_bottom = new TPane(m_splitter);
        m_top->SetMinPaneSize(20);
        m_bottom->SetMinPaneSize(30);
        // Given after both panes exist: pane 0 takes 100 and pane 1 the remaining 200.
        m_top->SetPaneSize(100);
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
        // Asserted here so that a later mismatch comes from what the test itself did.
        ASSERT_EQ(PaneSizes(splitter()), Sizes({100, 200}));
    }

    // Column 25 is the middle of the width and has no effect on the result. The release comes at
    // the row of the last move or, with no moves, at the row of the press.
    void drag(int from, const QList<int> &moves)
    {
        QTest::mousePress(m_splitter, Qt::LeftButton, {}, QPoint(25, from));
        int last = from;
        for (const int y : moves) {
            QTest::mouseMove(m_splitter, QPoint(25, y));
            last = y;
        }
        QTest::mouseRelease(m_splitter, Qt::LeftButton, {}, QPoint(25, last));
    }

    TSplitterWnd &splitter() { return *m_splitter; }

    // Owns the splitter as its child, and through it the panes; the pointers below own nothing. A
    // test that deletes a pane must not use its pointer again.
    std::unique_ptr<QWidget> m_host;
    TSplitterWnd *m_splitter = nullptr;
    TPane *m_top = nullptr;
    TPane *m_bottom = nullptr;
};

} // namespace

TEST_F(SplitterWndTest, PanesTakeTheirBoundsFromTheirSizes)
{
    // The panes meet at 100, and the bar of 3 covers rows 99 to 101. It takes one row from the top
    // pane and two from the bottom one, which leaves heights of 99 and 198.
    EXPECT_EQ(m_top->geometry(), QRect(0, 0, 50, 99));
    EXPECT_EQ(m_bottom->geometry(), QRect(0, 102, 50, 198));
    EXPECT_EQ(m_top->PaneIndex(), 0);
    EXPECT_EQ(m_bottom->PaneIndex(), 1);
    EXPECT_EQ(splitter().GetPane(1), m_bottom);
    EXPECT_EQ(splitter().GetPane(2), nullptr);
    EXPECT_EQ(splitter().GetPane(-1), nullptr);
    EXPECT_TRUE(m_top->isVisible());
    // The split cursor shows on the bars only; the panes keep the arrow.
    EXPECT_EQ(splitter().cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(m_top->cursor().shape(), Qt::ArrowCursor);

    // Thickness 0 is stored as 1, and the panes are laid out at once.
    splitter().SetThickness(0);
    EXPECT_EQ(splitter().Thickness(), 1);
    // A bar of 1 takes row 100 from the bottom pane alone: 100 + 1 + 199 = 300.
    EXPECT_EQ(m_top->geometry(), QRect(0, 0, 50, 100));
    EXPECT_EQ(m_bottom->geometry(), QRect(0, 101, 50, 199));
}

TEST_F(SplitterWndTest, DraggingABarResizesTheTwoPanes)
{
    // The row of the release becomes the size of pane 0 within limits. 299 is cut to 300 - 30 - 3
    // = 267, the second pane's minimum and the bar taken off; -50 is raised to the first pane's
    // minimum of 20. For 150, 60, 130 only the last row counts, and a press at 101 without a move
    // still sets 101.
    const struct { const char *name; int press; QList<int> moves; Sizes sizes; } cases[] = {
        {"down", 100, {150}, {150, 150}},
        {"press_and_release_in_place", 101, {}, {101, 199}},
        {"past_the_next_minimum", 100, {299}, {267, 33}},
        {"above_the_top", 100, {-50}, {20, 280}},
        {"back_and_forth", 100, {150, 60, 130}, {130, 170}},
    };
    for (const auto &c : cases) {
        // Each row needs the start sizes again, because the drag before it has changed them.
        m_top->SetPaneSize(100);
        ASSERT_EQ(PaneSizes(splitter()), Sizes({100, 200}));
        // Created after the reset, so it counts the drag alone: one signal per drag, however many
        // moves it had.
        QSignalSpy resized(m_splitter, &TSplitterWnd::PaneResize);
        drag(c.press, c.moves);
        EXPECT_EQ(PaneSizes(splitter()), c.sizes) << c.name;
        EXPECT_EQ(resized.count(), 1) << c.name;
        EXPECT_EQ(splitter().DraggedBar(), -1) << c.name;
        // One of the bar's three rows comes out of pane 0's size.
        EXPECT_EQ(m_top->height(), c.sizes.at(0) - 1) << c.name;
        EXPECT_EQ(m_bottom->geometry().bottom(), 299) << c.name;
    }
}

TEST_F(SplitterWndTest, NoDragWithoutSizingOrOffTheBars)
{
    // One spy covers all the attempts, so its count of 0 at the end speaks for each of them.
    QSignalSpy resized(m_splitter, &TSplitterWnd::PaneResize);

    splitter().SetAllowSizing(false);
    // The same movement resizes the panes when sizing is allowed, so only the setting can hold it
    // back.
    drag(100, {150});
    EXPECT_EQ(PaneSizes(splitter()), Sizes({100, 200}));
    splitter().SetAllowSizing(true);

    drag(60, {150});     // inside the top pane's rows
    EXPECT_EQ(PaneSizes(splitter()), Sizes({100, 200}));

    // The point lies on the bar, where the left button would start a drag, so here the button
    // decides.
    QTest::mousePress(m_splitter, Qt::RightButton, {}, QPoint(25, 100));
    EXPECT_EQ(splitter().DraggedBar(), -1);
    QTest::mouseRelease(m_splitter, Qt::RightButton, {}, QPoint(25, 100));

    EXPECT_EQ(resized.count(), 0);
}

TEST_F(SplitterWndTest, DragBarIsDrawnAndErasedThroughItsEvents)
{
    QStringList calls;
    // Both handlers write to one list, which checks the order of drawing and erasing as well as
    // their number.
    QObject::connect(m_splitter, &TSplitterWnd::DrawDragRect, m_splitter, [&](QRect &rect, bool &) {
        calls.append(u"draw %1"_s.arg(rect.y()));
        EXPECT_EQ(rect.height(), 4);
        EXPECT_EQ(rect.width(), 50);
    });
    QObject::connect(m_splitter, &TSplitterWnd::EraseDragRect, m_splitter,
            [&](QRect &rect, bool &) { calls.append(u"erase %1"_s.arg(rect.y())); });

    QTest::mousePress(m_splitter, Qt::LeftButton, {}, QPoint(25, 100));
    ASSERT_NE(DragBar(splitter()), nullptr);
    EXPECT_TRUE(DragBar(splitter())->isVisible());
    // The drag bar starts one row above the pointer and is one row higher than the splitter's bar
    // of 3: a press at 100 covers rows 99 to 102.
    EXPECT_EQ(DragBar(splitter())->geometry(), QRect(0, 99, 50, 4));
    QTest::mouseMove(m_splitter, QPoint(25, 140));
    QTest::mouseMove(m_splitter, QPoint(25, 140));   // the same place: nothing redrawn
    EXPECT_EQ(DragBar(splitter())->geometry(), QRect(0, 139, 50, 4));
    QTest::mouseRelease(m_splitter, Qt::LeftButton, {}, QPoint(25, 140));
    // The bar widget is hidden, not deleted, so it can still be found after the release.
    EXPECT_FALSE(DragBar(splitter())->isVisible());
    // The press draws at 99, the first move erases that before it draws at 139, and the release
    // erases the last one.
    EXPECT_EQ(calls, QStringList({u"draw 99"_s, u"erase 99"_s, u"draw 139"_s, u"erase 139"_s}));
}

TEST_F(SplitterWndTest, HidingEndsADragWithoutResizing)
{
    int erased = 0;
    QObject::connect(m_splitter, &TSplitterWnd::EraseDragRect, m_splitter, [&](QRect &, bool &) { ++erased; });
    QSignalSpy resized(m_splitter, &TSplitterWnd::PaneResize);
    QTest::mousePress(m_splitter, Qt::LeftButton, {}, QPoint(25, 100));
    QTest::mouseMove(m_splitter, QPoint(25, 160));
    ASSERT_EQ(erased, 1);   // the move erased the bar at 100
    m_splitter->hide();
    EXPECT_EQ(splitter().DraggedBar(), -1);
    EXPECT_EQ(erased, 2);
    // Under a hidden parent isVisible() is false in any case; isVisibleTo() tells whether the bar
    // itself was hidden.
    EXPECT_FALSE(DragBar(splitter())->isVisibleTo(m_splitter));
    // This release belongs to a drag that has ended already, so it must not set the size to 160.
    QTest::mouseRelease(m_splitter, Qt::LeftButton, {}, QPoint(25, 160));
    EXPECT_EQ(PaneSizes(splitter()), Sizes({100, 200}));
    EXPECT_EQ(resized.count(), 0);
}

TEST_F(SplitterWndTest, DragRectHandlersMoveOrTakeOverTheBar)
{
    bool ownerDraw = true;
    // Both arguments are references that the splitter reads after the handler returns. The changed
    // rectangle becomes the bar's geometry, 50 - 5 - 5 = 40 wide, and the flag tells whether the
    // splitter shows its own bar.
    QObject::connect(m_splitter, &TSplitterWnd::DrawDragRect, m_splitter, [&](QRect &rect, bool &own) {
        rect.adjust(5, 0, -5, 0);
        own = ownerDraw;
    });
    QTest::mousePress(m_splitter, Qt::LeftButton, {}, QPoint(25, 100));
    EXPECT_EQ(DragBar(splitter())->geometry(), QRect(5, 99, 40, 4));
    QTest::mouseRelease(m_splitter, Qt::LeftButton, {}, QPoint(25, 100));

    // With the flag false the bar stays hidden through press and move, yet the drag goes on: the
    // release at 120 gives 120 and 180.
    ownerDraw = false;
    QTest::mousePress(m_splitter, Qt::LeftButton, {}, QPoint(25, 100));
    EXPECT_FALSE(DragBar(splitter())->isVisible());
    QTest::mouseMove(m_splitter, QPoint(25, 120));
    EXPECT_FALSE(DragBar(splitter())->isVisible());
    QTest::mouseRelease(m_splitter, Qt::LeftButton, {}, QPoint(25, 120));
    EXPECT_EQ(PaneSizes(splitter()), Sizes({120, 180}));
}

TEST_F(SplitterWndTest, DragBarInvertsWhatLiesUnderIt)
{
    Paint(m_top, Qt::red);
    Paint(m_bottom, Qt::blue);
    const QRgb blue = qRgb(0, 0, 255);
    // Each channel is turned round, 255 less its value, so (0, 0, 255) becomes (255, 255, 0).
    const QRgb inverted = qRgb(255, 255, 0);

    // The bar at 101 covers rows 100-103; rows 102 and 103 are the bottom pane's.
    splitter().SetBarStyle(TBarStyle::sbSolid);
    QTest::mousePress(m_splitter, Qt::LeftButton, {}, QPoint(25, 101));
    // Grabbed while the button is still down, since the release takes the bar away.
    QImage shown = m_splitter->grab().toImage();
    EXPECT_EQ(shown.pixel(10, 102), inverted);
    EXPECT_EQ(shown.pixel(11, 102), inverted);
    // The first row below the bar keeps the pane's colour.
    EXPECT_EQ(shown.pixel(10, 104), blue);
    QTest::mouseRelease(m_splitter, Qt::LeftButton, {}, QPoint(25, 101));
    // The press and release at 101 have moved the boundary by one row, so it is put back before
    // the next style is tried.
    m_top->SetPaneSize(100);

    splitter().SetBarStyle(TBarStyle::sbCheckered);
    QTest::mousePress(m_splitter, Qt::LeftButton, {}, QPoint(25, 101));
    shown = m_splitter->grab().toImage();
    // Every second pixel is inverted, shifted by one from row to row: column plus row is even for
    // (10, 102), which stays blue, and odd for (11, 102) and (10, 103).
    EXPECT_EQ(shown.pixel(10, 102), blue);
    EXPECT_EQ(shown.pixel(11, 102), inverted);
    EXPECT_EQ(shown.pixel(10, 103), inverted);
    QTest::mouseRelease(m_splitter, Qt::LeftButton, {}, QPoint(25, 101));
    m_top->SetPaneSize(100);

    shown = m_splitter->grab().toImage();
    EXPECT_EQ(shown.pixel(11, 102), blue);   // erased: the screen is as before
}

TEST_F(SplitterWndTest, ResizingScalesOrRefits)
{
    QSignalSpy resized(m_splitter, &TSplitterWnd::Resized);
    m_splitter->resize(50, 600);
    // The length doubles from 300 to 600, and so do both sizes; the bar keeps its 3 rows, so the
    // bottom pane starts at 202.
    EXPECT_EQ(PaneSizes(splitter()), Sizes({200, 400}));
    EXPECT_EQ(m_bottom->geometry(), QRect(0, 202, 50, 398));
    EXPECT_GE(resized.count(), 1);

    splitter().SetProportionalResize(false);
    m_splitter->resize(50, 300);
    // Without scaling pane 0 keeps its 200, and the last pane takes the whole loss: 400 - 300 =
    // 100.
    EXPECT_EQ(PaneSizes(splitter()), Sizes({200, 100}));

    // A collapsed splitter keeps its sizes for when it comes back.
    m_splitter->resize(50, 0);
    m_splitter->resize(50, 300);
    EXPECT_EQ(PaneSizes(splitter()), Sizes({200, 100}));
}

TEST(SplitterWnd, SizeGivenBeforeShowingCounts)
{
    TSplitterWnd splitter;
    splitter.SetOrientation(TOrientation::swHorizontal);
    splitter.resize(50, 300);
    auto *first = new TPane(&splitter);
    auto *second = new TPane(&splitter);
    // The second pane joins with a size of 50, which the first gives up out of 300.
    EXPECT_EQ(first->PaneSize(), 250);
    EXPECT_EQ(second->PaneSize(), 50);
    splitter.resize(50, 600);
    // The sizes have to follow a resize even though this splitter is never shown.
    EXPECT_EQ(first->PaneSize() + second->PaneSize(), 600);
}

TEST_F(SplitterWndTest, PanesJoinLeaveAndMove)
{
    auto *third = new TPane;
    third->SetPaneSize(60);
    splitter().AddPane(third);
    EXPECT_EQ(third->parentWidget(), m_splitter);
    EXPECT_EQ(third->PaneIndex(), 2);
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(third->PaneSize(), 60);
    // Adding a pane that is already there is no error and makes no second entry.
    splitter().AddPane(third);
    EXPECT_EQ(splitter().PaneCount(), 3);

    // Deleting the middle pane renumbers the others, and they fill the splitter.
    delete m_bottom;
    ASSERT_EQ(splitter().PaneCount(), 2);
    EXPECT_EQ(third->PaneIndex(), 1);
    EXPECT_EQ(m_top->PaneSize() + third->PaneSize(), 300);
    EXPECT_EQ(third->geometry().bottom(), 299);

    // Detached: a hidden child of the splitter that keeps its size, not a window of its own.
    const int size = third->PaneSize();
    third->SetSplitterWnd(nullptr);
    EXPECT_EQ(splitter().PaneCount(), 1);
    EXPECT_EQ(third->PaneIndex(), -1);
    EXPECT_EQ(third->parentWidget(), m_splitter);
    EXPECT_TRUE(third->isHidden());
    EXPECT_EQ(third->PaneSize(), size);
    // The pane that remains takes up the room of the one that left.
    EXPECT_EQ(m_top->PaneSize(), 300);

    // Re-attached with its size; shown by the caller, as it was hidden.
    third->SetSplitterWnd(m_splitter);
    EXPECT_EQ(PaneSizes(splitter()), Sizes({300 - size, size}));
    EXPECT_TRUE(third->isHidden());
    third->show();

    // An index below 0 is taken as 0. The sizes travel with their panes, so their order turns
    // round too.
    third->SetPaneIndex(-3);
    EXPECT_EQ(splitter().GetPane(0), third);
    EXPECT_EQ(m_top->PaneIndex(), 1);
    EXPECT_EQ(PaneSizes(splitter()), Sizes({size, 300 - size}));
    EXPECT_EQ(third->geometry().top(), 0);

    // To another splitter, and away behind the splitter's back.
    TSplitterWnd other(m_host.get());
    // The pane becomes a child of the local splitter and is destroyed with it when the test ends,
    // before the fixture's host goes.
    third->SetSplitterWnd(&other);
    EXPECT_EQ(splitter().PaneCount(), 1);
    EXPECT_EQ(other.GetPane(0), third);
    EXPECT_EQ(third->parentWidget(), &other);
    // A plain change of parent, not a call to the splitter, which has to notice that its child is
    // gone; both sides must forget each other.
    m_top->setParent(m_host.get());
    EXPECT_EQ(splitter().PaneCount(), 0);
    EXPECT_EQ(m_top->SplitterWnd(), nullptr);
    EXPECT_EQ(m_top->PaneIndex(), -1);
    delete m_top;
}

TEST_F(SplitterWndTest, RemovedPaneStaysAHiddenChild)
{
    auto *third = new TPane(m_splitter);
    splitter().RemovePane(m_bottom);
    EXPECT_EQ(m_bottom->SplitterWnd(), nullptr);
    EXPECT_TRUE(m_bottom->isHidden());
    EXPECT_EQ(third->PaneIndex(), 1);
    // Removing a pane that has left already changes nothing: the top and the third pane remain.
    splitter().RemovePane(m_bottom);
    EXPECT_EQ(splitter().PaneCount(), 2);
}

TEST(SplitterWnd, DestroyingTheSplitterDestroysItsPanes)
{
    auto splitter = std::make_unique<TSplitterWnd>();
    // A QPointer becomes null when its object is deleted, so the checks need not touch a destroyed
    // pane.
    QPointer<TPane> first = new TPane(splitter.get());
    QPointer<TPane> second = new TPane(splitter.get());
    splitter.reset();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST(SplitterWnd, CursorFollowsTheOrientation)
{
    TSplitterWnd splitter;
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitHCursor);
    // Turned before any pane is added, as a form builds it.
    splitter.SetOrientation(TOrientation::swHorizontal);
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitVCursor);
    // The cursor set here belongs to swVertical, so nothing changes while the splitter is
    // horizontal; it shows only after the turn at the end of the test.
    splitter.SetCursorVert(QCursor(Qt::SizeHorCursor));
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitVCursor);
    splitter.SetCursorHorz(QCursor(Qt::SizeVerCursor));
    EXPECT_EQ(splitter.cursor().shape(), Qt::SizeVerCursor);
    splitter.SetOrientation(TOrientation::swVertical);
    EXPECT_EQ(splitter.cursor().shape(), Qt::SizeHorCursor);
}
