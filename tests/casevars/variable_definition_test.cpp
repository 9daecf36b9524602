/*
 * Checks how new variables are named, described and added to a project. The name checks and the
 * text helpers work on plain values and need no project. MakeDefinition ties the rest together: it
 * turns a type number and its options into a row whose typeText names the kind and whose detail
 * holds values, width, decimals or a link. Such rows are what AddDefinedVariables writes into the
 * fixture's table and what LinkedLabels searches for labels.
 */
#include "casevars/variable_definition.h"
#include "casevars/variable_editing.h"

#include "casevars_fixture.h"

#include "store/project/case_table_schema.h"

#include <gtest/gtest.h>

#include <QProcess>

using namespace Qt::StringLiterals;
using namespace CaseVarsTest;

namespace {

TEST(VariableDefinitionNames, KeysAndChecks)
{
    // Pins the size of the list, so a word added or lost by accident shows up here.
    EXPECT_EQ(ReservedWords().size(), 61);
    struct Key { QChar key; int caret; bool accepted; };
    // A digit is accepted from caret position 1 on, not at 0. An underscore passes as the first
    // key, although the check of the whole name below calls "_AGE" illegal. Letters beyond a to z,
    // such as "é", are refused.
    for (const Key &k : {Key{u'a', 0, true}, Key{u'_', 0, true}, Key{u'7', 0, false}, Key{u'7', 1, true},
                         Key{u'-', 2, false}, Key{u' ', 1, false}, Key{u'\u00e9', 1, false}})
        EXPECT_EQ(DefinitionNameKeyAccepted(k.key, k.caret), k.accepted) << int(k.key.unicode()) << " at " << k.caret;

    // With blank set, the fields of the open table do not count, but the rows already defined
    // still do: AGE exists either way, while NAME is free in a blank project.
    struct Case { QString name; bool blank; DefinitionNameProblem problem; };
    const QStringList rows = {u"AGE"_s};
    const QStringList fields = {u"R3C_N0"_s, u"NAME"_s};
    const Case cases[] = {
        {u"_AGE"_s, false, DefinitionNameProblem::Illegal},
        {u"A1_2"_s, false, DefinitionNameProblem::None},
        {u"SELECT"_s, false, DefinitionNameProblem::Reserved},
        {u"AGE"_s, true, DefinitionNameProblem::Exists},
        {u"NAME"_s, false, DefinitionNameProblem::Exists},
        {u"NAME"_s, true, DefinitionNameProblem::None},     // a new project has no table yet
        {u"R3C_N0"_s, true, DefinitionNameProblem::Exists}, // the case id of every project
        {u"1AB"_s, false, DefinitionNameProblem::Illegal},
        {QString(), false, DefinitionNameProblem::Illegal},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckDefinitionName(c.name, rows, fields, c.blank), c.problem) << c.name.toStdString();
    EXPECT_EQ(DefinitionNameMessage(DefinitionNameProblem::Reserved, u"SELECT"_s),
              u"SELECT is a reserved word. Please use another name!"_s);
    EXPECT_EQ(DefinitionNameMessage(DefinitionNameProblem::Exists, u"R3C_N0"_s), u"Variable name already exists"_s);
}

TEST(VariableDefinitionRows, KindsTextsAndLabels)
{
    // The type number alone does not settle the kind: 1 is Integer or Float, depending on isFloat.
    struct Case { int type; bool isFloat; QString typeText; QString detail; int kind; };
    const QStringList values = {u"low"_s, u"high"_s};
    const Case cases[] = {
        {0, false, u"Nominal/Ordinal"_s, u"low\r\nhigh"_s, KindNominal},
        {1, false, u"Integer"_s, QString(), KindInteger},
        {1, true, u"Float (3)"_s, u"3"_s, KindFloat},
        {2, false, u"Date"_s, QString(), KindDate},
        {3, false, u"Date & Time"_s, QString(), KindDateTime},
        {4, false, u"Boolean"_s, QString(), KindBoolean},
        {5, false, u"String (40)"_s, u"40"_s, KindString},
        {6, false, u"Document"_s, QString(), KindDocument},
        {7, false, u"Image"_s, QString(), KindImage},
    };
    for (const Case &c : cases) {
        // Every row is given 3 decimals, width 40 and two values, and only the type concerned may
        // use them. The float takes "3", the string "40", the nominal type the values joined by
        // line breaks, and the detail of a date stays empty.
        const VariableDefinition d = MakeDefinition(u"V"_s, c.type, u"d"_s, c.isFloat, 3, 40, values, QString());
        EXPECT_EQ(d.typeText, c.typeText);
        EXPECT_EQ(d.detail, c.detail) << c.typeText.toStdString();
        // The kind is read back from the text alone, so texts with a number in brackets, such as
        // "Float (3)", have to be recognised too.
        EXPECT_EQ(VariableKindOfText(d.typeText), c.kind);
    }
    EXPECT_EQ(VariableKindOfText(u"Something"_s), -1);
    // A link wins over the values typed, spaces trimmed.
    EXPECT_EQ(MakeDefinition(u"V"_s, 0, QString(), false, 0, 0, values, u" SEX "_s).detail, u"@SEX"_s);
    // Codes follow the order of the lines and begin at 1.
    EXPECT_EQ(LabelsFromText(u"low\r\nhigh"_s), QStringList({u"1 = 'low'"_s, u"2 = 'high'"_s}));
    // Lines are trimmed, blank ones dropped, and repeats found without regard to case. The first
    // spelling wins: "YES" gives way to "Yes" and "No" to "no", and the order stays.
    EXPECT_EQ(CleanValueLines({u"  Yes "_s, QString(), u"no"_s, u"YES"_s, u"   "_s, u"Maybe"_s, u"No"_s}),
              QStringList({u"Yes"_s, u"no"_s, u"Maybe"_s}));
    // Another extension is replaced, a missing one is added, and .tsp stays as it is.
    EXPECT_EQ(BlankProjectPackageName(u"/p/study.nvj"_s), u"/p/study.tsp"_s);
    EXPECT_EQ(BlankProjectPackageName(u"/p/study"_s), u"/p/study.tsp"_s);
    EXPECT_EQ(BlankProjectPackageName(u"/p/study.tsp"_s), u"/p/study.tsp"_s);
}

// Adds nothing to the fixture; it gives the tests that need a project a suite name of their own.
class DefinedVariables : public CaseVarsFixture
{
};

TEST_F(DefinedVariables, AddedNumbersAreEmptyEverywhereAndTheCaseStays)
{
    // One row for each way of storing: a float with decimals, a nominal with its own values, a
    // nominal linked to SEX, a string with a width and an image.
    const QList<VariableDefinition> rows = {
        MakeDefinition(u"WEIGHT"_s, 1, u"kg"_s, true, 3, 0, {}, QString()),
        MakeDefinition(u"LEVEL"_s, 0, u"level"_s, false, 0, 0, {u"low"_s, u"high"_s}, QString()),
        MakeDefinition(u"LIKE2"_s, 0, QString(), false, 0, 0, {}, u"SEX"_s),
        MakeDefinition(u"CODE"_s, 5, QString(), false, 0, 12, {}, QString()),
        MakeDefinition(u"SHOT"_s, 7, QString(), false, 0, 0, {}, QString()),
    };
    QList<int> progress;
    ASSERT_TRUE(AddDefinedVariables(m_window, rows, [&progress](int row) { progress << row; }));
    // The callback gets the row number counted from 1, once for each row and in order.
    EXPECT_EQ(progress, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(DM->Table1.recordNumber(), 2);
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Bertrand Lavoisier"_s);
    for (int record = 1; record <= 3; ++record) {
        ASSERT_TRUE(DM->Table1.gotoRecord(record));
        // The cases that were there before must hold null in the new fields, not 0, which would
        // count as a measured value.
        EXPECT_TRUE(DM->Table1.value(u"WEIGHT"_s).isNull()) << record;
        EXPECT_TRUE(DM->Table1.value(u"LEVEL"_s).isNull()) << record;
    }
    EXPECT_EQ(FindVarInfo(u"WEIGHT"_s)->Decimals, 3);
    EXPECT_EQ(FindVarInfo(u"WEIGHT"_s)->ShortDescription, u"kg"_s);
    EXPECT_EQ(FindVarInfo(u"LEVEL"_s)->ValueLabels, QStringList({u"1 = 'low'"_s, u"2 = 'high'"_s}));
    EXPECT_EQ(linkOf(u"LIKE2"_s), u"SEX"_s);
    EXPECT_EQ(FindVarInfo(u"SHOT"_s)->Decimals, DocumentKindImage);
    EXPECT_EQ(DM->Table1.field(DM->Table1.fieldIndex(u"CODE"_s)).width, 12);
    // The files say the same after a reopen.
    m_window.ReopenDataFile();
    EXPECT_EQ(linkOf(u"LIKE2"_s), u"SEX"_s);
    EXPECT_EQ(FindVarInfo(u"LEVEL"_s)->ValueLabels.size(), 2);
    EXPECT_FALSE(RestructureInProgress);
}

TEST_F(DefinedVariables, LinkedLabelsComeFromTheProjectOrTheRows)
{
    const QList<VariableDefinition> rows = {
        MakeDefinition(u"LEVEL"_s, 0, QString(), false, 0, 0, {u"low"_s, u"high"_s}, QString())};
    // SEX is a project variable and LEVEL exists only in the rows, so both sources are searched.
    // The labels come back as bare texts, without codes.
    EXPECT_EQ(LinkedLabels(u"SEX"_s, rows, false), QStringList({u"Male"_s, u"Female"_s}));
    EXPECT_EQ(LinkedLabels(u"LEVEL"_s, rows, false), QStringList({u"low"_s, u"high"_s}));
    // With the last argument true the project is left out, and as no row is named SEX the result
    // is empty.
    EXPECT_TRUE(LinkedLabels(u"SEX"_s, rows, true).isEmpty());
}

} // namespace
