/*
 * Writes small grids to .sav files with ExportGridToSpss and judges them through outside programs,
 * so the writer is measured by what other readers find. ReadWithPspp turns a file into CSV text
 * and a dictionary listing, and the tests compare these with expected lines. Where pspp-convert is
 * missing, they skip only after the export itself has been checked. MakeSpssNames is tested apart,
 * on lists of headers and without a file.
 */
#include "exchange/spss_export.h"

#include "exchange_fixture.h"

using namespace ExchangeTest;

namespace {

struct Pspp
{
    // Tells of pspp-convert alone: the later run of pspp does not change it. Callers must test it
    // before they compare the other fields, which stay empty when it is false.
    bool ran = false;
    QString csv;          // pspp-convert's CSV of the values
    QString dictionary;   // DISPLAY DICTIONARY and the value labels
    QString warnings;
};

// Reads a .sav file with PSPP: its values as CSV and its dictionary as text.
Pspp ReadWithPspp(const QString &file, const QString &folder)
{
    Pspp result;
    const QString csv = folder + u"/out.csv"_s;
    const Peer convert = runPeer(u"/usr/bin/pspp-convert"_s, {file, csv});
    if (!convert.ran)
        return result;
    result.ran = true;
    result.warnings = QString::fromUtf8(convert.out);
    QFile csvFile(csv);
    if (csvFile.open(QIODevice::ReadOnly))
        result.csv = QString::fromUtf8(csvFile.readAll());
    const QString syntax = folder + u"/show.sps"_s;
    QFile syntaxFile(syntax);
    if (syntaxFile.open(QIODevice::WriteOnly)) {
        syntaxFile.write("GET FILE='" + file.toUtf8() + "'.\nDISPLAY DICTIONARY.\n");
        syntaxFile.close();
    }
    // The listing goes to standard output, where runPeer collects it, and as CSV, so tests can
    // look for comma-joined rows.
    const Peer show = runPeer(u"/usr/bin/pspp"_s, {syntax, u"-O"_s, u"format=csv"_s, u"-o"_s, u"-"_s});
    result.dictionary = QString::fromUtf8(show.out);
    return result;
}

} // namespace

struct SpssNameCase
{
    // Ends the test's name, so it must be unique in the list and hold only letters, digits and
    // underscores.
    const char *name;
    QStringList headers;
    QStringList names;
};
class SpssNameTest : public testing::TestWithParam<SpssNameCase> {};

TEST_P(SpssNameTest, MakesShortUniqueNames)
{
    EXPECT_EQ(MakeSpssNames(GetParam().headers), GetParam().names);
}

