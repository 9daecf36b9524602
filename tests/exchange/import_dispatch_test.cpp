/*
 * Follows an import from the chosen file to its end: the extension and, for XML, the root element
 * pick an importer, the menu offers only what has a runner, a target name is proposed, and a
 * runner that throws must leave nothing behind. DispatchImport decides from facts handed to it,
 * whereas DispatchImportFile gathers them from the disk, so the routing table needs no files.
 * Runners sit in a registry shared by the whole process; the test that changes it saves the
 * entries first and puts them back.
 */
#include "exchange/import/import_dispatch.h"

#include "exchange_fixture.h"
#include "store/project/project_creation.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DispatchCase
{
    const char *name;
    // In order: the path, whether it is a file, the id of the menu item it was chosen through (0
    // where the case names none), and the name of the XML root element.
    ImportSource source;
    Importer expected;
};

class DispatchTest : public testing::TestWithParam<DispatchCase>
{
};

} // namespace

TEST_P(DispatchTest, GoesByTheRealExtensionAndTheXmlRoot)
{
    // Cast to int so that a failure prints plain numbers.
    EXPECT_EQ(int(DispatchImport(GetParam().source)), int(GetParam().expected));
}

// Only the last extension of the file name counts, in any case: "/d/data.csv/survey.xls" is a
// spreadsheet, and "Book.xlsx.bak" goes nowhere. The menu item matters for "txt", which is
// delimited text only through the tab item. An XML file whose root is unknown or unreadable falls
// to XmlData.
INSTANTIATE_TEST_SUITE_P(
    Import, DispatchTest,
    testing::Values(
        DispatchCase{"csv_mixed_case_path", {u"/home/Ann/Data/Survey.CSV"_s, true, 0, {}}, Importer::Delimited},
        DispatchCase{"tsv", {u"/d/a.Tsv"_s, true, 0, {}}, Importer::Delimited},
        DispatchCase{"tab", {u"/d/a.TAB"_s, true, 0, {}}, Importer::Delimited},
        DispatchCase{"dat", {u"/d/a.dat"_s, true, 0, {}}, Importer::Delimited},
        DispatchCase{"txt_through_the_tab_item", {u"/d/a.TXT"_s, true, ImporterIds::Tab, {}}, Importer::Delimited},
        DispatchCase{"txt_through_another_item", {u"/d/a.txt"_s, true, ImporterIds::Csv, {}}, Importer::None},
        DispatchCase{"xls_in_a_folder_named_like_a_csv", {u"/d/data.csv/survey.xls"_s, true, 0, {}},
                     Importer::Spreadsheet},
        DispatchCase{"a_folder_named_like_a_csv", {u"/d/data.csv"_s, false, 0, {}}, Importer::None},
        DispatchCase{"xlsx", {u"/d/Book.xlsx"_s, true, 0, {}}, Importer::Spreadsheet},
        DispatchCase{"xlsm", {u"/d/Book.XLSM"_s, true, 0, {}}, Importer::Spreadsheet},
        DispatchCase{"xls_is_not_found_in_a_longer_extension", {u"/d/Book.xlsx.bak"_s, true, 0, {}}, Importer::None},
        DispatchCase{"ods", {u"/d/sheet.ods"_s, true, 0, {}}, Importer::Spreadsheet},
        DispatchCase{"mdb", {u"/d/x.mdb"_s, true, 0, {}}, Importer::Access},
        DispatchCase{"accdb", {u"/d/x.ACCDB"_s, true, 0, {}}, Importer::Access},
        DispatchCase{"dta", {u"/d/x.dta"_s, true, 0, {}}, Importer::Stata},
        DispatchCase{"sss", {u"/d/x.sss"_s, true, 0, {}}, Importer::TripleS},
        DispatchCase{"stp", {u"/d/x.stp"_s, true, 0, {}}, Importer::N6},
        DispatchCase{"hpr5", {u"/d/x.hpr5"_s, true, 0, {}}, Importer::Atlas},
        DispatchCase{"hpr6", {u"/d/x.HPR6"_s, true, 0, {}}, Importer::Atlas},
        DispatchCase{"hs2", {u"/d/x.hs2"_s, true, 0, {}}, Importer::HyperResearch},
        DispatchCase{"tra", {u"/d/x.tra"_s, true, 0, {}}, Importer::Transana},
        DispatchCase{"trs", {u"/d/x.trs"_s, true, 0, {}}, Importer::Transcriber},
        DispatchCase{"ris", {u"/d/x.ris"_s, true, 0, {}}, Importer::Ris},
        DispatchCase{"ffd", {u"/d/x.ffd"_s, true, 0, {}}, Importer::Ethnograph},
        DispatchCase{"qdpx", {u"/d/x.qdpx"_s, true, 0, {}}, Importer::RefiQda},
        DispatchCase{"xml_transana", {u"/d/x.xml"_s, true, ImporterIds::Xml, u"TransanaData"_s}, Importer::Transana},
        // Transana's own export writer names its root "Transana".
        DispatchCase{"xml_transana_export", {u"/d/x.xml"_s, true, ImporterIds::Xml, u"Transana"_s}, Importer::Transana},
        // Chosen through "Atlas.ti 5 or 6...", an XML file goes to the ATLAS.ti import, which says why it cannot read it.
        DispatchCase{"xml_through_the_atlas_item", {u"/d/x.xml"_s, true, ImporterIds::Atlas, u"records"_s}, Importer::Atlas},
        DispatchCase{"xml_triple_s", {u"/d/x.XML"_s, true, ImporterIds::Xml, u"sss"_s}, Importer::TripleS},
        DispatchCase{"xml_atlas", {u"/d/x.xml"_s, true, 0, u"storedHU"_s}, Importer::Atlas},
        DispatchCase{"xml_own_project", {u"/d/x.xml"_s, true, 0, u"project"_s}, Importer::XmlProject},
        DispatchCase{"xml_data", {u"/d/x.xml"_s, true, 0, u"records"_s}, Importer::XmlData},
        DispatchCase{"xml_unreadable", {u"/d/x.xml"_s, true, 0, {}}, Importer::XmlData},
        DispatchCase{"a_root_name_in_a_folder_decides_nothing", {u"/d/storedHU.xml/a.csv"_s, true, 0, {}},
                     Importer::Delimited},
        DispatchCase{"no_extension", {u"/d/README"_s, true, 0, {}}, Importer::None}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ImportMenu, EveryItemsFilterLeadsToItsOwnImporter)
{
    // The full set of ids the menu must have, gaps included, so adding or dropping an item fails
    // here until this list follows.
    const QSet<int> ids{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 17, 21, 27, 28};
    QSet<int> seen;
    // Captures the bare extension, "csv" from "*.csv".
    const QRegularExpression pattern(u"\\*\\.(\\w+)"_s);
    for (const ImportMenuItem &item : ImportMenuItems()) {
        SCOPED_TRACE(item.caption);
        EXPECT_FALSE(seen.contains(item.id));
        seen.insert(item.id);
        // Addresses are compared: the lookup must return the element of the menu's own list, not a
        // copy.
        EXPECT_EQ(FindImportMenuItem(item.id), &item);
        if (item.id == ImporterIds::NVivo) {
            EXPECT_EQ(item.filter, nullptr);   // the wizard asks no file
            continue;
        }
        // Asserted because the filter is read as a string right below.
        ASSERT_NE(item.filter, nullptr);
        auto match = pattern.globalMatch(QString::fromLatin1(item.filter));
        int patterns = 0;
        while (match.hasNext()) {
            const QString extension = match.next().captured(1);
            ++patterns;
            // The item's id goes along since some extensions depend on it. The root "records"
            // belongs to no particular program, so an XML file falls to XmlData unless the item
            // itself decides.
            const Importer importer = DispatchImport({u"/d/File."_s + extension, true, item.id, u"records"_s});
            // Transana's filter also offers XML files, which go by their root; an XML file chosen through
            // the ATLAS.ti item goes to the ATLAS.ti import whatever its root, which says why it cannot read it.
            const bool byRoot = item.importer == Importer::Transana;
            // For the Transana item "xml" expects XmlData, while "tra" still expects Transana.
            const Importer expected = byRoot && extension == u"xml"_s ? Importer::XmlData : item.importer;
            EXPECT_EQ(int(importer), int(expected)) << extension.toStdString();
        }
        // A filter without any "*." pattern would pass the loop unchecked.
        EXPECT_GT(patterns, 0);
    }
    EXPECT_EQ(seen, ids);
    // 5 is one of the gaps, so the lookup must give null.
    EXPECT_EQ(FindImportMenuItem(5), nullptr);
}

TEST(ImportMenu, ReadsTheRootElementWithoutTrustingTheText)
{
    QTemporaryDir dir;
    const struct {
        // Also the name of the file written, and two of these files are used again after the loop;
        // renaming a case means changing those paths.
        const char *name;
        QByteArray text;
        // The name without its prefix, so "q:storedHU" gives "storedHU"; empty where no root
        // element can be read.
        QString root;
    } cases[] = {
        {"prolog and comment", "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<TransanaData><x/></TransanaData>",
         u"TransanaData"_s},
        {"a prefix", "<q:storedHU xmlns:q=\"urn:x\"/>", u"storedHU"_s},
        {"a marker in the text only", "<records><note>TransanaData &lt;sss version</note></records>", u"records"_s},
        {"doctype", "<!DOCTYPE sss>\n<sss version=\"1.2\"></sss>", u"sss"_s},
        {"no xml", "name,age\n1,2\n", QString()},
        {"empty", "", QString()},
    };
    for (const auto &c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.name) + u".xml"_s);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.text);
        // Closed before reading, so the text is on disk and not still in the buffer.
        out.close();
        EXPECT_EQ(ReadXmlRootElement(file), c.root) << c.name;
    }
    // A missing file gives the same empty answer as one without XML.
    EXPECT_EQ(ReadXmlRootElement(dir.filePath(u"missing.xml"_s)), QString());
    // The text of this file mentions TransanaData and sss, but its root is records, and only the
    // root counts.
    EXPECT_EQ(int(DispatchImportFile(dir.filePath(u"a marker in the text only.xml"_s), 0)), int(Importer::XmlData));
    EXPECT_EQ(int(DispatchImportFile(dir.filePath(u"doctype.xml"_s), 0)), int(Importer::TripleS));
    // A folder with a dot in its name routes nothing.
    QDir(dir.path()).mkdir(u"data.csv"_s);
    // No flag says that this is a folder, so DispatchImportFile has to find that out from the
    // disk.
    EXPECT_EQ(int(DispatchImportFile(dir.filePath(u"data.csv"_s), 0)), int(Importer::None));
}

