// The document portrait as a user works with it: a sample opened through the Project menu, Document >
// Coding Overview switching the portrait on beside the coded document, a bar clicked to select its
// passage, the rows sorted by importance through the portrait's menu, zoomed in to the end and out
// again, then a word typed, Ctrl+S, the project closed and opened again: the portrait is back with its
// sort order.

#include "sample_window_fixture.h"

#include "analysis/forms/retrieval_forms.h"
#include "mainwin/forms/code_margin.h"
#include "platform/widgets/image_zoom.h"

#include <QScopeGuard>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class DocumentPortraitScenario : public SampleWindow::SampleWindowFixture
{
};

TEST_F(DocumentPortraitScenario, TheOverviewShowsSelectsSortsZoomsAndComesBackWithTheProject)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    // The program makes its portrait at start-up, after the main window, which takes it into its panel.
    TDocPortraitDlg portrait;
    DocPortraitDlg = &portrait;
    const auto forget = qScopeGuard([] { DocPortraitDlg = nullptr; });
    auto *panel = window.findChild<QWidget *>(u"DocPortraitPanel"_s);
    auto *overview = window.findChild<QAction *>(u"Overview1"_s);
    auto *margin = window.findChild<CodeMargin *>(u"Image1"_s);
    auto *editor = window.findChild<QTextEdit *>(u"TheMemo"_s);
    ASSERT_TRUE(panel && overview && margin && editor);
    EXPECT_TRUE(panel->isAncestorOf(&portrait));
    EXPECT_TRUE(panel->isHidden());

    overview->trigger();
    settle();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(overview->isChecked());
    QSet<QString> marginCodes;
    for (const TnrBookmarkData &data : *margin->marks())
        marginCodes.insert(data.CodeName);
    ASSERT_FALSE(marginCodes.isEmpty()) << "the first case of the sample is coded";
    EXPECT_EQ(QSet<QString>(portrait.Codes().cbegin(), portrait.Codes().cend()), marginCodes);
    QStringList sorted = portrait.Codes();
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(portrait.Codes(), sorted) << "alphabetical at first";
    keep(&window, u"document_portrait.png"_s);

    // A click in the middle of the first bar selects its passage in the document.
    auto *strip = portrait.findChild<TImageZoom *>(u"DocPortrait"_s);
    ASSERT_NE(strip, nullptr);
    ASSERT_FALSE(portrait.Bars().isEmpty());
    const PortraitBar bar = portrait.Bars().first();
    const QPoint middle((bar.bounds.left + bar.bounds.right) / 2, (bar.bounds.top + bar.bounds.bottom) / 2);
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, middle);
    settle();
    const QTextCursor selection = editor->textCursor();
    EXPECT_EQ(selection.selectionStart(), bar.start);
    EXPECT_EQ(selection.selectionEnd(), bar.end);

    // "Importance": the code with the most coded characters comes first.
    portrait.findChild<QAction *>(u"Sort4"_s)->trigger();
    settle();
    QHash<QString, int> covered;
    for (const PortraitBar &each : portrait.Bars())
        covered[each.code] += each.end - each.start;
    ASSERT_FALSE(portrait.Codes().isEmpty());
    for (const QString &code : portrait.Codes())
        EXPECT_LE(covered.value(code), covered.value(portrait.Codes().first())) << code.toStdString();
    EXPECT_TRUE(portrait.findChild<QAction *>(u"Codedistribution1"_s)->isVisible());

    // Four zooms in reach 16 and disable the button; back at 1 the scroll bar goes.
    auto *zoomIn = portrait.findChild<QToolButton *>(u"btnZoomIn"_s);
    auto *zoomOut = portrait.findChild<QToolButton *>(u"btnZoomOut"_s);
    ASSERT_TRUE(zoomIn && zoomOut);
    EXPECT_FALSE(zoomOut->isEnabled());
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(zoomIn, Qt::LeftButton);
    EXPECT_EQ(portrait.PortraitZoom(), 16);
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_EQ(strip->Picture().width(), strip->width() * 16);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(zoomOut, Qt::LeftButton);
    EXPECT_EQ(portrait.PortraitZoom(), 1);
    EXPECT_FALSE(strip->ScrollBar());

    // The view settings go with the next save of the project: a word typed at the document's end, saved,
    // closed, opened again: the portrait is shown again, sorted by importance.
    editor->setFocus();
    KeyChord(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor, u" end"_s);
    settle();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    window.findChild<QAction *>(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty());
    portrait.findChild<QAction *>(u"Sort1"_s)->trigger();
    answerer.answerFiles({QStringList{m_sample}});
    window.findChild<QAction *>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(overview->isChecked());
    EXPECT_EQ(portrait.SortOrder(), 4);
    EXPECT_TRUE(portrait.findChild<QAction *>(u"Sort4"_s)->isChecked());

    // "Close Window" of its menu switches it off.
    portrait.findChild<QAction *>(u"Closewindow1"_s)->trigger();
    settle();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(overview->isChecked());
}

} // namespace
