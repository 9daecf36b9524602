/*
 * Checks the case description dialog on its own and inside the main window. The first tests feed
 * TCaseDescForm a CaseDescriptor and a fixed variable list through ReadCaseDescriptor, work its
 * widgets and read the outcome from them, from descriptor() or from the apply handler. The
 * CaseDescriptorCommandTest tests go through the main window's actions on a three-case table and
 * look at the list, the descriptor in force and the settings file. A modal dialog blocks the
 * trigger that opens it, so its steps are registered beforehand.
 */
#include "mainwin/forms/case_desc_form.h"

#include "mainwin/window/cases_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include "support/qt_printers.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include "window_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

VariableInfo variable(const QString &name, VarDataType type)
{
    VariableInfo info;
    info.Name = name;
    info.DataType = type;
    return info;
}

// The expected lists below follow this order. The string, float and boolean variables are offered
// by the form, the blob DOC and the memo NOTE are not, and R3C_N0 is left out although it is a
// string like NAME.
const QList<VariableInfo> Variables = {
    variable(u"R3C_N0"_s, VarDataType::String), variable(u"NAME"_s, VarDataType::String),
    variable(u"SCORE"_s, VarDataType::Float),   variable(u"DOC"_s, VarDataType::Blob),
    variable(u"OK"_s, VarDataType::Boolean),    variable(u"NOTE"_s, VarDataType::Memo),
};

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Group holds both levels in one string, parted by a tab: "SCORE\tNAME" groups by SCORE first and
// by NAME within it, and a null string stands for no stored grouping. tree chooses between the
// tree and the grid.
CaseDescriptor descriptorOf(const QString &description, const QString &group, bool tree = true)
{
    CaseDescriptor descriptor;
    descriptor.Description = description;
    descriptor.Group = group;
    descriptor.CaseTree = tree;
    return descriptor;
}

TEST(CaseDescForm, OffersTheVariablesThatCanDescribeACase)
{
    TCaseDescForm form;
    form.ReadCaseDescriptor(descriptorOf(u"Case #{CASENUM}"_s, u"SCORE\tNAME"_s, false), Variables);
    EXPECT_EQ(form.windowTitle(), u"Case description"_s);
    EXPECT_EQ(items(form.VarList), (QStringList{u"CASENUM"_s, u"NAME"_s, u"SCORE"_s, u"OK"_s}));
    EXPECT_EQ(items(form.GroupBy), (QStringList{u"<none>"_s, u"NAME"_s, u"SCORE"_s, u"OK"_s}));
    EXPECT_EQ(form.GroupBy->currentText(), u"SCORE"_s);
    // The secondary combo offers everything but the main choice, and keeps its own.
    EXPECT_FALSE(form.GroupBy2->isHidden());
    EXPECT_EQ(items(form.GroupBy2), (QStringList{u"<none>"_s, u"NAME"_s, u"OK"_s}));
    EXPECT_EQ(form.GroupBy2->currentText(), u"NAME"_s);
    EXPECT_TRUE(form.isGrid->isChecked());
    EXPECT_EQ(form.GroupBox2->title(), u"        Sorting"_s);
    EXPECT_EQ(form.DescString->text(), u"Case #{CASENUM}"_s);

    form.isTree->click();
    EXPECT_EQ(form.GroupBox2->title(), u"        Grouping"_s);
    EXPECT_EQ(form.descriptor().Group, u"SCORE\tNAME"_s);
    EXPECT_TRUE(form.descriptor().CaseTree);
}

struct GroupingCase
{
    const char *name;
    QString stored;
    QString main;          // what GroupBy shows
    bool secondaryShown;
    QString written;       // the grouping Apply would write
};

class CaseDescGrouping : public testing::TestWithParam<GroupingCase>
{
};

TEST_P(CaseDescGrouping, SelectsTheStoredGroupingOrFallsBack)
{
    const GroupingCase &c = GetParam();
    TCaseDescForm form;
    form.ReadCaseDescriptor(descriptorOf(u"x"_s, c.stored), Variables);
    EXPECT_EQ(form.GroupBy->currentText(), c.main);
    // isHidden() is asked and not isVisible(), because the form is not shown here: a child of an
    // unshown window is never visible, while isHidden() still tells whether the child itself was
    // hidden.
    EXPECT_EQ(!form.GroupBy2->isHidden(), c.secondaryShown);
    EXPECT_EQ(!form.GroupBy2Label->isHidden(), c.secondaryShown);
    EXPECT_EQ(form.descriptor().Group, c.written);
}

