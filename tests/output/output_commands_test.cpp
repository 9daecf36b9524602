/*
 * Runs the save and print commands for grids, pictures and charts against scripted dialogs and
 * checks the files, questions and remembered settings that result. The fixture supplies a small
 * table with a hidden column and a cell with markup, and a temporary folder for the output. A test
 * queues answers in a ScriptedAnswerer, calls a command, then compares what the answerer recorded
 * with what stands on disk. Answers must be queued in the order in which the command asks. The
 * commands remember such things as the last filter and folder, and several tests save twice to see
 * that.
 */
#include "output/output_commands.h"

#include "output/forms/grid_view_table.h"
#include "output/picture_output.h"
#include "store/folders.h"
#include "store/grid_table.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/user_prompt.h"

#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Entries of the save dialog's filter list, passed to the answerer as the user's choice and
// compared with the filter a dialog was opened on.
const QString CsvFilter = u"Comma delimited (*.csv)"_s;
const QString XlsFilter = u"Excel 97-2003 (*.xls)"_s;
const QString TabFilter = u"Tab delimited (*.tab)"_s;
const QString SpssFilter = u"SPSS file (*.sav)"_s;
const QString OpenQuestion = u"Do you want to open the file?"_s;

// Gives an empty array when the file cannot be opened, so a comparison with a signature fails
// instead of reading from a closed file.
QByteArray head(const QString &file, int size)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(size) : QByteArray();
}

// The file is opened without text mode, so line ends come back as written and a test can check for
// \r\n.
QString readText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class OutputCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        m_dm = std::make_unique<TDM>();
        // Both values are changed by the commands under test, so they are set before each test; a
        // format or title left by an earlier one could otherwise change the result.
        ExportFormat = 4;
        LastPrintTitle.clear();
        // Records the name in m_opened instead of starting a program, which lets a test see which
        // file would have been opened.
        OpenOutputFile = [this](const QString &file) { m_opened.append(file); };
        m_model.setHorizontalHeaderLabels({u"Case"_s, u"Locator"_s, u"Words"_s});
        m_model.appendRow({new QStandardItem(u"Ann"_s), new QStandardItem(u"L1"_s), new QStandardItem(u"12"_s)});
        // The tags are there on purpose: text and print output must show plain Ben, while the
        // model and the raw grid copy keep them.
        m_model.appendRow({new QStandardItem(u"<B>Ben</B>"_s), new QStandardItem(u"L2"_s), new QStandardItem(u"7"_s)});
        m_view.setModel(&m_model);
        m_view.setColumnHidden(1, true);
    }

    // The functions registered during a test capture the fixture or locals of the test body. They
    // are dropped here so that none can be called after what they refer to is gone.
    void TearDown() override
    {
        SetSpssGridWriter({});
        SetStataGridWriter({});
        OpenOutputFile = {};
        m_dm.reset();
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The grid on the screen is as it was.
    void expectViewUnchanged()
    {
        EXPECT_TRUE(m_view.isColumnHidden(1));
        EXPECT_FALSE(m_view.isColumnHidden(0) || m_view.isColumnHidden(2));
        EXPECT_EQ(m_model.columnCount(), 3);
        EXPECT_EQ(m_model.rowCount(), 2);
        // Removing the tags for the output must happen on a copy; the item in the model still has
        // them.
        EXPECT_EQ(m_model.item(1, 0)->text(), u"<B>Ben</B>"_s);
    }

    // As the first member it is constructed before the others and destroyed after them.
    StateScope m_state;
    QTemporaryDir m_dir;
    // Held by pointer so that SetUp can create it after ResetTestHome and TearDown can destroy it
    // while the other members still exist.
    std::unique_ptr<TDM> m_dm;
    // Declared before the view that shows it, so the view is destroyed first.
    QStandardItemModel m_model;
    QTableView m_view;
    QStringList m_opened;
};

