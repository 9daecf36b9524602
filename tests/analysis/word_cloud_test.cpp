/*
 * Checks a word cloud control and the layout behind it: defaults, clicks, drawing, resizing,
 * cancelling, XML, SVG and clipboard output. Most tests follow one path: words are added, Generate
 * lays them out, and the boxes in Layout().Words() are then held against the pixels of
 * DrawToBitmap or against written bytes. A DejaVu font loaded from one file and seeded or scripted
 * random sources keep the layouts repeatable. Colours given to the control have red in the lowest
 * byte while image pixels have it above green and blue, so red is 0x0000FF in a gradient and
 * 0xFFFF0000 in countPixels. The file checks also need /usr/bin/xmllint and the test data folder.
 */
#include "analysis/forms/word_cloud.h"

#include "samples/sample_project.h"
#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"
#include "word_cloud_fakes.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMap>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Gives DejaVu Sans in the asked point size. The file is loaded on the first call only, because
// the id is static, but the check on it runs at every call, so each test that uses the font
// reports a failed load (id -1) instead of quietly drawing in a substitute font.
QFont dejaVu(int size)
{
    static const int fontId =
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
    EXPECT_GE(fontId, 0);
    return QFont(u"DejaVu Sans"_s, size);
}

// A control of the given size with DejaVu Sans and a fixed random source.
std::unique_ptr<TnrWordCloud> makeCloud(int width, int height)
{
    auto cloud = std::make_unique<TnrWordCloud>();
    cloud->resize(width, height);
    cloud->SetFont(dejaVu(10));
    // The layout takes ownership of the random source. The seed is the same for every control made
    // here, so equal words and sizes lead to the same places on each run.
    cloud->Layout().SetRandom(std::make_unique<SeededWordRandom>(5));
    return cloud;
}

// Counts the pixels in the box that have exactly this colour, leaving alpha out of the comparison.
// Smoothed glyph edges are blends and do not count, so callers ask for a minimum number of ink
// pixels, never an exact one.
int countPixels(const QImage &image, const CloudRect &box, QRgb colour)
{
    int count = 0;
    // Right and Bottom are exclusive, and the box is cut to the image, so a box that reaches past
    // an edge never asks for a pixel outside it. An empty box counts 0.
    for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, image.height()); ++y)
        for (int x = std::max(box.Left, 0); x < std::min(box.Right, image.width()); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    return count;
}

// Runs xmllint on data; empty when it parses, else what xmllint said.
QString xmllintComplaint(const QByteArray &data, const QString &suffix)
{
    // The folder and the file in it are removed when the function returns, on every path.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"file"_s + suffix);
    QFile file(path);
    // A failed write or a missing xmllint comes back as text too, so a caller that expects an
    // empty string fails instead of passing without a check.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return u"cannot write"_s;
    // Closing flushes the buffered bytes; without it xmllint, a separate process, could read a
    // file that is cut short.
    file.close();
    const Peer peer = runPeer(u"/usr/bin/xmllint"_s, {u"--noout"_s, path});
    if (!peer.ran)
        return u"xmllint did not run"_s;
    return peer.exitCode == 0 ? QString() : QString::fromUtf8(peer.out);
}

} // namespace

TEST(WordCloudControl, DefaultsOfTheControl)
{
    TnrWordCloud cloud;
    EXPECT_TRUE(cloud.AutoResizeCoverage());
    EXPECT_EQ(cloud.BackgroundColor(), WinColor(0xFFFFFF));
    EXPECT_EQ(cloud.CloudShape(), csRectangle);
    EXPECT_TRUE(cloud.ContinueFromLastWord());
    EXPECT_EQ(cloud.Coverage(), 60);
    EXPECT_EQ(cloud.Direction(), wdAlternate);
    // QFont::family() returns the family that was asked for, not the one found, so this holds on a
    // machine without Arial as well.
    EXPECT_EQ(cloud.Font().family(), u"Arial"_s);
    EXPECT_EQ(cloud.Font().pointSize(), 10);
    EXPECT_EQ(cloud.Gradient().StartColor, WinColor(0x808080));
    EXPECT_EQ(cloud.Gradient().MiddleColor, TnrGradient::NoMiddleColor);
    EXPECT_EQ(cloud.Gradient().EndColor, WinColor(0));
    EXPECT_EQ(cloud.Margins().Left, 10);
    EXPECT_EQ(cloud.Margins().Bottom, 10);
    EXPECT_EQ(cloud.Palette(), cpExcel);
    EXPECT_FALSE(cloud.ParentColor());
    EXPECT_TRUE(cloud.PlaceWordAtCenter());
    EXPECT_TRUE(cloud.Shadow());
    EXPECT_FALSE(cloud.UsePalette());
    EXPECT_EQ(cloud.ClickedWord(), nullptr);
}

