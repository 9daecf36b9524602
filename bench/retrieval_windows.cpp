// Multilines, sorting and grouping in the retrieval windows on a long hit list: the Code retrieval and the
// Text retrieval windows, 839 x 646 and 820 x 620, offscreen, their hits pages shown over N hits whose text is
// a paragraph of its own (interview_text.h: generated, distinct in every hit, about 350 characters; the hits
// handed to the window as a finished search hands them).
//   BM_CodeRetrievalWindow/N   list_ms: the hits listed (the grid's columns fitted, the first hit current),
//                              drawn; on_ms and off_ms: the window's own Multilines button turned on, drawn,
//                              then off, drawn.
//   BM_TextRetrievalWindow/N   the same in the Text retrieval window.
//   BM_CodeRetrievalSort/N     a click on each column's header, then again (sorted up, then down), each timed
//                              until the rows in view are drawn: slowest_ms. Beside each sort: its floor, the
//                              column's cells read beforehand (numbers parsed, texts case-folded) and sorted in a
//                              vector as the window orders them; when the window's progress with Stop was shown,
//                              and the longest stretch without a report after (recorded from its status bar).
//                              The goal: every sort of 600,000 hits under 1 s, or else Stop shown within 1 s and
//                              never still that long. Each sort's order is checked.
//   BM_TextRetrievalSort/N     a click on each column's header of the Text retrieval window: its list keeps the
//                              order found (it has no sort), checked.
// The texts are compared as the user's locale compares them: a run under the C locale sorts as en_US does (a
// collation as the users have it, not the code units'); LC_ALL or LANG names another.
//   BM_CodeRetrievalGroup/N    "Group by" Case (N / 60 cases), drawn, then <none>: group_ms, ungroup_ms.
// The toggle should cost the same at 10,000 and 600,000 hits, well under 0.2 s; listing, sorting and grouping
// no worse than linear in the hits. A sort that misses its goal says so, and the run ends with exit code 1.

#include "analysis/code_retrieval.h"
#include "analysis/code_retrieval_query.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/text_retrieval_window.h"
#include "analysis/grouped_hit_model.h"
#include "analysis/hit_columns.h"
#include "analysis/retrieval_hit_model.h"

#include "header_click.h"
#include "progress_times.h"
#include "interview_text.h"

#include "analysis/forms/retrieval_controls.h"
#include "store/text/text_routines.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLocale>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int HitsPerCase = 60;

constexpr double SortGoalMs = 1000;

// count paragraphs, each its own, made once for the run.
const QList<QString> &Paragraphs(int count)
{
    static QList<QString> made;
    static InterviewText text(11);
    made.reserve(count);
    while (made.size() < count)
        made.append(text.paragraph(text.turnLength()));
    return made;
}

