/*
 * Runs DbfTable, CreateTable and RestructureTable against real files in a temporary folder. The
 * usual path is to create a table, open it, call edit or append, set values and post, then often
 * close and reopen to see what reached the disk and not just what the object remembers. A table
 * has one current record, and its number is 0 when there is none or when a new record is not yet
 * posted. Field numbers start at 0 and record numbers at 1. Further tests cover batches, packing,
 * events, file locking, limits and damaged files.
 */
#include "table_test_support.h"

#include "platform/table/table_dates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// GoogleTest builds a new fixture object for each test, so the tests do not share files and can
// all use the same default name.
class TableTest : public testing::Test
{
protected:
    // The memo file lies beside the table under the same base name, so cases.dbf goes with
    // cases.fpt.
    QString path(const QString &name = u"cases.dbf"_s) const { return m_dir.filePath(name); }

    // Removes the folder when the fixture goes. The tables are locals of the test bodies and are
    // destroyed before that.
    QTemporaryDir m_dir;
};

TEST_F(TableTest, EveryFieldTypeReadsBackAfterReopening)
{
    MakeCaseTable(path());
    DbfTable table;
    ASSERT_TRUE(table.open(path())) << table.lastError().toStdString();
    EXPECT_EQ(table.tableType(), 0x30);
    EXPECT_EQ(table.codePageMark(), 0);
    EXPECT_EQ(table.fieldNames(), QStringList({u"R3C_N0"_s, u"NAME"_s, u"AGE"_s, u"SCORE"_s, u"OK"_s, u"BORN"_s,
                                               u"SEEN"_s, u"NOTE"_s, u"DOC"_s, u"PIC"_s}));
    // The name is given in lower case on purpose: fields are found whatever the case of the
    // letters.
    EXPECT_EQ(table.field(table.fieldIndex(u"age"_s)).kind, FieldKind::Integer);
    EXPECT_EQ(table.field(table.fieldIndex(u"SCORE"_s)).kind, FieldKind::Double);
    EXPECT_EQ(table.field(table.fieldIndex(u"SCORE"_s)).decimals, 2);
    EXPECT_EQ(table.field(table.fieldIndex(u"NOTE"_s)).kind, FieldKind::Memo);
    EXPECT_EQ(table.field(table.fieldIndex(u"DOC"_s)).kind, FieldKind::Binary);
    EXPECT_EQ(table.recordCount(), 5);

    const QList<CaseRow> rows = CaseRows();
    ASSERT_TRUE(table.first());
    for (const CaseRow &row : rows) {
        ASSERT_FALSE(table.eof());
        SCOPED_TRACE(row.id.toStdString());
        EXPECT_EQ(table.asString(u"R3C_N0"_s), row.id);
        // Compared as text because an invalid value and an empty string both turn into "", so a
        // row without a name matches a blank field. The fields below are compared as QVariant,
        // where NULL and a value differ.
        EXPECT_EQ(table.value(u"NAME"_s).toString(), row.name.toString());
        EXPECT_EQ(table.value(u"AGE"_s), row.age);
        EXPECT_EQ(table.value(u"SCORE"_s), row.score);
        EXPECT_EQ(table.value(u"OK"_s), row.ok);
        EXPECT_EQ(table.value(u"BORN"_s), row.born);
        EXPECT_EQ(table.value(u"SEEN"_s), row.seen);
        EXPECT_EQ(table.value(u"NOTE"_s).toString(), row.note.toString());
        EXPECT_EQ(table.blob(table.fieldIndex(u"DOC"_s)), row.doc.toByteArray());
        EXPECT_EQ(table.blob(table.fieldIndex(u"PIC"_s)), row.pic.toByteArray());
        EXPECT_EQ(table.isNull(table.fieldIndex(u"AGE"_s)), !row.age.isValid());
        // A memo has no separate empty state: a row with an empty note and a row without one both
        // read back as NULL.
        EXPECT_EQ(table.isNull(table.fieldIndex(u"NOTE"_s)), row.note.toString().isEmpty());
        // next succeeds even when it steps past the last record. The end shows in eof, which the
        // line after the loop checks.
        ASSERT_TRUE(table.next());
    }
    EXPECT_TRUE(table.eof());
}

// Binary, image and memo fields share one memo file but have to keep their own kinds, since a memo
// goes through text conversion and a blob must not.
TEST_F(TableTest, DocumentAndPictureBlobsStayApart)
{
    QString error;
    ASSERT_TRUE(CreateTable(path(), u"DOC,BINARY,10,0;PIC,IMAGE,10;TXT,MEMO,10"_s, &error)) << error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    EXPECT_EQ(table.field(0).kind, FieldKind::Binary);
    EXPECT_EQ(table.field(1).kind, FieldKind::Image);
    EXPECT_EQ(table.field(2).kind, FieldKind::Memo);
    // Bytes of every value survive, NUL and high bytes included.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\xff", 10);
    ASSERT_TRUE(table.append());
    ASSERT_TRUE(table.setBlob(1, picture));
    ASSERT_TRUE(table.setValue(2, u"Zoë \u20AC"_s));
    ASSERT_TRUE(table.post());
    ASSERT_TRUE(table.close());
    ASSERT_TRUE(table.open(path()));
    // The NUL is the ninth of the ten bytes, so a value cut at it would come back with eight bytes
    // and fail here.
    EXPECT_EQ(table.blob(1), picture);
    EXPECT_EQ(table.asString(2), u"Zoë \u20AC"_s);
    // The record was appended without touching DOC, so the field has to be NULL and not pick up
    // the picture's or the text's entry.
    EXPECT_TRUE(table.isNull(0));
}

