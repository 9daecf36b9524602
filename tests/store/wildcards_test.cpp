/*
 * Checks wildcard matching with a table of patterns and texts, then with a long text that would
 * expose heavy backtracking. A pattern has to cover the whole text: "*" takes any run, even an
 * empty one, "?" exactly one character, and "#" a digit or a "#" itself.
 */
#include "store/text/wildcards.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Wildcards, MatchWholeTexts)
{
    struct Case { QString pattern; QString text; bool match; };
    const Case cases[] = {
        {u"A#?"_s, u"A1z"_s, true},
        {u"A#"_s, u"A#"_s, true},         // a literal "#" matches itself
        {u"A#"_s, u"Ax"_s, false},
        {u"a*"_s, u"A"_s, false},         // case-sensitive
        {u"*"_s, u""_s, true},
        {u"?"_s, u""_s, false},
        {u""_s, u""_s, true},
        {u""_s, u"a"_s, false},
        {u"**"_s, u""_s, true},
        {u"*.txt"_s, u"notes.txt"_s, true},
        {u"*.txt"_s, u"notes.txt.bak"_s, false},
        {u"a*b*c"_s, u"aXbYbZc"_s, true},
        {u"a*b"_s, u"ab"_s, true},
        {u"a*b"_s, u"abx"_s, false},
        {u"a?c"_s, u"ac"_s, false},
        {u"*x*"_s, u"abc"_s, false},
        {u"##-##"_s, u"12-3#"_s, true},
        {u"C*##"_s, u"C2024"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString() + " on " + c.text.toStdString());
        EXPECT_EQ(MatchesWildcard(c.pattern, c.text), c.match);
    }
}

TEST(Wildcards, ManyStarsOnALongMissStayQuick)
{
    // Full backtracking would try every way of splitting the text among the stars.
    const QString text(20000, u'a');
    // The text has no "b", so the miss shows only at the pattern's last character, after ten stars
    // have had 20000 letters to share out.
    EXPECT_FALSE(MatchesWildcard(u"*a*a*a*a*a*a*a*a*a*a*b"_s, text));
    EXPECT_TRUE(MatchesWildcard(u"*a*a*a*a*a*a*a*a*a*a*"_s, text));
}
