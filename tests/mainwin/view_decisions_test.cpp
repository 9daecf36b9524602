/*
 * Checks which menus, panels and commands the main window offers, and how the three sections of
 * its left column share their height. The first part feeds a ViewState to DecideView and compares
 * single fields of the returned decision with a table of expected values. The column tests work on
 * plain geometry instead of a window: toggling or maximising changes SectionFlags, and
 * ArrangeLeftColumn must follow before the pane sizes agree with them. Column and flags carry over
 * from one call to the next, so the order of calls within a test matters. The last test covers
 * sizes read from stored text and their conversion to percentages.
 */
#include "mainwin/view_decisions.h"
#include "store/project/rights.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Builds a rights string with '1' for granted and '0' for refused, where each right is the index
// of its character. An empty list therefore grants everything, and an index has to be below
// kRightsLength because it is written without a check.
QString rightsWithout(std::initializer_list<int> refused)
{
    QString rights(kRightsLength, u'1');
    for (const int right : refused)
        rights[right] = u'0';
    return rights;
}

// Baseline for the cases: a project is open and no right is refused. Everything else keeps the
// defaults of ViewState, so a change to those defaults can shift the results of many cases,
// starting with all_rights.
ViewState openProject()
{
    ViewState state;
    state.projectOpen = true;
    state.rights = rightsWithout({});
    return state;
}

// One expected answer: a field of the decision and its value.
struct Expect
{
    // A pointer to member lets the table name the field to read, and the test applies it with .*
    // to the decision. Only bool fields fit, which is why editorToolBar has a test of its own
    // below.
    bool ViewDecision::*field;
    bool value;
    const char *what;
};

struct DecisionCase
{
    const char *name;
    // Held as a function so that the state is built when the case runs, not while the table is
    // being registered. It takes openProject itself as well as a lambda that alters its result.
    std::function<ViewState()> state;
    // Only the fields listed here are compared; a case says nothing about the others.
    std::vector<Expect> expected;
};

class DecideViewTest : public testing::TestWithParam<DecisionCase>
{};

// EXPECT_EQ keeps the loop going after a mismatch, so one run reports every wrong field of a case,
// each by its name.
TEST_P(DecideViewTest, ShowsAndEnablesByProjectRightsAndDocument)
{
    const ViewDecision decision = DecideView(GetParam().state());
    for (const Expect &expect : GetParam().expected)
        EXPECT_EQ(decision.*(expect.field), expect.value) << expect.what;
}

// Uses the field name twice, as the member pointer and as the text of the failure message, so the
// two cannot drift apart.
#define FIELD(name, value) Expect{&ViewDecision::name, value, #name}

