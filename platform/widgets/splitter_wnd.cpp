#include "platform/widgets/splitter_wnd.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

// The bar shown while a bar is dragged: the splitter's picture under it, inverted (solid) or inverted
// through a one-pixel checkerboard (checkered). The picture is taken once when the drag starts; hiding
// this widget restores the screen, so the bar can never be left behind on the panes.
class DragBarOverlay : public QWidget
{
public:
    explicit DragBarOverlay(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"DragBar"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setPicture(const QImage &picture, TBarStyle style)
    {
        m_picture = picture;
        m_style = style;
    }

    void clearPicture() { m_picture = QImage(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_picture.isNull())
            return;
        const qreal ratio = m_picture.devicePixelRatio();
        const QRect source = QRectF(QPointF(geometry().topLeft()) * ratio, QSizeF(size()) * ratio)
                                 .toAlignedRect()
                                 .intersected(m_picture.rect());
        if (source.isEmpty())
            return;
        QImage part = m_picture.copy(source);
        for (int y = 0; y < part.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                // Rows alternate 0101... and 1010..., counted from the splitter's corner.
                const bool invert = m_style == TBarStyle::sbSolid || ((source.x() + x + source.y() + y) & 1);
                if (invert)
                    line[x] ^= 0x00FFFFFF;
            }
        }
        QPainter painter(this);
        painter.drawImage(QRectF(QPointF(source.topLeft()) / ratio - QPointF(geometry().topLeft()),
                                 QSizeF(source.size()) / ratio),
                          part);
    }

private:
    QImage m_picture;
    TBarStyle m_style = TBarStyle::sbCheckered;
};

TSplitterWnd::TSplitterWnd(QWidget *parent)
    : QWidget(parent)
    , m_overlay(new DragBarOverlay(this))
{
    resize(m_geometry.width(), m_geometry.height());
    updateDefaultMinimum();
    applyCursor();
}

TSplitterWnd::~TSplitterWnd()
{
    // The panes are children and die after this part of the object: they must not call back.
    for (TPane *pane : std::as_const(m_panes)) {
        pane->m_splitterWnd = nullptr;
        pane->m_paneIndex = -1;
    }
    m_panes.clear();
}

void TSplitterWnd::SetOrientation(TOrientation orientation)
{
    if (orientation == Orientation())
        return;
    cancelDrag();
    syncBounds();
    m_geometry.setOrientation(orientation);
    // Also with no panes yet: a splitter turned before its panes are added needs the new cursor too.
    applyCursor();
    LayoutPanes();
}

void TSplitterWnd::SetThickness(int thickness)
{
    cancelDrag();
    m_geometry.setThickness(thickness);
    LayoutPanes();
}

void TSplitterWnd::SetCursorHorz(const QCursor &cursor)
{
    m_cursorHorz = cursor;
    if (Orientation() == TOrientation::swHorizontal)
        applyCursor();
}

void TSplitterWnd::SetCursorVert(const QCursor &cursor)
{
    m_cursorVert = cursor;
    if (Orientation() == TOrientation::swVertical)
        applyCursor();
}

void TSplitterWnd::SetAllowSizing(bool allow)
{
    m_allowSizing = allow;
    if (!allow)
        cancelDrag();
}

TPane *TSplitterWnd::GetPane(int index) const
{
    return index >= 0 && index < PaneCount() ? m_panes.at(index) : nullptr;
}

void TSplitterWnd::AddPane(TPane *pane)
{
    if (pane && pane->m_splitterWnd != this)
        pane->SetSplitterWnd(this);
}

void TSplitterWnd::RemovePane(TPane *pane)
{
    if (pane && m_panes.contains(pane))
        leavePane(pane, true);
}

void TSplitterWnd::MovePane(int from, int to)
{
    if (from < 0 || from >= PaneCount() || to < 0 || to >= PaneCount() || from == to)
        return;
    cancelDrag();
    m_panes.move(from, to);
    m_geometry.movePane(from, to);
    renumber();
    LayoutPanes();
}

void TSplitterWnd::LayoutPanes()
{
    syncBounds();
    const QList<QRect> rects = m_geometry.paneRects();
    for (int i = 0; i < PaneCount(); ++i)
        m_panes.at(i)->setGeometry(rects.at(i));
}

