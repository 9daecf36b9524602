// The Report window saved as Word while LibreOffice takes its time (a stand-in that waits for the test):
// the program's progress box names the file and offers Stop; keys typed and clicks made meanwhile are
// dropped, not carried out once the conversion is over; Stop ends the conversion and leaves the file that
// was there as it was, with no message; let finish, the file is written and the report counts as saved.

#include "analysis/forms/report_window.h"
#include "exchange/office_conversion.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/folders.h"
#include "store/forms/progress_dialogs.h"
#include "store/office_documents.h"
#include "support/modal_windows.h"
#include "support/office_stand_in.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ReportConversionScenario : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(ScratchFolder);
        m_previous = CurrentProgressDisplay();
        SetProgressDisplay(&m_boxes);
        RegisterOfficeConverter();
    }

    void TearDown() override
    {
        SetOfficeDocumentConverter({});
        SetProgressDisplay(m_previous);
        ShowProgress(QString(), false, 0);
        CancelRequested = false;
    }

    static QByteArray contentOf(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir m_dir;
    DialogProgressDisplay m_boxes;
    ProgressDisplay *m_previous = nullptr;
};

TEST_F(ReportConversionScenario, SavingAsWordShowsProgressDropsInputAndStops)
{
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "Stop" : "finished");
        QTemporaryDir marks;
        const OfficeStandIn office(marks.path());
        ScriptedAnswerer answerer;
        const QString target = m_dir.filePath(stop ? u"kept.docx"_s : u"report.docx"_s);
        if (stop) {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old report");
        }

        TReportDlg report;
        report.editor()->setPlainText(u"The report."_s);
        report.document()->setModified(true);
        QString boxText;
        bool stopShown = false;
        QString afterSave;
        bool stillModified = false;
        bool boxGone = false;
        WhenModal(u"ReportDlg"_s, [&](QWidget *) {
            WhenShown(
                u"progress box"_s, [&]() -> QWidget * { return office.started() ? ProgressDlg() : nullptr; },
                [&](QWidget *box) {
                    boxText = ProgressDlg()->Label1->text();
                    stopShown = ProgressDlg()->StopButton->isVisible();
                    // Typed and clicked while LibreOffice works.
                    report.editor()->setFocus();
                    QTest::keyClicks(report.editor(), u"typed"_s);
                    QCoreApplication::postEvent(report.editor(),
                                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, u"z"_s));
                    QTest::mouseClick(report.editor()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
                    if (stop) {
                        const QPoint centre = ProgressDlg()->StopButton->mapTo(box, ProgressDlg()->StopButton->rect().center());
                        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
                    } else {
                        office.letFinish();
                    }
                });
            answerer.answerFiles({QStringList{target}});
            report.findChild<QAction *>(u"SaveAs1"_s)->trigger();
            QCoreApplication::processEvents();
            afterSave = report.editor()->toPlainText();
            stillModified = report.document()->isModified();
            boxGone = !ProgressDlg()->isVisible();
            if (stillModified)
                answerer.answerMessages({mrYes});   // let the unsaved report go
            report.findChild<QAction *>(u"Close1"_s)->trigger();
        });
        report.exec();

        EXPECT_EQ(boxText, u"Converting %1 with LibreOffice..."_s.arg(QFileInfo(target).fileName()));
        EXPECT_TRUE(stopShown);
        EXPECT_TRUE(boxGone);
        EXPECT_EQ(afterSave, u"The report."_s) << "nothing typed during the conversion is carried out";
        EXPECT_FALSE(QFile::exists(target + u".part"_s));
        if (stop) {
            EXPECT_EQ(contentOf(target), "old report");
            EXPECT_TRUE(stillModified);
            EXPECT_TRUE(OfficeStandIn::ends(office.childPid()));
            // The one question is the Close's about the unsaved report: the Stop itself says nothing.
            EXPECT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u" | "_s).toStdString();
        } else {
            EXPECT_TRUE(contentOf(target).startsWith("{\\rtf1"));
            EXPECT_TRUE(contentOf(target).endsWith(" converted"));
            EXPECT_FALSE(stillModified);
            EXPECT_EQ(report.fileName(), target);
            EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
        }
    }
}

} // namespace
