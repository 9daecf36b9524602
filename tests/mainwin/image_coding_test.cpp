/*
 * Checks the one-line text form of picture area codings, and the encoding, turning and
 * highlighting of pictures, on data built in memory. A coding line holds a rectangle in square
 * brackets, then code, number, coder and id, then a marker and the encoded comment; the coding
 * tests pass such lines through the functions that create, comment, recode, remove and transform
 * them. The encoding tests turn small images into bytes and read them back, once through Python as
 * well. The contour test compares the renderer with a slow reference drawn by the test itself. The
 * tests share no changing state, so their order does not matter.
 */
#include "store/coding/image_coding.h"
#include "mainwin/picture_encoding.h"
#include "mainwin/picture_transform.h"

#include "platform/rtl/markers.h"
#include "store/coding/image_store.h"

#include "support/qt_printers.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ends the mark proper in a coding line; whatever follows it is the comment, so expected lines
// without a comment end in it.
const QString Bar = QString(Marker::BrokenBar);

TEST(AreaCoding, NewLineIsNormalisedAndEndsWithTheMarker)
{
    // A frame dragged from bottom right to top left.
    const QString line = NewAreaCodingLine({110, 70, 10, 20}, u"Sky"_s, u"46000"_s, u"ANNA"_s, u"^abcdefghi"_s);
    // The smaller of each pair comes first: 110 and 10 give left 10 and right 110, 70 and 20 give
    // top 20 and bottom 70.
    EXPECT_EQ(line, u"[10,20,110,70] Sky:46000&ANNA%^abcdefghi"_s + Bar);
    EXPECT_EQ(GetRectangle(line), (AreaRect{10, 20, 110, 70}));

    // One pixel each way is enough, and the direction of the drag does not count.
    EXPECT_TRUE(IsCodableFrame({5, 5, 6, 6}));
    EXPECT_TRUE(IsCodableFrame({6, 6, 5, 5}));
    EXPECT_FALSE(IsCodableFrame({5, 5, 5, 9}));   // no width
    EXPECT_FALSE(IsCodableFrame({}));
}

