// Coding frequency over the 10,000-case project, each case with a coded document of 20 kB holding 20
// codings of the 200 codes besides its memo:
//   BM_ScanAllMarks/N      listing the mark names of the first N cases' stored documents once: the
//                          yardstick of the count without coverage
//   BM_ReadAllMarks/N      reading the first N cases' documents into the document model and listing their
//                          marks once: the slow yardstick of the count with coverage
//   BM_ConvertAll/N        reading the first N cases' documents from the case table and converting them by
//                          RtfToPlainText once: the fast yardstick of the count with coverage
//   BM_Frequency/N         the count of all 200 codes over the first N cases (the table filtered to them)
//   BM_FrequencyCoverage/N the same with the words each code covers ("modelled": the documents that had to
//                          be read into the document model rather than flat)
// The goal: each count within 2 times its (fast) yardstick, and linear in cases (N = 2,500, 5,000, 10,000).

#include "analysis/coding_frequency.h"
#include "platform/table/dbf_table.h"
#include "store/coding/coding_marks.h"

#include "coded_cases.h"
#include "plain_text_floor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int DocumentBytes = 20000;
constexpr int CodingsPerDocument = 20;
constexpr int Variants = 50;
constexpr int Codes = 200;

std::unique_ptr<MemoCasesProject> s_project;
std::map<std::string, std::map<int, double>> s_figures;   // benchmark -> cases -> ms

// A coded document whose codes are spread over the 200: variant v uses Code(20 v) to Code(20 v + 19).
QByteArray variantDocument(int variant)
{
    QString rtf = QString::fromLatin1(MakeRtf(DocumentBytes, CodingsPerDocument, quint32(variant)));
    static const QRegularExpression codeName(u"(bkmk(?:start|end) )Code(\\d+):"_s);
    QString spread;
    qsizetype last = 0;
    for (auto it = codeName.globalMatch(rtf); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int code = (match.captured(2).toInt() + CodingsPerDocument * variant) % Codes;
        spread += rtf.mid(last, match.capturedStart() - last) + match.captured(1) + u"Code"_s + QString::number(code)
                  + u':';
        last = match.capturedEnd();
    }
    spread += rtf.mid(last);
    return spread.toLatin1();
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

// Runs work once per iteration, timing it, and keeps the mean for the summary.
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

void BM_ScanAllMarks(benchmark::State &state)
{
    measure(state, "scan", [] {
        DbfTable &table = project().dm->Table1;
        const int field = table.fieldIndex(u"DOC"_s);
        qsizetype marks = 0;
        for (bool more = table.first(); more && !table.eof(); more = table.next()) {
            QStringList names;
            GetBookmarkNames(table.blob(field), names);
            marks += names.size();
        }
        return marks;
    });
}

void BM_ReadAllMarks(benchmark::State &state)
{
    measure(state, "read", [] { return ReadAllMarks(project().dm->Table1); });
}

void BM_ConvertAll(benchmark::State &state)
{
    measure(state, "convert", [] { return ConvertEveryPlainText(project().dm->Table1, -1); });
}

int s_modelled = 0;   // documents of the last count read into the document model

qsizetype count(bool coverage)
{
    QList<FrequencyCode> codes;
    for (int code = 0; code < Codes; ++code)
        codes.append({u"\\"_s, u"Code%1"_s.arg(code), QString()});
    FrequencyCounter counter(codes);
    CodingFrequencySetup setup;
    setup.table = &project().dm->Table1;
    setup.documents = {{u"DOC"_s, false}};
    setup.coverage = coverage;
    setup.scope.coder = u"Tulip"_s;
    setup.progress = [](int, int) { return true; };
    s_modelled = RunCodingFrequency(counter, setup).documentsModelled;
    return counter.totals().codings;
}

void BM_Frequency(benchmark::State &state)
{
    measure(state, "count", [] { return count(false); });
}

void BM_FrequencyCoverage(benchmark::State &state)
{
    measure(state, "coverage", [] { return count(true); });
    state.counters["modelled"] = s_modelled;
}

void summary(const char *title, const char *yardstick, const char *work)
{
    std::printf("\n%s\n%8s %14s %14s %8s %14s\n", title, "cases", "yardstick ms", "count ms", "ratio", "ms per 1000");
    for (const auto &[cases, ms] : s_figures[work]) {
        const double base = s_figures[yardstick].contains(cases) ? s_figures[yardstick].at(cases) : 0;
        std::printf("%8d %14.1f %14.1f %8.2f %14.1f\n", cases, base, ms, base > 0 ? ms / base : 0.0, ms * 1000 / cases);
    }
}

} // namespace

BENCHMARK(BM_ScanAllMarks)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Frequency)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReadAllMarks)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ConvertAll)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FrequencyCoverage)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary("Without coverage, against listing the stored marks:", "scan", "count");
    summary("With coverage, against reading the documents and their marks:", "read", "coverage");
    summary("With coverage, against reading the documents and converting them by RtfToPlainText:", "convert",
            "coverage");
    s_project.reset();
    return 0;
}
