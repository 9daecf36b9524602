/*
 * Checks spreadsheet import from the bottom up: first the helpers for addresses, day serials and
 * number formats, then the parsers of single .xlsx and .ods parts on XML held in memory, then
 * whole workbooks. The workbooks are put together by hand, by Python libraries or by LibreOffice,
 * opened through a SheetReader and passed to ImportSheet, and the resulting case table is read
 * back and compared. Tests of small files that expand to very much text lower the reader's
 * textBudget between open and import, so that refusals, memory use and leftover files can be
 * checked at a small scale. SheetImport and SheetPeers are the fixtures for work with files; both
 * count on the import work folder being empty before an import. Peer checks skip themselves when
 * the other program is not installed.
 */
#include "exchange/forms/import_excel_dlg.h"
#include "exchange/import/delimited_text.h"
#include "exchange/import/import_support.h"
#include "exchange/import/ods_sheet.h"
#include "exchange/import/sheet_reader.h"
#include "exchange/import/xls_sheet.h"
#include "exchange/import/xlsx_sheet.h"

#include "dbf_peer.h"
#include "exchange_fixture.h"
#include "work_base_reading.h"
#include "store/progress.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include "exchange/import/xml_guard.h"

#include "support/file_size_limit.h"
#include "support/hand_made_zip.h"
#include "support/modal_windows.h"
#include "support/peak_memory.h"
#include "support/state_scope.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// ---- Columns, ranges and day serials ----

TEST(SheetAddresses, ColumnLettersAndRanges)
{
    // Letters count in base 26 with A as 1 and no zero: AAB is 1*676 + 1*26 + 2 = 704, and XFD is
    // 24*676 + 6*26 + 4 = 16384, the last column. XFE is one past it and gives 0, as do lower-case
    // letters, four letters and an empty text.
    const struct {
        QString letters;
        int number;
    } columns[] = {{u"A"_s, 1}, {u"Z"_s, 26}, {u"AA"_s, 27}, {u"IV"_s, 256}, {u"IW"_s, 257}, {u"AAB"_s, 704},
                   {u"XFD"_s, 16384}, {u"XFE"_s, 0}, {u"a"_s, 0}, {u"AAAA"_s, 0}, {QString(), 0}};
    for (const auto &c : columns) {
        EXPECT_EQ(SheetColumnNumber(c.letters), c.number) << c.letters.toStdString();
        // 0 means "no such column" and has no letters to turn back into, so the way back from
        // number to letters is checked for valid columns alone.
        if (c.number > 0) {
            EXPECT_EQ(SheetColumnLetters(c.number), c.letters);
        }
    }

    // A range is first row, first column, last row, last column: B2:D5 becomes {2, 2, 5, 4}. Lower
    // case and spaces are accepted here, although SheetColumnNumber itself refuses lower case.
    // Refused are a row 0 or a missing row, a single cell, a column past XFD and a row past
    // 1048576.
    const struct {
        QString text;
        bool ok;
        SheetRange range;
    } ranges[] = {
        {u"B2:D5"_s, true, {2, 2, 5, 4}},
        {u" b2 : d5 "_s, true, {2, 2, 5, 4}},
        {u"D5:B2"_s, true, {2, 2, 5, 4}},            // corners in either order
        {u"IW1:IX2"_s, true, {1, 257, 2, 258}},      // beyond the 256 columns of old workbooks
        {u"A1:AAB1048576"_s, true, {1, 1, 1048576, 704}},
        {u"A0:B"_s, false, {}},
        {u"A1:B0"_s, false, {}},
        {u"B2:D"_s, false, {}},
        {u"A1"_s, false, {}},
        {u"A1:XFE2"_s, false, {}},
        {u"A1:B1048577"_s, false, {}},
        {u"1A:B2"_s, false, {}},
    };
    for (const auto &c : ranges) {
        SheetRange range;
        // A wrong verdict ends the test at once, since the corners compared below mean something
        // only when the parse went as expected. After a refusal nothing is asked of the contents
        // of range.
        ASSERT_EQ(ParseSheetRange(c.text, &range), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(range, c.range) << c.text.toStdString();
        }
    }
}

