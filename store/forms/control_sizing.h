#pragma once

#include "platform/rtl/rtl.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QLineEdit;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Sizing controls and grid columns to their text, styling grids and trees after the main window's
// colour scheme, filtering and searching trees, and the modifier keys.

// Colours ------------------------------------------------------------------------------------------

// The colours of the main window's colour scheme that dialogs, grids and progress boxes take.
struct PageColors
{
    QColor page;      // the page colour: backgrounds of dialogs and of fixed grid cells
    QColor second;    // the page's second colour: the end of the fixed cells' gradient
    QColor border;    // the border colour: the progress bar
    QColor tabText;   // the tab text colour
};
// Returns the scheme's colours; until a scheme is applied, the application palette's.
PageColors CurrentPageColors();
// Makes colors the program-wide page colours (the colour-scheme command calls it).
void SetPageColors(const PageColors &colors);
// Gives the widget the page colour as its background.
void ApplyPageColor(QWidget *widget);

// The settings dialog's "Flat tables (without grid lines)" check (isFlatGrid); on at start.
extern bool FlatGridChecked;
// The face colour of raised toggle buttons; initially the palette's button colour.
extern QColor ButtonColor;
// The selection colour of grids and trees.
inline constexpr WinColor kSelectionColor = 0xD69772;

// Keys -----------------------------------------------------------------------------------------------

// The key is held at the moment of the call.
bool IsCtrlDown();
bool IsAltDown();
bool IsShiftDown();

// Sizing ---------------------------------------------------------------------------------------------

// Returns where the next control may start: a label's left + text width + 4; a spin box's, combo
// box's or push button's left + width + 4; any other control's left + text width + 22.
int ControlRight(const QWidget *control);
// The width the control's text needs: a push button's text + 10, a radio button's or check box's
// text + 20, a combo box's widest item + 30 (at least 25). The control takes it when force is true or
// when it needs more than it has. Returns the control's width afterwards (other controls are left alone).
int FitWidthToText(QWidget *control, bool force);
// Repaints every child widget of owner (so that accelerator underlines appear while Alt is held).
void InvalidateWinControls(QWidget *owner);
// Every checkable tool button of form: pressed and enabled ones get the highlight colour and an opaque
// face, the others a transparent face of ButtonColor.
void UpdateToggleButtons(QWidget *form);

// Grids (QTableWidget) -------------------------------------------------------------------------------
// Rows are the grid's data rows; the header row is the grid's horizontal header. A grid's fixed columns
// are given by its dynamic property "FixedCols" (0 when absent); its "Tag" property -9 leaves the header
// out of the column widths. A header item whose kRotatedHeaderRole data is true counts as 12 wide.

inline constexpr int kRotatedHeaderRole = Qt::UserRole + 77;

// Sizes the columns to the text of the first rowsToScan rows, each at most maxWidth; on a grid of more
// rows than that, reports its progress as "Sorting & Resizing Grid".
void FitGridColumns(QTableWidget *grid, int rowsToScan, int maxWidth);
// Sizes one column to its header (x 1.2) and cells, at most maxWidth (0 means 2000), plus padding + 3.
void FitGridColumn(QTableWidget *grid, int column, int padding, int maxWidth);
// FitGridColumn for every column from the first one that is not fixed (from 0 with includeFixed).
void FitAllGridColumns(QTableWidget *grid, int padding, int maxWidth, bool includeFixed);
// Sizes the rows to the lines the text of column takes, at most maxHeight, at least the default row
// height; with growOnly a row never gets lower.
void FitGridRowHeights(QTableWidget *grid, int column, bool growOnly, int maxHeight);
// Gives column the room the other columns leave, except otherColumn; between 400 and 600.
void StretchGridColumn(QTableWidget *grid, int column, int otherColumn);
// Keeps the row's texts and place for one undo and removes the row; the grid's only row is emptied.
void DeleteGridRow(QTableWidget *grid, int row);
// Puts the kept row back in its place (sized to its text when asked) and forgets it.
void UndoDeleteGridRow(QTableWidget *grid, bool autoSizeRow);
// A deleted row is kept for undo.
bool HasKeptGridRow();
// Grid lines on (silver) or off.
void SetGridLines(QTableWidget *grid, bool on);
// Styles the grid after the page colours: lines, fixed cells' gradient, selection colour.
void StyleGrid(QTableWidget *grid, bool showLines);
// StyleGrid for every grid of form (with lines unless FlatGridChecked); the selection colour for every
// tree; the page colour for every combo box.
void StyleFormControls(QWidget *form);

// Check lists, trees ---------------------------------------------------------------------------------

// The model of a list view or combo box whose items show check boxes (carry a check state); nullptr for
// any other control.
QAbstractItemModel *CheckListModel(const QWidget *control);
// The texts of the checked items, in list order.
QStringList CheckedItems(const QWidget *checkList);
// ";" followed by every checked item, each followed by ";" (";a;b;"); ";" when none is checked.
QString CheckedItemsText(const QWidget *checkList);

// Shows the items whose text contains the edit's text (any case) with their ancestors and hides the
// others; when none matches, shows every item and turns the edit's text red.
void FilterTree(QLineEdit *edit, QTreeWidget *tree);
// Unhides the item and every ancestor.
void ShowItemPath(QTreeWidgetItem *item);
// Selects the items whose text begins with the edit's text (any case): every one in a tree that selects
// many, else the first, made current and scrolled to. The edit's text turns red when none begins so.
void FindInTree(QLineEdit *edit, QTreeWidget *tree);
