// Enhanced metafiles through libUEMF: one record per shape and text, objects created, selected and
// deleted around them.

#include "platform/metafile/metafile_writer.h"

#include <QFile>

#include <cmath>
#include <vector>

extern "C" {
#include <uemf.h>
}

namespace {
U_COLORREF colorOf(const QColor &color)
{
    // The alpha value is dropped, as the record's colour has only three channels.
    return colorref3_set(uint8_t(color.red()), uint8_t(color.green()), uint8_t(color.blue()));
}

int16_t clamp16(double v)
{
    // The polygon records hold 16-bit coordinates. Pinning to the range puts 40000 at 32767, where
    // a bare cast would wrap it to -25536 on the opposite side.
    return int16_t(std::clamp(std::lround(v), -32768L, 32767L));
}

// Owns libUEMF's record buffer and its handle table for one metafile and frees both on any way
// out, including a start that got only halfway.
class EmfOut
{
public:
    bool start(const QByteArray &path)
    {
        // The numbers are starting sizes and growth steps, not limits.
        return emf_start(path.constData(), 1000000, 250000, &m_et) == 0 && emf_htable_create(128, 128, &m_eht) == 0;
    }
    ~EmfOut()
    {
        if (m_et)
            emf_free(&m_et);
        if (m_eht)
            emf_htable_free(&m_eht);
    }
    // The final 1 makes emf_append free the record once it is copied, so callers pass a freshly
    // built record straight in and must not use it again. A null record, from a builder that
    // failed, counts as a failure.
    bool append(char *record) { return record && emf_append(reinterpret_cast<PU_ENHMETARECORD>(record), m_et, 1) == 0; }
    // Creates an object with make, selects it and deletes the one it replaces.
    template <typename Make>
    bool replace(uint32_t &current, Make make)
    {
        uint32_t made = 0;
        char *created = make(made);
        // The new object is selected before the old one is deleted, because an object must not be
        // deleted while it is selected.
        if (!append(created) || !append(selectobject_set(made, m_eht)))
            return false;
        // A current of 0 means nothing was made yet; handle 0 is reserved in EMF for the metafile
        // itself. Deleting frees the handle for reuse, so the table stays small however many
        // shapes are written.
        if (current && !append(deleteobject_set(&current, m_eht)))
            return false;
        current = made;
        return true;
    }
    EMFTRACK *m_et = nullptr;
    EMFHANDLES *m_eht = nullptr;
};

U_RECTL boundsOf(const QList<QPolygonF> &polygons)
{
    QRectF box;
    for (const QPolygonF &polygon : polygons)
        box = box.united(polygon.boundingRect());
    // Rounds outwards so that fractional edges stay inside: 1.2 to 3.4 becomes 1 to 4. An empty
    // list gives a rectangle of zeros.
    return rectl_set(point32_set(int32_t(std::floor(box.left())), int32_t(std::floor(box.top()))),
                     point32_set(int32_t(std::ceil(box.right())), int32_t(std::ceil(box.bottom()))));
}
} // namespace

