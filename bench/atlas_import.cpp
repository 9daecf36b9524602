// Importing an ATLAS.ti export of 1,000 and 5,000 quotations over 100 text documents of 100 kB each
// (ImportAtlas: reading the export, converting the documents, placing every quotation, the case table),
// and placing one quotation in a 100 kB document alone (PlaceAtlasQuotation), found where stated and
// found nowhere (searched for back to the document's start, then marked where stated).
// The last lines print how the import grows from 1,000 to 5,000 quotations (linear: at most 5, less as
// the documents' own cost is shared) and what an unfound quotation costs against a found one (at most 10).

#include "exchange/import/atlas_ti.h"
#include "exchange/import/atlas_ti_placement.h"
#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "store/progress.h"
#include "store/user_prompt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Builds its test data from fixed seeds, so that each run measures the same work. documents()
// makes the texts and writes them to the shared temporary folder, quoteOf cuts quotations out of
// them, and exportFile puts the XML beside them. Both benchmarks draw on quoteOf and leave a mean
// time in millis(), which main reads once they have run. The application object and the prompt
// answerer have to be in place before that.
constexpr int Documents = 100;
constexpr int Paragraphs = 1000;   // of about 100 characters: 100 kB a document

// Accepts every message and declines input and file questions, so that no prompt waits for a user
// during a timed import.
class SilentAnswerer : public PromptAnswerer
{
public:
    int answerMessage(const MessagePrompt &) override { return mrOk; }
    bool answerInput(const InputPrompt &, QString &) override { return false; }
    bool answerFile(const FilePrompt &, QStringList &) override { return false; }
};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Holds milliseconds under the import keys but microseconds under "found" and "unfound"; when a
// benchmark function is run again, its new value replaces the earlier one.
std::map<std::string, double> &millis()
{
    static std::map<std::string, double> times;
    return times;
}

const QStringList Words = {u"work"_s, u"office"_s, u"family"_s, u"move"_s,   u"time"_s,  u"quiet"_s, u"people"_s,
                           u"said"_s, u"later"_s,  u"first"_s,  u"window"_s, u"home"_s,  u"talk"_s,  u"day"_s};

// The paragraphs of a document: each begins with its own mark, then words.
QStringList documentParagraphs(int document)
{
    QRandomGenerator random(quint32(document + 1));
    QStringList paragraphs;
    for (int p = 0; p < Paragraphs; ++p) {
        QString text = u"D%1P%2:"_s.arg(document).arg(p);
        // Ends at 100 to 106 characters, as a word adds at most seven with its space. The furthest
        // quotation ends at character 98 (from 9, length 90), so it fits in any paragraph.
        while (text.size() < 100)
            text += u' ' + Words.at(random.bounded(int(Words.size())));
        paragraphs << text;
    }
    return paragraphs;
}

struct Quote
{
    int document = 0;
    QString location, name, content;
};

// Quotation i: in document i % 100, thirty to ninety characters within one of its paragraphs.
Quote quoteOf(int i, const QList<QStringList> &documents, bool found)
{
    Quote quote;
    quote.document = i % Documents;
    // Moves 37 paragraphs on for the next quotation in the same document; 37 shares no factor with
    // 1,000, so a document repeats a paragraph only after 1,000 quotations. Quotation 250 is in
    // document 50, paragraph 2 * 37 + 11 = 85.
    const int paragraph = (i / Documents * 37 + 11) % Paragraphs;
    const QString &text = documents.at(quote.document).at(paragraph);
    const int from = 1 + i % 9;
    const int length = 30 + i % 61;
    // Columns count from 1, the end is inclusive, and paragraph index 0 is written as 2. Quotation
    // 250 starts at 8 and is 36 long, which gives "8 @ 87, 43 @ 87".
    quote.location = u"%1 @ %2, %3 @ %2"_s.arg(from).arg(paragraph + 2).arg(from + length - 1);
    quote.content = found ? text.mid(from - 1, length) : u"Never said in any document, number %1"_s.arg(i);
    quote.name = quote.content.left(30);
    return quote;
}

// The first call also writes the text files the export names, so exportFile calls it before an
// import can look for them.
const QList<QStringList> &documents()
{
    static const QList<QStringList> all = [] {
        QList<QStringList> made;
        for (int d = 0; d < Documents; ++d) {
            made << documentParagraphs(d);
            QFile file(folder().filePath(u"doc%1.txt"_s.arg(d)));
            if (file.open(QIODevice::WriteOnly))
                file.write(made.last().join(u"\r\n"_s).toUtf8());
        }
        return made;
    }();
    return all;
}

