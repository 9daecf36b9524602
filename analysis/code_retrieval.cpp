/*
 * Finds the codings that answer a query and turns each into a hit with its text or thumbnail, size
 * and share of the document. RunCodeRetrieval walks the case table and has RetrievalWalk search
 * the document fields of each case. A stored text is first tested as raw bytes, then loaded into
 * one scratch document that all cases share, while a picture gives its codings from its info lines
 * alone. Both ways end in a list of CodedSegment, which CodingMatcher checks against the query, so
 * the relation rules know nothing of tables or files.
 */
#include "analysis/code_retrieval.h"

#include "analysis/case_walk.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/rtl/markers.h"
#include "platform/rtl/num_text.h"
#include "platform/table/dbf_table.h"
#include "store/coding/area_geometry.h"
#include "store/coding/coding_marks.h"
#include "store/project/variables.h"
#include "store/text/text_routines.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Share of each other's surface from which two areas count as equal.
constexpr int EqualAreaPercent = 85;
// Two text codings are equal while their bounds differ by fewer characters than this, both ends together.
constexpr int EqualTextSlack = 4;

// The first colon ends the code, so "A:B:C" gives "A". A name without a colon gives an empty code,
// which is why the callers drop such names before they use the result.
QString codeOfMark(const QString &markName)
{
    const qsizetype colon = markName.indexOf(u':');
    return colon < 0 ? QString() : markName.left(colon);
}

// Codes are compared in upper case throughout, so whoever looks up a code in such a set must
// upper-case it first.
QSet<QString> upperSet(const QStringList &codes)
{
    QSet<QString> set;
    for (const QString &code : codes)
        set.insert(code.toUpper());
    return set;
}

bool inRange(int value, int from, int to)
{
    return from <= value && value <= to;
}

// Normalized first, so that a rectangle with swapped corners is not taken for one without surface.
bool hasSurface(const AreaRect &rect)
{
    const AreaRect r = rect.normalized();
    return r.width() > 0 && r.height() > 0;
}

// The number written with decimals and the locale's decimal separator.
QString decimalText(double value, int decimals)
{
    return NormalizeDecimalSeparators(QString::number(value, 'f', decimals), LocaleDecimalSeparator());
}

// Positions that count no mark object: for a document position, the number of mark objects before it is
// taken off.
class ReaderPositions
{
public:
    // The start and end objects of bookmarks and hyperlinks go into one list. It must be sorted,
    // because at() finds its place by binary search.
    explicit ReaderPositions(const QTextDocument *document)
    {
        for (const MarkKind kind : {MarkKind::Bookmark, MarkKind::Hyperlink}) {
            for (const TextMark &mark : ListMarks(document, kind)) {
                m_objects.append(mark.startPos);
                m_objects.append(mark.endPos);
            }
        }
        std::sort(m_objects.begin(), m_objects.end());
    }

    // Takes off the objects strictly before the position; one at the position itself does not
    // count. With objects at 3 and 8, position 4 becomes 3 and position 8 becomes 7, so the four
    // characters between them span 3 to 7.
    int at(int position) const
    {
        return position - int(std::lower_bound(m_objects.cbegin(), m_objects.cend(), position) - m_objects.cbegin());
    }

private:
    QList<int> m_objects;
};

// A position outside the document counts as paragraph 0.
int paragraphOf(const QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    return block.isValid() ? block.blockNumber() : 0;
}

} // namespace

// If a ends in paragraph 3 and b starts in paragraph 5, the distance is 2, with one paragraph
// between them. The order of the arguments does not matter.
int ParagraphDistance(const TextSpan &a, const TextSpan &b)
{
    if (b.startParagraph > a.endParagraph)
        return b.startParagraph - a.endParagraph;
    if (a.startParagraph > b.endParagraph)
        return a.startParagraph - b.endParagraph;
    return 0;
}

