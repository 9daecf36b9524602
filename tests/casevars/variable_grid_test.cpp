/*
 * Tests the rules of the data grid: whether a cell may be edited and with which editor, how typed
 * text becomes a stored value, what may be pasted, and how a new label is added. The fixture fills
 * the global VariableList with six variables, and the tests name them by index from 0 to 5. The
 * type or field kind is passed separately, so AGE at index 3, which has no labels, can serve for
 * many types. Two further globals, the table date format and the default QLocale, are changed and
 * put back.
 */
#include "casevars/variable_grid.h"

#include "platform/table/table_dates.h"
#include "platform/table/table_field.h"
#include "store/project/variables.h"

#include "support/qt_printers.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// SEX has labels (one retired), REGION uses them, CITY (a string) has labels of its own.
class VariableGrid : public testing::Test
{
protected:
    void SetUp() override
    {
        ClearVarInfoList();
        // The order matters because tests address these variables by position: SEX is 1, REGION 2,
        // AGE 3, CITY 4 and SCORE 5. A further variable belongs at the end.
        AddVarInfo(u"R3C_N0"_s, VarDataType::String, 10, 0);
        AddVarInfo(u"SEX"_s, VarDataType::Integer, 4, 0);
        AddVarInfo(u"REGION"_s, VarDataType::Integer, 4, 0);
        AddVarInfo(u"AGE"_s, VarDataType::Integer, 4, 0);
        AddVarInfo(u"CITY"_s, VarDataType::String, 6, 0);
        AddVarInfo(u"SCORE"_s, VarDataType::Float, 8, 2);
        VariableList[1].ValueLabels = {u"1 = 'Male'"_s, u"2 = 'Female'"_s, u"3 = '*Unknown'"_s};
        VariableList[2].LabelLink = 1;
        VariableList[4].ValueLabels = {u"P = 'Paris'"_s};
        // Read before the change, since TearDown puts this text back. The format outlives the
        // test, and the date rows below are written with the month first.
        m_savedFormat = TableDateFormat();
        ASSERT_TRUE(SetTableDateFormat(u"MM/DD/YYYY"_s));
    }
    void TearDown() override
    {
        ClearVarInfoList();
        (void)SetTableDateFormat(m_savedFormat);
    }

    // Builds a bare field description. A test passes it together with a variable index, and the
    // two need not agree: the field gives the kind and width, the index gives the labels.
    static TableField field(FieldKind kind, int width = 4)
    {
        TableField f;
        f.kind = kind;
        f.width = width;
        f.nullable = true;
        return f;
    }

    QString m_savedFormat;
};

} // namespace

TEST_F(VariableGrid, EditingGateAndEditorChoiceFollowRightsReadOnlyAndType)
{
    struct Case
    {
        const char *name;
        int index;
        VarDataType type;
        bool readOnly;
        bool modifyVariables;
        bool modifyDocuments;
        bool gate;
        GridEditor editor;
    };
    // In no_document_right the gate is open and there is still no editor, because the document
    // right goes to ChooseGridEditor and is no argument of GridEditingAllowed. Labels win over the
    // type: an Integer at index 1 gets a label list, at index 3 a text editor.
    const Case cases[] = {
        {"no_right", 3, VarDataType::Integer, false, false, true, false, GridEditor::None},
        {"no_document_right", 3, VarDataType::Integer, false, true, false, true, GridEditor::None},
        {"read_only", 3, VarDataType::Integer, true, true, true, false, GridEditor::None},
        {"document", 3, VarDataType::Blob, false, true, true, false, GridEditor::None},
        {"memo", 3, VarDataType::Memo, false, true, true, false, GridEditor::None},
        {"labels", 1, VarDataType::Integer, false, true, true, true, GridEditor::LabelList},
        {"linked_labels", 2, VarDataType::Integer, false, true, true, true, GridEditor::LabelList},
        {"string_labels", 4, VarDataType::String, false, true, true, true, GridEditor::LabelList},
        {"integer", 3, VarDataType::Integer, false, true, true, true, GridEditor::Text},
        {"boolean", 3, VarDataType::Boolean, false, true, true, true, GridEditor::BooleanList},
        {"date", 3, VarDataType::Date, false, true, true, true, GridEditor::Date},
        {"date_time", 3, VarDataType::DateTime, false, true, true, true, GridEditor::DateTime},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GridEditingAllowed(c.type, c.readOnly, c.modifyVariables), c.gate) << c.name;
        EXPECT_EQ(ChooseGridEditor(c.index, c.type, c.readOnly, c.modifyVariables, c.modifyDocuments).editor, c.editor)
            << c.name;
    }
    // The list offers the labels that are not retired, then "<new value>"; a linked variable its source's.
    const QStringList labels{u"Male"_s, u"Female"_s, NewValueItem()};
    EXPECT_EQ(ChooseGridEditor(1, VarDataType::Integer, false, true, true).items, labels);
    EXPECT_EQ(ChooseGridEditor(2, VarDataType::Integer, false, true, true).items, labels);
    // The Boolean list is two fixed texts, without the entry for a new value.
    EXPECT_EQ(ChooseGridEditor(3, VarDataType::Boolean, false, true, true).items,
              (QStringList{u"True"_s, u"False"_s}));
}