TEST(SheetAddresses, DaySerialsByTheirFormats)
{
    // The whole part of a serial counts days and the fraction is the time of day: 43831.75 is
    // 2020-01-01 at 18:00. In the 1904 system the same day is 42369, which is 1462 less. Serials
    // 59 and 61 lie on either side of 60, the 29 February 1900 that spreadsheets count though it
    // did not exist. Serials that give no usable date, such as -1 or 3000000 (past the year 9999),
    // come back as plain numbers.
    const struct {
        double serial;
        SerialKind kind;
        bool date1904;
        QString text;
    } cases[] = {
        {43831, SerialKind::Date, false, u"2020-01-01"_s},
        {43831.75, SerialKind::Date, false, u"2020-01-01"_s},             // the format shows the day alone
        {43831.75, SerialKind::DateTime, false, u"2020-01-01 18:00:00"_s},
        {43831.0, SerialKind::DateTime, false, u"2020-01-01 00:00:00"_s},
        {0.5, SerialKind::Time, false, u"12:00:00"_s},
        {1.0 / 3, SerialKind::Time, false, u"08:00:00"_s},
        {1.5, SerialKind::Time, false, u"36:00:00"_s},                    // a duration
        {0.5 + 1.0 / 86400 / 2, SerialKind::Time, false, u"12:00:00.500"_s},
        {0, SerialKind::Date, true, u"1904-01-01"_s},
        {42369, SerialKind::Date, true, u"2020-01-01"_s},
        {59, SerialKind::Date, false, u"1900-02-28"_s},
        {61, SerialKind::Date, false, u"1900-03-01"_s},
        {-1, SerialKind::Date, false, u"-1"_s},
        {3e6, SerialKind::Date, false, u"3000000"_s},
        {43831.25, SerialKind::Number, false, u"43831.25"_s},
        {0.1 + 0.2, SerialKind::Number, false, u"0.3"_s},                 // 15 digits, as a spreadsheet shows
        {1e20, SerialKind::Number, false, u"1e+20"_s},
        {-0.0, SerialKind::Number, false, u"0"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SerialCellText(c.serial, c.kind, c.date1904), c.text) << c.serial;
}

TEST(SheetAddresses, NumberFormatsTellDatesTimesAndBothApart)
{
    // With an empty code the built-in id alone decides; 164 is the first id open to custom
    // formats, so there the code decides. The letter m is a month in "mmm yyyy" but minutes in
    // "mm:ss" and "[mm]". Letters that are quoted, escaped or part of a colour name must not
    // count: "days", \d and [Red] each hold a d and still leave the format a number.
    const struct {
        int id;
        QString code;
        SerialKind kind;
    } cases[] = {
        {14, {}, SerialKind::Date},
        {17, {}, SerialKind::Date},
        {18, {}, SerialKind::Time},
        {21, {}, SerialKind::Time},
        {22, {}, SerialKind::DateTime},
        {45, {}, SerialKind::Time},
        {2, {}, SerialKind::Number},
        {164, u"yyyy-mm-dd"_s, SerialKind::Date},
        {164, u"mmm yyyy"_s, SerialKind::Date},
        {164, u"dd/mm/yyyy hh:mm"_s, SerialKind::DateTime},
        {164, u"[$-409]m/d/yy h:mm AM/PM;@"_s, SerialKind::DateTime},
        {164, u"h:mm AM/PM"_s, SerialKind::Time},
        {164, u"mm:ss"_s, SerialKind::Time},
        {164, u"[h]:mm"_s, SerialKind::Time},
        {164, u"[mm]"_s, SerialKind::Time},
        {164, u"0.00"_s, SerialKind::Number},
        {164, u"General"_s, SerialKind::Number},
        {164, u"#,##0 \"days\""_s, SerialKind::Number},
        {164, u"[Red]0.00;[Blue]-0.00"_s, SerialKind::Number},
        {164, u"0\\d"_s, SerialKind::Number},
        {164, u"0.00E+00"_s, SerialKind::Number},
    };
    // The kinds are compared as int so that a failure prints plain numbers beside the id and the
    // code.
    for (const auto &c : cases)
        EXPECT_EQ(int(NumberFormatKind(c.id, c.code)), int(c.kind)) << c.id << " " << c.code.toStdString();
}

// ---- The parts of a workbook, read alone ----

using Rows = QList<QPair<int, QStringList>>;   // row number, then "column:text" per cell

// Runs the sheet parser over XML in memory and collects what it hands to the row callback. Rows
// handed over before a failure are returned too, so a caller that cares about failure has to pass
// error. A lastRow of 0 reads to the end of the part.
Rows readSheetPart(const QByteArray &xml, const QStringList &shared = {}, const QList<SerialKind> &styles = {},
                   int lastRow = 0, QString *error = nullptr)
{
    // QBuffer works on a byte array it can change, so the constant argument is copied first.
    QByteArray bytes = xml;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Rows rows;
    QString problem;
    // The context holds pointers to the shared strings and styles, so both lists must stay alive
    // until the read returns. The 1000 is the budget of cells that the test of oversized parts
    // exceeds by one.
    XlsxSheetContext context{&shared, &styles, false, 1000, {}};
    const bool read = ReadXlsxSheetPart(buffer, context, lastRow, [&rows](int row, const SheetRow &cells) {
        QStringList texts;
        // A cell without a value does not turn up here at all; because the column number is part
        // of the text, such gaps stay visible in the expected rows.
        for (const SheetCell &cell : cells)
            texts << QString::number(cell.column) + u':' + cell.text;
        rows.append({row, texts});
        return true;
    }, &problem);
    // The error is written on success as well, which clears a message left by an earlier call with
    // the same variable.
    if (error)
        *error = read ? QString() : problem;
    return rows;
}

// Wraps row elements into a complete worksheet part, on request with a namespace prefix in place
// of the default namespace. The dimension says A1:B2 whatever the rows hold, so parts with cells
// further out also show that the reader does not limit itself to it.
QByteArray sheetXml(const QByteArray &rows, const QByteArray &prefix = {})
{
    const QByteArray p = prefix.isEmpty() ? QByteArray() : prefix + ':';
    const QByteArray ns = prefix.isEmpty() ? "xmlns" : "xmlns:" + prefix;
    QByteArray body = rows;
    // The parser should tell elements by namespace and local name, so the same rows are rewritten
    // with a prefix by plain text replacement.
    if (!prefix.isEmpty()) {
        for (const char *name : {"row", "c", "v", "is", "t", "r", "f"}) {
            // The space or '>' after the name is part of the pattern, which keeps the replacement
            // of r from also hitting row or rPr. A tag already rewritten starts with the prefix,
            // so it is not matched a second time.
            body.replace("<" + QByteArray(name) + " ", "<" + p + name + " ");
            body.replace("<" + QByteArray(name) + ">", "<" + p + name + ">");
            body.replace("</" + QByteArray(name) + ">", "</" + p + name + ">");
        }
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<" + p + "worksheet " + ns
           + "=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><" + p + "dimension ref=\"A1:B2\"/><"
           + p + "sheetData>" + body + "</" + p + "sheetData></" + p + "worksheet>";
}

TEST(XlsxParts, CellsReadRightWhateverTheirShape)
{
    // Cells without a value are expected to be absent, not empty: the self-closing A1, the styled
    // C1, the inline string with an empty t, and D3, which has a formula but no result. Booleans
    // come out as True and False. In the last case XFE1 is dropped, and A1 after it is still read
    // as column 1.
    const struct {
        const char *name;
        QByteArray rows;
        Rows expected;
    } cases[] = {
        {"self-closing cell swallows nothing",
         R"(<row r="1"><c r="A1"/><c r="B1"><v>5</v></c><c r="C1" s="0"/></row><row r="2"><c r="A2"><v>7</v></c></row>)",
         {{1, {u"2:5"_s}}, {2, {u"1:7"_s}}}},
        {"inline strings, empty and rich",
         R"(<row r="1"><c r="A1" t="inlineStr"><is><t>plain</t></is></c><c r="B1" t="inlineStr"><is><t/></is></c>)"
         R"(<c r="C1" t="inlineStr"><is><r><rPr><b/></rPr><t>bo</t></r><r><t xml:space="preserve">ld </t></r></is></c></row>)",
         {{1, {u"1:plain"_s, u"3:bold "_s}}}},
        {"a cell past the dimension grows the row",
         R"(<row r="2"><c r="A2"><v>1</v></c><c r="D2"><v>4</v></c></row>)", {{2, {u"1:1"_s, u"4:4"_s}}}},
        {"three-letter column AAB", R"(<row r="1"><c r="AAB1" t="str"><v>far</v></c></row>)", {{1, {u"704:far"_s}}}},
        {"cells and rows without references follow the last",
         R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c t="b"><v>1</v></c><c t="b"><v>0</v></c></row>)",
         {{1, {u"1:1"_s, u"2:2"_s}}, {2, {u"1:True"_s, u"2:False"_s}}}},
        {"formula results and errors",
         R"(<row r="3"><c r="A3"><f>1+1</f><v>2</v></c><c r="B3" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>)"
         R"(<c r="C3" t="e"><v>#DIV/0!</v></c><c r="D3"><f>X</f></c></row>)",
         {{3, {u"1:2"_s, u"2:ab"_s, u"3:#DIV/0!"_s}}}},
        {"ISO dates of t=d", R"(<row r="1"><c r="A1" t="d"><v>2021-03-04</v></c><c r="B1" t="d"><v>2021-03-04T05:06:07</v></c></row>)",
         {{1, {u"1:2021-03-04"_s, u"2:2021-03-04 05:06:07"_s}}}},
        {"a cell beyond the last column is no cell", R"(<row r="1"><c r="XFE1"><v>1</v></c><c r="A1"><v>2</v></c></row>)",
         {{1, {u"1:2"_s}}}},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_EQ(readSheetPart(sheetXml(c.rows), {}, {}, 0, &error), c.expected) << c.name;
        EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
        // The same part written with a prefix on every element reads the same.
        EXPECT_EQ(readSheetPart(sheetXml(c.rows, "x")), c.expected) << c.name << " (prefixed)";
    }
}

TEST(XlsxParts, NumbersReadWithAFullStopInAnyLocaleAndStylesMakeDates)
{
    // A default-constructed QLocale takes on the current default, so this keeps the setting for
    // restoring. German writes decimals with a comma, and a reader that parsed numbers by the
    // default locale would misread 1.5.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The s attribute of a cell is an index into this list: s="1" makes 43831 the date 2020-01-01,
    // s="2" makes 0.75 the time 18:00:00. The s="9" of E1 lies beyond the four entries and leaves
    // a plain number. "1,5" is no number with a full stop and stays as it is written.
    const QList<SerialKind> styles{SerialKind::Number, SerialKind::Date, SerialKind::Time, SerialKind::DateTime};
    const Rows rows = readSheetPart(
        sheetXml(R"(<row r="1"><c r="A1"><v>1.5</v></c><c r="B1" s="1"><v>43831</v></c><c r="C1" s="2"><v>0.75</v></c>)"
                 R"(<c r="D1" s="3"><v>43831.5</v></c><c r="E1" s="9"><v>43831</v></c><c r="F1"><v>1,5</v></c></row>)"),
        {}, styles);
    // The default locale belongs to the whole process, so it is put back right after the read,
    // before anything is compared.
    QLocale::setDefault(before);
    EXPECT_EQ(rows, (Rows{{1, {u"1:1.5"_s, u"2:2020-01-01"_s, u"3:18:00:00"_s, u"4:2020-01-01 12:00:00"_s,
                               u"5:43831"_s, u"6:1,5"_s}}}));
}

TEST(XlsxParts, SharedStringsTakeTheirRunsAndLeaveThePhoneticsOut)
{
    // In this format _x000D_ stands for a carriage return and _x005F_ for an underscore. So
    // "_x005F_x0041_" has to end up as the literal text "_x0041_" and must not be decoded a second
    // time into "A". The rPh element carries the reading aid of the Japanese text and is no part
    // of the string.
    QByteArray xml = R"(<?xml version="1.0"?><x:sst xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                     R"(<x:si><x:t>plain</x:t></x:si><x:si><x:t/></x:si>)"
                     R"(<x:si><x:r><x:t>東京</x:t></x:r><x:rPh sb="0" eb="2"><x:t>トウキョウ</x:t></x:rPh><x:phoneticPr fontId="1"/></x:si>)"
                     R"(<x:si><x:t>two_x000D_
lines_x005F_x0041_</x:t></x:si><x:si><x:r><x:t>a</x:t></x:r><x:r><x:rPr><x:b/></x:rPr><x:t>b</x:t></x:r></x:si></x:sst>)";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    QStringList strings;
    QString error;
    ASSERT_TRUE(ReadXlsxSharedStrings(buffer, &strings, 100, &error)) << error.toStdString();
    // The second item is empty but keeps its place in the list; dropping it would shift the later
    // indexes, and index 2, looked up below, would no longer be 東京.
    EXPECT_EQ(strings, (QStringList{u"plain"_s, QString(), u"東京"_s, u"two\r\nlines_x0041_"_s, u"ab"_s}));

    // The index of a shared string beyond the table reads as nothing.
    EXPECT_EQ(readSheetPart(sheetXml(R"(<row r="1"><c r="A1" t="s"><v>2</v></c><c r="B1" t="s"><v>99</v></c></row>)"),
                            strings),
              (Rows{{1, {u"1:東京"_s}}}));
}

