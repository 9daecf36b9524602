#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <limits>
#include <optional>

class QPainter;
class QRectF;
class QTextBlock;
class QTextDocument;
class SpellDictionary;

// The misspelling marks of the editors: a red wavy line under each word the dictionary does not know,
// drawn over the text in view and never part of the document (not in its text, its formats, its marks
// or what is saved).

// A word of the text to check: from the position of its first letter to the position after its last.
// The objects inside a word (a coding that starts or ends inside it) belong to it; those at its edges
// do not, so that replacing the word's text keeps every coding.
struct SpellingWord
{
    int start = -1;
    int end = -1;
    QString text;

    bool operator==(const SpellingWord &other) const = default;
};

// The words of one paragraph to check, in order: its text without objects and hidden text, cut into
// words as CheckedWords does. With from and to (document positions), only the words that lie wholly between
// them (a long paragraph of which a few lines are in view).
QList<SpellingWord> ParagraphWords(const QTextBlock &block, int from = 0, int to = std::numeric_limits<int>::max());

// The first word at or after position from that the dictionary does not know and that is not among
// ignored; with wrap, the search goes on from the start up to from. Nothing when every word is known.
std::optional<SpellingWord> NextMisspeltWord(const QTextDocument *document, int from, const SpellDictionary &dictionary,
                                             const QSet<QString> &ignored, bool wrap);

// Draws the marks under the misspelt words of the paragraphs that meet the exposed rectangle (document
// coordinates). Words the dictionary was not asked about yet are not drawn: they are added to unchecked,
// for the caller to ask about later and draw again.
void PaintMisspellings(QPainter &painter, const QTextDocument *document, const QRectF &exposed,
                       const SpellDictionary &dictionary, QSet<QString> &unchecked);
