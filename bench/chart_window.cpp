// The chart window over the rows of Coding Frequency, drawn offscreen.
//   BM_ShowChart    the window shown on N codes, every row chosen, until its picture is drawn (it shows itself
//                   modally, as it does for Coding Frequency, and is closed once drawn): the chart
//                   built, laid out and painted once (grabbed). 500 codes should take under 0.3 s, and the
//                   time should grow in proportion to the codes up to 5,000.
//   BM_SwitchView   with the window shown on N codes, one switch from vertical bars to another view
//                   (horizontal bars, pie, donut, cloud) and back, each drawn; the figure is per switch (half
//                   an iteration), to_ms and back_ms each way, slowest_ms the slowest single switch. Every
//                   switch under 0.2 s up to 5,000 codes.
// Counters: the bars drawn.

#include "analysis/forms/bar_chart_dlg.h"

#include <QApplication>
#include <QChart>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// N codes with falling counts, every row chosen, in the columns Coding Frequency hands over.
FrequencyChartTable codes(int count)
{
    FrequencyChartTable table;
    for (int i = 0; i < count; ++i) {
        const int frequency = std::max(1, 5000 / (i + 1));
        table.cells.append({u"\\"_s, u"code %1"_s.arg(i), QString(), QString::number(frequency), u"1.0%"_s, u"2"_s,
                            u"40.0%"_s, QString::number(frequency * 10), u"1.0%"_s});
        table.selected.append(true);
    }
    table.documents = {u"Interview"_s};
    return table;
}

// The window as Coding Frequency makes it, not yet shown.
std::unique_ptr<TBarChartDlg> chartWindow()
{
    auto window = std::make_unique<TBarChartDlg>();
    window->resize(900, 600);
    window->AdjustLists(true, true, false);
    return window;
}

int barsDrawn(const TBarChartDlg &window)
{
    int bars = 0;
    for (qsizetype i = 0; i < window.Points().size(); ++i)
        bars += window.BarFront(int(i)).isNull() ? 0 : 1;
    return bars;
}

void drawNow(TBarChartDlg &window)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

// Hands the rows to the window, which shows itself modally as it does for Coding Frequency, and runs
// whileShown once it is up; then closes it.
void showWith(TBarChartDlg &window, const FrequencyChartTable &table, const std::function<void()> &whileShown)
{
    QTimer::singleShot(0, &window, [&window, &whileShown] {
        whileShown();
        window.done(0);
    });
    window.DisplayFrequency(table);
}

void BM_ShowChart(benchmark::State &state)
{
    const FrequencyChartTable table = codes(int(state.range(0)));
    int bars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = chartWindow();
        state.ResumeTiming();
        showWith(*window, table, [&] {
            drawNow(*window);
            state.PauseTiming();
            bars = barsDrawn(*window);
        });
        window.reset();
        state.ResumeTiming();
    }
    state.counters["bars"] = bars;
}
BENCHMARK(BM_ShowChart)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// From vertical bars to the view named by range(1) and back, each switch drawn and timed apart.
const char *const SwitchTargets[] = {"isHBar", "isPie", "isDonut", "isWordCloud2"};

void BM_SwitchView(benchmark::State &state)
{
    auto window = chartWindow();
    const char *target = SwitchTargets[state.range(1)];
    double to = 0;
    double back = 0;
    double slowest = 0;
    int bars = 0;
    showWith(*window, codes(int(state.range(0))), [&] {
        drawNow(*window);
        auto *view = window->findChild<QToolButton *>(QString::fromLatin1(target));
        auto *vertical = window->findChild<QToolButton *>(u"isVbar"_s);
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            view->click();
            drawNow(*window);
            const double there = double(clock.nsecsElapsed()) / 1e6;
            clock.restart();
            vertical->click();
            drawNow(*window);
            const double home = double(clock.nsecsElapsed()) / 1e6;
            to += there;
            back += home;
            slowest = std::max({slowest, there, home});
        }
        bars = barsDrawn(*window);
    });
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["to_ms"] = to / runs;
    state.counters["back_ms"] = back / runs;
    state.counters["slowest_ms"] = slowest;
    state.counters["bars"] = bars;
    state.SetLabel(std::string("bars <-> ") + target);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SwitchView)
    ->ArgsProduct({{50, 500, 5000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
