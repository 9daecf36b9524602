#pragma once

#include "store/grid_table.h"

#include <QList>
#include <QString>

class QPagedPaintDevice;

// Printing a result grid: the title centred on every page, the header rows and fixed columns repeated on
// every page, a table wider than the page continued on pages across.

// One printed page: the body rows [firstRow, endRow) and the body columns it shows besides the fixed ones.
struct GridPage
{
    int firstRow = 0;
    int endRow = 0;
    QList<int> columns;
};

// Splits a grid of these row heights and column widths (fixed rows and columns first) into pages of the
// given body size; every page holds the fixed rows and columns and at least one body row and column. Rows
// go down the pages, and for each band of rows the columns go across.
QList<GridPage> PaginateGrid(const QList<int> &rowHeights, const QList<int> &columnWidths, int fixedRows,
                             int fixedColumns, int pageWidth, int pageHeight);

// Prints grid (its hidden columns left out) with title on device; false when nothing could be painted.
bool PrintGridPages(QPagedPaintDevice &device, const GridTable &grid, const QString &title);
