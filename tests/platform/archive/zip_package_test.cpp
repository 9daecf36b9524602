/*
 * Saves packages with WriteZipArchive, reads them back with ZipReader, and checks both against
 * zip, unzip and Python's zipfile, so that a mistake shared by writer and reader still shows. Most
 * tests work in a PackageFixture: they save its members, change something, save again, then
 * compare entry names, bytes, error codes and the lists of written and failed members. Tests of
 * refused saves also compare the package with its earlier bytes. Where an outside program is
 * missing the test skips from that point, so checks that need only the project's own classes stand
 * before it where there are some.
 */
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"

#include "archive_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ArchiveTest;

namespace {

const QByteArray Password(PackagePassword);

// Members are initialised in the order they are declared, so dir must stay above package, whose
// initialiser calls dir.filePath. The temporary folder goes when the fixture does, so a fixture
// made inside a loop gives each pass a fresh folder.
struct PackageFixture
{
    QTemporaryDir dir;
    QString package = dir.filePath(u"Project.tsp"_s);
    // This text has to compress to under half its size, because the level tests check that for
    // every level above 0.
    QByteArray dbf = documentText(200 * 1024, 1);
    // Random bytes gain nothing from deflate, yet the level tests expect this entry to be marked
    // compressed too: the method follows the requested level, not the gain.
    QByteArray fpt = randomBytes(50 * 1024, 2);
    QByteArray nvj = "[OPTIONS]\r\nNo Compression=0\r\n";

    // The file goes to work/ and not beside the package, so the failed-save test can add member
    // files after it has listed the package's folder without changing that list.
    QString source(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(u"work/"_s + name);
        writeFile(path, bytes);
        return path;
    }

    // A member is an entry name, a source path and bytes; with an empty path, as for the NVJ, the
    // bytes come from memory. Each call writes the two source files again. The order FPT, DBF, NVJ
    // matters: the level test finds entries and Python's output lines by position.
    QList<ZipMember> members()
    {
        return {{u"TesseraProj.FPT"_s, source(u"TesseraProj.FPT"_s, fpt), {}},
                {u"TesseraProj.DBF"_s, source(u"TesseraProj.DBF"_s, dbf), {}},
                {u"TesseraProj.NVJ"_s, QString(), nvj}};
    }
};

// With startEmpty false a save builds on the package already on disk and keeps its other entries.
// The progress callback is left unset, so a test that needs one adds it to the returned options.
ZipWriteOptions packageOptions(int level, bool startEmpty)
{
    ZipWriteOptions options;
    options.password = Password;
    options.level = level;
    options.startEmpty = startEmpty;
    return options;
}

// When the archive does not open, the result is one name made of the error text in angle brackets.
// It matches no list expected here, so the failed comparison prints the reason instead of an empty
// list.
QStringList entryNames(const QString &archive, const QByteArray &password = Password)
{
    ZipReader reader;
    if (!reader.open(archive, password))
        return {u"<"_s + reader.errorString() + u">"_s};
    QStringList names;
    for (const ZipEntryInfo &entry : reader.entries())
        names.append(entry.name);
    return names;
}

// A failed open or read gives the error text in angle brackets, so a failure cannot pass for an
// entry that is merely empty.
QByteArray entryBytes(const QString &archive, const QString &name, const QByteArray &password = Password)
{
    ZipReader reader;
    QByteArray data;
    if (!reader.open(archive, password) || !reader.read(name, &data))
        return "<" + reader.errorString().toUtf8() + ">";
    return data;
}

} // namespace

class PackageLevels : public testing::TestWithParam<int> {};

