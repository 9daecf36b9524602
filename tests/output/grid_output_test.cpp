/*
 * Writes small grids in each table format, has programs from outside the project read the files
 * back, and compares what they find with fixed rows. The usual path runs from sampleGrid through a
 * writer to a file in the fixture's temporary directory, then through peerRows to ExpectedRows.
 * Helpers that work on plain values, such as the save choice, the XML names, the quoting and the
 * page split, are checked directly against tables of cases. The outside tools are started from
 * fixed paths under /usr/bin and have to be installed there.
 */
#include "output/grid_output.h"
#include "output/grid_print.h"

#include "store/project/variables.h"

#include "support/peer_process.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An absolute path, so the search path plays no part. This interpreter must have openpyxl and xlrd
// installed; the other modules the scripts import come with Python.
const QString Python = u"/usr/bin/python3"_s;

// Reads a table file with a reader we did not write and prints its rows as JSON.
const char *ReaderScript = R"PY(
import sys, json
fmt, path = sys.argv[1], sys.argv[2]
rows = []
if fmt in ('csv', 'tab'):
    import csv
    with open(path, newline='', encoding='utf-8') as f:
        rows = list(csv.reader(f, delimiter=',' if fmt == 'csv' else '\t'))
elif fmt == 'xlsx':
    import openpyxl
    sheet = openpyxl.load_workbook(path).active
    rows = [['' if c is None else c for c in r] for r in sheet.iter_rows(values_only=True)]
elif fmt == 'xls':
    import xlrd
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    rows = [sheet.row_values(i) for i in range(sheet.nrows)]
elif fmt == 'xml':
    import xml.etree.ElementTree as ET
    root = ET.parse(path).getroot()
    rows = [[root.tag]] + [[c.tag + '=' + (c.text or '') for c in r] for r in root]
elif fmt == 'htm':
    from html.parser import HTMLParser
    class Cells(HTMLParser):
        def __init__(self):
            super().__init__(); self.rows = []; self.cell = None
        def handle_starttag(self, tag, attrs):
            if tag == 'tr': self.rows.append([])
            if tag in ('td', 'th'): self.cell = ''
        def handle_endtag(self, tag):
            if tag in ('td', 'th'): self.rows[-1].append(self.cell); self.cell = None
        def handle_data(self, data):
            if self.cell is not None: self.cell += data
    parser = Cells()
    parser.feed(open(path, encoding='utf-8').read())
    rows = parser.rows
print(json.dumps(rows, ensure_ascii=False))
)PY";

// The rows an outside reader finds in the file; numbers as the shortest text of their value.
QList<QStringList> peerRows(const QString &format, const QString &file)
{
    // With -c, Python puts the arguments after the script into sys.argv from index 1, so the
    // script finds the format there and the file at index 2.
    const Peer peer = runPeer(Python, {u"-c"_s, QString::fromUtf8(ReaderScript), format, file});
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns rows.
    EXPECT_TRUE(peer.ran && peer.exitCode == 0) << peer.out.toStdString();
    QList<QStringList> rows;
    // Output that is not JSON parses to a null document with an empty array, so a failed reader
    // gives no rows and the caller's comparison fails too.
    for (const QJsonValue &row : QJsonDocument::fromJson(peer.out).array()) {
        QStringList texts;
        // A spreadsheet reader may give 7 back as 7.0; both end up as "7", and 12.5 as "12.5". A
        // cell held as text, such as "007", arrives as a JSON string and keeps its zeros.
        for (const QJsonValue &cell : row.toArray())
            texts.append(cell.isDouble() ? QString::number(cell.toDouble(), 'g', 15) : cell.toString());
        rows.append(texts);
    }
    return rows;
}

