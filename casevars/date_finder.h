#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Finding a date in a text: the locale's own date format first (only when its order is the chosen one),
// else a day, a month and a year among the words of the text (English, French and Spanish month names,
// ordinal day words, two- or four-digit years, an optional time of day).

enum class DateOrder { MDY = 0, DMY = 1, YMD = 2 };

// The order of the locale's short date format.
DateOrder LocaleDateOrder(const QLocale &locale);
// The locale's date-and-time parser (short and long formats); two-digit years as the finder reads them.
bool ParseDateText(const QString &text, const QLocale &locale, QDateTime *value);
// Removes the time (the run around the first ":" of digits, ":", "h", "m" and "s") from a text with a blank.
void RemoveTimeText(QString &text);
// The number before the next ":" taken out of text (0 when none).
int TakeTimeField(QString &text);
// The time of day around the first ":"; "PM" after it adds 12 hours below 12, "AM" makes 12 hour 0.
bool ExtractTime(const QString &text, QTime *time);
// The date (with the time when the text has one) found in text; false when none.
bool ExtractDate(const QString &text, QDateTime *value, DateOrder order, const QLocale &locale = QLocale());
