/*
 * Checks TStataObj as a reader: its values against pandas' reading of the same files, its walk
 * over the observations, and its refusal of files that are cut, damaged or of another release. A
 * walk starts with First after OpenFile and goes on with Next until AtEnd, while the Get methods
 * answer for the current observation. Files come from pandas, from Stata, from our own ExportGrid,
 * or from test data whose bytes are changed in place. Messages are caught by the fixture's
 * answerer, which a test clears where earlier ones would be counted.
 */
#include "exchange/stata_file.h"

#include "store/project/variables.h"

#include "exchange_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QJsonArray>
#include <QRandomGenerator>

using namespace ExchangeTest;

namespace {

QByteArray ReadAll(const QString &file)
{
    QFile f(file);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Checks that our reader reads a file as pandas does (names, counts, values, missing values, labels).
void ExpectSameAsPandas(const QString &file)
{
    // The helper is called in loops, so the trace tells which file a failure belongs to.
    SCOPED_TRACE(file.toStdString());
    QString skip;
    const QJsonObject pandas = Fixture::pandasRead(file, &skip);
    // Without a reading from pandas there is nothing to compare, so the helper returns and the
    // rest of the test goes on.
    if (!skip.isEmpty() || pandas.isEmpty())
        return;
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file)) << stata.ErrorText().toStdString();
    const QJsonArray names = pandas.value(u"names"_s).toArray();
    ASSERT_EQ(stata.VarCount, names.size());
    const QJsonObject columns = pandas.value(u"columns"_s).toObject();
    // The JSON is ordered by columns, so the number of rows is the length of the first one; a file
    // without variables counts as having no rows.
    const qsizetype rows = names.isEmpty() ? 0 : columns.value(names.at(0).toString()).toArray().size();
    ASSERT_EQ(stata.ObsCount, rows);
    stata.First();
    for (qsizetype r = 0; r < rows; ++r, stata.Next()) {
        ASSERT_FALSE(stata.AtEnd);
        for (int v = 0; v < stata.VarCount; ++v) {
            EXPECT_EQ(stata.Vars.at(v).Name.toStdString(), names.at(v).toString().toStdString());
            const QJsonValue expected = columns.value(names.at(v).toString()).toArray().at(r);
            // The kind decides the comparison: texts as texts, numbers as doubles. A null from
            // pandas is a missing value, which our reader reports as MissingFloat.
            const std::uint8_t kind = stata.Vars.at(v).Kind;
            if (kind == StataKindString || kind == StataKindStrL)
                EXPECT_EQ(stata.GetValue(v).toStdString(), expected.toString().toStdString()) << r;
            else if (expected.isNull())
                EXPECT_EQ(stata.GetFloat(v), MissingFloat) << r;
            else
                EXPECT_EQ(stata.GetFloat(v), expected.toDouble()) << r;
        }
    }
    // The walk must end exactly when pandas' rows do, with no observation left over.
    EXPECT_TRUE(stata.AtEnd);
    const QJsonObject sets = pandas.value(u"value_labels"_s).toObject();
    // The loop below looks up only the sets that pandas knows, so the equal count is what rules
    // out extra ones.
    EXPECT_EQ(stata.LabelSets.size(), sets.size());
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        const QJsonObject expected = it.value().toObject();
        const TLabelList labels = stata.LabelSets.value(it.key());
        // The inner loop goes over our labels alone; without this check a label we lost would not
        // be noticed.
        EXPECT_EQ(labels.size(), expected.size());
        for (const VLabels &label : labels)
            EXPECT_EQ(label.Text.toStdString(), expected.value(QString::number(label.Value)).toString().toStdString());
    }
}

// Writes bytes as file and opens it, which must fail; returns the messages shown.
QStringList RefusedWith(const QString &file, const QByteArray &bytes, ScriptedAnswerer &answerer)
{
    WriteAll(file, bytes);
    // Leaves only the messages of this one attempt, so callers can compare the whole list.
    answerer.clear();
    TStataObj stata;
    EXPECT_FALSE(stata.OpenFile(file));
    // A refused file must not leave variables behind from a header that was partly read.
    EXPECT_EQ(stata.VarCount, 0);
    return answerer.texts();
}

} // namespace

