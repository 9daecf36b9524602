#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include "side_test_support.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SideTest;

namespace {

constexpr int rowCount = 400;

QString marker(int row)
{
    return u"ROW%1"_s.arg(row, 4, 10, QLatin1Char('0'));
}

// A project whose Miscdata rows each fill about a tenth of a page, their Info stored plain so that a row
// can be found in the file's bytes; one OUTPUT page was deleted, so the page counter runs ahead.
void buildProject(const QString &path)
{
    SideDatabase database;
    openProject(database, path);
    SideTransaction transaction(database);
    SideTable misc;
    ASSERT_TRUE(misc.open(database, SideTables::Miscdata));
    for (int row = 0; row < rowCount; ++row) {
        ASSERT_TRUE(misc.append());
        misc.setInteger(u"Type"_s, row);
        misc.setText(u"Info"_s, marker(row) + QString(380, u'x'));
        misc.setText(u"Content"_s, u"content of %1"_s.arg(row));
        ASSERT_TRUE(misc.post());
    }
    SideTable output;
    ASSERT_TRUE(output.open(database, SideTables::Output));
    ASSERT_TRUE(output.append());
    ASSERT_TRUE(output.post());
    ASSERT_TRUE(output.deleteRow());
    ASSERT_TRUE(transaction.commit());
}

QList<int> miscRows(SideDatabase &database)
{
    SideTable misc;
    QList<int> rows;
    if (!misc.open(database, SideTables::Miscdata))
        return rows;
    for (bool more = misc.first(); more; more = misc.next()) {
        const int row = int(misc.asInteger(u"Type"_s));
        if (misc.asString(u"Info"_s).startsWith(marker(row))
            && misc.asString(u"Content"_s) == u"content of %1"_s.arg(row))
            rows.append(row);
    }
    return rows;
}

} // namespace

TEST(SideRepair, AHealthyFileReportsOkAndStaysAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    buildProject(path);
    const QByteArray bytes = readBytes(path);
    QString log;
    QString error;
    ASSERT_TRUE(SideDatabase::repair(path, &log, &error)) << error.toStdString();
    EXPECT_EQ(log, u"ok"_s);
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"TesseraProj.SUP"_s});
}

TEST(SideRepair, RecoversTheRowsAroundADamagedPage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    buildProject(path);

    // Wipe the page that holds row 200.
    QByteArray bytes = readBytes(path);
    const qsizetype at = bytes.indexOf(marker(200).toLatin1());
    ASSERT_GT(at, 0);
    const qsizetype pageSize = 4096;
    const qsizetype page = at / pageSize;
    bytes.replace(page * pageSize, pageSize, QByteArray(pageSize, '\0'));
    ASSERT_TRUE(writeBytes(path, bytes));

    QString log;
    QString error;
    ASSERT_TRUE(SideDatabase::repair(path, &log, &error)) << error.toStdString();
    EXPECT_NE(log, u"ok"_s);
    EXPECT_TRUE(log.contains(u"Miscdata"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"could not be read"_s)) << log.toStdString();

    // The damaged file is kept as it was.
    const QString aside = path + u".damaged"_s;
    EXPECT_TRUE(log.contains(aside)) << log.toStdString();
    EXPECT_EQ(readBytes(aside), bytes);

    EXPECT_EQ(sqliteShell(path, u"PRAGMA integrity_check;"_s), u"ok"_s);
    SideDatabase database;
    const SideOpenResult opened = OpenSideDatabase(database, path, pages());
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    EXPECT_TRUE(opened.keptAsidePath.isEmpty());
    const QList<int> rows = miscRows(database);
    EXPECT_FALSE(rows.contains(200));
    EXPECT_TRUE(rows.contains(0));
    EXPECT_TRUE(rows.contains(rowCount - 1)); // rows after the damaged page are recovered too
    EXPECT_GE(rows.size(), rowCount - 20);
    EXPECT_LT(rows.size(), rowCount);

    // Recovered tables keep their lookups and their counters: no page id is handed out twice.
    EXPECT_EQ(
        sqliteShell(path, u"SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'Miscdata_Type';"_s),
        u"1"_s);
    SideTable output;
    ASSERT_TRUE(output.open(database, SideTables::Output));
    EXPECT_EQ(output.recordCount(), 2);
    ASSERT_TRUE(output.append());
    ASSERT_TRUE(output.post());
    EXPECT_EQ(output.asInteger(u"PageId"_s), 4);
}

TEST(SideRepair, AFileThatIsNoDatabaseIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    const QByteArray bytes = readBytes(TestDataFolder() + u"/sidedb/not_a_database.SUP"_s);
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(writeBytes(path, bytes));
    QString log;
    QString error;
    EXPECT_FALSE(SideDatabase::repair(path, &log, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), bytes);
    error.clear();
    EXPECT_FALSE(SideDatabase::compact(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_FALSE(SideDatabase::repair(dir.filePath(u"missing.SUP"_s), &log, &error));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"TesseraProj.SUP"_s});
}

TEST(SideRepair, CompactingGivesBackTheRoomOfDeletedRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    buildProject(path);
    {
        SideDatabase database;
        openProject(database, path);
        SideTable misc;
        ASSERT_TRUE(misc.open(database, SideTables::Miscdata));
        SideTransaction transaction(database);
        while (misc.recordCount() > 10)
            ASSERT_TRUE(misc.deleteRow());
        ASSERT_TRUE(transaction.commit());
    }
    const qint64 before = QFileInfo(path).size();
    QString error;
    ASSERT_TRUE(SideDatabase::compact(path, &error)) << error.toStdString();
    EXPECT_LT(QFileInfo(path).size(), before / 2);
    SideDatabase database;
    openProject(database, path);
    EXPECT_EQ(miscRows(database).size(), 10);
}
