// What the Code retrieval window decides without widgets: the rules of its query controls, the title
// of the Condition column, its check lists' text, the caption, the query in words and the row of a hit.

#include "analysis/code_retrieval_query.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using R = CodingRelation;

struct RuleCase
{
    const char *name;
    QueryControls controls;
    // The criteria are compared as plain integers of CodingRelation, the form in which the
    // controls hold them.
    int criterion1;
    int criterion2;
    // Compared as a whole list, so the order of the messages matters as much as their text.
    QStringList messages;
    // Expected true only in the rows that have pictures and no texts.
    bool pixels;
};

void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.name;
}

class QueryRulesTest : public testing::TestWithParam<RuleCase> {};

// A criterion is corrected only while its condition is in force. With pictures alone, FOLLOWED BY
// as first criterion turns into Overlapping when condition 1 is on and stays as it is when
// condition 1 is off. The second criterion needs both boxes: PRECEDED BY survives if condition 2
// is ticked without condition 1.
TEST_P(QueryRulesTest, CorrectTheCriteriaThatDoNotFitTheDocuments)
{
    const RuleCase &c = GetParam();
    const QueryCorrection result = CorrectQueryControls(c.controls);
    EXPECT_EQ(result.criterion1, c.criterion1);
    EXPECT_EQ(result.criterion2, c.criterion2);
    EXPECT_EQ(result.messages, c.messages);
    EXPECT_EQ(result.pixels, c.pixels);
}

constexpr int Equal = int(R::EqualTo);
constexpr int Overlap = int(R::Overlapping);
constexpr int Followed = int(R::FollowedBy);
constexpr int Preceded = int(R::PrecededBy);
constexpr int Near = int(R::Near);
// The placeholder takes the operator's name in capitals, FOLLOWED BY or PRECEDED BY in these rows.
const QString NotGraphic = u"The %1 operator is not supported with graphic types!"_s;
// Expected only where pictures and texts are searched together; NEAR is accepted for either kind
// alone. The correction then resets both criteria, so Equal with Near becomes Overlapping twice,
// though only one of them was at fault.
const QString NotBoth = u"The NEAR operator is not supported for analysing both text and graphic data"_s;

