/*
 * Drives the main window on real project packages kept in the test's own folder: opening an older
 * package, renewing case ids, backup and restore, the settings and start-up dialogs, and a
 * terminate message from a second messenger. The fixture writes a case table and a settings file
 * into a build folder and packs them as m_package, which a test then opens in the window.
 * Questions and file dialogs take their answers from a ScriptedAnswerer, so answers must be queued
 * before the action that asks. Results are read from the files on disk and from program-wide state
 * such as DataFile, ProjectFile, ProjectModified and ModificationCounter.
 */
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/forms/layout_widgets.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/table/table_files.h"
#include "store/app_messenger.h"
#include "store/folders.h"
#include "store/forms/intro_dialogs.h"
#include "store/forms/settings_dialog.h"
#include "store/ini_file.h"
#include "store/program_settings.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include "support/modal_windows.h"
#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A missing or unreadable file gives an empty array, just as an empty file does.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// SetUp packs nothing: a test calls buildPackage or buildOlderPackage before it opens m_package.
class PeripheryTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Month names and dates would otherwise follow the machine. The backup test builds its
        // expected file name from this default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StartupShortDateFormat = u"M/d/yyyy"_s;
        // Reset before createWindow, so that the window starts from default settings whatever ran
        // before.
        CurrentProgramSettings() = ProgramSettings();
        m_package = m_dir.filePath(u"Study.tsp"_s);
        // Not shown yet: a test that needs the first activation shows it.
        createWindow();
    }

    void TearDown() override
    {
        // The window fixture is taken down first and the settings are reset after it, so a theme,
        // dateBackup or displayStartup changed by a test does not reach the next one.
        WindowFixture::TearDown();
        CurrentProgramSettings() = ProgramSettings();
    }

    // The window's messenger, as the program entry starts it.
    TnrAppMessenger *messenger() const { return part<TnrAppMessenger>(u"nrAppMessenger1"_s); }

    // A press of the left button on the document tool bar's second row where it has no button.
    void pressEmptyToolBarArea()
    {
        auto *bar = part<DocumentToolBar>(u"WPToolBar2"_s);
        // The last pixel column at half height: a bar 600 wide is pressed at x = 599. The check on
        // childAt makes sure that the press reaches the bar itself and not a button lying there.
        const QPoint empty(bar->width() - 1, bar->height() / 2);
        ASSERT_EQ(bar->childAt(empty), nullptr);
        QTest::mousePress(bar, Qt::LeftButton, {}, empty);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, empty);
    }

    // The closing slash is needed, because the callers append file names by plain concatenation.
    QString buildFolder() const { return m_dir.filePath(u"build/"_s); }

    // A project of two cases, packed as a new project is.
    void buildPackage()
    {
        QDir().mkpath(buildFolder());
        const QString table = buildFolder() + u"TesseraProj.DBF"_s;
        QString error;
        ASSERT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;NOTE,M,10,0,NULL;"_s, &error))
            << error.toStdString();
        {
            DbfTable cases;
            ASSERT_TRUE(cases.open(table));
            // Each id is ten characters long and so fills the R3C_N0 field exactly.
            for (const auto &[id, name] : {std::pair{u"^AAAAAAAA1"_s, u"Anna"_s}, std::pair{u"^BBBBBBBB2"_s, u"Ben"_s}}) {
                ASSERT_TRUE(cases.append());
                ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, id));
                ASSERT_TRUE(cases.setValue(u"NAME"_s, name));
                ASSERT_TRUE(cases.post());
            }
            // Closed before packing, so that the package takes the finished table.
            cases.close();
        }
        writeSettings();
        const PackageSaveResult packed = PackNewProject(buildFolder(), m_package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    }

    // The folder must exist already. The file is closed by QFile's destructor on return, which
    // comes before the builders pack the folder.
    void writeSettings()
    {
        QFile settings(buildFolder() + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTIONS]\r\nDescription={NAME}\r\n");
    }

    // A package of an older version: its case table a FoxPro 2.x table with a memo, written by Python's dbf.
    void buildOlderPackage()
    {
        QDir().mkpath(buildFolder());
        // The table has no R3C_N0 column, so the case ids seen later can only come from the
        // conversion. Ben's SCORE is None, to show what becomes of a missing number.
        const QString script = uR"(
import dbf, sys
t = dbf.Table(sys.argv[1], 'NAME C(20); SCORE N(10,2); NOTE M', dbf_type='fp', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Anna', 2.5, 'first memo'))
t.append(('Ben', None, 'second memo'))
t.close()
)"_s;
        // With "-c" the first argument after the script is sys.argv[1], here the path of the
        // table.
        const Peer peer = runPeer(u"/usr/bin/python3"_s, {u"-c"_s, script, buildFolder() + u"TesseraProj.DBF"_s});
        ASSERT_TRUE(peer.ran && peer.exitCode == 0) << peer.out.toStdString();
        ASSERT_TRUE(QFile::exists(buildFolder() + u"TesseraProj.FPT"_s) || QFile::exists(buildFolder() + u"TesseraProj.fpt"_s));
        // The memo file may be written with its extension in either case. It is brought to upper
        // case, so that it goes into the package under one known name beside the .DBF.
        if (QFile::exists(buildFolder() + u"TesseraProj.fpt"_s)) {
            ASSERT_TRUE(QFile::rename(buildFolder() + u"TesseraProj.fpt"_s, buildFolder() + u"TesseraProj.FPT"_s));
        }
        writeSettings();
        const PackageSaveResult packed = PackNewProject(buildFolder(), m_package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    }

    // Reads the ids from the table the window itself works on, in the order of the physical
    // records, which count from 1. A record that cannot be reached is skipped, and the current
    // record is set again at the end so that looking does not move the window's place.
    QStringList caseIds() const
    {
        QStringList ids;
        DbfTable &table = DM->Table1;
        const int current = table.recordNumber();
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            if (table.gotoRecord(record))
                ids << table.asString(u"R3C_N0"_s).trimmed();
        }
        (void)table.gotoRecord(current);
        return ids;
    }

    // Only a path until one of the builders packs a file there.
    QString m_package;
};

} // namespace

