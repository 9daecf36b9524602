/*
 * Checks window placement, the document variable list and the program's settings values against
 * fixed expectations. The first two tests only compare return values. The last goes through shared
 * state: it stores a setting in a reset test home, has it read into the global Precision and
 * compares that.
 */
#include "store/main_window_services.h"

#include "store/folders.h"
#include "store/settings_access.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MainWindowServices, KeepOnMonitors)
{
    const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Case
    {
        const char *name;
        QRect form;
        bool preferLargest;
        QRect kept;
    };
    // The monitor that holds most of the form decides. At x = 1700 a form 400 wide has 220 pixels
    // on the first and 180 on the second, so it moves back to 1920 - 400 = 1520; at 1800 it has
    // 120 and 280, so it moves on to 1920.
    const Case cases[] = {
        {"inside_stays", QRect(100, 100, 400, 300), false, QRect(100, 100, 400, 300)},
        {"inside_second_stays", QRect(2000, 100, 400, 300), false, QRect(2000, 100, 400, 300)},
        {"over_the_right_edge", QRect(1700, 100, 400, 300), false, QRect(1520, 100, 400, 300)},
        {"mostly_past_the_edge", QRect(1800, 100, 400, 300), false, QRect(1920, 100, 400, 300)},
        {"mostly_on_the_second", QRect(1900, 900, 400, 300), false, QRect(1920, 724, 400, 300)},
        {"above_and_left", QRect(-50, -20, 400, 300), false, QRect(0, 0, 400, 300)},
        {"nowhere_first", QRect(5000, 5000, 400, 300), false, QRect(1520, 780, 400, 300)},
        {"nowhere_largest", QRect(5000, 5000, 400, 300), true, QRect(1520, 780, 400, 300)},
        {"wider_than_the_monitor", QRect(100, 100, 2500, 300), false, QRect(0, 100, 2500, 300)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeepOnMonitors(c.form, two, c.preferLargest), c.kept) << c.name;

    // A monitor left of the first one: the form is never moved to a negative left.
    const QList<QRect> left{QRect(-1280, 0, 1280, 1024), QRect(0, 0, 800, 600)};
    EXPECT_EQ(KeepOnMonitors(QRect(-1300, 10, 400, 300), left, false), QRect(0, 10, 400, 300));
    const QList<QRect> smallFirst{QRect(0, 0, 800, 600), QRect(800, 0, 1920, 1080)};
    // The larger second monitor is chosen: 800 + 1920 - 400 = 2320 and 1080 - 300 = 780.
    EXPECT_EQ(KeepOnMonitors(QRect(5000, 5000, 400, 300), smallFirst, true), QRect(2320, 780, 400, 300));
    EXPECT_EQ(KeepOnMonitors(QRect(5000, 5000, 400, 300), smallFirst, false), QRect(400, 300, 400, 300));
}

TEST(MainWindowServices, SyncDocVarList)
{
    const QStringList documents{u"DOC"_s, u"ANSWER"_s, u"NOTES"_s};
    // The stored order wins: AGE is no document and goes, the second NOTES is dropped, and the
    // missing ANSWER is appended.
    EXPECT_EQ(SyncDocVarList({u"NOTES"_s, u"AGE"_s, u"DOC"_s, u"NOTES"_s}, documents),
              (QStringList{u"NOTES"_s, u"DOC"_s, u"ANSWER"_s}));
    EXPECT_EQ(SyncDocVarList({}, documents), documents);
    EXPECT_TRUE(SyncDocVarList({u"DOC"_s}, {}).isEmpty());
}

TEST(MainWindowServices, ProgramValues)
{
    ResetTestHome();
    EXPECT_EQ(PackageExtension, u".tsp"_s);

    // Precision is global, so it is put back even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { Precision = 1; });
    struct Case
    {
        QString stored;
        int precision;
    };
    // Unreadable, empty and too small values give 1; too large ones are cut to 5.
    const Case cases[] = {{u"3"_s, 3}, {u"0"_s, 1}, {u"x"_s, 1}, {u"-2"_s, 1}, {u"99"_s, 5}, {QString(), 1}};
    for (const Case &c : cases) {
        ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Precision"_s, c.stored));
        ReadPrecision();
        EXPECT_EQ(Precision, c.precision) << c.stored.toStdString();
    }
}
