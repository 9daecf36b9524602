/*
 * Tests the side database that the data module keeps in a .SUP file beside the case table: making,
 * opening, repairing, packing and deleting it. The fixture provides a project with a case table
 * but opens no side database, so each test can arrange the file on disk before it calls open().
 * Results are checked through the module's own tables, through a separate cursor on the same
 * connection or, after CloseSUP(), from the file itself. A ScriptedAnswerer stands in for the user
 * and records the prompts, so an empty list of texts means that nothing was shown.
 */
#include "store/project/data_module.h"
#include "store/project/project_lifecycle.h"

#include "project_fixture.h"

#include "platform/sidedb/page_tree.h"
#include "platform/sidedb/side_schema.h"
#include "store/project/case_table_schema.h"
#include "store/ini_file.h"

#include "support/scripted_answerer.h"

#include <QProcess>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using ProjectTest::readBytes;
using ProjectTest::writeBytes;

namespace {

// Runs the sqlite3 command-line program on the file, a reader independent of the module's
// connection. A failure comes back as text, so the comparison in the test fails with the error in
// view. Trimming removes the line break at the end of the output.
QString sqliteShell(const QString &path, const QString &sql)
{
    QProcess process;
    process.start(u"sqlite3"_s, {path, sql});
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return u"sqlite3 failed: "_s + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Counts with a cursor of its own, so the positions of the module's tables stay as they are. A
// table that does not open gives -1, which cannot be mistaken for the 0 of an empty one.
int rowsOf(SideDatabase &database, const QString &table)
{
    SideTable cursor;
    return cursor.open(database, table) ? cursor.recordCount() : -1;
}

class SideDatabaseOfTheProject : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable();
        supFile = path(u"TesseraProj.SUP"_s);
    }

    // ASSERT_ macros return from the function they stand in, which must be void. A failure here
    // therefore leaves open() but not the test that called it.
    void open()
    {
        QString error;
        ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
    }

    // Adds a picture row with that key.
    void addPicture(qint64 key)
    {
        ASSERT_TRUE(dm().MMTable.append());
        dm().MMTable.setInteger(u"MMRandomKey"_s, key);
        dm().MMTable.setText(u"MMInfo"_s, u"picture %1"_s.arg(key));
        ASSERT_TRUE(dm().MMTable.post());
    }

    QList<qint64> pictureKeys()
    {
        SideTable table;
        QList<qint64> keys;
        if (!table.open(dm().DB1, SideTables::MM))
            return {-1};
        for (table.first(); !table.eof(); table.next())
            keys << table.asInteger(u"MMRandomKey"_s);
        return keys;
    }

    QString supFile;
};

} // namespace

TEST_F(SideDatabaseOfTheProject, ANewSideDatabaseHoldsTheTwoPagesAndOpensInTheSqliteShell)
{
    ScriptedAnswerer answerer;
    open();
    EXPECT_TRUE(dm().SideDatabaseOpen());
    EXPECT_EQ(dm().SideDatabaseFile(), supFile);
    for (SideTable *table : {&dm().OutTable, &dm().MMTable, &dm().LogTable, &dm().LinkTable, &dm().MiscTable})
        EXPECT_TRUE(table->isOpen()) << table->tableName().toStdString();
    EXPECT_EQ(dm().OutTable.recordCount(), 2);
    for (SideTable *table : {&dm().MMTable, &dm().LogTable, &dm().LinkTable, &dm().MiscTable})
        EXPECT_EQ(table->recordCount(), 0) << table->tableName().toStdString();
    ASSERT_TRUE(dm().OutTable.first());
    EXPECT_EQ(dm().OutTable.asString(u"PageInfo"_s), u"Q\tAnna\tTesseraProj"_s);
    QList<PageTreeItem> tree;
    QString error;
    ASSERT_TRUE(DecodePageTree(dm().OutTable.asBytes(u"PageContent"_s), &tree, &error)) << error.toStdString();
    ASSERT_EQ(tree.size(), 2);
    EXPECT_EQ(tree.at(0).text, u"Project TesseraProj"_s);
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_FALSE(ProjectModified);

    // The shell opens the file by itself, so the module lets go of it first. Each statement prints
    // a line of its own: 2 pages, then 0 rows, hence "2\n0".
    dm().CloseSUP();
    EXPECT_EQ(sqliteShell(supFile, u"SELECT count(*) FROM OUTPUT; SELECT count(*) FROM Miscdata;"_s), u"2\n0"_s);
}

TEST_F(SideDatabaseOfTheProject, MissingTablesAreMadeAndTheOtherRowsKept)
{
    open();
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeNotes, u"my notes"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING001"_s, u"see there"_s));
    dm().CloseSUP();
    // The tables are dropped over a separate connection once the module has closed its own, so the
    // next open() meets a sound file that merely lacks two tables.
    for (const char16_t *table : {u"MM", u"LogT"}) {
        SideDatabase database;
        ASSERT_TRUE(database.open(supFile));
        ASSERT_TRUE(database.dropTable(QString::fromUtf16(table)));
    }
    ScriptedAnswerer answerer;
    open();
    EXPECT_TRUE(dm().MMTable.isOpen());
    EXPECT_TRUE(dm().DB1.hasTable(u"LogT"_s));
    EXPECT_EQ(dm().GetMiscData(MiscTypeNotes), u"my notes"_s);
    EXPECT_EQ(dm().GetLink(u"^CODING001"_s), u"see there"_s);
    EXPECT_EQ(dm().OutTable.recordCount(), 2);
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(supFile + u".unreadable"_s));
}

TEST_F(SideDatabaseOfTheProject, AnUnreadableFileIsKeptAsideAndTheUserTold)
{
    // The first 15 bytes are those of a real SQLite file, but a real header goes on with a zero
    // byte where 0x5A stands here. The file looks right at its start and still is no database.
    const QByteArray garbage = QByteArray("SQLite format 3") + QByteArray(4000, '\x5A');
    ASSERT_TRUE(writeBytes(supFile, garbage));
    ScriptedAnswerer answerer;
    open();
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().first().contains(u"TesseraProj.SUP.unreadable"_s))
        << answerer.texts().first().toStdString();
    // The old content is kept byte for byte under the new name, and a fresh database with its two
    // pages has taken the old one.
    EXPECT_EQ(readBytes(supFile + u".unreadable"_s), garbage);
    EXPECT_EQ(dm().OutTable.recordCount(), 2);
}

