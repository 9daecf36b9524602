/*
 * Checks how program settings are read, bounded and edited in the settings dialog. The first tests
 * need no window: they feed ini text to ReadProgramSettings and look up the colour schemes by name
 * and index. The fixture tests act on a TSettingDlg, mostly while its modal Execute is running,
 * then look at the controls, the globals and the settings file read afresh from disk. A scripted
 * answerer stands in for the user and records each message and folder request. Globals such as
 * Precision and FlatGridChecked are shared by all tests and are reset around each one.
 */
#include "store/forms/settings_dialog.h"

#include "store/folders.h"
#include "store/forms/control_sizing.h"
#include "store/ini_file.h"

#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class SettingDialogTest : public testing::Test
{
protected:
    // The fixture's members, the dialog included, are already constructed when this runs, so the
    // dialog's constructor has seen the globals as they were before the reset.
    void SetUp() override
    {
        ResetTestHome();
        CurrentProgramSettings() = ProgramSettings();
        Precision = 1;
        ImportTextLength = 150;
        FlatGridChecked = true;
    }
    void TearDown() override
    {
        CurrentProgramSettings() = ProgramSettings();
        Precision = 1;
        ImportTextLength = 150;
        FlatGridChecked = true;
    }

    // Runs the dialog, acting on it once it is shown; returns what Execute returned.
    bool run(const std::function<void(TSettingDlg *)> &act)
    {
        // Must be registered before Execute, which blocks until the dialog closes. The action
        // therefore has to end the dialog itself, through OK, Cancel or accept(), or the test
        // would hang. The cast relies on the window called SettingDlg being a TSettingDlg.
        WhenModal(u"SettingDlg"_s, [act](QWidget *window) { act(static_cast<TSettingDlg *>(window)); });
        return m_dialog.Execute();
    }

    IniFile settingsFile() const
    {
        // Loaded from disk on every call, so the checks see what was really saved and not what the
        // dialog remembers. The result of load() is ignored because a test that saves nothing may
        // leave no file, and then no key is found.
        IniFile ini(ProgramSettingsFile);
        (void)ini.load();
        return ini;
    }

    // Declared before the dialog, so it is constructed first and destroyed last.
    ScriptedAnswerer m_answerer;
    TSettingDlg m_dialog;
    QTemporaryDir m_first;
    QTemporaryDir m_second;
};

} // namespace

TEST(ProgramSettings, ReadsDefaultsAndBringsValuesIntoBounds)
{
    IniFile empty;
    // The second argument is the fallback for both the project folder and the output folder.
    const ProgramSettings defaults = ReadProgramSettings(empty, u"/projects/"_s);
    EXPECT_EQ(defaults.projectFolder, u"/projects/"_s);
    EXPECT_EQ(defaults.outputFolder, u"/projects/"_s);
    EXPECT_TRUE(defaults.defaultTemporary);
    EXPECT_EQ(defaults.precision, 1);
    EXPECT_EQ(defaults.importTextLength, 150);
    EXPECT_TRUE(defaults.dateBackup);
    EXPECT_TRUE(defaults.displayStartup);
    EXPECT_FALSE(defaults.cycleColor);

    struct Case { const char *precision; const char *length; int precisionRead; int lengthRead; };
    // Precision is held to 1 to 5 and the text length to 35 to 250, so 34 becomes 35 and 251
    // becomes 250. Text that is no number gives the default and not the nearest bound: an empty
    // length reads as 150, not 35.
    const Case cases[] = {{"0", "34", 1, 35}, {"6", "251", 5, 250}, {"3", "100", 3, 100}, {"x", "", 1, 150}};
    for (const Case &c : cases) {
        IniFile ini;
        ini.setText(u"[OPTIONS]\nPrecision=%1\nImport text length=%2\n"_s.arg(QLatin1String(c.precision), QLatin1String(c.length)));
        const ProgramSettings read = ReadProgramSettings(ini, QString());
        EXPECT_EQ(read.precision, c.precisionRead) << c.precision;
        EXPECT_EQ(read.importTextLength, c.lengthRead) << c.length;
    }

    // A custom temporary folder counts only while it exists.
    QTemporaryDir custom;
    IniFile ini;
    // The lower-case section name is deliberate input: it must be found like [OPTIONS].
    ini.setText(u"[options]\nDefault temporary=0\nTemporary folder=%1\n"_s.arg(custom.path()));
    EXPECT_FALSE(ReadProgramSettings(ini, QString()).defaultTemporary);
    ini.setText(u"[OPTIONS]\nDefault temporary=0\nTemporary folder=/no/such/folder\n"_s);
    // The file says 0, but without an existing folder the reader reports the default temporary
    // folder as in use.
    EXPECT_TRUE(ReadProgramSettings(ini, QString()).defaultTemporary);
}

