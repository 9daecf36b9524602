/*
 * Writes grids to Stata files with TStataObj, reads them back with the same class and, through
 * ExpectReadAsPandas, compares that reading with what pandas finds. Several tests repeat this for
 * versions 8, 13 and 14, which stand for the file formats 113, 117 and 118, because string types,
 * encodings and field sizes differ between them. The fixture's answerer gathers the messages of an
 * export, so a test can demand silence or a given text. CleanName and MakeNamesUnique are tested
 * first without files; their results turn up again in the names of the written files.
 */
#include "exchange/stata_file.h"

#include "store/project/variables.h"

#include "exchange_fixture.h"

#include <QDirIterator>
#include <QJsonArray>

#include <cmath>

using namespace ExchangeTest;

namespace {

// Checks that our reader reads a file as pandas does: names, counts, every value and missing value, and
// the value labels.
void ExpectReadAsPandas(const QString &file)
{
    SCOPED_TRACE(file.toStdString());
    QString skip;
    const QJsonObject pandas = Fixture::pandasRead(file, &skip);
    // Without an answer from pandas the comparison is left out silently, and the calling test goes
    // on with its own checks.
    if (!skip.isEmpty() || pandas.isEmpty())
        return;
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file)) << stata.ErrorText().toStdString();
    const QJsonArray names = pandas.value(u"names"_s).toArray();
    // A failed ASSERT leaves only this helper, not the calling test. The counts must agree before
    // the loops below, which index both sides by v.
    ASSERT_EQ(stata.VarCount, names.size());
    const QJsonObject columns = pandas.value(u"columns"_s).toObject();
    for (int v = 0; v < stata.VarCount; ++v)
        EXPECT_EQ(stata.Vars.at(v).Name, names.at(v).toString());
    // The columns are keyed by name, so this relies on unique names. The row count comes from the
    // first column and is 0 for a file without columns.
    const qsizetype rows = names.isEmpty() ? 0 : columns.value(names.at(0).toString()).toArray().size();
    ASSERT_EQ(stata.ObsCount, rows);
    stata.First();
    for (qsizetype r = 0; r < rows; ++r) {
        ASSERT_FALSE(stata.AtEnd) << "row " << r;
        for (int v = 0; v < stata.VarCount; ++v) {
            const QJsonValue expected = columns.value(names.at(v).toString()).toArray().at(r);
            const TVarInfo &info = stata.Vars.at(v);
            SCOPED_TRACE(info.Name.toStdString() + " row " + std::to_string(r));
            // A null from pandas in a text column becomes an empty string here, so texts need no
            // branch for missing values.
            if (info.Kind == StataKindString || info.Kind == StataKindStrL) {
                EXPECT_EQ(stata.GetValue(v).toStdString(), expected.toString().toStdString());
            } else if (expected.isNull()) {
                // A missing number shows in two ways, as MissingFloat and as an empty text, and
                // both must hold.
                EXPECT_EQ(stata.GetFloat(v), MissingFloat);
                EXPECT_EQ(stata.GetValue(v), QString());
            } else {
                // Compared without tolerance: both readers must arrive at the very same double.
                EXPECT_EQ(stata.GetFloat(v), expected.toDouble());
            }
        }
        stata.Next();
    }
    // After one step for each row of pandas the reader must be at its end, so surplus rows are
    // caught too.
    EXPECT_TRUE(stata.AtEnd);
    const QJsonObject sets = pandas.value(u"value_labels"_s).toObject();
    EXPECT_EQ(stata.LabelSets.size(), sets.size());
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        const TLabelList labels = stata.LabelSets.value(it.key());
        const QJsonObject expected = it.value().toObject();
        // JSON keys are texts, so code 2 is looked up as "2". The equal sizes matter as well: the
        // loop over our labels alone would not notice one that only pandas has.
        EXPECT_EQ(labels.size(), expected.size()) << it.key().toStdString();
        for (const VLabels &label : labels)
            EXPECT_EQ(label.Text, expected.value(QString::number(label.Value)).toString());
    }
}

} // namespace

// Names

struct CleanNameCase
{
    const char *name;
    QString header;
    // True as for format 118, whose names may hold letters of other scripts; false as for 113 and
    // 117, where accents are folded and other letters become an underscore.
    bool unicode;
    QString cleaned;
};
class CleanNameTest : public testing::TestWithParam<CleanNameCase> {};

