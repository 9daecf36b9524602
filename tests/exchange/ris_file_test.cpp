/*
 * Tests the import of RIS reference files from the bottom up: bytes to lines, lines to tagged
 * items, items to records, then a scan, the table built from it, and the dialog. TextLineReader
 * feeds RisRecordReader, which hands out a RisRecord indexed by kind. A scan comes before the
 * import, because RisVariables, RisCaseValues and ImportRisFile take its findings together with a
 * RisOptions. The import tests share one work folder, which the fixture clears before each test,
 * and the dialog tests also read or write the RIS entry under OPTIONS. Two tests compare against
 * outside material and skip when it is absent.
 */
#include "exchange/forms/import_ris_dlg.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/ris_file.h"
#include "exchange/import/text_lines.h"

#include "exchange_fixture.h"
#include "store/settings_access.h"
#include "work_base_reading.h"

#include "support/modal_windows.h"
#include "support/outside_samples.h"
#include "support/state_scope.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// ---- Lines ----

QStringList linesOf(const QByteArray &bytes, qsizetype maxLineBytes = TextLineReader::MaxLineBytes, QString *error = nullptr)
{
    // The buffer must outlive the reader, which works on a pointer to it. Both are locals here,
    // declared in that order, so the reader goes first.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader reader(&buffer, maxLineBytes);
    QStringList lines;
    QString line;
    while (reader.next(line))
        lines << line;
    // The error is fetched after the loop because next() returns false both at the end of the
    // input and on a failure; the lines read before a failure are still returned.
    if (error)
        *error = reader.error();
    return lines;
}

TEST(TextLines, LineEndsMarksAndEncodings)
{
    // A line end closes a line and does not open another, so "a\nb\n" would give two lines and a
    // lone "\n" gives one empty line. The encoding is decided for each line: E9 followed by a line
    // end is not valid UTF-8, so that line is read as Windows-1252, while the next line of the
    // same file is valid UTF-8 and stays so.
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {u"a"_s, u"b"_s}},
        {"LF without a last end", "a\nb", {u"a"_s, u"b"_s}},
        {"lone CR", "a\rb\r", {u"a"_s, u"b"_s}},
        {"empty lines stay", "a\r\n\r\nb\n\nc", {u"a"_s, u""_s, u"b"_s, u""_s, u"c"_s}},
        {"empty file", "", {}},
        {"one line end", "\n", {u""_s}},
        {"byte-order mark", "\xEF\xBB\xBFTY  - JOUR\r\n", {u"TY  - JOUR"_s}},
        {"UTF-8", "Zo\xC3\xAB \xE2\x82\xAC\n", {u"Zoë €"_s}},
        {"Windows-1252 line by line", "caf\xE9\nZo\xC3\xAB\n", {u"café"_s, u"Zoë"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.name;
}

TEST(TextLines, ACrLfSplitAcrossReadsIsOneLineEnd)
{
    // The reader takes 256 KB at a time: put the CR last in the first chunk.
    QByteArray bytes(256 * 1024 - 1, 'x');
    // With 262143 x's before it, the CR is byte 262144, the last of the first chunk, and its LF
    // opens the second. The closing CR has nothing after it at all: it must still end "next"
    // without adding an empty line.
    bytes += "\r\nnext\r";
    const QStringList lines = linesOf(bytes);
    // An LF taken as a line end of its own would give a third, empty line between the two. The
    // assertion is fatal because at(1) is read below.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).size(), 256 * 1024 - 1);
    EXPECT_EQ(lines.at(1), u"next"_s);
}

TEST(TextLines, ALineLongerThanTheLimitEndsTheReading)
{
    QString error;
    const QStringList lines = linesOf("short\n" + QByteArray(1000, 'x') + "\nafter\n", 100, &error);
    EXPECT_EQ(lines, QStringList{u"short"_s});
    EXPECT_TRUE(error.contains(u"Line 2"_s)) << error.toStdString();
}

// ---- Tags and records ----

TEST(RisLines, WhatATagLineIs)
{
    // Capital tags may have one or two blanks before the hyphen. Tags with a lower-case letter
    // need exactly two blanks, then the hyphen, then a blank or the end of the line, since
    // ordinary words such as "so - called" would otherwise break a continued text apart. Loosening
    // that rule makes the prose cases below fail.
    const struct {
        QString line;
        bool tag;
        QString name;
        QString value;
    } cases[] = {
        {u"AU  - Smith, J."_s, true, u"AU"_s, u"Smith, J."_s},
        {u"A1  - Smith"_s, true, u"A1"_s, u"Smith"_s},
        {u"AU - one blank"_s, true, u"AU"_s, u"one blank"_s},
        {u"KW  -"_s, true, u"KW"_s, QString()},
        {u"N1  - -5 degrees"_s, true, u"N1"_s, u"-5 degrees"_s},   // only the separator's hyphen goes
        {u"SP  - --"_s, true, u"SP"_s, u"--"_s},
        {u"is a continuation"_s, false, {}, {}},
        {u"so the text goes on"_s, false, {}, {}},
        // A tag in lower or mixed case, written exactly as the format writes tags, is the tag.
        {u"au  - lower case"_s, true, u"AU"_s, u"lower case"_s},
        {u"py  - 2001"_s, true, u"PY"_s, u"2001"_s},
        {u"Er  -"_s, true, u"ER"_s, QString()},
        {u"so - called, one blank"_s, false, {}, {}},
        {u"to   - three blanks"_s, false, {}, {}},
        {u"au  -glued"_s, false, {}, {}},
        {u"1A  - digit first"_s, false, {}, {}},
        {u"AU-  no blank"_s, false, {}, {}},
        {u"AUTHOR - word"_s, false, {}, {}},
        {u"  AU  - indented"_s, false, {}, {}},
    };
    for (const auto &c : cases) {
        QString tag;
        QString value;
        EXPECT_EQ(SplitRisTagLine(c.line, &tag, &value), c.tag) << c.line.toStdString();
        // Name and value are compared for tag lines only, so these tests fix nothing about what
        // the two strings hold after a false return.
        if (c.tag) {
            EXPECT_EQ(tag, c.name) << c.line.toStdString();
            EXPECT_EQ(value, c.value) << c.line.toStdString();
        }
    }
    // The record end is recognised without its hyphen and with blanks around it, but ER has to be
    // the whole word: "ERRATUM" may be the first word of a continued text.
    EXPECT_TRUE(IsRisRecordEnd(u"ER  - "_s));
    EXPECT_TRUE(IsRisRecordEnd(u" ER "_s));
    EXPECT_FALSE(IsRisRecordEnd(u"ERRATUM"_s));
    EXPECT_TRUE(IsRisRecordEnd(u"er  - "_s));
    EXPECT_EQ(RisTagKind(u"py"), RisKinds::PublicationYear);
    // Kind 0 stands for a tag that is not known. Lookup by tag ignores case, as the line above
    // shows with "py".
    EXPECT_EQ(RisTagKind(u"ZZ"), 0);
    EXPECT_EQ(RisFieldName(20), u"ISSN"_s);
}

// Runs the bytes through the line reader and the record reader together and collects the finished
// records, in file order.
QList<RisRecord> recordsOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader lines(&buffer);
    RisRecordReader reader;
    QList<RisRecord> records;
    QString line;
    while (lines.next(line)) {
        // addLine() returns true when the line just given completes a record, so the record is
        // taken before the next line is added.
        if (reader.addLine(line))
            records << reader.record();
    }
    // finish() covers a file whose last record has no ER line; without this call that record would
    // be lost. After a properly closed record it returns false and no empty record is added.
    if (reader.finish())
        records << reader.record();
    return records;
}

