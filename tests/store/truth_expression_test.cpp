/*
 * Checks an evaluator that turns a text of truth words, AND, OR, NOT and brackets into a bool.
 * Success is reported separately through a flag, because a false result alone could mean either a
 * false expression or one that does not parse.
 */
#include "store/text/truth_expression.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TruthExpression, EvaluatesBooleanWords)
{
    const struct { const char *expression; bool value; } cases[] = {
        {"TRUE", true},
        {"FALSE", false},
        {"TRUE AND FALSE", false},
        {"TRUE OR FALSE", true},
        {"FALSE OR FALSE", false},
        {"NOT FALSE", true},
        {"(NOT TRUE)", false},
        {"TRUE AND NOT(TRUE)", false},
        {"true and not (false)", true},
        {"FALSE OR TRUE AND FALSE", false},   // AND binds tighter than OR
        {"(FALSE OR TRUE) AND TRUE", true},
        {"NOT NOT TRUE", true},
        {"TRUE .AND. .NOT. FALSE", true},
        {".F. .OR. .T.", true},
        {"((((TRUE))))", true},
    };
    for (const auto &c : cases) {
        // Preset to the opposite of what is expected, so the check fails if the call leaves it
        // untouched.
        bool ok = false;
        EXPECT_EQ(EvalTruthExpression(QString::fromLatin1(c.expression), &ok), c.value) << c.expression;
        EXPECT_TRUE(ok) << c.expression;
    }
}

TEST(TruthExpression, ReportsWhatDoesNotParse)
{
    // Covers empty text, missing operands and brackets, unknown words and symbols, and a dotted
    // word without its closing dot.
    for (const char *expression : {"", "TRUE AND", "(TRUE", "TRUE)", "MAYBE", "TRUE FALSE", "TRUE && FALSE", ".AND"}) {
        bool ok = true;
        QString error;
        EXPECT_FALSE(EvalTruthExpression(QString::fromLatin1(expression), &ok, &error)) << expression;
        EXPECT_FALSE(ok) << expression;
        EXPECT_FALSE(error.isEmpty()) << expression;
    }
}

TEST(TruthExpression, DeepInputNeitherCrashesNorHangs)
{
    // The brackets are never closed, so the answer is false; the depth must not exhaust the stack.
    EXPECT_FALSE(EvalTruthExpression(QString(200000, u'(') + u"TRUE"_s));
    // An even number of NOTs cancels out, leaving TRUE.
    EXPECT_TRUE(EvalTruthExpression(u"NOT "_s.repeated(100000) + u"TRUE"_s));
}