TEST_F(TableTest, CharacterWidthsAreBytesCutOnCharacterBoundaries)
{
    QString error;
    // Each definition is name, type, width, so "C,C,300" is a character field named C. The widths
    // count bytes of UTF-8, not characters.
    ASSERT_TRUE(CreateTable(path(), u"A,C,5;B,C,4;C,C,300"_s, &error)) << error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    // 300 is more than a single byte can hold, so the width has to survive the header in some
    // wider form.
    EXPECT_EQ(table.field(2).width, 300);
    // 290 letters of one byte and six of two bytes make 302 bytes. The field takes 300, which
    // leaves room for five of the six: 290 + 5 = 295 characters.
    const QString longText = QString(290, u'x') + u"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"_s;
    ASSERT_TRUE(table.append());
    ASSERT_TRUE(table.setValue(0, u"h\u00E9llo w\u00F6rld"_s));   // é takes two bytes
    ASSERT_TRUE(table.setValue(1, u"ab\u20AC"_s));                 // € takes three
    ASSERT_TRUE(table.setValue(2, longText));
    ASSERT_TRUE(table.post());
    // h, é, l and l take 1 + 2 + 1 + 1 = 5 bytes, which fills the field exactly.
    EXPECT_EQ(table.asString(0), u"h\u00E9ll"_s);
    // "ab" leaves two of the four bytes free and the euro sign needs three, so it is dropped whole
    // instead of leaving half a character behind. The unused bytes do not show in the text.
    EXPECT_EQ(table.asString(1), u"ab"_s);
    EXPECT_EQ(table.asString(2), longText.left(295));
    ASSERT_TRUE(table.close());
    ASSERT_TRUE(table.open(path()));
    EXPECT_EQ(table.asString(2), longText.left(295));
}

TEST_F(TableTest, TextAccessUsesTheEngineDateFormat)
{
    // The format belongs to no single table. It governs both how setAsString reads a date and how
    // asString writes one.
    ASSERT_TRUE(SetTableDateFormat(u"DD.MM.YYYY"_s));
    QString error;
    ASSERT_TRUE(CreateTable(path(), u"D,D,8,0,NULL;T,TIMESTAMP,8,0,NULL;N,I,4;F,DOUBLE,8,2;L,L,1"_s, &error));
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.append());
    // Reading is more lenient than writing: a day and month of one digit are accepted here and
    // come back with two. In the same way "2,5" comes back as "2.5" and "T" as "True".
    ASSERT_TRUE(table.setAsString(0, u"5.3.2021"_s));
    ASSERT_TRUE(table.setAsString(1, u"05.03.2021 14:07:09"_s));
    ASSERT_TRUE(table.setAsString(2, u"-12"_s));
    ASSERT_TRUE(table.setAsString(3, u"2,5"_s));
    ASSERT_TRUE(table.setAsString(4, u"T"_s));
    ASSERT_TRUE(table.post());
    EXPECT_EQ(table.value(0), QVariant(QDate(2021, 3, 5)));
    EXPECT_EQ(table.asString(0), u"05.03.2021"_s);
    EXPECT_EQ(table.asString(1), u"05.03.2021 14:07:09"_s);
    EXPECT_EQ(table.asString(2), u"-12"_s);
    EXPECT_EQ(table.asString(3), u"2.5"_s);
    EXPECT_EQ(table.asString(4), u"True"_s);

    // Bad text changes nothing; an empty text clears.
    ASSERT_TRUE(table.edit());
    // The form is right but February has no 31st day, so the date is refused rather than moved
    // into March.
    EXPECT_FALSE(table.setAsString(0, u"31.02.2021"_s));
    EXPECT_FALSE(table.setAsString(2, u"twelve"_s));
    EXPECT_FALSE(table.lastError().isEmpty());
    ASSERT_TRUE(table.setAsString(2, QString()));
    ASSERT_TRUE(table.post());
    EXPECT_EQ(table.asString(0), u"05.03.2021"_s);
    EXPECT_TRUE(table.isNull(2));
    // The date is stored as a date and turned into text on each read, so the new format shows at
    // once in a table that is already open: 5 March 2021 changes from 05.03.2021 to 03/05/2021.
    ASSERT_TRUE(SetTableDateFormat(u"MM/DD/YYYY"_s));
    EXPECT_EQ(table.asString(0), u"03/05/2021"_s);
}

TEST_F(TableTest, NavigationSkipsDeletedRecordsAndSetsBofAndEof)
{
    MakeCaseTable(path());
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    // Opening lands on the first record and already reports bof, without a call to prior.
    EXPECT_EQ(table.recordNumber(), 1);
    EXPECT_TRUE(table.bof());
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(WalkForward(table), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(WalkBackward(table), QList<int>({5, 4, 3, 2, 1}));

    ASSERT_TRUE(table.gotoRecord(3));
    ASSERT_TRUE(table.deleteRecord());
    EXPECT_EQ(table.recordNumber(), 4);   // the next record becomes current
    EXPECT_EQ(table.recordCount(), 4);
    // Deleting marks the record and leaves it in the file, so the numbers of the other records
    // stay as they are until a pack.
    EXPECT_EQ(table.physicalRecordCount(), 5);
    // A deleted record is refused just as a number past the end is.
    EXPECT_FALSE(table.gotoRecord(3));
    EXPECT_FALSE(table.gotoRecord(6));
    EXPECT_EQ(WalkForward(table), QList<int>({1, 2, 4, 5}));

    ASSERT_TRUE(table.gotoRecord(5));
    ASSERT_TRUE(table.deleteRecord());
    EXPECT_EQ(table.recordNumber(), 4);   // no next record: the prior one
    ASSERT_TRUE(table.close());

    // Deleted records stay hidden after reopening.
    ASSERT_TRUE(table.open(path()));
    EXPECT_EQ(table.recordCount(), 3);
    EXPECT_EQ(WalkForward(table), QList<int>({1, 2, 4}));
}

TEST_F(TableTest, EmptyTableIsAtBothEnds)
{
    QString error;
    ASSERT_TRUE(CreateTable(path(), u"A,C,5"_s, &error));
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.bof());
    EXPECT_TRUE(table.eof());
    // 0 stands for no current record.
    EXPECT_EQ(table.recordNumber(), 0);
    // Moving in an empty table is no error: both calls succeed and the table stays at its end.
    ASSERT_TRUE(table.next());
    ASSERT_TRUE(table.prior());
    EXPECT_TRUE(table.eof());
    EXPECT_TRUE(table.isNull(0));
    EXPECT_FALSE(table.deleteRecord());
    // Editing an empty table appends.
    ASSERT_TRUE(table.edit());
    // With no record to edit, edit goes over to inserting, so a caller can call edit and then set
    // values without checking for an empty table first.
    EXPECT_EQ(table.state(), DbfTable::State::Insert);
    ASSERT_TRUE(table.setValue(0, u"x"_s));
    ASSERT_TRUE(table.post());
    EXPECT_EQ(table.recordNumber(), 1);
    EXPECT_EQ(table.recordCount(), 1);
}

