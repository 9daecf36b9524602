/*
 * Drives the project menu of the main window on a small package of three cases built for each
 * test: log-on, user log-off, properties, user settings and packing. Dialogs here are modal and
 * block the call that opens them, so a test first arms a handler for the window and only then
 * triggers the command. Results are read from the program-wide state, such as CoderName,
 * RightsString and ProjectModified, and from the visibility and enabling of menu actions. Because
 * that state outlives a window, the fixture resets the rights before and after each test.
 */
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/table_files.h"
#include "store/project/coder_records.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/forms/logon.h"
#include "store/program_state.h"
#include "store/project/project_package.h"
#include "store/forms/project_properties.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/user_prompt.h"
#include "store/project/variables.h"

#include "support/qt_printers.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Acts on the modal window named name as soon as it is the active modal window.
void whenModal(const QString &name, const std::function<void(QWidget *)> &act)
{
    // Has to be armed before the call that opens the window, since that call does not return until
    // the window has closed.
    WhenModal(name, act);
}

const QString Administrator = u"Tulip"_s;
const QString Reader = u"Ann"_s;
// One character per right, '1' granting it. The string starts with '0' where the administrator's
// has '1', and that difference is what closes the properties to this user.
const QString ReaderRights = u"01111111111111111111"_s;

// Fixture with a hidden-state reset, a package builder with two users, and helpers that answer the
// log-on box and check that no project is left open.
class ProjectCommandsTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Full rights are set before the window is made, so its commands do not start out under
        // rights left over from elsewhere.
        RightsString = QString(20, u'1');
        createWindow();
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        // A test may end with all rights refused, as the log-off test does, and the global string
        // would carry that into whatever runs next.
        RightsString = QString(20, u'1');
    }

    // A project of three cases packed as a new project is, with its users and options.
    QString buildPackage(bool userLogon, bool rightToLeft = false)
    {
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        const QString table = folder + u"TesseraProj.DBF"_s;
        QString error;
        // EXPECT is used throughout this helper because ASSERT needs a function returning void,
        // and this one returns the package path.
        EXPECT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;"_s, &error)) << error.toStdString();
        {
            // The block ends the table object's life, after an explicit close, before the folder
            // is packed, so the package gets the finished file.
            DbfTable cases;
            EXPECT_TRUE(cases.open(table));
            const QStringList names = {u"Anna"_s, u"Ben"_s, u"Cleo"_s};
            for (int i = 0; i < names.size(); ++i) {
                EXPECT_TRUE(cases.append());
                // The ids run from ^AAAAAAAA0 to ^AAAAAAAA2 and fill the ten-character column
                // exactly.
                EXPECT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA%1"_s.arg(i)));
                EXPECT_TRUE(cases.setValue(u"NAME"_s, names.at(i)));
                EXPECT_TRUE(cases.post());
            }
            cases.close();
        }
        IniFile settings(folder + u"TesseraProj.NVJ"_s);
        EXPECT_TRUE(settings.writeString(u"OPTIONS"_s, u"Description"_s, u"Case #{CASENUM}"_s));
        EXPECT_TRUE(settings.writeBool(u"OPTIONS"_s, u"Right to Left"_s, rightToLeft));
        // The first flag decides whether opening the project asks for a log-on. Both users are
        // stored either way, so a test can switch the log-on on later.
        const ProjectUsers users{userLogon, false,
                                 {{Administrator, u"TULIP"_s, QString(20, u'1'), QString()},
                                  {Reader, u"Marigold"_s, ReaderRights, QString()}}};
        EXPECT_TRUE(WriteProjectUsers(settings, users));
        // Packing works from the files in the folder, so the options and users must be on disk by
        // then.
        EXPECT_TRUE(settings.save());
        const QString package = m_dir.filePath(u"Study.tsp"_s);
        const PackageSaveResult packed = PackNewProject(folder, package);
        EXPECT_TRUE(packed.ok) << packed.error.toStdString();
        return package;
    }

    // Logs on as name with password when the log-on box shows; nullopt cancels it. What the view
    // state said while the box was up lands in stateDuringLogon.
    void answerLogon(const std::optional<std::pair<QString, QString>> &user)
    {
        // The user is captured by value because the handler runs after this helper has returned.
        whenModal(u"LogonDlg"_s, [this, user](QWidget *window) {
            // Taken before the box is answered, as this is the only moment at which the half-open
            // state can be seen.
            m_stateDuringLogon = m_window->CurrentViewState();
            auto *box = static_cast<TLogonDlg *>(window);
            if (!user) {
                box->reject();
                return;
            }
            box->UserName->setText(user->first);
            box->Password->setText(user->second);
            // Pressing the real button sends the input through the box's own check instead of
            // simply accepting it.
            QTest::mouseClick(box->OkBtn, Qt::LeftButton);
        });
    }

    // Checks both the globals and the window, since a failed opening could clear one and leave the
    // other behind.
    void expectNothingOpen()
    {
        EXPECT_TRUE(DataFile.isEmpty());
        EXPECT_TRUE(ProjectFile.isEmpty());
        EXPECT_FALSE(ProjectOpening);
        EXPECT_FALSE(ProjectLoading);
        EXPECT_FALSE(ProjectModified);
        EXPECT_FALSE(DM->Table1.isOpen());
        EXPECT_FALSE(m_window->CurrentViewState().projectOpen);
        EXPECT_FALSE(action(u"SwitchCoder"_s)->isVisible());
    }

    std::optional<ViewState> m_stateDuringLogon;
};

