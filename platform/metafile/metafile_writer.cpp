/*
 * Runs a paint callback against a paint device that draws nothing and stores shapes and texts as a
 * list of MetafileOp, then has the WMF or EMF writer turn that list into a file. QPainter passes
 * its state to the engine through updateState, and the draw methods combine that state with their
 * arguments, so that an op holds device pixels and its own colours and needs no transform later.
 * The records go to a temporary file beside the target, which is renamed over it after the writer
 * succeeds.
 */
#include "platform/metafile/metafile_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// The device metrics and the conversion from points both use this; the WMF header states the same
// 96 per inch.
constexpr int Dpi = 96;

class RecordingEngine : public QPaintEngine
{
public:
    // With PrimitiveTransform declared, QPainter leaves coordinates untransformed, so the draw
    // methods must apply m_transform themselves. PainterPaths lets curved shapes arrive whole in
    // drawPath.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::PainterPaths | QPaintEngine::PrimitiveTransform | QPaintEngine::AlphaBlend
                       | QPaintEngine::Antialiasing)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged as changed are copied; the others keep their values from earlier
    // calls.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyFont)
            m_font = state.font();
    }

    void drawPath(const QPainterPath &path) override
    {
        MetafileOp op;
        op.winding = path.fillRule() == Qt::WindingFill;
        // Mapped before it is split, so that curves are flattened into lines at their final size.
        const QPainterPath mapped = m_transform.map(path);
        for (const QPolygonF &polygon : mapped.toSubpathPolygons()) {
            // A lone point has no line to draw. Skipping it here, before both appends, keeps
            // polygons and closed the same length.
            if (polygon.size() < 2)
                continue;
            op.polygons.append(polygon);
            op.closed.append(polygon.isClosed());
        }
        if (op.polygons.isEmpty())
            return;
        // Gradients and patterns are reduced to the brush's plain colour.
        if (m_brush.style() != Qt::NoBrush)
            op.brush = m_brush.color();
        if (m_pen.style() != Qt::NoPen) {
            op.pen = m_pen.color();
            // The square root of the area scale gives one factor for uneven scaling: 2 by 8 has
            // determinant 16 and factor 4, so a pen of 1.5 becomes 6 pixels. Cosmetic pens ignore
            // the transform, and a width of 0 becomes 1.
            const double scale = std::sqrt(std::abs(m_transform.determinant()));
            op.penWidth = std::max(1, int(std::lround(m_pen.widthF() * (m_pen.isCosmetic() ? 1.0 : scale))));
        }
        if (op.brush.isValid() || op.pen.isValid())
            m_ops.append(op);
    }

    // Goes through drawPath for mapping and pen handling. Closing the subpath adds the first point
    // again, which makes isClosed() true there: a triangle is recorded with 4 points.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) {
            path.closeSubpath();
            drawPath(path);
            return;
        }
        // A polyline must not be filled, so the brush is taken away while drawPath runs and put
        // back afterwards.
        const QBrush brush = m_brush;
        m_brush = Qt::NoBrush;
        drawPath(path);
        m_brush = brush;
    }

    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        MetafileOp op;
        op.kind = MetafileOp::Kind::Text;
        op.text = item.text();
        if (op.text.isEmpty())
            return;
        const QFont font = item.font();
        // The text height follows the vertical scale. Where m22 is zero, as after a quarter turn,
        // the factor falls back to 1.
        const double scale = std::abs(m_transform.m22()) > 0 ? std::abs(m_transform.m22()) : 1.0;
        // pixelSize() is -1 for a font set in points: 12 points are then 16 pixels, or 32 under a
        // scale of 2.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * Dpi / 72.0;
        op.origin = m_transform.map(point);
        op.family = font.family();
        op.pixelHeight = std::max(1, int(std::lround(pixels * scale)));
        op.bold = font.bold();
        op.italic = font.italic();
        op.brush = QColor();
        // The text colour travels in pen, where the WMF writer looks for it.
        op.pen = m_pen.color();
        // Measured at the final pixel height, so the advances need no further scaling. Each unit
        // is measured alone, which leaves kerning out and gives exactly one advance per unit of
        // text.
        QFont measured = font;
        measured.setPixelSize(op.pixelHeight);
        const QFontMetricsF metrics(measured);
        for (const QChar ch : op.text)
            op.advances.append(int(std::lround(metrics.horizontalAdvance(ch))));
        m_ops.append(op);
    }

    // Pictures are not kept in the metafile.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}

    QList<MetafileOp> m_ops;

private:
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_size(size)
    {
    }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<MetafileOp> ops() const { return m_engine.m_ops; }

protected:
    // Sizes in millimetres follow from 96 per inch: 960 pixels are 254 mm. A device pixel ratio of
    // 1 makes painter units and recorded pixels the same before any transform.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return int(std::lround(m_size.width() * 25.4 / Dpi));
        case PdmHeightMM: return int(std::lround(m_size.height() * 25.4 / Dpi));
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return Dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const but must return a pointer through which QPainter can
    // change the engine.
    mutable RecordingEngine m_engine;
};
} // namespace

QList<MetafileOp> RecordMetafile(QSize size, const std::function<void(QPainter &)> &paint)
{
    RecordingDevice device(size);
    QPainter painter(&device);
    paint(painter);
    // Painting is ended before the list is read. The returned list is a value and outlives the
    // device.
    painter.end();
    return device.ops();
}

// error may be null and is set only on failure. An empty ops list is accepted, but a size with a
// width or height of zero or less is refused.
bool WriteMetafileOps(MetafileKind kind, QSize size, const QList<MetafileOp> &ops, const QString &fileName,
                      QString *error)
{
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (size.isEmpty())
        return fail(QCoreApplication::translate("Metafile", "There is nothing to draw."));
    // The writers write a file of their own; it replaces the target only when it is whole.
    QTemporaryFile temporary(QFileInfo(fileName).absolutePath() + u"/.metafile-XXXXXX"_s);
    // The temporary file lies in the target's own directory, so that the rename stays within one
    // file system.
    if (!temporary.open())
        return fail(QCoreApplication::translate("Metafile", "Cannot create the file %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), temporary.errorString()));
    const QString path = temporary.fileName();
    // Closed so that the writer can open it by name; the file itself stays until it is renamed or
    // removed.
    temporary.close();
    const bool written = kind == MetafileKind::Emf ? WriteEmfRecords(size, ops, path) : WriteWmfRecords(size, ops, path);
    // An empty file counts as a failure even if the writer reported success.
    if (!written || QFileInfo(path).size() == 0) {
        QFile::remove(path);
        return fail(QCoreApplication::translate("Metafile", "Cannot write the file %1.").arg(QDir::toNativeSeparators(fileName)));
    }
    // A temporary file is private to its owner; the file saved is readable as any other the user saves.
    QFile::setPermissions(path, QFile::exists(fileName) ? QFile::permissions(fileName)
                                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // rename() replaces the old file in one step: it is there, whole, until the new one is.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(path);
        return fail(QCoreApplication::translate("Metafile", "Cannot write the file %1.").arg(QDir::toNativeSeparators(fileName)));
    }
    // Switched off only after the rename, so that the earlier returns still clean up. The
    // temporary name no longer belongs to this object.
    temporary.setAutoRemove(false);
    return true;
}

bool WriteMetafile(MetafileKind kind, QSize size, const std::function<void(QPainter &)> &paint,
                   const QString &fileName, QString *error)
{
    // The same size goes to both steps, so the recorded coordinates fit the extent written in the
    // file.
    return WriteMetafileOps(kind, size, RecordMetafile(size, paint), fileName, error);
}
