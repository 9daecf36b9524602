/*
 * Lays a grid out over pages and paints it on a paged device. PrintGridPages measures every cell
 * in the device's own units, lets PaginateGrid divide the rows and columns left after the fixed
 * ones into pages, and then draws each page with the fixed rows and columns repeated. Measuring
 * and drawing must use the same fonts and the same rule for bold, or texts would not fit their
 * cells.
 */
#include "output/grid_print.h"

#include "store/text/text_routines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {
// Splits [first, count) into bands that fit room, each holding at least one item.
QList<std::pair<int, int>> bands(const QList<int> &sizes, int first, int room)
{
    // Sizes {10, 10, 10} with room 25 give [0, 2) and [2, 3). The end == start test takes an item
    // larger than room anyway, so the loop advances even when room is zero or negative.
    QList<std::pair<int, int>> result;
    int start = first;
    while (start < sizes.size()) {
        int end = start;
        int used = 0;
        while (end < sizes.size() && (end == start || used + sizes.at(end) <= room)) {
            used += sizes.at(end);
            ++end;
        }
        result.append({start, end});
        start = end;
    }
    // With nothing after the fixed part, one empty band remains, so a grid of fixed rows only
    // still gets a page.
    if (result.isEmpty())
        result.append({first, first});
    return result;
}
} // namespace

// Pages run across the column bands first, then down. Heights {20, 20, 20, 20} with one fixed row
// and a page height of 60 leave room for 40: rows [1, 3) and [3, 4). Two column bands would make
// that four pages. A page lists only its unfixed rows and columns; the caller adds the fixed ones.
QList<GridPage> PaginateGrid(const QList<int> &rowHeights, const QList<int> &columnWidths, int fixedRows,
                             int fixedColumns, int pageWidth, int pageHeight)
{
    // Keeps the sums below inside the lists when the grid has fewer rows or columns than its fixed
    // counts.
    fixedRows = std::clamp(fixedRows, 0, int(rowHeights.size()));
    fixedColumns = std::clamp(fixedColumns, 0, int(columnWidths.size()));
    const int fixedHeight = std::accumulate(rowHeights.cbegin(), rowHeights.cbegin() + fixedRows, 0);
    const int fixedWidth = std::accumulate(columnWidths.cbegin(), columnWidths.cbegin() + fixedColumns, 0);
    const auto rowBands = bands(rowHeights, fixedRows, pageHeight - fixedHeight);
    const auto columnBands = bands(columnWidths, fixedColumns, pageWidth - fixedWidth);
    QList<GridPage> pages;
    pages.reserve(rowBands.size() * columnBands.size());
    for (const auto &[firstRow, endRow] : rowBands) {
        for (const auto &[firstColumn, endColumn] : columnBands) {
            GridPage page{firstRow, endRow, {}};
            for (int column = firstColumn; column < endColumn; ++column)
                page.columns.append(column);
            pages.append(std::move(page));
        }
    }
    return pages;
}

namespace {
// Needs the raw text, since StripBold removes the tag. One tag anywhere makes the whole cell print
// bold.
bool isBold(const QString &text)
{
    return text.contains(u"<B>"_s, Qt::CaseInsensitive);
}
} // namespace

