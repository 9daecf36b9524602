#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class IniFile;

// The decisions around opening and closing projects that need no window: which paths are packages,
// the recent-files list, the command line, the jump arguments, the default settings file, the thesaurus
// file and the recovery of a project a previous run left unsaved.

extern QString ProjectFile;     // the path the user opened (package, settings file or table); '' when none
extern QString SavePath;        // the package that Save writes to; '' when the project came from no package
extern QDateTime LastSaveTime;  // the moment of the last successful save or open
extern bool StoreAll;           // the next save writes every member (Save As)
extern bool ProjectOpening;     // a project is being opened: the code margin is not refreshed meanwhile
extern bool ProjectLoading;     // the open sequence has not yet shown its case
extern int OpenStep;            // the step the open sequence reached, reported when it fails

// True for a project package: the extension ".tsp" or ".nvz", in any letter case.
bool IsPackagePath(const QString &path);
// The package Save writes for path: its extension replaced by ".tsp" (added when it has none).
QString TspPathFor(const QString &path);
// The path with its extension (the part after the last dot of the file name) replaced by extension.
QString ReplaceExtension(const QString &path, const QString &extension);

// How a project is listed among the recent files; '' for a member file of the working folder.
// ".tsp", ".nrj" and ".nvz" keep their kind (lower-cased); a table or settings file is listed as its
// settings file (".nvj").
QString RecentFileEntry(const QString &path);

// The recent-files list: at most ten projects, the most recent first.
class RecentFileList
{
public:
    static constexpr int MaxEntries = 10;

    // Puts the project at the top, unless the list already holds it (any letter case), which then keeps
    // its place; the oldest entry drops out. False when the path is no project (nothing added).
    bool add(const QString &path);
    // Removes the entry (any letter case); false when absent.
    bool remove(const QString &path);
    void clear() { m_entries.clear(); }
    const QStringList &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Reads [MRU] "10" down to "1", keeping the packages that still exist, so that "1" ends on top.
    void read(const IniFile &settings);
    // Replaces [MRU] by the list, "1".."n" in list order.
    [[nodiscard]] bool write(IniFile &settings) const;

private:
    QStringList m_entries;
};

// The command line as the first activation takes it. The first argument is a path, a "file:" URL (as
// the desktop hands over a file) or a "Tessera:" link, in any letter case: "Tessera:" followed by a path
// ("Tessera:/data/My Study.tsp"), or a link as the desktop hands it over ("tessera:///data/My%20Study.tsp",
// "tessera:/data/My%20Study.tsp?Case=^ABCDEFGHI&Var=DOC"): read as a URL when it has "//" after the scheme
// or its text as written names no file, its query giving the case and the document variable that the
// second and third arguments do not.
struct CommandLineTarget
{
    QString file;      // full path of the first argument (the link or URL read); '' when none
    QString caseArg;   // the second argument
    QString varArg;    // the third argument
};
CommandLineTarget ParseCommandLine(const QStringList &arguments);

// The case id and document variable that "Case=" and "Var=" arguments name; each '' when not given.
struct JumpArguments
{
    QString caseId;       // at most 10 characters after "Case="
    QString variable;     // at most 10 characters after "Var="
};
JumpArguments ParseJumpArguments(const QString &caseArg, const QString &varArg);

// The default settings file written beside a bare case table, as lines.
QStringList DefaultSettingsLines();
// For a case table (".dbf"): writes the default settings file beside it when missing and returns its
// path; any other path comes back unchanged. False when the file could not be written.
[[nodiscard]] bool CreateSettingsIfMissing(QString &path, QString *error = nullptr);

// True when another program holds a lock on the file (a read-only or unreadable file is not "in use";
// CheckPackageAccess of project_lifecycle.h tells those apart).
bool IsFileInUse(const QString &path);

// The package a recovered project is saved to: the public file name without its extension followed by
// " (recovered).tsp"; in the projects folder when the name is empty.
QString RecoveryPackageName(const QString &publicFileName);

// Thesaurus file: the user's copy, else the program folder's initial copy (then saved to the user's
// folder at once). Both files are UTF-8 with the byte-order mark when written.
[[nodiscard]] bool LoadThesaurusFile(QStringList &list, QString *error = nullptr);
[[nodiscard]] bool SaveThesaurusFile(const QStringList &list, QString *error = nullptr);
QString ThesaurusFile();

// The session keys of the project settings file ([OPTIONS], [FILTER] and [OVERVIEW]) that opening
// reads and the save writes back.
struct ProjectSessionValues
{
    int casePanel = 33;                 // percent of the left column
    int variablePanel = 33;
    bool codeSearch = true;
    QString description = QStringLiteral("Case #{CASENUM}");
    QString group;
    bool caseTree = false;
    QStringList searchItems;            // the text retrieval's history, at most 20
    QString lastSearch;
    QString dragFilter;
    int lastRecord = 0;
    QString lastDoc;
    int lastHue = 0;
    int codeview = 0;
    int indexUpdate = 0;
    bool autoconsolidate = false;
    QDateTime lastBackup;
    double runningTime = 0;             // days, as read at open
    int editActions = 0;
    QString filterExpression;           // '' for no filter
    QString filterCondition;
    bool showDescription = false;
    QString fileDescription;            // decoded
    int overviewSorting = 1;
    bool overviewFlat = false;
    bool overviewStacked = false;
    bool overviewVisible = false;
};
ProjectSessionValues ReadProjectSession(const IniFile &settings);

// What the save adds to the session values.
struct ProjectSessionStamp
{
    QString installationId;
    QString publicFileName;
    bool modified = false;
    QString version;
    double runningTime = 0;             // the total to write, in days
};
// Writes the session keys; false when a key could not be written.
[[nodiscard]] bool WriteProjectSession(IniFile &settings, const ProjectSessionValues &values,
                                       const ProjectSessionStamp &stamp);
