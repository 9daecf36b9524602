/*
 * Turns pictures and charts into files or a printed page. Saving first resolves the typed name and
 * the filter number to a format and a final name, then hands over to the writer of that format.
 * Bitmap formats of a chart go through ChartImage, while SVG and metafiles have the chart paint
 * straight into their own painter. The resolving functions can be called alone, which lets a
 * caller learn the final name before anything is written.
 */
#include "output/picture_output.h"

#include "output/picture_files.h"

#include "output/grid_output.h"
#include "platform/metafile/metafile_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
struct PictureOutputText
{
    Q_DECLARE_TR_FUNCTIONS(PictureOutput)
};

// Writes a bitmap format through a QSaveFile, so an existing file is replaced only by a complete
// one. A negative quality leaves the format's default.
bool writeImage(const QImage &image, const QString &fileName, const QByteArray &format, QString *error,
                int quality = -1, bool progressive = false)
{
    if (image.isNull()) {
        if (error)
            *error = PictureOutputText::tr("There is no picture to save.");
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = PictureOutputText::tr("Cannot create the file %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
        return false;
    }
    // The format is given explicitly, because the writer works on an open device and takes nothing
    // from the file name.
    QImageWriter writer(&file, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    // PNG keeps transparency; BMP and JPEG get 24-bit colour.
    const QImage written = format == "png" ? image : image.convertToFormat(QImage::Format_RGB888);
    if (!writer.write(written) || !file.commit()) {
        // The writer's own error is used when it has one; otherwise the picture was encoded and it
        // was the commit that failed, so the file's error is the one to report.
        if (error)
            *error = PictureOutputText::tr("Cannot write the file %1: %2")
                         .arg(QDir::toNativeSeparators(fileName),
                              writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString());
        return false;
    }
    return true;
}
bool writeSvg(const OutputChart &chart, const QString &fileName, QString *error)
{
    const QSize size = chart.chartSize();
    if (size.isEmpty()) {
        if (error)
            *error = PictureOutputText::tr("There is no picture to save.");
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = PictureOutputText::tr("Cannot create the file %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
        return false;
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    // The view box equals the size, so one unit of the chart's painting is one unit of the SVG.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QFileInfo(fileName).completeBaseName());
    QPainter painter;
    if (!painter.begin(&generator)) {
        if (error)
            *error = PictureOutputText::tr("Cannot write the file %1.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    chart.paintChart(painter);
    // The painter must end before the commit, because the generator completes the document on the
    // device at that point.
    painter.end();
    if (!file.commit()) {
        if (error)
            *error = PictureOutputText::tr("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
        return false;
    }
    return true;
}

// The format an extension (with its dot, in any case) names among entries; fallback when none.
template<typename Format>
Format formatOfExtension(const QString &extension, const QList<std::pair<QString, Format>> &entries, Format fallback,
                         bool *named = nullptr)
{
    // Only the typed extension is turned to upper case, so the entries themselves must be written
    // in upper case with their dot.
    const QString upper = extension.toUpper();
    for (const auto &[known, format] : entries) {
        if (upper == known) {
            if (named)
                *named = true;
            return format;
        }
    }
    // Tells the caller whether the format came from the name or is the fallback, which may be the
    // same format.
    if (named)
        *named = false;
    return fallback;
}
} // namespace

PictureSaveChoice ResolvePictureSave(const QString &typedName, int filterIndex)
{
    static const QList<std::pair<QString, PictureFormat>> byExtension = {
        {u".PNG"_s, PictureFormat::Png}, {u".BMP"_s, PictureFormat::Bmp},
        {u".JPG"_s, PictureFormat::Jpeg}, {u".JPEG"_s, PictureFormat::Jpeg},
    };
    // Any number other than those of BMP and JPEG means PNG, so an out-of-range filter is
    // harmless.
    const PictureFormat filtered = filterIndex == int(PictureFormat::Bmp)    ? PictureFormat::Bmp
                                   : filterIndex == int(PictureFormat::Jpeg) ? PictureFormat::Jpeg
                                                                             : PictureFormat::Png;
    bool named = false;
    const PictureFormat format = formatOfExtension(FileExtension(typedName), byExtension, filtered, &named);
    if (named)
        return {format, typedName};
    const QString extension = format == PictureFormat::Bmp ? u".BMP"_s : format == PictureFormat::Jpeg ? u".JPG"_s : u".PNG"_s;
    // An extension that names no known format is replaced: "scan.tif" with the BMP filter becomes
    // "scan.BMP". Charts differ here, see ResolveChartSave.
    return {format, ChangeFileExt(typedName, extension)};
}

// fileName goes in as typed and comes out as resolved, even when the writing then fails.
bool SavePictureFile(const QImage &image, int filterIndex, QString &fileName, QString *error)
{
    const PictureSaveChoice choice = ResolvePictureSave(fileName, filterIndex);
    fileName = choice.fileName;
    switch (choice.format) {
    case PictureFormat::Bmp:
        return writeImage(image, fileName, "bmp", error);
    case PictureFormat::Jpeg:
        return writeImage(image, fileName, "jpeg", error, 90, true);
    case PictureFormat::Png:
        break;
    }
    return SaveGraphicAsPNG(fileName, image, 0x1FFFFFFF, error);
}

QPageLayout::Orientation PictureOrientation(QSize picture)
{
    // Landscape needs a width truly greater than the height, so a square picture is portrait. A
    // height of 0 is caught before the division.
    return picture.height() > 0 && double(picture.width()) / picture.height() > 1 ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait;
}

// Places the picture at the top left inside margins of 4 percent of the height and 1.5 percent of
// the width, keeping its proportions. 800 x 600 on a page of 1000 x 1400: the full height of 1288
// would need a width of 1717, more than the 970 available, so it becomes 970 x 728 at (15, 56).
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
    // The page is measured in the device's own pixels, the same units the painter draws in.
    const QRect target = PicturePageRect(picture.size(), QSize(device.width(), device.height()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    // The result of ending the painter counts too, so a page that cannot be finished is reported
    // as a failure.
    return painter.end();
}

// Adds ext, which brings its own dot, unless the last part of the path already has one. "plot"
// becomes "plot.PNG", and so does "plot" in a folder "run.1", since a dot before the last
// separator does not count.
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
    case ChartFormat::Svg: return u".SVG"_s;
    }
    // Reached for a number that is no format, which gives an empty extension.
    return {};
}

// Paints the chart at its own size; an empty size gives a null image, which the writers report as
// no picture.
QImage ChartImage(const OutputChart &chart)
{
    const QSize size = chart.chartSize();
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so wherever the chart paints nothing this white shows.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chart.paintChart(painter);
    // Painting must be finished before the image is converted.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

ChartSaveChoice ResolveChartSave(const QString &typedName, int filterIndex, bool chartFile)
{
    QList<std::pair<QString, ChartFormat>> byExtension = {
        {u".BMP"_s, ChartFormat::Bmp}, {u".WMF"_s, ChartFormat::Wmf},  {u".EMF"_s, ChartFormat::Emf},
        {u".PNG"_s, ChartFormat::Png}, {u".JPG"_s, ChartFormat::Jpeg}, {u".JPEG"_s, ChartFormat::Jpeg},
        {u".SVG"_s, ChartFormat::Svg},
    };
    // The chart file's extension is recognised only for a chart that can write one; for others the
    // filter decides.
    if (chartFile)
        byExtension.append({u".LMX"_s, ChartFormat::Chart});
    const int first = chartFile ? int(ChartFormat::Chart) : int(ChartFormat::Bmp);
    // The number is forced into the formats this chart offers: 0 means BMP when there is no chart
    // file. This needs the enum to run from Chart to Svg without gaps.
    const auto filtered = ChartFormat(std::clamp(filterIndex, first, int(ChartFormat::Svg)));
    bool named = false;
    const ChartFormat format = formatOfExtension(FileExtension(typedName), byExtension, filtered, &named);
    // A recognised extension leaves the name as typed; otherwise one is added if the name has
    // none.
    return {format, named ? typedName : AddDefaultExt(typedName, ChartFormatExtension(int(format)))};
}

bool SaveChartFile(OutputChart &chart, int filterIndex, QString &fileName, QString *error)
{
    const ChartSaveChoice choice = ResolveChartSave(fileName, filterIndex, chart.hasChartFile());
    fileName = choice.fileName;
    // Puts the chart's border back when the function returns, on whichever path, so a failed save
    // does not leave the chart on screen changed.
    struct BorderHidden
    {
        OutputChart &chart;
        bool shown;
        ~BorderHidden() { chart.setChartBorder(shown); }
    } border{chart, chart.chartBorder()};
    // Must come after the guard above, which has read the old setting by then. All formats, the
    // chart file included, are written without the border.
    chart.setChartBorder(false);

    switch (choice.format) {
    case ChartFormat::Chart:
        return chart.writeChartFile(fileName, error);
    case ChartFormat::Bmp:
        return writeImage(ChartImage(chart), fileName, "bmp", error);
    case ChartFormat::Wmf:
    case ChartFormat::Emf: {
        const MetafileKind kind = choice.format == ChartFormat::Wmf ? MetafileKind::Wmf : MetafileKind::Emf;
        // The metafile writer calls back with its own painter, so the chart is recorded as drawing
        // commands and not as a finished bitmap.
        return WriteMetafile(kind, chart.chartSize(), [&chart](QPainter &painter) { chart.paintChart(painter); },
                             fileName, error);
    }
    case ChartFormat::Png:
        return SaveGraphicAsPNG(fileName, ChartImage(chart), 0x1FFFFFFF, error);
    case ChartFormat::Jpeg:
        // The same quality as for pictures, but not progressive.
        return writeImage(ChartImage(chart), fileName, "jpeg", error, 90, false);
    case ChartFormat::Svg:
        return writeSvg(chart, fileName, error);
    }
    // Reached only when the format matches none of the cases above.
    if (error)
        *error = PictureOutputText::tr("Unknown chart format.");
    return false;
}