// A repeated name is cut to five characters before its suffix even where more would fit: INCOM_1,
// not INCOME_1. A reserved word gets a suffix at its first use. A header without usable characters
// gets its position, counted from 1, so the third one, "123", becomes VAR3.
INSTANTIATE_TEST_SUITE_P(Spss, SpssNameTest, testing::Values(
    SpssNameCase{"cut_to_8", {u"Satisfaction"_s}, {u"SATISFAC"_s}},
    SpssNameCase{"leading_digits_dropped", {u"12 items"_s}, {u"ITEMS"_s}},
    SpssNameCase{"blanks_one_underscore", {u"a  b-c"_s}, {u"A_B_C"_s}},
    SpssNameCase{"empty_is_var_number", {u"x"_s, u"  "_s, u"123"_s}, {u"X"_s, u"VAR2"_s, u"VAR3"_s}},
    SpssNameCase{"collisions", {u"income"_s, u"Income"_s, u"INCOME"_s}, {u"INCOME"_s, u"INCOM_1"_s, u"INCOM_2"_s}},
    SpssNameCase{"reserved_words", {u"TO"_s, u"with"_s, u"And"_s, u"by"_s}, {u"TO_1"_s, u"WITH_1"_s, u"AND_1"_s, u"BY_1"_s}},
    SpssNameCase{"keeps_hash_dollar", {u"a#b$"_s}, {u"A#B$"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SpssNames, HundredthCollisionUsesFourCharactersAndLongNamesKeepHeaders)
{
    // The first header keeps its name, so index i carries suffix i. QUEST_99 fills all 8
    // characters; a third digit leaves room for only four letters, hence QUES_100.
    QStringList headers(101, u"question"_s);
    const QStringList names = MakeSpssNames(headers);
    EXPECT_EQ(names.at(0), u"QUESTION"_s);
    EXPECT_EQ(names.at(1), u"QUEST_1"_s);
    EXPECT_EQ(names.at(99), u"QUEST_99"_s);
    EXPECT_EQ(names.at(100), u"QUES_100"_s);
    QStringList longNames;
    // AGE repeats Age but for case, so its long name is empty; the entry stays, to keep the list
    // in step with the headers.
    MakeSpssNames({u"Age"_s, u"AGE"_s, u"a long header"_s}, &longNames);
    EXPECT_EQ(longNames, (QStringList{u"Age"_s, QString(), u"a long header"_s}));
}

TEST_F(Fixture, SpssFileReadsInPsppAndReadStat)
{
    // The last letter takes bytes 250 and 251 in UTF-8, so a plain cut at 250 would split it.
    const QString longText = QString(249, u'a') + u'\u00E9';
    // Each list is a column with its header first. The longest have nine cells, which sets the row
    // count; shorter columns read back as missing below their end.
    const ExportTable grid = Columns({
        {u"Satisfaction score"_s, u"1.5"_s, u"2.25"_s, u""_s, u"3"_s, u"  "_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s},
        {u"3 items"_s, u"1.125"_s, u"2"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s},
        {u"TO"_s, u"123456789012"_s, u"-5"_s},
        {u"answer"_s, u"50%"_s, u"none"_s, u"60%"_s, u"50"_s, u"None"_s, u"60%"_s, u"50%"_s, u"none"_s, u" "_s},
        {u"id"_s, u"123456789012"_s, u"abc"_s},
        {u"note"_s, u"<B>bold</B>"_s, longText, u""_s},
    });
    const QString file = path(u"table.sav"_s);
    ASSERT_TRUE(ExportGridToSpss(grid, file));
    EXPECT_TRUE(answerer().texts().isEmpty());

    const Pspp pspp = ReadWithPspp(file, path(QString()));
    if (!pspp.ran)
        GTEST_SKIP() << "pspp-convert is not installed (pspp)";
    EXPECT_TRUE(pspp.warnings.trimmed().isEmpty()) << pspp.warnings.toStdString();
    const QStringList lines = pspp.csv.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10) << pspp.csv.toStdString();
    EXPECT_EQ(lines.at(0), u"SATISFAC,ITEMS,TO_1,ANSWER,ID,NOTE"_s);
    // Codes follow the sorted texts, not their first appearance: "50%" is 1, "60%" is 2 and "none"
    // is 3.
    EXPECT_EQ(lines.at(1).toStdString(), "1.5,1.125,123456789012,1,123456789012,bold");
    // The text of 251 bytes is cut to 250 before its last character, not inside it.
    EXPECT_EQ(lines.at(2).toStdString(), "2.25,2,-5,3,abc," + std::string(249, 'a'));
    // A missing number prints as a blank and an empty text as nothing, so the first three fields
    // differ from the last two.
    EXPECT_EQ(lines.at(3).toStdString(), " , , ,2,,");
    EXPECT_TRUE(lines.at(5).startsWith(u" ,"_s)) << lines.at(5).toStdString();   // blanks are system-missing
    EXPECT_TRUE(lines.at(4).contains(u",1,"_s)) << lines.at(4).toStdString();   // "50" takes the code of "50%"
    EXPECT_TRUE(lines.at(5).contains(u",3,"_s)) << lines.at(5).toStdString();   // "None" that of "none"

    // Print formats wide enough for the digits, value labels, and the long header as the label.
    EXPECT_TRUE(pspp.dictionary.contains(u"F8.2"_s)) << pspp.dictionary.toStdString();
    EXPECT_TRUE(pspp.dictionary.contains(u"F8.3"_s));
    EXPECT_TRUE(pspp.dictionary.contains(u"F14.0"_s));
    EXPECT_TRUE(pspp.dictionary.contains(u"A12"_s));
    EXPECT_TRUE(pspp.dictionary.contains(u"A250"_s));
    EXPECT_TRUE(pspp.dictionary.contains(u"Satisfaction score"_s));
    EXPECT_TRUE(pspp.dictionary.contains(u"none"_s));

    // ReadStat's own reader agrees.
    const Peer readstat = runPeer(u"/usr/bin/readstat"_s, {file, u"-"_s});
    if (readstat.ran) {
        EXPECT_EQ(readstat.exitCode, 0) << readstat.out.toStdString();
        EXPECT_TRUE(readstat.out.contains("\"SATISFAC\",\"ITEMS\",\"TO_1\",\"ANSWER\",\"ID\",\"NOTE\""));
    }
}

TEST_F(Fixture, SpssIdentifiersWithLeadingZerosStayText)
{
    // As a number, code would print 7 and 10 here.
    const ExportTable grid = Columns({{u"code"_s, u"007"_s, u"010"_s, u"42"_s}, {u"n"_s, u"0"_s, u"10"_s, u"42"_s}});
    const QString file = path(u"zeros.sav"_s);
    ASSERT_TRUE(ExportGridToSpss(grid, file));
    const Pspp pspp = ReadWithPspp(file, path(QString()));
    if (!pspp.ran)
        GTEST_SKIP() << "pspp-convert is not installed (pspp)";
    EXPECT_EQ(pspp.csv.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"CODE,N"_s, u"007,0"_s, u"010,10"_s, u"42,42"_s}));
}

