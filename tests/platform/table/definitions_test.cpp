/*
 * Checks how the texts that describe table fields are parsed, and how dates pass between text and
 * QDate under a chosen format. Parameterised cases feed the parser one definition text at a time;
 * a separate test covers lists of definitions, changes and deletions. The date format is state
 * that the date functions share and that outlives a test, so the parameterised date tests set it
 * first and put MM/DD/YYYY back in TearDown. The last test counts on that format being in force.
 */
#include "platform/table/field_definitions.h"
#include "platform/table/table_dates.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A width of 0 means that the width is not compared. A position of 0 is what a text without a
// number in parentheses must yield.
struct DefinitionCase
{
    const char *text;
    FieldKind kind;
    int width;
    int decimals;
    bool nullable;
    int position;
};
void PrintTo(const DefinitionCase &c, std::ostream *os) { *os << c.text; }

class DefinitionTest : public testing::TestWithParam<DefinitionCase> {};

// The texts the schema helpers, the variable commands and the importers hand the engine.
TEST_P(DefinitionTest, ReadsAsItStands)
{
    const DefinitionCase &c = GetParam();
    QList<FieldDefinition> out;
    QString error;
    ASSERT_TRUE(ParseFieldDefinitions(QString::fromUtf8(c.text), &out, &error)) << error.toStdString();
    ASSERT_EQ(out.size(), 1);
    const TableField &f = out.at(0).field;
    // The expected name is the same for all cases, so the text with a small v and the one with
    // blanks around V also check upper-casing and trimming.
    EXPECT_EQ(f.name, u"V"_s);
    EXPECT_EQ(f.kind, c.kind);
    if (c.width > 0) {
        EXPECT_EQ(f.width, c.width);
    }
    EXPECT_EQ(f.decimals, c.decimals);
    EXPECT_EQ(f.nullable, c.nullable);
    EXPECT_EQ(out.at(0).position, c.position);
}

