/*
 * Runs the commands that rebuild the case table: deleting, reordering, renaming and resizing
 * variables and turning a memo into a document. They work on the fixture's project files through
 * m_window, which counts reopens, reads and moves, so a test can check both the stored result and
 * that the window returned to its case. Where python3 has dbfread, several tests also read the
 * table with that second reader, as their last part. The final test stops each command at its
 * first progress report and expects files, variables, links and settings as they were before.
 */
#include "casevars/variable_commands.h"

#include "casevars_fixture.h"

#include "store/ini_file.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"

#include "support/scripted_answerer.h"

#include <QDir>
#include <QSignalSpy>
#include <QFile>

using namespace Qt::StringLiterals;
using CaseVarsTest::CaseVarsFixture;
using CaseVarsTest::DbfreadFieldNames;
using CaseVarsTest::HasDbfread;
using CaseVarsTest::ReadWithDbfread;

namespace {

class VariableCommands : public CaseVarsFixture
{
protected:
    // After a command the window is back at the case it started from, with the views enabled.
    void expectBackAtCase(int record)
    {
        EXPECT_FALSE(RestructureInProgress);
        EXPECT_FALSE(dm().Table1.controlsDisabled());
        EXPECT_TRUE(dm().Table1.isOpen());
        EXPECT_EQ(dm().Table1.recordNumber(), record);
        // constLast needs a list that is not empty, so the helper must stop here when no move was
        // recorded. ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(m_window.moves.isEmpty());
        EXPECT_EQ(m_window.moves.constLast(), record);
        // The window has to read a case again, but not while the table is being rebuilt, when its
        // fields and the variable list may disagree.
        EXPECT_GT(m_window.reads, 0);
        EXPECT_FALSE(m_window.readWhileRestructuring);
    }
};

// Stops every restructure at its first progress report, as the Stop button of the progress box does.
class StopAtFirstProgress : public ProgressDisplay
{
public:
    // Registers itself as the global display for as long as the object lives; the destructor must
    // take the pointer back or later progress reports would reach a dead object.
    StopAtFirstProgress() { SetProgressDisplay(this); }
    ~StopAtFirstProgress() override { SetProgressDisplay(nullptr); }
    void showProgress(const QString &message, bool showStop, double) override
    {
        // An empty message is not counted and does not stop anything.
        if (!message.isEmpty()) {
            ++reports;
            EXPECT_TRUE(showStop);
            // Only the flag is raised here; the running command has to notice it. It stays set
            // after this object is gone, so the caller clears it.
            CancelRequested = true;
        }
    }
    void setTask(const QString &) override {}
    // Lets a test tell a command that was stopped on its way from one that returned before it
    // reported any work.
    int reports = 0;
};

} // namespace

