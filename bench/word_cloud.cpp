// The word-cloud layout at the size of a chart window.
//   BM_GenerateDefaults        Generate (True) of N words with Zipf weights in an 800 x 600 control at the
//                              control's defaults (rectangle, coverage 60, each word going on from the last);
//                              1,000 words must take less than 100 ms.
//   BM_AddAndGenerateDefaults  the same from an empty control: adding the words, then Generate.
//   BM_GenerateChartSettings   the same words with the chart window's settings: an ellipse, every word
//                              starting at the centre, the coverage given (90, 99) and lowered by retries;
//                              10,000 words do not all fit, and the heaviest-first tries follow (less than
//                              1 s, as the chart window waits for it).
//   BM_GenerateFlatWeights     the chart window's settings with every word of the same weight (2,000 and
//                              10,000 words must take less than 1 s).
//   BM_FirstCloud              what the chart window's first cloud costs: a new control (its own measurer), the
//                              chart window's settings, N words named as codes added (each text measured),
//                              laid out with the window's progress (the words placed so far drawn at most every
//                              500 ms) and drawn; and the longest stretch without a chance to show that
//                              progress (the window lets no input in meanwhile). Goal: 10,000 words within 0.5 s,
//                              or else the progress shown with no stretch of 0.5 s or more without a chance to show it.
//   BM_LaterCloud              the same again in the same control (the texts measured already): the floor of
//                              the first cloud.
// The run's very first cloud (10,000 words, before this process drew or measured any text) is printed apart.
// Counters: the words placed and the coverage the layout ended with; heavy_left_out how many of the 20
// heaviest words were left out, order_broken 1 when a word was left out while a lighter one was placed
// (both must be 0).

#include "analysis/forms/word_cloud.h"

#include "median.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TnrWordCloud> zipfCloud(int words, bool flat = false)
{
    auto cloud = std::make_unique<TnrWordCloud>();
    cloud->resize(800, 600);
    cloud->Layout().SetRandom(std::make_unique<SeededWordRandom>(2024));
    for (int i = 0; i < words; ++i)
        cloud->AddWord(u"word%1"_s.arg(i), flat ? 10 : std::max(100000 / (i + 1), 1));
    return cloud;
}

void report(benchmark::State &state, const TnrWordCloud &cloud)
{
    const TnrWordCloudLayout &layout = cloud.Layout();
    state.counters["placed"] = layout.PlacedCount();
    state.counters["left_out"] = layout.NotPlacedCount();
    state.counters["coverage"] = layout.WorkingCoverage();
    // The words are kept heaviest first.
    int heavyLeftOut = 0;
    int lightestPlaced = INT_MAX;
    int heaviestLeftOut = 0;
    for (std::size_t i = 0; i < layout.Words().size(); ++i) {
        const TnrWord &word = *layout.Words()[i];
        if (!word.Placed && i < 20)
            ++heavyLeftOut;
        if (word.Placed)
            lightestPlaced = std::min(lightestPlaced, word.Weight);
        else
            heaviestLeftOut = std::max(heaviestLeftOut, word.Weight);
    }
    state.counters["heavy_left_out"] = heavyLeftOut;
    state.counters["order_broken"] = heaviestLeftOut > lightestPlaced ? 1 : 0;
}

// ---- The chart window's clouds ----------------------------------------------------------------------------

constexpr double FirstCloudGoalMs = 500;
constexpr int FirstCloudGoalWords = 10000;
// A cloud that takes longer must show its progress: no stretch this long without a chance to show it.
constexpr double StillGoalMs = 500;

// The codes' names, as the chart window's benchmark names them (chart_window.cpp).
const QStringList &codeNames(int count)
{
    static std::map<int, QStringList> made;
    QStringList &names = made[count];
    for (int i = int(names.size()); i < count; ++i)
        names.append(u"code %1"_s.arg(i));
    return names;
}

// How long the window goes without a chance to show anything: the chart window shows a long layout's
// progress from the layout's progress signal (it paints the words placed so far, at most every 500 ms, and lets
// the events run), and nothing between two signals.
struct Stillness
{
    QElapsedTimer clock;
    QElapsedTimer painted;
    double last = 0;      // ms on the clock when the window last had its chance
    double longest = 0;

    void chance()
    {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    }
};

// The cloud of the chart window over the codes (RebuildCloud): its settings, the words, the layout with the
// window's progress, the picture. Returns the longest stretch without a chance to show progress.
double chartCloud(TnrWordCloud &cloud, const QStringList &names)
{
    Stillness still;
    still.clock.start();
    const QMetaObject::Connection progress = QObject::connect(&cloud, &TnrWordCloud::OnProgress, [&still, &cloud](int, bool *) {
        still.chance();
        if (still.painted.isValid() && still.painted.elapsed() <= 500)
            return;
        still.painted.start();
        benchmark::DoNotOptimize(cloud.DrawToBitmap());   // what repaint() costs the window
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        still.chance();
    });
    cloud.Clear();
    cloud.SetCloudShape(csEllipse);
    cloud.SetContinueFromLastWord(false);
    cloud.SetAutoResizeCoverage(true);
    cloud.SetFont(QFont(u"Arial"_s, 10));
    cloud.SetPalette(cpOpera);
    cloud.SetUsePalette(true);
    cloud.Layout().SetRandom(std::make_unique<SeededWordRandom>(2024));
    for (int i = 0; i < names.size(); ++i)
        cloud.AddWord(names.at(i), std::max(5000 / (i + 1), 1));
    cloud.SetCoverage(90);
    benchmark::DoNotOptimize(cloud.Generate(true));
    benchmark::DoNotOptimize(cloud.DrawToBitmap());
    still.chance();
    QObject::disconnect(progress);
    return still.longest;
}

