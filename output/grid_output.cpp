/*
 * Turns a typed name and a filter entry into a format and a file name, and writes a GridTable as
 * aligned text, delimited text, a workbook, RTF, HTML or XML. The writers start from shownColumns,
 * so a column's place in the output is its place in that list, not its index in the grid. They
 * then strip or translate the bold markup and escape the rest for their format. The workbook is
 * built in a temporary file that replaces the target; the other writers collect their output in
 * memory and hand it to commitText. Failures come back as a GridWriteResult with ok false and a
 * translated message.
 */
#include "output/grid_output.h"

#include "store/project/variables.h"
#include "store/text/rtf_text.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// Gives the free functions here a tr() of their own. The context string "GridOutput" is the key
// under which translations are looked up, so changing it detaches the existing ones.
struct GridOutputText
{
    Q_DECLARE_TR_FUNCTIONS(GridOutput)
};

// The texts shown in the columns the writer puts out.
QList<int> shownColumns(const GridTable &grid)
{
    // Ascending grid indexes: with column 1 of three hidden the list is {0, 2}, and grid column 2
    // becomes output column 1.
    QList<int> columns;
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (!grid.isHidden(column))
            columns.append(column);
    }
    return columns;
}

// One row's raw texts, bold markup still in them, in the order of columns; entry i belongs to
// output column i.
QStringList shownRow(const GridTable &grid, int row, const QList<int> &columns)
{
    QStringList texts;
    texts.reserve(columns.size());
    for (const int column : columns)
        texts.append(grid.cell(row, column));
    return texts;
}

// Line breaks inside a cell become blanks where the format holds one line per row.
QString oneLine(QString text)
{
    // The pair goes first, so that CR LF gives one blank and not two.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Relies on ok being false by default; only the message has to be set.
GridWriteResult failed(const QString &error)
{
    GridWriteResult result;
    result.error = error;
    return result;
}

// Writes through QSaveFile, which replaces the target only in commit(). An early return drops the
// pending data, so a failed save leaves an earlier file of that name as it was.
GridWriteResult commitText(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(GridOutputText::tr("Cannot create the file %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        return failed(GridOutputText::tr("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    GridWriteResult result;
    result.ok = true;
    return result;
}

// Index of the first character after the last slash of either kind. Without a slash lastIndexOf
// gives -1 and the result is 0, the whole name.
int fileNameStart(const QString &name)
{
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    return int(slash + 1);
}

} // namespace

// The dot counts only inside the file name part: in "a.b/c" the last dot is at 1 and the name
// starts at 4, so there is no extension. Without a dot, -1 is below any start. The result includes
// the dot.
QString FileExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= fileNameStart(name) ? name.mid(dot) : QString();
}

// Uses the same dot test as FileExtension, so a dot in a folder name is never cut: "a.b/c" with
// ".csv" gives "a.b/c.csv".
QString ChangeFileExt(const QString &name, const QString &ext)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot >= fileNameStart(name) ? name.left(dot) : name) + ext;
}

// The typed extension is looked up first, and the filter entry decides only when that fails.
// "report.csv" with entry 5 stays "report.csv" and is Csv; "data.2024" with entry 3 is Csv too,
// but ".2024" is not a known extension and the name becomes "data.csv".
TableSaveChoice ResolveTableSave(const QString &typedName, int filterIndex)
{
    // Every extension the save dialog's filters offer (and ".tsv"), with the format it stands for.
    static const QList<std::pair<QString, TableFormat>> byExtension = {
        {u".TXT"_s, TableFormat::Text}, {u".TAB"_s, TableFormat::Tab},   {u".TSV"_s, TableFormat::Tab},
        {u".CSV"_s, TableFormat::Csv},  {u".XLS"_s, TableFormat::Xls},   {u".XLSX"_s, TableFormat::Xlsx},
        {u".DOC"_s, TableFormat::Word}, {u".HTM"_s, TableFormat::Html},  {u".HTML"_s, TableFormat::Html},
        {u".XML"_s, TableFormat::Xml},  {u".SAV"_s, TableFormat::Spss},
    };
    // Clamped because the index is cast to the enum: 0 becomes Text and anything over 12 becomes
    // Stata14. The enum values must therefore stay consecutive from 1.
    auto format = TableFormat(std::clamp(filterIndex, 1, TableFormatCount));
    const QString ext = FileExtension(typedName).toUpper();
    bool typedNamesFormat = false;
    for (const auto &[known, knownFormat] : byExtension) {
        if (ext == known) {
            format = knownFormat;
            typedNamesFormat = true;
        }
    }
    // Kept out of the table because one extension serves three formats; the filter entry tells
    // them apart, and a filter of another format gives Stata14.
    if (ext == u".DTA"_s) {
        if (format != TableFormat::Stata8 && format != TableFormat::Stata13 && format != TableFormat::Stata14)
            format = TableFormat::Stata14;
        typedNamesFormat = true;
    }
    // A name whose extension names the format is written as typed, its extension's case kept; any other
    // name gets the format's extension in place of its own.
    if (typedNamesFormat)
        return {format, typedName};

    QString newExt;
    switch (format) {
    case TableFormat::Text: newExt = u".TXT"_s; break;
    case TableFormat::Tab: newExt = u".tab"_s; break;
    case TableFormat::Csv: newExt = u".csv"_s; break;
    case TableFormat::Xls: newExt = u".xls"_s; break;
    case TableFormat::Xlsx: newExt = u".xlsx"_s; break;
    case TableFormat::Word: newExt = u".doc"_s; break;
    case TableFormat::Html: newExt = u".htm"_s; break;
    case TableFormat::Xml: newExt = u".xml"_s; break;
    case TableFormat::Spss: newExt = u".sav"_s; break;
    case TableFormat::Stata8:
    case TableFormat::Stata13:
    case TableFormat::Stata14: newExt = u".dta"_s; break;
    }
    return {format, ChangeFileExt(typedName, newExt)};
}

