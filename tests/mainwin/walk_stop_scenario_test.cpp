// Deleting a code of the sample "Interviews on Work" through the Codes menu and pressing Stop while its
// codings are removed case by case: the user hears how many codings went, the codebook keeps the code
// (codings of it still stand), and after saving and opening the project again the codings are as the
// message said.

#include "store/progress.h"

#include "sample_window_fixture.h"

#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace SampleWindow {
namespace {

// Presses Stop when the progress box shows the message given.
class StopOnMessage : public ProgressDisplay
{
public:
    explicit StopOnMessage(QString message) : m_message(std::move(message)), m_previous(CurrentProgressDisplay())
    {
        SetProgressDisplay(this);
    }
    ~StopOnMessage() override { SetProgressDisplay(m_previous); }
    StopOnMessage(const StopOnMessage &) = delete;
    StopOnMessage &operator=(const StopOnMessage &) = delete;

    void showProgress(const QString &message, bool showStop, double) override
    {
        if (message.isEmpty())
            return;
        messages << message;
        if (message == m_message && showStop)
            CancelRequested = true;
    }
    void setTask(const QString &) override {}

    QStringList messages;

private:
    QString m_message;
    ProgressDisplay *m_previous;
};

class WalkStopScenario : public SampleWindowFixture
{
protected:
    QTreeWidgetItem *codeItem(const QString &code)
    {
        auto *tree = m_window->findChild<QTreeWidget *>(u"CodeList"_s);
        for (QTreeWidgetItemIterator it(tree); tree && *it; ++it) {
            if ((*it)->text(0) == code)
                return *it;
        }
        return nullptr;
    }

    QAction *action(const QString &name) { return m_window->findChild<QAction *>(name); }
};

TEST_F(WalkStopScenario, AStoppedCodeDeletionSaysWhatWentAndTheCodebookKeepsTheCode)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    const int before = codingsPerCode().value(u"Workload"_s);
    ASSERT_GT(before, 1);

    QTreeWidgetItem *item = codeItem(u"Workload"_s);
    ASSERT_NE(item, nullptr);
    m_window->findChild<QTreeWidget *>(u"CodeList"_s)->setCurrentItem(item);
    auto *codes = m_window->findChild<QMenu *>(u"CodeMenu"_s);
    ASSERT_NE(codes, nullptr);
    codes->popup(QPoint(0, 0));
    settle();
    codes->hide();
    QAction *deleteCode = action(u"DeleteCode1"_s);
    ASSERT_NE(deleteCode, nullptr);
    ASSERT_TRUE(deleteCode->isEnabled());

    {
        // The count runs to its end; the removal is stopped at its first report.
        StopOnMessage stop(u"Changing codings"_s);
        answerer.answerMessages({mrYes});
        deleteCode->trigger();
        settle();
        EXPECT_TRUE(stop.messages.contains(u"Counting codings"_s));
        EXPECT_TRUE(stop.messages.contains(u"Changing codings"_s));
    }
    const QStringList texts = answerer.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.at(0).contains(u"(%1 codings)"_s.arg(before))) << texts.at(0).toStdString();
    const QRegularExpressionMatch said =
        QRegularExpression(u"^The walk was stopped after (\\d+) coding"_s).match(texts.at(1));
    ASSERT_TRUE(said.hasMatch()) << texts.at(1).toStdString();
    const int removed = said.captured(1).toInt();
    EXPECT_GT(removed, 0);
    EXPECT_LT(removed, before);
    EXPECT_EQ(codingsPerCode().value(u"Workload"_s), before - removed);
    // Codings of the code still stand: the codebook keeps it.
    EXPECT_NE(codeItem(u"Workload"_s), nullptr);

    answerer.clear();
    action(u"Save1"_s)->trigger();
    settle();
    action(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    answerer.answerFiles({QStringList{m_sample}});
    action(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(codingsPerCode().value(u"Workload"_s), before - removed);
    EXPECT_NE(codeItem(u"Workload"_s), nullptr);
}

} // namespace
} // namespace SampleWindow