TEST_F(SideDatabaseOfTheProject, MiscDataKeepsOneRowPerTypeAndReportsFailures)
{
    open();
    EXPECT_EQ(dm().GetMiscData(MiscTypeValueLabels), QString());
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeValueLabels, u"first"_s));
    EXPECT_TRUE(ProjectModified);
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeValueLabels, u"second"_s));
    EXPECT_EQ(dm().GetMiscData(MiscTypeValueLabels), u"second"_s);
    EXPECT_EQ(rowsOf(dm().DB1, SideTables::Miscdata), 1);

    // The copies a damaged project is restored from: a failure to store one reaches the saving command.
    dm().CloseSUP();
    QString error;
    EXPECT_FALSE(dm().StoreMiscData(MiscTypeSettingsCopy, u"[OPTIONS]"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    // With the database closed, reading gives the same empty string as for a type never stored.
    // Only StoreMiscData tells the caller of the failure, by returning false and filling in error.
    EXPECT_EQ(dm().GetMiscData(MiscTypeValueLabels), QString());
}

TEST_F(SideDatabaseOfTheProject, ClearingTheWordIndexDeletesTheFirstRowOfEachType)
{
    open();
    IndexUpdateCount = 12;
    EXPECT_TRUE(dm().ClearWordIndex());
    EXPECT_EQ(IndexUpdateCount, 0);
    // The comma operator drops the result of setInteger(), so the assertion rests on append() and
    // post().
    for (const int type : {3, 3, 4, 9})
        ASSERT_TRUE(dm().MiscTable.append() && (dm().MiscTable.setInteger(u"Type"_s, type), dm().MiscTable.post()));
    IndexUpdateCount = 5;
    EXPECT_TRUE(dm().ClearWordIndex());
    EXPECT_EQ(IndexUpdateCount, 0);
    QList<qint64> types;
    SideTable table;
    ASSERT_TRUE(table.open(dm().DB1, SideTables::Miscdata));
    for (table.first(); !table.eof(); table.next())
        types << table.asInteger(u"Type"_s);
    // From 3, 3, 4, 9 one row of type 3 and the row of type 4 are gone. The other 3 stays because
    // a call deletes one row per type, and 9 is not a type it clears.
    EXPECT_EQ(types, QList<qint64>({3, 9}));
}

TEST_F(SideDatabaseOfTheProject, DeletingACaseRemovesItsPicturesOnlyOnceItIsGone)
{
    open();
    ASSERT_TRUE(LoadVarStructure(dm().Table1));
    for (const qint64 key : {11, 22, 33})
        addPicture(key);
    appendCase({{u"NAME"_s, u"keeps"_s}, {u"PIC"_s, QByteArray("IMG=33\t10\t20")}});
    appendCase({{u"NAME"_s, u"goes"_s}, {u"PIC"_s, QByteArray("IMG=22\t640\t480")},
                {u"DOC"_s, QByteArray("IMG=11 is text in a document")}});
    // Marks DOC as a document variable, so its IMG=11 is plain text and no reference to picture
    // 11. The IMG=22 in PIC does refer to a picture.
    FindVarInfo(u"DOC"_s)->Decimals = DocumentKindDocument;

    // The handler before the delete only takes note: were the delete refused, nothing would be lost.
    dm().Table1BeforeDelete(dm().Table1);
    EXPECT_EQ(pictureKeys(), QList<qint64>({11, 22, 33}));

    // The case appended last is the current one, so "goes" is deleted and picture 22 with it.
    // Picture 33 belongs to the case that stays.
    ASSERT_TRUE(dm().Table1.deleteRecord());
    EXPECT_EQ(pictureKeys(), QList<qint64>({11, 33}));
}

TEST_F(SideDatabaseOfTheProject, PackingCompactsAndShowsTheRepairOnlyWhenAsked)
{
    open();
    appendCase({{u"NAME"_s, u"a"_s}});
    appendCase({{u"NAME"_s, u"b"_s}});
    ASSERT_TRUE(dm().Table1.first());
    ASSERT_TRUE(dm().Table1.deleteRecord());
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeNotes, QString(20000, u'n')));
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeNotes, u"short"_s));
    QSignalSpy pictures(&dm(), &TDM::PackPicturesRequested);
    // The stores above have already marked the project. Clearing the mark shows that the pack sets
    // it again by itself.
    ProjectModified = false;
    {
        ScriptedAnswerer answerer;
        QString error;
        ASSERT_TRUE(dm().PackDatafile(false, &error)) << error.toStdString();
        EXPECT_TRUE(answerer.texts().isEmpty());
    }
    EXPECT_EQ(pictures.count(), 1);
    EXPECT_EQ(dm().Table1.physicalRecordCount(), 1);
    EXPECT_TRUE(dm().SideDatabaseOpen());
    EXPECT_EQ(dm().GetMiscData(MiscTypeNotes), u"short"_s);
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(FastBrowsingMode);
    EXPECT_TRUE(dm().DataSource1Attached());
    {
        ScriptedAnswerer answerer;
        QString error;
        ASSERT_TRUE(dm().PackDatafile(true, &error)) << error.toStdString();
        ASSERT_EQ(answerer.texts().size(), 1);
        EXPECT_EQ(answerer.texts().first(), u"Repaired!\r\nok"_s);   // the check's report of a sound file
    }
    EXPECT_EQ(dm().GetMiscData(MiscTypeNotes), u"short"_s);
}

TEST_F(SideDatabaseOfTheProject, PostsToTheSideTablesMarkTheProject)
{
    open();
    QSignalSpy save(&dm(), &TDM::SaveEnableRequested);
    ProjectModified = false;
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeNotes, u"x"_s));
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(save.count(), 1);
    // Pictures are stored by their own commands, which mark the project themselves.
    ProjectModified = false;
    addPicture(5);
    EXPECT_FALSE(ProjectModified);
}

