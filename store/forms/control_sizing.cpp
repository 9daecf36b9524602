/*
 * Measures text with a widget's own font to size controls, grid columns and rows, and applies the
 * colour scheme to grids, trees and combo boxes. The styling functions read the page colours at
 * the moment they run, so after SetPageColors a form has to be styled again to show the change.
 * StyleFormControls passes each grid to StyleGrid, which sets the lines through SetGridLines
 * before adding header and selection colours. A single kept row, shared by all grids, links
 * DeleteGridRow with UndoDeleteGridRow. The tree functions hide, show or select items and use the
 * edit's text colour to report a failed search.
 */
#include "store/forms/control_sizing.h"

#include "store/progress.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

bool FlatGridChecked = true;
// Stays invalid until UpdateToggleButtons first runs and fills it from the application palette,
// unless other code has set it by then.
QColor ButtonColor;

namespace {

PageColors s_pageColors;
// Until this is true, CurrentPageColors answers from the application palette at each call, so it
// follows palette changes.
bool s_pageColorsSet = false;

// One level of undo for a deleted grid row, shared by every grid.
struct KeptRow
{
    bool kept = false;
    int row = 0;
    // One text per column, in column order. Fonts, colours and other item data are not kept.
    QStringList texts;
};
KeptRow s_keptRow;

QColor selectionColor()
{
    return ColorFromWin(kSelectionColor);
}

// A text's width as drawn: the widest of its lines, accelerator marks ('&') left out.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    if (text.isEmpty())
        return 0;
    int widest = 0;
    for (QString line : text.split(u'\n')) {
        // Splitting at the line feed leaves the carriage return of a CR LF pair on the line, where
        // it would be measured.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.contains(u'&')) {
            QString shown;
            for (qsizetype i = 0; i < line.size(); ++i) {
                // The mark is skipped and the character after it is taken as it stands, so "Save
                // && E&xit" is measured as "Save & Exit". An '&' at the very end has nothing to
                // mark and is counted.
                if (line.at(i) == u'&' && i + 1 < line.size())
                    ++i;
                shown += line.at(i);
            }
            line = shown;
        }
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

QString controlText(const QWidget *control)
{
    // Reading the Qt property "text" serves labels, buttons and edits alike; a control without
    // that property gives an empty string.
    const QVariant text = control->property("text");
    return text.canConvert<QString>() ? text.toString() : QString();
}

int fixedColumns(const QTableWidget *grid)
{
    bool ok = false;
    const int fixed = grid->property("FixedCols").toInt(&ok);
    // A missing or non-numeric property means no fixed columns, and the clamp keeps a wrong number
    // within the grid.
    return ok ? std::clamp(fixed, 0, grid->columnCount()) : 0;
}

QString cellText(const QTableWidget *grid, int row, int column)
{
    // A cell that was never filled has no item and counts as empty.
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

QString headerText(const QTableWidget *grid, int column)
{
    // Asking the model rather than the header item also covers columns without an item, for which
    // Qt shows the column number.
    return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool rotatedHeader(const QTableWidget *grid, int column)
{
    return grid->model()->headerData(column, Qt::Horizontal, kRotatedHeaderRole).toBool();
}

// The header and the cells compete for the widest text, and p is added to the result. With padding
// 4, p is 7: a header 50 wide gives 60 + 7 = 67, a cell 100 wide raises that to 100, and the
// column becomes 107 wide.
void fitColumn(QTableWidget *grid, int column, int padding, int maxWidth, bool countRotated)
{
    if (maxWidth == 0)
        maxWidth = 2000;
    const QFontMetrics metrics = grid->fontMetrics();
    const int p = padding + 3;
    int width = 10;
    // With the Tag at -9 the width starts from the minimum of 10 and only the cells can raise it.
    if (grid->property("Tag").toInt() != -9) {
        const int header = countRotated && rotatedHeader(grid, column) ? 12 : textWidth(metrics, headerText(grid, column));
        width = int(Round(header * 1.2)) + p;
    }
    // Scanning stops once the width passes maxWidth, because the result is capped anyway; this
    // saves time on long grids.
    for (int row = 0; row < grid->rowCount() && width <= maxWidth; ++row)
        width = std::max(width, textWidth(metrics, cellText(grid, row, column)));
    // The cap applies before p is added, so a maxWidth of 200 with p at 7 allows a column of 207.
    grid->setColumnWidth(column, p + std::min(width, maxWidth));
}

bool rowHoldsLineFeed(const QTableWidget *grid, int row)
{
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (cellText(grid, row, column).contains(u'\n'))
            return true;
    }
    return false;
}

QString colorName(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

} // namespace

PageColors CurrentPageColors()
{
    if (s_pageColorsSet)
        return s_pageColors;
    const QPalette palette = QApplication::palette();
    // Page and second colour are equal here, a case in which StyleGrid starts its gradient at
    // white to keep it visible.
    return PageColors{palette.color(QPalette::Window), palette.color(QPalette::Window), palette.color(QPalette::Mid),
                      palette.color(QPalette::WindowText)};
}

void SetPageColors(const PageColors &colors)
{
    s_pageColors = colors;
    s_pageColorsSet = true;
}

void ApplyPageColor(QWidget *widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, CurrentPageColors().page);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the new colour would
    // not show.
    widget->setAutoFillBackground(true);
}

bool IsCtrlDown()
{
    // Asks the window system for the present state; keyboardModifiers would give the state as of
    // the last event received.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool IsAltDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

bool IsShiftDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

// Labels and the remaining controls are measured by their text, so one laid out wider than its
// text does not push the next control away. A label at x 10 with text 60 wide gives 74, a check
// box there gives 92.
int ControlRight(const QWidget *control)
{
    if (!control)
        return 0;
    const QFontMetrics metrics = control->fontMetrics();
    if (qobject_cast<const QLabel *>(control))
        return control->x() + textWidth(metrics, controlText(control)) + 4;
    if (qobject_cast<const QAbstractSpinBox *>(control) || qobject_cast<const QComboBox *>(control)
        || qobject_cast<const QPushButton *>(control) || qobject_cast<const QToolButton *>(control))
        return control->x() + control->width() + 4;
    return control->x() + textWidth(metrics, controlText(control)) + 22;
}

int FitWidthToText(QWidget *control, bool force)
{
    if (!control)
        return 0;
    const QFontMetrics metrics = control->fontMetrics();
    int needed = 0;
    if (qobject_cast<QPushButton *>(control) || qobject_cast<QToolButton *>(control)) {
        needed = textWidth(metrics, controlText(control)) + 10;
    } else if (qobject_cast<QRadioButton *>(control) || qobject_cast<QCheckBox *>(control)) {
        needed = textWidth(metrics, controlText(control)) + 20;
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        int widest = 0;
        // All items are measured, not just the current one, so choosing another item later needs
        // no new width.
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, textWidth(metrics, combo->itemText(i)));
        needed = std::max(widest + 30, 25);
    }
    // A control without text of its own keeps its width; it never shrinks to nothing.
    if (needed > 0 && (force || needed > control->width()))
        control->resize(needed, control->height());
    return control->width();
}

void InvalidateWinControls(QWidget *owner)
{
    if (!owner)
        return;
    owner->update();
    // findChildren searches recursively, so controls nested in panels and group boxes are
    // repainted too.
    const QList<QWidget *> children = owner->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->update();
}

void UpdateToggleButtons(QWidget *form)
{
    if (!form)
        return;
    // Filled on first use, when the application and its palette exist; a colour set earlier is
    // kept.
    if (!ButtonColor.isValid())
        ButtonColor = QApplication::palette().color(QPalette::Button);
    const QList<QToolButton *> buttons = form->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (!button->isCheckable())
            continue;
        QPalette palette = button->palette();
        const bool raised = button->isChecked() && button->isEnabled();
        // The highlight comes from the application palette, because the button's own palette is
        // what this loop changes.
        palette.setColor(QPalette::Button, raised ? QApplication::palette().color(QPalette::Highlight) : ButtonColor);
        button->setPalette(palette);
        button->setAutoFillBackground(raised);
        // Auto-raise draws a button flat until the mouse is over it, so it is switched off for
        // pressed buttons to keep their face visible.
        button->setAutoRaise(!raised);
    }
}

