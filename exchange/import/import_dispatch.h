#pragma once

#include "store/project/project_creation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The import dispatcher: which importer a chosen file goes to, the importer menu of the new-project
// dialog, and the importers this build has.
//
// Dispatch is pure: a path, whether it is a file, the menu item chosen and, for XML, the root element go
// in; the importer comes out. It goes by the file's real extension (the part after the last dot of its
// name: ".xls" is never found inside ".xlsx", a folder named "data.csv" routes nothing) and, for XML files,
// by the root element. Paths keep their case throughout.
//
// An importer that builds a project writes its member files into the work folder it is given (through the
// import skeleton of exchange/import/import_skeleton.h, which holds the work base builder) and returns its
// ImportOutcome; the new-project dialog then hands the folder to the project-creation service, which
// checks, packs and opens the new project.

// The importers, one per outside format.
enum class Importer {
    None,
    Delimited,     // tab-, comma- or semicolon-separated text
    Spreadsheet,   // .xls, .xlsx, .xlsm, .ods
    Access,
    Stata,
    TripleS,
    N6,
    NVivo,
    Atlas,
    HyperResearch,
    Transana,
    Transcriber,
    Ris,
    Ethnograph,
    XmlData,       // generic XML data
    XmlProject,    // the program's own XML project
    RefiQda,
};

// The importer menu items' ids (their Tag), as the program has always numbered them.
namespace ImporterIds {
inline constexpr int Access = 1;
inline constexpr int Excel = 2;
inline constexpr int Csv = 3;
inline constexpr int Tab = 4;
inline constexpr int Stata = 6;
inline constexpr int TripleS = 7;
inline constexpr int N6 = 8;
inline constexpr int NVivo = 9;
inline constexpr int Atlas = 10;
inline constexpr int HyperResearch = 11;
inline constexpr int Transana = 12;
inline constexpr int Transcriber = 13;
inline constexpr int Ris = 17;
inline constexpr int Ethnograph = 21;
inline constexpr int Xml = 27;
inline constexpr int RefiQda = 28;
} // namespace ImporterIds

// One item of the importer menu. Texts are the program's own words, translated in the context
// "TNewDlg" by the dialog that shows them.
struct ImportMenuItem
{
    int id = 0;
    const char *submenu = nullptr;   // nullptr: the menu's top level
    const char *caption = nullptr;
    const char *filter = nullptr;    // the source dialog's filter; nullptr when the importer asks no file
    Importer importer = Importer::None;
};

// The menu in order: the four top items, then the submenus in the order of ImportSubmenus().
const QList<ImportMenuItem> &ImportMenuItems();
const QList<const char *> &ImportSubmenus();
// The item of that id; nullptr when there is none.
const ImportMenuItem *FindImportMenuItem(int id);

// The kinds of XML file, by root element: "Transana" (or "TransanaData") a Transana export, "sss" a Triple-S survey,
// "storedHU" an ATLAS.ti project, "project" the program's own XML project; any other is XML data.
enum class XmlImportKind { Data = 0, Transana = 1, TripleS = 2, Atlas = 3, Project = 4 };
XmlImportKind XmlKindOfRoot(const QString &rootElement);
// The name of the root element of an XML file (without prefix); '' when the file cannot be read or holds
// no element. Reads no further than the first element.
QString ReadXmlRootElement(const QString &file);

struct ImportSource
{
    QString path;
    bool isFile = true;        // false for a folder or a path that does not exist
    int menuId = 0;            // the importer menu item chosen (0: none)
    QString xmlRoot;           // the root element, for files with the extension ".xml"
};

// The importer for a source; Importer::None for a folder, a file without a known extension, or a ".txt"
// file chosen through any item other than "Tab Separated Value...".
Importer DispatchImport(const ImportSource &source);
// The same for a path on disk (reads the root element of an XML file).
Importer DispatchImportFile(const QString &path, int menuId);

// The proposed target of an import: beside the source, the source's name with the extension ".tsp";
// for an Ethnograph source the name of the folder that holds it.
QString ProposedTargetPackage(const QString &source, Importer importer);

// ---- The importers this build has ----

struct ImportJob
{
    QString source;            // the chosen file, as chosen
    QString workFolder;        // where the new project's member files go (emptied beforehand)
    QString target;            // the package the project will become; '' when the importer asks for it
    bool tabSeparated = false; // the "Tab Separated Value..." item was chosen
    // Asks the user for the target package, for an importer that asks once its own choices are made (the
    // Access import, after its table); '' when the user cancelled.
    std::function<QString()> chooseTarget = {};
};

struct ImportOutcome
{
    bool ok = false;           // the work folder holds the new project's member files
    bool stopped = false;      // the user stopped the import: nothing is made, nothing is said
    QString error;             // why nothing was made
    QStringList notes;         // what the user should know of a project that was made
    int cases = 0;             // the cases of the case table made
    int variables = 0;         // its variables after the case id
};

using ImportRunner = std::function<ImportOutcome(const ImportJob &job)>;

// Registers the importer's runner (exchange/forms/importers.cpp registers every importer this build has).
void RegisterImporter(Importer importer, ImportRunner runner);
// The runner; an empty function when the build has no such importer.
ImportRunner ImporterRunner(Importer importer);
bool IsImporterBuilt(Importer importer);
// Whether the menu item leads to an importer this build has: its own, or for the XML file item the import
// of the program's own XML projects, which an XML file's root element leads to.
bool IsMenuItemBuilt(const ImportMenuItem &item);

// ---- The common tail ----

// Runs an import from start to end: empties the work folder, runs the importer into it and hands what it
// built to the project-creation service (CreateNewProject, store/project/project_creation.h), which checks
// it, packs it as job.target (the package there kept as ".tsp.bak") with job.source recorded, and opens it
// through open. Every
// failure is shown once and leaves the work folder empty and every existing file as it was (an exception
// the importer lets through, such as memory running out, is told as a sentence: ExceptionSentence); a
// stopped import says nothing. True when the new project was made and opened; its notes are shown then.
bool ImportNewProject(const ImportRunner &runner, ImportJob job, const ProjectOpener &open);
