// The editor's layout lays out small edits in place: what it shows must be what Qt's own layout of the
// same text shows, line for line, before and after it catches up.

#include "platform/richtext/editor/editor_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/text_object_handler.h"
#include "richtext_test_support.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every paragraph's place and every line's place and size, as one text to compare.
QString Geometry(QTextDocument *document)
{
    QString out;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        out += u"%1: %2,%3 h%4"_s.arg(block.blockNumber()).arg(rect.x()).arg(rect.y()).arg(rect.height());
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            out += u" [%1 %2 %3 %4 %5]"_s.arg(line.textStart()).arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height());
        }
        out += u'\n';
    }
    return out;
}

// Where points down the left edge of the text land: this goes through the layout's record of positions.
QString Hits(QTextDocument *document)
{
    QString out;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const qreal height = layout->documentSize().height();
    for (qreal y = 1; y < height; y += 7)
        out += QString::number(layout->hitTest(QPointF(30, y), Qt::FuzzyHit)) + u' ';
    return out;
}

class EditorLayoutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        static const int fontId = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        ASSERT_GE(fontId, 0);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(14);
        m_editor.setFont(font);
        m_editor.document()->setDefaultFont(font);
        m_editor.resize(420, 300);
        m_editor.show();
        // Paragraphs of several lines with the formats a document brings: margins, indents, alignment,
        // line spacing, right-to-left text, empty paragraphs; codings across and within them.
        QString notation;
        for (int i = 0; i < 120; ++i) {
            if (i > 0)
                notation += u'|';
            if (i % 11 == 5)
                continue;   // an empty paragraph
            notation += u"[C%1>Paragraph %1 says"_s.arg(i);
            for (int w = 0; w < 5 + i % 17; ++w)
                notation += u" word%1"_s.arg(w);
            notation += (i % 3 == 0) ? u"<C%1]"_s.arg(i) : u""_s;
            if (i % 3 == 2)
                notation += u"<C%1]"_s.arg(i - 2);
        }
        document()->setUndoRedoEnabled(false);
        BuildDocument(document(), notation);
        int number = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++number) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            switch (number % 7) {
            case 1: format.setTopMargin(6); format.setBottomMargin(4); break;
            case 2: format.setLeftMargin(20); format.setTextIndent(-10); break;
            case 3: format.setAlignment(Qt::AlignRight); format.setRightMargin(12); break;
            case 4: format.setLineHeight(150, QTextBlockFormat::ProportionalHeight); break;
            case 5: format.setLayoutDirection(Qt::RightToLeft); format.setIndent(1); break;
            case 6: format.setAlignment(Qt::AlignJustify); format.setTextIndent(15); break;
            default: break;
            }
            cursor.setBlockFormat(format);
        }
        document()->setUndoRedoEnabled(true);
        settle();
    }

    RichTextDocument *document() { return m_editor.richDocument(); }

    // Lets the layout finish the text and the view paint.
    void settle()
    {
        (void)document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
    }

    // Qt's own layout of the same text at the same width.
    QString reference()
    {
        std::unique_ptr<QTextDocument> copy(document()->clone());
        TextObjectHandler handler;
        handler.registerWith(copy.get());
        copy->setPageSize(document()->pageSize());
        (void)copy->documentLayout()->documentSize();
        return Geometry(copy.get()) + Hits(copy.get());
    }

    QString shown() { return Geometry(document()) + Hits(document()); }

    int quickEdits() { return EditorLayoutQuickEdits(document()->documentLayout()); }

    TnrDBWPRichText m_editor;
};

struct Edit {
    const char *what;
    std::function<void(TnrDBWPRichText &)> act;
    bool quick;   // laid out in place
};

int Find(TnrDBWPRichText &editor, const QString &text)
{
    return int(editor.document()->toRawText().indexOf(text));
}

void SelectAndCode(TnrDBWPRichText &editor, const QString &from, int length, const QString &name)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(Find(editor, from));
    cursor.setPosition(Find(editor, from) + length, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.InsertBookmark(name);
}

