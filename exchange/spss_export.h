#pragma once

#include "exchange/export_table.h"

#include <QString>
#include <QStringList>

class QAbstractItemModel;

// Writes grid (row 0 the names, each column a variable) as an SPSS data file with compressed rows. The
// file name gets the extension ".sav". Columns of numbers are numeric with a print format wide enough
// for their digits; text columns of few distinct values are coded 1, 2 ... with the texts as value
// labels; other text columns are strings of at most 250 bytes. Returns whether the file was written;
// a failure shows "Error exporting file" and leaves an earlier file of that name as it was. The grid
// is not changed.
bool ExportGridToSpss(const ExportTable &grid, const QString &fileName);
bool ExportGridToSpss(const QAbstractItemModel &grid, GridNames names, const QString &fileName);

// The SPSS names of the headers: upper case, at most 8 characters, starting with a letter, other signs
// as '_', unique among themselves and SPSS's reserved words; "VAR" and the 1-based column number for
// a header that leaves nothing. longNames, when given, gets per column the header when it differs from
// its cleaned name, else ''.
QStringList MakeSpssNames(const QStringList &headers, QStringList *longNames = nullptr);
