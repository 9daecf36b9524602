/*
 * Checks the text and position rules behind editing codings: counting and matching mark names,
 * recoding a name, and resizing or cutting coded text. The rules are called as plain functions on
 * literal values, so no window or document is opened and the tests share no state. Positions count
 * the mark objects as well as the characters, which is why a coding's text starts one position
 * after its start object. The resize and removal rules run through tables of cases whose label is
 * printed when a row fails.
 */
#include "mainwin/coding_edit_rules.h"

#include "support/qt_printers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RemoveCodeEntries, CountsPerCodeSortedAndComeBackWhole)
{
    // "Alpha (old)" and "Alpha" must stay separate codes, and "Plain" has no colon, so the whole
    // name counts as its code. The input is unsorted, which makes the order in the expected list a
    // result of the count.
    const QStringList names{u"Zeta:1:a:10"_s, u"Alpha (old):1:a:11"_s, u"Alpha:1:a:12"_s,
                            u"Zeta:1:a:13"_s, u"Plain"_s};
    const QList<CodeCodingCount> counts = CountCodingsPerCode(names);
    const QList<CodeCodingCount> expected{{u"Alpha"_s, 1}, {u"Alpha (old)"_s, 1}, {u"Plain"_s, 1}, {u"Zeta"_s, 2}};
    EXPECT_EQ(counts, expected);
    // An entry must lead back to its code. "Alpha (old) (1)" has to lose just its last bracket,
    // because cutting at the first one would give "Alpha".
    for (const CodeCodingCount &count : counts)
        EXPECT_EQ(CodeOfRemoveCodeEntry(RemoveCodeEntry(count)), count.code);
    EXPECT_EQ(RemoveCodeEntry({u"Alpha (old)"_s, 1}), u"Alpha (old) (1)"_s);
}

TEST(RemoveCodeEntries, NamesOfACodeMatchCodeAndColonExactly)
{
    // Near misses for "Alpha": a different case, a bracketed suffix and a longer word. A plain
    // prefix test would also take "Alpha (old):3" and "AlphaBeta:4".
    const QStringList names{u"Alpha:1"_s, u"alpha:2"_s, u"Alpha (old):3"_s, u"AlphaBeta:4"_s, u"Alpha:5"_s};
    EXPECT_EQ(MarkNamesOfCode(names, u"Alpha"_s), (QStringList{u"Alpha:1"_s, u"Alpha:5"_s}));
    EXPECT_EQ(MarkNamesOfCode(names, u"Alpha (old)"_s), QStringList{u"Alpha (old):3"_s});
}

TEST(RecodeName, KeepsEverythingFromTheFirstColon)
{
    // The note at the end has a colon of its own, so splitting at the last colon would lose the
    // fields between.
    EXPECT_EQ(RecodedMarkName(u"Old:45000:ann:7:0:a note: with colon"_s, u"New"_s),
              u"New:45000:ann:7:0:a note: with colon"_s);
    EXPECT_EQ(RecodedMarkName(u"Bare"_s, u"New"_s), u"New"_s);
}

// A document of 20 positions whose mark objects are at the positions given.
struct StepCase
{
    const char *what;
    // A span is a start and a length, so moving the start by one must also change the length by
    // one to keep the end in place.
    SelectionSpan span;
    ResizeButton button;
    QSet<int> objects;
    SelectionSpan expected;
};

TEST(ResizeStepRule, MovesOverMarkObjectsAtMostTenNeverPastAnEnd)
{
    // A step passes over mark objects until it has passed one real character. From {5, 3} with
    // objects at 4 and 3, the start goes over both and over the character at 2; the end stays at
    // 8, giving {2, 6}. Moving right, {5, 4} with an object at 6 starts at 7, past the object.
    const StepCase cases[] = {
        {"start left, plain", {5, 3}, ResizeButton::StartLeft, {}, {4, 4}},
        {"start left over two objects", {5, 3}, ResizeButton::StartLeft, {4, 3}, {2, 6}},
        {"start left stops at the document start", {0, 3}, ResizeButton::StartLeft, {}, {0, 3}},
        {"start left over objects up to the start", {2, 3}, ResizeButton::StartLeft, {0, 1}, {0, 5}},
        {"start right", {5, 3}, ResizeButton::StartRight, {}, {6, 2}},
        {"start right keeps one character", {5, 1}, ResizeButton::StartRight, {}, {5, 1}},
        {"start right over an object", {5, 4}, ResizeButton::StartRight, {6}, {7, 2}},
        {"end left", {5, 3}, ResizeButton::EndLeft, {}, {5, 2}},
        {"end left keeps one character", {5, 2}, ResizeButton::EndLeft, {5}, {5, 1}},
        {"end right", {5, 3}, ResizeButton::EndRight, {}, {5, 4}},
        {"end right over an object", {5, 3}, ResizeButton::EndRight, {8}, {5, 5}},
        {"end right stops at the document end", {15, 5}, ResizeButton::EndRight, {}, {15, 5}},
        {"end right over objects up to the end", {10, 5}, ResizeButton::EndRight, {15, 16, 17, 18, 19}, {10, 10}},
    };
    for (const StepCase &c : cases) {
        const SelectionSpan got = ResizeStep(c.span, c.button, 20, [&](int pos) { return c.objects.contains(pos); });
        EXPECT_EQ(got, c.expected) << c.what << ": " << got.start << "," << got.length;
    }
}

