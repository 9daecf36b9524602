#pragma once

#include "store/project/case_table_walk.h"

#include <QStringList>

#include <functional>

class DbfTable;
class QTextDocument;

// An edit of every document of one variable, case by case, without a window: each document is read into
// a scratch document, edited and written back only when the edit changed it.

// Edits the document; true when it changed it.
using DocumentEdit = std::function<bool(QTextDocument *document)>;

struct DocumentEditWalk
{
    CaseTableWalk walk;       // the cases visited, and whether the progress stopped the walk
    int edited = 0;           // documents changed and written back
    int unreadable = 0;       // documents that could not be read whole: never written over
    QStringList failures;     // why each document that could not be written was not (the walk goes on)
};

// Applies edit to the document of the field in every case the table shows (its filter in force). A memo
// field is read and written as plain text, a binary field as a document (written back as RTF).
DocumentEditWalk EditEveryDocument(DbfTable &cases, int field, const DocumentEdit &edit,
                                   const CaseWalkProgress &progress = {});
