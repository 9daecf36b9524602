// The data-file imports at size.
//
// Spreadsheet: a workbook of 20 columns (whole numbers, decimals, dates, date-and-times and texts) written
// by libxlsxwriter at 50,000, 100,000 and 200,000 rows, converted sheet to interchange file
// (ConvertSheet). Its time should grow linearly with the rows (about 2 from one size to the next) and the
// peak memory the conversion adds should stay flat: the sheet is streamed. Two workbooks per size: texts
// written inline (libxlsxwriter's constant-memory mode) and as shared strings (few distinct ones).
//
// Stata: a file of 10,000 observations by 50 variables (format 118) imported into a work folder
// (ImportStataFile) against TStataObj reading every value of it; the import should stay within 3 times
// the reading.

#include "exchange/import/sheet_reader.h"
#include "exchange/import/stata_import.h"
#include "exchange/import/xlsx_sheet.h"
#include "exchange/stata_file.h"
#include "store/project/data_module.h"
#include "counting_answerer.h"
#include "peak_memory.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Builds generated input files on demand in one temporary folder, feeds them to the import code
// and measures the time or memory that takes. The makers return a file that already exists, so the
// two Stata benchmarks share one data file and each workbook is written once per size and text
// mode. The Stata benchmarks leave their mean milliseconds in a shared map, from which main prints
// the ratio after the runs. Main sets the program's date settings and prompt answerer first, and a
// message box raised during the run turns the exit code to 1.
QTemporaryDir &folder()
{
    // Created on first use and deleted with its contents when the program's statics are destroyed,
    // so the files outlive each benchmark.
    static QTemporaryDir dir;
    return dir;
}

constexpr int SheetColumns = 20;

QString workbook(int rows, bool inlineTexts)
{
    // Row count and text mode are both in the name, so no variant is mistaken for another.
    const QString file = folder().filePath(u"sheet_%1_%2.xlsx"_s.arg(rows).arg(inlineTexts ? u"inline"_s : u"shared"_s));
    if (QFile::exists(file))
        return file;
    lxw_workbook_options options{};
    options.constant_memory = inlineTexts ? LXW_TRUE : LXW_FALSE;
    const QByteArray path = QFile::encodeName(file);
    lxw_workbook *book = workbook_new_opt(path.constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Data");
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format *moment = workbook_add_format(book);
    format_set_num_format(moment, "yyyy-mm-dd hh:mm:ss");
    for (int c = 0; c < SheetColumns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), QByteArray("column " + QByteArray::number(c)).constData(), nullptr);
    static const char *answers[] = {"agree", "disagree", "neutral", "no answer"};
    // Rows must be written in ascending order: in constant-memory mode libxlsxwriter flushes a row
    // once a later one is begun. Row 0 holds the headings, so data starts at 1.
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < SheetColumns; ++c) {
            const lxw_row_t row = lxw_row_t(r);
            const lxw_col_t column = lxw_col_t(c);
            // The kinds repeat every five columns, giving four columns of each.
            switch (c % 5) {
            case 0: worksheet_write_number(sheet, row, column, (r * 7 + c) % 90000, nullptr); break;
            case 1: worksheet_write_number(sheet, row, column, (r % 1000) / 8.0, nullptr); break;
            // A whole day number that shows as a date only through its format: row 1, column 2
            // gives 32874 + 15 = 32889.
            case 2: worksheet_write_number(sheet, row, column, 32874 + (r * 13 + c) % 12000, date); break;
            // The fraction is the time of day: row 1 gives 40000.142857, about 03:25:43, and row 7
            // falls on midnight.
            case 3: worksheet_write_number(sheet, row, column, 40000 + r / 7.0, moment); break;
            default: worksheet_write_string(sheet, row, column, answers[(r + c) % 4], nullptr); break;
            }
        }
    }
    workbook_close(book);
    return file;
}

std::map<std::string, double> &results()
{
    static std::map<std::string, double> table;
    return table;
}

