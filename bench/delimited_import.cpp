// Importing a comma-separated file of 20 mixed columns (whole numbers, decimals, dates, short and quoted
// texts) into an opened project: decoding, typing, the case table, the structure files, the package and
// the opening (ImportDelimitedFile, PackageNewProject, OpenProjectFiles), at 10,000, 100,000 and 1,000,000
// rows. Against it: python3 pandas.read_csv of the same file plus our table write alone (the same typed
// values appended through the work base builder; from 100,000 rows on the first 100,000 rows' values are
// written again and again, so that the yardstick does not hold a million rows in memory). Without pandas
// the yardstick is the table write alone. The last lines print both sides, their ratio (it should stay
// within 2), how the import grows with the rows (linear: about 10 for each step) and the peak memory the
// import adds to the process, for the import alone and with the package and the opening: it should not
// grow with the file. A size whose import made no opened project is a failure: a line "FAILED" says why,
// and the benchmark ends with exit code 1.

#include "import_bench.h"
#include "peak_memory.h"
#include "python_peer.h"

#include "exchange/import/column_typing.h"
#include "exchange/import/delimited_reader.h"
#include "exchange/import/delimited_text.h"
#include "store/folders.h"
#include "store/program_settings.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/project_creation.h"
#include "store/project/project_lifecycle.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace ImportBench;

constexpr int Columns = 20;
// The most rows the table-write yardstick keeps in memory.
constexpr int KeptRows = 100000;
constexpr int Sizes[] = {10000, 100000, 1000000};

QString csvFile(int rows)
{
    return folder().filePath(u"mixed_%1.csv"_s.arg(rows));
}

// The file of that many rows, written once.
QString makeCsv(int rows)
{
    const QString file = csvFile(rows);
    if (QFile::exists(file))
        return file;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    QByteArray line;
    for (int c = 0; c < Columns; ++c)
        line += (c ? "," : "") + QByteArray("column ") + QByteArray::number(c);
    out.write(line + "\n");
    static const char *words[] = {"agree", "disagree", "neutral", "Zoë", "Łódź", "work", "family"};
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < Columns; ++c) {
            if (c)
                line += ',';
            switch (c % 6) {
            case 0: line += QByteArray::number((r * 7 + c) % 90000); break;
            case 1: line += QByteArray::number(double((r * 13 + c) % 100000) / 100.0, 'f', 2); break;
            case 2: line += QDate(1990, 1, 1).addDays((r * 13 + c) % 12000).toString(Qt::ISODate).toLatin1(); break;
            case 3: line += words[(r + c) % 7]; break;
            case 4:
                line += "\"case " + QByteArray::number(r) + ", note " + QByteArray::number(c) + " \"\"quoted\"\"\"";
                break;
            default: line += QByteArray::number(r % 100); break;
            }
        }
        out.write(line + "\n");
    }
    return file;
}

// The peak memory the import adds, in kB: the import alone and with the package and the opening.
std::map<int, std::pair<long, long>> &peaks()
{
    static std::map<int, std::pair<long, long>> growth;
    return growth;
}

// Why the import of that many rows made no opened project; each size run has an entry ('' while it works).
std::map<int, QString> &failures()
{
    static std::map<int, QString> reasons;
    return reasons;
}

void BM_ImportToOpenProject(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString csv = makeCsv(rows);
    const QString package = folder().filePath(u"mixed_%1.tsp"_s.arg(rows));
    failures()[rows] = u"the work folder could not be emptied"_s;
    timedFromEmptyWorkFolder(
        state, key("import", rows),
        [&] {
            const long base = CurrentKilobytes();
            ResetPeak();
            const DelimitedImportResult imported = ImportDelimitedFile(csv, ImportWorkFolder(), DelimitedOptionsFor(csv, false));
            const long importPeak = PeakKilobytes() - base;
            QString failure = imported.ok ? QString() : u"the import: "_s + imported.error;
            if (failure.isEmpty()) {
                const NewProjectResult packed = PackageNewProject({ImportWorkFolder(), package, csv, {}});
                if (!packed.ok)
                    failure = u"the package: "_s + packed.error;
            }
            if (failure.isEmpty()) {
                const ProjectOpenResult opened = OpenProjectFiles(package);
                if (!opened.ok)
                    failure = u"the opening: "_s + opened.error;
            }
            auto &[importGrowth, wholeGrowth] = peaks()[rows];
            importGrowth = std::max(importGrowth, importPeak);
            wholeGrowth = std::max(wholeGrowth, PeakKilobytes() - base);
            failures()[rows] = failure;
            return failure.isEmpty();
        },
        [] {
            DM->Table1.close();
            DM->CloseSUP();
        });
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
}

