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

} // namespace
