/*
 * Reads and writes PNG files through Qt's image classes. Results go into a local image or a
 * QSaveFile first, so a failure leaves the caller's bitmap or the existing file as it was.
 */
#include "output/picture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

bool LoadPNGIntoBitmap(const QString &fileName, QImage &bitmap)
{
    QImageReader reader(fileName, "png");
    // The file is read as PNG or not at all; its content is not searched for another format.
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    bitmap = image;
    return true;
}

// The unnamed colour parameter is ignored. error may be null, and is left alone on success.
bool SaveGraphicAsPNG(const QString &fileName, const QImage &graphic, WinColor, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QCoreApplication::translate("PictureFiles", "Cannot write the file %1: %2")
                         .arg(QDir::toNativeSeparators(fileName), reason);
        return false;
    };
    if (graphic.isNull() || fileName.isEmpty())
        return fail(QCoreApplication::translate("PictureFiles", "there is no picture"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(graphic)) {
        // Drops the partly written data, so that it cannot replace the existing file.
        file.cancelWriting();
        return fail(writer.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
