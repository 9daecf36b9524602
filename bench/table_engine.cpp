// The case table engine at project scale: 10,000 cases with a 20 kB document each.
//   BM_CreateTable             creating the table and appending every case with its document
//   BM_WalkOneField            walking all records reading one field
//   BM_ReadEveryDocument       walking all records reading every document
//   BM_DbfreadWalkOneField     the same walk in Python's dbfread (its own timing, interpreter start excluded)
//   BM_DbfreadReadEveryDocument
// Ours must be the faster: compare BM_WalkOneField with BM_DbfreadWalkOneField and BM_ReadEveryDocument
// with BM_DbfreadReadEveryDocument. The dbfread runs are skipped when /usr/bin/python3 lacks dbfread.

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"

#include <QDate>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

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
        qsizetype total = 0;
        while (!table.eof()) {
            total += table.asString(1).size();
            if (!table.next())
                break;
        }
        benchmark::DoNotOptimize(total);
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
    }
    state.SetBytesProcessed(state.iterations() * qint64(caseCount) * documentSize);
}
BENCHMARK(BM_ReadEveryDocument)->Unit(benchmark::kMillisecond);

// dbfread reads every field of a record, memo fields included, whichever one is used afterwards.
const char *const dbfreadWalk = R"PY(
import sys, time, dbfread
start = time.perf_counter()
table = dbfread.DBF(sys.argv[1], encoding='utf-8')
total = 0
for record in table:
    total += len(record[sys.argv[2]] or b'')
print(time.perf_counter() - start)
)PY";

void runDbfread(benchmark::State &state, const char *field)
{
    if (!shared().ok) {
        state.SkipWithError("cannot create the table");
        return;
    }
    for (auto _ : state) {
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(dbfreadWalk), shared().file,
                                             QString::fromLatin1(field)});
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
    }
}

void BM_DbfreadWalkOneField(benchmark::State &state)
{
    runDbfread(state, "NAME");
}
BENCHMARK(BM_DbfreadWalkOneField)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_DbfreadReadEveryDocument(benchmark::State &state)
{
    runDbfread(state, "DOC");
}
BENCHMARK(BM_DbfreadReadEveryDocument)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
