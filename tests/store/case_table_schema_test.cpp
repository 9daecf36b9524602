/*
 * Exercises the case table's structure from end to end: making valid and unique variable names,
 * gathering field definitions and creating the table from them, telling pictures from documents,
 * clearing numbers, and adding, renaming or reordering fields. The tests share state beyond the
 * table in dm().Table1: the list of gathered definitions, the variables loaded from the table, and
 * the structure and label files beside it. A test that looks up variables therefore makes the
 * table first and then calls loadVariables(). After a change of structure the results are read
 * back from disk, since the table may have been closed or its variables moved.
 */
#include "store/project/case_table_schema.h"

#include "project_fixture.h"

#include "support/scripted_answerer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;
using ProjectTest::readBytes;
using ProjectTest::writeBytes;

namespace {

class CaseTableSchema : public ProjectTest::ProjectFixture
{
protected:
    void TearDown() override
    {
        // The gathered definitions outlive a test: a refused creation leaves them in place, and
        // the next test would start with them.
        ResetFieldDefs();
        ProjectFixture::TearDown();
    }

    // Must run after the table is made and before FindVarInfo() is used, because the tests use its
    // result without checking for null. It also drops changes made in memory in favour of what the
    // files say.
    void loadVariables()
    {
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        ASSERT_TRUE(LoadValueLabels());
    }

