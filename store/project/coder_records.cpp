/*
 * Keeps a project's users in its settings file and answers questions about their rights. Stored
 * text passes through recordFromFields, whether it was scrambled or plain, and comes out as a
 * CoderRecord; writing goes the other way through CoderRecordText and ScrambleLine. Rights are
 * strings indexed by right number, so code that indexes one pads it with PadRights first. The
 * log-on finds a record by name and password, and ApplyCurrentCoder then copies its name and
 * rights into the program-wide CoderName and RightsString.
 */
#include "store/project/coder_records.h"

#include "platform/rtl/rtl.h"
#include "store/ini_file.h"
#include "store/text/line_scrambler.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kColorsSection = u"COLORS"_s;
const QString kCodersSection = u"CODERS"_s;

// Rights whose option box is usable only while "Coding features" is checked, and those usable only while
// "View content of variables" is checked.
constexpr std::array kCodingDependents = {RightModifyCodebook, RightAssignRemoveCodings,
                                          RightViewOtherUsersCodings, RightCodingRetrieval};
constexpr std::array kVariableDependents = {RightAddDeleteCases, RightModifyVariables, RightContentAnalysis,
                                            RightAddDeleteVariables, RightStatisticalAnalysis};

// Takes the fields by position, so a short list is harmless: the lambda gives an empty string for
// each index past the end. An older record with three fields therefore gets an empty colour.
CoderRecord recordFromFields(const QStringList &fields)
{
    CoderRecord record;
    const auto field = [&fields](int i) { return i < fields.size() ? fields.at(i) : QString(); };
    record.name = field(0);
    record.password = field(1);
    record.rights = PadRights(field(2), kLegacyRightsLength);
    record.color = field(3);
    return record;
}

// The stored number of users, no more than the section has keys: a count read from a file never makes
// the reader walk further than the file goes.
int boundedCount(const IniFile &ini, const QString &section, const QString &countKey)
{
    const int stored = ini.readInteger(section, countKey, 0);
    if (stored <= 0)
        return 0;
    // With a stored count of 500 and 6 keys in the section, the result is 6. The bound is loose,
    // since the switches and the count are keys too, so callers still test each numbered key.
    return int(std::min<qsizetype>(stored, ini.sectionKeys(section).size()));
}

} // namespace

QList<CoderRecord> DefaultCoders()
{
    return {CoderRecord{u"Tulip"_s, u"TULIP"_s, QString(kRightsLength, u'1'), QString()},
            CoderRecord{u"Guest"_s, QString(), QString(kRightsLength, u'0'), QString()}};
}

QString PadRights(const QString &rights, int length)
{
    // A longer string comes back whole, never cut, so positions beyond length survive. "101"
    // padded to 5 becomes "10111".
    if (rights.size() >= length)
        return rights;
    return rights + QString(length - rights.size(), u'1');
}

QString CoderRecordText(const CoderRecord &record)
{
    // Nothing is escaped here: a "/" inside a field would shift the fields after it when the
    // record is read back. CoderRecordProblem refuses such names and passwords.
    return QStringList{record.name, record.password, record.rights, record.color}.join(u'/');
}

QString ScrambleCoderRecord(const CoderRecord &record)
{
    return ScrambleLine(CoderRecordText(record), kCoderRecordKey);
}

CoderRecord UnscrambleCoderRecord(const QString &stored)
{
    QString text = UnscrambleLine(stored, kCoderRecordKey);
    // Both "/" and TAB separate fields in stored records; turning one into the other lets a single
    // split handle either.
    text.replace(u'/', u'\t');
    return recordFromFields(text.split(u'\t'));
}

CoderRecord ParsePlainCoderRecord(const QString &text)
{
    QString plain = text;
    plain.replace(u'/', u'\t');
    QStringList fields = plain.split(u'\t');
    // The older form has three fields; whatever follows is no colour of ours.
    while (fields.size() > 3)
        fields.removeLast();
    return recordFromFields(fields);
}

ProjectUsers ReadProjectUsers(const IniFile &ini)
{
    ProjectUsers users;
    // The presence of the count key alone selects the form. A count of 0 still means the newer
    // form, and [CODERS] is then not consulted.
    if (ini.hasKey(kColorsSection, u"Foreground"_s)) {
        users.userLogon = ini.readBool(kColorsSection, u"Custom"_s, false);
        users.fromList = ini.readBool(kColorsSection, u"Background"_s, false);
        const int count = boundedCount(ini, kColorsSection, u"Foreground"_s);
        for (int n = 1; n <= count; ++n) {
            const QString key = u"Color #"_s + QString::number(n);
            // A gap in the numbering skips that number only; later records up to count are still
            // read.
            if (!ini.hasKey(kColorsSection, key))
                continue;
            const CoderRecord record = UnscrambleCoderRecord(ini.readString(kColorsSection, key));
            if (!Trim(record.name).isEmpty())
                users.coders.append(record);
        }
    } else {
        users.userLogon = ini.readBool(kCodersSection, u"User Logon"_s, false);
        users.fromList = ini.readBool(kCodersSection, u"From list"_s, false);
        const int count = boundedCount(ini, kCodersSection, u"Nb"_s);
        for (int n = 1; n <= count; ++n) {
            const QString key = u"User#"_s + QString::number(n);
            if (!ini.hasKey(kCodersSection, key))
                continue;
            const CoderRecord record = ParsePlainCoderRecord(ini.readString(kCodersSection, key));
            if (!Trim(record.name).isEmpty())
                users.coders.append(record);
        }
    }
    if (users.coders.isEmpty())
        users.coders = DefaultCoders();
    return users;
}

