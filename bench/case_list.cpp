// The case list and case moves at project scale: 10,000 cases with a name, a score, a flag and a
// document each.
//   BM_BuildGroupedCaseList   LoadRecordList grouped by score and name, the tree filled (well under 1 s)
//   BM_BuildFlatCaseList      LoadRecordList in list display, no grouping
//   BM_MoveToNextCase         one step to the next case: the variables grid and the document shown
//   BM_SortAndGroupRows       the pure ordering and grouping of 10,000 rows

#include "mainwin/case_list_model.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Measures a real main window over a generated project, and the sorting and grouping functions on
// their own. The three window benchmarks share one Project, whose descriptor and current case
// carry over from one to the next, so each sets the display it needs before its timed loop. The
// row benchmark touches no window and builds its rows in memory. main creates the application
// first and drops the project before the application goes.
constexpr int caseCount = 10000;

struct Project
{
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    // Declared last and so destroyed first, while the data module and the folder with the table
    // still exist.
    std::unique_ptr<TMain> window;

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
        if (!CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;SCORE,DOUBLE,8,1,NULL;OK,L,1,0,NULL;"
                                   u"DOC,BINARY,10,0;"_s,
                         &error)
            || !dm->Table1.open(DataFile))
            qFatal("cannot make the case table: %s", qPrintable(error + dm->Table1.lastError()));
        const QByteArray document = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 An interview with \\b some\\b0 text "
                                    "that runs on for a line or two so that loading it costs something.\\par}";
        DbfTable &table = dm->Table1;
        table.disableControls();
        // Scores run from -50 to 49.5 in steps of a half: case 1 gives 7919 % 200 = 119, so 9.5.
        // Each of the 200 scores gets 50 cases. Names repeat every 97 cases, and as 97 and 200
        // share no factor, no two of the 10,000 cases have both the same score and the same name.
        for (int i = 0; i < caseCount; ++i) {
            if (!table.append() || !table.setValue(u"NAME"_s, u"Person %1"_s.arg(i % 97))
                || !table.setValue(u"SCORE"_s, double((i * 7919) % 200) / 2.0 - 50)
                || !table.setValue(u"OK"_s, i % 3 == 0) || !table.setBlob(table.fieldIndex(u"DOC"_s), document)
                || !table.post())
                qFatal("cannot add a case: %s", qPrintable(table.lastError()));
        }
        table.enableControls();
        if (!LoadVarStructure(table))
            qFatal("cannot read the variables");
        window = std::make_unique<TMain>();
        window->ApplyCaseDescriptor(u"{NAME} #{CASENUM}"_s, QString(), false);
    }
};

std::unique_ptr<Project> s_project;

// Made at first use, gone before the application object goes.
Project &project()
{
    if (!s_project)
        s_project = std::make_unique<Project>();
    return *s_project;
}

void BM_BuildGroupedCaseList(benchmark::State &state)
{
    Project &p = project();
    // Set once outside the loop, so that only the reload is timed. The tab separates the main
    // grouping variable from the secondary one.
    p.window->ApplyCaseDescriptor(u"{NAME} #{CASENUM}"_s, u"SCORE\tNAME"_s, true);
    for (auto _ : state)
        p.window->Cases().ReloadCaseList(0);
    state.counters["cases"] = double(p.window->Cases().CaseListOrder().size());
}
BENCHMARK(BM_BuildGroupedCaseList)->Unit(benchmark::kMillisecond);

void BM_BuildFlatCaseList(benchmark::State &state)
{
    Project &p = project();
    p.window->ApplyCaseDescriptor(u"{NAME} #{CASENUM}"_s, QString(), false);
    for (auto _ : state)
        p.window->Cases().ReloadCaseList(0);
}
BENCHMARK(BM_BuildFlatCaseList)->Unit(benchmark::kMillisecond);

void BM_MoveToNextCase(benchmark::State &state)
{
    Project &p = project();
    // Nothing follows the tab, so this groups by score alone, unlike the grouped list benchmark.
    p.window->ApplyCaseDescriptor(u"{NAME} #{CASENUM}"_s, u"SCORE\t"_s, true);
    p.window->ReadRecord(true);
    p.window->Document().FillDocumentList();
    const auto *next = p.window->findChild<QToolButton *>(u"NextCaseBtn"_s);
    for (auto _ : state) {
        // The button's enabled state tells whether a next case exists. At the end the loop returns
        // to the first case, so it can run for any number of iterations.
        if (next->isEnabled())
            p.window->Cases().NextCaseBtnClick();
        else
            p.window->Cases().FirstCaseBtnClick();
    }
}
BENCHMARK(BM_MoveToNextCase)->Unit(benchmark::kMicrosecond);

void BM_SortAndGroupRows(benchmark::State &state)
{
    std::vector<CaseRow> rows(caseCount);
    for (int i = 0; i < caseCount; ++i) {
        rows[size_t(i)].recordNumber = i + 1;
        // Uses the same spread as the project's scores, but as whole numbers from 0 to 199; row 1
        // gets 119.
        rows[size_t(i)].mainKey = CaseSortKey::fromNumber(double((i * 7919) % 200));
        rows[size_t(i)].mainText = QString::number((i * 7919) % 200);
        rows[size_t(i)].secondaryKey = CaseSortKey::fromString(u"Person %1"_s.arg(i % 97));
        rows[size_t(i)].secondaryText = u"Person %1"_s.arg(i % 97);
    }
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs the unsorted rows again; otherwise later
        // ones would sort rows already in order. The copying is part of the measured time.
        std::vector<CaseRow> copy = rows;
        SortCaseRows(copy, 2);
        benchmark::DoNotOptimize(GroupCaseRows(copy, 2));
    }
}
BENCHMARK(BM_SortAndGroupRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The project holds widgets, which must not outlive the QApplication. Left to static
    // destruction, it would go only after main had returned and app was gone.
    s_project.reset();
    return 0;
}
