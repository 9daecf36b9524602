#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QTextDocument;

// Where an ATLAS.ti quotation stands in its converted document. A quotation states its place as
// characters and paragraphs ("a1 @ b1, a2 @ b2"); the export also gives its name (its first words) and
// its last characters. The place is found again in the document as the program converted it: at the
// stated paragraphs, a few paragraphs further on, a few characters earlier, or searching back from the
// stated place; a quotation found nowhere is marked where it was stated, with a comment saying where it
// should start and end.
//
// Everything is computed on the unmarked document: a span is a pair of document positions, and the
// marks of one document are inserted afterwards in one go.

// The text as quotations are compared: the characters "!" to "z" as they are, a paragraph end or a
// blank as one blank (never two in a row), everything else left out.
QString NormalizeQuoteText(QStringView text);

// A quotation's stated place: start and end character (counted from 1 within their paragraph) and
// paragraph as the export writes them.
struct AtlasLocation
{
    bool valid = false;
    int startCharacter = 0;
    int startParagraph = 0;
    int endCharacter = 0;
    int endParagraph = 0;
};
// Reads "a1 @ b1, a2 @ b2" (blanks anywhere; a "!" in the second point is left out). Not valid unless
// both points are two whole numbers.
AtlasLocation ParseAtlasLocation(const QString &location);

// What the placement knows of a quotation.
struct AtlasQuote
{
    QString name;             // the quotation's name, unescaped
    QString location;         // "a1 @ b1, a2 @ b2"
    int contentLength = -1;   // the length of its exported text; -1 when the export holds none
    QString lastCharacters;   // the last 16 characters of its text; '' without text
};

// A document as the placement searches it, built once per document: its text with each paragraph end
// as one character (an index into it is a document position) and that text normalised, each normalised
// character knowing its position.
class QuoteDocument
{
public:
    explicit QuoteDocument(const QTextDocument *document);

    int length() const { return int(m_text.size()); }
    int paragraphCount() const { return int(m_paragraphs.size()); }
    // The position of a paragraph's first character (0-based paragraph); -1 when there is none.
    int paragraphStart(int paragraph) const;
    // Whether the paragraph holds no character.
    bool paragraphEmpty(int paragraph) const;
    QStringView text() const { return m_text; }

    // The normalised text and, for each of its characters, the document position it stands for.
    QStringView normalized() const { return m_normalized; }
    int positionOf(int normalizedIndex) const;
    // The index of the first normalised character standing for a position at or after position.
    int normalizedIndexAt(int position) const;
    // The normalised text of the document range from..to (to excluded).
    QStringView normalizedRange(int from, int to) const;

private:
    QString m_text;
    QList<int> m_paragraphs;
    QString m_normalized;
    QList<int> m_positions;
};

enum class QuoteFound {
    Found,       // at or near the stated place
    Recovered,   // searching back from the stated place
    Stated,      // nowhere: marked where it was stated
    NotPlaced,   // the stated place lies outside the document, or cannot be read
};

struct QuoteSpan
{
    QuoteFound found = QuoteFound::NotPlaced;
    int from = -1;   // document positions; to excluded
    int to = -1;
    QString note;    // what the coding's comment gets appended ("Position?", "Recovered?"); '' for none
};

// Finds a text quotation in its document.
QuoteSpan PlaceAtlasQuotation(const QuoteDocument &document, const AtlasQuote &quote);

// The comment of a coding: the memo's comment (for a memo link) with the placement's note after it.
// A comment that says where a quotation should have been keeps every character but "<", which becomes
// a blank (mark names are shown in hints and grids that read tags); line breaks and TABs stay for the
// mark builder to encode.
QString AtlasCodingComment(const QString &memoComment, const QuoteSpan &span);

// The rectangle a picture quotation states, as an area coding line's edges "[x1,y1,x2,y2]": the two
// points as written (x "@" y). False when the location cannot be read.
bool AtlasPictureRect(const QString &location, int &left, int &top, int &right, int &bottom);
