#pragma once

#include "store/coding/image_store.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Writing a changed picture back in the kind its row keeps: bitmaps as 24-bit BMP, JPEG progressive at the
// quality the loaded file was written with, GIF with an 8-bit palette.

// The quality (1..100) a JPEG file was written with, read from its luminance quantisation table as the
// standard table scaled by that quality; -1 when the file has no readable table.
int EstimateJpegQuality(const QByteArray &jpeg);

// The GIF file of a picture: the picture reduced to 256 colours (Qt's 8-bit conversion) and written with
// giflib. Empty with the reason on failure.
QByteArray GifBytes(const QImage &image, QString *error = nullptr);

// The picture encoded for a row of kind: kinds 0 and 3 a 24-bit BMP stream, 1 a progressive JPEG at
// quality (1..100; 75 when out of range), 2 a GIF file. Empty with the reason on failure.
QByteArray EncodePictureAs(PictureKind kind, const QImage &image, int quality, QString *error = nullptr);
