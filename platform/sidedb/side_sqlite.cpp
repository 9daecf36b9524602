/*
 * Converts values between the program's QVariant types and the forms SQLite stores for a side
 * database, and opens, describes and runs statements on a connection. A value being written passes
 * through toStorage and then bind; one being read passes through column and then fromStorage, or
 * through piecesFromStorage when it should not be held whole. The converters report failure with a
 * message naming field and table. prepare and readFields leave the reason in the connection
 * instead, so errorText has to be called before anything else uses that connection.
 */
#include "platform/sidedb/side_sqlite.h"

#include "platform/rtl/rtl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions below a translation context, so their messages are looked up under
// SideDatabase.
struct SideDatabaseText
{
    Q_DECLARE_TR_FUNCTIONS(SideDatabase)
};

// Fixed width with the largest unit first, so stored dates sort in time order when compared as
// plain text. No time zone is written.
const QString dateTimeFormat = u"yyyy-MM-dd HH:mm:ss.zzz"_s;

// Tries the stored format first, then shorter and "T"-separated forms. Each format has to match
// the whole trimmed text: "2024-05-01 13:45" fails the first four and matches the last. A date
// alone means midnight; anything else gives an invalid QDateTime, which callers must test for.
QDateTime parseDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &format : {dateTimeFormat, u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-ddTHH:mm:ss.zzz"_s,
                                  u"yyyy-MM-ddTHH:mm:ss"_s, u"yyyy-MM-dd HH:mm"_s}) {
        const QDateTime value = QDateTime::fromString(trimmed, format);
        if (value.isValid())
            return value;
    }
    const QDate date = QDate::fromString(trimmed, u"yyyy-MM-dd"_s);
    if (date.isValid())
        return QDateTime(date, QTime(0, 0));
    return QDateTime();
}

// Bool counts as integral, so true is stored as the integer 1 and not as text.
bool isIntegral(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString textOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString();
}

QByteArray bytesOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
}

QString fieldError(const SideField &field, const QString &table, const QString &why)
{
    return SideDatabaseText::tr("The field %1 of table %2: %3").arg(field.name, table, why);
}

} // namespace

// A declared column called rowid hides SQLite's built-in name, and a query would then read that
// column instead of the row id. SQLite ignores case in names, so a field "ROWID" also rules out
// "rowid" and the result is "_rowid_".
QString SideRowIdName(const QList<SideField> &fields)
{
    for (const QString &candidate : {u"rowid"_s, u"_rowid_"_s, u"oid"_s}) {
        const bool taken = std::any_of(fields.cbegin(), fields.cend(), [&candidate](const SideField &field) {
            return field.name.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (!taken)
            return candidate;
    }
    return QString();
}

namespace SideSql {

QString quoted(const QString &name)
{
    QString result = name;
    result.replace(u'"', u"\"\""_s);
    return u'"' + result + u'"';
}

SideStatement prepare(sqlite3 *db, const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, &tail) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return SideStatement(statement);
}

QString errorText(sqlite3 *db)
{
    if (!db)
        return SideDatabaseText::tr("The database is not open.");
    const char *file = sqlite3_db_filename(db, "main");
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    // In-memory and temporary databases have no file name; their message stands alone.
    if (file && *file)
        return SideDatabaseText::tr("%1: %2").arg(QString::fromUtf8(file), message);
    return message;
}

bool isDamage(int code)
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
    // 0xFF is 10, SQLITE_IOERR. Any code not listed counts as damage, the general SQLITE_ERROR
    // included, so a code that only means trouble with access has to be listed here.
    switch (code & 0xFF) {
    case SQLITE_OK:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
    case SQLITE_ABORT:
    case SQLITE_MISUSE:
        return false;
    default:
        return true;
    }
}

// Parameter indexes start at 1, while those of column start at 0. Bytes and text are bound with
// SQLITE_TRANSIENT, which makes SQLite copy them at once; the local buffers are gone when this
// returns, before the statement is stepped.
int bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(statement, index);
    if (isIntegral(value))
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Bound as a zero-length blob, so that an empty value stays distinct from NULL.
        if (bytes.isEmpty())
            return sqlite3_bind_zeroblob(statement, index, 0);
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.isEmpty() ? "" : text.constData(),
                                   sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QVariant column(sqlite3_stmt *statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        // The text pointer is fetched before its byte count, because fetching may convert the
        // value and change its length. The explicit length also keeps text with embedded zero
        // characters whole.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement, index)));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, index));
        const int size = sqlite3_column_bytes(statement, index);
        // SQLite returns a null pointer for a zero-length blob; it is given as an empty byte
        // array, not as a null value.
        return QVariant(data ? QByteArray(data, size) : QByteArray(""));
    }
    default:
        return QVariant();
    }
}

