/*
 * Changes pictures pixel by pixel: it tints and outlines coded areas, resizes with a Lanczos
 * filter and turns by right angles, with small helpers for frames and target sizes. The pixel
 * routines first bring the picture to 32 bits through as32, since they read scan lines as QRgb.
 * RenderHighlight works on the caller's image in place and applies the effect before the outlines,
 * so that outlines keep their full colour. Resizing computes the weights for each axis, then runs
 * one pass across and one down.
 */
#include "mainwin/picture_transform.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("PictureTransform", text);
}

// numerator / 100 rounded to nearest, halves to even; numerator >= 0.
int divideBy100(int numerator)
{
    int quotient = numerator / 100;
    const int remainder = numerator % 100;
    // A remainder of exactly 50 goes to the even neighbour: 250 gives 2 and 350 gives 4.
    if (remainder > 50 || (remainder == 50 && (quotient & 1)))
        ++quotient;
    return quotient;
}

QImage as32(const QImage &image)
{
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    // Other formats, premultiplied ones included, end up with plain channel values that qRed and
    // its siblings can read directly.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// The kernel is 1 at the centre, 0 at the other whole distances and 0 from 3 outwards. The test
// for tiny x avoids dividing zero by zero.
double lanczos3(double x)
{
    x = std::abs(x);
    if (x < 1e-9)
        return 1.0;
    if (x >= 3.0)
        return 0.0;
    const double pix = M_PI * x;
    return 3.0 * std::sin(pix) * std::sin(pix / 3.0) / (pix * pix);
}

// The source pixels form an unbroken run: weights[k] belongs to source pixel first + k.
struct Contribution
{
    int first = 0;
    std::vector<float> weights;
};

// The source pixels and weights of every target pixel along one axis.
std::vector<Contribution> contributions(int sourceLength, int targetLength)
{
    std::vector<Contribution> result(static_cast<size_t>(targetLength));
    const double scale = double(targetLength) / sourceLength;
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0;   // widen the kernel when shrinking
    const double support = 3.0 * stretch;
    for (int t = 0; t < targetLength; ++t) {
        // Pixel centres lie at half positions. Shrinking 4 pixels to 2 puts target 0 at source
        // position 0.5, midway between pixels 0 and 1. The support is then 6, so the run -6 to 7
        // is cut to 0 to 3.
        const double centre = (t + 0.5) / scale - 0.5;
        const int first = int(std::floor(centre - support));
        const int last = int(std::ceil(centre + support));
        Contribution &c = result[size_t(t)];
        c.first = std::max(first, 0);
        const int end = std::min(last, sourceLength - 1);
        double sum = 0;
        for (int s = c.first; s <= end; ++s) {
            const double w = lanczos3((s - centre) / stretch);
            c.weights.push_back(float(w));
            sum += w;
        }
        if (c.weights.empty()) {
            c.first = std::clamp(int(std::lround(centre)), 0, sourceLength - 1);
            c.weights.push_back(1.0f);
            sum = 1.0;
        }
        // Dividing by the sum makes the weights add up to 1, so a plain colour stays the same,
        // even at the borders where the run was cut.
        for (float &w : c.weights)
            w = float(w / sum);
    }
    return result;
}

// The kernel has negative parts, so a sum near a sharp edge can fall below 0 or rise above 255. It
// must be clamped before it is packed into a byte.
int clampChannel(float value)
{
    return std::clamp(int(std::lround(value)), 0, 255);
}

void setOutlinePixel(QImage &image, int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb *>(image.scanLine(y))[x] = colour;
}

} // namespace

HighlightArea MakeHighlightArea(int x1, int y1, int x2, int y2, const QString &code, WinColor colour)
{
    return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2), colour, code};
}

// Darkening scales the value towards 0, lightening moves it towards 255. With value 100 and
// strength 30, darker gives 70; lighter adds 4650 / 100, a tie that rounds to the even 46, and
// gives 146.
int ShiftChannel(int value, int strength, bool darker)
{
    value = std::clamp(value, 0, 255);
    strength = std::clamp(strength, 0, 100);
    if (darker)
        return divideBy100(value * (100 - strength));
    return value + divideBy100(strength * (255 - value));
}

