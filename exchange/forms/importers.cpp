#include "exchange/forms/importers.h"

#include "exchange/forms/atlas_dlg.h"
#include "exchange/forms/import_access_dlg.h"
#include "exchange/forms/import_excel_dlg.h"
#include "exchange/forms/import_nvivo_dlg.h"
#include "exchange/forms/import_ris_dlg.h"
#include "exchange/forms/import_xml_dlg.h"
#include "exchange/import/access_table.h"
#include "exchange/import/delimited_text.h"
#include "exchange/import/ethnograph.h"
#include "exchange/import/hyperresearch.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/n6_project.h"
#include "exchange/import/refi_qda_import.h"
#include "exchange/import/ris_file.h"
#include "exchange/import/sheet_reader.h"
#include "exchange/import/stata_import.h"
#include "exchange/import/transana.h"
#include "exchange/import/transcriber_import.h"
#include "exchange/import/triple_s.h"
#include "exchange/import/xml_project.h"
#include "exchange/import/xml_data.h"
#include "store/program_settings.h"
#include "store/program_state.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>

namespace {

// A delimited text: tab-separated by its extension or the menu item chosen, else comma-separated.
ImportOutcome runDelimited(const ImportJob &job)
{
    if (job.tabSeparated || DelimitedOptionsFor(job.source, false).separator == u'\t')
        return ImportTabFile(job.source, job.workFolder);
    return ImportCsvFile(job.source, job.workFolder);
}

ImportOutcome runTranscriber(const ImportJob &job)
{
    return ImportTranscriber(job.source, job.workFolder);
}

// A survey: its data file as the definition names it, else the one the user picks; the user learns which
// file was read.
ImportOutcome runTripleS(const ImportJob &job)
{
    TripleSImportResult imported = ImportTripleS(job.source, job.workFolder);
    if (imported.dataFileMissing) {
        QString chosen;
        if (!PromptOpenFile(QCoreApplication::translate("TripleS", "Open the survey's data file"),
                            QFileInfo(job.source).absolutePath(),
                            QCoreApplication::translate("TripleS", "Survey data (*.asc *.dat *.txt);;All files (*)"), chosen))
            return {false, false, imported.error, {}};
        imported = ImportTripleS(job.source, job.workFolder, chosen);
    }
    if (imported.ok)
        imported.notes << QCoreApplication::translate("TripleS", "The survey's answers were read from %1.")
                              .arg(QDir::toNativeSeparators(imported.dataFile));
    return imported;
}

ImportOutcome runRis(const ImportJob &job)
{
    TImportRISDlg dialog;
    if (!dialog.Execute(job.source)) {
        const RisScan &scan = dialog.scan();
        // Cancel and Stop say nothing; a file that cannot be read says why.
        const bool failed = !scan.ok && !scan.stopped;
        return {false, !failed, failed ? scan.error : QString(), {}};
    }
    return ImportRisFile(job.source, job.workFolder, dialog.scan(), dialog.options());
}

// A workbook: its sheets listed (hourglass meanwhile), the sheet and range chosen in the spreadsheet
// dialog, then imported through the interchange file.
ImportOutcome runSpreadsheet(const ImportJob &job)
{
    const std::unique_ptr<SheetReader> reader = MakeSheetReader(SheetFormatOf(job.source));
    bool opened = false;
    {
        const WaitCursor hourglass;
        opened = reader->open(job.source);
    }
    if (!opened)
        return {false, false, reader->error(), {}};
    TNewImportExcelDlg dialog(*reader);
    if (!dialog.Execute(job.source))
        return {false, true, {}, {}};   // cancelled: nothing is made, nothing is said
    return ImportSheet(*reader, dialog.chosenSheet(), dialog.chosenRange(), job.workFolder);
}

// An XML file of data: its level and variables chosen in the XML dialog, then imported through the
// interchange file.
ImportOutcome runXmlData(const ImportJob &job)
{
    TImportXMLDlg dialog;
    if (!dialog.Execute(job.source)) {
        if (!dialog.levels().ok)
            return {false, false, dialog.levels().error, {}};
        return {false, true, {}, {}};   // cancelled: nothing is made, nothing is said
    }
    return ImportXmlData(job.source, dialog.levels(), dialog.chosenLevel(), dialog.chosenColumns(), job.workFolder);
}

ImportOutcome runStata(const ImportJob &job)
{
    return ImportStataFile(job.source, job.workFolder);
}

// An Access database: the table chosen in the Access dialog, then copied row by row.
ImportOutcome runAccess(const ImportJob &job)
{
    TImportAccessDlg dialog;
    // Its "Import" asks for the target project once the table is chosen.
    dialog.chooseTarget = job.chooseTarget;
    if (!dialog.Execute(job.source)) {
        if (!dialog.error().isEmpty())
            return {false, false, dialog.error(), {}};
        return {false, true, {}, {}};   // cancelled: nothing is made, nothing is said
    }
    return ImportAccessTable(dialog.chosenFile(), dialog.chosenTable(), job.workFolder);
}

// Another program's project: the codings are made by the current coder, the colours as the program setting says.
template <ImportOutcome (*Import)(const QString &, const QString &, const OutsideImportOptions &)>
ImportOutcome runOutside(const ImportJob &job)
{
    return Import(job.source, job.workFolder, {CoderName, CurrentProgramSettings().cycleColor});
}

} // namespace

void InstallImporters()
{
    RegisterImporter(Importer::Delimited, runDelimited);
    RegisterImporter(Importer::TripleS, runTripleS);
    RegisterImporter(Importer::Ris, runRis);
    RegisterImporter(Importer::Spreadsheet, runSpreadsheet);
    RegisterImporter(Importer::XmlData, runXmlData);
    RegisterImporter(Importer::Stata, runStata);
    RegisterImporter(Importer::Access, runAccess);

    RegisterImporter(Importer::N6, runOutside<ImportN6>);
    RegisterImporter(Importer::Ethnograph, runOutside<ImportE5>);
    RegisterImporter(Importer::Transana, runOutside<ImportTransana>);
    RegisterImporter(Importer::Atlas, &TAtlasDlg::ImportAtlas);
    RegisterImporter(Importer::HyperResearch, runOutside<ImportHS2>);

    RegisterImporter(Importer::RefiQda, runOutside<ImportQdpxFile>);
    RegisterImporter(Importer::XmlProject, runOutside<ImportXmlProject>);
    RegisterImporter(Importer::NVivo, &TImportNVivoDlg::ConvertProject);
    RegisterImporter(Importer::Transcriber, runTranscriber);
}

bool RunImportWizard(Importer importer, QWidget *parent, const std::function<bool()> &closeProject,
                     const ProjectOpener &open)
{
    if (importer == Importer::NVivo && IsImporterBuilt(importer))
        return TImportNVivoDlg::Run(parent, closeProject, open);
    return false;
}
