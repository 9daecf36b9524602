/*
 * Opens a SQLite file and gives cursor access to its tables. SideDatabase owns the connection, and
 * open tables register with it, so that closing, dropping a table or rolling back reaches their
 * cursors. A SideTable keeps the row ids of its view in ascending order, reads field values by row
 * id when asked, and gathers changes in memory until post writes them. SideTransaction wraps a
 * savepoint and undoes it unless commit succeeds. Failures go through the fail methods, which
 * store the message and return false.
 */
#include "platform/sidedb/side_database.h"

#include "platform/sidedb/side_sqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

struct SideDatabaseText
{
    Q_DECLARE_TR_FUNCTIONS(SideDatabase)
};

// "TSDB": marks files this program created; files without it are opened all the same.
constexpr int applicationId = 0x54534442;
constexpr int formatVersion = 1;

// A successful connect takes the next number, starting at 1, and a closed database has 0. A
// transaction compares numbers to learn whether the connection it began on is still the open one.
std::atomic<quint64> connectionCounter{0};

// A damage code for layouts the program refuses, so that callers treat them as an unreadable file.
constexpr int layoutProblem = SQLITE_CORRUPT;

} // namespace

void SideStatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

// ---------------------------------------------------------------------------------------------------
// SideDatabase

SideDatabase::SideDatabase() = default;

SideDatabase::~SideDatabase()
{
    close();
}

// Returning false lets a caller record a failure and leave in one statement. Whether it counts as
// damage follows from code, not from the text, so the two must belong together.
bool SideDatabase::fail(int code, const QString &message, QString *error) const
{
    m_lastError = message;
    m_lastErrorIsDamage = SideSql::isDamage(code);
    if (error)
        *error = message;
    return false;
}

// Call this before another SQLite call on the connection, which could replace the error read here.
bool SideDatabase::failFromHandle(QString *error) const
{
    return fail(m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE, SideSql::errorText(m_db), error);
}

bool SideDatabase::open(const QString &path, QString *error)
{
    return connect(path, false, error);
}

bool SideDatabase::create(const QString &path, QString *error)
{
    return connect(path, true, error);
}

// An earlier connection is closed before the path is looked at, so a failed call leaves the
// database closed even if it was open before.
bool SideDatabase::connect(const QString &path, bool create, QString *error)
{
    close();
    m_lastError.clear();
    m_lastErrorIsDamage = false;
    const QFileInfo info(path);
    if (create && info.exists())
        return fail(SQLITE_CANTOPEN, SideDatabaseText::tr("The database %1 cannot be created: the file exists already.").arg(path),
                    error);
    if (!create && !info.exists())
        return fail(SQLITE_CANTOPEN, SideDatabaseText::tr("The database %1 does not exist.").arg(path), error);
    if (!create && !info.isFile())
        return fail(SQLITE_CANTOPEN, SideDatabaseText::tr("The database %1 is not a file.").arg(path), error);

    int code = SQLITE_OK;
    QString message;
    sqlite3 *db = nullptr;
    if (!SideSql::openHandle(path, create, m_busyTimeoutMs, &db, &code, &message))
        return fail(code, message, error);
    m_db = db;
    m_path = info.absoluteFilePath();

    // Failures after the handle has been opened go through here, so that a failed connect leaves
    // neither handle nor path. Code and message are taken from the connection before the call, as
    // it is closed inside.
    const auto abandon = [&](int failCode, const QString &failMessage) {
        sqlite3_close_v2(m_db); // frees the connection once the statement still alive here is finalized
        m_db = nullptr;
        m_path.clear();
        return fail(failCode, failMessage, error);
    };
    if (create) {
        if (!SideSql::exec(
                m_db, u"PRAGMA application_id = %1; PRAGMA user_version = %2;"_s.arg(applicationId).arg(formatVersion),
                &code, &message))
            return abandon(code, message);
    }
    // Reading the schema is where a file that is not a database, or whose first pages are damaged, fails.
    {
        SideStatement check = SideSql::prepare(m_db, u"SELECT count(*) FROM sqlite_master"_s);
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
            return abandon(sqlite3_extended_errcode(m_db), SideSql::errorText(m_db));
    }
    // The project travels as one file: a file in WAL mode (written by another program) goes back to a
    // rollback journal, which leaves nothing beside the file once it is closed.
    {
        SideStatement mode = SideSql::prepare(m_db, u"PRAGMA journal_mode"_s);
        if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW)
            return abandon(sqlite3_extended_errcode(m_db), SideSql::errorText(m_db));
        const QString current = SideSql::column(mode.get(), 0).toString();
        // SQLite refuses to leave WAL mode while another statement is running, so the query has to
        // end before the mode is changed.
        mode.reset();
        if (current.compare(u"wal"_s, Qt::CaseInsensitive) == 0
            && !SideSql::exec(m_db, u"PRAGMA journal_mode = DELETE"_s, &code, &message))
            return abandon(code, message);
    }
    // The working copy of a project is this program's alone (the working folder is locked), so the
    // connection keeps its file lock: SQLite then neither takes the lock nor checks the file again for
    // every statement, which is most of the cost of reading one field.
    if (!SideSql::exec(m_db, u"PRAGMA locking_mode = EXCLUSIVE"_s, &code, &message))
        return abandon(code, message);
    // The number is given last, once the checks have passed, so a connection that was abandoned
    // has none.
    m_connection = ++connectionCounter;
    m_savepoints = 0;
    return true;
}

