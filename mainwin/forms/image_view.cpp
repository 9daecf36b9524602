/*
 * Shows a picture with its coded areas: the picture in a scroll area, and brackets with code names
 * in a right and a bottom margin. ImageBuffer holds the picture as loaded, while ThePicture holds
 * a working copy that takes the area effects and the red selection frame. DrawFrame is the central
 * redraw: it restores the working copy, has RefreshGMarks rebuild Marks from the info lines in
 * Memo1, render the effects and draw the margins, and then paints the frame on top. Loading, mouse
 * drags, margin clicks and the highlight dialog change shared state such as SelectionFrame and
 * then call DrawFrame. Zoom changes and scrolling go through RefreshGMarks alone, since the pixels
 * of the working copy stay the same.
 */
#include "mainwin/forms/image_view.h"

#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/frame_nudge_dialog.h"
#include "mainwin/forms/highlight_dialog.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/image_zoom.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/area_geometry.h"
#include "store/coding/codebook_model.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A zoomed picture side stays below the largest size a widget takes.
constexpr qint64 kLargestViewSide = 16'000'000;

QFont marginFont(bool bold)
{
    QFont font(u"Tahoma"_s);
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

// The hint markup ("<B>" spans, CR LF lines) as tool-tip rich text; everything else shown as written.
QString hintAsRichText(const QString &hint)
{
    // Escaping comes first, so that code names holding "<" or "&" show literally; only the escaped
    // forms of the known tags are then turned back into markup.
    QString html = hint.toHtmlEscaped();
    html.replace(u"&lt;B&gt;"_s, u"<b>"_s);
    html.replace(u"&lt;/B&gt;"_s, u"</b>"_s);
    html.replace(u"\r\n"_s, u"<br>"_s);
    return u"<qt>"_s + html + u"</qt>"_s;
}

} // namespace

// ---- TPictureView ----

TPictureView::TPictureView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ThePicture"_s);
    // Qt does not erase the background under this attribute, so paintEvent has to cover the whole
    // exposed rectangle itself, also when there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events arrive only while a mouse button is down, which is all that
    // drawing a frame needs.
    setMouseTracking(false);
}

void TPictureView::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void TPictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    if (m_picture.isNull() || width() <= 0 || height() <= 0) {
        painter.fillRect(exposed, palette().color(QPalette::Dark));
        return;
    }
    // Only the exposed part, so that a large zoom costs no more than the screen it covers.
    const double sx = double(m_picture.width()) / width();
    const double sy = double(m_picture.height()) / height();
    // Maps the exposed view rectangle back to picture pixels. A picture 2000 pixels wide in a view
    // 1000 wide gives sx = 2, so an exposed strip at x 100, 50 wide, reads from x 200, 100 wide.
    const QRectF source(exposed.x() * sx, exposed.y() * sy, exposed.width() * sx, exposed.height() * sy);
    // Smoothing is used only when the picture is shrunk (more than one picture pixel per view
    // pixel); enlarged pictures keep their hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, sx > 1.0);
    painter.drawImage(QRectF(exposed), m_picture, source);
}

