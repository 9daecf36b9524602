/*
 * Turns a delimited text into a project's case table in two passes over one reader. The first pass
 * feeds the cells to a typer per column; the columns kept are then named and their variables
 * decided, the table is created, the reader is rewound, and the second pass stores one case per
 * row. Both passes share the same row test and cell clean-up, so a value is stored by the rule
 * that typed it. The entry points only choose options and a reader, and the writer at the end
 * produces the interchange form that the same cell clean-up undoes.
 */
#include "exchange/import/delimited_text.h"

#include "exchange/import/column_typing.h"
#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_skeleton.h"
#include "platform/rtl/rtl.h"
#include "platform/table/table_field.h"
#include "store/program_settings.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// Free functions have no tr() of their own; this gives them one under the context "DelimitedText",
// the same context the plural note in tableNotes names by hand.
struct DelimitedTextText
{
    Q_DECLARE_TR_FUNCTIONS(DelimitedText)
};

// Rows between two progress updates, which are also the only points where a Stop is noticed.
constexpr int ProgressEveryRows = 512;

// What a row of the text is.
bool isRow(const QStringList &cells, const DelimitedReader &reader, const DelimitedOptions &options)
{
    // Only a single blank cell makes an empty line: a line holding just one separator gives two
    // empty cells and counts as a row.
    if (cells.size() == 1 && Trim(cells.first()).isEmpty())
        return false;   // an empty line
    // The lead skips blanks, so an indented "*" marks a comment too.
    return !(options.commentLines && reader.recordLead() == u'*');
}

// The value of a cell: blanks and control characters around it removed (Trim), the escapes undone into
// buffer when there are any. A line break in a value is a line feed, whatever the route: a quoted CSV
// cell written with CR LF, the interchange file's "//p//" of a spreadsheet or XML cell.
QStringView cellValue(const QString &cell, const DelimitedOptions &options, QString &buffer)
{
    // The result is a view into cell or into buffer, so it is valid only until either changes; a
    // caller that reuses buffer must consume or copy the value before its next call. Everything up
    // to U+0020 is cut, while a no-break space (U+00A0) stays.
    qsizetype start = 0;
    qsizetype end = cell.size();
    while (start < end && cell.at(start) <= u' ')
        ++start;
    while (end > start && cell.at(end - 1) <= u' ')
        --end;
    const QStringView value = QStringView(cell).mid(start, end - start);
    const bool escaped = options.cellEscape && value.contains(u"//"_s);
    // The usual cell needs no rewriting and is returned without a copy.
    if (!escaped && !value.contains(u'\r'))
        return value;
    buffer = value.toString();
    if (escaped) {
        buffer.replace(u"//p//"_s, u"\n"_s);
        buffer.replace(u"//t//"_s, u"\t"_s);
    }
    // The pair goes before the lone CR; the other way round "a\r\nb" would become two line feeds
    // instead of one.
    buffer.replace(u"\r\n"_s, u"\n"_s);
    buffer.replace(u'\r', u'\n');
    return buffer;
}

// Reads up to and including the header row; false when the text holds none.
bool readHeader(DelimitedReader &reader, const DelimitedOptions &options, QStringList &header)
{
    // The loop passes over empty and comment lines before the header. It also ends when the reader
    // fails, so the caller must look at reader.error() to tell a failure from a text without rows.
    while (reader.next(header)) {
        if (isRow(header, reader, options))
            return true;
    }
    header.clear();
    return false;
}

// What the progress box says of an import: its step and, once the columns are known, their number.
class DelimitedProgress
{
public:
    void step(const QString &text)
    {
        m_step = text;
        SetProgressTask(text);
    }
    void setVariables(qsizetype count) { m_variables = count; }
    void show(double percent) const
    {
        QString message = m_step + u"..."_s;
        if (m_variables > 0)
            message += u"\r\n"_s + DelimitedTextText::tr("Number of variables: %1").arg(m_variables);
        ShowProgress(message, true, percent);
    }
    // Each pass fills half of the bar: halfway through the second pass gives 50 + 25 = 75.
    void show(const DelimitedReader &reader, int pass) const { show(50.0 * (pass - 1) + 50.0 * reader.share()); }

private:
    QString m_step;
    // Zero means not yet known, and the line about variables is then left out.
    qsizetype m_variables = 0;
};

