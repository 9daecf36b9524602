// The coding table over the 10,000-case project, each case its own interview of 64 turns (interview_text.h:
// generated text, distinct in every paragraph, about 16 codings in each document).
// Reading, loading and applying, over 5,000 hits, one paragraph in each of 5,000 cases:
//   BM_ReadDocuments      reading the 5,000 documents involved into the document model once: the yardstick
//   BM_ReadWriteDocuments reading them and writing each back into its case (for comparison)
//   BM_Load               loading the 5,000 hits into rows, their codings classified
//   BM_Apply              applying one code added to every row (each document changed and written once)
// The goal: loading and applying each within 3 times the yardstick.
// Sorting, over every paragraph of the 10,000 interviews holding "the" (about 630,000 rows: the hits text
// retrieval finds, loaded into the window):
//   BM_SortByHeader       the window shown offscreen at 1000 x 700; a click on the header of "Text", then again
//                         (the other way), then on "Codes", twice: each timed from the click until the rows
//                         in view are drawn, its wall time and the main thread's time. The floor beside it: the
//                         rows' plain texts, made and case-folded beforehand, sorted in a vector.
// The goal: every sort under 1 s, or else its progress shown with Stop within 1 s and never still for 1 s or
// more after (the window's progress is recorded by a display of the bench's own). A line that misses its goal
// says so, and the run ends with exit code 1.

#include "analysis/coding_table.h"
#include "analysis/forms/coding_table_window.h"
#include "analysis/hit_columns.h"
#include "analysis/text_retrieval.h"
#include "analysis/text_units.h"
#include "platform/table/dbf_table.h"
#include "store/progress.h"

#include "coded_cases.h"
#include "header_click.h"
#include "progress_times.h"
#include "interview_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Hits = 5000;
constexpr int Turns = 64;
constexpr double SortGoalMs = 1000;

std::unique_ptr<MemoCasesProject> s_project;
QList<RetrievalHit> s_hits;
std::map<std::string, double> s_figures;   // benchmark -> ms

MemoCasesProject &project()
{
    if (!s_project) {
        s_project = std::make_unique<MemoCasesProject>(u"DOC,BINARY,10,0;"_s, [](DbfTable &table, int number, const QByteArray &) {
            return table.setBlob(4, MakeInterviewRtf(Turns, quint32(number + 1)));
        });
        if (!s_project->ok)
            qFatal("cannot build the project");
    }
    return *s_project;
}

// One hit per case: the second paragraph of each of the first 5,000 cases, as text retrieval gives it.
const QList<RetrievalHit> &hits()
{
    if (s_hits.isEmpty()) {
        DbfTable &table = project().dm->Table1;
        const int field = table.fieldIndex(u"DOC"_s);
        RichTextDocument document;
        for (int record = 1; record <= Hits; ++record) {
            if (!table.gotoRecord(record))
                qFatal("cannot read case %d", record);
            (void)LoadDocument(&document, table.blob(field), DocumentFormat::Auto); // a benchmark's own documents
            RetrievalHit hit;
            hit.locator.unit = RetrievalUnit::Paragraphs;
            hit.locator.recordNumber = record;
            hit.locator.variable = u"DOC"_s;
            hit.locator.paragraph = document.blockCount() > 1 ? 2 : 1;
            hit.text = CleanUnitText(ParagraphUnitText(document.findBlockByNumber(hit.locator.paragraph - 1)));
            hit.cells = {hit.text};
            s_hits.append(hit);
        }
    }
    return s_hits;
}

void record(benchmark::State &state, const char *name, double ms, int runs, double found)
{
    state.counters["found"] = found;
    s_figures[name] = ms / runs;
}

void BM_ReadDocuments(benchmark::State &state)
{
    DbfTable &table = project().dm->Table1;
    const int field = table.fieldIndex(u"DOC"_s);
    double total = 0;
    int runs = 0;
    qsizetype marks = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RichTextDocument document;
        marks = 0;
        for (const RetrievalHit &hit : hits()) {
            if (!table.gotoRecord(hit.locator.recordNumber))
                qFatal("cannot read case");
            (void)LoadDocument(&document, table.blob(field), DocumentFormat::Auto); // timing only
            marks += ListMarks(&document, MarkKind::Bookmark).size();
        }
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "read", total, runs, double(marks));
}

