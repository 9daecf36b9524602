/*
 * Drives a visible rich text editor through key presses, clipboard data, loads and bookmark calls,
 * and checks what the document, the view and the signals show afterwards. EditorTest gives each
 * test a new editor with a pinned font and size; the test fills it from a short spec, RTF or HTML
 * and reads it back as a spec, as text or as the selections drawn over it. A successful load swaps
 * the editor's document, so pointers, cursors and marks taken before it no longer apply. Some
 * tests guard cost as well: paragraphs out of view must get no layout, and large pastes must stay
 * within time and memory limits.
 */
#include "platform/richtext/editor/rich_text_editor.h"

#include "platform/richtext/editor/editor_text.h"
#include "platform/richtext/html_nesting.h"
#include "platform/richtext/rtf_writer.h"
#include "richtext_test_support.h"
#include "support/html_reading_checks.h"
#include "support/key_chords.h"
#include "support/peak_memory.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextTable>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Opens the protected clipboard conversions to the tests.
class TestEditor : public TnrDBWPRichText
{
public:
    using TnrDBWPRichText::canInsertFromMimeData;
    using TnrDBWPRichText::createMimeDataFromSelection;
    using TnrDBWPRichText::insertFromMimeData;
};

// GoogleTest builds one object per test, so the document, selection, tool bar and colouring
// function do not carry over from one test to the next.
class EditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Pixel results depend on the font: pin it.
        static const int fontId = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        // The static registers the font once per process. A failed registration gives -1, and a
        // fatal failure in SetUp keeps the test body from running with some other font.
        ASSERT_GE(fontId, 0);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(14);
        m_editor.setFont(font);
        m_editor.document()->setDefaultFont(font);
        // The size decides how many lines are in view, which the colouring, layout and scrolling
        // tests rely on.
        m_editor.resize(400, 200);
        m_editor.show();
    }

    void build(const QString &spec) { BuildDocument(m_editor.richDocument(), spec); }
    QString description() const { return Describe(m_editor.document()); }
    // textCursor() returns a copy, so the selection takes effect only when the copy is set back.
    void select(int from, int to)
    {
        QTextCursor cursor = m_editor.textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        m_editor.setTextCursor(cursor);
    }
    // The raw text has one character for each document position, objects and paragraph ends
    // included, so an index in it serves directly as a cursor position. A missing text gives -1, a
    // repeated one its first place.
    int find(const QString &text) const { return int(m_editor.document()->toRawText().indexOf(text)); }

    TestEditor m_editor;
};

} // namespace

TEST_F(EditorTest, CutAndPasteKeepCodings)
{
    build(u"Start [A>coded [B>inner<B] text<A] end.|Second line"_s);
    // The first word and its space fill 0 to 5, so the selection begins on the start object of A
    // and ends behind its end object, taking both codings whole.
    select(find(u"Start"_s) + 6, find(u" end"_s));
    m_editor.cut();
    EXPECT_EQ(description(), u"Start  end.|Second line"_s);
    m_editor.moveCursor(QTextCursor::End);
    m_editor.paste();
    EXPECT_EQ(description(), u"Start  end.|Second line[A>coded [B>inner<B] text<A]"_s);
    EXPECT_EQ(m_editor.Bookmarks().size(), 2);

    // A copy that holds only part of a coding pastes no half of it.
    build(u"x[A>abc<A]y"_s);
    // The start object at 1 stays outside the selection. The end object, left without a partner,
    // is dropped on the way and only the letters arrive.
    select(2, 6);   // "abc" and the end object
    m_editor.copy();
    m_editor.moveCursor(QTextCursor::End);
    m_editor.paste();
    EXPECT_EQ(description(), u"x[A>abc<A]yabc"_s);
}

TEST_F(EditorTest, ClipboardDataCarriesMarksAndPlainText)
{
    build(u"a[A>b[@http://x/>c<@http://x/]<A]d"_s);
    // characterCount() includes the final paragraph end, so one less is the last position a cursor
    // can take.
    select(0, m_editor.document()->characterCount() - 1);
    std::unique_ptr<QMimeData> data(m_editor.createMimeDataFromSelection());
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(RichTextMimeType)));
    EXPECT_TRUE(data->data(u"text/rtf"_s).contains("{\\*\\bkmkstart A}"));
    EXPECT_EQ(data->text(), u"abcd"_s);

    // A second editor shares no document with the first, so the marks it ends up with came through
    // the clipboard data.
    TestEditor other;
    ASSERT_TRUE(other.canInsertFromMimeData(data.get()));
    other.insertFromMimeData(data.get());
    EXPECT_EQ(Describe(other.document()), u"a[A>b[@http://x/>c<@http://x/]<A]d"_s);

    // Rich text from other programs and plain text go in as well; a read-only editor takes nothing.
    QMimeData html;
    html.setHtml(u"<p>r<b>ic</b>h</p>"_s);
    other.insertFromMimeData(&html);
    QMimeData plain;
    plain.setText(u" and plain"_s);
    other.insertFromMimeData(&plain);
    EXPECT_EQ(Describe(other.document()), u"a[A>b[@http://x/>c<@http://x/]<A]drich and plain"_s);
    other.setReadOnly(true);
    other.insertFromMimeData(&plain);
    EXPECT_EQ(Describe(other.document()), u"a[A>b[@http://x/>c<@http://x/]<A]drich and plain"_s);
}

