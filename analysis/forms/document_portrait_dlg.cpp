/*
 * Draws the codings of the shown document as coloured bars in one image, with the code names in a
 * header beside it. DrawPortrait runs the steps in a fixed order: rebuild gathers bars and codes,
 * paintPicture lays them out and paints them, and the header is then sized and repainted. The
 * three share m_bars, m_codes and m_layout, so the header takes its row height from the layout
 * paintPicture left. Mouse moves and clicks are looked up in the same bars, which stay as they
 * were until the next draw.
 */
#include "analysis/forms/document_portrait_dlg.h"

#include "output/output_commands.h"
#include "platform/widgets/image_zoom.h"
#include "store/coding/codebook_model.h"
#include "store/main_window_services.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr WinColor MissingCodeColour = 0x0000FF;   // red: a code the codebook does not hold
constexpr int ToolBarWidth = 27;
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor StripGrey(0xF3, 0xF3, 0xF3);

QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    // The bar's layout has a margin of 1 on each side, so a button gets 27 - 2 = 25 pixels.
    button->setFixedWidth(ToolBarWidth - 2);
    button->setAutoRaise(true);
    return button;
}

// Used both to measure a size and to draw with it, so that the two agree.
QFont headerFont(const QFont &base, int pointSize)
{
    QFont font = base;
    font.setPointSize(pointSize);
    return font;
}

} // namespace

TDocPortraitDlg::TDocPortraitDlg(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"DocPortraitDlg"_s);
    QFont font(u"Tahoma"_s);
    font.setPointSize(8);
    setFont(font);

    pnlToolBar = new QWidget(this);
    pnlToolBar->setObjectName(u"pnlToolBar"_s);
    pnlToolBar->setFixedWidth(ToolBarWidth);
    pnlToolBar->setAutoFillBackground(true);
    btnSetup = toolButton(pnlToolBar, u"btnSetup"_s, u"\u2261"_s, tr("Options"));
    btnZoomIn = toolButton(pnlToolBar, u"btnZoomIn"_s, u"+"_s, tr("Zoom in"));
    btnZoomOut = toolButton(pnlToolBar, u"btnZoomOut"_s, u"\u2212"_s, tr("Zoom out"));
    auto *tools = new QVBoxLayout(pnlToolBar);
    tools->setContentsMargins(1, 1, 1, 1);
    tools->setSpacing(1);
    tools->addWidget(btnSetup);
    tools->addWidget(btnZoomIn);
    tools->addWidget(btnZoomOut);
    tools->addStretch(1);

    Header = new QWidget(this);
    Header->setObjectName(u"Header"_s);
    // Header is a plain QWidget without a paintEvent of its own; eventFilter paints it.
    Header->installEventFilter(this);
    DocPortrait = new TImageZoom(this);
    DocPortrait->setObjectName(u"DocPortrait"_s);
    DocPortrait->SetZoom(100);
    DocPortrait->setFrameShape(QFrame::NoFrame);
    DocPortrait->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events come only while a button is held, and the hint would not
    // follow the mouse.
    DocPortrait->viewport()->setMouseTracking(true);
    DocPortrait->viewport()->installEventFilter(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlToolBar);
    layout->addWidget(Header);
    layout->addWidget(DocPortrait, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Copytoclipboard1 = PopupMenu1->addAction(tr("Copy to Clipboard"));
    Copytoclipboard1->setObjectName(u"Copytoclipboard1"_s);
    Savetodisk1 = PopupMenu1->addAction(tr("Save to Disk..."));
    Savetodisk1->setObjectName(u"Savetodisk1"_s);
    QMenu *sort = PopupMenu1->addMenu(tr("Sort"));
    sort->setObjectName(u"Sort1"_s);
    auto *sortGroup = new QActionGroup(this);
    const QStringList sortNames{tr("Alphabetical"), tr("Codebook Order"), tr("First Appearance"), tr("Importance"),
                                tr("Color")};
    for (int order = 1; order <= 5; ++order) {
        QAction *item = sort->addAction(sortNames.at(order - 1));
        item->setObjectName(u"Sort%1"_s.arg(order));
        item->setCheckable(true);
        item->setData(order);
        sortGroup->addAction(item);
        SortItems.append(item);
        // QAction emits triggered when the user picks an item, not on setChecked, so SetSortOrder
        // can check the item without starting a second draw.
        connect(item, &QAction::triggered, this, [this, order] {
            SetSortOrder(order);
            DrawPortrait(this);
        });
    }
    // Matches the initial m_sortOrder of 1.
    SortItems.first()->setChecked(true);
    Flat1 = PopupMenu1->addAction(tr("Flat"));
    Flat1->setObjectName(u"Flat1"_s);
    Flat1->setCheckable(true);
    Stacked1 = PopupMenu1->addAction(tr("Stacked"));
    Stacked1->setObjectName(u"Stacked1"_s);
    Stacked1->setCheckable(true);
    Codedistribution1 = PopupMenu1->addAction(tr("Chart..."));
    Codedistribution1->setObjectName(u"Codedistribution1"_s);
    PopupMenu1->addSeparator();
    Closewindow1 = PopupMenu1->addAction(tr("Close Window"));
    Closewindow1->setObjectName(u"Closewindow1"_s);

    connect(btnSetup, &QToolButton::clicked, this,
            [this] { PopupMenu1->popup(btnSetup->mapToGlobal(QPoint(btnSetup->width(), 0))); });
    connect(btnZoomIn, &QToolButton::clicked, this, &TDocPortraitDlg::btnZoomInClick);
    connect(btnZoomOut, &QToolButton::clicked, this, &TDocPortraitDlg::btnZoomOutClick);
    connect(Copytoclipboard1, &QAction::triggered, this, &TDocPortraitDlg::Copytoclipboard1Click);
    connect(Savetodisk1, &QAction::triggered, this, &TDocPortraitDlg::Savetodisk1Click);
    // The check mark has already changed when triggered arrives, so the redraw reads the new
    // state.
    connect(Flat1, &QAction::triggered, this, [this] { DrawPortrait(this); });
    connect(Stacked1, &QAction::triggered, this, [this] { DrawPortrait(this); });
    connect(Codedistribution1, &QAction::triggered, this, [] {
        if (MainWindowServices *main = MainServices())
            main->ShowDocumentChart();
    });
    connect(Closewindow1, &QAction::triggered, this, [] {
        if (MainWindowServices *main = MainServices())
            main->SetDocumentPortraitShown(false);
    });

    // Comes last, when all children, actions and connections exist. A resize caused by the placing
    // draws nothing yet, as m_drawn is still false.
    if (MainWindowServices *main = MainServices())
        main->PlaceDocumentPortrait(this);
}

