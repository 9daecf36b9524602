#pragma once

#include "store/text/missing_numbers.h"   // MissingInteger, MissingFloat, MissingMarkValue

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class DbfTable;
struct TableField;

// The variables of the open project: one VariableInfo per field of the case table, in field order, and
// the two files beside the case table that hold what the table engine does not keep about a variable:
// the structure file (".STR") and the value-label file (".VLB").
//
// Structure file: a header line kept as read, then one line per variable of 18 TAB-separated columns:
// name, NotString, ReadOnly, Size, Decimals, Missing1, Flag1, Missing2, Flag2, Missing3, LabelLink, Flag3,
// Reserved4, ShortDescription, Formula, two empty columns, LongDescription (one-line encoded).
// Value-label file: per labelled variable a header "<name> TAB <count>" and <count> label lines
// "<code> = '<label>'"; one empty line at the end.
// Both are written UTF-8 with CR LF line ends; files of older versions in Windows-1252 read as well.

// The header a new structure file starts with.
inline constexpr char16_t DefaultStructureHeader[] = u"11111111111111111111";

// The data type of a variable. The numbers are those stored data and other units compare with.
enum class VarDataType : std::uint8_t {
    Unknown = 0,
    String = 1,
    SmallInt = 2,
    Integer = 3,
    Word = 4,
    Boolean = 5,
    Float = 6,
    Currency = 7,
    Date = 9,
    Time = 10,
    DateTime = 11,
    Blob = 15,
    Memo = 16,
};

// The document kinds a blob variable's Decimals holds.
inline constexpr int DocumentKindDocument = 1;
inline constexpr int DocumentKindImage = 10;

struct VariableInfo
{
    QString Name;
    VarDataType DataType = VarDataType::Unknown;
    std::uint8_t NotString = 1;
    std::int32_t Size = 0;
    std::uint8_t Decimals = 2;        // numbers: decimals shown; blobs: document kind (1 document, 10 image)
    std::uint8_t ReadOnly = 0;
    QString Missing1;                 // the user-missing values as text, at most 20 characters each
    QString Missing2;
    QString Missing3;
    QString Reserved4;
    std::uint8_t Flag1 = 1;
    std::uint8_t Flag2 = 1;
    QString ShortDescription;
    QString LongDescription;
    QString Formula;
    QStringList ValueLabels;          // "<code> = '<label>'" (or "<code> TAB <label>" while being edited)
    std::int32_t LabelLink = -1;      // index of the variable whose labels this one shares; -1 none
    std::uint8_t Flag3 = 0;
};

// The variables of the open project; index = field index of the case table. A pointer from
// FindVarInfo stays valid until the list changes.
extern QList<VariableInfo> VariableList;

// The data type that a field of the case table gives its variable.
VarDataType VarDataTypeOf(const TableField &field);
// True for the types whose stored values are numbers shown through labels and decimals.
bool IsNumericVarType(VarDataType type);
bool IsIntegerVarType(VarDataType type);

// List and look-ups.

// Appends a variable with the defaults (Size 8 for a memo, NotString 0 only for a character field).
void AddVarInfo(const QString &name, VarDataType fieldType, int size, int decimals);
void ClearVarInfoList();
// Exact, case-sensitive name comparison; nullptr, -1 and '' when there is no such variable.
VariableInfo *FindVarInfo(const QString &name);
int VarIndex(const QString &name);
QString VarShortDescription(const QString &name);
// The variable shares another's labels or has labels of its own.
bool HasValueLabels(int index);
// The label lines searched for the variable: the shared variable's when it has a valid LabelLink,
// else its own; nullptr for an index out of range.
const QStringList *LabelsOf(int index);
// Upper-cases the name, cuts it to 10 characters and turns every character after the first that is
// not a digit or A-Z into "_"; true when the result starts with a letter A-Z.
bool FixVarName(QString &name);
// The table beside file (its extension changed to ".dbf", in any letter case) is a Visual FoxPro
// table (version byte 0x30, 0x31 or 0x32).
bool IsVfpTable(const QString &file);

