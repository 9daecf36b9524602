/*
 * Reads a date, and a time if there is one, out of free text. ExtractDate first lets the locale's
 * own parser try the whole text, then falls back to splitting it into words. Each word is marked
 * with the date parts it could be, and the resulting string of digits is searched for three
 * neighbouring words that fit the chosen order. The word tables are kept per locale name in a
 * static cache. Output values are written only on success, so a caller's variable is unchanged
 * when false comes back.
 */
#include "casevars/date_finder.h"

#include "platform/rtl/rtl.h"

#include <QHash>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Keys are upper case, because ExtractDate looks up words only after upper-casing the text.
struct DateWords
{
    QHash<QString, int> months;
    QHash<QString, int> days;
};

// The fixed words; the locale's month names are added per locale.
DateWords fixedWords()
{
    DateWords words;
    // The line index gives the month. The numbers at the end of each line let a numeric month
    // match in the same lookup as a name.
    const char *const months[12] = {
        "JAN JANUARY JANVIER JANV ENERO 1 01",
        "FEB F\u00c9VR FEVR FEBRUARY F\u00c9V F\u00c9VRIER FEBRERO 2 02",
        "MAR MARCH MARS MARZO 3 03",
        "APR APRIL AVRIL AVR ABRIL ABR 4 04",
        "MAY MAI MAYO 5 05",
        "JUN JUNE JUIN JUNIO 6 06",
        "JUL JUILLET JUI JULY JULIO 7 07",
        "AUG AUGUST AO\u00dbT AOUT AGOSTO 8 08",
        "SEP SET SEPT SEPTEMBER SEPTEMBRE SEPTIEMBRE 9 09",
        "OCT OCTOBER OCTOBRE OCTUBRE 10",
        "NOV NOVEMBER NOVEMBRE NOVIEMBRE 11",
        "DEC D\u00c9C DIC DECEMBER D\u00c9CEMBRE DICIEMBRE 12",
    };
    for (int m = 0; m < 12; ++m) {
        for (const QString &word : QString::fromUtf8(months[m]).split(u' ', Qt::SkipEmptyParts))
            words.months.insert(word, m + 1);
    }
    const QHash<int, QString> extra{
        {1, u"1ST 1ER FIRST"_s},  {2, u"2ND SECOND"_s},   {3, u"3RD THIRD"_s},     {4, u"4TH FOURTH"_s},
        {5, u"5TH FIFTH"_s},      {6, u"6TH SIXTH"_s},    {7, u"7TH SEVENTH"_s},   {8, u"8TH"_s},
        {9, u"9TH NINTH"_s},      {10, u"10TH TENTH"_s},  {11, u"11TH ELEVENTH"_s}, {12, u"12TH"_s},
        {21, u"21ST 21TH"_s},     {22, u"22TH 22ND"_s},   {23, u"23RD 23TH"_s},    {31, u"31ST 31TH"_s},
    };
    for (int d = 1; d <= 31; ++d) {
        words.days.insert(QString::number(d), d);
        // Single-digit days are also known with a leading zero, so both 7 and 07 are day 7.
        if (d < 10)
            words.days.insert(u'0' + QString::number(d), d);
        // Days without an entry above get the number plus TH, so 13 is also found as 13TH.
        const QString forms = extra.value(d, QString::number(d) + u"TH"_s);
        for (const QString &word : forms.split(u' ', Qt::SkipEmptyParts))
            words.days.insert(word, d);
    }
    return words;
}

// The words for a locale, built once per locale name.
const DateWords &wordsFor(const QLocale &locale)
{
    static QHash<QString, DateWords> cache;
    const QString key = locale.name();
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    DateWords words = fixedWords();
    for (int m = 1; m <= 12; ++m) {
        QStringList names{locale.monthName(m, QLocale::LongFormat), locale.monthName(m, QLocale::ShortFormat),
                          locale.standaloneMonthName(m, QLocale::LongFormat),
                          locale.standaloneMonthName(m, QLocale::ShortFormat)};
        for (QString name : names) {
            name = name.toUpper();
            // Short names such as "janv." lose their dot, since the word splitter never leaves
            // punctuation inside a word.
            const qsizetype dot = name.indexOf(u'.');
            if (dot >= 0)
                name.remove(dot, 1);
            // A word already known keeps its month; the locale only adds to the fixed words.
            if (!name.isEmpty() && !words.months.contains(name))
                words.months.insert(name, m);
        }
    }
    return *cache.insert(key, words);
}