void TypeAt(TnrDBWPRichText &editor, int pos, const QString &text)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(pos);
    cursor.insertText(text);
}

const Edit Edits[] = {
    {"a coding added inside a paragraph", [](TnrDBWPRichText &e) { SelectAndCode(e, u"Paragraph 40 says"_s, 9, u"New"_s); }, true},
    {"a coding added over two paragraphs", [](TnrDBWPRichText &e) { SelectAndCode(e, u"Paragraph 41 says"_s, 300, u"Wide"_s); }, true},
    {"a coding added in the first paragraph", [](TnrDBWPRichText &e) { SelectAndCode(e, u"Paragraph 0 says"_s, 4, u"First"_s); }, true},
    {"a coding added in a right-to-left paragraph", [](TnrDBWPRichText &e) { SelectAndCode(e, u"Paragraph 12 says"_s, 4, u"Rtl"_s); }, true},
    {"a coding added in a justified indented paragraph", [](TnrDBWPRichText &e) { SelectAndCode(e, u"Paragraph 13 says"_s, 4, u"Justified"_s); }, true},
    {"a coding removed", [](TnrDBWPRichText &e) { e.DeleteBookmark(u"C30"_s, true, false); }, true},
    {"a coding renamed", [](TnrDBWPRichText &e) { e.richDocument()->renameMarks(MarkKind::Bookmark, u"C33"_s, u"Renamed"_s); }, true},
    {"a coding removed with its text", [](TnrDBWPRichText &e) { e.DeleteBookmark(u"C60"_s, true, true); }, false},
    {"a word typed that wraps a line more", [](TnrDBWPRichText &e) { TypeAt(e, Find(e, u"Paragraph 50 says"_s), u"Averyveryverylongwordthatmakesanotherline "_s.repeated(3)); }, false},
    {"a paragraph split", [](TnrDBWPRichText &e) { QTextCursor c(e.document()); c.setPosition(Find(e, u"Paragraph 70 says"_s) + 5); c.insertBlock(); }, false},
    {"a character typed into the last paragraph", [](TnrDBWPRichText &e) { TypeAt(e, e.document()->characterCount() - 1, u"x"_s); }, false},
    {"a character typed, then undone", [](TnrDBWPRichText &e) { TypeAt(e, Find(e, u"Paragraph 80 says"_s), u"x"_s); e.document()->undo(); }, true},
    {"a paragraph given space above", [](TnrDBWPRichText &e) {
         QTextCursor c(e.document()); c.setPosition(Find(e, u"Paragraph 90 says"_s));
         QTextBlockFormat f = c.blockFormat(); f.setTopMargin(30); c.setBlockFormat(f); }, false},
};

TEST_F(EditorLayoutTest, EveryEditShowsWhatQtsOwnLayoutShows)
{
    ASSERT_EQ(shown(), reference());
    for (const Edit &edit : Edits) {
        SCOPED_TRACE(edit.what);
        const int quickBefore = quickEdits();
        edit.act(m_editor);
        QCoreApplication::processEvents();
        EXPECT_EQ(quickEdits() > quickBefore, edit.quick);
        // The places of the paragraphs and lines agree before the layout catches up; where points
        // land agrees once it has.
        std::unique_ptr<QTextDocument> copy(document()->clone());
        TextObjectHandler handler;
        handler.registerWith(copy.get());
        copy->setPageSize(document()->pageSize());
        (void)copy->documentLayout()->documentSize();
        EXPECT_EQ(Geometry(document()), Geometry(copy.get()));
        CatchUpEditorLayout(document()->documentLayout());
        EXPECT_EQ(shown(), reference());
    }
}

