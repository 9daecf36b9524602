// Changing codings of a long document: 3,000,000 characters with 2,000 codings, 1,000 of them of one code.
//   BM_RemoveCode          "Remove code" of the code with 1,000 codings (goal 50 ms). Its codings are
//                          spread over the whole text: the text layout either lays out everything between
//                          the first and the last again or, for each change apart, moves every later
//                          paragraph; the removal takes whichever costs less.
//   BM_ResizeCoding        "Resize..." applied: a coding's old mark removed, the new one set (under 50 ms)
//   BM_CutAcrossTwenty     a cut whose selection runs across twenty codings, those it cuts taken along
//                          (under 50 ms)
//   BM_MarginRebuild       the margin's redraw that follows each of them, for comparison
// Each command is timed up to the margin's redraw, which is not part of it.

#include "bench_project_window.h"
#include "coded_rtf.h"
#include "mainwin/coding_edit_rules.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/program_state.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int documentCharacters = 3'000'000;
constexpr int codingCount = 2000;

// The coded document of the editor benchmarks, its codes Code0 to Code19 (half of the codings) made one
// code, "Half".
QByteArray makeDocument()
{
    QString rtf = QString::fromLatin1(MakeRtf(documentCharacters, codingCount, 24));
    static const QRegularExpression lowCodes(u"(bkmk(?:start|end) )Code(1\\d|\\d):"_s);
    rtf.replace(lowCodes, u"\\1Half:"_s);
    return rtf.toLatin1();
}

// The main window showing the one case of a project whose document is the long one.
struct Project : BenchProjectWindow
{
    Project()
        : BenchProjectWindow(u"R3C_N0,C,10,0,NULL;DOC,BINARY,10,0;"_s,
                             [](DbfTable &table) { AddOneDocumentCase(table, makeDocument()); })
    {
        memo()->document()->clearUndoRedoStacks();
        window->Coding().RefreshMarks(window.get(), true);
        if (memo()->Bookmarks().size() != codingCount)
            qWarning("the document holds %lld codings", qlonglong(memo()->Bookmarks().size()));
    }

    // Undoes every change of the document and redraws the margin: the document is as loaded.
    void restore()
    {
        QTextDocument *document = memo()->document();
        const WritableScope writable(memo());
        while (document->isUndoAvailable())
            document->undo();
        document->setModified(false);
        window->Coding().RefreshMarks(window.get(), true);
    }
};

std::unique_ptr<Project> s_project;

Project &project()
{
    if (!s_project)
        s_project = std::make_unique<Project>();
    return *s_project;
}

void BM_RemoveCode(benchmark::State &state)
{
    Project &p = project();
    int removed = 0;
    for (auto _ : state) {
        removed = p.window->Coding().RemoveCodingsOfCodes({u"Half"_s});
        state.PauseTiming();
        if (removed != codingCount / 2)
            state.SkipWithError("the code did not have 1,000 codings");
        p.restore();
        state.ResumeTiming();
    }
    state.counters["removed"] = removed;
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_RemoveCode)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ResizeCoding(benchmark::State &state)
{
    Project &p = project();
    RichTextDocument *document = p.memo()->richDocument();
    const QList<TextMark> marks = document->marks(MarkKind::Bookmark);
    const QString name = marks.at(marks.size() / 2).name;
    bool out = true;
    for (auto _ : state) {
        const std::optional<TextMark> mark = document->findMark(MarkKind::Bookmark, name);
        if (!mark) {
            state.SkipWithError("the coding went missing");
            break;
        }
        // Out by three characters on either side, then back in again.
        const SelectionSpan before{mark->textStart(), mark->textLength()};
        const SelectionSpan after = out ? SelectionSpan{before.start - 3, before.length + 6}
                                        : SelectionSpan{before.start + 3, before.length - 6};
        p.window->Coding().ResizeCoding(name, before, after);
        out = !out;
    }
    state.counters["goal_ms"] = 50;
    p.restore();
}
BENCHMARK(BM_ResizeCoding)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_CutAcrossTwenty(benchmark::State &state)
{
    Project &p = project();
    TnrDBWPRichText *memo = p.memo();
    RichTextDocument *document = memo->richDocument();
    // From inside one coding to inside the twentieth after it, in document order of their starts.
    QList<TextMark> marks = document->marks(MarkKind::Bookmark);
    std::sort(marks.begin(), marks.end(), [](const TextMark &a, const TextMark &b) { return a.startPos < b.startPos; });
    const TextMark &first = marks.at(marks.size() / 3);
    const TextMark &last = marks.at(marks.size() / 3 + 19);
    const int from = first.startPos + 2;
    const int to = last.startPos + 2;
    QList<CodingObjects> codings;
    for (const TextMark &mark : std::as_const(marks))
        codings.append({mark.name, mark.startPos, mark.endPos});
    const qsizetype taken = DecideSelectionRemoval(from, to, codings).takenNames.size();
    for (auto _ : state) {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        p.window->Coding().DeleteSelectionWithMarks(true);
        state.PauseTiming();
        p.restore();
        state.ResumeTiming();
    }
    state.counters["codings_taken"] = double(taken);
    state.counters["characters"] = to - from;
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_CutAcrossTwenty)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_MarginRebuild(benchmark::State &state)
{
    Project &p = project();
    for (auto _ : state)
        p.window->Coding().RefreshMarks(p.window.get(), true);
    state.counters["marks"] = double(p.window->ShownCodings().size());
}
BENCHMARK(BM_MarginRebuild)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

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
