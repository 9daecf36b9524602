// Code retrieval without a window: the relations between two codings of text and of pictures, the
// conditions over one document's codings, and the walk through the cases.

#include "analysis/code_retrieval.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/rtl/num_text.h"
#include "store/project/variables.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using R = CodingRelation;

// A share as the locale writes it: "." stands for its decimal separator.
QString share(const QString &text)
{
    // Expected percentages and sizes are written with a point and converted here, so the
    // comparisons hold under a locale that writes a comma as well.
    return NormalizeDecimalSeparators(text, LocaleDecimalSeparator());
}

// ---- Relations between two text spans ----

struct TextCase
{
    // Becomes the last part of the test's name through the generator given to the instantiation,
    // so it must be unique within the table and consist of letters, digits and underscores.
    const char *name;
    R relation;
    TextSpan a;
    TextSpan b;
    // Every row of the table passes 2 here. The rows that turn on it are the "followed" and
    // "preceded" ones that lie in different paragraphs.
    int distance;
    bool holds;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TextCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextRelationTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextRelationTest, HoldsAsTheCriterionReads)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(TextRelationHolds(c.relation, c.a, c.b, c.distance), c.holds);
}

// Spans in one paragraph unless a case says otherwise: {start, end, first paragraph, last paragraph}.
constexpr TextSpan Ten{10, 20, 0, 0};
// Position 20 is shared with Ten, and the table counts that as overlapping and not as following,
// so the two relations exclude each other at a common boundary.
constexpr TextSpan Touching{20, 30, 0, 0};      // begins where Ten ends
constexpr TextSpan Before{0, 10, 0, 0};         // ends where Ten begins
// Each end is 2 away from Ten's, 4 in sum, which is already too much for "equal to".
constexpr TextSpan Inner{12, 18, 0, 0};         // inside Ten
constexpr TextSpan Apart{25, 30, 0, 0};         // after Ten, a gap between
constexpr TextSpan Crossing{15, 25, 0, 0};      // overlaps Ten's end

// "Equal" is decided by the sum of the shifts at both ends: {11, 22} against {10, 20} gives 1 + 2
// = 3 and holds, {12, 22} gives 2 + 2 = 4 and fails, though the larger single shift is 2 in both.
// Identical spans also count as enclosing and included. "Followed by" needs a real gap and a
// paragraph difference within the distance: paragraph 3 to 5 is 2 and holds, 3 to 6 is 3 and
// fails.
INSTANTIATE_TEST_SUITE_P(CodeRetrieval, TextRelationTest, testing::Values(
    TextCase{"equal_same", R::EqualTo, Ten, Ten, 2, true},
    TextCase{"equal_three_off", R::EqualTo, Ten, {11, 22, 0, 0}, 2, true},
    TextCase{"equal_four_off", R::EqualTo, Ten, {12, 22, 0, 0}, 2, false},
    TextCase{"equal_nested", R::EqualTo, Ten, Inner, 2, false},
    TextCase{"enclosing_nested", R::Enclosing, Ten, Inner, 2, true},
    TextCase{"enclosing_reversed", R::Enclosing, Inner, Ten, 2, false},
    TextCase{"enclosing_equal", R::Enclosing, Ten, Ten, 2, true},
    TextCase{"enclosing_crossing", R::Enclosing, Ten, Crossing, 2, false},
    TextCase{"included_nested", R::IncludedIn, Inner, Ten, 2, true},
    TextCase{"included_reversed", R::IncludedIn, Ten, Inner, 2, false},
    TextCase{"included_equal", R::IncludedIn, Ten, Ten, 2, true},
    TextCase{"overlap_crossing", R::Overlapping, Ten, Crossing, 2, true},
    TextCase{"overlap_crossing_reversed", R::Overlapping, Crossing, Ten, 2, true},
    TextCase{"overlap_nested", R::Overlapping, Inner, Ten, 2, true},
    TextCase{"overlap_enclosing", R::Overlapping, Ten, Inner, 2, true},
    TextCase{"overlap_touching_after", R::Overlapping, Ten, Touching, 2, true},
    TextCase{"overlap_touching_before", R::Overlapping, Ten, Before, 2, true},
    TextCase{"overlap_disjoint", R::Overlapping, Ten, Apart, 2, false},
    TextCase{"overlap_disjoint_reversed", R::Overlapping, Apart, Ten, 2, false},
    TextCase{"followed_disjoint", R::FollowedBy, Ten, Apart, 2, true},
    TextCase{"followed_touching", R::FollowedBy, Ten, Touching, 2, false},
    TextCase{"followed_wrong_way", R::FollowedBy, Apart, Ten, 2, false},
    TextCase{"followed_crossing", R::FollowedBy, Ten, Crossing, 2, false},
    TextCase{"followed_two_paragraphs_on", R::FollowedBy, {10, 20, 3, 3}, {50, 60, 5, 5}, 2, true},
    TextCase{"followed_three_paragraphs_on", R::FollowedBy, {10, 20, 3, 3}, {50, 60, 6, 6}, 2, false},
    TextCase{"preceded_disjoint", R::PrecededBy, Apart, Ten, 2, true},
    TextCase{"preceded_touching", R::PrecededBy, Touching, Ten, 2, false},
    TextCase{"preceded_wrong_way", R::PrecededBy, Ten, Apart, 2, false},
    TextCase{"preceded_far", R::PrecededBy, {50, 60, 9, 9}, {10, 20, 3, 3}, 2, false},
    TextCase{"near_after", R::Near, Ten, Apart, 2, true},
    TextCase{"near_before", R::Near, Apart, Ten, 2, true},
    TextCase{"near_touching", R::Near, Ten, Touching, 2, true}),
    [](const auto &info) { return std::string(info.param.name); });