TEST(RisRecords, ItemsJoinContinueAndClose)
{
    // Repeated items are joined with "; ", continued lines with one blank, and an empty line
    // inside a text adds nothing. PY wins over Y1 in either order, so 1999, 2001, 2005 gives 2001.
    // The journal goes by rank of the tag and not by position: JF wins although JA comes first.
    // Text outside a record and an ER with nothing before it produce no record.
    const struct {
        const char *name;
        QByteArray text;
        int records;
        int kind;           // of the first record
        QString value;
    } cases[] = {
        {"two authors", "AU  - Smith, J.\r\nAU  - Doe, A.\r\nER  - \r\n", 1, 1, u"Smith, J.; Doe, A."_s},
        {"an empty value is left out", "AU  - Smith\nAU  -\nAU  - Doe\nER  -\n", 1, 1, u"Smith; Doe"_s},
        {"multi-line abstract", "AB  - First line\nsecond line\nis a third\n\nso the end\nER  -\n", 1, 9,
         u"First line second line is a third so the end"_s},
        {"a note on lines of its own", "N1  -\nNote text\nER  -\n", 1, 18, u"Note text"_s},
        {"continuation of an unknown tag is dropped", "ZZ  - x\ny\nTI  - T\nER  -\n", 1, 2, u"T"_s},
        {"lone CR line ends", "TI  - Title\rER  -\r", 1, 2, u"Title"_s},
        {"byte-order mark", "\xEF\xBB\xBFTY  - JOUR\nER  -\n", 1, 15, u"JOUR"_s},
        {"a last record without ER", "TI  - One\nER  -\nTI  - Two\n", 2, 2, u"One"_s},
        {"ER alone closes nothing", "ER  -\nER  -\nTI  - A\nER\n", 1, 2, u"A"_s},
        {"lines between records", "junk before\nTI  - A\nER  -\ntrailing junk\n", 1, 2, u"A"_s},
        {"first year line", "Y1  - 1999\nPY  - 2001\nY1  - 2005\nER  -\n", 1, 8, u"2001"_s},
        {"Y1 does not replace", "PY  - 2001\nY1  - 2005\nER  -\n", 1, 8, u"2001"_s},
        {"value with a hyphen", "SP  - -3\nER  -\n", 1, 6, u"-3"_s},
        // Without J2 or SO the journal is the full name reference managers write: JF, else JO, JA, T2.
        {"journal from JF", "JA  - J. Tests\nJF  - Journal of Tests\nER  -\n", 1, 3, u"Journal of Tests"_s},
        {"journal from JO", "T2  - Tests Series\nJO  - Journal of Tests\nER  -\n", 1, 3, u"Journal of Tests"_s},
        {"journal from T2", "T2  - Tests Series\nER  -\n", 1, 3, u"Tests Series"_s},
        {"J2 before them", "JF  - Journal of Tests\nJ2  - J Tests\nER  -\n", 1, 3, u"J Tests"_s},
        {"one record's JF is not the next one's", "JF  - A\nER  -\nTI  - B\nER  -\n", 2, 3, u"A"_s},
    };
    for (const auto &c : cases) {
        const QList<RisRecord> records = recordsOf(c.text);
        // A fatal check, because first() must not be called on an empty list.
        ASSERT_EQ(records.size(), c.records) << c.name;
        EXPECT_EQ(records.first()[size_t(c.kind)], c.value) << c.name;
    }
    // The table looks at first records only. These two lines look at the second one: it has its
    // own title, and the journal gathered for the first record must not carry over into it.
    EXPECT_EQ(recordsOf("TI  - One\nER  -\nTI  - Two\n").last()[RisKinds::Title], u"Two"_s);
    EXPECT_TRUE(recordsOf("JF  - A\nER  -\nTI  - B\nER  -\n").last()[RisKinds::Journal].isEmpty());
}