void BM_ReadWriteDocuments(benchmark::State &state)
{
    DbfTable &table = project().dm->Table1;
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TableCodingTableDocuments documents(table);
        for (const RetrievalHit &hit : hits()) {
            QString error;
            if (!documents.document(hit.locator.recordNumber, u"DOC"_s, &error)
                || !documents.write(hit.locator.recordNumber, u"DOC"_s, &error))
                qFatal("%s", qPrintable(error));
        }
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    record(state, "readwrite", total, runs, Hits);
}

CodingTableLoadResult loadRows()
{
    TableCodingTableDocuments documents(project().dm->Table1);
    CodingTableLoadOptions options;
    options.coder = u"Tulip"_s;
    return LoadCodingTable(hits(), documents, options);
}

void BM_Load(benchmark::State &state)
{
    double total = 0;
    int runs = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const CodingTableLoadResult result = loadRows();
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        lines = 0;
        for (const CodingTableRow &row : result.rows)
            lines += row.lines.size();
        if (result.rows.size() != Hits || result.notFound > 0)
            qFatal("the hits were not all found");
    }
    record(state, "load", total, runs, double(lines));
}

void BM_Apply(benchmark::State &state)
{
    double total = 0;
    int runs = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QList<CodingTableRow> rows = loadRows().rows;
        const QString code = u"Added%1"_s.arg(runs);
        for (CodingTableRow &row : rows)
            (void)AddCode(row, code); // every row is found and lacks the new code
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        TableCodingTableDocuments documents(project().dm->Table1);
        CodingTableApplyOptions options;
        options.coder = u"Tulip"_s;
        const CodingTableApplyResult result = ApplyCodingTable(rows, documents, options);
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        added = result.marksAdded;
        if (!result.error.isEmpty() || added != Hits)
            qFatal("apply failed: %s", qPrintable(result.error));
    }
    record(state, "apply", total, runs, added);
}


// ---- Sorting ------------------------------------------------------------------------------------------

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Every paragraph of the cases holding "the", as text retrieval hands them to the window; textColumn the
// cell shown as the row's text.
QList<RetrievalHit> hitsOfThe(int *textColumn)
{
    TextRetrievalRequest request;
    request.unit = RetrievalUnit::Paragraphs;
    request.documents = {u"DOC"_s};
    request.expression = u"the"_s;
    request.options = TextRetrievalOptions(false, true, 9);
    request.columns = UnitColumnKeys(RetrievalUnit::Paragraphs);
    DbfTable &table = project().dm->Table1;
    TableRetrievalCases cases(table, [&table] { return u"Interview %1"_s.arg(table.recordNumber()); });
    TextRetrievalResult result = RunTextRetrieval(request, cases);
    if (!result.prepared || result.hits.isEmpty())
        qFatal("the retrieval found nothing");
    *textColumn = int(request.columns.indexOf(HitColumnKey(HitColumn::Text)));
    return std::move(result.hits);
}

void drawn(QTableView *grid)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(grid->viewport()->grab());
}

struct SortLine
{
    std::string name;
    double wallMs = 0;
    double threadMs = 0;
    double floorMs = 0;
    bool ordered = false;
    double stopShownMs = -1;   // when the progress with Stop was first shown; -1 when it was not
    double stillMs = 0;        // from then, the longest stretch without a report of progress
};
std::vector<SortLine> s_sorts;

// The window's progress as a display records it.
class ProgressWatch : public ProgressDisplay, public ProgressTimes
{
public:
    void showProgress(const QString &, bool showStop, double percent) override
    {
        if (shownMs() < 0 && showStop && percent > 0)
            shown();
        else
            reported();
    }
    void setTask(const QString &) override {}
};

bool sortMissesGoal(const SortLine &line)
{
    if (line.wallMs < SortGoalMs)
        return false;
    return line.stopShownMs < 0 || line.stopShownMs >= SortGoalMs || line.stillMs >= SortGoalMs;
}
qsizetype s_sortedRows = 0;

// The plain texts of a column in view order.
QList<QString> columnTexts(const QTableView *grid, int column)
{
    const QAbstractItemModel *model = grid->model();
    QList<QString> texts;
    texts.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data(TDragDropDlg::PlainTextRole).toString());
    return texts;
}

