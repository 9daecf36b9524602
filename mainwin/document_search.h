#pragma once

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/text_finder.h"

#include <QList>
#include <QString>

#include <functional>

class DbfTable;
class QTextDocument;

// Find and Replace All through one document variable of many cases, without a window: the walk reads
// a case's document into a scratch document only when its stored text may show the find text
// (StoredTextProbe), so that a search through thousands of cases reads only the few that can hold it.

struct CaseDocumentWalk
{
    DbfTable *table = nullptr;
    int field = -1;             // the document or memo field
    bool memo = false;          // the field holds plain text
    QList<int> records;         // the cases in the order the user sees them
    // Called for each case the walk reaches, with its record number, before it is looked at.
    std::function<void(int record)> reached;
};

// Returns the index in walk.records of the first case, from index first on in steps of step (1 or -1),
// whose document shows what; -1 when none does. The table is left on the last case reached. scratch
// receives each document read.
int FindInCaseDocuments(const CaseDocumentWalk &walk, int first, int step, const QString &what,
                        const TextFindOptions &options, QTextDocument *scratch);

struct CaseReplaceOutcome
{
    int replacements = 0;      // written into the cases
    int changedCases = 0;
    int refusedCases = 0;      // cases with hits whose document could not be changed
    QString error;             // a write failed: the walk stopped at that case, which kept its document
};

// Replaces every hit of what in the documents from index first to the last case, each search going on
// after the text inserted for the previous hit, and writes each changed document into its case.
// canChange is asked once per case with a hit, with the result of reading its document; a case it
// refuses keeps its document.
CaseReplaceOutcome ReplaceInCaseDocuments(const CaseDocumentWalk &walk, int first, const QString &what,
                                          const QString &replacement, const TextFindOptions &options,
                                          QTextDocument *scratch,
                                          const std::function<bool(const RtfReadResult &read)> &canChange);
