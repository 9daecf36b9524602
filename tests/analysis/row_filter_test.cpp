/*
 * Decides which Coding Table rows pass a filter made of up to three tests: keywords in the row's
 * text, the number of code lines, and chosen codes being present or absent. Prepare takes the
 * settings and the language and refuses an expression it cannot read, leaving a message. Passes is
 * then asked row by row and lets a row through only if it meets each test that is switched on. The
 * last test checks the two helpers that tell whether the settings are usable before a filter is
 * prepared.
 */
#include "analysis/row_filter.h"

#include "analysis/coding_table.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Language numbers as Prepare takes them. With 12 and 3082 the French or Spanish operator words
// are read as operators; with 9 they are ordinary words.
constexpr int English = 9;
constexpr int French = 12;
constexpr int Spanish = 3082;

// Leaves the other settings at their defaults, where the keyword test is on and the two coding
// tests are off. The coding cases below have to switch the keyword test off themselves for that
// reason.
RowFilterSettings keywords(const QString &expression, bool caseSensitive = false, bool wholeWords = true)
{
    RowFilterSettings settings;
    settings.expression = expression;
    settings.caseSensitive = caseSensitive;
    settings.wholeWords = wholeWords;
    return settings;
}

CodingTableRow row(const QString &text, const QList<std::pair<QString, HitCodingRelation>> &lines = {})
{
    CodingTableRow row;
    row.text = text;
    // The span covers the whole text, so its end has to follow the length of the text given.
    row.span = HitSpan{0, int(text.size())};
    for (const auto &[code, relation] : lines) {
        CodeLine line;
        line.code = code;
        // The relation decides how a line counts: each line adds to the coding count, but only
        // some stand for a code of the row itself.
        line.relation = relation;
        row.lines.append(line);
    }
    return row;
}

} // namespace

struct KeywordCase
{
    const char *name;
    RowFilterSettings settings;
    int language;
    QString text;
    bool passes;
};

class RowFilterKeywords : public testing::TestWithParam<KeywordCase> {};

TEST_P(RowFilterKeywords, DecideTheRowText)
{
    RowFilter filter;
    // Stops the case when the expression is refused, since a verdict from a filter that was not
    // prepared would say nothing about the row.
    ASSERT_TRUE(filter.Prepare(GetParam().settings, GetParam().language)) << filter.ErrorMessage().toStdString();
    EXPECT_EQ(filter.Passes(row(GetParam().text)), GetParam().passes);
}

// Words side by side must all be there, in any order, while a quoted phrase needs the same order
// and the same blanks: "peace  talks" with two blanks fails. Bold tags in the row are ignored.
// Quotes turn an operator into a word, so 'and' war passes "war and peace" but not "war or peace".
// In English "paix ET guerre" asks for three words, so "paix guerre" fails; in French the same
// expression asks for two.
INSTANTIATE_TEST_SUITE_P(CodingTable, RowFilterKeywords, testing::Values(
    KeywordCase{"either_and_not_peace", keywords(u"(peace OR war) AND NOT truce"_s), English, u"PEACE came"_s, true},
    KeywordCase{"either_and_not_war", keywords(u"(peace OR war) AND NOT truce"_s), English, u"a war began"_s, true},
    KeywordCase{"either_and_not_truce", keywords(u"(peace OR war) AND NOT truce"_s), English, u"war, then a Truce"_s, false},
    KeywordCase{"either_and_not_neither", keywords(u"(peace OR war) AND NOT truce"_s), English, u"nothing"_s, false},
    KeywordCase{"case_sensitive_exact", keywords(u"Peace"_s, true), English, u"Peace now"_s, true},
    KeywordCase{"case_sensitive_other_case", keywords(u"Peace"_s, true), English, u"peace now"_s, false},
    KeywordCase{"bold_markup_ignored", keywords(u"peace"_s), English, u"the <B>PEACE</B> talks"_s, true},
    KeywordCase{"whole_words", keywords(u"conflict"_s), English, u"nonconflict"_s, false},
    KeywordCase{"parts_of_words", keywords(u"conflict"_s, false, false), English, u"nonconflict"_s, true},
    KeywordCase{"phrase", keywords(u"\"peace talks\""_s), English, u"the peace talks began"_s, true},
    KeywordCase{"phrase_two_blanks", keywords(u"\"peace talks\""_s), English, u"peace  talks"_s, false},
    KeywordCase{"phrase_reversed", keywords(u"\"peace talks\""_s), English, u"talks of peace"_s, false},
    KeywordCase{"implicit_and_both", keywords(u"peace war"_s), English, u"war and peace"_s, true},
    KeywordCase{"implicit_and_one", keywords(u"peace war"_s), English, u"peace only"_s, false},
    KeywordCase{"implicit_and_three", keywords(u"peace war truce"_s), English, u"peace and war"_s, false},
    KeywordCase{"implicit_and_before_not", keywords(u"peace NOT war"_s), English, u"peace and war"_s, false},
    KeywordCase{"quoted_operator_word", keywords(u"'and' war"_s), English, u"war and peace"_s, true},
    KeywordCase{"quoted_operator_word_missing", keywords(u"'and' war"_s), English, u"war or peace"_s, false},
    KeywordCase{"french_operators", keywords(u"paix ET guerre"_s), French, u"la paix, la guerre"_s, true},
    KeywordCase{"french_operators_one", keywords(u"paix ET guerre"_s), French, u"la paix"_s, false},
    KeywordCase{"french_or", keywords(u"paix ou guerre"_s), French, u"la guerre"_s, true},
    KeywordCase{"spanish_operators", keywords(u"paz Y guerra"_s), Spanish, u"paz, guerra"_s, true},
    KeywordCase{"spanish_not", keywords(u"paz NO guerra"_s), Spanish, u"paz y guerra"_s, false},
    KeywordCase{"english_reads_et_as_a_word", keywords(u"paix ET guerre"_s), English, u"paix guerre"_s, false},
    KeywordCase{"english_et_present", keywords(u"paix ET guerre"_s), English, u"paix et guerre"_s, true}),
    [](const testing::TestParamInfo<KeywordCase> &info) { return std::string(info.param.name); });