// The lambda at the end turns each case name into the test's suffix. Googletest wants these unique
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Layout, DecideViewTest,
    testing::Values(
        DecisionCase{"no_project",
                     [] {
                         // Starts from a bare ViewState but grants all rights, so the expected
                         // false values come from the absent project and not from a refused right.
                         ViewState state;
                         state.rights = rightsWithout({});
                         return state;
                     },
                     {FIELD(analyzeMenu, false),
                      FIELD(casesMenu, false),
                      FIELD(documentMenu, false),
                      FIELD(propertiesEnabled, false),
                      FIELD(projectCommandsEnabled, false),
                      FIELD(saveEnabled, false),
                      FIELD(variablesMenu, false),
                      FIELD(canCode, false),
                      FIELD(canEditCodebook, false)}},
        DecisionCase{"all_rights",
                     openProject,
                     {FIELD(analyzeMenu, true),
                      FIELD(retrieveMenu, true),
                      FIELD(casesMenu, true),
                      FIELD(codesMenu, true),
                      FIELD(documentMenu, true),
                      FIELD(imageMenu, false),
                      FIELD(propertiesEnabled, true),
                      FIELD(projectCommandsEnabled, true),
                      FIELD(saveEnabled, false),
                      FIELD(caseCommandsVisible, true),
                      FIELD(variableSection, true),
                      FIELD(codeSection, true),
                      FIELD(variablesMenu, true),
                      FIELD(variablesGridEditable, true),
                      FIELD(canCode, true),
                      FIELD(canEditCodebook, true),
                      FIELD(codingBarVisible, true),
                      FIELD(codePanelVisible, true),
                      FIELD(contentAnalysisVisible, true),
                      FIELD(readOnly, false),
                      FIELD(plainToolBarEnabled, true)}},
        DecisionCase{"modified",
                     [] {
                         ViewState state = openProject();
                         state.projectModified = true;
                         return state;
                     },
                     {FIELD(saveEnabled, true)}},
        DecisionCase{"being_opened",
                     [] {
                         // The project is also marked modified, to show that opening outranks it:
                         // saving stays disabled here, though the case before enables it with the
                         // same flag.
                         ViewState state = openProject();
                         state.projectOpening = true;
                         state.projectModified = true;
                         return state;
                     },
                     {FIELD(casesMenu, false),
                      FIELD(projectCommandsEnabled, false),
                      FIELD(saveEnabled, false),
                      FIELD(documentMenu, true),
                      FIELD(propertiesEnabled, true)}},
        DecisionCase{"not_administrator",
                     [] {
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightAdministrator});
                         return state;
                     },
                     {FIELD(propertiesEnabled, false), FIELD(projectCommandsEnabled, true)}},
        DecisionCase{"without_view_variables_13",
                     [] {
                         // Refusing this one right also takes away the case commands and content
                         // analysis, while the code section must stay.
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightViewVariables});
                         return state;
                     },
                     {FIELD(variableSection, false),
                      FIELD(variablesGridEditable, false),
                      FIELD(variablesMenu, false),
                      FIELD(variablesPopup, false),
                      FIELD(caseCommandsVisible, false),
                      FIELD(contentAnalysisVisible, false),
                      FIELD(codeSection, true)}},
        DecisionCase{"without_add_variables_2",
                     [] {
                         // The variables menu needs this right as well as the one to view
                         // variables. Without this one alone, the section and its grid remain
                         // usable.
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightAddDeleteVariables});
                         return state;
                     },
                     {FIELD(variablesMenu, false), FIELD(variableSection, true), FIELD(variablesGridEditable, true)}},
        DecisionCase{"without_add_cases_1",
                     [] {
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightAddDeleteCases});
                         return state;
                     },
                     {FIELD(caseCommandsVisible, false)}},
        DecisionCase{"without_coding_features_4",
                     [] {
                         // Removes everything to do with codes, whereas refusing only the
                         // assignment of codings, in the next case, leaves the code section and
                         // its panel in place.
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightCodingFeatures});
                         return state;
                     },
                     {FIELD(codeSection, false),
                      FIELD(viewCodePanelVisible, false),
                      FIELD(codePanelVisible, false),
                      FIELD(viewCodingBarVisible, false),
                      FIELD(codingBarVisible, false),
                      FIELD(canCode, false),
                      FIELD(variableSection, true)}},
        DecisionCase{"without_assign_codings_6",
                     [] {
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightAssignRemoveCodings});
                         return state;
                     },
                     {FIELD(viewCodingBarVisible, false),
                      FIELD(codingBarVisible, false),
                      FIELD(canCode, false),
                      FIELD(codeSection, true),
                      FIELD(codePanelVisible, true)}},
        DecisionCase{"without_modify_codebook_5",
                     [] {
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightModifyCodebook});
                         return state;
                     },
                     {FIELD(canCode, true), FIELD(canEditCodebook, false)}},
        DecisionCase{"memo_variable",
                     [] {
                         // Although the document is not rich text, its menu stays; just the coding
                         // bar and the code panel go, together with their view fields.
                         ViewState state = openProject();
                         state.richTextDocument = false;
                         state.toolBar1Visible = false;
                         state.toolBar2Visible = true;
                         return state;
                     },
                     {FIELD(viewCodingBarVisible, false),
                      FIELD(codingBarVisible, false),
                      FIELD(viewCodePanelVisible, false),
                      FIELD(codePanelVisible, false),
                      FIELD(documentMenu, true)}},
        DecisionCase{"view_settings_switched_off",
                     [] {
                         // Separates the two kinds of field: viewCodingBarVisible and
                         // viewCodePanelVisible ignore the user's check marks, while
                         // codingBarVisible and codePanelVisible need them set.
                         ViewState state = openProject();
                         state.viewCodingBarChecked = false;
                         state.viewCodePanelChecked = false;
                         return state;
                     },
                     {FIELD(viewCodingBarVisible, true),
                      FIELD(codingBarVisible, false),
                      FIELD(viewCodePanelVisible, true),
                      FIELD(codePanelVisible, false)}},
        DecisionCase{"without_modify_documents_3",
                     [] {
                         ViewState state = openProject();
                         state.rights = rightsWithout({RightModifyDocuments});
                         return state;
                     },
                     {FIELD(readOnly, true), FIELD(plainToolBarEnabled, false)}},
        DecisionCase{"read_only_document",
                     [] {
                         // All rights are granted here, so read-only follows from the document
                         // alone. The case before reaches the same result from a refused right
                         // alone.
                         ViewState state = openProject();
                         state.documentReadOnly = true;
                         return state;
                     },
                     {FIELD(readOnly, true), FIELD(plainToolBarEnabled, false)}},
        DecisionCase{"image_document",
                     [] {
                         ViewState state = openProject();
                         state.docPanelVisible = false;
                         state.imagePanelVisible = true;
                         return state;
                     },
                     {FIELD(documentMenu, false), FIELD(imageMenu, true)}},
        DecisionCase{"short_rights_string",
                     [] {
                         // A string shorter than kRightsLength must be accepted, with the rights
                         // past its end counting as refused. Five characters cover indexes 0 to 4,
                         // enough for the code section but not for viewing variables or for
                         // coding.
                         ViewState state = openProject();
                         state.rights = u"11111"_s;
                         return state;
                     },
                     {FIELD(variableSection, false), FIELD(canCode, false), FIELD(codeSection, true)}}),
    [](const auto &info) { return std::string(info.param.name); });

