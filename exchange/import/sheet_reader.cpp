/*
 * Turns one sheet of a workbook into a short preview or into a tab-separated file that the
 * delimited-text import then reads. A format reader delivers rows through a callback,
 * SheetTableShaper fits each row to the chosen range, and the callback's answer tells the reader
 * whether to go on. The conversion writes the body first and the header last, because the header
 * must be as wide as the widest row. The functions for cell addresses, numbers, dates and formats
 * keep no state of their own.
 */
#include "exchange/import/sheet_reader.h"

#include "exchange/import/delimited_text.h"
#include "exchange/import/import_support.h"
#include "exchange/import/ods_sheet.h"
#include "exchange/import/xls_sheet.h"
#include "exchange/import/xlsx_sheet.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct SheetReaderText
{
    Q_DECLARE_TR_FUNCTIONS(SheetReader)
};

constexpr qint64 MillisecondsPerDay = 86'400'000;

// A line of the interchange file: the cells escaped, joined by TAB, ended by CR LF.
QByteArray interchangeLine(const QStringList &cells)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += u'\t';
        line += TabInterchangeWriter::escape(cells.at(i));
    }
    line += u"\r\n"_s;
    return line.toUtf8();
}

// A cell as a line keeps it: characters below 32 other than the line breaks and TAB (which the
// interchange file escapes) made blanks.
QString lineCell(const QString &text)
{
    // A text without them stays shared: a long text used by many cells is not copied for each.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c < u' ' && c != u'\r' && c != u'\n' && c != u'\t'; }))
        return text;
    // The loop detaches this copy, so the caller's text stays unchanged.
    QString cell = text;
    for (QChar &c : cell) {
        if (c < u' ' && c != u'\r' && c != u'\n' && c != u'\t')
            c = u' ';
    }
    return cell;
}

} // namespace

QString SheetBudgetMessage(qint64 budget)
{
    return SheetReaderText::tr("The sheet holds more than %1 cells, more than the program reads from one sheet.").arg(budget);
}

// The budget is shown in whole MB, rounded down, and the workbook's size in KB, rounded up: 1 byte
// gives 1 KB, 1025 bytes give 2 KB.
QString SheetTextBudgetMessage(qint64 budget, qint64 sourceSize)
{
    return SheetReaderText::tr("The cells of the sheet come to more than %1 MB of text, more than the program takes from a "
                               "workbook of %2 KB: a few texts are repeated in very many cells. Nothing was imported.")
        .arg(budget >> 20)
        .arg((sourceSize + 1023) / 1024);
}

QString SheetCellTooLongMessage(qint64 characters)
{
    return SheetReaderText::tr("A cell of the sheet holds more than %1 characters, more than the program reads from one cell.")
        .arg(characters);
}

// A textBudget of zero or less means that the limit follows from the source size. ConvertSheet
// asks for it before it reads the sheet, so m_sourceSize must be set by then.
qint64 SheetReader::effectiveTextBudget() const
{
    return textBudget > 0 ? textBudget : ExpansionBudget(m_sourceSize);
}

// Reads the letters as digits from 1 to 26, as there is no zero digit: "AB" is 1 * 26 + 2 = 28.
// Only capitals count, and 0 stands for no valid column. With three letters at most, the number
// stays within 18278 and cannot overflow.
int SheetColumnNumber(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (const QChar c : letters) {
        if (c < u'A' || c > u'Z')
            return 0;
        number = number * 26 + (c.unicode() - u'A' + 1);
    }
    return number <= MaxSheetColumns ? number : 0;
}

