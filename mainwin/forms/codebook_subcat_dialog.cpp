/*
 * Shows the categories as a popup tree and hands the chosen one back as a path prefix in the
 * global SubCategoryPath. The constructor stores a path and a choosable flag on each entry, and a
 * click or an activation leads to chooseItem, which reads them. A dismissed popup leaves the
 * earlier path in place, so callers must test the result of exec() first.
 */
#include "mainwin/forms/codebook_subcat_dialog.h"

#include "store/coding/codebook_model.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString SubCategoryPath;

namespace {
constexpr int PathRole = Qt::UserRole + 1;
constexpr int ChoosableRole = Qt::UserRole + 2;
} // namespace

TSubCatDlg::TSubCatDlg(const CodebookModel &model, int maxLevels, QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(u"SubCatDlg"_s);
    setWindowTitle(tr("Create Subcategory"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    Tree = new QTreeWidget(this);
    Tree->setObjectName(u"Tree"_s);
    Tree->setHeaderHidden(true);
    layout->addWidget(Tree);
    resize(260, 300);

    auto *root = new QTreeWidgetItem(Tree, QStringList{tr("<ROOT>")});
    root->setData(0, PathRole, QString());
    root->setData(0, ChoosableRole, true);
    // Each category under the nearest listed item of lower level; levels count from "<ROOT>" at 0.
    QList<QTreeWidgetItem *> stack{root};
    for (int i = 0; i < model.count(); ++i) {
        const CodebookItem &item = model.item(i);
        if (item.state != 0)
            continue;
        const int level = model.level(i) + 1;
        // After entries of levels 1, 2 and 3, one of level 2 removes the last two and goes under
        // the first. The size test keeps "<ROOT>" on the stack.
        while (stack.size() > 1 && stack.constLast()->data(0, Qt::UserRole).toInt() >= level)
            stack.removeLast();
        auto *entry = new QTreeWidgetItem(stack.constLast(), QStringList{item.text});
        entry->setData(0, Qt::UserRole, level);
        // The category's own path: a category under a group that is not listed keeps its real place.
        entry->setData(0, PathRole, model.path(i) + u'\\');
        // With maxLevels at 4, levels 1 and 2 can be chosen and level 3 cannot: a category under
        // it would take level 4 and leave no room for codes.
        const bool choosable = level < maxLevels - 1;
        entry->setData(0, ChoosableRole, choosable);
        if (!choosable) {
            entry->setForeground(0, QColor(192, 192, 192));
            entry->setFlags(entry->flags() & ~Qt::ItemIsSelectable);
        }
        stack.append(entry);
    }
    Tree->expandAll();
    connect(Tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { (void)chooseItem(item); });   // not choosable: nothing
    connect(Tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { (void)chooseItem(item); });   // not choosable: nothing
}

bool TSubCatDlg::chooseItem(QTreeWidgetItem *item)
{
    // A grey entry is not selectable but still enabled, so its clicks arrive here and the flag
    // must be tested.
    if (!item || !item->data(0, ChoosableRole).toBool())
        return false;
    SubCategoryPath = item->data(0, PathRole).toString();
    accept();
    return true;
}
