/*
 * Checks how case rows become the lines of the case list, and how the texts and key expressions
 * around that list are made, without a table or a window. Rows are built by hand with a sort key
 * and a display text, sorted, grouped and then flattened to indented strings, so that one string
 * list shows order, grouping and depth together. The later tests call the text functions directly:
 * placeholder replacement, the choice of grouping fields, index expressions and the section
 * caption. The last one compares the sorted groups with the order given by the table's own string
 * comparison.
 */
#include "mainwin/case_list_model.h"

#include "platform/table/xbase_compare.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Key and text are passed separately because sorting goes by the number while the group line shows
// the text; a value of 1.6 can thus be shown as "2".
CaseRow numberRow(int record, double value, const QString &text)
{
    CaseRow row;
    row.recordNumber = record;
    row.mainKey = CaseSortKey::fromNumber(value);
    row.mainText = text;
    row.description = u" Case #"_s + QString::number(record);
    return row;
}

// Here the keys come from the same strings that are shown. Without a secondary argument the second
// key is made from an empty string, which suits the tests with one level.
CaseRow stringRow(int record, const QString &main, const QString &secondary = QString())
{
    CaseRow row;
    row.recordNumber = record;
    row.mainKey = CaseSortKey::fromString(main);
    row.mainText = main;
    row.secondaryKey = CaseSortKey::fromString(secondary);
    row.secondaryText = secondary;
    row.description = u" Case #"_s + QString::number(record);
    return row;
}

// The list as lines: groups as their text, cases as their record number, indented by depth.
QStringList lines(const std::vector<CaseListItem> &items)
{
    QStringList out;
    for (const CaseListItem &item : items) {
        // Two blanks per level: record 4 below a single group becomes "  4", below two groups "
        // 4". A group text is added as it stands, so its own leading blanks look just like
        // indentation.
        const QString indent(item.depth * 2, u' ');
        out.append(indent + (item.kind == CaseListItem::Kind::Group ? item.text : QString::number(item.recordNumber)));
    }
    return out;
}

// Takes the rows by value because sorting changes them in place. Sorting and grouping must get the
// same number of levels, and the sort has to come first.
QStringList build(std::vector<CaseRow> rows, int levels)
{
    SortCaseRows(rows, levels);
    return lines(GroupCaseRows(rows, levels));
}

} // namespace

TEST(CaseListOrder, NumbersOrderByValueWithNegativesAndFractions)
{
    // By the text of STR() these would order "-0.5" < "-5" < "10" < "2.5" and split nothing only by luck.
    const QStringList expected = {u"-5"_s, u"  2"_s, u"-0.5"_s, u"  4"_s, u"2.5"_s, u"  1"_s, u"  5"_s,
                                  u"10"_s, u"  3"_s};
    // Records 1 and 5 both hold 2.5 and share one group, where they follow each other by record
    // number.
    EXPECT_EQ(build({numberRow(1, 2.5, u"2.5"_s), numberRow(2, -5, u"-5"_s), numberRow(3, 10, u"10"_s),
                     numberRow(4, -0.5, u"-0.5"_s), numberRow(5, 2.5, u"2.5"_s)},
                    1),
              expected);
}

TEST(CaseListOrder, OneValueNeverMakesTwoGroups)
{
    // 1.4 and 1.6 both show "1" with no decimals; equal values stay together and each text appears once.
    const QStringList got = build({numberRow(1, 1.6, u"2"_s), numberRow(2, 1.4, u"1"_s), numberRow(3, 1.6, u"2"_s),
                                   numberRow(4, 1.4, u"1"_s)},
                                  1);
    EXPECT_EQ(got, (QStringList{u"1"_s, u"  2"_s, u"  4"_s, u"2"_s, u"  1"_s, u"  3"_s}));
}

TEST(CaseListOrder, BooleansPutEmptyThenFalseThenTrue)
{
    // This row gets neither a key nor a text, which stands for a missing value. It is expected
    // ahead of False, whose key is 0, under a group line with an empty text.
    CaseRow empty;
    empty.recordNumber = 4;
    const QStringList got = build({numberRow(1, 1, u"True"_s), numberRow(2, 0, u"False"_s), numberRow(3, 1, u"True"_s),
                                   empty},
                                  1);
    EXPECT_EQ(got, (QStringList{QString(), u"  4"_s, u"False"_s, u"  2"_s, u"True"_s, u"  1"_s, u"  3"_s}));
}

