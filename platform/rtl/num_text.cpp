/*
 * Decides which keys a numeric box accepts and corrects its text afterwards. FilterNumKey builds
 * the text a key would produce and lets NumTextAcceptable judge it, so unfinished input such as
 * "-" can stand while typing. ClampNumText reads the finished text through NumTextToFloat and
 * writes a bound through NumFloatText, with the locale's separator.
 */
#include "platform/rtl/num_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QChar LocaleDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QString NormalizeDecimalSeparators(const QString &text, QChar separator)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == u',' || c == u'.')
            c = separator;
    }
    return result;
}

double NumTextToFloat(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (ok)
            *ok = true;
        return 0;
    }
    // Read with "." whatever the locale, so that no group separator is taken for a decimal one.
    const QString plain = NormalizeDecimalSeparators(trimmed, u'.');
    bool read = false;
    // "1,5" reads as 1.5, whereas "1.234,5" becomes "1.234.5" and does not read.
    const double value = QLocale::c().toDouble(plain, &read);
    const bool good = read && std::isfinite(value);
    if (ok)
        *ok = good;
    return good ? value : 0;
}

QString NumFloatText(double value)
{
    return NormalizeDecimalSeparators(QString::number(value, 'g', 15), LocaleDecimalSeparator());
}

bool NumTextAcceptable(const QString &text, NumKeyRules rules, QChar separator)
{
    int separators = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9')
            continue;
        if (c == separator) {
            if (rules.integerOnly || ++separators > 1)
                return false;
            continue;
        }
        if (c == u'-') {
            if (rules.positiveOnly || i != 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

QChar FilterNumKey(QChar key, const QString &text, int selectionStart, int selectionLength, NumKeyRules rules,
                   QChar separator)
{
    if (key == u',' || key == u'.')
        key = separator;
    if (!(key >= u'0' && key <= u'9') && key != separator && key != u'-')
        return {};
    // Start and length are brought inside the text first, so a selection that no longer fits it
    // cannot reach past its end.
    const int start = std::clamp(selectionStart, 0, int(text.size()));
    const int length = std::clamp(selectionLength, 0, int(text.size()) - start);
    QString candidate = text;
    // With the cursor at 0, "-" turns "12" into "-12" and passes; at 1 it would give "1-2" and is
    // dropped.
    candidate.replace(start, length, QString(key));
    return NumTextAcceptable(candidate, rules, separator) ? key : QChar();
}

NumClamp ClampNumText(const QString &text, double minimum, double maximum)
{
    NumClamp result{text, false};
    bool ok = false;
    const double value = NumTextToFloat(text, &ok);
    // An empty text reads as 0, so with a minimum of 1 it becomes "1" and beeps. A text within the
    // range is returned as typed, without reformatting.
    if (!ok || !(value >= minimum)) {
        result.text = NumFloatText(minimum);
        result.beep = true;
        return result;
    }
    if (value > maximum) {
        result.text = NumFloatText(maximum);
        result.beep = true;
    }
    return result;
}
