// Adding and deleting cases at project scale: 10,000 cases with about 20 kB of memo each (201 MB in all).
//   BM_CopyFiles      copying the table and memo files, as cp would: the yardstick
//   BM_AddCase        adding one case with a value and a memo, and showing it (made current, read back)
//   BM_DeleteCases    deleting 100 cases and packing the table
// The goal: adding a case is instant; the delete with its pack within twice the copy.

#include "casevars/case_commands.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "copy_yardstick.h"
#include "memo_cases.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Times the case commands against a plain file copy on one shared project. Each benchmark passes
// its figures on under a short name, and main looks up "copy", "add" and "delete" in means() to
// print the ratios. The add and delete benchmarks keep their own clock beside the library's
// timing, and their changes stay in the table for whatever runs next.
constexpr int CaseCount = MemoCasesProject::CaseCount;
constexpr int MemoBytes = MemoCasesProject::MemoBytes;

using Project = MemoCasesProject;

// Built at the first call, so the first benchmark to run sets it up before its timed loop.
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

void BM_AddCase(benchmark::State &state)
{
    Project &p = project();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The memo's text travels in this waiting file, not in input.rows, where NOTE is left
        // empty. It is written and closed before the clock starts, so that the append finds it
        // complete.
        QFile memo(WaitingFile(p.dir.path(), u"NOTE"_s));
        (void)memo.open(QIODevice::WriteOnly);
        memo.write(QByteArray(MemoBytes, 'm'));
        memo.close();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        NewCaseInput input;
        input.waitingFolder = p.dir.path();
        input.rows = {{u"NAME"_s, u"Added"_s}, {u"AGE"_s, u"42"_s}, {u"NOTE"_s, QString()}};
        const NewCaseResult result = AppendNewCase(input);
        // The order matters: the two reads apply to the current record, so the move to the new
        // case comes first. All of this is inside the timed span.
        const bool shown = result.appended && DM->Table1.gotoRecord(result.recordNumber)
                           && DM->Table1.asString(u"NAME"_s).trimmed() == u"Added"_s
                           && DM->Table1.asString(u"NOTE"_s).size() == MemoBytes;
        if (!p.ok || !shown)
            state.SkipWithError("add failed");
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "add", total, runs);
}

void BM_DeleteCases(benchmark::State &state)
{
    Project &p = project();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QList<int> records;
        // Spreads the deletions over records 1, 38, 75 up to 3664, without duplicates. Later
        // iterations use the same numbers on the table the previous one left.
        for (int i = 0; i < 100; ++i)
            records << 1 + i * 37;
        QElapsedTimer clock;
        clock.start();
        const DeleteCasesResult result = DeleteCases(records);
        if (!p.ok || result.deleted != 100)
            state.SkipWithError("delete failed");
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "delete", total, runs);
}

} // namespace

// Benchmarks run in the order registered here, so the copy is measured before five additions and
// three rounds of 100 deletions change the table.
BENCHMARK(BM_CopyFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_AddCase)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_DeleteCases)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto &values = means();
    // Without a copy time, as when a filter skips it, this is 0 and the loop below prints no ratio
    // instead of dividing by it.
    const double copy = values.contains("copy") ? values.at("copy") : 0;
    std::printf("\n%d cases, %.0f MB of memo; copying table and memo: %.1f ms\n", CaseCount,
                double(CaseCount) * MemoBytes / 1e6, copy);
    for (const char *name : {"add", "delete"}) {
        if (!values.contains(name) || copy <= 0)
            continue;
        const double ms = values.at(name);
        std::printf("%-7s %8.1f ms   ratio to copy %.2f (%s)\n", name, ms, ms / copy,
                    ms <= 2 * copy ? "within twice" : "above twice");
    }
    return 0;
}
