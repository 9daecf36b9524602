/*
 * Moves the project-wide options between the [OPTIONS] group of a settings file, a ProjectOptions
 * value and one copy kept for the running program. Reading starts from the defaults, so an absent
 * key falls back to the value a new project would have. Reading and writing work only on the value
 * and file they are given; neither touches the kept copy, so a caller that loads or confirms
 * options has to pass them to SetCurrentProjectOptions itself. A new option needs its key spelled
 * the same in the reader and the writer.
 */
#include "store/project/project_options.h"

#include "store/ini_file.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kOptions = u"OPTIONS"_s;

// The languages whose Windows code pages (1255, 1256) switched right-to-left support on by default.
bool systemWritesRightToLeft()
{
    switch (QLocale::system().language()) {
    case QLocale::Arabic:
    case QLocale::Hebrew:
    case QLocale::Persian:
    case QLocale::Urdu:
        return true;
    default:
        return false;
    }
}

// The one shared copy, built at the first call rather than at program start, because its defaults
// ask for the system locale and a translated caption. Until something is set, it holds those
// defaults.
ProjectOptions &currentOptions()
{
    static ProjectOptions options = DefaultProjectOptions();
    return options;
}

} // namespace

QString DefaultSupportAddress()
{
    return u"support@norvane-research.example"_s;
}

// Fields not assigned here keep the initialisers in the struct. The caption is translated at each
// call, so it follows the translator installed at that moment.
ProjectOptions DefaultProjectOptions()
{
    ProjectOptions options;
    options.rightToLeft = systemWritesRightToLeft();
    options.customAddress = DefaultSupportAddress();
    options.customCaption = QCoreApplication::translate("ProjectProp", "Email Norvane Research");
    return options;
}

ProjectOptions ReadProjectOptions(const IniFile &ini)
{
    const ProjectOptions defaults = DefaultProjectOptions();
    ProjectOptions options;
    options.description = DecodeBreaksAndTabs(ini.readString(kOptions, u"File desc"_s));
    options.showDescription = ini.readBool(kOptions, u"Show description"_s, defaults.showDescription);
    // A stored 12 becomes 9 and a stored 1 becomes 2; the writer stores the number as given, so
    // the range is enforced here.
    options.maxLevels = std::clamp(ini.readInteger(kOptions, u"Max levels"_s, defaults.maxLevels),
                                   kMinCodebookLevels, kMaxCodebookLevels);
    options.rightToLeft = ini.readBool(kOptions, u"Right to Left"_s, defaults.rightToLeft);
    options.noCompression = ini.readBool(kOptions, u"No Compression"_s, defaults.noCompression);
    options.customEmail = ini.readBool(kOptions, u"Custom email"_s, defaults.customEmail);
    options.customAddress = ini.readString(kOptions, u"Custom address"_s, defaults.customAddress);
    options.customCaption = ini.readString(kOptions, u"Custom caption"_s, defaults.customCaption);
    options.backupPrompt = ini.readBool(kOptions, u"Backup prompt"_s, defaults.backupPrompt);
    options.backupLength = ini.readInteger(kOptions, u"Backup Length"_s, defaults.backupLength);
    options.backupUnit = ini.readInteger(kOptions, u"Backup Unit"_s, defaults.backupUnit);
    options.backupLocation = ini.readString(kOptions, u"Backup Location"_s);
    // The log switches take a literal true instead of the defaults object; a changed initialiser
    // in the struct must be changed here too.
    options.logProject = ini.readBool(kOptions, u"Log Project"_s, true);
    options.logVariables = ini.readBool(kOptions, u"Log Variables"_s, true);
    options.logCases = ini.readBool(kOptions, u"Log Cases"_s, true);
    options.logCodebook = ini.readBool(kOptions, u"Log Codebook"_s, true);
    options.logCoding = ini.readBool(kOptions, u"Log Coding"_s, true);
    options.logAnalysis = ini.readBool(kOptions, u"Log Analysis"_s, true);
    return options;
}

bool WriteProjectOptions(IniFile &ini, const ProjectOptions &options)
{
    bool ok = ini.writeString(kOptions, u"File desc"_s, EncodeBreaksAndTabs(options.description));
    // The write stands left of && so that it still runs after an earlier key failed; with ok
    // first, one failure would skip all later keys.
    ok = ini.writeBool(kOptions, u"Show description"_s, options.showDescription) && ok;
    ok = ini.writeInteger(kOptions, u"Max levels"_s, options.maxLevels) && ok;
    ok = ini.writeBool(kOptions, u"Right to Left"_s, options.rightToLeft) && ok;
    ok = ini.writeBool(kOptions, u"No Compression"_s, options.noCompression) && ok;
    ok = ini.writeBool(kOptions, u"Custom email"_s, options.customEmail) && ok;
    ok = ini.writeString(kOptions, u"Custom address"_s, options.customAddress) && ok;
    ok = ini.writeString(kOptions, u"Custom caption"_s, options.customCaption) && ok;
    ok = ini.writeBool(kOptions, u"Backup prompt"_s, options.backupPrompt) && ok;
    ok = ini.writeInteger(kOptions, u"Backup Length"_s, options.backupLength) && ok;
    ok = ini.writeInteger(kOptions, u"Backup Unit"_s, options.backupUnit) && ok;
    // Without a location of its own the backup goes beside the project file, wherever it is then.
    if (!options.backupLocation.isEmpty())
        ok = ini.writeString(kOptions, u"Backup Location"_s, options.backupLocation) && ok;
    // No field holds this key and the reader ignores it: each save sets it on again.
    ok = ini.writeBool(kOptions, u"Log Access"_s, true) && ok;
    ok = ini.writeBool(kOptions, u"Log Project"_s, options.logProject) && ok;
    ok = ini.writeBool(kOptions, u"Log Variables"_s, options.logVariables) && ok;
    ok = ini.writeBool(kOptions, u"Log Cases"_s, options.logCases) && ok;
    ok = ini.writeBool(kOptions, u"Log Codebook"_s, options.logCodebook) && ok;
    ok = ini.writeBool(kOptions, u"Log Coding"_s, options.logCoding) && ok;
    ok = ini.writeBool(kOptions, u"Log Analysis"_s, options.logAnalysis) && ok;
    return ok;
}

// The reference is to the shared copy, so a later SetCurrentProjectOptions shows through it; take
// a copy to compare old with new.
const ProjectOptions &CurrentProjectOptions()
{
    return currentOptions();
}

void SetCurrentProjectOptions(const ProjectOptions &options)
{
    currentOptions() = options;
}