    // Opens the file through a table of its own, so it shows the structure on disk whatever state
    // dm().Table1 is in. If it does not open, the error text is returned and appears in the failed
    // comparison.
    QStringList fieldNames()
    {
        DbfTable table;
        if (!table.open(DataFile))
            return {table.lastError()};
        return table.fieldNames();
    }
};

struct NameCase
{
    // Becomes the end of the test's name, so it must be unique in the list and have no spaces.
    const char *name;
    QString in;
    QString out;
};

class NormalizeNames : public testing::TestWithParam<NameCase>
{
};

TEST_P(NormalizeNames, GiveAValidName)
{
    const QString result = NormalizeVarName(GetParam().in);
    EXPECT_EQ(result, GetParam().out);
    // FixVarName() works on the string it is given, so it gets a copy. A normalized name must pass
    // it and come out unchanged.
    QString check = result;
    EXPECT_TRUE(FixVarName(check)) << result.toStdString();
    EXPECT_EQ(check, result);
}

// Leading digits go and runs of other characters shrink to one underscore: "2nd wave (%)" gives
// ND_WAVE. Names hold at most ten characters, and an underscore left at the end is dropped, as in
// HOUSEHOLD.
INSTANTIATE_TEST_SUITE_P(
    CaseTableSchema, NormalizeNames,
    testing::Values(NameCase{"symbols", u"2nd wave (%)"_s, u"ND_WAVE"_s},
                    NameCase{"underscores", u"a____b"_s, u"A_B"_s},
                    NameCase{"long", u"household income"_s, u"HOUSEHOLD"_s},
                    NameCase{"accents", u"âge"_s, u"GE"_s},
                    // Where only a digit or nothing is left, a letter goes in front.
                    NameCase{"digits", u"123"_s, u"V3"_s},
                    NameCase{"empty", QString(), u"V1"_s},
                    NameCase{"underscore", u"_"_s, u"V"_s},
                    NameCase{"accent_alone", u"é"_s, u"V"_s}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

TEST_F(CaseTableSchema, UniqueNamesGetANumber)
{
    // The table holds the names already taken. X2 to X9 are all there, so that the number for X
    // has to grow to two digits.
    makeCaseTable(u"R3C_N0,C,10;AGE,I,4;AGE2,I,4;ABCDEFGHIJ,I,4;X,I,4;X2,I,4;X3,I,4;X4,I,4;X5,I,4;X6,I,4;"
                  u"X7,I,4;X8,I,4;X9,I,4"_s);
    loadVariables();
    // Numbers start at 2: AGE and AGE2 are taken, so AGE becomes AGE3. A ten-character name gives
    // up its last letter for the digit. Names that start with a digit, hold a hyphen, have eleven
    // characters or are empty are refused and left as they were.
    const struct { QString in; bool ok; QString out; } cases[] = {
        {u"AGE"_s, true, u"AGE3"_s},
        {u"ABCDEFGHIJ"_s, true, u"ABCDEFGHI2"_s},
        {u"X"_s, true, u"X10"_s},
        {u"FREE"_s, true, u"FREE"_s},
        {u"1AGE"_s, false, u"1AGE"_s},
        {u"A-B"_s, false, u"A-B"_s},
        {u"ELEVENCHARS"_s, false, u"ELEVENCHARS"_s},
        {QString(), false, QString()},
    };
    for (const auto &c : cases) {
        QString name = c.in;
        EXPECT_EQ(MakeUniqueVarName(name), c.ok) << c.in.toStdString();
        EXPECT_EQ(name, c.out);
    }
}

TEST_F(CaseTableSchema, DefinitionsAccumulateAndMakeTheTable)
{
    ASSERT_TRUE(ResetFieldDefs());
    AddFieldDef(u"R3C_N0"_s, u"C"_s, 10, 0);
    AddFieldDef(u"DOC"_s, u"T"_s, 10, 0);
    AddFieldDef(u"AGE"_s, u"I"_s, 0, 0);
    AddFieldDef(u"WHEN"_s, u"Z"_s, 8, 0);
    AddFieldDef(u"PIC"_s, u"G"_s, 10, 0);
    AddFieldDef(u"SCORE"_s, u"B"_s, 8, 2);
    // T and G both become BINARY without NULL, the others take NULL, and the width 0 given for the
    // integer is raised to 1.
    EXPECT_EQ(FieldDefs(), u"R3C_N0,C,10,0,NULL;DOC,BINARY,10,0;AGE,I,1,0,NULL;WHEN,TIMESTAMP,8,0,NULL;"
                           u"PIC,BINARY,10,0;SCORE,DOUBLE,8,2,NULL;"_s);
    EXPECT_EQ(FieldDefCount(), 6);

    // An earlier table and its companions go; the settings file stays when asked.
    for (const char16_t *name : {u"TesseraProj.DBF", u"TesseraProj.str", u"TesseraProj.VLB", u"TesseraProj.nvj",
                                 u"TesseraProj.fpt.bak", u"Other.STR"})
        ASSERT_TRUE(writeBytes(path(QString::fromUtf16(name)), "old"));
    QString error;
    // The third argument keeps the settings file (nvj). Files with the project's base name go,
    // among them the memo backup, while Other.STR has another base name and stays.
    ASSERT_TRUE(CreateCasesTable(dm().Table2, DataFile, true, &error)) << error.toStdString();
    // A successful creation uses up the definitions, so the next table starts from an empty list.
    EXPECT_EQ(FieldDefCount(), 0);
    EXPECT_FALSE(QFile::exists(path(u"TesseraProj.str"_s)));
    EXPECT_FALSE(QFile::exists(path(u"TesseraProj.VLB"_s)));
    EXPECT_FALSE(QFile::exists(path(u"TesseraProj.fpt.bak"_s)));
    EXPECT_TRUE(QFile::exists(path(u"TesseraProj.nvj"_s)));
    EXPECT_TRUE(QFile::exists(path(u"Other.STR"_s)));
    EXPECT_EQ(fieldNames(), QStringList({u"R3C_N0"_s, u"DOC"_s, u"AGE"_s, u"WHEN"_s, u"PIC"_s, u"SCORE"_s}));

    // With false the settings file goes as well, together with the table and its memo file.
    DeleteProjectFiles(DataFile, false);
    EXPECT_FALSE(QFile::exists(DataFile));
    EXPECT_FALSE(QFile::exists(path(u"TesseraProj.nvj"_s)));
    EXPECT_FALSE(QFile::exists(path(u"TesseraProj.FPT"_s)));
}

TEST_F(CaseTableSchema, AtMost2030Variables)
{
    // Has to exist before the refusal below: it takes the message that would otherwise wait for a
    // user, and texts() lists it.
    ScriptedAnswerer answerer;
    ResetFieldDefs();
    for (int i = 0; i < 2030; ++i)
        AddFieldDef(u"V%1"_s.arg(i), u"I"_s, 4, 0);
    QString error;
    ASSERT_TRUE(CreateCasesTable(dm().Table2, DataFile, false, &error)) << error.toStdString();
    EXPECT_EQ(fieldNames().size(), 2030);

    // Counts from zero again because the creation above emptied the list; 2031 is one more than
    // allowed.
    for (int i = 0; i < 2031; ++i)
        AddFieldDef(u"W%1"_s.arg(i), u"I"_s, 4, 0);
    EXPECT_FALSE(CreateCasesTable(dm().Table2, DataFile, false, &error));
    EXPECT_EQ(answerer.texts(), QStringList{u"Too many variables - maximum 2030"_s});
    // A refused creation keeps the definitions, unlike a successful one.
    EXPECT_EQ(FieldDefCount(), 2031);
    EXPECT_EQ(fieldNames().size(), 2030);   // nothing was touched
}

TEST_F(CaseTableSchema, PicturesAndDocumentsAreToldApart)
{
    makeCaseTable();
    // Its DOC and PIC stay empty, so the first case cannot show which kind either variable is.
    appendCase({{u"NAME"_s, u"first"_s}});
    appendCase({{u"DOC"_s, QByteArray("{\\rtf1 text}")}, {u"PIC"_s, QByteArray("IMG=123\t10\t20")}});
    loadVariables();
    const DbfTable &table = dm().Table1;
    ASSERT_TRUE(dm().Table1.first());
    // An empty value decides nothing: the next case may well hold a picture.
    EXPECT_FALSE(IsImageField(table, u"PIC"_s));
    // The value 2 stands for a kind not yet decided. A false answer on an empty value must not be
    // stored as "document", or the picture in the next case would be missed.
    EXPECT_EQ(FindVarInfo(u"PIC"_s)->Decimals, 2);
    ASSERT_TRUE(dm().Table1.next());
    EXPECT_TRUE(IsImageField(table, u"PIC"_s));
    EXPECT_FALSE(IsImageField(table, u"DOC"_s));
    EXPECT_TRUE(IsDocumentField(table, u"DOC"_s));
    EXPECT_FALSE(IsDocumentField(table, u"PIC"_s));
    ASSERT_TRUE(dm().Table1.first());
    EXPECT_TRUE(IsImageField(table, u"PIC"_s));   // remembered
    EXPECT_EQ(FindVarInfo(u"PIC"_s)->Decimals, DocumentKindImage);
    // The kind found in case 2 is kept with the variable and no longer depends on the current
    // case.
    EXPECT_EQ(FindVarInfo(u"DOC"_s)->Decimals, DocumentKindDocument);

    // The field kind comes first: a number is never a picture, whatever its decimals.
    FindVarInfo(u"AGE"_s)->Decimals = DocumentKindImage;
    EXPECT_FALSE(IsImageField(table, u"AGE"_s));
    EXPECT_FALSE(IsDocumentField(table, u"AGE"_s));
    EXPECT_FALSE(IsImageField(table, u"NOBODY"_s));
    // An unknown name is not a picture but does count as a document, so the two answers are
    // opposite here too.
    EXPECT_TRUE(IsDocumentField(table, u"NOBODY"_s));
    EXPECT_FALSE(IsImageStorageField(table, u"PIC"_s));

    // PIC gives IMAGE because its kind was settled above, while DOC gives BINARY. AGE still
    // carries the picture kind set by hand and gives INTEGER all the same. An unknown name gives
    // an empty definition.
    const struct { const char16_t *field; QString definition; } definitions[] = {
        {u"NAME", u"CHAR,20"_s},       {u"AGE", u"INTEGER,4,NULL"_s}, {u"SCORE", u"DOUBLE,10,0,NULL"_s},
        {u"OK", u"LOGICAL,1,NULL"_s},  {u"BORN", u"DATE,8,NULL"_s},   {u"NOTE", u"MEMO,10"_s},
        {u"DOC", u"BINARY,10,NULL"_s}, {u"PIC", u"IMAGE,10"_s},       {u"NOBODY", QString()},
    };
    for (const auto &c : definitions)
        EXPECT_EQ(AdsFieldDefinition(QString::fromUtf16(c.field)), c.definition);
}

TEST_F(CaseTableSchema, ClearingNumbersLeavesThemMissingNeverZero)
{
    // AGE takes NULL; RATE, a number field of a table written elsewhere, does not.
    makeCaseTable(u"R3C_N0,C,10,0,NULL;AGE,I,4,0,NULL;NAME,C,10"_s);
    appendCase({{u"AGE"_s, 30}, {u"NAME"_s, u"a"_s}});
    appendCase({{u"AGE"_s, 40}, {u"NAME"_s, u"b"_s}});
    // Hides the second case, which has to be cleared as well; the loop below checks both with the
    // filter off.
    ASSERT_TRUE(dm().Table1.setFilter(u"NAME = 'a'"_s));
    ASSERT_TRUE(dm().Table1.setFiltered(true));
    // Entries are separated by semicolons, and the numbers after the name AGE do not keep it from
    // being found. The unknown NOBODY makes the result not ok, yet AGE is cleared; NAME is skipped
    // without being reported.
    const ClearVariablesResult result = ClearVariableList(u"AGE,2,3;NAME;NOBODY"_s);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.notCleared, QStringList{u"NOBODY"_s});
    EXPECT_TRUE(dm().Table1.isFiltered());
    ASSERT_TRUE(dm().Table1.setFiltered(false));
    ASSERT_TRUE(dm().Table1.first());
    for (; !dm().Table1.eof(); (void)dm().Table1.next()) {
        EXPECT_TRUE(dm().Table1.isNull(dm().Table1.fieldIndex(u"AGE"_s)));
        EXPECT_FALSE(dm().Table1.asString(u"NAME"_s).isEmpty());   // only numbers are cleared
    }
    // This global flag must be off again when the clearing is over.
    EXPECT_FALSE(FastBrowsingMode);
}

TEST_F(CaseTableSchema, ANumberThatCannotBeClearedIsReportedAndKeepsItsValue)
{
    // A dBase table of another program: its number field takes no NULL, and the missing value does not
    // fit its width. Setting 0 would pass a made-up value off as data.
    ASSERT_TRUE(writeBytes(DataFile, readBytes(QDir(TestDataFolder()).filePath(u"variables/dbase3.dbf"_s))));
    DbfTable &table = dm().Table1;
    ASSERT_TRUE(table.open(DataFile)) << table.lastError().toStdString();
    const ClearVariablesResult result = ClearVariables(table, {u"RATE"_s});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.notCleared, QStringList{u"RATE"_s});
    ASSERT_TRUE(table.first());
    // The refusal must leave the old value, not a zero or a blank.
    EXPECT_EQ(table.value(u"RATE"_s).toDouble(), 2.5);
}

TEST_F(CaseTableSchema, AddingTheCaseIdKeepsLabelLinksAndGivesEveryCaseAnId)
{
    makeCaseTable(u"AGE,I,4,0,NULL;SCORE,I,4,0,NULL;NAME,C,10,0,NULL"_s);
    appendCase({{u"AGE"_s, 1}});
    appendCase({{u"AGE"_s, 2}});
    appendCase({{u"AGE"_s, 3}});
    // Cases of a table without the field post without an id.
    loadVariables();
    // The link is an index and not a name. The id field goes in front and moves AGE one place on,
    // so a link left as it was would point to the wrong variable.
    FindVarInfo(u"SCORE"_s)->LabelLink = VarIndex(u"AGE"_s);
    FindVarInfo(u"AGE"_s)->ValueLabels = {u"1 = 'one'"_s};
    // Both are saved first because the links and labels have to survive through the files while
    // the table is rebuilt.
    ASSERT_TRUE(SaveVarStructure());
    ASSERT_TRUE(SaveValueLabels());

    QString error;
    ASSERT_TRUE(AddRecordIdField(&error)) << error.toStdString();
    EXPECT_EQ(dm().Table1.fieldNames(), QStringList({u"R3C_N0"_s, u"AGE"_s, u"SCORE"_s, u"NAME"_s}));
    QSet<QString> ids;
    ASSERT_TRUE(dm().Table1.first());
    for (; !dm().Table1.eof(); (void)dm().Table1.next()) {
        const QString id = dm().Table1.asString(u"R3C_N0"_s);
        EXPECT_EQ(id.size(), 10);
        EXPECT_TRUE(id.startsWith(u'^'));
        ids.insert(id);
    }
    // A set drops duplicates, so three entries mean that each case got an id of its own.
    EXPECT_EQ(ids.size(), 3);
    loadVariables();
    EXPECT_EQ(FindVarInfo(u"SCORE"_s)->LabelLink, VarIndex(u"AGE"_s));
    // SCORE has no labels itself; "one" is found through its link to AGE.
    EXPECT_EQ(ValueLabelText(VarIndex(u"SCORE"_s), 1), u"one"_s);
}

TEST_F(CaseTableSchema, AddingTheCaseIdTellsAStructureFileThatDoesNotRead)
{
    makeCaseTable(u"AGE,I,4,0,NULL;SCORE,I,4,0,NULL"_s);
    appendCase({{u"AGE"_s, 1}});
    loadVariables();
    ASSERT_TRUE(SaveVarStructure());
    const QString structure = StructureFile();

    // A value that does not read is handed over; the id is added all the same.
    ASSERT_TRUE(writeBytes(structure, "11111111111111111111\r\nAGE\tx\t0\t4\r\n"));
    QString error;
    QStringList problems;
    ASSERT_TRUE(AddRecordIdField(&error, &problems)) << error.toStdString();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(u"\"x\""_s)) << problems.first().toStdString();
}