TEST(RisScanning, KindsFoundAndMeasured)
{
    // The second record spoils the volume with "12a" and has an empty issue; the third is not
    // closed by an ER line. Together they show what a single record does to the findings for the
    // whole text.
    const RisScan scan = ScanRisText("TY  - JOUR\nTI  - Zo\xC3\xAB\nVL  - 12\nIS  - 3\nSP  - 1\nEP  - 10\nER  -\n"
                                     "TY  - JOUR\nTI  - Ab\nVL  - 12a\nIS  - \nSP  - 100\nER  -\n"
                                     "TY  - BOOK\nM3  - unclosed\n");
    ASSERT_TRUE(scan.ok);
    EXPECT_EQ(scan.records, 3);
    EXPECT_EQ(scan.found(), (QList<int>{2, 4, 5, 6, 7, 15, 19}));
    EXPECT_FALSE(scan.kinds[4].number);   // "12a" in any record makes volume text for the file
    // The empty IS value of the second record does not count against the number: only "3" is
    // judged.
    EXPECT_TRUE(scan.kinds[5].number);
    EXPECT_TRUE(scan.kinds[6].number);
    // Characters and UTF-8 bytes are kept apart, and the longest value counts: "Zoë" has 3
    // characters but 4 bytes, because ë takes two, and "Ab" is shorter in both.
    EXPECT_EQ(scan.kinds[2].characters, 3);
    EXPECT_EQ(scan.kinds[2].bytes, 4);
    EXPECT_EQ(scan.kinds[19].characters, 8);   // the unclosed last record is measured
    EXPECT_EQ(scan.pages.characters, 4);       // "1-10" and "100-"
    EXPECT_TRUE(ScanRisText("no tags here\nat all\n").found().isEmpty());
}

