#pragma once

#include "platform/layout/splitter_geometry.h"

#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

class TPane;
class DragBarOverlay;

// The program's own multi-pane splitter: any number of TPane children side by side (swVertical) or one
// above the other (swHorizontal), separated by bars of a fixed thickness that the user drags to resize
// the two neighbouring panes. The arithmetic lives in SplitterGeometry; this widget applies it.
class TSplitterWnd : public QWidget
{
    Q_OBJECT

public:
    explicit TSplitterWnd(QWidget *parent = nullptr);
    ~TSplitterWnd() override;

    TOrientation Orientation() const { return m_geometry.orientation(); }
    // Turns the panes to the other axis (sizes converted in proportion) and takes that axis's cursor.
    void SetOrientation(TOrientation orientation);
    int Thickness() const { return m_geometry.thickness(); }
    // Sets the bar thickness in pixels (0 is stored as 1) and lays the panes out.
    void SetThickness(int thickness);
    QCursor CursorHorz() const { return m_cursorHorz; }
    void SetCursorHorz(const QCursor &cursor);
    QCursor CursorVert() const { return m_cursorVert; }
    void SetCursorVert(const QCursor &cursor);
    // On a resize every pane is scaled when true; otherwise only the last pane absorbs the change.
    bool ProportionalResize() const { return m_geometry.proportionalResize(); }
    void SetProportionalResize(bool on) { m_geometry.setProportionalResize(on); }
    TBarStyle BarStyle() const { return m_barStyle; }
    void SetBarStyle(TBarStyle style) { m_barStyle = style; }
    // Whether the bars can be dragged.
    bool AllowSizing() const { return m_allowSizing; }
    void SetAllowSizing(bool allow);

    int PaneCount() const { return int(m_panes.size()); }
    // Returns the pane at a 0-based index, nullptr outside the range.
    TPane *GetPane(int index) const;
    // Appends a pane (taking it from another splitter if need be); a pane of size 0 gets 50
    // (swHorizontal) or 75 (swVertical), and the panes before it make room. A pane its caller hid
    // stays hidden until shown.
    void AddPane(TPane *pane);
    // Takes a pane out of the splitter; it stays a hidden child, and the others fill its room.
    void RemovePane(TPane *pane);
    // Moves a pane to another index and lays the panes out.
    void MovePane(int from, int to);
    // Gives every pane its bounds from the sizes.
    void LayoutPanes();
    // Makes the sizes add up to the splitter's extent through the last pane, and lays out.
    void FitLastPane();
    // Scales all panes (or all but the last) to the extent, and lays out.
    void Redistribute(bool all);

    // The sizes and rules the splitter laid its panes out by at its last layout.
    const SplitterGeometry &Geometry() const { return m_geometry; }
    // The index of the bar being dragged, -1 when none.
    int DraggedBar() const { return m_dragBar; }

Q_SIGNALS:
    // Before the drag bar is drawn at drawRect; a handler may change the rectangle, and setting
    // ownerDraw to false stops the splitter's own drawing. Connect directly (the arguments are written).
    void DrawDragRect(QRect &drawRect, bool &ownerDraw);
    // Before the drag bar is erased; the same arguments as DrawDragRect.
    void EraseDragRect(QRect &drawRect, bool &ownerDraw);
    // After a drag has resized a pane.
    void PaneResize();
    // After the splitter has taken a new size and laid its panes out.
    void Resized();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TPane;

    // A pane joins or leaves; called by TPane::SetSplitterWnd and its destructor.
    void joinPane(TPane *pane, bool explicitlyHidden);
    void leavePane(TPane *pane, bool hide);
    int paneSizeOf(const TPane *pane);
    void setPaneSizeOf(const TPane *pane, int size);
    void setPaneMinimumOf(const TPane *pane, int minimum);
    void renumber();
    // Takes the widget's current size into the geometry; a size set before the first resize event
    // must count before panes are added or sized.
    void syncBounds();
    void applyCursor();
    void updateDefaultMinimum();

    void drawDragBar(int coordinate);
    void eraseDragBar(int coordinate);
    // Ends a drag without resizing (the splitter hides, its panes change): the bar is erased.
    void cancelDrag();

    SplitterGeometry m_geometry;
    QList<TPane *> m_panes;
    QCursor m_cursorHorz{Qt::SplitVCursor};
    QCursor m_cursorVert{Qt::SplitHCursor};
    TBarStyle m_barStyle = TBarStyle::sbCheckered;
    bool m_allowSizing = true;
    int m_dragBar = -1;
    int m_dragCoordinate = 0;
    DragBarOverlay *m_overlay = nullptr;
};

// One pane of a TSplitterWnd: a container whose size along the splitter's axis is its PaneSize.
class TPane : public QFrame
{
    Q_OBJECT

public:
    // Creates a pane; given a splitter, the pane joins it at once.
    explicit TPane(TSplitterWnd *splitterWnd = nullptr);
    ~TPane() override;

    TSplitterWnd *SplitterWnd() const { return m_splitterWnd; }
    // Leaves the old splitter and joins the new one as its child; with nullptr the pane leaves, stays a
    // hidden child of its old parent and keeps its size.
    void SetSplitterWnd(TSplitterWnd *splitterWnd);
    // The position in the splitter, -1 outside one.
    int PaneIndex() const { return m_paneIndex; }
    // Inside a splitter, moves the pane to that index (kept within the panes).
    void SetPaneIndex(int index);
    // The pane's share of the splitter's extent along its axis, the bars included.
    int PaneSize() const;
    // Inside a splitter, sets the size within the pane's and its next pane's minimums, the next pane
    // taking the difference; the last pane's size follows from the others. Outside, stores it.
    void SetPaneSize(int size);
    // Smallest size a drag gives the pane; 0 means twice the scroll-bar extent.
    int MinPaneSize() const { return m_minPaneSize; }
    void SetMinPaneSize(int size);
    // When false the background is not painted before the pane's children paint (less flicker).
    bool EraseBkgnd() const { return m_eraseBkgnd; }
    void SetEraseBkgnd(bool erase);

Q_SIGNALS:
    // After the pane has taken a new size.
    void Resized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TSplitterWnd;

    TSplitterWnd *m_splitterWnd = nullptr;
    int m_paneIndex = -1;
    int m_paneSize = 0;
    int m_minPaneSize = 0;
    bool m_eraseBkgnd = true;
};
