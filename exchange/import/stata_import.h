#pragma once

#include "exchange/import/import_dispatch.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The Stata import: a Stata data file (formats 113 to 115, 117 and 118, read by TStataObj) becomes the
// case table of a new project, one variable per Stata variable and one case per observation, the value
// labels as value labels and the variable labels (or the Stata names that had to change) as
// descriptions. Texts are sized in bytes of UTF-8: by their width in format 118 (which keeps UTF-8 within
// it), by their longest value before (long text beyond 254 bytes, and for long strings); whole numbers are integers; dates are dates (a week, month, quarter, half-year or year
// its first day); dates with a time keep their time in a date-and-time variable; missing values,
// extended ones (.a to .z) too, are left empty.

// Builds the new project's member files in workFolder from the Stata file; shows progress with Stop.
ImportOutcome ImportStataFile(const QString &file, const QString &workFolder);

// A variable name made from a Stata name (position counted from 1), unique among used, which it joins:
// upper case; an empty name "VAR" and the position; characters other than A-Z, 0-9 and "_" made "_";
// "V_" before a name that does not start with a letter; at most 10 characters; a name met before
// numbered 2, 3 ... in place of its last characters, so that it keeps its 10 characters.
QString MakeImportVarName(const QString &stataName, int position, QSet<QString> &used);
