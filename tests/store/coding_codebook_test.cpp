/*
 * Exercises the codebook tree in memory, then through files, then as a source of colours. Code and
 * Category write lines in the stored form, ParseCodebook turns them into a tree, and Outline turns
 * the tree into short text to compare. The second argument of ParseCodebook chooses between
 * replacing the tree (false) and merging into it (true). Several cases parse the output of
 * CodebookLines again, since a tree must survive its own lines. The file cases share a fixture
 * with a temporary folder and cover both the [CODES] section of a settings file and the scrambled
 * library file.
 */
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"

#include "platform/rtl/markers.h"
#include "store/project/coder_records.h"
#include "store/ini_file.h"
#include "store/text/line_scrambler.h"
#include "store/text/text_routines.h"
#include "store/text/utf8_files.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tree as text: one line per item, two blanks of indentation per level, then the name, the state
// and, for codes, the description.
QStringList Outline(const CodebookModel &model)
{
    QStringList lines;
    for (int i = 0; i < model.count(); ++i) {
        const CodebookItem &item = model.item(i);
        QString line = QString(model.level(i) * 2, u' ') + item.text + u' ' + QString::number(item.state);
        if (item.isCode() && !item.columns[DescriptionColumn].isEmpty())
            line += u" \""_s + item.columns[DescriptionColumn] + u'"';
        lines.append(line);
    }
    return lines;
}

// A code line starts with one backslash per level, followed by TAB-separated columns: name,
// description, stamp, keys, colour, state, shortcut and a fifth one. The defaults give an empty
// description, colour 255, state 2 and no shortcut.
QString Code(int level, const QString &name, const QString &description = QString(), const QString &state = u"2"_s,
             const QString &colour = u"255"_s, const QString &shortcut = QString())
{
    return QString(level, u'\\') + name + u'\t' + description + u"\tstamp\tkeys\t"_s + colour + u'\t' + state + u'\t'
           + shortcut + u"\tfifth"_s;
}

// A category line shows its level by leading TABs and puts the state before the description,
// unlike a code line. A top category has level 0 and a code directly inside it level 1, so both
// counts match the depth in the tree.
QString Category(int level, const QString &name, const QString &state = u"0"_s, const QString &description = QString(),
                 const QString &colour = u"255"_s)
{
    return QString(level, u'\t') + name + u'\t' + state + u'\t' + description + u'\t' + colour;
}

