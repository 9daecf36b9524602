/*
 * Reads Access databases with libmdb in a separate reader process and turns one table into a new
 * project. readerWork writes a stream of tagged records, and AccessDatabase parses it on the other
 * side, so a reader that dies or hangs on a damaged file ends as an error message. Both sides must
 * agree on the tags and the order of values, as nothing else marks where a record ends.
 * ImportAccessTable reads the table twice: first to measure texts and dates, which decides the
 * variables, then to store the cases.
 */
#include "exchange/import/access_table.h"

#include "exchange/import/column_typing.h"
#include "exchange/import/import_skeleton.h"
#include "exchange/import/reader_process.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/project_creation.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <mdbtools.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>


using namespace Qt::StringLiterals;

namespace {

// Gives the free functions and AccessDatabase a tr() with a translation context of their own.
struct AccessTableText
{
    Q_DECLARE_TR_FUNCTIONS(AccessTable)
};

// ---- What the reader process sends ----
//
// Records, each a tag byte: 'N' a table name (text), 'C' the row count (int64), 'F' a field (text name,
// int32 type, size, scale, precision), 'R' a row (one value per field: 0 null, 'b' a byte, 'i' an int64,
// 'd' a double, 't' a date serial as a double, 's' a text), 'E' an error (text), 'Z' the end. Texts are
// an int32 length and UTF-8 bytes.

// The raw value of a column of the row just fetched, from the page it lies on.
template <typename T>
T pageValue(MdbHandle *mdb, const MdbColumn *column)
{
    // memcpy is used because a value can start at any offset in the page, where a cast pointer
    // could be misaligned. The caller must have checked that sizeof(T) bytes lie within the page.
    // The bytes are taken in file order, which is little-endian.
    T value{};
    std::memcpy(&value, mdb->pg_buf + column->cur_value_start, sizeof(T));
    return value;
}

// Used both for binding columns and for sending values, so the two agree: a column without a bound
// buffer is sent as null and its buffer is not looked at.
bool importable(int mdbType)
{
    switch (mdbType) {
    case MDB_BOOL: case MDB_BYTE: case MDB_INT: case MDB_LONGINT: case MDB_MONEY: case MDB_FLOAT:
    case MDB_DOUBLE: case MDB_DATETIME: case MDB_TEXT: case MDB_MEMO: case MDB_NUMERIC:
        return true;
    default:
        return false;
    }
}

// Sends the value of one column of the row just fetched.
void sendValue(ChildOut &out, MdbHandle *mdb, MdbColumn *column, const char *bound, int boundLength)
{
    const int type = column->col_type;
    if (!importable(type)) {
        out.byte(0);
        return;
    }
    // A yes/no value has no bytes in the page; Jet keeps it in the row's null mask. It is
    // therefore taken from the bound text before the page test, which would turn it into a null.
    if (type == MDB_BOOL) {
        out.byte('b');
        out.byte(bound[0] == '1' ? 1 : 0);
        return;
    }
    const int length = column->cur_value_len;
    // pageValue copies without a check of its own, so offset and length are tested here. A length
    // of 0 also counts as null.
    const bool inPage = length > 0 && column->cur_value_start >= 0
                        && column->cur_value_start + length <= int(mdb->fmt->pg_size);
    if (!inPage) {
        out.byte(0);   // null, or a value that lies outside its page
        return;
    }
    switch (type) {
    case MDB_BYTE:
        out.byte('i');
        out.int64(pageValue<std::uint8_t>(mdb, column));
        return;
    case MDB_INT:
        // A length that does not fit the type is sent as null. Some value byte has to go out in
        // any case, because the other side expects one value per field.
        out.byte(length == 2 ? 'i' : 0);
        if (length == 2)
            out.int64(pageValue<std::int16_t>(mdb, column));
        return;
    case MDB_LONGINT:
        out.byte(length == 4 ? 'i' : 0);
        if (length == 4)
            out.int64(pageValue<std::int32_t>(mdb, column));
        return;
    case MDB_MONEY:
        // Money is an integer of ten-thousandths: a stored 123400 is sent as 12.34.
        out.byte(length == 8 ? 'd' : 0);
        if (length == 8)
            out.real(double(pageValue<std::int64_t>(mdb, column)) / 10000.0);
        return;
    case MDB_FLOAT:
        out.byte(length == 4 ? 'd' : 0);
        if (length == 4)
            out.real(double(pageValue<float>(mdb, column)));
        return;
    case MDB_DOUBLE:
        out.byte(length == 8 ? 'd' : 0);
        if (length == 8)
            out.real(pageValue<double>(mdb, column));
        return;
    case MDB_DATETIME:
        // The number is sent like a double, but the tag 't' makes the receiver turn it into a
        // date.
        out.byte(length == 8 ? 't' : 0);
        if (length == 8)
            out.real(pageValue<double>(mdb, column));
        return;
    default:
        // Text, memo and decimal as libmdb writes them (UTF-8; a decimal with a full stop).
        out.byte('s');
        out.text(bound, std::size_t(std::max(0, boundLength)));
        return;
    }
}

// The work of the reader process: lists the tables, or reads one table.
void readerWork(ChildOut &out, const QByteArray &path, const QByteArray &table, std::int64_t maxRows, bool list)
{
    MdbHandle *mdb = mdb_open(path.constData(), MDB_NOFLAGS);
    if (!mdb) {
        out.byte('E');
        out.text("It is not an Access database, or it is damaged or encrypted.");
        return;
    }
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        out.byte('E');
        out.text("Its list of tables cannot be read.");
        return;
    }
    if (list) {
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
            // System tables are left out by libmdb's own test and by the name prefix MSys.
            if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)
                || std::strncmp(entry->object_name, "MSys", 4) == 0)
                continue;
            out.byte('N');
            // The name sits in an array of fixed size, so strnlen keeps the read within it even if
            // the terminator is missing.
            out.text(entry->object_name, strnlen(entry->object_name, MDB_MAX_OBJ_NAME));
        }
        return;
    }
    MdbTableDef *definition = mdb_read_table_by_name(mdb, const_cast<gchar *>(table.constData()), MDB_TABLE);
    if (!definition || !mdb_read_columns(definition)) {
        out.byte('E');
        out.text("The table cannot be read.");
        return;
    }
    // Makes libmdb write yes/no values as 1 and 0, the text sendValue tests for.
    mdb_set_boolean_fmt_numbers(mdb);
    // The bind size has to be set before rows are fetched, and it must equal the size of the
    // buffers allocated below.
    mdb_set_bind_size(mdb, AccessDatabase::MemoBindSize);
    mdb_rewind_table(definition);
    // The row count goes first so that the receiver can show progress from the first row on.
    out.byte('C');
    out.int64(definition->num_rows);
    const unsigned count = definition->num_cols;
    // libmdb keeps the addresses of these elements while rows are fetched, so both vectors get
    // their full size now and must not grow later.
    std::vector<char *> bound(count, nullptr);
    std::vector<int> lengths(count, 0);
    for (unsigned i = 0; i < count; ++i) {
        auto *column = static_cast<MdbColumn *>(g_ptr_array_index(definition->columns, i));
        out.byte('F');
        out.text(column->name, strnlen(column->name, MDB_MAX_OBJ_NAME));
        out.int32(column->col_type);
        out.int32(column->col_size);
        out.int32(column->col_scale);
        out.int32(column->col_prec);
        if (importable(column->col_type)) {
            // Every bound buffer takes the bind size: libmdb writes up to it into any of them.
            bound[i] = static_cast<char *>(g_malloc0(AccessDatabase::MemoBindSize));
            // libmdb counts bound columns from 1, hence the + 1.
            mdb_bind_column(definition, int(i) + 1, bound[i], &lengths[i]);
        }
    }
    std::int64_t rows = 0;
    // A maxRows of 0 or less means no limit. The limit is tested before the fetch, so with a limit
    // of 5 no sixth row is read.
    while ((maxRows <= 0 || rows < maxRows) && mdb_fetch_row(definition)) {
        out.byte('R');
        for (unsigned i = 0; i < count; ++i) {
            auto *column = static_cast<MdbColumn *>(g_ptr_array_index(definition->columns, i));
            sendValue(out, mdb, column, bound[i] ? bound[i] : "", lengths[i]);
        }
        ++rows;
    }
}

