#include "analysis/case_walk.h"

#include "platform/table/dbf_table.h"

#include <QScopeGuard>

CaseWalkResult WalkCases(DbfTable &table, const std::function<bool(int done, int total)> &progress,
                         const std::function<void()> &visit)
{
    CaseWalkResult result;
    const int savedRecord = table.recordNumber();
    const auto restore = qScopeGuard([&] {
        if (savedRecord > 0)
            (void)table.gotoRecord(savedRecord);
    });
    const int total = table.filteredRecordCount();
    int done = 0;
    if (!table.first()) {
        result.error = table.lastError();
        return result;
    }
    while (!table.eof()) {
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