// The package's bytes are kept from before the opening and compared twice: with the package after
// opening, which must not write to it, and with the ".bak" after saving.
TEST_F(PeripheryTest, OlderPackageOpensConvertedAndIsWrittenOnlyBySave)
{
    buildOlderPackage();
    const QByteArray before = readBytes(m_package);
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package)) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    // The conversion counts as a change still to be saved, although the user has edited nothing.
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(readBytes(m_package), before);
    // The converted cases, each with a case id.
    EXPECT_EQ(DM->Table1.physicalRecordCount(), 2);
    ASSERT_TRUE(DM->Table1.gotoRecord(2));
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Ben"_s);
    EXPECT_EQ(DM->Table1.asString(u"NOTE"_s), u"second memo"_s);
    // The None of the older table must arrive as null and not as the number 0.
    EXPECT_TRUE(DM->Table1.isNull(DM->Table1.fieldIndex(u"SCORE"_s)));
    for (const QString &id : caseIds())
        EXPECT_TRUE(id.startsWith(u'^')) << id.toStdString();

    ASSERT_TRUE(trigger(u"Save1"_s));
    EXPECT_FALSE(ProjectModified);
    // Saving keeps the package it replaces, still in the older form, under the added ".bak".
    EXPECT_EQ(readBytes(m_package + u".bak"_s), before);
    ZipReader reader;
    // The saved package is read directly from disk with its password, so the checks below do not
    // depend on what the window holds in memory.
    ASSERT_TRUE(reader.open(m_package, PackagePassword));
    const int table = reader.indexOf(u"TesseraProj.DBF"_s);
    ASSERT_GE(table, 0);
    EXPECT_TRUE(reader.entries().at(table).encrypted);
    QByteArray saved;
    ASSERT_TRUE(reader.read(u"TesseraProj.DBF"_s, &saved));
    // The first byte of a DBF file tells the kind of table, so this checks the saved format and
    // not only its content.
    EXPECT_EQ(saved.at(0), char(0x30));

    // Reopened, it is a current project: nothing to convert, nothing modified.
    answerer.answerMessages({mrNo});
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    EXPECT_FALSE(ProjectModified);
}

