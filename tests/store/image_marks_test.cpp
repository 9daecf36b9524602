/*
 * Checks how coded areas of a picture turn into marks on screen: zoom arithmetic, who may see a
 * mark, where labels stand in the margins, what a point hits and what the hint says. Data starts
 * as text lines, the size line first and area lines after it, which BuildMarkList turns into
 * MMLocationSet entries in view coordinates. The layout functions then fill columns, rows and
 * label places into the same list, and the width and hit functions read those. A test that uses
 * the whole chain therefore builds, lays out and only then hits.
 */
#include "store/coding/image_marks.h"

#include "platform/rtl/markers.h"
#include "store/coding/codebook_model.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The id brings its own "^". The suffix goes before the broken bar because the memo type is read
// only there; a comment is appended by the caller, behind the bar.
QString mark(const QString &code, const QString &coder, const QString &id, const QString &suffix = QString())
{
    return code + u":45000&"_s + coder + u'%' + id + suffix + Marker::BrokenBar;
}

QString area(int l, int t, int r, int b, const QString &name)
{
    return AreaCodingLine({l, t, r, b}, name);
}

// Seven pixels a character replace real font metrics, so expected positions can be worked out by
// hand on any machine: "Joy" is 21 wide, a one-letter code 7.
int fixedWidth(const QString &text)
{
    return 7 * int(text.size());
}

TEST(ImageMarks, ZoomStepsAndFits)
{
    struct Step { int zoom; int in; int out; };
    // The values fit adding or taking 10 first and then rounding to tens with halves to even: 35
    // gives 4.5 and 2.5, so 40 and 20; 25 gives 3.5 and 1.5, so 40 and 20 as well. Zooming out
    // stops at 20, yet a zoom already below that, such as 1, is not raised.
    const Step steps[] = {{100, 110, 90}, {110, 120, 100}, {30, 40, 20}, {20, 30, 20}, {37, 50, 30}, {35, 40, 20},
                          {25, 40, 20}, {1, 10, 1}};
    for (const Step &s : steps) {
        EXPECT_EQ(ZoomInStep(s.zoom), s.in) << s.zoom;
        EXPECT_EQ(ZoomOutStep(s.zoom), s.out) << s.zoom;
    }
    // The view comes first, the picture second, and the tighter side decides: 500 of 2000 is 25 %,
    // 400 of 1000 would be 40 %.
    EXPECT_EQ(FitImageZoom({500, 400}, {2000, 1000}), 25);
    EXPECT_EQ(FitImageZoom({500, 400}, {0, 0}), 100);          // no picture
    EXPECT_EQ(FitImageZoom({5, 5}, {100000, 10}), 1);          // never 0
    EXPECT_EQ(ViewToPicture(150, 50), 300);
    EXPECT_EQ(ViewToPicture(5, 200), 2);   // 2.5, halves to even
    EXPECT_EQ(PictureToView(3, 50), 2);    // 1.5
    EXPECT_EQ(ClampToPicture({-4, 900}, {400, 300}), QPoint(0, 300));
    // The picture's full width is still a valid coordinate, since an area's right edge may lie on
    // it.
    EXPECT_EQ(ClampToPicture({400, 0}, {400, 300}), QPoint(400, 0));
    // Each pair of neighbours straddles a limit, so a comparison that is off by one fails here.
    const std::pair<int, int> pens[] = {{59, 5}, {60, 3}, {99, 3}, {100, 2}, {150, 2}, {151, 1}};
    for (const auto &[zoom, pen] : pens)
        EXPECT_EQ(FramePenWidth(zoom), pen) << zoom;
}