void FitGridColumns(QTableWidget *grid, int rowsToScan, int maxWidth)
{
    if (!grid)
        return;
    // With fewer rows than rowsToScan, Qt measures the whole grid itself, and each column gets 4
    // more up to maxWidth. From rowsToScan rows on, the loop below measures just the first ones.
    if (grid->rowCount() < rowsToScan) {
        grid->resizeColumnsToContents();
        for (int column = 0; column < grid->columnCount(); ++column)
            grid->setColumnWidth(column, std::min(grid->columnWidth(column) + 4, maxWidth));
        return;
    }
    const QFontMetrics metrics = grid->fontMetrics();
    const int columns = grid->columnCount();
    const int rows = std::min(rowsToScan, grid->rowCount());
    QElapsedTimer sinceReport;
    sinceReport.start();
    for (int column = 0; column < columns; ++column) {
        // The clock is looked at once per column and progress is reported at most every 250 ms, so
        // small jobs report none on the way.
        if (sinceReport.elapsed() >= 250) {
            ShowProgress(QCoreApplication::translate("Grids", "Sorting & Resizing Grid"), false,
                         double(column) / columns * 100);
            sinceReport.restart();
        }
        // The header counts 1.2 times its width. A header 50 wide counts as 60; with a widest cell
        // of 90 the column becomes 98, if maxWidth allows.
        int width = int(Round(textWidth(metrics, headerText(grid, column)) * 1.2));
        for (int row = 0; row < rows; ++row) {
            const int cell = textWidth(metrics, cellText(grid, row, column));
            width = std::max(width, cell);
            // This cell already fills the column to maxWidth, so further rows cannot change the
            // result.
            if (cell + 8 >= maxWidth)
                break;
        }
        grid->setColumnWidth(column, std::min(maxWidth, width + 8));
    }
    ShowProgress(QString(), false, 0);
}

