/*
 * Draws paragraph numbers beside a text editor. setEditor and watch tie the gutter to the editor's
 * scroll bar, document and layout, whose signals ask for a repaint or, when the paragraph count
 * changes, a check of the width. Each paint asks VisibleNumbers afresh for the paragraphs in view,
 * so no positions are kept between paints. The width rests on m_digits, which updateWidth must set
 * before sizeHint reads it.
 */
#include "platform/richtext/editor/line_number_gutter.h"

#include "platform/richtext/editor/rich_text_editor.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace {

constexpr int padding = 4;

} // namespace

LineNumberGutter::LineNumberGutter(QWidget *parent)
    : QWidget(parent)
{
    // Without this Qt would not fill the widget with the Window colour set below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, QColor(120, 120, 120));
    setPalette(palette);
}

void LineNumberGutter::setEditor(TnrDBWPRichText *editor)
{
    if (m_editor)
        m_editor->disconnect(this);
    m_editor = editor;
    if (!editor)
        return;
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    // The editor shows a new document after each load. It has its layout by the time this signal
    // comes, so watch can connect to both.
    connect(editor, &TnrDBWPRichText::documentReplaced, this, [this](RichTextDocument *document) { watch(document); });
    watch(editor->document());
}

void LineNumberGutter::watch(QTextDocument *document)
{
    if (m_document)
        m_document->disconnect(this);
    m_document = document;
    if (!document)
        return;
    connect(document, &QTextDocument::blockCountChanged, this, &LineNumberGutter::updateWidth);
    // Any new layout of the text moves the numbers.
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::update, this, qOverload<>(&QWidget::update));
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            qOverload<>(&QWidget::update));
    updateWidth();
    update();
}

void LineNumberGutter::setScale(qreal scale)
{
    if (scale <= 0 || qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    // Forgets the digit count, as updateWidth would otherwise return early and keep the width of
    // the old font size.
    m_digits = 0;
    updateWidth();
    update();
}

QFont LineNumberGutter::numberFont() const
{
    QFont font = m_document ? m_document->defaultFont() : this->font();
    // A font has either a point size or a pixel size, the other being -1. At scale 1.5 a 10 point
    // font gives 10 * 0.85 * 1.5 = 12.75 points.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.85 * m_scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * 0.85 * m_scale)));
    return font;
}

void LineNumberGutter::updateWidth()
{
    const int blocks = m_document ? m_document->blockCount() : 1;
    const int digits = int(QString::number(std::max(blocks, 1)).size());
    // Going from 999 to 1000 paragraphs changes the width; going from 1000 to 1001 does not.
    if (digits == m_digits)
        return;
    m_digits = digits;
    setFixedWidth(sizeHint().width());
}

QSize LineNumberGutter::sizeHint() const
{
    const QFontMetrics metrics(numberFont());
    // Room for at least two digits, so the width stays the same from 1 to 99 paragraphs.
    return QSize(metrics.horizontalAdvance(QString(std::max(m_digits, 2), QLatin1Char('9'))) + 2 * padding, 0);
}

QList<std::pair<int, int>> LineNumberGutter::VisibleNumbers() const
{
    QList<std::pair<int, int>> numbers;
    if (!m_editor || !m_document)
        return numbers;
    QWidget *viewport = m_editor->viewport();
    // The editor's viewport in the gutter's pixels.
    const int offset = viewport->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
    const int scroll = m_editor->verticalScrollBar()->value();
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block();
    // The first paragraph may begin above the view while its later lines show.
    while (block.isValid() && block.previous().isValid()
           && layout->blockBoundingRect(block).top() - scroll > 0)
        block = block.previous();
    for (; block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        // From document to gutter coordinates: a paragraph at 500 with the view scrolled by 480
        // and an offset of 2 stands at 22.
        const qreal top = rect.top() - scroll + offset;
        if (top > height())
            break;
        // A hidden paragraph gets no number but still counts, so the numbers after it skip one.
        if (top + rect.height() < 0 || !block.isVisible())
            continue;
        // The top of the first line, where its text begins, rounded as the editor's line geometry is.
        const QTextLayout *text = block.layout();
        const qreal lineY = text && text->lineCount() > 0 ? text->lineAt(0).y() : 0;
        numbers.append({block.blockNumber() + 1, qRound(rect.top() + lineY) - scroll + offset});
    }
    return numbers;
}

void LineNumberGutter::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_editor || !m_document)
        return;
    QPainter painter(this);
    const QFont font = numberFont();
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font);
    const auto numbers = VisibleNumbers();
    for (const auto &[number, top] : numbers) {
        // The number sits on the line's first text line: its baseline is that of the text.
        const QTextBlock block = m_document->findBlockByNumber(number - 1);
        int lineHeight = metrics.height();
        if (block.layout() && block.layout()->lineCount() > 0)
            lineHeight = int(block.layout()->lineAt(0).height());
        // The font is the one sizeHint measured, which leaves the padding free on both sides.
        painter.drawText(QRect(0, top, width() - padding, lineHeight), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(number));
    }
}