// "Near": a coding in paragraph 5 is near every coding that ends or starts within distance paragraphs of
// it, on either side, and every coding it overlaps, however long.
TEST(CodeRetrievalNear, CountsTheParagraphsBetweenTheCodingsOnEitherSide)
{
    // Being confined to one paragraph, this coding makes the reach easy to read: distance d covers
    // paragraphs 5 - d to 5 + d.
    const TextSpan inFive{500, 510, 5, 5};
    struct Row { TextSpan other; int distance; bool near; };
    // The offsets rise together with the paragraph numbers, so overlap by position and distance by
    // paragraph never contradict each other within a row. Keep that when adding rows. A long
    // coding is measured from its nearer end: {100, 310, 1, 3} ends in paragraph 3, and 5 - 3 = 2
    // is within distance 2.
    const Row rows[] = {
        {{520, 530, 5, 5}, 0, true},     // same paragraph: near with distance 0
        {{600, 610, 6, 6}, 0, false},    // the next paragraph is one on
        {{600, 610, 6, 6}, 1, true},
        {{400, 410, 4, 4}, 1, true},     // and the previous one
        {{700, 710, 7, 7}, 1, false},
        {{300, 310, 3, 3}, 2, true},     // distance 2 reaches paragraphs 3 to 7
        {{700, 710, 7, 7}, 2, true},
        {{200, 210, 2, 2}, 2, false},
        {{800, 810, 8, 8}, 2, false},
        {{100, 310, 1, 3}, 2, true},     // ends in paragraph 3
        {{700, 900, 7, 9}, 2, true},     // starts in paragraph 7
        {{0, 1000, 0, 10}, 2, true},     // encloses it across many paragraphs
        {{0, 1000, 0, 10}, 0, true},
        {{0, 505, 0, 5}, 0, true},       // overlaps it from far before
        {{1000, 1100, 15, 15}, 10, true},
        {{1100, 1200, 16, 16}, 10, false},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(TextRelationHolds(R::Near, inFive, row.other, row.distance), row.near)
            << "paragraphs " << row.other.startParagraph << "-" << row.other.endParagraph << ", distance "
            << row.distance;
        // "Near" has no direction, so each row must give the same answer with the two spans
        // exchanged.
        EXPECT_EQ(TextRelationHolds(R::Near, row.other, inFive, row.distance), row.near) << "either way round";
    }
    // A coding spread over paragraphs 0 to 10 is near one wholly inside it.
    EXPECT_TRUE(TextRelationHolds(R::Near, {0, 1000, 0, 10}, {500, 510, 5, 5}, 1));
    // Overlapping spans are 0 paragraphs apart, even though both their first and their last
    // paragraphs differ by five here.
    EXPECT_EQ(ParagraphDistance({0, 1000, 0, 10}, {500, 510, 5, 5}), 0);
}

// ---- Relations between two picture areas ----

struct AreaCase
{
    const char *name;
    R relation;
    AreaRect a;
    AreaRect b;
    // For areas the distance is measured in the units of the rectangles' coordinates and not in
    // paragraphs.
    int distance;
    bool holds;
};

// A separate overload is needed because AreaCase is unrelated to TextCase; it too must stay in the
// namespace of its type.
void PrintTo(const AreaCase &c, std::ostream *os)
{
    *os << c.name;
}

class AreaRelationTest : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaRelationTest, HoldsByTheRectanglesGeometry)
{
    const AreaCase &c = GetParam();
    EXPECT_EQ(AreaRelationHolds(c.relation, c.a, c.b, c.distance), c.holds);
}

// The values are left, top, right and bottom. With a surface of 100 x 100, a rectangle {0, 0, 100,
// n} covers exactly n percent of it, which the "equal" rows use.
constexpr AreaRect Square{0, 0, 100, 100};
// Across and Upright meet in the 20 x 20 patch from (40, 40) to (60, 60). Neither has a corner
// inside the other, so a test that only looked for corners would miss the overlap.
constexpr AreaRect Across{-20, 40, 120, 60};     // a wide bar through Square: a plus sign, no corner inside
constexpr AreaRect Upright{40, -20, 60, 120};
// A common edge counts as overlapping but does not make either rectangle included in the other.
constexpr AreaRect Beside{100, 0, 200, 100};     // shares Square's right edge
constexpr AreaRect Inside{10, 10, 50, 50};
constexpr AreaRect Far{300, 300, 400, 400};
// With no width, its surface is 0 and no share of surface can be computed, so equality has to come
// from the coordinates.
constexpr AreaRect Line{10, 10, 10, 80};         // no surface
constexpr AreaRect Point{10, 10, 10, 10};

// "Equal" starts at 85 percent: 8500 of 10000 holds and 8400 does not, whichever rectangle comes
// first. Rectangles without surface are equal when their coordinates agree, also when top and
// bottom are exchanged, but not when one merely lies inside the other. Areas have no reading
// order, so "followed" and "preceded" fail even for neighbours. "Near" compares the gap with the
// distance: 105 - 100 = 5 is within 5, 106 - 100 = 6 is not.
INSTANTIATE_TEST_SUITE_P(CodeRetrieval, AreaRelationTest, testing::Values(
    AreaCase{"overlap_plus_sign", R::Overlapping, Across, Upright, 2, true},
    AreaCase{"overlap_plus_sign_reversed", R::Overlapping, Upright, Across, 2, true},
    AreaCase{"overlap_bar_through_square", R::Overlapping, Square, Across, 2, true},
    AreaCase{"overlap_shared_edge", R::Overlapping, Square, Beside, 2, true},
    AreaCase{"overlap_inside", R::Overlapping, Inside, Square, 2, true},
    AreaCase{"overlap_far", R::Overlapping, Square, Far, 2, false},
    AreaCase{"equal_same", R::EqualTo, Square, Square, 2, true},
    AreaCase{"equal_85_percent", R::EqualTo, Square, {0, 0, 100, 85}, 2, true},
    AreaCase{"equal_84_percent", R::EqualTo, Square, {0, 0, 100, 84}, 2, false},
    AreaCase{"equal_84_percent_reversed", R::EqualTo, {0, 0, 100, 84}, Square, 2, false},
    AreaCase{"equal_plus_sign", R::EqualTo, Across, Upright, 2, false},
    AreaCase{"equal_zero_area_same", R::EqualTo, Line, Line, 2, true},
    AreaCase{"equal_zero_area_written_backwards", R::EqualTo, Line, {10, 80, 10, 10}, 2, true},
    AreaCase{"equal_zero_area_inside", R::EqualTo, Line, Square, 2, false},
    AreaCase{"equal_square_and_zero_area", R::EqualTo, Square, Line, 2, false},
    AreaCase{"equal_point_other_point", R::EqualTo, Point, {11, 10, 11, 10}, 2, false},
    AreaCase{"enclosing_inside", R::Enclosing, Square, Inside, 2, true},
    AreaCase{"enclosing_reversed", R::Enclosing, Inside, Square, 2, false},
    AreaCase{"enclosing_zero_area", R::Enclosing, Square, Line, 2, true},
    AreaCase{"included_inside", R::IncludedIn, Inside, Square, 2, true},
    AreaCase{"included_plus_sign", R::IncludedIn, Across, Upright, 2, false},
    AreaCase{"included_shared_edge", R::IncludedIn, Beside, Square, 2, false},
    AreaCase{"followed_never", R::FollowedBy, Square, Beside, 2, false},
    AreaCase{"preceded_never", R::PrecededBy, Beside, Square, 2, false},
    AreaCase{"near_within", R::Near, Square, {105, 0, 200, 100}, 5, true},
    AreaCase{"near_beyond", R::Near, Square, {106, 0, 200, 100}, 5, false},
    AreaCase{"near_overlapping", R::Near, Square, Inside, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Conditions over the codings of one document ----

CodedSegment segment(const QString &code, TextSpan span, const QString &mark = QString())
{
    CodedSegment s;
    s.code = code;
    // The default name puts the code before the colon and the start position at the end, so
    // "Theme" over Ten becomes "Theme:45000&Tulip%^10". Codings of one code at different places
    // thus get different names.
    s.markName = mark.isEmpty() ? code + u":45000&Tulip%^"_s + QString::number(span.start) : mark;
    s.span = span;
    return s;
}

QList<int> matchedSegments(const CodingMatcher &matcher, const QList<CodedSegment> &segments)
{
    // Reduces the matches to indexes into the given list, in the order the matcher reports them.
    // The false passed to match() says that the segments are text spans; picture areas need true.
    QList<int> result;
    for (const SegmentMatch &match : matcher.match(segments, false))
        result.append(match.segment);
    return result;
}

TEST(CodingMatcher, RetrievesTheCodesWithoutRegardToCase)
{
    CodeRetrievalQuery query;
    query.codes = {u"Family"_s};
    const CodingMatcher matcher(query);
    const QList<CodedSegment> segments = {segment(u"FAMILY"_s, Ten), segment(u"Work"_s, Inner),
                                          segment(u"family"_s, Apart)};
    EXPECT_EQ(matchedSegments(matcher, segments), (QList<int>{0, 2}));
    EXPECT_TRUE(matcher.concerns(u"fAmIlY"_s));
    // Work is named neither among the retrieved codes nor in a condition, so the matcher has no
    // use for it.
    EXPECT_FALSE(matcher.concerns(u"Work"_s));
}

TEST(CodingMatcher, IsNotEnclosingKeepsTheCodingsThatEncloseNone)
{
    CodeRetrievalQuery query;
    query.codes = {u"Theme"_s};
    // The leading true negates the condition: a Theme passes when no Detail lies inside it.
    query.condition1 = CodingCondition{true, R::Enclosing, {u"Detail"_s}};
    const CodingMatcher matcher(query);
    // A negated condition is met by the absence of a coding, so this query has no condition codes
    // to list beside its hits.
    EXPECT_FALSE(query.listsConditionCodes());
    // Span 0 to 100 contains the Detail at 10 to 20 and drops out. Span 400 to 500 contains a
    // coding too, but of Other, which the condition does not name, so it stays.
    const QList<CodedSegment> segments = {
        segment(u"Theme"_s, {0, 100, 0, 2}),      // encloses the detail
        segment(u"Detail"_s, {10, 20, 0, 0}),
        segment(u"Theme"_s, {200, 300, 4, 5}),    // encloses nothing
        segment(u"Theme"_s, {400, 500, 6, 6}),
        segment(u"Other"_s, {410, 420, 6, 6}),    // not a code of the condition
    };
    const QList<SegmentMatch> matches = matcher.match(segments, false);
    // The fatal form stops the test here, since the at() calls below require two entries.
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(matches.at(0).segment, 2);
    EXPECT_EQ(matches.at(1).segment, 3);
    EXPECT_TRUE(matches.at(0).conditionCodes.isEmpty());
}

TEST(CodingMatcher, AnotherCodingOfTheSameCodeSatisfiesAConditionButNotTheCodingItself)
{
    CodeRetrievalQuery query;
    query.codes = {u"Theme"_s};
    query.condition1 = CodingCondition{false, R::Overlapping, {u"Theme"_s}};
    const CodingMatcher matcher(query);
    // A span overlaps itself, so a lone Theme would pass if the matcher compared a candidate with
    // its own entry.
    EXPECT_TRUE(matchedSegments(matcher, {segment(u"Theme"_s, Ten)}).isEmpty());
    // Spans 10 to 20 and 15 to 25 overlap, so each satisfies the condition for the other, in spite
    // of the different case of the code. The third has no partner and fails.
    EXPECT_EQ(matchedSegments(matcher, {segment(u"Theme"_s, Ten), segment(u"theme"_s, Crossing),
                                        segment(u"Theme"_s, {500, 510, 9, 9})}),
              (QList<int>{0, 1}));
}

TEST(CodingMatcher, TwoConditionsJoinByAndOrOrAndTheHitListsTheCodesThatMetThem)
{
    CodeRetrievalQuery query;
    query.codes = {u"A"_s};
    query.condition1 = CodingCondition{false, R::Overlapping, {u"B"_s, u"C"_s}};
    query.condition2 = CodingCondition{false, R::FollowedBy, {u"D"_s}};
    // Index 4 is the case that depends on distance: the D at index 7 comes after it, but in
    // paragraph 8 against 5, which is beyond the distance a condition has by default. Only B
    // therefore counts for it.
    const QList<CodedSegment> segments = {
        segment(u"A"_s, {10, 20, 0, 0}),      // overlapped by C and B, followed by D
        segment(u"C"_s, {15, 25, 0, 0}),
        segment(u"B"_s, {5, 12, 0, 0}),
        segment(u"D"_s, {30, 40, 1, 1}),
        segment(u"A"_s, {100, 110, 5, 5}),    // overlapped by B only
        segment(u"B"_s, {105, 108, 5, 5}),
        segment(u"A"_s, {200, 210, 8, 8}),    // followed by D only
        segment(u"D"_s, {220, 230, 8, 8}),
        segment(u"A"_s, {300, 310, 12, 12}),  // neither
    };

    const CodingMatcher both(query);
    const QList<SegmentMatch> andMatches = both.match(segments, false);
    ASSERT_EQ(andMatches.size(), 1);
    EXPECT_EQ(andMatches.at(0).segment, 0);
    // The codes do not come in the order of the segment list, where C stands before B.
    EXPECT_EQ(andMatches.at(0).conditionCodes, (QStringList{u"B"_s, u"C"_s, u"D"_s}));

    query.joinWithOr = true;
    // A new matcher is built after each change to the query, so the test does not rely on a
    // matcher noticing changes made after its construction.
    const CodingMatcher either(query);
    const QList<SegmentMatch> orMatches = either.match(segments, false);
    ASSERT_EQ(orMatches.size(), 3);
    EXPECT_EQ(orMatches.at(0).conditionCodes, (QStringList{u"B"_s, u"C"_s, u"D"_s}));
    EXPECT_EQ(orMatches.at(1).segment, 4);
    EXPECT_EQ(orMatches.at(1).conditionCodes, (QStringList{u"B"_s}));
    EXPECT_EQ(orMatches.at(2).segment, 6);
    EXPECT_EQ(orMatches.at(2).conditionCodes, (QStringList{u"D"_s}));

    // A negated condition that fails names nothing, even when "or" lets the candidate through.
    query.condition1->negated = true;
    // The conditions are still joined by "or". Index 4 is now the candidate that drops out: B
    // overlaps it, which fails the negated condition, and no D follows it closely enough.
    const CodingMatcher negated(query);
    const QList<SegmentMatch> negatedMatches = negated.match(segments, false);
    ASSERT_EQ(negatedMatches.size(), 3);   // followed by D; overlapping nothing and followed by D; overlapping nothing
    EXPECT_EQ(negatedMatches.at(0).conditionCodes, (QStringList{u"D"_s}));
    EXPECT_EQ(negatedMatches.at(1).segment, 6);
    EXPECT_EQ(negatedMatches.at(2).segment, 8);
    EXPECT_TRUE(negatedMatches.at(2).conditionCodes.isEmpty());
}

TEST(CodingMatcher, PictureAreasPassConditionsButNameNoCodes)
{
    CodeRetrievalQuery query;
    query.codes = {u"Face"_s};
    query.condition1 = CodingCondition{false, R::Overlapping, {u"Hat"_s}};
    // The spans of all three segments are left equal, so they could not tell the two Face codings
    // apart. That only one of them matches shows that the areas decide.
    CodedSegment face = segment(u"Face"_s, {});
    face.area = Across;
    CodedSegment hat = segment(u"Hat"_s, {});
    hat.area = Upright;
    CodedSegment other = segment(u"Face"_s, {});
    other.area = Far;
    // The true selects the comparison by area. Face and Hat cross as a plus sign, while the second
    // Face lies far from both.
    const QList<SegmentMatch> matches = CodingMatcher(query).match({face, hat, other}, true);
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches.at(0).segment, 0);
    // The Hat coding did satisfy the condition, yet for pictures the match leaves the list of
    // condition codes empty.
    EXPECT_TRUE(matches.at(0).conditionCodes.isEmpty());
}

// ---- Codings read from a document ----

// A document of the paragraphs with marks placed over the text as it stands before any mark.
void buildDocument(RichTextDocument &document, const QString &text, const QList<MarkPlacement> &marks)
{
    // The text has to be in place before the marks can refer to it. All marks go in with one call
    // because their offsets are counted in the bare text, and a second call would meet a document
    // that already holds marks.
    document.setPlainText(text);
    document.insertMarks(MarkKind::Bookmark, marks);
}

TEST(CodeRetrievalSegments, PositionsCountTheTextAsReadAndNotTheMarksAroundIt)
{
    // "one two" "three four" "five": A codes "two\nthree" exactly, B the same words, C touches A's end,
    // D is an empty coding in the last paragraph, and a plain bookmark without ":" is no coding.
    RichTextDocument document;
    // The paragraphs begin at 0, 8 and 19. Span 4 to 13 therefore runs from "two" across the break
    // to the end of "three", which gives paragraphs 0 to 1, and position 21 lies within "five" in
    // paragraph 2.
    const QString text = u"one two\nthree four\nfive"_s;
    buildDocument(document, text,
                  {{4, 13, u"A:1&x%^1"_s}, {4, 13, u"B:1&x%^2"_s}, {13, 18, u"C:1&x%^3"_s}, {21, 21, u"D:1&x%^4"_s},
                   {0, 3, u"plain"_s}});
    // An empty keep function accepts every coding. The plain bookmark is still left out, because
    // its name has no colon.
    const QList<CodedSegment> segments = TextSegments(&document, {});
    ASSERT_EQ(segments.size(), 4);
    // The segments are looked up by code, so the test does not fix the order in which codings at
    // the same place are returned.
    QHash<QString, TextSpan> byCode;
    for (const CodedSegment &s : segments)
        byCode.insert(s.code, s.span);
    EXPECT_EQ(byCode.value(u"A"_s), (TextSpan{4, 13, 0, 1}));
    EXPECT_EQ(byCode.value(u"B"_s), byCode.value(u"A"_s)) << "two codings of the same words are equal";
    EXPECT_EQ(byCode.value(u"C"_s), (TextSpan{13, 18, 1, 1}));
    EXPECT_EQ(byCode.value(u"D"_s), (TextSpan{21, 21, 2, 2}));
    EXPECT_TRUE(TextRelationHolds(R::EqualTo, byCode.value(u"A"_s), byCode.value(u"B"_s), 2));
    // A ends and C begins at 13. If the marks between them took up positions, a gap would appear
    // here and the pair would change from overlapping to followed.
    EXPECT_TRUE(TextRelationHolds(R::Overlapping, byCode.value(u"A"_s), byCode.value(u"C"_s), 2));
    EXPECT_FALSE(TextRelationHolds(R::FollowedBy, byCode.value(u"A"_s), byCode.value(u"C"_s), 2));

    // keep decides which codings count.
    const QList<CodedSegment> onlyB = TextSegments(&document, [](const QString &name) { return name.startsWith(u'B'); });
    ASSERT_EQ(onlyB.size(), 1);
    EXPECT_EQ(onlyB.at(0).markName, u"B:1&x%^2"_s);
}

TEST(CodeRetrievalSegments, AreaCodingsTakeTheRectangleOfTheirFirstLine)
{
    // Two of the five lines yield a coding. The first has no bracketed rectangle, nor has the
    // third, and the last has a rectangle but a name without a colon.
    const QStringList lines = {u"7\t200\t100"_s, u"[0,0,50,40] Face:45000&Tulip%^a\u00A6"_s, u"not an area line"_s,
                               u"[10,10,20,20] Hat:45000&Tulip%^b\u00A6"_s, u"[1,2,3,4] nocolon"_s};
    const QList<CodedSegment> segments = AreaSegments(lines, {});
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments.at(0).code, u"Face"_s);
    EXPECT_EQ(segments.at(0).area, (AreaRect{0, 0, 50, 40}));
    // The mark name is what follows the rectangle, with its closing broken bar, while the code is
    // just the part before the colon.
    EXPECT_EQ(segments.at(1).markName, u"Hat:45000&Tulip%^b\u00A6"_s);
    EXPECT_EQ(segments.at(1).area, (AreaRect{10, 10, 20, 20}));
}

TEST(CodeRetrievalWords, APartOfATextNeverHasMoreWordsThanTheWhole)
{
    // Apostrophes and signs separate words and digits count as one: It, s, 5, isn, t, it.
    EXPECT_EQ(CountTextWords(u"It's $5, isn't it?"_s), 6);
    EXPECT_EQ(CountTextWords(u"hel\u0002lo wor\u0003ld"_s), 2) << "mark objects join the letters around them";
    // The letter outside the basic plane takes two UTF-16 units and must still join the x after it
    // into a single word.
    EXPECT_EQ(CountTextWords(u"caf\u00E9 \U0001D400x"_s), 2);
    const QString whole = u"<LK>link</LK> one-two \u0002three\u0003 four.five"_s;
    // Each start is tried with each end, including empty parts and parts that cut a tag or a word
    // in two. As a part never counts more words than the whole, a coding's share cannot rise above
    // 100 percent.
    for (qsizetype from = 0; from < whole.size(); ++from) {
        for (qsizetype to = from; to <= whole.size(); ++to)
            ASSERT_LE(CountTextWords(QStringView(whole).mid(from, to - from)), CountTextWords(whole));
    }
    EXPECT_EQ(PercentText(3, 4, 1), share(u"75.0%"_s));
    EXPECT_EQ(PercentText(1, 3, 2), share(u"33.33%"_s));
    // Without a positive total there is no share, and the result is an empty text instead of a
    // division by zero.
    EXPECT_EQ(PercentText(1, 0, 1), QString());
    EXPECT_EQ(PercentText(1, -5, 1), QString());
}

// ---- The walk through the cases ----

class CodeRetrievalScanTest : public testing::Test
{
protected:
    struct Case
    {
        QString name;
        // An empty text leaves the DOC field of the record unset.
        QString text;
        // Offsets into text, counted before any mark is inserted.
        QList<MarkPlacement> marks;
        QString picture = QString();   // the image reference, '' for none
    };

    // Returns nothing because GoogleTest's ASSERT macros leave the function with a plain return.
    // Cases become records 1, 2, 3 and so on, in the order given.
    void build(const QList<Case> &cases)
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath(u"cases.dbf"_s);
        QString error;
        ASSERT_TRUE(CreateTable(file, u"NAME,C,20,0,NULL;AGE,I,4,0,NULL;DOC,BINARY,10,0;PIC,BINARY,10,0;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_table.open(file));
        // Ages count up from 20 by case, so a test can tell from an added AGE value which record
        // it was read from.
        int age = 20;
        for (const Case &c : cases) {
            ASSERT_TRUE(m_table.append());
            ASSERT_TRUE(m_table.setValue(u"NAME"_s, c.name));
            ASSERT_TRUE(m_table.setValue(u"AGE"_s, age++));
            if (!c.text.isEmpty()) {
                RichTextDocument document;
                buildDocument(document, c.text, c.marks);
                // The document is stored as RTF, so a scan meets the marks in the form in which a
                // saved document holds them.
                ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
            }
            if (!c.picture.isEmpty()) {
                ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"PIC"_s), c.picture.toUtf8()));
            }
            ASSERT_TRUE(m_table.post());
        }
        // Runs once the table has its fields and records, and before any scan looks up variables.
        ASSERT_TRUE(LoadVarStructure(m_table));
        // The setup refers to the fixture's own table, so moving the table or filtering it in a
        // test affects the next run.
        m_setup.table = &m_table;
        // The flag tells pictures from text: false for DOC here, true for PIC in the picture test.
        m_setup.documents = {{u"DOC"_s, false}};
        m_setup.coder = u"Tulip"_s;
        // Reads whichever record is current when it is called, so the description is right only
        // while the scan stands on the case of the hit.
        m_setup.describeCase = [this] { return m_table.asString(u"NAME"_s); };
        // The key is in capitals while the codings say "Family"; the hit still gets the category
        // "Life".
        m_setup.categories = {{u"FAMILY"_s, u"Life"_s}};
    }

    CodeRetrievalResult run(const QStringList &codes, std::optional<CodingCondition> condition = std::nullopt)
    {
        // Builds a fresh query for each run; what is not set here keeps the query's defaults.
        CodeRetrievalQuery query;
        query.codes = codes;
        query.condition1 = condition;
        return RunCodeRetrieval(query, m_setup);
    }

    static QStringList codesOf(const CodeRetrievalResult &result)
    {
        QStringList codes;
        // Uses the spelling found in the coding and not that of the query, so a search for
        // "FAMILY" can yield "Dan/fAmIlY".
        for (const CodeRetrievalHit &hit : result.hits)
            codes.append(hit.caseDescription + u'/' + hit.code);
        return codes;
    }

    StateScope m_state;
    // Members are destroyed in reverse order of declaration: the setup with its pointer goes
    // first, then the table, and only then the directory that holds the table's file. Keep this
    // order.
    QTemporaryDir m_dir;
    DbfTable m_table;
    CodeRetrievalSetup m_setup;
};