// The copy is the raw material of the writers: it keeps the hidden column and marks it in a
// parallel list, and it keeps markup. Leaving out columns and tags comes later.
TEST_F(OutputCommandsTest, TheGridCopyHoldsHeaderTextsHiddenColumnsAndFixedColumns)
{
    // The number of fixed columns travels as a dynamic property of the view, since QTableView has
    // no such setting of its own.
    m_view.setProperty("FixedCols", 1);
    m_view.setColumnWidth(2, 90);
    GridTable grid = GridTableFromView(m_view);
    EXPECT_EQ(grid.cells, (QList<QStringList>{{u"Case"_s, u"Locator"_s, u"Words"_s},
                                              {u"Ann"_s, u"L1"_s, u"12"_s},
                                              {u"<B>Ben</B>"_s, u"L2"_s, u"7"_s}}));
    EXPECT_EQ(grid.hidden, (QList<bool>{false, true, false}));
    EXPECT_EQ(grid.width(2), 90);
    // The header labels become row 0 of the cells, and that row counts as the one fixed row.
    EXPECT_EQ(grid.fixedRows, 1);
    EXPECT_EQ(grid.fixedCols, 1);
    EXPECT_FALSE(grid.multiLine);
    // One cell with a line break is enough to mark the whole grid as multi-line.
    m_model.item(0, 2)->setText(u"two\nlines"_s);
    EXPECT_TRUE(GridTableFromView(m_view).multiLine);
}

TEST_F(OutputCommandsTest, TypedExtensionWinsTheChosenFilterIsKeptAndTheFileMayBeOpened)
{
    ScriptedAnswerer answerer;
    answerer.answerFiles({QStringList{path(u"words.csv"_s)}});
    // The filter says Excel but the name says .csv, so the two disagree and the extension must
    // decide.
    answerer.answerFilters({XlsFilter});
    answerer.answerMessages({mrYes});
    QString written;
    ASSERT_TRUE(SaveTableToDisk(u"Word counts"_s, &m_view, true, written));
    EXPECT_EQ(written, path(u"words.csv"_s));
    // The hidden Locator column is missing, the tags around Ben are gone and each line, the last
    // included, ends in \r\n.
    EXPECT_EQ(readText(written), u"Case,Words\r\nAnn,12\r\nBen,7\r\n"_s);
    EXPECT_EQ(ExportFormat, 4);   // the entry chosen opens the dialog next time
    ASSERT_EQ(answerer.files().size(), 1);
    EXPECT_EQ(answerer.files().constFirst().caption, u"Word counts"_s);
    EXPECT_EQ(answerer.texts(), QStringList{OpenQuestion});
    EXPECT_EQ(m_opened, QStringList{written});
    EXPECT_EQ(answerer.unanswered(), 0);
    expectViewUnchanged();

    // The next save dialog starts on the entry chosen last; cancelling it writes nothing.
    answerer.clear();
    // An answer of nullopt stands for a cancelled dialog. The variable still holds the name from
    // the first save, so the check below shows that a cancelled save empties it.
    answerer.answerFiles({std::nullopt});
    EXPECT_FALSE(SaveTableToDisk(u"Word counts"_s, &m_view, true, written));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(answerer.shownFilters(), QStringList{XlsFilter});
}