TEST(WordCloudControl, ParentColourComesFromTheParent)
{
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    parent.setPalette(palette);
    // The parent owns the control and deletes it at the end of the test, hence the bare pointer.
    auto *cloud = new TnrWordCloud(&parent);
    cloud->SetParentColor(true);
    EXPECT_EQ(cloud->BackgroundColor(), WinRgb(0x12, 0x34, 0x56));
    // While the parent colour is on, setting a background has no visible effect. The colour is set
    // again after switching it off, so the last check does not depend on whether this white was
    // remembered.
    cloud->SetBackgroundColor(0xFFFFFF);
    EXPECT_EQ(cloud->BackgroundColor(), WinRgb(0x12, 0x34, 0x56)) << "the parent's colour wins";
    cloud->SetParentColor(false);
    cloud->SetBackgroundColor(0x00FF00);
    EXPECT_EQ(cloud->BackgroundColor(), WinColor(0x00FF00));
}

TEST(WordCloudControl, ClickSelectsAndSignals)
{
    auto cloud = makeCloud(500, 300);
    for (const QString &text : {u"alpha"_s, u"beta"_s, u"gamma"_s})
        cloud->AddWord(text, 10);
    ASSERT_TRUE(cloud->Generate(true));
    // Points at a word the layout owns, so it may be used only as long as the cloud keeps that
    // word. It is found by its text, which does not rely on the order of the list.
    const TnrWord *beta = nullptr;
    for (const auto &word : cloud->Layout().Words())
        if (word->Text == u"beta"_s)
            beta = word.get();
    ASSERT_NE(beta, nullptr);

    // Nobody listens: a click selects nothing.
    const QPoint inBeta((beta->Bounds.Left + beta->Bounds.Right) / 2, (beta->Bounds.Top + beta->Bounds.Bottom) / 2);
    QTest::mouseClick(cloud.get(), Qt::LeftButton, Qt::NoModifier, inBeta);
    EXPECT_FALSE(beta->Selected);

    // The spy is the listener that was lacking above. It has to be created after the first click,
    // or that click would select the word.
    QSignalSpy clicks(cloud.get(), &TnrWordCloud::OnClickWord);
    QTest::mouseClick(cloud.get(), Qt::RightButton, Qt::ShiftModifier, inBeta);
    ASSERT_EQ(clicks.count(), 1);
    // Taking the entry out empties the spy, so the count of 0 further down means that the last
    // click sent nothing new.
    const QList<QVariant> arguments = clicks.takeFirst();
    EXPECT_EQ(arguments.at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(arguments.at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(arguments.at(2).toPoint(), inBeta);
    EXPECT_EQ(arguments.at(3).value<const TnrWord *>(), beta);
    EXPECT_EQ(cloud->ClickedWord(), beta);
    for (const auto &word : cloud->Layout().Words())
        EXPECT_EQ(word->Selected, word.get() == beta) << word->Text.toStdString();

    // The selected word is drawn in black.
    const QImage picture = cloud->DrawToBitmap();
    EXPECT_GT(countPixels(picture, beta->Bounds, 0xFF000000), 0);

    // A click beside every word unselects them and signals nothing.
    QTest::mouseClick(cloud.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(cloud->ClickedWord(), nullptr);
    EXPECT_FALSE(beta->Selected);
}

TEST(WordCloudControl, DrawsTheShadowUnderTheWord)
{
    auto cloud = makeCloud(400, 200);
    cloud->SetFont(dejaVu(10));
    cloud->AddWord(u"Shadow"_s, 40);
    // Start and end are the same colour, so the word is pure red wherever it falls in the gradient
    // and its pixels can be counted by exact match.
    TnrGradient red;
    red.StartColor = 0x0000FF;
    red.EndColor = 0x0000FF;
    cloud->SetGradient(red);
    ASSERT_TRUE(cloud->Generate(true));
    const TnrWord &word = *cloud->Layout().Words()[0];
    ASSERT_GT(word.FontSize, 24) << "a shadow offset of 2 or 3";

    const QImage shadowed = cloud->DrawToBitmap();
    ASSERT_EQ(shadowed.size(), QSize(400, 200));
    EXPECT_GT(countPixels(shadowed, word.Bounds, 0xFFFF0000), 50) << "the word in red";
    EXPECT_GT(countPixels(shadowed, word.Bounds, 0xFFC0C0C0), 20) << "its shadow in $C0C0C0";
    // Outside the word's box everything is background.
    int outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            if (!word.Bounds.Contains(x, y) && (shadowed.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++outside;
    EXPECT_EQ(outside, 0);

    // Only the drawing changes: there is no new Generate, so the word keeps its box and both
    // pictures can be measured with the same bounds.
    cloud->SetShadow(false);
    const QImage plain = cloud->DrawToBitmap();
    EXPECT_EQ(countPixels(plain, word.Bounds, 0xFFC0C0C0), 0);
    EXPECT_GT(countPixels(plain, word.Bounds, 0xFFFF0000), 50);
}

TEST(WordCloudControl, InkStartsAtTheBoxCornerOnADarkBackground)
{
    // The ink is found against the word's own background: on black the text still starts at the top-left
    // corner of its box and is not pushed down and right by its side bearings.
    for (const WinColor background : {WinColor(0xFFFFFF), WinColor(0)}) {
        auto cloud = makeCloud(400, 200);
        cloud->SetBackgroundColor(background);
        cloud->SetShadow(false);
        cloud->AddWord(u"Hop"_s, 30);
        TnrGradient yellow;
        yellow.StartColor = 0x00FFFF;
        yellow.EndColor = 0x00FFFF;
        cloud->SetGradient(yellow);
        ASSERT_TRUE(cloud->Generate(true));
        const TnrWord &word = *cloud->Layout().Words()[0];
        const QImage picture = cloud->DrawToBitmap();
        // With nothing drawn, top stays -1 and left stays at the picture's width, and the checks
        // below fail.
        int top = -1;
        int left = picture.width();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) != (ColorFromWin(background).rgb() & 0xFFFFFF)) {
                    // Rows are scanned from the top, so the first ink pixel settles top. The
                    // leftmost ink may be in any row, so left is a minimum over the whole picture.
                    if (top < 0)
                        top = y;
                    left = std::min(left, x);
                }
        EXPECT_EQ(top, word.Bounds.Top) << background;
        EXPECT_EQ(left, word.Bounds.Left) << background;
    }
}

TEST(WordCloudControl, DeletingTheOnlyWordClearsTheControl)
{
    auto cloud = makeCloud(300, 200);
    cloud->SetBackgroundColor(0x00FF00);
    cloud->AddWord(u"lonely"_s, 10);
    ASSERT_TRUE(cloud->Generate(true));
    EXPECT_GT(countPixels(cloud->DrawToBitmap(), {0, 0, 300, 200}, 0xFF000000 | 0x00FF00), 0);
    cloud->DeleteWord(u"lonely"_s);
    // All 60000 pixels must be background again straight after the deletion, without another
    // Generate.
    EXPECT_EQ(countPixels(cloud->DrawToBitmap(), {0, 0, 300, 200}, 0xFF00FF00), 300 * 200);
    EXPECT_EQ(cloud->ClickedWord(), nullptr);
}

TEST(WordCloudControl, ProgressCanCancelButNotStartAnotherLayout)
{
    auto cloud = makeCloud(500, 300);
    for (int i = 0; i < 10; ++i)
        cloud->AddWord(u"word%1"_s.arg(i), 20 - i);
    QList<int> percents;
    // Starts as true so that the check for false also proves that the handler got as far as the
    // nested call.
    bool nested = true;
    // Declared after the variables the handler captures, so it is destroyed before them and ends
    // the connection while they still exist.
    QObject context;
    QObject::connect(cloud.get(), &TnrWordCloud::OnProgress, &context, [&](int percent, bool *cancel) {
        percents.append(percent);
        if (percents.size() == 4) {
            // A Generate called from within a running one must be refused. Had it started a
            // layout, its own percentages would turn up in the list checked below.
            nested = cloud->Generate(true);
            *cancel = true;
        }
    });
    EXPECT_FALSE(cloud->Generate(true));
    EXPECT_FALSE(nested);
    EXPECT_EQ(percents, (QList<int>{10, 20, 30, 40}));
    // Ten words make each step 10 percent. The handler cancels at 40, the report for the fourth
    // word, so only the three before it are placed.
    EXPECT_EQ(cloud->Layout().PlacedCount(), 3);
}

TEST(WordCloudControl, ResizeMovesTheBoxes)
{
    auto cloud = makeCloud(220, 120);
    cloud->AddWord(u"word"_s, 10);
    ASSERT_TRUE(cloud->Generate(true));
    TnrWord &word = *cloud->Layout().Words()[0];
    word.SetBounds({60, 35, 110, 55});
    cloud->show();
    // The resize event that moves the boxes is delivered to a visible control, so the window has
    // to be up before the size changes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cloud.get()));
    cloud->resize(420, 220);
    // With 10 pixels of margin on each side the usable area grows from 200 x 100 to 400 x 200, so
    // distances from the margin double: left 60 is 50 past the margin, becomes 100, and ends at
    // 110.
    EXPECT_EQ(word.Bounds, (CloudRect{110, 60, 210, 100}));

    // Hidden, the control gets no resize event; what it draws follows its size all the same.
    cloud->hide();
    cloud->resize(120, 70);
    // The picture is dropped; the call is made because drawing brings the boxes up to the new
    // size. Left was 100 past the margin, the usable width shrinks from 400 to 100, and 25 + 10
    // gives 35.
    cloud->DrawToBitmap();
    EXPECT_EQ(word.Bounds, (CloudRect{35, 22, 61, 32}));
}

TEST(WordCloudControl, XmlOfASmallCloudEqualsTheCommittedFile)
{
    // The layout keeps a plain pointer to the measurer, so the measurer is declared first and
    // outlives it.
    FakeMeasurer measurer;
    TnrWordCloudLayout cloud(&measurer);
    cloud.SetRandom(std::make_unique<ScriptedRandom>());
    cloud.SetSize(400, 240);
    cloud.Gradient.MiddleColor = 0x00A5FF;
    cloud.BackgroundColor = 0xF0F0F0;
    cloud.Font.setBold(true);
    cloud.Font.setUnderline(true);
    // The texts cover what an XML writer can trip over: a letter outside ASCII, markup characters,
    // two characters XML 1.0 does not allow, a character stored as a surrogate pair, and half of
    // such a pair, which has no valid UTF-8 form.
    cloud.AddWord(u"Qualit\u00E4t"_s, 9);
    cloud.AddWord(u"A&B <c>"_s, 5);
    cloud.AddWord(u"bell\u0001\uFFFF"_s, 3);
    cloud.AddWord(u"\U0001F600 smile"_s, 2);
    cloud.AddWord(u"lone\xD800surrogate"_s, 1);
    ASSERT_TRUE(cloud.Generate(true));
    cloud.AssignWordColors();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteWordCloudXml(cloud, &buffer));
    const QByteArray written = buffer.data();
    EXPECT_EQ(xmllintComplaint(written, u".xml"_s), QString());

    QFile golden(TestDataFolder() + u"/word_cloud/small_cloud.xml"_s);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    // On a mismatch the written bytes are kept in the temporary folder, to be compared with the
    // committed file. The test still fails in the check below.
    if (written != expected) {
        QFile actual(QDir::temp().filePath(u"small_cloud.actual.xml"_s));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(written);
    }
    EXPECT_EQ(QString::fromUtf8(written), QString::fromUtf8(expected));

    cloud.UsePalette = true;
    cloud.Palette = cpOpera;
    // Both steps are needed to reuse the buffer: clearing the bytes does not move the write
    // position, which would still be where the first document ended.
    buffer.buffer().clear();
    buffer.seek(0);
    ASSERT_TRUE(WriteWordCloudXml(cloud, &buffer));
    EXPECT_TRUE(buffer.data().contains("<Palette>12</Palette>"));
    EXPECT_FALSE(buffer.data().contains("<Gradient>"));

    QBuffer closed;
    EXPECT_FALSE(WriteWordCloudXml(cloud, &closed)) << "a device not open for writing";
}

TEST(WordCloudControl, SavesXmlAndCopiesPictures)
{
    auto cloud = makeCloud(400, 300);
    for (const QString &text : {u"one"_s, u"two"_s, u"three"_s})
        cloud->AddWord(text, 5);
    ASSERT_TRUE(cloud->Generate(true));

    QBuffer xml;
    xml.open(QIODevice::WriteOnly);
    ASSERT_TRUE(cloud->SaveToStream(&xml));
    EXPECT_TRUE(xml.data().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(xml.data().contains("<Font>DejaVu Sans,1,0,10,0</Font>"));

    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    ASSERT_TRUE(cloud->DrawToMetafile(&svg));
    EXPECT_TRUE(svg.data().contains("<svg"));
    EXPECT_EQ(xmllintComplaint(svg.data(), u".svg"_s), QString());

    cloud->CopyBitmapToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(400, 300));
    cloud->CopyMetafileToClipboard();
    // The clipboard owns this object, so it is not deleted here. The second copy replaced the
    // first, so the image found below comes from CopyMetafileToClipboard.
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->data(u"image/svg+xml"_s).contains("<svg"));
    EXPECT_TRUE(mime->hasImage());
}

TEST(WordCloudControl, CloudOfASampleProjectsCodes)
{
    // The codes of a sample project weighted by their codings, as the chart window will show them.
    SampleProject project;
    QString error;
    const QString folder = QDir(TestDataFolder()).filePath(u"../../samples/interviews_on_work"_s);
    ASSERT_TRUE(LoadSampleProject(folder, &project, &error)) << error.toStdString();
    QMap<QString, int> codings;
    for (const SampleDocument &document : std::as_const(project.documents))
        for (const SampleParagraph &paragraph : document.paragraphs)
            for (const SamplePiece &piece : paragraph.pieces)
                if (piece.kind == SamplePiece::Kind::CodingStart)
                    ++codings[piece.code];
    // Each start of a coding adds one, beginning from 0 for a code not seen before, so a code
    // applied three times weighs 3. Fewer than five codes would make the overlap check below say
    // little.
    ASSERT_GE(codings.size(), 5);

    TnrWordCloud cloud;
    cloud.resize(800, 500);
    cloud.SetFont(dejaVu(10));
    cloud.SetCloudShape(csEllipse);
    cloud.SetContinueFromLastWord(false);
    cloud.SetCoverage(99);
    cloud.SetPalette(cpOpera);
    cloud.SetUsePalette(true);
    // The map is walked in key order, so words go in alphabetically and not by weight, the same
    // way on every run.
    for (auto it = codings.cbegin(); it != codings.cend(); ++it)
        cloud.AddWord(it.key(), it.value());
    EXPECT_TRUE(cloud.Generate(true));
    EXPECT_EQ(cloud.Layout().PlacedCount(), codings.size());
    const auto &words = cloud.Layout().Words();
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            EXPECT_FALSE(BoxesOverlap(words[i]->Bounds, words[j]->Bounds));

    // The window is shown and its picture saved only if this variable names a file; otherwise the
    // test ends with the checks above.
    const QString shot = qEnvironmentVariable("TESSERA_WORD_CLOUD_SHOT");
    if (!shot.isEmpty()) {
        cloud.setWindowTitle(u"Word cloud"_s);
        cloud.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cloud));
        EXPECT_TRUE(cloud.grab().save(shot));
    }
}

