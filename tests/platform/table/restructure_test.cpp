/*
 * Exercises RestructureTable, which adds, removes and changes fields of a table on disk, against
 * the five-record case table built by the support header. The fixture makes a fresh table in a
 * temporary folder, passes the three field lists on, and reopens the table to read back its field
 * names or one column as text. The tests go from field positions through value conversions and
 * record numbers to failures, after which the files must be byte for byte what they were. They
 * close their own table objects before restructuring again, because the call replaces the files.
 */
#include "table_test_support.h"

#include "platform/table/table_dates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Returns an empty array when the file cannot be opened, the same result as for an empty file. The
// failure test compares such snapshots taken before and after.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// googletest builds a new fixture object for a test, so a restructure in one test cannot affect
// the table of another.
class RestructureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The format has to be set before values are read as text: expected strings such as
        // 05/01/1990 depend on it. A fatal failure in SetUp, also one raised inside MakeCaseTable,
        // makes googletest skip the test body.
        ASSERT_TRUE(SetTableDateFormat(u"MM/DD/YYYY"_s));
        MakeCaseTable(path());
    }

    QString path() const { return m_dir.filePath(u"cases.dbf"_s); }

    // The lists hold definitions separated by semicolons, and an empty list asks for nothing of
    // that kind. A change starts with the old name and the new name, then optionally the type.
    bool restructure(const QString &add, const QString &remove, const QString &change)
    {
        // Cleared so that text found in m_error afterwards comes from this call and not from an
        // earlier one.
        m_error.clear();
        return RestructureTable(path(), add, remove, change, &m_error);
    }

    // The text of a field in every record, in record order.
    QStringList column(const QString &name)
    {
        DbfTable table;
        // Opens its own table object, so it reads what is on disk. The error text comes back as
        // the single item of the list, and a failed comparison then prints the reason.
        if (!table.open(path()))
            return {u"cannot open: "_s + table.lastError()};
        QStringList out;
        if (!table.first())
            return {};
        while (!table.eof()) {
            out.append(table.asString(name));
            // If a move fails, the list stays short and the comparison with the expected values
            // fails, instead of the loop running on.
            if (!table.next())
                break;
        }
        return out;
    }

    QStringList fieldNames()
    {
        DbfTable table;
        if (!table.open(path()))
            return {};
        return table.fieldNames();
    }

    // Deletes the folder with the table files when the fixture is destroyed.
    QTemporaryDir m_dir;
    QString m_error;
};

TEST_F(RestructureTest, AddsFieldsAppendedOrAtTheirPosition)
{
    // Positions in parentheses count from 1, so (2) puts MID right after R3C_N0. NEWV has no
    // position and goes to the end, although it is listed first.
    ASSERT_TRUE(restructure(u"NEWV,I,4,NULL;MID,C,5,(2)"_s, {}, {})) << m_error.toStdString();
    EXPECT_EQ(fieldNames(), QStringList({u"R3C_N0"_s, u"MID"_s, u"NAME"_s, u"AGE"_s, u"SCORE"_s, u"OK"_s, u"BORN"_s,
                                         u"SEEN"_s, u"NOTE"_s, u"DOC"_s, u"PIC"_s, u"NEWV"_s}));
    // A NULL reads as an empty string, so the five existing records give five empty strings. The
    // isNull check below tells a NULL from a mere blank.
    EXPECT_EQ(column(u"NEWV"_s), QStringList(5, QString()));
    EXPECT_EQ(column(u"NAME"_s), QStringList({u"Anna"_s, u"bob"_s, u"Carl"_s, u"anna"_s, QString()}));
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    EXPECT_TRUE(table.isNull(table.fieldIndex(u"NEWV"_s)));
}

TEST_F(RestructureTest, CaseIdAddedToATableWithoutOneComesFirst)
{
    // The case table already has this field, so it is removed first. Its values go with it, which
    // is why the field added back is blank while NAME still holds its data.
    ASSERT_TRUE(restructure({}, u"R3C_N0"_s, {})) << m_error.toStdString();
    ASSERT_TRUE(restructure(u"R3C_N0,C,12,(1)"_s, {}, {})) << m_error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    EXPECT_EQ(table.field(0).name, u"R3C_N0"_s);
    EXPECT_EQ(table.field(0).width, 12);
    // Read without a call to first(): after open() the table stands on its first record, the one
    // with Anna.
    EXPECT_TRUE(table.asString(0).isEmpty());
    EXPECT_EQ(table.asString(1), u"Anna"_s);
}

