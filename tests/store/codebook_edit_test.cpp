#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a tree from an outline: two blanks per level, the name, a blank and the state.
void Build(CodebookModel &model, const QStringList &outline)
{
    model.clear();
    QList<int> stack;
    for (const QString &line : outline) {
        const int level = int(line.size() - line.trimmed().size()) / 2;
        const QStringList parts = line.trimmed().split(u' ');
        CodebookItem item;
        item.text = parts.at(0);
        item.state = parts.at(1).toInt();
        item.checked = item.state == 3 || item.state == 4 || item.state == 6 || item.state == 7;
        stack.resize(level);
        stack.append(model.addItem(level == 0 ? -1 : stack.at(level - 1), item));
    }
}

QStringList Outline(const CodebookModel &model)
{
    QStringList lines;
    for (int i = 0; i < model.count(); ++i)
        lines.append(QString(model.level(i) * 2, u' ') + model.item(i).text + u' '
                     + QString::number(model.item(i).state));
    return lines;
}

int IndexOf(const CodebookModel &model, const QString &name)
{
    for (int i = 0; i < model.count(); ++i) {
        if (model.item(i).text == name)
            return i;
    }
    return -1;
}

const QStringList kBook = {
    u"A 0"_s, u"  A1 2"_s, u"  A2 2"_s, u"  Sub 0"_s, u"    S1 2"_s,
    u"B 0"_s, u"  B1 2"_s,
    u"V 6"_s, u"  V1 3"_s,
    u"C 0"_s, u"  Only 2"_s,
};

} // namespace

TEST(CodebookDrop, DepthAndLevelLimit)
{
    CodebookModel model;
    Build(model, kBook);
    const int a = IndexOf(model, u"A"_s);
    EXPECT_EQ(CodeDragDepthOf(model, a), 2);
    EXPECT_EQ(CodeDragDepthOf(model, IndexOf(model, u"B"_s)), 1);
    EXPECT_EQ(CodeDragDepthOf(model, IndexOf(model, u"A1"_s)), 0);

    // A 2-deep category on a level-1 item with 4 levels: 1 + 2 = 3, accepted; on level 2 refused.
    EXPECT_TRUE(AcceptCodebookMove(model, a, IndexOf(model, u"B1"_s), 2, 4));
    EXPECT_FALSE(AcceptCodebookMove(model, a, IndexOf(model, u"S1"_s), 2, 4));   // beneath itself
    Build(model, {u"X 0"_s, u"  Y 0"_s, u"    Z 2"_s, u"A 0"_s, u"  Sub 0"_s, u"    S1 2"_s});
    EXPECT_FALSE(AcceptCodebookMove(model, IndexOf(model, u"A"_s), IndexOf(model, u"Z"_s), 2, 4));
    // Codes have no level test; no target, itself and anything beneath are refused.
    EXPECT_TRUE(AcceptCodebookMove(model, IndexOf(model, u"S1"_s), IndexOf(model, u"Z"_s), 0, 2));
    EXPECT_FALSE(AcceptCodebookMove(model, IndexOf(model, u"A"_s), -1, 2, 9));
    EXPECT_FALSE(AcceptCodebookMove(model, IndexOf(model, u"A"_s), IndexOf(model, u"A"_s), 2, 9));
    EXPECT_FALSE(AcceptCodebookMove(model, IndexOf(model, u"A"_s), IndexOf(model, u"Sub"_s), 2, 9));
}

TEST(CodebookDrop, TextIsDroppedOnCodesOnly)
{
    CodebookModel model;
    Build(model, {u"Empty 0"_s, u"V 6"_s, u"  G 3"_s, u"H 7"_s, u"  Hid 4"_s, u"C 0"_s, u"  N 2"_s});
    for (const auto &[name, accepted] : std::initializer_list<std::pair<QString, bool>>{
             {u"Empty"_s, false}, {u"V"_s, false}, {u"H"_s, false}, {u"G"_s, true}, {u"Hid"_s, true}, {u"N"_s, true}})
        EXPECT_EQ(AcceptTextDropOnCode(model, IndexOf(model, name)), accepted) << name.toStdString();
    EXPECT_FALSE(AcceptTextDropOnCode(model, -1));
}