// What we write is read, byte for byte, by readers we did not write: Python's zipfile and unzip.
TEST_P(PackageLevels, OpensInOutsideReadersWithTheSameMembersAndBytes)
{
    const int level = GetParam();
    PackageFixture f;
    // The package does not exist yet, so this save also creates the file.
    const ZipWriteResult result = WriteZipArchive(f.package, f.members(), packageOptions(level, true));
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.written, (QStringList{u"TesseraProj.FPT"_s, u"TesseraProj.DBF"_s, u"TesseraProj.NVJ"_s}));

    ZipReader reader;
    ASSERT_TRUE(reader.open(f.package, Password)) << qPrintable(reader.errorString());
    ASSERT_EQ(reader.entries().size(), 3);
    for (const ZipEntryInfo &entry : reader.entries()) {
        EXPECT_TRUE(entry.encrypted) << qPrintable(entry.name);
        // This holds for the random FPT and the tiny NVJ as well as for the text.
        EXPECT_EQ(entry.compressed, level > 0) << qPrintable(entry.name);
    }
    QByteArray data;
    ASSERT_TRUE(reader.read(u"tesseraproj.nvj"_s, &data));   // names are found without regard to case
    EXPECT_EQ(data, f.nvj);
    if (level > 0) {
        // Index 1 is the DBF, second in members(): its 204800 bytes must take fewer than 102400.
        EXPECT_LT(reader.entries().at(1).compressedSize, f.dbf.size() / 2);
    }

    const Peer python = pythonZipListing(f.package, Password);
    // GTEST_SKIP returns from the test, so without python3 the unzip half below does not run
    // either.
    if (!python.ran)
        GTEST_SKIP() << "/usr/bin/python3 is missing";
    ASSERT_EQ(python.exitCode, 0) << python.out.constData();
    // These are the zip format's own method numbers: 8 is deflate, 0 is stored.
    const QByteArray method = level > 0 ? "8" : "0";
    // Each line holds name, method, encryption flag and contents in hex, separated by tabs. Hex
    // keeps tabs and line breaks in the contents from upsetting the split, and trimmed() drops the
    // last line break, which would otherwise count as a fourth, empty line.
    const QList<QByteArray> lines = python.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    const QList<QPair<QByteArray, QByteArray>> expected = {
        {"TesseraProj.FPT", f.fpt}, {"TesseraProj.DBF", f.dbf}, {"TesseraProj.NVJ", f.nvj}};
    for (int i = 0; i < 3; ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        ASSERT_EQ(fields.size(), 4);
        EXPECT_EQ(fields.at(0), expected.at(i).first);
        EXPECT_EQ(fields.at(1), method);
        EXPECT_EQ(fields.at(2), "1");
        // EXPECT_TRUE on the comparison keeps a mismatch from printing both sides; the DBF alone
        // is 409600 hex digits. The same form is used below wherever large contents are compared.
        EXPECT_TRUE(fields.at(3) == expected.at(i).second.toHex()) << expected.at(i).first.constData();
    }

    const QString out = f.dir.filePath(u"unzipped"_s);
    const Peer unzip = runPeer(u"/usr/bin/unzip"_s, {u"-P"_s, QString::fromLatin1(Password), u"-q"_s, f.package,
                                                     u"-d"_s, out});
    if (!unzip.ran)
        GTEST_SKIP() << "/usr/bin/unzip is missing";
    ASSERT_EQ(unzip.exitCode, 0) << unzip.out.constData();
    // The folder listing is expected in name order, so DBF comes before FPT here, unlike in the
    // archive.
    EXPECT_EQ(folderContents(out), (QStringList{u"TesseraProj.DBF"_s, u"TesseraProj.FPT"_s, u"TesseraProj.NVJ"_s}));
    for (const auto &[name, bytes] : expected)
        EXPECT_TRUE(readFile(out + u'/' + QString::fromLatin1(name)) == bytes) << name.constData();

    // unzip refuses a wrong password: the entries are really encrypted.
    const Peer wrong = runPeer(u"/usr/bin/unzip"_s, {u"-P"_s, u"Wrong1"_s, u"-t"_s, f.package});
    EXPECT_NE(wrong.exitCode, 0);
}

// Level 0 covers stored entries, the others deflated ones. The name generator turns the value into
// level0, level2 and so on, so a failing run shows its level.
INSTANTIATE_TEST_SUITE_P(Archive, PackageLevels, testing::Values(0, 2, 3, 9),
                         [](const testing::TestParamInfo<int> &info) { return "level" + std::to_string(info.param); });