// The field numbers follow the order of the case table's definitions: 1 is NAME and 8 is DOC.
TEST_F(TableTest, EditCancelAndImplicitPost)
{
    MakeCaseTable(path());
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    EXPECT_FALSE(table.setValue(1, u"x"_s));   // not in edit mode
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(table.setValue(1, u"Changed"_s));
    ASSERT_TRUE(table.setBlob(8, "new doc"));
    // Values set during an edit can be read back before the post.
    EXPECT_EQ(table.asString(1), u"Changed"_s);
    table.cancel();
    // Cancel has to undo the blob as well as the plain field, although the two are stored in
    // different files.
    EXPECT_EQ(table.asString(1), u"Anna"_s);
    EXPECT_EQ(table.blob(8), QByteArray("{\\rtf1 anna}"));

    // Moving on posts a modified record.
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(table.setValue(1, u"Changed"_s));
    // Moving away posts what was changed, so no explicit post is needed. Going back to record 1
    // then shows the new name.
    ASSERT_TRUE(table.next());
    EXPECT_EQ(table.state(), DbfTable::State::Browse);
    ASSERT_TRUE(table.gotoRecord(1));
    EXPECT_EQ(table.asString(1), u"Changed"_s);

    // An untouched new record is dropped when moving on; cancel returns to where the table was.
    ASSERT_TRUE(table.gotoRecord(2));
    ASSERT_TRUE(table.append());
    // A new record gets its number when it is posted, and until then it reads as 0.
    EXPECT_EQ(table.recordNumber(), 0);
    // Nothing was set in the new record, so moving on discards it and the count stays at 5. Had a
    // value been set, the move would have posted it.
    ASSERT_TRUE(table.next());
    EXPECT_EQ(table.recordCount(), 5);
    ASSERT_TRUE(table.gotoRecord(4));
    ASSERT_TRUE(table.append());
    ASSERT_TRUE(table.setValue(1, u"Dropped"_s));
    table.cancel();
    // Cancelling an append goes back to record 4, where the table stood before, and not to the
    // first or last record.
    EXPECT_EQ(table.recordNumber(), 4);
    EXPECT_EQ(table.recordCount(), 5);

    // Closing posts a modified record too.
    ASSERT_TRUE(table.append());
    ASSERT_TRUE(table.setValue(1, u"Kept"_s));
    ASSERT_TRUE(table.close());
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.last());
    EXPECT_EQ(table.asString(1), u"Kept"_s);
    EXPECT_EQ(table.recordCount(), 6);
}

TEST_F(TableTest, MemoEditsReuseTheirBlocksOrMoveWhenTheyGrow)
{
    QString error;
    ASSERT_TRUE(CreateTable(path(), u"DOC,BINARY,10,0"_s, &error));
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    // Three records with 100 bytes each, of 'a', 'b' and 'c', so that a write that strays into a
    // neighbour's entry can be told by its letter.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.setBlob(0, QByteArray(100, char('a' + i))));
        ASSERT_TRUE(table.post());
    }
    const qint64 sizeBefore = QFileInfo(table.memoFileName()).size();
    ASSERT_TRUE(table.gotoRecord(2));
    ASSERT_TRUE(table.edit());
    // 50 bytes fit into the space that held 100, so the memo file must not grow.
    ASSERT_TRUE(table.setBlob(0, QByteArray(50, 'z')));
    ASSERT_TRUE(table.post());
    EXPECT_EQ(QFileInfo(table.memoFileName()).size(), sizeBefore);   // fitted in place
    ASSERT_TRUE(table.edit());
    // 5000 bytes no longer fit. Written in place they would run over the entry of record 3, so the
    // entry has to move. Records 1 and 3 are read back below to show that they were left alone.
    ASSERT_TRUE(table.setBlob(0, QByteArray(5000, 'y')));
    ASSERT_TRUE(table.post());
    ASSERT_TRUE(table.close());
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.gotoRecord(1));
    EXPECT_EQ(table.blob(0), QByteArray(100, 'a'));
    ASSERT_TRUE(table.gotoRecord(2));
    EXPECT_EQ(table.blob(0), QByteArray(5000, 'y'));
    ASSERT_TRUE(table.gotoRecord(3));
    EXPECT_EQ(table.blob(0), QByteArray(100, 'c'));
}