// The paragraph with "the" in bold wherever it stands as a word, as text retrieval marks a hit of "the".
QString Marked(const QString &paragraph)
{
    QString marked;
    marked.reserve(paragraph.size() + 64);
    qsizetype from = 0;
    for (qsizetype at = paragraph.indexOf(u"the"_s, 0, Qt::CaseInsensitive); at >= 0;
         at = paragraph.indexOf(u"the"_s, at + 3, Qt::CaseInsensitive)) {
        const bool starts = at == 0 || !paragraph.at(at - 1).isLetter();
        const bool ends = at + 3 == paragraph.size() || !paragraph.at(at + 3).isLetter();
        if (!starts || !ends)
            continue;
        marked += QStringView(paragraph).sliced(from, at - from);
        marked += u"<B>"_s;
        marked += QStringView(paragraph).sliced(at, 3);
        marked += u"</B>"_s;
        from = at + 3;
    }
    marked += QStringView(paragraph).sliced(from);
    return marked;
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
        const QList<QString> &texts = Paragraphs(count);
        for (int i = 0; i < count; ++i) {
            CodeRetrievalHit hit;
            hit.recordNumber = i / HitsPerCase + 1;
            hit.documentVariable = u"DOC"_s;
            hit.markName = u"Code%1:45000:anna:^A%2"_s.arg(i % 20).arg(i, 8, 10, QChar(u'0'));
            hit.category = i % 3 == 0 ? u"Feelings"_s : u"Topics"_s;
            hit.code = u"Code%1"_s.arg(i % 20);
            hit.caseDescription = u"Case #%1"_s.arg(hit.recordNumber);
            hit.text = texts.at(i);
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
    RetrievalStatusBar *statusBar() const { return StatusBar; }
    QList<int> order() const { return hitsInViewOrder(); }
};

// The window's progress as its status bar shows it: shown with Stop, each move of its gauge a report.
class ProgressWatch : public QObject, public ProgressTimes
{
public:
    explicit ProgressWatch(RetrievalStatusBar *bar)
    {
        bar->installEventFilter(this);
        connect(bar->Gauge1, &QProgressBar::valueChanged, this, [this] { reported(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shown();
        return QObject::eventFilter(watched, event);
    }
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
        const QList<QString> &texts = Paragraphs(count);
        QList<RetrievalHit> hits;
        hits.reserve(count);
        for (int i = 0; i < count; ++i) {
            RetrievalHit hit;
            const int record = i / HitsPerCase + 1;
            hit.locator = {RetrievalUnit::Paragraphs, record, u"DOC"_s, i % HitsPerCase + 1, 0, 0, {}};
            hit.cells = {QString::number(record), u"Case #%1"_s.arg(record), u"DOC"_s,
                         QString::number(i % HitsPerCase + 1), u"5"_s, Marked(texts.at(i))};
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
    QList<int> order() const { return hitsInViewOrder(); }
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

struct SortLine
{
    int hits = 0;
    std::string column;
    double ms[2] = {0, 0};        // the first click (up), the second (down)
    double stopShownMs[2] = {-1, -1};
    double stillMs[2] = {0, 0};
    double floorMs = 0;
    bool ordered = true;
};

bool MissesGoal(const SortLine &line, int click)
{
    if (line.hits < 600000 || line.ms[click] < SortGoalMs)
        return false;
    return line.stopShownMs[click] < 0 || line.stopShownMs[click] >= SortGoalMs || line.stillMs[click] >= SortGoalMs;
}

// How the window orders a column's cells: numbers as numbers (a cell without one first), texts without their
// bold markup and without regard to case, as the locale collates them.
struct ColumnOrder
{
    bool numeric = false;
    QList<double> numbers;
    QList<QString> folded;
    QCollator collator{QLocale::system().collation()};

    ColumnOrder(const QList<RetrievalHit> &rows, int column, bool isNumeric)
        : numeric(isNumeric)
    {
        for (const RetrievalHit &row : rows) {
            const QString cell = StripBold(row.cells.value(column));
            if (numeric)
                numbers.append(CellNumber(cell).value_or(-1e300));
            else
                folded.append(cell.toCaseFolded());
        }
    }
    int compare(int a, int b) const
    {
        if (numeric)
            return numbers.at(a) < numbers.at(b) ? -1 : numbers.at(b) < numbers.at(a) ? 1 : 0;
        return collator.compare(folded.at(a), folded.at(b));
    }
    // The floor: the cells read beforehand sorted in a vector.
    double floorMs() const
    {
        std::vector<int> rows(size_t(numeric ? numbers.size() : folded.size()));
        std::iota(rows.begin(), rows.end(), 0);
        QElapsedTimer clock;
        clock.start();
        std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return compare(a, b) < 0; });
        return Ms(clock);
    }
    // Whether the rows are in order: up, or else down.
    bool inOrder(const QList<int> &order, bool up) const
    {
        for (qsizetype i = 1; i < order.size(); ++i) {
            const int c = compare(order.at(i - 1), order.at(i));
            if (up ? c > 0 : c < 0)
                return false;
        }
        return true;
    }
};

std::vector<SortLine> &SortLines()
{
    static std::vector<SortLine> lines;
    return lines;
}

void BM_CodeRetrievalSort(benchmark::State &state)
{
    CodeWindow window;
    const QList<RetrievalHit> rows = CodeWindow::found(int(state.range(0)));
    window.list(rows);
    Drawn(window, window.grid());
    QHeaderView *header = window.grid()->horizontalHeader();
    ProgressWatch progress(window.statusBar());
    const QStringList titles = CodeHitTitles(u"Condition"_s, false, {});
    const QList<int> numeric{int(titles.indexOf(u"Words"_s)), int(titles.indexOf(u"%\u00a0Words"_s))};
    double slowest = 0;
    for (auto _ : state) {
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            SortLine line;
            line.hits = int(state.range(0));
            line.column = window.grid()->model()->headerData(column, Qt::Horizontal).toString().replace(QChar(0xa0), u' ').toStdString();
            const ColumnOrder order(rows, column, numeric.contains(column));
            line.floorMs = order.floorMs();
            for (int click = 0; click < 2; ++click) {
                progress.start();
                ClickHeaderSection(header, column);
                Drawn(window, window.grid());
                line.ms[click] = progress.now();
                line.stopShownMs[click] = progress.shownMs();
                line.stillMs[click] = progress.stillMs(line.ms[click]);
                slowest = std::max(slowest, line.ms[click]);
                line.ordered = line.ordered && order.inOrder(window.order(), click == 0);
            }
            SortLines().push_back(line);
        }
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_CodeRetrievalSort)->Arg(10000)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(1);

bool s_textWindowSorts = false;
bool s_textWindowClicked = false;

void BM_TextRetrievalSort(benchmark::State &state)
{
    TextWindow window;
    window.list(TextWindow::found(int(state.range(0))));
    Drawn(window, window.grid());
    QHeaderView *header = window.grid()->horizontalHeader();
    const QList<int> found = window.order();
    double slowest = 0;
    for (auto _ : state) {
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            QElapsedTimer clock;
            clock.start();
            ClickHeaderSection(header, column);
            Drawn(window, window.grid());
            slowest = std::max(slowest, Ms(clock));
            s_textWindowClicked = true;
            s_textWindowSorts = s_textWindowSorts || window.order() != found
                                || window.grid()->model()->index(0, 0).data(RetrievalHitModel::LocatorRole)
                                       != window.Hits().index(0, 0).data(RetrievalHitModel::LocatorRole);
        }
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_TextRetrievalSort)->Arg(600000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    // The users' texts are collated as their locale has it: the C locale, which compares code units, stands for
    // none of them.
    const QByteArray named = !qEnvironmentVariableIsEmpty("LC_ALL") ? qgetenv("LC_ALL") : qgetenv("LANG");
    if (named.isEmpty() || named == "C" || named.startsWith("C.") || named == "POSIX") {
        qunsetenv("LC_ALL");
        qputenv("LANG", "en_US.UTF-8");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bool failed = false;
    if (!SortLines().empty()) {
        std::printf("\nA click on a column's header of the Code retrieval window over hits of distinct paragraphs, until "
                    "drawn;\ncollation %s (goal at 600,000 hits: under %.0f ms, or Stop shown within it and never still "
                    "that long)\n",
                    QLocale::system().collation().name().toUtf8().constData(), SortGoalMs);
        std::printf("%8s %-10s %-6s %10s %17s %17s %9s\n", "hits", "column", "click", "waited ms", "floor ms (vector)",
                    "Stop shown at ms", "still ms");
        for (const SortLine &line : SortLines()) {
            for (int click = 0; click < 2; ++click) {
                const bool misses = MissesGoal(line, click);
                failed = failed || misses || !line.ordered;
                const bool shown = line.stopShownMs[click] >= 0;
                std::printf("%8d %-10s %-6s %10.0f %17.0f %17s %9s%s%s\n", line.hits, line.column.c_str(),
                            click == 0 ? "up" : "down", line.ms[click], line.floorMs,
                            shown ? QByteArray::number(line.stopShownMs[click], 'f', 0).constData() : "-",
                            shown ? QByteArray::number(line.stillMs[click], 'f', 0).constData() : "-",
                            line.ordered ? "" : "   NOT IN ORDER", misses ? "   FAILS its goal" : "");
            }
        }
    }
    if (s_textWindowClicked) {
        std::printf("\nThe Text retrieval window's list has no sort: a click on its headers %s\n",
                    s_textWindowSorts ? "CHANGED the order" : "kept the order found");
        failed = failed || s_textWindowSorts;
    }
    if (failed)
        std::printf("\nFAILS: a line above misses its goal\n");
    return failed ? 1 : 0;
}
