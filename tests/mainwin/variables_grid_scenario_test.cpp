// The variables grid driven as a user drives it, on the sample project of the first run: values typed,
// chosen from label lists, pasted; a variable deleted through the Variables menu; the Variable Editor
// opened from the menu. Set TESSERA_SCREENSHOT_DIR to keep pictures of the grid's label list and the
// editor's "Values" page.

#include "casevars/forms/var_properties_dlg.h"
#include "store/forms/custom_message_dlg.h"
#include "store/forms/dialog_answerer.h"
#include "casevars/forms/variable_list_dialogs.h"
#include "casevars/restructure_road.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include "sample_window_fixture.h"
#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

// Works the variables grid through its cell editors, the clipboard, the menus and the dialogs, and
// compares what a cell shows with what the table stores, since the two can differ. In most tests a
// ScriptedAnswerer stands in for the message boxes: it hands out queued answers and collects the
// texts shown, so it is cleared between stages that expect messages. Answers and dialog handlers
// must be set up before the action that needs them. Several tests note the record number first, to
// prove that the same case is current after the table or the case list has been rebuilt.
class VariablesGridScenario : public SampleWindowFixture
{
protected:
    // A double click on the value of the variable's row in the grid, as the grid reports it.
    void doubleClickRow(const QString &name)
    {
        auto *grid = part<QTableWidget>(u"DataGrid"_s);
        const int row = rowOf(name);
        // A failed ASSERT leaves just this helper, and the calling test goes on. Callers therefore
        // check the resulting document themselves.
        ASSERT_GE(row, 0) << name.toStdString();
        // The signal below is emitted by hand without a mouse event, so nothing else would move
        // the current cell to this row.
        grid->setCurrentCell(row, 1);
        Q_EMIT grid->cellDoubleClicked(row, 1);
        settle();
    }
};

} // namespace

