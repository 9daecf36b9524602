/*
 * Checks the helpers that size and style controls, grids, check lists and trees, using real
 * widgets that are mostly never shown. Expected widths are computed from each widget's own font
 * metrics, so the numbers hold whatever font the platform supplies. Some helpers keep state
 * outside the widget they are given: the deleted grid row waiting for an undo, the shared progress
 * dialog and the FlatGridChecked switch. Tests that touch these also check or restore them.
 */
#include "store/forms/control_sizing.h"

#include "store/forms/progress_dialogs.h"

#include "support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Measures with the widget's own font, which is what the expected sizes have to be based on.
int widthOf(const QWidget *w, const QString &text)
{
    return w->fontMetrics().horizontalAdvance(text);
}

// Builds a grid whose cells belong to the table. A row may list fewer texts than there are
// headers; the cells left over have no item at all.
std::unique_ptr<QTableWidget> grid(const QStringList &headers, const QList<QStringList> &rows)
{
    auto table = std::make_unique<QTableWidget>(int(rows.size()), int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setMinimumSectionSize(1);   // the widths asked for, not the style's least
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    }
    return table;
}

// A cell without an item reads as an empty text, so a missing item and an empty one compare equal.
QStringList rowTexts(const QTableWidget &table, int row)
{
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts.append(table.item(row, c) ? table.item(row, c)->text() : QString());
    return texts;
}

} // namespace

// What matters to the user: a control's text is never cut, a control that is wide enough keeps its width,
// and a fitted control is not much wider than what it shows.
TEST(ControlSizing, ControlRightAndFitWidthToText)
{
    QWidget form;
    auto *label = new QLabel(u"Precision:"_s, &form);
    label->move(10, 5);
    EXPECT_GT(ControlRight(label), 10 + widthOf(label, u"Precision:"_s));
    auto *button = new QPushButton(u"Browse"_s, &form);
    button->setGeometry(30, 5, 90, 25);
    EXPECT_GE(ControlRight(button), 30 + 90);   // a control wider than its text ends where it ends
    auto *check = new QCheckBox(u"Flat tables"_s, &form);
    check->move(40, 5);
    EXPECT_GT(ControlRight(check), 40 + widthOf(check, u"Flat tables"_s) + 12);   // the box comes first

    const int browse = widthOf(button, u"Browse"_s);
    button->resize(10, 25);
    // With false the width changes only if the text doesn't fit; with true the control is fitted
    // even if that makes it narrower. Both ways must arrive at the same width, which is why this
    // result is kept for the forced call below.
    const int grown = FitWidthToText(button, false);
    EXPECT_GT(grown, browse);                  // too narrow: grows past its text
    EXPECT_LE(grown, browse + 40);
    button->resize(300, 25);
    EXPECT_EQ(FitWidthToText(button, false), 300);   // wide enough: kept
    EXPECT_EQ(FitWidthToText(button, true), grown);  // forced: fitted as when it grew
    check->resize(5, 20);
    EXPECT_GT(FitWidthToText(check, false), widthOf(check, u"Flat tables"_s) + 12);
    auto *combo = new QComboBox(&form);
    // The width of the empty box serves as the allowance for frame and arrow in the upper limit
    // further down.
    const int empty = FitWidthToText(combo, true);
    EXPECT_GE(empty, 25);                            // an empty box keeps room for its arrow
    combo->addItems({u"a"_s, u"Office 2007 Luna"_s});
    const int filled = FitWidthToText(combo, true);
    EXPECT_GT(filled, widthOf(combo, u"Office 2007 Luna"_s) + 16);   // the longest item and the arrow
    EXPECT_LE(filled, widthOf(combo, u"Office 2007 Luna"_s) + empty + 10);
    auto *edit = new QLineEdit(&form);
    edit->resize(120, 20);
    EXPECT_EQ(FitWidthToText(edit, true), 120);   // a control without text of its own is never shrunk to 0
}

