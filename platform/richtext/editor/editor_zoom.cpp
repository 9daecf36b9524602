#include "platform/richtext/editor/editor_zoom.h"

#include "platform/richtext/editor/rich_text_editor.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>

#include <cmath>

EditorZoom::EditorZoom(TnrDBWPRichText *editor)
    : QObject(editor), m_editor(editor), m_device(1, 1, QImage::Format_RGB32)
{
    // Before the view lays a new document out, so that it is laid out once, at the zoom.
    connect(editor, &TnrDBWPRichText::documentAboutToBeShown, this,
            [this](RichTextDocument *document) { apply(document); });
}

void EditorZoom::setZoom(int percent)
{
    if (percent <= 0 || percent == m_zoom)
        return;
    m_zoom = percent;
    if (m_editor) {
        apply(m_editor->document());
        // A page grows and shrinks with its text.
        m_editor->RefreshPageLayout();
    }
    Q_EMIT zoomChanged(m_zoom);
}

void EditorZoom::apply(QTextDocument *document)
{
    if (!document || !m_editor)
        return;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    QPaintDevice *const before = layout->paintDevice();
    const int dpiBefore = before ? before->logicalDpiY() : 0;
    if (m_zoom == 100) {
        if (!before)
            return;
        layout->setPaintDevice(nullptr);
    } else {
        // The resolution the layout measures fonts and lengths with; the screen's when no device is set.
        const QScreen *screen = m_editor->screen() ? m_editor->screen() : QGuiApplication::primaryScreen();
        const qreal dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
        const qreal dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
        constexpr qreal inchesPerMetre = 1 / 0.0254;
        m_device.setDotsPerMeterX(int(std::lround(dpiX * scale() * inchesPerMetre)));
        m_device.setDotsPerMeterY(int(std::lround(dpiY * scale() * inchesPerMetre)));
        layout->setPaintDevice(&m_device);
        // A document laid out at this zoom already needs no new layout.
        if (before == &m_device && dpiBefore == m_device.logicalDpiY())
            return;
    }
    document->markContentsDirty(0, document->characterCount());
    m_editor->viewport()->update();
}
