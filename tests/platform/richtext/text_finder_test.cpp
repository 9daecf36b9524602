/*
 * Tests searching and replacing visible text in documents that also hold mark objects, hidden text
 * and pictures. Most documents are built from a compact notation, and results are turned back into
 * text for comparison: hits by HitText, whole documents by Describe. Positions count mark objects
 * as characters, but matching looks past them, and a replacement must keep them. The tables cover
 * single rules; the separate tests cover formats, undo, selections and table cells.
 */
#include "platform/richtext/text_finder.h"

#include "platform/richtext/rich_text_document.h"
#include "richtext_test_support.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The hit as a selection of it reads (objects as characters 2 and 3), with where it starts.
QString HitText(const QTextDocument *document, const TextHit &hit)
{
    if (!hit.isValid())
        return u"none"_s;
    // The start is part of the text, so the right word found at the wrong place fails too.
    return QString::number(hit.start) + u':' + PlainTextOfRange(document, hit.start, hit.end);
}

struct FindCase
{
    const char *name;
    QString document;
    QString what;          // as typed, escapes not yet expanded
    TextFindOptions options;
    // Forward from 9 in "one two one" finds nothing, as the last hit starts at 8; backward from 8
    // passes over that same hit and gives the one at 0.
    int from;
    bool forward;
    QString expected;      // "start:text" or "none"
};

class TextFinderFind : public testing::TestWithParam<FindCase> {};

TEST_P(TextFinderFind, FindsTheVisibleText)
{
    const FindCase &c = GetParam();
    RichTextDocument document;
    BuildDocument(&document, c.document);
    const QString what = ExpandSearchEscapes(c.what);
    const TextHit hit = c.forward ? FindTextForward(&document, what, c.from, c.options)
                                  : FindTextBackward(&document, what, c.from, c.options);
    EXPECT_EQ(HitText(&document, hit), c.expected);
}

// The first flag is match case, the second whole words. The tests that pass {} expect the same
// behaviour as AnyCase.
constexpr TextFindOptions AnyCase{false, false};
constexpr TextFindOptions MatchCase{true, false};
constexpr TextFindOptions WholeWord{false, true};

// In "The co[A>ding<A] here" the c is at 4 and the start object at 6, so the hit begins at 4 and
// has character 2 in its middle. Whole-word search looks past objects as well: "co[A>ding<A]s"
// reads as "codings", so "coding" is first found at 10, after nine characters and objects and a
// blank. ^T stays as typed, since escape letters are lower case.
INSTANTIATE_TEST_SUITE_P(TextFinder, TextFinderFind, testing::Values(
    FindCase{"across_a_coding_start", u"The co[A>ding<A] here"_s, u"coding"_s, AnyCase, 0, true, u"4:co\u0002ding"_s},
    FindCase{"across_a_coding_end", u"[A>The co<A]ding"_s, u"coding"_s, AnyCase, 0, true, u"5:co\u0003ding"_s},
    FindCase{"over_hidden_text_and_pictures", u"pa{v:xx}p{img}er"_s, u"paper"_s, AnyCase, 0, true, u"0:paper"_s},
    FindCase{"hidden_text_is_not_found", u"pa{v:secret}per"_s, u"secret"_s, AnyCase, 0, true, u"none"_s},
    FindCase{"any_case", u"Alpha alpha"_s, u"ALPHA"_s, AnyCase, 0, true, u"0:Alpha"_s},
    FindCase{"match_case", u"Alpha alpha"_s, u"alpha"_s, MatchCase, 0, true, u"6:alpha"_s},
    FindCase{"whole_word", u"cat concat cats cat"_s, u"cat"_s, WholeWord, 1, true, u"16:cat"_s},
    FindCase{"part_of_a_word", u"cat concat cats cat"_s, u"cat"_s, AnyCase, 1, true, u"7:cat"_s},
    FindCase{"whole_word_sees_through_marks", u"co[A>ding<A]s coding"_s, u"coding"_s, WholeWord, 0, true, u"10:coding"_s},
    FindCase{"tab_escape", u"a b\ta\tb"_s, u"a^tb"_s, AnyCase, 0, true, u"4:a\tb"_s},
    FindCase{"paragraph_escape", u"The end.|Next one"_s, u"end.^pNext"_s, AnyCase, 0, true, u"4:end.\r\nNext"_s},
    FindCase{"paragraph_escape_over_a_mark", u"end.[A>|<A]Next"_s, u"end.^pnext"_s, AnyCase, 0, true, u"0:end.\u0002\r\n\u0003Next"_s},
    FindCase{"escape_letters_are_case_sensitive", u"a^Tb"_s, u"a^Tb"_s, MatchCase, 0, true, u"0:a^Tb"_s},
    FindCase{"from_after_the_last_hit", u"one two one"_s, u"one"_s, AnyCase, 9, true, u"none"_s},
    FindCase{"empty_find_text", u"anything"_s, u""_s, AnyCase, 0, true, u"none"_s},
    FindCase{"up_before_the_second_hit", u"one two one"_s, u"one"_s, AnyCase, 8, false, u"0:one"_s},
    FindCase{"up_from_the_first_hit", u"one two one"_s, u"one"_s, AnyCase, 0, false, u"none"_s},
    FindCase{"up_from_the_end", u"one two one|"_s, u"one"_s, AnyCase, 12, false, u"8:one"_s},
    FindCase{"up_whole_word", u"cat cats"_s, u"cat"_s, WholeWord, 8, false, u"0:cat"_s}),
    [](const auto &info) { return std::string(info.param.name); });

