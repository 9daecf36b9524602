#pragma once

#include "platform/rtl/rtl.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The document portrait: one row per code of the shown document, one bar per coded passage, drawn at
// its place along the document's length or, stacked, with each code's passages laid end to end. Pure
// layout: the document's codings go in, bars with rectangles and the rows' order come out; the portrait
// widget paints them.

// One coding of the document: its code and its span (first coded character, end object).
struct PortraitMark
{
    QString code;
    int start = 0;
    int end = 0;
};

// A rectangle as the portrait draws it: left and top inside, right and bottom outside.
struct PortraitRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PortraitRect &other) const = default;
};

struct PortraitBar
{
    QString code;
    WinColor colour = 0x0000FF;
    int start = 0;
    int end = 0;
    PortraitRect bounds;   // as last laid out, for hit-testing
};

// The sort orders of the portrait's menu. A stored order outside 1 to 5 (0 among them, which no menu
// item offers) is read as Alphabetical.
enum class PortraitSort : int { Alphabetical = 1, CodebookOrder = 2, FirstAppearance = 3, Importance = 4, Colour = 5 };
PortraitSort PortraitSortOf(int stored);

// The bars of a document's codings: each code's codings taken in the order of their starts, a coding
// that starts at or before the end of the code's current bar extending it (nested, overlapping and
// touching codings make one bar), every other coding a new bar. Bars come in the order of their starts;
// colourOf gives a code's colour.
QList<PortraitBar> BuildPortraitBars(const QList<PortraitMark> &marks,
                                     const std::function<WinColor(const QString &code)> &colourOf);

// The codes of the bars, each once, in the sort order's rows (first row first). Codebook order takes
// each code's first place in codebookNames (tree order; codes not in it come last); ties go
// alphabetically, without regard to case.
QStringList SortPortraitCodes(const QList<PortraitBar> &bars, PortraitSort order, const QStringList &codebookNames);

// The bars stacked: sorted by code name, then by start.
void SortBarsForStacking(QList<PortraitBar> &bars);

struct PortraitLayout
{
    int rowHeight = 0;
    int penWidth = 0;   // the bevelled frame's width: 3 when rows are higher than 5 pixels, else 0
    int inset = 0;      // 1 when rows are higher than 5 pixels, else 0
};

// Lays the bars out on a picture of width x height for a document of documentLength characters, rows in
// the order of codes: rows are height div codes high; positional bars run from round(scale x start) + 1
// to round(scale x end) - 1, stacked bars lie end to end from the left. A bar always keeps at least one
// pixel of width and height. Bars whose code is not in codes get an empty rectangle.
PortraitLayout LayoutPortraitBars(QList<PortraitBar> &bars, const QStringList &codes, int width, int height,
                                  int documentLength, bool stacked);

// The first bar whose rectangle holds the point; -1 for none.
int PortraitBarAt(const QList<PortraitBar> &bars, int x, int y);

// The header's font size for rows of rowHeight: from 8 down to 3 while the text height at that size
// (textHeight) exceeds the row height.
int PortraitHeaderFontSize(int rowHeight, const std::function<int(int pointSize)> &textHeight);
// The top of a code's name in the header: row x h + h - (textHeight + h) div 2 + 1.
int PortraitHeaderTextTop(int row, int rowHeight, int textHeight);

// A bar's frame colour: each channel c becomes c + 0.4 x (255 - c), rounded.
WinColor LightenedColour(WinColor colour);
// A bar's shadow line: each channel c becomes round(c x 0.7).
WinColor DarkenedColour(WinColor colour);

// The zoom steps: 1, 2, 4, 8, 16.
inline constexpr int PortraitMaxZoom = 16;
int PortraitZoomIn(int zoom);
int PortraitZoomOut(int zoom);
