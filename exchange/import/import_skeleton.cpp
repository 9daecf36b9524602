/*
 * Carries one import from create() to finish(), keeping the work base and the importer's outcome
 * in step. stop() and fail() discard the files and return false, so callers can return their
 * result directly.
 */
#include "exchange/import/import_skeleton.h"

#include "exchange/import/import_support.h"
#include "store/coding/import_codebook.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

ImportSkeleton::ImportSkeleton(const QString &workFolder, ImportOutcome &outcome)
    : m_base(workFolder), m_outcome(outcome)
{
}

ImportSkeleton::~ImportSkeleton()
{
    // Covers an importer that leaves early; after a successful finish() the files must stay for
    // ImportNewProject.
    if (m_created && !m_finished)
        m_base.discard();
}

bool ImportSkeleton::create(const QList<NewVariable> &variables)
{
    return create(variables, QCoreApplication::translate("ImportSupport", "Unable to create data file: %1"));
}

bool ImportSkeleton::create(const QList<NewVariable> &variables, const QString &failure, qint64 expectedCases)
{
    QString error;
    if (!m_base.create(variables, &error, expectedCases)) {
        // The too-many-cases reason is a whole message, so it is not put into failure's %1.
        m_outcome.error = m_base.tooManyCases() ? error : failure.arg(error);
        return false;
    }
    m_created = true;
    m_variables = int(variables.size());
    return true;
}

bool ImportSkeleton::stop()
{
    m_base.discard();
    m_outcome.ok = false;
    m_outcome.stopped = true;
    return false;
}

bool ImportSkeleton::fail(const QString &error)
{
    m_base.discard();
    // finish() may already have succeeded when saving the codebook fails, so its success is taken
    // back.
    m_finished = false;
    m_outcome.ok = false;
    m_outcome.error = error;
    return false;
}

bool ImportSkeleton::finish()
{
    QString error;
    if (!m_base.finish(&error))
        return fail(error);
    m_finished = true;
    m_outcome.ok = true;
    m_outcome.cases = m_base.caseCount();
    m_outcome.variables = m_variables;
    return true;
}

bool ImportSkeleton::finish(const ImportCodebook &codebook, const ImportReport &report)
{
    if (!finish())
        return false;
    QString error;
    if (!codebook.save(m_base.dataFile(), &error))
        return fail(error);
    m_outcome.notes << report.notes(QCoreApplication::translate("ImportSupport", "Not everything could be imported:"));
    return true;
}