TEST(ImageMarks, MarksHiddenByRightsOrHiddenCodesAreLeftOut)
{
    struct Case { const char *name; QString mark; bool viewOthers; QStringList hidden; bool visible; };
    // Coder names are compared whole and without regard to case, and a hidden code stays hidden
    // even from its own coder who also has the right to view others.
    const Case cases[] = {
        {"own", mark(u"Joy"_s, u"Anna"_s, u"^a00000001"_s), false, {}, true},
        {"own, other letter case", mark(u"Joy"_s, u"ANNA"_s, u"^a00000001"_s), false, {}, true},
        {"other coder", mark(u"Joy"_s, u"Ben"_s, u"^a00000002"_s), false, {}, false},
        {"other coder with the right", mark(u"Joy"_s, u"Ben"_s, u"^a00000002"_s), true, {}, true},
        {"name only part of a coder", mark(u"Joy"_s, u"Annabel"_s, u"^a00000003"_s), false, {}, false},
        {"hidden code", mark(u"Joy"_s, u"Anna"_s, u"^a00000004"_s), true, {u"Joy"_s}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsMarkVisible(c.mark, u"Anna"_s, c.viewOthers, c.hidden), c.visible) << c.name;

    const QStringList lines = {u"7\t400\t300"_s, area(10, 20, 110, 70, mark(u"Joy"_s, u"Anna"_s, u"^a00000001"_s)),
                               area(0, 0, 5, 5, mark(u"Fear"_s, u"Ben"_s, u"^a00000002"_s)), u"x"_s,
                               area(100, 50, 200, 150, mark(u"Calm"_s, u"Anna"_s, u"^a00000003"_s, u"-200"_s) + u"a note"_s)};
    ColorList colours;
    colours.insert(u"Joy"_s, 0x00FF00);
    MarkListContext context;
    context.zoom = 50;
    // Scroll is in view pixels and comes off after zooming: the right edge 110 becomes 55 and then
    // 45, the bottom 70 becomes 35 and then 30.
    context.scroll = {10, 5};
    context.coder = u"Anna"_s;
    context.viewOthers = false;
    context.colours = &colours;
    context.caseLinks = {u"^a00000003-200\tsee the plan"_s};
    context.boldWidth = fixedWidth;
    const QList<MMLocationSet> marks = BuildMarkList(lines, context);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks.at(0).code, u"Joy"_s);
    EXPECT_EQ(marks.at(0).left, -5);   // 10 × 0.5 - 10: left of the visible part
    EXPECT_EQ(marks.at(0).right, 45);
    EXPECT_EQ(marks.at(0).top, 5);
    EXPECT_EQ(marks.at(0).bottom, 30);
    // Halfway between 5 and 30 is 17.5, which is cut to 17, not rounded.
    EXPECT_EQ(marks.at(0).labelY, 17);
    EXPECT_EQ(marks.at(0).labelEnd, 45 + 6 + 21);
    EXPECT_EQ(marks.at(0).colour, WinColor(0x00FF00));
    EXPECT_FALSE(marks.at(0).hasComment);
    // The picture rectangle keeps the unzoomed, unscrolled numbers of the line.
    EXPECT_EQ(marks.at(0).pictureRect, AreaRect({10, 20, 110, 70}));
    // Calm has no entry in the colour list and gets the default colour.
    EXPECT_EQ(marks.at(1).colour, WinColor(255));
    EXPECT_TRUE(marks.at(1).hasComment);
    EXPECT_EQ(marks.at(1).memoType, 2);
    EXPECT_EQ(marks.at(1).linkText, u"see the plan"_s);
}

