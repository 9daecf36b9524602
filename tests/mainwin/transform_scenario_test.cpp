// The transformations driven as a user drives them, on the sample project of the first run: a labelled
// variable turned into a new string variable through Variables > Transform, and its labels reordered
// from the Variable Editor's "Reorder" button. Set TESSERA_SCREENSHOT_DIR to keep pictures of both dialogs.

#include "casevars/forms/label_order_dlg.h"
#include "casevars/forms/new_var_name_box.h"
#include "casevars/forms/recode_dlg.h"
#include "casevars/forms/transform_var_dlg.h"
#include "casevars/forms/var_properties_dlg.h"
#include "casevars/forms/variable_list_dialogs.h"
#include "casevars/variable_grid.h"
#include "casevars/recode.h"
#include "casevars/variable_menu.h"
#include "mainwin/window/main_window.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include "sample_window_fixture.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

// Runs two transformations of a labelled variable through the Variables menu and its dialogs, then
// compares table, label list and grid cell with what was noted beforehand. Each test picks its
// source variable by its properties, not by a fixed name, so all expectations are derived from the
// values read at the start. Dialog handlers are registered with WhenModal before the menu item is
// triggered, and they set flags in the test body, because an ASSERT inside a handler leaves just
// that handler. The test checks the flags afterwards to prove that the dialogs really came up.
class TransformScenario : public SampleWindowFixture
{
};

} // namespace

TEST_F(TransformScenario, NominalToStringAndLabelReordering)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    // The first labelled integer variable of the sample.
    QString name;
    // The empty name keeps the loop running, so the first match ends it. Two labels are the
    // minimum, because moving the last label to the front of a list of one would change nothing.
    // This test also requires a negative LabelLink, which the recoding test below does not.
    for (int i = 0; i < VariableList.size() && name.isEmpty(); ++i) {
        const int field = DM->Table1.fieldIndex(VariableList.at(i).Name);
        if (field >= 0 && DM->Table1.field(field).kind == FieldKind::Integer && VariableList.at(i).LabelLink < 0
            && OfferedLabels(i).size() >= 2)
            name = VariableList.at(i).Name;
    }
    ASSERT_FALSE(name.isEmpty());
    const int index = VarIndex(name);
    const QStringList labelsBefore = OfferedLabels(index);
    grid()->setCurrentCell(rowOf(name), 0);
    const QString shownBefore = cell(name);

    // Variables > Transform > Nominal -> String, into a new variable.
    WindowParts::showMenu(&window, u"VariablesMenu"_s);
    QAction *toString = action(u"NominalToString1"_s);
    EXPECT_TRUE(toString->isVisible());
    bool seen = false;
    // The handler must be in place before trigger(), since the dialog is modal and the test body
    // gets no turn while it is open. It captures locals by reference, so it has to run before this
    // test returns.
    WhenModal(u"TransformVarDlg"_s, [&](QWidget *widget) {
        auto *dialog = qobject_cast<TTransformVarDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), u"Transform "_s + name + u" into String"_s);
        // The name box filters what is typed: the leading digit and the hyphen are dropped and the
        // letters become capitals, so "1lab-el" ends as "LABEL". Real key clicks are needed here,
        // because the filtering of typed keys is what is tested.
        QTest::keyClicks(dialog->NewVarName, u"1lab-el"_s);
        EXPECT_EQ(dialog->NewVarName->text(), u"LABEL"_s);
        EXPECT_TRUE(dialog->isNew->isChecked());
        keep(dialog, u"transform_dialog.png"_s);
        dialog->OKBtn->click();
    });
    toString->trigger();
    settle();
    ASSERT_TRUE(seen);
    ASSERT_GE(DM->Table1.fieldIndex(u"LABEL"_s), 0);
    EXPECT_EQ(cell(u"LABEL"_s), shownBefore) << "the new string holds the label the case showed";
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());

    // Variables > Edit labels > Reorder: the last label first.
    grid()->setCurrentCell(rowOf(name), 0);
    seen = false;
    bool ordered = false;
    // The answers are queued before the editor opens, because questions asked while the dialogs
    // are up must find their answer waiting.
    answerer.answerMessages({mrYes, mrYes});
    WhenModal(u"VarPropertiesDlg"_s, [&](QWidget *widget) {
        auto *editor = qobject_cast<TVarPropertiesDlg *>(widget);
        ASSERT_NE(editor, nullptr);
        seen = true;
        editor->Pages->setCurrentWidget(editor->ValuesPage);
        EXPECT_TRUE(editor->ReorderBtn->isVisible());
        // The inner handler is registered before ReorderBtn is clicked, for the same reason as the
        // outer one: the click opens a second modal dialog on top of the editor. The editor is
        // accepted after that dialog has been dealt with.
        WhenModal(u"LabelOrderDlg"_s, [&](QWidget *orderWidget) {
            auto *order = qobject_cast<TLabelOrderDlg *>(orderWidget);
            ASSERT_NE(order, nullptr);
            ordered = true;
            // The last label is selected and moved up count - 1 times. With four labels it starts
            // at row 3, and three clicks take it through rows 2 and 1 to row 0. This relies on the
            // selection following the moved label.
            order->ListBox1->setCurrentRow(order->ListBox1->count() - 1);
            for (int i = 1; i < order->ListBox1->count(); ++i)
                order->UpBtn->click();
            QApplication::processEvents();
            keep(order, u"label_reordering.png"_s);
            order->BitBtn2->click();
        });
        editor->ReorderBtn->click();
        editor->accept();
    });
    trigger(u"Editlabels1"_s);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(ordered);
    QStringList expected = labelsBefore;
    // takeLast() removes the label before prepend() puts it back in front, so {A, B, C} becomes
    // {C, A, B}.
    expected.prepend(expected.takeLast());
    EXPECT_EQ(OfferedLabels(VarIndex(name)), expected);
    EXPECT_EQ(cell(name), shownBefore) << "the case keeps its label";
    // The string variable holds text of its own, so a new order of the source's labels must leave
    // it alone.
    EXPECT_EQ(cell(u"LABEL"_s), shownBefore);
}

