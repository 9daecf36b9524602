#pragma once

#include <QList>
#include <QString>

class QTextDocument;

// Finding and replacing text in a document as the reader sees it. The finder looks at the visible
// text only: the start and end objects of bookmarks and hyperlinks, hidden text and pictures are left
// out, so that a word a coding starts or ends inside is found whole. A paragraph end reads as a line
// feed (character 10). Replacing a hit never removes an object: the objects inside the hit stay,
// right after the new text, so that every coding keeps its start and its end.

struct TextFindOptions
{
    bool matchCase = false;
    bool wholeWord = false;   // the hit is neither preceded nor followed by a letter, digit or "_"
};

// A hit: from the position of its first visible character up to the position after its last one.
// Objects between its characters belong to it; objects at its edges do not.
struct TextHit
{
    int start = -1;
    int end = -1;

    bool isValid() const { return start >= 0 && end > start; }
    bool operator==(const TextHit &other) const = default;
};

// The escapes of find and replace texts: every "^t" becomes a TAB, then every "^p" a line feed
// (character 10), which stands for a paragraph end. Both are case-sensitive.
QString ExpandSearchEscapes(const QString &text);

// A find text taken from a selection's plain text: the characters 2 and 3 that stand for objects are
// dropped, and paragraph ends (CR LF, CR or LF) are written "^p".
QString FindTextOfSelection(const QString &selectionText);

// Returns the first hit that starts at or after position from; invalid when there is none or when
// what is empty.
TextHit FindTextForward(const QTextDocument *document, const QString &what, int from,
                        const TextFindOptions &options);
// Returns the last hit that ends at or before position before; invalid when there is none.
TextHit FindTextBackward(const QTextDocument *document, const QString &what, int before,
                         const TextFindOptions &options);
// Returns the hits from position from to the end, each search going on after the previous hit, in
// document order. Their text does not overlap.
QList<TextHit> FindAllText(const QTextDocument *document, const QString &what, int from,
                           const TextFindOptions &options);
// Returns the hit the range from start to end is, objects at its edges aside; invalid when the
// visible text of the range is not what (under the options).
TextHit HitOfRange(const QTextDocument *document, const QString &what, int start, int end,
                   const TextFindOptions &options);

// Replaces the visible text of the hit by replacement (a line feed in it ends a paragraph), as one
// undo step. The new text takes the format of the hit's first character; the objects inside the hit
// follow the new text. Returns the position after the new text, -1 when the hit is not valid.
int ReplaceTextHit(QTextDocument *document, const TextHit &hit, const QString &replacement);
// Replaces every hit from position from on, as one undo step; each search goes on after the text
// inserted for the previous hit. Returns the number of replacements.
int ReplaceAllText(QTextDocument *document, const QString &what, const QString &replacement, int from,
                   const TextFindOptions &options);
