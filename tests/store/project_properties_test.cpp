/*
 * Drives the project properties and user settings dialog through real mouse clicks, then checks
 * the grid, the settings file and the global coder state. The fixture gives the tests a settings
 * file of their own, full rights, and hooks that log their calls in order. Dialog tests either
 * load and show the dialog directly, or arm a watcher and call the function that opens it modally;
 * the watcher has to come first because that call returns only once the window closes. The last
 * tests cover logging on to a project and switching coder, which work on the same users, rights
 * string and hooks.
 */
#include "store/forms/project_properties.h"

#include "store/ini_file.h"
#include "store/forms/logon.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/settings_access.h"

#include "support/qt_printers.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Acts on the modal window named name as soon as it is the active modal window. Returns the timer that
// watches for it.
QTimer *whenModal(const QString &name, const std::function<void(QWidget *)> &act)
{
    // Most callers drop the returned timer. A test in which the window must not appear has to keep
    // it and delete it, or the watch could outlive the test and act on a later window of the same
    // name.
    return WhenModal(name, act);
}

// Clicks a check box on its indicator: a box stretched wider than its caption ignores a click beyond it.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Works on its own copy, so the caller's string is unchanged. The position counts from 0 and must
// lie inside the string, as the character is replaced and the string is not extended. For example,
// twenty '1' with '0' put at RightCodingFeatures is a user who has everything but that right.
QString rightsWith(QString rights, int position, QChar value)
{
    rights[position] = value;
    return rights;
}

// Isolates the tests from one another although the code under test works on globals: the settings
// path, coder name, rights string, modified flag and hooks are set up before a test and put back
// or emptied after it.
class ProjectPropertiesTest : public testing::Test
{
protected:
    // The order matters: the test home is reset before the work folder is made in it, and
    // SettingsFile must be set before writeSettings, which opens whatever path it holds.
    void SetUp() override
    {
        ResetTestHome();
        // The name and rights belong to the whole process, so they are kept here and given back in
        // TearDown.
        m_keptName = CoderName;
        m_keptRights = RightsString;
        QDir().mkpath(TestHome() + u"/work"_s);
        SettingsFile = TestHome() + u"/work/TesseraProj.nvj"_s;
        writeSettings(u"[OPTIONS]\nDescription=Case #{CASENUM}\n\n[CODES]\nTheme\\Joy\n"_s);
        ProjectModified = false;
        // Full rights make the test start as an administrator; with all zeros the dialog does not
        // open, as one of the tests below shows.
        RightsString = QString(kRightsLength, u'1');
        // A failure recorded earlier would otherwise satisfy the test that expects a failed write
        // to leave one.
        ClearSettingsWriteFailure();
        // Starts from an empty set of hooks. The ones assigned below only append to m_calls, so a
        // test can compare both which effects happened and their order.
        PropertiesHooks() = ProjectPropertiesHooks{};
        PropertiesHooks().reopenProject = [this] { m_calls << u"reopen"_s; };
        PropertiesHooks().applyCoderChanges = [this](const QStringList &deleted) {
            // Deleted coders are joined with '|', and an entry keeps its own tab: deleting Guest
            // is logged as "delete Guest" followed by a tab.
            m_calls << u"delete "_s + deleted.join(u'|');
        };
        PropertiesHooks().resetView = [this] { m_calls << u"reset"_s; };
        PropertiesHooks().setSwitchCoderVisible = [this](bool visible) {
            m_calls << (visible ? u"logoff shown"_s : u"logoff hidden"_s);
        };
        PropertiesHooks().setRightToLeft = [this](bool on) { m_calls << (on ? u"rtl on"_s : u"rtl off"_s); };
        PropertiesHooks().storeAllMembers = [this] { m_calls << u"store all"_s; };
        PropertiesHooks().projectOptionsChanged = [this](const ProjectOptions &options) {
            m_calls << u"levels "_s + QString::number(options.maxLevels);
        };
    }

    // The hooks capture this fixture, so they must be dropped before it is destroyed; a later call
    // would reach a dead object. The cleared path stands for "no project open".
    void TearDown() override
    {
        PropertiesHooks() = ProjectPropertiesHooks{};
        SettingsFile.clear();
        CoderName = m_keptName;
        RightsString = m_keptRights;
        ProjectModified = false;
    }

