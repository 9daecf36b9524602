#pragma once

#include "analysis/document_portrait.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

class QAction;
class QActionGroup;
class QMenu;
class QToolButton;
class TImageZoom;

// The document portrait ("Coding Overview"): a strip in the main window's portrait panel with one row per
// code of the shown document and one bar per coded passage. A click on a bar selects its passage; the
// hint names the code under the mouse. Zoom, sort order, "Flat" and "Stacked" are kept by the widget; the
// project keeps the last three.
class TDocPortraitDlg : public QWidget
{
    Q_OBJECT
public:
    explicit TDocPortraitDlg(QWidget *parent = nullptr);

    // Redraws the portrait from the shown document's codings; nothing while its panel is hidden.
    void DrawPortrait(QObject *sender);

    // The project's [OVERVIEW] settings: the sort order (1 to 5; others read as alphabetical) and the checks.
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order);
    bool IsFlat() const;
    void SetFlat(bool flat);
    bool IsStacked() const;
    void SetStacked(bool stacked);

    // The whole portrait as copied and saved: the header at the left, the bars right of it.
    QImage PortraitImage() const;
    // What is drawn, for a look from outside.
    const QList<PortraitBar> &Bars() const { return m_bars; }
    const QStringList &Codes() const { return m_codes; }
    int PortraitZoom() const { return m_zoom; }

    void btnZoomInClick();
    void btnZoomOutClick();
    void Copytoclipboard1Click();
    void Savetodisk1Click();

    QWidget *pnlToolBar = nullptr;
    QToolButton *btnSetup = nullptr;
    QToolButton *btnZoomIn = nullptr;
    QToolButton *btnZoomOut = nullptr;
    QWidget *Header = nullptr;
    TImageZoom *DocPortrait = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copytoclipboard1 = nullptr;
    QAction *Savetodisk1 = nullptr;
    QList<QAction *> SortItems;   // "Alphabetical" to "Color", sort orders 1 to 5
    QAction *Flat1 = nullptr;
    QAction *Stacked1 = nullptr;
    QAction *Codedistribution1 = nullptr;
    QAction *Closewindow1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void paintPicture();
    void paintHeader(QPainter &painter, int width, int height) const;
    int headerWidth() const;
    int pictureBarAt(QPoint controlPoint) const;
    void clickAt(QPoint controlPoint);

    QList<PortraitBar> m_bars;
    QStringList m_codes;
    PortraitLayout m_layout;
    int m_zoom = 1;
    int m_sortOrder = 1;
    int m_documentLength = 0;
    bool m_drawn = false;
};
