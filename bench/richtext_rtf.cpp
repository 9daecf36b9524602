// Reading and writing RTF through the document model: one large document (1 MB of text, 1,000
// codings) at several sizes to show the cost grows linearly, a table of up to 20,000 rows against the
// same text in paragraphs (a table must read within twice the paragraphs' time, at every size), and a
// walk over 1,000 stored documents that lists their codings, the way a rename across a project visits
// every case.

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// An RTF document in the style the program writes: paragraphs of words, bold and coloured runs, and
// codings spread over the text, some of them nested.
QByteArray MakeRtf(qsizetype textBytes, int codings, quint32 seed)
{
    static const char *words[] = {"interview", "respondent", "the", "and", "school", "family", "work", "time",
                                  "really", "think", "we", "said", "because", "caf\\'e9", "na\\'efve", "\\u8217\\'3f"};
    QRandomGenerator random(seed);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
                     "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\pard\\f0\\fs24 ";
    const qsizetype codingEvery = codings > 0 ? textBytes / codings : textBytes + 1;
    qsizetype written = 0;
    qsizetype nextCoding = codingEvery / 2;
    int opened = 0;
    QList<QByteArray> open;
    while (written < textBytes) {
        if (written >= nextCoding && opened < codings) {
            const QByteArray name = "Code" + QByteArray::number(opened % 40) + ":45000&Tulip%^" + QByteArray::number(opened)
                + "abcdefgh-000\\'a6";
            rtf += "{\\*\\bkmkstart " + name + "}";
            open.append(name);
            ++opened;
            nextCoding += codingEvery;
        }
        const char *word = words[random.bounded(int(std::size(words)))];
        switch (random.bounded(40)) {
        case 0: rtf += "{\\b "; rtf += word; rtf += "}"; break;
        case 1: rtf += "\\cf1 "; rtf += word; rtf += "\\cf0 "; break;
        case 2: rtf += "\\par\r\n"; break;
        default: rtf += word; break;
        }
        rtf += ' ';
        written += 8;
        if (!open.isEmpty() && random.bounded(60) == 0) {
            // Close the latest or, now and then, an earlier one: nested and overlapping codings.
            const qsizetype index = random.bounded(4) == 0 ? 0 : open.size() - 1;
            rtf += "{\\*\\bkmkend " + open.takeAt(index) + "}";
        }
    }
    for (const QByteArray &name : std::as_const(open))
        rtf += "{\\*\\bkmkend " + name + "}";
    rtf += "\\par\r\n}";
    return rtf;
}

void BM_ReadLargeRtf(benchmark::State &state)
{
    const qsizetype textBytes = state.range(0) * 1024;
    const QByteArray rtf = MakeRtf(textBytes, int(textBytes / 1000), 1);
    RichTextDocument document;
    for (auto _ : state) {
        const RtfReadResult result = ReadRtf(rtf, &document);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(textBytes);
    state.counters["codings"] = double(document.marks().size());
}
BENCHMARK(BM_ReadLargeRtf)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_WriteLargeRtf(benchmark::State &state)
{
    const qsizetype textBytes = state.range(0) * 1024;
    RichTextDocument document;
    (void)ReadRtf(MakeRtf(textBytes, int(textBytes / 1000), 1), &document);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray written = WriteRtf(&document);
        bytes = written.size();
        benchmark::DoNotOptimize(written.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(textBytes);
}
BENCHMARK(BM_WriteLargeRtf)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ListCodingsOfLargeDocument(benchmark::State &state)
{
    RichTextDocument document;
    (void)ReadRtf(MakeRtf(1024 * 1024, 1000, 1), &document);
    for (auto _ : state)
        benchmark::DoNotOptimize(ListMarks(&document, MarkKind::Bookmark));
}
BENCHMARK(BM_ListCodingsOfLargeDocument)->Unit(benchmark::kMillisecond);

// rows rows of three cells, as one table or as the same text in paragraphs.
QByteArray MakeTableRtf(int rows, bool table)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                     "\\pard\\f0\\fs24 Before the table\\par\r\n";
    for (int row = 0; row < rows; ++row) {
        const QByteArray number = QByteArray::number(row);
        if (table)
            rtf += "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl ";
        for (int cell = 0; cell < 3; ++cell) {
            if (!table)
                rtf += "\\pard ";
            rtf += "Respondent " + number + " answer " + QByteArray::number(cell) + " {\\b said} caf\\'e9";
            rtf += table ? "\\cell " : "\\par\r\n";
        }
        if (table)
            rtf += "\\row\r\n";
    }
    rtf += "\\pard After the table\\par}";
    return rtf;
}

void ReadRows(benchmark::State &state, bool table)
{
    const QByteArray rtf = MakeTableRtf(int(state.range(0)), table);
    RichTextDocument document;
    for (auto _ : state) {
        const RtfReadResult result = ReadRtf(rtf, &document);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(state.range(0));
    state.counters["rows"] = double(state.range(0));
}

void BM_ReadTableRtf(benchmark::State &state)
{
    ReadRows(state, true);
}
BENCHMARK(BM_ReadTableRtf)->Arg(1000)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ReadSameTextInParagraphsRtf(benchmark::State &state)
{
    ReadRows(state, false);
}
BENCHMARK(BM_ReadSameTextInParagraphsRtf)->Arg(1000)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// 1,000 stored documents of about 5 kB with ten codings each.
const std::vector<QByteArray> &StoredDocuments()
{
    static const std::vector<QByteArray> documents = [] {
        std::vector<QByteArray> all;
        for (int i = 0; i < 1000; ++i)
            all.push_back(MakeRtf(5 * 1024, 10, quint32(100 + i)));
        return all;
    }();
    return documents;
}

void BM_WalkListingCodings(benchmark::State &state)
{
    const std::vector<QByteArray> &documents = StoredDocuments();
    RichTextDocument document;   // one scratch document, as a walk over the cases uses
    qsizetype codings = 0;
    for (auto _ : state) {
        codings = 0;
        for (const QByteArray &rtf : documents) {
            (void)ReadRtf(rtf, &document);
            codings += ListMarks(&document, MarkKind::Bookmark).size();
        }
    }
    state.counters["documents"] = double(documents.size());
    state.counters["codings"] = double(codings);
}
BENCHMARK(BM_WalkListingCodings)->Unit(benchmark::kMillisecond);

void BM_WalkDeletingACodeAndWriting(benchmark::State &state)
{
    const std::vector<QByteArray> &documents = StoredDocuments();
    RichTextDocument document;
    for (auto _ : state) {
        for (const QByteArray &rtf : documents) {
            (void)ReadRtf(rtf, &document);
            for (const TextMark &mark : ListMarks(&document, MarkKind::Bookmark)) {
                if (mark.name.startsWith(u"Code7:"_s))
                    document.removeMarks(MarkKind::Bookmark, mark.name);
            }
            benchmark::DoNotOptimize(WriteRtf(&document));
        }
    }
    state.counters["documents"] = double(documents.size());
}
BENCHMARK(BM_WalkDeletingACodeAndWriting)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // fonts and pictures need it; no widget is made
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
