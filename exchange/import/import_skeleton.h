#pragma once

#include "exchange/import/import_dispatch.h"
#include "store/project/project_creation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ImportCodebook;
class ImportReport;

// The phases every importer that builds a new project runs, in this order:
//   1. read      the outside file (the importer's own reader), which decides the variables;
//   2. build     the work base: create() the case table, append() one case at a time, stop() on Stop;
//   3. codebook  and settings (an import of another program's project: its ImportCodebook, its users);
//   4. notes     of what was left out, gathered in the outcome's notes (or an ImportReport);
//   5. finish()  writes the structure and value-label files (and the codebook), and counts what was made.
// The common tail, ImportNewProject (import_dispatch.h), then checks, packs and opens the work folder.
//
// One ImportSkeleton holds the work base builder and the one ImportOutcome the importer returns: every
// phase that fails writes its reason there and leaves no member file, and an import that returns before
// finish() (an early return, an exception) leaves none either.
class ImportSkeleton
{
public:
    ImportSkeleton(const QString &workFolder, ImportOutcome &outcome);
    ~ImportSkeleton();
    ImportSkeleton(const ImportSkeleton &) = delete;
    ImportSkeleton &operator=(const ImportSkeleton &) = delete;

    // The builder, for what an importer writes itself (value labels found late, the table's fields, the
    // data file's name for the files beside it).
    WorkBaseBuilder &base() { return m_base; }

    // Creates the case table. False with the outcome's error: failure with the reason in its %1 (by default
    // "Unable to create data file: %1"). expectedCases, when the importer has counted its cases: more than
    // the project could open is refused here, before any case is written (the error then says so alone).
    [[nodiscard]] bool create(const QList<NewVariable> &variables);
    [[nodiscard]] bool create(const QList<NewVariable> &variables, const QString &failure, qint64 expectedCases = -1);

    // Appends one case. False when the table cannot take it: nothing is left, and the outcome's error is
    // what failure makes of the builder's reason ("Line 12 cannot be stored: " and the reason); a case past
    // the most the project could open stops the import with that reason alone.
    template <typename Failure>
    [[nodiscard]] bool append(const QVariantList &values, Failure &&failure)
    {
        QString reason;
        if (m_base.appendCase(values, &reason))
            return true;
        return fail(m_base.tooManyCases() ? reason : failure(reason));
    }

    // The user pressed Stop: nothing is left and nothing is said. Returns false.
    bool stop();
    // The import cannot go on: nothing is left and the outcome's error says why. Returns false.
    bool fail(const QString &error);

    // Writes the structure and value-label files: the outcome is ok, with the cases and variables made.
    // False with the outcome's error when a file cannot be written (nothing is then left); the outcome
    // says how it went, so an importer that ends here need not look at the result.
    bool finish();
    // The same for another program's project: the codebook goes into the settings file, and the report of
    // what could not be placed is added to the notes.
    bool finish(const ImportCodebook &codebook, const ImportReport &report);

private:
    WorkBaseBuilder m_base;
    ImportOutcome &m_outcome;
    int m_variables = 0;
    bool m_created = false;
    bool m_finished = false;
};