TEST(ResizeStepRule, OneStepMovesAtMostTenCharacters)
{
    // With nothing but objects around, no character ever ends the step, so the limit of ten does:
    // 50 becomes 40 and the length grows from 3 to 13.
    const auto allObjects = [](int) { return true; };
    EXPECT_EQ(ResizeStep({50, 3}, ResizeButton::StartLeft, 100, allObjects), (SelectionSpan{40, 13}));
    EXPECT_EQ(ResizeStep({50, 3}, ResizeButton::EndRight, 100, allObjects), (SelectionSpan{50, 13}));
    EXPECT_EQ(ResizeStep({50, 30}, ResizeButton::StartRight, 100, allObjects), (SelectionSpan{60, 20}));
}

struct CorrectionCase
{
    const char *what;
    SelectionSpan oldSpan;
    SelectionSpan newSpan;
    SelectionSpan expected;
};

// Old coding: start object at 9, text 10..19, end object at 20.
TEST(ResizeCorrection, FollowsTheRemovedObjects)
{
    // Removing the start object at 9 shifts later positions down by one, and removing the end
    // object at 20 shifts those after it by one more. For {7, 16} the start 7 stays and the end 23
    // becomes 21, so the length is 14.
    const SelectionSpan coding{10, 10};
    const CorrectionCase cases[] = {
        {"unchanged edges", coding, {10, 10}, {9, 10}},
        {"start out over its object", coding, {8, 12}, {8, 11}},
        {"start in", coding, {12, 8}, {11, 8}},
        {"end out over its object", coding, {10, 12}, {9, 11}},
        {"end in", coding, {10, 7}, {9, 7}},
        {"both out", coding, {7, 16}, {7, 14}},
        {"both in", coding, {12, 4}, {11, 4}},
        // A nested coding's objects stay where they are: only the resized coding's two objects count.
        {"nested coding inside, both out", coding, {8, 14}, {8, 12}},
        // The whole selection moved before the old start object: nothing of it is removed.
        {"selection before the old start", {10, 1}, {6, 2}, {6, 2}},
    };
    for (const CorrectionCase &c : cases) {
        const SelectionSpan got = ResizeAfterMarkRemoved(c.oldSpan, c.newSpan);
        EXPECT_EQ(got, c.expected) << c.what << ": " << got.start << "," << got.length;
    }
}

struct RemovalCase
{
    const char *what;
    // The selection runs from "from" up to but not including "to", while a coding is given by the
    // positions of its two objects.
    int from;
    int to;
    QList<CodingObjects> codings;
    QStringList taken;
    QList<TextRange> ranges;
};

// The coding "C" has its start object at 10, its text 11..19 and its end object at 20.
TEST(SelectionRemovalRule, TakesCodingsThatLoseTextAndBeginOrEndInside)
{
    const QList<CodingObjects> c{{u"C"_s, 10, 20}};
    // A coding that merely touches the selection is kept, and its object is left out of the range:
    // 20 to 25 becomes 21 to 25. With 13 to 16 the coding surrounds the cut and survives with less
    // text. An exact match, 11 to 20, takes the coding although both of its objects lie outside
    // the range.
    const RemovalCase cases[] = {
        {"touching before: ends where the selection starts", 20, 25, c, {}, {{21, 25}}},
        {"touching after: starts where the selection ends", 5, 11, c, {}, {{5, 10}}},
        {"touching before, selection after its object", 21, 25, c, {}, {{21, 25}}},
        {"inside the selection", 8, 22, c, {u"C"_s}, {{8, 22}}},
        {"containing the selection", 13, 16, c, {}, {{13, 16}}},
        {"cut in two, its start side", 5, 15, c, {u"C"_s}, {{5, 15}}},
        {"cut in two, its end side", 15, 25, c, {u"C"_s}, {{15, 25}}},
        {"end but not start", 18, 21, c, {u"C"_s}, {{18, 21}}},
        {"its text exactly", 11, 20, c, {u"C"_s}, {{11, 20}}},
        {"an empty coding at the selection's start", 11, 15, {{u"E"_s, 10, 11}}, {}, {{12, 15}}},
        {"an empty coding at the selection's end", 5, 11, {{u"E"_s, 10, 11}}, {}, {{5, 10}}},
        {"an empty coding inside", 5, 15, {{u"E"_s, 10, 11}}, {u"E"_s}, {{5, 15}}},
        {"empty selection", 12, 12, c, {}, {}},
        {"two touching codings around the selection", 20, 31,
         {{u"A"_s, 10, 20}, {u"B"_s, 30, 40}}, {}, {{21, 30}}},
    };
    for (const RemovalCase &r : cases) {
        const SelectionRemoval got = DecideSelectionRemoval(r.from, r.to, r.codings);
        EXPECT_EQ(got.takenNames, r.taken) << r.what;
        EXPECT_EQ(got.ranges, r.ranges) << r.what;
    }
}

} // namespace
