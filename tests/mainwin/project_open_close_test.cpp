/*
 * Follows a project through its life in the main window: opened from a package into working files,
 * changed, closed with or without saving, reached from command-line arguments, and recovered after
 * a run that never closed it. Prompts are answered from a queue filled beforehand, and their texts
 * are collected so a test can check what was asked. Changes are written straight to the table
 * behind the window, and reopening the package then shows whether they were kept. Tests also look
 * into the working folder, since files left there are what a later start treats as an unsaved
 * project.
 */
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "crashed_run.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/project_lifecycle.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/user_prompt.h"
#include "store/project/variables.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each id fills the ten-character R3C_N0 column. They are named because the command-line test
// looks a case up by its id.
const QString FirstId = u"^AAAAAAAA1"_s;
const QString SecondId = u"^BBBBBBBB2"_s;

// Fixture that builds a two-case package before each test and closes any project still open after
// it, so a test that stops early does not leave working files to the next one.
class ProjectOpenCloseTest : public WindowFixture
{
protected:
    // A package of two cases and a window that is not shown, with dates as in the United States.
    void SetUp() override
    {
        WindowFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StartupShortDateFormat = u"M/d/yyyy"_s;
        // The data module takes its date pattern when it is made.
        m_dm.reset();
        // Resetting first makes sure the old module is gone before the new one is built; a plain
        // assignment would construct the second while the first still existed.
        m_dm = std::make_unique<TDM>();
        m_package = m_dir.filePath(u"Study.tsp"_s);
        buildPackage(m_package);
        createWindow();
    }

    void TearDown() override
    {
        // The window is checked first because a test can give it up. No is queued so that closing
        // cannot wait for an answer or write the package.
        if (m_window && !DataFile.isEmpty()) {
            ScriptedAnswerer answerer;
            answerer.answerMessages({mrNo});
            (void)m_window->Project().CloseThefile();
        }
        // The window goes before the base class takes down what the window may still use.
        m_window.reset();
        WindowFixture::TearDown();
        QLocale::setDefault(m_locale);
    }

    // A project of two cases, packed as a new project is.
    void buildPackage(const QString &package)
    {
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        const QString table = folder + u"TesseraProj.DBF"_s;
        QString error;
        ASSERT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;NOTE,M,10,0,NULL;"_s, &error))
            << error.toStdString();
        {
            // The block makes sure the table is closed and its object gone before the folder is
            // packed.
            DbfTable cases;
            ASSERT_TRUE(cases.open(table));
            for (const auto &[id, name] : {std::pair{FirstId, u"Anna"_s}, std::pair{SecondId, u"Ben"_s}}) {
                ASSERT_TRUE(cases.append());
                ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, id));
                ASSERT_TRUE(cases.setValue(u"NAME"_s, name));
                ASSERT_TRUE(cases.post());
            }
            cases.close();
        }
        QFile settings(folder + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n");
        // Closing flushes the text to disk, without which the packer could pick up an empty or
        // partial file.
        settings.close();
        const PackageSaveResult packed = PackNewProject(folder, package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    }

    QString nameOfCurrentCase() const { return DM->Table1.asString(DM->Table1.fieldIndex(u"NAME"_s)); }

    // Writes to the table without going through the window, so the flag that makes closing ask
    // about saving has to be set by hand.
    void renameCurrentCase(const QString &name)
    {
        ASSERT_TRUE(DM->Table1.edit());
        ASSERT_TRUE(DM->Table1.setValue(u"NAME"_s, name));
        ASSERT_TRUE(DM->Table1.post());
        ProjectModified = true;
    }

    // An opening that fails halfway must undo everything it set, including the busy cursor, which
    // would otherwise stay over the whole application, and the variable list, which describes a
    // table no longer open.
    void expectNothingOpen()
    {
        EXPECT_TRUE(DataFile.isEmpty());
        EXPECT_TRUE(SettingsFile.isEmpty());
        EXPECT_TRUE(ProjectFile.isEmpty());
        EXPECT_FALSE(ProjectOpening);
        EXPECT_FALSE(ProjectLoading);
        EXPECT_FALSE(ProjectModified);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(DM->Table1.isOpen());
        EXPECT_TRUE(VariableList.isEmpty());
    }

    QString m_package;
    // Initialised when the fixture is constructed, which is before SetUp changes the default, so
    // TearDown can put the right one back.
    const QLocale m_locale;   // the default before the test
};

