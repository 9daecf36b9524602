#include "exchange/forms/importers.h"

#include "exchange/import/delimited_text.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/transcriber_import.h"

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

} // namespace

void InstallImporters()
{
    RegisterImporter(Importer::Delimited, runDelimited);

    RegisterImporter(Importer::Transcriber, runTranscriber);
}