// Takes the letters from the right. The 1 is subtracted because the digits run from 1 to 26: 28
// leaves rest 1, "B", then column 1, "A", so "AB"; 26 gives "Z" and ends. Zero or a negative
// column gives an empty text.
QString SheetColumnLetters(int column)
{
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

// Splits the reference after its leading capitals, so "AB12" is column 28, row 12, while a "$" or
// a small letter makes it fail. Both results are written only once everything has been checked,
// and either pointer may be null.
bool ParseCellReference(QStringView reference, int *column, int *row)
{
    qsizetype i = 0;
    while (i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z')
        ++i;
    const int col = SheetColumnNumber(reference.left(i));
    const QStringView digits = reference.mid(i);
    // Seven digits at most keep the number below from overflowing before it is compared with the
    // row limit.
    if (col == 0 || digits.isEmpty() || digits.size() > 7)
        return false;
    int number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + (c.unicode() - u'0');
    }
    if (number < 1 || number > MaxSheetRows)
        return false;
    if (column)
        *column = col;
    if (row)
        *row = number;
    return true;
}

// Accepts small letters, blanks around each corner and corners in either order: "c5 : a2" gives
// rows 2 to 5 and columns 1 to 3. A single cell without a colon is refused. The range is written
// only on success; a null pointer just tests the text.
bool ParseSheetRange(const QString &text, SheetRange *range)
{
    const QString upper = text.toUpper();
    const qsizetype colon = upper.indexOf(u':');
    if (colon < 0)
        return false;
    int column1 = 0, row1 = 0, column2 = 0, row2 = 0;
    if (!ParseCellReference(QStringView(upper).left(colon).trimmed(), &column1, &row1)
        || !ParseCellReference(QStringView(upper).mid(colon + 1).trimmed(), &column2, &row2))
        return false;
    if (range) {
        range->firstRow = std::min(row1, row2);
        range->lastRow = std::max(row1, row2);
        range->firstColumn = std::min(column1, column2);
        range->lastColumn = std::max(column1, column2);
    }
    return true;
}

// An infinite value or NaN gives a null text.
QString SheetNumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return u"0"_s;   // and not "-0"
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(value, 'f', 0);
    // Fifteen significant digits hide the binary rounding: 0.1 + 0.2 becomes "0.3". Whole numbers
    // from 1e15 on also come here and get an exponent.
    return QString::number(value, 'g', 15);
}

QString SheetDateText(const QDate &date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

// Expects milliseconds within one day, 0 to 86399999. The fraction is written only where there is
// one.
QString SheetDateTimeText(const QDate &date, int millisecondsOfDay)
{
    const QTime time = QTime::fromMSecsSinceStartOfDay(millisecondsOfDay);
    return SheetDateText(date) + u' ' + time.toString(time.msec() ? u"hh:mm:ss.zzz"_s : u"hh:mm:ss"_s);
}

// Writes a duration, not a time of day: the hours do not wrap at 24, so 129600000 milliseconds (a
// day and a half) give "36:00:00".
QString SheetTimeText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    QString text = u"%1:%2:%3"_s.arg(seconds / 3600, 2, 10, QChar(u'0'))
                       .arg((seconds / 60) % 60, 2, 10, QChar(u'0'))
                       .arg(seconds % 60, 2, 10, QChar(u'0'));
    if (milliseconds % 1000)
        text += u".%1"_s.arg(milliseconds % 1000, 3, 10, QChar(u'0'));
    return text;
}

QString SerialCellText(double serial, SerialKind kind, bool date1904)
{
    // Beyond 31 December 9999 (serial 2958465) no spreadsheet shows a date.
    if (kind == SerialKind::Number || !std::isfinite(serial) || serial < 0 || serial >= 2958466.0)
        return SheetNumberText(serial);
    // Rounding to whole milliseconds before the split into day and time lets a value just short of
    // midnight carry over: 1.999999999999 becomes day 2 at 00:00:00, not day 1 at 24:00.
    const qint64 total = std::llround(serial * double(MillisecondsPerDay));
    if (kind == SerialKind::Time)
        return SheetTimeText(total);
    const qint64 days = total / MillisecondsPerDay;
    const int ofDay = int(total % MillisecondsPerDay);
    // In the 1900 system serial 59 is 28 February 1900 and serial 61 is 1 March 1900, which is why
    // the two branches count from different base days. Day 0 and day 60 leave the date invalid.
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61)
        date = QDate(1899, 12, 30).addDays(days);
    else if (days != 60 && days > 0)
        date = QDate(1899, 12, 31).addDays(days);   // before the 29 February 1900 that never was
    // A day without a date keeps its number, so 60.25 stays "60.25".
    if (!date.isValid())
        return SheetNumberText(serial);
    return kind == SerialKind::Date ? SheetDateText(date) : SheetDateTimeText(date, ofDay);
}

