/*
 * These tests pin how grid text becomes typed export values: a table copied from an item model,
 * numbers read under the default locale, dates in the program's own order or ISO form, and text
 * cut to a byte limit. Number and date reading depend on process-wide settings, so those tests
 * save the settings, change them, call the parser and put them back; a test that kept its change
 * would alter the tests after it. The parsers report success by their return value and hand the
 * result out through a reference, which is compared only where success is expected.
 */
#include "exchange/export_table.h"

#include "store/project/data_module.h"

#include <QLocale>
#include <QStandardItemModel>

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Cells (0,1) and (1,0) get no item and must come out as empty text, keeping every row two cells
// wide. InHeader puts the labels in front, so a 2 by 2 model gives three rows; InFirstRow gives
// two and drops the labels.
TEST(ExportTable, ModelNamesFromHeaderOrFirstRow)
{
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({u"a"_s, u"b"_s});
    model.setItem(0, 0, new QStandardItem(u"x"_s));
    model.setItem(1, 1, new QStandardItem(u"y"_s));
    const ExportTable header = ExportTableFromModel(model, GridNames::InHeader);
    EXPECT_EQ(header, (ExportTable{{u"a"_s, u"b"_s}, {u"x"_s, QString()}, {QString(), u"y"_s}}));
    const ExportTable firstRow = ExportTableFromModel(model, GridNames::InFirstRow);
    EXPECT_EQ(firstRow, (ExportTable{{u"x"_s, QString()}, {QString(), u"y"_s}}));
}

struct GridNumberCase
{
    // Becomes the end of the gtest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    QLocale::Language language;
    QString text;
    // When false, value and decimals are not compared.
    bool number;
    double value;
    // Digits written after the separator, trailing zeros included: "2.50" is 2.5 with 2 decimals,
    // while "1e3" has 0.
    int decimals;
};
class GridNumberTest : public testing::TestWithParam<GridNumberCase> {};

TEST_P(GridNumberTest, ReadsNumbersWithTheLocalesSeparators)
{
    // A default-constructed QLocale takes the default of that moment, so this must come before
    // setDefault.
    const QLocale before;
    QLocale::setDefault(QLocale(GetParam().language));
    double value = 0;
    // No case expects -1, so a parser that leaves the count unset fails even where 0 is right.
    int decimals = -1;
    const bool number = ParseGridNumber(GetParam().text, value, &decimals);
    QLocale::setDefault(before);
    EXPECT_EQ(number, GetParam().number);
    if (number) {
        EXPECT_EQ(value, GetParam().value);
        EXPECT_EQ(decimals, GetParam().decimals);
    }
}

