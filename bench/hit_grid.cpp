// Multilines on a long hit list: the hit grid of the retrieval windows, 900 x 600, offscreen, over N hits of
// a paragraph of about 400 characters each.
//   BM_MultilinesToggle/N   Multilines turned on, drawn; then off, drawn: on_ms and off_ms each way. The
//                           toggle should cost the same at 10,000 and 600,000 hits (the rows in view are
//                           fitted, the others as they come into view).
//   BM_ScrollMultilines/N   with Multilines on, a page down, drawn (the rows coming into view fitted).

#include "analysis/forms/hit_grid.h"
#include "analysis/retrieval_hit_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Grid
{
    explicit Grid(int count)
    {
        const QString paragraph = u"the interview went on and the respondent said that <B>work</B> was hard "_s.repeated(6);
        QList<RetrievalHit> hits;
        hits.reserve(count);
        for (int i = 0; i < count; ++i) {
            RetrievalHit hit;
            hit.cells = {QString::number(i / 60 + 1), u"DOC"_s, QString::number(i % 60 + 1), u"1"_s, paragraph};
            hits.append(hit);
        }
        model.reset({u"Case"_s, u"Document"_s, u"Paragraph"_s, u"Hits"_s, u"Text"_s}, std::move(hits));
        model.setLeftAlignedColumn(u"Text"_s);
        view.setModel(&model);
        view.resize(900, 600);
        view.setColumnWidth(4, 600);
        view.show();
        QApplication::processEvents();
    }

    void drawn()
    {
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.viewport()->grab());
    }

    RetrievalHitModel model;
    HitGridView view;
};

void BM_MultilinesToggle(benchmark::State &state)
{
    Grid grid(int(state.range(0)));
    double on = 0;
    double off = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        grid.view.setMultiLine(true);
        grid.drawn();
        on += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        grid.view.setMultiLine(false);
        grid.drawn();
        off += double(clock.nsecsElapsed()) / 1e6;
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["on_ms"] = on / runs;
    state.counters["off_ms"] = off / runs;
}
BENCHMARK(BM_MultilinesToggle)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScrollMultilines(benchmark::State &state)
{
    Grid grid(int(state.range(0)));
    grid.view.setMultiLine(true);
    grid.drawn();
    QScrollBar *bar = grid.view.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep());
        grid.drawn();
    }
}
BENCHMARK(BM_ScrollMultilines)->Arg(10000)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
