#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Where a passage of an NVivo node report stands in its converted document. A node report gives a
// passage's text and the NVivo paragraph number of its first line; the passage is found again in the
// document as the program converted it by comparing normalised texts (paragraph markers, blanks, quotes,
// colons and control characters left out, since the report and the document are laid out differently).
//
// Everything is computed on the unmarked document: a span is a pair of document positions, and the
// marks of one document are inserted afterwards in one go. Nothing here runs on without a bound: a
// passage that cannot be told apart is not placed.

// The text as passages are compared: every "¶" followed by digits or ":" goes with them and the one
// character after them ("¶12: "); then blanks, apostrophes, back quotes, colons, the right single quote
// and the acute accent, and every control character (paragraph ends and line breaks among them) and
// object character are left out. Every other character stays as it is.
QString NormalizeNodeText(QStringView text);

// A document as the placement searches it, built once per document.
class NodeDocument
{
public:
    // text: the document's text with each paragraph end as one character, so that an index into it is a
    // document position; paragraphStarts: the position of each paragraph's first character, ascending.
    NodeDocument(const QString &text, const QList<int> &paragraphStarts);

    int length() const { return int(m_text.size()); }
    QStringView text() const { return m_text; }
    int paragraphCount() const { return int(m_paragraphs.size()); }
    // The 0-based paragraph that holds a position.
    int paragraphOf(int position) const;

    // The normalised text and, for each of its characters, the document position it stands for.
    QStringView normalized() const { return m_normalized; }
    int positionOf(int normalizedIndex) const { return m_positions.at(normalizedIndex); }

private:
    QString m_text;
    QList<int> m_paragraphs;
    QString m_normalized;
    QList<int> m_positions;
};

enum class NodePlacing {
    Placed,
    EmptyText,   // the passage holds nothing that is compared: no key can be found
    NotFound,    // its normalised text is nowhere in the document
    Ambiguous,   // found more than once, and its paragraph number does not tell which
};

struct NodeSpan
{
    NodePlacing placing = NodePlacing::NotFound;
    int from = -1;      // document positions; to excluded
    int to = -1;
    int occurrences = 0;
};

// How far from its stated paragraph a passage found more than once may stand.
inline constexpr int NodeParagraphTolerance = 2;

// Finds a passage in its document. paragraph is NVivo's paragraph number of the passage's first line (1
// for the document's first paragraph), 0 when the report gives none. A passage found once is placed
// there; one found more than once is placed at the occurrence nearest its paragraph when that lies within
// NodeParagraphTolerance paragraphs of it (the earlier of two as near). The span runs from the first to
// the last compared character, widened over the left-out characters next to it (at most a few, never
// across a paragraph end) to the passage's own first and last characters when they are there.
NodeSpan PlaceNodePassage(const NodeDocument &document, const QString &text, int paragraph);
