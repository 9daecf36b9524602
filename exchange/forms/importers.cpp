#include "exchange/forms/importers.h"

#include "exchange/import/delimited_text.h"
#include "exchange/import/import_dispatch.h"

namespace {

ImportOutcome runDelimited(const ImportJob &job)
{
    const DelimitedImportResult imported =
        ImportDelimitedFile(job.source, job.workFolder, DelimitedOptionsFor(job.source, job.tabSeparated));
    return {imported.ok, imported.stopped, imported.error, imported.notes()};
}

} // namespace

void InstallImporters()
{
    RegisterImporter(Importer::Delimited, runDelimited);
}
