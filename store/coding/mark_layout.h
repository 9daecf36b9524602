#pragma once

#include "platform/richtext/rich_text_document.h"
#include "platform/rtl/rtl.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <climits>
#include <functional>
#include <utility>

class QTextDocument;

// The code-mark margin's decisions, apart from any widget: which codings of a document the margin
// shows and in which colour, where each bracket and label goes, what lies under a point, and the texts
// of its hints. The margin widget and TMain apply them.

// A code dragged from the codebook tree carries the item's absolute index (its place in the tree's
// flat order) under this MIME type.
inline constexpr char CodeDragMimeType[] = "application/x-tessera-code-index";

// The width of a bracket column; columns 0 to MarkLastColumn, a mark in column c has X = c * 10 + 5.
inline constexpr int MarkColumnWidth = 10;
inline constexpr int MarkLastColumn = 30;

// What BuildMarkList filters, links and colours by.
struct MarkListSources
{
    QStringList visibleNames;    // the names the coder may see, sorted (CheckCodeListAccess)
    QStringList hiddenCodes;     // HiddenCodeList
    QStringList virtualGroups;   // VirtualGroupList: "code TAB group"
    QStringList caseLinks;       // the current case's links: "coding id TAB link text"
    ColorList colours;           // CodeColorList: codes, or coders with byCoder
    bool byCoder = false;
};

// True when the mark is shown: its code is not hidden, and its name (or its virtual-group form) is
// among the sorted visible names.
bool IsShownMark(const QString &name, const MarkListSources &sources);
// The link text of a coding: the text after the first TAB of the first case-link line that begins with
// the ten characters after the name's "%" (cut at the broken bar); '' when none.
QString MarkLinkText(const QString &name, const QStringList &caseLinks);
// The colour of a coding: its coder's (the coder part) with byCoder, else its code's; red when the
// list does not hold it.
WinColor MarkColour(const QString &name, const QString &codeName, const ColorList &colours, bool byCoder);

// The records of the shown marks of a document, in document order, with their positions, vertical
// places (from geometry, when it tells them), link texts and colours. The cursors of earlier records
// (an earlier build for the same document) that still stand at a mark's start and end objects are
// kept rather than made again: placing a new cursor costs an edit block, after which the document
// reads its marks again from the start.
QList<TnrBookmarkData> BuildMarkRecords(const QTextDocument *document, const QList<TextMark> &marks,
                                        const MarkListSources &sources, const MarkGeometry &geometry,
                                        const QList<TnrBookmarkData> &earlier = {});
// A line top the geometry does not know (a line above the margin's top has a negative top).
inline constexpr int UnknownLineTop = INT_MIN;
// The vertical places of a record from its positions: StartY the top of the start object's line, EndY
// the bottom of the end object's line, LabelY centred between them. False when geometry cannot tell.
bool PlaceMarkVertically(TnrBookmarkData &data, const MarkGeometry &geometry);
// The positions of a record again after the text moved, from the cursors at its start and end objects.
// False when either object is no longer the mark's (the marks must then be rebuilt).
bool RecomputeMarkPlaces(TnrBookmarkData &data, const QTextCursor &endObject, const MarkGeometry &geometry);

// Moves the records' vertical places by delta (a scroll step: the text itself did not move), the labels
// centred again as they are placed before the layout stacks them.
void ShiftMarks(QList<TnrBookmarkData> &marks, int delta, int textHeight);
// Sorts the records by StartY, keeping document order among equal ones.
void SortMarksByTop(QList<TnrBookmarkData> &marks);
// Lays the records out in the margin: every bracket starts in column 0 (X 5); each record that shows in
// the margin of height marginHeight takes the first column no earlier record reaching its top holds (at
// most column 30), and its label moves down a line (lineHeight) past each earlier label it would touch,
// also one that starts less than a line below it, until it touches none. A label stands right of its own
// bracket (LabelX = X + 10) and of every shown bracket that crosses its line.
void LayoutMarks(QList<TnrBookmarkData> &marks, int marginHeight, int lineHeight);

// left <= x <= right and top <= y <= bottom.
bool PointInBox(int x, int y, int left, int bottom, int right, int top);
// The first record (in list order) whose label box or bracket holds the point, -1 for none; onMiddle
// tells whether the point lies on that bracket's middle. labelSize gives the size of a label's text.
int MarkAtMarginPoint(const QList<TnrBookmarkData> &marks, int x, int y,
                      const std::function<QSize(const QString &)> &labelSize, bool *onMiddle = nullptr);
// The index of the record of that exact name, -1 when none.
int LocationListIndexof(const QList<TnrBookmarkData> &marks, const QString &name);

// The comment box colour of a memo type ($BBGGRR); any other type gives the colour of type 0.
WinColor MemoTypeColour(int memoType);
inline constexpr WinColor CommentBoxFrameColour = 0x707070;

// Hint texts. Stored texts (code, coder, comment, category, link target and note) are escaped as they
// enter; "<B>" ... "</B>", the blue font tag and CR LF are the only markup.
// The stored text made safe for a hint.
QString HintEscaped(const QString &text);
// The margin's hint of a mark: category, code, date and coder in bold labels, and the comment.
QString MarginHintText(const QString &name, const QString &categoryPath);
// The same lines without bold labels and without the comment's label (for retrieval grids: no markup,
// nothing escaped).
QString GetCodeHint(const QString &name, const QString &categoryPath);
// What a hyperlink leads to, from its context text (type digit, target and note separated by char 30).
QString LinkDescription(const QString &context);
// The editor's hint of a hyperlink: "Press <B>CTRL + click</B> to jump to " and the description, split
// after its first ":" when it is longer than 100 characters, then the note.
QString LinkHintText(const QString &description, const QString &note);
// The note of a link context (its third field), escaped.
QString LinkNote(const QString &context);
// A hint text as the hint window shows it: cut at its first NUL and trimmed; CR LF become line breaks,
// the blue font tag becomes blue.
QString HintHtml(const QString &hint);

// The coded ranges of a code (or of a code of that virtual group) in the records, in list order:
// (first coded character, end object).
QList<std::pair<int, int>> CodeRanges(const QList<TnrBookmarkData> &marks, const QString &code,
                                      const QStringList &virtualGroups = VirtualGroupList);
// Ranges merged in list order: a range that starts at or before the current one's end joins it.
QList<std::pair<int, int>> MergeCodedRanges(const QList<std::pair<int, int>> &ranges);
// The text of every segment coded with the code, one line each (CR LF after each), overlapping segments
// merged; the objects of marks are left out. '' when nothing is coded so.
QString CodedText(const QTextDocument *document, const QList<TnrBookmarkData> &marks, const QString &code,
                  const QStringList &virtualGroups = VirtualGroupList);

// The code of a code-box text: everything after its last "\".
QString CodeOfBoxText(const QString &text);
// The first code of the model at or after index (in tree order); '' when there is none.
QString FirstCodeFrom(const CodebookModel &model, int index);
