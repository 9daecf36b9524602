#pragma once

#include <QString>

#include <functional>

class DbfTable;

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