void TPictureView::dragEnterEvent(QDragEnterEvent *event)
{
    // The handler decides whether the data is welcome; without a handler the drag is refused.
    if (OnDragOver && OnDragOver(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TPictureView::dragMoveEvent(QDragMoveEvent *event)
{
    if (OnDragOver && OnDragOver(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TPictureView::dropEvent(QDropEvent *event)
{
    if (OnDragDrop) {
        // The proposed action is accepted before the handler runs, so the handler can still set
        // another one on the event.
        event->acceptProposedAction();
        OnDragDrop(event);
    }
}

void TPictureView::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

void TPictureView::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(event);
}

void TPictureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (OnMouseUp)
        OnMouseUp(event);
}

// ---- TMarginView ----

TMarginView::TMarginView(QWidget *parent)
    : QWidget(parent)
{
    // Tracking is on because the hints and cursor shapes have to follow the mouse with no button
    // pressed.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMarginView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The white fill covers the part the image leaves free, for instance when the margin has grown
    // and its image has not been redrawn yet.
    painter.fillRect(rect(), Qt::white);
    if (!Image.isNull())
        painter.drawImage(0, 0, Image);
}

void TMarginView::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

void TMarginView::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(event);
}

void TMarginView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The image is made to the size of the margin, so the owner has to draw it again after a
    // resize.
    if (OnResize)
        OnResize();
}

// ---- TMMEditDlg ----

TMMEditDlg::TMMEditDlg(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"MMEditDlg"_s);
    resize(685, 760);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MMToolBar = new QToolBar(this);
    MMToolBar->setObjectName(u"MMToolBar"_s);
    MMToolBar->setFixedHeight(33);
    MMToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The picture commands come with the main window's binding; until then they stay hidden.
    const auto command = [this](QMenu *menu, const QString &name, const QString &text) {
        QAction *action = menu ? menu->addAction(text) : MMToolBar->addAction(text);
        action->setObjectName(name);
        action->setVisible(false);
        return action;
    };
    LoadButton = command(nullptr, u"LoadButton"_s, tr("Open"));
    PasteBtn = command(nullptr, u"PasteBtn"_s, tr("Paste from clipboard"));
    ZoomIn = MMToolBar->addAction(tr("Zoom in"));
    ZoomIn->setObjectName(u"ZoomIn"_s);
    ZoomOut = MMToolBar->addAction(tr("Zoom out"));
    ZoomOut->setObjectName(u"ZoomOut"_s);
    FitImage = MMToolBar->addAction(tr("Fit to window"));
    FitImage->setObjectName(u"FitImage"_s);
    FitImage->setCheckable(true);
    ShowAreas = MMToolBar->addAction(tr("Show coded areas"));
    ShowAreas->setObjectName(u"ShowAreas"_s);
    ShowAreas->setCheckable(true);
    auto *highlightMenu = new QMenu(this);
    ShowAreasOptions = highlightMenu->addAction(tr("Settings..."));
    ShowAreasOptions->setObjectName(u"ShowAreasOptions"_s);
    ShowAreas->setMenu(highlightMenu);
    // The toolbar makes the button for the action itself, so it has to be looked up. In this mode
    // a click on the button toggles the areas and its arrow opens the menu.
    if (auto *button = qobject_cast<QToolButton *>(MMToolBar->widgetForAction(ShowAreas)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    BtnRotate = command(nullptr, u"BtnRotate"_s, tr("Rotate image"));
    RotateMnu = new QMenu(this);
    RotateMnu->setObjectName(u"RotateMnu"_s);
    RotateLeft = command(RotateMnu, u"RotateLeft"_s, tr("90° Left"));
    RotateRight = command(RotateMnu, u"RotateRight"_s, tr("90° Right"));
    Rotate180 = command(RotateMnu, u"Rotate180"_s, tr("180°"));
    BtnRotate->setMenu(RotateMnu);
    // This button has no action of its own: pressing it opens the rotation menu at once.
    if (auto *b = qobject_cast<QToolButton *>(MMToolBar->widgetForAction(BtnRotate)))
        b->setPopupMode(QToolButton::InstantPopup);
    BtnResize = command(nullptr, u"BtnResize"_s, tr("Resize Image"));
    // The stretching spacer pushes the actions added after it to the right end of the toolbar.
    auto *spacer = new QWidget(MMToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    MMToolBar->addWidget(spacer);
    CopyChart = command(nullptr, u"CopyChart"_s, tr("Copy to clipboard"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    Copyasbitmap1 = command(PopupMenu2, u"Copyasbitmap1"_s, tr("Copy Image"));
    Copyselectedarea1 = command(PopupMenu2, u"Copyselectedarea1"_s, tr("Copy Selected Area"));
    Paste1 = command(PopupMenu2, u"Paste1"_s, tr("Paste from Clipboard"));
    SaveImage = command(nullptr, u"SaveImage"_s, tr("Save graphic to disk"));
    PrintImage = command(nullptr, u"PrintImage"_s, tr("Print image"));
    connect(ZoomIn, &QAction::triggered, this, &TMMEditDlg::ZoomInClick);
    connect(ZoomOut, &QAction::triggered, this, &TMMEditDlg::ZoomOutClick);
    connect(FitImage, &QAction::triggered, this, &TMMEditDlg::FitImageClick);
    connect(ShowAreas, &QAction::triggered, this, &TMMEditDlg::ShowAreasClick);
    connect(ShowAreasOptions, &QAction::triggered, this, &TMMEditDlg::ShowAreasOptionsClick);
    layout->addWidget(MMToolBar);

    CodingBar = new QFrame(this);
    CodingBar->setObjectName(u"CodingBar"_s);
    CodingBar->setFixedHeight(27);
    auto *bar = new QHBoxLayout(CodingBar);
    bar->setContentsMargins(4, 1, 4, 1);
    bar->addWidget(new QLabel(tr("CODE:"), CodingBar));
    CodeList3 = new TTreeCombo(CodingBar);
    CodeList3->setObjectName(u"CodeList3"_s);
    CodeList3->setFixedWidth(297);
    bar->addWidget(CodeList3);
    const auto button = [this, bar](const QString &name, const QString &tip) {
        auto *b = new QToolButton(CodingBar);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setText(tip);
        // The coding commands come with the area coding; until then the buttons stay hidden.
        b->hide();
        bar->addWidget(b);
        return b;
    };
    CodeBtn = button(u"CodeBtn"_s, tr("Apply code"));
    CodePlusBtn = button(u"CodePlusBtn"_s, tr("New code and apply"));
    RemoveCodeBtn = button(u"RemoveCodeBtn"_s, tr("Remove codes"));
    bar->addStretch(1);
    // CodeBtn depends on the text of the code list, so each edit there has to update the buttons.
    connect(CodeList3, &TTreeCombo::textChanged, this, &TMMEditDlg::RefreshButtons);
    layout->addWidget(CodingBar);

    auto *vertical = new QSplitter(Qt::Vertical, this);
    vertical->setObjectName(u"MMPanel"_s);
    vertical->setHandleWidth(3);
    auto *horizontal = new QSplitter(Qt::Horizontal, vertical);
    ImagePanel = new QScrollArea(horizontal);
    ImagePanel->setObjectName(u"ImagePanel"_s);
    ImagePanel->setFrameShape(QFrame::NoFrame);
    // The scroll area must not size the picture widget: SetZoom does that, and the scroll range
    // follows from the size it sets.
    ImagePanel->setWidgetResizable(false);
    ImagePanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImagePanel->setBackgroundRole(QPalette::Dark);
    ThePicture = new TPictureView;
    ThePicture->resize(0, 0);
    ImagePanel->setWidget(ThePicture);
    // The filter catches viewport resizes, for fitting the picture, and presses beside the
    // picture, which drop the frame.
    ImagePanel->viewport()->installEventFilter(this);
    MarginR = new TMarginView(horizontal);
    MarginR->setObjectName(u"MarginR"_s);
    MarginR->setMinimumWidth(20);
    horizontal->addWidget(ImagePanel);
    horizontal->addWidget(MarginR);
    // Extra window space goes to the picture; the margin keeps its width.
    horizontal->setStretchFactor(0, 1);
    horizontal->setStretchFactor(1, 0);
    horizontal->setSizes({560, 121});
    MarginB = new TMarginView(vertical);
    MarginB->setObjectName(u"MarginB"_s);
    MarginB->setMinimumHeight(20);
    vertical->addWidget(horizontal);
    vertical->addWidget(MarginB);
    vertical->setStretchFactor(0, 1);
    vertical->setStretchFactor(1, 0);
    vertical->setSizes({600, 102});
    m_pictureSplitter = horizontal;
    // Qt emits this when the handle is dragged, not for setSizes(), so the automatic widening in
    // fitRightMargin does not count as the user's choice.
    connect(horizontal, &QSplitter::splitterMoved, this, [this] {
        m_marginWidthSetByUser = true;
        RedrawImage();
    });
    layout->addWidget(vertical, 1);

    ImageBuffer = new TImageZoom(this);
    ImageBuffer->setObjectName(u"ImageBuffer"_s);
    ImageBuffer->hide();

    ThePicture->OnMouseDown = [this](QMouseEvent *e) { ThePictureMouseDown(e); };
    ThePicture->OnMouseMove = [this](QMouseEvent *e) { ThePictureMouseMove(e); };
    ThePicture->OnMouseUp = [this](QMouseEvent *e) { ThePictureMouseUp(e); };
    ThePicture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ThePicture, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
        // The entries are enabled or disabled just before the menu shows, because the frame and
        // the clipboard may have changed since it was last open.
        PopupMenu2Popup(true);
        if (!PopupMenu2->actions().isEmpty())
            PopupMenu2->popup(ThePicture->mapToGlobal(point));
    });
    MarginR->OnMouseMove = [this](QMouseEvent *e) { MarginRMouseMove(e); };
    MarginB->OnMouseMove = [this](QMouseEvent *e) { MarginBMouseMove(e); };
    MarginR->OnMouseDown = [this](QMouseEvent *e) { MarginRMouseDown(e); };
    MarginB->OnMouseDown = [this](QMouseEvent *e) { MarginBMouseDown(e); };
    MarginR->OnResize = [this] { RedrawImage(); };
    MarginB->OnResize = [this] { RedrawImage(); };
    // A scroll moves the brackets with the picture.
    connect(ImagePanel->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TMMEditDlg::RefreshGMarks);
    connect(ImagePanel->verticalScrollBar(), &QScrollBar::valueChanged, this, &TMMEditDlg::RefreshGMarks);

    GrHighLight = new TGrHighLight(this);
    // setChecked() does not emit triggered, so the click handler is called directly. It presses
    // the dialog's button through SetOn, which does not apply again, and so there is no loop.
    GrHighLight->OnApply = [this](bool on) {
        ShowAreas->setChecked(on);
        ShowAreasClick();
    };
    // Takes over the dialog's initial state, so that the toolbar button and the dialog agree from
    // the start.
    ShowAreas->setChecked(GrHighLight->IsOn());
    ResizeGDlg = new TResizeGDlg(this);
    ResizeGDlg->Frame = [this] { return SelectionFrame; };
    // A frame set by the dialog replaces the selection as a whole and is drawn at once.
    ResizeGDlg->SetFrame = [this](const AreaRect &frame) {
        SelectionFrame = frame;
        DrawFrame();
    };

    // The text height is measured once and shared by the margin layout, the drawing and the hit
    // test of the right margin; these must use the same value or clicks would miss the labels.
    m_textHeight = QFontMetrics(marginFont(false)).height();
    ShowMarkHint = [](const QString &hint, QPoint globalPoint) {
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(globalPoint, hintAsRichText(hint));
    };
    RefreshButtons();
}

TMMEditDlg::~TMMEditDlg() = default;

// Puts the view into panel and can be called again for the same one: the parent, the layout and
// the layout entry are each set up only if they are not in place yet. A null panel changes
// nothing, and an invalid colour leaves the palettes alone.
void TMMEditDlg::Attach(QWidget *panel, const QColor &pageColour)
{
    if (!panel)
        return;
    if (parentWidget() != panel)
        setParent(panel);
    if (!panel->layout()) {
        auto *layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (panel->layout()->indexOf(this) < 0)
        panel->layout()->addWidget(this);
    if (pageColour.isValid()) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, pageColour);
        MMToolBar->setPalette(colours);
        CodingBar->setPalette(colours);
        // A plain frame does not paint its window colour unless told to fill its background.
        CodingBar->setAutoFillBackground(true);
    }
    // Changing the parent hides a widget in Qt, so it has to be shown again.
    show();
}

// Returns null unless the data module, its database and the picture table are open. Each call
// builds a new ImageRows and destroys the one before, so a returned pointer must not be used after
// the next call.
ImageRows *TMMEditDlg::Store()
{
    if (!DM || !DM->DB1.isOpen() || !DM->MMTable.isOpen())
        return nullptr;
    m_store = std::make_unique<ImageRows>(DM->DB1, DM->MMTable);
    return m_store.get();
}

// The picture as loaded, without area effects or selection frame, because both are painted on the
// working copy in ThePicture.
QImage TMMEditDlg::Buffer() const
{
    return ImageBuffer->Picture();
}

// Renders the effects onto a local picture, so the buffer keeps its pixels. The result holds the
// areas collected by the last RefreshGMarks but not the red selection frame, which only DrawFrame
// paints.
QImage TMMEditDlg::ShownPicture()
{
    QImage picture = ImageBuffer->Picture();
    if (!picture.isNull() && ShowAreas->isChecked())
        GrHighLight->UpdateImage(picture);
    return picture;
}

// Throws away the effects and the frame painted so far. Rendering has to start from here, or
// effects would pile up on pixels that were already changed.
void TMMEditDlg::resetShownPicture()
{
    ThePicture->SetPicture(ImageBuffer->Picture());
}

// Loads the row's picture into the buffer and its info lines into Memo1, then sizes and redraws
// the view. A blank reference empties the pictures and, if clearInfo is set, the info lines;
// without it the lines stay. A failed load empties the buffer and shows a message.
bool TMMEditDlg::LoadMMFile(const QString &reference, bool clearInfo)
{
    if (ImageKeyText(reference).trimmed().isEmpty()) {
        ImageBuffer->SetPicture(QImage());
        ThePicture->SetPicture(QImage());
        if (clearInfo)
            Memo1.clear();
    } else {
        // The old selection names a mark of the previous picture, so it is dropped before the new
        // one is read.
        SelectedIndex = -1;
        SelectedName.clear();
        ThePicture->show();
        ImageRows *store = Store();
        QImage picture;
        const ImageRows::LoadResult result =
            store ? store->LoadPicture(reference, &picture, &LoadedKind) : ImageRows::LoadResult::NotFound;
        ThePicture->SetPicture(QImage());
        if (result == ImageRows::LoadResult::Loaded) {
            ImageBuffer->SetPicture(picture);
            Memo1 = store->InfoLines();
        } else {
            ImageBuffer->SetPicture(QImage());
            // An undecodable row shows its info all the same, so that its codings are not lost from view.
            Memo1 = result == ImageRows::LoadResult::Undecodable && store ? store->InfoLines() : QStringList();
            ShowInfo(tr("LOADMM: Graphic not found!"));
        }
    }
    // A fitted view needs a new zoom for the new picture size; otherwise the current zoom is kept
    // and only the widget is resized.
    if (FitImage->isChecked())
        FitImageClick();
    else
        SetZoom();
    NeedsRender = true;
    DrawFrame();
    return false;
}

// Fills the buffer alone: Memo1, LoadedKind and the zoom stay as they are. The view is left empty
// until a later redraw copies the buffer into it.
bool TMMEditDlg::LoadMMbuffer(const QString &reference)
{
    ThePicture->SetPicture(QImage());
    SelectedIndex = -1;
    SelectedName.clear();
    ImageRows *store = Store();
    QImage picture;
    if (store && store->LoadPicture(reference, &picture) == ImageRows::LoadResult::Loaded) {
        ImageBuffer->SetPicture(picture);
    } else {
        ImageBuffer->SetPicture(QImage());
        ShowInfo(tr("LoadMMBuffer: Graphic not found!"));
    }
    return false;
}

void TMMEditDlg::Clear()
{
    ImageBuffer->SetPicture(QImage());
    ThePicture->SetPicture(QImage());
    // A zero size also takes the scroll bars away; the next SetZoom gives the widget its size
    // again.
    ThePicture->resize(0, 0);
    Memo1.clear();
    Marks.clear();
    SelectionFrame = {};
    SelectedIndex = PreviousIndex = -1;
    SelectedName.clear();
    Dragging = false;
    if (GrHighLight)
        GrHighLight->ClearAreas();
    // With Memo1 emptied above, this rebuilds the marks from no lines and redraws both margins.
    RefreshGMarks();
    RefreshButtons();
}

// Reads the info lines of the row again without touching the picture. Marks and margins show them
// after the next RefreshGMarks.
void TMMEditDlg::Synchronize(const QString &reference)
{
    if (ImageRows *store = Store(); store && store->Locate(reference))
        Memo1 = store->InfoLines();
}

// Selects the first mark of that name and makes its rectangle the frame. An unknown name leaves
// the selection as it was and shows a message.
void TMMEditDlg::GBookmarkSelect(const QString &name)
{
    for (qsizetype i = 0; i < Marks.size(); ++i) {
        if (Marks.at(i).name == name) {
            PreviousIndex = SelectedIndex;
            SelectedIndex = int(i);
            SelectedName = name;
            SelectionFrame = Marks.at(i).pictureRect;
            // This rebuilds Marks, so the loop has to end right after it.
            DrawFrame();
            return;
        }
    }
    ShowInfo(tr("%1\r\n Not found!").arg(name));
}

// Cuts one mark out of a stored picture, reading both the areas and the picture from the database,
// so the picture on screen is not involved. On failure at any step the clipboard keeps its
// content.
void TMMEditDlg::AreaToClipboard(const QString &mark, const QString &reference)
{
    ImageRows *store = Store();
    if (!store)
        return;
    const QStringList lines = SplitInfoText(store->ReadAreas(reference));
    if (lines.isEmpty())
        return;
    QImage picture;
    if (store->LoadPicture(reference, &picture) != ImageRows::LoadResult::Loaded)
        return;
    const QImage cut = CutOutArea(picture, GetCodeRect(mark, lines), 0);
    if (!cut.isNull())
        QGuiApplication::clipboard()->setImage(cut);
}

// ---- zoom ----

void TMMEditDlg::SetZoom()
{
    const QImage &picture = ImageBuffer->Picture();
    const qint64 side = std::max(picture.width(), picture.height());
    // Caps the zoom so that the longer side stays within the limit: a side of 4000 pixels allows
    // 16,000,000 * 100 / 4000 = 400,000 percent. The test on side avoids a division by zero when
    // there is no picture.
    if (side > 0)
        m_zoom = int(std::min<qint64>(m_zoom, kLargestViewSide * 100 / side));
    // The zoom never drops below 1, since coordinates are also converted back from the view with
    // it.
    m_zoom = std::max(m_zoom, 1);
    ThePicture->resize(PictureToView(picture.width(), m_zoom), PictureToView(picture.height(), m_zoom));
}

void TMMEditDlg::SetZoomPercent(int percent)
{
    m_zoom = std::max(percent, 1);
    // Fitting must go off, or the next resize of the panel would replace the chosen zoom.
    // setChecked() does not emit triggered, so FitImageClick does not run here and reset the zoom
    // to 100.
    FitImage->setChecked(false);
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::ZoomInClick()
{
    m_zoom = ZoomInStep(m_zoom);
    FitImage->setChecked(false);
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::ZoomOutClick()
{
    m_zoom = ZoomOutStep(m_zoom);
    FitImage->setChecked(false);
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::FitImageClick()
{
    // Runs on a click but is also called directly to fit again after a load or a resize. Switching
    // the fit off goes back to 100 percent, not to the zoom used before.
    m_zoom = FitImage->isChecked() ? FitImageZoom(ImagePanel->viewport()->size(), ImageBuffer->Picture().size()) : 100;
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::ImagePanelResize()
{
    if (FitImage->isChecked())
        FitImageClick();
}

// ---- frame ----

QPoint TMMEditDlg::toPicture(QPoint viewPoint) const
{
    // Clamping keeps the frame inside the picture when a drag runs past its edge, where move
    // events still arrive because the pressed widget holds the mouse.
    return ClampToPicture({ViewToPicture(viewPoint.x(), m_zoom), ViewToPicture(viewPoint.y(), m_zoom)},
                          ImageBuffer->Picture().size());
}

void TMMEditDlg::ThePictureMouseDown(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A new drag starts a free frame, which no longer belongs to a mark.
    SelectedIndex = -1;
    SelectedName.clear();
    const QPoint point = toPicture(event->position().toPoint());
    SelectionFrame.left = point.x();
    SelectionFrame.top = point.y();
    Dragging = true;
}

void TMMEditDlg::ThePictureMouseMove(QMouseEvent *event)
{
    if (!Dragging)
        return;
    const QPoint point = toPicture(event->position().toPoint());
    // The end corner may lie left of or above the start corner. The frame is kept as dragged, and
    // readers use normalized() or absolute differences.
    SelectionFrame.right = point.x();
    SelectionFrame.bottom = point.y();
    DrawFrame();
}

void TMMEditDlg::ThePictureMouseUp(QMouseEvent *)
{
    if (!Dragging)
        return;
    // Dragging has to be cleared before the redraw: RefreshGMarks leaves the area effects out
    // during a drag, and this call brings them back.
    Dragging = false;
    DrawFrame();
}

// The order matters here: restore the clean picture, let RefreshGMarks render the effects into it,
// then paint the frame on top so that no effect alters it.
void TMMEditDlg::DrawFrame()
{
    resetShownPicture();
    // Marks the working copy as unrendered, since it has just been reset; RefreshGMarks clears the
    // flag.
    NeedsRender = true;
    RefreshGMarks();
    QImage &shown = ThePicture->Picture();
    // A frame equal to a default AreaRect means that nothing is selected.
    if (!shown.isNull() && SelectionFrame != AreaRect()) {
        const AreaRect f = SelectionFrame.normalized();
        QPainter painter(&shown);
        QPen pen(QColor(255, 0, 0));
        // The frame is painted in picture pixels and scaled along with the picture, so the pen
        // width has to depend on the zoom.
        pen.setWidth(FramePenWidth(m_zoom));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom)));
    }
    ThePicture->update();
    RefreshButtons();
}

void TMMEditDlg::RefreshButtons()
{
    // Absolute values accept a frame dragged in any direction. A frame from (10, 20) to (60, 20)
    // has w = 50 and h = 0, so neither coding button is enabled.
    const int w = std::abs(SelectionFrame.right - SelectionFrame.left);
    const int h = std::abs(SelectionFrame.bottom - SelectionFrame.top);
    CodeBtn->setEnabled(w >= 1 && h >= 1 && !CodeList3->text().isEmpty());
    CodePlusBtn->setEnabled(w >= 1 && h >= 1);
    // Removing codes needs info lines but no frame.
    RemoveCodeBtn->setEnabled(!Memo1.isEmpty());
}

// Runs for presses beside the picture. Presses on the picture are accepted by TPictureView and do
// not travel up to the viewport; if they did, each new drag would lose its frame here.
void TMMEditDlg::ImagePanelClick()
{
    SelectionFrame = {};
    DrawFrame();
}

bool TMMEditDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ImagePanel->viewport()) {
        // The fit is queued because it resizes the picture, which can show or hide scroll bars and
        // so resize the viewport again while this resize is still being handled.
        if (event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, &TMMEditDlg::ImagePanelResize, Qt::QueuedConnection);
        else if (event->type() == QEvent::MouseButtonPress)
            ImagePanelClick();
    }
    // Passing the event on to the base class lets the viewport still handle what was seen here.
    return QWidget::eventFilter(watched, event);
}

// ---- marks ----

int TMMEditDlg::labelWidth(const QString &code, bool bold) const
{
    return QFontMetrics(marginFont(bold)).horizontalAdvance(code);
}

// Rebuilds the marks from Memo1 for the current zoom and scroll position, hands their rectangles
// to the highlighter, renders the effects if NeedsRender is set, and redraws the margins. A scroll
// or zoom leaves NeedsRender false, so effects are not applied a second time to a picture that
// already has them.
void TMMEditDlg::RefreshGMarks()
{
    if (m_drawingMarks)
        return;
    // Drawing can widen the right margin, and its resize handler asks for another redraw; the flag
    // makes such a nested call return at once. The guard resets it on each way out.
    const QScopedValueRollback guard(m_drawingMarks, true);
    if (GrHighLight)
        GrHighLight->ClearAreas();

    MarkListContext context;
    context.zoom = m_zoom;
    context.scroll = {ImagePanel->horizontalScrollBar()->value(), ImagePanel->verticalScrollBar()->value()};
    context.coder = CoderName;
    context.viewOthers = HasRight(RightViewOtherUsersCodings);
    context.hiddenCodes = HiddenCodeList;
    context.colorByCoder = ColorByCoder;
    context.colours = &CodeColorList;
    if (CaseLinks)
        context.caseLinks = CaseLinks();
    // Widths are measured in bold, the wider style that a selected label gets, so that selecting a
    // mark does not need more room.
    context.boldWidth = [this](const QString &code) { return labelWidth(code, true); };
    Marks = BuildMarkList(Memo1, context);
    if (ShowAreas->isChecked()) {
        for (const MMLocationSet &mark : std::as_const(Marks)) {
            const AreaRect r = mark.pictureRect;
            GrHighLight->AddArea(r.left, r.top, r.right, r.bottom, mark.code, mark.colour);
        }
    }
    // Effects are left out during a drag, where each move redraws, and while the resize dialog is
    // open, so that the frame is moved over the plain picture.
    if (NeedsRender && ShowAreas->isChecked() && !ResizeGDlg->isVisible() && !Dragging && !ThePicture->Picture().isNull()) {
        GrHighLight->UpdateImage(ThePicture->Picture());
        ThePicture->update();
    }
    // Cleared even when the rendering was left out above, so whoever ends such a state has to go
    // through DrawFrame, which sets it again.
    NeedsRender = false;
    drawMargins();
}

void TMMEditDlg::drawMargins()
{
    const int h = m_textHeight;
    const QFont normal = marginFont(false);
    const QFont bold = marginFont(true);
    const auto boxBrush = [](int memoType) { return QBrush(ColorFromWin(MemoTypeColour(memoType))); };

    LayoutRightMargin(Marks, h);
    // This may widen the margin, so it has to come before the image is created at the margin's
    // size.
    fitRightMargin();
    // At least one pixel each way, because an image with an empty side is null and cannot be
    // painted on.
    QImage right(MarginR->size().expandedTo({1, 1}), QImage::Format_RGB32);
    right.fill(Qt::white);
    {
        QPainter painter(&right);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const MMLocationSet &m : std::as_const(Marks)) {
            // The selection is matched by name, as Marks is rebuilt on each refresh and an index
            // may then point to another mark.
            const bool selected = !SelectedName.isEmpty() && m.name == SelectedName;
            const QColor colour = ColorFromWin(m.colour);
            QPen pen(colour, selected ? 3 : 2);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // A bracket open to the left: with columnX 10, top 40 and bottom 90 the line runs (10,
            // 40), (14, 40), (14, 90), (10, 90).
            const QPoint bracket[] = {{m.columnX, m.top}, {m.columnX + 4, m.top}, {m.columnX + 4, m.bottom}, {m.columnX, m.bottom}};
            painter.drawPolyline(bracket, 4);
            QFont font = selected ? bold : normal;
            font.setUnderline(!m.linkText.isEmpty());
            painter.setFont(font);
            painter.setPen(colour);
            // A name wider than the margin ends in an ellipsis, never cut without a sign (the hint holds it whole).
            const QString label = QFontMetrics(font).elidedText(m.code, Qt::ElideRight, std::max(0, right.width() - m.labelX - 2));
            // In a margin 121 pixels wide with labelX 40, the name was shortened to 121 - 40 - 2 =
            // 79 pixels. The rectangle's width of 1000 is just ample room for it.
            painter.drawText(QRect(m.labelX, m.labelY, 1000, h), Qt::AlignLeft | Qt::AlignTop, label);
            if (m.hasComment) {
                painter.setPen(QPen(Qt::black, 1));
                painter.setBrush(boxBrush(m.memoType));
                // The comment box sits across the bracket's upright line: with columnX 10 and
                // labelY 50 it spans x 11 to 17 and y 49 to 63, around the line at x 14.
                painter.drawRect(QRect(QPoint(m.columnX + 1, m.labelY - 1), QPoint(m.columnX + 7, m.labelY + 13)));
                painter.setBrush(Qt::NoBrush);
            }
        }
    }
    // The painter ended with its block, so the image can be shared with the margin without a deep
    // copy.
    MarginR->Image = right;
    MarginR->update();

    LayoutBottomMargin(Marks, h);
    QImage bottom(MarginB->size().expandedTo({1, 1}), QImage::Format_RGB32);
    bottom.fill(Qt::white);
    {
        QPainter painter(&bottom);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const MMLocationSet &m : std::as_const(Marks)) {
            const bool selected = !SelectedName.isEmpty() && m.name == SelectedName;
            const QColor colour = ColorFromWin(m.colour);
            QPen pen(colour, selected ? 3 : 2);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // A bracket open to the top: with left 30, right 80 and rowY 12 it runs (30, 12), (30,
            // 18), (80, 18), (80, 12).
            const QPoint bracket[] = {{m.left, m.rowY}, {m.left, m.rowY + 6}, {m.right, m.rowY + 6}, {m.right, m.rowY}};
            painter.drawPolyline(bracket, 4);
            QFont font = selected ? bold : normal;
            font.setUnderline(!m.linkText.isEmpty());
            painter.setFont(font);
            painter.setPen(colour);
            // The name starts 4 pixels right of the bracket and is raised by a third of the text
            // height. It is not shortened; the image edge cuts it.
            painter.drawText(QRect(m.right + 4, m.rowY - h / 3, 1000, h), Qt::AlignLeft | Qt::AlignTop, m.code);
            if (m.hasComment) {
                // The comment box is centred on the bracket: for left 30, right 80 and rowY 12, cx
                // is 55 and the box spans x 48 to 62 and y 15 to 22, over the line at y 18.
                const int cx = (m.left + m.right) / 2;
                painter.setPen(QPen(Qt::black, 1));
                painter.setBrush(boxBrush(m.memoType));
                painter.drawRect(QRect(QPoint(cx - 7, m.rowY + 3), QPoint(cx + 7, m.rowY + 10)));
                painter.setBrush(Qt::NoBrush);
            }
        }
    }
    MarginB->Image = bottom;
    MarginB->update();
}

