#include "platform/richtext/editor/rich_text_editor.h"

#include "platform/richtext/rtf_writer.h"
#include "richtext_test_support.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ColouredRun
{
    QString text;
    QString names;   // the names the function was given, joined by "+"
    bool operator==(const ColouredRun &) const = default;
};

void PrintTo(const ColouredRun &run, std::ostream *os)
{
    *os << run.text.toStdString() << " <" << run.names.toStdString() << ">";
}

class RunColouringTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_editor.resize(400, 200);
        m_editor.show();
    }

    // Every coloured run: its text and the names its format carries.
    QList<ColouredRun> runs() const
    {
        QList<ColouredRun> found;
        for (QTextBlock block = m_editor.document()->begin(); block.isValid(); block = block.next()) {
            for (const QTextLayout::FormatRange &range : block.layout()->formats())
                found.append({block.text().mid(range.start, range.length).remove(QChar::ObjectReplacementCharacter),
                              range.format.property(QTextFormat::UserProperty).toString()});
        }
        return found;
    }

    void colourAll()
    {
        m_editor.SetRunColouring([this](const QStringList &names, QTextCharFormat &format) {
            ++m_calls;
            if (names.contains(u"Off"_s))
                return false;
            format.setBackground(Qt::yellow);
            format.setFontWeight(QFont::Bold);
            format.setProperty(QTextFormat::UserProperty, names.join(u'+'));
            return true;
        });
    }

    TnrDBWPRichText m_editor;
    int m_calls = 0;
};

TEST_F(RunColouringTest, RunsAreCutAtMarkEdgesAndHandedEveryCoveringMark)
{
    BuildDocument(m_editor.richDocument(), u"a [A>b [B>c<B] d<A] e [Off>f<Off] [C>g|h<C]"_s);
    const QByteArray stored = WriteRtf(m_editor.document());
    colourAll();
    EXPECT_EQ(runs(), (QList<ColouredRun>{{u"b "_s, u"A"_s},
                                  {u"c"_s, u"A+B"_s},
                                  {u" d"_s, u"A"_s},
                                  {u"g"_s, u"C"_s},
                                  {u"h"_s, u"C"_s}}));
    // Display only: the stored formatting is as before.
    EXPECT_EQ(WriteRtf(m_editor.document()), stored);

    // Switched off, every run format goes.
    m_editor.SetRunColouring({});
    EXPECT_TRUE(runs().isEmpty());
    EXPECT_EQ(WriteRtf(m_editor.document()), stored);
}

TEST_F(RunColouringTest, EditsAreFollowedOnceTheEventLoopRuns)
{
    BuildDocument(m_editor.richDocument(), u"one [A>two<A] three"_s);
    colourAll();
    ASSERT_EQ(runs().size(), 1);
    // A new mark is coloured; typing in front of a mark moves its run with it.
    QTextCursor cursor(m_editor.document());
    cursor.setPosition(m_editor.document()->toRawText().indexOf(u"three"_s));
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    m_editor.setTextCursor(cursor);
    m_editor.InsertBookmark(u"B"_s);
    QTextCursor start(m_editor.document());
    start.insertText(u"zero "_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs(), (QList<ColouredRun>{{u"two"_s, u"A"_s}, {u"three"_s, u"B"_s}}));
    // A removed mark leaves no colour behind.
    m_editor.richDocument()->removeMarks(MarkKind::Bookmark, u"A"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs(), (QList<ColouredRun>{{u"three"_s, u"B"_s}}));
    // Nothing changed: no paragraph is coloured again, although the runs are worked out.
    m_editor.RefreshRunColouring();
    EXPECT_EQ(runs(), (QList<ColouredRun>{{u"three"_s, u"B"_s}}));
}


