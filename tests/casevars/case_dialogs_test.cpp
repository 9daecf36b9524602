/*
 * Works the dialogs for deleting cases, entering a new case and defining a variable through their
 * own widgets. The new-case tests fill the grid and pass the dialog's Input() to AppendNewCase, so
 * that what a cell shows can be compared with what the table stores. Steps inside a modal window
 * are registered with WhenModal beforehand, because the call that opens the window does not return
 * until it is closed.
 */
#include "casevars/forms/case_dialogs.h"
#include "casevars/forms/variable_definition_dlg.h"
#include "platform/richtext/editor/rich_text_editor.h"

#include "casevars_fixture.h"

#include "support/modal_windows.h"
#include "support/scripted_answerer.h"

#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CaseVarsTest;

namespace {

// Writes an image only if TESSERA_SCREENSHOTS names a folder, so ordinary runs leave no files. The
// result of saving is not checked, and a missing folder does not fail a test.
void snapshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name));
}

// Two grouping levels: Women > (North > Anna, Berta), (South > Clara); Men > (North > David).
QList<DeleteListItem> groupedList()
{
    // Each entry gives its parent's index (-1 at the top), whether it is a case, its record number
    // and its caption. Clara's parent is 4, South, whose parent is 0, Women.
    return {{-1, false, 0, u"Women"_s}, {0, false, 0, u"North"_s}, {1, true, 1, u"Case #1 Anna"_s},
            {1, true, 2, u"Case #2 Berta"_s}, {0, false, 0, u"South"_s}, {4, true, 3, u"Case #3 Clara"_s},
            {-1, false, 0, u"Men"_s}, {6, false, 0, u"North"_s}, {7, true, 4, u"Case #4 David"_s}};
}

// Follows child positions downwards: {0, 1, 0} is Women, then South, then Clara. The path must not
// be empty and must exist in the tree, since no step is checked.
QTreeWidgetItem *itemAt(QTreeWidget *tree, const QList<int> &path)
{
    QTreeWidgetItem *item = tree->topLevelItem(path.first());
    for (int i = 1; i < path.size(); ++i)
        item = item->child(path.at(i));
    return item;
}

