// Writing a table of 10,000 observations by 50 variables (whole numbers, decimals, labelled answers, dates,
// short texts and one long text) as Stata 113, 117 and 118 files and as an SPSS file, and reading each
// Stata file back value by value; the read reports how much the process's peak memory grew. Against them:
// python3 pandas.read_stata of the same Stata files and DataFrame.to_stata of what it read (Stata 8 files
// written by pandas as format 114, the nearest it writes). Both sides are timed the same way: in-process,
// the best of three runs, neither counting a process's start (Python's start and pandas' import are not
// counted, nor is ours). The last lines print both sides and their ratios.

#include "exchange/spss_export.h"
#include "exchange/stata_file.h"
#include "store/project/data_module.h"
#include "counting_answerer.h"
#include "python_peer.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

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

// The best of three runs of each side, as pandas' side is timed.
double best(const std::vector<double> &runs)
{
    return runs.empty() ? 0 : *std::min_element(runs.cbegin(), runs.cend());
}

// The milliseconds of each side, by what and the Stata version.
struct Times
{
    double ours = 0;
    double pandas = -1;   // -1: pandas did not run
};
std::map<std::pair<std::string, int>, Times> &times()
{
    static std::map<std::pair<std::string, int>, Times> kept;
    return kept;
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
    std::vector<double> runs;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TStataObj stata;
        if (!stata.ExportGrid(grid, dir.filePath(u"table.dta"_s), 150, int(state.range(0))))
            state.SkipWithError("export failed");
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    times()[{"write", int(state.range(0))}].ours = best(runs);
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
    std::vector<double> runs;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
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
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    times()[{"read", int(state.range(0))}].ours = best(runs);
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

// pandas.read_stata of the file our export wrote, then DataFrame.to_stata of what it read, each the best of
// three timed inside Python.
void BM_PandasStata(benchmark::State &state)
{
    static const QMap<int, int> pandasVersion{{8, 114}, {13, 117}, {14, 118}};
    QTemporaryDir dir;
    const QString file = dir.filePath(u"table.dta"_s);
    {
        TStataObj stata;
        if (!stata.ExportGrid(Table(), file, 150, int(state.range(0)))) {
            state.SkipWithError("export failed");
            return;
        }
    }
    for (auto _ : state) {
        const std::optional<QByteArray> output = RunPythonPeer(
            u"import sys, time\nimport pandas as pd\nread = write = 1e9\nfor _ in range(3):\n"
            u"    t = time.perf_counter(); df = pd.read_stata(sys.argv[1]); read = min(read, time.perf_counter() - t)\n"
            u"for _ in range(3):\n"
            u"    t = time.perf_counter(); df.to_stata(sys.argv[2], version=int(sys.argv[3]), write_index=False)\n"
            u"    write = min(write, time.perf_counter() - t)\n"
            u"print(read * 1000, write * 1000)\n"_s,
            {file, dir.filePath(u"pandas.dta"_s), QString::number(pandasVersion.value(int(state.range(0))))});
        if (!output) {
            state.SkipWithError("python3 with pandas is not available or failed");
            return;
        }
        const QList<QByteArray> figures = output->split(' ');
        if (figures.size() == 2) {
            times()[{"read", int(state.range(0))}].pandas = figures.at(0).toDouble();
            times()[{"write", int(state.range(0))}].pandas = figures.at(1).toDouble();
        }
    }
}

} // namespace

BENCHMARK(BM_WriteStata)->Arg(8)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReadStata)->Arg(8)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_WriteSpss)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PandasStata)->Arg(8)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
    std::printf("Both sides timed in-process, best of 3 runs each (no process start counted on either side)\n");
    for (const auto &[what, t] : times()) {
        if (t.pandas < 0) {
            std::printf("Stata %d %s: ours %.0f ms; pandas did not run\n", what.second, what.first.c_str(), t.ours);
            continue;
        }
        std::printf("Stata %d %s: ours %.0f ms; pandas %s %.0f ms; ratio %.2f (goal: at most 1)\n", what.second,
                    what.first.c_str(), t.ours, what.first == "read" ? "read_stata" : "to_stata", t.pandas,
                    t.pandas > 0 ? t.ours / t.pandas : 0.0);
    }
    return answerer.messages == 0 ? 0 : 1;
}
