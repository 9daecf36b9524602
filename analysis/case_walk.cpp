/*
 * Runs a visitor over the cases a table presents, reports progress and quiets the main window
 * meanwhile. WalkCases moves the table and calls visit while the case is the current record;
 * WalkProgress supplies a callback that ends the walk once CancelRequested is set. QuietCaseViews
 * is a scope object whose destructor undoes the constructor's steps in reverse order.
 */
#include "analysis/case_walk.h"

#include "platform/table/dbf_table.h"
#include "store/main_window_services.h"
#include "store/progress.h"
#include "store/project/data_module.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScopeGuard>

CaseWalkResult WalkCases(DbfTable &table, const std::function<bool(int done, int total)> &progress,
                         const std::function<void()> &visit)
{
    CaseWalkResult result;
    const int savedRecord = table.recordNumber();
    const auto restore = qScopeGuard([&] {
        if (savedRecord > 0)
            (void)table.gotoRecord(savedRecord);   // back to the case the user was on, when it is still there
    });
    const int total = table.filteredRecordCount();
    int done = 0;
    if (!table.first()) {
        result.error = table.lastError();
        return result;
    }
    while (!table.eof()) {
        // Asked before the visit, so a stop leaves the current case unvisited and done counts
        // finished visits only.
        if (progress && !progress(done, total)) {
            result.stopped = true;
            break;
        }
        visit();
        ++done;
        if (!table.next()) {
            result.error = table.lastError();
            break;
        }
    }
    return result;
}

std::function<bool(int done, int total)> WalkProgress(const QString &message, int intervalMs)
{
    CancelRequested = false;
    return [message, intervalMs, shown = QElapsedTimer()](int done, int total) mutable {
        // The timer starts out invalid, so the first call shows the message at once.
        if (!shown.isValid() || shown.elapsed() >= intervalMs) {
            shown.start();
            ShowProgress(message, true, total > 0 ? done * 100.0 / total : 0);
        }
        return !CancelRequested;
    };
}

QuietCaseViews::QuietCaseViews()
    : m_fastBrowsing(FastBrowsingMode), m_scanning(ScanningCases)
{
    FastBrowsingMode = true;
    ScanningCases = true;
    if (MainWindowServices *main = MainServices()) {
        main->SetBulkScanActive(true);
        main->SetCaseListBuilding(true);
    }
    if (DM)
        DM->Table1DisableControls();
}

QuietCaseViews::~QuietCaseViews()
{
    ShowProgress(QString(), false, 0);
    if (DM)
        DM->Table1EnableControls();
    if (MainWindowServices *main = MainServices()) {
        main->SetCaseListBuilding(false);
        main->SetBulkScanActive(false);
    }
    // The flags return to their saved values, not to false, so an inner object leaves them set for
    // an outer one.
    ScanningCases = m_scanning;
    FastBrowsingMode = m_fastBrowsing;
}
