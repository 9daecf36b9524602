// "Code Selection" at project scale: 10,000 cases, each with a coded document of about 20 kB and 20 codings.
//   BM_ReadEveryDocument   reading every case's document, nothing else: the yardstick (about 0.1 s)
//   BM_ComputeFreq         counting the codings and cases of every code over that document (under 1 s)

#include "bench_project_window.h"
#include "coded_rtf.h"
#include "mainwin/forms/code_selection_dialog.h"
#include "mainwin/window/main_window.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/program_state.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = 10000;
constexpr int DocumentCharacters = 20000;
constexpr int CodingsPerDocument = 20;
// Documents are made in this many variants and shared out over the cases.
constexpr int Variants = 64;

// The main window over the 10,000 cases.
struct Project : BenchProjectWindow
{
    Project()
        : BenchProjectWindow(u"R3C_N0,C,10,0,NULL;NAME,C,40,0,NULL;DOC,BINARY,10,0;"_s, [](DbfTable &table) {
            QList<QByteArray> documents;
            for (int variant = 0; variant < Variants; ++variant)
                documents.append(MakeRtf(DocumentCharacters, CodingsPerDocument, quint32(100 + variant)));
            const int doc = table.fieldIndex(u"DOC"_s);
            for (int number = 0; number < CaseCount; ++number) {
                if (!table.append() || !table.setValue(0, u"^%1"_s.arg(number, 9, 10, QLatin1Char('0')))
                    || !table.setValue(1, u"Case number %1"_s.arg(number))
                    || !table.setBlob(doc, documents.at(number % Variants)) || !table.post())
                    qFatal("cannot add case %d: %s", number, qPrintable(table.lastError()));
            }
        })
    {
    }
};

std::unique_ptr<Project> s_project;

Project &project()
{
    if (!s_project)
        s_project = std::make_unique<Project>();
    return *s_project;
}

void BM_ReadEveryDocument(benchmark::State &state)
{
    Project &p = project();
    DbfTable &table = p.dm->Table1;
    const int doc = table.fieldIndex(u"DOC"_s);
    qint64 bytes = 0;
    // As the count walks the cases: the window does not follow the table meanwhile.
    const int current = table.recordNumber();
    p.window->SetCaseListBuilding(true);
    p.window->SetBulkScanActive(true);
    table.disableControls();
    for (auto _ : state) {
        bytes = 0;
        for (bool more = table.first(); more && !table.eof(); more = table.next())
            bytes += table.blob(doc).size();
    }
    (void)table.gotoRecord(current);
    table.enableControls();
    p.window->SetCaseListBuilding(false);
    p.window->SetBulkScanActive(false);
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ReadEveryDocument)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ComputeFreq(benchmark::State &state)
{
    Project &p = project();
    TCodeSelectionDlg *dialog = p.window->findChild<TCodeSelectionDlg *>(u"CodeSelectionDlg"_s);
    dialog->FreqDocs = {u"DOC"_s};
    for (auto _ : state) {
        if (!dialog->ComputeFreq())
            state.SkipWithError("the count did not finish");
    }
    // Every code's codings added up: 20 in each of the 10,000 documents.
    double codings = 0;
    for (int i = 0; i < dialog->FreqList.Count(); ++i)
        codings += dialog->FreqList.GetValue(i, 1);
    state.counters["codes"] = dialog->FreqList.Count();
    state.counters["codings"] = codings;
    state.counters["goal_ms"] = 1000;
}
BENCHMARK(BM_ComputeFreq)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_project.reset();
    return 0;
}
