/*
 * Drives the transform, string-to-numeric and recode dialogs through their widgets and checks what
 * a click on OK does to the table behind DM and to VariableList. Each test builds its dialog on
 * the fixture's m_window; the transform and recode dialogs are then given their source variable
 * with Prepare, while the string-to-numeric one takes it in its constructor. From there a test
 * sets names, choices or rules, watches OK become enabled or stay disabled, and clicks it. A
 * refused name leaves the fields as they were, and an accepted dialog leaves a new or recoded
 * variable to read back.
 */
#include "casevars/forms/new_var_name_box.h"
#include "casevars/forms/string_to_numeric_dlg.h"
#include "casevars/forms/transform_var_dlg.h"

#include "casevars_fixture.h"

#include "store/project/variables.h"

#include "support/scripted_answerer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using CaseVarsTest::CaseVarsFixture;

namespace {

using TransformDialogs = CaseVarsFixture;

TEST_F(TransformDialogs, OptionsFollowTheKind)
{
    struct Case
    {
        const char *source;
        TransformKind kind;
        // Carries three expectations: where overwriting is possible, isNew starts unchecked and OK
        // is enabled at once; where it is not, isNew is checked and OK starts disabled.
        bool overwrite;
        bool order;
        bool truncate;
        const char *title;
    };
    const Case cases[] = {
        {"SCORE", TransformKind::RealToInteger, true, false, true, "Transform SCORE into Integer"},
        {"NAME", TransformKind::ToNominal, true, true, false, "Transform NAME into Nominal/Ordinal"},
        {"SEX", TransformKind::NominalToString, true, false, false, "Transform SEX into String"},
        {"SCORE", TransformKind::RealToString, false, false, false, "Transform SCORE into String"},
        {"REGION", TransformKind::IntegerToString, false, false, false, "Transform REGION into String"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        TTransformVarDlg dialog(m_window);
        dialog.Prepare(QString::fromLatin1(c.source), c.kind);
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(dialog.isOverwrite->isEnabled(), c.overwrite);
        EXPECT_EQ(dialog.isNew->isChecked(), !c.overwrite);
        // The dialog is not shown here, so isVisible would be false for every control; isVisibleTo
        // tells whether it would appear along with the dialog.
        EXPECT_EQ(dialog.IsOrderValue->isVisibleTo(&dialog), c.order);
        EXPECT_EQ(dialog.isTruncate->isVisibleTo(&dialog), c.truncate);
        EXPECT_EQ(dialog.OKBtn->isEnabled(), c.overwrite);
    }
}

TEST_F(TransformDialogs, TheNameBoxAndRefusedNames)
{
    TTransformVarDlg dialog(m_window);
    dialog.Prepare(u"SCORE"_s, TransformKind::RealToInteger);
    // The digits are refused while the box is empty, the hyphen and the space anywhere, and
    // letters turn upper case: "12ab-c d_9" leaves "ABCD_9". Typing also switches the dialog from
    // overwrite to new variable.
    QTest::keyClicks(dialog.NewVarName, u"12ab-c d_9"_s);
    EXPECT_EQ(dialog.NewVarName->text(), u"ABCD_9"_s);
    EXPECT_TRUE(dialog.isNew->isChecked());
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    const QStringList fields = DM->Table1.fieldNames();
    for (const auto &[name, message] : {std::pair{u"R3C_N0"_s, u"Invalid variable name"_s},
                                        std::pair{u"SCORE"_s, u"Conflict in variable names"_s}}) {
        // A fresh answerer for each name, so texts() holds only the message of this round.
        ScriptedAnswerer answers;
        // setText goes past the key filter, which leaves the refusal to the check behind OK.
        dialog.NewVarName->setText(name);
        dialog.OKBtn->click();
        EXPECT_EQ(answers.texts(), QStringList{message});
        EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
    }
    EXPECT_EQ(DM->Table1.fieldNames(), fields);
}

TEST_F(TransformDialogs, StringToNumericMakesTheNewVariable)
{
    TStringToNumericDlg dialog(m_window, u"NAME"_s);
    EXPECT_TRUE(dialog.isNew->isChecked());
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.NewVarName->setText(u"NAME"_s);
    EXPECT_FALSE(dialog.OKBtn->isEnabled()) << "the source's own name";
    dialog.NewVarName->setText(u"AMOUNT"_s);
    dialog.rbFloating->setChecked(true);
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const int field = DM->Table1.fieldIndex(u"AMOUNT"_s);
    // The index is used on the next line, so a missing field has to end the test here.
    ASSERT_GE(field, 0);
    EXPECT_EQ(DM->Table1.field(field).kind, FieldKind::Double);
}

} // namespace

#include "casevars/forms/recode_dlg.h"
#include "casevars/recode.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Item texts in row order, so comparing them checks the order as well as the content.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

TEST_F(TransformDialogs, RecodeRulesAreAddedAndDeleted)
{
    TRecodeDlg dialog(m_window);
    dialog.Prepare(u"SEX"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Recode SEX"_s);
    EXPECT_EQ(texts(dialog.VList), (QStringList{u"Male"_s, u"Female"_s, MissingItem()}));
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.VList->item(0)->setSelected(true);
    dialog.VList2->setEditText(u"Person"_s);
    ASSERT_TRUE(dialog.RecodeBtn->isEnabled());
    dialog.RecodeBtn->click();
    // "Male" left the list with the first rule, so row 0 is now "Female".
    dialog.VList->item(0)->setSelected(true);
    dialog.VList2->setEditText(u"Person"_s);
    dialog.RecodeBtn->click();
    EXPECT_EQ(texts(dialog.RList), (QStringList{u"Male -> Person"_s, u"Female -> Person"_s}));
    EXPECT_EQ(texts(dialog.VList), QStringList{MissingItem()});
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    QStringList box;
    for (int i = 0; i < dialog.VList2->count(); ++i)
        box << dialog.VList2->itemText(i);
    // Two rules used "Person", yet the box offers it once, ahead of the missing item.
    EXPECT_EQ(box, (QStringList{u"Person"_s, MissingItem()}));

    dialog.RList->setCurrentRow(0);
    QTest::keyClick(dialog.RList, Qt::Key_Delete);
    EXPECT_EQ(texts(dialog.RList), QStringList{u"Female -> Person"_s});
    // Deleting a rule gives its value back at the end of the list, after the missing item, not at
    // its old place.
    EXPECT_EQ(texts(dialog.VList), (QStringList{MissingItem(), u"Male"_s}));

    // In place: every labelled case becomes the one code of "Person".
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Codes are dealt anew: "Male" has no rule and keeps its label with code 1, "Person" follows
    // with code 2. Case 1 therefore holds 2 and case 2 holds 1.
    EXPECT_EQ(VariableList.at(VarIndex(u"SEX"_s)).ValueLabels, (QStringList{u"1 = 'Male'"_s, u"2 = 'Person'"_s}));
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
    EXPECT_EQ(DM->Table1.value(u"SEX"_s).toInt(), 2);
    ASSERT_TRUE(DM->Table1.gotoRecord(2));
    EXPECT_EQ(DM->Table1.value(u"SEX"_s).toInt(), 1);
}

} // namespace