void TMMEditDlg::fitRightMargin()
{
    // Until the user sets its width, the margin grows to show its labels whole, up to a third of the view.
    if (m_marginWidthSetByUser || !m_pictureSplitter)
        return;
    const QList<int> sizes = m_pictureSplitter->sizes();
    // The sizes are read as picture and margin, so a splitter with any other number of parts is
    // left alone.
    if (sizes.size() != 2)
        return;
    const int total = sizes.at(0) + sizes.at(1);
    const int needed = RightMarginWidthFor(Marks, [this](const QString &code) { return labelWidth(code, true); });
    // With 560 + 121 = 681 pixels the limit is 227: a need of 180 gives 501 and 180, a need of 300
    // gives 454 and 227. A need of 90 changes nothing, as the margin only grows.
    const int width = std::min(needed, total / 3);
    if (width > sizes.at(1))
        m_pictureSplitter->setSizes({total - width, width});
}

void TMMEditDlg::applyHint(const QString &hint, QPoint globalPoint)
{
    if (ShowMarkHint)
        ShowMarkHint(hint, globalPoint);
}

void TMMEditDlg::marginMove(QMouseEvent *event, bool right)
{
    const QPoint point = event->position().toPoint();
    // Hit tests measure the plain font, while a selected label is drawn in bold.
    const auto width = [this](const QString &code) { return labelWidth(code, false); };
    const MarginHit hit = right ? HitRightMargin(Marks, point, m_textHeight, width) : HitBottomMargin(Marks, point, width);
    TMarginView *margin = right ? MarginR : MarginB;
    if (hit.index < 0) {
        margin->unsetCursor();
        // An empty hint hides the one shown for the mark the mouse has just left.
        applyHint(QString(), event->globalPosition().toPoint());
        return;
    }
    OverComment = hit.onComment;
    margin->setCursor(hit.onComment ? Qt::CrossCursor : Qt::PointingHandCursor);
    const MMLocationSet &mark = Marks.at(hit.index);
    // Without a codebook the category is empty and the hint is built from the mark alone.
    const QString category = m_codebook ? m_codebook->FindCategory(mark.code) : QString();
    applyHint(ImageMarkHintText(mark.name, category), event->globalPosition().toPoint());
}

