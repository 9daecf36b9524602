// Renaming and deleting a code across a project of 10,000 cases with a coded document of 20 kB each
// (TMain::FastChangeCodes: every case walked, the documents holding the code rewritten and posted).
//   BM_ReadAllDocuments      reading every document once: the yardstick (about 0.1 s)
//   BM_RenameEverywhere      a code found in every document renamed (goal: under 2 s)
//   BM_RenameInOnePercent    a code found in 1 % of the documents renamed (goal: under 0.5 s)
//   BM_DeleteInOnePercent    a code found in 1 % of the documents deleted, its text kept (goal: under 1 s)
//   BM_DeleteInOneDocument   one of those documents read, its coding deleted, written again

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/table/table_files.h"
#include "store/coding/code_change.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include "coded_rtf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = 10000;
constexpr int DocumentBytes = 20000;
constexpr int RareEvery = 100;   // "Rare" codes every hundredth document

struct Project
{
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TMain> window;
    QList<int> rareRecords;
    QList<QByteArray> rareDocuments;   // as built, to put back between the deletes

    Project()
    {
        RightsString = QString(kRightsLength, u'1');
        DataFile = dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[OPTIONS]\r\n");
        settings.close();
        dm = std::make_unique<TDM>();
        QString error;
        if (!CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s, &error)
            || !dm->Table1.open(DataFile))
            qFatal("cannot make the case table: %s", qPrintable(error + dm->Table1.lastError()));
        DbfTable &table = dm->Table1;
        table.disableControls();
        for (int i = 0; i < CaseCount; ++i) {
            // 40 codings of Code0 to Code39 in every document; in every hundredth one Code1 is "Rare".
            QByteArray document = MakeRtf(DocumentBytes, 40, quint32(i % 50));
            if (i % RareEvery == 0) {
                document.replace("bkmkstart Code1:", "bkmkstart Rare:");
                document.replace("bkmkend Code1:", "bkmkend Rare:");
                rareRecords.append(i + 1);
                rareDocuments.append(document);
            }
            if (!table.append() || !table.setValue(u"NAME"_s, u"Person %1"_s.arg(i))
                || !table.setBlob(table.fieldIndex(u"DOC"_s), document) || !table.post())
                qFatal("cannot add a case: %s", qPrintable(table.lastError()));
        }
        table.enableControls();
        if (!LoadVarStructure(table))
            qFatal("cannot read the variables");
        window = std::make_unique<TMain>();
        window->Document().FillDocumentList(u"DOC"_s);
        (void)table.gotoRecord(1);
    }

    // The documents holding "Rare" as they were built.
    void restoreRare()
    {
        DbfTable &table = dm->Table1;
        const int field = table.fieldIndex(u"DOC"_s);
        // Untimed, and the window must not follow: it would lay the documents out in the timed runs.
        const QScopedValueRollback<bool> scanning(ScanningCases, true);
        for (qsizetype i = 0; i < rareRecords.size(); ++i) {
            if (!table.gotoRecord(rareRecords.at(i)) || !table.edit() || !table.setBlob(field, rareDocuments.at(i))
                || !table.post())
                qFatal("cannot put a document back");
        }
    }
};

std::unique_ptr<Project> s_project;

Project &project()
{
    if (!s_project)
        s_project = std::make_unique<Project>();
    return *s_project;
}

void rename(benchmark::State &state, const QString &a, const QString &b)
{
    Project &p = project();
    bool there = true;
    for (auto _ : state) {
        if (!p.window->Codes().FastChangeCodes(there ? a : b, there ? b : a))
            state.SkipWithError("the rename failed");
        there = !there;
    }
}

void BM_ReadAllDocuments(benchmark::State &state)
{
    Project &p = project();
    DbfTable &table = p.dm->Table1;
    const int field = table.fieldIndex(u"DOC"_s);
    // Read as a walk reads: the window does not follow the cases.
    const QScopedValueRollback<bool> scanning(ScanningCases, true);
    for (auto _ : state) {
        qint64 bytes = 0;
        for (bool more = table.first(); more && !table.eof(); more = table.next())
            bytes += table.blob(field).size();
        benchmark::DoNotOptimize(bytes);
        state.counters["MB"] = double(bytes) / 1e6;
    }
}

void BM_RenameEverywhere(benchmark::State &state)
{
    rename(state, u"Code0"_s, u"CodeA"_s);
}

void BM_RenameInOnePercent(benchmark::State &state)
{
    rename(state, u"Rare"_s, u"Seld"_s);
}

void BM_DeleteInOnePercent(benchmark::State &state)
{
    Project &p = project();
    DeleteCodedText = false;
    for (auto _ : state) {
        if (!p.window->Codes().FastChangeCodes(u"Rare"_s, QString()))
            state.SkipWithError("the delete failed");
        state.PauseTiming();
        p.restoreRare();
        state.ResumeTiming();
    }
}

// One document of the delete read, changed and written again in a scratch document.
void BM_DeleteInOneDocument(benchmark::State &state)
{
    const QByteArray document = project().rareDocuments.constFirst();
    const CodeChange change(u"Rare"_s, QString());
    for (auto _ : state) {
        const DocumentChangeResult result = ChangeCodesInDocument(change, document);
        if (result.changedCodings != 1)
            state.SkipWithError("the coding was not deleted");
    }
}

} // namespace

BENCHMARK(BM_DeleteInOneDocument)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAllDocuments)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RenameEverywhere)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_RenameInOnePercent)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_DeleteInOnePercent)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
