/*
 * Builds new projects as loose files in the import work folder, turns them into packages and
 * checks the result at both ends. A WorkBaseBuilder goes through create, appendCase and finish;
 * PackageNewProject then packs what lies in the folder, and CreateNewProject also hands the
 * finished package to an opening callback. After a success the tests read the project back through
 * the global DM, the variable list and the settings file. After a failure they check that the
 * callback was not called and that the target still holds its old bytes with no .bak beside it.
 */
#include "store/project/project_creation.h"

#include "platform/table/dbf_table.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/project/data_module.h"
#include "store/project/project_lifecycle.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include "project_fixture.h"
#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using ProjectTest::readBytes;
using ProjectTest::writeBytes;

// A new project built in the import work folder and made into a package beside a temporary folder.
class ProjectCreationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(WorkingFolder);
        // The tests reach the data module through the global DM; m_dm just holds it for the length
        // of one test.
        m_dm = std::make_unique<TDM>();
        m_target = m_dir.filePath(u"Survey.tsp"_s);
        // Members left by an earlier test would pass for part of this one's work base, and some
        // tests expect the folder to hold no files.
        ASSERT_TRUE(ClearImportWorkFolder());
    }

    // This runs even when an ASSERT in SetUp stopped it before the data module was made, hence the
    // check of DM. The tables are closed while the module that holds them still exists.
    void TearDown() override
    {
        if (DM) {
            DM->Table1.close();
            DM->CloseSUP();
        }
        m_dm.reset();
    }

    // Four variables of different kinds and two cases.
    static QList<NewVariable> variables()
    {
        NewVariable name{u"NAME"_s, NewVariableKind::Text, 12, 0, 0, u"Name of the respondent"_s, {}, {}, {}, {}};
        // The missing value 99 and its label are there to be found again in the opened project, as
        // Missing1 and ValueLabels.
        NewVariable age{u"AGE"_s, NewVariableKind::Integer, 0, 0, 0, u"Age"_s, {u"99 = 'no answer'"_s}, u"99"_s, {}, {}};
        // The 2 is the number of decimals, which FindVarInfo must give back after opening.
        NewVariable score{u"SCORE"_s, NewVariableKind::Number, 0, 2, 0, u"Score"_s, {}, {}, {}, {}};
        NewVariable born{u"BORN"_s, NewVariableKind::Date, 0, 0, 0, u"Born"_s, {}, {}, {}, {}};
        NewVariable story{u"STORY"_s, NewVariableKind::LongText, 0, 0, 0, u"Story"_s, {}, {}, {}, {}};
        return {name, age, score, born, story};
    }

    // A failed ASSERT in here leaves this helper but not the test that called it; the test goes on
    // and fails at its own next check.
    void buildWorkBase()
    {
        WorkBaseBuilder builder(ImportWorkFolder());
        QString error;
        ASSERT_TRUE(builder.create(variables(), &error)) << error.toStdString();
        // The ë and the line break inside the long text are there to show that neither is changed
        // on the way through the table and the package.
        ASSERT_TRUE(builder.appendCase({u"Zoë"_s, 34, 12.75, QDate(1990, 2, 3), u"Once\r\nupon a time"_s}, &error))
            << error.toStdString();
        // An empty QVariant means no value, so AGE and SCORE must read back as null and not as 0.
        // The list ends at BORN: a case may give fewer values than there are variables.
        ASSERT_TRUE(builder.appendCase({u"Ben"_s, QVariant(), QVariant(), QVariant()}, &error)) << error.toStdString();
        ASSERT_TRUE(builder.finish(&error)) << error.toStdString();
        EXPECT_EQ(builder.caseCount(), 2);
    }

    // Opens the package as the program does, without a window.
    static bool openPackage(const QString &package)
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns bool.
        const ProjectOpenResult opened = OpenProjectFiles(package);
        EXPECT_TRUE(opened.ok) << opened.error.toStdString();
        return opened.ok;
    }

    // Declared first, so it is destroyed last, after the folder and the data module.
    StateScope m_state;
    QTemporaryDir m_dir;
    std::unique_ptr<TDM> m_dm;
    QString m_target;
};

} // namespace

