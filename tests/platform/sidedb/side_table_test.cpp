/*
 * Exercises SideTable cursors, SideTransaction and SideDatabase against a real file in a temporary
 * folder. The fixture opens a new project database for each test; cursors opened on it append or
 * edit a row, set fields, and write them with post(). Results are then checked through the same
 * cursor, a second one, or a reopened database. Tests that need content the engine would not write
 * itself first close the database, change the file with rawExec() over a plain SQLite connection,
 * and open it again, so that order matters in them.
 */
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include "side_test_support.h"
#include "support/qt_printers.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SideTest;

namespace {

// A project side database in a temporary folder, with its five tables.
class SideTableTest : public testing::Test
{
protected:
    // A fatal failure here, also one raised inside openProject(), makes GoogleTest skip the test
    // body, so the tests can take an open database for granted.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(u"TesseraProj.SUP"_s);
        openProject(m_database, m_path);
    }

    // Posts one Link row through the caller's cursor and leaves that cursor on it. An ASSERT in a
    // helper returns only from the helper, so after a failure the calling test is marked failed
    // but runs on.
    void appendLink(SideTable &links, const QString &record, const QString &bookmark, const QString &context)
    {
        ASSERT_TRUE(links.append());
        links.setText(u"RecordID"_s, record);
        links.setText(u"BookmarkID"_s, bookmark);
        links.setText(u"Context"_s, context);
        QString error;
        ASSERT_TRUE(links.post(&error)) << error.toStdString();
    }

    // Members are destroyed in reverse order, so the database goes before the folder holding its
    // file. Declared the other way round, the folder would be removed while the database object
    // still exists.
    QTemporaryDir m_dir;
    // Kept so that a test can close the database, change the file through rawExec() and open the
    // same file again.
    QString m_path;
    SideDatabase m_database;
};

} // namespace

TEST_F(SideTableTest, StoresEveryKindOfFieldAsItWasGiven)
{
    // Note and Plain, like Data and Raw, share a type and differ in the last number, so both
    // settings of each type go through the round trip. Code has width 5, which the cut further
    // down depends on.
    const SideTableDef kinds{u"Kinds"_s,
                             {{u"Id"_s, SideFieldType::AutoIncrement, 0, 0},
                              {u"Code"_s, SideFieldType::Character, 5, 0},
                              {u"Number"_s, SideFieldType::Integer, 0, 0},
                              {u"Moment"_s, SideFieldType::DateTime, 0, 0},
                              {u"Note"_s, SideFieldType::Memo, 0, 9},
                              {u"Plain"_s, SideFieldType::Memo, 0, 0},
                              {u"Data"_s, SideFieldType::Blob, 0, 2},
                              {u"Raw"_s, SideFieldType::Blob, 0, 0}},
                             {}};
    QString error;
    ASSERT_TRUE(m_database.createTable(kinds, &error)) << error.toStdString();
    SideTable table;
    // The table was created as "Kinds" and is opened as "kinds": names are matched without regard
    // to case, as the later read of "code" shows for fields.
    ASSERT_TRUE(table.open(m_database, u"kinds"_s, &error)) << error.toStdString();

    // A leap day, one second before the last of the day and with milliseconds, so that a loss of
    // precision or a shift of the date shows in the comparison.
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    const QString note = u"line one\r\nline two \u00E9\u2020\u00A0 \U0001F600"_s;
    // The length is given because the data starts with a zero byte; without it the constructor
    // would stop there and yield an empty array. Four escaped bytes plus the six characters of "
    // bytes" make 10.
    const QByteArray data("\x00\x01\xFF\x00 bytes", 10);
    ASSERT_TRUE(table.append());
    table.setText(u"Code"_s, u"abcdefgh"_s);
    // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int,
    // so negating it directly would give a wider type.
    table.setInteger(u"Number"_s, -2147483647 - 1);
    table.setDateTime(u"Moment"_s, moment);
    table.setText(u"Note"_s, note);
    table.setText(u"Plain"_s, QString());
    table.setBytes(u"Data"_s, data);
    table.setBytes(u"Raw"_s, data);
    ASSERT_TRUE(table.post(&error)) << error.toStdString();
    // Id was never set; the writing cursor knows the number the database gave as soon as post()
    // returns.
    EXPECT_EQ(table.asInteger(u"Id"_s), 1);

    // Read back through a new cursor, so that nothing comes from the one that wrote.
    SideTable again;
    // No first() is needed before the reads below: opening a table that has rows leaves the cursor
    // on the first.
    ASSERT_TRUE(again.open(m_database, u"Kinds"_s));
    EXPECT_EQ(again.asString(u"code"_s), u"abcde"_s); // cut to the width
    EXPECT_EQ(again.asInteger(u"Number"_s), -2147483648LL);
    EXPECT_EQ(again.asDateTime(u"Moment"_s), moment);
    EXPECT_EQ(again.asString(u"Note"_s), note);
    EXPECT_FALSE(again.isNull(u"Plain"_s)); // an empty text is not an unset field
    EXPECT_EQ(again.asString(u"Plain"_s), QString());
    EXPECT_EQ(again.asBytes(u"Data"_s), data);
    EXPECT_EQ(again.asBytes(u"Raw"_s), data);

    // A row whose fields were never set gives null values.
    ASSERT_TRUE(again.append());
    // A post without one field set still stores a row, and the automatic number moves on to 2.
    ASSERT_TRUE(again.post(&error)) << error.toStdString();
    EXPECT_TRUE(again.isNull(u"Note"_s));
    EXPECT_TRUE(again.isNull(u"Moment"_s));
    EXPECT_EQ(again.asInteger(u"Id"_s), 2);
}