TEST_F(VariableGrid, TextBecomesTheStoredValue)
{
    struct Case
    {
        const char *name;
        int index;
        FieldKind kind;
        int width;
        QString text;
        bool ok;
        bool null;
        QVariant value;
    };
    // Blanks around a number are ignored, and blanks alone give null, not an error. 3000000000 is
    // refused because it exceeds 2147483647, the largest signed 32-bit value. A label is looked up
    // without regard to case and gives its code: female becomes 2, and for REGION the lookup goes
    // through SEX. The width of a string counts UTF-8 bytes: three é take 6 and fit a width of 6,
    // one more letter makes 7. A Boolean refuses nothing here: yes simply becomes false.
    const Case cases[] = {
        {"integer", 3, FieldKind::Integer, 4, u" 42 "_s, true, false, 42},
        {"negative", 3, FieldKind::Integer, 4, u"-7"_s, true, false, -7},
        {"integer_fraction", 3, FieldKind::Integer, 4, u"2.5"_s, false, false, {}},
        {"integer_letters", 3, FieldKind::Integer, 4, u"abc"_s, false, false, {}},
        {"integer_overflow", 3, FieldKind::Integer, 4, u"3000000000"_s, false, false, {}},
        {"integer_empty", 3, FieldKind::Integer, 4, u"  "_s, true, true, {}},
        {"label_to_code", 1, FieldKind::Integer, 4, u"female"_s, true, false, 2},
        {"linked_label", 2, FieldKind::Integer, 4, u"Male"_s, true, false, 1},
        {"float_point", 5, FieldKind::Double, 8, u"1.25"_s, true, false, 1.25},
        {"float_comma", 5, FieldKind::Double, 8, u"1,25"_s, true, false, 1.25},
        {"float_letters", 5, FieldKind::Double, 8, u"x1"_s, false, false, {}},
        {"float_empty", 5, FieldKind::Double, 8, QString(), true, true, {}},
        {"boolean_true", 3, FieldKind::Logical, 1, u"True"_s, true, false, true},
        {"boolean_other", 3, FieldKind::Logical, 1, u"yes"_s, true, false, false},
        {"date", 3, FieldKind::Date, 8, u"12/31/2020"_s, true, false, QDate(2020, 12, 31)},
        {"date_bad", 3, FieldKind::Date, 8, u"31/31/2020"_s, false, false, {}},
        {"date_empty", 3, FieldKind::Date, 8, QString(), true, true, {}},
        {"date_time", 3, FieldKind::DateTime, 8, u"01/02/2021 13:14:15"_s, true, false,
         QDateTime(QDate(2021, 1, 2), QTime(13, 14, 15))},
        {"string", 3, FieldKind::Character, 6, u"abc"_s, true, false, u"abc"_s},
        {"string_label", 4, FieldKind::Character, 6, u"paris"_s, true, false, u"P"_s},
        {"string_bytes_fit", 3, FieldKind::Character, 6, u"\u00e9\u00e9\u00e9"_s, true, false, u"\u00e9\u00e9\u00e9"_s},
        {"string_too_long", 3, FieldKind::Character, 6, u"\u00e9\u00e9\u00e9a"_s, false, false, {}},
        {"memo", 3, FieldKind::Memo, 4, u"x"_s, false, false, {}},
    };
    for (const Case &c : cases) {
        const GridValue value = GridTextToValue(field(c.kind, c.width), c.index, c.text);
        EXPECT_EQ(value.ok, c.ok) << c.name;
        // For a refused text the null flag and the value carry no promise, so they are not looked
        // at.
        if (!c.ok)
            continue;
        EXPECT_EQ(value.null, c.null) << c.name;
        if (!c.null) {
            // The comparison follows the type of the expected value: doubles with a small
            // tolerance, integers as 64 bits so that it does not matter which integer type holds
            // the result, and the rest as whole QVariants.
            if (c.value.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(value.value.toDouble(), c.value.toDouble()) << c.name;
            else if (c.value.typeId() == QMetaType::Int)
                EXPECT_EQ(value.value.toLongLong(), c.value.toLongLong()) << c.name;
            else
                EXPECT_EQ(value.value, c.value) << c.name;
        }
    }
}

TEST_F(VariableGrid, PasteChecksNumbersUnderBothSeparators)
{
    struct Case
    {
        const char *name;
        VarDataType type;
        bool labels;
        QString text;
        PasteCheck check;
    };
    // With labels, a paste into an integer is ignored even if the text is a number. Ignore and
    // NotANumber are separate answers: the first depends on the type and labels, the second on the
    // text.
    const Case cases[] = {
        {"string", VarDataType::String, false, u"any text"_s, PasteCheck::Accept},
        {"integer", VarDataType::Integer, false, u"12"_s, PasteCheck::Accept},
        {"integer_letters", VarDataType::Integer, false, u"12a"_s, PasteCheck::NotANumber},
        {"integer_fraction", VarDataType::Integer, false, u"1.5"_s, PasteCheck::NotANumber},
        {"integer_labels", VarDataType::Integer, true, u"12"_s, PasteCheck::Ignore},
        {"float_comma", VarDataType::Float, false, u"3,5"_s, PasteCheck::Accept},
        {"float_point", VarDataType::Float, false, u"3.5"_s, PasteCheck::Accept},
        {"float_letters", VarDataType::Float, false, u"three"_s, PasteCheck::NotANumber},
        {"date", VarDataType::Date, false, u"1/1/2000"_s, PasteCheck::Ignore},
        {"boolean", VarDataType::Boolean, false, u"True"_s, PasteCheck::Ignore},
    };
    // A QLocale made without arguments is a copy of the present default, so this has to come
    // before the first setDefault.
    const QLocale saved;
    // In US English the point is the decimal sign and the comma groups thousands; in German it is
    // the other way round. 3,5 and 3.5 must both mean 3.5 under either, so the parsing may not
    // rest on the default locale alone.
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (const Case &c : cases)
            EXPECT_EQ(CheckGridPaste(c.type, c.labels, c.text), c.check) << c.name << " " << locale.name().toStdString();
        EXPECT_DOUBLE_EQ(GridTextToValue(field(FieldKind::Double, 8), 5, u"3,5"_s).value.toDouble(), 3.5);
        EXPECT_DOUBLE_EQ(GridTextToValue(field(FieldKind::Double, 8), 5, u"3.5"_s).value.toDouble(), 3.5);
    }
    // The checks in the loop are EXPECT and not ASSERT, so a failed one still reaches this line.
    // Without it later tests in the same process would run under the German locale.
    QLocale::setDefault(saved);
}

