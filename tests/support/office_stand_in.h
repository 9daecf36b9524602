#pragma once

// A stand-in for LibreOffice that takes its time: a shell script called with LibreOffice's arguments
// (installed through SetOfficeProgram while it lives). It starts a child, as LibreOffice's starter starts
// the office, writes a partial file into the folder it was told to write into, and then waits for the
// test to let it finish, when it writes the whole file (the input followed by " converted") and ends.
// Into its own folder it writes "outdir" (that folder), "tmpdir" (its TMPDIR, where it leaves a file of
// its own), "child" (the child's process id) and, once all of that is done, "started" (its own process id).

#include "exchange/office_conversion.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QThread>

#include <functional>

class OfficeStandIn
{
public:
    explicit OfficeStandIn(const QString &folder) : m_folder(folder)
    {
        const QString script = QDir(folder).filePath(QStringLiteral("soffice"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral(R"(#!/bin/sh
marks='%1'
ext=; out=; input=
while [ $# -gt 0 ]; do
  case "$1" in
    --convert-to) ext="${2%%:*}"; shift;;
    --outdir) out="$2"; shift;;
    -*) ;;
    *) input="$1";;
  esac
  shift
done
name=$(basename "$input"); name="${name%.*}.$ext"
printf '%s' "$out" > "$marks/outdir"
printf 'partial' > "$out/$name"
printf '%s' "$TMPDIR" > "$marks/tmpdir"
printf 'scratch' > "$TMPDIR/scratch.tmp"
sleep 600 &
child=$!
echo $child > "$marks/child"
echo $$ > "$marks/started.new" && mv "$marks/started.new" "$marks/started"
while [ ! -e "$marks/go" ]; do sleep 0.02; done
{ cat "$input"; printf ' converted'; } > "$out/$name"
kill $child
)")
                           .arg(folder)
                           .toUtf8());
            file.close();
        }
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetOfficeProgram(script);
    }

    ~OfficeStandIn()
    {
        letFinish();
        SetOfficeProgram(QString());
    }

    OfficeStandIn(const OfficeStandIn &) = delete;
    OfficeStandIn &operator=(const OfficeStandIn &) = delete;

    // Whether the stand-in has started its child and written its partial file.
    bool started() const { return QFile::exists(mark(QStringLiteral("started"))); }
    // Lets the stand-in write its whole file and end.
    void letFinish() const
    {
        QFile go(mark(QStringLiteral("go")));
        if (go.open(QIODevice::WriteOnly))
            go.close();
    }
    qint64 pid() const { return number(QStringLiteral("started")); }
    qint64 childPid() const { return number(QStringLiteral("child")); }
    // The folder the stand-in was told to write into.
    QString outFolder() const { return QString::fromUtf8(read(QStringLiteral("outdir"))); }
    // The folder of temporary files it was given.
    QString tempFolder() const { return QString::fromUtf8(read(QStringLiteral("tmpdir"))); }

    // True once the process is gone (or a zombie nobody reaps), waiting for that at most 10 s.
    static bool ends(qint64 pid)
    {
        if (pid <= 0)
            return false;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return true;
            const QByteArray line = stat.readAll();
            const qsizetype close = line.lastIndexOf(')');
            if (close > 0 && line.mid(close + 2, 1) == "Z")
                return true;
            QThread::msleep(10);
        }
        return false;
    }

private:
    QString mark(const QString &name) const { return QDir(m_folder).filePath(name); }
    QByteArray read(const QString &name) const
    {
        QFile file(mark(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }
    qint64 number(const QString &name) const { return read(name).toLongLong(); }

    QString m_folder;
};
