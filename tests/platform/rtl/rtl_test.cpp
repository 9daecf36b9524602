/*
 * Pins number, text, date, colour and code page helpers to exact results, above all at their
 * edges: halves, negative values, empty input, positions past the end and characters a code page
 * lacks. The tests are independent, each calling functions with fixed values. Several rules differ
 * from Qt's or from one another, such as positions that count from one and two ways of rounding
 * halves.
 */
#include "platform/rtl/codepage.h"
#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Rtl, RoundsHalvesToEven)
{
    // A half goes to its even neighbour: 2.5 gives 2 and 3.5 gives 4. The last case needs a result
    // wider than 32 bits.
    const struct { double in; std::int64_t out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {170.5, 170}, {113.33, 113}, {1e12 + 0.5, 1000000000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Round(c.in), c.out) << c.in;
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
}

struct TrimCase { const char *name; QString in; QString out; };
void PrintTo(const TrimCase &c, std::ostream *os) { *os << c.name; }
class TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, CutsOnlyBlanksAndControls)
{
    EXPECT_EQ(Trim(GetParam().in), GetParam().out);
}

// Differs from QString::trimmed in two ways: control characters such as U+0002 are cut, and the
// no-break space is kept.
INSTANTIATE_TEST_SUITE_P(Rtl, TrimTest, testing::Values(
    TrimCase{"blanks", u" a b "_s, u"a b"_s},
    TrimCase{"controls", u"\u0002a\u001F\r\n"_s, u"a"_s},
    TrimCase{"keeps_nbsp", u"a\u00A0"_s, u"a\u00A0"_s},
    TrimCase{"keeps_inner_nbsp_edge", u"\u00A0a "_s, u"\u00A0a"_s},
    TrimCase{"only_blanks", u" \t "_s, QString()},
    TrimCase{"empty", QString(), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Rtl, TrimSidesKeepTheOtherSide)
{
    EXPECT_EQ(TrimLeft(u"  a  "_s), u"a  "_s);
    EXPECT_EQ(TrimRight(u"  a  "_s), u"  a"_s);
    EXPECT_EQ(TrimRight(u"a\u00A0 "_s), u"a\u00A0"_s);
}

TEST(Rtl, PositionsAreOneBased)
{
    EXPECT_EQ(Pos(u"b"_s, u"abc"_s), 2);
    EXPECT_EQ(Pos(u"x"_s, u"abc"_s), 0);
    EXPECT_EQ(Pos(QString(), u"abc"_s), 0);   // an empty needle is never found
    // The search starts at the second character, but the result still counts from the start of the
    // text.
    EXPECT_EQ(PosEx(u"a"_s, u"abca"_s, 2), 4);
    EXPECT_EQ(PosEx(u"a"_s, u"abca"_s, 5), 0);
    EXPECT_EQ(Copy(u"abcdef"_s, 2, 3), u"bcd"_s);
    // A start of 0 acts as 1 without shortening the count. A count that is too long stops at the
    // end of the text.
    EXPECT_EQ(Copy(u"abcdef"_s, 0, 2), u"ab"_s);
    EXPECT_EQ(Copy(u"abcdef"_s, 5, 99), u"ef"_s);
    EXPECT_EQ(Copy(u"abcdef"_s, 7, 1), QString());
    EXPECT_EQ(Copy(u"abcdef"_s, 2, -1), QString());
}

TEST(Rtl, DayNumbersBothWays)
{
    EXPECT_EQ(DateToDayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DateToDayNumber(QDate(2000, 1, 1)), 36526);
    EXPECT_EQ(DateToDayNumber(QDate(1899, 12, 29)), -1);
    EXPECT_EQ(DayNumberToDate(36526), QDate(2000, 1, 1));
    EXPECT_EQ(DayNumberToDate(-1), QDate(1899, 12, 29));

    const QDateTime noon(QDate(2000, 1, 1), QTime(12, 0));
    EXPECT_DOUBLE_EQ(DateTimeToDayNumber(noon), 36526.5);
    EXPECT_EQ(DayNumberToDateTime(36526.5), noon);
    const QDateTime sixPm(QDate(1899, 12, 29), QTime(18, 0));
    // A time before day 0 could be written as -0.25 or as -1.75; what is fixed here is that both
    // directions agree.
    EXPECT_EQ(DayNumberToDateTime(DateTimeToDayNumber(sixPm)), sixPm);
}

TEST(Rtl, WindowsColoursHaveRedInTheLowByte)
{
    EXPECT_EQ(ColorFromWin(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromWin(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColorToWin(QColor(0x12, 0x34, 0x56)), 0x563412u);
    // Grey reads the same in either byte order; this shows that nothing, such as an opaque alpha,
    // is left above the low three bytes.
    EXPECT_EQ(ColorToWin(ColorFromWin(0xC0C0C0)), 0xC0C0C0u);
    EXPECT_EQ(WinRgb(1, 2, 3), 0x030201u);
}

TEST(Rtl, MarkersAreTheirWindows1252Bytes)
{
    // LineBreak and RightQuote show why a plain cast would not do: in Windows-1252 the bytes 134
    // and 146 are U+2020 and U+2019.
    const struct { QChar ch; int byte; } cases[] = {
        {Marker::LineBreak, 134}, {Marker::Tab, 26}, {Marker::QuoteGuard, 160},
        {Marker::BrokenBar, 166}, {Marker::Pilcrow, 182}, {Marker::RightQuote, 146},
        {Marker::Acute, 180}, {Marker::Thorn, 254}, {Marker::YDiaeresis, 255},
        {Marker::BookmarkStart, 2}, {Marker::BookmarkEnd, 3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Marker::Windows1252Byte(c.ch), c.byte);
        EXPECT_EQ(Marker::Windows1252Char(static_cast<unsigned char>(c.byte)), c.ch);
    }
    EXPECT_EQ(Marker::Windows1252Byte(QChar(0x4E2D)), -1);
}

TEST(Rtl, TextFilesAreUtf8ElseWindows1252)
{
    // The literal is split because \xBF followed directly by c, a and f would be read as one long
    // hex escape.
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF" "caf\xC3\xA9"), u"caf\u00E9"_s);
    EXPECT_EQ(DecodeTextFile("caf\xC3\xA9"), u"caf\u00E9"_s);
    // The byte E9 followed by a blank is not valid UTF-8, so the whole text is read as
    // Windows-1252, where 0x86 is U+2020.
    EXPECT_EQ(DecodeTextFile("caf\xE9 \x86"), u"caf\u00E9 \u2020"_s);
    EXPECT_EQ(EncodeWindows1252(u"\u2020\u00A0x\u4E2D"_s), QByteArray("\x86\xA0x?"));
}

TEST(Rtl, MulDivRoundsHalvesAwayFromZero)
{
    struct Case { int number; int numerator; int denominator; int result; };
    // Unlike Round, 5*1/2 gives 3 and -5*1/2 gives -3. A zero denominator or a result beyond 32
    // bits gives -1, but the product in between may be larger, as 2000000000*3/3 shows.
    const Case cases[] = {
        {300, 100, 400, 75}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 1, 2, 4}, {1, 1, 3, 0}, {2, 1, 3, 1},
        {5, -1, 2, -3}, {5, 1, -2, -3}, {1, 1, 0, -1}, {2000000000, 2, 1, -1}, {2000000000, 3, 3, 2000000000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << '*' << c.numerator << '/' << c.denominator;
}

struct DateEditCase
{
    const char *name;
    QString pattern;
    QString format;
};
class DateEditFormatTest : public testing::TestWithParam<DateEditCase>
{
};

TEST_P(DateEditFormatTest, GivesQtLettersWithFixedWidths)
{
    const DateEditCase &c = GetParam();
    EXPECT_EQ(DateEditFormat(c.pattern), c.format);
    EXPECT_EQ(DateTimeEditFormat(c.pattern), c.format + u" HH:mm:ss"_s);
}

// Day and month come out with two digits and the year with four, whatever their width in the
// pattern; order and separators are kept. A pattern without a day gives the same MM/dd/yyyy as an
// empty one.
INSTANTIATE_TEST_SUITE_P(Rtl, DateEditFormatTest, testing::Values(
    DateEditCase{"engine_day_first", u"DD/MM/YYYY"_s, u"dd/MM/yyyy"_s},
    DateEditCase{"engine_month_first", u"MM/DD/YYYY"_s, u"MM/dd/yyyy"_s},
    DateEditCase{"engine_century", u"CCYY-MM-DD"_s, u"yyyy-MM-dd"_s},
    DateEditCase{"engine_two_digit_year", u"DD.MM.YY"_s, u"dd.MM.yyyy"_s},
    DateEditCase{"qt_single_digits", u"M/d/yyyy"_s, u"MM/dd/yyyy"_s},
    DateEditCase{"qt_short_year", u"d.M.yy"_s, u"dd.MM.yyyy"_s},
    DateEditCase{"qt_blank_separator", u"dd MM yyyy"_s, u"dd MM yyyy"_s},
    DateEditCase{"no_day", u"MM/YYYY"_s, u"MM/dd/yyyy"_s},
    DateEditCase{"empty", QString(), u"MM/dd/yyyy"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Rtl, DateEditFormatReadsWhatTheEngineWrites)
{
    // A date typed as the cells show it reads back as that date, day and year included.
    EXPECT_EQ(QDate::fromString(u"01/07/1973"_s, DateEditFormat(u"DD/MM/YYYY"_s)), QDate(1973, 7, 1));
    EXPECT_EQ(QDate::fromString(u"1973-07-01"_s, DateEditFormat(u"YYYY-MM-DD"_s)), QDate(1973, 7, 1));
}
