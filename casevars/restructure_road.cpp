/*
 * Closes the case table, lets the engine rebuild it, reopens it and brings the views back to the
 * remembered case. Every way out of RestructureRoad ends in comeBack, which marks the road as
 * finished so that Finish and the destructor do not run it twice. CaseRewriteScope is the lighter
 * guard for rewriting cases in a table that stays open; it shares global flags with the rest of
 * the program and puts back what it found.
 */
#include "casevars/restructure_road.h"

#include "casevars/variables_window.h"
#include "platform/table/table_files.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/wait_cursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <exception>

bool RestructureInProgress = false;

namespace {

struct RestructureRoadText
{
    Q_DECLARE_TR_FUNCTIONS(RestructureRoad)
};

} // namespace

// The record number and the label links are taken while the table still has its old structure;
// afterwards the links could no longer be matched to their old positions.
RestructureRoad::RestructureRoad(VariablesWindow &window, const Options &options)
    : m_window(window), m_options(options)
{
    if (DM && DM->Table1.isOpen())
        m_recordNumber = DM->Table1.recordNumber();
    RestructureInProgress = true;
    if (DM)
        DM->Table1DisableControls();
    if (m_options.fieldPositionsChange)
        SnapshotSharedLabels();
}

// Reopens only when no rebuild succeeded and the table is still closed.
RestructureRoad::~RestructureRoad()
{
    if (m_finished)
        return;
    // A road left on an early return comes back as a failed one would.
    comeBack(!m_restructured && DM && !DM->Table1.isOpen());
}

bool RestructureRoad::Restructure(const QString &addList, const QString &deleteList, const QString &changeList)
{
    return Restructure([&](const TableProgress &progress, QString *error) {
        return RestructureTable(DataFile, addList, deleteList, changeList, error, progress);
    });
}

// A failure to close or to rebuild goes through comeBack before the message is shown, so the old
// table is open again behind the box.
bool RestructureRoad::Restructure(const Work &work)
{
    if (!DM) {
        m_failed = true;
        m_error = RestructureRoadText::tr("The case table is not open.");
        return false;
    }
    DbfTable &table = DM->Table1;
    if (m_options.closeIndexes)
        DM->Table1ADSCloseAllIndexes();
    if (table.isOpen() && !table.close()) {
        m_failed = true;
        m_error = table.lastError();
        comeBack(true);
        ShowError(m_error);
        return false;
    }

    bool done = false;
    {
        const WaitCursor wait;
        // A stop left over from an earlier command would otherwise end this one at its first
        // progress step.
        CancelRequested = false;
        const QString message = RestructureRoadText::tr("Restructuring");
        // Returning false asks the engine to stop. A total of 0 shows as 0 percent instead of
        // being divided by.
        const TableProgress progress = [&message](qint64 step, qint64 total) {
            ShowProgress(message, true, total > 0 ? 100.0 * double(step) / double(total) : 0.0);
            return !CancelRequested;
        };
        done = work(progress, &m_error);
        ShowProgress(QString(), false, 0);
    }
    if (!done) {
        m_failed = true;
        if (m_error.isEmpty())
            m_error = RestructureRoadText::tr("The structure of the case table could not be changed.");
        // The engine leaves the old files whole: the old table comes back as it was.
        comeBack(true);
        ShowError(m_error);
        return false;
    }

    // From here on the destructor no longer reopens the table.
    m_restructured = true;
    if (m_options.fullReopen)
        m_window.ReopenDataFile();
    else
        m_window.FastReopenDataFile();
    // The flag is cleared for the command's own changes, while the controls stay disabled until
    // comeBack.
    RestructureInProgress = false;
    if (!table.isOpen()) {
        m_failed = true;
        m_error = table.lastError();
        return false;
    }
    if (m_options.fieldPositionsChange) {
        QString error;
        // Links that can't be restored are reported, but the restructure still counts as done.
        if (!RestoreSharedLabels(&error))
            ShowError(error);
    }
    return true;
}

void RestructureRoad::Finish()
{
    if (m_finished)
        return;
    comeBack(false);
}

void RestructureRoad::Abandon()
{
    Finish();
}

void RestructureRoad::comeBack(bool reopen)
{
    // Set before the reopen, so an exception from it does not make the destructor start over.
    m_finished = true;
    if (reopen && DM) {
        // A full reopen reads the variables back from their files, so nothing of a half-done change stays.
        m_window.ReopenDataFile();
    }
    RestructureInProgress = false;
    if (DM)
        DM->Table1EnableControls();
    if (DM && DM->Table1.isOpen()) {
        // 0 means no case was remembered; the current record is then read without moving.
        if (m_recordNumber > 0)
            m_window.MoveToRecord(m_recordNumber);
        m_window.ReadRecord(true, 0, false);
    }
}

// Remembers both flags instead of assuming they were off, so scopes can be nested.
CaseRewriteScope::CaseRewriteScope(VariablesWindow &window)
    : m_window(window)
    , m_fast(FastBrowsingMode)
    , m_opening(ProjectOpening)
{
    FastBrowsingMode = true;
    ProjectOpening = true;
}

CaseRewriteScope::~CaseRewriteScope()
{
    FastBrowsingMode = m_fast;
    ProjectOpening = m_opening;
    // An inner scope finds the opening flag already set and leaves the layout to the outer one.
    if (!m_opening)
        m_window.UpdateView();
}
