#pragma once

#include "store/coding/image_marks.h"
#include "store/coding/image_store.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CodebookModel;
class QAction;
class QDropEvent;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolBar;
class QToolButton;
class QFrame;
class TGrHighLight;
class TImageZoom;
class TResizeGDlg;
class TTreeCombo;

// The shown picture: the working copy, drawn scaled to the widget's size at its top left.
class TPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit TPictureView(QWidget *parent = nullptr);
    const QImage &Picture() const { return m_picture; }
    QImage &Picture() { return m_picture; }
    void SetPicture(const QImage &picture);
    std::function<void(QMouseEvent *)> OnMouseDown;
    std::function<void(QMouseEvent *)> OnMouseMove;
    std::function<void(QMouseEvent *)> OnMouseUp;
    // A drag over the picture: true accepts it. A drop on it.
    std::function<bool(const QDropEvent *)> OnDragOver;
    std::function<void(const QDropEvent *)> OnDragDrop;

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

// A margin of the image view: draws the picture the view painted for it and reports the mouse.
class TMarginView : public QWidget
{
    Q_OBJECT
public:
    explicit TMarginView(QWidget *parent = nullptr);
    QImage Image;
    std::function<void(QMouseEvent *)> OnMouseDown;
    std::function<void(QMouseEvent *)> OnMouseMove;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The image view: shows the current case's picture at a zoom, lets the user drag a red selection frame
// over it, and draws the area codings of the picture as brackets with code labels in a right and a
// bottom margin. It works on the side database's picture table through ImageRows; the main window docks
// it into its image panel (Attach) and tells it what to load.
class TMMEditDlg : public QWidget
{
    Q_OBJECT
public:
    explicit TMMEditDlg(QWidget *parent = nullptr);
    ~TMMEditDlg() override;

    // Docks the view into panel: no border, the whole panel, visible, the page colour.
    void Attach(QWidget *panel, const QColor &pageColour = QColor());

    // The store of the open project's pictures; null without an open side database.
    ImageRows *Store();

    // Loads the picture of reference (the current case's value of the current document variable) into
    // the view. An empty reference clears the picture (and the info lines with clearInfo); a reference
    // without a row shows "LOADMM: Graphic not found!". Always false, as callers expect.
    bool LoadMMFile(const QString &reference, bool clearInfo);
    // Loads the picture of reference into the off-screen copy only ("LoadMMBuffer: Graphic not found!").
    bool LoadMMbuffer(const QString &reference);
    // Empties the view: no picture, no info lines, no marks.
    void Clear();
    // Makes the row of reference the current image row again (errors ignored) and re-reads its info.
    void Synchronize(const QString &reference);
    // Selects the visible mark of that name and frames it; otherwise shows name " Not found!".
    void GBookmarkSelect(const QString &name);
    // Copies the part of reference's picture under the mark to the clipboard; nothing on any error.
    void AreaToClipboard(const QString &mark, const QString &reference);

    // Zoom
    void SetZoom();
    void ZoomInClick();
    void ZoomOutClick();
    void FitImageClick();
    void ImagePanelResize();
    // Sets the zoom to percent, releasing the fit toggle.
    void SetZoomPercent(int percent);
    int Zoom() const { return m_zoom; }

    // Frame and marks
    void ThePictureMouseDown(QMouseEvent *event);
    void ThePictureMouseMove(QMouseEvent *event);
    void ThePictureMouseUp(QMouseEvent *event);
    void DrawFrame();
    void RefreshButtons();
    void RefreshGMarks();
    void RedrawImage() { RefreshGMarks(); }
    void ImagePanelClick();
    void MarginRMouseMove(QMouseEvent *event);
    void MarginBMouseMove(QMouseEvent *event);
    void MarginRMouseDown(QMouseEvent *event);
    void MarginBMouseDown(QMouseEvent *event);
    // Frame cleared; CodeList3 filled from the codebook.
    void FormShow();
    // Highlighting: needs-render set and the frame redrawn; the settings dialog.
    void ShowAreasClick();
    void ShowAreasOptionsClick();

