#pragma once

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_fields.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <functional>

// The tables of a project's side database, as the program creates them, and the opening of a project's
// side database file.

namespace SideTables {
inline const QString Output = QStringLiteral("OUTPUT");
inline const QString MM = QStringLiteral("MM");
inline const QString LogT = QStringLiteral("LogT");
inline const QString Link = QStringLiteral("Link");
inline const QString Miscdata = QStringLiteral("Miscdata");
} // namespace SideTables

// OUTPUT, the report pages: PageId (auto-increment), PageDate, PageInfo (memo, zlib 2), PageType,
// PageContent (blob, zlib 2), PageComment (blob, zlib 2), PageRandomKey.
SideTableDef OutputTableDef();
// MM, the pictures of image variables: MMId (auto-increment), MMInfo (memo, zlib 9), MMType,
// MMContent (blob, zlib 9), MMRandomKey (indexed).
SideTableDef MMTableDef();
// LogT, the command log: SessionNo, LogDate, Command (character 3), Options and Comment (memo, zlib 9).
SideTableDef LogTableDef();
// Link, the links between codings: RecordID and BookmarkID (character 12, indexed), Context (memo, zlib 9).
SideTableDef LinkTableDef();
// Miscdata, typed text values: Type (indexed), Info (memo, none), Content (memo, zlib 9).
SideTableDef MiscTableDef();
// The five tables in the order a new database creates them: OUTPUT, MM, LogT, Miscdata, Link.
QList<SideTableDef> SideTableDefs();

// What the two report pages of a new OUTPUT table are made from.
struct SideNewPages
{
    QString coderName;     // the coder who makes the pages
    QString caseTableFile; // the project's case table; its name without folder and extension titles the project page
};

// Drops and re-creates the OUTPUT table (tables open on it are closed) with its two pages: row 1, the
// project's page "Q" TAB coder TAB project name, holding the page tree (a root item "Project " + project
// name, image 10, with one child "Notes", image 0, whose tag is row 2's PageId); row 2, "Q" TAB coder TAB
// "Sample note". Both have PageType 10, PageDate now and an empty PageComment. All or nothing.
[[nodiscard]] bool CreateOutputTable(SideDatabase &database, const SideNewPages &pages, QString *error = nullptr);

// Checks that an existing table has every field of definition with the same kind; the file's own
// widths and compression levels are kept.
[[nodiscard]] bool CheckSideTable(SideDatabase &database, const SideTableDef &definition, QString *error = nullptr);

struct SideOpenResult
{
    bool ok = false;
    bool created = false;  // a new database was made: the file was missing or could not be opened
    QString keptAsidePath; // where a file that could not be opened was kept, unchanged; empty when none
    QString message;       // for the user: why opening failed, or that the file was kept aside
    QString repairLog;     // what the repair offered at opening did; empty when none ran
};

// Asked when the quick check finds an existing file damaged, before anything is written to it; gets the
// check's findings and returns true to have the file repaired (SideDatabase::repair) before it is used.
using SideRepairOffer = std::function<bool(const QStringList &problems)>;

// Opens a project's side database file, making it with all five tables when it is missing. An existing
// file gets the tables it lacks (OUTPUT with its two pages). A file that cannot be opened as a side
// database (not a database, damaged tables, a table of an unexpected layout) is renamed to
// path + ".unreadable" (never deleted) and a new database is made in its place; the message says so.
// A file that is only busy, locked or not accessible is left as it is, and opening fails.
// With offerRepair, an existing file is first checked (SideDatabase::quickCheck); damage found there is
// offered for repair before anything is written; declined, the file is used as it is.
SideOpenResult OpenSideDatabase(SideDatabase &database, const QString &path, const SideNewPages &pages,
                                const SideRepairOffer &offerRepair = {});
