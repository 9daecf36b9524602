/*
 * Checks small helpers for random case ids, day numbers, colour arithmetic, GUID text and the
 * shared folder. The random and system-dependent results are tested by their form, their
 * uniqueness or a second way of reaching the same value, the colours by exact numbers.
 */
#include "store/colors.h"
#include "store/random_id.h"
#include "store/system_helpers.h"

#include "support/qt_printers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RandomId, IsACaretAndNineCharactersOfTheAlphabet)
{
    const QString alphabet = QString::fromUtf16(kIdAlphabet);
    EXPECT_EQ(alphabet.size(), 62);
    // 62 places but no W and two Qs, so Q is drawn from two of them; a tidied alphabet would fail
    // here.
    EXPECT_EQ(alphabet.count(u'Q'), 2);
    EXPECT_FALSE(alphabet.contains(u'W'));

    QSet<QString> seen;
    for (int i = 0; i < 5000; ++i) {
        const QString id = NewRandomId();
        ASSERT_EQ(id.size(), 10);
        ASSERT_EQ(id.at(0), u'^');
        for (int k = 1; k < 10; ++k)
            ASSERT_TRUE(alphabet.contains(id.at(k))) << id.toStdString();
        seen.insert(id);
    }
    // The set drops duplicates, so a single repeated id would make it smaller than 5000.
    EXPECT_EQ(seen.size(), 5000);
}

TEST(RandomId, ReseedingDoesNotRepeatIds)
{
    // Two starts in the same second seed from the system's entropy, not from the clock.
    SeedProgramRandom();
    const QString first = NewRandomId();
    SeedProgramRandom();
    EXPECT_NE(NewRandomId(), first);
}

TEST(RandomId, TodayIsADayNumber)
{
    // Read between two looks at the clock, so that a run across midnight still agrees.
    const qint64 before = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    // Days are counted from 1899-12-30 as day 0, which makes 1900-01-01 day 2.
    const int today = TodayNumber().toInt();
    const qint64 after = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    EXPECT_TRUE(today == before || today == after) << today;
}

TEST(Colors, HueAndDarkening)
{
    EXPECT_EQ(HueColor(0), WinRgb(255, 0, 0));
    EXPECT_EQ(HueColor(360), WinRgb(255, 0, 0));
    // Halfway from red to yellow: green is 255 * 30 / 60 = 127.5, expected as 128.
    EXPECT_EQ(HueColor(30), WinRgb(255, 128, 0));
    EXPECT_EQ(HueColor(120), WinRgb(0, 255, 0));
    EXPECT_EQ(HueColor(240), WinRgb(0, 0, 255));
    // A hue beyond 360 does not wrap round to 40; it gives black.
    EXPECT_EQ(HueColor(400), WinRgb(0, 0, 0));

    WinColor white = WinRgb(255, 255, 255);
    DarkenBrightColor(white);
    EXPECT_EQ(white, WinRgb(113, 113, 113));
    // A colour that is not bright has to come back unchanged.
    WinColor dim = WinRgb(100, 100, 100);
    DarkenBrightColor(dim);
    EXPECT_EQ(dim, WinRgb(100, 100, 100));

    WinColor c = WinRgb(100, 10, 0);
    DarkenColor(c);
    EXPECT_EQ(c, WinRgb(85, 8, 0));   // 8.5 rounds to the even 8
    EXPECT_EQ(ColorBrightness(WinRgb(1, 2, 3)), 6);
}

TEST(SystemHelpers, UniqueIdsAreGuidText)
{
    const QString id = nrCreateUniqueId(u"-"_s, false);
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s).match(id).hasMatch()) << id.toStdString();
    // The short form is four hex digits, without a separator.
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{4}$"_s).match(nrCreateUniqueId(u"-"_s, true)).hasMatch());
    EXPECT_EQ(nrCreateUniqueId(QString(), false).size(), 32);
}

TEST(SystemHelpers, PublicFolderIsTheParentOfCommonDocuments)
{
    const QString documents = GetSpecialFolder(CSIDL_COMMON_DOCUMENTS);
    if (documents.isEmpty())
        GTEST_SKIP() << "no shared folder on this system";
    // Joining the last part of the documents path to the public folder must rebuild the whole
    // path.
    EXPECT_EQ(GetPublicFolder() + u'/' + QFileInfo(documents).fileName(), documents);
}
