#pragma once

#include <QString>
#include <QStringList>

// Word, OpenDocument, WordPerfect, Write and PowerPoint files are converted by LibreOffice, started
// headless for each batch with a profile of its own: links are never updated, referrers that are not
// trusted are blocked and no macro runs. Each input is copied alone into a fresh temporary folder, so
// LibreOffice sees no other file of the user's.

// The longest a LibreOffice start may take, and the time each further file adds.
inline constexpr int kOfficeStartTimeoutMs = 90 * 1000;
inline constexpr int kOfficeTimeoutPerFileMs = 120 * 1000;
// Files larger than this are not handed over.
inline constexpr qint64 kLargestOfficeFile = 512LL * 1024 * 1024;

// The LibreOffice program: "soffice" on the search path unless another was set; empty when absent.
QString FindOfficeProgram();
// Sets the program name or path looked for (an empty name restores "soffice"). For tests.
void SetOfficeProgram(const QString &program);
// True when LibreOffice is installed (Word and PowerPoint files can be read).
bool IsWordInstalled();
bool IsPowerPointInstalled();

// The message shown when LibreOffice is missing for files of that extension (".docx").
QString OfficeMissingMessage(const QString &extension);

struct OfficeBatch
{
    QStringList outputs;   // per input, the converted file's bytes' path; empty where it failed
    QString reason;        // why the batch failed as a whole
    bool missing = false;  // LibreOffice is not installed
};

// Converts every file of inputs with one LibreOffice start into targetFormat ("rtf", or
// "pptx:Impress MS PowerPoint 2007 XML"); the converted files are written into outFolder. A file
// LibreOffice could not load leaves its output empty (LibreOffice exits with 0 then, so only a
// non-empty output counts).
OfficeBatch ConvertWithOffice(const QStringList &inputs, const QString &targetFormat, const QString &outFolder);

// The word processor's life cycle for a run of conversions. LibreOffice starts for each batch and ends
// with it, so there is nothing to keep: nrCreateWordObject says whether conversions can run (and, when
// showErrors, names the missing program), CloseWordObject has nothing to end.
bool nrCreateWordObject(bool showErrors);
void CloseWordObject();
// Converts source into the RTF file target; false (with a message when showErrors) when it cannot.
bool ConvertWithWord(const QString &source, const QString &target, bool overwrite, bool showErrors);
