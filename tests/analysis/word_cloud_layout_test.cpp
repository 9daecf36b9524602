/*
 * Checks the word cloud layout from its number helpers up to whole layouts. Most tests run on
 * FakeCloud, whose measurer gives exact sizes and whose random source follows a script, so
 * expected boxes can be worked out by hand; the last few use a real font. A test typically adds
 * words, calls Generate and reads back Placed, Bounds and FontSize, or calls PlaceWord itself
 * after preparing the spiral steps. The callbacks OnProgress and OnClearCanvas serve to count
 * tries and to cancel them. plainWalk recomputes the spiral search place by place, to be compared
 * with the layout's own.
 */
#include "analysis/word_cloud_layout.h"

#include "support/qt_printers.h"
#include "word_cloud_fakes.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

// A cloud measured by the fake, with a scripted random source.
struct FakeCloud
{
    // Declared before the cloud, which is given a pointer to it: members are built in this order
    // and destroyed in reverse, so the measurer outlives its user.
    FakeMeasurer measurer;
    TnrWordCloudLayout cloud{&measurer};

    // Without draws the random source answers each request with the low end of its range, which
    // makes a layout repeatable.
    FakeCloud(int width, int height, std::deque<int> draws = {})
    {
        cloud.SetSize(width, height);
        cloud.SetRandom(std::make_unique<ScriptedRandom>(std::move(draws)));
    }
};

std::vector<const TnrWord *> placedWords(const TnrWordCloudLayout &cloud)
{
    std::vector<const TnrWord *> placed;
    for (const auto &word : cloud.Words())
        if (word->Placed)
            placed.push_back(word.get());
    return placed;
}

// Every placed box inside the shape and clear of every other.
void expectSoundLayout(const TnrWordCloudLayout &cloud)
{
    const auto placed = placedWords(cloud);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(cloud.InsideShape(placed[i]->Bounds)) << placed[i]->Text.toStdString();
        // Starting at i + 1 compares each pair once; that is enough because BoxesOverlap gives the
        // same answer with its arguments exchanged.
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(BoxesOverlap(placed[i]->Bounds, placed[j]->Bounds))
                << placed[i]->Text.toStdString() << " / " << placed[j]->Text.toStdString();
    }
}

} // namespace