QString exportFile(int quotations)
{
    const QString path = folder().filePath(u"unit_%1.xml"_s.arg(quotations));
    if (QFile::exists(path))
        return path;
    const QList<QStringList> &docs = documents();
    // Grouped first, because the XML nests quotations in their primDoc. The ids therefore follow
    // the documents: with 1,000 quotations, q1 to q10 are quotations 0, 100, ... 900, all in
    // document 0.
    QList<QList<Quote>> byDocument(Documents);
    for (int i = 0; i < quotations; ++i) {
        const Quote quote = quoteOf(i, docs, true);
        byDocument[quote.document] << quote;
    }
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<storedHU><coAuthors/><primDocs>\n"_s;
    QString links;
    int id = 0;
    for (int d = 0; d < Documents; ++d) {
        xml += u"<primDoc loc=\"ds_%1\"><quotations>\n"_s.arg(d + 1);
        for (const Quote &quote : std::as_const(byDocument.at(d))) {
            ++id;
            xml += u"<q id=\"q%1\" name=\"%2\" au=\"A\" cDate=\"2010-01-02T00:00:00\" loc=\"%3\"><content><p>%4</p>"
                   "</content></q>\n"_s.arg(id)
                       .arg(quote.name.toHtmlEscaped(), quote.location, quote.content.toHtmlEscaped());
            // The result stays within the codes co_1 to co_20 written below: id 19 gets co_20, id
            // 20 gets co_1.
            links += u"<iLink qRef=\"q%1\" obj=\"co_%2\"/>\n"_s.arg(id).arg(id % 20 + 1);
        }
        xml += u"</quotations></primDoc>\n"_s;
    }
    xml += u"</primDocs><codes>\n"_s;
    for (int c = 1; c <= 20; ++c)
        xml += u"<code name=\"Code %1\" id=\"co_%1\"/>\n"_s.arg(c);
    xml += u"</codes><dataSources>\n"_s;
    for (int d = 0; d < Documents; ++d)
        xml += u"<dataSource loc=\"&lt;HUPATH&gt;\\doc%1.txt\"/>\n"_s.arg(d);
    xml += u"</dataSources><links><codings>\n"_s + links + u"</codings></links></storedHU>\n"_s;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(xml.toUtf8());
    return path;
}

void BM_AtlasImport(benchmark::State &state)
{
    const int quotations = int(state.range(0));
    const QString source = exportFile(quotations);
    const QString work = folder().filePath(u"work"_s);
    double total = 0;
    for (auto _ : state) {
        // Each import starts with an empty work folder. The separate timer keeps this clearing out
        // of the printed figure, though the benchmark's own time includes it.
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        QElapsedTimer timer;
        timer.start();
        const AtlasOutcome outcome = ImportAtlas(source, work, AtlasOptions());
        total += double(timer.nsecsElapsed()) / 1e6;
        // Notes count as a failure too, since an import that leaves quotations out would look
        // faster than it is.
        if (!outcome.outcome.ok || !outcome.outcome.notes.isEmpty())
            state.SkipWithError("the import failed or left quotations out");
    }
    millis()["import " + std::to_string(quotations)] = total / double(state.iterations());
}
BENCHMARK(BM_AtlasImport)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(2);

// One document, its quotations placed one after the other: found, or found nowhere.
void BM_PlaceQuotation(benchmark::State &state)
{
    const bool found = state.range(0) == 1;
    RichTextDocument document;
    SetPlainLines(&document, documents().first());
    const QuoteDocument text(&document);
    QList<AtlasQuote> quotes;
    for (int i = 0; i < 500; ++i) {
        // Multiples of 100 all fall in document 0, the one loaded here, and the 500 quotations lie
        // in 500 different paragraphs.
        const Quote quote = quoteOf(i * Documents, documents(), found);
        quotes << AtlasQuote{quote.name, quote.location, int(quote.content.size()), quote.content.right(16)};
    }
    qint64 placed = 0;
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const AtlasQuote &quote : std::as_const(quotes)) {
            const QuoteSpan span = PlaceAtlasQuotation(text, quote);
            benchmark::DoNotOptimize(span.from);
            if ((span.found == QuoteFound::Found) != found)
                state.SkipWithError("a quotation was placed otherwise than meant");
        }
        total += double(timer.nsecsElapsed()) / 1e3;
        placed += quotes.size();
    }
    state.SetItemsProcessed(placed);
    millis()[found ? "found" : "unfound"] = total / double(placed);
}
BENCHMARK(BM_PlaceQuotation)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SilentAnswerer answerer;
    SetPromptAnswerer(&answerer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto &t = millis();
    // A benchmark filter can leave figures out; checking first keeps operator[] from adding zeros
    // that would then be divided.
    if (t.count("import 1000") && t.count("import 5000"))
        std::printf("import: 1,000 quotations %.0f ms, 5,000 %.0f ms: grows %.2f times for 5 times the quotations\n",
                    t["import 1000"], t["import 5000"], t["import 5000"] / t["import 1000"]);
    if (t.count("found") && t.count("unfound"))
        std::printf("placing one quotation: found %.2f us, found nowhere %.2f us: %.2f times\n", t["found"],
                    t["unfound"], t["unfound"] / t["found"]);
    return 0;
}
