#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

// Lays out and draws the document's own objects: bookmark and hyperlink objects and hidden text take
// no width and draw nothing; a kept picture shows as a frame of its size. Needs QtGui, no widget.
class TextObjectHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit TextObjectHandler(QObject *parent = nullptr);

    QSizeF intrinsicSize(QTextDocument *document, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int posInDocument,
                    const QTextFormat &format) override;

    // Registers the handler for the object types on the document's layout (creating the layout).
    void registerWith(QTextDocument *document);
};
