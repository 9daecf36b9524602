/*
 * Drives the picture-coding window against a small stored picture and checks what it shows,
 * selects and reports. The fixture stores the picture with three area codings and hands each test
 * the reference to load; the test then triggers the window's actions or sends mouse events and
 * reads back its marks, frame and images. Rights, hidden codes and code colours are shared
 * globals, so they are set before the window is made and put back after it is gone. Message boxes
 * go to a scripted answerer, whose recorded texts show what the user was told. The resize dialog
 * is tested alone, without a project.
 */
#include "mainwin/forms/image_view.h"

#include "store/project_fixture.h"

#include "mainwin/forms/frame_nudge_dialog.h"
#include "mainwin/forms/highlight_dialog.h"
#include "mainwin/forms/resize_image_dialog.h"
#include "platform/rtl/markers.h"
#include "platform/widgets/image_zoom.h"
#include "store/coding/codebook_model.h"
#include "store/program_state.h"
#include "store/project/rights.h"

#include "support/scripted_answerer.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QRadioButton>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace {

// A mouse move without a button, delivered as the window system would.
void hover(QWidget *widget, QPoint point)
{
    // The event carries no button and no pressed buttons, which tells hovering from dragging.
    // sendEvent delivers it before it returns, so a test can read the cursor and the hints at
    // once.
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(widget->mapToGlobal(point)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(widget, &move);
}

// Builds the name of a coding as it is stored: mark("Joy", "Anna", "^a00000001") gives
// "Joy:45000&Anna%^a00000001" and then the BrokenBar marker, after which a comment can follow.
QString mark(const QString &code, const QString &coder, const QString &id)
{
    return code + u":45000&"_s + coder + u'%' + id + Marker::BrokenBar;
}

// A 400 × 300 picture, left half blue, right half green, stored with three area codings: two of Anna's
// and one of Ben's.
class ImageViewTest : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable();
        QString error;
        ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
        // The rights are a global that outlives this test, so the old value is kept for TearDown.
        // One character stands for one right; a test takes a right away by writing '0' at its
        // index.
        m_savedRights = RightsString;
        RightsString = u"11111111111111111111"_s;
        HiddenCodeList.clear();
        CodeColorList.clear();
        CodeColorList.insert(u"Calm"_s, 0x00FF00);

        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, 255));
        for (int y = 0; y < 300; ++y)
            for (int x = 200; x < 400; ++x)
                picture.setPixel(x, y, qRgb(0, 200, 0));
        ImageRows rows(dm().DB1, dm().MMTable);
        ASSERT_TRUE(rows.AppendPicture(EncodePictureImage(picture), &reference, &error)) << error.toStdString();
        // InfoLines already holds one line for the new picture, so the codings are appended after
        // it: Joy at index 1, Calm at 2 and Fear at 3. That makes the four lines the tests expect,
        // and the reason one of them replaces lines[2].
        QStringList lines = rows.InfoLines();
        lines << AreaCodingLine({10, 20, 110, 70}, mark(u"Joy"_s, u"Anna"_s, u"^a00000001"_s))
              << AreaCodingLine({150, 100, 300, 250}, mark(u"Calm"_s, u"Anna"_s, u"^a00000002"_s))
              << AreaCodingLine({0, 0, 50, 50}, mark(u"Fear"_s, u"Ben"_s, u"^a00000003"_s));
        ASSERT_TRUE(rows.SetInfoLines(lines, &error)) << error.toStdString();

        view = std::make_unique<TMMEditDlg>();
        view->resize(800, 600);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->show();
        // Lets the pending layout and resize events arrive, so that the tests measure a window
        // already laid out at its size.
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The window goes first, while the globals and the project it was made over are still in
        // place.
        view.reset();
        RightsString = m_savedRights;
        HiddenCodeList.clear();
        CodeColorList.clear();
        ProjectFixture::TearDown();
    }

    QImage margin(TMarginView *view) { return view->Image; }

    // One pixel that is not opaque white is enough. An image without pixels gives false, so a
    // margin that was not drawn fails the check.
    static bool hasInk(const QImage &image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    }

    QString reference;
    std::unique_ptr<TMMEditDlg> view;
    QString m_savedRights;
};

