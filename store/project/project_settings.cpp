#include "store/project/project_settings.h"

#include "store/project/project_state.h"
#include "store/settings_access.h"

QString ReadProjectSetting(const QString &section, const QString &key)
{
    return ReadSettingFrom(SettingsFile, section, key);
}

bool WriteProjectSetting(const QString &section, const QString &key, const QString &value)
{
    // Only a change marks the project changed: the value it already holds is not written again.
    if (!SettingsFile.isEmpty() && ReadProjectSetting(section, key) == value)
        return true;
    if (!WriteSettingTo(SettingsFile, section, key, value))
        return false;
    ProjectModified = true;
    return true;
}