// main_only stores "name" in lower case and still selects NAME, so case does not matter in the
// match, and the written string takes the spelling of the variable list. secondary_gone keeps its
// main level and loses only the second. document_refused falls back although DOC exists, because a
// blob is not offered. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    CaseDescForm, CaseDescGrouping,
    testing::Values(GroupingCase{"empty", QString(), u"<none>"_s, false, u"<none>\t"_s},
                    GroupingCase{"main_only", u"name\t<none>"_s, u"NAME"_s, true, u"NAME\t<none>"_s},
                    // A main variable that is gone falls back to "<none>"; the secondary choice it kept
                    // is not written, so it cannot turn into the main level when the list is built.
                    GroupingCase{"main_gone", u"GONE\tSCORE"_s, u"<none>"_s, false, u"<none>\t"_s},
                    GroupingCase{"secondary_gone", u"OK\tGONE"_s, u"OK"_s, true, u"OK\t<none>"_s},
                    GroupingCase{"document_refused", u"DOC\tNAME"_s, u"<none>"_s, false, u"<none>\t"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CaseDescForm, ChoosingNoMainLevelHidesAndDropsTheSecondary)
{
    TCaseDescForm form;
    form.ReadCaseDescriptor(descriptorOf(u"x"_s, u"SCORE\tNAME"_s), Variables);
    form.GroupBy->setCurrentIndex(0);
    EXPECT_TRUE(form.GroupBy2->isHidden());
    EXPECT_EQ(form.descriptor().Group, u"<none>\t"_s);
    // Choosing the secondary's own variable as main drops it from the secondary list.
    form.GroupBy->setCurrentText(u"NAME"_s);
    EXPECT_FALSE(form.GroupBy2->isHidden());
    EXPECT_EQ(items(form.GroupBy2), (QStringList{u"<none>"_s, u"SCORE"_s, u"OK"_s}));
    EXPECT_EQ(form.GroupBy2->currentText(), u"<none>"_s);
}

TEST(CaseDescForm, VariableClickInsertsItsBracedNameAtTheCaret)
{
    TCaseDescForm form;
    form.ReadCaseDescriptor(descriptorOf(u"Case  of XX"_s, QString()), Variables);
    form.show();
    // At the caret.
    form.DescString->setCursorPosition(5);
    Q_EMIT form.VarList->itemClicked(form.VarList->item(0));
    EXPECT_EQ(form.DescString->text(), u"Case {CASENUM} of XX"_s);
    EXPECT_EQ(form.DescString->selectedText(), u"{CASENUM}"_s);
    EXPECT_TRUE(form.VarList->selectedItems().isEmpty());
    // In place of the selection, clicked through the real list.
    form.DescString->setSelection(18, 2);
    // XX, at 9 in the first text, stands at 18 once the nine characters of "{CASENUM}" are in. The
    // row's rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    const QRect rect = form.VarList->visualItemRect(form.VarList->item(1));
    QTest::mouseClick(form.VarList->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(form.DescString->text(), u"Case {CASENUM} of {NAME}"_s);
    EXPECT_EQ(form.DescString->selectedText(), u"{NAME}"_s);
    EXPECT_TRUE(form.VarList->selectedItems().isEmpty());
}

TEST(CaseDescForm, ABlankDescriptionCanNeitherBeAppliedNorLeftBehind)
{
    TCaseDescForm form;
    int applied = 0;
    form.setApplyHandler([&applied](const CaseDescriptor &) { ++applied; });
    form.ReadCaseDescriptor(descriptorOf(u"Case"_s, QString()), Variables);
    form.show();
    form.DescString->setText(u" \t "_s);
    EXPECT_FALSE(form.BitBtn1->isEnabled());
    EXPECT_FALSE(form.BitBtn2->isEnabled());
    // The disabled button cannot be clicked, so Apply() is called directly to show that the method
    // checks the text itself. reject() and close(), the ways out by Escape and by the title bar,
    // are held back as well.
    form.Apply();
    EXPECT_EQ(applied, 0);
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());

    form.DescString->setText(u"#{CASENUM}"_s);
    EXPECT_TRUE(form.BitBtn1->isEnabled());
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(form.isVisible());   // Apply leaves the dialog open
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

// Acts on the modal window named name as soon as it is the active modal window.
void whenModal(const QString &name, const std::function<void(QWidget *)> &act)
{
    WhenModal(name, act);
}

// A table of three cases taken as the open project by a window that is not shown.
class CaseDescriptorCommandTest : public WindowFixture
{
protected:
    // Order matters: DataFile and SettingsFile name the project, the table is created, opened and
    // filled, LoadVarStructure reads the variables from it, and only then is the window made and
    // its list built. A failed ASSERT ends SetUp, and the test body is then not run.
    void SetUp() override
    {
        WindowFixture::SetUp();
        DataFile = m_dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = m_dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // Only the section heading is written, so the file holds neither a description nor a
        // grouping before the first Apply.
        settings.write("[OPTIONS]\r\n");
        settings.close();
        QString error;
        ASSERT_TRUE(CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;TEAM,C,10,0,NULL;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_dm->Table1.open(DataFile));
        for (const auto &[name, team] : {std::pair{u"Ann"_s, u"red"_s}, std::pair{u"Bob"_s, u"blue"_s},
                                         std::pair{u"Cy"_s, u"red"_s}}) {
            ASSERT_TRUE(m_dm->Table1.append());
            ASSERT_TRUE(m_dm->Table1.setValue(u"NAME"_s, name));
            ASSERT_TRUE(m_dm->Table1.setValue(u"TEAM"_s, team));
            ASSERT_TRUE(m_dm->Table1.post());
        }
        ASSERT_TRUE(LoadVarStructure(m_dm->Table1));
        createWindow();
        m_window->FastReopenDataFile();   // the list is built anew from the table
        m_window->LoadRecordList(0);
    }

    void TearDown() override
    {
        // The window goes first, while what the base fixture set up still exists.
        m_window.reset();
        WindowFixture::TearDown();
    }

    QStringList treeLines() const
    {
        QStringList lines;
        // The iterator visits a parent before its children, so each group is followed by its
        // cases. A child gets two blanks in front: "   Bob" below has three, the third being the
        // first character of the item's own text.
        for (QTreeWidgetItemIterator it(part<QTreeWidget>(u"RecordList"_s)); *it; ++it)
            lines.append(((*it)->parent() ? u"  "_s : QString()) + (*it)->text(0));
        return lines;
    }

};

TEST_F(CaseDescriptorCommandTest, ApplyRebuildsTheListAndStoresTheDescriptor)
{
    ScriptedAnswerer answerer;
    EXPECT_TRUE(m_window->IsCommandBound(part<QAction>(u"Grouping1"_s)));
    EXPECT_TRUE(m_window->IsCommandBound(part<QAction>(u"CaseDescriptor1"_s)));
    whenModal(u"CaseDescForm"_s, [](QWidget *window) {
        auto *form = static_cast<TCaseDescForm *>(window);
        EXPECT_EQ(form->DescString->text(), u"Case #{CASENUM}"_s);
        form->GroupBy->setCurrentText(u"TEAM"_s);
        // With the text emptied first, the click on NAME leaves "{NAME}" as the whole description.
        // BitBtn1 applies and keeps the dialog open, so without the click on BitBtn2 the trigger
        // would not return.
        form->DescString->clear();
        Q_EMIT form->VarList->itemClicked(form->VarList->findItems(u"NAME"_s, Qt::MatchExactly).value(0));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    });
    part<QAction>(u"Grouping1"_s)->trigger();
    EXPECT_EQ(treeLines(), (QStringList{u"blue"_s, u"   Bob"_s, u"red"_s, u"   Ann"_s, u"   Cy"_s}));
    EXPECT_EQ(m_window->Cases().CurrentDescriptor().Description, u"{NAME}"_s);
    // Building the list brings the grouping into line with the fields: "<none>" is stored as ''.
    EXPECT_EQ(m_window->Cases().CurrentDescriptor().Group, u"TEAM\t"_s);
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Description"_s), u"{NAME}"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Group"_s), u"TEAM\t"_s);
    EXPECT_TRUE(answerer.texts().isEmpty());

    // Close without Apply leaves the descriptor in force as it was.
    whenModal(u"CaseDescForm"_s, [](QWidget *window) {
        auto *form = static_cast<TCaseDescForm *>(window);
        EXPECT_EQ(form->GroupBy->currentText(), u"TEAM"_s);
        form->DescString->setText(u"Changed"_s);
        form->isGrid->click();
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    });
    part<QAction>(u"CaseDescriptor1"_s)->trigger();
    EXPECT_EQ(m_window->Cases().CurrentDescriptor().Description, u"{NAME}"_s);
    EXPECT_TRUE(m_window->Cases().CurrentDescriptor().CaseTree);
}

TEST_F(CaseDescriptorCommandTest, NothingIsShownWithoutAnOpenProject)
{
    // An empty DataFile is what says that no project is open. No steps are registered for the
    // dialog, as the trigger is expected to return without making one.
    DataFile.clear();
    action(u"Grouping1"_s)->trigger();
    EXPECT_EQ(m_window->findChild<TCaseDescForm *>(u"CaseDescForm"_s), nullptr);
}

} // namespace
