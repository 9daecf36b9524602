/*
 * Paints code marks beside the document text, shows hint windows and supplies the line positions
 * for laying marks out. CodeMargin draws records whose coordinates are already set and passes
 * mouse moves, presses, resizes and leaving on as signals, deciding nothing itself. MarginGeometry
 * returns functions that turn a text position into a margin coordinate, so marks can line up with
 * the editor's lines. HintWindow sizes itself to its text before it moves, because keeping it on
 * the screen needs the final size. ComboCodeAt maps a flat position in a code tree to a code name.
 */
#include "mainwin/forms/code_margin.h"

#include "store/coding/mark_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"

#include "mainwin/forms/codebook_views.h"

#include <QAbstractTextDocumentLayout>
#include <cmath>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

CodeMargin::CodeMargin(QWidget *parent)
    : QWidget(parent), m_font(u"Tahoma"_s, 9)
{
    m_font.setStyleHint(QFont::SansSerif);
    // Tracking reports moves without a pressed button, which hovering needs. The opaque attribute
    // tells Qt not to erase the background, so paintEvent must fill the whole area itself, even
    // with no marks.
    setMouseTracking(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CodeMargin::setMarks(const QList<TnrBookmarkData> *marks)
{
    // Only the pointer is kept. Calling this again with the same list repaints the margin after
    // its records have changed.
    m_marks = marks;
    update();
}

void CodeMargin::setHoveredName(const QString &name)
{
    if (m_hoveredName == name)
        return;
    m_hoveredName = name;
    update();
}

void CodeMargin::setLabelFont(const QFont &font)
{
    m_font = font;
    // -1 means not measured; LineHeight measures again at its next call.
    m_lineHeight = -1;
    update();
}

int CodeMargin::LineHeight() const
{
    if (m_lineHeight < 0)
        m_lineHeight = QFontMetrics(m_font).boundingRect(u"jlqo"_s).height();
    return m_lineHeight;
}

QSize CodeMargin::labelSize(const QString &text) const
{
    const QFontMetrics metrics(m_font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void CodeMargin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The margin's background.
    painter.fillRect(rect(), Qt::white);
    if (!m_marks || m_marks->isEmpty())
        return;
    const int h = height();
    // Skips hidden codes and marks wholly above or below the margin. With a height of 400, a mark
    // starting at 400 or ending at 0 is left out, while one from -50 to 20 is still drawn.
    const auto shown = [&](const TnrBookmarkData &mark) {
        return !m_hiddenCodes.contains(mark.CodeName) && mark.StartY < h && mark.EndY > 0;
    };
    // Brackets: a bar at the top, a bar at the bottom and the stem, a pixel wider for the hovered mark.
    for (const TnrBookmarkData &mark : *m_marks) {
        if (!shown(mark))
            continue;
        const QColor colour = ColorFromWin(mark.Colour);
        painter.setPen(QPen(colour, 3));
        painter.setBrush(colour);
        const int s = !m_hoveredName.isEmpty() && mark.Name == m_hoveredName ? 1 : 0;
        // Takes right and bottom as exclusive edges, while QRect's corner points are inclusive,
        // hence the - 1. For X = 20 and StartY = 100 the top bar runs from 20 to 26 at y 102,
        // before the pen thickens it; when hovered it starts at 19. The maximum keeps at least one
        // pixel each way.
        const auto bar = [&painter](int left, int top, int right, int bottom) {
            painter.drawRect(QRect(QPoint(left, top), QPoint(std::max(left, right - 1), std::max(top, bottom - 1))));
        };
        bar(mark.X - s, mark.StartY + 2, mark.X + 7, mark.StartY + 3);
        bar(mark.X - s, mark.EndY - 1, mark.X + 7, mark.EndY);
        bar(mark.X + 4 - s, mark.StartY + 2, mark.X + 5, mark.EndY);
    }
    // Labels, and the comment boxes in their memo type's colour.
    const QFontMetrics metrics(m_font);
    // A second pass, so that no bracket is painted over a label or comment box.
    for (const TnrBookmarkData &mark : *m_marks) {
        if (!shown(mark))
            continue;
        QFont font = m_font;
        font.setBold(!m_hoveredName.isEmpty() && mark.Name == m_hoveredName);
        font.setUnderline(!mark.LinkText.isEmpty());
        painter.setFont(font);
        painter.setPen(ColorFromWin(mark.Colour));
        painter.setBrush(Qt::NoBrush);
        // LabelY is the top of the text but drawText expects the baseline, so the ascent of the
        // font actually used, bold or not, is added.
        painter.drawText(QPoint(mark.X + 10, mark.LabelY + QFontMetrics(font).ascent()), mark.CodeName);
        if (mark.HasComment) {
            painter.setPen(QPen(ColorFromWin(CommentBoxFrameColour), 1));
            painter.setBrush(ColorFromWin(MemoTypeColour(mark.MemoType)));
            painter.drawRect(QRect(QPoint(mark.X + 1, mark.LabelY - 1), QPoint(mark.X + 6, mark.LabelY + 11)));
        }
    }
}

void CodeMargin::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(event->position().toPoint());
}

void CodeMargin::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void CodeMargin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void CodeMargin::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Drops a cursor shape set on the margin while the pointer was over it.
    unsetCursor();
    Q_EMIT left();
}

// The window flags and the attribute below let the hint appear without taking the keyboard focus
// from the window being worked in.
HintWindow::HintWindow(QWidget *parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(u"HTMLHint1"_s);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setMargin(3);
    setFrameShape(QFrame::Box);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromWin(0xCEFFFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(u"Tahoma"_s, 9);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
}

void HintWindow::showHint(const QString &hint, const QPoint &globalPoint)
{
    m_hint = hint;
    const QString html = HintHtml(hint);
    setText(html);
    // As wide as the text wants, at most 400 pixels.
    QTextDocument measure;
    measure.setDefaultFont(font());
    measure.setHtml(html);
    measure.setDocumentMargin(0);
    // The limit of 400 applies to the text; margin, frame and two spare pixels come on top. With a
    // margin of 3 and a frame of 1, an ideal width of 250.3 gives 251 + 8 + 2 = 261.
    const int width = std::min(400, int(std::ceil(measure.idealWidth()))) + 2 * (margin() + frameWidth()) + 2;
    setFixedWidth(width);
    const int height = heightForWidth(width);
    // heightForWidth can return -1, in which case the size hint supplies the height.
    setFixedHeight(height > 0 ? height : sizeHint().height());
    QPoint at = globalPoint;
    if (const QScreen *screen = QGuiApplication::screenAt(globalPoint)) {
        const QRect available = screen->availableGeometry();
        // The left and top limits are applied last, so a hint larger than the screen still shows
        // its beginning. A point on no screen is used as it is.
        at.setX(std::max(available.left(), std::min(at.x(), available.right() - this->width())));
        at.setY(std::max(available.top(), std::min(at.y(), available.bottom() - this->height())));
    }
    move(at);
    show();
    raise();
}

void HintWindow::hideHint()
{
    hide();
}

MarkGeometry MarginGeometry(const TnrDBWPRichText *editor, const QWidget *margin)
{
    MarkGeometry geometry;
    if (!editor || !margin)
        return geometry;
    // The returned functions may outlive the editor; the guarded pointer turns null then, and they
    // answer UnknownLineTop and 0.
    const QPointer<const TnrDBWPRichText> guarded(editor);
    const QWidget *window = editor->window();
    // Both widgets are mapped to the editor's window, so the margin must lie in that same window.
    // The offset is computed once: moving either widget against the other calls for a new
    // geometry, whereas scrolling does not, as lineTop reads the scroll bar at each call.
    const int offset = editor->viewport()->mapTo(window, QPoint(0, 0)).y() - margin->mapTo(window, QPoint(0, 0)).y();
    geometry.lineTop = [guarded, offset](int pos) {
        if (!guarded || pos < 0)
            return UnknownLineTop;
        const QTextDocument *document = guarded->document();
        const QTextBlock block = document->findBlock(pos);
        if (!block.isValid())
            return UnknownLineTop;
        const QRectF blockRect = document->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(pos - block.position()) : QTextLine();
        // With a block top of 300, a line at 16 inside it, a scroll value of 200 and an offset of
        // 2, the result is 118. Without a valid line the top of the block is used.
        return qRound(blockRect.top() + (line.isValid() ? line.y() : 0)) - guarded->verticalScrollBar()->value()
               + offset;
    };
    geometry.lineHeight = [guarded](int pos) { return guarded ? std::max(guarded->LineHeight(pos), 0) : 0; };
    geometry.textHeight = editor->fontMetrics().boundingRect(u"Ag"_s).height();
    return geometry;
}

QString ComboCodeAt(int index, const TTreeCombo *combo, const CodebookModel &model)
{
    if (!combo || index < 0)
        return QString();
    int at = 0;
    // The iterator goes through parents before their children and counts collapsed items too, so
    // index must be numbered the same way. An index past the last item gives an empty name.
    for (QTreeWidgetItemIterator it(combo->Tree()); *it; ++it, ++at) {
        if (at == index)
            return FirstCodeFrom(model, (*it)->data(0, CodebookIndexRole).toInt());
    }
    return QString();
}
