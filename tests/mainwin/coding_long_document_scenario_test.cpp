// Coding a long document in a row through the main window: the editor lays each new coding out in place,
// shows what it would show had it laid the whole text out again, and the codings are saved and read back.

#include "coding_window_fixture.h"
#include "mainwin/window/project_controller.h"

#include "platform/richtext/editor/editor_layout.h"

#include "window_parts.h"

#include <QAbstractTextDocumentLayout>

namespace {

using namespace CodingFixture;

class CodingLongDocumentScenario : public CodingWindowFixture
{
};

TEST_F(CodingLongDocumentScenario, CodingsInARowAreShownAtOnceAndKeptThroughSaveAndReopen)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += u"Paragraph %1 tells of family, work and school at some length.\n"_s.arg(i, 3, 10, QChar(u'0'));
    buildPackage(text, {{mark(u"Stress"_s, u"AAAAAAAAA"_s), 10, 40}});
    TMain &window = open();
    auto *codeBtn = part<QToolButton>(u"CodeBtn"_s);
    TnrDBWPRichText *editor = part<TnrDBWPRichText>(u"TheMemo"_s);
    // The view colours the codings as the main window colours them.
    action(u"CodeViewP5"_s)->trigger();
    QTextDocument *document = editor->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    (void)layout->blockBoundingRect(document->lastBlock());
    settle();

    // Ten passages in the middle coded one after another with the code button, the view following.
    const int quickBefore = EditorLayoutQuickEdits(layout);
    part<TTreeCombo>(u"CodeList2"_s)->setText(u"Hours"_s);
    QStringList coded;
    for (int i = 150; i < 160; ++i) {
        const QString passage = u"Paragraph %1 tells"_s.arg(i);
        select(positionOf(passage), positionOf(passage) + passage.size());
        settle();
        ASSERT_TRUE(codeBtn->isEnabled());
        QTest::mouseClick(codeBtn, Qt::LeftButton);
        settle();
        coded << passage;
    }
    EXPECT_GE(EditorLayoutQuickEdits(layout) - quickBefore, 10);
    EXPECT_EQ((*part<CodeMargin>(u"Image1"_s)->marks()).size(), 11);

    // What the view shows before the layout catches up is what it shows after.
    editor->viewport()->repaint();
    const QImage shown = editor->viewport()->grab().toImage();
    CatchUpEditorLayout(layout);
    editor->viewport()->repaint();
    EXPECT_EQ(editor->viewport()->grab().toImage(), shown);

    // Saved and opened again, the codings are there over the same text.
    part<QAction>(u"Save1"_s)->trigger();
    settle();
    m_answerer.answerMessages({mrNo});
    ASSERT_EQ(window.Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    open();
    QStringList reopened;
    for (const TextMark &mark : part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks()) {
        if (mark.name.startsWith(u"Hours:"_s))
            reopened << MarkText(part<TnrDBWPRichText>(u"TheMemo"_s)->document(), mark);
    }
    EXPECT_EQ(reopened, coded);
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
}

// A coding picked in another window (the comment list, the coding table) far down a long document: the
// main window scrolls to it, selects its text, shows its bracket in view and its place in the status bar,
// with the margin just as a full rebuild would lay it out. A coding the margin has not read yet is found
// too, and one gone from the text is reported.
TEST_F(CodingLongDocumentScenario, ACodingPickedElsewhereIsShownWithItsBracketAndPlace)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += u"Paragraph %1 tells of family, work and school at some length.\n"_s.arg(i, 3, 10, QChar(u'0'));
    const auto paragraph = [&text](int i) { return int(text.indexOf(u"Paragraph %1"_s.arg(i, 3, 10, QChar(u'0')))); };
    const QString near = mark(u"Stress"_s, u"AAAAAAAAA"_s);
    const QString far = mark(u"Family"_s, u"BBBBBBBBB"_s);
    buildPackage(text, {{near, paragraph(5) + 10, paragraph(5) + 30}, {far, paragraph(250) + 14, paragraph(250) + 40}});
    TMain &window = open();
    settle();
    auto *margin = part<CodeMargin>(u"Image1"_s);
    ASSERT_EQ(margin->marks()->size(), 2);
    const auto bracketOf = [margin](const QString &name) -> const TnrBookmarkData * {
        for (const TnrBookmarkData &record : *margin->marks()) {
            if (record.Name == name)
                return &record;
        }
        return nullptr;
    };
    ASSERT_GT(bracketOf(far)->StartY, margin->height()) << "the far coding starts out of view";

    QString error;
    ASSERT_TRUE(window.ShowCoding(1, u"DOC"_s, far, &error)) << error.toStdString();
    settle();
    EXPECT_EQ(memo()->textCursor().selectedText(), u"tells of family, work and "_s);
    const TnrBookmarkData *shown = bracketOf(far);
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->StartY, 0);
    EXPECT_LE(shown->EndY, margin->height());
    EXPECT_TRUE(window.StatusPanel(3)->text().startsWith(u" Par 251, Col "_s)) << window.StatusPanel(3)->text().toStdString();
    // What the margin shows is what reading every mark again gives.
    const auto places = [margin] {
        QList<std::tuple<QString, int, int, int, int, int>> all;
        for (const TnrBookmarkData &record : *margin->marks())
            all.append({record.Name, record.StartY, record.EndY, record.X, record.LabelX, record.LabelY});
        return all;
    };
    const auto afterSelecting = places();
    window.Coding().RefreshMarks(&window, true);
    EXPECT_EQ(places(), afterSelecting);

    // A coding put into the text that the margin has not read yet.
    const QString added = mark(u"Hours"_s, u"CCCCCCCCC"_s);
    {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(positionOf(u"Paragraph 120 tells"_s));
        cursor.setPosition(positionOf(u"Paragraph 120 tells"_s) + 13, QTextCursor::KeepAnchor);
        (void)memo()->richDocument()->insertMark(cursor, MarkKind::Bookmark, added);
    }
    ASSERT_TRUE(window.ShowCoding(1, u"DOC"_s, added, &error)) << error.toStdString();
    EXPECT_EQ(memo()->textCursor().selectedText(), u"Paragraph 120"_s);
    settle();
    EXPECT_NE(bracketOf(added), nullptr);
    EXPECT_TRUE(window.StatusPanel(3)->text().startsWith(u" Par 121, Col "_s)) << window.StatusPanel(3)->text().toStdString();

    // A coding taken out of the text is no longer selected.
    memo()->DeleteBookmark(near, false, false);
    EXPECT_FALSE(window.ShowCoding(1, u"DOC"_s, near, &error));
    EXPECT_EQ(error, u"The coding is no longer in the document."_s);
    EXPECT_EQ(memo()->textCursor().selectedText(), u"Paragraph 120"_s);
}

} // namespace
