// Text retrieval over the 10,000-case project of memo_cases.h, each case with a coded RTF document of
// about 20 kB in DOC (64 variants repeated, every one of them with a paragraph holding "harvest"; every
// tenth case also holds "conflict" and "peace" in one paragraph):
//   BM_ReadEveryPlainText/N        the slow floor: every document of the first N cases read into a document
//                                  and its plain text taken, once
//   BM_ConvertEveryPlainText/N     the fast floor: every document of the first N cases read from the case
//                                  table and converted by RtfToPlainText, once
//   BM_ReadEveryDocument/N         the floor under the probe: every document of the first N cases read from
//                                  the case table as bytes, nothing else
//   BM_ProbeEveryDocument/N        the stored-text probe of the rare pair alone over every document of the
//                                  first N cases (what lets the rare pair read a tenth of them)
//   BM_ParagraphsRarePair/N        Paragraphs, "conflict AND peace": the probe lets a tenth of the documents
//                                  through
//   BM_ParagraphsAbsentPair/N      Paragraphs, "conflict AND zebra": the probe keeps every document out, so
//                                  the retrieval costs what its probe costs (the floor under the rare pair)
//   BM_ParagraphsCommonAndRare/N   Paragraphs, "the AND conflict": every document holds "the", but only
//                                  those that may hold "conflict" as well are read, so this is a search of
//                                  the rare term
//   BM_ParagraphsEveryDocument/N   Paragraphs, "peace AND NOT war": with a NOT no document can be
//                                  skipped, so every document is read and every paragraph counted
//   BM_ParagraphsTermInEveryDocument/N  Paragraphs, "harvest": a term of one paragraph of every document;
//                                  every document is read, one hit each
//   BM_ParagraphsCommonTerm/N      Paragraphs, "the": nearly every paragraph of every document is a hit (about
//                                  600,000 at 10,000 cases); bytes_per_hit the memory the hits hold, each
//                                  with its paragraph
//   (goal: within 5 times the fast floor for the term in every document and the common term, within 1
//   time it for the rare pair, and linear from 1,000 to 10,000 cases)
//   BM_SelectHitInLargeDocument    a sentence hit near the end, then one near the start, of a shown document
//                                  of 3,000,000 characters with 2,000 codings selected in the main window
//                                  (goal: within one frame, 16 ms): select_ms the case, the span found and selected,
//                                  painted_ms until the main window has repainted the editor and its margin,
//                                  both averaged over the jumps between the two places; first_select_ms and
//                                  first_painted_ms the first jump alone, the only one to a place of the
//                                  document never shown before; caret_only_painted_ms the same jumps with the
//                                  caret only, for comparison

#include "bench_project_window.h"
#include "coded_rtf.h"
#include "memo_cases.h"
#include "plain_text_floor.h"

#include "analysis/hit_columns.h"
#include "analysis/text_retrieval.h"
#include "analysis/text_units.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/stored_text_probe.h"
#include "store/main_window_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int Variants = 64;

QByteArray WithPair(QByteArray rtf)
{
    rtf.insert(rtf.lastIndexOf('}'), "the conflict ended in peace at last\\par\r\n");
    return rtf;
}

// A paragraph of one term no other paragraph holds, in every document.
QByteArray WithHarvest(QByteArray rtf)
{
    // The first paragraph, after the paragraph's font and size.
    rtf.insert(rtf.indexOf("\\fs24 ") + 6, "the harvest came early\\par\r\n");
    return rtf;
}

struct Project
{
    Project()
        : cases(u"DOC,BINARY,10,0;"_s, [this](DbfTable &table, int number, const QByteArray &) {
            if (documents.isEmpty()) {
                for (int i = 0; i < Variants; ++i)
                    documents.append(MakeRtf(16 * 1024, 30, quint32(i + 1)));
            }
            QByteArray document = WithHarvest(documents.at(number % Variants));
            if (number % 10 == 5)
                document = WithPair(document);
            bytes += document.size();
            return table.setBlob(table.fieldIndex(u"DOC"_s), document);
        })
    {
    }

