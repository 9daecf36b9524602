#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include "side_test_support.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

namespace {

constexpr int linkCount = 400;

QString linkRecord(int row)
{
    return u"R%1"_s.arg(row, 11, 10, QLatin1Char('0'));
}

// A project with 400 coding links, row ids 1 to 400 in order.
void buildLinks(const QString &path)
{
    SideDatabase database;
    openProject(database, path);
    SideTransaction transaction(database);
    SideTable link;
    ASSERT_TRUE(link.open(database, SideTables::Link));
    for (int row = 1; row <= linkCount; ++row) {
        ASSERT_TRUE(link.append());
        link.setText(u"RecordID"_s, linkRecord(row));
        link.setText(u"BookmarkID"_s, u"B%1"_s.arg(row));
        link.setText(u"Context"_s, u"context of link %1"_s.arg(row));
        ASSERT_TRUE(link.post());
    }
    ASSERT_TRUE(transaction.commit());
}

// The Link table's pages as SQLite lays them out: its root, and its leaves in row-id order with how many
// rows each holds.
struct LinkPages
{
    int root = 0;
    QList<int> leaves;
    QList<int> rowsOnLeaf;
};

LinkPages linkPages(const QString &path)
{
    LinkPages pages;
    pages.root = sqliteShell(path, u"SELECT rootpage FROM sqlite_master WHERE name = 'Link';"_s).toInt();
    const QStringList lines = sqliteShell(path, u"SELECT pageno, ncell FROM dbstat WHERE name = 'Link' AND "
                                                "pagetype = 'leaf' ORDER BY path;"_s)
                                  .split(u'\n');
    for (const QString &line : lines) {
        pages.leaves.append(line.section(u'|', 0, 0).toInt());
        pages.rowsOnLeaf.append(line.section(u'|', 1, 1).toInt());
    }
    return pages;
}

void wipePage(const QString &path, int page)
{
    QByteArray bytes = readBytes(path);
    const qsizetype pageSize = 4096;
    bytes.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, '\0'));
    ASSERT_TRUE(writeBytes(path, bytes));
}

QList<int> linkRows(SideDatabase &database)
{
    SideTable link;
    QList<int> rows;
    if (!link.open(database, SideTables::Link))
        return rows;
    for (bool more = link.first(); more; more = link.next()) {
        const QString record = link.asString(u"RecordID"_s);
        const int row = record.mid(1).toInt();
        if (record == linkRecord(row) && link.asString(u"Context"_s) == u"context of link %1"_s.arg(row))
            rows.append(row);
    }
    return rows;
}

struct DamagedLinksCase
{
    const char *name;
    QList<int> wipedLeaves; // positions among the leaves; -1 wipes the table's root
};

class SideRepairLinks : public testing::TestWithParam<DamagedLinksCase>
{};

} // namespace