TEST_P(CleanNameTest, MakesValidStataNames)
{
    EXPECT_EQ(TStataObj::CleanName(GetParam().header, GetParam().unicode), GetParam().cleaned);
}

// In "1abc (%)" the leading digit gets an underscore before it, the percent sign becomes PCT, and
// a run of blanks and signs shrinks to one underscore, which gives _1abc_PCT_. A blank header
// yields an empty string, which MakeNamesUnique later replaces.
INSTANTIATE_TEST_SUITE_P(Stata, CleanNameTest, testing::Values(
    CleanNameCase{"plain", u"age"_s, false, u"age"_s},
    CleanNameCase{"digit_letters_blank_percent", u"1abc (%)"_s, false, u"_1abc_PCT_"_s},
    CleanNameCase{"accents_folded", u"\u00C9t\u00E9 \u00E0 \u00E7a"_s, false, u"Ete_a_ca"_s},
    CleanNameCase{"other_letters_in_113", u"\u65E5\u672C"_s, false, u"_"_s},
    CleanNameCase{"other_letters_in_118", u"\u65E5\u672C x"_s, true, u"\u65E5\u672C_x"_s},
    CleanNameCase{"runs_of_signs", u"a - - b"_s, false, u"a_b"_s},
    CleanNameCase{"cut_to_32", QString(40, u'x'), false, QString(32, u'x')},
    CleanNameCase{"blank", u"   "_s, false, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StataNames, UniqueAgainstEveryNameAndNoReservedWord)
{
    // Suffixes count from 2 and pass over names already in use: the second "a" would be a2, but
    // the first column holds that, so it becomes a3.
    EXPECT_EQ(TStataObj::MakeNamesUnique({u"a2"_s, u"a"_s, u"a"_s}), (QStringList{u"a2"_s, u"a"_s, u"a3"_s}));
    EXPECT_EQ(TStataObj::MakeNamesUnique({u"x"_s, u"x"_s, u"x"_s}), (QStringList{u"x"_s, u"x2"_s, u"x3"_s}));
    // Case counts for reserved words: "in" gets an underscore while "In" stays as it is.
    EXPECT_EQ(TStataObj::MakeNamesUnique({u"in"_s, u"int"_s, u"_n"_s, u"str5"_s, u"str12ab"_s, u"strL"_s, u"In"_s}),
              (QStringList{u"in_"_s, u"int_"_s, u"_n_"_s, u"_str5"_s, u"_str12ab"_s, u"strL_"_s, u"In"_s}));
    // Suffixes that would make a string type name move on.
    EXPECT_EQ(TStataObj::MakeNamesUnique({u"str"_s, u"str"_s, u"str"_s}),
              (QStringList{u"str"_s, u"_str2"_s, u"_str3"_s}));
    // The number is the column's position counted from 1, not a count of the empty names, so the
    // second empty one is Var3.
    EXPECT_EQ(TStataObj::MakeNamesUnique({QString(), u"b"_s, QString()}),
              (QStringList{u"Var1"_s, u"b"_s, u"Var3"_s}));
    // At the limit of 32 characters the suffix takes the place of the last one, so the name does
    // not grow.
    const QString long32(32, u'n');
    EXPECT_EQ(TStataObj::MakeNamesUnique({long32, long32}), (QStringList{long32, QString(31, u'n') + u'2'}));
}

TEST_F(Fixture, StataReservedAndRepeatedHeadersMakeFilesOthersRead)
{
    // The last header is an emoji, which is no letter even in 118, so its name is a bare
    // underscore in all three versions. "in" and "In" differ beyond case only once the first has
    // its underscore.
    const ExportTable grid = Columns({{u"in"_s, u"1"_s}, {u"In"_s, u"2"_s}, {u"_N"_s, u"3"_s}, {u"str5"_s, u"4"_s},
                                    {u"a2"_s, u"5"_s}, {u"a"_s, u"6"_s}, {u"a"_s, u"7"_s}, {u"\U0001F600"_s, u"8"_s}});
    for (const int version : {8, 13, 14}) {
        SCOPED_TRACE(version);
        const QString file = path(u"names%1.dta"_s.arg(version));
        TStataObj writer;
        ASSERT_TRUE(writer.ExportGrid(grid, file, 150, version)) << writer.ErrorText().toStdString();
        // A fresh object reads the file, so nothing left in the writer can pass for data that was
        // read.
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(file));
        QStringList names;
        for (const TVarInfo &info : std::as_const(stata.Vars))
            names.append(info.Name);
        EXPECT_EQ(names.join(u' ').toStdString(), "in_ In _N_ _str5 a2 a a3 _");
        ExpectReadAsPandas(file);
    }
}

// Type inference, written and read back

struct KindCase
{
    const char *name;
    QStringList cells;
    std::uint8_t kind;
    QString format;
    // Need not equal the cells: "12%" comes back as 12, an ISO date with the month first, trailing
    // blanks are dropped while leading ones stay, and a line break turns into "; ", so "a\r\nb"
    // reads "a; b".
    QStringList readBack;   // GetValue of each row
};
// Fixture is already a gtest Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class StataKindTest : public Fixture, public testing::WithParamInterface<KindCase> {};

TEST_P(StataKindTest, ColumnTypeFromItsCells)
{
    const KindCase &c = GetParam();
    for (const int version : {8, 13, 14}) {
        SCOPED_TRACE(version);
        const std::uint8_t kind = c.kind;
        if (version == 8 && c.kind == StataKindDateTime)
            continue;   // told and written as dates: see DateTimeBecomesDateIn113
        const QString file = path(u"kind%1.dta"_s.arg(version));
        TStataObj writer;
        // The header goes before the cells, as Columns takes each list as one column that starts
        // with its name.
        ASSERT_TRUE(writer.ExportGrid(Columns({QStringList{u"v"_s} + c.cells}), file, 150, version));
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(file));
        ASSERT_EQ(stata.VarCount, 1);
        EXPECT_EQ(stata.Vars.at(0).Kind, kind);
        EXPECT_EQ(stata.Vars.at(0).Format, c.format);
        QStringList values;
        for (stata.First(); !stata.AtEnd; stata.Next())
            values.append(stata.GetValue(0));
        EXPECT_EQ(values, c.readBack);
        ExpectReadAsPandas(file);
    }
    // Looked at once after the loop, so a message from any of the versions fails the case.
    EXPECT_TRUE(answerer().texts().isEmpty()) << answerer().texts().join(u'|').toStdString();
}