TEST(XlsxParts, BrokenAndOversizedPartsFailWithAReason)
{
    // The first part closes its row while the cell is still open, so it is not well-formed XML and
    // the read has to fail with a message.
    QString error;
    (void)readSheetPart(sheetXml(R"(<row r="1"><c r="A1"><v>1</v></row>)"), {}, {}, 0, &error);
    EXPECT_FALSE(error.isEmpty());
    // 1001 rows of one cell each come to one cell more than the budget of 1000 that readSheetPart
    // sets, and the message is expected to name that budget.
    QByteArray many;
    for (int i = 1; i <= 1001; ++i)
        many += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"A" + QByteArray::number(i) + "\"><v>1</v></c></row>";
    (void)readSheetPart(sheetXml(many), {}, {}, 0, &error);   // a budget of 1000 cells
    EXPECT_TRUE(error.contains(u"1000"_s)) << error.toStdString();
    // The range's last row ends the reading: the rows after it are not read, broken or not.
    const Rows rows = readSheetPart(sheetXml(R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="3"><c r="A3"><v>3</v>)"),
                                    {}, {}, 2, &error);
    // Row 3 of that part never closes its cell or itself, which would fail a read that went past
    // row 2. Instead row 1 is returned and the message of the check before is cleared.
    EXPECT_EQ(rows, (Rows{{1, {u"1:1"_s}}}));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST(OdsParts, RepeatsDurationsAndParagraphs)
{
    // Durations are given in milliseconds: 10 h 30 min is 630 * 60000 = 37,800,000. Hours may pass
    // 24 and days add 86,400,000 each. A text without a single part ("PT") or in another notation
    // gives -1, which no duration read here can be.
    EXPECT_EQ(OdsDurationMilliseconds(u"PT10H30M00S"_s), (10 * 60 + 30) * 60000);
    EXPECT_EQ(OdsDurationMilliseconds(u"PT36H"_s), 36 * 3600000LL);
    EXPECT_EQ(OdsDurationMilliseconds(u"P1DT0H0M1.5S"_s), 86400000LL + 1500);
    EXPECT_EQ(OdsDurationMilliseconds(u"PT"_s), -1);
    EXPECT_EQ(OdsDurationMilliseconds(u"12:00"_s), -1);

    // The second sheet is built so that row numbers come out right only if repeats are counted:
    // row 1 sits in a header group, one empty row repeated three times takes rows 2 to 4, the
    // mixed row is row 5, and a repeated row inside a group gives rows 6 and 7. The repeated empty
    // cells and the 1,048,000 empty rows at the end must not be handed over. Typed cells carry
    // values that differ from the text they show, such as 0.25 shown as 25%.
    QByteArray xml = R"(<?xml version="1.0"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">
<office:body><office:spreadsheet>
<table:table table:name="First"><table:table-row><table:table-cell><text:p>one</text:p></table:table-cell></table:table-row></table:table>
<table:table table:name="Second">
 <table:table-column table:number-columns-repeated="1024"/>
 <table:table-header-rows><table:table-row>
  <table:table-cell office:value-type="string"><text:p>Name</text:p></table:table-cell>
  <table:table-cell table:number-columns-repeated="2" office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
 </table:table-row></table:table-header-rows>
 <table:table-row table:number-rows-repeated="3"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
 <table:table-row>
  <table:table-cell><text:p>a<text:s text:c="3"/>b<text:tab/>c</text:p><text:p>second <text:span>line</text:span></text:p>
   <office:annotation><text:p>a note</text:p></office:annotation></table:table-cell>
  <table:table-cell office:value-type="date" office:date-value="2020-01-01"><text:p>01/01/20</text:p></table:table-cell>
  <table:table-cell office:value-type="date" office:date-value="2020-01-01T10:30:00"/>
  <table:table-cell office:value-type="time" office:time-value="PT10H30M00S"/>
  <table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>TRUE</text:p></table:table-cell>
  <table:table-cell office:value-type="percentage" office:value="0.25"><text:p>25%</text:p></table:table-cell>
  <table:table-cell table:number-columns-repeated="16000"/>
 </table:table-row>
 <table:table-row-group><table:table-row table:number-rows-repeated="2"><table:table-cell office:value-type="float" office:value="1.5"/></table:table-row></table:table-row-group>
 <table:table-row table:number-rows-repeated="1048000"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
</table:table>
</office:spreadsheet></office:body></office:document-content>)";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    QStringList names;
    QString error;
    ASSERT_TRUE(ReadOdsSheetNames(buffer, &names, &error)) << error.toStdString();
    EXPECT_EQ(names, (QStringList{u"First"_s, u"Second"_s}));
    // Reading the names moved the buffer forward, and the content has to be read from its
    // beginning.
    buffer.seek(0);
    Rows rows;
    // Sheets are counted from 0, so 1 is "Second", and the 0 sets no last row. The budget of 100
    // is enough although the sheet repeats empty cells by the thousand, because those do not use
    // it up here: the cells with values number 11.
    ASSERT_TRUE(ReadOdsSheetContent(buffer, 1, 0, 100, [&rows](int row, const SheetRow &cells) {
        QStringList texts;
        for (const SheetCell &cell : cells)
            texts << QString::number(cell.column) + u':' + cell.text;
        rows.append({row, texts});
        return true;
    }, &error)) << error.toStdString();
    // Dates, times and numbers are taken from the value attributes, not from the paragraphs:
    // 01/01/20 is read as 2020-01-01. In the text cell text:s with a count of 3 gives three
    // spaces, text:tab a tab, and the second paragraph starts a new line, while the note attached
    // to the cell is left out.
    EXPECT_EQ(rows, (Rows{{1, {u"1:Name"_s, u"2:7"_s, u"3:7"_s}},
                          {5, {u"1:a   b\tc\nsecond line"_s, u"2:2020-01-01"_s, u"3:2020-01-01 10:30:00"_s,
                               u"4:10:30:00"_s, u"5:True"_s, u"6:0.25"_s}},
                          {6, {u"1:1.5"_s}},
                          {7, {u"1:1.5"_s}}}));
    // A row of values repeated beyond the budget fails rather than running on.
    QByteArray bomb = R"(<office:document-content xmlns:office="o" xmlns:table="t"><office:body><office:spreadsheet>)"
                      R"(<table:table table:name="S"><table:table-row table:number-rows-repeated="1048576">)"
                      R"(<table:table-cell table:number-columns-repeated="16384" office:value-type="float" office:value="1"/>)"
                      R"(</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>)";
    QBuffer bombBuffer(&bomb);
    bombBuffer.open(QIODevice::ReadOnly);
    // One row holds 16,384 cells, so six rows make 98,304 and the seventh passes the budget of
    // 100,000. The count of rows handed over shows that the read ended there and did not work
    // through the 1,048,576 repeats first.
    int handed = 0;
    EXPECT_FALSE(ReadOdsSheetContent(bombBuffer, 0, 0, 100000, [&handed](int, const SheetRow &) {
        ++handed;
        return true;
    }, &error));
    EXPECT_TRUE(error.contains(u"100000"_s)) << error.toStdString();
    EXPECT_LE(handed, 10);
}

// ---- Workbooks ----

// Writes a ZIP package of the members given (name, bytes) with Python's zipfile, as any workbook writer would.
bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &members)
{
    // Each member arrives as name=source. Splitting at the first '=' alone keeps a further '='
    // inside the path of the source file intact.
    static const QString script = uR"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for pair in sys.argv[2:]:
        name, source = pair.split('=', 1)
        z.write(source, name)
)"_s;
    QStringList arguments{u"-c"_s, script, path};
    // The bytes go through files beside the package, so members of megabytes need not fit on a
    // command line. Each QFile is closed at the end of its turn of the loop, which puts its bytes
    // on disk before Python reads them.
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QString source = path + u".part"_s + QString::number(i);
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(members.at(i).second) != members.at(i).second.size())
            return false;
        arguments << members.at(i).first + u'=' + source;
    }
    const Peer peer = runPeer(ExchangeTest::Python, arguments);
    // The part files are removed whether or not Python succeeded, so that the package alone
    // remains in the folder.
    for (qsizetype i = 0; i < members.size(); ++i)
        QFile::remove(path + u".part"_s + QString::number(i));
    return peer.ran && peer.exitCode == 0;
}

const QByteArray MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray PackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// One sheet for handWorkbook. The name and the rows are put into the XML as they stand, so
// characters such as '&' must be escaped by the caller.
struct HandSheet
{
    QByteArray name;
    QByteArray member;   // below xl/
    QByteArray rows;
};

// A workbook written by hand: its sheets listed in order, each reached through its own r:id, the
// relationships listed in another order; shared strings and styles when given.
QList<QPair<QString, QByteArray>> handWorkbook(const QList<HandSheet> &sheets, const QByteArray &shared = {},
                                               const QByteArray &styles = {}, bool date1904 = false)
{
    QList<QPair<QString, QByteArray>> parts;
    parts.append({u"_rels/.rels"_s, "<?xml version=\"1.0\"?><Relationships xmlns=\"" + PackageRelNs
                                        + "\"><Relationship Id=\"rId1\" Type=\"" + RelNs
                                        + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});
    QByteArray workbook = "<?xml version=\"1.0\"?><workbook xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\">";
    if (date1904)
        workbook += "<workbookPr date1904=\"1\"/>";
    workbook += "<sheets>";
    QByteArray relations = "<?xml version=\"1.0\"?><Relationships xmlns=\"" + PackageRelNs + "\">";
    // The relationships are listed from the last sheet to the first, so a reader that paired
    // sheets and relationships by position would mix them up. The ids start at rId10, clear of
    // rId2 and rId3, which the shared strings and the styles take below.
    for (qsizetype i = sheets.size() - 1; i >= 0; --i) {
        const QByteArray id = "rId" + QByteArray::number(10 + i);
        relations += "<Relationship Id=\"" + id + "\" Type=\"" + RelNs + "/worksheet\" Target=\"" + sheets.at(i).member + "\"/>";
    }
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        // sheetId counts from 1 while the relationship id counts from 10, so the first sheet is
        // sheetId 1 but rId10, and one cannot be taken for the other.
        workbook += "<sheet name=\"" + sheets.at(i).name + "\" sheetId=\"" + QByteArray::number(i + 1)
                    + "\" r:id=\"rId" + QByteArray::number(10 + i) + "\"/>";
        parts.append({u"xl/"_s + QString::fromUtf8(sheets.at(i).member), sheetXml(sheets.at(i).rows)});
    }
    workbook += "</sheets></workbook>";
    // With nothing given, both the part and its relationship are left out. A test that wants to
    // put its own shared strings part in place therefore has to pass something here, such as an
    // empty <si/>.
    if (!shared.isEmpty()) {
        relations += "<Relationship Id=\"rId2\" Type=\"" + RelNs + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts.append({u"xl/sharedStrings.xml"_s, "<?xml version=\"1.0\"?><sst xmlns=\"" + MainNs + "\">" + shared + "</sst>"});
    }
    if (!styles.isEmpty()) {
        // This target is written from the root of the package, whereas the others are relative to
        // xl/, so both forms of a target have to be resolved.
        relations += "<Relationship Id=\"rId3\" Type=\"" + RelNs + "/styles\" Target=\"/xl/styles.xml\"/>";
        parts.append({u"xl/styles.xml"_s, "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + MainNs + "\">" + styles + "</styleSheet>"});
    }
    relations += "</Relationships>";
    // The workbook and its relationships come last because the steps above are still adding to
    // them.
    parts.append({u"xl/workbook.xml"_s, workbook});
    parts.append({u"xl/_rels/workbook.xml.rels"_s, relations});
    return parts;
}

// The spreadsheet dialog's Range box, shown when "Range" is chosen, is wide enough for a range such as
// "A1:C10" typed whole.
TEST(SpreadsheetDialog, TheRangeBoxHoldsARange)
{
    // A reader without a file: it gives the dialog one sheet name to list and succeeds at whatever
    // is asked, so the test depends on the layout of the dialog alone.
    struct OneSheet : SheetReader
    {
        bool open(const QString &) override { return true; }
        QStringList sheetNames() const override { return {u"Data"_s}; }
        bool readSheet(int, int, const SheetRowSink &) override { return true; }
        double progress() const override { return 1; }
    } reader;
    TNewImportExcelDlg dialog(reader);
    int width = 0;
    int needed = 0;
    QString typed;
    // This has to be set up before Execute, which shows the dialog and does not return until it
    // closes. The text and the widths are taken while the dialog is on screen, because its layout
    // is settled then, and are compared after it has closed.
    WhenModal(u"NewImportExcelDlg"_s, [&](QWidget *) {
        QTest::mouseClick(dialog.rbRange, Qt::LeftButton);
        QTest::keyClicks(dialog.edRange, u"A1:C10"_s);
        typed = dialog.edRange->text();
        width = dialog.edRange->width();
        needed = dialog.edRange->fontMetrics().horizontalAdvance(u"A1:C10"_s);
        dialog.reject();
    });
    // The dialog was rejected by the callback, so Execute reports that nothing was chosen.
    EXPECT_FALSE(dialog.Execute(u"book.xlsx"_s));
    EXPECT_EQ(typed, u"A1:C10"_s);
    EXPECT_GT(width, needed + 8) << "the box is " << width << " px wide";
}