TEST(ImageMarks, RightMarginColumnsAndBottomMarginRows)
{
    MarkListContext context;
    // All else stays at its defaults, under which marks of any coder here are shown and view
    // coordinates equal picture coordinates: the first label stands at (10 + 60) / 2 = 35.
    context.boldWidth = fixedWidth;
    QStringList lines = {u"7\t400\t300"_s};
    for (int i = 0; i < 3; ++i)
        lines << area(10 * i, 10, 10 * i + 5, 60, mark(u"C"_s + QString::number(i), u"A"_s, u"^id"_s + QString::number(i)));
    QList<MMLocationSet> marks = BuildMarkList(lines, context);
    LayoutRightMargin(marks, 14);
    ASSERT_EQ(marks.size(), 3);
    // The three brackets span the same height, so each needs its own column, 10 pixels on from the
    // last.
    EXPECT_EQ(marks.at(0).columnX, 5);
    EXPECT_EQ(marks.at(1).columnX, 15);
    EXPECT_EQ(marks.at(2).columnX, 25);
    EXPECT_EQ(marks.at(0).labelY, 35);
    EXPECT_EQ(marks.at(1).labelY, 49);   // pushed below the first label
    EXPECT_EQ(marks.at(2).labelY, 63);

    lines = {u"7\t400\t300"_s};
    for (int i = 0; i < 32; ++i)
        lines << area(i, 10, i + 100, 60, mark(u"C"_s, u"A"_s, u"^id"_s + QString::number(i)));
    marks = BuildMarkList(lines, context);
    LayoutRightMargin(marks, 14);
    // Column i stands at 5 + 10 × i, here 5 + 290.
    EXPECT_EQ(marks.at(29).columnX, 295);
    EXPECT_EQ(marks.at(30).columnX, 305);
    EXPECT_EQ(marks.at(31).columnX, 305);   // no column beyond the thirty-first

    lines = {u"7\t400\t300"_s, area(0, 0, 50, 10, mark(u"A"_s, u"X"_s, u"^1"_s)),
             area(60, 0, 100, 10, mark(u"B"_s, u"X"_s, u"^2"_s)),     // starts before A's label ends
             area(200, 0, 220, 10, mark(u"C"_s, u"X"_s, u"^3"_s))};   // clear of both
    // A's label ends at 50 + 6 + 7 = 63, past B's start at 60, so B moves down a row. C starts at
    // 200, beyond both labels, and returns to the first row.
    marks = BuildMarkList(lines, context);
    LayoutBottomMargin(marks, 14);
    EXPECT_EQ(marks.at(0).rowY, 5);
    EXPECT_EQ(marks.at(1).rowY, 20);
    EXPECT_EQ(marks.at(2).rowY, 5);
}

// A label never lands on one placed before it, also one that starts less than a line below it, and stands
// right of every bracket crossing its line; the margin's width for whole labels follows from that.
TEST(ImageMarks, RightMarginLabelsStandApartAndRightOfCrossingBrackets)
{
    MarkListContext context;
    context.boldWidth = fixedWidth;
    const QStringList lines = {u"7\t400\t300"_s, area(0, 0, 50, 200, mark(u"A"_s, u"X"_s, u"^1"_s)),     // label at 100
                               area(0, 10, 50, 170, mark(u"B"_s, u"X"_s, u"^2"_s)),    // at 90: just above A's
                               area(0, 20, 50, 200, mark(u"C"_s, u"X"_s, u"^3"_s))};   // at 110: on A's
    QList<MMLocationSet> marks = BuildMarkList(lines, context);
    // Labels are placed in list order, not by height. B wants 90, but its 14 pixel line would run
    // into A's at 100, so it drops to 114; C wants 110 and ends up at 128.
    LayoutRightMargin(marks, 14);
    ASSERT_EQ(marks.size(), 3);
    EXPECT_EQ(marks.at(0).labelY, 100);
    EXPECT_EQ(marks.at(1).labelY, 114);
    EXPECT_EQ(marks.at(2).labelY, 128);
    EXPECT_EQ(marks.at(0).columnX, 5);
    EXPECT_EQ(marks.at(1).columnX, 15);
    EXPECT_EQ(marks.at(2).columnX, 25);
    for (const MMLocationSet &m : std::as_const(marks))
        EXPECT_EQ(m.labelX, 35) << m.code.toStdString();   // right of C's bracket, which crosses every label
    EXPECT_EQ(RightMarginWidthFor(marks, fixedWidth), 35 + fixedWidth(u"A"_s) + 4);
    // What is hit is the label where it is drawn.
    EXPECT_EQ(HitRightMargin(marks, {36, 101}, 14, fixedWidth).index, 0);
    // By A's own column its label would stand from 15 to 22; a hit at 16 would mean that labelX
    // was ignored.
    EXPECT_EQ(HitRightMargin(marks, {16, 101}, 14, fixedWidth).index, -1);
}

