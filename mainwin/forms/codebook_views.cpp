/*
 * Fills trees and drop-down trees from a codebook model and supplies what they show: icons, hints
 * and shortened names. FillCodebookTree makes a CodebookTreeItem for each model item, and
 * ElideCodebookNames installs the delegate that adds the full name to a hint when the view cuts
 * it. The functions at the end connect an editor to the mark routines by passing them its line
 * positions.
 */
#include "mainwin/forms/codebook_views.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/text/text_routines.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

QPixmap folderPixmap(const QColor &fill, const QColor &outline, Qt::PenStyle style)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath folder;
    // The left, right and bottom edges lie on half pixels, so a pen of width 1 covers one row or
    // column instead of blurring over two.
    folder.moveTo(1.5, 4.5);
    folder.lineTo(6.5, 4.5);
    folder.lineTo(8, 6);
    folder.lineTo(14.5, 6);
    folder.lineTo(14.5, 13.5);
    folder.lineTo(1.5, 13.5);
    folder.closeSubpath();
    painter.setPen(QPen(outline, 1, style));
    painter.setBrush(fill);
    painter.drawPath(folder);
    return pixmap;
}

QPixmap codePixmap(const QColor &colour, int state)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tag(2.5, 3.5, 11, 9);
    if (state == 4) {
        // Hidden: only the outline in the code's colour.
        painter.setPen(QPen(colour, 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(tag, 2, 2);
        return pixmap;
    }
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(tag, 2, 2);
    if (state == 3) {
        // Inside a virtual group: a white mark in the middle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(8, 8), 2, 2);
    }
    return pixmap;
}

// An item of a codebook view: a code's hint, its description wrapped to the hint width in the view's
// font, is made when the view first asks for it, since measuring thousands of descriptions up front
// would slow down every fill.
class CodebookTreeItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Clears the made flag, so that a hint built from an earlier description is not shown for the
    // new one.
    void setDescription(const QString &description, bool wrap)
    {
        m_description = description;
        m_wrap = wrap;
        m_hintMade = false;
    }

    // The wrapped hint is built on the first tool tip request and kept until setDescription is
    // called again; the fields are mutable because data() is const. An item without a description
    // is left to the base class.
    QVariant data(int column, int role) const override
    {
        if (column != 0 || role != Qt::ToolTipRole || m_description.isEmpty())
            return QTreeWidgetItem::data(column, role);
        if (!m_hintMade) {
            QFont font = treeWidget() ? treeWidget()->font() : QFont();
            font.setBold(false);
            m_hint = m_wrap ? WrapToWidth(m_description, CodeHintWidth, QFontMetrics(font)) : m_description;
            m_hintMade = true;
        }
        return m_hint;
    }

private:
    QString m_description;
    bool m_wrap = false;
    mutable QString m_hint;
    mutable bool m_hintMade = false;
};

// Shows an item's hint, naming the item whole where the view cuts its name.
class CodebookNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Returning true tells the view that the event is handled, also when there is nothing to show.
    // In that case hideText removes a tip still open from another item.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (!event || !view || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString hint = hintFor(view, index);
        if (hint.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Passing the item's rectangle makes Qt hide the tip once the mouse leaves the item.
        QToolTip::showText(event->globalPos(), hint, view->viewport(), view->visualRect(index));
        return true;
    }

    // Reading ToolTipRole here is what makes a CodebookTreeItem wrap its description.
    QString hintFor(const QAbstractItemView *view, const QModelIndex &index) const
    {
        return CodebookItemHint(index.data(Qt::DisplayRole).toString(), index.data(Qt::ToolTipRole).toString(),
                                nameCut(view, index));
    }

    bool nameCut(const QAbstractItemView *view, const QModelIndex &index) const
    {
        QStyleOptionViewItem item;
        item.initFrom(view);
        // Brings in the item's own text and font, so a bold name is measured in bold.
        initStyleOption(&item, index);
        const QStyle *style = view->style();
        // The room the view draws the text in: the item's width less the picture and the margins beside them.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int icon = view->iconSize().isValid() ? view->iconSize().width()
                                                    : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        const bool pictured = !index.data(Qt::DecorationRole).isNull();
        // With a width of 100, a margin of 3 and a picture of 16, the room is 100 - 6 - 22 = 72,
        // so a name 80 wide counts as cut. Without a picture the room is 94.
        const int room = view->visualRect(index).width() - 2 * margin - (pictured ? icon + 2 * margin : 0);
        return item.fontMetrics.horizontalAdvance(item.text) > room;
    }
};