// HTML pasted from another program is bounded as a file is: 22 tables inside each other (Qt's layout took
// minutes over them) go in with the tables past the depth read flat, and a list of 20,000 items (Qt's reader
// took half a minute) in about the time the same items take as paragraphs, each item with its number; both
// within seconds and far less than 512 MB.
TEST_F(EditorTest, PastedNestedTablesAndLongListsGoInWithinSeconds)
{
    QString tables;
    for (int level = 1; level <= 22; ++level)
        tables += u"<table border=\"1\"><tr><td>level %1</td><td>"_s.arg(level);
    // repeated(22) applies to the closing tags alone, so the word sits once in the innermost cell
    // and each of the 22 tables is closed.
    tables += u"deepest"_s + u"</td></tr></table>"_s.repeated(22);
    QString list = u"<ol>"_s;
    QString paragraphs;
    for (int item = 1; item <= 20000; ++item) {
        list += u"<li>item %1</li>"_s.arg(item);
        paragraphs += u"<p>item %1</p>"_s.arg(item);
    }
    list += u"</ol>"_s;
    // Returns the time taken together with the editor, and sets pasted to its document. That
    // pointer is valid only while the returned editor lives, so the caller has to keep both parts
    // of the pair.
    const auto paste = [](const QString &html, QTextDocument **pasted) {
        auto *editor = new TestEditor;
        editor->resize(600, 400);
        editor->show();
        QMimeData data;
        data.setHtml(html);
        QElapsedTimer clock;
        // Reading, insertion, layout and painting are all timed, since the grab forces the last
        // two before the clock is read.
        clock.start();
        editor->insertFromMimeData(&data);
        // Before the layout, which takes minutes past the depth of tables kept.
        EXPECT_LE(TableDepth(editor->document()->rootFrame()), kMaxHtmlTableNesting);
        (void)editor->viewport()->grab();   // laid out and painted as the window shows it
        *pasted = editor->document();
        return std::pair{clock.elapsed(), std::unique_ptr<TestEditor>(editor)};
    };
    QTextDocument *document = nullptr;
    const auto [paragraphsMs, baseline] = paste(paragraphs, &document);
    for (const bool isList : {false, true}) {
        SCOPED_TRACE(isList ? "list" : "tables");
        const PeakMemoryWatch memory;
        const auto [ms, editor] = paste(isList ? list : tables, &document);
        EXPECT_LT(ms, 60000);
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 512);
        if (isList) {
            // The limit scales with the machine: if the paragraphs take 400 ms, the list may take
            // 5 * 400 + 2000 = 4000 ms. The fixed part keeps a very short baseline from turning
            // timer noise into a failure.
            EXPECT_LT(ms, 5 * paragraphsMs + 2000) << "as paragraphs: " << paragraphsMs << " ms";
            EXPECT_LE(LongestList(*document), kMaxHtmlListItems);
            EXPECT_EQ(document->blockCount(), 20000);
            // Paragraph numbers start at 0, so 4321 holds item 4322. The item's number is part of
            // the paragraph's text here, not a marker drawn by a list.
            EXPECT_EQ(document->findBlockByNumber(4321).text(), u"4322. item 4322"_s);
            EXPECT_EQ(document->lastBlock().text(), u"20000. item 20000"_s);
        } else {
            // Reading a table flat may cost its structure but none of its text.
            const QString text = document->toPlainText();
            for (int level = 1; level <= 22; ++level)
                EXPECT_TRUE(text.contains(u"level %1"_s.arg(level))) << level;
            EXPECT_TRUE(text.contains(u"deepest"_s));
        }
    }
}

