// The case filter without a window: the rows of the "Filtering cases" dialog rendered as the engine's
// expression and evaluated on a small case table holding every variable type, missing values, quotes and
// a backslash; how AND and OR group; checked numbers and label codes; the coded conditions of older
// projects; the filter in force on the table.

#include "analysis/case_filter.h"

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/case_filter_state.h"
#include "store/project/variables.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One case of the table; an invalid QVariant leaves the field NULL.
struct CaseValues
{
    QString name;
    // The missing value is a valid QVariant, so it is stored as a number and not left NULL;
    // expressions have to exclude it by value.
    QVariant age;      // integer; MissingInteger is "no value"
    QVariant score;    // double; MissingFloat is "no value"
    int gender;        // labelled: 1 Woman, 2 Man, 3 Another, 9 No answer
    double years;      // labelled with a fractional code: 1.5, 12
    // Invalid for Cy alone, whose field stays NULL, so neither "is true" nor "is false" may pass
    // that case.
    QVariant ok;
    QVariant day;
    // Ann's carries a time of 10:30, which a comparison by day has to ignore; Bob's is exactly
    // midnight.
    QVariant stamp;
    QByteArray doc;
};

// The expected lists in the tests are worked out by hand from these six rows, so changing one
// value means checking each of them again. Bob's zeros stand beside Cy's missing values to prove
// that 0 counts as a value, and the last three names hold the quotes and the backslash.
const QList<CaseValues> Cases = {
    {u"Ann"_s, 30, 1.5, 1, 12.5, true, QDate(2024, 3, 5), QDateTime(QDate(2024, 3, 5), QTime(10, 30)), "x"},
    {u"Bob"_s, 0, 0.0, 2, 1.5, false, QDate(2024, 3, 4), QDateTime(QDate(2024, 3, 6), QTime(0, 0)), {}},
    {u"Cy"_s, int(MissingInteger), MissingFloat, 9, 13, {}, {}, {}, {}},
    {u"O'Neil"_s, 45, 2.25, 1, 12, true, QDate(2024, 3, 6), {}, {}},
    {u"Dee \"D\" O'Hara"_s, 50, 3.0, 3, 2, false, QDate(2024, 3, 7), {}, {}},
    {u"C:\\dir"_s, 41, 4.0, 2, 2, false, QDate(2024, 3, 8), {}, {}},
};

// Gives each test its own table file, filled afresh with Cases. Members are destroyed in reverse
// order, so m_table goes before the directory that holds its file.
class CaseFilterTable : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a
        // half-filled table.
        ASSERT_TRUE(m_dir.isValid());
        const QString file = QDir(m_dir.path()).filePath(u"cases.dbf"_s);
        QString error;
        ASSERT_TRUE(CreateTable(file, u"R3C_N0,C,10;NAME,C,20;AGE,I;SCORE,DOUBLE;GENDER,I;YEARS,DOUBLE;OK,L;"
                                      "DAY,D,0,0,NULL;STAMP,TIMESTAMP,0,0,NULL;DOC,BINARY"_s,
                                &error))
            << error.toStdString();
        ASSERT_TRUE(m_table.open(file)) << m_table.lastError().toStdString();
        for (const CaseValues &values : Cases) {
            ASSERT_TRUE(m_table.append());
            ASSERT_TRUE(m_table.setValue(u"NAME"_s, values.name));
            // The first pair names its type and the braces after it convert to the same one, which
            // lets integers, doubles, dates and logicals share one loop.
            for (const auto &[field, value] : {std::pair{u"AGE"_s, values.age}, {u"SCORE"_s, values.score},
                                               {u"GENDER"_s, QVariant(values.gender)}, {u"YEARS"_s, QVariant(values.years)},
                                               {u"OK"_s, values.ok}, {u"DAY"_s, values.day}, {u"STAMP"_s, values.stamp}}) {
                // Skipping an invalid value is what leaves the field NULL, as opposed to storing
                // an empty or zero value.
                if (value.isValid()) {
                    ASSERT_TRUE(m_table.setValue(field, value)) << field.toStdString();
                }
            }
            // Only Ann has a document; for the other five the field is never written, which is the
            // state "document is empty" is tested on.
            if (!values.doc.isEmpty()) {
                ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), values.doc));
            }
            ASSERT_TRUE(m_table.post()) << m_table.lastError().toStdString();
        }
    }

    // The names of the cases the filter expression passes, in table order.
    QStringList passing(const QString &expression)
    {
        // The checks below are EXPECT and not ASSERT because ASSERT returns without a value and so
        // does not compile in a function that returns a list.
        QStringList names;
        EXPECT_TRUE(m_table.setFilter(expression)) << expression.toStdString() << ": " << m_table.lastError().toStdString();
        // An empty expression turns filtering off, so it returns all six names and not none. A
        // test that expects cases to be left out should therefore first make sure that an
        // expression was built.
        EXPECT_TRUE(m_table.setFiltered(!expression.isEmpty()));
        for (bool more = m_table.first(); more && !m_table.eof(); more = m_table.next())
            names.append(m_table.asString(u"NAME"_s).trimmed());
        // Switches the filter off again, so that the next call in the same test starts from the
        // whole table.
        EXPECT_TRUE(m_table.setFiltered(false));
        return names;
    }

    StateScope m_state;
    QTemporaryDir m_dir;
    DbfTable m_table;
};

