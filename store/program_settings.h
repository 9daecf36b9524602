#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class IniFile;

// The per-user program settings that the "Program settings" dialog edits and the program reads while it
// runs: default folders, the percentage precision, the import length, the colour scheme and the switches.
// They are kept in [OPTIONS] of the program settings file.

struct ProgramSettings
{
    QString projectFolder;            // "Project folder"
    QString outputFolder;             // "Output folder"
    bool defaultTemporary = true;     // "Default temporary": the system's working folder, not temporaryFolder
    QString temporaryFolder;          // "Temporary folder"
    int precision = 1;                // "Precision": decimals of percentages, 1 to 5
    int importTextLength = 150;       // "Import text length": longer imported text becomes a document, 35 to 250
    QString theme;                    // "Theme": the colour scheme's name
    bool cycleColor = false;          // "Cycle color": a new code takes the next colour
    bool displayStartup = true;       // "Display startup": the start-up dialog is shown
    bool autoUpdate = true;           // "Auto-update"
    bool dateBackup = true;           // "Date Backup": the proposed backup name carries the date
    bool displayNvj = true;           // "Display NVJ"
    bool importOle = false;           // "Import OLE"
    bool searchBar = true;            // "Search bar": the code search panel is shown

    bool operator==(const ProgramSettings &other) const = default;
};

inline constexpr int kMinPrecision = 1;
inline constexpr int kMaxPrecision = 5;
inline constexpr int kMinImportTextLength = 35;
inline constexpr int kMaxImportTextLength = 250;

// Reads [OPTIONS]; an absent key gives its default (the folders: defaultFolder). Precision and import
// length are brought into their bounds; a custom temporary folder counts only when it exists.
ProgramSettings ReadProgramSettings(const IniFile &ini, const QString &defaultFolder);
// Writes every key of the dialog into [OPTIONS]; false when a key cannot be written.
[[nodiscard]] bool WriteProgramSettings(IniFile &ini, const ProgramSettings &settings);

// The settings of the running program, as last read or confirmed in the dialog.
ProgramSettings &CurrentProgramSettings();
// Decimals of computed percentages and the import threshold, as the dialog's Ok left them.
extern int Precision;
extern int ImportTextLength;

// Colour schemes ---------------------------------------------------------------------------------------

// The page styles of the schemes, in list order.
enum class TOfficePagerStyle {
    psWindowsXP,
    psOffice2003Blue,
    psOffice2003Silver,
    psOffice2003Olive,
    psOffice2003Classic,
    psOffice2007Luna,
    psOffice2007Obsidian,
    psOffice2007Silver,
    psOffice2010Black,
    psOffice2010Blue,
    psOffice2010Silver,
    psOffice2013Gray,
    psOffice2013LightGray,
    psOffice2013White,
    psOffice2016Gray,
    psOffice2016White,
    psWindows10,
    psWhidbey,
};

// The names of the 18 schemes in list order ("System default" ... "Whidbey"), untranslated.
const QStringList &ColorSchemeNames();
// The scheme a new dialog selects.
inline constexpr int kDefaultColorScheme = 5;   // "Office 2007 Luna"
// The index of the scheme of that name (exact), -1 when none.
int ColorSchemeIndex(const QString &name);
TOfficePagerStyle SchemePagerStyle(int index);

// The colours a scheme gives: the page (dialog backgrounds, fixed grid cells), its second colour (made
// equal to the page: the look is flat), the border (pane captions, the tab background of "Windows 10") and
// the tab text (caption text).
struct SchemeColors
{
    QColor page;
    QColor second;
    QColor border;
    QColor tabText;
    QColor selectedTab;      // "System default": the button face
    QColor tabBackground;    // "System default": the 3-D light colour; "Windows 10": the border colour
};
// The colours of the scheme at index (out-of-range indexes give the default scheme's).
SchemeColors SchemeColorsOf(int index);
