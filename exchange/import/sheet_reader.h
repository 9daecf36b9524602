#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>

// The one interface of the spreadsheet readers (.xlsx: xlsx_sheet.h, .xls: xls_sheet.h, .ods:
// ods_sheet.h) and what the spreadsheet import does with any of them: one sheet, or a rectangle of it,
// written as the interchange file of the delimited import (TabInterchangeWriter), whose first row names
// the variables.
//
// A reader hands the cells of a sheet over row by row as texts typed the way the interchange file
// writes them: numbers with a full stop and at most 15 significant digits, dates yyyy-MM-dd, dates with
// a time yyyy-MM-dd hh:mm:ss, times of day hh:mm:ss, truth values "True" and "False", text as it is.

// The largest sheet the formats hold; a cell beyond it is no cell.
inline constexpr int MaxSheetRows = 1048576;
inline constexpr int MaxSheetColumns = 16384;

// A rectangle of a sheet, 1-based and inclusive; the whole sheet when it is null.
struct SheetRange
{
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool isNull() const { return firstRow == 0; }
    bool operator==(const SheetRange &) const = default;
};

// The number of a column's letters: "A" 1, "Z" 26, "AA" 27, "AAB" 704, "XFD" 16384; 0 for anything
// else (lower case, more than three letters, beyond XFD).
int SheetColumnNumber(QStringView letters);
// The letters of a column number from 1 ("A", "AA", ...); '' for 0 or less.
QString SheetColumnLetters(int column);
// Splits a cell reference ("B12") into its column and row; false when it is not one (no letters, no
// row, a row or column 0 or beyond the largest sheet).
bool ParseCellReference(QStringView reference, int *column, int *row);
// Reads a range "B2:D5" (blanks around either side and lower-case letters taken), its corners in either
// order; false when either side is no cell reference ("A0:B", "B2:D").
bool ParseSheetRange(const QString &text, SheetRange *range);

// Texts of typed cells, as the readers write them.
QString SheetNumberText(double value);
QString SheetDateText(const QDate &date);
QString SheetDateTimeText(const QDate &date, int millisecondsOfDay);
// A time of day, or a duration when it is a day or longer ("36:00:00").
QString SheetTimeText(qint64 milliseconds);

// How the cell of a number stored as a day serial reads.
enum class SerialKind { Number, Date, Time, DateTime };
// A spreadsheet day serial (days since 30 December 1899, with the 1900 leap-year slip of serials below
// 61; days since 1 January 1904 when date1904) in the kind its format gives; the number itself when it
// is no day (negative, or beyond the year 9999).
QString SerialCellText(double serial, SerialKind kind, bool date1904);

// One cell of a row: its 1-based column and its text (never empty).
struct SheetCell
{
    int column = 0;
    QString text;
};
using SheetRow = QList<SheetCell>;

// Receives each row of a sheet that holds a cell, rows numbered from 1 and ascending, cells by ascending
// column; returns false to end the reading there.
using SheetRowSink = std::function<bool(int row, const SheetRow &cells)>;

class SheetReader
{
public:
    virtual ~SheetReader() = default;

    // Opens the workbook and lists its sheets; false with error() when it cannot be read.
    virtual bool open(const QString &file) = 0;
    virtual QStringList sheetNames() const = 0;
    // Hands the rows of the sheet (0-based among sheetNames()) to sink; rows past lastRow, when it is
    // not 0, may be left unread. False with error() when the sheet cannot be read (a sink that ends the
    // reading is no failure).
    virtual bool readSheet(int sheet, int lastRow, const SheetRowSink &sink) = 0;
    // The share of the sheet read so far (0 to 1), for the progress shown.
    virtual double progress() const = 0;

    QString error() const { return m_error; }

