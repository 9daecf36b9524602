/*
 * Turns a document's coded spans into bars, orders the codes into rows and gives each bar its
 * rectangle. The usual path is to build the bars, sort the codes, sort the bars as well when they
 * are to be stacked, and then lay them out. Layout writes the rectangles into the bars themselves,
 * and hit-testing reads them there, so it answers for the last layout. The remaining functions
 * work out header text, shades and zoom steps from their arguments alone.
 */
#include "analysis/document_portrait.h"

#include <QHash>

#include <algorithm>
#include <climits>

namespace {

// Case decides only between names that are otherwise equal, so "Ab" and "ab" still have a fixed
// order and compare equal only when identical.
int compareNames(const QString &a, const QString &b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded : QString::compare(a, b, Qt::CaseSensitive);
}

int channelLightened(int c)
{
    // Moves the channel 40 percent of the way to 255: 0 becomes 102, 100 becomes 162 and 255
    // stays.
    return int(Round(c + 0.4 * (255 - c)));
}

int channelDarkened(int c)
{
    return int(Round(c * 0.7));
}

} // namespace

PortraitSort PortraitSortOf(int stored)
{
    if (stored < 1 || stored > 5)
        return PortraitSort::Alphabetical;
    return PortraitSort(stored);
}

QList<PortraitBar> BuildPortraitBars(const QList<PortraitMark> &marks,
                                     const std::function<WinColor(const QString &code)> &colourOf)
{
    // The caller's list is left unsorted; the stable sort keeps codings with the same start in
    // their given order.
    QList<PortraitMark> ordered = marks;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PortraitMark &a, const PortraitMark &b) { return a.start < b.start; });
    QList<PortraitBar> bars;
    // Positions are kept instead of pointers, because appending to bars may move its elements.
    QHash<QString, qsizetype> current;   // code -> its bar being extended
    QHash<QString, WinColor> colours;
    for (const PortraitMark &mark : std::as_const(ordered)) {
        const auto open = current.constFind(mark.code);
        if (open != current.cend()) {
            PortraitBar &bar = bars[*open];
            // For one code, spans 0-10, 5-8 and 10-15 make a single bar 0-15, and 16-20 then
            // starts a new one. The larger end is kept so that a nested span cannot shorten the
            // bar.
            if (mark.start <= bar.end) {
                bar.end = std::max(bar.end, mark.end);
                continue;
            }
        }
        // The colour is asked for once per code and then remembered.
        auto colour = colours.constFind(mark.code);
        if (colour == colours.cend())
            colour = colours.insert(mark.code, colourOf ? colourOf(mark.code) : WinColor(0x0000FF));
        PortraitBar bar;
        bar.code = mark.code;
        bar.colour = *colour;
        bar.start = mark.start;
        // A span that ends before it starts becomes a bar of length zero.
        bar.end = std::max(mark.start, mark.end);
        // The size before the append is the new bar's index; it replaces the code's earlier bar,
        // which can no longer grow.
        current.insert(mark.code, bars.size());
        bars.append(bar);
    }
    return bars;
}

QStringList SortPortraitCodes(const QList<PortraitBar> &bars, PortraitSort order, const QStringList &codebookNames)
{
    struct Entry
    {
        QString code;
        // Its meaning depends on the sort order, but the smaller key always comes first.
        // Alphabetical leaves it unused.
        qint64 key = 0;
    };
    QList<Entry> entries;
    QHash<QString, qsizetype> indexOf;
    for (const PortraitBar &bar : bars) {
        auto found = indexOf.constFind(bar.code);
        if (found == indexOf.cend()) {
            Entry entry;
            entry.code = bar.code;
            switch (order) {
            case PortraitSort::CodebookOrder: {
                const qsizetype at = codebookNames.indexOf(bar.code);
                entry.key = at < 0 ? LLONG_MAX : at;
                break;
            }
            case PortraitSort::FirstAppearance:
                entry.key = bar.start;
                break;
            case PortraitSort::Colour:
                entry.key = bar.colour;
                break;
            default:
                break;
            }
            found = indexOf.insert(bar.code, entries.size());
            entries.append(entry);
        }
        Entry &entry = entries[*found];
        if (order == PortraitSort::FirstAppearance)
            entry.key = std::min<qint64>(entry.key, bar.start);
        else if (order == PortraitSort::Importance)
            entry.key -= bar.end - bar.start;
    }
    std::sort(entries.begin(), entries.end(), [order](const Entry &a, const Entry &b) {
        if (order != PortraitSort::Alphabetical && a.key != b.key)
            return a.key < b.key;
        return compareNames(a.code, b.code) < 0;
    });
    QStringList codes;
    codes.reserve(entries.size());
    for (const Entry &entry : std::as_const(entries))
        codes.append(entry.code);
    return codes;
}