// The preview of a sheet with a cell of a million characters and a cell in the last column: the cell shows
// its beginning, and the columns past those the preview shows end in one headed by an ellipsis.
TEST(SpreadsheetDialog, ThePreviewShowsTheBeginningOfALongCellAndOfAWideSheet)
{
    // A reader whose only row has cells in columns 1 and 2 and in the last column there is, the
    // first of them a million characters long.
    struct WideSheet : SheetReader
    {
        bool open(const QString &) override { return true; }
        QStringList sheetNames() const override { return {u"Data"_s}; }
        bool readSheet(int, int, const SheetRowSink &sink) override
        {
            (void)sink(1, {{1, QString(1000000, u'w')}, {2, u"b"_s}, {MaxSheetColumns, u"far"_s}});
            return true;
        }
        double progress() const override { return 1; }
    } reader;
    TNewImportExcelDlg dialog(reader);
    int columns = 0;
    QString lastHeader;
    qsizetype shown = 0;
    WhenModal(u"NewImportExcelDlg"_s, [&](QWidget *) {
        QTest::mouseClick(dialog.PreviewBtn, Qt::LeftButton);
        columns = dialog.PGrid->columnCount();
        lastHeader = dialog.PGrid->horizontalHeaderItem(columns - 1)->text();
        // A missing item gives -1, which a failure tells apart from an item that is there but
        // empty.
        shown = dialog.PGrid->item(0, 0) ? dialog.PGrid->item(0, 0)->text().size() : -1;
        dialog.reject();
    });
    EXPECT_FALSE(dialog.Execute(u"book.xlsx"_s));
    // Columns A and B are shown, and the third is the one headed by the ellipsis character that
    // stands for the columns left out.
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(lastHeader, QString(QChar(0x2026)));
    EXPECT_EQ(shown, PreviewCellCharacters);
}

// The import work folder is emptied before each test, so the later checks that it holds no files
// speak of that test alone.
class SheetImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // leftovers in the folder.
        ASSERT_TRUE(ClearImportWorkFolder());
    }

    // Each row the reader hands over, as "column:text" per cell.
    static Rows rowsOf(SheetReader &reader, int sheet)
    {
        // ASSERT macros return without a value and cannot be used in a function that returns rows.
        // A failed read is therefore recorded by EXPECT, and the rows received so far still go
        // back for comparison.
        Rows rows;
        EXPECT_TRUE(reader.readSheet(sheet, 0, [&rows](int row, const SheetRow &cells) {
            QStringList texts;
            for (const SheetCell &cell : cells)
                texts << QString::number(cell.column) + u':' + cell.text;
            rows.append({row, texts});
            return true;
        })) << reader.error().toStdString();
        return rows;
    }

    static ImportedWorkBase readBack() { return ReadImportedWorkBase(); }

    StateScope m_state;
};

TEST_F(SheetImport, SheetsAreFoundByTheirRelationshipsAndSameNamedMembersStayApart)
{
    // The member names work against the order of the sheets: Alpha is in sheet3.xml and Delta in
    // sheet2.xml. Beta and Gamma are both called data.xml in different folders, so keeping members
    // by their bare file name would let one replace the other.
    const QString file = path(u"hand.xlsx"_s);
    ASSERT_TRUE(writeZip(file, handWorkbook({{"Alpha", "worksheets/sheet3.xml", R"(<row r="1"><c r="A1" t="str"><v>alpha</v></c></row>)"},
                                             {"Beta", "worksheets/a/data.xml", R"(<row r="1"><c r="A1" t="str"><v>beta</v></c></row>)"},
                                             {"Gamma", "worksheets/b/data.xml", R"(<row r="1"><c r="A1" t="str"><v>gamma</v></c></row>)"},
                                             {"Delta", "worksheets/sheet2.xml", R"(<row r="1"><c r="A1" t="str"><v>delta</v></c></row>)"}})));
    XlsxSheetReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.error().toStdString();
    EXPECT_EQ(reader.sheetNames(), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Delta"_s}));
    // Every sheet holds its own name in lower case, so two sheets taken for each other show up as
    // the wrong text.
    const QStringList expected{u"alpha"_s, u"beta"_s, u"gamma"_s, u"delta"_s};
    for (int sheet = 0; sheet < 4; ++sheet)
        EXPECT_EQ(rowsOf(reader, sheet), (Rows{{1, {u"1:"_s + expected.at(sheet)}}})) << sheet;
}

TEST_F(SheetImport, DatesTimesAndDateTimesOfA1904WorkbookBecomeTheirOwnVariables)
{
    // The s of a cell counts the entries of cellXfs: 0 is a plain number, 1 the built-in date
    // format 14, 2 the custom time 165 and 3 the custom date with time 164. The xf inside
    // cellStyleXfs must not be counted with them; it would shift the indexes by one and turn the
    // dates of s="1" into numbers.
    const QByteArray styles = R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="yyyy\-mm\-dd\ hh:mm"/>)"
                              R"(<numFmt numFmtId="165" formatCode="h:mm"/></numFmts>)"
                              R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
                              R"(<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="165"/><xf numFmtId="164"/></cellXfs>)";
    QByteArray rows = R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c></row>)";
    for (int i = 0; i < 3; ++i) {
        const QByteArray r = QByteArray::number(i + 2);
        // For i = 0 the row holds 42369 (2020-01-01 in the 1904 system), 0.25 (06:00), 42369.75
        // (18:00 on that day) and 0.5. The next two rows move the days on by one and the clock to
        // 0.50 and 0.75.
        rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\" s=\"1\"><v>" + QByteArray::number(42369 + i) + "</v></c>"
                + "<c r=\"B" + r + "\" s=\"2\"><v>0." + QByteArray::number(25 + 25 * i) + "</v></c>"
                + "<c r=\"C" + r + "\" s=\"3\"><v>" + QByteArray::number(42369 + i) + ".75</v></c>"
                + "<c r=\"D" + r + "\"><v>" + QByteArray::number(i) + ".5</v></c></row>";
    }
    const QString file = path(u"dates.xlsx"_s);
    ASSERT_TRUE(writeZip(file, handWorkbook({{"Data", "worksheets/sheet1.xml", rows}},
                                            "<si><t>Day</t></si><si><t>Clock</t></si><si><t>When</t></si><si><t>Amount</t></si>",
                                            styles, true)));
    XlsxSheetReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.error().toStdString();
    // The reader must know of the 1904 system before the cells are read; counted from 1900, the
    // same serials would fall about four years earlier.
    EXPECT_TRUE(reader.date1904());
    const DelimitedImportResult result = ImportSheet(reader, 0, {}, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = readBack();
    // The first row gave the names of the variables, in capitals as looked up below, so three of
    // the four rows become cases.
    ASSERT_EQ(imported.cases.size(), 3);
    EXPECT_EQ(imported.variable(u"DAY"_s)->DataType, VarDataType::Date);
    EXPECT_EQ(imported.at(0, u"DAY"_s).toDate(), QDate(2020, 1, 1));
    EXPECT_EQ(imported.at(0, u"CLOCK"_s).toString().trimmed(), u"06:00:00"_s);   // a time of day stays its text
    EXPECT_EQ(imported.at(2, u"CLOCK"_s).toString().trimmed(), u"18:00:00"_s);
    EXPECT_EQ(imported.variable(u"WHEN"_s)->DataType, VarDataType::DateTime);
    EXPECT_EQ(imported.at(1, u"WHEN"_s).toDateTime(), QDateTime(QDate(2020, 1, 2), QTime(18, 0)));
    EXPECT_EQ(imported.variable(u"AMOUNT"_s)->DataType, VarDataType::Float);
    EXPECT_DOUBLE_EQ(imported.at(2, u"AMOUNT"_s).toDouble(), 2.5);
    EXPECT_FALSE(QFile::exists(QDir(ImportWorkFolder()).filePath(u"TesseraImport.tab"_s)));
}

TEST_F(SheetImport, ARangeTakesItsRowsAndColumnsWithoutARowCap)
{
    QByteArray rows;
    // Row 1 is left without cells, row 2 holds the headings HA to HE, and row r from 3 on holds r
    // * 10 followed by the column letter, such as 30A and 30B.
    for (int r = 1; r <= 400; ++r) {
        const QByteArray n = QByteArray::number(r);
        rows += "<row r=\"" + n + "\">";
        for (const char *column : {"A", "B", "C", "D", "E"}) {
            const QByteArray value = r == 2 ? "<c r=\"" + QByteArray(column) + n + "\" t=\"str\"><v>H" + column + "</v></c>"
                                            : "<c r=\"" + QByteArray(column) + n + "\"><v>" + QByteArray::number(r * 10) + column[0] + "</v></c>";
            rows += r == 2 || r > 2 ? value : QByteArray();
        }
        rows += "</row>";
    }
    // Strips the letter in column A and so makes it numeric: "30A" becomes "30". The heading HA
    // stays as it is because no 0 stands before its A.
    rows.replace("0A</v>", "0</v>");
    const QString file = path(u"long.xlsx"_s);
    ASSERT_TRUE(writeZip(file, handWorkbook({{"Long", "worksheets/sheet1.xml", rows}})));
    XlsxSheetReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.error().toStdString();
    SheetRange range;
    // Row 2, the first of the range, supplies the headings, which leaves rows 3 to 300: 298 cases.
    // Columns C to E and rows 301 to 400 hold values as well, so a range that was ignored would
    // show in the fields and in the count.
    ASSERT_TRUE(ParseSheetRange(u"A2:B300"_s, &range));
    const DelimitedImportResult result = ImportSheet(reader, 0, range, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = readBack();
    // The import puts the field R3C_N0 in front of those taken from the sheet.
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"HA"_s, u"HB"_s}));
    ASSERT_EQ(imported.cases.size(), 298);   // rows 3 to 300, past the 255th
    // Case 297 counted from 0 is row 300 of the sheet, whose column A holds 300 * 10.
    EXPECT_EQ(imported.at(297, u"HA"_s).toInt(), 3000);
}

