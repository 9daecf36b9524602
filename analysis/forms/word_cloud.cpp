/*
 * A widget that shows a word cloud: m_layout holds the words, settings and boxes, while the
 * control gives it its size, paints the result and passes on progress and clicks. Generate
 * computes the boxes and queues a repaint; size changes during it are held back until it ends.
 * Screen, bitmap and SVG all go through DrawTo, which brings the layout to the control's size,
 * fills the background, sets the colours and draws each placed word from an image cached in the
 * word itself.
 */
#include "analysis/forms/word_cloud.h"

#include <QBuffer>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSvgGenerator>

#include <exception>

TnrWordCloud::TnrWordCloud(QWidget *parent)
    : QWidget(parent)
    , m_layout(&m_measurer)
{
    // Qt then does not erase the area before a paint, so DrawTo has to cover it, which
    // PaintBackground does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette background = palette();
    background.setColor(QPalette::Window, ColorFromWin(m_layout.BackgroundColor));
    setPalette(background);
    m_layout.SetSize(width(), height());
    // The pointer is good only during the call, so a handler has to be connected directly to set
    // the flag in time.
    m_layout.OnProgress = [this](int percent, bool &cancel) { Q_EMIT OnProgress(percent, &cancel); };
    m_layout.OnClearCanvas = [this] { ClearCanvas(); };
}

TnrWordCloud::~TnrWordCloud() = default;

void TnrWordCloud::SetBackgroundColor(WinColor value)
{
    // With the parent's colour the comparison is skipped, so a call takes over whatever colour the
    // parent has now. SetParentColor relies on this when it passes the colour already set.
    if (m_parentColor && parentWidget())
        value = ColorToWin(parentWidget()->palette().color(QPalette::Window));
    else if (value == m_layout.BackgroundColor)
        return;
    m_layout.BackgroundColor = value;
    QPalette background = palette();
    background.setColor(QPalette::Window, ColorFromWin(value));
    setPalette(background);
    update();
}

void TnrWordCloud::SetParentColor(bool value)
{
    m_parentColor = value;
    if (value)
        SetBackgroundColor(m_layout.BackgroundColor);
}

void TnrWordCloud::DeleteWord(const QString &text)
{
    if (m_layout.DeleteWord(text))
        update();
}

void TnrWordCloud::Clear()
{
    if (m_layout.Clear())
        update();
}

bool TnrWordCloud::Generate(bool resetCoverage)
{
    if (m_layout.IsGenerating())
        return false;
    m_layout.SetSize(width(), height());
    const bool placed = m_layout.Generate(resetCoverage);
    syncSize();   // the control may have been resized while the words were laid out
    setToolTip(NotPlacedNote());
    update();
    return placed;
}

void TnrWordCloud::PaintBackground(QPainter &painter)
{
    // The device may be the widget, an image or an SVG generator, so its size is asked, not the
    // control's; a clip narrows the fill to the part being repainted.
    QRect area(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping())
        area = painter.clipBoundingRect().toAlignedRect();
    painter.fillRect(area, ColorFromWin(m_layout.BackgroundColor));
}

void TnrWordCloud::ClearCanvas()
{
    update();
}

void TnrWordCloud::syncSize()
{
    // A hidden control gets its resize event only when shown; painting, copying and clicking use the
    // size it has now.
    if (m_layout.IsGenerating() || (m_layout.Width() == width() && m_layout.Height() == height()))
        return;
    m_layout.SetSize(width(), height());
    if (!m_layout.Words().empty()) {
        m_layout.UpdateSpiralSteps();
        m_layout.RepositionWords();
    }
}

void TnrWordCloud::DrawTo(QPainter &painter)
{
    syncSize();
    PaintBackground(painter);
    // Colours come before rendering because RenderWord compares them with those of the cached
    // image.
    m_layout.AssignWordColors();
    for (const auto &word : m_layout.Words()) {
        if (!word->Placed)
            continue;
        RenderWord(word.get());
        if (!word->Image.isNull())
            painter.drawImage(QPoint(word->Bounds.Left, word->Bounds.Top), word->Image);
    }
}

