/*
 * Lists the sheets of an .xls workbook and hands over the rows of one, while FreeXL itself runs in
 * a child process. The child's functions write tagged records, and the methods of XlsSheetReader
 * read them in a loop until 'Z'. Nothing in the stream gives the size of a value, so both sides
 * must keep the same order and types. The workbook is opened anew for each request: open() keeps
 * only the path and the sheet names, and readSheet() depends on both. A stream that breaks off or
 * makes no sense ends in the message of brokenOff.
 */
#include "exchange/import/xls_sheet.h"

#include "exchange/import/reader_process.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <freexl.h>

using namespace Qt::StringLiterals;

// What the reader process sends: 'N' a sheet name (text), 'D' the rows of the sheet (int32), 'R' a row
// (int32 row from 0, int32 cells, then each cell: int32 column from 0, a kind byte and its value: 'i' an
// int32, 'd' a double, 's' a text), 'E' FreeXL's error code (int32), 'P' a workbook with a password,
// 'Z' the end.

namespace {

struct XlsSheetText
{
    Q_DECLARE_TR_FUNCTIONS(XlsSheet)
};

// Why FreeXL refused a workbook, in the user's words.
QString reasonOf(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return XlsSheetText::tr("The file cannot be opened.");
    case FREEXL_INSUFFICIENT_MEMORY:
        return XlsSheetText::tr("There is not enough memory to read it.");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return XlsSheetText::tr("It holds no Excel 97-2003 workbook.");
    default:
        return XlsSheetText::tr("It is damaged or not an Excel 97-2003 workbook (FreeXL error %1).").arg(code);
    }
}

// Opens the workbook in the reader process; nullptr after telling why.
const void *openWorkbook(ChildOut &out, const QByteArray &path)
{
    const void *handle = nullptr;
    const int opened = freexl_open(path.constData(), &handle);
    if (opened != FREEXL_OK) {
        // The tag and its code belong together: the parent reads an int32 after each 'E', but
        // nothing after a 'P'.
        out.byte('E');
        out.int32(opened);
        return nullptr;
    }
    unsigned int password = 0;
    // A workbook whose password state cannot be asked is treated as having none.
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED) {
        out.byte('P');
        return nullptr;
    }
    return handle;
}

// A name that cannot be read ends the list without an error, and the names sent so far stand. With
// none at all the parent's open() fails on its empty list.
void listSheets(ChildOut &out, const QByteArray &path)
{
    const void *handle = openWorkbook(out, path);
    if (!handle)
        return;
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        count = 0;
    // FreeXL takes the sheet index as an unsigned short; the bound keeps the cast from wrapping
    // round to the first sheets.
    for (unsigned int i = 0; i < count && i < 65535; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            break;
        out.byte('N');
        out.text(name);
    }
}

// Sends one sheet as a 'D' record followed by an 'R' record for each row that holds something.
// Rows and columns are counted from 0 here; the parent adds the 1.
void sendSheet(ChildOut &out, const QByteArray &path, int sheet, unsigned int lastRow)
{
    const void *handle = openWorkbook(out, path);
    if (!handle)
        return;
    unsigned int rows = 0;
    unsigned short columns = 0;
    // Selecting comes first, because the dimensions and the cell values are those of the active
    // sheet.
    if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(sheet)) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        out.byte('E');
        out.int32(FREEXL_BIFF_ILLEGAL_SHEET_INDEX);
        return;
    }
    rows = std::min(rows, lastRow);
    // Sent ahead of the rows, since the parent divides by it to work out the progress.
    out.byte('D');
    out.int32(std::int32_t(rows));
    // One buffer serves all rows. A cell that is empty or failed keeps an old or useless value,
    // but only the columns in filled are read back, so it is not sent.
    std::vector<FreeXL_CellValue> cells(columns);
    std::vector<unsigned short> filled;
    for (unsigned int r = 0; r < rows; ++r) {
        filled.clear();
        for (unsigned short c = 0; c < columns; ++c) {
            if (freexl_get_cell_value(handle, r, c, &cells[c]) != FREEXL_OK)
                continue;
            const FreeXL_CellValue &value = cells[c];
            // FreeXL delivers dates and times as formatted text, so they travel like other texts.
            // An empty text is no content, whereas the number 0 is.
            const bool text = value.type == FREEXL_CELL_TEXT || value.type == FREEXL_CELL_SST_TEXT
                              || value.type == FREEXL_CELL_DATE || value.type == FREEXL_CELL_DATETIME
                              || value.type == FREEXL_CELL_TIME;
            if (value.type == FREEXL_CELL_INT || value.type == FREEXL_CELL_DOUBLE
                || (text && value.value.text_value && value.value.text_value[0]))
                filled.push_back(c);
        }
        // Empty rows are not sent; each record carries its row number, so the gaps survive.
        if (filled.empty())
            continue;
        out.byte('R');
        out.int32(std::int32_t(r));
        out.int32(std::int32_t(filled.size()));
        for (const unsigned short c : filled) {
            const FreeXL_CellValue &value = cells[c];
            out.int32(c);
            if (value.type == FREEXL_CELL_INT) {
                out.byte('i');
                out.int32(value.value.int_value);
            } else if (value.type == FREEXL_CELL_DOUBLE) {
                out.byte('d');
                out.real(value.value.double_value);
            } else {
                out.byte('s');
                out.text(value.value.text_value);
            }
        }
    }
}