void SideDatabase::close()
{
    // Tables give up their prepared statements before the handle is closed. With statements left,
    // sqlite3_close_v2 would merely postpone the closing and the file would stay open.
    const QList<SideTable *> tables = m_tables;
    for (SideTable *table : tables)
        table->databaseClosing();
    m_tables.clear();
    if (m_db) {
        // An open transaction is rolled back by closing.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.clear();
    // Tells a transaction that is still in scope that its connection is gone; it then leaves the
    // savepoint alone.
    m_connection = 0;
    m_savepoints = 0;
}

void SideDatabase::registerTable(SideTable *table)
{
    if (!m_tables.contains(table))
        m_tables.append(table);
}

void SideDatabase::unregisterTable(SideTable *table)
{
    m_tables.removeAll(table);
}

void SideDatabase::tablesRolledBack()
{
    const QList<SideTable *> tables = m_tables;
    for (SideTable *table : tables)
        table->databaseRolledBack();
}

bool SideDatabase::execute(const QString &sql, QString *error)
{
    if (!m_db)
        return fail(SQLITE_MISUSE, SideDatabaseText::tr("The database is not open."), error);
    int code = SQLITE_OK;
    QString message;
    if (!SideSql::exec(m_db, sql, &code, &message))
        return fail(code, message, error);
    return true;
}

// An empty list means either no tables or a failure; the stored last error tells them apart. The
// underscore in the LIKE pattern is escaped because it would otherwise match any character and
// hide a table named, say, "sqliteX1".
QStringList SideDatabase::tableNames() const
{
    if (!m_db) {
        fail(SQLITE_MISUSE, SideDatabaseText::tr("The database is not open."), nullptr);
        return {};
    }
    // Virtual tables belong to modules the program does not use: they are not tables of ours.
    SideStatement query = SideSql::prepare(
        m_db, u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
              "AND coalesce(sql, '') NOT LIKE 'CREATE VIRTUAL%' ORDER BY rowid"_s);
    if (!query) {
        failFromHandle(nullptr);
        return {};
    }
    QStringList names;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW)
        names.append(SideSql::column(query.get(), 0).toString());
    if (result != SQLITE_DONE) {
        failFromHandle(nullptr);
        return {};
    }
    return names;
}

// Also false when the names could not be read.
bool SideDatabase::hasTable(const QString &name) const
{
    const QStringList names = tableNames();
    return std::any_of(names.cbegin(), names.cend(),
                       [&name](const QString &each) { return each.compare(name, Qt::CaseInsensitive) == 0; });
}

bool SideDatabase::tableFields(const QString &table, QList<SideField> *fields, QString *error) const
{
    fields->clear();
    if (!m_db)
        return fail(SQLITE_MISUSE, SideDatabaseText::tr("The database is not open."), error);
    if (!hasTable(table)) {
        // hasTable answers false after a failed read too, so a recorded damage error is passed on
        // here and not turned into a missing table.
        if (!m_lastError.isEmpty() && m_lastErrorIsDamage)
            return fail(sqlite3_extended_errcode(m_db), m_lastError, error);
        return fail(layoutProblem, SideDatabaseText::tr("The database %1 has no table %2.").arg(m_path, table), error);
    }
    if (!SideSql::readFields(m_db, table, fields))
        return failFromHandle(error);
    if (fields->isEmpty())
        return fail(layoutProblem, SideDatabaseText::tr("The table %1 of %2 has no fields.").arg(table, m_path), error);
    return true;
}

bool SideDatabase::createTable(const SideTableDef &definition, QString *error)
{
    if (!m_db)
        return fail(SQLITE_MISUSE, SideDatabaseText::tr("The database is not open."), error);
    Q_ASSERT(!definition.fields.isEmpty());
    // Fields of fixed size go first in each row: SQLite finds a field by passing the ones before it, so
    // reading a key never has to pass through a picture.
    QList<SideField> ordered;
    // Two passes over the fields keep the definition's order within each group: Id, Picture, Name
    // with a large Picture becomes Id, Name, Picture.
    for (const bool large : {false, true}) {
        for (const SideField &field : definition.fields) {
            if (field.isLarge() == large)
                ordered.append(field);
        }
    }
    QStringList columns;
    for (const SideField &field : std::as_const(ordered))
        columns.append((SideSql::quoted(field.name) + u' ' + SideDeclaredType(field)).trimmed());
    QString sql = u"CREATE TABLE %1 (%2);"_s.arg(SideSql::quoted(definition.name), columns.join(u", "_s));
    // Index names share one namespace across a SQLite database, so the table's name is put in
    // front: two tables can then both index a field of the same name.
    for (const QString &field : definition.indexedFields) {
        sql += u" CREATE INDEX %1 ON %2 (%3);"_s.arg(SideSql::quoted(definition.name + u'_' + field),
                                                     SideSql::quoted(definition.name), SideSql::quoted(field));
    }
    // Table and indexes are created under one savepoint. When a statement fails, the early return
    // destroys the transaction, which rolls back, so no table is left without its indexes.
    SideTransaction transaction(*this);
    if (!transaction.isActive())
        return fail(SQLITE_ERROR, transaction.error(), error);
    if (!execute(sql, error))
        return false;
    QString commitError;
    if (!transaction.commit(&commitError))
        return fail(sqlite3_extended_errcode(m_db), commitError, error);
    return true;
}

bool SideDatabase::dropTable(const QString &name, QString *error)
{
    if (!m_db)
        return fail(SQLITE_MISUSE, SideDatabaseText::tr("The database is not open."), error);
    // Cursors on the table are closed first, as their fields and row ids would describe a table
    // that is gone; they stay closed if the drop then fails. Closing takes a cursor off m_tables,
    // so the loop runs over a copy.
    const QList<SideTable *> tables = m_tables;
    for (SideTable *table : tables) {
        if (table->tableName().compare(name, Qt::CaseInsensitive) == 0)
            table->close();
    }
    return execute(u"DROP TABLE IF EXISTS %1"_s.arg(SideSql::quoted(name)), error);
}

