#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QTextDocument;
class TnrDBWPRichText;

// The display zoom of a document editor. The text is laid out for a device whose resolution is the
// screen's times the zoom, so that fonts, indents, tab stops and pictures grow together while the stored
// formats stay as they are; hit testing, the caret, the scroll range and the line geometry the code-mark
// margin reads (LineTop, LineHeight) are those of the zoomed layout, and so is the width of a page laid
// out in the editor's page layout. Every document the editor loads takes the zoom in force.
class EditorZoom : public QObject
{
    Q_OBJECT
public:
    explicit EditorZoom(TnrDBWPRichText *editor);

    // percent: 100 shows the text at its own size.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // The factor the text is drawn with: zoom / 100.
    qreal scale() const { return m_zoom / 100.0; }

Q_SIGNALS:
    // The zoom changed and the text is laid out at the new size.
    void zoomChanged(int percent);

private:
    void apply(QTextDocument *document);

    QPointer<TnrDBWPRichText> m_editor;
    QImage m_device;   // holds only the zoomed resolution
    int m_zoom = 100;
};