struct ReplaceCase
{
    const char *name;
    QString document;
    QString what;
    QString replacement;
    TextFindOptions options;
    // The count the function returns. Text just put in is not searched again, so replacing "a" by
    // "aa" in "a a a" gives 3 and comes to an end.
    int replacements;
    QString expected;      // the document afterwards, in the notation of BuildDocument
};

class TextFinderReplaceAll : public testing::TestWithParam<ReplaceCase> {};

TEST_P(TextFinderReplaceAll, KeepsEveryMarkObject)
{
    const ReplaceCase &c = GetParam();
    RichTextDocument document;
    BuildDocument(&document, c.document);
    // Taken before the replacement, because the objects must survive even when a whole coding lies
    // inside the hit.
    const int objects = document.markObjectCount();
    EXPECT_EQ(ReplaceAllText(&document, ExpandSearchEscapes(c.what), ExpandSearchEscapes(c.replacement), 0, c.options),
              c.replacements);
    EXPECT_EQ(Describe(&document), c.expected);
    EXPECT_EQ(document.markObjectCount(), objects);
}

// New text goes in at the start of the hit, and objects inside the hit follow it in their old
// order: in "x[A>ab<A]y z", replacing "xaby" by "Z" gives "Z[A><A] z", an empty coding. Objects at
// the edges are outside the hit, so in "[A>word<A]" the new word stays coded. Hidden text inside a
// hit is kept behind the new text too.
INSTANTIATE_TEST_SUITE_P(TextFinder, TextFinderReplaceAll, testing::Values(
    ReplaceCase{"coded_text_stays_coded", u"a [A>word<A] b"_s, u"word"_s, u"term"_s, AnyCase, 1, u"a [A>term<A] b"_s},
    ReplaceCase{"a_start_inside_follows_the_new_text", u"The co[A>ding<A] here"_s, u"coding"_s, u"CODE"_s, AnyCase, 1,
                u"The CODE[A><A] here"_s},
    ReplaceCase{"an_end_inside_follows_the_new_text", u"[A>The co<A]ding"_s, u"coding"_s, u"x"_s, AnyCase, 1,
                u"[A>The x<A]"_s},
    ReplaceCase{"a_whole_coding_inside", u"x[A>ab<A]y z"_s, u"xaby"_s, u"Z"_s, AnyCase, 1, u"Z[A><A] z"_s},
    ReplaceCase{"hidden_text_inside_stays", u"pa{v:x}per paper"_s, u"paper"_s, u"P"_s, AnyCase, 2, u"P{v:x} P"_s},
    ReplaceCase{"goes_on_after_the_new_text", u"a a a"_s, u"a"_s, u"aa"_s, AnyCase, 3, u"aa aa aa"_s},
    ReplaceCase{"replacement_holds_the_find_text", u"ab"_s, u"b"_s, u"bb"_s, AnyCase, 1, u"abb"_s},
    ReplaceCase{"paragraph_in_the_replacement", u"one two"_s, u" "_s, u"^p"_s, AnyCase, 1, u"one|two"_s},
    ReplaceCase{"paragraphs_joined", u"one|[A>two<A]|three"_s, u"^p"_s, u"^t"_s, AnyCase, 2, u"one\t[A>two<A]\tthree"_s},
    ReplaceCase{"whole_words_only", u"cat cats cat"_s, u"cat"_s, u"dog"_s, WholeWord, 2, u"dog cats dog"_s},
    ReplaceCase{"match_case_only", u"Cat cat"_s, u"cat"_s, u"dog"_s, MatchCase, 1, u"Cat dog"_s},
    ReplaceCase{"empty_replacement", u"a[A>bc<A]d"_s, u"abcd"_s, u""_s, AnyCase, 1, u"[A><A]"_s},
    ReplaceCase{"nothing_found", u"abc"_s, u"x"_s, u"y"_s, AnyCase, 0, u"abc"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextFinder, OneReplacementReturnsWhereTheNewTextEndsAndTakesTheHitsFormat)
{
    RichTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(u"plain "_s);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(u"bold"_s, bold);
    // The plain format is given explicitly, since the cursor would otherwise go on in bold.
    cursor.insertText(u" end"_s, QTextCharFormat());
    const TextHit hit = FindTextForward(&document, u"bold"_s, 0, {});
    ASSERT_TRUE(hit.isValid());
    // "plain " ends at 6 and "strong" has six letters, so the new text ends at 12.
    EXPECT_EQ(ReplaceTextHit(&document, hit, u"strong"_s), 12);
    EXPECT_EQ(document.toPlainText(), u"plain strong end"_s);
    QTextCursor inside(&document);
    // A cursor's format is that of the character before it, so 8 reads the second letter of
    // "strong".
    inside.setPosition(8);
    EXPECT_EQ(inside.charFormat().fontWeight(), QFont::Bold);
    // The next search starts after the new text.
    EXPECT_FALSE(FindTextForward(&document, u"strong"_s, 12, {}).isValid());
}

TEST(TextFinder, ReplaceAllIsOneUndoStep)
{
    RichTextDocument document;
    BuildDocument(&document, u"a [A>b<A] a|a"_s);
    document.setUndoRedoEnabled(true);
    // Drops the steps that built the document, so the undo below has only the replacement to take
    // back. Were each hit a step of its own, one undo would restore just one of the three.
    document.clearUndoRedoStacks();
    EXPECT_EQ(ReplaceAllText(&document, u"a"_s, u"xyz"_s, 0, {}), 3);
    document.undo();
    EXPECT_EQ(Describe(&document), u"a [A>b<A] a|a"_s);
}

TEST(TextFinder, HitOfRangeTakesASelectionWithTheObjectsAtItsEdges)
{
    RichTextDocument document;
    // The x is at 0, the start object at 1, the word from 2 up to 6, the end object at 6 and the y
    // at 7.
    BuildDocument(&document, u"x[A>word<A]y"_s);
    // From the start object to after the end object: the hit is the word.
    EXPECT_EQ(HitOfRange(&document, u"WORD"_s, 1, 7, {}), (TextHit{2, 6}));
    EXPECT_FALSE(HitOfRange(&document, u"WORD"_s, 1, 7, MatchCase).isValid());
    // Apart from objects, the range must be exactly the find text: 2 to 5 is only "wor", and
    // "xword" needs the x that lies before 1.
    EXPECT_FALSE(HitOfRange(&document, u"word"_s, 2, 5, {}).isValid());
    EXPECT_FALSE(HitOfRange(&document, u"xword"_s, 1, 7, {}).isValid());
    EXPECT_FALSE(HitOfRange(&document, u"word"_s, 2, 6, WholeWord).isValid()) << "xwordy is one word";
}

TEST(TextFinder, FindTextOfSelectionDropsObjectsAndWritesParagraphEnds)
{
    EXPECT_EQ(FindTextOfSelection(u"co\u0002ding\u0003 x"_s), u"coding x"_s);
    // A return with line feed, a lone return and a lone line feed each become one ^p; the pair
    // must not give two.
    EXPECT_EQ(FindTextOfSelection(u"end.\r\nNext\rA\nB"_s), u"end.^pNext^pA^pB"_s);
    EXPECT_EQ(ExpandSearchEscapes(FindTextOfSelection(u"a\r\nb\tc"_s)), u"a\nb\tc"_s);
}

} // namespace

namespace {

TEST(TextFinder, TableCellEdgesAreNoParagraphEnds)
{
    RichTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(u"before"_s);
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(u"ab"_s);
    table->cellAt(0, 1).firstCursorPosition().insertText(u"cd"_s);
    // insertTable leaves the first cursor inside the first cell, so writing after the table takes
    // another one.
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    end.insertText(u"after"_s);
    // Each text is found on its own, so the misses below come from the edges between them.
    for (const QString &what : {u"before"_s, u"ab"_s, u"cd"_s, u"after"_s})
        EXPECT_TRUE(FindTextForward(&document, what, 0, {}).isValid()) << what.toStdString();
    for (const QString &what : {u"b\nc"_s, u"before\nab"_s, u"d\nafter"_s})
        EXPECT_FALSE(FindTextForward(&document, what, 0, {}).isValid()) << what.toStdString();
    // A replacement inside a cell stays in the cell.
    EXPECT_EQ(ReplaceAllText(&document, u"cd"_s, u"x\ny"_s, 0, {}), 1);
    // Describe divides cells by / and paragraphs by |, so the line break in the new text made a
    // second paragraph within the second cell.
    EXPECT_EQ(Describe(&document), u"before|(ab/x|y)|after"_s);
}

} // namespace
