#pragma once

#include "store/grid_table.h"

class QTableView;

// A copy of what a result grid shows, for printing and saving: the horizontal header as the first row,
// then every row's displayed texts; the view's hidden columns and widths; the fixed columns from the
// view's "FixedCols" property (0 when absent); multi-line when a cell holds a line break.
GridTable GridTableFromView(const QTableView &view);

// The output commands of output/output_commands.h for the grid a view shows; they work on a copy, so the
// view never changes. A null view does nothing (SaveTableToDisk returns false with fileName '').
void PrintTheGrid(const QString &title, const QTableView *grid);
bool SaveTableToDisk(const QString &title, const QTableView *grid, bool askOpen, QString &fileName);
