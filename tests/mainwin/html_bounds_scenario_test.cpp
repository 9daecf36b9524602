// HTML that cost Qt minutes, opened as a user opens it: the notes window's File > Open on a kilobyte of
// 22 tables inside each other and on a list of 20,000 items shows them within seconds; a long list read
// by the document import shows its progress box, and its Stop, or the import dialog closing, ends the
// reading at once: no process reading it is left.

#include "sample_window_fixture.h"

#include "mainwin/forms/notes_window.h"
#include "platform/richtext/html_nesting.h"
#include "store/forms/progress_dialogs.h"
#include "support/html_reading_checks.h"

#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLabel>
#include <QTextDocument>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

class HtmlBoundsScenario : public SampleWindow::SampleWindowFixture
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        return file;
    }

    QAction *action(const QString &name) const
    {
        auto *found = m_window->findChild<QAction *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

TEST_F(HtmlBoundsScenario, TheNotesWindowOpensNestedTablesAndALongListWithinSeconds)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    action(u"Notepad1"_s)->trigger();
    ASSERT_NE(KeepNote, nullptr);
    ASSERT_TRUE(KeepNote->isVisible());

    // The list with its yardstick, the same items as paragraphs: the time it takes to be read and shown is
    // held to its yardstick's, which the machine's load and the sanitizer build slow down alike.
    QByteArray tables = "<html><body>";
    for (int level = 1; level <= 22; ++level)
        tables += "<table border=1><tr><td>L" + QByteArray::number(level) + "<td>";
    tables += "deepest" + QByteArray("</table>").repeated(22) + "</body></html>";
    ASSERT_LT(tables.size(), 1024);
    QByteArray list = "<html><body><ol>";
    QByteArray paragraphs = "<html><body>";
    for (int item = 1; item <= 20000; ++item) {
        list += "<li>item " + QByteArray::number(item) + "</li>";
        paragraphs += "<p>item " + QByteArray::number(item) + "</p>";
    }
    list += "</ol></body></html>";
    paragraphs += "</body></html>";
    const auto open = [&](const QString &name, const QByteArray &html) {
        answerer.answerFiles({QStringList{write(u"notes/"_s + name, html)}});
        QElapsedTimer clock;
        clock.start();
        KeepNote->Open1->trigger();
        (void)KeepNote->Memo1->viewport()->grab();   // laid out and painted as the window shows it
        return clock.elapsed();
    };

    // 22 tables inside each other (the layout's time doubled with each): the tables past the depth Qt lays
    // out in time read flat.
    answerer.answerFiles({QStringList{write(u"notes/tables.html"_s, tables)}});
    QElapsedTimer clock;
    clock.start();
    KeepNote->Open1->trigger();
    QTextDocument *note = KeepNote->Memo1->document();
    ASSERT_LE(TableDepth(note->rootFrame()), kMaxHtmlTableNesting);   // before the layout: it took minutes past it
    (void)KeepNote->Memo1->viewport()->grab();
    // A tenth of a second in the program; tens of times that in the unoptimised sanitizer build on a busy
    // machine; days past the depth.
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    for (int level = 1; level <= 22; ++level)
        EXPECT_TRUE(note->toPlainText().contains(u"L%1"_s.arg(level))) << level;
    EXPECT_TRUE(note->toPlainText().contains(u"deepest"_s));

    // A list of 20,000 items: read aside, its progress box naming the file with Stop, every item numbered.
    const qint64 paragraphsMs = open(u"paragraphs.html"_s, paragraphs);
    QString boxText;
    bool stopShown = false;
    int reading = 0;
    WhenShown(
        u"progress box while the child reads"_s,
        [] { return ProgressDlg() && ProgressDlg()->isVisible() && !HtmlReadingChildren().isEmpty() ? ProgressDlg() : nullptr; },
        [&](QWidget *) {
            boxText = ProgressDlg()->Label1->text();
            stopShown = ProgressDlg()->StopButton->isVisible();
            reading = int(HtmlReadingChildren().size());
        },
        30000);
    const qint64 listMs = open(u"list.html"_s, list);
    EXPECT_LT(listMs, 5 * paragraphsMs + 5000) << "as paragraphs: " << paragraphsMs << " ms";
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(boxText, u"Reading list.html..."_s);
    EXPECT_TRUE(stopShown);
    EXPECT_EQ(reading, 1);
    EXPECT_TRUE(HtmlReadingChildren().isEmpty());
    note = KeepNote->Memo1->document();
    EXPECT_EQ(note->blockCount(), 20000);
    EXPECT_EQ(note->firstBlock().text(), u"1. item 1"_s);
    EXPECT_EQ(note->lastBlock().text(), u"20000. item 20000"_s);
    EXPECT_FALSE(ProgressDlg()->isVisible());
    KeepNote->hide();
}

