#include "failing_answerer.h"
#include "test_environment.h"

#include "store/forms/progress_dialogs.h"
#include "store/progress.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome();   // before anything asks for a folder
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessera"));
    // A steady caret: a blinking one would make two pictures of the same editor differ by when they were
    // taken (a focused editor's caret shows or not every half period), and on a loaded machine that
    // half period passes between any two steps.
    QApplication::setCursorFlashTime(0);
    testing::InitGoogleTest(&argc, argv);
    ResetTestHome();
    FailingAnswerer failing;
    SetFallbackPromptAnswerer(&failing);
    DialogProgressDisplay progress;
    SetProgressDisplay(&progress);
    const int result = RUN_ALL_TESTS();
    SetProgressDisplay(nullptr);
    SetFallbackPromptAnswerer(nullptr);
    return result;
}