TEST_F(SheetImport, UnreadableWorkbooksSayWhyAndMakeNothing)
{
    const QString text = path(u"text.xlsx"_s);
    QFile out(text);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Name,Age\r\nAnn,3\r\n");
    out.close();
    // One reader is used for several files in a row, so an open that fails must leave it usable,
    // and each failure must replace the message of the one before.
    XlsxSheetReader reader;
    EXPECT_FALSE(reader.open(text));
    EXPECT_TRUE(reader.error().startsWith(u"Cannot read this XLSX file!"_s)) << reader.error().toStdString();

    // A package without sheets.
    const QString empty = path(u"empty.xlsx"_s);
    // The package itself is well formed and has its workbook part; it is the list of sheets that
    // is empty. Hence a different message from the one for a file that is no package.
    ASSERT_TRUE(writeZip(empty, handWorkbook({})));
    EXPECT_FALSE(reader.open(empty));
    EXPECT_EQ(reader.error(), u"This XLSX file is not fully Excel compatible!"_s);

    // A content part that unpacks to more than it declares.
    const QString liar = path(u"liar.ods"_s);
    // The content part unpacks to 100,000 bytes while 100 are declared, so the declared size
    // cannot be relied on to limit what is unpacked.
    ASSERT_TRUE(WriteHandMadeZip(liar, "content.xml", QByteArray(100000, ' '), 100));
    OdsSheetReader ods;
    EXPECT_FALSE(ods.open(liar));
    EXPECT_TRUE(ods.error().startsWith(u"Cannot read this ODS file!"_s)) << ods.error().toStdString();

    // A workbook that holds an XML error in its sheet.
    const QString broken = path(u"broken.xlsx"_s);
    const QList<QPair<QString, QByteArray>> parts = handWorkbook({{"Broken", "worksheets/sheet1.xml", R"(<row r="1"><c r="A1"><v>1</v></row>)"}});
    ASSERT_TRUE(writeZip(broken, parts));
    // Opening succeeds because the damage is inside the sheet, where it comes to light when the
    // rows are read. The import then has to name the sheet, so that the user knows which one is
    // damaged.
    ASSERT_TRUE(reader.open(broken)) << reader.error().toStdString();
    const DelimitedImportResult result = ImportSheet(reader, 0, {}, ImportWorkFolder());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(u"Broken"_s)) << result.error.toStdString();
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
}

// A small workbook whose one long shared string is used by many cells expands to far more text than its
// size allows: refused with a message, no file of the import left (the budget lowered so that the test
// stays small; the real one is 64 MiB and 200 times the workbook's size, at most 1 GiB).
TEST_F(SheetImport, OneLongStringInManyCellsIsRefused)
{
    // The string is stored once and used by 299 cells: 299 * 16 KiB is about 4.7 MiB of text,
    // above the 1 MiB budget set below and within the 16 MiB used at the end.
    const QByteArray shared = "<si><t>" + QByteArray(16 * 1024, 'x') + "</t></si>";
    // The cells are laid out once down column A, from A2 to A300, and once along row 2, from B2 to
    // KN2. The budget thus has to hold both over many rows and inside a single row.
    for (const bool oneRow : {false, true}) {
        SCOPED_TRACE(oneRow ? "one row" : "one column");
        QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c></row>";
        for (int n = 2; n <= 300; ++n) {
            const QByteArray at = oneRow ? SheetColumnLetters(n).toLatin1() + "2" : "A" + QByteArray::number(n);
            if (oneRow && n == 2)
                rows += "<row r=\"2\">";
            if (!oneRow)
                rows += "<row r=\"" + QByteArray::number(n) + "\">";
            rows += "<c r=\"" + at + "\" t=\"s\"><v>0</v></c>";
            if (!oneRow)
                rows += "</row>";
        }
        if (oneRow)
            rows += "</row>";
        const QString file = path(u"bomb.xlsx"_s);
        ASSERT_TRUE(writeZip(file, handWorkbook({{"S", "worksheets/sheet1.xml", rows}}, shared)));
        // The size also serves to check the real budget: a file about 1 MiB larger would be
        // allowed some 203 MiB at 200 times its size, less than the 299 MiB that 299 cells of 1
        // MiB each come to.
        const qint64 size = QFileInfo(file).size();
        ASSERT_LT(size, 16 * 1024);
        // With a 1 MiB text in place of 16 KiB the real budget refuses it as well.
        EXPECT_LT(ExpansionBudget(size + 1024 * 1024), 299 * 1024 * 1024);

        XlsxSheetReader reader;
        ASSERT_TRUE(reader.open(file)) << reader.error().toStdString();
        // The budget is lowered on the open reader, before the import reads the first row.
        reader.textBudget = 1 << 20;
        const DelimitedImportResult result = ImportSheet(reader, 0, {}, ImportWorkFolder());
        EXPECT_FALSE(result.ok);
        // The size is rounded up to whole KB, so even a file of a few bytes is named as 1 KB
        // rather than 0 KB.
        EXPECT_TRUE(result.error.endsWith(u"The cells of the sheet come to more than 1 MB of text, more than the program takes "
                                          "from a workbook of %1 KB: a few texts are repeated in very many cells. Nothing was "
                                          "imported."_s.arg((size + 1023) / 1024)))
            << result.error.toStdString();
        // Hidden files are listed too, so that a temporary file with a hidden name would be
        // noticed.
        EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // Within the budget the same sheet is imported.
        if (!oneRow) {
            // The reader is the one that has just refused the sheet, so a refusal must not spoil a
            // later import. The folder is cleared afterwards because the next layout expects to
            // find it empty.
            reader.textBudget = 16 << 20;
            ASSERT_TRUE(ImportSheet(reader, 0, {}, ImportWorkFolder()).ok);
            ASSERT_TRUE(ClearImportWorkFolder());
        }
    }
}

