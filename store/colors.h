#pragma once

#include "platform/rtl/rtl.h"

// Colour routines on Windows colour values ($BBGGRR).

// red + green + blue.
int ColorBrightness(WinColor color);
// The fully saturated colour of a hue angle in degrees (0 to 360); black outside that range.
WinColor HueColor(int degrees);
// Twice at most: while the brightness is above 400, every channel becomes two thirds of itself.
void DarkenBrightColor(WinColor &color);
// Every channel becomes 85 % of itself.
void DarkenColor(WinColor &color);
