#pragma once

#include <QString>
#include <QStringList>

class VariablesWindow;

// The commands that change the case table's structure for a variable, each on the restructure road:
// they return to the same case, and a failed or stopped restructure changes nothing (the engine's
// message is shown by the road). The dialogs ask; these do.

struct DeleteVariablesResult
{
    bool ok = false;
    bool documentDeleted = false;    // a document variable went: the word index is stale
    bool imageDeleted = false;       // a picture variable went: unused picture rows are to be packed
};
// Deletes the variables from the case table. A variable whose labels others use hands them on: the first
// remaining user takes a copy, the others link to it; every other label link keeps its variable.
DeleteVariablesResult DeleteVariableList(VariablesWindow &window, const QStringList &names);

// Puts the variables in order (R3C_N0 stays first; fields the order leaves out follow in their order),
// keeping every label link.
bool ReorderVariables(VariablesWindow &window, const QStringList &order);

enum class RenameOutcome { Renamed, Unchanged, Invalid, Taken, Failed };
// Renames a variable: the field, its labels, the project setting [OPERATIONS] old=new, and the case
// descriptor's template and grouping follow the name.
RenameOutcome RenameVariableCommand(VariablesWindow &window, const QString &oldName, const QString &newName);

// The number of cases whose value of the string variable needs more than size bytes.
int CountLongerValues(const QString &name, int size);
// Gives a string variable a new width (values longer than it are cut on a character boundary).
bool ResizeStringVariable(VariablesWindow &window, const QString &name, int size);

// Turns a plain-text memo variable into a codable document variable, keeping copies of the table and
// memo files (".~DBF", ".~FPT") first.
bool ChangeMemoToDocument(VariablesWindow &window, const QString &name);
