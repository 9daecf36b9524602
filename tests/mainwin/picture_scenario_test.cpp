// The image view driven through the main window on the sample "Community Garden Voices", whose third
// case holds a garden plan with area codings: the picture shows with its marks, highlighting and a
// dragged frame draw on it, and "Pack datafile" keeps it while dropping a picture nobody refers to.

#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"

#include "mainwin/forms/highlight_dialog.h"
#include "mainwin/forms/image_view.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/settings_access.h"

#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include "window_parts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the picture tests. SetUp unpacks the sample afresh and keeps only its path, so each
// test opens the project itself, at its own window size and with its own answerer.
class PictureScenario : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        m_sample = unpackSample(u"Community Garden Voices.tsp"_s,
                                QStringLiteral(TESSERA_SAMPLE_ARCHIVES "/Tessera Data.ZIP"));
    }

    TMain &openSample(ScriptedAnswerer &answerer)
    {
        // The size is fixed before the project opens because the first test uses fixed widget
        // coordinates up to x 600.
        startWindow(QSize(1400, 860));
        openProject(answerer, m_sample);
        return window();
    }

    void showPlan(TMain &window)
    {
        // The case must be current before the list is searched, since the plan belongs to that
        // case. findText gives -1 when the text is absent and 0 is a valid position, hence the
        // check for at least 0. A failed ASSERT leaves only this helper, so the calling test goes
        // on.
        window.MoveToRecord(3);
        const int index = part<QComboBox>(u"TextList"_s)->findText(u"GARDENPLAN"_s);
        ASSERT_GE(index, 0);
        // The handler is called directly with the index, because findText only searches and leaves
        // the combo box's selection as it was.
        window.Document().TextList2Change(index);
        settle();
    }

    QString m_sample;
};

TEST_F(PictureScenario, TheSamplePlanShowsWithItsMarksHighlightAndAFrame)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    showPlan(window);
    TMMEditDlg *view = part<TMMEditDlg>(u"MMEditDlg"_s);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(part<QWidget>(u"ImagePanel"_s)->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->Buffer().size(), QSize(640, 420));
    EXPECT_EQ(view->Marks.size(), 6);
    EXPECT_TRUE(part<QMenu>(u"ImageMenu"_s)->menuAction()->isVisible());

    view->GrHighLight->SetOn(true);
    // trigger() flips a checkable action, so it is first forced off; the flip then ends at on
    // whatever the starting state was.
    view->ShowAreas->setChecked(false);
    view->ShowAreas->trigger();   // "Show coded areas" on
    QTest::mousePress(view->ThePicture, Qt::LeftButton, {}, QPoint(340, 20));
    QTest::mouseMove(view->ThePicture, QPoint(600, 190));
    // A hand-made move event states that the left button is held during the move, which a drag
    // handler needs to tell dragging from hovering. NoButton is right for the button that changed,
    // since a move changes none.
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 190), QPointF(), Qt::NoButton, Qt::LeftButton, {});
    view->ThePictureMouseMove(&move);
    QTest::mouseRelease(view->ThePicture, Qt::LeftButton, {}, QPoint(600, 190));
    settle();
    // The drag ran from the top left to the bottom right, and normalized() makes the comparison
    // independent of that direction.
    EXPECT_EQ(view->SelectionFrame.normalized(), AreaRect({340, 20, 600, 190}));
    // Outside every area the picture is grey; the frame is red.
    const QImage &shown = view->ThePicture->Picture();
    // This point lies below the frame, whose bottom is at 190. Equal red, green and blue are what
    // make a pixel grey, whatever its brightness.
    const QRgb outside = shown.pixel(320, 400);
    EXPECT_EQ(qRed(outside), qGreen(outside));
    EXPECT_EQ(qGreen(outside), qBlue(outside));
    // x 340 is the frame's left edge and y 100 lies between its ends at 20 and 190, so the probe
    // hits the line itself.
    EXPECT_EQ(QColor(shown.pixel(340, 100)), QColor(255, 0, 0));

    if (const QByteArray shot = qgetenv("TESSERA_SCREENSHOT"); !shot.isEmpty())
        window.grab().save(QString::fromLocal8Bit(shot));

    // The project closes and the view empties.
    answerer.answerMessages({mrNo, mrNo});
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    EXPECT_TRUE(view->Buffer().isNull());
    EXPECT_TRUE(view->Marks.isEmpty());
}

