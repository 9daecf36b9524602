#pragma once

#include "samples/sample_project.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

// Builds sample projects from their text sources: the member files of a project (case table with its
// memo file, variable structure and value labels, project settings with the codebook, side database),
// packed into a ".tsp" package, and the first-run archives that carry the packages.

// The names of a package's members, in the order a new package holds them.
QStringList SamplePackageMembers();

// Draws reproducible ids ("^" and nine characters of the program's id alphabet) that never repeat.
class SampleIdSource
{
public:
    explicit SampleIdSource(quint32 seed) : m_random(seed) {}
    QString next();

private:
    QRandomGenerator m_random;
    QSet<QString> m_used;
};

// The name of a coding mark: code ":" day "&" coder "%" id "-" memo type "00", the broken bar, and when
// there is a comment, the comment (one-line encoded) with the comment end marker.
QString SampleCodingMarkName(const QString &code, int dayNumber, const QString &coder, const QString &codingId,
                             int memoType, const QString &comment);

// The codebook lines of the project settings' [CODES] section.
QStringList SampleCodebookLines(const SampleProject &project);

// The document as RTF with its codings as bookmarks; ids come from ids. markNames receives the names in
// the order the codings open.
[[nodiscard]] bool SampleDocumentRtf(const SampleProject &project, const SampleDocument &document,
                                     SampleIdSource &ids, QByteArray *rtf, QStringList *markNames,
                                     QString *error);

// Builds the project in a temporary folder and packs it into packagePath (password, level 3, no
// folders). Needs no data module to exist beforehand and leaves the program's project state as it found
// it. False with the reason; packagePath is then not written.
[[nodiscard]] bool BuildSamplePackage(const SampleProject &project, const QString &packagePath, QString *error);

// Reads every sample below root, builds their packages and writes the first-run archives (plain ZIP, no
// password) into outputFolder, each holding the packages of the samples that name it. Nothing is written
// unless every sample reads and builds; each archive is replaced whole or not at all. written receives
// the archives' paths.
[[nodiscard]] bool MakeSampleProjects(const QString &root, const QString &outputFolder, QStringList *written,
                                      QString *error);
