#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/nvivo_reports.h"

#include <QList>
#include <QString>

#include <functional>

// The NVivo conversion: an NVivo project whose documents were exported into the folder "Documents" and
// whose nodes were exported as node reports into the folder "Nodes" (both beside the project file, their
// names and the files' extensions matched without regard to case) becomes a new project: one case per
// exported document (.rtf, .doc, .docx, .pdf, .txt) or picture (.jpg only), the document's NVivo folder as
// DOCTYPE, the node tree as the codebook, and every reference of a node report coded where its text is
// found again in its document (exchange/import/nvivo_placement.h) or as an area of its picture. What
// cannot be placed is counted and listed for the errors file; the exported files are only read.

struct NVivoOptions
{
    QString coder;    // the coder the codings are made by
    int firstHue = 0; // the hue counter before the first code: the last conversion's since the program started
    // The conversion's step for the wizard's status line ("  Importing documents", ...) and how far it is,
    // in percent.
    std::function<void(const QString &step, int percent)> status;
};

struct NVivoConversion
{
    ImportOutcome outcome;    // ok: the work folder holds the new project's member files
    int documents = 0;        // the cases made
    int codes = 0;            // the node paths read
    int assigned = 0;         // the codings made
    int notFound = 0;         // the references not placed (those of documents not exported among them)
    int lastHue = 0;          // the hue counter after the last code
    QList<NVivoMissingDocument> missing;
    QList<NVivoUnplaced> unplaced;
};

// The folders the exports are read from: "Documents" and "Nodes" beside the project file, found without
// regard to case; '' when there is none.
QString NVivoExportFolder(const QString &projectFile, const QString &name);

// Why the exports of the project file cannot be converted: "Documents folder not found!" or "Nodes folder
// not found!"; '' when both folders are there.
QString NVivoExportsMissing(const QString &projectFile);

// Builds the new project's member files in workFolder. A missing folder ("Documents folder not found!",
// "Nodes folder not found!") makes nothing. Shows progress with Stop; a stopped or failed conversion
// leaves no member file.
NVivoConversion ConvertNVivoProject(const QString &projectFile, const QString &workFolder, const NVivoOptions &options);

// The wizard's status line after a conversion: "  DONE!    Documents Imported: ..." with the time taken.
QString NVivoDoneText(const NVivoConversion &conversion, int seconds);

// Writes the errors file of a conversion that left references unplaced (NVivoErrorLines, UTF-8, CR LF).
// False with the reason when it cannot be written.
[[nodiscard]] bool WriteNVivoErrorsFile(const QString &file, const NVivoConversion &conversion, QString *error = nullptr);