    // Replaces the whole file. ASSERT_TRUE leaves only this helper, so a failed open marks the
    // test as failed but does not stop it.
    static void writeSettings(const QString &text)
    {
        QFile file(SettingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Reads the file afresh at each call, so checks see what reached the disk and not what the
    // dialog holds in memory. It uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function
    // that returns a value.
    static IniFile settings()
    {
        IniFile ini(SettingsFile);
        EXPECT_TRUE(ini.load());
        return ini;
    }

    // Starts from the file on disk instead of an empty IniFile, so the sections a test has already
    // written are carried along when the users are replaced.
    static void writeUsers(const ProjectUsers &users)
    {
        IniFile ini = settings();
        ASSERT_TRUE(WriteProjectUsers(ini, users));
        ASSERT_TRUE(ini.save());
    }

    // Fills the dialog from the current SettingsFile, so a test must write its users before
    // calling this. The pointer is borrowed: tests hide the dialog when they are done and do not
    // delete it.
    static TProjectProp *loaded()
    {
        TProjectProp *dialog = ProjectProp();
        QString error;
        EXPECT_TRUE(dialog->LoadProperties(&error)) << error.toStdString();
        return dialog;
    }

    // A cell without an item reads as empty text, so a check for an empty mark holds whether the
    // cell was left out or filled with nothing.
    static QString rowText(TProjectProp *dialog, int row, int column)
    {
        const QTableWidgetItem *item = dialog->CoderGrid->item(row, column);
        return item ? item->text() : QString();
    }

    // Needs a dialog that is shown and laid out, because the click position comes from the cell's
    // rectangle. The name column is used since the password and rights columns are hidden and have
    // no area to click. The click goes to the viewport, which is where a table takes its mouse
    // events and what visualRect is relative to.
    static void clickRow(TProjectProp *dialog, int row)
    {
        QTableWidget *grid = dialog->CoderGrid;
        const QRect cell = grid->visualRect(grid->model()->index(row, TProjectProp::NameColumn));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Events are processed so that the layout is settled before a test computes click positions.
    // It also selects the users mode, so a test that needs the other pages must set the mode
    // itself.
    static void showOffscreen(TProjectProp *dialog)
    {
        dialog->setPageMode(TProjectProp::UsersMode);
        dialog->show();
        QApplication::processEvents();
    }

    // Log of hook calls in the order they came; tests compare it as a whole or clear it between
    // two steps.
    QStringList m_calls;
    QString m_keptName;
    QString m_keptRights;
};

} // namespace

// The settings from SetUp hold no users, so the two rows come from the defaults. Loading leaves
// the administrator's row current, which is why Delete and Set as admin start disabled and become
// enabled once Guest is clicked.
TEST_F(ProjectPropertiesTest, NewProjectShowsTheAdministratorAndGuest)
{
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    ASSERT_EQ(dialog->CoderGrid->rowCount(), 2);
    EXPECT_EQ(rowText(dialog, 0, TProjectProp::NameColumn), u"Tulip"_s);
    EXPECT_EQ(rowText(dialog, 0, TProjectProp::MarkColumn), u"*"_s);
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::NameColumn), u"Guest"_s);
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::MarkColumn), QString());
    const QTableWidgetItem *admin = dialog->CoderGrid->item(0, TProjectProp::NameColumn);
    EXPECT_TRUE(admin->font().bold());
    EXPECT_EQ(admin->foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(dialog->CoderGrid->item(1, TProjectProp::NameColumn)->font().bold());
    EXPECT_TRUE(dialog->CoderGrid->isColumnHidden(TProjectProp::PasswordColumn));
    EXPECT_TRUE(dialog->CoderGrid->isColumnHidden(TProjectProp::RightsColumn));

    EXPECT_EQ(dialog->CoderGrid->currentRow(), 0);
    EXPECT_FALSE(dialog->DeleteBtn->isEnabled());
    EXPECT_FALSE(dialog->AdminBtn->isEnabled());
    clickRow(dialog, 1);
    EXPECT_EQ(dialog->CoderGrid->currentRow(), 1);
    EXPECT_TRUE(dialog->DeleteBtn->isEnabled());
    EXPECT_TRUE(dialog->AdminBtn->isEnabled());
    EXPECT_FALSE(dialog->Option(RightCodingFeatures)->isChecked());
    EXPECT_FALSE(ProjectModified);   // selecting a row changes nothing
    dialog->hide();
}

// Switches one visible dialog between its two modes. In users mode the security page stands alone,
// so the tab bar is hidden; in properties mode the tabs return and the security page is the one
// left out.
TEST_F(ProjectPropertiesTest, PagesFollowTheMenuItem)
{
    TProjectProp *dialog = loaded();
    dialog->setPageMode(TProjectProp::UsersMode);
    dialog->show();
    QApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), u"Security / Multi-users settings"_s);
    EXPECT_FALSE(dialog->PageControl->tabBar()->isVisible());
    EXPECT_EQ(dialog->PageControl->currentWidget(), dialog->SecurityPage);

    dialog->setPageMode(TProjectProp::PropertiesMode);
    QApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), u"Project properties"_s);
    QTabWidget *pages = dialog->PageControl;
    EXPECT_TRUE(pages->tabBar()->isVisible());
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(dialog->DescriptionPage)));
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(dialog->MiscPage)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(dialog->SecurityPage)));
    EXPECT_GE(dialog->width(), 613);
    EXPECT_GE(dialog->height(), 548);
    dialog->hide();
}

