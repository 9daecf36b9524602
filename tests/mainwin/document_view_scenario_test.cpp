// The document pane as a researcher works in it, on the sample project of the first run: the Document
// menu's "Draft mode" and "Page mode" lay the shown document out at the editor's width or at the printed
// page's, case after case, with the code-mark margin following the lines; "Document Overview" shows and
// hides the coding overview together with "Coding Overview"; and the coding bar's case buttons, at its
// right end, step through the cases, with Alt past the cases without a document. Set
// TESSERA_SCREENSHOT_DIR to keep pictures of the window.

#include "sample_window_fixture.h"

#include "mainwin/forms/code_margin.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/coding_controller.h"
#include "platform/richtext/page_setup.h"
#include "platform/table/dbf_table.h"
#include "store/coding/mark_layout.h"

#include <QLabel>
#include <QTextBlock>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

class DocumentViewScenario : public SampleWindowFixture
{
protected:
    TnrDBWPRichText *editor() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }

    // The width the shown document's text takes on its printed page, in the editor's pixels at the zoom.
    int pageWidth(double zoom = 1.0) const
    {
        const double dpi = editor()->logicalDpiX() * zoom;
        return int(std::lround(PageTextWidth(DocumentPageSetup(editor()->document())) * dpi / 1440.0));
    }

    // The tops of the margin's marks, each checked against the line its coding starts on as the text is
    // laid out now.
    QList<int> marginTops() const
    {
        const QList<TnrBookmarkData> &marks = m_window->Coding().MarkLayout();
        const MarkGeometry geometry = MarginGeometry(editor(), part<QWidget>(u"Image1"_s));
        QList<int> tops;
        for (const TnrBookmarkData &mark : marks) {
            EXPECT_EQ(mark.StartY, geometry.lineTop(mark.StartPos - 1)) << mark.Name.toStdString();
            tops.append(mark.StartY);
        }
        return tops;
    }

    QString status() const { return part<QLabel>(u"StatusPanel1"_s)->text(); }
    int current() const { return DM->Table1.recordNumber(); }
};