// In a table Tab and Shift+Tab go from cell to cell, never typing a tab; out of a table Tab types one.
TEST_F(EditorTest, TabMovesBetweenTableCells)
{
    QTextCursor cursor(m_editor.document());
    cursor.insertText(u"Before"_s);
    QTextTable *table = cursor.insertTable(2, 2);
    table->mergeCells(1, 0, 1, 2);   // the second row is one cell
    for (const auto &[row, column, text] : {std::tuple{0, 0, u"a"_s}, {0, 1, u"b"_s}, {1, 0, u"c"_s}})
        table->cellAt(row, column).firstCursorPosition().insertText(text);
    // Reads the whole cell under the caret, so the result tells which cell the caret is in,
    // wherever it stands inside that cell.
    const auto cellText = [&] {
        const QTextTableCell cell = table->cellAt(m_editor.textCursor());
        QTextCursor range = cell.firstCursorPosition();
        range.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        return range.selectedText();
    };
    m_editor.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    const QString before = m_editor.toPlainText();
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; QString cell; } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, u"b"_s},
        {Qt::Key_Tab, Qt::NoModifier, u"c"_s},
        {Qt::Key_Tab, Qt::NoModifier, u"c"_s},          // the last cell keeps the caret
        {Qt::Key_Backtab, Qt::ShiftModifier, u"b"_s},
        {Qt::Key_Backtab, Qt::ShiftModifier, u"a"_s},
        {Qt::Key_Backtab, Qt::ShiftModifier, u"a"_s},   // so does the first
    };
    for (const auto &step : steps) {
        KeyChord(&m_editor, step.key, step.modifiers);
        EXPECT_EQ(cellText(), step.cell);
    }
    EXPECT_EQ(m_editor.toPlainText(), before);

    QTextCursor outside(m_editor.document());
    outside.movePosition(QTextCursor::End);
    m_editor.setTextCursor(outside);
    QTest::keyClick(&m_editor, Qt::Key_Tab);
    EXPECT_TRUE(m_editor.toPlainText().endsWith(u'\t'));
}

TEST_F(EditorTest, SelectsInsertsAndDeletesBookmarks)
{
    build(u"one [A>two<A] three [B>four<B]"_s);
    QSignalSpy changes(&m_editor, &TnrDBWPRichText::OnBookmarkChange_NR);

    // Here true selects the text alone and false takes in the objects too. The last argument of
    // selectMark on the document works the other way round.
    EXPECT_TRUE(m_editor.SelectBookmark(u"A"_s, true));
    EXPECT_EQ(m_editor.textCursor().selectedText(), u"two"_s);
    EXPECT_FALSE(m_editor.SelectBookmark(u"missing"_s, true));
    EXPECT_TRUE(m_editor.SelectBookmark(u"B"_s, false));
    EXPECT_EQ(m_editor.SelectedPlainText(), u"\u0002four\u0003"_s);

    select(0, 3);
    const TextMark inserted = m_editor.InsertBookmark(u"C"_s);
    EXPECT_EQ(inserted.textLength(), 3);
    EXPECT_EQ(m_editor.textCursor().selectedText(), u"one"_s);

    // A false last argument removes the objects and keeps their text; true takes the text away as
    // well, which leaves the trailing space in the description.
    m_editor.DeleteBookmark(u"A"_s, true, false);
    m_editor.DeleteBookmark(u"B"_s, true, true);
    EXPECT_EQ(description(), u"[C>one<C] two three "_s);

    ASSERT_EQ(changes.count(), 5);
    // Six calls give five signals, because the missing name sends none. The two successful
    // selections and the insertion pass false, the two deletions true.
    const QList<bool> refresh = {false, false, false, true, true};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(changes.at(n).at(0).toBool(), refresh.at(n)) << n;
}

TEST_F(EditorTest, TypingNextToAMarkGivesPlainText)
{
    build(u"a[A>b<A]"_s);
    QTextCursor cursor = m_editor.textCursor();
    cursor.movePosition(QTextCursor::End);
    m_editor.setTextCursor(cursor);
    // Typed text normally takes on the format of the character before it, here the end object.
    // That object's data must not spread to the new letters, or they could be taken for parts of a
    // mark.
    QTest::keyClicks(&m_editor, u"xy"_s);
    EXPECT_EQ(description(), u"a[A>b<A]xy"_s);
    QTextCursor typed(m_editor.document());
    // A cursor reports the format of the character before it, hence one past the letter.
    typed.setPosition(find(u"x"_s) + 1);
    EXPECT_FALSE(CarriesObjectData(typed.charFormat()));
    EXPECT_EQ(m_editor.Bookmarks().size(), 1);
}