TEST(GridColumns, FitGridColumnCapsAndHonoursTheTag)
{
    const QString longText(3000, u'w');
    auto table = grid({u"Code"_s, u"Text"_s}, {{u"Joy"_s, longText}, {u"Sadness"_s, u"x"_s}});
    const int header = widthOf(table.get(), u"Code"_s);
    const int cell = widthOf(table.get(), u"Sadness"_s);

    FitGridColumn(table.get(), 0, 2, 500);
    // The third argument is added to a fixed 3 pixels, giving 5 here, and the header is widened by
    // a fifth. With a header of 30 and a cell of 50 pixels, the header needs 36 + 5 = 41, the cell
    // wins with 50, and the column becomes 55.
    EXPECT_EQ(table->columnWidth(0), 5 + std::max(int(Round(header * 1.2)) + 5, cell));
    FitGridColumn(table.get(), 1, 2, 0);   // 0 means 2000
    EXPECT_EQ(table->columnWidth(1), 5 + 2000);

    // Under this Tag value the header no longer counts: the widest cell decides, with 10 pixels as
    // the least, plus the fixed 3.
    table->setProperty("Tag", -9);
    table->item(0, 0)->setText(u"J"_s);
    table->item(1, 0)->setText(u"S"_s);
    FitGridColumn(table.get(), 0, 0, 500);
    EXPECT_EQ(table->columnWidth(0), 3 + std::max(10, widthOf(table.get(), u"S"_s)));
}

TEST(GridColumns, FitAllSkipsFixedColumnsAndCountsRotatedHeadersNarrow)
{
    auto table = grid({u"Row"_s, u"A very long rotated header"_s}, {{u"1"_s, u"x"_s}});
    // FixedCols makes column 0 a fixed one, which is skipped while the last argument is false, so
    // the odd width of 77 must survive the first call and change in the second.
    table->setProperty("FixedCols", 1);
    table->setColumnWidth(0, 77);
    table->horizontalHeaderItem(1)->setData(kRotatedHeaderRole, true);
    FitAllGridColumns(table.get(), 0, 500, false);
    EXPECT_EQ(table->columnWidth(0), 77);
    // A rotated header counts as 12 pixels, however long its text. That gives Round(14.4) + 3 =
    // 17, and with the outer 3 a column of 20 unless the cell is wider.
    EXPECT_EQ(table->columnWidth(1), 3 + std::max(int(Round(12 * 1.2)) + 3, widthOf(table.get(), u"x"_s)));
    FitAllGridColumns(table.get(), 0, 500, true);
    EXPECT_NE(table->columnWidth(0), 77);
}

TEST(GridColumns, FitGridColumnsScansOnlyTheFirstRowsOfALargeGrid)
{
    QList<QStringList> rows;
    for (int i = 0; i < 50; ++i)
        rows.append({u"short"_s});
    // This row has index 50, far beyond the 10 rows scanned in the first call, so its long text
    // must not influence the width.
    rows.append({u"a much much much longer text further down"_s});
    auto table = grid({u"H"_s}, rows);
    FitGridColumns(table.get(), 10, 400);
    EXPECT_EQ(table->columnWidth(0), std::max(int(Round(widthOf(table.get(), u"H"_s) * 1.2)),
                                              widthOf(table.get(), u"short"_s)) + 8);
    // The progress dialog is shared, so a fit must not leave it on the screen.
    EXPECT_FALSE(ProgressDlg()->isVisible());

    // The limit of 1000 rows now exceeds the 51 in the grid, so the long text is seen and only the
    // cap of 60 holds the column back.
    FitGridColumns(table.get(), 1000, 60);   // a small grid: sized to its content, capped
    EXPECT_LE(table->columnWidth(0), 60);
}

TEST(GridRows, HeightsFollowTheLinesTheTextTakes)
{
    auto table = grid({u"Text"_s, u"Other"_s}, {{u"short"_s, u""_s}, {QString(40, u'w'), u""_s}, {u"one"_s, u"a\nb"_s}});
    table->setWordWrap(true);
    table->setColumnWidth(0, 100);
    const int standard = table->verticalHeader()->defaultSectionSize();
    const QFontMetrics metrics = table->fontMetrics();
    // Estimates the wrapped lines from the text width and the column's 100 pixels: 440 pixels give
    // 4 + 1 = 5 lines. With a font height of 15 the row then needs Round(15 * 1.08 * 5) + 7 = 88
    // pixels, but never less than the standard height.
    const int lines = int(Trunc(double(widthOf(table.get(), QString(40, u'w'))) / 100)) + 1;
    FitGridRowHeights(table.get(), 0, false, 1000);
    EXPECT_EQ(table->rowHeight(0), std::max(standard, int(Round(metrics.height() * 1.08)) + 7));
    EXPECT_EQ(table->rowHeight(1), std::max(standard, int(Round(metrics.height() * 1.08 * lines)) + 7));
    // The last argument caps the height, even if the wrapped text needs more.
    FitGridRowHeights(table.get(), 0, false, 30);
    EXPECT_EQ(table->rowHeight(1), 30);

    table->setRowHeight(0, 200);
    FitGridRowHeights(table.get(), 0, true, 1000);
    EXPECT_EQ(table->rowHeight(0), 200);   // grow only

    // Without word wrap the text takes one line, so the row falls back from 200 to the standard
    // height, which is possible because grow only is off.
    table->setWordWrap(false);
    FitGridRowHeights(table.get(), 0, false, 1000);
    EXPECT_EQ(table->rowHeight(0), standard);
}