// Unlike FitAllGridColumns, this measures a rotated header by its full text instead of counting it
// as 12. A column out of range is ignored.
void FitGridColumn(QTableWidget *grid, int column, int padding, int maxWidth)
{
    if (grid && column >= 0 && column < grid->columnCount())
        fitColumn(grid, column, padding, maxWidth, false);
}

void FitAllGridColumns(QTableWidget *grid, int padding, int maxWidth, bool includeFixed)
{
    if (!grid)
        return;
    for (int column = includeFixed ? 0 : fixedColumns(grid); column < grid->columnCount(); ++column)
        fitColumn(grid, column, padding, maxWidth, true);
}

void FitGridRowHeights(QTableWidget *grid, int column, bool growOnly, int maxHeight)
{
    // A column this narrow is as good as hidden, and the test also keeps the division by the
    // column width below away from zero.
    if (!grid || column < 0 || column >= grid->columnCount() || grid->columnWidth(column) <= 1)
        return;
    const int defaultHeight = grid->verticalHeader()->defaultSectionSize();
    if (!grid->wordWrap()) {
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->setRowHeight(row, defaultHeight);
        return;
    }
    const QFontMetrics metrics = grid->fontMetrics();
    const int columnWidth = grid->columnWidth(column);
    for (int row = 0; row < grid->rowCount(); ++row) {
        // The estimate below derives the lines from one text width and cannot see line breaks
        // inside a text, so Qt sizes such rows from their contents.
        if (rowHoldsLineFeed(grid, row)) {
            grid->resizeRowToContents(row);
            continue;
        }
        // Estimates the wrapped lines from the text width. A text 250 wide in a column of 100
        // gives Trunc(2.5) + 1 = 3 lines; with a font height of 16 that is Round(51.84) + 7 = 59.
        // An empty cell counts as one line.
        const int lines = int(Trunc(double(textWidth(metrics, cellText(grid, row, column))) / columnWidth)) + 1;
        int height = int(Round(metrics.height() * 1.08 * lines)) + 7;
        if (height > maxHeight)
            height = maxHeight;
        else if (height < defaultHeight)
            height = defaultHeight;
        if (!growOnly || height >= grid->rowHeight(row))
            grid->setRowHeight(row, height);
    }
}

void StretchGridColumn(QTableWidget *grid, int column, int otherColumn)
{
    if (!grid || column < 0 || column >= grid->columnCount())
        return;
    int width = grid->width() - 19;
    // Each of the other columns takes its width plus 1. In a grid 900 wide with two others of 150
    // and 200, 900 - 19 - 151 - 201 leaves 529.
    for (int i = 0; i < grid->columnCount(); ++i) {
        if (i != column && i != otherColumn)
            width -= grid->columnWidth(i) + 1;
    }
    // The limits win over the room left: a crowded grid still gives the column 400, and a wide one
    // leaves space unused beyond 600.
    grid->setColumnWidth(column, std::clamp(width, 400, 600));
}