TEST_F(ProjectOpenCloseTest, ChangeSavedOnYesIsThereAfterReopeningAtTheSameCase)
{
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package)) << answerer.texts().join(u'|').toStdString();
    EXPECT_FALSE(ProjectModified);
    EXPECT_FALSE(ProjectOpening);
    EXPECT_EQ(SavePath, m_package);
    // The change is made on the second case, so that reopening can check both the saved value and
    // the remembered position.
    m_window->MoveToRecord(2);
    renameCurrentCase(u"Benjamin"_s);

    answerer.answerMessages({mrYes});
    ASSERT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed) << answerer.texts().join(u'|').toStdString();
    // The whole list is compared, so a second question would fail the test as well as a wrong
    // text.
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to save changes to Study.tsp?"_s});
    EXPECT_TRUE(DataFile.isEmpty());
    // An empty result means the working table is gone, so a later start finds nothing to recover.
    EXPECT_TRUE(FindMemberFile(WorkingFolder, u"TesseraProj.DBF"_s).isEmpty());
    // Saving keeps the previous package beside the new one under the added ending .bak.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"Study.tsp.bak"_s)));

    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    EXPECT_EQ(DM->Table1.recordNumber(), 2);
    EXPECT_EQ(nameOfCurrentCase(), u"Benjamin"_s);
    // The newest entry comes first; value(0) gives an empty string rather than failing hard if the
    // list is empty.
    EXPECT_EQ(m_window->Project().RecentFileEntries().value(0), m_package);
}

TEST_F(ProjectOpenCloseTest, NoDropsTheChangeAndCancelKeepsTheProjectOpen)
{
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    renameCurrentCase(u"Changed"_s);

    // Cancel has to leave all three in place: the open project, its change flag and its working
    // files.
    answerer.answerMessages({mrCancel});
    EXPECT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Cancelled);
    EXPECT_FALSE(DataFile.isEmpty());
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(FindMemberFile(WorkingFolder, u"TesseraProj.DBF"_s).isEmpty());

    // The same open project is now closed for real, which also shows that the cancelled attempt
    // did no lasting harm.
    answerer.answerMessages({mrNo});
    EXPECT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    EXPECT_FALSE(ProjectModified);
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    // Anna is the packed name, so the rename lived only in the discarded working files.
    EXPECT_EQ(nameOfCurrentCase(), u"Anna"_s);
}

TEST_F(ProjectOpenCloseTest, CancelledOpenDialogAsksNothingAndKeepsTheChange)
{
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    renameCurrentCase(u"Changed"_s);
    // An empty optional stands for a file dialog that was dismissed.
    answerer.answerFiles({std::nullopt});
    trigger(u"Open1"_s);
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(DataFile.isEmpty());
    // Asking to save before a file is chosen would be wrong, because the current project is not
    // being left yet.
    EXPECT_EQ(answerer.texts().size(), 0);
}

TEST_F(ProjectOpenCloseTest, CommandLineCaseArgumentFindsTheCaseOrSaysSo)
{
    ScriptedAnswerer answerer;
    // With no project open, the path is opened first and the case is looked up in it by id, not by
    // record number.
    m_window->Project().JumpToTarget(m_package, u"Case="_s + SecondId, QString());
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(DM->Table1.recordNumber(), 2);
    EXPECT_TRUE(answerer.texts().isEmpty());

    // An empty path keeps the open project. The unknown case gives a single message even though a
    // variable was also asked for, and the current record stays where it was.
    m_window->Project().JumpToTarget(QString(), u"Case=^ZZZZZZZZZ"_s, u"Var=NOTE"_s);
    EXPECT_EQ(answerer.texts(), QStringList{u"Case not found!"_s});
    EXPECT_EQ(DM->Table1.recordNumber(), 2);

    // The collected texts add up, so they are emptied before the next comparison with a complete
    // list.
    answerer.clear();
    m_window->Project().JumpToTarget(m_dir.filePath(u"Absent.tsp"_s), QString(), QString());
    EXPECT_EQ(answerer.texts(), QStringList{u"File not found!"_s});
}

