/*
 * Draws part of a picture, scaled by a percentage, from the viewport's top-left corner, and
 * whitens the area around it. Most setters store their value and call refresh(), which recomputes
 * the view, sets up the scroll bars and schedules a repaint; switching AutoFit on goes through
 * fit() instead. A scroll bar moved by the user comes back through scrollContentsBy into m_origin.
 * Two flags break the loops: m_settingBars marks bar changes made by the code, m_drawing the time
 * the picture is being drawn.
 */
#include "platform/widgets/image_zoom.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

TImageZoom::TImageZoom(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("TImageZoom"));
    resize(105, 105);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TImageZoom::SetPicture(const QImage &picture)
{
    // The zoom is kept even with AutoFit on; fitting the new picture takes SetAutoFit(false), then
    // SetAutoFit(true).
    m_bitmap = picture;
    refresh();
}

void TImageZoom::SetZoom(int zoom)
{
    zoom = std::max(zoom, kMinimumZoom);
    // With AutoFit on, an equal zoom still goes through, because the call must also switch AutoFit
    // off.
    if (zoom == m_zoom && !m_autoFit)
        return;
    m_zoom = zoom;
    m_autoFit = false;
    refresh();
}

void TImageZoom::SetAutoFit(bool on)
{
    if (on == m_autoFit)
        return;
    if (on) {
        fit();
    } else {
        m_autoFit = false;
        refresh();
    }
}

void TImageZoom::SetScrollBar(bool on)
{
    if (on == m_scrollBar)
        return;
    m_scrollBar = on;
    refresh();
}

void TImageZoom::SetTransparent(bool on)
{
    if (on == m_transparent)
        return;
    m_transparent = on;
    refresh();
}

void TImageZoom::SetViewOrigin(QPoint point)
{
    if (point == m_origin)
        return;
    m_origin = point;
    refresh();
}

ZoomViewGeometry TImageZoom::View() const
{
    return ComputeZoomView(viewport()->size(), m_bitmap.size(), m_zoom, m_origin);
}

int TImageZoom::ClientToPictureX(int x) const
{
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    return ::ClientToPictureX(x, View());
}

int TImageZoom::ClientToPictureY(int y) const
{
    return ::ClientToPictureY(y, View());
}

void TImageZoom::fit()
{
    // A visible bar takes room from the viewport, so the policies change before its size is read
    // for the fit.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        const QScopedValueRollback guard(m_settingBars, true);
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    }
    m_origin = QPoint(0, 0);
    m_autoFit = true;
    // No picture, no fit: the zoom stays as it was rather than falling to 0.
    if (const int zoom = ZoomToFit(viewport()->size(), m_bitmap.size()); zoom > 0)
        m_zoom = zoom;
    if (!m_drawing)
        viewport()->update();
}

void TImageZoom::refresh()
{
    if (m_drawing)
        return;
    const ZoomViewGeometry view = View();
    if (m_scrollBar) {
        const ZoomScrollBars bars = ComputeZoomScrollBars(view, m_bitmap.size());
        // The origin is taken back from the result, so that m_origin and the bar values set below
        // agree.
        m_origin = bars.origin;
        // Each range or value change can call scrollContentsBy. Unguarded, setting the horizontal
        // value would store the new x with the vertical bar's old y and start another refresh.
        const QScopedValueRollback guard(m_settingBars, true);
        setHorizontalScrollBarPolicy(bars.horizontalMaximum > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(bars.verticalMaximum > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        horizontalScrollBar()->setRange(0, bars.horizontalMaximum);
        verticalScrollBar()->setRange(0, bars.verticalMaximum);
        horizontalScrollBar()->setPageStep(std::max(bars.horizontalPage, 1));
        verticalScrollBar()->setPageStep(std::max(bars.verticalPage, 1));
        horizontalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setSingleStep(1);
        horizontalScrollBar()->setValue(bars.origin.x());
        verticalScrollBar()->setValue(bars.origin.y());
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    viewport()->update();
}

void TImageZoom::scrollContentsBy(int, int)
{
    if (m_settingBars)
        return;
    const QPoint origin(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (origin != m_origin) {
        m_origin = origin;
        refresh();
    }
}

void TImageZoom::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    refresh();
}

void TImageZoom::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    {
        const QScopedValueRollback guard(m_drawing, true);
        const ZoomViewGeometry view = View();
        const QRect target(QPoint(0, 0), view.destination);
        if (!m_bitmap.isNull() && !target.isEmpty()) {
            // Without Transparent an alpha picture still sits on white, as an opaque copy would.
            if (m_bitmap.hasAlphaChannel())
                painter.fillRect(target, Qt::white);
            painter.drawImage(target, m_bitmap, QRect(view.origin, view.source));
        }
    }
    // The drawing guard has ended, so a setter called by OnPaint refreshes as usual.
    if (OnPaint)
        OnPaint(painter);
    // Computed again because OnPaint may have changed the picture, zoom or origin.
    const ZoomViewGeometry view = View();
    QRegion rest(viewport()->rect());
    // A null picture subtracts nothing, so the whole viewport turns white. Otherwise the fill also
    // covers what OnPaint drew outside the picture.
    rest -= QRect(QPoint(0, 0), m_bitmap.isNull() ? QSize() : view.destination);
    painter.setClipRegion(rest);
    painter.fillRect(viewport()->rect(), Qt::white);
}