TEST_F(EditorLayoutTest, CatchesUpOnceIdleAndBeforeAnEditItCannotLayOut)
{
    const int catchUps = EditorLayoutCatchUps(document()->documentLayout());
    SelectAndCode(m_editor, u"Paragraph 20 says"_s, 9, u"One"_s);
    SelectAndCode(m_editor, u"Paragraph 22 says"_s, 9, u"Two"_s);
    EXPECT_EQ(EditorLayoutCatchUps(document()->documentLayout()), catchUps);
    // Idle: once, for both.
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditorLayoutCatchUps(document()->documentLayout()) == catchUps + 1; }, 3000));
    EXPECT_EQ(shown(), reference());

    // A paragraph split later in the text, which Qt lays out, comes after the catch-up.
    SelectAndCode(m_editor, u"Paragraph 30 says"_s, 9, u"Three"_s);
    QTextCursor cursor(document());
    cursor.setPosition(Find(m_editor, u"Paragraph 100 says"_s) + 4);
    cursor.insertBlock();
    EXPECT_EQ(EditorLayoutCatchUps(document()->documentLayout()), catchUps + 2);
    EXPECT_EQ(shown(), reference());

    // Many characters in a row catch up on the way rather than lag far behind.
    for (int i = 0; i < 40; ++i)
        TypeAt(m_editor, Find(m_editor, u"Paragraph 10 says"_s), u"y"_s);
    EXPECT_GT(EditorLayoutCatchUps(document()->documentLayout()), catchUps + 2);
    CatchUpEditorLayout(document()->documentLayout());
    EXPECT_EQ(shown(), reference());
}

TEST_F(EditorLayoutTest, FollowsAResizeAndTheQuickPathCanBeTurnedOff)
{
    SelectAndCode(m_editor, u"Paragraph 15 says"_s, 9, u"Before"_s);
    m_editor.resize(300, 300);
    settle();
    EXPECT_EQ(shown(), reference());

    SetEditorLayoutQuickPath(document()->documentLayout(), false);
    const int quick = quickEdits();
    SelectAndCode(m_editor, u"Paragraph 16 says"_s, 9, u"Off"_s);
    EXPECT_EQ(quickEdits(), quick);
    EXPECT_EQ(shown(), reference());
}

// Removing the marks of many names at once changes many paragraphs in one edit: the layout, told
// where, lays out only those and catches up at once; undo and redo, untold, are Qt's.
TEST_F(EditorLayoutTest, RemovingManyMarksAtOnceShowsWhatQtsOwnLayoutShows)
{
    // Marks whose objects break a word too long for a line: without them the word breaks elsewhere
    // and the paragraph changes its height; and one too long to break at all but anywhere.
    const QString longWord = u"Unbreakable"_s.repeated(5);
    TypeAt(m_editor, Find(m_editor, u"Paragraph 17 says"_s), longWord + u" "_s);
    SelectAndCode(m_editor, longWord.left(30), 18, u"Inside"_s);
    TypeAt(m_editor, Find(m_editor, u"Paragraph 19 says"_s), u"W"_s.repeated(60) + u" "_s);
    SelectAndCode(m_editor, u"Paragraph 19 says"_s, 9, u"AfterLong"_s);
    CatchUpEditorLayout(document()->documentLayout());
    settle();
    ASSERT_EQ(shown(), reference());
    const QTextBlock wrapped = document()->findBlock(Find(m_editor, longWord.left(30)));
    const auto breaks = [&] {
        QList<int> starts;
        for (int i = 0; i < wrapped.layout()->lineCount(); ++i)
            starts.append(wrapped.layout()->lineAt(i).textStart());
        return starts;
    };
    const QList<int> breaksBefore = breaks();

    struct Case {
        const char *what;
        QStringList names;
    };
    const Case cases[] = {
        {"codings within and across paragraphs 12 to 24, one breaking a long word",
         {u"C12"_s, u"C13"_s, u"C15"_s, u"C18"_s, u"C19"_s, u"C21"_s, u"C22"_s, u"C24"_s, u"Inside"_s, u"AfterLong"_s}},
        {"codings of neighbouring paragraphs, laid out together", {u"C30"_s, u"C31"_s, u"C32"_s, u"C33"_s}},
        {"codings in the first paragraphs", {u"C0"_s, u"C1"_s, u"C3"_s}},
    };
    for (const Case &removal : cases) {
        SCOPED_TRACE(removal.what);
        const int quick = quickEdits();
        const int catchUps = EditorLayoutCatchUps(document()->documentLayout());
        ASSERT_GT(document()->removeMarks(MarkKind::Bookmark, removal.names), 2);
        EXPECT_EQ(quickEdits(), quick + 1);
        EXPECT_EQ(EditorLayoutCatchUps(document()->documentLayout()), catchUps + 1);   // caught up at once
        EXPECT_EQ(shown(), reference());
        QCoreApplication::processEvents();

        document()->undo();
        QCoreApplication::processEvents();
        CatchUpEditorLayout(document()->documentLayout());
        EXPECT_EQ(shown(), reference());
        document()->redo();
        QCoreApplication::processEvents();
        CatchUpEditorLayout(document()->documentLayout());
        EXPECT_EQ(shown(), reference());
    }
    // The long word broke at the objects; without them it breaks elsewhere, the paragraph a line taller.
    EXPECT_NE(breaks(), breaksBefore);
    EXPECT_GT(wrapped.layout()->lineCount(), int(breaksBefore.size()));
}