QString brokenOff(const ReaderProcess &process)
{
    // A reader that fell silent is told apart from a stream that broke off or made no sense, since
    // the user gets a different message for each.
    return process.silent() ? AccessTableText::tr("The database could not be read: its reader stopped answering.")
                            : AccessTableText::tr("The database could not be read: it is damaged or of a kind the reader does not know.");
}

// The date and time of an Access date serial: days since 30 December 1899, the fraction the time of day
// (also for days before 1899, whose fraction counts forward from midnight).
QDateTime dateOfSerial(double serial)
{
    // Infinite, NaN and absurdly large serials give an invalid date. The bound also keeps the
    // conversions below within range.
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6)
        return {};
    // trunc cuts towards zero, as the serial's sign applies to the day alone: 2.5 is 1 January
    // 1900, 12:00, and -1.25 is 29 December 1899, 06:00. With floor the latter would become day -2
    // and 18:00.
    const double days = std::trunc(serial);
    qint64 milliseconds = std::llround(std::fabs(serial - days) * 86400000.0);
    qint64 day = qint64(days);
    // Rounding can reach a full day, which is no valid time: 1.9999999999 rounds to 86400000
    // milliseconds and becomes midnight of day 2.
    if (milliseconds >= 86400000) {
        milliseconds -= 86400000;
        day += 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(day);
    if (!date.isValid())
        return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(milliseconds)));
}