QString StripBoldTags(const QString &text)
{
    return StripBold(text);
}

// The column number is used only for an empty header. "% of #1" becomes "PCT_of_no1", and "2nd Q"
// becomes "2nd_Q" and then "D2nd_Q". Letters outside A-Z and a-z, accented ones included, turn
// into "_". Names are not made unique: two headers may give the same one.
QString XmlFieldName(int column, const QString &header)
{
    QString name;
    name.reserve(header.size() + 2);
    for (const QChar ch : header) {
        const char16_t u = ch.unicode();
        if (u == u'#')
            name += u"no"_s;
        else if (u == u'%')
            name += u"PCT"_s;
        else if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-'
                 || u == u'.' || u == u'_')
            name += ch;
        else
            name += u'_';   // ":" too: a reader that knows namespaces refuses an undeclared prefix
    }
    name.replace(u"__"_s, u"_"_s);
    if (name.isEmpty())
        name = u"COL"_s + QString::number(column + 1);
    // name cannot be empty here, since an empty one has just become "COL" and a number. A leading
    // digit, "-", "." or "_" gets the "D".
    const char16_t first = name.at(0).unicode();
    if (!((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z')))
        name.prepend(u'D');
    return name;
}

QString DelimitedLine(const QStringList &items, QChar delimiter)
{
    // Without the quotes a row of one empty cell would be a blank line, which a reader may skip.
    // In longer rows an empty item is simply nothing between two delimiters.
    if (items.size() == 1 && items.constFirst().isEmpty())
        return StripBold(u"\"\""_s);
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i)
            line += delimiter;
        const QString &item = items.at(i);
        // The limit 0x20 takes in the blank, tab, CR and LF, so a line break inside a cell stays
        // within quotes and does not end the record. The item a "b" is written as "a ""b""".
        const bool quote = std::any_of(item.cbegin(), item.cend(), [delimiter](QChar ch) {
            return ch.unicode() <= 0x20 || ch == u'"' || ch == delimiter;
        });
        if (quote) {
            QString inner = item;
            inner.replace(u"\""_s, u"\"\""_s);
            line += u'"' + inner + u'"';
        } else {
            line += item;
        }
    }
    return StripBold(line);
}