TEST(CaseListOrder, StringsOrderByTheirTrimmedStartAndKeepLongOnesApart)
{
    // The two strings differ only in character 101, beyond the part that the index keys.
    const QString longA = QString(100, u'x') + u"A"_s;
    const QString longB = QString(100, u'x') + u"B"_s;
    // The index keys the first 100 characters after trimming; values equal there still never interleave.
    const QStringList got = build({stringRow(1, longB), stringRow(2, u"  beta"_s), stringRow(3, longA),
                                   stringRow(4, u"Alpha"_s), stringRow(5, longB)},
                                  1);
    // The blanks before "beta" are ignored for the order, which puts it after "Alpha", but they
    // stay in the group's text. Records 1 and 5 share the longer B string and are not split by
    // record 3.
    EXPECT_EQ(got, (QStringList{u"Alpha"_s, u"  4"_s, u"  beta"_s, u"  2"_s, longA, u"  3"_s, longB, u"  1"_s,
                                u"  5"_s}));
}

TEST(CaseListOrder, TwoLevelsGiveOneSubgroupPerMainGroup)
{
    // The value x occurs under both A and B. A new main group must therefore open its own subgroup
    // even when the secondary value is the same as in the row before.
    const QStringList got = build({stringRow(1, u"B"_s, u"x"_s), stringRow(2, u"A"_s, u"x"_s),
                                   stringRow(3, u"B"_s, u"x"_s), stringRow(4, u"A"_s, u"y"_s)},
                                  2);
    EXPECT_EQ(got, (QStringList{u"A"_s, u"  x"_s, u"    2"_s, u"  y"_s, u"    4"_s, u"B"_s, u"  x"_s,
                                u"    1"_s, u"    3"_s}));
}

TEST(CaseListOrder, WithoutGroupingTheListIsFlatInRecordOrder)
{
    // With zero levels the keys play no part: the rows come in as 3, 1, 2 with texts c, z, a and
    // leave by record number.
    EXPECT_EQ(build({stringRow(3, u"c"_s), stringRow(1, u"z"_s), stringRow(2, u"a"_s)}, 0),
              (QStringList{u"1"_s, u"2"_s, u"3"_s}));
}

TEST(CaseDescription, EachPlaceholderIsReplacedOnce)
{
    // The names and the values passed with them are matched by position, so the first value
    // belongs to NAME and the second to OTHER.
    const QStringList used = {u"NAME"_s, u"OTHER"_s};
    // A value holding a braced name stays as it is.
    EXPECT_EQ(SubstituteDescription(u" {NAME}: {OTHER} #{CASENUM}"_s, 7, used, {u"{OTHER}"_s, u"x"_s}),
              u" {OTHER}: x #7"_s);
    // Unknown names and lone braces are kept; names match case-sensitively.
    EXPECT_EQ(SubstituteDescription(u" {name} {NOPE} { {CASENUM"_s, 3, used, {u"a"_s, u"b"_s}),
              u" {name} {NOPE} { {CASENUM"_s);
    // A value that holds "{CASENUM}" is not turned into a number.
    EXPECT_EQ(SubstituteDescription(u" {NAME}{CASENUM}"_s, 12, used, {u"{CASENUM}"_s, QString()}),
              u" {CASENUM}12"_s);
}

TEST(CaseDescription, UsedVariablesFollowFieldOrderAndCase)
{
    const QStringList fields = {u"R3C_N0"_s, u"AGE"_s, u"NAME"_s, u"DOC"_s};
    // AGE comes first because it precedes NAME among the fields, although the text mentions NAME
    // first. The lower-case name matches no field, and DOC is left out for want of its closing
    // brace.
    EXPECT_EQ(UsedVariables(u"{NAME} {AGE} {age} {DOC"_s, fields), (QStringList{u"AGE"_s, u"NAME"_s}));
    EXPECT_TRUE(UsedVariables(u"Case"_s, fields).isEmpty());
}