TEST(RisScanning, PublicationYearsAndPages)
{
    // Shared by both halves of this test. Its one reference has pages 1 and 2, which later decides
    // the width of the merged pages variable and the number type of the start page.
    RisScan scan = ScanRisText("SP  - 1\nEP  - 2\nER  -\n");
    // Builds a record that holds nothing but the year and asks for that one kind, so the returned
    // list has a single value. The two flags in the options are the year as a date, then merged
    // pages.
    const auto value = [&scan](const QString &year, bool asDate) {
        RisRecord record;
        record[RisKinds::PublicationYear] = year;
        return RisCaseValues(record, scan, {{RisKinds::PublicationYear}, asDate, false}).first();
    };
    // The year is limited to 2200 at the top, and an excess month or day is pulled back to 12 and
    // 31. A missing month or day becomes 1. Limits do not make a date valid: 31 June passes both
    // and still gives no date, while the year alone remains 2005. Text without a year and a year
    // of 0 give an empty value.
    const struct {
        QString text;
        QVariant year;
        QVariant date;
    } cases[] = {
        {u"2005///"_s, 2005, QDate(2005, 1, 1)},
        {u"2005/06/15/"_s, 2005, QDate(2005, 6, 15)},
        {u"2005"_s, 2005, QDate(2005, 1, 1)},
        {u"2300"_s, 2200, QDate(2200, 1, 1)},
        {u"2005/13/40"_s, 2005, QDate(2005, 12, 31)},
        {u"2005/06/31/"_s, 2005, QVariant()},       // no such day: the date stays empty
        {u"spring"_s, QVariant(), QVariant()},
        {u"0"_s, QVariant(), QVariant()},
        {QString(), QVariant(), QVariant()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(value(c.text, false), c.year) << c.text.toStdString();
        EXPECT_EQ(value(c.text, true), c.date) << c.text.toStdString();
    }
    // Merged pages: a start page alone stands alone, and a reference without pages has none.
    const RisOptions merged{{RisKinds::StartPage, RisKinds::EndPage}, false, true};
    // An end page alone keeps its hyphen, "-9", so it cannot be mistaken for a start page. With
    // both missing the value is empty rather than a bare hyphen.
    const struct {
        QString start, end;
        QVariant pages;
    } pageCases[] = {
        {u"e0815"_s, u"e0823"_s, u"e0815-e0823"_s},
        {u"e0815"_s, QString(), u"e0815"_s},
        {QString(), u"9"_s, u"-9"_s},
        {QString(), QString(), QVariant()},
    };
    for (const auto &c : pageCases) {
        RisRecord record;
        record[RisKinds::StartPage] = c.start;
        record[RisKinds::EndPage] = c.end;
        EXPECT_EQ(RisCaseValues(record, scan, merged), QVariantList{c.pages}) << c.start.toStdString();
    }
    const QList<NewVariable> pages = RisVariables(scan, merged);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first().name, u"PAGES"_s);
    // Three characters for "1-2", the merged form of the only reference in the scan.
    EXPECT_EQ(pages.first().width, 3);
    // Merging wants both kinds ticked: with the end page left out, the start page stands alone.
    const RisOptions startOnly{{RisKinds::StartPage}, false, true};
    ASSERT_EQ(RisVariables(scan, startOnly).size(), 1);
    EXPECT_EQ(RisVariables(scan, startOnly).first().name, u"STARTPAGE"_s);
    // Unmerged, the start page is judged on its own value, "1", and can be a number; the merged
    // form above is a text with a hyphen.
    EXPECT_EQ(RisVariables(scan, startOnly).first().kind, NewVariableKind::Integer);
}

// ---- The import ----

const QByteArray References =
    "\xEF\xBB\xBFTY  - JOUR\r\n"
    "AU  - Smith, John\r\n"
    "AU  - Doe, Jane\r\n"
    "TI  - A study of things\r\n"
    "JO  - Journal of Tests\r\n"
    "VL  - 12\r\n"
    "SP  - 100\r\n"
    "EP  - 115\r\n"
    "PY  - 2005/06/15/\r\n"
    "AB  - First line of the abstract\r\n"
    "is a second line.\r\n"
    "KW  - testing\r\n"
    "KW  - RIS\r\n"
    "ER  - \r\n"
    "\r\n"
    "TY  - BOOK\r\n"
    "A1  - \xC5\x81\xC3\xB3\x64\xC5\xBA, Zo\xC3\xAB\r\n"
    "T1  - \xC3\x9Cn\xC3\xAF\x63ode title\r\n"
    "Y1  - 1999\r\n"
    "PB  - Press\r\n"
    "ER  - \r\n"
    "\r\n"
    "TY  - CHAP\r\n"
    "AU  - Last, Author\r\n"
    "TI  - Without an end\r\n"
    "VL  - 3\r\n"
    "PY  - 2012\r\n";

// Fixture for the tests that go through real files. It offers a way to write a sample file and a
// check on what an import left in the work folder.
class RisImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        // The base fixture is set up first. A failed assertion here keeps the test body from
        // running, so no test works on tables left by an earlier one.
        ASSERT_TRUE(ClearImportWorkFolder());
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        // Opened without the Text flag, so CR LF and the byte-order mark reach the disk exactly as
        // given. Truncate allows the same name to be written again within a test. The file is
        // closed when this function returns, before the caller reads it.
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path(name);
    }

    // Looks at files only, not at subfolders. A folder that does not exist counts as empty too.
    static bool workFolderEmpty() { return QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty(); }

    // Being a member, it lasts through SetUp, the test body and TearDown. It is built after the
    // base fixture and destroyed before it.
    StateScope m_state;
};

