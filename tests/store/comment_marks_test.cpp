/*
 * Checks two things that rest on the same coding names: the comment and memo type stored at a
 * name's end, and the colours a run of text gets from the codings over it. For the first, names
 * are read with MarkComment and MarkMemoType, rebuilt with CommentedMarkName and compared with
 * CommentChanges. For the second, a fixture supplies visible codings, hidden codes and code
 * colours, and DecideRunColours picks background, text and bold for a view mode.
 */
#include "store/coding/code_view_colours.h"
#include "store/coding/comment_marks.h"

#include "platform/rtl/markers.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Bar stands after the coding's tag even when there is no comment; End follows only when a comment
// was written.
const QString Bar = QString(Marker::BrokenBar);
const QString End = QString(Marker::CommentEnd);

TEST(CommentMarks, ReadsCommentAndMemoTypeOfNames)
{
    struct Case
    {
        QString name;
        QString comment;
        int type;
    };
    // The digit right after the dash is the memo type, so "-300" reads as 3, while 9 lies outside
    // 1 to 5 and reads as 0. In the stored comment a dagger stands for a line break and U+001A for
    // a TAB; both are turned back on reading. The comment and the type are read independently, so
    // a name can yield one without the other.
    const Case cases[] = {
        {u"Joy:45000&ANN%^ABCDEFGHI-000"_s + Bar, u""_s, 0},
        {u"Joy:45000&ANN%^ABCDEFGHI-300"_s + Bar + u"so  glad"_s + End, u"so  glad"_s, 3},
        {u"Joy:45000&ANN%^ABCDEFGHI-500"_s + Bar + u"a\u2020b\u001Ac"_s + End, u"a\r\nb\tc"_s, 5},
        {u"Joy:45000&ANN%^ABCDEFGHI-900"_s + Bar + u"x"_s, u"x"_s, 0},   // no digit 1 to 5, no end marker
        {u"Joy:45000&ANN%^ABCDEFGHI"_s, u""_s, 0},                        // no "-", no bar
        {u"Joy:45000&ANN-2"_s + Bar + u"c"_s + End, u"c"_s, 0},          // "-" but no "%"
        {u"Joy"_s, u""_s, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MarkComment(c.name), c.comment) << c.name.toStdString();
        EXPECT_EQ(MarkMemoType(c.name), c.type) << c.name.toStdString();
    }
}

TEST(CommentMarks, BuildsTheNewName)
{
    const QString plain = u"Joy:45000&ANN%^ABCDEFGHI-000"_s;
    struct Case
    {
        const char *what;
        QString oldName;
        QString comment;
        int type;
        QString newName;
    };
    // The new type replaces the digit after the dash: "-000" with type 2 becomes "-200". A name
    // without such a suffix gets a whole one, so type 3 appends "-300". Only a dash near the end
    // counts, otherwise the one in "J-y" would be taken for the suffix. Comments are trimmed, and
    // an end marker typed by the user is not doubled.
    const Case cases[] = {
        {"comment added", plain + Bar, u"  Fine  "_s, 2, u"Joy:45000&ANN%^ABCDEFGHI-200"_s + Bar + u"Fine"_s + End},
        // A blank comment is no comment: the name ends with the broken bar, no lone end marker.
        {"blank comment", plain + Bar + u"old"_s + End, u" \t \n "_s, 0, plain + Bar},
        {"memo type only", u"Joy:45000&ANN%^ABCDEFGHI-100"_s + Bar + u"keep"_s + End, u"keep"_s, 4,
         u"Joy:45000&ANN%^ABCDEFGHI-400"_s + Bar + u"keep"_s + End},
        {"no dash among the last six", u"Joy:45000&ANN%^ABCDEFGHI"_s, u"c"_s, 3,
         u"Joy:45000&ANN%^ABCDEFGHI-300"_s + Bar + u"c"_s + End},
        {"dash further back only", u"J-y:45000&ANN%^ABCDEFGHI"_s + Bar, u""_s, 1,
         u"J-y:45000&ANN%^ABCDEFGHI-100"_s + Bar},
        {"line break and TAB", plain + Bar, u"one\ntwo\tthree"_s, 0,
         plain + Bar + u"one\u2020two\u001Athree"_s + End},
        {"end marker typed", plain + Bar, u"x"_s + End, 0, plain + Bar + u"x"_s + End},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CommentedMarkName(c.oldName, c.comment, c.type), c.newName) << c.what;
        // Ties the two functions together: whenever CommentChanges reports no change, building the
        // name must give back the old one, or an edit would be dropped unnoticed.
        EXPECT_TRUE(CommentChanges(c.oldName, c.comment, c.type) || c.oldName == c.newName) << c.what;
        // Reading the new name back gives what was written.
        EXPECT_EQ(MarkMemoType(c.newName), c.type) << c.what;
    }
    // CR LF is stored as a single dagger, so it must come back as one line break and not as two.
    EXPECT_EQ(MarkComment(CommentedMarkName(plain + Bar, u"one\r\ntwo\tthree"_s, 0)), u"one\r\ntwo\tthree"_s);
}