// The names of the columns kept: each header made a variable name, unique among them; "VAR" and the
// column's position for a column without a header or a name that cannot be made unique.
QStringList variableNames(const QStringList &headers, const QList<int> &positions, const QString &dataFile)
{
    const WorkBaseVariablesScope scope(dataFile);
    // The case id's name is entered before any header is tried, and each chosen name right after
    // its choice, so the order of these calls is part of keeping names apart.
    AddVarInfo(QString::fromUtf16(CaseIdFieldName), VarDataType::String, 10, 0);
    QStringList names;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        // The position is the one in the file, not among the columns kept: a nameless column at
        // index 2 becomes "VAR3" even when column 2 was dropped.
        const QString fallback = u"VAR"_s + QString::number(positions.at(i) + 1);
        QString name = headers.at(i).isEmpty() ? fallback : NormalizeVarName(headers.at(i));
        if (!MakeUniqueVarName(name)) {
            name = fallback;
            if (!MakeUniqueVarName(name))
                name = u"V"_s + QString::number(i + 1);
        }
        names << name;
        AddVarInfo(name, VarDataType::String, 1, 0);
    }
    return names;
}

// The value as its variable stores it; text keeps the cell's own string where nothing was trimmed.
QVariant storedValue(const QString &cell, QStringView value, NewVariableKind kind)
{
    // An empty cell is stored as a null value whatever the variable's kind.
    if (value.isEmpty())
        return {};
    switch (kind) {
    case NewVariableKind::Integer:
    case NewVariableKind::Number: {
        ImportNumber number;
        if (!ReadImportNumber(value, &number))
            return {};   // cannot happen: the first pass typed the column by the same rule
        if (kind == NewVariableKind::Integer)
            return int(number.value);
        return number.value;
    }
    case NewVariableKind::Date: {
        QDate date;
        return ReadImportDate(value, &date) ? QVariant(date) : QVariant();
    }
    case NewVariableKind::DateTime: {
        QDateTime moment;
        if (ReadImportDateTime(value, &moment))
            return moment;
        // A date and time column may also hold plain dates; "2024-03-05" is then stored as that
        // day at midnight.
        QDate date;
        return ReadImportDate(value, &date) ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant();
    }
    default:
        // Same length and same address mean the view covers the whole cell, so the string itself
        // is returned and its data shared instead of copied.
        return value.size() == cell.size() && value.data() == cell.constData() ? cell : value.toString();
    }
}

// What the user should know of a table that was made.
QStringList tableNotes(const DelimitedImportResult &result)
{
    QStringList notes;
    if (result.cases == 0)
        notes << DelimitedTextText::tr("The file holds a header row and no row below it: the project has no case.");
    if (result.longRows > 0)
        notes << QCoreApplication::translate(
            "DelimitedText", "%n rows had more cells than the header row; their extra cells were left out.", nullptr,
            result.longRows);
    return notes;
}

} // namespace

// The extension is compared in lower case, so "DATA.TSV" counts as tab-separated. For other files
// the separator stays null, which makes the reader guess it. Quoting stays on in both cases.
DelimitedOptions DelimitedOptionsFor(const QString &file, bool tabSeparated)
{
    DelimitedOptions options;
    options.textLength = ImportTextLength;
    const QString extension = QFileInfo(file).suffix().toLower();
    if (tabSeparated || extension == u"tab"_s || extension == u"tsv"_s) {
        options.separator = u'\t';
        options.commentLines = true;
    }
    return options;
}

// Mirrors what TabInterchangeWriter writes: quotes are ordinary characters, and comment lines stay
// off so that a case whose first cell begins with "*" is not lost.
DelimitedOptions TabInterchangeOptions()
{
    DelimitedOptions options;
    options.separator = u'\t';
    options.quoting = false;
    options.cellEscape = true;
    options.dateTimes = true;
    options.textLength = ImportTextLength;
    return options;
}