TEST_F(SheetImport, StopMakesNothing)
{
    QByteArray rows;
    for (int r = 1; r <= 3000; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>" + QByteArray::number(r) + "</v></c></row>";
    const QString file = path(u"stop.xlsx"_s);
    ASSERT_TRUE(writeZip(file, handWorkbook({{"S", "worksheets/sheet1.xml", rows}})));
    XlsxSheetReader reader;
    ASSERT_TRUE(reader.open(file));
    // Created after the file is open, so the stop meets the import and not the opening.
    const StoppingProgress stop(-1);
    const DelimitedImportResult result = ImportSheet(reader, 0, {}, ImportWorkFolder());
    EXPECT_FALSE(result.ok);
    // Stopping is reported apart from ok, so that a caller can tell the user's own choice from an
    // error.
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
}

// ---- Small workbooks that expand to far more than their size ----

const QByteArray OdsNamespaces = R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                                 R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
                                 R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")";

// The content part of a workbook of one sheet "S" holding the rows given, after the prologue given.
QByteArray odsContent(const QByteArray &rows, const QByteArray &prologue = {})
{
    // The prologue goes between the XML declaration and the root element, the place where a
    // document type has to stand.
    return "<?xml version=\"1.0\"?>" + prologue + "<office:document-content " + OdsNamespaces
           + "><office:body><office:spreadsheet><table:table table:name=\"S\">" + rows
           + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

// Records the texts the progress box shows.
class RecordingProgress : public ProgressDisplay
{
public:
    // Puts itself in place of the current display and gives the place back when destroyed.
    // Displays must therefore be destroyed in the reverse order of their creation, which nested
    // scopes take care of.
    RecordingProgress() : m_previous(CurrentProgressDisplay()) { SetProgressDisplay(this); }
    ~RecordingProgress() override { SetProgressDisplay(m_previous); }
    void showProgress(const QString &message, bool showStop, double) override
    {
        // A message is recorded only when it is shown together with the Stop button. Finding a
        // text in messages thus proves both that the step was announced and that it could be
        // stopped.
        if (showStop && !message.isEmpty() && !messages.contains(message))
            messages << message;
    }
    void setTask(const QString &) override {}
    QStringList messages;

private:
    ProgressDisplay *m_previous;
};

// An entity of 4,000 characters used 100,000 times in a workbook of a few KB (the shared texts of an .xlsx,
// a cell of an .ods), or a default attribute value of 1 MiB that every one of 100,000 elements receives: no
// writer of these formats declares either, so the document type is refused by what it declares before
// anything expands, and the preview says the same at once.
TEST_F(SheetImport, AWorkbookThatDeclaresAnEntityOrAttributeDefaultsIsRefusedBeforeItExpands)
{
    // Expanded, the entity would come to 4,000 * 100,000 = 400 million characters and the default
    // attribute to 100,000 times 1 MiB. The limits on memory and time further down could not be
    // met by a reader that expanded them.
    const struct {
        const char *what;
        QByteArray dtd;
        QByteArray sharedText;   // of the .xlsx
        QByteArray cellText;     // of the .ods
        QString refusal;
    } cases[] = {
        {"entity", "<!DOCTYPE root [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>", "<si><t>&e;</t></si>",
         QByteArray("&e;").repeated(100000), InternalEntityMessage(u"e"_s)},
        {"attribute defaults", "<!DOCTYPE root [<!ATTLIST t xml:space CDATA \"" + QByteArray(1 << 20, ' ') + "\">]>", "<si><t>a</t></si>",
         QByteArray("<text:span/>").repeated(100000), AttributeListMessage(u"<!ATTLIST t"_s)},
    };
    for (const auto &c : cases) {
        // The <si/> is there so that handWorkbook writes a shared strings part and its
        // relationship; the loop below then replaces the contents of that part.
        QList<QPair<QString, QByteArray>> parts =
            handWorkbook({{"S", "worksheets/sheet1.xml", R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"}}, "<si/>");
        for (auto &part : parts) {
            if (part.first == u"xl/sharedStrings.xml"_s)
                part.second = "<?xml version=\"1.0\"?>" + c.dtd + "<sst xmlns=\"" + MainNs + "\">" + c.sharedText.repeated(100000)
                              + "</sst>";
        }
        const QString xlsx = path(QString::fromLatin1(c.what) + u".xlsx"_s);
        ASSERT_TRUE(writeZip(xlsx, parts));
        const QString ods = path(QString::fromLatin1(c.what) + u".ods"_s);
        QByteArray odsDtd = c.dtd;
        // The declaration names the element t of the .xlsx, but the cell of the .ods repeats
        // text:span, so it is renamed to fit. The entity case holds no such text and passes
        // through unchanged. The expected message quotes the declaration and is adjusted in the
        // same way below.
        odsDtd.replace("ATTLIST t ", "ATTLIST text:span ");
        ASSERT_TRUE(writeZip(ods, {{u"content.xml"_s, odsContent("<table:table-row><table:table-cell><text:p>" + c.cellText
                                                                 + "</text:p></table:table-cell></table:table-row>",
                                                                 odsDtd)}}));
        for (const QString &file : {xlsx, ods}) {
            SCOPED_TRACE(file.toStdString());
            QString refusal = c.refusal;
            if (file == ods)
                refusal.replace(u"<!ATTLIST t"_s, u"<!ATTLIST text:span"_s);
            EXPECT_LT(QFileInfo(file).size(), 16 * 1024);
            QElapsedTimer clock;
            clock.start();
            // The watch starts before the reader is made, so that memory taken on opening is
            // counted too.
            const PeakMemoryWatch memory;
            const std::unique_ptr<SheetReader> reader = MakeSheetReader(SheetFormatOf(file));
            QString error;
            // The refusal may come on opening or later, when the rows are read. In the second case
            // both the preview and the import must give the same reason, and the preview must show
            // no lines.
            if (reader->open(file)) {
                const SheetPreview preview = PreviewSheet(*reader, 0, {}, 20, &error);
                EXPECT_TRUE(preview.lines.isEmpty());
                EXPECT_TRUE(error.contains(refusal)) << error.toStdString();
                const DelimitedImportResult result = ImportSheet(*reader, 0, {}, ImportWorkFolder());
                EXPECT_FALSE(result.ok);
                error = result.error;
            } else {
                error = reader->error();
            }
            EXPECT_TRUE(error.contains(refusal)) << error.toStdString();
            EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
            // Peak memory cannot be measured everywhere, so this limit is checked just where the
            // figure is available.
            if (memory.available())
                EXPECT_LT(memory.addedMegabytes(), 64);
            EXPECT_LT(clock.elapsed(), 5000) << "ms";
        }
    }
}

// A cell's text is checked as it grows: 100,000 runs of 1,000 spaces (text:s) in one cell of a 30 KB .ods
// stop at the longest cell the import reads, and spaces spread over a row's cells stop at the text budget
// within the cell that passes it.
TEST_F(SheetImport, ACellsTextIsCheckedAsItGrows)
{
    // One short element stands for 1,000 spaces, so 100,000 of them make 100 million characters,
    // while the repeated markup packs into a few KB.
    const QByteArray spaces = "<text:s text:c=\"1000\"/>";
    const QString oneCell = path(u"one_cell.ods"_s);
    ASSERT_TRUE(writeZip(oneCell, {{u"content.xml"_s, odsContent("<table:table-row><table:table-cell><text:p>"
                                                                 + spaces.repeated(100000)
                                                                 + "</text:p></table:table-cell></table:table-row>")}}));
    EXPECT_LT(QFileInfo(oneCell).size(), 64 * 1024);
    {
        // The inner block ends the watch here, so the larger budgets of the second half do not
        // count towards this figure.
        const PeakMemoryWatch memory;
        OdsSheetReader reader;
        ASSERT_TRUE(reader.open(oneCell)) << reader.error().toStdString();
        const DelimitedImportResult result = ImportSheet(reader, 0, {}, ImportWorkFolder());
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.endsWith(SheetCellTooLongMessage(16 * 1024 * 1024))) << result.error.toStdString();
        // Read whole, the cell alone took 200 MB.
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 160);
    }

    // Twelve cells of a million spaces each against a budget of 4 MB: the fifth cell passes it.
    const QByteArray cell = "<table:table-cell><text:p>" + spaces.repeated(1000) + "</text:p></table:table-cell>";
    const QString row = path(u"one_row.ods"_s);
    ASSERT_TRUE(writeZip(row, {{u"content.xml"_s, odsContent("<table:table-row>" + cell.repeated(12) + "</table:table-row>")}}));
    OdsSheetReader reader;
    ASSERT_TRUE(reader.open(row));
    // 4 << 20 is 4,194,304. Four cells of a million spaces stay below it with 4,000,000, and the
    // fifth brings the total to 5,000,000.
    reader.textBudget = 4 << 20;
    int rows = 0;
    // The callback returns true whenever it is called, so it cannot be what ends the read. rows
    // stays 0 because the budget is passed inside the first row, before that row is complete and
    // handed over.
    EXPECT_FALSE(reader.readSheet(0, 0, [&rows](int, const SheetRow &) { return ++rows > 0; }));
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(reader.error().endsWith(SheetTextBudgetMessage(4 << 20, QFileInfo(row).size()))) << reader.error().toStdString();
    // Twelve million characters fit into 16,777,216, so the same reader now hands the row over
    // whole.
    reader.textBudget = 16 << 20;
    // The callback returns false for a row that does not have 12 cells, which asks the reader to
    // stop and makes the check fail.
    EXPECT_TRUE(reader.readSheet(0, 0, [&rows](int, const SheetRow &cells) { return ++rows && cells.size() == 12; }));
    EXPECT_EQ(rows, 1);
}

// A sheet of 858 bytes with cells in columns A and XFD, its row repeated 100,000 times, fills every row
// with 16,382 empty cells: they count against the budget (4 MB here, scaled down from the real one), the
// import is refused with a sentence that names them, and nothing is written past the budget.
TEST_F(SheetImport, TheEmptyCellsThatFillARowCountAgainstTheBudget)
{
    // One value in A, 16,382 empty cells and one value in XFD make up the full 16,384 columns, and
    // 100,000 such rows would come to more than 1.6 billion cells.
    const QString file = path(u"far_apart.ods"_s);
    const QByteArray content = odsContent(
        R"(<table:table-row table:number-rows-repeated="100000"><table:table-cell office:value-type="float" office:value="1"/>)"
        R"(<table:table-cell table:number-columns-repeated="16382"/>)"
        R"(<table:table-cell office:value-type="float" office:value="2"/></table:table-row>)");
    ASSERT_TRUE(writeZip(file, {{u"content.xml"_s, content}}));
    EXPECT_LT(QFileInfo(file).size(), 1024);
    OdsSheetReader reader;
    ASSERT_TRUE(reader.open(file));
    reader.textBudget = 4 << 20;
    DelimitedImportResult result;
    {
        // Files may grow to 5 MiB while the budget is 4 MiB, so an import that kept writing past
        // its budget would run into this limit and fail in another way. The block lifts the limit
        // again before the results are checked.
        const FileSizeLimit limit(5 << 20);
        result = ImportSheet(reader, 0, {}, ImportWorkFolder());
    }
    EXPECT_FALSE(result.ok);
    // The file is smaller than 1,024 bytes, and the message rounds its size up to 1 KB.
    EXPECT_EQ(result.error, u"The rows of the sheet, filled with empty cells up to their last cells (column XFD), come to more "
                            "than 4 MB, more than the program takes from a workbook of 1 KB. Nothing was imported."_s);
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
}

// The shared texts of a workbook are held before its first row is read: 2.6 million tiny texts in a workbook
// of about 110 KB (a tenth of 26 million in 1.1 MB, its budget lowered to 8 MB) are counted against the
// budget as they are read, with progress and Stop.
TEST_F(SheetImport, ManySharedTextsAreBudgetedWithProgressAndStop)
{
    // The sheet uses a single text of the table, yet the whole table is read before the first row.
    // The cost therefore comes from the 2.6 million entries and not from the cells.
    const QString file = path(u"many_texts.xlsx"_s);
    ASSERT_TRUE(writeZip(file, handWorkbook({{"S", "worksheets/sheet1.xml", R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"}},
                                            QByteArray("<si><t>a</t></si>").repeated(2600000))));
    {
        XlsxSheetReader reader;
        ASSERT_TRUE(reader.open(file));
        reader.textBudget = 8 << 20;
        // The recording display lives until the end of the block and gives its place back there,
        // before the stopping display is set up for the second import.
        const RecordingProgress progress;
        const PeakMemoryWatch memory;
        const DelimitedImportResult result = ImportSheet(reader, 0, {}, ImportWorkFolder());
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(u"take more than 8 MB"_s)) << result.error.toStdString();
        EXPECT_TRUE(progress.messages.contains(u"Reading the texts of the workbook"_s)) << progress.messages.join(u'|').toStdString();
        // Held whole, the texts took 180 MB.
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 32);
        EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
    }
    // A new reader with its own budget, not the lowered one: this import has to end as stopped and
    // not as refused for its size.
    XlsxSheetReader reader;
    ASSERT_TRUE(reader.open(file));
    const StoppingProgress stop(-1);
    const DelimitedImportResult stopped = ImportSheet(reader, 0, {}, ImportWorkFolder());
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
}

// The preview shows the beginning of a long cell and the first columns of a wide sheet.
TEST_F(SheetImport, ThePreviewCutsLongCellsAndFarColumns)
{
    // The cells are a long text in A, a number in B and a number in XFD, which lies beyond the
    // columns a preview shows.
    const QString file = path(u"wide.xlsx"_s);
    ASSERT_TRUE(writeZip(file, handWorkbook({{"S", "worksheets/sheet1.xml",
                                              R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + QByteArray(100000, 'y')
                                                  + R"(</t></is></c><c r="B1"><v>2</v></c><c r="XFD1"><v>3</v></c></row>)"}})));
    XlsxSheetReader reader;
    ASSERT_TRUE(reader.open(file));
    QString error;
    const SheetPreview preview = PreviewSheet(reader, 0, {}, 20, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(preview.lines.size(), 1);
    // Without a range the width ends at B, the last filled column within reach of the preview, and
    // cut tells that something was left out.
    EXPECT_EQ(preview.width, 2);
    EXPECT_TRUE(preview.cut);
    // The ellipsis counts towards the limit: PreviewCellCharacters - 1 letters and the ellipsis
    // make exactly PreviewCellCharacters.
    EXPECT_EQ(preview.lines.first().value(0), QString(PreviewCellCharacters - 1, u'y') + QChar(0x2026));
    EXPECT_EQ(preview.lines.first().value(1), u"2"_s);

    // Given a range of all 16,384 columns, the preview is as wide as it can be, PreviewColumns,
    // instead of ending at the last filled cell.
    SheetRange range;
    ASSERT_TRUE(ParseSheetRange(u"A1:XFD1"_s, &range));
    const SheetPreview ranged = PreviewSheet(reader, 0, range, 20, &error);
    EXPECT_EQ(ranged.width, PreviewColumns);
    EXPECT_TRUE(ranged.cut);
}

// ---- Workbooks written by other programs, read back by other readers ----

// Imports every sheet's whole table and compares the case table with the source as script reads it.
class SheetPeers : public SheetImport
{
protected:
    // The ASSERT and GTEST_SKIP macros return from this helper and not from the test that called
    // it, so the caller goes on and must cope with an import that failed or was not compared.
    void importAndCompare(const QString &file, const QString &script, const QStringList &arguments, int minimumCells)
    {
        ASSERT_TRUE(ClearImportWorkFolder());
        const std::unique_ptr<SheetReader> reader = MakeSheetReader(SheetFormatOf(file));
        ASSERT_TRUE(reader->open(file)) << reader->error().toStdString();
        const DelimitedImportResult result = ImportSheet(*reader, 0, {}, ImportWorkFolder());
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // The script finds the source file as its first argument and the .DBF of the case table as
        // its last; with no extra arguments that is sys.argv[2].
        const DbfPeer::Result compared = DbfPeer::Compare(script, QStringList{file} + arguments
                                                                     + QStringList{ImportWorkBase() + u".DBF"_s});
        if (!compared.skip.isEmpty())
            GTEST_SKIP() << compared.skip.toStdString();
        EXPECT_TRUE(compared.mismatches.isEmpty()) << compared.mismatches.join(u'\n').toStdString();
        // A comparison that went through no cells would have no mismatches either, so a minimum
        // number of compared cells is asked for.
        EXPECT_GE(compared.cells, minimumCells);
    }

    // A flat OpenDocument spreadsheet of the rows: texts, numbers, dates, times and dates with a time,
    // shown in ISO formats so that a CSV shows what a reader reads; a 1904 workbook when asked.
    QString flatSpreadsheet(bool date1904)
    {
        QString rows = u"<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Name</text:p></table:table-cell>"
                       "<table:table-cell office:value-type=\"string\"><text:p>Count</text:p></table:table-cell>"
                       "<table:table-cell office:value-type=\"string\"><text:p>Share</text:p></table:table-cell>"
                       "<table:table-cell office:value-type=\"string\"><text:p>Day</text:p></table:table-cell>"
                       "<table:table-cell office:value-type=\"string\"><text:p>Clock</text:p></table:table-cell>"
                       "<table:table-cell office:value-type=\"string\"><text:p>When</text:p></table:table-cell></table:table-row>\n"_s;
        // The names try out what tends to go wrong on the way through other formats: letters
        // beyond Latin-1, a comma together with quotes, a semicolon, an empty cell and Japanese.
        const QStringList names{u"Zoë"_s, u"Łódź, \"Ł\""_s, u"Bo;b"_s, QString(), u"東京"_s};
        // Row i = 3, for example, has an empty name, the count 9, the share -0.625, the day
        // 2020-04-19 (111 days after 2019-12-30), the clock 03:21 and the same day at 03:15.
        // expectDataSheet checks values worked out in this way.
        for (int i = 0; i < 25; ++i) {
            const QDate day = QDate(2019, 12, 30).addDays(i * 37);
            const QString name = names.at(i % names.size());
            rows += u"<table:table-row>"_s;
            rows += name.isEmpty() ? u"<table:table-cell/>"_s
                                   : u"<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>"_s.arg(name.toHtmlEscaped());
            rows += u"<table:table-cell office:value-type=\"float\" office:value=\"%1\"/>"_s.arg(i * 3);
            // Steps of an eighth are exact both in binary and in three decimals, so the value can
            // be compared after the conversion without rounding.
            rows += u"<table:table-cell office:value-type=\"float\" office:value=\"%1\"/>"_s.arg(i * 0.125 - 1, 0, 'f', 3);
            rows += u"<table:table-cell table:style-name=\"cday\" office:value-type=\"date\" office:date-value=\"%1\"/>"_s
                        .arg(day.toString(Qt::ISODate));
            // Hours and minutes are padded to two digits: i = 3 gives PT03H21M00S, with 3 * 7 = 21
            // minutes.
            rows += u"<table:table-cell table:style-name=\"cclock\" office:value-type=\"time\" office:time-value=\"PT%1H%2M00S\"/>"_s
                        .arg(i % 24, 2, 10, QChar(u'0')).arg(i * 7 % 60, 2, 10, QChar(u'0'));
            rows += u"<table:table-cell table:style-name=\"cwhen\" office:value-type=\"date\" office:date-value=\"%1T%2:15:00\"/>"_s
                        .arg(day.toString(Qt::ISODate)).arg(i % 24, 2, 10, QChar(u'0'));
            rows += u"</table:table-row>\n"_s;
        }
        // The null date makes LibreOffice count the days from 1904. The rows themselves are the
        // same in both versions, so the same dates must be read back.
        const QString nullDate = date1904 ? u"<table:calculation-settings><table:null-date table:date-value=\"1904-01-01\"/></table:calculation-settings>"_s
                                          : QString();
        // The two versions need different names because converted() names its output after this
        // file, and the second would otherwise overwrite the first.
        const QString flat = path(date1904 ? u"sheet1904.fods"_s : u"sheet.fods"_s);
        QFile out(flat);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // The sheet "Other" stands in front of "Data", so an import that ignored the sheet number
        // would read the wrong sheet.
        out.write((uR"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:date-style style:name="nday"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 <number:time-style style:name="nclock"><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:time-style>
 <number:date-style style:name="nwhen"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/><number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:date-style>
 <style:style style:name="cday" style:family="table-cell" style:data-style-name="nday"/>
 <style:style style:name="cclock" style:family="table-cell" style:data-style-name="nclock"/>
 <style:style style:name="cwhen" style:family="table-cell" style:data-style-name="nwhen"/>
</office:automatic-styles>
<office:body><office:spreadsheet>)"_s + nullDate + uR"(<table:table table:name="Other"><table:table-row><table:table-cell><text:p>first sheet</text:p></table:table-cell></table:table-row></table:table>
<table:table table:name="Data">
)"_s + rows + u"</table:table></office:spreadsheet></office:body></office:document>\n"_s).toUtf8());
        return flat;
    }

    // The flat spreadsheet converted by LibreOffice to the extension given; '' when LibreOffice is missing.
    QString converted(const QString &flat, const QString &filter, const QString &extension)
    {
        const QString soffice = u"/usr/bin/soffice"_s;
        if (!QFileInfo(soffice).isExecutable())
            return {};
        // A profile inside the folder of the test keeps the run apart from the settings of the
        // user and from a LibreOffice that is already open.
        const QString profile = u"-env:UserInstallation=file://"_s + path(u"profile"_s);
        const Peer run = runPeer(soffice, {profile, u"--headless"_s, u"--convert-to"_s, filter, u"--outdir"_s,
                                           path(u"out"_s), flat});
        // LibreOffice takes the base name of its input for the output and adds the new extension,
        // so sheet.fods becomes sheet.ods in the folder out.
        const QString made = QDir(path(u"out"_s)).filePath(QFileInfo(flat).completeBaseName() + u'.' + extension);
        // A conversion that fails is recorded as a failure, but the path is still returned. An
        // empty result thus keeps one meaning, that LibreOffice is missing, and callers may skip
        // on it.
        EXPECT_TRUE(run.ran && QFile::exists(made)) << run.out.toStdString();
        return made;
    }

    // Imports the second sheet ("Data") of a workbook and checks its table.
    void expectDataSheet(const QString &file)
    {
        ASSERT_TRUE(ClearImportWorkFolder());
        const std::unique_ptr<SheetReader> reader = MakeSheetReader(SheetFormatOf(file));
        ASSERT_TRUE(reader->open(file)) << reader->error().toStdString();
        // Both the names and their order must survive the conversion, since the sheet to import is
        // chosen by its position.
        ASSERT_EQ(reader->sheetNames(), (QStringList{u"Other"_s, u"Data"_s}));
        const DelimitedImportResult result = ImportSheet(*reader, 1, {}, ImportWorkFolder());
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const ImportedWorkBase imported = readBack();
        // The heading row became the names of the variables in capitals, and 25 rows are left as
        // cases.
        EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"NAME"_s, u"COUNT"_s, u"SHARE"_s, u"DAY"_s, u"CLOCK"_s, u"WHEN"_s}));
        ASSERT_EQ(imported.cases.size(), 25);
        EXPECT_EQ(imported.at(1, u"NAME"_s).toString().trimmed(), u"Łódź, \"Ł\""_s);
        EXPECT_EQ(imported.at(4, u"NAME"_s).toString().trimmed(), u"東京"_s);
        EXPECT_EQ(imported.variable(u"COUNT"_s)->DataType, VarDataType::Integer);
        EXPECT_EQ(imported.variable(u"SHARE"_s)->DataType, VarDataType::Float);
        EXPECT_EQ(imported.variable(u"DAY"_s)->DataType, VarDataType::Date);
        EXPECT_EQ(imported.variable(u"WHEN"_s)->DataType, VarDataType::DateTime);
        // Case 3 counted from 0 is the row i = 3 of flatSpreadsheet, and case 5 below is i = 5:
        // 185 days after 2019-12-30, at 05:15. The times of day are kept as text and compared with
        // padding trimmed.
        EXPECT_EQ(imported.at(3, u"DAY"_s).toDate(), QDate(2019, 12, 30).addDays(3 * 37));
        EXPECT_EQ(imported.at(3, u"CLOCK"_s).toString().trimmed(), u"03:21:00"_s);
        EXPECT_EQ(imported.at(5, u"WHEN"_s).toDateTime(), QDateTime(QDate(2019, 12, 30).addDays(5 * 37), QTime(5, 15)));
        EXPECT_DOUBLE_EQ(imported.at(9, u"SHARE"_s).toDouble(), 0.125);
    }
};

TEST_F(SheetPeers, WorkbooksOfOpenpyxlAndXlsxwriterReadAsOpenpyxlReadsThem)
{
    // Both libraries write the same 40 rows, openpyxl once in each date system. Its workbook
    // starts with the sheet "Other", and move_sheet puts "Data" in front, since importAndCompare
    // imports the first sheet. The names repeat in fives and include a line break, a missing value
    // and a tab, and the notes grow by seven characters a row, up to 39 * 7 = 273.
    static const QString writers = uR"(
import sys, datetime
out = sys.argv[1]
rows = [["Name", "Count", "Share", "Day", "Clock", "When", "Flag", "Note"]]
for i in range(40):
    day = datetime.date(2019, 12, 30) + datetime.timedelta(days=i * 41)
    rows.append([["Zo\u00eb", "\u0141\u00f3d\u017a", "two\nlines", None, "a\tb"][i % 5], i * 3 - 20, i / 16 - 1,
                 day, datetime.time(i % 24, i * 7 % 60), datetime.datetime(day.year, day.month, day.day, i % 24, 5, 9),
                 i % 3 == 0, "x" * (i * 7)])
import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904
for epoch, name in ((None, 'openpyxl.xlsx'), (CALENDAR_MAC_1904, 'openpyxl1904.xlsx')):
    wb = openpyxl.Workbook()
    if epoch:
        wb.epoch = epoch
    wb.active.title = "Other"
    wb.active["A1"] = "first sheet"
    ws = wb.create_sheet("Data")
    for row in rows:
        ws.append(row)
    for cell in ws["E"][1:]:
        cell.number_format = "hh:mm:ss"
    for cell in ws["F"][1:]:
        cell.number_format = "yyyy-mm-dd hh:mm:ss"
    wb.move_sheet("Data", offset=-1)
    wb.save(out + '/' + name)
import xlsxwriter
wb = xlsxwriter.Workbook(out + '/xlsxwriter.xlsx', {'strings_to_numbers': False})
ws = wb.add_worksheet("Data")
wb.add_worksheet("Other").write(0, 0, "second sheet")
formats = [None, None, None, wb.add_format({'num_format': 'yyyy-mm-dd'}), wb.add_format({'num_format': 'hh:mm:ss'}),
           wb.add_format({'num_format': 'yyyy-mm-dd hh:mm:ss'}), None, None]
for r, row in enumerate(rows):
    for c, value in enumerate(row):
        if value is None:
            continue
        if r and isinstance(value, (datetime.date, datetime.time)):
            ws.write_datetime(r, c, value, formats[c])
        else:
            ws.write(r, c, value)
wb.close()
print("{}")
)"_s;
    const Peer made = runPeer(ExchangeTest::Python, {u"-c"_s, writers, path(QString())});
    // A missing library is a reason to skip; any other error of the script counts as a failure
    // through its exit code below.
    if (!made.ran || made.out.contains("No module named"))
        GTEST_SKIP() << "openpyxl or xlsxwriter is not installed (python3-openpyxl, python3-xlsxwriter)";
    ASSERT_EQ(made.exitCode, 0) << made.out.toStdString();
    // The comparison starts at row 2 because the first row became the names of the variables.
    // data_only asks for the values of cells rather than their formulas. The script uses sys and
    // compare without defining them, so DbfPeer::Compare has to provide both.
    static const QString reader = uR"(
import openpyxl
wb = openpyxl.load_workbook(sys.argv[1], data_only=True)
ws = wb[wb.sheetnames[0]]
rows = [list(r) for r in ws.iter_rows(min_row=2, values_only=True)]
compare(rows, sys.argv[2])
)"_s;
    // Each workbook is imported into the same work folder, which importAndCompare clears first, so
    // the values read back belong to the file named in the trace.
    for (const QString &name : {u"openpyxl.xlsx"_s, u"openpyxl1904.xlsx"_s, u"xlsxwriter.xlsx"_s}) {
        SCOPED_TRACE(name.toStdString());
        importAndCompare(path(name), reader, {}, 40 * 7);
        const ImportedWorkBase imported = readBack();
        EXPECT_EQ(imported.variable(u"WHEN"_s)->DataType, VarDataType::DateTime);
        EXPECT_EQ(imported.variable(u"DAY"_s)->DataType, VarDataType::Date);
        EXPECT_EQ(imported.variable(u"NOTE"_s)->Decimals, DocumentKindDocument);   // 273 characters: long text
        EXPECT_EQ(imported.at(39, u"NOTE"_s).toString(), QString(273, u'x'));
        EXPECT_EQ(imported.at(2, u"NAME"_s).toString(), u"two\nlines"_s);   // as a CSV of the same cells gives it
    }
}