TEST_F(ProjectCommandsTest, ProjectMenuItemsAreBound)
{
    // The message names the action, so a failure inside the loop shows which command is not bound.
    for (QAction *command : {action(u"Properties1"_s), action(u"UsersSettings1"_s), action(u"SwitchCoder"_s),
                             action(u"Packfile1"_s)})
        EXPECT_TRUE(m_window->IsCommandBound(command)) << command->objectName().toStdString();
    EXPECT_EQ(action(u"SwitchCoder"_s)->text(), u"User Logoff..."_s);
}

TEST_F(ProjectCommandsTest, LoggedOnUserBecomesTheCoderAndSeesUserLogoff)
{
    const QString package = buildPackage(true);
    ScriptedAnswerer answerer;
    // Name and password differ from the stored ones in letter case only. The log-on must still
    // succeed, and CoderName must take the stored spelling, Ann, rather than the typed one.
    answerLogon(std::pair{u"ann"_s, u"MARIGOLD"_s});
    ASSERT_TRUE(m_window->OpenTheFile(package)) << answerer.texts().join(u'|').toStdString();

    // The log-on comes while the project is being opened: the menus wait for it.
    ASSERT_TRUE(m_stateDuringLogon.has_value());
    EXPECT_TRUE(m_stateDuringLogon->projectOpen);
    EXPECT_TRUE(m_stateDuringLogon->projectOpening);

    EXPECT_EQ(CoderName, Reader);
    EXPECT_EQ(RightsString, ReaderRights);
    const ViewState state = m_window->CurrentViewState();
    EXPECT_TRUE(state.projectOpen);
    EXPECT_FALSE(state.projectOpening);
    // The item depends on the project demanding a log-on, not on the rights of the user.
    EXPECT_TRUE(action(u"SwitchCoder"_s)->isVisible());
    // Not the administrator: the properties are closed to this user; packing is not.
    EXPECT_FALSE(action(u"Properties1"_s)->isEnabled());
    EXPECT_FALSE(action(u"UsersSettings1"_s)->isEnabled());
    EXPECT_TRUE(action(u"Packfile1"_s)->isEnabled());
    EXPECT_TRUE(answerer.texts().isEmpty());

    // "User Logoff..." with nobody logging on again refuses every right and resets the view.
    answerLogon(std::nullopt);
    // trigger() returns only after the box has been cancelled, so the rights can be checked
    // straight away.
    action(u"SwitchCoder"_s)->trigger();
    EXPECT_EQ(RightsString, QString(20, u'0'));
    EXPECT_FALSE(HasRight(RightAdministrator));
    EXPECT_FALSE(action(u"Properties1"_s)->isEnabled());
}

