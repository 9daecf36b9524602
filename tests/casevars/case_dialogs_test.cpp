#include "casevars/forms/case_dialogs.h"
#include "casevars/forms/variable_definition_dlg.h"

#include "casevars_fixture.h"

#include "support/modal_windows.h"
#include "support/scripted_answerer.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CaseVarsTest;

namespace {

void snapshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name));
}

// Two grouping levels: Women > (North > Anna, Berta), (South > Clara); Men > (North > David).
QList<DeleteListItem> groupedList()
{
    return {{-1, false, 0, u"Women"_s}, {0, false, 0, u"North"_s}, {1, true, 1, u"Case #1 Anna"_s},
            {1, true, 2, u"Case #2 Berta"_s}, {0, false, 0, u"South"_s}, {4, true, 3, u"Case #3 Clara"_s},
            {-1, false, 0, u"Men"_s}, {6, false, 0, u"North"_s}, {7, true, 4, u"Case #4 David"_s}};
}

QTreeWidgetItem *itemAt(QTreeWidget *tree, const QList<int> &path)
{
    QTreeWidgetItem *item = tree->topLevelItem(path.first());
    for (int i = 1; i < path.size(); ++i)
        item = item->child(path.at(i));
    return item;
}

TEST(DeleteCasesDialog, HeadingsCheckEveryCaseBelowAndTheButtonCounts)
{
    TDelMultipleDlg dialog(groupedList(), 2, nullptr);
    dialog.resize(380, 360);
    dialog.show();
    EXPECT_EQ(dialog.CheckedRecords(), QList<int>{2});
    EXPECT_EQ(dialog.OkButton->text(), u"Delete 1 case"_s);
    EXPECT_EQ(dialog.RecordList->currentItem()->text(0), u"Case #2 Berta"_s);

    itemAt(dialog.RecordList, {0})->setCheckState(0, Qt::Checked);   // Women, two levels deep
    EXPECT_EQ(dialog.CheckedRecords(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(dialog.OkButton->text(), u"Delete 3 cases"_s);
    EXPECT_EQ(itemAt(dialog.RecordList, {0, 1, 0})->checkState(0), Qt::Checked);
    EXPECT_EQ(itemAt(dialog.RecordList, {1, 0, 0})->checkState(0), Qt::Unchecked);
    snapshot(&dialog, u"delete_cases.png"_s);

    itemAt(dialog.RecordList, {0, 0})->setCheckState(0, Qt::Unchecked);   // one inner heading
    EXPECT_EQ(dialog.CheckedRecords(), QList<int>{3});
    dialog.Unselectall1Click();
    EXPECT_TRUE(dialog.CheckedRecords().isEmpty());
    EXPECT_FALSE(dialog.OkButton->isEnabled());
    dialog.Selectall1Click();
    EXPECT_EQ(dialog.CheckedRecords(), (QList<int>{1, 2, 3, 4}));
}

class NewCaseDialog : public CaseVarsFixture
{
};

TEST_F(NewCaseDialog, ARefusedValueKeepsTheDialogOpenAndNamesTheVariable)
{
    QStringList names = DM->Table1.fieldNames();
    names.removeAll(u"R3C_N0"_s);
    TNewRecordDlg dialog(names, path(QString()), nullptr);
    const int score = int(names.indexOf(u"SCORE"_s));
    const int sex = int(names.indexOf(u"SEX"_s));
    dialog.NewGrid->item(score, 1)->setText(u"lots"_s);
    dialog.NewGrid->item(sex, 1)->setText(u"Female"_s);
    // Memos and documents offer their editor.
    EXPECT_EQ(dialog.NewGrid->item(int(names.indexOf(u"NOTE"_s)), 1)->text(), u" [F2 or double-click to edit]"_s);
    {
        ScriptedAnswerer answerer;
        answerer.answerMessages({mrOk});
        WhenModal(u"NewRecordDlg"_s, [](QWidget *shown) { static_cast<TNewRecordDlg *>(shown)->OkButton->click(); });
        WhenModal(u"NewRecordDlg"_s, [](QWidget *shown) {
            // Still open after the message: Cancel.
            static_cast<TNewRecordDlg *>(shown)->CancelButton->click();
        }, 3000);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(answerer.texts(), QStringList{u"invalid value: SCORE"_s});
    }
    dialog.NewGrid->item(score, 1)->setText(u"2,5"_s);
    EXPECT_EQ(FirstRefusedRow(dialog.Input().rows), QString());
    const NewCaseResult result = AppendNewCase(dialog.Input());
    ASSERT_TRUE(result.appended);
    EXPECT_EQ(DM->Table1.value(u"SEX"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(DM->Table1.value(u"SCORE"_s).toDouble(), 2.5);
}

TEST_F(NewCaseDialog, TheDefinitionDialogRefusesNamesAndNeedsLabels)
{
    BlankProjectMode = false;
    TNewFileForm form;
    ScriptedAnswerer answerer;
    QTest::keyClicks(form.varName, u"9_sex"_s);
    EXPECT_EQ(form.varName->text(), u"_SEX"_s) << "a digit cannot come first";
    form.DataType->setCurrentIndex(KindNominal);
    EXPECT_FALSE(form.AddVarBtn->isEnabled()) << "no labels and no link";
    form.ValueList->addItem(u"yes"_s);
    form.DataTypeChange();
    EXPECT_TRUE(form.AddVarBtn->isEnabled());
    form.AddVarBtn->click();
    form.varName->setText(u"SEX"_s);
    form.DataType->setCurrentIndex(KindDate);
    form.AddVarBtn->click();
    form.varName->setText(u"SELECT"_s);
    form.AddVarBtn->click();
    EXPECT_EQ(answerer.texts(), (QStringList{u"Variable name contains illegal characters"_s,
                                             u"Variable name already exists"_s,
                                             u"SELECT is a reserved word. Please use another name!"_s}));
    EXPECT_TRUE(form.Definitions().isEmpty());
    EXPECT_FALSE(form.CreateBtn->isEnabled());
}

} // namespace
