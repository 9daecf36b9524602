#pragma once

#include <QDialog>

class CodebookModel;
class QTreeWidget;
class QTreeWidgetItem;

// The parent path chosen in "Create Subcategory", with a trailing "\" ('' for the top level).
extern QString SubCategoryPath;

// "Create Subcategory": a small borderless tree of "<ROOT>" and the codebook's normal categories that
// picks the category under which a new category goes. A category too deep to hold another one is grey
// and cannot be chosen.
class TSubCatDlg : public QDialog
{
    Q_OBJECT

public:
    TSubCatDlg(const CodebookModel &model, int maxLevels, QWidget *parent = nullptr);

    // Chooses an item as a click does: closes with OK and sets SubCategoryPath; a grey item is refused.
    bool chooseItem(QTreeWidgetItem *item);

    QTreeWidget *Tree = nullptr;
};