bool SideDatabase::countRows(const QString &table, qint64 *count, QString *error) const
{
    *count = 0;
    QList<SideField> fields;
    if (!tableFields(table, &fields, error))
        return false;
    // The row id must be reached by a name that no field of the table uses for itself; without one
    // the rows cannot be addressed.
    const QString rowId = SideRowIdName(fields);
    if (rowId.isEmpty())
        return fail(layoutProblem, SideDatabaseText::tr("The table %1 cannot be used: its fields hide the row id.").arg(table), error);
    // Counting the row ids walks every leaf of the table; a table without row ids fails here.
    SideStatement query
        = SideSql::prepare(m_db, u"SELECT count(%1) FROM %2 NOT INDEXED"_s.arg(rowId, SideSql::quoted(table)));
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW)
        return failFromHandle(error);
    *count = sqlite3_column_int64(query.get(), 0);
    return true;
}

// Three outcomes are possible. A finished check returns true with checked set, and problems is
// empty if nothing was found. A check that ran out of time returns true with checked false and no
// problems. A failure that is not damage returns false.
bool SideDatabase::quickCheck(QStringList *problems, bool *checked, int timeLimitMs, QString *error) const
{
    problems->clear();
    if (checked)
        *checked = false;
    if (!m_db)
        return fail(SQLITE_MISUSE, SideDatabaseText::tr("The database is not open."), error);
    QElapsedTimer clock;
    clock.start();
    struct Deadline
    {
        QElapsedTimer *clock;
        qint64 limit;
    } deadline{&clock, timeLimitMs};
    // SQLite calls the handler about every 10000 steps of its virtual machine, and a result other
    // than 0 interrupts the running statement. The limit can therefore be overrun by the time
    // between two calls.
    sqlite3_progress_handler(
        m_db, 10000,
        [](void *context) {
            const auto *deadline = static_cast<Deadline *>(context);
            return deadline->clock->elapsed() > deadline->limit ? 1 : 0;
        },
        &deadline);
    SideStatement check = SideSql::prepare(m_db, u"PRAGMA quick_check(20)"_s);
    int result = check ? SQLITE_ROW : sqlite3_extended_errcode(m_db);
    QStringList found;
    while (check && (result = sqlite3_step(check.get())) == SQLITE_ROW)
        found.append(SideSql::column(check.get(), 0).toString());
    // Code and text are saved before the statement is finalized and the handler removed, since
    // later calls may change the error held by the connection.
    const int failure = result == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(m_db);
    const QString failureText = result == SQLITE_DONE ? QString() : SideSql::errorText(m_db);
    check.reset();
    // The handler points to a local variable and must be gone before this method returns.
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    // Time ran out: rows found until then are dropped, and checked stays false.
    if (failure == SQLITE_INTERRUPT)
        return true;
    if (failure != SQLITE_OK) {
        // Damage that stops the check is its finding; a busy or unreadable file is no finding.
        if (!SideSql::isDamage(failure))
            return fail(failure, failureText, error);
        found.append(failureText);
    }
    // quick_check answers with the single row "ok" when it finds nothing, so exactly that list
    // counts as no problem.
    if (found != QStringList{u"ok"_s})
        *problems = found;
    if (checked)
        *checked = true;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// SideTransaction

SideTransaction::SideTransaction(SideDatabase &database)
    : m_database(database)
    , m_connection(database.m_connection)
{
    if (!database.isOpen()) {
        m_error = SideDatabaseText::tr("The database is not open.");
        return;
    }
    // Savepoints nest under the same name, and SQLite applies RELEASE and ROLLBACK TO to the
    // newest one of that name. Transactions must therefore end in the reverse order of their
    // start. The outermost savepoint also starts the SQLite transaction.
    if (!database.execute(u"SAVEPOINT tessera"_s, &m_error))
        return;
    ++database.m_savepoints;
    m_active = true;
}

SideTransaction::~SideTransaction()
{
    if (m_active)
        rollback();
}

bool SideTransaction::commit(QString *error)
{
    // A database closed in the meantime, even if opened again since, has another connection
    // number; there is nothing left to commit then.
    if (!m_active || m_connection != m_database.m_connection) {
        m_active = false;
        m_error = SideDatabaseText::tr("The transaction is no longer open.");
        if (error)
            *error = m_error;
        return false;
    }
    // Releasing the outermost savepoint is the real commit and can fail, for instance on a full
    // disk. The savepoint may then still be open, so it is rolled back while m_active is still
    // set.
    if (!m_database.execute(u"RELEASE tessera"_s, &m_error)) {
        if (error)
            *error = m_error;
        rollback();
        return false;
    }
    m_active = false;
    --m_database.m_savepoints;
    return true;
}

void SideTransaction::rollback()
{
    if (!m_active)
        return;
    // Cleared before the work starts, so a later call, the destructor's included, does nothing.
    m_active = false;
    if (m_connection != m_database.m_connection)
        return; // the database was closed, which rolled back already
    // ROLLBACK TO undoes the changes but keeps the savepoint; RELEASE then removes it, which also
    // ends the SQLite transaction if it was the outermost.
    QString ignored;
    (void)m_database.execute(u"ROLLBACK TO tessera; RELEASE tessera"_s, &ignored);   // closing the connection rolls back what this cannot
    --m_database.m_savepoints;
    // Cursors may hold ids of rows that have just been undone, so registered tables read their
    // views again.
    m_database.tablesRolledBack();
}

// ---------------------------------------------------------------------------------------------------
// SideTable

SideTable::SideTable() = default;

SideTable::~SideTable()
{
    close();
}

bool SideTable::fail(const QString &message, QString *error) const
{
    m_lastError = message;
    if (error)
        *error = message;
    return false;
}

bool SideTable::failFromDatabase(QString *error) const
{
    return fail(SideSql::errorText(m_database ? m_database->m_db : nullptr), error);
}

// The database pointer is tested as well as the state, as the statements that follow use its
// handle directly.
bool SideTable::requireOpen(QString *error) const
{
    if (m_state == State::Inactive || !m_database || !m_database->m_db)
        return fail(SideDatabaseText::tr("The table %1 is not open.").arg(m_name), error);
    return true;
}

int SideTable::fieldIndex(const QString &name) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool SideTable::open(SideDatabase &database, const QString &tableName, QString *error)
{
    close();
    m_lastError.clear();
    if (!database.isOpen())
        return fail(SideDatabaseText::tr("The database is not open."), error);
    QString actualName;
    const QStringList names = database.tableNames();
    for (const QString &name : names) {
        // The spelling found in the file replaces the caller's, and is the one used in statements
        // and messages.
        if (name.compare(tableName, Qt::CaseInsensitive) == 0)
            actualName = name;
    }
    if (actualName.isEmpty()) {
        return fail(database.lastError().isEmpty()
                        ? SideDatabaseText::tr("The database %1 has no table %2.").arg(database.fileName(), tableName)
                        : database.lastError(),
                    error);
    }
    QList<SideField> fields;
    QString message;
    if (!database.tableFields(actualName, &fields, &message))
        return fail(message, error);

    const QString rowId = SideRowIdName(fields);
    if (rowId.isEmpty())
        return fail(SideDatabaseText::tr("The table %1 cannot be used: its fields hide the row id.").arg(actualName), error);

    // From here on the table is registered, so a failure has to go through close(), which takes it
    // off the database's list again.
    m_database = &database;
    m_name = actualName;
    m_fields = fields;
    m_rowId = rowId;
    database.registerTable(this);

    // Fields that are not large share one statement. Its columns follow the order of m_fields, and
    // readCurrent depends on that when it hands out the values.
    QStringList small;
    for (const SideField &field : std::as_const(m_fields)) {
        if (!field.isLarge())
            small.append(SideSql::quoted(field.name));
    }
    if (!small.isEmpty()) {
        m_readSmall = SideSql::prepare(database.m_db, u"SELECT %1 FROM %2 WHERE %3 = ?1"_s.arg(
                                                          small.join(u", "_s), SideSql::quoted(m_name), m_rowId));
        if (!m_readSmall) {
            // The message is taken before close(), which drops the pointer to the database that it
            // is read from.
            failFromDatabase(error);
            close();
            return false;
        }
    }
    // One slot per field, so that the field index serves as the key. A large field's statement is
    // prepared when the field is first read; the slots of other fields stay empty.
    m_readLarge.resize(size_t(m_fields.size()));
    m_state = State::Browse;
    if (!loadView(error)) {
        close();
        return false;
    }
    // The result is not looked at: it is false for a table without rows, which is still open.
    first();
    return true;
}

// Changes not yet posted are lost; close() does not write them. The method may be called on a
// table that is already closed or only half open.
void SideTable::close()
{
    m_readSmall.reset();
    m_readLarge.clear();
    if (m_database)
        m_database->unregisterTable(this);
    m_database = nullptr;
    m_state = State::Inactive;
    m_fields.clear();
    m_rows.clear();
    m_position = -1;
    m_eof = m_bof = true;
    m_filterField = -1;
    m_filterValue = QVariant();
    m_pending.clear();
    m_changed.clear();
    m_setErrors.clear();
    // Runs after m_fields has been emptied, so the lists of cached values shrink to nothing too.
    forgetRow();
}

void SideTable::databaseClosing()
{
    // With the pointer cleared, close() does not unregister the table while the database is
    // walking its list.
    m_database = nullptr; // the database forgets its tables itself
    close();
}

void SideTable::databaseRolledBack()
{
    // The edit must be dropped first: refresh posts pending changes, which would write them right
    // after the rollback.
    cancel();
    QString ignored;
    (void)refresh(&ignored);   // rows that cannot be reread stay as shown; the rollback's caller reports the failure
}

void SideTable::forgetRow()
{
    // The three lists run parallel to m_fields and are rebuilt at full length, since readCurrent
    // indexes them without checking.
    m_values = QList<QVariant>(m_fields.size());
    m_valueRead = QList<bool>(m_fields.size(), false);
    m_valueErrors = QStringList(m_fields.size());
    m_smallFieldsRead = false;
}

void SideTable::moveTo(qsizetype position)
{
    m_position = position;
    forgetRow();
}

// Turns a search value into the form in which the field is stored, so that SQLite can compare it
// with the column directly. The same path serves setFilter and locate; compressed fields are
// refused.
bool SideTable::comparable(const QString &field, const QVariant &value, int *index, QVariant *stored,
                           QString *error) const
{
    *index = fieldIndex(field);
    if (*index < 0)
        return fail(SideDatabaseText::tr("The table %1 has no field %2.").arg(m_name, field), error);
    const SideField &definition = m_fields.at(*index);
    if (!definition.isComparable())
        return fail(SideDatabaseText::tr("The field %1 of table %2 is compressed and cannot be searched.").arg(definition.name, m_name),
                    error);
    QString message;
    // The key is compared as a 64-bit number: the text "12" is accepted, "abc" is refused.
    if (definition.type == SideFieldType::AutoIncrement) {
        bool ok = false;
        *stored = value.toLongLong(&ok);
        if (!ok)
            return fail(
                SideDatabaseText::tr("The field %1 of table %2: %3 is not a number.").arg(definition.name, m_name, value.toString()),
                error);
    } else if (!SideSql::toStorage(definition, m_name, value, stored, &message)) {
        return fail(message, error);
    }
    return true;
}

QString SideTable::clause(int index, const QVariant &stored, int parameter) const
{
    const QString column = SideSql::quoted(m_fields.at(index).name);
    // In SQL, "=" does not match NULL, so an unset value needs a test of its own. That clause has
    // no parameter; loadView and locate still bind one, and do not look at the result.
    if (!stored.isValid())
        return column + u" IS NULL"_s;
    // Searching for an empty text also finds rows where the field holds NULL.
    if (stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
        return u"(%1 = ?%2 OR %1 IS NULL)"_s.arg(column).arg(parameter);
    return u"%1 = ?%2"_s.arg(column).arg(parameter);
}

bool SideTable::loadView(QString *error)
{
    QString sql = u"SELECT %1 FROM %2"_s.arg(m_rowId, SideSql::quoted(m_name));
    if (m_filterField >= 0)
        sql += u" WHERE "_s + clause(m_filterField, m_filterValue, 1);
    // The order is more than display: the lower_bound searches in refresh, locate and post need
    // m_rows in ascending order.
    sql += u" ORDER BY %1"_s.arg(m_rowId);
    SideStatement query = SideSql::prepare(m_database->m_db, sql);
    if (!query)
        return failFromDatabase(error);
    if (m_filterField >= 0)
        SideSql::bind(query.get(), 1, m_filterValue);
    // The ids go into a local list first, so a read that fails halfway leaves the old view and
    // cursor in place.
    QList<qint64> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW)
        rows.append(sqlite3_column_int64(query.get(), 0));
    if (result != SQLITE_DONE)
        return failFromDatabase(error);
    m_rows = std::move(rows);
    // The new view has no current row yet; a caller follows with first() or moveTo().
    m_position = -1;
    m_eof = m_bof = true;
    forgetRow();
    return true;
}

// Moving, filtering and refreshing call this first, so an open edit is written and not lost. If
// that fails the caller stops, and the edit stays open.
bool SideTable::postPending(QString *error)
{
    if (m_state == State::Edit || m_state == State::Insert)
        return post(error);
    return true;
}

bool SideTable::setFilter(const QString &field, const QVariant &value, QString *error)
{
    if (!requireOpen(error) || !postPending(error))
        return false;
    int index = -1;
    QVariant stored;
    if (!comparable(field, value, &index, &stored, error))
        return false;
    // A failed loadView keeps the old rows, so putting the old filter back makes filter and rows
    // agree again.
    const int oldField = m_filterField;
    const QVariant oldValue = m_filterValue;
    m_filterField = index;
    m_filterValue = stored;
    if (!loadView(error)) {
        m_filterField = oldField;
        m_filterValue = oldValue;
        return false;
    }
    first();
    return true;
}

bool SideTable::clearFilter(QString *error)
{
    if (!requireOpen(error) || !postPending(error))
        return false;
    if (m_filterField < 0)
        return true;
    m_filterField = -1;
    m_filterValue = QVariant();
    if (!loadView(error))
        return false;
    first();
    return true;
}

bool SideTable::refresh(QString *error)
{
    if (!requireOpen(error) || !postPending(error))
        return false;
    // Remembered before loadView, which clears the position.
    const qint64 current = currentRowId();
    if (!loadView(error))
        return false;
    // The cursor returns to the same row if the view still has it, even at another position;
    // otherwise it goes to the first row.
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), current);
    if (current >= 0 && found != m_rows.cend() && *found == current) {
        moveTo(found - m_rows.cbegin());
        m_eof = m_bof = false;
    } else {
        first();
    }
    return true;
}