// The character at RightMenuLevel picks the menu mode: '1' is full, '2' short, '3' custom, and '0'
// is shown as full as well. Going through the rows must only display these values, never write
// them back.
TEST_F(ProjectPropertiesTest, EachUserShowsItsRightsAndMenuLevel)
{
    writeUsers({false, false,
                {{u"Tulip"_s, u"TULIP"_s, QString(20, u'1'), QString()},
                 {u"Short"_s, QString(), rightsWith(u"01010101010101010111"_s, RightMenuLevel, u'2'), QString()},
                 {u"Custom"_s, QString(), rightsWith(QString(20, u'0'), RightMenuLevel, u'3'), QString()},
                 {u"Zero"_s, QString(), QString(20, u'0'), QString()}}});
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    const QStringList levels = {u"Full mode"_s, u"Short mode"_s, u"Custom mode"_s, u"Full mode"_s};
    for (int row = 0; row < 4; ++row) {
        clickRow(dialog, row);
        EXPECT_EQ(dialog->MenuLevel->currentText(), levels.at(row)) << row;
    }
    clickRow(dialog, 1);
    // Row 1 has '1' at the odd positions of this range, so option n must be checked exactly when n
    // is odd. Position 0 is the administrator's mark and has no box, hence the start at 1.
    for (int right = 1; right <= kOptionCount; ++right)
        EXPECT_EQ(dialog->Option(right)->isChecked(), right % 2 == 1) << right;
    EXPECT_FALSE(ProjectModified);
    // The user with '0' as menu level was displayed in full mode, yet the row still has its twenty
    // zeros. Only an edit turns that '0' into '1'.
    EXPECT_EQ(rowText(dialog, 3, TProjectProp::RightsColumn), QString(20, u'0'));   // nothing was stored
    dialog->hide();
}

// Turning a gating right off disables the boxes that depend on it but leaves them checked, so
// turning it on again brings back the earlier choice.
TEST_F(ProjectPropertiesTest, CodingFeaturesAndViewContentGateTheirOptionsButKeepTheirRights)
{
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    clickBox(dialog->Option(RightCodingFeatures));
    for (int right : {RightModifyCodebook, RightAssignRemoveCodings, RightViewOtherUsersCodings, RightCodingRetrieval}) {
        EXPECT_FALSE(dialog->Option(right)->isEnabled()) << right;
        EXPECT_TRUE(dialog->Option(right)->isChecked()) << right;
    }
    // Adding and deleting cases hangs on viewing variables, not on the coding features, so it is
    // still enabled here and is disabled only by the second click further down.
    EXPECT_TRUE(dialog->Option(RightAddDeleteCases)->isEnabled());
    const QString rights = rowText(dialog, 0, TProjectProp::RightsColumn);
    // Only the gating position is now '0'. The four dependent rights are still stored as '1',
    // although their boxes cannot be used.
    EXPECT_EQ(rights, rightsWith(QString(20, u'1'), RightCodingFeatures, u'0'));
    EXPECT_TRUE(ProjectModified);   // changing a right does

    clickBox(dialog->Option(RightViewVariables));
    for (int right : {RightAddDeleteCases, RightModifyVariables, RightContentAnalysis, RightAddDeleteVariables,
                      RightStatisticalAnalysis})
        EXPECT_FALSE(dialog->Option(right)->isEnabled()) << right;
    clickBox(dialog->Option(RightCodingFeatures));
    EXPECT_TRUE(dialog->Option(RightModifyCodebook)->isEnabled());
    dialog->hide();
}

// Leaving the row and coming back refills the boxes from the stored rights, which proves that the
// clicks were kept in the row and not just in the boxes.
TEST_F(ProjectPropertiesTest, EveryOptionClickIsKeptWhenAnotherRowIsSelected)
{
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    clickRow(dialog, 1);   // Guest, no rights
    clickBox(dialog->Option(RightViewOtherUsersEntries));
    clickBox(dialog->Option(RightChangeMenuLevel));
    clickRow(dialog, 0);
    clickRow(dialog, 1);
    EXPECT_TRUE(dialog->Option(RightViewOtherUsersEntries)->isChecked());
    EXPECT_TRUE(dialog->Option(RightChangeMenuLevel)->isChecked());
    // Guest starts with twenty zeros. The two clicked rights become '1', and so does the menu
    // level: storing the row writes the mode on display, and a level of '0' is displayed as full
    // mode.
    QString expected = QString(20, u'0');
    expected[RightViewOtherUsersEntries] = u'1';
    expected[RightChangeMenuLevel] = u'1';
    expected[RightMenuLevel] = u'1';
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::RightsColumn), expected);

    // The list index counts from 0 and the stored digit from 1, so index 2 is kept as '3'.
    dialog->MenuLevel->setCurrentIndex(2);
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::RightsColumn).at(RightMenuLevel), u'3');
    dialog->hide();
}