bool WriteProjectUsers(IniFile &ini, const ProjectUsers &users)
{
    // Both sections go first, because a shorter list would otherwise leave old "Color #n" keys
    // behind: going from five users to three would keep numbers 4 and 5.
    ini.eraseSection(kCodersSection);
    ini.eraseSection(kColorsSection);
    bool ok = ini.writeBool(kColorsSection, u"Custom"_s, users.userLogon);
    // The write stands left of && so that it runs even after an earlier one failed; ok only
    // gathers the results.
    ok = ini.writeBool(kColorsSection, u"Background"_s, users.fromList) && ok;
    ok = ini.writeInteger(kColorsSection, u"Foreground"_s, int(users.coders.size())) && ok;
    for (qsizetype i = 0; i < users.coders.size(); ++i) {
        ok = ini.writeString(kColorsSection, u"Color #"_s + QString::number(i + 1),
                             ScrambleCoderRecord(users.coders.at(i)))
            && ok;
    }
    return ok;
}

bool ProjectRequiresLogon(const IniFile &ini)
{
    // An empty Custom value counts as absent and falls through to the older switch.
    if (!ini.readString(kColorsSection, u"Custom"_s).isEmpty())
        return ini.readBool(kColorsSection, u"Custom"_s, false);
    return ini.readBool(kCodersSection, u"User Logon"_s, false);
}

bool ProjectRequiresLogon()
{
    if (SettingsFile.isEmpty())
        return false;
    // Loads the file anew on each call, so changes held in another IniFile and not yet saved do
    // not show here.
    IniFile ini(SettingsFile);
    return ini.load() && ProjectRequiresLogon(ini);
}

int FindLogonUser(const QList<CoderRecord> &coders, const QString &name, const QString &password)
{
    const QString wanted = Trim(name);
    // Without this, a blank name could match a stored record whose name is blank.
    if (wanted.isEmpty())
        return -1;
    // The first match wins, so list order decides between duplicates. The password is compared
    // untrimmed, unlike the name.
    for (qsizetype i = 0; i < coders.size(); ++i) {
        const CoderRecord &coder = coders.at(i);
        if (Trim(coder.name).compare(wanted, Qt::CaseInsensitive) == 0
            && coder.password.compare(password, Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    return -1;
}

QString RightsFromOptions(const QString &rights, const OptionChecks &checks, MenuLevelMode level)
{
    // Padding comes first so that the indexed writes below fall inside the string. The loop starts
    // at 1, which leaves the administrator flag at position 0 as it was.
    QString result = PadRights(rights, kRightsLength);
    for (int right = 1; right <= kOptionCount; ++right)
        result[right] = checks[right - 1] ? u'1' : u'0';
    // The enum values are the stored digits: Short is 2 and gives '2'.
    result[RightMenuLevel] = QChar(u'0' + int(level));
    return result;
}

OptionChecks OptionsFromRights(const QString &rights)
{
    const QString padded = PadRights(rights, kRightsLength);
    OptionChecks checks{};
    for (int right = 1; right <= kOptionCount; ++right)
        checks[right - 1] = padded.at(right) == u'1';
    return checks;
}

MenuLevelMode MenuLevelOfRights(const QString &rights)
{
    const QString padded = PadRights(rights, kRightsLength);
    // Padding fills a missing position with '1', so a string too short to hold a menu level gives
    // Full.
    switch (padded.at(RightMenuLevel).unicode()) {
    case u'2':
        return MenuLevelMode::Short;
    case u'3':
        return MenuLevelMode::Custom;
    default:
        return MenuLevelMode::Full;
    }
}

bool IsOptionAvailable(int right, const OptionChecks &checks)
{
    // Rights count from 1 and the array from 0, hence the shift. Only the governing box is looked
    // at, not the option's own state.
    const auto checked = [&checks](int r) { return checks[r - 1]; };
    if (std::find(kCodingDependents.begin(), kCodingDependents.end(), right) != kCodingDependents.end())
        return checked(RightCodingFeatures);
    if (std::find(kVariableDependents.begin(), kVariableDependents.end(), right) != kVariableDependents.end())
        return checked(RightViewVariables);
    return true;
}

QString CurrentRightsOf(const CoderRecord &record)
{
    // Reading pads a record only to kLegacyRightsLength; this brings it to the full length that
    // lookups by right number need.
    return PadRights(record.rights, kRightsLength);
}

void ApplyCurrentCoder(const CoderRecord &record)
{
    CoderName = record.name;
    RightsString = CurrentRightsOf(record);
}

QString CoderRecordProblem(const QList<CoderRecord> &coders, int editedIndex, const QString &name,
                           const QString &password)
{
    const QString wanted = Trim(name);
    if (wanted.isEmpty())
        return QCoreApplication::translate("ProjectProp", "Please enter a user name.");
    // Either character would split the record into extra fields when it is read back.
    const auto unusable = [](const QString &text) { return text.contains(u'/') || text.contains(u'\t'); };
    if (unusable(wanted) || unusable(password))
        return QCoreApplication::translate("ProjectProp", "A user name or password cannot contain \"/\" or a tab.");
    for (qsizetype i = 0; i < coders.size(); ++i) {
        // Skipping editedIndex lets a user keep their own name while being changed. With -1 no
        // index is skipped, so a new name is compared with every user.
        if (i != editedIndex && Trim(coders.at(i).name).compare(wanted, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("ProjectProp", "There is already a user named %1.").arg(wanted);
    }
    return QString();
}

QString NewCoderRights()
{
    // Position 0 is '0' and the rest '1', which also makes the menu level '1', read back as Full.
    return u'0' + QString(kRightsLength - 1, u'1');
}
