/*
 * Cuts a codebook tree down to the codes a table lists, hangs the table's values on them and
 * paints the result as a picture. BuildTreeGridItems makes a flat list in tree order, in which an
 * item's position is also its row in the picture. The size, the painting and the image all take
 * that list with one style, so both must be the same in each call. Painting fills the area
 * TreeGridPictureSize gives, and TreeGridImage makes its image of just that size.
 */
#include "analysis/tree_grid.h"

#include "store/coding/codebook_model.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// States whose items stay only for what they hold. State 6 is left out on purpose: such an item is
// kept by its name, like a code, though it is drawn as a category.
bool isCategoryState(int state)
{
    return state == 0 || state == 1 || state == 7;
}

constexpr int IconSize = 16;

} // namespace

QList<TreeGridItem> BuildTreeGridItems(const CodebookModel &codebook, const QList<TreeGridSource> &rows)
{
    QSet<QString> names;
    for (const TreeGridSource &row : rows)
        names.insert(row.name);

    // From the last item to the first, so that children are decided before their parents.
    const int count = codebook.count();
    std::vector<bool> keep(size_t(count), false);
    std::vector<bool> keptChild(size_t(count), false);
    for (int i = count - 1; i >= 0; --i) {
        const CodebookItem &item = codebook.item(i);
        // A category that merely shares its name with a row is not kept by it, and a code is not
        // kept by a kept child.
        keep[size_t(i)] = isCategoryState(item.state) ? bool(keptChild[size_t(i)]) : names.contains(item.text);
        const int parent = codebook.parent(i);
        if (keep[size_t(i)] && parent >= 0)
            keptChild[size_t(parent)] = true;
    }

    // Items whose ancestors all stay, in tree order.
    QList<TreeGridItem> items;
    // Codebook index to index in items, -1 for an item left out. The test below relies on parents
    // coming before their children.
    std::vector<int> itemOf(size_t(count), -1);
    // Runs parallel to items, so both must be appended together.
    QList<QString> pathOf;
    for (int i = 0; i < count; ++i) {
        const int parent = codebook.parent(i);
        // A kept item under a dropped one goes too, as its parent has no entry to point to.
        if (!keep[size_t(i)] || (parent >= 0 && itemOf[size_t(parent)] < 0))
            continue;
        const CodebookItem &item = codebook.item(i);
        TreeGridItem entry;
        entry.level = codebook.level(i);
        entry.text = item.text;
        entry.state = isCategoryState(item.state) || item.state == 6 ? TreeGridCategory : TreeGridCode;
        entry.parent = parent >= 0 ? itemOf[size_t(parent)] : -1;
        itemOf[size_t(i)] = int(items.size());
        items.append(entry);
        pathOf.append(parent >= 0 ? codebook.path(parent) : u"\\"_s);
    }

    for (const TreeGridSource &row : rows) {
        int target = -1;
        // An item takes one row at most, so two rows of the same name and path fill two such items
        // in tree order.
        for (int i = 0; i < items.size() && target < 0; ++i) {
            if (!items.at(i).hasValues && items.at(i).text == row.name && pathOf.at(i) == row.category)
                target = i;
        }
        for (int i = 0; i < items.size() && target < 0; ++i) {
            if (!items.at(i).hasValues && items.at(i).text == row.name)
                target = i;
        }
        // No item of that name is still free, as when a name has more rows than items; the row is
        // dropped.
        if (target < 0)
            continue;
        items[target].values = row.values;
        items[target].hasValues = true;
    }
    return items;
}

QSize TreeGridPictureSize(const QList<TreeGridItem> &items, const TreeGridPictureStyle &style)
{
    // Widths of 200, 60, 0 and 60 give 330; a negative width counts as 0.
    int width = 10;
    for (const int w : style.widths)
        width += std::max(w, 0);
    return {width, int(items.size()) * style.rowHeight + style.headerHeight};
}

void PaintTreeGridIcon(QPainter &painter, int x, int y, int state)
{
    // Saving the state keeps the caller's pen: PaintTreeGrid draws the item's text in black right
    // after its icon.
    painter.save();
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    if (state == TreeGridCategory) {
        // A folder.
        painter.setBrush(QColor(0xF2, 0xC9, 0x4C));
        painter.drawPolygon(QPolygon({QPoint(x + 1, y + 3), QPoint(x + 6, y + 3), QPoint(x + 8, y + 5),
                                      QPoint(x + 14, y + 5), QPoint(x + 14, y + 13), QPoint(x + 1, y + 13)}));
    } else {
        // A label.
        painter.setBrush(QColor(0x4C, 0x8E, 0xDA));
        painter.drawPolygon(QPolygon({QPoint(x + 2, y + 4), QPoint(x + 10, y + 4), QPoint(x + 14, y + 8),
                                      QPoint(x + 10, y + 12), QPoint(x + 2, y + 12)}));
    }
    painter.restore();
}

void PaintTreeGrid(QPainter &painter, const QList<TreeGridItem> &items, const TreeGridPictureStyle &style)
{
    const QSize size = TreeGridPictureSize(items, style);
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.fillRect(QRect(0, 0, size.width(), style.headerHeight), QColor(0xEE, 0xEE, 0xEE));
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawLine(0, style.headerHeight - 1, size.width() - 1, style.headerHeight - 1);

    // Section 0: the tree column.
    const int treeWidth = style.widths.isEmpty() ? 0 : std::max(style.widths.first(), 0);
    painter.setPen(Qt::black);
    painter.setFont(style.headerFont);
    if (!style.titles.isEmpty() && treeWidth > 0)
        painter.drawText(QRect(8, 2, treeWidth - 8, style.headerHeight - 4), Qt::AlignLeft | Qt::AlignVCenter,
                         style.titles.first());
    painter.setFont(style.font);
    for (int i = 0; i < items.size(); ++i) {
        const TreeGridItem &item = items.at(i);
        const int y = style.headerHeight + i * style.rowHeight;
        const int indent = item.level * style.indent;
        const int iconTop = y + (style.rowHeight - IconSize) / 2;
        if (item.state == TreeGridCode)
            PaintTreeGridIcon(painter, indent + 10, iconTop - 2, item.state);
        else
            PaintTreeGridIcon(painter, indent + 8, iconTop - 1, item.state);
        // At least 1 wide even when the indent uses up the column: level 12 at 16 pixels starts
        // the text at 220, beyond a column of 200.
        painter.drawText(QRect(indent + 28, y, std::max(treeWidth - indent - 28, 1), style.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }

    // The value sections, each title and value centred in its width.
    int x = treeWidth;
    for (int section = 1; section < style.widths.size(); ++section) {
        const int w = style.widths.at(section);
        // A hidden section leaves x alone, so the next one closes the gap.
        if (w <= 0)
            continue;
        painter.setFont(style.headerFont);
        painter.drawText(QRect(x, 2, w, style.headerHeight - 4), Qt::AlignCenter, style.titles.value(section));
        painter.setFont(style.font);
        for (int i = 0; i < items.size(); ++i) {
            // Values start at section 1, hence the shift by one. value() gives an empty string
            // past the end, which covers items without values and short rows.
            const QString value = items.at(i).values.value(section - 1);
            if (!value.isEmpty())
                painter.drawText(QRect(x, style.headerHeight + i * style.rowHeight, w, style.rowHeight),
                                 Qt::AlignCenter, value);
        }
        x += w;
    }
    painter.restore();
}

QImage TreeGridImage(const QList<TreeGridItem> &items, const TreeGridPictureStyle &style)
{
    QImage image(TreeGridPictureSize(items, style), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTreeGrid(painter, items, style);
    return image;
}
