/*
 * Checks the helpers behind editing a variable: the type text, the key filters for names and
 * missing values, the closing of gaps among missing values, the check of new names, and the upkeep
 * of label lines and descriptor texts. Most tests pass plain values in and compare what comes
 * back. The test of StoreLabelList works on the global VariableList instead, where one variable
 * can use another's labels through LabelLink, so it empties that list before and after itself.
 * Label lines have the form code = 'label', and a star after the opening quote marks a retired
 * label.
 */
#include "casevars/variable_editing.h"

#include "casevars/variable_grid.h"
#include "platform/table/table_field.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(VariableEditing, TypeTexts)
{
    // The width shows up in the text of the character field alone, so the other kinds can take the
    // default.
    const auto field = [](FieldKind kind, int width = 4) {
        TableField f;
        f.kind = kind;
        f.width = width;
        return f;
    };
    EXPECT_EQ(VariableTypeText(field(FieldKind::Character, 20), false, false), u"String (20)"_s);
    // The first flag turns an integer field into Nominal/Ordinal; the second tells a document from
    // an image in a binary field.
    EXPECT_EQ(VariableTypeText(field(FieldKind::Integer), true, false), u"Nominal/Ordinal"_s);
    EXPECT_EQ(VariableTypeText(field(FieldKind::Integer), false, false), u"Integer"_s);
    EXPECT_EQ(VariableTypeText(field(FieldKind::Logical, 1), false, false), u"Boolean"_s);
    EXPECT_EQ(VariableTypeText(field(FieldKind::Double, 8), false, false), u"Floating point"_s);
    EXPECT_EQ(VariableTypeText(field(FieldKind::Date, 8), false, false), u"Date"_s);
    // The ampersand is doubled in the returned text itself; Qt widgets that take a single one as a
    // shortcut mark draw the pair as one.
    EXPECT_EQ(VariableTypeText(field(FieldKind::DateTime, 8), false, false), u"Date && Time"_s);
    EXPECT_EQ(VariableTypeText(field(FieldKind::Binary), false, true), u"Document"_s);
    EXPECT_EQ(VariableTypeText(field(FieldKind::Binary), false, false), u"Image"_s);
    EXPECT_EQ(VariableTypeText(field(FieldKind::Memo), false, false), u"Plain text"_s);
}

TEST(VariableEditing, KeyFilters)
{
    struct NameKey
    {
        QChar key;
        int caret;
        bool passes;
        QChar result;
    };
    // A digit or underscore is refused at caret 0 and passes further on. The last row shows that a
    // key is upper-cased even when it is refused: é comes back as É.
    const NameKey names[] = {
        {u'a', 0, true, u'A'}, {u'Z', 3, true, u'Z'}, {u'1', 0, false, u'1'}, {u'1', 1, true, u'1'},
        {u'_', 0, false, u'_'}, {u'_', 2, true, u'_'}, {u'-', 2, false, u'-'}, {u' ', 1, false, u' '},
        {u'\u00e9', 1, false, u'\u00c9'},
    };
    for (const NameKey &n : names) {
        // The filter changes its argument, so each row works on a copy and the failure text can
        // still show the key as typed.
        QChar key = n.key;
        EXPECT_EQ(FilterVarNameKey(key, n.caret), n.passes) << QString(n.key).toStdString();
        EXPECT_EQ(key, n.result);
    }

    struct MissingKey
    {
        MissingKind kind;
        QChar key;
        int caret;
        bool passes;
    };
    // A minus passes at caret 0 and is refused at caret 2. For Float both point and comma pass
    // although the separator handed in is a comma; for Integer neither does.
    const MissingKey missing[] = {
        {MissingKind::Float, u'-', 0, true},    {MissingKind::Float, u'-', 2, false},
        {MissingKind::Float, u'.', 1, true},    {MissingKind::Float, u',', 1, true},
        {MissingKind::Float, u'7', 1, true},    {MissingKind::Float, u'e', 1, false},
        {MissingKind::Integer, u'.', 1, false}, {MissingKind::Integer, u',', 1, false},
        {MissingKind::Integer, u'-', 0, true},  {MissingKind::Integer, u'9', 3, true},
        {MissingKind::Text, u'x', 3, true},
    };
    for (const MissingKey &m : missing)
        EXPECT_EQ(FilterMissingKey(m.kind, m.key, m.caret, u','), m.passes) << QString(m.key).toStdString();
}

TEST(VariableEditing, FixMissingMovesValuesUpOverGaps)
{
    struct Case
    {
        QString in[3];
        QString out[3];
    };
    // A gap takes the next value below it, but the pass is not repeated: in the second row 8 moves
    // up and the gap it leaves above 9 stays.
    const Case cases[] = {
        {{u""_s, u""_s, u"9"_s}, {u"9"_s, u""_s, u""_s}},
        {{u""_s, u"8"_s, u"9"_s}, {u"8"_s, u""_s, u"9"_s}},
        {{u"1"_s, u""_s, u"3"_s}, {u"1"_s, u"3"_s, u""_s}},
        {{u"1"_s, u"2"_s, u"3"_s}, {u"1"_s, u"2"_s, u"3"_s}},
    };
    for (const Case &c : cases) {
        QString a = c.in[0], b = c.in[1], d = c.in[2];
        FixMissing(a, b, d);
        EXPECT_EQ(QStringList({a, b, d}), QStringList({c.out[0], c.out[1], c.out[2]}));
    }
    // For selections 0 and -1 both count as no choice: the 4 moves from third to first place, and
    // the -1 comes back as 0.
    int first = 0, second = -1, third = 4;
    FixMissingSelections(first, second, third);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 0);
}

