#include "platform/richtext/editor/editor_zoom.h"

#include "platform/richtext/editor/line_number_gutter.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_writer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// An editor with its gutter beside it, as the document pane lays them out, over an RTF document of
// several paragraphs with its own point sizes.
class EditorZoomTest : public testing::Test
{
protected:
    void SetUp() override
    {
        static const int fontId = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        ASSERT_GE(fontId, 0);
        auto *layout = new QHBoxLayout(&m_pane);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_gutter = new LineNumberGutter(&m_pane);
        m_editor = new TnrDBWPRichText(&m_pane);
        layout->addWidget(m_gutter);
        layout->addWidget(m_editor, 1);
        m_gutter->setEditor(m_editor);
        m_zoom = new EditorZoom(m_editor);
        m_pane.resize(500, 300);
        m_pane.show();
        ASSERT_TRUE(m_editor->LoadData(rtf(u"first"_s)).ok);
        QApplication::processEvents();
    }

    static QByteArray rtf(const QString &word)
    {
        QByteArray text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 ";
        for (int i = 1; i <= 30; ++i)
            text += word.toLatin1() + " paragraph " + QByteArray::number(i) + "\\par ";
        return text + "}";
    }

    QWidget m_pane;
    LineNumberGutter *m_gutter = nullptr;
    TnrDBWPRichText *m_editor = nullptr;
    EditorZoom *m_zoom = nullptr;
};

TEST_F(EditorZoomTest, TheTextGrowsOnScreenWhileItsFormatsStay)
{
    const QByteArray stored = m_editor->SaveData();
    const int height = m_editor->LineHeight(0);
    const int top = m_editor->LineTop(m_editor->document()->findBlockByNumber(3).position());
    QSignalSpy changed(m_zoom, &EditorZoom::zoomChanged);
    m_zoom->setZoom(200);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NEAR(m_editor->LineHeight(0), 2 * height, 2);
    EXPECT_NEAR(m_editor->LineTop(m_editor->document()->findBlockByNumber(3).position()), 2 * top, 6);
    EXPECT_EQ(m_editor->SaveData(), stored);
    // A click lands on the character drawn under it.
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(8);
    EXPECT_EQ(m_editor->cursorForPosition(m_editor->cursorRect(cursor).center()).position(), 8);
    m_zoom->setZoom(100);
    QApplication::processEvents();
    EXPECT_EQ(m_editor->LineHeight(0), height);
}

TEST_F(EditorZoomTest, ADocumentLoadedLaterTakesTheZoomInForce)
{
    const int height = m_editor->LineHeight(0);
    m_zoom->setZoom(150);
    ASSERT_TRUE(m_editor->LoadData(rtf(u"second"_s)).ok);
    QApplication::processEvents();
    EXPECT_NEAR(m_editor->LineHeight(0), 1.5 * height, 2);
    EXPECT_EQ(m_zoom->zoom(), 150);
}

TEST_F(EditorZoomTest, TheGutterNumbersTheParagraphsOnTheirFirstLinesAsTheTextScrolls)
{
    const auto expectOnLines = [this] {
        const auto numbers = m_gutter->VisibleNumbers();
        ASSERT_FALSE(numbers.isEmpty());
        // The editor's frame puts its text a little lower than the gutter's top.
        const int offset = m_editor->viewport()->mapTo(&m_pane, QPoint()).y() - m_gutter->mapTo(&m_pane, QPoint()).y();
        for (const auto &[number, top] : numbers) {
            const QTextBlock block = m_editor->document()->findBlockByNumber(number - 1);
            EXPECT_EQ(top, m_editor->LineTop(block.position()) + offset) << number;
        }
    };
    expectOnLines();
    EXPECT_EQ(m_gutter->VisibleNumbers().first().first, 1);
    m_editor->verticalScrollBar()->setValue(m_editor->verticalScrollBar()->maximum());
    QApplication::processEvents();
    expectOnLines();
    EXPECT_EQ(m_gutter->VisibleNumbers().last().first, m_editor->document()->blockCount());
    m_zoom->setZoom(150);
    m_gutter->setScale(m_zoom->scale());
    QApplication::processEvents();
    expectOnLines();
    // Two digits and more: the gutter widens with the count.
    const int width = m_gutter->width();
    QTextCursor cursor(m_editor->document());
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < 80; ++i)
        cursor.insertBlock();
    QApplication::processEvents();
    EXPECT_GT(m_gutter->width(), width);
}

// The page layout: the text runs at the width of the printed page, measured at the zoom in force; a
// document with another page, loaded later, takes its own; the draft layout wraps at the editor's width.
TEST_F(EditorZoomTest, ThePageLayoutRunsTheTextAtThePagesWidthAtTheZoom)
{
    const auto pixels = [this](int twips, double zoom) {
        return int(std::lround(twips * m_editor->logicalDpiX() * zoom / 1440.0));
    };
    EXPECT_FALSE(m_editor->pageLayout());
    EXPECT_EQ(m_editor->lineWrapMode(), QTextEdit::WidgetWidth);
    m_editor->SetPageLayout(true);
    EXPECT_TRUE(m_editor->pageLayout());
    EXPECT_EQ(m_editor->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(m_editor->lineWrapColumnOrWidth(), pixels(11906 - 2 * 720, 1.0));
    EXPECT_NEAR(m_editor->document()->textWidth(), pixels(11906 - 2 * 720, 1.0), 1.0);
    // Wider than the 500-pixel pane: the view scrolls sideways to the page's right edge.
    EXPECT_GT(m_editor->horizontalScrollBar()->maximum(), 0);

    m_zoom->setZoom(200);
    EXPECT_NEAR(m_editor->lineWrapColumnOrWidth(), pixels(11906 - 2 * 720, 2.0), 1);
    m_zoom->setZoom(100);
    EXPECT_EQ(m_editor->lineWrapColumnOrWidth(), pixels(11906 - 2 * 720, 1.0));

    QByteArray narrow = rtf(u"narrow"_s);
    narrow.replace("\\deff0", "\\deff0\\paperw8000\\margl1000\\margr1000");
    ASSERT_TRUE(m_editor->LoadData(narrow).ok);
    QApplication::processEvents();
    EXPECT_EQ(m_editor->lineWrapColumnOrWidth(), pixels(6000, 1.0));
    EXPECT_EQ(m_editor->lineWrapMode(), QTextEdit::FixedPixelWidth);

    m_editor->SetPageLayout(false);
    EXPECT_EQ(m_editor->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_NEAR(m_editor->document()->textWidth(), m_editor->viewport()->width(), 1.0);
    // A zoom leaves the draft layout as it is.
    m_zoom->setZoom(150);
    EXPECT_EQ(m_editor->lineWrapMode(), QTextEdit::WidgetWidth);
}

} // namespace
