// Windows metafiles through libUEMF: a placeable header in pixels at 96 per inch, one record per shape
// and text. Texts are written in Windows-1252; characters it lacks become "?".

#include "platform/metafile/metafile_writer.h"

#include <QFile>
#include <QStringEncoder>

#include <cmath>
#include <vector>

extern "C" {
#include <uwmf.h>
}

namespace {
// Alpha is dropped, because a WMF colour holds only red, green and blue. An invalid QColor comes
// out black.
U_COLORREF colorOf(const QColor &color)
{
    return colorref3_set(uint8_t(color.red()), uint8_t(color.green()), uint8_t(color.blue()));
}

// Rounds to the nearest integer, then saturates instead of wrapping: 40000.0 becomes 32767. WMF
// coordinates are signed 16-bit values.
int16_t clamp16(double v)
{
    return int16_t(std::clamp(std::lround(v), -32768L, 32767L));
}

// Owns the libUEMF output track and handle table for one file and frees them on every return path
// of WriteWmfRecords, including one where start() got only the first of the two.
class WmfOut
{
public:
    bool start(const QByteArray &path)
    {
        return wmf_start(path.constData(), 1000000, 250000, &m_wt) == 0 && wmf_htable_create(128, 128, &m_wht) == 0;
    }
    ~WmfOut()
    {
        if (m_wt)
            wmf_free(&m_wt);
        if (m_wht)
            wmf_htable_free(&m_wht);
    }
    // The last argument hands the record to libUEMF to free. A null record, the sign of a failed
    // constructor, counts as failure, so calls can be nested without checks of their own.
    bool append(char *record) { return record && wmf_append(reinterpret_cast<U_METARECORD *>(record), m_wt, 1) == 0; }
    // Swaps the current pen, brush or font. The new object is selected before the old one is
    // deleted, since a selected object must not be deleted. Deleting the old one also gives its
    // slot in the handle table back, so long drawings do not fill it. A current of 0 means that
    // there is no earlier object.
    template <typename Make>
    bool replace(uint32_t &current, Make make)
    {
        uint32_t made = 0;
        char *created = make(made);
        if (!append(created) || !append(wselectobject_set(made, m_wht)))
            return false;
        if (current && !append(wdeleteobject_set(&current, m_wht)))
            return false;
        current = made;
        return true;
    }
    WMFTRACK *m_wt = nullptr;
    WMFHANDLES *m_wht = nullptr;
};
} // namespace

