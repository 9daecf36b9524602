/*
 * Copies a Qt item model into a table of strings and reads such strings back as numbers, dates or
 * length-limited UTF-8 bytes. A number normally goes through GridNumberReader, which tries a fast
 * ASCII route and hands what it can't settle to ParseGridNumber, whose locale is cached per
 * thread. A date is split at its first blank or 'T', the date half is tried in ISO order and then
 * in the program's own order, and ParseTime reads the other half. The parsers write their output
 * arguments on success alone, so a caller's values survive a false.
 */
#include "exchange/export_table.h"

#include "store/project/data_module.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

ExportTable ExportTableFromModel(const QAbstractItemModel &model, GridNames names)
{
    ExportTable grid;
    const int rows = model.rowCount();
    const int columns = model.columnCount();
    grid.reserve(rows + 1);
    // With GridNames::InFirstRow nothing is added here, because model row 0 becomes table row 0 by
    // itself in the loop below. An empty model therefore gives an empty table in that case, but a
    // lone header row with InHeader.
    if (names == GridNames::InHeader) {
        QStringList header;
        header.reserve(columns);
        for (int column = 0; column < columns; ++column)
            header.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        grid.append(header);
    }
    for (int row = 0; row < rows; ++row) {
        QStringList cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
        grid.append(cells);
    }
    return grid;
}

int GridColumnCount(const ExportTable &grid)
{
    // Starts at 0, so a table without rows has no columns.
    qsizetype columns = 0;
    for (const QStringList &row : grid)
        columns = std::max(columns, row.size());
    return int(columns);
}

QString GridCell(const ExportTable &grid, int row, int column)
{
    // The column is checked against this row's own length, not the widest row, because QList::at
    // must not be called past the end of a short row.
    if (row < 0 || row >= grid.size() || column < 0 || column >= grid.at(row).size())
        return QString();
    return grid.at(row).at(column);
}

bool ParseGridNumber(const QString &text, double &value, int *decimals)
{
    // The locale is looked up once per thread and again only when the default changes.
    struct CachedLocale
    {
        QLocale locale;
        QString decimalPoint;
        QLocale defaultAtSetUp;
    };
    static thread_local CachedLocale cache{QLocale::c(), u"."_s, QLocale::c()};
    static thread_local bool ready = false;
    const QLocale current;
    // The comparison uses an unaltered copy of the default locale. cache.locale has other number
    // options, which QLocale's equality also compares, so testing against it would normally repeat
    // the set-up at each call.
    if (!ready || !(current == cache.defaultAtSetUp)) {
        cache.locale = current;
        cache.locale.setNumberOptions(QLocale::RejectGroupSeparator);
        cache.decimalPoint = cache.locale.decimalPoint();
        cache.defaultAtSetUp = current;
        ready = true;
    }
    if (text.isEmpty())
        return false;
    // Only digits, signs, separators and exponents make numbers; anything else is text at once.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u'e' || u == u'E' || u == u'.' || u == u','
              || u == u' ' || u > 0x7F))
            return false;
    }
    // A leading zero before another digit makes an identifier ("007", "-010"): text, or its zeros go.
    const qsizetype first = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    // "0" has no following character and "0.5" has no digit after its zero, so both go on as
    // numbers.
    if (first + 1 < text.size() && text.at(first) == u'0' && text.at(first + 1).isDigit())
        return false;
    bool ok = false;
    const double parsed = cache.locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    if (decimals) {
        // Counts what follows the separator, not just digits: "1.50" gives 4 - 1 - 1 = 2, while
        // "1.5e3" gives 3 because the exponent is counted too.
        const qsizetype at = text.indexOf(cache.decimalPoint);
        *decimals = at < 0 ? 0 : int(text.size() - at - cache.decimalPoint.size());
    }
    return true;
}

GridNumberReader::GridNumberReader()
{
    // The fast route reads '.' alone as the decimal point, so under a locale with another one each
    // text goes to ParseGridNumber.
    m_plain = QLocale().decimalPoint() == u"."_s;
}

