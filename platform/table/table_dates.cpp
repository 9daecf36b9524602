/*
 * Converts dates and date-times to text and back by one process-wide pattern. SetTableDateFormat()
 * breaks a format text into the order, widths and separators of its three parts and stores the
 * result under a mutex. The other public functions take a copy of that pattern through snapshot()
 * and work on the copy, so the lock is not held while they convert. Reading follows the pattern's
 * order but not its separators, and QDate and QTime decide in the end whether the numbers form a
 * real date and time.
 */
#include "platform/table/table_dates.h"

#include <QMutex>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace {

// "DD.MM.YYYY" becomes order D, M, Y, widths 2, 2, 4 and separators "", ".", ".", "". order and
// widths share an index, and separators[i] stands before part i.
struct DatePattern
{
    QString text = u"MM/DD/YYYY"_s;
    char order[3] = {'M', 'D', 'Y'};
    int widths[3] = {2, 2, 4};     // digits written for each part
    QString separators[4];         // before the first part, between the parts, after the last
};

QMutex &patternLock()
{
    static QMutex lock;
    return lock;
}

// Hold patternLock() while using the returned reference. The initializer adds the slashes that the
// member defaults leave out.
DatePattern &currentPattern()
{
    static DatePattern pattern = [] {
        DatePattern p;
        p.separators[1] = u"/"_s;
        p.separators[2] = u"/"_s;
        return p;
    }();
    return pattern;
}

DatePattern snapshot()
{
    const QMutexLocker locker(&patternLock());
    return currentPattern();
}

// Walks the format letter run by letter run; characters between the runs collect into the next
// separator. out is written only on success.
bool parsePattern(const QString &format, DatePattern *out)
{
    DatePattern p;
    p.text = format;
    const QString upper = format.toUpper();
    int part = 0;
    QString separator;
    bool seen[3] = {false, false, false};   // D, M, Y
    for (qsizetype i = 0; i < upper.size();) {
        const QChar ch = upper.at(i);
        if (ch == u'D' || ch == u'M' || ch == u'Y' || ch == u'C') {
            qsizetype j = i;
            // A run starting with C also takes in Y, so that "CCYY" counts as one year part and
            // not as two.
            while (j < upper.size() && (upper.at(j) == ch || (ch == u'C' && upper.at(j) == u'Y')))
                ++j;
            const qsizetype run = j - i;
            const char letter = ch == u'C' ? 'Y' : char(ch.unicode());
            const int slot = letter == 'D' ? 0 : letter == 'M' ? 1 : 2;
            // Refuses a repeated part such as "DD/MM/DD" and keeps part within the three-element
            // arrays.
            if (part >= 3 || seen[slot])
                return false;
            seen[slot] = true;
            p.separators[part] = separator;
            separator.clear();
            p.order[part] = letter;
            if (letter == 'Y')
                p.widths[part] = (ch == u'C' || run >= 3) ? 4 : 2;
            else
                p.widths[part] = run >= 2 ? 2 : 1;
            ++part;
            i = j;
        } else {
            separator.append(format.at(i));
            ++i;
        }
    }
    if (part != 3)
        return false;
    p.separators[3] = separator;
    *out = p;
    return true;
}

// The digit count decides, not the value: "24" becomes 2024 and "31" becomes 1931, while "0024"
// stays year 24.
int expandYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year <= 30 ? 2000 + year : 1900 + year;
}

// Splits the date part of text into its runs of digits; rest receives what follows the third run.
bool dateNumbers(const QString &text, int numbers[3], int digits[3], QString *rest)
{
    int found = 0;
    qsizetype i = 0;
    while (i < text.size() && found < 3) {
        // isDigit() also accepts digits of other scripts, so the code limit keeps the runs to 0 to
        // 9.
        if (text.at(i).isDigit() && text.at(i).unicode() < 128) {
            qsizetype j = i;
            while (j < text.size() && text.at(j).isDigit() && text.at(j).unicode() < 128)
                ++j;
            // Eight digits always fit an int, so the conversion below cannot overflow.
            if (j - i > 8)
                return false;
            numbers[found] = text.mid(i, j - i).toInt();
            digits[found] = int(j - i);
            ++found;
            i = j;
            if (found == 1 && digits[0] == 8) {
                // YYYYMMDD
                const int all = numbers[0];
                // 20240315 splits into 2024, 3 and 15. i already stands behind the run, so rest
                // begins with whatever follows it.
                numbers[0] = all / 10000;
                numbers[1] = (all / 100) % 100;
                numbers[2] = all % 100;
                digits[0] = 4;
                digits[1] = digits[2] = 2;
                found = 3;
                break;
            }
        } else {
            const QChar ch = text.at(i);
            // Only separators may stand between the parts of a date.
            if (ch.isLetter())
                return false;
            ++i;
        }
    }
    if (found != 3)
        return false;
    *rest = text.mid(i);
    return true;
}

