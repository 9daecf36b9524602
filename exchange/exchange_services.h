#pragma once

#include <QString>
#include <QStringList>

// Imports and exports that the project store and the main window start. Each returns whether it
// produced its result; one that this build cannot perform says so and returns false.

// Imports a combined structure-and-data text file (".nrjs") as a new project beside it (the same name with
// ".tsp"; a package there is kept as its ".tsp.bak") and opens it. Failures are shown; false then.
bool ImportCombinedTextFile(const QString &file);

// Writes codebook lines (the project's, with the categories' descriptions and colours) as a codebook
// exchange file; false, with why, when nothing was written.
bool ExportCodebookToQdc(const QStringList &codebookLines, const QString &fileName, QString *error = nullptr);
