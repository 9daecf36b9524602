// Damaged files met through the main window's own commands: a project whose side database hands out row
// ids out of order is repaired on opening and saves and reopens without a question; a backup that cannot
// be restored whole leaves the folder as it was and says which file stands in the way.

#include "sample_window_fixture.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_writer.h"
#include "store/project/project_package.h"

#include <QDirIterator>
#include <QTextEdit>

using namespace SampleWindow;

namespace {

// Every file and folder below root with its bytes.
QMap<QString, QByteArray> folderState(const QString &root)
{
    QMap<QString, QByteArray> state;
    QDirIterator all(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        QFile file(path);
        state.insert(path, QFileInfo(path).isDir() ? "<folder>"_ba : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?"_ba));
    }
    return state;
}

class DamagedFilesScenario : public SampleWindowFixture
{};

} // namespace

TEST_F(DamagedFilesScenario, ASideDatabaseWithRowIdsOutOfOrderIsRepairedOnOpeningAndStaysSound)
{
    // The sample package with the damaged side database in place of its own.
    const QString unpacked = m_dir.filePath(u"unpacked"_s);
    ExtractOptions options;
    options.password = QByteArray(PackagePassword);
    ASSERT_TRUE(ExtractArchive(m_sample, unpacked, options).ok());
    QFile::remove(FindMemberFile(unpacked, u"TesseraProj.SUP"_s));
    ASSERT_TRUE(QFile::copy(TestDataFolder() + u"/sidedb/rowid_out_of_order_1.SUP"_s, unpacked + u"/TesseraProj.SUP"_s));
    QList<ZipMember> members;
    for (const QString &name : QDir(unpacked).entryList(QDir::Files))
        members.append(ZipMember{name, unpacked + u'/' + name, {}});
    ZipWriteOptions write;
    write.password = QByteArray(PackagePassword);
    write.startEmpty = true;
    const QString damaged = m_dir.filePath(u"Damaged.tsp"_s);
    ASSERT_TRUE(WriteZipArchive(damaged, members, write).ok());

    // Opened through the Project menu: the check finds the damage, the repair is accepted and ends.
    ScriptedAnswerer answerer;
    startWindow(QSize(1024, 700));
    answerer.answerMessages({mrYes});
    openProject(answerer, damaged);
    ASSERT_GE(answerer.texts().size(), 2) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().at(0).contains(u"is damaged"_s)) << answerer.texts().at(0).toStdString();
    EXPECT_TRUE(answerer.texts().at(1).startsWith(u"Repaired!"_s)) << answerer.texts().at(1).toStdString();
    EXPECT_TRUE(answerer.texts().at(1).contains(u"Table Link: 19 rows kept"_s)) << answerer.texts().at(1).toStdString();
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(ProjectFile, damaged);
    EXPECT_TRUE(ProjectModified) << "the repair is a change the package does not hold yet";

    // An edit, Ctrl+S, and the package opened again: the repaired side database went into the package with
    // the edit, and needs no repair.
    auto *editor = m_window->findChild<QTextEdit *>(u"TheMemo"_s);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, u"Edited after the repair. "_s);
    settle();
    KeyChord(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    settle();
    answerer.clear();
    answerer.answerMessages({mrNo});
    openProject(answerer, damaged);
    for (const QString &text : answerer.texts())
        EXPECT_FALSE(text.contains(u"is damaged"_s)) << text.toStdString();
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_TRUE(editor->toPlainText().contains(u"Edited after the repair."_s));
}

TEST_F(DamagedFilesScenario, ABackupThatCannotBeRestoredWholeLeavesTheFolderAsItWas)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString folder = m_dir.filePath(u"restore here"_s);
    QDir().mkpath(folder);
    QFile settings(folder + u"/TesseraProj.nvj"_s);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("settings before");
    settings.close();
    const QMap<QString, QByteArray> before = folderState(folder);

    answerer.answerFiles({QStringList{TestDataFolder() + u"/backup/file_and_folder_named_alike.ZIP"_s}, QStringList{folder}});
    answerer.answerMessages({mrYes});
    trigger(u"RestoreCmd"_s);
    ASSERT_FALSE(answerer.texts().isEmpty());
    EXPECT_TRUE(answerer.texts().constLast().contains(
        u"the archive also holds a file Notes, where this entry needs a folder of that name."_s))
        << answerer.texts().join(u'|').toStdString();
    for (const QString &text : answerer.texts())
        EXPECT_FALSE(text.contains(u"outside the folder"_s)) << text.toStdString();
    EXPECT_EQ(folderState(folder), before);
    EXPECT_FALSE(DataFile.isEmpty());   // the open project stays open
}
