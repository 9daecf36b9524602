#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class IniFile;

// The users ("coders") of a project and their rights, as the project settings file keeps them.
//
// [COLORS]  Custom      users must log on
//           Background  the log-on offers a list of users
//           Foreground  number of users
//           Color #n    (n from 1) one coder record, scrambled with ScrambleLine under kCoderRecordKey
// [CODERS]  the older form, read only when [COLORS] Foreground is absent: User Logon, From list, Nb and
//           User#n = name "/" password "/" rights in plain text.
//
// The records are scrambled so that they are not readable at a glance, which older versions of the
// program rely on; nothing more is claimed for it.

// The fixed key under which every coder record is scrambled and unscrambled. Importers that write coder
// records use it too.
inline constexpr int kCoderRecordKey = 4127;

// Rights strings shorter than this (from older projects) are padded with '1' when read.
inline constexpr int kLegacyRightsLength = 14;

// Menu levels as the rights string holds them at RightMenuLevel.
enum class MenuLevelMode : int { Full = 1, Short = 2, Custom = 3 };

// The number of option boxes: rights 1 to 15.
inline constexpr int kOptionCount = 15;
// Checked state of the option boxes; index 0 is right 1 ("Add or delete cases").
using OptionChecks = std::array<bool, kOptionCount>;

// One user of a project.
struct CoderRecord
{
    QString name;
    QString password;
    QString rights;   // one '1' or '0' per right, position 0 the administrator
    QString color;    // a Windows colour as decimal text, may be empty

    bool isAdministrator() const { return rights.startsWith(u'1'); }
    bool operator==(const CoderRecord &other) const = default;
};

// The users of a project with the log-on switches.
struct ProjectUsers
{
    bool userLogon = false;   // users must log on
    bool fromList = false;    // the log-on offers a list of users
    QList<CoderRecord> coders;
};

// The two users of a project that stores none: "Tulip" (password "TULIP", every right) and "Guest" (no
// password, no right).
QList<CoderRecord> DefaultCoders();

// Returns rights padded with '1' to at least length characters.
QString PadRights(const QString &rights, int length);

// The plain form of a record: the four fields joined by "/".
QString CoderRecordText(const CoderRecord &record);
// The stored form of a record: CoderRecordText scrambled under kCoderRecordKey.
QString ScrambleCoderRecord(const CoderRecord &record);
// A record from its stored form. Fields that are missing stay empty; rights are padded to
// kLegacyRightsLength.
CoderRecord UnscrambleCoderRecord(const QString &stored);
// A record from the plain text of an older [CODERS] entry (name "/" password "/" rights).
CoderRecord ParsePlainCoderRecord(const QString &text);

// Reads the users of a project. Every stored user is read (one user as well as many); a record whose
// key is missing or whose user name is empty is left out; a project that stores no user gets
// DefaultCoders(). The count read from the file is bounded by the keys the section holds.
ProjectUsers ReadProjectUsers(const IniFile &ini);
// Replaces [COLORS] by the users and erases [CODERS]. False when a key cannot be written.
[[nodiscard]] bool WriteProjectUsers(IniFile &ini, const ProjectUsers &users);
// The project requires users to log on: [COLORS] Custom, or [CODERS] User Logon when Custom is absent.
bool ProjectRequiresLogon(const IniFile &ini);
// The same for the open project's settings file (SettingsFile); false when none is open or it cannot be
// read.
bool ProjectRequiresLogon();

// Index of the user that name and password log on as, -1 when none. Names match without regard to case
// and to blanks at either end; passwords match without regard to case, as projects written by older
// versions and by the importers spell the same password in either case.
int FindLogonUser(const QList<CoderRecord> &coders, const QString &name, const QString &password);

// The rights as the option boxes and the menu level set them: rights padded with '1' to kRightsLength,
// positions 1 to 15 from the boxes, RightMenuLevel the digit of level. Other positions are kept.
QString RightsFromOptions(const QString &rights, const OptionChecks &checks, MenuLevelMode level);
// The option boxes for rights; a position the string lacks counts as '1', as PadRights fills it.
OptionChecks OptionsFromRights(const QString &rights);
// The menu level that rights hold: '2' short, '3' custom, anything else full.
MenuLevelMode MenuLevelOfRights(const QString &rights);
// An option box can be used: the four coding options need "Coding features" checked, the five options of
// cases and variables need "View content of variables" checked. right is 1 to 15.
bool IsOptionAvailable(int right, const OptionChecks &checks);

// The rights that the current coder takes from a user: padded with '1' to kRightsLength.
QString CurrentRightsOf(const CoderRecord &record);
// Makes the user the current coder: CoderName and RightsString (store/program_state.h).
void ApplyCurrentCoder(const CoderRecord &record);

// Why a user cannot be added (editedIndex -1) or changed (editedIndex its index) with this name and
// password: an empty name, "/" or a TAB in either, a name that another user has. Empty when it can.
QString CoderRecordProblem(const QList<CoderRecord> &coders, int editedIndex, const QString &name,
                           const QString &password);
// The rights a user added in the dialog starts with: every right but the administrator's.
QString NewCoderRights();