// A paragraph among the changed ones that the layout cannot lay out in place (a list item) is left to
// Qt; the others are the layout's.
TEST_F(EditorLayoutTest, RemovingManyMarksInAParagraphItCannotLayOutLeavesThatOneToQt)
{
    QTextCursor list(document());
    list.setPosition(Find(m_editor, u"Paragraph 44 says"_s));
    list.createList(QTextListFormat::ListDisc);
    settle();
    ASSERT_EQ(shown(), reference());
    const int quick = quickEdits();
    ASSERT_GT(document()->removeMarks(MarkKind::Bookmark, QStringList{u"C42"_s, u"C43"_s, u"C44"_s, u"C45"_s}), 2);
    EXPECT_EQ(quickEdits(), quick + 1);
    CatchUpEditorLayout(document()->documentLayout());
    EXPECT_EQ(shown(), reference());
}

// The paragraphs drawn keep their shaped text between paints: after edits of every kind in view, the
// view draws what it draws once all the text is laid out and shaped afresh.
TEST_F(EditorLayoutTest, RepaintsAfterEditsDrawWhatAFreshLayoutDraws)
{
    m_editor.verticalScrollBar()->setValue(
        int(document()->documentLayout()->blockBoundingRect(document()->findBlockByNumber(20)).top()));
    QCoreApplication::processEvents();
    (void)m_editor.viewport()->grab();   // painted once: the paragraphs in view keep their shaped text
    const Edit edits[] = {
        {"a word typed", [](TnrDBWPRichText &e) { TypeAt(e, Find(e, u"Paragraph 21 says"_s) + 9, u" more"_s); }, true},
        {"a word made bold", [](TnrDBWPRichText &e) {
             QTextCursor c(e.document()); c.setPosition(Find(e, u"Paragraph 22 says"_s)); c.setPosition(c.position() + 9, QTextCursor::KeepAnchor);
             QTextCharFormat bold; bold.setFontWeight(QFont::Bold); c.mergeCharFormat(bold); }, false},
        {"a coding added", [](TnrDBWPRichText &e) { SelectAndCode(e, u"Paragraph 23 says"_s, 9, u"Seen"_s); }, true},
        {"a coding renamed", [](TnrDBWPRichText &e) { e.richDocument()->renameMarks(MarkKind::Bookmark, u"Seen"_s, u"Seen again"_s); }, true},
        {"the editor made narrower", [](TnrDBWPRichText &e) { e.resize(360, 300); }, false},
        {"everything undone", [](TnrDBWPRichText &e) { while (e.document()->isUndoAvailable()) e.document()->undo(); }, false},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.act(m_editor);
        QCoreApplication::processEvents();
        CatchUpEditorLayout(document()->documentLayout());
        const QImage drawn = m_editor.viewport()->grab().toImage();
        document()->markContentsDirty(0, document()->characterCount());
        settle();
        EXPECT_EQ(drawn, m_editor.viewport()->grab().toImage());
    }
}

