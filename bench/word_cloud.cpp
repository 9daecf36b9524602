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
// Counters: the words placed and the coverage the layout ended with; heavy_left_out how many of the 20
// heaviest words were left out, order_broken 1 when a word was left out while a lighter one was placed
// (both must be 0).

#include "analysis/forms/word_cloud.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <memory>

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
    return 0;
}
