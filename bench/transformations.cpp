// Variable transformations at project scale: 10,000 cases with about 20 kB of memo each (201 MB in all).
//   BM_TransformsAgainstCopy   in turn, round after round: copying the table and memo files, as cp would
//                              (the yardstick); "Real -> Integer" and back in place (the files copied
//                              aside included); "String -> Nominal/Ordinal" and back in place. Medians.
//   BM_DocumentToString    "Document -> String" into a new variable
// The goals: the two in-place kinds within three times the copy; Document -> String under 5 s.

#include "median.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Times changes to the variables of one generated project and prints how the in-place ones compare
// with a plain file copy. Both benchmarks work on the project that project() builds at its first
// call, so each must leave the variables as the next round expects them: a conversion is followed
// by its reverse, and a new variable is deleted again. The times collect under string keys in
// means(), and main reads them back by the same keys once the benchmarks have run. A key that was
// never filled leaves its line out of the printout.
constexpr int CaseCount = MemoCasesProject::CaseCount;
constexpr int MemoBytes = MemoCasesProject::MemoBytes;


struct Project : MemoCasesProject
{
    Project()
        : MemoCasesProject(u"SCORE,DOUBLE,8,2,NULL;DOC,BINARY,10,0;"_s,
                           [](DbfTable &table, int number, const QByteArray &memo) {
                               // Being static, the document is built from the memo of the first
                               // call alone, and every case stores that same text of at most 3,000
                               // memo bytes.
                               static const QByteArray document = "{\\rtf1\\ansi " + memo.left(3000) + "}";
                               // Dividing by 7 gives most cases a fraction, such as 10 / 7.0 =
                               // 1.428..., so SCORE is not a column of whole numbers. The
                               // positions 4 and 5 must match SCORE and DOC in the table's field
                               // order.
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

// Milliseconds of one run of step.
template <typename Step>
double timed(Step step, bool &ok)
{
    QElapsedTimer clock;
    clock.start();
    // The step stands before ok so that it runs even after an earlier failure; the other way
    // round, && would skip it and a near-zero time would enter the median. Once false, ok stays
    // false.
    ok = step() && ok;
    return double(clock.nsecsElapsed()) / 1e6;
}

// The copy of the table and memo, Real -> Integer (and back) and String -> Nominal (and back) in turn,
// round after round; the medians are kept.
void BM_TransformsAgainstCopy(benchmark::State &state)
{
    Project &p = project();
    if (!p.ok) {
        state.SkipWithError("the project could not be made");
        return;
    }
    BenchWindow window;
    const QStringList files{DataFile, p.memoFile};
    const auto transform = [&window](const QString &source, TransformKind kind) {
        TransformRequest request;
        request.source = source;
        request.kind = kind;
        return TransformVariable(window, request) == TransformOutcome::Done;
    };
    std::vector<double> copies;
    std::vector<double> integers;
    std::vector<double> nominals;
    bool ok = true;
    for (auto _ : state) {
        copies.push_back(timed([&] {
            bool copied = true;
            for (const QString &file : files) {
                // QFile::copy does not overwrite, so a copy left by an interrupted run would make
                // it fail.
                QFile::remove(file + u".copy"_s);
                copied = QFile::copy(file, file + u".copy"_s) && copied;
            }
            return copied;
        }, ok));
        // Removed outside the timed step, so the yardstick does not pay for deleting the copies.
        for (const QString &file : files)
            QFile::remove(file + u".copy"_s);
        // Each direction is a sample of its own: five rounds give 5 copy times but 10 for each
        // pair, and the median is that of one conversion, not of a round trip. The reverse must
        // follow at once, since the next round starts from a real SCORE and a string NAME.
        integers.push_back(timed([&] { return transform(u"SCORE"_s, TransformKind::RealToInteger); }, ok));
        integers.push_back(timed([&] { return transform(u"SCORE"_s, TransformKind::IntegerToReal); }, ok));
        nominals.push_back(timed([&] { return transform(u"NAME"_s, TransformKind::ToNominal); }, ok));
        nominals.push_back(timed([&] { return transform(u"NAME"_s, TransformKind::NominalToString); }, ok));
    }
    if (!ok)
        state.SkipWithError("a step failed");
    means()["copy"] = median(copies);
    means()["real-integer"] = median(integers);
    means()["string-nominal"] = median(nominals);
}

template <typename Run>
void timeRuns(benchmark::State &state, const std::string &name, Run run)
{
    // Fetched before the loop, so building the project at the first call stays out of the measured
    // time.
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

void BM_DocumentToString(benchmark::State &state)
{
    BenchWindow window;
    timeRuns(state, "document-string", [&] {
        DocToStringRequest request;
        request.source = u"DOC"_s;
        request.newName = u"DOCTEXT"_s;
        const bool done = DocumentToString(window, request) == TransformOutcome::Done;
        // The deletion frees the name for the next run and counts in the time held against the 5 s
        // goal.
        return done && DeleteVariableList(window, {u"DOCTEXT"_s}).ok;
    });
}

} // namespace

BENCHMARK(BM_TransformsAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_DocumentToString)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto &values = means();
    // Zero stands for no copy time, as when a filter left that benchmark out; the loop below then
    // prints no ratio instead of dividing by zero.
    const double copy = values.contains("copy") ? values.at("copy") : 0;
    std::printf("\n%d cases, %.0f MB of memo; copying table and memo: %.1f ms\n", CaseCount,
                double(CaseCount) * MemoBytes / 1e6, copy);
    for (const char *name : {"real-integer", "string-nominal"}) {
        if (!values.contains(name) || copy <= 0)
            continue;
        const double ms = values.at(name);
        // With a copy of 100 ms, a conversion of 250 ms prints 2.50 and is within the goal, which
        // ends at 300 ms.
        std::printf("%-16s %8.1f ms   ratio to copy %.2f (%s)\n", name, ms, ms / copy,
                    ms <= 3 * copy ? "within three times" : "above three times");
    }
    if (values.contains("document-string"))
        std::printf("%-16s %8.1f ms   %s 5 s\n", "document-string", values.at("document-string"),
                    values.at("document-string") < 5000 ? "under" : "over");
    // A missed goal shows only in the printed text; the exit code stays 0.
    return 0;
}
