/*
 * Checks the import of delimited text from the bytes of a file to the stored case table. The tests
 * climb in that order: decoding, splitting into records, reading numbers and choosing column
 * types, whole imports, and last the same CSV files as pandas reads them. The import tests share
 * one work folder: a fixture empties it, an import writes its files there, and the test reads them
 * back or checks that a refused import left none. The peer tests need Python with pandas, one of
 * them LibreOffice too, and are skipped without these.
 */
#include "exchange/import/column_typing.h"
#include "exchange/import/combined_text_file.h"
#include "exchange/import/delimited_reader.h"
#include "exchange/import/delimited_text.h"

#include "exchange_fixture.h"
#include "work_base_reading.h"
#include "platform/table/dbf_table.h"
#include "store/progress.h"
#include "store/project/project_creation.h"
#include "store/project/project_package.h"
#include "store/project/variables.h"

#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QCryptographicHash>
#include <QDate>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

using Records = QList<QStringList>;

// ---- Decoding ----

TEST(DelimitedDecoding, KeepsEveryCharacterOfEachEncoding)
{
    // Ł and ź have no place in Windows-1252, so this text can stand only in the Unicode cases; the
    // Windows-1252 case below brings a text of its own.
    const QString text = u"name,city\r\nZoë,Łódź €\r\n"_s;
    QStringEncoder utf16le(QStringEncoder::Utf16LE);
    QStringEncoder utf16be(QStringEncoder::Utf16BE);
    // The marks are part of the bytes but not of the expected text, so a mark left in front of
    // "name" fails here. In the last case 0xE9 is followed by a semicolon, which no UTF-8 sequence
    // allows; the bytes are therefore read as Windows-1252, where 0xE9 is é and 0x80 is €.
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8 with mark", "\xEF\xBB\xBF" + text.toUtf8(), text},
        {"UTF-8 without mark", text.toUtf8(), text},
        {"UTF-16 LE with mark", "\xFF\xFE" + QByteArray(utf16le.encode(text)), text},
        {"UTF-16 BE with mark", "\xFE\xFF" + QByteArray(utf16be.encode(text)), text},
        {"Windows-1252", "caf\xE9;\x80\r\n", u"café;€\r\n"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeImportText(c.bytes), c.text) << c.name;
}

// ---- Records ----

struct ReaderCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char *name;
    QString text;
    QChar separator;
    // When false, a quote is a character like others: the cell "a" in quotes keeps both of its
    // quotes.
    bool quoting;
    Records records;
};

class DelimitedReaderTest : public testing::TestWithParam<ReaderCase>
{
};

// The reader returns false both at the end of the text and at an error, so the loop alone cannot
// tell a complete reading from a broken one. The check of error() after it does.
TEST_P(DelimitedReaderTest, SplitsRecordsAndCells)
{
    DelimitedReader reader(GetParam().text, GetParam().separator, GetParam().quoting);
    Records records;
    QStringList cells;
    while (reader.next(cells))
        records << cells;
    EXPECT_TRUE(reader.error().isEmpty()) << reader.error().toStdString();
    EXPECT_EQ(records, GetParam().records);
}