// Accepts only texts that survive the trip through a double; the rest stays text in the workbook.
// Blanks are not trimmed and a leading "+" is refused. The early returns leave value untouched, so
// it may be read only after true.
bool CellNumber(const QString &text, double &value)
{
    if (text.isEmpty() || text.size() > 24)
        return false;
    // The sign is skipped so that the tests for a first digit and for a leading zero also hold for
    // "-5" and "-007". "0.5" passes, since a point follows its zero.
    qsizetype digitsStart = text.startsWith(u'-') ? 1 : 0;
    if (digitsStart >= text.size() || !text.at(digitsStart).isDigit())
        return false;
    // A leading zero before another digit is an identifier ("007"), kept as text.
    if (text.at(digitsStart) == u'0' && digitsStart + 1 < text.size() && text.at(digitsStart + 1).isDigit())
        return false;
    // Counts exponent digits and zeros as well, so the limit of 15 errs towards keeping text.
    int digits = 0;
    for (const QChar ch : text) {
        if (ch.isDigit())
            ++digits;
        else if (ch != u'.' && ch != u'-' && ch != u'+' && ch != u'e' && ch != u'E')
            return false;
    }
    // More digits than a double keeps would change the number.
    if (digits > 15)
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

QString SpreadsheetCellText(ExportFieldKind kind, const QString &header, const QString &value)
{
    switch (kind) {
    case ExportFieldKind::None:
    case ExportFieldKind::Other:
        return value;
    // Decided before the header comparison below, so the header cell of a case id column exports
    // empty too.
    case ExportFieldKind::CaseId:
        return {};
    default:
        break;
    }
    // The header cell is recognised by its text, not by its row: a data cell equal to the header
    // is also returned unchanged. Both arguments must have had their bold markup treated alike.
    if (value == header)
        return value;
    bool ok = false;
    switch (kind) {
    case ExportFieldKind::Integer:
        // ok is read after the conversion, because && evaluates its left side first. A text that
        // is no integer fails the test and is returned as it stands.
        return value.trimmed().toLongLong(&ok) == MissingInteger && ok ? QString() : value;
    case ExportFieldKind::Float: {
        // Tested against a limit with a margin of one part in ten million instead of for equality;
        // every number at or below that limit counts as missing.
        const double number = value.trimmed().toDouble(&ok);
        return ok && number <= MissingFloat * 0.9999999 ? QString() : value;
    }
    case ExportFieldKind::Image:
        return u"{IMAGE}"_s;
    case ExportFieldKind::Document: {
        QString text = RtfToPlainText(value);
        // Done before BlankControlChars sees the text, so that a CR LF break gives one blank.
        text.replace(u"\r\n"_s, u" "_s);
        return BlankControlChars(text);
    }
    default:
        return value;
    }
}

GridWriteResult WriteGridText(const GridTable &grid, const QString &fileName)
{
    // Two passes: the first cleans the texts and finds each column's width, the second pads.
    // Widths must come from the cleaned texts, or removed markup would still count.
    const QList<int> columns = shownColumns(grid);
    QList<QStringList> rows;
    rows.reserve(grid.rowCount());
    QList<qsizetype> widths(columns.size(), 0);
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList texts = shownRow(grid, row, columns);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            texts[i] = oneLine(StripBold(texts.at(i)));
            widths[i] = std::max(widths.at(i), texts.at(i).size());
        }
        rows.append(std::move(texts));
    }
    QString out;
    for (const QStringList &texts : rows) {
        QString line;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i)
                line += u"  "_s;
            // The last column is not padded. With a first column 5 wide, the second starts at
            // position 7, after the two separating blanks.
            line += i + 1 < texts.size() ? texts.at(i).leftJustified(widths.at(i)) : texts.at(i);
        }
        // Also removes the padding left when the last cells of a row are empty.
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u"\r\n"_s;
    }
    return commitText(fileName, out.toUtf8());
}

GridWriteResult WriteGridDelimited(const GridTable &grid, const QString &fileName, QChar delimiter)
{
    // Row 0 is written like any other, so the header is the first line.
    const QList<int> columns = shownColumns(grid);
    QByteArray out;
    for (int row = 0; row < grid.rowCount(); ++row)
        out += (DelimitedLine(shownRow(grid, row, columns), delimiter) + u"\r\n"_s).toUtf8();
    return commitText(fileName, out);
}

namespace {
// Where the cut of a long text may fall: never inside a surrogate pair.
QString cutText(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // If the last unit kept opens a pair, its other half would be cut off: a limit of 5 with a
    // pair at positions 4 and 5 keeps 4 units.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QByteArray nativeBytes(const QString &text)
{
    return text.toUtf8();
}
} // namespace

GridWriteResult WriteGridXlsx(const GridTable &grid, const QString &fileName, const ExportFieldLookup &lookup)
{
    constexpr qsizetype longestCell = 32767;
    const QList<int> columns = shownColumns(grid);
    // Checked before anything is created, so a refusal leaves no file behind.
    if (grid.rowCount() > 1048576 || columns.size() > 16384)
        return failed(GridOutputText::tr("The table has more rows or columns than an Excel 2007 file holds."));

    // libxlsxwriter writes a file of its own name: it writes beside the target and replaces it only when
    // the file is whole, so that a failed export keeps the earlier file.
    const QFileInfo target(fileName);
    // Placed in the target's own directory because rename() works only within one file system.
    QTemporaryFile temporary(target.absolutePath() + u"/.xlsx-XXXXXX"_s);
    if (!temporary.open())
        return failed(GridOutputText::tr("Cannot create the file %1: %2").arg(QDir::toNativeSeparators(fileName), temporary.errorString()));
    const QByteArray tempName = QFile::encodeName(temporary.fileName());
    // Closed so that the library can open the file by name; the object still owns it and removes
    // it on an early return.
    temporary.close();

    lxw_workbook_options options{};
    // In this mode the library writes out each row as the next begins, so memory stays small but
    // cells must be written in row order, as the loop below does.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(tempName.constData(), &options);
    if (!workbook)
        return failed(GridOutputText::tr("Cannot create the file %1.").arg(QDir::toNativeSeparators(fileName)));
    lxw_doc_properties properties{};
    // properties holds bare pointers into author, which must stay alive and unchanged until the
    // properties are set.
    QByteArray author = "Norvane Research";
    properties.author = author.data();
    properties.company = author.data();
    workbook_set_properties(workbook, &properties);
    workbook_set_custom_property_string(workbook, "Generator", "Tessera");
    // The sheet and the format belong to the workbook and are gone after workbook_close.
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);