TEST_F(RisImport, OneCasePerReference)
{
    const QString file = write(u"refs.ris"_s, References);
    const RisScan scan = ScanRisFile(file);
    ASSERT_TRUE(scan.ok) << scan.error.toStdString();
    // Nine kinds are chosen, but 6 and 7, the start and end page, merge into one column. With
    // R3C_N0 in front that makes the nine fields expected below. The journal, kind 3, is in the
    // file and not chosen, so it gets no column.
    const RisOptions options{{1, 2, 4, 6, 7, 8, 9, 10, 11}, true, true};
    const ImportOutcome result = ImportRisFile(file, ImportWorkFolder(), scan, options);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The third reference has no ER line and must still become a case.
    EXPECT_EQ(result.cases, 3);
    const ImportedWorkBase imported = ReadImportedWorkBase();
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"AUTHOR"_s, u"TITLE"_s, u"VOLUME"_s, u"PAGES"_s,
                                            u"PUBYEAR"_s, u"ABSTRACT"_s, u"KEYWORDS"_s, u"PUBLISHER"_s}));
    ASSERT_EQ(imported.cases.size(), 3);
    EXPECT_EQ(imported.at(0, u"AUTHOR"_s).toString().trimmed(), u"Smith, John; Doe, Jane"_s);
    EXPECT_EQ(imported.at(1, u"AUTHOR"_s).toString().trimmed(), u"Łódź, Zoë"_s);
    // The width comes from the longest joined value, not from a single name: "Smith, John" is 11,
    // "; " is 2 and "Doe, Jane" is 9, together 22.
    EXPECT_EQ(imported.width(u"AUTHOR"_s), 22);
    EXPECT_EQ(imported.at(1, u"TITLE"_s).toString().trimmed(), u"Ünïcode title"_s);
    EXPECT_EQ(imported.at(0, u"VOLUME"_s), QVariant(12));
    // The second reference has no volume. In an Integer column it has to come back as an empty
    // value and not as 0, which would be a real volume number.
    EXPECT_FALSE(imported.at(1, u"VOLUME"_s).isValid());
    EXPECT_EQ(imported.variable(u"VOLUME"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(imported.at(0, u"PAGES"_s).toString().trimmed(), u"100-115"_s);
    EXPECT_FALSE(imported.at(1, u"PAGES"_s).isValid());   // no pages: nothing, not "-"
    EXPECT_EQ(imported.at(0, u"PUBYEAR"_s), QVariant(QDate(2005, 6, 15)));
    EXPECT_EQ(imported.at(1, u"PUBYEAR"_s), QVariant(QDate(1999, 1, 1)));
    EXPECT_EQ(imported.at(2, u"PUBYEAR"_s), QVariant(QDate(2012, 1, 1)));
    // The abstract is stored as a Blob although it has only 44 characters here; its type does not
    // depend on the length found.
    EXPECT_EQ(imported.variable(u"ABSTRACT"_s)->DataType, VarDataType::Blob);
    EXPECT_EQ(imported.at(0, u"ABSTRACT"_s).toString(), u"First line of the abstract is a second line."_s);
    EXPECT_EQ(imported.at(0, u"KEYWORDS"_s).toString().trimmed(), u"testing; RIS"_s);
    EXPECT_EQ(imported.at(2, u"TITLE"_s).toString().trimmed(), u"Without an end"_s);
}

TEST_F(RisImport, LongValuesBecomeLongText)
{
    QByteArray text;
    // Two limits are tested at once: the title has 150 characters in 150 bytes, the note only 128
    // characters, but ë takes two bytes each, which makes 256.
    text += "TI  - " + QByteArray(150, 'a') + "\nN1  - " + QString(128, QChar(0x00EB)).toUtf8() + "\nER  -\n";
    text += "TI  - short\nN1  - x\nER  -\n";
    const QString file = write(u"long.ris"_s, text);
    const RisScan scan = ScanRisFile(file);
    const QList<NewVariable> wide = RisVariables(scan, {{2, 18}, false, false});
    EXPECT_EQ(wide.at(0).kind, NewVariableKind::Text);   // 150 characters still fit
    EXPECT_EQ(wide.at(0).width, 150);
    EXPECT_EQ(wide.at(1).kind, NewVariableKind::LongText);   // 128 characters, 256 bytes
    QByteArray longer = text;
    // One letter more brings the title from 150 to 151 characters and over the limit. The second
    // title begins with "s", so the replacement does not touch it.
    longer.replace("TI  - a", "TI  - aa");
    EXPECT_EQ(RisVariables(ScanRisFile(write(u"longer.ris"_s, longer)), {{2}, false, false}).at(0).kind,
              NewVariableKind::LongText);
}

TEST_F(RisImport, ATableThatCannotBeCreatedBuildsNothing)
{
    const QString file = write(u"refs.ris"_s, References);
    const RisScan scan = ScanRisFile(file);
    const ImportOutcome result = ImportRisFile(file, path(u"no/such/folder"_s), scan, {{2}, false, false});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(u"Not successful"_s)) << result.error.toStdString();
    // Looks at the topmost missing folder, so a partly created path would be noticed as well.
    EXPECT_FALSE(QDir(path(u"no"_s)).exists());
}