// Writes the header, the drawing state, the records of each op in list order and the end record.
// ok keeps the first failure, which stops the loop and makes the result false; emf_finish is
// reached only when all records were taken.
bool WriteEmfRecords(QSize size, const QList<MetafileOp> &ops, const QString &path)
{
    EmfOut out;
    if (!out.start(QFile::encodeName(path)))
        return false;
    constexpr float Dpmm = 96.0f / 25.4f;
    U_SIZEL device;
    U_SIZEL millimeters;
    U_RECTL bounds;
    U_RECTL frame;
    (void)device_size(216, 279, Dpmm, &device, &millimeters);   // fixed letter-size figures cannot fail
    // Bounds are inclusive, hence the - 1: a width of 800 runs from 0 to 799.
    bounds = rectl_set(point32_set(0, 0), point32_set(size.width() - 1, size.height() - 1));
    // The frame in hundredths of a millimetre.
    frame = rectl_set(point32_set(0, 0), point32_set(int32_t(std::lround(size.width() * 2540.0 / 96)),
                                                     int32_t(std::lround(size.height() * 2540.0 / 96))));
    // The header's description is two null-terminated strings followed by one more null; the size
    // passed below counts the nulls too.
    std::u16string description = u"Tessera";
    description.push_back(0);
    description += u"Chart";
    description.push_back(0);
    description.push_back(0);
    if (!out.append(U_EMRHEADER_set(bounds, frame, nullptr, U_CBSTR(description.size()),
                                    reinterpret_cast<uint16_t *>(description.data()), device, millimeters, 0)))
        return false;
    // These settings hold for all later records: one unit is one pixel with y pointing down, text
    // leaves its background unpainted, and a text position means the left end of the baseline.
    bool ok = out.append(U_EMRSETMAPMODE_set(U_MM_TEXT)) && out.append(U_EMRSETBKMODE_set(U_TRANSPARENT))
              && out.append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
    // The handles now selected, kept from op to op so that replace can delete the previous object.
    uint32_t pen = 0;
    uint32_t brush = 0;
    uint32_t font = 0;
    for (const MetafileOp &op : ops) {
        if (!ok)
            break;
        if (op.kind == MetafileOp::Kind::Text) {
            // A logical font has room for 32 UTF-16 units including the closing null, so at most
            // 31 are kept and the rest is filled with nulls.
            std::u16string face = op.family.left(31).toStdU16String();
            face.resize(32, 0);
            // The negative height asks for the height of the characters themselves rather than of
            // the cell with its internal leading.
            const U_LOGFONT logFont = logfont_set(-op.pixelHeight, 0, 0, 0, op.bold ? U_FW_BOLD : U_FW_NORMAL,
                                                  op.italic ? 1 : 0, 0, 0, U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS,
                                                  U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                                                  U_VARIABLE_PITCH | U_FF_SWISS, reinterpret_cast<uint16_t *>(face.data()));
            ok = out.replace(font, [&](uint32_t &made) {
                     return extcreatefontindirectw_set(&made, out.m_eht, reinterpret_cast<const char *>(&logFont), nullptr);
                 })
                 && out.append(U_EMRSETTEXTCOLOR_set(colorOf(op.pen)));
            std::u16string text = op.text.toStdU16String();
            std::vector<uint32_t> dx(op.advances.cbegin(), op.advances.cend());
            // The record needs one advance per UTF-16 unit. Missing ones become 0 and surplus ones
            // are cut, so dx.data() is not read past its end.
            dx.resize(text.size(), 0);
            const U_POINTL at = point32_set(int32_t(std::lround(op.origin.x())), int32_t(std::lround(op.origin.y())));
            int32_t width = 0;
            for (const uint32_t d : dx)
                width += int32_t(d);
            // An estimated box, from the full height above the baseline to a third below it: a
            // height of 12 gives 12 above and 4 below.
            const U_RECTL box = rectl_set(point32_set(at.x, at.y - op.pixelHeight), point32_set(at.x + width, at.y + op.pixelHeight / 3));
            // The 2 is the size of one UTF-16 unit in bytes. The empty rectangle goes with
            // U_ETO_NONE, as no clipping or background rectangle is used.
            char *text_record = emrtext_set(at, U_NUM_STR(text.size()), 2, text.data(), U_ETO_NONE,
                                            rectl_set(point32_set(0, 0), point32_set(-1, -1)), dx.data());
            if (!text_record) {
                ok = false;
                break;
            }
            ok = ok && out.append(U_EMREXTTEXTOUTW_set(box, U_GM_COMPATIBLE, 1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(text_record)));
            // The text block was copied into the record, and append frees only that record, so the
            // block is released here, also when an earlier step failed.
            free(text_record);
            continue;
        }
        // The outline pen and the fill brush; a null one where there is none.
        {
            // A null pen has to be selected explicitly, or the pen of the previous shape would
            // still outline this one; the same goes for the brush.
            const U_LOGPEN logPen = op.pen.isValid()
                                        ? logpen_set(U_PS_SOLID, point32_set(op.penWidth, 0), colorOf(op.pen))
                                        : logpen_set(U_PS_NULL, point32_set(0, 0), colorOf(Qt::black));
            ok = ok && out.replace(pen, [&](uint32_t &made) { return createpen_set(&made, out.m_eht, logPen); });
            const U_LOGBRUSH logBrush = op.brush.isValid() ? logbrush_set(U_BS_SOLID, colorOf(op.brush), 0)
                                                           : logbrush_set(U_BS_NULL, colorOf(Qt::white), 0);
            ok = ok && out.replace(brush, [&](uint32_t &made) { return createbrushindirect_set(&made, out.m_eht, logBrush); });
            ok = ok && out.append(U_EMRSETPOLYFILLMODE_set(op.winding ? U_WINDING : U_ALTERNATE));
        }
        std::vector<U_POINT16> points;
        std::vector<uint32_t> counts;
        for (qsizetype i = 0; i < op.polygons.size(); ++i) {
            const QPolygonF &polygon = op.polygons.at(i);
            // Closed or filled figures are gathered into one record so that the fill mode works
            // across them and an inner ring can leave a hole. Open figures without a fill become
            // polylines, which get no closing edge. op.closed needs an entry for each polygon.
            if (op.closed.at(i) || op.brush.isValid()) {
                // The points of all figures lie in one row and counts splits them: figures of 4
                // and 3 points give counts 4, 3 and 7 points.
                counts.push_back(uint32_t(polygon.size()));
                for (const QPointF &p : polygon)
                    points.push_back(point16_set(clamp16(p.x()), clamp16(p.y())));
            } else if (ok) {
                std::vector<U_POINT16> line;
                for (const QPointF &p : polygon)
                    line.push_back(point16_set(clamp16(p.x()), clamp16(p.y())));
                ok = out.append(U_EMRPOLYLINE16_set(boundsOf({polygon}), uint32_t(line.size()), line.data()));
            }
        }
        // An op made only of open lines has nothing gathered and writes no polygon record.
        if (ok && !counts.empty())
            ok = out.append(U_EMRPOLYPOLYGON16_set(boundsOf(op.polygons), uint32_t(counts.size()), counts.data(),
                                                   uint32_t(points.size()), points.data()));
    }
    if (!ok)
        return false;
    if (!out.append(U_EMREOF_set(0, nullptr, out.m_et)))
        return false;
    // Completes the header with totals known only now, such as the number of records and handles,
    // and writes the file, so it has to follow the end record.
    return emf_finish(out.m_et, out.m_eht) == 0;
}