TEST_F(VariableCommands, DeleteHandsSharedLabelsOnAndKeepsLinksAcrossShiftedIndexes)
{
    // NAME goes from before the linked pair, SEX (whose labels REGION and GROUP2 use) goes too.
    const DeleteVariablesResult result = DeleteVariableList(m_window, {u"NAME"_s, u"SEX"_s});
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.documentDeleted);
    EXPECT_EQ(fieldNames(), (QStringList{u"R3C_N0"_s, u"REGION"_s, u"GROUP2"_s, u"SCORE"_s, u"NOTE"_s, u"DOC"_s}));
    // The first remaining user took a copy, the other links to it.
    EXPECT_EQ(FindVarInfo(u"REGION"_s)->ValueLabels, (QStringList{u"1 = 'Male'"_s, u"2 = 'Female'"_s}));
    EXPECT_EQ(FindVarInfo(u"REGION"_s)->LabelLink, -1);
    // Two fields ahead of REGION go, which moves it from field 3 to field 1. A link kept as an old
    // index would now hit another variable, so linkOf is compared by name.
    EXPECT_EQ(linkOf(u"GROUP2"_s), u"REGION"_s);
    // What the files hold reads back the same.
    ASSERT_TRUE(LoadVarStructure(dm().Table1));
    ASSERT_TRUE(LoadValueLabels());
    EXPECT_EQ(FindVarInfo(u"REGION"_s)->ValueLabels.size(), 2);
    EXPECT_EQ(linkOf(u"GROUP2"_s), u"REGION"_s);
    expectBackAtCase(2);

    // GTEST_SKIP returns from the test, so every check that can do without the second reader has
    // to come before this point.
    if (!HasDbfread())
        GTEST_SKIP() << "/usr/bin/python3 lacks dbfread";
    const QJsonObject dump = ReadWithDbfread(DataFile);
    EXPECT_EQ(DbfreadFieldNames(dump),
              (QStringList{u"R3C_N0"_s, u"REGION"_s, u"GROUP2"_s, u"SCORE"_s, u"NOTE"_s, u"DOC"_s}));
    const QJsonArray records = dump.value(u"records"_s).toArray();
    ASSERT_EQ(records.size(), 3);
    // The second case still has its own values under the fields that moved, so the data was
    // shifted together with the field list.
    EXPECT_EQ(records.at(1).toObject().value(u"REGION"_s).toInt(), 2);
    EXPECT_EQ(records.at(1).toObject().value(u"NOTE"_s).toString(), u"second note"_s);
}

TEST_F(VariableCommands, DeletingADocumentOrPictureVariableIsReported)
{
    // The spy has to exist before the command runs, or a signal sent during it would be missed.
    // Deleting a document must leave its count at 0.
    QSignalSpy pack(&dm(), &TDM::PackPicturesRequested);
    DeleteVariablesResult result = DeleteVariableList(m_window, {u"DOC"_s});
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.documentDeleted);
    EXPECT_FALSE(result.imageDeleted);
    EXPECT_FALSE(fieldNames().contains(u"DOC"_s));
    EXPECT_EQ(pack.count(), 0);

    // A picture variable: the pictures no case refers to any more are to be packed.
    (void)dm().Table1.close();
    // The file is rebuilt by name, so the table is closed before this call and opened again
    // through the window afterwards.
    ASSERT_TRUE(RestructureTable(DataFile, u"PIC,BINARY,10"_s, {}, {}, nullptr));
    m_window.ReopenDataFile();
    ASSERT_TRUE(dm().Table1.gotoRecord(1));
    ASSERT_TRUE(dm().Table1.edit());
    ASSERT_TRUE(dm().Table1.setBlob(dm().Table1.fieldIndex(u"PIC"_s), QByteArray("IMG=0001")));
    ASSERT_TRUE(dm().Table1.post());
    // Guards the setup: if PIC did not count as a picture field, the flags and the signal checked
    // below would prove nothing.
    ASSERT_TRUE(IsImageField(dm().Table1, u"PIC"_s));
    result = DeleteVariableList(m_window, {u"PIC"_s});
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.imageDeleted);
    EXPECT_FALSE(result.documentDeleted);
    // The spy has been counting since the start of the test, so 1 means one request for the
    // picture variable and none for the document.
    EXPECT_EQ(pack.count(), 1);
    EXPECT_EQ(dm().Table1.recordNumber(), 1);
}