// The list of extensions is read from the dialog's own filter text, so a format added there but
// not to the expected list fails the test before anything is written.
TEST_F(OutputCommandsTest, EveryExtensionTheSaveDialogOffersWritesItsFormatUnderTheNameTyped)
{
    // The SPSS and Stata formats are written by registered functions. These two leave a short
    // marker in the file, which is enough to tell which function was called and with which name.
    SetSpssGridWriter([](const GridTable &, const QString &fileName) {
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly) && file.write("SPSS") == 4;
    });
    SetStataGridWriter([](const GridTable &, const QString &fileName, int, int) {
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly) && file.write("STATA") == 5;
    });
    // The extensions as the dialog offers them.
    ScriptedAnswerer answerer;
    answerer.answerFiles({std::nullopt});
    QString written;
    EXPECT_FALSE(SaveTableToDisk(u"T"_s, &m_view, false, written));
    ASSERT_EQ(answerer.files().size(), 1);
    QStringList offered;
    // Captures the extension with its dot after each asterisk: "(*.csv)" gives ".csv". The match
    // ends at the first character that is not a letter, digit or underscore.
    const QRegularExpression pattern(u"\\*(\\.\\w+)"_s);
    for (const QRegularExpressionMatch &match : pattern.globalMatch(answerer.files().constFirst().filter))
        offered.append(match.captured(1));
    // Several entries may name the same extension. The first of each is kept, so the order of the
    // dialog remains.
    offered.removeDuplicates();
    ASSERT_EQ(offered, (QStringList{u".txt"_s, u".tab"_s, u".csv"_s, u".xls"_s, u".xlsx"_s, u".doc"_s, u".htm"_s,
                                    u".html"_s, u".xml"_s, u".sav"_s, u".dta"_s}));

    // What the start of each format's file holds.
    const auto looksLike = [](const QString &extension, const QByteArray &bytes) {
        const QString lower = extension.toLower();
        // Plain text has no signature, so it is told from the two delimited formats by the absence
        // of commas and tabs.
        if (lower == u".txt")
            return bytes.startsWith("Case") && !bytes.contains(',') && !bytes.contains('\t');
        if (lower == u".tab")
            return bytes.startsWith("Case\tWords");
        if (lower == u".csv")
            return bytes.startsWith("Case,Words");
        // The signature of an OLE compound file, the container of the Excel 97-2003 format.
        if (lower == u".xls")
            return bytes.startsWith("\xD0\xCF\x11\xE0");
        // An .xlsx file is a ZIP archive, and those begin with PK.
        if (lower == u".xlsx")
            return bytes.startsWith("PK");
        // The .doc file holds RTF, which word processors open under that extension.
        if (lower == u".doc")
            return bytes.startsWith("{\\rtf");
        if (lower == u".htm" || lower == u".html")
            return bytes.toLower().contains("<table");
        if (lower == u".xml")
            return bytes.contains("<Table");
        if (lower == u".sav")
            return bytes == "SPSS";
        return lower == u".dta" && bytes == "STATA";
    };
    // Each typed in lower and in upper case under a filter of another format.
    QStringList typedNames;
    for (const QString &extension : std::as_const(offered)) {
        // For ".csv" this gives "grid.csv" and "UPPER.CSV". The different base names keep the two
        // apart even where the file system ignores case, so the second never meets an existing
        // file.
        for (const QString &typed : {u"grid"_s + extension, u"UPPER"_s + extension.toUpper()}) {
            // The filter must name another format than the extension, or the test could not tell
            // which of them decided. Plain text is the usual choice, and .txt itself gets the CSV
            // entry.
            const QString filter = extension == u".txt"_s ? CsvFilter : u"ASCII file (*.txt)"_s;
            // Clears the record of the last round, so that the check for questions below sees this
            // save alone.
            answerer.clear();
            answerer.answerFiles({QStringList{path(typed)}});
            answerer.answerFilters({filter});
            ASSERT_TRUE(SaveTableToDisk(u"T"_s, &m_view, false, written)) << typed.toStdString();
            EXPECT_EQ(written, path(typed));
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << typed.toStdString();
            EXPECT_TRUE(looksLike(extension, file.readAll())) << typed.toStdString();
            // No question is expected: the file is new, and the third argument is false, so
            // opening it is not offered.
            EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
            typedNames.append(typed);
        }
    }
    // Nothing was written under any other name.
    QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
    // The folder listing and the loop have different orders, so both lists are sorted before they
    // are compared. An extra file, such as one with a second extension added, makes them differ.
    files.sort();
    typedNames.sort();
    EXPECT_EQ(files, typedNames);
    expectViewUnchanged();
}

// The third argument asks for the offer to open the file, yet none is made for tab-delimited text.
// A typed .tsv is kept although the dialog does not list it, while a name without an extension
// gets .tab.
TEST_F(OutputCommandsTest, TabDelimitedTextIsNotOfferedToOpen)
{
    ScriptedAnswerer answerer;
    answerer.answerFiles({QStringList{path(u"words.tsv"_s)}, QStringList{path(u"plain"_s)}});
    answerer.answerFilters({TabFilter, TabFilter});
    QString written;
    ASSERT_TRUE(SaveTableToDisk(u"T"_s, &m_view, true, written));
    EXPECT_EQ(written, path(u"words.tsv"_s));
    ASSERT_TRUE(SaveTableToDisk(u"T"_s, &m_view, true, written));
    EXPECT_EQ(written, path(u"plain.tab"_s));
    EXPECT_EQ(readText(written), u"Case\tWords\r\nAnn\t12\r\nBen\t7\r\n"_s);
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_EQ(answerer.unanswered(), 0);
}

