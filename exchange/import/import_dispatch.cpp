/*
 * Decides which importer a chosen file goes to and runs that importer through to a finished
 * project. A path and menu id enter through DispatchImportFile, which reads an XML file's root
 * element and leaves the choice to DispatchImport. Importers come from one process-wide table that
 * RegisterImporter fills, so registration has to happen before a runner is looked up or a menu
 * item is tested. ImportNewProject then clears the work folder, calls the runner, passes its files
 * to CreateNewProject and clears the folder again.
 */
#include "exchange/import/import_dispatch.h"

#include "store/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions below a tr(). Translations are looked up under the context name
// ImportDispatch, so changing that string loses them.
struct ImportDispatchText
{
    Q_DECLARE_TR_FUNCTIONS(ImportDispatch)
};

} // namespace

namespace {

// The menu's submenus.
constexpr const char *StatisticalSoftware = QT_TRANSLATE_NOOP("TNewDlg", "Statistical Software");
constexpr const char *Survey = QT_TRANSLATE_NOOP("TNewDlg", "Survey");
constexpr const char *QualitativeSoftware = QT_TRANSLATE_NOOP("TNewDlg", "Qualitative Software");
constexpr const char *ReferenceManagers = QT_TRANSLATE_NOOP("TNewDlg", "Reference Managers");
constexpr const char *Others = QT_TRANSLATE_NOOP("TNewDlg", "Others");

// The static lives inside the function so that it is constructed on first use, which lets a
// registration made during static initialisation find it ready. The table is shared and has no
// lock.
QHash<int, ImportRunner> &runners()
{
    static QHash<int, ImportRunner> table;
    return table;
}

} // namespace

const QList<ImportMenuItem> &ImportMenuItems()
{
    using namespace ImporterIds;
    // The importer in each row serves IsMenuItemBuilt; it does not bind the file chosen.
    // DispatchImport goes by the extension, so a .csv picked through the Stata item still goes to
    // Delimited. The texts are only marked for translation here and stay in the source language.
    static const QList<ImportMenuItem> items = {
        {Excel, nullptr, QT_TRANSLATE_NOOP("TNewDlg", "MS Excel..."),
         QT_TRANSLATE_NOOP("TNewDlg", "MS Excel (*.xls *.xlsx *.xlsm);;OpenDocument spreadsheet (*.ods)"),
         Importer::Spreadsheet},
        {Csv, nullptr, QT_TRANSLATE_NOOP("TNewDlg", "Comma Separated Value..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Comma Separated Value (*.csv)"), Importer::Delimited},
        {Tab, nullptr, QT_TRANSLATE_NOOP("TNewDlg", "Tab Separated Value..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Tab Separated Value (*.tsv *.txt *.tab)"), Importer::Delimited},
        {Access, nullptr, QT_TRANSLATE_NOOP("TNewDlg", "MS Access..."), QT_TRANSLATE_NOOP("TNewDlg", "MS Access (*.mdb *.accdb)"),
         Importer::Access},
        {Stata, StatisticalSoftware, QT_TRANSLATE_NOOP("TNewDlg", "Stata v8 to v15 data file..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Stata file (*.dta)"), Importer::Stata},
        {TripleS, Survey, QT_TRANSLATE_NOOP("TNewDlg", "TripleS v1.2 ..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Triple-S XML files (*.sss)"), Importer::TripleS},
        {N6, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "QSR N6..."), QT_TRANSLATE_NOOP("TNewDlg", "QSR N6 (*.stp)"),
         Importer::N6},
        {NVivo, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "Nvivo..."), nullptr, Importer::NVivo},
        {Atlas, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "Atlas.ti 5 or 6..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Atlas.ti 5 & 6 (*.hpr5 *.hpr6 *.xml)"), Importer::Atlas},
        {HyperResearch, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "HyperResearch..."),
         QT_TRANSLATE_NOOP("TNewDlg", "HyperResearch (*.hs2)"), Importer::HyperResearch},
        {Ethnograph, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "Ethnograph..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Ethnograph (*.ffd)"), Importer::Ethnograph},
        {Transana, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "Transana..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Transana (*.tra *.xml)"), Importer::Transana},
        {Transcriber, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "Transcriber..."),
         QT_TRANSLATE_NOOP("TNewDlg", "Transcriber (*.trs)"), Importer::Transcriber},
        {RefiQda, QualitativeSoftware, QT_TRANSLATE_NOOP("TNewDlg", "REFI-QDA project..."),
         QT_TRANSLATE_NOOP("TNewDlg", "QDA XML (*.qdpx)"), Importer::RefiQda},
        {Ris, ReferenceManagers, QT_TRANSLATE_NOOP("TNewDlg", "RIS file..."), QT_TRANSLATE_NOOP("TNewDlg", "RIS file (*.ris)"),
         Importer::Ris},
        {Xml, Others, QT_TRANSLATE_NOOP("TNewDlg", "XML file..."), QT_TRANSLATE_NOOP("TNewDlg", "QDA XML (*.xml)"),
         Importer::XmlData},
    };
    return items;
}

