/*
 * Looks up texts in a grid copy, cuts the copy down to its shown columns for output, and keeps the
 * two registered file writers. Lookups tolerate ragged rows, and VisibleGrid relies on that to
 * build rows of equal length. A writer has to be set before its Current function hands out
 * anything callable.
 */
#include "store/grid_table.h"

#include <algorithm>

int GridTable::columnCount() const
{
    qsizetype count = 0;
    for (const QStringList &row : cells)
        count = std::max(count, row.size());
    return int(count);
}

QString GridTable::cell(int row, int column) const
{
    if (row < 0 || row >= cells.size())
        return {};
    const QStringList &texts = cells.at(row);
    return column >= 0 && column < texts.size() ? texts.at(column) : QString();
}

GridTable VisibleGrid(const GridTable &grid, int minWidth)
{
    const int columns = grid.columnCount();
    QList<int> kept;
    for (int column = 0; column < columns; ++column) {
        if (!grid.isHidden(column) && grid.width(column) >= minWidth)
            kept.append(column);
    }
    GridTable result;
    result.fixedRows = grid.fixedRows;
    result.multiLine = grid.multiLine;
    // Counts the kept columns that were fixed: with fixedCols 2 and column 0 hidden, only column 1
    // counts and the result is 1.
    result.fixedCols = int(std::count_if(kept.cbegin(), kept.cend(), [&](int c) { return c < grid.fixedCols; }));
    result.cells.reserve(grid.rowCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList texts;
        texts.reserve(kept.size());
        for (const int column : kept)
            texts.append(grid.cell(row, column));
        result.cells.append(std::move(texts));
    }
    for (const int column : kept) {
        result.hidden.append(false);
        result.widths.append(grid.width(column));
    }
    return result;
}

namespace {
SpssGridWriter &spssWriter()
{
    // Built on first use, so registration does not depend on initialization order. Until a writer
    // is set this is an empty function, and calling it throws std::bad_function_call.
    static SpssGridWriter writer;
    return writer;
}

StataGridWriter &stataWriter()
{
    static StataGridWriter writer;
    return writer;
}
} // namespace

void SetSpssGridWriter(SpssGridWriter writer)
{
    spssWriter() = std::move(writer);
}

void SetStataGridWriter(StataGridWriter writer)
{
    stataWriter() = std::move(writer);
}

const SpssGridWriter &CurrentSpssGridWriter()
{
    return spssWriter();
}

const StataGridWriter &CurrentStataGridWriter()
{
    return stataWriter();
}
