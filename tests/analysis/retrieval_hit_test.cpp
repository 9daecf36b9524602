/*
 * Checks how a retrieval hit is addressed and listed. A locator is written as tab-separated fields
 * whose number depends on the retrieval unit, and parsing needs that unit given again because the
 * text does not hold it. The list model keeps each hit's cells in step with the column titles when
 * columns move. When it gives the list out as a grid, it adds the locator text as a hidden first
 * or last column, which is what ties a row back to its place in the project.
 */
#include "analysis/retrieval_hit.h"
#include "analysis/retrieval_hit_model.h"

#include "platform/rtl/markers.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A mark name as the coding commands write it, with a comment holding an encoded line break.
QString MarkWithComment()
{
    // The coded-segment case puts this behind "9\tDOC\t" and expects it back character for
    // character, markers included.
    return u"Work stress:45000&anna%^Ab3dE5gH9-000"_s + Marker::BrokenBar + u"long day"_s + Marker::LineBreak
           + u"again"_s + Marker::CommentEnd;
}

struct LocatorCase
{
    // Becomes part of the test's name, so it has to be unique within the suite and made of
    // letters, digits and underscores.
    const char *name;
    // Filled in the order unit, record, variable, paragraph, offset, length, mark name. A field
    // the unit does not use stays zero or empty.
    HitLocator locator;
    QString text;
};

class HitLocatorRoundTrip : public testing::TestWithParam<LocatorCase> {};

// The whole locator is compared after reading, so fields that the unit does not write must come
// back as zero or empty and not as leftovers. For documents only "17" is written, and everything
// behind the record number has to be at its default.
TEST_P(HitLocatorRoundTrip, WritesTheUnitsFieldsAndReadsThemBack)
{
    const LocatorCase &c = GetParam();
    EXPECT_EQ(HitLocatorText(c.locator), c.text);
    const std::optional<HitLocator> read = ParseHitLocator(c.text, c.locator.unit);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.locator);
}

