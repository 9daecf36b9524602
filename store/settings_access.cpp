/*
 * Reads and writes single keys of settings files, each call loading the file afresh through
 * IniFile. The app-setting functions pick one of two files and pass the work on to the general
 * ones. Writers that fail record a message in one shared string, which keeps the first failure
 * until it is cleared.
 */
#include "store/settings_access.h"

#include "store/folders.h"
#include "store/ini_file.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString s_writeFailure;

QString appSettingsFile(bool shared)
{
    return shared ? SuiteSettingsFile : ProgramSettingsFile;
}

} // namespace

bool WriteSettingTo(const QString &file, const QString &section, const QString &key, const QString &value)
{
    if (file.isEmpty()) {
        RecordSettingsWriteFailure(
            QCoreApplication::translate("Settings", "No settings file is open to write %1 into.").arg(key));
        return false;
    }
    IniFile ini(file);
    QString error;
    if (!ini.load(&error)) {
        // Writing over a file that could not be read would lose everything else it holds.
        RecordSettingsWriteFailure(error);
        return false;
    }
    if (!ini.writeString(section, key, value)) {
        RecordSettingsWriteFailure(
            QCoreApplication::translate("Settings", "The setting [%1] %2 cannot be written.").arg(section, key));
        return false;
    }
    // When IniFile reports no change the file is not rewritten, and the call still succeeds.
    if (ini.isModified() && !ini.save(&error)) {
        RecordSettingsWriteFailure(error);
        return false;
    }
    return true;
}

QString ReadSettingFrom(const QString &file, const QString &section, const QString &key, const QString &defaultValue)
{
    if (file.isEmpty())
        return defaultValue;
    IniFile ini(file);
    if (!ini.load())
        return defaultValue;
    return ini.readString(section, key, defaultValue);
}

// The value is assigned only after the read has returned, so defaultValue and value may be the
// same string.
void ReadAppSetting(const QString &section, const QString &key, const QString &defaultValue, QString &value,
                    bool shared)
{
    value = ReadSettingFrom(appSettingsFile(shared), section, key, defaultValue);
}

QString ReadAppSetting(const QString &section, const QString &key, const QString &defaultValue, bool shared)
{
    return ReadSettingFrom(appSettingsFile(shared), section, key, defaultValue);
}

bool WriteAppSetting(const QString &section, const QString &key, const QString &value, bool shared)
{
    return WriteSettingTo(appSettingsFile(shared), section, key, value);
}

bool EraseFilterSection(const QString &iniFile)
{
    // Without a file there is no section to erase, which counts as success and creates no file.
    if (iniFile.isEmpty() || !QFileInfo::exists(iniFile))
        return true;
    IniFile ini(iniFile);
    QString error;
    if (!ini.load(&error)) {
        RecordSettingsWriteFailure(error);
        return false;
    }
    ini.eraseSection(u"FILTER"_s);
    if (ini.isModified() && !ini.save(&error)) {
        RecordSettingsWriteFailure(error);
        return false;
    }
    return true;
}

QString SettingsWriteFailure()
{
    return s_writeFailure;
}

void ClearSettingsWriteFailure()
{
    s_writeFailure.clear();
}

void RecordSettingsWriteFailure(const QString &message)
{
    // Later failures are dropped, so after two failed writes the first message is the one
    // reported. An empty message is replaced by a general one, because an empty string means that
    // nothing failed.
    if (s_writeFailure.isEmpty())
        s_writeFailure = message.isEmpty() ? QCoreApplication::translate("Settings", "A settings file could not be written.")
                                           : message;
}