TEST(CommentMarks, NoChangeIsSeenAsNone)
{
    // Type 2 and the comment Fine are what the name already holds. Spaces and line breaks around
    // the typed text are ignored, just as they are trimmed when a name is built.
    const QString name = u"Joy:45000&ANN%^ABCDEFGHI-200"_s + Bar + u"Fine"_s + End;
    EXPECT_FALSE(CommentChanges(name, u"Fine"_s, 2));
    EXPECT_FALSE(CommentChanges(name, u" Fine \n"_s, 2));
    // A line break as the comment box gives it equals the stored one.
    const QString twoLines = u"Joy:1&A%^ABCDEFGHI-000"_s + Bar + u"a\u2020b"_s + End;
    EXPECT_FALSE(CommentChanges(twoLines, u"a\nb"_s, 0));
    EXPECT_FALSE(CommentChanges(twoLines, u"a\r\nb"_s, 0));
    EXPECT_TRUE(CommentChanges(name, u"Fine"_s, 3));
    EXPECT_TRUE(CommentChanges(name, u"Finer"_s, 2));
    // A blank comment on a name that has none is no change either.
    EXPECT_FALSE(CommentChanges(u"Joy:1&A%^ABCDEFGHI-000"_s + Bar, u"  "_s, 0));
}

TEST(CommentMarks, MemoLabelsAndStamp)
{
    // Label indexes and type digits run from 0 to 5, but the keys count from 1, so type 5 belongs
    // to key L6. A character outside '0' to '5' gives an empty label.
    const QStringList labels = DefaultMemoLabels();
    ASSERT_EQ(labels.size(), MemoTypeCount);
    EXPECT_EQ(labels.at(5), u"Miscelaneous"_s);
    EXPECT_EQ(GetMemoLabel(labels, u'0'), u"Reflections"_s);
    EXPECT_EQ(GetMemoLabel(labels, u'5'), u"Miscelaneous"_s);
    EXPECT_EQ(GetMemoLabel(labels, u'6'), QString());
    EXPECT_EQ(GetMemoLabel(labels, u'a'), QString());
    EXPECT_EQ(MemoLabelKey(0), u"L1"_s);
    EXPECT_EQ(MemoLabelKey(5), u"L6"_s);
    EXPECT_EQ(MemoSwatchColour(4), 0xB0B0FFu);
    // A type beyond the last label still gets a colour.
    EXPECT_EQ(MemoSwatchColour(9), 0xC6FFFFu);
    // The locale is passed in explicitly, so the expected text doesn't depend on the machine's
    // settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(CommentDateStamp(when, english),
              u"["_s + english.toString(when.date(), QLocale::LongFormat) + u" - "_s
                  + english.toString(when.time(), QLocale::LongFormat) + u"]\n"_s);
    // The check stops after the seconds because what follows them in a long time format, such as
    // the zone, depends on the machine.
    EXPECT_TRUE(CommentDateStamp(when, english).startsWith(u"[Tuesday, March 5, 2024 - 2:07:09"_s));
}

// Holds the data that the contexts point to. Secret is among the visible codings but its code is
// hidden, and no coding by BOB is listed, which gives the tests both reasons for leaving a run
// uncoloured.
class RunColoursTest : public ::testing::Test
{
protected:
    QStringList visible{u"Joy:1&ANN%^A-000"_s, u"Joy:2&ANN%^B-000"_s, u"Navy:1&ANN%^N-000"_s,
                        u"Red:1&ANN%^R-000"_s, u"Sad:1&ANN%^S-000"_s, u"Secret:1&ANN%^H-000"_s,
                        u"Yellow:1&ANN%^Y-000"_s, u"Dark:1&ANN%^D-000"_s};
    QStringList hidden{u"Secret"_s};
    // Keys are code names in upper case, while the codings spell them as Joy or Sad. Colour values
    // have blue in the high byte and red in the low one, so 0x0000FF is red and 0x800000 is navy.
    QHash<QString, WinColor> colours{{u"JOY"_s, 0x00FF00}, {u"SAD"_s, 0xFF0000}, {u"RED"_s, 0x0000FF},
                                     {u"DARK"_s, 0x000080}, {u"YELLOW"_s, 0x00FFFF}, {u"NAVY"_s, 0x800000},
                                     {u"SECRET"_s, 0x123456}};
    // The returned context refers to the fixture's lists and not to copies, so it must not outlive
    // the test, and a later change to colours or hidden shows through. The list is sorted first
    // because binary_search needs the same order.
    CodeViewContext context(int mode, bool background = false, bool bold = false)
    {
        std::sort(visible.begin(), visible.end());
        CodeViewContext c;
        c.mode = mode;
        c.settings.colourBackground = background;
        c.settings.bold = bold;
        c.settings.fontColour = 0x0000FF;
        c.settings.backgroundColour = 0x80FFFF;
        c.visible = [this](const QString &name) { return std::binary_search(visible.begin(), visible.end(), name); };
        c.hiddenCodes = &hidden;
        c.codeColours = &colours;
        return c;
    }
};

