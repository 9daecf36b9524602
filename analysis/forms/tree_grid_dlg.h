#pragma once

#include "analysis/tree_grid.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>

class CodebookModel;
class QMenu;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTreeView;

// The tree grid view: a table whose rows are codes shown as the codebook tree with the table's value
// columns (a QTreeView over a model the table fills). One window lives for the program's run; the Coding
// Frequency window docks it into its "Tree" page, fills it after every count, selects table rows through
// it and copies, saves and prints a picture of it.
class TTreeGridDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TTreeGridDlg(QWidget *parent = nullptr);

    // Kind 1 docks the view into page (filling it), popup becoming the tree's context menu; kind 0 makes
    // it a free window. Items and value columns are cleared. Nothing happens when already attached so.
    void Attach(int kind, QWidget *page = nullptr, QMenu *popup = nullptr);
    // A free hidden window again, kind 0.
    void Detach();
    int AttachKind() const { return m_kind; }

    // Builds the tree from the codebook and the table grid shows: the names of nameColumn (under the
    // category paths of categoryColumn, -1 for none) and the values of the columns from firstValueColumn
    // on, each section as wide as its column (hidden columns hidden). False with a message for a table of
    // more than 1000 columns, and false (the tree empty) when Stop was pressed.
    bool CreateTreeGrid(const QTableView *grid, int nameColumn, int firstValueColumn, const CodebookModel &codebook,
                        int categoryColumn = -1);
    // Selects exactly the grid's rows whose name is that of a ticked item (check boxes shown) or of the
    // selected item; returns the number of rows selected.
    int SelectLines(QTableView *grid, int nameColumn) const;
    // The names of the ticked items, or of the selected item when check boxes are hidden.
    QStringList MarkedNames() const;

    // Check boxes beside the items; ticking a category ticks everything below it.
    void SetCheckBoxes(bool shown);
    bool CheckBoxes() const { return m_checkBoxes; }

    // The picture of the whole tree, every item expanded, with the visible value columns.
    QImage CreateImage() const;
    void SaveToDisk();
    void Print();
    void SaveToBitmap();
    // The picture as an enhanced metafile (EMF) on the clipboard, its texts kept as texts.
    void SaveToMetafile();

    QTreeView *ElTree = nullptr;

private:
    void clearTree();
    void fillModel();
    void itemChanged(QStandardItem *item);
    TreeGridPictureStyle pictureStyle() const;

    QStandardItemModel *m_model = nullptr;
    QList<TreeGridItem> m_items;
    int m_kind = 0;
    bool m_checkBoxes = false;
    bool m_propagating = false;   // ticks below a category are being set
    QPointer<QMenu> m_popup;
};

// The tree grid window of the program's run; null until it is created.
extern TTreeGridDlg *TreeGridDlg;