namespace {

// The font engine's answers asked at each size, as a measurer that does not scale them.
class PerSizeFontMeasurer : public WordMeasurer
{
public:
    // The font measurer is wrapped, not inherited from, so anything else it overrides does not
    // come along and the layout gets only these two answers from it.
    QSize TextExtent(const TnrWord &word) override { return m_font.TextExtent(word); }
    InkBox OutlineBox(const TnrWord &word) override { return m_font.OutlineBox(word); }

private:
    FontWordMeasurer m_font;
};

// What a layout decided for one word, copied out because the layout is gone when chartLayout
// returns. The defaulted comparison covers all four fields, so a difference of one pixel or one
// font size counts.
struct WordPlaceSeen
{
    QString text;
    int fontSize = 0;
    CloudRect bounds;
    bool placed = false;
    bool operator==(const WordPlaceSeen &) const = default;
};

// The layout of the words in an ellipse of 500 x 400 at the chart window's settings, with that measurer.
QList<WordPlaceSeen> chartLayout(WordMeasurer &measurer, const QList<std::pair<QString, int>> &words)
{
    TnrWordCloudLayout layout(&measurer);
    // Both runs get the same seed, so they draw the same random numbers as long as they take the
    // same decisions, and a difference in the result comes from the measurer.
    layout.SetRandom(std::make_unique<SeededWordRandom>(11));
    layout.Font = dejaVu(10);
    layout.CloudShape = csEllipse;
    layout.ContinueFromLastWord = false;
    layout.SetSize(500, 400);
    for (const auto &[text, weight] : words)
        (void)layout.AddWord(text, weight);   // the words' order is all that matters here
    layout.SetCoverage(90);
    (void)layout.Generate(true);   // whether every word fitted is compared below, word by word
    QList<WordPlaceSeen> seen;
    for (const auto &word : layout.Words())
        seen.append({word->Text, word->FontSize, word->Bounds, word->Placed});
    return seen;
}

} // namespace