TEST_F(EditorTest, ReadOnlyIsLiftedForAChangeAndRestored)
{
    m_editor.setReadOnly(true);
    {
        const WritableScope writable(&m_editor);
        EXPECT_FALSE(m_editor.isReadOnly());
    }
    EXPECT_TRUE(m_editor.isReadOnly());
    try {
        const WritableScope writable(&m_editor);
        // Unwinding destroys the scope, so read-only is back before the handler runs.
        throw std::runtime_error("a command failed half-way");
    } catch (const std::exception &) {
    }
    EXPECT_TRUE(m_editor.isReadOnly());
    m_editor.setReadOnly(false);
    {
        // The scope restores the state it found, so an editor that was writable stays writable and
        // does not become read-only.
        const WritableScope writable(&m_editor);
    }
    EXPECT_FALSE(m_editor.isReadOnly());
}

TEST_F(EditorTest, SuspendsUpdatesInNestedCalls)
{
    // A surplus resume must not be counted; if it were, the next suspend would only make up for it
    // and leave updates on.
    m_editor.ResumeUpdates();   // without a suspend: nothing
    EXPECT_FALSE(m_editor.updatesSuspended());
    EXPECT_TRUE(m_editor.updatesEnabled());
    m_editor.SuspendUpdates();
    m_editor.SuspendUpdates();
    EXPECT_FALSE(m_editor.updatesEnabled());
    // Two suspends need two resumes, so painting stays off after this one.
    m_editor.ResumeUpdates();
    EXPECT_FALSE(m_editor.updatesEnabled());
    m_editor.ResumeUpdates();
    EXPECT_TRUE(m_editor.updatesEnabled());
    EXPECT_FALSE(m_editor.updatesSuspended());
}

TEST_F(EditorTest, TellsLineGeometryInViewportPixels)
{
    QString spec = u"first [A>line<A]"_s;
    // The 40 extra lines make the text much taller than the 200 pixel editor, which gives the
    // scroll bar room to reach 30.
    for (int n = 0; n < 40; ++n)
        spec += u"|line "_s + QString::number(n);
    build(spec);
    const int second = m_editor.document()->findBlockByNumber(1).position() + 2;
    QTextCursor cursor(m_editor.document());
    cursor.setPosition(second);
    const QRect caret = m_editor.cursorRect(cursor);
    EXPECT_EQ(m_editor.LineTop(second), caret.top());
    EXPECT_EQ(m_editor.LineHeight(second), caret.height());
    EXPECT_GT(m_editor.LineTop(second), m_editor.LineTop(0));
    EXPECT_EQ(m_editor.LineTop(-1), -1);
    EXPECT_EQ(m_editor.LineTop(1000000), -1);

    const int before = m_editor.LineTop(second);
    m_editor.SetScrollPosition(30);
    EXPECT_EQ(m_editor.ScrollPosition(), 30);
    // Tops are relative to the viewport, so scrolling down by 30 takes 30 off.
    EXPECT_EQ(m_editor.LineTop(second), before - 30);

    // Marks take no width: the text after a start object stands where the object stands.
    m_editor.SetScrollPosition(0);
    const TextMark mark = m_editor.Bookmarks().first();
    QTextCursor atObject(m_editor.document());
    atObject.setPosition(mark.startPos);
    QTextCursor afterObject(m_editor.document());
    afterObject.setPosition(mark.startPos + 1);
    EXPECT_EQ(m_editor.cursorRect(atObject).left(), m_editor.cursorRect(afterObject).left());
}

TEST_F(EditorTest, FindsTheHyperlinkUnderAPoint)
{
    build(u"Go [@http://example.org/>there<@http://example.org/] now"_s);
    QTextCursor cursor(m_editor.document());
    cursor.setPosition(find(u"there"_s) + 2);
    const QPoint onLink = m_editor.cursorRect(cursor).center();
    const std::optional<TextMark> link = m_editor.HyperlinkAtPoint(onLink);
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->name, u"http://example.org/"_s);
    EXPECT_EQ(MarkText(m_editor.document(), *link), u"there"_s);
    cursor.setPosition(1);
    EXPECT_FALSE(m_editor.HyperlinkAtPoint(m_editor.cursorRect(cursor).center()).has_value());
    // This point is at the link's height but close to the right edge, behind the text; the next
    // one is below the only line. Empty space belongs to no link.
    EXPECT_FALSE(m_editor.HyperlinkAtPoint(QPoint(m_editor.viewport()->width() - 5, onLink.y())).has_value());
    EXPECT_FALSE(m_editor.HyperlinkAtPoint(QPoint(5, 150)).has_value());
}