TEST(ZipPackage, ReadsPackagesWrittenByZip)
{
    PackageFixture f;
    const QString dbf = f.source(u"TesseraProj.DBF"_s, f.dbf);
    const QString nvj = f.source(u"TesseraProj.nvj"_s, f.nvj);
    // Option -j drops the folders from the names; without it the entries would carry the path of
    // the temporary folder. Option -2 sets the compression level and -P encrypts.
    const Peer zip = runPeer(u"/usr/bin/zip"_s, {u"-q"_s, u"-j"_s, u"-2"_s, u"-P"_s, QString::fromLatin1(Password),
                                                 f.package, dbf, nvj});
    if (!zip.ran)
        GTEST_SKIP() << "/usr/bin/zip is missing";
    ASSERT_EQ(zip.exitCode, 0) << zip.out.constData();

    EXPECT_EQ(entryNames(f.package), (QStringList{u"TesseraProj.DBF"_s, u"TesseraProj.nvj"_s}));
    EXPECT_TRUE(entryBytes(f.package, u"TesseraProj.DBF"_s) == f.dbf);
    // The entry was stored as TesseraProj.nvj, so this also checks the lookup without regard to
    // case on an archive from another program.
    EXPECT_EQ(entryBytes(f.package, u"TESSERAPROJ.NVJ"_s), f.nvj);
}

// A wrong password, a damaged archive and a missing one are told apart.
TEST(ZipPackage, TellsAWrongPasswordFromADamagedArchive)
{
    PackageFixture f;
    ASSERT_TRUE(WriteZipArchive(f.package, f.members(), packageOptions(2, true)).ok());
    const QByteArray good = readFile(f.package);
    const QString empty = f.dir.filePath(u"empty.tsp"_s);
    writeFile(empty, {});
    const QString text = f.dir.filePath(u"text.tsp"_s);
    writeFile(text, "[OPTIONS]\r\nThis is a settings file, not a package.\r\n");
    const QString truncated = f.dir.filePath(u"truncated.tsp"_s);
    // The central directory stands at the end of a zip file, so the first half keeps the local
    // headers and loses the list of entries.
    writeFile(truncated, good.left(good.size() / 2));
    const QString otherPassword = f.dir.filePath(u"other.tsp"_s);
    writeRawZip(otherPassword, {{"TesseraProj.DBF", "a"}, {"TesseraProj.NVJ", "b"}, {"TesseraProj.STR", "c"}},
                "Secret");
    const QString replyPassword = f.dir.filePath(u"reply.tsp"_s);
    // This archive is encrypted with PackageBadPasswordReply, yet the table opens it with Password
    // and expects success: the reader has to try the reply once the password is refused.
    writeRawZip(replyPassword, {{"TesseraProj.DBF", "a"}}, PackageBadPasswordReply);
    const QString plain = f.dir.filePath(u"plain.zip"_s);
    writeRawZip(plain, {{"Project.tsp", "a"}});
    // A local header that announces a 64-bit size its extra fields do not hold, unlike the central
    // directory: libzip reports that as "no such file", yet the file is there and damaged.
    const QString inconsistent = f.dir.filePath(u"inconsistent.tsp"_s);
    QByteArray disagreeing = good;
    // The patch below counts from the start of the file, so a local header must stand there.
    ASSERT_TRUE(disagreeing.startsWith("PK\x03\x04"));
    // Bytes 22 to 25 of a local header hold the uncompressed size, after the signature, five
    // two-byte fields, the checksum and the compressed size (4 + 10 + 4 + 4 = 22). All bits set
    // means that the real size is in a zip64 extra field, which this header lacks.
    disagreeing.replace(22, 4, QByteArray(4, '\xFF'));
    writeFile(inconsistent, disagreeing);

    // The error column also gives the expected result of open(): None means it succeeds. A
    // password given for a plain archive does no harm, while none given for an encrypted one
    // counts as a bad password.
    const struct {
        const char *name;
        QString archive;
        QByteArray password;
        ZipError error;
    } cases[] = {
        {"missing", f.dir.filePath(u"none.tsp"_s), Password, ZipError::NotFound},
        {"empty file", empty, Password, ZipError::Damaged},
        {"not an archive", text, Password, ZipError::Damaged},
        {"cut in half", truncated, Password, ZipError::Damaged},
        {"local header disagrees", inconsistent, Password, ZipError::Damaged},
        {"another password", otherPassword, Password, ZipError::BadPassword},
        {"no password given", f.package, {}, ZipError::BadPassword},
        {"wrong password given", f.package, "Wrong1", ZipError::BadPassword},
        {"the reply opens what refuses the password", replyPassword, Password, ZipError::None},
        {"plain archive, password given", plain, Password, ZipError::None},
        {"the package", f.package, Password, ZipError::None},
    };
    QString badPasswordText;
    QString damagedText;
    for (const auto &c : cases) {
        ZipReader reader;
        // The return value, error() and errorString() must agree: a successful open leaves no
        // text, a failed one always has some.
        EXPECT_EQ(reader.open(c.archive, c.password), c.error == ZipError::None) << c.name;
        EXPECT_EQ(reader.error(), c.error) << c.name << ": " << qPrintable(reader.errorString());
        EXPECT_EQ(reader.errorString().isEmpty(), c.error == ZipError::None) << c.name;
        if (c.error == ZipError::BadPassword)
            badPasswordText = reader.errorString();
        if (c.error == ZipError::Damaged) {
            damagedText = reader.errorString();
            EXPECT_TRUE(damagedText.contains(u"damaged"_s)) << c.name << ": " << qPrintable(damagedText);
        }
    }
    EXPECT_NE(badPasswordText, damagedText);
}

