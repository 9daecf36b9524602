/*
 * Covers text helpers that encode breaks and tabs as markers, replace words, pick fields, clean
 * text, convert values and wrap lines to a pixel width. Most tests run tables of small inputs
 * through one function; several functions change their argument or fill output variables, so those
 * start from a copy or from a value that would stand out. Number parsing depends on the default
 * locale and wrapping on an installed font, so those tests set up their surroundings first.
 */
#include "store/text/text_routines.h"

#include "platform/rtl/markers.h"
#include "store/text/string_routines.h"

#include "support/qt_printers.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// String forms of the markers, so expected texts can be joined from them and literals with +.
const QString LB = QString(Marker::LineBreak);
const QString TB = QString(Marker::Tab);
} // namespace

TEST(OneLineEncodings, BreaksAndTabs)
{
    // CR LF, a lone LF and a lone CR each become one marker; this function leaves the tab alone.
    EXPECT_EQ(EncodeLineBreaks(u"a\r\nb\nc\rd\te"_s), u"a"_s + LB + u"b"_s + LB + u"c"_s + LB + u"d\te"_s);
    // Read from the left as CR, CR LF, LF: three breaks, because a CR directly before an LF
    // belongs to it.
    EXPECT_EQ(EncodeLineBreaks(u"\r\r\n\n"_s), LB + LB + LB);
    EXPECT_EQ(EncodeBreaksAndTabs(u"a\r\nb\tc"_s), u"a"_s + LB + u"b"_s + TB + u"c"_s);
    EXPECT_EQ(DecodeBreaksAndTabs(u"a"_s + LB + u"b"_s + TB + u"c"_s + LB), u"a\r\nb\tc\r\n"_s);
    const QString text = u"line one\r\nline\ttwo\r\n"_s;
    // The round trip is exact because the text uses CR LF throughout, the form in which decoding
    // writes a break.
    EXPECT_EQ(DecodeBreaksAndTabs(EncodeBreaksAndTabs(text)), text);
}

TEST(OneLineEncodings, LeadingQuote)
{
    const QString guard(Marker::QuoteGuard);
    // With true the guard is put before a text that begins with a quote; with false one guard is
    // taken off the front.
    EXPECT_EQ(ProtectLeadingQuote(u"\"quoted\""_s, true), guard + u"\"quoted\""_s);
    EXPECT_EQ(ProtectLeadingQuote(u"plain"_s, true), u"plain"_s);
    EXPECT_EQ(ProtectLeadingQuote(guard + u"\"quoted\""_s, false), u"\"quoted\""_s);
    EXPECT_EQ(ProtectLeadingQuote(guard + guard + u"x"_s, false), guard + u"x"_s);   // only one goes
    // A guard that is not at the front is ordinary text and stays.
    EXPECT_EQ(ProtectLeadingQuote(u"x"_s + guard, false), u"x"_s + guard);
    EXPECT_EQ(ProtectLeadingQuote(QString(), true), QString());
}

TEST(Replacing, ReplaceNoCaseLeavesOtherTextAlone)
{
    // The replacement holds the searched text, and the text holds the characters an older two-pass
    // scheme used as its placeholder: neither may change anything else.
    QString s = u"Cat "_s + Marker::Thorn + Marker::YDiaeresis + u" cAT"_s;
    ReplaceNoCase(s, u"CAT"_s, u"tomcat"_s);
    EXPECT_EQ(s, u"tomcat "_s + Marker::Thorn + Marker::YDiaeresis + u" tomcat"_s);
    s = u"abc"_s;
    // An empty search text matches nothing and leaves the string as it was.
    ReplaceNoCase(s, QString(), u"x"_s);
    EXPECT_EQ(s, u"abc"_s);
}

TEST(Replacing, ReplaceAllSetsTheCount)
{
    EXPECT_EQ(ReplaceAll(u"a-b-c"_s, u"-"_s, u"--"_s), u"a--b--c"_s);
    // The count is of replacements made, not of dashes in the result, which now holds four. It is
    // the same global that FastStringReplace sets.
    EXPECT_EQ(ReplaceCount, 2);
}

