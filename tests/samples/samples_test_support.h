/*
 * Gives the sample tests their source and archive folders, set by macros at build time, and
 * helpers that read and write whole files.
 */
#pragma once

#include "support/peer_process.h"

#include "samples/sample_project.h"

#include "support/qt_printers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace SamplesTest {

using namespace Qt::StringLiterals;

inline QString sourcesFolder()
{
    return QString::fromUtf8(TESSERA_SAMPLE_SOURCES);
}

inline QString archivesFolder()
{
    return QString::fromUtf8(TESSERA_SAMPLE_ARCHIVES);
}

// A file that cannot be opened reads as empty, just like one without content.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeText(const QString &path, const QString &text)
{
    // Opening a file does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}


} // namespace SamplesTest
