#pragma once

#include <QString>

#include <functional>

class OutputChart;
class QImage;
struct GridTable;

// The output commands every result window uses: saving and printing a result grid, saving a chart, saving
// and printing a picture. Each asks through the program's prompts (store/user_prompt.h) and reports through
// its message boxes (store/message_boxes.h); none needs a window. A window that shows its grid in a
// QTableView calls the overloads of output/forms/grid_view_table.h.

// The table save dialog's entry (1..12) the next save starts on: the one chosen last. Program setting
// [OPTIONS] "Export format", read and written by the main window.
extern int ExportFormat;
// The title the last grid was printed with.
extern QString LastPrintTitle;
// Opens a written file with the program the desktop associates with it when set (tests set it); unset,
// the desktop opens it.
extern std::function<void(const QString &file)> OpenOutputFile;

// Asks "Print title" (proposing title) and the printer, then prints the grid with that title.
void PrintTheGrid(const QString &title, const GridTable &grid);
// Asks for a file in one of the twelve table formats and writes the grid; fileName gets the file written
// ('' when cancelled or not written). With askOpen the file may be opened afterwards.
bool SaveTableToDisk(const QString &title, const GridTable &grid, bool askOpen, QString &fileName);
// The save dialogs start in the folder of their kind of file (store/project/dialog_folders.h): tables in
// that of the last table saved, charts and pictures in that of the last graphic saved. The extension typed
// chooses the format whatever the dialog's filter (ResolveTableSave, ResolveChartSave, ResolvePictureSave).

// Asks for a file and saves the chart as a chart file, BMP, WMF, EMF, PNG, JPEG or SVG; the dialog starts
// on the format saved last.
void SaveChartToDisk(OutputChart &chart);
// Asks for a file and saves the picture as PNG, BMP or JPEG; the dialog starts on the format saved last.
void SavePicture(const QImage &picture);
// Asks for the printer and prints the picture on one page.
void PrintGraphic(const QImage &picture);
