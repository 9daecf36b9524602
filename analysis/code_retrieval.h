#pragma once

#include "store/coding/image_store.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DbfTable;
class QTextDocument;

// Code retrieval: the codings of chosen codes, in chosen document variables of every case, that satisfy
// up to two coding conditions, each a relation between the coding and another coding of the same
// document whose code is in a second list. Text codings are coding marks of a document; picture codings
// are the area lines of an image reference. Everything here works without a window: the search of one
// document's codings (CodingMatcher), and the walk through the case table that reads each document once
// and turns each passing coding into a hit (RunCodeRetrieval).

// The relations, numbered as the criterion box lists them.
enum class CodingRelation : int {
    EqualTo = 0,
    Enclosing = 1,
    IncludedIn = 2,
    Overlapping = 3,
    FollowedBy = 4,
    PrecededBy = 5,
    Near = 6,
};

// A coded stretch of text. Positions count the characters a reader sees: the objects of marks take no
// place, so two codings of the same words sit at the same positions whatever marks lie around them. start
// is the first coded character, end one past the last (start == end for an empty coding); the paragraphs
// are the 0-based paragraphs of the first and the last coded character.
struct TextSpan
{
    int start = 0;
    int end = 0;
    int startParagraph = 0;
    int endParagraph = 0;

    bool operator==(const TextSpan &other) const = default;
};

// The number of paragraphs from the end of one span to the start of the other: 0 when they share a
// paragraph (overlapping or nested spans included), 1 for neighbouring paragraphs, and so on.
int ParagraphDistance(const TextSpan &a, const TextSpan &b);

// Whether coding a stands in the relation to coding b. distance is the number of paragraphs that may
// separate them for "followed by", "preceded by" and "near": b may lie at most distance paragraphs on,
// that is with fewer than distance paragraphs between them. Touching codings (a ends where b begins)
// overlap and do not follow each other.
bool TextRelationHolds(CodingRelation relation, const TextSpan &a, const TextSpan &b, int distance);
// The same for two coded picture areas; distance counts pixels. "Followed by" and "preceded by" never
// hold between areas. Two areas are equal when each covers at least 85 % of the other; an area without
// surface is equal only to the same rectangle.
bool AreaRelationHolds(CodingRelation relation, const AreaRect &a, const AreaRect &b, int distance);

// One coding condition: the relation to a coding of one of the codes, or, negated, its absence.
struct CodingCondition
{
    bool negated = false;
    CodingRelation relation = CodingRelation::EqualTo;
    QStringList codes;
};

struct CodeRetrievalQuery
{
    QStringList codes;                           // the codes whose codings are retrieved
    std::optional<CodingCondition> condition1;
    std::optional<CodingCondition> condition2;   // taken only together with condition1
    bool joinWithOr = false;                     // condition 2 joins condition 1 by "or", else "and"
    int distance = 2;                            // paragraphs for text, pixels for pictures

    // The hits list the codes that met an affirmed condition: condition 1 is in force and it, or a
    // condition 2 in force, is affirmed.
    bool listsConditionCodes() const;
};

// One coding of the document searched.
struct CodedSegment
{
    QString markName;
    QString code;      // the mark's code: its name up to the first ":"
    TextSpan span;     // a text coding
    int startPos = -1; // a text coding: the document positions of its mark's start and end objects
    int endPos = -1;
    AreaRect area;     // a picture coding
};

// A coding of the document that passed, with the codes of the codings that met its affirmed conditions
// (sorted, each once; only when the query lists them).
struct SegmentMatch
{
    int segment = -1;
    QStringList conditionCodes;
};

// The query made ready for many documents: code names compared as the codebook compares them, without
// regard to case.
class CodingMatcher
{
public:
    explicit CodingMatcher(const CodeRetrievalQuery &query);

    const CodeRetrievalQuery &query() const { return m_query; }
    // A code to retrieve.
    bool retrieves(const QString &code) const;
    // A code to retrieve or a code of a condition in force.
    bool concerns(const QString &code) const;
    // The codings of segments, in their order, that are retrieved and pass the conditions; each other
    // coding of the document (another coding of the same code too) may satisfy a condition.
    QList<SegmentMatch> match(const QList<CodedSegment> &segments, bool pictures) const;

private:
    bool conditionHolds(const CodingCondition &condition, const QSet<QString> &codes, const QList<CodedSegment> &segments,
                        int candidate, bool pictures, QStringList *metCodes) const;