// Builds a row without value labels and leaves its join at the default. The value can be left out
// for operators that need none, such as IsEmpty and IsTrue.
FilterRow row(const QString &variable, VarDataType type, FilterOperator op, const QString &value = QString())
{
    FilterRow r;
    r.variable = variable;
    r.type = type;
    r.op = op;
    r.value = value;
    return r;
}

// The day travels in its own member; value stays empty, since a date row is not read from text.
FilterRow dateRow(const QString &variable, VarDataType type, FilterOperator op, QDate date)
{
    FilterRow r = row(variable, type, op);
    r.date = date;
    return r;
}

// The codes double as the labels, which is why a description in these tests reads "GENDER equals
// 2" and not "GENDER equals Man".
FilterRow labelRow(const QString &variable, VarDataType type, FilterOperator op, const QStringList &codes)
{
    FilterRow r = row(variable, type, op);
    r.labelled = true;
    r.codes = codes;
    r.labels = codes;
    return r;
}

// The join ties a row to the one before it, so the tests leave the first row of a list without
// one.
FilterRow joined(FilterJoin join, FilterRow r)
{
    r.join = join;
    return r;
}

using O = FilterOperator;
using T = VarDataType;

// Spelled exactly as in Cases, because the expected lists are compared with the names read back
// from the table.
const QString Ann = u"Ann"_s, Bob = u"Bob"_s, Cy = u"Cy"_s, ONeil = u"O'Neil"_s, Dee = u"Dee \"D\" O'Hara"_s,
              Dir = u"C:\\dir"_s;

// One condition and the cases it has to pass. The list is compared in order, so passes must follow
// the order of Cases.
struct RowCase
{
    // Becomes part of the GoogleTest test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    FilterRow row;
    QStringList passes;
    QString expression = {};   // '' when only what passes is checked
};

// GoogleTest finds this by argument-dependent lookup and prints the name with a failure; without
// it the parameter would appear as raw bytes.
void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one CaseFilterTable already has.
class FilterRowTest : public CaseFilterTable, public testing::WithParamInterface<RowCase> {};

TEST_P(FilterRowTest, PassesExactlyTheCasesTheConditionDescribes)
{
    const RowCase &c = GetParam();
    // Checked first because an incomplete row is dropped without an error: the expression would
    // then be empty, and passing() would return every case.
    ASSERT_TRUE(IsFilterRowComplete(c.row));
    const CaseFilterBuild build = BuildCaseFilter({c.row});
    ASSERT_TRUE(build.error.isEmpty()) << build.error.toStdString();
    ASSERT_EQ(build.rows, 1);
    if (!c.expression.isEmpty()) {
        // The exact text is compared only where its form matters, such as the choice of quote
        // character or the clause that excludes the missing value.
        EXPECT_EQ(build.expression, c.expression);
    }
    QString error;
    // Asks the engine whether it can read the expression as a condition before any case is tried,
    // so a syntax error shows apart from a wrong result.
    EXPECT_TRUE(m_table.checkLogical(build.expression, &error)) << error.toStdString();
    EXPECT_EQ(passing(build.expression), c.passes) << build.expression.toStdString();
}

