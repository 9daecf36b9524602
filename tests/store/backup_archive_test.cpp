/*
 * Checks how a project is saved into a ZIP archive and brought back: the names proposed, the files
 * that belong to it, and what is left on disk when something fails. On the way back PlanRestore
 * compares an archive with a target folder without writing, and ExtractBackupArchive does the
 * writing. Some archives are made or read by outside programs, so that the writer and the reader
 * are not tested against each other alone. The cases of refused restores look at the folder
 * afterwards, because a refusal must leave nothing behind.
 */
#include "store/project/backup_archive.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"

#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Makes the missing parent folders and treats a short write as a failure, so a test can assert
// that its starting files are complete.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty. The tests that call this directly expect some text,
// so a missing file cannot satisfy them.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A ZIP archive with the raw entry names given, written by Python so that names our writer refuses can be made.
bool writeRawArchive(const QString &archive, const QStringList &names)
{
    // The names are put between single quotes as they are, so they must hold no quote, backslash
    // or line break. Each entry gets the content "x", which the restore tests look for later.
    QString script = u"import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"_s;
    for (const QString &name : names)
        script += u"z.writestr(%1,'x')\n"_s.arg(u"'"_s + name + u"'"_s);
    script += u"z.close()\n"_s;
    // With -c the script is the program and the archive path becomes sys.argv[1]. If Python is
    // absent or ends with an error the result is false, and the test stops at its assertion.
    const Peer peer = runPeer(u"/usr/bin/python3"_s, {u"-c"_s, script, archive});
    return peer.ran && peer.exitCode == 0;
}

} // namespace

