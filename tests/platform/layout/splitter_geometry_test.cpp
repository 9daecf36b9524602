#include "platform/layout/splitter_geometry.h"

#include "platform/widgets/rect_printer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

namespace {

using Sizes = QList<int>;

QList<int> SizesOf(const SplitterGeometry &g)
{
    QList<int> sizes;
    for (const SplitterGeometry::Pane &pane : g.panes())
        sizes.append(pane.size);
    return sizes;
}

// A splitter with exactly these pane sizes (they must add up to the extent) and minimums. The sizes are
// reached through the size writer alone: everything goes to the last pane, then each pane from the
// back takes what lies before its own end.
SplitterGeometry Make(TOrientation orientation, int width, int height, int thickness, const Sizes &sizes,
                      const Sizes &minimums = {}, int defaultMinimum = 32)
{
    SplitterGeometry g;
    g.setDefaultMinimum(0);
    g.setThickness(thickness);
    g.setOrientation(orientation);
    g.resize(width, height);
    for (qsizetype i = 0; i < sizes.size(); ++i)
        g.addPane(0, 0);
    for (int i = 0; i + 1 < g.paneCount(); ++i)
        g.setPaneSize(i, 0);
    int end = g.extent() - int(sizes.constLast());
    for (int i = g.paneCount() - 2; i >= 0; --i) {
        g.setPaneSize(i, end);
        end -= sizes.at(i);
    }
    EXPECT_EQ(SizesOf(g), sizes) << "fixture";
    for (qsizetype i = 0; i < minimums.size(); ++i)
        g.setPaneMinimum(int(i), minimums.at(i));
    g.setDefaultMinimum(defaultMinimum);
    return g;
}

int Sum(const Sizes &sizes)
{
    return std::accumulate(sizes.cbegin(), sizes.cend(), 0);
}

constexpr auto Horizontal = TOrientation::swHorizontal;
constexpr auto Vertical = TOrientation::swVertical;

} // namespace

TEST(SplitterGeometry, BarHalvesRoundToEven)
{
    const struct { int thickness, down, up; } cases[] = {
        {1, 0, 0}, {2, 1, 1}, {3, 1, 2}, {4, 2, 2}, {5, 2, 2}, {6, 3, 3}, {7, 3, 4},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SplitterGeometry::DownHalf(c.thickness), c.down) << c.thickness;
        EXPECT_EQ(SplitterGeometry::UpHalf(c.thickness), c.up) << c.thickness;
    }
}

TEST(SplitterGeometry, NewSplitterAndNewPanes)
{
    SplitterGeometry g;
    EXPECT_EQ(g.orientation(), Vertical);
    EXPECT_EQ(g.thickness(), 3);
    EXPECT_TRUE(g.proportionalResize());
    EXPECT_EQ(g.extent(), 400);

    EXPECT_EQ(g.addPane(0, 0), 0);
    EXPECT_EQ(SizesOf(g), Sizes({400}));   // one pane fills the splitter
    g.addPane(0, 0);
    EXPECT_EQ(SizesOf(g), Sizes({325, 75}));

    SplitterGeometry h;
    h.setOrientation(Horizontal);
    h.addPane(0, 0);
    h.addPane(0, 0);
    EXPECT_EQ(SizesOf(h), Sizes({150, 50}));
}

TEST(SplitterGeometry, ThicknessIsAByteOfAtLeastOne)
{
    SplitterGeometry g;
    const struct { int in, out; } cases[] = {{0, 1}, {-4, 1}, {1, 1}, {3, 3}, {255, 255}, {300, 255}};
    for (const auto &c : cases) {
        g.setThickness(c.in);
        EXPECT_EQ(g.thickness(), c.out) << c.in;
    }
}

struct LayoutCase
{
    const char *name;
    TOrientation orientation;
    int width, height, thickness;
    Sizes sizes;
    QList<QRect> rects;
};
void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }
class SplitterLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(SplitterLayoutTest, PanesAndBarsTileTheSplitter)
{
    const LayoutCase &c = GetParam();
    const SplitterGeometry g = Make(c.orientation, c.width, c.height, c.thickness, c.sizes);
    const QList<QRect> rects = g.paneRects();
    ASSERT_EQ(rects.size(), c.rects.size());
    for (qsizetype i = 0; i < rects.size(); ++i)
        EXPECT_EQ(rects.at(i), c.rects.at(i)) << "pane " << i;
    // Each bar lies between its two panes, and nothing runs past the splitter's far edge.
    for (int i = 0; i + 1 < g.paneCount(); ++i) {
        const QRect bar = g.barBounds(i);
        if (c.orientation == Horizontal)
            EXPECT_LE(bar.top(), rects.at(i + 1).top()) << "bar " << i;
        else
            EXPECT_LE(bar.left(), rects.at(i + 1).left()) << "bar " << i;
    }
    const QRect last = rects.constLast();
    EXPECT_EQ(c.orientation == Horizontal ? last.bottom() + 1 : last.right() + 1, g.extent());
}

