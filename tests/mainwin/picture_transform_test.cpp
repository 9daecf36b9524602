/*
 * Checks the picture routines on small images built in memory, so that every expected pixel can be
 * worked out by hand. Most tests walk a table of cases and print the case's values on failure.
 * Highlighting draws into the image it is given, so each case starts from a freshly filled one,
 * while the settings object is carried along and changed between cases. Resizing and turning
 * return new images and are judged by size and by single probe pixels. The last test goes through
 * real files in a temporary folder.
 */
#include "output/picture_files.h"
#include "mainwin/picture_transform.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage filled(int width, int height, QRgb colour)
{
    // RGB32 has no transparency, so pixel() returns a fully opaque value that compares equal to
    // one made by qRgb.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PictureEffects, BrightnessAndGreyOfAPixel)
{
    struct Case { int strength; bool darker; int in; int out; };
    // Lightening moves a channel by the given percentage of its distance to 255, darkening by that
    // percentage towards 0. At strength 50 an input of 100 becomes 100 + 77.5, rounded to 178, or
    // 50 when darker; strength 0 changes nothing.
    const Case cases[] = {
        {50, false, 0, 128}, {50, false, 100, 178}, {50, false, 200, 228},
        {50, true, 0, 0}, {50, true, 100, 50}, {50, true, 200, 100},
        {100, false, 37, 255},   // "Lighter" at 100 is white
        {100, true, 200, 0},     // "Darker" at 100 is black
        {0, false, 77, 77}, {0, true, 77, 77},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShiftChannel(c.in, c.strength, c.darker), c.out) << c.strength << c.darker << ' ' << c.in;
    // The weights are 0.3 for red, 0.6 for green and 0.1 for blue: 0 + 60 + 20 gives 80.
    EXPECT_EQ(WeightedGrey(qRgb(0, 100, 200)), 80);
    EXPECT_EQ(WeightedGrey(qRgb(5, 0, 0)), 2);    // 1.5 rounds to even
    EXPECT_EQ(WeightedGrey(qRgb(0, 0, 25)), 2);   // 2.5 rounds to even
}

TEST(PictureEffects, InsideOutsideAndNoAreas)
{
    HighlightSettings settings;
    settings.effect = HighlightEffect::Brightness;
    settings.strength = 50;
    settings.framing = HighlightFraming::None;
    const QRgb colour = qRgb(0, 100, 200);
    // The corners are given in reverse order on purpose: the area must still cover 2 to 6 in both
    // directions, as the probes at (2, 2) and (6, 6) check.
    const QList<HighlightArea> areas = {MakeHighlightArea(6, 6, 2, 2, u"A"_s, 255)};

    // The flag outside chooses which side of the areas is changed. Lightening by 50 turns (0, 100,
    // 200) into (128, 178, 228), so the changed side is recognisable in all three channels.
    struct Case { bool outside; QList<HighlightArea> areas; QRgb inside; QRgb outsidePixel; };
    const Case cases[] = {
        {true, areas, colour, qRgb(128, 178, 228)},
        {false, areas, qRgb(128, 178, 228), colour},
        {true, {}, qRgb(128, 178, 228), qRgb(128, 178, 228)},   // no areas: all is outside
        {false, {}, colour, colour},
    };
    for (const Case &c : cases) {
        settings.outside = c.outside;
        QImage image = filled(10, 10, colour);
        RenderHighlight(image, c.areas, settings);
        EXPECT_EQ(image.pixel(2, 2), c.inside) << c.outside;   // the edge counts as inside
        EXPECT_EQ(image.pixel(6, 6), c.inside) << c.outside;
        // Column 7 is the first one past the area's right edge at 6, so an edge that is off by one
        // shows here.
        EXPECT_EQ(image.pixel(7, 6), c.outsidePixel) << c.outside;
        EXPECT_EQ(image.pixel(0, 0), c.outsidePixel) << c.outside;
    }
    settings.effect = HighlightEffect::Grayscale;
    // Strength 0 would leave brightness unchanged, yet the pixel still turns to grey 80: the grey
    // effect does not depend on strength.
    settings.strength = 0;
    settings.outside = true;
    QImage image = filled(10, 10, colour);
    RenderHighlight(image, areas, settings);
    EXPECT_EQ(image.pixel(0, 0), qRgb(80, 80, 80));
    EXPECT_EQ(image.pixel(4, 4), colour);
}

TEST(PictureEffects, ContoursSkipTheUnionOrTheSameCode)
{
    HighlightSettings settings;
    settings.effect = HighlightEffect::None;
    settings.size = 1;
    settings.codeColour = false;
    settings.singleColour = 0x00FFFF;   // $BBGGRR yellow
    const QRgb white = qRgb(255, 255, 255);
    const QRgb yellow = qRgb(255, 255, 0);
    // Two overlapping areas: A (2..8, 2..8) and B (6..12, 6..12); A's bottom outline row 9 crosses B.
    const QList<HighlightArea> areas = {MakeHighlightArea(2, 2, 8, 8, u"A"_s, 255),
                                        MakeHighlightArea(6, 6, 12, 12, u"B"_s, 255)};
    // Outlines lie just outside their area, so A, covering 2 to 8, is outlined at 1 and 9. The
    // probe (7, 9) is on that outline but inside B. Contour leaves it out because another area
    // covers it, while CodeContour draws it because B has a different code.
    struct Case { HighlightFraming framing; QRgb insideOverlap; QRgb outer; };
    const Case cases[] = {
        {HighlightFraming::Contour, white, yellow},
        {HighlightFraming::CodeContour, yellow, yellow},
        {HighlightFraming::Frame, yellow, yellow},
        {HighlightFraming::None, white, white},
    };
    for (const Case &c : cases) {
        settings.framing = c.framing;
        QImage image = filled(16, 16, white);
        RenderHighlight(image, areas, settings);
        EXPECT_EQ(image.pixel(7, 9), c.insideOverlap) << int(c.framing);   // A's outline inside B
        EXPECT_EQ(image.pixel(1, 1), c.outer) << int(c.framing);           // A's outer corner
        // The middle of A stays white in each mode, since no effect is set and framing paints
        // nothing inside an area that stands clear of others.
        EXPECT_EQ(image.pixel(4, 4), white) << int(c.framing);
    }
    settings.framing = HighlightFraming::Frame;
    // A width of 2 grows outwards: for an area starting at 5 it fills 4 and 3 and leaves 2
    // untouched. With codeColour on, the area's own colour replaces singleColour.
    settings.size = 2;
    settings.codeColour = true;
    QImage image = filled(16, 16, white);
    RenderHighlight(image, {MakeHighlightArea(5, 5, 8, 8, u"A"_s, 0xFF0000)}, settings);   // blue
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(4, 6), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 2), white);
}

