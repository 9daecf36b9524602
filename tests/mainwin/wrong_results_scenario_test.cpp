// Results that came out wrong, each tried through the main window on a sample project: the code a picture
// area is coded with, the case shown after reopening, the hint after a command or a case change, and the
// labels of the code-mark margin.

#include "sample_window_fixture.h"

#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/image_view.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/image_store.h"
#include "store/project/data_module.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace SampleWindow {
namespace {

class WrongResultsScenario : public SampleWindowFixture
{
protected:
    QTreeWidgetItem *item(QTreeWidget *tree, const QString &text) const
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(0) == text)
                return *it;
        }
        return nullptr;
    }

    // The margin's record of the first coding shown in it.
    const TnrBookmarkData *firstShownMark(const CodeMargin *margin) const
    {
        for (const TnrBookmarkData &record : *margin->marks()) {
            if (record.StartY >= 0 && record.EndY < margin->height())
                return &record;
        }
        return nullptr;
    }

    void hover(CodeMargin *margin, const QPoint &point)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), margin->mapToGlobal(QPointF(point)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(margin, &move);
    }
};

TEST_F(WrongResultsScenario, APictureAreaIsCodedWithTheCodeChosenInTheCodebook)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    // Hanna, the third case, sketched the garden.
    click(u"NextCaseBtn"_s);
    click(u"NextCaseBtn"_s);
    showDocument(u"GARDENPLAN"_s);
    auto *view = part<TMMEditDlg>(u"MMEditDlg"_s);
    ASSERT_TRUE(view->isVisible());
    ASSERT_FALSE(view->Buffer().isNull());

    // An earlier choice in the picture's own code box ...
    QTreeWidgetItem *company = item(view->CodeList3->Tree(), u"Company"_s);
    ASSERT_NE(company, nullptr);
    view->CodeList3->chooseItem(company);
    Q_EMIT view->CodeList3->itemChosen(company);
    ASSERT_EQ(view->CodeList3->text(), u"Company"_s);
    // ... and then the code the user picks in the codebook: both boxes show it.
    auto *tree = part<QTreeWidget>(u"CodeList"_s);
    tree->setCurrentItem(item(tree, u"Harvest"_s));
    EXPECT_EQ(view->CodeList3->text(), u"Harvest"_s);
    EXPECT_EQ(part<TTreeCombo>(u"CodeList2"_s)->text(), u"Harvest"_s);

    view->SelectionFrame = {20, 20, 120, 90};
    view->RefreshButtons();
    ASSERT_TRUE(view->CodeBtn->isEnabled());
    QTest::mouseClick(view->CodeBtn, Qt::LeftButton);
    ImageRows rows(DM->DB1, DM->MMTable);
    const QStringList lines = SplitInfoText(rows.ReadAreas(DM->Table1.asString(u"GARDENPLAN"_s)));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.constLast().startsWith(u"[20,20,120,90] Harvest:"_s)) << lines.constLast().toStdString();

    // Another project's codes: the box holds none of the closed one's.
    part<QAction>(u"Save1"_s)->trigger();
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    EXPECT_TRUE(view->CodeList3->text().isEmpty());
    answerer.answerFiles({QStringList{m_sample}});
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    EXPECT_TRUE(view->CodeList3->text().isEmpty());
    EXPECT_EQ(item(view->CodeList3->Tree(), u"Harvest"_s), nullptr);
    EXPECT_NE(item(view->CodeList3->Tree(), u"Workload"_s), nullptr);
}

TEST_F(WrongResultsScenario, TheCaseShownWhenSavedIsShownAgainOnReopening)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    click(u"LastcaseBtn"_s);
    // The last case of the list, wherever its grouping puts it.
    const int record = DM->Table1.recordNumber();
    const QString shown = part<QLabel>(u"StatusPanel1"_s)->text();
    click(u"FirstCaseBtn"_s);
    ASSERT_NE(DM->Table1.recordNumber(), record);
    click(u"LastcaseBtn"_s);
    // A change there, and the project is saved.
    auto *memo = part<QWidget>(u"TheMemo"_s);
    memo->setFocus();
    QTest::keyClicks(memo, u"Seen. "_s);
    settle();
    ASSERT_TRUE(part<QAction>(u"Save1"_s)->isEnabled());
    part<QAction>(u"Save1"_s)->trigger();
    settle();
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    answerer.answerFiles({QStringList{m_sample}});
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(DM->Table1.recordNumber(), record);
    EXPECT_EQ(part<QLabel>(u"StatusPanel1"_s)->text(), shown);
}

