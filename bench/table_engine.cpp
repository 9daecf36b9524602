// The case table engine at project scale: 10,000 cases with a 20 kB document each.
//   BM_CreateTable             creating the table and appending every case with its document
//   BM_WalkOneField            walking all records reading one text field
//   BM_ReadEveryDocument       walking all records reading the document field only
//   BM_ReadEveryField          walking all records reading every field, the document included
//   BM_DbfreadReadEveryField   the same walk in Python's dbfread, which decodes every field of a record,
//                              memos included (its own timing, interpreter start excluded)
// Only BM_ReadEveryField and BM_DbfreadReadEveryField do the same work; dbfread cannot read one field
// alone, so the one-field walks are shown without a peer. The summary at the end says so. The dbfread
// run is skipped when /usr/bin/python3 lacks dbfread.

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"

#include <QDate>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds of each walk's iterations, for the summary printed at the end.
std::map<std::string, std::vector<double>> &timings()
{
    static std::map<std::string, std::vector<double>> values;
    return values;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

constexpr int caseCount = 10000;
constexpr int documentSize = 20 * 1024;

QByteArray makeDocument(int number)
{
    QByteArray document = "{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Case " + QByteArray::number(number) + ' ';
    static const char words[][8] = {"alpha ", "beta ", "gamma ", "delta ", "theme ", "code ", "said ", "the "};
    while (document.size() < documentSize - 1)
        document.append(words[QRandomGenerator::global()->bounded(8)]);
    document.truncate(documentSize - 1);
    document.append('}');
    return document;
}

bool fillTable(const QString &file)
{
    QString error;
    if (!CreateTable(file, u"R3C_N0,C,10,0,NULL;NAME,C,40,0,NULL;AGE,I,1,0,NULL;BORN,D,8,0,NULL;DOC,BINARY,10,0;"_s,
                     &error))
        return false;
    DbfTable table;
    if (!table.open(file))
        return false;
    for (int number = 0; number < caseCount; ++number) {
        if (!table.append() || !table.setValue(0, u"^%1"_s.arg(number, 9, 10, QLatin1Char('0')))
            || !table.setValue(1, u"Case number %1"_s.arg(number)) || !table.setValue(2, number % 90)
            || !table.setValue(3, QDate(1950, 1, 1).addDays(number)) || !table.setBlob(4, makeDocument(number))
            || !table.post())
            return false;
    }
    return table.close();
}

// One table for the reading benchmarks, made once.
struct SharedTable
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"TesseraProj.dbf"_s);
    bool ok = fillTable(file);
};

SharedTable &shared()
{
    static SharedTable table;
    return table;
}

void BM_CreateTable(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        if (!fillTable(dir.filePath(u"TesseraProj.dbf"_s))) {
            state.SkipWithError("cannot create the table");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * caseCount);
}
BENCHMARK(BM_CreateTable)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WalkOneField(benchmark::State &state)
{
    if (!shared().ok) {
        state.SkipWithError("cannot create the table");
        return;
    }
    for (auto _ : state) {
        DbfTable table;
        if (!table.open(shared().file) || !table.first()) {
            state.SkipWithError("cannot open the table");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        qsizetype total = 0;
        while (!table.eof()) {
            total += table.asString(1).size();
            if (!table.next())
                break;
        }
        benchmark::DoNotOptimize(total);
        timings()["one field"].push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.SetItemsProcessed(state.iterations() * caseCount);
}
BENCHMARK(BM_WalkOneField)->Unit(benchmark::kMillisecond);

void BM_ReadEveryDocument(benchmark::State &state)
{
    if (!shared().ok) {
        state.SkipWithError("cannot create the table");
        return;
    }
    for (auto _ : state) {
        DbfTable table;
        if (!table.open(shared().file) || !table.first()) {
            state.SkipWithError("cannot open the table");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        qint64 bytes = 0;
        while (!table.eof()) {
            bytes += table.blob(4).size();
            if (!table.next())
                break;
        }
        if (bytes != qint64(caseCount) * documentSize) {
            state.SkipWithError("documents came back short");
            return;
        }
        benchmark::DoNotOptimize(bytes);
        timings()["every document"].push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.SetBytesProcessed(state.iterations() * qint64(caseCount) * documentSize);
}
BENCHMARK(BM_ReadEveryDocument)->Unit(benchmark::kMillisecond);

// Every field of every record, the document included: the work dbfread does for each record.
void BM_ReadEveryField(benchmark::State &state)
{
    if (!shared().ok) {
        state.SkipWithError("cannot create the table");
        return;
    }
    for (auto _ : state) {
        DbfTable table;
        if (!table.open(shared().file) || !table.first()) {
            state.SkipWithError("cannot open the table");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        qint64 bytes = 0;
        while (!table.eof()) {
            for (int field = 0; field < 4; ++field)
                bytes += table.value(field).toString().size();
            bytes += table.blob(4).size();
            if (!table.next())
                break;
        }
        if (bytes < qint64(caseCount) * documentSize) {
            state.SkipWithError("documents came back short");
            return;
        }
        benchmark::DoNotOptimize(bytes);
        timings()["every field"].push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.SetItemsProcessed(state.iterations() * caseCount);
}
BENCHMARK(BM_ReadEveryField)->Unit(benchmark::kMillisecond);

// dbfread decodes every field of a record, memo fields included, as it yields the record; the walk
// then touches each value once, as ours does.
const char *const dbfreadWalk = R"PY(
import sys, time, dbfread
start = time.perf_counter()
table = dbfread.DBF(sys.argv[1], encoding='utf-8')
total = 0
for record in table:
    for value in record.values():
        total += 1 if value is not None else 0
print(time.perf_counter() - start)
)PY";

void BM_DbfreadReadEveryField(benchmark::State &state)
{
    if (!shared().ok) {
        state.SkipWithError("cannot create the table");
        return;
    }
    for (auto _ : state) {
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(dbfreadWalk), shared().file});
        if (!python.waitForFinished(600000) || python.exitCode() != 0) {
            state.SkipWithError("python3 with dbfread did not run");
            return;
        }
        bool ok = false;
        const double seconds = python.readAllStandardOutput().trimmed().toDouble(&ok);
        if (!ok) {
            state.SkipWithError("python3 with dbfread gave no time");
            return;
        }
        state.SetIterationTime(seconds);
        timings()["dbfread every field"].push_back(seconds * 1000);
    }
}
BENCHMARK(BM_DbfreadReadEveryField)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void printSummary()
{
    const double ours = median(timings()["every field"]);
    const double theirs = median(timings()["dbfread every field"]);
    std::printf("\n%d cases, a %d kB document each, medians:\n", caseCount, documentSize / 1024);
    std::printf("  same work on both sides: every field of every record decoded, documents included\n");
    if (ours >= 0 && theirs > 0)
        std::printf("    ours %9.1f ms   dbfread %9.1f ms   ratio %.2f\n", ours, theirs, ours / theirs);
    else
        std::printf("    ours %9.1f ms   dbfread not run\n", ours);
    std::printf("  ours alone (dbfread cannot read one field without decoding the others; no peer):\n");
    std::printf("    one text field of every record      %9.1f ms\n", median(timings()["one field"]));
    std::printf("    the document field of every record  %9.1f ms\n", median(timings()["every document"]));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
