// A hit list sorted and grouped for the view: numbers sort as numbers, groups count their hits and can
// be collapsed, and a view's current hit stays on its hit whatever the order.

#include "analysis/grouped_hit_model.h"
#include "store/text/text_routines.h"

#include "support/qt_printers.h"

#include <QFont>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

RetrievalHit Hit(const QString &code, const QString &words, const QString &mark)
{
    RetrievalHit hit;
    hit.locator.unit = RetrievalUnit::CodedSegments;
    hit.locator.recordNumber = 1;
    hit.locator.variable = u"DOC"_s;
    hit.locator.markName = mark;
    hit.cells = {code, words};
    return hit;
}

class GroupedHitModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_hits.reset({u"Code"_s, u"Words"_s},
                      {Hit(u"Work"_s, u"12"_s, u"a"_s), Hit(u"pay"_s, u"9"_s, u"b"_s), Hit(u"Work"_s, u"100"_s, u"c"_s),
                       Hit(u"Pay"_s, u"1.5k"_s, u"d"_s), Hit(u"Stress"_s, u""_s, u"e"_s)});
        m_view.setSourceModel(&m_hits);
        m_view.setNumericColumns({1});
    }

    // The rows as marks, group rows as their text.
    QStringList shown() const
    {
        QStringList rows;
        for (int row = 0; row < m_view.rowCount(); ++row) {
            rows.append(m_view.isGroupRow(row) ? m_view.index(row, 0).data().toString()
                                               : m_view.index(row, 0).data(RetrievalHitModel::LocatorRole)
                                                     .toString()
                                                     .section(u'\t', 2));
        }
        return rows;
    }

    RetrievalHitModel m_hits;
    GroupedHitModel m_view;
};

TEST_F(GroupedHitModelTest, SortsNumbersAsNumbersAndTextsWithoutRegardToCase)
{
    EXPECT_EQ(shown(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s})) << "unsorted: the order found";
    m_view.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(shown(), (QStringList{u"e"_s, u"d"_s, u"b"_s, u"a"_s, u"c"_s})) << "no number first, then 1.5, 9, 12, 100";
    m_view.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(shown(), (QStringList{u"c"_s, u"a"_s, u"b"_s, u"d"_s, u"e"_s}));
    m_view.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(shown(), (QStringList{u"b"_s, u"d"_s, u"e"_s, u"a"_s, u"c"_s})) << "equal texts keep the order found";

    for (const auto &[text, number] : std::initializer_list<std::pair<QString, std::optional<double>>>{
             {u"12.5%"_s, 12.5}, {u"3,25%"_s, 3.25}, {u"0.4k"_s, 0.4}, {u"-2"_s, -2}, {u""_s, std::nullopt}, {u"k"_s, std::nullopt}})
        EXPECT_EQ(CellNumber(text), number) << text.toStdString();
}

TEST_F(GroupedHitModelTest, GroupsByAColumnsValueUnderRowsThatCountTheirHits)
{
    m_view.sort(1, Qt::DescendingOrder);
    m_view.setGroupColumn(0);
    EXPECT_EQ(shown(), (QStringList{u"pay (2)"_s, u"b"_s, u"d"_s, u"Stress (1)"_s, u"e"_s, u"Work (2)"_s, u"c"_s, u"a"_s}));
    EXPECT_EQ(m_view.sourceRow(0), -1);
    EXPECT_EQ(m_view.sourceRow(1), 1);
    EXPECT_EQ(m_view.rowOfSource(2), 6);
    EXPECT_EQ(m_view.sourceOrder(), (QList<int>{1, 3, 4, 2, 0}));
    EXPECT_TRUE(m_view.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m_view.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m_view.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QGuiApplication::palette().color(QPalette::Dark));
    EXPECT_FALSE(m_view.index(1, 0).data(Qt::BackgroundRole).isValid()) << "a hit's row keeps the grid's colours";

    m_view.setGroupCollapsed(0, true);
    EXPECT_EQ(shown(), (QStringList{u"pay (2)"_s, u"Stress (1)"_s, u"e"_s, u"Work (2)"_s, u"c"_s, u"a"_s}));
    EXPECT_EQ(m_view.rowOfSource(1), -1) << "a hit of a collapsed group is not shown";
    EXPECT_EQ(m_view.sourceOrder().size(), 5) << "but it is still among the hits saved";
    m_view.setGroupCollapsed(0, false);
    EXPECT_EQ(m_view.rowCount(), 8);

    // A hit leaving the list leaves its group's count.
    (void)m_hits.takeHit(4);
    m_view.setGroupColumn(-1);
    m_view.setGroupColumn(0);
    EXPECT_EQ(shown(), (QStringList{u"pay (2)"_s, u"b"_s, u"d"_s, u"Work (2)"_s, u"c"_s, u"a"_s}));
}