TEST_F(VariablesGridScenario, ValuesAreTypedChosenPastedAndAVariableDeleted)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    // Kept for the comparisons after the new label and after the deletion, both of which must
    // leave this case current.
    const int record = DM->Table1.recordNumber();
    ASSERT_GT(record, 0);
    ASSERT_GE(rowOf(u"AGE"_s), 0);
    EXPECT_LT(rowOf(u"R3C_N0"_s), 0);
    // The starting point for the later check: Save has to be off here, or its being on after the
    // first stored value would prove nothing.
    EXPECT_FALSE(action(u"Save1"_s)->isEnabled());

    // Letters in a number are refused with what the variable holds; the cell shows the stored value.
    const QString yearsBefore = cell(u"JOBYEARS"_s);
    auto *line = qobject_cast<QLineEdit *>(edit(u"JOBYEARS"_s));
    ASSERT_NE(line, nullptr);
    line->setText(u"twelve"_s);
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    EXPECT_EQ(answerer.texts(),
              QStringList{u"invalid value: JOBYEARS holds numbers, with \".\" or \",\" before the decimals"_s});
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(u"JOBYEARS"_s), yearsBefore);
    // The refused entry closed its editor, so the earlier pointer must not be used again. A fresh
    // editor is opened for the second attempt.
    line = qobject_cast<QLineEdit *>(edit(u"JOBYEARS"_s));
    ASSERT_NE(line, nullptr);
    // A comma is taken as the decimal sign, so "13,25" is stored as 13.25. The cell shows one
    // decimal and rounds the tie up to 13.3, while the stored value keeps both decimals.
    line->setText(u"13,25"_s);
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    EXPECT_DOUBLE_EQ(stored(u"JOBYEARS"_s).toDouble(), 13.25);
    EXPECT_EQ(cell(u"JOBYEARS"_s), u"13.3"_s);   // one decimal shown
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
    answerer.clear();

    // The grouping variable: its label list, an existing label asked for again, then a choice.
    auto *combo = qobject_cast<QComboBox *>(edit(u"SECTOR"_s));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(combo->count() - 1), u"<new value>"_s);
    EXPECT_EQ(combo->currentText(), cell(u"SECTOR"_s));
    keep(&window, u"grid_label_list.png"_s);
    if (!qEnvironmentVariableIsEmpty("TESSERA_SCREENSHOT_DIR")) {
        // The open list is a top-level window of its own, so a picture of the main window would
        // not include it. That is why a part of the screen is grabbed instead, and only when
        // pictures are asked for.
        combo->showPopup();
        settle();
        QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1200, 800).save(
            QDir(qEnvironmentVariable("TESSERA_SCREENSHOT_DIR")).filePath(u"grid_label_list_open.png"_s));
        combo->hidePopup();
        settle();
    }
    const QString before = combo->currentText();
    const int sector = stored(u"SECTOR"_s).toInt();
    // "<new value>" chosen: the list closes, then the question.
    const auto chooseNewValue = [this] {
        // The editor is opened anew on each call, because the previous choice closed the old one
        // and may have rebuilt the grid.
        auto *list = qobject_cast<QComboBox *>(edit(u"SECTOR"_s));
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->count() - 1);
        // QComboBox sends activated() for a user's choice and not for setCurrentIndex(), so the
        // signal is emitted here to stand for the click.
        Q_EMIT list->activated(list->count() - 1);
        settle();
    };
    // Cancelled: the cell shows again what the case holds.
    answerer.answerInputs({std::nullopt});
    chooseNewValue();
    EXPECT_EQ(cell(u"SECTOR"_s), before);
    EXPECT_EQ(stored(u"SECTOR"_s).toInt(), sector);
    EXPECT_EQ(answerer.inputs().constLast().caption, u"Please enter value"_s);
    EXPECT_EQ(answerer.inputs().constLast().label, u"SECTOR:"_s);
    // A new label gets a new code, is saved, offered just before "<new value>" and is the case's value.
    answerer.answerInputs({u"Cooperative"_s});
    chooseNewValue();
    EXPECT_EQ(cell(u"SECTOR"_s), u"Cooperative"_s);
    EXPECT_EQ(stored(u"SECTOR"_s).toInt(), 5);
    // Labels are kept as text of the form code = 'label'. The code in that text has to match the 5
    // stored in the case, or the cell could not show the label.
    EXPECT_TRUE(FindVarInfo(u"SECTOR"_s)->ValueLabels.contains(u"5 = 'Cooperative'"_s));
    {
        // Save has not been triggered at this point, so finding the label on disk shows that it is
        // written as soon as it is entered. The block closes the file before the next stage asks
        // for a label again.
        QFile labels(ValueLabelFile());
        ASSERT_TRUE(labels.open(QIODevice::ReadOnly));
        EXPECT_TRUE(labels.readAll().contains("5 = 'Cooperative'"));
    }
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    combo = qobject_cast<QComboBox *>(edit(u"SECTOR"_s));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(combo->count() - 2), u"Cooperative"_s);
    // Escape leaves the editor without a choice, so the next step starts from a closed cell.
    QTest::keyClick(combo, Qt::Key_Escape);
    settle();
    // An existing label, typed in another case: said so, and that label is the case's value.
    answerer.answerInputs({u"private COMPANY"_s});
    // The comparison ignores case: "private COMPANY" finds "Private company", and the case gets
    // that label's existing code 2 instead of a new one.
    chooseNewValue();
    EXPECT_EQ(answerer.texts(), QStringList{u"Label already exists!"_s});
    EXPECT_EQ(stored(u"SECTOR"_s).toInt(), 2);
    EXPECT_EQ(DM->Table1.recordNumber(), record) << "the case list was rebuilt around the same case";
    EXPECT_EQ(cell(u"SECTOR"_s), u"Private company"_s);
    answerer.clear();

    // Paste: a comma number into a float; letters into it are refused; a labelled integer takes none.
    const int age = stored(u"AGE"_s).toInt();
    // The paste shortcut goes to the grid and acts on its current cell, so focus and current cell
    // are set before the keys are sent.
    part<QTableWidget>(u"DataGrid"_s)->setFocus();
    part<QTableWidget>(u"DataGrid"_s)->setCurrentCell(rowOf(u"JOBYEARS"_s), 1);
    QGuiApplication::clipboard()->setText(u"3,5"_s);
    KeyChord(part<QTableWidget>(u"DataGrid"_s), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_DOUBLE_EQ(stored(u"JOBYEARS"_s).toDouble(), 3.5);
    QGuiApplication::clipboard()->setText(u"old"_s);
    KeyChord(part<QTableWidget>(u"DataGrid"_s), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"Not a valid number"_s});
    EXPECT_DOUBLE_EQ(stored(u"JOBYEARS"_s).toDouble(), 3.5);
    part<QTableWidget>(u"DataGrid"_s)->setCurrentCell(rowOf(u"AGE"_s), 1);
    QGuiApplication::clipboard()->setText(u"50"_s);
    KeyChord(part<QTableWidget>(u"DataGrid"_s), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(stored(u"AGE"_s).toInt(), age);
    // The one text is still "Not a valid number" from the paste before. The paste into AGE is
    // therefore turned down without a message of its own, and the stored value stays as it was.
    EXPECT_EQ(answerer.texts().size(), 1);
    answerer.clear();

    // Variables > Delete...: REMOTE goes, the same case stays current.
    EXPECT_TRUE(action(u"DeleteVariable"_s)->isVisible());
    WhenModal(u"DelVarDlg"_s, [](QWidget *widget) {
        auto *dialog = qobject_cast<TDelVarDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        const QList<QListWidgetItem *> found = dialog->SrcList->findItems(u"REMOTE"_s, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // The name has to be selected before IncludeBtnClick(), which works on the selection in
        // the source list. Accepting the dialog then leads to the question that the queued Yes
        // answers.
        found.first()->setSelected(true);
        dialog->IncludeBtnClick();
        dialog->accept();
    });
    answerer.answerMessages({mrYes});
    action(u"DeleteVariable"_s)->trigger();
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to delete 1 variable?"_s});
    EXPECT_FALSE(DM->Table1.hasField(u"REMOTE"_s));
    EXPECT_LT(rowOf(u"REMOTE"_s), 0);
    EXPECT_EQ(DM->Table1.recordNumber(), record);
    EXPECT_EQ(cell(u"JOBYEARS"_s), u"3.5"_s);
    // The flag must be down again once the deletion is over, as the table has been restructured by
    // then.
    EXPECT_FALSE(RestructureInProgress);
}

TEST_F(VariablesGridScenario, TheVariableEditorOpensOnTheGridsRow)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    part<QTableWidget>(u"DataGrid"_s)->setCurrentCell(rowOf(u"GENDER"_s), 0);
    bool seen = false;
    WhenModal(u"VarPropertiesDlg"_s, [&](QWidget *widget) {
        auto *dialog = qobject_cast<TVarPropertiesDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        // The editor takes its variable from the grid's current row, which was set before the
        // action was triggered.
        EXPECT_EQ(dialog->CurrentName(), u"GENDER"_s);
        dialog->Pages->setCurrentWidget(dialog->ValuesPage);
        dialog->LabelList->item(1)->setSelected(true);
        QApplication::processEvents();
        keep(dialog, u"variable_editor_values.png"_s);
        // A click toggles the box, so the check for ReadOnly below relies on GENDER starting
        // without the mark.
        dialog->isReadOnly->click();
        dialog->accept();
    });
    action(u"Editlabels1"_s)->trigger();
    settle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(FindVarInfo(u"GENDER"_s)->ReadOnly);
    // No value was changed in this test, so the change made in the editor is enough by itself to
    // enable Save.
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
    // A read-only variable's value gets no editor.
    QTableWidget *grid = part<QTableWidget>(u"DataGrid"_s);
    grid->setCurrentCell(rowOf(u"GENDER"_s), 1);
    grid->editItem(grid->item(rowOf(u"GENDER"_s), 1));
    settle();
    // GENDER has value labels, so its editor would be a combo box inside the grid. Finding none
    // after editItem() shows that the request was turned down.
    EXPECT_EQ(grid->findChild<QComboBox *>(), nullptr);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(VariablesGridScenario, WholeNumbersOnlyAndTheShownDocumentMovesOnBeforeItIsDeleted)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    ASSERT_FALSE(DataFile.isEmpty());
    const int record = DM->Table1.recordNumber();
    const int years = stored(u"YEARSIN"_s).toInt();

    // An integer without labels takes whole numbers only.
    auto *line = qobject_cast<QLineEdit *>(edit(u"YEARSIN"_s));
    ASSERT_NE(line, nullptr);
    // A number with a fraction is refused as a whole and not rounded or cut to 2. The stored value
    // stays the same and the editor closes.
    line->setText(u"2.5"_s);
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"invalid value: YEARSIN holds whole numbers from -2147483648 to 2147483647"_s});
    EXPECT_EQ(stored(u"YEARSIN"_s).toInt(), years);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(u"YEARSIN"_s), QString::number(years));
    answerer.clear();

    // A double click on a document row shows that document.
    ASSERT_EQ(window.CurrentDocumentVariable(), u"INTERVIEW"_s);
    // The view goes to the other document and back, so both rows are tried and INTERVIEW is the
    // document on show when it is deleted below.
    doubleClickRow(u"FIELDNOTE"_s);
    EXPECT_EQ(window.CurrentDocumentVariable(), u"FIELDNOTE"_s);
    doubleClickRow(u"INTERVIEW"_s);
    ASSERT_EQ(window.CurrentDocumentVariable(), u"INTERVIEW"_s);

    // Deleting the document shown: the view moves to the first one that stays, before the table changes.
    window.Cases().DeleteVarList({u"INTERVIEW"_s});
    settle();
    EXPECT_FALSE(DM->Table1.hasField(u"INTERVIEW"_s));
    EXPECT_EQ(window.CurrentDocumentVariable(), u"FIELDNOTE"_s);
    EXPECT_EQ(part<QComboBox>(u"TextList"_s)->findText(u"INTERVIEW"_s), -1);
    EXPECT_NE(part<QComboBox>(u"TextList"_s)->findText(u"FIELDNOTE"_s), -1);
    EXPECT_EQ(DM->Table1.recordNumber(), record);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    // Variables > Reorder...: the last variable first; the case stays current.
    const QStringList before = DM->Table1.fieldNames();
    WhenModal(u"VarOrderDlg"_s, [](QWidget *widget) {
        auto *dialog = qobject_cast<TVarOrderDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->ListOfCharts->moveItem(dialog->ListOfCharts->count() - 1, 0);
        dialog->accept();
    });
    action(u"Reorder1"_s)->trigger();
    settle();
    QStringList expected = before;
    // The dialog's list leaves out the table's first field, so row 0 there is field 1 here. Fields
    // {K, A, B, C} become {K, C, A, B}, and the grid's first row shows the field at index 1, not
    // index 0.
    expected.move(expected.size() - 1, 1);
    EXPECT_EQ(DM->Table1.fieldNames(), expected);
    EXPECT_EQ(part<QTableWidget>(u"DataGrid"_s)->item(0, 0)->text(), expected.at(1));
    EXPECT_EQ(DM->Table1.recordNumber(), record);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(VariablesGridScenario, TheDocumentFollowsItsReadOnlyMarkFromTheEditor)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_EQ(window.CurrentDocumentVariable(), u"INTERVIEW"_s);
    ASSERT_FALSE(part<TnrDBWPRichText>(u"TheMemo"_s)->isReadOnly());
    part<QTableWidget>(u"DataGrid"_s)->setCurrentCell(rowOf(u"INTERVIEW"_s), 0);
    // Each pass clicks the same box once, so the first sets the mark and the second removes it.
    // After each, the controller, the text editor and the menu item must agree. The grid row is
    // set once before the loop, and the second pass relies on it still being current.
    for (const bool readOnly : {true, false}) {
        WhenModal(u"VarPropertiesDlg"_s, [](QWidget *widget) {
            auto *dialog = qobject_cast<TVarPropertiesDlg *>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->CurrentName(), u"INTERVIEW"_s);
            dialog->isReadOnly->click();
            dialog->accept();
        });
        action(u"Editlabels1"_s)->trigger();
        settle();
        EXPECT_EQ(window.Cases().IsCurrentDocReadOnly(), readOnly);
        EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->isReadOnly(), readOnly);
        EXPECT_EQ(action(u"MemoReadOnly"_s)->isChecked(), readOnly);
    }
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(VariablesGridScenario, ATooLongTextNamesTheWidthAndEveryCaseShowsWhatItHolds)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const int record = DM->Table1.recordNumber();
    const QString name = stored(u"NAME"_s).toString();
    auto *line = qobject_cast<QLineEdit *>(edit(u"NAME"_s));
    ASSERT_NE(line, nullptr);
    line->selectAll();
    // The old text is selected first, so the typed letters replace it. The width counts bytes of
    // UTF-8, and "x" takes one, so 30 letters take 30 bytes against a limit of 24. The box lets
    // them all in, and the refusal comes with Return.
    QTest::keyClicks(line, QString(30, u'x'));
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"invalid value: NAME holds at most 24 characters (bytes of UTF-8 text); "
                                            u"this text takes 30"_s});
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(u"NAME"_s), name);

    // The next case shows its own name, and the first one kept its.
    KeyChord(&window, Qt::Key_PageDown, Qt::ControlModifier);
    settle();
    ASSERT_NE(DM->Table1.recordNumber(), record);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(u"NAME"_s), stored(u"NAME"_s).toString());
    // The refused text must not be carried over into the next case's cell.
    EXPECT_NE(cell(u"NAME"_s), QString(30, u'x'));
    // The table is moved directly, without the window, so the name is read from the stored record
    // and not from a cell.
    ASSERT_TRUE(DM->Table1.gotoRecord(record));
    EXPECT_EQ(stored(u"NAME"_s).toString(), name);
    // One text in all: the refusal itself. Going on to the next case raised no second message
    // about the same entry.
    EXPECT_EQ(answerer.texts().size(), 1);
}

