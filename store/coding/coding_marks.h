#pragma once

#include "platform/rtl/rtl.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <functional>

class QTextDocument;

// Coding marks: a coding is a bookmark of a document whose name carries everything about it,
//
//   code ":" day "&" coder "%" id "-" T "00" U+00A6 [comment U+00A0]
//
// code    the code's name without its category path; ends at the first ":"
// day     the coding day as a whole day number (readers also take a day number with a time fraction,
//         and any other text)
// coder   the coder; several coders may stand joined by "+"
// id      "^" and nine id characters; hyperlinks refer to it
// T       the memo type 0 to 5; the "-" T "00" part may be missing (area codings, imports)
// comment the comment with line breaks and TABs one-line encoded and the comment end marker after it

// The name of a new coding: code ":" day "&" coder "%" id "-000" and the broken bar.
QString NewCodingMarkName(const QString &code, const QString &dayNumber, const QString &coder,
                          const QString &codingId);

// The name of a coding made by an importer, a retrieval window or the coding table, which write no memo
// part: code ":" day "&" coder "%" id and the broken bar, then the comment when one is given (trimmed,
// one-line encoded, with its end marker). Every character of code or coder that a name may not hold
// becomes "_" (ReplaceRefusedNameChars), so that no outside name can break the mark.
QString CodingMarkNameWithoutMemo(const QString &code, const QString &dayNumber, const QString &coder,
                                  const QString &codingId, const QString &comment = QString());
// The same with today's day number and a new random id (NewRandomId).
QString NewCodingMarkNameWithoutMemo(const QString &code, const QString &coder, const QString &comment = QString());

// The parts of a mark name.
struct CodeInfo
{
    QString code;
    QString codingId;   // without its memo-type suffix
    QString comment;    // line breaks and TABs decoded; the comment end marker stays
    QString coder;
    QString dateText;   // the day as a short date, a day with a fraction as date and time, else as written
};

// Splits a mark name. Parts that are missing come back empty.
CodeInfo GetCodeInfo(const QString &name);
void GetCodeInfo(const QString &name, QString &code, QString &codingId, QString &comment, QString &coder,
                 QString &dateText);

// The characters strictly between the first "%" and the first broken bar: the coding id with its
// memo-type suffix. Without a broken bar, everything after the "%"; '' without a "%".
QString ExtractCodingId(const QString &name);

// The comment end marker: with add, appended unless the text is empty or ends with it already;
// without, one trailing marker removed.
QString CommentEndMarker(const QString &text, bool add);

// A bookmark name the code-mark margin takes as a coding: more than two characters and a ":" after
// the first one.
bool IsMarginCodingName(const QString &name);
// A bookmark name the code lists take as a coding: it holds ":" or "%".
bool IsCodeListCodingName(const QString &name);

// The coder part of a name: the text between the first "&" and the first "%".
QString CoderPartOf(const QString &name);
// The coder takes part in a coder part: "+" CODER "+" occurs in "+" CODER PART "+", without regard to case.
bool CoderTakesPart(const QString &coderPart, const QString &coder);

// Filters mark names for a coder: without the right to see other users' codings, names whose coder
// part does not hold the coder go; then every name with neither ":" nor "%" goes. Order is kept.
void CheckCodeListAccess(QStringList &names, const QString &coder, bool viewOthers);
// The same for the current coder (CoderName) and rights (RightsString).
void CheckCodeListAccess(QStringList &names);

// For every line "code TAB group" of the virtual-group list, each name that starts with the code and
// ":" gets the group and ":" in place of that prefix. Only the leading code changes.
void GetVirtualCodes(QStringList &names, const QStringList &virtualGroupList);

// The names of the bookmarks of an RTF text, in the order of their start groups. The start groups are
// found by their control word \bkmkstart (never by the bare word, which a document's text may hold);
// escapes inside a name are decoded; a name holding anything else is read by the full RTF reader.
void GetBookmarkNames(const QByteArray &rtf, QStringList &list);
void GetBookmarkNames(const QString &rtf, QStringList &list);

// What the margin knows of one coding mark of the open document.
struct TnrBookmarkData
{
    bool HasComment = false;
    int MemoType = 0;
    QString Name;
    QTextCursor TextObject;   // at the start object; follows edits of the document
    QTextCursor EndObject;    // at the end object, when the margin keeps it; follows edits too
    WinColor Colour = 0x0000FF;
    int EndPos = 0;           // position of the end object
    int EndY = 0;             // bottom of the end object's line, editor pixels
    QString LinkText;
    int X = 0;
    int LabelY = 0;
    QString CodeName;
    int StartPos = 0;         // the first coded character: the start object's position plus one
    int StartY = 0;           // top of the start object's line
};

// The screen geometry of an editor, for the vertical places of a mark; functions left empty give none.
struct MarkGeometry
{
    std::function<int(int pos)> lineTop;      // top of the line holding pos, -1 when unknown
    std::function<int(int pos)> lineHeight;   // its height
    int textHeight = 0;                       // height of "Ag" in the editor's font
};

// The name parts of a record: Name, CodeName, HasComment and MemoType from a bookmark name. False (the
// record cleared) for a name that is no coding for the margin.
bool ParseBookmarkName(const QString &name, TnrBookmarkData &data);
// Fills a record from the start object at startPos of the document. False when there is no start
// object there, the name is no coding, or the mark has no end object. Succeeds without the vertical
// places when the geometry cannot tell them.
bool ParseBookmarkData(const QTextDocument *document, int startPos, TnrBookmarkData &data,
                       const MarkGeometry &geometry = MarkGeometry());
// Recomputes the positions and vertical places of a record from its start object after the text moved.
// False when the record has no object or the object is no longer a start of that name.
bool RecomputeMarkPositions(TnrBookmarkData &data, const MarkGeometry &geometry = MarkGeometry());

// Paragraph start positions come from the document itself (QTextBlock::position()); nothing needs
// numbering before positions are read.
inline void NumberParagraphs(QTextDocument *) {}

// Gives the two objects of the mark starting at startPos (its start and its paired end) the new name,
// leaving other marks of the old name alone. False when startPos holds no start object with an end.
bool RenameMarkAt(QTextDocument *document, int startPos, const QString &newName);
