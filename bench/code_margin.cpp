// Applying codes and the code-mark margin on a long document: 3,000,000 characters with 2,000 codings, 31 of
// them nested at one place.
//   BM_ApplyCode           a code applied to a selection, the margin rebuilt and drawn at once (under 50 ms)
//   BM_MarginRebuild       the margin's full rebuild: marks listed, filtered, placed and laid out (under 50 ms)
//   BM_MarginScrollStep    a scroll step: the marks' places moved and laid out, nothing re-read
//   BM_ListMarksOnly       the walk over the document that lists its marks (part of the rebuild)
//   BM_InsertOnly          a mark inserted into the editor (part of applying a code)
//   BM_SelectCodingFarAway a coding selected in the main window as the retrieval windows select one, at
//                          places never shown before and then at places shown before (goal: within one
//                          frame, 16 ms, repaint included): select_ms until the window holds the selection,
//                          painted_ms until it has repainted the editor, its margin and status bar; beside
//                          it, editor_alone_painted_ms, the same codings selected and painted in an editor
//                          of the same size on its own (what the text's layout and painting cost there)

#include "bench_project_window.h"
#include "median.h"
#include "shown_editor.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/codebook_model.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/program_state.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int documentCharacters = 3'000'000;
constexpr int codingCount = 2000;
constexpr int nestedDepth = 31;

QByteArray markName(int code, int id)
{
    return "Code " + QByteArray::number(code) + ":45000&Tulip%^" + QByteArray::number(100000000 + id) + "-000\\'a6";
}

// Paragraphs of about 100 characters; a coding every 1,500 characters over a few words, and one place
// where 31 codings nest.
QByteArray makeDocument()
{
    static const char *words[] = {"interview", "respondent", "the", "and", "we", "said", "because", "school",
                                  "family", "work", "time", "really", "think", "about", "it"};
    QRandomGenerator random(21);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    rtf.reserve(documentCharacters + codingCount * 120);
    int characters = 0;
    int paragraph = 0;
    int codings = 0;
    const int step = documentCharacters / (codingCount - nestedDepth + 1);
    int nextCoding = step;
    bool nested = false;
    while (characters < documentCharacters) {
        if (!nested && characters > documentCharacters / 2) {
            for (int depth = 0; depth < nestedDepth; ++depth)
                rtf += "{\\*\\bkmkstart " + markName(depth, codings + depth) + "}";
            rtf += "deeply coded words ";
            for (int depth = nestedDepth - 1; depth >= 0; --depth)
                rtf += "{\\*\\bkmkend " + markName(depth, codings + depth) + "}";
            codings += nestedDepth;
            characters += 19;
            nested = true;
        }
        if (characters >= nextCoding && codings < codingCount) {
            const QByteArray name = markName(random.bounded(40), codings++);
            rtf += "{\\*\\bkmkstart " + name + "}coded words here{\\*\\bkmkend " + name + "} ";
            characters += 17;
            nextCoding += step;
        }
        const char *word = words[random.bounded(int(std::size(words)))];
        rtf += word;
        rtf += ' ';
        characters += int(qstrlen(word)) + 1;
        paragraph += int(qstrlen(word)) + 1;
        if (paragraph > 100) {
            rtf += "\\par ";
            ++characters;
            paragraph = 0;
        }
    }
    rtf += '}';
    return rtf;
}

// The main window showing the one case of a project whose document is the long one.
struct Project : BenchProjectWindow
{
    Project()
        : BenchProjectWindow(u"R3C_N0,C,10,0,NULL;DOC,BINARY,10,0;"_s,
                             [](DbfTable &table) { AddOneDocumentCase(table, makeDocument()); })
    {
        // The documents the window replaced, gone as the event loop would have them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->Coding().RefreshMarks(window.get(), true);
        if (window->ShownCodings().size() != codingCount)
            qWarning("the margin holds %lld codings", qlonglong(window->ShownCodings().size()));
    }
};

std::unique_ptr<Project> s_project;

Project &project()
{
    if (!s_project)
        s_project = std::make_unique<Project>();
    return *s_project;
}