// The same press is made twice on one project, answered No and then Yes, and the ids are compared
// with those read after opening.
TEST_F(PeripheryTest, CaseIdUpgradeFromTheToolBarAsksFirst)
{
    buildPackage();
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    const QStringList before = caseIds();
    ASSERT_EQ(before.size(), 2);

    answerer.answerMessages({mrNo});
    pressEmptyToolBarArea();
    // No must leave both the ids and the modified flag alone.
    EXPECT_EQ(caseIds(), before);
    EXPECT_FALSE(ProjectModified);

    answerer.answerMessages({mrYes});
    pressEmptyToolBarArea();
    const QStringList after = caseIds();
    ASSERT_EQ(after.size(), 2);
    // Records are compared one by one: after Yes, both cases must carry a new id.
    EXPECT_NE(after.at(0), before.at(0));
    EXPECT_NE(after.at(1), before.at(1));
    EXPECT_TRUE(ProjectModified);
    // The answerer is not cleared between the presses, so two texts mean one question for each
    // press and no further message.
    EXPECT_EQ(answerer.texts().size(), 2);
}

TEST_F(PeripheryTest, BackupProposesTheDatedNameAndRestartsTheCountersOnlyWhenWritten)
{
    buildPackage();
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    CurrentProgramSettings().dateBackup = true;
    // Any value but 0 would do: it tells a counter left alone from one started again.
    ModificationCounter = 5;

    // A folder that does not exist: the reason is shown, the counters stay, nothing is left set.
    answerer.answerFiles({QStringList{m_dir.filePath(u"none/b.zip"_s)}});
    action(u"BackupCmd"_s)->trigger();
    ASSERT_EQ(answerer.files().size(), 1);
    const FilePrompt prompt = answerer.files().at(0);
    EXPECT_EQ(prompt.caption, u"Create..."_s);
    EXPECT_EQ(prompt.kind, FilePrompt::Kind::Save);
    EXPECT_EQ(QDir::cleanPath(prompt.folder), QDir::cleanPath(m_dir.path()));
    const QDate today = QDate::currentDate();
    // The day has two digits and the month is written out: on the fifth of March the name begins
    // "Study (March 05, ".
    EXPECT_EQ(prompt.fileName, u"Study ("_s + QLocale().monthName(today.month()) + today.toString(u" dd, yyyy"_s) + u").ZIP"_s);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().at(0).startsWith(u"The backup "_s)) << answerer.texts().at(0).toStdString();
    EXPECT_FALSE(SaveInProgress);
    EXPECT_EQ(ModificationCounter, 5);
    // A null override cursor means that a wait cursor set for the backup was taken off again, on
    // the failing path too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A typed extension becomes ".ZIP"; the archive holds the package.
    answerer.clear();
    // Without dateBackup the proposed name is the bare project name.
    CurrentProgramSettings().dateBackup = false;
    answerer.answerFiles({QStringList{m_dir.filePath(u"copy.7z"_s)}});
    action(u"BackupCmd"_s)->trigger();
    EXPECT_EQ(answerer.files().at(0).fileName, u"Study.ZIP"_s);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ZipReader reader;
    // No password is given here: the outer archive opens without one and holds the package as its
    // single entry.
    ASSERT_TRUE(reader.open(m_dir.filePath(u"copy.ZIP"_s)));
    ASSERT_EQ(reader.entries().size(), 1);
    EXPECT_EQ(reader.entries().at(0).name, u"Study.tsp"_s);
    EXPECT_EQ(ModificationCounter, 0);
    EXPECT_FALSE(SaveInProgress);
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    // Read back from the settings file, so the restarted counter has reached the disk. The default
    // of -1 tells a missing entry from a written 0.
    EXPECT_EQ(settings.readInteger(u"OPTIONS"_s, u"Edit actions"_s, -1), 0);
}

