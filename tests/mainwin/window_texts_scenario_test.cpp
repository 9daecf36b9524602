// What the window tells and offers around the document, on the sample "Community Garden Voices": Undo and
// Redo from the Document menu and the keys, the title's mark of unsaved changes, the status bar after
// closing, and one "Add..." in the Cases menu.

#include "sample_window_fixture.h"

#include "platform/richtext/editor/rich_text_editor.h"

#include <QLabel>

namespace SampleWindow {
namespace {

class WindowTextsScenario : public SampleWindowFixture
{
protected:
    void key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        KeyChord(target, key, modifiers);
        settle();
    }

    bool titleMarked() const { return m_window->isWindowModified() && m_window->windowTitle().contains(u"[*]"_s); }
};

TEST_F(WindowTextsScenario, UndoRedoAndTheTitleFollowTheUsersEdits)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    showDocument(u"INTERVIEW"_s);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    const QString before = memo->toPlainText();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(m_window->windowTitle().startsWith(u"Tessera Lite - Community Garden Voices.tsp"_s));
    EXPECT_FALSE(m_window->isWindowModified());

    memo->setFocus();
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, u"Compost "_s);
    settle();
    ASSERT_TRUE(memo->toPlainText().startsWith(u"Compost "_s));
    EXPECT_TRUE(QTest::qWaitFor([this] { return titleMarked(); }, 2000));

    // The keys: Ctrl+Z takes the typing back, Ctrl+Y brings it again.
    for (int i = 0; i < 8 && memo->toPlainText() != before; ++i)
        key(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), before);
    for (int i = 0; i < 8 && !memo->toPlainText().startsWith(u"Compost "_s); ++i)
        key(memo, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(memo->toPlainText().startsWith(u"Compost "_s));

    // The menu items follow the undo stack.
    QMenu *document = part<QMenu>(u"EditMenu"_s);
    QAction *undo = part<QAction>(u"Undo1"_s);
    QAction *redo = part<QAction>(u"Redo1"_s);
    ASSERT_TRUE(document->actions().contains(undo));
    ASSERT_TRUE(document->actions().contains(redo));
    Q_EMIT document->aboutToShow();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    for (int i = 0; i < 8 && memo->toPlainText() != before; ++i) {
        undo->trigger();
        settle();
    }
    EXPECT_EQ(memo->toPlainText(), before);
    Q_EMIT document->aboutToShow();
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    settle();
    EXPECT_NE(memo->toPlainText(), before);

    // Saving clears the mark; closing clears the status bar and the title.
    part<QAction>(u"Save1"_s)->trigger();
    settle();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->isWindowModified(); }, 2000));
    EXPECT_FALSE(part<QLabel>(u"StatusPanel1"_s)->text().isEmpty());
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty());
    for (const QString &panel : {u"StatusPanel1"_s, u"StatusPanel2"_s, u"StatusPanel3"_s})
        EXPECT_TRUE(part<QLabel>(panel)->text().trimmed().isEmpty()) << panel.toStdString();
    EXPECT_FALSE(m_window->isWindowModified());
    EXPECT_EQ(m_window->windowTitle().trimmed(), u"Tessera Lite"_s);
}

TEST_F(WindowTextsScenario, TheCasesMenuHasOneAdd)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    QMenu *cases = part<QMenu>(u"RecordMenu"_s);
    Q_EMIT cases->aboutToShow();
    QStringList adds;
    for (const QAction *item : cases->actions()) {
        if (item->isVisible() && item->text().remove(u'&').startsWith(u"Add"_s))
            adds << item->text();
    }
    EXPECT_EQ(adds, QStringList{u"&Add..."_s});
}

} // namespace
} // namespace SampleWindow
