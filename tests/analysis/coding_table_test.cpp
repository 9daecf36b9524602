/*
 * Checks how coding marks in rich-text documents become rows of code lines, how those rows are
 * edited, and how the edits get back into the documents. Most tests place bookmarks in an
 * in-memory store, build retrieval hits by hand, load them into rows, change the rows, compare the
 * pending counts with what applying really does, and then read the marks back. Marks take up
 * positions in the text, so a hit with an offset has to be built after the marks are in place. The
 * last test runs the same path through a real table file with binary document fields.
 */
#include "analysis/coding_table.h"

#include "analysis/text_units.h"
#include "platform/richtext/document_formats.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/coding_marks.h"
#include "store/coding/comment_marks.h"
#include "store/random_id.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// ---- Fixtures -----------------------------------------------------------------------------------------

QString markName(const QString &code, const QString &coder = u"ann"_s, const QString &comment = QString())
{
    // The random id makes each name distinct even when code, coder and comment agree, so that two
    // marks of one code can stand on the same span and still be told apart.
    return CodingMarkNameWithoutMemo(code, u"45000"_s, coder, NewRandomId(), comment);
}

// The documents of the hits, in memory; each write is counted.
class MemoryDocuments : public CodingTableDocuments
{
public:
    // The returned reference stays valid while other documents are added, because the map holds
    // pointers and not the documents themselves. Adding the same record and variable again
    // destroys the earlier document and leaves references to it dangling.
    RichTextDocument &add(int record, const QString &text, const QString &variable = u"DOC"_s)
    {
        auto &document = m_documents[{record, variable}];
        document = std::make_unique<RichTextDocument>();
        document->setPlainText(text);
        return *document;
    }
    // For a document that was never added this throws std::out_of_range, unlike document(), which
    // reports the absence through its error text.
    RichTextDocument &at(int record, const QString &variable = u"DOC"_s) { return *m_documents.at({record, variable}); }

    // Hands out the stored document itself, still owned by the map, so changes made through the
    // pointer are at once visible to the test that added it.
    RichTextDocument *document(int record, const QString &variable, QString *error) override
    {
        const auto found = m_documents.find({record, variable});
        if (found == m_documents.end()) {
            *error = u"no such document"_s;
            return nullptr;
        }
        // Counted only once the document is found, so a request for an absent record does not show
        // up in the number of reads.
        ++reads;
        return found->second.get();
    }
    // Nothing is copied here, since the document was already edited in place. The call only
    // records the key, or fails before recording it when failWrites is set, so `written` lists
    // successful writes in their order.
    bool write(int record, const QString &variable, QString *error) override
    {
        if (failWrites) {
            *error = u"disk full"_s;
            return false;
        }
        written.append({record, variable});
        return true;
    }
    // Takes the names as they come and always succeeds; the tests look at the record and names
    // kept here to see what was handed on.
    bool codingsRemoved(int record, const QStringList &names, QString *error) override
    {
        Q_UNUSED(error)
        removedCodings.append({record, names});
        return true;
    }

    int reads = 0;
    QList<std::pair<int, QStringList>> removedCodings;   // what refers to them is to go (links)
    // Set by a test after loading, so that only the writing step fails.
    bool failWrites = false;
    QList<std::pair<int, QString>> written;

private:
    // Ordered by record and then variable; owns the documents for the life of the store.
    std::map<std::pair<int, QString>, std::unique_ptr<RichTextDocument>> m_documents;
};

// The span [from, to) of the first occurrence of a text in the document: every object and paragraph end
// counts one position, as in the plain text the document gives.
HitSpan spanOf(const QTextDocument &document, const QString &text)
{
    // An absent text fails the expectation but does not stop the helper, which then returns a span
    // starting at -1. The texts given must therefore occur in the document, and the first
    // occurrence counts.
    const qsizetype at = document.toPlainText().indexOf(text);
    EXPECT_GE(at, 0) << text.toStdString();
    return {int(at), int(at + text.size())};
}

// Puts marks around the first occurrence of each text (positions of the plain text before any mark).
QStringList markTexts(RichTextDocument &document, const QList<std::pair<QString, QString>> &codeAndText)
{
    // All spans are measured before the first mark goes in, and the marks are then inserted in one
    // call. Inserting them one at a time would shift the later positions, since each mark adds
    // characters to the text.
    QList<MarkPlacement> placements;
    QStringList names;
    for (const auto &[name, text] : codeAndText) {
        const HitSpan span = spanOf(document, text);
        placements.append({span.from, span.to, name});
        names.append(name);
    }
    document.insertMarks(MarkKind::Bookmark, placements);
    return names;
}

// The paragraph number is one-based, while Qt's block numbers start at 0, hence the subtraction.
// The text is derived from the block itself, so the hit matches its document until one of the two
// changes.
RetrievalHit paragraphHit(const QTextDocument &document, int record, int paragraph, const QString &variable = u"DOC"_s)
{
    RetrievalHit hit;
    hit.locator.unit = RetrievalUnit::Paragraphs;
    hit.locator.recordNumber = record;
    hit.locator.variable = variable;
    hit.locator.paragraph = paragraph;
    hit.text = CleanUnitText(ParagraphUnitText(document.findBlockByNumber(paragraph - 1)));
    // The first cell carries markup that hit.text does not have, which lets a test tell which of
    // the two a row shows.
    hit.cells = {u"<B>"_s + hit.text + u"</B>"_s, QString::number(record)};
    return hit;
}