    // The most cells one reading hands over (repeated cells of an OpenDocument sheet are counted one
    // by one); a sheet holding more fails with a message.
    qint64 cellBudget = 50'000'000;
    // The most text the import of one sheet writes, in bytes; 0: ExpansionBudget of the workbook's size
    // (exchange/import/import_support.h).
    // The cell budget does not bound it: a few long texts of a small workbook may be used by many cells.
    qint64 textBudget = 0;
    // The text budget in force: textBudget, else ExpansionBudget of the workbook's size. The readers count
    // the text of every cell they hand over against it as they read it (within a cell too), and fail with
    // SheetTextBudgetMessage once it is spent.
    qint64 effectiveTextBudget() const;
    // The size in bytes of the workbook opened last.
    qint64 sourceSize() const { return m_sourceSize; }
    // Called with the share read while a reader reads what it holds before the rows (the shared texts of an
    // .xlsx); its false stops the reading, which then fails.
    std::function<bool(double share)> stepped;

protected:
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }
    QString m_error;
    qint64 m_sourceSize = 0;   // set by open()
};

// The message of a sheet that holds more cells than the budget.
QString SheetBudgetMessage(qint64 budget);
// The message of a sheet whose cells hold more text than the text budget.
QString SheetTextBudgetMessage(qint64 budget, qint64 sourceSize);
// The message of a cell longer than the import takes.
QString SheetCellTooLongMessage(qint64 characters);


enum class SheetFormat { Xlsx, Xls, Ods };
// The format of a workbook by its first bytes (a ZIP package: .ods by its extension, else .xlsx; an OLE2
// compound file: .xls), else by its extension.
SheetFormat SheetFormatOf(const QString &file);
// A reader of that format.
std::unique_ptr<SheetReader> MakeSheetReader(SheetFormat format);

// ---- The table the import takes from a sheet ----

// Shapes the rows of a sheet into the lines of the interchange file: the cells of the range (or of
// columns 1 to the last column met), empty rows left out.
class SheetTableShaper
{
public:
    explicit SheetTableShaper(const SheetRange &range) : m_range(range) {}
    // The line of a row; false when the row gives none (outside the range, or no cell in it).
    bool shape(int row, const SheetRow &cells, QStringList *line);
    // The widest line so far: the range's width, or the last column met.
    int width() const;
    // Whether a row past this one can still give a line.
    bool wantsRowsAfter(int row) const { return m_range.isNull() || row < m_range.lastRow; }

private:
    SheetRange m_range;
    int m_lastColumn = 0;
};

// The first rows of the table a sheet gives (at most maxLines lines), for a preview; the first column
// is the column the lines start at. A preview shows at most PreviewColumns columns, and a cell longer than
// PreviewCellCharacters its beginning and an ellipsis.
inline constexpr int PreviewColumns = 256;
inline constexpr int PreviewCellCharacters = 256;
struct SheetPreview
{
    QList<QStringList> lines;
    int firstColumn = 1;
    int width = 0;          // at most PreviewColumns
    bool complete = true;   // false when the sheet has more lines
    bool cut = false;       // the sheet is wider than the preview shows
};
SheetPreview PreviewSheet(SheetReader &reader, int sheet, const SheetRange &range, int maxLines, QString *error);

struct SheetConversion
{
    bool ok = false;
    bool stopped = false;
    QString error;
    qint64 lines = 0;   // the lines written after the header
};
// Writes the table of the sheet as an interchange file (TabInterchangeWriter), its header row as wide as
// the widest row; shows progress with Stop. A sheet whose text, with the empty cells that fill each row up
// to its last cell, comes to more than the reader's text budget fails with a message; a failed conversion
// leaves neither the file nor its scratch files.
SheetConversion ConvertSheet(SheetReader &reader, int sheet, const SheetRange &range, const QString &file);

struct DelimitedImportResult;
// The whole import of a sheet: its table written as the interchange file "TesseraImport.tab" of the
// work folder (deleted afterwards), then read by the delimited import into the new project's member
// files there. Shows progress with Stop.
DelimitedImportResult ImportSheet(SheetReader &reader, int sheet, const SheetRange &range, const QString &workFolder);
