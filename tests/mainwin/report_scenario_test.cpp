// The coded-segment report driven as a user drives it, on the Interviews on Work sample: Retrieve >
// Coding Retrieval..., two codes ticked, Search, then "Report": the Report window shows every hit's
// coded text in the order of the list under its case; an edit then Close asks before the edit is lost;
// the report saved as RTF reads the same segments in the same order through unrtf, and saved as Word
// through LibreOffice the same again, the progress box showing the conversion with Stop meanwhile.

#include "sample_window_fixture.h"

#include "analysis/forms/code_retrieval_window.h"
#include "analysis/retrieval_hit_model.h"
#include "exchange/office_conversion.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/forms/progress_dialogs.h"
#include "store/office_documents.h"

#include <QFileInfo>
#include <QProcess>
#include <QTableView>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

class ReportScenario : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        SampleWindowFixture::SetUp();
        m_codes = std::make_unique<TCodeRetrieveDlg>();
        CodeRetrieveDlg = m_codes.get();
        RegisterOfficeConverter();
        m_previousDisplay = CurrentProgressDisplay();
        SetProgressDisplay(&m_boxes);
    }

    void TearDown() override
    {
        SetProgressDisplay(m_previousDisplay);
        SetOfficeDocumentConverter({});
        SampleWindowFixture::TearDown();
        CodeRetrieveDlg = nullptr;
        m_codes.reset();
    }

    static void tick(QWidget *dialog, const QString &list, const QStringList &items)
    {
        auto *widget = dialog->findChild<QListWidget *>(list);
        ASSERT_NE(widget, nullptr);
        for (const QString &text : items) {
            const QList<QListWidgetItem *> found = widget->findItems(text, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << text.toStdString();
            const QRect box = widget->visualItemRect(found.first());
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, QPoint(box.left() + box.height() / 2, box.center().y()));
            ASSERT_EQ(found.first()->checkState(), Qt::Checked) << text.toStdString();
        }
    }

    // Where each text stands in order in a longer text read by an outside program; -1 for one missing or
    // out of order.
    static int lastInOrder(const QString &whole, const QStringList &parts)
    {
        // Outside readers break lines and change blanks: compare the words alone.
        const auto words = [](QString text) { return text.simplified(); };
        const QString flat = words(whole);
        qsizetype from = 0;
        for (const QString &part : parts) {
            const QString start = words(part).left(40);
            const qsizetype at = flat.indexOf(start, from);
            if (at < 0)
                return -1;
            from = at + start.size();
        }
        return int(from);
    }

    std::unique_ptr<TCodeRetrieveDlg> m_codes;
    DialogProgressDisplay m_boxes;   // the program's progress box
    ProgressDisplay *m_previousDisplay = nullptr;
};

} // namespace

TEST_F(ReportScenario, ReportOfTheHitsIsShownAskedBeforeLosingEditsAndSavedAsRtfAndWord)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    TMain &window = *m_window;
    const QString rtfFile = m_dir.filePath(u"segments report.rtf"_s);
    const QString docxFile = m_dir.filePath(u"segments report.docx"_s);

    QStringList segments;
    QString shown;
    QStringList closeQuestions;
    bool stayedOpenAfterNo = false;
    QString boxText;
    bool boxOffersStop = false;
    bool boxGoneAfterwards = false;
    WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *dialog) {
        tick(dialog, u"CodeList1"_s, {u"Workload"_s, u"Stress"_s});
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
        settle();
        const RetrievalHitModel &model = static_cast<TCodeRetrieveDlg *>(dialog)->Hits();
        ASSERT_GE(model.hitCount(), 2);
        for (const RetrievalHit &hit : model.hits())
            segments.append(hit.cells.value(4));

        auto *reportButton = dialog->findChild<QToolButton *>(u"ReportBtn"_s);
        ASSERT_NE(reportButton, nullptr);
        ASSERT_TRUE(reportButton->isEnabled());
        WhenModal(u"ReportDlg"_s, [&](QWidget *report) {
            auto *memo = report->findChild<TnrDBWPRichText *>(u"RtfMemo"_s);
            ASSERT_NE(memo, nullptr);
            shown = memo->document()->toPlainText();
            EXPECT_NE(report->findChild<QWidget *>(u"DocumentToolBar1"_s), nullptr) << "the formatting bar of the editor";

            // An edit, then Close: the question comes first; No keeps the window and the edit.
            memo->setFocus();
            memo->moveCursor(QTextCursor::End);
            QTest::keyClicks(memo, u" edited"_s);
            answerer.answerMessages({mrNo});
            report->findChild<QAction *>(u"Close1"_s)->trigger();
            settle();
            closeQuestions = answerer.texts();
            stayedOpenAfterNo = report->isVisible();

            // Saved as RTF, then as Word; saving makes Close quiet.
            answerer.clear();
            answerer.answerFiles({QStringList{rtfFile}});
            report->findChild<QAction *>(u"SaveAs1"_s)->trigger();
            settle();
            // A new report's Save as starts in the project's folder, never the program's working folder.
            ASSERT_EQ(answerer.files().size(), 1);
            EXPECT_EQ(answerer.files().constFirst().folder, QFileInfo(m_sample).absolutePath());
            if (!FindOfficeProgram().isEmpty()) {
                // What the progress box says while LibreOffice writes the file.
                QTimer watch;
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    if (ProgressDlg()->isVisible() && boxText.isEmpty()) {
                        boxText = ProgressDlg()->Label1->text();
                        boxOffersStop = ProgressDlg()->StopButton->isVisible();
                    }
                });
                watch.start(10);
                answerer.answerFiles({QStringList{docxFile}});
                report->findChild<QAction *>(u"SaveAs1"_s)->trigger();
                settle();
                boxGoneAfterwards = !ProgressDlg()->isVisible();
            }
            report->findChild<QAction *>(u"Close1"_s)->trigger();
            settle();
        });
        reportButton->click();
        settle();
        EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"CodeRetrieval1"_s)->trigger();
    settle();

    ASSERT_FALSE(segments.isEmpty());
    EXPECT_GE(lastInOrder(shown, segments), 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"CASE: "_s));
    ASSERT_EQ(closeQuestions.size(), 1);
    EXPECT_TRUE(stayedOpenAfterNo);

    // unrtf reads the saved report: the same segments in the same order.
    ASSERT_TRUE(QFile::exists(rtfFile));
    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--text"_s, rtfFile});
    ASSERT_TRUE(unrtf.waitForFinished(300000));
    const QString rtfText = QString::fromUtf8(unrtf.readAllStandardOutput());
    EXPECT_GE(lastInOrder(rtfText, segments), 0) << rtfText.toStdString();
    EXPECT_TRUE(rtfText.contains(u"edited"_s));

    // LibreOffice reads the Word file back as text: the same again.
    if (FindOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_TRUE(QFile::exists(docxFile));
    EXPECT_EQ(boxText, u"Converting segments report.docx with LibreOffice..."_s);
    EXPECT_TRUE(boxOffersStop);
    EXPECT_TRUE(boxGoneAfterwards);
    QTemporaryDir out;
    const OfficeBatch batch = ConvertWithOffice({docxFile}, u"txt:Text (encoded):UTF8"_s, out.path());
    ASSERT_FALSE(batch.outputs.value(0).isEmpty()) << batch.reason.toStdString();
    QFile text(batch.outputs.value(0));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString docxText = QString::fromUtf8(text.readAll());
    EXPECT_GE(lastInOrder(docxText, segments), 0) << docxText.toStdString();
}
