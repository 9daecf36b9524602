/*
 * Maps gradient scheme numbers to colours and moves the word cloud options between a
 * TagCloudSettings and the program settings file. Reading has no failure result: it starts from
 * defaults and replaces numbers out of range. Writing loads the file, sets the keys of one section
 * and saves; a failure at any of these steps is recorded and returned as false.
 */
#include "analysis/tag_cloud_settings.h"

#include "store/folders.h"
#include "store/ini_file.h"
#include "store/settings_access.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString TagCloudSection = u"TAG CLOUD"_s;
// No middle colour.
constexpr WinColor NoMiddle = 0x1FFFFFFF;

} // namespace

std::optional<TagColorScheme> TagCloudScheme(int index)
{
    // The values follow the struct's order: end, middle, start, useMiddle. An empty result tells
    // ReadTagCloudSettings to read stored colours instead.
    switch (index) {
    case 0: return TagColorScheme{0x00FF00, 0xFF0000, 0x0000FF, true};
    case 1: return TagColorScheme{0x8DE9F3, NoMiddle, 0x0000FF, false};
    case 2: return TagColorScheme{0xC5D39C, NoMiddle, 0xA46242, false};
    case 3: return TagColorScheme{0xC0C0C0, 0x808080, 0x000000, false};
    default: return std::nullopt;
    }
}

TagCloudSettings ReadTagCloudSettings(const QString &defaultFont)
{
    TagCloudSettings settings;
    // Scheme 0 has a preset, so the dereference holds; its colours are also the fallbacks of the
    // custom scheme below.
    settings.colors = *TagCloudScheme(0);
    settings.font = defaultFont;
    IniFile ini(ProgramSettingsFile);
    if (!ini.load())
        return settings;
    const int palette = ini.readInteger(TagCloudSection, u"Palette"_s, 1);
    // An invalid palette goes back to 1, not to the nearest valid one: 15 reads as 1, whereas a
    // shadow of 14 below is clamped to 10.
    settings.palette = palette >= 0 && palette < TagPaletteCount ? palette : 1;
    const int scheme = ini.readInteger(TagCloudSection, u"Color Scheme"_s, 0);
    settings.scheme = scheme >= 0 && scheme <= CustomTagScheme ? scheme : 0;
    if (const std::optional<TagColorScheme> preset = TagCloudScheme(settings.scheme)) {
        settings.colors = *preset;
    } else {
        const auto colour = [&ini](const QString &key, WinColor fallback) {
            return WinColor(ini.readInteger(TagCloudSection, key, int(fallback)));
        };
        settings.colors.end = colour(u"End color"_s, settings.colors.end);
        settings.colors.middle = colour(u"Mid color"_s, settings.colors.middle);
        settings.colors.start = colour(u"Start color"_s, settings.colors.start);
    }
    settings.font = ini.readString(TagCloudSection, u"Font"_s, defaultFont);
    settings.colorEach = ini.readBool(TagCloudSection, u"Color Each"_s, true);
    settings.shadow = std::clamp(ini.readInteger(TagCloudSection, u"Shadow"_s, 1), 0, 10);
    return settings;
}

bool WriteTagCloudSettings(const TagCloudSettings &settings)
{
    IniFile ini(ProgramSettingsFile);
    QString error;
    if (!ini.load(&error)) {
        RecordSettingsWriteFailure(error);
        return false;
    }
    bool written = ini.writeInteger(TagCloudSection, u"Palette"_s, settings.palette);
    // The write stands left of && so that it runs even after an earlier one failed; the other way
    // round, the first failure would skip the remaining keys.
    written = ini.writeInteger(TagCloudSection, u"Color Scheme"_s, settings.scheme) && written;
    written = ini.writeInteger(TagCloudSection, u"End color"_s, int(settings.colors.end)) && written;
    written = ini.writeInteger(TagCloudSection, u"Mid color"_s, int(settings.colors.middle)) && written;
    written = ini.writeInteger(TagCloudSection, u"Start color"_s, int(settings.colors.start)) && written;
    written = ini.writeString(TagCloudSection, u"Font"_s, settings.font) && written;
    written = ini.writeBool(TagCloudSection, u"Color Each"_s, settings.colorEach) && written;
    written = ini.writeInteger(TagCloudSection, u"Shadow"_s, settings.shadow) && written;
    // The key writes report no text, so a failure there can leave error empty and the general
    // message is used.
    if (!written || !ini.save(&error)) {
        RecordSettingsWriteFailure(
            error.isEmpty() ? QCoreApplication::translate("TagCloudSettings", "The word cloud settings could not be written.")
                            : error);
        return false;
    }
    return true;
}