// The first bytes outrank the extension, so a workbook with a misleading name still reaches the
// matching reader. The extension decides between Ods and Xlsx, which both start as ZIP files, and
// also decides where the file cannot be opened or starts otherwise.
SheetFormat SheetFormatOf(const QString &file)
{
    const QString extension = QFileInfo(file).suffix().toLower();
    QFile input(file);
    QByteArray start;
    if (input.open(QIODevice::ReadOnly))
        start = input.read(8);
    if (start.startsWith("PK\x03\x04"))
        return extension == u"ods"_s ? SheetFormat::Ods : SheetFormat::Xlsx;
    if (start == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return SheetFormat::Xls;
    if (extension == u"ods"_s)
        return SheetFormat::Ods;
    if (extension == u"xls"_s)
        return SheetFormat::Xls;
    return SheetFormat::Xlsx;
}

std::unique_ptr<SheetReader> MakeSheetReader(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Xls:
        return std::make_unique<XlsSheetReader>();
    case SheetFormat::Ods:
        return std::make_unique<OdsSheetReader>();
    // Leaves the switch for the return below, so every path returns a reader, and without a
    // default label the compiler can warn about a format not handled here.
    case SheetFormat::Xlsx:
        break;
    }
    return std::make_unique<XlsxSheetReader>();
}

// ---- The table of a sheet ----

bool SheetTableShaper::shape(int row, const SheetRow &cells, QStringList *line)
{
    // The caller reuses one line for many rows, so it is emptied even when the row gives none.
    line->clear();
    if (m_range.isNull()) {
        if (cells.isEmpty())
            return false;
        // The cells must come in ascending column order: the last one gives the width, and gaps
        // are filled only by appending. Cells in columns 2 and 4 give four entries, the first and
        // third empty. Rows are not padded to the widest one here.
        const int width = cells.last().column;
        m_lastColumn = std::max(m_lastColumn, width);
        line->reserve(width);
        for (const SheetCell &cell : cells) {
            while (line->size() < cell.column - 1)
                line->append(QString());
            line->append(lineCell(cell.text));
        }
        return true;
    }
    if (row < m_range.firstRow || row > m_range.lastRow)
        return false;
    // A row inside the range without a cell in its columns gives no line at all, rather than an
    // empty one.
    bool any = false;
    for (const SheetCell &cell : cells) {
        if (cell.column < m_range.firstColumn)
            continue;
        if (cell.column > m_range.lastColumn)
            break;
        if (!any) {
            line->reserve(m_range.lastColumn - m_range.firstColumn + 1);
            any = true;
        }
        // Positions count from the range's first column: for columns C to E, a cell in D gets one
        // empty entry before it, and the loop at the end adds one for E.
        while (line->size() < cell.column - m_range.firstColumn)
            line->append(QString());
        line->append(lineCell(cell.text));
    }
    if (!any)
        return false;
    while (line->size() < m_range.lastColumn - m_range.firstColumn + 1)
        line->append(QString());
    return true;
}

// Without a range this is the widest row so far, so it is final only after the last row has been
// shaped.
int SheetTableShaper::width() const
{
    return m_range.isNull() ? m_lastColumn : m_range.lastColumn - m_range.firstColumn + 1;
}

