// The tree grid: which codebook items a table's codes keep and where their values go, and the view that
// shows them, ticks categories, selects table rows and copies its picture.

#include "analysis/forms/tree_grid_dlg.h"
#include "analysis/tree_grid.h"

#include "store/coding/codebook_model.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Life > (Family, Work, Empty > (Unused)), Hidden category (state 7) > Secret (4), Group (6) > Member (3),
// Other > Family (the same name in a second category).
class TreeGridCodebook : public testing::Test
{
protected:
    void SetUp() override
    {
        const int life = add(-1, u"Life"_s, 0);
        add(life, u"Family"_s, 2);
        add(life, u"Work"_s, 2);
        const int empty = add(life, u"Empty"_s, 0);
        add(empty, u"Unused"_s, 2);
        const int hidden = add(-1, u"Hidden"_s, 7);
        add(hidden, u"Secret"_s, 4);
        const int group = add(-1, u"Group"_s, 6);
        add(group, u"Member"_s, 3);
        const int other = add(-1, u"Other"_s, 0);
        add(other, u"Family"_s, 2);
    }

    // Returns the new item's index, which the caller passes as parent for the items below it; -1
    // puts an item at the top level.
    int add(int parent, const QString &name, int state)
    {
        CodebookItem item;
        item.text = name;
        item.state = state;
        return m_codebook.addItem(parent, item);
    }

    // One line per item: a blank for each level, then text, state and values, so Family at level 1
    // with state 2 and value 3 reads " Family/2/3".
    static QStringList describe(const QList<TreeGridItem> &items)
    {
        QStringList lines;
        for (const TreeGridItem &item : items)
            lines.append(QString(item.level, u' ') + item.text + u'/' + QString::number(item.state) + u'/'
                         + item.values.join(u','));
        return lines;
    }

    CodebookModel m_codebook;
};

TEST_F(TreeGridCodebook, KeepsTheListedCodesUnderTheCategoriesThatStillHoldThem)
{
    // Each row names a category path, a code and its values. Group lies at the top level, so its
    // path is a lone backslash. Work is not listed and is dropped, and the states 0, 7 and 6 of
    // the kept categories all come out as 1.
    const QList<TreeGridItem> items = BuildTreeGridItems(
        m_codebook, {{u"Life"_s, u"Family"_s, {u"3"_s}}, {u"Hidden"_s, u"Secret"_s, {u"1"_s}},
                     {u"\\"_s, u"Group"_s, {u"2"_s}}, {u"Other"_s, u"Family"_s, {u"4"_s}}});
    EXPECT_EQ(describe(items), (QStringList{u"Life/1/"_s, u" Family/2/3"_s, u"Hidden/1/"_s, u" Secret/2/1"_s,
                                            u"Group/1/2"_s, u"Other/1/"_s, u" Family/2/4"_s}))
        << "Empty goes with its unused code; a virtual group loses its members and shows as a category";
    // parent is an index into the same list: item 1 is the Family under Life at 0, item 6 the one
    // under Other at 5.
    EXPECT_EQ(items.at(1).parent, 0);
    EXPECT_EQ(items.at(6).parent, 5);

    // A row without a category path: the first item of the name without values takes it.
    const QList<TreeGridItem> byName =
        BuildTreeGridItems(m_codebook, {{QString(), u"Family"_s, {u"7"_s}}, {QString(), u"Work"_s, {u"1"_s}}});
    // Both items named Family are kept, but the value 7 goes to the first one only; the second
    // stays with no values.
    EXPECT_EQ(describe(byName), (QStringList{u"Life/1/"_s, u" Family/2/7"_s, u" Work/2/1"_s, u"Other/1/"_s,
                                             u" Family/2/"_s}));
    EXPECT_TRUE(BuildTreeGridItems(m_codebook, {{QString(), u"family"_s, {}}}).isEmpty()) << "names compare exactly";
}

class TreeGridViewTest : public TreeGridCodebook
{
protected:
    // Lays out category, code and value columns, with three rows whose value cells hold their own
    // number, so V0 reads 0 and V1 reads 1. It clears first because a test may fill twice.
    void fill(int valueColumns)
    {
        m_model.clear();
        m_model.setColumnCount(2 + valueColumns);
        QStringList headers{u"Category"_s, u"Code"_s};
        for (int c = 0; c < valueColumns; ++c)
            headers.append(u"V%1"_s.arg(c));
        m_model.setHorizontalHeaderLabels(headers);
        for (const auto &[category, name] : {std::pair{u"Life"_s, u"Family"_s}, std::pair{u"Life"_s, u"Work"_s},
                                             std::pair{u"Other"_s, u"Family"_s}}) {
            QList<QStandardItem *> row{new QStandardItem(category), new QStandardItem(name)};
            for (int c = 0; c < valueColumns; ++c)
                row.append(new QStandardItem(QString::number(c)));
            m_model.appendRow(row);
        }
        m_grid.setModel(&m_model);
    }

