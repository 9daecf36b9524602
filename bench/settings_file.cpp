// The project settings file at project scale: a codebook of N codes in [CODES] beside the session keys.
//   BM_OpenProjectSettings   load the file and read the keys a project open reads
//   BM_SaveCodebook          replace [CODES] and write the file back
//   BM_WriteManyKeys         N keys written into one section (one per renamed variable)
// The time per line must stay flat: the reported complexity should be O(N).
// Then the keys written side by side with their floor, in interleaved rounds: the same N lines made
// and joined into the file's text with no settings file at all (what any writer of them must do).
// The time per key of both, at 1K and 64K keys, and how it grows.

#include "store/ini_file.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "median.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QStringList codebookLines(int codes)
{
    QStringList lines;
    lines.reserve(codes + codes / 20 + 1);
    for (int i = 0; i < codes; ++i) {
        if (i % 20 == 0)
            lines.append(u"Category %1\t0\tA category\u2020with two lines\t255"_s.arg(i / 20));
        lines.append(u"\\Code %1\tDescription of code %1\t0-1\tkeyword\t%2\t3\t\t"_s.arg(i).arg(i * 97 % 16777215));
    }
    return lines;
}

QString settingsFile(const QTemporaryDir &dir, int codes)
{
    IniFile ini(dir.filePath(u"TesseraProj.nvj"_s));
    for (int i = 0; i < 30; ++i)
        (void)ini.writeString(u"OPTIONS"_s, u"Key %1"_s.arg(i), u"Value %1"_s.arg(i));
    (void)ini.setSectionLines(u"CODES"_s, codebookLines(codes));
    if (!ini.save())
        return QString();
    return ini.fileName();
}

void BM_OpenProjectSettings(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = settingsFile(dir, int(state.range(0)));
    for (auto _ : state) {
        IniFile ini(file);
        if (!ini.load())
            state.SkipWithError("load failed");
        for (int i = 0; i < 30; ++i)
            benchmark::DoNotOptimize(ini.readString(u"options"_s, u"KEY %1"_s.arg(i)));
        benchmark::DoNotOptimize(ini.sectionLines(u"CODES"_s));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenProjectSettings)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

void BM_SaveCodebook(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = settingsFile(dir, int(state.range(0)));
    const QStringList lines = codebookLines(int(state.range(0)));
    for (auto _ : state) {
        IniFile ini(file);
        if (!ini.load() || !ini.setSectionLines(u"CODES"_s, lines) || !ini.save())
            state.SkipWithError("save failed");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveCodebook)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

QString WriteKeys(int keys)
{
    IniFile ini;
    for (int i = 0; i < keys; ++i)
        (void)ini.writeString(u"OPERATIONS"_s, u"VAR%1"_s.arg(i), u"NEW%1"_s.arg(i));   // valid names: written
    return ini.toText();
}

void BM_WriteManyKeys(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteKeys(int(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteManyKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// The floor of writing keys: the same lines made and joined, nothing looked up.
QString JoinKeys(int keys)
{
    QStringList lines;
    lines.reserve(keys + 1);
    lines.append(u"[OPERATIONS]"_s);
    for (int i = 0; i < keys; ++i)
        lines.append(u"VAR%1"_s.arg(i) + u'=' + u"NEW%1"_s.arg(i));
    return lines.join(u'\n') + u'\n';
}

void CompareWithFloor()
{
    constexpr int Rounds = 6;
    const int sizes[] = {1 << 10, 1 << 12, 1 << 14, 1 << 16};
    std::printf("\nKeys written into one section against the floor (the same lines made and joined), ns per key,\n"
                "medians of %d interleaved rounds\n  %8s %12s %12s %8s\n",
                Rounds, "keys", "settings", "floor", "ratio");
    double first[2] = {};
    double last[2] = {};
    for (const int keys : sizes) {
        std::vector<double> writer;
        std::vector<double> floor;
        const int repeats = std::max(1, (1 << 16) / keys);
        for (int round = 0; round < Rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            for (int r = 0; r < repeats; ++r)
                benchmark::DoNotOptimize(WriteKeys(keys));
            writer.push_back(double(timer.nsecsElapsed()) / repeats / keys);
            timer.restart();
            for (int r = 0; r < repeats; ++r)
                benchmark::DoNotOptimize(JoinKeys(keys));
            floor.push_back(double(timer.nsecsElapsed()) / repeats / keys);
        }
        const double w = median(writer);
        const double f = median(floor);
        std::printf("  %8d %12.1f %12.1f %8.2f\n", keys, w, f, w / f);
        if (keys == sizes[0]) {
            first[0] = w;
            first[1] = f;
        }
        last[0] = w;
        last[1] = f;
    }
    std::printf("  time per key from 1K to 64K keys: settings %.2fx, floor %.2fx (goal: settings 1.0-1.2x)\n",
                last[0] / first[0], last[1] / first[1]);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CompareWithFloor();
    return 0;
}
