#pragma once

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

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

struct Peer
{
    bool ran = false;
    int exitCode = -1;
    QByteArray out;
};

// Runs a program we did not write (unzip, Python) and collects what it printed.
inline Peer runPeer(const QString &program, const QStringList &arguments)
{
    Peer peer;
    if (!QFileInfo(program).isExecutable())
        return peer;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PYTHONIOENCODING"_s, u"utf-8"_s);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return peer;
    peer.ran = true;
    peer.exitCode = process.exitCode();
    peer.out = process.readAllStandardOutput() + process.readAllStandardError();
    return peer;
}

} // namespace SamplesTest