bool SideTable::first()
{
    // False stands for an empty view and also for an edit that could not be posted; in the latter
    // case the cursor does not move.
    if (m_state == State::Inactive || !postPending(nullptr))
        return false;
    if (m_rows.isEmpty()) {
        moveTo(-1);
        m_eof = m_bof = true;
        return false;
    }
    moveTo(0);
    m_eof = m_bof = false;
    return true;
}

bool SideTable::last()
{
    if (m_state == State::Inactive || !postPending(nullptr))
        return false;
    if (m_rows.isEmpty()) {
        moveTo(-1);
        m_eof = m_bof = true;
        return false;
    }
    moveTo(m_rows.size() - 1);
    m_eof = m_bof = false;
    return true;
}

bool SideTable::next()
{
    // Posting an open insert moves the cursor to the new row, and the step is taken from there.
    if (m_state == State::Inactive || !postPending(nullptr))
        return false;
    if (m_position >= 0 && m_position + 1 < m_rows.size()) {
        moveTo(m_position + 1);
        m_eof = m_bof = false;
        return true;
    }
    // The cursor stays on the last row and just the flag changes, so that row's values can still
    // be read. A loop has to test for the end and not the position.
    m_eof = true;
    return false;
}

bool SideTable::prior()
{
    if (m_state == State::Inactive || !postPending(nullptr))
        return false;
    if (m_position > 0) {
        moveTo(m_position - 1);
        m_eof = m_bof = false;
        return true;
    }
    // As in next(), the cursor does not move; here the flag marks the start.
    m_bof = true;
    return false;
}