// Selects the mark under the mouse and frames its area, then opens the comment or the coding menu.
// A press that hits no mark leaves the selection as it is.
void TMMEditDlg::marginDown(QMouseEvent *event, bool right)
{
    const QPoint point = event->position().toPoint();
    const auto width = [this](const QString &code) { return labelWidth(code, false); };
    const MarginHit hit = right ? HitRightMargin(Marks, point, m_textHeight, width) : HitBottomMargin(Marks, point, width);
    if (hit.index < 0)
        return;
    OverComment = hit.onComment;
    // This has to be a copy: DrawFrame below rebuilds Marks, and a reference into the old list
    // would dangle when hasComment is read.
    const MMLocationSet mark = Marks.at(hit.index);
    // Keeping the old index lets the test below tell a second click on the same mark from a first
    // one.
    PreviousIndex = SelectedIndex;
    SelectedIndex = hit.index;
    SelectedName = mark.name;
    SelectionFrame = mark.pictureRect;
    DrawFrame();
    // A left click on a comment box goes to the comment editor and never on to the coding menu.
    if (event->button() == Qt::LeftButton && hit.onComment && mark.hasComment) {
        if (EditMarkComment)
            EditMarkComment();
        return;
    }
    // A right click opens the menu at once; a left click first selects the mark, and a second one
    // on it opens the menu. Both rights and a PopupCoding handler are needed.
    if ((event->button() == Qt::RightButton || SelectedIndex == PreviousIndex)
        && HasRight(RightCodingFeatures) && HasRight(RightAssignRemoveCodings) && PopupCoding)
        PopupCoding(event->globalPosition().toPoint());
}