TEST_F(Fixture, SpssFailedExportSaysSoAndGetsTheSavExtension)
{
    EXPECT_FALSE(ExportGridToSpss(Columns({{u"a"_s, u"1"_s}}), path(u"no/such/folder/x.sav"_s)));
    ASSERT_EQ(answerer().texts().size(), 1);
    EXPECT_TRUE(answerer().texts().at(0).startsWith(u"Error exporting file"_s));

    ASSERT_TRUE(ExportGridToSpss(Columns({{u"a"_s, u"1"_s}}), path(u"table.csv"_s)));
    EXPECT_TRUE(QFile::exists(path(u"table.sav"_s)));
    EXPECT_FALSE(QFile::exists(path(u"table.csv"_s)));
}

TEST_F(Fixture, SpssTextColumnsOfFewValuesAreCoded)
{
    // Ten texts over 50 cells come five times each and are coded; fifteen over 30 cells come only
    // twice each and stay text of width 7, the length of "reply A".
    QStringList ten{u"ten"_s};
    for (int i = 0; i < 50; ++i)
        ten.append(u"answer "_s + QChar(u'A' + i % 10));
    QStringList fifteen{u"fifteen"_s};
    for (int i = 0; i < 30; ++i)
        fifteen.append(u"reply "_s + QChar(u'A' + i % 15));
    const QString file = path(u"coded.sav"_s);
    ASSERT_TRUE(ExportGridToSpss(Columns({ten, fifteen}), file));
    const Pspp pspp = ReadWithPspp(file, path(QString()));
    if (!pspp.ran)
        GTEST_SKIP() << "pspp-convert is not installed (pspp)";
    const QStringList lines = pspp.csv.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines.at(1).toStdString(), "1,reply A");
    EXPECT_EQ(lines.at(10).toStdString(), "10,reply J");
    EXPECT_TRUE(pspp.dictionary.contains(u"TEN,1,ten,Nominal,Input,8,Right,F8.0,F8.0"_s))
        << pspp.dictionary.toStdString();
    EXPECT_TRUE(pspp.dictionary.contains(u"FIFTEEN,2,fifteen,Nominal,Input,8,Left,A7,A7"_s));
    EXPECT_TRUE(pspp.dictionary.contains(u",10,answer J"_s));
}