TEST(CodebookModel, ParsesTheEdgeCasesOfCodebookLines)
{
    // Some rows depend on the order of the lines. Two codes called Work below the category Work
    // become Work_2 and Work_3: the first was renamed, so the second repeats no code and is
    // renamed in turn. Stress and STRESS are both codes, so the later one is dropped. T and F read
    // as states 4 and 2; an unreadable state gives 2 for a code and 0 for a category. Inner asks
    // for state 6 inside G, itself 6, and gets 0. The level 3 code deep has only A above it and
    // lands at level 1.
    const struct {
        const char *what;
        QStringList lines;
        QStringList outline;
    } cases[] = {
        {"a lone category without codes loads as an empty tree", {Category(0, u"Empty"_s)}, {}},
        {"nested empty categories go too",
         {Category(0, u"A"_s), Category(1, u"B"_s), Category(0, u"C"_s), Code(1, u"c"_s)},
         {u"C 0"_s, u"  c 2"_s}},
        {"a code named like a category gets _2, then _3",
         {Category(0, u"Work"_s), Code(1, u"Work"_s), Code(1, u"Work"_s), Code(1, u"x"_s)},
         {u"Work 0"_s, u"  Work_2 2"_s, u"  Work_3 2"_s, u"  x 2"_s}},
        {"a category named like a code gets _2",
         {Category(0, u"A"_s), Code(1, u"Stress"_s), Category(0, u"Stress"_s), Code(1, u"y"_s)},
         {u"A 0"_s, u"  Stress 2"_s, u"Stress_2 0"_s, u"  y 2"_s}},
        {"the second code of a name in any case is dropped",
         {Category(0, u"A"_s), Code(1, u"Stress"_s), Category(0, u"B"_s), Code(1, u"STRESS"_s), Code(1, u"z"_s)},
         {u"A 0"_s, u"  Stress 2"_s, u"B 0"_s, u"  z 2"_s}},
        {"a repeated category collects the codes that follow",
         {Category(0, u"A"_s), Code(1, u"a1"_s), Category(0, u"B"_s), Code(1, u"b1"_s), Category(0, u"a"_s),
          Code(1, u"a2"_s)},
         {u"A 0"_s, u"  a1 2"_s, u"  a2 2"_s, u"B 0"_s, u"  b1 2"_s}},
        {"older state letters T and F",
         {Category(0, u"A"_s), Code(1, u"hidden"_s, {}, u"T"_s), Code(1, u"shown"_s, {}, u"F"_s)},
         {u"A 0"_s, u"  hidden 4"_s, u"  shown 2"_s}},
        {"states that are no number fall back",
         {Category(0, u"A"_s, u"x"_s), Code(1, u"a"_s, {}, u"?"_s)}, {u"A 0"_s, u"  a 2"_s}},
        {"virtual groups and hidden items",
         {Category(0, u"G"_s, u"6"_s), Category(1, u"Inner"_s, u"6"_s), Code(2, u"in"_s, {}, u"3"_s),
          Category(0, u"H"_s, u"7"_s), Code(1, u"h"_s, {}, u"4"_s)},
         {u"G 6"_s, u"  Inner 0"_s, u"    in 3"_s, u"H 7"_s, u"  h 4"_s}},
        {"levels deeper than the tree attach to the current item",
         {Category(0, u"A"_s), Code(3, u"deep"_s), Category(2, u"Sub"_s), Code(3, u"s"_s)},
         {u"A 0"_s, u"  deep 2"_s, u"  Sub 0"_s, u"    s 2"_s}},
        {"blank lines and nameless lines are skipped",
         {QString(), u"\t"_s, Category(0, u"A"_s), u"\\"_s, Code(1, u"a"_s)}, {u"A 0"_s, u"  a 2"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh model for each row, so no earlier name can cause a rename or a drop.
        CodebookModel model;
        model.ParseCodebook(c.lines, false);
        EXPECT_EQ(Outline(model), c.outline);
    }
}

TEST(CodebookModel, MergingPutsCodesIntoExistingCategories)
{
    CodebookModel model;
    model.ParseCodebook({Category(0, u"Work"_s), Code(1, u"Stress"_s), Category(0, u"Home"_s), Code(1, u"Family"_s)},
                        false);
    // WORK finds Work in spite of its case, and the spelling already there stays. Hours joins it,
    // stress is dropped as a known code, and New is added at the end. The code home bears the name
    // of the category Home; merging drops it, where a plain load would give it a _2.
    model.ParseCodebook({Category(0, u"WORK"_s), Code(1, u"Hours"_s), Code(1, u"stress"_s), Category(0, u"New"_s),
                         Code(1, u"Idea"_s), Code(1, u"home"_s)},
                        true);
    EXPECT_EQ(Outline(model), (QStringList{u"Work 0"_s, u"  Stress 2"_s, u"  Hours 2"_s, u"Home 0"_s,
                                           u"  Family 2"_s, u"New 0"_s, u"  Idea 2"_s}));
}

TEST(CodebookModel, LinesReadBackToTheSameTree)
{
    CodebookModel model;
    const QString twoParagraphs = u"First paragraph\r\nSecond\twith a tab"_s;
    // Covers what is easily lost on the way: a name in brackets, a name in quotes, encoded breaks,
    // a negative colour and a shortcut. The category's description is given with the line break
    // marker and comes back with CRLF.
    model.ParseCodebook({Category(0, u"[x]"_s, u"0"_s, u"cat"_s + QChar(Marker::LineBreak) + u"desc"_s, u"12345"_s),
                         Code(1, u"\"Quoted\""_s, EncodeBreaksAndTabs(twoParagraphs), u"2"_s, u"-16777211"_s, u"k"_s),
                         Category(1, u"Sub"_s, u"6"_s), Code(2, u"v"_s, {}, u"3"_s)},
                        false);
    ASSERT_EQ(model.count(), 4);
    EXPECT_EQ(model.item(0).columns[DescriptionColumn], u"cat\r\ndesc"_s);
    EXPECT_EQ(model.item(0).colour, WinColor(12345));
    EXPECT_EQ(model.item(1).columns[DescriptionColumn], twoParagraphs);
    EXPECT_EQ(model.item(1).columns[ShortcutColumn], u"k"_s);
    EXPECT_EQ(model.item(1).columns[FifthColumn], u"fifth"_s);
    EXPECT_TRUE(model.hint(1).contains(u"\r\n"_s));
    EXPECT_EQ(model.hint(0), QString());

    const QStringList lines = model.CodebookLines();
    CodebookModel again;
    again.ParseCodebook(lines, false);
    ASSERT_EQ(again.count(), model.count());
    // Items are compared whole and levels beside them, then the lines once more, so neither
    // reading nor writing may change anything on the second pass.
    for (int i = 0; i < model.count(); ++i) {
        EXPECT_EQ(again.item(i), model.item(i)) << i;
        EXPECT_EQ(again.level(i), model.level(i));
    }
    EXPECT_EQ(again.CodebookLines(), lines);
}

// A backslash begins a code line and counts its level: a name that begins with one (only a foreign or a
// hand-edited codebook has such names) is written with a guard and reads back as the item it was.
TEST(CodebookModel, NamesThatBeginWithABackslashReadBackAsWritten)
{
    const QString guard(Marker::QuoteGuard);
    CodebookModel model;
    // The guard ends the run of level marks. In the line for the name that ends in b, two
    // backslashes give the level, then comes the guard, then two more that belong to the name. Sub
    // needs no guard here: its line starts with a TAB, so it is already a category and the
    // backslash is plain text.
    model.ParseCodebook({Category(0, guard + u"\\"_s), Code(1, u"a"_s), Category(0, guard + u"\\Work"_s),
                         Category(1, u"\\Sub"_s), Code(2, guard + u"\\\\b"_s), Code(1, guard + u"\\c"_s)},
                        false);
    const QStringList expected{u"\\ 0"_s, u"  a 2"_s, u"\\Work 0"_s, u"  \\Sub 0"_s, u"    \\\\b 2"_s, u"  \\c 2"_s};
    ASSERT_EQ(Outline(model), expected);
    for (const bool library : {false, true}) {
        const QStringList lines = model.CodebookLines(library);
        CodebookModel again;
        EXPECT_TRUE(again.ParseCodebook(lines, false).isEmpty()) << lines.join(u'|').toStdString();
        EXPECT_EQ(Outline(again), expected) << library;
        EXPECT_EQ(again.CodebookLines(library), lines);
    }
}

TEST(CodebookModel, CodesAtTheTopStayAtTheTopThroughTheirLines)
{
    // A code moved or imported to the top after a category must not read back inside that category.
    CodebookModel model;
    // A code line before any category stays at the top although it carries level 1, the same as
    // the code inside Cat. Only its place among the lines tells the two apart.
    model.ParseCodebook({Code(1, u"first"_s), Category(0, u"Cat"_s), Code(1, u"in"_s)}, false);
    CodebookItem top;
    top.text = u"last"_s;
    top.state = 2;
    model.addItem(-1, top);
    ASSERT_EQ(Outline(model), (QStringList{u"first 2"_s, u"Cat 0"_s, u"  in 2"_s, u"last 2"_s}));

    for (const bool library : {false, true}) {
        CodebookModel again;
        again.ParseCodebook(model.CodebookLines(library), false);
        // The lines put the code last before Cat, so the order changes once. Writing the reread
        // tree gives the same lines, so it does not change again.
        EXPECT_EQ(Outline(again), (QStringList{u"first 2"_s, u"last 2"_s, u"Cat 0"_s, u"  in 2"_s})) << library;
        EXPECT_EQ(again.CodebookLines(library), model.CodebookLines(library));
    }
}

TEST(CodebookModel, SortingCodesOnlyKeepsCategoriesAfterTheCodes)
{
    CodebookModel model;
    model.ParseCodebook({Category(0, u"Zeta"_s), Code(1, u"b"_s), Category(1, u"Inner"_s), Code(2, u"y"_s),
                         Code(2, u"X"_s), Code(1, u"A"_s), Category(0, u"alpha"_s), Code(1, u"c"_s)},
                        false);
    // Copied through the lines before model is sorted, so both sorts start from the same tree.
    CodebookModel both;
    both.ParseCodebook(model.CodebookLines(), false);

    // Sorting works among the children of one parent. With false only the codes are ordered, and
    // they go before the categories: b, Inner, A becomes A, b, Inner, while Zeta stays before
    // alpha. With true the categories are ordered as well, ignoring case, so alpha moves before
    // Zeta.
    model.Sort(false);
    EXPECT_EQ(Outline(model), (QStringList{u"Zeta 0"_s, u"  A 2"_s, u"  b 2"_s, u"  Inner 0"_s, u"    X 2"_s,
                                           u"    y 2"_s, u"alpha 0"_s, u"  c 2"_s}));
    both.Sort(true);
    EXPECT_EQ(Outline(both), (QStringList{u"alpha 0"_s, u"  c 2"_s, u"Zeta 0"_s, u"  A 2"_s, u"  b 2"_s,
                                          u"  Inner 0"_s, u"    X 2"_s, u"    y 2"_s}));
    // Names differing in case only compare equal, so they keep their order.
    CodebookItem lower;
    lower.text = u"a"_s;
    lower.state = 2;
    CodebookItem upper = lower;
    upper.text = u"A"_s;
    EXPECT_EQ(CodebookModel::CodeListCompareItems(lower, upper, true), 0);
}

TEST(CodebookModel, LookUpsByNameShortcutAndPath)
{
    CodebookModel model;
    model.ParseCodebook({Category(0, u"Work"_s), Category(1, u"Hours"_s), Code(2, u"Overtime"_s, {}, u"2"_s,
                                                                               u"255"_s, u"o"_s),
                         Code(1, u"Hidden"_s, {}, u"4"_s, u"255"_s, u"h"_s), Category(0, u"Home"_s),
                         Code(1, u"Family"_s, {}, u"2"_s, u"255"_s, u"oo"_s)},
                        false);
    // Takes a code's exact name and returns the path of the category it lies in. The name in
    // another case, or the name of a category, gives an empty result.
    EXPECT_EQ(model.FindCategory(u"Overtime"_s), u"Work\\Hours"_s);
    EXPECT_EQ(model.FindCategory(u"overtime"_s), QString());
    EXPECT_EQ(model.FindCategory(u"Hours"_s), QString());
    EXPECT_EQ(model.ShortCutToCodeName(u'o'), u"Overtime"_s);
    EXPECT_EQ(model.ShortCutToCodeName(u'h'), u"Hidden"_s);
    EXPECT_EQ(model.ShortCutToCodeName(u'x'), QString());
    // Leading TABs and backslashes, and everything from the next TAB on, are ignored, and so is
    // case. That leaves Family, item 5, so a whole codebook line can be looked up.
    EXPECT_EQ(model.FindCodebookItem(u"\t\\FAMILY\tanything"_s), 5);
    EXPECT_EQ(model.FindCodebookItem(u"nothing"_s), -1);
    // The suffix goes at the end of the name, so the level marks and the later columns stay as
    // they were.
    EXPECT_EQ(model.MakeUniqueItemName(u"\\Family\tdesc"_s), u"\\Family_2\tdesc"_s);
    EXPECT_EQ(model.MakeUniqueItemName(u"\tfamily\tdesc"_s), u"\tfamily\tdesc"_s);
    EXPECT_EQ(model.path(2), u"Work\\Hours\\Overtime"_s);
    EXPECT_EQ(model.GetEncodedColumn(2, ShortcutColumn), u"o"_s);
    EXPECT_EQ(model.GetEncodedColumn(2, 9), QString());
    EXPECT_EQ(RepeatChar(u'\\', 3), u"\\\\\\"_s);
    EXPECT_EQ(CountLeadingChars(u'\t', u"\t\tx\t"_s), 2);
}

TEST(CodebookModel, CheckMarksGiveStatesAndVirtualGroups)
{
    CodebookModel model;
    model.ParseCodebook({Category(0, u"Top"_s), Category(1, u"Group"_s), Category(2, u"Inner"_s), Code(3, u"a"_s),
                         Code(2, u"b"_s), Code(1, u"c"_s)},
                        false);
    // The two flags together pick the state. True and false give 3 for a code and 6 for a category
    // outside a virtual group; true and true hide a code with 4; false and false return it to 2.
    model.SetCodeItemState(1, true, false);    // Group becomes a virtual group
    EXPECT_EQ(model.item(1).state, 6);
    model.SetCodeItemState(2, true, false);    // Inner lies in it: no group of its own
    EXPECT_EQ(model.item(2).state, 0);
    EXPECT_FALSE(model.HasNoVirtualAncestor(2));
    EXPECT_TRUE(model.HasNoVirtualAncestor(3));
    for (const int code : {3, 4, 5})
        model.SetCodeItemState(code, true, false);
    EXPECT_EQ(model.item(3).state, 3);
    EXPECT_FALSE(model.item(3).isBold());
    // Each entry is a code, a TAB and the name it is counted under. For a and b that is Group, the
    // virtual group above them, and not Inner. No virtual group lies above c, so it takes its own
    // category, Top.
    EXPECT_EQ(model.VirtualGroups(), (QStringList{u"a\tGroup"_s, u"b\tGroup"_s, u"c\tTop"_s}));
    model.SetCodeItemState(5, true, true);
    EXPECT_EQ(model.item(5).state, 4);
    EXPECT_EQ(model.HiddenCodes(), QStringList{u"c"_s});
    model.SetCodeItemState(5, false, false);
    EXPECT_EQ(model.item(5).state, 2);
    EXPECT_TRUE(model.item(5).isBold());

    // Taken again because c is back at state 2 and no longer has an entry; a code without one
    // stands for itself.
    const QStringList groups = model.VirtualGroups();
    EXPECT_EQ(VirtualGroupOf(u"a"_s, groups), u"Group"_s);
    EXPECT_EQ(VirtualGroupOf(u"c"_s, groups), u"c"_s);
    EXPECT_EQ(CodesOfVirtualGroup(u"Group"_s, groups), u"a;b;"_s);
    EXPECT_EQ(CodesOfVirtualGroup(u"None"_s, groups), u"None"_s);
    // Only the name before the colon is replaced, and the rest of the text is kept. The name has
    // to match whole: ab begins with a but is left as it is.
    EXPECT_EQ(ApplyVirtualGroup(u"a:1&X%^Y"_s, groups), u"Group:1&X%^Y"_s);
    EXPECT_EQ(ApplyVirtualGroup(u"ab:1&X%^Y"_s, groups), u"ab:1&X%^Y"_s);
}

// Gives each case its own empty folder, removed together with the fixture, so cases may reuse the
// same file names.
class CodebookStorageTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static bool write(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_F(CodebookStorageTest, CodesSectionMovesToTheEndAndOtherSectionsStay)
{
    const QString settings = path(u"TesseraProj.nvj"_s);
    ASSERT_TRUE(write(settings, "[OPTIONS]\r\nEdit actions=4\r\n\r\n[CODES]\r\nOld\t0\t\t255\r\n\\old\t\t\t\t255\t2\t\t\r\n"
                                "[FILTER]\r\nA=1\r\n"));
    CodebookModel model;
    // The path ends in .DBF, yet the codebook comes from the .nvj file of the same base name
    // beside it.
    ASSERT_TRUE(LoadCodebook(path(u"TesseraProj.DBF"_s), model, false));
    EXPECT_EQ(Outline(model), (QStringList{u"Old 0"_s, u"  old 2"_s}));
    model.ParseCodebook({Category(0, u"[x]"_s), Code(1, u"y"_s)}, false);
    ASSERT_TRUE(SaveCodebook(model, settings));

    QStringList raw;
    ASSERT_TRUE(LoadUtf8Strings(raw, settings));
    // The heading, one category and one code are the last three lines, although the section stood
    // between two others before the save.
    EXPECT_EQ(raw.indexOf(u"[CODES]"_s), raw.size() - 3);
    IniFile ini(settings);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Edit actions"_s), u"4"_s);
    EXPECT_EQ(ini.readString(u"FILTER"_s, u"A"_s), u"1"_s);
    // The category "[x]" reads as a line of the section, not as a section of its own.
    EXPECT_FALSE(ini.hasSection(u"x"_s));
    CodebookModel again;
    ASSERT_TRUE(LoadCodebook(settings, again, false));
    EXPECT_EQ(Outline(again), (QStringList{u"[x] 0"_s, u"  y 2"_s}));

    QStringList lines;
    // The section is named with its brackets and found in any case. A missing file counts as
    // having no lines: the call succeeds and empties the list left from the call before.
    ASSERT_TRUE(ReadSectionLines(settings, u"[codes]"_s, lines));
    EXPECT_EQ(lines, model.CodebookLines());
    ASSERT_TRUE(ReadSectionLines(path(u"missing.nvj"_s), u"[CODES]"_s, lines));
    EXPECT_TRUE(lines.isEmpty());
}

TEST(CodebookModel, LinesWithoutANameAreSkippedAndReturnedWithTheirNumbers)
{
    CodebookModel model;
    const QStringList lines{Category(0, u"Work"_s), Code(1, u"Stress"_s), u"\\\tno name\t\t\t255"_s, u""_s,
                            u"\t\t"_s, Category(1, u"\r"_s), Code(1, u"Hours"_s), Code(1, QString(Marker::QuoteGuard))};
    const QList<SkippedCodebookLine> skipped = model.ParseCodebook(lines, false);
    EXPECT_EQ(Outline(model), (QStringList{u"Work 0"_s, u"  Stress 2"_s, u"  Hours 2"_s}));
    ASSERT_EQ(skipped.size(), 3) << "blank lines are passed over silently";
    EXPECT_EQ(skipped.at(0).number, 3);
    EXPECT_EQ(skipped.at(0).text, lines.at(2));
    EXPECT_EQ(skipped.at(1).number, 6);
    EXPECT_EQ(skipped.at(2).number, 8) << "a name that is only its guard names nothing";

    // Merging reports too, and a whole codebook reports nothing.
    EXPECT_EQ(model.ParseCodebook({Code(1, QString())}, true).size(), 1);
    EXPECT_TRUE(model.ParseCodebook(model.CodebookLines(), false).isEmpty());
}

TEST(CodebookModel, TheSkippedLinesMessageNamesTheFirstFewWithTheirNumbers)
{
    QList<SkippedCodebookLine> skipped;
    // Seven entries are two more than the message lists, so it consists of a heading, five lines
    // and the closing count.
    for (int i = 1; i <= 7; ++i)
        skipped.append({i * 10, u"\\\tline\t"_s + QString::number(i)});
    skipped[0].text = u"\\"_s + QString(100, u'x');
    const QStringList message = SkippedCodebookLinesMessage(skipped).split(u"\r\n"_s);
    // The text is a backslash and 100 letters. The first 80 characters are kept, which leaves 79
    // letters before the dots.
    ASSERT_EQ(message.size(), 7);
    EXPECT_EQ(message.at(0), u"7 lines of the codebook name no code or category and were left out:"_s);
    EXPECT_EQ(message.at(1), u"line 10: \\"_s + QString(79, u'x') + u"..."_s) << "a long line is cut";
    EXPECT_EQ(message.at(2), u"line 20: \\ line 2"_s) << "TABs show as blanks";
    EXPECT_EQ(message.at(5), u"line 50: \\ line 5"_s);
    EXPECT_EQ(message.at(6), u"and 2 more"_s);
}

TEST_F(CodebookStorageTest, LoadingHandsOverTheSkippedLines)
{
    const QString settings = path(u"TesseraProj.nvj"_s);
    ASSERT_TRUE(write(settings, "[CODES]\r\nOld\t0\t\t255\r\n\\\t\t\t\t255\t2\t\t\r\n\\old\t\t\t\t255\t2\t\t\r\n"));
    CodebookModel model;
    QList<SkippedCodebookLine> skipped;
    ASSERT_TRUE(LoadCodebook(path(u"TesseraProj.DBF"_s), model, false, nullptr, &skipped));
    EXPECT_EQ(Outline(model), (QStringList{u"Old 0"_s, u"  old 2"_s}));
    ASSERT_EQ(skipped.size(), 1);
    // The number counts from the first line below the heading: the nameless line is third in the
    // file but second in [CODES].
    EXPECT_EQ(skipped.at(0).number, 2);
}

TEST_F(CodebookStorageTest, AFileThatCannotBeWrittenKeepsItsCodebook)
{
    CodebookModel model;
    model.ParseCodebook({Category(0, u"New"_s), Code(1, u"n"_s)}, false);
    QString error;
    // A file that reads but cannot be replaced (the process may run with every right, so no permission
    // bit is relied on).
    const QString readOnly = u"/proc/version"_s;
    // Where this path does not exist, the step is passed over and the two refusals below still
    // run.
    if (QFile::exists(readOnly)) {
        const QByteArray before = read(readOnly);
        EXPECT_FALSE(SaveCodebook(model, readOnly, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(read(readOnly), before);
    }
    // Cleared so that the next check cannot pass on the message of the save before.
    error.clear();
    EXPECT_FALSE(SaveCodebook(model, QString(), &error));
    EXPECT_FALSE(error.isEmpty());
    // A file that cannot be read is not overwritten either.
    const QString folder = path(u"folder.nvj"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(SaveCodebook(model, folder, &error));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(CodebookStorageTest, LibraryFileReadsBackAsTheTreeWithoutCategoryDetails)
{
    CodebookModel model;
    model.ParseCodebook({Category(0, u"Work"_s, u"0"_s, u"about work"_s, u"4000"_s),
                         Code(1, u"Stress"_s, u"line one"_s + QChar(Marker::LineBreak) + u"two"_s, u"2"_s, u"77"_s),
                         Category(1, u"Group"_s, u"6"_s, u"grouped"_s, u"99"_s), Code(2, u"v"_s, {}, u"3"_s)},
                        false);
    const QString file = path(u"book.qdc"_s);
    ASSERT_TRUE(SaveCodebookLibraryFile(model, file));
    QStringList lines;
    ASSERT_TRUE(LoadScrambledList(lines, path(u"book.tcb"_s)));
    EXPECT_EQ(lines, model.CodebookLines(true));
    EXPECT_EQ(lines.at(0), u"Work\t0"_s);

    CodebookModel read;
    read.ParseCodebook(lines, false);
    ASSERT_EQ(read.count(), model.count());
    for (int i = 0; i < model.count(); ++i) {
        // A library category line holds only name and state, such as Work, a TAB and 0. Its
        // description is therefore expected empty and its colour the default, while codes must
        // match in full.
        CodebookItem expected = model.item(i);
        if (!expected.isCode()) {
            expected.columns[DescriptionColumn].clear();
            expected.colour = DefaultCodeColour;
        }
        EXPECT_EQ(read.item(i), expected) << i;
    }
    EXPECT_EQ(CodebookLibraryFileName(u"/a/b.txt"_s, 2), u"/a/b.qdc"_s);
    EXPECT_EQ(CodebookLibraryFileName(u"/a/b"_s, 1), u"/a/b.tcb"_s);
}

// Names that begin with no-break spaces (U+00A0 also guards a leading double quote) come back whole,
// however often the codebook is saved and read: the settings file of a damaged project and a library.
TEST_F(CodebookStorageTest, NamesOfNoBreakSpacesComeBackWhole)
{
    const QString settings = path(u"TesseraProj.nvj"_s);
    // Works on a copy in the temporary folder, because the case saves over it.
    ASSERT_TRUE(write(settings, read(QDir(TestDataFolder()).filePath(u"codebook/no_break_space_name.project_files"_s))));
    CodebookModel model;
    ASSERT_TRUE(LoadCodebook(settings, model, false));
    const QStringList first = Outline(model);
    const QString spaces(30, Marker::QuoteGuard);
    ASSERT_TRUE(first.contains(spaces + u" 0"_s)) << first.join(u'|').toStdString();
    const QString quoted = Marker::QuoteGuard + u"\"quoted\""_s;
    // Merged in, so the names from the file stay. The additions are a name made only of guards,
    // one with guards before its text, a quote behind a guard and a bare leading quote.
    model.ParseCodebook({Category(0, spaces), Code(1, spaces + u"x"_s), Code(1, quoted), Code(1, u"\"plain"_s)}, true);
    const QStringList expected = Outline(model);
    // The model is reloaded from its own file in each round, so a guard lost or added per pass
    // would build up and show.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(SaveCodebook(model, settings));
        ASSERT_TRUE(LoadCodebook(settings, model, false));
        EXPECT_EQ(Outline(model), expected) << round;
        ASSERT_TRUE(SaveCodebookLibraryFile(model, path(u"book.tcb"_s)));
        QStringList lines;
        ASSERT_TRUE(LoadScrambledList(lines, path(u"book.tcb"_s)));
        CodebookModel library;
        library.ParseCodebook(lines, false);
        EXPECT_EQ(library.count(), model.count());
        for (int i = 0; i < model.count(); ++i)
            EXPECT_EQ(library.item(i).text, model.item(i).text) << i;
    }

    // Merged into itself, the library adds nothing: a name written with its guard finds its item.
    const int items = model.count();
    model.ParseCodebook(model.CodebookLines(true), true);
    EXPECT_EQ(model.count(), items) << Outline(model).join(u'|').toStdString();

    // A line break a damaged file left inside a name does not stay (written back, it would be another name).
    model.ParseCodebook({Category(0, u"Broken"_s), Code(1, u"line\rbreak"_s)}, false);
    EXPECT_EQ(Outline(model), (QStringList{u"Broken 0"_s, u"  linebreak 2"_s}));
}

TEST(CodebookColours, CodesOrCodersGiveTheColours)
{
    CodebookModel model;
    model.ParseCodebook({Category(0, u"A"_s), Code(1, u"Stress"_s, {}, u"2"_s, u"65280"_s), Code(1, u"x"_s, {}, u"2"_s,
                                                                                                    u"bad"_s)},
                        false);
    IniFile settings;
    ColorList colours = GetColorList(model, false, settings);
    // Look-up ignores case. An unreadable colour and an unknown name both give DefaultCodeColour,
    // and the category A is not in the list.
    EXPECT_EQ(colours.colorOf(u"STRESS"_s), WinColor(65280));
    EXPECT_EQ(colours.colorOf(u"x"_s), DefaultCodeColour);
    EXPECT_EQ(colours.colorOf(u"missing"_s), DefaultCodeColour);
    EXPECT_EQ(colours.names(), (QStringList{u"Stress"_s, u"x"_s}));

    // By coder: a project without stored users gives no colours at all.
    EXPECT_EQ(GetColorList(model, true, settings).count(), 0);
    // One stored user gives that user's colour; a colour that is no number gives 0.
    ProjectUsers users;
    users.coders = {CoderRecord{u"Ann"_s, u"pw"_s, QString(20, u'1'), u"16711680"_s}};
    ASSERT_TRUE(WriteProjectUsers(settings, users));
    colours = GetColorList(model, true, settings);
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(colours.colorOf(u"ann"_s), WinColor(16711680));
    users.coders.append(CoderRecord{u"Bob"_s, QString(), QString(20, u'0'), u"blue"_s});
    ASSERT_TRUE(WriteProjectUsers(settings, users));
    colours = GetColorList(model, true, settings);
    EXPECT_EQ(colours.colorOf(u"Bob"_s, 1), WinColor(0));
}

} // namespace