// Takes any number: PortraitSortOf turns it into a valid order first, so the index below stays
// within the five items. Order 3 checks SortItems.at(2), "First Appearance", and the exclusive
// group unchecks the one before. Nothing is redrawn; the caller does that.
void TDocPortraitDlg::SetSortOrder(int order)
{
    m_sortOrder = int(PortraitSortOf(order));
    SortItems.at(m_sortOrder - 1)->setChecked(true);
}

bool TDocPortraitDlg::IsFlat() const
{
    return Flat1->isChecked();
}

// Sets the check only. As setChecked does not emit triggered, the portrait keeps its look until
// DrawPortrait runs; SetStacked works the same way.
void TDocPortraitDlg::SetFlat(bool flat)
{
    Flat1->setChecked(flat);
}

bool TDocPortraitDlg::IsStacked() const
{
    return Stacked1->isChecked();
}

void TDocPortraitDlg::SetStacked(bool stacked)
{
    Stacked1->setChecked(stacked);
}

// While the panel is hidden this returns before touching anything, so the bars, the picture and
// the zoom buttons keep their last state. The sender is not used.
void TDocPortraitDlg::DrawPortrait(QObject *)
{
    MainWindowServices *main = MainServices();
    if (!main || !main->DocumentPortraitShown())
        return;
    btnZoomOut->setEnabled(m_zoom > 1);
    btnZoomIn->setEnabled(m_zoom < PortraitMaxZoom);
    // The order matters: the layout needs the new bars and codes, and the header's width needs the
    // new codes.
    rebuild();
    paintPicture();
    Header->setFixedWidth(headerWidth());
    Header->update();
    // From now on a resize redraws; before the first draw there is nothing to fit to the new size.
    m_drawn = true;
}