TEST(Replacing, ReplaceWords)
{
    struct Case { const char *name; QString s; QString find; QString replacement; bool whole; bool cs;
                  QString result; };
    const Case cases[] = {
        {"whole_words", u"cat concat cat"_s, u"cat"_s, u"dog"_s, true, true, u"dog concat dog"_s},
        {"replacement_ends_with_find", u"cat concat cat"_s, u"cat"_s, u"bobcat"_s, true, true,
         u"bobcat concat bobcat"_s},
        {"parts_of_words", u"cat concat"_s, u"cat"_s, u"dog"_s, false, true, u"dog condog"_s},
        {"digits_do_not_count", u"cat1 2cat"_s, u"cat"_s, u"dog"_s, true, true, u"dog1 2dog"_s},
        {"accented_letters_count", u"\u00E9cat cat\u00E9 cat"_s, u"cat"_s, u"dog"_s, true, true,
         u"\u00E9cat cat\u00E9 dog"_s},
        {"ignoring_case", u"Cat CAT cat"_s, u"cAt"_s, u"dog"_s, true, false, u"dog dog dog"_s},
        {"case_sensitive", u"Cat CAT cat"_s, u"cat"_s, u"dog"_s, true, true, u"Cat CAT dog"_s},
        {"markup", u"a word, words"_s, u"WORD"_s, u"<B>WORD</B>"_s, true, false, u"a <B>WORD</B>, words"_s},
        {"empty_find", u"abc"_s, u""_s, u"x"_s, false, true, u"abc"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceWords(c.s, c.find, c.replacement, c.whole, c.cs), c.result);
    }
}

TEST(Replacing, BoldAndAccelerators)
{
    EXPECT_EQ(BoldText(u"x"_s), u"<B>x</B>"_s);
    EXPECT_EQ(BoldHint(u"x"_s), u"<B>x</B>"_s);
    EXPECT_EQ(StripBold(u"<B>a</B> b <B>c</B>"_s), u"a b c"_s);
    // Taking out "</B>" joins the rest into "<B>x", and the opening tag is then removed as well.
    // In the other order "<B>x" would remain.
    EXPECT_EQ(StripBold(u"<</B>B>x"_s), u"x"_s);   // "</B>" goes first
    EXPECT_EQ(StripAmpersands(u"&File"_s), u"File"_s);
    EXPECT_EQ(StripAmpersands(u"Save && E&xit"_s), u"Save & Exit"_s);
    // From the left, "&&" gives one "&", the third is dropped before "a", and the one at the end
    // has nothing to mark and goes too.
    EXPECT_EQ(StripAmpersands(u"&&&a&"_s), u"&a"_s);
    EXPECT_EQ(StripAmpersands(Marker::YDiaeresis + u"&x"_s), Marker::YDiaeresis + u"x"_s);
}

TEST(Fields, TabAndCharacterFields)
{
    const QString line = u"one\ttwo\tthree"_s;
    EXPECT_EQ(TabField(line, 1), u"one"_s);
    EXPECT_EQ(TabField(line, 2), u"two"_s);
    EXPECT_EQ(TabField(line, 3), u"three"_s);
    // Fields count from 1. A number past the end or below 1 gives an empty string, the same answer
    // as for a field that is there but empty.
    EXPECT_EQ(TabField(line, 4), QString());
    EXPECT_EQ(TabField(line, 0), QString());
    EXPECT_EQ(TabField(u"a\t\tc", 2), QString());
    EXPECT_EQ(TabField(u"a\t", 2), QString());
    EXPECT_EQ(CharField(u"x;y;z", 2, u';'), u"y"_s);
    EXPECT_EQ(TabFieldInt(u"a\t12\tb", 2, -1), 12);
    EXPECT_EQ(TabFieldInt(u"a\t-3", 2, -1), -3);
    // The default covers both a field that is not a number, as "b" here, and a field that does not
    // exist, as in the next check.
    EXPECT_EQ(TabFieldInt(u"a\t12\tb", 3, -1), -1);
    EXPECT_EQ(TabFieldInt(u"a\t12\tb", 9, -1), -1);

    QStringList list{u"old"_s};
    // The old contents are discarded and empty pieces dropped: of the five pieces in ";a;;b c;",
    // two are left. Blanks inside a piece stay.
    SplitByDelimiter(list, u";a;;b c;"_s, u';');
    EXPECT_EQ(list, (QStringList{u"a"_s, u"b c"_s}));
}