bool toStorage(const SideField &field, const QString &table, const QVariant &value, QVariant *stored, QString *error)
{
    // Tested before the field type, so a null is accepted for any field, even an auto-increment
    // one, which refuses every other value.
    if (!value.isValid() || value.isNull()) {
        *stored = QVariant();
        return true;
    }
    switch (field.type) {
    case SideFieldType::Character:
        *stored = SideCutToWidth(textOf(value), field.size);
        return true;
    // Text is accepted when it is a whole number: " 42 " is stored as 42. The value is read as 64
    // bits first so that the range test can see an overflow: 2147483648 is refused, not wrapped
    // round.
    case SideFieldType::Integer: {
        bool ok = false;
        const qint64 number
            = value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok) : value.toLongLong(&ok);
        if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()) {
            *error = fieldError(field, table, SideDatabaseText::tr("%1 is not a 32-bit integer.").arg(value.toString()));
            return false;
        }
        *stored = QVariant(number);
        return true;
    }
    case SideFieldType::AutoIncrement:
        *error = fieldError(field, table, SideDatabaseText::tr("the database numbers it; it cannot be set."));
        return false;
    // Whatever form the value arrives in, the file gets one format: the text "2024-05-01 13:45" is
    // stored as "2024-05-01 13:45:00.000".
    case SideFieldType::DateTime: {
        QDateTime dateTime;
        if (value.typeId() == QMetaType::QDateTime)
            dateTime = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            dateTime = QDateTime(value.toDate(), QTime(0, 0));
        else
            dateTime = parseDateTime(value.toString());
        if (!dateTime.isValid()) {
            *error = fieldError(field, table, SideDatabaseText::tr("%1 is not a date and time.").arg(value.toString()));
            return false;
        }
        *stored = dateTime.toString(dateTimeFormat);
        return true;
    }
    case SideFieldType::Memo:
    case SideFieldType::Blob: {
        // Without compression a memo is stored as TEXT and a blob as BLOB. With compression both
        // become a BLOB of packed bytes, a memo being turned into UTF-8 first. fromStorage relies
        // on this: it inflates only values stored as bytes.
        if (field.compression <= 0) {
            *stored = field.type == SideFieldType::Memo ? QVariant(textOf(value)) : QVariant(bytesOf(value));
            return true;
        }
        const QByteArray plain = field.type == SideFieldType::Memo ? textOf(value).toUtf8() : bytesOf(value);
        QByteArray packed;
        QString why;
        if (!SideDeflate(plain, field.compression, &packed, &why)) {
            *error = fieldError(field, table, why);
            return false;
        }
        *stored = packed;
        return true;
    }
    // Integers, doubles and bytes keep their kind; other values are stored as their text.
    case SideFieldType::Unknown:
        if (isIntegral(value))
            *stored = QVariant(value.toLongLong());
        else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::QByteArray)
            *stored = value;
        else
            *stored = value.toString();
        return true;
    }
    return false;
}

