// Importing a comma-separated file of 30 mixed columns (whole numbers, decimals, dates, short and quoted
// texts) into an opened project: decoding, typing, the case table, the structure files, the package and
// the opening (ImportDelimitedFile, PackageNewProject, OpenProjectFiles), at 10,000 and 100,000 rows.
// Against it: python3 pandas.read_csv of the same file plus our table write alone (the same typed values
// appended through the work base builder). The last lines print both sides, their ratio (it should stay
// within 3) and how the import grows from 10,000 to 100,000 rows (linear: about 10).

#include "import_bench.h"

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
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace ImportBench;

constexpr int Columns = 30;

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

void BM_ImportToOpenProject(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString csv = makeCsv(rows);
    const QString package = folder().filePath(u"mixed_%1.tsp"_s.arg(rows));
    timedFromEmptyWorkFolder(
        state, key("import", rows),
        [&] {
            return ImportDelimitedFile(csv, ImportWorkFolder(), DelimitedOptionsFor(csv, false)).ok
                   && PackageNewProject({ImportWorkFolder(), package, csv, {}}).ok && OpenProjectFiles(package).ok;
        },
        [] {
            DM->Table1.close();
            DM->CloseSUP();
        });
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
}

// The typed values of the file, read once, then only written: what any importer must at least do.
void BM_TableWrite(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString csv = makeCsv(rows);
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
    std::vector<QStringList> all;
    while (reader.next(cells)) {
        for (int c = 0; c < Columns; ++c)
            typers[c].add(cells.at(c));
        all.push_back(cells);
    }
    QList<NewVariable> variables;
    for (int c = 0; c < Columns; ++c)
        variables << typers[c].decide(u"C%1"_s.arg(c), {}, 150);
    std::vector<QVariantList> values;
    values.reserve(all.size());
    for (const QStringList &row : all) {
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
    timedFromEmptyWorkFolder(state, key("table write", rows), [&] {
        WorkBaseBuilder builder(ImportWorkFolder());
        bool ok = builder.create(variables);
        for (const QVariantList &row : values)
            ok = ok && builder.appendCase(row);
        return ok && builder.finish();
    });
}

// pandas.read_csv of the same file, the best of three, timed inside Python.
void BM_PandasReadCsv(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString csv = makeCsv(rows);
    for (auto _ : state) {
        QProcess python;
        python.start(u"/usr/bin/python3"_s,
                     {u"-c"_s,
                      u"import sys, time\nimport pandas as pd\nbest = 1e9\nfor _ in range(3):\n"
                      u"    t = time.perf_counter(); pd.read_csv(sys.argv[1]); best = min(best, time.perf_counter() - t)\n"
                      u"print(best * 1000)\n"_s,
                      csv});
        if (!python.waitForFinished(600000) || python.exitCode() != 0) {
            state.SkipWithError("python3 with pandas is not available");
            return;
        }
        millis()[key("pandas", rows)] = python.readAllStandardOutput().trimmed().toDouble();
    }
}

BENCHMARK(BM_ImportToOpenProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PandasReadCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ImportTextLength = 150;
    TDM dataModule;
    ImportBench::runBenchmarks(argc, argv);

    auto &t = ImportBench::millis();
    for (const int rows : {10000, 100000}) {
        const double ours = t[key("import", rows)];
        const double yardstick = t[key("pandas", rows)] + t[key("table write", rows)];
        std::printf("%d rows: import to an opened project %.0f ms; pandas.read_csv %.0f ms + table write %.0f ms = "
                    "%.0f ms; ratio %.2f (within 3)\n",
                    rows, ours, t[key("pandas", rows)], t[key("table write", rows)], yardstick,
                    yardstick > 0 ? ours / yardstick : 0.0);
    }
    if (t[key("import", 10000)] > 0)
        std::printf("100,000 rows take %.1f times 10,000 rows (linear: about 10)\n",
                    t[key("import", 100000)] / t[key("import", 10000)]);
    return 0;
}