TEST(ProgramSettings, SchemesInListOrder)
{
    // Asserted, not just expected, since the at() calls below would run out of range on a shorter
    // list.
    ASSERT_EQ(ColorSchemeNames().size(), 18);
    EXPECT_EQ(ColorSchemeNames().at(0), u"System default"_s);
    EXPECT_EQ(ColorSchemeNames().at(kDefaultColorScheme), u"Office 2007 Luna"_s);
    EXPECT_EQ(ColorSchemeIndex(u"Whidbey"_s), 17);
    EXPECT_EQ(SchemePagerStyle(ColorSchemeIndex(u"Office 2007 Silver"_s)), TOfficePagerStyle::psOffice2007Silver);
    EXPECT_EQ(SchemePagerStyle(17), TOfficePagerStyle::psWhidbey);
    EXPECT_EQ(SchemePagerStyle(0), TOfficePagerStyle::psWindowsXP);
    // An unknown name gives -1, which is no valid index, so callers have to test for it before
    // they use the result.
    EXPECT_EQ(ColorSchemeIndex(u"Office 2099"_s), -1);
    // Every scheme gives distinct roles; the page look is flat; "Windows 10" puts the border behind the tabs.
    for (int i = 1; i < 18; ++i) {
        // The loop starts at 1 because the first entry, "System default", is not held to these
        // rules.
        const SchemeColors colors = SchemeColorsOf(i);
        EXPECT_NE(colors.page, colors.border) << i;
        EXPECT_EQ(colors.second, colors.page) << i;
    }
    EXPECT_EQ(SchemeColorsOf(16).tabBackground, SchemeColorsOf(16).border);
}

