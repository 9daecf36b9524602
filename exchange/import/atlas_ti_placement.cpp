#include "exchange/import/atlas_ti_placement.h"

#include "exchange/import/import_support.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// How far the search moves the stated paragraphs on, how far it steps back from the stated place and
// how wide each backward look is beyond the quotation's stated length, how far a quotation's end may
// lie beyond the length first taken.
constexpr int ParagraphsOn = 15;
constexpr int BackStep = 500;
constexpr int BackWidth = 1000;
constexpr int EndSearch = 200;
// The fewest characters of a stated span that are looked for within the name.
constexpr int MinimumPiece = 3;
// Characters 2 to 13: objects and breaks read in a selection's plain text.
bool isControl(QChar ch)
{
    return ch.unicode() >= 2 && ch.unicode() <= 13;
}

// The start of the last occurrence of pattern in text, -1 when none: a search from the right end that
// skips ahead by the pair of characters at the window's left edge (Horspool's rule on pairs), so that
// looking back through a whole document for a name that is not there costs a fraction of its length.
qsizetype lastOccurrence(QStringView text, QStringView pattern)
{
    const qsizetype m = pattern.size();
    const qsizetype n = text.size();
    if (m == 0 || m > n)
        return -1;
    if (m < 3 || m > 1000)
        return text.lastIndexOf(pattern);
    // Pairs fall into buckets; a bucket keeps the smallest shift of its pairs, so a shared bucket only
    // shifts less.
    constexpr int Buckets = 1024;
    const auto bucket = [](char16_t first, char16_t second) { return (first * 31u + second) & (Buckets - 1); };
    static thread_local std::array<quint16, Buckets> shift;
    shift.fill(quint16(m - 1));
    for (qsizetype k = m - 2; k >= 1; --k)
        shift[bucket(pattern.at(k).unicode(), pattern.at(k + 1).unicode())] = quint16(k);
    const char16_t first = pattern.at(0).unicode();
    const char16_t last = pattern.at(m - 1).unicode();
    const char16_t *chars = text.utf16();
    for (qsizetype at = n - m; at >= 0;) {
        if (chars[at] == first && chars[at + m - 1] == last && text.mid(at, m) == pattern)
            return at;
        // The next window to the left must put the pair at at, at + 1 on the same pair of the pattern, or
        // the character at at on the pattern's last one.
        qsizetype step = shift[bucket(chars[at], chars[at + 1])];
        if (step == m - 1 && chars[at] != last)
            step = m;
        at -= step;
    }
    return -1;
}