TEST_F(GroupedHitModelTest, TheCurrentHitStaysOnItsHitWhenTheOrderChanges)
{
    QItemSelectionModel selection(&m_view);
    selection.setCurrentIndex(m_view.index(2, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(selection.currentIndex().data(RetrievalHitModel::LocatorRole).toString().section(u'\t', 2), u"c"_s);
    m_view.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(selection.currentIndex().row(), 0);
    EXPECT_EQ(selection.currentIndex().column(), 1);
    m_view.setGroupColumn(0);
    EXPECT_EQ(selection.currentIndex().data(RetrievalHitModel::LocatorRole).toString().section(u'\t', 2), u"c"_s);

    // A collapsed group's hit cannot stay current: the view has no row for it.
    m_view.setGroupCollapsed(m_view.rowOfSource(2) - 1, true);
    EXPECT_FALSE(selection.currentIndex().isValid());
}


// The order of texts is the locale's without regard to case, as QString::localeAwareCompare gives it, equal
// texts in the order found: the sort reads each distinct text once, and must give that same order.
TEST(GroupedHitModelOrder, TextsSortAsTheLocaleComparesThemWithoutRegardToCase)
{
    const QStringList texts{u"zebra"_s, u"\u00c9t\u00e9"_s, u"apple"_s, u"Apple"_s, u"\u00e4pfel"_s, u"10"_s, u"9"_s,
                            u"<B>banana</B>"_s, u"\u00e9t\u00e9"_s, u""_s, u"Zebra"_s, u"\u0141\u00f3d\u017a"_s,
                            u"lodz"_s, u"\u00df"_s, u"ss"_s, u"APPLE"_s, u"b"_s, u"\u00e9te"_s,
                            // ASCII and other letters mixed in one text, and letters outside the basic plane
                            u"App\u00c9LE pie"_s, u"app\u00e9le PIE"_s, u"\U00010400x"_s, u"\U00010428X"_s};
    QList<RetrievalHit> list;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        RetrievalHit hit = Hit(texts.at(i), QString(), QString::number(i));
        list.append(hit);
    }
    RetrievalHitModel hits;
    hits.reset({u"Code"_s, u"Words"_s}, list);
    GroupedHitModel view;
    view.setSourceModel(&hits);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QList<int> expected(texts.size());
        std::iota(expected.begin(), expected.end(), 0);
        const auto less = [&](int a, int b) {
            return QString::localeAwareCompare(StripBold(texts.at(a)).toCaseFolded(), StripBold(texts.at(b)).toCaseFolded()) < 0;
        };
        if (order == Qt::AscendingOrder)
            std::stable_sort(expected.begin(), expected.end(), less);
        else
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return less(b, a); });
        view.sort(0, order);
        EXPECT_EQ(view.sourceOrder(), expected) << (order == Qt::AscendingOrder ? "ascending" : "descending");
    }
}

// Many groups: each hit goes to the group of its value without regard to case, the groups' rows are listed,
// and a group's row that was current stays on its group when the order changes.
TEST(GroupedHitModelOrder, ManyGroupsEachTakeTheirHitsAndListTheirRows)
{
    QList<RetrievalHit> list;
    for (int i = 0; i < 3000; ++i) {
        const QString value = u"Case %1"_s.arg(i % 1000);
        list.append(Hit((i / 1000) % 2 == 0 ? value : value.toUpper(), QString::number(i), QString::number(i)));
    }
    RetrievalHitModel hits;
    hits.reset({u"Case"_s, u"Words"_s}, list);
    GroupedHitModel view;
    view.setSourceModel(&hits);
    view.setNumericColumns({1});
    view.setGroupColumn(0);
    ASSERT_EQ(view.groupRows().size(), 1000);
    ASSERT_EQ(view.rowCount(), 4000);
    for (const int row : view.groupRows()) {
        ASSERT_TRUE(view.isGroupRow(row));
        EXPECT_TRUE(view.index(row, 0).data().toString().endsWith(u" (3)"_s)) << view.index(row, 0).data().toString().toStdString();
    }
    // "Case 0" first, then "Case 1", "Case 10", "Case 100": the locale's order of the texts.
    EXPECT_EQ(view.index(0, 0).data().toString(), u"Case 0 (3)"_s);
    EXPECT_EQ(view.index(4, 0).data().toString(), u"Case 1 (3)"_s);
    EXPECT_EQ(view.index(8, 0).data().toString(), u"Case 10 (3)"_s);

    QItemSelectionModel selection(&view);
    const int group = view.groupRows().at(500);
    const QString name = view.index(group, 0).data().toString();
    selection.setCurrentIndex(view.index(group, 0), QItemSelectionModel::ClearAndSelect);
    view.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(selection.currentIndex().data().toString(), name);
    EXPECT_TRUE(view.groupRows().contains(selection.currentIndex().row()));
}

