/*
 * Turns a table view into a GridTable of display texts and passes it to the overloads that print
 * or save one. The overloads taking a view also accept null, which prints and saves nothing.
 */
#include "output/forms/grid_view_table.h"

#include "output/output_commands.h"

#include <QAbstractItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

GridTable GridTableFromView(const QTableView &view)
{
    GridTable grid;
    const QAbstractItemModel *model = view.model();
    if (!model)
        return grid;
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    // The header becomes row 0, so 3 model rows give 4 rows of cells, the first of them fixed.
    grid.cells.reserve(rows + 1);
    QStringList header;
    for (int column = 0; column < columns; ++column) {
        header.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        // Hidden columns are marked but keep their texts, so one index fits cells, hidden and
        // widths alike.
        grid.hidden.append(view.isColumnHidden(column));
        grid.widths.append(view.columnWidth(column));
    }
    grid.cells.append(header);
    bool lineBreaks = false;
    for (int row = 0; row < rows; ++row) {
        QStringList texts;
        texts.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            texts.append(model->index(row, column).data(Qt::DisplayRole).toString());
            // One line break in any body cell makes the whole grid multi-line; headers do not
            // count.
            lineBreaks = lineBreaks || texts.constLast().contains(u'\n');
        }
        grid.cells.append(std::move(texts));
    }
    grid.fixedRows = 1;
    // A view without this property gives 0 fixed columns.
    grid.fixedCols = view.property("FixedCols").toInt();
    grid.multiLine = lineBreaks;
    return grid;
}

void PrintTheGrid(const QString &title, const QTableView *grid)
{
    if (grid)
        PrintTheGrid(title, GridTableFromView(*grid));
}

bool SaveTableToDisk(const QString &title, const QTableView *grid, bool askOpen, QString &fileName)
{
    // Cleared first, so a null view leaves no old name behind.
    fileName.clear();
    return grid && SaveTableToDisk(title, GridTableFromView(*grid), askOpen, fileName);
}
