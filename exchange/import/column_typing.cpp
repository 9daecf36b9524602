/*
 * Decides what kind of variable an imported column becomes, and reads single cell texts strictly
 * as a number, a date or a date and time. ColumnTyper::add takes one value at a time and passes it
 * to these readers: a value that does not fit clears the flag of that type for good, while the
 * widest length and most decimals met only grow, so the order of the values does not matter.
 * decide then turns that state into one variable, text being what remains when no stricter type
 * holds. UniqueImportName stands apart and settles clashes between names.
 */
#include "exchange/import/column_typing.h"

#include "store/project/data_module.h"
#include "store/project/variables.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Cuts every character up to U+0020 from both ends, so TABs and control characters go too, but a
// no-break space stays and makes a number or date unreadable.
QStringView trimmed(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] <= u' ')
        ++start;
    while (end > start && text[end - 1] <= u' ')
        --end;
    return text.mid(start, end - start);
}

// The bytes a text takes in UTF-8.
int utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // A surrogate pair is one character of four bytes, so its second half is stepped over;
            // a lone surrogate falls to the last branch and counts three, the size of the
            // replacement character.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return int(std::min<qsizetype>(bytes, std::numeric_limits<int>::max()));
}

} // namespace

// Walks the text once by sign, whole digits, mark, fraction and exponent, and accepts it only if
// nothing is left over. The output is written on success alone, so a caller's number is untouched
// by a failure.
bool ReadImportNumber(QStringView text, ImportNumber *number)
{
    const QStringView value = trimmed(text);
    const qsizetype size = value.size();
    // The limit of 64 also keeps the copy below within the 72 characters of its buffer.
    if (size == 0 || size > 64)
        return false;
    qsizetype i = 0;
    if (value[i] == u'-' || value[i] == u'+')
        ++i;
    const qsizetype wholeStart = i;
    while (i < size && isDigit(value[i]))
        ++i;
    const qsizetype wholeDigits = i - wholeStart;
    // Counted after the sign, so "-007" is refused as well, while "0" and "0.5" have a single
    // whole digit and pass.
    if (wholeDigits >= 2 && value[wholeStart] == u'0')
        return false;   // a code such as "007": text
    qsizetype mark = -1;
    qsizetype fractionDigits = 0;
    // Either mark is a decimal mark, never a thousands separator: "1,234" reads as 1.234 with
    // three decimals, and "1,234.5" fails because text is left after the fraction.
    if (i < size && (value[i] == u'.' || value[i] == u',')) {
        mark = i++;
        const qsizetype fractionStart = i;
        while (i < size && isDigit(value[i]))
            ++i;
        fractionDigits = i - fractionStart;
    }
    // Digits on one side of the mark are enough: ".5" and "5." pass, a lone "-" or "." does not.
    if (wholeDigits + fractionDigits == 0)
        return false;
    bool exponent = false;
    if (i < size && (value[i] == u'e' || value[i] == u'E')) {
        exponent = true;
        ++i;
        if (i < size && (value[i] == u'-' || value[i] == u'+'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < size && isDigit(value[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    if (i != size)
        return false;

    // Significant digits: from the first digit other than 0 to the last digit of the mantissa.
    int significant = 0;
    bool started = false;
    const qsizetype mantissaEnd = mark >= 0 ? mark + 1 + fractionDigits : wholeStart + wholeDigits;
    // Leading zeros do not count but trailing ones do: "0.00120" has three significant digits, 1,
    // 2 and 0.
    for (qsizetype k = wholeStart; k < mantissaEnd; ++k) {
        if (!isDigit(value[k]))
            continue;
        started = started || value[k] != u'0';
        if (started)
            ++significant;
    }
    if (significant > 15)
        return false;

    // Only ASCII is left: read it as the C library reads numbers, the mark made a full stop.
    char plain[72];
    qsizetype length = 0;
    // A leading "+" is skipped because std::from_chars does not accept one; a "+" inside the
    // exponent is fine.
    for (qsizetype k = value[0] == u'+' ? 1 : 0; k < size; ++k)
        plain[length++] = k == mark ? '.' : char(value[k].unicode());
    double parsed = 0;
    const auto [end, problem] = std::from_chars(plain, plain + length, parsed);
    // An exponent too large for a double, as in "1e400", ends here as not a number.
    if (problem != std::errc() || end != plain + length || !std::isfinite(parsed))
        return false;
    if (number) {
        number->value = parsed;
        number->decimals = int(fractionDigits);
        // Set by the way the number is written, not by its value: "5." and "1e3" are not whole, so
        // they make a column floating-point.
        number->whole = mark < 0 && !exponent;
    }
    return true;
}

bool ReadImportDate(QStringView text, QDate *date)
{
    const QStringView value = trimmed(text);
    // Bounds the length before characters are picked by index; the shortest accepted form is one
    // like "1.2.24".
    if (value.size() < 6 || value.size() > 10)
        return false;
    QDate read;
    if (value.size() == 10 && value[4] == u'-' && value[7] == u'-') {
        // Gives -1 as soon as a character is not a digit, which the test below tells apart from a
        // real 0.
        const auto number = [&value](qsizetype from, qsizetype length) {
            int result = 0;
            for (qsizetype i = from; i < from + length; ++i) {
                if (!isDigit(value[i]))
                    return -1;
                result = result * 10 + (value[i].unicode() - u'0');
            }
            return result;
        };
        const int year = number(0, 4);
        const int month = number(5, 2);
        const int day = number(8, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            read = QDate(year, month, day);
    }
    // Tried only when the yyyy-MM-dd reading gave no valid date, so that form wins over the
    // program's own format.
    if (!read.isValid() && !ProgramShortDateFormat.isEmpty() && value.contains(ProgramDateSeparator))
        read = QDate::fromString(value.toString(), ProgramShortDateFormat);
    if (!read.isValid())
        return false;
    if (date)
        *date = read;
    return true;
}

bool ReadImportDateTime(QStringView text, QDateTime *moment)
{
    const QStringView value = trimmed(text);
    // The lengths run from 10 + 1 + 5 to 10 + 1 + 12 characters; testing them first makes the look
    // at index 10 valid.
    if (value.size() < 16 || value.size() > 23 || (value[10] != u' ' && value[10] != u'T'))
        return false;
    QDate date;
    // ReadImportDate also takes the program's short format, so the dash at index 4 is asked for
    // here to turn away a start such as "01.02.2024".
    if (value[4] != u'-' || !ReadImportDate(value.left(10), &date))
        return false;
    const QStringView clock = value.mid(11);
    QTime time;
    switch (clock.size()) {
    case 5: time = QTime::fromString(clock.toString(), u"hh:mm"_s); break;
    case 8: time = QTime::fromString(clock.toString(), u"hh:mm:ss"_s); break;
    case 12: time = QTime::fromString(clock.toString(), u"hh:mm:ss.zzz"_s); break;
    default: return false;
    }
    if (!time.isValid())
        return false;
    if (moment)
        *moment = QDateTime(date, time);
    return true;
}

void ColumnTyper::add(QStringView value)
{
    // Leaves all state alone, so gaps in a column do not change its type.
    if (value.isEmpty())
        return;
    m_values = true;
    m_characters = std::max(m_characters, int(value.size()));
    m_bytes = std::max(m_bytes, utf8Length(value));
    if (m_numbers) {
        ImportNumber number;
        if (ReadImportNumber(value, &number)) {
            m_decimals = std::max(m_decimals, number.decimals);
            // The integer range matters only for numbers written whole. The test uses the absolute
            // value, so -2147483648 also counts as not fitting.
            if (!number.whole) {
                m_whole = false;
            } else if (std::abs(number.value) > double(std::numeric_limits<std::int32_t>::max())
                       || number.value == double(MissingInteger)) {
                // Beyond a 32-bit integer, or equal to the value that stands for missing.
                m_fitsInteger = false;
            }
        } else {
            m_numbers = false;
        }
    }
    if (m_dates && !ReadImportDate(value))
        m_dates = false;
    // Skipped while all values so far are dates, which needs no check. The first value that is not
    // a date has just cleared m_dates, so it is tested in this same call.
    if (m_readDateTimes && m_dateTimes && !m_dates) {
        if (ReadImportDateTime(value))
            m_anyTime = true;
        else if (!ReadImportDate(value))
            m_dateTimes = false;
    }
}

NewVariable ColumnTyper::decide(const QString &name, const QString &description, int textLength) const
{
    NewVariable variable;
    variable.name = name;
    variable.description = description;
    // The type flags start out true, so without m_values an empty column would pass for a number.
    if (m_values && m_numbers) {
        if (m_whole && m_fitsInteger) {
            variable.kind = NewVariableKind::Integer;
        } else {
            variable.kind = NewVariableKind::Number;
            variable.decimals = std::min(m_decimals, MaxImportDecimals);
        }
        variable.size = std::clamp(m_characters, 2, 10);
        return variable;
    }
    if (m_values && m_dates) {
        variable.kind = NewVariableKind::Date;
        variable.size = 8;
        return variable;
    }
    // m_dateTimes is only ever cleared when date-and-times are being read, so it says nothing
    // unless m_readDateTimes is set.
    if (m_values && m_readDateTimes && m_dateTimes && m_anyTime) {
        variable.kind = NewVariableKind::DateTime;
        return variable;
    }
    // Characters and bytes are separate limits: 100 characters of three bytes each take 300 bytes
    // and become long text even when textLength is larger.
    if (m_characters >= textLength || m_bytes > MaxImportTextWidth) {
        variable.kind = NewVariableKind::LongText;
        return variable;
    }
    variable.kind = NewVariableKind::Text;
    // The width is in bytes and the display size in characters: 30 letters of two bytes each give
    // width 60 and size 30.
    variable.width = std::max(2, m_bytes);
    variable.size = std::clamp(m_characters, 2, 50);
    return variable;
}

QString UniqueImportName(const QString &name, QSet<QString> &used, int maxLength)
{
    QString unique = name;
    for (int counter = 2; used.contains(unique); ++counter) {
        const QString digits = QString::number(counter);
        // Built from the original name each time, so digits do not pile up, and cut further as the
        // counter grows: "LONGVARIA2", later "LONGVARI10". A name that is free at once is returned
        // uncut, even beyond maxLength.
        unique = name.left(maxLength - digits.size()) + digits;
    }
    used.insert(unique);
    return unique;
}