// Setting a bad value reports nothing by itself; post() is what refuses it. The cursor then stays
// in the Insert state, so a caller can correct the value or has to call cancel().
TEST_F(SideTableTest, RefusesValuesThatDoNotFitAndKeepsTheEdit)
{
    SideTable misc;
    ASSERT_TRUE(misc.open(m_database, SideTables::Miscdata));
    // One case each for a number one above the 32-bit maximum of 2147483647, a text that is no
    // number, and an unknown field name.
    const struct
    {
        const char *name;
        QString field;
        QVariant value;
    } cases[] = {
        {"beyond 32 bits", u"Type"_s, QVariant(qint64(2147483648LL))},
        {"text for an integer", u"Type"_s, QVariant(u"six"_s)},
        {"no such field", u"Kind"_s, QVariant(6)},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(misc.append());
        // A valid field is set beside the bad one, so a post that stored only the good part would
        // show up in the record count checked below.
        misc.setText(u"Content"_s, u"kept"_s);
        misc.setValue(c.field, c.value);
        QString error;
        EXPECT_FALSE(misc.post(&error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_EQ(misc.state(), SideTable::State::Insert) << c.name;
        // Ends the refused insert, so that the next case starts its append() from a clean cursor.
        misc.cancel();
    }
    // The numbered field is the database's own.
    SideTable output;
    ASSERT_TRUE(output.open(m_database, SideTables::Output));
    ASSERT_TRUE(output.edit());
    output.setInteger(u"PageId"_s, 99);
    EXPECT_FALSE(output.post());
    output.cancel();
    // None of the three refused inserts left a row behind.
    EXPECT_EQ(misc.recordCount(), 0);
    // A number given as text is taken.
    ASSERT_TRUE(misc.append());
    // Surrounding spaces do not matter: " 6 " becomes the integer 6, whereas "six" was refused
    // above.
    misc.setValue(u"Type"_s, u" 6 "_s);
    ASSERT_TRUE(misc.post());
    EXPECT_EQ(misc.asInteger(u"Type"_s), 6);
}

TEST_F(SideTableTest, WalksLocatesEditsAndDeletesLikeTheDataModule)
{
    SideTable misc;
    ASSERT_TRUE(misc.open(m_database, SideTables::Miscdata));
    int posts = 0;
    // The callback counts successful posts from here on, which later shows that an implicit post
    // runs it too and a cancel does not.
    misc.setAfterPost([&posts]() { ++posts; });
    // Type 6 occurs twice, in rows 2 and 4, so that locate() has to choose the first match; the
    // unsorted order shows that a walk follows insertion.
    for (const int type : {1, 6, 3, 6, 4}) {
        ASSERT_TRUE(misc.append());
        misc.setInteger(u"Type"_s, type);
        misc.setText(u"Content"_s, u"text %1"_s.arg(type));
        ASSERT_TRUE(misc.post());
    }
    EXPECT_EQ(posts, 5);
    EXPECT_EQ(misc.recordCount(), 5);

    QList<qint64> walked;
    for (bool more = misc.first(); more; more = misc.next())
        walked.append(misc.asInteger(u"Type"_s));
    EXPECT_EQ(walked, (QList<qint64>{1, 6, 3, 6, 4}));
    EXPECT_TRUE(misc.eof());
    EXPECT_EQ(misc.recNo(), 5); // past the end the cursor stays on the last row
    // From row 5 four steps back reach row 1 and the fifth has nowhere to go, so the chain as a
    // whole must be false.
    EXPECT_FALSE(misc.prior() && misc.prior() && misc.prior() && misc.prior() && misc.prior());
    EXPECT_TRUE(misc.bof());
    EXPECT_EQ(misc.recNo(), 1);

    // The first row of a type; a type without a row leaves the cursor and reports no error.
    ASSERT_TRUE(misc.locate(u"type"_s, 6));
    EXPECT_EQ(misc.recNo(), 2);
    QString error;
    // False with an empty error means "not found"; false with a message, as for the compressed
    // field below, means the search could not be made. Callers need the error text to tell the two
    // apart.
    EXPECT_FALSE(misc.locate(u"Type"_s, 9, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(misc.lastError().isEmpty());
    EXPECT_EQ(misc.recNo(), 2);
    EXPECT_FALSE(misc.locate(u"Content"_s, u"text 6"_s, &error)) << "a compressed field cannot be searched";
    EXPECT_FALSE(error.isEmpty());

    // Edit and post; cancel drops; moving away posts a pending edit.
    ASSERT_TRUE(misc.locate(u"Type"_s, 6));
    ASSERT_TRUE(misc.edit());
    misc.setText(u"Content"_s, u"second text"_s);
    EXPECT_EQ(misc.asString(u"Content"_s), u"second text"_s);
    ASSERT_TRUE(misc.post());
    ASSERT_TRUE(misc.edit());
    misc.setText(u"Content"_s, u"dropped"_s);
    misc.cancel();
    EXPECT_EQ(misc.asString(u"Content"_s), u"second text"_s);
    ASSERT_TRUE(misc.edit());
    misc.setText(u"Info"_s, u"posted by moving"_s);
    // next() posts the pending edit before it leaves row 2, and succeeds because row 3 follows.
    // The locate() after it comes back to row 2 to read what was stored.
    ASSERT_TRUE(misc.next());
    ASSERT_TRUE(misc.locate(u"Type"_s, 6));
    EXPECT_EQ(misc.asString(u"Info"_s), u"posted by moving"_s);
    // Five appends, one explicit post and one post by moving make 7; the cancelled edit adds
    // nothing.
    EXPECT_EQ(posts, 7);

    // Deleting while walking: every row of type 3 and 4 goes, the walk ends.
    int steps = 0;
    misc.first();
    // next() is called only for rows that stay, because deleteRow() already changes what the
    // cursor stands on. The cap of 20 steps, for five rows, turns a walk that never reaches the
    // end into a failed check instead of a hang.
    while (!misc.eof() && ++steps < 20) {
        const qint64 type = misc.asInteger(u"Type"_s);
        if (type == 3 || type == 4)
            ASSERT_TRUE(misc.deleteRow());
        else
            misc.next();
    }
    EXPECT_LT(steps, 20);
    walked.clear();
    for (bool more = misc.first(); more; more = misc.next())
        walked.append(misc.asInteger(u"Type"_s));
    EXPECT_EQ(walked, (QList<qint64>{1, 6, 6}));

    // What the cursor wrote is in the file.
    SideTable other;
    ASSERT_TRUE(other.open(m_database, SideTables::Miscdata));
    EXPECT_EQ(other.recordCount(), 3);
    ASSERT_TRUE(other.locate(u"Type"_s, 6));
    EXPECT_EQ(other.asString(u"Content"_s), u"second text"_s);
}

TEST_F(SideTableTest, FilterOnAFieldIsSafeForAnyValue)
{
    SideTable links;
    ASSERT_TRUE(links.open(m_database, SideTables::Link));
    // Pasted between double quotes into an expression, this value would close the literal early
    // and add OR "1"="1", which is true for every row. It has 13 characters, one more than
    // RecordID holds.
    const QString hostile = u"^x\" OR \"1\"=\"1"_s;
    const QString quoted = u"^a'b\"c"_s;
    appendLink(links, u"^CASE00001"_s, u"^AAAAAAAAA"_s, u"one"_s);
    appendLink(links, hostile, u"^BBBBBBBBB"_s, u"two"_s);
    appendLink(links, quoted, u"^CCCCCCCCC-000"_s, u"three"_s);
    appendLink(links, u"^CASE00001"_s, u"^DDDDDDDDD"_s, u"four"_s);

    const struct
    {
        const char *name;
        QString record;
        QStringList contexts;
    } cases[] = {
        {"plain case id", u"^CASE00001"_s, {u"one"_s, u"four"_s}},
        {"quotes that would widen a built expression", SideCutToWidth(hostile, 12), {u"two"_s}},
        {"value longer than the field, cut like the stored one", hostile + u"tail"_s, {u"two"_s}},
        {"both kinds of quote", quoted, {u"three"_s}},
        {"no such case", u"^NONE"_s, {}},
    };
    for (const auto &c : cases) {
        QString error;
        // Each call replaces the filter of the previous case; no clearFilter() is needed in
        // between.
        ASSERT_TRUE(links.setFilter(u"RecordId"_s, c.record, &error)) << c.name << error.toStdString();
        QStringList contexts;
        for (bool more = links.first(); more; more = links.next())
            contexts.append(links.asString(u"Context"_s));
        EXPECT_EQ(contexts, c.contexts) << c.name;
        // While a filter is set, recordCount() counts the matching rows, not the table.
        EXPECT_EQ(links.recordCount(), c.contexts.size()) << c.name;
    }

    // Locate keeps to the filtered rows; filter off shows all again.
    ASSERT_TRUE(links.setFilter(u"RecordID"_s, u"^CASE00001"_s));
    // The bookmark exists, but in a row with another RecordID, so the filter hides it until
    // clearFilter().
    EXPECT_FALSE(links.locate(u"BookmarkID"_s, u"^BBBBBBBBB"_s));
    ASSERT_TRUE(links.clearFilter());
    EXPECT_EQ(links.recordCount(), 4);
    ASSERT_TRUE(links.locate(u"BookmarkID"_s, u"^BBBBBBBBB"_s));
    EXPECT_EQ(links.asString(u"Context"_s), u"two"_s);
    // A coding id stored with its memo suffix is found under the same too-long id.
    ASSERT_TRUE(links.locate(u"BookmarkID"_s, u"^CCCCCCCCC-000"_s));
    // The 14 characters given were cut to 12 when stored, and locate() cuts its search value the
    // same way; otherwise the full id would never match.
    EXPECT_EQ(links.asString(u"BookmarkID"_s), u"^CCCCCCCCC-0"_s);

    // An empty value matches rows whose field was never set.
    ASSERT_TRUE(links.append());
    links.setText(u"Context"_s, u"no case"_s);
    ASSERT_TRUE(links.post());
    ASSERT_TRUE(links.setFilter(u"RecordID"_s, QString()));
    // The four earlier rows all have a RecordID, so only the row just added can match.
    ASSERT_EQ(links.recordCount(), 1);
    EXPECT_EQ(links.asString(u"Context"_s), u"no case"_s);
}

TEST_F(SideTableTest, ReportsDamagedValuesAndReadsOtherWritersText)
{
    {
        SideTable links;
        ASSERT_TRUE(links.open(m_database, SideTables::Link));
        appendLink(links, u"^CASE00001"_s, u"^GOOD"_s, u"fine"_s);
        appendLink(links, u"^CASE00001"_s, u"^BROKEN"_s, u"to be damaged"_s);
        appendLink(links, u"^CASE00001"_s, u"^FOREIGN"_s, u"to be replaced"_s);
    }
    // Closed before the plain connection writes, so that the changes are made to a file the engine
    // has let go of and are read anew after the reopen.
    m_database.close();
    // In SQLite x'..' stores a blob and '..' stores text. The first row thus gets bytes that
    // cannot be inflated, the second a plain text where the engine itself keeps compressed data.
    EXPECT_EQ(rawExec(m_path, u"UPDATE Link SET Context = x'789c0102030405' WHERE BookmarkID = '^BROKEN';"
                              "UPDATE Link SET Context = 'written as text' WHERE BookmarkID = '^FOREIGN';"_s),
              QString());
    openProject(m_database, m_path);
    SideTable links;
    ASSERT_TRUE(links.open(m_database, SideTables::Link));
    ASSERT_TRUE(links.locate(u"BookmarkID"_s, u"^BROKEN"_s));
    QString error;
    EXPECT_TRUE(links.asString(u"Context"_s, &error).isEmpty());
    // The message names the field, so a user can be told which value is damaged.
    EXPECT_TRUE(error.contains(u"Context"_s)) << error.toStdString();
    // The other fields of the row still read.
    error.clear();
    // The error was cleared first, so an empty one here speaks for this read alone; damage in one
    // field does not spoil the row.
    EXPECT_EQ(links.asString(u"RecordID"_s, &error), u"^CASE00001"_s);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_TRUE(links.locate(u"BookmarkID"_s, u"^FOREIGN"_s));
    EXPECT_EQ(links.asString(u"Context"_s), u"written as text"_s);
    ASSERT_TRUE(links.locate(u"BookmarkID"_s, u"^GOOD"_s));
    EXPECT_EQ(links.asString(u"Context"_s), u"fine"_s);
}

// A value read in pieces comes whole and the same as value() gives it, from a compressed field, a plain one and
// text another writer put in; a compressed value of 64 MiB is inflated a piece at a time without being held;
// a reading stopped midway leaves nothing behind for the next, and damage is told as value() tells it.
TEST_F(SideTableTest, ReadsALargeValueInPiecesWithoutHoldingIt)
{
    // Each line is 16 bytes in UTF-8, 320,000 in all, which stays below the 1 MiB the helper below
    // keeps. Its multi-byte characters would show a value joined wrongly.
    const QString text = u"line \u00e9\u20ac \U0001F600\n"_s.repeated(20000);
    QString error;
    {
        SideTable links;
        ASSERT_TRUE(links.open(m_database, SideTables::Link));
        appendLink(links, u"^CASE00001"_s, u"^TEXT"_s, text);
        appendLink(links, u"^CASE00001"_s, u"^LARGE"_s, u"placeholder"_s);
        appendLink(links, u"^CASE00001"_s, u"^BROKEN"_s, u"to be damaged"_s);
        appendLink(links, u"^CASE00001"_s, u"^FOREIGN"_s, u"to be replaced"_s);
        appendLink(links, u"^CASE00001"_s, u"^EMPTY"_s, QString());
    }
    // 64 MiB of zeros, compressed to some 64 KB.
    QByteArray packed;
    // The content is the letter z, 64 << 20 = 67,108,864 times, which lets the reading below check
    // every piece by counting that letter.
    ASSERT_TRUE(SideDeflate(QByteArray(64 << 20, 'z'), 9, &packed, &error)) << error.toStdString();
    m_database.close();
    // A blob literal takes hexadecimal digits, hence toHex(); arg() puts them in place of %1 in
    // the first statement.
    EXPECT_EQ(rawExec(m_path, u"UPDATE Link SET Context = x'%1' WHERE BookmarkID = '^LARGE';"
                              "UPDATE Link SET Context = x'789c0102030405' WHERE BookmarkID = '^BROKEN';"
                              "UPDATE Link SET Context = 'written as text' WHERE BookmarkID = '^FOREIGN';"_s
                                  .arg(QString::fromLatin1(packed.toHex()))),
              QString());
    openProject(m_database, m_path);
    SideTable links;
    ASSERT_TRUE(links.open(m_database, SideTables::Link));
    // Finds the row, resets the outputs and the shared error, then reads Context in pieces. A
    // negative stopAfter reads to the end; otherwise the reading stops once that many bytes have
    // come. It returns what readPieces() returns.
    const auto pieces = [&](const QString &bookmark, qint64 stopAfter, QByteArray *whole, qint64 *largest) {
        EXPECT_TRUE(links.locate(u"BookmarkID"_s, bookmark)) << bookmark.toStdString();
        qint64 read = 0;
        *largest = 0;
        whole->clear();
        error.clear();
        return links.readPieces(u"Context"_s, [&](QByteArrayView piece) {
            read += piece.size();
            *largest = std::max<qint64>(*largest, piece.size());
            // Appends only while less than 1 MiB is kept, so the helper itself does not gather the
            // 64 MiB value.
            if (whole->size() < (1 << 20))
                whole->append(piece);
            // Returning false stops the reading. With stopAfter 1 the first non-empty piece
            // already meets the limit.
            return stopAfter < 0 || read < stopAfter;
        }, &error);
    };
    QByteArray whole;
    qint64 largest = 0;

    // Stopped after its first piece: false without a message; the next reading starts afresh.
    EXPECT_FALSE(pieces(u"^LARGE"_s, 1, &whole, &largest));
    // A stop asked for by the callback is no error, so the empty message is what tells it from
    // damage, where the result is false as well.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_TRUE(pieces(u"^TEXT"_s, -1, &whole, &largest)) << error.toStdString();
    // Decoded only after joining, because a piece may end in the middle of a multi-byte character.
    EXPECT_EQ(QString::fromUtf8(whole), text);
    EXPECT_LE(largest, SidePieceBytes);

    qint64 total = 0;
    ASSERT_TRUE(links.locate(u"BookmarkID"_s, u"^LARGE"_s));
    ASSERT_TRUE(links.readPieces(u"Context"_s, [&](QByteArrayView piece) {
        total += piece.size();
        largest = std::max<qint64>(largest, piece.size());
        // A piece with any other byte returns false, which ends the reading and fails the
        // surrounding ASSERT.
        return piece.count('z') == piece.size();
    }, &error)) << error.toStdString();
    EXPECT_EQ(total, qint64(64) << 20);
    // largest was not reset after the ^TEXT reading, so it holds the maximum of both; the limit is
    // the same for each.
    EXPECT_LE(largest, SidePieceBytes);

    ASSERT_TRUE(pieces(u"^FOREIGN"_s, -1, &whole, &largest));
    EXPECT_EQ(whole, "written as text");
    ASSERT_TRUE(pieces(u"^EMPTY"_s, -1, &whole, &largest));
    EXPECT_TRUE(whole.isEmpty());
    EXPECT_FALSE(pieces(u"^BROKEN"_s, -1, &whole, &largest));
    // Reads the same damaged field through value() and expects the identical message from both
    // ways of reading.
    EXPECT_EQ(error, [&] {
        QString message;
        (void)links.value(u"Context"_s, &message);
        return message;
    }());
    EXPECT_FALSE(error.isEmpty());
}

// A SideTransaction that goes out of scope without commit() undoes its rows. Cursors opened before
// it take part, as links does here, and show the rows while it lasts.
TEST_F(SideTableTest, TransactionsCommitOrLeaveNothing)
{
    SideTable links;
    ASSERT_TRUE(links.open(m_database, SideTables::Link));
    {
        SideTransaction transaction(m_database);
        ASSERT_TRUE(transaction.isActive());
        for (int i = 0; i < 3; ++i)
            appendLink(links, u"^CASE00001"_s, u"^ROLLED%1"_s.arg(i), u"gone"_s);
        EXPECT_EQ(links.recordCount(), 3);
    } // no commit
    EXPECT_EQ(links.recordCount(), 0);
    {
        SideTransaction outer(m_database);
        appendLink(links, u"^CASE00001"_s, u"^KEPT"_s, u"kept"_s);
        {
            SideTransaction inner(m_database);
            appendLink(links, u"^CASE00001"_s, u"^INNER"_s, u"inner only"_s);
            // Undoes only what was posted since inner began; ^KEPT belongs to outer and survives
            // to its commit.
            inner.rollback();
        }
        ASSERT_TRUE(outer.commit());
    }
    SideTable other;
    ASSERT_TRUE(other.open(m_database, SideTables::Link));
    ASSERT_EQ(other.recordCount(), 1);
    EXPECT_EQ(other.asString(u"BookmarkID"_s), u"^KEPT"_s);
    EXPECT_EQ(links.recordCount(), 1);
}

TEST_F(SideTableTest, CursorsOnOneTableSeeEachOthersRows)
{
    SideTable first;
    SideTable second;
    ASSERT_TRUE(first.open(m_database, SideTables::Link));
    ASSERT_TRUE(second.open(m_database, SideTables::Link));
    appendLink(second, u"^CASE00001"_s, u"^SECOND"_s, u"from the second cursor"_s);
    // This cursor was opened before the row existed and still finds it, without being reopened.
    ASSERT_TRUE(first.locate(u"BookmarkID"_s, u"^SECOND"_s));
    EXPECT_EQ(first.asString(u"Context"_s), u"from the second cursor"_s);

    // A row deleted under a cursor gives a clear failure, not a crash.
    ASSERT_TRUE(second.locate(u"BookmarkID"_s, u"^SECOND"_s));
    ASSERT_TRUE(second.deleteRow());
    // edit() still succeeds although the row is gone; the loss is reported only by post(), so a
    // caller must check that result.
    ASSERT_TRUE(first.edit());
    first.setText(u"Context"_s, u"too late"_s);
    QString error;
    EXPECT_FALSE(first.post(&error));
    EXPECT_FALSE(error.isEmpty());
    first.cancel();
    EXPECT_TRUE(first.value(u"Context"_s, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SideTableTest, ClosingTheDatabaseClosesItsTables)
{
    SideTable links;
    ASSERT_TRUE(links.open(m_database, SideTables::Link));
    appendLink(links, u"^CASE00001"_s, u"^A"_s, u"a"_s);
    // Left pending on purpose: close() has to deal with a cursor in the middle of an insert, and
    // the later post() must fail rather than write.
    ASSERT_TRUE(links.append());
    links.setText(u"Context"_s, u"never posted"_s);
    m_database.close();
    EXPECT_FALSE(links.isOpen());
    QString error;
    EXPECT_FALSE(links.post(&error));
    EXPECT_FALSE(links.first());
    EXPECT_TRUE(links.value(u"Context"_s, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    // Nothing is left beside the file.
    EXPECT_FALSE(QFile::exists(m_path + u"-journal"_s));
}

TEST_F(SideTableTest, TriggersInAFileNeverRun)
{
    {
        SideTable mm;
        ASSERT_TRUE(mm.open(m_database, SideTables::MM));
        ASSERT_TRUE(mm.append());
        mm.setInteger(u"MMRandomKey"_s, 12345);
        ASSERT_TRUE(mm.post());
    }
    m_database.close();
    // If it ran, the next insert into Link would empty MM. The row posted above is there to be
    // lost, so a count of 1 at the end shows that the trigger stayed silent.
    ASSERT_EQ(rawExec(m_path, u"CREATE TRIGGER wipe AFTER INSERT ON Link BEGIN DELETE FROM MM; END;"_s), QString());
    openProject(m_database, m_path);
    SideTable links;
    ASSERT_TRUE(links.open(m_database, SideTables::Link));
    appendLink(links, u"^CASE00001"_s, u"^A"_s, u"a"_s);
    SideTable mm;
    ASSERT_TRUE(mm.open(m_database, SideTables::MM));
    EXPECT_EQ(mm.recordCount(), 1);
}

TEST_F(SideTableTest, UsesTablesOfOtherWriters)
{
    // A key of two columns is no row id, and a field may take the name "rowid" for itself.
    m_database.close();
    // SQLite makes a column an alias of the row id only when it alone is an INTEGER PRIMARY KEY,
    // so column a must read as Integer, not AutoIncrement. A column named rowid hides SQLite's own
    // name for the row id, and reads of it must give the column's text.
    ASSERT_EQ(rawExec(m_path, u"CREATE TABLE Other (a INTEGER, b TEXT, rowid TEXT, c REAL, PRIMARY KEY (a, b));"
                              "INSERT INTO Other VALUES (1, 'one', 'first', 1.5);"_s),
              QString());
    openProject(m_database, m_path);
    SideTable table;
    QString error;
    ASSERT_TRUE(table.open(m_database, u"other"_s, &error)) << error.toStdString();
    EXPECT_EQ(table.fields().at(0).type, SideFieldType::Integer);
    EXPECT_EQ(table.asString(u"rowid"_s), u"first"_s);
    EXPECT_EQ(table.value(u"c"_s), QVariant(1.5));
    ASSERT_TRUE(table.append());
    // Column a is an ordinary integer here, so the test supplies its value instead of leaving it
    // to the database.
    table.setInteger(u"a"_s, 2);
    table.setText(u"b"_s, u"two"_s);
    table.setText(u"rowid"_s, u"second"_s);
    ASSERT_TRUE(table.post(&error)) << error.toStdString();
    ASSERT_TRUE(table.locate(u"rowid"_s, u"second"_s));
    EXPECT_EQ(table.asInteger(u"a"_s), 2);
    EXPECT_EQ(table.recordCount(), 2);
}
