#pragma once

// Running a peer written in Python: /usr/bin/python3 with a script and its arguments, the script printing its
// own timings (the interpreter's start is not counted).

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// The script's output, trimmed; nothing when python3 (or a module the script imports) is missing or the script
// failed.
inline std::optional<QByteArray> RunPythonPeer(const QString &script, const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(600000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return std::nullopt;
    return python.readAllStandardOutput().trimmed();
}
