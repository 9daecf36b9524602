#pragma once

#include "store/project/case_table_walk.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CodeChange;
class DbfTable;
class ImageRows;

// Walks over the codings of every case: reading the coding names of chosen variables, counting the
// codings a change of codes touches, and renaming or deleting them in every document and picture.
// Nothing here shows a window; each walk returns what it did, also when it was stopped or failed.

// A binary variable of the case table that holds codings: a document, or a picture whose area codings
// the side database keeps.
struct CodingVariable
{
    int field = -1;
    QString name;
    bool picture = false;

    bool operator==(const CodingVariable &) const = default;
};

// The binary variables among names (in their order); names that are no binary field are left out.
QList<CodingVariable> CodingVariablesOf(const DbfTable &cases, const QStringList &names);

// The coding names of one variable of the current case: a document's bookmark names, a picture's area
// marks (pictures may be nullptr: then none). Other fields give none.
QStringList CodingNamesOf(const DbfTable &cases, int field, ImageRows *pictures);

// Visits the cases the table shows (its filter in force), handing visit the case's 1-based place in the
// walk and the coding names of each of the variables, one call per variable that is a field.
CaseTableWalk ReadCodingNamesOverCases(DbfTable &cases, ImageRows *pictures, const QStringList &variables,
                                       const std::function<void(int place, const QStringList &names)> &visit,
                                       const CaseWalkProgress &progress = {});

// How many codings of every case (the filter lifted) a change of codes would touch.
struct CodingCount
{
    int codings = 0;
    bool stopped = false;   // the count is of the cases visited before Stop
};
CodingCount CountChangedCodings(DbfTable &cases, ImageRows *pictures, const QList<CodingVariable> &variables,
                                const CodeChange &change, const CaseWalkProgress &progress = {});

// A document or picture by its case and variable.
struct CasePlace
{
    int record = 0;
    QString variable;

    bool operator==(const CasePlace &) const = default;
};

struct CodeChangeWalk
{
    bool ok = true;              // false: a case could not be written; the walk ended there
    bool stopped = false;        // the progress asked to stop: what was changed before stays changed
    int changedCodings = 0;      // codings renamed or deleted, in documents and pictures
    int documents = 0;           // documents written back
    int pictures = 0;            // pictures whose area codings were written back
    int failedRecord = 0;        // with !ok: the case that could not be written
    QString error;               // with !ok: why
    QList<CasePlace> unreadable; // documents that could not be read whole and were left as stored
};

// Renames (or deletes, with the change's text option) the codings of the old codes in the variables of
// every case, the filter and order lifted. A document's stored bytes are rewritten where the change
// allows it, otherwise the document is read and written again; a document that cannot be read whole is
// never written. A picture's changed area lines are written in one go.
CodeChangeWalk ChangeCodesOverCases(DbfTable &cases, ImageRows *pictures, const QList<CodingVariable> &variables,
                                    const CodeChange &change, const CaseWalkProgress &progress = {});