TEST(WordCloudNumbers, HalvesAndRoundings)
{
    struct Case { int x; int half; };
    // An even number is halved exactly. For an odd one the quotient is cut toward zero and 1 is
    // added: 7 gives 3 + 1 = 4, -3 gives -1 + 1 = 0 and -1 gives 0 + 1 = 1. The box sizes expected
    // further down lean on these odd cases.
    for (const Case &c : {Case{7, 4}, Case{-3, 0}, Case{6, 3}, Case{0, 0}, Case{1, 1}, Case{-4, -2}, Case{-1, 1}})
        EXPECT_EQ(HalfOf(c.x), c.half) << c.x;

    struct RoundCase { double x; int rounded; };
    // The results fit adding 0.5 and cutting toward zero: -2.5 gives -2.0 and so -2, and -2.7
    // gives -2.2 and so -2, where rounding to the nearest would give -3.
    for (const RoundCase &c : {RoundCase{2.5, 3}, RoundCase{2.4, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                               RoundCase{-2.7, -2}, RoundCase{0.5, 1}})
        EXPECT_EQ(RoundHalfUp(c.x), c.rounded) << c.x;

    // Points become pixels at 96 to the inch: 10 x 96 / 72 = 13.3 gives 13. Size 0 is raised to 1.
    EXPECT_EQ(WordFontPixels(10), 13);
    EXPECT_EQ(WordFontPixels(1), 1);
    EXPECT_EQ(WordFontPixels(0), 1);
    EXPECT_EQ(WordFontPixels(72), 96);
}

TEST(WordCloudNumbers, BoxesSharingAnEdgeOverlap)
{
    const CloudRect box{10, 10, 20, 20};
    struct Case { const char *name; CloudRect other; bool overlap; };
    const Case cases[] = {
        {"shares the right edge", {20, 10, 30, 20}, true},
        {"shares the bottom edge", {10, 20, 20, 30}, true},
        {"touches a corner", {20, 20, 30, 30}, true},
        {"one pixel right", {21, 10, 30, 20}, false},
        {"one pixel above", {10, 0, 20, 9}, false},
        {"inside", {12, 12, 14, 14}, true},
        {"around", {0, 0, 40, 40}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BoxesOverlap(box, c.other), c.overlap) << c.name;
        EXPECT_EQ(BoxesOverlap(c.other, box), c.overlap) << c.name;
    }
}

TEST(WordCloudColours, PalettesAsListed)
{
    struct Case { int palette; qsizetype count; WinColor first; WinColor last; };
    // Colours are written blue, green, red, with red in the lowest byte, so 0x0000FF is red.
    // Count, first and last entry pin each list without repeating it.
    const Case cases[] = {
        {cpExcel, 22, 0xFF9999, 0xCC99FF},   {cpVictorian, 11, 0xA1A55D, 0x846401},
        {cpPastels, 14, 0xFFFFCC, 0xCCFFCC}, {cpSolid, 8, 0xFF0000, 0xFFFFFF},
        {cpClassic, 12, 0xFF0000, 0x008080}, {cpWeb, 9, 0x00A5FF, 0x408080},
        {cpModern, 14, 0x6699FF, 0xFFCCCC},  {cpRainbow, 25, 0x000099, 0xFF00CC},
        {cpWindowsXP, 13, 0xFE9B82, 0x7B715F}, {cpMacOS, 16, 0xFFFFFF, 0x000000},
        {cpWindowsVista, 15, 0xD21F00, 0xD99596}, {cpGrayScale, 15, 0xF0F0F0, 0x101010},
        {cpOpera, 12, 0xA36644, 0xB4B4B4},   {cpWarm, 8, 0x8DEAF3, 0x0E08B3},
        {cpCool, 8, 0x6B402B, 0x637B1D},     {cpOnBlack, 4, 0x5AE6C8, 0x0FA0E6},
        {cpMetro, 10, 0xFF00A2, 0x339933},   {cpiOS, 12, 0xFDCC48, 0x97D1B5},
        {cpAndroid, 15, 0xE5B533, 0xBBBBFF}, {cpLookout, 12, 0xD69977, 0xE7E7E7},
        {cpSeawash, 12, 0x055CDC, 0xC3F5FF},
        {21, 22, 0xFF9999, 0xCC99FF},        {-1, 22, 0xFF9999, 0xCC99FF},   // outside: cpExcel
    };
    for (const Case &c : cases) {
        const TnrArrayOfColor colours = PaletteColors(c.palette);
        ASSERT_EQ(colours.size(), c.count) << c.palette;
        EXPECT_EQ(colours.first(), c.first) << c.palette;
        EXPECT_EQ(colours.last(), c.last) << c.palette;
    }
}

TEST(WordCloudColours, GradientEntries)
{
    TnrGradient gradient;   // $808080 to black, no middle colour
    gradient.BuildTable();
    struct Case { int t; WinColor colour; };
    // The table runs from entry 1 to 100, and other numbers are pulled to the nearer end. Entry 1
    // is already one step away from the start colour: 128 x 0.99 = 126.72 gives 127, or 0x7F;
    // entry 50 gives 64, or 0x40.
    for (const Case &c : {Case{1, 0x7F7F7F}, Case{50, 0x404040}, Case{51, 0x3F3F3F}, Case{100, 0},
                          Case{0, 0x7F7F7F}, Case{-5, 0x7F7F7F}, Case{150, 0}})
        EXPECT_EQ(gradient.GetColor(c.t), c.colour) << "no middle, t " << c.t;

    gradient.MiddleColor = 0x0000FF;   // red
    // The table has to be built again after a colour changes. With a middle colour each half spans
    // 50 entries, so entry 1 is 2 % of the way from grey to red: 128 + 127 x 0.02 = 130.54 gives
    // 131, and 128 x 0.98 = 125.44 gives 125.
    gradient.BuildTable();
    for (const Case &c : {Case{1, WinRgb(131, 125, 125)}, Case{50, 0x0000FF}, Case{51, WinRgb(250, 0, 0)},
                          Case{100, 0}})
        EXPECT_EQ(gradient.GetColor(c.t), c.colour) << "red middle, t " << c.t;

    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2.
    EXPECT_EQ(TnrGradient::Blend(0, WinRgb(1, 3, 0), 50), WinRgb(0, 2, 0));

    TnrGradient copy;
    copy.Assign(gradient);
    EXPECT_EQ(copy.MiddleColor, WinColor(0x0000FF));
    TnrMargins margins;
    margins.Left = 3;
    TnrMargins copiedMargins;
    copiedMargins.Assign(margins);
    EXPECT_EQ(copiedMargins.Left, 3);
    EXPECT_EQ(copiedMargins.Bottom, 10);
}

TEST(WordCloudColours, WordsColouredByWeightOrPalette)
{
    FakeCloud fake(400, 300);
    TnrWordCloudLayout &cloud = fake.cloud;
    cloud.Gradient.EndColor = 0x0000FF;
    cloud.AddWord(u"alpha"_s, 7);
    cloud.AddWord(u"beta"_s, 7);
    // With a single weight there is no span to spread the colours over; such words count as the
    // heaviest.
    cloud.AssignWordColors();
    for (const auto &word : cloud.Words())
        EXPECT_EQ(word->TextColor, WinColor(0x0000FF)) << "equal weights take entry 100";

    // Entry 1 of grey to red: 128 + 127 x 0.01 = 129.27 gives 129 for red, and 128 x 0.99 = 126.72
    // gives 127 for the other two.
    cloud.AddWord(u"gamma"_s, 1);
    cloud.AssignWordColors();
    EXPECT_EQ(cloud.Words()[2]->TextColor, WinRgb(129, 127, 127)) << "the lightest word takes entry 1";
    EXPECT_EQ(cloud.Words()[0]->TextColor, WinColor(0x0000FF)) << "the heaviest the end colour";

    cloud.UsePalette = true;
    cloud.Palette = cpOnBlack;
    cloud.AddWord(u"delta"_s, 3);
    cloud.AddWord(u"epsilon"_s, 2);
    cloud.BackgroundColor = 0;
    cloud.AssignWordColors();
    const TnrArrayOfColor onBlack = PaletteColors(cpOnBlack);
    // Colours follow the order in which the words were added, not their weight.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cloud.Words()[std::size_t(i)]->TextColor, onBlack[i % 4]) << i;
    EXPECT_EQ(cloud.Words()[4]->TextColor, onBlack[0]) << "the fifth word takes the first colour again";
    for (const auto &word : cloud.Words())
        EXPECT_EQ(word->BackColor, WinColor(0));
}

TEST(WordCloudSettings, CoverageStoresAFraction)
{
    struct Case { int set; float stored; int read; };
    const Case cases[] = {{0, 0.01f, 1}, {1, 0.01f, 1}, {100, 1.0f, 100}, {250, 1.0f, 100}, {45, 0.45f, 45},
                          {-7, 0.01f, 1}};
    for (const Case &c : cases) {
        FakeCloud fake(100, 100);
        // Percent values are held between 1 and 100 before they are stored as a fraction. The new
        // setting also becomes the working coverage, which a layout may lower later.
        fake.cloud.SetCoverage(c.set);
        EXPECT_FLOAT_EQ(fake.cloud.CoverageFraction(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(fake.cloud.WorkingCoverage(), c.stored) << c.set;
        EXPECT_EQ(fake.cloud.Coverage(), c.read) << c.set;
    }
    FakeCloud fake(100, 100);
    EXPECT_EQ(fake.cloud.Coverage(), 60);
}

TEST(WordCloudSettings, InnerRectangleAndShapeArea)
{
    struct Case { const char *name; int width; int height; TnrCloudShape shape; CloudRect inner; int innerWidth;
                  int innerHeight; std::int64_t area; };
    // The margins are 10 on each side. A control 15 wide gets its right edge at 15 - 10 = 5, left
    // of the left edge, and the rectangle is kept like that; only the inner width is held at 0.
    // The ellipse has pi x 100 x 50 = 15707.96, rounded to 15708.
    const Case cases[] = {
        {"rectangle", 220, 120, csRectangle, {10, 10, 210, 110}, 200, 100, 20000},
        {"ellipse", 220, 120, csEllipse, {10, 10, 210, 110}, 200, 100, 15708},
        {"narrower than its margins", 15, 120, csRectangle, {10, 10, 5, 110}, 0, 100, 0},
        {"no size", 0, 0, csRectangle, {10, 10, 0, 0}, 0, 0, 0},
    };
    for (const Case &c : cases) {
        FakeCloud fake(c.width, c.height);
        fake.cloud.CloudShape = c.shape;
        EXPECT_EQ(fake.cloud.InnerRect(), c.inner) << c.name;
        EXPECT_EQ(fake.cloud.InnerWidth(), c.innerWidth) << c.name;
        EXPECT_EQ(fake.cloud.InnerHeight(), c.innerHeight) << c.name;
        EXPECT_EQ(fake.cloud.ShapeArea(), c.area) << c.name;
    }
}

TEST(WordCloudSettings, EllipseTestsTwoCorners)
{
    FakeCloud fake(200, 100);   // the ellipse of centre (100, 50) and radii 100 and 50
    fake.cloud.Margins = TnrMargins{0, 0, 0, 0};
    fake.cloud.CloudShape = csEllipse;
    struct Case { const char *name; CloudRect box; bool inside; };
    // The top-left and bottom-right corners decide. In the first row they are (100, 0) and (200,
    // 50), both on the curve itself, which counts as inside; in the second the top-left corner (0,
    // 0) lies outside.
    const Case cases[] = {
        {"top-right corner outside, the two tested inside", {100, 0, 200, 50}, true},
        {"top-left corner outside", {0, 0, 100, 50}, false},
        {"bottom-right corner outside", {100, 50, 200, 100}, false},
        {"small at the centre", {90, 45, 110, 55}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fake.cloud.InsideShape(c.box), c.inside) << c.name;

    fake.cloud.CloudShape = csRectangle;
    EXPECT_TRUE(fake.cloud.InsideShape({0, 0, 200, 100}));
    EXPECT_FALSE(fake.cloud.InsideShape({-1, 0, 200, 100}));
    EXPECT_FALSE(fake.cloud.InsideShape({0, 0, 200, 101}));
}

TEST(WordCloudWords, AddWordRefusesEmptyTextsAndWeights)
{
    FakeCloud fake(300, 200);
    TnrWordCloudLayout &cloud = fake.cloud;
    // The bounds of an empty cloud are set so that the first weight replaces both: an accepted
    // weight is above 0, and none is above the largest int.
    EXPECT_EQ(cloud.HighestWeight(), 0);
    EXPECT_EQ(cloud.LowestWeight(), 2147483647);
    EXPECT_EQ(cloud.AddWord(QString(), 5), -1);
    EXPECT_EQ(cloud.AddWord(u"zero"_s, 0), -1);
    EXPECT_EQ(cloud.AddWord(u"minus"_s, -3), -1);
    EXPECT_TRUE(cloud.Words().empty());

    // Shadow and background are set before the words are added, because a word takes them over
    // when it is created.
    cloud.SetShadow(false);
    cloud.BackgroundColor = 0x112233;
    EXPECT_EQ(cloud.AddWord(u"one"_s, 40), 0);
    EXPECT_EQ(cloud.AddWord(u"two"_s, 8), 1);
    EXPECT_EQ(cloud.HighestWeight(), 40);
    EXPECT_EQ(cloud.LowestWeight(), 8);
    const TnrWord &word = *cloud.Words()[1];
    EXPECT_EQ(word.TextColor, WinColor(0));
    EXPECT_FALSE(word.Shadow);
    EXPECT_EQ(word.BackColor, WinColor(0x112233));
    EXPECT_EQ(word.FontSize, 8);
    EXPECT_FLOAT_EQ(word.Scale, 0.16f);
    // 3 characters of 8, a cell of 16 of which three quarters count, and Ceil(0.16) more each way,
    // centred on the inner rectangle (10, 10, 290, 190).
    EXPECT_EQ(word.StartingBounds, (CloudRect{150 - 13, 100 - 7, 150 + 13, 100 + 7}));

    cloud.SetShadow(true);
    EXPECT_TRUE(word.Shadow);
}

TEST(WordCloudWords, ClearAndDeleteForgetTheClickedWord)
{
    FakeCloud fake(400, 300);
    TnrWordCloudLayout &cloud = fake.cloud;
    int cleared = 0;
    cloud.OnClearCanvas = [&cleared] { ++cleared; };
    cloud.AddWord(u"first"_s, 10);
    cloud.AddWord(u"second"_s, 5);
    ASSERT_TRUE(cloud.Generate(true));
    const TnrWord *first = cloud.Words()[0].get();
    cloud.SelectAt(first->Bounds.Left, first->Bounds.Top);   // edges count
    ASSERT_EQ(cloud.ClickedWord(), first);
    EXPECT_TRUE(first->Selected);

    EXPECT_TRUE(cloud.Clear());
    EXPECT_EQ(cloud.ClickedWord(), nullptr);
    EXPECT_TRUE(cloud.Words().empty());
    EXPECT_EQ(cloud.HighestWeight(), 0);
    EXPECT_EQ(cloud.LowestWeight(), 2147483647);

    cloud.AddWord(u"only"_s, 10);
    ASSERT_TRUE(cloud.Generate(true));
    const TnrWord *only = cloud.Words()[0].get();
    cloud.SelectAt(only->Bounds.Right, only->Bounds.Bottom);
    ASSERT_EQ(cloud.ClickedWord(), only);
    // The layout above may clear the canvas too, so the count starts again to record the deletions
    // alone.
    cleared = 0;
    cloud.DeleteWord(u"ONLY"_s);   // the text must match exactly
    EXPECT_EQ(cloud.Words().size(), 1u);
    // DeleteWord drops the clicked word even when no text matched, as here with the other case.
    EXPECT_EQ(cloud.ClickedWord(), nullptr);
    cloud.DeleteWord(u"only"_s);
    EXPECT_TRUE(cloud.Words().empty());
    EXPECT_EQ(cleared, 1) << "the last word gone, the control is cleared";
}

TEST(WordCloudWords, OutlineWidensTheBoxWhereTheInkReachesBeyond)
{
    struct Case { const char *name; QString text; double inkWidth; double inkHeight; CloudRect expected; };
    // Size 10: Ceil(0.2) = 1; a text of n characters gives a box n x 10 + 1 wide and 16 high.
    const Case cases[] = {
        {"ink within the box", u"abcd"_s, 1.0, 1.0, {0, 0, 42, 17}},
        {"ink wider", u"abcd"_s, 1.5, 1.0, {0, 0, 41 + 1 + (60 - 41 + 2), 17}},
        {"ink higher", u"abcd"_s, 1.0, 2.0, {0, 0, 42, 16 + 1 + (20 - 16 + 2)}},
        {"a word of blanks has no ink", u"   "_s, 1.0, 1.0, {0, 0, 32, 17}},
    };
    for (const Case &c : cases) {
        FakeCloud fake(0, 0);
        fake.measurer.inkWidth = c.inkWidth;
        fake.measurer.inkHeight = c.inkHeight;
        fake.cloud.AddWord(c.text, 10);
        TnrWord &word = *fake.cloud.Words()[0];
        word.SetBounds({});
        word.SetFontSize(10);
        // Without wide ink the box gains one pixel each way: 41 x 16 becomes 42 x 17. Ink that
        // reaches beyond adds the excess and 2 more: 60 - 41 + 2 = 21 makes 42 + 21 = 63 wide, and
        // 20 - 16 + 2 = 6 makes 17 + 6 = 23 high.
        word.ComputeOutlineBounds();
        EXPECT_EQ(word.StartingBounds, c.expected) << c.name;
        EXPECT_EQ(word.Bounds, c.expected) << c.name;
    }
}

TEST(WordCloudWords, FontSizeGrowsAroundThePlace)
{
    FakeCloud fake(0, 0);
    fake.cloud.AddWord(u"ab"_s, 10);
    TnrWord &word = *fake.cloud.Words()[0];
    // SetFontSize changes the box by the difference between the old and the new extent, so this
    // must be the extent for size 10 that the word already has.
    word.SetBounds({100, 100, 121, 116});   // 2 x 10 + 1 by 15 + 1
    word.SetFontSize(14);                   // 2 x 14 + 1 = 29 by 21 + 1 = 22: 8 and 6 more
    EXPECT_EQ(word.StartingBounds, (CloudRect{96, 97, 125, 119}));
    // 1.5 x 11 = 16.5 goes to the even 16, and 1 more gives the 17. Taking 1 from the top and 1
    // from the bottom of a box 22 high leaves 20, so after an odd change the box no longer has the
    // exact extent.
    word.SetFontSize(11);                   // 23 by 17: 6 and 5 less; half of -6 is -3, of -5 is -1
    EXPECT_EQ(word.StartingBounds, (CloudRect{99, 98, 122, 118}));
}

TEST(WordCloudLayout, HeavyWordScaledTo1024AndShrunkToFit)
{
    // Inner area 180 x 80 at 60 %: 8640. "Wordcloud" at size s is 9s + Ceil(s / 50) wide and
    // Round(1.5s) + Ceil(s / 50) high; size 24 comes nearest from below (217 x 37), but 217 + 10 is wider
    // than 180: the size drops to 18 (163 + 10 <= 180, size 19 would give 172 + 10).
    FakeCloud fake(200, 100);
    fake.cloud.AddWord(u"Wordcloud"_s, 5000);
    ASSERT_TRUE(fake.cloud.Generate(true));
    const TnrWord &word = *fake.cloud.Words()[0];
    // Weights above 1024 are scaled so that the heaviest becomes 1024; the word's weight and the
    // cloud's highest weight are both rewritten.
    EXPECT_EQ(word.Weight, 1024);
    EXPECT_EQ(fake.cloud.HighestWeight(), 1024);
    EXPECT_EQ(word.FontSize, 18);
    EXPECT_TRUE(word.Placed);
    EXPECT_EQ(fake.cloud.PlacedCount(), 1);
    EXPECT_EQ(fake.cloud.StartingBounds(), (CloudRect{10, 10, 190, 90}));
}

TEST(WordCloudLayout, WeightsScaleDownExactly)
{
    FakeCloud fake(800, 600);
    fake.cloud.AddWord(u"heavy"_s, 3000);
    fake.cloud.AddWord(u"middle"_s, 1500);
    fake.cloud.AddWord(u"light"_s, 1);
    // The factor is 1024 / 3000. The weight 1500 gives exactly 512, which Ceil must not push to
    // 513 through a rounding error, and 1 gives 0.34, which Ceil raises to 1.
    fake.cloud.Generate(true);
    EXPECT_EQ(fake.cloud.Words()[0]->Weight, 1024);
    EXPECT_EQ(fake.cloud.Words()[1]->Weight, 512);
    EXPECT_EQ(fake.cloud.Words()[2]->Weight, 1) << "Ceil keeps the lightest word";
    EXPECT_EQ(fake.cloud.LowestWeight(), 1);
}

TEST(WordCloudLayout, NothingToLayOut)
{
    struct Case { const char *name; int width; int height; bool withWord; };
    const Case cases[] = {
        {"no words", 300, 200, false},
        {"narrower than its margins", 15, 200, true},
        {"lower than its margins", 300, 20, true},
    };
    // Generate gives up before it starts a try, so both callbacks stay silent: 15 - 10 = 5 puts
    // the right edge left of the left one, and 20 - 10 = 10 leaves a height of 0.
    for (const Case &c : cases) {
        FakeCloud fake(c.width, c.height);
        int progress = 0;
        int cleared = 0;
        fake.cloud.OnProgress = [&progress](int, bool &) { ++progress; };
        fake.cloud.OnClearCanvas = [&cleared] { ++cleared; };
        if (c.withWord)
            fake.cloud.AddWord(u"word"_s, 5);
        EXPECT_FALSE(fake.cloud.Generate(true)) << c.name;
        EXPECT_EQ(progress, 0) << c.name;
        EXPECT_EQ(cleared, 0) << c.name;
        EXPECT_EQ(fake.cloud.PlacedCount(), 0) << c.name;
        for (const auto &word : fake.cloud.Words())
            EXPECT_FALSE(word->Placed) << c.name;
    }
}

TEST(WordCloudLayout, SpiralFirstLegs)
{
    // An inner area of 3 x 3 (ShapeArea 9, steps of 1) that the word never fits: the walk takes all 9
    // steps, so its end and the stored spiral state show the legs 1, 1, 2, 2, 3, ...
    struct Case { const char *name; int firstDirection; bool sense; int dx; int dy;
                  TnrWordCloudLayout::SpiralState state; };
    const Case cases[] = {
        {"right first", 0, true, 2, -1, {3, 0, 0, 1}},
        {"down first", 1, true, 1, 0, {3, 1, 0, 1}},
        {"right first, other sense", 0, false, -2, 1, {3, 0, 0, 1}},
    };
    // Going right first takes 1 right, 1 down, 2 left, 2 up, 3 right: 1 - 2 + 3 = 2 across and 1 -
    // 2 = -1 down. Going down first takes 1 down, 2 left, 2 up, 3 right and 1 down, since the leg
    // grows at each turn to the horizontal: 1 across, 0 down. The other sense negates the steps
    // and leaves the stored state alike.
    for (const Case &c : cases) {
        // The control is 23 wide and high with margins of 10, which leaves 3 by 3. The one
        // scripted draw picks the first direction.
        FakeCloud fake(23, 23, {c.firstDirection});
        fake.cloud.AddWord(u"wide"_s, 10);
        // PlaceWord is called without Generate here, so the steps must be prepared by hand.
        fake.cloud.UpdateSpiralSteps();
        ASSERT_EQ(fake.cloud.StepX(), 1);
        TnrWord &word = *fake.cloud.Words()[0];
        word.SetBounds({100, 100, 150, 120});
        EXPECT_FALSE(fake.cloud.PlaceWord(&word, false, c.sense)) << c.name;
        EXPECT_EQ(word.Bounds, (CloudRect{100 + c.dx, 100 + c.dy, 150 + c.dx, 120 + c.dy})) << c.name;
        EXPECT_EQ(word.StartingBounds, word.Bounds) << c.name;
        const auto state = fake.cloud.Spiral();
        EXPECT_EQ(state.LegLength, c.state.LegLength) << c.name;
        EXPECT_EQ(state.Steps, c.state.Steps) << c.name;
        EXPECT_EQ(state.Dx, c.state.Dx) << c.name;
        EXPECT_EQ(state.Dy, c.state.Dy) << c.name;
    }
}

TEST(WordCloudLayout, FailedContinuedWalkStartsAgainWhereItEnded)
{
    // The draw of 0 is left for the second walk: the continued one takes its direction from the
    // stored state.
    FakeCloud fake(23, 23, {0});
    fake.cloud.AddWord(u"wide"_s, 10);
    fake.cloud.UpdateSpiralSteps();
    TnrWord &word = *fake.cloud.Words()[0];
    word.SetBounds({100, 100, 150, 120});
    fake.cloud.SetSpiral({3, 0, 0, 1});   // where a walk that went right first stopped
    EXPECT_FALSE(fake.cloud.PlaceWord(&word, true, true));
    // Continued: down 3 (to 103), left 4 (96, 103), up 2 (96, 101); then anew to the right from there:
    // +2, -1 as in the first walk.
    EXPECT_EQ(word.Bounds.Left, 98);
    EXPECT_EQ(word.Bounds.Top, 100);
}

namespace {

struct WalkEnd
{
    bool fits = false;
    CloudRect box;
    TnrWordCloudLayout::SpiralState spiral;
};

// The spiral walk place by place, as the layout defines it: each place tested against the shape and every
// placed box, until a place fits, ShapeArea places were tried or the legs outgrow the shape.
WalkEnd plainWalk(const TnrWordCloudLayout &cloud, CloudRect box, TnrWordCloudLayout::SpiralState spiral,
                  bool continued, bool sense, int restartDirection)
{
    std::vector<CloudRect> placed;
    for (const auto &word : cloud.Words())
        if (word->Placed)
            placed.push_back(word->StartingBounds);
    // Runs at most twice: a continued walk that fails starts afresh where it stopped, and clears
    // continued so that the next failure returns.
    for (;;) {
        // The other sense mirrors the walk by negating both steps; the direction kept in the state
        // does not change.
        const int stepX = sense ? cloud.StepX() : -cloud.StepX();
        const int stepY = sense ? cloud.StepY() : -cloud.StepY();
        const CloudRect inner = cloud.InnerRect();
        // The number of steps that carry the box from here to the farther side of the inner
        // rectangle. For a box from 100 to 150 and an inner span of 10 to 13 with step 1 the
        // distances are 90 and 137, so the reach is 137 + 1 = 138.
        const int reachX = std::max(std::abs(box.Left - inner.Left), std::abs(inner.Right - box.Right)) / std::abs(stepX) + 1;
        const int reachY = std::max(std::abs(box.Top - inner.Top), std::abs(inner.Bottom - box.Bottom)) / std::abs(stepY) + 1;
        // Ends a walk whose legs have outgrown the shape. A walk taken up adds its current leg
        // length, since it may begin with long legs; for a fresh one with a reach of 138 the limit
        // is 2 x 138 + 3 = 279.
        const std::int64_t longestLeg = 2 * (std::int64_t(std::max(reachX, reachY)) + (continued ? spiral.LegLength : 0)) + 3;
        bool fits = false;
        // The place is tested before the move, so a box that fits where it starts is not moved,
        // and after a failed walk the box stands one step past the last place tested.
        for (std::int64_t i = 0; i < cloud.ShapeArea() && spiral.LegLength <= longestLeg; ++i) {
            if (cloud.InsideShape(box)
                && std::none_of(placed.cbegin(), placed.cend(), [&](const CloudRect &p) { return BoxesOverlap(box, p); })) {
                fits = true;
                break;
            }
            box.Left += stepX * spiral.Dx;
            box.Right += stepX * spiral.Dx;
            box.Top += stepY * spiral.Dy;
            box.Bottom += stepY * spiral.Dy;
            // At the end of a leg (Dx, Dy) turns into (-Dy, Dx): right, down, left, up. The leg
            // grows on each turn to the horizontal, so a walk that starts to the right has the
            // lengths 1, 1, 2, 2, 3.
            if (++spiral.Steps == spiral.LegLength) {
                spiral.Steps = 0;
                const int dx = -spiral.Dy;
                spiral.Dy = spiral.Dx;
                spiral.Dx = dx;
                if (spiral.Dy == 0)
                    ++spiral.LegLength;
            }
        }
        if (fits || !continued)
            return {fits, box, spiral};
        // The same order as the layout's draws: 0 right, 1 down, 2 left, 3 up.
        static constexpr int directions[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        spiral = {};
        spiral.Dx = directions[restartDirection][0];
        spiral.Dy = directions[restartDirection][1];
        continued = false;
    }
}

} // namespace

// A long walk reads whole stretches of its legs from a map of the free places: on a crowded cloud, boxes
// of every size, from the centre and elsewhere, either sense, fresh or taken up, end where the walk that
// tests each place ends, in the same spiral state.
TEST(WordCloudLayout, LongWalksEndWhereThePlainWalkEnds)
{
    struct Probe { const char *name; int width; int height; int dx; int dy; bool sense; int direction;
                   bool continued; TnrWordCloudLayout::SpiralState state; };
    // The last two rows take up a stored state: the first is 5 steps into a leg of 12 going down,
    // the other 39 steps into a leg of 40 going left, so that it turns after one step.
    const Probe probes[] = {
        {"small at the centre", 6, 4, 0, 0, true, 0, false, {}},
        {"small, other sense", 6, 4, 0, 0, false, 1, false, {}},
        {"wide, going left", 40, 5, 0, 0, true, 2, false, {}},
        {"tall, going up", 5, 30, 0, 0, false, 3, false, {}},
        {"off the centre", 9, 7, -120, 50, true, 1, false, {}},
        {"outside the shape", 8, 6, 400, -300, true, 0, false, {}},
        {"larger than the shape", 600, 40, 0, 0, true, 0, false, {}},
        {"taken up mid-leg", 7, 5, 30, -20, true, 2, true, {12, 5, 0, 1}},
        {"taken up, other sense", 12, 9, -60, 10, false, 0, true, {40, 39, -1, 0}},
    };
    for (const TnrCloudShape shape : {csRectangle, csEllipse}) {
        FakeCloud fake(520, 330);
        fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(5));
        fake.cloud.CloudShape = shape;
        fake.cloud.ContinueFromLastWord = false;
        // Full coverage and no retry with less: the layout may stop at a word that does not fit,
        // which is why the result of Generate is not checked, only that many words are placed.
        fake.cloud.AutoResizeCoverage = false;
        fake.cloud.SetCoverage(100);
        for (int i = 0; i < 400; ++i)
            fake.cloud.AddWord(u"w%1"_s.arg(i), 30 - i % 25);
        fake.cloud.Generate(true);
        ASSERT_GT(fake.cloud.PlacedCount(), 150) << "a crowded cloud";
        const CloudRect inner = fake.cloud.InnerRect();
        const int cx = inner.Left + HalfOf(inner.Width());
        const int cy = inner.Top + HalfOf(inner.Height());
        TnrWord &word = *fake.cloud.Words().back();
        for (const Probe &p : probes) {
            SCOPED_TRACE(testing::Message() << int(shape) << " " << p.name);
            const CloudRect start{cx + p.dx - HalfOf(p.width), cy + p.dy - HalfOf(p.height),
                                  cx + p.dx - HalfOf(p.width) + p.width, cy + p.dy - HalfOf(p.height) + p.height};
            static constexpr int directions[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            TnrWordCloudLayout::SpiralState first = p.state;
            // A fresh walk draws its direction instead of using the stored state, so the reference
            // gets that first state spelled out; a continued one is given the stored state itself.
            if (!p.continued)
                first = {1, 0, directions[p.direction][0], directions[p.direction][1]};
            const WalkEnd expected = plainWalk(fake.cloud, start, first, p.continued, p.sense, p.direction);

            // Replaces the seeded source, so the next draw is certain to be the direction the
            // reference used. A continued walk needs it only when it starts afresh.
            fake.cloud.SetRandom(std::make_unique<ScriptedRandom>(std::deque<int>{p.direction}));
            fake.cloud.SetSpiral(p.state);
            word.SetBounds(start);
            EXPECT_EQ(fake.cloud.PlaceWord(&word, p.continued, p.sense), expected.fits);
            EXPECT_EQ(word.Bounds, expected.box);
            const auto state = fake.cloud.Spiral();
            EXPECT_EQ(state.LegLength, expected.spiral.LegLength);
            EXPECT_EQ(state.Steps, expected.spiral.Steps);
            EXPECT_EQ(state.Dx, expected.spiral.Dx);
            EXPECT_EQ(state.Dy, expected.spiral.Dy);
        }
    }
}

TEST(WordCloudLayout, PlacesWithoutOverlapInsideTheShape)
{
    for (const TnrCloudShape shape : {csRectangle, csEllipse}) {
        for (const bool continueFromLast : {true, false}) {
            FakeCloud fake(500, 300);
            fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(7));
            fake.cloud.CloudShape = shape;
            fake.cloud.ContinueFromLastWord = continueFromLast;
            for (int i = 0; i < 60; ++i)
                fake.cloud.AddWord(u"w%1"_s.arg(i), 100 - i);
            EXPECT_TRUE(fake.cloud.Generate(true));
            EXPECT_EQ(fake.cloud.PlacedCount(), 60);
            expectSoundLayout(fake.cloud);
        }
    }
}

TEST(WordCloudLayout, SeededLayoutReplaysEqual)
{
    auto layOut = [](std::uint32_t seed) {
        FakeCloud fake(600, 400);
        fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(seed));
        // Away from the centre the starting places depend on the random source, so two seeds can
        // give different layouts.
        fake.cloud.PlaceWordAtCenter = false;
        fake.cloud.CloudShape = csEllipse;
        // 37 and 50 share no factor, so the forty weights all differ, and they do not come in
        // order of size.
        for (int i = 0; i < 40; ++i)
            fake.cloud.AddWord(u"word%1"_s.arg(i), 1 + (i * 37) % 50);
        fake.cloud.Generate(true);
        std::vector<CloudRect> boxes;
        for (const auto &word : fake.cloud.Words())
            boxes.push_back(word->Bounds);
        return boxes;
    };
    const auto first = layOut(1234);
    EXPECT_EQ(layOut(1234), first);
    // Without this check a layout that ignored its random source would pass as well.
    EXPECT_NE(layOut(4321), first);
}

TEST(WordCloudLayout, ProgressReportsEachWord)
{
    FakeCloud fake(400, 300);
    std::vector<int> percents;
    fake.cloud.OnProgress = [&percents](int percent, bool &) { percents.push_back(percent); };
    for (const QString &text : {u"a"_s, u"b"_s, u"c"_s})
        fake.cloud.AddWord(text, 3);
    ASSERT_TRUE(fake.cloud.Generate(true));
    // Shares are rounded, not cut: two of three words are 66.7 % and give 67.
    EXPECT_EQ(percents, (std::vector<int>{33, 67, 100}));
}

TEST(WordCloudLayout, CancelEndsTheLayoutWithoutRetry)
{
    FakeCloud fake(400, 300);
    TnrWordCloudLayout &cloud = fake.cloud;
    for (int i = 0; i < 6; ++i)
        cloud.AddWord(u"word%1"_s.arg(i), 10 - i);
    int calls = 0;
    bool nestedRefused = false;
    bool clearRefused = false;
    // The third call comes before the third word is placed, so cancelling there leaves two placed.
    // Generate, Clear and AddWord are tried from inside the callback and must refuse while a
    // layout runs, since a change to the words would pull the list from under it.
    cloud.OnProgress = [&](int, bool &cancel) {
        ++calls;
        if (calls == 3) {
            nestedRefused = !cloud.Generate(true);
            clearRefused = !cloud.Clear() && cloud.AddWord(u"late"_s, 5) == -1;
            cancel = true;
        }
    };
    ASSERT_TRUE(cloud.AutoResizeCoverage);
    EXPECT_FALSE(cloud.Generate(true));
    EXPECT_EQ(calls, 3) << "no retry with less coverage";
    // A retry would have lowered the working coverage; equal values show that cancelling is not
    // taken for a word that did not fit.
    EXPECT_FLOAT_EQ(cloud.WorkingCoverage(), cloud.CoverageFraction());
    EXPECT_EQ(cloud.PlacedCount(), 2);
    EXPECT_EQ(placedWords(cloud).size(), 2u);
    EXPECT_TRUE(nestedRefused);
    EXPECT_TRUE(clearRefused);
    EXPECT_EQ(cloud.Words().size(), 6u);
    EXPECT_FALSE(cloud.IsGenerating());

    cloud.OnProgress = nullptr;
    EXPECT_TRUE(cloud.Generate(true)) << "the next layout runs";
}

namespace {
// At file scope because a Qt message handler is a plain function and cannot capture a local list.
QStringList s_trace;
void collectTrace(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) == "tessera.analysis.wordcloud")
        s_trace.append(message);
}
} // namespace

TEST(WordCloudLayout, TooHighCoverageRetriesWithLess)
{
    auto fill = [](TnrWordCloudLayout &cloud) {
        cloud.SetCoverage(100);
        // Thirty equal words of four characters at full coverage leave no room for gaps, so the
        // first try has to fail.
        for (int i = 0; i < 30; ++i)
            cloud.AddWord(u"abcd"_s, 5);
    };
    s_trace.clear();
    // The old handler is put back before the first assertion, so that a failing ASSERT cannot
    // leave this one installed for other tests.
    const QtMessageHandler previous = qInstallMessageHandler(collectTrace);
    FakeCloud retrying(220, 120);
    fill(retrying.cloud);
    const bool placed = retrying.cloud.Generate(true);
    FakeCloud strict(220, 120);
    strict.cloud.AutoResizeCoverage = false;
    fill(strict.cloud);
    const bool strictPlaced = strict.cloud.Generate(true);
    qInstallMessageHandler(previous);

    EXPECT_TRUE(placed);
    EXPECT_LT(retrying.cloud.WorkingCoverage(), 1.0f);
    // The lowered value is kept apart: the coverage that was asked for stays at 1.
    EXPECT_FLOAT_EQ(retrying.cloud.CoverageFraction(), 1.0f);
    EXPECT_EQ(retrying.cloud.PlacedCount(), 30);
    expectSoundLayout(retrying.cloud);
    ASSERT_FALSE(s_trace.isEmpty());
    EXPECT_TRUE(s_trace.first().startsWith(u"Coverage Too High: 1"_s)) << s_trace.first().toStdString();

    EXPECT_FALSE(strictPlaced);
    EXPECT_LT(strict.cloud.PlacedCount(), 30);
    const auto &words = strict.cloud.Words();
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(words[i]->Placed, int(i) < strict.cloud.PlacedCount()) << "the layout stops at the word that failed";

    // Setting the coverage it already has keeps the lowered working coverage.
    const float lowered = retrying.cloud.WorkingCoverage();
    retrying.cloud.SetCoverage(100);
    EXPECT_FLOAT_EQ(retrying.cloud.WorkingCoverage(), lowered);
}

// More words than the shape can hold even at the smallest sizes: the coverage is lowered as far as it
// goes, then the words are laid out heaviest first at the coverage that placed the most, shrunk while that
// lets more in; the words from the first that does not fit on are left out and counted. With Zipf-like
// weights (a few heavy words, a long light tail) a heavier word is never left out while a lighter one is
// placed, and the heaviest words are all in.
TEST(WordCloudLayout, MoreWordsThanTheShapeHoldsArePlacedHeaviestFirst)
{
    struct Case { TnrCloudShape shape; int words; };
    // The weights 100000 / (i + 1) run 100000, 50000, 33333 and so on. Scaled to a highest weight
    // of 1024 they become 1024, 512 and 342, and word1999 with 50 comes to 0.51, which is raised
    // to 1.
    for (const Case &c : {Case{csRectangle, 2000}, Case{csEllipse, 2000}, Case{csEllipse, 10000}}) {
        SCOPED_TRACE(testing::Message() << int(c.shape) << " " << c.words);
        FakeCloud fake(300, 200);
        fake.cloud.CloudShape = c.shape;
        fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(7));
        fake.cloud.SetCoverage(90);
        for (int i = 0; i < c.words; ++i)
            fake.cloud.AddWord(u"word%1"_s.arg(i), std::max(100000 / (i + 1), 1));
        EXPECT_FALSE(fake.cloud.Generate(true));
        const int placed = fake.cloud.PlacedCount();
        EXPECT_GT(placed, 20);
        EXPECT_EQ(fake.cloud.NotPlacedCount(), c.words - placed);
        EXPECT_GT(fake.cloud.NotPlacedCount(), 0);
        int counted = 0;
        int lightestPlaced = INT_MAX;
        int heaviestLeftOut = 0;
        for (const auto &word : fake.cloud.Words()) {
            counted += word->Placed ? 1 : 0;
            if (word->Placed)
                lightestPlaced = std::min(lightestPlaced, word->Weight);
            else
                heaviestLeftOut = std::max(heaviestLeftOut, word->Weight);
        }
        EXPECT_EQ(counted, placed);
        // Equal is allowed: in the tail many words share a weight, and the cut may fall among
        // them.
        EXPECT_LE(heaviestLeftOut, lightestPlaced) << "a heavier word was left out while a lighter one was placed";
        for (const QString &heavy : {u"word0"_s, u"word1"_s, u"word2"_s, u"word9"_s, u"word19"_s}) {
            const auto found = std::find_if(fake.cloud.Words().cbegin(), fake.cloud.Words().cend(),
                                            [&](const auto &word) { return word->Text == heavy; });
            ASSERT_NE(found, fake.cloud.Words().cend());
            EXPECT_TRUE((*found)->Placed) << heavy.toStdString();
        }
        expectSoundLayout(fake.cloud);
    }
}

