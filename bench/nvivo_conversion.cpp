// Placing the references of NVivo node reports in 200 converted documents of 50 kB each: 5,000 and 10,000
// references, each a passage of its document's text with its paragraph number (one in ten said twice in
// its document, so that the paragraph decides). Against it: loading every document once (reading its
// RTF) and normalising it (NodeDocument). Placement here is what the conversion does per document after
// loading: finding each reference (PlaceNodePassage), inserting the marks in one go and writing the RTF.
// The last lines print placement against loading (the target: within 3 times for 5,000 references) and
// how placement grows from 5,000 to 10,000 references (linear: about 2).

#include "exchange/import/import_support.h"
#include "exchange/import/nvivo_placement.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int Documents = 200;
constexpr int Paragraphs = 400;   // of about 125 characters: 50 kB a document

const QStringList Words = {u"work"_s, u"office"_s, u"family"_s, u"move"_s,   u"time"_s,  u"quiet"_s, u"people"_s,
                           u"said"_s, u"later"_s,  u"first"_s,  u"window"_s, u"home"_s,  u"talk"_s,  u"day"_s,
                           u"don't"_s, u"it's"_s,  u"money"_s,  u"budget"_s, u"year"_s,  u"school"_s};

std::map<std::string, double> &millis()
{
    static std::map<std::string, double> times;
    return times;
}

struct Reference
{
    QString text;
    int paragraph = 0;
};

struct Corpus
{
    QList<QByteArray> rtf;                  // each document as the conversion keeps it
    QList<QList<Reference>> references;     // per document, for 10,000 references
};

// A paragraph of words; one in ten paragraphs repeats an earlier one nearby (a passage said twice).
QStringList paragraphsOf(int document)
{
    QRandomGenerator random(quint32(document + 1));
    QStringList paragraphs;
    for (int p = 0; p < Paragraphs; ++p) {
        if (p >= 10 && p % 10 == 0) {
            paragraphs << paragraphs.at(p - 7);
            continue;
        }
        QStringList words{u"Q%1.%2:"_s.arg(document).arg(p)};
        while (words.join(u' ').size() < 120)
            words << Words.at(random.bounded(Words.size()));
        paragraphs << words.join(u' ') + u'.';
    }
    return paragraphs;
}

const Corpus &corpus()
{
    static const Corpus made = [] {
        Corpus c;
        for (int d = 0; d < Documents; ++d) {
            const QStringList paragraphs = paragraphsOf(d);
            RichTextDocument document;
            SetPlainLines(&document, paragraphs);
            c.rtf << WriteRtf(&document);
            QRandomGenerator random(quint32(1000 + d));
            QList<Reference> references;
            for (int r = 0; r < 50; ++r) {
                const int p = random.bounded(Paragraphs);
                const QString &paragraph = paragraphs.at(p);
                const int from = random.bounded(int(paragraph.size()) / 2);
                const int length = 20 + random.bounded(int(paragraph.size()) - from - 19);
                references << Reference{paragraph.mid(from, length), p + 1};
            }
            c.references << references;
        }
        return c;
    }();
    return made;
}

NodeDocument nodeDocumentOf(const QTextDocument &document)
{
    QList<int> starts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        starts.append(block.position());
    return NodeDocument(DocumentPositionText(&document, u'\n'), starts);
}

// Loading every document once: its RTF read and its text normalised.
void BM_LoadAndNormalise(benchmark::State &state)
{
    const Corpus &c = corpus();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &rtf : c.rtf) {
            RichTextDocument document;
            (void)ReadRtf(rtf, &document);
            const NodeDocument text = nodeDocumentOf(document);
            benchmark::DoNotOptimize(text.length());
        }
        total += double(timer.nsecsElapsed()) / 1e6;
    }
    millis()["load"] = total / double(state.iterations());
}
BENCHMARK(BM_LoadAndNormalise)->Unit(benchmark::kMillisecond)->Iterations(3);

// Placing the references of every document once it is loaded, marking them and writing the document.
void BM_Placement(benchmark::State &state)
{
    const Corpus &c = corpus();
    const int perDocument = int(state.range(0)) / Documents;
    double total = 0;
    int placed = 0;
    for (auto _ : state) {
        placed = 0;
        for (qsizetype d = 0; d < c.rtf.size(); ++d) {
            RichTextDocument document;
            (void)ReadRtf(c.rtf.at(d), &document);
            const NodeDocument text = nodeDocumentOf(document);
            QElapsedTimer timer;
            timer.start();
            QList<MarkPlacement> placements;
            for (int r = 0; r < perDocument; ++r) {
                const Reference &reference = c.references.at(d).at(r);
                const NodeSpan span = PlaceNodePassage(text, reference.text, reference.paragraph);
                if (span.placing == NodePlacing::Placed)
                    placements.append({span.from, span.to, u"Code:45000&Tulip%^ABCDEFGHI\u00a6"_s});
            }
            placed += int(placements.size());
            document.insertMarks(MarkKind::Bookmark, placements);
            benchmark::DoNotOptimize(WriteRtf(&document).size());
            total += double(timer.nsecsElapsed()) / 1e6;
        }
    }
    if (placed < perDocument * Documents * 9 / 10)
        state.SkipWithError("fewer than nine in ten references were placed");
    state.counters["placed"] = placed;
    millis()["place " + std::to_string(state.range(0))] = total / double(state.iterations());
}
BENCHMARK(BM_Placement)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto &t = millis();
    if (t.count("load") && t.count("place 5000"))
        std::printf("loading and normalising %d documents %.0f ms; placing 5,000 references %.0f ms: %.2f times\n",
                    Documents, t["load"], t["place 5000"], t["place 5000"] / t["load"]);
    if (t.count("place 5000") && t.count("place 10000"))
        std::printf("placing 5,000 references %.0f ms, 10,000 %.0f ms: grows %.2f times for twice the references\n",
                    t["place 5000"], t["place 10000"], t["place 10000"] / t["place 5000"]);
    return 0;
}