// Files written by others

TEST_F(Fixture, StataFilesPandasWritesReadAsPandasReadsThem)
{
    // The integer columns hold 100, 32740 and 2147483620, the largest values of Stata's byte, int
    // and long; anything above them is a missing code. The column long is left out of format 114,
    // whose strings end at 244 characters, and is written as strL in the two others.
    static const QString script = uR"(
import sys, json
import numpy as np, pandas as pd
folder = sys.argv[1]
df = pd.DataFrame({
    "b": pd.Series([-5, 100, 1], dtype="int8"),
    "i": pd.Series([32740, -32767, 0], dtype="int16"),
    "l": pd.Series([2147483620, -2147483647, 7], dtype="int32"),
    "f": pd.Series([1.5, np.nan, -2.25], dtype="float32"),
    "d": [1.0e300, np.nan, -0.1],
    "s": ["M\u00e4nner", "", "caf\u00e9"],
    "c": pd.Categorical(["Male", "Female", "Male"]),
    "long": ["x" * 300, "", "y\u00e9" * 200],
})
written = []
for version in (114, 117, 118):
    frame = df if version > 114 else df.drop(columns=["long"])
    name = f"{folder}/pandas{version}.dta"
    strl = ["long"] if version > 114 else None
    frame.to_stata(name, version=version, write_index=False, convert_strl=strl)
    written.append(name)
print(json.dumps({"files": written}))
)"_s;
    QString skip;
    const QJsonObject made = runPandas(script, {path(QString())}, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const QJsonArray files = made.value(u"files"_s).toArray();
    ASSERT_EQ(files.size(), 3);
    for (const QJsonValue &file : files)
        ExpectSameAsPandas(file.toString());

    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(files.at(0).toString()));
    EXPECT_EQ(stata.FileFormat, 114);
    // Version uses the same numbers as ExportGrid's last argument and is coarser than FileFormat:
    // a 114 file counts as 8, a 118 file as 14.
    EXPECT_EQ(stata.Version, 8);
    ASSERT_EQ(stata.VarCount, 7);
    EXPECT_EQ(stata.Vars.at(0).Kind, StataKindByte);
    EXPECT_EQ(stata.Vars.at(1).Kind, StataKindInt);
    EXPECT_EQ(stata.Vars.at(2).Kind, StataKindLong);
    EXPECT_EQ(stata.Vars.at(3).Kind, StataKindFloat);
    EXPECT_EQ(stata.Vars.at(4).Kind, StataKindDouble);
    // pandas writes a categorical column as codes with a label set named after the column.
    EXPECT_EQ(stata.Vars.at(6).LabelSetName, u"c"_s);
    stata.First();
    EXPECT_EQ(stata.GetInteger(0), -5);
    EXPECT_EQ(stata.GetInteger(1), 32740);
    EXPECT_EQ(stata.GetInteger(2), 2147483620);
    EXPECT_EQ(stata.GetFloat(4), 1.0e300);              // the largest doubles are values, not missing
    EXPECT_EQ(stata.GetValue(5), u"M\u00E4nner"_s);      // Windows-1252 text, kept as Unicode
    stata.Next();
    EXPECT_EQ(stata.GetInteger(0), 100);
    EXPECT_EQ(stata.GetFloat(3), MissingFloat);
    EXPECT_EQ(stata.GetFloat(4), MissingFloat);
    // The same missing value has two faces: an empty text here, MissingFloat from GetFloat above.
    EXPECT_EQ(stata.GetValue(4), QString());

    // The same object opens a second file, so nothing of the first may remain in what it reports.
    ASSERT_TRUE(stata.OpenFile(files.at(2).toString()));
    EXPECT_EQ(stata.Version, 14);
    EXPECT_EQ(stata.Vars.at(7).Kind, StataKindStrL);
}

