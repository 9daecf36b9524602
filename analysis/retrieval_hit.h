#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// One row of a retrieval's hit list and the locator that leads from it back to its text. Text retrieval
// writes them; the code retrieval and the coding table read the same locators, and saved hit lists keep
// the locator's text, so its format stays as it is:
//
//   unit            code  fields, separated by TAB, no TAB after the last
//   Documents       0     record number
//   Paragraphs      1     record number, document variable, paragraph number
//   Sentence        2     record number, document variable, paragraph number, offset, length
//   Coded Segments  3     record number, document variable, coding-mark name
//
// Record numbers are the case table's (physical, 1-based); paragraphs count from 1. A sentence's offset
// and length are positions of the document model (every character counts, mark objects included): the
// sentence spans from the paragraph's first position + offset for length positions. The unit code is
// not part of the locator: a hit list knows it once for all its rows. A code retrieval hit always counts
// as unit 3.

enum class RetrievalUnit : int { Documents = 0, Paragraphs = 1, Sentence = 2, CodedSegments = 3 };

// The unit of a stored unit code; nothing for a code out of range.
std::optional<RetrievalUnit> RetrievalUnitFromCode(int code);

struct HitLocator
{
    RetrievalUnit unit = RetrievalUnit::Documents;
    int recordNumber = 0;
    QString variable;    // the document variable; empty for a Documents hit
    int paragraph = 0;   // Paragraphs and Sentence: 1-based
    int offset = 0;      // Sentence: positions from the paragraph's start to the sentence's first character
    int length = 0;      // Sentence: positions the sentence spans
    QString markName;    // Coded Segments: the full name of the coding mark

    bool operator==(const HitLocator &other) const = default;
};

// The locator's text, as the hidden column of a hit list holds it.
QString HitLocatorText(const HitLocator &locator);
// Reads a locator's text for a unit. Nothing for a text that does not have that unit's fields: a record
// number that is not a positive number, an empty variable, a paragraph below 1, a negative offset or
// length, an empty mark name. A mark name is everything after the second TAB.
std::optional<HitLocator> ParseHitLocator(const QString &text, RetrievalUnit unit);

// One row of a hit list.
struct RetrievalHit
{
    HitLocator locator;
    // The displayed cells, one per column of the list in its order; the text of a unit may carry the
    // bold markup "<B>" ... "</B>" around the words that matched.
    QStringList cells;
    // The unit's text as the search read it, without markup: what the document must still show at the
    // locator for the hit to be found again (unitText). Empty where markedCell holds it.
    QString text;
    // The cell that holds the unit's text with the bold markup around the words that matched, the text
    // being that cell without its markup; -1 for none. A paragraph of a long hit list is then held once.
    int markedCell = -1;
    // A picture hit's thumbnail (the coded area of a picture); null for text.
    QImage picture;
    // Showing the hit found its text no longer where the locator says: the row is shown as not found and
    // is never coded.
    bool notFound = false;

    // The unit's text without markup, from text or from the marked cell.
    QString unitText() const;
};