TEST_F(ProjectCreationTest, ABuiltWorkBaseBecomesAnOpenProjectWithItsSourceRecorded)
{
    buildWorkBase();
    // Capitals and a blank in the path show whether the source is recorded exactly as given.
    const QString source = m_dir.filePath(u"Data/Survey Results.CSV"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    // These are 9 bytes, line feed included: the size expected in the last part of the Source key
    // below.
    ASSERT_TRUE(writeBytes(source, "name,age\n"));

    const NewProjectResult made = CreateNewProject({ImportWorkFolder(), m_target, source, {}}, openPackage);
    ASSERT_TRUE(made.ok) << made.error.toStdString();
    EXPECT_EQ(made.package, m_target);
    EXPECT_EQ(made.fields, (QStringList{u"NAME"_s, u"AGE"_s, u"SCORE"_s, u"BORN"_s, u"STORY"_s}));
    // The members left the work folder once packed.
    EXPECT_TRUE(FindMemberFile(ImportWorkFolder(), u"TesseraProj.DBF"_s).isEmpty());

    // The open project holds the cases, the descriptions, the labels and the missing value.
    DbfTable &table = DM->Table1;
    ASSERT_TRUE(table.isOpen());
    ASSERT_EQ(table.recordCount(), 2);
    ASSERT_TRUE(table.first());
    // No variable of this name was given to the builder; it adds the case key field itself and
    // fills it for each case.
    EXPECT_TRUE(table.asString(u"R3C_N0"_s).startsWith(u'^'));
    EXPECT_EQ(table.asString(u"NAME"_s).trimmed(), u"Zoë"_s);
    EXPECT_EQ(table.value(u"AGE"_s).toInt(), 34);
    EXPECT_DOUBLE_EQ(table.value(u"SCORE"_s).toDouble(), 12.75);
    EXPECT_EQ(table.value(u"BORN"_s).toDate(), QDate(1990, 2, 3));
    EXPECT_EQ(QString::fromUtf8(table.blob(table.fieldIndex(u"STORY"_s))), u"Once\r\nupon a time"_s);
    ASSERT_TRUE(table.next());
    EXPECT_TRUE(table.isNull(table.fieldIndex(u"AGE"_s)));
    EXPECT_TRUE(table.isNull(table.fieldIndex(u"SCORE"_s)));
    // ASSERT stops the test here, since the lines below dereference the pointer.
    ASSERT_NE(FindVarInfo(u"AGE"_s), nullptr);
    EXPECT_EQ(FindVarInfo(u"AGE"_s)->ShortDescription, u"Age"_s);
    EXPECT_EQ(FindVarInfo(u"AGE"_s)->ValueLabels, QStringList{u"99 = 'no answer'"_s});
    EXPECT_EQ(FindVarInfo(u"AGE"_s)->Missing1, u"99"_s);
    EXPECT_EQ(FindVarInfo(u"SCORE"_s)->Decimals, 2);
    // For a long text variable Decimals does not count digits; it holds the kind of document.
    EXPECT_EQ(FindVarInfo(u"STORY"_s)->Decimals, DocumentKindDocument);
    EXPECT_EQ(FindVarInfo(u"NAME"_s)->ShortDescription, u"Name of the respondent"_s);

    // [MONITOR] names the source with its case kept, its size and the fields.
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"MONITOR"_s, u"Monitor file"_s), source);
    // The key has four parts parted by tabs: the word File, the path, a part not compared here,
    // and the size in bytes.
    const QStringList sourceKey = settings.readString(u"MONITOR"_s, u"Source"_s).split(u'\t');
    ASSERT_EQ(sourceKey.size(), 4);
    EXPECT_EQ(sourceKey.at(0), u"File"_s);
    EXPECT_EQ(sourceKey.at(1), source);
    EXPECT_EQ(sourceKey.at(3), u"9"_s);
    // Each name is followed by a tab, the last one too, so splitting this at tabs gives an empty
    // sixth part.
    EXPECT_EQ(settings.readString(u"MONITOR"_s, u"Fields"_s), u"NAME\tAGE\tSCORE\tBORN\tSTORY\t"_s);

    // An outside reader opens the package: the members are spelled as the project names them.
    QTemporaryDir outside;
    const Peer unzip = runPeer(u"/usr/bin/unzip"_s, {u"-l"_s, m_target});
    // Where unzip could not be run this part is passed over and the test still counts. The names
    // are compared with their case.
    if (unzip.ran) {
        EXPECT_TRUE(unzip.out.contains("TesseraProj.DBF")) << unzip.out.toStdString();
        EXPECT_TRUE(unzip.out.contains("TesseraProj.STR")) << unzip.out.toStdString();
        EXPECT_TRUE(unzip.out.contains("TesseraProj.NVJ")) << unzip.out.toStdString();
    }
}