TEST(CaseDescriptor, GroupingFollowsTheFields)
{
    const QStringList fields = {u"NAME"_s, u"AGE"_s};
    // The group is the stored form, main and secondary separated by a tab; the other two are what
    // should remain after the check against the fields.
    struct Case { QString group; QString main; QString secondary; };
    const std::vector<Case> cases = {
        {u"NAME\tAGE"_s, u"NAME"_s, u"AGE"_s},
        {u"GONE\tAGE"_s, u"AGE"_s, QString()},          // the secondary moves up
        {u"GONE\tALSO"_s, QString(), QString()},
        {u"<none>\t<none>"_s, QString(), QString()},
        {u"NAME\t<none>"_s, u"NAME"_s, QString()},
        {u"NAME"_s, u"NAME"_s, QString()},
        {QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        const Grouping g = FixGrouping(c.group, fields);
        // The group text is appended to the message because the loop would otherwise not tell
        // which entry failed.
        EXPECT_EQ(g.main, c.main) << c.group.toStdString();
        EXPECT_EQ(g.secondary, c.secondary) << c.group.toStdString();
    }
}

TEST(CaseDescriptor, KeyExpressionsByType)
{
    // Without a main variable the record number is the key, even though a secondary string
    // variable is given.
    EXPECT_EQ(CaseListKeyExpression(VarDataType::Unknown, QString(), VarDataType::String, u"X"_s), u"RECNO()"_s);
    EXPECT_EQ(CaseListKeyExpression(VarDataType::String, u"NAME"_s, VarDataType::Unknown, QString()),
              u"PADR(TRIM(NAME),100)"_s);
    // Both parts are turned into character strings so that they can be joined. DTOS writes year,
    // month and day in that order, which makes the text order the date order.
    EXPECT_EQ(CaseListKeyExpression(VarDataType::Float, u"S"_s, VarDataType::Date, u"D"_s), u"STR(S)+DTOS(D)"_s);
    EXPECT_EQ(GroupKeyExpression(VarDataType::DateTime, u"T"_s), u"TTOC(T,1)"_s);
    EXPECT_EQ(GroupKeyExpression(VarDataType::Boolean, u"B"_s), u"STR(B)"_s);
    EXPECT_EQ(GroupKeyExpression(VarDataType::Memo, u"M"_s), u"M"_s);
}

TEST(CaseDescriptor, TheIndexLeavesBooleanLevelsOut)
{
    // A Boolean level drops out and the other one is keyed alone. When nothing else is left, as in
    // the last line, the record number takes over.
    EXPECT_EQ(CaseIndexExpression(VarDataType::Boolean, u"B"_s, VarDataType::String, u"N"_s), u"PADR(TRIM(N),100)"_s);
    EXPECT_EQ(CaseIndexExpression(VarDataType::Integer, u"I"_s, VarDataType::Boolean, u"B"_s), u"STR(I)"_s);
    EXPECT_EQ(CaseIndexExpression(VarDataType::Boolean, u"B"_s, VarDataType::Unknown, QString()), u"RECNO()"_s);
}

TEST(CaseDescriptor, SectionCaption)
{
    // Starts at a value the function should not leave behind, so the 0 below proves that it was
    // written.
    qsizetype count = -1;
    EXPECT_EQ(CaseSectionCaption(false, 5, 5, &count), u" CASES:"_s);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CaseSectionCaption(true, 0, 12, &count), u" CASES: (Filtered: 0/12)"_s);
    EXPECT_EQ(count, 5) << "the count and what follows it: \"0/12)\"";
}

TEST(CaseListOrder, TextsOrderAsTheIndexOrdersThem)
{
    // Beyond the keyed 100 characters too: a tab sorts before the padding blank, as in the index.
    const QString keyed(100, u'k');
    // A tab is below the blank in code order, so "ab" with a tab and x comes before plain "ab",
    // which counts as padded with blanks. The same holds after the 100 keyed characters: tab,
    // nothing, then b.
    const QStringList texts = {u"abc"_s, u"ab\tx"_s, u"ab"_s, u"Zebra"_s, u"a b"_s, u"\u00E9"_s, keyed + u"b"_s,
                               keyed + u"\tz"_s, keyed, u"apple"_s};
    std::vector<CaseRow> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows.push_back(stringRow(i + 1, texts.at(i)));
    // The texts are all different, so each forms its own group and the group lines can be compared
    // one to one with the sorted texts.
    QStringList expected = texts;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString &a, const QString &b) { return XbaseCompare(a, b) < 0; });
    QStringList groups;
    // The case lines are indented by two blanks and no text in the list starts that way, so this
    // test keeps exactly the group lines.
    for (const QString &line : build(rows, 1)) {
        if (!line.startsWith(u"  "_s))
            groups.append(line);
    }
    EXPECT_EQ(groups, expected);
}