TEST_F(WrongResultsScenario, TheHintGoesWhenACommandStartsAndWhenTheCaseChanges)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    auto *margin = part<CodeMargin>(u"Image1"_s);
    auto *hint = part<QWidget>(u"HTMLHint1"_s);
    const TnrBookmarkData *mark = firstShownMark(margin);
    ASSERT_NE(mark, nullptr);
    const QPoint bracket(mark->X + 4, mark->StartY + 4);

    // Resize... from the margin's menu: the hint is gone before its box shows.
    hover(margin, bracket);
    ASSERT_TRUE(hint->isVisible());
    QTest::mouseClick(margin, Qt::RightButton, {}, bracket);
    part<QMenu>(u"PopupCoding"_s)->hide();
    hover(margin, bracket);
    ASSERT_TRUE(hint->isVisible());
    bool hintOverBox = true;
    WhenModal(u"ResizeDlg"_s, [&](QWidget *box) {
        hintOverBox = hint->isVisible();
        static_cast<QDialog *>(box)->reject();
    });
    part<QAction>(u"Resize1"_s)->trigger();
    settle();
    EXPECT_FALSE(hintOverBox);

    // The next case: the hint of a coding of the case left goes.
    hover(margin, bracket);
    ASSERT_TRUE(hint->isVisible());
    click(u"NextCaseBtn"_s);
    EXPECT_FALSE(hint->isVisible());
}

// The colour of a pixel against a $BBGGRR colour: exact, or within tolerance in each channel.
bool sameColour(QRgb pixel, WinColor colour, int tolerance = 0)
{
    const QColor wanted = ColorFromWin(colour);
    return std::abs(qRed(pixel) - wanted.red()) <= tolerance && std::abs(qGreen(pixel) - wanted.green()) <= tolerance
           && std::abs(qBlue(pixel) - wanted.blue()) <= tolerance;
}

TEST_F(WrongResultsScenario, NoBracketOrLabelIsDrawnOverACodesName)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    auto *margin = part<CodeMargin>(u"Image1"_s);
    const int lineHeight = margin->LineHeight();
    int labelsChecked = 0;
    for (int caseNumber = 1; caseNumber <= DM->Table1.physicalRecordCount(); ++caseNumber) {
        SCOPED_TRACE(caseNumber);
        const QImage shot = margin->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QList<const TnrBookmarkData *> shown;
        for (const TnrBookmarkData &record : *margin->marks()) {
            if (record.StartY < margin->height() && record.EndY > 0)
                shown.append(&record);
        }
        for (const TnrBookmarkData *label : std::as_const(shown)) {
            const int top = std::max(0, label->LabelY);
            const int bottom = std::min(shot.height(), label->LabelY + lineHeight);
            // Where the name begins: its first pixel right of its own bracket.
            int textLeft = -1;
            for (int x = label->X + 8; x < shot.width() && textLeft < 0; ++x) {
                for (int y = top; y < bottom && textLeft < 0; ++y) {
                    if (sameColour(shot.pixel(x, y), label->Colour, 8))
                        textLeft = x;
                }
            }
            if (textLeft < 0)
                continue;
            ++labelsChecked;
            // From there on, the line holds nothing drawn in another code's colour.
            for (const TnrBookmarkData *other : std::as_const(shown)) {
                if (other->Colour == label->Colour)
                    continue;
                int covered = 0;
                for (int x = textLeft; x < shot.width(); ++x) {
                    for (int y = top; y < bottom; ++y)
                        covered += sameColour(shot.pixel(x, y), other->Colour) ? 1 : 0;
                }
                EXPECT_EQ(covered, 0) << other->CodeName.toStdString() << " over " << label->CodeName.toStdString();
            }
        }
        click(u"NextCaseBtn"_s);
    }
    EXPECT_GT(labelsChecked, 5);
}

} // namespace
} // namespace SampleWindow