TEST_F(RisImport, StopLeavesNothing)
{
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += "TI  - Title " + QByteArray::number(i) + "\nER  -\n";
    const QString file = write(u"many.ris"_s, text);
    {
        // The inner block ends this object's life before the next scan, which has to run to its
        // end for the import to have a complete scan.
        const StoppingProgress stopping(10);
        EXPECT_TRUE(ScanRisFile(file).stopped);
    }
    const RisScan scan = ScanRisFile(file);
    ASSERT_TRUE(scan.ok);
    const StoppingProgress stopping(60);
    const ImportOutcome result = ImportRisFile(file, ImportWorkFolder(), scan, {{2}, false, false});
    EXPECT_TRUE(result.stopped);
    // A stopped import must take back what it had already written, not merely report the stop.
    EXPECT_TRUE(workFolderEmpty());
}

// The same references as bibutils' ris2xml reads them: titles, first authors and years.
TEST_F(RisImport, AgreesWithRis2xml)
{
    const QString ris2xml = u"/usr/bin/ris2xml"_s;
    if (!QFileInfo(ris2xml).isExecutable())
        GTEST_SKIP() << "ris2xml is not installed (bibutils)";
    QByteArray text;
    // The remainders mix the features so that they meet in different combinations. For i = 10:
    // JOUR, one author, a title with "été", "Y1  - 1960/05/01/" and no abstract. For i = 0: BOOK,
    // two authors, the same accents, a plain 1950 and a two-line abstract.
    for (int i = 0; i < 40; ++i) {
        text += "TY  - " + QByteArray(i % 3 ? "JOUR" : "BOOK") + "\r\n";
        text += "AU  - Family" + QByteArray::number(i) + ", Given\r\n";
        if (i % 4 == 0)
            text += "AU  - Second" + QByteArray::number(i) + ", Other\r\n";
        text += "TI  - Title number " + QByteArray::number(i) + (i % 5 == 0 ? " \xC3\xA9t\xC3\xA9" : "") + "\r\n";
        text += (i % 2 ? "PY  - " : "Y1  - ") + QByteArray::number(1950 + i) + (i % 3 ? "/05/01/" : "") + "\r\n";
        if (i % 6 == 0)
            text += "AB  - An abstract\r\nover two lines\r\n";
        text += "ER  - \r\n\r\n";
    }
    const QString file = write(u"refs.ris"_s, text);
    const RisScan scan = ScanRisFile(file);
    // The year is imported as a number, not as a date, so that it can be compared with the four
    // digits the script returns.
    const ImportOutcome result = ImportRisFile(file, ImportWorkFolder(), scan, {{1, 2, 8}, false, false});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();

    const Peer peer = runPeer(ris2xml, {file});
    ASSERT_TRUE(peer.ran);
    ASSERT_EQ(peer.exitCode, 0) << peer.out.toStdString();
    // Reduces the XML to a JSON list with title, family name and year for each reference. find()
    // returns the first match, hence the first author, and the year is the first four characters
    // of the issue date. The text is cut from the first "<" to the last ">" so that output around
    // the XML does not disturb the parser.
    static const QString script = uR"(
import sys, json
import xml.etree.ElementTree as ET
ns = {'m': 'http://www.loc.gov/mods/v3'}
text = sys.stdin.buffer.read().decode('utf-8-sig')
root = ET.fromstring(text[text.index('<'):text.rindex('>') + 1])
out = []
for mods in root.findall('m:mods', ns):
    name = mods.find('m:name', ns)
    family = name.find("m:namePart[@type='family']", ns).text if name is not None else None
    out.append({'title': mods.findtext('m:titleInfo/m:title', namespaces=ns),
                'family': family,
                'year': (mods.findtext('m:originInfo/m:dateIssued', namespaces=ns) or '')[:4]})
print(json.dumps(out))
)"_s;
    QProcess python;
    python.start(ExchangeTest::Python, {u"-c"_s, script});
    ASSERT_TRUE(python.waitForStarted());
    QByteArray xml = peer.out;
    // Keeps the output up to and including the closing tag; anything that follows it is not part
    // of the XML.
    xml.truncate(xml.lastIndexOf("</modsCollection>") + int(strlen("</modsCollection>")));
    python.write(xml);
    // The script reads its input to the end, so it would wait until the channel is closed.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(300000));
    const QJsonArray references = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // Output that is not valid JSON becomes an empty array, so a failure of the script shows up
    // here. Equal counts also matter because the loop pairs the two sides by position.
    ASSERT_EQ(references.size(), 40);
    ASSERT_EQ(imported.cases.size(), 40);
    for (int i = 0; i < 40; ++i) {
        const QJsonObject reference = references.at(i).toObject();
        EXPECT_EQ(imported.at(i, u"TITLE"_s).toString().trimmed(), reference.value(u"title"_s).toString()) << i;
        // For "Family0, Given; Second0, Other" the first cut leaves "Family0, Given" and the
        // second one "Family0".
        const QString firstAuthor = imported.at(i, u"AUTHOR"_s).toString().section(u';', 0, 0);
        EXPECT_EQ(firstAuthor.section(u',', 0, 0), reference.value(u"family"_s).toString()) << i;
        EXPECT_EQ(QString::number(imported.at(i, u"PUBYEAR"_s).toInt()), reference.value(u"year"_s).toString()) << i;
    }
}