TEST_F(VariablesGridScenario, PropertiesWithoutAVariableSelectedSaysSo)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *grid = window.findChild<QTableWidget *>(u"DataGrid"_s);
    ASSERT_NE(grid, nullptr);
    // Row and column -1 leave the grid without a current cell, which is the state this test needs.
    grid->setCurrentCell(-1, -1);
    auto *menu = window.findChild<QMenu *>(u"VariablesMenu"_s);
    menu->popup(QPoint(0, 0));
    settle();
    menu->hide();
    auto *properties = window.findChild<QAction *>(u"Editlabels1"_s);
    // The command has to stay available without a selection, because it is the command itself that
    // tells the user what to do first.
    ASSERT_TRUE(properties && properties->isVisible() && properties->isEnabled());
    properties->trigger();
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"Select a variable in the VARIABLES pane first."_s});
}

// "<new value>" answered in the program's own boxes, as a user answers them: the label list is gone by the time
// the question is answered, and whatever the answer the case holds what was asked for.
TEST_F(VariablesGridScenario, NewValueAnsweredInTheRealBoxes)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    ASSERT_FALSE(DataFile.isEmpty());
    const int record = DM->Table1.recordNumber();
    const QString role = cell(u"ROLE"_s);
    ASSERT_EQ(role, u"Plot holder"_s);
    DialogAnswerer dialogs;
    SetPromptAnswerer(&dialogs);
    // Puts the scripted answerer back on every way out, including a failed ASSERT. The guard is
    // declared after dialogs and so is destroyed before it, which means the program is not left
    // with a pointer to a DialogAnswerer that is gone.
    const auto scripted = qScopeGuard([&answerer] { SetPromptAnswerer(&answerer); });
    window.activateWindow();
    // The boxes are found as the active modal widget and answered by key presses, so the window
    // must be active before the first one opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Answer
    {
        QString typed;          // empty: Cancel
        QString message;        // the box that follows the question, if any
        QString label;          // the cell afterwards
        int code;               // the case's value afterwards
    };
    // The rows build on each other and their order matters. The first moves the case from "Plot
    // holder" to "Volunteer" with code 2, the cancelled one must leave exactly that, and the last
    // adds a label that gets the new code 5.
    const Answer answers[] = {
        {u"volunteer"_s, u"Label already exists!"_s, u"Volunteer"_s, 2},
        {QString(), QString(), u"Volunteer"_s, 2},
        {u"Seed keeper"_s, QString(), u"Seed keeper"_s, 5},
    };
    for (const Answer &answer : answers) {
        SCOPED_TRACE(answer.typed.toStdString());
        QString caption;
        QString prompt;
        QString message;
        WhenShown(u"the value box"_s, [] { return qobject_cast<QInputDialog *>(QApplication::activeModalWidget()); },
                  [&](QWidget *box) {
                      // The finder returns nothing but a QInputDialog or null, so the static cast
                      // is correct here.
                      auto *input = static_cast<QInputDialog *>(box);
                      caption = input->windowTitle();
                      prompt = input->labelText();
                      keep(input, u"new_value_question.png"_s);
                      if (answer.typed.isEmpty()) {
                          QTest::keyClick(input, Qt::Key_Escape);
                          return;
                      }
                      QTest::keyClicks(input->findChild<QLineEdit *>(), answer.typed);
                      QTest::keyClick(input->findChild<QLineEdit *>(), Qt::Key_Return);
                  });
        // The handler is registered only when a message is due. In the other passes message stays
        // empty and so equals the empty text in the row.
        if (!answer.message.isEmpty()) {
            WhenModal(u"CustomMessageDlg"_s, [&](QWidget *box) {
                message = box->findChild<QLabel *>(u"Label1"_s)->text();
                keep(box, u"new_value_exists.png"_s);
                QTest::keyClick(box, Qt::Key_Return);
            });
        }
        auto *list = qobject_cast<QComboBox *>(edit(u"ROLE"_s));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->itemText(list->count() - 1), u"<new value>"_s);
        list->setFocus();
        // End picks the last item in the closed list as a user's choice, so activated() comes from
        // the combo box itself and need not be emitted by hand.
        QTest::keyClick(list, Qt::Key_End);   // the last item: "<new value>"
        settle();
        EXPECT_EQ(caption, u"Please enter value"_s);
        EXPECT_EQ(prompt, u"ROLE:"_s);
        EXPECT_EQ(message, answer.message);
        EXPECT_EQ(openEditor(), nullptr);
        EXPECT_EQ(cell(u"ROLE"_s), answer.label);
        EXPECT_EQ(stored(u"ROLE"_s).toInt(), answer.code);
        EXPECT_EQ(DM->Table1.recordNumber(), record);
        // The scripted answerer is out of use during these passes, so a text found here would mean
        // that a message had gone past the real boxes.
        EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    }
    // The new label was written to the value-label file once, and the list offers it before "<new value>".
    QFile labels(ValueLabelFile());
    ASSERT_TRUE(labels.open(QIODevice::ReadOnly));
    const QByteArray written = labels.readAll();
    // The quotes are part of the search, so whole labels are counted. One 'Volunteer' shows that
    // answering with "volunteer" did not write that label a second time.
    EXPECT_EQ(written.count("'Seed keeper'"), 1);
    EXPECT_EQ(written.count("'Volunteer'"), 1);
    auto *list = qobject_cast<QComboBox *>(edit(u"ROLE"_s));
    ASSERT_NE(list, nullptr);
    // The last item is "<new value>", so count() - 2 is the place where a newly added label has to
    // appear.
    EXPECT_EQ(list->itemText(list->count() - 2), u"Seed keeper"_s);
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
}
