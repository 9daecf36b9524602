/*
 * Checks the decisions behind the editing commands: which items of the Document menu and the
 * memo's pop-up are available, which line breaks a paragraph repair joins, which character
 * Backspace or Delete takes beside mark objects, and which typed zoom values count. The functions
 * get flags, strings and positions and return a decision, so no editor is needed. The menu rows
 * start from one input that allows everything and change it; the join rows are applied to the text
 * and compared as a whole.
 */
#include "mainwin/edit_menu_rules.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// A coded rich-text document with a selection of text, the right to change it and a code in the box.
EditMenuInput fullInput()
{
    // The baseline must leave everything available, so that a row's false values come from its own
    // change. variableReadOnly and gridFocused block when true, hence false here.
    EditMenuInput input;
    input.hasSelection = true;
    input.selectedTextEmpty = false;
    input.documentShown = true;
    input.modifyRight = true;
    input.variableReadOnly = false;
    input.richText = true;
    input.clipboardHasData = true;
    input.codeBoxHasCode = true;
    input.gridFocused = false;
    return input;
}

struct MenuCase
{
    const char *name;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*change)(EditMenuInput &);
    // Document menu
    bool cut, copy, paste, replace, format;
    // Pop-up: Import and Format items, the format dialogs, "Code as" visible and enabled
    bool popupFormat, formatItems, codeAsVisible, codeAsEnabled;
};

// The flags follow the field order of MenuCase. NoSelection changes two fields because without a
// selection there is no selected text either. Copy survives the loss of the right to modify, since
// it leaves the document alone, while cut, paste and replace go.
const MenuCase menuCases[] = {
    {"Everything", [](EditMenuInput &) {}, true, true, true, true, true, true, true, true, true},
    {"NoSelection", [](EditMenuInput &i) { i.hasSelection = false; i.selectedTextEmpty = true; },
     false, false, true, true, true, true, true, true, false},
    {"SelectionOfMarkObjectsOnly", [](EditMenuInput &i) { i.selectedTextEmpty = true; },
     true, true, true, true, true, true, true, true, false},
    {"ReadOnlyVariable", [](EditMenuInput &i) { i.variableReadOnly = true; },
     false, true, false, false, false, false, false, true, false},
    {"NoRightToModify", [](EditMenuInput &i) { i.modifyRight = false; },
     false, true, false, false, false, false, false, true, false},
    {"NoDocumentShown", [](EditMenuInput &i) { i.documentShown = false; },
     false, true, false, false, false, false, false, true, false},
    {"PlainTextMemo", [](EditMenuInput &i) { i.richText = false; },
     true, true, true, true, false, true, false, false, false},
    {"EmptyClipboard", [](EditMenuInput &i) { i.clipboardHasData = false; },
     true, true, false, true, true, true, true, true, true},
    {"GridFocused", [](EditMenuInput &i) { i.gridFocused = true; },
     true, true, false, true, true, true, true, true, true},
    {"EmptyCodeBox", [](EditMenuInput &i) { i.codeBoxHasCode = false; },
     true, true, true, true, true, true, true, false, false},
};

class EditMenuTest : public testing::TestWithParam<MenuCase> {};