bool TextRelationHolds(CodingRelation relation, const TextSpan &a, const TextSpan &b, int distance)
{
    switch (relation) {
    // The differences at both ends are added up: a start off by 1 and an end off by 2 make 3 and
    // still pass, while 2 and 2 make 4 and fail.
    case CodingRelation::EqualTo:
        return std::abs(b.start - a.start) + std::abs(b.end - a.end) < EqualTextSlack;
    // Equal bounds are allowed, so two codings of the same words enclose each other and are also
    // included in each other.
    case CodingRelation::Enclosing:
        return b.start >= a.start && b.end <= a.end;
    case CodingRelation::IncludedIn:
        return a.start >= b.start && a.end <= b.end;
    case CodingRelation::Overlapping:
        // Bounds included: a coding that ends where the other begins overlaps it.
        return inRange(b.start, a.start, a.end) || inRange(b.end, a.start, a.end) || inRange(a.start, b.start, b.end)
               || inRange(a.end, b.start, b.end);
    // The character test comes on top of the paragraph test because codings in one paragraph are 0
    // paragraphs apart whatever their order. With distance 2 and a ending in paragraph 3, b may
    // start in paragraph 5 but not in 6.
    case CodingRelation::FollowedBy:
        return b.start > a.end && b.startParagraph - a.endParagraph <= distance;
    case CodingRelation::PrecededBy:
        return a.start > b.end && a.startParagraph - b.endParagraph <= distance;
    // Order plays no part here, and codings that overlap or share a paragraph have distance 0.
    case CodingRelation::Near:
        return ParagraphDistance(a, b) <= distance;
    }
    return false;
}

bool AreaRelationHolds(CodingRelation relation, const AreaRect &a, const AreaRect &b, int distance)
{
    switch (relation) {
    case CodingRelation::EqualTo:
        // An area without surface has no share of another: only the same rectangle equals it.
        if (!hasSurface(a) || !hasSurface(b))
            return a.normalized() == b.normalized();
        return PctRectOverlap(a, b) >= EqualAreaPercent;
    // The arguments are swapped against IncludedIn: a encloses b when b lies within a.
    case CodingRelation::Enclosing:
        return IsRectIncluded(b, a);
    case CodingRelation::IncludedIn:
        return IsRectIncluded(a, b);
    case CodingRelation::Overlapping:
        return IsRectOverlap(a, b);
    // As no pair of areas meets these relations, an affirmed condition with one of them fails for
    // each picture coding and a negated one holds for each.
    case CodingRelation::FollowedBy:
    case CodingRelation::PrecededBy:
        return false;
    case CodingRelation::Near:
        return IsRectNear(a, b, distance);
    }
    return false;
}

bool CodeRetrievalQuery::listsConditionCodes() const
{
    return condition1 && (!condition1->negated || (condition2 && !condition2->negated));
}

// The code sets are built once here, so that match() can run on many documents without preparing
// the query again.
CodingMatcher::CodingMatcher(const CodeRetrievalQuery &query)
    : m_query(query)
    , m_listsCodes(query.listsConditionCodes())
    , m_retrieved(upperSet(query.codes))
{
    // Condition 2 has no force without condition 1. It is dropped before the sets are built, so
    // its codes do not count as concerned either.
    if (!m_query.condition1)
        m_query.condition2.reset();
    if (m_query.condition1)
        m_condition1 = upperSet(m_query.condition1->codes);
    if (m_query.condition2)
        m_condition2 = upperSet(m_query.condition2->codes);
    // The codes of the conditions belong here too: codings that concerns() turns down never reach
    // match(), and a condition could not find them there.
    m_concerned = m_retrieved;
    m_concerned.unite(m_condition1);
    m_concerned.unite(m_condition2);
}

bool CodingMatcher::retrieves(const QString &code) const
{
    return m_retrieved.contains(code.toUpper());
}

bool CodingMatcher::concerns(const QString &code) const
{
    return m_concerned.contains(code.toUpper());
}

// Looks through the other codings of the document for one that has a code of the condition and
// stands in the relation to the candidate. Codes that met an affirmed condition are added to
// metCodes, possibly more than once; match() sorts them and removes repeats.
bool CodingMatcher::conditionHolds(const CodingCondition &condition, const QSet<QString> &codes,
                                   const QList<CodedSegment> &segments, int candidate, bool pictures,
                                   QStringList *metCodes) const
{
    // A negated condition names no codes: the codings found speak against the candidate.
    const bool collect = m_listsCodes && !condition.negated;
    const CodedSegment &a = segments.at(candidate);
    bool found = false;
    for (int other = 0; other < segments.size(); ++other) {
        // The candidate would equal, enclose and overlap itself, so it may not serve as its own
        // partner.
        if (other == candidate)
            continue;
        const CodedSegment &b = segments.at(other);
        if (!codes.contains(b.code.toUpper()))
            continue;
        const bool holds = pictures ? AreaRelationHolds(condition.relation, a.area, b.area, m_query.distance)
                                    : TextRelationHolds(condition.relation, a.span, b.span, m_query.distance);
        if (!holds)
            continue;
        found = true;
        // One partner settles the condition. The loop goes on only when the codes of all partners
        // are to be listed.
        if (!collect)
            break;
        // The picture test names no codes.
        if (!pictures)
            metCodes->append(b.code);
    }
    // An affirmed condition holds when a partner was found, a negated one when none was: found
    // false and negated true give true.
    return found != condition.negated;
}