const QList<const char *> &ImportSubmenus()
{
    static const QList<const char *> submenus = {StatisticalSoftware, Survey, QualitativeSoftware, ReferenceManagers,
                                                 Others};
    return submenus;
}

const ImportMenuItem *FindImportMenuItem(int id)
{
    // The list is a static constant, so the pointer returned stays valid until the program exits.
    for (const ImportMenuItem &item : ImportMenuItems()) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Names are compared with their case, so "SSS" is not a TripleS root. Data is also the answer for
// an empty name, which means an XML file whose root could not be read goes to the XmlData
// importer.
XmlImportKind XmlKindOfRoot(const QString &rootElement)
{
    if (rootElement == u"Transana"_s || rootElement == u"TransanaData"_s)
        return XmlImportKind::Transana;
    if (rootElement == u"sss"_s)
        return XmlImportKind::TripleS;
    if (rootElement == u"storedHU"_s)
        return XmlImportKind::Atlas;
    if (rootElement == u"project"_s)
        return XmlImportKind::Project;
    return XmlImportKind::Data;
}

QString ReadXmlRootElement(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&input);
    // atEnd() also turns true on a parse error, so malformed text before the first element ends
    // the loop and gives an empty name.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return {};
}

Importer DispatchImport(const ImportSource &source)
{
    if (!source.isFile)
        return Importer::None;
    // suffix() takes what follows the last dot and the lower case makes the match case-blind:
    // "Wave.2.XLSX" gives "xlsx" and goes to Spreadsheet.
    const QString extension = QFileInfo(source.path).suffix().toLower();
    // An XML file chosen through "Atlas.ti 5 or 6..." is an ATLAS.ti export to the user, whatever its root:
    // the ATLAS.ti import reads it or says why it cannot.
    if (extension == u"xml"_s && source.menuId == ImporterIds::Atlas)
        return Importer::Atlas;
    if (extension == u"xml"_s) {
        // Each kind returns, so no XML file reaches the table below. A kind added to the enum
        // needs a case here, or its files fall through to a table without "xml" and come out as
        // None.
        switch (XmlKindOfRoot(source.xmlRoot)) {
        case XmlImportKind::Transana: return Importer::Transana;
        case XmlImportKind::TripleS: return Importer::TripleS;
        case XmlImportKind::Atlas: return Importer::Atlas;
        case XmlImportKind::Project: return Importer::XmlProject;
        case XmlImportKind::Data: return Importer::XmlData;
        }
    }
    // Built once, with lower-case keys to match the lowered extension. "dat" is accepted although
    // no menu filter offers it.
    static const QHash<QString, Importer> byExtension = {
        {u"hpr5"_s, Importer::Atlas},       {u"hpr6"_s, Importer::Atlas},     {u"ffd"_s, Importer::Ethnograph},
        {u"hs2"_s, Importer::HyperResearch}, {u"qdpx"_s, Importer::RefiQda},   {u"stp"_s, Importer::N6},
        {u"trs"_s, Importer::Transcriber},  {u"dta"_s, Importer::Stata},      {u"ris"_s, Importer::Ris},
        {u"tra"_s, Importer::Transana},     {u"mdb"_s, Importer::Access},     {u"sss"_s, Importer::TripleS},
        {u"accdb"_s, Importer::Access},
        {u"tab"_s, Importer::Delimited},    {u"csv"_s, Importer::Delimited},  {u"tsv"_s, Importer::Delimited},
        {u"dat"_s, Importer::Delimited},    {u"ods"_s, Importer::Spreadsheet}, {u"xls"_s, Importer::Spreadsheet},
        {u"xlsx"_s, Importer::Spreadsheet}, {u"xlsm"_s, Importer::Spreadsheet},
    };
    // Plain text is kept out of the table because the menu item decides: "notes.txt" is Delimited
    // through Tab but None through Csv.
    if (extension == u"txt"_s)
        return source.menuId == ImporterIds::Tab ? Importer::Delimited : Importer::None;
    return byExtension.value(extension, Importer::None);
}

