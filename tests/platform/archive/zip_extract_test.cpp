#include "platform/archive/zip_extract.h"

#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {
// Writes a ZIP whose entries carry the given names and contents, unchecked.
void writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto &entry : entries) {
        zip_source_t *source = zip_source_buffer(zip, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        ASSERT_GE(zip_file_add(zip, entry.first.constData(), source, ZIP_FL_ENC_RAW), 0) << entry.first.constData();
    }
    ASSERT_EQ(zip_close(zip), 0);
}
} // namespace

TEST(ZipExtract, RefusesEntriesThatLeaveTheFolder)
{
    const struct { const char *name; bool allowFolders; QString out; } cases[] = {
        {"a.txt", false, u"a.txt"_s},
        {"sub/a.txt", true, u"sub/a.txt"_s},
        {"sub/a.txt", false, QString()},
        {"sub\\a.txt", true, u"sub/a.txt"_s},
        {"../a.txt", true, QString()},
        {"sub/../../a.txt", true, QString()},
        {"..\\a.txt", true, QString()},
        {"/etc/passwd", true, QString()},
        {"\\\\server\\share\\a", true, QString()},
        {"C:/Windows/a.txt", true, QString()},
        {"c:a.txt", true, QString()},
        {"", true, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SafeEntryPath(QString::fromUtf8(c.name), c.allowFolders), c.out) << c.name;
}

TEST(ZipExtract, WritesNothingOutsideTheTarget)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"hostile.zip"_s);
    writeZip(archive, {{"good.txt", "good"}, {"../escaped.txt", "bad"}, {"/tmp/absolute.txt", "bad"},
                       {"sub/inner.txt", "inner"}});
    const QString target = dir.filePath(u"target"_s);
    const ExtractResult result = ExtractArchive(archive, target, false);
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(result.refused, 2);
    EXPECT_TRUE(QFile::exists(target + u"/good.txt"_s));
    EXPECT_TRUE(QFile::exists(target + u"/sub/inner.txt"_s));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"escaped.txt"_s)));
}

TEST(ZipExtract, DoesNotFollowALinkOutOfTheTarget)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(u"outside"_s);
    QDir().mkpath(outside);
    const QString target = dir.filePath(u"target"_s);
    QDir().mkpath(target);
    ASSERT_TRUE(QFile::link(outside, target + u"/link"_s));
    const QString archive = dir.filePath(u"link.zip"_s);
    writeZip(archive, {{"link/planted.txt", "bad"}});
    const ExtractResult result = ExtractArchive(archive, target, true);
    EXPECT_EQ(result.refused, 1);
    EXPECT_FALSE(QFile::exists(outside + u"/planted.txt"_s));
}

TEST(ZipExtract, KeepsExistingFilesUnlessAskedToOverwrite)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"a.zip"_s);
    writeZip(archive, {{"a.txt", "new"}});
    const QString target = dir.filePath(u"t"_s);
    QDir().mkpath(target);
    QFile existing(target + u"/a.txt"_s);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    EXPECT_EQ(ExtractArchive(archive, target, false).skipped, 1);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));
    existing.close();

    EXPECT_EQ(ExtractArchive(archive, target, true).written, 1);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("new"));
}

TEST(ZipExtract, ReportsAnArchiveItCannotRead)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(u"junk.zip"_s));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("PK\x03\x04 this is not a zip file");
    junk.close();
    const ExtractResult result = ExtractArchive(junk.fileName(), dir.filePath(u"t"_s), false);
    EXPECT_FALSE(result.opened);
    EXPECT_FALSE(result.error.isEmpty());
}