TEST_F(PeripheryTest, BackupOfAProjectWithoutPackageAsksToSaveFirst)
{
    buildPackage();
    ScriptedAnswerer answerer;
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    // An empty SavePath makes the open project count as one without a package.
    SavePath.clear();
    answerer.answerMessages({mrNo});
    action(u"BackupCmd"_s)->trigger();
    EXPECT_EQ(answerer.texts().size(), 1);
    // After No the backup must stop before it asks for a file name.
    EXPECT_TRUE(answerer.files().isEmpty());
}

// Goes three times through the restore of the same backup into the folder of the open package:
// refused, cancelled at the save question, and carried out.
TEST_F(PeripheryTest, RestoringTheOpenPackageAsksClosesAndOpensIt)
{
    buildPackage();
    ScriptedAnswerer answerer;
    const QString backup = m_dir.filePath(u"backup.ZIP"_s);
    ZipWriteOptions options;
    options.level = 9;
    options.startEmpty = true;
    ASSERT_TRUE(WriteZipArchive(backup, {ZipMember{u"Study.tsp"_s, m_package, {}}}, options).ok());
    // Kept as the reference for the package's content. It is also what the last pass puts back.
    const QByteArray saved = readBytes(m_package);
    ASSERT_TRUE(m_window->OpenTheFile(m_package));

    // No: nothing happens, the project stays open.
    answerer.answerFiles({QStringList{backup}, QStringList{m_dir.path()}});
    // The restore asks for the archive and then for the folder, in the order of the two queued
    // file answers. Only then does the overwrite question come, as the package already lies in
    // that folder.
    answerer.answerMessages({mrNo});
    action(u"RestoreCmd"_s)->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to overwrite the Study project?"_s});
    EXPECT_EQ(answerer.files().at(0).caption, u"Restore..."_s);
    EXPECT_EQ(answerer.files().at(1).caption, u"Extract ZIP file into which folder"_s);
    EXPECT_FALSE(DataFile.isEmpty());

    // Yes, but the modified project's save question cancelled: nothing is replaced.
    answerer.clear();
    // Set by hand, so that closing the project raises the save question without a real edit.
    ProjectModified = true;
    QFile::remove(m_package);
    QFile other(m_package);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // These bytes differ from those in the backup, so a package replaced in spite of Cancel would
    // show in the comparison below.
    other.write("other bytes");
    other.close();
    answerer.answerFiles({QStringList{backup}, QStringList{m_dir.path()}});
    answerer.answerMessages({mrYes, mrCancel});
    action(u"RestoreCmd"_s)->trigger();
    EXPECT_EQ(answerer.texts(), (QStringList{u"Do you want to overwrite the Study project?"_s,
                                             u"Do you want to save changes to Study.tsp?"_s}));
    EXPECT_EQ(readBytes(m_package), "other bytes");
    EXPECT_FALSE(DataFile.isEmpty());
    // Cleared so that the last pass meets the overwrite question alone.
    ProjectModified = false;

    // Yes: the project is closed, the package replaced and opened again.
    answerer.clear();
    QFile::remove(m_package);
    QFile changed(m_package);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write(saved);
    changed.close();
    answerer.answerFiles({QStringList{backup}, QStringList{m_dir.path()}});
    // One answer is enough: an unmodified project is closed without a save question.
    answerer.answerMessages({mrYes});
    action(u"RestoreCmd"_s)->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to overwrite the Study project?"_s});
    EXPECT_EQ(readBytes(m_package), saved);
    EXPECT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(ProjectFile, m_package);
}