// Whole numbers get the smallest integer type that holds them all: a Stata byte runs from -127 to
// 100, so -128 needs an int, and an int ends at 32740, so 40000 needs a long. Twelve digits are
// beyond a long but exact in a double; twenty digits pass 2^53 and stay text. Decimals are counted
// as typed: "2.50" gives %10.2g though it reads back as 2.5. One plain number among dates makes
// the whole column text, and a column without values is a byte.
INSTANTIATE_TEST_SUITE_P(Stata, StataKindTest, testing::Values(
    KindCase{"bytes", {u"1"_s, u"2"_s, u"100"_s, u""_s}, StataKindByte, u"%8.0g"_s, {u"1"_s, u"2"_s, u"100"_s, u""_s}},
    KindCase{"int", {u"1"_s, u"-128"_s}, StataKindInt, u"%8.0g"_s, {u"1"_s, u"-128"_s}},
    KindCase{"long", {u"1"_s, u"40000"_s}, StataKindLong, u"%8.0g"_s, {u"1"_s, u"40000"_s}},
    KindCase{"two_decimals", {u"2.50"_s, u"1"_s}, StataKindDouble, u"%10.2g"_s, {u"2.5"_s, u"1"_s}},
    KindCase{"negative_half", {u"-0.5"_s}, StataKindDouble, u"%10.1g"_s, {u"-0.5"_s}},
    KindCase{"percent_signs", {u"12%"_s, u"7%"_s}, StataKindByte, u"%8.0g"_s, {u"12"_s, u"7"_s}},
    KindCase{"twelve_digit_id", {u"123456789012"_s, u"5"_s, u""_s}, StataKindDouble, u"%14.0g"_s,
             {u"123456789012"_s, u"5"_s, u""_s}},
    KindCase{"beyond_exact_doubles", {u"12345678901234567890"_s, u"1"_s}, StataKindString, u"%20s"_s,
             {u"12345678901234567890"_s, u"1"_s}},
    KindCase{"dates_with_numbers", {u"01/02/2005"_s, u"7"_s}, StataKindString, u"%10s"_s,
             {u"01/02/2005"_s, u"7"_s}},
    KindCase{"dates", {u"01/02/2005"_s, u"01/01/1960"_s, u"12/31/1959"_s, u"2005-03-04"_s, u""_s}, StataKindDate,
             u"%td"_s, {u"01/02/2005"_s, u"01/01/1960"_s, u"12/31/1959"_s, u"03/04/2005"_s, u""_s}},
    KindCase{"dates_and_times", {u"01/02/2005"_s, u"01/02/2005 13:45:10"_s, u"12/31/1959 23:59:59"_s, u""_s},
             StataKindDateTime, u"%tc"_s,
             {u"01/02/2005"_s, u"01/02/2005 13:45:10"_s, u"12/31/1959 23:59:59"_s, u""_s}},
    KindCase{"text_trailing_blanks", {u"  ab  "_s, u"a\r\nb"_s}, StataKindString, u"%4s"_s, {u"  ab"_s, u"a; b"_s}},
    KindCase{"named_without_values", {u""_s, u" "_s}, StataKindByte, u"%8.0g"_s, {u""_s, u""_s}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Fixture, StataMissingDoublesAreStataMissingAndNegativeDateTimesKeepTheirSign)
{
    const QString file = path(u"m.dta"_s);
    TStataObj writer;
    ASSERT_TRUE(writer.ExportGrid(Columns({{u"d"_s, u"1.5"_s, u""_s}, {u"t"_s, u"12/31/1959 23:59:59"_s, u""_s}}),
                                  file, 150, 14));
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file));
    stata.First();
    // Date-times count milliseconds from the start of 1960, so one second before it is -1000.
    EXPECT_EQ(stata.GetFloat(1), -1000.0);
    stata.Next();
    EXPECT_EQ(stata.GetFloat(0), MissingFloat);
    EXPECT_EQ(stata.GetFloat(1), MissingFloat);
    // Stata's "." is the double 2^1023; +infinity would be no Stata value at all.
    const QByteArray bytes = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // The file stores doubles low byte first, so the exponent stands in the last two bytes: E0 7F
    // here, F0 7F for infinity. The search runs over the whole file, not just the cells.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("000000000000E07F")));
    EXPECT_FALSE(bytes.contains(QByteArray::fromHex("000000000000F07F")));
}