    QList<QByteArray> documents;
    qint64 bytes = 0;
    MemoCasesProject cases;
};

Project &project()
{
    static Project shared;
    return shared;
}

// The first count cases of the table.
class FirstCases : public RetrievalCaseSource
{
public:
    FirstCases(DbfTable &table, int count)
        : m_cases(table, [] { return QString(); })
        , m_count(count)
    {
    }
    int caseCount() override { return m_count; }
    bool first() override
    {
        m_done = 1;
        return m_cases.first();
    }
    bool next() override { return ++m_done <= m_count && m_cases.next(); }
    int recordNumber() const override { return m_cases.recordNumber(); }
    QByteArray document(const QString &variable) const override { return m_cases.document(variable); }
    QString description() const override { return QString(); }
    QString variableText(const QString &variable) const override { return m_cases.variableText(variable); }

private:
    TableRetrievalCases m_cases;
    int m_count = 0;
    int m_done = 0;
};

std::map<std::string, double> &means()
{
    static std::map<std::string, double> values;
    return values;
}

void record(benchmark::State &state, const std::string &name, double totalMs, int runs)
{
    if (runs > 0)
        means()[name + "/" + std::to_string(state.range(0))] = totalMs / runs;
    state.counters["ms"] = runs > 0 ? totalMs / runs : 0;
}

// Times floor over the first N cases once per iteration; it returns the characters of plain text and
// sets the cases it read.
void timeFloor(benchmark::State &state, const std::string &name,
               const std::function<qsizetype(DbfTable &, int, int &)> &floor)
{
    Project &p = project();
    const int count = int(state.range(0));
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        int done = 0;
        const qsizetype characters = floor(p.cases.dm->Table1, count, done);
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        benchmark::DoNotOptimize(characters);
        if (!p.cases.ok || done != count)
            state.SkipWithError("the project was not built");
    }
    record(state, name, total, runs);
}

void BM_ReadEveryPlainText(benchmark::State &state)
{
    QTextDocument scratch;
    timeFloor(state, "every", [&scratch](DbfTable &table, int count, int &done) {
        const int field = table.fieldIndex(u"DOC"_s);
        qsizetype characters = 0;
        for (bool more = table.first(); more && done < count; more = table.next(), ++done) {
            (void)LoadDocument(&scratch, table.blob(field), DocumentFormat::Auto);
            characters += DocumentToPlainText(&scratch).size();
        }
        return characters;
    });
}

void BM_ConvertEveryPlainText(benchmark::State &state)
{
    timeFloor(state, "convert",
              [](DbfTable &table, int count, int &done) { return ConvertEveryPlainText(table, count, &done); });
}

void BM_ReadEveryDocument(benchmark::State &state)
{
    timeFloor(state, "read", [](DbfTable &table, int count, int &done) {
        const int field = table.fieldIndex(u"DOC"_s);
        qsizetype bytes = 0;
        for (bool more = table.first(); more && done < count; more = table.next(), ++done)
            bytes += table.blob(field).size();
        return bytes;
    });
}

void BM_ProbeEveryDocument(benchmark::State &state)
{
    const StoredTextProbe conflict(u"conflict"_s);
    const StoredTextProbe peace(u"peace"_s);
    timeFloor(state, "probe", [&](DbfTable &table, int count, int &done) {
        const int field = table.fieldIndex(u"DOC"_s);
        qsizetype holding = 0;
        for (bool more = table.first(); more && done < count; more = table.next(), ++done) {
            const QByteArray skeleton = StoredTextProbe::RtfSkeleton(table.blob(field));
            holding += conflict.mayHoldSkeleton(skeleton) && peace.mayHoldSkeleton(skeleton);
        }
        return holding;
    });
}

