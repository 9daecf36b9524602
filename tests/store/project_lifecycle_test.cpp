#include "store/project/project_lifecycle.h"

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/project/data_module.h"
#include "store/project/early_unpack.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include "support/crashed_side_change.h"
#include "support/peak_memory.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The life cycle of a project without any window: a package of two cases made as a new project is.
class ProjectLifecycleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(WorkingFolder);
        m_dm = std::make_unique<TDM>();
        m_package = m_dir.filePath(u"Study.tsp"_s);
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        QString error;
        ASSERT_TRUE(CreateTable(folder + u"TesseraProj.DBF"_s, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;"_s, &error))
            << error.toStdString();
        {
            DbfTable cases;
            ASSERT_TRUE(cases.open(folder + u"TesseraProj.DBF"_s));
            ASSERT_TRUE(cases.append());
            ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA1"_s));
            ASSERT_TRUE(cases.setValue(u"NAME"_s, u"Anna"_s));
            ASSERT_TRUE(cases.post());
        }
        writeBytes(folder + u"TesseraProj.NVJ"_s, "[OPTIONS]\r\nDescription={NAME} of the study\r\n");
        ASSERT_TRUE(PackNewProject(folder, m_package).ok);
    }

    void TearDown() override
    {
        if (DM) {
            DM->Table1.close();
            DM->CloseSUP();
        }
        m_dm.reset();
    }

    StateScope m_state;
    QTemporaryDir m_dir;
    std::unique_ptr<TDM> m_dm;
    QString m_package;
};

} // namespace

TEST_F(ProjectLifecycleTest, TellsWhereAPackageCannotBeWritten)
{
    const QString file = m_dir.filePath(u"a file"_s);
    writeBytes(file, "x");
    const QString folder = m_dir.filePath(u"folder.tsp"_s);
    QDir().mkpath(folder);
    const struct {
        const char *name;
        QString target;
        QString problem;   // a part of the message; '' for none
    } cases[] = {
        {"writable", m_dir.filePath(u"New.tsp"_s), QString()},
        {"the existing package", m_package, QString()},
        {"missing folder", m_dir.filePath(u"none/New.tsp"_s), u"does not exist"_s},
        {"folder is a file", file + u"/New.tsp"_s, u"is not a folder"_s},
        {"target is a folder", folder, u"is a folder"_s},
    };
    for (const auto &c : cases) {
        const QString problem = SaveTargetProblem(c.target);
        if (c.problem.isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << c.name << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(c.problem)) << c.name << ": " << problem.toStdString();
    }
}

