/*
 * Measures and compares the rectangles of area codings and cuts their parts out of pictures. The
 * area functions first pick the lines that belong to a code or mark, then hand their rectangles to
 * unionArea, which the overlap percentage uses too. Everything works on the arguments alone, with
 * no state kept between calls.
 */
#include "store/coding/area_geometry.h"

#include "platform/rtl/rtl.h"

#include <QRegion>

#include <algorithm>

namespace {

bool pointIn(int x, int y, const AreaRect &r)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

double unionArea(const QList<AreaRect> &rects)
{
    QRegion region;
    for (const AreaRect &rect : rects) {
        const AreaRect r = rect.normalized();
        if (r.width() > 0 && r.height() > 0)
            region += QRect(r.left, r.top, r.width(), r.height());
    }
    // A region splits into rectangles that do not overlap, so shared pixels count once. Two areas
    // of 10000 pixels sharing 5000 add up to 15000, returned as 15.
    double sum = 0;
    for (const QRect &part : region)
        sum += double(part.width()) * part.height();
    return sum * 0.001;
}

} // namespace

double GetTotalArea(const QString &text, const QStringList &lines)
{
    QList<AreaRect> rects;
    for (const QString &line : lines) {
        if (line.contains(text))
            rects << GetRectangle(line);
    }
    return unionArea(rects);
}

double GetCodePixels(const QString &codeOrMark, const QStringList &lines)
{
    if (codeOrMark.contains(u':'))
        return GetTotalArea(codeOrMark, lines);
    // The code of each line's mark, so that a comment mentioning "] code:" counts for nothing.
    QList<AreaRect> rects;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (IsAreaCodingLine(line) && line.contains(u"] ") && AreaCodeOf(AreaMarkOf(line)) == codeOrMark)
            rects << GetRectangle(line);
    }
    return unionArea(rects);
}

bool IsRectOverlap(const AreaRect &a, const AreaRect &b)
{
    const AreaRect p = a.normalized();
    const AreaRect q = b.normalized();
    return p.left <= q.right && q.left <= p.right && p.top <= q.bottom && q.top <= p.bottom;
}

bool IsRectNear(const AreaRect &a, const AreaRect &b, int distance)
{
    const AreaRect p = a.normalized();
    return IsRectOverlap({p.left - distance, p.top - distance, p.right + distance, p.bottom + distance}, b);
}

bool IsRectIncluded(const AreaRect &a, const AreaRect &b)
{
    const AreaRect q = b.normalized();
    // Two opposite corners suffice, because a rectangle with upright sides that holds both also
    // holds everything between them.
    return pointIn(a.left, a.top, q) && pointIn(a.right, a.bottom, q);
}

int PctRectOverlap(const AreaRect &a, const AreaRect &b)
{
    const AreaRect p = a.normalized();
    const AreaRect q = b.normalized();
    const double areaA = double(p.width()) * p.height() * 0.001;
    const double areaB = double(q.width()) * q.height() * 0.001;
    // Leaving here on an empty area also keeps the divisions below from dividing by zero.
    if (areaA <= 0 || areaB <= 0 || !IsRectOverlap(p, q))
        return 0;
    // Both areas minus their union give the shared part. With areas 10 and 5, the smaller lying
    // inside the larger, the union is 10 and the overlap 5: 50 and 100 percent, so the result is
    // 50.
    const double overlap = areaA + areaB - unionArea({p, q});
    return int(Round(std::min(overlap / areaA * 100, overlap / areaB * 100)));
}

QSize GetBitmapSize(int width, int height, int maxSize)
{
    int w = std::max(width, 0);
    int h = std::max(height, 0);
    // For 4000 × 3000 and a limit of 1000, the height step gives 1333 × 1000 and the width step
    // then 1000 × 750.
    if (maxSize > 0) {
        if (h > maxSize) {
            w = int(Round(double(w) * maxSize / h));
            h = maxSize;
        }
        if (w > maxSize) {
            h = int(Round(double(h) * maxSize / w));
            w = maxSize;
        }
    }
    return {w, h};
}

QImage CutOutArea(const QImage &picture, const AreaRect &rect, int maxSize)
{
    const AreaRect r = rect.normalized();
    // Clipping comes before copying, as QImage::copy would fill the parts outside the picture with
    // blank pixels.
    const QRect part = QRect(r.left, r.top, r.width(), r.height()).intersected(picture.rect());
    if (part.isEmpty())
        return {};
    const QImage cut = picture.copy(part);
    const QSize size = GetBitmapSize(cut.width(), cut.height(), maxSize);
    if (size == cut.size())
        return cut;
    // Rounding can bring a thin side to 0: 1 × 5000 with a limit of 1000 becomes 0 × 1000, and the
    // result is a null image.
    if (size.isEmpty())
        return {};
    return cut.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
