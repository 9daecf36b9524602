#include "failing_answerer.h"
#include "key_chords.h"
#include "test_environment.h"

#include "platform/richtext/html_reading_aside.h"
#include "platform/widgets/interface_translation.h"
#include "store/forms/progress_dialogs.h"
#include "store/progress.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
// A modifier a test leaves recorded as held would bleed into the tests after it: this one fails, naming it,
// and the keyboard is set free again.
class HeldModifierCheck : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo &) override
    {
        const QString held = HeldModifierNames();
        if (held.isEmpty())
            return;
        ReleaseModifiers();
        ADD_FAILURE() << "The test ends with " << held.toStdString()
                      << " recorded as held: QTest::keyClick with a modifier leaves it so; use KeyChord or "
                         "ReleaseModifiers (support/key_chords.h)";
    }
};
} // namespace

int main(int argc, char **argv)
{
    // The program reads a long HTML text in a copy of itself: a test program does as the program does.
    RunHtmlReadingChild(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome();   // before anything asks for a folder
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessera"));
    // A steady caret: a blinking one would make two pictures of the same editor differ by when they were
    // taken (a focused editor's caret shows or not every half period), and on a loaded machine that
    // half period passes between any two steps.
    QApplication::setCursorFlashTime(0);
    // The program's English catalogue gives the singular forms of its counted texts.
    InterfaceTranslation::Install(QStringLiteral("en"));
    testing::InitGoogleTest(&argc, argv);
    ResetTestHome();
    testing::UnitTest::GetInstance()->listeners().Append(new HeldModifierCheck);
    FailingAnswerer failing;
    SetFallbackPromptAnswerer(&failing);
    DialogProgressDisplay progress;
    SetProgressDisplay(&progress);
    const int result = RUN_ALL_TESTS();
    SetProgressDisplay(nullptr);
    SetFallbackPromptAnswerer(nullptr);
    return result;
}
