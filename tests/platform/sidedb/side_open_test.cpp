/*
 * Checks what OpenSideDatabase does with the different states a path can be in: no file, missing
 * tables, unreadable bytes, a foreign layout, a lock held elsewhere, an empty file or one in WAL
 * mode. The usual course is to build a project, end its connection, change the file from outside,
 * open it again, and then compare the result, the rows and the files on disk. The connection has
 * to end first because it holds the file while it is open. The recurring distinction is between a
 * file that is completed in place, one that is moved aside and replaced, and one that is left
 * alone with an error.
 */
#include "platform/sidedb/page_tree.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include "side_test_support.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SideTest;

namespace {

// Counts through a cursor of its own, so a caller's cursor keeps its place. The -1 for a table
// that cannot be opened keeps it apart from an empty one, which gives 0.
int rowsOf(SideDatabase &database, const QString &table)
{
    SideTable cursor;
    return cursor.open(database, table) ? cursor.recordCount() : -1;
}

// One row in each table but OUTPUT, which has its two pages.
void fillEveryTable(SideDatabase &database)
{
    // Going by the definitions means that a table added to them is filled too. The function
    // returns void because the ASSERT macros leave it with a plain return.
    for (const SideTableDef &definition : SideTableDefs()) {
        if (definition.name == SideTables::Output)
            continue;
        SideTable table;
        ASSERT_TRUE(table.open(database, definition.name));
        ASSERT_TRUE(table.append());
        // One value in the last field is enough to mark the row; its kind decides between a number
        // and a text, and the other fields stay unset.
        const SideField &field = definition.fields.at(definition.fields.size() - 1);
        if (field.type == SideFieldType::Integer)
            table.setInteger(field.name, 77);
        else
            table.setText(field.name, u"kept"_s);
        ASSERT_TRUE(table.post());
    }
}

} // namespace

TEST(SideOpen, ANewDatabaseHoldsTheTwoDefaultPagesAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    SideDatabase database;
    // The second of slack lets PageDate be stored without its fraction and still not come out
    // earlier than this moment.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The page title comes from the data file's path: the folder and the last suffix go, the inner
    // dot stays, so /data/my.study.DBF gives my.study.
    const SideOpenResult result = OpenSideDatabase(database, path, SideNewPages{u"Anna"_s, u"/data/my.study.DBF"_s});
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(result.created);
    EXPECT_TRUE(result.keptAsidePath.isEmpty());
    EXPECT_TRUE(result.message.isEmpty());

    QStringList names = database.tableNames();
    EXPECT_EQ(names, (QStringList{u"OUTPUT"_s, u"MM"_s, u"LogT"_s, u"Miscdata"_s, u"Link"_s}));
    for (const QString &table : {u"MM"_s, u"LogT"_s, u"Link"_s, u"Miscdata"_s})
        EXPECT_EQ(rowsOf(database, table), 0) << table.toStdString();

    SideTable output;
    ASSERT_TRUE(output.open(database, SideTables::Output));
    ASSERT_EQ(output.recordCount(), 2);
    EXPECT_EQ(output.asString(u"PageInfo"_s), u"Q\tAnna\tmy.study"_s);
    EXPECT_EQ(output.asInteger(u"PageType"_s), 10);
    // The comment is set but empty. Since asBytes alone would not show the difference from NULL,
    // isNull is checked as well.
    EXPECT_FALSE(output.isNull(u"PageComment"_s));
    EXPECT_TRUE(output.asBytes(u"PageComment"_s).isEmpty());
    EXPECT_GE(output.asDateTime(u"PageDate"_s), before);
    // The content and the id are taken before next(), because the cursor reads from the row it
    // stands on.
    const QByteArray content = output.asBytes(u"PageContent"_s);
    const qint64 projectPage = output.asInteger(u"PageId"_s);
    ASSERT_TRUE(output.next());
    EXPECT_EQ(output.asString(u"PageInfo"_s), u"Q\tAnna\tSample note"_s);
    EXPECT_EQ(output.asInteger(u"PageType"_s), 10);
    const qint64 notePage = output.asInteger(u"PageId"_s);
    EXPECT_GT(notePage, projectPage);

    QList<PageTreeItem> tree;
    QString error;
    ASSERT_TRUE(DecodePageTree(content, &tree, &error)) << error.toStdString();
    // The tag of the Notes item is the id of the second page, which ties the tree to that row. The
    // id is read back from the table and not assumed to be 2.
    EXPECT_EQ(tree, (QList<PageTreeItem>{{0, u"Project my.study"_s, 10, 0}, {1, u"Notes"_s, 0, notePage}}));
}

TEST(SideOpen, AnOpenedFileGetsTheTablesItLacksAndKeepsItsRows)
{
    // The file may lack any of the tables; MM is made like the others instead of the file being given up.
    for (const SideTableDef &missing : SideTableDefs()) {
        SCOPED_TRACE(missing.name.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(u"TesseraProj.SUP"_s);
        {
            // The inner scope ends this connection before the table is dropped from outside; while
            // open it would hold the file.
            SideDatabase database;
            openProject(database, path);
            fillEveryTable(database);
        }
        ASSERT_EQ(rawExec(path, u"DROP TABLE \"%1\""_s.arg(missing.name)), QString());
        SideDatabase database;
        const SideOpenResult result = OpenSideDatabase(database, path, pages());
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_FALSE(result.created);
        EXPECT_TRUE(result.keptAsidePath.isEmpty());
        EXPECT_EQ(database.tableNames().size(), 5);
        for (const SideTableDef &table : SideTableDefs()) {
            // A table made anew is empty, except OUTPUT, which starts with its two default pages;
            // a table that was there keeps its one filled row. With Link dropped the counts are 0
            // for Link, 2 for OUTPUT and 1 for the other three.
            const int expected = table.name == missing.name ? (table.name == SideTables::Output ? 2 : 0)
                                                            : (table.name == SideTables::Output ? 2 : 1);
            EXPECT_EQ(rowsOf(database, table.name), expected) << table.name.toStdString();
        }
        // Closed before the folder is listed, so that the single name proves two things: nothing
        // was kept aside and no journal stayed behind.
        database.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"TesseraProj.SUP"_s});
    }
}

TEST(SideOpen, AnUnreadableFileIsKeptAsideUnchangedAndReplaced)
{
    QTemporaryDir dir;
    const QString healthy = dir.filePath(u"healthy.SUP"_s);
    {
        SideDatabase database;
        openProject(database, healthy);
        fillEveryTable(database);
    }
    const QByteArray whole = readBytes(healthy);
    // The cut short case keeps 8192 bytes, two pages of 4096, so the whole file must be longer for
    // anything to be missing.
    ASSERT_GT(whole.size(), 8192);
    QByteArray badHeader = whole;
    // SQLite files begin with a fixed 16-byte text. The replacement is 16 bytes long as well, so
    // the rest of the file stays in place.
    badHeader.replace(0, 16, "Not SQLite here!");
    QByteArray zeroedSchema = whole;
    // The database header takes the first 100 bytes and stays intact here. The file therefore
    // still looks like SQLite until its schema, which follows on the first page, is read.
    zeroedSchema.replace(100, 4000, QByteArray(4000, '\0'));

    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"text file", QByteArray("This is not a database.\n").repeated(200)},
        {"damaged header", badHeader},
        {"schema page zeroed", zeroedSchema},
        {"cut short", whole.left(8192)},
        {"fixture", readBytes(TestDataFolder() + u"/sidedb/not_a_database.SUP"_s)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fixture that could not be read would give no bytes, and an empty file is opened as a
        // new database instead of being kept aside.
        ASSERT_FALSE(c.bytes.isEmpty());
        // The path is the same in each round while the kept files stay in the folder, so the names
        // must differ for five of them to be counted at the end.
        const QString path = dir.filePath(u"TesseraProj.SUP"_s);
        ASSERT_TRUE(writeBytes(path, c.bytes));
        SideDatabase database;
        const SideOpenResult result = OpenSideDatabase(database, path, pages());
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_TRUE(result.created);
        EXPECT_TRUE(result.message.contains(result.keptAsidePath)) << result.message.toStdString();
        // An empty path would pass the check above, since a string always contains the empty one.
        ASSERT_FALSE(result.keptAsidePath.isEmpty());
        EXPECT_EQ(readBytes(result.keptAsidePath), c.bytes);
        EXPECT_EQ(rowsOf(database, SideTables::Output), 2);
        EXPECT_EQ(rowsOf(database, SideTables::Miscdata), 0);
        database.close();
        EXPECT_FALSE(QFile::exists(path + u"-journal"_s));
        // A second unreadable file never takes the name of the first.
        QFile::remove(path);
    }
    const QStringList kept = QDir(dir.path()).entryList({u"TesseraProj.SUP.unreadable*"_s}, QDir::Files);
    EXPECT_EQ(kept.size(), 5) << kept.join(u", "_s).toStdString();
}

