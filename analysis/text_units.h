#pragma once

#include "analysis/retrieval_hit.h"
#include "platform/richtext/rich_text_document.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class QTextBlock;
class QTextDocument;
struct FlatDocument;

// The units of text a retrieval reads in a document, and the spans of the document model they cover.
// Positions are the document's (every character counts, mark objects included, each paragraph its
// length plus one): a hit found in a scan is selected again at exactly the span it was found at.

// A paragraph's text as a search reads it: without mark objects, hidden text and pictures, a line break
// inside the paragraph as CR LF. positions (when given) receives for every character of the text its
// position in the document (both characters of a CR LF that of the line break).
QString ParagraphUnitText(const QTextBlock &block, std::vector<int> *positions = nullptr);
// The same for the paragraph that starts at start in a document read flat (flat_document.h).
QString ParagraphUnitText(const FlatDocument &document, int start, std::vector<int> *positions = nullptr);

// The text of a unit as its hit shows it: link markup and the bookmark characters 2 and 3 removed,
// control characters as blanks, trimmed.
QString CleanUnitText(const QString &text);

// A range of the document that a coding covers: from its first coded character up to (not including) its
// end object.
struct CodedRange
{
    int from = 0;
    int to = 0;
};

// The ranges of the bookmarks named in visibleNames.
QList<CodedRange> BuildCodedRanges(const QTextDocument *document, const QStringList &visibleNames);
// The same from the bookmarks of a document, in the order of their starts (ListMarks).
QList<CodedRange> BuildCodedRanges(const QList<TextMark> &marks, const QStringList &visibleNames);

// Whether the unit from start up to end meets a coded range. text is the unit's text as a selection reads
// it (a mark object as character 2 or 3): start first moves forward over its leading characters 2 and 3
// and end backward over its trailing ones (while the text is longer than one character). Then a range
// (from, to) meets the unit when from < start < to, from < end < to, or from >= start and to <= end. A
// coding that ends where the unit starts, or starts where it ends, does not meet it.
bool OverlapsCodedRange(int start, int end, QStringView text, const QList<CodedRange> &ranges);

// The span of the document a hit covers.
struct HitSpan
{
    int from = 0;
    int to = 0;
    bool operator==(const HitSpan &other) const = default;
};

// Where the hit lies in the document now: a Documents hit is the whole document, a Paragraphs hit its
// paragraph, a Sentence hit the locator's span, a Coded Segments hit the text of its coding mark.
// Nothing when the document no longer shows the hit there: the paragraph is gone, the text at the
// paragraph or span differs from the hit's text (the document changed since the search), the mark is
// gone.
std::optional<HitSpan> ResolveHitSpan(const QTextDocument *document, const RetrievalHit &hit);

// A hit's locator once coding marks are put into its document at the placements (positions before the
// insertion: each puts a start object at its from and an end object at its to). A sentence's span follows
// its text; the other units' locators name no position and stay as they are.
HitLocator LocatorAfterMarks(const QTextDocument *document, const HitLocator &locator,
                             const QList<MarkPlacement> &placements);