TEST_F(SideDatabaseOfTheProject, DeletingTheWorkingFilesClosesTheSideDatabaseFirst)
{
    // DataFile now points into the working folder, and the side database is expected beside it
    // under the same base name. The fixture's case table is closed before a small one, with just
    // the id field, is made at the new path.
    DataFile = WorkingFolder + u"TesseraProj.DBF"_s;
    ASSERT_TRUE(dm().Table1.close());
    QString error;
    ASSERT_TRUE(CreateTable(DataFile, u"R3C_N0,C,10"_s, &error));
    open();
    EXPECT_TRUE(QFileInfo::exists(WorkingFolder + u"TesseraProj.SUP"_s));
    EXPECT_TRUE(DeleteTempProject(false));
    EXPECT_FALSE(dm().SideDatabaseOpen());
    EXPECT_FALSE(QFileInfo::exists(WorkingFolder + u"TesseraProj.SUP"_s));
}

TEST_F(SideDatabaseOfTheProject, AnotherProjectsPicturesOpenOnTheSecondConnection)
{
    open();
    addPicture(7);
    const QString other = path(u"Other.SUP"_s);
    dm().CloseSUP();
    ASSERT_TRUE(QFile::copy(supFile, other));
    open();
    QString error;
    ASSERT_TRUE(dm().OpenMMTable2(other, &error)) << error.toStdString();
    EXPECT_EQ(dm().MMTable2.recordCount(), 1);
    // The copy already has its two pages. Making the output table again on the second connection
    // must not double them: the shell still counts 2 at the end.
    ASSERT_TRUE(dm().CreateOutTable(dm().DB2, &error)) << error.toStdString();
    dm().CloseMMTable2();
    EXPECT_FALSE(dm().DB2.isOpen());
    EXPECT_EQ(sqliteShell(other, u"SELECT count(*) FROM OUTPUT;"_s), u"2"_s);
}

// Damage where opening does not look (an index) would only show at the next post: opening finds it and
// offers the repair before anything is written; the links all come back and the next post works.
TEST_F(SideDatabaseOfTheProject, OpeningADamagedSideDatabaseOffersTheRepairFirst)
{
    ScriptedAnswerer answerer;
    open();
    for (int row = 1; row <= 400; ++row) {
        ASSERT_TRUE(dm().LinkTable.append());
        dm().LinkTable.setText(u"RecordID"_s, u"^C%1"_s.arg(row, 10, 10, QLatin1Char('0')));
        dm().LinkTable.setText(u"BookmarkID"_s, u"^B%1"_s.arg(row));
        ASSERT_TRUE(dm().LinkTable.post());
    }
    dm().CloseSUP();
    // dbstat lists the pages of each tree in the file. Sorted by path in descending order, the
    // first leaf is the last one of the index, where the highest ids are. Were the query to fail,
    // toInt() would turn the error text into 0 and the assertion below would stop the test.
    const int indexLeaf = sqliteShell(supFile, u"SELECT pageno FROM dbstat WHERE name = 'Link_RecordID' AND "
                                               "pagetype = 'leaf' ORDER BY path DESC LIMIT 1;"_s)
                              .toInt();
    ASSERT_GT(indexLeaf, 1);
    QByteArray bytes = readBytes(supFile);
    // SQLite numbers pages from 1, and the offset takes them to be 4096 bytes long: page 5 begins
    // at byte 16384. Only this index page is zeroed, so the rows themselves are still there for
    // the repair.
    bytes.replace((indexLeaf - 1) * 4096, 4096, QByteArray(4096, '\0'));
    ASSERT_TRUE(writeBytes(supFile, bytes));

    answerer.clear();
    answerer.answerMessages({mrYes, mrOk});
    open();
    ASSERT_EQ(answerer.texts().size(), 2) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().at(0).contains(u"is damaged"_s)) << answerer.texts().at(0).toStdString();
    EXPECT_TRUE(answerer.texts().at(0).contains(u"Repair it now?"_s));
    EXPECT_TRUE(answerer.texts().at(1).contains(u"Table Link: 400 rows kept, 0 rows lost."_s))
        << answerer.texts().at(1).toStdString();
    EXPECT_EQ(readBytes(supFile + u".damaged"_s), bytes);
    // This id is higher than the 400 before it, so its entry belongs at the end of the index, the
    // part that had been zeroed.
    ASSERT_TRUE(dm().LinkTable.append());
    dm().LinkTable.setText(u"RecordID"_s, u"^C0000000401"_s);
    QString error;
    EXPECT_TRUE(dm().LinkTable.post(&error)) << error.toStdString();
    EXPECT_EQ(rowsOf(dm().DB1, SideTables::Link), 401);
}
