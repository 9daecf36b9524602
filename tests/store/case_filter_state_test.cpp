// The case filter in force: the dialog's conditions and the code filter joined, and told apart again when
// a stored expression is read back.

#include "store/project/case_filter_state.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CaseFilterState, JoinsTheCodeFilterToTheConditions)
{
    CaseFilterState state;
    EXPECT_TRUE(state.isEmpty());
    state.caseExpression = u"(AGE>3)"_s;
    EXPECT_EQ(state.expression(), u"(AGE>3)"_s);
    state.codeCondition = CodeFilterCondition(CodeFilterTest::Coded, 0);
    EXPECT_EQ(state.expression(), u"((AGE>3)) AND (NO_CODES > 0)"_s);
    state.caseExpression.clear();
    EXPECT_EQ(state.expression(), u"(NO_CODES > 0)"_s);
    EXPECT_EQ(CodeFilterCondition(CodeFilterTest::Uncoded, 7), u"(NO_CODES = 0)"_s);
    EXPECT_EQ(CodeFilterCondition(CodeFilterTest::LessThan, 3), u"(NO_CODES < 3)"_s);
    EXPECT_EQ(CodeFilterCondition(CodeFilterTest::MoreThan, 12), u"(NO_CODES > 12)"_s);
}

struct StoredCase
{
    const char *name;
    QString stored;
    QString caseExpression;
    QString codeCondition;
};

void PrintTo(const StoredCase &c, std::ostream *os)
{
    *os << c.name;
}

class StoredFilterTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredFilterTest, TellsTheCodeFilterApartByItsShape)
{
    const StoredCase &c = GetParam();
    const CaseFilterState state = CaseFilterState::fromStored(c.stored, u"DOC"_s);
    EXPECT_EQ(state.caseExpression, c.caseExpression);
    EXPECT_EQ(state.codeCondition, c.codeCondition);
    EXPECT_EQ(state.conditions, u"DOC"_s);
    // Written again, it reads back the same.
    const CaseFilterState again = CaseFilterState::fromStored(state.expression(), QString());
    EXPECT_EQ(again.caseExpression, state.caseExpression);
    EXPECT_EQ(again.codeCondition, state.codeCondition);
}

INSTANTIATE_TEST_SUITE_P(CaseFilter, StoredFilterTest, testing::Values(
    StoredCase{"none", QString(), QString(), QString()},
    StoredCase{"conditions_only", u"  (AGE>3) OR (OK)"_s, u"(AGE>3) OR (OK)"_s, QString()},
    StoredCase{"code_filter_only", u"(NO_CODES = 0)"_s, QString(), u"(NO_CODES = 0)"_s},
    StoredCase{"both", u"(  (AGE>3) OR (OK)) AND (NO_CODES < 5)"_s, u"  (AGE>3) OR (OK)"_s, u"(NO_CODES < 5)"_s},
    // The user's own condition on the field is one of the conditions, not the code filter.
    StoredCase{"users_condition_on_the_field", u"(AGE>3) AND (NO_CODES=0)"_s, u"(AGE>3) AND (NO_CODES=0)"_s, QString()},
    StoredCase{"users_condition_then_code_filter", u"((NO_CODES=2)) AND (NO_CODES > 1)"_s, u"(NO_CODES=2)"_s,
               u"(NO_CODES > 1)"_s},
    // The first parenthesis does not close before the AND: no code filter of this program's making.
    StoredCase{"not_one_group", u"(AGE>3) OR (OK) AND (NO_CODES > 0)"_s, u"(AGE>3) OR (OK) AND (NO_CODES > 0)"_s,
               QString()},
    StoredCase{"parenthesis_in_a_text", u"(')' $ TRIM(NAME)) AND (NO_CODES > 0)"_s, u"')' $ TRIM(NAME)"_s,
               u"(NO_CODES > 0)"_s},
    StoredCase{"not_a_count", u"(OK) AND (NO_CODES > X)"_s, u"(OK) AND (NO_CODES > X)"_s, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
