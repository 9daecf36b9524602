// Multilines, sorting and grouping in the retrieval windows on a long hit list: the Code retrieval and the
// Text retrieval windows, 839 x 646 and 820 x 620, offscreen, their hits pages shown over N hits whose text is
// a paragraph of about 400 characters (the hits handed to the window as a finished search hands them).
//   BM_CodeRetrievalWindow/N   list_ms: the hits listed (the grid's columns fitted, the first hit current),
//                              drawn; on_ms and off_ms: the window's own Multilines button turned on, drawn,
//                              then off, drawn.
//   BM_TextRetrievalWindow/N   the same in the Text retrieval window.
//   BM_CodeRetrievalSort/N     a click on the Case column's header (sorted up, then down), drawn: sort_ms.
//   BM_CodeRetrievalGroup/N    "Group by" Case (N / 60 cases), drawn, then <none>: group_ms, ungroup_ms.
// The toggle should cost the same at 10,000 and 600,000 hits, well under 0.2 s; listing, sorting and grouping
// no worse than linear in the hits.

#include "analysis/code_retrieval.h"
#include "analysis/code_retrieval_query.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/text_retrieval_window.h"
#include "analysis/hit_columns.h"
#include "analysis/retrieval_hit_model.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTabWidget>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int HitsPerCase = 60;

// A paragraph of about 400 characters, one of a few variants.
QString Paragraph(int variant, bool marked)
{
    const QString word = marked ? u"<B>work</B>"_s : u"work"_s;
    return u"In interview %1 the respondent said that %2 was hard and that the team "_s.arg(variant).arg(word).repeated(5);
}

double Ms(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void Drawn(QWidget &window, HitGridView *grid)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(grid->viewport()->grab());
    benchmark::DoNotOptimize(window.isVisible());
}

class CodeWindow : public TCodeRetrieveDlg
{
public:
    CodeWindow()
    {
        resize(839, 646);
        show();
        QApplication::processEvents();
    }

    // The rows a search of count hits gives the window.
    static QList<RetrievalHit> found(int count)
    {
        QList<RetrievalHit> rows;
        rows.reserve(count);
        QList<QString> texts;
        for (int variant = 0; variant < 50; ++variant)
            texts.append(Paragraph(variant, false));
        for (int i = 0; i < count; ++i) {
            CodeRetrievalHit hit;
            hit.recordNumber = i / HitsPerCase + 1;
            hit.documentVariable = u"DOC"_s;
            hit.markName = u"Code%1:45000:anna:^A%2"_s.arg(i % 20).arg(i, 8, 10, QChar(u'0'));
            hit.category = i % 3 == 0 ? u"Feelings"_s : u"Topics"_s;
            hit.code = u"Code%1"_s.arg(i % 20);
            hit.caseDescription = u"Case #%1"_s.arg(hit.recordNumber);
            hit.text = texts.at(i % texts.size());
            hit.coder = u"anna"_s;
            hit.date = u"03/12/2024"_s;
            hit.words = QString::number(60 + i % 13);
            hit.percentWords = u"%1%"_s.arg(double(i % 97) / 10, 0, 'f', 1);
            rows.append(CodeHitRow(hit, false));
        }
        return rows;
    }

    void list(QList<RetrievalHit> rows)
    {
        const QStringList titles = CodeHitTitles(u"Condition"_s, false, {});
        beginRun(titles);
        showHits(titles, std::move(rows));
    }

    QToolButton *multiLines() const { return isMultiLines; }
    HitGridView *grid() const { return HitGrid; }
    QComboBox *groupBy() const { return findChild<QComboBox *>(u"GroupBy"_s); }
};

class TextWindow : public TSearchDlg
{
public:
    TextWindow()
    {
        resize(820, 620);
        show();
        QApplication::processEvents();
    }

    static QList<RetrievalHit> found(int count)
    {
        QList<QString> texts;
        for (int variant = 0; variant < 50; ++variant)
            texts.append(Paragraph(variant, true));
        QList<RetrievalHit> hits;
        hits.reserve(count);
        for (int i = 0; i < count; ++i) {
            RetrievalHit hit;
            const int record = i / HitsPerCase + 1;
            hit.locator = {RetrievalUnit::Paragraphs, record, u"DOC"_s, i % HitsPerCase + 1, 0, 0, {}};
            hit.cells = {QString::number(record), u"Case #%1"_s.arg(record), u"DOC"_s,
                         QString::number(i % HitsPerCase + 1), u"5"_s, texts.at(i % texts.size())};
            hit.markedCell = 5;
            hits.append(std::move(hit));
        }
        return hits;
    }

    void list(QList<RetrievalHit> hits)
    {
        const QStringList columns = UnitColumnKeys(RetrievalUnit::Paragraphs);
        m_hits->setUnit(RetrievalUnit::Paragraphs);
        beginRun(columns);
        showHits(columns, std::move(hits));
    }

    QToolButton *multiLines() const { return isMultiLines; }
    HitGridView *grid() const { return HitGrid; }
};

template <typename Window>
void Toggle(benchmark::State &state)
{
    Window window;
    QList<RetrievalHit> hits = Window::found(int(state.range(0)));
    QElapsedTimer clock;
    clock.start();
    window.list(std::move(hits));
    Drawn(window, window.grid());
    state.counters["list_ms"] = Ms(clock);
    double on = 0;
    double off = 0;
    for (auto _ : state) {
        clock.restart();
        window.multiLines()->setChecked(true);
        Drawn(window, window.grid());
        on += Ms(clock);
        clock.restart();
        window.multiLines()->setChecked(false);
        Drawn(window, window.grid());
        off += Ms(clock);
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["on_ms"] = on / runs;
    state.counters["off_ms"] = off / runs;
}

void BM_CodeRetrievalWindow(benchmark::State &state)
{
    Toggle<CodeWindow>(state);
}
BENCHMARK(BM_CodeRetrievalWindow)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TextRetrievalWindow(benchmark::State &state)
{
    Toggle<TextWindow>(state);
}
BENCHMARK(BM_TextRetrievalWindow)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CodeRetrievalSort(benchmark::State &state)
{
    CodeWindow window;
    window.list(CodeWindow::found(int(state.range(0))));
    Drawn(window, window.grid());
    const int caseColumn = int(CodeHitColumn::Case);
    double total = 0;
    int sorts = 0;
    for (auto _ : state) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QElapsedTimer clock;
            clock.start();
            window.grid()->sortByColumn(caseColumn, order);
            Drawn(window, window.grid());
            total += Ms(clock);
            ++sorts;
        }
    }
    state.counters["sort_ms"] = total / std::max(1, sorts);
}
BENCHMARK(BM_CodeRetrievalSort)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CodeRetrievalGroup(benchmark::State &state)
{
    CodeWindow window;
    window.list(CodeWindow::found(int(state.range(0))));
    Drawn(window, window.grid());
    double group = 0;
    double ungroup = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window.groupBy()->setCurrentIndex(3);   // Case
        Drawn(window, window.grid());
        group += Ms(clock);
        clock.restart();
        window.groupBy()->setCurrentIndex(0);
        Drawn(window, window.grid());
        ungroup += Ms(clock);
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["group_ms"] = group / runs;
    state.counters["ungroup_ms"] = ungroup / runs;
}
BENCHMARK(BM_CodeRetrievalGroup)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