TEST(ImageMarks, MarginHitsFindLabelsBracketsAndTheCommentBoxWhereDrawn)
{
    // The entries are filled by hand, without a layout pass. This one sets no labelX, and its
    // label is expected ten pixels right of its column, from 15 to 15 + 21 = 36.
    MMLocationSet plain;
    plain.code = u"Joy"_s;
    plain.top = 100;
    plain.bottom = 200;
    plain.labelY = 150;
    plain.columnX = 5;
    plain.left = 10;
    plain.right = 60;
    plain.rowY = 5;
    MMLocationSet commented = plain;
    commented.code = u"Calm"_s;
    commented.hasComment = true;
    commented.columnX = 15;
    commented.labelX = 25;
    commented.labelY = 300;
    commented.top = 250;
    commented.bottom = 350;
    commented.left = 200;
    commented.right = 260;
    const QList<MMLocationSet> marks = {plain, commented};

    struct Case { QPoint point; int index; bool onComment; };
    const Case right[] = {
        {{9, 120}, 0, false},    // the bracket strip
        {{15, 150}, 0, false},   // the label
        {{36, 164}, 0, false},   // the label's far corner
        {{37, 150}, -1, false},
        {{50, 50}, -1, false},
        {{16, 299}, 1, true},    // the comment box as drawn, from labelY - 1
        {{22, 313}, 1, true},    // to labelY + 13
        {{16, 314}, -1, false},
    };
    for (const Case &c : right) {
        const MarginHit hit = HitRightMargin(marks, c.point, 14, fixedWidth);
        EXPECT_EQ(hit.index, c.index) << c.point.x() << ',' << c.point.y();
        EXPECT_EQ(hit.onComment, c.onComment) << c.point.x() << ',' << c.point.y();
    }
    // A bottom label begins 4 pixels after the area's right edge, so Joy's last pixel is 85.
    // Calm's centre is (200 + 260) / 2 = 230, and its box takes the columns 230 to 237.
    const Case bottom[] = {
        {{10, 5}, 0, false},
        {{60 + 4 + 21, 13}, 0, false},
        {{60 + 4 + 22, 13}, -1, false},
        {{230, 8}, 1, true},      // the box under the centre, rows rowY + 3 to rowY + 10
        {{237, 15}, 1, true},
        {{238, 15}, -1, false},
        {{230, 7}, 1, false},     // the strip, above the box
    };
    for (const Case &c : bottom) {
        const MarginHit hit = HitBottomMargin(marks, c.point, fixedWidth);
        EXPECT_EQ(hit.index, c.index) << c.point.x() << ',' << c.point.y();
        EXPECT_EQ(hit.onComment, c.onComment) << c.point.x() << ',' << c.point.y();
    }
}

TEST(ImageMarks, HintsNameCategoryCodeDateCoderAndComment)
{
    // Only the text on both sides of the date is compared, so the form of the date itself is left
    // open.
    const QString plain = ImageMarkHintText(u"Joy:45000&Anna%^a00000001"_s + Marker::BrokenBar, u"Feelings\\Joy"_s);
    EXPECT_TRUE(plain.startsWith(u"<B>Category: </B>Feelings\\Joy\r\n<B>Code: </B>Joy\r\n<B>Date: </B>"_s))
        << plain.toStdString();
    EXPECT_TRUE(plain.endsWith(u"\r\n<B>Coder: </B>Anna"_s)) << plain.toStdString();
    // The "-300" must not show up behind the coder's name, and the comment follows after an empty
    // line.
    const QString commented = ImageMarkHintText(u"Joy:45000&Anna%^a00000001-300"_s + Marker::BrokenBar + u"fine"_s, QString());
    EXPECT_TRUE(commented.endsWith(u"<B>Coder: </B>Anna\r\n\r\n<B>Comment: </B>fine"_s)) << commented.toStdString();
    EXPECT_EQ(AreaMemoType(u"Joy:1&A%^a00000001-300"_s + Marker::BrokenBar), 3);
    EXPECT_EQ(AreaMemoType(u"Joy:1&A%^a00000001"_s + Marker::BrokenBar + u"-5"_s), 0);   // in the comment
    EXPECT_EQ(MemoTypeColour(4), WinColor(0x4F4FFF));
    EXPECT_EQ(MemoTypeColour(9), WinColor(0x00FFFF));
}

} // namespace
