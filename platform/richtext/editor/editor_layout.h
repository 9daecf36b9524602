#pragma once

class QAbstractTextDocumentLayout;
class QTextBlock;
class QTextDocument;

// The layout of the editor's document: Qt's document layout, with a quick path for the small edits of
// coding (a mark's objects inserted, removed or renamed, a few characters typed). Qt's layout keeps every
// paragraph at an absolute place and, after any edit, moves every later paragraph, which in a long
// document costs milliseconds per edit wherever the edit is. When an edit leaves the paragraphs it
// touches as tall as they were, the quick path lays out only those paragraphs and leaves the others where
// they are. Qt's index of positions then lags behind the text by the edit's length; it is brought up to
// date in one pass once the editor falls idle, after a run of edits, before any edit the quick path does
// not take, and before a paint or hit test that the lag could make miss a short paragraph.
//
// An edit at many places (many codings removed at once) lays out none of the paragraphs it changed at
// once: each keeps its place and height, and is laid out before it is drawn, hit or measured (the
// paragraphs in view at the next paint), and the rest while the editor is idle, a slice at a time.
//
// The layout also mends a fault of Qt's: an edit made while Qt still lays the text out in the background
// made it count the rest of the text as laid out with no height.

// Makes the layout for a document that has none yet, or whose layout is replaced. The document owns it.
QAbstractTextDocumentLayout *NewEditorLayout(QTextDocument *document);
// Brings the index of positions of a layout made by NewEditorLayout up to date now; other layouts are
// left alone.
void CatchUpEditorLayout(QAbstractTextDocumentLayout *layout);
// Turns the quick path of a layout made by NewEditorLayout on or off (on by default); turning it off
// catches up first.
void SetEditorLayoutQuickPath(QAbstractTextDocumentLayout *layout, bool on);
// Whether the document is between edits: no edit under way, its layout not following one. Then the view
// may be given new colours at once rather than after the event loop, which would paint it twice.
bool DocumentBetweenEdits(const QTextDocument *document);
// The number of edits the quick path has laid out, and the number of times the layout caught up.
int EditorLayoutQuickEdits(const QAbstractTextDocumentLayout *layout);
int EditorLayoutCatchUps(const QAbstractTextDocumentLayout *layout);
// The number of paragraphs an edit changed that still wait to be laid out, and laying them all out now.
int EditorLayoutParagraphsLeft(const QAbstractTextDocumentLayout *layout);
// Whether the paragraph waits to be laid out (asking its place through the layout lays it out).
bool EditorLayoutParagraphWaits(const QAbstractTextDocumentLayout *layout, const QTextBlock &block);
void FinishEditorLayout(QAbstractTextDocumentLayout *layout);