bool SideTable::locate(const QString &field, const QVariant &value, QString *error)
{
    // Cleared so that false with an empty last error means that no row matched.
    m_lastError.clear();
    if (!requireOpen(error) || !postPending(error))
        return false;
    int index = -1;
    QVariant bound;
    if (!comparable(field, value, &index, &bound, error))
        return false;
    // The search runs in the database and not over m_rows, which holds ids without values. The
    // filter is added as a second condition, and among several matches the lowest row id wins.
    QString sql = u"SELECT %1 FROM %2 WHERE %3"_s.arg(m_rowId, SideSql::quoted(m_name), clause(index, bound, 1));
    if (m_filterField >= 0)
        sql += u" AND "_s + clause(m_filterField, m_filterValue, 2);
    sql += u" ORDER BY %1 LIMIT 1"_s.arg(m_rowId);
    SideStatement query = SideSql::prepare(m_database->m_db, sql);
    if (!query)
        return failFromDatabase(error);
    SideSql::bind(query.get(), 1, bound);
    if (m_filterField >= 0)
        SideSql::bind(query.get(), 2, m_filterValue);
    const int result = sqlite3_step(query.get());
    // Without a match the cursor stays on its row.
    if (result == SQLITE_DONE)
        return false;
    if (result != SQLITE_ROW)
        return failFromDatabase(error);
    const qint64 rowId = sqlite3_column_int64(query.get(), 0);
    query.reset();
    auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), rowId);
    if (found == m_rows.cend() || *found != rowId) {
        // Written through another cursor since the view was read.
        if (!loadView(error))
            return false;
        found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), rowId);
        // The row matched but is gone after rereading. loadView has left no current row, so the
        // cursor goes to the first one although the result is false.
        if (found == m_rows.cend() || *found != rowId) {
            first();
            return false;
        }
    }
    moveTo(found - m_rows.cbegin());
    m_eof = m_bof = false;
    return true;
}

