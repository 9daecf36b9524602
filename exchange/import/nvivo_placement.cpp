/*
 * Finds where a passage of a report stands in a document. Both texts pass through the same
 * normalize filter, so the search is a plain substring search over kept characters. NodeDocument
 * stores the document position of every kept character, which leads a hit back to the real text.
 * PlaceNodePassage counts the hits, picks the one nearest the stated paragraph, refuses doubtful
 * ones, and then widens the span over left-out characters at its edges.
 */
#include "exchange/import/nvivo_placement.h"

#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The characters the comparison leaves out.
bool isLeftOut(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\'' || u == u'`' || u == u':' || c == Marker::RightQuote || c == Marker::Acute
           || u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || u == 0xFFFC;
}

bool isMarkerTail(QChar c)
{
    return (c.unicode() >= u'0' && c.unicode() <= u'9') || c == u':';
}

// Calls keep(character, index) for every character of text the comparison keeps.
template <typename Keep>
void normalize(QStringView text, Keep keep)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = text.at(i);
        if (c == Marker::Pilcrow) {
            // "¶12: a" has its tail end at index 4, so reading goes on at index 5, the "a". A "¶"
            // with no digit or colon after it is no marker and is compared like other text.
            qsizetype end = i + 1;
            while (end < size && isMarkerTail(text.at(end)))
                ++end;
            if (end > i + 1) {
                i = end + 1;   // the marker, its number and the one character after them
                continue;
            }
        }
        if (!isLeftOut(c))
            keep(c, i);
        ++i;
    }
}

// How many left-out characters the span's edges may be widened over to reach the passage's own first or
// last character.
constexpr int EdgeReach = 10;

bool isParagraphEnd(QChar c)
{
    // These are left-out characters too, so without this test the widening would walk over them
    // into the next paragraph.
    return c == u'\n' || c == u'\r' || c.unicode() == 0x2029;
}

} // namespace

QString NormalizeNodeText(QStringView text)
{
    QString normalized;
    normalized.reserve(text.size());
    normalize(text, [&normalized](QChar c, qsizetype) { normalized.append(c); });
    return normalized;
}

NodeDocument::NodeDocument(const QString &text, const QList<int> &paragraphStarts)
    : m_text(text), m_paragraphs(paragraphStarts)
{
    if (m_paragraphs.isEmpty() || m_paragraphs.first() != 0)
        m_paragraphs.prepend(0);
    std::sort(m_paragraphs.begin(), m_paragraphs.end());
    m_normalized.reserve(m_text.size());
    m_positions.reserve(m_text.size());
    // Both lists grow together: an index into m_normalized is valid in m_positions as well.
    normalize(m_text, [this](QChar c, qsizetype index) {
        m_normalized.append(c);
        m_positions.append(int(index));
    });
}

int NodeDocument::paragraphOf(int position) const
{
    // With starts 0, 10 and 25, position 10 and position 24 both give paragraph 1.
    const auto after = std::upper_bound(m_paragraphs.cbegin(), m_paragraphs.cend(), position);
    return std::max(0, int(after - m_paragraphs.cbegin()) - 1);
}

NodeSpan PlaceNodePassage(const NodeDocument &document, const QString &text, int paragraph)
{
    NodeSpan span;
    const QString key = NormalizeNodeText(text);
    if (key.isEmpty()) {
        span.placing = NodePlacing::EmptyText;
        return span;
    }
    const QStringView haystack = document.normalized();
    const int wanted = paragraph > 0 ? paragraph - 1 : -1;
    qsizetype best = -1;
    int bestDistance = 0;
    // Going on at + 1 rather than behind the hit counts overlapping occurrences too: "aa" is found
    // twice in "aaa".
    for (qsizetype at = haystack.indexOf(key); at >= 0; at = haystack.indexOf(key, at + 1)) {
        ++span.occurrences;
        const int distance =
            wanted < 0 ? 0 : std::abs(document.paragraphOf(document.positionOf(int(at))) - wanted);
        if (best < 0 || distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    if (span.occurrences == 0) {
        span.placing = NodePlacing::NotFound;
        return span;
    }
    // For paragraph 5 wanted is 4: a nearest hit in index 6 is 2 away and accepted, one in index 7
    // is refused. A single hit is taken however far away it stands.
    if (span.occurrences > 1 && (wanted < 0 || bestDistance > NodeParagraphTolerance)) {
        span.placing = NodePlacing::Ambiguous;
        return span;
    }
    int from = document.positionOf(int(best));
    // The end comes from the last character's own position, since the document may hold left-out
    // characters in between: "it's" has the key "its" at 0, 1 and 3, so to is 4.
    int to = document.positionOf(int(best + key.size() - 1)) + 1;

    // The passage's own first and last characters, when the comparison left them out and they stand
    // right beside the span.
    const QString trimmed = Trim(text);
    const QStringView all = document.text();
    if (!trimmed.isEmpty() && isLeftOut(trimmed.front())) {
        for (int at = from - 1, steps = 0; at >= 0 && steps < EdgeReach; --at, ++steps) {
            const QChar c = all.at(at);
            if (c == trimmed.front()) {
                from = at;
                break;
            }
            // from moves only on a match, so a walk that stops here leaves the span as it was.
            if (!isLeftOut(c) || isParagraphEnd(c))
                break;
        }
    }
    if (!trimmed.isEmpty() && isLeftOut(trimmed.back())) {
        for (int at = to, steps = 0; at < int(all.size()) && steps < EdgeReach; ++at, ++steps) {
            const QChar c = all.at(at);
            if (c == trimmed.back()) {
                to = at + 1;
                break;
            }
            if (!isLeftOut(c) || isParagraphEnd(c))
                break;
        }
    }
    span.placing = NodePlacing::Placed;
    span.from = from;
    span.to = to;
    return span;
}