bool caseInsensitiveLess(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// The floor of a sort: the texts, their case folded beforehand, sorted in a vector by their code units.
double floorMs(const QList<QString> &texts)
{
    std::vector<QString> folded;
    folded.reserve(size_t(texts.size()));
    for (const QString &text : texts)
        folded.push_back(text.toCaseFolded());
    QElapsedTimer clock;
    clock.start();
    std::stable_sort(folded.begin(), folded.end());
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_SortByHeader(benchmark::State &state)
{
    int textColumn = -1;
    const QList<RetrievalHit> hits = hitsOfThe(&textColumn);
    TDragDropDlg window;
    window.LoadData(hits, textColumn);
    window.resize(1000, 700);
    window.show();
    auto *grid = window.findChild<QTableView *>(u"HitGrid"_s);
    if (!grid || grid->model()->rowCount() != hits.size()) {
        state.SkipWithError("the rows were not all loaded");
        window.reject();
        return;
    }
    s_sortedRows = grid->model()->rowCount();
    drawn(grid);
    const double floors[] = {floorMs(columnTexts(grid, 0)), floorMs(columnTexts(grid, 1))};
    ProgressWatch progress;
    ProgressDisplay *const before = CurrentProgressDisplay();
    SetProgressDisplay(&progress);
    for (auto _ : state) {
        s_sorts.clear();
        for (const int column : {0, 1}) {
            for (const char *click : {"first click", "second click"}) {
                const double startThread = threadMs();
                progress.start();
                ClickHeaderSection(grid->horizontalHeader(), column);
                drawn(grid);
                SortLine line;
                line.wallMs = progress.now();
                line.stopShownMs = progress.shownMs();
                line.stillMs = progress.stillMs(line.wallMs);
                line.threadMs = threadMs() - startThread;
                line.floorMs = floors[column];
                line.name = std::string(column == 0 ? "Text, " : "Codes, ") + click;
                state.PauseTiming();
                QList<QString> texts = columnTexts(grid, column);
                if (grid->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
                    std::reverse(texts.begin(), texts.end());
                line.ordered = grid->horizontalHeader()->sortIndicatorSection() == column
                               && std::is_sorted(texts.cbegin(), texts.cend(), caseInsensitiveLess);
                state.ResumeTiming();
                s_sorts.push_back(line);
            }
        }
    }
    SetProgressDisplay(before);
    state.counters["rows"] = double(s_sortedRows);
    window.reject();
}

} // namespace

BENCHMARK(BM_ReadDocuments)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReadWriteDocuments)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_SortByHeader)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bool failed = false;
    const double read = s_figures["read"];
    if (read > 0) {
        std::printf("\n5,000 hits in 5,000 documents      ms     ratio to reading (goal: load and apply at most 3)\n");
        for (const char *name : {"read", "readwrite", "load", "apply"}) {
            const double ratio = s_figures[name] / read;
            const bool fails = (qstrcmp(name, "load") == 0 || qstrcmp(name, "apply") == 0) && ratio > 3;
            failed = failed || fails;
            std::printf("%-24s %12.1f %8.2f%s\n", name, s_figures[name], ratio, fails ? "   FAILS its goal" : "");
        }
    }
    if (!s_sorts.empty()) {
        std::printf("\nA click on a header of the Coding Table over %lld rows of distinct paragraphs (goal: under %.0f ms, "
                    "or Stop shown within it and never still that long)\n",
                    static_cast<long long>(s_sortedRows), SortGoalMs);
        std::printf("%-22s %10s %15s %23s %16s %12s\n", "sort", "waited ms", "main thread ms", "floor ms (vector sort)",
                    "Stop shown at ms", "still ms");
        for (const SortLine &line : s_sorts) {
            const bool misses = sortMissesGoal(line);
            failed = failed || misses || !line.ordered;
            const QByteArray shown = line.stopShownMs < 0 ? QByteArray("-") : QByteArray::number(line.stopShownMs, 'f', 0);
            const QByteArray still = line.stopShownMs < 0 ? QByteArray("-") : QByteArray::number(line.stillMs, 'f', 0);
            std::printf("%-22s %10.0f %15.0f %23.0f %16s %12s%s%s\n", line.name.c_str(), line.wallMs, line.threadMs,
                        line.floorMs, shown.constData(), still.constData(), line.ordered ? "" : "   NOT IN ORDER",
                        misses ? "   FAILS its goal" : "");
        }
    }
    s_project.reset();
    if (failed)
        std::printf("\nFAILED: a line above misses its goal\n");
    return failed ? 1 : 0;
}
