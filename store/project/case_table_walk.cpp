#include "store/project/case_table_walk.h"

#include "platform/table/dbf_table.h"

EveryCaseScope::EveryCaseScope(DbfTable &cases, bool liftFilterAndOrder, bool restoreRecord)
    : m_cases(cases), m_filtered(liftFilterAndOrder && cases.isFiltered()),
      m_order(liftFilterAndOrder ? cases.activeOrder() : QString()), m_record(restoreRecord ? cases.recordNumber() : 0)
{
    if (m_filtered)
        (void)m_cases.setFiltered(false); // switching a filter off cannot fail on an open table
    if (!m_order.isEmpty())
        (void)m_cases.setActiveOrder(QString()); // record order always exists
}

EveryCaseScope::~EveryCaseScope()
{
    if (m_cases.state() != DbfTable::State::Browse)
        m_cases.cancel();
    if (!m_order.isEmpty())
        (void)m_cases.setActiveOrder(m_order); // the order was active before the walk, so it exists
    if (m_filtered)
        (void)m_cases.setFiltered(true); // the expression was valid before the walk
    if (m_record > 0)
        (void)m_cases.gotoRecord(m_record); // a record deleted meanwhile leaves the table where it is
}

CaseTableWalk WalkCaseTable(DbfTable &cases, CaseSelection selection, const CaseWalkProgress &progress,
                            const std::function<bool()> &visit)
{
    CaseTableWalk walk;
    const EveryCaseScope scope(cases, selection == CaseSelection::Every, selection != CaseSelection::ShownLeftAtEnd);
    walk.total = selection == CaseSelection::Every ? cases.recordCount() : cases.filteredRecordCount();
    for (bool more = cases.first(); more && !cases.eof(); more = cases.next()) {
        const bool goOn = visit();
        ++walk.done;
        if (!goOn) {
            walk.ended = true;
            break;
        }
        if (progress && !progress(walk.done, walk.total)) {
            walk.stopped = true;
            break;
        }
    }
    return walk;
}

int FindCaseRecord(DbfTable &cases, const QString &caseId)
{
    const int field = cases.fieldIndex(QString::fromUtf16(CaseIdFieldName));
    if (field < 0 || caseId.isEmpty())
        return 0;
    const EveryCaseScope scope(cases, false);
    const int count = cases.physicalRecordCount();
    for (int record = 1; record <= count; ++record) {
        // A record the filter hides or that is deleted is not gone to.
        if (cases.gotoRecord(record) && cases.recordNumber() == record && cases.asString(field) == caseId)
            return record;
    }
    return 0;
}