TEST_F(RestructureTest, DeletesFieldsAndKeepsTheRest)
{
    ASSERT_TRUE(restructure({}, u"AGE;NOTE"_s, {})) << m_error.toStdString();
    EXPECT_EQ(fieldNames(), QStringList({u"R3C_N0"_s, u"NAME"_s, u"SCORE"_s, u"OK"_s, u"BORN"_s, u"SEEN"_s, u"DOC"_s,
                                         u"PIC"_s}));
    EXPECT_EQ(column(u"DOC"_s), QStringList({u"{\\rtf1 anna}"_s, u"{\\rtf1 bob bkmkstart}"_s, QString(), QString(),
                                             u"doc"_s}));
    // SCORE is defined with 2 decimals, yet 100.125 keeps its third one: the copy carries the
    // stored number over, not its formatted text.
    EXPECT_EQ(column(u"SCORE"_s), QStringList({u"2.5"_s, u"-1.25"_s, u"10"_s, u"0"_s, u"100.125"_s}));
    // No memo field left: no memo file either.
    ASSERT_TRUE(restructure({}, u"DOC;PIC"_s, {})) << m_error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u"cases.fpt"_s)));
    EXPECT_EQ(column(u"NAME"_s).size(), 5);
}

// One conversion: the test name, the change list, the field to read afterwards under its new name,
// its expected text in record order and its expected kind.
struct ChangeCase { const char *name; const char *change; const char *field; QStringList values; FieldKind kind; };
// googletest finds this overload by argument type and prints the change list for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.change; }

class ChangeTest : public RestructureTest, public testing::WithParamInterface<ChangeCase> {};

// Runs once per ChangeCase, with a new case table each time, so the conversions do not build on
// one another.
TEST_P(ChangeTest, ConvertsTheValues)
{
    const ChangeCase &c = GetParam();
    ASSERT_TRUE(restructure({}, {}, QString::fromUtf8(c.change))) << m_error.toStdString();
    EXPECT_EQ(column(QString::fromUtf8(c.field)), c.values);
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    const int index = table.fieldIndex(QString::fromUtf8(c.field));
    ASSERT_GE(index, 0);
    EXPECT_EQ(table.field(index).kind, c.kind);
    // Every other field is untouched.
    EXPECT_EQ(table.asString(u"R3C_N0"_s), u"^AAA"_s);
    // The cases that convert DOC are left out, since there the field may no longer hold a blob. In
    // the others the memo data of the first record must come through the copy unchanged.
    if (QString::fromUtf8(c.field) != u"DOC"_s) {
        EXPECT_EQ(table.blob(table.fieldIndex(u"DOC"_s)), QByteArray("{\\rtf1 anna}"));
    }
}

