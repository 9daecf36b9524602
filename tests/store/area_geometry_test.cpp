/*
 * Checks the arithmetic on picture areas: how many pixels the areas of a code cover, how two
 * rectangles lie to each other, and how an area is cut out and scaled. The expected values are
 * worked out by hand from small rectangles whose right and bottom edges do not belong to them. The
 * functions tested keep nothing between the calls made here, so the cases can stand in any order.
 */
#include "store/coding/area_geometry.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString line(int l, int t, int r, int b, const QString &mark)
{
    return AreaCodingLine({l, t, r, b}, mark);
}

TEST(AreaGeometry, UnionAreaCountsOverlapsOnce)
{
    const QStringList lines = {
        u"7\t400\t300"_s,
        line(0, 0, 100, 100, u"Joy:1&A%^000000001"_s),
        line(50, 0, 150, 100, u"Joy:1&A%^000000002"_s),    // overlaps the first by half
        line(0, 200, 10, 210, u"Fear:1&A%^000000003\u00A6see ] Joy: here"_s),
        line(300, 0, 310, 10, u"Joyful:1&A%^000000004"_s),
    };
    // Results are in thousands of pixels. The two Joy squares have 10000 each and share 5000,
    // which leaves 15000, or 15.0. Joyful is another code, and "Joy:" inside the text of the Fear
    // line does not count.
    EXPECT_DOUBLE_EQ(GetCodePixels(u"Joy"_s, lines), 15.0);
    EXPECT_DOUBLE_EQ(GetCodePixels(u"Fear"_s, lines), 0.1);
    EXPECT_DOUBLE_EQ(GetCodePixels(u"Joy:1&A%^000000002"_s, lines), 10.0);
    EXPECT_DOUBLE_EQ(GetCodePixels(u"None"_s, lines), 0.0);
    // Here all four areas count, Joyful included: 15000, 100 and 100 pixels.
    EXPECT_DOUBLE_EQ(GetTotalArea(u"]"_s, lines), 15.0 + 0.1 + 0.1);
}

TEST(AreaGeometry, OverlapNearnessInclusionAndPercentage)
{
    struct Case { const char *name; AreaRect a; AreaRect b; bool overlap; int percent; };
    // The percentage is not taken of the union: the bars of the plus have 300 pixels each and
    // share 100, which gives 33, where the union of 500 would give 20. Touching edges count as
    // overlap with 0 percent, and a rectangle without area gives 0 as well.
    const Case cases[] = {
        {"same", {0, 0, 10, 10}, {0, 0, 10, 10}, true, 100},
        {"inside", {5, 5, 15, 15}, {0, 0, 20, 20}, true, 25},
        {"plus", {0, 10, 30, 20}, {10, 0, 20, 30}, true, 33},
        {"touching edge", {0, 0, 10, 10}, {10, 0, 20, 10}, true, 0},
        {"apart", {0, 0, 10, 10}, {11, 0, 20, 10}, false, 0},
        {"reversed edges", {10, 10, 0, 0}, {5, 5, 15, 15}, true, 25},
        {"zero width", {5, 0, 5, 10}, {0, 0, 10, 10}, true, 0},
        {"zero both", {5, 5, 5, 5}, {5, 5, 5, 5}, true, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsRectOverlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(IsRectOverlap(c.b, c.a), c.overlap) << c.name;
        EXPECT_EQ(PctRectOverlap(c.a, c.b), c.percent) << c.name;
    }
    // A gap equal to the distance is still near, one pixel more is not.
    EXPECT_TRUE(IsRectNear({0, 0, 10, 10}, {15, 0, 25, 10}, 5));
    EXPECT_FALSE(IsRectNear({0, 0, 10, 10}, {16, 0, 26, 10}, 5));
    EXPECT_TRUE(IsRectIncluded({5, 5, 15, 15}, {0, 0, 20, 20}));
    EXPECT_TRUE(IsRectIncluded({0, 0, 20, 20}, {0, 0, 20, 20}));
    EXPECT_FALSE(IsRectIncluded({5, 5, 25, 15}, {0, 0, 20, 20}));
}

TEST(AreaGeometry, CutOutsHoldExactlyTheAreaScaledToTheLimit)
{
    struct Case { int w; int h; int max; QSize size; };
    // The longer side shrinks to the limit and the other follows, rounded: 100 * 100 / 301 gives
    // 33 and 999 * 100 / 1000 gives 100. Smaller pictures, and a limit of 0, keep the size.
    const Case cases[] = {
        {400, 200, 100, {100, 50}},
        {200, 400, 100, {50, 100}},
        {50, 30, 100, {50, 30}},
        {50, 30, 0, {50, 30}},
        {301, 100, 100, {100, 33}},
        {1000, 999, 100, {100, 100}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetBitmapSize(c.w, c.h, c.max), c.size) << c.w << 'x' << c.h;

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(10, 5, qRgb(255, 0, 0));
    // The last pixel inside the area, as its edges 20 and 15 are excluded.
    picture.setPixel(19, 14, qRgb(0, 0, 255));
    const QImage cut = CutOutArea(picture, {10, 5, 20, 15}, 0);
    ASSERT_EQ(cut.size(), QSize(10, 10));
    EXPECT_EQ(cut.pixel(0, 0), qRgb(255, 0, 0));   // no blank first row or column
    EXPECT_EQ(cut.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(CutOutArea(picture, {30, 20, 90, 90}, 0).size(), QSize(10, 10));   // clipped to the picture
    EXPECT_TRUE(CutOutArea(picture, {50, 50, 60, 60}, 0).isNull());
}

} // namespace