void DeleteGridRow(QTableWidget *grid, int row)
{
    if (!grid || row < 0 || row >= grid->rowCount())
        return;
    // The texts are kept cell by cell: a cell that holds a line break comes back whole.
    s_keptRow.kept = true;
    // The row is recorded before anything is removed, and it replaces a row kept earlier, even one
    // from another grid.
    s_keptRow.row = row;
    s_keptRow.texts.clear();
    for (int column = 0; column < grid->columnCount(); ++column)
        s_keptRow.texts.append(cellText(grid, row, column));
    // The last row is emptied instead of removed, so this function never leaves a grid without
    // rows.
    if (grid->rowCount() == 1) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (QTableWidgetItem *item = grid->item(row, column))
                item->setText(QString());
        }
        return;
    }
    grid->removeRow(row);
}

void UndoDeleteGridRow(QTableWidget *grid, bool autoSizeRow)
{
    if (!grid || !s_keptRow.kept)
        return;
    // The grid may have lost rows since the deletion. A row kept from place 7 goes to place 5, the
    // end, when only 5 rows are left.
    const int row = std::clamp(s_keptRow.row, 0, grid->rowCount());
    grid->insertRow(row);
    // The row may return to a grid with a different number of columns: surplus texts are dropped
    // and surplus columns stay empty.
    const int columns = std::min(grid->columnCount(), int(s_keptRow.texts.size()));
    for (int column = 0; column < columns; ++column)
        grid->setItem(row, column, new QTableWidgetItem(s_keptRow.texts.at(column)));
    if (autoSizeRow)
        grid->resizeRowToContents(row);
    // Clearing the record makes a second undo do nothing, so the row cannot be inserted twice.
    s_keptRow = KeptRow();
}

bool HasKeptGridRow()
{
    return s_keptRow.kept;
}

void SetGridLines(QTableWidget *grid, bool on)
{
    if (!grid)
        return;
    grid->setShowGrid(on);
    grid->setGridStyle(Qt::SolidLine);
    QPalette palette = grid->palette();
    // Table views draw their lines in the palette's mid colour.
    palette.setColor(QPalette::Mid, on ? ColorFromWin(0xC0C0C0) : CurrentPageColors().page);
    grid->setPalette(palette);
}

void StyleGrid(QTableWidget *grid, bool showLines)
{
    if (!grid)
        return;
    SetGridLines(grid, showLines);
    const PageColors colors = CurrentPageColors();
    QColor from = colors.page;
    QColor to = colors.page;
    // In flat mode both gradient stops are the page colour, which gives a plain face. Otherwise
    // the gradient runs from page to second colour, or from white when those two are equal and no
    // gradient would be seen.
    if (!FlatGridChecked) {
        from = colors.page == colors.second ? QColor(Qt::white) : colors.page;
        to = colors.second;
    }
    // The section borders are always drawn; without grid lines they take the page colour and blend
    // into the background.
    const QString sectionStyle = u"QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 %1, stop:1 %2); border: 0px; border-right: 1px solid %3; "
                                 "border-bottom: 1px solid %3; padding: 2px; }"_s
                                     .arg(colorName(from), colorName(to),
                                          colorName(showLines ? ColorFromWin(0xC0C0C0) : colors.page));
    for (QHeaderView *header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        QFont font = header->font();
        // pointSizeF is -1 for a font whose size was set in pixels, and setPointSizeF does not
        // accept such a value.
        if (grid->font().pointSizeF() > 0)
            font.setPointSizeF(grid->font().pointSizeF());
        header->setFont(font);
        header->setStyleSheet(sectionStyle);
    }
    // Read after SetGridLines has run, so the line colour it put into the palette is kept.
    QPalette palette = grid->palette();
    // Setting the inactive group as well keeps the selection in the same colour when the window
    // loses focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selectionColor());
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    grid->setPalette(palette);
}

void StyleFormControls(QWidget *form)
{
    if (!form)
        return;
    const QList<QTableWidget *> grids = form->findChildren<QTableWidget *>();
    for (QTableWidget *grid : grids)
        StyleGrid(grid, !FlatGridChecked);
    // QTreeWidget derives from QTreeView, so this search finds both kinds.
    const QList<QTreeView *> trees = form->findChildren<QTreeView *>();
    for (QTreeView *tree : trees) {
        QPalette palette = tree->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, selectionColor());
            palette.setColor(group, QPalette::HighlightedText, Qt::white);
        }
        tree->setPalette(palette);
    }
    const PageColors colors = CurrentPageColors();
    const QList<QComboBox *> combos = form->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Button, colors.page);
        combo->setPalette(palette);
    }
}

