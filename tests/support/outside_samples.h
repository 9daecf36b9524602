#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// Files that other programs wrote (Triple-S surveys, RIS files, REFI-QDA packages, Access databases) lie
// beside the checkout, never in it: the folder of one kind, '' when it is not there (the test then skips).
// TESSERA_SHARED_DATA names another place.
inline QString OutsideSamples(const QString &kind)
{
#ifdef TESSERA_SHARED_DATA
    const QString root = qEnvironmentVariable("TESSERA_SHARED_DATA", QStringLiteral(TESSERA_SHARED_DATA));
#else
    const QString root = qEnvironmentVariable("TESSERA_SHARED_DATA");
#endif
    const QString folder = QDir(root).filePath(kind);
    return !root.isEmpty() && QFileInfo(folder).isDir() ? QDir(folder).absolutePath() : QString();
}
