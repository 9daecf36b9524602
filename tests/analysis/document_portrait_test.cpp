// The document portrait's layout without a widget: bars made from a document's codings, the rows'
// sort orders, the rectangles of positional and stacked bars, and the small arithmetic around them.

#include "analysis/document_portrait.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Found by the printer through the type's own namespace.
void PrintTo(const PortraitRect &r, std::ostream *os);
void PrintTo(const PortraitRect &r, std::ostream *os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

struct Span
{
    QString code;
    int start;
    int end;
    bool operator==(const Span &other) const = default;
};

void PrintTo(const Span &s, std::ostream *os)
{
    *os << s.code.toStdString() << "[" << s.start << "," << s.end << ")";
}

QList<Span> spans(const QList<PortraitBar> &bars)
{
    QList<Span> result;
    for (const PortraitBar &bar : bars)
        result.append({bar.code, bar.start, bar.end});
    return result;
}

WinColor colourOf(const QString &code)
{
    if (code == u"A"_s)
        return 0x00FF00;
    if (code == u"B"_s)
        return 0x0000FF;
    return 0x101010;
}

struct BarCase
{
    const char *name;
    QList<PortraitMark> marks;
    QList<Span> bars;
};

void PrintTo(const BarCase &c, std::ostream *os)
{
    *os << c.name;
}

class PortraitBarsTest : public testing::TestWithParam<BarCase> {};

TEST_P(PortraitBarsTest, MergesEachCodesCodingsInStartOrder)
{
    const BarCase &c = GetParam();
    EXPECT_EQ(spans(BuildPortraitBars(c.marks, colourOf)), c.bars);
}

INSTANTIATE_TEST_SUITE_P(
    Portrait, PortraitBarsTest,
    testing::Values(
        BarCase{"none", {}, {}},
        BarCase{"separate", {{u"A"_s, 1, 5}, {u"A"_s, 10, 20}}, {{u"A"_s, 1, 5}, {u"A"_s, 10, 20}}},
        BarCase{"nested", {{u"A"_s, 1, 50}, {u"A"_s, 10, 20}}, {{u"A"_s, 1, 50}}},
        BarCase{"overlapping", {{u"A"_s, 1, 30}, {u"A"_s, 20, 40}}, {{u"A"_s, 1, 40}}},
        BarCase{"touching", {{u"A"_s, 1, 10}, {u"A"_s, 10, 15}}, {{u"A"_s, 1, 15}}},
        // The margin lists marks by line top: on one line a later start may come first.
        BarCase{"same_line_out_of_order", {{u"A"_s, 20, 30}, {u"A"_s, 5, 25}}, {{u"A"_s, 5, 30}}},
        // Another code between two overlapping codings of one code does not split its bar.
        BarCase{"interleaved_codes",
                {{u"A"_s, 1, 30}, {u"B"_s, 5, 8}, {u"A"_s, 10, 40}},
                {{u"A"_s, 1, 40}, {u"B"_s, 5, 8}}},
        BarCase{"one_character", {{u"B"_s, 7, 8}}, {{u"B"_s, 7, 8}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PortraitTest, BarsTakeTheirCodesColour)
{
    const QList<PortraitBar> bars = BuildPortraitBars({{u"A"_s, 1, 5}, {u"Z"_s, 6, 9}}, colourOf);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars.at(0).colour, WinColor(0x00FF00));
    EXPECT_EQ(bars.at(1).colour, WinColor(0x101010));
}

struct SortCase
{
    const char *name;
    int order;
    QStringList codes;
};

void PrintTo(const SortCase &c, std::ostream *os)
{
    *os << c.name;
}

class PortraitSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(PortraitSortTest, OrdersTheRows)
{
    // b: 5 characters from 40; A: 30 from 10; c: 2 from 1 and 2 from 60; colours B 0x0000FF, A 0x00FF00.
    const QList<PortraitMark> marks{{u"b"_s, 40, 45}, {u"A"_s, 10, 40}, {u"c"_s, 1, 3}, {u"c"_s, 60, 62}};
    const QList<PortraitBar> bars = BuildPortraitBars(marks, [](const QString &code) -> WinColor {
        return code == u"A"_s ? 0x00FF00 : code == u"b"_s ? 0x000001 : 0x0000FF;
    });
    const QStringList codebook{u"Category"_s, u"c"_s, u"Other"_s, u"b"_s};
    EXPECT_EQ(SortPortraitCodes(bars, PortraitSortOf(GetParam().order), codebook), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Portrait, PortraitSortTest,
    testing::Values(SortCase{"alphabetical_without_case", 1, {u"A"_s, u"b"_s, u"c"_s}},
                    // A is not in the codebook: it comes after the codes that are.
                    SortCase{"codebook_order", 2, {u"c"_s, u"b"_s, u"A"_s}},
                    SortCase{"first_appearance", 3, {u"c"_s, u"A"_s, u"b"_s}},
                    SortCase{"importance", 4, {u"A"_s, u"b"_s, u"c"_s}},
                    SortCase{"colour", 5, {u"b"_s, u"c"_s, u"A"_s}},
                    // A stored 0 (or anything outside 1 to 5) is read as alphabetical.
                    SortCase{"zero_is_alphabetical", 0, {u"A"_s, u"b"_s, u"c"_s}},
                    SortCase{"beyond_is_alphabetical", 9, {u"A"_s, u"b"_s, u"c"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PortraitTest, ImportanceCountsEveryBarOfACode)
{
    // Two short bars of X together cover more than the one bar of Y.
    const QList<PortraitBar> bars
        = BuildPortraitBars({{u"X"_s, 0, 6}, {u"Y"_s, 10, 20}, {u"X"_s, 30, 36}}, colourOf);
    EXPECT_EQ(SortPortraitCodes(bars, PortraitSort::Importance, {}), (QStringList{u"X"_s, u"Y"_s}));
}

struct RectCase
{
    const char *name;
    QList<PortraitMark> marks;
    int width;
    int height;
    int length;
    bool stacked;
    QList<PortraitRect> rects;
    int rowHeight;
    int inset;
};

void PrintTo(const RectCase &c, std::ostream *os)
{
    *os << c.name;
}

class PortraitLayoutTest : public testing::TestWithParam<RectCase> {};

TEST_P(PortraitLayoutTest, PlacesEachBar)
{
    const RectCase &c = GetParam();
    QList<PortraitBar> bars = BuildPortraitBars(c.marks, colourOf);
    const QStringList codes = SortPortraitCodes(bars, PortraitSort::Alphabetical, {});
    if (c.stacked)
        SortBarsForStacking(bars);
    const PortraitLayout layout = LayoutPortraitBars(bars, codes, c.width, c.height, c.length, c.stacked);
    EXPECT_EQ(layout.rowHeight, c.rowHeight);
    EXPECT_EQ(layout.inset, c.inset);
    EXPECT_EQ(layout.penWidth, c.inset == 1 ? 3 : 0);
    QList<PortraitRect> rects;
    for (const PortraitBar &bar : std::as_const(bars)) {
        rects.append(bar.bounds);
        EXPECT_FALSE(bar.bounds.isEmpty()) << "every bar shows at least one pixel";
    }
    EXPECT_EQ(rects, c.rects);
}

INSTANTIATE_TEST_SUITE_P(
    Portrait, PortraitLayoutTest,
    testing::Values(
        // 100 characters on 200 pixels: scale 2; two codes on 40 pixels: rows of 20.
        RectCase{"positional", {{u"A"_s, 10, 20}, {u"B"_s, 50, 100}}, 200, 40, 100, false,
                 {{21, 1, 39, 19}, {101, 21, 199, 39}}, 20, 1},
        // One character is 2 pixels less the two 1-pixel gaps: it keeps one pixel.
        RectCase{"one_character", {{u"A"_s, 10, 11}}, 200, 40, 100, false, {{21, 1, 22, 39}}, 40, 1},
        // Rows of 4 pixels: no inset; a bar still 1 pixel high at least.
        RectCase{"low_rows", {{u"A"_s, 0, 50}, {u"B"_s, 0, 50}}, 100, 9, 100, false,
                 {{1, 0, 49, 4}, {1, 4, 49, 8}}, 4, 0},
        RectCase{"flat_rows_of_one_pixel", {{u"A"_s, 0, 50}, {u"B"_s, 0, 50}, {u"C"_s, 0, 50}}, 100, 2, 100, false,
                 {{1, 0, 49, 1}, {1, 0, 49, 1}, {1, 0, 49, 1}}, 0, 0},
        // Stacked: A's two bars laid end to end from the left, B from the left of its own row.
        RectCase{"stacked", {{u"A"_s, 10, 20}, {u"A"_s, 50, 60}, {u"B"_s, 30, 35}}, 100, 40, 100, true,
                 {{0, 1, 9, 19}, {8, 1, 18, 19}, {0, 21, 4, 39}}, 20, 1},
        RectCase{"empty_document", {{u"A"_s, 0, 0}}, 100, 40, 0, false, {{1, 1, 2, 39}}, 40, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PortraitTest, HitsTheFirstBarUnderThePoint)
{
    QList<PortraitBar> bars = BuildPortraitBars({{u"A"_s, 10, 20}, {u"B"_s, 15, 30}}, colourOf);
    LayoutPortraitBars(bars, {u"A"_s, u"B"_s}, 100, 40, 100, false);
    EXPECT_EQ(PortraitBarAt(bars, 15, 10), 0);
    EXPECT_EQ(PortraitBarAt(bars, 20, 30), 1);
    EXPECT_EQ(PortraitBarAt(bars, 50, 10), -1);
    EXPECT_EQ(PortraitBarAt(bars, 15, 20), -1) << "the inset between rows belongs to no bar";
}

TEST(PortraitTest, HeaderFontShrinksToThreePointsAtTheSmallest)
{
    const auto height = [](int points) { return points * 2; };
    EXPECT_EQ(PortraitHeaderFontSize(40, height), 8);
    EXPECT_EQ(PortraitHeaderFontSize(12, height), 6);
    EXPECT_EQ(PortraitHeaderFontSize(2, height), 3);
    EXPECT_EQ(PortraitHeaderTextTop(2, 20, 10), 2 * 20 + 20 - 15 + 1);
}

TEST(PortraitTest, ColoursAndZoomSteps)
{
    EXPECT_EQ(LightenedColour(WinRgb(0, 100, 255)), WinRgb(102, 162, 255));
    EXPECT_EQ(DarkenedColour(WinRgb(10, 100, 255)), WinRgb(7, 70, 178));
    int zoom = 1;
    QList<int> steps;
    for (int i = 0; i < 5; ++i)
        steps.append(zoom = PortraitZoomIn(zoom));
    EXPECT_EQ(steps, (QList<int>{2, 4, 8, 16, 16}));
    EXPECT_EQ(PortraitZoomOut(2), 1);
    EXPECT_EQ(PortraitZoomOut(1), 1);
}

} // namespace
