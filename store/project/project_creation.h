#pragma once

#include "platform/archive/zip_types.h"
#include "platform/table/dbf_table.h"
#include "store/project/variables.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// Making a new project from member files built outside the working folder.
//
// Whoever makes a project (an importer, the blank-project command, the export of retrieved segments)
// builds its member files in a work folder: the case table "TesseraProj.DBF" with its memo file, the
// structure file ".STR", the value-label file ".VLB" and, when it has one to give, the settings file
// ".NVJ". The work base builder below writes the first three from typed variables and cases, so that no
// importer writes those files by hand. The project-creation service then checks that the files are
// whole, packs them into the target package and opens it. The target is replaced only once the members
// were checked and packed whole; the package it held is kept as its ".tsp.bak". A failure leaves every
// existing file as it was and says why.
//
// An importer's life:
//   ClearImportWorkFolder();                      // an empty work folder
//   WorkBaseBuilder base(ImportWorkFolder());
//   base.create(variables); base.appendCase(values) ...; base.finish();
//   CreateNewProject({ImportWorkFolder(), target, source}, opener);

// ---- The import work folder ----

// ScratchFolder + "import/": the folder importers build new projects in.
QString ImportWorkFolder();
// The import work base: the work folder's "TesseraProj", to which importers add the member extensions.
QString ImportWorkBase();
// Empties the import work folder (making it when missing); false with the reason when a file in it
// could not be deleted.
[[nodiscard]] bool ClearImportWorkFolder(QString *error = nullptr);

// ---- The work base builder ----

// What a variable of a new case table holds.
enum class NewVariableKind {
    Text,       // a character field of width bytes
    Integer,    // a 32-bit whole number
    Number,     // a floating-point number shown with decimals
    Date,
    DateTime,
    Boolean,
    LongText,   // text too long for a character field: a document variable holding plain text
    Document,   // a document variable (rich text)
    Image,      // a picture variable
};

struct NewVariable
{
    QString name;                  // a valid variable name, unique in the table (NormalizeVarName)
    NewVariableKind kind = NewVariableKind::Text;
    int width = 1;                 // Text: the field's width in bytes of UTF-8
    int decimals = 0;              // Number: the decimals shown
    int size = 0;                  // the display size the structure file keeps; 0: the width
    QString description;           // the short description (an import's column header)
    QStringList valueLabels;       // "<code> = '<label>'"
    QString missing1, missing2, missing3;
    int labelLink = -1;            // the variable whose value labels it shares: its index in the table, the
                                   // case id being 0; -1: its own
};

// Writes the case table, the structure file and the value-label file of a new project into a folder,
// through the program's own table engine and variable writers. The case id R3C_N0 comes first and
// every appended case gets a new one. The cases are written in large pieces and not held in memory, so
// that a table of millions of cases takes no more memory than one of a few; a write error may thus
// show at a later case or at finish().
class WorkBaseBuilder
{
public:
    explicit WorkBaseBuilder(const QString &folder);
    ~WorkBaseBuilder();
    WorkBaseBuilder(const WorkBaseBuilder &) = delete;
    WorkBaseBuilder &operator=(const WorkBaseBuilder &) = delete;

    // Creates the empty case table "TesseraProj.DBF" with the case id and the variables in order. More
    // than 2030 fields, a repeated or invalid name, or a table that cannot be written: false with the
    // reason, and no table is left. expectedCases, when the importer knows how many cases it will append:
    // more than a project of such records may hold and still open (MostOpenableCases,
    // store/project/project_lifecycle.h) is refused the same way, before any case is written.
    [[nodiscard]] bool create(const QList<NewVariable> &variables, QString *error = nullptr, qint64 expectedCases = -1);
    // Appends one case: one value per variable, in order (missing trailing values are empty). A null
    // QVariant leaves the field empty; text goes into Text, LongText and Document fields, numbers into
    // Integer and Number fields, QDate/QDateTime into dates, bool into Boolean. A value the field
    // cannot take fails the case with the reason (nothing of it is kept); so does a case past the most
    // that a project of such records may hold and still open.
    [[nodiscard]] bool appendCase(const QVariantList &values, QString *error = nullptr);
    // Replaces the value labels of a variable (its index in the list given to create), for labels that
    // are found while the cases are appended; finish() writes them.
    void setValueLabels(int variable, const QStringList &labels);
    // Closes the table and writes the structure and value-label files beside it.
    [[nodiscard]] bool finish(QString *error = nullptr);
    // Closes the table and deletes what was written: the folder holds no member of this builder.
    void discard();

