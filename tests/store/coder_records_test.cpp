/*
 * Checks how a project's users, their rights and its options are stored in settings text and read
 * back. The record and option cases hold that text in an IniFile in memory, pass it to a reader or
 * writer and compare what comes back, so no file is touched. Two layouts of user records run
 * through them: scrambled Color #n values in [COLORS] and the older, plain User#n values in
 * [CODERS]. The rights cases work on a string read by position, which is padded when it comes from
 * a shorter, older record. One case changes the global current coder and has to put it back.
 */
#include "store/project/coder_records.h"

#include "store/ini_file.h"
#include "store/text/line_scrambler.h"
#include "store/program_state.h"
#include "store/project/project_options.h"
#include "store/project/rights.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Takes the settings as text and never loads or saves, so a case states exactly what a project
// contains.
IniFile iniOf(const QString &text)
{
    IniFile ini;
    ini.setText(text);
    return ini;
}

QStringList names(const QList<CoderRecord> &coders)
{
    QStringList result;
    for (const CoderRecord &coder : coders)
        result.append(coder.name);
    return result;
}

// Entries are indexed by right minus one, so right 1 is entry 0. Cases start from one state for
// all and then flip a single entry.
OptionChecks allChecked(bool checked)
{
    OptionChecks checks{};
    checks.fill(checked);
    return checks;
}

} // namespace

// Rights ---------------------------------------------------------------------------------------------

TEST(CoderRights, LegacyRightsArePaddedToFourteenThenToTwentyByAnyOptionChange)
{
    // Ten stored characters gain four ones: 0101010101 becomes 01010101011111. A position the
    // record never had therefore counts as granted.
    const CoderRecord legacy = ParsePlainCoderRecord(u"Anna/secret/0101010101"_s);
    EXPECT_EQ(legacy.rights, u"01010101011111"_s);

    // The boxes show the added positions as granted, so storing them changes none of them.
    const OptionChecks shown = OptionsFromRights(legacy.rights);
    EXPECT_TRUE(shown[RightViewVariables - 1]);
    EXPECT_TRUE(shown[RightModifyVariables - 1]);
    EXPECT_TRUE(shown[RightChangeMenuLevel - 1]);
    // The level comes from the same fourteen characters, which end before position 17, so it is
    // Full and is stored as 1. Short or Custom would put a 2 or a 3 there.
    const QString stored = RightsFromOptions(legacy.rights, shown, MenuLevelOfRights(legacy.rights));
    EXPECT_EQ(stored, u"01010101011111111111"_s);
    EXPECT_EQ(stored.size(), kRightsLength);

    // The current coder always holds twenty characters.
    EXPECT_EQ(CurrentRightsOf(legacy), u"01010101011111111111"_s);
    // Padding only lengthens: one character grows to three with ones added at the end, while five
    // characters asked to be three stay five.
    EXPECT_EQ(PadRights(u"0"_s, 3), u"011"_s);
    EXPECT_EQ(PadRights(u"00000"_s, 3), u"00000"_s);
}

TEST(CoderRights, OptionsWriteRightsOneToFifteenAndTheMenuLevelOnly)
{
    // The adjacent literals join into one string of twenty characters. The digits 5, 7 and 8 are
    // no values an option writes, so they show whether a kept position was really left alone.
    const QString rights = u"1000000000000000" u"5" u"1" u"78"_s;   // 16: kept, 17: level, 18-19: kept
    const QString granted = RightsFromOptions(rights, allChecked(true), MenuLevelMode::Custom);
    EXPECT_EQ(granted, u"1111111111111111" u"5" u"3" u"78"_s);
    // Starts from the granted string with every box cleared. Positions 1 to 15 fall to 0 and
    // position 17 goes from 3 to 2, but position 0 keeps its 1, so no option writes it.
    const QString refused = RightsFromOptions(granted, allChecked(false), MenuLevelMode::Short);
    EXPECT_EQ(refused, u"1000000000000000" u"5" u"2" u"78"_s);
}

struct MenuLevelCase
{
    const char *name;
    QString rights;
    MenuLevelMode level;
};

class MenuLevelTest : public testing::TestWithParam<MenuLevelCase> {};