TEST_F(Fixture, StataGenuineFilesReadAsPandasReadsThem)
{
    const QDir samples(QStringLiteral(TESSERA_STATA_SAMPLES));
    const QStringList files = samples.entryList({u"*.dta"_s}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        GTEST_SKIP() << "the Stata files of r-cran-readstata13 are not in " << TESSERA_STATA_SAMPLES
                     << " (scripts/test.sh fetches them)";
    for (const QString &name : files)
        ExpectSameAsPandas(samples.filePath(name));

    // Pins the release of four known files, to show that the samples really cover 115, 117 and
    // 118.
    struct Expect { const char *file; int format; };
    for (const Expect &e : {Expect{"nonint.dta", 115}, Expect{"missings_lsf.dta", 117},
                            Expect{"missings_msf.dta", 117}, Expect{"statacar.dta", 118}}) {
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(samples.filePath(QString::fromLatin1(e.file)))) << e.file;
        EXPECT_EQ(stata.FileFormat, e.format) << e.file;
    }
    // Both byte orders give the same values.
    TStataObj lsf;
    TStataObj msf;
    ASSERT_TRUE(lsf.OpenFile(samples.filePath(u"missings_lsf.dta"_s)));
    ASSERT_TRUE(msf.OpenFile(samples.filePath(u"missings_msf.dta"_s)));
    // Both readers move in step, and each cell is compared as text and as number, so a byte order
    // mistake shows in either form.
    for (lsf.First(), msf.First(); !lsf.AtEnd && !msf.AtEnd; lsf.Next(), msf.Next()) {
        for (int v = 0; v < lsf.VarCount; ++v) {
            EXPECT_EQ(lsf.GetValue(v), msf.GetValue(v));
            EXPECT_EQ(lsf.GetFloat(v), msf.GetFloat(v));
        }
    }
    // Dates: %td as dates, %tc with their time, other %t formats as numbers.
    TStataObj dates;
    ASSERT_TRUE(dates.OpenFile(samples.filePath(u"datetime.dta"_s)));
    ASSERT_GE(dates.VarCount, 4);
    EXPECT_EQ(dates.Vars.at(0).Kind, StataKindDate);
    EXPECT_EQ(dates.Vars.at(1).Kind, StataKindDateTime);
    // A date kind although its text is a bare number: the kind covers the %t formats, but only %td
    // is written as a calendar day.
    EXPECT_EQ(dates.Vars.at(3).Kind, StataKindDate);
    dates.First();
    // Day 15110 is 15 May 2001.
    EXPECT_EQ(dates.GetValue(0), QDate(1960, 1, 1).addDays(15110).toString(u"MM/dd/yyyy"_s));
    // UTC keeps the clock changes of the machine's time zone out of the sum.
    EXPECT_EQ(dates.GetValue(1), QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)
                                     .addMSecs(1624598106000)
                                     .toString(u"MM/dd/yyyy hh:mm:ss"_s));
    EXPECT_EQ(dates.GetValue(3), u"2011"_s);
}

// Values at the edges, and the walk

