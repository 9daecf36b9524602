/*
 * Checks the functions that decide which menu items are enabled or shown, and a few small helpers
 * beside them. All input is passed in as plain values, so no window or project is needed. Rights
 * come as a string with one character for each right, found by its index, where 1 grants and 0
 * refuses. The analysis commands are tested with a table of cases, the other functions in single
 * tests.
 */
#include "mainwin/menu_decisions.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// A rights string with every right but the ones named.
QString rightsWithout(std::initializer_list<int> refused)
{
    // Twenty characters allow the indexes 0 to 19. For example, rightsWithout({4}) has a 0 as its
    // fifth character and a 1 everywhere else.
    QString rights(20, u'1');
    for (const int right : refused)
        rights[right] = u'0';
    return rights;
}

struct AnalysisCase
{
    const char *name;
    // Given in the rows as the number of codes, the number of cases, whether there are text
    // documents, and the rights string.
    AnalysisCounts counts;
    bool codingRetrieval;
    bool textRetrieval;
    bool contentAnalysis;
};

class AnalysisMenuTest : public testing::TestWithParam<AnalysisCase> {};

TEST_P(AnalysisMenuTest, EnablesByLiveCountsAndRights)
{
    const AnalysisCase &c = GetParam();
    EXPECT_EQ(CodingRetrievalEnabled(c.counts), c.codingRetrieval);
    EXPECT_EQ(TextRetrievalEnabled(c.counts), c.textRetrieval);
    EXPECT_EQ(ContentAnalysisEnabled(c.counts, true), c.contentAnalysis);
    // With false as the second argument content analysis stays off in every row, even where all
    // else is there.
    EXPECT_FALSE(ContentAnalysisEnabled(c.counts, false));
}