TEST_F(VariableGrid, DescriptorUseIsCaseSensitive)
{
    // The arguments are the name, the tab-separated grouping and the description template; use in
    // one of the two texts is enough. In the template the name has to stand in braces in its exact
    // case, so {age} is no use of AGE.
    EXPECT_TRUE(DescriptorUsesVariable(u"SEX"_s, u"SEX\tREGION"_s, QString()));
    EXPECT_TRUE(DescriptorUsesVariable(u"REGION"_s, u"SEX\tREGION"_s, QString()));
    EXPECT_TRUE(DescriptorUsesVariable(u"AGE"_s, QString(), u"Case {AGE}"_s));
    EXPECT_FALSE(DescriptorUsesVariable(u"AGE"_s, QString(), u"Case {age}"_s));
    EXPECT_FALSE(DescriptorUsesVariable(u"CITY"_s, u"SEX"_s, u"Case #{CASENUM}"_s));
}

TEST_F(VariableGrid, NewLabelIsAddedOnceToTheLabelSource)
{
    // From a linked variable: the label goes to the variable whose labels it uses.
    NewLabelResult result = AddLabelFromGrid(2, u" Other "_s);
    // The new code is one above the highest, and the retired line counts: Unknown keeps 3, so
    // Other gets 4. Giving out 3 again would put a new meaning on values stored under the retired
    // label.
    EXPECT_EQ(result.outcome, NewLabelOutcome::Added);
    EXPECT_EQ(result.label, u"Other"_s);
    EXPECT_EQ(VariableList[1].ValueLabels.constLast(), u"4 = 'Other'"_s);
    EXPECT_TRUE(VariableList[2].ValueLabels.isEmpty());
    // An existing label, in another case: found, spelled as listed, nothing added.
    result = AddLabelFromGrid(1, u"FEMALE"_s);
    EXPECT_EQ(result.outcome, NewLabelOutcome::Exists);
    EXPECT_EQ(result.label, u"Female"_s);
    // Three lines from the fixture and the one added above make four.
    EXPECT_EQ(VariableList[1].ValueLabels.size(), 4);
    // Blanks alone leave nothing after trimming and are reported as Empty, apart from Exists.
    EXPECT_EQ(AddLabelFromGrid(1, u"  "_s).outcome, NewLabelOutcome::Empty);
    // REGION is offered SEX's labels without the retired Unknown, and without the entry for a new
    // value that ChooseGridEditor puts at the end.
    EXPECT_EQ(OfferedLabels(2), (QStringList{u"Male"_s, u"Female"_s, u"Other"_s}));
}