// ---- The dialog ----

class RisDialog : public RisImport
{
protected:
    // Runs the dialog on the file; act works on it while it is shown.
    bool run(const QString &file, const std::function<void(TImportRISDlg *)> &act, RisOptions *chosen = nullptr)
    {
        TImportRISDlg dialog;
        // Registered before Execute(), which does not return until the dialog has closed. The
        // references captured stay valid for that time; act itself has to close the dialog.
        WhenModal(u"ImportRISDlg"_s, [&act](QWidget *shown) { act(static_cast<TImportRISDlg *>(shown)); });
        const bool ok = dialog.Execute(file);
        // The options are read from the dialog after it has closed but while the object still
        // exists.
        if (chosen)
            *chosen = dialog.options();
        return ok;
    }

    static QListWidgetItem *item(TImportRISDlg *dialog, const QString &text)
    {
        // Only an exactly equal text matches, so "Title" does not find a longer entry. Without a
        // match the result is null.
        const QList<QListWidgetItem *> found = dialog->FieldsAvailable->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
};

TEST_F(RisDialog, ListsTheItemsFoundAndEnablesWhatApplies)
{
    const QString file = write(u"refs.ris"_s, References);
    // The setting holds the names of the ticked items with a semicolon before, between and after
    // them.
    WriteAppSetting(u"OPTIONS"_s, u"RIS"_s, u";Title;Volume;"_s);
    RisOptions chosen;
    const bool ok = run(
        file,
        [](TImportRISDlg *dialog) {
            QStringList texts;
            for (int row = 0; row < dialog->FieldsAvailable->count(); ++row)
                texts << dialog->FieldsAvailable->item(row)->text();
            // The entries are the kinds found in the file, in order of their kind numbers and not
            // of their tags in the file. Type therefore comes last although TY opens each
            // reference.
            EXPECT_EQ(texts, (QStringList{u"Authors"_s, u"Title"_s, u"Journal"_s, u"Volume"_s, u"Start page"_s, u"End page"_s,
                                          u"Publication Year"_s, u"Abstract"_s, u"Keywords"_s, u"Publisher"_s,
                                          u"Type"_s}));
            // The ticks kept from last time.
            EXPECT_EQ(item(dialog, u"Title"_s)->checkState(), Qt::Checked);
            EXPECT_EQ(item(dialog, u"Volume"_s)->checkState(), Qt::Checked);
            EXPECT_EQ(item(dialog, u"Authors"_s)->checkState(), Qt::Unchecked);
            EXPECT_TRUE(dialog->OkBtn->isEnabled());
            EXPECT_FALSE(dialog->IsPages->isEnabled());
            EXPECT_FALSE(dialog->IsPubyearDate->isEnabled());
            item(dialog, u"Start page"_s)->setCheckState(Qt::Checked);
            // One page kind is not enough: merging is offered once both the start and the end page
            // are ticked.
            EXPECT_FALSE(dialog->IsPages->isEnabled());
            item(dialog, u"End page"_s)->setCheckState(Qt::Checked);
            EXPECT_TRUE(dialog->IsPages->isEnabled());
            dialog->IsPages->setChecked(true);
            item(dialog, u"Publication Year"_s)->setCheckState(Qt::Checked);
            EXPECT_TRUE(dialog->IsPubyearDate->isEnabled());
            dialog->IsPubyearDate->setChecked(true);
            // Unticked again, the year's option is greyed and changes nothing.
            item(dialog, u"Publication Year"_s)->setCheckState(Qt::Unchecked);
            EXPECT_FALSE(dialog->IsPubyearDate->isEnabled());
            QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
        },
        &chosen);
    ASSERT_TRUE(ok);
    // Title and Volume come from the stored setting, the two page kinds were ticked above, and the
    // year, kind 8, was unticked again.
    EXPECT_EQ(chosen.kinds, (QList<int>{2, 4, 6, 7}));
    EXPECT_TRUE(chosen.mergePages);
    // The date box was ticked before it was greyed, yet it must not count, because the year is no
    // longer among the chosen kinds.
    EXPECT_FALSE(chosen.pubYearAsDate);
    // Accepting the dialog stores the ticks of this run over the old ones, again by name and in
    // the order of the list.
    EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"RIS"_s), u";Title;Volume;Start page;End page;"_s);
}

