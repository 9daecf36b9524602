#pragma once

#include <QFile>
#include <QPair>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

// A side database left as a crash in the middle of one of its changes leaves it, made with SQLite itself:
// a table Probe of 300 rows of 500 'A's, committed, then a transaction that doubles the rows and rewrites
// every one, caught while it is open.

// Adds the committed table Probe to the side database file.
inline void AddProbeTable(const QString &file)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE Probe(v BLOB);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "INSERT INTO Probe SELECT CAST(printf('%.500c', 'A') AS BLOB) FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// Leaves file as a crash during a change of it does: part of the unfinished change written into the file
// (SQLite writes pages early when its cache is small) and the journal that undoes it beside it. A real
// transaction makes both; they are copied while it is open.
inline void LeaveACrashedSideChange(const QString &file)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA cache_size = 2; BEGIN; "
                               "INSERT INTO Probe SELECT v FROM Probe; UPDATE Probe SET v = randomblob(500);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QString journal = file + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::exists(journal));
    ASSERT_TRUE(QFile::copy(file, file + QStringLiteral(".crashed")));
    ASSERT_TRUE(QFile::copy(journal, journal + QStringLiteral(".crashed")));
    sqlite3_close(db);   // rolls back; the copies stay as the crash left them
    QFile::remove(journal);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(file + QStringLiteral(".crashed"), file));
    ASSERT_TRUE(QFile::rename(journal + QStringLiteral(".crashed"), journal));
}

// The rows of the file's table Probe that hold the 'A's they were committed with, and all its rows; -1 when
// the file has no such table or does not read.
inline QPair<int, int> ProbeRows(const QString &file)
{
    sqlite3 *db = nullptr;
    QPair<int, int> counts{-1, -1};
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT sum(v = CAST(printf('%.500c', 'A') AS BLOB)), count(*) FROM Probe", -1,
                               &query, nullptr)
                == SQLITE_OK
            && sqlite3_step(query) == SQLITE_ROW)
            counts = {sqlite3_column_int(query, 0), sqlite3_column_int(query, 1)};
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return counts;
}