bool PrintGridPages(QPagedPaintDevice &device, const GridTable &source, const QString &title)
{
    const GridTable grid = VisibleGrid(source);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Distances are given for 96 dots per inch: at 600 dpi the scale is 6.25 and the margin 312
    // dots.
    const double scale = device.logicalDpiY() / 96.0;
    const int margin = int(50 * scale);
    const int padding = int(4 * scale);

    QFont titleFont(u"Arial"_s, 14, QFont::Bold);
    QFont cellFont(u"Arial"_s, 9);
    QFont boldFont(cellFont);
    boldFont.setBold(true);
    // Metrics tied to the device measure in its resolution, not the screen's.
    const QFontMetricsF titleMetrics(titleFont, &device);
    const QFontMetricsF cellMetrics(cellFont, &device);
    const QFontMetricsF boldMetrics(boldFont, &device);
    const int titleHeight = title.isEmpty() ? 0 : int(titleMetrics.height() + 10 * scale);

    const int pageWidth = device.width() - 2 * margin;
    const int pageHeight = device.height() - 2 * margin - titleHeight;
    const int rows = grid.rowCount();
    const int columns = grid.columnCount();
    const double lineHeight = std::max(cellMetrics.lineSpacing(), boldMetrics.lineSpacing());

    // Texts as printed, and the sizes they need (a column no wider than the page).
    QList<QStringList> texts(rows);
    QList<int> rowHeights(rows, 0);
    QList<int> columnWidths(columns, int(8 * scale));
    for (int row = 0; row < rows; ++row) {
        int lines = 1;
        for (int column = 0; column < columns; ++column) {
            const QString raw = grid.cell(row, column);
            QString text = StripBold(raw);
            if (!grid.multiLine)
                text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
            // The same condition as in the drawing loop; change both together.
            const bool bold = row < grid.fixedRows || column < grid.fixedCols || isBold(raw);
            const QFontMetricsF &metrics = bold ? boldMetrics : cellMetrics;
            const QStringList parts = text.split(u'\n');
            lines = std::max(lines, int(parts.size()));
            // The added 1 makes up for the fraction int() drops: an advance of 40.6 needs 41. Each
            // line of a cell is measured on its own.
            for (const QString &part : parts)
                columnWidths[column] = std::max(columnWidths.at(column),
                                                int(metrics.horizontalAdvance(part)) + 2 * padding + 1);
            texts[row].append(text);
        }
        rowHeights[row] = int(lines * lineHeight) + 2 * padding;
    }
    // No column takes more than half the page. Texts are not wrapped, so the row heights already
    // found stay valid.
    for (int &width : columnWidths)
        width = std::min(width, std::max(1, pageWidth / 2));

    const QList<GridPage> pages = PaginateGrid(rowHeights, columnWidths, grid.fixedRows, grid.fixedCols,
                                               pageWidth, pageHeight);
    painter.setPen(Qt::black);
    bool first = true;
    for (const GridPage &page : pages) {
        // The painter starts on the first page, so a new one is asked for only from the second on.
        if (!first && !device.newPage())
            return false;
        first = false;
        if (!title.isEmpty()) {
            painter.setFont(titleFont);
            painter.drawText(QRect(margin, margin, pageWidth, titleHeight), Qt::AlignHCenter | Qt::AlignTop, title);
        }
        QList<int> pageRows;
        // Page rows start after the fixed ones, so no row appears twice on a page.
        for (int row = 0; row < std::min(grid.fixedRows, rows); ++row)
            pageRows.append(row);
        for (int row = page.firstRow; row < page.endRow; ++row)
            pageRows.append(row);
        QList<int> pageColumns;
        for (int column = 0; column < std::min(grid.fixedCols, columns); ++column)
            pageColumns.append(column);
        pageColumns += page.columns;

        int tableWidth = 0;
        for (const int column : pageColumns)
            tableWidth += columnWidths.at(column);
        // A table wider than the page starts at the left margin instead of left of it.
        const int left = margin + std::max(0, (pageWidth - tableWidth) / 2);   // the table centred
        int y = margin + titleHeight;
        const int top = y;
        for (const int row : pageRows) {
            int x = left;
            for (const int column : pageColumns) {
                const QRect cell(x, y, columnWidths.at(column), rowHeights.at(row));
                const bool bold = row < grid.fixedRows || column < grid.fixedCols || isBold(grid.cell(row, column));
                painter.setFont(bold ? boldFont : cellFont);
                painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                                 Qt::AlignLeft | Qt::AlignTop, texts.at(row).at(column));
                // A grid with multi-line cells gets a frame around each cell, to show where a row
                // ends.
                if (grid.multiLine)
                    painter.drawRect(cell);
                x += cell.width();
            }
            y += rowHeights.at(row);
        }
        if (!grid.multiLine)
            painter.drawRect(QRect(left, top, tableWidth, y - top));   // the border around the table only
    }
    return painter.end();
}
