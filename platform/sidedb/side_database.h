#pragma once

#include "platform/sidedb/side_fields.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class SideTable;

// The side database: one SQLite file per project (TesseraProj.SUP) holding the report pages, pictures,
// links, command log and misc data of the project. SQLite is reached only through this layer.
//
// The file is an ordinary SQLite 3 database in rollback-journal mode (never WAL, so the project is one
// file once closed; a file found in WAL mode is switched back when it is opened), with application id
// 0x54534442 and user version 1 when this program created it. A connection holds the file's lock from its
// first use until it closes (the working copy is this program's alone): another connection to the same
// file meanwhile fails as busy, and an emptied journal may stand beside the file until it closes. Tables and fields are
// declared as side_fields.h describes; every table has a row id, and "first" always means the lowest row id. A file
// from any source may be damaged or hostile: triggers and views never run, nothing is memory-mapped, every error comes
// back as a message.
//
// Operations return [[nodiscard]] bool with a message; none shows a box and none throws.

class SideDatabase
{
public:
    SideDatabase();
    ~SideDatabase();
    SideDatabase(const SideDatabase &) = delete;
    SideDatabase &operator=(const SideDatabase &) = delete;

    // Connects to an existing database file; fails on a missing file and on a file that is not a
    // readable database.
    [[nodiscard]] bool open(const QString &path, QString *error = nullptr);
    // Creates a new, empty database file; fails when the file exists already.
    [[nodiscard]] bool create(const QString &path, QString *error = nullptr);
    // Closes every table open on the database (unposted edits are dropped) and disconnects.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString fileName() const { return m_path; }
    // How long an operation waits for another connection's lock before it fails; default 2000 ms.
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    // Names of the tables as the file spells them; empty on failure (see lastError).
    QStringList tableNames() const;
    // True when the file holds a table of that name (compared without regard to case).
    bool hasTable(const QString &name) const;
    // Reads the fields of a table as the file declares them.
    [[nodiscard]] bool tableFields(const QString &table, QList<SideField> *fields, QString *error = nullptr) const;
    // Creates a table with its indexes; fails when a table or other object of that name exists. In the
    // file, memo and blob fields come after the others.
    [[nodiscard]] bool createTable(const SideTableDef &definition, QString *error = nullptr);
    // Drops a table when it exists, closing the tables open on it first.
    [[nodiscard]] bool dropTable(const QString &name, QString *error = nullptr);
    // Counts a table's rows, reading the table's whole tree: a damaged table fails here.
    [[nodiscard]] bool countRows(const QString &table, qint64 *count, QString *error = nullptr) const;

    // Runs SQLite's quick check (every page and row read, indexes not compared with their tables), which
    // finds the damage that makes later reads and writes fail. problems receives at most 20 of its
    // findings, empty when the file is sound. A check that runs longer than timeLimitMs is stopped and
    // counts as sound (checked false). False when the check cannot run (busy, not readable).
    [[nodiscard]] bool quickCheck(QStringList *problems, bool *checked = nullptr, int timeLimitMs = 10000,
                                  QString *error = nullptr) const;

    // The message of the last failure, and whether it came from the file's content (not a database,
    // damaged, a layout the program does not know) rather than from access to it (busy, locked, not
    // readable, disk full).
    QString lastError() const { return m_lastError; }
    bool lastErrorIsDamage() const { return m_lastErrorIsDamage; }

    // Checks the file with SQLite's integrity check. When it reports problems, rebuilds the file from
    // every row that can still be read; the damaged file is kept aside (renamed, never deleted). log
    // receives the check's report and what the rebuild recovered. False when the file cannot be read as
    // a database at all or cannot be replaced; it is then unchanged. The file must not be open.
    [[nodiscard]] static bool repair(const QString &path, QString *log, QString *error = nullptr);
    // Compacts the file (VACUUM); on failure it is unchanged. The file must not be open.
    [[nodiscard]] static bool compact(const QString &path, QString *error = nullptr);
    // Renames a file that cannot be used to path + suffix (+ a number when that name is taken),
    // together with its journal, and returns the new name; empty with error when it cannot be renamed.
    static QString keepAside(const QString &path, const QString &suffix, QString *error = nullptr);

private:
    friend class SideTable;
    friend class SideTransaction;