TEST_F(ImageViewTest, LoadsThePictureWithItsMarksInBothMargins)
{
    ScriptedAnswerer answerer;
    view->LoadMMFile(reference, true);
    EXPECT_EQ(view->Buffer().size(), QSize(400, 300));
    EXPECT_EQ(view->ThePicture->size(), QSize(400, 300));
    // The line stored with the picture and the three codings; the marks counted next are the
    // codings alone.
    EXPECT_EQ(view->Memo1.size(), 4);
    EXPECT_EQ(view->Marks.size(), 3);
    EXPECT_TRUE(hasInk(margin(view->MarginR)));
    EXPECT_TRUE(hasInk(margin(view->MarginB)));
    const auto calm = std::find_if(view->Marks.cbegin(), view->Marks.cend(),
                                   [](const MMLocationSet &m) { return m.code == u"Calm"_s; });
    ASSERT_NE(calm, view->Marks.cend());
    EXPECT_EQ(calm->colour, WinColor(0x00FF00));

    // Without the right to see others' codings Ben's mark goes; a hidden code's marks never show.
    RightsString[RightViewOtherUsersCodings] = u'0';
    CoderName = u"Anna"_s;
    HiddenCodeList = {u"Joy"_s};
    // Works on the picture already loaded, without a second LoadMMFile. Of the three marks Fear
    // falls to the missing right and Joy to the hidden list, which leaves Calm.
    view->RefreshGMarks();
    ASSERT_EQ(view->Marks.size(), 1);
    EXPECT_EQ(view->Marks.at(0).code, u"Calm"_s);
    EXPECT_TRUE(view->RemoveCodeBtn->isEnabled());
    EXPECT_TRUE(view->CodeBtn->isHidden());   // the coding commands come later
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(ImageViewTest, AReferenceWithoutARowShowsTheMessageAndAnEmptyView)
{
    ScriptedAnswerer answerer;
    // Has the form of a reference but names no row in the table, unlike the empty reference below,
    // which stands for a case without a picture.
    view->LoadMMFile(u"IMG=12\t1\t1"_s, true);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_EQ(answerer.texts().first(), u"LOADMM: Graphic not found!"_s);
    EXPECT_TRUE(view->Buffer().isNull());
    EXPECT_TRUE(view->Marks.isEmpty());
    view->LoadMMFile(QString(), true);   // no picture in this case: nothing said
    EXPECT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(view->Memo1.isEmpty());
}

TEST_F(ImageViewTest, HoveringAMarkGivesItsHintAndTheCommentBoxACross)
{
    ScriptedAnswerer answerer;
    ImageRows rows(dm().DB1, dm().MMTable);
    ASSERT_TRUE(rows.Locate(reference));
    QStringList lines = rows.InfoLines();
    // Replaces Calm's line with one whose name goes on after the BrokenBar: the text behind that
    // marker is the comment the hint must show.
    lines[2] = AreaCodingLine({150, 100, 300, 250}, u"Calm:45000&Anna%^a00000002-300"_s + Marker::BrokenBar + u"by the pond"_s);
    ASSERT_TRUE(rows.SetInfoLines(lines));
    view->LoadMMFile(reference, true);
    QStringList hints;
    // Takes the place of the hint display and records each text. An empty text is recorded too,
    // and means that no hint is due.
    view->ShowMarkHint = [&hints](const QString &hint, QPoint) { hints << hint; };
    const auto found = std::find_if(view->Marks.cbegin(), view->Marks.cend(),
                                    [](const MMLocationSet &m) { return m.code == u"Calm"_s; });
    ASSERT_NE(found, view->Marks.cend());
    // A copy, because the clicks and hovers below may have the mark list rebuilt, which would
    // leave an iterator into it dangling.
    const MMLocationSet calm = *found;
    ASSERT_TRUE(calm.hasComment);
    // The box and the bracket share the column and differ in height: labelY + 5 falls on the box,
    // top + 2 on the bracket.
    hover(view->MarginR, QPoint(calm.columnX + 4, calm.labelY + 5));   // on the comment box
    ASSERT_FALSE(hints.isEmpty());
    EXPECT_TRUE(hints.constLast().startsWith(u"<B>Category: </B>"_s)) << hints.constLast().toStdString();
    EXPECT_TRUE(hints.constLast().endsWith(u"\r\n\r\n<B>Comment: </B>by the pond"_s)) << hints.constLast().toStdString();
    EXPECT_TRUE(view->OverComment);
    EXPECT_EQ(view->MarginR->cursor().shape(), Qt::CrossCursor);
    hover(view->MarginR, QPoint(calm.columnX + 4, calm.top + 2));   // on the bracket
    EXPECT_FALSE(view->OverComment);
    EXPECT_EQ(view->MarginR->cursor().shape(), Qt::PointingHandCursor);
    hover(view->MarginR, QPoint(118, 2));   // on nothing
    EXPECT_TRUE(hints.constLast().isEmpty());
    // A click on the box of a commented mark asks for its comment, and selects it.
    int comments = 0;
    view->EditMarkComment = [&comments] { ++comments; };
    QTest::mouseClick(view->MarginR, Qt::LeftButton, {}, QPoint(calm.columnX + 4, calm.labelY + 5));
    EXPECT_EQ(comments, 1);
    EXPECT_EQ(view->SelectedName, calm.name);
}

TEST_F(ImageViewTest, ARowWhosePictureCannotBeDecodedSaysSoAndKeepsItsCodings)
{
    ImageRows rows(dm().DB1, dm().MMTable);
    // Locate leaves MMTable on the picture's row, and the edit below changes that row. The bytes
    // put there begin with the signature of a bitmap, so a look at the signature alone would not
    // find them out.
    ASSERT_TRUE(rows.Locate(reference));
    ASSERT_TRUE(dm().MMTable.edit());
    dm().MMTable.setBytes(u"MMContent"_s, QByteArray("BM not a bitmap"));
    ASSERT_TRUE(dm().MMTable.post());
    ScriptedAnswerer answerer;
    view->LoadMMFile(reference, true);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_EQ(answerer.texts().first(), u"LOADMM: Graphic not found!"_s);
    EXPECT_TRUE(view->Buffer().isNull());
    EXPECT_EQ(view->Memo1.size(), 4);   // the area codings are still there to be seen by the commands
}

TEST_F(ImageViewTest, ZoomStepsAndFit)
{
    ScriptedAnswerer answerer;
    view->LoadMMFile(reference, true);
    view->ZoomIn->trigger();
    EXPECT_EQ(view->Zoom(), 110);
    EXPECT_EQ(view->ThePicture->size(), QSize(440, 330));
    // Twelve steps of ten down from 110 would pass below zero; the zoom stops at its lower limit
    // of 20.
    for (int i = 0; i < 12; ++i)
        view->ZoomOut->trigger();
    EXPECT_EQ(view->Zoom(), 20);
    // trigger flips a checkable action, so it is first set to off; the trigger then surely turns
    // it on, and also runs what a user's click would run.
    view->FitImage->setChecked(false);
    view->FitImage->trigger();   // "Fit to window" on
    EXPECT_EQ(view->Zoom(), FitImageZoom(view->ImagePanel->viewport()->size(), {400, 300}));
    EXPECT_GT(view->Zoom(), 20);
    view->ZoomIn->trigger();
    // A zoom step by hand ends the fitting, so the action must not stay ticked.
    EXPECT_FALSE(view->FitImage->isChecked());
    // Fitting without a picture gives 100, never 0.
    view->LoadMMFile(QString(), true);
    view->FitImage->setChecked(false);
    view->FitImage->trigger();   // "Fit to window" on
    EXPECT_EQ(view->Zoom(), 100);
}

TEST_F(ImageViewTest, DraggingAFrameClampsItToThePictureAndDrawsIt)
{
    ScriptedAnswerer answerer;
    view->LoadMMFile(reference, true);
    view->SetZoomPercent(50);
    TPictureView *picture = view->ThePicture;
    // At 50 % a point on the widget counts double in the picture, so this corner is stored as (40,
    // 60).
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(picture, QPoint(150, 120));
    // Doubled, the point is (1800, -80), which the 400 × 300 picture clamps to (400, 0). The
    // handler is called directly, as the point lies off the widget. The release at (150, 120) must
    // not move the corner again.
    QMouseEvent beyond(QEvent::MouseMove, QPointF(900, -40), QPointF(), Qt::NoButton, Qt::LeftButton, {});
    view->ThePictureMouseMove(&beyond);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(150, 120));
    EXPECT_EQ(view->SelectionFrame, AreaRect({40, 60, 400, 0}));   // the last move, clamped
    EXPECT_FALSE(view->Dragging);
    // The red frame stands on the shown picture, the off-screen copy stays clean.
    EXPECT_EQ(QColor(picture->Picture().pixel(40, 30)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(view->Buffer().pixel(40, 30)), QColor(0, 0, 255));
    EXPECT_TRUE(view->CodePlusBtn->isEnabled());

    // The same clamp on the other two sides: (-100, 1800) becomes (0, 300). The corners keep the
    // order of the drag, so right may be less than left.
    QMouseEvent outside(QEvent::MouseMove, QPointF(-50, 900), QPointF(), Qt::NoButton, Qt::LeftButton, {});
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
    view->ThePictureMouseMove(&outside);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(view->SelectionFrame, AreaRect({20, 20, 0, 300}));
    // A click without moving keeps the previous second corner.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(view->SelectionFrame, AreaRect({200, 200, 0, 300}));
}

TEST_F(ImageViewTest, AClickOnAMarkSelectsItAndFramesItsRectangleAlsoWhenScrolled)
{
    ScriptedAnswerer answerer;
    view->LoadMMFile(reference, true);
    // The picture is now 1600 × 1200 and is scrolled by (300, 200), so Calm's corner (150, 100)
    // stands at 600 - 300 = 300 and 400 - 200 = 200.
    view->SetZoomPercent(400);
    view->ImagePanel->horizontalScrollBar()->setValue(300);
    view->ImagePanel->verticalScrollBar()->setValue(200);
    const auto found = std::find_if(view->Marks.cbegin(), view->Marks.cend(),
                                    [](const MMLocationSet &m) { return m.code == u"Calm"_s; });
    ASSERT_NE(found, view->Marks.cend());
    const MMLocationSet calmMark = *found;   // the list is rebuilt by every redraw
    const MMLocationSet *calm = &calmMark;
    EXPECT_EQ(calm->left, 150 * 4 - 300);   // the brackets moved with the picture
    EXPECT_EQ(calm->top, 100 * 4 - 200);
    const QPoint onBracket(calm->columnX + 4, (calm->top + calm->bottom) / 2);
    int popups = 0;
    view->PopupCoding = [&popups](QPoint) { ++popups; };
    QTest::mouseClick(view->MarginR, Qt::LeftButton, {}, onBracket);
    EXPECT_EQ(view->SelectedName, calm->name);
    // The frame is in the picture's own pixels, so neither the zoom nor the scrolling shows in it.
    EXPECT_EQ(view->SelectionFrame, AreaRect({150, 100, 300, 250}));
    EXPECT_EQ(popups, 0);
    QTest::mouseClick(view->MarginR, Qt::LeftButton, {}, onBracket);   // the selected mark again
    EXPECT_EQ(popups, 1);
    // A name that belongs to no mark is answered with a message that quotes it.
    view->GBookmarkSelect(u"Nothing:1&X%^zz"_s);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_EQ(answerer.texts().first(), u"Nothing:1&X%^zz\r\n Not found!"_s);
}

TEST_F(ImageViewTest, HighlightingRendersOntoTheShownPictureOnly)
{
    ScriptedAnswerer answerer;
    view->LoadMMFile(reference, true);
    // With strength 0 and no frame, the area outside the codings turns fully grey and the inside
    // keeps its colour, so a single pixel on each side decides the test.
    view->GrHighLight->NoFrame->setChecked(true);
    view->GrHighLight->Grayscale->setChecked(true);
    view->GrHighLight->Strength->setValue(0);
    view->GrHighLight->Outside->setChecked(true);
    view->ShowAreas->setChecked(false);
    view->ShowAreas->trigger();   // "Show coded areas" on
    const QImage &shown = view->ThePicture->Picture();
    const int grey = WeightedGrey(qRgb(0, 200, 0));
    EXPECT_EQ(shown.pixel(390, 10), qRgb(grey, grey, grey));   // outside every area
    EXPECT_EQ(shown.pixel(160, 110), qRgb(0, 0, 255));         // inside Calm
    EXPECT_EQ(view->Buffer().pixel(390, 10), qRgb(0, 200, 0));
    // Switching "OFF" in the dialog releases the toggle and shows the plain picture again.
    view->GrHighLight->OffBtn->click();
    EXPECT_FALSE(view->ShowAreas->isChecked());
    EXPECT_EQ(view->ThePicture->Picture().pixel(390, 10), qRgb(0, 200, 0));
}

TEST_F(ImageViewTest, TheNudgeDialogMovesTheFrameAndRepeatsAfterTenTicks)
{
    ScriptedAnswerer answerer;
    view->LoadMMFile(reference, true);
    view->SelectionFrame = {10, 10, 20, 20};
    TResizeGDlg *nudge = view->ResizeGDlg;
    nudge->PictureSize = {400, 300};
    // Arrow 4 moves the right edge by one pixel on the press itself, before any tick.
    nudge->ArrowMouseDown(4);
    EXPECT_EQ(view->SelectionFrame.right, 21);
    // The ticks are called by hand, so nothing depends on real time: ten pass without a step, then
    // the eleventh and twelfth move the edge to 22 and 23.
    for (int i = 0; i < 10; ++i)
        nudge->TimerTick();
    EXPECT_EQ(view->SelectionFrame.right, 21);   // about 300 ms without a step
    nudge->TimerTick();
    nudge->TimerTick();
    EXPECT_EQ(view->SelectionFrame.right, 23);
    nudge->ArrowMouseUp();
    EXPECT_FALSE(nudge->RepeatTimer->isActive());
    // Thirty steps from 10 would take the left edge to 40, past the right edge at 23; it stops at
    // 22 and the frame keeps a width of one pixel.
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(nudge->Arrows.at(1), Qt::LeftButton);
    EXPECT_EQ(view->SelectionFrame.left, 22);   // one pixel short of the right edge
}

TEST(ResizeImageDialog, PercentageAndAbsoluteSizeWithLimits)
{
    ScriptedAnswerer answerer;
    TFrmResizeImage dialog;
    // Odd sides show the rounding: half of 401 × 301 is 200.5 × 150.5, which comes out as 200 ×
    // 150.
    dialog.Prepare({401, 301});
    dialog.sePercent->setValue(50);
    EXPECT_EQ(dialog.TargetSize(), QSize(200, 150));
    EXPECT_EQ(dialog.seWidth->value(), 200);
    dialog.ByAbsoluteSize->setChecked(true);
    EXPECT_FALSE(dialog.sePercent->isEnabled());
    // Twice the original width gives twice the original height, 602. A ratio taken from the
    // rounded 200 × 150 would give 601.5 instead.
    dialog.seWidth->setValue(802);
    EXPECT_EQ(dialog.seHeight->value(), 602);   // the aspect kept
    dialog.seWidth->setValue(40000);
    dialog.accept();   // over 32,767 a side: refused, the dialog stays
    // A dialog that was accepted would hold 1 here; 0 shows that accept returned without closing
    // it.
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().first().contains(u"32767"_s)) << answerer.texts().first().toStdString();
    QImage graphic(4, 3, QImage::Format_RGB32);
    graphic.fill(Qt::red);
    RotateGraphic(graphic, 90);
    EXPECT_EQ(graphic.size(), QSize(3, 4));
}

} // namespace