// SQLite lets a column hold values of other types than the declared one, so each case looks at the
// type actually stored as well as at the field's type. Stored nulls come back as null for every
// field type.
bool fromStorage(const SideField &field, const QString &table, const QVariant &stored, QVariant *value, QString *error)
{
    if (!stored.isValid() || stored.isNull()) {
        *value = QVariant();
        return true;
    }
    const bool isBytes = stored.typeId() == QMetaType::QByteArray;
    switch (field.type) {
    case SideFieldType::Character:
        *value = textOf(stored);
        return true;
    case SideFieldType::Integer:
    // Text is parsed, so " 12 " gives 12, while a blob leaves ok false and is refused. The 32-bit
    // limit of toStorage is not applied here; a larger stored integer is returned as it is.
    case SideFieldType::AutoIncrement: {
        bool ok = false;
        qint64 number = 0;
        if (stored.typeId() == QMetaType::LongLong)
            number = stored.toLongLong(&ok);
        else if (stored.typeId() == QMetaType::Double) {
            number = Trunc(stored.toDouble());
            ok = true;
        } else if (!isBytes)
            number = stored.toString().trimmed().toLongLong(&ok);
        if (!ok) {
            *error = fieldError(field, table, SideDatabaseText::tr("the stored value is not a number."));
            return false;
        }
        *value = QVariant(number);
        return true;
    }
    case SideFieldType::DateTime: {
        QDateTime dateTime;
        if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Double) {
            // A day number, as older writers stored it; only the years 1 to 9999 are dates.
            const double dayNumber = stored.toDouble();
            // Counted from 1899-12-30, -693593 is 1 January 0001 and 2958466 is the day after 31
            // December 9999. The upper bound is therefore exclusive: 2958465.75 is still a time on
            // the last day. NaN and infinities are refused before the conversion.
            if (std::isfinite(dayNumber) && dayNumber >= -693593.0 && dayNumber < 2958466.0)
                dateTime = DayNumberToDateTime(dayNumber);
        } else if (!isBytes) {
            dateTime = parseDateTime(stored.toString());
        }
        if (!dateTime.isValid()) {
            *error = fieldError(field, table, SideDatabaseText::tr("the stored value is not a date and time."));
            return false;
        }
        *value = dateTime;
        return true;
    }
    case SideFieldType::Memo:
    case SideFieldType::Blob: {
        QByteArray bytes;
        if (!isBytes) {
            bytes = stored.toString().toUtf8(); // text another writer put in: read as it stands
        } else if (field.compression > 0) {
            QString why;
            // The limit bounds the memory that a small packed value can claim when it expands.
            if (!SideInflate(stored.toByteArray(), SideMaxInflatedBytes, &bytes, &why)) {
                *error = fieldError(field, table, why);
                return false;
            }
        } else {
            bytes = stored.toByteArray();
        }
        *value = field.type == SideFieldType::Memo ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
        return true;
    }
    case SideFieldType::Unknown:
        *value = stored;
        return true;
    }
    return false;
}

// Works on SQLite's own buffer instead of a copy, so the views handed to sink are valid only
// during the call; a sink that needs the bytes later must copy them. NULL succeeds without calling
// sink, which makes it look the same as an empty uncompressed value.
bool piecesFromStorage(const SideField &field, const QString &table, sqlite3_stmt *statement, int index,
                       const SidePieceSink &sink, QString *error)
{
    const auto inPieces = [&sink](QByteArrayView bytes) {
        // The last piece may be shorter: a value two and a half times SidePieceBytes long arrives
        // as two full pieces and a half one.
        for (qsizetype at = 0; at < bytes.size(); at += SidePieceBytes) {
            if (!sink(bytes.sliced(at, std::min(SidePieceBytes, bytes.size() - at))))
                return false;
        }
        return true;
    };
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, index));
        const QByteArrayView bytes(data, data ? sqlite3_column_bytes(statement, index) : 0);
        if (field.compression <= 0)
            return inPieces(bytes);
        QString why;
        if (SideInflatePieces(bytes, sink, &why))
            return true;
        // An empty reason means that sink stopped the reading, which is not an error of the field
        // and gets no message.
        if (!why.isEmpty())
            *error = fieldError(field, table, why);
        return false;
    }
    case SQLITE_TEXT: {
        // Text another writer put in is read as it stands.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
        return inPieces(QByteArrayView(text, text ? sqlite3_column_bytes(statement, index) : 0));
    }
    // Numbers go through fromStorage and are passed on as text, so an integer 42 in a memo arrives
    // as "42".
    default: {
        QVariant value;
        if (!fromStorage(field, table, column(statement, index), &value, error))
            return false;
        return inPieces(value.toString().toUtf8());
    }
    }
}