// Here the archive holds the files of a project folder and not a package. It is restored over an
// existing project, then into a new folder, and last comes an archive that must be refused.
TEST_F(PeripheryTest, RestoringAnUnpackedProjectOpensItAndAHostileArchiveNothing)
{
    buildPackage();
    ScriptedAnswerer answerer;
    const QString unpacked = m_dir.filePath(u"unpacked/"_s);
    ASSERT_TRUE(UnpackPackage(m_package, unpacked).ok);
    QList<ZipMember> members;
    // The entries carry bare file names, so they are extracted straight into the chosen folder.
    for (const QString &name : QDir(unpacked).entryList(QDir::Files))
        members << ZipMember{name, unpacked + name, {}};
    const QString backup = m_dir.filePath(u"unpacked.ZIP"_s);
    ZipWriteOptions options;
    options.level = 9;
    options.startEmpty = true;
    ASSERT_TRUE(WriteZipArchive(backup, members, options).ok());

    // The target is the folder the files came from, so a TesseraProj project is already there and
    // the overwrite question must come.
    answerer.answerFiles({QStringList{backup}, QStringList{unpacked}});
    answerer.answerMessages({mrYes});
    action(u"RestoreCmd"_s)->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to overwrite the TesseraProj project?"_s});
    ASSERT_FALSE(DataFile.isEmpty());
    // The project is opened from the restored folder itself. Both paths are cleaned, since
    // unpacked ends in a slash and absolutePath does not.
    EXPECT_EQ(QDir::cleanPath(QFileInfo(DataFile).absolutePath()), QDir::cleanPath(unpacked));

    // Into an empty folder: extracted without a question and not opened.
    answerer.answerMessages({mrNo});
    (void)m_window->Project().CloseThefile();
    // Drops what closing the project may have asked, so that the texts below belong to the restore
    // alone.
    answerer.clear();
    const QString fresh = m_dir.filePath(u"fresh/"_s);
    answerer.answerFiles({QStringList{backup}, QStringList{fresh}});
    action(u"RestoreCmd"_s)->trigger();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(fresh + u"TesseraProj.NVJ"_s));
    EXPECT_TRUE(DataFile.isEmpty());

    // An entry that leads outside the folder: refused, nothing written.
    answerer.clear();
    const QString hostile = m_dir.filePath(u"hostile.zip"_s);
    // zipfile keeps the name "../out.txt" as given. The harmless a.nvj comes first, so extracting
    // entry by entry would already have written it on reaching the bad one.
    const Peer peer = runPeer(u"/usr/bin/python3"_s,
        {u"-c"_s, u"import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\nz.writestr('a.nvj','x')\nz.writestr('../out.txt','x')\nz.close()"_s, hostile});
    ASSERT_TRUE(peer.ran && peer.exitCode == 0);
    const QString target = m_dir.filePath(u"target/"_s);
    answerer.answerFiles({QStringList{hostile}, QStringList{target}});
    action(u"RestoreCmd"_s)->trigger();
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().at(0).contains(u"outside the folder"_s));
    // From target/, "../out.txt" would land directly in the test folder. The next check shows that
    // the refusal comes before the first entry is written.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"out.txt"_s)));
    EXPECT_FALSE(QFile::exists(target + u"a.nvj"_s));
}

TEST_F(PeripheryTest, ProgramSetupIsInTheProjectMenuAndColoursTheWindow)
{
    ASSERT_NE(action(u"Programsettings1"_s), nullptr);
    EXPECT_TRUE(part<QMenu>(u"File1"_s)->actions().contains(action(u"Programsettings1"_s)));
    EXPECT_EQ(action(u"Programsettings1"_s)->text(), u"Program Setup..."_s);
    EXPECT_TRUE(part<QMenu>(u"Backup1"_s)->actions().contains(action(u"RestoreCmd"_s)));
    // The dialog must exist before its action is triggered.
    ASSERT_NE(SettingDlg, nullptr);

    ScriptedAnswerer answerer;
    // Set up before the trigger, because the modal dialog holds up trigger() until OK is pressed.
    WhenModal(u"SettingDlg"_s, [](QWidget *window) {
        auto *dialog = static_cast<TSettingDlg *>(window);
        dialog->StyleList->setCurrentIndex(ColorSchemeIndex(u"Office 2010 Blue"_s));
        QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
    });
    action(u"Programsettings1"_s)->trigger();
    EXPECT_EQ(CurrentProgramSettings().theme, u"Office 2010 Blue"_s);
    // The expected colours come from the same scheme table as the window's, so the test follows a
    // changed scheme. A caption takes the border and tab text colours, the coding bar takes the
    // page colour.
    const SchemeColors colors = SchemeColorsOf(ColorSchemeIndex(u"Office 2010 Blue"_s));
    EXPECT_EQ(part<SectionCaption>(u"CaptionVariable"_s)->palette().color(QPalette::Window), colors.border);
    EXPECT_EQ(part<SectionCaption>(u"CaptionVariable"_s)->palette().color(QPalette::WindowText), colors.tabText);
    EXPECT_EQ(part<QFrame>(u"CodingBar"_s)->palette().color(QPalette::Window), colors.page);
}

