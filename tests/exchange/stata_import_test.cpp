/*
 * Checks the import of .dta files into the program's work base, from the naming of variables to
 * the values in the finished table. The import tests clear the work folder, run ImportStataFile,
 * and then look at the result through ReadImportedWorkBase or hand the made .DBF to a Python
 * script that reads the source file independently. The sources are files from our own writer, from
 * pandas and from Stata itself, besides damaged ones that must fail. Tests that need Python or the
 * sample files are skipped when these are not there.
 */
#include "exchange/import/stata_import.h"
#include "exchange/stata_file.h"

#include "dbf_peer.h"
#include "exchange_fixture.h"
#include "work_base_reading.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include "support/state_scope.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace {

// The cases share one set and run in order, because each made name is added to the set and changes
// what later cases get. AGE is taken by the first case, so the same name in another spelling
// becomes AGE2 and then AGE3.
TEST(StataNames, MadeValidUniqueAndNeverLongerThanTen)
{
    // Taken from the start, so a Stata variable called r3c_n0 has to give way and becomes R3C_N02.
    QSet<QString> used{u"R3C_N0"_s};
    const struct {
        QString stata;
        QString name;
    } cases[] = {
        {u"age"_s, u"AGE"_s},
        {u"Age_group"_s, u"AGE_GROUP"_s},
        {u"2ndwave"_s, u"V_2NDWAVE"_s},
        {u"AGE"_s, u"AGE2"_s},
        {u"age"_s, u"AGE3"_s},
        {u"longvariablename1"_s, u"LONGVARIAB"_s},
        {u"longvariablename2"_s, u"LONGVARIA2"_s},
        {u"größe"_s, u"GR_SSE"_s},
        {u"_merge"_s, u"V__MERGE"_s},
        {QString(), u"VAR10"_s},
        {u"r3c_n0"_s, u"R3C_N02"_s},
    };
    // Counts from 1 and is used when a variable has no name of its own: the empty name is the
    // tenth case, hence VAR10.
    int position = 0;
    for (const auto &c : cases)
        EXPECT_EQ(MakeImportVarName(c.stata, ++position, used), c.name) << c.stata.toStdString();
    // The hundredth of one name keeps to ten characters.
    QSet<QString> many;
    // A number replaces the end of the name instead of lengthening it: 120 takes three of the ten
    // places, which leaves seven letters, ABCDEFG.
    QString last;
    for (int i = 0; i < 120; ++i)
        last = MakeImportVarName(u"abcdefghijkl"_s, i + 1, many);
    EXPECT_EQ(last, u"ABCDEFG120"_s);
    // Holds only if each call adds its result to the set and never returns a name already in it.
    EXPECT_EQ(many.size(), 120);
    for (const QString &name : std::as_const(many))
        EXPECT_LE(name.size(), 10) << name.toStdString();
}

// Gives each import test an empty work folder, so files found there afterwards come from that
// test's own import.
class StataImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        // The base class sets up first, since this override replaces its SetUp and would otherwise
        // leave it out.
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(ClearImportWorkFolder());
    }
    StateScope m_state;
};