TEST_F(Fixture, StataReaderEdgesOfTheStorageTypes)
{
    const QString file = path(u"edges.dta"_s);
    TStataObj writer;
    ASSERT_TRUE(writer.ExportGrid(Columns({{u"b"_s, u"-5"_s, u"100"_s, u""_s},
                                           {u"d"_s, u"01/01/1960"_s, u"12/31/1959"_s, u""_s},
                                           {u"s"_s, u"x"_s, u""_s, u"z"_s}}),
                                  file, 150, 13));
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file));
    // Opening does not place the reader on an observation; until First is called there is no value
    // to give.
    EXPECT_EQ(stata.GetValue(0), QString());   // before First
    stata.First();
    EXPECT_EQ(stata.GetInteger(0), -5);
    EXPECT_EQ(stata.GetValue(1), u"01/01/1960"_s);
    EXPECT_EQ(stata.GetValue(5), QString());           // no such variable
    EXPECT_EQ(stata.GetInteger(-1), MissingInteger);
    // There are three variables, so 3 is the first index past the end. Indexes outside the range
    // give a missing value and do not fail.
    EXPECT_EQ(stata.GetFloat(3), MissingFloat);
    EXPECT_EQ(stata.GetInteger(2), MissingInteger);    // a text has no integer
    stata.Next();
    EXPECT_EQ(stata.GetInteger(0), 100);
    // Dates are stored as days from 01/01/1960, so the day before is -1. It must not be taken for
    // a missing value.
    EXPECT_EQ(stata.GetFloat(1), -1.0);
    EXPECT_EQ(stata.GetValue(1), u"12/31/1959"_s);
    stata.Next();
    EXPECT_EQ(stata.GetInteger(0), MissingInteger);
    EXPECT_EQ(stata.GetFloat(0), MissingFloat);
    EXPECT_EQ(stata.GetValue(1), QString());
    EXPECT_FALSE(stata.AtEnd);
    stata.Next();
    EXPECT_TRUE(stata.AtEnd);
    // Next at the end is allowed and changes nothing.
    stata.Next();
    EXPECT_TRUE(stata.AtEnd);
    EXPECT_EQ(stata.GetValue(2), QString());

    // A file without observations.
    const QString empty = path(u"empty.dta"_s);
    // The table has only its header row, which makes two variables and no observations. First must
    // then go straight to the end.
    ASSERT_TRUE(writer.ExportGrid(ExportTable{{u"a"_s, u"b"_s}}, empty, 150, 14));
    ASSERT_TRUE(stata.OpenFile(empty));
    EXPECT_EQ(stata.VarCount, 2);
    EXPECT_EQ(stata.ObsCount, 0);
    stata.First();
    EXPECT_TRUE(stata.AtEnd);
    EXPECT_EQ(stata.GetValue(0), QString());
    EXPECT_EQ(stata.GetInteger(0), MissingInteger);
    EXPECT_EQ(stata.GetFloat(1), MissingFloat);
}

TEST_F(Fixture, StataWalkCrossesBlocksInOrder)
{
    // Many variables make small blocks: the walk passes several of them.
    const int vars = 1000;
    // Three full blocks and five rows more, so the walk crosses at least three borders and ends in
    // a block that is not full. Taking the size from BlockRows keeps this true if the block size
    // changes.
    const int rows = int(TStataObj::BlockRows(vars)) * 3 + 5;
    ExportTable grid(rows + 1);
    for (int v = 0; v < vars; ++v)
        grid[0].append(u"v"_s + QString::number(v));
    for (int r = 1; r <= rows; ++r) {
        // The first two columns carry the row's own number and the others stay empty, so any row
        // can be recognised by its content.
        for (int v = 0; v < vars; ++v)
            grid[r].append(v == 0 ? QString::number(r) : v == 1 ? u"t"_s + QString::number(r) : QString());
    }
    const QString file = path(u"walk.dta"_s);
    TStataObj writer;
    ASSERT_TRUE(writer.ExportGrid(grid, file, 150, 14));
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file));
    ASSERT_EQ(stata.ObsCount, rows);
    int seen = 0;
    for (stata.First(); !stata.AtEnd; stata.Next()) {
        ++seen;
        // CurrentObs counts from 1. Together with the two values below it shows a row that was
        // lost, repeated or swapped at a block border.
        ASSERT_EQ(stata.CurrentObs, seen);
        ASSERT_EQ(stata.GetInteger(0), seen);
        ASSERT_EQ(stata.GetValue(1), u"t"_s + QString::number(seen));
    }
    EXPECT_EQ(seen, rows);
}

// Broken, hostile and foreign files