// The typed values of the file, read once, then only written: what any importer must at least do. The
// columns are typed from every row; the values of the first KeptRows rows are kept and written in turn.
void BM_TableWrite(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString csv = makeCsv(rows);
    QList<NewVariable> variables;
    std::vector<QVariantList> values;
    {
        QFile in(csv);
        if (!in.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no file");
            return;
        }
        const QString text = DecodeImportText(in.readAll());
        DelimitedReader reader(text, u',', true);
        QStringList cells;
        (void)reader.next(cells);   // the header row
        QList<ColumnTyper> typers(Columns);
        std::vector<QStringList> kept;
        while (reader.next(cells)) {
            for (int c = 0; c < Columns; ++c)
                typers[c].add(cells.at(c));
            if (kept.size() < KeptRows)
                kept.push_back(cells);
        }
        for (int c = 0; c < Columns; ++c)
            variables << typers[c].decide(u"C%1"_s.arg(c), {}, 150);
        values.reserve(kept.size());
        for (const QStringList &row : kept) {
            QVariantList typed;
            for (int c = 0; c < Columns; ++c) {
                ImportNumber number;
                QDate date;
                switch (variables[c].kind) {
                case NewVariableKind::Integer: ReadImportNumber(row[c], &number); typed << int(number.value); break;
                case NewVariableKind::Number: ReadImportNumber(row[c], &number); typed << number.value; break;
                case NewVariableKind::Date: ReadImportDate(row[c], &date); typed << date; break;
                default: typed << row[c]; break;
                }
            }
            values.push_back(typed);
        }
    }
    timedFromEmptyWorkFolder(state, key("table write", rows), [&] {
        WorkBaseBuilder builder(ImportWorkFolder());
        bool ok = builder.create(variables);
        for (int r = 0; r < rows && ok; ++r)
            ok = builder.appendCase(values[size_t(r) % values.size()]);
        return ok && builder.finish();
    });
}

// pandas.read_csv of the same file, the best of three, timed inside Python.
void BM_PandasReadCsv(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString csv = makeCsv(rows);
    for (auto _ : state) {
        const std::optional<QByteArray> output = RunPythonPeer(
            u"import sys, time\nimport pandas as pd\nbest = 1e9\nfor _ in range(3):\n"
            u"    t = time.perf_counter(); pd.read_csv(sys.argv[1]); best = min(best, time.perf_counter() - t)\n"
            u"print(best * 1000)\n"_s,
            {csv});
        if (!output) {
            state.SkipWithError("python3 with pandas is not available");
            return;
        }
        millis()[key("pandas", rows)] = output->toDouble();
    }
}

BENCHMARK(BM_ImportToOpenProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportToOpenProject)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TableWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableWrite)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PandasReadCsv)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ImportTextLength = 150;
    TDM dataModule;
    ImportBench::runBenchmarks(argc, argv);

    auto &t = ImportBench::millis();
    const bool pandas = t.count(key("pandas", Sizes[0])) > 0;
    if (!pandas)
        std::printf("pandas is not available: the yardstick is the table write alone\n");
    bool failed = false;
    for (const int rows : Sizes) {
        if (!t.count(key("import", rows))) {
            // A size that ran and made no opened project fails the benchmark, whatever the others did (a
            // size the filter left out is not told).
            if (failures().count(rows)) {
                std::printf("FAILED: %d rows: no opened project: %s\n", rows, qPrintable(failures()[rows]));
                failed = true;
            }
            continue;
        }
        const double ours = t[key("import", rows)];
        const double yardstick = t[key("pandas", rows)] + t[key("table write", rows)];
        std::printf("%d rows (%.0f MB): import to an opened project %.0f ms; pandas.read_csv %.0f ms + table write %.0f ms "
                    "= %.0f ms; ratio %.2f (within 2)\n",
                    rows, double(QFileInfo(csvFile(rows)).size()) / 1e6, ours, t[key("pandas", rows)],
                    t[key("table write", rows)], yardstick, yardstick > 0 ? ours / yardstick : 0.0);
        const auto [importGrowth, wholeGrowth] = peaks()[rows];
        std::printf("%d rows: peak memory added by the import %.0f MB, with the package and the opening %.0f MB\n",
                    rows, double(importGrowth) / 1024, double(wholeGrowth) / 1024);
    }
    for (size_t i = 1; i < std::size(Sizes); ++i) {
        if (t[key("import", Sizes[i - 1])] > 0 && t.count(key("import", Sizes[i])))
            std::printf("%d rows take %.1f times %d rows (linear: about 10)\n", Sizes[i],
                        t[key("import", Sizes[i])] / t[key("import", Sizes[i - 1])], Sizes[i - 1]);
    }
    return failed ? 1 : 0;
}