// A result grid: a hidden locator column and a hidden note column, bold markup, a number, a blank.
GridTable sampleGrid()
{
    GridTable grid;
    // The first row is the header. The body rows each try something different: markup to strip, a
    // space inside a name, characters that need escaping in HTML and XML and quoting in CSV
    // together with a number with leading zeros, and text outside ASCII beside a blank cell.
    grid.cells = {
        {u"Name"_s, u"LOCATOR"_s, u"Score"_s, u"NOTE"_s},
        {u"<B>Ann</B>"_s, u"locator-1"_s, u"12.5"_s, u"note-1"_s},
        {u"Ben Lee"_s, u"locator-2"_s, u"7"_s, u"note-2"_s},
        {u"a < b & \"c\""_s, u"locator-3"_s, u"007"_s, u"note-3"_s},
        {u"Zoë 日本"_s, u"locator-4"_s, u""_s, u"note-4"_s},
    };
    // One flag for each column, in the order of the cells: columns 1 and 3 must not show up in any
    // output.
    grid.hidden = {false, true, false, true};
    grid.widths = {80, 40, 60, 40};
    return grid;
}

// Columns 0 and 2 of sampleGrid with the bold markup gone. A change to the sample's shown cells
// has to be made here as well, and in the XML rows spelled out further down.
const QList<QStringList> ExpectedRows = {
    {u"Name"_s, u"Score"_s},
    {u"Ann"_s, u"12.5"_s},
    {u"Ben Lee"_s, u"7"_s},
    {u"a < b & \"c\""_s, u"007"_s},
    {u"Zoë 日本"_s, u""_s},
};

// googletest builds a new fixture for each test, and QTemporaryDir deletes its directory when
// destroyed. Tests can therefore use the same file name, such as t.xls, without meeting each
// other's files.
class GridOutputTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST(ResolveTableSave, TypedExtensionOverridesTheFilterAndIsKeptAsTyped)
{
    struct Case
    {
        QString typed;
        int filter;
        TableFormat format;
        QString written;
    };
    // A known extension decides the format; without one, the filter number supplies both format
    // and extension. Two rows differ in kind: ".dta" fits several Stata formats, so filter 11
    // keeps Stata13 while filter 3, which is no Stata entry, gives Stata14. The dot in "my.folder"
    // belongs to the directory and does not count as an extension. A filter number of 99 falls
    // back to Stata14.
    const Case cases[] = {
        {u"/d/table.csv"_s, 4, TableFormat::Csv, u"/d/table.csv"_s},        // Excel 97-2003 chosen, ".csv" typed
        {u"/d/table.tsv"_s, 2, TableFormat::Tab, u"/d/table.tsv"_s},
        {u"/d/table.tsv"_s, 5, TableFormat::Tab, u"/d/table.tsv"_s},
        {u"/d/table"_s, 2, TableFormat::Tab, u"/d/table.tab"_s},            // no extension, tab filter
        {u"/d/table.txt"_s, 5, TableFormat::Text, u"/d/table.txt"_s},       // the typed case is kept
        {u"/d/table"_s, 1, TableFormat::Text, u"/d/table.TXT"_s},
        {u"/d/table.XLSX"_s, 1, TableFormat::Xlsx, u"/d/table.XLSX"_s},
        {u"/d/table.Tsv"_s, 1, TableFormat::Tab, u"/d/table.Tsv"_s},
        {u"/d/table.pdf"_s, 6, TableFormat::Word, u"/d/table.doc"_s},       // unknown extension replaced
        {u"/d/table.html"_s, 7, TableFormat::Html, u"/d/table.html"_s},
        {u"/d/grid.html"_s, 4, TableFormat::Html, u"/d/grid.html"_s},      // Excel 97-2003 chosen, ".html" typed
        {u"/d/grid.HTM"_s, 4, TableFormat::Html, u"/d/grid.HTM"_s},
        {u"/d/table.DTA"_s, 10, TableFormat::Stata8, u"/d/table.DTA"_s},
        {u"/d/my.folder/table"_s, 8, TableFormat::Xml, u"/d/my.folder/table.xml"_s},
        {u"/d/table.dta"_s, 11, TableFormat::Stata13, u"/d/table.dta"_s},   // a Stata entry is kept
        {u"/d/table.dta"_s, 3, TableFormat::Stata14, u"/d/table.dta"_s},
        {u"/d/table.sav"_s, 1, TableFormat::Spss, u"/d/table.sav"_s},
        {u"/d/table"_s, 99, TableFormat::Stata14, u"/d/table.dta"_s},
    };
    for (const Case &c : cases) {
        const TableSaveChoice choice = ResolveTableSave(c.typed, c.filter);
        // The checks do not stop the loop, so one run reports every row that fails; the typed name
        // and filter in the message tell which.
        EXPECT_EQ(choice.format, c.format) << c.typed.toStdString() << " " << c.filter;
        EXPECT_EQ(choice.fileName, c.written) << c.typed.toStdString() << " " << c.filter;
    }
}