// Positions count from 0, so the level is the eighteenth character. Here 2 gives Short and 3 gives
// Custom, while 0, 1, an unlisted digit such as 9, and a string too short to have the position
// give Full.
TEST_P(MenuLevelTest, PositionSeventeenChoosesTheMenuLevel)
{
    EXPECT_EQ(MenuLevelOfRights(GetParam().rights), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(CoderRights, MenuLevelTest, testing::Values(
    MenuLevelCase{"zero_is_full", u"11111111111111111011"_s, MenuLevelMode::Full},
    MenuLevelCase{"one_is_full", u"11111111111111111111"_s, MenuLevelMode::Full},
    MenuLevelCase{"two_is_short", u"11111111111111111211"_s, MenuLevelMode::Short},
    MenuLevelCase{"three_is_custom", u"00000000000000000300"_s, MenuLevelMode::Custom},
    MenuLevelCase{"other_is_full", u"11111111111111111911"_s, MenuLevelMode::Full},
    MenuLevelCase{"legacy_is_full", u"11111111111111"_s, MenuLevelMode::Full}),
    [](const auto &info) { return std::string(info.param.name); });

// CoderName and RightsString are globals, so they are saved first and restored last. The checks
// between are EXPECT, which carries on after a failure; an ASSERT would return early and leave
// Mira applied for later cases.
TEST(CoderRights, MenuLevelOfTheCurrentCoderFollowsTheAppliedUser)
{
    const QString keptName = CoderName;
    const QString keptRights = RightsString;
    // Nineteen characters, one short of the full length, so the size check also covers padding.
    // The 2 at position 17 is what MenuLevel() then returns.
    ApplyCurrentCoder(CoderRecord{u"Mira"_s, QString(), u"0000000000000000021"_s, QString()});
    EXPECT_EQ(CoderName, u"Mira"_s);
    EXPECT_EQ(RightsString.size(), kRightsLength);
    EXPECT_EQ(MenuLevel(), 2);
    EXPECT_FALSE(HasRight(RightAdministrator));
    CoderName = keptName;
    RightsString = keptRights;
}

// Availability follows the option that an entry depends on, not its own check: RightCodingFeatures
// stays available while unchecked, and so does RightModifyCodebook in the second half, once coding
// features are on.
TEST(CoderRights, DependentOptionsFollowCodingFeaturesAndViewContentOfVariables)
{
    OptionChecks checks = allChecked(true);
    checks[RightCodingFeatures - 1] = false;
    for (int right : {RightModifyCodebook, RightAssignRemoveCodings, RightViewOtherUsersCodings, RightCodingRetrieval})
        EXPECT_FALSE(IsOptionAvailable(right, checks)) << right;
    for (int right : {RightAddDeleteCases, RightModifyVariables, RightContentAnalysis, RightAddDeleteVariables,
                      RightStatisticalAnalysis, RightCodingFeatures, RightModifyDocuments, RightViewCommandLog})
        EXPECT_TRUE(IsOptionAvailable(right, checks)) << right;

    checks = allChecked(false);
    checks[RightCodingFeatures - 1] = true;
    for (int right : {RightAddDeleteCases, RightModifyVariables, RightContentAnalysis, RightAddDeleteVariables,
                      RightStatisticalAnalysis})
        EXPECT_FALSE(IsOptionAvailable(right, checks)) << right;
    EXPECT_TRUE(IsOptionAvailable(RightModifyCodebook, checks));
    EXPECT_TRUE(IsOptionAvailable(RightViewVariables, checks));
}

// Records --------------------------------------------------------------------------------------------

TEST(CoderRecords, ScrambledRecordsReadBackAndHideTheirText)
{
    // The fields carry accents, quotes, blanks and characters with a meaning in INI text, such as
    // the equals sign and the bracket. An empty colour has to survive as well.
    const QList<CoderRecord> records = {
        {u"Tulip"_s, u"TULIP"_s, QString(20, u'1'), u"255"_s},
        {u"Zoë Ångström"_s, u"pass word"_s, u"01111111111111111111"_s, QString()},
        {u"\"Quoted\""_s, u"=;[x]"_s, u"00000000000000000300"_s, u"16711680"_s},
    };
    for (const CoderRecord &record : records) {
        const QString stored = ScrambleCoderRecord(record);
        EXPECT_FALSE(stored.contains(record.name)) << stored.toStdString();
        EXPECT_FALSE(stored.contains(u'\n'));
        EXPECT_EQ(UnscrambleCoderRecord(stored), record);
        EXPECT_EQ(UnscrambleLine(stored, kCoderRecordKey), CoderRecordText(record));
    }
    // A record that is cut short gives empty fields, the rights padded as an older record's.
    const CoderRecord cut = UnscrambleCoderRecord(ScrambleLine(u"Ola/pw"_s, kCoderRecordKey));
    EXPECT_EQ(cut, (CoderRecord{u"Ola"_s, u"pw"_s, QString(kLegacyRightsLength, u'1'), QString()}));
}

TEST(CoderRecords, EveryStoredUserIsReadOneAsWellAsMany)
{
    IniFile ini;
    // The braces fill userLogon, fromList and coders in that order. The two flags differ, so
    // mixing them up on the way would show.
    ProjectUsers one{true, false, {{u"Solo"_s, u"pw"_s, u"11111111111111111311"_s, u"42"_s}}};
    ASSERT_TRUE(WriteProjectUsers(ini, one));
    // Foreground holds the number of stored users. A count of 0 is treated further down like a
    // missing one.
    EXPECT_EQ(ini.readString(u"COLORS"_s, u"Foreground"_s), u"1"_s);
    const ProjectUsers read = ReadProjectUsers(ini);
    EXPECT_TRUE(read.userLogon);
    EXPECT_FALSE(read.fromList);
    EXPECT_EQ(read.coders, one.coders);

    // None stored: the two default users.
    const ProjectUsers none = ReadProjectUsers(iniOf(u"[OPTIONS]\nMax levels=5\n"_s));
    EXPECT_EQ(none.coders, DefaultCoders());
    EXPECT_EQ(names(none.coders), (QStringList{u"Tulip"_s, u"Guest"_s}));
    EXPECT_EQ(ReadProjectUsers(iniOf(u"[COLORS]\nForeground=0\n"_s)).coders, DefaultCoders());
}

TEST(CoderRecords, OlderCodersSectionIsReadOnlyWithoutForeground)
{
    // User#1 has ten rights, which are padded to fourteen. User#2 has a fourth field, which this
    // layout does not take as a colour, so the colour comes back empty.
    const QString older = u"[CODERS]\nUser Logon=1\nFrom list=1\nNb=2\n"
                          u"User#1=Boss/BOSS/1111111111\nUser#2=Ann/ann/0101010101/extra\n"_s;
    const ProjectUsers users = ReadProjectUsers(iniOf(older));
    EXPECT_TRUE(users.userLogon);
    EXPECT_TRUE(users.fromList);
    ASSERT_EQ(users.coders.size(), 2);
    EXPECT_EQ(users.coders.at(0), (CoderRecord{u"Boss"_s, u"BOSS"_s, u"11111111111111"_s, QString()}));
    EXPECT_EQ(users.coders.at(1), (CoderRecord{u"Ann"_s, u"ann"_s, u"01010101011111"_s, QString()}));

    IniFile both = iniOf(older);
    // Writing moves a project to the newer section and removes the older one. User Logon=1 goes
    // with it, so the flag written here as false is the one that counts.
    ASSERT_TRUE(WriteProjectUsers(both, ProjectUsers{false, false, {users.coders.at(0)}}));
    EXPECT_FALSE(both.hasSection(u"CODERS"_s));
    EXPECT_EQ(names(ReadProjectUsers(both).coders), QStringList{u"Boss"_s});
    EXPECT_FALSE(ProjectRequiresLogon(both));
}

TEST(CoderRecords, BrokenCountsAndRecordsGiveNoPhantomUsers)
{
    const QString good = ScrambleCoderRecord({u"Kept"_s, u"k"_s, u"01111111111111111111"_s, QString()});
    const QString emptyName = ScrambleCoderRecord({QString(), u"x"_s, u"11111111111111111111"_s, QString()});
    // A count far beyond the records, a gap, and a record without a user name.
    const IniFile ini = iniOf(u"[COLORS]\nForeground=2147483647\nColor #2="_s + good + u"\nColor #3="_s
                              + emptyName + u"\n[CODES]\nColor #4=not ours\n"_s);
    // Color #1 is the gap, Color #3 has no name and Color #4 stands in another section, so only
    // Color #2 is left. The count is the largest signed 32-bit number; a loop trying each number
    // up to it would make over two billion look-ups.
    const ProjectUsers users = ReadProjectUsers(ini);
    EXPECT_EQ(names(users.coders), QStringList{u"Kept"_s});

    // A count that is negative or no number means no stored users, so the default ones come back
    // even with a readable Color #1 present.
    EXPECT_EQ(ReadProjectUsers(iniOf(u"[COLORS]\nForeground=-3\n"_s)).coders, DefaultCoders());
    EXPECT_EQ(ReadProjectUsers(iniOf(u"[COLORS]\nForeground=lots\nColor #1="_s + good)).coders, DefaultCoders());
}

TEST(CoderRecords, WritingReplacesTheUserSectionsAndKeepsTheRest)
{
    // Color #7 lies beyond the two users written, so it vanishes only if the whole section is
    // replaced and not just the keys in use.
    IniFile ini = iniOf(u"[CODES]\nCode A\n[COLORS]\nColor #7=stale\nForeground=7\n[CODERS]\nNb=1\nUser#1=Old/x/1\n"
                        u"[OPTIONS]\nMax levels=6\n"_s);
    const ProjectUsers users{false, true, DefaultCoders()};
    ASSERT_TRUE(WriteProjectUsers(ini, users));
    EXPECT_EQ(ini.sectionLines(u"CODES"_s), QStringList{u"Code A"_s});
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Max levels"_s), u"6"_s);
    EXPECT_FALSE(ini.hasSection(u"CODERS"_s));
    EXPECT_EQ(ini.sectionKeys(u"COLORS"_s),
              (QStringList{u"Custom"_s, u"Background"_s, u"Foreground"_s, u"Color #1"_s, u"Color #2"_s}));
    IniFile reread;
    reread.setText(ini.toText());
    const ProjectUsers read = ReadProjectUsers(reread);
    EXPECT_EQ(read.coders, users.coders);
    EXPECT_TRUE(read.fromList);
}

struct LogonRequiredCase
{
    const char *name;
    QString text;
    bool required;
};

class LogonRequiredTest : public testing::TestWithParam<LogonRequiredCase> {};

// A Custom value in [COLORS] settles it, even as 0 against an older User Logon=1. Missing or
// empty, it leaves the decision to User Logon, and with neither present no logon is required.
TEST_P(LogonRequiredTest, CustomDecidesElseTheOlderUserLogon)
{
    EXPECT_EQ(ProjectRequiresLogon(iniOf(GetParam().text)), GetParam().required);
}

INSTANTIATE_TEST_SUITE_P(CoderRecords, LogonRequiredTest, testing::Values(
    LogonRequiredCase{"custom_on", u"[COLORS]\nCustom=1\n"_s, true},
    LogonRequiredCase{"custom_off_wins", u"[COLORS]\nCustom=0\n[CODERS]\nUser Logon=1\n"_s, false},
    LogonRequiredCase{"older_on", u"[CODERS]\nUser Logon=1\n"_s, true},
    LogonRequiredCase{"empty_custom_falls_back", u"[COLORS]\nCustom=\n[CODERS]\nUser Logon=1\n"_s, true},
    LogonRequiredCase{"nothing", u"[OPTIONS]\nMax levels=4\n"_s, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct LogonUserCase
{
    const char *name;
    QString user;
    QString password;
    int found;
};

class LogonUserTest : public testing::TestWithParam<LogonUserCase> {};

// Names are compared without regard to case or to blanks around them. Passwords ignore case too,
// but blanks count, so TULIP with a blank after it is refused. Guest, stored without a password,
// is found with an empty one and refused with x.
TEST_P(LogonUserTest, NameAndPasswordPickTheUser)
{
    const QList<CoderRecord> coders = {{u"Tulip"_s, u"TULIP"_s, QString(20, u'1'), QString()},
                                       {u"Guest"_s, QString(), QString(20, u'0'), QString()},
                                       {u"Ann Lee"_s, u"Marigold"_s, NewCoderRights(), QString()}};
    EXPECT_EQ(FindLogonUser(coders, GetParam().user, GetParam().password), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(CoderRecords, LogonUserTest, testing::Values(
    LogonUserCase{"exact", u"Tulip"_s, u"TULIP"_s, 0},
    LogonUserCase{"any_case", u"tULIP"_s, u"tulip"_s, 0},
    LogonUserCase{"blanks_around_name", u"  Ann Lee "_s, u"marigold"_s, 2},
    LogonUserCase{"empty_password", u"guest"_s, QString(), 1},
    LogonUserCase{"wrong_password", u"Tulip"_s, u"TULIP "_s, -1},
    LogonUserCase{"guest_needs_no_password_only", u"Guest"_s, u"x"_s, -1},
    LogonUserCase{"unknown", u"Nobody"_s, QString(), -1},
    LogonUserCase{"no_name", QString(), QString(), -1}),
    [](const auto &info) { return std::string(info.param.name); });

// CoderRecordProblem returns an empty text when the entry is acceptable. Its index is -1 for a new
// user, or the position of the user being edited, whose own name must not count as taken. A slash
// separates the fields of a plain record, so none may contain one.
TEST(CoderRecords, NewUsersNeedAFreeNameWithoutSlashOrTab)
{
    const QList<CoderRecord> coders = DefaultCoders();
    EXPECT_TRUE(CoderRecordProblem(coders, -1, u"Ann"_s, u"pw"_s).isEmpty());
    EXPECT_FALSE(CoderRecordProblem(coders, -1, u"  "_s, u"pw"_s).isEmpty());
    EXPECT_FALSE(CoderRecordProblem(coders, -1, u"A/B"_s, u"pw"_s).isEmpty());
    EXPECT_FALSE(CoderRecordProblem(coders, -1, u"Ann"_s, u"p\tw"_s).isEmpty());
    EXPECT_FALSE(CoderRecordProblem(coders, -1, u"guest"_s, u"pw"_s).isEmpty());
    EXPECT_TRUE(CoderRecordProblem(coders, 1, u"Guest"_s, u"new"_s).isEmpty());   // its own name
    EXPECT_EQ(NewCoderRights(), u"01111111111111111111"_s);
}

// Options --------------------------------------------------------------------------------------------

TEST(ProjectOptionsFile, OptionsRoundTripWithTheDescriptionOnOneLine)
{
    ProjectOptions options = DefaultProjectOptions();
    options.description = u"First line\r\nSecond\tcolumn\r\n\"quoted\""_s;
    options.showDescription = true;
    options.maxLevels = 7;
    options.rightToLeft = true;
    options.noCompression = true;
    options.logCoding = false;
    IniFile ini;
    ASSERT_TRUE(WriteProjectOptions(ini, options));
    // The stored value must be free of line feeds and TABs, yet the description read back at the
    // end has to hold its CRLF pairs, TAB and quotes again.
    const QString stored = ini.readString(u"OPTIONS"_s, u"File desc"_s);
    EXPECT_FALSE(stored.contains(u'\n'));
    EXPECT_FALSE(stored.contains(u'\t'));
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Log Access"_s), u"1"_s);
    EXPECT_FALSE(ini.hasKey(u"OPTIONS"_s, u"Backup Location"_s));

    IniFile reread;
    reread.setText(ini.toText());
    EXPECT_EQ(ReadProjectOptions(reread), options);
}

struct MaxLevelsCase
{
    const char *name;
    QString value;
    int levels;
};

class MaxLevelsTest : public testing::TestWithParam<MaxLevelsCase> {};

// A value that is empty or no number gives 4. A number outside the range moves to the nearer end:
// 40 becomes 9 and 1 becomes 2.
TEST_P(MaxLevelsTest, MaxLevelsStaysWithinTwoToNine)
{
    const ProjectOptions options = ReadProjectOptions(iniOf(u"[OPTIONS]\nMax levels="_s + GetParam().value));
    EXPECT_EQ(options.maxLevels, GetParam().levels);
}

INSTANTIATE_TEST_SUITE_P(ProjectOptionsFile, MaxLevelsTest, testing::Values(
    MaxLevelsCase{"stored", u"6"_s, 6},
    MaxLevelsCase{"not_a_number", u"deep"_s, 4},
    MaxLevelsCase{"empty", QString(), 4},
    MaxLevelsCase{"too_deep", u"40"_s, 9},
    MaxLevelsCase{"too_flat", u"1"_s, 2}),
    [](const auto &info) { return std::string(info.param.name); });