void TMMEditDlg::MarginRMouseMove(QMouseEvent *event)
{
    marginMove(event, true);
}

void TMMEditDlg::MarginBMouseMove(QMouseEvent *event)
{
    marginMove(event, false);
}

void TMMEditDlg::MarginRMouseDown(QMouseEvent *event)
{
    marginDown(event, true);
}

void TMMEditDlg::MarginBMouseDown(QMouseEvent *event)
{
    marginDown(event, false);
}

void TMMEditDlg::FormShow()
{
    SelectionFrame = {};
    if (m_codebook) {
        // The text is saved and put back, so that refilling the list from the codebook does not
        // lose the code the user had chosen.
        const QString current = CodeList3->text();
        FillCodebookCombo(CodeList3, *m_codebook);
        CodeList3->setText(current);
    }
    RefreshButtons();
}

// Brings the dialog's button in line with the toolbar, then redraws from the clean picture, so
// that switching the areas off also removes effects rendered before.
void TMMEditDlg::ShowAreasClick()
{
    GrHighLight->SetOn(ShowAreas->isChecked());
    NeedsRender = true;
    DrawFrame();
}

void TMMEditDlg::ShowAreasOptionsClick()
{
    // The dialog opens with its button matching the toolbar. While exec() runs, its changes arrive
    // through OnApply; the call afterwards brings both back into line and redraws.
    GrHighLight->SetOn(ShowAreas->isChecked());
    GrHighLight->exec();
    ShowAreasClick();
}

