/*
 * Checks a picture viewer's drawing, scrolling and zoom through its public calls, on a viewport of
 * 300 by 300 that the fixture builds afresh for each test. The pictures are filled with one
 * colour, so a pixel read from a grab tells picture from background. Scroll bar, view origin and
 * the client-to-picture mapping are read against one another, since they describe one position.
 */
#include "platform/widgets/image_zoom.h"

#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

QImage picture(int width, int height, QColor colour = Qt::blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class ImageZoomControl : public testing::Test
{
protected:
    void SetUp() override
    {
        zoom.resize(300, 300);
        // The widget counts as shown and gets its layout, yet no window appears on the screen.
        zoom.setAttribute(Qt::WA_DontShowOnScreen);
        zoom.show();
        ASSERT_EQ(zoom.viewport()->size(), QSize(300, 300));
    }
    TImageZoom zoom;
};

TEST_F(ImageZoomControl, ASmallPictureIsDrawnAtItsSizeAndTheRestIsWhite)
{
    zoom.SetPicture(picture(200, 100));
    zoom.SetScrollBar(true);
    EXPECT_EQ(zoom.Overflow(), ZoomOverflow::Fits);
    EXPECT_EQ(zoom.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(zoom.verticalScrollBar()->maximum(), 0);
    int painted = 0;
    zoom.OnPaint = [&painted](QPainter &) { ++painted; };
    const QImage shot = zoom.viewport()->grab().toImage();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(Qt::blue));
    // Columns run to 199 and rows to 99, so column 200 and row 100 are the first ones outside the
    // picture.
    EXPECT_EQ(QColor(shot.pixel(199, 99)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shot.pixel(200, 50)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(50, 100)), QColor(Qt::white));
}

TEST_F(ImageZoomControl, AWidePictureScrollsSideways)
{
    zoom.SetPicture(picture(1000, 100));
    zoom.SetScrollBar(true);
    EXPECT_EQ(zoom.Overflow(), ZoomOverflow::Width);
    QScrollBar *bar = zoom.horizontalScrollBar();
    // The maximum is the last column, 1000 - 1, not the width less the page.
    EXPECT_EQ(bar->maximum(), 999);
    EXPECT_EQ(bar->pageStep(), zoom.View().source.width());
    EXPECT_EQ(zoom.verticalScrollBar()->maximum(), 0);
    bar->setValue(250);
    EXPECT_EQ(zoom.ViewOrigin().x(), 250);
    EXPECT_EQ(zoom.ClientToPictureX(0), 250);
    zoom.SetViewOrigin({400, 0});
    EXPECT_EQ(bar->value(), 400);   // the thumb follows the origin
}

TEST_F(ImageZoomControl, ZoomAndFit)
{
    zoom.SetPicture(picture(1000, 500));
    zoom.SetAutoFit(true);
    EXPECT_TRUE(zoom.AutoFit());
    // 300 / 1000 gives 30 percent and 300 / 500 gives 60; the smaller one is taken so that both
    // sides fit.
    EXPECT_EQ(zoom.Zoom(), 30);
    zoom.SetZoom(400);
    EXPECT_FALSE(zoom.AutoFit());
    EXPECT_EQ(zoom.Zoom(), 400);
    // At 400 percent the picture measures 4000 by 2000, more than the viewport both ways.
    EXPECT_EQ(zoom.Overflow(), ZoomOverflow::Both);
    zoom.SetZoom(0);
    EXPECT_EQ(zoom.Zoom(), 1);
    zoom.resize(600, 600);   // a resize does not fit again
    EXPECT_EQ(zoom.Zoom(), 1);

    TImageZoom empty;
    empty.resize(300, 300);
    empty.SetZoom(80);
    empty.SetAutoFit(true);   // no picture: the zoom stays
    EXPECT_EQ(empty.Zoom(), 80);
    EXPECT_EQ(empty.ClientToPictureX(0), 0);
    (void)empty.viewport()->grab();   // paints without a picture
}

} // namespace
