/*
 * Checks how bookmarks and hyperlinks live inside a text document as pairs of one-character start
 * and end objects, and how inserting, listing, selecting, renaming and removing them affects
 * positions and text. A test writes its document as a short spec, where [X> is a start, <X] an
 * end, @ before a name makes a hyperlink and | ends a paragraph. BuildDocument turns the spec into
 * content, the call under test works on it, and many tests compare the result in the same notation
 * through Describe.
 */
#include "platform/richtext/rich_text_document.h"

#include "richtext_test_support.h"
#include "support/qt_printers.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Flattens marks to name=text strings in the order ListMarks gives them, so one comparison checks
// names, order and covered text.
QStringList Spans(const QTextDocument *document, MarkKind kind = MarkKind::Bookmark)
{
    QStringList spans;
    for (const TextMark &mark : ListMarks(document, kind))
        spans << mark.name + u'=' + MarkText(document, mark);
    return spans;
}

QTextCursor Select(QTextDocument *document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

TEST(RichTextDocument, PositionsCountObjectsAndParagraphEnds)
{
    RichTextDocument document;
    BuildDocument(&document, u"ab[X>cd|ef<X]g|"_s);
    // a b [X> c d | e f <X] g |  -> the first paragraph holds 5 characters and counts 6.
    const QList<TextMark> marks = document.marks();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks.first().startPos, 2);
    // The characters a and b, the start object, c, d and the paragraph end take 0 to 5, then e and
    // f take 6 and 7, so the end object is at 8. The text between is 8 - 2 - 1 = 5 long, paragraph
    // end included.
    EXPECT_EQ(marks.first().endPos, 8);
    EXPECT_EQ(marks.first().textLength(), 5);
    EXPECT_EQ(CharPosOfParagraph(document.findBlockByNumber(1)), 6);
    // Paragraph 1 starts at 6, so offset 2 is 8. The closing | opens an empty paragraph 2 at 11;
    // paragraph 3 does not exist and gives -1.
    EXPECT_EQ(ParagraphCharPos(&document, 1, 2), 8);
    EXPECT_EQ(ParagraphCharPos(&document, 2, 0), 11);
    EXPECT_EQ(ParagraphCharPos(&document, 3, 0), -1);
    EXPECT_EQ(ParagraphCharPos(&document, -1, 0), -1);
    EXPECT_EQ(CharPosOfParagraph(QTextBlock()), -1);
}

TEST(RichTextDocument, PlainTextShowsStartsAsTwoAndEndsAsThree)
{
    RichTextDocument document;
    BuildDocument(&document, u"a[X>b{v:secret}c[@http://x>d<@http://x]<X]e|f{img}g"_s);
    // The v item and the image leave nothing in the plain text, yet the v item still counts as one
    // position, which puts the two end objects selected below at 7 and 8.
    EXPECT_EQ(PlainTextOfRange(&document, 0, document.characterCount()),
              u"a\u0002bc\u0002d\u0003\u0003e\r\nfg"_s);
    EXPECT_EQ(MarkText(&document, document.marks().first()), u"bc\u0002d\u0003"_s);
    // A selection of objects only still reads as something.
    EXPECT_EQ(SelectionPlainText(Select(&document, 7, 9)), u"\u0003\u0003"_s);
    EXPECT_EQ(SelectionPlainText(QTextCursor(&document)), QString());
}

TEST(RichTextDocument, InsertsAroundTheSelectionAndEmptyCodings)
{
    RichTextDocument document;
    BuildDocument(&document, u"Hello big world"_s);
    QSignalSpy changed(&document, &RichTextDocument::marksChanged);

    QTextCursor cursor = Select(&document, 6, 9);
    // The start object goes in at 6 and pushes the selected text to 7 to 9, so the end object
    // lands at 10 and not at 9.
    const TextMark mark = document.insertMark(cursor, MarkKind::Bookmark, u"Code:1"_s);
    EXPECT_EQ(mark.startPos, 6);
    EXPECT_EQ(mark.endPos, 10);
    EXPECT_EQ(cursor.selectedText(), u"big"_s);   // the coded text stays selected
    EXPECT_EQ(Describe(&document), u"Hello [Code:1>big<Code:1] world"_s);

    QTextCursor empty(&document);
    empty.setPosition(0);
    const TextMark emptyMark = document.insertMark(empty, MarkKind::Bookmark, u"E"_s);
    EXPECT_EQ(emptyMark.textLength(), 0);
    EXPECT_EQ(Describe(&document), u"[E><E]Hello [Code:1>big<Code:1] world"_s);
    EXPECT_EQ(changed.count(), 2);

    // One undo step per insertion.
    document.undo();
    EXPECT_EQ(Describe(&document), u"Hello [Code:1>big<Code:1] world"_s);
}