TEST(SideOpen, KeepingAsideTakesTheJournalAlongAndNeverOverwrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    ASSERT_TRUE(writeBytes(path, "first"));
    // The plain name is taken already, so the file must go to the next free one, which ends in 2.
    ASSERT_TRUE(writeBytes(path + u".unreadable"_s, "older, kept before"));
    // SQLite finds a journal by the name of its database. It must be renamed together with the
    // file: left behind, it would be taken for the journal of the next database at this path.
    ASSERT_TRUE(writeBytes(path + u"-journal"_s, "journal"));
    QString error;
    const QString aside = SideDatabase::keepAside(path, u".unreadable"_s, &error);
    EXPECT_EQ(aside, path + u".unreadable2"_s) << error.toStdString();
    EXPECT_EQ(readBytes(aside), "first");
    EXPECT_EQ(readBytes(aside + u"-journal"_s), "journal");
    EXPECT_EQ(readBytes(path + u".unreadable"_s), "older, kept before");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + u"-journal"_s));
    // The first call has moved the file away, so this one finds nothing at the path and must
    // report that instead of returning a name.
    EXPECT_TRUE(SideDatabase::keepAside(path, u".unreadable"_s, &error).isEmpty()) << "nothing to keep";
    EXPECT_FALSE(error.isEmpty());
}

TEST(SideOpen, AFileOfAnotherLayoutIsKeptAside)
{
    const struct
    {
        const char *name;
        // Each statement leaves a sound SQLite file in which one table does not fit its
        // definition. The view has the right name but cannot take rows, and the LogT table has its
        // columns but no row ids.
        QString sql;
    } cases[] = {
        {"field missing", u"ALTER TABLE Link DROP COLUMN Context"_s},
        {"field of another kind",
         u"DROP TABLE Link; CREATE TABLE Link (RecordID CHAR(12), BookmarkID CHAR(12), Context INTEGER)"_s},
        {"view in place of a table", u"DROP TABLE Miscdata; CREATE VIEW Miscdata AS SELECT 1 AS Type"_s},
        {"table without row ids",
         u"DROP TABLE LogT; CREATE TABLE LogT (SessionNo INTEGER PRIMARY KEY, LogDate DATETIME, "
         "Command CHAR(3), Options TEXT, Comment TEXT) WITHOUT ROWID"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"TesseraProj.SUP"_s);
        {
            SideDatabase database;
            openProject(database, path);
        }
        ASSERT_EQ(rawExec(path, c.sql), QString());
        // Read after the change, so that the kept file is compared with what the opening met and
        // not with the project as it was built.
        const QByteArray bytes = readBytes(path);
        SideDatabase database;
        const SideOpenResult result = OpenSideDatabase(database, path, pages());
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        // Unlike a missing table, which is added in place, a table of the wrong shape makes the
        // whole file be set aside and a new one created.
        EXPECT_TRUE(result.created);
        EXPECT_EQ(readBytes(result.keptAsidePath), bytes);
        EXPECT_EQ(database.tableNames().size(), 5);
    }
}

TEST(SideOpen, ABusyFileIsNeitherKeptAsideNorReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    {
        SideDatabase database;
        openProject(database, path);
        fillEveryTable(database);
    }
    const QByteArray bytes = readBytes(path);
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &holder), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once, without waiting for a first write, so the file is
    // busy from here until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    SideDatabase database;
    // The lock is not released while the open is tried, so a longer wait would just slow the test
    // down.
    database.setBusyTimeout(50);
    const SideOpenResult result = OpenSideDatabase(database, path, pages());
    // A lock says nothing about the state of the file. Treating it as unreadable would move a
    // healthy project aside and put an empty one in its place.
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.created);
    EXPECT_TRUE(result.keptAsidePath.isEmpty());
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(database.isOpen());

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(readBytes(path), bytes);
    // The same object opens the file once the lock is gone, so a failed open leaves it usable, and
    // the row filled earlier is still there.
    const SideOpenResult again = OpenSideDatabase(database, path, pages());
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    EXPECT_EQ(rowsOf(database, SideTables::Miscdata), 1);
}