TEST(AreaCoding, DropNeedsACodeInsideTheFrame)
{
    // The drop test has to order the edges itself: x = 50 is inside because it lies between 10 and
    // 110, although left is the larger value here.
    const AreaRect frame{110, 70, 10, 20};   // not yet normalised
    struct Case { QPoint point; bool isCode; bool accepted; };
    const Case cases[] = {
        {{50, 40}, true, true},
        {{10, 20}, true, true},     // edges count
        {{110, 70}, true, true},
        {{50, 40}, false, false},   // a category
        {{9, 40}, true, false},     // outside
        {{50, 71}, true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AcceptsCodeDrop(frame, c.point, c.isCode), c.accepted) << c.point.x() << ',' << c.point.y();
    EXPECT_FALSE(AcceptsCodeDrop({}, {0, 0}, true));   // no frame
}

TEST(AreaCoding, CommentAppendsTheTypeOnceThenChangesTheDigit)
{
    const QString fresh = u"Sky:46000&ANNA%^abcdefghi"_s + Bar;
    const QString first = CommentedAreaMark(fresh, 2, u"two\r\nlines"_s);
    // Memo type 2 becomes the suffix -200 behind the id.
    EXPECT_EQ(first.left(first.indexOf(Bar)), u"Sky:46000&ANNA%^abcdefghi-200"_s);
    EXPECT_EQ(AreaMarkComment(first), u"two\r\nlines"_s);
    // A line break in the comment must not survive as such, because the lists hold one area per
    // line.
    EXPECT_FALSE(first.mid(first.indexOf(Bar)).contains(u'\n'));   // stored encoded, on one line

    // The suffix is already there, so -200 turns into -400 in place and the new text replaces the
    // old. A second suffix would make the id grow with every edit.
    const QString second = CommentedAreaMark(first, 4, u"changed"_s);
    EXPECT_EQ(second, u"Sky:46000&ANNA%^abcdefghi-400"_s + Bar + u"changed"_s);
    EXPECT_EQ(AreaMarkComment(fresh), QString());
}

TEST(AreaCoding, RecodeChangesTheCodeFieldOnly)
{
    // The comment repeats the code with a colon, so a plain search and replace over the whole line
    // would damage it.
    const QString line = u"[1,2,3,4] Sky:46000&ANNA%^abcdefghi"_s + Bar + u"Sky: clouds"_s;
    EXPECT_EQ(RecodeAreaLine(line, u"Sky"_s, u"Heaven"_s),
              u"[1,2,3,4] Heaven:46000&ANNA%^abcdefghi"_s + Bar + u"Sky: clouds"_s);
    // Another code's line, and a code that is only a prefix, stay.
    const QString other = u"[1,2,3,4] Skyline:46000&ANNA%^abcdefghi"_s + Bar;
    EXPECT_EQ(RecodeAreaLine(other, u"Sky"_s, u"Heaven"_s), other);
}

TEST(AreaCoding, RemovalListAndDeletionSpareHiddenCoders)
{
    // Repeated codes are merged into one entry with their count, and the entries come in
    // alphabetical order: Cat precedes Sky although Sky was given first.
    const QList<CodeRemovalItem> items = CodeRemovalItems({u"Sky"_s, u"Cat"_s, u"Sky"_s}, true);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].text(), u"Cat (1)"_s);
    EXPECT_EQ(items[1].text(), u"Sky (2)"_s);
    EXPECT_TRUE(items[0].checked && items[1].checked);   // Ctrl held
    EXPECT_FALSE(CodeRemovalItems({u"Sky"_s}, false).at(0).checked);
    // Just the last pair of brackets is the count; brackets that belong to the code's name stay.
    EXPECT_EQ(CodeOfRemovalText(u"A (b) (3)"_s), u"A (b)"_s);

    QStringList lines = {u"7\t400\t300"_s,
                         u"[1,1,5,5] Sky:1&ANNA%^a00000001"_s + Bar,
                         u"[1,1,5,5] Sky:1&BOB%^a00000002"_s + Bar,                       // hidden coder
                         u"[1,1,5,5] Cat:1&ANNA%^a00000003"_s + Bar + u"] Sky: in text"_s,  // comment only
                         u"[1,1,5,5] Sky:1&ANNA%^a00000004"_s + Bar};
    // The caller decides which marks may go. Here a mark counts as visible when its coder is ANNA,
    // so BOB's Sky coding has to survive.
    const auto visible = [](const QString &mark) { return mark.contains(u"&ANNA%"_s); };
    // Of five lines the two Sky lines by ANNA go, which leaves the size line, BOB's line and the
    // Cat line.
    EXPECT_EQ(RemoveAreaCodes(lines, {u"Sky"_s}, visible), 2);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].contains(u"&BOB%"_s));
    EXPECT_TRUE(lines[2].startsWith(u"[1,1,5,5] Cat:"_s));

    // The mark is given without marker or comment and still finds its line. The second call
    // returns false, as the line is gone by then.
    EXPECT_TRUE(RemoveAreaMark(lines, u"Cat:1&ANNA%^a00000003"_s));
    EXPECT_FALSE(RemoveAreaMark(lines, u"Cat:1&ANNA%^a00000003"_s));
    EXPECT_EQ(lines.size(), 2);
}