TEST(ImportMenu, ProposesTheTargetBesideTheSourceKeepingItsCase)
{
    // Only the last extension is replaced, so "Wave.2.CSV" keeps its ".2". For Ethnograph the name
    // comes from the folder: main.ffd in "Study One" gives "Study One.tsp" there.
    EXPECT_EQ(ProposedTargetPackage(u"/Home/Ann/Field Data/Wave.2.CSV"_s, Importer::Delimited),
              u"/Home/Ann/Field Data/Wave.2.tsp"_s);
    EXPECT_EQ(ProposedTargetPackage(u"/Home/Ann/Study One/main.ffd"_s, Importer::Ethnograph),
              u"/Home/Ann/Study One/Study One.tsp"_s);
}

// The XML file item is offered once the import of the program's own XML projects is built, even without the
// import of XML data: the root element of the file chosen decides which of the two runs.
TEST(ImportMenu, TheXmlItemLeadsToTheOwnProjectsImport)
{
    // The runners registered so far, kept to be put back at the end.
    const ImportRunner data = ImporterRunner(Importer::XmlData);
    const ImportRunner project = ImporterRunner(Importer::XmlProject);
    const ImportRunner risRunner = ImporterRunner(Importer::Ris);
    const ImportMenuItem *xml = FindImportMenuItem(ImporterIds::Xml);
    const ImportMenuItem *ris = FindImportMenuItem(ImporterIds::Ris);
    // Checked before the registry is touched: a fatal failure returns at once and would skip the
    // restoring below.
    ASSERT_TRUE(xml && ris);
    // Never called here; a runner that is not empty is what makes an importer count as built.
    const ImportRunner made = [](const ImportJob &) { return ImportOutcome(); };
    for (const bool projectBuilt : {false, true}) {
        // XmlData stays empty in both turns, so the XML item can be offered only on account of
        // XmlProject. Ris is empty too and shows that registering XmlProject does not switch on
        // other items.
        RegisterImporter(Importer::XmlData, {});
        RegisterImporter(Importer::XmlProject, projectBuilt ? made : ImportRunner());
        RegisterImporter(Importer::Ris, {});
        EXPECT_EQ(IsMenuItemBuilt(*xml), projectBuilt);
        EXPECT_FALSE(IsMenuItemBuilt(*ris));
    }
    RegisterImporter(Importer::XmlData, data);
    RegisterImporter(Importer::XmlProject, project);
    RegisterImporter(Importer::Ris, risRunner);
}