// The cases fix what a maintainer could easily turn around: a line end at the end of the text
// opens no further record, while an empty line in the middle is a record of one empty cell. A
// separator at the end of a line gives a last empty cell. A quote opens a quoted cell at its start
// or after blanks, not in the middle: 5" screen stays as it is, and "ab"c becomes abc.
INSTANTIATE_TEST_SUITE_P(
    Import, DelimitedReaderTest,
    testing::Values(
        ReaderCase{"crlf", u"a,b\r\n1,2\r\n"_s, u',', true, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}},
        ReaderCase{"lf_without_last_end", u"a,b\n1,2"_s, u',', true, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}},
        ReaderCase{"lone_cr", u"a,b\r1,2\r"_s, u',', true, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}},
        ReaderCase{"separator_in_quotes", u"\"x,y\",z"_s, u',', true, {{u"x,y"_s, u"z"_s}}},
        ReaderCase{"doubled_quotes", u"\"say \"\"hi\"\"\",1"_s, u',', true, {{u"say \"hi\""_s, u"1"_s}}},
        ReaderCase{"line_breaks_and_a_blank_line_in_quotes", u"\"l1\r\n\r\nl3\",b\r\nc,d"_s, u',', true,
                   {{u"l1\r\n\r\nl3"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        ReaderCase{"lone_cr_in_quotes", u"\"a\rb\",c\rd,e"_s, u',', true, {{u"a\rb"_s, u"c"_s}, {u"d"_s, u"e"_s}}},
        ReaderCase{"quote_inside_an_unquoted_cell", u"5\" screen,x"_s, u',', true, {{u"5\" screen"_s, u"x"_s}}},
        ReaderCase{"text_after_the_closing_quote", u"\"ab\"c,d"_s, u',', true, {{u"abc"_s, u"d"_s}}},
        ReaderCase{"blanks_before_a_quote", u"a, \"b,c\""_s, u',', true, {{u"a"_s, u"b,c"_s}}},
        ReaderCase{"trailing_separator", u"a,b,"_s, u',', true, {{u"a"_s, u"b"_s, u""_s}}},
        ReaderCase{"empty_line", u"a\n\nb"_s, u',', true, {{u"a"_s}, {u""_s}, {u"b"_s}}},
        ReaderCase{"semicolons", u"a;\"b;c\";1,5"_s, u';', true, {{u"a"_s, u"b;c"_s, u"1,5"_s}}},
        ReaderCase{"tabs_without_quoting", u"\"a\"\tb//p//c"_s, u'\t', false, {{u"\"a\""_s, u"b//p//c"_s}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DelimitedReader, SaysWhereAnUnclosedQuoteBegan)
{
    DelimitedReader reader(u"a,b\r\n\"one\r\ntwo\",3\r\n4,\"never closed\r\n5,6\r\n"_s, u',', true);
    QStringList cells;
    ASSERT_TRUE(reader.next(cells));
    ASSERT_TRUE(reader.next(cells));
    EXPECT_EQ(reader.line(), 2);
    EXPECT_FALSE(reader.next(cells));
    EXPECT_TRUE(reader.error().contains(u"line 4"_s)) << reader.error().toStdString();
    // The error lasts: a further call does not go on with the text behind the broken record.
    EXPECT_FALSE(reader.next(cells));
}

TEST(DelimitedReader, GuessesTheSeparatorFromTheFirstLine)
{
    // Later lines have no say: a,b wins although the next line holds three semicolons. Separators
    // within quotes do not count, empty lines at the start are passed over, and a line without a
    // separator gives the comma. So does a tie, as in a,b;c with one of each.
    const struct {
        QString text;
        QChar separator;
    } cases[] = {
        {u"a;b;c\n1,5;2;3"_s, u';'},        {u"a,b\n1;2;3;4"_s, u','},          {u"a\tb\tc"_s, u'\t'},
        {u"\"x;y;z\",b"_s, u','},           {u"\r\n\r\na;b"_s, u';'},           {u"single"_s, u','},
        {u"a,b;c"_s, u','},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GuessSeparator(c.text), c.separator) << c.text.toStdString();
}

// The separator of a file whose first line is a cell of 48 MiB (a tenth of a gibibyte-long header, the bound
// scaled with it) is guessed from the line's start: the guess reads a few blocks, not the line, and the reader
// then refuses the cell at its bound, saying so.
TEST(DelimitedReader, GuessesTheSeparatorOfAHugeFirstLineFromItsStart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"long_header.csv"_s);
    {
        // The block closes the file at its end, so that its buffered bytes are on the disk before
        // the import opens it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("a;b;");
        const QByteArray block(1 << 20, 'h');
        for (int i = 0; i < 48; ++i)
            ASSERT_EQ(out.write(block), block.size());
        out.write("\n1;2\n");
    }
    ImportTextFile text;
    ASSERT_TRUE(text.open(file));
    DelimitedLimits limits;
    // 4 MiB of characters, a twelfth of the 48 MiB cell, so the refusal comes long before the cell
    // ends.
    limits.cellCharacters = 4 * 1024 * 1024;
    // A null separator asks the reader to guess it. The guess is made during construction, which
    // is why the bytes read are checked here, before the first call of next().
    DelimitedReader reader(text, QChar(), true, limits);
    EXPECT_LE(text.bytesRead(), 4 << 20) << "the guess read past the line's start";
    QStringList cells;
    EXPECT_FALSE(reader.next(cells));
    EXPECT_TRUE(reader.error().startsWith(u"Line 1 holds a cell of more than 4194304 characters"_s))
        << reader.error().toStdString();
    // The refused cell takes a little over 4 MiB at one byte a character. The bound of 16 MiB
    // leaves room for whole blocks and for the guess, yet lies far below the size of the file.
    EXPECT_LE(text.bytesRead(), 16 << 20) << "the cell was read past its bound";
}

// A file read a block at a time gives what its whole decoded text gives: the same records, lines, leads and
// errors, whatever the block cuts (a character of several bytes, CR LF, a quoted cell, a doubled quote), and
// the encoding decided from the whole file (a byte that is not UTF-8 near the end makes it Windows-1252).
TEST(DelimitedReader, ReadsAFileInBlocksAsItReadsTheWholeText)
{
    // The sample puts a difficulty at many places a block may cut: letters of two bytes, € of
    // three, the emoji of four bytes in UTF-8 and of a surrogate pair in UTF-16, line ends of
    // three kinds, doubled quotes, and a U+FEFF that is not at the start of the file. Blanks, a
    // star and quotes at the start of lines vary the lead of the records.
    const QString mixed = u"name;city;note\r\n Zoë;\"Łódź,\r\n € 😀\";\"say \"\"hi\"\"\"x\r\n\r\n*skip;\"a\rb\"\r"
                          u"\uFEFFmark;  \"q\"\"\";\n\"\";last"_s;
    QStringEncoder utf16le(QStringEncoder::Utf16LE);
    QStringEncoder utf16be(QStringEncoder::Utf16BE);
    DelimitedLimits small;
    // With 12 characters to a cell, the case "a long cell" passes its first cell, 1234567"89x,
    // which is 11 characters once the doubled quote counts as one, and fails at the second, which
    // has 13. Five cells in a row of at most 4 fail likewise.
    small.cellCharacters = 12;
    small.rowCells = 4;
    // In the case cut short, the mark and the text are two literals, because the a behind \xBF
    // would otherwise be taken for a further hex digit. Its last byte, 0xC3, begins a character of
    // two bytes that never comes.
    const struct {
        const char *name;
        QByteArray bytes;
        QChar separator;   // null: guessed
        bool quoting = true;
        DelimitedLimits limits = {};
    } cases[] = {
        {"UTF-8", mixed.toUtf8(), {}},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + mixed.toUtf8(), u';'},
        {"UTF-16 LE", "\xFF\xFE" + QByteArray(utf16le.encode(mixed)), {}},
        {"UTF-16 BE", "\xFE\xFF" + QByteArray(utf16be.encode(mixed)), u';'},
        {"Windows-1252 late", mixed.toUtf8() + "\r\ncaf\xE9;\x80", {}},
        {"UTF-8 with mark cut short", "\xEF\xBB\xBF" "a,b\r\n1,\xC3", {}},
        {"without quoting", mixed.toUtf8(), u';', false},
        {"a first line in quotes", "\"a,b\r\nc;d\";e;f\r\n1;2;3", {}},
        {"an unclosed quote", "a,b\r\n1,\"2\r\n3,4\r\n", {}},
        {"a long cell", "a,b\r\n\"1234567\"\"89\"x,\"0123456789abc\"\r\n", u',', true, small},
        {"too many cells", "a,b\r\n1,2,3,4,5\r\n", u',', true, small},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"blocks.csv"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        const QString text = DecodeImportText(c.bytes);
        // The reference needs a separator, so a null one is guessed from the decoded text. The
        // block reader below gets the null itself and has to reach the same guess from its blocks.
        const QChar separator = c.separator.isNull() ? GuessSeparator(text) : c.separator;
        DelimitedReader whole(text, separator, c.quoting, c.limits);
        struct Record
        {
            QStringList cells;
            int line;
            QChar lead;
            // Compares cells, line and lead together, so that the lists of records can be compared
            // in one step.
            bool operator==(const Record &) const = default;
        };
        QList<Record> expected;
        QStringList cells;
        while (whole.next(cells))
            expected.append({cells, whole.line(), whole.recordLead()});
        // Without a record here, two readers that both read nothing would pass as equal. Even the
        // cases that end in an error give their header first.
        ASSERT_FALSE(expected.isEmpty());
        // One byte a block cuts through every character of several bytes and every CR LF, the
        // small odd sizes shift the cuts along the text, and 1 MiB takes the whole sample at once.
        for (const qint64 blockBytes : {1, 2, 3, 5, 64, 1 << 20}) {
            SCOPED_TRACE(blockBytes);
            ImportTextFile blocks(blockBytes);
            ASSERT_TRUE(blocks.open(file));
            EXPECT_FALSE(blocks.holdsNul());
            DelimitedReader reader(blocks, c.separator, c.quoting, c.limits);
            // The second pass shows that rewind() sets back all that the first one moved:
            // position, line and error. An import reads its text more than once and depends on
            // this.
            for (int pass = 0; pass < 2; ++pass) {
                QList<Record> records;
                while (reader.next(cells))
                    records.append({cells, reader.line(), reader.recordLead()});
                EXPECT_EQ(records, expected);
                EXPECT_EQ(reader.error(), whole.error());
                // A reader stopped by an error has not come to the end of the file, so a share of
                // 1 is asked for only where the reading succeeded.
                if (whole.error().isEmpty())
                    EXPECT_EQ(reader.share(), 1.0);
                reader.rewind();
            }
        }
    }
    // A NUL anywhere, in any block, says the file is no text.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The NUL is added as an array of its own, since a NUL within the literal would end the text
    // there. It stands at offset 10, in the third block of four bytes, and holdsNul() must know of
    // it straight after open(), before a record is read.
    out.write(QByteArray("a,b\r\n1,2\r\n") + QByteArray(1, '\0') + "3,4");
    out.close();
    ImportTextFile blocks(4);
    ASSERT_TRUE(blocks.open(file));
    EXPECT_TRUE(blocks.holdsNul());
}

// ---- Numbers and column types ----

TEST(ImportNumbers, OneRuleReadsEveryNumber)
{
    // Decimals are counted in the written digits, before an exponent: 2.5E-2 has one. A decimal
    // mark or an exponent makes a number not whole, even in 1. and 1e3. Fifteen digits are
    // accepted and sixteen refused, because a double keeps any fifteen decimal digits but not any
    // sixteen. A leading zero refuses 007, which as a number would lose its zeros, while 0 and 0.5
    // pass.
    const struct {
        const char *text;
        bool number;
        double value;
        int decimals;
        bool whole;
    } cases[] = {
        {"12", true, 12, 0, true},           {"-3.5", true, -3.5, 1, false},   {"3,25", true, 3.25, 2, false},
        {".5", true, 0.5, 1, false},         {",5", true, 0.5, 1, false},      {"+4", true, 4, 0, true},
        {" 42 ", true, 42, 0, true},         {"1e3", true, 1000, 0, false},    {"2.5E-2", true, 0.025, 1, false},
        {"0", true, 0, 0, true},             {"0.5", true, 0.5, 1, false},     {"1.", true, 1, 0, false},
        {"12345678901", true, 12345678901.0, 0, true},
        {"123456789012345", true, 123456789012345.0, 0, true},
        {"007", false, 0, 0, false},         {"-01", false, 0, 0, false},      {"1234567890123456", false, 0, 0, false},
        {"1,234.5", false, 0, 0, false},     {"1.2.3", false, 0, 0, false},    {"12a", false, 0, 0, false},
        {"", false, 0, 0, false},            {".", false, 0, 0, false},        {"-", false, 0, 0, false},
        {"1e", false, 0, 0, false},          {"NaN", false, 0, 0, false},      {"inf", false, 0, 0, false},
        {"--1", false, 0, 0, false},         {"1 000", false, 0, 0, false},
    };
    for (const auto &c : cases) {
        ImportNumber number;
        EXPECT_EQ(ReadImportNumber(QString::fromLatin1(c.text), &number), c.number) << c.text;
        // For a refused text just the answer counts; what is left in the number is not part of the
        // rule, and callers should not use it.
        if (!c.number)
            continue;
        EXPECT_DOUBLE_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.decimals, c.decimals) << c.text;
        EXPECT_EQ(number.whole, c.whole) << c.text;
    }
}

class ColumnTypes : public ExchangeTest::Fixture
{
};

TEST_F(ColumnTypes, EveryValueDecidesItsColumn)
{
    // The numbers 0 to 148 and then a word in row 150, so a typer that looked at a sample from the
    // top would choose a number column. The width of 3 comes from the longest value, such as 148.
    const QStringList numbersThenText = [] {
        QStringList values;
        for (int i = 0; i < 149; ++i)
            values << QString::number(i);
        return values << u"x"_s;
    }();
    // Integer columns take 32-bit values except -214748364, which counts as missing there and so
    // turns its column into Number. Text widths are counted in UTF-8 bytes: Zoë needs 4. The
    // change to long text has two causes: 150 characters, or too many bytes, as with 140 times ë,
    // which is 280 bytes.
    const struct {
        const char *name;
        QStringList values;
        NewVariableKind kind;
        int width;      // Text only
        int decimals;   // Number only
    } cases[] = {
        {"whole numbers", {u"12"_s, u"-4"_s, QString()}, NewVariableKind::Integer, 0, 0},
        {"a word in row 150 demotes", numbersThenText, NewVariableKind::Text, 3, 0},
        {"a code with a leading zero", {u"12"_s, u"007"_s}, NewVariableKind::Text, 3, 0},
        {"decimals after either mark", {u"3.25"_s, u"1,5"_s}, NewVariableKind::Number, 0, 2},
        {"at most two decimals shown", {u"1.123456"_s}, NewVariableKind::Number, 0, 2},
        {"eleven digits stay whole", {u"12345678901"_s, u"2"_s}, NewVariableKind::Number, 0, 0},
        {"the largest integer", {u"2147483647"_s, u"-2147483647"_s}, NewVariableKind::Integer, 0, 0},
        {"one beyond", {u"2147483648"_s}, NewVariableKind::Number, 0, 0},
        {"the missing integer value", {u"-214748364"_s}, NewVariableKind::Number, 0, 0},
        {"empty", {QString(), QString()}, NewVariableKind::Text, 2, 0},
        {"dates in the program's format", {u"01/02/2020"_s, u"12/31/1999"_s}, NewVariableKind::Date, 0, 0},
        {"ISO dates", {u"2020-01-02"_s}, NewVariableKind::Date, 0, 0},
        {"a date and a word", {u"01/02/2020"_s, u"soon"_s}, NewVariableKind::Text, 10, 0},
        {"widths are bytes", {u"Zoë"_s, u"Ann"_s}, NewVariableKind::Text, 4, 0},
        {"149 characters", {QString(149, u'a')}, NewVariableKind::Text, 149, 0},
        {"150 characters", {QString(150, u'a')}, NewVariableKind::LongText, 0, 0},
        {"too wide for a character field", {QString(140, u'ë')}, NewVariableKind::LongText, 0, 0},
    };
    for (const auto &c : cases) {
        ColumnTyper typer;
        for (const QString &value : c.values)
            typer.add(value);
        // The 150 is the length in characters from which text becomes long text: 149 times a is
        // still a character field, 150 times a is not.
        const NewVariable variable = typer.decide(u"V"_s, u"v"_s, 150);
        EXPECT_EQ(int(variable.kind), int(c.kind)) << c.name;
        if (c.kind == NewVariableKind::Text) {
            EXPECT_EQ(variable.width, c.width) << c.name;
        }
        if (c.kind == NewVariableKind::Number) {
            EXPECT_EQ(variable.decimals, c.decimals) << c.name;
        }
    }
    // The marks do not depend on the locale: a comma locale reads both as a tab file's and a CSV's would.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ColumnTyper typer;
    typer.add(u"3.25"_s);
    typer.add(u"1,5"_s);
    // The larger count of decimals wins: 3.25 has two and 1,5 has one. Were either mark refused,
    // the column would be text.
    EXPECT_EQ(typer.decide(u"V"_s, {}, 150).decimals, 2);
    ImportNumber number;
    ASSERT_TRUE(ReadImportNumber(u"3.25"_s, &number));
    EXPECT_DOUBLE_EQ(number.value, 3.25);
}

// ---- The import ----

// What the work folder holds after an import: the fields, the cases as values, the variables as the
// structure and value-label files describe them.
using Imported = ImportedWorkBase;

class DelimitedImport : public ExchangeTest::Fixture
{
protected:
    // The work folder is shared by the tests, and the checks look at whatever it holds, so files
    // of an earlier test must go first. The base class is set up before that.
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(ClearImportWorkFolder());
    }

    // Imports a text straight from memory, without the steps of opening and decoding a file. With
    // the default options the separator is guessed.
    static DelimitedImportResult import(const QString &text, const DelimitedOptions &options = {})
    {
        return ImportDelimitedText(text, ImportWorkFolder(), options);
    }

    // The options follow from the file name; no data.tab has to exist. With them, lines that begin
    // with a star are comments.
    static DelimitedOptions tabOptions()
    {
        return DelimitedOptionsFor(u"data.tab"_s, false);
    }

    // Looks at files only, which is what an import writes; a subfolder would not be noticed.
    static bool workFolderEmpty()
    {
        return QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty();
    }

    static Imported readBack() { return ReadImportedWorkBase(); }

    StateScope m_state;
};

