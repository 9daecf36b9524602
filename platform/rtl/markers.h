#pragma once

#include <QChar>

// The characters that older versions of the program stored as single Windows-1252 bytes and that
// still mark structure inside texts, settings values and coding-mark names. They are named here once;
// no other file writes their numbers.
namespace Marker {

// Byte 134: a line break inside a one-line field (tab-separated lines, settings values).
inline constexpr QChar LineBreak = QChar(0x2020);
// Byte 26: a TAB inside a one-line field.
inline constexpr QChar Tab = QChar(0x001A);
// Byte 160: put in front of a settings value that starts with a double quote; also ends a comment.
inline constexpr QChar QuoteGuard = QChar(0x00A0);
inline constexpr QChar CommentEnd = QChar(0x00A0);
// Byte 166: separator inside coding-mark names.
inline constexpr QChar BrokenBar = QChar(0x00A6);
// Byte 182: paragraph sign used as a separator in stored lists.
inline constexpr QChar Pilcrow = QChar(0x00B6);
// Byte 146: the typographic apostrophe.
inline constexpr QChar RightQuote = QChar(0x2019);
// Byte 180: the acute accent used in place of an apostrophe.
inline constexpr QChar Acute = QChar(0x00B4);
// Byte 254 and 255: separators of older stored lists.
inline constexpr QChar Thorn = QChar(0x00FE);
inline constexpr QChar YDiaeresis = QChar(0x00FF);
// Bytes 2 and 3: a bookmark's start and end object as they read in the plain text of a selection.
inline constexpr QChar BookmarkStart = QChar(0x0002);
inline constexpr QChar BookmarkEnd = QChar(0x0003);
// Bytes 30 and 31: record and unit separators of stored lists.
inline constexpr QChar RecordSeparator = QChar(0x001E);
inline constexpr QChar UnitSeparator = QChar(0x001F);

// The Windows-1252 byte for a character, or -1 when the code page has none.
int Windows1252Byte(QChar ch);
// The character of a Windows-1252 byte (bytes the code page leaves undefined map to U+FFFD).
QChar Windows1252Char(unsigned char byte);

} // namespace Marker