// The user types "table" and the command makes it "table.xls". The file dialog saw only the typed
// name, so the command itself has to ask before it replaces a file.
TEST_F(OutputCommandsTest, AFileTheExtensionRulesNamedIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString existing = path(u"table.xls"_s);
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    ScriptedAnswerer answerer;
    answerer.answerFiles({QStringList{path(u"table"_s)}, QStringList{path(u"table"_s)}});
    answerer.answerFilters({XlsFilter, XlsFilter});
    // The first No refuses the replacement and ends the first save. In the second save Yes allows
    // it, and the last No answers the offer to open the file.
    answerer.answerMessages({mrNo, mrYes, mrNo});
    QString written;
    EXPECT_FALSE(SaveTableToDisk(u"T"_s, &m_view, true, written));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(readText(existing), u"keep me"_s);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().constFirst().contains(u"table.xls"_s));

    ASSERT_TRUE(SaveTableToDisk(u"T"_s, &m_view, true, written));
    EXPECT_EQ(written, existing);
    EXPECT_NE(readText(existing), u"keep me"_s);
    EXPECT_EQ(answerer.texts().size(), 3);   // replace? then open?
}

TEST_F(OutputCommandsTest, SpssAndStataGoThroughTheRegisteredWritersWithoutHiddenColumns)
{
    ScriptedAnswerer answerer;
    answerer.answerFiles({QStringList{path(u"a.sav"_s)}});
    answerer.answerFilters({SpssFilter});
    QString written;
    // With no writer registered the save fails with a message and leaves no file behind.
    EXPECT_FALSE(SaveTableToDisk(u"T"_s, &m_view, true, written));
    EXPECT_EQ(answerer.texts(), QStringList{u"This build cannot write SPSS files yet."_s});
    EXPECT_FALSE(QFile::exists(path(u"a.sav"_s)));

    // Qt raises a column width to the header's minimum section size, so without this the width of
    // 1 set below would not take effect.
    m_view.horizontalHeader()->setMinimumSectionSize(0);
    m_view.setColumnWidth(2, 1);   // a column under 2 pixels is as good as hidden for SPSS
    QList<QStringList> spssCells;
    // The writer is handed the grid after the columns have been removed, so copying its cells
    // shows exactly what an SPSS file would receive.
    SetSpssGridWriter([&](const GridTable &grid, const QString &) {
        spssCells = grid.cells;
        return true;
    });
    QList<QStringList> stataCells;
    int generation = 0;
    SetStataGridWriter([&](const GridTable &grid, const QString &, int threshold, int gen) {
        stataCells = grid.cells;
        generation = gen;
        EXPECT_EQ(threshold, 150);
        return true;
    });
    answerer.clear();
    answerer.answerFiles({QStringList{path(u"a.sav"_s)}, QStringList{path(u"b.dta"_s)}});
    // The generation passed to the writer follows from this entry: "Stata 13" arrives as 13.
    answerer.answerFilters({SpssFilter, u"Stata 13 (*.dta)"_s});
    answerer.answerMessages({mrNo, mrNo});
    ASSERT_TRUE(SaveTableToDisk(u"T"_s, &m_view, true, written));
    // Locator is missing because it is hidden and Words because it is 1 pixel wide. The Stata grid
    // below still has Words, so the width rule does not apply there. Both writers get the tags
    // untouched.
    EXPECT_EQ(spssCells, (QList<QStringList>{{u"Case"_s}, {u"Ann"_s}, {u"<B>Ben</B>"_s}}));
    ASSERT_TRUE(SaveTableToDisk(u"T"_s, &m_view, true, written));
    EXPECT_EQ(written, path(u"b.dta"_s));
    EXPECT_EQ(generation, 13);
    EXPECT_EQ(stataCells, (QList<QStringList>{{u"Case"_s, u"Words"_s}, {u"Ann"_s, u"12"_s}, {u"<B>Ben</B>"_s, u"7"_s}}));
    expectViewUnchanged();
}