// {pictures, texts, condition 1, condition 2, criterion 1, criterion 2}
INSTANTIATE_TEST_SUITE_P(CodeRetrieval, QueryRulesTest, testing::Values(
    RuleCase{"text_keeps_everything", {false, true, true, true, Followed, Near}, Followed, Near, {}, false},
    RuleCase{"picture_followed_by", {true, false, true, false, Followed, Equal}, Overlap, Equal,
             {NotGraphic.arg(u"FOLLOWED BY"_s)}, true},
    RuleCase{"picture_followed_by_not_in_force", {true, false, false, false, Followed, Equal}, Followed, Equal, {}, true},
    RuleCase{"picture_second_preceded_by", {true, false, true, true, Equal, Preceded}, Equal, Overlap,
             {NotGraphic.arg(u"PRECEDED BY"_s)}, true},
    RuleCase{"picture_second_box_without_if", {true, false, false, true, Equal, Preceded}, Equal, Preceded, {}, true},
    RuleCase{"picture_near_alone", {true, false, true, true, Near, Near}, Near, Near, {}, true},
    RuleCase{"both_near_first", {true, true, true, false, Near, Equal}, Overlap, Overlap, {NotBoth}, false},
    RuleCase{"both_near_second", {true, true, true, true, Equal, Near}, Overlap, Overlap, {NotBoth}, false},
    RuleCase{"both_followed_then_near", {true, true, true, true, Followed, Near}, Overlap, Overlap,
             {NotGraphic.arg(u"FOLLOWED BY"_s), NotBoth}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The code is B throughout, because the titles tested below depend on the relation and the
// negation alone.
CodingCondition Condition(R relation, bool negated = false)
{
    return {negated, relation, {u"B"_s}};
}

TEST(CodeRetrievalTexts, TheConditionColumnIsTitledByTheAffirmedCriteria)
{
    // An empty optional leaves that condition out of the query, so each check states just the two
    // conditions that matter to it.
    const auto title = [](std::optional<CodingCondition> first, std::optional<CodingCondition> second) {
        CodeRetrievalQuery query;
        query.codes = {u"A"_s};
        query.condition1 = first;
        query.condition2 = second;
        return ConditionColumnTitle(query);
    };
    EXPECT_EQ(title(std::nullopt, std::nullopt), QString());
    EXPECT_EQ(title(Condition(R::EqualTo), std::nullopt), u"Equal to"_s);
    EXPECT_EQ(title(Condition(R::Enclosing, true), std::nullopt), QString()) << "a negated condition names no codes";
    // The negated first condition drops out, so the second opens the title and keeps its capital
    // letter.
    EXPECT_EQ(title(Condition(R::Enclosing, true), Condition(R::Near)), u"Near"_s);
    // Two different relations are joined by a slash, the second in lower case; the same relation
    // twice, as in the next check, is named once.
    EXPECT_EQ(title(Condition(R::Overlapping), Condition(R::Near)), u"Overlapping/near"_s);
    EXPECT_EQ(title(Condition(R::Overlapping), Condition(R::Overlapping)), u"Overlapping"_s);
    EXPECT_EQ(title(Condition(R::Overlapping), Condition(R::Near, true)), u"Overlapping"_s);
}

TEST(CodeRetrievalTexts, CheckListsCaptionAndQueryReadAsTheUserSeesThem)
{
    EXPECT_EQ(CheckListText({}), u"[]"_s);
    EXPECT_EQ(CheckListText({u"a"_s, u"b c"_s}), u"[a;b c]"_s);
    // Reading a list back skips the empty entry between two semicolons. Text without the brackets
    // is not taken as a list and gives no names, even if it holds a word.
    EXPECT_EQ(CheckListNames(u"[joy;;anger]"_s), (QStringList{u"joy"_s, u"anger"_s}));
    EXPECT_EQ(CheckListNames(u"joy"_s), QStringList());
    EXPECT_EQ(CheckListNames(u"[]"_s), QStringList());

    // Zero takes the singular form like one; the plural starts at two.
    EXPECT_EQ(CodeRetrievalCaption(0), u"Code retrieval - 0 Hit"_s);
    EXPECT_EQ(CodeRetrievalCaption(1), u"Code retrieval - 1 Hit"_s);
    EXPECT_EQ(CodeRetrievalCaption(2), u"Code retrieval - 2 Hits"_s);

    QueryDescriptionParts parts;
    parts.documents = {u"INTERVIEW"_s};
    parts.query.codes = {u"Stress"_s, u"Workload"_s};
    parts.query.condition1 = CodingCondition{false, R::Near, {u"Managers"_s}};
    parts.query.condition2 = CodingCondition{true, R::Enclosing, {u"Clients"_s}};
    // Turns the label before the second condition into "or:" in the text expected below.
    parts.query.joinWithOr = true;
    parts.query.distance = 3;
    parts.distanceShown = true;
    parts.addedVariables = {u"AGE"_s};
    // Splitting at the line breaks must give exactly these six parts, so a break after the last
    // line would fail the test by adding an empty seventh.
    EXPECT_EQ(QueryDescriptionText(parts).split(u"\r\n"_s),
              (QStringList{u"<B>Search in:</B> [INTERVIEW]"_s, u"<B>Codes:</B> [Stress;Workload]"_s,
                           u"<B>Conditions:</B> is near [Managers]"_s, u"<B>or:</B> is not enclosing [Clients]"_s,
                           u"<B>Parameter:</B> 3 paragraphs"_s, u"<B>Add variables:</B> [AGE]"_s}));
    // The distance of 3, distanceShown and joinWithOr all stay set, which shows that the parameter
    // line depends on there being a condition and not on these values alone.
    parts.query.condition1.reset();
    parts.query.condition2.reset();
    parts.addedVariables.clear();
    EXPECT_EQ(QueryDescriptionText(parts), u"<B>Search in:</B> [INTERVIEW]\r\n<B>Codes:</B> [Stress;Workload]"_s)
        << "without a condition there is no distance either";
}

TEST(CodeRetrievalRows, TheVariableColumnStandsOnlyWhereThereAreSeveralDocumentVariables)
{
    CodeRetrievalHit hit;
    hit.recordNumber = 7;
    hit.documentVariable = u"INTERVIEW"_s;
    hit.markName = u"Stress:45000&Tulip%^A00000001-000\u00A6"_s;
    hit.category = u"Strain"_s;
    hit.code = u"Stress"_s;
    hit.text = u"Too much."_s;
    hit.words = u"2"_s;
    hit.percentWords = u"1.5%"_s;
    hit.addedValues = {u"34"_s};

    const QStringList one = CodeHitTitles(QString(), false, {u"AGE"_s});
    const RetrievalHit single = CodeHitRow(hit, false);
    // Titles and cells are read by the same column index, so their numbers must agree before any
    // cell is looked up; the assertion ends the test otherwise.
    ASSERT_EQ(single.cells.size(), one.size());
    EXPECT_EQ(one.at(int(CodeHitColumn::Variable)), u"AGE"_s) << "the added variable takes the Variable column";
    EXPECT_EQ(single.cells.at(int(CodeHitColumn::Variable)), u"34"_s);
    // The gap is a no-break space, so a title typed with an ordinary space would not match.
    EXPECT_EQ(one.at(int(CodeHitColumn::PercentWords)), u"%\u00A0Words"_s);

    const QStringList several = CodeHitTitles(u"Near"_s, true, {u"AGE"_s});
    const RetrievalHit row = CodeHitRow(hit, true);
    ASSERT_EQ(row.cells.size(), several.size());
    EXPECT_EQ(several.at(int(CodeHitColumn::Condition)), u"Near"_s);
    EXPECT_EQ(several.at(int(CodeHitColumn::Variable)), u"Variable"_s);
    EXPECT_EQ(row.cells.at(int(CodeHitColumn::Variable)), u"INTERVIEW"_s);
    // With the Variable column taken by the document's own variable, the added value moves to the
    // end of the row. In the single-variable row above, the same 34 stood in the Variable column.
    EXPECT_EQ(row.cells.last(), u"34"_s);
    EXPECT_EQ(row.cells.at(int(CodeHitColumn::Text)), u"Too much."_s);
    // The locator is written as record number, variable and mark name, parted by tabs. Reading
    // that text back must give an equal locator, and the parser has to be told that the unit is
    // coded segments.
    EXPECT_EQ(HitLocatorText(row.locator), u"7\tINTERVIEW\t"_s + hit.markName);
    EXPECT_EQ(ParseHitLocator(HitLocatorText(row.locator), RetrievalUnit::CodedSegments), row.locator);
}

} // namespace