// Removing the codings of many paragraphs in one edit lays none of them out at once: those in view are
// laid out by the paint, the others when something asks where they stand, and the rest once idle.
// Whatever asks first, the answer is what Qt's own layout of the same text gives.
class EditorLayoutLaterTest : public EditorLayoutTest
{
protected:
    void SetUp() override
    {
        EditorLayoutTest::SetUp();
        removeCodings();
    }

    // Two of every three codings within 3,800 characters from paragraph 50 on (near enough together to
    // reach the layout as one edit), with the view on paragraph 50.
    void removeCodings()
    {
        m_removed.clear();
        m_kept.clear();
        const int from = document()->findBlockByNumber(50).position();
        int taken = 0;
        for (const TextMark &mark : document()->marks()) {
            if (mark.startPos >= from && mark.endPos < from + 3800 && taken++ % 3 != 2)
                m_removed.append(mark.name);
            else
                m_kept.append(mark);
        }
        m_editor.verticalScrollBar()->setValue(
            int(document()->documentLayout()->blockBoundingRect(document()->findBlockByNumber(50)).top()));
        QCoreApplication::processEvents();
        ASSERT_GT(document()->removeMarks(MarkKind::Bookmark, m_removed), 12);
        ASSERT_GT(left(), 8);
    }

    int left() { return EditorLayoutParagraphsLeft(document()->documentLayout()); }
    bool waits(const QTextBlock &block) { return EditorLayoutParagraphWaits(document()->documentLayout(), block); }

    QList<QTextBlock> waiting()
    {
        QList<QTextBlock> blocks;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (waits(block))
                blocks.append(block);
        }
        return blocks;
    }

    QStringList m_removed;
    QList<TextMark> m_kept;
};

TEST_F(EditorLayoutLaterTest, ParagraphsInViewAreLaidOutByThePaintAndOthersWhenAskedFor)
{
    // The view on the first waiting paragraph (its place, kept, read without asking the layout).
    const QList<QTextBlock> before = waiting();
    ASSERT_GT(before.size(), 8);
    m_editor.verticalScrollBar()->setValue(int(before.first().layout()->position().y()));
    const int top = m_editor.verticalScrollBar()->value();
    const int bottom = top + m_editor.viewport()->height();
    const QImage drawn = m_editor.viewport()->grab().toImage();
    int inView = 0;
    int stillWaiting = 0;
    for (const QTextBlock &block : before) {
        const qreal y = block.layout()->position().y();
        if (y < bottom && y + block.layout()->boundingRect().height() > top) {
            ++inView;
            EXPECT_FALSE(waits(block)) << block.blockNumber();
        } else if (waits(block)) {
            ++stillWaiting;
        }
    }
    ASSERT_GT(inView, 0);
    ASSERT_GT(stillWaiting, 2);

    // A paragraph far down, asked where it stands, is laid out as Qt lays it out.
    std::unique_ptr<QTextDocument> copy(document()->clone());
    TextObjectHandler handler;
    handler.registerWith(copy.get());
    copy->setPageSize(document()->pageSize());
    const auto lines = [](const QTextBlock &block) {
        QString out;
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            out += u"%1 %2 %3;"_s.arg(block.layout()->lineAt(i).textStart()).arg(block.layout()->lineAt(i).y()).arg(block.layout()->lineAt(i).width());
        return out;
    };
    const QTextBlock far = before.last();
    ASSERT_TRUE(waits(far));
    const QRectF rect = document()->documentLayout()->blockBoundingRect(far);
    EXPECT_FALSE(waits(far));
    const QTextBlock copyFar = copy->findBlockByNumber(far.blockNumber());
    EXPECT_EQ(rect, copy->documentLayout()->blockBoundingRect(copyFar));
    EXPECT_EQ(lines(far), lines(copyFar));

    // Points hit where Qt's layout puts them, and every paragraph stands where it does there.
    EXPECT_EQ(Hits(document()), Hits(copy.get()));
    CatchUpEditorLayout(document()->documentLayout());
    EXPECT_EQ(shown(), reference());
    EXPECT_EQ(left(), 0);

    // What the first paint drew is what the view shows with everything laid out.
    EXPECT_EQ(drawn, m_editor.viewport()->grab().toImage());
}