TEST_F(ProjectLifecycleTest, TellsAReadOnlyPackageFromOneThatCannotBeUsed)
{
    const QString readOnly = m_dir.filePath(u"ReadOnly.tsp"_s);
    ASSERT_TRUE(QFile::copy(m_package, readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(CheckPackageAccess(m_package).access, PackageAccess::Writable);
    EXPECT_EQ(CheckPackageAccess(readOnly).access, PackageAccess::ReadOnly);
    EXPECT_FALSE(CheckPackageAccess(readOnly).message.contains(u"being used"_s));
    EXPECT_EQ(CheckPackageAccess(m_dir.filePath(u"none.tsp"_s)).access, PackageAccess::Missing);
    EXPECT_EQ(CheckPackageAccess(m_dir.path()).access, PackageAccess::Unreadable);
    if (::geteuid() != 0) {   // root reads any file
        const QString unreadable = m_dir.filePath(u"Unreadable.tsp"_s);
        ASSERT_TRUE(QFile::copy(m_package, unreadable));
        ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
        const PackageAccessResult access = CheckPackageAccess(unreadable);
        EXPECT_EQ(access.access, PackageAccess::Unreadable);
        EXPECT_TRUE(access.message.contains(u"cannot be read"_s)) << access.message.toStdString();
    }
}

TEST_F(ProjectLifecycleTest, OpensASaveAndAFailedSaveAsLeavesEverythingAsItWas)
{
    ScriptedAnswerer answerer;
    const ProjectOpenResult opened = OpenProjectFiles(m_package);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    EXPECT_FALSE(opened.readOnly);
    EXPECT_EQ(ProjectFile, m_package);
    EXPECT_EQ(SavePath, m_package);
    EXPECT_TRUE(DM->Table1.isOpen());
    EXPECT_EQ(DM->Table1.recordCount(), 1);
    DM->Table1.close();
    DM->CloseSUP();

    const QByteArray before = hashOf(m_package);
    const QString blocker = m_dir.filePath(u"blocker"_s);
    writeBytes(blocker, "x");
    ProjectSaveRequest request;
    request.target = blocker + u"/Copy.tsp"_s;
    request.folder = WorkingFolder;
    request.storeAll = true;
    const PackageSaveResult failed = SaveProjectPackage(request);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(u"is not a folder"_s)) << failed.error.toStdString();
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"TesseraProj.nvj.bak"_s)) << "a refused save touches nothing";
    EXPECT_EQ(hashOf(m_package), before);

    request.target = m_dir.filePath(u"Copy"_s);
    const PackageSaveResult saved = SaveProjectPackage(request);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"Copy.tsp"_s)));
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(ProjectLifecycleTest, AFailedOpenSaysWhyInOneMessage)
{
    const QString truncated = m_dir.filePath(u"Truncated.tsp"_s);
    QFile whole(m_package);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    writeBytes(truncated, whole.read(whole.size() / 2));
    const QString empty = m_dir.filePath(u"Empty.tsp"_s);
    writeBytes(empty, {});
    for (const QString &path : {truncated, empty, m_dir.filePath(u"None.tsp"_s)}) {
        const ProjectOpenResult opened = OpenProjectFiles(path);
        EXPECT_FALSE(opened.ok) << path.toStdString();
        EXPECT_FALSE(opened.error.isEmpty()) << path.toStdString();
        EXPECT_FALSE(DM->Table1.isOpen());
    }
}

TEST_F(ProjectLifecycleTest, RecoveryPacksTheMembersAsTheyStand)
{
    ASSERT_TRUE(UnpackPackage(m_package, WorkingFolder).ok);
    const QString settings = FindMemberFile(WorkingFolder, u"TesseraProj.nvj"_s);
    {
        IniFile ini(settings);
        ASSERT_TRUE(ini.load());
        ASSERT_TRUE(ini.writeString(u"OPTIONS"_s, u"Public File Name"_s, m_package));
        ASSERT_TRUE(ini.writeString(u"OPTIONS"_s, u"Group"_s, u"NAME"_s));
        ASSERT_TRUE(ini.save());
    }
    const QByteArray settingsHash = hashOf(settings);
    {
        ScriptedAnswerer answerer;
        answerer.answerMessages({mrNo});
        const RecoveryResult declined = RecoverWorkingProject(WorkingFolder);
        EXPECT_TRUE(declined.found);
        EXPECT_TRUE(declined.declined);
        EXPECT_FALSE(QFile::exists(declined.package));
    }
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    const RecoveryResult recovered = RecoverWorkingProject(WorkingFolder);
    ASSERT_TRUE(recovered.ok) << recovered.error.toStdString();
    EXPECT_EQ(recovered.package, m_dir.filePath(u"Study (recovered).tsp"_s));
    QTemporaryDir readBack;
    ASSERT_TRUE(UnpackPackage(recovered.package, readBack.path() + u'/').ok);
    EXPECT_EQ(hashOf(FindMemberFile(readBack.path() + u'/', u"TesseraProj.nvj"_s)), settingsHash);
    EXPECT_TRUE(DataFile.isEmpty()) << "recovery opens nothing";
}

namespace {

// A project whose side database holds a table Probe of 300 rows of 'A's and the given notes, saved as
// target with every member, then closed as the program closes a project.
void MakeProjectWithSideData(const QString &source, const QString &target, const QString &notes)
{
    const ProjectOpenResult opened = OpenProjectFiles(source);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    QString error;
    ASSERT_TRUE(DM->StoreMiscData(MiscTypeNotes, notes, &error)) << error.toStdString();
    DM->CloseSUP();
    AddProbeTable(FindMemberFile(WorkingFolder, u"TesseraProj.SUP"_s));
    ProjectSaveRequest request;
    request.target = target;
    request.folder = WorkingFolder;
    request.storeAll = true;
    const PackageSaveResult saved = SaveProjectPackage(request);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    (void)DM->Table1.close();   // nothing was edited
    ASSERT_TRUE(DeleteTempProject(false));
}

} // namespace

