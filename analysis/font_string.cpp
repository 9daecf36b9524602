/*
 * Stores a font and its colour as one line of TAB-separated text and reads it back. Six fields
 * each end in a TAB, and four style letters follow without separators, so writer and reader must
 * agree on the order. Reading applies each field as it goes and stops at the first missing or
 * unreadable one, leaving the remaining settings as the caller had them.
 */
#include "analysis/font_string.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The pitch ordinals of the stored text.
constexpr int DefaultPitch = 0;
constexpr int FixedPitch = 2;

// The value is touched only on success.
bool readInt(const QString &field, int &value)
{
    bool ok = false;
    const int read = field.trimmed().toInt(&ok);
    if (ok)
        value = read;
    return ok;
}

} // namespace

QString FontToString(const QFont &font, WinColor color, int pixelsPerInch)
{
    // Qt reports a point size of -1 for a font set in pixels, so the size is then worked out from
    // the pixels.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / pixelsPerInch;
    const int size = int(std::lround(points));
    // A negative height is the Windows way of giving the character height without internal
    // leading: 12 points at 96 pixels per inch give -16.
    const int height = -int(std::lround(points * pixelsPerInch / 72.0));
    const QChar tab = u'\t';
    QString text;
    text += QString::number(qint32(color)) + tab;
    text += QString::number(height) + tab;
    text += font.family() + tab;
    text += QString::number(font.fixedPitch() ? FixedPitch : DefaultPitch) + tab;
    text += QString::number(pixelsPerInch) + tab;
    text += QString::number(size) + tab;
    for (const bool flag : {font.bold(), font.italic(), font.underline(), font.strikeOut()})
        text += flag ? u'y' : u'n';
    return text;
}

void StringToFont(const QString &text, QFont &font, WinColor &color)
{
    if (text.isEmpty())
        return;
    // Colour, height, family, pitch, pixels per inch, size, styles; the last field present takes the rest.
    QStringList fields;
    QString rest = text;
    // Stops after six fields so that the style letters remain in rest.
    while (fields.size() < 6 && !rest.isEmpty()) {
        QString field;
        SplitToken(u'\t', rest, true, field);
        fields.append(field);
    }
    int number = 0;
    if (fields.size() < 1 || !readInt(fields.at(0), number))
        return;
    color = WinColor(qint32(number));
    if (fields.size() < 2 || !readInt(fields.at(1), number))
        return;
    // The sign is dropped because Qt takes only positive pixel sizes.
    if (number != 0)
        font.setPixelSize(std::abs(number));
    if (fields.size() < 3)
        return;
    font.setFamily(fields.at(2));
    if (fields.size() < 4 || !readInt(fields.at(3), number))
        return;
    font.setFixedPitch(number == FixedPitch);
    // The pixels per inch only tell how the height was measured.
    if (fields.size() < 5 || !readInt(fields.at(4), number))
        return;
    if (fields.size() < 6 || !readInt(fields.at(5), number))
        return;
    // Setting the point size replaces the pixel size set above, which therefore lasts only when
    // this field is missing, unreadable or not positive.
    if (number > 0)
        font.setPointSize(number);
    // A missing letter switches its style off, just as "n" does.
    font.setBold(rest.size() > 0 && rest.at(0) == u'y');
    font.setItalic(rest.size() > 1 && rest.at(1) == u'y');
    font.setUnderline(rest.size() > 2 && rest.at(2) == u'y');
    font.setStrikeOut(rest.size() > 3 && rest.at(3) == u'y');
}

void SplitToken(QChar separator, QString &source, bool remove, QString &token)
{
    // Without a separator the whole source is the token, and removal empties the source, which
    // ends a loop that splits until nothing is left.
    const qsizetype at = source.indexOf(separator);
    token = at < 0 ? source : source.left(at);
    if (remove)
        source = at < 0 ? QString() : source.mid(at + 1);
}