// Ann's DAY and also the day of her STAMP, so one date serves the date and the date-with-time
// rows.
const QDate March5(2024, 3, 5);

// Some expectations need tracing. AGE<>30 alone would pass Cy, whose missing age is stored as
// -214748364, hence the second clause. "Greater than 5 March" passes Bob's stamp of 6 March but
// not Ann's at 10:30 on the 5th, because the time does not count. A value with an apostrophe is
// put in double quotes. In the list form the bars around each code keep 1 from matching inside 10.
// With the whole codes 12, 13 and 2, Ann's 12.5 and Bob's 1.5 must fail, though rounding would
// turn them into listed codes.
INSTANTIATE_TEST_SUITE_P(CaseFilter, FilterRowTest, testing::Values(
    // Text
    RowCase{"contains", row(u"NAME"_s, T::String, O::Contains, u"o"_s), {Bob}, u"('o' $ TRIM(NAME))"_s},
    RowCase{"contains_is_case_sensitive", row(u"NAME"_s, T::String, O::Contains, u"O"_s), {ONeil, Dee}},
    RowCase{"does_not_contain", row(u"NAME"_s, T::String, O::DoesNotContain, u"O"_s), {Ann, Bob, Cy, Dir},
            u"(Not('O' $ TRIM(NAME)))"_s},
    RowCase{"contains_an_apostrophe", row(u"NAME"_s, T::String, O::Contains, u"O'"_s), {ONeil, Dee},
            u"(\"O'\" $ TRIM(NAME))"_s},
    RowCase{"contains_double_quotes", row(u"NAME"_s, T::String, O::Contains, u"\"D\""_s), {Dee}},
    RowCase{"contains_both_quotes", row(u"NAME"_s, T::String, O::Contains, u"\"D\" O'H"_s), {Dee}},
    RowCase{"contains_a_backslash", row(u"NAME"_s, T::String, O::Contains, u"\\dir"_s), {Dir}},
    RowCase{"a_value_that_tries_to_end_the_text", row(u"NAME"_s, T::String, O::Contains, u"x' $ NAME OR 'a"_s), {}},
    RowCase{"text_is_empty", row(u"NAME"_s, T::String, O::IsEmpty), {}, u"((EMPTY(NAME) OR ISNULL(NAME)))"_s},
    RowCase{"text_is_not_empty", row(u"NAME"_s, T::String, O::IsNotEmpty), {Ann, Bob, Cy, ONeil, Dee, Dir},
            u"(NOT (EMPTY(NAME) OR ISNULL(NAME)))"_s},
    // Logical
    RowCase{"is_true", row(u"OK"_s, T::Boolean, O::IsTrue), {Ann, ONeil}, u"(OK)"_s},
    RowCase{"is_false", row(u"OK"_s, T::Boolean, O::IsFalse), {Bob, Dee, Dir}, u"(Not OK)"_s},
    // Numbers: the system-missing value is no value, 0 is one
    RowCase{"number_equals", row(u"AGE"_s, T::Integer, O::Equals, u"30"_s), {Ann}, u"(AGE=30)"_s},
    RowCase{"number_does_not_equal", row(u"AGE"_s, T::Integer, O::DoesNotEqual, u"30"_s), {Bob, ONeil, Dee, Dir},
            u"(AGE<>30 AND AGE<>-214748364)"_s},
    RowCase{"number_greater", row(u"AGE"_s, T::Integer, O::GreaterThan, u"41"_s), {ONeil, Dee}},
    RowCase{"number_lower", row(u"AGE"_s, T::Integer, O::LowerThan, u"40"_s), {Ann, Bob}},
    RowCase{"number_greater_or_equal", row(u"AGE"_s, T::Integer, O::GreaterOrEqual, u"45"_s), {ONeil, Dee}},
    RowCase{"number_lower_or_equal", row(u"AGE"_s, T::Integer, O::LowerOrEqual, u"0"_s), {Bob}},
    RowCase{"negative_number", row(u"AGE"_s, T::Integer, O::GreaterThan, u"-5"_s), {Ann, Bob, ONeil, Dee, Dir}},
    RowCase{"number_is_empty", row(u"AGE"_s, T::Integer, O::IsEmpty), {Cy},
            u"((ISNULL(AGE) OR AGE=-214748364))"_s},
    RowCase{"number_is_not_empty", row(u"AGE"_s, T::Integer, O::IsNotEmpty), {Ann, Bob, ONeil, Dee, Dir}},
    RowCase{"decimal_comma", row(u"SCORE"_s, T::Float, O::Equals, u" 2,25 "_s), {ONeil}, u"(SCORE=2.25)"_s},
    RowCase{"float_lower_leaves_missing_out", row(u"SCORE"_s, T::Float, O::LowerThan, u"1"_s), {Bob}},
    RowCase{"float_is_empty", row(u"SCORE"_s, T::Float, O::IsEmpty), {Cy}},
    // Dates, and dates with a time compared by their day
    RowCase{"date_equals", dateRow(u"DAY"_s, T::Date, O::Equals, March5), {Ann}, u"(DAY=STOD('20240305'))"_s},
    RowCase{"date_lower_leaves_empty_out", dateRow(u"DAY"_s, T::Date, O::LowerThan, QDate(2024, 3, 6)), {Ann, Bob}},
    RowCase{"date_does_not_equal", dateRow(u"DAY"_s, T::Date, O::DoesNotEqual, March5), {Bob, ONeil, Dee, Dir}},
    RowCase{"date_greater_or_equal", dateRow(u"DAY"_s, T::Date, O::GreaterOrEqual, QDate(2024, 3, 7)), {Dee, Dir}},
    RowCase{"date_is_empty", row(u"DAY"_s, T::Date, O::IsEmpty), {Cy}},
    RowCase{"stamp_equals_its_day", dateRow(u"STAMP"_s, T::DateTime, O::Equals, March5), {Ann}},
    RowCase{"stamp_greater", dateRow(u"STAMP"_s, T::DateTime, O::GreaterThan, March5), {Bob}},
    RowCase{"stamp_lower_or_equal", dateRow(u"STAMP"_s, T::DateTime, O::LowerOrEqual, QDate(2024, 3, 6)), {Ann, Bob}},
    // Value labels
    RowCase{"one_label", labelRow(u"GENDER"_s, T::Integer, O::Equals, {u"1"_s}), {Ann, ONeil}, u"(GENDER=1)"_s},
    RowCase{"two_labels_or_form", labelRow(u"GENDER"_s, T::Integer, O::Equals, {u"1"_s, u"3"_s}), {Ann, ONeil, Dee},
            u"((GENDER=1)OR(GENDER=3))"_s},
    RowCase{"four_labels_list_form", labelRow(u"GENDER"_s, T::Integer, O::Equals, {u"1"_s, u"2"_s, u"3"_s, u"9"_s}),
            {Ann, Bob, Cy, ONeil, Dee, Dir}, u"('|'+ALLTRIM(STR(GENDER,10,0))+'|'$'|1|2|3|9|')"_s},
    RowCase{"label_does_not_equal", labelRow(u"GENDER"_s, T::Integer, O::DoesNotEqual, {u"1"_s, u"9"_s}), {Bob, Dee, Dir}},
    RowCase{"fractional_code_matches_exactly", labelRow(u"YEARS"_s, T::Float, O::Equals, {u"1.5"_s}), {Bob}},
    RowCase{"whole_codes_on_fractional_values_never_round",
            labelRow(u"YEARS"_s, T::Float, O::Equals, {u"12"_s, u"13"_s, u"2"_s, u"99"_s, u"100"_s}), {Cy, ONeil, Dee, Dir}},
    RowCase{"label_is_empty", labelRow(u"GENDER"_s, T::Integer, O::IsEmpty, {}), {}},
    // Documents
    RowCase{"document_is_empty", row(u"DOC"_s, T::Blob, O::IsEmpty), {Bob, Cy, ONeil, Dee, Dir}},
    RowCase{"document_is_not_empty", row(u"DOC"_s, T::Blob, O::IsNotEmpty), {Ann}}),
    [](const auto &info) { return std::string(info.param.name); });