// Covers a file with its users in the older CODERS section and with rights strings shorter than
// twenty characters.
TEST_F(ProjectPropertiesTest, OlderProjectLoadsItsUsersWithPaddedRights)
{
    // QFile::copy refuses to overwrite, so the file made in SetUp has to go first.
    QFile::remove(SettingsFile);
    ASSERT_TRUE(QFile::copy(TestDataFolder() + u"/users/older_coders.nvj"_s, SettingsFile));
    // The copy takes over the permissions of its source. If the test data is read-only,
    // WriteProperties could not save without this line.
    QFile::setPermissions(SettingsFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    ASSERT_EQ(dialog->CoderGrid->rowCount(), 3);
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::NameColumn), u"Jos\u00e9"_s);
    // Loading keeps the fourteen stored characters as they are; the padding appears only after an
    // edit.
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::RightsColumn), u"01010101011111"_s);
    EXPECT_TRUE(dialog->UserLogon->isChecked());
    EXPECT_EQ(dialog->FileDesc->toPlainText(), u"Interviews of 1998\nsecond line"_s);
    EXPECT_EQ(dialog->MaxLevelSpin->value(), 5);

    clickRow(dialog, 1);
    clickBox(dialog->Option(RightModifyDocuments));
    // The click turns position 3 from '1' to '0', giving 01000101011111, and storing fills the
    // string up to twenty characters with six '1'. Rights the older file did not know are
    // therefore granted.
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::RightsColumn), u"01000101011111111111"_s);

    // Ok writes the users in the current form and leaves the older section behind.
    QString error;
    ASSERT_TRUE(dialog->WriteProperties(&error)) << error.toStdString();
    const IniFile ini = settings();
    EXPECT_FALSE(ini.hasSection(u"CODERS"_s));
    EXPECT_EQ(ini.sectionLines(u"CODES"_s), QStringList{u"Theme\\Joy"_s});
    const ProjectUsers users = ReadProjectUsers(ini);
    ASSERT_EQ(users.coders.size(), 3);
    EXPECT_EQ(users.coders.at(1).name, u"Jos\u00e9"_s);
    EXPECT_EQ(users.coders.at(1).rights, u"01000101011111111111"_s);
    EXPECT_TRUE(users.userLogon);
    dialog->hide();
}

// Users loaded for one project must not show up in the next one, even when the next one has fewer
// rows to overwrite them with.
TEST_F(ProjectPropertiesTest, OneUserProjectKeepsItsOneUserAfterAnotherProject)
{
    // A project with three users is loaded first, as a previous project would be.
    writeUsers({false, false,
                {{u"Ana"_s, u"a"_s, QString(20, u'1'), QString()},
                 {u"Ben"_s, u"b"_s, NewCoderRights(), QString()},
                 {u"Cy"_s, u"c"_s, NewCoderRights(), QString()}}});
    TProjectProp *dialog = loaded();
    ASSERT_EQ(dialog->CoderGrid->rowCount(), 3);

    // Then Ok after deleting Guest in a new project: one user stored.
    writeSettings(u"[OPTIONS]\nDescription=Case #{CASENUM}\n"_s);
    dialog = loaded();
    showOffscreen(dialog);
    clickRow(dialog, 1);
    {
        // The inner block limits the answerer to this one deletion. The answer is queued before
        // the click, because the question is modal and the click returns only after it is
        // answered.
        ScriptedAnswerer answerer;
        answerer.answerMessages({mrYes});
        QTest::mouseClick(dialog->DeleteBtn, Qt::LeftButton);
        EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to delete this coder and all its codings?"_s});
    }
    // An entry is the name followed by a tab, not the bare name, and the coder-changes hook
    // receives it in that form.
    EXPECT_EQ(dialog->DeletedCoders(), QStringList{u"Guest\t"_s});
    QString error;
    ASSERT_TRUE(dialog->WriteProperties(&error)) << error.toStdString();
    const IniFile ini = settings();
    // The users are stored in the COLORS section. With Guest gone, Foreground is 1 and the
    // numbered keys stop at "Color #1".
    EXPECT_EQ(ini.readString(u"COLORS"_s, u"Foreground"_s), u"1"_s);
    EXPECT_TRUE(ini.hasKey(u"COLORS"_s, u"Color #1"_s));
    EXPECT_FALSE(ini.hasKey(u"COLORS"_s, u"Color #2"_s));

    // Another project in between, then this one again: its one user, not the other project's.
    writeUsers({false, false, {{u"Ana"_s, u"a"_s, QString(20, u'1'), QString()}, {u"Ben"_s, u"b"_s, NewCoderRights(), QString()}}});
    // The result is dropped on purpose: this load only puts two other users into the dialog before
    // the project with one user is loaded.
    loaded();
    writeUsers({false, false, {{u"Tulip"_s, u"TULIP"_s, QString(20, u'1'), QString()}}});
    dialog = loaded();
    ASSERT_EQ(dialog->CoderGrid->rowCount(), 1);
    EXPECT_EQ(rowText(dialog, 0, TProjectProp::NameColumn), u"Tulip"_s);
    dialog->hide();
}

