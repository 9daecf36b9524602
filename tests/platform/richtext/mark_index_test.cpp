// The index of marks a RichTextDocument keeps: every answer it gives must equal a walk of the same
// text, through edits of every kind, with and without a layout attached, and through undo and redo.

#include "platform/richtext/rich_text_document.h"

#include "richtext_test_support.h"
#include "support/qt_printers.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QHashSeed>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>

using namespace Qt::StringLiterals;

// Stands outside the unnamed namespace, where googletest finds it by argument-dependent lookup
// when a comparison fails. The two numbers are the positions of the mark's two objects, not of its
// text: a bookmark A over "alpha" at the start of a document prints as A[0,6], with the text at 1
// to 5.
void PrintTo(const TextMark &mark, std::ostream *os)
{
    *os << (mark.kind == MarkKind::Hyperlink ? "@" : "") << mark.name.toStdString() << '[' << mark.startPos << ','
        << mark.endPos << ']';
}

namespace {

// Compares what the index answers with a walk of a plain copy of the document.
void ExpectIndexMatchesWalk(const RichTextDocument &document, const char *where)
{
    // The helper runs many times in one test, so each failure needs the label of its call. An
    // ASSERT in here leaves only this helper; the caller goes on unless it checks for failures
    // itself.
    SCOPED_TRACE(where);
    // clone() without a parent hands the copy to the caller, and the unique_ptr deletes it on
    // every way out, a failed ASSERT included.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    // If the copy were a RichTextDocument as well, the free functions could be answered from an
    // index, and the comparison would prove nothing.
    ASSERT_EQ(qobject_cast<RichTextDocument *>(copy.get()), nullptr);   // the copy is walked
    int objects = 0;
    // characterCount() includes the final paragraph separator, so the loop also asks about the
    // last position of the text.
    for (int pos = 0; pos < copy->characterCount(); ++pos) {
        const std::optional<MarkObjectInfo> walked = MarkObjectAt(copy.get(), pos);
        const std::optional<MarkObjectInfo> indexed = document.markObjectAt(pos);
        // Must be an ASSERT: the lines below read both optionals, which is only valid once they
        // agree on holding a value.
        ASSERT_EQ(walked.has_value(), indexed.has_value()) << "at " << pos;
        if (!walked)
            continue;
        ++objects;
        EXPECT_EQ(walked->name, indexed->name) << "at " << pos;
        EXPECT_EQ(walked->edge, indexed->edge) << "at " << pos;
        EXPECT_EQ(walked->kind, indexed->kind) << "at " << pos;
        // Only a start is asked for its end here. Random deletions can leave a start without its
        // partner, and then both sides still have to give the same answer.
        if (walked->edge == MarkEdge::Start) {
            EXPECT_EQ(FindMarkEnd(copy.get(), pos), document.findMarkEnd(pos)) << "at " << pos;
        }
    }
    // The loop compares only positions that exist; the total also shows entries the index still
    // holds beyond them or counts twice.
    EXPECT_EQ(objects, document.markObjectCount());
    for (const MarkKind kind : {MarkKind::Bookmark, MarkKind::Hyperlink}) {
        const QList<TextMark> walked = ListMarks(copy.get(), kind);
        EXPECT_EQ(walked, document.marks(kind));
        for (const TextMark &mark : walked) {
            // Several marks can share a name. The walk and the index must then pick the same one
            // of them, not just one that fits.
            EXPECT_EQ(FindMark(copy.get(), kind, mark.name), document.findMark(kind, mark.name));
            EXPECT_EQ(document.findMarkStart(mark.endPos), mark.startPos);
        }
        // The marks overlapping a range: ranges at the start, around each mark's edges and at the end.
        QList<std::pair<int, int>> ranges{{0, 1}, {0, copy->characterCount()}, {copy->characterCount() - 1, copy->characterCount()}};
        // Three ranges for each mark: its start object alone, from its end object onwards, and its
        // text less a character on either side. Some run past the end of the document, and for a
        // mark with one character or none the third is reversed: text start 3 and end 4 give 4..3.
        // The index must treat those by the same rule as below.
        for (const TextMark &mark : walked)
            ranges << std::pair(mark.startPos, mark.startPos + 1) << std::pair(mark.endPos, mark.endPos + 3)
                   << std::pair(mark.textStart() + 1, mark.endPos - 1);
        for (const auto &[from, to] : ranges) {
            QList<TextMark> expected = walked;
            // Ranges are half open, and it is the mark's text that counts, not its objects. For
            // A[0,6] the text starts at 1: range 0..1 misses it because 1 >= 1, 1..2 meets it, and
            // 6..9 misses it because 6 <= 6. The init captures copy from and to because a C++17
            // lambda cannot capture structured bindings by name.
            expected.removeIf([from = from, to = to](const TextMark &mark) { return mark.textStart() >= to || mark.endPos <= from; });
            EXPECT_EQ(document.marksOverlapping(kind, from, to), expected) << from << ".." << to;
        }
    }
}

// The marks: one at the very start, one in the middle inside another and across a paragraph break,
// one closing the text; hyperlinks and repeated names around them.
const QString Layout = u"[A>alpha<A] one [@http://a>two<@http://a] [O>three [M>mid|dle<M] four<O] [R>five<R]|"
                       u"six [R>seven<R] eight [Z>omega<Z]"_s;

// Before and After mean outside the mark's two objects, Inside means between them. The order of
// the values is used as an index into the table of names below.
enum class Edit { InsertBefore, InsertInside, InsertAfter, DeleteBefore, DeleteInside, DeleteAfter, BreakInside };

// One run of the edit test: the bookmark of Layout to edit around, the edit, and whether a layout
// is attached before the document is built.
struct IndexCase {
    const char *target;
    Edit edit;
    bool layout;
};

// The text becomes part of the test's name, such as A_InsertBefore_Layout, so it may hold only
// letters, digits and underscores and must differ for each case.
std::ostream &operator<<(std::ostream &os, const IndexCase &c)
{
    // Indexed by the value of Edit: a new edit needs its name here at the same place as in the
    // enum.
    static const char *edits[] = {"InsertBefore", "InsertInside", "InsertAfter", "DeleteBefore",
                                  "DeleteInside", "DeleteAfter", "BreakInside"};
    return os << c.target << '_' << edits[int(c.edit)] << (c.layout ? "_Layout" : "_Detached");
}

// Holds no state; it only carries the parameter. Each case builds its own document.
class MarkIndexEdits : public ::testing::TestWithParam<IndexCase>
{
};

// One document goes through the whole chain: edit, rename, undo, redo, removal, undo, removal with
// the text, undo. Each stage starts from what the one before left, so the undo steps are also what
// puts the marks back for the next stage, and moving a stage changes what the later ones find.
TEST_P(MarkIndexEdits, MarksKeepTheirNamesAndSpansThroughEditsAroundThem)
{
    const IndexCase param = GetParam();
    const QString target = QString::fromLatin1(param.target);
    RichTextDocument document;
    // documentLayout() creates the layout when there is none yet. Asking before the build means
    // that the build itself already runs with a layout attached.
    if (param.layout)
        document.documentLayout();
    BuildDocument(&document, Layout);
    ExpectIndexMatchesWalk(document, "built");

    // value() throws when the mark is missing, which ends the case at once instead of editing at
    // meaningless positions.
    const TextMark before = document.findMark(MarkKind::Bookmark, target).value();
    const QString text = MarkText(&document, before);
    // The other marks are noted as name=text rather than by position, because an edit moves the
    // positions of all that follows it. Every mark with the target's name is left out, so for R
    // both of them are.
    const QStringList others = [&] {
        QStringList spans;
        for (const TextMark &mark : document.marks())
            if (mark.name != target)
                spans << mark.name + u'=' + MarkText(&document, mark);
        return spans;
    }();

    // The edit, made as a user makes it.
    QTextCursor cursor(&document);
    // Stays the old text unless the edit falls between the mark's objects; an insertion right at
    // the outer edge of an object must not become part of the mark.
    QString expected = text;
    // The position of the final paragraph separator, which cannot be deleted; it bounds the
    // deletion after the mark.
    const int last = document.characterCount() - 1;
    switch (param.edit) {
    case Edit::InsertBefore:
        cursor.setPosition(before.startPos);
        cursor.insertText(u"xyz"_s);
        break;
    // One character into the text, so that it is clear of both objects: "alpha" becomes
    // "axyzlpha".
    case Edit::InsertInside:
        cursor.setPosition(before.textStart() + 1);
        cursor.insertText(u"xyz"_s);
        expected.insert(1, u"xyz"_s);
        break;
    case Edit::InsertAfter:
        cursor.setPosition(before.endPos + 1);
        cursor.insertText(u"xyz"_s);
        break;
    // A starts at position 0 and has nothing before it; that case goes on with the document
    // unedited.
    case Edit::DeleteBefore:
        if (before.startPos > 0) {
            cursor.setPosition(before.startPos - 1);
            cursor.deleteChar();
        }
        break;
    case Edit::DeleteInside:
        cursor.setPosition(before.textStart());
        cursor.deleteChar();
        expected.remove(0, 1);
        break;
    // Z closes the text, so endPos + 1 is already the final separator and nothing is deleted.
    // After the first R comes the paragraph break, and deleting that joins the two paragraphs
    // inside no mark.
    case Edit::DeleteAfter:
        if (before.endPos + 1 < last) {
            cursor.setPosition(before.endPos + 1);
            cursor.deleteChar();
        }
        break;
    // A break inside a mark reads as "\r\n" in its text, so "alpha" is expected as "al\r\npha". M
    // holds a break already and then spans three paragraphs.
    case Edit::BreakInside:
        cursor.setPosition(before.textStart() + 2);
        cursor.insertBlock();
        expected.insert(2, u"\r\n"_s);
        break;
    }
    ExpectIndexMatchesWalk(document, "edited");

    // Found and selected with its span.
    const std::optional<TextMark> found = document.findMark(MarkKind::Bookmark, target);
    ASSERT_TRUE(found);
    EXPECT_EQ(MarkText(&document, *found), expected);
    QTextCursor selection(&document);
    ASSERT_TRUE(document.selectMark(selection, MarkKind::Bookmark, target));
    EXPECT_EQ(SelectionPlainText(selection), expected);
    // With the last argument true the selection takes in both objects: from the start object to
    // one past the end object. Without it, as above, only the text is selected.
    ASSERT_TRUE(document.selectMark(selection, MarkKind::Bookmark, target, true));
    EXPECT_EQ(selection.selectionStart(), found->startPos);
    EXPECT_EQ(selection.selectionEnd(), found->endPos + 1);
    // The other marks kept theirs (an edit before a mark that covers the target's edge counts for it).
    for (const QString &span : others) {
        const QString name = span.section(u'=', 0, 0);
        // These edits change the text between the target's objects, and O surrounds M, so O's text
        // rightly changes along with M's.
        if (param.edit == Edit::InsertInside || param.edit == Edit::DeleteInside || param.edit == Edit::BreakInside)
            continue;
        bool present = false;
        for (const TextMark &mark : document.marks())
            present = present || (mark.name + u'=' + MarkText(&document, mark)) == span;
        // O is excused because edits just outside M still fall inside O. The name alone decides,
        // so O is excused for the other targets too.
        EXPECT_TRUE(present || name == u"O"_s) << span.toStdString();
    }

    // Renamed: the same span under the new name.
    const int objects = document.markObjectCount();
    // The result counts objects, two for each mark. R names two marks, and both are renamed, hence
    // 4.
    EXPECT_EQ(document.renameMarks(MarkKind::Bookmark, target, u"renamed"_s), target == u"R"_s ? 4 : 2);
    ExpectIndexMatchesWalk(document, "renamed");
    const std::optional<TextMark> renamed = document.findMark(MarkKind::Bookmark, u"renamed"_s);
    ASSERT_TRUE(renamed);
    // A renamed object takes the place of the old one, so neither the positions nor the number of
    // objects may move.
    EXPECT_EQ(renamed->startPos, found->startPos);
    EXPECT_EQ(renamed->endPos, found->endPos);
    EXPECT_FALSE(document.findMark(MarkKind::Bookmark, target));
    EXPECT_EQ(document.markObjectCount(), objects);

    // Undone and redone.
    document.undo();
    ExpectIndexMatchesWalk(document, "rename undone");
    // Compares name and both positions with the mark found before the rename, so a single undo has
    // to restore all of it.
    EXPECT_EQ(document.findMark(MarkKind::Bookmark, target), found);
    document.redo();
    ExpectIndexMatchesWalk(document, "rename redone");

    // Removed: the text stays, the objects go.
    const QString plain = PlainTextOfRange(&document, 0, document.characterCount()).remove(u'\x02').remove(u'\x03');
    EXPECT_EQ(document.removeMarks(MarkKind::Bookmark, u"renamed"_s), target == u"R"_s ? 4 : 2);
    ExpectIndexMatchesWalk(document, "removed");
    EXPECT_EQ(PlainTextOfRange(&document, 0, document.characterCount()).remove(u'\x02').remove(u'\x03'), plain);
    // Brings the marks called "renamed" back; the removal with text below needs one to work on.
    document.undo();
    ExpectIndexMatchesWalk(document, "removal undone");

    // Removed with its text: marks reaching outside keep the rest of theirs.
    ASSERT_TRUE(document.removeMarkWithText(MarkKind::Bookmark, u"renamed"_s));
    ExpectIndexMatchesWalk(document, "removed with text");
    // The search is only valid because the text of each target occurs nowhere else in Layout. For
    // R one mark goes with its text and the other R has a different word.
    EXPECT_FALSE(PlainTextOfRange(&document, 0, document.characterCount()).contains(expected));
    document.undo();
    ExpectIndexMatchesWalk(document, "removal with text undone");
    EXPECT_EQ(MarkText(&document, document.findMark(MarkKind::Bookmark, u"renamed"_s).value()), expected);
}

// Four targets, seven edits and both layout settings make 56 cases. A opens the text, M lies
// inside O and crosses a paragraph break, Z closes the text, and R is a name used twice.
std::vector<IndexCase> AllIndexCases()
{
    std::vector<IndexCase> cases;
    for (const char *target : {"A", "M", "Z", "R"}) {
        for (const Edit edit : {Edit::InsertBefore, Edit::InsertInside, Edit::InsertAfter, Edit::DeleteBefore,
                                Edit::DeleteInside, Edit::DeleteAfter, Edit::BreakInside}) {
            for (const bool layout : {false, true})
                cases.push_back(IndexCase{target, edit, layout});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(StartMiddleEnd, MarkIndexEdits, ::testing::ValuesIn(AllIndexCases()),
                         [](const ::testing::TestParamInfo<IndexCase> &info) {
                             // Without this the cases would be numbered. The stream operator above
                             // gives the name, so a failing case can be picked out with a test
                             // filter.
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

// Random edits of every kind a document meets; after each the index must equal a walk.
void RunRandomEdits(bool layout, quint32 seed)
{
    RichTextDocument document;
    if (layout)
        document.documentLayout();
    BuildDocument(&document, Layout);
    // A fixed seed makes the run repeatable, so the step and kind in a failure message can be
    // reached again. Adding or removing a draw anywhere changes every later step.
    QRandomGenerator random(seed);
    // Few names for many steps, so that marks soon share names, overlap and get renamed into each
    // other.
    const QStringList names = {u"A"_s, u"M"_s, u"R"_s, u"N"_s, u"new"_s};
    // Gives 0 to characterCount() - room - 1. With 10 characters position() reaches 9, the last
    // place a cursor can stand, and position(1) reaches 8, which leaves a character to select. The
    // max keeps the bound at 1 for an empty document, where the only answer is 0.
    auto position = [&](int room = 0) { return random.bounded(std::max(1, document.characterCount() - room)); };
    for (int step = 0; step < 250; ++step) {
        const int kind = random.bounded(15);
        QTextCursor cursor(&document);
        switch (kind) {
        case 0:
        case 1:
            cursor.setPosition(position());
            // The upper bound is exclusive: one to five letters.
            cursor.insertText(u"typed"_s.left(random.bounded(1, 6)));
            break;
        // The range may take one object of a mark and leave its partner; the walk and the index
        // must agree on such halves too. The min keeps the end at the last cursor position.
        case 2: {
            const int from = position(1);
            cursor.setPosition(from);
            cursor.setPosition(std::min(document.characterCount() - 1, from + random.bounded(1, 12)),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            break;
        }
        case 3: {
            const int from = position(1);
            cursor.setPosition(from);
            // The length may be 0, so marks are also inserted at a bare cursor without a
            // selection.
            cursor.setPosition(std::min(document.characterCount() - 1, from + random.bounded(0, 10)),
                               QTextCursor::KeepAnchor);
            document.insertMark(cursor, random.bounded(4) == 0 ? MarkKind::Hyperlink : MarkKind::Bookmark,
                                names.at(random.bounded(int(names.size()))));
            break;
        }
        case 4:
            document.removeMarks(MarkKind::Bookmark, names.at(random.bounded(int(names.size()))));
            break;
        case 5:
            document.removeMarkWithText(MarkKind::Bookmark, names.at(random.bounded(int(names.size()))));
            break;
        case 6:
            // Both names are drawn freely: the old one may not exist, the two may be equal, and a
            // rename may merge two names into one.
            document.renameMarks(MarkKind::Bookmark, names.at(random.bounded(int(names.size()))),
                                 names.at(random.bounded(int(names.size()))));
            break;
        case 7:
            document.undo();
            break;
        case 8:
            document.redo();
            break;
        case 9: {
            // Formatting over a range that may hold objects.
            const int from = position(1);
            cursor.setPosition(from);
            cursor.setPosition(std::min(document.characterCount() - 1, from + random.bounded(1, 20)),
                               QTextCursor::KeepAnchor);
            QTextCharFormat bold;
            bold.setFontWeight(random.bounded(2) ? QFont::Bold : QFont::Normal);
            // Merging sets only the weight and leaves the other format properties of each
            // character, those of the objects included.
            cursor.mergeCharFormat(bold);
            break;
        }
        case 10:
            cursor.setPosition(position());
            cursor.insertBlock();
            break;
        case 11: {
            // A caller's edit block: several edits reported as one change when it ends.
            cursor.beginEditBlock();
            cursor.setPosition(position());
            cursor.insertText(u"ab"_s);
            // Drawn after the insertion, so it lies within the grown document and the deletion may
            // hit the letters just typed.
            const int from = position(1);
            cursor.setPosition(from);
            cursor.setPosition(std::min(document.characterCount() - 1, from + 3), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.endEditBlock();
            break;
        }
        case 12: {
            // An operation inside a caller's edit block, and a question asked before the block ends.
            cursor.beginEditBlock();
            QTextCursor mark(&document);
            mark.setPosition(position(1));
            document.insertMark(mark, MarkKind::Bookmark, names.at(random.bounded(int(names.size()))));
            // Qt reports the changes of an edit block when the outermost block ends, so an index
            // that waited for that report would answer here from the state before the insertion.
            ExpectIndexMatchesWalk(document, "inside a caller's block");
            cursor.setPosition(position());
            cursor.insertText(u"cd"_s);
            cursor.endEditBlock();
            break;
        }
        // Mostly does nothing: one time in eight it rebuilds the document, and one in eight of the
        // rest it sets plain text, so 49 of 64 draws pass. Replacing everything more often would
        // leave too little history for the other kinds.
        case 13:
            if (random.bounded(8) == 0)
                BuildDocument(&document, random.bounded(2) ? Layout : u"[N>n<N]"_s);
            else if (random.bounded(8) == 0)
                document.setPlainText(u"plain\ntext"_s);
            break;
        case 14: {
            // A paste of a stretch of the document itself, objects included.
            const int from = position(1);
            cursor.setPosition(from);
            cursor.setPosition(std::min(document.characterCount() - 1, from + random.bounded(1, 15)),
                               QTextCursor::KeepAnchor);
            // Taken before the cursor moves: the fragment is a copy of the selected stretch.
            // Pasting it can double a whole mark, name included, or add a lone start or end.
            const QTextDocumentFragment stretch = cursor.selection();
            cursor.setPosition(position());
            cursor.insertFragment(stretch);
            break;
        }
        }
        const std::string where = "step " + std::to_string(step) + " kind " + std::to_string(kind);
        ExpectIndexMatchesWalk(document, where.c_str());
        // Stops at the first step that fails, since later ones would only repeat the difference.
        // The check covers the whole test, so after a failure the next seeds stop at their first
        // step too.
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace

TEST(MarkIndex, FollowsRandomEditsUndoAndRedoWithALayout)
{
    for (const quint32 seed : {1u, 2u, 3u})
        RunRandomEdits(true, seed);
}

TEST(MarkIndex, FollowsRandomEditsUndoAndRedoWithoutALayout)
{
    // Other seeds than with a layout, so the two tests do not repeat the same draws.
    for (const quint32 seed : {4u, 5u})
        RunRandomEdits(false, seed);
}

// Each edit that touches objects must give one signal with the names concerned, and
// allMarksChanged is kept for a replaced document. takeFirst() empties the spy again, which is why
// every count below is 1.
TEST(MarkIndex, ReportsTheNamesAnEditTouched)
{
    RichTextDocument document;
    document.documentLayout();
    BuildDocument(&document, Layout);
    (void)document.marks();
    // Attached after the build and a first question to the index, so neither adds to the counts.
    QSignalSpy touched(&document, &RichTextDocument::markObjectsChanged);
    QSignalSpy all(&document, &RichTextDocument::allMarksChanged);

    QTextCursor cursor(&document);
    cursor.setPosition(2);
    cursor.insertText(u"typed"_s);   // inside A, no object touched
    EXPECT_EQ(touched.count(), 0);

    EXPECT_EQ(document.renameMarks(MarkKind::Bookmark, u"M"_s, u"K"_s), 2);
    ASSERT_EQ(touched.count(), 1);
    // Both the new and the old name are reported, once each although two objects changed, and in
    // sorted order.
    EXPECT_EQ(touched.takeFirst().at(1).toStringList(), (QStringList{u"K"_s, u"M"_s}));

    // Deleting an object by hand reports its name too.
    const TextMark z = document.findMark(MarkKind::Bookmark, u"Z"_s).value();
    cursor.setPosition(z.endPos);
    // Removes only Z's end object; the start stays behind alone, and the name is reported all the
    // same.
    cursor.deleteChar();
    ASSERT_EQ(touched.count(), 1);
    EXPECT_EQ(touched.takeFirst().at(1).toStringList(), QStringList{u"Z"_s});
    document.undo();
    ASSERT_EQ(touched.count(), 1);
    EXPECT_EQ(touched.takeFirst().at(1).toStringList(), QStringList{u"Z"_s});
    EXPECT_EQ(all.count(), 0);

    document.setPlainText(u"gone"_s);
    EXPECT_GE(all.count(), 1);
    EXPECT_TRUE(document.marks().isEmpty());
}

// Placements are given in positions of the text before any mark goes in, and each adds two
// objects. The expected strings fix the order of objects that meet at one position: an end comes
// before the start of a following mark, and marks sharing an edge nest.
TEST(MarkIndex, InsertsManyMarksAsOneEdit)
{
    struct Case {
        const char *what;
        QList<MarkPlacement> placements;
        const char *expected;
    };
    // "abcdefgh": positions 0-8.
    const Case cases[] = {
        {"apart", {{1, 2, u"A"_s}, {4, 6, u"B"_s}}, "a[A>b<A]cd[B>ef<B]gh"},
        {"touching: the first ends before the next starts", {{1, 3, u"A"_s}, {3, 5, u"B"_s}}, "a[A>bc<A][B>de<B]fgh"},
        {"same start: they nest", {{2, 6, u"O"_s}, {2, 4, u"I"_s}}, "ab[O>[I>cd<I]ef<O]gh"},
        {"same end: they nest", {{2, 6, u"O"_s}, {4, 6, u"I"_s}}, "ab[O>cd[I>ef<I]<O]gh"},
        {"same range, given twice", {{3, 5, u"A"_s}, {3, 5, u"B"_s}}, "abc[A>[B>de<B]<A]fgh"},
        {"empty marks among others", {{0, 0, u"E"_s}, {0, 2, u"A"_s}, {2, 2, u"F"_s}, {8, 8, u"Z"_s}},
         "[E><E][A>ab<A][F><F]cdefgh[Z><Z]"},
        {"overlapping", {{1, 5, u"A"_s}, {3, 7, u"B"_s}}, "a[A>bc[B>de<A]fg<B]h"},
        {"outside the document gives nothing", {{3, 99, u"X"_s}, {-1, 2, u"Y"_s}, {1, 2, u"A"_s}}, "a[A>b<A]cdefgh"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool layout : {false, true}) {
            RichTextDocument document;
            if (layout)
                document.documentLayout();
            BuildDocument(&document, u"abcdefgh"_s);
            (void)document.marks();
            QSignalSpy touched(&document, &RichTextDocument::markObjectsChanged);
            const QList<TextMark> inserted = document.insertMarks(MarkKind::Bookmark, c.placements);
            EXPECT_EQ(Describe(&document), QString::fromLatin1(c.expected));
            ExpectIndexMatchesWalk(document, "inserted");
            // The marks returned are those the document holds, in the order given.
            for (const TextMark &mark : inserted) {
                // The returned positions must count all the objects inserted, not the placement as
                // given. In the first case B is placed at 4 to 6, but with A's two objects and its
                // own start before it, it is returned as [6,9].
                const QList<TextMark> named = document.marksNamed(MarkKind::Bookmark, mark.name);
                EXPECT_TRUE(named.contains(mark)) << mark.name.toStdString();
            }
            EXPECT_EQ(touched.count(), 1);
            document.undo();
            EXPECT_EQ(Describe(&document), u"abcdefgh"_s);
            ExpectIndexMatchesWalk(document, "undone");
            document.redo();
            EXPECT_EQ(Describe(&document), QString::fromLatin1(c.expected));
            ExpectIndexMatchesWalk(document, "redone");
        }
    }
}

TEST(MarkIndex, ManyMarksFarApartAreStillOneUndoStep)
{
    RichTextDocument document;
    document.documentLayout();
    document.setPlainText(QString(20000, u'x'));
    // D starts inside A and ends inside B, so the far groups of objects are tied together by one
    // mark.
    const QList<TextMark> inserted = document.insertMarks(
        MarkKind::Bookmark, {{10, 20, u"A"_s}, {9000, 9100, u"B"_s}, {19000, 19990, u"C"_s}, {15, 9050, u"D"_s}});
    ASSERT_EQ(inserted.size(), 4);
    ExpectIndexMatchesWalk(document, "inserted");
    EXPECT_EQ(document.marks().size(), 4);
    for (const TextMark &mark : inserted)
        EXPECT_EQ(document.findMark(MarkKind::Bookmark, mark.name), mark);
    document.undo();
    ExpectIndexMatchesWalk(document, "undone");
    EXPECT_TRUE(document.marks().isEmpty());
    EXPECT_EQ(document.characterCount(), 20001);
    document.redo();
    ExpectIndexMatchesWalk(document, "redone");
    // The insertion returns the marks in the order given, while marks() lists them by start: A at
    // 10, D at 15, B at 9000, C at 19000, hence the indices 0, 3, 1, 2.
    EXPECT_EQ(document.marks(), (QList<TextMark>{inserted.at(0), inserted.at(3), inserted.at(1), inserted.at(2)}));
}

// Removing marks of several names at once: objects far apart reach the layout one group at a time, close
// ones as one change; either way one undo step, the index in step, the text kept.
TEST(MarkIndex, RemovesTheMarksOfManyNamesAsOneUndoStep)
{
    const struct {
        const char *what;
        int marks;
        int every;
    } cases[] = {
        {"three marks far apart: a change each", 3, 9000},
        {"marks close together: one change", 40, 60},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        document.documentLayout();
        document.setPlainText(QString(c.marks * c.every + 100, u'x'));
        QList<MarkPlacement> placements;
        QStringList removed;
        for (int i = 0; i < c.marks; ++i) {
            const QString name = (i % 2 ? u"keep"_s : u"go"_s) + QString::number(i);
            placements.append({i * c.every + 5, i * c.every + 25, name});
            if (i % 2 == 0)
                removed.append(name);
        }
        // A name without marks among the others must neither add to the count nor stop the
        // removal.
        removed.append(u"no such mark"_s);
        ASSERT_EQ(document.insertMarks(MarkKind::Bookmark, placements).size(), c.marks) << c.what;
        const QList<TextMark> before = document.marks();
        const int characters = document.characterCount();
        // The even numbers go, so the half is rounded up: 2 of 3 marks, 20 of 40.
        const int goneMarks = (c.marks + 1) / 2;

        EXPECT_EQ(document.removeMarks(MarkKind::Bookmark, removed), 2 * goneMarks) << c.what;
        ExpectIndexMatchesWalk(document, c.what);
        EXPECT_EQ(document.marks().size(), c.marks - goneMarks) << c.what;
        for (const TextMark &mark : document.marks())
            EXPECT_TRUE(mark.name.startsWith(u"keep"_s)) << c.what;
        EXPECT_EQ(document.characterCount(), characters - 2 * goneMarks) << c.what;
        // toPlainText() gives an object replacement character for each object; without them
        // exactly the original text must remain.
        EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter).size(), c.marks * c.every + 100);

        document.undo();
        ExpectIndexMatchesWalk(document, c.what);
        EXPECT_EQ(document.marks(), before) << c.what << ": one undo step brings every mark back";
        EXPECT_EQ(document.removeMarks(MarkKind::Bookmark, QStringList{u"no such mark"_s}), 0) << c.what;
    }
}

// A cut with the codings it takes along: the text of the ranges and the named marks' objects outside
// them go in one edit and one undo step.
TEST(MarkIndex, RemovesTextAndTheNamedMarksAsOneUndoStep)
{
    const QString text = u"0123456789abcdefghijklmnopqrstuvwxyz"_s;
    const struct {
        const char *what;
        QList<std::pair<int, int>> ranges;   // over the text before the marks
        QStringList names;
        QString remaining;                   // the plain text afterwards
        QStringList marksLeft;
    } cases[] = {
        // A covers 2..8, B 10..20, C 22..30; the cut 5..15 takes A and B (their ends or starts inside).
        {"across two codings", {{5, 15}}, {u"A"_s, u"B"_s}, u"01234fghijklmnopqrstuvwxyz"_s, {u"C"_s}},
        {"two pieces and a far end", {{12, 14}, {24, 26}}, {u"B"_s, u"C"_s}, u"0123456789abefghijklmnqrstuvwxyz"_s, {u"A"_s}},
        {"text only", {{31, 33}}, {}, u"0123456789abcdefghijklmnopqrstuxyz"_s, {u"A"_s, u"B"_s, u"C"_s}},
        {"marks only", {}, {u"A"_s, u"no such mark"_s}, text, {u"B"_s, u"C"_s}},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        document.documentLayout();
        document.setPlainText(text);
        const QList<TextMark> placed = document.insertMarks(
            MarkKind::Bookmark, {{2, 8, u"A"_s}, {10, 20, u"B"_s}, {22, 30, u"C"_s}});
        ASSERT_EQ(placed.size(), 3);
        const QList<TextMark> before = document.marks();
        // The ranges in positions of the document with its marks: each object before a character moves it.
        const auto shifted = [](int textPos) {
            int pos = textPos;
            // An object placed at a text position stands before the character there, so an edge
            // equal to textPos counts. For the range 5..15: one edge (2) lies at or before 5,
            // giving 6, and three (2, 8, 10) at or before 15, giving 18. So 6..18 takes A's end
            // and B's start, while their partners lie outside and go only by name.
            for (const int edge : {2, 8, 10, 20, 22, 30})
                pos += edge <= textPos ? 1 : 0;
            return pos;
        };
        QList<std::pair<int, int>> ranges;
        for (const auto &[from, to] : c.ranges)
            ranges.append({shifted(from), shifted(to)});
        document.removeTextAndMarks(ranges, MarkKind::Bookmark, c.names);
        ExpectIndexMatchesWalk(document, c.what);
        EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter), c.remaining) << c.what;
        QStringList left;
        for (const TextMark &mark : document.marks())
            left.append(mark.name);
        EXPECT_EQ(left, c.marksLeft) << c.what;
        document.undo();
        ExpectIndexMatchesWalk(document, c.what);
        EXPECT_EQ(document.marks(), before) << c.what << ": one undo step brings text and marks back";
        EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter), text) << c.what;
    }
}

// Removing the marks of many names empties their lists in the index, and an empty list leaves the index's
// table of names while that table is walked. The table then moves a later entry back into the freed place;
// an entry whose place had wrapped round from the table's start is met a second time, and its positions
// were moved back twice. Whether that happens depends only on where the names fall in the table (on the
// hash seed, random in every run): with the seed fixed, many sets of names are tried, and every one must
// leave the index in step with the text.
TEST(MarkIndex, RemovingManyNamesKeepsTheIndexInStepWhereverTheNamesFallInItsTable)
{
    QHashSeed::setDeterministicGlobalSeed();
    // Restores the random seed for the tests that follow, on an early return from a failed ASSERT
    // too.
    const auto randomAgain = qScopeGuard([] { QHashSeed::resetRandomGlobalSeed(); });
    constexpr int marks = 40;
    constexpr int every = 30;
    int failedSets = 0;
    // The seed is fixed, so only the names vary where entries fall; the set number in each name
    // gives every round a new arrangement. The loop ends with the first set that fails.
    for (int set = 0; set < 300 && failedSets == 0; ++set) {
        RichTextDocument document;
        document.setPlainText(QString(marks * every + 10, u'x'));
        QList<MarkPlacement> placements;
        QStringList removed;
        for (int i = 0; i < marks; ++i) {
            const QString name = u"s%1m%2"_s.arg(set).arg(i);
            placements.append({i * every + 5, i * every + 20, name});
            if (i % 2 == 0)
                removed.append(name);
        }
        ASSERT_EQ(document.insertMarks(MarkKind::Bookmark, placements).size(), marks);
        // The result counts objects: 20 marks removed with two objects each is 40, the same number
        // as the marks inserted.
        ASSERT_EQ(document.removeMarks(MarkKind::Bookmark, removed), marks);
        const std::unique_ptr<QTextDocument> copy(document.clone());
        const QList<TextMark> walked = ListMarks(copy.get(), MarkKind::Bookmark);
        ASSERT_EQ(walked.size(), marks / 2);
        for (const TextMark &mark : walked) {
            // Asks only for the marks that stay, in all three directions: end from start, start
            // from end, and mark from name. Positions shifted once too often show up here without
            // a walk over every character in each of 300 sets.
            if (document.findMarkEnd(mark.startPos) != mark.endPos || document.findMarkStart(mark.endPos) != mark.startPos
                || document.findMark(MarkKind::Bookmark, mark.name) != mark) {
                ADD_FAILURE() << "names of set " << set << ": the index has " << mark.name.toStdString() << " ending at "
                              << document.findMarkEnd(mark.startPos) << ", the text at " << mark.endPos;
                ++failedSets;
                break;
            }
        }
    }
}