    CodeRetrievalQuery m_query;
    bool m_listsCodes = false;
    QSet<QString> m_retrieved;     // upper case
    QSet<QString> m_condition1;
    QSet<QString> m_condition2;
    QSet<QString> m_concerned;
};

// The words of a text: runs of letters, digits and "$"; the characters that stand for mark objects join
// the letters around them. Segments and their documents are counted by this one rule, so that a part of a
// text never has more words than the whole.
int CountTextWords(QStringView text);

// The codings of a document as the search sees them: every complete bookmark whose name holds ":" and
// passes keep (the name), in document order.
QList<CodedSegment> TextSegments(const QTextDocument *document, const std::function<bool(const QString &)> &keep);
// The codings of a picture's area lines (line 0 the size line) that pass keep, in line order; each
// takes the rectangle of the first area line that holds its name.
QList<CodedSegment> AreaSegments(const QStringList &lines, const std::function<bool(const QString &)> &keep);

// The largest side of a picture hit's thumbnail, in pixels.
constexpr int HitThumbnailSize = 200;

// A document variable to search.
struct RetrievalDocument
{
    QString name;
    bool picture = false;
};

// One hit: a coding that passed, with what its grid row shows.
struct CodeRetrievalHit
{
    int recordNumber = 0;
    QString documentVariable;
    QString markName;
    bool picture = false;

    QString category;
    QString code;
    QString conditionCodes;    // joined by "; "
    QString caseDescription;
    QString text;              // text hits: the coded text, cleaned
    QImage thumbnail;          // picture hits: the coded area, at most 200 pixels a side
    QString coder;
    QString date;
    QString words;             // text: the number of words; picture: thousands of pixels, one decimal, "k"
    QString percentWords;      // share of the document, "%" after it; '' when it cannot be told
    QString comment;
    QStringList addedValues;   // the added variables' values as displayed, in their order

    // The hit's locator: record number, TAB, document variable, TAB, coding-mark name.
    QString locator() const;
};

// What the search reads beside the query.
struct CodeRetrievalSetup
{
    DbfTable *table = nullptr;             // the case table; its current record is put back afterwards
    QList<RetrievalDocument> documents;    // in the order the user lists them
    QStringList addedVariables;            // field names whose values each hit shows
    // The info lines of an image reference (line 0 the size line); empty when the picture is unknown.
    std::function<QStringList(const QString &reference)> readAreas;
    // The picture of an image reference; a null image when it cannot be read.
    std::function<QImage(const QString &reference)> loadPicture;
    QString coder;                         // the current coder
    bool viewOthers = true;                // codings of other coders are retrieved and count for conditions
    QHash<QString, QString> categories;    // upper-case code -> its category's name
    int precision = 1;                     // decimals of the percentages
    // The description of the table's current case; '' when not given.
    std::function<QString()> describeCase;
    // Told before each case with the cases done and the cases in all; returning false stops the search.
    std::function<bool(int done, int total)> progress;
};

struct CodeRetrievalResult
{
    QList<CodeRetrievalHit> hits;
    bool stopped = false;          // progress asked to stop: the hits are those found until then
    int documentsRead = 0;         // text documents read into a document model
    int documentsIncomplete = 0;   // of those, documents that could not be read whole: their hits may be missing
    QString error;                 // the walk through the case table failed; the hits found stay
};

// Searches every case the table presents (its filter honoured), each document variable of setup in turn.
// A text document is read only when its stored text holds a coding of a code to retrieve.
CodeRetrievalResult RunCodeRetrieval(const CodeRetrievalQuery &query, const CodeRetrievalSetup &setup);

// Whether a stored document may hold a coding of one of the codes (upper case): false only when it
// certainly holds none.
bool StoredDocumentMayHoldCodes(const QByteArray &stored, const QSet<QString> &upperCodes);

// A share written with decimals and the locale's decimal separator, "%" after it; '' when the whole is not
// positive.
QString PercentText(double part, double whole, int decimals);
