#pragma once

#include <QList>
#include <QString>

class QTextDocument;

// Edits of a whole document that keep every coding: "Fix Paragraph" (joining broken lines) and the removal
// of its pictures. They work on the document model with no widget, so that a walk over every case can use
// them on documents that are not shown.

// The text a reader sees between two positions, with the document position of each of its characters:
// mark objects and hidden text are left out, a paragraph end reads as U+2029.
struct VisibleText
{
    QString text;
    QList<int> positions;   // the document position of text[i]
};
VisibleText VisibleTextOf(const QTextDocument *document, int from, int to);

// Joins the broken lines of the text from `from` to `to` (see DecideLineJoins) as one edit and one undo
// step. Only line breaks are replaced or removed: every mark object stays. Returns the number of breaks
// joined.
int FixParagraphs(QTextDocument *document, int from, int to);

// Removes every picture of the document (shown ones and those kept as read) as one edit step; mark objects
// and text stay. Returns the number of pictures removed.
int RemoveGraphics(QTextDocument *document);

// A coding mark's name with another coding id: the id after the first "%" (up to the memo-type part or the
// broken bar) becomes newId; code, day, coder, memo type and comment stay. A name without "%" comes back
// as it is.
QString WithNewCodingId(const QString &name, const QString &newId);
