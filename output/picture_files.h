#pragma once

#include "platform/rtl/rtl.h"

#include <QImage>
#include <QString>

// Reading a PNG file into a picture and writing any picture as a PNG file.

// Reads the PNG file into bitmap; false on any error (bitmap unchanged).
bool LoadPNGIntoBitmap(const QString &fileName, QImage &bitmap);
// Writes the picture as a PNG file, replacing the file only once the picture is written whole; false on
// any error. The transparent colour has no effect (the callers pass none); it is kept for their sake.
bool SaveGraphicAsPNG(const QString &fileName, const QImage &graphic, WinColor transparentColour = 0x1FFFFFFF,
                      QString *error = nullptr);