// Record and paragraph numbers start at 1 but a sentence offset starts at 0, so "1\tDOC\t1\t0\t1"
// is a valid locator for a one-character sentence at the start of its paragraph.
INSTANTIATE_TEST_SUITE_P(
    Units, HitLocatorRoundTrip,
    testing::Values(
        LocatorCase{"documents", {RetrievalUnit::Documents, 17, {}, 0, 0, 0, {}}, u"17"_s},
        LocatorCase{"paragraphs", {RetrievalUnit::Paragraphs, 3, u"INTERVIEW"_s, 12, 0, 0, {}}, u"3\tINTERVIEW\t12"_s},
        LocatorCase{"sentence", {RetrievalUnit::Sentence, 3, u"INTERVIEW"_s, 2, 140, 57, {}},
                    u"3\tINTERVIEW\t2\t140\t57"_s},
        LocatorCase{"sentence_at_paragraph_start", {RetrievalUnit::Sentence, 1, u"DOC"_s, 1, 0, 1, {}},
                    u"1\tDOC\t1\t0\t1"_s},
        LocatorCase{"coded_segment_with_comment", {RetrievalUnit::CodedSegments, 9, u"DOC"_s, 0, 0, 0, MarkWithComment()},
                    u"9\tDOC\t"_s + MarkWithComment()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HitLocator, RefusesTextsThatDoNotHoldTheUnitsFields)
{
    struct Case
    {
        const char *name;
        QString text;
        RetrievalUnit unit;
    };
    // The number of fields must fit the unit: one for documents, three for paragraphs and coded
    // segments, five for a sentence. "3\tDOC" is therefore too long for documents and too short
    // for paragraphs. A record or paragraph of 0, a negative offset, an empty variable and an
    // empty mark name are refused even when the number of fields is right.
    const Case cases[] = {
        {"empty", QString(), RetrievalUnit::Documents},
        {"record_not_a_number", u"x1"_s, RetrievalUnit::Documents},
        {"record_zero", u"0"_s, RetrievalUnit::Documents},
        {"documents_with_more", u"3\tDOC"_s, RetrievalUnit::Documents},
        {"paragraph_missing", u"3\tDOC"_s, RetrievalUnit::Paragraphs},
        {"paragraph_zero", u"3\tDOC\t0"_s, RetrievalUnit::Paragraphs},
        {"empty_variable", u"3\t\t2"_s, RetrievalUnit::Paragraphs},
        {"sentence_without_length", u"3\tDOC\t2\t5"_s, RetrievalUnit::Sentence},
        {"negative_offset", u"3\tDOC\t2\t-5\t4"_s, RetrievalUnit::Sentence},
        {"paragraph_locator_read_as_sentence", u"3\tDOC\t2"_s, RetrievalUnit::Sentence},
        {"no_mark_name", u"3\tDOC\t"_s, RetrievalUnit::CodedSegments},
        {"no_variable_for_mark", u"3"_s, RetrievalUnit::CodedSegments},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(ParseHitLocator(c.text, c.unit).has_value()) << c.name;
}

TEST(HitLocator, AMarkNameIsEverythingAfterTheSecondTab)
{
    // A name with a TAB (an outside tool's) is read whole, so that a saved list finds its mark again.
    const std::optional<HitLocator> read = ParseHitLocator(u"4\tDOC\tcode:1&a%^x\tmore"_s, RetrievalUnit::CodedSegments);
    // Splitting at each tab would give four fields here and cut the name at "x"; only the first
    // two tabs separate fields.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->markName, u"code:1&a%^x\tmore"_s);
    EXPECT_EQ(RetrievalUnitFromCode(2), RetrievalUnit::Sentence);
    // Codes outside the known units give no value, so a caller has to test the result before using
    // it.
    EXPECT_FALSE(RetrievalUnitFromCode(4).has_value());
    EXPECT_FALSE(RetrievalUnitFromCode(-1).has_value());
}

RetrievalHit Hit(int record, const QStringList &cells)
{
    RetrievalHit hit;
    // The variable and paragraph are fixed, so record 1 has the locator text "1\tDOC\t1", which
    // the grid checks below rely on.
    hit.locator = {RetrievalUnit::Paragraphs, record, u"DOC"_s, 1, 0, 0, {}};
    hit.cells = cells;
    return hit;
}

TEST(RetrievalHitModel, KeepsCellsWithTheirColumnsAndGivesTheListWithItsLocators)
{
    RetrievalHitModel model;
    model.setUnit(RetrievalUnit::Paragraphs);
    // The column is named by its title before there are columns, so the alignment is looked up by
    // title and not by position.
    model.setLeftAlignedColumn(u"Text"_s);
    model.reset({u"Case #"_s, u"Text"_s, u"AGE"_s},
                {Hit(1, {u"1"_s, u"a <B>war</B>"_s, u"34"_s}), Hit(2, {u"2"_s, u"<B>war</B> b"_s, u"51"_s})});
    EXPECT_EQ(model.HitColumnIndex(u"Text"_s), 1);
    // The plain role drops the bold tags, while the default role used further down still gives the
    // cell with its markup.
    EXPECT_EQ(model.index(0, 1).data(RetrievalHitModel::PlainTextRole).toString(), u"a war"_s);
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // The user moves "Case #" behind "Text": the cells follow their titles.
    model.reorderColumns({u"Text"_s, u"Case #"_s, u"AGE"_s});
    EXPECT_EQ(model.HitColumnIndex(u"Text"_s), 0);
    EXPECT_EQ(model.index(1, 0).data().toString(), u"<B>war</B> b"_s);
    EXPECT_EQ(model.index(1, 1).data().toString(), u"2"_s);
    model.reorderColumns({u"Text"_s, u"Nothing"_s, u"AGE"_s});   // not the list's titles: nothing moves
    EXPECT_EQ(model.titles(), (QStringList{u"Text"_s, u"Case #"_s, u"AGE"_s}));

    // With false the locator goes in front, as hidden column 0, and pushes the three visible
    // columns to 1 to 3. Row 0 holds the titles, so the second hit is in row 2.
    const GridTable first = model.gridTable(false);
    EXPECT_EQ(first.cells.value(0), (QStringList{u"1"_s, u"Text"_s, u"Case #"_s, u"AGE"_s}));
    EXPECT_EQ(first.cells.value(2), (QStringList{u"2\tDOC\t1"_s, u"<B>war</B> b"_s, u"2"_s, u"51"_s}));
    EXPECT_TRUE(first.isHidden(0));
    EXPECT_FALSE(first.isHidden(1));
    // With true the locator follows the three cells, so it is column 3 and that is the column
    // hidden.
    const GridTable last = model.gridTable(true);
    EXPECT_EQ(last.cells.value(1).value(3), u"1\tDOC\t1"_s);
    EXPECT_TRUE(last.isHidden(3));

    // A row taken out comes back where it was, once.
    const std::optional<RetrievalHit> taken = model.takeHit(0);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(model.hitCount(), 1);
    // A row beyond the end gives an empty result and takes nothing out.
    EXPECT_FALSE(model.takeHit(5).has_value());
    model.insertHit(0, *taken);
    EXPECT_EQ(model.hit(0).locator.recordNumber, 1);
    model.setNotFound(1);
    EXPECT_TRUE(model.index(1, 0).data(RetrievalHitModel::NotFoundRole).toBool());
}

} // namespace
