#pragma once

#include "store/grid_table.h"

#include <QString>

#include <functional>

// Saving a result grid to a file: the choice of format and name, and one writer per format. Every writer
// reads a GridTable (a copy of the grid) and leaves out its hidden columns; none shows anything.

// The formats of the save dialog, numbered as its filter entries.
enum class TableFormat {
    Text = 1,
    Tab = 2,
    Csv = 3,
    Xls = 4,
    Xlsx = 5,
    Word = 6,
    Html = 7,
    Xml = 8,
    Spss = 9,
    Stata8 = 10,
    Stata13 = 11,
    Stata14 = 12,
};
inline constexpr int TableFormatCount = 12;

struct TableSaveChoice
{
    TableFormat format = TableFormat::Text;
    QString fileName;   // the name written: the typed name with the format's extension
};

// The format and file name for a typed name and the filter entry chosen (1..12): an extension the user
// typed overrides the filter (".TXT", ".TAB" or ".TSV", ".CSV", ".XLS", ".XLSX", ".DOC", ".HTM" or ".HTML",
// ".XML", ".SAV", in any case; ".DTA" keeps a chosen Stata entry, else the newest) and the name is written
// as typed; a name without one of these extensions gets the format's in place of its own.
TableSaveChoice ResolveTableSave(const QString &typedName, int filterIndex);
// The extension of name: the text from the last "." of its file name part, '' when it has none.
QString FileExtension(const QString &name);
// name with its extension replaced by ext, or with ext appended when it has none.
QString ChangeFileExt(const QString &name, const QString &ext);

// Text without the grid's bold markup ("<B>" and "</B>").
QString StripBoldTags(const QString &text);
// A column's element name in the XML export: "#" is "no", "%" is "PCT", any character but A-Z, a-z,
// 0-9, "-", "." and "_" becomes "_" and "__" becomes "_"; an empty name is "COL" + (column + 1); a
// name that does not start with a letter gets a leading "D".
QString XmlFieldName(int column, const QString &header);
// One line of delimited text: items holding a character up to the blank, a double quote or the
// delimiter are quoted with inner quotes doubled; a single empty item is written as two quotes; bold
// markup is removed from the joined line.
QString DelimitedLine(const QStringList &items, QChar delimiter);
// Reads a cell text as a number when it is written as one ("12", "-3.5", "1e6"; not "007" or "1,5").
bool CellNumber(const QString &text, double &value);

// How a column of the case table is exported to a spreadsheet (the column's header names the field).
enum class ExportFieldKind { None, CaseId, Integer, Float, Image, Document, Other };
using ExportFieldLookup = std::function<ExportFieldKind(const QString &header)>;
// The text a spreadsheet cell gets for value in a column of that kind: the case id exports empty; in the
// cells other than the header, missing numbers export empty, a picture exports "{IMAGE}" and a document
// its plain text on one line.
QString SpreadsheetCellText(ExportFieldKind kind, const QString &header, const QString &value);

struct GridWriteResult
{
    bool ok = false;
    QString error;        // why the file was not written
    int cutCells = 0;     // cells cut to the longest text the format holds
};

// Columns padded to their widest text, bold markup removed; UTF-8, CR LF.
GridWriteResult WriteGridText(const GridTable &grid, const QString &fileName);
// Every row through DelimitedLine; UTF-8, CR LF.
GridWriteResult WriteGridDelimited(const GridTable &grid, const QString &fileName, QChar delimiter);
// Excel 97-2003 (BIFF8 in a compound file): texts in Unicode, numbers as numbers, the header bold.
// Refused over 65,536 rows or 256 columns; texts over 32,767 characters are cut.
GridWriteResult WriteGridXls(const GridTable &grid, const QString &fileName);
// Excel 2007: the header bold, bold markup removed, the cell rules of lookup (none when empty).
GridWriteResult WriteGridXlsx(const GridTable &grid, const QString &fileName, const ExportFieldLookup &lookup);
// A word-processor document (RTF) holding one table.
GridWriteResult WriteGridRtf(const GridTable &grid, const QString &fileName);
// An HTML page holding one table; the bold markup becomes <b>, everything else is text.
GridWriteResult WriteGridHtml(const GridTable &grid, const QString &fileName);
// <Table> with a <Row> per row after the header, its elements named by XmlFieldName.
GridWriteResult WriteGridXml(const GridTable &grid, const QString &fileName);
