#include "exchange/data_file_writers.h"

#include "exchange/export_table.h"
#include "exchange/spss_export.h"
#include "exchange/stata_file.h"
#include "store/grid_table.h"

void RegisterDataFileWriters()
{
    // The grid's rows are handed as they are (row 0 the names), not copied: a result may be large.
    SetSpssGridWriter([](const GridTable &grid, const QString &fileName) {
        return ExportGridToSpss(grid.cells, fileName);
    });
    SetStataGridWriter([](const GridTable &grid, const QString &fileName, int longStringThreshold, int generation) {
        TStataObj stata;
        // The generation is the Stata version the user chose: 8 to 12, 13, or 14 and 15.
        return stata.ExportGrid(grid.cells, fileName, longStringThreshold, generation);
    });
}