TEST_F(TransformScenario, RecodeWithRulesIntoANewVariable)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    QString name;
    for (int i = 0; i < VariableList.size() && name.isEmpty(); ++i) {
        const int field = DM->Table1.fieldIndex(VariableList.at(i).Name);
        if (field >= 0 && DM->Table1.field(field).kind == FieldKind::Integer && OfferedLabels(i).size() >= 2)
            name = VariableList.at(i).Name;
    }
    ASSERT_FALSE(name.isEmpty());
    grid()->setCurrentCell(rowOf(name), 0);
    const QString shownBefore = cell(name);
    const QStringList labels = OfferedLabels(VarIndex(name));
    WindowParts::showMenu(&window, u"VariablesMenu"_s);
    ASSERT_TRUE(action(u"Recode1"_s)->isVisible());
    bool seen = false;
    WhenModal(u"RecodeDlg"_s, [&](QWidget *widget) {
        auto *dialog = qobject_cast<TRecodeDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        // Every label becomes "All" but the last, which stays itself.
        for (int i = 0; i + 1 < labels.size(); ++i)
            dialog->VList->item(i)->setSelected(true);
        // The rule takes the rows selected in VList as its source and the text set here as its new
        // value, so both must be ready before RecodeBtn is clicked.
        dialog->VList2->setEditText(u"All"_s);
        dialog->RecodeBtn->click();
        QTest::keyClicks(dialog->NewVarName, u"RECODED"_s);
        QApplication::processEvents();
        keep(dialog, u"recode_dialog.png"_s);
        dialog->OKBtn->click();
    });
    trigger(u"Recode1"_s);
    ASSERT_TRUE(seen);
    ASSERT_GE(DM->Table1.fieldIndex(u"RECODED"_s), 0);
    // With source labels {A, B, C}, A and B are merged into "All" and C is kept. The new list is
    // expected to start with the kept label, giving {C, All}.
    EXPECT_EQ(OfferedLabels(VarIndex(u"RECODED"_s)), (QStringList{labels.last(), u"All"_s}));
    // The whole || expression is the condition. A case that showed the last label keeps it, an
    // empty one stays empty, and a case with another label now shows "All".
    EXPECT_EQ(cell(u"RECODED"_s), shownBefore == labels.last() || shownBefore.isEmpty() ? shownBefore : u"All"_s);
    EXPECT_EQ(cell(name), shownBefore) << "the source is unchanged";
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}