TEST_F(Fixture, StataBrokenFilesAreRefusedWithAMessage)
{
    const QString good = path(u"good.dta"_s);
    TStataObj writer;
    ExportTable grid{{u"n"_s, u"s"_s, u"l"_s, u"q"_s}};
    for (int r = 0; r < 40; ++r)
        grid.append({QString::number(r * 1000), u"text"_s + QString::number(r), QString(200, u'x'), r % 2 ? u"a"_s : u"b"_s});
    // Versions 8, 13 and 14 are written as formats 113, 117 and 118, which differ in their layout,
    // so each is damaged in its own way.
    for (const int version : {8, 13, 14}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(writer.ExportGrid(grid, good, 150, version));
        const QByteArray bytes = ReadAll(good);
        const QString broken = path(u"broken.dta"_s);
        // Every cut of the file: refused with a message, or read without a crash.
        for (qsizetype size = 0; size < bytes.size(); size += std::max<qsizetype>(1, bytes.size() / 300)) {
            WriteAll(broken, bytes.left(size));
            answerer().clear();
            TStataObj stata;
            // Some cuts may still open; then the walk has to come to its end. A refusal must give
            // exactly one message, neither silence nor several.
            if (stata.OpenFile(broken)) {
                for (stata.First(); !stata.AtEnd; stata.Next())
                    stata.GetValue(1);
            } else {
                EXPECT_EQ(answerer().texts().size(), 1) << size;
            }
        }
        // Random damage.
        QRandomGenerator random(version);
        for (int round = 0; round < 200; ++round) {
            QByteArray damaged = bytes;
            for (int i = 0; i < 8; ++i)
                damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
            WriteAll(broken, damaged);
            TStataObj stata;
            // No message is demanded here, since the eight changed bytes may fall on plain values
            // and leave a file that is still valid.
            if (stata.OpenFile(broken)) {
                for (stata.First(); !stata.AtEnd; stata.Next())
                    stata.GetValue(1);
            }
        }
    }
}

TEST_F(Fixture, StataCountsBeyondTheFileAreRefused)
{
    const QString file = path(u"counts.dta"_s);
    TStataObj writer;
    ASSERT_TRUE(writer.ExportGrid(Columns({{u"a"_s, u"1"_s, u"2"_s}}), file, 150, 8));
    QByteArray bytes = ReadAll(file);
    // N of format 113 lies at offset 6: claim two billion observations.
    bytes[6] = char(0x00), bytes[7] = char(0x00), bytes[8] = char(0x00), bytes[9] = char(0x70);
    WriteAll(file, bytes);
    TStataObj stata;
    EXPECT_FALSE(stata.OpenFile(file));
    ASSERT_EQ(answerer().texts().size(), 1);
    EXPECT_TRUE(answerer().texts().at(0).startsWith(u"Cannot read the Stata file counts.dta: "_s));
}

TEST_F(Fixture, StataOtherVersionsAreRefused)
{
    struct Case { const char *name; QByteArray bytes; QString message; };
    const QString invalid = u"Invalid file or version."_s;
    // Only 119 gets a message that names the format; the other releases are answered like a file
    // that is not Stata's at all. The two binary cases carry 200 more bytes, so that shortness is
    // not the only thing wrong with them.
    const QList<Case> cases{
        {"tagged_116", "<stata_dta><header><release>116</release><byteorder>LSF</byteorder>"_ba, invalid},
        {"tagged_119", "<stata_dta><header><release>119</release><byteorder>LSF</byteorder>"_ba,
         u"Stata format 119 is not supported; formats 113 to 118 are read."_s},
        {"binary_112", QByteArray("\x70\x02\x01\x00\x01\x00", 6) + QByteArray(200, '\0'), invalid},
        {"binary_110", QByteArray("\x6E\x02\x01\x00\x01\x00", 6) + QByteArray(200, '\0'), invalid},
        {"not_stata", "a,b\n1,2\n"_ba, invalid},
        {"empty", QByteArray(), invalid},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefusedWith(path(QString::fromLatin1(c.name) + u".dta"_s), c.bytes, answerer()),
                  QStringList{c.message});
    }
    // RefusedWith leaves its last message in the answerer, which would be counted with the one for
    // the missing file.
    answerer().clear();
    TStataObj stata;
    EXPECT_FALSE(stata.OpenFile(path(u"missing.dta"_s)));
    EXPECT_EQ(answerer().texts().size(), 1);
}