TEST_F(EditorTest, ColoursBookmarkedTextForDisplayOnly)
{
    build(u"plain [Red:1>coded<Red:1] and [Blue:2>other<Blue:2]"_s);
    // Taken before the colouring, to show byte for byte that the display colours do not reach the
    // saved text.
    const QByteArray stored = WriteRtf(m_editor.document());
    m_editor.SetMarkColouring([](const TextMark &mark, QTextCharFormat &format) {
        // Returning false leaves the mark uncoloured, so the Blue bookmark gets no selection.
        if (!mark.name.startsWith(u"Red"_s))
            return false;
        format.setBackground(QColor(255, 0, 0));
        return true;
    });
    ASSERT_EQ(m_editor.extraSelections().size(), 1);
    EXPECT_EQ(m_editor.extraSelections().first().cursor.selectedText(), u"coded"_s);
    EXPECT_EQ(WriteRtf(m_editor.document()), stored);

    // New marks are coloured as they come; switching the colouring off clears it.
    select(0, 5);
    m_editor.InsertBookmark(u"Red:3"_s);
    EXPECT_EQ(m_editor.extraSelections().size(), 2);
    m_editor.SetMarkColouring({});
    EXPECT_TRUE(m_editor.extraSelections().isEmpty());
}

TEST_F(EditorTest, ColouringReachesTheViewForTheCodingsInAndNearIt)
{
    QString lines;
    for (int i = 0; i < 600; ++i)
        lines += u"line %1 [M%1>coded<M%1] rest|"_s.arg(i);
    build(lines);
    m_editor.moveCursor(QTextCursor::Start);
    m_editor.SetMarkColouring([](const TextMark &, QTextCharFormat &format) {
        format.setBackground(QColor(255, 0, 0));
        return true;
    });
    const auto shownNames = [this] {
        QStringList names;
        for (const QTextEdit::ExtraSelection &selection : m_editor.extraSelections())
            names << selection.cursor.selectedText();
        return names;
    };
    const auto coloured = [this](int line) {
        const QString text = u"line %1 "_s.arg(line);
        for (const QTextEdit::ExtraSelection &selection : m_editor.extraSelections()) {
            if (m_editor.document()->findBlock(selection.cursor.selectionStart()).text().startsWith(text))
                return true;
        }
        return false;
    };
    // Near the top: the first lines are coloured, the last are not handed to the view.
    EXPECT_TRUE(coloured(0));
    EXPECT_FALSE(coloured(599));
    // Well below the 600 codings in the text, with room for those kept ready near the view.
    EXPECT_LT(shownNames().size(), 200);
    // Scrolled to the end, the codings there are handed to the view before it paints.
    m_editor.moveCursor(QTextCursor::End);
    m_editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    EXPECT_TRUE(coloured(598));
    EXPECT_FALSE(coloured(0));
    // A coding added in view is coloured at once.
    select(find(u"line 590 "_s), find(u"line 590 "_s) + 4);
    m_editor.InsertBookmark(u"New"_s);
    // The other codings cover a different word, so a selection with this text can only be the new
    // one.
    EXPECT_TRUE(shownNames().contains(u"line"_s));
}

TEST_F(EditorTest, CodingsInsideCodingsAreColouredAsRunsInnerOverOuter)
{
    build(u"a [O>outer [I>inner<I] tail<O] b [P>same [Q>same<Q] same<P]"_s);
    m_editor.SetMarkColouring([](const TextMark &mark, QTextCharFormat &format) {
        if (mark.name == u"O"_s) {
            format.setBackground(QColor(255, 0, 0));
            format.setFontUnderline(true);
        } else if (mark.name == u"I"_s) {
            format.setBackground(QColor(0, 0, 255));
        } else {
            format.setFontUnderline(true);
        }
        return true;
    });
    QStringList shown;
    // A run may contain mark objects, so they are taken out before comparing. A format without a
    // background gives a default brush, whose colour reads as #000000; that is the value expected
    // for the last run.
    for (const QTextEdit::ExtraSelection &selection : m_editor.extraSelections())
        shown << selection.cursor.selectedText().remove(QChar::ObjectReplacementCharacter) + u'='
                     + selection.format.background().color().name() + (selection.format.fontUnderline() ? u"_"_s : u""_s);
    // Each stretch of text is drawn once: the inner coding's colour over the outer one's, the outer one's
    // underline kept; codings coloured alike are one run.
    EXPECT_EQ(shown, (QStringList{u"outer =#ff0000_"_s, u"inner=#0000ff_"_s, u" tail=#ff0000_"_s, u"same same same=#000000_"_s}));
}