struct CloudFigures
{
    std::vector<double> first;   // a new control's cloud, each run
    std::vector<double> later;   // the same control's next cloud, each run
    double still = 0;            // the longest stretch of the first clouds without a chance to show progress
};
std::map<int, CloudFigures> &clouds()
{
    static std::map<int, CloudFigures> figures;
    return figures;
}
// The first cloud of the run, before any text was drawn or measured in this process.
double s_coldCloudMs = -1;
int s_coldCloudWords = 0;

void BM_FirstCloud(benchmark::State &state)
{
    const int words = int(state.range(0));
    const QStringList &names = codeNames(words);
    std::unique_ptr<TnrWordCloud> cloud;
    for (auto _ : state) {
        state.PauseTiming();
        cloud.reset();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        cloud = std::make_unique<TnrWordCloud>();
        cloud->resize(800, 600);
        const double still = chartCloud(*cloud, names);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        clouds()[words].still = std::max(clouds()[words].still, still);
        if (s_coldCloudMs < 0) {
            s_coldCloudMs = ms;
            s_coldCloudWords = words;
        }
        clouds()[words].first.push_back(ms);
    }
    report(state, *cloud);
}
// The largest first, so that its first run is the run's first cloud.
BENCHMARK(BM_FirstCloud)->Arg(10000)->Arg(5000)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LaterCloud(benchmark::State &state)
{
    const int words = int(state.range(0));
    const QStringList &names = codeNames(words);
    TnrWordCloud cloud;
    cloud.resize(800, 600);
    chartCloud(cloud, names);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        chartCloud(cloud, names);
        clouds()[words].later.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    report(state, cloud);
}
BENCHMARK(BM_LaterCloud)->Arg(10000)->Arg(5000)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GenerateDefaults(benchmark::State &state)
{
    std::unique_ptr<TnrWordCloud> cloud;
    for (auto _ : state) {
        state.PauseTiming();
        cloud = zipfCloud(int(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(cloud->Generate(true));
    }
    report(state, *cloud);
}
BENCHMARK(BM_GenerateDefaults)->Arg(200)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Adding the words measures each text once; with Generate, what a host pays from an empty control.
void BM_AddAndGenerateDefaults(benchmark::State &state)
{
    std::unique_ptr<TnrWordCloud> cloud;
    for (auto _ : state) {
        cloud = zipfCloud(int(state.range(0)));
        benchmark::DoNotOptimize(cloud->Generate(true));
    }
    report(state, *cloud);
}
BENCHMARK(BM_AddAndGenerateDefaults)->Arg(1000)->Unit(benchmark::kMillisecond);

void generateChartSettings(benchmark::State &state, bool flat)
{
    std::unique_ptr<TnrWordCloud> cloud;
    for (auto _ : state) {
        state.PauseTiming();
        cloud = zipfCloud(int(state.range(0)), flat);
        cloud->SetCloudShape(csEllipse);
        cloud->SetContinueFromLastWord(false);
        cloud->SetCoverage(int(state.range(1)));
        cloud->SetAutoResizeCoverage(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cloud->Generate(true));
    }
    report(state, *cloud);
}

void BM_GenerateChartSettings(benchmark::State &state)
{
    generateChartSettings(state, false);
}
BENCHMARK(BM_GenerateChartSettings)
    ->Args({200, 90})
    ->Args({1000, 90})
    ->Args({1000, 99})
    ->Args({2000, 90})
    ->Args({10000, 90})
    ->Unit(benchmark::kMillisecond);

void BM_GenerateFlatWeights(benchmark::State &state)
{
    generateChartSettings(state, true);
}
BENCHMARK(BM_GenerateFlatWeights)->Args({2000, 90})->Args({10000, 90})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool failed = false;
    if (!clouds().empty()) {
        std::printf("\nThe chart window's cloud of N codes: the words added, laid out and drawn (medians); the longest\n"
                    "stretch of the first clouds without a chance to show progress\n");
        std::printf("%8s %28s %28s %16s\n", "words", "first cloud of a window ms", "later cloud ms (the floor)",
                    "still for ms");
        for (const auto &[words, figures] : clouds()) {
            const double first = median(figures.first);
            const bool slow = words >= FirstCloudGoalWords && first > FirstCloudGoalMs;
            const bool fails = slow && figures.still >= StillGoalMs;
            failed = failed || fails;
            std::printf("%8d %28.0f %28.0f %16.0f%s\n", words, first, median(figures.later), figures.still,
                        fails ? "   FAILS its goal" : slow ? "   over 0.5 s, showing its progress" : "");
        }
        if (s_coldCloudMs >= 0) {
            // Its stillness is among its size's first clouds'.
            const bool slow = s_coldCloudWords >= FirstCloudGoalWords && s_coldCloudMs > FirstCloudGoalMs;
            const bool fails = slow && clouds()[s_coldCloudWords].still >= StillGoalMs;
            failed = failed || fails;
            std::printf("the run's very first cloud (%d codes, no text drawn or measured before) %.0f ms%s\n",
                        s_coldCloudWords, s_coldCloudMs,
                        fails ? "   FAILS its goal" : slow ? "   over 0.5 s, showing its progress" : "");
        }
        std::printf("goal: the first cloud of %d codes within %.0f ms (a window's, and the run's very first), or else "
                    "its progress shown, never still for %.0f ms or more\n",
                    FirstCloudGoalWords, FirstCloudGoalMs, StillGoalMs);
    }
    if (failed)
        std::printf("\nFAILED: a line above misses its goal\n");
    return failed ? 1 : 0;
}