// A file of every kind written by our own Stata writer: labels, a long string, missing values.
TEST_F(StataImport, LabelsLongStringsAndMissingValues)
{
    // In each column the first text is the header and the six others are the rows. A null QString
    // stands for a missing value.
    ExportTable grid = ExchangeTest::Columns({
        {u"sex"_s, u"Male"_s, u"Female"_s, u"Male"_s, u"Female"_s, u"Male"_s, u"Male"_s},
        {u"story"_s, QString(300, u'x'), u"short"_s, QString(), u"Łódź"_s, u"a"_s, u"b"_s},
        {u"score"_s, u"1.5"_s, QString(), u"-2.25"_s, u"4"_s, u"5"_s, u"6"_s},
        {u"2ndwave"_s, u"1"_s, u"2"_s, QString(), u"4"_s, u"5"_s, u"6"_s},
    });
    const QString file = path(u"kinds.dta"_s);
    TStataObj writer;
    ASSERT_TRUE(writer.ExportGrid(grid, file, 150, 14));
    // Drops whatever the export may have said, so the last check of the test sees the messages of
    // the import alone.
    answerer().clear();

    const ImportOutcome result = ImportStataFile(file, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.cases, 6);
    const ImportedWorkBase imported = ReadImportedWorkBase();
    // R3C_N0 is not in the grid; the import puts it in front. V__2NDWAVE has one underscore more
    // than the bare header would give, because a Stata name cannot begin with a digit and so the
    // file already holds a changed name.
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"SEX"_s, u"STORY"_s, u"SCORE"_s, u"V__2NDWAVE"_s}));
    EXPECT_EQ(imported.variable(u"SEX"_s)->ValueLabels.size(), 2);
    // For a long text the Decimals field holds the kind of document and not a number of decimals.
    EXPECT_EQ(imported.variable(u"STORY"_s)->Decimals, DocumentKindDocument);
    EXPECT_EQ(imported.at(0, u"STORY"_s).toString(), QString(300, u'x'));
    // Letters outside Latin-1 must survive both the Stata file and the work base.
    EXPECT_EQ(imported.at(3, u"STORY"_s).toString(), u"Łódź"_s);
    EXPECT_TRUE(imported.at(1, u"SCORE"_s).isNull());
    EXPECT_DOUBLE_EQ(imported.at(2, u"SCORE"_s).toDouble(), -2.25);
    EXPECT_TRUE(imported.at(2, u"V__2NDWAVE"_s).isNull());
    EXPECT_EQ(imported.variable(u"V__2NDWAVE"_s)->ShortDescription, u"2ndwave"_s);   // the header, kept as the label
    EXPECT_TRUE(answerer().texts().isEmpty());
}

TEST_F(StataImport, AnUnreadableFileFailsWithTheReadersMessageAndMakesNothing)
{
    const struct {
        const char *name;
        // The cut header is built with its length of 6, because a plain C string would end at its
        // first zero byte.
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"not a Stata file", "Name,Age\r\nAnn,3\r\n", u"Invalid file or version."_s},
        {"release 119", "<stata_dta><header><release>119</release>",
         u"Stata format 119 is not supported; formats 113 to 118 are read."_s},
        {"a cut header", QByteArray("\x72\x02\x01\x00\x05\x00", 6), u"Cannot read the Stata file"_s},
        {"empty", QByteArray(), u"Invalid file or version."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(path(u"bad.dta"_s));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        // Closing flushes the bytes, so the importer reads the whole case and not an empty file.
        out.close();
        const ImportOutcome result = ImportStataFile(path(u"bad.dta"_s), ImportWorkFolder());
        EXPECT_FALSE(result.ok);
        // Only the start is compared, as the message for the cut header goes on with details.
        EXPECT_TRUE(result.error.startsWith(c.message)) << result.error.toStdString();
        // A failed import must not leave a half-made work base behind. The folder was emptied in
        // SetUp, and the earlier cases left nothing in it either.
        EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(answerer().texts().isEmpty()) << answerer().texts().join(u'|').toStdString();   // said once, by the caller
    }
}

// pandas' own reading of a .dta file, compared with our case table.
const QString PandasReader = uR"(
import pandas as pd
with pd.io.stata.StataReader(sys.argv[1]) as r:
    df = r.read(convert_categoricals=False, convert_dates=True, convert_missing=False)
rows = [[None if (isinstance(x, float) and x != x) or x is pd.NaT else x for x in row] for row in df.itertuples(index=False)]
rows = [[x.to_pydatetime() if hasattr(x, 'to_pydatetime') else x for x in row] for row in rows]
compare(rows, sys.argv[2])
)"_s;