// Answering No must leave the row, the list of deleted coders and the modified flag as they were.
TEST_F(ProjectPropertiesTest, DeletingAsksAndNoAnswerKeepsTheUser)
{
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    // Names left from earlier use of the dialog would spoil the check below, so the list is
    // emptied before the click.
    dialog->ClearDeletedCoders();
    clickRow(dialog, 1);
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrNo});
    QTest::mouseClick(dialog->DeleteBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->CoderGrid->rowCount(), 2);
    EXPECT_TRUE(dialog->DeletedCoders().isEmpty());
    EXPECT_FALSE(ProjectModified);

    // The administrator cannot be deleted, whatever the button says.
    dialog->selectRow(0);
    // Called directly because the button is disabled for this row: the method itself has to
    // refuse. The message count stays at 1, so it refuses before asking anything.
    dialog->DeleteCoder();
    EXPECT_EQ(dialog->CoderGrid->rowCount(), 2);
    EXPECT_EQ(answerer.texts().size(), 1);
    dialog->hide();
}

// Only the first character of the two rights strings changes hands. Guest goes from twenty zeros
// to '1' and nineteen zeros, while Tulip keeps nineteen '1' behind a '0' and so loses nothing but
// the administrator right.
TEST_F(ProjectPropertiesTest, SetAsAdminMovesTheMarkAndTheFirstRight)
{
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    clickRow(dialog, 1);
    QTest::mouseClick(dialog->AdminBtn, Qt::LeftButton);
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::MarkColumn), u"*"_s);
    EXPECT_EQ(rowText(dialog, 0, TProjectProp::MarkColumn), QString());
    EXPECT_EQ(rowText(dialog, 1, TProjectProp::RightsColumn), u"1"_s + QString(19, u'0'));
    EXPECT_EQ(rowText(dialog, 0, TProjectProp::RightsColumn), u"0"_s + QString(19, u'1'));
    // The selected row did not change, but it is the administrator's now, so it can no longer be
    // deleted.
    EXPECT_FALSE(dialog->DeleteBtn->isEnabled());
    EXPECT_TRUE(dialog->CoderGrid->item(1, TProjectProp::NameColumn)->font().bold());
    EXPECT_FALSE(dialog->CoderGrid->item(0, TProjectProp::NameColumn)->font().bold());
    dialog->hide();
}

// Ok makes the administrator of the list the current coder, with the rights just edited, whoever
// was current before.
TEST_F(ProjectPropertiesTest, OkMakesTheAdministratorTheCurrentCoder)
{
    writeUsers({true, false,
                {{u"Lead"_s, u"L"_s, u"11111111111111111211"_s, u"255"_s},
                 {u"Ann"_s, u"A"_s, NewCoderRights(), QString()}}});
    // A name that is not in the list, so finding "Lead" afterwards shows that Ok replaced it.
    CoderName = u"Someone"_s;
    // The clicks run inside the dialog's own event loop. Ok must be the last one, as it closes the
    // window and lets ShowUsersSettings return.
    whenModal(u"ProjectProp"_s, [](QWidget *window) {
        auto *dialog = static_cast<TProjectProp *>(window);
        clickBox(dialog->Option(RightStatisticalAnalysis));
        QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
    });
    ShowUsersSettings();
    EXPECT_EQ(CoderName, u"Lead"_s);
    // Position 10 is the right that was switched off. The '2' at position 17 is the menu level,
    // which is why MenuLevel() gives 2.
    EXPECT_EQ(RightsString, u"11111111110111111211"_s);
    EXPECT_EQ(MenuLevel(), 2);
    EXPECT_FALSE(HasRight(RightStatisticalAnalysis));
    EXPECT_TRUE(ProjectModified);
    // A cancelled dialog logs the levels once, so the second entry comes with Ok. Switching coder
    // is shown because this project requires users to log on.
    EXPECT_EQ(m_calls, (QStringList{u"levels 4"_s, u"levels 4"_s, u"reset"_s, u"logoff shown"_s}));
    EXPECT_EQ(ReadProjectUsers(settings()).coders.at(0).rights, u"11111111110111111211"_s);
}