// A table filled in a batch ends byte for byte as one filled post by post, with memo entries read back,
// rewritten in place and moved while the batch gathers them, and more than one piece of them written;
// a batch that drops its records reads them back from the file when one is visited.
TEST_F(TableTest, ABatchWritesTheSameFilesAsPostByPost)
{
    enum class Fill { Posts, Batch, DroppingBatch };
    // The lambda returns nothing because the ASSERT macros leave by a plain return. A failed one
    // ends this fill but not the test, so the file checks further down still run.
    const auto fill = [](const QString &file, Fill how) {
        QString error;
        ASSERT_TRUE(CreateTable(file, CaseTableDefinitions(), &error)) << error.toStdString();
        DbfTable table;
        ASSERT_TRUE(table.open(file)) << table.lastError().toStdString();
        if (how == Fill::Batch)
            table.beginAppendBatch();
        if (how == Fill::DroppingBatch)
            table.beginAppendBatch(DbfTable::AppendedRecords::Dropped);
        // These five rows become records 1 to 5, so the long ones below become records 6 to 9,
        // with record number i + 6.
        for (const CaseRow &row : CaseRows())
            ASSERT_TRUE(AppendCase(table, row)) << table.lastError().toStdString();
        const int doc = table.fieldIndex(u"DOC"_s);
        for (int i = 0; i < 4; ++i) {
            CaseRow row;
            row.id = u"^L%1"_s.arg(i);
            row.name = u"Long %1"_s.arg(i);
            // Length and letter both depend on i, so each entry can be told apart. For i = 1,
            // record 7, the note is 300001 times 'b' and the document 200007 times 'l'.
            row.note = QString(300000 + i, QChar(u'a' + i));
            row.doc = QByteArray(200000 + 7 * i, char('k' + i));
            ASSERT_TRUE(AppendCase(table, row)) << table.lastError().toStdString();
        }
        EXPECT_EQ(table.value(u"NOTE"_s).toString(), QString(300003, u'd'));   // the last one appended
        // Going back while the batch is still running forces a read of an entry that may not have
        // been written to the file yet.
        ASSERT_TRUE(table.gotoRecord(7));
        EXPECT_EQ(table.value(u"NOTE"_s).toString(), QString(300001, u'b'));
        ASSERT_TRUE(table.edit());
        ASSERT_TRUE(table.setBlob(doc, QByteArray(100, 'x')));   // fits where it was
        ASSERT_TRUE(table.post());
        ASSERT_TRUE(table.gotoRecord(1));
        ASSERT_TRUE(table.edit());
        ASSERT_TRUE(table.setBlob(doc, QByteArray(5000, 'y')));   // moves to the end
        ASSERT_TRUE(table.post());
        // Deletes record 1 just after its document moved, so the table keeps a marked record and
        // its memo entry. The append that follows becomes record 10.
        ASSERT_TRUE(table.deleteRecord());
        ASSERT_TRUE(AppendCase(table, CaseRows().at(2)));
        ASSERT_TRUE(table.gotoRecord(9));
        // Record 9 is i = 3: 200000 + 7 * 3 = 200021 bytes of 'n'. It checks that the rewrites and
        // the move before it did not disturb a later entry.
        EXPECT_EQ(table.blob(doc), QByteArray(200021, 'n'));
        ASSERT_TRUE(table.close()) << table.lastError().toStdString();
    };
    fill(path(u"batch.dbf"_s), Fill::Batch);
    fill(path(u"posts.dbf"_s), Fill::Posts);
    fill(path(u"dropped.dbf"_s), Fill::DroppingBatch);
    const auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QByteArray batchTable = bytes(path(u"batch.dbf"_s));
    QByteArray postsTable = bytes(path(u"posts.dbf"_s));
    // An unreadable file gives an empty array, and empty arrays would compare as equal. The size
    // checks keep missing files from passing as the same.
    ASSERT_GT(batchTable.size(), 4);
    batchTable.replace(1, 3, "000");   // the day of the last update, which a midnight may part
    postsTable.replace(1, 3, "000");
    QByteArray droppedTable = bytes(path(u"dropped.dbf"_s));
    ASSERT_GT(droppedTable.size(), 4);
    droppedTable.replace(1, 3, "000");
    EXPECT_EQ(batchTable, postsTable);
    EXPECT_EQ(droppedTable, postsTable);
    const QByteArray memo = bytes(path(u"batch.fpt"_s));
    // The four long notes make 1200006 characters and the four documents 800042 bytes, 2000048
    // together, so the file must hold more than two million bytes.
    EXPECT_GT(memo.size(), 2000000);
    // Compared inside EXPECT_TRUE so that a difference does not print two files of this size into
    // the test log.
    EXPECT_TRUE(memo == bytes(path(u"posts.fpt"_s)));
    EXPECT_TRUE(memo == bytes(path(u"dropped.fpt"_s)));

    DbfTable table;
    ASSERT_TRUE(table.open(path(u"batch.dbf"_s))) << table.lastError().toStdString();
    // Five case rows, four long ones and the last append make 10. The deleted record 1 is still
    // counted.
    EXPECT_EQ(table.physicalRecordCount(), 10);
    ASSERT_TRUE(table.gotoRecord(8));
    EXPECT_EQ(table.value(u"NOTE"_s).toString(), QString(300002, u'c'));
}

