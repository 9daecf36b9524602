/*
 * Gives the inline objects of a rich text document their size and look during layout and painting.
 * Once registered with a document's layout, the handler is asked for an object's size first and
 * then to paint it in the resulting rectangle. Only kept pictures take up width and are drawn, as
 * a dashed grey box; marks and hidden text stay invisible.
 */
#include "platform/richtext/text_object_handler.h"

#include "platform/richtext/text_objects.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextDocument>

TextObjectHandler::TextObjectHandler(QObject *parent)
    : QObject(parent)
{
}

QSizeF TextObjectHandler::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    // Laid out for another device (a zoomed view, a printer): lengths scale with its resolution.
    const QPaintDevice *device = document && document->documentLayout() ? document->documentLayout()->paintDevice() : nullptr;
    if (IsKeptPicture(format)) {
        // Stored lengths count 96 to the inch: a width of 100 becomes 200 on a 192 dpi device. A
        // side that is zero or unset becomes 16, unscaled.
        const qreal scale = device ? device->logicalDpiY() / 96.0 : 1.0;
        const qreal width = format.doubleProperty(TextObject::KeptPictureWidthProperty);
        const qreal height = format.doubleProperty(TextObject::KeptPictureHeightProperty);
        return QSizeF(width > 0 ? width * scale : 16, height > 0 ? height * scale : 16);
    }
    // No width; as tall as the text so that a line holding only objects keeps its height.
    return QSizeF(0, QFontMetricsF(format.toCharFormat().font(), device).ascent());
}

void TextObjectHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                   const QTextFormat &format)
{
    if (!IsKeptPicture(format))
        return;
    painter->save();
    painter->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter->setBrush(QColor(240, 240, 240));
    // Half a unit inwards keeps the 1-wide pen, centred on the outline, inside the rectangle.
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void TextObjectHandler::registerWith(QTextDocument *document)
{
    if (!document)
        return;
    // The layout holds the handlers, so a document given another layout must be registered again.
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    layout->registerHandler(TextObject::Mark, this);
    layout->registerHandler(TextObject::HiddenText, this);
    layout->registerHandler(TextObject::KeptPicture, this);
}
