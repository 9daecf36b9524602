// The transformations that reopen the case table, driven through the Variables menu and their dialogs with
// the keyboard on the sample project of the first run: afterwards the Cases, Variables and Codes menus are
// there and Save As and Notes can be used, without a save in between. The recoding also keeps the declared
// missing values of its source missing in the new variable.

#include "sample_window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>

#include <functional>

namespace {
using namespace SampleWindow;

class TransformViewScenario : public SampleWindowFixture
{
protected:
    // Opens the Variables menu as a user does, so that its items are laid out, and closes it again.
    void openVariablesMenu()
    {
        auto *menu = m_window->findChild<QMenu *>(u"VariablesMenu"_s);
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        settle();
        menu->hide();
    }

    void expectProjectViewWhole(const char *after)
    {
        SCOPED_TRACE(after);
        for (const QString &name : {u"RecordMenu"_s, u"VariablesMenu"_s, u"CodeMenu"_s}) {
            auto *menu = m_window->findChild<QMenu *>(name);
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->menuAction()->isVisible()) << name.toStdString();
        }
        for (const QString &name : {u"Saveas1"_s, u"Notepad1"_s}) {
            auto *action = m_window->findChild<QAction *>(name);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->isEnabled()) << name.toStdString();
        }
    }

    // Types the new variable's name and presses OK with the keyboard.
    static void storeIntoNewVariable(QWidget *dialog, const QString &name)
    {
        auto *nameBox = dialog->findChild<QLineEdit *>(u"NewVarName"_s);
        ASSERT_NE(nameBox, nullptr);
        nameBox->setFocus();
        QTest::keyClicks(nameBox, name);
        auto *ok = dialog->findChild<QAbstractButton *>(u"OKBtn"_s);
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(ok->isEnabled());
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
    }
};

TEST_F(TransformViewScenario, MenusStayAfterEveryTransformationThatReopensTheTable)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *grid = window.findChild<QTableWidget *>(u"DataGrid"_s);
    ASSERT_NE(grid, nullptr);
    expectProjectViewWhole("opening");

    struct Step
    {
        const char *what;
        QString variable;     // the row the command acts on
        QString action;       // the item of Variables > Transform
        QString dialog;
        QString target;
        std::function<void(QWidget *)> before;   // what the user sets up before naming the target
    };
    const Step steps[] = {
        {"recode into a new variable", u"SATISFIED"_s, u"Recode1"_s, u"RecodeDlg"_s, u"SATLOW"_s,
         [](QWidget *dialog) {
             // The first two labels become "Low".
             auto *values = dialog->findChild<QListWidget *>(u"VList"_s);
             auto *newValue = dialog->findChild<QComboBox *>(u"VList2"_s);
             auto *add = dialog->findChild<QAbstractButton *>(u"RecodeBtn"_s);
             ASSERT_TRUE(values && newValue && add);
             values->setFocus();
             QTest::keyClick(values, Qt::Key_Home);
             KeyChord(values, Qt::Key_Down, Qt::ShiftModifier);
             newValue->setFocus();
             QTest::keyClicks(newValue, u"Low"_s);
             add->setFocus();
             QTest::keyClick(add, Qt::Key_Space);
         }},
        {"String -> Date", u"NAME"_s, u"StringToDate1"_s, u"StringToDateDlg"_s, u"NAMEDATE"_s, {}},
        {"String -> Numeric", u"NAME"_s, u"StringToNumeric1"_s, u"StringToNumericDlg"_s, u"NAMENUM"_s, {}},
        {"Date -> Nominal", u"INTDATE"_s, u"DateToNominal1"_s, u"TransformVarDlg"_s, u"DATECODE"_s, {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        grid->setFocus();
        grid->setCurrentCell(rowOf(step.variable), 0);
        openVariablesMenu();
        auto *action = window.findChild<QAction *>(step.action);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isVisible());
        bool shown = false;
        WhenModal(step.dialog, [&](QWidget *dialog) {
            shown = true;
            if (step.before)
                step.before(dialog);
            storeIntoNewVariable(dialog, step.target);
        });
        action->trigger();
        settle();
        ASSERT_TRUE(shown);
        ASSERT_GE(DM->Table1.fieldIndex(step.target), 0);
        expectProjectViewWhole(step.what);
    }

    // SATISFIED declares 8 "Don't know" and 9 "No answer" missing: in the recoded variable their new codes
    // are declared missing too, and the cases that held them show their labels.
    const VariableInfo *recoded = FindVarInfo(u"SATLOW"_s);
    ASSERT_NE(recoded, nullptr);
    QStringList missingLabels;
    for (const QString &code : {recoded->Missing1, recoded->Missing2, recoded->Missing3}) {
        if (!code.isEmpty())
            missingLabels << FormatVarValue(VarIndex(u"SATLOW"_s), code);
    }
    EXPECT_EQ(missingLabels, (QStringList{u"Don't know"_s, u"No answer"_s}));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace
