/*
 * Checks the functions beneath the picture and chart commands without any dialog: placing a
 * picture on a page, choosing a format and file name, and writing the file. The save functions
 * take a filter number and a typed name, and replace that name with the one written. Tables of
 * cases pair both inputs with the expected name and the first bytes or format of the file.
 * SmallChart records how it was painted, which shows that saving hides the border and then
 * restores it.
 */
#include "output/picture_output.h"

#include "support/qt_printers.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A chart of a bar and a caption that records the border state it was drawn with.
class SmallChart : public OutputChart
{
public:
    QSize chartSize() const override { return {120, 80}; }
    void paintChart(QPainter &painter) const override
    {
        // Painting is const, so the record is a mutable member. It holds the state of the latest
        // painting only.
        m_borderWhenPainted = m_border;
        painter.fillRect(QRect(10, 30, 30, 40), Qt::blue);
        painter.drawText(QPoint(50, 20), u"Totals"_s);
        if (m_border)
            painter.drawRect(QRect(0, 0, 119, 79));
    }
    bool chartBorder() const override { return m_border; }
    void setChartBorder(bool shown) override { m_border = shown; }
    // Writes a fixed marker, so a file that begins with "chart" must have come from here and not
    // from painting.
    bool writeChartFile(const QString &fileName, QString *) const override
    {
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly) && file.write("chart") == 5;
    }
    // Starts as true, so that finding it false afterwards proves the chart was painted with the
    // border off.
    mutable bool m_borderWhenPainted = true;
    bool m_border = true;
};

QByteArray head(const QString &file, int size)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(size) : QByteArray();
}

TEST(PrintGraphic, PictureFitsThePageKeepingItsProportions)
{
    struct Case
    {
        QSize picture;
        QPageLayout::Orientation orientation;
    };
    const Case cases[] = {
        {{3000, 1000}, QPageLayout::Landscape},
        {{1000, 3000}, QPageLayout::Portrait},
        {{1000, 1000}, QPageLayout::Portrait},
        {{1, 1000}, QPageLayout::Portrait},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PictureOrientation(c.picture), c.orientation);
        const QSize page = c.orientation == QPageLayout::Landscape ? QSize(1100, 850) : QSize(850, 1100);
        // For 3000 × 1000 on 1100 × 850 the margins leave 1066 × 782. The width is used up first,
        // which makes the picture about 355 high.
        const QRect target = PicturePageRect(c.picture, page);
        const QRect printable(QPoint(0, 0), page);
        EXPECT_TRUE(printable.contains(target)) << c.picture.width() << "x" << c.picture.height();
        // The margins are 4 % of the height and 1.5 % of the width: 44 and 13 on the portrait
        // page, 34 and 17 on the landscape one.
        EXPECT_EQ(target.top(), qRound(page.height() * 0.04));
        EXPECT_EQ(target.left(), qRound(page.width() * 0.015));
        const double ratio = double(c.picture.width()) / c.picture.height();
        // Whole pixels cannot hold the ratio exactly. One percent plus one pixel of width is
        // allowed, which matters for the 1 × 1000 picture, only about a pixel wide on paper.
        EXPECT_NEAR(double(target.width()) / target.height(), ratio, ratio * 0.01 + 1.0 / target.height());
        // It fills the page's height or its width, whichever comes first.
        EXPECT_TRUE(target.height() == page.height() - 2 * target.top()
                    || target.width() == page.width() - 2 * target.left());
    }
    // 1000 × 3000 on a portrait page: 92 % of the page high, a third of that wide.
    EXPECT_EQ(PicturePageRect({1000, 3000}, {850, 1100}), QRect(13, 44, 337, 1012));
    // A picture with no width has no proportions to keep, so the result is a null rectangle.
    EXPECT_TRUE(PicturePageRect({0, 10}, {850, 1100}).isNull());
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder.
class PictureFilesTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(PictureFilesTest, ChartNamesAndContents)
{
    SmallChart chart;
    struct Case
    {
        // The position in the chart dialog's filter list, counted from 1. It decides the format
        // when the typed name has no extension: 2 gives BMP, 5 gives PNG.
        int filter;
        QString typed;
        QString written;
        // The first bytes expected in the file. The EMF entry passes its length because its zero
        // bytes would otherwise end the literal early.
        QByteArray magic;
    };
    const Case cases[] = {
        {5, u"c1"_s, u"c1.PNG"_s, "\x89PNG"},
        {5, u"c2.bmp"_s, u"c2.bmp"_s, "BM"},        // the extension typed chooses the format
        {2, u"c2.Png"_s, u"c2.Png"_s, "\x89PNG"},
        {2, u"c2.jpeg"_s, u"c2.jpeg"_s, "\xFF\xD8"},
        {5, u"c2.svg"_s, u"c2.svg"_s, "<?xml"},
        {2, u"c2.WMF"_s, u"c2.WMF"_s, "\xD7\xCD\xC6\x9A"},
        {5, u"c2.lmx"_s, u"c2.lmx"_s, "chart"},
        {5, u"c2.data"_s, u"c2.data"_s, "\x89PNG"},  // an extension that names no format is kept
        {2, u"c3"_s, u"c3.BMP"_s, "BM"},
        {6, u"c4"_s, u"c4.JPG"_s, "\xFF\xD8"},
        {1, u"c5"_s, u"c5.LMX"_s, "chart"},
        {3, u"c6"_s, u"c6.WMF"_s, "\xD7\xCD\xC6\x9A"},
        {4, u"c7"_s, u"c7.EMF"_s, QByteArray("\x01\x00\x00\x00", 4)},
    };
    for (const Case &c : cases) {
        // Passed by reference: it goes in as the typed name and comes back as the name written, so
        // "c1" returns as "c1.PNG".
        QString file = path(c.typed);
        QString error;
        ASSERT_TRUE(SaveChartFile(chart, c.filter, file, &error)) << error.toStdString();
        EXPECT_EQ(file, path(c.written));
        EXPECT_EQ(head(file, int(c.magic.size())), c.magic) << c.typed.toStdString();
        EXPECT_TRUE(chart.chartBorder());   // shown again as it was
    }
    EXPECT_FALSE(chart.m_borderWhenPainted);   // drawn without it
    const QImage png(path(u"c1.PNG"_s));
    EXPECT_EQ(png.size(), QSize(120, 80));
    // The bar covers x 10 to 39 and y 30 to 69, so this point lies inside it.
    EXPECT_EQ(QImage(path(u"c3.BMP"_s)).pixelColor(20, 50), QColor(Qt::blue));