// The document import of a long list, stopped twice while a child process reads it: by the Stop of its
// progress box, and by the import dialog closing (its Cancel while an import runs asks the import to stop).
// Each time the reading ends at once, no process of it is left and nothing is made.
TEST_F(HtmlBoundsScenario, StopOrClosingTheImportDialogEndsALongHtmlReading)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString folder = m_dir.filePath(u"Web pages"_s);
    QByteArray html = "<html><body><ul>";
    for (int item = 1; item <= 400000; ++item)
        html += "<li>entry " + QByteArray::number(item);
    write(u"Web pages/long list.html"_s, html);
    const QString target = m_dir.filePath(u"Web pages.tsp"_s);

    for (const bool closeDialog : {false, true}) {
        SCOPED_TRACE(closeDialog ? "closing the import dialog" : "Stop");
        answerer.answerFiles({QStringList{target}});
        QList<qint64> reading;
        QList<qint64> readingAfter{-1};
        QString boxText;
        bool stopShown = false;
        qint64 stopMs = -1;
        QElapsedTimer stopClock;
        bool createAfterStop = closeDialog;
        WhenModal(u"NewDlg"_s, [&](QWidget *newDialog) {
            WhenModal(u"ImportDocDlg"_s, [&](QWidget *dialog) {
                auto *types = dialog->findChild<QComboBox *>(u"FileTypes"_s);
                auto *folders = dialog->findChild<QTreeView *>(u"PathList"_s);
                auto *files = dialog->findChild<QTreeView *>(u"FileList"_s);
                ASSERT_TRUE(types && folders && files);
                folders->setCurrentIndex(static_cast<QFileSystemModel *>(folders->model())->index(folder));
                types->setCurrentIndex(0);
                ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount() > 0; }, 5000));
                files->setFocus();
                files->selectAll();
                QTest::mouseClick(dialog->findChild<QPushButton *>(u"AddBtn"_s), Qt::LeftButton);
                WhenModal(u"ImportOptionsDlg"_s, [](QWidget *options) {
                    QTest::mouseClick(options->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
                });
                // Once the child reads: Stop, or the import dialog's close button.
                WhenShown(
                    u"progress box while the child reads"_s,
                    [] { return ProgressDlg() && ProgressDlg()->isVisible() && !HtmlReadingChildren().isEmpty() ? ProgressDlg() : nullptr; },
                    [&](QWidget *box) {
                        reading = HtmlReadingChildren();
                        boxText = ProgressDlg()->Label1->text();
                        stopShown = ProgressDlg()->StopButton->isVisible();
                        stopClock.start();
                        if (closeDialog) {
                            dialog->close();
                        } else {
                            const QPoint centre =
                                ProgressDlg()->StopButton->mapTo(box, ProgressDlg()->StopButton->rect().center());
                            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
                        }
                    },
                    60000);
                QTest::mouseClick(dialog->findChild<QPushButton *>(u"CreateBtn"_s), Qt::LeftButton);
                stopMs = stopClock.isValid() ? stopClock.elapsed() : -1;
                readingAfter = HtmlReadingChildren();
                // Stopped, the dialog takes its files again: Create answers (it stayed greyed).
                if (!closeDialog)
                    createAfterStop = dialog->findChild<QPushButton *>(u"CreateBtn"_s)->isEnabled();
                if (dialog->isVisible())
                    static_cast<QDialog *>(dialog)->reject();
            }, 30000);
            QTest::mouseClick(newDialog->findChild<QPushButton *>(u"CreateFromDocuments"_s), Qt::LeftButton);
            if (newDialog->isVisible())
                static_cast<QDialog *>(newDialog)->reject();
        }, 90000);
        action(u"Newproject1"_s)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 90000));
        EXPECT_EQ(boxText, u"Reading long list.html..."_s);
        EXPECT_TRUE(stopShown);
        EXPECT_EQ(reading.size(), 1);
        EXPECT_GE(stopMs, 0);
        // A few tenths of a second in the program; seconds in the sanitizer build on a busy machine, where a
        // killed child takes that long to be torn down; the reading itself runs for minutes.
        EXPECT_LT(stopMs, 20000) << "the import ends at once";
        EXPECT_TRUE(readingAfter.isEmpty());
        EXPECT_TRUE(createAfterStop);
        for (const qint64 pid : std::as_const(reading))
            EXPECT_FALSE(QFile::exists(u"/proc/%1"_s.arg(pid)));
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(ProgressDlg()->isVisible());
        answerer.clear();
    }
}

} // namespace
