#include "store/project/project_settings.h"

#include "store/project/project_state.h"
#include "store/settings_access.h"

QString ReadProjectSetting(const QString &section, const QString &key)
{
    return ReadSettingFrom(SettingsFile, section, key);
}

bool WriteProjectSetting(const QString &section, const QString &key, const QString &value)
{
    if (!WriteSettingTo(SettingsFile, section, key, value))
        return false;
    ProjectModified = true;
    return true;
}