// A column's order is read once and kept: a sort the other way, a hit leaving, a hit coming back and a new
// list each give the order a fresh sort gives (numbers and texts alike).
TEST(GroupedHitModelOrder, AKeptOrderFollowsTheHitsThatLeaveAndCome)
{
    QList<RetrievalHit> list;
    const QStringList texts{u"pear"_s, u"Apple"_s, u"fig"_s, u"apple"_s, u"\u00e9clair"_s, u"Date"_s, u"banana"_s};
    for (qsizetype i = 0; i < texts.size(); ++i)
        list.append(Hit(texts.at(i), QString::number((i * 5) % 7), QString::number(i)));
    RetrievalHitModel hits;
    hits.reset({u"Code"_s, u"Words"_s}, list);
    GroupedHitModel view;
    view.setSourceModel(&hits);
    view.setNumericColumns({1});
    // The marks in the order a fresh model over the same hits gives.
    const auto fresh = [&hits](int column, Qt::SortOrder order) {
        GroupedHitModel other;
        other.setSourceModel(&hits);
        other.setNumericColumns({1});
        other.sort(column, order);
        return other.sourceOrder();
    };
    for (const int column : {0, 1}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            view.sort(column, order);
            EXPECT_EQ(view.sourceOrder(), fresh(column, order)) << column << " " << order;
        }
    }
    view.sort(0, Qt::AscendingOrder);
    const RetrievalHit taken = *hits.takeHit(1);
    view.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(view.sourceOrder(), fresh(0, Qt::DescendingOrder)) << "a hit left";
    view.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(view.sourceOrder(), fresh(1, Qt::AscendingOrder)) << "a hit left";
    hits.insertHit(4, taken);
    EXPECT_EQ(view.sourceOrder(), fresh(1, Qt::AscendingOrder)) << "a hit came back";
    view.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(view.sourceOrder(), fresh(0, Qt::AscendingOrder)) << "a hit came back";
    hits.reset({u"Code"_s, u"Words"_s}, {Hit(u"b"_s, u"2"_s, u"x"_s), Hit(u"a"_s, u"1"_s, u"y"_s)});
    EXPECT_EQ(view.sourceOrder(), (QList<int>{1, 0})) << "a new list";
}

// A sort tells its progress; stopped, or when the hits change meanwhile, the rows keep their order.
TEST(GroupedHitModelOrder, AStoppedSortKeepsTheOrderTheRowsHad)
{
    QList<RetrievalHit> list;
    for (int i = 0; i < 5000; ++i)
        list.append(Hit(u"Text %1"_s.arg(4999 - i), QString::number(4999 - i), QString::number(i)));
    RetrievalHitModel hits;
    hits.reset({u"Code"_s, u"Words"_s}, list);
    GroupedHitModel view;
    view.setSourceModel(&hits);
    view.setNumericColumns({1});
    QList<int> found(5000);
    std::iota(found.begin(), found.end(), 0);
    for (const int column : {0, 1}) {
        qsizetype reports = 0;
        qsizetype last = -1;
        bool rising = true;
        EXPECT_FALSE(view.sortWithProgress(column, Qt::AscendingOrder, [&](qsizetype done, qsizetype total) {
            rising = rising && done >= last && done <= total;
            last = done;
            return ++reports < 2;
        }));
        EXPECT_TRUE(rising);
        EXPECT_EQ(view.sourceOrder(), found) << column;
        EXPECT_EQ(view.sortColumn(), -1);
    }
    // The hits change while the progress lets the events run: the sort ends, and the new hits are unsorted.
    EXPECT_FALSE(view.sortWithProgress(0, Qt::AscendingOrder, [&](qsizetype, qsizetype) {
        if (hits.hitCount() == 5000)
            hits.reset({u"Code"_s, u"Words"_s}, {Hit(u"b"_s, u"2"_s, u"x"_s), Hit(u"a"_s, u"1"_s, u"y"_s)});
        return true;
    }));
    EXPECT_EQ(view.sourceOrder(), (QList<int>{0, 1}));
    EXPECT_TRUE(view.sortWithProgress(0, Qt::AscendingOrder, [](qsizetype, qsizetype) { return true; }));
    EXPECT_EQ(view.sourceOrder(), (QList<int>{1, 0}));
}

} // namespace
