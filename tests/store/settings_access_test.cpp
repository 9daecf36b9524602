/*
 * Checks the settings layer on real files: project settings, program settings, the separate suite
 * settings, the removal of a filter section and the choice of the working folder. The functions
 * under test share global state: SettingsFile names the open project's file, ProjectModified is
 * raised by a successful project write, and the first write failure stays recorded until it is
 * cleared. The fixture therefore resets all three before and after each test. InitMiscPaths
 * derives the folders from the stored settings and has to be called again after they change.
 */
#include "store/settings_access.h"
#include "store/project/project_settings.h"

#include "store/folders.h"
#include "store/ini_file.h"
#include "store/project/project_state.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so a test that cares
// about the difference has to ask QFile::exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SettingsAccess : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        // Only the path is set; the file does not exist until a test writes it.
        SettingsFile = m_dir.filePath(u"TesseraProj.nvj"_s);
        ProjectModified = false;
        ClearSettingsWriteFailure();
    }
    void TearDown() override
    {
        // The globals outlive the fixture while m_dir is deleted with it, so a path left here
        // would point into a folder that is gone.
        SettingsFile.clear();
        ProjectModified = false;
        ClearSettingsWriteFailure();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SettingsAccess, AProjectSettingMarksTheProjectModifiedAProgramSettingDoesNot)
{
    // Reading before the file exists gives an empty string and is no error.
    EXPECT_EQ(ReadProjectSetting(u"OPTIONS"_s, u"Last doc"_s), QString());
    EXPECT_TRUE(WriteProjectSetting(u"OPTIONS"_s, u"Last doc"_s, u"Interview"_s));
    EXPECT_TRUE(ProjectModified);
    // Section and key are found whatever their case.
    EXPECT_EQ(ReadProjectSetting(u"options"_s, u"LAST DOC"_s), u"Interview"_s);

    // Lowered by hand, so that the check after the program setting is written proves something.
    ProjectModified = false;
    EXPECT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Language"_s, u"12"_s));
    EXPECT_FALSE(ProjectModified);
    // The fallback 9 differs from the stored 12, so a read that missed the key would show.
    EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"Language"_s, u"9"_s), u"12"_s);
    QString value;
    // Theme was never written, so this overload hands the fallback back through its last argument.
    ReadAppSetting(u"OPTIONS"_s, u"Theme"_s, u"Office 2007 Luna"_s, value);
    EXPECT_EQ(value, u"Office 2007 Luna"_s);

    // The suite settings file is a file of its own.
    EXPECT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Language"_s, u"3082"_s, true));
    // The final true selects the suite file. The same section and key hold 3082 there and 12 in
    // the program's file.
    EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"Language"_s, QString(), true), u"3082"_s);
    EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"Language"_s), u"12"_s);
    EXPECT_TRUE(readBytes(SuiteSettingsFile).contains("Language=3082"));
    EXPECT_TRUE(SettingsWriteFailure().isEmpty());
}

TEST_F(SettingsAccess, AFailedWriteIsReportedAndRecordedNotSwallowed)
{
    // The settings file's place is a folder: nothing can be written there.
    QDir().mkpath(SettingsFile);
    EXPECT_FALSE(WriteProjectSetting(u"OPTIONS"_s, u"Last record"_s, u"4"_s));
    // The flag follows the success of the write, so a failed one must not mark the project as
    // changed.
    EXPECT_FALSE(ProjectModified);
    EXPECT_FALSE(SettingsWriteFailure().isEmpty());

    // The first failure is kept until it is cleared.
    const QString first = SettingsWriteFailure();
    SettingsFile.clear();
    EXPECT_FALSE(WriteProjectSetting(u"OPTIONS"_s, u"Last record"_s, u"4"_s));
    // The second failure has another cause, an empty path, yet the first message stays.
    EXPECT_EQ(SettingsWriteFailure(), first);
    ClearSettingsWriteFailure();
    EXPECT_TRUE(SettingsWriteFailure().isEmpty());
    EXPECT_FALSE(WriteProjectSetting(u"OPTIONS"_s, u"Last record"_s, u"4"_s));   // no project open
    EXPECT_FALSE(SettingsWriteFailure().isEmpty());
}

TEST_F(SettingsAccess, EraseFilterSectionLeavesTheRestAndIgnoresAMissingFile)
{
    QFile file(SettingsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[OPTIONS]\nLast record=2\n\n[Filter]\nExpression=AGE > 3\nCondition=1\n\n[CODES]\nA\t0\t\t255\n");
    file.close();

    EXPECT_TRUE(EraseFilterSection(SettingsFile));
    // The section goes from its header up to the next header, its blank line included. The rest
    // must match byte for byte, also the tab-separated [CODES] line, which is no key=value pair.
    EXPECT_EQ(readBytes(SettingsFile), QByteArray("[OPTIONS]\nLast record=2\n\n[CODES]\nA\t0\t\t255\n"));

    const QString absent = m_dir.filePath(u"none.nvj"_s);
    EXPECT_TRUE(EraseFilterSection(absent));
    // Success for a missing file must not come from creating it.
    EXPECT_FALSE(QFile::exists(absent));
}

TEST_F(SettingsAccess, TheWorkingFolderIsTheUsersOwnOnlyWhenDefaultTemporaryIsExactlyZero)
{
    // Taken before the loop, because InitMiscPaths overwrites the global.
    const QString defaultFolder = WorkingFolder;
    const QString chosen = m_dir.filePath(u"work"_s);
    QDir().mkpath(chosen);
    // "00" is the telling row: it equals zero as a number but not as text, so the default folder
    // is kept. A chosen folder that does not exist also falls back to the default.
    const struct { const char *defaultTemporary; QString folder; bool takesChosen; } cases[] = {
        {nullptr, chosen, false},   // absent
        {"1", chosen, false},
        {"00", chosen, false},
        {"0", chosen + u"/missing"_s, false},
        {"0", chosen, true},
    };
    for (const auto &c : cases) {
        ResetTestHome();
        // A null entry leaves the key unwritten, which is not the same as writing an empty value.
        if (c.defaultTemporary) {
            ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Default temporary"_s, QString::fromLatin1(c.defaultTemporary)));
        }
        ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Temporary folder"_s, c.folder));
        InitMiscPaths();
        // The folder is stored without a trailing slash, and WorkingFolder must come out with one,
        // since the next line appends the scratch folder's name directly.
        EXPECT_EQ(WorkingFolder, c.takesChosen ? chosen + u'/' : defaultFolder) << c.folder.toStdString();
        EXPECT_EQ(ScratchFolder, WorkingFolder + u"Tessera_Temp/"_s);
    }
    ResetTestHome();
}
