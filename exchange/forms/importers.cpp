#include "exchange/forms/importers.h"

#include "exchange/import/delimited_text.h"
#include "exchange/import/ethnograph.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/transana.h"
#include "store/program_settings.h"
#include "store/program_state.h"

namespace {

ImportOutcome runDelimited(const ImportJob &job)
{
    const DelimitedImportResult imported =
        ImportDelimitedFile(job.source, job.workFolder, DelimitedOptionsFor(job.source, job.tabSeparated));
    return {imported.ok, imported.stopped, imported.error, imported.notes()};
}

} // namespace

// Other programs' projects: the codings are made by the current coder, the colours as the program setting says.
namespace {

ImportOutcome runEthnograph(const ImportJob &job)
{
    return ImportEthnograph(job.source, job.workFolder, {CoderName, CurrentProgramSettings().cycleColor});
}

ImportOutcome runTransana(const ImportJob &job)
{
    return ImportTransana(job.source, job.workFolder, {CoderName, CurrentProgramSettings().cycleColor});
}

} // namespace

void InstallImporters()
{
    RegisterImporter(Importer::Delimited, runDelimited);

    RegisterImporter(Importer::Ethnograph, runEthnograph);
    RegisterImporter(Importer::Transana, runTransana);
}
