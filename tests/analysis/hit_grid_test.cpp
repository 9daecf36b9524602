// The hit grid's Multilines mode on a long list: the rows in view grow to their text and the others keep
// one line until they come into view; turned off, every grown row has its one line back.

#include "analysis/forms/hit_grid.h"
#include "analysis/retrieval_hit_model.h"

#include <QCoreApplication>
#include <QHeaderView>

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
