#include "store/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// How many hourglasses are stacked: the override cursors set and not yet restored.
int stackedCursors()
{
    int count = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++count;
    }
    for (int i = 0; i < count; ++i)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    return count;
}

TEST(WaitCursor, ShowsTheHourglassForTheScopeAndPutsItBackOnEveryWayOut)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const WaitCursor hourglass;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // An exception that leaves the scope takes the hourglass with it.
    EXPECT_THROW(
        {
            const WaitCursor hourglass;
            throw std::runtime_error("out of memory");
        },
        std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Nested scopes stack and unstack.
    {
        const WaitCursor outer;
        {
            const WaitCursor inner;
            EXPECT_EQ(stackedCursors(), 2);
        }
        EXPECT_EQ(stackedCursors(), 1);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, RestoresEarlyAndShowsAgainWithoutUnbalancingTheStack)
{
    {
        WaitCursor hourglass;
        hourglass.restore();   // before a box that waits for the user
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        hourglass.restore();   // twice does nothing more
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        hourglass.show();
        hourglass.show();      // shown once however often it is asked
        EXPECT_EQ(stackedCursors(), 1);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    {
        WaitCursor later(false);   // set only once the user agreed
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        later.show();
        EXPECT_EQ(stackedCursors(), 1);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