namespace {

// The words each layout try of a Generate got to (a try clears the canvas, then reports each word before
// placing it): a failed try reports the words it placed and the one that did not fit.
struct TryLog
{
    std::vector<int> reported;

    // Takes over both callbacks of the cloud. They hold the address of this object, so the log
    // must stay in place and alive until the last Generate.
    explicit TryLog(TnrWordCloudLayout &cloud)
    {
        cloud.OnClearCanvas = [this] { reported.push_back(0); };
        // back() needs an entry, which the clearing of the canvas at the start of each try
        // provides.
        cloud.OnProgress = [this](int, bool &) { ++reported.back(); };
    }
    // The tries that placed words, leaving out those that stopped before the first word.
    std::vector<int> made() const
    {
        std::vector<int> tries;
        std::copy_if(reported.cbegin(), reported.cend(), std::back_inserter(tries), [](int n) { return n > 0; });
        return tries;
    }
};

} // namespace

// Thousands of words of one weight all take the smallest size at every coverage: the tries at smaller
// coverages would fail as the first did, and are not made; the heaviest-first layout follows at once.
TEST(WordCloudLayout, RetriesThatChangeNoSizeAreNotMade)
{
    FakeCloud fake(300, 200);
    fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(3));
    fake.cloud.CloudShape = csEllipse;
    fake.cloud.SetCoverage(90);
    // From w1000 on each name takes 5 + 1 by 2 + 1 pixels at size 1. Those 2000 words alone need
    // 36000, more than the 35625 that 90 % of the ellipse's 39584 gives, so there is no room for a
    // larger size.
    for (int i = 0; i < 3000; ++i)
        fake.cloud.AddWord(u"w%1"_s.arg(i), 5);
    const TryLog log(fake.cloud);
    EXPECT_FALSE(fake.cloud.Generate(true));
    const std::vector<int> made = log.made();
    ASSERT_EQ(made.size(), 2u) << "the try at 90 and the heaviest-first layout";
    EXPECT_GT(fake.cloud.PlacedCount(), 500);
    // The last try stopped at a word it had reported but could not place, hence one less.
    EXPECT_EQ(fake.cloud.PlacedCount(), made.back() - 1);
    for (const auto &word : fake.cloud.Words())
        EXPECT_EQ(word->FontSize, 1);
    expectSoundLayout(fake.cloud);
}

