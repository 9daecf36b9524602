// A PDF whose text pdftotext takes long to give (a stand-in that never finishes): the program's progress box
// names the file and offers Stop; Stop ends pdftotext at once and nothing is read.

#include "exchange/document_conversion.h"
#include "store/forms/progress_dialogs.h"
#include "support/modal_windows.h"
#include "support/test_environment.h"
#include "support/test_pdf.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// ConvertDocument blocks until the conversion ends, so the click on Stop has to be arranged
// beforehand and happens while that call is still running.
TEST(PdfImportStopScenario, StopInTheProgressBoxEndsPdftotextAndReadsNothing)
{
    ResetTestHome();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DialogProgressDisplay boxes;
    ProgressDisplay *previous = CurrentProgressDisplay();
    SetProgressDisplay(&boxes);
    const QByteArray oldPath = qgetenv("PATH");
    // The progress display, the cancel flag and PATH belong to the whole process, so the guard
    // puts them back even when an ASSERT leaves early. It is declared after boxes and so runs
    // before boxes is destroyed.
    const auto restore = qScopeGuard([&] {
        SetProgressDisplay(previous);
        ShowProgress(QString(), false, 0);
        CancelRequested = false;
        qputenv("PATH", oldPath);
    });

    // A pdftotext that never finishes, telling its process number first.
    const QString pidFile = dir.filePath(u"pdftotext.pid"_s);
    const QString script = dir.filePath(u"pdftotext"_s);
    QFile out(script);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The number goes to a ".new" file that is then renamed, so the pid file never exists half
    // written. exec lets sleep keep the shell's process number, which makes the recorded number
    // that of the process to be ended.
    out.write("#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + ".new' && mv '" + pidFile.toUtf8() + ".new' '"
              + pidFile.toUtf8() + "'\nexec sleep 600\n");
    out.close();
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir.path().toUtf8() + ':' + oldPath);
    const QString pdf = WriteTestPdf(dir.filePath(u"long report.pdf"_s), {u"Text"_s});

    QString boxText;
    bool stopShown = false;
    // The box counts as shown only once the pid file exists, so Stop is pressed on a running
    // process.
    WhenShown(
        u"progress box"_s, [&]() -> QWidget * { return QFile::exists(pidFile) ? ProgressDlg() : nullptr; },
        [&](QWidget *box) {
            boxText = ProgressDlg()->Label1->text();
            stopShown = ProgressDlg()->StopButton->isVisible();
            // The click goes to the box's window, so the button's centre is mapped into the box's
            // coordinates.
            const QPoint centre = ProgressDlg()->StopButton->mapTo(box, ProgressDlg()->StopButton->rect().center());
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        });
    QTextDocument document;
    const DocumentConversionResult result = ConvertDocument(&document, pdf, {});

    EXPECT_EQ(boxText, u"Reading long report.pdf..."_s);
    EXPECT_TRUE(stopShown);
    EXPECT_FALSE(ProgressDlg()->isVisible());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.stopped) << result.reason.toStdString();
    EXPECT_TRUE(document.isEmpty());
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // A process that has ended but has not been waited for keeps its /proc entry, so a missing
    // entry means it is both ended and collected.
    EXPECT_FALSE(QFile::exists(u"/proc/"_s + QString::fromLatin1(pid.readAll().trimmed())));
}

} // namespace
