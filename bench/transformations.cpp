// Variable transformations at project scale: 10,000 cases with about 20 kB of memo each (201 MB in all).
//   BM_CopyFiles           copying the table and memo files, as cp would: the yardstick
//   BM_RealToInteger       "Real -> Integer" in place (the files copied aside included)
//   BM_StringToNominal     "String -> Nominal/Ordinal" in place
//   BM_DocumentToString    "Document -> String" into a new variable
// The goals: the two in-place kinds within three times the copy; Document -> String under 5 s.

#include "casevars/document_conversions.h"
#include "casevars/variable_commands.h"
#include "casevars/variable_transform.h"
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

constexpr int CaseCount = MemoCasesProject::CaseCount;
constexpr int MemoBytes = MemoCasesProject::MemoBytes;


struct Project : MemoCasesProject
{
    Project()
        : MemoCasesProject(u"SCORE,DOUBLE,8,2,NULL;DOC,BINARY,10,0;"_s,
                           [](DbfTable &table, int number, const QByteArray &memo) {
                               static const QByteArray document = "{\\rtf1\\ansi " + memo.left(3000) + "}";
                               return table.setValue(4, number / 7.0) && table.setBlob(5, document);
                           })
    {
    }
};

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

template <typename Run>
void timeRuns(benchmark::State &state, const std::string &name, Run run)
{
    Project &p = project();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!p.ok || !run())
            state.SkipWithError("the transformation failed");
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, name, total, runs);
}

void BM_RealToInteger(benchmark::State &state)
{
    BenchWindow window;
    bool integer = false;
    timeRuns(state, "real-integer", [&] {
        // Back and forth: Real -> Integer, then Integer -> Real, each timed.
        TransformRequest request;
        request.source = u"SCORE"_s;
        request.kind = integer ? TransformKind::IntegerToReal : TransformKind::RealToInteger;
        integer = !integer;
        return TransformVariable(window, request) == TransformOutcome::Done;
    });
}

void BM_StringToNominal(benchmark::State &state)
{
    BenchWindow window;
    bool nominal = false;
    timeRuns(state, "string-nominal", [&] {
        TransformRequest request;
        request.source = u"NAME"_s;
        request.kind = nominal ? TransformKind::NominalToString : TransformKind::ToNominal;
        nominal = !nominal;
        return TransformVariable(window, request) == TransformOutcome::Done;
    });
}

void BM_DocumentToString(benchmark::State &state)
{
    BenchWindow window;
    timeRuns(state, "document-string", [&] {
        DocToStringRequest request;
        request.source = u"DOC"_s;
        request.newName = u"DOCTEXT"_s;
        const bool done = DocumentToString(window, request) == TransformOutcome::Done;
        return done && DeleteVariableList(window, {u"DOCTEXT"_s}).ok;
    });
}

} // namespace

BENCHMARK(BM_CopyFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RealToInteger)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_StringToNominal)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_DocumentToString)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto &values = means();
    const double copy = values.contains("copy") ? values.at("copy") : 0;
    std::printf("\n%d cases, %.0f MB of memo; copying table and memo: %.1f ms\n", CaseCount,
                double(CaseCount) * MemoBytes / 1e6, copy);
    for (const char *name : {"real-integer", "string-nominal"}) {
        if (!values.contains(name) || copy <= 0)
            continue;
        const double ms = values.at(name);
        std::printf("%-16s %8.1f ms   ratio to copy %.2f (%s)\n", name, ms, ms / copy,
                    ms <= 3 * copy ? "within three times" : "above three times");
    }
    if (values.contains("document-string"))
        std::printf("%-16s %8.1f ms   %s 5 s\n", "document-string", values.at("document-string"),
                    values.at("document-string") < 5000 ? "under" : "over");
    return 0;
}