// Granting the right to view variables needs the project reopened, and the deletion must have been
// applied to the project's codings by then.
TEST_F(ProjectPropertiesTest, DeletionIsAppliedBeforeTheReopenThatViewingVariablesNeeds)
{
    const QString withoutVariables = rightsWith(QString(20, u'1'), RightViewVariables, u'0');
    writeUsers({false, false,
                {{u"Tulip"_s, u"TULIP"_s, withoutVariables, QString()},
                 {u"Guest"_s, QString(), QString(20, u'0'), QString()}}});
    // The current rights have to lack the same right as the stored administrator; otherwise Ok
    // would find nothing newly granted and would not reopen the project.
    RightsString = withoutVariables;
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    whenModal(u"ProjectProp"_s, [](QWidget *window) {
        auto *dialog = static_cast<TProjectProp *>(window);
        // The administrator's row is current when the dialog opens, so this click changes the
        // administrator's right. Selecting row 1 first would change Guest's instead.
        clickBox(dialog->Option(RightViewVariables));
        dialog->selectRow(1);
        QTest::mouseClick(dialog->DeleteBtn, Qt::LeftButton);
        QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
    });
    ShowUsersSettings();
    EXPECT_TRUE(HasRight(RightViewVariables));
    EXPECT_EQ(m_calls, (QStringList{u"levels 4"_s, u"levels 4"_s, u"delete Guest\t"_s, u"reopen"_s, u"reset"_s,
                                    u"logoff hidden"_s}));
    EXPECT_EQ(ReadProjectUsers(settings()).coders.size(), 1);

    // Opened again, the deleted-coder list starts empty.
    m_calls.clear();
    whenModal(u"ProjectProp"_s, [](QWidget *window) { static_cast<TProjectProp *>(window)->reject(); });
    ShowUsersSettings();
    EXPECT_TRUE(ProjectProp()->DeletedCoders().isEmpty());
    EXPECT_FALSE(m_calls.contains(u"reopen"_s));
}