    QStringList headers;
    QList<ExportFieldKind> kinds;
    // The kind is looked up once per column, by the header without its markup. With an empty
    // lookup the kind is None and SpreadsheetCellText returns values unchanged.
    for (const int column : columns) {
        const QString header = StripBold(grid.cell(0, column));
        headers.append(header);
        kinds.append(lookup ? lookup(header) : ExportFieldKind::None);
    }
    GridWriteResult result;
    lxw_error error = LXW_NO_ERROR;
    for (int row = 0; row < grid.rowCount() && error == LXW_NO_ERROR; ++row) {
        lxw_format *format = row < grid.fixedRows ? bold : nullptr;
        for (qsizetype i = 0; i < columns.size() && error == LXW_NO_ERROR; ++i) {
            QString text = SpreadsheetCellText(kinds.at(i), headers.at(i), StripBold(grid.cell(row, columns.at(i))));
            // Empty texts leave the cell out of the sheet altogether.
            if (text.isEmpty())
                continue;
            double number = 0;
            // Fixed rows stay text even where they read as numbers, such as a header "2024"; so
            // does a document whose whole text is "12".
            if (row >= grid.fixedRows && kinds.at(i) != ExportFieldKind::Document && CellNumber(text, number)) {
                error = worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(i), number, format);
                continue;
            }
            // An overlong text does not fail the export: it is shortened and counted in cutCells
            // for the caller to report.
            if (text.size() > longestCell) {
                text = cutText(text, longestCell);
                ++result.cutCells;
            }
            error = worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(i), nativeBytes(text).constData(), format);
        }
    }
    // Called after a failed cell too, because it also frees the workbook. The first error is the
    // one reported; the result of closing counts only when the cells went well.
    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR) {
        QFile::remove(temporary.fileName());
        return failed(GridOutputText::tr("Cannot write the file %1: %2")
                          .arg(QDir::toNativeSeparators(fileName), QString::fromUtf8(lxw_strerror(error))));
    }
    // A temporary file is private to its owner; the file saved is readable as any other the user saves.
    QFile::setPermissions(temporary.fileName(), QFile::exists(fileName) ? QFile::permissions(fileName)
                                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // rename() replaces the old file in one step: it is there, whole, until the new one is.
    if (std::rename(tempName.constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(temporary.fileName());
        return failed(GridOutputText::tr("Cannot create the file %1.").arg(QDir::toNativeSeparators(fileName)));
    }
    // After the rename the temporary name is no longer in use, so the destructor has nothing to
    // remove.
    temporary.setAutoRemove(false);
    result.ok = true;
    return result;
}

namespace {
// The result is plain ASCII, which WriteGridRtf relies on when it converts to Latin-1. The blank
// after a control word ends it and is not printed.
QString rtfEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += u'\\';
            out += ch;
        } else if (u == u'\n') {
            out += u"\\line "_s;
        } else if (u == u'\r' || u == u'\t') {
            // CR is dropped because the LF of a CR LF pair already gives the line break.
            out += u == u'\t' ? u"\\tab "_s : QString();
        } else if (u < 0x20) {
            out += u' ';
        } else if (u < 0x80) {
            out += ch;
        } else {
            out += u"\\u"_s + QString::number(qint16(u)) + u'?';
        }
    }
    return out;
}