TEST_F(EditorTest, ALoadWithColouringLaysOutOnlyWhatIsShown)
{
    // Colouring each coding and colouring runs both look for the paragraphs in view; neither may lay
    // the whole text out to find them, nor to show a coding across paragraphs.
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 3000; ++i)
        rtf += "line " + QByteArray::number(i) + " {\\*\\bkmkstart M" + QByteArray::number(i) + "}coded"
            + (i % 10 == 0 ? "\\par across" : "") + "{\\*\\bkmkend M" + QByteArray::number(i) + "} rest\\par ";
    rtf += "}";
    for (const bool runs : {false, true}) {
        SCOPED_TRACE(runs ? "runs" : "each coding");
        if (runs) {
            m_editor.SetMarkColouring({});
            m_editor.SetRunColouring([](const QStringList &, QTextCharFormat &format) {
                format.setBackground(QColor(255, 0, 0));
                return true;
            });
        } else {
            m_editor.SetMarkColouring([](const TextMark &, QTextCharFormat &format) {
                format.setBackground(QColor(255, 0, 0));
                return true;
            });
        }
        ASSERT_TRUE(m_editor.LoadData(rtf).ok);
        EXPECT_GT(m_editor.document()->firstBlock().layout()->lineCount(), 0);
        // A paragraph that has not been laid out has no lines, so 0 shows that nothing has asked
        // for its geometry. Reading the count does not start a layout itself.
        EXPECT_EQ(m_editor.document()->findBlockByNumber(2900).layout()->lineCount(), 0);
    }
    m_editor.SetRunColouring({});
}

TEST_F(EditorTest, TheFirstPaintAfterALoadLaysOutOnlyWhatItDraws)
{
    // Finding the paragraphs in view (for the glyphs kept between paints and the paragraph borders)
    // must not ask where paragraphs stand that the layout has not reached: that lays the text out up
    // to them.
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 3000; ++i)
        rtf += "paragraph " + QByteArray::number(i) + " of a long text\\par ";
    rtf += "}";
    ASSERT_TRUE(m_editor.LoadData(rtf).ok);
    (void)m_editor.viewport()->grab();   // the first paint
    const QTextDocument *document = m_editor.document();
    EXPECT_GT(document->firstBlock().layout()->lineCount(), 0);
    // Asking for the place of the last paragraph would lay out the others on the way, so the three
    // points show how far an unwanted layout got.
    for (const int paragraph : {1500, 2250, 2999})
        EXPECT_EQ(document->findBlockByNumber(paragraph).layout()->lineCount(), 0) << paragraph;
    // Scrolled down, the view shows the text there, laid out as it comes into view.
    m_editor.verticalScrollBar()->setValue(m_editor.verticalScrollBar()->maximum());
    (void)m_editor.viewport()->grab();
    // Looks up the text under the top left corner of the scrolled view; a paragraph number above 0
    // shows that the view really moved.
    const QTextBlock shown = document->findBlock(m_editor.cursorForPosition(QPoint(5, 5)).position());
    EXPECT_GT(shown.blockNumber(), 0);
    EXPECT_GT(shown.layout()->lineCount(), 0);
}

TEST_F(EditorTest, LoadsAndSavesInItsFormats)
{
    EXPECT_EQ(m_editor.readFormat(), DocumentFormat::Auto);
    EXPECT_EQ(m_editor.saveFormat(), DocumentFormat::Rtf);
    ASSERT_TRUE(m_editor.LoadData("{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkend X}c}").ok);
    EXPECT_EQ(description(), u"a[X>b<X]c"_s);
    EXPECT_FALSE(m_editor.document()->isModified());
    EXPECT_FALSE(m_editor.document()->isUndoAvailable());
    EXPECT_TRUE(m_editor.SaveData().contains("{\\*\\bkmkstart X}b{\\*\\bkmkend X}"));

    // A memo reads and saves plain text.
    m_editor.setReadFormat(DocumentFormat::Ansi);
    m_editor.setSaveFormat(DocumentFormat::Ansi);
    // With Ansi as the read format the braces and the control word are ordinary characters,
    // whereas the default Auto read such a start as RTF above.
    ASSERT_TRUE(m_editor.LoadText(u"line one\r\n{\\rtf1 not rtf}"_s).ok);
    EXPECT_EQ(m_editor.SaveText(), u"line one\r\n{\\rtf1 not rtf}"_s);
}

TEST_F(EditorTest, KnowsWhenTheMouseIsInside)
{
    EXPECT_FALSE(m_editor.MouseInside());
    // sendEvent delivers at once, so the state can be read on the next line without a real pointer
    // or a running event loop.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&m_editor, &enter);
    EXPECT_TRUE(m_editor.MouseInside());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_editor, &leave);
    EXPECT_FALSE(m_editor.MouseInside());
}