TEST_F(ProjectLifecycleTest, AJournalLeftByACrashIsNeverPlayedIntoTheNextProjectOpened)
{
    const QString crashed = m_dir.filePath(u"Crashed.tsp"_s);
    const QString next = m_dir.filePath(u"Next.tsp"_s);
    MakeProjectWithSideData(m_package, crashed, u"notes of the crashed project"_s);
    // Notes that do not compress: the next project's side database is laid out otherwise than the crashed one's.
    QString nextNotes;
    QRandomGenerator random(5);
    for (int i = 0; i < 40000; ++i)
        nextNotes += QChar(u'a' + random.bounded(26));
    MakeProjectWithSideData(m_package, next, nextNotes);

    // The next project opened over what the crash left, and after the start-up declined to recover it.
    for (const bool recoveryDeclined : {false, true}) {
        SCOPED_TRACE(recoveryDeclined ? "recovery declined" : "opened over the leftovers");
        ASSERT_TRUE(UnpackPackage(crashed, WorkingFolder).ok);
        LeaveACrashedSideChange(FindMemberFile(WorkingFolder, u"TesseraProj.SUP"_s));
        if (recoveryDeclined) {
            ScriptedAnswerer answerer;
            answerer.answerMessages({mrNo});
            ASSERT_TRUE(RecoverWorkingProject(WorkingFolder).declined);
            ASSERT_TRUE(DeleteTempProject(true));
            const QStringList left = QDir(WorkingFolder).entryList({u"TesseraProj*"_s}, QDir::Files | QDir::Hidden);
            EXPECT_TRUE(left.isEmpty()) << left.join(u", "_s).toStdString();
        }
        const ProjectOpenResult opened = OpenProjectFiles(next);
        ASSERT_TRUE(opened.ok) << opened.error.toStdString();
        EXPECT_TRUE(DM->GetMiscData(MiscTypeNotes) == nextNotes) << "the next project's notes changed";
        QStringList problems;
        ASSERT_TRUE(DM->DB1.quickCheck(&problems));
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u"; "_s).toStdString();
        const QString side = FindMemberFile(WorkingFolder, u"TesseraProj.SUP"_s);
        (void)DM->Table1.close();   // nothing was edited
        ASSERT_TRUE(DeleteTempProject(false));
        EXPECT_FALSE(QFile::exists(side + u"-journal"_s)) << "closing leaves no journal";
    }
}

TEST_F(ProjectLifecycleTest, RecoveryPlaysTheCrashedProjectsJournalIntoItsOwnSideDatabase)
{
    const QString crashed = m_dir.filePath(u"Crashed.tsp"_s);
    MakeProjectWithSideData(m_package, crashed, u"notes of the crashed project"_s);
    ASSERT_TRUE(UnpackPackage(crashed, WorkingFolder).ok);
    LeaveACrashedSideChange(FindMemberFile(WorkingFolder, u"TesseraProj.SUP"_s));
    const QString side = FindMemberFile(WorkingFolder, u"TesseraProj.SUP"_s);
    {
        // Read without the journal, the file shows the unfinished change half done.
        ASSERT_TRUE(QFile::copy(side, side + u".probe"_s));
        EXPECT_NE(ProbeRows(side + u".probe"_s), qMakePair(300, 300));
        QFile::remove(side + u".probe"_s);
    }

    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    const RecoveryResult recovered = RecoverWorkingProject(WorkingFolder);
    ASSERT_TRUE(recovered.ok) << recovered.error.toStdString();
    EXPECT_TRUE(recovered.notes.isEmpty()) << recovered.notes.join(u' ').toStdString();
    QTemporaryDir readBack;
    ASSERT_TRUE(UnpackPackage(recovered.package, readBack.path() + u'/').ok);
    const QString recoveredSide = FindMemberFile(readBack.path() + u'/', u"TesseraProj.SUP"_s);
    EXPECT_EQ(ProbeRows(recoveredSide), qMakePair(300, 300)) << "the side database as it last stood whole";
    EXPECT_FALSE(QFile::exists(side + u"-journal"_s));
}