QList<SegmentMatch> CodingMatcher::match(const QList<CodedSegment> &segments, bool pictures) const
{
    QList<SegmentMatch> matches;
    for (int candidate = 0; candidate < segments.size(); ++candidate) {
        if (!retrieves(segments.at(candidate).code))
            continue;
        SegmentMatch match;
        match.segment = candidate;
        if (m_query.condition1) {
            bool first = conditionHolds(*m_query.condition1, m_condition1, segments, candidate, pictures,
                                        &match.conditionCodes);
            bool second = true;
            // Condition 2 is tested even when condition 1 already holds under "or", so that the
            // hit lists the codes that met either of them.
            if (m_query.condition2) {
                second = conditionHolds(*m_query.condition2, m_condition2, segments, candidate, pictures,
                                        &match.conditionCodes);
                // Under "or" both flags take the joint result, so the one test below serves both
                // ways of joining: false and true become true and true, and the coding passes.
                if (m_query.joinWithOr)
                    first = second = first || second;
            }
            if (!first || !second)
                continue;
            match.conditionCodes.sort(Qt::CaseInsensitive);
            match.conditionCodes.removeDuplicates();
        }
        matches.append(match);
    }
    return matches;
}

namespace {

// IsWordChar of each ASCII character, looked up without a call: most text is ASCII.
struct AsciiWordChars
{
    AsciiWordChars()
    {
        // Stops below 0x80, the size of the table; CountTextWords asks IsWordChar directly from
        // there on.
        for (char32_t c = 0; c < 0x80; ++c)
            table[c] = IsWordChar(c);
    }
    bool table[0x80] = {};
};

} // namespace

// A word is counted where a word character follows a character that is none, or the start of the
// text. "ab cd" gives 2, empty text gives 0.
int CountTextWords(QStringView text)
{
    static const AsciiWordChars ascii;
    int words = 0;
    bool inWord = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // Skipped without touching inWord, so a mark placed inside a word does not split it in
        // two.
        if (ch == Marker::BookmarkStart || ch == Marker::BookmarkEnd)
            continue;
        char32_t c = ch.unicode();
        // A surrogate pair is judged as one character, and the index moves past its second half. A
        // lone surrogate is judged by its own value.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(ch, text.at(++i));
        const bool wordChar = c < 0x80 ? ascii.table[c] : IsWordChar(c);
        if (wordChar && !inWord)
            ++words;
        inWord = wordChar;
    }
    return words;
}

// Each coding gets two sets of positions: startPos and endPos remain document positions for
// cutting out the text, while span leaves out the mark objects for comparing codings. An empty
// keep lets through each name with a colon.
QList<CodedSegment> TextSegments(const QTextDocument *document, const std::function<bool(const QString &)> &keep)
{
    QList<CodedSegment> segments;
    const QList<TextMark> marks = ListMarks(document, MarkKind::Bookmark);
    if (marks.isEmpty())
        return segments;
    const ReaderPositions positions(document);
    for (const TextMark &mark : marks) {
        if (!mark.name.contains(u':') || (keep && !keep(mark.name)))
            continue;
        CodedSegment segment;
        segment.markName = mark.name;
        segment.code = codeOfMark(mark.name);
        segment.startPos = mark.startPos;
        segment.endPos = mark.endPos;
        segment.span.start = positions.at(mark.textStart());
        segment.span.end = positions.at(mark.endPos);
        // The last coded character sits just before the end object. Taking the end object's own
        // position could give the next paragraph when the coding ends with a paragraph break. An
        // empty coding has no such character, so the mark's own positions are used.
        const bool empty = mark.textLength() <= 0;
        segment.span.startParagraph = paragraphOf(document, empty ? mark.startPos : mark.textStart());
        segment.span.endParagraph = paragraphOf(document, empty ? mark.endPos : mark.endPos - 1);
        segments.append(segment);
    }
    return segments;
}