void TSplitterWnd::FitLastPane()
{
    syncBounds();
    m_geometry.fitLastPane();
    LayoutPanes();
}

void TSplitterWnd::Redistribute(bool all)
{
    syncBounds();
    m_geometry.redistribute(all);
    LayoutPanes();
}

void TSplitterWnd::joinPane(TPane *pane, bool explicitlyHidden)
{
    cancelDrag();
    syncBounds();
    m_panes.append(pane);
    m_geometry.addPane(pane->m_paneSize, pane->m_minPaneSize);
    pane->m_splitterWnd = this;
    renumber();
    LayoutPanes();
    if (!explicitlyHidden)
        pane->show();
}

void TSplitterWnd::leavePane(TPane *pane, bool hide)
{
    const int index = int(m_panes.indexOf(pane));
    if (index < 0)
        return;
    cancelDrag();
    syncBounds();
    pane->m_paneSize = m_geometry.paneSize(index);
    pane->m_splitterWnd = nullptr;
    pane->m_paneIndex = -1;
    m_panes.removeAt(index);
    m_geometry.removePane(index);
    renumber();
    LayoutPanes();
    // A pane that stays our child but is no longer laid out would lie over the others.
    if (hide && pane->parentWidget() == this)
        pane->hide();
}

int TSplitterWnd::paneSizeOf(const TPane *pane)
{
    // A hidden splitter gets its resize event only when shown; its sizes count from now.
    syncBounds();
    return m_geometry.paneSize(int(m_panes.indexOf(pane)));
}

void TSplitterWnd::setPaneSizeOf(const TPane *pane, int size)
{
    const int index = int(m_panes.indexOf(pane));
    if (index < 0)
        return;
    syncBounds();
    m_geometry.setPaneSize(index, size);
    LayoutPanes();
}

void TSplitterWnd::setPaneMinimumOf(const TPane *pane, int minimum)
{
    const int index = int(m_panes.indexOf(pane));
    if (index >= 0)
        m_geometry.setPaneMinimum(index, minimum);
}

void TSplitterWnd::renumber()
{
    for (int i = 0; i < PaneCount(); ++i)
        m_panes.at(i)->m_paneIndex = i;
}

void TSplitterWnd::syncBounds()
{
    if (width() != m_geometry.width() || height() != m_geometry.height())
        m_geometry.resize(width(), height());
}

void TSplitterWnd::applyCursor()
{
    setCursor(Orientation() == TOrientation::swHorizontal ? m_cursorHorz : m_cursorVert);
}

void TSplitterWnd::updateDefaultMinimum()
{
    // Twice the scroll-bar extent (the style has one extent for both kinds of scroll bar).
    m_geometry.setDefaultMinimum(2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

bool TSplitterWnd::event(QEvent *event)
{
    // A pane given another parent behind the splitter's back leaves it. Only the pointer is compared:
    // the child may already be half destroyed.
    if (event->type() == QEvent::ChildRemoved) {
        const QObject *child = static_cast<QChildEvent *>(event)->child();
        for (TPane *pane : std::as_const(m_panes)) {
            if (static_cast<QObject *>(pane) == child) {
                leavePane(pane, false);
                break;
            }
        }
    }
    return QWidget::event(event);
}

void TSplitterWnd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        updateDefaultMinimum();
    QWidget::changeEvent(event);
}

void TSplitterWnd::hideEvent(QHideEvent *event)
{
    cancelDrag();
    QWidget::hideEvent(event);
}

void TSplitterWnd::resizeEvent(QResizeEvent *event)
{
    // A zero size (a collapsed or hidden layout) would scale every pane to nothing and lose the sizes.
    if (event->size().width() <= 0 || event->size().height() <= 0)
        return;
    QWidget::resizeEvent(event);
    m_geometry.resize(event->size().width(), event->size().height());
    LayoutPanes();
    Q_EMIT Resized();
}

void TSplitterWnd::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!m_allowSizing || event->button() != Qt::LeftButton || m_dragBar >= 0)
        return;
    syncBounds();
    const QPoint point = event->position().toPoint();
    const int bar = m_geometry.barAt(point);
    if (bar < 0)
        return;
    event->accept();
    m_dragBar = bar;
    m_dragCoordinate = m_geometry.axisCoordinate(point);
    m_overlay->hide();
    m_overlay->setPicture(grab().toImage().convertToFormat(QImage::Format_RGB32), m_barStyle);
    drawDragBar(m_dragCoordinate);
}