// A value-label set name that fills its slot with no ending zero: read with its slot's length, never past.
TEST_F(Fixture, StataLabelSetNameFillingItsSlotIsReadWithinIt)
{
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(TestDataFolder() + u"/stata/label_set_name_unterminated.dta"_s))
        << stata.ErrorText().toStdString();
    ASSERT_EQ(stata.VarCount, 7);
    // In format 117 the slot has 33 bytes, 32 for the name and one for the ending zero. Here all
    // 33 are letters, so a reader looking for the zero would run on into the bytes behind the
    // slot.
    EXPECT_EQ(stata.Vars.at(6).LabelSetName, QString(33, u'L'));
    // The neighbouring name and its labels show that the full slot did not shift what is read
    // around it.
    EXPECT_EQ(stata.Vars.at(2).LabelSetName, u"yesno"_s);
    EXPECT_EQ(stata.LabelSets.value(u"yesno"_s).size(), 3);
    EXPECT_TRUE(answerer().texts().isEmpty());
}

namespace {

// The long-string file: one variable, 16,000 rows that all name one long string of 65,536 characters.
QByteArray LongStringFile()
{
    return ReadAll(TestDataFolder() + u"/stata/one_long_string_many_rows.dta"_s);
}

// Overwrites width bytes in place, lowest byte first: 500 in four bytes becomes F4 01 00 00. The
// bytes must already be there, and higher parts of a value that do not fit are dropped.
void SetNumber(QByteArray &bytes, qsizetype at, int width, std::uint64_t value)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The long-string file cut to its first rows: the data section loses the others (8 bytes each) and
// the map's later offsets move with it.
QByteArray FirstRowsOf(QByteArray bytes, int rows)
{
    const qsizetype data = bytes.indexOf("<data>") + 6;
    // With 500 rows kept, 15500 * 8 = 124000 bytes go. They are taken from the end of the data, so
    // the first rows stay as they were.
    const qsizetype cut = (16000 - rows) * 8;
    bytes.remove(data + rows * 8, cut);
    // The count is four bytes wide in this format and lies right behind the <N> tag at 76, a place
    // the test checks before it calls this.
    SetNumber(bytes, 79, 4, std::uint64_t(rows));
    const qsizetype map = bytes.indexOf("<map>") + 5;
    // The map has 14 offsets of eight bytes. Entry 9 is the start of the data, which has not
    // moved; entries 10 to 13 point behind the removed rows and must each shrink by the cut, or
    // they would point past the sections they name.
    for (int entry = 10; entry < 14; ++entry) {
        std::uint64_t offset = 0;
        // Reads from the highest byte down, the reverse of the order in which SetNumber writes.
        for (int i = 7; i >= 0; --i)
            offset = offset << 8 | quint8(bytes[map + entry * 8 + i]);
        SetNumber(bytes, map + entry * 8, 8, offset - std::uint64_t(cut));
    }
    return bytes;
}

} // namespace