#undef FIELD

TEST(DecideView, EditorToolBarFollowsReadOnlyAndWhatIsShown)
{
    struct Case
    {
        bool readOnly;
        bool hasToolBar;
        bool bar1;
        bool bar2;
        EditorToolBar expected;
    };
    // The first row shows that read-only wins over an existing tool bar and a visible first bar.
    // The last shows that an editor which already has a tool bar keeps it, although the same
    // second bar would otherwise give PlainText.
    const Case cases[] = {
        {true, true, true, false, EditorToolBar::None},
        {false, false, true, false, EditorToolBar::RichText},
        {false, false, false, true, EditorToolBar::PlainText},
        {false, false, false, false, EditorToolBar::Keep},
        {false, true, false, true, EditorToolBar::Keep},
    };
    // The four flags are printed in column order, so a failure can be traced to its row.
    for (const Case &c : cases) {
        ViewState state = openProject();
        state.documentReadOnly = c.readOnly;
        state.editorHasToolBar = c.hasToolBar;
        state.toolBar1Visible = c.bar1;
        state.toolBar2Visible = c.bar2;
        EXPECT_EQ(DecideView(state).editorToolBar, c.expected) << c.readOnly << c.hasToolBar << c.bar1 << c.bar2;
    }
}

// The left column ---------------------------------------------------------------------------------------