// The file beside file with its extension replaced by extension (".STR"): an existing file of that
// name in any letter case, else the name spelled with extension.
QString CompanionFile(const QString &file, const QString &extension);
// The structure and value-label files of DataFile.
QString StructureFile();
QString ValueLabelFile();
// The header line of the structure file as last loaded (the default header for a project without one).
QString StructureHeader();

// Files.

// Builds VariableList from the open table, then reads the structure file when there is one. A value that
// does not read in a numeric column keeps its default and is listed in problems; the load goes on.
// False when the file exists but cannot be read (the list then holds the defaults).
[[nodiscard]] bool LoadVarStructure(DbfTable &table, QStringList *problems = nullptr);
// Writes the structure file from VariableList and marks the project modified.
[[nodiscard]] bool SaveVarStructure(QString *error = nullptr);
// Reads the value-label file into the variables' own labels, repairing lines that lack their quotes or
// have blanks before the closing one (the file is then rewritten). Character, memo and blob variables
// keep no labels. False when the file exists but cannot be read.
[[nodiscard]] bool LoadValueLabels(QString *error = nullptr);
// Writes the value-label file from VariableList, stores the same text in the side database (misc data
// type 6) when it is open, and marks the project modified.
[[nodiscard]] bool SaveValueLabels(QString *error = nullptr);
// The text of the value-label file for VariableList.
QString ValueLabelFileText();
// Marks a variable as holding pictures (document kind 10) or documents (1): in the given structure
// file (loaded when it exists, its line added when missing, saved), or with an empty file name in
// VariableList (which cannot fail). False, with error set, when the file cannot be read or written.
bool MarkImageVar(const QString &name, const QString &structureFile, QString *error = nullptr);
bool MarkDocumentVar(const QString &name, const QString &structureFile, QString *error = nullptr);
// Remember every label link by name before the field order changes, and turn the names back into
// indexes afterwards (the structure file is then rewritten).
void SnapshotSharedLabels();
bool RestoreSharedLabels(QString *error = nullptr);

// Display of stored values.

// The number as the general format writes it: at most 15 significant digits, no trailing zeros, the
// given decimal separator.
QString GeneralNumberText(double value, QChar decimalPoint);
// A Boolean value as the program shows it: "True" or "False" in the interface language.
QString BooleanValueText(bool value);
// The text a Boolean field holds as the case table gives it ("True", "False") as the program shows it;
// any other text (an empty field's) as it is.
QString ShownBooleanText(const QString &stored);
// The label of a numeric value; for booleans "True"/"False", for dates the program's date format; ''.
QString ValueLabelText(int index, double value);
// Display text of a stored numeric value by field name: its label, else the number with the
// variable's decimals; '' for a missing value or a field that is no variable; other types unchanged.
QString FormatFieldValue(const QString &fieldName, const QString &valueText);
// The same by index, but a missing value gives "(missing)".
QString FormatVarValue(int index, const QString &valueText);
// Sort callbacks: -1, 0 or 1 comparing the items as numbers or as dates; an item that does not read
// counts as MissingFloat (it sorts first).
int CompareAsNumbers(const QStringList &list, int i, int j);
int CompareAsDates(const QStringList &list, int i, int j);
int CompareNumberTexts(const QString &a, const QString &b);
int CompareDateTexts(const QString &a, const QString &b);

// Label codes.

// The code of the label (compared without regard to case). Without a match the label itself comes back
// and found (when given) is false: a label may equal its own code, so only found tells.
QString CodeOfLabel(int index, const QString &label, bool *found = nullptr);
// The code of an existing label, or the first free whole number for a new one, which is added.
QString CodeOfLabelOrAdd(int index, const QString &label);
// The code of an existing label, or for a new one the label count + 1 (or the next number not in use),
// which is added.
QString AppendLabel(int index, const QString &label);
// The text after the first "'", less a final "'".
QString UnquoteLabel(const QString &line);
// The code part of a label line (before " =" or TAB), blanks trimmed.
QString LabelLineCode(const QString &line);