// The heaviest-first tries shrink the sizes while that places more words; the layout kept is the try that
// placed the most, as it was laid out, and no layout is made again after the tries.
TEST(WordCloudLayout, TheHeaviestFirstTryThatPlacedTheMostIsKept)
{
    for (const std::uint32_t seed : {8u, 9u}) {
        SCOPED_TRACE(seed);
        FakeCloud fake(300, 200);
        fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(seed));
        fake.cloud.CloudShape = csEllipse;
        fake.cloud.ContinueFromLastWord = false;
        fake.cloud.SetCoverage(90);
        for (int i = 0; i < 2000; ++i)
            fake.cloud.AddWord(u"word%1"_s.arg(i), std::max(100000 / (i + 1), 1));
        const TryLog log(fake.cloud);
        EXPECT_FALSE(fake.cloud.Generate(true));
        const std::vector<int> made = log.made();
        ASSERT_GE(made.size(), 3u);
        const int most = *std::max_element(made.cbegin(), made.cend()) - 1;
        EXPECT_EQ(fake.cloud.PlacedCount(), most);
        EXPECT_EQ(int(placedWords(fake.cloud).size()), most);
        // The last try may have placed fewer words than the one kept, so the kept layout is not
        // simply what the last try left behind.
        EXPECT_LE(made.back() - 1, most);
        bool heaviestPlaced = true;
        for (std::size_t i = 0; i < fake.cloud.Words().size(); ++i)
            heaviestPlaced = heaviestPlaced && fake.cloud.Words()[i]->Placed == (int(i) < most);
        EXPECT_TRUE(heaviestPlaced) << "the placed words are the heaviest";
        expectSoundLayout(fake.cloud);
    }
}

