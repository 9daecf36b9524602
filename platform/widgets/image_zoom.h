#pragma once

#include "platform/layout/zoom_view.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>

// A picture control that shows a picture at a zoom percentage, scrolls over it with its own scroll bars
// when it does not fit, fits the whole picture on request and converts control coordinates into
// picture coordinates. The arithmetic is platform/layout/zoom_view.h.
class TImageZoom : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TImageZoom(QWidget *parent = nullptr);

    // The picture shown; assigning copies it (the control draws from its own bitmap copy).
    QImage Picture() const { return m_bitmap; }
    void SetPicture(const QImage &picture);
    // Display scale in percent (at least 1); changing it switches AutoFit off.
    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);
    // The zoom follows a fit of the whole picture when switched on; a later resize does not fit again.
    bool AutoFit() const { return m_autoFit; }
    void SetAutoFit(bool on);
    bool ScrollBar() const { return m_scrollBar; }
    void SetScrollBar(bool on);
    // The picture's alpha lets the white background show.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    // Kept for the form's settings: Qt reads a picture whole, so there is nothing to show meanwhile.
    bool IncrementalDisplay() const { return m_incrementalDisplay; }
    void SetIncrementalDisplay(bool on) { m_incrementalDisplay = on; }
    // Called after the picture has been drawn, before the rest of the control is cleared.
    std::function<void(QPainter &)> OnPaint;
    // Loading progress; never called, as Qt reads a picture whole.
    std::function<void(int percent)> OnProgress;

    // Makes point the picture point shown at the top-left corner.
    void SetViewOrigin(QPoint point);
    QPoint ViewOrigin() const { return m_origin; }
    // Control x to picture x: x × source width / destination width + origin x.
    int ClientToPictureX(int x) const;
    int ClientToPictureY(int y) const;
    // The picture's colour table, empty when it has none.
    QList<QRgb> GetPalette() const { return m_bitmap.colorTable(); }
    // The view as last computed for the control's client size.
    ZoomViewGeometry View() const;
    ZoomOverflow Overflow() const { return View().overflow; }

    QSize sizeHint() const override { return QSize(105, 105); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void refresh();
    void fit();

    QImage m_bitmap;
    int m_zoom = 100;
    bool m_autoFit = false;
    bool m_scrollBar = false;
    bool m_transparent = false;
    bool m_incrementalDisplay = false;
    bool m_drawing = false;
    bool m_settingBars = false;
    QPoint m_origin;
};
