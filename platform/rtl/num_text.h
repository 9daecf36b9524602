#pragma once

#include <QChar>
#include <QString>

// The rules of the numeric edit box (platform/widgets/num_edit.h), without a window: which typed key
// goes in, how its text reads as a number and how it is kept in range.

// The decimal separator of the program's locale (QLocale()).
QChar LocaleDecimalSeparator();
// Every "," and "." of text becomes separator.
QString NormalizeDecimalSeparators(const QString &text, QChar separator);

// The text read as a number, "," and "." both taken as the decimal separator; an empty text (blanks
// only) is 0. ok (when given) is false for a text that does not read, which then gives 0.
double NumTextToFloat(const QString &text, bool *ok = nullptr);
// The value in the general float format (at most 15 significant digits) with the locale's separator.
QString NumFloatText(double value);

struct NumKeyRules
{
    bool integerOnly = false;   // no decimal separator
    bool positiveOnly = false;  // no minus sign
};

// Whether text may stand in the box: digits, at most one separator (none when integerOnly) and at most
// one "-", only as the first character (none when positiveOnly).
bool NumTextAcceptable(const QString &text, NumKeyRules rules, QChar separator);

// What a typed character puts into the box whose text is text with the selection [selectionStart,
// selectionStart + selectionLength) (the cursor when the length is 0): "," and "." become separator; a
// character that is no digit, separator or "-", or that would make the text unacceptable, gives a null
// QChar (the key is dropped).
QChar FilterNumKey(QChar key, const QString &text, int selectionStart, int selectionLength, NumKeyRules rules,
                   QChar separator);

struct NumClamp
{
    QString text;      // the box's text after leaving it
    bool beep = false; // the text was corrected
};
// The range check when the box loses the focus: a text that does not read, or a value below minimum,
// becomes minimum; then a value above maximum becomes maximum; each correction beeps.
NumClamp ClampNumText(const QString &text, double minimum, double maximum);