// Sources are tried in a fixed order: a value set in the open edit, then for a new row nothing,
// then the cache of the current row, and last the database.
bool SideTable::readCurrent(int index, QVariant *value, QString *error) const
{
    *value = QVariant();
    if ((m_state == State::Insert || m_state == State::Edit) && m_changed.value(index)) {
        *value = m_pending.at(index);
        return true;
    }
    // Fields not yet set in a new row read as empty; the cursor still stands on the earlier row,
    // whose values must not show through.
    if (m_state == State::Insert)
        return true;
    if (m_position < 0)
        return fail(SideDatabaseText::tr("The table %1 has no current row.").arg(m_name), error);
    // A conversion error is cached like a value, so a damaged field gives the same message again
    // without another read.
    if (m_valueRead.at(index)) {
        if (!m_valueErrors.at(index).isEmpty())
            return fail(m_valueErrors.at(index), error);
        *value = m_values.at(index);
        return true;
    }
    sqlite3 *db = m_database->m_db;
    const SideField &field = m_fields.at(index);
    const qint64 rowId = currentRowId();
    // Large fields are read one at a time, so that asking for a key does not load a picture as
    // well.
    if (field.isLarge()) {
        Statement &query = m_readLarge[size_t(index)];
        if (!query) {
            query = SideSql::prepare(db, u"SELECT %1 FROM %2 WHERE %3 = ?1"_s.arg(SideSql::quoted(field.name),
                                                                                  SideSql::quoted(m_name), m_rowId));
            if (!query)
                return failFromDatabase(error);
        }
        // SQLite rejects a new binding on a statement that has been stepped and not reset.
        sqlite3_reset(query.get());
        sqlite3_bind_int64(query.get(), 1, rowId);
        const int result = sqlite3_step(query.get());
        if (result == SQLITE_DONE) {
            sqlite3_reset(query.get());
            return fail(SideDatabaseText::tr("The current row of table %1 no longer exists.").arg(m_name), error);
        }
        if (result != SQLITE_ROW) {
            sqlite3_reset(query.get());
            return failFromDatabase(error);
        }
        const QVariant stored = SideSql::column(query.get(), 0);
        sqlite3_reset(query.get());
        QString message;
        m_valueRead[index] = true;
        if (!SideSql::fromStorage(field, m_name, stored, &m_values[index], &message))
            m_valueErrors[index] = message;
    } else if (!m_smallFieldsRead) {
        // The first request for one of these fields reads them all, and later ones are answered
        // from the cache until the cursor moves.
        sqlite3_reset(m_readSmall.get());
        sqlite3_bind_int64(m_readSmall.get(), 1, rowId);
        const int result = sqlite3_step(m_readSmall.get());
        if (result == SQLITE_DONE) {
            sqlite3_reset(m_readSmall.get());
            return fail(SideDatabaseText::tr("The current row of table %1 no longer exists.").arg(m_name), error);
        }
        if (result != SQLITE_ROW) {
            sqlite3_reset(m_readSmall.get());
            return failFromDatabase(error);
        }
        // Counts the columns of the query and skips large fields: with Id, a large Picture and
        // Name, Id is column 0 and Name is column 1.
        int column = 0;
        for (qsizetype i = 0; i < m_fields.size(); ++i) {
            if (m_fields.at(i).isLarge())
                continue;
            QString message;
            m_valueRead[i] = true;
            if (!SideSql::fromStorage(m_fields.at(i), m_name, SideSql::column(m_readSmall.get(), column++),
                                      &m_values[i], &message))
                m_valueErrors[i] = message;
        }
        sqlite3_reset(m_readSmall.get());
        m_smallFieldsRead = true;
    }
    // Only the error of the field asked for matters here; one found in a neighbouring field waits
    // in the cache until that field is read.
    if (!m_valueErrors.at(index).isEmpty())
        return fail(m_valueErrors.at(index), error);
    *value = m_values.at(index);
    return true;
}