void BM_ApplyCode(benchmark::State &state)
{
    Project &p = project();
    TnrDBWPRichText *memo = p.memo();
    const int middle = memo->document()->characterCount() / 3;
    for (auto _ : state) {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(middle);
        cursor.setPosition(middle + 40, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        p.window->Coding().AddCodeInmemo(u"Code 7"_s, false);
        state.PauseTiming();
        memo->undo();
        p.window->Coding().RefreshMarks(p.window.get(), true);
        state.ResumeTiming();
    }
    state.counters["marks"] = double(p.window->ShownCodings().size());
}
BENCHMARK(BM_ApplyCode)->Unit(benchmark::kMillisecond);

void BM_MarginRebuild(benchmark::State &state)
{
    Project &p = project();
    for (auto _ : state)
        p.window->Coding().RefreshMarks(p.window.get(), true);
    state.counters["marks"] = double(p.window->ShownCodings().size());
}
BENCHMARK(BM_MarginRebuild)->Unit(benchmark::kMillisecond);

void BM_MarginScrollStep(benchmark::State &state)
{
    Project &p = project();
    QScrollBar *bar = p.memo()->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue((++step % 2) ? bar->maximum() / 2 : bar->maximum() / 2 + 60);
        state.ResumeTiming();
        p.window->Coding().RefreshMarks(p.window.get(), false);
    }
    state.counters["marks"] = double(p.window->ShownCodings().size());
}
BENCHMARK(BM_MarginScrollStep)->Unit(benchmark::kMillisecond);

void BM_ListMarksOnly(benchmark::State &state)
{
    Project &p = project();
    for (auto _ : state)
        benchmark::DoNotOptimize(ListMarks(p.memo()->document(), MarkKind::Bookmark));
}
BENCHMARK(BM_ListMarksOnly)->Unit(benchmark::kMillisecond);

void BM_InsertOnly(benchmark::State &state)
{
    Project &p = project();
    TnrDBWPRichText *memo = p.memo();
    const int middle = memo->document()->characterCount() / 3;
    for (auto _ : state) {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(middle);
        cursor.setPosition(middle + 40, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->InsertBookmark(u"X:1&Tulip%^1"_s);
        state.PauseTiming();
        memo->undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertOnly)->Unit(benchmark::kMillisecond);

// Milliseconds from the step until the events it caused (the repaint among them) are done.
double paintedMs(const std::function<void()> &step, double *stepMs = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    step();
    if (stepMs)
        *stepMs = double(clock.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_SelectCodingFarAway(benchmark::State &state)
{
    Project &p = project();
    const QList<TnrBookmarkData> codings = p.window->ShownCodings();
    if (codings.size() < 100) {
        state.SkipWithError("the margin holds no codings");
        return;
    }
    // The same document in an editor of its own, as large as the window's.
    TnrDBWPRichText alone;
    ShowAsDocumentPane(alone);
    alone.resize(p.memo()->size());
    if (!alone.LoadData(p.memo()->SaveData()).ok) {
        state.SkipWithError("the document could not be read again");
        return;
    }
    (void)alone.document()->documentLayout()->blockBoundingRect(alone.document()->lastBlock());   // laid out, as the window's is
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    // Far apart, each at a place neither editor has shown yet.
    const auto farCoding = [&](int step) { return codings.at((step * 467 + 101) % codings.size()).Name; };
    std::vector<double> selectMs;
    std::vector<double> paintMs;
    std::vector<double> aloneMs;
    int step = 0;
    QString error;
    for (auto _ : state) {
        const QString name = farCoding(step++);
        double selected = 0;
        paintMs.push_back(paintedMs([&] {
            if (!p.window->ShowCoding(1, u"DOC"_s, name, &error))
                state.SkipWithError("the coding was not selected");
        }, &selected));
        selectMs.push_back(selected);
        aloneMs.push_back(paintedMs([&] { (void)alone.SelectBookmark(name); }));
    }
    // Four places taking turns, each shown before.
    std::vector<double> shownMs;
    std::vector<double> shownAloneMs;
    for (int round = 0; round < 3 * 4; ++round) {
        const QString name = farCoding(round % 4);
        shownMs.push_back(paintedMs([&] { (void)p.window->ShowCoding(1, u"DOC"_s, name, &error); }));
        shownAloneMs.push_back(paintedMs([&] { (void)alone.SelectBookmark(name); }));
    }
    state.counters["select_ms"] = median(selectMs);
    state.counters["painted_ms"] = median(paintMs);
    state.counters["editor_alone_painted_ms"] = median(aloneMs);
    state.counters["x_alone"] = median(paintMs) / std::max(median(aloneMs), 1e-3);
    state.counters["shown_before_painted_ms"] = median(shownMs);
    state.counters["shown_before_alone_ms"] = median(shownAloneMs);
}
BENCHMARK(BM_SelectCodingFarAway)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_project.reset();
    return 0;
}