bool TMMEditDlg::CtrlHeld() const
{
    // m_ctrl follows key events, which reach this widget only along the focus chain, so the
    // keyboard is also asked directly.
    return m_ctrl || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void TMMEditDlg::PopupMenu2Popup(bool withPaste)
{
    const AreaRect f = SelectionFrame.normalized();
    // An area has to measure at least 2 by 2 pixels. It depends on the buffer, while copying the
    // whole image depends on the picture shown.
    Copyselectedarea1->setEnabled(f.width() >= 2 && f.height() >= 2 && !ImageBuffer->Picture().isNull());
    Copyasbitmap1->setEnabled(!ThePicture->Picture().isNull());
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // The tests run from left to right, so the clipboard's data is looked at only after it is
    // known to exist.
    Paste1->setEnabled(withPaste && clipboard && clipboard->mimeData() && clipboard->mimeData()->hasImage());
    // The menu entry follows the toolbar's paste action, so it stays hidden as long as that one
    // does.
    Paste1->setVisible(withPaste && PasteBtn->isVisible());
}

void TMMEditDlg::keyPressEvent(QKeyEvent *event)
{
    // The modifiers are read from the event on press and release alike, so m_ctrl also follows
    // Ctrl when another key is pressed or released.
    m_ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    QWidget::keyPressEvent(event);
}

void TMMEditDlg::keyReleaseEvent(QKeyEvent *event)
{
    m_ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    QWidget::keyReleaseEvent(event);
}