// The bytes the allocator hands out and has not had back.
double bytesInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

// The hits a run over count cases must find at least, and at most (-1 for no bound).
struct Expected
{
    int leastPer1000 = 100;
    int mostPer1000 = -1;
};

void retrieve(benchmark::State &state, const QString &expression, const std::string &name, Expected expected = {})
{
    Project &p = project();
    const int count = int(state.range(0));
    TextRetrievalRequest request;
    request.unit = RetrievalUnit::Paragraphs;
    request.documents = {u"DOC"_s};
    request.expression = expression;
    request.options = TextRetrievalOptions(false, true, 9);
    request.columns = UnitColumnKeys(RetrievalUnit::Paragraphs);
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        FirstCases cases(p.cases.dm->Table1, count);
        const double before = bytesInUse();
        QElapsedTimer clock;
        clock.start();
        const TextRetrievalResult result = RunTextRetrieval(request, cases);
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        const qsizetype hits = result.hits.size();
        state.counters["hits"] = double(hits);
        state.counters["read"] = result.documentsRead;
        state.counters["bytes_per_hit"] = hits > 0 ? (bytesInUse() - before) / double(hits) : 0;
        const qsizetype least = qsizetype(count) * expected.leastPer1000 / 1000;
        const bool tooMany = expected.mostPer1000 >= 0 && hits > qsizetype(count) * expected.mostPer1000 / 1000;
        if (!result.prepared || result.casesRead != count || hits < least || tooMany
            || (expected.mostPer1000 == 0 && result.documentsRead > 0))
            state.SkipWithError("the retrieval did not find what it should");
    }
    record(state, name, total, runs);
}

void BM_ParagraphsRarePair(benchmark::State &state)
{
    retrieve(state, u"conflict AND peace"_s, "rare");
}

void BM_ParagraphsAbsentPair(benchmark::State &state)
{
    retrieve(state, u"conflict AND zebra"_s, "absent", {0, 0});
}

void BM_ParagraphsCommonAndRare(benchmark::State &state)
{
    retrieve(state, u"the AND conflict"_s, "common-and-rare");
}

void BM_ParagraphsTermInEveryDocument(benchmark::State &state)
{
    retrieve(state, u"harvest"_s, "every-doc-term", {1000, 1000});
}

void BM_ParagraphsCommonTerm(benchmark::State &state)
{
    retrieve(state, u"the"_s, "common", {30000});
}

void BM_ParagraphsEveryDocument(benchmark::State &state)
{
    retrieve(state, u"peace AND NOT war"_s, "every-document");
}

// The main window of the selection benchmark; it goes before the application does.
std::unique_ptr<BenchProjectWindow> &shownWindow()
{
    static std::unique_ptr<BenchProjectWindow> window;
    return window;
}

