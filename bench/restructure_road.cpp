// Structure changes on the restructure road at project scale: 10,000 cases with about 20 kB of memo each
// (201 MB in all).
//   BM_CopyFiles          copying the table and memo files, as cp would: the yardstick
//   BM_AddVariable        adding a variable
//   BM_RenameVariable     renaming a variable (the table, the label file, the settings)
//   BM_DeleteVariable     deleting a variable
// Each change is timed from the command's start until the window is back at the case, the variables read
// again. The goal: within twice the copy, and under 3 s.

#include "casevars/restructure_road.h"
#include "casevars/variable_commands.h"
#include "casevars/variables_window.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench_variables_window.h"
#include "copy_yardstick.h"
#include "memo_cases.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Both figures come from the shared project, so the size main prints and the record
// BM_DeleteVariable expects follow the data if it is resized.
constexpr int CaseCount = MemoCasesProject::CaseCount;
constexpr int MemoBytes = MemoCasesProject::MemoBytes;


using Project = MemoCasesProject;

// The project is built on the first call, inside whichever benchmark runs first and so after main
// has made the application object. Every benchmark works on this one instance, so a change that
// one leaves in the table is met by the next.
Project &project()
{
    static Project shared;
    return shared;
}

void BM_CopyFiles(benchmark::State &state)
{
    Project &p = project();
    CopyFilesYardstick(state, p.ok, {DataFile, p.memoFile});
}

// Timed in BM_AddVariable but only preparation in BM_DeleteVariable. When Restructure returns
// false, Finish is not called.
bool addExtra(BenchWindow &window)
{
    RestructureRoad road(window, {.fieldPositionsChange = false, .closeIndexes = true, .fullReopen = true});
    if (!road.Restructure(u"EXTRA,I,4,0,NULL"_s, QString(), QString()))
        return false;
    road.Finish();
    return true;
}

void BM_AddVariable(benchmark::State &state)
{
    Project &p = project();
    BenchWindow window;
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!p.ok || !addExtra(window))
            state.SkipWithError("add failed");
        // Nanoseconds to milliseconds, read before the clean-up below so that deleting EXTRA again
        // stays out of the sum.
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        // EXTRA has to go before the next iteration adds a variable of the same name.
        state.PauseTiming();
        (void)DeleteVariableList(window, {u"EXTRA"_s});
        state.ResumeTiming();
    }
    record(state, "add", total, runs);
}

void BM_RenameVariable(benchmark::State &state)
{
    Project &p = project();
    BenchWindow window;
    double total = 0;
    int runs = 0;
    bool renamed = false;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // The direction alternates, AGE to AGE2 and then back, so each iteration finds the name it
        // expects without an untimed step to undo the last one.
        const bool ok = renamed ? RenameVariableCommand(window, u"AGE2"_s, u"AGE"_s) == RenameOutcome::Renamed
                                : RenameVariableCommand(window, u"AGE"_s, u"AGE2"_s) == RenameOutcome::Renamed;
        if (!p.ok || !ok)
            state.SkipWithError("rename failed");
        renamed = !renamed;
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "rename", total, runs);
}

void BM_DeleteVariable(benchmark::State &state)
{
    Project &p = project();
    BenchWindow window;
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each deletion needs a fresh EXTRA, added while the benchmark's timing is paused and
        // before the clock starts.
        const bool added = p.ok && addExtra(window);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        if (!added || !DeleteVariableList(window, {u"EXTRA"_s}).ok)
            state.SkipWithError("delete failed");
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        // The deletion must end on the middle case, record 5,000 of 10,000. The clock has been
        // read by now, so this check is not in the total.
        if (DM->Table1.recordNumber() != CaseCount / 2)
            state.SkipWithError("not back at the case");
    }
    record(state, "delete", total, runs);
}

} // namespace

BENCHMARK(BM_CopyFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_AddVariable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
// An even number of iterations, so a full run ends with the variable called AGE again.
BENCHMARK(BM_RenameVariable)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_DeleteVariable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto &values = means();
    // Zero when no copy was recorded, for instance when a filter left it out. The loop below then
    // prints nothing, as the ratio would have no divisor.
    const double copy = values.contains("copy") ? values.at("copy") : 0;
    std::printf("\n%d cases, %.0f MB of memo; copying table and memo: %.1f ms\n", CaseCount,
                double(CaseCount) * MemoBytes / 1e6, copy);
    for (const char *name : {"add", "rename", "delete"}) {
        if (!values.contains(name) || copy <= 0)
            continue;
        const double ms = values.at(name);
        // The two verdicts are independent: 2,900 ms against a copy of 1,000 ms prints a ratio of
        // 2.90, "above twice", yet "under 3 s".
        std::printf("%-7s %8.1f ms   ratio to copy %.2f (%s), %s 3 s\n", name, ms, ms / copy,
                    ms <= 2 * copy ? "within twice" : "above twice", ms < 3000 ? "under" : "over");
    }
    // A missed goal shows only in the printed text, not in the exit code.
    return 0;
}