TEST_F(VariableCommands, ReorderKeepsTheCaseIdFirstAndEveryLink)
{
    // The list leaves out the case id, which the command puts first by itself. REGION and GROUP2
    // now stand before SEX, the variable they link to, so their links have to point forward in the
    // table.
    const QStringList order{u"GROUP2"_s, u"SCORE"_s, u"REGION"_s, u"SEX"_s, u"NAME"_s, u"NOTE"_s, u"DOC"_s};
    ASSERT_TRUE(ReorderVariables(m_window, order));
    EXPECT_EQ(fieldNames(), QStringList{u"R3C_N0"_s} + order);
    EXPECT_EQ(linkOf(u"REGION"_s), u"SEX"_s);
    EXPECT_EQ(linkOf(u"GROUP2"_s), u"SEX"_s);
    // NAME moves from field 1 to field 5, and its description has to move with it.
    EXPECT_EQ(VarShortDescription(u"NAME"_s), u"The name"_s);
    expectBackAtCase(2);

    if (!HasDbfread())
        GTEST_SKIP() << "/usr/bin/python3 lacks dbfread";
    const QJsonObject dump = ReadWithDbfread(DataFile);
    EXPECT_EQ(DbfreadFieldNames(dump), QStringList{u"R3C_N0"_s} + order);
    const QJsonObject second = dump.value(u"records"_s).toArray().at(1).toObject();
    EXPECT_EQ(second.value(u"NAME"_s).toString(), u"Bertrand Lavoisier"_s);
    EXPECT_EQ(second.value(u"SCORE"_s).toDouble(), -2.25);
}

TEST_F(VariableCommands, RenameMovesLabelsSettingsTemplateAndGrouping)
{
    // {SEXY} begins with the old name but is a different one; only the whole {SEX} may be
    // replaced. The grouping below is a tab separated list and has to change name by name in the
    // same way.
    m_window.description = u"{SEX} of {NAME}, {SEXY}"_s;
    m_window.group = u"SEX\tREGION"_s;
    EXPECT_EQ(RenameVariableCommand(m_window, u"SEX"_s, u"GENDER"_s), RenameOutcome::Renamed);
    // The renamed field keeps its position, third after the case id and NAME.
    EXPECT_EQ(fieldNames().at(2), u"GENDER"_s);
    EXPECT_EQ(FindVarInfo(u"GENDER"_s)->ValueLabels.size(), 2);
    // The links point at the same variable, now named GENDER.
    EXPECT_EQ(linkOf(u"REGION"_s), u"GENDER"_s);
    EXPECT_EQ(m_window.description, u"{GENDER} of {NAME}, {SEXY}"_s);
    EXPECT_EQ(m_window.group, u"GENDER\tREGION"_s);
    // The project settings record the rename under OPERATIONS, with the old name as key and the
    // new name as value.
    EXPECT_EQ(ReadProjectSetting(u"OPERATIONS"_s, u"SEX"_s), u"GENDER"_s);
    expectBackAtCase(2);

    if (!HasDbfread())
        GTEST_SKIP() << "/usr/bin/python3 lacks dbfread";
    const QJsonObject dump = ReadWithDbfread(DataFile);
    EXPECT_EQ(DbfreadFieldNames(dump).at(2), u"GENDER"_s);
    EXPECT_EQ(dump.value(u"records"_s).toArray().at(0).toObject().value(u"GENDER"_s).toInt(), 2);
}

TEST_F(VariableCommands, RenameRefusesWhatItMustAndChangesNothing)
{
    struct Case
    {
        const char *name;
        QString newName;
        RenameOutcome outcome;
    };
    // The variable is SEX in each row and only the new name varies. Its own name counts as
    // Unchanged, not Taken, and "score" is Invalid although SCORE exists, so the clash with SCORE
    // does not decide that row.
    const Case cases[] = {
        {"same", u"SEX"_s, RenameOutcome::Unchanged},
        {"lower_case", u"score"_s, RenameOutcome::Invalid},   // names are upper case
        {"taken", u"SCORE"_s, RenameOutcome::Taken},
        {"empty", QString(), RenameOutcome::Invalid},
        {"reserved", u"SELECT"_s, RenameOutcome::Invalid},
        {"case_id", u"R3C_N0"_s, RenameOutcome::Invalid},
        {"leading_digit", u"1SEX"_s, RenameOutcome::Invalid},
    };
    const QByteArray before = fileBytes(DataFile);
    for (const Case &c : cases) {
        EXPECT_EQ(RenameVariableCommand(m_window, u"SEX"_s, c.newName), c.outcome) << c.name;
        // Compared after each row, so a refusal that still wrote to the table is reported with its
        // name.
        EXPECT_EQ(fileBytes(DataFile), before) << c.name;
    }
    // No reopen means the refusals came before the window had to let go of the table.
    EXPECT_EQ(m_window.reopens, 0);
}

