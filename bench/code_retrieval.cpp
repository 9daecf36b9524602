// Code retrieval over the 10,000-case project, each case with a coded document of 20 kB holding 20
// codings (Code0 to Code19) besides its memo:
//   BM_ReadAllMarks/N      reading the first N cases' documents into the document model and listing their
//                          marks once: the yardstick
//   BM_RetrieveOverlap/N   all codings of Code0 to Code4 that overlap a coding of Code5 to Code9, over
//                          the first N cases (the table filtered to them)
// The goal: the retrieval within 3 times the yardstick, and linear in cases (N = 2,500, 5,000, 10,000).

#include "analysis/code_retrieval.h"
#include "platform/table/dbf_table.h"

#include "coded_cases.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int DocumentBytes = 20000;
constexpr int CodingsPerDocument = 20;
constexpr int Variants = 50;

std::unique_ptr<MemoCasesProject> s_project;
std::map<int, double> s_yardstick;   // cases -> ms
std::map<int, double> s_retrieval;

MemoCasesProject &project()
{
    if (!s_project) {
        QList<QByteArray> documents;
        for (int seed = 0; seed < Variants; ++seed)
            documents.append(MakeRtf(DocumentBytes, CodingsPerDocument, quint32(seed)));
        s_project = MakeCodedCasesProject(documents);
    }
    return *s_project;
}

void record(benchmark::State &state, std::map<int, double> &figures, double totalMs, int runs)
{
    figures[int(state.range(0))] = totalMs / runs;
}

void BM_ReadAllMarks(benchmark::State &state)
{
    DbfTable &table = project().dm->Table1;
    LimitCases(table, int(state.range(0)));
    double total = 0;
    int runs = 0;
    qsizetype marks = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        marks += ReadAllMarks(table);
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    benchmark::DoNotOptimize(marks);
    record(state, s_yardstick, total, runs);
}

void BM_RetrieveOverlap(benchmark::State &state)
{
    DbfTable &table = project().dm->Table1;
    LimitCases(table, int(state.range(0)));
    CodeRetrievalQuery query;
    query.codes = {u"Code0"_s, u"Code1"_s, u"Code2"_s, u"Code3"_s, u"Code4"_s};
    query.condition1 = CodingCondition{false, CodingRelation::Overlapping,
                                       {u"Code5"_s, u"Code6"_s, u"Code7"_s, u"Code8"_s, u"Code9"_s}};
    CodeRetrievalSetup setup;
    setup.table = &table;
    setup.documents = {{u"DOC"_s, false}};
    setup.addedVariables = {u"NAME"_s};
    setup.describeCase = [&table] { return table.asString(1); };
    setup.progress = [](int, int) { return true; };
    double total = 0;
    int runs = 0;
    qsizetype hits = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const CodeRetrievalResult result = RunCodeRetrieval(query, setup);
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        hits = result.hits.size();
    }
    state.counters["hits"] = double(hits);
    record(state, s_retrieval, total, runs);
}

} // namespace

BENCHMARK(BM_ReadAllMarks)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RetrieveOverlap)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%8s %14s %14s %8s %14s\n", "cases", "marks read ms", "retrieval ms", "ratio", "ms per 1000");
    for (const auto &[cases, retrieval] : s_retrieval) {
        const double yardstick = s_yardstick.contains(cases) ? s_yardstick.at(cases) : 0;
        std::printf("%8d %14.1f %14.1f %8.2f %14.1f\n", cases, yardstick, retrieval,
                    yardstick > 0 ? retrieval / yardstick : 0.0, retrieval * 1000 / cases);
    }
    s_project.reset();
    return 0;
}
