/*
 * Normalizes project paths, keeps the recent-files list, splits the launch arguments, and reads
 * and writes the thesaurus and the session settings. RecentFileEntry, TspPathFor and
 * RecoveryPackageName build their names through ReplaceExtension, and RecentFileList passes each
 * added path through RecentFileEntry, so its entries are in normalized form. ParseCommandLine
 * turns a link's query into the same "Case=" and "Var=" texts that arguments carry, ready for
 * ParseJumpArguments to cut. ReadProjectSession fills a plain struct from the caller's IniFile and
 * WriteProjectSession puts one back together with a stamp; neither touches the state variables
 * defined below.
 */
#include "store/project/project_session.h"

#include "store/project/project_lifecycle.h"

#include "store/folders.h"
#include "store/ini_file.h"
#include "store/text/utf8_files.h"
#include "store/project/variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString ProjectFile;
QString SavePath;
QDateTime LastSaveTime;
bool StoreAll = false;
bool ProjectOpening = false;
bool ProjectLoading = false;
int OpenStep = 0;

namespace {

// The text after the last dot, without the dot and with its letter case kept, so callers fold the
// case themselves.
QString extensionOf(const QString &path)
{
    return QFileInfo(path).suffix();
}

const QString MruSection = u"MRU"_s;

} // namespace

// Judges the name alone and does not look at the disk. Only the last extension counts:
// "Study.tsp.bak" is no package.
bool IsPackagePath(const QString &path)
{
    const QString suffix = extensionOf(path);
    return suffix.compare(u"tsp"_s, Qt::CaseInsensitive) == 0 || suffix.compare(u"nvz"_s, Qt::CaseInsensitive) == 0;
}

QString ReplaceExtension(const QString &path, const QString &extension)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A dot in first place does not start an extension: ".study" keeps its whole name and gains
    // the new one. With ".tsp", "a.b.nvj" becomes "a.b.tsp".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    // The folder part is cut from the path as given, so a relative path stays relative and nothing
    // is resolved.
    const QString folder = path.left(path.size() - name.size());
    return folder + base + extension;
}

QString TspPathFor(const QString &path)
{
    return ReplaceExtension(path, u".tsp"_s);
}

QString RecentFileEntry(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().startsWith(u"TesseraProj."_s, Qt::CaseInsensitive))
        return {};
    const QString suffix = extensionOf(path).toLower();
    if (suffix == u"tsp"_s || suffix == u"nrj"_s || suffix == u"nvz"_s)
        return ReplaceExtension(path, u'.' + suffix);
    // Any other extension, or none, ends up here, so "Study.dbf" and "Study.nvj" share the one
    // entry "Study.nvj".
    return ReplaceExtension(path, u".nvj"_s);
}