// A column 700 high with the three section panes at the given sizes.
LeftColumn column(int cases, int variables, int codes)
{
    SplitterGeometry geometry;
    geometry.setOrientation(TOrientation::swHorizontal);
    geometry.resize(200, 700);
    geometry.addPane(100, 23);
    geometry.addPane(100, 23);
    geometry.addPane(100, 21);
    geometry.setPaneSize(0, cases);
    geometry.setPaneSize(1, variables);
    // The last pane is never set and takes what is left, so the three arguments must add up to
    // 700, as 200, 200 and 300 do.
    EXPECT_EQ(geometry.paneSize(2), codes);
    return LeftColumn(geometry, {true, true, true}, {0, 0, 0}, {23, 23, 21});
}

QList<int> sizes(const LeftColumn &c)
{
    return c.attachedSizes();
}


TEST(LeftColumn, ClosingASectionLeavesItsCaptionAndReopeningRestoresIt)
{
    LeftColumn c = column(200, 200, 300);
    SectionFlags flags;
    // Toggling changes the flag; the sizes are checked only after ArrangeLeftColumn. Cases then
    // shrinks from 200 to its caption of 23, and the 177 set free go to its neighbour: 200 + 177 =
    // 377, with Codes still at 300.
    ToggleSection(c, flags, Section::Cases);
    EXPECT_FALSE(flags.isOpen(Section::Cases));
    ArrangeLeftColumn(c, flags, true, true, true);
    EXPECT_EQ(sizes(c), (QList<int>{23, 377, 300}));
    EXPECT_EQ(flags.open, (std::array<bool, 3>{false, true, true}));

    // The earlier height of 200 has to survive the time the section is shut, or reopening could
    // not bring back the exact sizes.
    ToggleSection(c, flags, Section::Cases);
    ArrangeLeftColumn(c, flags, true, true, true);
    EXPECT_EQ(sizes(c), (QList<int>{200, 200, 300}));
    EXPECT_EQ(flags.open, (std::array<bool, 3>{true, true, true}));
}

TEST(LeftColumn, ClosingTheCodeSectionGivesItsRoomToTheVariables)
{
    LeftColumn c = column(200, 200, 300);
    SectionFlags flags;
    // Takes the flags alone, so the column cannot change before ArrangeLeftColumn runs. As Cases
    // keeps its 200, the height given up by Codes can only go to Variables.
    ToggleCodeSection(flags);
    ArrangeLeftColumn(c, flags, true, true, true);
    EXPECT_EQ(c.size(Section::Cases), 200);
    EXPECT_LE(c.height(Section::Codes), kOpenPaneHeight);
    EXPECT_EQ(flags.open, (std::array<bool, 3>{true, true, false}));
}

TEST(LeftColumn, ClosingAllThreeWithTheCodePictureReopensTheVariables)
{
    LeftColumn c = column(200, 200, 300);
    SectionFlags flags;
    flags.open = {false, false, true};
    ArrangeLeftColumn(c, flags, true, true, true);
    // Codes is the only open section here, so closing it would leave none. Variables is opened in
    // its place, and the arrangement that follows must leave that choice alone.
    ToggleCodeSection(flags);
    EXPECT_EQ(flags.open, (std::array<bool, 3>{false, true, false}));
    ArrangeLeftColumn(c, flags, true, true, true);
    EXPECT_EQ(flags.open, (std::array<bool, 3>{false, true, false}));
    // With the two shut panes at their minimum heights of 23 and 21, 656 of the 700 would remain,
    // hence the bound of 600.
    EXPECT_GT(c.height(Section::Variables), 600);
}

