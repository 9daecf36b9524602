// The files the program makes beside a user's file for one write, noted in the working folder: what stays
// of them after a crash is told apart from everything else.

#include "store/project/work_files.h"

#include "store/folders.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

class WorkFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(WorkingFolder);
        m_target = m_dir.filePath(u"Study.tsp"_s);
        ASSERT_TRUE(writeFile(m_target, "the package"));
    }

    QTemporaryDir m_dir;
    QString m_target;
};

} // namespace

TEST_F(WorkFilesTest, NamesAreNotedBeforeTheirFilesAreMadeAndForgottenWithThem)
{
    const QString noteFile = WorkFilesNoteFile(WorkingFolder);
    QString work;
    {
        WorkFiles files;
        work = files.add(m_target, u"saving"_s);
        EXPECT_TRUE(work.startsWith(m_target + u".saving-"_s)) << work.toStdString();
        EXPECT_FALSE(QFile::exists(noteFile));
        ASSERT_TRUE(files.note());
        EXPECT_TRUE(readFile(noteFile).contains(work.toUtf8()));
        EXPECT_FALSE(QFile::exists(work));   // noted, not made

        // The file, its staged members and the archive library's temporary copies of both.
        for (const QString &file : {work, work + u".members"_s, work + u".members.k2x9ab"_s, work + u".q7m3zz"_s})
            ASSERT_TRUE(writeFile(file, "partial"));
        // A second name noted later goes into the same note.
        const QString later = files.add(m_target, u"extra"_s);
        EXPECT_TRUE(readFile(noteFile).contains(later.toUtf8()));
        EXPECT_TRUE(readFile(noteFile).contains(work.toUtf8()));
    }
    EXPECT_EQ(filesIn(m_dir.path()), QStringList{u"Study.tsp"_s});
    EXPECT_FALSE(QFile::exists(noteFile));
    // Two writes never share a name.
    WorkFiles a;
    WorkFiles b;
    EXPECT_NE(a.add(m_target, u"saving"_s), b.add(m_target, u"saving"_s));
}

TEST_F(WorkFilesTest, TheNextStartRemovesOnlyWhatTheNotesNameAndPutsASetAsideBackupBack)
{
    const QString work = m_target + u".saving-0a1b2c3d4e"_s;
    const QString backup = m_dir.filePath(u"Study.tsp.bak"_s);
    const QString asideWithoutOriginal = m_dir.filePath(u"Old.tsp.bak.old-5f6g7h8i9j"_s);
    const QString asideWithOriginal = backup + u".old-a1a1a1a1a1"_s;
    const QString packing = m_dir.filePath(u"New.tsp.packing-zz99yy88xx"_s);
    // What a crash left: a work file with companions, two backups set aside, a packing's temporary copy.
    for (const QString &file : {work, work + u".members"_s, work + u".members.k2x9ab"_s, asideWithoutOriginal,
                                asideWithOriginal, packing + u".r4nd0m"_s})
        ASSERT_TRUE(writeFile(file, "left by the crash"));
    // The user's files and the program's own backup, some named much like work files.
    const QStringList users = {u"Study.tsp"_s, u"Study.tsp.bak"_s, u"Study.tsp.saving"_s, u"Study.tsp.backup"_s,
                               u"Study.tsp.saving-0a1b2c3d4"_s, u"Study.tsp.saving-0a1b2c3d4e1"_s, u"Notes.txt"_s};
    for (const QString &file : users) {
        if (!QFile::exists(m_dir.filePath(file)))
            ASSERT_TRUE(writeFile(m_dir.filePath(file), "the user's"));
    }
    QJsonArray notes;
    for (const QString &file : {work, packing})
        notes.append(QJsonObject{{u"file"_s, file}});
    notes.append(QJsonObject{{u"file"_s, asideWithoutOriginal}, {u"restoreTo"_s, m_dir.filePath(u"Old.tsp.bak"_s)}});
    notes.append(QJsonObject{{u"file"_s, asideWithOriginal}, {u"restoreTo"_s, backup}});
    // Names no write of the program makes are never touched, whatever the note says.
    for (const QString &file : {m_target, m_dir.filePath(u"Notes.txt"_s), u"Study.tsp.saving-0a1b2c3d4e"_s, m_dir.path()})
        notes.append(QJsonObject{{u"file"_s, file}});
    notes.append(QJsonObject{{u"file"_s, m_dir.filePath(u"Study.tsp.saving-0a1b2c3d4"_s)}});
    ASSERT_TRUE(writeFile(WorkFilesNoteFile(WorkingFolder), QJsonDocument(notes).toJson()));

    const QStringList done = RemoveLeftoverWorkFiles(WorkingFolder);
    EXPECT_EQ(done.size(), 6) << done.join(u' ').toStdString();
    QStringList expected = users;
    expected << u"Old.tsp.bak"_s;
    expected.sort();
    EXPECT_EQ(filesIn(m_dir.path()), expected);
    EXPECT_EQ(readFile(m_dir.filePath(u"Old.tsp.bak"_s)), "left by the crash");   // put back, not removed
    EXPECT_EQ(readFile(backup), "the user's");
    EXPECT_FALSE(QFile::exists(WorkFilesNoteFile(WorkingFolder)));
    // Nothing noted: nothing to do.
    EXPECT_TRUE(RemoveLeftoverWorkFiles(WorkingFolder).isEmpty());
}