TEST(XmlFieldName, ColumnHeadersBecomeElementNames)
{
    struct Case
    {
        int column;
        QString header;
        QString name;
    };
    // A blank header is named after its position counted from 1, so column index 2 gives COL3. A
    // leading digit or underscore gets a "D" in front, a run of blanks becomes one underscore, and
    // a colon is replaced because XML would read it as a namespace prefix. Letters outside ASCII
    // also turn into underscores, while dots, hyphens and inner underscores stay.
    const Case cases[] = {
        {0, u"% word"_s, u"PCT_word"_s}, {0, u"#"_s, u"no"_s},         {2, u""_s, u"COL3"_s},
        {0, u"1st place"_s, u"D1st_place"_s}, {0, u"a  b"_s, u"a_b"_s}, {0, u"dc:title"_s, u"dc_title"_s},
        {0, u"Zoë"_s, u"Zo_"_s},        {0, u"_x"_s, u"D_x"_s},          {0, u"ok-1.2_x"_s, u"ok-1.2_x"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmlFieldName(c.column, c.header), c.name) << c.header.toStdString();
}

TEST(DelimitedLine, QuotesWhatNeedsQuotingAndDropsBoldMarkup)
{
    // In a comma file a blank inside the text is enough to get quotes, and a quote within the text
    // is doubled.
    EXPECT_EQ(DelimitedLine({u"a"_s, u"b c"_s, u"x\"y"_s, u"1,5"_s}, u','), u"a,\"b c\",\"x\"\"y\",\"1,5\""_s);
    // What needs quoting depends on the separator: with tabs, "1,5" stays bare and the text
    // holding a tab is quoted.
    EXPECT_EQ(DelimitedLine({u"1,5"_s, u"t\tu"_s}, u'\t'), u"1,5\t\"t\tu\""_s);
    // A lone blank field is written as a pair of quotes, since an empty line would be read back as
    // a row without fields. With two fields the separator already shows that the row is there.
    EXPECT_EQ(DelimitedLine({u""_s}, u','), u"\"\""_s);
    EXPECT_EQ(DelimitedLine({u""_s, u""_s}, u','), u","_s);
    EXPECT_EQ(DelimitedLine({u"<B>Total</B>"_s, u"3"_s}, u','), u"Total,3"_s);
}

TEST(SpreadsheetCellText, CaseFieldRules)
{
    struct Case
    {
        ExportFieldKind kind;
        QString header;
        QString value;
        QString text;
    };
    // The kind decides what counts as blank: the MissingInteger value vanishes in an Integer
    // column but is written out as it stands when the kind is None. An Image value turns into the
    // placeholder unless it equals the column's own header, which is how the header row gets
    // through the same function. In a Document the paragraph break between two words becomes a
    // blank.
    const Case cases[] = {
        {ExportFieldKind::CaseId, u"R3C_N0"_s, u"^AAAA1"_s, u""_s},
        {ExportFieldKind::Integer, u"AGE"_s, QString::number(MissingInteger), u""_s},
        {ExportFieldKind::Integer, u"AGE"_s, u"41"_s, u"41"_s},
        {ExportFieldKind::Float, u"WEIGHT"_s, u"-1.66E308"_s, u""_s},
        {ExportFieldKind::Float, u"WEIGHT"_s, u"2.5"_s, u"2.5"_s},
        {ExportFieldKind::Image, u"PHOTO"_s, u"IMG=abc"_s, u"{IMAGE}"_s},
        {ExportFieldKind::Image, u"PHOTO"_s, u"PHOTO"_s, u"PHOTO"_s},   // the header stays
        {ExportFieldKind::Document, u"DOC"_s, u"{\\rtf1\\ansi Hello\\par World\\par}"_s, u"Hello World"_s},
        {ExportFieldKind::None, u"X"_s, QString::number(MissingInteger), QString::number(MissingInteger)},
    };
    // Trimmed because the case is about the words; blanks left at the ends, for example by the
    // closing paragraph of the RTF text, are not part of what is checked.
    for (const Case &c : cases)
        EXPECT_EQ(SpreadsheetCellText(c.kind, c.header, c.value).trimmed(), c.text) << c.value.toStdString();
}

TEST_F(GridOutputTest, EveryFormatLeavesOutHiddenColumnsAndReadsBackInItsPeer)
{
    const GridTable grid = sampleGrid();
    // Compared with the grid at the end, to show that no writer altered the cells or the hidden
    // flags.
    const GridTable before = grid;
    struct Format
    {
        QString name;
        QString peer;
        // The writers take different arguments, so each is wrapped to need just the file name and
        // one loop can run them all.
        std::function<GridWriteResult(const QString &)> write;
    };
    // The xlsx writer gets an empty column lookup here; XlsxAppliesTheCaseFieldRules passes a real
    // one.
    const Format formats[] = {
        {u"t.csv"_s, u"csv"_s, [&](const QString &f) { return WriteGridDelimited(grid, f, u','); }},
        {u"t.tab"_s, u"tab"_s, [&](const QString &f) { return WriteGridDelimited(grid, f, u'\t'); }},
        {u"t.xlsx"_s, u"xlsx"_s, [&](const QString &f) { return WriteGridXlsx(grid, f, {}); }},
        {u"t.xls"_s, u"xls"_s, [&](const QString &f) { return WriteGridXls(grid, f); }},
        {u"t.htm"_s, u"htm"_s, [&](const QString &f) { return WriteGridHtml(grid, f); }},
    };
    for (const Format &format : formats) {
        const QString file = path(format.name);
        const GridWriteResult result = format.write(file);
        // Stops the test at the first failed write, as there would be nothing useful for the
        // reader to open.
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        QList<QStringList> rows = peerRows(format.peer, file);
        if (format.peer == u"xlsx"_s || format.peer == u"xls"_s) {
            // Spreadsheets hold "007" as text and 12.5 as a number; the reader gives both back.
            ASSERT_EQ(rows.size(), ExpectedRows.size());
        }
        EXPECT_EQ(rows, ExpectedRows) << format.name.toStdString();
    }
    // The texts of the other formats: no hidden cell, every shown one.
    const QString text = path(u"t.TXT"_s), rtf = path(u"t.doc"_s), xml = path(u"t.xml"_s);
    ASSERT_TRUE(WriteGridText(grid, text).ok);
    ASSERT_TRUE(WriteGridRtf(grid, rtf).ok);
    ASSERT_TRUE(WriteGridXml(grid, xml).ok);
    QFile textFile(text);
    // Opened without the Text flag, which would turn "\r\n" into "\n" and spoil the line-end
    // checks below.
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    const QString plain = QString::fromUtf8(textFile.readAll());
    // unrtf's text mode prints "?" for any character outside ASCII; its HTML keeps them.
    const Peer unrtf = runPeer(u"/usr/bin/unrtf"_s, {u"--html"_s, rtf});
    ASSERT_TRUE(unrtf.ran) << "unrtf is missing";
    // Turning the HTML into plain text also resolves entities such as "&lt;", so the same search
    // texts serve for the RTF and the plain text file.
    QTextDocument rtfDocument;
    rtfDocument.setHtml(QString::fromUtf8(unrtf.out));
    const QString fromRtf = rtfDocument.toPlainText();
    for (const QString &read : {plain, fromRtf}) {
        EXPECT_FALSE(read.contains(u"locator"_s) || read.contains(u"note"_s) || read.contains(u"<B>"_s)) << read.toStdString();
        for (const QString &shown : {u"Ann"_s, u"Ben Lee"_s, u"12.5"_s, u"a < b & \"c\""_s, u"Zoë 日本"_s})
            EXPECT_TRUE(read.contains(shown)) << shown.toStdString() << " in " << read.toStdString();
    }
    // The second column begins after 13 characters, two more than the 11 of the longest text in
    // the first column, a < b & "c". "Name" is therefore followed by 9 blanks and "Ann" by 10.
    EXPECT_TRUE(plain.startsWith(u"Name         Score\r\nAnn          12.5\r\n"_s)) << plain.toStdString();
    // The reader puts the root's tag in a row of its own and then lists each record as tag=text.
    // The blank score must still have its element, or the last row would lack "Score=".
    EXPECT_EQ(peerRows(u"xml"_s, xml),
              (QList<QStringList>{{u"Table"_s},
                                  {u"Name=Ann"_s, u"Score=12.5"_s},
                                  {u"Name=Ben Lee"_s, u"Score=7"_s},
                                  {u"Name=a < b & \"c\""_s, u"Score=007"_s},
                                  {u"Name=Zoë 日本"_s, u"Score="_s}}));
    EXPECT_TRUE(plain.endsWith(u"\r\nZoë 日本\r\n"_s)) << plain.toStdString();   // no blanks after the last text
    EXPECT_EQ(grid.cells, before.cells);
    EXPECT_EQ(grid.hidden, before.hidden);
}

TEST_F(GridOutputTest, HtmlKeepsOnlyTheGridsBoldMarkupAndParsesAsHtml)
{
    const QString file = path(u"t.htm"_s);
    ASSERT_TRUE(WriteGridHtml(sampleGrid(), file).ok);
    QFile html(file);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray bytes = html.readAll();
    // Looks at the raw bytes, because a parser would resolve the entities and drop the tags that
    // are being checked.
    EXPECT_TRUE(bytes.contains("<b>Ann</b>"));
    EXPECT_TRUE(bytes.contains("a &lt; b &amp; &quot;c&quot;"));
    // With --noout the parsed tree is not printed, so anything left in the output is a message
    // about the markup. The exit code alone would say less, since an HTML parser recovers from
    // many errors.
    const Peer lint = runPeer(u"/usr/bin/xmllint"_s, {u"--html"_s, u"--noout"_s, file});
    ASSERT_TRUE(lint.ran) << "xmllint is missing";
    EXPECT_EQ(lint.exitCode, 0);
    EXPECT_TRUE(lint.out.isEmpty()) << lint.out.toStdString();
}

TEST_F(GridOutputTest, XlsHeaderIsBoldForOutsideReaders)
{
    // BIFF readers take the font record's bold bit, not only its weight.
    const QString file = path(u"t.xls"_s);
    ASSERT_TRUE(WriteGridXls(sampleGrid(), file).ok);
    // xlrd loads fonts and cell formats only with formatting_info=True. The script goes from the
    // cell to its format record and from there to the font. Cell (0, 0) is in the header; cell (2,
    // 0) is "Ben Lee", picked as the plain one because row 1 has bold markup of its own.
    const char *script = R"PY(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
def bold(r, c):
    return book.font_list[book.xf_list[sheet.cell_xf_index(r, c)].font_index].bold
print(int(bold(0, 0)), int(bold(2, 0)))
)PY";
    const Peer peer = runPeer(Python, {u"-c"_s, QString::fromUtf8(script), file});
    ASSERT_TRUE(peer.ran && peer.exitCode == 0) << peer.out.toStdString();
    EXPECT_EQ(peer.out.trimmed(), QByteArray("1 0"));
}

