#pragma once

#include <QString>
#include <QStringList>

class QTextBlock;
class QTextDocument;
class QTextEdit;
class TnrDBWPRichText;

// The plain text of editors: their selection, their paragraphs, their whole text.

// Returns the document editor's selected text as plain text: a bookmark's start object reads as
// character 2, its end object as character 3, paragraph ends as CR LF; empty without a selection.
QString DbEditorText(const TnrDBWPRichText *editor);
// The same for any rich-text editor.
QString EditorText(const QTextEdit *editor);

// Clears list and adds one line per paragraph (table cells are paragraphs), without objects and
// hidden text.
void EditorParagraphs(const QTextEdit *editor, QStringList &list);
void EditorParagraphs(const QTextDocument *document, QStringList &list);
// Returns the lines of EditorParagraphs, each followed by CR LF.
QString EditorPlainText(const QTextEdit *editor);
QString EditorPlainText(const QTextDocument *document);
// Returns one paragraph's text without objects and hidden text.
QString ParagraphText(const QTextBlock &paragraph);