TEST_F(RunColouringTest, ParagraphsOutOfViewAreColouredAsTheyComeIntoView)
{
    QString lines;
    for (int i = 0; i < 400; ++i)
        lines += u"line %1 [M%1>coded<M%1] rest|"_s.arg(i);
    BuildDocument(m_editor.richDocument(), lines);
    m_editor.moveCursor(QTextCursor::Start);
    m_editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    colourAll();
    const auto formatsOf = [this](int paragraph) {
        return m_editor.document()->findBlockByNumber(paragraph).layout()->formats().size();
    };
    EXPECT_EQ(formatsOf(0), 1);
    EXPECT_EQ(formatsOf(399), 0);   // far below the view: not laid out again yet
    m_editor.moveCursor(QTextCursor::End);
    m_editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    EXPECT_EQ(formatsOf(399), 1);
    // Switched off, the paragraphs in view lose their colours at once, the others as they come into view.
    m_editor.SetRunColouring({});
    EXPECT_EQ(formatsOf(399), 0);
    m_editor.moveCursor(QTextCursor::Start);
    m_editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    EXPECT_EQ(formatsOf(0), 0);
}

TEST_F(RunColouringTest, AMarkRemovedOutOfViewBeforeItWasEverShownLeavesNoColour)
{
    // Codings only far below the view: no paragraph has been given colours yet.
    QString lines;
    for (int i = 0; i < 400; ++i)
        lines += i < 380 ? u"line %1 rest|"_s.arg(i) : u"line %1 [M%1>coded<M%1] rest|"_s.arg(i);
    BuildDocument(m_editor.richDocument(), lines);
    m_editor.moveCursor(QTextCursor::Start);
    m_editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    colourAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_editor.document()->findBlockByNumber(390).layout()->formats().isEmpty());
    // Its runs still wait; the mark goes before they are shown.
    m_editor.richDocument()->removeMarks(MarkKind::Bookmark, u"M390"_s);
    QCoreApplication::processEvents();
    m_editor.moveCursor(QTextCursor::End);
    m_editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_editor.document()->findBlockByNumber(390).layout()->formats().isEmpty());
    EXPECT_EQ(m_editor.document()->findBlockByNumber(391).layout()->formats().size(), 1);
}

TEST_F(RunColouringTest, AnEditWorksOutOnlyTheRunsItCanChange)
{
    QString lines;
    for (int i = 0; i < 300; ++i)
        lines += u"line %1 [M%1>coded<M%1] rest|"_s.arg(i);
    lines += u"[Long>first|second|third<Long]"_s;
    BuildDocument(m_editor.richDocument(), lines);
    m_editor.resize(400, 20000);   // every paragraph in view
    colourAll();
    QCoreApplication::processEvents();
    const auto paragraph = [this](int number) { return m_editor.document()->findBlockByNumber(number); };

    // A coding added in one paragraph: that paragraph's runs only.
    m_calls = 0;
    QTextCursor cursor(paragraph(150));
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    m_editor.setTextCursor(cursor);
    m_editor.InsertBookmark(u"New"_s);
    QCoreApplication::processEvents();
    EXPECT_LE(m_calls, 4);
    EXPECT_EQ(paragraph(150).layout()->formats().size(), 2);

    // The start of a long coding deleted by hand: the whole of its former span loses its colour,
    // though the edit is at its start.
    const int start = m_editor.richDocument()->findMark(MarkKind::Bookmark, u"Long"_s)->startPos;
    QTextCursor remove(m_editor.document());
    remove.setPosition(start);
    remove.deleteChar();
    QCoreApplication::processEvents();
    const int last = m_editor.document()->blockCount() - 1;
    for (int number : {last - 2, last - 1, last})
        EXPECT_TRUE(paragraph(number).layout()->formats().isEmpty()) << number;
    // Undone, it comes back whole.
    m_editor.document()->undo();
    QCoreApplication::processEvents();
    for (int number : {last - 2, last - 1, last})
        EXPECT_EQ(paragraph(number).layout()->formats().size(), 1) << number;
    EXPECT_EQ(paragraph(150).layout()->formats().size(), 2);
    EXPECT_EQ(paragraph(10).layout()->formats().size(), 1);
}

} // namespace
