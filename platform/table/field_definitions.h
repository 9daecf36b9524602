#pragma once

#include "platform/table/table_field.h"

#include <QList>
#include <QString>
#include <QStringList>

// The field-definition texts the program hands the table engine, read as they stand.
//
// A definition is "<name>,<type>" followed by up to two numbers (length, decimals), the word NULL (the
// field accepts NULL) and a position "(<n>)", each after a comma; items of a list are separated by
// ";". Type words and letters, in any case:
//   C, CHAR, CHARACTER          character; the length is its width in bytes (0 counts as 1)
//   I, INTEGER                  32-bit integer
//   L, LOGICAL                  logical
//   D, DATE                     date
//   TIMESTAMP, DATETIME         date and time
//   DOUBLE                      floating point; the decimals are kept for display
//   N, NUMERIC                  number written as text of the length, with the decimals
//   M, MEMO                     text in the memo file
//   BINARY, BLOB                bytes in the memo file (documents)
//   IMAGE                       bytes in the memo file (pictures)
// Integer, logical, floating-point and numeric fields always accept NULL, so that an empty value
// never turns into 0 or false.

struct FieldDefinition
{
    TableField field;          // name, kind, width, decimals, nullable
    bool hasType = true;       // false for a change that keeps the field's type ("A,B" or "A,B,,(2)")
    int position = 0;          // requested 1-based position, 0 for none
};

struct FieldChange
{
    QString oldName;
    FieldDefinition definition;   // definition.field.name is the new name
};

// Reads a list of definitions (creation or the add list of a restructure). An empty text gives an
// empty list. Returns false with a message naming the item that does not read.
[[nodiscard]] bool ParseFieldDefinitions(const QString &text, QList<FieldDefinition> *out, QString *error);
// Reads the change list of a restructure: "<old name>,<new name>[,<definition>][,(<position>)]".
[[nodiscard]] bool ParseFieldChanges(const QString &text, QList<FieldChange> *out, QString *error);
// Reads the delete list of a restructure: names separated by ";" (anything after a comma is ignored).
QStringList ParseFieldDeletions(const QString &text);