TEST(SideOpen, AnEmptyFileBecomesADatabaseAndAWalFileOneFile)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(u"empty.SUP"_s);
    // To SQLite a file of zero bytes is a database without tables, so the tables are made in it
    // and nothing has to be kept.
    ASSERT_TRUE(writeBytes(empty, QByteArray()));
    SideDatabase database;
    SideOpenResult result = OpenSideDatabase(database, empty, pages());
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(result.keptAsidePath.isEmpty());
    EXPECT_EQ(rowsOf(database, SideTables::Output), 2);
    database.close();

    const QString wal = dir.filePath(u"wal.SUP"_s);
    openProject(database, wal);
    fillEveryTable(database);
    database.close();
    // WAL mode is stored in the file itself, so it outlasts the connection that sets it and is
    // what the next open meets.
    ASSERT_EQ(rawExec(wal, u"PRAGMA journal_mode = WAL"_s), QString());
    ASSERT_EQ(readBytes(wal).at(18), 2); // the header marks WAL
    result = OpenSideDatabase(database, wal, pages());
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(rowsOf(database, SideTables::Link), 1);
    database.close();
    // Byte 18 is 1 for the rollback journal, so opening has switched the file back. Otherwise the
    // newest rows could sit in the -wal file, and copying the project file alone would lose them.
    EXPECT_EQ(readBytes(wal).at(18), 1);
    EXPECT_FALSE(QFile::exists(wal + u"-wal"_s));
    EXPECT_FALSE(QFile::exists(wal + u"-shm"_s));
}

TEST(SideOpen, ASecondConnectionWorksOnAnotherProjectsFile)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(u"ours.SUP"_s);
    const QString theirs = dir.filePath(u"theirs.SUP"_s);
    SideDatabase db1;
    SideDatabase db2;
    openProject(db1, ours);
    openProject(db2, theirs);
    SideTable outTable;
    ASSERT_TRUE(outTable.open(db1, SideTables::Output));
    SideTable mmTable2;
    // This cursor also stands on an OUTPUT table, the one of db2, so both cursors share a table
    // name but not a file.
    ASSERT_TRUE(mmTable2.open(db2, SideTables::Output));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(mmTable2.append());
        mmTable2.setText(u"PageInfo"_s, u"R\tBen\treport %1"_s.arg(i));
        ASSERT_TRUE(mmTable2.post());
    }
    // The two default pages plus the three added ones.
    EXPECT_EQ(mmTable2.recordCount(), 5);

    // Resetting the other project's pages leaves exactly the two defaults there and ours untouched.
    QString error;
    // The table is dropped and made again, so the cursor on the old one closes and has to be
    // opened again before it can read.
    ASSERT_TRUE(CreateOutputTable(db2, SideNewPages{u"Ben"_s, u"theirs.DBF"_s}, &error)) << error.toStdString();
    EXPECT_FALSE(mmTable2.isOpen()); // dropped under it
    ASSERT_TRUE(mmTable2.open(db2, SideTables::Output));
    EXPECT_EQ(mmTable2.recordCount(), 2);
    EXPECT_EQ(mmTable2.asString(u"PageInfo"_s), u"Q\tBen\ttheirs"_s);
    EXPECT_TRUE(outTable.isOpen());
    EXPECT_EQ(outTable.recordCount(), 2);
    // This cursor has not moved since it was opened and still reads the first default page of its
    // own file.
    EXPECT_EQ(outTable.asString(u"PageInfo"_s), u"Q\tAnna\tTesseraProj"_s);

    // An open project's file is held by its connection: a second one on it fails and changes nothing.
    SideDatabase intruder;
    intruder.setBusyTimeout(50);
    const SideOpenResult refused = OpenSideDatabase(intruder, theirs, pages());
    EXPECT_FALSE(refused.ok);
    // Keeping the file aside here would take it away from under db2, which still works on it.
    EXPECT_TRUE(refused.keptAsidePath.isEmpty());
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_EQ(rowsOf(db2, SideTables::Output), 2);
}