    bool fail(int code, const QString &message, QString *error) const;
    bool failFromHandle(QString *error) const;
    bool connect(const QString &path, bool create, QString *error);
    void registerTable(SideTable *table);
    void unregisterTable(SideTable *table);
    void tablesRolledBack();
    bool execute(const QString &sql, QString *error);

    sqlite3 *m_db = nullptr;
    QString m_path;
    int m_busyTimeoutMs = 2000;
    quint64 m_connection = 0; // changes at every open, so that a transaction outliving it does nothing
    int m_savepoints = 0;
    QList<SideTable *> m_tables;
    mutable QString m_lastError;
    mutable bool m_lastErrorIsDamage = false;
};

// A transaction on a side database (a savepoint, so transactions nest). Many posts in one transaction
// are written at once instead of one by one. Rolled back when it ends without commit; the tables open
// on the database then re-read their rows.
class SideTransaction
{
public:
    explicit SideTransaction(SideDatabase &database);
    ~SideTransaction();
    SideTransaction(const SideTransaction &) = delete;
    SideTransaction &operator=(const SideTransaction &) = delete;

    // False when the transaction could not be started (see error()).
    bool isActive() const { return m_active; }
    QString error() const { return m_error; }
    [[nodiscard]] bool commit(QString *error = nullptr);
    void rollback();

private:
    SideDatabase &m_database;
    quint64 m_connection = 0;
    bool m_active = false;
    QString m_error;
};

struct SideStatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const;
};

// A table of a side database as a cursor over its rows, in the way the data module uses it: a current
// row, navigation, locate, a filter on one field, append, edit, post, cancel and delete.
//
// The rows the cursor walks (its view) are the table's row ids in ascending order, read when the table
// is opened, refreshed, filtered or unfiltered; rows posted through this cursor join the view and stay
// current. Field values are read when asked for, memo and blob fields one at a time. Moving to another
// row while an edit is pending posts the edit first, as the data module expects.
class SideTable
{
public:
    enum class State { Inactive, Browse, Edit, Insert };

    SideTable();
    ~SideTable();
    SideTable(const SideTable &) = delete;
    SideTable &operator=(const SideTable &) = delete;

    // Opens the table of that name (compared without regard to case) on an open database and moves to
    // its first row.
    [[nodiscard]] bool open(SideDatabase &database, const QString &tableName, QString *error = nullptr);
    // Closes the table; an unposted edit is dropped.
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    QString tableName() const { return m_name; }
    const QList<SideField> &fields() const { return m_fields; }
    // Returns the index of a field (compared without regard to case), -1 when the table has none.
    int fieldIndex(const QString &name) const;

    // Called after every successful post.
    void setAfterPost(std::function<void()> callback) { m_afterPost = std::move(callback); }

    // The view. The filter keeps the rows whose field equals value as the table would store it (a
    // character value is cut to the field's width first); it is bound as a parameter, so no value can
    // change its meaning. An empty text also matches an unset field. Compressed fields cannot filter.
    [[nodiscard]] bool setFilter(const QString &field, const QVariant &value, QString *error = nullptr);
    [[nodiscard]] bool clearFilter(QString *error = nullptr);
    bool isFiltered() const { return m_filterField >= 0; }
    // Reads the view again, staying on the current row when it is still there.
    [[nodiscard]] bool refresh(QString *error = nullptr);
    int recordCount() const { return int(m_rows.size()); }

    // Navigation; each returns true when the cursor stands on a row afterwards. Moving past the last row
    // sets eof() and stays on it; before the first, bof().
    bool first();
    bool last();
    bool next();
    bool prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // 1-based position of the current row in the view, 0 when there is none.
    int recNo() const { return m_position < 0 ? 0 : int(m_position) + 1; }
    // Moves to the first row of the view whose field equals value (compared as for the filter). False
    // when there is none (the cursor stays; lastError() is empty) or on failure (lastError() says why).
    bool locate(const QString &field, const QVariant &value, QString *error = nullptr);