TEST_F(GridOutputTest, XmlBlanksCharactersXmlCannotHold)
{
    GridTable grid;
    // The colon would make "dc" an undeclared prefix, and U+0007 is not allowed in XML 1.0;
    // ElementTree would refuse the file for either. The hidden list is left empty, which hides
    // nothing.
    grid.cells = {{u"dc:name"_s}, {u"bell\u0007here"_s}};
    const QString file = path(u"t.xml"_s);
    ASSERT_TRUE(WriteGridXml(grid, file).ok);
    EXPECT_EQ(peerRows(u"xml"_s, file), (QList<QStringList>{{u"Table"_s}, {u"dc_name=bell here"_s}}));
}

TEST_F(GridOutputTest, SpreadsheetsCutOverlongCellsAndSayHowMany)
{
    GridTable grid;
    // A spreadsheet cell holds at most 32767 characters, so this text loses its last 7233.
    const QString longText = QString(40000, u'x');
    // These 9003 characters are within the cell limit but beyond the 8224 bytes of one BIFF8
    // record, even at one byte each. The "end" at the tail shows that the pieces are joined again
    // in full.
    const QString unicodeText = QString(9000, u'é') + u"end"_s;   // spans CONTINUE records in .xls
    grid.cells = {{u"Text"_s}, {longText}, {unicodeText}};
    const QString xlsx = path(u"t.xlsx"_s), xls = path(u"t.xls"_s);
    const GridWriteResult x = WriteGridXlsx(grid, xlsx, {});
    ASSERT_TRUE(x.ok) << x.error.toStdString();
    // Counts the cells cut, not the characters lost: the long text is counted and the accented one
    // is not.
    EXPECT_EQ(x.cutCells, 1);
    const GridWriteResult b = WriteGridXls(grid, xls);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_EQ(b.cutCells, 1);
    for (const auto &[peer, file] : {std::pair{u"xlsx"_s, xlsx}, std::pair{u"xls"_s, xls}}) {
        const QList<QStringList> rows = peerRows(peer, file);
        ASSERT_EQ(rows.size(), 3) << peer.toStdString();
        EXPECT_EQ(rows.at(1).value(0), QString(32767, u'x')) << peer.toStdString();
        EXPECT_EQ(rows.at(2).value(0), unicodeText) << peer.toStdString();
    }
}