QList<CodedSegment> AreaSegments(const QStringList &lines, const std::function<bool(const QString &)> &keep)
{
    // GBookmarkGetList works on the list it is given, so it gets a copy; the untouched lines are
    // still needed to look up the rectangles.
    QStringList names = lines;
    GBookmarkGetList(names);
    QList<CodedSegment> segments;
    for (const QString &name : std::as_const(names)) {
        if (!name.contains(u':') || (keep && !keep(name)))
            continue;
        CodedSegment segment;
        segment.markName = name;
        segment.code = codeOfMark(name);
        segment.area = GetCodeRect(name, lines);
        segments.append(segment);
    }
    return segments;
}

QString CodeRetrievalHit::locator() const
{
    return QString::number(recordNumber) + u'\t' + documentVariable + u'\t' + markName;
}

// Spares loading documents that cannot give a hit. RTF marks a bookmark's start with the word
// searched for here, and the names are then read from the stored bytes. Data that holds the word
// but does not look like RTF is let through, since its names are not read here.
bool StoredDocumentMayHoldCodes(const QByteArray &stored, const QSet<QString> &upperCodes)
{
    if (!stored.contains("bkmkstart"))
        return false;
    if (!LooksLikeRtf(stored))
        return true;
    QStringList names;
    GetBookmarkNames(stored, names);
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        return name.contains(u':') && upperCodes.contains(codeOfMark(name).toUpper());
    });
}

QString PercentText(double part, double whole, int decimals)
{
    // Written as a negated test so that a whole that is not a number gives '' as well. A part of 3
    // in a whole of 12 with one decimal gives 25.0%.
    if (!(whole > 0))
        return QString();
    return decimalText(part / whole * 100, decimals) + u'%';
}

namespace {

// The walk of one search: the case being read and the hits found.
class RetrievalWalk
{
public:
    // Field indexes are looked up once for the whole walk. The setup and the result are held by
    // reference and must outlive this object.
    RetrievalWalk(const CodeRetrievalQuery &query, const CodeRetrievalSetup &setup, CodeRetrievalResult &result)
        : m_matcher(query)
        , m_setup(setup)
        , m_result(result)
        , m_retrieved(upperSet(query.codes))
    {
        const DbfTable &table = *setup.table;
        m_fields = DocumentFields(table, setup.documents);
        for (const QString &name : setup.addedVariables)
            m_addedFields.append({name, table.fieldIndex(name)});
    }

    void searchCase()
    {
        for (const auto &[document, field] : std::as_const(m_fields)) {
            if (document.picture)
                searchPicture(document.name, field);
            else
                searchText(document.name, field);
        }
    }

private:
    // The codings the coder may see whose code the query concerns.
    std::function<bool(const QString &)> keeper(const QStringList &names) const
    {
        // Access is decided on the list of names as a whole, then kept as a set that the returned
        // function owns. That function also uses this object and must not outlive it.
        QStringList allowed = names;
        CheckCodeListAccess(allowed, m_setup.coder, m_setup.viewOthers);
        QSet<QString> visible(allowed.cbegin(), allowed.cend());
        return [this, visible](const QString &name) {
            return visible.contains(name) && m_matcher.concerns(codeOfMark(name));
        };
    }

    void searchText(const QString &variable, int field)
    {
        const DbfTable &table = *m_setup.table;
        const QByteArray stored = table.blob(field);
        // Only the codes to retrieve are asked for: a document that holds nothing but codes of the
        // conditions gives no hit.
        if (!StoredDocumentMayHoldCodes(stored, m_retrieved))
            return;
        // An incomplete document is counted but still searched, so what could be read of it may
        // give hits.
        if (!LoadDocument(&m_scratch, stored, DocumentFormat::Auto).complete)
            ++m_result.documentsIncomplete;
        ++m_result.documentsRead;
        const QList<CodedSegment> segments =
            TextSegments(&m_scratch, keeper(ListMarkNames(&m_scratch, MarkKind::Bookmark)));
        const QList<SegmentMatch> matches = m_matcher.match(segments, false);
        if (matches.isEmpty())
            return;
        // Counted only once there is a match, because it goes through the whole text.
        const int documentWords = CountTextWords(PlainTextOfRange(&m_scratch, 0, m_scratch.characterCount()));
        for (const SegmentMatch &match : matches) {
            const CodedSegment &segment = segments.at(match.segment);
            CodeRetrievalHit hit = newHit(variable, segment, match);
            // Starts one past the mark's start object, so that the object is not part of the coded
            // text.
            const QString raw = PlainTextOfRange(&m_scratch, segment.startPos + 1, segment.endPos);
            int unused = 0;
            // The count from the cleaning is not used. Segment and document are both counted by
            // CountTextWords, so the share compares like with like: 5 words of 200 give 2.5% at
            // one decimal.
            hit.text = CleanTextCountWords(raw, unused, false);
            const int words = CountTextWords(raw);
            hit.words = QString::number(words);
            hit.percentWords = PercentText(words, documentWords, m_setup.precision);
            m_result.hits.append(hit);
        }
    }

