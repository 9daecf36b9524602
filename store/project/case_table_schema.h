#pragma once

#include "platform/table/table_storage.h"

#include <QString>
#include <QStringList>

class DbfTable;

// The case table's schema: the field-definition texts handed to the table engine, creating a new case
// table from accumulated definitions, deleting a table with its companion files, variable names, telling
// document fields from picture fields, adding the case id field and restructuring to rename or reorder.
//
// Creation definitions: "<name>,<type>,<length>,<decimals>" followed by ",NULL;" or, for BINARY, ";".
// Type letters: "Z" TIMESTAMP, "G" and "T" BINARY, "B" DOUBLE, any other passed as it is.

// Empties the definition accumulator; always true.
bool ResetFieldDefs();
// Appends one creation definition (a length of 0 is written as 1).
void AddFieldDef(const QString &name, const QString &type, int length, int decimals);
// The number of definitions accumulated.
int FieldDefCount();
// The accumulated definitions as the engine receives them.
QString FieldDefs();
// Creates the case table at file from the accumulated definitions (closing table first and deleting the
// earlier table and its companion files); empties the accumulator. More than 2030 definitions: "Too many
// variables - maximum 2030" is shown, nothing is created and the accumulator stays.
[[nodiscard]] bool CreateCasesTable(DbfTable &table, const QString &file, bool keepSettings, QString *error = nullptr);
// Deletes the table file and every companion file of its base name (STR, VLB, NTX, SET, SMT, OPT, FPT,
// FPT.BAK, DBF.BAK, IDX, QRY, NOTE and, unless keepSettings, NVJ), names compared without regard to case.
void DeleteProjectFiles(const QString &file, bool keepSettings);

// A valid variable name made from any text: upper case, A-Z, digits and "_", at most 10 characters,
// starting with a letter.
QString NormalizeVarName(const QString &text);
// Makes a valid name unique among the variables by a number suffix (AGE2 ... AGE9, then AGE10 ...
// AGE99); false for an invalid name (left unchanged) or when every suffix is taken.
bool MakeUniqueVarName(QString &name);

// A blob field stored as a picture field by the engine.
bool IsImageStorageField(const DbfTable &table, const QString &name);
// A blob variable holding pictures. The variable's Decimals remembers the answer once a value decided it
// ("IMG=" in front: pictures); an empty value decides nothing. False on any failure.
bool IsImageField(const DbfTable &table, const QString &name);
// A blob variable holding documents; true also when the test fails, false for other fields.
bool IsDocumentField(const DbfTable &table, const QString &name);
// The restructure definition of a field of the table ("CHAR,20", "INTEGER,4,NULL" ...); '' for others.
QString AdsFieldDefinition(const DbfTable &table, const QString &name);
// The same for the case table of the data module.
QString AdsFieldDefinition(const QString &name);

struct ClearVariablesResult
{
    bool ok = true;
    QStringList notCleared;   // variables that could not be cleared in some case (or do not exist)
    QString error;            // why the walk stopped, when it did
};

// Empties the listed numeric variables (the first TAB field of each item names one) in every case:
// integer and floating-point fields become NULL, or the missing value where NULL is not allowed; never 0.
ClearVariablesResult ClearVariables(DbfTable &table, const QStringList &list);
// The same for items "name[,extras]" separated by ";" on the data module's case table.
ClearVariablesResult ClearVariableList(const QString &names);

// Adds the case id field R3C_N0 (width 12, first) to the data module's case table and gives every case an
// id; the label links survive the new field order. False when the structure file or the value-label file
// cannot be read afterwards (nothing is then rewritten from defaults); values of the structure file that do
// not read go into problems.
[[nodiscard]] bool AddRecordIdField(QString *error = nullptr, QStringList *problems = nullptr);
// Restructures the closed case table dataFile to rename a field; the value-label file follows only when
// the restructure succeeded.
[[nodiscard]] bool RenameVariable(const QString &dataFile, const QString &oldName, const QString &newName,
                                  const QString &definition, QString *error = nullptr);
// Restructures the data module's case table so that its fields follow order (R3C_N0 stays first; fields
// the list leaves out keep their relative order after the others). The table is left closed; progress
// may stop the restructure, which then changes nothing.
[[nodiscard]] bool ReorderTableFields(const QStringList &order, QString *error = nullptr,
                                      const TableProgress &progress = {});