// Without create, a missing file is an error and no empty database is left behind. On failure the
// handle stays null and the caller has nothing to close.
bool openHandle(const QString &path, bool create, int busyTimeoutMs, sqlite3 **handle, int *code, QString *error)
{
    *handle = nullptr;
    // An absolute path never starts with "file:", so the name is never taken as a URI.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    sqlite3 *db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    // SQLite usually returns a connection even when opening fails. Code and message are read from
    // it before it is closed; it is null only when memory ran out.
    if (result != SQLITE_OK) {
        *code = db ? sqlite3_extended_errcode(db) : result;
        *error = SideDatabaseText::tr("The database %1 cannot be opened: %2")
                     .arg(path, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(result)));
        sqlite3_close(db);
        return false;
    }
    // The settings from here on belong to the connection and not to the file, so each opening
    // applies them again before the handle is given out.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // What a hostile file could make run: triggers, views and schema functions. The program defines
    // none of them, so none may act.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int *>(nullptr));
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, static_cast<int *>(nullptr));
#ifdef SQLITE_DBCONFIG_ENABLE_VIEW
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, static_cast<int *>(nullptr));
#endif
#ifdef SQLITE_DBCONFIG_TRUSTED_SCHEMA
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, static_cast<int *>(nullptr));
#endif
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, static_cast<int *>(nullptr));
    // No memory mapping: a file cut short under a mapping would end the program with a bus error.
    if (!exec(db, u"PRAGMA mmap_size = 0; PRAGMA cell_size_check = ON;"_s, code, error)) {
        sqlite3_close(db);
        return false;
    }
    *handle = db;
    return true;
}

bool readFields(sqlite3 *db, const QString &table, QList<SideField> *fields)
{
    fields->clear();
    SideStatement query = prepare(db, u"SELECT name, type, pk FROM pragma_table_info(?1)"_s);
    if (!query)
        return false;
    bind(query.get(), 1, table);
    struct Column
    {
        QString name;
        QString type;
        qint64 key;
    };
    QList<Column> columns;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW)
        columns.append({column(query.get(), 0).toString(), column(query.get(), 1).toString(),
                        column(query.get(), 2).toLongLong()});
    // The loop also ends on an error; only SQLITE_DONE means the list of columns is complete.
    // Until then fields stays empty, so a partial layout is not returned.
    if (result != SQLITE_DONE)
        return false;
    // pk is a column's place in the primary key, counted from 1, and 0 outside it. A key over two
    // columns gives 1 and 2, so keyColumns is 2 and neither is passed on as a row id. The count
    // needs all columns, hence the second loop.
    const auto keyColumns
        = std::count_if(columns.cbegin(), columns.cend(), [](const Column &each) { return each.key > 0; });
    for (const Column &each : std::as_const(columns))
        fields->append(SideFieldFromColumn(each.name, each.type, keyColumns == 1 && each.key == 1));
    return true;
}

// Runs the statements in turn and stops at the first failure; outside a transaction the earlier
// ones stay in effect. code and error are written only on failure.
bool exec(sqlite3 *db, const QString &sql, int *code, QString *error)
{
    char *message = nullptr;
    const int result = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (result == SQLITE_OK)
        return true;
    *code = sqlite3_extended_errcode(db);
    const char *file = sqlite3_db_filename(db, "main");
    const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(result));
    *error = file && *file ? SideDatabaseText::tr("%1: %2").arg(QString::fromUtf8(file), text) : text;
    // The message was allocated by SQLite and must be released with its own function, after the
    // text has been copied.
    sqlite3_free(message);
    return false;
}

} // namespace SideSql