namespace {

class ImportBoundary : public ExchangeTest::Fixture
{
protected:
    StateScope m_state;
};

// Memory that runs out inside an importer, or any other exception a library lets through, reaches the user as
// a sentence of what could not be done, never as the exception's name; what the importer wrote is gone.
TEST_F(ImportBoundary, AnExceptionInAnImporterIsToldAsASentenceAndLeavesNothing)
{
    // This test never creates the file: the runner below does not read its source, and the message
    // needs only the path.
    const QString source = path(u"wave.csv"_s);
    const struct {
        const char *name;
        std::function<void()> fail;
        // %1 takes the source path, written with the platform's separators.
        QString sentence;
    } cases[] = {
        {"memory", [] { throw std::bad_alloc(); },
         u"The import of %1 could not be finished: there was not enough memory. Nothing was changed."_s},
        {"a library's exception", [] { throw std::length_error("basic_string::_M_create"); },
         u"The import of %1 could not be finished: an unexpected error occurred. Nothing was changed."_s},
        {"anything else", [] { throw 42; },
         u"The import of %1 could not be finished: an unexpected error occurred. Nothing was changed."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the messages of the case before, so texts() holds this import's sentence alone.
        answerer().clear();
        // Holding c by reference is fine, as the runner is called within this turn of the loop.
        const ImportRunner runner = [&c](const ImportJob &job) {
            // Puts a half-written member into the work folder before the exception, so the
            // cleaning up has something to remove.
            QFile member(QDir(job.workFolder).filePath(u"TesseraImport.tab"_s));
            EXPECT_TRUE(member.open(QIODevice::WriteOnly));
            member.write("half written");
            member.close();
            c.fail();
            // Not reached, since each fail throws; it gives the lambda the return type an
            // ImportRunner needs.
            return ImportOutcome();
        };
        // The exception must end inside ImportNewProject and come back as false; one that escaped
        // would fail the test.
        EXPECT_FALSE(ImportNewProject(runner, {source, {}, path(u"wave.tsp"_s), false}, {}));
        EXPECT_EQ(answerer().texts(), QStringList{c.sentence.arg(QDir::toNativeSeparators(source))});
        // Checks both places the import could leave something: the work folder and, below, the
        // target package.
        EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
        EXPECT_FALSE(QFile::exists(path(u"wave.tsp"_s)));
    }
}

} // namespace