// What a table shows while a batch that drops its records fills it, and after, is what it shows when the
// batch keeps them: the records read back for a filter, an order, a delete and a pack, and appends after
// the batch ends.
TEST_F(TableTest, ABatchThatDropsItsRecordsShowsWhatOneThatKeepsThemShows)
{
    // Returns what the table showed as a list of lines, so that two runs can be compared as a
    // whole. It uses EXPECT and not ASSERT because the ASSERT macros need a function that returns
    // nothing.
    const auto run = [](const QString &file, DbfTable::AppendedRecords appended) {
        QStringList seen;
        QString error;
        EXPECT_TRUE(CreateTable(file, CaseTableDefinitions(), &error)) << error.toStdString();
        DbfTable table;
        EXPECT_TRUE(table.open(file)) << table.lastError().toStdString();
        // Collects the record numbers first and then visits each one for its name, which makes a
        // batch that drops its records read them back from the file. A "?" marks a record that
        // could not be visited. The filtered count is added at the end of the line.
        const auto note = [&](const QString &what) {
            QStringList names;
            for (const int r : WalkForward(table)) {
                names << (r > 0 && table.gotoRecord(r) ? table.asString(u"NAME"_s) : u"?"_s);
            }
            seen << what + u": "_s + names.join(u',') + u" / "_s + QString::number(table.filteredRecordCount());
        };
        table.beginAppendBatch(appended);
        // 40 rounds of five rows give 200 records. The round number is added to each name, so the
        // names differ from round to round.
        for (int round = 0; round < 40; ++round) {
            for (CaseRow row : CaseRows()) {
                row.name = row.name.toString() + QString::number(round);
                EXPECT_TRUE(AppendCase(table, row)) << table.lastError().toStdString();
            }
        }
        seen << table.asString(u"NAME"_s) + table.value(u"NOTE"_s).toString();   // the last one, at hand
        EXPECT_TRUE(table.setFilter(u"AGE = 34"_s));
        EXPECT_TRUE(table.setFiltered(true));
        note(u"filtered"_s);
        EXPECT_TRUE(table.setFiltered(false));
        // The order is built in the middle of the batch, so its keys have to come from the records
        // appended so far, whether they are still in memory or not. PADR brings the keys to one
        // length.
        EXPECT_TRUE(table.createOrder(u"BYNAME"_s, u"PADR(TRIM(NAME),100)"_s));
        EXPECT_TRUE(table.setActiveOrder(u"BYNAME"_s));
        // Five more records arrive while the order is active. They have to enter it as they are
        // appended, which the next walk shows by their places.
        for (CaseRow row : CaseRows()) {
            row.name = u"late "_s + row.name.toString();
            EXPECT_TRUE(AppendCase(table, row)) << table.lastError().toStdString();
        }
        note(u"ordered"_s);
        EXPECT_TRUE(table.endAppendBatch()) << table.lastError().toStdString();
        EXPECT_TRUE(table.setActiveOrder(QString()));
        // The batch is over here, so this delete, append and edit take the ordinary path on
        // records that a batch wrote. Record 100 lies in the part written by the rounds. The pack
        // then has to copy all of it.
        EXPECT_TRUE(table.gotoRecord(3));
        EXPECT_TRUE(table.deleteRecord());
        EXPECT_TRUE(AppendCase(table, CaseRows().at(1)));
        EXPECT_TRUE(table.gotoRecord(100));
        EXPECT_TRUE(table.edit());
        EXPECT_TRUE(table.setValue(u"NAME"_s, u"edited"_s));
        EXPECT_TRUE(table.post());
        EXPECT_TRUE(table.pack()) << table.lastError().toStdString();
        note(u"packed"_s);
        EXPECT_TRUE(table.close());
        return seen;
    };
    const QStringList kept = run(path(u"kept.dbf"_s), DbfTable::AppendedRecords::Kept);
    // Four lines: the last record appended, and the walks with the filter, with the order and
    // after the pack.
    EXPECT_EQ(kept.size(), 4);
    EXPECT_EQ(run(path(u"dropped.dbf"_s), DbfTable::AppendedRecords::Dropped), kept);
}

TEST_F(TableTest, PackRemovesDeletedRecordsAndKeepsMemoData)
{
    MakeCaseTable(path());
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.gotoRecord(1));
    ASSERT_TRUE(table.deleteRecord());
    ASSERT_TRUE(table.gotoRecord(4));
    ASSERT_TRUE(table.deleteRecord());
    ASSERT_TRUE(table.gotoRecord(5));
    // Stopped, the pack changes nothing.
    EXPECT_FALSE(table.pack([](qint64, qint64) { return false; }));
    EXPECT_EQ(table.physicalRecordCount(), 5);
    EXPECT_EQ(table.recordNumber(), 5);
    // Records 2, 3 and 5 are left and become 1, 2 and 3. The table stays on the same record under
    // its new number, so record 5 is now 3.
    ASSERT_TRUE(table.pack());
    EXPECT_EQ(table.physicalRecordCount(), 3);
    EXPECT_EQ(table.recordNumber(), 3);   // record 5 is now the third
    EXPECT_EQ(table.asString(u"R3C_N0"_s), u"^EEE"_s);
    EXPECT_EQ(WalkForward(table), QList<int>({1, 2, 3}));
    ASSERT_TRUE(table.gotoRecord(1));
    // Old record 2 is now record 1. Its document has to come along, so its pointer must fit the
    // memo file as it is after the pack.
    EXPECT_EQ(table.blob(table.fieldIndex(u"DOC"_s)), QByteArray("{\\rtf1 bob bkmkstart}"));
    ASSERT_TRUE(table.close());
    // The pack works through a temporary file beside the table, which must not be left behind.
    EXPECT_FALSE(QFileInfo::exists(path() + u".pack~"_s));

    ASSERT_TRUE(table.open(path()));
    EXPECT_EQ(table.recordCount(), 3);
    ASSERT_TRUE(table.last());
    EXPECT_EQ(table.value(u"NOTE"_s).toString(), u"x"_s);
    EXPECT_EQ(table.blob(table.fieldIndex(u"DOC"_s)), QByteArray("doc"));
}

