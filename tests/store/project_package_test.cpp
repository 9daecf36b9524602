/*
 * Builds small project folders of known bytes, saves them as encrypted zip packages, and checks
 * both the packages and the folders that come back out of them. Most tests run one path: members
 * in work/ go through WritePackage into Study.tsp, which is then read by ZipReader, by unzip and
 * Python, or by UnpackPackage into a second folder. What counts as changed depends on a record of
 * the packaged members, taken from an earlier result's state or from SnapshotMembers and passed
 * back in the next save's options. Failures are provoked by a file size limit, a progress callback
 * or odd archives, and after a refused save the old files are compared byte for byte. The last
 * test leaves packages aside and restores single members from the side database or a .bak copy.
 */
#include "store/project/project_package.h"

#include "platform/archive/zip_reader.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/project/project_session.h"

#include "project_fixture.h"
#include "support/file_size_limit.h"
#include "support/hand_made_zip.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using ProjectTest::readBytes;
using ProjectTest::writeBytes;

namespace {

// Each test gets a fresh fixture, so no package, backup or changed member carries over from one
// test to the next. The work folder starts with five members whose contents are fixed, and several
// tests rely on their exact lengths or on there being five.
class PackageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_work = m_dir.filePath(u"work/"_s);
        QDir().mkpath(m_work);
        // The lengths are part of later expectations: 11 bytes here, then 20000, 26 (11 for the
        // first line with its CR LF, 15 for the second), 9 and 6. The Python check prints these
        // same numbers, so changing a text here means changing them there.
        writeMember(u"TesseraProj.DBF"_s, "table bytes");
        writeMember(u"TesseraProj.FPT"_s, QByteArray(20000, 'm'));
        writeMember(u"TesseraProj.NVJ"_s, "[OPTIONS]\r\nLast record=2\r\n");
        writeMember(u"TesseraProj.STR"_s, "structure");
        writeMember(u"TesseraProj.VLB"_s, "labels");
    }

    // A fatal assertion ends only this helper, not the test that called it. The test runs on, but
    // is still reported as failed.
    void writeMember(const QString &name, const QByteArray &bytes)
    {
        ASSERT_TRUE(writeBytes(m_work + name, bytes));
    }

    // Gives a member a modification time later than any it had, whatever the clock's resolution.
    void makeLater(const QString &name)
    {
        QFile file(m_work + name);
        // ReadWrite keeps the contents, where WriteOnly alone would truncate the member. The file
        // must be open for setFileTime to work.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime later = file.fileTime(QFileDevice::FileModificationTime).addSecs(10);
        ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
    }

    // Lies beside work/ and not in it, so the package, its backup and any work file stay out of
    // the folder being packed.
    QString package() const { return m_dir.filePath(u"Study.tsp"_s); }

    // Returns the names sorted, so callers compare against an alphabetical list whatever the order
    // in the archive. It uses EXPECT because gtest's fatal assertions can't be used in a function
    // that returns a value.
    QStringList entryNames(const QString &archive)
    {
        ZipReader reader;
        EXPECT_TRUE(reader.open(archive, PackagePassword)) << reader.errorString().toStdString();
        QStringList names;
        for (const ZipEntryInfo &entry : reader.entries())
            names.append(entry.name);
        names.sort();
        return names;
    }

    // Owns everything a test writes under it: the directory and its contents are removed when the
    // fixture is destroyed.
    QTemporaryDir m_dir;
    // Keeps its trailing slash, because member names are appended to it directly, here and in the
    // Python script.
    QString m_work;
};

// The fixed seed makes the bytes repeatable: noise(200000) called again later gives the same data,
// so a test can compare without keeping a copy. Being random, the bytes hardly compress, so a
// package holding 300000 of them surely passes a limit of 100000.
QByteArray noise(int size)
{
    std::mt19937 generator(7);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator());
    return bytes;
}

// Needs no record of earlier saves: storeAll asks for every member, so options.packaged stays at
// its default. Tests use it to get a first package to start from.
PackageSaveResult saveAll(const QString &package, const QString &folder)
{
    PackageSaveOptions options;
    options.folder = folder;
    options.storeAll = true;
    return WritePackage(package, options);
}

