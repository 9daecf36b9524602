/*
 * Checks a family of string helpers: one-based searches, replacement with a count, and splitting
 * by delimiter. Most tests walk a table of inputs and expected results, with SCOPED_TRACE naming
 * the row that failed. FastStringReplace reports its count through the global ReplaceCount, which
 * must be read before another replacement overwrites it.
 */
#include "store/text/string_routines.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FastSearch, PositionsAreOneBasedAndZeroWhenAbsent)
{
    // The last two fields are the expected positions for the case-sensitive and the case-ignoring
    // search, with 0 for not found. For example "bc" in "abcbc" from offset 3 skips the match at 2
    // and gives 4.
    struct Case { QString sub; QString s; int offset; int plain; int ignoringCase; };
    const Case cases[] = {
        {u""_s, u"abc"_s, 1, 0, 0},
        {u"a"_s, u""_s, 1, 0, 0},
        {u"abcd"_s, u"abc"_s, 1, 0, 0},
        {u"c"_s, u"abc"_s, 1, 3, 3},
        {u"bc"_s, u"abcbc"_s, 3, 4, 4},
        {u"b"_s, u"abcb"_s, 5, 0, 0},     // past the last place b could start
        {u"bc"_s, u"abcbc"_s, 5, 0, 0},
        {u"a"_s, u"abc"_s, 0, 1, 1},      // an offset below 1 reads as 1
        {u"B"_s, u"abc"_s, 1, 0, 2},
        {u"\u00C9T\u00C9"_s, u"l'\u00E9t\u00E9"_s, 1, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sub.toStdString() + " in " + c.s.toStdString());
        EXPECT_EQ(FastPosEx(c.sub, c.s, c.offset), c.plain);
        EXPECT_EQ(FastPosExIC(c.sub, c.s, c.offset), c.ignoringCase);
        // FastPos takes no offset, so it is compared on the rows that start at 1.
        if (c.offset == 1) {
            EXPECT_EQ(FastPos(c.sub, c.s), c.plain);
        }
    }
}

TEST(FastSearch, ReplaceCharacters)
{
    QString s = u"aAbA"_s;
    ReplaceChar(s, u'A', u'x');
    EXPECT_EQ(s, u"axbx"_s);
    s = u"aAbA"_s;
    // Either case of the given letter is replaced, so both 'a' and 'A' become 'x'; ReplaceChar
    // above left the small 'a' alone.
    ReplaceCharIC(s, u'a', u'x');
    EXPECT_EQ(s, u"xxbx"_s);
}