// Values that do not fit the new type are cut or emptied, and the call still succeeds. CHAR,2
// turns Anna into An, SCORE to INTEGER turns 2.5 into 2 and -1.25 into -1, and names that are not
// numbers become NULL. A date becomes a timestamp at midnight. A change without a type, as in
// NAME,TITLE, keeps the old one. The lambda makes the first member the test name suffix, so it
// must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ChangeTest, testing::Values(
    ChangeCase{"rename", "NAME,TITLE,CHAR,20", "TITLE",
               {u"Anna"_s, u"bob"_s, u"Carl"_s, u"anna"_s, QString()}, FieldKind::Character},
    ChangeCase{"rename_keeping_type", "NAME,TITLE", "TITLE",
               {u"Anna"_s, u"bob"_s, u"Carl"_s, u"anna"_s, QString()}, FieldKind::Character},
    ChangeCase{"resize", "NAME,NAME,CHAR,2", "NAME", {u"An"_s, u"bo"_s, u"Ca"_s, u"an"_s, QString()},
               FieldKind::Character},
    ChangeCase{"integer_to_real", "AGE,AGE,DOUBLE,8,2,NULL", "AGE",
               {u"34"_s, u"7"_s, QString(), u"34"_s, u"-3"_s}, FieldKind::Double},
    ChangeCase{"real_to_integer", "SCORE,SCORE,INTEGER,4,NULL", "SCORE",
               {u"2"_s, u"-1"_s, u"10"_s, u"0"_s, u"100"_s}, FieldKind::Integer},
    ChangeCase{"integer_to_string", "AGE,AGE,CHAR,22", "AGE",
               {u"34"_s, u"7"_s, QString(), u"34"_s, u"-3"_s}, FieldKind::Character},
    ChangeCase{"string_to_integer", "NAME,NAME,INTEGER,4,NULL", "NAME",
               {QString(), QString(), QString(), QString(), QString()}, FieldKind::Integer},
    ChangeCase{"date_to_string", "BORN,BORN,CHAR,22", "BORN",
               {u"05/01/1990"_s, u"12/31/2001"_s, QString(), u"05/01/1990"_s, u"01/15/1985"_s}, FieldKind::Character},
    ChangeCase{"date_to_timestamp", "BORN,BORN,TIMESTAMP,8,NULL", "BORN",
               {u"05/01/1990 00:00:00"_s, u"12/31/2001 00:00:00"_s, QString(), u"05/01/1990 00:00:00"_s,
                u"01/15/1985 00:00:00"_s}, FieldKind::DateTime},
    ChangeCase{"memo_to_rich_text", "NOTE,NOTE,binary,10,2", "NOTE",
               {u"first note"_s, QString(), QString(), u"note"_s, u"x"_s}, FieldKind::Binary},
    ChangeCase{"string_to_document", "NAME,NAME,BINARY,10", "NAME",
               {u"Anna"_s, u"bob"_s, u"Carl"_s, u"anna"_s, QString()}, FieldKind::Binary},
    ChangeCase{"document_to_string", "DOC,DOC,CHAR,8", "DOC",
               {u"{\\rtf1 a"_s, u"{\\rtf1 b"_s, QString(), QString(), u"doc"_s}, FieldKind::Character},
    ChangeCase{"document_to_picture", "DOC,DOC,IMAGE,10", "DOC",
               {u"{\\rtf1 anna}"_s, u"{\\rtf1 bob bkmkstart}"_s, QString(), QString(), u"doc"_s}, FieldKind::Image},
    ChangeCase{"logical_to_string", "OK,OK,CHAR,1", "OK", {u"T"_s, u"F"_s, QString(), u"T"_s, u"F"_s},
               FieldKind::Character}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RestructureTest, StringsBecomeDatesInTheEngineFormat)
{
    ASSERT_TRUE(restructure(u"TXT,C,20"_s, {}, {}));
    {
        DbfTable table;
        ASSERT_TRUE(table.open(path()));
        const QStringList texts = {u"03/05/2021"_s, u"not a date"_s, QString(), u"2020-12-31"_s, u"13/45/2000"_s};
        ASSERT_TRUE(table.first());
        // Five texts for five records. The edits are saved without a post() call, and next() must
        // also succeed on the fifth record, where it moves to the end of the table.
        for (const QString &t : texts) {
            ASSERT_TRUE(table.edit());
            ASSERT_TRUE(table.setValue(u"TXT"_s, t));
            ASSERT_TRUE(table.next());
        }
    }
    ASSERT_TRUE(restructure({}, {}, u"TXT,TXT,DATE,8,NULL"_s)) << m_error.toStdString();
    // 03/05/2021 matches the format set in SetUp and comes back the same. The ISO text 2020-12-31
    // is accepted too and shown as 12/31/2020. Text that is no date, and month 13 with day 45,
    // give an empty value instead of an error.
    EXPECT_EQ(column(u"TXT"_s), QStringList({u"03/05/2021"_s, QString(), QString(), u"12/31/2020"_s, QString()}));
}

TEST_F(RestructureTest, ReorderKeepsTheCaseIdFirst)
{
    // Every field but R3C_N0 with its new position, as the variable order dialog hands them.
    const QStringList order = {u"PIC"_s, u"DOC"_s, u"NOTE"_s, u"SEEN"_s, u"BORN"_s, u"OK"_s, u"SCORE"_s, u"AGE"_s,
                               u"NAME"_s};
    const QMap<QString, QString> definitions = {
        {u"PIC"_s, u"BINARY,10,NULL"_s}, {u"DOC"_s, u"BINARY,10,NULL"_s}, {u"NOTE"_s, u"MEMO,10"_s},
        {u"SEEN"_s, u"TIMESTAMP,8,NULL"_s}, {u"BORN"_s, u"DATE,8,NULL"_s}, {u"OK"_s, u"LOGICAL,1,NULL"_s},
        {u"SCORE"_s, u"DOUBLE,10,0,NULL"_s}, {u"AGE"_s, u"INTEGER,4,NULL"_s}, {u"NAME"_s, u"CHAR,20"_s}};
    QStringList changes;
    // Position 1 belongs to R3C_N0, so index 0 becomes (2) and NAME at index 8 becomes (10). The
    // first arg() call fills both %1 places and %2, the second one fills %3. The first item is
    // thus PIC,PIC,BINARY,10,NULL,(2).
    for (int i = 0; i < order.size(); ++i)
        changes.append(u"%1,%1,%2,(%3)"_s.arg(order.at(i), definitions.value(order.at(i))).arg(i + 2));
    ASSERT_TRUE(restructure({}, {}, changes.join(u';'))) << m_error.toStdString();
    EXPECT_EQ(fieldNames(), QStringList{u"R3C_N0"_s} + order);
    EXPECT_EQ(column(u"R3C_N0"_s), QStringList({u"^AAA"_s, u"^BBB"_s, u"^CCC"_s, u"^DDD"_s, u"^EEE"_s}));
    EXPECT_EQ(column(u"NOTE"_s), QStringList({u"first note"_s, QString(), QString(), u"note"_s, u"x"_s}));
    // The new definition gives SCORE 0 decimals, and still 2.5 and 100.125 are kept in full.
    EXPECT_EQ(column(u"SCORE"_s), QStringList({u"2.5"_s, u"-1.25"_s, u"10"_s, u"0"_s, u"100.125"_s}));

    // Even a field asked to go first leaves the case id in front of it.
    ASSERT_TRUE(restructure({}, {}, u"NAME,NAME,CHAR,20,(1)"_s)) << m_error.toStdString();
    EXPECT_EQ(fieldNames().mid(0, 2), QStringList({u"R3C_N0"_s, u"NAME"_s}));
}

