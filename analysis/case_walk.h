#pragma once

#include "platform/table/dbf_table.h"
#include "store/wait_cursor.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// How a walk through the cases ended.
struct CaseWalkResult
{
    bool stopped = false;   // progress asked to stop
    QString error;          // the table could not be read on; the cases visited stay visited
};

// Visits every case the table presents (its filter and order honoured), telling progress before each case
// the cases done and the cases in all (false stops the walk). The table's current record is put back on
// every way out.
CaseWalkResult WalkCases(DbfTable &table, const std::function<bool(int done, int total)> &progress,
                         const std::function<void()> &visit);

// Each of the documents (anything with a variable name) whose variable the table has, with its field.
template <typename Document>
QList<std::pair<Document, int>> DocumentFields(const DbfTable &table, const QList<Document> &documents)
{
    QList<std::pair<Document, int>> fields;
    for (const Document &document : documents) {
        const int field = table.fieldIndex(document.name);
        if (field >= 0)
            fields.append({document, field});
    }
    return fields;
}

// A progress callback for a walk: shows the message with the share of cases done at its first call and
// then at most every intervalMs, and lets the walk go on until Stop is pressed (CancelRequested, which it
// clears first).
std::function<bool(int done, int total)> WalkProgress(const QString &message, int intervalMs);

// While a command walks the cases of the open project, the main window's views of the case table sit
// still: fast browsing and the scanning flag set, the case list and the document display paused, the
// case table's views detached, the wait cursor shown. Every way out of the scope puts them back and
// hides the progress box.
class QuietCaseViews
{
public:
    QuietCaseViews();
    ~QuietCaseViews();
    QuietCaseViews(const QuietCaseViews &) = delete;
    QuietCaseViews &operator=(const QuietCaseViews &) = delete;

private:
    bool m_fastBrowsing;
    bool m_scanning;
    WaitCursor m_hourglass;   // put back once the views follow again
};
