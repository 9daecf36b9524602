#pragma once

#include <QString>

// One read or one write of the open project's settings file (SettingsFile, store/project/project_state.h);
// a write that fails is recorded as store/settings_access.h says.

// Returns the value of the key in the open project's settings file, '' when absent.
QString ReadProjectSetting(const QString &section, const QString &key);
// Writes the key into the open project's settings file and marks the project modified; a value the file holds
// already (an absent key holds '') is left as it is and changes nothing.
bool WriteProjectSetting(const QString &section, const QString &key, const QString &value);