// An invalid QVariant is returned for an empty field and for a failure alike, so a caller who must
// tell them apart has to look at the error.
QVariant SideTable::value(const QString &field, QString *error) const
{
    if (!requireOpen(error))
        return QVariant();
    const int index = fieldIndex(field);
    if (index < 0) {
        fail(SideDatabaseText::tr("The table %1 has no field %2.").arg(m_name, field), error);
        return QVariant();
    }
    QVariant result;
    if (!readCurrent(index, &result, error))
        return QVariant();
    return result;
}

QString SideTable::asString(const QString &field, QString *error) const
{
    const QVariant result = value(field, error);
    // Bytes are taken as UTF-8 text, and times are written down to the millisecond in a fixed form
    // that does not depend on the locale.
    if (result.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(result.toByteArray());
    if (result.typeId() == QMetaType::QDateTime)
        return result.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
    return result.toString();
}

qint64 SideTable::asInteger(const QString &field, QString *error) const
{
    // Gives 0 for an empty field, for a text that is no number and after a failure.
    return value(field, error).toLongLong();
}

QByteArray SideTable::asBytes(const QString &field, QString *error) const
{
    const QVariant result = value(field, error);
    if (result.typeId() == QMetaType::QByteArray)
        return result.toByteArray();
    return result.toString().toUtf8();
}

QDateTime SideTable::asDateTime(const QString &field, QString *error) const
{
    return value(field, error).toDateTime();
}

bool SideTable::readPieces(const QString &field, const SidePieceSink &sink, QString *error) const
{
    // Cleared so that false with an empty error means that the sink itself stopped the reading.
    if (error)
        error->clear();
    if (!requireOpen(error))
        return false;
    const int index = fieldIndex(field);
    if (index < 0)
        return fail(SideDatabaseText::tr("The table %1 has no field %2.").arg(m_name, field), error);
    const SideField &definition = m_fields.at(index);
    const bool pending = (m_state == State::Insert || m_state == State::Edit) && m_changed.value(index);
    if (!definition.isLarge() || pending || m_state == State::Insert || m_valueRead.at(index)) {
        // A value held already (being set, read before, or small): given from memory.
        QVariant value;
        if (!readCurrent(index, &value, error))
            return false;
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        // The last piece may be shorter than the others, and an empty value gives the sink no call
        // at all.
        for (qsizetype at = 0; at < bytes.size(); at += SidePieceBytes) {
            if (!sink(QByteArrayView(bytes).sliced(at, std::min(SidePieceBytes, bytes.size() - at))))
                return false;
        }
        return true;
    }
    if (m_position < 0)
        return fail(SideDatabaseText::tr("The table %1 has no current row.").arg(m_name), error);
    // This is the statement readCurrent uses for the field. The sink must not read the same field
    // of this table, as that would reset the statement while its bytes are being handed out.
    Statement &query = m_readLarge[size_t(index)];
    if (!query) {
        query = SideSql::prepare(m_database->m_db, u"SELECT %1 FROM %2 WHERE %3 = ?1"_s.arg(SideSql::quoted(definition.name),
                                                                                           SideSql::quoted(m_name), m_rowId));
        if (!query)
            return failFromDatabase(error);
    }
    sqlite3_reset(query.get());
    sqlite3_bind_int64(query.get(), 1, currentRowId());
    const int result = sqlite3_step(query.get());
    // The column's bytes stay SQLite's until the statement is reset, after the last piece.
    const auto reset = qScopeGuard([&query] { sqlite3_reset(query.get()); });
    if (result == SQLITE_DONE)
        return fail(SideDatabaseText::tr("The current row of table %1 no longer exists.").arg(m_name), error);
    if (result != SQLITE_ROW)
        return failFromDatabase(error);
    QString message;
    // The value goes straight to the sink and is not cached, so a later read of the field queries
    // the database again.
    if (SideSql::piecesFromStorage(definition, m_name, query.get(), 0, sink, &message))
        return true;
    // An empty message means that the sink returned false, which is passed on without an error.
    if (!message.isEmpty())
        return fail(message, error);
    return false;
}

bool SideTable::isNull(const QString &field) const
{
    // A field that cannot be read counts as null too.
    const QVariant result = value(field);
    return !result.isValid() || result.isNull();
}

bool SideTable::append(QString *error)
{
    if (!requireOpen(error) || !postPending(error))
        return false;
    // Nothing is written and the cursor does not move until post(), so cancel() returns to the row
    // that was current before.
    m_state = State::Insert;
    m_pending = QList<QVariant>(m_fields.size());
    m_changed = QList<bool>(m_fields.size(), false);
    m_setErrors.clear();
    return true;
}

bool SideTable::edit(QString *error)
{
    if (!requireOpen(error))
        return false;
    // An edit or insert already under way goes on with the values set so far.
    if (m_state == State::Edit || m_state == State::Insert)
        return true;
    if (m_position < 0)
        return fail(SideDatabaseText::tr("The table %1 has no current row.").arg(m_name), error);
    m_state = State::Edit;
    m_pending = QList<QVariant>(m_fields.size());
    m_changed = QList<bool>(m_fields.size(), false);
    m_setErrors.clear();
    return true;
}

void SideTable::setValue(const QString &field, const QVariant &value)
{
    if (m_state != State::Edit && m_state != State::Insert) {
        m_lastError = SideDatabaseText::tr("The table %1 is not being edited; %2 was not set.").arg(m_name, field);
        return;
    }
    const int index = fieldIndex(field);
    if (index < 0) {
        // setValue has no result, so a wrong field name is kept here and makes post() fail.
        // Otherwise the row would be written without the value.
        m_setErrors.append(SideDatabaseText::tr("The table %1 has no field %2.").arg(m_name, field));
        return;
    }
    m_pending[index] = value;
    // The flag, not the value, decides what is written: setting a field to an empty QVariant is a
    // change, while an untouched field is left out of the statement.
    m_changed[index] = true;
}

// When writing fails, the table stays in its edit or insert state with the values set so far, so
// the caller can correct them and post again, or cancel.
bool SideTable::post(QString *error)
{
    if (!requireOpen(error))
        return false;
    if (m_state == State::Browse)
        return true;
    // These errors last until cancel(), because calling edit() again during an edit does not clear
    // them.
    if (!m_setErrors.isEmpty())
        return fail(m_setErrors.join(u'\n'), error);

    QStringList columns;
    QList<QVariant> values;
    // Conversion of the changed fields comes before the SQL, so a value that cannot be stored
    // stops the post with nothing written.
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (!m_changed.at(i))
            continue;
        QVariant stored;
        QString message;
        if (!SideSql::toStorage(m_fields.at(i), m_name, m_pending.at(i), &stored, &message))
            return fail(message, error);
        columns.append(SideSql::quoted(m_fields.at(i).name));
        values.append(stored);
    }
    sqlite3 *db = m_database->m_db;
    const bool inserting = m_state == State::Insert;
    // An edit that changed nothing ends without touching the database, and m_afterPost is not
    // called.
    if (!inserting && columns.isEmpty()) {
        cancel();
        return true;
    }
    QString sql;
    if (inserting) {
        QStringList parameters;
        for (qsizetype i = 0; i < columns.size(); ++i)
            parameters.append(u"?%1"_s.arg(i + 1));
        // SQL has no form with an empty column list, so a new row without values set needs DEFAULT
        // VALUES.
        sql = columns.isEmpty() ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(SideSql::quoted(m_name))
                                : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                    SideSql::quoted(m_name), columns.join(u", "_s), parameters.join(u", "_s));
    } else {
        QStringList assignments;
        for (qsizetype i = 0; i < columns.size(); ++i)
            assignments.append(u"%1 = ?%2"_s.arg(columns.at(i)).arg(i + 1));
        // The row id takes the number after the last value: with two changed fields they are ?1
        // and ?2, and the row id is ?3.
        sql = u"UPDATE %1 SET %2 WHERE %3 = ?%4"_s.arg(SideSql::quoted(m_name), assignments.join(u", "_s), m_rowId)
                  .arg(columns.size() + 1);
    }
    SideStatement statement = SideSql::prepare(db, sql);
    if (!statement)
        return failFromDatabase(error);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (SideSql::bind(statement.get(), int(i + 1), values.at(i)) != SQLITE_OK)
            return failFromDatabase(error);
    }
    if (!inserting)
        sqlite3_bind_int64(statement.get(), int(values.size() + 1), currentRowId());
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        return failFromDatabase(error);
    // For SQLite an UPDATE that matches no row is a success. The count of changed rows is what
    // shows that the row was deleted in the meantime.
    if (!inserting && sqlite3_changes(db) == 0) {
        forgetRow(); // what was read of it is gone too
        return fail(SideDatabaseText::tr("The current row of table %1 no longer exists.").arg(m_name), error);
    }
    statement.reset();

    m_state = State::Browse;
    m_pending.clear();
    m_changed.clear();
    if (inserting) {
        const qint64 rowId = sqlite3_last_insert_rowid(db);
        // The id is inserted at its sorted place, as the binary searches need. It joins the view
        // even if the row does not match the filter, and stays until the view is read again.
        const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), rowId);
        const qsizetype position = at - m_rows.begin();
        if (at == m_rows.end() || *at != rowId)
            m_rows.insert(position, rowId);
        moveTo(position);
        m_eof = m_bof = false;
    } else {
        // The next read fetches the row as stored, not as it was set.
        forgetRow();
    }
    // Called last, with the table back in browse state and the cursor on the written row, so the
    // callback finds a finished post.
    if (m_afterPost)
        m_afterPost();
    return true;
}

