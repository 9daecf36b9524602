// Start-up with the 10,000-case project of memo_cases.h named on the command line, each case with a coded
// RTF document of about 16 kB in DOC (64 variants repeated) beside its memo:
//   BM_StartUpFreshProcess  the program's start from a fresh process, as a user starts it: this benchmark run
//                           again as a child with the package, which loads the libraries, makes the
//                           application, the data module, the main window and the windows the program makes at
//                           start-up, shows the window and runs its first activation until the project is open
//                           and the title names it; the time is the parent's, from the start of the process to
//                           the child's word that the title shows (the splash apart)
//   BM_StartUpWithProject   the same inside this process, whose application and libraries are already up
//   BM_OpenProjectAlone     the opening of the same package alone (OpenProjectFiles in a bare data module)
// The peak memory the in-process start-up adds is printed, and the splash's time apart (the program shows
// it for 2 s before the window).

#include "coded_rtf.h"
#include "counting_answerer.h"
#include "memo_cases.h"
#include "median.h"
#include "peak_memory.h"

#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "exchange/data_file_writers.h"
#include "mainwin/forms/flash_dialog.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "store/folders.h"
#include "store/forms/intro_dialogs.h"
#include "store/project/project_creation.h"
#include "store/project/project_lifecycle.h"
#include "store/user_prompt.h"
#include "platform/widgets/interface_translation.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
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
    std::vector<double> freshProcess, startUp, opening, splash;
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

// The windows the program makes at start-up and keeps for the run.
struct StartUpForms
{
    std::unique_ptr<TColorPaletteDlg> colorPalette = std::make_unique<TColorPaletteDlg>();
    std::unique_ptr<TTagOptionsDlg> tagOptions = std::make_unique<TTagOptionsDlg>();
    std::unique_ptr<TDocPortraitDlg> docPortrait = std::make_unique<TDocPortraitDlg>();
    std::unique_ptr<TTreeGridDlg> treeGrid = std::make_unique<TTreeGridDlg>();
    std::unique_ptr<TSearchDlg> search = std::make_unique<TSearchDlg>();
    std::unique_ptr<TCodeRetrieveDlg> codeRetrieve = std::make_unique<TCodeRetrieveDlg>();
    std::unique_ptr<TBarChartDlg> barChart = std::make_unique<TBarChartDlg>();
    std::unique_ptr<TDragFilterDlg> dragFilter = std::make_unique<TDragFilterDlg>();
    std::unique_ptr<TDragDropDlg> dragDrop = std::make_unique<TDragDropDlg>();
    std::unique_ptr<TSimpleQuery> simpleQuery = std::make_unique<TSimpleQuery>();
    std::unique_ptr<TFlashDlg> flash = std::make_unique<TFlashDlg>();
};

const char ChildFlag[] = "--start-up-child";

// The child of BM_StartUpFreshProcess: the program's start with the package, without its splash; "shown"
// on the standard output once the title names the project, then the project is closed unsaved.
int runChild(int argc, char **argv, const QString &packagePath)
{
    QApplication app(argc, argv);
    InterfaceTranslation::Install(u"en"_s);
    RegisterDataFileWriters();
    InitMiscPaths();
    if (!LockWorkingFolder())
        return 2;
    DecliningAnswerer answerer;
    SetPromptAnswerer(&answerer);
    int result = 0;
    {
        TDM dataModule;
        TMain window;
        window.Project().setCommandLine({packagePath});
        StartUpForms forms;
        window.show();
        const QString name = QFileInfo(packagePath).completeBaseName();
        QElapsedTimer waited;
        waited.start();
        bool shown = false;
        while (!shown && waited.elapsed() < 180000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            shown = window.FirstActivationDone() && DM->Table1.isOpen() && window.windowTitle().contains(name);
        }
        std::printf("%s %d\n", shown ? "shown" : "failed", answerer.messages);
        std::fflush(stdout);
        result = shown && DM->Table1.recordCount() == MemoCasesProject::CaseCount ? 0 : 1;
        window.close();
        (void)settleUntil([] { return true; });
    }
    SetPromptAnswerer(nullptr);
    UnlockWorkingFolder();
    return result;
}

void BM_StartUpFreshProcess(benchmark::State &state)
{
    // The child takes the working folder; this process gives it up meanwhile.
    UnlockWorkingFolder();
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildFlag), package()});
        QByteArray said;
        while (!said.contains('\n') && child.waitForReadyRead(120000))
            said += child.readAllStandardOutput();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        (void)child.waitForFinished(120000);
        if (!said.startsWith("shown") || !said.trimmed().endsWith(" 0")) {
            state.SkipWithError("the child did not show the project cleanly");
            break;
        }
        figures().freshProcess.push_back(elapsed);
        state.PauseTiming();
        (void)DeleteTempProject(true);
        state.ResumeTiming();
    }
    if (!LockWorkingFolder())
        state.SkipWithError("cannot take the working folder back");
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

BENCHMARK(BM_StartUpFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StartUpWithProject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenProjectAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Splash)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], ChildFlag) == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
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
        QList<QByteArray> documents;
        for (int i = 0; i < 64; ++i)
            documents.append(MakeRtf(16 * 1024, 30, quint32(i + 1)));
        MemoCasesProject project(u"DOC,BINARY,10,0;"_s, [&documents](DbfTable &table, int number, const QByteArray &) {
            return table.setBlob(table.fieldIndex(u"DOC"_s), documents.at(number % documents.size()));
        });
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
    const double fresh = median(f.freshProcess);
    const double startUp = median(f.startUp);
    const double opening = median(f.opening);
    std::printf("a fresh process to the title naming the 10,000-case project of documents %.0f ms; "
                "the opening alone %.0f ms; ratio %.2f\n",
                fresh, opening, opening > 0 ? fresh / opening : 0.0);
    std::printf("the same start-up inside this process (application and libraries already up) %.0f ms; ratio %.2f\n",
                startUp, opening > 0 ? startUp / opening : 0.0);
    std::printf("peak memory: the start-up adds %.0f MB; the process's peak %.0f MB\n", double(f.startUpGrowth) / 1024,
                double(f.startUpPeak) / 1024);
    std::printf("the splash, apart: %.0f ms\n", median(f.splash));
    if (answerer.messages > 0)
        std::printf("%d message box(es) were shown: the figures are not of a clean start\n", answerer.messages);
    return answerer.messages == 0 ? 0 : 1;
}
