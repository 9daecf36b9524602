/*
 * Reads and writes PNG files: a failed load leaves the caller's bitmap as it was, and a failed
 * save leaves an existing file untouched.
 */
#include "mainwin/picture_files.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

bool LoadPNGIntoBitmap(const QString &fileName, QImage &bitmap)
{
    QImageReader reader(fileName, "png");
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    bitmap = image;
    return true;
}

bool SaveGraphicAsPNG(const QString &fileName, const QImage &graphic, WinColor)
{
    if (graphic.isNull() || fileName.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(graphic)) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile replaces the target only here, once the whole picture has been written.
    return file.commit();
}
