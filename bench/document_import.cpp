// Creating a project from RTF and text files of 20 kB each (BuildDocumentProject: conversion, case table,
// labels, settings) at 100, 1,000 and 10,000 files. Against it: the same files converted alone and their
// RTF written into a case table through the work base builder. The last lines print both sides, their
// ratio (it should stay within 2, and the same at every size) and how the import grows from 1,000 to
// 10,000 files (linear: about 10).

#include "exchange/import/document_import.h"
#include "platform/richtext/document_formats.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/project_creation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// count files, half RTF and half text, of about 20 kB each, in a folder per size.
QStringList makeFiles(int count)
{
    const QString base = folder().filePath(u"files_%1/"_s.arg(count));
    QDir().mkpath(base);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        QByteArray body;
        const bool rtf = i % 2 == 0;
        if (rtf)
            body = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
        int n = 0;
        while (body.size() < 20 * 1024) {
            const QByteArray sentence = "Interview " + QByteArray::number(i) + ", answer " + QByteArray::number(++n)
                                        + ": the work was hard but the team was kind and the hours were long. ";
            body += rtf ? (n % 5 == 0 ? "{\\b " + sentence + "}\\par " : sentence) : sentence + (n % 5 == 0 ? "\r\n" : "");
        }
        if (rtf)
            body += "}";
        const QString file = base + u"doc%1.%2"_s.arg(i, 5, 10, QChar(u'0')).arg(rtf ? u"rtf"_s : u"txt"_s);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(body);
        files.append(file);
    }
    return files;
}

std::map<int, double> &importMs()
{
    static std::map<int, double> times;
    return times;
}
std::map<int, double> &baselineMs()
{
    static std::map<int, double> times;
    return times;
}

QString emptyWork(const QString &name)
{
    const QString work = folder().filePath(name);
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    return work;
}

void BM_CreateProject(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QStringList files = makeFiles(count);
    for (auto _ : state) {
        const QString work = emptyWork(u"work"_s);
        DocumentImportHooks hooks;
        hooks.convert = DocumentImportConverter({});
        QElapsedTimer timer;
        timer.start();
        const DocumentImportResult result = BuildDocumentProject(files, {}, work, hooks);
        importMs()[count] = double(timer.elapsed());
        if (!result.ok || result.cases != count)
            state.SkipWithError("the import failed");
    }
}

void BM_ConvertAndWriteAlone(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QStringList files = makeFiles(count);
    for (auto _ : state) {
        const QString work = emptyWork(u"alone"_s);
        QElapsedTimer timer;
        timer.start();
        NewVariable document;
        document.name = u"DOCUMENT"_s;
        document.kind = NewVariableKind::Document;
        WorkBaseBuilder builder(work);
        bool ok = builder.create({document});
        for (const QString &file : files) {
            QTextDocument converted;
            ok = ConvertDocument(&converted, file, {}).ok && ok;
            ok = builder.appendCase({SaveDocument(&converted, DocumentFormat::Rtf)}) && ok;
        }
        ok = builder.finish() && ok;
        baselineMs()[count] = double(timer.elapsed());
        if (!ok)
            state.SkipWithError("the conversion failed");
    }
}

BENCHMARK(BM_CreateProject)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertAndWriteAlone)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ScratchFolder = folder().filePath(u"scratch/"_s);
    CoderName = u"Bench"_s;
    // The first conversion of the process loads the fonts; neither side should pay for it.
    {
        QTextDocument warm;
        (void)ConvertDocument(&warm, makeFiles(1).constFirst(), {});
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const int count : {100, 1000, 10000}) {
        if (!importMs().count(count) || !baselineMs().count(count))
            continue;
        std::printf("%d files: import %.0f ms, converting and writing alone %.0f ms, ratio %.2f\n", count,
                    importMs()[count], baselineMs()[count], importMs()[count] / std::max(1.0, baselineMs()[count]));
    }
    for (const auto &[from, to] : {std::pair{100, 1000}, std::pair{1000, 10000}}) {
        if (importMs().count(from) && importMs().count(to))
            std::printf("growth from %d to %d files: %.1f (linear: 10)\n", from, to,
                        importMs()[to] / std::max(1.0, importMs()[from]));
    }
    return 0;
}