QString brokenOff(const ReaderProcess &process)
{
    return XlsSheetText::tr("Cannot read this XLS file!") + u"\r\n"_s
           + (process.silent() ? XlsSheetText::tr("Its reader stopped answering.")
                               : XlsSheetText::tr("It is damaged or not an Excel 97-2003 workbook."));
}

} // namespace

XlsSheetReader::XlsSheetReader() = default;
XlsSheetReader::~XlsSheetReader() = default;

// Leaves the names in workbook order, so that a position in sheetNames() is the index readSheet()
// expects.
bool XlsSheetReader::open(const QString &file)
{
    m_file = file;
    m_names.clear();
    m_sourceSize = QFileInfo(file).size();
    m_error.clear();
    // Declared before the process and therefore destroyed after it, which keeps the reference
    // captured by the lambda valid.
    const QByteArray path = QFile::encodeName(file);
    ReaderProcess process(silenceLimitMs);
    if (!process.start([&path](ChildOut &out) { listSheets(out, path); }))
        return fail(XlsSheetText::tr("Cannot read this XLS file!"));
    for (;;) {
        char tag = 0;
        if (!process.byte(&tag))
            return fail(brokenOff(process));
        if (tag == 'Z')
            break;
        if (tag == 'N') {
            QString name;
            if (!process.text(&name))
                return fail(brokenOff(process));
            m_names << name;
        } else if (tag == 'E') {
            std::int32_t code = 0;
            if (!process.int32(&code))
                return fail(brokenOff(process));
            return fail(XlsSheetText::tr("Cannot read this XLS file!") + u"\r\n"_s + reasonOf(code));
        } else if (tag == 'P') {
            return fail(XlsSheetText::tr("Cannot read this XLS file!") + u"\r\n"_s + XlsSheetText::tr("It is protected by a password."));
        } else {
            // An unknown tag means that the two sides are out of step; as its length is unknown,
            // nothing after it could be read.
            return fail(brokenOff(process));
        }
    }
    if (m_names.isEmpty())
        return fail(XlsSheetText::tr("This XLS file is not fully Excel compatible!"));
    return true;
}

// Passes the rows to the sink with rows and columns counted from 1. A lastRow of 0 or less means
// no limit but MaxSheetRows. A sink that returns false ends the reading, which still counts as
// success.
bool XlsSheetReader::readSheet(int sheet, int lastRow, const SheetRowSink &sink)
{
    m_error.clear();
    m_progress = 0;
    if (sheet < 0 || sheet >= m_names.size())
        return fail(XlsSheetText::tr("The workbook has no such sheet."));
    const QByteArray path = QFile::encodeName(m_file);
    const unsigned int last = lastRow > 0 ? unsigned(lastRow) : unsigned(MaxSheetRows);
    ReaderProcess process(silenceLimitMs);
    if (!process.start([&](ChildOut &out) { sendSheet(out, path, sheet, last); }))
        return fail(XlsSheetText::tr("Cannot read this XLS file!"));
    qint64 cellsLeft = cellBudget;
    std::int32_t rows = 0;
    SheetRow cells;
    for (;;) {
        char tag = 0;
        if (!process.byte(&tag))
            return fail(brokenOff(process));
        if (tag == 'Z')
            break;
        // The code is taken off the stream but not shown; the message names the sheet instead.
        if (tag == 'E' || tag == 'P') {
            std::int32_t code = 0;
            if (tag == 'E' && !process.int32(&code))
                return fail(brokenOff(process));
            return fail(XlsSheetText::tr("The sheet %1 cannot be read.").arg(m_names.at(sheet)));
        }
        if (tag == 'D') {
            if (!process.int32(&rows))
                return fail(brokenOff(process));
            continue;
        }
        std::int32_t row = 0, count = 0;
        // The conditions run from left to right, so the two numbers are read only after an 'R'.
        // The count is checked before the loop relies on it.
        if (tag != 'R' || !process.int32(&row) || !process.int32(&count) || count < 0 || count > 65536)
            return fail(brokenOff(process));
        cells.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t column = 0;
            char kind = 0;
            QString text;
            if (!process.int32(&column) || !process.byte(&kind))
                return fail(brokenOff(process));
            if (kind == 'i') {
                std::int32_t number = 0;
                if (!process.int32(&number))
                    return fail(brokenOff(process));
                text = QString::number(number);
            } else if (kind == 'd') {
                double number = 0;
                if (!process.real(&number))
                    return fail(brokenOff(process));
                text = SheetNumberText(number);
            } else if (kind != 's' || !process.text(&text)) {
                return fail(brokenOff(process));
            }
            // The value has been read by now, so skipping it keeps the stream in step. Columns
            // must ascend: after a cell in column 3, an incoming 2 (column 3 again) is dropped and
            // an incoming 3 (column 4) is kept.
            if (text.isEmpty() || column < 0 || column >= MaxSheetColumns
                || (!cells.isEmpty() && column + 1 <= cells.last().column))
                continue;
            // Only cells that are kept count against the budget.
            if (--cellsLeft < 0)
                return fail(SheetBudgetMessage(cellBudget));
            cells.append({int(column) + 1, text});
        }
        // Row 49 of 200 gives 0.245; the minimum of 1 avoids a division by zero when no rows were
        // announced.
        m_progress = double(row) / double(std::max(1, rows));
        if (!cells.isEmpty() && !sink(int(row) + 1, cells))
            return true;
    }
    m_progress = 1;
    return true;
}