TEST_F(VariableCommands, ResizeCountsAndCutsLongValues)
{
    // The limit is in bytes. The names take 4 ("Anna"), 18 ("Bertrand Lavoisier") and 10 bytes:
    // none is longer than 20, two are longer than 8, and with a limit of 10 only the 18 byte name
    // counts, as 10 fits exactly.
    EXPECT_EQ(CountLongerValues(u"NAME"_s, 20), 0);
    // "Zoë été" is 7 characters and 10 bytes.
    EXPECT_EQ(CountLongerValues(u"NAME"_s, 8), 2);
    EXPECT_EQ(CountLongerValues(u"NAME"_s, 10), 1);
    // Counting looks at the values of all cases but leaves the table at the case where it was.
    EXPECT_EQ(dm().Table1.recordNumber(), 2);
    EXPECT_FALSE(ResizeStringVariable(m_window, u"NAME"_s, 20));   // the same size does nothing
    EXPECT_EQ(m_window.reopens, 0);

    ASSERT_TRUE(ResizeStringVariable(m_window, u"NAME"_s, 9));
    // The new width has to arrive in two places, the field of the table and the Size of the
    // variable's description.
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"NAME"_s)).width, 9);
    EXPECT_EQ(FindVarInfo(u"NAME"_s)->Size, 9);
    expectBackAtCase(2);

    if (!HasDbfread())
        GTEST_SKIP() << "/usr/bin/python3 lacks dbfread";
    const QJsonObject dump = ReadWithDbfread(DataFile);
    // Entry 1 of the field list is NAME, after the case id, and element 2 of that entry is the
    // width.
    EXPECT_EQ(dump.value(u"fields"_s).toArray().at(1).toArray().at(2).toInt(), 9);
    const QJsonArray records = dump.value(u"records"_s).toArray();
    EXPECT_EQ(records.at(0).toObject().value(u"NAME"_s).toString(), u"Anna"_s);
    // The first nine bytes are "Bertrand" and the space after it; the space at the end does not
    // come back from the reader.
    EXPECT_EQ(records.at(1).toObject().value(u"NAME"_s).toString(), u"Bertrand"_s);
    // Cut on a character boundary: "é" takes two bytes and does not fit whole into the ninth.
    EXPECT_EQ(records.at(2).toObject().value(u"NAME"_s).toString(), u"Zo\u00eb \u00e9t"_s);
}

TEST_F(VariableCommands, MemoBecomesADocumentWithCopiesOfTheOldFiles)
{
    // Makes NOTE the window's current document, so that the command has to detach it, once, before
    // the field changes its type.
    m_window.document = u"NOTE"_s;
    // Taken before the command, because the .~DBF copy must match the old table byte for byte.
    const QByteArray table = fileBytes(DataFile);
    ASSERT_TRUE(ChangeMemoToDocument(m_window, u"NOTE"_s));
    EXPECT_EQ(m_window.detached, 1);
    EXPECT_EQ(fileBytes(path(u"TesseraProj.~DBF"_s)), table);
    EXPECT_TRUE(QFile::exists(path(u"TesseraProj.~FPT"_s)));
    const TableField &field = dm().Table1.field(dm().Table1.fieldIndex(u"NOTE"_s));
    EXPECT_EQ(VarDataTypeOf(field), VarDataType::Blob);
    // A Blob alone does not tell a document from a picture; Decimals holds the kind.
    EXPECT_EQ(FindVarInfo(u"NOTE"_s)->Decimals, DocumentKindDocument);
    EXPECT_TRUE(IsDocumentField(dm().Table1, u"NOTE"_s));
    // The table is back at case 2, so this is the second note, with its text carried over
    // unchanged.
    EXPECT_EQ(QString::fromUtf8(dm().Table1.blob(dm().Table1.fieldIndex(u"NOTE"_s))), u"second note"_s);
    expectBackAtCase(2);

    if (!HasDbfread())
        GTEST_SKIP() << "/usr/bin/python3 lacks dbfread";
    const QJsonObject dump = ReadWithDbfread(DataFile);
    EXPECT_EQ(DbfreadFieldNames(dump), fieldNames());
    // The dump gives binary values as an object with hex digits, so the expected bytes are turned
    // into hex too. They are the plain bytes of the old memo, with nothing wrapped around them.
    EXPECT_EQ(dump.value(u"records"_s).toArray().at(0).toObject().value(u"NOTE"_s).toObject().value(u"hex"_s).toString(),
              QString::fromLatin1(QByteArray("first note").toHex()));
}

