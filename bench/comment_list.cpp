// The comment list over the 10,000-case project, each case with a coded document of 20 kB holding 20
// codings; one case in five carries a commented coding, 2,000 comments in all:
//   BM_ReadAllMarks/N   reading the first N cases' documents into the document model and listing their
//                       marks once: the yardstick
//   BM_CommentList/N    the comment list's scan over the first N cases: every document's marks probed,
//                       the commented ones read with their coded text
// The goal: the scan within 2 times its yardstick, and linear in cases (N = 2,500, 5,000, 10,000).

#include "analysis/comment_list.h"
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
std::map<std::string, std::map<int, double>> s_figures;   // benchmark -> cases -> ms

// Every fifth variant's first coding carries a comment of memo type 2.
QByteArray variantDocument(int variant)
{
    QByteArray rtf = MakeRtf(DocumentBytes, CodingsPerDocument, quint32(variant));
    if (variant % 5 == 0)
        rtf.replace("Tulip%^0}", "Tulip%^0-200\\'a6Needs review\\'a0}");
    return rtf;
}

MemoCasesProject &project()
{
    if (!s_project) {
        QList<QByteArray> documents;
        for (int variant = 0; variant < Variants; ++variant)
            documents.append(variantDocument(variant));
        s_project = MakeCodedCasesProject(documents);
    }
    return *s_project;
}

void measure(benchmark::State &state, const char *name, const std::function<qsizetype()> &work)
{
    DbfTable &table = project().dm->Table1;
    LimitCases(table, int(state.range(0)));
    double total = 0;
    int runs = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        found = work();
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    state.counters["found"] = double(found);
    s_figures[name][int(state.range(0))] = total / runs;
}

void BM_ReadAllMarks(benchmark::State &state)
{
    measure(state, "read", [] { return ReadAllMarks(project().dm->Table1); });
}

void BM_CommentList(benchmark::State &state)
{
    measure(state, "comments", [] {
        DbfTable &table = project().dm->Table1;
        CommentScanSetup setup;
        setup.table = &table;
        setup.documents = {{u"DOC"_s, false}};
        setup.coder = u"Tulip"_s;
        setup.describeCase = [&table] { return table.asString(1); };
        setup.progress = [](int, int) { return true; };
        return ScanComments(setup).rows.size();
    });
}

} // namespace

BENCHMARK(BM_ReadAllMarks)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CommentList)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nThe comment list against reading the documents and their marks:\n%8s %14s %14s %8s %14s\n", "cases",
                "yardstick ms", "list ms", "ratio", "ms per 1000");
    for (const auto &[cases, ms] : s_figures["comments"]) {
        const double base = s_figures["read"].contains(cases) ? s_figures["read"].at(cases) : 0;
        std::printf("%8d %14.1f %14.1f %8.2f %14.1f\n", cases, base, ms, base > 0 ? ms / base : 0.0, ms * 1000 / cases);
    }
    s_project.reset();
    return 0;
}