TEST_F(Fixture, StataDateTimeBecomesDateIn113)
{
    const QString file = path(u"dt.dta"_s);
    TStataObj writer;
    ASSERT_TRUE(writer.ExportGrid(Columns({{u"t"_s, u"01/02/2005 13:45"_s, u"12/31/1959 23:59:59"_s}}), file, 150, 8));
    // The message comes once for the column, not once for each of its two cells.
    EXPECT_EQ(answerer().texts(), QStringList{u"DateTime format is not supported in STATA 8 to 12. DateTime format "
                                              "is converted to Date format."_s});
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file));
    EXPECT_EQ(stata.Vars.at(0).Kind, StataKindDate);
    stata.First();
    EXPECT_EQ(stata.GetValue(0), u"01/02/2005"_s);
    // This moment is -1000 milliseconds, a small fraction of a day below zero. It has to round
    // down to day -1; cutting off the fraction would give day 0.
    stata.Next();
    EXPECT_EQ(stata.GetValue(0), u"12/31/1959"_s);   // a day before 1960, not 1 January 1960
}

// Value labels

TEST_F(Fixture, StataTextColumnsOfFewValuesAreLabelled)
{
    // Thirty texts of three cells each are one too many for labels, while the 29 of the next
    // column pass with the same three cells each. So the two columns test the limit on distinct
    // texts alone, and "sparse", with one cell for each text, tests the other limit.
    QStringList many{u"many"_s};
    for (int i = 0; i < 30; ++i)
        many << QString::number(i) + u'x' << QString::number(i) + u'x' << QString::number(i) + u'x';
    QStringList almost{u"almost"_s};
    for (int i = 0; i < 29; ++i)
        almost << QString::number(i) + u'y' << QString::number(i) + u'y' << QString::number(i) + u'y';
    const ExportTable grid = Columns({Repeated(u"answer"_s, {u"yes"_s, u"no"_s, u"Yes"_s}, 10), many, almost,
                                    Repeated(u"sparse"_s, {u"a"_s, u"b"_s}, 1)});
    for (const int version : {8, 13, 14}) {
        SCOPED_TRACE(version);
        const QString file = path(u"labels%1.dta"_s.arg(version));
        TStataObj writer;
        ASSERT_TRUE(writer.ExportGrid(grid, file, 150, version));
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(file));
        ASSERT_EQ(stata.VarCount, 4);
        EXPECT_EQ(stata.Vars.at(0).Kind, StataKindLong);
        EXPECT_EQ(stata.Vars.at(0).LabelSetName, u"answer"_s);
        // "yes" and "Yes" count as one text, kept as "yes". Labels are sorted, so "no" has code 1
        // and "yes" code 2, although "yes" comes first in the column.
        ASSERT_EQ(stata.LabelSets.value(u"answer"_s).size(), 2);
        EXPECT_EQ(stata.LabelSets.value(u"answer"_s).at(0).Text, u"no"_s);
        EXPECT_EQ(stata.LabelSets.value(u"answer"_s).at(1).Text, u"yes"_s);
        EXPECT_EQ(stata.Vars.at(1).Kind, StataKindString);     // 30 distinct values
        EXPECT_EQ(stata.Vars.at(2).Kind, StataKindLong);       // 29 over 87 cells
        EXPECT_EQ(stata.LabelSets.value(u"almost"_s).size(), 29);
        EXPECT_EQ(stata.Vars.at(3).Kind, StataKindString);     // too few cells per value
        stata.First();
        EXPECT_EQ(stata.GetInteger(0), 2);
        stata.Next();
        EXPECT_EQ(stata.GetInteger(0), 1);
        stata.Next();
        EXPECT_EQ(stata.GetInteger(0), 2);    // "Yes" takes the code of "yes"
        ExpectReadAsPandas(file);
    }
}

