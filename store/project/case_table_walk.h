#pragma once

#include <QString>

#include <functional>

class DbfTable;

// Walks over the cases of the case table, the one primitive under every command that visits all cases:
// which cases are visited, progress and Stop, and the table put back as it was on every way out. Nothing
// here shows a window; the caller shows the progress and the messages.

// Called after each case with the cases done and their total; false stops the walk after that case.
using CaseWalkProgress = std::function<bool(int done, int total)>;

enum class CaseSelection {
    Every,   // every case: the table's filter and order are lifted for the walk and put back after it
    Shown,   // the cases the table's filter shows, in the table's order
    // As Shown, but the table is left past the last case (at its end) instead of on the case that was
    // current: for a caller that goes to a case afterwards and has that move show it.
    ShownLeftAtEnd,
};

// How a walk through the cases ended.
struct CaseTableWalk
{
    bool stopped = false;   // the progress asked to stop
    bool ended = false;     // the visit ended the walk early (it failed; the visit's result says why)
    int done = 0;           // cases visited
    int total = 0;          // cases to visit
};

// Visits the cases as selection says; visit returns false to end the walk after that case. The current
// record (but with ShownLeftAtEnd), and for Every the filter and order, come back on every way out; a
// record left in edit is cancelled.
CaseTableWalk WalkCaseTable(DbfTable &cases, CaseSelection selection, const CaseWalkProgress &progress,
                            const std::function<bool()> &visit);

// The record number of the case whose case id (the hidden first field) is caseId, every record looked at
// whatever the filter; 0 when none holds it. The current record stays.
int FindCaseRecord(DbfTable &cases, const QString &caseId);

// Lifts the case table's filter and order for a walk over every case and puts both back, with the record
// that was current, on every way out. Without liftFilterAndOrder only the record comes back, and without
// restoreRecord not even that.
class EveryCaseScope
{
public:
    explicit EveryCaseScope(DbfTable &cases, bool liftFilterAndOrder = true, bool restoreRecord = true);
    ~EveryCaseScope();
    EveryCaseScope(const EveryCaseScope &) = delete;
    EveryCaseScope &operator=(const EveryCaseScope &) = delete;

private:
    DbfTable &m_cases;
    bool m_filtered;
    QString m_order;
    int m_record;
};