// Widths are counted in UTF-8 bytes, not characters: an "é" takes 2.
int utf8Bytes(const QString &text)
{
    return int(text.toUtf8().size());
}

} // namespace

int DaoTypeOfMdb(int mdbType)
{
    // Only the decimal type has a different number here; the other codes pass through unchanged.
    // AccessFieldUseOf expects the result of this function, not the raw libmdb code.
    return mdbType == MDB_NUMERIC ? 20 : mdbType;
}

AccessFieldUse AccessFieldUseOf(int daoType, int characters)
{
    switch (daoType) {
    case 1: return AccessFieldUse::Boolean;
    case 2: case 3: case 4: return AccessFieldUse::Integer;
    case 5: case 6: case 7: case 20: return AccessFieldUse::Number;
    case 8: return AccessFieldUse::Date;
    // A text field of up to 250 characters stays a text; a longer one is treated as a memo.
    case 10: return characters > 250 ? AccessFieldUse::Memo : AccessFieldUse::Text;
    case 12: return AccessFieldUse::Memo;
    case 11: case 15: return AccessFieldUse::Skip;
    default: return AccessFieldUse::Unrecognized;
    }
}

QString AccessVarName(const QString &fieldName, int position, QSet<QString> &used)
{
    QString name = fieldName.toUpper().left(10);
    const auto letter = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    // A name without a letter from A to Z, an empty one included, is replaced by its position:
    // "2019" as the fourth field becomes VAR4. This also guarantees that the rotation below ends.
    if (std::none_of(name.cbegin(), name.cend(), letter)) {
        name = u"VAR"_s + QString::number(position);
    } else {
        // Leading characters that are not letters move to the end instead of being dropped: "1st
        // visit" becomes "1ST VISIT", then "ST VISIT1", and with the blank replaced ST_VISIT1.
        while (!letter(name.at(0)))
            name = (name.mid(1) + name.at(0)).left(10);
    }
    for (qsizetype i = 1; i < name.size(); ++i) {
        if (!letter(name.at(i)) && !(name.at(i) >= u'0' && name.at(i) <= u'9'))
            name[i] = u'_';
    }
    return UniqueImportName(name, used);
}

AccessDatabase::AccessDatabase(const QString &file) : m_file(file) {}