// Feeds in quotes, backslashes and text shaped like an expression. For ') OR ('a'='a no name holds
// the text, so "contains" must pass nobody and "does not contain" all six; any other result means
// that part of the value was read as code.
TEST_F(CaseFilterTable, NoValueEverChangesTheShapeOfTheExpression)
{
    // Whatever is typed, "contains" passes exactly the names that hold it.
    const QStringList values{u"'"_s, u"\""_s, u"''"_s, u"'\""_s, u"\\"_s, u"\\'"_s, u"') OR ('a'='a"_s,
                             u"\") OR (\"a\"=\"a"_s, u"' + NAME + '"_s, u"Dee \"D\" O'"_s, u"$"_s, u"("_s, u")"_s,
                             u"O'Neil"_s, u"'Neil"_s};
    for (const QString &value : values) {
        const CaseFilterBuild build = BuildCaseFilter({row(u"NAME"_s, T::String, O::Contains, value)});
        ASSERT_TRUE(build.error.isEmpty()) << value.toStdString();
        QStringList expected;
        for (const CaseValues &c : Cases) {
            // QString::contains is case-sensitive by default, as the engine's $ is in the row
            // tests, so it serves as an independent answer to compare with.
            if (c.name.contains(value))
                expected.append(c.name);
        }
        EXPECT_EQ(passing(build.expression), expected) << value.toStdString() << " -> " << build.expression.toStdString();
        const CaseFilterBuild negated = BuildCaseFilter({row(u"NAME"_s, T::String, O::DoesNotContain, value)});
        // No name is empty, so the negated condition must pass exactly the remaining cases. A
        // single apostrophe is held by two names, which leaves four.
        EXPECT_EQ(passing(negated.expression).size(), Cases.size() - expected.size()) << value.toStdString();
    }
}