void SortBarsForStacking(QList<PortraitBar> &bars)
{
    // Case must count here: the stacked layout starts again at the left whenever the code changes,
    // so the bars of "Ab" and "ab" must not mix.
    std::stable_sort(bars.begin(), bars.end(), [](const PortraitBar &a, const PortraitBar &b) {
        const int byName = QString::compare(a.code, b.code, Qt::CaseSensitive);
        return byName != 0 ? byName < 0 : a.start < b.start;
    });
}

PortraitLayout LayoutPortraitBars(QList<PortraitBar> &bars, const QStringList &codes, int width, int height,
                                  int documentLength, bool stacked)
{
    PortraitLayout layout;
    // The division drops the remainder: 3 codes in 100 pixels get 33 each and leave one pixel free
    // at the bottom. More codes than pixels give a height of 0.
    layout.rowHeight = codes.isEmpty() ? height : height / int(codes.size());
    if (layout.rowHeight > 5) {
        layout.penWidth = 3;
        layout.inset = 1;
    }
    // A document without length would otherwise divide by zero.
    const double scale = documentLength > 0 ? double(width) / documentLength : 1.0;
    QHash<QString, int> rowOf;
    for (int row = 0; row < codes.size(); ++row)
        rowOf.insert(codes.at(row), row);
    QString previousCode;
    bool havePrevious = false;
    int previousRight = 0;
    for (PortraitBar &bar : bars) {
        const auto row = rowOf.constFind(bar.code);
        if (row == rowOf.cend()) {
            // Clears the rectangle of an earlier layout, so that a bar without a row cannot be
            // hit.
            bar.bounds = PortraitRect();
            continue;
        }
        PortraitRect rect;
        if (!stacked) {
            // With width 200 and length 1000 the scale is 0.2, and a span 100-300 runs from 21 to
            // 59.
            rect.left = int(Round(scale * bar.start)) + 1;
            rect.right = int(Round(scale * bar.end)) - 1;
        } else if (!havePrevious || bar.code != previousCode) {
            rect.left = 0;
            rect.right = int(Round(scale * (bar.end - bar.start))) - 1;
        } else {
            // Starts one pixel inside the previous bar. At scale 0.2, lengths 100 and 50 give 0-19
            // and then 18-28.
            rect.left = previousRight - 1;
            rect.right = int(Round(scale * (bar.end - bar.start))) + rect.left;
        }
        rect.top = *row * layout.rowHeight + layout.inset;
        rect.bottom = (*row + 1) * layout.rowHeight - layout.inset;
        // A segment shorter than the insets still shows: one pixel at least, never inverted.
        rect.right = std::max(rect.right, rect.left + 1);
        // Also covers rows of height 0, where top and bottom would coincide.
        rect.bottom = std::max(rect.bottom, rect.top + 1);
        bar.bounds = rect;
        previousCode = bar.code;
        previousRight = rect.right;
        havePrevious = true;
    }
    return layout;
}

int PortraitBarAt(const QList<PortraitBar> &bars, int x, int y)
{
    // Where rectangles overlap, as stacked neighbours do by a pixel, the earlier bar in the list
    // wins.
    for (int i = 0; i < bars.size(); ++i) {
        if (bars.at(i).bounds.contains(x, y))
            return i;
    }
    return -1;
}

int PortraitHeaderFontSize(int rowHeight, const std::function<int(int pointSize)> &textHeight)
{
    // Size 3 is kept even when its text is still too high, and without a measuring function the
    // size stays 8.
    int size = 8;
    while (size > 3 && textHeight && textHeight(size) > rowHeight)
        --size;
    return size;
}

int PortraitHeaderTextTop(int row, int rowHeight, int textHeight)
{
    // Row 2 with height 20 and text height 12 gives 40 + 20 - 16 + 1 = 45.
    return row * rowHeight + rowHeight - (textHeight + rowHeight) / 2 + 1;
}

WinColor LightenedColour(WinColor colour)
{
    return WinRgb(channelLightened(WinRed(colour)), channelLightened(WinGreen(colour)),
                  channelLightened(WinBlue(colour)));
}

WinColor DarkenedColour(WinColor colour)
{
    return WinRgb(channelDarkened(WinRed(colour)), channelDarkened(WinGreen(colour)),
                  channelDarkened(WinBlue(colour)));
}

int PortraitZoomIn(int zoom)
{
    // A zoom below 1 is first raised to 1, since doubling 0 would never leave it.
    return std::min(std::max(zoom, 1) * 2, PortraitMaxZoom);
}

int PortraitZoomOut(int zoom)
{
    // Halving 1 gives 0, which is lifted back to 1.
    return std::max(zoom / 2, 1);
}
