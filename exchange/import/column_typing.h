#pragma once

#include "store/project/project_creation.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringView>

// Deciding the type, width and decimals of an imported column from its values, and reading the values
// by the same rules when they are stored: a value that made its column a number is stored as that
// number, so no value of a typed column is ever stored empty.

// A number as the imports read it: an optional sign, digits with at most one decimal mark ("." or ",",
// whatever the locale) and an optional exponent; blanks around it are ignored. Not a number: a whole part
// that starts with "0" followed by a digit ("007" is a code, kept as text), more than 15 significant
// digits (a double could not keep them), anything else.
struct ImportNumber
{
    double value = 0;
    int decimals = 0;      // digits after the decimal mark
    bool whole = false;    // written without a decimal mark or exponent
};
bool ReadImportNumber(QStringView text, ImportNumber *number = nullptr);

// A date as the imports read it: in the program's short date format (holding its date separator), or
// as yyyy-MM-dd.
bool ReadImportDate(QStringView text, QDate *date = nullptr);
// A date and time as the spreadsheet and XML imports write them: yyyy-MM-dd, a blank or "T", then
// hh:mm, hh:mm:ss or hh:mm:ss.zzz.
bool ReadImportDateTime(QStringView text, QDateTime *moment = nullptr);

// Collects what a column's values say of its type.
class ColumnTyper
{
public:
    // With dateTimes, a column of dates and date-and-times (at least one) becomes a date-and-time.
    explicit ColumnTyper(bool dateTimes = false) : m_readDateTimes(dateTimes) {}

    // Notes one value (already trimmed); an empty value says nothing.
    void add(QStringView value);
    bool hasValues() const { return m_values; }

    // The variable the column becomes: text when any value is neither a number nor a date (or the column
    // is empty: width 2); a whole-number column that fits a 32-bit integer an integer, any other number
    // column a floating-point number shown with the most decimals met (at most 2); a date column a date;
    // a column of dates and date-and-times read as such a date-and-time.
    // Text at least textLength characters wide, or too wide for a character field (254 bytes), becomes
    // long text. The display size of text is at most 50.
    NewVariable decide(const QString &name, const QString &description, int textLength) const;

private:
    bool m_values = false;
    bool m_numbers = true;
    bool m_whole = true;
    bool m_fitsInteger = true;
    bool m_dates = true;
    bool m_readDateTimes = false;
    bool m_dateTimes = true;      // every value a date or a date-and-time
    bool m_anyTime = false;       // some value a date-and-time
    int m_decimals = 0;
    int m_characters = 0;
    int m_bytes = 0;
};

// The name unique among used, which it joins: the name itself, else numbered 2, 3 ... in place of its last
// characters so that it keeps to maxLength characters ("AGE", "AGE2"; "LONGVARIAB", "LONGVARIA2").
QString UniqueImportName(const QString &name, QSet<QString> &used, int maxLength = 10);

// The widest character field an import makes, in bytes; wider text becomes long text.
inline constexpr int MaxImportTextWidth = 254;
// The largest number of decimals an imported number column shows.
inline constexpr int MaxImportDecimals = 2;