// The first read of the table fails here: repair must still keep every row SQLite can give, find the
// rows behind each damaged page, and count the rows it lost from what the index still names.
TEST_P(SideRepairLinks, KeepsEveryReadableLinkAndCountsTheLostOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    buildLinks(path);
    const LinkPages pages = linkPages(path);
    ASSERT_GE(pages.leaves.size(), 4);

    QList<int> expected;
    for (int row = 1; row <= linkCount; ++row)
        expected.append(row);
    int firstRow = 1;
    QList<int> lostRows;
    for (qsizetype leaf = 0; leaf < pages.leaves.size(); ++leaf) {
        if (GetParam().wipedLeaves.contains(int(leaf))) {
            for (int row = firstRow; row < firstRow + pages.rowsOnLeaf.at(leaf); ++row)
                lostRows.append(row);
            wipePage(path, pages.leaves.at(leaf));
        }
        firstRow += pages.rowsOnLeaf.at(leaf);
    }
    if (GetParam().wipedLeaves.contains(-1)) {
        lostRows = expected;
        wipePage(path, pages.root);
    }
    for (const int row : std::as_const(lostRows))
        expected.removeOne(row);

    // What the sqlite3 shell still reads of the table past its first damaged page (a search for the row
    // just after the page still enters the page, so the shell is asked from the row after that).
    int shellReads = 0;
    if (GetParam().wipedLeaves == QList<int>{0})
        shellReads = sqliteShell(path, u"SELECT count(Context) FROM Link WHERE rowid > %1;"_s.arg(
                                           pages.rowsOnLeaf.first() + 1))
                         .toInt();

    QString log;
    QString error;
    ASSERT_TRUE(SideDatabase::repair(path, &log, &error)) << error.toStdString();
    EXPECT_TRUE(log.contains(u"Table Link: %1 rows kept, %2 rows lost."_s.arg(expected.size()).arg(lostRows.size())))
        << log.toStdString();
    EXPECT_TRUE(log.contains(u"Table Link: the rows with ids %1-"_s.arg(lostRows.first()))) << log.toStdString();

    SideDatabase database;
    openProject(database, path);
    const QList<int> rows = linkRows(database);
    // As standard vectors: Qt 6.4 compares two empty lists through a null pointer.
    EXPECT_EQ(std::vector<int>(rows.cbegin(), rows.cend()), std::vector<int>(expected.cbegin(), expected.cend()));
    EXPECT_GE(rows.size(), shellReads);
    EXPECT_EQ(sqliteShell(path, u"PRAGMA integrity_check;"_s), u"ok"_s);
}

INSTANTIATE_TEST_SUITE_P(SideRepair, SideRepairLinks,
                         testing::Values(DamagedLinksCase{"FirstLeaf", {0}},
                                         DamagedLinksCase{"FirstAndThirdLeaves", {0, 2}},
                                         DamagedLinksCase{"SecondAndFourthLeaves", {1, 3}},
                                         DamagedLinksCase{"Root", {-1}}),
                         [](const auto &info) { return std::string(info.param.name); });

// An index page is not read when the file opens, so damage there showed only at the next post. Opening
// checks the file first and offers the repair before anything is written; declined, the file is left
// as it was.
TEST(SideRepair, OpeningFindsADamagedIndexAndOffersTheRepairFirst)
{
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "repair accepted" : "repair declined");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"TesseraProj.SUP"_s);
        buildLinks(path);
        const int indexLeaf = sqliteShell(path, u"SELECT pageno FROM dbstat WHERE name = 'Link_RecordID' AND "
                                                 "pagetype = 'leaf' ORDER BY path DESC LIMIT 1;"_s)
                                  .toInt();
        ASSERT_GT(indexLeaf, 1);
        wipePage(path, indexLeaf);
        const QByteArray damaged = readBytes(path);

        QStringList offered;
        SideDatabase database;
        const SideOpenResult result
            = OpenSideDatabase(database, path, pages(), [&offered, accept](const QStringList &problems) {
                  offered = problems;
                  return accept;
              });
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_FALSE(offered.isEmpty());
        EXPECT_TRUE(result.keptAsidePath.isEmpty());
        if (!accept) {
            EXPECT_TRUE(result.repairLog.isEmpty());
            database.close();
            EXPECT_EQ(readBytes(path), damaged);
            continue;
        }
        EXPECT_TRUE(result.repairLog.contains(u"Table Link: 400 rows kept, 0 rows lost."_s))
            << result.repairLog.toStdString();
        EXPECT_EQ(readBytes(path + u".damaged"_s), damaged);
        SideTable link;
        ASSERT_TRUE(link.open(database, SideTables::Link));
        ASSERT_TRUE(link.append());
        link.setText(u"RecordID"_s, linkRecord(linkCount + 1));
        link.setText(u"Context"_s, u"context of link %1"_s.arg(linkCount + 1));
        QString error;
        EXPECT_TRUE(link.post(&error)) << error.toStdString();
        link.close();
        EXPECT_EQ(linkRows(database).size(), linkCount + 1);
        database.close();
        EXPECT_EQ(sqliteShell(path, u"PRAGMA integrity_check;"_s), u"ok"_s);
    }
}