// Saving a member whose name the package holds in other spellings leaves one entry, spelled as given;
// the other members are carried over untouched.
TEST(ZipPackage, AMemberReplacesEverySpellingOfItself)
{
    PackageFixture f;
    // The raw writer is used because WriteZipArchive itself refuses two spellings of one name in a
    // single save.
    writeRawZip(f.package, {{"tesseraproj.dbf", "old one"}, {"TesseraProj.STR", "structure"},
                            {"TESSERAPROJ.DBF", "old two"}}, PackagePassword);

    const ZipWriteResult result =
        WriteZipArchive(f.package, {{u"TesseraProj.DBF"_s, QString(), "new"}}, packageOptions(2, false));
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.written, QStringList{u"TesseraProj.DBF"_s});
    // The new entry takes the place of the first old spelling, ahead of TesseraProj.STR; had it
    // been appended, it would come last.
    EXPECT_EQ(entryNames(f.package), (QStringList{u"TesseraProj.DBF"_s, u"TesseraProj.STR"_s}));
    EXPECT_EQ(entryBytes(f.package, u"TesseraProj.DBF"_s), "new");
    EXPECT_EQ(entryBytes(f.package, u"TesseraProj.STR"_s), "structure");

    const Peer python = pythonZipListing(f.package, Password);
    if (!python.ran)
        GTEST_SKIP() << "/usr/bin/python3 is missing";
    EXPECT_EQ(python.exitCode, 0) << python.out.constData();
    // The tab ends the name field, so this matches the whole name and its spelling, in first
    // place.
    EXPECT_TRUE(python.out.startsWith("TesseraProj.DBF\t")) << python.out.constData();
}

// A save of changed members compresses only those; the other entries keep their stored form.
TEST(ZipPackage, UnchangedMembersAreCarriedOverAsTheyAre)
{
    PackageFixture f;
    ASSERT_TRUE(WriteZipArchive(f.package, f.members(), packageOptions(9, true)).ok());
    ZipReader before;
    ASSERT_TRUE(before.open(f.package, Password));
    // Copied by value, because the reader is closed before the package is saved again.
    const ZipEntryInfo dbfBefore = before.entries().at(before.indexOf(u"TesseraProj.DBF"_s));
    before.close();

    const QByteArray str = "NAME,C,40\r\n";
    // The first save used level 9 and this one uses 0. Had the DBF been written anew it would now
    // be stored, and the checks of its method and compressed size would fail.
    const ZipWriteResult result = WriteZipArchive(
        f.package, {{u"TesseraProj.STR"_s, f.source(u"TesseraProj.STR"_s, str), {}}}, packageOptions(0, false));
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);

    ZipReader after;
    ASSERT_TRUE(after.open(f.package, Password));
    // Three entries carried over and the new STR.
    ASSERT_EQ(after.entries().size(), 4);
    const ZipEntryInfo dbfAfter = after.entries().at(after.indexOf(u"TesseraProj.DBF"_s));
    EXPECT_TRUE(dbfAfter.compressed);
    EXPECT_EQ(dbfAfter.compressedSize, dbfBefore.compressedSize);
    EXPECT_EQ(dbfAfter.crc, dbfBefore.crc);
    // The entry keeps its own time and is not stamped with that of the second save.
    EXPECT_EQ(dbfAfter.modified, dbfBefore.modified);
    const ZipEntryInfo strEntry = after.entries().at(after.indexOf(u"TesseraProj.STR"_s));
    EXPECT_FALSE(strEntry.compressed);
    EXPECT_TRUE(strEntry.encrypted);
    QByteArray data;
    ASSERT_TRUE(after.read(u"TesseraProj.STR"_s, &data));
    EXPECT_EQ(data, str);
}