// The offset counts from the start of the paragraph and not of the document. In an unmarked "alpha
// beta gamma" the word "gamma" gets offset 11 and length 5; marks in front of it in the same
// paragraph raise the offset.
RetrievalHit sentenceHit(const QTextDocument &document, int record, const QString &text)
{
    const HitSpan span = spanOf(document, text);
    const QTextBlock block = document.findBlock(span.from);
    RetrievalHit hit;
    hit.locator.unit = RetrievalUnit::Sentence;
    hit.locator.recordNumber = record;
    hit.locator.variable = u"DOC"_s;
    hit.locator.paragraph = block.blockNumber() + 1;
    hit.locator.offset = span.from - block.position();
    hit.locator.length = span.to - span.from;
    hit.text = text;
    hit.cells = {text};
    return hit;
}

// Carries no paragraph, offset or text: the mark's name is the only thing that ties this hit to a
// place in the document.
RetrievalHit segmentHit(int record, const QString &mark)
{
    RetrievalHit hit;
    hit.locator.unit = RetrievalUnit::CodedSegments;
    hit.locator.recordNumber = record;
    hit.locator.variable = u"DOC"_s;
    hit.locator.markName = mark;
    hit.cells = {mark};
    return hit;
}

// Every bookmark of a document as name and the text it covers, in document order.
QStringList markList(const QTextDocument &document)
{
    // U+0002 and U+0003 are taken out of the covered text, so that entries compare by the words a
    // mark covers, as in "name = peace talks began".
    QStringList list;
    for (const TextMark &mark : ListMarks(&document, MarkKind::Bookmark))
        list.append(mark.name + u" = "_s + MarkText(&document, mark).remove(QChar(2)).remove(QChar(3)));
    return list;
}

QStringList lineTexts(const CodingTableRow &row)
{
    QStringList texts;
    for (const CodeLine &line : row.lines)
        texts.append(CodeLineText(line));
    return texts;
}

// Loads as coder "ann", the default coder of markName(). With viewOthers false the codings of
// other coders are left out of the rows.
CodingTableLoadResult load(MemoryDocuments &documents, const QList<RetrievalHit> &hits, bool viewOthers = true)
{
    CodingTableLoadOptions options;
    options.coder = u"ann"_s;
    options.viewOthers = viewOthers;
    return LoadCodingTable(hits, documents, options);
}

// The day number differs from the 45000 that markName() writes, so a mark made by applying can be
// recognised by "45001" in its name.
CodingTableApplyOptions applyOptions()
{
    CodingTableApplyOptions options;
    options.coder = u"ann"_s;
    options.dayNumber = u"45001"_s;
    return options;
}

} // namespace

// ---- Classification ------------------------------------------------------------------------------------

struct RelationCase
{
    // Becomes the suffix of the test's name, so it has to be unique in the list and may hold only
    // letters, digits and underscores.
    const char *name;
    HitSpan coding;
    HitCodingRelation relation;
};

class Classification : public testing::TestWithParam<RelationCase> {};

// The hit is [10, 20): characters 10 to 19.
TEST_P(Classification, FollowsTheTwoSpansAtEveryBoundary)
{
    EXPECT_EQ(ClassifySpans(HitSpan{10, 20}, GetParam().coding), GetParam().relation);
}

// Spans are half-open, so a coding that ends at 10 or starts at 20 only touches the hit [10, 20)
// and has no relation to it. A difference of one character at either end still counts as the same
// span: {9, 21} and {11, 19} are Same, {8, 22} is Within and {12, 18} is Includes. Beyond that
// tolerance, a shared end does not make an overlap: {5, 20} is Within and {10, 15} is Includes.
INSTANTIATE_TEST_SUITE_P(CodingTable, Classification, testing::Values(
    RelationCase{"before", {0, 5}, HitCodingRelation::None},
    RelationCase{"ends_where_hit_starts", {0, 10}, HitCodingRelation::None},
    RelationCase{"starts_where_hit_ends", {20, 30}, HitCodingRelation::None},
    RelationCase{"after", {25, 30}, HitCodingRelation::None},
    RelationCase{"same", {10, 20}, HitCodingRelation::Same},
    RelationCase{"one_wider_each_side", {9, 21}, HitCodingRelation::Same},
    RelationCase{"one_narrower_each_side", {11, 19}, HitCodingRelation::Same},
    RelationCase{"one_earlier_same_end", {9, 20}, HitCodingRelation::Same},
    RelationCase{"same_start_one_longer", {10, 21}, HitCodingRelation::Same},
    RelationCase{"two_wider_each_side", {8, 22}, HitCodingRelation::Within},
    RelationCase{"starts_before_ends_with_hit", {5, 20}, HitCodingRelation::Within},
    RelationCase{"starts_with_hit_ends_after", {10, 25}, HitCodingRelation::Within},
    RelationCase{"inside", {12, 18}, HitCodingRelation::Includes},
    RelationCase{"starts_with_hit_ends_inside", {10, 15}, HitCodingRelation::Includes},
    RelationCase{"starts_inside_ends_with_hit", {15, 20}, HitCodingRelation::Includes},
    RelationCase{"one_character_inside", {14, 15}, HitCodingRelation::Includes},
    RelationCase{"covers_the_first_character", {5, 11}, HitCodingRelation::Overlaps},
    RelationCase{"covers_the_last_character", {19, 25}, HitCodingRelation::Overlaps},
    RelationCase{"covers_the_first_half", {5, 15}, HitCodingRelation::Overlaps},
    RelationCase{"covers_the_second_half", {15, 25}, HitCodingRelation::Overlaps},
    RelationCase{"empty_inside", {15, 15}, HitCodingRelation::None}),
    [](const testing::TestParamInfo<RelationCase> &info) { return std::string(info.param.name); });