// A file that holds no RIS reference says so and shows no empty list: a letter, or another program's
// tagged export (Web of Science writes two-letter tags without the hyphen).
TEST_F(RisDialog, AFileWithoutRisReferencesSaysSo)
{
    // The second text has a line "ER", which counts as a record end, but none of its other lines
    // is a tag line, so there is nothing for it to close.
    const QByteArray files[] = {
        "Just a letter\nwith no tags\n",
        "FN Clarivate Analytics Web of Science\nVR 1.0\nPT J\nAU Smith, J\nTI A study of things\nSO JOURNAL OF "
        "TESTS\nPY 2005\nER\n\nEF\n",
    };
    WriteAppSetting(u"OPTIONS"_s, u"RIS"_s, u";Title;"_s);
    for (const QByteArray &text : files) {
        const QString file = write(u"other.ris"_s, text);
        // No WhenModal here: Execute() has to return false by itself, without a window that
        // someone must answer. The reason is then found in the dialog's scan.
        TImportRISDlg dialog;
        EXPECT_FALSE(dialog.Execute(file));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.scan().error, u"The file %1 holds no RIS reference."_s.arg(QDir::toNativeSeparators(file)));
    }
}

// The RIS files of rispy, a RIS reader and writer of another project.
TEST_F(RisImport, FilesWrittenByAnotherProgram)
{
    const QString folder = OutsideSamples(u"ris"_s);
    if (folder.isEmpty())
        GTEST_SKIP() << "the RIS files of shared/data/ris are not there";
    const QString full = QDir(folder).filePath(u"example_full.ris"_s);
    const RisScan scan = ScanRisFile(full);
    ASSERT_TRUE(scan.ok) << scan.error.toStdString();
    EXPECT_EQ(scan.records, 2);
    // The journal is in JF and JA only; the start page has no end page.
    const RisOptions options{{RisKinds::Authors, RisKinds::Journal, RisKinds::StartPage, RisKinds::EndPage,
                              RisKinds::PublicationYear},
                             false,
                             true};
    const ImportOutcome result = ImportRisFile(full, ImportWorkFolder(), scan, options);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();
    // PAGES is there although the references have no end page: merging depends on the kinds
    // chosen, and the start page then stands alone in each value.
    EXPECT_EQ(imported.fields,
              (QStringList{u"R3C_N0"_s, u"AUTHOR"_s, u"JOURNAL"_s, u"PAGES"_s, u"PUBYEAR"_s}));
    ASSERT_EQ(imported.cases.size(), 2);
    EXPECT_EQ(imported.at(0, u"AUTHOR"_s).toString().trimmed(), u"Marx, Karl; Lindgren, Astrid; Glattauer, Daniel"_s);
    EXPECT_EQ(imported.at(0, u"JOURNAL"_s).toString().trimmed(), u"Lorem"_s);
    EXPECT_EQ(imported.at(0, u"PAGES"_s).toString().trimmed(), u"e0815"_s);
    EXPECT_EQ(imported.at(1, u"PAGES"_s).toString().trimmed(), u"e0815341"_s);
    EXPECT_EQ(imported.at(1, u"PUBYEAR"_s), QVariant(2006));

    // A byte-order mark before the first tag; a note on lines of its own.
    RisScan bom = ScanRisFile(QDir(folder).filePath(u"example_bom.ris"_s));
    ASSERT_TRUE(bom.ok);
    EXPECT_EQ(bom.records, 1);
    EXPECT_TRUE(bom.found().contains(15));   // TY, right after the mark
    const QList<RisRecord> notes = recordsOf([&] {
        QFile file(QDir(folder).filePath(u"example_multiline.ris"_s));
        // A file that cannot be opened gives no bytes and so no records, which the size check
        // below reports.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes.at(0)[18], u"first line * second line * last line"_s);

    // The same files with their tags in lower case give the same references: no tag is read as the text
    // of the item before it.
    for (const QString &name : {u"example_full.ris"_s, u"example_multiline.ris"_s, u"example_bom.ris"_s}) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray upper = file.readAll();
        // Splitting at LF leaves a possible CR on each line, so joining again restores the same
        // bytes apart from the lowered tags.
        QList<QByteArray> lines = upper.split('\n');
        int lowered = 0;
        for (QByteArray &line : lines) {
            // The mark takes three bytes at the start of the file; the first tag begins after it.
            const qsizetype at = line.startsWith("\xEF\xBB\xBF") ? 3 : 0;
            // Five bytes are needed from there: two for the tag and three for the blanks and
            // hyphen. Continued lines normally lack that pattern and stay as they are.
            if (line.size() >= at + 5 && line.mid(at + 2, 3) == "  -") {
                line.replace(at, 2, line.mid(at, 2).toLower());
                ++lowered;
            }
        }
        // Together with the check for records below, this keeps the comparison from passing on
        // nothing: without lowered tags both sides would be the same bytes, and two empty lists
        // are equal too.
        EXPECT_GE(lowered, 3) << name.toStdString();
        const QList<RisRecord> expected = recordsOf(upper);
        EXPECT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_EQ(recordsOf(lines.join('\n')), expected) << name.toStdString();
    }
}

} // namespace