TEST(LeftColumn, MaximisingASectionAndRestoringIt)
{
    LeftColumn c = column(200, 200, 300);
    SectionFlags flags;
    MaximiseSection(c, flags, Section::Codes);
    EXPECT_EQ(flags.open, (std::array<bool, 3>{false, false, true}));
    ArrangeLeftColumn(c, flags, true, true, true);
    EXPECT_LE(c.height(Section::Cases), kOpenPaneHeight);
    EXPECT_LE(c.height(Section::Variables), kOpenPaneHeight);
    EXPECT_TRUE(OnlyOpenSection(c, flags, Section::Codes));

    // The same call works as a switch: on a section that is already the only open one, it opens
    // all three again. The checks below ask for open panes that fill 700, not for the original
    // 200, 200 and 300.
    MaximiseSection(c, flags, Section::Codes);
    EXPECT_EQ(flags.open, (std::array<bool, 3>{true, true, true}));
    ArrangeLeftColumn(c, flags, true, true, true);
    EXPECT_EQ(flags.open, (std::array<bool, 3>{true, true, true}));
    for (const Section section : {Section::Cases, Section::Variables, Section::Codes})
        EXPECT_GT(c.height(section), kOpenPaneHeight) << int(section);
    EXPECT_FALSE(OnlyOpenSection(c, flags, Section::Codes));
    EXPECT_EQ(c.size(Section::Cases) + c.size(Section::Variables) + c.size(Section::Codes), 700);
}

TEST(LeftColumn, RightsTakeTheVariableAndCodePanesOutAndBringThemBackInOrder)
{
    LeftColumn c = column(200, 200, 300);
    SectionFlags flags;
    // The three bool arguments stand for the right to the variable pane, the right to the code
    // pane, and an open project. Losing a right detaches the pane and also clears its flag, and
    // the remaining two panes fill the 700 between them.
    ArrangeLeftColumn(c, flags, false, true, true);
    EXPECT_FALSE(c.attached(Section::Variables));
    EXPECT_FALSE(flags.isOpen(Section::Variables));
    EXPECT_EQ(c.geometry().paneCount(), 2);
    EXPECT_EQ(c.size(Section::Cases) + c.size(Section::Codes), 700);

    // One call brings Variables back and takes Codes out. Variables must return at index 1, below
    // Cases, and not merely wherever there is room.
    ArrangeLeftColumn(c, flags, true, false, true);
    EXPECT_EQ(c.indexOf(Section::Cases), 0);
    EXPECT_EQ(c.indexOf(Section::Variables), 1);
    EXPECT_FALSE(c.attached(Section::Codes));

    // Attaching the code pane again sets codebookToLoad, which tells the caller that the codebook
    // has to be loaded.
    const ArrangeResult result = ArrangeLeftColumn(c, flags, true, true, true);
    EXPECT_TRUE(result.codebookToLoad);
    EXPECT_EQ(c.indexOf(Section::Codes), 2);
    EXPECT_EQ(c.size(Section::Cases) + c.size(Section::Variables) + c.size(Section::Codes), 700);
}

TEST(LeftColumn, CodeSectionOpensAgainWithoutTheVariablePane)
{
    LeftColumn c = column(200, 200, 300);
    SectionFlags flags;
    ArrangeLeftColumn(c, flags, false, true, true);
    ToggleCodeSection(flags);
    ArrangeLeftColumn(c, flags, false, true, true);
    // Asserted rather than expected, because reopening proves nothing unless the section was
    // really shut first.
    ASSERT_FALSE(flags.isOpen(Section::Codes));
    ASSERT_LE(c.height(Section::Codes), kOpenPaneHeight);

    // With Variables detached, Cases is the only pane that can give up height, so reopening must
    // not depend on the usual neighbour being there.
    ToggleCodeSection(flags);
    ArrangeLeftColumn(c, flags, false, true, true);
    EXPECT_TRUE(flags.isOpen(Section::Codes));
    EXPECT_GT(c.height(Section::Codes), kOpenPaneHeight);
}

TEST(LeftColumn, WithoutAProjectOnlyTheRightsAreApplied)
{
    LeftColumn c = column(200, 200, 300);
    SectionFlags flags;
    flags.open = {false, true, true};
    // Cases is flagged closed yet keeps its 200. With a project open, the same flags would shrink
    // it to its caption, as in the first column test.
    ArrangeLeftColumn(c, flags, true, true, false);
    EXPECT_EQ(sizes(c), (QList<int>{200, 200, 300}));
    EXPECT_EQ(flags.open, (std::array<bool, 3>{false, true, true}));
}

