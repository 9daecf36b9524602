#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class CodebookModel;
class QPainter;

// The tree grid: a table whose rows are codes shown as the codebook tree, with the table's value columns
// beside each code. Categories keep their nesting; only those that still hold a listed code remain. This
// unit decides the items and draws the picture of them; the view (analysis/forms/tree_grid_dlg.h) shows
// them.

// A table row the tree shows: the code's category path ("\" at the top; '' when the table has none), its
// name and its values from the first value column on.
struct TreeGridSource
{
    QString category;
    QString name;
    QStringList values;
};

// Item kinds as the tree draws them.
inline constexpr int TreeGridCategory = 1;
inline constexpr int TreeGridCode = 2;

// One item of the tree, in tree order.
struct TreeGridItem
{
    int level = 0;
    QString text;
    int state = TreeGridCode;   // TreeGridCategory or TreeGridCode
    int parent = -1;            // index of the parent item, -1 at the top
    bool hasValues = false;     // a table row gave its values
    QStringList values;
};

// The codebook reduced to the rows' codes: a code (hidden or in a virtual group too) or a virtual group
// stays when a row names it, and is then drawn as a code (a virtual group as a category); a category stays
// while something below it stays. Each row's values go to the item of the same name under the same
// category path, else to the first item of that name still without values; a name is compared exactly.
QList<TreeGridItem> BuildTreeGridItems(const CodebookModel &codebook, const QList<TreeGridSource> &rows);

// The largest number of value columns the tree shows.
inline constexpr int TreeGridMaxColumns = 1000;

// How the picture of the tree is drawn.
struct TreeGridPictureStyle
{
    QStringList titles;        // section 0 (the tree column) first, then one per value column
    QList<int> widths;         // the same sections' widths; a section of width 0 is hidden
    QFont font;
    QFont headerFont;
    int rowHeight = 18;
    int headerHeight = 20;
    int indent = 16;           // per level
};

// 10 pixels plus the visible sections wide, the header plus a row per item high.
QSize TreeGridPictureSize(const QList<TreeGridItem> &items, const TreeGridPictureStyle &style);
// Draws the tree with every item, expanded or not, one row each: its icon and text indented by its level
// in section 0, its values centred in the further sections under their centred titles.
void PaintTreeGrid(QPainter &painter, const QList<TreeGridItem> &items, const TreeGridPictureStyle &style);
// The same drawn into a white picture of TreeGridPictureSize.
QImage TreeGridImage(const QList<TreeGridItem> &items, const TreeGridPictureStyle &style);
// The icons of categories and codes (16 x 16), drawn as shapes so that metafiles keep them.
void PaintTreeGridIcon(QPainter &painter, int x, int y, int state);