// Stop asked in a later try (a retry at a smaller coverage, or a heaviest-first try) ends the whole layout
// there: no further try is made.
TEST(WordCloudLayout, CancelInALaterTryEndsTheLayout)
{
    struct Case { const char *name; int words; bool zipf; int coverage; };
    const Case cases[] = {
        {"a retry at less coverage", 30, false, 100},
        {"a heaviest-first try", 2000, true, 90},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeCloud fake(c.zipf ? 300 : 220, c.zipf ? 200 : 120);
        fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(7));
        fake.cloud.SetCoverage(c.coverage);
        for (int i = 0; i < c.words; ++i)
            fake.cloud.AddWord(c.zipf ? u"word%1"_s.arg(i) : u"abcd"_s, c.zipf ? std::max(100000 / (i + 1), 1) : 5);
        // Stopped at the third word of the second try that gets that far.
        int tries = 0;
        int calls = 0;
        int longTries = 0;
        int stoppedIn = 0;
        int callsAfterStop = 0;
        fake.cloud.OnClearCanvas = [&] { ++tries; calls = 0; };
        fake.cloud.OnProgress = [&](int, bool &cancel) {
            // stoppedIn doubles as the mark that a stop was asked: calls after it are counted
            // instead of handled.
            if (stoppedIn > 0) {
                ++callsAfterStop;
                return;
            }
            // Because of &&, longTries grows only when a try reports its third word. Tries that
            // end earlier are skipped, and the stop falls in the second try that gets that far.
            if (++calls == 3 && ++longTries == 2) {
                cancel = true;
                stoppedIn = tries;
            }
        };
        EXPECT_FALSE(fake.cloud.Generate(true));
        ASSERT_GT(stoppedIn, 1);
        EXPECT_EQ(tries, stoppedIn) << "no try after the one stopped";
        EXPECT_EQ(callsAfterStop, 0);
        EXPECT_EQ(fake.cloud.PlacedCount(), 2);
        EXPECT_FALSE(fake.cloud.IsGenerating());
    }
}