INSTANTIATE_TEST_SUITE_P(SplitterGeometry, SplitterLayoutTest, testing::Values(
    // 100 and 200 in 300 with thickness 3: pane 0 is rows 0-98, the bar 99-101, pane 1 starts at 102.
    LayoutCase{"two_panes_100_200", Horizontal, 50, 300, 3, {100, 200},
               {QRect(0, 0, 50, 99), QRect(0, 102, 50, 198)}},
    LayoutCase{"three_panes_side_by_side", Vertical, 300, 40, 3, {100, 100, 100},
               {QRect(0, 0, 99, 40), QRect(102, 0, 97, 40), QRect(202, 0, 98, 40)}},
    LayoutCase{"even_thickness", Horizontal, 50, 300, 4, {100, 200},
               {QRect(0, 0, 50, 98), QRect(0, 102, 50, 198)}},
    // Thickness 1 and 5 round their upper half down; the last pane still ends at the edge.
    LayoutCase{"thickness_one", Horizontal, 50, 300, 1, {100, 200},
               {QRect(0, 0, 50, 100), QRect(0, 101, 50, 199)}},
    LayoutCase{"thickness_five", Vertical, 300, 40, 5, {100, 200},
               {QRect(0, 0, 98, 40), QRect(103, 0, 197, 40)}},
    LayoutCase{"single_pane_fills", Horizontal, 50, 300, 3, {300}, {QRect(0, 0, 50, 300)}},
    LayoutCase{"pane_thinner_than_its_bars", Horizontal, 50, 300, 3, {100, 3, 197},
               {QRect(0, 0, 50, 99), QRect(0, 102, 50, 0), QRect(0, 105, 50, 195)}}),
    [](const auto &info) { return std::string(info.param.name); });

struct SizeCase
{
    const char *name;
    Sizes sizes;
    Sizes minimums;
    int index, value;
    Sizes expected;
};
void PrintTo(const SizeCase &c, std::ostream *os) { *os << c.name; }
class SplitterPaneSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SplitterPaneSizeTest, NextPaneTakesTheDifferenceWithinMinimums)
{
    const SizeCase &c = GetParam();
    SplitterGeometry g = Make(Horizontal, 50, Sum(c.sizes), 3, c.sizes, c.minimums);
    g.setPaneSize(c.index, c.value);
    EXPECT_EQ(SizesOf(g), c.expected);
    EXPECT_EQ(Sum(SizesOf(g)), g.extent());
}

