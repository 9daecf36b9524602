#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// The arithmetic under the program's multi-pane splitter: pane sizes along one axis, the bars between
// them, what a resize, a removal or a drag does to the sizes. No widget is involved, so every rule can
// be checked on its own; TSplitterWnd applies the results to its panes.

// swHorizontal stacks the panes top to bottom (horizontal bars); swVertical puts them side by side.
enum class TOrientation { swHorizontal, swVertical };

// How the bar is drawn while it is dragged.
enum class TBarStyle { sbCheckered, sbSolid };

class SplitterGeometry
{
public:
    struct Pane
    {
        int size = 0;      // share of the extent along the axis, the bars included
        int minimum = 0;   // smallest size a drag gives the pane; 0 means the default minimum
    };

    // A pane that joins with size 0 gets this size.
    static int NewPaneSize(TOrientation orientation);
    // The part of the bar thickness before a boundary: Trunc(T / 2).
    static int DownHalf(int thickness);
    // The part after a boundary used for hit tests: Round(T / 2), halves to even (up(1) = 0, up(5) = 2).
    static int UpHalf(int thickness);

    TOrientation orientation() const { return m_orientation; }
    int thickness() const { return m_thickness; }
    // Stores the bar thickness; 0 or less is stored as 1, more than 255 as 255.
    void setThickness(int thickness);
    bool proportionalResize() const { return m_proportionalResize; }
    void setProportionalResize(bool on) { m_proportionalResize = on; }
    // The minimum of a pane whose own minimum is 0 (twice the scroll-bar extent, given by the widget).
    int defaultMinimum() const { return m_defaultMinimum; }
    void setDefaultMinimum(int minimum);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The splitter's length along the axis: its height for swHorizontal, its width for swVertical.
    int extent() const;

    int paneCount() const { return int(m_panes.size()); }
    const QList<Pane> &panes() const { return m_panes; }
    int paneSize(int index) const;
    int paneMinimum(int index) const;   // the effective minimum: the pane's own or the default
    void setPaneMinimum(int index, int minimum);
    // Sum of the sizes of panes 0 .. index; boundary(-1) is 0.
    int boundary(int index) const;

    // Appends a pane (size 0 becomes NewPaneSize) and makes room for it: the panes before it share
    // what it leaves of the extent. Returns its index.
    int addPane(int size, int minimum);
    // Removes a pane; the others are rescaled (ProportionalResize) or the last one fills the gap.
    void removePane(int index);
    // Moves a pane to another index, the sizes travelling with it.
    void movePane(int from, int to);

    // Makes the sizes add up to the extent through the last pane. A shrinking last pane does not fall
    // below its minimum while an earlier pane has room above its own, and no size falls below 0.
    void fitLastPane();
    // Scales the panes (all of them, or all but the last) to the room they have, then fitLastPane.
    void redistribute(bool all);
    // The size writer of a pane: clamps between the pane's minimum and what the next pane can give up
    // while keeping its own minimum; the next pane takes the difference. The last pane's size follows
    // from the others and is not set directly; a single pane fills the extent.
    void setPaneSize(int index, int value);
    // A new splitter size: ignored when either side is 0 or less; otherwise the panes are rescaled
    // (ProportionalResize) or the last pane absorbs the change.
    void resize(int width, int height);
    // Turns the panes to the other axis, each size converted in proportion to the splitter's sides.
    void setOrientation(TOrientation orientation);

    // The bounds of every pane inside the splitter, in pane order.
    QList<QRect> paneRects() const;
    // The bounds of the bar after pane index (index 0 .. count - 2), as laid out.
    QRect barBounds(int index) const;

    // The coordinate of a point along the axis (y for swHorizontal, x for swVertical).
    int axisCoordinate(QPoint point) const;
    // The rectangle a bar at this axis coordinate covers for hit tests and for the drag bar.
    QRect barRectAt(int coordinate) const;
    // The bar a point hits (the last one when their rectangles overlap), -1 for none.
    int barAt(QPoint point) const;
    // Keeps a dragged bar between the minimums of the two panes it separates; where they leave no room
    // the bar stays at its boundary.
    int clampDrag(int bar, int coordinate) const;
    // Ends a drag of a bar at an axis coordinate: the pane before the bar takes the new boundary.
    void finishDrag(int bar, int coordinate);

private:
    bool validIndex(int index) const { return index >= 0 && index < paneCount(); }

    TOrientation m_orientation = TOrientation::swVertical;
    int m_thickness = 3;
    bool m_proportionalResize = true;
    int m_defaultMinimum = 32;
    int m_width = 400;
    int m_height = 200;
    QList<Pane> m_panes;
};