TEST(WordCloudLayout, SizesStayBoundedInAHugeArea)
{
    // The inner area is 99980 x 99980 = 9996000400, which does not fit 32 bits, and at 60 % a
    // single letter could grow to a size of about 63000 if nothing held it back.
    FakeCloud fake(100000, 100000);
    fake.cloud.AddWord(u"a"_s, 10);
    ASSERT_TRUE(fake.cloud.Generate(true));
    EXPECT_LE(fake.cloud.Words()[0]->FontSize, kMaxWordFontSize);
}

TEST(WordCloudLayout, MeasuresEachSizeOnce)
{
    FakeCloud fake(500, 400);
    fake.cloud.SetRandom(std::make_unique<SeededWordRandom>(3));
    for (int i = 0; i < 20; ++i)
        fake.cloud.AddWord(u"word%1"_s.arg(i), 20 + i);
    ASSERT_TRUE(fake.cloud.Generate(true));
    ASSERT_TRUE(fake.cloud.Generate(true));
    EXPECT_GT(fake.measurer.extentCalls, 20);
    // The second Generate works through the same texts again, so this holds only if extents are
    // remembered beyond one layout.
    EXPECT_EQ(fake.measurer.repeatedExtents, 0);
}

TEST(WordCloudLayout, RepositionAfterResize)
{
    struct Case { const char *name; int width; int height; CloudRect bounds; };
    // Laid out at 220 x 120 (inner 200 x 100 at 10, 10); the word's box is (60, 35, 110, 55).
    const Case cases[] = {
        {"twice as large", 420, 220, {110, 60, 210, 100}},
        {"only wider: centred", 420, 120, {160, 35, 210, 55}},
        {"half as large", 120, 70, {35, 22, 61, 32}},
    };
    // The box lies 50 right and 25 down in the inner area and is 50 x 20. Twice the size puts it
    // at 10 + 100 = 110 and 10 + 50 = 60, now 100 x 40. If only the width doubles, the smaller
    // factor 1 counts and the 200 spare pixels are split: 60 + 100 = 160.
    for (const Case &c : cases) {
        FakeCloud fake(220, 120);
        fake.cloud.AddWord(u"word"_s, 10);
        ASSERT_TRUE(fake.cloud.Generate(true));
        TnrWord &word = *fake.cloud.Words()[0];
        word.SetBounds({60, 35, 110, 55});
        fake.cloud.SetSize(c.width, c.height);
        fake.cloud.RepositionWords();
        EXPECT_EQ(word.Bounds, c.bounds) << c.name;
        // Only Bounds follow the new size. StartingBounds keep the place from the layout, so a
        // further resize need not build on rounded numbers.
        EXPECT_EQ(word.StartingBounds, (CloudRect{60, 35, 110, 55})) << c.name;
        EXPECT_EQ(word.FontSize, fake.cloud.Words()[0]->FontSize);
    }
}