TEST(RichTextDocument, ListsNestedOverlappingRepeatedAndEmptyMarks)
{
    const struct {
        const char *name;
        QString spec;
        QStringList spans;
    } cases[] = {
        {"nested", u"[A>a[B>b<B]c<A]"_s, {u"A=a\u0002b\u0003c"_s, u"B=b"_s}},
        {"overlapping", u"[A>a[B>b<A]c<B]"_s, {u"A=a\u0002b"_s, u"B=b\u0003c"_s}},
        {"repeated apart", u"[A>x<A] [A>y<A]"_s, {u"A=x"_s, u"A=y"_s}},
        {"repeated nested", u"[A>x[A>y<A]z<A]"_s, {u"A=x\u0002y\u0003z"_s, u"A=y"_s}},
        {"empty", u"a[A><A]b"_s, {u"A="_s}},
        {"orphans are no marks", u"<A]a[B>b[A>c"_s, {}},
        {"across paragraphs", u"a[A>b|c<A]d"_s, {u"A=b\r\nc"_s}},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        BuildDocument(&document, c.spec);
        EXPECT_EQ(Spans(&document), c.spans) << c.name;
    }
}

TEST(RichTextDocument, FindsTheEndOfAStartByNesting)
{
    RichTextDocument document;
    BuildDocument(&document, u"[A>x[A>y<A]z<A][B>"_s);
    // The start at 2 must be closed by the end at 4 before the end at 6 can belong to the start at
    // 0; taking the first end of that name would give 4 for both.
    EXPECT_EQ(FindMarkEnd(&document, 0), 6);
    EXPECT_EQ(FindMarkEnd(&document, 2), 4);
    EXPECT_EQ(FindMarkEnd(&document, 1), -1);   // not a start object
    EXPECT_EQ(FindMarkEnd(&document, 7), -1);   // a start without an end
    const std::optional<MarkObjectInfo> info = MarkObjectAt(&document, 4);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->edge, MarkEdge::End);
    EXPECT_EQ(info->name, u"A"_s);
    EXPECT_FALSE(MarkObjectAt(&document, 1).has_value());
}

TEST(RichTextDocument, SelectsAMarkWithOrWithoutItsObjects)
{
    RichTextDocument document;
    BuildDocument(&document, u"ab[X>cd<X]e[X>f<X]"_s);
    QTextCursor cursor(&document);
    ASSERT_TRUE(document.selectMark(cursor, MarkKind::Bookmark, u"X"_s));
    EXPECT_EQ(cursor.selectedText(), u"cd"_s);   // the first of a repeated name
    // The last argument takes in the objects: the start at 2, the text at 3 and 4 and the end at
    // 5, so the selection ends at 6.
    ASSERT_TRUE(document.selectMark(cursor, MarkKind::Bookmark, u"X"_s, true));
    EXPECT_EQ(cursor.selectionStart(), 2);
    EXPECT_EQ(cursor.selectionEnd(), 6);
    cursor.setPosition(1);
    EXPECT_FALSE(document.selectMark(cursor, MarkKind::Bookmark, u"Y"_s));
    EXPECT_EQ(cursor.position(), 1);
}