void SideTable::cancel()
{
    // Outside an edit there is nothing to drop, so a caller need not check the state. The cached
    // values of the current row remain valid, because pending ones are kept apart from them.
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    m_state = State::Browse;
    m_pending.clear();
    m_changed.clear();
    m_setErrors.clear();
}

bool SideTable::deleteRow(QString *error)
{
    if (!requireOpen(error))
        return false;
    // The new row exists only in memory, so dropping it is enough; the row under the cursor is not
    // touched.
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    cancel();
    if (m_position < 0)
        return fail(SideDatabaseText::tr("The table %1 has no current row.").arg(m_name), error);
    SideStatement statement
        = SideSql::prepare(m_database->m_db, u"DELETE FROM %1 WHERE %2 = ?1"_s.arg(SideSql::quoted(m_name), m_rowId));
    if (!statement)
        return failFromDatabase(error);
    sqlite3_bind_int64(statement.get(), 1, currentRowId());
    // SQLite also reports success when the row was already gone, and the id then leaves the view
    // all the same.
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        return failFromDatabase(error);
    // The next row slides into the freed position: deleting 7 from 4, 7, 9 leaves the cursor on 9.
    // Deleting the last row puts it on the new last one with the end flag set, so a loop that
    // deletes until the end stops there.
    const qsizetype position = m_position;
    m_rows.removeAt(position);
    if (position < m_rows.size()) {
        moveTo(position);
        m_eof = m_bof = false;
    } else if (!m_rows.isEmpty()) {
        moveTo(m_rows.size() - 1);
        m_bof = false;
        m_eof = true;
    } else {
        moveTo(-1);
        m_eof = m_bof = true;
    }
    return true;
}