// Each row departs from "all_there" in one respect. Coding retrieval needs codes, cases and rights
// 4 and 8; text retrieval needs cases and text documents but none of the rights tried; content
// analysis needs cases and rights 9 and 13. The string "1111" ends at right 3, and rights beyond
// its end count as refused.
INSTANTIATE_TEST_SUITE_P(Menus, AnalysisMenuTest, testing::Values(
    AnalysisCase{"all_there", {3, 5, true, rightsWithout({})}, true, true, true},
    AnalysisCase{"no_cases", {3, 0, true, rightsWithout({})}, false, false, false},
    AnalysisCase{"empty_codebook", {0, 5, true, rightsWithout({})}, false, true, true},
    AnalysisCase{"no_text_documents", {3, 5, false, rightsWithout({})}, true, false, true},
    AnalysisCase{"without_right_4", {3, 5, true, rightsWithout({4})}, false, true, true},
    AnalysisCase{"without_right_8", {3, 5, true, rightsWithout({8})}, false, true, true},
    AnalysisCase{"without_right_13", {3, 5, true, rightsWithout({13})}, true, true, false},
    AnalysisCase{"without_right_9", {3, 5, true, rightsWithout({9})}, true, true, false},
    AnalysisCase{"short_rights_string", {3, 5, true, u"1111"_s}, false, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Menus, CaseMenuShowsTreeItemsForATreeAndFiltersWithRight13)
{
    const CaseMenuState tree = DecideCaseMenu(true, rightsWithout({}));
    EXPECT_TRUE(tree.treeShown);
    EXPECT_TRUE(tree.filterEnabled);
    const CaseMenuState list = DecideCaseMenu(false, rightsWithout({13}));
    EXPECT_FALSE(list.treeShown);
    EXPECT_FALSE(list.filterEnabled);
    // No flag set hides the separator; a single one is enough to show it.
    EXPECT_FALSE(PopupSeparatorVisible(false, false, false));
    EXPECT_TRUE(PopupSeparatorVisible(false, true, false));
}

TEST(Menus, OnlyLexameterFrom700UpToBefore703AsksForTheUpdate)
{
    const struct
    {
        // The limits are 70.00, which is included, and 70.03, which is not: 70.02 asks, while
        // 69.99 and 70.03 do not. The value 0 does not ask either.
        double value;
        bool asks;
    } cases[] = {{70.02, true}, {70.0, true}, {70.03, false}, {71.0, false}, {60.5, false}, {69.99, false}, {0, false}};
    for (const auto &c : cases)
        EXPECT_EQ(ContentAnalysisNeedsUpdate(c.value), c.asks) << c.value;
    EXPECT_EQ(ContentAnalysisPrograms(), (QStringList{u"Lexameter.exe"_s, u"Lexameter6.exe"_s}));
}

TEST(Menus, PasteBitmapNeedsAPictureOnTheClipboard)
{
    EXPECT_FALSE(ClipboardHoldsPicture({u"text/plain"_s}, false));
    EXPECT_FALSE(ClipboardHoldsPicture({}, false));
    EXPECT_TRUE(ClipboardHoldsPicture({u"image/png"_s}, false));
    EXPECT_TRUE(ClipboardHoldsPicture({u"application/x-qt-image"_s}, false));
    // The flag alone is enough, even with an empty list of formats.
    EXPECT_TRUE(ClipboardHoldsPicture({}, true));
}

TEST(Menus, MaintenanceItemsFollowTheRightsOfAnOpenProject)
{
    EXPECT_TRUE(DecideMaintenance(true, rightsWithout({})).clearAllCodings);
    EXPECT_TRUE(DecideMaintenance(true, rightsWithout({})).retrieveMisplaced);
    // Clearing needs all four of these rights, retrieving only right 5. Without right 6, for
    // example, clearing is off and retrieving stays on.
    for (const int right : {4, 5, 6, 7}) {
        const MaintenanceState state = DecideMaintenance(true, rightsWithout({right}));
        EXPECT_FALSE(state.clearAllCodings) << right;
        EXPECT_EQ(state.retrieveMisplaced, right != 5) << right;
    }
    // With no project open both are off, although every right is granted.
    const MaintenanceState closed = DecideMaintenance(false, rightsWithout({}));
    EXPECT_FALSE(closed.clearAllCodings);
    EXPECT_FALSE(closed.retrieveMisplaced);
}

TEST(Menus, RetrieveSegmentsTakesEveryCodeBelowACategory)
{
    // Category A holds code a1 and subcategory B with codes b1 (state 3) and b2 (state 4); C is empty
    // but for an empty subcategory; D follows at the top level.
    const QList<CodeTreeEntry> tree = {
        {0, 0, u"A"_s}, {1, 2, u"a1"_s}, {1, 1, u"B"_s}, {2, 3, u"b1"_s}, {2, 4, u"b2"_s},
        {0, 1, u"C"_s}, {1, 0, u"C1"_s}, {0, 1, u"D"_s}, {1, 2, u"d1"_s},
    };
    // An entry holds level, state and text. The walk from A takes the deeper entries that follow
    // and stops at C, which is on level 0 again. States 2, 3 and 4 are listed as codes; B, with
    // state 1, is not.
    EXPECT_EQ(RetrieveSegmentsCodes(tree, 0), u"[a1;b1;b2]"_s);
    EXPECT_EQ(RetrieveSegmentsCodes(tree, 2), u"[b1;b2]"_s);
    // Entry 3 is itself a code, so it is the whole result.
    EXPECT_EQ(RetrieveSegmentsCodes(tree, 3), u"[b1]"_s);
    // Without a code below the category the result is an empty string, not an empty pair of
    // brackets. An index past the end, such as 42, gives the same.
    EXPECT_EQ(RetrieveSegmentsCodes(tree, 5), QString());
    EXPECT_EQ(RetrieveSegmentsCodes(tree, 7), u"[d1]"_s);
    EXPECT_EQ(RetrieveSegmentsCodes(tree, 42), QString());
}

TEST(Menus, WebPagesLiveOnOneHostWithTheLinkSuffix)
{
    EXPECT_EQ(WebPageAddress(WebPage::MakerHome, u"?src=cd"_s), MakerWebSite + u"/?src=cd"_s);
    EXPECT_EQ(WebPageAddress(WebPage::ProductHome, QString()),
              MakerWebSite + u"/products/qualitative-data-analysis-software/"_s);
    EXPECT_TRUE(WebPageAddress(WebPage::WhatsNew, QString())
                    .startsWith(MakerWebSite + u"/products/qualitative-data-analysis-software/"_s));
    // The suffix is joined on without a separator, so "x" gives "updatesx"; a query has to bring
    // its own question mark, as in the first check.
    EXPECT_EQ(WebPageAddress(WebPage::UpdateDownload, u"x"_s), MakerWebSite + u"/downloads/updatesx"_s);
    EXPECT_EQ(WebPageAddress(WebPage::Demonstrations, QString()),
              MakerWebSite + u"/products/qualitative-data-analysis-software/demonstrations/"_s);
}

TEST(Menus, ClipboardErrorsAreDroppedAndVirtualGroupsFound)
{
    EXPECT_TRUE(IsIgnoredException(u"Cannot open CLIPBOARD: access denied"_s));
    EXPECT_FALSE(IsIgnoredException(u"List index out of bounds"_s));
    // This list and the next differ only in the 6, so that entry decides, wherever it stands in
    // the list.
    EXPECT_TRUE(IsInVirtualGroup({1, 6, 0}));
    EXPECT_FALSE(IsInVirtualGroup({1, 0}));
    EXPECT_FALSE(IsInVirtualGroup({}));
}

} // namespace