TEST_F(VariableCommands, AStoppedRestructureLeavesTableLabelsAndWindowUnchanged)
{
    // These copies are taken once, ahead of the loop, so each step is compared with the untouched
    // project and not with what the step before it left.
    const QByteArray table = fileBytes(DataFile);
    const QByteArray labels = fileBytes(ValueLabelFile());
    const QByteArray structure = fileBytes(StructureFile());
    const QList<VariableInfo> variables = VariableList;
    // Grouping by SEX gives the delete and rename steps something to change, so the check after a
    // stop has a meaning.
    m_window.group = u"SEX"_s;

    struct Step
    {
        const char *name;
        // The commands return different types; each lambda turns its result into a bool in which
        // true means the command did its work.
        std::function<bool()> run;
    };
    const Step steps[] = {
        {"delete", [this] { return DeleteVariableList(m_window, {u"SEX"_s}).ok; }},
        {"reorder", [this] { return ReorderVariables(m_window, {u"SCORE"_s, u"NAME"_s}); }},
        {"rename", [this] { return RenameVariableCommand(m_window, u"SEX"_s, u"GENDER"_s) == RenameOutcome::Renamed; }},
        {"resize", [this] { return ResizeStringVariable(m_window, u"NAME"_s, 5); }},
        {"memo", [this] { return ChangeMemoToDocument(m_window, u"NOTE"_s); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Without this, expectBackAtCase could be satisfied by a move left over from an earlier
        // step.
        m_window.moves.clear();
        ScriptedAnswerer answerer;
        StopAtFirstProgress stop;
        EXPECT_FALSE(step.run());
        // A command that refused at once would return false as well; a report proves that the
        // restructure had begun.
        EXPECT_GT(stop.reports, 0);
        // The engine's message was shown, once.
        ASSERT_EQ(answerer.texts().size(), 1);
        EXPECT_TRUE(answerer.texts().first().contains(u"stopped"_s)) << answerer.texts().first().toStdString();
        EXPECT_EQ(fileBytes(DataFile), table);
        EXPECT_EQ(fileBytes(ValueLabelFile()), labels);
        EXPECT_EQ(fileBytes(StructureFile()), structure);
        EXPECT_EQ(fieldNames().size(), variables.size());
        EXPECT_EQ(VariableList.size(), variables.size());
        EXPECT_EQ(linkOf(u"REGION"_s), u"SEX"_s);
        EXPECT_EQ(m_window.group, u"SEX"_s);
        // A rename writes this entry, so an empty value shows that the stopped one did not get as
        // far as the settings.
        EXPECT_EQ(ReadProjectSetting(u"OPERATIONS"_s, u"SEX"_s), QString());
        expectBackAtCase(2);
        // The display leaves this global flag set when it goes; clearing it lets the next step
        // start without a pending stop.
        CancelRequested = false;
    }
}