TEST_F(CodeRetrievalScanTest, FillsEachHitFromItsCodingAndReadsOnlyDocumentsHoldingTheCodes)
{
    // Span 20 to 31 is "family farm" and 38 to 42 is "work". The text has 8 words over both
    // paragraphs, so the two coded words make 25 percent.
    const QString text = u"We talked about the family farm.\nThen work."_s;
    build({{u"Anna"_s, text,
            {{20, 31, u"Family:45000&Tulip%^A00000001-000\u00A6Her mother\u00A0"_s},
             {38, 42, u"Work:45001&Rose%^A00000002-000\u00A6"_s}}},
           {u"Ben"_s, u"No codings at all."_s, {}},
           {u"Cleo"_s, u"Only work here."_s, {{5, 9, u"Work:45000&Tulip%^A00000003-000\u00A6"_s}}},
           {u"Dan"_s, u"The FAMILY."_s, {{4, 10, u"fAmIlY:45000&Tulip%^A00000004-000\u00A6"_s}}}});
    // Puts the table on a record other than the first and the last, so that a scan which failed to
    // return to it would be noticed.
    ASSERT_TRUE(m_table.gotoRecord(3));
    // AGE exists and NOSUCH does not. An unknown variable must leave an empty value in its place,
    // so that the values stay aligned with this list.
    m_setup.addedVariables = {u"AGE"_s, u"NOSUCH"_s};

    const CodeRetrievalResult result = run({u"FAMILY"_s});
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.documentsRead, 2) << "Ben and Cleo hold no coding of the code and are not read";
    EXPECT_EQ(m_table.recordNumber(), 3) << "the current case is put back";
    EXPECT_EQ(codesOf(result), (QStringList{u"Anna/Family"_s, u"Dan/fAmIlY"_s}));

    const CodeRetrievalHit &anna = result.hits.at(0);
    // The locator joins record number, field name and the complete mark name with tabs.
    EXPECT_EQ(anna.locator(), u"1\tDOC\tFamily:45000&Tulip%^A00000001-000\u00A6Her mother\u00A0"_s);
    EXPECT_EQ(anna.category, u"Life"_s);
    EXPECT_EQ(anna.text, u"family farm"_s);
    EXPECT_EQ(anna.words, u"2"_s);
    EXPECT_EQ(anna.percentWords, share(u"25.0%"_s));   // 2 of 8 words
    EXPECT_EQ(anna.coder, u"Tulip"_s);
    EXPECT_FALSE(anna.date.isEmpty());
    // The comment is what follows the broken bar in the mark name, with its no-break space kept.
    EXPECT_EQ(anna.comment, u"Her mother\u00A0"_s);
    EXPECT_EQ(anna.addedValues, (QStringList{u"20"_s, QString()}));
    EXPECT_FALSE(anna.picture);
    EXPECT_EQ(result.hits.at(1).recordNumber, 4);
    // One coded word of the two in "The FAMILY."
    EXPECT_EQ(result.hits.at(1).percentWords, share(u"50.0%"_s));
}