TEST_F(CaseTableSchema, AddingTheCaseIdStopsWhenTheStructureFileCannotBeReadAndWritesNothingOverIt)
{
    makeCaseTable(u"AGE,I,4,0,NULL"_s);
    appendCase({{u"AGE"_s, 1}});
    loadVariables();
    const QString structure = StructureFile();
    // The folder below is made under this name, so an empty one would prove nothing.
    ASSERT_FALSE(structure.isEmpty());
    // A folder where the structure file is: it is there but cannot be read.
    QFile::remove(structure);
    ASSERT_TRUE(QDir().mkpath(structure));

    QString error;
    // Going on without the structure would lose labels and links, so here the call fails, unlike
    // with a single bad value.
    EXPECT_FALSE(AddRecordIdField(&error));
    EXPECT_TRUE(error.contains(u"variable structure"_s)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(structure).isDir()) << "nothing was written in its place";
}

TEST_F(CaseTableSchema, RenamingMovesTheLabelsOnlyWhenTheTableWasRestructured)
{
    makeCaseTable();
    loadVariables();
    FindVarInfo(u"AGE"_s)->ValueLabels = {u"1 = 'one'"_s};
    ASSERT_TRUE(SaveValueLabels());
    const QByteArray labels = readBytes(ValueLabelFile());
    // Taken while the table is open and its variables are loaded; the table is closed next, and
    // RenameVariable() works on the file by its name.
    const QString definition = AdsFieldDefinition(u"AGE"_s);
    ASSERT_TRUE(dm().Table1.close());

    QString error;
    EXPECT_FALSE(RenameVariable(DataFile, u"AGE"_s, u"NAME"_s, definition, &error));   // NAME exists
    EXPECT_FALSE(error.isEmpty());
    // The label file must be touched after the table was restructured and not before; otherwise a
    // failed rename would leave labels under a name no field has.
    EXPECT_EQ(readBytes(ValueLabelFile()), labels);
    EXPECT_TRUE(fieldNames().contains(u"AGE"_s));

    ASSERT_TRUE(RenameVariable(DataFile, u"AGE"_s, u"YEARS"_s, definition, &error)) << error.toStdString();
    EXPECT_TRUE(fieldNames().contains(u"YEARS"_s));
    // The name at the head of the block changes; the label line below it stays.
    EXPECT_EQ(readBytes(ValueLabelFile()), QByteArray("YEARS\t1\r\n1 = 'one'\r\n\r\n"));
}