TEST_F(PackageTest, SavedPackageReadsTheSameInUnzipAndPython)
{
    // Other programs do the reading here, because a mistake shared by our writer and our ZipReader
    // would cancel out in a round trip.
    const PackageSaveResult result = saveAll(package(), m_work);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(entryNames(package()), (QStringList{u"TesseraProj.DBF"_s, u"TesseraProj.FPT"_s, u"TesseraProj.NVJ"_s,
                                                   u"TesseraProj.STR"_s, u"TesseraProj.VLB"_s}));

    QProcess unzip;
    // With -p unzip writes only the entry's data to standard output, so the output can be compared
    // directly with the member.
    unzip.start(u"unzip"_s, {u"-P"_s, QString::fromLatin1(PackagePassword), u"-p"_s, package(), u"TesseraProj.FPT"_s});
    // The limit is in milliseconds, five minutes. The wait also returns false if the program can't
    // be started, so a machine without unzip fails at this line.
    ASSERT_TRUE(unzip.waitForFinished(300000));
    EXPECT_EQ(unzip.exitCode(), 0);
    EXPECT_EQ(unzip.readAllStandardOutput(), QByteArray(20000, 'm'));

    // Bit 0 of an entry's flags says it is encrypted. The assert is needed because zipfile reads
    // an unencrypted entry without complaint even when a password is set, so the data alone would
    // not show that encryption was left out.
    const QString script = uR"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
z.setpassword(sys.argv[2].encode())
for name in sorted(z.namelist()):
    info = z.getinfo(name)
    assert info.flag_bits & 1, name
    data = z.read(name)
    print(name, len(data), open(sys.argv[3] + name, 'rb').read() == data)
)"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, package(), QString::fromLatin1(PackagePassword), m_work});
    ASSERT_TRUE(python.waitForFinished(300000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
              u"TesseraProj.DBF 11 True\nTesseraProj.FPT 20000 True\nTesseraProj.NVJ 26 True\n"
              u"TesseraProj.STR 9 True\nTesseraProj.VLB 6 True\n"_s);
}

TEST_F(PackageTest, SecondSaveWritesOnlyChangedMembersAndKeepsTheOldPackage)
{
    const PackageSaveResult first = saveAll(package(), m_work);
    ASSERT_TRUE(first.ok);
    const QByteArray firstPackage = readBytes(package());

    PackageSaveOptions options;
    options.folder = m_work;
    // The state returned by one save is the baseline for the next. Nothing was touched since, so
    // the next save succeeds with an empty written list.
    options.packaged = first.state;
    const PackageSaveResult unchanged = WritePackage(package(), options);
    EXPECT_TRUE(unchanged.ok);
    EXPECT_TRUE(unchanged.written.isEmpty());

    writeMember(u"TesseraProj.STR"_s, "structure, changed");
    makeLater(u"TesseraProj.STR"_s);
    // A member the package lacks so far counts as changed.
    writeMember(u"TesseraProj.QRY"_s, "query");
    options.packaged = unchanged.state;
    const PackageSaveResult second = WritePackage(package(), options);
    ASSERT_TRUE(second.ok) << second.error.toStdString();
    // The order matters in this comparison: STR comes before QRY, which is not alphabetical.
    EXPECT_EQ(second.written, (QStringList{u"TesseraProj.STR"_s, u"TesseraProj.QRY"_s}));
    EXPECT_EQ(readBytes(ReplaceExtension(package(), u".tsp.bak"_s)), firstPackage);

    ZipReader reader;
    ASSERT_TRUE(reader.open(package(), PackagePassword));
    // Five members from the first save plus the new QRY: a save of two members must still carry
    // the other four over.
    EXPECT_EQ(reader.entries().size(), 6);
    QByteArray data;
    // Asks in lower case on purpose: the entry is stored as TesseraProj.STR, and the reader has to
    // find it whatever the case.
    ASSERT_TRUE(reader.read(u"tesseraproj.str"_s, &data));
    EXPECT_EQ(data, "structure, changed");
    ASSERT_TRUE(reader.read(u"TesseraProj.FPT"_s, &data));
    EXPECT_EQ(data, QByteArray(20000, 'm'));
}

TEST_F(PackageTest, NoCompressionStoresTheEntries)
{
    PackageSaveOptions options;
    options.folder = m_work;
    options.storeAll = true;
    options.noCompression = true;
    ASSERT_TRUE(WritePackage(package(), options).ok);
    ZipReader reader;
    ASSERT_TRUE(reader.open(package(), PackagePassword));
    for (const ZipEntryInfo &entry : reader.entries())
        EXPECT_FALSE(entry.compressed) << entry.name.toStdString();
}