TEST_F(ProjectCommandsTest, CancelledLogOnClosesTheProject)
{
    const QString package = buildPackage(true);
    ScriptedAnswerer answerer;
    answerLogon(std::nullopt);
    EXPECT_FALSE(m_window->OpenTheFile(package));
    expectNothingOpen();
    // Cancelling is the user's choice, so it must pass without any message.
    EXPECT_TRUE(answerer.texts().isEmpty());
    // The package is whole: opened again with a log-on, it opens.
    answerLogon(std::pair{Administrator, u"tulip"_s});
    ASSERT_TRUE(m_window->OpenTheFile(package));
    EXPECT_EQ(CoderName, Administrator);
    EXPECT_TRUE(action(u"Properties1"_s)->isEnabled());
}

TEST_F(ProjectCommandsTest, ProjectWithoutLogOnHidesUserLogoffUntilUsersMustLogOn)
{
    // No log-on is demanded here, and the second argument stores the right-to-left option.
    const QString package = buildPackage(false, true);
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(package));
    EXPECT_FALSE(action(u"SwitchCoder"_s)->isVisible());
    EXPECT_TRUE(action(u"Properties1"_s)->isEnabled());
    // The stored right-to-left option reaches the document editor.
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->layoutDirection(), Qt::RightToLeft);

    // "Users Settings...": "Users must log" confirmed with Ok shows "User Logoff...".
    whenModal(u"ProjectProp"_s, [](QWidget *window) {
        auto *dialog = static_cast<TProjectProp *>(window);
        // Both commands open the same dialog class under the same name, so the mode is what tells
        // them apart.
        EXPECT_EQ(dialog->pageMode(), TProjectProp::UsersMode);
        dialog->UserLogon->setChecked(true);
        QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
    });
    action(u"UsersSettings1"_s)->trigger();
    EXPECT_TRUE(action(u"SwitchCoder"_s)->isVisible());
    // Changing the users counts as a change to the project, which is why closing below has to be
    // answered.
    EXPECT_TRUE(ProjectModified);

    // "Properties..." cancelled after switching the direction off puts the editor back.
    whenModal(u"ProjectProp"_s, [](QWidget *window) {
        auto *dialog = static_cast<TProjectProp *>(window);
        EXPECT_EQ(dialog->pageMode(), TProjectProp::PropertiesMode);
        // Unchecking comes before Cancel so that there is a changed direction to undo; otherwise
        // the check on the editor would prove nothing.
        dialog->isRightToLeft->setChecked(false);
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    action(u"Properties1"_s)->trigger();
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->layoutDirection(), Qt::RightToLeft);

    // The answer must be queued before closing, because the close asks about saving while it runs.
    // No ends it without writing the package.
    answerer.answerMessages({mrNo});
    ASSERT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    expectNothingOpen();
}

TEST_F(ProjectCommandsTest, PackDatafileRemovesDeletedCasesAndRebuildsTheList)
{
    const QString package = buildPackage(false);
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(package));
    m_window->MoveToRecord(2);
    // Deleting a DBF record only marks it, and the row stays in the file until the table is
    // packed.
    ASSERT_TRUE(DM->Table1.deleteRecord());
    // Cleared so that the flag found set afterwards can come only from packing.
    ProjectModified = false;

    action(u"Packfile1"_s)->trigger();
    EXPECT_EQ(DM->Table1.physicalRecordCount(), 2);
    // Anna and Cleo remain. Cleo moves from record 3 to 2, so a list kept from before would point
    // past the end of the table.
    EXPECT_EQ(m_window->Cases().CaseListOrder(), (QList<int>{1, 2}));
    // The deleted case was the current one, so the position has to be set anew, and it goes to the
    // first record.
    EXPECT_EQ(DM->Table1.recordNumber(), 1);
    EXPECT_EQ(DM->Table1.asString(DM->Table1.fieldIndex(u"NAME"_s)), u"Anna"_s);
    EXPECT_TRUE(ProjectModified);
    // Without Ctrl held nothing is reported.
    EXPECT_TRUE(answerer.texts().isEmpty());
}

} // namespace
