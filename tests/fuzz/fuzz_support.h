#pragma once

#include <QByteArray>
#include <QString>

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