TEST_F(SettingDialogTest, OkWritesEveryKeyAndTheGlobals)
{
    const bool ok = run([](TSettingDlg *dialog) {
        dialog->ProjectDir->setText(u"/data/projects"_s);
        dialog->OutputDir->setText(u"/data/out"_s);
        dialog->PrecisionSpin->setValue(3);
        dialog->MaxText->setValue(200);
        // Entry 17 is "Whidbey", the name expected below both in the current settings and in the
        // file: the index is never what is stored.
        dialog->StyleList->setCurrentIndex(17);
        dialog->NewColor->setChecked(true);
        dialog->AddDateToBackup->setChecked(true);
        dialog->isFlatGrid->setChecked(false);
        QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(Precision, 3);
    EXPECT_EQ(ImportTextLength, 200);
    EXPECT_FALSE(FlatGridChecked);
    EXPECT_EQ(CurrentProgramSettings().theme, u"Whidbey"_s);
    const IniFile ini = settingsFile();
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Project folder"_s), u"/data/projects"_s);
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Output folder"_s), u"/data/out"_s);
    // The fallbacks in these reads, 0 and false, differ from the expected values, so a key that
    // was not written fails the check.
    EXPECT_EQ(ini.readInteger(u"OPTIONS"_s, u"Precision"_s, 0), 3);
    EXPECT_EQ(ini.readInteger(u"OPTIONS"_s, u"Import text length"_s, 0), 200);
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Theme"_s), u"Whidbey"_s);
    EXPECT_TRUE(ini.readBool(u"OPTIONS"_s, u"Cycle color"_s, false));
    EXPECT_TRUE(ini.readBool(u"OPTIONS"_s, u"Date Backup"_s, false));
    // This key and the next belong to controls the test never touched: OK writes the whole set and
    // not just the changes.
    EXPECT_TRUE(ini.readBool(u"OPTIONS"_s, u"Display startup"_s, false));
    EXPECT_TRUE(ini.readBool(u"OPTIONS"_s, u"Default temporary"_s, false));
    // Untouched temporary-folder controls: no restart notice.
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
    // The flat-tables switch is not saved.
    EXPECT_FALSE(ini.hasKey(u"OPTIONS"_s, u"Flat tables"_s));
}

TEST_F(SettingDialogTest, CancelPutsEveryControlAndTheSchemeBack)
{
    // Applied before the dialog opens, so that Cancel has a scheme other than the default to go
    // back to.
    m_dialog.ApplyTheme(u"Office 2003 Blue"_s);
    // Created after ApplyTheme, so that first change is not counted.
    QSignalSpy applied(&m_dialog, &TSettingDlg::SchemeApplied);
    const bool ok = run([](TSettingDlg *dialog) {
        dialog->StyleList->setCurrentIndex(ColorSchemeIndex(u"Office 2010 Black"_s));
        dialog->ProjectDir->setText(u"/elsewhere"_s);
        dialog->isCustomTempDir->setChecked(true);
        dialog->TempDir->setText(u"/tmp/x"_s);
        dialog->DisplayStartup->setChecked(false);
        dialog->isFlatGrid->setChecked(false);
        dialog->MaxText->setValue(40);
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(m_dialog.StyleList->currentText(), u"Office 2003 Blue"_s);
    // Empty because the fixture loaded default settings, in which no project folder is set.
    EXPECT_EQ(m_dialog.ProjectDir->text(), QString());
    EXPECT_TRUE(m_dialog.isWindowsTempDir->isChecked());
    EXPECT_EQ(m_dialog.TempDir->text(), QString());
    EXPECT_TRUE(m_dialog.DisplayStartup->isChecked());
    EXPECT_TRUE(m_dialog.isFlatGrid->isChecked());
    EXPECT_TRUE(FlatGridChecked);
    // The value from the fixture's reset, not the 40 typed into the dialog.
    EXPECT_EQ(m_dialog.MaxText->value(), 150);
    // The scheme was applied while the dialog was open and put back on Cancel.
    ASSERT_EQ(applied.size(), 2);
    // The first signal comes from choosing the black scheme and the second from Cancel, which must
    // carry the old index.
    EXPECT_EQ(applied.at(1).at(0).toInt(), ColorSchemeIndex(u"Office 2003 Blue"_s));
    EXPECT_EQ(CurrentPageColors().page, SchemeColorsOf(1).page);
    EXPECT_FALSE(settingsFile().hasKey(u"OPTIONS"_s, u"Theme"_s));
    EXPECT_TRUE(m_answerer.texts().isEmpty());
}

TEST_F(SettingDialogTest, SpinBoundsAndRestartNotice)
{
    const bool ok = run([this](TSettingDlg *dialog) {
        // The spin boxes clamp by themselves, to the same bounds ReadProgramSettings uses: 9
        // becomes 5 and 10 becomes 35 at once, before anything is saved.
        dialog->PrecisionSpin->setValue(9);
        dialog->MaxText->setValue(10);
        EXPECT_EQ(dialog->PrecisionSpin->value(), 5);
        EXPECT_EQ(dialog->MaxText->value(), 35);
        dialog->PrecisionSpin->setValue(0);
        dialog->MaxText->setValue(999);
        EXPECT_EQ(dialog->PrecisionSpin->value(), 1);
        EXPECT_EQ(dialog->MaxText->value(), 250);
        dialog->isCustomTempDir->setChecked(true);
        dialog->TempDir->setText(m_first.path());
        // Takes the same way out as OK without a mouse click.
        dialog->accept();
    });
    ASSERT_TRUE(ok);
    // Both the choice of a custom folder and its path changed, yet only one notice may appear.
    EXPECT_EQ(m_answerer.texts(),
              QStringList{u"Changes to the temporary folder location will only be implemented after restarting Tessera"_s});
    // Only the folder text changed: the notice again.
    m_answerer.clear();
    // The same dialog opens again with the custom folder still selected, so the path is the only
    // difference.
    ASSERT_TRUE(run([this](TSettingDlg *dialog) {
        dialog->TempDir->setText(m_second.path());
        dialog->accept();
    }));
    EXPECT_EQ(m_answerer.texts().size(), 1);
}

TEST_F(SettingDialogTest, ATemporaryFolderThatCannotBeWrittenIsRefused)
{
    const QString file = m_first.filePath(u"a file"_s);
    // Opening for writing creates the file, and the temporary object closes it at the end of the
    // statement.
    QFile(file).open(QIODevice::WriteOnly);
    const QString readOnly = m_first.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // The folder can be listed and entered but not written to, so a check for mere existence would
    // accept it. The permission is given back at the end of the test.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Three refusals that hold for any user: no path at all, a folder that does not exist, and a
    // path that names a file.
    QStringList folders{QString(), m_first.filePath(u"missing"_s), file};
    // The owner's write permission taken away binds everybody but the superuser.
    if (geteuid() != 0)
        folders << readOnly;
    for (const QString &folder : std::as_const(folders)) {
        SCOPED_TRACE(folder.toStdString());
        m_answerer.clear();
        bool stayed = false;
        // Capturing by reference is sound because the action runs inside Execute, while these
        // locals are still alive.
        const bool ok = run([&](TSettingDlg *dialog) {
            dialog->isCustomTempDir->setChecked(true);
            dialog->TempDir->setText(folder);
            QTest::mouseClick(dialog->OkBtn, Qt::LeftButton);
            // Read straight after the click on OK: a refused folder must leave the dialog open for
            // another try.
            stayed = dialog->isVisible();
            // Ends the modal loop, as the refused OK did not; this is also why run() returns
            // false.
            QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
        });
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(ok);
        EXPECT_EQ(m_answerer.texts(),
                  QStringList{u"The temporary folder \"%1\" does not exist or cannot be written: choose another "
                              u"folder, or the default one."_s.arg(folder)});
        // The folder is checked before anything is saved, so a refusal leaves no trace in the
        // file.
        EXPECT_FALSE(settingsFile().hasKey(u"OPTIONS"_s, u"Temporary folder"_s));
    }
    (void)QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SettingDialogTest, OnlyWhatWorksHereIsOffered)
{
    // Child widgets count as visible only while their window is shown, so without this the checks
    // for hidden controls would pass for the wrong reason.
    m_dialog.show();
    EXPECT_FALSE(m_dialog.isAutoUpdate->isVisible()) << "there is no check for newer versions";
    EXPECT_FALSE(m_dialog.DisplayNVJ->isVisible());
    EXPECT_TRUE(m_dialog.isUseOLE->isVisible());
    EXPECT_EQ(m_dialog.isUseOLE->text(), u"Read RTF and text documents through LibreOffice"_s);
    EXPECT_EQ(m_dialog.isWindowsTempDir->text(), u"Default"_s);
    m_dialog.hide();
}

TEST_F(SettingDialogTest, FolderButtonsBrowseFromTheEditsFolder)
{
    m_dialog.ProjectDir->setText(u"/start"_s);
    // Answers are used up in order: the first request gets a folder, and the second gets none,
    // which stands for a cancelled dialog.
    m_answerer.answerFiles({QStringList{u"/chosen/projects"_s}, std::nullopt});
    // The handler is called directly, so no modal loop is needed here.
    m_dialog.OpenExclusionLClick();
    EXPECT_EQ(m_dialog.ProjectDir->text(), u"/chosen/projects"_s);
    ASSERT_EQ(m_answerer.files().size(), 1);
    EXPECT_EQ(m_answerer.files().at(0).folder, u"/start"_s);
    EXPECT_EQ(m_answerer.files().at(0).caption, u"Project Folder"_s);
    m_dialog.OutputDir->setText(u"/out"_s);
    m_dialog.SpeedButton2Click();   // cancelled
    // A cancelled choice must keep the old path and not clear it.
    EXPECT_EQ(m_dialog.OutputDir->text(), u"/out"_s);
}

TEST_F(SettingDialogTest, LoadedThemeIsSelected)
{
    ProgramSettings settings;
    settings.theme = u"Whidbey"_s;
    settings.precision = 4;
    // Fills the controls from the given settings, with the theme looked up by name.
    m_dialog.LoadSettings(settings);
    EXPECT_EQ(m_dialog.StyleList->currentIndex(), 17);
    EXPECT_EQ(m_dialog.PrecisionSpin->value(), 4);
    EXPECT_TRUE(m_dialog.ApplyTheme(u"Whidbey"_s));
    EXPECT_EQ(CurrentPageColors().page, SchemeColorsOf(17).page);
    // An unknown name is reported through the return value, so a caller can tell it from a scheme
    // that was applied.
    EXPECT_FALSE(m_dialog.ApplyTheme(u"No such scheme"_s));
}