namespace {

// The peak resident memory of this process in kB since the last reset, and the reset.
long PeakKilobytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void ResetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

// A small package whose case table holds more records than memory should: refused before the table is read,
// naming the count; the working folder's table is not opened. (A tenth of the 20 million records that built a
// case list of 11.8 GB, still past the budget: the records are short.)
TEST_F(ProjectLifecycleTest, ACaseTableOfMoreRecordsThanMemoryHoldsIsRefusedNamingTheCount)
{
    const QString folder = m_dir.filePath(u"many/"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(UnpackPackage(m_package, folder).ok);
    const QString table = FindMemberFile(folder, u"TesseraProj.DBF"_s);
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const int headerLength = quint8(bytes[8]) | quint8(bytes[9]) << 8;
    const int recordLength = quint8(bytes[10]) | quint8(bytes[11]) << 8;
    ASSERT_EQ(bytes.size(), headerLength + recordLength + 1);
    const qint64 records = 2'000'000;
    ASSERT_GT(records * (recordLength + CaseListBytesPerCase), CaseMemoryBudget);
    {
        QByteArray header = bytes.left(headerLength);
        for (int i = 0; i < 4; ++i)
            header[4 + i] = char((records >> (8 * i)) & 0xFF);
        const QByteArray record = bytes.mid(headerLength, recordLength);
        QByteArray block;
        for (int i = 0; i < 10000; ++i)
            block += record;
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(header);
        for (qint64 i = 0; i < records / 10000; ++i)
            ASSERT_EQ(file.write(block), block.size());
        file.write("\x1A");
        file.close();
    }
    const QString many = m_dir.filePath(u"Many.tsp"_s);
    ASSERT_TRUE(PackNewProject(folder, many).ok);
    ASSERT_LT(QFileInfo(many).size(), 2 << 20);

    ResetPeak();
    const long before = PeakKilobytes();
    const ProjectOpenResult opened = OpenProjectFiles(many);
    const long added = PeakKilobytes() - before;
    EXPECT_FALSE(opened.ok);
    EXPECT_EQ(opened.error, u"The project %1 was not opened: its case table holds 2000000 cases of %2 bytes each, more "
                            "than Tessera can hold in memory (at most %3 cases of that size)."_s
                                .arg(QDir::toNativeSeparators(many))
                                .arg(recordLength)
                                .arg(CaseMemoryBudget / (recordLength + CaseListBytesPerCase)));
    EXPECT_FALSE(DM->Table1.isOpen());
    EXPECT_LT(added, 128 * 1024) << "kB added to the peak while the project was refused";
}

// A case table that does not read is told with the project the user opened, not the working folder's file.
TEST_F(ProjectLifecycleTest, ADamagedCaseTableIsToldWithThePackageOpened)
{
    const QString folder = m_dir.filePath(u"damaged/"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(UnpackPackage(m_package, folder).ok);
    const QString table = FindMemberFile(folder, u"TesseraProj.DBF"_s);
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() - 20));   // the last record cut short
    file.close();
    const QString damaged = m_dir.filePath(u"Damaged.tsp"_s);
    ASSERT_TRUE(PackNewProject(folder, damaged).ok);

    const ProjectOpenResult opened = OpenProjectFiles(damaged);
    EXPECT_FALSE(opened.ok);
    EXPECT_TRUE(opened.error.startsWith(u"The project %1 was not opened: its case table cannot be read. "_s
                                            .arg(QDir::toNativeSeparators(damaged))))
        << opened.error.toStdString();
    EXPECT_FALSE(opened.error.contains(QDir::cleanPath(WorkingFolder))) << opened.error.toStdString();
}

namespace {

// A zlib stream of lines lines of width 'x's, made piece by piece.
QByteArray DeflatedLines(qint64 lines, int width)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, 9), Z_OK);
    const QByteArray line = QByteArray(width, 'x') + '\n';
    const qint64 perBlock = (1 << 20) / line.size();
    const QByteArray block = line.repeated(int(perBlock));
    QByteArray out;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 left = lines;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const qint64 count = std::min(left, perBlock);
        left -= count;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(block.constData()));
        stream.avail_in = uInt(count * line.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            status = deflate(&stream, left > 0 ? Z_NO_FLUSH : Z_FINISH);
            out.append(buffer.constData(), buffer.size() - qsizetype(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// Gives the side database at path a settings copy (misc type 9) of the stored bytes, as a hostile writer would.
void StoreRawSettingsCopy(const QString &path, const QByteArray &stored)
{
    {
        SideDatabase database;
        ASSERT_TRUE(OpenSideDatabase(database, path, SideNewPages{u"Anna"_s, path}).ok);
    }
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_stmt *insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO Miscdata (Type, Content) VALUES (9, ?1)", -1, &insert, nullptr), SQLITE_OK);
    sqlite3_bind_blob(insert, 1, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

} // namespace

// A package of a few dozen KB without its settings member, whose side database holds a copy of the settings
// that inflates to 160 MiB of lines: restoring it took gigabytes before any window came. The copy is read
// piece by piece, refused past what a settings file holds, naming the member, and nothing is written beside
// the case table. A copy of a few lines still comes back as the member.
TEST_F(ProjectLifecycleTest, ASideDatabaseCopyPastWhatItsMemberHoldsIsRefusedNamingIt)
{
    const QString folder = m_dir.filePath(u"restore/"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(UnpackPackage(m_package, folder).ok);
    ASSERT_TRUE(QFile::remove(FindMemberFile(folder, u"TesseraProj.nvj"_s)));
    StoreRawSettingsCopy(folder + u"TesseraProj.SUP"_s, DeflatedLines(1600000, 100));
    const QString restored = m_dir.filePath(u"Restored.tsp"_s);
    ASSERT_TRUE(PackNewProject(folder, restored).ok);
    EXPECT_LT(QFileInfo(restored).size(), 64 * 1024);

    QElapsedTimer clock;
    clock.start();
    const PeakMemoryWatch memory;
    const ProjectOpenResult opened = OpenProjectFiles(restored);
    if (memory.available())
        EXPECT_LT(memory.addedMegabytes(), 512);
    EXPECT_LT(clock.elapsed(), 10000) << "ms";
    EXPECT_FALSE(opened.ok);
    EXPECT_EQ(opened.error, u"The project %1 was not opened: the copy of TesseraProj.nvj kept in its side database unpacks "
                            "to more than 16 MB, more than a file of its kind holds."_s.arg(QDir::toNativeSeparators(restored)));
    EXPECT_TRUE(QDir(WorkingFolder).entryList({u"TesseraProj.nvj*"_s}, QDir::Files | QDir::Hidden).isEmpty());
    DM->CloseSUP();

    // Three lines of settings in the copy: the member comes back from it.
    ASSERT_TRUE(UnpackPackage(m_package, folder).ok);   // packing took the members away
    ASSERT_TRUE(QFile::remove(FindMemberFile(folder, u"TesseraProj.nvj"_s)));
    StoreRawSettingsCopy(folder + u"TesseraProj.SUP"_s, [] {
        QByteArray packed;
        QString error;
        EXPECT_TRUE(SideDeflate("[OPTIONS]\r\nDescription=from the copy\n\n", 9, &packed, &error));
        return packed;
    }());
    const QString small = m_dir.filePath(u"Small.tsp"_s);
    ASSERT_TRUE(PackNewProject(folder, small).ok);
    const ProjectOpenResult reopened = OpenProjectFiles(small);
    ASSERT_TRUE(reopened.ok) << reopened.error.toStdString();
    IniFile settings(FindMemberFile(WorkingFolder, u"TesseraProj.nvj"_s));
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Description"_s), u"from the copy"_s);
}

// The package the program was started on, unpacked while the windows were built: the opening of that package
// takes its members (the same as unpacking gives), and nothing else does; whatever happens, the early unpacking
// is over and its folder gone.
TEST_F(ProjectLifecycleTest, AnEarlyUnpackingIsTakenByTheOpeningOfItsOwnPackageOnly)
{
    const QString early = EarlyUnpackFolder();
    const QString target = m_dir.filePath(u"target/"_s);
    QDir().mkpath(target);
    const QString copy = m_dir.filePath(u"Copy.tsp"_s);
    ASSERT_TRUE(QFile::copy(m_package, copy));

    // Its own package: the members, as unpacking gives them.
    StartEarlyUnpack(m_package, early);
    std::optional<PackageOpenResult> taken = TakeEarlyUnpack(m_package, target);
    ASSERT_TRUE(taken.has_value());
    ASSERT_TRUE(taken->ok);
    EXPECT_FALSE(QFileInfo::exists(early));
    const QString unpacked = m_dir.filePath(u"unpacked/"_s);
    QDir().mkpath(unpacked);
    ASSERT_TRUE(UnpackPackage(m_package, unpacked).ok);
    const QStringList members = QDir(unpacked).entryList(QDir::Files);
    EXPECT_EQ(QDir(target).entryList(QDir::Files), members);
    for (const QString &member : members)
        EXPECT_EQ(hashOf(target + member), hashOf(unpacked + member)) << member.toStdString();
    EXPECT_TRUE(ChangedMembers(target, taken->state).isEmpty());
    EXPECT_FALSE(TakeEarlyUnpack(m_package, target).has_value()) << "taken once";

    // Another package, or its own package changed since: left to the opening.
    StartEarlyUnpack(m_package, early);
    EXPECT_FALSE(TakeEarlyUnpack(copy, target).has_value());
    EXPECT_FALSE(QFileInfo::exists(early));
    StartEarlyUnpack(copy, early);
    {
        QFile changed(copy);
        ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
        ASSERT_TRUE(changed.setFileTime(changed.fileTime(QFileDevice::FileModificationTime).addSecs(10),
                                        QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(TakeEarlyUnpack(copy, target).has_value());
    EXPECT_FALSE(QFileInfo::exists(early));

    // A package that cannot be unpacked: the opening unpacks it itself and says why, as ever.
    const QString truncated = m_dir.filePath(u"Truncated.tsp"_s);
    {
        QFile whole(m_package);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        writeBytes(truncated, whole.read(whole.size() / 2));
    }
    StartEarlyUnpack(truncated, early);
    const ProjectOpenResult refused = OpenProjectFiles(truncated);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(early));

    // Stopped while it waits: over either way; a stopped unpacking is a failure that says so and leaves nothing,
    // one that had ended already gives the members.
    StartEarlyUnpack(m_package, early);
    const std::optional<PackageOpenResult> stopped = TakeEarlyUnpack(m_package, target, [](int) { return false; });
    ASSERT_TRUE(stopped.has_value());
    if (stopped->ok)
        EXPECT_EQ(QDir(target).entryList(QDir::Files), members);
    else {
        EXPECT_FALSE(stopped->error.isEmpty());
        EXPECT_TRUE(QDir(target).entryList(QDir::Files).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(early));

    // The opening of its own package opens the project from it.
    StartEarlyUnpack(m_package, early);
    const ProjectOpenResult opened = OpenProjectFiles(m_package);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    EXPECT_EQ(DM->Table1.recordCount(), 1);
    EXPECT_EQ(DM->Table1.value(u"NAME"_s).toString(), u"Anna"_s);
    EXPECT_FALSE(QFileInfo::exists(early));
}

// An early unpacking never taken is removed at the end, and so is what a run that ended abruptly left.
TEST_F(ProjectLifecycleTest, AnEarlyUnpackingNeverTakenIsRemoved)
{
    const QString early = EarlyUnpackFolder();
    StartEarlyUnpack(m_package, early);
    DiscardEarlyUnpack();
    EXPECT_FALSE(QFileInfo::exists(early));
    EXPECT_FALSE(TakeEarlyUnpack(m_package, WorkingFolder).has_value());

    QDir().mkpath(early);
    writeBytes(early + u"TesseraProj.DBF"_s, "left by a crash");
    DiscardEarlyUnpack();
    EXPECT_FALSE(QFileInfo::exists(early));
}