TEST_F(Fixture, StataColumnsOfOneHeaderKeepTheirOwnLabels)
{
    // Label sets named after the header would both be called q. Each takes the final name of its
    // column instead, q or q2, so code 1 can mean "blue" in one and "cat" in the other.
    const ExportTable grid = Columns({Repeated(u"q"_s, {u"red"_s, u"blue"_s}, 3), Repeated(u"q"_s, {u"cat"_s, u"dog"_s}, 3)});
    const QString file = path(u"same.dta"_s);
    TStataObj writer;
    ASSERT_TRUE(writer.ExportGrid(grid, file, 150, 13));
    QString skip;
    const QJsonObject pandas = pandasRead(file, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    EXPECT_EQ(pandas.value(u"names"_s).toArray(), (QJsonArray{u"q"_s, u"q2"_s}));
    const QJsonObject sets = pandas.value(u"value_labels"_s).toObject();
    EXPECT_EQ(sets.value(u"q"_s).toObject(), (QJsonObject{{u"1"_s, u"blue"_s}, {u"2"_s, u"red"_s}}));
    EXPECT_EQ(sets.value(u"q2"_s).toObject(), (QJsonObject{{u"1"_s, u"cat"_s}, {u"2"_s, u"dog"_s}}));
    const QJsonObject columns = pandas.value(u"columns"_s).toObject();
    EXPECT_EQ(columns.value(u"q2"_s).toArray().at(0).toDouble(), 1.0);
    EXPECT_EQ(columns.value(u"q2"_s).toArray().at(1).toDouble(), 2.0);
}

// Texts, widths and encodings

TEST_F(Fixture, StataLongTextsAreStrLsOrCutIn113)
{
    // The distinct last characters show whether an end was cut off. The accented one also tests
    // the encoding, as it takes one byte in 117 and two in 118.
    const QString text151 = QString(150, u'a') + u'b';
    const QString text300 = QString(299, u'c') + u'\u00E9';
    const ExportTable grid = Columns({{u"long"_s, text151, u""_s, text300}});
    for (const int version : {13, 14}) {
        const QString file = path(u"strl%1.dta"_s.arg(version));
        TStataObj writer;
        ASSERT_TRUE(writer.ExportGrid(grid, file, 150, version)) << writer.ErrorText().toStdString();
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(file));
        EXPECT_EQ(stata.Vars.at(0).Kind, StataKindStrL);
        QStringList values;
        for (stata.First(); !stata.AtEnd; stata.Next())
            values.append(stata.GetValue(0));
        EXPECT_EQ(values.join(u'|').toStdString(), (QStringList{text151, QString(), text300}).join(u'|').toStdString());
        ExpectReadAsPandas(file);
    }
    EXPECT_TRUE(answerer().texts().isEmpty()) << answerer().texts().join(u'|').toStdString();

    const QString file = path(u"cut.dta"_s);
    TStataObj writer;
    // Format 113 has no strL, and its strings end at 244 bytes. The text of 151 characters passes
    // whole; the one of 300 keeps 244 and loses its accented end.
    ASSERT_TRUE(writer.ExportGrid(grid, file, 150, 8));
    EXPECT_EQ(answerer().texts(), QStringList{u"size reduced to 244 characters"_s});
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file));
    EXPECT_EQ(stata.Vars.at(0).Width, 244);
    stata.First();
    EXPECT_EQ(stata.GetValue(0), text151);
    // Two steps, because the second row is the empty cell.
    stata.Next();
    stata.Next();
    EXPECT_EQ(stata.GetValue(0), QString(244, u'c'));
}