void TSplitterWnd::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (m_dragBar < 0)
        return;
    event->accept();
    const int coordinate
        = m_geometry.clampDrag(m_dragBar, m_geometry.axisCoordinate(event->position().toPoint()));
    if (m_geometry.barRectAt(coordinate) != m_geometry.barRectAt(m_dragCoordinate)) {
        eraseDragBar(m_dragCoordinate);
        drawDragBar(coordinate);
    }
    m_dragCoordinate = coordinate;
}

void TSplitterWnd::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_dragBar < 0 || event->button() != Qt::LeftButton)
        return;
    event->accept();
    const int bar = m_dragBar;
    const int coordinate = m_dragCoordinate;
    cancelDrag();
    syncBounds();
    m_geometry.finishDrag(bar, coordinate);
    LayoutPanes();
    Q_EMIT PaneResize();
}

void TSplitterWnd::drawDragBar(int coordinate)
{
    QRect rect = m_geometry.barRectAt(coordinate);
    bool ownerDraw = true;
    Q_EMIT DrawDragRect(rect, ownerDraw);
    if (!ownerDraw || m_dragBar < 0) {
        m_overlay->hide();
        return;
    }
    m_overlay->setGeometry(rect);
    m_overlay->raise();
    m_overlay->show();
}

void TSplitterWnd::eraseDragBar(int coordinate)
{
    QRect rect = m_geometry.barRectAt(coordinate);
    bool ownerDraw = true;
    Q_EMIT EraseDragRect(rect, ownerDraw);
    if (ownerDraw)
        m_overlay->hide();
}

void TSplitterWnd::cancelDrag()
{
    if (m_dragBar < 0)
        return;
    eraseDragBar(m_dragCoordinate);
    m_dragBar = -1;
    // Whatever the erase handler said, the splitter's own bar never outlives the drag.
    m_overlay->hide();
    m_overlay->clearPicture();
}

TPane::TPane(TSplitterWnd *splitterWnd)
    : QFrame(splitterWnd)
{
    // A child without a cursor of its own would show the splitter's split cursor all over the pane.
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    if (splitterWnd)
        splitterWnd->joinPane(this, false);
}

TPane::~TPane()
{
    if (m_splitterWnd)
        m_splitterWnd->leavePane(this, false);
}

void TPane::SetSplitterWnd(TSplitterWnd *splitterWnd)
{
    if (splitterWnd == m_splitterWnd)
        return;
    const bool explicitlyHidden = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (m_splitterWnd)
        m_splitterWnd->leavePane(this, false);
    if (!splitterWnd) {
        // Without a parent the pane would become a window of its own; it stays where it is, hidden.
        hide();
        return;
    }
    if (parentWidget() != splitterWnd)
        setParent(splitterWnd);
    splitterWnd->joinPane(this, explicitlyHidden);
}

void TPane::SetPaneIndex(int index)
{
    if (!m_splitterWnd)
        return;
    m_splitterWnd->MovePane(m_paneIndex, std::clamp(index, 0, m_splitterWnd->PaneCount() - 1));
}

int TPane::PaneSize() const
{
    return m_splitterWnd ? m_splitterWnd->paneSizeOf(this) : m_paneSize;
}

void TPane::SetPaneSize(int size)
{
    if (m_splitterWnd)
        m_splitterWnd->setPaneSizeOf(this, size);
    else
        m_paneSize = std::max(size, 0);
}

void TPane::SetMinPaneSize(int size)
{
    m_minPaneSize = std::max(size, 0);
    if (m_splitterWnd)
        m_splitterWnd->setPaneMinimumOf(this, m_minPaneSize);
}

void TPane::SetEraseBkgnd(bool erase)
{
    m_eraseBkgnd = erase;
    setAutoFillBackground(erase);
    setAttribute(Qt::WA_NoSystemBackground, !erase);
}

void TPane::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    Q_EMIT Resized();
}
