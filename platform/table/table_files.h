#pragma once

#include "platform/table/table_field.h"
#include "platform/table/table_storage.h"

#include <QList>
#include <QString>

// Creating and restructuring case tables on disk. Both write the new files beside the old ones and
// put them in place only when they are whole: on any failure the old table is intact and the error
// says why.

// Creates an empty Visual FoxPro table (code-page mark 0, memo block size 64) from a list of field
// definitions as field_definitions.h reads them ("NAME,C,10,0,NULL;DOC,BINARY,10,0;"), replacing a
// table of that name and its memo file. Fails when the definitions do not read, when a name repeats,
// when there are more than 2030 fields or the record would be too long, or when the table is in use.
[[nodiscard]] bool CreateTable(const QString &fileName, const QString &definitions, QString *error);
[[nodiscard]] bool CreateTable(const QString &fileName, const QList<TableField> &fields, QString *error);

// Restructures a closed table with the three lists of a restructure request:
//   addList     definitions of new fields, each optionally with its position "(<n>)";
//   deleteList  names of fields to remove;
//   changeList  "<old name>,<new name>[,<definition>][,(<position>)]": rename, change of type (values are
//               converted; a value the new type cannot take becomes empty) and move.
// Deletions come first, so a field may be deleted and added again under its name in one request.
// Positions count from 1 in the new field order; fields without one keep their relative order.
// R3C_N0 stays the first field. Record order, record numbers, deleted flags and memo data survive.
// progress may stop the work, which then leaves the table unchanged.
[[nodiscard]] bool RestructureTable(const QString &fileName, const QString &addList, const QString &deleteList,
                                    const QString &changeList, QString *error, const TableProgress &progress = {});