TEST_F(EditorLayoutLaterTest, ACodingSelectedFarAwayIsScrolledToAndDrawnRight)
{
    m_editor.verticalScrollBar()->setValue(0);
    // A coding kept after the last waiting paragraph.
    const int last = waiting().last().blockNumber();
    const auto target = std::find_if(m_kept.cbegin(), m_kept.cend(), [&](const TextMark &mark) {
        return document()->findBlock(mark.startPos).blockNumber() > last;
    });
    ASSERT_NE(target, m_kept.cend());
    ASSERT_TRUE(m_editor.SelectBookmark(target->name));
    const QRect caret = m_editor.cursorRect();
    EXPECT_TRUE(m_editor.viewport()->rect().contains(caret.center())) << caret.y();
    const QPointF inDocument(caret.center().x() + m_editor.horizontalScrollBar()->value(),
                             caret.center().y() + m_editor.verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(inDocument, Qt::FuzzyHit);
    EXPECT_GE(hit, target->textStart());
    EXPECT_LE(hit, target->endPos);
    const QImage drawn = m_editor.viewport()->grab().toImage();
    EXPECT_GT(left(), 0);   // the paragraphs passed on the way were not laid out for it
    FinishEditorLayout(document()->documentLayout());
    CatchUpEditorLayout(document()->documentLayout());
    EXPECT_EQ(drawn, m_editor.viewport()->grab().toImage());
    EXPECT_EQ(m_editor.cursorRect(), caret);
    EXPECT_EQ(shown(), reference());
}

TEST_F(EditorLayoutLaterTest, TheRestIsLaidOutOnceIdle)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return left() == 0; }, 5000));
    CatchUpEditorLayout(document()->documentLayout());
    EXPECT_EQ(shown(), reference());
}

// Edits while paragraphs still wait: those laid out in place, those Qt lays out, undo.
TEST_F(EditorLayoutLaterTest, EditsWhileParagraphsWaitShowWhatQtsOwnLayoutShows)
{
    const Edit edits[] = {
        {"a character typed into a waiting paragraph", [](TnrDBWPRichText &e) { TypeAt(e, Find(e, u"Paragraph 70 says"_s) + 3, u"x"_s); }, true},
        {"a paragraph split before waiting ones", [](TnrDBWPRichText &e) { QTextCursor c(e.document()); c.setPosition(Find(e, u"Paragraph 40 says"_s) + 5); c.insertBlock(); }, false},
        {"a paragraph break typed where a waiting one starts", [](TnrDBWPRichText &e) { QTextCursor c(e.document()); c.setPosition(e.document()->findBlock(Find(e, u"Paragraph 66 says"_s)).position()); c.insertText(u"new\u2029"_s); }, false},
        {"paragraphs joined across waiting ones", [](TnrDBWPRichText &e) { QTextCursor c(e.document()); c.setPosition(Find(e, u"Paragraph 60 says"_s)); c.setPosition(Find(e, u"Paragraph 64 says"_s), QTextCursor::KeepAnchor); c.removeSelectedText(); }, false},
        {"the removal undone", [](TnrDBWPRichText &e) { e.document()->undo(); }, false},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.act(m_editor);
        CatchUpEditorLayout(document()->documentLayout());
        EXPECT_EQ(shown(), reference());
        QCoreApplication::processEvents();
        // Back to the text before the removal, and the removal again for the next edit.
        while (document()->isUndoAvailable())
            document()->undo();
        CatchUpEditorLayout(document()->documentLayout());
        ASSERT_EQ(shown(), reference());
        removeCodings();
        if (HasFatalFailure())
            return;
    }
}

