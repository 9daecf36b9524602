#pragma once

#include "store/office_documents.h"

#include <QString>
#include <QStringList>

#include <functional>

// Word, OpenDocument, WordPerfect, Write and PowerPoint files are converted by LibreOffice, started
// headless for each batch with a profile of its own: links are never updated, referrers that are not
// trusted are blocked and no macro runs. Each input is copied alone into a fresh temporary folder, so
// LibreOffice sees no other file of the user's. While LibreOffice works the event loop runs, so the
// windows repaint; the progress box with Stop is shown meanwhile (which takes the windows' input away),
// and Stop ends LibreOffice with every process it started.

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
    bool stopped = false;  // the user stopped it: no output was kept
};

// Told about ten times a second while LibreOffice works how far it may be (0 to 100, guessed from the
// time it has run, as LibreOffice tells nothing); returning false stops the conversion.
using OfficeProgress = std::function<bool(double percent)>;

// Converts every file of inputs with one LibreOffice start into targetFormat ("rtf", or
// "pptx:Impress MS PowerPoint 2007 XML"); the converted files are written into outFolder. A file
// LibreOffice could not load leaves its output empty (LibreOffice exits with 0 then, so only a
// non-empty output counts). Without progress, the progress box names the first input, offers Stop
// (CancelRequested, which the caller clears when the conversion is an operation of its own) and is
// hidden at the end; a caller that shows its own box passes progress. Stopped, LibreOffice and its
// children are ended, nothing is written into outFolder and stopped is set.
OfficeBatch ConvertWithOffice(const QStringList &inputs, const QString &targetFormat, const QString &outFolder,
                              const OfficeProgress &progress = {});

// Converts the word-processor file source into target, the format told by target's extension (".rtf",
// ".docx", ".odt"), showing the progress box with Stop while LibreOffice works. target is replaced only
// by a whole converted file: failed or stopped, it is left as it was. This is the converter the windows
// reach through ConvertOfficeDocument (store/office_documents.h); RegisterOfficeConverter installs it.
OfficeConversionOutcome ConvertOfficeFile(const QString &source, const QString &target);
void RegisterOfficeConverter();

// The word processor's life cycle for a run of conversions. LibreOffice starts for each batch and ends
// with it, so there is nothing to keep: nrCreateWordObject says whether conversions can run (and, when
// showErrors, names the missing program), CloseWordObject has nothing to end.
bool nrCreateWordObject(bool showErrors);
void CloseWordObject();
// Converts source into the RTF file target; false (with a message when showErrors) when it cannot.
bool ConvertWithWord(const QString &source, const QString &target, bool overwrite, bool showErrors);