TEST(BackupArchive, ProposedNames)
{
    // Date and language are passed in, so the expected names do not depend on the day or the
    // machine.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate march5(2024, 3, 5);
    EXPECT_EQ(BackupArchiveName(u"/p/Study.tsp"_s, false, march5, english), u"/p/Study.ZIP"_s);
    EXPECT_EQ(BackupArchiveName(u"/p/Study.tsp"_s, true, march5, english), u"/p/Study (March 05, 2024).ZIP"_s);
    // Only the last extension is dropped, so the dot inside My.Study stays.
    EXPECT_EQ(BackupArchiveName(u"/p/My.Study.tsp"_s, true, QDate(2025, 12, 31), english),
              u"/p/My.Study (December 31, 2025).ZIP"_s);
    // The month is named in the interface language.
    EXPECT_EQ(BackupArchiveName(u"/p/S.tsp"_s, true, march5, QLocale(QLocale::French)), u"/p/S (mars 05, 2024).ZIP"_s);

    struct Case { QString typed; QString saved; };
    // A typed extension is replaced and a missing one is added. The dot in the folder b.d is not
    // taken for the start of an extension, and a proposed name with its date passes through
    // unchanged.
    const Case cases[] = {
        {u"/b/copy.zip"_s, u"/b/copy.ZIP"_s},
        {u"/b/copy.7z"_s, u"/b/copy.ZIP"_s},
        {u"/b/copy"_s, u"/b/copy.ZIP"_s},
        {u"/b.d/copy"_s, u"/b.d/copy.ZIP"_s},
        {u"/b/Study (March 05, 2024).ZIP"_s, u"/b/Study (March 05, 2024).ZIP"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ForceZipExtension(c.typed), c.saved) << c.typed.toStdString();
}

TEST(BackupArchive, RestoredProjectIsTheLastSettingsEntry)
{
    // A package by itself has no settings entry, so the name is empty. Of the two settings files
    // below the later one wins, and its extension counts in capitals too.
    EXPECT_EQ(RestoredProjectName({u"Study.tsp"_s}), QString());
    EXPECT_EQ(RestoredProjectName({u"a/Old.nvj"_s, u"a/Old.DBF"_s, u"b/TesseraProj.NVJ"_s, u"b/x.dbf"_s}),
              u"b/TesseraProj.NVJ"_s);
}

// Each test works in its own temporary folder, deleted with the fixture. The path function only
// forms a name in that folder and creates nothing.
class BackupFiles : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(BackupFiles, ArchiveHoldsThePackageOnceReadableByOutsideReaders)
{
    // Mostly the letter a, with another letter set at every seventh place: not uniform, yet
    // regular enough that compressing it must pay, as checked below.
    QByteArray package(200000, 'a');
    for (int i = 0; i < package.size(); i += 7)
        package[i] = char('a' + i % 26);
    ASSERT_TRUE(writeFile(path(u"Study.tsp"_s), package));
    EXPECT_EQ(BackupSourceFiles(path(u"Study.tsp"_s)), QStringList{path(u"Study.tsp"_s)});

    const QString zip = path(u"backups/Study (March 05, 2024).ZIP"_s);
    // The folder has to exist beforehand, since writing an archive into a missing one fails, as a
    // later test shows.
    QDir().mkpath(path(u"backups"_s));
    const BackupResult result = WriteBackupArchive(path(u"Study.tsp"_s), zip, 9);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    ZipReader reader;
    ASSERT_TRUE(reader.open(zip));
    ASSERT_EQ(reader.entries().size(), 1);
    // The entry has the bare file name without the folder it came from, so it can be restored
    // anywhere.
    EXPECT_EQ(reader.entries().at(0).name, u"Study.tsp"_s);
    EXPECT_FALSE(reader.entries().at(0).encrypted);
    EXPECT_TRUE(reader.entries().at(0).compressed);

    const Peer list = runPeer(u"/usr/bin/unzip"_s, {u"-l"_s, zip});
    ASSERT_TRUE(list.ran);
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_TRUE(list.out.contains("Study.tsp")) << list.out.toStdString();
    const Peer python = runPeer(u"/usr/bin/python3"_s,
        {u"-c"_s, u"import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\ni=z.infolist()[0]\n"
                  u"print(i.filename, i.file_size, i.compress_type, i.flag_bits & 1, z.testzip())"_s, zip});
    ASSERT_TRUE(python.ran);
    // After name and size, 8 is the deflate method and 0 says that the entry is not encrypted.
    // None means that Python read all the data and found no wrong checksum.
    EXPECT_EQ(python.out.trimmed(), "Study.tsp 200000 8 0 None");
}

TEST_F(BackupFiles, SettingsFileProjectTakesItsPackageAlong)
{
    ASSERT_TRUE(writeFile(path(u"Study.nvj"_s), "[OPTIONS]\r\n"));
    ASSERT_TRUE(writeFile(path(u"Study.tsp"_s), "package"));
    // The settings file comes first, followed by the package of the same base name beside it.
    EXPECT_EQ(BackupSourceFiles(path(u"Study.nvj"_s)), (QStringList{path(u"Study.nvj"_s), path(u"Study.tsp"_s)}));
    // A project that does not exist gives an empty list rather than its own name.
    EXPECT_EQ(BackupSourceFiles(path(u"Gone.tsp"_s)), QStringList());
}

TEST_F(BackupFiles, FailedWriteKeepsThePreviousArchive)
{
    const QString zip = path(u"b.ZIP"_s);
    // Stands for the last good backup, which a failed attempt must not touch.
    ASSERT_TRUE(writeFile(zip, "earlier"));
    const BackupResult missing = WriteBackupArchive(path(u"Gone.tsp"_s), zip, 9);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
    EXPECT_EQ(readFile(zip), "earlier");

    ASSERT_TRUE(writeFile(path(u"S.tsp"_s), "package"));
    const BackupResult noFolder = WriteBackupArchive(path(u"S.tsp"_s), path(u"none/b.ZIP"_s), 9);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.isEmpty());
    // Source and target are the same file here. Writing the archive would destroy the very project
    // it should save, so this is refused.
    const BackupResult itself = WriteBackupArchive(path(u"S.tsp"_s), path(u"S.tsp"_s), 9);
    EXPECT_FALSE(itself.ok);
    EXPECT_EQ(readFile(path(u"S.tsp"_s)), "package");
}

