// Document conversion: plain text and HTML of 1, 4 and 16 MB (expected linear), the folder search over
// 10,000 files in 1,000 folders (expected well under half a second), and LibreOffice with 1 and 20 files
// a start (skipped when soffice is absent).

#include "exchange/document_conversion.h"
#include "exchange/import_scan.h"
#include "exchange/office_conversion.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir &scratch()
{
    // Made on the first call and shared by every benchmark here; the folder and all files in it
    // are deleted when the process ends.
    static QTemporaryDir dir;
    return dir;
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString file = scratch().filePath(name);
    // The name may hold a subfolder, as office/in0.rtf does, and QFile does not create missing
    // folders.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return file;
}

QByteArray textOfSize(qint64 bytes, bool html)
{
    // The two bytes C3 A9 are one accented letter in UTF-8, so the converter meets text that is
    // not pure ASCII.
    const QByteArray line = html ? QByteArray("<p>Qualitative data \xC3\xA9tude, paragraph of words.</p>\n")
                                 : QByteArray("Qualitative data \xC3\xA9tude, paragraph of words.\r\n");
    QByteArray data = html ? QByteArray("<html><head><meta charset=\"utf-8\"></head><body>\n") : QByteArray();
    // Only whole lines are added, so the result passes the asked size by less than one line, plus
    // the closing tags for HTML.
    while (data.size() < bytes)
        data += line;
    if (html)
        data += "</body></html>";
    return data;
}

void BM_Convert(benchmark::State &state, bool html)
{
    const qint64 megabytes = state.range(0);
    // Written before the loop, so making the file is not timed.
    const QString file = writeFile(u"doc%1.%2"_s.arg(megabytes).arg(html ? u"html"_s : u"txt"_s),
                                   textOfSize(megabytes * 1024 * 1024, html));
    for (auto _ : state) {
        // A new document for each run, so that no run has to clear the content of the one before.
        QTextDocument document;
        benchmark::DoNotOptimize(ConvertDocument(&document, file, {}).ok);
    }
    state.SetBytesProcessed(state.iterations() * megabytes * 1024 * 1024);
}

void BM_ConvertText(benchmark::State &state) { BM_Convert(state, false); }
void BM_ConvertHtml(benchmark::State &state) { BM_Convert(state, true); }

void BM_ScanFolders(benchmark::State &state)
{
    const QString root = scratch().filePath(u"tree"_s);
    // The tree stays in the scratch folder, so a repeated run finds it and scans the same files.
    if (!QDir(root).exists()) {
        for (int folder = 0; folder < 1000; ++folder) {
            // Ten upper folders with a hundred each: folder 257 becomes a2/b257.
            QDir().mkpath(u"%1/a%2/b%3"_s.arg(root).arg(folder / 100).arg(folder));
            // Opening for writing is enough to leave an empty file; odd numbers become txt and
            // even ones pdf, five of each in a folder.
            for (int file = 0; file < 10; ++file)
                QFile(u"%1/a%2/b%3/f%4.%5"_s.arg(root).arg(folder / 100).arg(folder).arg(file).arg(file % 2 ? u"txt"_s : u"pdf"_s))
                    .open(QIODevice::WriteOnly);
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanFolder(root, u"..txt.pdf."_s, true).size());
}

void BM_OfficeBatch(benchmark::State &state)
{
    if (!IsWordInstalled()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return;
    }
    QStringList inputs;
    for (int i = 0; i < state.range(0); ++i)
        inputs.append(writeFile(u"office/in%1.rtf"_s.arg(i), "{\\rtf1\\ansi Letter number " + QByteArray::number(i) + "}"));
    for (auto _ : state) {
        // A new output folder for each run, so no run finds the files of an earlier one.
        QTemporaryDir out;
        const OfficeBatch batch = ConvertWithOffice(inputs, u"docx:MS Word 2007 XML"_s, out.path());
        benchmark::DoNotOptimize(batch.outputs.size());
    }
}

} // namespace

BENCHMARK(BM_ConvertText)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ConvertHtml)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ScanFolders)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
// Wall-clock time matters here, since soffice works in a process of its own, whose processor time
// this one's would not include.
BENCHMARK(BM_OfficeBatch)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv)
{
    // QTextDocument needs the GUI application for its fonts, so it must exist before any benchmark
    // runs.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
