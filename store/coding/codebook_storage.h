#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CodebookModel;
struct SkippedCodebookLine;

// The codebook in the project settings file (the raw section "[CODES]") and in codebook library files.

// The non-empty lines of a raw section; header is "[NAME]" or "NAME". False, with error set and the
// list empty, when the file cannot be read; a missing file or section gives an empty list and true.
[[nodiscard]] bool ReadSectionLines(const QString &fileName, const QString &header, QStringList &list,
                                    QString *error = nullptr);
// Replaces a raw section by the lines at the end of the file; the other sections stay as they are. A
// line that would read as a section header is guarded. False, with error set and the file unchanged,
// when it cannot be read or written.
[[nodiscard]] bool WriteSectionLines(const QString &fileName, const QString &header, const QStringList &lines,
                                     QString *error = nullptr);

// The project settings file beside a case table (or any member file): the name with ".nvj".
QString CodebookSettingsFile(const QString &fileName);

// Reads the codebook of the settings file beside fileName into the model (extending it with merge).
// A missing file or section leaves the model empty (without merge). False when the file cannot be read.
// The lines left out because they name nothing go into skipped.
bool LoadCodebook(const QString &fileName, CodebookModel &model, bool merge, QString *error = nullptr,
                  QList<SkippedCodebookLine> *skipped = nullptr);
// The message that tells the user which codebook lines were left out: their count, the first few with
// their numbers (each cut to a readable width) and how many more.
QString SkippedCodebookLinesMessage(const QList<SkippedCodebookLine> &skipped);
// Writes the whole codebook into the settings file's "[CODES]" section, or nothing.
[[nodiscard]] bool SaveCodebook(const CodebookModel &model, const QString &settingsFile, QString *error = nullptr);

// A codebook library: the library lines scrambled (".tcb"). fileName gets the extension.
[[nodiscard]] bool SaveCodebookLibraryFile(const CodebookModel &model, const QString &fileName,
                                           QString *error = nullptr);
// The library file name for the filter chosen: 1 gives ".tcb", 2 ".qdc".
QString CodebookLibraryFileName(const QString &fileName, int filterIndex);