TEST_F(TableTest, EventsComeInTheirOrder)
{
    MakeCaseTable(path());
    DbfTable table;
    QStringList log;
    auto &events = table.events();
    // The handler changes the record from inside the post, so the table must still accept values
    // at that moment and write them with the same post.
    events.beforePost = [&](DbfTable &t) {
        log << u"BeforePost"_s;
        // What the data module does: fill an empty case id.
        if (t.asString(u"R3C_N0"_s).isEmpty())
            (void)t.setValue(u"R3C_N0"_s, u"^NEW"_s);
    };
    events.afterPost = [&](DbfTable &) { log << u"AfterPost"_s; };
    events.beforeScroll = [&](DbfTable &) { log << u"BeforeScroll"_s; };
    events.afterScroll = [&](DbfTable &t) { log << u"AfterScroll %1"_s.arg(t.recordNumber()); };
    events.beforeDelete = [&](DbfTable &t) { log << u"BeforeDelete %1"_s.arg(t.recordNumber()); };
    events.beforeClose = [&](DbfTable &) { log << u"BeforeClose"_s; };

    // The handlers are set before the open, because opening already reports a scroll to record 1.
    // No beforeScroll comes with it, as there was no record to leave.
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(table.setValue(u"NAME"_s, u"Ann"_s));
    // The changed record is posted before the move, so both post events come ahead of the two
    // scroll events.
    ASSERT_TRUE(table.next());
    // Starting a new record counts as a scroll, and its number in the log is 0. The post that
    // follows gives it number 6 without another scroll.
    ASSERT_TRUE(table.append());
    ASSERT_TRUE(table.setValue(u"NAME"_s, u"New"_s));
    ASSERT_TRUE(table.post());
    // The delete is logged with the number of the record that goes, 6. With no next record, the
    // scroll then ends on 5.
    ASSERT_TRUE(table.deleteRecord());
    ASSERT_TRUE(table.close());
    EXPECT_EQ(log, QStringList({u"AfterScroll 1"_s, u"BeforePost"_s, u"AfterPost"_s, u"BeforeScroll"_s,
                                u"AfterScroll 2"_s, u"BeforeScroll"_s, u"AfterScroll 0"_s, u"BeforePost"_s,
                                u"AfterPost"_s, u"BeforeDelete 6"_s, u"BeforeScroll"_s, u"AfterScroll 5"_s,
                                u"BeforeClose"_s}));

    ASSERT_TRUE(table.open(path()));
    // The deleted record 6 is still in the file, but it cannot be visited.
    EXPECT_EQ(table.physicalRecordCount(), 6);
    EXPECT_FALSE(table.gotoRecord(6));
}

TEST_F(TableTest, BeforePostFillsAnEmptyCaseId)
{
    MakeCaseTable(path());
    DbfTable table;
    table.events().beforePost = [](DbfTable &t) {
        if (t.hasField(u"R3C_N0"_s) && t.asString(u"R3C_N0"_s).isEmpty())
            (void)t.setValue(u"R3C_N0"_s, u"^FILLED"_s);
    };
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.append());
    // An explicit post writes a new record even when nothing was set in it, unlike moving on,
    // which drops it. The handler therefore gets its chance to fill in the id.
    ASSERT_TRUE(table.post());
    EXPECT_EQ(table.asString(u"R3C_N0"_s), u"^FILLED"_s);
    ASSERT_TRUE(table.first());
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(table.setValue(u"AGE"_s, 1));
    ASSERT_TRUE(table.post());
    // The handler ran for this post too, but it found an id and left it alone.
    EXPECT_EQ(table.asString(u"R3C_N0"_s), u"^AAA"_s);
}

TEST_F(TableTest, NotificationsNestAndAnInnerEnableDoesNotWakeTheOuterLoop)
{
    MakeCaseTable(path());
    DbfTable table;
    int notified = 0;
    table.setNotificationHandler([&] { ++notified; });
    ASSERT_TRUE(table.open(path()));
    // Opening may notify as well, so the count starts again here.
    notified = 0;
    // The calls are counted: two disables need two enables. The first enable brings the depth from
    // 2 to 1 and stays silent, the second brings it to 0 and sends one notification for both
    // moves.
    table.disableControls();     // the outer loop
    table.disableControls();     // a helper it calls
    ASSERT_TRUE(table.next());
    table.enableControls();      // the helper is done
    EXPECT_TRUE(table.controlsDisabled());
    EXPECT_EQ(notified, 0);
    ASSERT_TRUE(table.next());
    table.enableControls();      // the loop is done
    EXPECT_FALSE(table.controlsDisabled());
    EXPECT_EQ(notified, 1);
    // The depth must not fall below zero. If it did, a later disable would only bring it back to
    // zero and fail to silence anything.
    table.enableControls();      // an extra enable does nothing
    EXPECT_EQ(notified, 1);
    ASSERT_TRUE(table.next());
    EXPECT_EQ(notified, 2);
}

TEST_F(TableTest, TableInUseIsRefused)
{
    MakeCaseTable(path());
    DbfTable first;
    ASSERT_TRUE(first.open(path()));
    DbfTable second;
    EXPECT_FALSE(second.open(path()));
    EXPECT_TRUE(second.lastError().contains(u"in use"_s)) << second.lastError().toStdString();
    // Opening for reading does not help: the first table holds the file against readers too.
    EXPECT_FALSE(second.open(path(), DbfTable::OpenMode::ReadOnly));
    QString error;
    EXPECT_FALSE(RestructureTable(path(), u"X,I,4"_s, {}, {}, &error));
    EXPECT_TRUE(error.contains(u"in use"_s));
    // Creating a table over one that is open has to be refused, or the holder would lose the file
    // beneath it.
    EXPECT_FALSE(CreateTable(path(), u"X,I,4"_s, &error));
    EXPECT_TRUE(first.close());
    EXPECT_TRUE(second.open(path()));
}

