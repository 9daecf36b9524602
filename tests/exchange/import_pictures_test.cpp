// The pictures an import stores in the new project's side database, with their area codings.

#include "exchange/import/import_support.h"

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/image_store.h"

#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ImportPictures, PicturesKeepTheirAreaCodingsAndAFailureLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dataFile = dir.filePath(u"TesseraProj.DBF"_s);
    const QString picture = dir.filePath(u"photo.png"_s);
    // The uncommon size of 40 by 30 lets the picture be recognised when it is read back.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    // The code part holds characters such as & % ^ and a broken bar, and the line must come back
    // from the database unchanged.
    const QString area = AreaCodingLine({1, 2, 30, 20}, u"Tree:45000&ANNA%^abcdefghi\u00a6"_s);

    QString first;
    QString second;
    {
        ImportPictures pictures(dataFile);
        QString error;
        // Nothing is made before the first picture comes, nor for a file that is no picture.
        EXPECT_FALSE(pictures.add(dir.filePath(u"missing.png"_s), {}, first, &error));
        EXPECT_TRUE(error.contains(u"missing.png"_s)) << error.toStdString();
        EXPECT_TRUE(first.isEmpty());
        ASSERT_TRUE(pictures.add(picture, {area}, first, &error)) << error.toStdString();
        ASSERT_TRUE(pictures.add(picture, {}, second, &error)) << error.toStdString();
        // The same file added twice is stored as two pictures with names of their own, so the
        // areas of one do not show up on the other.
        EXPECT_NE(first, second);
        EXPECT_EQ(pictures.count(), 2);
        // Closed before the test opens the same side file itself.
        pictures.close();
    }
    const QString sideFile = dir.filePath(u"TesseraProj.SUP"_s);
    ASSERT_TRUE(QFile::exists(sideFile));
    {
        SideDatabase side;
        SideTable mm;
        QString error;
        ASSERT_TRUE(OpenSideDatabase(side, sideFile, SideNewPages{u"x"_s, dataFile}).ok);
        ASSERT_TRUE(mm.open(side, SideTables::MM, &error)) << error.toStdString();
        ImageRows rows(side, mm);
        ASSERT_TRUE(rows.Locate(first));
        const QStringList lines = rows.InfoLines();
        // The first line belongs to the picture and each area coding follows on its own line, so
        // the second picture, which has none, gives one line.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(1), area);
        QImage read;
        EXPECT_EQ(rows.LoadPicture(second, &read), ImageRows::LoadResult::Loaded);
        EXPECT_EQ(read.size(), QSize(40, 30));
        EXPECT_EQ(rows.InfoLines().size(), 1);
        // The table is closed before the database it was opened from.
        mm.close();
        side.close();
    }
    ImportPictures again(dataFile);
    QString third;
    ASSERT_TRUE(again.add(picture, {}, third));
    // Discarding removes the whole side file, not just the picture added last.
    again.discard();
    EXPECT_FALSE(QFile::exists(sideFile));
}

} // namespace
