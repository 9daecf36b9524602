#pragma once

#include "store/project/variables.h"

#include <QChar>
#include <QString>
#include <QStringList>

struct TableField;

// The Variable Editor's decisions, apart from its window: type texts, key filters, the order of the
// missing values, label retirement and renaming, name checks and the case descriptor's use of a name.

// The type text of a variable: "String (20)", "Nominal/Ordinal", "Integer", "Boolean", "Floating point",
// "Date", "Date && Time", "Document", "Image", "Plain text" or "Unknown".
QString VariableTypeText(const TableField &field, bool hasLabels, bool documentField);

// The key filter of a variable name edit: the key is upper-cased; A-Z, 0-9 and "_" pass, a digit or "_"
// not at the first position. False when the key is dropped.
bool FilterVarNameKey(QChar &key, int caretPosition);

enum class MissingKind { Text, Integer, Float };
// The key filter of a missing-value edit: numbers take digits, "-" (first position only) and, for floats,
// "." or the locale's decimal separator; a text variable takes anything. False when the key is dropped.
bool FilterMissingKey(MissingKind kind, QChar key, int caretPosition, QChar decimalSeparator);

// Moves the three missing values up over gaps: (1) 2 takes 3 when 2 is empty; (2) 1 takes 2 when 1 is
// empty. Used for the edits' texts and for the lists' selections (an empty text is "no value").
void FixMissing(QString &first, QString &second, QString &third);
// The same for the selections of the three lists, 0 being the empty first item.
void FixMissingSelections(int &first, int &second, int &third);

// The reserved words no variable may be named.
const QStringList &ReservedWords();
// '' when name may name a variable; else the reason: "Invalid variable name" for an empty name, a name
// that is no valid variable name, a reserved word or the case id field's name.
QString CheckNewVariableName(const QString &name);

// Retires every label line of lines whose label text is not in kept: "*" goes right after its first "'".
// Lines already retired stay as they are. True when a line changed.
bool RetireRemovedLabels(QStringList &lines, const QStringList &kept);
// Replaces, in every line whose label text equals oldLabel exactly, the label by newLabel (the code and
// the first quote stay). Returns the number of lines changed.
int RenameLabelInLines(QStringList &lines, const QString &oldLabel, const QString &newLabel);

// Stores what the Values page shows for the variable at index: its label link (-1 none), the labels no
// longer listed retired in the label source, the listed labels the source lacks added with new codes.
void StoreLabelList(int index, int labelLink, const QStringList &listed);

// The case descriptor follows a renamed variable: "{OLD}" in the template becomes "{NEW}"; a grouping part
// (main TAB secondary) named OLD becomes NEW.
QString RenamedDescriptionTemplate(const QString &description, const QString &oldName, const QString &newName);
QString RenamedGrouping(const QString &group, const QString &oldName, const QString &newName);
// A label change of the variable shows in the case list: it groups the list or its braces are in the
// template.
bool DescriptorShowsLabelsOf(const QString &name, const QString &group, const QString &description);