TEST(LeftColumn, ClosedSectionsStayShutWhenTheColumnGrows)
{
    LeftColumn c = column(23, 300, 377);
    SectionFlags flags;
    flags.open = {false, true, true};
    SplitterGeometry grown = c.geometry();
    grown.resize(200, 1400);   // the splitter scales every pane
    // Rebuilt from the enlarged copy of the geometry, which leaves the closed Cases pane above its
    // caption height of 23, the situation to be put right.
    LeftColumn g(grown, {true, true, true}, {0, 0, 0}, {23, 23, 21});
    ASSERT_GT(g.size(Section::Cases), 23);
    KeepClosedSectionsShut(g, flags);
    EXPECT_EQ(g.size(Section::Cases), 23);
    EXPECT_EQ(g.size(Section::Variables) + g.size(Section::Codes), 1377);
    // The 1377 left over are shared in the old ratio of 300 to 377, giving about 610 and 767.
    // Scaling back, 610 * 377 / 767 is about 299.8; the tolerance of 2 allows for rounding to
    // whole pixels.
    EXPECT_NEAR(g.size(Section::Variables) * 377.0 / g.size(Section::Codes), 300.0, 2.0);

    // With every section closed nothing is redistributed.
    flags.open = {false, false, false};
    // No open pane could take the height set free, so the sizes must come through unchanged.
    const QList<int> before = sizes(g);
    KeepClosedSectionsShut(g, flags);
    EXPECT_EQ(sizes(g), before);
}

TEST(LeftColumn, SizesAreWrittenWithoutClampingOnTheWay)
{
    // Written top to bottom, the first pane could only take what the second gives up (its size less
    // the bar and the second pane's minimum), and would stop short of 600.
    LeftColumn c = column(300, 300, 100);
    // In numbers, the second pane could give up less than 300 - 23 = 277, so the first would end
    // below 577. The second call then moves the large share to the bottom pane, which tests the
    // opposite direction.
    c.writeSizes({600, 50, 50});
    EXPECT_EQ(sizes(c), (QList<int>{600, 50, 50}));
    c.writeSizes({30, 40, 630});
    EXPECT_EQ(sizes(c), (QList<int>{30, 40, 630}));
}

TEST(StoredSizes, NumbersDefaultsAndTheNarrowestLeftColumn)
{
    // Empty, non-numeric, zero and negative texts all fall back to the default width of 200.
    EXPECT_EQ(StoredLeftPanelWidth(QString()), 200);
    EXPECT_EQ(StoredLeftPanelWidth(u"abc"_s), 200);
    EXPECT_EQ(StoredLeftPanelWidth(u"0"_s), 200);
    EXPECT_EQ(StoredLeftPanelWidth(u"-5"_s), 200);
    EXPECT_EQ(StoredLeftPanelWidth(u"1"_s), 200);   // a hidden column's width is no size to restore
    EXPECT_EQ(StoredLeftPanelWidth(u"30"_s), 30);
    // The third argument is the smallest size accepted. A smaller number gives the default of 100;
    // it is not raised to the minimum.
    EXPECT_EQ(StoredSize(u"10"_s, 100, kCodePanelMinimum), 100);
    EXPECT_EQ(StoredLeftPanelWidth(u" 240 "_s), 240);
    EXPECT_EQ(StoredSize(u"150"_s, 100), 150);
    EXPECT_EQ(StoredSize(u"-150"_s, 100), 100);
    EXPECT_EQ(StoredSize(u"x"_s, 100), 100);
    // 33 percent of 700 is exactly 231, so the conversion can be checked both ways without
    // rounding.
    EXPECT_EQ(PaneSizeFromPercent(33, 700), 231);
    EXPECT_EQ(PanePercentFromSize(231, 700), 33);
    // A total of 0 must give 0 percent instead of a division by zero.
    EXPECT_EQ(PanePercentFromSize(10, 0), 0);
}

} // namespace