// An empty hit gets no "within" from a coding around it, just as an empty coding inside a hit is
// not "included" by it.
TEST(CodingTable, EmptySpansAreSameOnlyWhenEqual)
{
    EXPECT_EQ(ClassifySpans(HitSpan{10, 10}, HitSpan{10, 10}), HitCodingRelation::Same);
    EXPECT_EQ(ClassifySpans(HitSpan{10, 10}, HitSpan{5, 15}), HitCodingRelation::None);
}

TEST(CodingTable, LinesReadAsTheTableShowsThem)
{
    // The code has parentheses in its own name, so that a plain line must not be mistaken for a
    // relation line, which is also written in parentheses.
    CodeLine code;
    code.code = u"Peace (old)"_s;
    CodeLine commented = code;
    commented.comment = u"see"_s;
    CodeLine within = code;
    within.relation = HitCodingRelation::Within;
    within.markNames = {u"x"_s};
    EXPECT_EQ(CodeLineText(code), u"Peace (old)"_s);
    EXPECT_EQ(CodeLineText(commented), u"Peace (old) [!]"_s);
    EXPECT_EQ(CodeLineText(within), u"(within Peace (old))"_s);
    const QHash<QString, QColor> colours{{u"Peace (old)"_s, QColor(255, 0, 16)}};
    // The comment sign is inside the coloured part, while the words of a relation stay outside it.
    // A code without a colour in the hash still gets a FONT element, only without the attribute.
    EXPECT_EQ(CodeLineHtml(commented, colours), u"<FONT COLOR=\"#ff0010\"><B>Peace (old)</B><B> [!]</B></FONT>"_s);
    EXPECT_EQ(CodeLineHtml(within, {}), u"(within <FONT><B>Peace (old)</B></FONT>)"_s);
}

// ---- Loading --------------------------------------------------------------------------------------------

TEST(CodingTable, LoadingClassifiesTheCodingsOfEachHit)
{
    // The codings are chosen so that the first paragraph meets every relation at once: D reaches
    // into the next paragraph, A and F cover the paragraph, B and E lie inside it, and C crosses
    // its end. G lies in the third paragraph and must not show up in any row.
    MemoryDocuments documents;
    RichTextDocument &document = documents.add(1, u"alpha beta gamma\ndelta epsilon\nzeta eta theta"_s);
    const QString a = markName(u"A"_s, u"ann"_s, u"first\nline"_s);
    const QString b = markName(u"B"_s), c = markName(u"C"_s), d = markName(u"D"_s), e = markName(u"E"_s);
    const QString other = markName(u"F"_s, u"bob"_s);
    const QString tail = markName(u"G"_s);
    markTexts(document, {{a, u"alpha beta gamma"_s},
                         {b, u"beta"_s},
                         {c, u"gamma\ndelta"_s},
                         {d, u"alpha beta gamma\ndelta epsilon"_s},
                         {e, u"beta gamma"_s},
                         {other, u"alpha beta gamma"_s},
                         {tail, u"theta"_s}});
    const QList<RetrievalHit> hits{paragraphHit(document, 1, 1), sentenceHit(document, 1, u"gamma"_s)};
    const QList<RetrievalHit> before = hits;

    const CodingTableLoadResult all = load(documents, hits);
    ASSERT_EQ(all.rows.size(), 2);
    // The lines come grouped by relation: codings around the hit, then those on it, then those
    // inside it, and last those that overlap it.
    EXPECT_EQ(lineTexts(all.rows[0]), (QStringList{u"(within D)"_s, u"A [!]"_s, u"F"_s, u"(includes E)"_s,
                                                   u"(includes B)"_s, u"(overlaps C)"_s}));
    // Only codings with the same span as the hit belong to the row as its marks; the relation
    // lines of B to E add nothing here.
    EXPECT_EQ(all.rows[0].markNames, (QStringList{a, other}));
    // A line break in a comment reads back as CR LF, whatever form it was given in.
    EXPECT_EQ(CodeComment(all.rows[0], u"A"_s), u"first\r\nline"_s);
    EXPECT_EQ(all.rows[0].text, u"<B>alpha beta gamma</B>"_s);
    // The word "gamma" ends where A, D (one paragraph further) and E end: each contains it with one end equal.
    EXPECT_EQ(lineTexts(all.rows[1]), (QStringList{u"(within D)"_s, u"(within A)"_s, u"(within F)"_s,
                                                   u"(within E)"_s, u"(within C)"_s}));
    // No coding covers just this word, so the row shows five relations and yet has no mark of its
    // own.
    EXPECT_TRUE(all.rows[1].markNames.isEmpty());
    EXPECT_EQ(all.documentsRead, 1);
    for (qsizetype i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].locator, before[i].locator);
        EXPECT_EQ(hits[i].cells, before[i].cells);
        EXPECT_FALSE(hits[i].notFound);
    }

    // F was made by "bob" and is the one line that goes; the order of the others does not change.
    const CodingTableLoadResult own = load(documents, hits, false);
    EXPECT_EQ(lineTexts(own.rows[0]), (QStringList{u"(within D)"_s, u"A [!]"_s, u"(includes E)"_s,
                                                   u"(includes B)"_s, u"(overlaps C)"_s}));
}

