#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs a program we did not write (unzip, Python with a reader of its own) and collects what it printed,
// so that tests can check our files with an outside reader. Outside programs get five minutes: the bound
// is there for a hang only, since LibreOffice starting with a new profile on a loaded machine takes more
// than a minute.
struct Peer
{
    bool ran = false;
    int exitCode = -1;
    QByteArray out;
};

inline Peer runPeer(const QString &program, const QStringList &arguments)
{
    Peer peer;
    if (!QFileInfo(program).isExecutable())
        return peer;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(300000))
        return peer;
    peer.ran = true;
    peer.exitCode = process.exitCode();
    peer.out = process.readAllStandardOutput() + process.readAllStandardError();
    return peer;
}
