#pragma once

#include "exchange/import/delimited_text.h"

#include <QList>
#include <QString>
#include <QStringList>

// The combined text file (CombinedDataFile, extension ".nrjs"): structure lines, a line holding
// "[Tessera_Data]", then the data as tab-separated text whose first row names the columns. Lines that
// hold "[Tessera_" elsewhere and empty lines are left out.
//
// A structure line is TAB-separated: the variable (its name, or its header as the data names it), its
// description, and its value labels as pairs of a code, ":" and a label, the pairs separated by ";"
// ("1:low;2:high"). A pair splits at its first ":"; a pair without one is left out.

struct CombinedTextParts
{
    QStringList structure;   // the structure lines
    QString data;            // the data section
};
CombinedTextParts SplitCombinedText(const QString &text);

// Gives the variables the descriptions and value labels of the structure lines. A line naming no
// variable is left out.
void ApplyCombinedStructure(const QStringList &structure, QList<NewVariable> &variables);

// The value-label lines ("<code> = '<label>'") of a structure line's third field.
QStringList CombinedValueLabels(const QString &field);

// True for a combined text file: the extension ".nrjs", in any letter case.
bool IsCombinedTextFile(const QString &path);

// Builds the new project's member files in workFolder from a combined text file.
DelimitedImportResult ImportCombinedText(const QString &file, const QString &workFolder);