TEST_F(DelimitedImport, CommentAndEmptyLinesBeforeTheHeaderMakeNoCase)
{
    const DelimitedImportResult result = import(u"*exported by hand\r\n\r\nName\tAge\r\nAnn\t30\r\n*a note\r\nBo\t41\r\n"_s,
                                                tabOptions());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.cases, 2);
    const Imported imported = readBack();
    // The case id field R3C_N0 comes first in the table, before the columns of the source, whose
    // names are put in capitals.
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"NAME"_s, u"AGE"_s}));
    EXPECT_EQ(imported.at(0, u"NAME"_s).toString().trimmed(), u"Ann"_s);
    EXPECT_EQ(imported.at(1, u"AGE"_s).toInt(), 41);
    // In a comma-separated file a star is data.
    ASSERT_TRUE(ClearImportWorkFolder());
    ASSERT_TRUE(import(u"Mark\n*\n**\n"_s).ok);
    EXPECT_EQ(readBack().cases.size(), 2);
}

TEST_F(DelimitedImport, NoValueOfATypedColumnIsStoredEmpty)
{
    QString text = u"id;code;share;born;note\r\n"_s;
    // Rows count from 1 and cases from 0: the x of row 150 is case 149, and the 007 of row 3 is
    // case 2. The x turns CODE into text, so the numbers before it must come back as text as well.
    // SHARE mixes both decimal marks, which a semicolon as separator allows.
    for (int i = 1; i <= 160; ++i)
        text += QString::number(i) + u";"_s + (i == 150 ? u"x"_s : QString::number(i)) + u";"_s
                + (i % 2 ? u"1,5"_s : u"2.25"_s) + u";03/04/2001;"_s + (i == 3 ? u"007"_s : QString()) + u"\r\n"_s;
    const DelimitedImportResult result = import(text);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Imported imported = readBack();
    ASSERT_EQ(imported.cases.size(), 160);
    EXPECT_EQ(imported.variable(u"ID"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(imported.variable(u"CODE"_s)->DataType, VarDataType::String);
    EXPECT_EQ(imported.at(149, u"CODE"_s).toString().trimmed(), u"x"_s);
    EXPECT_EQ(imported.at(0, u"CODE"_s).toString().trimmed(), u"1"_s);
    EXPECT_EQ(imported.variable(u"SHARE"_s)->DataType, VarDataType::Float);
    EXPECT_EQ(imported.variable(u"SHARE"_s)->Decimals, 2);
    EXPECT_DOUBLE_EQ(imported.at(0, u"SHARE"_s).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(imported.at(1, u"SHARE"_s).toDouble(), 2.25);
    // 03/04/2001 is the 4th of March: the program's date format has the month first.
    EXPECT_EQ(imported.at(0, u"BORN"_s).toDate(), QDate(2001, 3, 4));
    EXPECT_EQ(imported.at(2, u"NOTE"_s).toString().trimmed(), u"007"_s);
    // An empty cell of a text column may come back as null or as blanks; both count as empty.
    EXPECT_TRUE(imported.at(3, u"NOTE"_s).isNull() || imported.at(3, u"NOTE"_s).toString().trimmed().isEmpty());
}

TEST_F(DelimitedImport, LongWholeNumbersKeepTheirValue)
{
    // Both numbers are beyond 2147483647, the largest 32-bit integer, so the column becomes Float.
    // A double holds whole numbers of this size exactly.
    ASSERT_TRUE(import(u"phone,n\n49301234567,1\n4930123456,2\n"_s).ok);
    const Imported imported = readBack();
    EXPECT_EQ(imported.variable(u"PHONE"_s)->DataType, VarDataType::Float);
    EXPECT_DOUBLE_EQ(imported.at(0, u"PHONE"_s).toDouble(), 49301234567.0);
    EXPECT_DOUBLE_EQ(imported.at(1, u"PHONE"_s).toDouble(), 4930123456.0);
}

TEST_F(DelimitedImport, NamesTheColumnsAndKeepsTheirHeaders)
{
    // Names are cut to ten characters, so "Date of birth" gives DATE_OF_BI. AGE differs from Age
    // only in case and gets a number. A column without a header is named by its position, VAR4. A
    // header equal to the case id's field must give way to it and becomes R3C_N02.
    const DelimitedImportResult result =
        import(u"Date of birth,Age,AGE,,,R3C_N0,123\n01/02/1990,1,2,x,,a,b\n,,,,,,\n"_s);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Imported imported = readBack();
    // The fifth column has neither a header nor a value and is left out; the fourth holds a value.
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"DATE_OF_BI"_s, u"AGE"_s, u"AGE2"_s, u"VAR4"_s,
                                            u"R3C_N02"_s, u"V3"_s}));
    EXPECT_EQ(imported.variable(u"DATE_OF_BI"_s)->ShortDescription, u"Date of birth"_s);
    EXPECT_EQ(imported.variable(u"AGE2"_s)->ShortDescription, u"AGE"_s);
    // The last row holds nothing but separators and is still a case; only an empty line makes
    // none.
    EXPECT_EQ(imported.cases.size(), 2);
}