TEST_F(StataImport, FilesWrittenByPandasReadAsPandasAndReadstatReadThem)
{
    // The frame changes between the three files. Format 114 has no strL type, so v114 is written
    // before story and city are added. City holds Łódź only in v118, which is UTF-8; v117 gets
    // plain letters, since pandas writes that format in Latin-1. The closing print gives runPandas
    // an object to read.
    static const QString writer = uR"(
import sys, datetime
import numpy as np
import pandas as pd
folder = sys.argv[1]
n = 60
frame = pd.DataFrame({
    "id": np.arange(1, n + 1, dtype=np.int32),
    "sex": np.array([1 + i % 2 for i in range(n)], dtype=np.int8),
    "small": np.array([i * 300 - 9000 for i in range(n)], dtype=np.int16),
    "score": [None if i % 7 == 0 else i / 8 - 3 for i in range(n)],
    "ratio": np.array([i / 3 for i in range(n)], dtype=np.float32),
    "name": ["Person %d" % i if i % 5 else "" for i in range(n)],
    "day": [datetime.datetime(1959, 12, 25) + datetime.timedelta(days=i * 97) for i in range(n)],
    "when": [datetime.datetime(2001, 2, 3, i % 24, i % 60, i % 60) + datetime.timedelta(days=i) for i in range(n)],
})
labels = {"sex": {1: "Male", 2: "Female"}}
frame.to_stata(folder + "/v114.dta", version=114, write_index=False, convert_dates={"day": "td", "when": "tc"},
               value_labels=labels, variable_labels={"score": "The score"})
frame["story"] = ["word " * (i * 13) for i in range(n)]
frame["city"] = ["\u0141\u00f3d\u017a" if i % 2 else "K\u00f6ln" for i in range(n)]
frame.to_stata(folder + "/v118.dta", version=118, write_index=False, convert_dates={"day": "td", "when": "tc"},
               value_labels=labels, convert_strl=["story"])
frame["city"] = ["Lodz" if i % 2 else "Koln" for i in range(n)]
frame.to_stata(folder + "/v117.dta", version=117, write_index=False, convert_dates={"day": "td", "when": "tc"},
               value_labels=labels, convert_strl=["story"])
print("{}")
)"_s;
    QString skip;
    (void)ExchangeTest::Fixture::runPandas(writer, {path(QString())}, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    // readstat prints days and milliseconds as numbers: the script turns the two date columns back.
    static const QString readstatReader = uR"(
import csv, subprocess, datetime
out = subprocess.run(['/usr/bin/readstat', sys.argv[1], '-'], capture_output=True, text=True, encoding='utf-8').stdout
rows = list(csv.reader(out.splitlines()))
header, rows = rows[0], rows[1:]
def typed(name, text):
    if text == '':
        return None
    if name == 'day':
        return datetime.date(1960, 1, 1) + datetime.timedelta(days=float(text))
    if name == 'when':
        return datetime.datetime(1960, 1, 1) + datetime.timedelta(milliseconds=float(text))
    try:
        return float(text)
    except ValueError:
        return text
TOLERANCE = 1e-6
compare([[typed(header[c], x) for c, x in enumerate(row)] for row in rows], sys.argv[2])
)"_s;
    for (const QString &name : {u"v114.dta"_s, u"v117.dta"_s, u"v118.dta"_s}) {
        SCOPED_TRACE(name.toStdString());
        // Emptied for each file, so that a result left by the file before cannot pass for this
        // one's.
        ASSERT_TRUE(ClearImportWorkFolder());
        const ImportOutcome result = ImportStataFile(path(name), ImportWorkFolder());
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.cases, 60);
        const ImportedWorkBase imported = ReadImportedWorkBase();
        EXPECT_EQ(imported.variable(u"ID"_s)->DataType, VarDataType::Integer);
        EXPECT_EQ(imported.variable(u"DAY"_s)->DataType, VarDataType::Date);
        EXPECT_EQ(imported.variable(u"WHEN"_s)->DataType, VarDataType::DateTime);
        EXPECT_EQ(imported.variable(u"SEX"_s)->ValueLabels, (QStringList{u"1 = 'Male'"_s, u"2 = 'Female'"_s}));
        EXPECT_EQ(imported.at(0, u"DAY"_s).toDate(), QDate(1959, 12, 25));
        // Row 7 was made as 3 February 2001 07:07:07 plus 7 days, which gives 10 February at the
        // same time.
        EXPECT_EQ(imported.at(7, u"WHEN"_s).toDateTime(), QDateTime(QDate(2001, 2, 10), QTime(7, 7, 7)));
        if (name != u"v114.dta"_s) {
            EXPECT_EQ(imported.variable(u"STORY"_s)->Decimals, DocumentKindDocument);
            // The last row repeats the word 59 * 13 = 767 times, 3835 characters in all, so a text
            // cut short anywhere would show.
            EXPECT_EQ(imported.at(59, u"STORY"_s).toString(), u"word "_s.repeated(59 * 13));
        }
        // The scripts use sys and compare without defining them, so they run only through
        // DbfPeer::Compare, which has to supply both.
        const DbfPeer::Result pandas =
            DbfPeer::Compare(PandasReader, {path(name), ImportWorkBase() + u".DBF"_s});
        if (!pandas.skip.isEmpty())
            GTEST_SKIP() << pandas.skip.toStdString();
        EXPECT_TRUE(pandas.mismatches.isEmpty()) << pandas.mismatches.join(u'\n').toStdString();
        // Guards against a comparison that passes because it compared nothing: 60 rows of the
        // eight columns that all three files have. The two newer files have ten.
        EXPECT_GE(pandas.cells, 60 * 8);
        // A second opinion from a reader that is not pandas, taken only where the tool is
        // installed.
        if (QFileInfo(u"/usr/bin/readstat"_s).isExecutable()) {
            const DbfPeer::Result readstat =
                DbfPeer::Compare(readstatReader, {path(name), ImportWorkBase() + u".DBF"_s});
            EXPECT_TRUE(readstat.mismatches.isEmpty()) << readstat.mismatches.join(u'\n').toStdString();
            EXPECT_GE(readstat.cells, 60 * 8);
        }
    }
}

