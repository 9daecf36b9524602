// A REFI-QDA project of 60,000 codes of one name: the program's own progress box paints while the codebook is
// made, saying so with its share done, and its Stop ends the import there, leaving nothing behind.

#include "exchange/import/refi_qda_import.h"
#include "store/forms/progress_dialogs.h"
#include "support/modal_windows.h"
#include "support/refi_qda_files.h"
#include "support/test_environment.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RefiQdaCodesStopScenario, StopInTheProgressBoxEndsTheCodebookPhase)
{
    ResetTestHome();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString codes;
    for (int n = 0; n < 60000; ++n)
        codes += u"<Code guid=\"00000000-0000-0000-0000-%1\" name=\"A\" isCodable=\"true\"/>"_s.arg(n, 12, 10, QChar(u'0'));
    const QByteArray document = (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project xmlns=\"urn:QDA-XML:project:1.0\" "
                                 "name=\"Many\"><CodeBook><Codes>"_s
                                 + codes
                                 + u"</Codes></CodeBook><Sources><TextSource guid=\"00000000-0000-0000-0001-000000000000\" "
                                   "name=\"T\"><PlainTextContent>fine</PlainTextContent></TextSource></Sources></Project>\n"_s)
                                    .toUtf8();
    const QString package = dir.filePath(u"many codes.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(package, {{u"project.qde"_s, document}}));
    const QString work = dir.filePath(u"work"_s);
    ASSERT_TRUE(QDir().mkpath(work));

    DialogProgressDisplay boxes;
    ProgressDisplay *previous = CurrentProgressDisplay();
    SetProgressDisplay(&boxes);
    const auto restore = qScopeGuard([&] {
        SetProgressDisplay(previous);
        ShowProgress(QString(), false, 0);
        CancelRequested = false;
    });

    QString boxText;
    int share = -1;
    bool stopShown = false;
    WhenShown(
        u"progress box of the codebook"_s,
        [&]() -> QWidget * {
            return ProgressDlg()->Label1->text() == u"Importing codes"_s && ProgressDlg()->ProgressBar1->value() > 0 ? ProgressDlg()
                                                                                                                      : nullptr;
        },
        [&](QWidget *box) {
            boxText = ProgressDlg()->Label1->text();
            share = ProgressDlg()->ProgressBar1->value();
            stopShown = ProgressDlg()->StopButton->isVisible();
            const QPoint centre = ProgressDlg()->StopButton->mapTo(box, ProgressDlg()->StopButton->rect().center());
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        },
        60000);
    const ImportOutcome outcome = ImportQdpxFile(package, work, {u"Coder"_s, false});

    EXPECT_EQ(boxText, u"Importing codes"_s);
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 100);
    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(outcome.stopped) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(ProgressDlg()->isVisible());
    EXPECT_TRUE(QDir(work).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