TEST_F(BackupFiles, RestorePlansAndExtracts)
{
    // A backup of an unpacked project in a sub-folder: its settings file names the project.
    const QString archive = path(u"unpacked.zip"_s);
    ASSERT_TRUE(writeRawArchive(archive, {u"proj/TesseraProj.dbf"_s, u"proj/TesseraProj.nvj"_s}));
    // This folder does not exist yet: a plan can be made without it, and the restore creates it.
    const QString target = path(u"target"_s);
    RestorePlan plan = PlanRestore(archive, target);
    ASSERT_TRUE(plan.ok) << plan.error.toStdString();
    // The name keeps its folder inside the archive, so joined to the target it leads to the
    // restored project.
    EXPECT_EQ(plan.projectName, u"proj/TesseraProj.nvj"_s);
    EXPECT_TRUE(plan.existing.isEmpty());

    RestoreResult restored = ExtractBackupArchive(archive, target);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(restored.written, 2);
    EXPECT_EQ(readFile(target + u"/proj/TesseraProj.nvj"_s), "x");

    // Restoring again: the files that would be replaced are named, and replaced.
    ASSERT_TRUE(writeFile(target + u"/proj/TesseraProj.nvj"_s, "changed"));
    plan = PlanRestore(archive, target);
    ASSERT_TRUE(plan.ok);
    // Both files are listed, although only one was changed: a file counts because its name is
    // taken, whatever it contains.
    EXPECT_EQ(plan.existing.size(), 2);
    restored = ExtractBackupArchive(archive, target);
    ASSERT_TRUE(restored.ok);
    EXPECT_EQ(readFile(target + u"/proj/TesseraProj.nvj"_s), "x");
}

TEST_F(BackupFiles, HostileArchiveRestoresNothing)
{
    const QString target = path(u"target"_s);
    QDir().mkpath(target);
    // The names leave the target by climbing up, by an absolute path, and by climbing up from a
    // sub-folder. In the first two archives ok.txt stands before the bad name, so a restore that
    // checked each entry just before writing it would already have left that file behind.
    for (const QStringList &names : {QStringList{u"ok.txt"_s, u"../escaped.txt"_s},
                                     QStringList{u"ok.txt"_s, u"/tmp/absolute-p35.txt"_s},
                                     QStringList{u"a/../../escaped.txt"_s}}) {
        const QString archive = path(u"hostile.zip"_s);
        // If Python failed, the archive of the round before would otherwise still be there.
        QFile::remove(archive);
        ASSERT_TRUE(writeRawArchive(archive, names));
        const RestorePlan plan = PlanRestore(archive, target);
        EXPECT_FALSE(plan.ok) << names.join(u',').toStdString();
        EXPECT_FALSE(plan.error.isEmpty());
        const RestoreResult restored = ExtractBackupArchive(archive, target);
        EXPECT_FALSE(restored.ok);
        // Seen from the target, both climbing names lead to this one place in the test's own
        // folder.
        EXPECT_FALSE(QFileInfo::exists(path(u"escaped.txt"_s)));
        EXPECT_FALSE(QFileInfo::exists(target + u"/ok.txt"_s));
    }
    EXPECT_FALSE(QFileInfo::exists(u"/tmp/absolute-p35.txt"_s));

    const QString damaged = path(u"damaged.zip"_s);
    // Begins with the signature of a ZIP entry but has no valid structure after it, so looking at
    // the first bytes alone would not be enough to refuse it.
    ASSERT_TRUE(writeFile(damaged, "PK\x03\x04 not really"));
    EXPECT_FALSE(PlanRestore(damaged, target).ok);
}

namespace {

// Every file and folder below root with its bytes ("<folder>" for a folder, "<link>" for a link).
QMap<QString, QByteArray> folderState(const QString &root)
{
    QMap<QString, QByteArray> state;
    // Hidden and System bring in dot files and links that lead nowhere, so no leftover of a
    // restore goes unseen.
    QDirIterator all(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        const QFileInfo info(path);
        // The link is asked about first, because isDir follows links and would report a link to a
        // folder as a folder. Relative names keep the result free of the place of the root.
        state.insert(QDir(root).relativeFilePath(path),
                     info.isSymLink() ? "<link>"_ba : info.isDir() ? "<folder>"_ba : readFile(path));
    }
    return state;
}

// One starting state of the target folder, with the words that the refusal has to contain.
struct ClashCase
{
    const char *name;
    QStringList before;    // files in the folder before the restore ("name=bytes")
    QString reason;        // what the message must say
};

class BackupRestoreClash : public testing::TestWithParam<ClashCase>
{};

} // namespace

