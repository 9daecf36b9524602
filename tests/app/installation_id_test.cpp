/*
 * Creates the main window twice in one fresh test home and checks that the 12-character id made by
 * the first is saved in the program settings and taken up again by the second.
 */
#include "mainwin/window/main_window.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/program_state.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(InstallationId, IsMadeOnceAndKeptInTheProgramSettings)
{
    ResetTestHome();
    ScriptedAnswerer answerer;
    InstallationId.clear();
    QString first;
    {
        TMain window;
        first = InstallationId;
    }
    ASSERT_EQ(first.size(), 12);
    EXPECT_TRUE(first.startsWith(u"L-^"_s));
    IniFile ini(ProgramSettingsFile);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Install"_s), first);

    // Emptying the global makes the second window supply the id itself; otherwise the comparison
    // would pass on the leftover value.
    InstallationId.clear();
    {
        TMain window;
        EXPECT_EQ(InstallationId, first);
    }
    EXPECT_TRUE(answerer.texts().isEmpty());
}
