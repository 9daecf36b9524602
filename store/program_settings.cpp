/*
 * Moves the program settings between the [OPTIONS] section of an ini file and a ProgramSettings
 * value, and turns a colour scheme into a pager style and colours. Reading repairs values that are
 * out of bounds, while writing stores what it is given. The scheme functions share one constant
 * table whose row number is the scheme index, so a saved theme name goes through ColorSchemeIndex
 * first and the result selects the style and the colours.
 */
#include "store/program_settings.h"

#include "store/ini_file.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

#include <array>

using namespace Qt::StringLiterals;

// Separate from ProgramSettings: neither reading nor writing the settings here touches these two,
// so whoever applies new settings has to set them as well.
int Precision = 1;
int ImportTextLength = 150;

namespace {

const QString Options = u"OPTIONS"_s;

// One row of the scheme table. The name is a plain UTF-16 literal, which lets the table be
// constexpr; ColorSchemeNames makes the QStrings. The colours are 0xRRGGBB without an alpha part.
struct SchemeEntry
{
    const char16_t *name;
    TOfficePagerStyle style;
    QRgb page;
    QRgb border;
    QRgb tabText;
};

// Our own palette per scheme, after the look each name stands for.
constexpr std::array<SchemeEntry, 18> Schemes{{
    {u"System default", TOfficePagerStyle::psWindowsXP, 0, 0, 0},
    {u"Office 2003 Blue", TOfficePagerStyle::psOffice2003Blue, 0xC3DAF9, 0x002D96, 0x000000},
    {u"Office 2003 Silver", TOfficePagerStyle::psOffice2003Silver, 0xE3E3ED, 0x7C7C94, 0x000000},
    {u"Office 2003 Olive", TOfficePagerStyle::psOffice2003Olive, 0xEDEFD4, 0x758D5E, 0x000000},
    {u"Office 2003 Classic", TOfficePagerStyle::psOffice2003Classic, 0xF1EFE2, 0x808080, 0x000000},
    {u"Office 2007 Luna", TOfficePagerStyle::psOffice2007Luna, 0xBFDBFF, 0x6593CF, 0x15428B},
    {u"Office 2007 Obsidian", TOfficePagerStyle::psOffice2007Obsidian, 0xC9CACF, 0x535353, 0xFFFFFF},
    {u"Office 2007 Silver", TOfficePagerStyle::psOffice2007Silver, 0xDDE0E5, 0x8A9098, 0x4C535C},
    {u"Office 2010 Black", TOfficePagerStyle::psOffice2010Black, 0xB4B4B4, 0x3C3C3C, 0xFFFFFF},
    {u"Office 2010 Blue", TOfficePagerStyle::psOffice2010Blue, 0xCFDDEE, 0x8DB2E3, 0x1E395B},
    {u"Office 2010 Silver", TOfficePagerStyle::psOffice2010Silver, 0xE9EDF1, 0xA7ABB0, 0x3B3B3B},
    {u"Office 2013 Grey", TOfficePagerStyle::psOffice2013Gray, 0xDEDEDE, 0xABABAB, 0x262626},
    {u"Office 2013 Light Gray", TOfficePagerStyle::psOffice2013LightGray, 0xF3F3F3, 0xC6C6C6, 0x262626},
    {u"Office 2013 White", TOfficePagerStyle::psOffice2013White, 0xFFFFFF, 0xD4D4D4, 0x262626},
    {u"Office 2016 Gray", TOfficePagerStyle::psOffice2016Gray, 0xCCCCCC, 0x6A6A6A, 0x262626},
    {u"Office 2016 White", TOfficePagerStyle::psOffice2016White, 0xFFFFFF, 0xD2D2D2, 0x2B579A},
    {u"Windows 10", TOfficePagerStyle::psWindows10, 0xF0F0F0, 0xCCCEDB, 0x1E1E1E},
    {u"Whidbey", TOfficePagerStyle::psWhidbey, 0xF7F6F1, 0xC1C1A8, 0x000000},
}};

} // namespace

ProgramSettings ReadProgramSettings(const IniFile &ini, const QString &defaultFolder)
{
    ProgramSettings s;
    s.projectFolder = ini.readString(Options, u"Project folder"_s, defaultFolder);
    s.outputFolder = ini.readString(Options, u"Output folder"_s, defaultFolder);
    s.temporaryFolder = ini.readString(Options, u"Temporary folder"_s);
    // The system's folder wins when the custom one is empty or is no existing folder, even if the
    // file says otherwise. The custom path itself stays in temporaryFolder, but writing these
    // settings back stores the switch as true.
    s.defaultTemporary = ini.readBool(Options, u"Default temporary"_s, true)
                         || s.temporaryFolder.isEmpty() || !QFileInfo(s.temporaryFolder).isDir();
    // Values edited by hand are pulled to the nearest bound: a precision of 9 becomes 5 and 0
    // becomes 1.
    s.precision = std::clamp(ini.readInteger(Options, u"Precision"_s, 1), kMinPrecision, kMaxPrecision);
    // In the same way 20 becomes 35 and 1000 becomes 250.
    s.importTextLength = std::clamp(ini.readInteger(Options, u"Import text length"_s, 150), kMinImportTextLength,
                                    kMaxImportTextLength);
    s.theme = ini.readString(Options, u"Theme"_s);
    s.dateBackup = ini.readBool(Options, u"Date Backup"_s, true);
    s.cycleColor = ini.readBool(Options, u"Cycle color"_s, false);
    s.displayStartup = ini.readBool(Options, u"Display Startup"_s, true);
    s.displayNvj = ini.readBool(Options, u"Display NVJ"_s, true);
    s.importOle = ini.readBool(Options, u"Import OLE"_s, false);
    s.searchBar = ini.readBool(Options, u"Search bar"_s, true);
    s.autoUpdate = ini.readBool(Options, u"Auto-update"_s, true);
    return s;
}

