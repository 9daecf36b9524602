// The hit grid's Multilines mode on a long list: the rows in view grow to their text and the others keep
// one line until they come into view; turned off, every grown row has its one line back.

#include "analysis/forms/hit_grid.h"
#include "analysis/grouped_hit_model.h"
#include "analysis/retrieval_hit_model.h"

#include "support/key_chords.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LongList
{
    explicit LongList(int count)
    {
        const QString text = u"a long paragraph of words "_s.repeated(12);
        QList<RetrievalHit> list;
        list.reserve(count);
        for (int i = 0; i < count; ++i) {
            RetrievalHit hit;
            hit.cells = {QString::number(i + 1), text};
            list.append(hit);
        }
        model.reset({u"Case"_s, u"Text"_s}, list);
        view.setModel(&model);
        view.resize(500, 300);
        view.setColumnWidth(0, 60);
        view.setColumnWidth(1, 300);
        view.show();
        QCoreApplication::processEvents();
    }

    int height(int row) const { return view.verticalHeader()->sectionSize(row); }
    int line() const { return view.verticalHeader()->defaultSectionSize(); }
    // The first and last rows the viewport shows.
    std::pair<int, int> inView() const
    {
        const QHeaderView *rows = view.verticalHeader();
        const int last = rows->logicalIndexAt(view.viewport()->height() - 1);
        return {rows->logicalIndexAt(0), last >= 0 ? last : model.hitCount() - 1};
    }
    void expectFitted(int from, int to) const
    {
        for (int row = from; row <= to; ++row)
            EXPECT_GT(height(row), line()) << "row " << row << " in view keeps one line";
    }

    RetrievalHitModel model;
    HitGridView view;
};

} // namespace

TEST(HitGrid, MultilinesFitsTheRowsInViewAndEachRowAsItScrollsIn)
{
    LongList list(20000);
    list.view.setMultiLine(true);
    const auto [first, last] = list.inView();
    ASSERT_EQ(first, 0);
    list.expectFitted(first, last);
    EXPECT_LT(list.view.fittedRowCount(), 60) << "rows out of view were fitted";
    EXPECT_EQ(list.height(15000), list.line());

    // Scrolled far down: the rows that come into view are fitted, down to the last one shown.
    list.view.scrollTo(list.model.index(15000, 0), QAbstractItemView::PositionAtTop);
    const auto [top, bottom] = list.inView();
    EXPECT_EQ(top, 15000);
    list.expectFitted(top, bottom);

    // Off: every row grown, in view or not, has one line again.
    list.view.setMultiLine(false);
    for (const int row : {0, last, top, bottom})
        EXPECT_EQ(list.height(row), list.line()) << row;
}

// Fitted to its hits, a column other than the text is as wide as its widest cell anywhere in the list, that
// cell found by what it draws, not by its number of characters: a short cell of wide letters far down, a
// cell's longest line, bold words, in the list or its grouped view.
TEST(HitGrid, FittedColumnsShowTheirWidestCellWhereverItIs)
{
    const QString wide = u"WWWWWWWWWWWWWWWWWW"_s;
    const QString narrow = u"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"_s;   // more characters, less width
    struct Case
    {
        const char *what;
        int row;
        QString cell;
    };
    const QList<Case> cases{{"wide letters far down", 18500, wide},
                            {"the longest line of a cell", 12000, u"short\r\nMmmmmmmmmmmmmmmmmmmmmmmmmm mmmmmmm"_s},
                            {"bold words", 19990, u"<B>MMMMMMMMMMMMMMMMMMMMMMMM</B>"_s}};
    for (const bool grouped : {false, true}) {
        for (const Case &c : cases) {
            QList<RetrievalHit> list;
            for (int i = 0; i < 20000; ++i) {
                RetrievalHit hit;
                hit.cells = {i % 50 == 0 ? narrow : u"Case %1"_s.arg(i), u"Work"_s, u"a paragraph"_s};
                list.append(hit);
            }
            list[c.row].cells[0] = c.cell;
            RetrievalHitModel model;
            model.reset({u"Case"_s, u"Code"_s, u"Text"_s}, list);
            GroupedHitModel groups;
            groups.setSourceModel(&model);
            HitGridView view;
            view.setModel(grouped ? static_cast<QAbstractItemModel *>(&groups) : &model);
            view.resize(700, 300);
            view.show();
            QCoreApplication::processEvents();
            view.fitColumns(2, 200);
            QStyleOptionViewItem option;
            option.font = view.font();
            const auto needed = [&](int row, int column) {
                return view.itemDelegate()->sizeHint(option, view.model()->index(row, column)).width();
            };
            const int shown = grouped ? groups.rowOfSource(c.row) : c.row;
            EXPECT_GE(view.columnWidth(0), needed(shown, 0)) << c.what << (grouped ? ", grouped" : "");
            EXPECT_GE(view.columnWidth(0), needed(grouped ? groups.rowOfSource(50) : 50, 0)) << c.what;
        }
    }
}

// With Multilines on, the last hits can be reached and a row moved to is shown whole: the rows a jump lands
// on are fitted before the view scrolls, and the last rows are fitted so that the scroll bar reaches them.
TEST(HitGrid, MultilinesReachesTheLastRowsAndShowsTheRowMovedTo)
{
    LongList list(20000);
    list.view.setMultiLine(true);
    const auto shownWhole = [&](int row) {
        const QRect rect = list.view.visualRect(list.model.index(row, 1));
        return rect.isValid() && list.view.viewport()->rect().contains(rect);
    };
    // Ctrl+End.
    list.view.setCurrentIndex(list.model.index(0, 1));
    KeyChord(&list.view, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.view.currentIndex().row(), 19999);
    EXPECT_TRUE(shownWhole(19999)) << "the last row is out of sight";
    EXPECT_GT(list.height(19999), list.line());

    // The scroll bar at its end: the last row in view.
    list.view.scrollToTop();
    QScrollBar *bar = list.view.verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    bar->setValue(bar->maximum());
    EXPECT_TRUE(shownWhole(19999)) << "the scroll bar does not reach the last row";

    // A row far down made current from elsewhere (a search of the table, a click in another window).
    for (const auto hint : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtBottom, QAbstractItemView::PositionAtCenter}) {
        list.view.scrollToTop();
        list.view.scrollTo(list.model.index(12345, 1), hint);
        EXPECT_TRUE(shownWhole(12345)) << int(hint);
    }
}

// A row taken out or put back moves the rows after it: their heights go with them, and the rows then in
// view are fitted again.
TEST(HitGrid, RowsTakenOutAndPutBackKeepTheirFittedHeights)
{
    LongList list(300);
    // The second row short: after the first row is taken out, it is the first.
    RetrievalHit shortHit;
    shortHit.cells = {u"0"_s, u"short"_s};
    list.model.insertHit(1, shortHit);
    list.view.setMultiLine(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.height(1), list.line());
    EXPECT_GT(list.height(2), list.line());

    const std::optional<RetrievalHit> taken = list.model.takeHit(0);
    ASSERT_TRUE(taken.has_value());
    QCoreApplication::processEvents();
    EXPECT_EQ(list.height(0), list.line()) << "the short row took the height of the row taken out";
    const auto [first, last] = list.inView();
    list.expectFitted(first + 1, last);
}