TEST_F(DelimitedImport, ExtraCellsAreLeftOutAndCounted)
{
    // Two rows count as too long: 1,2,3 and 9,10,,11. The row 6,7, has a third cell as well, but
    // an empty one, so nothing is lost and it is not counted. The row 8 is too short, and its B is
    // stored as null.
    const DelimitedImportResult result = import(u"a,b\n1,2,3\n4,5\n6,7,\n8\n9,10,,11\n"_s);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.longRows, 2);
    EXPECT_EQ(result.notes, QStringList{u"2 rows had more cells than the header row; their extra cells were left out."_s});
    const Imported imported = readBack();
    EXPECT_EQ(imported.fields.size(), 3);
    EXPECT_EQ(imported.at(0, u"B"_s).toInt(), 2);
    EXPECT_TRUE(imported.at(3, u"B"_s).isNull());
}

// A header row and nothing below it (what pandas writes of an empty table) makes a project of the
// columns, and the user is told that it has no case.
TEST_F(DelimitedImport, AHeaderWithoutRowsSaysSo)
{
    // The second text has an empty line below the header, which must not pass for a row.
    for (const QString &text : {u"name,age\n"_s, u"name,age\r\n\r\n"_s}) {
        ASSERT_TRUE(ClearImportWorkFolder());
        const DelimitedImportResult result = import(text);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.cases, 0);
        EXPECT_EQ(result.notes, QStringList{u"The file holds a header row and no row below it: the project has no case."_s});
        EXPECT_EQ(readBack().fields, (QStringList{u"R3C_N0"_s, u"NAME"_s, u"AGE"_s}));
    }
    EXPECT_TRUE(import(u"name,age\n1,2\n"_s).notes.isEmpty());
}