    QString dataFile() const { return m_dataFile; }
    int caseCount() const { return m_cases; }
    // The last create() or appendCase() failed because the project would hold more cases than open.
    bool tooManyCases() const { return m_tooManyCases; }
    // The table while cases are appended (for an importer that sets fields itself); then post() it.
    DbfTable &table() { return *m_table; }

private:
    QString m_dataFile;
    QList<NewVariable> m_variables;
    std::unique_ptr<DbfTable> m_table;
    int m_cases = 0;
    int m_recordLength = 0;
    qint64 m_mostCases = 0;   // the most cases of the table's records that open
    bool m_tooManyCases = false;
};

// While it lives, DataFile and VariableList describe the case table at dataFile, so that the variable
// routines (LoadVarStructure, SaveVarStructure, FindVarInfo, MakeUniqueVarName) work on a table being
// built; the open project's DataFile, SettingsFile, VariableList and modified flag come back afterwards.
class WorkBaseVariablesScope
{
public:
    explicit WorkBaseVariablesScope(const QString &dataFile);
    ~WorkBaseVariablesScope();
    WorkBaseVariablesScope(const WorkBaseVariablesScope &) = delete;
    WorkBaseVariablesScope &operator=(const WorkBaseVariablesScope &) = delete;

private:
    QString m_dataFile;
    QString m_settingsFile;
    QList<VariableInfo> m_variables;
    bool m_modified = false;
};

// ---- The project-creation service ----

struct NewProjectRequest
{
    QString folder;      // the work folder holding the member files
    QString package;     // the target package (its extension made ".tsp")
    QString source;      // the outside file the project came from, recorded in [MONITOR]; '' for none
    ZipProgress progress;
};

struct NewProjectResult
{
    bool ok = false;
    QString error;       // why no project was made; '' when the opener already said why
    QString package;     // the package written
    QStringList fields;  // the case table's fields after the case id
    bool packaged = false;
};

// Opens a package as the current project (the main window's OpenTheFile); false when it did not open,
// having said why.
using ProjectOpener = std::function<bool(const QString &package)>;

// Checks that the member files of folder make a project: the case table is there, holds no more cases
// than opening takes (MostOpenableCases, store/project/project_lifecycle.h) and opens, the structure file and the value-label file read.
// fields receives the case table's fields after the case id.
[[nodiscard]] NewProjectResult CheckWorkBase(const QString &folder);
// Checks the work base, writes the default settings file when the builder gave none, records the source
// in [MONITOR] ("Source", "Monitor file", "Fields") and packs the members into the package, which
// replaces an existing one (kept as ".tsp.bak"). The members leave the folder once packed. Nothing is
// opened: the export of retrieved segments stops here.
[[nodiscard]] NewProjectResult PackageNewProject(const NewProjectRequest &request);
// PackageNewProject, then opens the package through open.
[[nodiscard]] NewProjectResult CreateNewProject(const NewProjectRequest &request, const ProjectOpener &open);

// The [MONITOR] keys a project made from source records: "Source" = "File" TAB source TAB today's day
// number TAB its size in bytes, "Monitor file" = source, "Fields" = each field followed by a TAB.
[[nodiscard]] bool RecordProjectSource(const QString &settingsFile, const QString &source, const QStringList &fields,
                                       QString *error = nullptr);