TEST_F(ProjectOpenCloseTest, BrokenPackagesOpenNothingAndLeaveNoFlagSet)
{
    ScriptedAnswerer answerer;
    const QString garbage = m_dir.filePath(u"Garbage.tsp"_s);
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes begin with the signature of a ZIP entry, so a look at the start alone would take
    // this for an archive; the failure has to be noticed further in.
    file.write("PK\x03\x04 not really an archive");
    file.close();
    EXPECT_FALSE(m_window->OpenTheFile(garbage));
    expectNothingOpen();

    // A package without its case table.
    const QString members = m_dir.filePath(u"members/"_s);
    QDir().mkpath(members);
    QFile settings(members + u"TesseraProj.NVJ"_s);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[OPTIONS]\r\n");
    settings.close();
    ZipWriteOptions options;
    // The regular package password is used so that the missing table is what makes this package
    // fail.
    options.password = PackagePassword;
    options.startEmpty = true;
    const QString noTable = m_dir.filePath(u"NoTable.tsp"_s);
    ASSERT_TRUE(WriteZipArchive(noTable, {{u"TesseraProj.NVJ"_s, settings.fileName(), {}}}, options).ok());
    answerer.clear();
    EXPECT_FALSE(m_window->OpenTheFile(noTable));
    EXPECT_EQ(answerer.texts().value(0), u"TesseraProj.dbf not found!"_s);
    expectNothingOpen();
    // The settings file is the one member this package has, and it must not stay in the working
    // folder after the failure.
    EXPECT_TRUE(FindMemberFile(WorkingFolder, u"TesseraProj.NVJ"_s).isEmpty());

    // The last visited case beyond the end of the table is ignored.
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    ProjectModified = false;
    answerer.answerMessages({mrNo});
    ASSERT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
}

TEST_F(ProjectOpenCloseTest, WorkingFilesOfACrashedRunAreRecoveredIntoAPackage)
{
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    renameCurrentCase(u"Unsaved"_s);
    // Writes the settings while the project is still open, so the working files hold them as well
    // as the changed table when the run ends.
    m_window->Project().SaveProjectSettings();
    // The run ends without closing the project: its working files stay behind.
    EndRunWithoutClosing(m_window);

    // A second main window plays the part of the next start, which finds the files left by the
    // first.
    m_window = std::make_unique<TMain>();
    answerer.clear();
    // One answer is enough: the first text is the question, and the second only reports the
    // result.
    answerer.answerMessages({mrYes});
    EXPECT_TRUE(m_window->Project().RecoverUnsavedProject());
    // The recovered package gets its own name beside the original, so Study.tsp is not
    // overwritten.
    const QString recovered = m_dir.filePath(u"Study (recovered).tsp"_s);
    EXPECT_EQ(answerer.texts().value(0),
              u"Tessera was closed without saving the last open file!\r\nDo you want to recover file Study (recovered).tsp"_s);
    EXPECT_EQ(answerer.texts().value(1), recovered + u" recovered!"_s);
    ASSERT_TRUE(QFile::exists(recovered));
    // The working files are removed first, so the name read below comes from the recovered package
    // and not from what the first run left behind.
    ASSERT_TRUE(DeleteTempProject(true));

    ASSERT_TRUE(m_window->OpenTheFile(recovered));
    EXPECT_EQ(nameOfCurrentCase(), u"Unsaved"_s);
}

} // namespace