// A save that is stopped, or that fails half-way because a member file went away, leaves the previous
// package exactly as it was and no temporary file beside it.
TEST(ZipPackage, AFailedSaveLeavesThePreviousPackageWhole)
{
    const struct {
        const char *name;
        bool stop;
        ZipError error;
    } cases[] = {{"stopped", true, ZipError::Cancelled}, {"member file vanished", false, ZipError::WriteFailed}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PackageFixture f;
        ASSERT_TRUE(WriteZipArchive(f.package, f.members(), packageOptions(2, true)).ok());
        const QByteArray previous = readFile(f.package);
        const QStringList folderBefore = folderContents(f.dir.path());

        // Megabytes of data at level 0 keep the writer busy long enough to report progress while
        // it is still at work.
        const QString first = f.source(u"TesseraProj.DBF"_s, randomBytes(3 * 1024 * 1024, 3));
        const QString second = f.source(u"TesseraProj.SUP"_s, randomBytes(1024 * 1024, 4));
        ZipWriteOptions options = packageOptions(0, false);
        // Without a wait between reports the callback is sure to run; both cases do their damage
        // from inside it.
        options.progressInterval = std::chrono::milliseconds(0);
        int calls = 0;
        // Returning false stops the save. In the other case the callback deletes the second file
        // while the save is running, after the writer has already accepted it as a member; later
        // calls find nothing left to remove.
        options.progress = [&](int) {
            ++calls;
            if (!c.stop)
                QFile::remove(second);
            return !c.stop;
        };
        const ZipWriteResult result = WriteZipArchive(
            f.package, {{u"TesseraProj.DBF"_s, first, {}}, {u"TesseraProj.SUP"_s, second, {}}}, options);
        EXPECT_GT(calls, 0);
        // A file lost during the save gives WriteFailed and nothing is written, whereas one
        // missing from the start gives NotFound and the other members are still saved, as the next
        // test shows.
        EXPECT_EQ(result.code, c.error) << qPrintable(result.error);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(result.written.isEmpty());
        // Both members count as failed, though only one file vanished, because neither reached the
        // package.
        EXPECT_EQ(result.failed, (QStringList{u"TesseraProj.DBF"_s, u"TesseraProj.SUP"_s}));
        EXPECT_TRUE(readFile(f.package) == previous);
        EXPECT_EQ(folderContents(f.dir.path()), folderBefore);
        // The fixture still holds the old DBF bytes in memory; only the file in work/ was replaced
        // by the 3 MB version.
        EXPECT_TRUE(entryBytes(f.package, u"TesseraProj.DBF"_s) == f.dbf);
    }
}

// A member file missing from the working folder is not written; the package keeps its older entry.
TEST(ZipPackage, AMissingMemberFileKeepsItsOlderEntry)
{
    PackageFixture f;
    ASSERT_TRUE(WriteZipArchive(f.package, f.members(), packageOptions(2, true)).ok());
    const QByteArray nvj = "[OPTIONS]\r\nNo Compression=1\r\n";
    // The entry name comes from the member's first field, not from its file: TesseraProj.nvj on
    // disk is saved as TesseraProj.NVJ.
    const ZipWriteResult result = WriteZipArchive(
        f.package,
        {{u"TesseraProj.NVJ"_s, f.source(u"TesseraProj.nvj"_s, nvj), {}},
         {u"TesseraProj.DBF"_s, f.dir.filePath(u"work/gone.dbf"_s), {}}},
        packageOptions(2, false));
    // An error code does not mean that nothing was saved; written and failed tell which members
    // went in.
    EXPECT_EQ(result.code, ZipError::NotFound);
    EXPECT_EQ(result.written, QStringList{u"TesseraProj.NVJ"_s});
    EXPECT_EQ(result.failed, QStringList{u"TesseraProj.DBF"_s});
    EXPECT_EQ(entryBytes(f.package, u"TesseraProj.NVJ"_s), nvj);
    EXPECT_TRUE(entryBytes(f.package, u"TesseraProj.DBF"_s) == f.dbf);
}

