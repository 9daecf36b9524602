#include "store/project/dialog_folders.h"

#include "store/folders.h"
#include "store/project/project_session.h"

#include "support/qt_printers.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString made(const QString &folder)
{
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

} // namespace

TEST(DialogFolders, StartInTheFolderLastUsedForTheKindElseTheProjectsNeverTheWorkingFolder)
{
    ResetTestHome();
    StateScope state;
    const QString projects = made(ProjectsFolder);
    made(WorkingFolder);

    // No project: the projects folder; a project: its package's folder.
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Tables), projects);
    const QString study = made(TestHome() + u"/studies"_s);
    ProjectFile = study + u"/Study.tsp"_s;
    EXPECT_EQ(ProjectDialogFolder(), study);
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Reports), study);
    // A project opened from the working folder (its unpacked files) is never where a dialog starts.
    ProjectFile = QDir(WorkingFolder).filePath(u"Study.nvj"_s);
    EXPECT_EQ(ProjectDialogFolder(), projects);
    SavePath = study + u"/Study.tsp"_s;
    EXPECT_EQ(ProjectDialogFolder(), study);

    // A file chosen notes its folder for its kind only.
    const QString tables = made(TestHome() + u"/out/tables"_s);
    RememberDialogFolder(FileDialogKind::Tables, tables + u"/counts.csv"_s);
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Tables), tables);
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Graphics), study);
    RememberDialogFolder(FileDialogKind::Graphics, tables);   // a folder chosen as itself
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Graphics), tables);
    // Nor the working folder, nor a folder gone since.
    RememberDialogFolder(FileDialogKind::Tables, QDir(WorkingFolder).filePath(u"Tessera_Temp/x.csv"_s));
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Tables), tables);
    const QString gone = made(TestHome() + u"/gone"_s);
    RememberDialogFolder(FileDialogKind::Notes, gone + u"/notes.rtf"_s);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Notes), study);

    RememberDialogFilter(u"chart"_s, u"PNG file (*.PNG)"_s);
    EXPECT_EQ(LastDialogFilter(u"chart"_s), u"PNG file (*.PNG)"_s);
    EXPECT_TRUE(LastDialogFilter(u"picture"_s).isEmpty());
    ForgetDialogFolders();
    EXPECT_EQ(DialogStartFolder(FileDialogKind::Tables), study);
    EXPECT_TRUE(LastDialogFilter(u"chart"_s).isEmpty());
}
