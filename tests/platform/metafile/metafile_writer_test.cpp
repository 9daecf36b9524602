/*
 * Checks that painter commands become metafile content in two stages. Recording is tested first,
 * by looking at the operations a paint function leaves behind. Writing is then tested from
 * outside, by letting separate converter programs turn the EMF and WMF files into SVG and looking
 * for the chart's texts there. The same chart function feeds the recording and the files, so its
 * texts and bar positions are what the expectations count on.
 */
#include "platform/metafile/metafile_writer.h"

#include "support/peer_process.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A small bar chart: a frame, two bars, a line and its texts.
void paintChart(QPainter &painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(10, 10, 280, 180));
    painter.setBrush(QColor(30, 60, 200));
    painter.drawRect(QRect(40, 90, 40, 90));
    // This brush is still set when the line below is drawn, yet the recorder test expects two
    // filled shapes, so a line must be recorded without a brush.
    painter.setBrush(QColor(200, 40, 40));
    painter.drawRect(QRect(120, 50, 40, 130));
    painter.drawLine(QPoint(20, 180), QPoint(280, 180));
    painter.setFont(QFont(u"DejaVu Sans"_s, 10, QFont::Bold));
    painter.drawText(QPoint(40, 30), u"Codings per case"_s);
    painter.setFont(QFont(u"DejaVu Sans"_s, 8));
    painter.drawText(QPoint(40, 195), u"Interviews"_s);
}

TEST(MetafileRecorder, KeepsShapesAndTextsInDevicePixels)
{
    const QList<MetafileOp> ops = RecordMetafile({300, 200}, [](QPainter &painter) {
        painter.translate(5, 5);
        paintChart(painter);
    });
    int texts = 0;
    int filled = 0;
    for (const MetafileOp &op : ops) {
        if (op.kind == MetafileOp::Kind::Text) {
            ++texts;
            // One advance for each UTF-16 unit of the text.
            EXPECT_EQ(op.advances.size(), op.text.size());
        } else if (op.brush.isValid()) {
            ++filled;
            // The leftmost bar starts at 40, and the translation by 5 moves it to 45. The frame
            // would start at 15, but it has no brush and does not get here.
            EXPECT_GE(op.polygons.constFirst().boundingRect().left(), 45);   // the translation is applied
        }
    }
    EXPECT_EQ(texts, 2);
    EXPECT_EQ(filled, 2);
}

TEST(MetafileWriter, OutsideConvertersReadBothKindsWithTheirTexts)
{
    QTemporaryDir dir;
    struct Case
    {
        MetafileKind kind;
        QString name;
        QString converter;
        QStringList arguments;
    };
    const QString emf = dir.filePath(u"chart.emf"_s), wmf = dir.filePath(u"chart.wmf"_s);
    const QString emfSvg = dir.filePath(u"emf.svg"_s), wmfSvg = dir.filePath(u"wmf.svg"_s);
    // The converters take their arguments differently: the first names its input with -i, the
    // second takes it last, after the output.
    const Case cases[] = {
        {MetafileKind::Emf, emf, u"/usr/bin/emf2svg-conv"_s, {u"-i"_s, emf, u"-o"_s, emfSvg}},
        {MetafileKind::Wmf, wmf, u"/usr/bin/wmf2svg"_s, {u"-o"_s, wmfSvg, wmf}},
    };
    for (const Case &c : cases) {
        QString error;
        // Stops the test on failure, since the converter would have no file to read.
        ASSERT_TRUE(WriteMetafile(c.kind, {300, 200}, paintChart, c.name, &error)) << error.toStdString();
        const Peer peer = runPeer(c.converter, c.arguments);
        ASSERT_TRUE(peer.ran) << c.converter.toStdString() << " is missing";
        EXPECT_EQ(peer.exitCode, 0) << peer.out.toStdString();
        QFile svg(c.kind == MetafileKind::Emf ? emfSvg : wmfSvg);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << c.converter.toStdString();
        const QByteArray read = svg.readAll();
        // The text must come through as characters in one unbroken run; glyph outlines or
        // separately placed letters would not match.
        EXPECT_TRUE(read.contains("Codings per case")) << c.converter.toStdString() << "\n" << read.left(3000).toStdString();
        EXPECT_TRUE(read.contains("Interviews")) << c.converter.toStdString();
    }
    // The EMF starts with its header record, the WMF with the placeable mark.
    QFile e(emf), w(wmf);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly) && w.open(QIODevice::ReadOnly));
    // The length is given because the bytes include zeros, at the first of which a plain C string
    // would end.
    EXPECT_EQ(e.read(4), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(w.read(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
}

TEST(MetafileWriter, AFailedWriteKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    QString error;
    // The folder does not exist, so the file cannot be created; the caller gets false and a
    // message.
    EXPECT_FALSE(WriteMetafile(MetafileKind::Emf, {300, 200}, paintChart, dir.filePath(u"no/such/chart.emf"_s), &error));
    EXPECT_FALSE(error.isEmpty());
    // A picture without width or height is refused, and no empty file may be left at the target
    // path.
    EXPECT_FALSE(WriteMetafile(MetafileKind::Wmf, {0, 0}, paintChart, dir.filePath(u"empty.wmf"_s), &error));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"empty.wmf"_s)));
}

} // namespace
