#pragma once

#include <QtGlobal>

#include <cmath>

// RTF measures in twips (1/1440 inch); documents lay out in pixels of 96 per inch.
inline constexpr int twipsLimit = 169344;   // 117.6 inches, larger than any page

inline qreal TwipsToPixels(int twips)
{
    return twips / 15.0;
}

inline int PixelsToTwips(qreal pixels)
{
    const qreal twips = std::round(pixels * 15.0);
    return int(qBound<qreal>(-twipsLimit, twips, twipsLimit));
}
