#pragma once

#include <QString>

// Special folders, the per-user data folder and unique ids, mapped to the places a Linux desktop keeps
// them. Every folder path ends with '/'.

// The folder identifiers the program asks for.
inline constexpr int CSIDL_DESKTOP = 0;
inline constexpr int CSIDL_PERSONAL = 5;           // the user's documents
inline constexpr int CSIDL_APPDATA = 26;           // the user's application data
inline constexpr int CSIDL_LOCAL_APPDATA = 28;     // the user's local application data
inline constexpr int CSIDL_COMMON_APPDATA = 35;    // application data of all users
inline constexpr int CSIDL_COMMON_DOCUMENTS = 46;  // documents of all users

// The path of a special folder, '' when there is none. No trailing separator.
QString GetSpecialFolder(int csidl);
QString GetAppDataFolder();
QString GetCommonAppDataFolder();
QString GetMyDocumentsFolder();
QString GetDesktopFolder();
// The folder that holds the common documents folder.
QString GetPublicFolder();

// The writable per-user data folder chosen at start-up ("<root>/Norvane Research/"), or the
// temporary folder when none could be set up.
QString GetDataFolder();
// Chooses the data folder again (start-up does it once; tests call it after changing the environment).
void ChooseDataFolder();

// A new GUID as text: five groups of lower-case hexadecimal digits joined by separator, or the
// second group alone when shortId is true.
QString nrCreateUniqueId(const QString &separator, bool shortId);