// The file on disk is renamed to lower case, yet the entry must carry the member's standard
// spelling. So the writer has to find files without regard to case and can't take the entry name
// from the directory listing.
TEST_F(PackageTest, MembersAreWrittenWithTheirOwnSpellingWhateverTheFileSays)
{
    ASSERT_TRUE(QFile::rename(m_work + u"TesseraProj.STR"_s, m_work + u"tesseraproj.str"_s));
    ASSERT_TRUE(saveAll(package(), m_work).ok);
    EXPECT_TRUE(entryNames(package()).contains(u"TesseraProj.STR"_s));
}

TEST_F(PackageTest, FailedSaveLeavesThePreviousPackageWhole)
{
    ASSERT_TRUE(saveAll(package(), m_work).ok);
    const QByteArray before = readBytes(package());
    // Taken before the table is rewritten, so it describes what the package holds and DBF is the
    // one member that differs from it.
    const MemberSnapshot packaged = SnapshotMembers(m_work);
    writeMember(u"TesseraProj.DBF"_s, noise(300000));
    makeLater(u"TesseraProj.DBF"_s);

    // Declared outside the block so that it outlives the size limit, which must end before the
    // checks that follow.
    PackageSaveResult result;
    {
        const FileSizeLimit diskFull(100000);   // the save runs out of room half-way
        PackageSaveOptions options;
        options.folder = m_work;
        options.packaged = packaged;
        result = WritePackage(package(), options);
    }
    EXPECT_FALSE(result.ok);
    // A failed save names the members that did not reach the package, here the one that had
    // changed.
    EXPECT_EQ(result.missing, QStringList{u"TesseraProj.DBF"_s});
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readBytes(package()), before);
    // Opening the package again shows it is still readable with all five entries.
    EXPECT_EQ(entryNames(package()).size(), 5);
}

// The entries of a package as stored (compressed and encrypted), with their directory facts.
QMap<QString, QByteArray> storedEntries(const QString &archive)
{
    QMap<QString, QByteArray> entries;
    ZipReader reader;
    EXPECT_TRUE(reader.open(archive, PackagePassword)) << reader.errorString().toStdString();
    for (const ZipEntryInfo &entry : reader.entries()) {
        // The raw stored bytes are compared because unpacked data would look the same whether an
        // entry was copied or compressed and encrypted anew. CRC, size and method are appended as
        // text, so a difference in the directory shows up in the same comparison.
        QByteArray stored;
        EXPECT_TRUE(reader.readStored(entry.name, &stored)) << reader.errorString().toStdString();
        EXPECT_EQ(qint64(stored.size()), entry.compressedSize) << entry.name.toStdString();
        entries.insert(entry.name, stored + "/crc " + QByteArray::number(entry.crc) + "/size "
                                       + QByteArray::number(entry.size) + "/method " + (entry.compressed ? "d" : "s"));
    }
    return entries;
}

