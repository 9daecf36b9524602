#pragma once

#include <QString>

// One read or one write of a setting: each call opens the settings file, reads or writes one key and
// closes it again. Reading many keys at once is faster through IniFile (store/ini_file.h).
//
// A read that fails gives the default. A write that fails returns false and is recorded: the commands
// that save the project ask SettingsWriteFailure() and report it, since the project settings file holds
// the codebook.

// The open project's settings file is read and written through store/project/project_settings.h.

// Returns the value of the key in the settings file, defaultValue when the file, the section or the key is
// missing or the file cannot be read.
QString ReadSettingFrom(const QString &file, const QString &section, const QString &key,
                        const QString &defaultValue = QString());
// Writes the key into the settings file; a file that cannot be read is not written over.
bool WriteSettingTo(const QString &file, const QString &section, const QString &key, const QString &value);

// Reads the key from the suite settings file when shared, else from the program settings file.
void ReadAppSetting(const QString &section, const QString &key, const QString &defaultValue, QString &value,
                    bool shared = false);
QString ReadAppSetting(const QString &section, const QString &key, const QString &defaultValue = QString(),
                       bool shared = false);
// Writes the key into the suite settings file when shared, else into the program settings file. A
// program setting is no change of the project: the project is not marked modified.
bool WriteAppSetting(const QString &section, const QString &key, const QString &value, bool shared = false);

// Erases the section [FILTER] of the given settings file when the file exists.
bool EraseFilterSection(const QString &iniFile);

// The first settings write that failed since the last ClearSettingsWriteFailure(), '' when none.
QString SettingsWriteFailure();
void ClearSettingsWriteFailure();
// Records a failed write of a settings file (used by every writer of settings files).
void RecordSettingsWriteFailure(const QString &message);