TEST_F(RestructureTest, DeleteAndAddOfOneNameReplacesTheFieldInPlace)
{
    // "String -> Date" in place: the field is deleted and added again at its position.
    ASSERT_TRUE(restructure(u"NAME,DATE,(2)"_s, u"NAME"_s, {})) << m_error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    EXPECT_EQ(table.field(1).name, u"NAME"_s);
    EXPECT_EQ(table.field(1).kind, FieldKind::Date);
    EXPECT_TRUE(table.isNull(1));
    // Closed because the next call replaces the file that this object has open.
    ASSERT_TRUE(table.close());
    // The new-variable form: the old field goes, the new one is appended.
    ASSERT_TRUE(restructure(u"AGE,DOUBLE,8,2,NULL"_s, u"AGE"_s, {})) << m_error.toStdString();
    EXPECT_EQ(fieldNames().last(), u"AGE"_s);
    EXPECT_EQ(column(u"AGE"_s), QStringList(5, QString()));
    // Nominal codes of a date source: delete, then add a floating-point field at the same place.
    ASSERT_TRUE(restructure({}, u"BORN"_s, {}));
    ASSERT_TRUE(restructure(u"BORN,DOUBLE,8,(5)"_s, {}, {})) << m_error.toStdString();
    // With AGE now at the end, R3C_N0, NAME, SCORE and OK stand before BORN. Position (5)
    // therefore puts it back at index 4.
    EXPECT_EQ(fieldNames().at(4), u"BORN"_s);
    // A floating-point field added without NULL still holds an empty value, not 0.
    ASSERT_TRUE(table.open(path()));
    EXPECT_TRUE(table.isNull(table.fieldIndex(u"BORN"_s)));
}

TEST_F(RestructureTest, RecordNumbersDeletedFlagsAndMemoDataSurvive)
{
    {
        // The block ends the life of this table object, which closes the file before the
        // restructure.
        DbfTable table;
        ASSERT_TRUE(table.open(path()));
        ASSERT_TRUE(table.gotoRecord(2));
        ASSERT_TRUE(table.deleteRecord());
    }
    // Adds, removes and renames in a single call, so the copy has to match old and new fields by
    // more than their position.
    ASSERT_TRUE(restructure(u"EXTRA,C,3"_s, u"SCORE"_s, u"NOTE,REMARK,MEMO,10"_s)) << m_error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    // The deleted record still takes up its place in the file and counts here, but not in
    // recordCount(). It cannot be reached by its number, and record 5 is still ^EEE, so the copy
    // did not close the gap.
    EXPECT_EQ(table.physicalRecordCount(), 5);
    EXPECT_EQ(table.recordCount(), 4);
    EXPECT_FALSE(table.gotoRecord(2));
    ASSERT_TRUE(table.gotoRecord(5));
    EXPECT_EQ(table.asString(u"R3C_N0"_s), u"^EEE"_s);
    EXPECT_EQ(table.asString(u"REMARK"_s), u"x"_s);
    EXPECT_EQ(table.blob(table.fieldIndex(u"DOC"_s)), QByteArray("doc"));
    ASSERT_TRUE(table.gotoRecord(1));
    EXPECT_EQ(table.blob(table.fieldIndex(u"PIC"_s)), QByteArray("IMG=k1\t10\t20"));
    // pack() is what finally drops the record: five physical records become four.
    ASSERT_TRUE(table.pack());
    EXPECT_EQ(table.physicalRecordCount(), 4);
}