// The weights 3, 6 and 1 add up to 10, so the result stays within 0..255 and can index the effect
// table. Ties go to the even number: pure red gives 765 / 10, which becomes 76.
int WeightedGrey(QRgb pixel)
{
    const int n = 3 * qRed(pixel) + 6 * qGreen(pixel) + qBlue(pixel);
    int quotient = n / 10;
    const int remainder = n % 10;
    if (remainder > 5 || (remainder == 5 && (quotient & 1)))
        ++quotient;
    return quotient;
}

void RenderHighlight(QImage &image, const QList<HighlightArea> &areas, const HighlightSettings &settings)
{
    if (image.isNull())
        return;
    image = as32(image);
    const int width = image.width();
    const int height = image.height();

    // Membership painted once: 1 inside some area, edges included.
    std::vector<quint8> mask(size_t(width) * size_t(height), 0);
    for (const HighlightArea &area : areas) {
        const int left = std::max(area.left, 0);
        const int right = std::min(area.right, width - 1);
        const int top = std::max(area.top, 0);
        const int bottom = std::min(area.bottom, height - 1);
        // An area wholly outside the picture ends up with reversed bounds: columns 120 to 150 in a
        // picture 100 wide become 120 to 99. Without this test the negative length would turn into
        // a huge size_t for memset.
        if (left > right || top > bottom)
            continue;
        for (int y = top; y <= bottom; ++y)
            std::memset(mask.data() + size_t(y) * size_t(width) + size_t(left), 1, size_t(right - left + 1));
    }

    if (settings.effect != HighlightEffect::None) {
        // The shift depends only on the channel value, so 256 results are worked out once and
        // looked up for each pixel.
        std::array<quint8, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[size_t(c)] = quint8(ShiftChannel(c, settings.strength, settings.darker));
        // This is the mask value of the pixels to change. Overlapping areas still leave a single 1
        // in the mask, so the effect reaches a pixel only once.
        const quint8 changed = settings.outside ? 0 : 1;
        const bool grey = settings.effect == HighlightEffect::Grayscale;
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            const quint8 *inside = mask.data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) {
                if (inside[x] != changed)
                    continue;
                const QRgb p = line[x];
                // The grey value goes through the same shift table as the colours, so strength 0
                // gives plain grey.
                if (grey) {
                    const int g = table[size_t(WeightedGrey(p))];
                    line[x] = qRgba(g, g, g, qAlpha(p));
                } else {
                    line[x] = qRgba(table[size_t(qRed(p))], table[size_t(qGreen(p))], table[size_t(qBlue(p))], qAlpha(p));
                }
            }
        }
    }

    if (settings.framing == HighlightFraming::None)
        return;
    const int thickness = std::clamp(settings.size, 1, 5);
    const auto colourOf = [&settings](const HighlightArea &area) {
        return ColorFromWin(settings.codeColour ? area.colour : settings.singleColour).rgb();
    };
    // The outline pixels of an area, ring by ring, each once per ring, inside the picture.
    const auto forOutline = [width, height, thickness](const HighlightArea &area, const auto &visit) {
        // Ring i lies i pixels outside the area, so the area's own pixels stay uncovered by its
        // outline. For columns 10 to 20 and thickness 2, the vertical lines are at 9 and 21, then
        // at 8 and 22.
        for (int i = 1; i <= thickness; ++i) {
            const int left = area.left - i;
            const int right = area.right + i;
            const int top = area.top - i;
            const int bottom = area.bottom + i;
            const auto at = [&](int x, int y) {
                // The loops below clip only the coordinate they run along; the fixed one can still
                // lie outside the picture and is caught here.
                if (x >= 0 && y >= 0 && x < width && y < height)
                    visit(x, y);
            };
            for (int x = std::max(left, 0); x <= std::min(right, width - 1); ++x) {
                at(x, top);
                at(x, bottom);
            }
            for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y) {
                at(left, y);
                at(right, y);
            }
        }
    };
    // These framings draw straight into the picture in list order. Contour leaves out pixels
    // inside any area, whatever its code, while the others draw across neighbouring areas too.
    if (settings.framing != HighlightFraming::CodeContour) {
        for (const HighlightArea &area : areas) {
            const QRgb colour = colourOf(area);
            forOutline(area, [&](int x, int y) {
                if (settings.framing == HighlightFraming::Contour && mask[size_t(y) * size_t(width) + size_t(x)])
                    return;
                setOutlinePixel(image, x, y, colour);
            });
        }
        return;
    }
    // One outline per code: a pixel inside an area of the same code is skipped. The areas of one code are
    // painted into a scratch mask at a time, so that the test costs no search; where outlines of several
    // areas meet, the later area's colour wins, as when they are drawn in list order.
    QHash<QString, QList<int>> byCode;
    // Positions in the list are kept instead of copies, because the later position decides the
    // colour where outlines meet.
    for (int i = 0; i < areas.size(); ++i)
        byCode[areas.at(i).code] << i;
    std::vector<quint8> codeMask(mask.size(), 0);
    // Holds for each pixel the index of the area that colours it, or -1. QHash yields the codes in
    // no fixed order, so colours are written only after all groups are done, and the highest index
    // wins whatever the order.
    std::vector<int> owner(mask.size(), -1);
    std::vector<size_t> touched;
    const auto paint = [&](const HighlightArea &area, quint8 value) {
        const int left = std::max(area.left, 0);
        const int right = std::min(area.right, width - 1);
        const int top = std::max(area.top, 0);
        const int bottom = std::min(area.bottom, height - 1);
        for (int y = top; left <= right && y <= bottom; ++y)
            std::memset(codeMask.data() + size_t(y) * size_t(width) + size_t(left), value, size_t(right - left + 1));
    };
    for (auto group = byCode.cbegin(); group != byCode.cend(); ++group) {
        // All areas of the code are painted before any is outlined, so that an outline also stops
        // at areas later in the list.
        for (const int i : group.value())
            paint(areas.at(i), 1);
        for (const int i : group.value()) {
            forOutline(areas.at(i), [&](int x, int y) {
                const size_t p = size_t(y) * size_t(width) + size_t(x);
                if (codeMask[p])
                    return;
                // Testing the owner before setting it lists each pixel in touched just once.
                if (owner[p] < 0)
                    touched.push_back(p);
                owner[p] = std::max(owner[p], i);
            });
        }
        // The mask must be all zero again before the next code. Wiping only this code's areas
        // avoids clearing the whole picture for each code.
        for (const int i : group.value())
            paint(areas.at(i), 0);
    }
    for (const size_t p : touched) {
        // Row and column come back from the flat index: with width 100, index 250 is row 2, column
        // 50.
        reinterpret_cast<QRgb *>(image.scanLine(int(p / size_t(width))))[p % size_t(width)] =
            colourOf(areas.at(owner[p]));
    }
}