TEST_F(TableTest, AFileHeldByAnotherTableOfThisProgramIsToldApartFromAnotherProgram)
{
    MakeCaseTable(path());
    DbfTable first;
    ASSERT_TRUE(first.open(path()));
    DbfTable second;
    // The same file under another spelling of its path, with "./" in it. The holder has to be
    // recognised by the file and not by comparing the two strings.
    EXPECT_FALSE(second.open(QDir(QFileInfo(path()).absolutePath()).filePath(u"./"_s + QFileInfo(path()).fileName())));
    EXPECT_TRUE(second.lastError().contains(u"this program has it open"_s)) << second.lastError().toStdString();
    EXPECT_FALSE(second.isOpen());
    // A failed open leaves the holder alone, and closing the holder frees the file.
    EXPECT_TRUE(first.isOpen());
    EXPECT_TRUE(first.close());
    // The table object that failed to open before is used again, so a failed open must leave it
    // ready for another try.
    ASSERT_TRUE(second.open(path()));
    EXPECT_EQ(second.recordCount(), 5);
}

TEST_F(TableTest, AfterDeleteComesOnlyWhenTheRecordWasDeleted)
{
    MakeCaseTable(path());
    DbfTable table;
    QList<int> deleted;
    // Negative numbers stand for the event before and positive ones for the event after, so one
    // list shows both order and position. Deleting record 2 gives -2 and then 3.
    table.events().beforeDelete = [&](DbfTable &t) { deleted.append(-t.recordNumber()); };
    table.events().afterDelete = [&](DbfTable &t) { deleted.append(t.recordNumber()); };
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.gotoRecord(2));
    ASSERT_TRUE(table.deleteRecord());
    EXPECT_EQ(deleted, QList<int>({-2, 3}));   // after the delete the next record is current
    deleted.clear();
    ASSERT_TRUE(table.close());
    ASSERT_TRUE(table.open(path(), DbfTable::OpenMode::ReadOnly));
    // The refusal comes before beforeDelete, so a handler does not prepare for a delete that will
    // not happen.
    EXPECT_FALSE(table.deleteRecord());
    EXPECT_TRUE(deleted.isEmpty());
}

TEST_F(TableTest, ReadOnlyTablesRefuseChanges)
{
    MakeCaseTable(path());
    DbfTable table;
    // Refusing changes must not stop reading, which the last line of the test checks.
    ASSERT_TRUE(table.open(path(), DbfTable::OpenMode::ReadOnly));
    EXPECT_TRUE(table.isReadOnly());
    EXPECT_FALSE(table.edit());
    EXPECT_FALSE(table.append());
    EXPECT_FALSE(table.deleteRecord());
    EXPECT_FALSE(table.pack());
    EXPECT_EQ(table.asString(1), u"Anna"_s);
}

TEST_F(TableTest, TwoThousandThirtyFieldsFitAndOneMoreIsRefused)
{
    QString definitions;
    // Each definition ends in a semicolon, the last one too, so a trailing separator has to be
    // accepted.
    for (int i = 1; i <= MaxTableFields; ++i)
        definitions += u"V%1,I,1,0,NULL;"_s.arg(i);
    QString error;
    ASSERT_TRUE(CreateTable(path(), definitions, &error)) << error.toStdString();
    {
        DbfTable table;
        ASSERT_TRUE(table.open(path())) << table.lastError().toStdString();
        EXPECT_EQ(table.fieldCount(), MaxTableFields);
        ASSERT_TRUE(table.append());
        // The last field is reached by number here and by the name V2030 after reopening. The two
        // meet only if MaxTableFields is 2030.
        ASSERT_TRUE(table.setValue(MaxTableFields - 1, 2030));
        ASSERT_TRUE(table.setValue(0, 1));
        ASSERT_TRUE(table.post());
        ASSERT_TRUE(table.close());
        ASSERT_TRUE(table.open(path()));
        EXPECT_EQ(table.value(u"V2030"_s), QVariant(2030));
        EXPECT_EQ(table.value(u"V1"_s), QVariant(1));
        // Field 1000 was not set. It reads as NULL, so the NULL marks have to work far into the
        // record and not just for the first few fields.
        EXPECT_TRUE(table.isNull(1000));
    }
    EXPECT_FALSE(CreateTable(path(u"more.dbf"_s), definitions + u"V2031,I,1,0,NULL;"_s, &error));
    EXPECT_TRUE(error.contains(u"2030"_s)) << error.toStdString();
    // The definitions are checked before anything is written, or the file is cleaned up: either
    // way a refusal leaves no file.
    EXPECT_FALSE(QFileInfo::exists(path(u"more.dbf"_s)));

    // The record length has its own limit.
    QString wide;
    // 300 fields of 254 bytes make 76200 bytes, over the limit of 65500 that the message names.
    // The number of fields is well within its own limit, so the length alone is the cause.
    for (int i = 1; i <= 300; ++i)
        wide += u"W%1,C,254;"_s.arg(i);
    EXPECT_FALSE(CreateTable(path(u"wide.dbf"_s), wide, &error));
    EXPECT_TRUE(error.contains(u"65500"_s)) << error.toStdString();
}

TEST_F(TableTest, BadDefinitionsCreateNothing)
{
    // One fault in each line, so that a definition which is wrongly accepted points to its cause.
    // "A" and "a" count as the same name.
    const char16_t *const bad[] = {
        u"AGE,Q,4",               // unknown type
        u"NAME,C",                // character without length
        u"1ABC,I,4",              // invalid name
        u"A,I,4;a,C,5",           // a name twice
        u"A,I,4,(0)",             // invalid position
        u"A,I,4,x",               // stray word
        u"",                      // no fields
    };
    for (const char16_t *definitions : bad) {
        QString error;
        EXPECT_FALSE(CreateTable(path(), QString::fromUtf16(definitions), &error)) << QString::fromUtf16(definitions).toStdString();
        EXPECT_FALSE(error.isEmpty());
        // The path is the same in each round, so a file left by one bad definition would also show
        // up in the rounds after it.
        EXPECT_FALSE(QFileInfo::exists(path()));
    }
}