bool WriteProgramSettings(IniFile &ini, const ProgramSettings &s)
{
    // The chain stops at the first key that fails: the keys before it have already been handed to
    // ini, the ones after it are not tried.
    return ini.writeString(Options, u"Project folder"_s, s.projectFolder)
           && ini.writeString(Options, u"Output folder"_s, s.outputFolder)
           && ini.writeBool(Options, u"Default temporary"_s, s.defaultTemporary)
           && ini.writeString(Options, u"Temporary folder"_s, s.temporaryFolder)
           && ini.writeInteger(Options, u"Precision"_s, s.precision)
           && ini.writeInteger(Options, u"Import text length"_s, s.importTextLength)
           && ini.writeString(Options, u"Theme"_s, s.theme)
           && ini.writeBool(Options, u"Cycle color"_s, s.cycleColor)
           && ini.writeBool(Options, u"Display startup"_s, s.displayStartup)
           && ini.writeBool(Options, u"Auto-update"_s, s.autoUpdate)
           && ini.writeBool(Options, u"Date Backup"_s, s.dateBackup)
           && ini.writeBool(Options, u"Display NVJ"_s, s.displayNvj)
           && ini.writeBool(Options, u"Import OLE"_s, s.importOle)
           && ini.writeBool(Options, u"Search bar"_s, s.searchBar);
}

ProgramSettings &CurrentProgramSettings()
{
    // Holds the struct's defaults until someone assigns to it. Callers get a reference to this one
    // object, so a change made through it is seen by the others.
    static ProgramSettings settings;
    return settings;
}

const QStringList &ColorSchemeNames()
{
    // Built on the first call and kept. The list follows the table's order, so an index into it is
    // also an index into Schemes.
    static const QStringList names = [] {
        QStringList list;
        for (const SchemeEntry &entry : Schemes)
            list << QString::fromUtf16(entry.name);
        return list;
    }();
    return names;
}

int ColorSchemeIndex(const QString &name)
{
    // An unknown name gives -1, which SchemePagerStyle and SchemeColorsOf accept and treat as the
    // default scheme.
    return int(ColorSchemeNames().indexOf(name));
}

TOfficePagerStyle SchemePagerStyle(int index)
{
    // Both -1 and 18, one past the last row, end up at row 5. Without this check at() would throw.
    if (index < 0 || index >= int(Schemes.size()))
        index = kDefaultColorScheme;
    return Schemes.at(std::size_t(index)).style;
}

SchemeColors SchemeColorsOf(int index)
{
    if (index < 0 || index >= int(Schemes.size()))
        index = kDefaultColorScheme;
    const SchemeEntry &entry = Schemes.at(std::size_t(index));
    SchemeColors colors;
    // Only the "System default" row has this style. Its zero colours are placeholders that are not
    // used; the application palette is read on each call, so a changed desktop theme shows the
    // next time the colours are asked for.
    if (entry.style == TOfficePagerStyle::psWindowsXP) {
        const QPalette palette = QGuiApplication::palette();
        colors.page = palette.color(QPalette::Window);
        colors.border = palette.color(QPalette::Mid);
        colors.tabText = palette.color(QPalette::WindowText);
        colors.selectedTab = palette.color(QPalette::Button);
        colors.tabBackground = palette.color(QPalette::Light);
    } else {
        // fromRgb ignores the alpha byte, so table values such as 0xC3DAF9 give opaque colours
        // although that byte is 0.
        colors.page = QColor::fromRgb(entry.page);
        colors.border = QColor::fromRgb(entry.border);
        colors.tabText = QColor::fromRgb(entry.tabText);
        colors.selectedTab = colors.page;
        // For "Windows 10" the selected tab (0xF0F0F0) thus stands out from the background behind
        // the tabs (0xCCCEDB); in the other table schemes the two are equal.
        colors.tabBackground = entry.style == TOfficePagerStyle::psWindows10 ? colors.border : colors.page;
    }
    // Set after both branches because it copies the page colour that each of them chooses.
    colors.second = colors.page;
    return colors;
}