QAbstractItemModel *CheckListModel(const QWidget *control)
{
    QAbstractItemModel *model = nullptr;
    if (auto *view = qobject_cast<const QAbstractItemView *>(control))
        model = view->model();
    else if (auto *combo = qobject_cast<const QComboBox *>(control))
        model = combo->model();
    if (!model)
        return nullptr;
    // Items that show a check box carry a check state; list items may be checkable without showing one.
    for (int row = 0; row < model->rowCount(); ++row) {
        // One item with a check state is enough to accept the model. Only top-level rows are
        // looked at, and an empty list gives nullptr.
        if (model->index(row, 0).data(Qt::CheckStateRole).isValid())
            return model;
    }
    return nullptr;
}

QStringList CheckedItems(const QWidget *checkList)
{
    QStringList checked;
    const QAbstractItemModel *model = CheckListModel(checkList);
    if (!model)
        return checked;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // An item without a check state reads as 0, which is Unchecked, so it is left out, as is a
        // partially checked one.
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            checked.append(index.data(Qt::DisplayRole).toString());
    }
    return checked;
}

QString CheckedItemsText(const QWidget *checkList)
{
    // With the leading semicolon each item stands between two of them, so a search for ";b;" in
    // ";ab;b;" finds the item b and not the end of ab.
    QString text = u";"_s;
    const QStringList checked = CheckedItems(checkList);
    for (const QString &item : checked)
        text += item + u';';
    return text;
}

void ShowItemPath(QTreeWidgetItem *item)
{
    // Qt shows an item only when its ancestors are visible too, so the walk goes up until a
    // top-level item has no parent.
    for (; item; item = item->parent())
        item->setHidden(false);
}

namespace {

void setEditTextColor(QLineEdit *edit, const QColor &color)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, color);
    edit->setPalette(palette);
}

void unhideAll(QTreeWidget *tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        (*it)->setHidden(false);
}

} // namespace

void FilterTree(QLineEdit *edit, QTreeWidget *tree)
{
    if (!edit || !tree)
        return;
    // Both sides are compared in upper case. An empty edit is contained in every text, so clearing
    // it shows the whole tree again.
    const QString wanted = edit->text().toUpper();
    // Painting is held back so that the half-filtered states in between do not flicker.
    tree->setUpdatesEnabled(false);
    bool anyShown = false;
    // The iterator visits a parent before its children. A parent that does not match is hidden
    // first and shown again by ShowItemPath when a descendant matches; the reverse order would
    // hide it for good. Children of a matching parent are still hidden unless they match
    // themselves.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (item->text(0).toUpper().contains(wanted)) {
            ShowItemPath(item);
            anyShown = true;
        } else {
            item->setHidden(true);
        }
    }
    if (!anyShown)
        unhideAll(tree);
    tree->setUpdatesEnabled(true);
    setEditTextColor(edit, anyShown ? QColor(Qt::black) : QColor(Qt::red));
}

void FindInTree(QLineEdit *edit, QTreeWidget *tree)
{
    if (!edit || !tree)
        return;
    const QString wanted = edit->text().toUpper();
    // Clears what FilterTree or an earlier search left behind, so hidden items can be found and
    // the red text does not linger.
    unhideAll(tree);
    setEditTextColor(edit, Qt::black);
    // An empty edit ends the search here and leaves the present selection as it is; otherwise
    // every text would begin with it.
    if (wanted.isEmpty())
        return;
    const bool selectsMany = tree->selectionMode() == QAbstractItemView::MultiSelection
        || tree->selectionMode() == QAbstractItemView::ExtendedSelection;
    bool found = false;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const bool begins = item->text(0).toUpper().startsWith(wanted);
        if (selectsMany) {
            // Setting the state on each item also deselects those that do not match, so the
            // selection ends up as exactly the matches.
            item->setSelected(begins);
            found = found || begins;
        } else if (begins) {
            tree->setCurrentItem(item);
            item->setSelected(true);
            tree->scrollToItem(item);
            found = true;
            // Only the first match in tree order is taken here, since a later one would replace it
            // as the current item.
            break;
        }
    }
    if (!found)
        setEditTextColor(edit, Qt::red);
}