// Some boxes act at once, while the dialog is still open. Cancel has to leave the file byte for
// byte the same, clear the modified flag and set the text direction back.
TEST_F(ProjectPropertiesTest, CancelWritesNothingAndTakesBackImmediateEffects)
{
    const QByteArray before = [] {
        QFile file(SettingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    whenModal(u"ProjectProp"_s, [](QWidget *window) {
        auto *dialog = static_cast<TProjectProp *>(window);
        dialog->FileDesc->setPlainText(u"Changed"_s);
        // The boxes are on this page, and a click needs them visible and laid out.
        dialog->PageControl->setCurrentWidget(dialog->MiscPage);
        clickBox(dialog->isRightToLeft);
        clickBox(dialog->isCompressionDisabled);
        EXPECT_TRUE(ProjectModified);
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    const bool defaultRightToLeft = DefaultProjectOptions().rightToLeft;
    ShowProjectProperties();
    QFile file(SettingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(ProjectModified);
    // The first click flips whatever the default is, so the expected text depends on it: with a
    // default of left to right the log has "rtl on" for the click and "rtl off" for Cancel.
    const QString on = defaultRightToLeft ? u"rtl off"_s : u"rtl on"_s;
    const QString off = defaultRightToLeft ? u"rtl on"_s : u"rtl off"_s;
    EXPECT_EQ(m_calls, (QStringList{u"levels 4"_s, on, u"store all"_s, off, u"reset"_s, u"logoff hidden"_s}));
}

TEST_F(ProjectPropertiesTest, DescriptionAndOptionsAreWrittenOnOk)
{
    whenModal(u"ProjectProp"_s, [](QWidget *window) {
        auto *dialog = static_cast<TProjectProp *>(window);
        EXPECT_TRUE(dialog->PageControl->tabBar()->isVisible());
        // A line break, quotes and a tab are the characters a one-line settings value could lose.
        // The line break is read back as a carriage return and line feed.
        dialog->FileDesc->setPlainText(u"Line one\n\"Two\"\twith tab"_s);
        clickBox(dialog->ShowDesc);
        dialog->MaxLevelSpin->setValue(6);
        QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
    });
    ShowProjectProperties();
    // The description read here is a separate value from the Description key of OPTIONS, which
    // still holds "Case #{CASENUM}" after the save.
    const ProjectOptions options = ReadProjectOptions(settings());
    EXPECT_EQ(options.description, u"Line one\r\n\"Two\"\twith tab"_s);
    EXPECT_TRUE(options.showDescription);
    EXPECT_EQ(options.maxLevels, 6);
    EXPECT_EQ(CurrentProjectOptions().maxLevels, 6);
    EXPECT_TRUE(m_calls.contains(u"levels 6"_s));
    // The rest of the file is kept.
    EXPECT_EQ(settings().readString(u"OPTIONS"_s, u"Description"_s), u"Case #{CASENUM}"_s);
    EXPECT_EQ(settings().sectionLines(u"CODES"_s), QStringList{u"Theme\\Joy"_s});
}

// A failed save shows one error, records the failure and returns false, and the dialog stays open
// so that the user's entries are not lost.
TEST_F(ProjectPropertiesTest, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    // The settings file's folder goes away: the file can no longer be written.
    QDir(TestHome() + u"/work"_s).removeRecursively();
    ScriptedAnswerer answerer;
    EXPECT_FALSE(dialog->SaveProperties());
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(answerer.messages().size(), 1);
    EXPECT_EQ(answerer.messages().at(0).kind, MessagePrompt::Kind::Error);
    EXPECT_FALSE(SettingsWriteFailure().isEmpty());
    EXPECT_FALSE(ProjectModified);
    dialog->hide();

}

// Two refusals are tried: an open project without the administrator right, then full rights
// without a project.
TEST_F(ProjectPropertiesTest, OnlyTheAdministratorOfAnOpenProjectOpensTheDialog)
{
    bool shown = false;
    // Owning the timer ends the watch with the test. It is declared after shown, so it is
    // destroyed first and cannot write to a variable that is gone.
    const std::unique_ptr<QTimer> watch(whenModal(u"ProjectProp"_s, [&shown](QWidget *window) {
        shown = true;
        // Closes a dialog that opened against expectation, so the test fails at the check below
        // instead of waiting forever.
        static_cast<QDialog *>(window)->reject();
    }));
    RightsString = QString(kRightsLength, u'0');
    ShowUsersSettings();
    RightsString = QString(kRightsLength, u'1');
    SettingsFile.clear();
    ShowProjectProperties();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(m_calls.isEmpty());
}

// Names are compared without regard to case, so "guest" clashes with Guest, and surrounding spaces
// are removed, so " Nadia " is stored as "Nadia". The password typed before the refusal is still
// in the box and is used for the accepted name.
TEST_F(ProjectPropertiesTest, AddAndEditGoThroughTheUserBox)
{
    TProjectProp *dialog = loaded();
    showOffscreen(dialog);
    ScriptedAnswerer answerer;
    // A name that is taken is refused in the box, which stays open for another.
    whenModal(u"CoderDlg"_s, [](QWidget *box) {
        box->findChild<QLineEdit *>(u"UserName"_s)->setText(u"guest"_s);
        box->findChild<QLineEdit *>(u"Password"_s)->setText(u"pw"_s);
        QTest::mouseClick(box->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
        EXPECT_TRUE(box->isVisible());
        box->findChild<QLineEdit *>(u"UserName"_s)->setText(u" Nadia "_s);
        QTest::mouseClick(box->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
    });
    QTest::mouseClick(dialog->AddBtn, Qt::LeftButton);
    EXPECT_EQ(answerer.texts(), QStringList{u"There is already a user named guest."_s});
    ASSERT_EQ(dialog->CoderGrid->rowCount(), 3);
    EXPECT_EQ(dialog->CoderGrid->currentRow(), 2);
    EXPECT_EQ(dialog->coders().at(2), (CoderRecord{u"Nadia"_s, u"pw"_s, NewCoderRights(), QString()}));
    EXPECT_TRUE(dialog->DeleteBtn->isEnabled());

    // Edit works on the selected row, which is the user just added. The name is read-only here, so
    // only the password can change.
    whenModal(u"CoderDlg"_s, [](QWidget *box) {
        auto *name = box->findChild<QLineEdit *>(u"UserName"_s);
        EXPECT_TRUE(name->isReadOnly());
        EXPECT_EQ(name->text(), u"Nadia"_s);
        box->findChild<QLineEdit *>(u"Password"_s)->setText(u"new"_s);
        QTest::mouseClick(box->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
    });
    QTest::mouseClick(dialog->EditBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->coders().at(2).password, u"new"_s);
    EXPECT_EQ(dialog->coders().at(2).name, u"Nadia"_s);
    dialog->hide();
}

// The note depends on the administrator's password only. It goes away as soon as the password is
// edited, and it does not appear for a project stored with another one.
TEST_F(ProjectPropertiesTest, TheDefaultPasswordIsToldUntilItIsChanged)
{
    TProjectProp *dialog = loaded();
    dialog->setPageMode(TProjectProp::UsersMode);
    showOffscreen(dialog);
    ASSERT_TRUE(dialog->DefaultPasswordNote->isVisible());
    EXPECT_EQ(dialog->DefaultPasswordNote->text(),
              u"The administrator Tulip logs on with the password \"TULIP\", which has never been changed: change it "
              u"with \"Edit\" before users must log on."_s);
    whenModal(u"CoderDlg"_s, [](QWidget *box) {
        box->findChild<QLineEdit *>(u"Password"_s)->setText(u"secret"_s);
        QTest::mouseClick(box->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
    });
    // Loading selects the administrator's row, so Edit opens that user without a click on the
    // grid.
    QTest::mouseClick(dialog->EditBtn, Qt::LeftButton);
    EXPECT_FALSE(dialog->DefaultPasswordNote->isVisible());
    dialog->hide();

    // A project whose administrator changed the password says nothing of it.
    QList<CoderRecord> coders = DefaultCoders();
    coders[0].password = u"other"_s;
    writeUsers({true, false, coders});
    dialog = loaded();
    showOffscreen(dialog);
    EXPECT_FALSE(dialog->DefaultPasswordNote->isVisible());
    dialog->hide();
}

// Log-on ---------------------------------------------------------------------------------------------

TEST_F(ProjectPropertiesTest, ProjectWithoutLogOnKeepsTheCurrentCoder)
{
    // The first flag says whether users must log on, the second whether the box lists their names.
    // With the first off, the second has no effect and no box may open; none is watched for here.
    writeUsers({false, true, DefaultCoders()});
    CoderName = u"Previous"_s;
    EXPECT_EQ(LogOnToProject(), LogonResult::NotRequired);
    EXPECT_EQ(CoderName, u"Previous"_s);
    EXPECT_EQ(RightsString, QString(20, u'1'));
}

// Name and password are both matched without regard to case: "ann" and "MARIGOLD" log on the user
// stored as Ann with Marigold. CoderName takes the stored spelling, not the typed one.
TEST_F(ProjectPropertiesTest, LogOnByTypedNameAndPassword)
{
    writeUsers({true, false,
                {{u"Tulip"_s, u"TULIP"_s, QString(20, u'1'), QString()},
                 {u"Ann"_s, u"Marigold"_s, u"01111111111111"_s, QString()}}});
    ScriptedAnswerer answerer;
    whenModal(u"LogonDlg"_s, [](QWidget *window) {
        auto *box = static_cast<TLogonDlg *>(window);
        EXPECT_FALSE(box->UserList->isVisible());
        box->UserName->setText(u"ann"_s);
        box->Password->setText(u"wrong"_s);
        QTest::mouseClick(box->OkBtn, Qt::LeftButton);
        EXPECT_TRUE(box->isVisible());
        // A refused attempt empties the password but leaves the box open with the name still in
        // it.
        EXPECT_TRUE(box->Password->text().isEmpty());
        box->Password->setText(u"MARIGOLD"_s);
        QTest::mouseClick(box->OkBtn, Qt::LeftButton);
    });
    EXPECT_EQ(LogOnToProject(), LogonResult::LoggedOn);
    EXPECT_EQ(answerer.texts(), QStringList{u"The user name or the password is not right."_s});
    EXPECT_EQ(CoderName, u"Ann"_s);
    // The fourteen stored characters are filled up to twenty with '1'. The leading '0' stays, so
    // the padding never makes anyone an administrator.
    EXPECT_EQ(RightsString, u"01111111111111111111"_s);
    EXPECT_FALSE(HasRight(RightAdministrator));
}

// With the second flag on, names are picked from a list and the name field is hidden. Guest has an
// empty password, so Ok is enough.
TEST_F(ProjectPropertiesTest, LogOnFromTheListAndCancelledLogOff)
{
    writeUsers({true, true,
                {{u"Tulip"_s, u"TULIP"_s, QString(20, u'1'), QString()},
                 {u"Guest"_s, QString(), QString(20, u'0'), QString()}}});
    whenModal(u"LogonDlg"_s, [](QWidget *window) {
        auto *box = static_cast<TLogonDlg *>(window);
        EXPECT_TRUE(box->UserList->isVisible());
        EXPECT_FALSE(box->UserName->isVisible());
        EXPECT_EQ(box->UserList->count(), 2);
        box->UserList->setCurrentIndex(1);
        QTest::mouseClick(box->OkBtn, Qt::LeftButton);
    });
    EXPECT_EQ(LogOnToProject(), LogonResult::LoggedOn);
    EXPECT_EQ(CoderName, u"Guest"_s);

    // "User Logoff...": nobody logs on again, so nothing is granted.
    whenModal(u"LogonDlg"_s, [](QWidget *window) { static_cast<TLogonDlg *>(window)->reject(); });
    // Cancelling the box while switching coder returns false and leaves twenty zeros as rights,
    // after which the view is reset.
    EXPECT_FALSE(SwitchCoderClick());
    EXPECT_EQ(RightsString, QString(20, u'0'));
    EXPECT_EQ(m_calls, QStringList{u"reset"_s});
}
