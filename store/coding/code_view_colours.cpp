/*
 * Works out how a run of text is shown from the names of the codings covering it. DecideRunColours
 * filters the marks and then follows the view mode: the fixed modes return at the first mark that
 * counts, while code colours are collected and settled after the loop. Two different code colours
 * go through AdjustContrast, which uses the channel helpers at the top.
 */
#include "store/coding/code_view_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Red is the lowest byte, so 0x80FFFF has red 255, green 255 and blue 128.
int red(WinColor c) { return int(c & 0xFF); }
int green(WinColor c) { return int((c >> 8) & 0xFF); }
int blue(WinColor c) { return int((c >> 16) & 0xFF); }
int brightness(WinColor c) { return red(c) + green(c) + blue(c); }
// Runs from 0 for equal colours to 765 between black and white.
int distance(WinColor a, WinColor b)
{
    return std::abs(red(a) - red(b)) + std::abs(green(a) - green(b)) + std::abs(blue(a) - blue(b));
}

// Half to even, as the runtime's Round.
int roundEven(double value)
{
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(value));
}

WinColor lighter(WinColor c)
{
    // The added 1 moves a channel off 0, which a factor alone could not: 0 becomes 1, 100 becomes
    // 111.
    const auto up = [](int v) { return std::min(255, roundEven(v * 1.1) + 1); };
    return WinRgb(up(red(c)), up(green(c)), up(blue(c)));
}

WinColor darker(WinColor c)
{
    const auto down = [](int v) { return roundEven(v * 0.9); };
    return WinRgb(down(red(c)), down(green(c)), down(blue(c)));
}

QString codeOf(const QString &name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.left(colon);
}

} // namespace

int ValidCodeViewMode(int mode)
{
    return mode >= 0 && mode < CodeViewModeCount ? mode : 0;
}

void AdjustContrast(WinColor &first, WinColor &second)
{
    if (distance(first, second) >= 300)
        return;
    // The roles are fixed before the loop; at equal brightness the first colour is the one
    // darkened. Greys of 128 and 127 start at distance 3 and end after four steps at 192 and 84,
    // distance 324.
    const bool firstLighter = brightness(first) > brightness(second);
    WinColor &light = firstLighter ? first : second;
    WinColor &dark = firstLighter ? second : first;
    for (int step = 0; step < 4 && distance(first, second) < 300; ++step) {
        light = lighter(light);
        dark = darker(dark);
    }
}

RunColours DecideRunColours(const QStringList &coveringNames, const CodeViewContext &context)
{
    RunColours result;
    const int mode = ValidCodeViewMode(context.mode);
    if (mode == 0)
        return result;
    QStringList remembered;
    for (const QString &name : coveringNames) {
        if (!context.visible || !context.visible(name))
            continue;
        const QString code = codeOf(name);
        if (context.hiddenCodes && context.hiddenCodes->contains(code))
            continue;
        switch (CodeView(mode)) {
        case CodeView::Highlight:
            return {true, context.settings.backgroundColour, context.settings.fontColour, false};
        case CodeView::Dim:
            return {true, 0xFFFFFF, 0xC0C0C0, false};
        case CodeView::Hide:
            return {true, 0xFFFFFF, 0xFFFFFF, false};
        case CodeView::Mask:
            return {true, 0x000000, 0x000000, false};
        case CodeView::CodeColours: {
            const auto found = context.codeColours ? context.codeColours->constFind(code.toUpper())
                                                   : QHash<QString, WinColor>::const_iterator();
            // This break leaves the switch and not the loop, so the next mark is still looked at.
            if (!context.codeColours || found == context.codeColours->cend())
                break;
            const WinColor colour = *found;
            result.coloured = true;
            if (context.settings.colourBackground) {
                result.background = colour;
                // Yellow (brightness 510) gets black text, pure red (255) white.
                result.text = brightness(colour) >= 350 ? 0x000000 : 0xFFFFFF;
            } else {
                result.background = 0xFFFFFF;
                result.text = colour;
            }
            result.bold = context.settings.bold;
            const QString text = QString::number(colour);
            // Two codes sharing a colour count as one here and need no contrast.
            if (!remembered.contains(text))
                remembered.append(text);
            break;
        }
        case CodeView::Normal:
            break;
        }
    }
    if (remembered.size() == 2) {
        // Sorting makes the result independent of the order of the marks. As text "16711680" comes
        // before "255", so blue becomes the background and red the text.
        remembered.sort();
        WinColor first = remembered.at(0).toUInt();
        WinColor second = remembered.at(1).toUInt();
        AdjustContrast(first, second);
        result.background = first;
        result.text = second;
    } else if (remembered.size() > 2) {
        result.background = 0xC0C0C0;
        result.text = 0x000000;
    }
    return result;
}