TEST_F(CodeRetrievalScanTest, ADocumentThatCannotBeReadWholeIsCounted)
{
    build({{u"Anna"_s, u"one two three four"_s, {{0, 7, u"Family:1&Tulip%^1"_s}}},
           {u"Ben"_s, u"one two three four"_s, {{0, 7, u"Family:1&Tulip%^2"_s}}}});
    const int field = m_table.fieldIndex(u"DOC"_s);
    ASSERT_TRUE(m_table.gotoRecord(2));
    const QByteArray whole = m_table.blob(field);
    // An existing record must be put into edit mode before its field is changed, and the change
    // counts once it is posted.
    ASSERT_TRUE(m_table.edit());
    // Cutting at the last brace leaves the outermost RTF group open while the text and both ends
    // of the mark stay in the data. The coding can therefore still be found, although the document
    // is reported as incomplete.
    ASSERT_TRUE(m_table.setBlob(field, whole.left(whole.lastIndexOf('}'))));   // the closing brace cut off
    ASSERT_TRUE(m_table.post());

    const CodeRetrievalResult result = run({u"Family"_s});
    EXPECT_EQ(result.documentsRead, 2);
    EXPECT_EQ(result.documentsIncomplete, 1);
    EXPECT_EQ(codesOf(result), (QStringList{u"Anna/Family"_s, u"Ben/Family"_s})) << "what was read still counts";
}