// Each size of a word is worked out from one measure of its text: the layout is the one that asking the font
// engine at every size gives.
TEST(WordCloudControl, SizesScaledFromOneMeasureLayOutAsSizesMeasuredOneByOne)
{
    QList<std::pair<QString, int>> words;
    // Weights fall from 3000 through 1500 and 1000 down to 4. Integer division also makes ties:
    // the last hundred words all weigh 4. Every seventh text has an accented letter, so the
    // measures are not all of plain ASCII.
    for (int i = 0; i < 700; ++i)
        words.append({(i % 7 == 0 ? u"Caf\u00e9 %1"_s : u"code %1"_s).arg(i), std::max(3000 / (i + 1), 1)});
    FontWordMeasurer scaled;
    PerSizeFontMeasurer oneByOne;
    const QList<WordPlaceSeen> fast = chartLayout(scaled, words);
    const QList<WordPlaceSeen> slow = chartLayout(oneByOne, words);
    ASSERT_EQ(fast.size(), 700);
    // Two layouts that placed hardly anything would agree as well, so a fair number of words must
    // have found a place.
    EXPECT_GT(std::count_if(fast.cbegin(), fast.cend(), [](const WordPlaceSeen &w) { return w.placed; }), 50);
    // Stops at the first word that differs, since one word in another place can shift those laid
    // out after it.
    for (qsizetype i = 0; i < fast.size(); ++i)
        ASSERT_EQ(fast.at(i), slow.at(i)) << fast.at(i).text.toStdString();
}