    // The current row's value of a field: null when unset; QString for character and memo fields, qint64
    // for integers, QDateTime, QByteArray for blobs. In Edit and Insert state, the value being set.
    // A missing field, no current row or a damaged value give a null value and the message.
    QVariant value(const QString &field, QString *error = nullptr) const;
    QString asString(const QString &field, QString *error = nullptr) const;
    qint64 asInteger(const QString &field, QString *error = nullptr) const;
    QByteArray asBytes(const QString &field, QString *error = nullptr) const;
    QDateTime asDateTime(const QString &field, QString *error = nullptr) const;
    bool isNull(const QString &field) const;
    // The current row's value of a memo or blob field, given to sink piece by piece (a memo as UTF-8, a
    // compressed value inflated as it goes) and never held whole: a value that inflates to gigabytes costs
    // one piece of memory. False with the message on failure (as value() fails), false with no message when
    // sink stopped. A null value gives no piece. A field that is neither memo nor blob gives its text.
    [[nodiscard]] bool readPieces(const QString &field, const SidePieceSink &sink, QString *error = nullptr) const;

    // Starts a new row (Insert state); the fields are unset until set.
    [[nodiscard]] bool append(QString *error = nullptr);
    // Puts the current row in Edit state.
    [[nodiscard]] bool edit(QString *error = nullptr);
    // Set a field of the row being appended or edited. A value that does not fit the field (a missing
    // field, a text for an integer, a number beyond 32 bits, the auto-increment field) makes post fail.
    void setValue(const QString &field, const QVariant &value);
    void setText(const QString &field, const QString &text) { setValue(field, text); }
    void setInteger(const QString &field, qint64 number) { setValue(field, QVariant(number)); }
    void setBytes(const QString &field, const QByteArray &bytes) { setValue(field, QVariant(bytes)); }
    void setDateTime(const QString &field, const QDateTime &dateTime) { setValue(field, dateTime); }
    void setNull(const QString &field) { setValue(field, QVariant()); }
    // Writes the row being appended or edited; on failure the edit stays pending. In Browse state it does
    // nothing and succeeds.
    [[nodiscard]] bool post(QString *error = nullptr);
    // Drops the pending edit.
    void cancel();
    // Deletes the current row; the next row becomes current (eof() when it was the last).
    [[nodiscard]] bool deleteRow(QString *error = nullptr);

    QString lastError() const { return m_lastError; }

private:
    friend class SideDatabase;
    using Statement = std::unique_ptr<sqlite3_stmt, SideStatementFinalizer>;

    bool fail(const QString &message, QString *error) const;
    bool failFromDatabase(QString *error) const;
    bool requireOpen(QString *error) const;
    bool postPending(QString *error);
    bool loadView(QString *error);
    bool comparable(const QString &field, const QVariant &value, int *index, QVariant *stored, QString *error) const;
    QString clause(int index, const QVariant &stored, int parameter) const;
    void moveTo(qsizetype position);
    void forgetRow();
    bool readCurrent(int index, QVariant *value, QString *error) const;
    void databaseClosing();
    void databaseRolledBack();
    qint64 currentRowId() const { return m_position < 0 ? -1 : m_rows.at(m_position); }

    SideDatabase *m_database = nullptr;
    QString m_name;
    QString m_rowId; // the name under which this table's row id is read: rowid, unless a field is so named
    QList<SideField> m_fields;
    State m_state = State::Inactive;

    QList<qint64> m_rows;
    qsizetype m_position = -1;
    bool m_eof = true;
    bool m_bof = true;

    int m_filterField = -1;
    QVariant m_filterValue; // as stored

    // The current row as read: values of the fields read so far.
    mutable QList<QVariant> m_values;
    mutable QList<bool> m_valueRead;
    mutable QStringList m_valueErrors;
    mutable bool m_smallFieldsRead = false;
    mutable Statement m_readSmall;
    mutable std::vector<Statement> m_readLarge;

    // The row being appended or edited.
    QList<QVariant> m_pending;
    QList<bool> m_changed;
    QStringList m_setErrors;

    std::function<void()> m_afterPost;
    mutable QString m_lastError;
};