// Cell text with the bold markup turned into the format's own (escape does the rest).
QString markBold(const QString &text, const QString &on, const QString &off, QString (*escape)(const QString &))
{
    // Only the pieces between tags go through escape, so on and off reach the output intact. For
    // "a<B>x</B>" the tags are at 1 and 5: "a", on, "x", off, and at ends at 9, the length. Tags
    // are translated one by one, without pairing them.
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u"<B>"_s, at, Qt::CaseInsensitive);
        const qsizetype close = text.indexOf(u"</B>"_s, at, Qt::CaseInsensitive);
        qsizetype next = open < 0 ? close : (close < 0 ? open : std::min(open, close));
        if (next < 0) {
            out += escape(text.mid(at));
            break;
        }
        out += escape(text.mid(at, next - at));
        if (next == open) {
            out += on;
            at = next + 3;
        } else {
            out += off;
            at = next + 4;
        }
    }
    return out;
}
} // namespace

GridWriteResult WriteGridRtf(const GridTable &grid, const QString &fileName)
{
    const QList<int> columns = shownColumns(grid);
    QString out = u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\uc1\\f0\\fs20\r\n"_s;
    QString rowDefinition = u"\\trowd\\trgaph70"_s;
    int right = 0;
    for (const int column : columns) {
        // \cellx takes the right edge measured from the table's left, so widths add up. Columns of
        // 80 and 10 pixels end at 1200 and 1440, the second raised to 16 pixels.
        right += std::max(grid.width(column), 16) * 15;   // pixels to twips
        rowDefinition += u"\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                         "\\clbrdrr\\brdrs\\brdrw10\\cellx"_s
                         + QString::number(right);
    }
    for (int row = 0; row < grid.rowCount(); ++row) {
        // Each RTF row carries its own definition, so it is repeated before the cells.
        out += rowDefinition + u"\r\n"_s;
        const bool header = row < grid.fixedRows;
        for (const int column : columns) {
            const QString text = markBold(grid.cell(row, column), u"\\b "_s, u"\\b0 "_s, rtfEscape);
            out += u"\\pard\\intbl"_s + (header ? u"{\\b "_s + text + u'}' : u' ' + text) + u"\\cell\r\n"_s;
        }
        out += u"\\row\r\n"_s;
    }
    out += u"\\pard\\par}\r\n"_s;
    return commitText(fileName, out.toLatin1());
}

namespace {
QString htmlEscape(const QString &text)
{
    // Escaping comes first; otherwise the "<" of the inserted <br> would be escaped as well.
    QString out = text.toHtmlEscaped();
    out.replace(u"\r\n"_s, u"<br>"_s);
    out.replace(u'\n', u"<br>"_s);
    return out;
}
} // namespace

GridWriteResult WriteGridHtml(const GridTable &grid, const QString &fileName)
{
    const QList<int> columns = shownColumns(grid);
    QString out = u"<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n<body>\r\n"
                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n"_s;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const bool header = row < grid.fixedRows;
        out += u"<tr>"_s;
        for (const int column : columns) {
            // The markup is translated rather than stripped, so part of a cell can be bold. Fixed
            // rows become th cells, which browsers show bold by default.
            const QString text = markBold(grid.cell(row, column), u"<b>"_s, u"</b>"_s, htmlEscape);
            out += header ? u"<th>"_s + text + u"</th>"_s : u"<td>"_s + text + u"</td>"_s;
        }
        out += u"</tr>\r\n"_s;
    }
    out += u"</table>\r\n</body>\r\n</html>\r\n"_s;
    return commitText(fileName, out.toUtf8());
}

namespace {
// Characters XML 1.0 cannot hold become blanks.
QString xmlText(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t u = out.at(i).unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || u >= 0xE000;
        // Must come before the test below, because allowed is false for both halves of a pair. A
        // complete pair is skipped over and kept; a lone half becomes a blank.
        if (QChar::isHighSurrogate(u) && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!allowed || (u >= 0xD800 && u <= 0xDFFF) || u == 0xFFFE || u == 0xFFFF)
            out[i] = u' ';
    }
    return out;
}
} // namespace

GridWriteResult WriteGridXml(const GridTable &grid, const QString &fileName)
{
    const QList<int> columns = shownColumns(grid);
    QStringList names;
    // Names come from row 0 and the place among the shown columns: with grid columns 0 and 2
    // shown, an empty header of column 2 gives "COL2".
    for (qsizetype i = 0; i < columns.size(); ++i)
        names.append(XmlFieldName(int(i), StripBold(grid.cell(0, columns.at(i)))));
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"Table"_s);
    // Starts at 1 whatever fixedRows says, since row 0 has gone into the element names. The stream
    // writer escapes "&" and "<" itself.
    for (int row = 1; row < grid.rowCount(); ++row) {
        xml.writeStartElement(u"Row"_s);
        for (qsizetype i = 0; i < columns.size(); ++i)
            xml.writeTextElement(names.at(i), xmlText(StripBold(grid.cell(row, columns.at(i)))));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return commitText(fileName, bytes);
}