TEST_F(DocumentViewScenario, DraftAndPageModeLayTheDocumentOutAtTheEditorsOrThePagesWidth)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const QList<int> order = window.Cases().CaseListOrder();
    ASSERT_GE(order.size(), 2);
    click(u"FirstCaseBtn"_s);

    // The Document menu holds the radio pair just before its Zoom, "Draft mode" chosen.
    ASSERT_TRUE(WindowParts::showMenu(&window, u"EditMenu"_s));
    const QList<QAction *> items = part<QMenu>(u"EditMenu"_s)->actions();
    QAction *draft = action(u"Draftmode1"_s);
    QAction *page = action(u"Pagemode1"_s);
    ASSERT_TRUE(draft && page);
    const qsizetype at = items.indexOf(draft);
    ASSERT_GE(at, 0);
    EXPECT_EQ(items.value(at + 1), page);
    EXPECT_EQ(items.value(at + 2), part<QMenu>(u"Zoom1"_s)->menuAction());
    EXPECT_EQ(draft->text(), u"Draft mode"_s);
    EXPECT_EQ(page->text(), u"Page mode"_s);
    EXPECT_TRUE(draft->isVisible() && page->isVisible());
    EXPECT_TRUE(draft->isChecked());
    EXPECT_FALSE(page->isChecked());
    EXPECT_EQ(editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    const QList<int> draftTops = marginTops();
    ASSERT_FALSE(draftTops.isEmpty()) << "the first interview is coded";
    // The pane is wider than the page: page mode lays the text out narrower.
    ASSERT_GT(editor()->viewport()->width(), pageWidth() + 40);

    // Page mode: the text runs at the page's width; the margin's marks follow the new lines.
    ASSERT_TRUE(trigger(u"Pagemode1"_s));
    settle();
    EXPECT_TRUE(page->isChecked());
    EXPECT_FALSE(draft->isChecked());
    EXPECT_EQ(editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(editor()->lineWrapColumnOrWidth(), pageWidth());
    EXPECT_NEAR(editor()->document()->textWidth(), pageWidth(), 1.0);
    const QList<int> pageTops = marginTops();
    EXPECT_NE(pageTops, draftTops) << "longer lines wrap the coded passages elsewhere";
    keep(&window, u"page_mode.png"_s);

    // The layout holds for the next case, and a zoom widens the page with the text.
    click(u"NextCaseBtn"_s);
    EXPECT_EQ(current(), order.at(1));
    EXPECT_EQ(editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(editor()->lineWrapColumnOrWidth(), pageWidth());
    (void)marginTops();   // each mark on its line
    ASSERT_TRUE(trigger(u"Zoom150"_s));
    settle();
    EXPECT_NEAR(editor()->lineWrapColumnOrWidth(), pageWidth(1.5), 1);
    ASSERT_TRUE(trigger(u"Zoom100"_s));
    settle();
    EXPECT_EQ(editor()->lineWrapColumnOrWidth(), pageWidth());

    // Draft mode again: the text wraps at the editor's width, the marks where they were.
    click(u"FirstCaseBtn"_s);
    ASSERT_TRUE(trigger(u"Draftmode1"_s));
    settle();
    EXPECT_TRUE(draft->isChecked());
    EXPECT_FALSE(page->isChecked());
    EXPECT_EQ(editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(marginTops(), draftTops);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(DocumentViewScenario, DocumentOverviewAndCodingOverviewShowAndHideTheOverviewTogether)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    ASSERT_TRUE(WindowParts::showMenu(&window, u"EditMenu"_s));
    const QList<QAction *> items = part<QMenu>(u"EditMenu"_s)->actions();
    QAction *coding = action(u"Overview1"_s);
    QAction *document = action(u"DocumentOverview1"_s);
    ASSERT_TRUE(coding && document);
    EXPECT_EQ(items.indexOf(document), items.indexOf(coding) + 1) << "beside Coding Overview";
    EXPECT_EQ(document->text(), u"Document Overview"_s);
    EXPECT_TRUE(document->isVisible() && document->isCheckable());
    auto *panel = part<QWidget>(u"DocPortraitPanel"_s);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isVisible());

    ASSERT_TRUE(trigger(u"DocumentOverview1"_s));
    settle();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(coding->isChecked());
    EXPECT_TRUE(document->isChecked());
    keep(&window, u"document_overview.png"_s);

    ASSERT_TRUE(trigger(u"Overview1"_s));
    settle();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(coding->isChecked());
    EXPECT_FALSE(document->isChecked());

    ASSERT_TRUE(trigger(u"Overview1"_s));
    settle();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(document->isChecked());
    ASSERT_TRUE(trigger(u"DocumentOverview1"_s));
    settle();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(coding->isChecked());
}

TEST_F(DocumentViewScenario, TheCaseButtonsAtTheCodingBarsRightEndStepThroughTheCases)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const int cases = DM->Table1.recordCount();
    ASSERT_EQ(cases, 5);
    // The cases in the list's order; the third of them without its interview.
    const QList<int> order = window.Cases().CaseListOrder();
    ASSERT_EQ(order.size(), cases);
    DbfTable &table = DM->Table1;
    ASSERT_TRUE(table.gotoRecord(order.at(2)));
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(table.setBlob(table.fieldIndex(u"INTERVIEW"_s), QByteArray()));
    ASSERT_TRUE(table.post());
    click(u"FirstCaseBtn"_s);
    ASSERT_EQ(current(), order.at(0));
    auto *bar = part<QWidget>(u"CodingBar"_s);
    ASSERT_TRUE(bar && bar->isVisible());

    struct Button
    {
        QString name;
        QString hint;
    };
    const QList<Button> buttons{{u"FirstCaseBtn"_s, u"Move to first case"_s},
                                {u"PriorCaseBtn"_s, u"Move to prior case - Ctrl-PgUp"_s},
                                {u"NextCaseBtn"_s, u"Move to next case - Ctrl-PgDn"_s},
                                {u"LastcaseBtn"_s, u"Move to last case"_s}};
    // Shown, in this order, right of the coding buttons, the last one at the bar's right end.
    int left = part<QWidget>(u"RemoveCodeBtn"_s)->geometry().right();
    for (const Button &button : buttons) {
        SCOPED_TRACE(button.name.toStdString());
        auto *shown = part<QToolButton>(button.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->parentWidget(), bar);
        EXPECT_EQ(shown->toolTip(), button.hint);
        EXPECT_GT(shown->geometry().left(), left);
        left = shown->geometry().right();
    }
    EXPECT_LE(bar->contentsRect().right() - part<QWidget>(u"LastcaseBtn"_s)->geometry().right(), 8);
    keep(&window, u"coding_bar_case_buttons.png"_s);

    // Each clicked as a user clicks it; the first and prior buttons wait at the first case, the others at
    // the last.
    const auto press = [this](const QString &name, Qt::KeyboardModifiers modifiers = {}) {
        auto *button = part<QToolButton>(name);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, modifiers);
        ReleaseModifiers();
        settle();
    };
    const auto enabled = [this](const QString &name) { return part<QToolButton>(name)->isEnabled(); };
    press(u"LastcaseBtn"_s);
    EXPECT_EQ(current(), order.at(4));
    EXPECT_EQ(status(), u"%1 / %2"_s.arg(order.at(4)).arg(cases));
    EXPECT_FALSE(enabled(u"NextCaseBtn"_s) || enabled(u"LastcaseBtn"_s));
    press(u"PriorCaseBtn"_s);
    EXPECT_EQ(current(), order.at(3));
    press(u"FirstCaseBtn"_s);
    EXPECT_EQ(current(), order.at(0));
    EXPECT_EQ(status(), u"%1 / %2"_s.arg(order.at(0)).arg(cases));
    EXPECT_FALSE(enabled(u"FirstCaseBtn"_s) || enabled(u"PriorCaseBtn"_s));
    press(u"NextCaseBtn"_s);
    EXPECT_EQ(current(), order.at(1));
    EXPECT_TRUE(enabled(u"FirstCaseBtn"_s) && enabled(u"PriorCaseBtn"_s));

    // With Alt held the step goes on past the case whose interview is empty.
    press(u"NextCaseBtn"_s, Qt::AltModifier);
    EXPECT_EQ(current(), order.at(3));
    press(u"PriorCaseBtn"_s, Qt::AltModifier);
    EXPECT_EQ(current(), order.at(1));
    press(u"NextCaseBtn"_s);
    EXPECT_EQ(current(), order.at(2)) << "without Alt the empty case is shown";
    EXPECT_TRUE(editor()->document()->isEmpty());
}

} // namespace