bool AccessDatabase::listTables(QStringList *tables)
{
    m_error.clear();
    tables->clear();
    const QByteArray path = QFile::encodeName(m_file);
    ReaderProcess process(silenceLimitMs);
    if (!process.start([&path](ChildOut &out) { readerWork(out, path, {}, 0, true); })) {
        m_error = AccessTableText::tr("The database reader cannot be started.");
        return false;
    }
    for (;;) {
        char tag = 0;
        QString text;
        // Only 'N' and 'E' are followed by a text. It is read together with the tag, so a stream
        // that ends between the two counts as broken off.
        if (!process.byte(&tag) || ((tag == 'N' || tag == 'E') && !process.text(&text))) {
            m_error = brokenOff(process);
            return false;
        }
        if (tag == 'N') {
            tables->append(text);
        } else if (tag == 'E') {
            m_error = text;
            return false;
        } else if (tag == 'Z') {
            // The end record is the sole proof of a complete list; a stream that stops without it
            // is an error. After a failure the list may hold the names received so far.
            return true;
        } else {
            m_error = brokenOff(process);
            return false;
        }
    }
}

bool AccessDatabase::readTable(const QString &table, QList<AccessField> *fields, qint64 maxRows,
                               const std::function<bool(const AccessRow &row)> &row, qint64 *rowCount)
{
    m_error.clear();
    fields->clear();
    const QByteArray path = QFile::encodeName(m_file);
    // Names travel as UTF-8 in both directions, so a name from listTables matches the catalog
    // entry again.
    const QByteArray name = table.toUtf8();
    ReaderProcess process(silenceLimitMs);
    if (!process.start([&](ChildOut &out) { readerWork(out, path, name, maxRows, false); })) {
        m_error = AccessTableText::tr("The database reader cannot be started.");
        return false;
    }
    AccessRow values;
    for (;;) {
        char tag = 0;
        if (!process.byte(&tag)) {
            m_error = brokenOff(process);
            return false;
        }
        switch (tag) {
        case 'E': {
            QString text;
            m_error = process.text(&text) ? text : brokenOff(process);
            return false;
        }
        case 'Z':
            return true;
        case 'C': {
            std::int64_t count = 0;
            if (!process.int64(&count)) {
                m_error = brokenOff(process);
                return false;
            }
            // Set before the first row arrives, so the row callback can already use it.
            if (rowCount)
                *rowCount = count;
            break;
        }
        case 'F': {
            AccessField field;
            std::int32_t type = 0, size = 0, scale = 0, precision = 0;
            // All five parts have to be read, or the next tag would be taken from the middle of
            // this record. The limit on fields stops a garbled stream from growing the list
            // without end.
            if (!process.text(&field.name) || !process.int32(&type) || !process.int32(&size)
                || !process.int32(&scale) || !process.int32(&precision) || fields->size() >= 4096) {
                m_error = brokenOff(process);
                return false;
            }
            field.mdbType = type;
            field.daoType = DaoTypeOfMdb(type);
            field.size = size;
            // Jet 4 keeps two bytes a character; Jet 3 one (libmdb gives Jet 4 sizes in bytes).
            field.characters = field.daoType == 10 ? (size > 255 ? size / 2 : size) : 0;
            // A declared size of 510 gives 255 characters, which is over 250 and makes the field a
            // memo; 400 gives 200 and stays a text.
            field.use = AccessFieldUseOf(field.daoType, field.characters);
            fields->append(field);
            break;
        }
        case 'R': {
            // The same list is reused for each row, so a callback that wants to keep values has to
            // copy them. Its length comes from the field records, which must all precede the first
            // row.
            values.resize(fields->size());
            for (qsizetype i = 0; i < fields->size(); ++i) {
                char kind = 0;
                bool ok = process.byte(&kind);
                QVariant &value = values[i];
                // Without this a null would keep the value of the previous row. Numbers that are
                // not finite, impossible dates and empty texts stay null as well.
                value.clear();
                if (ok && kind == 'b') {
                    char flag = 0;
                    ok = process.byte(&flag);
                    value = flag != 0;
                } else if (ok && kind == 'i') {
                    std::int64_t number = 0;
                    ok = process.int64(&number);
                    value = qint64(number);
                } else if (ok && (kind == 'd' || kind == 't')) {
                    double number = 0;
                    ok = process.real(&number);
                    if (kind == 'd') {
                        if (std::isfinite(number))
                            value = number;
                    } else if (const QDateTime moment = dateOfSerial(number); moment.isValid()) {
                        value = moment;
                    }
                } else if (ok && kind == 's') {
                    QString text;
                    ok = process.text(&text);
                    if (!text.isEmpty())
                        value = text;
                } else if (ok && kind != 0) {
                    // The length of an unknown kind of value is not known either, so the rest of
                    // the stream could not be read correctly.
                    ok = false;
                }
                if (!ok) {
                    m_error = brokenOff(process);
                    return false;
                }
            }
            // A callback that stops the reading is no error and gives true with an empty error
            // text. The caller has to remember for itself that it stopped.
            if (!row(values))
                return true;
            break;
        }
        default:
            m_error = brokenOff(process);
            return false;
        }
    }
}