TEST(SideOpen, OtherReadersSeeTheTablesFieldsAndCompressedValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TesseraProj.SUP"_s);
    const QString context = u"Link text \u00E9\u2020 with a TAB\there"_s;
    {
        SideDatabase database;
        openProject(database, path);
        SideTable links;
        ASSERT_TRUE(links.open(database, SideTables::Link));
        ASSERT_TRUE(links.append());
        links.setText(u"RecordID"_s, u"^CASE00001"_s);
        // These 14 units go into a field 12 wide, so the queries below must find ^ABCDEFGHI-0.
        links.setText(u"BookmarkID"_s, u"^ABCDEFGHI-000"_s);
        links.setText(u"Context"_s, context);
        ASSERT_TRUE(links.post());
        SideTable misc;
        ASSERT_TRUE(misc.open(database, SideTables::Miscdata));
        ASSERT_TRUE(misc.append());
        misc.setInteger(u"Type"_s, 9);
        misc.setText(u"Info"_s, u"plain info"_s);
        misc.setText(u"Content"_s, u"[OPTIONS]\r\nEdit actions=3\r\n"_s);
        ASSERT_TRUE(misc.post());
    }
    EXPECT_FALSE(QFile::exists(path + u"-journal"_s));

    EXPECT_EQ(sqliteShell(path, u"PRAGMA integrity_check;"_s), u"ok"_s);
    // The NOT LIKE leaves out SQLite's own tables, such as sqlite_sequence, which comes with
    // AUTOINCREMENT.
    EXPECT_EQ(sqliteShell(path, u"SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                                "WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name);"_s),
              u"Link LogT MM Miscdata OUTPUT"_s);
    // SQLite keeps a declared type as written, so the ZLIB part can be read back from the file,
    // while the key constraint of PageId is not part of its type.
    EXPECT_EQ(sqliteShell(path, u"SELECT group_concat(name || ':' || type, ' ') FROM pragma_table_info('OUTPUT');"_s),
              u"PageId:INTEGER PageDate:DATETIME PageType:INTEGER PageRandomKey:INTEGER PageInfo:TEXT ZLIB(2) "
              "PageContent:BLOB ZLIB(2) PageComment:BLOB ZLIB(2)"_s);
    // Context is declared as text, yet its compressed value is stored as bytes; typeof tells what
    // is really in the row and not what the column declares.
    EXPECT_EQ(sqliteShell(path, u"SELECT RecordID || '|' || BookmarkID || '|' || typeof(Context) FROM Link;"_s),
              u"^CASE00001|^ABCDEFGHI-0|blob"_s);
    // Info has no compression and stays readable text for other programs, while Content in the
    // same row is a blob.
    EXPECT_EQ(
        sqliteShell(path,
                    u"SELECT Type || '|' || Info || '|' || typeof(Info) || '|' || typeof(Content) FROM Miscdata;"_s),
        u"9|plain info|text|blob"_s);

    // Python's zlib unpacks the compressed fields; the stream headers carry each field's level.
    const QString script = uR"(
import sqlite3, sys, zlib
db = sqlite3.connect(sys.argv[1])
def show(sql):
    data = db.execute(sql).fetchone()[0]
    print(data[1] >> 6, zlib.decompress(data).decode('utf-8').replace('\t', '<TAB>').replace('\r\n', '<CRLF>').replace('\n', '<LF>'))
show('SELECT Context FROM Link')
show('SELECT Content FROM Miscdata')
show('SELECT PageInfo FROM OUTPUT ORDER BY PageId LIMIT 1')
show('SELECT PageContent FROM OUTPUT ORDER BY PageId LIMIT 1')
)"_s;
    // The script prints the top two bits of the stream's second byte and then the text, with tabs
    // and line ends spelled out so that each value stays on one line for the split.
    const QStringList lines = runTool(u"/usr/bin/python3"_s, {u"-c"_s, script, path}).split(u'\n', Qt::SkipEmptyParts);
    // FLEVEL 3 is what zlib writes for level 9, 1 for level 2.
    EXPECT_EQ(lines,
              (QStringList{
                  u"3 Link text \u00E9\u2020 with a TAB<TAB>here"_s, u"3 [OPTIONS]<CRLF>Edit actions=3<CRLF>"_s,
                  u"1 Q<TAB>Anna<TAB>TesseraProj"_s,
                  u"1 TesseraPageTree 1<LF>0<TAB>10<TAB>0<TAB>Project TesseraProj<LF>1<TAB>0<TAB>2<TAB>Notes<LF>"_s}));
}