TEST(CodingTable, LoadingDropsRepeatedSpansAndMarksLostHits)
{
    MemoryDocuments documents;
    RichTextDocument &first = documents.add(1, u"one\ntwo"_s);
    documents.add(2, u"three"_s);
    // The locator still leads to the second paragraph, but the text no longer agrees with what
    // stands there. That disagreement is enough to count the hit as lost.
    RetrievalHit moved = paragraphHit(first, 1, 2);
    moved.text = u"changed since"_s;
    // Takes its text from the first document but names record 7, which the store does not have.
    RetrievalHit missing = paragraphHit(first, 7, 1);
    const QList<RetrievalHit> hits{paragraphHit(first, 1, 1), paragraphHit(first, 1, 1),
                                   paragraphHit(documents.at(2), 2, 1), paragraphHit(first, 1, 1), moved,
                                   missing, segmentHit(1, u"gone:1&ann%^123456789"_s)};
    const CodingTableLoadResult result = load(documents, hits);
    // Seven hits less two repeats give five rows. Repeats are dropped even when a hit of another
    // document stands between them, and lost hits keep their rows.
    ASSERT_EQ(result.rows.size(), 5);
    EXPECT_EQ(result.duplicatesDropped, 2);
    EXPECT_EQ(result.notFound, 3);
    EXPECT_FALSE(result.rows[0].notFound());
    EXPECT_TRUE(result.rows[2].notFound());
    EXPECT_TRUE(result.rows[2].hit.notFound);
    EXPECT_TRUE(result.rows[3].notFound());
    // The error of the absent document is reported, but loading goes on: the segment hit after it
    // still gets a row.
    EXPECT_EQ(result.error, u"no such document"_s);
    EXPECT_EQ(documents.reads, 4);   // 1, 2, 1 again, 1 again after the missing one
    EXPECT_FALSE(CanAddCode(result.rows[2], u"New"_s));
}

TEST(CodingTable, LoadingStopsWhenProgressSaysSo)
{
    MemoryDocuments documents;
    RichTextDocument &document = documents.add(1, u"one\ntwo\nthree"_s);
    CodingTableLoadOptions options;
    // Returns true at 1 and false at 2, so loading ends after two of the three hits, and the rows
    // made so far are kept.
    options.progress = [](int done, int) { return done < 2; };
    const CodingTableLoadResult result =
        LoadCodingTable({paragraphHit(document, 1, 1), paragraphHit(document, 1, 2), paragraphHit(document, 1, 3)},
                        documents, options);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.rows.size(), 2);
}

// ---- Editing --------------------------------------------------------------------------------------------