bool WriteWmfRecords(QSize size, const QList<MetafileOp> &ops, const QString &path)
{
    WmfOut out;
    if (!out.start(QFile::encodeName(path)))
        return false;
    // The header takes the size in inches: 960 pixels become 10 inches, and with 96 units per inch
    // one logical unit is one pixel.
    U_PAIRF *inches = U_PAIRF_set(float(size.width() / 96.0), float(size.height() / 96.0));
    char *header = U_WMRHEADER_set(inches, 96);
    free(inches);
    if (!header || wmf_header_append(reinterpret_cast<U_METARECORD *>(header), out.m_wt, 1) != 0)
        return false;
    // The window matches the header's size, so recorded pixels are used as coordinates unchanged.
    // Baseline alignment fits the text origin that was recorded, and the transparent mode keeps
    // texts from painting a box behind them.
    bool ok = out.append(U_WMRSETWINDOWORG_set(point16_set(0, 0)))
              && out.append(U_WMRSETWINDOWEXT_set(point16_set(clamp16(size.width()), clamp16(size.height()))))
              && out.append(U_WMRSETBKMODE_set(U_TRANSPARENT))
              && out.append(U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
    uint32_t pen = 0;
    uint32_t brush = 0;
    uint32_t font = 0;
    QStringEncoder encoder("windows-1252");
    for (const MetafileOp &op : ops) {
        if (!ok)
            break;
        if (op.kind == MetafileOp::Kind::Text) {
            // A Windows font face name has room for 31 characters and a terminator.
            QByteArray face = op.family.left(31).toLatin1();
            // A negative height asks for the height of the characters, not of the line cell.
            U_FONT *logFont = U_FONT_set(int16_t(-op.pixelHeight), 0, 0, 0, int16_t(op.bold ? 700 : 400),
                                         op.italic ? 1 : 0, 0, 0, 0 /* ANSI */, 0, 0, 0, 0x22, face.data());
            ok = out.replace(font, [&](uint32_t &made) {
                     return logFont ? wcreatefontindirect_set(&made, out.m_wht, logFont) : nullptr;
                 });
            free(logFont);
            ok = ok && out.append(U_WMRSETTEXTCOLOR_set(colorOf(op.pen)));
            QByteArray text = encoder.encode(op.text);
            // One byte per UTF-16 unit is expected, so a different length also means that
            // something was not encoded.
            if (encoder.hasError() || text.size() != op.text.size()) {
                // Characters Windows-1252 lacks: one "?" each, so that the advances still match.
                text.clear();
                // A new encoder for each unit keeps one failure from marking the units after it.
                // Both halves of a surrogate pair become "?".
                for (const QChar ch : op.text) {
                    QStringEncoder one("windows-1252");
                    const QByteArray b = one.encode(QString(ch));
                    text += one.hasError() || b.size() != 1 ? QByteArray("?") : b;
                }
            }
            // TEXTOUT, not EXTTEXTOUT with advances: readers then keep the text as one piece.
            const U_POINT16 at = point16_set(clamp16(op.origin.x()), clamp16(op.origin.y()));
            ok = ok && out.append(U_WMRTEXTOUT_set(at, text.data()));
            continue;
        }
        // A null pen is selected when there is no outline, because the pen of an earlier shape
        // would otherwise still be in force. The brush below follows the same rule.
        const U_PEN logPen = op.pen.isValid() ? U_PEN_set(U_PS_SOLID, uint16_t(op.penWidth), colorOf(op.pen))
                                              : U_PEN_set(U_PS_NULL, 0, colorOf(Qt::black));
        ok = ok && out.replace(pen, [&](uint32_t &made) { return wcreatepenindirect_set(&made, out.m_wht, logPen); });
        const U_WLOGBRUSH logBrush = op.brush.isValid() ? U_WLOGBRUSH_set(U_BS_SOLID, colorOf(op.brush), 0)
                                                        : U_WLOGBRUSH_set(U_BS_NULL, colorOf(Qt::white), 0);
        ok = ok && out.replace(brush, [&](uint32_t &made) { return wcreatebrushindirect_set(&made, out.m_wht, logBrush); });
        ok = ok && out.append(U_WMRSETPOLYFILLMODE_set(op.winding ? U_WINDING : U_ALTERNATE));
        std::vector<U_POINT16> points;
        std::vector<uint16_t> counts;
        // Closed or filled outlines are gathered for one record, so that the fill mode can cut
        // holes between them. Open, unfilled ones are written at once as polylines. The closed
        // list must run parallel to polygons.
        for (qsizetype i = 0; i < op.polygons.size() && ok; ++i) {
            const QPolygonF &polygon = op.polygons.at(i);
            std::vector<U_POINT16> line;
            for (const QPointF &p : polygon)
                line.push_back(point16_set(clamp16(p.x()), clamp16(p.y())));
            if (op.closed.at(i) || op.brush.isValid()) {
                counts.push_back(uint16_t(line.size()));
                points.insert(points.end(), line.begin(), line.end());
            } else {
                ok = out.append(U_WMRPOLYLINE_set(uint16_t(line.size()), line.data()));
            }
        }
        // counts holds the number of points of each polygon, and points holds them end to end: a
        // square with a square hole, each repeating its first point, gives counts 5 and 5 and 10
        // points.
        if (ok && !counts.empty())
            ok = out.append(U_WMRPOLYPOLYGON_set(uint16_t(counts.size()), counts.data(), points.data()));
    }
    if (!ok || !out.append(U_WMREOF_set()))
        return false;
    return wmf_finish(out.m_wt) == 0;
}
