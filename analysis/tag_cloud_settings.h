#pragma once

#include "platform/rtl/rtl.h"

#include <QString>

#include <optional>

// The choices of the tag-cloud options that last between runs (program settings, section "TAG CLOUD"),
// and the preset colour schemes of the cloud's gradient.

// A preset scheme: the gradient's end, middle and start colours and whether the middle one is used.
struct TagColorScheme
{
    WinColor end = 0;
    WinColor middle = 0;
    WinColor start = 0;
    bool useMiddle = false;
};

// The scheme of a "Color scheme:" item: 0 "Multicolor", 1 "Warm", 2 "Cool", 3 "Gray Scale"; 4 "Custom" and any
// other index none (the colours stay as they are).
std::optional<TagColorScheme> TagCloudScheme(int index);
inline constexpr int CustomTagScheme = 4;
// The number of palettes the options offer ("Excel" to "Cool").
inline constexpr int TagPaletteCount = 15;

struct TagCloudSettings
{
    int palette = 1;              // the item of "Color each with palette:", the cloud's palette ordinal
    int scheme = 0;               // the item of "Gradient scheme:"
    TagColorScheme colors;        // the three colour buttons and "Middle:"
    QString font;                 // the font string (analysis/font_string.h)
    bool colorEach = true;        // palette colouring, else the gradient
    int shadow = 1;               // "Shadow:" 0 to 10
};

// Reads the settings; defaultFont is the font string when none is stored. A palette outside the list
// reads 1; a scheme other than "Custom" gives its preset colours, "Custom" the stored colours (each
// defaulting to the colours the buttons start with).
TagCloudSettings ReadTagCloudSettings(const QString &defaultFont);
// Writes them; false when the settings file could not be written.
bool WriteTagCloudSettings(const TagCloudSettings &settings);
