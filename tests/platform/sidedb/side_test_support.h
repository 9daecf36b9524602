#pragma once

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

// Helpers of the side-database tests: a plain SQLite connection (none of the engine's safeguards) to
// prepare files the way another program or a damaged disk would leave them, and the outside readers that
// check what the engine writes.

namespace SideTest {

using namespace Qt::StringLiterals;

// Runs statements on the file through a plain connection; returns SQLite's error text, empty on success.
inline QString rawExec(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return error;
    }
    char *message = nullptr;
    QString error;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
        error = QString::fromUtf8(message ? message : "error");
    sqlite3_free(message);
    sqlite3_close(db);
    return error;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Runs an outside program; returns its standard output, or fails the test when it does not end well.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The sqlite3 shell's output for statements on the file.
inline QString sqliteShell(const QString &path, const QString &sql)
{
    return runTool(u"sqlite3"_s, {path, sql}).trimmed();
}

inline SideNewPages pages()
{
    return SideNewPages{u"Anna"_s, u"/work/TesseraProj.DBF"_s};
}

// Opens (creating when missing) a project's side database and fails the test when that fails.
inline void openProject(SideDatabase &database, const QString &path)
{
    const SideOpenResult result = OpenSideDatabase(database, path, pages());
    ASSERT_TRUE(result.ok) << result.message.toStdString();
}

} // namespace SideTest
