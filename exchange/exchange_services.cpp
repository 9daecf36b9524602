/*
 * Offers project-level exchange commands as thin calls into the import and codebook code. The
 * combined text import packs its parser, its job and the step that opens the result for
 * ImportNewProject to run, while the codebook export is passed straight on.
 */
#include "exchange/exchange_services.h"

#include "exchange/import/combined_text_file.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/refi_qda_codebook.h"
#include "store/main_window_services.h"
#include "store/project/project_session.h"

using namespace Qt::StringLiterals;

bool ImportCombinedTextFile(const QString &file)
{
    const ImportRunner runner = [](const ImportJob &job) -> ImportOutcome {
        return ImportCombinedText(job.source, job.workFolder);
    };
    ImportJob job;
    job.source = file;
    job.target = ReplaceExtension(file, u".tsp"_s);
    return ImportNewProject(runner, job, [](const QString &package) {
        // Without a main window nothing can open the package, and the step answers false.
        MainWindowServices *main = MainServices();
        return main && main->OpenTheFile(package);
    });
}

bool ExportCodebookToQdc(const QStringList &codebookLines, const QString &fileName, QString *error)
{
    return WriteQdcCodebook(codebookLines, fileName, error);
}