// Lines read before a failure stay in the preview, and the reader's message goes to error where
// the caller gave one.
SheetPreview PreviewSheet(SheetReader &reader, int sheet, const SheetRange &range, int maxLines, QString *error)
{
    SheetPreview preview;
    preview.firstColumn = range.isNull() ? 1 : range.firstColumn;
    // The preview reads only the columns it shows.
    SheetRange shown = range;
    if (!range.isNull() && range.lastColumn - range.firstColumn + 1 > PreviewColumns)
        shown.lastColumn = range.firstColumn + PreviewColumns - 1;
    SheetTableShaper shaper(shown);
    SheetRow kept;
    QStringList line;
    const bool read = reader.readSheet(sheet, range.lastRow, [&](int row, const SheetRow &cells) {
        kept.clear();
        for (const SheetCell &cell : cells) {
            if (cell.column >= preview.firstColumn + PreviewColumns) {
                preview.cut = true;
                break;
            }
            // One character is given up for the ellipsis, so a shortened text has exactly
            // PreviewCellCharacters characters.
            kept.append({cell.column, cell.text.size() > PreviewCellCharacters
                                          ? cell.text.left(PreviewCellCharacters - 1) + QChar(0x2026)
                                          : cell.text});
        }
        if (!shaper.shape(row, kept, &line))
            return shaper.wantsRowsAfter(row);
        // Only a further line beyond maxLines proves that something is left out, so a table of
        // exactly maxLines lines still counts as complete.
        if (preview.lines.size() >= maxLines) {
            preview.complete = false;
            return false;
        }
        preview.lines.append(line);
        return shaper.wantsRowsAfter(row);
    });
    if (!read && error)
        *error = reader.error();
    // A range narrowed above counts as cut even where the columns left out hold no cell.
    preview.cut = preview.cut || shown.lastColumn != range.lastColumn;
    preview.width = shaper.width();
    return preview;
}

