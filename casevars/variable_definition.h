#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class VariablesWindow;

// The decisions of the Variable Definition dialog, where new variables are designed before they are added
// to the open project or make a new blank project: name keys and checks, the kinds of definition and the
// field each one becomes, the value-label text, and the two ways of creating.

// Set by the new-project dialog's blank-project command, cleared by Add Variables: the definitions make a
// new project (no open case table to compare names with).
extern bool BlankProjectMode;

// The reserved words no variable may be named are ReservedWords (casevars/variable_editing.h).

// The items of the "Data type:" list, in order (kind 0 .. 7).
QStringList DefinitionTypeItems();

// Kinds of a definition row: 0 .. 7 the type items, 10 "Integer", 11 "Float (n)", 12 "String (n)".
enum DefinitionKind : int {
    KindNominal = 0,
    KindNumeric = 1,
    KindDate = 2,
    KindDateTime = 3,
    KindBoolean = 4,
    KindShortString = 5,
    KindDocument = 6,
    KindImage = 7,
    KindInteger = 10,
    KindFloat = 11,
    KindString = 12,
};
int VariableKindOfText(const QString &typeText);

// A typed name key passes: at position 0 letters and "_", elsewhere letters, digits and "_" (control keys
// are the edit's own business).
bool DefinitionNameKeyAccepted(QChar key, int caretPosition);

enum class DefinitionNameProblem { None, Exists, Illegal, Reserved };
// The check of a name before it is added: taken by a row, by a field of the open case table (when adding)
// or by the case id R3C_N0 (always: every project has it); then its characters; then the reserved words.
DefinitionNameProblem CheckDefinitionName(const QString &name, const QStringList &rowNames,
                                          const QStringList &tableFields, bool blankProject);
// The message of a problem ('' for none).
QString DefinitionNameMessage(DefinitionNameProblem problem, const QString &name);

// One row of the definition grid.
struct VariableDefinition
{
    QString name;
    QString typeText;      // column 1
    QString description;   // column 2
    QString detail;        // column 3: "@NAME" or the labels joined by CR LF; decimals; length; ''
};

// The row a definition gives: typeIndex is the "Data type:" item; values and link matter for
// Nominal/Ordinal (link wins), isFloat and decimals for Numeric, length for Short String.
VariableDefinition MakeDefinition(const QString &name, int typeIndex, const QString &description, bool isFloat,
                                  int decimals, int length, const QStringList &values, const QString &link);
// The labels joined by CR LF.
QString ValueListText(const QStringList &values);
// Value-label lines numbered from 1: "1 = 'first'", "2 = 'second'" ...
QStringList LabelsFromText(const QString &text);
// The value editor's lines as kept: trimmed, empty lines and repeats (compared without regard to case)
// dropped, first-seen order.
QStringList CleanValueLines(const QStringList &lines);
// The labels a linked name shows in the value editor: the project variable's own labels (retired ones
// left out) when adding to a project that has it, else the detail of the row of that name.
QStringList LinkedLabels(const QString &name, const QList<VariableDefinition> &rows, bool blankProject);

// Appends the field definition of a row (AddFieldDef).
void AddDefinitionField(const VariableDefinition &definition);
// Puts the rows' descriptions, picture marks, decimals, links and labels into the variables and writes the
// structure and value-label files.
bool StoreDefinedVariables(const QList<VariableDefinition> &rows, QString *error = nullptr);

// Adds the rows to the open project's case table along the restructure road; the new numeric variables
// are empty in every case and the same case stays current. Progress reports the row number.
bool AddDefinedVariables(VariablesWindow &window, const QList<VariableDefinition> &rows,
                         const std::function<void(int)> &rowProgress = {});

// Makes a new blank project from the rows: the case table "TesseraProj.DBF" in workFolder holding R3C_N0
// first and the rows in order, with its structure and value-label files, handed to the project-creation
// service (store/project/project_creation.h), which packs it as package and opens it through open. False
// (with the reason in error, or shown by whoever failed) when a step failed; an existing package is then
// left as it was and no project is left half made.
struct BlankProjectSteps
{
    std::function<bool(const QString &package)> open;
};
bool CreateBlankProject(const QList<VariableDefinition> &rows, const QString &workFolder,
                        const QString &package, const BlankProjectSteps &steps, QString *error = nullptr);
// The package name asked for: ".tsp" added when the name has no extension, ".nvj"/".nrj" replaced.
QString BlankProjectPackageName(const QString &chosen);
