#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A copy of a result grid as the output routines see it: the displayed texts of every cell (the first
// fixedRows rows are the header), which columns the grid hides, their widths, how many rows and columns
// stay fixed and whether cells hold several lines. The output routines read a copy, so the grid on the
// screen never changes while it is printed or saved. Cell texts may hold the grid's bold markup
// ("<B>" ... "</B>").
struct GridTable
{
    QList<QStringList> cells;   // rows of texts; a row shorter than columnCount() reads as empty cells
    QList<bool> hidden;         // per column; a column beyond the list is shown
    QList<int> widths;          // per column, in pixels; a column beyond the list is 64 pixels wide
    int fixedRows = 1;
    int fixedCols = 0;
    bool multiLine = false;

    int rowCount() const { return int(cells.size()); }
    int columnCount() const;
    QString cell(int row, int column) const;
    bool isHidden(int column) const { return column < hidden.size() && hidden.at(column); }
    int width(int column) const { return column < widths.size() ? widths.at(column) : 64; }
};

// The grid with its hidden columns left out, and with them every column narrower than minWidth pixels.
// The fixed column count drops by the fixed columns left out.
GridTable VisibleGrid(const GridTable &grid, int minWidth = 0);

// The SPSS and Stata writers belong to the import and export routines, which register them at start-up;
// the grid output calls them through these. Each gets the grid without its hidden columns (row 0 the
// header, bold markup kept) and returns whether it wrote the file.
using SpssGridWriter = std::function<bool(const GridTable &grid, const QString &fileName)>;
// generation 8 (formats of Stata 8 to 12), 13 or 14 (Stata 14 and 15); texts longer than
// longStringThreshold characters become long strings where the format has them.
using StataGridWriter = std::function<bool(const GridTable &grid, const QString &fileName,
                                           int longStringThreshold, int generation)>;
void SetSpssGridWriter(SpssGridWriter writer);
void SetStataGridWriter(StataGridWriter writer);
const SpssGridWriter &CurrentSpssGridWriter();
const StataGridWriter &CurrentStataGridWriter();
