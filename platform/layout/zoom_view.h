#pragma once

#include <QPoint>
#include <QSize>

// The arithmetic of the zoomable picture control (TImageZoom): which part of the picture is shown,
// where it is drawn, the scroll-bar ranges and the fit. Pure, so that the control and its tests share it.

// How the zoomed picture relates to the control.
enum class ZoomOverflow : int {
    Fits = 0,        // the zoomed picture fits the control
    Width = 1,       // only its width exceeds the control
    Height = 2,      // only its height
    Both = 3,        // both
};

struct ZoomViewGeometry
{
    QSize source;          // the part of the picture shown, picture pixels
    QPoint origin;         // the picture point at the control's top-left corner
    QSize destination;     // the part of the control the picture is drawn into
    ZoomOverflow overflow = ZoomOverflow::Fits;
};

// The smallest zoom in percent the control takes; 0 or less is raised to it.
inline constexpr int kMinimumZoom = 1;

// Computes the view of a picture of size picture at zoom percent in a control of size client, starting
// from the stored origin.
ZoomViewGeometry ComputeZoomView(QSize client, QSize picture, int zoom, QPoint origin);

// The scroll bars as the control sets them after a change.
struct ZoomScrollBars
{
    int horizontalMaximum = 0;  // range 0 .. maximum; 0 for an empty range
    int verticalMaximum = 0;
    int horizontalPage = 0;
    int verticalPage = 0;
    QPoint origin;              // the origin kept within the picture
};

// The scroll-bar settings for a view: the origin is pulled back so that the shown part stays in the
// picture, the ranges follow the overflow.
ZoomScrollBars ComputeZoomScrollBars(const ZoomViewGeometry &view, QSize picture);

// Scroll actions of a bar.
enum class ZoomScrollAction { LineUp, LineDown, PageUp, PageDown, Track, Top, Bottom, None };

// The new position of a bar: a line moves by 1, a page by half the client extent along the bar,
// tracking takes trackPosition, top and bottom the range's ends; the result is clamped to 0..maximum.
int ZoomScrollPosition(ZoomScrollAction action, int current, int maximum, int clientExtent, int trackPosition = 0);

// The zoom at which the whole picture fits the client: the smaller of Trunc(W × 100 / PW) and
// Trunc(H × 100 / PH), at least kMinimumZoom; 0 when there is no picture.
int ZoomToFit(QSize client, QSize picture);

// Control to picture: x × source width / destination width (MulDiv) + origin x; the same for y.
int ClientToPictureX(int x, const ZoomViewGeometry &view);
int ClientToPictureY(int y, const ZoomViewGeometry &view);
