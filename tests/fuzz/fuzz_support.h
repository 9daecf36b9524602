#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the Qt application the readers expect, and a scratch folder for the
// readers that take a file.

// Starts the application once (offscreen, so no display is needed); QGuiApplication when gui is set.
void FuzzStartApplication(int *argc, char ***argv, bool gui);

// An empty folder of its own for one input; emptied again at every call.
QString FuzzScratchFolder();

// The bytes of the file; empty when it cannot be read.
QByteArray FuzzReadFile(const QString &path);

// Writes bytes to the file; false when that fails.
bool FuzzWriteFile(const QString &path, const QByteArray &bytes);

inline QByteArray FuzzBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// ---- Whole imports ----

// The folders of one import: its input files, the work folder it builds in, and the temporary folder
// (QDir::tempPath() points there while the targets run). All three are emptied at every call.
struct FuzzImportFolders
{
    QString input;
    QString work;
    QString temp;
};
FuzzImportFolders FuzzImportScratch();

// Writes the files of a bundle into folder and returns their paths in order. A bundle is entries separated
// by the four bytes "\0\0F\0", each a first line naming the file (parts below the folder separated by "/",
// each made of letters, digits, ".", "_", "-" and blanks; ".." and empty parts left out) and its content;
// a name that gives nothing becomes "file<n>". At most 32 entries.
QStringList FuzzWriteBundle(const QByteArray &bundle, const QString &folder);

// Every file below a folder with its size and a digest of its bytes, one per line, sorted.
QStringList FuzzFolderListing(const QString &folder);

// What a harness can check of a whole import once it returned: a failure says why (stopped aside) and
// leaves no file in the work folder; the input folder is as it was (inputBefore: its listing before);
// nothing is left in the temporary folder; nothing was written beside the three folders. Aborts otherwise.
void FuzzCheckImport(const FuzzImportFolders &folders, const QStringList &inputBefore, bool ok, bool stopped,
                     const QString &error);
