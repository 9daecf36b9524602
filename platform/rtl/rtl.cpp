/*
 * Small functions that share no changing state: rounding, trimming, 1-based text positions, day
 * numbers, date patterns and colour values. The text functions turn their 1-based positions into
 * Qt's 0-based ones at the edge. The date functions all count from dayZero, and the versions with
 * a time add the fraction to the whole days.
 */
#include "platform/rtl/rtl.h"

#include <cmath>

using namespace Qt::StringLiterals;

std::int64_t Round(double value)
{
    return std::int64_t(std::nearbyint(value)); // the default rounding mode is to nearest, ties to even
}

std::int64_t Trunc(double value)
{
    return std::int64_t(std::trunc(value));
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t divisor = denominator;
    // The sign moves to the product, so the rounding below deals with a positive divisor.
    if (divisor < 0) {
        divisor = -divisor;
        product = -product;
    }
    // 5 × 1 / 2 gives (5 + 1) / 2 = 3, and -5 × 1 / 2 gives -((5 + 1) / 2) = -3. Rounding the
    // magnitude and restoring the sign keeps both directions alike.
    const std::int64_t half = divisor / 2;
    const std::int64_t result = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    // -1 can also be a proper result, so a caller cannot recognise a failure by the value alone.
    if (result > INT32_MAX || result < INT32_MIN)
        return -1;
    return int(result);
}

namespace {
bool isTrimmed(QChar ch)
{
    return ch.unicode() <= 0x20;
}
} // namespace

QString Trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmed(text.at(first)))
        ++first;
    while (last > first && isTrimmed(text.at(last - 1)))
        --last;
    if (first == 0 && last == text.size())
        return text;
    return text.mid(first, last - first);
}

QString TrimLeft(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && isTrimmed(text.at(first)))
        ++first;
    return first == 0 ? text : text.mid(first);
}

QString TrimRight(const QString &text)
{
    qsizetype last = text.size();
    while (last > 0 && isTrimmed(text.at(last - 1)))
        --last;
    return last == text.size() ? text : text.left(last);
}

int Pos(const QString &needle, const QString &text)
{
    return PosEx(needle, text, 1);
}

int PosEx(const QString &needle, const QString &text, int from)
{
    if (needle.isEmpty() || from < 1 || from > text.size())
        return 0;
    // indexOf gives -1 when the needle is absent, which the added 1 turns into 0.
    return int(text.indexOf(needle, from - 1)) + 1;
}

QString Copy(const QString &text, int index, int count)
{
    // Raising the index does not shorten count: index -2 with count 3 returns the first three
    // characters.
    if (index < 1)
        index = 1;
    if (count <= 0 || index > text.size())
        return QString();
    return text.mid(index - 1, count);
}

namespace {
const QDate &dayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}
} // namespace

int DateToDayNumber(const QDate &date)
{
    // Earlier dates give negative numbers. An invalid date gives 0, as day zero itself does,
    // because daysTo returns 0 for it.
    return int(dayZero().daysTo(date));
}

QDate DayNumberToDate(int dayNumber)
{
    return dayZero().addDays(dayNumber);
}

QString DateEditFormat(const QString &pattern)
{
    QString format;
    QString separator;
    bool seen[3] = {false, false, false};   // day, month, year
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar upper = pattern.at(i).toUpper();
        int part = -1;
        if (upper == u'D')
            part = 0;
        else if (upper == u'M')
            part = 1;
        else if (upper == u'Y' || upper == u'C')
            part = 2;
        if (part < 0) {
            // Qt reads letters and quotes as format characters: only other characters separate.
            if (!pattern.at(i).isLetter() && pattern.at(i) != u'\'')
                separator += pattern.at(i);
            ++i;
            continue;
        }
        // A run of one letter is one part whatever its length. C and Y may mix within a run, so
        // "CCYY" is a single year.
        qsizetype end = i + 1;
        while (end < pattern.size()) {
            const QChar next = pattern.at(end).toUpper();
            if (next != upper && !(part == 2 && (next == u'Y' || next == u'C')))
                break;
            ++end;
        }
        i = end;
        // A part that turns up in a second run, as in "dd/MM/dd", makes the pattern unusable.
        if (seen[part])
            return u"MM/dd/yyyy"_s;
        seen[part] = true;
        // The current part is already marked as seen, so a separator is written from the second
        // part on and anything before the first is dropped. "CCYY-MM-DD" grows from "yyyy" to
        // "yyyy-MM" to "yyyy-MM-dd".
        if (seen[0] + seen[1] + seen[2] > 1)
            format += separator;
        separator.clear();
        format += part == 0 ? u"dd"_s : part == 1 ? u"MM"_s : u"yyyy"_s;
    }
    if (!seen[0] || !seen[1] || !seen[2])
        return u"MM/dd/yyyy"_s;
    return format;
}

QString DateTimeEditFormat(const QString &pattern)
{
    return DateEditFormat(pattern) + u" HH:mm:ss"_s;
}

double DateTimeToDayNumber(const QDateTime &dateTime)
{
    const int days = DateToDayNumber(dateTime.date());
    // 06:00 on 29 December 1899 is day -1 with fraction 0.25 and gives -1.25.
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day zero the fraction is still counted forwards from midnight, as the stored values do.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DayNumberToDateTime(double dayNumber)
{
    // -1.25 splits into day -1 and fraction 0.25, which reverses the rule of DateTimeToDayNumber.
    const double whole = std::trunc(dayNumber);
    const double fraction = std::fabs(dayNumber - whole);
    const qint64 msecs = std::llround(fraction * 86400000.0);
    QDate date = DayNumberToDate(int(whole));
    // A fraction just below 1 can round up to a full day. Capping it at 23:59:59.999 keeps the
    // time from wrapping to midnight of the same date.
    QTime time = QTime(0, 0).addMSecs(int(std::min<qint64>(msecs, 86399999)));
    return QDateTime(date, time);
}

QColor ColorFromWin(WinColor value)
{
    return QColor(WinRed(value), WinGreen(value), WinBlue(value));
}

WinColor ColorToWin(const QColor &color)
{
    return WinRgb(color.red(), color.green(), color.blue());
}