Importer DispatchImportFile(const QString &path, int menuId)
{
    const QFileInfo info(path);
    ImportSource source{path, info.isFile(), menuId, QString()};
    // The file is opened only for this extension, since DispatchImport looks at xmlRoot in no
    // other case.
    if (source.isFile && info.suffix().compare(u"xml"_s, Qt::CaseInsensitive) == 0)
        source.xmlRoot = ReadXmlRootElement(path);
    return DispatchImport(source);
}

QString ProposedTargetPackage(const QString &source, Importer importer)
{
    const QFileInfo info(source);
    const QString folder = info.absolutePath();
    if (importer == Importer::Ethnograph) {
        // "/data/Interviews/a.ffd" proposes "/data/Interviews/Interviews.tsp". A file directly in
        // a file system root has no folder name, so its own base name is used instead.
        const QString name = info.absoluteDir().dirName();
        return QDir(folder).filePath((name.isEmpty() ? info.completeBaseName() : name) + u".tsp"_s);
    }
    // completeBaseName() cuts only the last extension: "survey.2020.csv" becomes
    // "survey.2020.tsp".
    return QDir(folder).filePath(info.completeBaseName() + u".tsp"_s);
}

void RegisterImporter(Importer importer, ImportRunner runner)
{
    // Registering the same importer again replaces its earlier runner.
    runners().insert(int(importer), std::move(runner));
}

ImportRunner ImporterRunner(Importer importer)
{
    return runners().value(int(importer));
}

bool IsImporterBuilt(Importer importer)
{
    // Tests the function itself, so an importer registered with an empty runner counts as not
    // built.
    return bool(runners().value(int(importer)));
}

bool IsMenuItemBuilt(const ImportMenuItem &item)
{
    // The program's own XML projects come through the XML file item, told apart by their root element.
    return IsImporterBuilt(item.importer) || (item.importer == Importer::XmlData && IsImporterBuilt(Importer::XmlProject));
}

// The job is taken by value because its work folder and chooseTarget are replaced here, leaving
// the caller's copy alone.
bool ImportNewProject(const ImportRunner &runner, ImportJob job, const ProjectOpener &open)
{
    QString error;
    // Tested before the work folder is touched; calling an empty std::function would throw.
    if (!runner) {
        ShowError(ImportDispatchText::tr("Unknown file extension"));
        return false;
    }
    if (!ClearImportWorkFolder(&error)) {
        ShowError(error);
        return false;
    }
    job.workFolder = ImportWorkFolder();
    // Set once the first clearing has succeeded, so it covers every return from here on. It also
    // runs after CreateNewProject, which must therefore be done with the folder when it returns.
    const auto clear = qScopeGuard([] {
        (void)ClearImportWorkFolder();   // whatever happened, nothing of this import stays; the next one clears again
    });
    // A target the importer asks for itself (chooseTarget) is the one the project goes to.
    QString asked;
    if (job.chooseTarget) {
        // The wrapper notes the answer on its way to the importer. ask is a copy of the original
        // function, so overwriting job.chooseTarget does not make it call itself. asked is held by
        // reference, so the importer must not keep the function beyond its run. It is wrapped only
        // when set, so an importer can still test for an empty one.
        job.chooseTarget = [&asked, ask = job.chooseTarget] {
            asked = ask();
            return asked;
        };
    }
    ImportOutcome outcome;
    try {
        outcome = runner(job);
    } catch (const std::exception &e) {
        // A reader or a library ran out of memory or failed on the file; the work folder is emptied.
        ShowError(ExceptionSentence(ImportDispatchText::tr("The import of %1").arg(QDir::toNativeSeparators(job.source)), &e));
        return false;
    } catch (...) {
        ShowError(ExceptionSentence(ImportDispatchText::tr("The import of %1").arg(QDir::toNativeSeparators(job.source)), nullptr));
        return false;
    }
    // Looked at before ok, because a stopped import has ok false as well and would otherwise bring
    // up the failure message.
    if (outcome.stopped)
        return false;
    if (!outcome.ok) {
        ShowError(ImportDispatchText::tr("The file %1 could not be imported.").arg(QDir::toNativeSeparators(job.source))
                  + (outcome.error.isEmpty() ? QString() : u"\r\n"_s + outcome.error));
        return false;
    }
    // The last answer given wins; with no question asked, or an empty answer, job.target stands.
    const QString target = asked.isEmpty() ? job.target : asked;
    const NewProjectResult made = CreateNewProject({job.workFolder, target, job.source, {}}, open);
    // A failure that comes without a text is passed on by the return value alone.
    if (!made.ok) {
        if (!made.error.isEmpty())
            ShowError(made.error);
        return false;
    }
    if (!outcome.notes.isEmpty())
        ShowInfo(outcome.notes.join(u"\r\n"_s));
    return true;
}
