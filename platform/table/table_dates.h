#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The date format of the table engine: how date and date-time fields read and write as text, and how
// texts become dates when a restructure changes a field's type. One format holds for the whole
// process, as the data module sets it once at start.
//
// A format is made of the day "DD", the month "MM" and the year "YYYY" (or "YY", or "CCYY") with any
// separators between them, such as "MM/DD/YYYY", "DD.MM.YYYY" or "YYYY-MM-DD". A date-time reads and
// writes as the date, a blank and the time "hh:mm:ss" (24 hours).

// Sets the format; returns false and keeps the previous one when the text lacks the day, the month
// or the year.
[[nodiscard]] bool SetTableDateFormat(const QString &format);
// Returns the format in use ("MM/DD/YYYY" until one is set).
QString TableDateFormat();

// Returns the date in the format, empty for an invalid date.
QString FormatTableDate(const QDate &date);
// Returns the date and time of day, empty for an invalid value.
QString FormatTableDateTime(const QDateTime &dateTime);

// Reads a date written in the format (one- or two-digit day and month, two- or four-digit year; two
// digits 00 to 30 are 2000 to 2030, 31 to 99 are 1931 to 1999), or eight digits YYYYMMDD. A time of
// day after the date is allowed and ignored. Returns an invalid date when the text is no date.
QDate ParseTableDate(const QString &text);
// Reads a date as above with an optional time "h:mm", "h:mm:ss" or "h:mm:ss.zzz", optionally
// followed by AM or PM. Returns an invalid value when the text is no date.
QDateTime ParseTableDateTime(const QString &text);
