// The word-cloud layout at the size of a chart window.
//   BM_GenerateDefaults        Generate (True) of N words with Zipf weights in an 800 x 600 control at the
//                              control's defaults (rectangle, coverage 60, each word going on from the last);
//                              1,000 words must take less than 100 ms.
//   BM_AddAndGenerateDefaults  the same from an empty control: adding the words, then Generate.
//   BM_GenerateChartSettings   the same words with the chart window's settings: an ellipse, every word
//                              starting at the centre, the coverage given (90, 99) and lowered by retries.
// Counters: the words placed and the coverage the layout ended with.

#include "analysis/forms/word_cloud.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TnrWordCloud> zipfCloud(int words)
{
    auto cloud = std::make_unique<TnrWordCloud>();
    cloud->resize(800, 600);
    cloud->Layout().SetRandom(std::make_unique<SeededWordRandom>(2024));
    for (int i = 0; i < words; ++i)
        cloud->AddWord(u"word%1"_s.arg(i), std::max(100000 / (i + 1), 1));
    return cloud;
}

void report(benchmark::State &state, const TnrWordCloud &cloud)
{
    state.counters["placed"] = cloud.Layout().PlacedCount();
    state.counters["left_out"] = cloud.Layout().NotPlacedCount();
    state.counters["coverage"] = cloud.Layout().WorkingCoverage();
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

void BM_GenerateChartSettings(benchmark::State &state)
{
    std::unique_ptr<TnrWordCloud> cloud;
    for (auto _ : state) {
        state.PauseTiming();
        cloud = zipfCloud(int(state.range(0)));
        cloud->SetCloudShape(csEllipse);
        cloud->SetContinueFromLastWord(false);
        cloud->SetCoverage(int(state.range(1)));
        cloud->SetAutoResizeCoverage(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cloud->Generate(true));
    }
    report(state, *cloud);
}
BENCHMARK(BM_GenerateChartSettings)
    ->Args({200, 90})
    ->Args({1000, 90})
    ->Args({1000, 99})
    ->Args({2000, 90})
    ->Args({10000, 90})
    ->Unit(benchmark::kMillisecond);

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