QString trimBlanks(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool readPoint(QString text, bool dropBang, int &character, int &paragraph)
{
    if (dropBang)
        text.remove(u'!');
    const QStringList parts = text.split(u'@');
    if (parts.size() != 2)
        return false;
    bool characterOk = false;
    bool paragraphOk = false;
    character = parts.at(0).trimmed().toInt(&characterOk);
    paragraph = parts.at(1).trimmed().toInt(&paragraphOk);
    return characterOk && paragraphOk;
}

class Placement
{
public:
    Placement(const QuoteDocument &document, const AtlasQuote &quote, const AtlasLocation &location)
        : m_document(document), m_quote(quote), m_location(location)
    {
        m_name = NormalizeQuoteText(quote.name);
        if (m_name.size() > 5)
            m_name.chop(2);   // the name's last characters may be cut or an ellipsis
        m_last = trimBlanks(NormalizeQuoteText(quote.lastCharacters));
    }

    QuoteSpan place();

private:
    // The document position of character (from 1) of a paragraph; the document's end past the last one.
    int positionOf(int paragraph, int character) const
    {
        if (paragraph >= m_document.paragraphCount())
            return m_document.length();
        return std::clamp(m_document.paragraphStart(paragraph) + std::max(character, 1) - 1, 0, m_document.length());
    }
    int skipControls(int position) const
    {
        const QStringView text = m_document.text();
        while (position < text.size() && isControl(text.at(position)))
            ++position;
        return position;
    }
    // Lengthens the span until it holds the quotation's last characters, looking at most EndSearch
    // characters further; failing that the span is the quotation's length and two.
    int extendToQuoteEnd(int from, int to) const;
    int endAtLastCharacters(int from, int to, bool *ended = nullptr) const;
    bool findNear(int startParagraph, int endParagraph, int &from);
    QuoteSpan recover(int statedFrom, int statedTo);
    // " Position? Should starts with "..."  Ends with "..."" and its kin: what holds the quotation's first
    // characters in %1 and its last in %2.
    QString describe(const char *what) const
    {
        return u' ' + QCoreApplication::translate("AtlasPlacement", what).arg(m_name, m_quote.lastCharacters);
    }

    const QuoteDocument &m_document;
    const AtlasQuote &m_quote;
    const AtlasLocation &m_location;
    QString m_name;   // what the quotation begins with
    QString m_last;   // what it ends with
};

int Placement::extendToQuoteEnd(int from, int to) const
{
    const int length = m_document.length();
    to = std::clamp(to, from, length);
    if (m_last.isEmpty())
        return to;
    if (m_document.normalizedRange(from, to).contains(m_last))
        return to;
    const int first = m_document.normalizedIndexAt(from);
    const QStringView ahead = m_document.normalizedRange(from, std::min(length, to + EndSearch));
    const qsizetype at = ahead.indexOf(m_last);
    if (at >= 0)
        return m_document.positionOf(first + int(at + m_last.size()) - 1) + 1;
    if (m_quote.contentLength >= 0)
        return std::min(length, from + m_quote.contentLength + 2);
    return to;
}

// Ends the span where the last place of the quotation's last characters within it ends; the span as it
// is when they are not in it.
int Placement::endAtLastCharacters(int from, int to, bool *ended) const
{
    if (m_last.isEmpty())
        return to;
    const QStringView taken = m_document.normalizedRange(from, to);
    const qsizetype last = taken.lastIndexOf(m_last);
    if (last < 0)
        return to;
    if (ended)
        *ended = true;
    return m_document.positionOf(m_document.normalizedIndexAt(from) + int(last + m_last.size()) - 1) + 1;
}

// Looks for the quotation at the stated paragraphs and then further on, a paragraph at a time.
bool Placement::findNear(int startParagraph, int endParagraph, int &from)
{
    if (m_name.isEmpty())
        return false;   // an empty name is found nowhere
    const int paragraphs = m_document.paragraphCount();
    const QString head = m_name.left(m_name.size() - 2);
    for (int k = 0; k <= ParagraphsOn; ++k) {
        if (k > 0 && endParagraph + k >= paragraphs)
            break;
        if (startParagraph + k >= paragraphs && k > 0)
            break;
        const int s = positionOf(startParagraph + k, m_location.startCharacter);
        const int e = positionOf(endParagraph + k, m_location.endCharacter);
        const int windowEnd = std::min(m_document.length(), std::max(e, s) + 5);
        const int first = m_document.normalizedIndexAt(s);
        const QStringView window =
            m_document.normalized().mid(first, std::max(m_document.normalizedIndexAt(windowEnd) - first, 0));
        if (const qsizetype p = window.indexOf(m_name); p >= 0) {
            from = m_document.positionOf(first + int(p));
            return true;
        }
        // The text began a few characters before the stated start: the window starts inside the name
        // (or lies within it, when the stated span is shorter than the name).
        const QStringView piece = window.left(head.size());
        if (piece.size() >= std::min<qsizetype>(head.size(), MinimumPiece) && !piece.isEmpty()) {
            const qsizetype v = m_name.indexOf(piece);
            if (v >= 0) {
                from = v <= first ? m_document.positionOf(first - int(v)) : 0;
                return true;
            }
        }
    }
    return false;
}

// Searches back from the stated place, BackStep characters at a time, for the quotation's name.
QuoteSpan Placement::recover(int statedFrom, int statedTo)
{
    QuoteSpan span;
    const int length = m_document.length();
    const int width = std::max(m_location.endCharacter - m_location.startCharacter, 0) + BackWidth;
    qsizetype found = -1;
    if (!m_name.isEmpty()) {
        const QStringView searched =
            m_document.normalized().left(m_document.normalizedIndexAt(std::min(length, statedFrom + width)));
        found = lastOccurrence(searched, m_name);
    }
    if (found < 0) {
        // Nowhere: marked where it was stated.
        if (statedFrom >= length)
            return span;
        span.found = QuoteFound::Stated;
        span.from = statedFrom;
        span.to = extendToQuoteEnd(statedFrom, std::max(statedTo, statedFrom + 1));
        span.note = describe(QT_TRANSLATE_NOOP("AtlasPlacement", "Position? Should starts with \"%1\"  Ends with \"%2\""));
        return span;
    }
    // The first look back whose range holds that occurrence, and the first occurrence within it.
    const int position = m_document.positionOf(int(found));
    const int steps = position >= statedFrom ? 0 : (statedFrom - position + BackStep - 1) / BackStep;
    const int windowFrom = std::max(statedFrom - steps * BackStep, 0);
    const QStringView window = m_document.normalizedRange(windowFrom, std::min(length, windowFrom + width));
    const qsizetype p = window.indexOf(m_name);
    const int from = skipControls(p >= 0 ? m_document.positionOf(m_document.normalizedIndexAt(windowFrom) + int(p))
                                         : position);
    const int stated = std::max(m_location.endCharacter - m_location.startCharacter, m_quote.contentLength);
    int to = extendToQuoteEnd(from, from + std::max(stated, int(m_name.size())));
    bool endsRight = false;
    to = endAtLastCharacters(from, to, &endsRight);
    span.found = QuoteFound::Recovered;
    span.from = from;
    span.to = std::max(to, from);
    if (!endsRight)
        span.note = describe(QT_TRANSLATE_NOOP("AtlasPlacement", "Recovered? Starts with \"%1\"  Ends with \"%2\""));
    return span;
}

QuoteSpan Placement::place()
{
    const int paragraphs = m_document.paragraphCount();
    if (paragraphs == 0)
        return {};
    // Paragraphs as the export counts them start at 2.
    int startParagraph = std::max(m_location.startParagraph - 2, 0);
    int endParagraph = std::max(m_location.endParagraph - 2, startParagraph);
    if (startParagraph < paragraphs && m_document.paragraphEmpty(startParagraph)) {
        ++startParagraph;
        ++endParagraph;
    }
    const int statedFrom = positionOf(startParagraph, m_location.startCharacter);
    const int statedTo = positionOf(endParagraph, m_location.endCharacter) + 1;

    int from = 0;
    if (findNear(startParagraph, endParagraph, from)) {
        from = skipControls(from);
        QuoteSpan span;
        span.found = QuoteFound::Found;
        span.from = from;
        span.to = endAtLastCharacters(from, extendToQuoteEnd(from, from + std::max(statedTo - statedFrom, 1)));
        return span;
    }
    return recover(statedFrom, statedTo);
}

} // namespace