// Member names with a folder part, "..", an absolute path or a second spelling never reach the archive,
// and an archive left with nothing to hold is not written (libzip would delete the old file).
TEST(ZipPackage, RefusesUnsafeAndRepeatedMemberNames)
{
    PackageFixture f;
    ASSERT_TRUE(WriteZipArchive(f.package, f.members(), packageOptions(2, true)).ok());
    const QByteArray previous = readFile(f.package);

    const QStringList unsafe = {u"../TesseraProj.DBF"_s, u"sub/TesseraProj.DBF"_s, u"sub\\TesseraProj.DBF"_s,
                                u"/tmp/TesseraProj.DBF"_s, u"C:TesseraProj.DBF"_s, u""_s, u"."_s};
    // Both modes matter: starting empty would leave an archive without entries, while adding would
    // rewrite the old one for nothing.
    for (const bool startEmpty : {true, false}) {
        QList<ZipMember> members;
        for (const QString &name : unsafe)
            members.append({name, QString(), "x"});
        const ZipWriteResult result = WriteZipArchive(f.package, members, packageOptions(2, startEmpty));
        EXPECT_EQ(result.code, ZipError::UnsafeName) << startEmpty;
        EXPECT_EQ(result.failed, unsafe);
        EXPECT_TRUE(readFile(f.package) == previous) << startEmpty;
    }

    // The name is fine here but its only file is missing, so once more there is nothing to hold
    // and the old package must stay, even though the save starts empty.
    const ZipWriteResult missing = WriteZipArchive(
        f.package, {{u"TesseraProj.DBF"_s, f.dir.filePath(u"work/gone.dbf"_s), {}}}, packageOptions(2, true));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(readFile(f.package) == previous);

    // The first spelling wins and is saved; the second is refused, so the code is UnsafeName
    // although the package did change.
    const ZipWriteResult repeated = WriteZipArchive(
        f.package, {{u"TesseraProj.NVJ"_s, QString(), "one"}, {u"TesseraProj.nvj"_s, QString(), "two"}},
        packageOptions(2, false));
    EXPECT_EQ(repeated.code, ZipError::UnsafeName);
    EXPECT_EQ(repeated.written, QStringList{u"TesseraProj.NVJ"_s});
    EXPECT_EQ(repeated.failed, QStringList{u"TesseraProj.nvj"_s});
    EXPECT_EQ(entryBytes(f.package, u"TesseraProj.NVJ"_s), "one");
}

// The progress callback waits out its interval: within an interval longer than the whole write it is not
// called at all; without one it reports rising percentages up to 100. A new archive stays away when it is
// stopped.
TEST(ZipPackage, ProgressIsPacedAndCanStopANewPackage)
{
    PackageFixture f;
    const QString big = f.source(u"TesseraProj.FPT"_s, randomBytes(16 * 1024 * 1024, 5));
    ZipWriteOptions options = packageOptions(0, true);
    options.progressInterval = std::chrono::hours(1);
    QList<int> percents;
    // The list is captured by reference and shared by both writes, so the first must leave it
    // empty for the second check to mean anything.
    options.progress = [&](int percent) {
        percents.append(percent);
        return true;
    };
    ASSERT_TRUE(WriteZipArchive(f.package, {{u"TesseraProj.FPT"_s, big, {}}}, options).ok());
    EXPECT_TRUE(percents.isEmpty()) << "reported within the interval";

    options.progressInterval = std::chrono::milliseconds(0);
    ASSERT_TRUE(WriteZipArchive(f.package, {{u"TesseraProj.FPT"_s, big, {}}}, options).ok());
    ASSERT_FALSE(percents.isEmpty()) << "a 16 MB write reports its progress";
    for (qsizetype i = 0; i < percents.size(); ++i) {
        // The first value is compared with 0 and each later one with its predecessor; equal
        // neighbours are allowed.
        EXPECT_GE(percents.at(i), i > 0 ? percents.at(i - 1) : 0) << i;
        EXPECT_LE(percents.at(i), 100) << i;
    }

    const QString other = f.dir.filePath(u"Other.tsp"_s);
    options.startEmpty = true;
    options.progressInterval = std::chrono::milliseconds(0);
    options.progress = [](int) { return false; };
    const ZipWriteResult stopped = WriteZipArchive(other, {{u"TesseraProj.FPT"_s, big, {}}}, options);
    EXPECT_EQ(stopped.code, ZipError::Cancelled);
    // There was no earlier file to fall back on, so a stopped save must not leave a partial one
    // under the final name.
    EXPECT_FALSE(QFile::exists(other));
}

