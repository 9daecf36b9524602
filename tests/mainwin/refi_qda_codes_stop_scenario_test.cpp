// A REFI-QDA project of 60,000 codes of one name, imported through Project > New > Import: the program's own
// progress box paints while the codebook is made, saying so with its share done, and its Stop ends the import
// there, with no message, no project made and nothing left in the import's work folder.

#include "store/forms/progress_dialogs.h"
#include "store/project/project_creation.h"
#include "support/modal_windows.h"
#include "support/refi_qda_files.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

class RefiQdaCodesStopScenario : public WindowFixture
{
};

TEST_F(RefiQdaCodesStopScenario, StopInTheProgressBoxEndsTheCodebookPhase)
{
    QString codes;
    // The number is padded to twelve digits, so n = 42 ends its guid in 000000000042: every code
    // has its own guid while all 60,000 share the name "A".
    for (int n = 0; n < 60000; ++n)
        codes += u"<Code guid=\"00000000-0000-0000-0000-%1\" name=\"A\" isCodable=\"true\"/>"_s.arg(n, 12, 10, QChar(u'0'));
    // One text source follows the codebook, so the project still holds something to import after
    // the codes.
    const QByteArray document = (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project xmlns=\"urn:QDA-XML:project:1.0\" "
                                 "name=\"Many\"><CodeBook><Codes>"_s
                                 + codes
                                 + u"</Codes></CodeBook><Sources><TextSource guid=\"00000000-0000-0000-0001-000000000000\" "
                                   "name=\"T\"><PlainTextContent>fine</PlainTextContent></TextSource></Sources></Project>\n"_s)
                                    .toUtf8();
    const QString package = m_dir.filePath(u"many codes.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(package, {{u"project.qde"_s, document}}));
    const QString target = m_dir.filePath(u"many codes.tsp"_s);

    // The box the program shows on its own (the test main installs it), whatever a test before left.
    DialogProgressDisplay boxes;
    ProgressDisplay *previous = CurrentProgressDisplay();
    SetProgressDisplay(&boxes);
    // Declared after boxes and so run before it is destroyed; otherwise the program would keep a
    // pointer to a dead display. The cancel flag outlives the test too and is cleared here.
    const auto restore = qScopeGuard([&] {
        SetProgressDisplay(previous);
        ShowProgress(QString(), false, 0);
        CancelRequested = false;
    });

    startWindow();
    QString boxText;
    int share = -1;
    bool stopShown = false;
    // Set up before the menu action is triggered, since the import runs inside that call. Waiting
    // for a value above 0 puts the click inside the codebook phase, not at its start.
    WhenShown(
        u"progress box of the codebook"_s,
        [&]() -> QWidget * {
            return ProgressDlg()->isVisible() && ProgressDlg()->Label1->text() == u"Importing codes"_s
                           && ProgressDlg()->ProgressBar1->value() > 0
                       ? ProgressDlg()
                       : nullptr;
        },
        [&](QWidget *box) {
            // Copied now because the box is hidden again by the time the expectations run.
            boxText = ProgressDlg()->Label1->text();
            share = ProgressDlg()->ProgressBar1->value();
            stopShown = ProgressDlg()->StopButton->isVisible();
            // The click goes to the box's window, so the button's centre is translated into box
            // coordinates: a 100 by 30 button at (200, 50) is hit at (249, 64).
            const QPoint centre = ProgressDlg()->StopButton->mapTo(box, ProgressDlg()->StopButton->rect().center());
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        },
        120000);
    bool itemShown = false;
    WhenModal(u"NewDlg"_s, [&](QWidget *dialog) {
        auto *refiQda = dialog->findChild<QAction *>(u"ImportItem28"_s);
        itemShown = refiQda && refiQda->isVisible();
        if (refiQda)
            refiQda->trigger();
        // A dialog still open after the import returns is rejected, or its modal loop would go on.
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->reject();
    });
    // The package to read comes first, then the project file to make.
    m_answerer.answerFiles({QStringList{package}, QStringList{target}});
    action(u"Newproject1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));

    EXPECT_TRUE(itemShown);
    EXPECT_EQ(boxText, u"Importing codes"_s);
    // A box that never appeared leaves share at -1 and fails here; with the next line, the stop
    // must fall partway.
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 100);
    EXPECT_TRUE(stopShown);
    EXPECT_FALSE(ProgressDlg()->isVisible());
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(DataFile.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    // Hidden files count as leftovers, subfolders are not listed, and a folder that does not exist
    // gives an empty list.
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
