// The coding table over the 10,000-case project, each case with a coded document of 20 kB holding 20 codings:
// 5,000 hits, one paragraph in each of 5,000 cases.
//   BM_ReadDocuments      reading the 5,000 documents involved into the document model once: the yardstick
//   BM_ReadWriteDocuments reading them and writing each back into its case (for comparison)
//   BM_Load               loading the 5,000 hits into rows, their codings classified
//   BM_Apply              applying one code added to every row (each document changed and written once)
// The goal: loading and applying each within 3 times the yardstick.

#include "analysis/coding_table.h"
#include "analysis/text_units.h"
#include "platform/table/dbf_table.h"

#include "coded_cases.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int Hits = 5000;
constexpr int Variants = 50;

std::unique_ptr<MemoCasesProject> s_project;
QList<RetrievalHit> s_hits;
std::map<std::string, double> s_figures;   // benchmark -> ms

MemoCasesProject &project()
{
    if (!s_project) {
        QList<QByteArray> documents;
        for (int variant = 0; variant < Variants; ++variant)
            documents.append(MakeRtf(20000, 20, quint32(variant)));
        s_project = MakeCodedCasesProject(documents);
    }
    return *s_project;
}

// One hit per case: the second paragraph of each of the first 5,000 cases, as text retrieval gives it.
const QList<RetrievalHit> &hits()
{
    if (s_hits.isEmpty()) {
        DbfTable &table = project().dm->Table1;
        const int field = table.fieldIndex(u"DOC"_s);
        RichTextDocument document;
        for (int record = 1; record <= Hits; ++record) {
            if (!table.gotoRecord(record))
                qFatal("cannot read case %d", record);
            (void)LoadDocument(&document, table.blob(field), DocumentFormat::Auto); // a benchmark's own documents
            RetrievalHit hit;
            hit.locator.unit = RetrievalUnit::Paragraphs;
            hit.locator.recordNumber = record;
            hit.locator.variable = u"DOC"_s;
            hit.locator.paragraph = document.blockCount() > 1 ? 2 : 1;
            hit.text = CleanUnitText(ParagraphUnitText(document.findBlockByNumber(hit.locator.paragraph - 1)));
            hit.cells = {hit.text};
            s_hits.append(hit);
        }
    }
    return s_hits;
}

void record(benchmark::State &state, const char *name, double ms, int runs, double found)
{
    state.counters["found"] = found;
    s_figures[name] = ms / runs;
}

void BM_ReadDocuments(benchmark::State &state)
{
    DbfTable &table = project().dm->Table1;
    const int field = table.fieldIndex(u"DOC"_s);
    double total = 0;
    int runs = 0;
    qsizetype marks = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RichTextDocument document;
        marks = 0;
        for (const RetrievalHit &hit : hits()) {
            if (!table.gotoRecord(hit.locator.recordNumber))
                qFatal("cannot read case");
            (void)LoadDocument(&document, table.blob(field), DocumentFormat::Auto); // timing only
            marks += ListMarks(&document, MarkKind::Bookmark).size();
        }
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "read", total, runs, double(marks));
}

void BM_ReadWriteDocuments(benchmark::State &state)
{
    DbfTable &table = project().dm->Table1;
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TableCodingTableDocuments documents(table);
        for (const RetrievalHit &hit : hits()) {
            QString error;
            if (!documents.document(hit.locator.recordNumber, u"DOC"_s, &error)
                || !documents.write(hit.locator.recordNumber, u"DOC"_s, &error))
                qFatal("%s", qPrintable(error));
        }
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "readwrite", total, runs, Hits);
}

CodingTableLoadResult loadRows()
{
    TableCodingTableDocuments documents(project().dm->Table1);
    CodingTableLoadOptions options;
    options.coder = u"Tulip"_s;
    return LoadCodingTable(hits(), documents, options);
}

void BM_Load(benchmark::State &state)
{
    double total = 0;
    int runs = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const CodingTableLoadResult result = loadRows();
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        lines = 0;
        for (const CodingTableRow &row : result.rows)
            lines += row.lines.size();
        if (result.rows.size() != Hits || result.notFound > 0)
            qFatal("the hits were not all found");
    }
    record(state, "load", total, runs, double(lines));
}

void BM_Apply(benchmark::State &state)
{
    double total = 0;
    int runs = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QList<CodingTableRow> rows = loadRows().rows;
        const QString code = u"Added%1"_s.arg(runs);
        for (CodingTableRow &row : rows)
            (void)AddCode(row, code); // every row is found and lacks the new code
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        TableCodingTableDocuments documents(project().dm->Table1);
        CodingTableApplyOptions options;
        options.coder = u"Tulip"_s;
        const CodingTableApplyResult result = ApplyCodingTable(rows, documents, options);
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        added = result.marksAdded;
        if (!result.error.isEmpty() || added != Hits)
            qFatal("apply failed: %s", qPrintable(result.error));
    }
    record(state, "apply", total, runs, added);
}

} // namespace

BENCHMARK(BM_ReadDocuments)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReadWriteDocuments)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double read = s_figures["read"];
    std::printf("\n5,000 hits in 5,000 documents      ms     ratio to reading\n");
    for (const char *name : {"read", "readwrite", "load", "apply"})
        std::printf("%-24s %12.1f %8.2f\n", name, s_figures[name], read > 0 ? s_figures[name] / read : 0.0);
    s_project.reset();
    return 0;
}