TEST_P(EditMenuTest, DocumentMenuAndPopupFollowSelectionRightsAndClipboard)
{
    const MenuCase &c = GetParam();
    EditMenuInput input = fullInput();
    c.change(input);
    const EditMenuState menu = DecideEditMenu(input);
    EXPECT_EQ(menu.cut, c.cut);
    EXPECT_EQ(menu.copy, c.copy);
    EXPECT_EQ(menu.paste, c.paste);
    EXPECT_EQ(menu.replace, c.replace);
    // Import has no column of its own for the Document menu; it must follow replace.
    EXPECT_EQ(menu.import, c.replace);
    EXPECT_EQ(menu.format, c.format);

    const MemoPopupState popup = DecideMemoPopup(input);
    EXPECT_EQ(popup.items.cut, c.cut);
    EXPECT_EQ(popup.items.copy, c.copy);
    EXPECT_EQ(popup.items.paste, c.paste);
    EXPECT_EQ(popup.items.import, c.popupFormat);
    // Differs from the Document menu on plain text: in the PlainTextMemo row the pop-up keeps
    // Format although menu.format is off, and the format dialogs are off in formatItems.
    EXPECT_EQ(popup.items.format, c.popupFormat);
    EXPECT_EQ(popup.formatItems, c.formatItems);
    EXPECT_EQ(popup.codeAsVisible, c.codeAsVisible);
    EXPECT_EQ(popup.codeAsEnabled, c.codeAsEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditMenuTest, testing::ValuesIn(menuCases),
                         [](const testing::TestParamInfo<MenuCase> &info) { return std::string(info.param.name); });

// Shares its name with the fixture without a clash, because the parameterized tests run under the
// suite name Cases/EditMenuTest.
TEST(EditMenuTest, CodeAsCaptionQuotesTheCode)
{
    EXPECT_EQ(CodeAsCaption(u"Code as"_s, u"Stress"_s), u"Code as \"Stress\""_s);
}

// ---- Fix Paragraph ----

struct JoinCase
{
    const char *name;
    QString text;
    QString joined;
};

// Applies the joins as the command does, from the end.
QString applyJoins(QString text, const QList<LineJoin> &joins)
{
    int last = int(text.size());
    // Indexes refer to the unchanged text. A removal shifts what follows it, so going from the end
    // keeps the remaining indexes valid; a rising or repeated index is reported. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    for (const LineJoin &join : joins) {
        EXPECT_LT(join.index, last) << "joins come from the end";
        last = join.index;
        // A break between two words turns into a blank; one with a blank beside it is removed, so
        // "word ", break, "more" gives "word more" with a single blank.
        if (join.toBlank)
            text[join.index] = u' ';
        else
            text.remove(join.index, 1);
    }
    return text;
}

// The characters Qt uses in a cursor's selected text: U+2029 between paragraphs and U+2028 for a
// line break inside one.
const QChar P = QChar::ParagraphSeparator;
const QChar L = QChar::LineSeparator;

// A break stays after a full stop, question mark or exclamation mark, even with blanks behind it,
// next to an empty or blank-only line, and at the end of the text. Other breaks are joined: "a",
// "b", "c", "d." on four lines become "a b c d.".
const JoinCase joinCases[] = {
    {"BrokenSentenceJoinsAndKeepsTheBreakAfterTheFullStop",
     u"This is a"_s + P + u"broken line."_s + P + u"Next one"_s,
     u"This is a broken line."_s + P + u"Next one"_s},
    {"EmptyLineBetweenParagraphsIsKept", u"First part"_s + P + P + u"second part"_s,
     u"First part"_s + P + P + u"second part"_s},
    {"BlankOnlyLineIsKept", u"First part"_s + P + u"   "_s + P + u"second"_s,
     u"First part"_s + P + u"   "_s + P + u"second"_s},
    {"QuestionAndExclamationEndAParagraph", u"Why?"_s + P + u"Because!"_s + P + u"so it"_s + P + u"goes"_s,
     u"Why?"_s + P + u"Because!"_s + P + u"so it goes"_s},
    {"TrailingBlanksAfterTheFullStopStillEndIt", u"Done.  "_s + P + u"Next"_s, u"Done.  "_s + P + u"Next"_s},
    {"BlankBeforeTheBreakMeansTheBreakGoes", u"word "_s + P + u"more"_s, u"word more"_s},
    {"BlankAfterTheBreakMeansTheBreakGoes", u"word"_s + P + u" more"_s, u"word more"_s},
    {"LineBreakIsOneBreak", u"one"_s + L + u"two"_s, u"one two"_s},
    {"SeveralBrokenLinesBecomeOne", u"a"_s + P + u"b"_s + P + u"c"_s + P + u"d."_s, u"a b c d."_s},
    {"BreakAtTheEndJoinsNothing", u"last line"_s + P, u"last line"_s + P},
    {"ShortTextIsLeft", u"a"_s + P, u"a"_s + P},
};

