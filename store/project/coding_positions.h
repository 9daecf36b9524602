#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// One coding found in a document.
struct PosSet
{
    QString CodeName;      // the mark's name up to its first ':'; empty when it has none
    QString BookmarkName;
    int StartPos = -1;     // text position of the mark's start
    int EndPos = -1;       // text position of its end
};

// Sorts codeNames and fills list with one entry for every complete bookmark of the document whose name is
// in codeNames, in document order.
void CollectCodingPositions(const QTextDocument *document, QStringList &codeNames, QList<PosSet> &list);
void ClearPosList(QList<PosSet> &list);

// The record number of the current case of the open case table, in decimal ("0" when none is open).
QString RecNoText();