TEST_F(GridOutputTest, XlsRefusesMoreRowsThanItHoldsAndWritesNothing)
{
    GridTable grid;
    // One row more than the 65,536 the format can address, with the header row counted in.
    grid.cells = QList<QStringList>(65537, QStringList{u"1"_s});
    const QString file = path(u"big.xls"_s);
    const GridWriteResult result = WriteGridXls(grid, file);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(u"65,536"_s));
    // A refusal must not leave a partial or empty file behind that could be taken for a result.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(GridOutputTest, XlsxAppliesTheCaseFieldRules)
{
    GridTable grid;
    grid.cells = {{u"R3C_N0"_s, u"AGE"_s, u"PHOTO"_s, u"NAME"_s},
                  {u"^AAAA1"_s, QString::number(MissingInteger), u"IMG=1"_s, u"<B>Ann</B>"_s},
                  {u"^AAAA2"_s, u"41"_s, u""_s, u"Ben"_s}};
    // Stands in for the project's variable list by naming the kind of a column from its header.
    // NAME falls through to Other, which still loses its bold markup.
    const auto lookup = [](const QString &header) {
        if (header == u"R3C_N0"_s)
            return ExportFieldKind::CaseId;
        if (header == u"AGE"_s)
            return ExportFieldKind::Integer;
        return header == u"PHOTO"_s ? ExportFieldKind::Image : ExportFieldKind::Other;
    };
    const QString file = path(u"rules.xlsx"_s);
    ASSERT_TRUE(WriteGridXlsx(grid, file, lookup).ok);
    // The case id column keeps its place but is blank from the header down, so the other columns
    // do not shift. The photo column shows the placeholder even where the cell was empty, while
    // its header stays as text.
    EXPECT_EQ(peerRows(u"xlsx"_s, file), (QList<QStringList>{{u""_s, u"AGE"_s, u"PHOTO"_s, u"NAME"_s},
                                                              {u""_s, u""_s, u"{IMAGE}"_s, u"Ann"_s},
                                                              {u""_s, u"41"_s, u"{IMAGE}"_s, u"Ben"_s}}));
    // The workbook names its author and the program that made it.
    const Peer properties = runPeer(Python, {u"-c"_s,
                                             u"import openpyxl, sys, zipfile\n"
                                             "print(openpyxl.load_workbook(sys.argv[1]).properties.creator)\n"
                                             "print(zipfile.ZipFile(sys.argv[1]).read('docProps/custom.xml').decode())"_s,
                                             file});
    // The line break is part of the comparison, so the creator has to match to its end and not
    // just begin this way.
    EXPECT_TRUE(properties.out.startsWith("Norvane Research\n")) << properties.out.toStdString();
    EXPECT_TRUE(properties.out.contains("Generator") && properties.out.contains("Tessera")) << properties.out.toStdString();
}

