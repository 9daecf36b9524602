#pragma once

#include "platform/rtl/rtl.h"

#include <QFont>
#include <QString>

// A font as one line of text, as the tag-cloud options keep their font in the program settings: colour
// (signed decimal), height (negative: the character height in pixels), family, pitch (0 default,
// 1 variable, 2 fixed), pixels per inch and point size, each followed by a TAB, then four letters "y" or
// "n" for bold, italic, underline and strike-out. A 10-point bold Arial in the window text colour on a
// 96-pixel-per-inch screen reads "-16777208\t-13\tArial\t0\t96\t10\tynnn".

// The default text colour of a font: the system's window text colour.
inline constexpr WinColor WindowTextColor = 0xFF000008;

QString FontToString(const QFont &font, WinColor color, int pixelsPerInch = 96);
// Sets font and color from a font string, field by field in the string's order (the size, set last,
// decides the height); an empty text changes nothing, and a field that is missing or not a number stops
// there, leaving what was set before.
void StringToFont(const QString &text, QFont &font, WinColor &color);
// The text before the first separator of source (all of it when there is none); with remove, the token
// and its separator leave source (which empties when there is no separator).
void SplitToken(QChar separator, QString &source, bool remove, QString &token);
