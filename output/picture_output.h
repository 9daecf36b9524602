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
// The name a picture typed as typedName is written under with filter entry filterIndex: as typed when its
// extension (in any case) is the format's (".png"; ".bmp"; ".jpg" or ".jpeg"), else with ".PNG", ".BMP" or
// ".JPG" in place of its own.
QString PictureFileName(const QString &typedName, int filterIndex);
// Writes image in the format of filter entry filterIndex under PictureFileName of fileName, which receives
// that name (JPEG at quality 90, progressive).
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
};

// The chart save dialog's formats, numbered as its filter entries.
enum class ChartFormat { Chart = 1, Bmp = 2, Wmf = 3, Emf = 4, Png = 5, Jpeg = 6 };
// fileName with ext appended when it has no extension; an extension already given is kept.
QString AddDefaultExt(const QString &fileName, const QString &ext);
// The extension a chart format appends (".LMX", ".BMP", ".WMF", ".EMF", ".PNG", ".JPG").
QString ChartFormatExtension(int filterIndex);
// The chart drawn into a 24-bit picture of its own size.
QImage ChartImage(const OutputChart &chart);
// Writes the chart in the format of filter entry filterIndex under fileName (with AddDefaultExt); the
// chart's border is hidden while it is drawn and shown again as it was. False with error on failure.
// Windows metafiles keep the chart's shapes and texts as records (platform/metafile).
bool SaveChartFile(OutputChart &chart, int filterIndex, QString &fileName, QString *error = nullptr);