TEST(PaginateGrid, HeaderAndFixedColumnsOnEveryPageRowsDownColumnsAcross)
{
    const QList<int> rows(26, 10);                         // a header row and 25 body rows
    const QList<int> columns = {50, 100, 100, 100};       // one fixed column
    // Of the height of 100 the header takes 10, which leaves 9 body rows: 1 to 9, 10 to 18 and 19
    // to 25. Of the width of 260 the fixed column takes 50, which leaves room for two columns of
    // 100, with the third on a page of its own. Three row blocks by two column blocks make 6
    // pages.
    const QList<GridPage> pages = PaginateGrid(rows, columns, 1, 1, 260, 100);
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages.at(0).firstRow, 1);
    // endRow is the row after the last one on the page, so this page holds rows 1 to 9.
    EXPECT_EQ(pages.at(0).endRow, 10);
    EXPECT_EQ(pages.at(0).columns, (QList<int>{1, 2}));
    // The second page goes on across the columns with the same rows; the rows move on after the
    // last column block.
    EXPECT_EQ(pages.at(1).columns, (QList<int>{3}));
    EXPECT_EQ(pages.at(1).firstRow, 1);
    EXPECT_EQ(pages.at(5).firstRow, 19);
    EXPECT_EQ(pages.at(5).endRow, 26);

    // A column wider than the page still gets a page of its own; a grid of a header only is one page.
    EXPECT_EQ(PaginateGrid({10, 10}, {500, 20}, 1, 0, 100, 100).size(), 2);
    const QList<GridPage> headerOnly = PaginateGrid({10}, {20}, 1, 0, 100, 100);
    ASSERT_EQ(headerOnly.size(), 1);
    // Equal bounds mean a page without body rows, so the header is still printed.
    EXPECT_EQ(headerOnly.at(0).firstRow, headerOnly.at(0).endRow);
}