TEST(SideRepair, OpeningASoundFileOffersNoRepair)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    buildLinks(path);
    bool offered = false;
    SideDatabase database;
    const SideOpenResult result = OpenSideDatabase(database, path, pages(), [&offered](const QStringList &) {
        offered = true;
        return true;
    });
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_FALSE(offered);
    EXPECT_TRUE(result.repairLog.isEmpty());
}

namespace {

struct OutOfOrderCase
{
    const char *name;
    const char *file;
};

class SideRepairOutOfOrder : public testing::TestWithParam<OutOfOrderCase>
{};

// The row ids of the Link rows a plain connection can read whole: those a walk of the table's pages gives
// before it fails, and those a look-up by row id (0 to 1000) gives. Ascending, each once.
std::vector<qint64> readableLinkRows(const QString &path)
{
    std::vector<qint64> rowIds;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const auto collect = [&](const char *sql, qint64 parameter) {
            sqlite3_stmt *query = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
                sqlite3_bind_int64(query, 1, parameter);
                while (sqlite3_step(query) == SQLITE_ROW)
                    rowIds.push_back(sqlite3_column_int64(query, 0));
            }
            sqlite3_finalize(query);
        };
        collect("SELECT rowid, RecordID, BookmarkID, Context FROM Link NOT INDEXED", 0);
        for (qint64 rowId = 0; rowId <= 1000; ++rowId)
            collect("SELECT rowid, RecordID, BookmarkID, Context FROM Link WHERE rowid = ?1", rowId);
    }
    sqlite3_close(db);
    std::sort(rowIds.begin(), rowIds.end());
    rowIds.erase(std::unique(rowIds.begin(), rowIds.end()), rowIds.end());
    return rowIds;
}

} // namespace

// A table page whose row ids are out of order (... 17 18 0 20): the quick check on opening reports it and
// offers the repair. The repair ends, keeps each row it can read once, and leaves a sound file.
TEST_P(SideRepairOutOfOrder, EndsAndKeepsEveryReadableRowOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    const QByteArray bytes = readBytes(TestDataFolder() + u"/sidedb/"_s + QString::fromLatin1(GetParam().file));
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(writeBytes(path, bytes));
    const std::vector<qint64> readable = readableLinkRows(path);
    ASSERT_FALSE(readable.empty());

    QString log;
    QString error;
    ASSERT_TRUE(SideDatabase::repair(path, &log, &error)) << error.toStdString();
    EXPECT_EQ(sqliteShell(path, u"PRAGMA integrity_check;"_s), u"ok"_s);
    EXPECT_EQ(readBytes(path + u".damaged"_s), bytes);

    // Every readable row is there, whatever its place on the page (a row id is the key: once).
    std::vector<qint64> kept;
    for (const QString &line : sqliteShell(path, u"SELECT rowid FROM Link ORDER BY rowid;"_s).split(u'\n'))
        kept.push_back(line.toLongLong());
    EXPECT_TRUE(std::includes(kept.begin(), kept.end(), readable.begin(), readable.end()))
        << testing::PrintToString(kept) << " lacks some of " << testing::PrintToString(readable);
    EXPECT_TRUE(log.contains(u"Table Link: %1 rows kept"_s.arg(kept.size()))) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SideRepair, SideRepairOutOfOrder,
                         testing::Values(OutOfOrderCase{"RowZeroAmongTheLast", "rowid_out_of_order_1.SUP"},
                                         OutOfOrderCase{"RepeatedAndFallingRowIds", "rowid_out_of_order_2.SUP"}),
                         [](const auto &info) { return std::string(info.param.name); });