// The expected fractions (2.5, 1.25, 0.5) are exact in binary, so comparing with == is sound. The
// same text can change meaning with the language: the comma in "1,25" is German's decimal
// separator, but in the English "1,000" it separates groups and makes the cell text.
INSTANTIATE_TEST_SUITE_P(ExportTable, GridNumberTest, testing::Values(
    GridNumberCase{"whole", QLocale::English, u"-42"_s, true, -42, 0},
    GridNumberCase{"decimals", QLocale::English, u"2.50"_s, true, 2.5, 2},
    GridNumberCase{"exponent", QLocale::English, u"1e3"_s, true, 1000, 0},
    GridNumberCase{"german_comma", QLocale::German, u"1,25"_s, true, 1.25, 2},
    GridNumberCase{"no_group_separators", QLocale::English, u"1,000"_s, false, 0, 0},
    GridNumberCase{"infinity_is_text", QLocale::English, u"inf"_s, false, 0, 0},
    GridNumberCase{"nan_is_text", QLocale::English, u"nan"_s, false, 0, 0},
    GridNumberCase{"word", QLocale::English, u"12a"_s, false, 0, 0},
    GridNumberCase{"leading_zero_is_text", QLocale::English, u"007"_s, false, 0, 0},
    GridNumberCase{"signed_leading_zero_is_text", QLocale::English, u"-010"_s, false, 0, 0},
    GridNumberCase{"zero", QLocale::English, u"0"_s, true, 0, 0},
    GridNumberCase{"zero_point", QLocale::German, u"0,5"_s, true, 0.5, 1},
    GridNumberCase{"german_point_is_text", QLocale::German, u"1.5"_s, false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Every number reads to the very double the locale's own reading gives, the quick reader's plain numbers
// too, the sign of a zero and the last bit of long and rounded decimals included; what the locale refuses
// stays text.
TEST(ExportTable, NumbersReadBitForBitAsTheLocaleReadsThem)
{
    // Edge forms come first: signed zeros, missing digits on either side of the point, doubled
    // signs, exponents beyond a double's range, and more digits than a double holds.
    // 9007199254740993 is 2^53 + 1, the first whole number that has to be rounded.
    QStringList texts{u"-0"_s, u"-0.0"_s, u"0.0"_s, u"0.1"_s, u"2.675"_s, u"-1.7976931348623157"_s, u"1."_s,
                      u".5"_s, u"-.5"_s, u"--1"_s, u"1.2.3"_s, u"-"_s, u"+7"_s, u"1e-400"_s, u"1e400"_s,
                      u"179769313486231570000000000000000000000000000000000000000000000000000"_s,
                      u"123456789012345678901234567890.123456789"_s, u"9007199254740993"_s,
                      u"12345678901234567890.123"_s, u"-1234567890123456.78901"_s,
                      u"0.30000000000000000555111512312578270211815834045410156250000001"_s};
    for (int i = 1; i < 3000; ++i) {
        // A repeatable spread of values up to 12 digits; the product stays below 2.5e12, far
        // inside qint64. For i = 1 digits is 829348951, which adds "829348951", "-829348951",
        // "8293.48951" and "0.829348951". The padding to five places keeps a remainder such as 42
        // as ".00042".
        const qint64 digits = qint64(i) * 7919 * 104729 % 100000000007;
        texts << QString::number(digits) << u"-"_s + QString::number(digits)
              << QString::number(digits / 100000) + u"."_s + QString::number(digits % 100000).rightJustified(5, u'0')
              << u"0."_s + QString::number(digits).rightJustified(i % 40 + 1, u'0');
    }
    const QLocale before;
    for (const QLocale::Language language : {QLocale::English, QLocale::C, QLocale::Hebrew, QLocale::German}) {
        QLocale::setDefault(QLocale(language));
        // Constructed after setDefault, so it speaks the language of this turn. Group separators
        // are rejected because ParseGridNumber refuses them too.
        QLocale locale;
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        // One reader for each language, made only once the default is set.
        const GridNumberReader reader;
        for (const QString &text : std::as_const(texts)) {
            bool ok = false;
            const double expected = locale.toDouble(text, &ok);
            const qsizetype lead = text.startsWith(u'-') ? 1 : 0;   // "007" is an identifier: text
            // For "-010" lead is 1 and a digit follows the zero, so it is text; in "-0.0" a point
            // follows, and "0" is too short. The size test also keeps both at() calls in range.
            const bool leadingZero = text.size() > lead + 1 && text.at(lead) == u'0' && text.at(lead + 1).isDigit();
            double value = 0;
            const bool number = ParseGridNumber(text, value);
            EXPECT_EQ(number, ok && std::isfinite(expected) && !leadingZero) << text.toStdString();
            // Bytes are compared because == takes 0.0 and -0.0 as equal.
            if (number)
                EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text.toStdString();
            double quick = 0;
            EXPECT_EQ(reader.read(text, quick), number) << text.toStdString();
            if (number)
                EXPECT_EQ(std::memcmp(&quick, &expected, sizeof quick), 0) << text.toStdString();
        }
    }
    QLocale::setDefault(before);
}

TEST(ExportTable, DatesInTheProgramsOrderAndIso)
{
    // Both are globals shared with the rest of the program, kept here for the end of the test.
    const QString format = ProgramShortDateFormat;
    const QChar separator = ProgramDateSeparator;
    ProgramShortDateFormat = u"dd.MM.yyyy"_s;
    ProgramDateSeparator = u'.';
    struct Case { QString text; bool date; QDateTime value; bool hasTime; };
    // With the day first, "1.2.2005" is 1 February. A date alone becomes midnight UTC with hasTime
    // false, which tells it from a midnight that was written out. "31.02.2005" fits the pattern
    // but names no real day. ISO dates may have one-digit parts and one closing line feed, but not
    // CR LF, extra parts or full-width digits.
    const QList<Case> cases{
        {u"31.12.1959"_s, true, QDateTime(QDate(1959, 12, 31), QTime(0, 0), Qt::UTC), false},
        {u"1.2.2005 13:45"_s, true, QDateTime(QDate(2005, 2, 1), QTime(13, 45), Qt::UTC), true},
        {u"1.2.2005 1:05:06 PM"_s, true, QDateTime(QDate(2005, 2, 1), QTime(13, 5, 6), Qt::UTC), true},
        {u"2005-02-01"_s, true, QDateTime(QDate(2005, 2, 1), QTime(0, 0), Qt::UTC), false},
        {u"2005-02-01T08:00:00.250"_s, true, QDateTime(QDate(2005, 2, 1), QTime(8, 0, 0, 250), Qt::UTC), true},
        {u"31.02.2005"_s, false, {}, false},
        {u"1.2"_s, false, {}, false},
        {u"1.2.2005 25:00"_s, false, {}, false},
        {u"01/02/2005"_s, false, {}, false},
        {u"2005-2-1"_s, true, QDateTime(QDate(2005, 2, 1), QTime(0, 0), Qt::UTC), false},
        {u"2005-02-01\n"_s, true, QDateTime(QDate(2005, 2, 1), QTime(0, 0), Qt::UTC), false},
        {u"2005-02-01\r\n"_s, false, {}, false},
        {u"20050-02-01"_s, false, {}, false},
        {u"2005-123-01"_s, false, {}, false},
        {u"2005-02-01-03"_s, false, {}, false},
        {u"2005--01"_s, false, {}, false},
        {u"２００５-02-01"_s, false, {}, false},
    };
    for (const Case &c : cases) {
        // Fresh for each case, so a value left by the case before cannot satisfy the checks.
        GridDateText result;
        EXPECT_EQ(ParseGridDate(c.text, result), c.date) << c.text.toStdString();
        if (c.date) {
            EXPECT_EQ(result.value, c.value) << c.text.toStdString();
            EXPECT_EQ(result.hasTime, c.hasTime) << c.text.toStdString();
        }
    }
    ProgramShortDateFormat = format;
    ProgramDateSeparator = separator;
}

// The limit counts UTF-8 bytes. The accented e takes two, so 3 bytes leave "ab" and 4 hold it all;
// of two three-byte characters, 5 bytes hold one. The emoji needs four: at 3 the result is empty,
// and the "x" behind it is not moved up although it would fit.
TEST(ExportTable, Utf8CutsOnCharacterBoundaries)
{
    EXPECT_EQ(Utf8Within(u"ab\u00E9"_s, 3), "ab"_ba);
    EXPECT_EQ(Utf8Within(u"ab\u00E9"_s, 4), "ab\xC3\xA9"_ba);
    EXPECT_EQ(Utf8Within(u"\u65E5\u672C"_s, 5), "\xE6\x97\xA5"_ba);
    EXPECT_EQ(Utf8Within(u"\U0001F600x"_s, 3), QByteArray());
    EXPECT_EQ(Utf8Within(u"abc"_s, 0), QByteArray());
}