TEST_F(RunColoursTest, EveryModeOnOneCoding)
{
    struct Case
    {
        int mode;
        RunColours expected;
    };
    // Modes 0 and 7 leave the text as written. Mode 1 takes both colours from the settings, mode 2
    // gives grey on white, and modes 3 and 4 make text and background equal, which hides the
    // words. Mode 5 uses the code's own colour, here green for Joy.
    const Case cases[] = {
        {0, {false, 0, 0, false}},
        {1, {true, 0x80FFFF, 0x0000FF, false}},
        {2, {true, 0xFFFFFF, 0xC0C0C0, false}},
        {3, {true, 0xFFFFFF, 0xFFFFFF, false}},
        {4, {true, 0x000000, 0x000000, false}},
        {5, {true, 0xFFFFFF, 0x00FF00, false}},
        {7, {false, 0, 0, false}},
    };
    for (const Case &c : cases) {
        const RunColours got = DecideRunColours({u"Joy:1&ANN%^A-000"_s}, context(c.mode));
        EXPECT_EQ(got.coloured, c.expected.coloured) << c.mode;
        // Without colouring, the two colour values have no meaning and are not compared.
        if (c.expected.coloured) {
            EXPECT_EQ(got.background, c.expected.background) << c.mode;
            EXPECT_EQ(got.text, c.expected.text) << c.mode;
        }
        // A hidden code and another coder's coding show as written in every mode.
        EXPECT_FALSE(DecideRunColours({u"Secret:1&ANN%^H-000"_s}, context(c.mode)).coloured) << c.mode;
        EXPECT_FALSE(DecideRunColours({u"Joy:1&BOB%^Z-000"_s}, context(c.mode)).coloured) << c.mode;
    }
    // The first mark that counts decides in modes 1 to 4.
    EXPECT_TRUE(DecideRunColours({u"Secret:1&ANN%^H-000"_s, u"Joy:1&ANN%^A-000"_s}, context(2)).coloured);
}

TEST_F(RunColoursTest, CodeColours)
{
    // With colourBackground set, the code's colour moves behind the text, and the text turns black
    // or white to stay readable: black on yellow, white on navy.
    RunColours yellow = DecideRunColours({u"Yellow:1&ANN%^Y-000"_s}, context(5, true));
    EXPECT_EQ(yellow.background, 0x00FFFFu);
    EXPECT_EQ(yellow.text, 0x000000u);
    RunColours navy = DecideRunColours({u"Navy:1&ANN%^N-000"_s}, context(5, true, true));
    EXPECT_EQ(navy.background, 0x800000u);
    EXPECT_EQ(navy.text, 0xFFFFFFu);
    EXPECT_TRUE(navy.bold);

    // Two different codes share the run: one colours the background, the other the text. Red and
    // Dark are too close, so they are pushed apart: the dark background drops from 0x80 to 0x55 in
    // red, and the text gains 4 in green and blue.
    const RunColours reds = DecideRunColours({u"Red:1&ANN%^R-000"_s, u"Dark:1&ANN%^D-000"_s}, context(5));
    EXPECT_EQ(reds.background, 0x000055u);
    EXPECT_EQ(reds.text, 0x0404FFu);

    // Three codes can't be shown as a pair, so the run falls back to black on light grey.
    const RunColours three =
        DecideRunColours({u"Red:1&ANN%^R-000"_s, u"Joy:1&ANN%^A-000"_s, u"Sad:1&ANN%^S-000"_s}, context(5));
    EXPECT_EQ(three.background, 0xC0C0C0u);
    EXPECT_EQ(three.text, 0x000000u);

    // Two codings of one code: its own colour, not a contrast pair of itself.
    const RunColours twice = DecideRunColours({u"Joy:1&ANN%^A-000"_s, u"Joy:2&ANN%^B-000"_s}, context(5));
    EXPECT_EQ(twice.background, 0xFFFFFFu);
    EXPECT_EQ(twice.text, 0x00FF00u);

    // A code without a colour gets none; a hidden code's colour never applies.
    colours.remove(u"JOY"_s);
    EXPECT_FALSE(DecideRunColours({u"Joy:1&ANN%^A-000"_s}, context(5)).coloured);
    EXPECT_EQ(DecideRunColours({u"Secret:1&ANN%^H-000"_s, u"Sad:1&ANN%^S-000"_s}, context(5)).text, 0xFF0000u);
}

TEST(CodeViewModes, ContrastAndModeRange)
{
    // Black and white are already as far apart as possible and must come through unchanged.
    WinColor a = 0x000000, b = 0xFFFFFF;
    AdjustContrast(a, b);
    EXPECT_EQ(a, 0x000000u);
    EXPECT_EQ(b, 0xFFFFFFu);
    EXPECT_EQ(ValidCodeViewMode(5), 5);
    // A mode outside the valid ones falls back to 0, the mode that shows the text as written.
    EXPECT_EQ(ValidCodeViewMode(6), 0);
    EXPECT_EQ(ValidCodeViewMode(-1), 0);
}

} // namespace