TEST(WordCloudLayout, DejaVuWordsDoNotOverlap)
{
    // The call returns -1 when the font cannot be loaded; another font could then be measured in
    // its place.
    ASSERT_GE(QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s), 0);
    for (const TnrCloudShape shape : {csRectangle, csEllipse}) {
        FontWordMeasurer measurer;
        TnrWordCloudLayout cloud(&measurer);
        cloud.SetRandom(std::make_unique<SeededWordRandom>(11));
        // Set before the words are added, since each word keeps the font that was current then.
        cloud.Font = QFont(u"DejaVu Sans"_s, 10);
        cloud.CloudShape = shape;
        cloud.SetSize(800, 600);
        for (int i = 0; i < 200; ++i)
            cloud.AddWord(u"term%1"_s.arg(i), 1000 / (i + 1));
        EXPECT_TRUE(cloud.Generate(true));
        EXPECT_EQ(cloud.PlacedCount(), 200);
        expectSoundLayout(cloud);
        // The heaviest word is the largest and leaves 10 pixels both ways.
        const TnrWord &first = *cloud.Words()[0];
        EXPECT_GT(first.FontSize, cloud.Words()[199]->FontSize);
        EXPECT_LE(first.Bounds.Width(), cloud.InnerWidth());
    }
}