TEST(EditorLayoutWhileLayingOut, AnEditBeforeTheTextIsLaidOutLeavesNoParagraphBehind)
{
    // Qt's layout, told of an edit while it still works through a long text in the background, would
    // count the paragraphs it had not reached as laid out with no height: the text would end there.
    TnrDBWPRichText editor;
    editor.resize(400, 300);
    editor.show();
    QString text;
    for (int i = 0; i < 4000; ++i)
        text += u"paragraph %1 with a few words in it\r\n"_s.arg(i);
    editor.setReadFormat(DocumentFormat::Ansi);
    ASSERT_TRUE(editor.LoadText(text).ok);
    QTextDocument *document = editor.document();
    ASSERT_EQ(document->lastBlock().layout()->lineCount(), 0);   // not reached yet
    QTextCursor cursor(document);
    cursor.setPosition(5);
    cursor.insertText(u"x"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return document->lastBlock().layout()->lineCount() > 0; }, 20000));

    std::unique_ptr<QTextDocument> copy(document->clone());
    copy->setPageSize(document->pageSize());
    (void)copy->documentLayout()->blockBoundingRect(copy->lastBlock());
    EXPECT_EQ(document->documentLayout()->documentSize(), copy->documentLayout()->documentSize());
}

TEST(EditorLayoutShortParagraphs, PaintsAndHitsAsAfterCatchingUpWherever)
{
    // Qt starts drawing and hit testing at a recorded position; while those lag behind edits, a short
    // paragraph there could be left out. A text of many short paragraphs, seen at many places with
    // edits before them, looks the same before and after the layout catches up.
    static const int fontId = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
    ASSERT_GE(fontId, 0);
    TnrDBWPRichText editor;
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(14);
    editor.document()->setDefaultFont(font);
    editor.resize(300, 200);
    editor.show();
    QString text;
    for (int i = 0; i < 600; ++i)
        text += (i % 3 == 0) ? u"\r\n"_s : (i % 3 == 1 ? u"a\r\n"_s : u"a longer line of words\r\n"_s);
    editor.setReadFormat(DocumentFormat::Ansi);
    ASSERT_TRUE(editor.LoadText(text).ok);
    QTextDocument *document = editor.document();
    (void)document->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    const auto hits = [&] {
        QString out;
        for (int y = 0; y < editor.viewport()->height(); y += 5)
            out += QString::number(editor.PositionAtPoint(QPoint(6, y))) + u' ';
        return out;
    };
    int checks = 0;
    for (int y = 1900; y < 4300; y += 37) {
        for (const bool remove : {false, true}) {
            SCOPED_TRACE(u"scrolled to %1, %2"_s.arg(y).arg(remove ? u"removing"_s : u"inserting"_s).toStdString());
            editor.verticalScrollBar()->setValue(y);
            QCoreApplication::processEvents();
            const int quick = EditorLayoutQuickEdits(document->documentLayout());
            const int catchUps = EditorLayoutCatchUps(document->documentLayout());
            for (int k = 0; k < 8; ++k) {
                QTextCursor cursor(document->findBlockByNumber(1 + 3 * k));
                cursor.movePosition(QTextCursor::EndOfBlock);
                if (remove) {
                    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
                    cursor.removeSelectedText();
                } else {
                    cursor.insertText(u"xy"_s);
                }
            }
            ASSERT_EQ(EditorLayoutQuickEdits(document->documentLayout()), quick + 8);
            editor.viewport()->repaint();
            const QImage before = editor.viewport()->grab().toImage();
            if (EditorLayoutCatchUps(document->documentLayout()) == catchUps)
                ++checks;   // painted while the positions lagged
            const QString hitsBefore = hits();
            CatchUpEditorLayout(document->documentLayout());
            editor.viewport()->repaint();
            EXPECT_EQ(before, editor.viewport()->grab().toImage());
            EXPECT_EQ(hitsBefore, hits());
            for (int k = 0; k < 8; ++k)
                document->undo();
            CatchUpEditorLayout(document->documentLayout());
        }
    }
    EXPECT_GT(checks, 20);
}

} // namespace