// Must build paths in the same form as parentPaths in FillCodebookTree, or the saved expansion
// would not be found again. A null item gives an empty path.
QString pathOf(const QTreeWidgetItem *item)
{
    QStringList names;
    for (; item; item = item->parent())
        names.prepend(item->text(0));
    return names.join(u'\\');
}

} // namespace

QIcon CodebookStateIcon(int state, WinColor colour)
{
    static QHash<quint64, QIcon> cache;
    // The state goes into the upper 32 bits and the colour below it: state 3 with colour 0x0000FF
    // gives 0x3000000FF. The cache has no lock, so call this on the GUI thread, where QPixmap
    // belongs anyway.
    const quint64 key = (quint64(unsigned(state)) << 32) | colour;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QIcon icon;
    switch (state) {
    case 0:
        icon = QIcon(folderPixmap(QColor(0xF2, 0xC9, 0x4C), QColor(0x9A, 0x7B, 0x1C), Qt::SolidLine));
        break;
    case 6:
        icon = QIcon(folderPixmap(QColor(0xB8, 0xD4, 0xF0), QColor(0x2E, 0x5C, 0x8A), Qt::DashLine));
        break;
    case 7:
        icon = QIcon(folderPixmap(QColor(0xE0, 0xE0, 0xE0), QColor(0x90, 0x90, 0x90), Qt::DotLine));
        break;
    default:
        icon = QIcon(codePixmap(ColorFromWin(colour), state));
        break;
    }
    cache.insert(key, icon);
    return icon;
}

void ElideCodebookNames(QTreeWidget *tree)
{
    if (!tree)
        return;
    // The stretched column and the missing scroll bar hold the names to the view's width, so that
    // long ones end in an ellipsis instead of scrolling.
    tree->header()->setStretchLastSection(true);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setTextElideMode(Qt::ElideRight);
    // setItemDelegate takes no ownership; the tree deletes the delegate because it is its parent.
    tree->setItemDelegate(new CodebookNameDelegate(tree));
}

// Gives the text that helpEvent would show, without opening a tip. Views with another delegate
// give their plain tool tip.
QString CodebookHintShown(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid())
        return QString();
    // The delegate class has no Q_OBJECT, so qobject_cast cannot be used for it.
    if (const auto *delegate = dynamic_cast<const CodebookNameDelegate *>(view->itemDelegateForIndex(index)))
        return delegate->hintFor(view, index);
    return index.data(Qt::ToolTipRole).toString();
}

bool CodebookNameCut(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid())
        return false;
    if (const auto *delegate = dynamic_cast<const CodebookNameDelegate *>(view->itemDelegateForIndex(index)))
        return delegate->nameCut(view, index);
    return false;
}

// For the name "Fruit" and the description "Sweet", a cut name gives both on two lines and a whole
// one gives "Sweet". A whole name without a description gives an empty hint, which helpEvent takes
// as nothing to show.
QString CodebookItemHint(const QString &name, const QString &description, bool nameCut)
{
    if (!nameCut)
        return description;
    return description.isEmpty() ? name : name + u'\n' + description;
}