// Each tag moves one edge by one pixel. A step that would bring two opposite edges closer than 1
// apart, or carry an edge past the picture, is ignored, as is an unknown tag. With left 9 and
// right 10, tag 2 changes nothing. Right and bottom may equal the picture's width and height.
AreaRect NudgeFrame(const AreaRect &frame, int tag, QSize picture)
{
    AreaRect f = frame;
    switch (tag) {
    case 1: if (f.left > 0) --f.left; break;
    case 2: if (f.left < f.right - 1) ++f.left; break;
    case 5: if (f.top > 0) --f.top; break;
    case 6: if (f.top < f.bottom - 1) ++f.top; break;
    case 3: if (f.right > f.left + 1) --f.right; break;
    case 4: if (f.right < picture.width()) ++f.right; break;
    case 8: if (f.bottom > f.top + 1) --f.bottom; break;
    case 7: if (f.bottom < picture.height()) ++f.bottom; break;
    default: break;
    }
    return f;
}

// Each side is rounded by itself and can become 0, as with 0.1 percent of 100 pixels;
// CheckResizeTarget refuses such a size.
QSize PercentSize(QSize size, double percent)
{
    return {int(Round(percent * size.width() / 100.0)), int(Round(percent * size.height() / 100.0))};
}

// An empty result means that the size is accepted, and LanczosResize relies on that.
QString CheckResizeTarget(QSize target)
{
    if (target.width() < 1 || target.height() < 1)
        return trText("The new size must be at least 1 × 1 pixel.");
    if (target.width() > kLargestPictureSide || target.height() > kLargestPictureSide)
        return trText("A picture can be at most %1 pixels wide and %1 pixels high.").arg(kLargestPictureSide);
    // The product is taken in 64 bits because two int sides multiplied could overflow an int.
    if (qint64(target.width()) * target.height() > kLargestPicturePixels)
        return trText("A picture can have at most %1 megapixels.").arg(kLargestPicturePixels / 1'000'000);
    return {};
}

