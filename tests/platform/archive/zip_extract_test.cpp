/*
 * Tests the unpacking of ZIP archives into a folder: which entry names are refused, when files
 * already there are kept or replaced, and what a failed run leaves behind. Apart from the check of
 * names alone, a test puts an archive into its own temporary folder, unpacks it and compares the
 * returned counts and codes with what is on disk. Archives with odd names are written straight
 * through libzip, ordinary packages through WriteZipArchive. The earlier tests pass a plain
 * overwrite flag; the later ones pass options with a password and a list of wanted names, and
 * entries outside that list are counted as ignored.
 */
#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_writer.h"

#include "archive_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;
using namespace ArchiveTest;

namespace {
// Writes a ZIP whose entries carry the given names and contents, unchecked.
void writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto &entry : entries) {
        // libzip does not copy the buffer (the last argument is 0) and reads it only in zip_close,
        // so entries must stay alive and unchanged until then.
        zip_source_t *source = zip_source_buffer(zip, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        ASSERT_GE(zip_file_add(zip, entry.first.constData(), source, ZIP_FL_ENC_RAW), 0) << entry.first.constData();
    }
    ASSERT_EQ(zip_close(zip), 0);
}
} // namespace

TEST(ZipExtract, RefusesEntriesThatLeaveTheFolder)
{
    // An empty out means that the name is refused. Backslashes count as separators, which is why
    // sub\a.txt comes back as sub/a.txt and ..\a.txt is refused. sub/../../a.txt goes down one
    // folder and up two, so it ends above the target; c:a.txt names a drive even without a slash.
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
    // good.txt and sub/inner.txt are written and the other two refused, so a bad name does not
    // stop the entries after it.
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
    // The name has no .. and no leading slash, so its text alone gives no ground for refusal; only
    // the link already on disk leads it outside.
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
    // Begins with the signature of a local file header, so the first bytes alone would not tell it
    // from a ZIP; it has no central directory and no end record.
    junk.write("PK\x03\x04 this is not a zip file");
    junk.close();
    const ExtractResult result = ExtractArchive(junk.fileName(), dir.filePath(u"t"_s), false);
    EXPECT_FALSE(result.opened);
    EXPECT_FALSE(result.error.isEmpty());
}

namespace {

// Serves both as the filter of wanted entries and as the spelling the files get on disk.
const QStringList MemberNames = {u"TesseraProj.FPT"_s, u"TesseraProj.DBF"_s, u"TesseraProj.SUP"_s,
                                 u"TesseraProj.NVJ"_s, u"TesseraProj.STR"_s, u"TesseraProj.VLB"_s};

ExtractOptions packageExtraction(bool overwrite = true)
{
    ExtractOptions options;
    options.password = PackagePassword;
    options.overwrite = overwrite;
    options.names = MemberNames;
    return options;
}

} // namespace

// Unpacking a package takes only the member names (without regard to case), written with the member
// table's spelling; a hostile entry is refused and nothing appears outside the working folder.
TEST(ZipExtract, AHostilePackageChangesNothingOutsideTheFolder)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"hostile.tsp"_s);
    // Points into the temporary folder, so an entry written to its absolute path would show up as
    // abs in the listing at the end.
    const QByteArray absolute = QFile::encodeName(dir.filePath(u"abs/TesseraProj.STR"_s));
    writeRawZip(archive,
                {{"tesseraproj.dbf", "first spelling"}, {"../TesseraProj.NVJ", "up"}, {absolute, "absolute"},
                 {"sub/TesseraProj.VLB", "folder"}, {"..\\TesseraProj.SUP", "up, Windows style"},
                 {"TESSERAPROJ.DBF", "second spelling"}, {"readme.txt", "not a member"}},
                PackagePassword);
    const QString work = dir.filePath(u"work"_s);
    const ExtractResult result = ExtractArchive(archive, work, packageExtraction());

    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.code, ZipError::UnsafeName);
    EXPECT_FALSE(result.ok());
    // The seven entries add up as 1 written, 5 refused and 1 ignored. Refused are the two that go
    // up, the absolute path, the one in sub and the second spelling of the DBF, whose place the
    // first has taken; readme.txt is not in the list of names and is merely ignored.
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.refused, 5);
    EXPECT_EQ(result.ignored, 1);
    EXPECT_EQ(result.writtenNames, QStringList{u"TesseraProj.DBF"_s});
    EXPECT_EQ(folderContents(work), QStringList{u"TesseraProj.DBF"_s});
    EXPECT_EQ(readFile(work + u"/TesseraProj.DBF"_s), "first spelling");
    EXPECT_EQ(folderContents(dir.path()), (QStringList{u"hostile.tsp"_s, u"work"_s}));
}

// A member already in the folder under another spelling is replaced, so the folder never holds two
// spellings of one member; without overwrite it is kept.
TEST(ZipExtract, ReplacesAMemberOfAnotherSpelling)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"p.tsp"_s);
    writeRawZip(archive, {{"TESSERAPROJ.DBF", "new"}}, PackagePassword);
    const QString work = dir.filePath(u"work"_s);
    writeFile(work + u"/tesseraproj.dbf"_s, "old");
    writeFile(work + u"/Notes.txt"_s, "unrelated");

    ExtractResult kept = ExtractArchive(archive, work, packageExtraction(false));
    EXPECT_TRUE(kept.ok()) << qPrintable(kept.error);
    EXPECT_EQ(kept.skipped, 1);
    EXPECT_EQ(readFile(work + u"/tesseraproj.dbf"_s), "old");

    ExtractResult replaced = ExtractArchive(archive, work, packageExtraction(true));
    EXPECT_TRUE(replaced.ok()) << qPrintable(replaced.error);
    // On a file system that tells case apart, the old tesseraproj.dbf would be listed here too if
    // it were not removed; Notes.txt is not a member and stays.
    EXPECT_EQ(folderContents(work), (QStringList{u"Notes.txt"_s, u"TesseraProj.DBF"_s}));
    EXPECT_EQ(readFile(work + u"/TesseraProj.DBF"_s), "new");
}

// A damaged entry, a wrong password or a stop leaves the folder as it was: no member is half unpacked.
TEST(ZipExtract, AFailedUnpackWritesNothing)
{
    QTemporaryDir dir;
    const QString package = dir.filePath(u"p.tsp"_s);
    ZipWriteOptions options;
    options.password = PackagePassword;
    const QByteArray fpt = documentText(400 * 1024, 7);
    ASSERT_TRUE(WriteZipArchive(package, {{u"TesseraProj.FPT"_s, QString(), fpt},
                                          {u"TesseraProj.DBF"_s, QString(), documentText(300 * 1024, 8)},
                                          {u"TesseraProj.NVJ"_s, QString(), "[OPTIONS]"}}, options).ok());
    // Spoil the first (and largest) entry's data; the small settings entry stays whole.
    QByteArray bytes = readFile(package);
    const QString damaged = dir.filePath(u"damaged.tsp"_s);
    // XOR with a value other than zero changes each of the 16 bytes for certain, whatever they
    // held.
    for (int i = 5000; i < 5016; ++i)
        bytes[i] = char(bytes[i] ^ 0x5A);
    writeFile(damaged, bytes);

    const QString work = dir.filePath(u"work"_s);
    writeFile(work + u"/TesseraProj.FPT"_s, "previous");
    // Taken with the earlier FPT in place: the names are compared with this list and the file's
    // text with "previous", so both a new file and a changed one are caught.
    const QStringList before = folderContents(work);

    const struct {
        const char *name;
        QString archive;
        QByteArray password;
        bool stop;
        ZipError error;
    } cases[] = {{"damaged entry", damaged, PackagePassword, false, ZipError::Damaged},
                 {"wrong password", package, "Wrong1", false, ZipError::BadPassword},
                 {"stopped", package, PackagePassword, true, ZipError::Cancelled}};
    for (const auto &c : cases) {
        ExtractOptions extract = packageExtraction();
        extract.password = c.password;
        extract.progressInterval = std::chrono::milliseconds(0);
        // Returning true lets the run go on, so only the stopped case is ended by the callback.
        extract.progress = [&c](int) { return !c.stop; };
        const ExtractResult result = ExtractArchive(c.archive, work, extract);
        EXPECT_EQ(result.code, c.error) << c.name << ": " << qPrintable(result.error);
        EXPECT_FALSE(result.error.isEmpty()) << c.name;
        // In the damaged package the DBF and NVJ entries are whole, yet they are not written
        // either.
        EXPECT_EQ(result.written, 0) << c.name;
        EXPECT_EQ(folderContents(work), before) << c.name;
        EXPECT_EQ(readFile(work + u"/TesseraProj.FPT"_s), "previous") << c.name;
    }

    // The same package whole, to show the cases above failed for their own reason.
    const ExtractResult whole = ExtractArchive(package, work, packageExtraction());
    EXPECT_TRUE(whole.ok()) << qPrintable(whole.error);
    EXPECT_EQ(whole.written, 3);
    EXPECT_TRUE(readFile(work + u"/TesseraProj.FPT"_s) == fpt);
}

// One member can be taken alone; unpacked files carry their entry's time, not the time of unpacking.
TEST(ZipExtract, ExtractsOneMemberWithItsTime)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"src/TesseraProj.STR"_s);
    writeFile(source, "NAME,C,40");
    // The basic time field of a ZIP entry counts seconds in steps of two; 30 is even, so it comes
    // back exactly.
    const QDateTime stamp(QDate(2021, 3, 4), QTime(10, 20, 30));
    {
        // setFileTime needs an open file, and the time is set after the contents are written,
        // since writing would change it again.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const QString package = dir.filePath(u"p.tsp"_s);
    ZipWriteOptions options;
    options.password = PackagePassword;
    ASSERT_TRUE(WriteZipArchive(package, {{u"TesseraProj.STR"_s, source, {}},
                                          {u"TesseraProj.DBF"_s, QString(), "table"}}, options).ok());

    ExtractOptions extract;
    extract.password = PackagePassword;
    // Matches the entry TesseraProj.STR without regard to case, and the file gets this spelling,
    // not the entry's; the DBF is not asked for and is counted as ignored.
    extract.names = {u"tesseraproj.str"_s};
    const QString work = dir.filePath(u"work"_s);
    const ExtractResult result = ExtractArchive(package, work, extract);
    EXPECT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.ignored, 1);
    EXPECT_EQ(folderContents(work), QStringList{u"tesseraproj.str"_s});
    EXPECT_EQ(QFileInfo(work + u"/tesseraproj.str"_s).lastModified(), stamp);
}