TEST_F(PeripheryTest, FirstActivationWithoutProjectOffersTheStartupDialog)
{
    buildPackage();
    ScriptedAnswerer answerer;
    // Must be set before show(), since the first activation is what offers the dialog.
    m_window->Project().setOffersStartupDialog(true);
    bool greeted = false;
    // One answer for each press of Open: the first is a cancelled dialog, the second the package.
    answerer.answerFiles({std::nullopt, QStringList{m_package}});
    WhenModal(u"IntroScreen"_s, [&greeted](QWidget *window) {
        greeted = true;
        auto *dialog = static_cast<TIntroScreen *>(window);
        EXPECT_TRUE(dialog->CreateBtn->isEnabled()) << "New Project is bound";
        EXPECT_FALSE(dialog->ReopenBtn->isEnabled());
        // The open dialog cancelled: the start-up dialog stays; a project opened: it closes.
        QTest::mouseClick(dialog->OpenBtn, Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(dialog->OpenBtn, Qt::LeftButton);
    });
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->FirstActivationDone(); }, 5000));
    // greeted is checked too, because a dialog that never appeared is not visible either.
    ASSERT_TRUE(QTest::qWaitFor([&greeted] { return greeted && !IntroScreen->isVisible(); }, 5000));
    EXPECT_EQ(ProjectFile, m_package);
    EXPECT_EQ(answerer.files().size(), 2);

    // With a project open, or with the setting off, nothing is shown.
    m_window->Project().ShowStartupDialog();
    answerer.answerMessages({mrNo});
    (void)m_window->Project().CloseThefile();
    // No project is open by now, so only this setting keeps the dialog away in the next call. The
    // call above tested the other reason, an open project.
    CurrentProgramSettings().displayStartup = false;
    m_window->Project().ShowStartupDialog();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// A second messenger in the same process plays the other program and sends two terminate messages,
// the first answered with Cancel and the second with No.
TEST_F(PeripheryTest, TerminateFromAnotherProgramGoesThroughTheSaveQuestion)
{
    buildPackage();
    ScriptedAnswerer answerer;
    ASSERT_NE(messenger(), nullptr);
    EXPECT_EQ(messenger()->Id, 5555);
    EXPECT_TRUE(messenger()->Listen);
    // A channel folder of the test's own keeps the messages between these two messengers. It is
    // set before Initialize on both sides.
    const QString channel = m_dir.filePath(u"channel/"_s);
    messenger()->Channel = channel;
    messenger()->HeartbeatOn = false;
    ASSERT_TRUE(messenger()->Initialize());
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->FirstActivationDone(); }, 5000));
    ASSERT_TRUE(m_window->OpenTheFile(m_package));
    ProjectModified = true;

    TnrAppMessenger other;
    other.Channel = channel;
    other.HeartbeatOn = false;
    other.Subscribe = false;
    ASSERT_TRUE(other.Initialize());

    // Cancel at the save question: the window stays.
    answerer.answerMessages({mrCancel});
    ASSERT_TRUE(other.SendTerminate(messenger()->Handle()));
    // The message arrives through the event loop, so the test waits for the question. settle()
    // then lets the cancelled closing run out before the window is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.texts().size() == 1; }, 5000));
    settle();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(answerer.texts().at(0), u"Do you want to save changes to Study.tsp?"_s);

    // No: the project is closed unsaved and the window with it.
    answerer.answerMessages({mrNo});
    // ProjectModified is still true after Cancel, so the second message leads to the same question
    // again.
    ASSERT_TRUE(other.SendTerminate(messenger()->Handle()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 5000));
    EXPECT_TRUE(DataFile.isEmpty());
}