TEST(AreaCoding, AreasFollowTurnsAndResize)
{
    const QSize size(400, 300);
    const AreaRect area{10, 20, 110, 70};
    struct Case { PictureTransform transform; QSize newSize; AreaRect expected; int degrees; };
    // In a picture 400 wide and 300 high, a right turn maps x to 300 - y and y to the old x: top
    // 20 and bottom 70 become right 280 and left 230. A left turn maps y to 400 - x, so 10 and 110
    // become 390 and 290. The resize halves every edge.
    const Case cases[] = {
        {PictureTransform::TurnRight, {300, 400}, {230, 10, 280, 110}, 90},
        {PictureTransform::TurnLeft, {300, 400}, {20, 290, 70, 390}, 270},
        {PictureTransform::Turn180, {400, 300}, {290, 230, 390, 280}, 180},
        {PictureTransform::Resize, {200, 150}, {5, 10, 55, 35}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TransformArea(area, c.transform, size, c.newSize), c.expected) << int(c.transform);
        EXPECT_EQ(TurnDegrees(c.transform), c.degrees);
        // One line here is a real area. The others have brackets without four numbers or no
        // leading bracket, and the real one has a second closing bracket in its tail that must not
        // be taken for the end of the rectangle.
        QStringList lines = {u"7\t400\t300"_s, u"[10,20,110,70] Sky:1&A%^x] tail"_s, u"note [not an area]"_s,
                             u"[a,b,c,d] Odd"_s, u"[] Odd"_s};
        const QStringList before = lines;
        EXPECT_EQ(TransformAreaLines(lines, c.transform, size, c.newSize), 1);
        EXPECT_EQ(GetRectangle(lines[1]), c.expected);
        EXPECT_TRUE(lines[1].endsWith(u"] Sky:1&A%^x] tail"_s));
        EXPECT_EQ(lines[0], before[0]);   // the size line is the store's
        EXPECT_EQ(lines.mid(2), before.mid(2));
    }
}

TEST(AreaCoding, TurnedPixelsAndAreasAgree)
{
    // A marked pixel inside the area stays inside the turned area.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(10, 20, qRgb(255, 0, 0));
    for (PictureTransform t : {PictureTransform::TurnLeft, PictureTransform::TurnRight, PictureTransform::Turn180}) {
        const QImage turned = picture.transformed(QTransform().rotate(TurnDegrees(t)));
        // Edges are mirrored at the full size but pixels at size minus one: after a half turn the
        // pixel (10, 20) sits at (389, 279) and the area is 389, 279, 390, 280. The pixel
        // therefore lies on the near edge, and the search below includes both edges.
        const AreaRect a = TransformArea({10, 20, 11, 21}, t, picture.size(), turned.size());
        bool found = false;
        for (int y = a.top; y <= a.bottom && !found; ++y)
            for (int x = a.left; x <= a.right && !found; ++x)
                found = turned.valid(x, y) && turned.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_TRUE(found) << int(t);
    }
}

TEST(AreaCoding, SelectedAreaIsTheFrameInside)
{
    // The result is position and size, not two corners: from 10 to 50 is a width of 40, from 20 to
    // 40 a height of 20.
    EXPECT_EQ(SelectedAreaRect({50, 40, 10, 20}, {400, 300}), QRect(10, 20, 40, 20));
    EXPECT_EQ(SelectedAreaRect({390, 290, 450, 350}, {400, 300}), QRect(390, 290, 10, 10));   // clipped
    // A frame one pixel wide selects nothing here, although IsCodableFrame accepts that width for
    // coding.
    EXPECT_TRUE(SelectedAreaRect({10, 10, 11, 40}, {400, 300}).isEmpty());
}

// Encodes an image as a JPEG in memory with Qt's own writer, so the quality estimate is tested on
// bytes that EncodePictureAs did not produce.
QByteArray jpegAt(const QImage &image, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image));
    return out;
}

TEST(PictureEncoding, JpegQualityIsReadBack)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    for (int quality : {50, 75, 90, 10, 100})
        EXPECT_EQ(EstimateJpegQuality(jpegAt(image, quality)), quality);
    // -1 stands for bytes from which no quality can be read; it lies outside the range of real
    // qualities.
    EXPECT_EQ(EstimateJpegQuality(QByteArray("not a jpeg")), -1);
    EXPECT_EQ(EstimateJpegQuality(jpegAt(image, 80).left(30)), -1);   // cut before its table
    // A stored-back JPEG keeps the quality.
    EXPECT_EQ(EstimateJpegQuality(EncodePictureAs(PictureKind::Jpeg, image, 60)), 60);
}