void BM_SheetToInterchange(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const bool inlineTexts = state.range(1) != 0;
    // Made before the loop, so writing the workbook is not timed.
    const QString file = workbook(rows, inlineTexts);
    const QString interchange = folder().filePath(u"sheet.tab"_s);
    long growth = 0;
    for (auto _ : state) {
        XlsxSheetReader reader;
        if (!reader.open(file)) {
            state.SkipWithError("open failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        // Taken after the open, so memory the reader already holds is not counted as growth from
        // the conversion.
        const long base = CurrentKilobytes();
        ResetPeak();
        const SheetConversion converted = ConvertSheet(reader, 0, {}, interchange);
        growth = std::max(growth, PeakKilobytes() - base);
        // The heading row is not among the converted lines, so the count must equal the data rows
        // exactly.
        if (!converted.ok || converted.lines != rows) {
            state.SkipWithError("conversion failed");
            break;
        }
    }
    state.counters["rows"] = rows;
    state.counters["peak_growth_kB"] = double(growth);
    state.counters["bytes"] = double(QFile(file).size());
}

constexpr int Observations = 10000;
constexpr int Variables = 50;

QString stataFile()
{
    const QString file = folder().filePath(u"table.dta"_s);
    if (QFile::exists(file))
        return file;
    static const QStringList answers{u"agree"_s, u"disagree"_s, u"neutral"_s, u"no answer"_s};
    // One row more than the observations, because row 0 holds the variable names.
    ExportTable grid(Observations + 1);
    for (int v = 0; v < Variables; ++v)
        grid[0].append(u"variable %1"_s.arg(v));
    for (int r = 1; r <= Observations; ++r) {
        for (int v = 0; v < Variables; ++v) {
            switch (v % 5) {
            case 0: grid[r].append(QString::number((r * 7 + v) % 90000)); break;
            // Eighths need at most three decimals, so the text is exact: row 1 gives 0.125.
            case 1: grid[r].append(QString::number((r % 1000) / 8.0, 'f', 3)); break;
            case 2: grid[r].append(answers.at((r + v) % answers.size())); break;
            // The pattern matches the short date format main sets. Row 1, variable 3 adds 16 days
            // and gives 01/17/1990.
            case 3: grid[r].append(QDate(1990, 1, 1).addDays((r * 13 + v) % 12000).toString(u"MM/dd/yyyy"_s)); break;
            // Different in every cell, unlike the four repeated answers above.
            default: grid[r].append(u"case %1 note %2"_s.arg(r).arg(v)); break;
            }
        }
    }
    TStataObj stata;
    (void)stata.ExportGrid(grid, file, 150, 14);
    return file;
}

void BM_StataRead(benchmark::State &state)
{
    const QString file = stataFile();
    QElapsedTimer timer;
    // Runs across the whole loop, so the mean includes opening the file each time.
    timer.start();
    for (auto _ : state) {
        TStataObj stata;
        stata.ShowReadMessages = false;
        if (!stata.OpenFile(file)) {
            state.SkipWithError("open failed");
            break;
        }
        for (stata.First(); !stata.AtEnd; stata.Next()) {
            // DoNotOptimize keeps the compiler from dropping reads whose values go unused.
            for (int v = 0; v < stata.VarCount; ++v)
                benchmark::DoNotOptimize(stata.GetValue(v));
        }
    }
    results()["read"] = double(timer.elapsed()) / double(state.iterations());
}

void BM_StataImport(benchmark::State &state)
{
    const QString file = stataFile();
    const QString work = folder().filePath(u"work"_s);
    QDir().mkpath(work);
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const ImportOutcome result = ImportStataFile(file, work);
        if (!result.ok || result.cases != Observations) {
            state.SkipWithError("import failed");
            break;
        }
        state.PauseTiming();
        // Clears the files of this import, so the next one does not find them in the work folder.
        for (const QString &name : QDir(work).entryList(QDir::Files))
            QFile::remove(QDir(work).filePath(name));
        state.ResumeTiming();
    }
    results()["import"] = double(timer.elapsed()) / double(state.iterations());
}

} // namespace

// The second argument is the text mode: 1 for inline, 0 for shared strings.
BENCHMARK(BM_SheetToInterchange)->ArgsProduct({{50000, 100000, 200000}, {1, 0}})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StataRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StataImport)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Locale and date settings are in place before any benchmark runs, since the generated date
    // texts are month first with slashes.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramShortDateFormat = u"MM/dd/yyyy"_s;
    ProgramDateSeparator = u'/';
    CountingAnswerer answerer;
    SetPromptAnswerer(&answerer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark filter may leave out either one; checking first avoids dividing by a zero that
    // operator[] would insert.
    if (results().count("read") && results().count("import"))
        std::printf("Stata import %.0f ms against reading %.0f ms: %.2f times\n", results()["import"],
                    results()["read"], results()["import"] / results()["read"]);
    // The answerer lives on main's stack, so it is unregistered before it goes out of scope.
    SetPromptAnswerer(nullptr);
    return answerer.messages == 0 ? 0 : 1;
}
