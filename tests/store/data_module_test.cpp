/*
 * Tests what the data module does around the case table: date formats, case ids, signals, counting
 * and the second table. Calls such as post() and first() on a table set off the module's own work,
 * which fills in ids, sets ProjectModified and emits request signals that the tests count with
 * QSignalSpy. A spy's total runs on through its test, so an unchanged number means that nothing
 * more was sent. Flags and formats are globals that outlive a module, which is why the fixture
 * clears ProjectModified after its own posts and the date tests save the settings they start from.
 */
#include "store/project/data_module.h"

#include "project_fixture.h"

#include "platform/table/table_dates.h"
#include "store/project/case_table_schema.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Starts each test with three cases, Anna, Bob and Carl, in that order, with Anna current.
// ProjectModified is cleared last because appending the cases posts them, and a post marks the
// project.
class DataModule : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable();
        for (const char16_t *name : {u"Anna", u"Bob", u"Carl"})
            appendCase({{u"NAME"_s, QString::fromUtf16(name)}});
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        ASSERT_TRUE(dm().Table1.first());
        ProjectModified = false;
    }
};

// One startup date format together with the three settings a new module must derive from it: the
// separator, the engine's format and the program's format.
struct DateFormatCase
{
    const char *name;
    QString locale;
    QChar separator;
    QString engine;
    QString program;
};

class DateFormats : public testing::TestWithParam<DateFormatCase>
{
};

} // namespace

TEST_P(DateFormats, EngineAndProgramAgree)
{
    const DateFormatCase &c = GetParam();
    const QString saved = StartupShortDateFormat;
    const QString savedEngine = TableDateFormat();
    // Must be set before the module is constructed, since it is the constructor that turns it into
    // the engine's and the program's formats.
    StartupShortDateFormat = c.locale;
    {
        TDM module;
        EXPECT_EQ(TableDateFormat(), c.engine);
        EXPECT_EQ(ProgramShortDateFormat, c.program);
        EXPECT_EQ(ProgramDateSeparator, c.separator);
    }
    StartupShortDateFormat = saved;
    ASSERT_TRUE(SetTableDateFormat(savedEngine));
}