bool isSkippedWord(const QString &word)
{
    return word == u"OF"_s || word == u"DAY"_s || word == u"JOUR"_s || word == u"DE"_s;
}

// Accepts plain digits from 1 to 2199; 0 means that the word is no year, which is how the fits
// test in ExtractDate reads it.
int yearOf(const QString &word)
{
    for (const QChar ch : word) {
        if (!ch.isDigit())
            return 0;
    }
    bool ok = false;
    const int year = word.toInt(&ok);
    return ok && year >= 1 && year <= 2199 ? year : 0;
}

// 30 gives 2030, 31 gives 1931, and 476 stays as it is.
int fullYear(int year)
{
    if (year >= 100)
        return year;
    return year <= 30 ? 2000 + year : 1900 + year;
}

// The digits are sums of 1, 2 and 4 for a word that fits the first, second and third position of
// the order. Every entry has 1 in its first digit, 2 in its second and 4 in its third. The list is
// in order of preference: 124, where each word fits just one position, is tried first and 777,
// where each fits all three, last.
constexpr std::array<int, 64> kSignatures = {
    124, 125, 126, 127, 134, 164, 174, 324, 524, 724, 135, 136, 137, 165, 166, 167, 175, 176, 177, 325, 326, 327,
    525, 526, 527, 725, 726, 727, 364, 564, 764, 534, 574, 334, 374, 734, 774, 565, 566, 567, 535, 536, 537, 365,
    366, 367, 765, 766, 767, 575, 576, 577, 335, 336, 337, 375, 376, 377, 735, 736, 737, 775, 776, 777};

} // namespace

DateOrder LocaleDateOrder(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(u'd');
    const qsizetype m = format.indexOf(u'M');
    const qsizetype y = format.indexOf(u'y');
    if (y >= 0 && (m < 0 || y < m) && (d < 0 || y < d))
        return DateOrder::YMD;
    if (d >= 0 && m >= 0 && d < m)
        return DateOrder::DMY;
    // Also the answer when the format lacks a day or month letter and does not start with the
    // year.
    return DateOrder::MDY;
}

bool ParseDateText(const QString &text, const QLocale &locale, QDateTime *value)
{
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty())
        return false;
    for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        QDateTime stamp = locale.toDateTime(trimmed, type);
        QString format = locale.dateTimeFormat(type);
        if (!stamp.isValid()) {
            // A text without a time fails as date-and-time, so it is tried as a date at midnight.
            // The format is switched along with it, because the year test below must look at the
            // format that matched.
            const QDate date = locale.toDate(trimmed, type);
            if (date.isValid()) {
                stamp = QDateTime(date, QTime(0, 0));
                format = locale.dateFormat(type);
            }
        }
        if (!stamp.isValid())
            continue;
        if (!format.contains(u"yyy"_s)) {
            // A two-digit year reads as the finder reads it: 30 and below in this century.
            const int year = fullYear(stamp.date().year() % 100);
            stamp.setDate(QDate(year, stamp.date().month(), stamp.date().day()));
        }
        *value = stamp;
        return true;
    }
    return false;
}

void RemoveTimeText(QString &text)
{
    text = Trim(text);
    // A text without a blank is left whole, even if it is nothing but a time.
    if (!text.contains(u' '))
        return;
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return;
    qsizetype start = colon;
    while (start > 0 && text.at(start - 1).isDigit())
        --start;
    // Starts again from the first hour digit and runs over the whole time: "12/05/2020 10:30 PM"
    // keeps its date and a loose PM, which later fits no date part.
    qsizetype end = start;
    static const QString timeChars = u":hmsHMS"_s;
    while (end < text.size() && (text.at(end).isDigit() || timeChars.contains(text.at(end))))
        ++end;
    text.remove(start, end - start);
}