TEST(CodingTable, EditingFollowsTheRowsLines)
{
    // The row gets two codes on the hit itself and one, B, that is only a relation. Adding,
    // removing and commenting act on the first kind; a relation line blocks its code from being
    // added and cannot be edited.
    MemoryDocuments documents;
    RichTextDocument &document = documents.add(1, u"alpha beta"_s);
    const QString a = markName(u"War (old)"_s), b = markName(u"B"_s), gone = markName(u"Removed"_s);
    markTexts(document, {{a, u"alpha beta"_s}, {b, u"beta"_s}, {gone, u"alpha beta"_s}});
    CodingTableRow row = load(documents, {paragraphHit(document, 1, 1)}).rows.value(0);
    ASSERT_EQ(lineTexts(row), (QStringList{u"War (old)"_s, u"Removed"_s, u"(includes B)"_s}));

    EXPECT_FALSE(CanAddCode(row, u"B"_s));          // a relation line of B
    EXPECT_FALSE(AddCode(row, u"War (old)"_s));     // already there
    EXPECT_TRUE(AddCode(row, u"New"_s));
    // Only codes on the hit itself are listed, so B is absent although the row has a line for it.
    EXPECT_EQ(RowCodes(row), (QStringList{u"War (old)"_s, u"Removed"_s, u"New"_s}));
    // The first value is false for B because the row holds it only as a relation; the second is
    // true whenever the row has a line with the code, of either kind.
    EXPECT_EQ((CodeCheckStateFor(row, u"B"_s)), (CodeCheckState{false, true}));
    EXPECT_EQ((CodeCheckStateFor(row, u"New"_s)), (CodeCheckState{true, true}));
    EXPECT_EQ((CodeCheckStateFor(row, u"Other"_s)), (CodeCheckState{true, false}));

    EXPECT_TRUE(SetCodeComment(row, u"War (old)"_s, u" a note "_s));
    // The comment was stored without its outer spaces, so the trimmed text is no change and the
    // call returns false.
    EXPECT_FALSE(SetCodeComment(row, u"War (old)"_s, u"a note"_s));   // unchanged
    EXPECT_FALSE(SetCodeComment(row, u"B"_s, u"x"_s));                 // relation lines take no comment
    EXPECT_EQ(CodeComment(row, u"War (old)"_s), u"a note"_s);
    EXPECT_EQ(lineTexts(row).first(), u"War (old) [!]"_s);

    // The codebook holds every code but "Removed"; ticking "C" and clearing "New" keeps the other lines.
    RebuildRowFromTree(row, {u"War (old)"_s, u"C"_s}, {u"War (old)"_s, u"B"_s, u"New"_s, u"C"_s});
    // "New" goes because the codebook has it and it is not ticked. B is not ticked either, but its
    // line is a relation and stays; the newly ticked C comes last.
    EXPECT_EQ(lineTexts(row), (QStringList{u"War (old) [!]"_s, u"Removed"_s, u"(includes B)"_s, u"C"_s}));

    EXPECT_TRUE(RemoveCode(row, u"War (old)"_s));
    EXPECT_FALSE(RemoveCode(row, u"B"_s));
    EXPECT_EQ(lineTexts(row), (QStringList{u"Removed"_s, u"(includes B)"_s, u"C"_s}));
}

// ---- Counting and applying --------------------------------------------------------------------------------