TEST(GridRows, StretchKeepsBetween400And600)
{
    auto table = grid({u"A"_s, u"B"_s, u"C"_s}, {});
    table->setColumnWidth(0, 100);
    table->setColumnWidth(2, 50);
    table->resize(700, 300);
    StretchGridColumn(table.get(), 1, 2);
    // 700 leaves 580, which lies within the limits and is used as it is. A grid of 300 would leave
    // 180, which is raised to 400, and one of 2000 would leave 1880, which is lowered to 600.
    EXPECT_EQ(table->columnWidth(1), 700 - 19 - 101);
    table->resize(300, 300);
    StretchGridColumn(table.get(), 1, 2);
    EXPECT_EQ(table->columnWidth(1), 400);
    table->resize(2000, 300);
    StretchGridColumn(table.get(), 1, 2);
    EXPECT_EQ(table->columnWidth(1), 600);
}

TEST(GridRows, ADeletedRowComesBackWholeInItsPlace)
{
    // The comment with a line break checks that a kept row is not split up at the break when it is
    // put back.
    auto table = grid({u"Code"_s, u"Comment"_s, u"Case"_s},
                      {{u"a"_s, u"x"_s, u"1"_s}, {u"b"_s, u"line one\r\nline two"_s, u"2"_s}, {u"c"_s, u"z"_s, u"3"_s}});
    DeleteGridRow(table.get(), 1);
    EXPECT_EQ(table->rowCount(), 2);
    // The question takes no grid: the deleted row is kept outside the table, and an undo uses it
    // up.
    EXPECT_TRUE(HasKeptGridRow());
    UndoDeleteGridRow(table.get(), false);
    EXPECT_FALSE(HasKeptGridRow());
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(rowTexts(*table, 1), (QStringList{u"b"_s, u"line one\r\nline two"_s, u"2"_s}));
    EXPECT_EQ(rowTexts(*table, 2), (QStringList{u"c"_s, u"z"_s, u"3"_s}));

    auto single = grid({u"Code"_s}, {{u"only"_s}});
    DeleteGridRow(single.get(), 0);
    EXPECT_EQ(single->rowCount(), 1);   // the only row is emptied, not removed
    EXPECT_EQ(single->item(0, 0)->text(), QString());
    UndoDeleteGridRow(single.get(), true);
    // The text returns to the row that had been emptied.
    EXPECT_EQ(rowTexts(*single, 0), QStringList{u"only"_s});
}

TEST(GridStyle, SelectionAndLinesFollowTheScheme)
{
    auto table = grid({u"A"_s}, {{u"x"_s}});
    StyleGrid(table.get(), true);
    EXPECT_TRUE(table->showGrid());
    // Active and inactive colours must match, or the selection would change its look when the
    // focus moves to another control.
    EXPECT_EQ(ColorToWin(table->palette().color(QPalette::Active, QPalette::Highlight)), kSelectionColor);
    EXPECT_EQ(ColorToWin(table->palette().color(QPalette::Inactive, QPalette::Highlight)), kSelectionColor);
    EXPECT_EQ(ColorToWin(table->palette().color(QPalette::Mid)), WinColor(0xC0C0C0));
    SetGridLines(table.get(), false);
    EXPECT_FALSE(table->showGrid());

    QWidget form;
    auto *inner = new QTableWidget(1, 1, &form);
    auto *tree = new QTreeWidget(&form);
    // The switch works the opposite way to SetGridLines: true means no lines.
    FlatGridChecked = true;
    StyleFormControls(&form);
    EXPECT_FALSE(inner->showGrid());
    EXPECT_EQ(ColorToWin(tree->palette().color(QPalette::Inactive, QPalette::Highlight)), kSelectionColor);
    FlatGridChecked = false;
    StyleFormControls(&form);
    EXPECT_TRUE(inner->showGrid());
    // The switch is global, so it is set back to true for whatever runs next in this process.
    FlatGridChecked = true;
}