    // What the view needs of the program, set by the main window.
    void SetCodebook(const CodebookModel *codebook) { m_codebook = codebook; }
    bool ColorByCoder = false;
    // The links of the current case ("<coding id> TAB <text>").
    std::function<QStringList()> CaseLinks;
    // Shows a mark's hint (text with "<B>" captions) at a screen point; an empty text hides it. The
    // program's shared hint window takes this over; until then a tool tip shows it.
    std::function<void(const QString &hint, QPoint globalPoint)> ShowMarkHint;
    // A click on a mark's comment box (the comment command) and on a selected mark (the coding menu);
    // until the coding commands are bound a click only selects.
    std::function<void()> EditMarkComment;
    std::function<void(QPoint globalPoint)> PopupCoding;
    // Ctrl held while the view has the keyboard (FormKeyDown, FormKeyUp); the coding commands read and
    // clear it.
    bool CtrlHeld() const;
    void SetCtrlHeld(bool held) { m_ctrl = held; }
    // The picture's point under a point of ThePicture, in picture pixels.
    QPoint PicturePoint(QPoint viewPoint) const { return toPicture(viewPoint); }
    // Enables the items of the picture menu: "Copy Selected Area" for a frame of at least 2 × 2,
    // "Paste from Clipboard" when the clipboard holds a picture (and withPaste).
    void PopupMenu2Popup(bool withPaste);

    // State, read by the commands and the tests.
    AreaRect SelectionFrame;
    bool Dragging = false;
    bool NeedsRender = false;
    int SelectedIndex = -1;
    QString SelectedName;
    int PreviousIndex = -1;
    bool OverComment = false;
    QList<MMLocationSet> Marks;
    QStringList Memo1;                  // the current image row's info lines
    PictureKind LoadedKind = PictureKind::Bitmap;
    int TextHeight() const { return m_textHeight; }
    // The width of a code's label in the margins' font (bold for the selected mark).
    int labelWidth(const QString &code, bool bold) const;
    QImage Buffer() const;   // the off-screen copy
    // The picture as the view shows it, for saving, printing and copying: with the coded areas rendered
    // while "Show coded areas" is on, without the frame being drawn.
    QImage ShownPicture();

    // Components named as the commands refer to them.
    QToolBar *MMToolBar = nullptr;
    QAction *ZoomIn = nullptr;
    QAction *ZoomOut = nullptr;
    QAction *FitImage = nullptr;
    QAction *ShowAreas = nullptr;
    QAction *ShowAreasOptions = nullptr;
    // The picture commands; each shows once the main window binds it.
    QAction *LoadButton = nullptr;      // "Open"
    QAction *PasteBtn = nullptr;        // "Paste from clipboard"
    QAction *BtnRotate = nullptr;       // "Rotate image", with RotateMnu
    QMenu *RotateMnu = nullptr;
    QAction *RotateLeft = nullptr;      // "90° Left"
    QAction *RotateRight = nullptr;     // "90° Right"
    QAction *Rotate180 = nullptr;       // "180°"
    QAction *BtnResize = nullptr;       // "Resize Image"
    QAction *CopyChart = nullptr;       // "Copy to clipboard", with PopupMenu2
    QAction *SaveImage = nullptr;       // "Save graphic to disk"
    QAction *PrintImage = nullptr;      // "Print image"
    QMenu *PopupMenu2 = nullptr;        // the picture's menu
    QAction *Copyasbitmap1 = nullptr;   // "Copy Image"
    QAction *Copyselectedarea1 = nullptr;   // "Copy Selected Area"
    QAction *Paste1 = nullptr;          // "Paste from Clipboard"
    QFrame *CodingBar = nullptr;
    TTreeCombo *CodeList3 = nullptr;
    QToolButton *CodeBtn = nullptr;
    QToolButton *CodePlusBtn = nullptr;
    QToolButton *RemoveCodeBtn = nullptr;
    QScrollArea *ImagePanel = nullptr;
    TPictureView *ThePicture = nullptr;
    TMarginView *MarginR = nullptr;
    TMarginView *MarginB = nullptr;
    TImageZoom *ImageBuffer = nullptr;
    TGrHighLight *GrHighLight = nullptr;
    TResizeGDlg *ResizeGDlg = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetShownPicture();
    void drawMargins();
    void fitRightMargin();
    QPoint toPicture(QPoint viewPoint) const;
    void marginMove(QMouseEvent *event, bool right);
    void marginDown(QMouseEvent *event, bool right);
    void applyHint(const QString &hint, QPoint globalPoint);

    std::unique_ptr<ImageRows> m_store;
    const void *m_storeTable = nullptr;
    const CodebookModel *m_codebook = nullptr;
    int m_zoom = 100;
    int m_textHeight = 14;
    bool m_drawingMarks = false;
    bool m_ctrl = false;
    QSplitter *m_pictureSplitter = nullptr;
    bool m_marginWidthSetByUser = false;   // the user dragged the margin's edge: its width stays as set
};
