/*
 * Checks how dates and times are picked out of free text. Each text is read with an explicit field
 * order and an explicit locale, so the results do not depend on the machine's settings. One table
 * covers written months, numeric dates, times of day and texts that must be refused; the later
 * tests compare the order of the locale with the chosen one and try the time helpers alone.
 */
#include "casevars/date_finder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The expected value also says whether a date should be found at all: an invalid one means that
// the extraction must return false.
struct DateCase
{
    const char *text;
    DateOrder order;
    QDateTime expected;   // invalid: no date
};

TEST(DateFinder, TextsOfEveryForm)
{
    // A month-first locale whose own format has two-digit years.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime none;
    // Two-digit years fall in different centuries: 08 gives 2008 and 31 gives 1931. For the clock,
    // 3:45 PM becomes 15:45, 12:30 PM stays 12:30 and 12:30 AM becomes 0:30. An impossible time
    // such as 25:10 rejects the whole text, although its date is good.
    const DateCase cases[] = {
        {"March 5, 2008", DateOrder::MDY, QDateTime(QDate(2008, 3, 5), QTime(0, 0))},
        {"5 March 2008", DateOrder::MDY, none},
        {"5 March 2008", DateOrder::DMY, QDateTime(QDate(2008, 3, 5), QTime(0, 0))},
        {"05/12/08", DateOrder::MDY, QDateTime(QDate(2008, 5, 12), QTime(0, 0))},
        {"05/12/31", DateOrder::MDY, QDateTime(QDate(1931, 5, 12), QTime(0, 0))},
        // The locale reads month first: under DMY the finder reads it, the 5th of December.
        {"05/12/2008", DateOrder::DMY, QDateTime(QDate(2008, 12, 5), QTime(0, 0))},
        {"12/05/2008 3:45 PM", DateOrder::MDY, QDateTime(QDate(2008, 12, 5), QTime(15, 45))},
        {"12/05/2008 12:30 PM", DateOrder::MDY, QDateTime(QDate(2008, 12, 5), QTime(12, 30))},
        {"12/05/2008 12:30 AM", DateOrder::MDY, QDateTime(QDate(2008, 12, 5), QTime(0, 30))},
        {"le 3 f\u00e9vrier 2008", DateOrder::DMY, QDateTime(QDate(2008, 2, 3), QTime(0, 0))},
        {"5 de mayo de 2008", DateOrder::DMY, QDateTime(QDate(2008, 5, 5), QTime(0, 0))},
        {"the 21st of June 1999", DateOrder::DMY, QDateTime(QDate(1999, 6, 21), QTime(0, 0))},
        {"2008-02-30", DateOrder::YMD, none},
        {"2008-02-28", DateOrder::YMD, QDateTime(QDate(2008, 2, 28), QTime(0, 0))},
        {"no date here", DateOrder::MDY, none},
        {"", DateOrder::MDY, none},
        {"12/05/2008 25:10", DateOrder::MDY, none},
    };
    for (const DateCase &c : cases) {
        QDateTime found;
        const bool ok = ExtractDate(QString::fromUtf8(c.text), &found, c.order, us);
        EXPECT_EQ(ok, c.expected.isValid()) << c.text;
        // When only one side has a date, the check above has already reported it, and there is
        // nothing to compare.
        if (ok && c.expected.isValid()) {
            EXPECT_EQ(found, c.expected) << c.text;
        }
    }
}

TEST(DateFinder, TheLocalesOwnFormatOnlyInItsOrder)
{
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(LocaleDateOrder(uk), DateOrder::DMY);
    EXPECT_EQ(LocaleDateOrder(QLocale(QLocale::English, QLocale::UnitedStates)), DateOrder::MDY);
    QDateTime found;
    ASSERT_TRUE(ExtractDate(u"05/12/2008"_s, &found, DateOrder::DMY, uk));
    EXPECT_EQ(found.date(), QDate(2008, 12, 5));
    // Day and month are both at most 12, so the text fits either order and only the argument
    // decides.
    ASSERT_TRUE(ExtractDate(u"05/12/2008"_s, &found, DateOrder::MDY, uk));
    EXPECT_EQ(found.date(), QDate(2008, 5, 12)) << "the chosen order, not the locale's";
}

TEST(DateFinder, TimeHelpers)
{
    QString text = u"on 12/05/2008 10:15:30h today"_s;
    RemoveTimeText(text);
    // The h after the seconds goes with the time, while the spaces on both sides stay, which
    // leaves two in a row.
    EXPECT_EQ(text, u"on 12/05/2008  today"_s);
    QString field = u"07:05"_s;
    // Each call takes its number off the front of the text, so the order of the calls matters: 7,
    // then 5, then 0 once nothing is left.
    EXPECT_EQ(TakeTimeField(field), 7);
    EXPECT_EQ(TakeTimeField(field), 5);
    EXPECT_EQ(TakeTimeField(field), 0);
    QTime time;
    ASSERT_TRUE(ExtractTime(u"at 9:05:07 pm"_s, &time));
    EXPECT_EQ(time, QTime(21, 5, 7));
}

} // namespace
