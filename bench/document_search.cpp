// Find and Replace All through one document variable of 10,000 cases with a 20 kB coded RTF document
// each (the walk of the Find and Replace dialogs, without a window):
//   BM_FindInTheLastCase     a word only the last case holds, found from the first case (goal: under 2 s)
//   BM_ReplaceAllOnePercent  Replace All from the first case, changing the 100 documents that hold a word
//                            (goal: under 3 s)
//   BM_ReplaceAllInALargeDocument  every hit of a common word in one document of 3,000,000 characters
//   BM_ReadEveryDocument     the yardstick: the same find reading every document of 1,000 cases, as a walk
//                            without the stored-text probe would; the last lines print it scaled to 10,000
// The walk reads a document only when its stored text may hold the find text.

#include "coded_rtf.h"

#include "mainwin/document_search.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/text_finder.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = 10000;
constexpr qsizetype DocumentText = 16 * 1024;   // about 20 kB of RTF with its codings and formatting
constexpr int Variants = 64;                      // distinct documents, repeated through the cases
constexpr int YardstickCases = 1000;

const QString LastWord = u"zanzibar"_s;
const QString RareWord = u"quokka"_s;
const QString RareReplacement = u"wallaby"_s;

// The document with one more paragraph holding word.
QByteArray WithWord(QByteArray rtf, const QString &word)
{
    rtf.insert(rtf.lastIndexOf('}'), " and the " + word.toLatin1() + " too\\par\r\n");
    return rtf;
}

struct Project
{
    Project()
    {
        const QString file = dir.filePath(u"TesseraProj.DBF"_s);
        QString error;
        ok = CreateTable(file, u"R3C_N0,C,10,0,NULL;NAME,C,40,0,NULL;DOC,BINARY,10,0;"_s, &error)
             && table.open(file);
        QList<QByteArray> documents;
        for (int i = 0; i < Variants; ++i)
            documents.append(MakeRtf(DocumentText, 30, quint32(i + 1)));
        const int field = table.fieldIndex(u"DOC"_s);
        for (int i = 0; ok && i < CaseCount; ++i) {
            QByteArray document = documents.at(i % Variants);
            if (i % 100 == 50)
                document = WithWord(document, RareWord);
            if (i == CaseCount - 1)
                document = WithWord(document, LastWord);
            bytes += document.size();
            ok = table.append() && table.setValue(0, u"^%1"_s.arg(i, 9, 10, QLatin1Char('0')))
                 && table.setValue(1, u"Case %1"_s.arg(i + 1)) && table.setBlob(field, document) && table.post();
            walk.records.append(table.recordNumber());
        }
        walk.table = &table;
        walk.field = field;
        scratch.setUndoRedoEnabled(false);
    }

    QTemporaryDir dir;
    DbfTable table;
    CaseDocumentWalk walk;
    RichTextDocument scratch;
    qint64 bytes = 0;
    bool ok = false;
};

Project &project()
{
    static Project shared;
    return shared;
}

std::map<std::string, double> &means()
{
    static std::map<std::string, double> values;
    return values;
}

void record(benchmark::State &state, const std::string &name, double totalMs, int runs)
{
    if (runs > 0)
        means()[name] = totalMs / runs;
    state.counters["ms"] = runs > 0 ? totalMs / runs : 0;
}

void BM_FindInTheLastCase(benchmark::State &state)
{
    Project &p = project();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const int found = FindInCaseDocuments(p.walk, 0, 1, LastWord, {}, &p.scratch);
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        if (!p.ok || found != CaseCount - 1)
            state.SkipWithError("the last case was not found");
    }
    state.counters["MB"] = double(p.bytes) / 1e6;
    record(state, "find", total, runs);
}

void BM_ReplaceAllOnePercent(benchmark::State &state)
{
    Project &p = project();
    double total = 0;
    int runs = 0;
    bool forth = true;
    for (auto _ : state) {
        // Forth and back, so that every run changes the same 100 documents.
        const QString &what = forth ? RareWord : RareReplacement;
        const QString &replacement = forth ? RareReplacement : RareWord;
        forth = !forth;
        QElapsedTimer clock;
        clock.start();
        const CaseReplaceOutcome outcome = ReplaceInCaseDocuments(
            p.walk, 0, what, replacement, {true, true}, &p.scratch, [](const RtfReadResult &read) { return read.complete; });
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        if (!p.ok || outcome.changedCases != CaseCount / 100 || !outcome.error.isEmpty())
            state.SkipWithError("Replace All did not change 1 % of the documents");
    }
    record(state, "replace", total, runs);
}

void BM_ReadEveryDocument(benchmark::State &state)
{
    Project &p = project();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        int found = -1;
        for (int index = 0; index < YardstickCases && found < 0; ++index) {
            (void)p.table.gotoRecord(p.walk.records.at(index));
            (void)LoadDocument(&p.scratch, p.table.blob(p.walk.field), DocumentFormat::Auto);
            if (FindTextForward(&p.scratch, LastWord, 0, {}).isValid())
                found = index;
        }
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        if (!p.ok || found >= 0)
            state.SkipWithError("the word is in the first cases");
    }
    record(state, "every", total, runs);
}

// Replace All inside one large coded document: every "the" of 3,000,000 characters with 2,000 codings,
// the cost of one case with very many hits.
void BM_ReplaceAllInALargeDocument(benchmark::State &state)
{
    static const QByteArray rtf = MakeRtf(3000000, 2000, 99);
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RichTextDocument document;
        document.setUndoRedoEnabled(false);
        const bool read = LoadDocument(&document, rtf, DocumentFormat::Rtf).complete;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const int replaced = ReplaceAllText(&document, u"the"_s, u"THE"_s, 0, {true, true});
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        state.counters["hits"] = replaced;
        if (!read || replaced < 1000)
            state.SkipWithError("the large document was not read or holds too few hits");
    }
    record(state, "large", total, runs);
}

void printComparison()
{
    const auto &values = means();
    if (!values.contains("find") || !values.contains("every"))
        return;
    const double scaled = values.at("every") * CaseCount / YardstickCases;
    std::printf("\n%d cases, %.0f MB of documents:\n", CaseCount, double(project().bytes) / 1e6);
    std::printf("find in the last case   %8.1f ms (goal under 2000 ms)\n", values.at("find"));
    if (values.contains("replace"))
        std::printf("Replace All, 1 %%        %8.1f ms (goal under 3000 ms)\n", values.at("replace"));
    if (values.contains("large"))
        std::printf("Replace All in one document of 3,000,000 characters %8.1f ms\n", values.at("large"));
    std::printf("reading every document  %8.1f ms (%d cases measured, scaled to %d)   ratio %.1f\n", scaled,
                YardstickCases, CaseCount, values.at("find") > 0 ? scaled / values.at("find") : 0.0);
}

} // namespace

BENCHMARK(BM_FindInTheLastCase)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReplaceAllOnePercent)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_ReplaceAllInALargeDocument)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ReadEveryDocument)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // documents need fonts; no widget is made
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison();
    return 0;
}
