/*
 * Checks the import of Access tables against sample databases, and the naming and typing of fields
 * without any. The database tests share a fixture that clears the import work folder, finds the
 * samples and skips the test when they are absent. The two reading tests list the tables, import
 * one into the work folder, read the work base back and check it against expected values. They
 * then have mdb-export read the same table and compare cell by cell, which needs the imported
 * .DBF, so the import must come first. The last test feeds in damaged files and asks for a stated
 * reason wherever one fails.
 */
#include "exchange/import/access_table.h"

#include "dbf_peer.h"
#include "exchange_fixture.h"
#include "work_base_reading.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include "support/state_scope.h"

using namespace Qt::StringLiterals;

namespace {

QString samples()
{
    // The compiled-in folder is the fallback only when the variable is not set. A variable naming
    // a folder that does not exist gives an empty result, and the tests are skipped.
    const QString folder = qEnvironmentVariable("TESSERA_ACCESS_SAMPLES", QStringLiteral(TESSERA_ACCESS_SAMPLES));
    return QFileInfo(folder).isDir() ? QDir(folder).absolutePath() : QString();
}

TEST(AccessNames, MadeValidAndUniqueWithoutEndlessRotation)
{
    // The set is shared by all the cases, so their order matters: Description1 takes DESCRIPTIO,
    // and Description2 must then give up its last letter for a digit to stay within ten
    // characters. R3C_N0 is taken from the start because the imported base has a field of that
    // name in front of the table's own.
    QSet<QString> used{u"R3C_N0"_s};
    const struct {
        QString field;
        QString name;
    } cases[] = {
        {u"2010Sales"_s, u"SALES2010"_s},
        {u"Total cost"_s, u"TOTAL_COST"_s},
        {u"2010"_s, u"VAR3"_s},            // no letter to bring to the front
        {u"Город"_s, u"VAR4"_s},
        {u"Asset No"_s, u"ASSET_NO"_s},
        {u"Description1"_s, u"DESCRIPTIO"_s},
        {u"Description2"_s, u"DESCRIPTI2"_s},   // equal once cut to ten
        {u"total-cost"_s, u"TOTAL_COS2"_s},
        {u"_id"_s, u"ID_"_s},
        {u"r3c_n0"_s, u"R3C_N02"_s},
    };
    // Counted from 1 and raised before each call, so the third field, 2010, becomes VAR3 and the
    // fourth VAR4.
    int position = 0;
    for (const auto &c : cases)
        EXPECT_EQ(AccessVarName(c.field, ++position, used), c.name) << c.field.toStdString();
}

TEST(AccessNames, FieldTypesAsTheTableSays)
{
    // Type 10 depends on its width as well: 250 characters are still Text, 255 become Memo.
    const struct {
        int dao;
        int characters;
        AccessFieldUse use;
    } cases[] = {
        {1, 0, AccessFieldUse::Boolean},  {2, 0, AccessFieldUse::Integer},   {4, 0, AccessFieldUse::Integer},
        {5, 0, AccessFieldUse::Number},   {7, 0, AccessFieldUse::Number},    {20, 0, AccessFieldUse::Number},
        {8, 0, AccessFieldUse::Date},     {10, 250, AccessFieldUse::Text},   {10, 255, AccessFieldUse::Memo},
        {12, 0, AccessFieldUse::Memo},    {11, 0, AccessFieldUse::Skip},     {15, 0, AccessFieldUse::Skip},
        {9, 0, AccessFieldUse::Unrecognized}, {18, 0, AccessFieldUse::Unrecognized},
    };
    // The values are compared as int so that a failure prints plain numbers.
    for (const auto &c : cases)
        EXPECT_EQ(int(AccessFieldUseOf(c.dao, c.characters)), int(c.use)) << c.dao << "/" << c.characters;
    EXPECT_EQ(DaoTypeOfMdb(0x10), 20);   // libmdb's numeric is DAO's decimal
    EXPECT_EQ(DaoTypeOfMdb(0x0a), 10);
}

class AccessImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        // A fatal failure or a skip in SetUp keeps the test body from running, so each test can
        // rely on an empty work folder and an existing sample folder.
        ASSERT_TRUE(ClearImportWorkFolder());
        m_samples = samples();
        if (m_samples.isEmpty())
            GTEST_SKIP() << "the Access databases of shared/data/access are not there";
    }

    // Every value of the table as mdb-export reads it, compared with our case table; mdb-export's own
    // texts of dates it cannot show ("1900-01-00") are left out of the comparison.
    DbfPeer::Result compareWithMdbExport(const QString &database, const QString &table)
    {
        // An empty cell becomes None, then a date is tried before a number, and what is neither
        // stays text. A cell marked UNSHOWN takes our own value, so it always agrees; the check on
        // len(ours) keeps that step from failing when we have fewer rows. The script uses
        // our_rows, compare, sys and datetime without defining or importing them, so the caller's
        // surroundings must supply them.
        static const QString script = uR"(
import csv, subprocess
out = subprocess.run(['/usr/bin/mdb-export', '-D', '%Y-%m-%d %H:%M:%S', '-T', '%Y-%m-%d %H:%M:%S', sys.argv[1], sys.argv[2]],
                     capture_output=True, text=True, encoding='utf-8').stdout
import io
rows = list(csv.reader(io.StringIO(out)))
header, rows = rows[0], rows[1:]
skip = set(int(x) for x in sys.argv[3].split(',') if x)
def typed(text):
    if text == '':
        return None
    if text.startswith('1900-01-00'):
        return 'UNSHOWN'
    try:
        return datetime.datetime.strptime(text, '%Y-%m-%d %H:%M:%S')
    except ValueError:
        pass
    try:
        return float(text)
    except ValueError:
        return text
source = [[typed(x) for c, x in enumerate(row) if c not in skip] for row in rows]
names, ours = our_rows(sys.argv[4])
for r, row in enumerate(source):
    for c, value in enumerate(row):
        if value == 'UNSHOWN' and r < len(ours):
            row[c] = ours[r][c]
compare(source, sys.argv[4])
)"_s;
        // The reason travels back in skip, and the calling test decides what to do, so its earlier
        // checks still count.
        if (!QFileInfo(u"/usr/bin/mdb-export"_s).isExecutable()) {
            DbfPeer::Result result;
            result.skip = u"mdb-export is not installed (mdbtools)"_s;
            return result;
        }
        // The order is what the script reads as sys.argv[1] to sys.argv[4].
        return DbfPeer::Compare(script, {database, table, m_skipColumns, ImportWorkBase() + u".DBF"_s});
    }

    QString m_samples;
    // Column numbers counted from 0 and parted by commas; empty compares every column.
    QString m_skipColumns;
    StateScope m_state;
};

