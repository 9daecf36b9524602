#include "exchange/forms/importers.h"

#include "exchange/forms/import_ris_dlg.h"
#include "exchange/import/delimited_text.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/ris_file.h"
#include "exchange/import/triple_s.h"

namespace {

ImportOutcome runDelimited(const ImportJob &job)
{
    const DelimitedImportResult imported =
        ImportDelimitedFile(job.source, job.workFolder, DelimitedOptionsFor(job.source, job.tabSeparated));
    return {imported.ok, imported.stopped, imported.error, imported.notes()};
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

} // namespace

void InstallImporters()
{
    RegisterImporter(Importer::Delimited, runDelimited);
    RegisterImporter(Importer::TripleS, runTripleS);
    RegisterImporter(Importer::Ris, runRis);
}