void TnrWordCloud::RenderWord(TnrWord *word)
{
    const int width = word->Bounds.Width();
    const int height = word->Bounds.Height();
    if (width <= 0 || height <= 0) {
        word->Image = QImage();
        word->ImageKey.clear();
        return;
    }
    const WinColor textColour = word->Selected ? 0 : word->TextColor;
    // Selecting a word changes the colour in the key and so renders it anew. The text comes last
    // because each arg fills the lowest marker left: a word such as "%1" put in earlier would
    // itself be filled.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(word->Font().key())
                            .arg(width)
                            .arg(height)
                            .arg(textColour)
                            .arg(word->BackColor)
                            .arg(word->Shadow)
                            .arg(word->Text);
    if (key == word->ImageKey && !word->Image.isNull())
        return;   // drawn from the same font, size and colours already

    const QColor back = ColorFromWin(word->BackColor);
    const QColor ink = ColorFromWin(textColour);
    const QFontMetrics metrics(word->Font());
    const int ascent = metrics.ascent();

    // Where the ink starts: drawn once at (0, 0) on the background, the first row and column holding
    // a pixel of another colour. The scan uses the word's own background, so that on a dark background
    // the ink is still told from the paper.
    QImage scan(width, height, QImage::Format_RGB32);
    scan.fill(back);
    {
        QPainter painter(&scan);
        painter.setFont(word->Font());
        painter.setPen(ink);
        painter.drawText(QPoint(0, ascent), word->Text);
    }
    // Format_RGB32 keeps alpha at 255, as rgb() does, so a plain comparison tells ink from paper.
    const QRgb paper = back.rgb();
    int topInk = -1;
    int leftInk = -1;
    // Each row is left at its first ink pixel, as later ones cannot lie further left. With the
    // topmost ink in row 3 and the leftmost in column 2, the text is drawn at (-2, ascent - 3), so
    // its ink touches both edges.
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(scan.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] != paper) {
                if (topInk < 0)
                    topInk = y;
                if (leftInk < 0 || x < leftInk)
                    leftInk = x;
                break;
            }
        }
    }

    word->Image = QImage(width, height, QImage::Format_RGB32);
    word->Image.fill(back);
    QPainter painter(&word->Image);
    painter.setFont(word->Font());
    // The shadow is drawn first so that the text covers it. Its offset grows with the font: size
    // 71 gives 3, 70 gives 2, 24 gives 1 and 7 gives 0.
    if (word->Shadow) {
        const int size = word->FontSize;
        const int offset = size > 70 ? 3 : size > 24 ? 2 : size > 7 ? 1 : 0;
        painter.setPen(ColorFromWin(0xC0C0C0));
        painter.drawText(QPoint(offset - leftInk, offset - topInk + ascent), word->Text);
    }
    painter.setPen(ink);
    painter.drawText(QPoint(-leftInk, -topInk + ascent), word->Text);
    word->ImageKey = key;
}

QImage TnrWordCloud::DrawToBitmap()
{
    if (width() <= 0 || height() <= 0)
        return QImage();
    QImage image(width(), height(), QImage::Format_RGB32);
    QPainter painter(&image);
    DrawTo(painter);
    return image;
}

bool TnrWordCloud::DrawToMetafile(QIODevice *device)
{
    if (!device || !device->isWritable() || width() <= 0 || height() <= 0)
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(size());
    generator.setViewBox(QRect(QPoint(0, 0), size()));
    generator.setTitle(tr("Word cloud"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    // Words go in as images, the way DrawTo draws them, not as SVG text. The document is completed
    // when painting ends, so the result of end is the one returned.
    DrawTo(painter);
    return painter.end();
}

void TnrWordCloud::CopyBitmapToClipboard()
{
    QGuiApplication::clipboard()->setImage(DrawToBitmap());
}

void TnrWordCloud::CopyMetafileToClipboard()
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    // On failure the clipboard keeps what it had.
    if (!DrawToMetafile(&svg))
        return;
    auto *mime = new QMimeData;   // the clipboard takes it over
    mime->setData(QStringLiteral("image/svg+xml"), svg.data());
    mime->setImageData(DrawToBitmap());
    QGuiApplication::clipboard()->setMimeData(mime);
}

bool TnrWordCloud::SaveToStream(QIODevice *device)
{
    return WriteWordCloudXml(m_layout, device);
}

void TnrWordCloud::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    DrawTo(painter);
    // On screen only (not in a copied or saved cloud): how many words the shape could not hold.
    const QString note = NotPlacedNote();
    if (!note.isEmpty()) {
        painter.setClipping(false);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignBottom, note);
    }
}

QString TnrWordCloud::NotPlacedNote() const
{
    // With 3 of 40 words left out the note reads "3 of 40 words did not fit".
    const int left = m_layout.NotPlacedCount();
    return left > 0 ? tr("%n of %1 words did not fit", nullptr, left).arg(m_layout.Words().size()) : QString();
}

void TnrWordCloud::resizeEvent(QResizeEvent *event)
{
    // A resize during a layout (a progress handler that lets events run) waits for the layout to end.
    syncSize();
    QWidget::resizeEvent(event);
}

void TnrWordCloud::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Without a receiver for the signal a click selects nothing.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TnrWordCloud::OnClickWord)))
        return;
    syncSize();
    const QPoint point = event->position().toPoint();
    m_layout.SelectAt(point.x(), point.y());
    // This only queues a repaint, so directly connected receivers run before the new selection is
    // seen.
    update();
    if (const TnrWord *word = m_layout.ClickedWord())
        Q_EMIT OnClickWord(event->button(), event->modifiers(), point, word);
}