// Fills rest only when three numbers were found. Impossible values, such as month 13, come back as
// an invalid QDate.
QDate parseDate(const QString &text, const DatePattern &pattern, QString *rest)
{
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    const QString trimmed = text.trimmed();
    if (!dateNumbers(trimmed, numbers, digits, rest))
        return {};
    int day = 0;
    int month = 0;
    int year = 0;
    // Under "MM/DD/YYYY" the text 2024-03-15 would otherwise take 2024 as the month and fail.
    if (digits[0] == 4 && digits[1] <= 2 && digits[2] <= 2 && pattern.order[0] != 'Y') {
        // Eight digits or a year written first: year, month, day.
        year = numbers[0];
        month = numbers[1];
        day = numbers[2];
    } else {
        for (int i = 0; i < 3; ++i) {
            switch (pattern.order[i]) {
            case 'D': day = numbers[i]; break;
            case 'M': month = numbers[i]; break;
            default: year = expandYear(numbers[i], digits[i]); break;
            }
        }
    }
    return QDate(year, month, day);
}

// 5 March 2024 reads "5.3.24" under "D.M.YY". The width only pads and never cuts, so day 15 keeps
// both digits at width 1. A two-digit year loses its century: 1930 is written as 30, which reads
// back as 2030.
QString formatDate(const QDate &date, const DatePattern &pattern)
{
    if (!date.isValid())
        return {};
    QString out = pattern.separators[0];
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        switch (pattern.order[i]) {
        case 'D': value = date.day(); break;
        case 'M': value = date.month(); break;
        default: value = pattern.widths[i] == 2 ? date.year() % 100 : date.year(); break;
        }
        out += QString::number(value).rightJustified(pattern.widths[i], u'0');
        out += pattern.separators[i + 1];
    }
    return out;
}

} // namespace

bool SetTableDateFormat(const QString &format)
{
    DatePattern pattern;
    // Parsed into a local first, so a refused format leaves the current one untouched and the lock
    // is held only for the assignment.
    if (!parsePattern(format, &pattern))
        return false;
    const QMutexLocker locker(&patternLock());
    currentPattern() = pattern;
    return true;
}

QString TableDateFormat()
{
    return snapshot().text;
}

QString FormatTableDate(const QDate &date)
{
    return formatDate(date, snapshot());
}

QString FormatTableDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    return formatDate(dateTime.date(), snapshot()) + u' ' + dateTime.time().toString(u"HH:mm:ss"_s);
}

QDate ParseTableDate(const QString &text)
{
    QString rest;
    return parseDate(text, snapshot(), &rest);
}

// A date alone means midnight. Anything behind the date that is no time makes the whole value
// invalid, whereas ParseTableDate() ignores it.
QDateTime ParseTableDateTime(const QString &text)
{
    QString rest;
    const QDate date = parseDate(text, snapshot(), &rest);
    if (!date.isValid())
        return {};
    QString time = rest.trimmed().toUpper();
    if (time.isEmpty())
        return QDateTime(date, QTime(0, 0));
    int addHours = -1;   // -1: 24-hour clock; 0: AM; 12: PM
    if (time.endsWith(u"AM"_s) || time.endsWith(u"PM"_s)) {
        addHours = time.endsWith(u"PM"_s) ? 12 : 0;
        time.chop(2);
        time = time.trimmed();
    }
    const QStringList parts = time.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    bool ok = false;
    int hour = parts.at(0).toInt(&ok);
    if (!ok)
        return {};
    const int minute = parts.at(1).toInt(&ok);
    if (!ok)
        return {};
    int second = 0;
    int msec = 0;
    if (parts.size() == 3) {
        const QStringList secondParts = parts.at(2).split(u'.');
        if (secondParts.size() > 2)
            return {};
        second = secondParts.at(0).toInt(&ok);
        if (!ok)
            return {};
        if (secondParts.size() == 2) {
            // Cut or padded to three digits so that it counts milliseconds: ".5" becomes 500 and
            // ".1234" becomes 123.
            const QString fraction = secondParts.at(1).left(3).leftJustified(3, u'0');
            msec = fraction.toInt(&ok);
            if (!ok)
                return {};
        }
    }
    if (addHours >= 0) {
        // With AM or PM the hour must be 1 to 12. The remainder turns 12 into 0 first, so 12 AM
        // gives 0, 12 PM gives 12 and 3 PM gives 15.
        if (hour < 1 || hour > 12)
            return {};
        hour = hour % 12 + addHours;
    }
    const QTime clock(hour, minute, second, msec);
    // Catches values out of range, such as hour 24 or minute 60.
    if (!clock.isValid())
        return {};
    return QDateTime(date, clock);
}
