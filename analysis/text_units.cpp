/*
 * Reads paragraphs as the plain text a search works on and links that text back to spans of the
 * document. The paragraph readers can return a position for each character they keep; SpanUnitText
 * needs that table because dropped objects and CR LF pairs make text indexes and document
 * positions drift apart. ResolveHitSpan reads a paragraph or sentence again and accepts its
 * locator only when the cleaned text still equals the hit's. LocatorAfterMarks must run while the
 * document is still without the new marks, since it compares the placements with the paragraph's
 * present start.
 */
#include "analysis/text_units.h"

#include "platform/richtext/flat_document.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/markers.h"
#include "store/text/text_routines.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

// Walks the block fragment by fragment, skipping picture and custom object fragments whole. An
// invalid block gives an empty text and empty positions. Otherwise positions ends up exactly as
// long as the text.
QString ParagraphUnitText(const QTextBlock &block, std::vector<int> *positions)
{
    QString text;
    if (positions)
        positions->clear();
    if (!block.isValid())
        return text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat() || format.objectType() >= QTextFormat::UserObject)
            continue;
        const QString piece = fragment.text();
        int position = fragment.position();
        for (const QChar ch : piece) {
            if (ch == QChar::LineSeparator) {
                text.append(u'\r');
                text.append(u'\n');
                // One character of the document becomes two of the text, so its position is
                // entered twice to keep both sequences the same length.
                if (positions)
                    positions->insert(positions->end(), 2, position);
            } else if (ch != QChar::ObjectReplacementCharacter) {
                text.append(ch);
                if (positions)
                    positions->push_back(position);
            }
            // Advances for dropped characters too; otherwise every later position in the fragment
            // would be too low.
            ++position;
        }
    }
    return text;
}

// Stops at the next paragraph separator or at the end of the characters. A negative start counts
// as 0, and a start past the end gives an empty text.
QString ParagraphUnitText(const FlatDocument &document, int start, std::vector<int> *positions)
{
    QString text;
    if (positions)
        positions->clear();
    const QString &characters = document.characters;
    for (qsizetype position = std::max(0, start); position < characters.size(); ++position) {
        const QChar ch = characters.at(position);
        if (ch == QChar::ParagraphSeparator)
            break;
        // Mark objects (characters 2 and 3 of a flat document) and U+FFFC are no text.
        if (ch == Marker::BookmarkStart || ch == Marker::BookmarkEnd || ch == QChar::ObjectReplacementCharacter)
            continue;
        if (ch == QChar::LineSeparator) {
            text.append(u"\r\n");
            if (positions)
                positions->insert(positions->end(), 2, int(position));
            continue;
        }
        text.append(ch);
        if (positions)
            positions->push_back(int(position));
    }
    return text;
}

QString CleanUnitText(const QString &text)
{
    // The routine insists on counting words; the count is not used here.
    int words = 0;
    return CleanTextCountWords(text, words, false);
}

QList<CodedRange> BuildCodedRanges(const QTextDocument *document, const QStringList &visibleNames)
{
    return BuildCodedRanges(ListMarks(document, MarkKind::Bookmark), visibleNames);
}

// Names must match exactly, case included. The ranges keep the order of the marks.
QList<CodedRange> BuildCodedRanges(const QList<TextMark> &marks, const QStringList &visibleNames)
{
    QList<CodedRange> ranges;
    const QSet<QString> visible(visibleNames.cbegin(), visibleNames.cend());
    for (const TextMark &mark : marks) {
        if (visible.contains(mark.name))
            ranges.append({mark.textStart(), mark.endPos});
    }
    return ranges;
}