// A restore that cannot find a place for every file writes nothing (the settings file is not replaced, no
// Notes appears) and says which file stands where a folder is needed.
TEST_P(BackupRestoreClash, LeavesTheFolderAsItWasAndSaysWhy)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"target"_s);
    QDir().mkpath(target);
    // The text before the first equals sign is the file name and all the rest is its content, so
    // the content may hold such signs itself.
    for (const QString &file : GetParam().before)
        ASSERT_TRUE(writeFile(target + u'/' + file.section(u'=', 0, 0), file.section(u'=', 1).toUtf8()));
    // Taken after the starting files are written and compared after each attempt, so both new and
    // changed files would show.
    const QMap<QString, QByteArray> before = folderState(target);
    const QString archive = TestDataFolder() + u"/backup/file_and_folder_named_alike.ZIP"_s;

    const RestorePlan plan = PlanRestore(archive, target);
    EXPECT_FALSE(plan.ok);
    EXPECT_TRUE(plan.error.contains(GetParam().reason)) << plan.error.toStdString();
    // A clash of names is not a path that leaves the target, and the message must not confuse the
    // two.
    EXPECT_FALSE(plan.error.contains(u"outside the folder"_s)) << plan.error.toStdString();
    const RestoreResult restored = ExtractBackupArchive(archive, target);
    EXPECT_FALSE(restored.ok);
    EXPECT_EQ(restored.written, 0);
    EXPECT_TRUE(restored.error.contains(GetParam().reason)) << restored.error.toStdString();
    EXPECT_EQ(folderState(target), before);

    // The extractor under the restore holds to the same: the plan is checked before anything is written.
    ExtractOptions options;
    // With overwriting allowed, the settings file already in the folder cannot be the reason for
    // the refusal, which leaves the clash.
    options.overwrite = true;
    options.allowFolders = true;
    const ExtractResult extracted = ExtractArchive(archive, target, options);
    EXPECT_FALSE(extracted.ok());
    EXPECT_EQ(extracted.written, 0);
    EXPECT_TRUE(extracted.error.contains(GetParam().reason)) << extracted.error.toStdString();
    EXPECT_EQ(folderState(target), before);
}

// The clash lies within the archive, so it is refused with an empty folder too. The last argument
// turns the name of each case into part of the test name, so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    BackupArchive, BackupRestoreClash,
    testing::Values(ClashCase{"FileAndFolderInTheArchive", {u"TesseraProj.nvj=settings before"_s},
                              u"the archive also holds a file Notes, where this entry needs a folder of that name."_s},
                    ClashCase{"EmptyFolder", {}, u"the archive also holds a file Notes"_s}),
    [](const auto &info) { return std::string(info.param.name); });

// A file of the folder where the archive needs a folder: named as it is.
TEST(BackupArchive, AFileOfTheFolderWhereAFolderIsNeededIsNamed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"target"_s);
    ASSERT_TRUE(writeFile(target + u"/Notes"_s, "a file of the user"));
    const QString archive = dir.filePath(u"notes.zip"_s);
    // The settings file comes first and would fit; only the second entry needs a folder where the
    // user's file stands. The comparison at the end shows that the first was not written either.
    ASSERT_TRUE(writeRawArchive(archive, {u"TesseraProj.nvj"_s, u"Notes/today.txt"_s}));
    const QMap<QString, QByteArray> before = folderState(target);
    const RestoreResult restored = ExtractBackupArchive(archive, target);
    EXPECT_FALSE(restored.ok);
    // The words differ from those for a clash inside the archive, so the user can tell that a file
    // in the target folder is in the way.
    EXPECT_TRUE(restored.error.contains(u"Notes is a file, where this entry needs a folder of that name."_s))
        << restored.error.toStdString();
    EXPECT_EQ(folderState(target), before);
}