TEST_F(CaseFilterTable, FourRowsGroupAsTheEngineReadsThemAndSaySo)
{
    // "A OR B AND C OR D" is read "A OR (B AND C) OR D": AND binds tighter than OR.
    const QList<FilterRow> rows{labelRow(u"GENDER"_s, T::Integer, O::Equals, {u"2"_s}),
                                joined(FilterJoin::Or, row(u"AGE"_s, T::Integer, O::GreaterThan, u"40"_s)),
                                joined(FilterJoin::And, row(u"OK"_s, T::Boolean, O::IsTrue)),
                                joined(FilterJoin::Or, row(u"DAY"_s, T::Date, O::IsEmpty))};
    // The rows split at each OR: GENDER alone, then AGE together with OK, then DAY alone. That
    // makes three groups, with two rows in the middle one.
    const FilterGroups groups = GroupFilterRows(rows);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(1).size(), 2);
    const CaseFilterBuild build = BuildCaseFilter(rows);
    ASSERT_TRUE(build.error.isEmpty());
    EXPECT_EQ(build.rows, 4);
    // The expression carries no brackets around the AND pair and relies on the engine's
    // precedence; the description below adds them for the reader, so the two must agree on the
    // grouping.
    EXPECT_EQ(build.expression, u"(GENDER=2) OR (AGE>40 AND AGE<>-214748364) AND (OK) OR ((EMPTY(DAY) OR ISNULL(DAY)))"_s);
    EXPECT_EQ(build.description,
              u"GENDER equals 2 OR (AGE is greater than 40 AND OK is true) OR DAY is empty"_s);
    // GENDER=2 gives Bob and Dir, AGE>40 with OK true gives O'Neil, and the empty DAY gives Cy.
    // Read strictly from left to right, the rows would pass only Cy and O'Neil, so the result
    // tells the two readings apart.
    EXPECT_EQ(passing(build.expression), (QStringList{Bob, Cy, ONeil, Dir}));

    // The same rows with AND first: "A AND B OR C" is "(A AND B) OR C".
    const QList<FilterRow> andFirst{row(u"OK"_s, T::Boolean, O::IsFalse),
                                    joined(FilterJoin::And, row(u"AGE"_s, T::Integer, O::GreaterThan, u"45"_s)),
                                    joined(FilterJoin::Or, row(u"AGE"_s, T::Integer, O::Equals, u"30"_s))};
    const CaseFilterBuild second = BuildCaseFilter(andFirst);
    EXPECT_EQ(second.description, u"(OK is false AND AGE is greater than 45) OR AGE equals 30"_s);
    // Dee is false on OK and 50 years old, and Ann is 30. If OR were bound first, Ann would drop
    // out, because her OK is true.
    EXPECT_EQ(passing(second.expression), (QStringList{Ann, Dee}));
}

