// Measures RtfToPlainText on generated documents of 1 to 32 MB of RTF (one byte a character, as the
// RTF is stored; the string that holds it in memory takes two bytes a character). bytes_per_second
// counts bytes of RTF read. The time per byte must stay flat: the reported complexity should be O(N).
// Where a buffer outgrows what the C library keeps for reuse (32 MB), every call maps fresh memory, so
// the time per byte steps up once there and then stays flat again.
// BM_AgainstTr reads a document of 13 MB and, in turn with it, has tr (a whole process) pass over the
// same RTF saved as a file; it prints the medians of the interleaved rounds and their ratio (goal <= 5).

#include "median.h"
#include "store/text/rtf_text.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A document shaped like those the program stores: a header with font and colour tables, then
// paragraphs with character formatting, coding marks, escaped and Unicode characters, a table row,
// a hidden span, a footnote and, now and then, a picture with hexadecimal data.
QString generatedRtf(qsizetype targetSize)
{
    QString rtf;
    rtf.reserve(targetSize + 4096);
    rtf += uR"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"_s
           uR"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}\viewkind4\uc1)"_s + u'\n';
    const QString picture = uR"({\*\shppict{\pict\pngblip\picw64\pich64 )"_s + QString(2048, u'a') + u"}}"_s;
    int paragraph = 0;
    while (rtf.size() < targetSize) {
        rtf += uR"(\pard\sa200\f0\fs20 The respondent said the {\*\bkmkstart Code)"_s + QString::number(paragraph)
               + uR"(:45123&Anna%^Ab3kd9PQx}first year{\*\bkmkend Code)"_s + QString::number(paragraph)
               + uR"(:45123&Anna%^Ab3kd9PQx} was \b hard\b0 , caf\'e9 and don\u8217?t {\i forget} it.)"_s
               + uR"({\v hidden note}\tab End of paragraph)"_s
               + uR"({\footnote\pard footnote text\par}\par)"_s + u'\n';
        if (paragraph % 10 == 0)
            rtf += uR"(\trowd\cellx2000\cellx4000\intbl Cell one\cell\f1 Cell two\cell\row)"_s + u'\n';
        if (paragraph % 50 == 0)
            rtf += picture + u'\n';
        ++paragraph;
    }
    rtf += u'}';
    return rtf;
}

void BM_RtfToPlainText(benchmark::State &state)
{
    const QString rtf = generatedRtf(state.range(0));
    qsizetype length = 0;
    for (auto _ : state) {
        const QString text = RtfToPlainText(rtf);
        length = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["plain_chars"] = double(length);
    state.SetBytesProcessed(state.iterations() * rtf.size());   // bytes of RTF, one a character
    state.SetLabel("bytes_per_second: bytes of RTF read");
    state.SetComplexityN(rtf.size());
}

void BM_AgainstTr(benchmark::State &state)
{
    const QString rtf = generatedRtf(13 << 20);
    QTemporaryDir dir;
    const QString in = dir.filePath(u"document.rtf"_s);
    const QString out = dir.filePath(u"document.txt"_s);
    {
        QFile file(in);
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf.toLatin1()) != rtf.size()) {
            state.SkipWithError("the RTF could not be saved");
            return;
        }
    }
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QString text = RtfToPlainText(rtf);
        benchmark::DoNotOptimize(text.constData());
        ours.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        QProcess tr;
        tr.setStandardInputFile(in);
        tr.setStandardOutputFile(out);
        tr.start(u"/usr/bin/tr"_s, {u"-d"_s, u"{}"_s});
        if (!tr.waitForFinished(-1) || tr.exitCode() != 0)
            state.SkipWithError("tr failed");
        theirs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["ours_ms"] = median(ours);
    state.counters["tr_ms"] = median(theirs);
    state.counters["ratio"] = median(ours) / median(theirs);
    std::printf("%lld characters of RTF, medians of %zu interleaved rounds: RtfToPlainText %.1f ms, tr %.1f ms, "
                "ratio %.2f (goal <= 5)\n",
                qlonglong(rtf.size()), ours.size(), median(ours), median(theirs), median(ours) / median(theirs));
}

} // namespace

BENCHMARK(BM_AgainstTr)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RtfToPlainText)
    ->RangeMultiplier(2)
    ->Range(1 << 20, 32 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
