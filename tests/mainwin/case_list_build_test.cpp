// The case list worked out from a case table without a window: order, filter, grouping, descriptions.

#include "mainwin/case_list_build.h"

#include "analysis/code_filter.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/case_filter_state.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Holds the four fields of a list entry that the tests compare. The defaulted equality lets a
// whole list be checked in one expectation, so a field added here takes part in those comparisons
// too.
struct Line
{
    CaseListItem::Kind kind;
    int depth;
    QString text;
    int record;
    bool operator==(const Line &) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Line. A failing comparison then reads as, for example, group 0 'Bergen' 0 or case 2 ' Dan #4' 4
// instead of raw bytes.
void PrintTo(const Line &line, std::ostream *out)
{
    *out << (line.kind == CaseListItem::Kind::Group ? "group " : "case ") << line.depth << " '"
         << line.text.toStdString() << "' " << line.record;
}

class CaseListBuildTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        const QString file = m_dir.filePath(u"TesseraProj.DBF"_s);
        ASSERT_TRUE(CreateTable(file, u"R3C_N0,C,10,0,NULL;NAME,C,10,0,NULL;TOWN,C,10,0,NULL;SIDE,C,5,0,NULL;"
                                      u"AGE,I,4,0,NULL;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_cases.open(file));
        // The position in this list fixes the record number, Ann being 1 and Eve 5, and the
        // expected lists below rely on it. Towns and sides are mixed on purpose in the sense that
        // record order differs from grouped order: Oslo comes first here, but Bergen in the
        // grouped list.
        const QList<std::tuple<QString, QString, QString, int>> cases = {
            {u"Ann"_s, u"Oslo"_s, u"west"_s, 30}, {u"Bob"_s, u"Bergen"_s, u"west"_s, 40},
            {u"Cid"_s, u"Oslo"_s, u"east"_s, 50}, {u"Dan"_s, u"Bergen"_s, u"east"_s, 60},
            {u"Eve"_s, u"Oslo"_s, u"west"_s, 70}};
        for (const auto &[name, town, side, age] : cases) {
            ASSERT_TRUE(m_cases.append());
            ASSERT_TRUE(m_cases.setValue(u"NAME"_s, name));
            ASSERT_TRUE(m_cases.setValue(u"TOWN"_s, town));
            ASSERT_TRUE(m_cases.setValue(u"SIDE"_s, side));
            ASSERT_TRUE(m_cases.setValue(u"AGE"_s, age));
            ASSERT_TRUE(m_cases.post());
        }
        // The built text gains a leading blank that is not in this pattern: record 4 becomes " Dan
        // #4".
        m_descriptor.Description = u"{NAME} #{CASENUM}"_s;
    }

    // Runs the list builder over the table from SetUp, with the descriptor's grouping and the
    // filter expression replaced by the arguments. The description stays the one from SetUp.
    CaseListBuild build(const QString &group, const QString &filter, bool makeOrder = true)
    {
        m_descriptor.Group = group;
        CaseFilterState state;
        state.caseExpression = filter;
        return BuildCaseList(m_cases, m_descriptor, state, CodingCountScope{u"Anna"_s, true}, makeOrder);
    }

    static QList<Line> lines(const CaseListBuild &built)
    {
        QList<Line> out;
        for (const CaseListItem &item : built.items)
            out.append({item.kind, item.depth, item.text, item.recordNumber});
        return out;
    }

    // Members are destroyed in reverse order, so declaring the directory before the table lets the
    // table go first, while its file still exists. Keep this order.
    QTemporaryDir m_dir;
    DbfTable m_cases;
    CaseDescriptor m_descriptor;
};

constexpr auto Group = CaseListItem::Kind::Group;
constexpr auto Case = CaseListItem::Kind::Case;

TEST_F(CaseListBuildTest, TheFilteredCasesAreGroupedInTwoLevelsWithTheirDescriptions)
{
    // The condition drops Ann, aged 30, and leaves Bob, Cid, Dan and Eve. The total still counts
    // the 5 records of the table, while the rows hold the 4 that pass.
    const CaseListBuild built = build(JoinGrouping(u"TOWN"_s, u"SIDE"_s), u"AGE > 35"_s);
    EXPECT_TRUE(built.filtered);
    EXPECT_TRUE(built.filterError.isEmpty());
    EXPECT_FALSE(built.orderFailed);
    EXPECT_EQ(built.total, 5);
    EXPECT_EQ(built.levels, 2);
    EXPECT_EQ(built.rows.size(), 4u);
    // Group lines carry record 0. The town stands at depth 0, the side at depth 1 and the case at
    // depth 2, so Dan, record 4, comes ahead of Bob, record 2, because "east" sorts before "west"
    // within Bergen.
    EXPECT_EQ(lines(built), (QList<Line>{{Group, 0, u"Bergen"_s, 0},
                                         {Group, 1, u"east"_s, 0},
                                         {Case, 2, u" Dan #4"_s, 4},
                                         {Group, 1, u"west"_s, 0},
                                         {Case, 2, u" Bob #2"_s, 2},
                                         {Group, 0, u"Oslo"_s, 0},
                                         {Group, 1, u"east"_s, 0},
                                         {Case, 2, u" Cid #3"_s, 3},
                                         {Group, 1, u"west"_s, 0},
                                         {Case, 2, u" Eve #5"_s, 5}}));
    // The filter stays in force on the table and the table's order is the list's.
    EXPECT_TRUE(m_cases.isFiltered());
    EXPECT_EQ(m_cases.activeOrder(), u"MAIN"_s);
    // The walk leaves the table at its end: the window's move to the case it shows reads that case.
    EXPECT_TRUE(m_cases.eof());
}

TEST_F(CaseListBuildTest, AGroupThatIsNoFieldGivesWayAndABadFilterListsEveryCase)
{
    // Both inputs are faulty at once. GONE is not a column, so TOWN moves up to be the single
    // level, and the comparison without a right-hand side yields an error text and an unfiltered
    // list of 5 rows instead of an empty one.
    const CaseListBuild built = build(JoinGrouping(u"GONE"_s, u"TOWN"_s), u"AGE >"_s);
    EXPECT_EQ(built.group, JoinGrouping(u"TOWN"_s, QString()));
    EXPECT_EQ(built.levels, 1);
    EXPECT_FALSE(built.filtered);
    EXPECT_FALSE(built.filterError.isEmpty());
    EXPECT_EQ(built.rows.size(), 5u);
    EXPECT_EQ(lines(built).first(), (Line{Group, 0, u"Bergen"_s, 0}));
}

TEST_F(CaseListBuildTest, WithoutGroupingTheRowsKeepTheTablesOrder)
{
    // With zero levels no group lines are added, so the number of items equals the number of rows.
    const CaseListBuild built = build(QString(), QString());
    EXPECT_EQ(built.levels, 0);
    EXPECT_FALSE(built.filtered);
    QList<int> records;
    for (const CaseRow &row : built.rows)
        records.append(row.recordNumber);
    EXPECT_EQ(records, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(built.items.size(), 5u);
}

TEST_F(CaseListBuildTest, CaseRowsOfTheShownCasesLeaveTheCurrentCase)
{
    // The filter is set on the table itself here, not through the list builder, and leaves the
    // Oslo cases 1, 3 and 5.
    ASSERT_TRUE(m_cases.setFilter(u"TOWN = 'Oslo'"_s));
    ASSERT_TRUE(m_cases.setFiltered(true));
    // Stands on the middle one of the three shown cases, so that a walk which ended at the first
    // or the last record would be noticed below.
    ASSERT_TRUE(m_cases.gotoRecord(3));
    int calls = 0;
    // The callback is run once per row with the filtered total, 3 and not 5. It counts its calls
    // and returns true each time, as the counter is already above zero when compared.
    const std::vector<CaseRow> rows = ReadCaseRows(m_cases, CaseSelection::Shown, u"{NAME}"_s, -1, -1,
                                                   [&calls](int, int total) {
                                                       EXPECT_EQ(total, 3);
                                                       return ++calls > 0;
                                                   });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(1).recordNumber, 3);
    EXPECT_EQ(rows.at(1).description, u" Cid"_s);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(m_cases.recordNumber(), 3);
    EXPECT_FALSE(m_cases.eof());
}

} // namespace
