#pragma once

#include <QString>
#include <QStringList>

class DbfTable;
class SideDatabase;
class SideTable;

// Projects of an older format keep their case table as a FoxPro 2.x or dBase table. Opening such a project
// copies the table record by record into a new Visual FoxPro table, in place of the old one in the working
// folder; the package itself is left as it is until the user saves. And the case-id upgrade: every case
// gets a fresh case id.

struct ConversionResult
{
    bool ok = false;
    QString error;          // why the project could not be converted; the old files are then unchanged
    QStringList problems;   // fields left out and values that could not be copied, one line each
    int records = 0;        // cases copied
};

// Converts the old table base (".dbf" added when missing; its files found in any letter case) in folder:
// the new table is built in ScratchFolder and then replaces the old table and memo file in folder, spelled
// as the package's members; the companion files (".opt", ".str", ".sup", ".vlb", ".set", ".nvj") stay
// beside it as they are. On failure the old files are unchanged. Values are copied typed (numbers keep every digit, dates need no locale);
// MissingFloat becomes empty; a picture field's text gets "IMG=" in front unless it holds it already.
// Progress: "Converting project - Step #" and the step, with the share of records done.
ConversionResult ConvertOldProject(const QString &folder, const QString &base);

struct CaseIdUpgradeResult
{
    bool ok = false;
    QString error;
    int cases = 0;            // cases that hold a new id afterwards (after a failure: those that kept it)
    int links = 0;            // link rows moved to their case's new id
    bool linksMatch = true;   // the link rows follow the case ids the table holds
    QString linkError;        // why they could not, when they do not
};

// Gives every case of table (deleted ones too) a new NewRandomId in R3C_N0, whatever the filter shows
// and whatever the order; the filter stays as it was. The rows of links (the side database's Link table)
// follow their case's new id in one transaction of database. On failure the cases already renewed get
// their old ids back; a case that cannot be put back keeps its new id, and its link rows follow it, so
// that cases and links always agree (result.cases tells how many changed; 0: nothing changed).
CaseIdUpgradeResult UpgradeCaseIds(DbfTable &table, SideDatabase *database, SideTable *links);