void FillCodebookTree(QTreeWidget *tree, const CodebookModel &model)
{
    if (!tree)
        return;
    // What the user had: the expansion of every item by path, the selected item, the scroll position.
    QHash<QString, bool> expanded;
    // Has to be read before clear(), which deletes the items. Only items with children are
    // recorded.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() > 0)
            expanded.insert(pathOf(*it), (*it)->isExpanded());
    }
    const QString selected = tree->currentItem() ? pathOf(tree->currentItem()) : QString();
    const int scroll = tree->verticalScrollBar() ? tree->verticalScrollBar()->value() : 0;

    // Stops repainting during the rebuild. Nothing may return between here and the matching call
    // below, or the tree would stay frozen.
    tree->setUpdatesEnabled(false);
    tree->clear();
    // Only items whose weight differs from the tree's font carry a font of their own.
    const bool treeBold = tree->font().bold();
    QFont bold = tree->font();
    bold.setBold(true);
    QFont normal = tree->font();
    normal.setBold(false);
    QList<CodebookTreeItem *> items;
    QList<QTreeWidgetItem *> topLevel;
    // The paths of the items that hold others: the expansion is kept by them.
    QHash<int, QString> parentPaths;
    const int total = model.count();
    items.reserve(total);
    for (int index = 0; index < total; ++index) {
        const CodebookItem &entry = model.item(index);
        const int parent = model.parent(index);
        // The parent is looked up by its model index, so the model must list a parent before its
        // children and each pass must append exactly one item.
        auto *item = parent < 0 ? new CodebookTreeItem : new CodebookTreeItem(items.at(parent));
        if (parent < 0)
            topLevel.append(item);
        item->setText(0, entry.text);
        item->setIcon(0, CodebookStateIcon(entry.state, entry.colour));
        if (entry.isBold() != treeBold)
            item->setFont(0, entry.isBold() ? bold : normal);
        // Leads from a tree item back to the model. The number is right only until the model's
        // items shift, after which the tree must be filled again.
        item->setData(0, CodebookIndexRole, index);
        item->setDescription(entry.columns[DescriptionColumn], entry.isCode());
        // The parent's path is already in the hash, because the parent came earlier and has
        // children.
        if (model.hasChildren(index))
            parentPaths.insert(index, parent < 0 ? entry.text : parentPaths.value(parent) + u'\\' + entry.text);
        items.append(item);
    }
    tree->addTopLevelItems(topLevel);
    // Comes after the items are in the tree, since setExpanded does nothing on an item without a
    // view. A path not seen before opens expanded.
    for (auto it = parentPaths.cbegin(); it != parentPaths.cend(); ++it)
        items.at(it.key())->setExpanded(expanded.value(it.value(), true));
    // The selected item again, found by its path from the top.
    if (!selected.isEmpty()) {
        // Walks down one name at a time, with null standing for the top level at the start. The
        // first child of that name is taken; if a part no longer exists, nothing is selected.
        QTreeWidgetItem *found = nullptr;
        for (const QString &name : selected.split(u'\\')) {
            QTreeWidgetItem *next = nullptr;
            const int count = found ? found->childCount() : tree->topLevelItemCount();
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem *candidate = found ? found->child(i) : tree->topLevelItem(i);
                if (candidate->text(0) == name)
                    next = candidate;
            }
            found = next;
            if (!found)
                break;
        }
        if (found)
            tree->setCurrentItem(found);
    }
    tree->setUpdatesEnabled(true);
    // Comes last because setCurrentItem may scroll the tree. A value beyond the new range is
    // limited by the scroll bar.
    if (tree->verticalScrollBar())
        tree->verticalScrollBar()->setValue(scroll);
}

void FillCodebookCombo(TTreeCombo *combo, const CodebookModel &model)
{
    if (!combo)
        return;
    // The text is kept across the refill, which clears the tree and may set its current item
    // again.
    const QString text = combo->text();
    FillCodebookTree(combo->Tree(), model);
    combo->setText(text);
}

MarkGeometry EditorMarkGeometry(const TnrDBWPRichText *editor)
{
    MarkGeometry geometry;
    if (!editor)
        return geometry;
    // The functions may be called after the editor is gone. The guarded pointer is null by then,
    // and they return -1 and 0 instead of reaching a deleted object.
    const QPointer<const TnrDBWPRichText> guarded(editor);
    geometry.lineTop = [guarded](int pos) { return guarded ? guarded->LineTop(pos) : -1; };
    geometry.lineHeight = [guarded](int pos) { return guarded ? guarded->LineHeight(pos) : 0; };
    // Measured once, here, so a later change of the editor's font needs a new geometry.
    geometry.textHeight = editor->fontMetrics().boundingRect(u"Ag"_s).height();
    return geometry;
}

bool ParseBookmarkData(const TnrDBWPRichText *editor, int startPos, TnrBookmarkData &data)
{
    if (!editor) {
        // Resets the caller's data, so that marks from an earlier call are not taken for the
        // result.
        data = TnrBookmarkData();
        return false;
    }
    return ParseBookmarkData(editor->document(), startPos, data, EditorMarkGeometry(editor));
}

// Also works with a null editor, for which EditorMarkGeometry returns a default geometry.
bool RecomputeMarkPositions(const TnrDBWPRichText *editor, TnrBookmarkData &data)
{
    return RecomputeMarkPositions(data, EditorMarkGeometry(editor));
}