ImportOutcome ImportAccessTable(const QString &file, const QString &table, const QString &workFolder)
{
    ImportOutcome result;
    // Clears a request left over from an earlier task, which would stop this import at its first
    // progress check.
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    SetProgressTask(AccessTableText::tr("Reading the Access table"));
    AccessDatabase database(file);
    QList<AccessField> fields;
    qint64 declared = 0;
    qint64 rows = 0;
    // Each pass fills half the bar: in pass 2, 256 of 1024 declared rows give 50 + 12.5 = 62.5
    // percent. The share is capped because a table can deliver more rows than it declares. The
    // result is false once the user has cancelled.
    const auto progress = [&rows, &declared](int pass) {
        const double share = declared > 0 ? std::min(1.0, double(rows) / double(declared)) : 0.0;
        ShowProgress(AccessTableText::tr("Importing the Access table"), true, 50.0 * (pass - 1) + 50.0 * share);
        return !CancelRequested;
    };

    // First pass: the longest text of each text field, and whether a date field holds times.
    QList<int> widths;
    QList<bool> times;
    const bool measured = database.readTable(table, &fields, 0, [&](const AccessRow &row) {
        // The fields are known only once their records have been read, so the lists get their size
        // at the first row.
        if (widths.isEmpty()) {
            widths = QList<int>(fields.size(), 1);
            times = QList<bool>(fields.size(), false);
        }
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QVariant &value = row.at(i);
            if (value.typeId() == QMetaType::QString)
                widths[i] = std::max(widths.at(i), utf8Bytes(value.toString()));
            else if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() != QTime(0, 0))
                times[i] = true;
        }
        // Progress and cancelling are looked at every 256 rows, so that large tables are not
        // slowed down by the display.
        if (++rows % 256 == 0 && !progress(1)) {
            result.stopped = true;
            return false;
        }
        return true;
    }, &declared);
    // Tested before measured, because readTable reports success when the callback ends it.
    if (result.stopped)
        return result;
    if (!measured) {
        result.error = database.error();
        return result;
    }
    // A table without rows never reached the callback. It still becomes a project with its
    // variables, and the loop below needs an entry for each field.
    if (widths.isEmpty()) {
        widths = QList<int>(fields.size(), 1);
        times = QList<bool>(fields.size(), false);
    }

    // The variables, one per field the case table can hold.
    QList<NewVariable> variables;
    QList<int> sources;   // the field of each variable
    // The name of the case number field counts as taken from the start, so no column can claim it.
    QSet<QString> used{QString::fromUtf16(CaseIdFieldName)};
    QStringList memosCut;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const AccessField &field = fields.at(i);
        if (field.use == AccessFieldUse::Skip)
            continue;
        NewVariable variable;
        variable.name = AccessVarName(field.name, int(i) + 1, used);
        // The original name is kept as the description when more than its case changed: "Age"
        // becomes AGE without one, while "1st visit" is kept beside ST_VISIT1.
        if (variable.name.compare(field.name, Qt::CaseInsensitive) != 0)
            variable.description = field.name;
        switch (field.use) {
        case AccessFieldUse::Unrecognized:
            result.notes << AccessTableText::tr("%1  Data type unrecognized: %2").arg(variable.name, QString::number(field.daoType));
            // This continues the loop over the fields, so the variable is not added; the user
            // finds the field in the notes.
            continue;
        case AccessFieldUse::Boolean:
            variable.kind = NewVariableKind::Boolean;
            break;
        case AccessFieldUse::Integer:
            variable.kind = NewVariableKind::Integer;
            break;
        case AccessFieldUse::Number:
            variable.kind = NewVariableKind::Number;
            variable.decimals = 2;
            break;
        case AccessFieldUse::Date:
            // One row with a time other than midnight is enough to make the whole variable a date
            // with time.
            variable.kind = times.at(i) ? NewVariableKind::DateTime : NewVariableKind::Date;
            variable.size = 10;
            break;
        case AccessFieldUse::Text:
        case AccessFieldUse::Memo:
            if (field.use == AccessFieldUse::Memo || widths.at(i) > MaxImportTextWidth) {
                variable.kind = NewVariableKind::LongText;
                // The reader's buffer holds one byte less than its size as text, so a text that
                // fills it is reported as cut.
                if (widths.at(i) >= AccessDatabase::MemoBindSize - 1)
                    memosCut << variable.name;
            } else {
                variable.kind = NewVariableKind::Text;
                variable.width = widths.at(i);
                // width is the room needed in bytes and size is a separate value held between 1
                // and 50: a longest text of 120 bytes gives width 120 and size 50.
                variable.size = std::clamp(widths.at(i), 1, 50);
            }
            break;
        case AccessFieldUse::Skip:
            break;
        }
        variables << variable;
        // Skipped fields make the numbering of variables and fields differ, so the field's index
        // is recorded next to each variable. The two lists must grow together.
        sources << int(i);
    }
    if (!memosCut.isEmpty())
        result.notes << AccessTableText::tr("Texts of %1 longer than %n bytes were cut there.", nullptr,
                                            AccessDatabase::MemoBindSize - 1)
                            .arg(memosCut.join(u", "_s));
    if (variables.isEmpty()) {
        result.error = AccessTableText::tr("The table has no field that a project can hold.");
        return result;
    }
    ImportSkeleton import(workFolder, result);
    if (!import.create(variables, AccessTableText::tr("Not successful\r\n%1")))
        return result;

    // Second pass: one case per row.
    QVariantList values(variables.size());
    // readTable clears the list it is given, so the second pass gets its own and leaves the first
    // one as it was.
    QList<AccessField> again;
    // The progress function reads this counter by reference, so it has to start again for the
    // second half of the bar.
    rows = 0;
    bool stopped = false;
    const bool copied = database.readTable(table, &again, 0, [&](const AccessRow &row) {
        for (qsizetype v = 0; v < variables.size(); ++v) {
            // value() gives a null for an index beyond the row, so a second reading with fewer
            // fields does not go out of bounds.
            const QVariant &value = row.value(sources.at(v));
            // The variable holds a plain date, so the midnight time is dropped. An integer that
            // does not fit an int is stored as missing instead of wrapping round.
            if (variables.at(v).kind == NewVariableKind::Date && value.typeId() == QMetaType::QDateTime)
                values[v] = value.toDateTime().date();
            else if (variables.at(v).kind == NewVariableKind::Integer && value.isValid())
                values[v] = value.toLongLong() >= INT_MIN && value.toLongLong() <= INT_MAX ? QVariant(value.toInt()) : QVariant();
            else
                values[v] = value;
        }
        // rows counts the cases already stored, so the failing one is rows + 1: a failure at the
        // very first is reported as row 1.
        if (!import.append(values, [&](const QString &why) { return AccessTableText::tr("Row %1 cannot be stored: %2").arg(rows + 1).arg(why); }))
            return false;
        if (++rows % 256 == 0 && !progress(2)) {
            stopped = true;
            return false;
        }
        return true;
    });
    // The order of these tests matters. Cancelling and a row that cannot be stored both end
    // readTable with true, so each is checked by its own sign before copied is trusted to mean
    // that the whole table arrived.
    if (stopped) {
        import.stop();
        return result;
    }
    if (!result.error.isEmpty())
        return result;   // a row could not be stored
    if (!copied) {
        import.fail(database.error());
        return result;
    }
    import.finish();
    return result;
}
