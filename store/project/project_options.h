#pragma once

#include <QString>

class IniFile;

// The project-wide options of [OPTIONS] in the project settings file that the project properties edit.
struct ProjectOptions
{
    QString description;            // "File desc", line breaks and TABs as CR LF and TAB
    bool showDescription = false;   // "Show description": shown when the project is opened
    int maxLevels = 4;              // "Max levels": the deepest the codebook may grow, 2 to 9
    bool rightToLeft = false;       // "Right to Left"
    bool noCompression = false;     // "No Compression": the package stores its members uncompressed
    bool customEmail = false;       // "Custom email": the help menu's contact is the custom one
    QString customAddress;          // "Custom address"
    QString customCaption;          // "Custom caption"
    bool backupPrompt = true;       // "Backup prompt"
    int backupLength = 30;          // "Backup Length"
    int backupUnit = 1;             // "Backup Unit": 0 hours, 1 days, 2 weeks
    QString backupLocation;         // "Backup Location"; empty when the project keeps none
    bool logProject = true;         // "Log Project" ... "Log Analysis"
    bool logVariables = true;
    bool logCases = true;
    bool logCodebook = true;
    bool logCoding = true;
    bool logAnalysis = true;

    bool operator==(const ProjectOptions &other) const = default;
};

inline constexpr int kMinCodebookLevels = 2;
inline constexpr int kMaxCodebookLevels = 9;

// The options of a project that stores none: the defaults above, right-to-left on for a system whose
// language is written right to left, the maker's support contact.
ProjectOptions DefaultProjectOptions();
// The maker's support address, the contact while no custom one is set.
QString DefaultSupportAddress();

// Reads the options; a key that is absent or not readable gives its default. "Max levels" is brought
// into 2 to 9.
ProjectOptions ReadProjectOptions(const IniFile &ini);
// Writes the options ("Log Access" always on). False when a key cannot be written.
[[nodiscard]] bool WriteProjectOptions(IniFile &ini, const ProjectOptions &options);

// The options of the open project, as its properties were last loaded or confirmed.
const ProjectOptions &CurrentProjectOptions();
void SetCurrentProjectOptions(const ProjectOptions &options);