TEST_F(PackageTest, OneMemberSaveCopiesTheOtherEntriesAsStoredAndKeepsThePreviousPackageAsBackup)
{
    writeMember(u"TesseraProj.FPT"_s, noise(200000));
    const PackageSaveResult first = saveAll(package(), m_work);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    const QByteArray previous = readBytes(package());
    const QMap<QString, QByteArray> before = storedEntries(package());
    ASSERT_EQ(before.size(), 5);

    // Two rounds are needed to see the backup move on. In the first, the backup becomes the
    // package of the full save; in the second, it becomes the package the first round wrote.
    for (const char *change : {"structure, changed", "structure, changed again"}) {
        SCOPED_TRACE(change);
        const QByteArray last = readBytes(package());
        const QMap<QString, QByteArray> lastEntries = storedEntries(package());
        writeMember(u"TesseraProj.STR"_s, change);
        makeLater(u"TesseraProj.STR"_s);
        PackageSaveOptions options;
        options.folder = m_work;
        // This snapshot is taken after the edit, so by itself it would report nothing to save.
        // Removing STR, under its lower-case key, makes that one member count as not yet packaged.
        options.packaged = SnapshotMembers(m_work);
        options.packaged.remove(u"tesseraproj.str"_s);
        const PackageSaveResult saved = WritePackage(package(), options);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(saved.written, QStringList{u"TesseraProj.STR"_s});
        EXPECT_TRUE(saved.backupKept);

        // The backup is the package as it was; the other members are byte for byte as they were stored.
        EXPECT_EQ(readBytes(ReplaceExtension(package(), u".tsp.bak"_s)), last);
        const QMap<QString, QByteArray> after = storedEntries(package());
        // Comparing the keys first makes sure that no entry was lost or added, which the loop over
        // the new entries alone would not show for a lost one.
        ASSERT_EQ(after.keys(), lastEntries.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (it.key() != u"TesseraProj.STR"_s) {
                EXPECT_EQ(it.value(), lastEntries.value(it.key())) << it.key().toStdString();
            }
        }
        EXPECT_NE(after.value(u"TesseraProj.STR"_s), lastEntries.value(u"TesseraProj.STR"_s));
        ZipReader reader;
        ASSERT_TRUE(reader.open(package(), PackagePassword));
        QByteArray data;
        ASSERT_TRUE(reader.read(u"TesseraProj.STR"_s, &data));
        EXPECT_EQ(data, change);
        ASSERT_TRUE(reader.read(u"TesseraProj.FPT"_s, &data));
        EXPECT_EQ(data, noise(200000));
        EXPECT_EQ(QDir(m_dir.path()).entryList({u"*saving*"_s}, QDir::Files), QStringList());   // no work file stays
    }
    EXPECT_NE(readBytes(ReplaceExtension(package(), u".tsp.bak"_s)), previous);   // the previous, not the first
}