TEST(Cleaning, TrimmingAndControlCharacters)
{
    // The last space goes, then the tab stops the trimming, so the space before the tab is kept.
    EXPECT_EQ(TrimSpaces(u"  a b \t "_s), u"a b \t"_s);   // only U+0020 goes
    EXPECT_EQ(TrimSpaces(Marker::QuoteGuard + u"a "_s), Marker::QuoteGuard + u"a"_s);
    QString s = u" x "_s;
    TrimSpacesInPlace(s);
    EXPECT_EQ(s, u"x"_s);
    // Control characters turn into blanks and the ends are then trimmed, which removes the first
    // and the last one. CR LF is spared.
    EXPECT_EQ(BlankControlChars(u"\u0001a\r\nb\tc\u001F "_s), u"a\r\nb c"_s);
    // RemoveBlanks drops spaces and control characters alike; RemoveControlChars below keeps the
    // spaces, even the leading one.
    EXPECT_EQ(RemoveBlanks(u" a\tb\u0001c d"_s), u"abcd"_s);
    EXPECT_EQ(RemoveControlChars(u" a\tb\u0001c d"_s), u" abc d"_s);
}

TEST(Cleaning, CleanTextCountWords)
{
    const QString start(Marker::BookmarkStart);
    const QString end(Marker::BookmarkEnd);
    // A closed link span vanishes with its text, but an unclosed tag goes alone, so that the rest
    // of the text is not lost. Bookmark markers leave no gap, so "a" and "b" join into one word.
    // Each control character becomes a blank of its own: CR LF leaves two blanks, yet "a b  c"
    // still counts three words.
    struct Case { const char *name; QString text; bool trimFirst; QString result; int words; };
    const Case cases[] = {
        {"link_span", u"  one <LK>a link</LK>two"_s, true, u"one two"_s, 2},
        {"two_spans", u"a<LK>x</LK> b <LK>y</LK>c"_s, false, u"a b c"_s, 3},
        {"unclosed_link_keeps_the_text", u"keep this <LK>and this"_s, true, u"keep this and this"_s, 4},
        {"stray_closing_tag", u"a </LK>b <LK>x</LK>c"_s, true, u"a b c"_s, 3},
        {"stray_ending_only", u"BLK> words here"_s, true, u"BLK> words here"_s, 3},
        {"marks", u"a"_s + start + u"b"_s + end + u" c"_s, true, u"ab c"_s, 2},
        {"controls_become_blanks", u"a\tb\r\nc"_s, true, u"a b  c"_s, 3},
        {"dollars_and_digits", u"$100 and 5%"_s, true, u"$100 and 5%"_s, 3},
        {"letters_beyond_latin", u"\u043C\u0438\u0440 \U0001D400x"_s, true, u"\u043C\u0438\u0440 \U0001D400x"_s, 2},
        {"untrimmed", u"  x  "_s, false, u"x"_s, 1},
        {"empty", u"   "_s, true, u""_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no row expects, so the count of 0 for the blank text must have been
        // written by the call.
        int words = -1;
        EXPECT_EQ(CleanTextCountWords(c.text, words, c.trimFirst), c.result);
        EXPECT_EQ(words, c.words);
    }
}

TEST(Cleaning, ContainsWholeWord)
{
    // Letters, digits and the underscore next to a match all make it part of a longer word, and
    // case matters. This is stricter than ReplaceWords, where a digit ends a word: "cat9" does not
    // contain "cat" here. A rejected match does not end the search, so "[DOC_1] [DOC]" is found at
    // its second place.
    struct Case { QString word; QString text; bool result; };
    const Case cases[] = {
        {u"cat"_s, u"a cat."_s, true},
        {u"cat"_s, u"cat food"_s, true},          // the start of the text is a word boundary
        {u"cat"_s, u"cat"_s, true},
        {u"cat"_s, u"concat"_s, false},
        {u"cat"_s, u"cat9"_s, false},
        {u"cat"_s, u"cat_1"_s, false},
        {u"cat"_s, u"\u00E9cat"_s, false},
        {u"DOC"_s, u"[DOC_1] [DOC]"_s, true},     // a later occurrence counts
        {u"DOC"_s, u"[DOC_1] [DOC2]"_s, false},
        {u"DOC"_s, u"[doc]"_s, false},
        {u"cat"_s, u""_s, false},
        {u""_s, u"cat"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word.toStdString() + " in " + c.text.toStdString());
        EXPECT_EQ(ContainsWholeWord(c.word, c.text), c.result);
    }
}

TEST(Cleaning, CleanWordList)
{
    QStringList list{u"hello world"_s, u"a-bcd-ef"_s, u"x*yz*uv"_s, u"Jos\u00E9 Mart\u00ED"_s};
    CleanWordList(list);
    // The dash, the star and the accented letter split an entry, and its longest piece is left,
    // the first one on a tie. "a-bcd-ef" gives "bcd", "x*yz*uv" gives "yz", and the name gives "
    // Mart" with its blank, five characters against three.
    EXPECT_EQ(list, (QStringList{u"hello world"_s, u"bcd"_s, u"yz"_s, u" Mart"_s}));

    // The list ends up empty here although "ab" has no character to strip, whereas the two-letter
    // "yz" cut from a longer entry stayed above.
    list = QStringList{u"ab"_s, u"x!"_s};
    CleanWordList(list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{u"ok"_s, u"\u00E9"_s};
    CleanWordList(list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{u"a"_s};
    CleanWordList(list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(Cleaning, SafeFileName)
{
    // Forbidden characters are dropped, not replaced, and blanks and dots at the end are trimmed
    // even when mixed, as in " name . . ". The _s literal keeps its full length, so the zero
    // character really reaches the function. Tabs and accented letters stay.
    struct Case { QString name; QString result; };
    const Case cases[] = {
        {u"ab:c?d."_s, u"abcd"_s},
        {u"a/b\\c|d"_s, u"abcd"_s},
        {u" name . . "_s, u"name"_s},
        {u"x<>\"*;!y"_s, u"xy"_s},
        {u"a\u0000b"_s, u"ab"_s},
        {u"tab\tstays"_s, u"tab\tstays"_s},
        {u"\u00C9t\u00E9 2024"_s, u"\u00C9t\u00E9 2024"_s},
    };
    for (const Case &c : cases) {
        // The function rewrites its argument, so it gets a copy of the constant row.
        QString name = c.name;
        SafeFileName(name);
        EXPECT_EQ(name, c.result);
    }
    // When nothing usable is left, a name is made from "File_" and a number. The number is not
    // fixed, so the form and the upper limit are checked.
    for (const QString &bad : {u"???"_s, u".."_s, u""_s}) {
        QString name = bad;
        SafeFileName(name);
        const auto match = QRegularExpression(u"^File_(\\d+)$"_s).match(name);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString();
        EXPECT_LE(match.captured(1).toInt(), 99999);
    }
}

TEST(Conversions, Utf8Texts)
{
    // Each character is taken as one byte and the bytes are decoded as UTF-8: C3 A9 gives one
    // accented letter.
    EXPECT_EQ(Utf8ToAnsiOrSelf(u"\u00C3\u00A9t\u00C3\u00A9"_s), u"\u00E9t\u00E9"_s);
    // The euro and trademark signs are bytes 80 and 99 in Windows-1252, so the characters are
    // mapped through that code page and not by their Unicode values.
    EXPECT_EQ(Utf8ToAnsiOrSelf(u"\u00E2\u20AC\u2122"_s), QString(Marker::RightQuote));   // bytes E2 80 99
    EXPECT_EQ(Utf8ToAnsiOrSelf(u"\u00E9t\u00E9"_s), u"\u00E9t\u00E9"_s);                 // not UTF-8
    EXPECT_EQ(Utf8ToAnsiOrSelf(u"\u4E2D"_s), u"\u4E2D"_s);                               // not bytes at all
    EXPECT_EQ(Utf8ToAnsiOrSelf(QString()), QString());
    EXPECT_EQ(Utf8ToAnsiText(u"\u00C3\u00A9"_s), u"\u00E9"_s);
    // Where Utf8ToAnsiOrSelf hands back its input, this function answers input that is not UTF-8
    // with an empty string.
    EXPECT_EQ(Utf8ToAnsiText(u"\u00E9t\u00E9"_s), QString());
    EXPECT_EQ(Utf8ToAnsiText(u"plain"_s), u"plain"_s);
}

TEST(Conversions, NumbersWithEitherSeparator)
{
    const QLocale saved;
    // The default locale belongs to the whole process; the guard puts it back at scope exit, so
    // later tests do not run with the German one.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
    struct Case { QString text; double value; };

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // -1.66E308 is the answer for text that cannot be read as a number: two different separators,
    // letters, nothing at all, or a value such as 1e999 that a double cannot hold.
    const Case point[] = {
        {u"1.5"_s, 1.5}, {u"1,5"_s, 1.5}, {u" -2.25 "_s, -2.25}, {u"1e3"_s, 1000},
        {u"1,234.5"_s, -1.66E308}, {u"abc"_s, -1.66E308}, {u""_s, -1.66E308}, {u"1e999"_s, -1.66E308},
    };
    for (const Case &c : point)
        EXPECT_EQ(StrToFloatAnySep(c.text), c.value) << c.text.toStdString();

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The comma is now the locale's decimal sign, and the point must still be understood.
    const Case comma[] = {{u"1,5"_s, 1.5}, {u"1.5"_s, 1.5}, {u"x"_s, -1.66E308}};
    for (const Case &c : comma)
        EXPECT_EQ(StrToFloatAnySep(c.text), c.value) << c.text.toStdString();
}

TEST(Conversions, YesNo)
{
    EXPECT_EQ(YesNoText(true), u"YES"_s);
    EXPECT_EQ(YesNoText(false), u"NO"_s);
}

TEST(Conversions, ParseCellRange)
{
    // The outputs count from 0. In "b2:AA10" column AA is 26 + 1 = 27 and gives 26, and row 10
    // gives 9. IV is 9 * 26 + 22 = 256, giving 255, the last column accepted for the second
    // corner.
    struct Case { QString range; bool ok; int col1; int row1; int col2; int row2; };
    const Case cases[] = {
        {u"b2:AA10"_s, true, 1, 1, 26, 9},
        {u" c3 : d4 "_s, true, 2, 2, 3, 3},
        {u"A1:IV65536"_s, true, 0, 0, 255, 65535},
        {u"A1:IW2"_s, false, 0, 0, 0, 0},      // column 257
        {u"AAA1:B2"_s, true, 702, 0, 1, 1},
        {u"A1"_s, false, 0, 0, 0, 0},
        {u":B2"_s, false, 0, 0, 0, 0},
        {u"A1:"_s, false, 0, 0, 0, 0},
        {u"A1:B"_s, false, 0, 0, 0, 0},
        {u"A:B2"_s, false, 0, 0, 0, 0},
        {u"Ax:B2"_s, false, 0, 0, 0, 0},
        {u"1A:B2"_s, false, 0, 0, 0, 0},
        {u"A0:B2"_s, false, 0, 0, 0, 0},
        {u"A1:B0"_s, false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.range.toStdString());
        int col1 = -9, row1 = -9, col2 = -9, row2 = -9;
        ASSERT_EQ(ParseCellRange(c.range, col1, row1, col2, row2), c.ok);
        // The outputs are compared after success alone; nothing is promised about them when the
        // range is refused.
        if (c.ok) {
            EXPECT_EQ(col1, c.col1);
            EXPECT_EQ(row1, c.row1);
            EXPECT_EQ(col2, c.col2);
            EXPECT_EQ(row2, c.row2);
        }
    }
}

TEST(Conversions, SplitTextLines)
{
    EXPECT_EQ(SplitTextLines(u"a\r\nb\nc\rd"), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    // A break ends a line and does not begin another, so a final break adds nothing.
    EXPECT_EQ(SplitTextLines(u"a\r\n"), QStringList{u"a"_s});
    // A lone CR followed by CR LF makes two breaks with an empty line between them.
    EXPECT_EQ(SplitTextLines(u"a\r\r\nb"), (QStringList{u"a"_s, u""_s, u"b"_s}));
    // One break alone ends one empty line, whereas an empty text has no lines.
    EXPECT_EQ(SplitTextLines(u"\n"), QStringList{u""_s});
    EXPECT_TRUE(SplitTextLines(u"").isEmpty());
}

// Uses a fixed-pitch font so that pixel widths can be stated as numbers of characters.
class WrapToWidthTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once, before a fixture object is built, because the constructor looks the font up
        // by name.
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"_s);
    }

    WrapToWidthTest()
        : m_metrics(QFont(u"DejaVu Sans Mono"_s, 10))
    {
    }

    // The width of n characters of the fixed-pitch font: n fit, n + 1 do not.
    int columns(int n) const { return m_metrics.horizontalAdvance(QString(n, u'x')); }

    QFontMetrics m_metrics;
};

TEST_F(WrapToWidthTest, CutsAfterTheLastBlankThatFits)
{
    // Fails early if a proportional font was put in place of the missing one, since the line
    // breaks expected below would then mean nothing.
    ASSERT_EQ(m_metrics.horizontalAdvance(u"aaaa bbbb cccc dddd "_s), columns(20));
    ASSERT_GT(columns(21), columns(20));
    EXPECT_EQ(WrapToWidth(u"short"_s, columns(20), m_metrics), u"short"_s);
    // "aaaa bbbb cccc dddd " is exactly 20 wide with its last blank, so the cut falls after that
    // blank, which stays at the end of the line.
    EXPECT_EQ(WrapToWidth(u"aaaa bbbb cccc dddd eeee ffff"_s, columns(20), m_metrics),
              u"aaaa bbbb cccc dddd \r\neeee ffff"_s);
    // Here the fourth word ends at 20 and its blank would be the 21st, so the cut goes back to the
    // blank at 15. The remaining 20 characters fit on one line.
    EXPECT_EQ(WrapToWidth(u"aaaa bbbb cccc ddddd eeee ffff gggg"_s, columns(20), m_metrics),
              u"aaaa bbbb cccc \r\nddddd eeee ffff gggg"_s);
    // The remainder is now too long and is cut by the same rule, after the 16 characters of "ddddd
    // eeee ffff ".
    EXPECT_EQ(WrapToWidth(u"aaaa bbbb cccc ddddd eeee ffff gggg hhhh iiii"_s, columns(20), m_metrics),
              u"aaaa bbbb cccc \r\nddddd eeee ffff \r\ngggg hhhh iiii"_s);
    // The break already in the text is kept and each line is wrapped on its own. After the cut at
    // ten, the other fifteen characters fit.
    EXPECT_EQ(WrapToWidth(u"first line\r\n"_s + QString(25, u'z'), columns(20), m_metrics),
              u"first line\r\nzzzzzzzzzz\r\nzzzzzzzzzzzzzzz"_s);   // no blank: cut at ten
}

TEST_F(WrapToWidthTest, TooNarrowForOneCharacterStillEnds)
{
    // At least one character is taken for each line even when none fits, so the loop always
    // advances; the blank gets a line of its own.
    EXPECT_EQ(WrapToWidth(u"ab c"_s, 1, m_metrics), u"a\r\nb\r\n \r\nc"_s);
    EXPECT_EQ(WrapToWidth(u"ab"_s, 0, m_metrics), u"a\r\nb"_s);
}