// The title is asked first and the printer second. Cancelling the first question must keep the
// second from appearing.
TEST_F(OutputCommandsTest, PrintTheGridAsksTheTitleThenThePrinter)
{
    ScriptedAnswerer answerer;
    answerer.answerInputs({std::nullopt});
    PrintTheGrid(u"Counts"_s, &m_view);
    EXPECT_TRUE(answerer.prints().isEmpty());   // cancelled at the title: nothing printed

    const QString pdf = path(u"grid.pdf"_s);
    answerer.clear();
    answerer.answerInputs({u"Counts of May"_s});
    answerer.answerPrints({pdf});
    PrintTheGrid(u"Counts"_s, &m_view);
    ASSERT_EQ(answerer.inputs().size(), 1);
    EXPECT_EQ(answerer.inputs().constFirst().caption, u"Print title"_s);
    EXPECT_EQ(answerer.inputs().constFirst().label, u"Title:"_s);
    EXPECT_EQ(answerer.inputs().constFirst().value, u"Counts"_s);
    // The title as edited is remembered, not the one proposed.
    EXPECT_EQ(LastPrintTitle, u"Counts of May"_s);
    // The argument "-" makes pdftotext write to standard output, which runPeer collects. The test
    // fails where the tool cannot be run.
    const Peer text = runPeer(u"/usr/bin/pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(text.ran);
    const QString read = QString::fromUtf8(text.out);
    EXPECT_TRUE(read.contains(u"Counts of May"_s) && read.contains(u"Ann"_s) && read.contains(u"Ben"_s));
    // L1 stands in the hidden column, so its absence shows that the printed page leaves that
    // column out.
    EXPECT_FALSE(read.contains(u"L1"_s) || read.contains(u"<B>"_s));
    expectViewUnchanged();
}

TEST_F(OutputCommandsTest, PrintGraphicTurnsThePageForAWidePictureAndRefusesAnEmptyOne)
{
    ScriptedAnswerer answerer;
    // A null image is turned down before the printer is asked for, so no print is recorded.
    PrintGraphic(QImage());
    EXPECT_EQ(answerer.texts(), QStringList{u"There is no picture to print."_s});
    EXPECT_TRUE(answerer.prints().isEmpty());

    QImage wide(3000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    const QString pdf = path(u"picture.pdf"_s);
    answerer.clear();
    answerer.answerPrints({pdf});
    PrintGraphic(wide);
    ASSERT_EQ(answerer.prints().size(), 1);
    EXPECT_EQ(answerer.prints().constFirst().orientation, QPageLayout::Landscape);
    const Peer info = runPeer(u"/usr/bin/pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.ran);
    // The line break in the pattern makes the count exactly one; without it "Pages: 12" would
    // match too.
    EXPECT_TRUE(QRegularExpression(u"Pages:\\s+1\\n"_s).match(QString::fromUtf8(info.out)).hasMatch()) << info.out.toStdString();
    // A4 is 595 by 842 points, so 842 x 595 is that page turned on its side.
    EXPECT_TRUE(info.out.contains("landscape") || info.out.contains("842 x 595")) << info.out.toStdString();
}

TEST_F(OutputCommandsTest, TheExtensionTypedChoosesTheFormatOfChartsAndPicturesWhateverTheFilter)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ScriptedAnswerer answerer;
    // A picture typed as ".png" with the JPEG filter chosen is a PNG under the name typed.
    answerer.answerFiles({QStringList{path(u"pic.png"_s)}});
    answerer.answerFilters({u"JPEG (*.jpg)"_s});
    SavePicture(image);
    EXPECT_EQ(head(path(u"pic.png"_s), 8), QByteArray("\x89PNG\r\n\x1A\n", 8));
    // This is the name the JPEG filter would have produced.
    EXPECT_FALSE(QFile::exists(path(u"pic.JPG"_s)));
    // The next picture dialog starts on the format saved; a name without a picture extension takes the
    // filter's format and extension.
    answerer.answerFiles({QStringList{path(u"pic2"_s)}});
    answerer.answerFilters({u"Windows Bitmap (*.bmp)"_s});
    SavePicture(image);
    // The answerer was not cleared between the two saves, so both dialogs are listed. The second
    // opens on PNG, the format written, and not on the JPEG entry the user had chosen.
    EXPECT_EQ(answerer.shownFilters(), (QStringList{u"Portable Network Graphic (*.png)"_s, u"Portable Network Graphic (*.png)"_s}));
    // The extension comes from the filter in upper case, so "pic2" becomes "pic2.BMP".
    EXPECT_EQ(head(path(u"pic2.BMP"_s), 2), QByteArray("BM"));

    // A chart typed as "bars.png" after a BMP save, the dialog still on BMP, is a PNG.
    struct Chart : OutputChart
    {
        // A chart without a file format of its own: it can only be painted, here as a plain grey
        // area.
        QSize chartSize() const override { return {50, 40}; }
        void paintChart(QPainter &painter) const override { painter.fillRect(0, 0, 50, 40, Qt::gray); }
        bool chartBorder() const override { return false; }
        void setChartBorder(bool) override {}
        bool writeChartFile(const QString &, QString *) const override { return false; }
        bool hasChartFile() const override { return false; }
    } chart;
    answerer.clear();
    answerer.answerFiles({QStringList{path(u"first.bmp"_s)}, QStringList{path(u"bars.png"_s)}});
    // One filter answer serves two dialogs: the second save gets none and stays on the entry the
    // first one left.
    answerer.answerFilters({u"Windows Bitmap (*.BMP)"_s});
    SaveChartToDisk(chart);
    SaveChartToDisk(chart);
    EXPECT_EQ(answerer.shownFilters().constLast(), u"Windows Bitmap (*.BMP)"_s);
    EXPECT_EQ(head(path(u"first.bmp"_s), 2), QByteArray("BM"));
    EXPECT_EQ(head(path(u"bars.png"_s), 8), QByteArray("\x89PNG\r\n\x1A\n", 8));
    // The picture has one pixel for each unit of chartSize.
    EXPECT_EQ(QImage(path(u"bars.png"_s)).size(), QSize(50, 40));
    EXPECT_TRUE(answerer.messages().isEmpty()) << answerer.texts().join(u'|').toStdString();

    // A chart that cannot be written is reported.
    answerer.clear();
    // The folder does not exist, so the file cannot be created, and the user must be told with one
    // error message.
    answerer.answerFiles({QStringList{path(u"missing/folder/chart"_s)}});
    answerer.answerFilters({u"PNG file (*.PNG)"_s});
    SaveChartToDisk(chart);
    ASSERT_EQ(answerer.messages().size(), 1);
    EXPECT_EQ(answerer.messages().constFirst().kind, MessagePrompt::Kind::Error);
}

TEST_F(OutputCommandsTest, SaveDialogsStartInTheFolderOfTheirKindElseTheProjectsNeverTheWorkingFolder)
{
    // The working folder is created first, so a dialog that avoids it does not do so merely
    // because it is missing.
    QDir().mkpath(WorkingFolder);
    QDir().mkpath(path(u"study"_s));
    ProjectFile = path(u"study/Study.tsp"_s);
    // Paths are compared as text, so both sides go through cleanPath to have the same form.
    const QString study = QDir::cleanPath(path(u"study"_s));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ScriptedAnswerer answerer;
    // Each kind starts in the project's folder.
    answerer.answerFiles({std::nullopt, std::nullopt});
    QString written;
    EXPECT_FALSE(SaveTableToDisk(u"Word counts"_s, &m_view, false, written));
    SavePicture(image);
    ASSERT_EQ(answerer.files().size(), 2);
    EXPECT_EQ(answerer.files().at(0).folder, study);
    EXPECT_EQ(answerer.files().at(1).folder, study);

    // A table saved elsewhere: the next table starts there, a picture still in the project's folder.
    QDir().mkpath(path(u"tables"_s));
    answerer.clear();
    // One answer for each dialog below: the table is saved, then the second table dialog and the
    // picture dialog are cancelled, as only their starting folder matters.
    answerer.answerFiles({QStringList{path(u"tables/counts.csv"_s)}, std::nullopt, std::nullopt});
    ASSERT_TRUE(SaveTableToDisk(u"Word counts"_s, &m_view, false, written));
    EXPECT_FALSE(SaveTableToDisk(u"Word counts"_s, &m_view, false, written));
    SavePicture(image);
    ASSERT_EQ(answerer.files().size(), 3);
    // Index 1 is the second table dialog. Index 2 is the picture dialog, which shows that the
    // folder is remembered for each kind separately.
    EXPECT_EQ(answerer.files().at(1).folder, QDir::cleanPath(path(u"tables"_s)));
    EXPECT_EQ(answerer.files().at(2).folder, study);

    // Without a project: the projects folder.
    ProjectFile.clear();
    // With no project and no picture saved so far, neither of the first two choices applies to the
    // picture dialog.
    answerer.clear();
    answerer.answerFiles({std::nullopt});
    SavePicture(image);
    EXPECT_EQ(answerer.files().constFirst().folder, QDir::cleanPath(ProjectsFolder));
    for (const FilePrompt &prompt : answerer.files())
        EXPECT_NE(prompt.folder, QDir::cleanPath(WorkingFolder));
}

} // namespace