TEST(CodingTable, ApplyWritesExactlyWhatTheCountSays)
{
    // Follows one mixed set of changes over two documents from the count to the marks, then runs a
    // second round on the same rows to show that they were brought up to date.
    MemoryDocuments documents;
    RichTextDocument &one = documents.add(1, u"peace talks began\nthe war went on\nno truce came"_s);
    RichTextDocument &two = documents.add(2, u"war and peace\nsilence"_s);
    const QString keep = markName(u"Keep"_s), drop = markName(u"Drop"_s), note = markName(u"Note"_s, u"ann"_s, u"old"_s);
    const QString nested = markName(u"Inner"_s), outer = markName(u"Outer"_s), lap = markName(u"Lap"_s);
    const QString foreign = markName(u"NotInCodebook"_s);
    markTexts(one, {{outer, u"peace talks began\nthe war went on"_s},
                    {keep, u"peace talks began"_s},
                    {nested, u"talks"_s},
                    {drop, u"the war went on"_s},
                    {note, u"the war went on"_s},
                    {lap, u"on\nno truce"_s},
                    {foreign, u"no truce came"_s}});
    const QString twoMark = markName(u"Keep"_s);
    markTexts(two, {{twoMark, u"war and peace"_s}});
    const QStringList oneBefore = markList(one), twoBefore = markList(two);
    // Marks appear in the plain text as U+FFFC. Without taking them out, the text would seem to
    // change whenever a coding is added or removed.
    const auto textOf = [](const QTextDocument &document) { return document.toPlainText().remove(QChar(0xFFFC)); };
    const QString oneText = textOf(one);

    // The hits of document 1 stand on both sides of the one of document 2, so applying has to
    // gather the changes by document and not by runs of rows.
    const QList<RetrievalHit> hits{paragraphHit(one, 1, 1), paragraphHit(one, 1, 2), paragraphHit(two, 2, 1),
                                   sentenceHit(one, 1, u"truce"_s), paragraphHit(one, 1, 3)};
    QList<CodingTableRow> rows = load(documents, hits).rows;
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(CountPendingChanges(rows), PendingChanges());

    // A code dragged onto three rows, one code removed, one comment changed.
    for (const int row : {0, 2, 3})
        ASSERT_TRUE(AddCode(rows[row], u"Added"_s)) << row;
    ASSERT_TRUE(RemoveCode(rows[1], u"Drop"_s));
    // The tab makes sure the comment goes through its stored form and comes back unchanged.
    ASSERT_TRUE(SetCodeComment(rows[1], u"Note"_s, u"new\ttext"_s));
    // The code outside the codebook survives a rebuild of its row.
    RebuildRowFromTree(rows[4], {}, {u"Keep"_s, u"Added"_s});
    const PendingChanges pending = CountPendingChanges(rows);
    // The four numbers are new codes, removed codes, changed comments and rows not found. The
    // rebuild of the last row adds nothing to them.
    EXPECT_EQ(pending, (PendingChanges{3, 1, 1, 0}));
    EXPECT_EQ(ApplyQuestion(pending), u"Apply 3 new codes; remove 1 code; modify 1 comment?"_s);
    // The total of the first three counts: 3 + 1 + 1.
    EXPECT_EQ(LoseChangesQuestion(pending), u"Are you sure you want to lose 5 changes?"_s);

    const CodingTableApplyResult result = ApplyCodingTable(rows, documents, applyOptions());
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(result.documentsWritten, 2);
    // Each document is written once, though document 1 has changes in three rows.
    EXPECT_EQ(documents.written, (QList<std::pair<int, QString>>{{1, u"DOC"_s}, {2, u"DOC"_s}}));
    EXPECT_EQ(result.marksAdded, 3);
    EXPECT_EQ(result.marksRemoved, 1);
    EXPECT_EQ(result.marksRenamed, 1);
    EXPECT_EQ(textOf(one), oneText);
    // The removed coding's name is handed on once, with its case, so that its link goes with it.
    ASSERT_EQ(documents.removedCodings.size(), 1);
    EXPECT_EQ(documents.removedCodings.first().first, 1);
    ASSERT_EQ(documents.removedCodings.first().second.size(), 1);
    EXPECT_EQ(documents.removedCodings.first().second.first().section(u':', 0, 0), u"Drop"_s);

    // Every other mark stands as before; the new ones cover their hits exactly.
    QStringList expected = oneBefore;
    // The removed mark and the one whose comment changed are taken out of the expected list; the
    // rest must remain in the same order with the same covered text.
    expected.removeIf([&](const QString &line) { return line.startsWith(drop) || line.startsWith(note); });
    QStringList after = markList(one);
    const QStringList added = after.filter(u"Added:45001&ann%"_s);
    // Two of the three new marks are in document 1, from rows 0 and 3; the third accounts for the
    // extra mark in document 2.
    ASSERT_EQ(added.size(), 2);
    EXPECT_TRUE(added[0].endsWith(u" = peace talks began"_s)) << added[0].toStdString();
    // A changed comment replaces only what follows the broken bar in the name. Code, day number,
    // coder and id stay, so the coding keeps its identity.
    const QString renamed = note.left(note.indexOf(QChar(0x00A6)) + 1) + StoredComment(u"new\ttext"_s);
    ASSERT_EQ(after.filter(renamed).size(), 1);
    after.removeIf([&](const QString &line) { return line.startsWith(u"Added:"_s) || line.startsWith(renamed); });
    EXPECT_EQ(after, expected);
    EXPECT_EQ(markList(two).size(), twoBefore.size() + 1);
    const QString truceMark = added.filter(u"= truce"_s).value(0);
    EXPECT_FALSE(truceMark.isEmpty()) << added.join(u'|').toStdString();

    // Nothing stays pending; the rows hold the marks as they now stand.
    EXPECT_EQ(CountPendingChanges(rows), PendingChanges());
    // Planning again from the same rows has to give nothing, or a second apply would write the
    // same codes twice.
    EXPECT_TRUE(PlanCodingTableChanges(rows, applyOptions()).isEmpty());
    EXPECT_EQ(rows[1].markNames, (QStringList{renamed}));
    EXPECT_EQ(CodeComment(rows[1], u"Note"_s), u"new\ttext"_s);

    // A second round on the moved spans: the sentence hit's new span still covers "truce".
    ASSERT_TRUE(AddCode(rows[3], u"Second"_s));
    ASSERT_TRUE(RemoveCode(rows[1], u"Note"_s));
    // The new mark around "truce" moved the word within its paragraph, so these changes can only
    // land correctly if the rows took up the new positions and the renamed mark.
    EXPECT_EQ(CountPendingChanges(rows), (PendingChanges{1, 1, 0, 0}));
    const CodingTableApplyResult again = ApplyCodingTable(rows, documents, applyOptions());
    EXPECT_TRUE(again.error.isEmpty()) << again.error.toStdString();
    EXPECT_EQ(markList(one).filter(u"Second:"_s).value(0).section(u" = "_s, 1), u"truce"_s);
    EXPECT_TRUE(markList(one).filter(renamed).isEmpty());
    EXPECT_EQ(CountPendingChanges(rows), PendingChanges());
}