// The progress box names each step of the import and, once the columns are known, their number.
TEST_F(DelimitedImport, TheProgressNamesTheStepsAndTheNumberOfVariables)
{
    struct Recording : ProgressDisplay
    {
        QStringList tasks;
        QStringList messages;
        // A message equal to the last one is dropped, so the test does not depend on how often the
        // import reports its progress, just on the order of the different texts.
        void showProgress(const QString &message, bool, double) override
        {
            if (!message.isEmpty() && (messages.isEmpty() || messages.last() != message))
                messages << message;
        }
        void setTask(const QString &text) override { tasks << text; }
    };
    Recording recording;
    ProgressDisplay *previous = CurrentProgressDisplay();
    SetProgressDisplay(&recording);
    QString text = u"name,age\n"_s;
    for (int row = 0; row < 600; ++row)
        text += u"P"_s + QString::number(row) + u',' + QString::number(row % 90) + u'\n';
    const DelimitedImportResult result = import(text);
    // The display is put back before the first ASSERT, because a failing ASSERT leaves the test at
    // once and the program would keep a pointer to a local object that is gone.
    SetProgressDisplay(previous);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(recording.tasks, (QStringList{u"Reading definition"_s, u"First pass"_s, u"Fixing variable names"_s,
                                            u"File creation"_s, u"Second pass"_s, u"Storing data file"_s}));
    // Six steps are named but three messages carry the number of variables: the columns are
    // counted first, and the short steps between the passes send no message of their own.
    EXPECT_EQ(recording.messages, (QStringList{u"First pass...\r\nNumber of variables: 2"_s,
                                               u"Second pass...\r\nNumber of variables: 2"_s,
                                               u"Storing data file...\r\nNumber of variables: 2"_s}));
}

