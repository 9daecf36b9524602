/*
 * Computes colours channel by channel with no shared state; the two darkening routines overwrite
 * the caller's colour in place.
 */
#include "store/colors.h"

int ColorBrightness(WinColor color)
{
    return WinRed(color) + WinGreen(color) + WinBlue(color);
}

WinColor HueColor(int degrees)
{
    // Without this, 360 would fall in sector 6 and come out black.
    if (degrees == 360)
        degrees = 0;
    // Integer division and remainder truncate towards zero, as the stored colours were computed.
    const int sector = degrees / 60;
    const int r = degrees % 60;
    // Each degree moves a channel by 4.25: 90 degrees gives sector 1 and r 30, so falling is 255 -
    // 127 = 128.
    const int rising = 255 - ((60 - r) * 65025) / 15300;
    const int falling = 255 - (r * 65025) / 15300;
    switch (sector) {
    case 0: return WinRgb(255, rising, 0);
    case 1: return WinRgb(falling, 255, 0);
    case 2: return WinRgb(0, 255, rising);
    case 3: return WinRgb(0, falling, 255);
    case 4: return WinRgb(rising, 0, 255);
    case 5: return WinRgb(255, 0, falling);
    default: return WinRgb(0, 0, 0);
    }
}

void DarkenBrightColor(WinColor &color)
{
    // White (765) drops to 170 a channel (510), then to 113 (339).
    for (int pass = 0; pass < 2 && ColorBrightness(color) > 400; ++pass)
        color = WinRgb(int(Round(WinRed(color) * 2 / 3.0)), int(Round(WinGreen(color) * 2 / 3.0)),
                       int(Round(WinBlue(color) * 2 / 3.0)));
}

void DarkenColor(WinColor &color)
{
    color = WinRgb(int(Round(WinRed(color) * 0.85)), int(Round(WinGreen(color) * 0.85)),
                   int(Round(WinBlue(color) * 0.85)));
}