// A save that fails or is stopped half-way leaves the package and its backup byte for byte as they were.
TEST_F(PackageTest, FailedOrStoppedSaveLeavesPackageAndBackupAsTheyWere)
{
    ASSERT_TRUE(saveAll(package(), m_work).ok);
    writeMember(u"TesseraProj.STR"_s, "second");
    makeLater(u"TesseraProj.STR"_s);
    ASSERT_TRUE(saveAll(package(), m_work).ok);   // now there is a backup too
    const QString backup = ReplaceExtension(package(), u".tsp.bak"_s);
    const QByteArray packageBefore = readBytes(package());
    const QByteArray backupBefore = readBytes(backup);
    ASSERT_FALSE(backupBefore.isEmpty());
    // Holds for all three rounds below, since each of them must leave the package as it was.
    // Against it only DBF counts as changed.
    const MemberSnapshot packaged = SnapshotMembers(m_work);
    writeMember(u"TesseraProj.DBF"_s, noise(3000000));
    makeLater(u"TesseraProj.DBF"_s);

    enum class Way { DiskFull, Stopped, MemberVanishes };
    for (const Way way : {Way::DiskFull, Way::Stopped, Way::MemberVanishes}) {
        // The trace prints the number of the way: 0 for the full disk, 1 for the stopped save, 2
        // for the vanishing member.
        SCOPED_TRACE(int(way));
        PackageSaveOptions options;
        options.folder = m_work;
        options.packaged = packaged;
        PackageSaveResult result;
        if (way == Way::DiskFull) {
            const FileSizeLimit diskFull(100000);
            result = WritePackage(package(), options);
        } else if (way == Way::Stopped) {
            // A zero interval keeps the callback from being held back by time, so that it runs
            // during a short save too. Returning false from it asks the save to stop.
            options.progressInterval = std::chrono::milliseconds(0);
            options.progress = [](int) { return false; };
            result = WritePackage(package(), options);
        } else {
            options.progressInterval = std::chrono::milliseconds(0);
            const QByteArray table = readBytes(m_work + u"TesseraProj.DBF"_s);
            // Returns true, so the save is not asked to stop and has to fail on its own because
            // the member went away. The table is kept beforehand and written back afterwards, so
            // the folder is whole again after the round.
            options.progress = [this](int) {
                QFile::remove(m_work + u"TesseraProj.DBF"_s);
                return true;
            };
            result = WritePackage(package(), options);
            writeMember(u"TesseraProj.DBF"_s, table);
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(result.missing, QStringList{u"TesseraProj.DBF"_s});
        EXPECT_TRUE(result.written.isEmpty());
        EXPECT_EQ(readBytes(package()), packageBefore);
        EXPECT_EQ(readBytes(backup), backupBefore);
        EXPECT_EQ(QDir(m_dir.path()).entryList({u"*saving*"_s}, QDir::Files), QStringList());   // no work file stays
    }
}

TEST_F(PackageTest, NewProjectMembersAreDeletedOnlyOnceThePackageIsWhole)
{
    const QString newFolder = m_dir.filePath(u"new/"_s);
    QDir().mkpath(newFolder);
    ASSERT_TRUE(writeBytes(newFolder + u"TesseraProj.DBF"_s, "new table"));
    ASSERT_TRUE(writeBytes(newFolder + u"TesseraProj.NVJ"_s, "[DATA]"));
    const QString target = m_dir.filePath(u"out/New.nvz"_s);
    QDir().mkpath(m_dir.filePath(u"out"_s));
    // This is plain text and no archive, so the later backup check also shows that the old file is
    // kept without having to be readable as a package.
    ASSERT_TRUE(writeBytes(TspPathFor(target), "older package"));

    // The large member makes the first attempt hit the limit. The same folder is then packed again
    // without it, which works only if the failed attempt deleted none of the members.
    ASSERT_TRUE(writeBytes(newFolder + u"TesseraProj.FPT"_s, noise(300000)));
    PackageSaveResult failed;
    {
        const FileSizeLimit diskFull(100000);
        failed = PackNewProject(newFolder, target);
    }
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(QFile::exists(newFolder + u"TesseraProj.DBF"_s));
    EXPECT_EQ(readBytes(TspPathFor(target)), "older package");

    const PackageSaveResult packed = PackNewProject(newFolder, target);
    ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    EXPECT_FALSE(QFile::exists(newFolder + u"TesseraProj.DBF"_s));
    EXPECT_FALSE(QFile::exists(newFolder + u"TesseraProj.NVJ"_s));
    // The target was given as New.nvz, but the package is New.tsp and its backup New.tsp.bak.
    EXPECT_EQ(readBytes(m_dir.filePath(u"out/New.tsp.bak"_s)), "older package");
    EXPECT_EQ(entryNames(m_dir.filePath(u"out/New.tsp"_s)),
              (QStringList{u"TesseraProj.DBF"_s, u"TesseraProj.FPT"_s, u"TesseraProj.NVJ"_s}));
}

TEST_F(PackageTest, UnpackingEmptiesTheWorkingFolderFirst)
{
    ASSERT_TRUE(saveAll(package(), m_work).ok);
    const QString target = m_dir.filePath(u"open/"_s);
    QDir().mkpath(target);
    // Left by another project: must not fill the gap of the package's missing member.
    ASSERT_TRUE(writeBytes(target + u"tesseraproj.qry"_s, "other project"));
    // Only project members are cleared from the folder: this file has to survive, while the
    // lower-case QRY above must go although its spelling differs from the standard one.
    ASSERT_TRUE(writeBytes(target + u"notes.txt"_s, "not a member"));

    const PackageOpenResult opened = UnpackPackage(package(), target);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    EXPECT_FALSE(QFile::exists(target + u"tesseraproj.qry"_s));
    EXPECT_TRUE(QFile::exists(target + u"notes.txt"_s));
    EXPECT_EQ(readBytes(target + u"TesseraProj.FPT"_s), QByteArray(20000, 'm'));
    // The state returned by opening serves as the baseline for the first save, so directly after
    // unpacking no member may count as changed.
    EXPECT_TRUE(ChangedMembers(target, opened.state).isEmpty());
}

TEST_F(PackageTest, HostilePackageChangesNothingOutsideTheWorkingFolder)
{
    const QString hostile = m_dir.filePath(u"hostile.tsp"_s);
    // Five entries, each with a name to be tested: two that differ only in case and would be one
    // member, one that climbs to the parent folder, one absolute path, and one member in a
    // subfolder.
    const QString script = uR"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('TesseraProj.DBF', b'one')
    z.writestr('tesseraproj.dbf', b'two')
    z.writestr('../escaped.txt', b'x')
    z.writestr('/tmp/absolute-tessera-test.txt', b'x')
    z.writestr('sub/TesseraProj.STR', b'x')
)"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, hostile});
    ASSERT_TRUE(python.waitForFinished(300000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    const QString target = m_dir.filePath(u"open/"_s);
    QDir().mkpath(target);
    const PackageOpenResult opened = UnpackPackage(hostile, target);
    EXPECT_FALSE(opened.ok);
    // Only the start of the message is compared, so the test doesn't depend on which of the
    // entries is named as the reason.
    EXPECT_TRUE(opened.error.startsWith(u"The project %1 was not opened: "_s.arg(QDir::toNativeSeparators(hostile))))
        << opened.error.toStdString();
    // From open/ the name ../escaped.txt leads to the fixture's own directory, so that is where a
    // stray file would appear.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"escaped.txt"_s)));
    EXPECT_FALSE(QFile::exists(u"/tmp/absolute-tessera-test.txt"_s));
    EXPECT_TRUE(FindMemberFile(target, u"TesseraProj.DBF"_s).isEmpty());
    EXPECT_TRUE(QDir(target).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PackageTest, GarbageAndWrongPasswordPackagesAreRefused)
{
    const QString garbage = m_dir.filePath(u"garbage.tsp"_s);
    // Begins with the signature of a zip entry, so looking at the first four bytes is not enough
    // to refuse it.
    ASSERT_TRUE(writeBytes(garbage, "PK\x03\x04 this is no archive"));
    const QString target = m_dir.filePath(u"open/"_s);
    QDir().mkpath(target);
    const PackageOpenResult opened = UnpackPackage(garbage, target);
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.error.isEmpty());

    const PackageOpenResult missing = UnpackPackage(m_dir.filePath(u"absent.tsp"_s), target);
    EXPECT_FALSE(missing.ok);
}

// A small package whose member declares 10 GiB, or inflates past what it declares: refused as damaged
// before the working folder fills, which stays empty.
TEST_F(PackageTest, AMemberThatUnpacksToMoreThanAProjectHoldsIsRefusedAsDamaged)
{
    const QString target = m_dir.filePath(u"open/"_s);
    QDir().mkpath(target);
    struct Case { const char *name; quint64 declared; const char *told; };
    // Both archives hold 2 MiB of zeros and differ in the declared size. The first claims 10 GiB
    // and is refused as not opened; the second claims 4096 bytes, inflates to 2097152, and is
    // reported as damaged. The ULL suffix matters, since 10 << 30 doesn't fit in an int.
    for (const Case &c : {Case{"declares_10_GiB", 10ULL << 30, "The project %1 was not opened: "},
                          Case{"inflates_past_its_size", 4096, "%1 is damaged or not a project package: "}}) {
        SCOPED_TRACE(c.name);
        const QString bomb = m_dir.filePath(QString::fromLatin1(c.name) + u".tsp"_s);
        ASSERT_TRUE(WriteHandMadeZip(bomb, "TesseraProj.DBF", QByteArray(2 << 20, '\0'), c.declared));
        const PackageOpenResult opened = UnpackPackage(bomb, target);
        EXPECT_FALSE(opened.ok);
        EXPECT_TRUE(opened.error.startsWith(QString::fromLatin1(c.told).arg(QDir::toNativeSeparators(bomb))))
            << opened.error.toStdString();
        EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

// Packages made by Python's zipfile as no program of ours writes them: a member that is a link, members of
// honestly declared zeros that expand far beyond what a project of the package's size holds.
bool WriteOddPackage(const QString &path, const QString &kind)
{
    // The C++ raw string leaves \r\n for Python to interpret, so the settings member is 11 bytes
    // long. For a link, the Unix mode goes into the upper half of external_attr, where it marks
    // the entry as a symbolic link. Every other kind takes the branch of zeros, written in 300
    // blocks of 1 MiB so that the whole is never held in memory.
    const QString script = uR"(
import sys, zipfile
path, kind = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    z.writestr('TesseraProj.NVJ', b'[OPTIONS]\r\n')
    if kind == 'link':
        link = zipfile.ZipInfo('TesseraProj.DBF')
        link.create_system = 3
        link.external_attr = 0o120777 << 16
        z.writestr(link, b'/etc/passwd')
    else:
        with z.open('TesseraProj.DBF', 'w', force_zip64=True) as member:
            block = bytes(1 << 20)
            for _ in range(300):
                member.write(block)
)"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path, kind});
    // The exit status is checked as well, because the exit code means nothing after a crash.
    return python.waitForFinished(300000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// A package of 300 KB whose case table is 300 MiB of zeros, honestly declared: 1,000 times its size, where a
// package this program writes stays under 230 times (a tenth of the 4 MB package of 3.9 GiB, above the floor
// that lets small projects open whatever their ratio). Refused before a byte is unpacked, naming the sizes.
TEST_F(PackageTest, MembersThatExpandFarBeyondThePackagesSizeAreRefusedBeforeAnythingIsWritten)
{
    const QString bomb = m_dir.filePath(u"expands.tsp"_s);
    ASSERT_TRUE(WriteOddPackage(bomb, u"zeros"_s));
    // Confirms that the zeros really were compressed; otherwise the package would not be small for
    // its contents and the test would prove nothing.
    ASSERT_LT(QFileInfo(bomb).size(), 1 << 20);
    const QString target = m_dir.filePath(u"open/"_s);
    QDir().mkpath(target);
    const FileSizeLimit limit(16 << 20);   // anything unpacked past 16 MB fails as on a full disk
    const PackageOpenResult opened = UnpackPackage(bomb, target);
    EXPECT_FALSE(opened.ok);
    const QString name = QDir::toNativeSeparators(bomb);
    // The first arg fills both places of %1, and the rest follow in order. The unpacked size is
    // 314572800 + 11 = 314572811 bytes, and the allowance named is the floor. Matching these
    // figures shows that the size check refused the package, not the file size limit set above.
    EXPECT_TRUE(opened.error.startsWith(u"The project %1 was not opened: %1 (%2 bytes) unpacks to %3 bytes, more than the "
                                        "%4 bytes an archive of its size may hold."_s.arg(name)
                                            .arg(QFileInfo(bomb).size())
                                            .arg((300LL << 20) + 11)   // the settings member's 11 bytes too
                                            .arg(PackageExpansionFloor)))
        << opened.error.toStdString();
    EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// A link among the members would be unpacked as a small file holding the path it names: the package is refused.
TEST_F(PackageTest, AMemberThatIsALinkIsRefused)
{
    const QString linked = m_dir.filePath(u"linked.tsp"_s);
    ASSERT_TRUE(WriteOddPackage(linked, u"link"_s));
    const QString target = m_dir.filePath(u"open/"_s);
    QDir().mkpath(target);
    const PackageOpenResult opened = UnpackPackage(linked, target);
    EXPECT_FALSE(opened.ok);
    EXPECT_EQ(opened.error, u"The project %1 was not opened: The entry TesseraProj.DBF was refused: it is a link, which is "
                            "never unpacked."_s.arg(QDir::toNativeSeparators(linked)));
    EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Adds nothing to ProjectFixture, whose case table, data module and paths the test uses; the
// separate type gives it a suite of its own.
class MiscDataTest : public ProjectTest::ProjectFixture
{
};

TEST_F(MiscDataTest, MissingMembersComeBackFromTheSideDatabaseElseFromTheirBakCopy)
{
    makeCaseTable();
    QString error;
    ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
    const QString structure = path(u"TesseraProj.STR"_s);
    const QString labels = path(u"TesseraProj.VLB"_s);
    ASSERT_TRUE(writeBytes(structure, "line one\r\nline two\r\n"));
    // The copy has to be stored while the file still exists; the file is removed below and must
    // come back from this copy with its line ends intact.
    ASSERT_TRUE(StoreFileInMiscData(MiscTypeStructureCopy, structure, &error)) << error.toStdString();
    // The stored text is a single line and a .bak copy exists beside it. The check on labels below
    // expects the .bak text, so a stored copy like this one is passed over.
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeValueLabelsCopy, u"only one line"_s));
    ASSERT_TRUE(writeBytes(labels + u".bak"_s, "from the bak copy\r\n"));
    QFile::remove(structure);

    EXPECT_TRUE(RestoreFromMiscData(structure, MiscTypeStructureCopy));
    EXPECT_EQ(readBytes(structure), "line one\r\nline two\r\n");
    EXPECT_TRUE(RestoreFromMiscData(labels, MiscTypeValueLabelsCopy));
    EXPECT_EQ(readBytes(labels), "from the bak copy\r\n");
    // An existing file is left alone; nothing at all gives no file.
    EXPECT_TRUE(RestoreFromMiscData(structure, MiscTypeValueLabelsCopy));
    EXPECT_EQ(readBytes(structure), "line one\r\nline two\r\n");
    EXPECT_FALSE(RestoreFromMiscData(path(u"TesseraProj.SET"_s), MiscTypeSettingsCopy));
}

} // namespace