TEST(CodebookDrop, Moves)
{
    struct Case
    {
        const char *dragged;
        const char *target;
        QStringList expected;   // empty: nothing moves
    };
    const Case cases[] = {
        // A code dropped on a code of another category lands just before it.
        {"A1", "B1", {u"A 0"_s, u"  A2 2"_s, u"  Sub 0"_s, u"    S1 2"_s, u"B 0"_s, u"  A1 2"_s, u"  B1 2"_s,
                      u"V 6"_s, u"  V1 3"_s, u"C 0"_s, u"  Only 2"_s}},
        // On a category it becomes the last child.
        {"A1", "B", {u"A 0"_s, u"  A2 2"_s, u"  Sub 0"_s, u"    S1 2"_s, u"B 0"_s, u"  B1 2"_s, u"  A1 2"_s,
                     u"V 6"_s, u"  V1 3"_s, u"C 0"_s, u"  Only 2"_s}},
        // The only code of a category dropped on it: nothing moves.
        {"Only", "C", {}},
        // A category dropped on a category goes just before it with everything beneath.
        {"Sub", "C", {u"A 0"_s, u"  A1 2"_s, u"  A2 2"_s, u"B 0"_s, u"  B1 2"_s, u"V 6"_s, u"  V1 3"_s,
                      u"Sub 0"_s, u"  S1 2"_s, u"C 0"_s, u"  Only 2"_s}},
        // Into a virtual group: the code is grouped.
        {"B1", "V1", {u"A 0"_s, u"  A1 2"_s, u"  A2 2"_s, u"  Sub 0"_s, u"    S1 2"_s, u"B 0"_s, u"V 6"_s,
                      u"  B1 3"_s, u"  V1 3"_s, u"C 0"_s, u"  Only 2"_s}},
        // Out of a virtual group: the code is normal again.
        {"V1", "B", {u"A 0"_s, u"  A1 2"_s, u"  A2 2"_s, u"  Sub 0"_s, u"    S1 2"_s, u"B 0"_s, u"  B1 2"_s,
                     u"  V1 2"_s, u"V 6"_s, u"C 0"_s, u"  Only 2"_s}},
    };
    for (const Case &c : cases) {
        CodebookModel model;
        Build(model, kBook);
        const int moved = MoveCodebookItem(model, IndexOf(model, QString::fromLatin1(c.dragged)),
                                           IndexOf(model, QString::fromLatin1(c.target)));
        if (c.expected.isEmpty()) {
            EXPECT_EQ(moved, -1) << c.dragged;
            EXPECT_EQ(Outline(model), kBook) << c.dragged;
        } else {
            EXPECT_EQ(Outline(model), c.expected) << c.dragged << " on " << c.target;
            EXPECT_EQ(model.item(moved).text, QString::fromLatin1(c.dragged));
        }
    }
}

TEST(CodebookDrop, CategoryIntoAndOutOfVirtualGroup)
{
    CodebookModel model;
    Build(model, {u"V 6"_s, u"  In 3"_s, u"Cat 7"_s, u"  Hid 4"_s, u"  Sub 0"_s, u"    N 2"_s});
    // A hidden category moved into the group: checked, its codes grouped, its subcategory a plain category.
    MoveCodebookItem(model, IndexOf(model, u"Cat"_s), IndexOf(model, u"In"_s));
    EXPECT_EQ(Outline(model), (QStringList{u"V 6"_s, u"  Cat 7"_s, u"    Hid 3"_s, u"    Sub 0"_s, u"      N 3"_s,
                                           u"  In 3"_s}));
    EXPECT_TRUE(model.item(IndexOf(model, u"Cat"_s)).checked);

    // A normal category moved out: every code beneath it normal, hidden ones included.
    Build(model, {u"V 6"_s, u"  Cat 0"_s, u"    Hid 4"_s, u"    G 3"_s, u"Top 0"_s, u"  T 2"_s});
    MoveCodebookItem(model, IndexOf(model, u"Cat"_s), IndexOf(model, u"Top"_s));
    EXPECT_EQ(Outline(model), (QStringList{u"V 6"_s, u"Cat 0"_s, u"  Hid 2"_s, u"  G 2"_s, u"Top 0"_s, u"  T 2"_s}));
    EXPECT_FALSE(model.item(IndexOf(model, u"Hid"_s)).checked);
}