TEST_F(Fixture, StataWidthsCountTheBytesOfTheFilesEncoding)
{
    // CJK in 118: three UTF-8 bytes a character; accents in 113 and 117: one Windows-1252 byte.
    const QString cjk = u"\u65E5\u672C\u8A9E"_s;
    const QString accents = u"\u00E9t\u00E9 \u00E0 Z\u00FCrich"_s;
    const ExportTable grid = Columns({{u"cjk"_s, cjk, u"ab"_s}, {u"acc"_s, accents, u"x"_s}});
    struct Expect { int version; int cjkWidth; QString cjkText; int accentWidth; };
    // In UTF-8 the three CJK characters take 3 x 3 = 9 bytes, and the 12 characters of the
    // accented text take 16, since four of them need two. Windows-1252 uses one byte for each, so
    // that text needs 12. There the CJK text is measured after its replacement by question marks,
    // hence 3 and not 9.
    for (const Expect &e : {Expect{14, 9, cjk, 16}, Expect{13, 3, u"???"_s, 12}, Expect{8, 3, u"???"_s, 12}}) {
        SCOPED_TRACE(e.version);
        // Messages pile up from round to round; without this, version 8 would also find the
        // message of version 13.
        answerer().clear();
        const QString file = path(u"enc%1.dta"_s.arg(e.version));
        TStataObj writer;
        ASSERT_TRUE(writer.ExportGrid(grid, file, 150, e.version));
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(file));
        EXPECT_EQ(stata.Vars.at(0).Width, e.cjkWidth);
        EXPECT_EQ(stata.Vars.at(1).Width, e.accentWidth);
        stata.First();
        EXPECT_EQ(stata.GetValue(0), e.cjkText);
        EXPECT_EQ(stata.GetValue(1), accents);
        ExpectReadAsPandas(file);
        // The message counts cells, not characters: three characters are lost, but in one cell.
        if (e.version == 14)
            EXPECT_TRUE(answerer().texts().isEmpty());
        else
            EXPECT_EQ(answerer().texts(), QStringList{u"1 cell held characters that this Stata version cannot "
                                                      "store; it was written as \"?\"."_s});
    }
}

TEST_F(Fixture, StataLongHeadersBecomeLabelsThatFitTheirField)
{
    const QString header81 = QString(80, u'h') + u'!';
    const QString header400 = QString(399, u'\u00E9') + u'x';
    const ExportTable grid = Columns({{header81, u"1"_s}, {header400, u"2"_s}});
    for (const int version : {8, 13, 14}) {
        SCOPED_TRACE(version);
        const QString file = path(u"label%1.dta"_s.arg(version));
        TStataObj writer;
        ASSERT_TRUE(writer.ExportGrid(grid, file, 150, version));
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(file));
        EXPECT_EQ(stata.Vars.at(0).Name, QString(32, u'h'));
        // The limit on labels is one of bytes, 320 in 118 and 80 in the older formats. The first
        // header therefore loses its "!" only in 113 and 117. The second keeps 160 letters of two
        // bytes in 118, and 80 letters of one byte in the others.
        EXPECT_EQ(stata.Vars.at(0).VarLabel.toStdString(), (version == 14 ? header81 : QString(80, u'h')).toStdString());
        EXPECT_EQ(stata.Vars.at(1).VarLabel.toStdString(),
                  (version == 14 ? QString(160, u'\u00E9') : QString(80, u'\u00E9')).toStdString());
        QString skip;
        const QJsonObject pandas = pandasRead(file, &skip);
        if (skip.isEmpty()) {
            EXPECT_EQ(pandas.value(u"labels"_s).toObject().value(QString(32, u'h')).toString(),
                      version == 14 ? header81 : QString(80, u'h'));
        }
    }
}