// Two marks of the same code on the same span share one line, but the counts go by marks, since
// each mark has to be changed in the document.
TEST(CodingTable, OneLineForTwoMarksOfACodeIsCountedAsApplied)
{
    MemoryDocuments documents;
    RichTextDocument &document = documents.add(1, u"alpha beta\ngamma"_s);
    const QString first = markName(u"A"_s), second = markName(u"A"_s), other = markName(u"B"_s);
    markTexts(document, {{first, u"alpha beta"_s}, {second, u"alpha beta"_s}, {other, u"gamma"_s}});
    QList<CodingTableRow> rows = load(documents, {paragraphHit(document, 1, 1)}).rows;
    ASSERT_EQ(lineTexts(rows[0]), QStringList{u"A"_s});
    ASSERT_EQ(rows[0].lines[0].markNames.size(), 2);
    EXPECT_EQ(CountPendingChanges(rows), PendingChanges());
    ASSERT_TRUE(SetCodeComment(rows[0], u"A"_s, u"both"_s));
    EXPECT_EQ(CountPendingChanges(rows), (PendingChanges{0, 0, 2, 0}));
    ASSERT_TRUE(RemoveCode(rows[0], u"A"_s));
    // Removing the code replaces the pending comment change: two removals are counted, not two
    // removals and two comments.
    EXPECT_EQ(CountPendingChanges(rows), (PendingChanges{0, 2, 0, 0}));
    const CodingTableApplyResult result = ApplyCodingTable(rows, documents, applyOptions());
    EXPECT_EQ(result.marksRemoved, 2);
    EXPECT_EQ(ListMarkNames(&document, MarkKind::Bookmark), QStringList{other});
}

// The comment of a code that is not yet in the document is part of the new mark's name, so it
// counts as one new code and not as a changed comment as well.
TEST(CodingTable, ACodeAddedAndCommentedIsWrittenWithItsComment)
{
    MemoryDocuments documents;
    RichTextDocument &document = documents.add(1, u"alpha"_s);
    QList<CodingTableRow> rows = load(documents, {paragraphHit(document, 1, 1)}).rows;
    ASSERT_TRUE(AddCode(rows[0], u"New (draft)"_s));
    ASSERT_TRUE(SetCodeComment(rows[0], u"New (draft)"_s, u"two\nlines"_s));
    EXPECT_EQ(CountPendingChanges(rows), (PendingChanges{1, 0, 0, 0}));
    EXPECT_EQ(ApplyCodingTable(rows, documents, applyOptions()).marksAdded, 1);
    const QStringList names = ListMarkNames(&document, MarkKind::Bookmark);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(MarkComment(names[0]), u"two\r\nlines"_s);
    // The row now holds the name that was written, which is what later counts compare against.
    EXPECT_EQ(rows[0].markNames, names);
    EXPECT_EQ(CountPendingChanges(rows), PendingChanges());
}

TEST(CodingTable, RowsNotFoundRefuseApply)
{
    MemoryDocuments documents;
    RichTextDocument &document = documents.add(1, u"alpha\nbeta"_s);
    QList<CodingTableRow> rows = load(documents, {paragraphHit(document, 1, 1), paragraphHit(document, 1, 2)}).rows;
    ASSERT_TRUE(AddCode(rows[0], u"A"_s));
    ASSERT_TRUE(AddCode(rows[1], u"A"_s));
    // The second paragraph changes after loading: its row is refused, the first is coded.
    QTextCursor cursor(document.findBlockByNumber(1));
    cursor.insertText(u"x"_s);
    // Counting looks only at the rows and not at the documents, so the lost row still counts here;
    // the change is noticed when applying.
    EXPECT_EQ(CountPendingChanges(rows).newCodes, 2);
    const CodingTableApplyResult result = ApplyCodingTable(rows, documents, applyOptions());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(result.rowsRefused, 1);
    // The refusal holds back the whole document: the first row is still valid, but its code is not
    // written in this round either.
    EXPECT_TRUE(ListMarkNames(&document, MarkKind::Bookmark).isEmpty());
    EXPECT_TRUE(rows[1].notFound());
    // Once the lost row is known, the rest of its document is applied.
    const CodingTableApplyResult retry = ApplyCodingTable(rows, documents, applyOptions());
    EXPECT_EQ(retry.marksAdded, 1);
    EXPECT_EQ(retry.rowsRefused, 1);
    // The code added to the lost row is no longer counted as new; the row appears only in the
    // fourth number.
    EXPECT_EQ(CountPendingChanges(rows), (PendingChanges{0, 0, 0, 1}));
}

TEST(CodingTable, AFailedWriteLeavesTheRowsPending)
{
    MemoryDocuments documents;
    RichTextDocument &document = documents.add(1, u"alpha"_s);
    QList<CodingTableRow> rows = load(documents, {paragraphHit(document, 1, 1)}).rows;
    ASSERT_TRUE(AddCode(rows[0], u"A"_s));
    documents.failWrites = true;
    const CodingTableApplyResult result = ApplyCodingTable(rows, documents, applyOptions());
    EXPECT_EQ(result.error, u"disk full"_s);
    EXPECT_EQ(result.documentsWritten, 0);
    // The code still counts as new after the failure, so the user's change is not lost and
    // applying can be tried again.
    EXPECT_EQ(CountPendingChanges(rows).newCodes, 1);
}

// An insert, a removal and a rename must form one undo step; otherwise a single undo would bring
// back only part of the earlier marks.
TEST(CodingTable, DocumentChangesAreOneEdit)
{
    RichTextDocument document;
    document.setPlainText(u"alpha beta gamma"_s);
    const QString a = markName(u"A"_s), b = markName(u"B"_s);
    markTexts(document, {{a, u"alpha beta"_s}, {b, u"gamma"_s}});
    const QStringList before = markList(document);
    DocumentChanges changes;
    // The span is measured with A and B already in the document, so it includes the shift their
    // marks cause.
    changes.inserts = {{spanOf(document, u"beta"_s).from, spanOf(document, u"beta"_s).to, markName(u"C"_s)}};
    changes.removals = {b};
    changes.renames = {{a, a + u"x"_s}};
    QString error;
    ASSERT_TRUE(ApplyDocumentChanges(&document, changes, &error)) << error.toStdString();
    EXPECT_EQ(markList(document).size(), 2);
    document.undo();
    EXPECT_EQ(markList(document), before);
}