// A row the user has not finished ends the filter without an error: it and everything after it are
// ignored, even complete rows further down.
TEST(CaseFilterRows, OnlyTheCompleteRowsBeforeTheFirstIncompleteOneCount)
{
    const FilterRow complete = row(u"AGE"_s, T::Integer, O::Equals, u"3"_s);
    struct Case
    {
        const char *name;
        QList<FilterRow> rows;
        // How many leading rows enter the expression. In "stops_at_the_gap" it is 1 and not 3,
        // since the two complete rows behind the gap do not count.
        int used;
    };
    // An operator that does not belong to the variable's type makes a row incomplete, just as a
    // missing value does. IsEmpty and IsTrue are complete without a value.
    const QList<Case> cases{
        {"none", {FilterRow(), complete}, 0},
        {"no_operator", {row(u"AGE"_s, T::Integer, O::None, u"3"_s), complete}, 0},
        {"no_value", {row(u"AGE"_s, T::Integer, O::Equals), complete}, 0},
        {"operator_of_another_type", {row(u"AGE"_s, T::Integer, O::Contains, u"3"_s)}, 0},
        {"label_without_tick", {labelRow(u"GENDER"_s, T::Integer, O::Equals, {})}, 0},
        {"empty_needs_no_value", {row(u"AGE"_s, T::Integer, O::IsEmpty), complete}, 2},
        {"true_needs_no_value", {row(u"OK"_s, T::Boolean, O::IsTrue)}, 1},
        {"date_needs_a_date", {row(u"DAY"_s, T::Date, O::Equals)}, 0},
        {"stops_at_the_gap", {complete, FilterRow(), complete, complete}, 1},
    };
    for (const Case &c : cases) {
        const CaseFilterBuild build = BuildCaseFilter(c.rows);
        EXPECT_EQ(build.rows, c.used) << c.name;
        // The expression must be empty exactly when no row was used, so that callers can take an
        // empty one for "no filter".
        EXPECT_EQ(build.expression.isEmpty(), c.used == 0) << c.name;
    }
}