namespace {

// The import over a reader of the whole text or of the file.
DelimitedImportResult importDelimited(DelimitedReader &reader, const QString &workFolder, const DelimitedOptions &options)
{
    DelimitedImportResult result;
    // The flag is shared by the whole program; a Stop left over from earlier work would end this
    // import at its first check.
    CancelRequested = false;
    // Takes the progress box down on every way out, the early returns included.
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });

    DelimitedProgress progress;
    progress.step(DelimitedTextText::tr("Reading definition"));
    QStringList header;
    if (!readHeader(reader, options, header)) {
        result.error = reader.error().isEmpty() ? DelimitedTextText::tr("The file holds no header row.") : reader.error();
        return result;
    }
    for (qsizetype c = 0; c < header.size(); ++c) {
        // Measured on the cell before trimming. With the default limit 4096 characters pass and
        // 4097 refuse the file; the message counts columns from 1.
        if (header.at(c).size() > options.limits.headerCharacters) {
            result.error = DelimitedTextText::tr("Column %1 of the header row is named by more than %n characters, more than a variable's "
                                                 "name and description take.",
                                                 nullptr, int(options.limits.headerCharacters))
                               .arg(c + 1);
            return result;
        }
    }
    const qsizetype columnCount = header.size();
    progress.setVariables(columnCount);

    // First pass: every value of every column decides its type.
    progress.step(DelimitedTextText::tr("First pass"));
    QList<ColumnTyper> typers(columnCount, ColumnTyper(options.dateTimes));
    QStringList cells;
    QString buffer;
    int rows = 0;
    while (reader.next(cells)) {
        if (!isRow(cells, reader, options))
            continue;
        // A short row adds nothing to the typers of the columns it lacks, and cells beyond the
        // header never reach a typer.
        const qsizetype reached = std::min(cells.size(), columnCount);
        for (qsizetype c = 0; c < reached; ++c)
            typers[c].add(cellValue(cells.at(c), options, buffer));
        for (qsizetype c = columnCount; c < cells.size(); ++c) {
            // The row is counted once, at its first extra cell that holds something; trailing
            // separators with nothing between them do not count.
            if (!Trim(cells.at(c)).isEmpty()) {
                ++result.longRows;
                break;
            }
        }
        if (++rows % ProgressEveryRows == 0) {
            progress.show(reader, 1);
            if (CancelRequested) {
                result.stopped = true;
                return result;
            }
        }
    }
    // next() returns false both at the end and on a failure, so only the error text tells whether
    // all rows were seen.
    if (!reader.error().isEmpty()) {
        result.error = reader.error();
        return result;
    }

    // The variables: columns without a header and without values are left out.
    QList<int> kept;
    // Runs parallel to kept: entry i of both describes the same variable. With the headers "A",
    // "", "B" and no value in the second column, kept is 0, 2 and headers is "A", "B".
    QStringList headers;
    for (qsizetype c = 0; c < columnCount; ++c) {
        const QString name = cellValue(header.at(c), options, buffer).toString();
        if (name.isEmpty() && !typers.at(c).hasValues())
            continue;
        kept << int(c);
        headers << name;
    }
    if (kept.isEmpty()) {
        result.error = DelimitedTextText::tr("The header row names no column.");
        return result;
    }
    progress.setVariables(kept.size());
    progress.step(DelimitedTextText::tr("Fixing variable names"));
    // Created only once the whole text has been read without an error, so a text refused above
    // never gets this far.
    ImportSkeleton import(workFolder, result);
    const QStringList names = variableNames(headers, kept, import.base().dataFile());
    QList<NewVariable> variables;
    variables.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i)
        variables << typers.at(kept.at(i)).decide(names.at(i), headers.at(i), options.textLength);
    // The second pass pairs variables with kept by index and reads cells by the kind found here,
    // so the callback must leave the number and order of the variables alone.
    if (options.adjustVariables)
        options.adjustVariables(variables);

    progress.step(DelimitedTextText::tr("File creation"));
    // Here rows is the count from the first pass; it is set back to zero below and counted anew.
    if (!import.create(variables, DelimitedTextText::tr("Unable to create data file: %1"), rows))
        return result;

    // Second pass: one case per row, each value read by the rule that typed its column.
    progress.step(DelimitedTextText::tr("Second pass"));
    // Rewinding goes back to the very start of the text, so the header must be read past again or
    // it would be stored as the first case.
    reader.rewind();
    (void)readHeader(reader, options, header);   // the first pass found it
    QVariantList values(kept.size());
    rows = 0;
    while (reader.next(cells)) {
        if (!isRow(cells, reader, options))
            continue;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const int c = kept.at(i);
            // A row that ends before this column gives a null value.
            values[i] = c < cells.size()
                            ? storedValue(cells.at(c), cellValue(cells.at(c), options, buffer), variables.at(i).kind)
                            : QVariant();
        }
        // The line reported is the one where the record began, even if a quoted cell in it spans
        // several lines.
        if (!import.append(values, [&](const QString &why) {
                return DelimitedTextText::tr("Line %1 cannot be stored: %2").arg(reader.line()).arg(why);
            }))
            return result;
        if (++rows % ProgressEveryRows == 0) {
            progress.show(reader, 2);
            if (CancelRequested) {
                import.stop();
                return result;
            }
        }
    }
    if (!reader.error().isEmpty()) {
        (void)import.fail(reader.error());   // the outcome holds the failure
        return result;
    }
    progress.step(DelimitedTextText::tr("Storing data file"));
    // With fewer than 512 rows neither pass has called show(), and a short import should not bring
    // up the box just for its last step.
    if (rows >= ProgressEveryRows)
        progress.show(100.0);   // the box is up: it says what the last step is
    // The notes describe a table that was made, so they are added only after finish() succeeds.
    if (import.finish())
        result.notes << tableNotes(result);
    return result;
}

} // namespace