bool GridNumberReader::read(const QString &text, double &value, int *decimals) const
{
    // False from readPlain means "not plain", not "no number": "1e5" or "+3" still succeeds in
    // ParseGridNumber.
    if (m_plain && readPlain(text, value, decimals))
        return true;
    return ParseGridNumber(text, value, decimals);
}

bool GridNumberReader::readPlain(const QString &text, double &value, int *decimals)
{
    // Sizes the stack buffer; the length check below keeps the copying loops inside it.
    constexpr qsizetype Longest = 24;
    const qsizetype size = text.size();
    if (size == 0 || size > Longest)
        return false;
    char bytes[Longest];
    qsizetype i = 0;
    if (text.at(0) == u'-')
        bytes[i] = '-', ++i;
    const qsizetype wholeStart = i;
    while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9')
        bytes[i] = char(text.at(i).unicode()), ++i;
    const qsizetype wholeDigits = i - wholeStart;
    // Refuses "-", ".5" and "007", but lets "0" and "0.25" through.
    if (wholeDigits == 0 || (wholeDigits > 1 && text.at(wholeStart) == u'0'))
        return false;
    qsizetype fraction = 0;
    if (i < size && text.at(i) == u'.') {
        bytes[i] = '.', ++i;
        const qsizetype fractionStart = i;
        while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9')
            bytes[i] = char(text.at(i).unicode()), ++i;
        fraction = i - fractionStart;
        // "5." has no digit after the point and is left to ParseGridNumber.
        if (fraction == 0)
            return false;
    }
    if (i != size)
        return false;
    double parsed = 0;
    // std::from_chars ignores the locale and needs no terminating zero, so the buffer is passed by
    // its length. It must use up the whole text to count.
    const auto [end, error] = std::from_chars(bytes, bytes + size, parsed);
    if (error != std::errc() || end != bytes + size || !std::isfinite(parsed))
        return false;
    value = parsed;
    if (decimals)
        *decimals = int(fraction);
    return true;
}