TEST_F(EditorTest, DetachesAndGivesBackItsToolBar)
{
    QToolBar toolBar;
    m_editor.setToolBar(&toolBar);
    // Created after setToolBar, so the count of 2 covers one detach and one return; the two
    // repeated calls send nothing.
    QSignalSpy changed(&m_editor, &TnrDBWPRichText::toolBarChanged);
    m_editor.DetachToolBar(true);
    m_editor.DetachToolBar(true);   // already detached: the remembered tool bar stays
    EXPECT_EQ(m_editor.toolBar(), nullptr);
    EXPECT_TRUE(m_editor.isToolBarDetached());
    m_editor.DetachToolBar(false);
    EXPECT_EQ(m_editor.toolBar(), &toolBar);
    m_editor.DetachToolBar(false);
    EXPECT_EQ(m_editor.toolBar(), &toolBar);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(EditorTest, GivesItsTextToTheTextRoutines)
{
    build(u"Intro [A>coded{v:hidden} text<A] end.|Second {img}line"_s);
    select(find(u"coded"_s) - 1, find(u" end"_s));
    EXPECT_EQ(DbEditorText(&m_editor), u"\u0002coded text\u0003"_s);
    EXPECT_EQ(EditorText(&m_editor), DbEditorText(&m_editor));
    select(find(u"coded"_s) - 1, find(u"coded"_s));   // the start object alone
    EXPECT_EQ(EditorText(&m_editor), u"\u0002"_s);
    m_editor.moveCursor(QTextCursor::Start);
    EXPECT_EQ(EditorText(&m_editor), QString());
    EXPECT_EQ(EditorText(nullptr), QString());

    QStringList lines{u"stale"_s};
    EditorParagraphs(&m_editor, lines);
    EXPECT_EQ(lines, (QStringList{u"Intro coded text end."_s, u"Second line"_s}));
    EXPECT_EQ(EditorPlainText(&m_editor), u"Intro coded text end.\r\nSecond line\r\n"_s);
    EXPECT_EQ(ParagraphText(m_editor.document()->findBlockByNumber(1)), u"Second line"_s);
}

TEST_F(EditorTest, LoadsIntoANewDocumentKeepingTheSettingsAndTheReadsResult)
{
    QTextOption option = m_editor.document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    m_editor.document()->setDefaultTextOption(option);
    m_editor.document()->setDocumentMargin(0);
    const QFont font = m_editor.document()->defaultFont();
    build(u"old [K>kept<K]"_s);
    RichTextDocument *before = m_editor.richDocument();
    QSignalSpy replaced(&m_editor, &TnrDBWPRichText::documentReplaced);

    // A broken text reads what it can; the result says so and the new document is shown.
    const RtfReadResult broken = m_editor.LoadData("{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkend X}c");
    EXPECT_TRUE(broken.ok);
    EXPECT_FALSE(broken.complete);
    EXPECT_FALSE(broken.message.isEmpty());
    ASSERT_EQ(replaced.count(), 1);
    // The old pointer is only compared, not followed, since the load may have destroyed the
    // document behind it.
    EXPECT_NE(m_editor.richDocument(), before);
    EXPECT_EQ(m_editor.document(), m_editor.richDocument());
    EXPECT_EQ(description(), u"a[X>b<X]c"_s);
    EXPECT_EQ(m_editor.document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    EXPECT_EQ(m_editor.document()->documentMargin(), 0);
    EXPECT_EQ(m_editor.document()->defaultFont(), font);
    EXPECT_FALSE(m_editor.document()->isModified());
    EXPECT_EQ(m_editor.textCursor().position(), 0);
    // The new document works as the old one did: marks, undo, objects drawn.
    EXPECT_TRUE(m_editor.SelectBookmark(u"X"_s));
    EXPECT_EQ(m_editor.textCursor().selectedText(), u"b"_s);
    m_editor.DeleteBookmark(u"X"_s, true, false);
    EXPECT_EQ(description(), u"abc"_s);
    // One undo brings both objects back, so the deletion is a single step.
    m_editor.document()->undo();
    EXPECT_EQ(description(), u"a[X>b<X]c"_s);

    // Text that is not RTF read as RTF changes nothing.
    m_editor.setReadFormat(DocumentFormat::Rtf);
    RichTextDocument *shown = m_editor.richDocument();
    const RtfReadResult refused = m_editor.LoadData("plain words");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(m_editor.richDocument(), shown);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(description(), u"a[X>b<X]c"_s);
}

TEST_F(EditorTest, ColouringFollowsEveryChangeOfTheBookmarks)
{
    ASSERT_TRUE(m_editor.LoadData("{\\rtf1 one {\\*\\bkmkstart Red:1}two{\\*\\bkmkend Red:1} three "
                                  "{\\*\\bkmkstart Blue:1}four{\\*\\bkmkend Blue:1} five}").ok);
    // Red bookmarks red, Blue ones blue: the colouring decides by name.
    m_editor.SetMarkColouring([](const TextMark &mark, QTextCharFormat &format) {
        format.setBackground(mark.name.startsWith(u"Red"_s) ? QColor(255, 0, 0) : QColor(0, 0, 255));
        return true;
    });
    // What the colouring shows, as "text=colour" in document order.
    const auto shown = [this] {
        QStringList out;
        for (const QTextEdit::ExtraSelection &selection : m_editor.extraSelections())
            out << selection.cursor.selectedText() + u'=' + selection.format.background().color().name();
        return out;
    };
    EXPECT_EQ(shown(), (QStringList{u"two=#ff0000"_s, u"four=#0000ff"_s}));

    select(find(u"one"_s), find(u"one"_s) + 3);
    m_editor.InsertBookmark(u"Blue:2"_s);
    EXPECT_EQ(shown(), (QStringList{u"one=#0000ff"_s, u"two=#ff0000"_s, u"four=#0000ff"_s}));

    // The rename goes to the document directly, past the editor, and the colour still follows
    // because the function decides by name. The result 2 counts the start and the end object.
    EXPECT_EQ(m_editor.richDocument()->renameMarks(MarkKind::Bookmark, u"Blue:1"_s, u"Red:2"_s), 2);
    EXPECT_EQ(shown(), (QStringList{u"one=#0000ff"_s, u"two=#ff0000"_s, u"four=#ff0000"_s}));

    // Typing inside a coding widens it; deleting its end object by hand uncolours it; undo restores.
    QTextCursor cursor = m_editor.textCursor();
    cursor.setPosition(find(u"two"_s) + 1);
    m_editor.setTextCursor(cursor);
    QTest::keyClicks(&m_editor, u"xx"_s);
    EXPECT_EQ(shown(), (QStringList{u"one=#0000ff"_s, u"txxwo=#ff0000"_s, u"four=#ff0000"_s}));
    // Text typed at either edge of a coding's text joins the coding and is coloured with it.
    const TextMark four = m_editor.richDocument()->findMark(MarkKind::Bookmark, u"Red:2"_s).value();
    // The end edge has to come first. The mark was read before any typing, and a letter put in at
    // its start would move the end object one further and leave endPos wrong, while a letter at
    // the end does not move textStart().
    cursor.setPosition(four.endPos);
    m_editor.setTextCursor(cursor);
    QTest::keyClicks(&m_editor, u"Z"_s);
    cursor.setPosition(four.textStart());
    m_editor.setTextCursor(cursor);
    QTest::keyClicks(&m_editor, u"A"_s);
    EXPECT_EQ(MarkText(m_editor.document(), m_editor.richDocument()->findMark(MarkKind::Bookmark, u"Red:2"_s).value()),
              u"AfourZ"_s);
    EXPECT_EQ(shown(), (QStringList{u"one=#0000ff"_s, u"txxwo=#ff0000"_s, u"AfourZ=#ff0000"_s}));
    // The two letters were typed in different places and form two undo steps.
    m_editor.document()->undo();
    m_editor.document()->undo();
    const TextMark red = m_editor.richDocument()->findMark(MarkKind::Bookmark, u"Red:1"_s).value();
    cursor.setPosition(red.endPos);
    // The cursor stands before the end object, so deleteChar removes just that character and
    // leaves a start without an end, which is no mark.
    cursor.deleteChar();
    EXPECT_EQ(shown(), (QStringList{u"one=#0000ff"_s, u"four=#ff0000"_s}));
    m_editor.document()->undo();
    EXPECT_EQ(shown(), (QStringList{u"one=#0000ff"_s, u"txxwo=#ff0000"_s, u"four=#ff0000"_s}));

    m_editor.DeleteBookmark(u"Blue:2"_s, true, true);
    EXPECT_EQ(shown(), (QStringList{u"txxwo=#ff0000"_s, u"four=#ff0000"_s}));

    // A load colours the new text.
    ASSERT_TRUE(m_editor.LoadData("{\\rtf1 {\\*\\bkmkstart Blue:9}nine{\\*\\bkmkend Blue:9}}").ok);
    // The colouring function stays with the editor, not the document, so it outlives the swap made
    // by the load.
    EXPECT_EQ(shown(), QStringList{u"nine=#0000ff"_s});
}
