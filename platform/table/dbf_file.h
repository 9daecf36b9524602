#pragma once

#include "platform/table/table_field.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVariant>

#include <cstdint>
#include <memory>

// The bytes of a DBF file: the header with its field descriptors, and the fields inside a record.

// Character data of a table: UTF-8 for the code-page mark 0 (what this engine writes), else the
// Windows or DOS code page the mark names.
class TableTextCodec
{
public:
    explicit TableTextCodec(int codePageMark = 0);
    ~TableTextCodec();
    TableTextCodec(const TableTextCodec &) = delete;
    TableTextCodec &operator=(const TableTextCodec &) = delete;

    int codePageMark() const { return m_mark; }
    // Text of the bytes; bytes that are no UTF-8 under the mark 0 read as Windows-1252.
    QString decode(const char *data, qsizetype size) const;
    QString decode(const QByteArray &bytes) const { return decode(bytes.constData(), bytes.size()); }
    QByteArray encode(const QString &text) const;
    // The bytes of text, cut to at most width bytes on a character boundary.
    QByteArray encodeFitting(const QString &text, int width) const;
    // The characters of text the code page cannot hold, each once in their first order; empty when
    // text fits (always under UTF-8). Encoding them would write "?" in their place.
    QString unmappable(const QString &text) const;
    // The code page's name ("UTF-8", "windows-1252").
    QString name() const;

private:
    enum class Kind { Utf8, Windows1252, Other };
    int m_mark = 0;
    Kind m_kind = Kind::Utf8;
    QByteArray m_name;
    mutable std::unique_ptr<QStringDecoder> m_decoder;
    mutable std::unique_ptr<QStringEncoder> m_encoder;
};

// The structure of a table as the header describes it.
struct DbfLayout
{
    std::uint8_t version = 0x30;
    int headerLength = 0;
    int recordLength = 1;
    qint64 recordCount = 0;          // as the header says
    int codePageMark = 0;
    std::uint8_t tableFlags = 0;
    QList<TableField> fields;        // every field, the hidden _NullFlags included
    int nullFlagsField = -1;         // index into fields, -1 when none

    bool isVisualFoxPro() const { return version == 0x30 || version == 0x31 || version == 0x32; }
    bool hasMemoFields() const;
    // Memo files of this table are dBase DBT files (else FoxPro FPT).
    bool usesDbtMemo() const { return version == 0x83 || version == 0x8B || version == 0xCB; }
};

// Reads the header; headerBytes holds at least the header's length in bytes (or the whole file
// when shorter). fileSize is the size of the table file. Returns false with a message for a file that
// is no table, is damaged or is truncated.
[[nodiscard]] bool ParseDbfHeader(const QByteArray &headerBytes, qint64 fileSize, DbfLayout *layout,
                                  QString *error);

// Lays out a new Visual FoxPro table from its user fields (name, kind, width, decimals, nullable):
// types, offsets, the _NullFlags field and the header and record lengths. Returns false with a message
// when a name is invalid or repeated, or when the limits of fields or record length are exceeded.
[[nodiscard]] bool LayoutNewTable(const QList<TableField> &fields, int codePageMark, DbfLayout *layout,
                                  QString *error);

// The header bytes of layout with recordCount records, field descriptors, terminator and, for Visual
// FoxPro, the 263-byte backlink area.
QByteArray BuildDbfHeader(const DbfLayout &layout, qint64 recordCount);

// A record with every nullable field NULL and every other field blank, not deleted.
QByteArray BlankRecord(const DbfLayout &layout);

// NULL flag of a field in a record.
bool FieldIsNull(const DbfLayout &layout, const TableField &field, const char *record);
void SetNullFlag(const DbfLayout &layout, const TableField &field, char *record, bool isNull);

// The typed value of a field stored inside the record (not a memo field): QString, int, double, bool,
// QDate, QDateTime or QByteArray; an invalid QVariant for NULL and for an empty date or number.
// Bytes that are neither a value nor blank (garbage in a date, logical, date-time or number) read as
// NULL too, and set damaged when it is given.
QVariant DecodeInlineField(const DbfLayout &layout, const TableField &field, const char *record,
                           const TableTextCodec &codec, bool *damaged = nullptr);
// Writes a value already coerced to the field's kind (see CoerceFieldValue); an invalid QVariant
// makes the field NULL, or blank when it cannot hold NULL. Returns false with a message when the value
// does not fit (a number too wide for a numeric field).
[[nodiscard]] bool EncodeInlineField(const DbfLayout &layout, const TableField &field, char *record,
                                     const QVariant &value, const TableTextCodec &codec, QString *error);

// Block number of a memo field, 0 when it has none.
quint32 MemoBlockOf(const TableField &field, const char *record);
void SetMemoBlock(const TableField &field, char *record, quint32 block);

// Turns value into the type the field's kind holds (QString for character and memo fields, int,
// double, bool, QDate, QDateTime, QByteArray for blobs); texts are read in the engine's date format.
// An invalid QVariant and an empty text give an invalid QVariant (NULL). Returns false with a message
// when the value cannot be taken.
[[nodiscard]] bool CoerceFieldValue(const TableField &field, const QVariant &value, QVariant *out,
                                    QString *error);

// The text of a typed value as the engine shows it: numbers without exponent where they allow, dates
// in the engine's date format, logicals as "True" and "False", blobs as their UTF-8 text.
QString FieldValueText(const TableField &field, const QVariant &value);

// True for a valid field name: 1 to 10 characters A-Z, 0-9 and "_", starting with a letter or "_".
bool IsValidFieldName(const QString &name);