    // Returns the first match at any depth, or null when nothing matches; for Family that is the
    // one under Life, so only unique names pick a definite item.
    QStandardItem *treeItem(const QString &text) const
    {
        // The cast is unchecked and holds only while the tree view shows a QStandardItemModel.
        auto *model = static_cast<QStandardItemModel *>(m_view.ElTree->model());
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : model->itemFromIndex(found.first());
    }

    StateScope m_state;
    ScriptedAnswerer m_answerer;
    QStandardItemModel m_model;
    QTableView m_grid;
    TTreeGridDlg m_view;
};

TEST_F(TreeGridViewTest, AThousandValueColumnsAreShownAndOneMoreIsRefused)
{
    // Category and code take two columns, so this many value columns reach the limit exactly.
    fill(TreeGridMaxColumns - 2);
    ASSERT_EQ(m_model.columnCount(), TreeGridMaxColumns);
    EXPECT_TRUE(m_view.CreateTreeGrid(&m_grid, 1, 2, m_codebook, 0));
    // The table's category and code columns share the tree's first column, which leaves one column
    // fewer than the table has.
    EXPECT_EQ(m_view.ElTree->model()->columnCount(), TreeGridMaxColumns - 1);
    EXPECT_TRUE(m_answerer.texts().isEmpty());

    fill(TreeGridMaxColumns - 1);
    EXPECT_FALSE(m_view.CreateTreeGrid(&m_grid, 1, 2, m_codebook, 0));
    EXPECT_EQ(m_answerer.texts(), QStringList{u"The tree display cannot have more than 1000 columns."_s});
}

TEST_F(TreeGridViewTest, TickingACategoryTicksItsCodesAndSelectsTheirTableRows)
{
    fill(2);
    // Table column 3 is V1. With category and code merged into tree column 0, it turns up as tree
    // column 2.
    m_grid.setColumnHidden(3, true);
    ASSERT_TRUE(m_view.CreateTreeGrid(&m_grid, 1, 2, m_codebook, 0));
    EXPECT_TRUE(m_view.ElTree->isColumnHidden(2)) << "a hidden table column is hidden in the tree";
    ASSERT_NE(treeItem(u"Work"_s), nullptr);
    // The value cells are siblings in the same row, reached through the parent; column 1 is V0,
    // whose cells hold 0.
    EXPECT_EQ(treeItem(u"Work"_s)->parent()->child(treeItem(u"Work"_s)->row(), 1)->text(), u"0"_s);

    // Without check boxes the selected item decides.
    m_view.ElTree->setCurrentIndex(treeItem(u"Work"_s)->index());
    EXPECT_EQ(m_view.SelectLines(&m_grid, 1), 1);
    EXPECT_EQ(m_grid.selectionModel()->selectedRows().size(), 1);

    m_view.SetCheckBoxes(true);
    QStandardItem *life = treeItem(u"Life"_s);
    ASSERT_NE(life, nullptr);
    life->setCheckState(Qt::Checked);
    EXPECT_EQ(life->child(0)->checkState(), Qt::Checked);
    EXPECT_EQ(life->child(1)->checkState(), Qt::Checked);
    EXPECT_EQ(m_view.MarkedNames(), (QStringList{u"Life"_s, u"Family"_s, u"Work"_s}));
    // Rows are matched by the code name in column 1: Family finds the rows of Life and Other, Work
    // finds one more, and no row has the code Life, so 2 + 1 = 3.
    EXPECT_EQ(m_view.SelectLines(&m_grid, 1), 3) << "every row of a ticked name, in either category";
    life->setCheckState(Qt::Unchecked);
    EXPECT_EQ(m_view.SelectLines(&m_grid, 1), 0);
    EXPECT_TRUE(m_grid.selectionModel()->selectedRows().isEmpty());
}

TEST_F(TreeGridViewTest, ThePictureGoesToTheClipboardAsBitmapAndAsMetafile)
{
    fill(2);
    ASSERT_TRUE(m_view.CreateTreeGrid(&m_grid, 1, 2, m_codebook, 0));
    const QImage picture = m_view.CreateImage();
    // Life, Family, Work, Other, Family below a header of 20 pixels.
    EXPECT_EQ(picture.height(), 20 + 5 * 18);
    EXPECT_EQ(picture.width(), 10 + m_view.ElTree->columnWidth(0) + m_view.ElTree->columnWidth(1)
                                   + m_view.ElTree->columnWidth(2));

    m_view.SaveToBitmap();
    EXPECT_EQ(QApplication::clipboard()->image().size(), picture.size());

    m_view.SaveToMetafile();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    const QByteArray emf = mime->data(u"image/x-emf"_s);
    // An enhanced metafile starts with a header of at least 88 bytes; the signature checked below
    // sits inside it at offset 40.
    ASSERT_GT(emf.size(), 88);
    EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF")) << "an enhanced metafile header";
    EXPECT_EQ(mime->data(u"image/emf"_s), emf);
    EXPECT_TRUE(m_answerer.texts().isEmpty());
}

} // namespace