TEST(RichTextDocument, RemovesEveryMarkOfANameKeepingTheText)
{
    RichTextDocument document;
    BuildDocument(&document, u"[A>a<A] [B>b[A>c<A]<B] <A]"_s);
    QSignalSpy changed(&document, &RichTextDocument::marksChanged);
    // Two pairs make four objects and the lone end makes five; the result counts objects, not
    // marks.
    EXPECT_EQ(document.removeMarks(MarkKind::Bookmark, u"A"_s), 5);   // orphans of the name go too
    EXPECT_EQ(Describe(&document), u"a [B>bc<B] "_s);
    // Removing nothing sends no signal, so the spy still holds only the one from the first
    // removal.
    EXPECT_EQ(document.removeMarks(MarkKind::Bookmark, u"none"_s), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST(RichTextDocument, RemovingWithTextKeepsMarksThatReachOutside)
{
    // An object inside the removed stretch survives if its partner lies outside, since deleting it
    // would orphan the other half. In a[X>b[Y>c<X]d<Y]e the start of Y is kept and ends up before
    // d, while b and c go.
    const struct {
        const char *name;
        QString spec;
        QString after;
    } cases[] = {
        {"plain", u"a[X>bc<X]d"_s, u"ad"_s},
        {"other starts inside", u"a[X>b[Y>c<X]d<Y]e"_s, u"a[Y>d<Y]e"_s},
        {"other ends inside", u"[Y>a[X>b<Y]c<X]d"_s, u"[Y>a<Y]d"_s},
        {"inner mark goes with the text", u"a[X>b[Y>c<Y]d<X]e"_s, u"ae"_s},
        {"only the first of a repeated name", u"[X>a<X]b[X>c<X]"_s, u"b[X>c<X]"_s},
        {"outer mark stays", u"[Y>a[X>b<X]c<Y]"_s, u"[Y>ac<Y]"_s},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        BuildDocument(&document, c.spec);
        EXPECT_TRUE(document.removeMarkWithText(MarkKind::Bookmark, u"X"_s)) << c.name;
        EXPECT_EQ(Describe(&document), c.after) << c.name;
    }
    RichTextDocument document;
    BuildDocument(&document, u"abc"_s);
    EXPECT_FALSE(document.removeMarkWithText(MarkKind::Bookmark, u"X"_s));
}

TEST(RichTextDocument, RenamesEveryObjectOfAName)
{
    RichTextDocument document;
    BuildDocument(&document, u"[Old:1>a[Other>b<Old:1]c<Other][Old:1>d<Old:1]"_s);
    EXPECT_EQ(document.renameMarks(MarkKind::Bookmark, u"Old:1"_s, u"New:1\u00A6note"_s), 4);
    EXPECT_EQ(Describe(&document), u"[New:1\u00A6note>a[Other>b<New:1\u00A6note]c<Other][New:1\u00A6note>d<New:1\u00A6note]"_s);
    EXPECT_EQ(document.renameMarks(MarkKind::Hyperlink, u"Other"_s, u"x"_s), 0);   // kinds stay apart
}

TEST(RichTextDocument, FindsTheInnermostHyperlinkAtAPosition)
{
    RichTextDocument document;
    BuildDocument(&document, u"a[@outer>b[@inner>c<@inner]d<@outer]e"_s);
    // The outer link runs from 1 to 7 and the inner from 3 to 5. Position 4 lies in both and gives
    // the inner; 6 is past the inner end and falls back to the outer.
    EXPECT_FALSE(HyperlinkAt(&document, 0).has_value());
    EXPECT_EQ(HyperlinkAt(&document, 2)->name, u"outer"_s);
    EXPECT_EQ(HyperlinkAt(&document, 4)->name, u"inner"_s);
    EXPECT_EQ(HyperlinkAt(&document, 6)->name, u"outer"_s);
    EXPECT_FALSE(HyperlinkAt(&document, 8).has_value());
    EXPECT_TRUE(ListMarks(&document, MarkKind::Bookmark).isEmpty());
}

TEST(RichTextDocument, SelectsTheSentenceAroundTheCaret)
{
    // The second sentence runs from 11 to 22, so caret 22 stands right behind its full stop and
    // still selects it. Spaces between sentences are left out of the selection.
    const struct {
        const char *name;
        QString text;
        int caret;
        QString sentence;
    } cases[] = {
        {"middle", u"First one. Second two. Third"_s, 14, u"Second two."_s},
        {"right after the full stop", u"First one. Second two. Third"_s, 22, u"Second two."_s},
        {"last without stop", u"First one. Second two. Third"_s, 25, u"Third"_s},
        {"a number is no end", u"Pi is 3.14 here. Next"_s, 3, u"Pi is 3.14 here."_s},
        {"question and exclamation", u"Why? Because! Yes"_s, 7, u"Because!"_s},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        BuildDocument(&document, c.text);
        QTextCursor cursor(&document);
        cursor.setPosition(c.caret);
        SelectSentence(cursor);
        EXPECT_EQ(cursor.selectedText(), c.sentence) << c.name;
    }
    // A full stop inside a hyperlink's text does not end the sentence.
    RichTextDocument document;
    BuildDocument(&document, u"See [@u>www.example.org<@u] now. Next"_s);
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    SelectSentence(cursor);
    EXPECT_EQ(SelectionPlainText(cursor), u"See \u0002www.example.org\u0003 now."_s);
}