TEST_F(TableTest, DamagedFilesGiveAnErrorNotACrash)
{
    MakeCaseTable(path());
    QFile source(path());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The undamaged bytes stay in memory, and each case below starts from them, so the damages do
    // not add up.
    const QByteArray good = source.readAll();
    source.close();
    const QString memo = path(u"cases.fpt"_s);
    ASSERT_TRUE(QFileInfo::exists(memo));

    // The function takes the bytes by value and changes its own copy, so the original stays whole
    // for the next case.
    struct Damage { const char *name; std::function<QByteArray(QByteArray)> change; };
    // The header takes 32 bytes, and the field descriptions of 32 bytes each follow it. Byte 32 +
    // 11 is therefore the type of the first field, and 32 + 2 * 32 + 16 the width of the third,
    // the integer AGE.
    const Damage damages[] = {
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"short", [](QByteArray b) { return b.left(20); }},
        {"header cut", [](QByteArray b) { return b.left(200); }},
        {"records cut", [](QByteArray b) { return b.left(b.size() - 100); }},
        {"unknown type byte", [](QByteArray b) { b[0] = char(0x7F); return b; }},
        {"header length too big", [](QByteArray b) { b[8] = char(0xFF); b[9] = char(0xFF); return b; }},
        {"record length too small", [](QByteArray b) { b[10] = 5; b[11] = 0; return b; }},
        {"count too big", [](QByteArray b) { b[7] = char(0x7F); return b; }},
        {"unknown field type", [](QByteArray b) { b[32 + 11] = 'Z'; return b; }},
        {"integer of width 9", [](QByteArray b) { b[32 + 2 * 32 + 16] = 9; return b; }},
        {"garbage", [](QByteArray b) { return QByteArray(b.size(), char(0xA5)); }},
    };
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.name);
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(d.change(good));
        out.close();
        DbfTable table;
        EXPECT_FALSE(table.open(path()));
        EXPECT_FALSE(table.lastError().isEmpty());
        EXPECT_FALSE(table.isOpen());
        QString error;
        // Restructuring reads the same file by its own call, so it has to refuse the damage as
        // well and say why.
        EXPECT_FALSE(RestructureTable(path(), u"X,I,4"_s, {}, {}, &error));
        EXPECT_FALSE(error.isEmpty());
    }

    // A memo pointer behind the end of the memo file: the value reads empty with an error.
    QByteArray pointing = good;
    {
        DbfTable table;
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(good);
        out.close();
        ASSERT_TRUE(table.open(path()));
        const TableField &doc = table.field(table.fieldIndex(u"DOC"_s));
        // The length is stored with its low byte first: bytes 0x48 and 0x01 would give 0x0148,
        // which is 328. The casts to quint8 keep a byte above 0x7F from turning negative.
        const int headerLength = quint8(good[8]) | (quint8(good[9]) << 8);
        // The first record starts right after the header, and the field's offset counts from the
        // start of the record. Calling data() gives pointing its own copy of the bytes, so good is
        // not changed.
        char *p = pointing.data() + headerLength + doc.offset;   // the first record's document
        // Low byte first, these four make 0x0FFFFFFF, or 268435455. That lies far behind the end
        // of the memo file but is still positive in a signed 32-bit number.
        p[0] = char(0xFF); p[1] = char(0xFF); p[2] = char(0xFF); p[3] = 0x0F;
        ASSERT_TRUE(table.close());
    }
    {
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(pointing);
        out.close();
        DbfTable table;
        // The open succeeds because a memo pointer is first followed when its value is read. One
        // broken entry does not lock the user out of the other records.
        ASSERT_TRUE(table.open(path()));
        EXPECT_TRUE(table.blob(table.fieldIndex(u"DOC"_s)).isEmpty());
        EXPECT_TRUE(table.lastError().contains(u"damaged"_s)) << table.lastError().toStdString();
        // A filter over the broken memo still answers.
        ASSERT_TRUE(table.setFilter(u"EMPTY(DOC)"_s));
        ASSERT_TRUE(table.setFiltered(true));
        // Two of the five records have no document, and the broken entry of record 1 makes the
        // third.
        EXPECT_EQ(table.filteredRecordCount(), 3);   // the unreadable entry counts as empty
        // Closed before the restructure, which would otherwise be refused because the table is in
        // use and not because of the damage.
        ASSERT_TRUE(table.close());
        // The memo entry cannot be copied: the restructure fails and leaves the files alone.
        QString error;
        EXPECT_FALSE(RestructureTable(path(), u"X,I,4"_s, {}, {}, &error));
        EXPECT_TRUE(error.contains(u"damaged"_s)) << error.toStdString();
        QFile check(path());
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        // The whole table file is compared, so a restructure that fails halfway must not have
        // changed a single byte of it.
        EXPECT_TRUE(check.readAll() == pointing);
    }

    // The memo file is missing.
    {
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The good bytes go back first, so that the missing memo file is the one thing wrong with
        // the table.
        out.write(good);
        out.close();
        ASSERT_TRUE(QFile::remove(memo));
        DbfTable table;
        // The table has memo fields, so it is refused as a whole instead of opening with its notes
        // and documents gone.
        EXPECT_FALSE(table.open(path()));
        EXPECT_TRUE(table.lastError().contains(u"memo"_s)) << table.lastError().toStdString();
    }
}

} // namespace