class LineJoinTest : public testing::TestWithParam<JoinCase> {};

TEST_P(LineJoinTest, JoinsBrokenLinesOnly)
{
    const JoinCase &c = GetParam();
    const QList<LineJoin> joins = DecideLineJoins(c.text, 0, int(c.text.size()));
    EXPECT_EQ(applyJoins(c.text, joins), c.joined);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineJoinTest, testing::ValuesIn(joinCases),
                         [](const testing::TestParamInfo<JoinCase> &info) { return std::string(info.param.name); });

TEST(LineJoinTest, OnlyTheRangeIsVisitedAndItsFirstCharacterNever)
{
    // Letters stand at 0, 2, 4 and 6, breaks at 1, 3 and 5.
    const QString text = u"a"_s + P + u"b"_s + P + u"c"_s + P + u"d"_s;
    // From 2 on: the break at 1 lies before the range, the one at 3 is joined, the one at 5 after it.
    const QList<LineJoin> joins = DecideLineJoins(text, 2, 5);
    ASSERT_EQ(joins.size(), 1);
    EXPECT_EQ(joins.first(), (LineJoin{3, true}));
    // A break first in the range is never visited.
    EXPECT_TRUE(DecideLineJoins(text, 1, 4).size() == 1);
    // The third argument is an end position, not a length, and is exclusive: with 4 the break at 3
    // was joined, with 3 it is out of range.
    EXPECT_TRUE(DecideLineJoins(text, 1, 3).isEmpty());
}

// ---- Backspace and Delete beside mark objects ----

TEST(CharacterToRemoveTest, PassesOverMarkObjectsAndNeverRemovesOne)
{
    // "ab" then two objects (2, 3) then "cd" then an object at 6; the document ends at 7.
    const std::set<int> objects{2, 3, 6};
    // Passed as a predicate so that the search needs no document, just positions.
    const auto isObject = [&](int pos) { return objects.count(pos) > 0; };
    struct Case
    {
        int caret;
        bool backward;
        std::optional<int> removed;
    };
    // The caret stands between characters, so Backspace looks first at caret - 1 and Delete at
    // caret. From caret 3 backward, position 2 is an object and is passed over, and 1 is the
    // answer.
    const Case cases[] = {
        {4, true, 1},             // Backspace after the objects removes "b"
        {2, false, 4},            // Delete before the objects removes "c"
        {3, true, 1},             // between the two objects
        {5, true, 4},             // plain text: the character before
        {6, false, std::nullopt}, // only an object up to the end
        {1, false, 1},
        {0, true, std::nullopt},  // the start of the document
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CharacterToRemove(c.caret, c.backward, 7, isObject), c.removed)
            << "caret " << c.caret << (c.backward ? " backward" : " forward");
    }
    // Here the objects reach back to the start, so the backward search runs out of characters and
    // nothing may be removed.
    const std::set<int> leading{0, 1};
    EXPECT_EQ(CharacterToRemove(2, true, 3, [&](int pos) { return leading.count(pos) > 0; }), std::nullopt);
}

// ---- Zoom ----

TEST(ZoomFromTextTest, TakesWholeNumbersInRangeOnly)
{
    // The limits 10 and 500 are included, 9 and 501 refused. Blanks around the number are ignored,
    // but a fraction is refused, not rounded.
    const std::pair<QString, std::optional<int>> cases[] = {
        {u"150"_s, 150}, {u" 75 "_s, 75}, {u"0"_s, std::nullopt}, {u"abc"_s, std::nullopt}, {u""_s, std::nullopt},
        {u"-50"_s, std::nullopt}, {u"12.5"_s, std::nullopt}, {u"9"_s, std::nullopt}, {u"10"_s, 10},
        {u"500"_s, 500}, {u"501"_s, std::nullopt},
    };
    for (const auto &[text, zoom] : cases)
        EXPECT_EQ(ZoomFromText(text), zoom) << text.toStdString();
}

} // namespace