TEST(CodebookFind, FindNextReachesEveryItemButTheStart)
{
    CodebookModel model;
    Build(model, {u"Alpha 0"_s, u"  beta 2"_s, u"  alpine 2"_s, u"Gamma 0"_s, u"  Alps 2"_s});
    // Forward from the selected item, without regard to case.
    EXPECT_EQ(FindNextCodebookItem(model, u"AL"_s, 0, 0), 2);
    EXPECT_EQ(FindNextCodebookItem(model, u"al"_s, 2, 0), 4);
    // From the last item around to the top.
    EXPECT_EQ(FindNextCodebookItem(model, u"al"_s, 4, 2), 0);
    // Started at item 1: item 0 is reached.
    EXPECT_EQ(FindNextCodebookItem(model, u"alpha"_s, 1, 1), 0);
    // Started at item 0: it is the start and nothing else matches.
    EXPECT_EQ(FindNextCodebookItem(model, u"alpha"_s, 0, 0), -1);
    EXPECT_EQ(FindNextCodebookItem(model, u"zzz"_s, 3, 3), -1);
}

TEST(CodebookLists, ShortcutsCheckListAndMenus)
{
    CodebookModel model;
    Build(model, {u"Cat 0"_s, u"  B 2"_s, u"  A 2"_s, u"Lone 2"_s});
    EXPECT_EQ(CodebookShortcutList(model, u"No shortcuts"_s), u"No shortcuts"_s);
    CodebookItem b = model.item(1);
    b.columns[ShortcutColumn] = u"Z"_s;
    model.setItem(1, b);
    CodebookItem a = model.item(2);
    a.columns[ShortcutColumn] = u"1"_s;
    model.setItem(2, a);
    EXPECT_EQ(CodebookShortcutList(model, u"No shortcuts"_s), u"Ctrl+Shift+1\tA\r\nCtrl+Shift+Z\tB"_s);

    const QList<CodeCheckEntry> entries = CodeCheckEntries(model, {u"Lone"_s, u"A"_s, u"Gone"_s});
    EXPECT_EQ(entries, (QList<CodeCheckEntry>{{u"B"_s, 0, false}, {u"A"_s, 0, true}, {u"Lone"_s, 3, true}}));

    EXPECT_EQ(CheckListTextNames(u"[a;b]"_s), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(CheckListTextNames(u"[A]"_s), QStringList{u"A"_s});
    EXPECT_TRUE(CheckListTextNames(u"[]"_s).isEmpty());

    struct MenuCase
    {
        CodeMenuInput input;
        int shownCount;
    };
    const auto shown = [](const CodeMenuDecision &d) {
        int n = 0;
        for (const CodeMenuEntry &e : {d.add, d.edit, d.remove, d.merge, d.searchReplace, d.sortMenu, d.sortPopup,
                                       d.expandCollapse, d.exportCodes, d.print, d.dragDrop, d.retrieve})
            n += e.shown ? 1 : 0;
        return n;
    };
    const MenuCase menuCases[] = {
        {{false, false, 5, true, false, false}, 3},   // reading only: expand/collapse, export, print
        {{true, false, 5, true, false, true}, 5},     // coding: search and replace, retrieve
        {{true, true, 5, true, false, true}, 12},
    };
    for (const MenuCase &c : menuCases)
        EXPECT_EQ(shown(DecideCodeMenus(c.input)), c.shownCount);
    const CodeMenuDecision two = DecideCodeMenus({true, true, 2, true, true, true});
    EXPECT_FALSE(two.searchReplace.enabled);
    EXPECT_FALSE(two.sortMenu.enabled);
    EXPECT_TRUE(two.sortPopup.enabled);
    EXPECT_FALSE(two.merge.enabled);   // top level
    EXPECT_TRUE(two.expandCollapse.enabled);
    const CodeMenuDecision one = DecideCodeMenus({true, true, 1, false, false, true});
    EXPECT_FALSE(one.expandCollapse.enabled);
    EXPECT_FALSE(one.edit.enabled);
    EXPECT_TRUE(one.add.enabled);
}

TEST(CodeDefinition, NamesAndPaths)
{
    // Refused however they arrive; code names refuse "\" and "{" too, and every control character.
    for (const QString &bad : {u"a:b"_s, u"a;b"_s, u"a%b"_s, u"a&b"_s, u"a|b"_s, u"a\u00A6b"_s, u"a\tb"_s, u"a\nb"_s})
        EXPECT_TRUE(HasRefusedNameChars(bad, false)) << bad.toStdString();
    EXPECT_TRUE(HasRefusedNameChars(u"A\\B"_s, true));
    EXPECT_FALSE(HasRefusedNameChars(u"A\\B"_s, false));
    EXPECT_TRUE(HasRefusedNameChars(u"a{b"_s, true));
    EXPECT_EQ(RemoveRefusedNameChars(u"pa:st\ted"_s, true), u"pasted"_s);

    EXPECT_EQ(CleanCategoryPath(u"  One \\  Two\\\\Three\\ "_s), u"One\\Two\\Three"_s);
    EXPECT_EQ(CleanCategoryPath(u"\\Top\\"_s), u"Top"_s);
    EXPECT_EQ(CleanCodeName(u"  \"quoted\" "_s), u"\u00A0\"quoted\""_s);
    EXPECT_EQ(CleanCodeName(u" plain "_s), u"plain"_s);

    EXPECT_EQ(CodeCreationStamp(QTime(9, 5, 7)), u"0-957"_s);
    EXPECT_EQ(CodeCreationStamp(QTime(23, 59, 0)), u"0-23590"_s);
}

TEST(CodeDefinition, CreatePathAndAddCode)
{
    CodebookModel model;
    Build(model, {u"One 0"_s, u"  Two 0"_s, u"    c 2"_s});
    const int target = CreateCategoryPath(model, u"one\\Two\\Three"_s);
    EXPECT_EQ(model.path(target), u"One\\Two\\Three"_s);
    EXPECT_EQ(FindCategoryPath(model, u"ONE\\TWO\\THREE"_s), target);
    const int code = AddNewCode(model, target, u"New"_s, u"about"_s, u"kw"_s, u"K"_s, 0x00FF00, QTime(10, 0, 3));
    EXPECT_EQ(Outline(model), (QStringList{u"One 0"_s, u"  Two 0"_s, u"    c 2"_s, u"    Three 0"_s, u"      New 2"_s}));
    const CodebookItem &item = model.item(code);
    EXPECT_EQ(item.columns[CreationStampColumn], u"0-1003"_s);
    EXPECT_EQ(item.columns[KeywordsColumn], u"kw"_s);
    EXPECT_EQ(item.columns[ShortcutColumn], u"K"_s);
    EXPECT_EQ(item.colour, WinColor(0x00FF00));
    EXPECT_EQ(model.ShortCutToCodeName(u'K'), u"New"_s);

    const int top = CreateCategoryPath(model, u"Fresh"_s);
    EXPECT_EQ(model.level(top), 0);
    EXPECT_EQ(model.item(top).state, 0);
}

TEST(CodeDefinition, HuesStepBy110)
{
    int hue = 0;
    QList<int> hues;
    for (int i = 0; i < 5; ++i)
        hues.append(hue = NextCodeHue(hue));
    EXPECT_EQ(hues, (QList<int>{110, 220, 330, 80, 190}));
    // The colour is never too bright to read.
    for (int h : hues) {
        WinColor c = CodeColourOfHue(h);
        EXPECT_LE(int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF), 500) << h;
    }
}

