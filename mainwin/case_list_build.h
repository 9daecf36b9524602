#pragma once

#include "mainwin/case_list_model.h"
#include "store/project/case_table_walk.h"

#include <QString>
#include <QStringList>

#include <vector>

struct CaseFilterState;
class DbfTable;
struct CodingCountScope;

// The case list worked out from the case table, with no window involved: the table's order "MAIN" for
// the grouping, the case filter put in force, one walk over the cases the filter shows for their
// descriptions and group values, then the rows sorted and grouped. The main window fills its tree or
// list from the result and shows what went wrong.

struct CaseListBuild
{
    QString group;               // the grouping fitted to the table's fields (the descriptor keeps it)
    QString keyExpression;       // the index expression of the list
    bool orderFailed = false;    // the order "MAIN" could not be made on keyExpression
    QString filterError;         // the case filter could not be read: the list is unfiltered
    bool filtered = false;       // a case filter is in force
    int total = 0;               // cases in the table
    int levels = 0;              // grouping levels: 0, 1 or 2
    std::vector<CaseRow> rows;   // the cases shown, in list order
    std::vector<CaseListItem> items;   // the lines of the tree
};

// Builds the list. With makeOrder the table's orders are dropped and "MAIN" made again on the list's key
// (the list was stale). The walk leaves the table past its last case: the caller goes to the case it
// shows. progress hears of each case (done, total cases in the table); the build is not stopped.
CaseListBuild BuildCaseList(DbfTable &cases, const CaseDescriptor &descriptor, const CaseFilterState &filter,
                            const CodingCountScope &scope, bool makeOrder, const CaseWalkProgress &progress = {});

// The rows of the cases the selection visits, in the table's order, each with its description from the
// descriptor's template and the sort keys and texts of the grouping fields (-1: none).
std::vector<CaseRow> ReadCaseRows(DbfTable &cases, CaseSelection selection, const QString &description,
                                  int mainField, int secondaryField, const CaseWalkProgress &progress = {});
