// The project settings file at project scale: a codebook of N codes in [CODES] beside the session keys.
//   BM_OpenProjectSettings   load the file and read the keys a project open reads
//   BM_SaveCodebook          replace [CODES] and write the file back
//   BM_WriteManyKeys         N keys written into one section (one per renamed variable)
// The time per line must stay flat: the reported complexity should be O(N).

#include "store/ini_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void BM_WriteManyKeys(benchmark::State &state)
{
    for (auto _ : state) {
        IniFile ini;
        for (int i = 0; i < state.range(0); ++i)
            (void)ini.writeString(u"OPERATIONS"_s, u"VAR%1"_s.arg(i), u"NEW%1"_s.arg(i));
        benchmark::DoNotOptimize(ini.toText());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteManyKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

} // namespace

BENCHMARK_MAIN();