namespace {

// Work > Inner > {Rest, Sub > {Deep}, Breaks}, Hours; each item with a description, keywords and a colour.
void BuildMergeBook(CodebookModel &model)
{
    Build(model, {u"Work 0"_s, u"  Inner 0"_s, u"    Rest 2"_s, u"    Sub 0"_s, u"      Deep 2"_s, u"    Breaks 2"_s,
                  u"  Hours 2"_s, u"Empty 0"_s});
    const auto set = [&](const QString &name, const QString &description, const QString &keywords, WinColor colour) {
        const int index = IndexOf(model, name);
        CodebookItem item = model.item(index);
        item.columns[DescriptionColumn] = description;
        item.columns[KeywordsColumn] = keywords;
        item.columns[ShortcutColumn] = u"S"_s;
        item.colour = colour;
        model.setItem(index, item);
    };
    set(u"Inner"_s, u"Inner desc"_s, QString(), 1);
    set(u"Rest"_s, QString(), u"sleep\r\n\r\n"_s, 2);
    set(u"Sub"_s, u"below"_s, QString(), 3);
    set(u"Deep"_s, u"deepest"_s, u"  \r\ndive"_s, 4);
    set(u"Breaks"_s, u"Pauses"_s, u"coffee"_s, 5);
    set(u"Hours"_s, QString(), u"day"_s, 6);
}

} // namespace