// In "two_digit_year", d/M/yy becomes DD/MM/YYYY for the engine and d/M/yyyy for the program: both
// get a four-digit year, but only the engine gets two-digit days and months.
INSTANTIATE_TEST_SUITE_P(
    DataModule, DateFormats,
    testing::Values(DateFormatCase{"day_first", u"dd.MM.yyyy"_s, u'.', u"DD.MM.YYYY"_s, u"dd.MM.yyyy"_s},
                    DateFormatCase{"month_first", u"M/d/yyyy"_s, u'/', u"MM/DD/YYYY"_s, u"M/d/yyyy"_s},
                    DateFormatCase{"year_first", u"yyyy-MM-dd"_s, u'-', u"YYYY-MM-DD"_s, u"yyyy-MM-dd"_s},
                    DateFormatCase{"two_digit_year", u"d/M/yy"_s, u'/', u"DD/MM/YYYY"_s, u"d/M/yyyy"_s},
                    // A separator the engine does not take for the order: both use '/'.
                    DateFormatCase{"year_first_dots", u"yyyy.MM.dd"_s, u'/', u"YYYY/MM/DD"_s, u"yyyy/MM/dd"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DataModuleDates, TheCurrentSeparatorDecidesAsTheOrderAllows)
{
    const QChar saved = ProgramDateSeparator;
    ProgramDateSeparator = u'.';
    EXPECT_EQ(BuildAdsDateFormat(u"dd.MM.yyyy"_s), u"DD.MM.YYYY"_s);
    ProgramDateSeparator = u'-';
    // A day-first order does not take '-', so the result has '/' instead. The call also writes
    // that choice back to ProgramDateSeparator, which is why the test sets the separator anew
    // before the next call.
    EXPECT_EQ(BuildAdsDateFormat(u"dd/MM/yyyy"_s), u"DD/MM/YYYY"_s);
    EXPECT_EQ(ProgramDateSeparator, u'/');
    ProgramDateSeparator = u'.';
    EXPECT_EQ(BuildAdsDateFormat(u"MM-dd-yyyy"_s), u"MM-DD-YYYY"_s);
    ProgramDateSeparator = saved;
}

TEST_F(DataModule, EveryPostFillsAnEmptyCaseId)
{
    DbfTable &table = dm().Table1;
    const QString first = table.asString(u"R3C_N0"_s);
    EXPECT_EQ(first.size(), 10);
    EXPECT_TRUE(first.startsWith(u'^'));
    // An existing id stays.
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(table.setValue(u"NAME"_s, u"Ann"_s));
    ASSERT_TRUE(table.post());
    EXPECT_EQ(table.asString(u"R3C_N0"_s), first);
    // An id cleared by hand, and a case appended long after the commands that append: both get one.
    ASSERT_TRUE(table.edit());
    // An id emptied in an edit is not brought back: the post makes a new one, different from the
    // first.
    ASSERT_TRUE(table.setAsString(u"R3C_N0"_s, QString()));
    ASSERT_TRUE(table.post());
    EXPECT_EQ(table.asString(u"R3C_N0"_s).size(), 10);
    EXPECT_NE(table.asString(u"R3C_N0"_s), first);
    appendCase({{u"NAME"_s, u"Dora"_s}});
    EXPECT_EQ(table.asString(u"R3C_N0"_s).size(), 10);
    EXPECT_TRUE(ProjectModified);

    // A table without the field posts as it is.
    QString error;
    const QString other = path(u"plain.dbf"_s);
    ASSERT_TRUE(CreateTable(other, u"NAME,C,10"_s, &error));
    ASSERT_TRUE(dm().OpenTable2(other, &error)) << error.toStdString();
    ASSERT_TRUE(dm().Table2.append());
    ASSERT_TRUE(dm().Table2.setValue(u"NAME"_s, u"x"_s));
    EXPECT_TRUE(dm().Table2.post());
    EXPECT_TRUE(dm().CloseTable2());
}

TEST_F(DataModule, PostsMarkTheProjectAndEnableSaveUnlessFastBrowsing)
{
    QSignalSpy save(&dm(), &TDM::SaveEnableRequested);
    ASSERT_TRUE(dm().Table1.edit());
    ASSERT_TRUE(dm().Table1.setValue(u"AGE"_s, 3));
    ASSERT_TRUE(dm().Table1.post());
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(save.count(), 1);

    ProjectModified = false;
    dm().StartFastBrowsing();
    EXPECT_TRUE(FastBrowsingMode);
    ASSERT_TRUE(dm().Table1.edit());
    ASSERT_TRUE(dm().Table1.setValue(u"AGE"_s, 4));
    ASSERT_TRUE(dm().Table1.post());
    // The post during fast browsing did not ask for Save to be enabled, and stopping does not make
    // up for it: the count stays 1. The project is marked as changed all the same.
    dm().StopFastBrowsing();
    EXPECT_FALSE(FastBrowsingMode);
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(save.count(), 1);
}

TEST_F(DataModule, TheCurrentCaseIsFollowedUnlessAWalkRuns)
{
    QSignalSpy read(&dm(), &TDM::ReadRecordRequested);
    QSignalSpy repaint(&dm(), &TDM::CaseGridRepaintRequested);
    QSignalSpy post(&dm(), &TDM::PostDocumentRequested);
    ASSERT_TRUE(dm().Table1.next());
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(repaint.count(), 1);
    EXPECT_EQ(post.count(), 1);   // the editor's pending changes go into the case it leaves

    // Each flag is tried alone and cleared again before the next, so any one of them must be
    // enough to hold back the reading of the case.
    for (bool *flag : {&ScanningCases, &AppendingCases, &FastBrowsingMode}) {
        *flag = true;
        ASSERT_TRUE(dm().Table1.first());
        *flag = false;
    }
    EXPECT_EQ(read.count(), 1);
    // One repaint came from next() and one from each first(): 1 + 3 = 4, although the last two
    // calls start on the case that is already first. The flags do not hold back the repaint.
    EXPECT_EQ(repaint.count(), 4);
}

TEST_F(DataModule, AWalkBetweenDisableAndEnableRefreshesNothingAndTheMarksOnceAfter)
{
    QSignalSpy read(&dm(), &TDM::ReadRecordRequested);
    QSignalSpy data(&dm(), &TDM::Table1DataChanged);
    QSignalSpy marks(&dm(), &TDM::RefreshBookmarksRequested);
    dm().Table1DisableControls();
    dm().Table1DisableControls();   // a helper of the walk
    EXPECT_FALSE(dm().DataSource1Attached());
    ASSERT_TRUE(dm().Table1.first());
    for (; !dm().Table1.eof(); (void)dm().Table1.next()) {
        ASSERT_TRUE(dm().Table1.edit());
        ASSERT_TRUE(dm().Table1.setValue(u"AGE"_s, 1));
        ASSERT_TRUE(dm().Table1.post());
    }
    EXPECT_EQ(read.count(), 0);
    EXPECT_EQ(data.count(), 0);
    // One call undoes both disables above, so a helper that leaves its own disable open cannot
    // keep the controls off after the walk. The three posts of the walk show up as a single data
    // change.
    dm().Table1EnableControls();
    EXPECT_TRUE(dm().DataSource1Attached());
    EXPECT_FALSE(dm().Table1.controlsDisabled());   // every nested disable undone
    EXPECT_EQ(marks.count(), 1);
    EXPECT_EQ(data.count(), 1);
    ASSERT_TRUE(dm().Table1.first());
    EXPECT_EQ(read.count(), 1);
}

TEST_F(DataModule, TheCountIsTheTrueCount)
{
    EXPECT_EQ(dm().Table1FilteredRecordCount(), 3);
    ASSERT_TRUE(dm().Table1.setFilter(u"NAME = 'Bob'"_s));
    ASSERT_TRUE(dm().Table1.setFiltered(true));
    EXPECT_EQ(dm().Table1FilteredRecordCount(), 1);
    // The filter is replaced while filtering is on, and the count follows at once. No match gives
    // 0, and so does a closed table below.
    ASSERT_TRUE(dm().Table1.setFilter(u"NAME = 'Nobody'"_s));
    EXPECT_EQ(dm().Table1FilteredRecordCount(), 0);
    dm().Table1.close();
    EXPECT_EQ(dm().Table1FilteredRecordCount(), 0);
}

TEST_F(DataModule, ClearRecordEmptiesEveryField)
{
    ASSERT_TRUE(dm().Table1.edit());
    ASSERT_TRUE(dm().Table1.setValue(u"AGE"_s, 5));
    ASSERT_TRUE(dm().Table1.post());
    // Leaves the case in editing, so the post follows without another edit(). AGE becomes null and
    // not 0, and the emptied id is filled in again by the post.
    dm().ClearRecord();
    ASSERT_TRUE(dm().Table1.post());
    EXPECT_EQ(dm().Table1.asString(u"NAME"_s), QString());
    EXPECT_TRUE(dm().Table1.isNull(dm().Table1.fieldIndex(u"AGE"_s)));
    EXPECT_EQ(dm().Table1.asString(u"R3C_N0"_s).size(), 10);   // a fresh id on the post
}

TEST_F(DataModule, Table2OnTheCaseTableTakesItOverAndGivesItBack)
{
    ASSERT_TRUE(dm().Table1.gotoRecord(2));
    QString error;
    // Opening the case table's own file as Table2 closes Table1. CloseTable2() opens it again on
    // record 2, where it stood, and the case added meanwhile makes the count 3 + 1 = 4.
    ASSERT_TRUE(dm().OpenTable2(DataFile, &error)) << error.toStdString();
    EXPECT_FALSE(dm().Table1.isOpen());
    ASSERT_TRUE(dm().Table2.append());
    ASSERT_TRUE(dm().Table2.setValue(u"NAME"_s, u"Eve"_s));
    ASSERT_TRUE(dm().Table2.post());
    EXPECT_EQ(dm().Table2.asString(u"R3C_N0"_s).size(), 10);
    EXPECT_TRUE(ProjectModified);   // the case table's own file
    ASSERT_TRUE(dm().CloseTable2(&error)) << error.toStdString();
    ASSERT_TRUE(dm().Table1.isOpen());
    EXPECT_EQ(dm().Table1.recordNumber(), 2);
    EXPECT_EQ(dm().Table1.recordCount(), 4);

    // Another file: the project is not changed by its posts.
    ProjectModified = false;
    const QString other = path(u"Other.DBF"_s);
    ASSERT_TRUE(CreateTable(other, ProjectTest::CaseTableDefinitions(), &error));
    ASSERT_TRUE(dm().OpenTable2(other, &error)) << error.toStdString();
    EXPECT_TRUE(dm().Table1.isOpen());
    ASSERT_TRUE(dm().Table2.append());
    ASSERT_TRUE(dm().Table2.setValue(u"NAME"_s, u"x"_s));
    ASSERT_TRUE(dm().Table2.post());
    EXPECT_FALSE(ProjectModified);
    EXPECT_TRUE(dm().CloseTable2());

    // A file that does not open leaves the case table where it was.
    EXPECT_FALSE(dm().OpenTable2(path(u"missing.dbf"_s), &error));
    EXPECT_TRUE(dm().Table1.isOpen());
}

TEST_F(DataModule, ClosingAllIndexesPostsTheDocumentFirst)
{
    QSignalSpy post(&dm(), &TDM::PostDocumentRequested);
    ASSERT_TRUE(dm().Table1.createOrder(u"MAIN"_s, u"NAME"_s));
    ASSERT_TRUE(dm().Table1.setActiveOrder(u"MAIN"_s));
    // The order MAIN is active at this point, and the call must remove it as well, so no order
    // name is left.
    dm().Table1ADSCloseAllIndexes();
    EXPECT_GE(post.count(), 1);
    EXPECT_TRUE(dm().Table1.orderNames().isEmpty());
}

TEST_F(DataModule, TheModuleIsReachableWhileItExists)
{
    EXPECT_EQ(DM, &dm());
    m_dm.reset();
    // Destroying the module sets DM to null, and constructing another one sets it again, so code
    // that uses DM must allow for null in between.
    EXPECT_EQ(DM, nullptr);
    m_dm = std::make_unique<TDM>();
    EXPECT_EQ(DM, m_dm.get());
}