// In V,DOUBLE,8,(3) the number in parentheses becomes position 3 and not a decimal count, so
// decimals stay 0, and the field accepts NULL although the text does not say so. The 2 in
// V,binary,10,2 must not turn into decimals, and without NULL in the text that field does not
// accept it.
INSTANTIATE_TEST_SUITE_P(Table, DefinitionTest, testing::Values(
    DefinitionCase{"v,C,10,0,NULL;", FieldKind::Character, 10, 0, true, 0},
    DefinitionCase{"V,C,0,0,NULL;", FieldKind::Character, 1, 0, true, 0},          // length 0 counts as 1
    DefinitionCase{"V,C,12,(1)", FieldKind::Character, 12, 0, false, 1},
    DefinitionCase{"V,CHAR,22", FieldKind::Character, 22, 0, false, 0},
    DefinitionCase{"V,I,1,0,NULL;", FieldKind::Integer, 0, 0, true, 0},
    DefinitionCase{"V,Integer,4,NULL", FieldKind::Integer, 0, 0, true, 0},
    DefinitionCase{"V,I,4", FieldKind::Integer, 0, 0, true, 0},                     // numbers always accept NULL
    DefinitionCase{"V,L,1,0,NULL;", FieldKind::Logical, 0, 0, true, 0},
    DefinitionCase{"V,D,8,0,NULL;", FieldKind::Date, 0, 0, true, 0},
    DefinitionCase{"V,DATE", FieldKind::Date, 0, 0, false, 0},
    DefinitionCase{"V,TIMESTAMP,(4)", FieldKind::DateTime, 0, 0, false, 4},
    DefinitionCase{"V,DOUBLE,8,2,NULL", FieldKind::Double, 0, 2, true, 0},
    DefinitionCase{"V,DOUBLE,8,(3)", FieldKind::Double, 0, 0, true, 3},
    DefinitionCase{"V,DOUBLE,4,2,NULL", FieldKind::Double, 0, 2, true, 0},
    DefinitionCase{"V,N,6,2", FieldKind::Numeric, 6, 2, true, 0},
    DefinitionCase{"V,BINARY,10,0;", FieldKind::Binary, 0, 0, false, 0},
    DefinitionCase{"V,binary,10,2", FieldKind::Binary, 0, 0, false, 0},
    DefinitionCase{"V,BINARY,10,NULL", FieldKind::Binary, 0, 0, true, 0},
    DefinitionCase{"V,IMAGE,10", FieldKind::Image, 0, 0, false, 0},
    DefinitionCase{"V,MEMO,10", FieldKind::Memo, 0, 0, false, 0},
    DefinitionCase{" V , M , 10 , NULL ; ", FieldKind::Memo, 0, 0, true, 0}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(Definitions, ListsReadEveryItem)
{
    QList<FieldDefinition> out;
    QString error;
    ASSERT_TRUE(ParseFieldDefinitions(u"R3C_N0,C,10,0,NULL;DOC,BINARY,10,0;AGE,I,1,0,NULL;"_s, &out, &error));
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out.at(1).field.name, u"DOC"_s);
    // An empty text is a valid list of nothing, and the three entries from the call above must be
    // gone from out.
    ASSERT_TRUE(ParseFieldDefinitions(QString(), &out, &error));
    EXPECT_TRUE(out.isEmpty());

    QList<FieldChange> changes;
    // An item is old name, new name, then an optional definition. OLD,NEW just renames, and
    // X,X,,(2) leaves the type empty and gives a position, so hasType is false for both.
    ASSERT_TRUE(ParseFieldChanges(u"age,YEARS,INTEGER,4,NULL,(3);NAME,NAME,CHAR,30;OLD,NEW;X,X,,(2)"_s, &changes, &error))
        << error.toStdString();
    ASSERT_EQ(changes.size(), 4);
    EXPECT_EQ(changes.at(0).oldName, u"AGE"_s);
    EXPECT_EQ(changes.at(0).definition.field.name, u"YEARS"_s);
    EXPECT_EQ(changes.at(0).definition.position, 3);
    EXPECT_EQ(changes.at(1).definition.field.width, 30);
    EXPECT_FALSE(changes.at(2).definition.hasType);
    EXPECT_EQ(changes.at(2).definition.field.name, u"NEW"_s);
    EXPECT_FALSE(changes.at(3).definition.hasType);
    EXPECT_EQ(changes.at(3).definition.position, 2);
    EXPECT_FALSE(ParseFieldChanges(u"AGE"_s, &changes, &error));
    EXPECT_FALSE(ParseFieldChanges(u"AGE,YEARS,BOGUS"_s, &changes, &error));
    EXPECT_FALSE(ParseFieldChanges(u"AGE,,INTEGER"_s, &changes, &error));

    // Names are trimmed and upper-cased, the part after a comma is dropped, and the empty item
    // between the two semicolons yields no name.
    EXPECT_EQ(ParseFieldDeletions(u"a; B,extra ;;C"_s), QStringList({u"A"_s, u"B"_s, u"C"_s}));
}

struct DateFormatCase { const char *format; QString written; const char *typed; QDate read; };
void PrintTo(const DateFormatCase &c, std::ostream *os) { *os << c.format << " " << c.typed; }

class DateFormatTest : public testing::TestWithParam<DateFormatCase>
{
protected:
    // Runs after a failed assertion too, so a case cannot hand its format on to later tests.
    void TearDown() override { (void)SetTableDateFormat(u"MM/DD/YYYY"_s); }
};

TEST_P(DateFormatTest, WritesAndReadsDates)
{
    const DateFormatCase &c = GetParam();
    ASSERT_TRUE(SetTableDateFormat(QString::fromUtf8(c.format)));
    EXPECT_EQ(TableDateFormat(), QString::fromUtf8(c.format));
    EXPECT_EQ(FormatTableDate(QDate(2021, 3, 5)), c.written);
    EXPECT_EQ(ParseTableDate(QString::fromUtf8(c.typed)), c.read);
}

// Two-digit years can fall into different centuries: 21 reads as 2021 but 31 as 1931. 31/02/2021
// fits the pattern but is no calendar day, so it gives an invalid date instead of rolling over
// into March.
INSTANTIATE_TEST_SUITE_P(Table, DateFormatTest, testing::Values(
    DateFormatCase{"DD.MM.YYYY", u"05.03.2021"_s, "5.3.2021", QDate(2021, 3, 5)},
    DateFormatCase{"MM/DD/YYYY", u"03/05/2021"_s, "3/5/21", QDate(2021, 3, 5)},
    DateFormatCase{"MM/DD/YYYY", u"03/05/2021"_s, "3/5/31", QDate(1931, 3, 5)},
    DateFormatCase{"YYYY-MM-DD", u"2021-03-05"_s, "2021-3-5", QDate(2021, 3, 5)},
    DateFormatCase{"DD/MM/YYYY", u"05/03/2021"_s, "20210305", QDate(2021, 3, 5)},     // eight digits: YYYYMMDD
    DateFormatCase{"DD/MM/YYYY", u"05/03/2021"_s, "2021-03-05", QDate(2021, 3, 5)},   // a year first reads as such
    DateFormatCase{"DD/MM/YYYY", u"05/03/2021"_s, "31/02/2021", QDate()},
    DateFormatCase{"DD/MM/YYYY", u"05/03/2021"_s, "5 March 2021", QDate()},
    DateFormatCase{"DD/MM/YYYY", u"05/03/2021"_s, "", QDate()}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(TableDates, FormatsWithoutAllPartsAreRefusedAndTimesRead)
{
    EXPECT_FALSE(SetTableDateFormat(u"DD.MM"_s));
    EXPECT_FALSE(SetTableDateFormat(u"DD.MM.YYYY.DD"_s));
    EXPECT_EQ(TableDateFormat(), u"MM/DD/YYYY"_s);
    EXPECT_EQ(ParseTableDateTime(u"03/05/2021 14:07"_s), QDateTime(QDate(2021, 3, 5), QTime(14, 7)));
    // 2 PM becomes hour 14, while 12 AM becomes hour 0; a date with no time reads as midnight.
    EXPECT_EQ(ParseTableDateTime(u"03/05/2021 2:07:09 PM"_s), QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(ParseTableDateTime(u"03/05/2021 12:00:00 AM"_s), QDateTime(QDate(2021, 3, 5), QTime(0, 0)));
    EXPECT_EQ(ParseTableDateTime(u"03/05/2021"_s), QDateTime(QDate(2021, 3, 5), QTime(0, 0)));
    // A bad time makes the whole value invalid; falling back to midnight would hide the mistake.
    EXPECT_FALSE(ParseTableDateTime(u"03/05/2021 25:00"_s).isValid());
    EXPECT_FALSE(ParseTableDateTime(u"03/05/2021 noon"_s).isValid());
    EXPECT_EQ(FormatTableDateTime(QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9))), u"03/05/2021 14:07:09"_s);
}

} // namespace