int TakeTimeField(QString &text)
{
    const qsizetype colon = text.indexOf(u':');
    QString field = colon < 0 ? text : text.left(colon);
    // Shortens the text past the colon, so repeated calls walk through the fields: "9:05" gives 9,
    // 5, 0, 0.
    text = colon < 0 ? QString() : text.mid(colon + 1);
    if (field.size() > 1 && field.startsWith(u'0'))
        field.remove(0, 1);
    return field.toInt();
}

bool ExtractTime(const QString &text, QTime *time)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return false;
    qsizetype start = colon;
    while (start > 0 && text.at(start - 1).isDigit())
        --start;
    qsizetype end = colon;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == u':'))
        ++end;
    QString run = text.mid(start, end - start);
    int hour = TakeTimeField(run);
    const int minute = TakeTimeField(run);
    const int second = TakeTimeField(run);
    const int millisecond = TakeTimeField(run);
    const QString rest = Trim(text.mid(end)).toUpper();
    if (rest.startsWith(u"PM"_s) && hour < 12)
        hour += 12;
    else if (rest.startsWith(u"AM"_s) && hour == 12)
        hour = 0;
    // Refuses out-of-range fields such as hour 25. "3:05 pm" arrives here as 15:05 and "12:10 am"
    // as 0:10.
    const QTime found(hour, minute, second, millisecond);
    if (!found.isValid())
        return false;
    *time = found;
    return true;
}

bool ExtractDate(const QString &text, QDateTime *value, DateOrder order, const QLocale &locale)
{
    // Skipped when the orders differ, as the locale would then swap day and month in a text such
    // as 3/4/2020.
    if (LocaleDateOrder(locale) == order && ParseDateText(text, locale, value))
        return true;
    QString work = text;
    // The time goes first, or its digits would be taken for a day, month or year.
    RemoveTimeText(work);
    // The added blank closes the last word in the loop below.
    work = work.toUpper() + u' ';

    QStringList tokens;
    QString token;
    for (const QChar ch : std::as_const(work)) {
        if (ch.isLetterOrNumber()) {
            token += ch;
        } else if (!token.isEmpty()) {
            // Filler words are dropped so that the three parts become neighbours: "5 de mayo de
            // 2020" leaves 5, MAYO, 2020.
            if (!isSkippedWord(token))
                tokens << token;
            token.clear();
        }
    }
    const DateWords &words = wordsFor(locale);
    // The component each position of the order stands for: 0 month, 1 day, 2 year.
    std::array<int, 3> parts{};
    switch (order) {
    case DateOrder::MDY:
        parts = {0, 1, 2};
        break;
    case DateOrder::DMY:
        parts = {1, 0, 2};
        break;
    case DateOrder::YMD:
        parts = {2, 0, 1};
        break;
    }
    auto fits = [&](const QString &word, int part) {
        switch (part) {
        case 0:
            return words.months.contains(word);
        case 1:
            return words.days.contains(word);
        default:
            return yearOf(word) > 0;
        }
    };
    QString pattern;
    for (const QString &word : std::as_const(tokens)) {
        int digit = 0;
        for (int position = 0; position < 3; ++position) {
            if (fits(word, parts[position]))
                digit |= 1 << position;
        }
        // One digit per word keeps pattern and tokens at the same index. In MDY order "12/05/2020"
        // gives 774: 12 and 05 fit all three positions, 2020 only the year.
        pattern += QChar(u'0' + digit);
    }
    for (const int signature : kSignatures) {
        const qsizetype at = pattern.indexOf(QString::number(signature));
        if (at < 0)
            continue;
        int month = 0, day = 0, year = 0;
        for (int position = 0; position < 3; ++position) {
            const QString &word = tokens.at(at + position);
            switch (parts[position]) {
            case 0:
                month = words.months.value(word);
                break;
            case 1:
                day = words.days.value(word);
                break;
            default:
                year = fullYear(yearOf(word));
                break;
            }
        }
        const QDate date(year, month, day);
        // The first signature found decides; an impossible date such as 31 February ends the
        // search without trying looser ones.
        if (!date.isValid())
            return false;
        QTime time(0, 0);
        // A colon that yields no valid time refuses the whole text, while a text without a colon
        // gets midnight.
        if (text.contains(u':') && !ExtractTime(text, &time))
            return false;
        *value = QDateTime(date, time);
        return true;
    }
    return false;
}
