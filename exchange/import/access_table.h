#pragma once

#include "exchange/import/import_dispatch.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The Access table import over libmdb (MDB Tools): a table of an Access database becomes the case table
// of a new project, one variable per field the case table can hold, one case per row.
//
// What it reads: Access 97 (Jet 3), Access 2000-2003 (Jet 4) and unencrypted Access 2007 and later
// (.accdb) databases, read only. Fields of types it cannot hold are left out: long binary (OLE
// objects) and replication ids without a word, the others (binary, attachments and multi-value fields)
// with "Data type unrecognized". Memos longer than the reader's bind size are cut there (the import says
// so).
//
// libmdb does not survive every damaged file: the database is read in a child process, which the
// program ends when it stops answering; a reader that fails says "the database could not be read" and
// the program goes on.

// The DAO type code of a libmdb column type (libmdb numbers them as DAO does, but for Decimal, 20 in DAO).
int DaoTypeOfMdb(int mdbType);

// What an Access field becomes.
enum class AccessFieldUse {
    Skip,          // long binary (OLE object), GUID: left out without a word
    Unrecognized,  // left out with "Data type unrecognized"
    Boolean,
    Integer,       // Byte, Integer, Long
    Number,        // Currency, Single, Double, Decimal: two decimals shown
    Date,          // a date, with its time when any row has one
    Text,          // text up to 250 characters
    Memo,          // memo, and text defined wider than 250 characters
};

struct AccessField
{
    QString name;
    int mdbType = 0;
    int daoType = 0;
    int size = 0;          // the defined size in bytes (Jet 4 text: two bytes a character)
    int characters = 0;    // the defined size of a text field in characters
    AccessFieldUse use = AccessFieldUse::Skip;
};

// The use of a field of that DAO type and defined size in characters.
AccessFieldUse AccessFieldUseOf(int daoType, int characters);

// A variable name made from a field name (position counted from 1), unique among used, which it joins:
// upper case, cut to 10; leading characters other than A-Z moved to its end ("2010Sales" SALES2010);
// a name without any A-Z "VAR" and the position; other characters than A-Z and 0-9 after the first "_";
// a name met before numbered in place of its last characters.
QString AccessVarName(const QString &fieldName, int position, QSet<QString> &used);

// A value of a row: null, bool, qint64, double, QDateTime (with a time) or QDate, or QString.
using AccessRow = QVariantList;

class AccessDatabase
{
public:
    explicit AccessDatabase(const QString &file);

    // The tables of the database, system tables ("MSys...") left out.
    bool listTables(QStringList *tables);
    // The fields of the table, then its rows (at most maxRows; 0 all) to row, which returns false to stop.
    // rowCount receives the count of rows the table declares. False with error().
    bool readTable(const QString &table, QList<AccessField> *fields, qint64 maxRows,
                   const std::function<bool(const AccessRow &row)> &row, qint64 *rowCount = nullptr);
    QString error() const { return m_error; }

    // The time the reader may be silent before it is ended.
    int silenceLimitMs = 60000;
    // The most characters a memo gives (libmdb's bind size); a longer one is cut there.
    static constexpr int MemoBindSize = 1 << 19;

private:
    QString m_file;
    QString m_error;
};

// Builds the new project's member files in workFolder from the table; shows progress with Stop.
ImportOutcome ImportAccessTable(const QString &file, const QString &table, const QString &workFolder);
