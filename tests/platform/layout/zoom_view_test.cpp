/*
 * Checks the arithmetic that maps a picture onto a control at a zoom given in percent. A view is
 * computed first, from the client size, picture size, zoom and origin; the scroll bar limits and
 * the client-to-picture conversions are then derived from that view, so they rely on its source,
 * destination and origin.
 */
#include "platform/layout/zoom_view.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomView, ViewsOfThePictureInTheControl)
{
    struct Case {
        const char *name; QSize client; QSize picture; int zoom; QPoint origin;
        ZoomOverflow overflow; QSize source; QSize destination; QPoint shownOrigin;
    };
    // At 400 the 200 × 100 picture needs 800 × 400, more than 300 × 300, so 300 × 100 / 400 = 75
    // picture pixels are shown each way. An origin counts only along an axis that overflows: {40,
    // 9} becomes {40, 0} when only the width does.
    const Case cases[] = {
        {"fits", {300, 300}, {200, 100}, 100, {0, 0}, ZoomOverflow::Fits, {200, 100}, {200, 100}, {0, 0}},
        {"both", {300, 300}, {200, 100}, 400, {10, 5}, ZoomOverflow::Both, {75, 75}, {300, 300}, {10, 5}},
        {"wide", {300, 300}, {1000, 100}, 100, {40, 9}, ZoomOverflow::Width, {300, 100}, {300, 100}, {40, 0}},
        {"tall", {300, 300}, {100, 1000}, 100, {9, 40}, ZoomOverflow::Height, {100, 300}, {100, 300}, {0, 40}},
        {"half", {300, 300}, {400, 200}, 50, {0, 0}, ZoomOverflow::Fits, {400, 200}, {200, 100}, {0, 0}},
        {"zoom 0 is 1", {300, 300}, {200, 100}, 0, {0, 0}, ZoomOverflow::Fits, {200, 100}, {2, 1}, {0, 0}},
        {"no picture", {300, 300}, {0, 0}, 100, {0, 0}, ZoomOverflow::Fits, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case &c : cases) {
        const ZoomViewGeometry view = ComputeZoomView(c.client, c.picture, c.zoom, c.origin);
        EXPECT_EQ(view.overflow, c.overflow) << c.name;
        EXPECT_EQ(view.source, c.source) << c.name;
        EXPECT_EQ(view.destination, c.destination) << c.name;
        EXPECT_EQ(view.origin, c.shownOrigin) << c.name;
    }
}

TEST(ZoomView, ScrollBarsFollowTheOverflowAndKeepTheOriginInThePicture)
{
    const QSize picture(1000, 100);
    ZoomViewGeometry view = ComputeZoomView({300, 300}, picture, 100, {900, 0});
    ZoomScrollBars bars = ComputeZoomScrollBars(view, picture);
    // The maximum is the last pixel's index, 1000 - 1, not the last usable origin, which is 999 -
    // 300 + 1 = 700.
    EXPECT_EQ(bars.horizontalMaximum, 999);
    EXPECT_EQ(bars.verticalMaximum, 0);
    EXPECT_EQ(bars.horizontalPage, 300);
    EXPECT_EQ(bars.origin, QPoint(700, 0));   // pulled back so that the shown part stays in the picture

    view = ComputeZoomView({300, 300}, {200, 100}, 100, {0, 0});
    bars = ComputeZoomScrollBars(view, {200, 100});
    EXPECT_EQ(bars.horizontalMaximum, 0);
    EXPECT_EQ(bars.verticalMaximum, 0);

    struct Step { ZoomScrollAction action; int current; int result; };
    // A page step is half the page of 300: 10 + 150 = 160. Results are held within 0 and 999, so
    // 100 - 150 gives 0 and 990 + 150 gives 999.
    const Step steps[] = {
        {ZoomScrollAction::LineDown, 10, 11}, {ZoomScrollAction::LineUp, 0, 0}, {ZoomScrollAction::PageDown, 10, 160},
        {ZoomScrollAction::PageUp, 100, 0}, {ZoomScrollAction::Bottom, 5, 999}, {ZoomScrollAction::Top, 5, 0},
        {ZoomScrollAction::Track, 5, 500}, {ZoomScrollAction::None, 5, 5}, {ZoomScrollAction::PageDown, 990, 999},
    };
    for (const Step &s : steps)
        EXPECT_EQ(ZoomScrollPosition(s.action, s.current, 999, 300, 500), s.result) << int(s.action);
}

TEST(ZoomView, FitAndClientToPicture)
{
    // The tighter side decides: 300 / 1000 is 30 percent, 300 / 500 is 60, so 30.
    EXPECT_EQ(ZoomToFit({300, 300}, {1000, 500}), 30);
    EXPECT_EQ(ZoomToFit({500, 400}, {2000, 1000}), 25);
    EXPECT_EQ(ZoomToFit({10, 10}, {100000, 100}), 1);   // never 0
    EXPECT_EQ(ZoomToFit({300, 300}, {0, 0}), 0);        // no picture, no fit

    const ZoomViewGeometry view = ComputeZoomView({300, 300}, {200, 100}, 400, {10, 5});
    EXPECT_EQ(ClientToPictureX(0, view), 10);
    // 300 × 75 / 300 = 75, plus the origin 10.
    EXPECT_EQ(ClientToPictureX(300, view), 85);
    EXPECT_EQ(ClientToPictureY(2, view), 6);   // 2 × 75 / 300 = 0.5, half away from zero
}

} // namespace