TEST_F(CodeRetrievalScanTest, AConditionIsTestedAgainstTheOtherCodingsOfTheSameDocumentOnly)
{
    // Anna: Family overlapped by Work. Ben: Family, and Work in another case only.
    build({{u"Anna"_s, u"one two three four"_s,
            {{0, 7, u"Family:1&Tulip%^1"_s}, {4, 13, u"Work:1&Tulip%^2"_s}}},
           {u"Ben"_s, u"one two three four"_s, {{0, 7, u"Family:1&Tulip%^3"_s}}},
           {u"Cleo"_s, u"one two three four"_s, {{8, 13, u"Work:1&Tulip%^4"_s}}}});
    // Family at 0 to 7 and Work at 4 to 13 share the word "two" in Anna's text. Cleo's Work lies
    // in another document and cannot help Ben.
    const CodeRetrievalResult overlapping = run({u"Family"_s}, CodingCondition{false, R::Overlapping, {u"work"_s}});
    EXPECT_EQ(codesOf(overlapping), (QStringList{u"Anna/Family"_s}));
    // The query asked for "work"; the hit shows the spelling of the coding that met the condition.
    EXPECT_EQ(overlapping.hits.at(0).conditionCodes, u"Work"_s);
    // The negated condition turns the result round among the Family codings alone. Cleo has none
    // and so does not appear.
    const CodeRetrievalResult notOverlapping = run({u"Family"_s}, CodingCondition{true, R::Overlapping, {u"Work"_s}});
    EXPECT_EQ(codesOf(notOverlapping), (QStringList{u"Ben/Family"_s}));
    EXPECT_TRUE(notOverlapping.hits.at(0).conditionCodes.isEmpty());
}