    void searchPicture(const QString &variable, int field)
    {
        if (!m_setup.readAreas)
            return;
        const QString reference = m_setup.table->asString(field);
        if (!reference.startsWith(u"IMG="_s))
            return;
        const QStringList lines = m_setup.readAreas(reference);
        if (lines.size() < 2)
            return;
        QStringList names = lines;
        GBookmarkGetList(names);
        const QList<CodedSegment> segments = AreaSegments(lines, keeper(names));
        const QList<SegmentMatch> matches = m_matcher.match(segments, true);
        if (matches.isEmpty())
            return;
        // A size that cannot be read, or is not positive, gives the picture no surface and no share.
        const int width = TabFieldInt(lines.first(), 2, -1);
        const int height = TabFieldInt(lines.first(), 3, -1);
        // In thousands of pixels, the unit of a hit's own size: a picture of 800 by 600 has 480,
        // and an area of 48 covers 10% of it.
        const double pictureArea = width > 0 && height > 0 ? double(width) * height / 1000 : 0;
        // Loaded once for all matches of the picture, and only when there are some. Without an
        // image the hits are kept and merely lack a thumbnail.
        const QImage picture = m_setup.loadPicture ? m_setup.loadPicture(reference) : QImage();
        for (const SegmentMatch &match : matches) {
            const CodedSegment &segment = segments.at(match.segment);
            CodeRetrievalHit hit = newHit(variable, segment, match);
            hit.picture = true;
            hit.conditionCodes.clear();
            if (!picture.isNull())
                hit.thumbnail = CutOutArea(picture, segment.area, HitThumbnailSize);
            const double pixels = GetCodePixels(segment.markName, lines);
            hit.words = decimalText(pixels, 1) + u'k';
            hit.percentWords = PercentText(pixels, pictureArea, m_setup.precision);
            m_result.hits.append(hit);
        }
    }

    // Reads the table's current record, so it must be called while the walk still stands on the
    // case the segment came from.
    CodeRetrievalHit newHit(const QString &variable, const CodedSegment &segment, const SegmentMatch &match) const
    {
        const DbfTable &table = *m_setup.table;
        CodeRetrievalHit hit;
        hit.recordNumber = table.recordNumber();
        hit.documentVariable = variable;
        hit.markName = segment.markName;
        hit.code = segment.code;
        hit.category = m_setup.categories.value(segment.code.toUpper());
        hit.conditionCodes = match.conditionCodes.join(u"; "_s);
        if (m_setup.describeCase)
            hit.caseDescription = m_setup.describeCase();
        const CodeInfo info = GetCodeInfo(segment.markName);
        hit.coder = info.coder;
        hit.date = info.dateText;
        hit.comment = info.comment;
        // A variable the table does not have gives an empty value instead of being left out, so
        // that later values stay under their own titles.
        for (const auto &[name, field] : m_addedFields)
            hit.addedValues.append(field >= 0 ? FormatFieldValue(name, table.asString(field)) : QString());
        return hit;
    }

    CodingMatcher m_matcher;
    const CodeRetrievalSetup &m_setup;
    CodeRetrievalResult &m_result;
    QSet<QString> m_retrieved;
    QList<std::pair<RetrievalDocument, int>> m_fields;
    QList<std::pair<QString, int>> m_addedFields;
    // Loaded anew for each text document, so positions in it hold only until the next load.
    RichTextDocument m_scratch;
};

} // namespace

CodeRetrievalResult RunCodeRetrieval(const CodeRetrievalQuery &query, const CodeRetrievalSetup &setup)
{
    CodeRetrievalResult result;
    if (!setup.table || !setup.table->isOpen() || query.codes.isEmpty())
        return result;
    // Hits go straight into result during the walk, which is why those found before a stop or an
    // error are kept.
    RetrievalWalk walk(query, setup, result);
    const CaseWalkResult walked = WalkCases(*setup.table, setup.progress, [&walk] { walk.searchCase(); });
    result.stopped = walked.stopped;
    result.error = walked.error;
    return result;
}