TEST(CheckLists, CheckedItemsText)
{
    QListWidget list;
    for (const QString &name : {u"a"_s, u"b c"_s, u"d"_s}) {
        auto *item = new QListWidgetItem(name, &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Each checked name is followed by a semicolon and the text starts with one, so a name can be
    // looked up as ";a;" without hitting part of a longer one. With nothing checked, only the
    // leading semicolon is left.
    EXPECT_EQ(CheckedItemsText(&list), u";"_s);
    list.item(0)->setCheckState(Qt::Checked);
    list.item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(CheckedItemsText(&list), u";a;b c;"_s);
    // The item never got a check state, so the list does not count as a check list.
    QListWidget plain;
    plain.addItem(u"x"_s);
    EXPECT_EQ(CheckListModel(&plain), nullptr);
}

namespace {
// Two branches with known leaves and the search box that goes with them. The items belong to the
// tree, so the pointers are valid only as long as this object.
struct CodeTree
{
    CodeTree()
    {
        feelings = new QTreeWidgetItem(&tree, {u"Feelings"_s});
        joy = new QTreeWidgetItem(feelings, {u"Joy"_s});
        sadness = new QTreeWidgetItem(feelings, {u"Sadness"_s});
        places = new QTreeWidgetItem(&tree, {u"Places"_s});
        home = new QTreeWidgetItem(places, {u"Home town"_s});
    }
    QTreeWidget tree;
    QLineEdit edit;
    QTreeWidgetItem *feelings, *joy, *sadness, *places, *home;
};
} // namespace

TEST(Trees, FilterShowsMatchesWithTheirPath)
{
    CodeTree t;
    // Case is ignored. The match keeps its parent visible so that it can be reached, while its
    // sibling and the other branch disappear.
    t.edit.setText(u"SAD"_s);
    FilterTree(&t.edit, &t.tree);
    EXPECT_FALSE(t.sadness->isHidden());
    EXPECT_FALSE(t.feelings->isHidden());
    EXPECT_TRUE(t.joy->isHidden());
    EXPECT_TRUE(t.places->isHidden());
    EXPECT_EQ(t.edit.palette().color(QPalette::Text), QColor(Qt::black));

    // With no match the whole tree is shown again and the search text turns red, so the user never
    // faces an empty tree.
    t.edit.setText(u"nothing"_s);
    FilterTree(&t.edit, &t.tree);
    for (QTreeWidgetItem *item : {t.feelings, t.joy, t.sadness, t.places, t.home})
        EXPECT_FALSE(item->isHidden());
    EXPECT_EQ(t.edit.palette().color(QPalette::Text), QColor(Qt::red));
}

TEST(Trees, FindSelectsItemsThatBeginWithTheText)
{
    CodeTree t;
    // Stands for a filter that is still in force when the search starts.
    t.joy->setHidden(true);
    t.edit.setText(u"ho"_s);
    FindInTree(&t.edit, &t.tree);
    EXPECT_FALSE(t.joy->isHidden());   // filtering is switched off
    EXPECT_EQ(t.tree.currentItem(), t.home);
    EXPECT_TRUE(t.home->isSelected());

    // Several matches can be selected only in a mode that allows it. A new search also drops the
    // earlier selection, here Home town.
    t.tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    t.edit.setText(u"s"_s);
    FindInTree(&t.edit, &t.tree);
    EXPECT_TRUE(t.sadness->isSelected());
    EXPECT_FALSE(t.joy->isSelected());
    EXPECT_FALSE(t.home->isSelected());

    t.edit.setText(u"zzz"_s);
    FindInTree(&t.edit, &t.tree);
    EXPECT_EQ(t.edit.palette().color(QPalette::Text), QColor(Qt::red));
}

TEST(ToggleButtons, PressedButtonsAreRaised)
{
    QWidget form;
    auto *pressed = new QToolButton(&form);
    pressed->setCheckable(true);
    pressed->setChecked(true);
    auto *released = new QToolButton(&form);
    released->setCheckable(true);
    // The fill needs both states, checked and enabled: once disabled, the same button loses it
    // although it stays checked.
    UpdateToggleButtons(&form);
    EXPECT_TRUE(pressed->autoFillBackground());
    EXPECT_FALSE(released->autoFillBackground());
    EXPECT_EQ(released->palette().color(QPalette::Button), ButtonColor);
    pressed->setEnabled(false);
    UpdateToggleButtons(&form);
    EXPECT_FALSE(pressed->autoFillBackground());
}