TEST_F(CodeRetrievalScanTest, OtherCodersCodingsCountOnlyWithTheRightToSeeThem)
{
    build({{u"Anna"_s, u"one two three four"_s,
            {{0, 7, u"Family:1&Rose%^1"_s}, {0, 7, u"Family:1&Tulip%^2"_s}, {4, 13, u"Work:1&Rose%^3"_s}}}});
    // The coder of this setup is Tulip, so Rose's codings are left out both as candidates and as
    // partners for a condition.
    m_setup.viewOthers = false;
    EXPECT_EQ(run({u"Family"_s}).hits.size(), 1);
    EXPECT_TRUE(run({u"Family"_s}, CodingCondition{false, R::Overlapping, {u"Work"_s}}).hits.isEmpty())
        << "Rose's coding of Work may not satisfy the condition";
    m_setup.viewOthers = true;
    EXPECT_EQ(run({u"Family"_s}).hits.size(), 2);
    // Both Family codings cover 0 to 7 and overlap Rose's Work at 4 to 13, so both pass once her
    // codings are visible.
    EXPECT_EQ(run({u"Family"_s}, CodingCondition{false, R::Overlapping, {u"Work"_s}}).hits.size(), 2);
}

TEST_F(CodeRetrievalScanTest, AWholeDocumentCodingHasAllItsWordsAndPicturesWithoutASizeHaveNoShare)
{
    const QString text = u"It's the end-of-term report, isn't it?\nYes."_s;
    // The first coding spans the complete text, so its share must come out as exactly 100 percent.
    // Its 11 words are It, s, the, end, of, term, report, isn, t, it and Yes.
    build({{u"Anna"_s, text, {{0, int(text.size()), u"All:1&Tulip%^1"_s}, {5, 12, u"Part:1&Tulip%^2"_s}},
            u"IMG=7\t200\t100"_s},
           {u"Ben"_s, QString(), {}, u"IMG=8"_s}});
    // Within a case the fields are searched in this order, so Anna's text hit comes before her
    // picture hit, and Ben's picture is last.
    m_setup.documents = {{u"DOC"_s, false}, {u"PIC"_s, true}};
    QStringList asked;
    // Stands in for the source of the area lines and records each reference it is asked for, so
    // the test can check that each picture is requested once.
    m_setup.readAreas = [&](const QString &reference) -> QStringList {
        asked.append(reference);
        if (reference.startsWith(u"IMG=7"_s))
            return {u"7\t200\t100"_s, u"[0,0,100,50] All:1&Tulip%^3\u00A6"_s};
        return {u"8"_s, u"[0,0,100,50] All:1&Tulip%^4\u00A6"_s};   // size line without width or height
    };
    // Supplies an image of 200 x 100 whatever the reference, so the thumbnail can be cut out
    // without any stored picture.
    m_setup.loadPicture = [](const QString &) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    };
    const CodeRetrievalResult result = run({u"All"_s});
    ASSERT_EQ(result.hits.size(), 3);
    EXPECT_EQ(result.hits.at(0).percentWords, share(u"100.0%"_s));
    EXPECT_EQ(result.hits.at(0).words, u"11"_s);

    const CodeRetrievalHit &picture = result.hits.at(1);
    EXPECT_TRUE(picture.picture);
    EXPECT_EQ(picture.locator(), u"1\tPIC\tAll:1&Tulip%^3\u00A6"_s);
    // For a picture this field holds the surface of the area: 100 x 50 = 5000, written as 5.0k.
    EXPECT_EQ(picture.words, share(u"5.0k"_s));
    // 5000 of the 200 x 100 = 20000 given in the size line.
    EXPECT_EQ(picture.percentWords, share(u"25.0%"_s));
    // The thumbnail is the coded part of the image, here at its own size.
    EXPECT_EQ(picture.thumbnail.size(), QSize(100, 50));
    EXPECT_EQ(picture.text, QString());

    const CodeRetrievalHit &unsized = result.hits.at(2);
    // The surface needs just the rectangle, so it is still given when the size of the picture is
    // unknown.
    EXPECT_EQ(unsized.words, share(u"5.0k"_s));
    EXPECT_EQ(unsized.percentWords, QString()) << "a picture without a size has no share";
    EXPECT_EQ(asked, (QStringList{u"IMG=7\t200\t100"_s, u"IMG=8"_s}));
}

