#pragma once

// SQLite helpers shared by the side-database units; included by their .cpp files only.

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_fields.h"

#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <memory>

using SideStatement = std::unique_ptr<sqlite3_stmt, SideStatementFinalizer>;

// The name under which a table's row id is read: "rowid", unless a field takes that name for itself
// (then "_rowid_" or "oid"); empty when the fields take all three.
QString SideRowIdName(const QList<SideField> &fields);

namespace SideSql {

// Returns name as a quoted SQL identifier ("a""b" for a"b): names read from a file are never trusted.
QString quoted(const QString &name);

// Prepares exactly one statement; nullptr on failure (the connection's error tells why).
SideStatement prepare(sqlite3 *db, const QString &sql);

// The connection's last error, with the file's name, as a message for the user.
QString errorText(sqlite3 *db);

// True when code (a primary or extended result code) says the file's content is at fault rather than the
// access to it: not a database, damaged, an unexpected layout. A busy, locked, unreadable or full file is
// not damaged.
bool isDamage(int code);

// Binds a value in storage form: null, qint64, double, QString (TEXT) or QByteArray (BLOB).
int bind(sqlite3_stmt *statement, int index, const QVariant &value);

// Reads the column's value in storage form (see bind).
QVariant column(sqlite3_stmt *statement, int index);

// Turns value into the form the file stores for field; false with a message when it does not fit.
bool toStorage(const SideField &field, const QString &table, const QVariant &value, QVariant *stored, QString *error);

// Turns a stored value into the value the field gives: null, QString, qint64, QDateTime or QByteArray.
bool fromStorage(const SideField &field, const QString &table, const QVariant &stored, QVariant *value, QString *error);

// Gives the value of a memo or blob field stored in the statement's column piece by piece to sink, as
// fromStorage would give it whole (a memo as UTF-8, a compressed value inflated), without holding it whole.
// False with a message on a damaged value; false with no message when sink stopped.
bool piecesFromStorage(const SideField &field, const QString &table, sqlite3_stmt *statement, int column,
                       const SidePieceSink &sink, QString *error);

// Opens (or creates) the file and applies the settings that keep a hostile file from acting: no
// triggers, no views, defensive mode, no trusted schema, no memory mapping.
bool openHandle(const QString &path, bool create, int busyTimeoutMs, sqlite3 **handle, int *code, QString *error);

// Reads the fields of a table as the file declares them; false on a read failure (the connection's error
// tells why). Only a lone integer primary key is the row id; a key of several columns is no row id.
bool readFields(sqlite3 *db, const QString &table, QList<SideField> *fields);

// Runs statements that take no parameters and return no rows.
bool exec(sqlite3 *db, const QString &sql, int *code, QString *error);

} // namespace SideSql
