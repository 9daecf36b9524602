#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Field definitions of the side database and the coding of their values in the file.
//
// Each field's kind is written into the file as the column's declared type, so that a file describes
// itself and opens in any SQLite reader:
//
//   kind                      declared type          value in the file
//   character of width n      CHAR(n)                TEXT, cut to n characters when stored
//   integer (32-bit)          INTEGER                INTEGER
//   auto-increment integer    INTEGER PRIMARY KEY    the row id; AUTOINCREMENT, so ids are never reused
//                             AUTOINCREMENT
//   date-time                 DATETIME               TEXT "yyyy-MM-dd HH:mm:ss.zzz", local time
//   memo, none                TEXT                   TEXT (UTF-8)
//   memo, zlib level L        TEXT ZLIB(L)           BLOB: a zlib stream (RFC 1950) of the UTF-8 text
//   blob, none                BLOB                   BLOB
//   blob, zlib level L        BLOB ZLIB(L)           BLOB: a zlib stream of the bytes
//
// A field that was never set holds NULL. Readers are lenient with what other writers put in: TEXT in a
// compressed field is read as it stands, a day number in a date-time field is read as one.

enum class SideFieldType {
    Character,
    Integer,
    AutoIncrement,
    DateTime,
    Memo,
    Blob,
    Unknown, // a column of another writer with a declared type of its own: read and written as it stands
};

struct SideField
{
    QString name;
    SideFieldType type = SideFieldType::Unknown;
    int size = 0;        // width of a character field in characters; 0: no limit
    int compression = 0; // zlib level 1 to 9 of a memo or blob field; 0: stored plain ("none")

    // Memo and blob values are read on demand, one field at a time.
    bool isLarge() const { return type == SideFieldType::Memo || type == SideFieldType::Blob; }
    // Compressed values cannot be compared inside the file: no filter or locate on them.
    bool isComparable() const { return !(isLarge() && compression > 0); }
};

struct SideTableDef
{
    QString name;
    QList<SideField> fields;
    QStringList indexedFields; // fields looked up often: each gets an index when the table is created
};

// Returns the declared column type that stands for field in the file (see the table above).
QString SideDeclaredType(const SideField &field);
// Returns the field that a column of the file describes, from its declared type and primary-key mark.
SideField SideFieldFromColumn(const QString &name, const QString &declaredType, bool primaryKey);

// Returns text cut to at most width characters, never inside a surrogate pair; width 0 keeps it whole.
QString SideCutToWidth(const QString &text, int width);

// The largest value that a compressed field is inflated to; a larger one is refused as damaged.
inline constexpr qsizetype SideMaxInflatedBytes = qsizetype(512) * 1024 * 1024;

// Compresses data into a zlib stream at level (1 to 9).
[[nodiscard]] bool SideDeflate(const QByteArray &data, int level, QByteArray *out, QString *error);
// Inflates a zlib stream; fails on damaged data and on output larger than maxBytes. Empty input gives
// empty output.
[[nodiscard]] bool SideInflate(const QByteArray &data, qsizetype maxBytes, QByteArray *out, QString *error);

// Receives a value piece by piece (at most SidePieceBytes each); returns false to stop the reading.
using SidePieceSink = std::function<bool(QByteArrayView piece)>;
inline constexpr qsizetype SidePieceBytes = qsizetype(64) * 1024;
// Inflates a zlib stream piece by piece into sink, never holding more than one piece of the output: however
// far it inflates, its memory stays the same. False on damaged data (error says why) and when sink stopped
// (error left empty).
[[nodiscard]] bool SideInflatePieces(QByteArrayView data, const SidePieceSink &sink, QString *error);
