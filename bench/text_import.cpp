// A long plain text imported into the shown document with Document > Import, at 2, 15 and 50 MB: the
// import and the first paint of the window must stay within three times the reading of the same file into
// a document without a layout (ReadIntoModel), at every size, so that both grow linearly. After the
// import the editor lays the rest of the text out in the background; the counter longest_pause_ms is the
// longest time the event loop was kept from running meanwhile (the window repaints throughout).

#include "bench_project_window.h"

#include "exchange/document_conversion.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rich_text_document.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A text file of lines of words, about megabytes large.
QString textFile(qint64 megabytes)
{
    const QString name = scratch().filePath(u"text%1.txt"_s.arg(megabytes));
    if (QFile::exists(name))
        return name;
    const QByteArray line("Qualitative data \xC3\xA9tude: the respondent talks about her work, her family and the "
                          "school, and we take it down line by line.\r\n");
    QByteArray data;
    data.reserve(megabytes * 1024 * 1024 + line.size());
    while (data.size() < megabytes * 1024 * 1024)
        data += line;
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(name));
    return name;
}

// Answers the import's file dialog with the file and its question with Yes.
class ImportAnswers : public PromptAnswerer
{
public:
    explicit ImportAnswers(const QString &file)
        : m_file(file)
    {
        SetPromptAnswerer(this);
    }
    ~ImportAnswers() override { SetPromptAnswerer(nullptr); }
    int answerMessage(const MessagePrompt &) override { return mrYes; }
    bool answerInput(const InputPrompt &, QString &) override { return false; }
    bool answerFile(const FilePrompt &, QStringList &files) override
    {
        files = {m_file};
        return true;
    }

private:
    QString m_file;
};

// The best of three readings of the file into a document without a layout.
double readIntoModelMs(const QString &file)
{
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        RichTextDocument document;
        if (!LoadTextFile(file, &document).ok)
            qFatal("cannot read %s", qPrintable(file));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

void BM_ReadIntoModel(benchmark::State &state)
{
    const QString file = textFile(state.range(0));
    for (auto _ : state) {
        RichTextDocument document;
        benchmark::DoNotOptimize(LoadTextFile(file, &document).ok);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 1024 * 1024);
}

void BM_ImportAndShow(benchmark::State &state)
{
    const QString file = textFile(state.range(0));
    const double model = readIntoModelMs(file);
    BenchProjectWindow project(u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s, [](DbfTable &table) {
        AddOneDocumentCase(table, QByteArray("{\\rtf1\\ansi A short document.}"));
    });
    ImportAnswers answers(file);
    QAction *import = project.window->findChild<QAction *>(u"ImportDocument1"_s);
    if (!import)
        qFatal("no Document > Import");
    double shown = 0;
    qint64 longestPause = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        import->trigger();
        project.window->repaint();
        shown += double(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        // Two seconds of the background layout: how long the event loop waits at most.
        QElapsedTimer gap;
        gap.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longestPause = std::max(longestPause, gap.restart()); });
        tick.start(5);
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.ResumeTiming();
    }
    state.counters["model_ms"] = model;
    state.counters["times_model"] = shown / double(state.iterations()) / model;
    state.counters["longest_pause_ms"] = double(longestPause);
    state.SetBytesProcessed(state.iterations() * state.range(0) * 1024 * 1024);
}

} // namespace

BENCHMARK(BM_ReadIntoModel)->Arg(2)->Arg(15)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportAndShow)->Arg(2)->Arg(15)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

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