DelimitedImportResult ImportDelimitedText(const QString &text, const QString &workFolder,
                                          const DelimitedOptions &options)
{
    // The separator must be settled here, since the reader over a whole text takes it as given;
    // the reader over a file guesses a null one itself. The reader keeps only a view, so text has
    // to outlive it.
    const QChar separator = options.separator.isNull() ? GuessSeparator(text) : options.separator;
    DelimitedReader reader(text, separator, options.quoting, options.limits);
    return importDelimited(reader, workFolder, options);
}

DelimitedImportResult ImportDelimitedFile(const QString &file, const QString &workFolder,
                                          const DelimitedOptions &options)
{
    SetProgressTask(DelimitedTextText::tr("Loading the data file"));
    ImportTextFile text;
    if (!QFileInfo(file).isFile() || !text.open(file)) {
        DelimitedImportResult result;
        result.error = DelimitedTextText::tr("The file %1 cannot be read: %2").arg(file, text.errorString());
        return result;
    }
    // open() has already gone through the whole file, so this is known before any import work
    // begins.
    if (text.holdsNul()) {
        DelimitedImportResult result;
        result.error = DelimitedTextText::tr("The file %1 is not a text file.").arg(file);
        return result;
    }
    DelimitedReader reader(text, options.separator, options.quoting, options.limits);
    DelimitedImportResult result = importDelimited(reader, workFolder, options);
    // A read failure during either pass replaces the reader's message with one that names the
    // file.
    if (text.failed())
        result.error = DelimitedTextText::tr("The file %1 cannot be read: %2").arg(file, text.errorString());
    return result;
}

DelimitedImportResult ImportTabFile(const QString &file, const QString &workFolder)
{
    return ImportDelimitedFile(file, workFolder, DelimitedOptionsFor(file, true));
}

DelimitedImportResult ImportCsvFile(const QString &file, const QString &workFolder)
{
    return ImportDelimitedFile(file, workFolder, DelimitedOptionsFor(file, false));
}

// ---- TabInterchangeFile ----

TabInterchangeWriter::TabInterchangeWriter() = default;
TabInterchangeWriter::~TabInterchangeWriter() = default;

QString TabInterchangeWriter::escape(const QString &cell)
{
    QString text = cell;
    // The pair is replaced first so that "a\r\nb" becomes "a//p//b" with one mark, not two. All
    // three line endings share this mark, so reading brings them back as a line feed.
    text.replace(u"\r\n"_s, u"//p//"_s);
    text.replace(u'\r', u"//p//"_s);
    text.replace(u'\n', u"//p//"_s);
    text.replace(u'\t', u"//t//"_s);
    return text;
}

bool TabInterchangeWriter::open(const QString &file, const QStringList &header, QString *error)
{
    m_file = std::make_unique<QFile>(file);
    m_failed = false;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = m_file->errorString();
        // Without a file object, later writeRow() and close() calls simply return false.
        m_file.reset();
        return false;
    }
    return writeRow(header);
}

bool TabInterchangeWriter::writeRow(const QStringList &cells)
{
    // After one failed write nothing more is written until the next open(), so no row can follow a
    // missing or partial one.
    if (!m_file || m_failed)
        return false;
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += u'\t';
        line += escape(cells.at(i));
    }
    line += u"\r\n"_s;
    const QByteArray bytes = line.toUtf8();
    // The comparison is in encoded bytes, not characters; a short write counts as a failure just
    // like an error.
    m_failed = m_file->write(bytes) != bytes.size();
    return !m_failed;
}

bool TabInterchangeWriter::close(QString *error)
{
    if (!m_file)
        return false;
    // QFile buffers its writes, so a full disk may show only at this flush even though every
    // writeRow() succeeded.
    const bool ok = !m_failed && m_file->flush();
    if (!ok && error)
        *error = m_file->errorString();
    // The reason is copied out above because closing and dropping the file object loses it. A
    // second close() finds no file and returns false.
    m_file->close();
    m_file.reset();
    return ok;
}
