#include "exchange/forms/importers.h"

#include "exchange/forms/atlas_dlg.h"
#include "exchange/forms/import_ris_dlg.h"
#include "exchange/import/delimited_text.h"
#include "exchange/import/ethnograph.h"
#include "exchange/import/hyperresearch.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/n6_project.h"
#include "exchange/import/ris_file.h"
#include "exchange/import/transana.h"
#include "exchange/import/transcriber_import.h"
#include "exchange/import/triple_s.h"
#include "store/program_settings.h"
#include "store/program_state.h"

namespace {

ImportOutcome runDelimited(const ImportJob &job)
{
    const DelimitedImportResult imported =
        ImportDelimitedFile(job.source, job.workFolder, DelimitedOptionsFor(job.source, job.tabSeparated));
    return {imported.ok, imported.stopped, imported.error, imported.notes()};
}

ImportOutcome runTranscriber(const ImportJob &job)
{
    return ImportTranscriber(job.source, job.workFolder);
}

ImportOutcome runTripleS(const ImportJob &job)
{
    const TripleSImportResult imported = ImportTripleS(job.source, job.workFolder);
    return {imported.ok, imported.stopped, imported.error, {}};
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
    const RisImportResult imported = ImportRisFile(job.source, job.workFolder, dialog.scan(), dialog.options());
    return {imported.ok, imported.stopped, imported.error, {}};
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

    RegisterImporter(Importer::N6, runOutside<ImportN6>);
    RegisterImporter(Importer::Ethnograph, runOutside<ImportEthnograph>);
    RegisterImporter(Importer::Transana, runOutside<ImportTransana>);
    RegisterImporter(Importer::Atlas, &TAtlasDlg::ImportAtlas);
    RegisterImporter(Importer::HyperResearch, runOutside<ImportHyperResearch>);

    RegisterImporter(Importer::Transcriber, runTranscriber);
}
