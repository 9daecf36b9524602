// The walk over the case table's cases and the search of a case by its id.

#include "store/project/case_table_walk.h"

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CaseTableWalkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        const QString file = m_dir.filePath(u"TesseraProj.DBF"_s);
        ASSERT_TRUE(CreateTable(file, u"R3C_N0,C,10,0,NULL;ROLE,I,4,0,NULL;NAME,C,10,0,NULL;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_cases.open(file));
        // Five cases: roles 2, 1, 2, 1, 2; names in reverse record order.
        const QStringList names = {u"e"_s, u"d"_s, u"c"_s, u"b"_s, u"a"_s};
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(m_cases.append());
            ASSERT_TRUE(m_cases.setValue(u"R3C_N0"_s, u"^CASE%1"_s.arg(i + 1)));
            ASSERT_TRUE(m_cases.setValue(u"ROLE"_s, i % 2 == 0 ? 2 : 1));
            ASSERT_TRUE(m_cases.setValue(u"NAME"_s, names.at(i)));
            ASSERT_TRUE(m_cases.post());
        }
        // The list's order by name and a filter showing roles 2: cases 5, 3, 1 in that order.
        ASSERT_TRUE(m_cases.createOrder(u"MAIN"_s, u"NAME"_s));
        ASSERT_TRUE(m_cases.setActiveOrder(u"MAIN"_s));
        ASSERT_TRUE(m_cases.setFilter(u"ROLE = 2"_s));
        ASSERT_TRUE(m_cases.setFiltered(true));
        ASSERT_TRUE(m_cases.gotoRecord(3));
    }

    QList<int> walk(CaseSelection selection, CaseTableWalk *result = nullptr, const CaseWalkProgress &progress = {},
                    int endAt = 0)
    {
        QList<int> visited;
        const CaseTableWalk walked = WalkCaseTable(m_cases, selection, progress, [&] {
            visited.append(m_cases.recordNumber());
            return m_cases.recordNumber() != endAt;
        });
        if (result)
            *result = walked;
        return visited;
    }

    QTemporaryDir m_dir;
    DbfTable m_cases;
};

TEST_F(CaseTableWalkTest, EveryLiftsFilterAndOrderAndShownKeepsThem)
{
    CaseTableWalk result;
    EXPECT_EQ(walk(CaseSelection::Every, &result), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(result.done, 5);
    EXPECT_EQ(result.total, 5);
    EXPECT_FALSE(result.stopped);
    EXPECT_FALSE(result.ended);
    EXPECT_TRUE(m_cases.isFiltered());
    EXPECT_EQ(m_cases.activeOrder(), u"MAIN"_s);
    EXPECT_EQ(m_cases.recordNumber(), 3);

    EXPECT_EQ(walk(CaseSelection::Shown, &result), (QList<int>{5, 3, 1}));
    EXPECT_EQ(result.total, 3);
    EXPECT_EQ(m_cases.recordNumber(), 3);
    EXPECT_FALSE(m_cases.eof());

    // Left at the end, the caller's next move is a move.
    EXPECT_EQ(walk(CaseSelection::ShownLeftAtEnd), (QList<int>{5, 3, 1}));
    EXPECT_TRUE(m_cases.eof());
}

TEST_F(CaseTableWalkTest, StopAndAnEndingVisitEndAfterTheirCaseAndPutTheTableBack)
{
    QList<std::pair<int, int>> calls;
    CaseTableWalk result;
    const QList<int> stopped = walk(CaseSelection::Every, &result, [&calls](int done, int total) {
        calls.append({done, total});
        return done < 2;
    });
    EXPECT_EQ(stopped, (QList<int>{1, 2}));
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{1, 5}, {2, 5}}));
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.ended);
    EXPECT_EQ(result.done, 2);
    EXPECT_TRUE(m_cases.isFiltered());
    EXPECT_EQ(m_cases.activeOrder(), u"MAIN"_s);
    EXPECT_EQ(m_cases.recordNumber(), 3);

    // A visit that fails ends the walk without asking the progress about that case.
    calls.clear();
    EXPECT_EQ(walk(CaseSelection::Every, &result, [&calls](int done, int total) {
        calls.append({done, total});
        return true;
    }, 4), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(result.ended);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(calls.size(), 3);
    EXPECT_EQ(m_cases.recordNumber(), 3);
}

TEST_F(CaseTableWalkTest, AnEmptyTableIsWalkedWithoutAVisit)
{
    ASSERT_TRUE(m_cases.setFilter(u"ROLE = 7"_s));
    CaseTableWalk result;
    EXPECT_TRUE(walk(CaseSelection::Shown, &result).isEmpty());
    EXPECT_EQ(result.done, 0);
    EXPECT_EQ(result.total, 0);
}

TEST_F(CaseTableWalkTest, ACaseIsFoundByItsIdWhateverTheFilter)
{
    // Case 2 is hidden by the filter, yet found; the current case stays.
    EXPECT_EQ(FindCaseRecord(m_cases, u"^CASE2"_s), 2);
    EXPECT_EQ(FindCaseRecord(m_cases, u"^CASE5"_s), 5);
    EXPECT_EQ(m_cases.recordNumber(), 3);
    EXPECT_EQ(FindCaseRecord(m_cases, u"^NOCASE"_s), 0);
    EXPECT_EQ(FindCaseRecord(m_cases, QString()), 0);
    EXPECT_EQ(m_cases.recordNumber(), 3);
}

} // namespace
