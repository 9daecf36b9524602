#pragma once

#include <QString>

#include <cstdint>

// What a field of a case table is, as the rest of the program sees it. The mapping from the field
// definition words to the bytes on disk is written down in dbf_table.h.

enum class FieldKind {
    Character,   // C; V (varchar) of tables written elsewhere
    Integer,     // I
    Logical,     // L
    Date,        // D
    DateTime,    // T
    Double,      // B of a Visual FoxPro table
    Numeric,     // N and F: numbers written as text
    Currency,    // Y
    Memo,        // M: text in the memo file
    Binary,      // M with the binary flag (documents); W, G and dBase B: bytes in the memo file; Q: bytes inline
    Image,       // P: pictures in the memo file
};

// The largest number of fields a case table holds, the hidden _NullFlags field not counted.
inline constexpr int MaxTableFields = 2030;
// The largest record a table may have, deleted flag included (the largest Visual FoxPro allows).
inline constexpr int MaxRecordLength = 65500;
// Memo block size of the tables this engine creates.
inline constexpr int NewMemoBlockSize = 64;
// The longest field name.
inline constexpr int MaxFieldNameLength = 10;

struct TableField
{
    QString name;                 // upper case as stored
    FieldKind kind = FieldKind::Character;
    char type = 'C';              // the type letter on disk
    int width = 0;                // bytes in the record
    int decimals = 0;
    bool nullable = false;        // the field may hold NULL (a bit in _NullFlags)
    bool binary = false;          // the binary (no code page translation) flag
    bool system = false;          // a hidden system field such as _NullFlags

    // Internal layout, filled when a table is read or laid out.
    int offset = 0;               // first byte in the record (the deleted flag is byte 0)
    int nullBit = -1;             // bit in _NullFlags telling NULL, -1 when none
    int varLengthBit = -1;        // bit telling that a V or Q field holds its length in its last byte
    std::uint8_t rawFlags = 0;    // the flags byte as read
    bool inMemo = false;          // the record holds a block number of the memo file

    bool isBlob() const { return kind == FieldKind::Binary || kind == FieldKind::Image; }
    bool isNumber() const
    {
        return kind == FieldKind::Integer || kind == FieldKind::Double || kind == FieldKind::Numeric
               || kind == FieldKind::Currency;
    }
};