bool OverlapsCodedRange(int start, int end, QStringView text, const QList<CodedRange> &ranges)
{
    const auto isMarkCharacter = [](QChar ch) { return ch == Marker::BookmarkStart || ch == Marker::BookmarkEnd; };
    // The size check leaves at least one character, so a unit made only of mark characters never
    // empties the view before front() or back() is read.
    while (text.size() > 1 && isMarkCharacter(text.front())) {
        text = text.mid(1);
        ++start;
    }
    while (text.size() > 1 && isMarkCharacter(text.back())) {
        text.chop(1);
        --end;
    }
    return std::any_of(ranges.cbegin(), ranges.cend(), [&](const CodedRange &range) {
        // Each test covers a case the others miss. For a unit 10 to 15, a range 5 to 30 passes the
        // first, a range 10 to 30 only the second because the starts are equal, and a range 11 to
        // 13 only the third.
        return (range.from < start && start < range.to) || (range.from < end && end < range.to)
               || (range.from >= start && range.to <= end);
    });
}

namespace {

// The text of the span [from, to) of a paragraph as the search read it, cleaned.
QString SpanUnitText(const QTextBlock &block, int from, int to)
{
    std::vector<int> positions;
    const QString text = ParagraphUnitText(block, &positions);
    QString inside;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Selects by document position, not by text index. With a mark object at position 0
        // followed by "ab", the positions are 1 and 2, and the span from 1 up to 2 yields "a".
        if (positions[size_t(i)] >= from && positions[size_t(i)] < to)
            inside.append(text.at(i));
    }
    return CleanUnitText(inside);
}

} // namespace

std::optional<HitSpan> ResolveHitSpan(const QTextDocument *document, const RetrievalHit &hit)
{
    if (!document)
        return std::nullopt;
    const HitLocator &locator = hit.locator;
    switch (locator.unit) {
    case RetrievalUnit::Documents:
        // characterCount includes the final paragraph separator, which is left out of the span.
        return HitSpan{0, std::max(0, document->characterCount() - 1)};
    case RetrievalUnit::Paragraphs: {
        // Locators number paragraphs from 1, the document numbers its blocks from 0.
        const QTextBlock block = document->findBlockByNumber(locator.paragraph - 1);
        if (!block.isValid() || CleanUnitText(ParagraphUnitText(block)) != hit.unitText())
            return std::nullopt;
        return HitSpan{block.position(), block.position() + block.length() - 1};
    }
    case RetrievalUnit::Sentence: {
        const QTextBlock block = document->findBlockByNumber(locator.paragraph - 1);
        // A block's length includes its separator, so a sentence may reach up to the separator but
        // not over it.
        if (!block.isValid() || locator.length <= 0 || locator.offset + locator.length > block.length() - 1)
            return std::nullopt;
        const HitSpan span{block.position() + locator.offset, block.position() + locator.offset + locator.length};
        if (SpanUnitText(block, span.from, span.to) != hit.unitText())
            return std::nullopt;
        return span;
    }
    case RetrievalUnit::CodedSegments: {
        const std::optional<TextMark> mark = FindMark(document, MarkKind::Bookmark, locator.markName);
        if (!mark)
            return std::nullopt;
        return HitSpan{mark->textStart(), mark->endPos};
    }
    }
    return std::nullopt;
}

// All comparisons use the positions before insertion, so first and last stay fixed while the copy
// grows. For a paragraph at 100, offset 10 and length 5, the sentence covers 110 to 114. A
// placement from 110 to 115 raises only the offset, to 11; one from 112 to 113 raises only the
// length, to 7.
HitLocator LocatorAfterMarks(const QTextDocument *document, const HitLocator &locator,
                             const QList<MarkPlacement> &placements)
{
    if (!document || locator.unit != RetrievalUnit::Sentence)
        return locator;
    const QTextBlock block = document->findBlockByNumber(locator.paragraph - 1);
    if (!block.isValid())
        return locator;
    // An object put in at position p stands before the character that was at p.
    const int paragraphStart = block.position();
    const int first = paragraphStart + locator.offset;
    const int last = first + locator.length - 1;
    HitLocator moved = locator;
    for (const MarkPlacement &placement : placements) {
        for (const int at : {placement.from, placement.to}) {
            // Objects put in before the paragraph are not counted, because the offset is relative
            // to the paragraph's start.
            if (at >= paragraphStart && at <= first)
                ++moved.offset;
            else if (at > first && at <= last)
                ++moved.length;
        }
    }
    return moved;
}
