// Start-up with the 10,000-case project of memo_cases.h (201 MB of memos) named on the command line, as the
// program entry starts: the data module and the main window made, the window shown, its first activation
// run (settings, views, the project opened) and the events it posted run. Against it: the opening of the same
// package alone (OpenProjectFiles in a bare data module). The peak memory the start-up adds to the process
// is printed, and the splash's time apart (the program shows it for 2 s before the window).

#include "counting_answerer.h"
#include "memo_cases.h"
#include "median.h"
#include "peak_memory.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "store/folders.h"
#include "store/forms/intro_dialogs.h"
#include "store/project/project_creation.h"
#include "store/project/project_lifecycle.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every box answered No: the project is closed without saving.
class DecliningAnswerer : public CountingAnswerer
{
public:
    int answerMessage(const MessagePrompt &prompt) override
    {
        (void)CountingAnswerer::answerMessage(prompt);   // counted; the answer is No
        return mrNo;
    }
};

QString &package()
{
    static QString path;
    return path;
}

struct Figures
{
    std::vector<double> startUp, opening, splash;
    long startUpGrowth = 0;
    long startUpPeak = 0;
};
Figures &figures()
{
    static Figures kept;
    return kept;
}

// Runs the posted events until done() holds; false when it does not within the bound of rounds.
bool settleUntil(const std::function<bool()> &done)
{
    for (int round = 0; round < 100000; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
    }
    return false;
}

void BM_StartUpWithProject(benchmark::State &state)
{
    for (auto _ : state) {
        malloc_trim(0);
        const long base = CurrentKilobytes();
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        {
            TDM dataModule;
            TMain window;
            window.Project().setCommandLine({package()});
            window.show();
            if (!settleUntil([&window] { return window.FirstActivationDone() && DM->Table1.isOpen(); })
                || DM->Table1.recordCount() != MemoCasesProject::CaseCount) {
                state.SkipWithError("the project did not open");
                return;
            }
            QCoreApplication::processEvents();
            figures().startUp.push_back(double(timer.nsecsElapsed()) / 1e6);
            figures().startUpGrowth = std::max(figures().startUpGrowth, PeakKilobytes() - base);
            figures().startUpPeak = std::max(figures().startUpPeak, PeakKilobytes());
            state.PauseTiming();
            window.close();
            (void)settleUntil([] { return true; });   // one round: the closing's posted work
        }
        state.ResumeTiming();
    }
}

void BM_OpenProjectAlone(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TDM dataModule;
        if (!OpenProjectFiles(package()).ok) {
            state.SkipWithError("the package does not open");
            return;
        }
        figures().opening.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        (void)DM->Table1.close();   // read only here: nothing to save
        DM->CloseSUP();
        (void)DeleteTempProject(true);   // the next round opens into an empty working folder
        state.ResumeTiming();
    }
}

void BM_Splash(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TIntro().ShowSplash();
        figures().splash.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
}

BENCHMARK(BM_StartUpWithProject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenProjectAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Splash)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    InitMiscPaths();
    QDir().mkpath(ProjectsFolder);
    QDir().mkpath(WorkingFolder);
    if (!LockWorkingFolder())
        qFatal("cannot lock the working folder");
    DecliningAnswerer answerer;
    SetPromptAnswerer(&answerer);
    {
        MemoCasesProject project;
        if (!project.ok)
            qFatal("cannot build the project");
        (void)project.dm->Table1.close();   // written and flushed by each post
        const NewProjectResult packed =
            PackageNewProject({project.dir.path(), home.filePath(u"Ten thousand cases.tsp"_s), {}, {}});
        if (!packed.ok)
            qFatal("cannot pack the project: %s", qPrintable(packed.error));
        package() = packed.package;
        (void)DM->Table1.close();   // the packing opened it
        DM->CloseSUP();
    }
    (void)DeleteTempProject(true);   // the start-up finds no working files of an earlier run
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetPromptAnswerer(nullptr);
    UnlockWorkingFolder();

    const Figures &f = figures();
    const double startUp = median(f.startUp);
    const double opening = median(f.opening);
    std::printf("start-up to the main window with the 10,000-case project open %.0f ms; the opening alone %.0f ms; "
                "ratio %.2f\n",
                startUp, opening, opening > 0 ? startUp / opening : 0.0);
    std::printf("peak memory: the start-up adds %.0f MB; the process's peak %.0f MB\n", double(f.startUpGrowth) / 1024,
                double(f.startUpPeak) / 1024);
    std::printf("the splash, apart: %.0f ms\n", median(f.splash));
    if (answerer.messages > 0)
        std::printf("%d message box(es) were shown: the figures are not of a clean start\n", answerer.messages);
    return answerer.messages == 0 ? 0 : 1;
}