bool RecentFileList::add(const QString &path)
{
    const QString entry = RecentFileEntry(path);
    if (entry.isEmpty())
        return false;
    // A project already listed counts as success but does not move up.
    for (const QString &existing : std::as_const(m_entries)) {
        if (existing.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    }
    m_entries.prepend(entry);
    while (m_entries.size() > MaxEntries)
        m_entries.removeLast();
    return true;
}

bool RecentFileList::remove(const QString &path)
{
    // Compares with the path as given, without RecentFileEntry: callers pass the entry as it is
    // listed, not the table it came from.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).compare(path, Qt::CaseInsensitive) == 0) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

void RecentFileList::read(const IniFile &settings)
{
    // Counting down matters because add() puts each path on top. If keys 3 and 7 name the same
    // project, 7 is read first and 3 then changes nothing, so the project keeps the lower place.
    // The list is not cleared first; entries it already holds stay.
    for (int key = MaxEntries; key >= 1; --key) {
        const QString path = settings.readString(MruSection, QString::number(key));
        if (!path.isEmpty() && IsPackagePath(path) && QFileInfo(path).isFile())
            add(path);
    }
}

bool RecentFileList::write(IniFile &settings) const
{
    // Without erasing first, a list that has become shorter would leave its old higher-numbered
    // keys behind.
    settings.eraseSection(MruSection);
    bool ok = true;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        ok = settings.writeString(MruSection, QString::number(i + 1), m_entries.at(i)) && ok;
    return ok;
}

CommandLineTarget ParseCommandLine(const QStringList &arguments)
{
    CommandLineTarget target;
    if (arguments.isEmpty())
        return target;
    QString file = arguments.at(0);
    // value() gives an empty string for an argument that is not there, so one or two arguments are
    // enough.
    target.caseArg = arguments.value(1);
    target.varArg = arguments.value(2);
    const QString scheme = u"Tessera:"_s;
    if (file.startsWith(u"file:"_s, Qt::CaseInsensitive)) {
        file = QUrl(file).toLocalFile();   // a file the desktop hands over as a URL
    } else if (file.startsWith(scheme, Qt::CaseInsensitive)) {
        file = file.mid(scheme.size());
        // A link as the desktop hands it over ("tessera:///data/My%20Study.tsp?Case=...&Var=..."): its path
        // percent-encoded, the case and the document variable, when not given as arguments, in its query.
        // A link whose text as written names a file ("Tessera:/data/My Study.tsp") is taken as it stands.
        const bool authority = file.startsWith(u"//"_s);
        // Text that names an existing file is not decoded, so a '%' or '?' that belongs to its
        // name survives. A leading "//" forces the URL reading without asking the disk.
        if (authority || !QFileInfo::exists(file)) {
            const QUrl url(u"tessera:"_s + file);
            const QString decoded = url.path(QUrl::FullyDecoded);
            // Without "//", the decoded path is taken only if it exists; otherwise the text stays
            // as written and its query is ignored.
            if (authority || QFileInfo::exists(decoded)) {
                file = decoded;
                const QUrlQuery query(url);
                // An argument given explicitly wins over the query. The key is put back in front
                // of the value because ParseJumpArguments searches for that marker.
                const auto fromQuery = [&query](QString &argument, const QString &key) {
                    if (argument.isEmpty() && query.hasQueryItem(key))
                        argument = key + u'=' + query.queryItemValue(key, QUrl::FullyDecoded);
                };
                fromQuery(target.caseArg, u"Case"_s);
                fromQuery(target.varArg, u"Var"_s);
            }
        }
    }
    // A relative path is resolved against the current directory. A blank one is skipped, since it
    // would otherwise resolve to a path and no longer mean "none".
    if (!file.trimmed().isEmpty())
        target.file = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    return target;
}

JumpArguments ParseJumpArguments(const QString &caseArg, const QString &varArg)
{
    // The marker may stand anywhere in the argument but must match in letter case.
    // "Case=^ABCDEFGHI" is found at 0, and the 10 characters from position 5 give "^ABCDEFGHI";
    // anything longer is cut off.
    const auto after = [](const QString &argument, const QString &marker) {
        const qsizetype at = argument.indexOf(marker);
        return at < 0 ? QString() : argument.mid(at + marker.size(), 10);
    };
    return {after(caseArg, u"Case="_s), after(varArg, u"Var="_s)};
}

QStringList DefaultSettingsLines()
{
    return {u"[DATA]"_s,        u"Single=0"_s,      QString(),
            u"[OPTIONS]"_s,     u"Description=Case #{CASENUM}"_s,
            u"Case Panel=33"_s, u"Variable Panel=33"_s};
}

bool CreateSettingsIfMissing(QString &path, QString *error)
{
    if (extensionOf(path).compare(u"dbf"_s, Qt::CaseInsensitive) != 0)
        return true;
    const QString settings = CompanionFile(path, u".nvj"_s);
    // An existing settings file is never overwritten. On failure the function returns before path
    // is changed, so the caller still holds the table's path.
    if (!QFileInfo::exists(settings)
        && !WriteFileAtomically(settings, ListFileText(DefaultSettingsLines()).toUtf8(), error))
        return false;
    path = settings;
    return true;
}

bool IsFileInUse(const QString &path)
{
    // Only a lock another program holds is "in use": a file the user may only read is read-only.
    return CheckPackageAccess(path).access == PackageAccess::InUse;
}

QString RecoveryPackageName(const QString &publicFileName)
{
    QString name = publicFileName.trimmed();
    // The fallback is joined without a separator, so ProjectsFolder has to end with one. The
    // result, "TesseraProj (recovered).tsp", has no dot right after "TesseraProj", so
    // RecentFileEntry does not take it for a member file.
    if (name.isEmpty())
        name = ProjectsFolder + u"TesseraProj"_s;
    return ReplaceExtension(name, QString()) + u" (recovered).tsp"_s;
}

QString ThesaurusFile()
{
    return UserDataFolder + u"TESSERA.THS"_s;
}

bool LoadThesaurusFile(QStringList &list, QString *error)
{
    list.clear();
    const QString user = ThesaurusFile();
    if (QFileInfo::exists(user))
        return LoadUtf8Strings(list, user, error);
    const QString initial = ProgramFolder + u"TESSERA.THS"_s;
    // With neither copy present the thesaurus is simply empty, which is no error.
    if (!QFileInfo::exists(initial))
        return true;
    if (!LoadUtf8Strings(list, initial, error))
        return false;
    // False here means only that the user's copy could not be saved; list already holds the
    // initial text.
    return SaveUtf8Strings(list, user, u"UTF8"_s, error);
}

bool SaveThesaurusFile(const QStringList &list, QString *error)
{
    return SaveUtf8Strings(list, ThesaurusFile(), u"UTF8"_s, error);
}

namespace {
const QString Options = u"OPTIONS"_s;
const QString Overview = u"OVERVIEW"_s;
const QString Filter = u"FILTER"_s;
// The expression text that stands for "no filter"; ReadProjectSession turns it into empty strings.
const QString NoFilter = u"( ??? )"_s;
// Applied both on reading and on writing, so the two limits stay equal.
constexpr int MaxSearchItems = 20;
} // namespace

ProjectSessionValues ReadProjectSession(const IniFile &settings)
{
    ProjectSessionValues values;
    values.filterExpression = settings.readString(Filter, u"Expression"_s);
    values.filterCondition = settings.readString(Filter, u"Condition"_s);
    // The condition goes with the expression, so no condition is left without its filter.
    if (values.filterExpression == NoFilter) {
        values.filterExpression.clear();
        values.filterCondition.clear();
    }
    values.casePanel = settings.readInteger(Options, u"Case Panel"_s, 33);
    values.variablePanel = settings.readInteger(Options, u"Variable Panel"_s, 33);
    values.codeSearch = settings.readBool(Options, u"Code search"_s, true);
    values.description = settings.readString(Options, u"Description"_s, u"CASE #{CASENUM}"_s);
    values.group = settings.readString(Options, u"Group"_s);
    values.caseTree = settings.readBool(Options, u"Case tree"_s, false);
    const QStringList items = settings.readString(Options, u"Search Items"_s).split(u'\t');
    // The limit counts positions, empty ones included: with an empty third item, at most 19 of the
    // first 20 are kept. A missing key splits into one empty item and leaves the list empty.
    for (qsizetype i = 0; i < items.size() && i < MaxSearchItems; ++i) {
        if (!items.at(i).isEmpty())
            values.searchItems.append(items.at(i));
    }
    values.lastSearch = settings.readString(Options, u"Last search"_s);
    values.dragFilter = settings.readString(Options, u"Drag Filter"_s);
    values.lastRecord = settings.readInteger(Options, u"Last record"_s, 0);
    values.lastDoc = settings.readString(Options, u"Last doc"_s);
    values.lastHue = settings.readInteger(Options, u"Last hue"_s, 0);
    values.codeview = settings.readInteger(Options, u"Codeview"_s, 0);
    values.indexUpdate = settings.readInteger(Options, u"Index update"_s, 0);
    values.autoconsolidate = settings.readBool(Options, u"Autoconsolidate"_s, false);
    values.lastBackup = QDateTime::fromString(settings.readString(Options, u"Last Backup"_s), Qt::ISODate);
    // A missing or unreadable date becomes the present moment, so callers always get a valid date.
    if (!values.lastBackup.isValid())
        values.lastBackup = QDateTime::currentDateTime();
    values.runningTime = settings.readFloat(Options, u"Running time"_s, 0);
    values.editActions = settings.readInteger(Options, u"Edit actions"_s, 0);
    values.showDescription = settings.readString(Options, u"Show description"_s) == u"1"_s;
    values.fileDescription = settings.readString(Options, u"File desc"_s);
    // Out-of-range numbers are pulled to the nearest end: 9 becomes 5, -1 becomes 0.
    values.overviewSorting = std::clamp(settings.readInteger(Overview, u"Sorting"_s, 1), 0, 5);
    values.overviewFlat = settings.readBool(Overview, u"Flat"_s, false);
    values.overviewStacked = settings.readBool(Overview, u"Stacked"_s, false);
    values.overviewVisible = settings.readBool(Overview, u"Visible"_s, false);
    return values;
}

bool WriteProjectSession(IniFile &settings, const ProjectSessionValues &values, const ProjectSessionStamp &stamp)
{
    bool ok = true;
    // Every key is attempted even after a failure; ok only remembers that one failed.
    const auto put = [&](const QString &section, const QString &key, const QString &value) {
        ok = settings.writeString(section, key, value) && ok;
    };
    const auto flag = [](bool on) { return on ? u"1"_s : u"0"_s; };
    // "First" is set once and then kept. "Last" changes only when a different installation saves:
    // after A and then B, "Last" is B, and another save by A leaves it so.
    const QString first = settings.readString(Options, u"First"_s);
    if (first.isEmpty())
        put(Options, u"First"_s, stamp.installationId);
    else if (first != stamp.installationId)
        put(Options, u"Last"_s, stamp.installationId);
    put(Options, u"Public File Name"_s, stamp.publicFileName);
    put(Options, u"Modified"_s, flag(stamp.modified));
    put(Options, u"Version"_s, stamp.version);
    put(Options, u"Case Panel"_s, QString::number(values.casePanel));
    put(Options, u"Variable Panel"_s, QString::number(values.variablePanel));
    put(Options, u"Code search"_s, flag(values.codeSearch));
    put(Options, u"Description"_s, values.description);
    put(Options, u"Group"_s, values.group);
    put(Options, u"Case Tree"_s, flag(values.caseTree));
    // Items past the twentieth are dropped from the end. The tab is the separator, so an item
    // containing one would come back as two.
    put(Options, u"Search Items"_s, values.searchItems.mid(0, MaxSearchItems).join(u'\t'));
    put(Options, u"Last search"_s, values.lastSearch);
    put(Options, u"Drag Filter"_s, values.dragFilter);
    put(Options, u"Last record"_s, QString::number(values.lastRecord));
    put(Options, u"Last doc"_s, values.lastDoc);
    put(Options, u"Last hue"_s, QString::number(values.lastHue));
    put(Options, u"Codeview"_s, QString::number(values.codeview));
    put(Options, u"Index update"_s, QString::number(values.indexUpdate));
    put(Options, u"Autoconsolidate"_s, flag(values.autoconsolidate));
    put(Options, u"Last Backup"_s, values.lastBackup.toString(Qt::ISODate));
    // The total comes from the stamp, not from values.runningTime, which still holds the figure
    // read at open.
    ok = settings.writeFloat(Options, u"Running time"_s, stamp.runningTime) && ok;
    put(Options, u"Edit actions"_s, QString::number(values.editActions));
    put(Overview, u"Sorting"_s, QString::number(values.overviewSorting));
    put(Overview, u"Flat"_s, flag(values.overviewFlat));
    put(Overview, u"Stacked"_s, flag(values.overviewStacked));
    put(Overview, u"Visible"_s, flag(values.overviewVisible));
    return ok;
}