// The interchange file is opened only after the whole sheet has been read, so a stop or a reading
// error leaves a file of that name untouched. On a stop the result has stopped set and no error
// text.
SheetConversion ConvertSheet(SheetReader &reader, int sheet, const SheetRange &range, const QString &file)
{
    SheetConversion result;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    SetProgressTask(SheetReaderText::tr("Reading the sheet"));

    // The body goes to a file of its own while the widest row is not yet known; the header, padded to
    // it, then leads the interchange file.
    const QString bodyFile = file + u".body"_s;
    QFile body(bodyFile);
    // Runs on every return, after success as well, so the body file does not outlive the call.
    const auto removeBody = qScopeGuard([&body] {
        body.close();
        body.remove();
    });
    if (!body.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.error = SheetReaderText::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(bodyFile), body.errorString());
        return result;
    }
    SheetTableShaper shaper(range);
    QStringList header;
    bool headerMet = false;
    bool writeFailed = false;
    QStringList line;
    qint64 rows = 0;
    const qint64 budget = reader.effectiveTextBudget();
    qint64 text = 0;      // the text met so far, counted before a row is built
    qint64 padding = 0;   // the empty cells the rows are filled with up to their last cells
    bool overBudget = false;
    // The shared texts of a workbook are read before its first row.
    reader.stepped = [](double share) {
        ShowProgress(SheetReaderText::tr("Reading the texts of the workbook"), true, 100.0 * share);
        return !CancelRequested;
    };
    // The reader outlives this call, so the callback is taken off again and a later read does not
    // report progress here.
    const auto noSteps = qScopeGuard([&reader] { reader.stepped = nullptr; });
    const bool read = reader.readSheet(sheet, range.lastRow, [&](int row, const SheetRow &cells) {
        if (++rows % 256 == 0) {
            ShowProgress(SheetReaderText::tr("Importing the sheet"), true, 100.0 * reader.progress());
            if (CancelRequested) {
                result.stopped = true;
                return false;
            }
        }
        // Only cells that the shaper will take count, each with one more for its separator: "abc"
        // counts 4.
        const bool inRows = range.isNull() || (row >= range.firstRow && row <= range.lastRow);
        for (const SheetCell &cell : cells) {
            if (inRows && (range.isNull() || (cell.column >= range.firstColumn && cell.column <= range.lastColumn)))
                text += cell.text.size() + 1;
        }
        if (text > budget) {
            overBudget = true;
            return false;
        }
        if (!shaper.shape(row, cells, &line))
            return shaper.wantsRowsAfter(row);
        // Padding can outgrow the text by far: a row whose only cell, "abc", stands in column 1000
        // adds 4 to the text and 999 here.
        padding += std::count_if(line.cbegin(), line.cend(), [](const QString &cell) { return cell.isEmpty(); });
        if (text + padding > budget) {
            overBudget = true;
            return false;
        }
        // The first row that gives a line becomes the header. It is kept in memory for the end and
        // is not counted in lines.
        if (!headerMet) {
            header = line;
            headerMet = true;
        } else {
            const QByteArray bytes = interchangeLine(line);
            if (body.write(bytes) != bytes.size()) {
                writeFailed = true;
                return false;
            }
            ++result.lines;
        }
        return shaper.wantsRowsAfter(row);
    });
    // Catches a Stop pressed while the shared texts were read or since the last check of the rows,
    // and puts it before any error.
    if (CancelRequested)
        result.stopped = true;
    if (result.stopped)
        return result;
    // The larger share picks the message: mostly padding points to wide, sparse rows, otherwise
    // the texts themselves are too much.
    if (overBudget && padding > text) {
        // The shaper's width counts from the range's first column, so the columns before it are
        // added: C to E is 3 wide, and 3 + 2 names column E.
        result.error = SheetReaderText::tr("The rows of the sheet, filled with empty cells up to their last cells (column %1), come to "
                                           "more than %2 MB, more than the program takes from a workbook of %3 KB. Nothing was "
                                           "imported.")
                           .arg(SheetColumnLetters(shaper.width() + (range.isNull() ? 0 : range.firstColumn - 1)))
                           .arg(budget >> 20)
                           .arg((reader.sourceSize() + 1023) / 1024);
        return result;
    }
    if (overBudget) {
        result.error = SheetTextBudgetMessage(budget, reader.sourceSize());
        return result;
    }
    if (!read) {
        result.error = reader.error();
        return result;
    }
    // Flushing brings out a write error that buffering has held back until now.
    if (writeFailed || !body.flush()) {
        result.error = SheetReaderText::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(bodyFile), body.errorString());
        return result;
    }
    if (!headerMet) {
        result.error = range.isNull() ? SheetReaderText::tr("The sheet holds no cell.") : SheetReaderText::tr("The range holds no cell.");
        return result;
    }
    body.close();

    // Without a range a later row may be wider than the header: a header of 3 cells above a row of
    // 5 gets two empty names.
    while (header.size() < shaper.width())
        header.append(QString());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.error = SheetReaderText::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(file), out.errorString());
        return result;
    }
    bool written = out.write(interchangeLine(header)) >= 0;
    if (written && body.open(QIODevice::ReadOnly)) {
        // Copies in pieces of 1 MB, so the body never has to fit into memory.
        QByteArray chunk;
        while (written && !(chunk = body.read(1 << 20)).isEmpty())
            written = out.write(chunk) == chunk.size();
    } else {
        written = false;
    }
    // A file that could not be written to its end is removed, so no partial table is left for the
    // import.
    if (!written || !out.flush()) {
        result.error = SheetReaderText::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(file), out.errorString());
        out.close();
        out.remove();
        return result;
    }
    result.ok = true;
    return result;
}

DelimitedImportResult ImportSheet(SheetReader &reader, int sheet, const SheetRange &range, const QString &workFolder)
{
    const QString interchange = QDir(workFolder).filePath(u"TesseraImport.tab"_s);
    // The guard runs after the import below has returned, so the interchange file exists while it
    // is read and is removed on every path.
    const auto removeInterchange = qScopeGuard([&interchange] { QFile::remove(interchange); });
    const SheetConversion converted = ConvertSheet(reader, sheet, range, interchange);
    // Stop and error are passed on as they are, and the delimited import is not started.
    if (!converted.ok) {
        DelimitedImportResult result;
        result.stopped = converted.stopped;
        result.error = converted.error;
        return result;
    }
    return ImportDelimitedFile(interchange, workFolder, TabInterchangeOptions());
}