TEST_F(DelimitedImport, LongTextKeepsItsLinesAndUnicode)
{
    // 160 characters are beyond the 150 a text column may have, so the story is stored as long
    // text. The empty line inside it must not end the record.
    const QString story = QString(160, u'ł') + u"\r\n\r\nThe end."_s;
    QString text = u"who,story\n\"Zoë\",\""_s + story + u"\"\n"_s;
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    QFile file(path(u"stories.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xFE" + QByteArray(utf16.encode(text)));
    file.close();
    const DelimitedImportResult result =
        ImportDelimitedFile(path(u"stories.csv"_s), ImportWorkFolder(), DelimitedOptionsFor(path(u"stories.csv"_s), false));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Imported imported = readBack();
    // For a long text variable, Decimals holds the kind of document instead of a number of
    // decimals.
    EXPECT_EQ(imported.variable(u"STORY"_s)->Decimals, DocumentKindDocument);
    EXPECT_EQ(imported.at(0, u"STORY"_s).toString(), QString(story).replace(u"\r\n"_s, u"\n"_s));   // one rule: LF
    EXPECT_EQ(imported.at(0, u"WHO"_s).toString().trimmed(), u"Zoë"_s);
}

// The member files a file of every kind of column makes, byte for byte: the case table with its memo file
// (more than one large piece of memo entries), the structure and the value-label file. Only the random
// case ids and the day of the last update are masked; the files are compared by their SHA-256.
TEST_F(DelimitedImport, AFileOfEveryKindOfColumnWritesTheSameFiles)
{
    QByteArray csv = "id,share,born,answer,note,story,empty,flag\r\n";
    static const char *answers[] = {"agree", "disagree", "Zoë", "Łódź €", ""};
    // The values follow from the row number alone, so each run writes the same bytes. The
    // different divisors (5, 7, 11, 13) spread the empty answers, stories, shares and dates over
    // the rows, so that they meet in changing combinations.
    for (int r = 0; r < 3000; ++r) {
        csv += QByteArray::number(r * 37 % 100000) + ',';
        csv += (r % 11 == 0 ? QByteArray() : QByteArray::number(double(r % 977) / 8.0, 'f', 3)) + ',';
        const QDate born = QDate(1950, 1, 1).addDays(r * 17 % 25000);
        csv += (r % 13 == 0 ? QByteArray() : born.toString(Qt::ISODate).toLatin1()) + ',';
        csv += QByteArray(answers[r % 5]) + ',';
        csv += "\"case " + QByteArray::number(r) + ", said \"\"yes\"\"\",";
        if (r % 7 != 0)   // long text, with a line break
            csv += '"' + QByteArray(150 + r % 1500, char('a' + r % 26)) + "\r\nend " + QByteArray::number(r) + '"';
        // The two commas close the story and leave the column "empty" without a value; flag takes
        // 0 and 1 in turn.
        csv += ",," + QByteArray(r % 2 ? "1" : "0") + "\r\n";
    }
    QFile file(path(u"every_kind.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csv);
    file.close();
    const DelimitedImportResult result =
        ImportDelimitedFile(file.fileName(), ImportWorkFolder(), DelimitedOptionsFor(file.fileName(), false));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.cases, 3000);

    // A missing file gives no bytes, so it shows up as a wrong size or hash below.
    const auto bytes = [](const QString &extension) {
        QFile member(ImportWorkBase() + extension);
        return member.open(QIODevice::ReadOnly) ? member.readAll() : QByteArray();
    };
    QByteArray table = bytes(u".DBF"_s);
    ASSERT_GT(table.size(), 32);
    // Reads a 16-bit number with its low byte first, as the DBF header stores the length of the
    // header at offset 8 and that of a record at offset 10.
    const auto word = [&](int at) { return int(quint8(table.at(at))) | int(quint8(table.at(at + 1))) << 8; };
    const int headerLength = word(8);
    const int recordLength = word(10);
    // Header, 3000 records and one byte that marks the end. The masking below relies on this
    // layout.
    ASSERT_EQ(table.size(), headerLength + 3000 * recordLength + 1);
    // Bytes 1 to 3 of a DBF header are the date of the last update.
    table.replace(1, 3, "000");
    // The first byte of a record is its deletion mark, so the ten characters of the case id begin
    // one byte later.
    for (int r = 0; r < 3000; ++r)
        table.replace(headerLength + r * recordLength + 1, 10, "##########");
    const auto sha = [](const QByteArray &data) {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    };
    EXPECT_EQ(sha(table), "2ca26029ade82bc5064190ae331eddfbaf975e0204626c9229a7cad6ca03bc00") << "case table";
    const QByteArray memo = bytes(u".FPT"_s);
    // More than 2 MiB, which makes sure that the sample still fills more than one piece of memo
    // entries; a smaller sample could match its hash and leave that path untested.
    EXPECT_GT(memo.size(), 1 << 21);
    EXPECT_EQ(sha(memo), "cf3ed0f734d241b06491ced2e28b77855c32a0ec83af13e2890160e9745ada13") << "memo file";
    EXPECT_EQ(sha(bytes(u".STR"_s)),
              "37a7d62d6b6d9c12c3eb6a8a70dfd66b92b132f2ab40280294ddfb3d5f9f9610") << "structure file";
    EXPECT_EQ(sha(bytes(u".VLB"_s)),
              "7eb70257593da06f682a3ddda54a9d260d4fc514f645237f5ca74b08f8da61a6") << "value-label file";
}

TEST_F(DelimitedImport, TheInterchangeFileCarriesLineBreaksAndTabs)
{
    TabInterchangeWriter writer;
    const QString file = path(u"interchange.tab"_s);
    ASSERT_TRUE(writer.open(file, {u"name"_s, u"note"_s}));
    // The second cell holds the two things that would break a plain tab file, a line end and a
    // tab. The quotes around Ann are data and must come back.
    ASSERT_TRUE(writer.writeRow({u"\"Ann\""_s, u"first\r\nsecond\tthird"_s}));
    ASSERT_TRUE(writer.close());
    // The file has to be read with the options made for this writer, which turn its line ends and
    // tabs back into characters of the cell. CR LF comes back as LF, as in other texts.
    const DelimitedImportResult result = ImportDelimitedFile(file, ImportWorkFolder(), TabInterchangeOptions());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Imported imported = readBack();
    EXPECT_EQ(imported.at(0, u"NAME"_s).toString().trimmed(), u"\"Ann\""_s);
    EXPECT_EQ(imported.at(0, u"NOTE"_s).toString().trimmed(), u"first\nsecond\tthird"_s);
}

TEST_F(DelimitedImport, AFileThatCannotBeReadLeavesNothing)
{
    // 2030 named columns, each followed by a comma, so that the line ends in one more cell without
    // a name.
    QString tooWide;
    for (int i = 0; i < 2030; ++i)
        tooWide += u"c"_s + QString::number(i) + u',';
    const struct {
        const char *name;
        QString text;
        QString message;
    } cases[] = {
        {"no header", u"\r\n\r\n"_s, u"no header row"_s},
        {"an unclosed quote", u"a,b\n1,\"2\n3,4\n"_s, u"line 2"_s},
        {"too many columns", tooWide + u"\n1\n"_s, u"Too many variables - maximum 2030"_s},
    };
    for (const auto &c : cases) {
        const DelimitedImportResult result = import(c.text);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.error.contains(c.message)) << c.name << ": " << result.error.toStdString();
        EXPECT_TRUE(workFolderEmpty()) << c.name;
    }
    // The test makes no file at this path. Only the failure is asked for, not the wording of the
    // error.
    const DelimitedImportResult binary =
        ImportDelimitedFile(TestDataFolder() + u"/missing.csv"_s, ImportWorkFolder(), DelimitedOptions());
    EXPECT_FALSE(binary.ok);
    QFile file(path(u"binary.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the literal holds a NUL, at which a QByteArray made without it
    // would end; the NUL is what shows the file to be no text.
    file.write(QByteArray("PK\x03\x04\x00\x00binary", 12));
    file.close();
    const DelimitedImportResult notText = ImportDelimitedFile(path(u"binary.csv"_s), ImportWorkFolder(), {});
    EXPECT_TRUE(notText.error.contains(u"not a text file"_s)) << notText.error.toStdString();
}

// Sizes no survey has are refused with a message that says what was too large: a line of commas, a cell
// the size of a file, a header cell that would become a description of megabytes. The first two with
// their real bounds, the cells with the bounds lowered so that the text stays small.
TEST_F(DelimitedImport, CellsRowsAndHeadersBeyondTheirBoundsAreRefused)
{
    DelimitedOptions lowered;
    // With a bound of 1000 the texts stay short. The lengths lie just beyond their bounds or are
    // put together: 600 x, a quote, a line end and 600 y pass 1000 only as one cell, so the count
    // must go on across doubled quotes and lines.
    lowered.limits.cellCharacters = 1000;
    const struct {
        const char *name;
        QString text;
        DelimitedOptions options;
        QString message;
    } cases[] = {
        {"a line of commas", QString(70000, u','), {},
         u"Line 1 holds more than 65536 cells, more than the program reads from one line."_s},
        {"a row of too many cells", u"a,b\n"_s + QString(70000, u','), {},
         u"Line 2 holds more than 65536 cells"_s},
        {"a long header", QString(4097, u'h') + u",b\n1,2\n"_s, {},
         u"Column 1 of the header row is named by more than 4096 characters, more than a variable's name and "
         "description take."_s},
        {"a long cell", u"a,b\n1,"_s + QString(1001, u'x') + u'\n', lowered,
         u"Line 2 holds a cell of more than 1000 characters, more than the program reads from one cell."_s},
        {"a long quoted cell", u"a,b\n\"1\",\""_s + QString(600, u'x') + u"\"\"\n"_s + QString(600, u'y') + u"\"\n"_s,
         lowered, u"Line 2 holds a cell of more than 1000 characters"_s},
        {"a long tail after a quote", u"a,b\n\"1\"x"_s + QString(1000, u'x') + u",2\n"_s, lowered,
         u"Line 2 holds a cell of more than 1000 characters"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DelimitedImportResult result = import(c.text, c.options);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.startsWith(c.message)) << result.error.toStdString();
        EXPECT_TRUE(workFolderEmpty());
    }
    // At their bounds they are read.
    const DelimitedImportResult atBounds = import(u"a,b\n1,"_s + QString(1000, u'x') + u'\n', lowered);
    // Exactly 1000 characters in a cell and, below, exactly 4096 in a header are still accepted,
    // which fixes both bounds from their other side.
    ASSERT_TRUE(atBounds.ok) << atBounds.error.toStdString();
    ASSERT_TRUE(ClearImportWorkFolder());
    EXPECT_TRUE(import(QString(4096, u'h') + u",b\n1,2\n"_s).ok);
}

TEST_F(DelimitedImport, StopLeavesNothing)
{
    // The progress box's Stop button, pressed while the cases are stored.
    const StoppingProgress stopping(50);
    QString text = u"n\n"_s;
    for (int i = 0; i < 3000; ++i)
        text += QString::number(i) + u'\n';
    const DelimitedImportResult result = import(text);
    EXPECT_FALSE(result.ok);
    // stopped tells the user's wish from a failure; ok is false in both cases.
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(workFolderEmpty());
}

TEST_F(DelimitedImport, TheCombinedFileGivesDescriptionsAndLabels)
{
    const QString file = path(u"Study.nrjs"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The structure part is matched to the columns by name, whatever the case: GENDER describes
    // Gender. NOBODY has no column and is passed over. A label is split at its first colon, so 9
    // gets "time: unknown", and "bad pair", which has none, is dropped. Age is not described and
    // keeps its header as its description.
    out.write("[Tessera_Structure]\r\n"
              "GENDER\tGender of the respondent\t1:female;2:male;9:time: unknown;bad pair\r\n"
              "Town\tWhere they live\t\r\n"
              "NOBODY\tNo such column\t1:x\r\n"
              "\r\n"
              "[Tessera_Data]\r\n"
              "Gender\tTown\tAge\r\n"
              "1\t\"Bonn\r\n\r\nam Rhein\"\t33\r\n"
              "2\tKöln\t41\r\n");
    out.close();
    ASSERT_TRUE(IsCombinedTextFile(file));
    EXPECT_FALSE(IsCombinedTextFile(path(u"Study.nrjs.txt"_s)));
    const DelimitedImportResult result = ImportCombinedText(file, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Imported imported = readBack();
    ASSERT_EQ(imported.cases.size(), 2);
    EXPECT_EQ(imported.at(0, u"TOWN"_s).toString().trimmed(), u"Bonn\n\nam Rhein"_s);
    EXPECT_EQ(imported.variable(u"GENDER"_s)->ShortDescription, u"Gender of the respondent"_s);
    EXPECT_EQ(imported.variable(u"GENDER"_s)->ValueLabels,
              (QStringList{u"1 = 'female'"_s, u"2 = 'male'"_s, u"9 = 'time: unknown'"_s}));
    EXPECT_EQ(imported.variable(u"TOWN"_s)->ShortDescription, u"Where they live"_s);
    EXPECT_EQ(imported.variable(u"AGE"_s)->ShortDescription, u"Age"_s);
    // The label block counts the lines it holds, so the next variable's header is read as a header.
    QFile labels(ImportWorkBase() + u".VLB"_s);
    ASSERT_TRUE(labels.open(QIODevice::ReadOnly));
    // Three labels, without the dropped pair. A count of four would make a reader take the
    // following header for a label.
    EXPECT_TRUE(labels.readAll().startsWith("GENDER\t3\r\n"));
}

// ---- Outside writers: every value as pandas reads it ----

class DelimitedPeers : public DelimitedImport
{
protected:
    // Imports the file and compares every value with pandas' own reading of it; a skip reason when there
    // is no pandas.
    void expectSameAsPandas(const QString &csv, QString *skip)
    {
        // pandas marks a missing value as NaN, which JSON cannot hold, so the script prints null
        // for it. Other numbers become floats, and texts, dates among them, stay as they are.
        static const QString reader = uR"(
import sys, json, math
import pandas as pd
df = pd.read_csv(sys.argv[1])
def cell(x):
    if isinstance(x, str):
        return x
    if x is None:
        return None
    x = float(x)
    return None if math.isnan(x) else x
print(json.dumps({"names": list(df.columns), "columns": {c: [cell(x) for x in df[c]] for c in df.columns}}))
)"_s;
        const QJsonObject pandas = runPandas(reader, {csv}, skip);
        if (!skip->isEmpty() || pandas.isEmpty())
            return;
        const DelimitedImportResult result =
            ImportDelimitedFile(csv, ImportWorkFolder(), DelimitedOptionsFor(csv, false));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const Imported imported = readBack();
        const QJsonArray names = pandas.value(u"names"_s).toArray();
        // One field more than pandas has columns: the case id. It stands first, so the column c of
        // pandas is the field c + 1 here. This holds as long as the import leaves no column out,
        // so a file compared here may not have a column without header and values.
        ASSERT_EQ(imported.fields.size(), names.size() + 1);
        for (qsizetype c = 0; c < names.size(); ++c) {
            const QString header = names.at(c).toString();
            const QString field = imported.fields.at(c + 1);
            EXPECT_EQ(imported.variable(field)->ShortDescription, header);
            const QJsonArray values = pandas.value(u"columns"_s).toObject().value(header).toArray();
            ASSERT_EQ(values.size(), imported.cases.size()) << header.toStdString();
            for (qsizetype r = 0; r < values.size(); ++r) {
                const QJsonValue expected = values.at(r);
                const QVariant ours = imported.at(int(r), field);
                const std::string where = header.toStdString() + " row " + std::to_string(r + 1);
                if (expected.isNull()) {
                    EXPECT_TRUE(!ours.isValid() || ours.isNull()) << where << ": " << ours.toString().toStdString();
                } else if (expected.isDouble()) {
                    EXPECT_DOUBLE_EQ(ours.toDouble(), expected.toDouble()) << where;
                } else if (ours.typeId() == QMetaType::QDate) {
                    EXPECT_EQ(ours.toDate().toString(Qt::ISODate), expected.toString()) << where;
                } else {
                    QString text = ours.toString();
                    // Just the blanks at the end are removed; a blank lost or added at the start
                    // still counts as a difference.
                    while (text.endsWith(u' '))
                        text.chop(1);   // a character field is padded
                    EXPECT_EQ(text, expected.toString()) << where;
                }
            }
        }
    }
};

TEST_F(DelimitedPeers, ACsvWrittenByPandasReadsAsPandasReadsIt)
{
    // The fixed seed gives the same scores on each run. The names bring a comma, quotes and a line
    // end, which pandas has to quote, and each fifth one is missing. The stories have more than
    // 200 characters, enough for long text, and hold an empty line.
    static const QString writer = uR"(
import sys, random
import pandas as pd
random.seed(7)
n = 300
names = ["Ann", "Zo\u00eb, Jr.", 'say "hi"', "\u0141\u00f3d\u017a\nline two", ""]
pd.DataFrame({
    "id": range(1, n + 1),
    "Full name": [names[i % len(names)] or None for i in range(n)],
    "score": [None if i % 7 == 0 else round(random.uniform(-100, 100), 2) for i in range(n)],
    "big": [49300000000 + i for i in range(n)],
    "when": ["2021-%02d-%02d" % (1 + i % 12, 1 + i % 28) for i in range(n)],
    "ratio": [round(i / 8, 3) for i in range(n)],
    "code": ["A%d" % i for i in range(n)],
    "story": [("word " * 40 + "\n\nend %d" % i) if i % 5 == 0 else None for i in range(n)],
}).to_csv(sys.argv[1], index=False)
print("{}")
)"_s;
    const QString csv = path(u"pandas.csv"_s);
    QString skip;
    (void)runPandas(writer, {csv}, &skip);   // the file is what counts
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    ASSERT_TRUE(QFile::exists(csv));
    // A failed ASSERT in this helper ends the helper and not the test, so the checks below run
    // even then.
    expectSameAsPandas(csv, &skip);
    const Imported imported = readBack();
    // Equal values do not prove the types, so these are checked apart: the numbers from
    // 49300000000 on are too large for an integer column, and the dates must be stored as dates,
    // not as text.
    EXPECT_EQ(imported.variable(u"BIG"_s)->DataType, VarDataType::Float);
    EXPECT_EQ(imported.variable(u"WHEN"_s)->DataType, VarDataType::Date);
    EXPECT_EQ(imported.variable(u"STORY"_s)->Decimals, DocumentKindDocument);
    EXPECT_EQ(imported.variable(u"ID"_s)->DataType, VarDataType::Integer);
}

TEST_F(DelimitedPeers, ACsvWrittenByLibreOfficeFromASpreadsheetReadsAsPandasReadsIt)
{
    const QString soffice = u"/usr/bin/soffice"_s;
    if (!QFileInfo(soffice).isExecutable())
        GTEST_SKIP() << "LibreOffice is not installed (libreoffice-calc-nogui)";
    // A spreadsheet made here: a flat document converted to .ods, then the .ods saved as CSV.
    const auto cell = [](const QString &text) {
        // A text that reads as a number becomes a number cell, so that LibreOffice writes it from
        // its value. Other texts are escaped, because quotes or an ampersand could break the XML.
        bool number = false;
        text.toDouble(&number);
        if (text.isEmpty())
            return u"<table:table-cell/>"_s;
        if (number)
            return u"<table:table-cell office:value-type=\"float\" office:value=\"%1\"><text:p>%1</text:p></table:table-cell>"_s.arg(text);
        return u"<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>"_s.arg(text.toHtmlEscaped());
    };
    const QList<QStringList> rows = {
        {u"Name"_s, u"Count"_s, u"Share"_s, u"Place"_s},
        {u"Zoë, \"Z\""_s, u"3"_s, u"1.5"_s, u"Łódź"_s},
        {u"Bo;b"_s, u"12"_s, u"0.25"_s, QString()},
        {u"Ann"_s, QString(), u"-7.125"_s, u"Köln am Rhein"_s},
    };
    QString table;
    for (const QStringList &row : rows) {
        table += u"<table:table-row>"_s;
        for (const QString &text : row)
            table += cell(text);
        table += u"</table:table-row>\n"_s;
    }
    const QString flat = path(u"sheet.fods"_s);
    QFile out(flat);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write((uR"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Sheet1">
)"_s + table + u"</table:table></office:spreadsheet></office:body></office:document>\n"_s).toUtf8());
    out.close();
    // A profile of its own within the temporary folder keeps the run away from the user's settings
    // and from a LibreOffice that is already open.
    const QString profile = u"-env:UserInstallation=file://"_s + path(u"profile"_s);
    const Peer ods = runPeer(soffice, {profile, u"--headless"_s, u"--convert-to"_s, u"ods"_s, u"--outdir"_s,
                                       path(u"ods"_s), flat});
    ASSERT_TRUE(ods.ran && QFile::exists(path(u"ods/sheet.ods"_s))) << ods.out.toStdString();
    // The filter options set the comma (44) as separator and the double quote (34) as text
    // delimiter, so that the name with a comma and quotes in it has to be written as a quoted
    // cell.
    const Peer csv = runPeer(soffice, {profile, u"--headless"_s, u"--convert-to"_s,
                                       u"csv:Text - txt - csv (StarCalc):44,34,76,1"_s, u"--outdir"_s,
                                       path(u"csv"_s), path(u"ods/sheet.ods"_s)});
    ASSERT_TRUE(csv.ran && QFile::exists(path(u"csv/sheet.csv"_s))) << csv.out.toStdString();
    QString skip;
    expectSameAsPandas(path(u"csv/sheet.csv"_s), &skip);
    // Checked before the folder is read, since a skipped comparison has imported nothing.
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const Imported imported = readBack();
    ASSERT_EQ(imported.cases.size(), 3);
    EXPECT_EQ(imported.at(0, u"NAME"_s).toString().trimmed(), u"Zoë, \"Z\""_s);
    EXPECT_EQ(imported.variable(u"SHARE"_s)->DataType, VarDataType::Float);
}

} // namespace