TEST(CodebookMerge, TheMergedNameMustBeSoundAndFree)
{
    CodebookModel model;
    BuildMergeBook(model);
    const int inner = IndexOf(model, u"Inner"_s);
    EXPECT_EQ(LastItemBeneath(model, inner), IndexOf(model, u"Breaks"_s));
    EXPECT_EQ(LastItemBeneath(model, IndexOf(model, u"Hours"_s)), IndexOf(model, u"Hours"_s));
    EXPECT_EQ(NamesBeneath(model, inner), (QStringList{u"Rest"_s, u"Sub"_s, u"Deep"_s, u"Breaks"_s}));

    const struct
    {
        QString name;
        MergedNameProblem problem;
    } cases[] = {
        {QString(), MergedNameProblem::Empty},
        {u"A:B"_s, MergedNameProblem::RefusedCharacters},
        {u"A\\B"_s, MergedNameProblem::RefusedCharacters},   // a code name holds no category separator
        {u"a\tb"_s, MergedNameProblem::RefusedCharacters},
        {u"hours"_s, MergedNameProblem::Taken},              // another code, whatever the case
        {u"WORK"_s, MergedNameProblem::Taken},               // a category: one name space
        {u"Empty"_s, MergedNameProblem::Taken},
        {u"Inner"_s, MergedNameProblem::None},               // the category itself
        {u"deep"_s, MergedNameProblem::None},                // the items beneath go in the merge
        {u"Resting"_s, MergedNameProblem::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckMergedCodeName(model, inner, c.name), c.problem) << c.name.toStdString();
}

TEST(CodebookMerge, ACategoryBecomesOneCodeWithWhatItsItemsHeld)
{
    CodebookModel model;
    BuildMergeBook(model);
    const int inner = IndexOf(model, u"Inner"_s);
    MergeCategoryIntoCode(model, inner, u"Resting"_s, QTime(9, 5, 7));
    EXPECT_EQ(Outline(model), (QStringList{u"Work 0"_s, u"  Resting 2"_s, u"  Hours 2"_s, u"Empty 0"_s}));
    const CodebookItem &merged = model.item(inner);
    // Collected from the last item up; an item without a description adds its name alone.
    EXPECT_EQ(merged.columns[DescriptionColumn], u"Inner desc \"Breaks\" (Pauses)  \"Deep\" (deepest)  \"Sub\" (below)  \"Rest\""_s);
    EXPECT_EQ(merged.columns[KeywordsColumn], u"coffee\r\ndive\r\nsleep"_s);   // no blank line left
    EXPECT_EQ(merged.columns[CreationStampColumn], u"0-957"_s);
    EXPECT_TRUE(merged.columns[ShortcutColumn].isEmpty());                     // the category's columns go
    EXPECT_EQ(merged.colour, WinColor(2));                                     // the first item's
    EXPECT_FALSE(merged.checked);

    // A category with nothing beneath, and a code, stay as they are.
    const QStringList before = Outline(model);
    MergeCategoryIntoCode(model, IndexOf(model, u"Empty"_s), u"X"_s, QTime(1, 1, 1));
    MergeCategoryIntoCode(model, IndexOf(model, u"Hours"_s), u"X"_s, QTime(1, 1, 1));
    EXPECT_EQ(Outline(model), before);
}

TEST(CodebookMerge, ACodeGivesItsKeywordsToTheTarget)
{
    CodebookModel model;
    BuildMergeBook(model);
    const int hours = IndexOf(model, u"Hours"_s);
    // The target below the source moves up by one; a category is neither source nor target.
    EXPECT_EQ(MergeCodeInto(model, IndexOf(model, u"Rest"_s), hours), hours - 1);
    EXPECT_EQ(model.item(hours - 1).columns[KeywordsColumn], u"day\r\nsleep"_s);
    EXPECT_EQ(IndexOf(model, u"Rest"_s), -1);
    const QStringList before = Outline(model);
    EXPECT_EQ(MergeCodeInto(model, IndexOf(model, u"Sub"_s), hours - 1), -1);
    EXPECT_EQ(MergeCodeInto(model, hours - 1, IndexOf(model, u"Work"_s)), -1);
    EXPECT_EQ(MergeCodeInto(model, hours - 1, hours - 1), -1);
    EXPECT_EQ(Outline(model), before);
    const int breaks = IndexOf(model, u"Breaks"_s);
    EXPECT_EQ(MergeCodeInto(model, IndexOf(model, u"Hours"_s), breaks), breaks);
    EXPECT_EQ(model.item(breaks).columns[KeywordsColumn], u"coffee\r\nday\r\nsleep"_s);
}