TEST_F(Fixture, StataHeadersANameCannotKeepAndLeadingZerosReachOutsideReaders)
{
    // A header the name had to change stays as the label; identifiers with leading zeros stay text.
    const ExportTable grid = Columns({{u"Gr\u00F6\u00DFe (kg)"_s, u"1"_s, u"2"_s, u"3"_s},
                                      {u"\u0413\u043E\u0440\u043E\u0434"_s, u"4"_s, u"5"_s, u"6"_s},
                                      {u"code"_s, u"007"_s, u"010"_s, u"42"_s}});
    for (const int version : {8, 13, 14}) {
        SCOPED_TRACE(version);
        const QString file = path(u"kept%1.dta"_s.arg(version));
        TStataObj writer;
        ASSERT_TRUE(writer.ExportGrid(grid, file, 150, version)) << writer.ErrorText().toStdString();
        QString skip;
        const QJsonObject pandas = pandasRead(file, &skip);
        // This leaves the whole test, not just the round, so without pandas only the file for
        // version 8 is written.
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        const QJsonArray names = pandas.value(u"names"_s).toArray();
        ASSERT_EQ(names.size(), 3);
        const QJsonObject labels = pandas.value(u"labels"_s).toObject();
        // The label is looked up by the name that pandas reports, so the check does not depend on
        // how the name was changed.
        EXPECT_EQ(labels.value(names.at(0).toString()).toString(), u"Gr\u00F6\u00DFe (kg)"_s);
        // Cyrillic is a name in 118; 113 and 117 hold no Cyrillic at all, so the label says what it can.
        if (version == 14)
            EXPECT_EQ(names.at(1).toString(), u"\u0413\u043E\u0440\u043E\u0434"_s);
        else
            EXPECT_EQ(labels.value(names.at(1).toString()).toString(), u"?????"_s);
        // The expected values are JSON strings, so numbers such as 7 or 10 would not compare
        // equal.
        EXPECT_EQ(pandas.value(u"columns"_s).toObject().value(u"code"_s).toArray(),
                  (QJsonArray{u"007"_s, u"010"_s, u"42"_s}));
    }
}

// Files that cannot be written

TEST_F(Fixture, StataFailedExportSaysSoAndKeepsTheOldFile)
{
    // One writer serves all the exports here, so it also has to work again after a failed one.
    TStataObj writer;
    EXPECT_FALSE(writer.ExportGrid(Columns({{u"a"_s, u"1"_s}}), path(u"no/such/folder/x.dta"_s), 150, 14));
    EXPECT_EQ(answerer().texts(), QStringList{u"Cannot create stata file."_s});

    const QString file = path(u"keep.dta"_s);
    ASSERT_TRUE(writer.ExportGrid(Columns({{u"a"_s, u"1"_s}}), file, 150, 14));
    const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    answerer().clear();
    // A Stata file holds at most 32,767 variables: ReadStat refuses more.
    ExportTable wide(2);
    // Row 0 takes the headers and row 1 the values. With 32,768 columns the grid is just one over
    // the limit.
    for (int c = 0; c < 32768; ++c)
        wide[0].append(u"v"_s + QString::number(c)), wide[1].append(u"1"_s);
    // The target is the path of the good file. A failure that comes this late must still leave the
    // old bytes in place, which the comparison with "before" proves.
    EXPECT_FALSE(writer.ExportGrid(wide, file, 150, 13));
    ASSERT_EQ(answerer().texts().size(), 1);
    // Only the start is compared, as the message may go on with details.
    EXPECT_TRUE(answerer().texts().at(0).startsWith(u"Cannot create stata file."_s));
    const QByteArray after = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_EQ(after, before);
}

TEST_F(Fixture, StataExportGetsTheDtaExtension)
{
    TStataObj writer;
    // The given extension is replaced, not added to, so the file is found under table.dta and not
    // under the path passed in.
    ASSERT_TRUE(writer.ExportGrid(Columns({{u"a"_s, u"1"_s}}), path(u"table.txt"_s), 150, 13));
    EXPECT_TRUE(QFile::exists(path(u"table.dta"_s)));
    EXPECT_FALSE(QFile::exists(path(u"table.txt"_s)));
}