TEST(DeleteCasesDialog, HeadingsCheckEveryCaseBelowAndTheButtonCounts)
{
    // Record 2 is passed in, so Berta starts out both checked and selected.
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

    // Unchecking North under Women takes out records 1 and 2 and leaves Clara, record 3, under
    // South.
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
    // The id is left out because AppendNewCase makes it. Grid rows follow this list, so a name's
    // index is also its row, and column 1 holds the value.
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
        // Both handlers must be set before exec(). The first click on OK brings up the message and
        // leaves the dialog open; the second handler then cancels. Had OK closed the dialog,
        // exec() would not return Rejected.
        WhenModal(u"NewRecordDlg"_s, [](QWidget *shown) { static_cast<TNewRecordDlg *>(shown)->OkButton->click(); });
        WhenModal(u"NewRecordDlg"_s, [](QWidget *shown) {
            // Still open after the message: Cancel.
            static_cast<TNewRecordDlg *>(shown)->CancelButton->click();
        }, 3000);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(answerer.texts(), QStringList{u"invalid value: SCORE"_s});
    }
    // A decimal comma is accepted as well: "2,5" passes the check and is stored as 2.5. An empty
    // name from FirstRefusedRow means that no row was refused.
    dialog.NewGrid->item(score, 1)->setText(u"2,5"_s);
    EXPECT_EQ(FirstRefusedRow(dialog.Input().rows), QString());
    const NewCaseResult result = AppendNewCase(dialog.Input());
    ASSERT_TRUE(result.appended);
    EXPECT_EQ(DM->Table1.value(u"SEX"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(DM->Table1.value(u"SCORE"_s).toDouble(), 2.5);
}

// A text typed for a document or memo of the new case, opened again and cleared: the case gets no text.
TEST_F(NewCaseDialog, AWaitingTextClearedAgainLeavesTheNewCaseWithout)
{
    QStringList names = DM->Table1.fieldNames();
    names.removeAll(u"R3C_N0"_s);
    ScriptedAnswerer answerer;
    for (const QString &variable : {u"DOC"_s, u"NOTE"_s}) {
        SCOPED_TRACE(variable.toStdString());
        // Each variable gets its own folder, so a text waiting from the first round cannot appear
        // in the second.
        const QString waitingFolder = path(u"waiting-"_s + variable);
        ASSERT_TRUE(QDir().mkpath(waitingFolder));
        TNewRecordDlg dialog(names, waitingFolder, nullptr);
        const int row = int(names.indexOf(variable));
        // Registers what to do in the editor, then opens it as a double-click on the cell would.
        // The handler keeps its own copy of type because it runs later, from inside the
        // double-click call.
        const auto editText = [&](const std::function<void(TnrDBWPRichText *)> &type) {
            WhenModal(u"WaitingTextEditor"_s, [type](QWidget *window) {
                auto *memo = window->findChild<TnrDBWPRichText *>(u"RtfMemo"_s);
                ASSERT_NE(memo, nullptr);
                memo->setFocus();
                type(memo);
                static_cast<QDialog *>(window)->accept();
            });
            dialog.NewGrid2DblClickCell(row);
        };
        editText([](TnrDBWPRichText *memo) { QTest::keyClicks(memo, u"Typed at first"_s); });
        // The hint in capitals shows that a text is waiting; the small-letter form means there is
        // none.
        EXPECT_EQ(dialog.NewGrid->item(row, 1)->text(), u" [F2 OR DOUBLE-CLICK TO EDIT]"_s);
        QString shown;
        editText([&shown](TnrDBWPRichText *memo) {
            shown = memo->toPlainText();
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_Delete);
        });
        // The second opening has to show the first text, otherwise deleting it would prove
        // nothing.
        EXPECT_EQ(shown, u"Typed at first"_s);
        // Accepting an emptied editor counts as having no text, so the cell returns to its first
        // hint.
        EXPECT_EQ(dialog.NewGrid->item(row, 1)->text(), u" [F2 or double-click to edit]"_s);
        const NewCaseResult result = AppendNewCase(dialog.Input());
        ASSERT_TRUE(result.appended) << result.error.toStdString();
        if (variable == u"DOC"_s)
            EXPECT_TRUE(DM->Table1.blob(DM->Table1.fieldIndex(variable)).isEmpty());
        else
            EXPECT_TRUE(DM->Table1.asString(variable).isEmpty());
    }
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(NewCaseDialog, TheDefinitionDialogRefusesNamesAndNeedsLabels)
{
    BlankProjectMode = false;
    TNewFileForm form;
    ScriptedAnswerer answerer;
    QTest::keyClicks(form.varName, u"9_sex"_s);
    // The 9 is dropped while typing and the rest is put in capitals. The leading underscore stays
    // in the field and is only refused when the variable is added.
    EXPECT_EQ(form.varName->text(), u"_SEX"_s) << "a digit cannot come first";
    form.DataType->setCurrentIndex(KindNominal);
    EXPECT_FALSE(form.AddVarBtn->isEnabled()) << "no labels and no link";
    form.ValueList->addItem(u"yes"_s);
    // The label was put straight into the list, so the form is told to work out the button state
    // again.
    form.DataTypeChange();
    EXPECT_TRUE(form.AddVarBtn->isEnabled());
    form.AddVarBtn->click();
    form.varName->setText(u"SEX"_s);
    // A date needs no value labels, so the button stays usable and the click gets as far as the
    // name check.
    form.DataType->setCurrentIndex(KindDate);
    form.AddVarBtn->click();
    form.varName->setText(u"SELECT"_s);
    form.AddVarBtn->click();
    EXPECT_EQ(answerer.texts(), (QStringList{u"Variable name contains illegal characters"_s,
                                             u"Variable name already exists"_s,
                                             u"SELECT is a reserved word. Please use another name!"_s}));
    // Each of the three clicks was refused with its own message, so nothing was defined and there
    // is nothing to create.
    EXPECT_TRUE(form.Definitions().isEmpty());
    EXPECT_FALSE(form.CreateBtn->isEnabled());
}

} // namespace
