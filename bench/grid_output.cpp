// Saving and printing a result grid of 100,000 rows by 10 columns (numbers, short texts, bold markup,
// one hidden column).
//   BM_SaveGrid/<format>   the grid written in one format (1 text, 2 tab, 3 csv, 4 xls, 5 xlsx, 6 doc,
//                          7 htm, 8 xml); each under 2 s, xlsx and doc under 5 s. Excel 97-2003 gets the
//                          first 65,536 rows, all it holds.
//   BM_PaginateGrid        the grid's rows and columns split into pages; under 1 s.

#include "output/grid_output.h"
#include "output/grid_print.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const GridTable &bigGrid()
{
    static const GridTable grid = [] {
        GridTable g;
        QStringList header;
        for (int c = 0; c < 10; ++c)
            header.append(u"Column %1"_s.arg(c + 1));
        g.cells.append(header);
        for (int r = 0; r < 100000; ++r) {
            QStringList row;
            row.append(u"Case %1"_s.arg(r + 1));
            row.append(r % 10 == 0 ? u"<B>bold</B>"_s : u"plain text, with a comma"_s);
            for (int c = 2; c < 10; ++c)
                row.append(QString::number((r * 31 + c * 7) % 1000 / 10.0));
            g.cells.append(row);
        }
        g.hidden = QList<bool>(10, false);
        g.hidden[9] = true;
        return g;
    }();
    return grid;
}

// Excel 97-2003 holds 65,536 rows: the grid's first ones.
const GridTable &xlsGrid()
{
    static const GridTable grid = [] {
        GridTable g = bigGrid();
        g.cells.resize(65536);
        return g;
    }();
    return grid;
}

void BM_SaveGrid(benchmark::State &state)
{
    const GridTable &grid = bigGrid();
    QTemporaryDir dir;
    const TableFormat format = TableFormat(state.range(0));
    const QString file = dir.filePath(u"grid"_s);
    for (auto _ : state) {
        GridWriteResult result;
        switch (format) {
        case TableFormat::Text: result = WriteGridText(grid, file); break;
        case TableFormat::Tab: result = WriteGridDelimited(grid, file, u'\t'); break;
        case TableFormat::Csv: result = WriteGridDelimited(grid, file, u','); break;
        case TableFormat::Xls: result = WriteGridXls(xlsGrid(), file); break;
        case TableFormat::Xlsx: result = WriteGridXlsx(grid, file, {}); break;
        case TableFormat::Word: result = WriteGridRtf(grid, file); break;
        case TableFormat::Html: result = WriteGridHtml(grid, file); break;
        case TableFormat::Xml: result = WriteGridXml(grid, file); break;
        default: break;
        }
        if (!result.ok)
            state.SkipWithError(result.error.toStdString().c_str());
    }
}
BENCHMARK(BM_SaveGrid)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PaginateGrid(benchmark::State &state)
{
    const QList<int> rows(100001, 18);
    const QList<int> columns(10, 120);
    for (auto _ : state)
        benchmark::DoNotOptimize(PaginateGrid(rows, columns, 1, 1, 700, 1000));
}
BENCHMARK(BM_PaginateGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