// The insert would be possible on its own, but the removal names a mark that is not there.
// Comparing the whole RTF before and after shows that nothing was done halfway.
TEST(CodingTable, DocumentChangesAreRefusedWholeWhenAMarkIsMissing)
{
    RichTextDocument document;
    document.setPlainText(u"alpha beta"_s);
    const QString name = markName(u"A"_s);
    markTexts(document, {{name, u"beta"_s}});
    const QString rtf = QString::fromLatin1(SaveDocument(&document, DocumentFormat::Rtf));
    DocumentChanges changes;
    changes.inserts = {{0, 5, markName(u"B"_s)}};
    changes.removals = {u"missing:1&ann%^123456789"_s};
    QString error;
    EXPECT_FALSE(ApplyDocumentChanges(&document, changes, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QString::fromLatin1(SaveDocument(&document, DocumentFormat::Rtf)), rtf);
}

// ---- The documents of a case table ------------------------------------------------------------------------

TEST(CodingTable, TableDocumentsAreReadAndWrittenInTheirCases)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"cases.dbf"_s);
    QString error;
    ASSERT_TRUE(CreateTable(file, u"NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s, &error)) << error.toStdString();
    RichTextDocument source;
    source.setPlainText(u"first paragraph\nsecond paragraph"_s);
    const QString kept = markName(u"Kept"_s);
    markTexts(source, {{kept, u"second paragraph"_s}});
    const QByteArray rtf = SaveDocument(&source, DocumentFormat::Rtf);
    {
        // The scope closes the table after filling it, so that the test reads from a file opened
        // afresh.
        DbfTable table;
        ASSERT_TRUE(table.open(file));
        for (const QByteArray &stored : {rtf, QByteArray("plain words\r\nmore")})
            ASSERT_TRUE(table.append() && table.setValue(0, u"case"_s) && table.setBlob(1, stored) && table.post());
    }
    DbfTable table;
    ASSERT_TRUE(table.open(file));
    // Leaves the table on a record other than the one that will be written, so that the check of
    // the record number below means something.
    ASSERT_TRUE(table.gotoRecord(2));
    // Serves only to build a hit for case 2, with the same two paragraphs as the plain text stored
    // there.
    RichTextDocument plain;
    plain.setPlainText(u"plain words\nmore"_s);
    QList<CodingTableRow> rows;
    {
        TableCodingTableDocuments documents(table);
        const CodingTableLoadResult result = LoadCodingTable(
            {paragraphHit(source, 1, 1), paragraphHit(source, 1, 2), paragraphHit(plain, 2, 1)}, documents, {});
        rows = result.rows;
        ASSERT_EQ(rows.size(), 3);
        // Three hits in two cases need two reads, since the neighbouring hits of case 1 share one
        // document.
        EXPECT_EQ(documents.documentsRead(), 2);
        EXPECT_EQ(lineTexts(rows[1]), QStringList{u"Kept"_s});
        EXPECT_FALSE(rows[2].notFound());
        ASSERT_TRUE(AddCode(rows[0], u"New"_s));
        ASSERT_TRUE(RemoveCode(rows[1], u"Kept"_s));
        ASSERT_TRUE(AddCode(rows[2], u"New"_s));
        const CodingTableApplyResult applied = ApplyCodingTable(rows, documents, applyOptions());
        EXPECT_EQ(applied.documentsWritten, 1);
        // A document that is no RTF would change its kind by being written: it is left as it is.
        EXPECT_FALSE(applied.error.isEmpty());
        // Case 1 is done, and the code for case 2 stays pending because its document was not
        // written.
        EXPECT_EQ(CountPendingChanges(rows), (PendingChanges{1, 0, 0, 0}));
    }
    EXPECT_EQ(table.recordNumber(), 2);   // put back
    ASSERT_TRUE(table.gotoRecord(1));
    RichTextDocument written;
    ASSERT_TRUE(LoadDocument(&written, table.blob(1), DocumentFormat::Auto).ok);
    const QStringList marks = markList(written);
    // The new mark is in the file and the removed "Kept" is gone, read back from the stored field
    // and not from the rows.
    ASSERT_EQ(marks.size(), 1);
    EXPECT_TRUE(marks[0].startsWith(u"New:45001&ann%^"_s)) << marks[0].toStdString();
    EXPECT_TRUE(marks[0].endsWith(u" = first paragraph"_s)) << marks[0].toStdString();
    ASSERT_TRUE(table.gotoRecord(2));
    EXPECT_EQ(table.blob(1), QByteArray("plain words\r\nmore"));
}