TEST_F(CaseTableSchema, ReorderingKeepsTheCaseIdFirst)
{
    makeCaseTable();
    appendCase({{u"NAME"_s, u"Anna"_s}, {u"AGE"_s, 30}});
    loadVariables();
    QString error;
    // The id is asked for last and still comes first. Fields not named, here SCORE, OK, BORN, NOTE
    // and DOC, follow the named ones in their old order.
    ASSERT_TRUE(ReorderTableFields({u"PIC"_s, u"AGE"_s, u"NAME"_s, u"R3C_N0"_s}, &error)) << error.toStdString();
    // The call leaves the table closed, so a caller has to open it again before reading cases.
    EXPECT_FALSE(dm().Table1.isOpen());
    EXPECT_EQ(fieldNames(), QStringList({u"R3C_N0"_s, u"PIC"_s, u"AGE"_s, u"NAME"_s, u"SCORE"_s, u"OK"_s,
                                         u"BORN"_s, u"NOTE"_s, u"DOC"_s}));
    ASSERT_TRUE(dm().Table1.open(DataFile));
    // Values must move along with their fields: they are looked up by name after the order has
    // changed.
    EXPECT_EQ(dm().Table1.asString(u"NAME"_s), u"Anna"_s);
    EXPECT_EQ(dm().Table1.value(u"AGE"_s).toInt(), 30);

    // A name the table does not have makes the call fail, and the message says which one.
    EXPECT_FALSE(ReorderTableFields({u"NOBODY"_s}, &error));
    EXPECT_TRUE(error.contains(u"NOBODY"_s));
}
