#pragma once

#include "platform/richtext/rich_text_document.h"

#include <QList>
#include <QString>

class MainWindowServices;
class QTextDocument;
class RetrievalHitModel;

// Coding the hits of a retrieval in the documents the main window shows: the steps the retrieval
// windows share.

// Shows the document of the hits (rows of one document) in the main window; false, each of them marked
// not found, when it cannot be shown.
bool ShowDocumentOfHits(MainWindowServices &services, RetrievalHitModel &hits, const QList<int> &rows);
// The new codings of code over the hits' spans in the document, each named by the one mark builder with
// an id of its own, so that two codings of one code, day and coder in a document stay two. A hit whose
// span is no longer there is marked not found and gets none.
QList<MarkPlacement> CodingsOfHits(RetrievalHitModel &hits, const QList<int> &rows, const QTextDocument *document,
                                   const QString &code);
// What coding every hit tells afterwards, '' when there is nothing to tell: the error, how many of all the
// hits were coded when it stopped or failed, and how many were not found.
QString CodeAllReport(const RetrievalHitModel &hits, int coded, bool stopped, const QString &error);