TEST(VariableEditing, NewNamesAreChecked)
{
    const QString invalid = u"Invalid variable name"_s;
    EXPECT_EQ(CheckNewVariableName(u"GENDER"_s), QString());
    EXPECT_EQ(CheckNewVariableName(u"A_1"_s), QString());
    // R3C_N0 is refused although it is built like a valid name, and so are SELECT and HAVING;
    // ABCDEFGHIJK fails with its eleven letters.
    for (const QString &name : {QString(), u"1A"_s, u"_A"_s, u"gender"_s, u"A B"_s, u"SELECT"_s, u"HAVING"_s,
                                u"R3C_N0"_s, u"ABCDEFGHIJK"_s})
        EXPECT_EQ(CheckNewVariableName(name), invalid) << name.toStdString();
}

TEST(VariableEditing, LabelsAreRetiredAndRenamedInTheirLines)
{
    // The second argument holds the labels to keep. Both codes of Male get a star, Gone does not
    // get a second one, and the result tells whether a line changed, so the repeated call gives
    // false.
    QStringList lines{u"1 = 'Male'"_s, u"2 = 'Female'"_s, u"3 = '*Gone'"_s, u"4 = 'Male'"_s};
    EXPECT_TRUE(RetireRemovedLabels(lines, {u"Female"_s}));
    EXPECT_EQ(lines, (QStringList{u"1 = '*Male'"_s, u"2 = 'Female'"_s, u"3 = '*Gone'"_s, u"4 = '*Male'"_s}));
    EXPECT_FALSE(RetireRemovedLabels(lines, {u"Female"_s}));

    QStringList other{u"1 = 'Yes'"_s, u"2 = 'No'"_s, u"7 = 'Yes'"_s};
    // The result is the number of lines changed. Case must match, so yes finds nothing further
    // down.
    EXPECT_EQ(RenameLabelInLines(other, u"Yes"_s, u"Agree"_s), 2);
    EXPECT_EQ(other, (QStringList{u"1 = 'Agree'"_s, u"2 = 'No'"_s, u"7 = 'Agree'"_s}));
    EXPECT_EQ(RenameLabelInLines(other, u"yes"_s, u"x"_s), 0);
}

TEST(VariableEditing, StoringTheListActsOnTheLabelSource)
{
    ClearVarInfoList();
    AddVarInfo(u"SEX"_s, VarDataType::Integer, 4, 0);
    AddVarInfo(u"REGION"_s, VarDataType::Integer, 4, 0);
    AddVarInfo(u"AREA"_s, VarDataType::Integer, 4, 0);
    VariableList[0].ValueLabels = {u"1 = 'Male'"_s, u"2 = 'Female'"_s};
    VariableList[2].ValueLabels = {u"1 = 'North'"_s};

    // REGION uses SEX's labels: "Male" removed and "Other" added in the editor of REGION.
    StoreLabelList(1, 0, {u"Female"_s, u"Other"_s});
    // The list was stored for REGION, but the lines of SEX change: Male keeps its code 1 under a
    // star, and Other gets 3, one above the highest code in use.
    EXPECT_EQ(VariableList[1].LabelLink, 0);
    EXPECT_TRUE(VariableList[1].ValueLabels.isEmpty());
    EXPECT_EQ(VariableList[0].ValueLabels, (QStringList{u"1 = '*Male'"_s, u"2 = 'Female'"_s, u"3 = 'Other'"_s}));
    // Adding a label the source has (in another case) makes no second code.
    StoreLabelList(1, 0, {u"Female"_s, u"Other"_s, u"female"_s});
    EXPECT_EQ(VariableList[0].ValueLabels.size(), 3);
    // Linking to another variable, and "<none>" (-1).
    StoreLabelList(1, 2, {u"North"_s});
    EXPECT_EQ(VariableList[1].LabelLink, 2);
    // North is already among AREA's labels, so moving the link leaves its lines as they were.
    EXPECT_EQ(VariableList[2].ValueLabels, (QStringList{u"1 = 'North'"_s}));
    StoreLabelList(1, -1, {});
    EXPECT_EQ(VariableList[1].LabelLink, -1);
    ClearVarInfoList();
}

TEST(VariableEditing, DescriptorFollowsARename)
{
    // The whole name in braces, in the same case, is what gets replaced: {SEXY} and {sex} stay.
    EXPECT_EQ(RenamedDescriptionTemplate(u"{SEX}-{SEXY} {sex} {SEX}"_s, u"SEX"_s, u"GENDER"_s),
              u"{GENDER}-{SEXY} {sex} {GENDER}"_s);
    // A grouping holds names separated by tabs and is matched entry by entry, so SEXY survives a
    // rename of SEX.
    EXPECT_EQ(RenamedGrouping(u"SEX\tREGION"_s, u"SEX"_s, u"GENDER"_s), u"GENDER\tREGION"_s);
    EXPECT_EQ(RenamedGrouping(u"AREA\tSEX"_s, u"SEX"_s, u"GENDER"_s), u"AREA\tGENDER"_s);
    EXPECT_EQ(RenamedGrouping(u"SEXY"_s, u"SEX"_s, u"GENDER"_s), u"SEXY"_s);
    EXPECT_EQ(RenamedGrouping(QString(), u"SEX"_s, u"GENDER"_s), QString());
    EXPECT_TRUE(DescriptorShowsLabelsOf(u"SEX"_s, u"AREA\tSEX"_s, QString()));
    EXPECT_TRUE(DescriptorShowsLabelsOf(u"SEX"_s, QString(), u"a {SEX}"_s));
    // Neither text counts as use: SEXY is another name, and SEX stands in the template without
    // braces.
    EXPECT_FALSE(DescriptorShowsLabelsOf(u"SEX"_s, u"SEXY"_s, u"SEX"_s));
}