// Replaces bars and codes from the main window's current state. Without a document there are no
// marks and the length is 0.
void TDocPortraitDlg::rebuild()
{
    MainWindowServices *main = MainServices();
    const QTextDocument *document = main ? main->ShownDocument() : nullptr;
    // characterCount includes the final paragraph separator that every QTextDocument has: ten
    // characters of text count as 11 and give 10, an empty document gives 0.
    m_documentLength = document ? std::max(0, document->characterCount() - 1) : 0;
    QList<PortraitMark> marks;
    if (document) {
        const QList<TnrBookmarkData> codings = main->ShownCodings();
        marks.reserve(codings.size());
        for (const TnrBookmarkData &coding : codings)
            marks.append({coding.CodeName, coding.StartPos, coding.EndPos});
    }
    // Without a codebook the colour list is empty and the lookup below falls back on
    // MissingCodeColour.
    const CodebookModel *codebook = main ? main->ProjectCodebook() : nullptr;
    const ColorList colours = codebook ? codebook->CodeColours() : ColorList();
    m_bars = BuildPortraitBars(marks, [&colours](const QString &code) {
        return colours.colorOf(code, MissingCodeColour);
    });
    QStringList codebookNames;
    if (codebook) {
        codebookNames.reserve(codebook->count());
        for (int i = 0; i < codebook->count(); ++i)
            codebookNames.append(codebook->item(i).text);
    }
    // The codes are taken from the bars before stacking changes the order of the bars. Bars are
    // painted in list order, so that order also decides which one lies on top where two overlap.
    m_codes = SortPortraitCodes(m_bars, PortraitSortOf(m_sortOrder), codebookNames);
    if (IsStacked())
        SortBarsForStacking(m_bars);
}

// The 20 extra pixels are room on both sides: a widest name of 80 gives 100, and paintHeader ends
// its text 10 pixels before the right edge, which leaves 10 at the left.
int TDocPortraitDlg::headerWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &code : m_codes)
        widest = std::max(widest, metrics.horizontalAdvance(code));
    return widest + 20;
}