    // A border that was already off must stay off: saving restores the earlier state and does not
    // simply switch the border on.
    chart.setChartBorder(false);
    QString file = path(u"c8"_s);
    QString error;
    ASSERT_TRUE(SaveChartFile(chart, 5, file, &error));
    EXPECT_FALSE(chart.chartBorder());
}

TEST_F(PictureFilesTest, FailuresAreReported)
{
    SmallChart chart;
    QString file = path(u"no/such/folder/c"_s);
    QString error;
    EXPECT_FALSE(SaveChartFile(chart, 5, file, &error));
    EXPECT_FALSE(error.isEmpty());
    QString picture = path(u"empty"_s);
    EXPECT_FALSE(SavePictureFile(QImage(), 1, picture, &error));
}

TEST(ResolveChartSave, TheChartFileIsChosenOnlyWhereTheChartHasOne)
{
    EXPECT_EQ(ResolveChartSave(u"a.lmx"_s, 5, true).format, ChartFormat::Chart);
    // Without a chart file .lmx names no format, so filter 5 decides and gives PNG, while the
    // typed name is kept.
    const ChartSaveChoice without = ResolveChartSave(u"a.lmx"_s, 5, false);
    EXPECT_EQ(without.format, ChartFormat::Png);
    EXPECT_EQ(without.fileName, u"a.lmx"_s);
    EXPECT_EQ(ResolveChartSave(u"a"_s, 1, false).format, ChartFormat::Bmp);   // no chart file entry
    EXPECT_EQ(ResolveChartSave(u"a"_s, 1, false).fileName, u"a.BMP"_s);
    // The dot in "dir.v2" belongs to the folder, so the name counts as having no extension and
    // gets .SVG.
    EXPECT_EQ(ResolveChartSave(u"dir.v2/a"_s, 7, false).fileName, u"dir.v2/a.SVG"_s);
}

// Pictures differ from charts in one rule: an extension that names no picture format is replaced
// by the filter's, where a chart keeps it.
TEST_F(PictureFilesTest, PicturesTakeTheFormatTheExtensionTypedNamesElseTheFilters)
{
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    struct Case
    {
        int filter;
        QString typed;
        QString written;
        // The name Qt gives the format, which is "jpeg" for both .jpg and .jpeg.
        QByteArray format;
    };
    const Case cases[] = {
        {2, u"p"_s, u"p.BMP"_s, "bmp"},
        {3, u"p.gif"_s, u"p.JPG"_s, "jpeg"},   // an extension no picture format has is replaced
        // The extension typed chooses the format whatever the filter; the name is written as typed.
        {1, u"s.jpg"_s, u"s.jpg"_s, "jpeg"},
        {3, u"s.png"_s, u"s.png"_s, "png"},
        {1, u"s.BMP"_s, u"s.BMP"_s, "bmp"},
        {1, u"q.png"_s, u"q.png"_s, "png"},
        {2, u"q.Bmp"_s, u"q.Bmp"_s, "bmp"},
        {3, u"q.jpeg"_s, u"q.jpeg"_s, "jpeg"},
        {3, u"r.jpg"_s, u"r.jpg"_s, "jpeg"},
    };
    for (const Case &c : cases) {
        QString file = path(c.typed);
        QString error;
        ASSERT_TRUE(SavePictureFile(image, c.filter, file, &error)) << error.toStdString();
        EXPECT_EQ(file, path(c.written));
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), c.format);
        EXPECT_EQ(reader.size(), image.size());
    }
    // The JPEG is progressive: its frame is a progressive one (SOF2).
    QFile jpeg(path(u"p.JPG"_s));
    EXPECT_EQ(head(path(u"s.png"_s), 4), QByteArray("\x89PNG"));
    EXPECT_EQ(head(path(u"s.jpg"_s), 2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(head(path(u"s.BMP"_s), 2), QByteArray("BM"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    // Within compressed JPEG data an FF byte is followed by 00 or a restart marker, so this pair
    // does not turn up there by chance.
    EXPECT_TRUE(jpeg.readAll().contains("\xFF\xC2"));
}

} // namespace