// A plain archive (a backup: no password, level 9) keeps a project name outside ASCII for other readers.
TEST(ZipPackage, APlainArchiveKeepsNamesOutsideAscii)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"backup.zip"_s);
    const QString name = u"Entrevues \u00E0 Z\u00FCrich.tsp"_s;
    const QByteArray bytes = randomBytes(4096, 9);
    ZipWriteOptions options;
    options.level = 9;
    options.startEmpty = true;
    ASSERT_TRUE(WriteZipArchive(archive, {{name, QString(), bytes}}, options).ok());
    // The explicit empty password replaces the helper's default, as this archive is not encrypted.
    EXPECT_EQ(entryNames(archive, {}), QStringList{name});

    const Peer python = pythonZipListing(archive, {});
    if (!python.ran)
        GTEST_SKIP() << "/usr/bin/python3 is missing";
    ASSERT_EQ(python.exitCode, 0) << python.out.constData();
    const QList<QByteArray> fields = python.out.trimmed().split('\t');
    ASSERT_EQ(fields.size(), 4);
    // Python's zipfile falls back to code page 437 when an entry does not mark its name as UTF-8,
    // which would garble both accented letters.
    EXPECT_EQ(QString::fromUtf8(fields.at(0)), name);
    EXPECT_EQ(fields.at(1), "8");
    EXPECT_EQ(fields.at(2), "0");
    EXPECT_TRUE(fields.at(3) == bytes.toHex());
}

// Adding members to a file that is not an archive (or a damaged one) refuses, leaving the file as it was.
TEST(ZipPackage, AddingToAFileThatIsNotAnArchiveChangesNothing)
{
    QTemporaryDir dir;
    const QString notes = dir.filePath(u"Notes.tsp"_s);
    const QByteArray text = "These are the user's notes, not a package.\r\n";
    writeFile(notes, text);
    // With startEmpty false the existing file has to be read as an archive first, and that is
    // where the save stops.
    const ZipWriteResult result =
        WriteZipArchive(notes, {{u"TesseraProj.NVJ"_s, QString(), "[OPTIONS]"}}, packageOptions(2, false));
    EXPECT_EQ(result.code, ZipError::Damaged) << qPrintable(result.error);
    EXPECT_EQ(result.failed, QStringList{u"TesseraProj.NVJ"_s});
    EXPECT_EQ(readFile(notes), text);
}

// A damaged compressed stream is reported with libzip's reason, never with a colon and nothing after it.
TEST(ZipPackage, ADamagedEntrySaysWhy)
{
    PackageFixture f;
    const QString plain = f.dir.filePath(u"plain.zip"_s);
    QByteArray text;
    // The text must compress to well over 260 bytes, or the loop below would run past the data
    // into the central directory.
    for (int i = 0; i < 2000; ++i)
        text += "A line of text that compresses well, number " + QByteArray::number(i) + "\n";
    writeRawZip(plain, {{"TesseraProj.FPT", text}});
    QByteArray bytes = readFile(plain);
    // Garble the middle of the compressed data, well past the local header.
    for (int i = 200; i < 260; ++i)
        bytes[i] = char(bytes.at(i) ^ 0x5A);
    writeFile(plain, bytes);
    ZipReader reader;
    // Only entry data was garbled and the directory is whole, so opening succeeds and the damage
    // shows up in read().
    ASSERT_TRUE(reader.open(plain));
    QByteArray data;
    EXPECT_FALSE(reader.read(u"TesseraProj.FPT"_s, &data));
    const QString message = reader.errorString();
    EXPECT_TRUE(message.contains(u"is damaged: "_s)) << qPrintable(message);
    EXPECT_FALSE(message.trimmed().endsWith(u':')) << qPrintable(message);
    // The marker is 12 characters long, so more than 15 from its start means a reason of at least
    // four characters.
    EXPECT_GT(message.size() - message.indexOf(u"is damaged: "_s), int(QStringLiteral("is damaged: ").size()) + 3)
        << qPrintable(message);
}
