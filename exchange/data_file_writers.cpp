#include "exchange/data_file_writers.h"

#include "exchange/export_table.h"
#include "exchange/spss_export.h"
#include "exchange/stata_file.h"
#include "store/grid_table.h"

namespace {

// The grid output hands the visible grid; the exports take its texts, row 0 the names.
ExportTable exportTableOf(const GridTable &grid)
{
    ExportTable table;
    table.reserve(grid.rowCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        cells.reserve(grid.columnCount());
        for (int column = 0; column < grid.columnCount(); ++column)
            cells.append(grid.cell(row, column));
        table.append(cells);
    }
    return table;
}

} // namespace

void RegisterDataFileWriters()
{
    SetSpssGridWriter([](const GridTable &grid, const QString &fileName) {
        return ExportGridToSpss(exportTableOf(grid), fileName);
    });
    SetStataGridWriter([](const GridTable &grid, const QString &fileName, int longStringThreshold, int generation) {
        TStataObj stata;
        // The generation is the Stata version the user chose: 8 to 12, 13, or 14 and 15.
        return stata.ExportGrid(exportTableOf(grid), fileName, longStringThreshold, generation);
    });
}