TEST(FastStringReplace, ReplacesAndCounts)
{
    const auto all = StringReplaceFlags(StringReplaceFlag::ReplaceAll);
    const auto allIc = StringReplaceFlag::ReplaceAll | StringReplaceFlag::IgnoreCase;
    // Searching resumes after each match and never inside the replacement: "aaaa" holds two "aa",
    // not three, and "cat" turned into "concat" stops at a count of 1.
    struct Case { const char *name; QString s; QString oldText; QString newText; StringReplaceFlags flags;
                  QString result; int count; };
    const Case cases[] = {
        {"not_overlapping", u"aaaa"_s, u"aa"_s, u"b"_s, all, u"bb"_s, 2},
        {"ignoring_case", u"abc"_s, u"B"_s, u"x"_s, allIc, u"axc"_s, 1},
        {"case_matters", u"abc"_s, u"B"_s, u"x"_s, all, u"abc"_s, 0},
        {"first_only", u"a-a-a"_s, u"a"_s, u"bb"_s, {}, u"bb-a-a"_s, 1},
        {"first_only_ignoring_case", u"xAyA"_s, u"a"_s, u""_s, StringReplaceFlag::IgnoreCase, u"xyA"_s, 1},
        {"one_char_counts", u"a.b.c"_s, u"."_s, u","_s, all, u"a,b,c"_s, 2},
        {"one_char_ignoring_case", u"aAa"_s, u"a"_s, u"b"_s, allIc, u"bbb"_s, 3},
        {"grows", u"1-2-3"_s, u"-"_s, u" -> "_s, all, u"1 -> 2 -> 3"_s, 2},
        {"replacement_holds_old", u"cat"_s, u"cat"_s, u"concat"_s, all, u"concat"_s, 1},
        {"empty_text", u""_s, u"a"_s, u"b"_s, all, u""_s, 0},
        {"empty_old", u"abc"_s, u""_s, u"b"_s, all, u"abc"_s, 0},
        {"old_longer", u"ab"_s, u"abc"_s, u"x"_s, all, u"ab"_s, 0},
        {"absent", u"abc"_s, u"zz"_s, u"x"_s, all, u"abc"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A value no row expects, so the rows with a count of 0 prove that the call sets the
        // counter even when it replaces nothing.
        ReplaceCount = -7;
        EXPECT_EQ(FastStringReplace(c.s, c.oldText, c.newText, c.flags), c.result);
        EXPECT_EQ(ReplaceCount, c.count);
    }
}

TEST(FastStringReplace, ManyOccurrencesStayExact)
{
    QString s;
    QString expected;
    // The numbers have one to three digits, so the matches are not evenly spaced, and a position
    // that drifts by one would spoil the rest of the text.
    for (int i = 0; i < 1000; ++i) {
        s += u"<"_s + QString::number(i) + u"|x,"_s;
        expected += u"<"_s + QString::number(i) + u"YZ;"_s;
    }
    EXPECT_EQ(FastStringReplace(s, u"|x,"_s, u"YZ;"_s, StringReplaceFlag::ReplaceAll), expected);
    EXPECT_EQ(ReplaceCount, 1000);
}

TEST(Tokens, CountSubstringsAndTokens)
{
    // This differs from FastStringReplace, which steps past a whole match: "aa" is found here at 1
    // and again at 2.
    EXPECT_EQ(CountSubstr(u"aaa", u"aa"), 2);          // overlapping occurrences count
    EXPECT_EQ(CountSubstr(u"abab", u"ab"), 2);
    EXPECT_EQ(CountSubstr(u"abab", u"ab", 3), 1);      // the occurrence at 3 only
    EXPECT_EQ(CountSubstr(u"abc", u"x"), 0);
    EXPECT_EQ(CountSubstr(u"abc", u""), 0);
    EXPECT_EQ(CountChar(u"a,b,c", u','), 2);
    EXPECT_EQ(CountChar(u"a,b,c", u',', 4), 1);        // counted at 4 without being checked
    EXPECT_EQ(CountChar(u"abc", u','), 0);
    EXPECT_EQ(CountTokens(u"", u","), 0);
    EXPECT_EQ(CountTokens(u"abc", u","), 1);
    EXPECT_EQ(CountTokens(u"a,b", u","), 2);
    // A text that is not empty has one token more than it has delimiters; the two "::" give three,
    // the last one empty.
    EXPECT_EQ(CountTokens(u"a::b::", u"::"), 3);
}

TEST(Tokens, GetTokenGivesTheDefaultForEmptyOrMissingTokens)
{
    // Tokens are numbered from 1. An empty token, as between the commas of "a,,c", gives the
    // default just as a number out of range does, so a caller cannot tell the two apart.
    struct Case { QString text; int n; QString delimiter; QString token; };
    const Case cases[] = {
        {u"a,,c"_s, 2, u","_s, u"x"_s},
        {u"a,b,c"_s, 3, u","_s, u"c"_s},
        {u"a,b,c"_s, 1, u","_s, u"a"_s},
        {u"a,b,c"_s, 4, u","_s, u"x"_s},
        {u"abc"_s, 2, u","_s, u"x"_s},
        {u"abc"_s, 1, u","_s, u"abc"_s},
        {u""_s, 1, u","_s, u"x"_s},
        {u"a,b"_s, 0, u","_s, u"x"_s},
        {u",b"_s, 1, u","_s, u"x"_s},
        {u"one::two::three"_s, 2, u"::"_s, u"two"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " #" + std::to_string(c.n));
        // No text in the table has "x" as a token, so that result can come from the default alone.
        EXPECT_EQ(GetToken(c.text, c.n, c.delimiter, u"x"_s), c.token);
    }
}