TEST(RowFilter, UnbalancedParenthesesAreRefusedWithTheirMessage)
{
    RowFilter filter;
    EXPECT_FALSE(filter.Prepare(keywords(u"peace)"_s), English));
    // The position is counted from 1 in the spaced-out form of the expression. "peace)" becomes
    // "peace )", where the parenthesis is character 7 and not 6.
    EXPECT_EQ(filter.ErrorMessage(), u"Missing open parenthesis at 7"_s);
    EXPECT_FALSE(filter.Prepare(keywords(u"(peace OR war"_s), English));
    EXPECT_EQ(filter.ErrorMessage(), u"Missing closing parenthesis"_s);
    // The same filter is used for all three expressions, so a successful Prepare has to clear the
    // message left by the refusal before it.
    EXPECT_TRUE(filter.Prepare(keywords(u"(peace)"_s), English));
    EXPECT_TRUE(filter.ErrorMessage().isEmpty());
}

TEST(RowFilter, CountsEveryLineAndLooksForChosenCodeLines)
{
    // Two lines with different relations: A matches the row's own segment and B merely overlaps
    // it. That separates the count, which sees two lines, from the code test, which sees only A.
    const CodingTableRow coded = row(u"text"_s, {{u"A"_s, HitCodingRelation::Same}, {u"B"_s, HitCodingRelation::Overlaps}});
    const CodingTableRow bare = row(u"text"_s);
    struct Case
    {
        RowFilterSettings settings;
        bool codedPasses;
        bool barePasses;
    };
    // The keyword test is off, so the empty expression does not matter and the count alone
    // decides.
    const auto count = [](CodingCountTest test, int number) {
        RowFilterSettings settings;
        settings.textSearch = false;
        settings.codingCount = true;
        settings.countTest = test;
        settings.count = number;
        return settings;
    };
    const auto codes = [](bool present, const QStringList &list) {
        RowFilterSettings settings;
        settings.textSearch = false;
        settings.selectedCodes = true;
        settings.codesPresent = present;
        settings.codes = list;
        return settings;
    };
    // Switches on all three tests at once. The bare row also holds "text" but fails the count and
    // the code, so passing the keyword test alone is not enough.
    RowFilterSettings both = count(CodingCountTest::MoreThan, 1);
    both.textSearch = true;
    both.expression = u"text"_s;
    both.selectedCodes = true;
    both.codes = {u"A"_s};
    // With codesPresent off, a row fails as soon as it has one of the listed codes: A and C
    // together refuse the coded row because of A, though C is nowhere on it. The overlapping B
    // does not count as present, so asking for its absence lets both rows through.
    const QList<Case> cases{
        {count(CodingCountTest::EqualTo, 2), true, false},    // the relation line counts
        {count(CodingCountTest::LessThan, 1), false, true},
        {count(CodingCountTest::MoreThan, 1), true, false},
        {count(CodingCountTest::EqualTo, 0), false, true},
        {codes(true, {u"A"_s}), true, false},
        {codes(true, {u"B"_s}), false, false},                // a relation line is not a code of the row
        {codes(false, {u"A"_s, u"C"_s}), false, true},
        {codes(false, {u"B"_s}), true, true},
        {both, true, false},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        RowFilter filter;
        ASSERT_TRUE(filter.Prepare(cases[i].settings, English));
        // The index is printed on failure, as the cases have no names of their own; counting
        // starts at 0.
        EXPECT_EQ(filter.Passes(coded), cases[i].codedPasses) << i;
        EXPECT_EQ(filter.Passes(bare), cases[i].barePasses) << i;
    }
}

TEST(RowFilter, SettingsBoundsAndCompleteness)
{
    // A count below 0 cannot occur, so "less than" starts at 1, while "equal to 0" and "more than
    // 0" are useful questions.
    EXPECT_EQ(MinimumCodingCount(CodingCountTest::LessThan), 1);
    EXPECT_EQ(MinimumCodingCount(CodingCountTest::EqualTo), 0);
    EXPECT_EQ(MinimumCodingCount(CodingCountTest::MoreThan), 0);
    RowFilterSettings settings = keywords(u"  "_s);
    EXPECT_FALSE(RowFilterSettingsComplete(settings));
    settings.expression = u"peace"_s;
    EXPECT_TRUE(RowFilterSettingsComplete(settings));
    // Settings that were complete stop being so once a second test is switched on without what it
    // needs, and become complete again when a code is listed.
    settings.selectedCodes = true;
    EXPECT_FALSE(RowFilterSettingsComplete(settings));
    settings.codes = {u"A"_s};
    EXPECT_TRUE(RowFilterSettingsComplete(settings));
}
