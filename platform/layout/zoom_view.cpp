/*
 * Works out the view of a zoomed picture in plain functions without stored state. ComputeZoomView
 * decides which part of the picture is shown and where it lands; its result feeds
 * ComputeZoomScrollBars, which brings the origin back into range, and the two functions that map
 * control points to picture points. Origins, source sizes and scroll positions are in picture
 * pixels, destinations in control pixels.
 */
#include "platform/layout/zoom_view.h"

#include "platform/rtl/rtl.h"

#include <algorithm>

ZoomViewGeometry ComputeZoomView(QSize client, QSize picture, int zoom, QPoint origin)
{
    zoom = std::max(zoom, kMinimumZoom);
    ZoomViewGeometry view;
    view.origin = origin;
    const int width = std::max(client.width(), 0);
    const int height = std::max(client.height(), 0);
    // The piece of picture that would fill the control: 400 x 300 at 200 percent shows 200 x 150.
    view.source = QSize(MulDiv(width, 100, zoom), MulDiv(height, 100, zoom));
    const int pictureWidth = std::max(picture.width(), 0);
    const int pictureHeight = std::max(picture.height(), 0);
    // The picture covers the control in both directions, an exact match included. The origin is
    // passed on as given, without a range check.
    if (view.source.width() <= pictureWidth && view.source.height() <= pictureHeight) {
        view.destination = QSize(width, height);
        view.overflow = ZoomOverflow::Both;
        return view;
    }
    const int zoomedWidth = MulDiv(pictureWidth, zoom, 100);
    const int zoomedHeight = MulDiv(pictureHeight, zoom, 100);
    const int visibleWidth = std::min(zoomedWidth, width);
    const int visibleHeight = std::min(zoomedHeight, height);
    if (zoomedWidth <= width && zoomedHeight <= height) {
        view.source = QSize(pictureWidth, pictureHeight);
        view.destination = QSize(zoomedWidth, zoomedHeight);
        view.origin = QPoint(0, 0);
        view.overflow = ZoomOverflow::Fits;
        return view;
    }
    int sourceWidth = pictureWidth;
    int sourceHeight = pictureHeight;
    if (zoomedWidth > width) {
        // Uses the ratio the height really got after rounding, so both directions are scaled
        // alike. A 1000 x 100 picture at 200 percent in a 400 x 300 control is 2000 x 200 zoomed,
        // and 400 * 100 / 200 = 200 of its columns are shown. The plain zoom serves when the
        // zoomed height rounds to 0.
        sourceWidth = zoomedHeight > 0 ? MulDiv(visibleWidth, pictureHeight, zoomedHeight)
                                       : MulDiv(visibleWidth, 100, zoom);
        view.origin.setY(0);
        view.overflow = ZoomOverflow::Width;
    }
    if (zoomedHeight > height) {
        sourceHeight = zoomedWidth > 0 ? MulDiv(visibleHeight, pictureWidth, zoomedWidth)
                                       : MulDiv(visibleHeight, 100, zoom);
        // The width fits here, so there is nothing to scroll sideways.
        view.origin.setX(0);
        view.overflow = ZoomOverflow::Height;
    }
    view.source = QSize(sourceWidth, sourceHeight);
    view.destination = QSize(visibleWidth, visibleHeight);
    return view;
}

ZoomScrollBars ComputeZoomScrollBars(const ZoomViewGeometry &view, QSize picture)
{
    ZoomScrollBars bars;
    QPoint origin = view.origin;
    const int spareX = picture.width() - view.source.width();
    const int spareY = picture.height() - view.source.height();
    // With 200 of 1000 columns shown, an origin of 900 is pulled back to 800, so that the last
    // column sits at the right edge.
    if (spareX > 0 && spareX < origin.x())
        origin.setX(spareX);
    if (spareY > 0 && spareY < origin.y())
        origin.setY(spareY);
    origin.setX(std::max(origin.x(), 0));
    origin.setY(std::max(origin.y(), 0));
    const bool horizontal = view.overflow == ZoomOverflow::Width || view.overflow == ZoomOverflow::Both;
    const bool vertical = view.overflow == ZoomOverflow::Height || view.overflow == ZoomOverflow::Both;
    // The maximum is the last pixel, not the last origin. On a bar that stops at maximum - page +
    // 1, a maximum of 999 and a page of 200 give 800, the same limit as spareX.
    bars.horizontalMaximum = horizontal ? std::max(picture.width() - 1, 0) : 0;
    bars.verticalMaximum = vertical ? std::max(picture.height() - 1, 0) : 0;
    bars.horizontalPage = view.source.width();
    bars.verticalPage = view.source.height();
    bars.origin = QPoint(horizontal ? origin.x() : 0, vertical ? origin.y() : 0);
    return bars;
}

int ZoomScrollPosition(ZoomScrollAction action, int current, int maximum, int clientExtent, int trackPosition)
{
    int position = current;
    switch (action) {
    case ZoomScrollAction::LineUp: position = current - 1; break;
    case ZoomScrollAction::LineDown: position = current + 1; break;
    // The extent is in control pixels but is applied to the position as it is, whatever the zoom:
    // from 100 with an extent of 400, a page down leads to 300.
    case ZoomScrollAction::PageUp: position = current - clientExtent / 2; break;
    case ZoomScrollAction::PageDown: position = current + clientExtent / 2; break;
    case ZoomScrollAction::Track: position = trackPosition; break;
    case ZoomScrollAction::Top: position = 0; break;
    case ZoomScrollAction::Bottom: position = maximum; break;
    case ZoomScrollAction::None: break;
    }
    // The inner max keeps the bounds in order, which std::clamp requires, when maximum is
    // negative.
    return std::clamp(position, 0, std::max(maximum, 0));
}

int ZoomToFit(QSize client, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return 0;
    // Truncated so that the zoomed picture does not outgrow the client. A 1000 x 600 picture in
    // 400 x 300 gives 40 and 50, and the smaller, 40, is taken.
    const auto byWidth = Trunc(double(std::max(client.width(), 0)) * 100.0 / picture.width());
    const auto byHeight = Trunc(double(std::max(client.height(), 0)) * 100.0 / picture.height());
    return int(std::max<std::int64_t>(std::min(byWidth, byHeight), kMinimumZoom));
}

int ClientToPictureX(int x, const ZoomViewGeometry &view)
{
    if (view.destination.width() <= 0)
        return view.origin.x();
    // A point outside the destination is not clamped and can map outside the picture.
    return MulDiv(x, view.source.width(), view.destination.width()) + view.origin.x();
}

int ClientToPictureY(int y, const ZoomViewGeometry &view)
{
    if (view.destination.height() <= 0)
        return view.origin.y();
    return MulDiv(y, view.source.height(), view.destination.height()) + view.origin.y();
}
