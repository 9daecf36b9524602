// A long plain text imported with Document > Import into the shown interview of the sample project: the
// text is read off screen in pieces with progress and Stop, a stop leaves the shown and the stored document
// as they were, and a finished import shows the text at once and stores it, the editor laying out only
// what comes into view (the rest follows in the background). Reading into the shown editor laid out every
// piece as it came: 15 MB took minutes without a repaint.

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/dbf_table.h"
#include "store/progress.h"

#include "sample_window_fixture.h"

#include <QTextBlock>

namespace {
using namespace SampleWindow;

// Records the progress shown and presses Stop at the report given (0: never).
class StoppingProgress : public ProgressDisplay
{
public:
    explicit StoppingProgress(int stopAt)
        : m_stopAt(stopAt), m_previous(CurrentProgressDisplay())
    {
        SetProgressDisplay(this);
    }
    ~StoppingProgress() override { SetProgressDisplay(m_previous); }

    void showProgress(const QString &message, bool showStop, double) override
    {
        if (message.isEmpty())
            return;
        messages << message;
        stopOffered = stopOffered || showStop;
        if (messages.size() == m_stopAt)
            CancelRequested = true;
    }
    void setTask(const QString &) override {}

    QStringList messages;
    bool stopOffered = false;

private:
    int m_stopAt;
    ProgressDisplay *m_previous;
};

class LongTextImportScenario : public SampleWindowFixture
{
protected:
    // About a megabyte of numbered lines: four pieces and more.
    QString longText(int *lines)
    {
        const QString name = m_dir.filePath(u"transcript.txt"_s);
        QByteArray data;
        int count = 0;
        while (data.size() < 1100 * 1024)
            data += "Line " + QByteArray::number(++count) + " of the long transcript, as the recorder took it down.\r\n";
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        *lines = count;
        return name;
    }

    void importFile(ScriptedAnswerer &answerer, const QString &file)
    {
        auto *documentMenu = m_window->findChild<QMenu *>(u"EditMenu"_s);
        ASSERT_NE(documentMenu, nullptr);
        documentMenu->popup(QPoint(0, 0));
        settle();
        documentMenu->hide();
        auto *import = m_window->findChild<QAction *>(u"ImportDocument1"_s);
        ASSERT_NE(import, nullptr);
        ASSERT_TRUE(import->isEnabled());
        answerer.answerMessages({mrYes});
        answerer.answerFiles({QStringList{file}});
        import->trigger();
    }
};

TEST_F(LongTextImportScenario, ImportsInPiecesWithStopAndShowsTheTextLaidOutAsItComesIntoView)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *view = window.findChild<TnrDBWPRichText *>(u"TheMemo"_s);
    ASSERT_NE(view, nullptr);
    const QString shownBefore = view->toPlainText();
    ASSERT_FALSE(shownBefore.isEmpty());
    const QByteArray storedBefore = DM->Table1.blob(DM->Table1.fieldIndex(u"INTERVIEW"_s));
    int lines = 0;
    const QString file = longText(&lines);

    // Stop at the first report: nothing changes and nothing is said.
    {
        StoppingProgress progress(1);
        importFile(answerer, file);
        settle();
        EXPECT_TRUE(progress.stopOffered);
        EXPECT_EQ(progress.messages.value(0), u"Importing transcript.txt"_s);
    }
    EXPECT_FALSE(CancelRequested);
    EXPECT_EQ(view->toPlainText(), shownBefore);
    EXPECT_EQ(DM->Table1.blob(DM->Table1.fieldIndex(u"INTERVIEW"_s)), storedBefore);
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to replace the existing document in INTERVIEW?"_s});
    answerer.clear();

    // Left to run: one report per piece, the text shown and stored at once.
    StoppingProgress progress(0);
    importFile(answerer, file);
    EXPECT_GE(progress.messages.size(), 4);
    QTextDocument *shown = view->document();
    EXPECT_EQ(shown->blockCount(), lines + 1);   // the text ends with a line break
    EXPECT_EQ(shown->findBlockByNumber(lines - 1).text(),
              u"Line %1 of the long transcript, as the recorder took it down."_s.arg(lines));
    // Nothing has forced the whole text to be laid out: the last lines wait until they come into view.
    EXPECT_EQ(shown->findBlockByNumber(lines - 1).layout()->lineCount(), 0);
    const QByteArray stored = DM->Table1.blob(DM->Table1.fieldIndex(u"INTERVIEW"_s));
    EXPECT_TRUE(stored.contains("Line " + QByteArray::number(lines) + " of the long transcript"));
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to replace the existing document in INTERVIEW?"_s});

    // Ctrl+End brings the end into view, laid out.
    view->setFocus();
    KeyChord(view, Qt::Key_End, Qt::ControlModifier);
    settle();
    EXPECT_GT(shown->findBlockByNumber(lines - 1).layout()->lineCount(), 0);
}

} // namespace