// Rows that all name one long string share it: read once, held once. Past what a file of its size can
// honestly give, the walk stops with a message instead of copying the string into every cell.
TEST_F(Fixture, StataLongStringsNamedByManyRowsAreSharedAndBounded)
{
    const QString file = path(u"shared.dta"_s);
    ASSERT_EQ(LongStringFile().mid(76, 3), "<N>"_ba);
    // 500 rows of 65,536 characters come to 32,768,000, which stays below the limit of 70 million.
    WriteAll(file, FirstRowsOf(LongStringFile(), 500));
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file)) << stata.ErrorText().toStdString();
    ASSERT_EQ(stata.Vars.at(0).Kind, StataKindStrL);
    stata.First();
    // Kept for the whole walk, so its buffer cannot be freed and the address used again by another
    // string.
    const QString first = stata.GetValue(0);
    EXPECT_EQ(first.size(), 65536);
    int rows = 0;
    for (; !stata.AtEnd; stata.Next(), ++rows) {
        const QString text = stata.GetValue(0);
        // Compares addresses and not characters: equal pointers mean that the rows share one
        // buffer, which equal text alone would not show.
        ASSERT_EQ(text.constData(), first.constData()) << rows;
    }
    EXPECT_EQ(rows, 500);
    EXPECT_TRUE(answerer().texts().isEmpty()) << answerer().texts().join(u'|').toStdString();

    // All 16,000 rows would hand out a thousand million characters from 194 KB.
    TStataObj whole;
    ASSERT_TRUE(whole.OpenFile(TestDataFolder() + u"/stata/one_long_string_many_rows.dta"_s));
    // The file opens normally; the limit is met when First fetches observations, which brings the
    // message and leaves the walk at its end.
    whole.First();
    EXPECT_TRUE(whole.AtEnd);
    ASSERT_EQ(answerer().texts().size(), 1);
    EXPECT_TRUE(answerer().texts().at(0).startsWith(
        u"Cannot read the Stata file one_long_string_many_rows.dta: its texts come to more than the 70 million "_s))
        << answerer().texts().at(0).toStdString();
}

// What ReadStat takes on trust is checked from the file itself: the 64-bit count of format 118, and the
// ending zero of a long string (ReadStat hands it over without its length).
TEST_F(Fixture, StataHeaderAndLongStringsAreCheckedBeforeReading)
{
    TStataObj writer;
    const QString made = path(u"made118.dta"_s);
    ASSERT_TRUE(writer.ExportGrid(Columns({{u"a"_s, u"1"_s, u"2"_s, u"3"_s}}), made, 150, 14));
    QByteArray count118 = ReadAll(made);
    ASSERT_EQ(count118.mid(76, 3), "<N>"_ba);
    // 2^32 + 3: the lower 32 bits still say 3, the true number of rows, so a reader that keeps
    // only those would find nothing wrong.
    SetNumber(count118, 79, 8, (std::uint64_t(1) << 32) + 3);

    QByteArray unterminated = LongStringFile();
    const qsizetype gso = unterminated.indexOf("GSO");
    ASSERT_GT(gso, 0);
    // The string's length stands 12 bytes into its block and the text starts at 16. Three of the
    // length's bytes are enough, as they reach 16,777,215. The casts to quint8 keep a byte above
    // 127 from becoming negative.
    const qsizetype length = qsizetype(quint8(unterminated[gso + 12])) | qsizetype(quint8(unterminated[gso + 13])) << 8
                             | qsizetype(quint8(unterminated[gso + 14])) << 16;
    // Makes sure that the byte about to change is the ending zero; otherwise the case would damage
    // something else.
    ASSERT_EQ(unterminated[gso + 16 + length - 1], '\0');
    unterminated[gso + 16 + length - 1] = 'x';

    struct Case { const char *name; QByteArray bytes; QString message; };
    // The short map is cut from the file with the false count, yet the message speaks of the
    // header: the damaged map is reported before the count. The cut leaves 35 bytes after the tag,
    // four whole offsets and a part of the fifth.
    const QList<Case> cases{
        {"count_beyond_32_bits", count118, u"The file counts 4294967299 observations, more than the program reads."_s},
        {"long_string_without_its_zero", unterminated, u"The file's long strings are damaged."_s},
        {"map_cut_short", count118.left(count118.indexOf("<map>") + 40), u"The file's header is damaged."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name) + u".dta"_s);
        // The whole list is compared, so each case must give this one message, with the file's
        // name but not its folder.
        EXPECT_EQ(RefusedWith(file, c.bytes, answerer()),
                  QStringList{u"Cannot read the Stata file %1: %2"_s.arg(QFileInfo(file).fileName(), c.message)});
    }
}
