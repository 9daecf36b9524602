// The spreadsheet editor's table at project scale: 10,000 cases by 50 variables (strings, labelled and
// plain integers, floats, Booleans and dates).
//   BM_Load     filling the table from the case table
//   BM_Sort     sorting the rows by a number column
//   BM_Apply    writing back 1,000 changed rows, two cells each
// Goals: loading under 1 s, sorting under 0.5 s, applying under 1 s.

#include "casevars/spreadsheet_model.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = 10000;
constexpr int VariableGroups = 7;   // 7 groups of 7 variables and NAME: 50 variables

struct Project
{
    // Each step runs only while ok is still true, so the first failure skips the rest. The
    // constructor does not abort: the benchmarks test ok and report the error themselves.
    Project()
    {
        // DataFile and SettingsFile are not members of this struct. They are set first, pointing
        // into the temporary directory, before the table is created and the structure saved.
        DataFile = dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        (void)settings.open(QIODevice::WriteOnly);
        settings.write("[OPTIONS]\r\n");
        settings.close();
        QString definitions = u"R3C_N0,C,10,0,NULL;NAME,C,40,0,NULL;"_s;
        // Each round appends seven fields. With R3C_N0 and NAME in front, that makes 2 + 7 * 7 =
        // 51 columns, the count BM_Load checks.
        for (int g = 0; g < VariableGroups; ++g) {
            // The two literals are joined before arg() runs, so the group number replaces %1 in
            // all seven names: S0, L0, N0 and so on for group 0.
            definitions += u"S%1,C,20,0,NULL;L%1,I,4,0,NULL;N%1,I,4,0,NULL;F%1,DOUBLE,8,2,NULL;B%1,L,1,0,NULL;"
                           u"D%1,D,8,0,NULL;T%1,C,10,0,NULL;"_s.arg(g);
        }
        QString error;
        ok = CreateTable(DataFile, definitions, &error);
        dm = std::make_unique<TDM>();
        DbfTable &table = dm->Table1;
        ok = ok && table.open(DataFile);
        for (int number = 0; ok && number < CaseCount; ++number) {
            ok = table.append() && table.setValue(0, u"^%1"_s.arg(number, 9, 10, QLatin1Char('0')))
                 && table.setValue(1, u"Case number %1"_s.arg(number));
            for (int g = 0; ok && g < VariableGroups; ++g) {
                // Skips R3C_N0 and NAME, then seven columns per group: group 3 starts at column
                // 23. The offsets below must follow the order of the definitions, S L N F B D T.
                const int base = 2 + g * 7;
                // The L column gets 1 to 3, the codes labelled further down. The N column gets
                // scattered values from 0 to 999, so sorting by it has real reordering to do; the
                // largest product, 9999 * 7919, still fits an int.
                ok = table.setValue(base, u"text %1"_s.arg(number % 97)) && table.setValue(base + 1, number % 3 + 1)
                     && table.setValue(base + 2, (number * 7919) % 1000) && table.setValue(base + 3, number / 7.0)
                     && table.setValue(base + 4, number % 2 == 0)
                     && table.setValue(base + 5, QDate(2000, 1, 1).addDays(number % 5000))
                     && table.setValue(base + 6, u"t%1"_s.arg(number));
            }
            ok = ok && table.post();
        }
        // The labels are attached after LoadVarStructure and before SaveValueLabels, since
        // VarIndex has to find the L variables and the save has to include their labels.
        ok = ok && LoadVarStructure(table);
        for (int g = 0; ok && g < VariableGroups; ++g)
            VariableList[VarIndex(u"L%1"_s.arg(g))].ValueLabels = {u"1 = 'low'"_s, u"2 = 'middle'"_s, u"3 = 'high'"_s};
        ok = ok && SaveVarStructure() && SaveValueLabels() && table.gotoRecord(CaseCount / 2);
    }

    // Declared before dm, so the table object is destroyed while its directory still exists.
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    bool ok = false;
};

Project &project()
{
    // One project serves all three benchmarks. What BM_Apply writes stays in it, so a later load
    // reads the changed cells.
    static Project shared;
    return shared;
}

void BM_Load(benchmark::State &state)
{
    Project &p = project();
    if (!p.ok) {
        state.SkipWithError("the project could not be made");
        return;
    }
    for (auto _ : state) {
        // A new model for each round means every load starts from an empty table. Destroying the
        // filled model is measured too.
        SpreadsheetModel model;
        if (!LoadSpreadsheet(model, *p.dm, {}) || model.rowCount() != CaseCount || model.columnCount() != 51)
            state.SkipWithError("loading failed");
    }
}

void BM_Sort(benchmark::State &state)
{
    Project &p = project();
    SpreadsheetModel model;
    if (!p.ok || !LoadSpreadsheet(model, *p.dm, {})) {
        state.SkipWithError("loading failed");
        return;
    }
    // Flipping the direction makes each round reorder the rows. Repeating the same direction would
    // sort rows that are already in order.
    bool descending = false;
    for (auto _ : state) {
        model.sort(4, descending ? Qt::DescendingOrder : Qt::AscendingOrder);   // N0, a number column
        descending = !descending;
    }
}

void BM_Apply(benchmark::State &state)
{
    Project &p = project();
    SpreadsheetModel model;
    if (!p.ok || !LoadSpreadsheet(model, *p.dm, {})) {
        state.SkipWithError("loading failed");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        // Editing the model is kept out of the measured time, which then covers ApplySpreadsheet
        // alone.
        state.PauseTiming();
        // The round number goes into both cells, so each round writes values that differ from
        // those of the round before. With equal values the rows might not count as changed.
        ++round;
        // The step is 10, giving rows 0, 10, up to 9990: the 1,000 changed rows that rowsWritten
        // is checked against.
        for (int row = 0; row < CaseCount; row += CaseCount / 1000) {
            (void)model.setData(model.index(row, 1), u"Changed %1"_s.arg(round));
            (void)model.setData(model.index(row, 4), QString::number(round));
        }
        state.ResumeTiming();
        const SheetApplyResult result = ApplySpreadsheet(model, *p.dm, {});
        if (result.refused != 0 || result.rowsWritten != 1000)
            state.SkipWithError("applying failed");
    }
}

} // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
// Four rounds give two ascending and two descending sorts, so the mean weighs both directions
// equally.
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    // Created before the benchmarks run, so an application object exists while the project is
    // built and the models are used.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