void BM_SelectHitInLargeDocument(benchmark::State &state)
{
    if (!shownWindow()) {
        shownWindow() = std::make_unique<BenchProjectWindow>(u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s,
                                                             [](DbfTable &table) {
                                                                 AddOneDocumentCase(table, WithPair(MakeRtf(3000000, 2000, 7)));
                                                             });
    }
    MainWindowServices *services = MainServices();
    // The sentences of the first paragraph and the pair's, found as a run finds them.
    TextRetrievalRequest request;
    request.unit = RetrievalUnit::Sentence;
    request.documents = {u"DOC"_s};
    request.expression = u"conflict"_s;
    request.options = TextRetrievalOptions(false, true, 9);
    request.columns = UnitColumnKeys(RetrievalUnit::Sentence);
    TableRetrievalCases cases(DM->Table1, [] { return QString(); });
    TextRetrievalResult result = RunTextRetrieval(request, cases);
    request.expression = u"interview"_s;
    const TextRetrievalResult early = RunTextRetrieval(request, cases);
    QString error;
    if (!services || result.hits.isEmpty() || early.hits.isEmpty() || !services->ShowCaseDocument(1, u"DOC"_s, &error)) {
        state.SkipWithError("no hits to select");
        return;
    }
    const RetrievalHit targets[] = {result.hits.last(), early.hits.first()};
    QApplication::processEvents();
    // The documents the editor replaced while the window was built, gone as the program's event loop has
    // them gone: without a running loop they stay, and Qt goes on laying each out in the background, a
    // step of up to 200,000 characters at each turn of the events the timed steps run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    double total = 0;
    double selecting = 0;
    double firstSelect = 0;
    double firstPainted = 0;
    int runs = 0;
    for (auto _ : state) {
        const RetrievalHit &hit = targets[runs % 2];
        QElapsedTimer clock;
        clock.start();
        (void)services->ShowCaseDocument(hit.locator.recordNumber, hit.locator.variable, &error);
        const std::optional<HitSpan> span = ResolveHitSpan(services->ShownDocument(), hit);
        if (span)
            services->SelectDocumentSpan(span->from, span->to);
        selecting += double(clock.nsecsElapsed()) / 1e6;
        // The main window repaints the editor and its code margin at the new place.
        QApplication::processEvents();
        total += double(clock.nsecsElapsed()) / 1e6;
        if (runs == 0) {
            firstSelect = selecting;
            firstPainted = total;
        }
        ++runs;
        if (!span)
            state.SkipWithError("the hit was not found");
    }
    state.counters["select_ms"] = runs > 0 ? selecting / runs : 0;
    state.counters["painted_ms"] = runs > 0 ? total / runs : 0;
    state.counters["first_select_ms"] = firstSelect;
    state.counters["first_painted_ms"] = firstPainted;
    state.counters["chars"] = services->ShownDocument() ? services->ShownDocument()->characterCount() : 0;

    // The same two places with the caret only (no hit, no selection): what the main window's repaint after
    // a jump costs by itself.
    double caretOnly = 0;
    for (int i = 0; i < runs; ++i) {
        const std::optional<HitSpan> span = ResolveHitSpan(services->ShownDocument(), targets[i % 2]);
        QElapsedTimer clock;
        clock.start();
        if (span)
            services->SelectDocumentSpan(span->from, span->from);
        QApplication::processEvents();
        caretOnly += double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["caret_only_painted_ms"] = runs > 0 ? caretOnly / runs : 0;
}

void printComparison()
{
    const auto &values = means();
    const auto at = [&](const std::string &key) { return values.contains(key) ? values.at(key) : 0.0; };
    const double every = at("every/10000");
    const double convert = at("convert/10000");
    if (every <= 0 || convert <= 0)
        return;
    std::printf("\n10,000 cases, %.0f MB of documents; the slow floor (every document into a QTextDocument): "
                "%.0f ms; the fast floor (every document through RtfToPlainText): %.0f ms\n",
                double(project().bytes) / 1e6, every, convert);
    for (const char *name : {"read", "probe", "absent", "rare", "common-and-rare", "every-document", "every-doc-term",
                             "common"}) {
        const double large = at(std::string(name) + "/10000");
        const double small = at(std::string(name) + "/1000");
        std::printf("%-15s %8.0f ms = %.2f x the slow floor = %.2f x the fast floor; 10,000 cases take %.1f x 1,000 "
                    "cases\n",
                    name, large, large / every, large / convert, small > 0 ? large / small : 0.0);
    }
    std::fflush(stdout);
}

} // namespace

// First: the window's project must be the open one (the data module made first is the program's).
BENCHMARK(BM_SelectHitInLargeDocument)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadEveryPlainText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ConvertEveryPlainText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadEveryDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ProbeEveryDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ParagraphsRarePair)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ParagraphsAbsentPair)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ParagraphsCommonAndRare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ParagraphsEveryDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ParagraphsTermInEveryDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ParagraphsCommonTerm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printComparison();
    benchmark::Shutdown();
    shownWindow().reset();
    return 0;
}