QImage LanczosResize(const QImage &picture, QSize target)
{
    // A refused size gives a null image without a reason; the text comes from calling
    // CheckResizeTarget.
    if (picture.isNull() || !CheckResizeTarget(target).isEmpty())
        return {};
    const QImage source = as32(picture);
    const int sw = source.width();
    const int sh = source.height();
    const int tw = target.width();
    const int th = target.height();
    const bool alpha = source.hasAlphaChannel();
    // Weights depend only on the column or the row, so one set for each axis serves the whole
    // picture.
    const std::vector<Contribution> horizontal = contributions(sw, tw);
    const std::vector<Contribution> vertical = contributions(sh, th);

    // Across first, into a float buffer of tw × sh, then down.
    std::vector<float> middle(size_t(tw) * size_t(sh) * 4);
    // The floats keep values below 0 and above 255 between the passes, so rounding and clamping
    // happen once, at the end. Going from 4000 × 3000 to 1000 × 750, the buffer holds 1000 × 3000
    // × 4 floats, about 48 MB.
    for (int y = 0; y < sh; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        float *out = middle.data() + size_t(y) * size_t(tw) * 4;
        for (int x = 0; x < tw; ++x) {
            const Contribution &c = horizontal[size_t(x)];
            float r = 0, g = 0, b = 0, a = 0;
            for (size_t k = 0; k < c.weights.size(); ++k) {
                const QRgb p = line[c.first + int(k)];
                const float w = c.weights[k];
                r += w * qRed(p);
                g += w * qGreen(p);
                b += w * qBlue(p);
                a += w * qAlpha(p);
            }
            out[x * 4] = r;
            out[x * 4 + 1] = g;
            out[x * 4 + 2] = b;
            out[x * 4 + 3] = a;
        }
    }
    QImage result(tw, th, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < th; ++y) {
        const Contribution &c = vertical[size_t(y)];
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < tw; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (size_t k = 0; k < c.weights.size(); ++k) {
                // Each step of k goes down one row of the buffer, which is tw × 4 floats long,
                // while the column x stays the same.
                const float *p = middle.data() + (size_t(c.first) + k) * size_t(tw) * 4 + size_t(x) * 4;
                const float w = c.weights[k];
                r += w * p[0];
                g += w * p[1];
                b += w * p[2];
                a += w * p[3];
            }
            line[x] = qRgba(clampChannel(r), clampChannel(g), clampChannel(b), alpha ? clampChannel(a) : 255);
        }
    }
    return result;
}

QImage TurnPicture(const QImage &picture, int degrees)
{
    // Any other angle returns the picture as it came, without the conversion to 32 bits.
    if (picture.isNull() || (degrees != 90 && degrees != 180 && degrees != 270))
        return picture;
    const QImage source = as32(picture);
    const int w = source.width();
    const int h = source.height();
    // A quarter turn swaps the sides, so a 3 × 2 picture becomes 2 × 3.
    QImage result(degrees == 180 ? w : h, degrees == 180 ? h : w, source.format());
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The top left pixel goes to the top right at 90 (clockwise), to the bottom left at
            // 270 and to the bottom right at 180. In a picture 3 wide and 2 high, 90 moves column
            // 2 of row 0 to row 2, column 1.
            switch (degrees) {
            case 90: reinterpret_cast<QRgb *>(result.scanLine(x))[h - 1 - y] = line[x]; break;
            case 270: reinterpret_cast<QRgb *>(result.scanLine(w - 1 - x))[y] = line[x]; break;
            default: reinterpret_cast<QRgb *>(result.scanLine(h - 1 - y))[w - 1 - x] = line[x]; break;
            }
        }
    }
    return result;
}