TEST_F(AccessImport, AJet4TableKeepsItsDatesBeyondWhatLibmdbShows)
{
    const QString file = QDir(m_samples).filePath(u"DateTestDatabase.mdb"_s);
    AccessDatabase database(file);
    QStringList tables;
    ASSERT_TRUE(database.listTables(&tables)) << database.error().toStdString();
    EXPECT_EQ(tables, QStringList{u"DateTest"_s});

    const ImportOutcome result = ImportAccessTable(file, u"DateTest"_s, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.notes.isEmpty()) << result.notes.join(u'|').toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();
    // DateTimeCol is cut to ten characters, DATETIMECO; its full name survives as the short
    // description checked below.
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"IDCOL"_s, u"DATETIMECO"_s, u"DATECOL"_s, u"TIMECOL"_s,
                                            u"LONGTEXTCO"_s, u"SHORTTEXTC"_s}));
    ASSERT_EQ(imported.cases.size(), 6);
    EXPECT_EQ(imported.variable(u"IDCOL"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(imported.variable(u"DATECOL"_s)->DataType, VarDataType::Date);
    // For a document variable, Decimals holds the kind of document and not a number of decimals.
    EXPECT_EQ(imported.variable(u"LONGTEXTCO"_s)->Decimals, DocumentKindDocument);
    EXPECT_EQ(imported.variable(u"SHORTTEXTC"_s)->Decimals, DocumentKindDocument);   // Text (255): wider than 250
    EXPECT_EQ(imported.variable(u"DATETIMECO"_s)->ShortDescription, u"DateTimeCol"_s);
    // The year 9999 and the years before 1900 and 1000, which libmdb's own text cannot show.
    EXPECT_EQ(imported.at(1, u"DATECOL"_s).toDate(), QDate(9999, 1, 1));
    EXPECT_EQ(imported.at(2, u"DATECOL"_s).toDate(), QDate(1899, 1, 1));
    // Day 0 is 30 December 1899 and earlier days are negative: -463126 is 1 January 632.
    EXPECT_EQ(imported.at(3, u"DATETIMECO"_s).toDate(), QDate(1899, 12, 30).addDays(-463126));
    // Carriage returns are removed first, so the check holds for either style of line end.
    EXPECT_EQ(imported.at(5, u"LONGTEXTCO"_s).toString().remove(u'\r'), u"New line\nin field"_s);

    const DbfPeer::Result compared = compareWithMdbExport(file, u"DateTest"_s);
    if (!compared.skip.isEmpty())
        GTEST_SKIP() << compared.skip.toStdString();
    EXPECT_TRUE(compared.mismatches.isEmpty()) << compared.mismatches.join(u'\n').toStdString();
    // Six rows of six source columns; R3C_N0 is ours and not counted. Without this check, a
    // comparison that read nothing would pass as free of mismatches.
    EXPECT_EQ(compared.cells, 6 * 6);
}

TEST_F(AccessImport, AnAccdbTableReadsAsMdbExportReadsIt)
{
    const QString file = QDir(m_samples).filePath(u"ASampleDatabase.accdb"_s);
    AccessDatabase database(file);
    QStringList tables;
    ASSERT_TRUE(database.listTables(&tables)) << database.error().toStdString();
    EXPECT_EQ(tables, QStringList{u"Asset Items"_s});
    for (const QString &table : std::as_const(tables))
        EXPECT_FALSE(table.startsWith(u"MSys"_s));

    const ImportOutcome result = ImportAccessTable(file, u"Asset Items"_s, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"ASSET_NO"_s, u"ASSET_CATE"_s, u"MAKE"_s, u"MODEL"_s,
                                            u"DESCRIPTIO"_s, u"OWNER"_s, u"SERIAL_NO"_s, u"ACQUIRED"_s, u"COST"_s,
                                            u"WARRANTY"_s, u"TAX_SCALE"_s, u"SUPPLIER_N"_s, u"COMMENTS"_s}));
    ASSERT_EQ(imported.cases.size(), 65);
    EXPECT_EQ(imported.variable(u"COST"_s)->DataType, VarDataType::Float);
    EXPECT_EQ(imported.variable(u"COST"_s)->Decimals, 2);
    EXPECT_EQ(imported.variable(u"WARRANTY"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(imported.variable(u"ACQUIRED"_s)->DataType, VarDataType::Date);
    EXPECT_EQ(imported.variable(u"ASSET_NO"_s)->DataType, VarDataType::String);
    EXPECT_EQ(imported.width(u"ASSET_NO"_s), 5);   // sized by its longest value in bytes
    EXPECT_DOUBLE_EQ(imported.at(0, u"COST"_s).toDouble(), 1995.5);
    const DbfPeer::Result compared = compareWithMdbExport(file, u"Asset Items"_s);
    if (!compared.skip.isEmpty())
        GTEST_SKIP() << compared.skip.toStdString();
    EXPECT_TRUE(compared.mismatches.isEmpty()) << compared.mismatches.join(u'\n').toStdString();
    // The 14 fields less R3C_N0 leave 13 columns of the source.
    EXPECT_EQ(compared.cells, 65 * 13);
}

TEST_F(AccessImport, DamagedDatabasesFailWithAReasonAndTheProgramGoesOn)
{
    QFile original(QDir(m_samples).filePath(u"ASampleDatabase.accdb"_s));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    QByteArray scrambled = bytes;
    // The first 4096 bytes stay whole, then every 97th byte is changed. XOR with a value other
    // than zero alters each byte it touches.
    for (qsizetype i = 4096; i < scrambled.size(); i += 97)
        scrambled[i] = char(scrambled.at(i) ^ 0x5A);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"not a database", "Name,Age\r\nAnn,3\r\n"},
        {"empty", QByteArray()},
        {"cut after its first pages", bytes.left(3 * 4096)},
        {"scrambled", scrambled},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(path(u"bad.accdb"_s));
        // All cases reuse one file name, so Truncate is needed to keep a longer earlier case from
        // leaving its tail behind.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        // Closed here so that the bytes are on disk before the database is opened by its path.
        out.close();
        AccessDatabase database(path(u"bad.accdb"_s));
        database.silenceLimitMs = 10000;
        QStringList tables;
        // Either outcome is accepted for a damaged file, a failure or a list of tables; a failure
        // only has to give its reason.
        if (!database.listTables(&tables)) {
            EXPECT_FALSE(database.error().isEmpty());
            continue;
        }
        for (const QString &table : std::as_const(tables)) {
            const ImportOutcome result = ImportAccessTable(path(u"bad.accdb"_s), table, ImportWorkFolder());
            if (!result.ok) {
                EXPECT_FALSE(result.error.isEmpty());
                EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
            }
            // Clears what a successful import left, so the check for an empty folder sees only the
            // next table's files.
            ASSERT_TRUE(ClearImportWorkFolder());
        }
    }
    // A table the database does not hold.
    AccessDatabase database(QDir(m_samples).filePath(u"DateTestDatabase.mdb"_s));
    QList<AccessField> fields;
    EXPECT_FALSE(database.readTable(u"Nowhere"_s, &fields, 0, [](const AccessRow &) { return true; }));
    EXPECT_EQ(database.error(), u"The table cannot be read."_s);
}

} // namespace