TEST_F(RestructureTest, FailuresLeaveTheOldTableIntact)
{
    // Enough records for the copy to report progress before it ends.
    {
        DbfTable table;
        ASSERT_TRUE(table.open(path()));
        for (int i = 0; i < 600; ++i) {
            ASSERT_TRUE(table.append());
            ASSERT_TRUE(table.setValue(u"NAME"_s, u"case %1"_s.arg(i)));
            ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), QByteArray(300, 'd')));
            ASSERT_TRUE(table.post());
        }
    }
    // Both files are compared, since a partly finished copy could damage the memo file while the
    // table file still looks right.
    const QByteArray table = fileBytes(path());
    const QByteArray memo = fileBytes(m_dir.filePath(u"cases.fpt"_s));
    // The list of names shows whether a failed call left an extra file in the folder.
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);

    // Empty strings stand for lists that ask for nothing, so a row fails for the reason noted
    // beside it.
    struct Failing { const char *add; const char *remove; const char *change; };
    const Failing failing[] = {
        {"", "NOPE", ""},                       // no such field to delete
        {"", "", "NOPE,OTHER,CHAR,5"},          // no such field to change
        {"NAME,C,5", "", ""},                   // a name twice
        {"", "", "AGE,NAME"},                   // renamed onto another field
        {"", "AGE", "AGE,AGE2"},                // changed after being deleted
        {"BAD,WHAT,5", "", ""},                 // unknown type
        {"1BAD,C,5", "", ""},                   // invalid name
        {"", "", "AGE,1BAD"},                   // invalid new name
        {"HUGE,C,65450", "", ""},               // record too long
    };
    for (const Failing &f : failing) {
        EXPECT_FALSE(restructure(QString::fromUtf8(f.add), QString::fromUtf8(f.remove), QString::fromUtf8(f.change)))
            << f.add << f.remove << f.change;
        // The helper clears the message before it calls, so a message here belongs to this row.
        EXPECT_FALSE(m_error.isEmpty());
    }
    // Too many fields.
    QString many;
    // The ten fields of the case table come on top of these, so the total is MaxTableFields plus
    // ten.
    for (int i = 0; i < MaxTableFields; ++i)
        many += u"X%1,I,4;"_s.arg(i);
    EXPECT_FALSE(restructure(many, {}, {}));
    // Looks into the text because a refusal for another reason, such as a bad definition, would
    // also return false.
    EXPECT_TRUE(m_error.contains(u"2030"_s)) << m_error.toStdString();

    // Stopped half-way through the copy.
    int calls = 0;
    QString error;
    // Called directly because the fixture's helper passes no progress callback. Returning false
    // asks the copy to stop, so one call is expected, and done below total shows that it came
    // before the end.
    EXPECT_FALSE(RestructureTable(path(), u"EXTRA,I,4"_s, {}, {}, &error, [&](qint64 done, qint64 total) {
        ++calls;
        EXPECT_LT(done, total);
        return false;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(error.contains(u"stopped"_s)) << error.toStdString();

    // Compared inside EXPECT_TRUE, so a mismatch does not print the whole contents of the files.
    EXPECT_TRUE(fileBytes(path()) == table);
    EXPECT_TRUE(fileBytes(m_dir.filePath(u"cases.fpt"_s)) == memo);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), files);

    // A failure to put the new files in place: the table file cannot be renamed while its folder is
    // read-only (not for the superuser, who may write anywhere).
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries to create a file to learn whether the permissions hold. For the superuser this
    // succeeds, the restructure would succeed as well, and the expected failure is therefore
    // skipped.
    const bool folderLocked = !QFile(m_dir.filePath(u"probe"_s)).open(QIODevice::WriteOnly);
    if (folderLocked) {
        EXPECT_FALSE(restructure(u"EXTRA,I,4"_s, {}, {}));
        EXPECT_FALSE(m_error.isEmpty());
    }
    // Write access must be back before the probe can be removed, before the last restructure and
    // before the temporary folder is deleted.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The probe exists just when the folder was not locked. It has to go before the file names are
    // compared below.
    QFile::remove(m_dir.filePath(u"probe"_s));
    EXPECT_TRUE(fileBytes(path()) == table);
    EXPECT_TRUE(fileBytes(m_dir.filePath(u"cases.fpt"_s)) == memo);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), files);

    // And then it works.
    ASSERT_TRUE(restructure(u"EXTRA,I,4"_s, {}, {})) << m_error.toStdString();
    // 5 original cases and the 600 appended above.
    EXPECT_EQ(column(u"NAME"_s).size(), 605);
}

} // namespace