QString NormalizeQuoteText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= u'!' && c <= u'z') {
            result.append(ch);
        } else if (c == u' ' || c == u'\r' || c == QChar::ParagraphSeparator) {
            if (!result.endsWith(u' '))
                result.append(u' ');
        }
    }
    return result;
}

AtlasLocation ParseAtlasLocation(const QString &location)
{
    AtlasLocation result;
    const QStringList points = location.split(u',');
    if (points.size() != 2)
        return result;
    result.valid = readPoint(points.at(0), false, result.startCharacter, result.startParagraph)
                   && readPoint(points.at(1), true, result.endCharacter, result.endParagraph);
    return result;
}

QuoteDocument::QuoteDocument(const QTextDocument *document)
{
    m_text = DocumentPositionText(document, u'\n');
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        m_paragraphs.append(block.position());
    m_normalized.reserve(m_text.size());
    m_positions.reserve(m_text.size());
    for (int i = 0; i < m_text.size(); ++i) {
        const char16_t c = m_text.at(i).unicode();
        if (c >= u'!' && c <= u'z') {
            m_normalized.append(QChar(c));
            m_positions.append(i);
        } else if ((c == u' ' || c == u'\n') && !m_normalized.endsWith(u' ')) {
            m_normalized.append(u' ');
            m_positions.append(i);
        }
    }
}

int QuoteDocument::paragraphStart(int paragraph) const
{
    return paragraph >= 0 && paragraph < m_paragraphs.size() ? m_paragraphs.at(paragraph) : -1;
}

bool QuoteDocument::paragraphEmpty(int paragraph) const
{
    const int start = paragraphStart(paragraph);
    return start >= 0 && (start >= m_text.size() || m_text.at(start) == u'\n');
}

int QuoteDocument::positionOf(int normalizedIndex) const
{
    if (normalizedIndex < 0)
        return 0;
    if (normalizedIndex >= m_positions.size())
        return int(m_text.size());
    return m_positions.at(normalizedIndex);
}

int QuoteDocument::normalizedIndexAt(int position) const
{
    return int(std::lower_bound(m_positions.cbegin(), m_positions.cend(), position) - m_positions.cbegin());
}

QStringView QuoteDocument::normalizedRange(int from, int to) const
{
    const int first = normalizedIndexAt(from);
    const int last = normalizedIndexAt(to);
    return QStringView(m_normalized).mid(first, std::max(last - first, 0));
}

QuoteSpan PlaceAtlasQuotation(const QuoteDocument &document, const AtlasQuote &quote)
{
    const AtlasLocation location = ParseAtlasLocation(quote.location);
    if (!location.valid)
        return {};
    return Placement(document, quote, location).place();
}

QString AtlasCodingComment(const QString &memoComment, const QuoteSpan &span)
{
    QString comment = memoComment + span.note;
    if (span.found == QuoteFound::Stated) {
        comment.replace(u'<', u' ');
    } else if (span.found == QuoteFound::Recovered && !span.note.isEmpty()) {
        comment.removeIf([](QChar ch) { return ch.unicode() < 32; });
    }
    return comment;
}

bool AtlasPictureRect(const QString &location, int &left, int &top, int &right, int &bottom)
{
    const AtlasLocation read = ParseAtlasLocation(location);
    if (!read.valid)
        return false;
    left = read.startCharacter;
    top = read.startParagraph;
    right = read.endCharacter;
    bottom = read.endParagraph;
    return true;
}
