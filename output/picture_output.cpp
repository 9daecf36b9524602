#include "output/picture_output.h"

#include "output/picture_files.h"

#include "output/grid_output.h"
#include "platform/metafile/metafile_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("PictureOutput", text);
}

bool writeImage(const QImage &image, const QString &fileName, const QByteArray &format, QString *error,
                int quality = -1, bool progressive = false)
{
    if (image.isNull()) {
        if (error)
            *error = tr("There is no picture to save.");
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = tr("Cannot create the file %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    // PNG keeps transparency; BMP and JPEG get 24-bit colour.
    const QImage written = format == "png" ? image : image.convertToFormat(QImage::Format_RGB888);
    if (!writer.write(written) || !file.commit()) {
        if (error)
            *error = tr("Cannot write the file %1: %2")
                         .arg(QDir::toNativeSeparators(fileName),
                              writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString());
        return false;
    }
    return true;
}
} // namespace

QString PictureFileName(const QString &typedName, int filterIndex)
{
    QStringList extensions;   // the first is the one a name gets
    switch (PictureFormat(filterIndex)) {
    case PictureFormat::Bmp: extensions = {u".BMP"_s}; break;
    case PictureFormat::Jpeg: extensions = {u".JPG"_s, u".JPEG"_s}; break;
    case PictureFormat::Png:
    default: extensions = {u".PNG"_s}; break;
    }
    return extensions.contains(FileExtension(typedName).toUpper()) ? typedName
                                                                    : ChangeFileExt(typedName, extensions.constFirst());
}

bool SavePictureFile(const QImage &image, int filterIndex, QString &fileName, QString *error)
{
    fileName = PictureFileName(fileName, filterIndex);
    switch (PictureFormat(filterIndex)) {
    case PictureFormat::Bmp:
        return writeImage(image, fileName, "bmp", error);
    case PictureFormat::Jpeg:
        return writeImage(image, fileName, "jpeg", error, 90, true);
    case PictureFormat::Png:
    default:
        return SaveGraphicAsPNG(fileName, image, 0x1FFFFFFF, error);
    }
}

QPageLayout::Orientation PictureOrientation(QSize picture)
{
    return picture.height() > 0 && double(picture.width()) / picture.height() > 1 ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait;
}

QRect PicturePageRect(QSize picture, QSize page)
{
    if (picture.isEmpty() || page.isEmpty())
        return {};
    const int top = int(std::lround(page.height() * 0.04));
    const int left = int(std::lround(page.width() * 0.015));
    int height = page.height() - 2 * top;
    int width = int(std::lround(double(picture.width()) / picture.height() * height));
    // A picture wider than the page in proportion is fitted to the width instead.
    const int widest = page.width() - 2 * left;
    if (width > widest) {
        width = widest;
        height = int(std::lround(double(picture.height()) / picture.width() * width));
    }
    return QRect(left, top, width, height);
}

bool PrintPicturePage(QPagedPaintDevice &device, const QImage &picture)
{
    if (picture.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect target = PicturePageRect(picture.size(), QSize(device.width(), device.height()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return painter.end();
}

QString AddDefaultExt(const QString &fileName, const QString &ext)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    return fileName.lastIndexOf(u'.') > slash ? fileName : fileName + ext;
}

QString ChartFormatExtension(int filterIndex)
{
    switch (ChartFormat(filterIndex)) {
    case ChartFormat::Chart: return u".LMX"_s;
    case ChartFormat::Bmp: return u".BMP"_s;
    case ChartFormat::Wmf: return u".WMF"_s;
    case ChartFormat::Emf: return u".EMF"_s;
    case ChartFormat::Png: return u".PNG"_s;
    case ChartFormat::Jpeg: return u".JPG"_s;
    }
    return {};
}

QImage ChartImage(const OutputChart &chart)
{
    const QSize size = chart.chartSize();
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chart.paintChart(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

bool SaveChartFile(OutputChart &chart, int filterIndex, QString &fileName, QString *error)
{
    fileName = AddDefaultExt(fileName, ChartFormatExtension(filterIndex));
    struct BorderHidden
    {
        OutputChart &chart;
        bool shown;
        ~BorderHidden() { chart.setChartBorder(shown); }
    } border{chart, chart.chartBorder()};
    chart.setChartBorder(false);

    switch (ChartFormat(filterIndex)) {
    case ChartFormat::Chart:
        return chart.writeChartFile(fileName, error);
    case ChartFormat::Bmp:
        return writeImage(ChartImage(chart), fileName, "bmp", error);
    case ChartFormat::Wmf:
    case ChartFormat::Emf: {
        const MetafileKind kind = ChartFormat(filterIndex) == ChartFormat::Wmf ? MetafileKind::Wmf : MetafileKind::Emf;
        return WriteMetafile(kind, chart.chartSize(), [&chart](QPainter &painter) { chart.paintChart(painter); },
                             fileName, error);
    }
    case ChartFormat::Png:
        return SaveGraphicAsPNG(fileName, ChartImage(chart), 0x1FFFFFFF, error);
    case ChartFormat::Jpeg:
        return writeImage(ChartImage(chart), fileName, "jpeg", error, 90, false);
    }
    if (error)
        *error = tr("Unknown chart format.");
    return false;
}
