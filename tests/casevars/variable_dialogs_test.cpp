/*
 * Works the delete, order, name and properties dialogs through their widgets and handlers. The
 * first three are built from plain lists or nothing and need no project, while the properties
 * editor stands on the fixture's tables. There a test shows a variable with LoadLabels, changes
 * controls, calls SaveModifications and then reads VariableList or loads the files again;
 * renaming, resizing and the change to a document reach the table without that save. RunSetName
 * and RunResize replace the nested boxes and ScriptedAnswerer answers the messages, so no test
 * waits for a user.
 */
#include "casevars/forms/var_properties_dlg.h"
#include "casevars/forms/variable_list_dialogs.h"

#include "casevars_fixture.h"

#include "store/user_prompt.h"

#include "support/scripted_answerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using CaseVarsTest::CaseVarsFixture;

namespace {

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Clears first, so the given rows are the whole selection afterwards. Each row must exist, because
// item gives a null pointer for one outside the list.
void selectRows(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (const int row : rows)
        list->item(row)->setSelected(true);
}

} // namespace

TEST(DelVarDlg, MovesSelectedBlocksAndKeepsTheButtonsRight)
{
    TDelVarDlg dialog({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    EXPECT_FALSE(dialog.IncludeBtn->isEnabled());
    EXPECT_FALSE(dialog.ExcludeBtn->isEnabled());
    selectRows(dialog.SrcList, {1, 2});
    EXPECT_TRUE(dialog.IncludeBtn->isEnabled());
    QTest::mouseClick(dialog.IncludeBtn, Qt::LeftButton);
    // A block arrives in reverse order; the source selects the item now at the block's place.
    EXPECT_EQ(dialog.ToDelete(), (QStringList{u"C"_s, u"B"_s}));
    EXPECT_EQ(dialog.Existing(), (QStringList{u"A"_s, u"D"_s}));
    // B and C were rows 1 and 2; with them gone, row 1 holds D. The size is asserted because
    // first() needs an item.
    ASSERT_EQ(dialog.SrcList->selectedItems().size(), 1);
    EXPECT_EQ(dialog.SrcList->selectedItems().first()->text(), u"D"_s);
    // Entering one list clears the other's selection.
    selectRows(dialog.DstList, {0});
    // The dialog is not shown and gets no real focus, so the enter handlers are called directly.
    dialog.SrcListEnter();
    EXPECT_TRUE(dialog.DstList->selectedItems().isEmpty());
    EXPECT_FALSE(dialog.ExcludeBtn->isEnabled());
    selectRows(dialog.DstList, {0});
    dialog.DstListEnter();
    EXPECT_TRUE(dialog.SrcList->selectedItems().isEmpty());
    QTest::mouseClick(dialog.ExcludeBtn, Qt::LeftButton);
    // Row 0 of the delete list was C. It comes back at the end, after D, not at its old place
    // between A and D.
    EXPECT_EQ(dialog.Existing(), (QStringList{u"A"_s, u"D"_s, u"C"_s}));
    EXPECT_EQ(dialog.ToDelete(), (QStringList{u"B"_s}));
}

TEST(VarOrderDlg, UpDownAndDropStayInsideTheList)
{
    TVarOrderDlg dialog({u"A"_s, u"B"_s, u"C"_s});
    dialog.ListOfCharts->setCurrentRow(0);
    // The first row cannot go higher, so this changes nothing.
    dialog.UpBtnClick();
    EXPECT_EQ(dialog.Order(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // Two steps take A from row 0 to row 2, the last one; the third has no effect.
    dialog.DownBtnClick();
    dialog.DownBtnClick();
    dialog.DownBtnClick();
    EXPECT_EQ(dialog.Order(), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
    // The selection moves with the name, otherwise the second press would have moved a different
    // one.
    EXPECT_EQ(dialog.ListOfCharts->currentItem()->text(), u"A"_s);
    dialog.ListOfCharts->moveItem(2, 0);
    EXPECT_EQ(dialog.Order(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(dialog.ListOfCharts->currentRow(), 0);
    dialog.ListOfCharts->moveItem(0, 5);   // below the last name: nothing happens
    EXPECT_EQ(dialog.Order(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

TEST(SetNameDlg, TypesOnlyWhatANameTakes)
{
    TSetNameDlg dialog;
    dialog.show();
    dialog.VarName->setFocus();
    // The underscore and the 1 are refused while the box is empty, the hyphen and the space
    // anywhere. The rest turns upper case and stops at ten characters: "ABCD_2XYZW" is full, so
    // "vu" is lost.
    QTest::keyClicks(dialog.VarName, u"_1ab-c d_2xyzwvu"_s);
    EXPECT_EQ(dialog.VarName->text(), u"ABCD_2XYZW"_s);
    EXPECT_TRUE(dialog.NewSetName->isHidden());
}

namespace {

// The dialog relies on what the base fixture sets up. It is therefore created after the base SetUp
// and destroyed before the base TearDown; the unique_ptr makes both moments explicit.
class VarPropertiesDlgTest : public CaseVarsFixture
{
protected:
    void SetUp() override
    {
        CaseVarsFixture::SetUp();
        m_dialog = std::make_unique<TVarPropertiesDlg>(m_window);
    }
    void TearDown() override
    {
        m_dialog.reset();
        CaseVarsFixture::TearDown();
    }
    TVarPropertiesDlg &dialog() { return *m_dialog; }
    // A tab keeps its own visible flag, so this works although the dialog is not shown. A page
    // that is not in Pages has index -1 and counts as not visible.
    bool tabVisible(QWidget *page) { return dialog().Pages->isTabVisible(dialog().Pages->indexOf(page)); }

    std::unique_ptr<TVarPropertiesDlg> m_dialog;
};

} // namespace

TEST_F(VarPropertiesDlgTest, ShowsThePagesAndControlsOfEachType)
{
    struct Case
    {
        const char *name;
        QString type;
        bool values;
        bool missing;
        bool resize;
        bool rtf;
        bool decimals;
    };
    const Case cases[] = {
        {"NAME", u"String (20)"_s, false, true, true, false, false},
        {"SEX", u"Nominal/Ordinal"_s, true, true, false, false, false},
        {"REGION", u"Nominal/Ordinal"_s, true, true, false, false, false},
        {"SCORE", u"Floating point"_s, false, true, false, false, true},
        {"NOTE", u"Plain text"_s, false, false, false, true, false},
        {"DOC", u"Document"_s, false, false, false, false, false},
    };
    // One dialog serves all rows, so LoadLabels must also undo what the variable before it showed:
    // SEX comes after NAME and has to hide the resize button again.
    for (const Case &c : cases) {
        dialog().LoadLabels(QString::fromLatin1(c.name));
        EXPECT_EQ(dialog().ShowType->text(), c.type) << c.name;
        EXPECT_EQ(tabVisible(dialog().ValuesPage), c.values) << c.name;
        EXPECT_EQ(tabVisible(dialog().MissingPage), c.missing) << c.name;
        // isHidden reports the control's own flag, whereas isVisible would be false for everything
        // in a dialog that is not shown.
        EXPECT_EQ(!dialog().ResizeBtn->isHidden(), c.resize) << c.name;
        EXPECT_EQ(!dialog().ChangeToRTF->isHidden(), c.rtf) << c.name;
        EXPECT_EQ(!dialog().NbDec->isHidden(), c.decimals) << c.name;
        EXPECT_EQ(dialog().windowTitle(), u"Variable Properties Editor - "_s + QString::fromLatin1(c.name));
    }
    // The first variable after the case id has no "<", the last no ">".
    dialog().LoadLabels(u"NAME"_s);
    EXPECT_FALSE(dialog().PriorBtn->isEnabled());
    EXPECT_TRUE(dialog().Nextbtn->isEnabled());
    dialog().LoadLabels(u"DOC"_s);
    EXPECT_TRUE(dialog().PriorBtn->isEnabled());
    EXPECT_FALSE(dialog().Nextbtn->isEnabled());
    // "<" goes to the variable before in table order, which is NOTE for DOC.
    QTest::mouseClick(dialog().PriorBtn, Qt::LeftButton);
    EXPECT_EQ(dialog().CurrentName(), u"NOTE"_s);
}

TEST_F(VarPropertiesDlgTest, LabelsOfALinkedVariableAreRetiredAddedAndEditedInTheirSource)
{
    ScriptedAnswerer answerer;
    // REGION has no labels of its own and shows those of SEX, so all the edits below have to end
    // up in SEX.
    dialog().LoadLabels(u"REGION"_s);
    EXPECT_EQ(dialog().LinkTo->currentText(), u"SEX"_s);
    EXPECT_EQ(texts(dialog().LabelList), (QStringList{u"Male"_s, u"Female"_s}));
    selectRows(dialog().LabelList, {0});
    QTest::mouseClick(dialog().RemoveBtn, Qt::LeftButton);
    dialog().TheLabel->setText(u"  Other "_s);
    QTest::mouseClick(dialog().AddBtn, Qt::LeftButton);
    // "Male" has left the list, so row 0 is now "Female".
    selectRows(dialog().LabelList, {0});
    // The answer has to be queued before the click, since the editor asks while the click is
    // handled. Its spaces are trimmed, as are those of the added label.
    answerer.answerInputs({u" Woman "_s});
    QTest::mouseClick(dialog().EditBtn, Qt::LeftButton);
    EXPECT_EQ(texts(dialog().LabelList), (QStringList{u"Woman"_s, u"Other"_s}));
    dialog().SaveModifications();

    // No code changes its meaning: the removed label keeps code 1 and is marked with a star,
    // "Female" is renamed under code 2, and the added label gets the next code, 3. Cases that hold
    // 1 or 2 need no change.
    EXPECT_EQ(FindVarInfo(u"SEX"_s)->ValueLabels,
              (QStringList{u"1 = '*Male'"_s, u"2 = 'Woman'"_s, u"3 = 'Other'"_s}));
    EXPECT_TRUE(FindVarInfo(u"REGION"_s)->ValueLabels.isEmpty());
    EXPECT_EQ(linkOf(u"REGION"_s), u"SEX"_s);
    EXPECT_TRUE(ProjectModified);
    // The files hold it.
    ASSERT_TRUE(LoadValueLabels());
    EXPECT_EQ(FindVarInfo(u"SEX"_s)->ValueLabels.size(), 3);
    // The editor asked "Label:" once, nothing else.
    ASSERT_EQ(answerer.inputs().size(), 1);
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(VarPropertiesDlgTest, LinkToShowsTheOtherLabelsAndNoneStoresMinusOne)
{
    dialog().LoadLabels(u"GROUP2"_s);
    // Entry 0 means no link. A change made from code does not send activated as a user's choice
    // does, so the handler is called by hand.
    dialog().LinkTo->setCurrentIndex(0);
    dialog().LinkToChange();
    EXPECT_EQ(FindVarInfo(u"GROUP2"_s)->LabelLink, -1);
    EXPECT_TRUE(dialog().LabelList->count() == 0);
    dialog().SaveModifications();
    // Loads the structure again, which shows that -1 was written to the file and not just kept in
    // memory.
    ASSERT_TRUE(LoadVarStructure(dm().Table1));
    EXPECT_EQ(FindVarInfo(u"GROUP2"_s)->LabelLink, -1);
}

TEST_F(VarPropertiesDlgTest, MissingValuesAreFilteredAndMovedUp)
{
    dialog().LoadLabels(u"SCORE"_s);
    dialog().show();
    dialog().Missing[2]->setFocus();
    // The second minus and the letter are refused, so "-1-.5a" leaves "-1.5".
    QTest::keyClicks(dialog().Missing[2], u"-1-.5a"_s);
    EXPECT_EQ(dialog().Missing[2]->text(), u"-1.5"_s);
    dialog().SaveModifications();
    // The value was typed into the third box with the first two empty; saving closes the gap and
    // puts it first.
    EXPECT_EQ(FindVarInfo(u"SCORE"_s)->Missing1, u"-1.5"_s);
    EXPECT_EQ(FindVarInfo(u"SCORE"_s)->Missing3, QString());

    // A nominal variable picks its missing values from its labels, by code.
    dialog().LoadLabels(u"SEX"_s);
    // Nominal variables show the lists in place of the text boxes, but the hidden boxes still hold
    // the codes.
    EXPECT_FALSE(dialog().MissingList[0]->isHidden());
    EXPECT_TRUE(dialog().Missing[0]->isHidden());
    dialog().MissingList[2]->setCurrentIndex(2);   // "Female"
    // A choice in the third list is moved up at once: the first box gets code 2, the first list
    // shows "Female" and the third returns to its empty entry. For SCORE this happened on saving.
    dialog().MissingListChange(2);
    EXPECT_EQ(dialog().Missing[0]->text(), u"2"_s);
    EXPECT_EQ(dialog().MissingList[0]->currentText(), u"Female"_s);
    EXPECT_EQ(dialog().MissingList[2]->currentIndex(), 0);
    dialog().SaveModifications();
    EXPECT_EQ(FindVarInfo(u"SEX"_s)->Missing1, u"2"_s);
    // Showing the variable again has to turn the stored code 2 back into its label.
    dialog().LoadLabels(u"SEX"_s);
    EXPECT_EQ(dialog().MissingList[0]->currentText(), u"Female"_s);
}

TEST_F(VarPropertiesDlgTest, ALabelAddedOnTheValuesPageIsAMissingValueAtOnce)
{
    dialog().LoadLabels(u"SEX"_s);
    dialog().show();
    dialog().Pages->setCurrentWidget(dialog().ValuesPage);
    dialog().TheLabel->setFocus();
    QTest::keyClicks(dialog().TheLabel, u"No answer"_s);
    QTest::mouseClick(dialog().AddBtn, Qt::LeftButton);

    // On the Missing values page the new label is there, with the code it was given.
    dialog().Pages->setCurrentWidget(dialog().MissingPage);
    QComboBox *first = dialog().MissingList[0];
    const int item = first->findText(u"No answer"_s);
    // findText gives -1 for an unknown text and entry 0 is the empty one, so a real label lies
    // above 0.
    ASSERT_GT(item, 0);
    first->setCurrentIndex(item);
    // setCurrentIndex alone does not send activated, so the signal is sent here as a user's choice
    // would.
    Q_EMIT first->activated(item);
    // Asked before SaveModifications, so the added label must already have its code by now. If the
    // code were the label text itself, the missing value would not match what the cases store.
    const QString code = CodeOfLabel(VarIndex(u"SEX"_s), u"No answer"_s);
    EXPECT_NE(code, u"No answer"_s) << "the label has its code";
    EXPECT_EQ(dialog().Missing[0]->text(), code);
    dialog().SaveModifications();
    EXPECT_EQ(FindVarInfo(u"SEX"_s)->Missing1, code);
    dialog().hide();
}

TEST_F(VarPropertiesDlgTest, RenameChecksTheNameAndRenamesTheShownVariable)
{
    ScriptedAnswerer answerer;
    QString typed;
    dialog().RunSetName = [&typed](TSetNameDlg &box) {
        EXPECT_EQ(box.windowTitle(), u"Rename variable REGION"_s);
        EXPECT_EQ(box.VarName->text(), u"REGION"_s);
        box.VarName->setText(typed);
        return int(QDialog::Accepted);
    };
    dialog().LoadLabels(u"REGION"_s);
    typed = u"NAME"_s;
    dialog().RenameBtnClick();
    typed = u"SELECT"_s;
    dialog().RenameBtnClick();
    EXPECT_EQ(answerer.texts(), (QStringList{u"Variable name already exists!"_s, u"Invalid variable name"_s}));
    // Neither the existing name nor the reserved word may get as far as the table, so the window
    // has not reopened it.
    EXPECT_EQ(m_window.reopens, 0);

    typed = u"AREA"_s;
    // The dialog must follow to the new name, or its next action would look for a variable that is
    // gone.
    dialog().RenameBtnClick();
    EXPECT_EQ(dialog().CurrentName(), u"AREA"_s);
    EXPECT_TRUE(dm().Table1.hasField(u"AREA"_s));
    EXPECT_TRUE(dm().Table1.hasField(u"SEX"_s));
    EXPECT_EQ(linkOf(u"AREA"_s), u"SEX"_s);
    EXPECT_EQ(dm().Table1.recordNumber(), 2);
}

TEST_F(VarPropertiesDlgTest, NarrowingAsksAboutTheValuesToBeCut)
{
    ScriptedAnswerer answerer;
    dialog().RunResize = [](TResizeStringDlg &box) {
        // This runs for both clicks. The box must offer 20 again the second time, because
        // answering No left the width alone.
        EXPECT_EQ(box.SizeVar->value(), 20);
        EXPECT_EQ(box.SizeVar->minimum(), 1);
        EXPECT_EQ(box.SizeVar->maximum(), 1000);
        box.SizeVar->setValue(5);
        return int(QDialog::Accepted);
    };
    dialog().LoadLabels(u"NAME"_s);
    answerer.answerMessages({mrNo});
    dialog().ResizeBtnClick();
    ASSERT_EQ(answerer.texts().size(), 1);
    // With a width of 5 bytes "Anna" fits and the two longer names do not, which makes the count
    // 2.
    EXPECT_TRUE(answerer.texts().first().startsWith(u"2 values of NAME"_s)) << answerer.texts().first().toStdString();
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"NAME"_s)).width, 20);

    answerer.answerMessages({mrYes});
    dialog().ResizeBtnClick();
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"NAME"_s)).width, 5);
    EXPECT_EQ(dialog().ShowType->text(), u"String (5)"_s);
    // The dialog has to accept input again once the restructure is over.
    EXPECT_TRUE(dialog().isEnabled());
}

TEST_F(VarPropertiesDlgTest, ChangeToRtfMakesTheMemoADocument)
{
    ScriptedAnswerer answerer;
    dialog().LoadLabels(u"NOTE"_s);
    dialog().show();
    // The first answer refuses, and the field must still be a memo; only after Yes may its type
    // change.
    answerer.answerMessages({mrNo});
    QTest::mouseClick(dialog().ChangeToRTF, Qt::LeftButton);
    EXPECT_EQ(VarDataTypeOf(dm().Table1.field(dm().Table1.fieldIndex(u"NOTE"_s))), VarDataType::Memo);
    answerer.answerMessages({mrYes});
    QTest::mouseClick(dialog().ChangeToRTF, Qt::LeftButton);
    EXPECT_EQ(VarDataTypeOf(dm().Table1.field(dm().Table1.fieldIndex(u"NOTE"_s))), VarDataType::Blob)
        << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(dialog().ShowType->text(), u"Document"_s);
    // The variable is no longer a memo, so the dialog must have refreshed itself and withdrawn the
    // button.
    EXPECT_TRUE(dialog().ChangeToRTF->isHidden());
}
