// Writing a table of 10,000 observations by 50 variables (whole numbers, decimals, labelled answers, dates,
// short texts and one long text) as Stata 113, 117 and 118 files and as an SPSS file, and reading each
// Stata file back value by value; the read reports how much the process's peak memory grew.

#include "exchange/spss_export.h"
#include "exchange/stata_file.h"
#include "store/project/data_module.h"
#include "counting_answerer.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Observations = 10000;
constexpr int Variables = 50;

ExportTable MakeTable()
{
    static const QStringList answers{u"agree"_s, u"disagree"_s, u"neutral"_s, u"no answer"_s};
    ExportTable grid(Observations + 1);
    for (int v = 0; v < Variables; ++v)
        grid[0].append(u"variable %1"_s.arg(v));
    for (int r = 1; r <= Observations; ++r) {
        QStringList &row = grid[r];
        row.reserve(Variables);
        for (int v = 0; v < Variables; ++v) {
            switch (v % 6) {
            case 0:
                row.append(QString::number((r * 7 + v) % 90000));
                break;
            case 1:
                row.append(QString::number((r % 1000) / 8.0, 'f', 3));
                break;
            case 2:
                row.append(answers.at((r + v) % answers.size()));
                break;
            case 3:
                row.append(QDate(1990, 1, 1).addDays((r * 13 + v) % 12000).toString(u"MM/dd/yyyy"_s));
                break;
            case 4:
                row.append(u"case %1 note %2"_s.arg(r).arg(v));
                break;
            default:
                row.append(v == 5 ? u"A long remark of case %1: "_s.arg(r) + QString(180, u'x')
                                  : QString::number(r % 100));
                break;
            }
        }
    }
    return grid;
}

const ExportTable &Table()
{
    static const ExportTable table = MakeTable();
    return table;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_WriteStata(benchmark::State &state)
{
    QTemporaryDir dir;
    const ExportTable &grid = Table();
    for (auto _ : state) {
        TStataObj stata;
        if (!stata.ExportGrid(grid, dir.filePath(u"table.dta"_s), 150, int(state.range(0))))
            state.SkipWithError("export failed");
    }
    state.counters["bytes"] = double(QFile(dir.filePath(u"table.dta"_s)).size());
}

void BM_ReadStata(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"table.dta"_s);
    {
        TStataObj stata;
        stata.ExportGrid(Table(), file, 150, int(state.range(0)));
    }
    const long before = PeakKilobytes();
    std::int64_t values = 0;
    for (auto _ : state) {
        TStataObj stata;
        if (!stata.OpenFile(file)) {
            state.SkipWithError("open failed");
            break;
        }
        for (stata.First(); !stata.AtEnd; stata.Next()) {
            for (int v = 0; v < stata.VarCount; ++v) {
                benchmark::DoNotOptimize(stata.GetValue(v));
                ++values;
            }
        }
    }
    state.counters["values"] = double(values);
    state.counters["peak_growth_kB"] = double(PeakKilobytes() - before);
}

void BM_WriteSpss(benchmark::State &state)
{
    QTemporaryDir dir;
    const ExportTable &grid = Table();
    for (auto _ : state) {
        if (!ExportGridToSpss(grid, dir.filePath(u"table.sav"_s)))
            state.SkipWithError("export failed");
    }
    state.counters["bytes"] = double(QFile(dir.filePath(u"table.sav"_s)).size());
}

} // namespace

BENCHMARK(BM_WriteStata)->Arg(8)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReadStata)->Arg(8)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_WriteSpss)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramShortDateFormat = u"MM/dd/yyyy"_s;
    ProgramDateSeparator = u'/';
    CountingAnswerer answerer;
    SetPromptAnswerer(&answerer);
    Table();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetPromptAnswerer(nullptr);
    return answerer.messages == 0 ? 0 : 1;
}