INSTANTIATE_TEST_SUITE_P(SplitterGeometry, SplitterPaneSizeTest, testing::Values(
    SizeCase{"plain", {100, 200}, {20, 30}, 0, 150, {150, 150}},
    // Limit: next pane's size + own size - thickness - next pane's minimum = 200 + 100 - 3 - 30.
    SizeCase{"clamped_at_limit", {100, 200}, {20, 30}, 0, 500, {267, 33}},
    SizeCase{"exactly_the_limit", {100, 200}, {20, 30}, 0, 267, {267, 33}},
    SizeCase{"clamped_at_own_minimum", {100, 200}, {20, 30}, 0, 5, {20, 280}},
    // A negative size is below the minimum, not a huge unsigned number clamped at the limit.
    SizeCase{"negative_gives_minimum", {100, 200}, {20, 30}, 0, -40, {20, 280}},
    SizeCase{"default_minimum_twice_scroll_bar", {100, 200}, {0, 30}, 0, 5, {32, 268}},
    SizeCase{"last_pane_follows_the_others", {100, 200}, {20, 30}, 1, 50, {100, 200}},
    SizeCase{"middle_pane_trades_with_next_only", {100, 100, 100}, {20, 20, 20}, 1, 150, {100, 150, 50}},
    // The middle and last panes together hold less than their minimums and a bar: left alone.
    SizeCase{"pair_too_small_stays", {260, 20, 20}, {23, 23, 23}, 1, 25, {260, 20, 20}},
    SizeCase{"index_out_of_range", {100, 200}, {20, 30}, 5, 10, {100, 200}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SplitterGeometry, SinglePaneSizeIsTheExtent)
{
    SplitterGeometry g = Make(Horizontal, 50, 300, 3, {300});
    g.setPaneSize(0, 120);
    EXPECT_EQ(SizesOf(g), Sizes({300}));
}

struct ResizeCase
{
    const char *name;
    bool proportional;
    Sizes sizes;
    Sizes minimums;
    int newExtent;
    Sizes expected;
};
void PrintTo(const ResizeCase &c, std::ostream *os) { *os << c.name; }
class SplitterResizeTest : public testing::TestWithParam<ResizeCase> {};

TEST_P(SplitterResizeTest, SizesFollowTheSplitter)
{
    const ResizeCase &c = GetParam();
    SplitterGeometry g = Make(Horizontal, 50, Sum(c.sizes), 1, c.sizes, c.minimums);
    g.setProportionalResize(c.proportional);
    g.resize(50, c.newExtent);
    EXPECT_EQ(SizesOf(g), c.expected);
    EXPECT_EQ(g.extent(), c.newExtent);
}

INSTANTIATE_TEST_SUITE_P(SplitterGeometry, SplitterResizeTest, testing::Values(
    ResizeCase{"proportional_grows_every_pane", true, {100, 200}, {}, 600, {200, 400}},
    ResizeCase{"fixed_grows_the_last_pane", false, {100, 200}, {}, 600, {100, 500}},
    ResizeCase{"proportional_shrinks_every_pane", true, {100, 100, 100}, {}, 150, {50, 50, 50}},
    ResizeCase{"proportional_rounds_halves_to_even", true, {1, 3}, {1, 1}, 6, {2, 4}},
    ResizeCase{"fixed_shrinks_the_last_pane", false, {100, 200}, {20, 30}, 250, {100, 150}},
    // The last pane stops at its minimum; the pane before it gives up the rest.
    ResizeCase{"fixed_last_pane_keeps_its_minimum", false, {100, 200}, {20, 30}, 120, {90, 30}},
    ResizeCase{"fixed_below_all_minimums", false, {100, 200}, {20, 30}, 40, {20, 20}},
    // Where even the minimums do not fit, no size goes below 0 and they still fill the splitter.
    ResizeCase{"fixed_smaller_than_the_minimums", false, {100, 200}, {20, 30}, 10, {10, 0}},
    ResizeCase{"fixed_nearest_pane_gives_first", false, {100, 100, 100}, {20, 20, 50}, 100, {30, 20, 50}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SplitterGeometry, ZeroSizeIsIgnored)
{
    SplitterGeometry g = Make(Horizontal, 50, 300, 3, {100, 200});
    g.resize(50, 0);
    g.resize(0, 300);
    EXPECT_EQ(g.width(), 50);
    EXPECT_EQ(g.height(), 300);
    EXPECT_EQ(SizesOf(g), Sizes({100, 200}));
}

TEST(SplitterGeometry, AddingAPaneMakesRoomInTheOthers)
{
    SplitterGeometry g = Make(Horizontal, 50, 300, 3, {100, 200});
    g.addPane(100, 0);
    EXPECT_EQ(SizesOf(g), Sizes({67, 133, 100}));

    // A pane larger than the splitter: every pane is scaled instead of the others going negative.
    SplitterGeometry h = Make(Horizontal, 50, 300, 3, {100, 200});
    h.addPane(400, 0);
    EXPECT_EQ(SizesOf(h), Sizes({43, 86, 171}));
}

TEST(SplitterGeometry, RemovingTheMiddlePaneFillsItsRoom)
{
    SplitterGeometry scaled = Make(Horizontal, 50, 300, 3, {100, 100, 100});
    scaled.removePane(1);
    EXPECT_EQ(SizesOf(scaled), Sizes({150, 150}));

    SplitterGeometry fitted = Make(Horizontal, 50, 300, 3, {100, 100, 100});
    fitted.setProportionalResize(false);
    fitted.removePane(1);
    EXPECT_EQ(SizesOf(fitted), Sizes({100, 200}));

    fitted.removePane(2);
    fitted.removePane(-1);
    EXPECT_EQ(SizesOf(fitted), Sizes({100, 200}));
    fitted.removePane(0);
    EXPECT_EQ(SizesOf(fitted), Sizes({300}));
}

TEST(SplitterGeometry, MovingAPaneTakesItsSizeAndMinimumAlong)
{
    SplitterGeometry g = Make(Horizontal, 50, 300, 3, {50, 100, 150}, {10, 20, 30});
    g.movePane(0, 2);
    EXPECT_EQ(SizesOf(g), Sizes({100, 150, 50}));
    EXPECT_EQ(g.paneMinimum(2), 10);
    g.movePane(0, 7);
    EXPECT_EQ(SizesOf(g), Sizes({100, 150, 50}));
}

TEST(SplitterGeometry, TurningConvertsSizesInProportion)
{
    // 10 / 400 x 100 = 2.5 and 390 / 400 x 100 = 97.5: both halves go to the even neighbour.
    SplitterGeometry g = Make(Vertical, 400, 100, 3, {10, 390});
    g.setOrientation(Horizontal);
    EXPECT_EQ(SizesOf(g), Sizes({2, 98}));
    EXPECT_EQ(g.extent(), 100);
    g.setOrientation(Vertical);
    EXPECT_EQ(SizesOf(g), Sizes({8, 392}));
    EXPECT_EQ(g.paneRects().constFirst(), QRect(0, 0, 7, 100));
}

struct HitCase { const char *name; QPoint point; int bar; };

TEST(SplitterGeometry, BarHitsReachOnePixelBeforeAndTwoAfterTheBoundary)
{
    const SplitterGeometry g = Make(Horizontal, 50, 300, 3, {100, 200});
    const HitCase cases[] = {
        {"above", QPoint(10, 98), -1}, {"first_row", QPoint(10, 99), 0}, {"boundary", QPoint(10, 100), 0},
        {"two_after", QPoint(10, 102), 0}, {"below", QPoint(10, 103), -1}, {"left_of", QPoint(-1, 100), -1},
        {"right_edge", QPoint(49, 100), 0}, {"right_of", QPoint(50, 100), -1},
    };
    for (const HitCase &c : cases)
        EXPECT_EQ(g.barAt(c.point), c.bar) << c.name;
    EXPECT_EQ(g.barRectAt(100), QRect(0, 99, 50, 4));

    // Overlapping bar rectangles: the later bar wins.
    const SplitterGeometry close = Make(Vertical, 300, 40, 3, {100, 3, 197});
    EXPECT_EQ(close.barAt(QPoint(102, 5)), 1);
    EXPECT_EQ(close.barAt(QPoint(101, 5)), 0);
}

TEST(SplitterGeometry, DraggedBarStaysBetweenTheMinimums)
{
    const SplitterGeometry g = Make(Horizontal, 50, 300, 3, {100, 100, 100}, {20, 20, 30});
    const struct { int in, out; } cases[] = {{50, 120}, {120, 120}, {200, 200}, {270, 270}, {290, 270}};
    for (const auto &c : cases)
        EXPECT_EQ(g.clampDrag(1, c.in), c.out) << c.in;
    EXPECT_EQ(g.clampDrag(0, -10), 20);

    // Two panes too small for their minimums: the bar stays where it is.
    const SplitterGeometry tight = Make(Horizontal, 50, 300, 3, {260, 20, 20}, {23, 23, 23});
    EXPECT_EQ(tight.clampDrag(1, 290), 280);
}

TEST(SplitterGeometry, FinishedDragPutsTheBoundaryAtTheDragPoint)
{
    const struct { const char *name; int coordinate; Sizes expected; } cases[] = {
        // A press and release without moving, anywhere on the bar's hit rectangle.
        {"pressed_before_boundary", 99, {99, 201}},
        {"pressed_on_boundary", 100, {100, 200}},
        {"pressed_after_boundary", 102, {102, 198}},
        {"moved", 180, {180, 120}},
        // The drag clamp lets the bar reach the next pane's minimum; the size writer keeps the bar too.
        {"to_the_far_limit", 270, {267, 33}},
    };
    for (const auto &c : cases) {
        SplitterGeometry g = Make(Horizontal, 50, 300, 3, {100, 200}, {20, 30});
        g.finishDrag(0, c.coordinate);
        EXPECT_EQ(SizesOf(g), c.expected) << c.name;
    }
}