TEST_F(GridOutputTest, PrintedGridRepeatsTitleAndHeaderOnEveryPage)
{
    GridTable grid;
    grid.cells.append({u"Case"_s, u"Hidden"_s, u"Comment"_s});
    // Enough rows to need more than one page. The running number lets the last page be recognised.
    for (int i = 1; i <= 150; ++i)
        grid.cells.append({u"case %1"_s.arg(i), u"secret"_s, u"comment number %1"_s.arg(i)});
    grid.hidden = {false, true, false};
    const QString file = path(u"grid.pdf"_s);
    {
        // The inner block destroys the writer, and with it closes the file, before pdfinfo opens
        // it.
        QPdfWriter pdf(file);
        ASSERT_TRUE(PrintGridPages(pdf, grid, u"Results of May"_s));
    }
    const Peer info = runPeer(u"/usr/bin/pdfinfo"_s, {file});
    ASSERT_TRUE(info.ran) << "pdfinfo is missing";
    // Cuts out the piece from "Pages:" on, skips the 6 characters of the label and takes the first
    // line: "Pages:   4" followed by more lines gives 4.
    const QByteArray pagesLine = info.out.mid(info.out.indexOf("Pages:"), 30);
    const int pages = QString::fromLatin1(pagesLine.mid(6).trimmed().split('\n').value(0)).toInt();
    // With a single page nothing would be repeated, and a count that could not be read becomes 0,
    // which would skip the loop unnoticed.
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        // The same number for first and last page limits the text to that page, and "-" sends it
        // to standard output.
        const Peer text = runPeer(u"/usr/bin/pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s,
                                                            QString::number(page), file, u"-"_s});
        const QString read = QString::fromUtf8(text.out);
        EXPECT_TRUE(read.contains(u"Results of May"_s)) << page;
        // The search is case-sensitive, so the lower-case "case 1" and "comment number 1" of the
        // body cannot pass for the header.
        EXPECT_TRUE(read.contains(u"Case"_s) && read.contains(u"Comment"_s)) << page;
        EXPECT_FALSE(read.contains(u"secret"_s)) << page;
    }
    const QString last = QString::fromUtf8(runPeer(u"/usr/bin/pdftotext"_s, {u"-f"_s, QString::number(pages), u"-l"_s,
                                                                          QString::number(pages), file, u"-"_s}).out);
    // The final row has to arrive on the final page, which shows that the page split drops nothing
    // at the end.
    EXPECT_TRUE(last.contains(u"comment number 150"_s));
}

} // namespace