TEST(PictureEffects, NudgeStepsKeepTheEdgesApartAndInThePicture)
{
    const QSize picture(100, 80);
    // Tags 1 and 2 move the left edge, 3 and 4 the right, 5 and 6 the top, 7 and 8 the bottom.
    // Each tag has one row that moves by a pixel and one already at its limit, which must come
    // back unchanged. Edges stay at least 1 apart and within 0 to 100 across and 0 to 80 down.
    struct Case { AreaRect frame; int tag; AreaRect result; };
    const Case cases[] = {
        {{10, 10, 20, 20}, 1, {9, 10, 20, 20}}, {{0, 10, 20, 20}, 1, {0, 10, 20, 20}},
        {{10, 10, 20, 20}, 2, {11, 10, 20, 20}}, {{19, 10, 20, 20}, 2, {19, 10, 20, 20}},
        {{10, 10, 20, 20}, 3, {10, 10, 19, 20}}, {{10, 10, 11, 20}, 3, {10, 10, 11, 20}},
        {{10, 10, 20, 20}, 4, {10, 10, 21, 20}}, {{10, 10, 100, 20}, 4, {10, 10, 100, 20}},
        {{10, 10, 20, 20}, 5, {10, 9, 20, 20}}, {{10, 0, 20, 20}, 5, {10, 0, 20, 20}},
        {{10, 10, 20, 20}, 6, {10, 11, 20, 20}}, {{10, 19, 20, 20}, 6, {10, 19, 20, 20}},
        {{10, 10, 20, 20}, 7, {10, 10, 20, 21}}, {{10, 10, 20, 80}, 7, {10, 10, 20, 80}},
        {{10, 10, 20, 20}, 8, {10, 10, 20, 19}}, {{10, 10, 20, 11}, 8, {10, 10, 20, 11}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NudgeFrame(c.frame, c.tag, picture), c.result) << c.tag;
    // The left edge starts at 10, so nine steps bring it to 19, one short of the right edge, and
    // the tenth has no effect.
    AreaRect frame = {10, 10, 20, 20};
    for (int i = 0; i < 10; ++i)
        frame = NudgeFrame(frame, 2, picture);   // ten steps with Ctrl
    EXPECT_EQ(frame.left, 19);
}

TEST(PictureResize, SizesLimitsAndResampling)
{
    // Half of 401 by 301 is 200.5 by 150.5, which comes down to 200 by 150. A tiny picture can
    // reach 0 by 0, a size the target check below refuses.
    EXPECT_EQ(PercentSize({401, 301}, 50), QSize(200, 150));
    EXPECT_EQ(PercentSize({400, 300}, 250), QSize(1000, 750));
    EXPECT_EQ(PercentSize({3, 3}, 1), QSize(0, 0));
    struct Case { QSize target; bool ok; };
    // An empty message means the size is accepted. Sides run from 1 to 32767 and the area may
    // reach 100,000,000 pixels: 10000 x 10000 just fits, while 10001 x 10000 is 10,000 too many.
    const Case cases[] = {{{1, 1}, true}, {{0, 5}, false}, {{5, -1}, false}, {{32767, 3000}, true},
                          {{32768, 1}, false}, {{10001, 10000}, false}, {{10000, 10000}, true}};
    for (const Case &c : cases)
        EXPECT_EQ(CheckResizeTarget(c.target).isEmpty(), c.ok) << c.target.width() << 'x' << c.target.height();

    QImage picture(401, 301, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    const QImage half = LanczosResize(picture, PercentSize(picture.size(), 50));
    ASSERT_EQ(half.size(), QSize(200, 150));
    EXPECT_EQ(half.pixel(0, 0), qRgb(10, 200, 30));      // a flat picture stays flat, edges included
    EXPECT_EQ(half.pixel(199, 149), qRgb(10, 200, 30));
    // A sharp edge keeps its side: left black, right white.
    QImage edge(40, 10, QImage::Format_RGB32);
    edge.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            edge.setPixel(x, y, qRgb(0, 0, 0));
    const QImage doubled = LanczosResize(edge, {80, 20});
    // Doubling moves the edge from x 20 to x 40. Both probes lie 30 pixels away from it, clear of
    // the blending and ringing a Lanczos filter causes near an edge.
    EXPECT_EQ(qRed(doubled.pixel(10, 10)), 0);
    EXPECT_EQ(qRed(doubled.pixel(70, 10)), 255);
    EXPECT_TRUE(LanczosResize(edge, {0, 10}).isNull());
}

TEST(PictureResize, TurnsOfAFourByThreePicture)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgb(x, y, 0));
    struct Case { int degrees; QSize size; QPoint target; };   // where pixel (1, 0) goes
    // Turns are clockwise. At 90 degrees (x, y) goes to (2 - y, x), so (1, 0) lands on (2, 1); at
    // 270 it goes to (y, 3 - x), which is (0, 2). An angle such as 45 returns the picture as it
    // was.
    const Case cases[] = {{90, {3, 4}, {2, 1}}, {270, {3, 4}, {0, 2}}, {180, {4, 3}, {2, 2}}, {45, {4, 3}, {1, 0}}};
    for (const Case &c : cases) {
        const QImage turned = TurnPicture(picture, c.degrees);
        ASSERT_EQ(turned.size(), c.size) << c.degrees;
        EXPECT_EQ(turned.pixel(c.target), qRgb(1, 0, 0)) << c.degrees;
    }
    EXPECT_EQ(TurnPicture(TurnPicture(picture, 90), 270), picture);
    EXPECT_EQ(TurnPicture(TurnPicture(picture, 180), 180), picture);
}

TEST(PictureFiles, PngWrittenAndReadBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"shot.png"_s);
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    // One odd pixel in the last corner would expose a flipped or cut-off picture, which a plain
    // fill would hide.
    picture.setPixel(4, 3, qRgb(250, 0, 9));
    ASSERT_TRUE(SaveGraphicAsPNG(file, picture));
    QImage read;
    ASSERT_TRUE(LoadPNGIntoBitmap(file, read));
    // The loaded image may come back in another pixel format, so it is converted before being
    // compared.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
    // A missing folder is not created, and a null image is refused even though the path itself is
    // writable.
    EXPECT_FALSE(SaveGraphicAsPNG(dir.filePath(u"no/such/folder/x.png"_s), picture));
    EXPECT_FALSE(SaveGraphicAsPNG(file, QImage()));
    // A failed load must leave the caller's image alone, so it is given a filled one and compared
    // afterwards.
    QImage untouched = picture;
    EXPECT_FALSE(LoadPNGIntoBitmap(dir.filePath(u"missing.png"_s), untouched));
    EXPECT_EQ(untouched, picture);
}

} // namespace