// At the window's default size the plan's right margin shows every label whole ("Nature and quiet", "Rules and
// decisions"), clear of the other labels and of every bracket.
TEST_F(PictureScenario, ThePlansMarginLabelsShowWholeAndApartAtTheDefaultSize)
{
    ScriptedAnswerer answerer;
    startWindow();
    ASSERT_TRUE(openProject(answerer, m_sample));
    showPlan(window());
    TMMEditDlg *view = part<TMMEditDlg>(u"MMEditDlg"_s);
    ASSERT_NE(view, nullptr);
    settle();
    // A const copy keeps the list steady through both loops and lets the inner loop recognise the
    // current mark by its address.
    const QList<MMLocationSet> marks = view->Marks;
    ASSERT_EQ(marks.size(), 6);
    QStringList codes;
    for (const MMLocationSet &mark : marks)
        codes.append(mark.code);
    EXPECT_TRUE(codes.contains(u"Nature and quiet"_s) && codes.contains(u"Rules and decisions"_s)) << codes.join(u'|').toStdString();
    const int marginWidth = view->MarginR->width();
    const int lineHeight = view->TextHeight();
    for (const MMLocationSet &mark : marks) {
        const int labelRight = mark.labelX + view->labelWidth(mark.code, false);
        EXPECT_LE(labelRight, marginWidth) << mark.code.toStdString();
        for (const MMLocationSet &other : marks) {
            // Comparing addresses rather than codes means two marks with the same code are still
            // tested against each other.
            if (&other == &mark)
                continue;
            // Two labels share a line when their tops are less than one text height apart: with a
            // height of 15, tops at 40 and 54 collide while 40 and 55 do not.
            const bool sameLine = std::abs(other.labelY - mark.labelY) < lineHeight;
            const int otherRight = other.labelX + view->labelWidth(other.code, false);
            // The horizontal spans overlap only if each starts before the other ends, so labels
            // that merely touch pass.
            EXPECT_FALSE(sameLine && other.labelX < labelRight && mark.labelX < otherRight)
                << mark.code.toStdString() << " / " << other.code.toStdString();
            // The bracket's ends may come in either order, so min and max give its true vertical
            // span before it is compared with the label's line.
            const bool crossesLine = std::min(other.top, other.bottom) < mark.labelY + lineHeight
                                     && std::max(other.top, other.bottom) > mark.labelY;
            if (crossesLine) {
                // A bracket must stay more than 4 pixels left of the label or begin beyond its
                // right end. For a label from 60 to 120, a column at 55 passes, 56 fails and 121
                // passes.
                EXPECT_FALSE(other.columnX + 4 >= mark.labelX && other.columnX <= labelRight)
                    << other.code.toStdString() << "'s bracket over " << mark.code.toStdString();
            }
        }
    }
    if (const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR"); !folder.isEmpty()) {
        window().grab().save(QDir(folder).filePath(u"picture_margin.png"_s));
        view->grab().save(QDir(folder).filePath(u"picture_margin_view.png"_s));
    }
}

TEST_F(PictureScenario, PackingKeepsThePlanAndDropsAnUnusedPicture)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    ImageRows rows(DM->DB1, DM->MMTable);
    QString orphan;
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The row goes straight into the table and no code mark is made for it, so nothing refers to
    // this picture. Its key is kept for the lookup after packing.
    ASSERT_TRUE(rows.AppendPicture(EncodePictureImage(picture), &orphan));
    // One row is the plan and the other the new picture, so the count of 1 after packing means
    // exactly one was dropped.
    ASSERT_EQ(DM->MMTable.recordCount(), 2);
    answerer.clear();
    part<QAction>(u"Packfile1"_s)->trigger();
    settle();
    EXPECT_EQ(DM->MMTable.recordCount(), 1);
    // A fresh accessor does the lookup, so the answer does not depend on anything the earlier one
    // held from before packing.
    ImageRows after(DM->DB1, DM->MMTable);
    EXPECT_FALSE(after.Locate(orphan));
    // The count alone would not tell which row survived; showing the plan again with its full size
    // and marks does.
    showPlan(window);
    EXPECT_EQ(part<TMMEditDlg>(u"MMEditDlg"_s)->Buffer().size(), QSize(640, 420));
    EXPECT_EQ(part<TMMEditDlg>(u"MMEditDlg"_s)->Marks.size(), 6);
}

} // namespace