// A complete row with an unusable value is treated more strictly than an incomplete one: the build
// reports an error and gives no expression at all.
TEST(CaseFilterRows, ValuesThatCannotBeUsedBuildNothingAndSayWhy)
{
    struct Case
    {
        const char *name;
        FilterRow row;
    };
    // A lone comma is a decimal separator, as in 2,25, but 1,000.5 has a comma and a point and is
    // refused. Label codes and the variable's name are checked too, because they go into the
    // expression without quotes.
    const QList<Case> cases{
        {"letters", row(u"AGE"_s, T::Integer, O::Equals, u"12abc"_s)},
        {"exponent", row(u"AGE"_s, T::Integer, O::Equals, u"1e5"_s)},
        {"two_numbers", row(u"AGE"_s, T::Integer, O::Equals, u"1 2"_s)},
        {"expression", row(u"AGE"_s, T::Integer, O::Equals, u"1 OR AGE>0"_s)},
        {"thousands", row(u"AGE"_s, T::Integer, O::Equals, u"1,000.5"_s)},
        {"label_code_text", labelRow(u"GENDER"_s, T::Integer, O::Equals, {u"1"_s, u"x)OR(1=1"_s})},
        {"field_name", row(u"AGE)OR(1"_s, T::Integer, O::IsEmpty)},
    };
    for (const Case &c : cases) {
        // The usable row comes first to show that it is not kept on its own; a filter reduced to
        // OK would silently show other cases than the user asked for.
        const CaseFilterBuild build = BuildCaseFilter({row(u"OK"_s, T::Boolean, O::IsTrue), joined(FilterJoin::Or, c.row)});
        EXPECT_FALSE(build.error.isEmpty()) << c.name;
        EXPECT_TRUE(build.expression.isEmpty()) << c.name;
    }
    // The digits may be missing on one side of the separator: .5 reads as 0.5, and "-3," with a
    // trailing comma as -3.
    double value = 0;
    EXPECT_TRUE(ReadFilterNumber(u".5"_s, &value));
    EXPECT_EQ(value, 0.5);
    EXPECT_TRUE(ReadFilterNumber(u"-3,"_s, &value));
    EXPECT_EQ(value, -3);
}

// Pins which operators each kind of variable offers, and how operator texts and join words are
// read back.
TEST(CaseFilterRows, OperatorsAndJoinWordsByKind)
{
    // Labels make no difference for a text variable, which still gets the text operators; for a
    // number they take away the four order comparisons.
    EXPECT_EQ(FilterOperators(FilterKindOf(T::String, true)),
              (QList<O>{O::Contains, O::DoesNotContain, O::IsEmpty, O::IsNotEmpty}));
    EXPECT_EQ(FilterOperators(FilterKindOf(T::Integer, true)), (QList<O>{O::Equals, O::DoesNotEqual, O::IsEmpty, O::IsNotEmpty}));
    EXPECT_EQ(FilterOperators(FilterKindOf(T::Float, false)).size(), 8);
    EXPECT_EQ(FilterOperators(FilterKindOf(T::DateTime, false)).size(), 8);
    EXPECT_EQ(FilterOperators(FilterKindOf(T::Boolean, false)), (QList<O>{O::IsTrue, O::IsFalse}));
    EXPECT_EQ(FilterOperators(FilterKindOf(T::Blob, false)), (QList<O>{O::IsEmpty, O::IsNotEmpty}));
    EXPECT_EQ(FilterOperators(FilterKindOf(T::Memo, false)), (QList<O>{O::IsEmpty, O::IsNotEmpty}));
    // Each operator's text must lead back to the same operator, otherwise a row read from its text
    // would change its meaning.
    for (const O op : FilterOperators(FilterVariableKind::Number))
        EXPECT_EQ(FilterOperatorOfText(FilterOperatorText(op)), op);
    // An unknown text gives None, which makes the row incomplete and so ends the filter there.
    EXPECT_EQ(FilterOperatorOfText(u"is coded"_s), O::None);
    // AND is the answer for words that are not recognised too, as "anything" shows; OR has to be
    // named. "et" and "ou" are the French words.
    for (const char *word : {"AND", "et", "Y", "anything"})
        EXPECT_EQ(FilterJoinOfText(QString::fromLatin1(word)), FilterJoin::And) << word;
    for (const char *word : {"OR", "ou", "O"})
        EXPECT_EQ(FilterJoinOfText(QString::fromLatin1(word)), FilterJoin::Or) << word;
}

