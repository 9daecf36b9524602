#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>

// Runtime routines whose exact results the program relies on: rounding, trimming, 1-based string
// positions, day numbers and Windows colour values.

// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::int64_t Round(double value);
// Drops the fraction, towards zero.
std::int64_t Trunc(double value);
// number × numerator / denominator in 64 bits, rounded to nearest with halves away from zero; -1 when the
// denominator is 0 or the result does not fit an int.
int MulDiv(int number, int numerator, int denominator);

// Removes leading and trailing characters <= U+0020. U+00A0 and other spaces stay.
QString Trim(const QString &text);
QString TrimLeft(const QString &text);
QString TrimRight(const QString &text);

// Returns the 1-based position of needle in text, 0 when absent or when needle is empty.
int Pos(const QString &needle, const QString &text);
// Returns the 1-based position of needle in text at or after 1-based from, 0 when absent.
int PosEx(const QString &needle, const QString &text, int from = 1);
// Returns count characters of text from the 1-based index; an index below 1 counts as 1.
QString Copy(const QString &text, int index, int count);

// Day numbers: days since 30 December 1899, the fraction being the time of day.
double DateTimeToDayNumber(const QDateTime &dateTime);
QDateTime DayNumberToDateTime(double dayNumber);
int DateToDayNumber(const QDate &date);
QDate DayNumberToDate(int dayNumber);

// The display format of a date editor for the program's date pattern, written as the table engine writes
// it ("DD/MM/YYYY", "CCYY-MM-DD") or as Qt writes it ("dd.MM.yy", "M/d/yyyy"): Qt's letters with a
// two-digit day and month and a four-digit year, in the pattern's order and with its separators
// ("dd/MM/yyyy"), so that every part is typed with a fixed number of digits. A pattern that lacks the
// day, the month or the year gives "MM/dd/yyyy".
QString DateEditFormat(const QString &pattern);
// The same followed by a blank and the 24-hour time "HH:mm:ss".
QString DateTimeEditFormat(const QString &pattern);

// Windows colour values $BBGGRR (red in the low byte).
using WinColor = std::uint32_t;
QColor ColorFromWin(WinColor value);
WinColor ColorToWin(const QColor &color);
inline constexpr WinColor WinRgb(int red, int green, int blue)
{
    return WinColor(red & 0xFF) | (WinColor(green & 0xFF) << 8) | (WinColor(blue & 0xFF) << 16);
}
inline constexpr int WinRed(WinColor c) { return int(c & 0xFF); }
inline constexpr int WinGreen(WinColor c) { return int((c >> 8) & 0xFF); }
inline constexpr int WinBlue(WinColor c) { return int((c >> 16) & 0xFF); }