TEST(WordCloudLayout, ScaledMeasuresMatchTheFontAtEachSize)
{
    // The measurer scales one measurement per text; the words are drawn with the font at their own
    // size, so the two must agree to a pixel or the ink would leave its box.
    ASSERT_GE(QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s), 0);
    FontWordMeasurer measurer;
    TnrWordCloudLayout cloud(&measurer);
    cloud.Font = QFont(u"DejaVu Sans"_s, 10);
    for (const QString &text : {u"Workload"_s, u"Work-life balance"_s, u"iiiii"_s, u"WWW"_s}) {
        cloud.AddWord(text, 10);
        TnrWord &word = *cloud.Words().back();
        for (const int size : {3, 8, 12, 31, 75, 200}) {
            word.SetFontSize(size);
            const QSize scaled = measurer.TextExtent(word);
            const QFontMetricsF metrics(word.Font());
            EXPECT_NEAR(scaled.width(), metrics.horizontalAdvance(text), 1.0) << text.toStdString() << " " << size;
            EXPECT_NEAR(scaled.height(), metrics.height(), 1.0) << text.toStdString() << " " << size;
            QPainterPath path;
            path.addText(0, metrics.ascent(), word.Font(), text);
            const QRectF ink = path.boundingRect();
            // The ink is measured from the glyphs' boxes, which hold the outlines: never smaller than the
            // outlines, and no larger than a pixel or two and a fraction of a percent.
            const InkBox box = measurer.OutlineBox(word);
            EXPECT_GE(box.MaxX - box.MinX, ink.width() - 1.0) << text.toStdString() << " " << size;
            EXPECT_GE(box.MaxY - box.MinY, ink.height() - 1.0) << text.toStdString() << " " << size;
            EXPECT_LE(box.MaxX - box.MinX, ink.width() * 1.005 + 2.0) << text.toStdString() << " " << size;
            EXPECT_LE(box.MaxY - box.MinY, ink.height() * 1.005 + 2.0) << text.toStdString() << " " << size;
        }
    }
}

TEST(WordCloudLayout, MeasuresFollowTheFontFromWordToWord)
{
    // The measurer keeps the font it measured last: words in other fonts, measured in turn, each get the
    // measures of their own font.
    ASSERT_GE(QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s), 0);
    ASSERT_GE(QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"_s), 0);
    FontWordMeasurer measurer;
    TnrWordCloudLayout cloud(&measurer);
    cloud.Font = QFont(u"DejaVu Sans"_s, 10);
    cloud.AddWord(u"iiiii"_s, 10);
    cloud.Font = QFont(u"DejaVu Sans Mono"_s, 10);
    cloud.AddWord(u"iiiii"_s, 10);
    // Changes the cloud's font only; the word added before keeps its own regular copy.
    cloud.Font.setBold(true);
    cloud.AddWord(u"iiiii"_s, 10);
    // The second round goes from the bold monospaced font back to the first one, so a measurer
    // that failed to notice a change of font would be caught.
    for (int round = 0; round < 2; ++round) {
        for (const auto &word : cloud.Words()) {
            word->SetFontSize(40);
            const QSize extent = measurer.TextExtent(*word);
            const QFontMetricsF metrics(word->Font());
            EXPECT_NEAR(extent.width(), metrics.horizontalAdvance(word->Text), 1.0) << word->Font().key().toStdString();
        }
    }
    // Both words still have size 40 from the loop, so the difference comes from the font alone.
    EXPECT_GT(measurer.TextExtent(*cloud.Words()[1]).width(), measurer.TextExtent(*cloud.Words()[0]).width() + 10)
        << "a monospaced i is wider";
}