TEST_F(ProjectCreationTest, AnExistingTargetIsKeptAsBakOnlyOnceTheNewProjectIsPacked)
{
    const QByteArray old = readBytes(m_target);
    ASSERT_TRUE(old.isEmpty());
    ASSERT_TRUE(writeBytes(m_target, "the old package"));
    buildWorkBase();
    // Takes the same request as CreateNewProject but no opening callback, so it ends once the
    // package is in place.
    const NewProjectResult made = PackageNewProject({ImportWorkFolder(), m_target, QString(), {}});
    ASSERT_TRUE(made.ok) << made.error.toStdString();
    EXPECT_EQ(readBytes(m_dir.filePath(u"Survey.tsp.bak"_s)), QByteArray("the old package"));
    // A zip file with members begins with the letters PK, so the target is now a package and no
    // longer the old text.
    EXPECT_TRUE(readBytes(m_target).startsWith("PK"));
    EXPECT_FALSE(DM->Table1.isOpen());   // only packed, nothing opened
}

TEST_F(ProjectCreationTest, AWorkBaseThatIsNotWholeLeavesTheTargetAsItWas)
{
    const struct {
        const char *name;
        std::function<void()> damage;
        QString message;   // a part of the error
    } cases[] = {
        {"no case table", [] {}, u"no case table"_s},
        {"a case table that is no table",
         [] { ASSERT_TRUE(writeBytes(ImportWorkBase() + u".DBF"_s, "name,age\n1,2\n")); },
         u"cannot be opened"_s},
        {"a structure file that does not read",
         [this] {
             // A whole work base is built first, so that the case table is good and the structure
             // file alone can be the reason for the refusal.
             buildWorkBase();
             ASSERT_TRUE(writeBytes(ImportWorkBase() + u".STR"_s, "11111111111111111111\r\nAGE\tx\tnot a number\r\n"));
         },
         u"structure file"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, the old target and no .bak. Without this the
        // files of one case would decide the outcome of the next; the first case does no damage
        // and relies on the folder being empty.
        ASSERT_TRUE(ClearImportWorkFolder());
        ASSERT_TRUE(writeBytes(m_target, "the old package"));
        QFile::remove(m_dir.filePath(u"Survey.tsp.bak"_s));
        c.damage();
        bool opened = false;
        // The callback notes that it was called and reports success, so an opening attempted after
        // a failed check would show in opened.
        const NewProjectResult made = CreateNewProject({ImportWorkFolder(), m_target, QString(), {}},
                                                       [&opened](const QString &) { return opened = true; });
        EXPECT_FALSE(made.ok);
        EXPECT_FALSE(opened);
        EXPECT_TRUE(made.error.contains(c.message)) << made.error.toStdString();
        EXPECT_EQ(readBytes(m_target), QByteArray("the old package"));
        EXPECT_FALSE(QFile::exists(m_dir.filePath(u"Survey.tsp.bak"_s)));
    }
}

TEST_F(ProjectCreationTest, TheBuilderRefusesWhatNoCaseTableCanHold)
{
    WorkBaseBuilder builder(ImportWorkFolder());
    QString error;
    NewVariable a{u"A"_s, NewVariableKind::Text, 5, 0, 0, {}, {}, {}, {}, {}};
    EXPECT_FALSE(builder.create({a, a}, &error));
    EXPECT_TRUE(error.contains(u"used twice"_s)) << error.toStdString();
    NewVariable caseId = a;
    // Written in small letters on purpose: the name of the case key field is refused whatever its
    // case.
    caseId.name = u"r3c_n0"_s;
    EXPECT_FALSE(builder.create({caseId}, &error));

    QList<NewVariable> many;
    // Makes V0 to V2029, which is 2030 variables. The refusal must leave no case table behind in
    // the work folder.
    for (int i = 0; i < 2030; ++i)
        many << NewVariable{u"V"_s + QString::number(i), NewVariableKind::Integer, 0, 0, 0, {}, {}, {}, {}, {}};
    EXPECT_FALSE(builder.create(many, &error));
    EXPECT_EQ(error, u"Too many variables - maximum 2030"_s);
    EXPECT_TRUE(FindMemberFile(ImportWorkFolder(), u"TesseraProj.DBF"_s).isEmpty());

    // A value the field cannot take fails that case alone.
    ASSERT_TRUE(builder.create({a}, &error)) << error.toStdString();
    NewVariable number{u"N"_s, NewVariableKind::Integer, 0, 0, 0, {}, {}, {}, {}, {}};
    // The same builder can be used again: after refused lists, and after a table that was begun
    // but never finished. This call starts over with N in place of A.
    ASSERT_TRUE(builder.create({number}, &error)) << error.toStdString();
    // The refused case must leave no half-written record: after the good case that follows, both
    // the builder's count and the table on disk say 1.
    EXPECT_FALSE(builder.appendCase({u"not a number"_s}, &error));
    EXPECT_TRUE(builder.appendCase({7}, &error)) << error.toStdString();
    EXPECT_EQ(builder.caseCount(), 1);
    ASSERT_TRUE(builder.finish(&error));
    DbfTable table;
    ASSERT_TRUE(table.open(builder.dataFile(), DbfTable::OpenMode::ReadOnly));
    EXPECT_EQ(table.recordCount(), 1);
}

// A project of more cases than opening takes is never written: the builder refuses a count it is told
// before any case, and a work base whose table holds more is not packed (the target keeps what it held).
TEST_F(ProjectCreationTest, MoreCasesThanOpeningTakesAreNeverPacked)
{
    NewVariable a{u"A"_s, NewVariableKind::Text, 3, 0, 0, {}, {}, {}, {}, {}};
    QString error;
    qint64 records = 0;
    int recordLength = 0;
    {
        WorkBaseBuilder builder(ImportWorkFolder());
        ASSERT_TRUE(builder.create({a}, &error)) << error.toStdString();
        // How many cases can be opened depends on the record length, so a table without cases is
        // made just to read that length from it.
        ASSERT_TRUE(ReadCaseTableShape(builder.dataFile(), &records, &recordLength));
        builder.discard();
    }
    const qint64 most = MostOpenableCases(recordLength);
    ASSERT_GT(most, 0);
    {
        WorkBaseBuilder builder(ImportWorkFolder());
        // The limit itself is accepted and one more is refused, which pins the boundary from both
        // sides.
        EXPECT_TRUE(builder.create({a}, &error, most)) << error.toStdString();
        builder.discard();
        EXPECT_FALSE(builder.create({a}, &error, most + 1));
        EXPECT_TRUE(builder.tooManyCases());
        EXPECT_EQ(error, NewCaseTableSizeProblem(most + 1, recordLength));
        EXPECT_EQ(error, u"The new project would hold %1 cases of %2 bytes each, more than Tessera can hold in memory when "
                         "it opens the project (at most %3 cases of that size). No project was made."_s
                             .arg(most + 1)
                             .arg(recordLength)
                             .arg(most));
        EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
    }

    // A work base of one case whose table is then made to hold one case more than opening takes, as an
    // importer that counts nothing would leave it.
    {
        WorkBaseBuilder builder(ImportWorkFolder());
        ASSERT_TRUE(builder.create({a}, &error)) << error.toStdString();
        ASSERT_TRUE(builder.appendCase({u"abc"_s}, &error)) << error.toStdString();
        ASSERT_TRUE(builder.finish(&error)) << error.toStdString();
    }
    const QString table = FindMemberFile(ImportWorkFolder(), u"TesseraProj.DBF"_s);
    QByteArray bytes = readBytes(table);
    // A DBF header keeps its own length in bytes 8 and 9, low byte first: 0x61 and 0x01 give
    // 0x161, or 353. The cast to quint8 keeps a byte above 127 from turning negative.
    const int headerLength = quint8(bytes[8]) | quint8(bytes[9]) << 8;
    // The file is the header, one record and one end byte, so the record to copy starts right at
    // headerLength.
    ASSERT_EQ(bytes.size(), headerLength + recordLength + 1);
    {
        const qint64 count = most + 1;
        QByteArray header = bytes.left(headerLength);
        // Bytes 4 to 7 of the header hold the number of records, low byte first: 70000 is 0x11170
        // and is stored as 70 11 01 00.
        for (int i = 0; i < 4; ++i)
            header[4 + i] = char((count >> (8 * i)) & 0xFF);
        // The one record 4096 times over, so that a large table is written in big pieces and not
        // record by record.
        const QByteArray block = bytes.mid(headerLength, recordLength).repeated(4096);
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(header);
        // written counts records, not bytes. The last piece is cut to what is left: 10000 records
        // go out as 4096, 4096 and 1808. The end of this block closes the file, so all of it is on
        // disk before the project is made.
        for (qint64 written = 0; written < count; written += 4096)
            ASSERT_EQ(file.write(block.left(qsizetype(std::min<qint64>(4096, count - written)) * recordLength)),
                      qsizetype(std::min<qint64>(4096, count - written)) * recordLength);
        file.write("\x1A");
    }
    ASSERT_TRUE(writeBytes(m_target, "the old package"));
    bool opened = false;
    const NewProjectResult made = CreateNewProject({ImportWorkFolder(), m_target, QString(), {}},
                                                   [&opened](const QString &) { return opened = true; });
    EXPECT_FALSE(made.ok);
    EXPECT_FALSE(opened);
    // The packing side finds the count in the table itself and gives the same words as the builder
    // does for a count announced beforehand.
    EXPECT_EQ(made.error, NewCaseTableSizeProblem(most + 1, recordLength));
    EXPECT_EQ(readBytes(m_target), QByteArray("the old package"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"Survey.tsp.bak"_s)));
}

TEST_F(ProjectCreationTest, BuildingBesideAnOpenProjectLeavesItsVariablesAlone)
{
    // Stands in for an open project by setting the globals alone; no file is made at these paths.
    DataFile = m_dir.filePath(u"Open/TesseraProj.DBF"_s);
    SettingsFile = m_dir.filePath(u"Open/TesseraProj.nvj"_s);
    ProjectModified = false;
    AddVarInfo(u"R3C_N0"_s, VarDataType::String, 10, 0);
    AddVarInfo(u"OPENVAR"_s, VarDataType::Integer, 4, 0);
    buildWorkBase();
    // Checking a work base reads its structure file, whose variables must not end up in the open
    // project's list: it still holds the two added above, not the five just built.
    ASSERT_TRUE(CheckWorkBase(ImportWorkFolder()).ok);
    EXPECT_EQ(DataFile, m_dir.filePath(u"Open/TesseraProj.DBF"_s));
    EXPECT_EQ(SettingsFile, m_dir.filePath(u"Open/TesseraProj.nvj"_s));
    ASSERT_EQ(VariableList.size(), 2);
    EXPECT_EQ(VariableList.at(1).Name, u"OPENVAR"_s);
    EXPECT_FALSE(ProjectModified);
}
