// "Fix Paragraph" over a long coded document: 3,000,000 characters with 2,000 codings whose paragraphs
// break every few dozen words, joined in the document alone and in the shown editor (as the command runs
// it, updates suspended), against the goal of 1 s. Beside them the floor: reading the text the join
// decision works on, without any edit. Each figure is the median of several runs on a fresh copy.

#include "mainwin/document_edits.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"

#include <QApplication>
#include <QElapsedTimer>

#include "coded_rtf.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sizes handed to MakeRtf, and the number of passes each benchmark below is fixed to, which makes
// every median the middle of five times.
constexpr qsizetype TextCharacters = 3000000;
constexpr int Codings = 2000;
constexpr int Runs = 5;

// The vector comes by value, so sorting leaves the caller's times in their order. Five times give
// index 2, the third smallest; an even count gives the upper of the two middle ones, and no times
// at all give -1.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Built on the first call and kept for the whole run. Each benchmark makes that first call outside
// its timed part, so generating the text never counts.
const QByteArray &Rtf()
{
    static const QByteArray rtf = MakeRtf(TextCharacters, Codings, 26);
    return rtf;
}

void ReportOnce(const char *what, double ms, int joined, int marks)
{
    std::printf("%-44s %9.1f ms  (%d breaks joined, %d codings kept; goal 1000 ms)\n", what, ms, joined, marks);
}

void BM_FixParagraphDocument(benchmark::State &state)
{
    std::vector<double> times;
    int joined = 0;
    int marks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Joining changes the document, so each pass reads the RTF into a new one; a second pass
        // over the same document would meet breaks already joined.
        RichTextDocument document;
        (void)ReadRtf(Rtf(), &document);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        joined = FixParagraphs(&document, 0, document.characterCount() - 1);
        // Nanoseconds to milliseconds: 1,500,000,000 ns is kept as 1500, over the goal of 1000.
        times.push_back(timer.nsecsElapsed() / 1e6);
        state.PauseTiming();
        // Counted while the clock is paused; set against Codings, it shows whether the joins kept
        // the bookmarks.
        marks = int(ListMarks(&document, MarkKind::Bookmark).size());
        state.ResumeTiming();
    }
    ReportOnce("Fix Paragraph, document alone", Median(times), joined, marks);
}

void BM_FixParagraphEditor(benchmark::State &state)
{
    std::vector<double> times;
    int joined = 0;
    int marks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TnrDBWPRichText editor;
        editor.resize(900, 700);
        editor.show();
        (void)editor.LoadData(Rtf());
        // Showing and painting the loaded text is worked off here, so that it does not fall into
        // the timed part.
        QApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        editor.SuspendUpdates();
        joined = FixParagraphs(editor.document(), 0, editor.document()->characterCount() - 1);
        editor.ResumeUpdates();
        // Runs the repaint left pending by the edit before the time is taken, so the figure
        // includes it.
        QApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        state.PauseTiming();
        marks = int(editor.Bookmarks().size());
        state.ResumeTiming();
    }
    ReportOnce("Fix Paragraph, shown editor (with repaint)", Median(times), joined, marks);
}

void BM_VisibleTextFloor(benchmark::State &state)
{
    RichTextDocument document;
    (void)ReadRtf(Rtf(), &document);
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Reading changes nothing, so one document serves all passes, over the same range as the
        // joins.
        const VisibleText visible = VisibleTextOf(&document, 0, document.characterCount() - 1);
        benchmark::DoNotOptimize(visible.text.size());
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("%-44s %9.1f ms\n", "Floor: reading the visible text", Median(times));
}

BENCHMARK(BM_FixParagraphDocument)->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixParagraphEditor)->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibleTextFloor)->Iterations(Runs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
