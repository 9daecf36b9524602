// Document export at project scale: 10,000 cases, each with a coded RTF document of about 20 kB of text,
// stored as the program's writer stores every document it saves.
//   BM_ReadAndWrite        reading every document once and writing its bytes to a file of its own: the yardstick
//   BM_ExportRtf           Export Documents as rich text (read into the document model, written by our writer)
//   BM_ExportHtml/N        as HTML, over about N cases (a case filter on AGE picks them)
//   BM_ExportText/N        as plain text, the same
// The goals: RTF within twice the yardstick; HTML and text linear in the number of cases.

#include "exchange/document_export.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include "coded_rtf.h"
#include "copy_yardstick.h"
#include "memo_cases.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = MemoCasesProject::CaseCount;

struct Project : MemoCasesProject
{
    Project()
        : MemoCasesProject(u"DOC,BINARY,10,0;"_s, [](DbfTable &table, int number, const QByteArray &) {
              return table.setBlob(4, storedDocuments().at(number % storedDocuments().size()));
          })
    {
    }

    // Eight documents in turn, each about 20 kB of text with 30 codings, as the program's writer stores them.
    static const QList<QByteArray> &storedDocuments()
    {
        static const QList<QByteArray> made = [] {
            QList<QByteArray> documents;
            for (quint32 seed = 1; seed <= 8; ++seed) {
                RichTextDocument document;
                (void)LoadDocument(&document, MakeRtf(20000, 30, seed), DocumentFormat::Rtf);
                documents.append(WriteRtf(&document));
            }
            return documents;
        }();
        return made;
    }
};

Project &project()
{
    static Project shared;
    return shared;
}

QString outputFolder()
{
    return project().dir.filePath(u"exported"_s);
}

// An empty output folder, made outside the timing.
bool freshFolder(benchmark::State &state)
{
    state.PauseTiming();
    QDir(outputFolder()).removeRecursively();
    const bool made = QDir().mkpath(outputFolder());
    state.ResumeTiming();
    return made;
}

// The filter that leaves about cases of the 10,000 (AGE is the case number modulo 90).
bool filterTo(int cases)
{
    DbfTable &table = DM->Table1;
    if (cases >= CaseCount)
        return table.setFilter(QString()) && table.setFiltered(false);
    const int ages = std::max(1, cases * 90 / CaseCount);
    return table.setFilter(u"AGE<%1"_s.arg(ages)) && table.setFiltered(true);
}

void BM_ReadAndWrite(benchmark::State &state)
{
    Project &p = project();
    if (!p.ok) {
        state.SkipWithError("the project could not be made");
        return;
    }
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        if (!freshFolder(state))
            state.SkipWithError("no output folder");
        QElapsedTimer clock;
        clock.start();
        DbfTable &table = DM->Table1;
        const int field = table.fieldIndex(u"DOC"_s);
        const QDir folder(outputFolder());
        for (bool more = table.first(); more && !table.eof(); more = table.next()) {
            QFile file(folder.filePath(u"DOC - #%1.RTF"_s.arg(table.recordNumber())));
            if (!file.open(QIODevice::WriteOnly) || file.write(table.blob(field)) < 0)
                state.SkipWithError("write failed");
        }
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "copy", total, runs);
}

void timeExport(benchmark::State &state, ExportFileFormat format, const std::string &name)
{
    Project &p = project();
    const int cases = state.range(0);
    if (!p.ok || !filterTo(cases)) {
        state.SkipWithError("the project could not be made");
        return;
    }
    double total = 0;
    int runs = 0;
    int visited = 0;
    for (auto _ : state) {
        if (!freshFolder(state))
            state.SkipWithError("no output folder");
        QElapsedTimer clock;
        clock.start();
        DocumentExportRequest request;
        request.folder = outputFolder();
        request.variables = {u"DOC"_s};
        request.naming = ExportNaming::VariableAndCaseNumber;
        request.format = format;
        const DocumentExportResult result = ExportDocuments(request, {});
        if (!result.ran || result.failed > 0 || result.written != result.cases)
            state.SkipWithError("the export failed");
        visited = result.cases;
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
    }
    state.counters["cases"] = visited;
    record(state, name + "/" + std::to_string(visited), total, runs);
    (void)filterTo(CaseCount);
}

void BM_ExportRtf(benchmark::State &state)
{
    timeExport(state, ExportFileFormat::Rtf, "rtf");
}

void BM_ExportHtml(benchmark::State &state)
{
    timeExport(state, ExportFileFormat::Html, "html");
}

void BM_ExportText(benchmark::State &state)
{
    timeExport(state, ExportFileFormat::Text, "text");
}

} // namespace

BENCHMARK(BM_ReadAndWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ExportRtf)->Arg(CaseCount)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ExportHtml)->Arg(2500)->Arg(5000)->Arg(CaseCount)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ExportText)->Arg(2500)->Arg(5000)->Arg(CaseCount)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv)
{
    // The document model lays out pictures and fonts: it needs the GUI application, shown nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto &values = means();
    const double copy = values.contains("copy") ? values.at("copy") : 0;
    qint64 bytes = 0;
    for (const QByteArray &document : Project::storedDocuments())
        bytes += document.size();
    std::printf("\n%d cases, documents of %lld bytes of RTF; reading and writing them: %.1f ms\n", CaseCount,
                static_cast<long long>(bytes / Project::storedDocuments().size()), copy);
    for (const auto &[name, ms] : values) {
        if (name == "copy")
            continue;
        const qsizetype slash = QByteArray::fromStdString(name).indexOf('/');
        const int cases = std::stoi(name.substr(slash + 1));
        std::printf("%-12s %8.1f ms  %.3f ms a case", name.c_str(), ms, cases > 0 ? ms / cases : 0.0);
        if (name.starts_with("rtf/") && copy > 0)
            std::printf("   ratio to the yardstick %.2f (%s)", ms / copy, ms <= 2 * copy ? "within twice" : "above twice");
        std::printf("\n");
    }
    return 0;
}
