/*
 * Turns a picture into the bytes of a BMP, JPEG or GIF file, chosen by the kind of its row, and
 * estimates the quality of an existing JPEG so that it can be written again alike. The estimate
 * walks the file's segments to the luminance table and compares it with the standard table scaled
 * for each quality. The encoders report failure by an empty result, with the reason in the
 * optional error string.
 */
#include "mainwin/picture_encoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("PictureEncoding", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The standard luminance quantisation table, in zig-zag order as DQT segments store it.
constexpr int kLuminance[64] = {
    16, 11, 12, 14, 12, 10, 16, 14, 13, 14, 18, 17, 16, 19, 24, 40, 26, 24, 22, 22, 24, 49,
    35, 37, 29, 40, 58, 51, 61, 60, 57, 51, 56, 55, 64, 72, 92, 78, 64, 68, 87, 69, 55, 56,
    80, 109, 81, 87, 95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 103, 101, 99};

// The luminance table (table 0) of a JPEG file, in stored order; false when there is none.
bool readLuminanceTable(const QByteArray &jpeg, int table[64])
{
    // The cast through uchar keeps bytes above 0x7F from turning negative where char is signed.
    const auto byte = [&jpeg](qsizetype i) { return int(uchar(jpeg.at(i))); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size()) {
        if (byte(pos) != 0xFF)
            return false;
        const int marker = byte(pos + 1);
        // Extra 0xFF bytes may pad the space before a marker, so the walk moves on by one byte
        // only.
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)   // end of image, start of scan: no table before
            return false;
        // The length is big-endian and counts its own two bytes but not the marker, so the next
        // segment starts at pos + 2 + length. A value below 2 is malformed.
        const int length = (byte(pos + 2) << 8) | byte(pos + 3);
        if (length < 2 || pos + 2 + length > jpeg.size())
            return false;
        if (marker == 0xDB) {
            qsizetype at = pos + 4;
            const qsizetype end = pos + 2 + length;
            // One segment may hold several tables, each an info byte (precision in the high half,
            // id in the low) followed by 64 one-byte or 128 bytes of two-byte entries.
            while (at < end) {
                const int precision = byte(at) >> 4;
                const int id = byte(at) & 0x0F;
                const int size = precision ? 128 : 64;
                if (at + 1 + size > end)
                    return false;
                if (id == 0) {
                    for (int i = 0; i < 64; ++i)
                        table[i] = precision ? (byte(at + 1 + 2 * i) << 8) | byte(at + 2 + 2 * i) : byte(at + 1 + i);
                    return true;
                }
                at += 1 + size;
            }
        }
        pos += 2 + length;
    }
    return false;
}

// The table the standard scaling gives for quality.
int scaledEntry(int base, int quality)
{
    // For base 16, quality 75 gives scale 50 and entry 8, and quality 25 gives scale 200 and entry
    // 32. At quality 100 the scale is 0 and the clamp lifts each entry to 1. Quality must not be
    // 0, which would divide by zero.
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    return std::clamp((base * scale + 50) / 100, 1, 255);
}

} // namespace

int EstimateJpegQuality(const QByteArray &jpeg)
{
    int table[64] = {};
    if (!readLuminanceTable(jpeg, table))
        return -1;
    int best = -1;
    long bestError = LONG_MAX;
    for (int quality = 1; quality <= 100; ++quality) {
        long error = 0;
        for (int i = 0; i < 64; ++i)
            error += std::abs(table[i] - scaledEntry(kLuminance[i], quality));
        // The strict comparison keeps the lowest quality on a tie. A table that matches no quality
        // exactly still gets the nearest one, not -1.
        if (error < bestError) {
            bestError = error;
            best = quality;
        }
    }
    return best;
}

namespace {

// giflib passes its handle, whose UserData is the byte array given to EGifOpen. Returning less
// than length would count as a write error.
int writeToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

} // namespace

QByteArray GifBytes(const QImage &image, QString *error)
{
    // GIF stores width and height in 16 bits each.
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF) {
        setError(error, trText("The picture cannot be written as GIF."));
        return {};
    }
    // Going through RGB32 first drops transparency, so the palette is built from opaque colours.
    const QImage indexed = image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> colours = indexed.colorTable();
    // A GIF palette has a power of two as its size: 5 colours need 3 bits, so the map has 8
    // entries and the last three stay black.
    const int bits = std::max(1, GifBitSize(int(std::max<qsizetype>(colours.size(), 2))));
    const int mapSize = 1 << bits;
    std::vector<GifColorType> entries(mapSize, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < colours.size() && i < mapSize; ++i)
        entries[i] = {GifByteType(qRed(colours[i])), GifByteType(qGreen(colours[i])), GifByteType(qBlue(colours[i]))};

    QByteArray out;
    int code = 0;
    GifFileType *gif = EGifOpen(&out, writeToBuffer, &code);
    if (!gif) {
        setError(error, QString::fromUtf8(GifErrorString(code)));
        return {};
    }
    ColorMapObject *map = GifMakeMapObject(mapSize, entries.data());
    bool ok = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map) != GIF_ERROR
              && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < indexed.height(); ++y) {
        // Rows go out one at a time because QImage pads its scan lines, and the padding must not
        // reach the file. The cast is there because giflib takes a non-const pointer.
        auto *row = const_cast<GifPixelType *>(indexed.constScanLine(y));
        ok = EGifPutLine(gif, row, indexed.width()) != GIF_ERROR;
    }
    if (!ok)
        setError(error, QString::fromUtf8(GifErrorString(gif->Error)));
    GifFreeMapObject(map);
    // Closing also runs after a failure, to release the handle. It writes the end of the file and
    // can fail itself, but an earlier error keeps its message.
    if (EGifCloseFile(gif, &code) == GIF_ERROR && ok) {
        setError(error, QString::fromUtf8(GifErrorString(code)));
        ok = false;
    }
    return ok ? out : QByteArray();
}

QByteArray EncodePictureAs(PictureKind kind, const QImage &image, int quality, QString *error)
{
    if (image.isNull()) {
        setError(error, trText("There is no picture to store."));
        return {};
    }
    switch (kind) {
    case PictureKind::Bitmap:
    case PictureKind::Png:
        return BitmapBytes(image);
    case PictureKind::Jpeg: {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        // The -1 of EstimateJpegQuality falls outside the range and so becomes 75.
        writer.setQuality(quality >= 1 && quality <= 100 ? quality : 75);
        writer.setProgressiveScanWrite(true);
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
            setError(error, writer.errorString());
            return {};
        }
        return out;
    }
    case PictureKind::Gif:
        return GifBytes(image, error);
    }
    return {};
}