void TDocPortraitDlg::paintPicture()
{
    // When zoomed, the picture is made lower by the horizontal scroll bar's height. The size hint
    // is used because the bar may not be shown yet.
    const int scrollHeight = m_zoom > 1 ? DocPortrait->horizontalScrollBar()->sizeHint().height() : 0;
    // Zoom stretches the width only: a 400 pixel strip at zoom 3 gives a picture of 1200. The
    // lower limit of 1 avoids a null image, on which no painter can work.
    const int width = std::max(1, DocPortrait->width() * m_zoom);
    const int height = std::max(1, DocPortrait->height() - scrollHeight);
    m_layout = LayoutPortraitBars(m_bars, m_codes, width, height, m_documentLength, IsStacked());

    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(StripGrey);
    QPainter painter(&picture);
    painter.setPen(Silver);
    painter.drawRect(0, 0, width - 1, height - 1);
    const bool flat = IsFlat();
    for (const PortraitBar &bar : std::as_const(m_bars)) {
        const PortraitRect &r = bar.bounds;
        if (r.isEmpty())
            continue;
        // PortraitRect excludes its right and bottom edges, while a QRect made from two points
        // includes both: left 10 and right 15 become the pixels 10 to 14, a width of 5.
        const QRect rect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        const QColor fill = ColorFromWin(bar.colour);
        painter.fillRect(rect, fill);
        if (m_layout.penWidth > 0 && rect.width() > 2 && rect.height() > 2) {
            // The bar's frame, drawn inside it.
            QPen pen(flat ? fill : ColorFromWin(LightenedColour(bar.colour)));
            pen.setWidth(1);
            painter.setPen(pen);
            // drawRect with a one-pixel pen covers one pixel more than the width given; for pixels
            // 10 to 14 the shortened rectangle puts the right line on 14, not 15.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        if (flat)
            continue;
        // The shaded edge. A bar at most 2 pixels wide gets a single dark line in its left column;
        // a wider one gets dark bottom and right lines one pixel further in, so that the light
        // frame stays visible around them.
        painter.setPen(ColorFromWin(DarkenedColour(bar.colour)));
        if (rect.width() <= 2) {
            painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        } else {
            painter.drawLine(rect.left() + 1, rect.bottom() - 1, rect.right() - 1, rect.bottom() - 1);
            painter.drawLine(rect.right() - 1, rect.bottom() - 1, rect.right() - 1, rect.top() + 1);
        }
    }
    // Ended before the image is handed on, so that no painter is still active on it.
    painter.end();
    DocPortrait->SetScrollBar(m_zoom > 1);
    DocPortrait->setHorizontalScrollBarPolicy(m_zoom > 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    DocPortrait->SetPicture(picture);
    // At zoom 1 the picture is as wide as the strip, so an offset left from scrolling a zoomed
    // picture is taken back.
    if (m_zoom == 1)
        DocPortrait->SetViewOrigin(QPoint(0, 0));
}

// Serves the Header widget and PortraitImage alike, hence the painter and size as parameters.
// Needs m_layout from an earlier paintPicture. Without codes only the empty box is drawn.
void TDocPortraitDlg::paintHeader(QPainter &painter, int width, int height) const
{
    painter.fillRect(0, 0, width, height, Qt::white);
    painter.setPen(Silver);
    painter.drawRect(0, 0, width - 1, height - 1);
    if (m_codes.isEmpty())
        return;
    const int rowHeight = m_layout.rowHeight;
    const int size = PortraitHeaderFontSize(rowHeight, [this](int pointSize) {
        return QFontMetrics(headerFont(font(), pointSize)).height();
    });
    const QFont nameFont = headerFont(font(), size);
    painter.setFont(nameFont);
    const int textHeight = QFontMetrics(nameFont).height();
    painter.setPen(Qt::black);
    for (int row = 0; row < m_codes.size(); ++row) {
        const int top = PortraitHeaderTextTop(row, rowHeight, textHeight);
        painter.drawText(QRect(0, top, width - 10, textHeight), Qt::AlignRight | Qt::AlignTop, m_codes.at(row));
    }
    // The top edge is drawn again so that it lies over the names.
    painter.setPen(Silver);
    painter.drawLine(0, 0, width, 0);
}

// The picture is scaled into the strip's visible size, so the whole portrait is in the image at
// every zoom: 1200 pixels at zoom 3 go back into 400.
QImage TDocPortraitDlg::PortraitImage() const
{
    const int header = headerWidth();
    const QSize area = DocPortrait->size();
    QImage image(header + area.width(), std::max(1, area.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QRect(header, 0, area.width(), image.height()), DocPortrait->Picture());
    paintHeader(painter, header, image.height());
    return image;
}

int TDocPortraitDlg::pictureBarAt(QPoint controlPoint) const
{
    return PortraitBarAt(m_bars, DocPortrait->ClientToPictureX(controlPoint.x()),
                         DocPortrait->ClientToPictureY(controlPoint.y()));
}

// Does nothing between bars, or when no document is shown any more although bars from the last
// draw remain.
void TDocPortraitDlg::clickAt(QPoint controlPoint)
{
    const int index = pictureBarAt(controlPoint);
    MainWindowServices *main = MainServices();
    if (index < 0 || !main || !main->ShownDocument())
        return;
    const PortraitBar &bar = m_bars.at(index);
    main->SelectDocumentSpan(bar.start, bar.end);
    QToolTip::hideText();
}

// The header's paint event is consumed here, as this is its whole painting. Mouse events on the
// viewport are only watched and then passed on, so the portrait's own handling still runs.
bool TDocPortraitDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Header && event->type() == QEvent::Paint) {
        QPainter painter(Header);
        paintHeader(painter, Header->width(), Header->height());
        return true;
    }
    if (watched == DocPortrait->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const int index = pictureBarAt(mouse->position().toPoint());
            const QString hint = index < 0 ? QString() : m_bars.at(index).code;
            DocPortrait->viewport()->setToolTip(hint);
            // An empty tool tip text stops new hints; one already on screen has to be hidden as
            // well.
            if (hint.isEmpty())
                QToolTip::hideText();
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                clickAt(mouse->position().toPoint());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TDocPortraitDlg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_drawn)
        DrawPortrait(this);
}

void TDocPortraitDlg::btnZoomInClick()
{
    m_zoom = PortraitZoomIn(m_zoom);
    DrawPortrait(this);
}

// The button is disabled at zoom 1 only once DrawPortrait has run, so the limit is checked here
// too.
void TDocPortraitDlg::btnZoomOutClick()
{
    if (m_zoom < 2)
        return;
    m_zoom = PortraitZoomOut(m_zoom);
    DrawPortrait(this);
}

void TDocPortraitDlg::Copytoclipboard1Click()
{
    QApplication::clipboard()->setImage(PortraitImage());
}

void TDocPortraitDlg::Savetodisk1Click()
{
    SavePicture(PortraitImage());
}