TEST_F(CodeRetrievalScanTest, StoppingKeepsTheHitsFoundSoFarAndPutsTheCaseBack)
{
    QList<Case> cases;
    // In the mark name the first percent sign is followed by a caret and is no place marker for
    // arg(), so only %1 is replaced: case 0 gets "Theme:1&Tulip%^0".
    for (int i = 0; i < 5; ++i)
        cases.append({u"Case %1"_s.arg(i), u"some words"_s, {{0, 4, u"Theme:1&Tulip%^%1"_s.arg(i)}}});
    build(cases);
    ASSERT_TRUE(m_table.gotoRecord(5));
    QList<std::pair<int, int>> told;
    m_setup.progress = [&](int done, int total) {
        told.append({done, total});
        // Returning false asks the scan to stop. The calls with 0 and 1 let cases 0 and 1 be
        // searched, and the call with 2 ends the scan before case 2 is read.
        return done < 2;
    };
    const CodeRetrievalResult result = run({u"Theme"_s});
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(codesOf(result), (QStringList{u"Case 0/Theme"_s, u"Case 1/Theme"_s}));
    EXPECT_EQ(told, (QList<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}}));
    // The table must be back on its record after a stopped scan as well as after a complete one.
    EXPECT_EQ(m_table.recordNumber(), 5);
}

TEST_F(CodeRetrievalScanTest, TheTableFilterDecidesWhichCasesAreSearched)
{
    build({{u"Anna"_s, u"some words"_s, {{0, 4, u"Theme:1&Tulip%^1"_s}}},
           {u"Ben"_s, u"some words"_s, {{0, 4, u"Theme:1&Tulip%^2"_s}}}});
    ASSERT_TRUE(m_table.setFilter(u"NAME = 'Ben'"_s));
    // Setting the expression and switching filtering on are separate steps, and the scan follows
    // the filter once both are done.
    ASSERT_TRUE(m_table.setFiltered(true));
    EXPECT_EQ(codesOf(run({u"Theme"_s})), (QStringList{u"Ben/Theme"_s}));
}

TEST(CodeRetrievalPrecheck, ReadsTheCodingNamesOfTheStoredTextWithoutRegardToCase)
{
    RichTextDocument document;
    // The word "family" is coded with x, so it occurs in the stored text but not as the name of a
    // coding.
    buildDocument(document, u"caf\u00E9 talk about family"_s,
                  {{0, 4, u"Caf\u00E9:1&Tulip%^1"_s}, {16, 22, u"x:1&Tulip%^2"_s}});
    const QByteArray stored = WriteRtf(&document);
    // The accented letter must be recognised in the form RTF stores it in, and matched across case
    // beyond ASCII.
    EXPECT_TRUE(StoredDocumentMayHoldCodes(stored, {u"CAF\u00C9"_s}));
    EXPECT_TRUE(StoredDocumentMayHoldCodes(stored, {u"X"_s})) << "a one-letter code is found as well";
    EXPECT_FALSE(StoredDocumentMayHoldCodes(stored, {u"FAMILY"_s})) << "words of the text are no codings";
    EXPECT_FALSE(StoredDocumentMayHoldCodes("{\\rtf1 plain}", {u"X"_s}));
    // The check may err only towards true, as false lets a scan skip the document. This HTML does
    // not contain Y at all, yet the answer is true because the format is not one the check can
    // judge.
    EXPECT_TRUE(StoredDocumentMayHoldCodes("<a name=\"bkmkstart X:1\"></a>", {u"Y"_s}))
        << "a document that is not RTF is read to be sure";
}

} // namespace
