// Project > Open and Backup > Create on the sample project of the first run: the open dialog offers the
// project packages that open (.tsp and .nvz) and a file of another kind is refused with what it is, the
// open project staying; a backup leaves the window as wide as it was.

#include "sample_window_fixture.h"

#include <QProgressBar>
#include <QStatusBar>

namespace {
using namespace SampleWindow;

class OpenAndBackupWindow : public SampleWindowFixture
{
};

TEST_F(OpenAndBackupWindow, OpenOffersProjectsAndRefusesOtherFilesSayingWhatTheyAre)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    const QString open = DataFile;
    ASSERT_FALSE(open.isEmpty());
    const QString csv = m_dir.filePath(u"survey.csv"_s);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("NAME,AGE\r\nAnna,31\r\n");
    file.close();

    answerer.answerFiles({QStringList{csv}});
    window.findChild<QAction *>(u"Open1"_s)->trigger();
    settle();
    ASSERT_EQ(answerer.files().size(), 1);
    EXPECT_TRUE(answerer.files().first().filter.contains(u"*.tsp"_s));
    EXPECT_TRUE(answerer.files().first().filter.contains(u"*.nvz"_s));
    EXPECT_EQ(answerer.texts(), QStringList{u"survey.csv is a comma-separated table, not a Tessera project (.tsp "
                                            u"or .nvz): it cannot be opened here."_s});
    EXPECT_EQ(DataFile, open) << "the open project stays";
}

TEST_F(OpenAndBackupWindow, BackupLeavesTheWindowAsWideAsItWas)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    settle();
    const int width = window.width();
    auto *bar = window.findChild<QProgressBar *>(u"ProgressBar1"_s);
    ASSERT_NE(bar, nullptr);

    answerer.answerFiles({QStringList{m_dir.filePath(u"backup.zip"_s)}});
    auto *backup = window.findChild<QAction *>(u"BackupCmd"_s);
    ASSERT_NE(backup, nullptr);
    ASSERT_TRUE(backup->isEnabled());
    backup->trigger();
    settle();
    EXPECT_EQ(answerer.files().size(), 1);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"backup.ZIP"_s))) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(window.width(), width);
    EXPECT_LE(window.minimumSizeHint().width(), width);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace
