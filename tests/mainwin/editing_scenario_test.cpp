// Moving coded text through the clipboard as a user does it, with the keys on a sample project: the
// codings come back whole after saving and reopening.

#include "sample_window_fixture.h"

#include "mainwin/forms/code_margin.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/view_controller.h"
#include "platform/richtext/rich_text_document.h"

#include "window_parts.h"

#include <QClipboard>

using namespace SampleWindow;
using namespace Qt::StringLiterals;

namespace {

class EditingScenarioTest : public SampleWindowFixture
{
protected:
    // Every mark object of the document belongs to a mark: none was left half.
    void expectEveryCodingWhole() const
    {
        const QTextDocument *document = part<TnrDBWPRichText>(u"TheMemo"_s)->document();
        int objects = 0;
        for (int pos = 0; pos < document->characterCount(); ++pos)
            objects += MarkObjectAt(document, pos) ? 1 : 0;
        const int marks = int(ListMarks(document, MarkKind::Bookmark).size() + ListMarks(document, MarkKind::Hyperlink).size());
        EXPECT_EQ(objects, 2 * marks);
    }
};

TEST_F(EditingScenarioTest, CodedTextCutAndPastedWithTheKeysKeepsItsCodingThroughSaveAndReopen)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    const QList<TnrBookmarkData> &layout = *part<CodeMargin>(u"Image1"_s)->marks();
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    TnrDBWPRichText *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    // The first case whose document is coded.
    for (int step = 0; step < 20 && memo->Bookmarks().isEmpty(); ++step) {
        KeyChord(memo, Qt::Key_PageDown, Qt::ControlModifier);
        settle();
    }
    ASSERT_FALSE(memo->Bookmarks().isEmpty());
    const int record = DM->Table1.recordNumber();
    const TextMark coding = memo->Bookmarks().constFirst();
    const QString codedText = MarkText(memo->document(), coding);
    const int codings = int(memo->Bookmarks().size());

    // The coding with a character on either side goes to the clipboard ...
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(std::max(coding.startPos - 1, 0));
    cursor.setPosition(coding.endPos + 2, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    KeyChord(memo, Qt::Key_X, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(FindMark(memo->document(), MarkKind::Bookmark, coding.name));
    expectEveryCodingWhole();
    // ... and comes back at the end of the document.
    KeyChord(memo, Qt::Key_End, Qt::ControlModifier);
    KeyChord(memo, Qt::Key_V, Qt::ControlModifier);
    settle();
    std::optional<TextMark> pasted = FindMark(memo->document(), MarkKind::Bookmark, coding.name);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(MarkText(memo->document(), *pasted), codedText);
    EXPECT_EQ(memo->Bookmarks().size(), codings);
    expectEveryCodingWhole();

    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    // The test's key clicks leave the program's modifier state as they pressed it: the user lets go.
    QTest::keyRelease(&window, Qt::Key_Control);
    settle();
    EXPECT_FALSE(part<QAction>(u"Save1"_s)->isEnabled());
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();

    answerer.answerFiles({QStringList{m_sample}});
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    window.MoveToRecord(record);
    settle();
    pasted = FindMark(memo->document(), MarkKind::Bookmark, coding.name);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(MarkText(memo->document(), *pasted), codedText);
    EXPECT_GT(pasted->startPos, memo->document()->characterCount() - codedText.size() - 8) << "at the end";
    EXPECT_EQ(memo->Bookmarks().size(), codings);
    expectEveryCodingWhole();

    // At 150 % with line numbers the margin's brackets still stand on their lines.
    part<QAction>(u"Viewlinenumbers1"_s)->trigger();
    action(u"Zoom150"_s)->trigger();
    settle();
    ASSERT_EQ(window.View().Zoom(), 150);
    window.Coding().RefreshMarks(&window, true);
    const int offset =
        memo->viewport()->mapTo(&window, QPoint()).y() - part<CodeMargin>(u"Image1"_s)->mapTo(&window, QPoint()).y();
    ASSERT_FALSE(layout.isEmpty());
    for (const TnrBookmarkData &record : std::as_const(layout))
        EXPECT_EQ(record.StartY, memo->LineTop(record.StartPos - 1) + offset) << record.CodeName.toStdString();
    keep(&window, u"coded-document-zoom-150.png"_s);
}

} // namespace