// Files written by Stata itself, from r-cran-readstata13 (scripts/test.sh unpacks them).
TEST_F(StataImport, FilesWrittenByStataReadAsPandasReadsThem)
{
    const QDir samples(QStringLiteral(TESSERA_STATA_SAMPLES));
    const QStringList files = samples.entryList({u"*.dta"_s}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        GTEST_SKIP() << "r-cran-readstata13's files are not in " << samples.path().toStdString();
    int compared = 0;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ClearImportWorkFolder());
        // Runs for encodecp.dta too: that file must import without an error, though its texts are
        // not compared below.
        const ImportOutcome result = ImportStataFile(samples.filePath(name), ImportWorkFolder());
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const DbfPeer::Result pandas = DbfPeer::Compare(PandasReader, {samples.filePath(name), ImportWorkBase() + u".DBF"_s});
        if (!pandas.skip.isEmpty())
            GTEST_SKIP() << pandas.skip.toStdString();
        // pandas reads the 115 files' texts as Latin-1, which is not what Stata 12 wrote there.
        if (name == u"encodecp.dta"_s)
            continue;
        EXPECT_TRUE(pandas.mismatches.isEmpty()) << pandas.mismatches.join(u'\n').toStdString();
        compared += pandas.cells;
    }
    // An empty comparison reports no mismatches, so the total shows that cells were really
    // compared.
    EXPECT_GT(compared, 100);
    // Dates with a time keep their time.
    ASSERT_TRUE(ClearImportWorkFolder());
    // Imported once more, because the work folder holds whichever file came last in the loop.
    ASSERT_TRUE(ImportStataFile(samples.filePath(u"datetime.dta"_s), ImportWorkFolder()).ok);
    const ImportedWorkBase imported = ReadImportedWorkBase();
    EXPECT_EQ(imported.variable(u"TC"_s)->DataType, VarDataType::DateTime);
    EXPECT_EQ(imported.variable(u"TM"_s)->DataType, VarDataType::Date);
    // 1624598106000 milliseconds are 18803 days and 18906 seconds, which is 25 June 2011 at
    // 05:15:06.
    EXPECT_EQ(imported.at(0, u"TC"_s).toDateTime(), QDateTime(QDate(1960, 1, 1), QTime(0, 0)).addMSecs(1624598106000LL));
}

} // namespace