TEST_F(CaseFilterTable, TheFilterInForceHidesCasesFromTheNavigationAndABadOneIsDropped)
{
    CaseFilterState filter;
    filter.caseExpression = u"(AGE>40 AND AGE<>-214748364)"_s;
    // The table has no field of this name, so the condition cannot be evaluated although the case
    // expression beside it is valid.
    filter.codeCondition = u"(NO_CODES > 0)"_s;
    // NO_CODES is not there yet: the joined expression cannot be read and nothing is filtered.
    CaseFilterApplied applied = ApplyCaseFilter(m_table, filter, u"NAME"_s, {});
    EXPECT_FALSE(applied.filtered);
    EXPECT_FALSE(applied.error.isEmpty());
    EXPECT_FALSE(m_table.isFiltered());
    // The valid half is not applied alone either: it would leave three cases, while the count
    // stays at six.
    EXPECT_EQ(m_table.filteredRecordCount(), int(Cases.size()));

    filter.codeCondition.clear();
    applied = ApplyCaseFilter(m_table, filter, u"NAME"_s, {});
    EXPECT_TRUE(applied.filtered);
    EXPECT_TRUE(applied.error.isEmpty());
    // O'Neil at 45, Dee at 50 and the C:\dir case at 41 are over 40.
    EXPECT_EQ(m_table.filteredRecordCount(), 3);
    // A default state holds no expression, so applying it lifts the filter that was in force and
    // reports no error.
    EXPECT_TRUE(ApplyCaseFilter(m_table, CaseFilterState(), u"NAME"_s, {}).error.isEmpty());
    EXPECT_EQ(m_table.filteredRecordCount(), int(Cases.size()));
}

// In these expressions @1 and @2 stand for the first and second entry of the tab-separated
// conditions. An entry names a document field, and a leading # turns it round to "has no codings".
TEST_F(CaseFilterTable, CodedConditionsOfOlderProjectsPassCaseByCase)
{
    // Stands in for the decision whether a stored document holds codings. Only Ann's document is
    // "x", so she is the one coded case.
    const auto holdsCodings = [](const QByteArray &stored) { return stored == "x"; };
    // Walks the table with the filter ApplyCaseFilter left in force; passing() would replace it
    // with one of its own.
    const auto names = [this] {
        QStringList shown;
        for (bool more = m_table.first(); more && !m_table.eof(); more = m_table.next())
            shown.append(m_table.asString(u"NAME"_s).trimmed());
        return shown;
    };
    struct Case
    {
        const char *name;
        QString expression;
        QString conditions;
        QStringList shown;   // in the order of the key, NAME
    };
    // In the joined case Ann passes as coded, and Dee at 50 and O'Neil at 45 by their age. A
    // document cannot be coded and uncoded at once, so the last case shows nobody. C:\dir sorts
    // before Cy because the colon comes before the letter y.
    const QList<Case> cases{
        {"coded", u"  @1"_s, u"DOC\t"_s, {Ann}},
        {"uncoded", u"  @1"_s, u"#DOC\t"_s, {Bob, Dir, Cy, Dee, ONeil}},
        {"joined_with_a_condition", u"  @1 OR (AGE>44 AND AGE<>-214748364)"_s, u"DOC\t"_s, {Ann, Dee, ONeil}},
        {"two_conditions", u"  @1 AND @2"_s, u"DOC\t#DOC\t"_s, {}},
    };
    for (const Case &c : cases) {
        CaseFilterState filter;
        filter.caseExpression = c.expression;
        filter.conditions = c.conditions;
        const CaseFilterApplied applied = ApplyCaseFilter(m_table, filter, u"NAME"_s, holdsCodings);
        EXPECT_TRUE(applied.error.isEmpty()) << c.name << ": " << applied.error.toStdString();
        // Holds for "two_conditions" as well: a filter that passes no case is still a filter in
        // force, not a failed one.
        EXPECT_TRUE(applied.filtered) << c.name;
        EXPECT_EQ(names(), c.shown) << c.name;
    }

    // An expression that cannot be read leaves every case in the list's own order.
    CaseFilterState broken;
    // Nothing follows the AND, so the expression cannot be read even though @1 has its condition.
    broken.caseExpression = u"@1 AND"_s;
    broken.conditions = u"DOC"_s;
    const CaseFilterApplied applied = ApplyCaseFilter(m_table, broken, u"NAME"_s, holdsCodings);
    EXPECT_FALSE(applied.error.isEmpty());
    EXPECT_FALSE(applied.filtered);
    // All six names appear sorted by NAME and not in the order they were added, so the failed
    // filter does not cost the list its sorting.
    EXPECT_EQ(names(), (QStringList{Ann, Bob, Dir, Cy, Dee, ONeil}));
}

} // namespace