TEST_F(SheetPeers, XlsAndOdsOfLibreOfficeReadAsXlrdAndItsOwnCsvReadThem)
{
    // The expected values are the same in both date systems, so a reader that ignored the 1904
    // setting would be out by 1462 days in the second round.
    for (const bool date1904 : {false, true}) {
        SCOPED_TRACE(date1904 ? "1904" : "1900");
        const QString flat = flatSpreadsheet(date1904);
        const QString ods = converted(flat, u"ods"_s, u"ods"_s);
        if (ods.isEmpty())
            GTEST_SKIP() << "LibreOffice is not installed (libreoffice-calc-nogui)";
        const QString xls = converted(flat, u"xls"_s, u"xls"_s);
        const QString xlsx = converted(flat, u"xlsx:Calc MS Excel 2007 XML"_s, u"xlsx"_s);
        // The three formats go through three different readers but start from one source, so a
        // single set of expectations serves them all.
        for (const QString &file : {ods, xls, xlsx}) {
            SCOPED_TRACE(file.toStdString());
            expectDataSheet(file);
        }

        // xlrd reads the .xls; LibreOffice's own CSV of the second sheet reads the .ods.
        static const QString xlrdReader = uR"(
import xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(1)
rows = []
for r in range(1, sheet.nrows):
    row = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_DATE:
            value = xlrd.xldate_as_datetime(cell.value, book.datemode)
            row.append(value.time() if cell.value < 1 else value)
        elif cell.ctype == xlrd.XL_CELL_EMPTY:
            row.append(None)
        else:
            row.append(cell.value)
    rows.append(row)
compare(rows, sys.argv[2])
)"_s;
        // The work folder still holds the import of the last file of the loop, the .xlsx. It is
        // cleared and the .xls imported again, so that the case table compared with xlrd comes
        // from the .xls.
        ASSERT_TRUE(ClearImportWorkFolder());
        {
            XlsSheetReader reader;
            ASSERT_TRUE(reader.open(xls)) << reader.error().toStdString();
            ASSERT_TRUE(ImportSheet(reader, 1, {}, ImportWorkFolder()).ok);
        }
        // The script takes a date cell below 1 as a time of day, because a clock without a day is
        // just the fraction of a serial, and a larger one as a date with time.
        DbfPeer::Result compared = DbfPeer::Compare(xlrdReader, {xls, ImportWorkBase() + u".DBF"_s});
        // If xlrd is missing, this comparison alone is left out; the one with the CSV below still
        // runs.
        if (compared.skip.isEmpty()) {
            EXPECT_TRUE(compared.mismatches.isEmpty()) << compared.mismatches.join(u'\n').toStdString();
            // 25 rows of 6 columns must all have been compared, the empty names included.
            EXPECT_EQ(compared.cells, 25 * 6);
        }

        const QString soffice = u"/usr/bin/soffice"_s;
        // LibreOffice is run again with the same profile and writes the .ods it made itself as
        // CSV, into a folder of its own.
        const Peer csv = runPeer(soffice, {u"-env:UserInstallation=file://"_s + path(u"profile"_s), u"--headless"_s,
                                           u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,2"_s,
                                           u"--outdir"_s, path(u"csv"_s), ods});
        // For a chosen sheet LibreOffice adds the name of the sheet to that of the file, so
        // sheet.ods gives sheet-Data.csv.
        const QString sheetCsv = QDir(path(u"csv"_s)).filePath(QFileInfo(ods).completeBaseName() + u"-Data.csv"_s);
        ASSERT_TRUE(csv.ran && QFile::exists(sheetCsv)) << csv.out.toStdString();
        // CSV has no types, so the script tries a number first, then a time such as "03:21:00 AM",
        // and otherwise keeps the text, with an empty field as None. The heading row is dropped,
        // and newline='' leaves line breaks inside quoted fields to the csv module.
        static const QString csvReader = uR"(
import csv
rows = [row for row in csv.reader(open(sys.argv[1], encoding='utf-8', newline=''))][1:]
def typed(text):
    try:
        return float(text)
    except ValueError:
        pass
    try:   # LibreOffice writes times of the en-US locale with AM and PM
        return datetime.datetime.strptime(text, '%I:%M:%S %p').time()
    except ValueError:
        return text or None
compare([[typed(x) for x in row] for row in rows], sys.argv[2])
)"_s;
        // The folder now holds the import of the .xls, so it is cleared again before the .ods is
        // imported for its own comparison.
        ASSERT_TRUE(ClearImportWorkFolder());
        {
            OdsSheetReader reader;
            ASSERT_TRUE(reader.open(ods)) << reader.error().toStdString();
            ASSERT_TRUE(ImportSheet(reader, 1, {}, ImportWorkFolder()).ok);
        }
        compared = DbfPeer::Compare(csvReader, {sheetCsv, ImportWorkBase() + u".DBF"_s});
        if (compared.skip.isEmpty()) {
            EXPECT_TRUE(compared.mismatches.isEmpty()) << compared.mismatches.join(u'\n').toStdString();
            EXPECT_EQ(compared.cells, 25 * 6);
        }
    }
}

} // namespace