namespace {

// The year of a two-digit year text: the one within 50 years of today.
int FullYear(int year, qsizetype digits)
{
    if (digits > 2)
        return year;
    const int now = QDate::currentDate().year();
    // Puts the year in this century, then moves it by 100 if it falls outside now - 50 to now +
    // 49. If today were in 2030, 75 would stay 2075, but 85 would give 2085, beyond 2079, and
    // become 1985.
    int full = now - now % 100 + year;
    if (full > now + 49)
        full -= 100;
    else if (full < now - 50)
        full += 100;
    return full;
}

// The number a few ASCII digits make.
int digitsValue(QStringView digits)
{
    // Does no checking: callers pass at most four characters already tested as ASCII digits, so
    // the value can't overflow.
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

bool ParseTime(const QString &text, QTime &time)
{
    static const QRegularExpression pattern(
        u"^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,3}))?)?(?:\\s*([AaPp])[Mm])?$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const QString fraction = match.captured(4);
    // The digits are a decimal fraction, so they are padded on the right: "5" becomes "500" and
    // "25" becomes "250" milliseconds.
    const int msec = fraction.isEmpty() ? 0 : (fraction + u"00"_s).left(3).toInt();
    const QString half = match.captured(5).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return false;
        // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM is 0, 12 PM is
        // 12 and 3 PM is 15.
        hour = hour % 12 + (half == u"P"_s ? 12 : 0);
    }
    if (!QTime::isValid(hour, minute, second, msec))
        return false;
    time = QTime(hour, minute, second, msec);
    return true;
}

} // namespace

bool ParseGridDate(const QString &text, GridDateText &result)
{
    // A cheap test that turns away most ordinary text before any splitting.
    if (text.isEmpty() || !text.at(0).isDigit()
        || !(text.contains(ProgramDateSeparator) || text.contains(u'-')))
        return false;
    QString datePart = text;
    QString timePart;
    qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        blank = text.indexOf(u'T');
    if (blank > 0) {
        datePart = text.left(blank);
        timePart = text.mid(blank + 1).trimmed();
        // A blank or 'T' with nothing after it makes the text no date, rather than a date without
        // a time.
        if (timePart.isEmpty())
            return false;
    }

    QDate date;
    // yyyy-M-d, the month and day of one or two digits (a line feed may end it).
    QStringView iso(datePart);
    if (iso.endsWith(u'\n'))
        iso.chop(1);
    const qsizetype monthDash = iso.indexOf(u'-');
    const qsizetype dayDash = monthDash < 0 ? -1 : iso.indexOf(u'-', monthDash + 1);
    const auto digits = [](QStringView part, qsizetype least, qsizetype most) {
        return part.size() >= least && part.size() <= most
               && std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // The order of the tests matters: dayDash must be known to exist before the slices use it.
    // "2024-3-7" has dashes at 4 and 6, giving month "3" and day "7".
    if (monthDash == 4 && dayDash > 0 && digits(iso.left(4), 4, 4) && digits(iso.sliced(5, dayDash - 5), 1, 2)
        && digits(iso.sliced(dayDash + 1), 1, 2)) {
        date = QDate(digitsValue(iso.left(4)), digitsValue(iso.sliced(5, dayDash - 5)),
                     digitsValue(iso.sliced(dayDash + 1)));
    } else {
        std::array<QStringView, 3> parts;
        const QStringView whole(datePart);
        qsizetype count = 0;
        for (qsizetype from = 0;;) {
            const qsizetype separator = whole.indexOf(ProgramDateSeparator, from);
            // Tested before the write, so a fourth part ends the parse instead of running past the
            // array.
            if (count == 3)
                return false;
            parts[size_t(count++)] = separator < 0 ? whole.sliced(from) : whole.sliced(from, separator - from);
            if (separator < 0)
                break;
            from = separator + 1;
        }
        if (count != 3)
            return false;
        for (const QStringView part : parts) {
            if (part.isEmpty() || part.size() > 4
                || !std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                return false;
        }
        // The order of day, month and year in the program's short date format.
        const qsizetype dayAt = ProgramShortDateFormat.indexOf(u'd');
        const qsizetype monthAt = ProgramShortDateFormat.indexOf(u'M');
        const qsizetype yearAt = ProgramShortDateFormat.indexOf(u'y');
        if (dayAt < 0 || monthAt < 0 || yearAt < 0)
            return false;
        // A field's place is the number of fields whose letter comes earlier in the format. For
        // "M/d/yyyy" the letters stand at 0, 2 and 4, so month is part 0, day part 1 and year part
        // 2.
        const auto rank = [&](qsizetype at) {
            return int(at > dayAt) + int(at > monthAt) + int(at > yearAt);
        };
        const QStringView yearText = parts.at(size_t(rank(yearAt)));
        if (yearText.size() == 3)
            return false;
        const int year = FullYear(digitsValue(yearText), yearText.size());
        const QStringView monthText = parts.at(size_t(rank(monthAt)));
        const QStringView dayText = parts.at(size_t(rank(dayAt)));
        // Up to four digits were let through above because it wasn't yet known which part was the
        // year.
        if (monthText.size() > 2 || dayText.size() > 2)
            return false;
        date = QDate(year, digitsValue(monthText), digitsValue(dayText));
    }
    if (!date.isValid() || date.year() < 1)
        return false;

    QTime time(0, 0);
    if (!timePart.isEmpty() && !ParseTime(timePart, time))
        return false;
    // In UTC no clock time is skipped by daylight saving, so the time read is the time kept.
    // hasTime tells a written 00:00 from a date alone.
    result.value = QDateTime(date, time, Qt::UTC);
    result.hasTime = !timePart.isEmpty();
    return true;
}

QByteArray CutUtf8(const QByteArray &bytes, qsizetype maxBytes)
{
    if (bytes.size() <= maxBytes)
        return bytes;
    // The byte at end is the first that doesn't fit. For "aé" (61 C3 A9) and a limit of 2, A9 is a
    // continuation byte, so end drops to 1 and "a" remains. A negative limit gives an empty
    // result.
    qsizetype end = std::max<qsizetype>(maxBytes, 0);
    // Back up over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

QByteArray Utf8Within(const QString &text, qsizetype maxBytes)
{
    return CutUtf8(text.toUtf8(), maxBytes);
}