TEST(PictureEncoding, EveryKindDecodesAndOpensElsewhere)
{
    QImage image(37, 23, QImage::Format_RGB32);
    // The pattern repeats every four pixels both ways, so its colours fit the 256 entries of a GIF
    // palette and the lossless comparison below is fair for a GIF.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 4 * 60, y % 4 * 60, (x + y) % 2 ? 255 : 0));   // 32 colours
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (PictureKind kind : {PictureKind::Bitmap, PictureKind::Jpeg, PictureKind::Gif, PictureKind::Png}) {
        QString error;
        const QByteArray bytes = EncodePictureAs(kind, image, 90, &error);
        ASSERT_FALSE(bytes.isEmpty()) << int(kind) << error.toStdString();
        const QImage back = DecodeStoredPicture(int(kind), bytes);
        ASSERT_EQ(back.size(), image.size()) << int(kind);
        if (kind != PictureKind::Jpeg) {
            EXPECT_EQ(back.pixel(5, 7), image.pixel(5, 7)) << int(kind);   // few colours: exact in a GIF too
        }
        // The extension names no format, so the reader has to recognise each kind by its contents.
        const QString file = dir.filePath(u"kind%1.pic"_s.arg(int(kind)));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        files << file;
    }
    // Other programs read them: Python's imaging library when it is there.
    QProcess python;
    python.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, u"import sys\nfrom PIL import Image\n"
                                                             "for f in sys.argv[1:]:\n"
                                                             "    i = Image.open(f); i.load(); print(i.size)\n"_s}
                                            + files);
    // Waits up to five minutes. A missing interpreter or module skips the test, while any other
    // Python error, such as a picture it cannot load, fails it.
    if (!python.waitForFinished(300000) || python.exitCode() != 0) {
        const QByteArray err = python.readAllStandardError();
        if (err.contains("No module named") || python.error() == QProcess::FailedToStart)
            GTEST_SKIP() << "python3-pil is not installed";
        FAIL() << err.toStdString();
    }
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).count(u"(37, 23)"_s), 4);
}

TEST(PictureEffects, CodeContoursOfManyAreasMatchDrawingInListOrder)
{
    // The code contours of many overlapping areas of a few codes, as each area's outline drawn in list
    // order, skipping the pixels inside an area of the same code.
    QRandomGenerator random(7);
    QList<HighlightArea> areas;
    const WinColor colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    for (int i = 0; i < 60; ++i) {
        const int x = random.bounded(-10, 110);
        const int y = random.bounded(-10, 90);
        const int code = random.bounded(4);
        // Adding i gives areas of one code different colours, so a wrong drawing order shows where
        // their contours overlap. Positions from -10 on also put areas across the picture's edges.
        areas << MakeHighlightArea(x, y, x + random.bounded(1, 40), y + random.bounded(1, 30),
                                   u"C%1"_s.arg(code), colours[code] + WinColor(i));
    }
    HighlightSettings settings;
    settings.effect = HighlightEffect::None;
    settings.framing = HighlightFraming::CodeContour;
    settings.size = 3;
    QImage expected(120, 100, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QImage rendered = expected;
    // The slow reference: rings 1 to 3 pixels outside each area, later areas painting over earlier
    // ones. An area from x = 10 to 20 gets its sides at 9, 8, 7 and 21, 22, 23.
    for (const HighlightArea &area : areas) {
        for (int i = 1; i <= settings.size; ++i) {
            for (int y = area.top - i; y <= area.bottom + i; ++y) {
                for (int x = area.left - i; x <= area.right + i; ++x) {
                    const bool ring = x == area.left - i || x == area.right + i || y == area.top - i || y == area.bottom + i;
                    if (!ring || !expected.valid(x, y))
                        continue;
                    // Pixels inside any area of the same code, edges included, stay unpainted, so
                    // overlapping areas of one code get a common outline.
                    bool inside = false;
                    for (const HighlightArea &other : areas)
                        inside = inside || (other.code == area.code && other.left <= x && x <= other.right
                                            && other.top <= y && y <= other.bottom);
                    if (!inside)
                        expected.setPixel(x, y, ColorFromWin(area.colour).rgb());
                }
            }
        }
    }
    RenderHighlight(rendered, areas, settings);
    EXPECT_EQ(rendered, expected);
}

TEST(PictureEncoding, NoPictureNoBytes)
{
    QString error;
    // Failure shows as an empty result, with the reason in the error text.
    EXPECT_TRUE(EncodePictureAs(PictureKind::Gif, QImage(), 75, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
