#pragma once

#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Saving and printing pictures and charts; nothing here shows a window. A PNG is written by
// SaveGraphicAsPNG (output/picture_files.h).

// The picture save dialog's formats, numbered as its filter entries.
enum class PictureFormat { Png = 1, Bmp = 2, Jpeg = 3 };
struct PictureSaveChoice
{
    PictureFormat format = PictureFormat::Png;
    QString fileName;   // the name written
};
// The format and name of a picture typed as typedName with filter entry filterIndex chosen: an extension
// typed (in any case) that names a picture format (".png"; ".bmp"; ".jpg" or ".jpeg") chooses that format
// whatever the filter, and the name is written as typed; any other name is written in the filter's format
// with ".PNG", ".BMP" or ".JPG" in place of its own extension.
PictureSaveChoice ResolvePictureSave(const QString &typedName, int filterIndex);
// Writes image in the format ResolvePictureSave chooses for fileName and filter entry filterIndex, under
// the name it gives, which fileName receives (JPEG at quality 90, progressive).
bool SavePictureFile(const QImage &image, int filterIndex, QString &fileName, QString *error = nullptr);

// Where a picture goes on a printed page: landscape when it is wider than high; it keeps its proportions
// and fits the page, 4 % of the page height above and 1.5 % of the width to the left of it.
struct PicturePlacement
{
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QRect target;
};
QPageLayout::Orientation PictureOrientation(QSize picture);
// page: the size of the page in the orientation the picture asks for.
QRect PicturePageRect(QSize picture, QSize page);
// Prints the picture on one page of device (already in PictureOrientation); false for an empty picture
// or a device that cannot be painted on.
bool PrintPicturePage(QPagedPaintDevice &device, const QImage &picture);

// A chart as the output routines see it; the chart window implements it.
class OutputChart
{
public:
    virtual ~OutputChart() = default;
    virtual QSize chartSize() const = 0;
    // Draws the chart at its own size, origin at the top left.
    virtual void paintChart(QPainter &painter) const = 0;
    virtual bool chartBorder() const = 0;
    virtual void setChartBorder(bool shown) = 0;
    // Writes the chart with its data as a chart file (".LMX").
    virtual bool writeChartFile(const QString &fileName, QString *error) const = 0;
    // Whether the chart has a chart file to write: the save dialog offers the format only then.
    virtual bool hasChartFile() const { return true; }
};

// The chart save dialog's formats, numbered as its filter entries.
enum class ChartFormat { Chart = 1, Bmp = 2, Wmf = 3, Emf = 4, Png = 5, Jpeg = 6, Svg = 7 };
// fileName with ext appended when it has no extension; an extension already given is kept.
QString AddDefaultExt(const QString &fileName, const QString &ext);
// The extension a chart format appends (".LMX", ".BMP", ".WMF", ".EMF", ".PNG", ".JPG", ".SVG").
QString ChartFormatExtension(int filterIndex);
struct ChartSaveChoice
{
    ChartFormat format = ChartFormat::Bmp;
    QString fileName;   // the name written
};
// The format and name of a chart typed as typedName with filter entry filterIndex chosen: an extension
// typed (in any case) that names a chart format (".bmp", ".wmf", ".emf", ".png", ".jpg" or ".jpeg",
// ".svg"; ".lmx" only with chartFile, when the chart has a chart file) chooses that format whatever the
// filter; any other name is written in the filter's format, with its extension appended when the name
// has none (AddDefaultExt).
ChartSaveChoice ResolveChartSave(const QString &typedName, int filterIndex, bool chartFile = true);
// The chart drawn into a 24-bit picture of its own size.
QImage ChartImage(const OutputChart &chart);
// Writes the chart in the format ResolveChartSave chooses for fileName and filter entry filterIndex, under
// the name it gives, which fileName receives; the chart's border is hidden while it is drawn and shown
// again as it was. False with error on failure.
// Windows metafiles keep the chart's shapes and texts as records (platform/metafile); SVG as shapes and
// texts of the drawing.
bool SaveChartFile(OutputChart &chart, int filterIndex, QString &fileName, QString *error = nullptr);
