// Importing other programs' projects: an N6 project of 1,000 documents (40 lines each) with 20,000
// passages at 60 nodes, and a Transana export of 200 episodes (transcripts of 120 paragraphs) with 5,000
// clips (most found verbatim, some by their first line only, some not at all); each also at half its size.
// Timed: the whole import into the work folder (ImportN6, ImportTransana): reading, the codebook, every
// document loaded, its codings placed and inserted, written as RTF, the case table and its files.
// Against each: loading every document once (and, for Transana, every clip's transcript), writing each
// case's documents as RTF once and appending the cases through the work base builder. The last lines print
// both sides, their ratio (it should stay within 3) and how each import grows from half size to full size
// (linear: about 2).

#include "import_bench.h"

#include "exchange/import/import_support.h"
#include "exchange/import/n6_project.h"
#include "exchange/import/transana.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/codepage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using namespace ImportBench;

constexpr int N6Lines = 40;
// Counts the ten categories and the 50 codes below them. Passages go to codes only, which is why
// n6Project takes 10 off before spreading them.
constexpr int N6Nodes = 60;
constexpr int TransanaParagraphs = 120;

// True when the file opened and write accepted every byte; the destructor closes it. QFile makes
// no folders, so the folder must exist before the call.
bool writeFile(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// Builds one line from its two numbers alone, so both benchmarks and every run see the same text.
// Nine words are taken in turn from the eight, so the ninth repeats the first: sentence(0, 0) is
// "Speaker 0: work family time café money stress holiday boss work 0.0". The closing document and
// line numbers keep lines from being identical.
QByteArray sentence(int document, int line)
{
    static const char *words[] = {"work", "family", "time", "caf\xC3\xA9", "money", "stress", "holiday", "boss"};
    QByteArray text = "Speaker " + QByteArray::number(line % 3) + ": ";
    for (int w = 0; w < 9; ++w)
        text += QByteArray(words[(document + line * 3 + w) % 8]) + ' ';
    return text + QByteArray::number(document) + '.' + QByteArray::number(line);
}

// ---- N6 ----

QString n6Project(int documents)
{
    const QString root = folder().filePath(u"n6_%1"_s.arg(documents));
    const QString stp = root + u"/study.stp"_s;
    // The study file is written last, so finding it means the project of this size is complete.
    // The import and its yardstick thus share one project, and only the first caller pays for
    // making it.
    if (QFile::exists(stp))
        return stp;
    const QString database = root + u"/DATABASE"_s;
    // mkpath also makes the missing parents, so the project root and DATABASE need no step of
    // their own.
    for (const char *sub : {"/DOCFILES", "/DOCFACTS", "/NODEMEMS"})
        QDir().mkpath(database + QString::fromLatin1(sub));
    QByteArray docsys = "Documents\r\n";
    for (int d = 0; d < documents; ++d) {
        const QByteArray file = "doc" + QByteArray::number(d) + ".txt";
        docsys += "(\"Document " + QByteArray::number(d) + "\" \"" + file + "\")\r\n";
        QByteArray text;
        QByteArray units;
        for (int l = 0; l < N6Lines; ++l) {
            const QByteArray line = sentence(d, l);
            text += line + "\r\n";
            units += "(" + QByteArray::number(QString::fromUtf8(line).size()) + " . 2) ";
        }
        writeFile(database + u"/DOCFILES/"_s + QString::fromLatin1(file), text);
        writeFile(database + u"/DOCFACTS/"_s + QString::fromLatin1(file), units);
    }
    // Ten categories of five codes each; every document gets 20 passages spread over the codes.
    QByteArray index = "Index\r\n";
    for (int c = 0; c < 10; ++c) {
        // The 5 that ends a category entry equals the number of code entries written straight
        // after it; a code entry ends in 0. Changing the inner loop's count means changing this
        // figure as well.
        index += "(\"Theme " + QByteArray::number(c) + "\" \"A theme\" \"\") 5)\r\n";
        for (int k = 0; k < 5; ++k) {
            // Codes are numbered on across the categories, from 0 to 49: the third code of
            // category 3 is 3 * 5 + 2 = 17.
            const int node = c * 5 + k;
            QByteArray passages;
            for (int d = 0; d < documents; ++d) {
                QByteArray pairs;
                for (int p = 0; p < 20; ++p) {
                    // Passage p of document d belongs to code (d + p) % 50. The 20 values of p in
                    // a row reach 20 different codes, so a document has at most one passage at a
                    // code: document 40 has its passages at codes 40 to 49 and 0 to 9.
                    if ((d + p) % (N6Nodes - 10) != node)
                        continue;
                    const int first = (p * 7 + d) % (N6Lines - 3);
                    pairs += " (" + QByteArray::number(first) + " . " + QByteArray::number(first + p % 3) + ")";
                }
                // Documents without a passage at this code are left out of its entry. Code 0 names
                // document 0, then none until document 31, whose p = 19 gives 50 % 50 = 0.
                if (!pairs.isEmpty())
                    passages += " (\"Document " + QByteArray::number(d) + "\"" + pairs + ")";
            }
            index += "(\"Code " + QByteArray::number(node) + "\" \"\" \"\")" + passages + " 0)\r\n";
        }
    }
    writeFile(database + u"/DOCSYS"_s, docsys);
    writeFile(database + u"/IndexSys"_s, index);
    writeFile(stp, "N6");
    return stp;
}

void BM_N6Import(benchmark::State &state)
{
    const int documents = int(state.range(0));
    // Made before the timed call, so that writing the project's files does not count as import
    // time.
    const QString stp = n6Project(documents);
    timedFromEmptyWorkFolder(state, key("n6 import", documents), [&] {
        const ImportOutcome outcome = ImportN6(stp, ImportWorkFolder(), {u"Bench"_s, true});
        // Notes are only printed; the outcome's ok alone decides what the timed function returns.
        if (!outcome.notes.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(outcome.notes.join(u'\n')));
        return outcome.ok;
    });
    // Worked out from the generator's 20 passages a document, not counted from the import's
    // result: 1,000 documents give 20,000.
    state.counters["passages"] = double(documents * 20);
}

// Each document loaded once, written as RTF once, appended once.
void BM_N6Yardstick(benchmark::State &state)
{
    const int documents = int(state.range(0));
    const QString database = QFileInfo(n6Project(documents)).absolutePath() + u"/DATABASE/DOCFILES/"_s;
    timedFromEmptyWorkFolder(state, key("n6 yardstick", documents), [&] {
        WorkBaseBuilder builder(ImportWorkFolder());
        // appendCase below passes its values in this order: the running number first, then the
        // document.
        bool ok = builder.create({ImportVariable(u"FILE"_s, NewVariableKind::Integer),
                                  ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)});
        for (int d = 0; ok && d < documents; ++d) {
            QByteArray bytes;
            ok = ReadOutsideFile(database + u"doc%1.txt"_s.arg(d), bytes);
            RichTextDocument document;
            SetPlainLines(&document, DecodeTextFile(bytes).split(u"\r\n"_s));
            // fromLatin1 turns each RTF byte into one character of the same value, so no byte is
            // changed on the way into the case. Once ok is false, nothing more is appended and the
            // loop ends.
            ok = ok && builder.appendCase({d + 1, QString::fromLatin1(WriteRtf(&document))});
        }
        return ok && builder.finish();
    });
}

// ---- Transana ----

QByteArray rtfOf(const QList<QByteArray> &paragraphs)
{
    // The text goes in without escaping braces or backslashes, so paragraphs must not hold any;
    // the generated sentences do not.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (const QByteArray &paragraph : paragraphs) {
        // ASCII is copied as it is and other characters become a hex escape, é (U+00E9) giving
        // \'e9. The escape takes two hex digits, so this serves characters up to U+00FF only.
        for (const QChar ch : QString::fromUtf8(paragraph))
            rtf += ch.unicode() < 128 ? QByteArray(1, char(ch.unicode())) : "\\'" + QByteArray::number(ch.unicode(), 16);
        rtf += "\\par\n";
    }
    return rtf + "}";
}

QString transanaExport(int episodes)
{
    const QString file = folder().filePath(u"transana_%1.xml"_s.arg(episodes));
    if (QFile::exists(file))
        return file;
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TransanaData>\n<EpisodeFile>\n";
    // The loop goes episode by episode, while the XML groups its records by kind. Transcripts,
    // clips and clip keywords are therefore gathered apart and joined in their own sections at the
    // end.
    QByteArray transcripts;
    QByteArray clips;
    QByteArray clipKeywords;
    int clip = 0;
    for (int e = 1; e <= episodes; ++e) {
        xml += "<Episode><Num>" + QByteArray::number(e) + "</Num><ID>Episode " + QByteArray::number(e)
               + "</ID><SeriesNum>1</SeriesNum><MediaFile>media" + QByteArray::number(e % 20) + ".mpg</MediaFile></Episode>\n";
        QList<QByteArray> paragraphs;
        for (int p = 0; p < TransanaParagraphs; ++p)
            paragraphs << sentence(e, p);
        // ClipNum 0 marks the transcript of the episode itself; the yardstick tells episode and
        // clip transcripts apart by it.
        transcripts += "<Transcript><Num>" + QByteArray::number(e) + "</Num><EpisodeNum>" + QByteArray::number(e)
                       + "</EpisodeNum><ClipNum>0</ClipNum><RTFText><![CDATA[" + rtfOf(paragraphs)
                       + "]]></RTFText></Transcript>\n";
        // 25 clips an episode: 20 found whole, 3 by their first line, 2 not at all.
        for (int c = 0; c < 25; ++c) {
            // Clip numbers start at 1 and run on across episodes: episode 1 has 1 to 25, episode 2
            // starts at 26.
            ++clip;
            // Clips start four paragraphs apart and take two paragraphs each, so they do not
            // overlap. The last, c = 24, starts at paragraph 96, so the remainder never wraps at
            // the present sizes.
            const int first = (c * 4) % (TransanaParagraphs - 3);
            QList<QByteArray> text = {paragraphs.at(first), paragraphs.at(first + 1)};
            // For c = 20 to 22 only the second paragraph is replaced, so the first can still be
            // found. For 23 and 24 the whole text is replaced by one line that is not in the
            // episode.
            if (c >= 20 && c < 23)
                text[1] = "a line of the clip that the transcript does not hold";
            else if (c >= 23)
                text = {"nothing of this clip is in the episode " + QByteArray::number(c)};
            clips += "<Clip><Num>" + QByteArray::number(clip) + "</Num><ID>Clip " + QByteArray::number(clip)
                     + "</ID><CollectNum>" + QByteArray::number(1 + clip % 10) + "</CollectNum><EpisodeNum>"
                     + QByteArray::number(e) + "</EpisodeNum><ClipStart>" + QByteArray::number(c * 1000)
                     + "</ClipStart><ClipStop>" + QByteArray::number(c * 1000 + 900) + "</ClipStop></Clip>\n";
            // Adding 100000 keeps the numbers of clip transcripts clear of the episode
            // transcripts, which use the episode number.
            transcripts += "<Transcript><Num>" + QByteArray::number(100000 + clip) + "</Num><EpisodeNum>"
                           + QByteArray::number(e) + "</EpisodeNum><ClipNum>" + QByteArray::number(clip)
                           + "</ClipNum><RTFText><![CDATA[" + rtfOf(text) + "]]></RTFText></Transcript>\n";
            // Each clip gets two keywords in neighbouring groups, all within the 5 groups of 40
            // written below. Clip 7 gets Keyword 21 of Group 2 and Keyword 22 of Group 3.
            for (int k = 0; k < 2; ++k)
                clipKeywords += "<ClipKeyword><ClipNum>" + QByteArray::number(clip) + "</ClipNum><KeywordGroup>Group "
                                + QByteArray::number((clip + k) % 5) + "</KeywordGroup><Keyword>Keyword "
                                + QByteArray::number((clip * 3 + k) % 40) + "</Keyword></ClipKeyword>\n";
        }
    }
    xml += "</EpisodeFile>\n<CollectionFile>\n";
    for (int c = 1; c <= 10; ++c)
        xml += "<Collection><Num>" + QByteArray::number(c) + "</Num><ID>Collection " + QByteArray::number(c)
               + "</ID></Collection>\n";
    xml += "</CollectionFile>\n<KeywordFile>\n";
    // The same 40 keyword names occur in every group, so only group and keyword together identify
    // one of the 200 records.
    for (int g = 0; g < 5; ++g) {
        for (int k = 0; k < 40; ++k)
            xml += "<KeywordRec><KeywordGroup>Group " + QByteArray::number(g) + "</KeywordGroup><Keyword>Keyword "
                   + QByteArray::number(k) + "</Keyword><Definition>about it</Definition></KeywordRec>\n";
    }
    xml += "</KeywordFile>\n<ClipFile>\n" + clips + "</ClipFile>\n<TranscriptFile>\n" + transcripts
           + "</TranscriptFile>\n<ClipKeywordFile>\n" + clipKeywords + "</ClipKeywordFile>\n</TransanaData>\n";
    writeFile(file, xml);
    return file;
}

void BM_TransanaImport(benchmark::State &state)
{
    const int episodes = int(state.range(0));
    const QString file = transanaExport(episodes);
    timedFromEmptyWorkFolder(state, key("transana import", episodes),
          [&] { return ImportTransana(file, ImportWorkFolder(), {u"Bench"_s, true}).ok; });
    state.counters["clips"] = double(episodes * 25);
}

// Every transcript (episodes' and clips') loaded once; each episode's transcript and its unmatched clips
// written once; the cases appended.
void BM_TransanaYardstick(benchmark::State &state)
{
    const int episodes = int(state.range(0));
    TransanaExport data;
    QFile input(transanaExport(episodes));
    // The export is parsed before timing starts, so the yardstick holds loading, writing and
    // appending but not the reading of the XML.
    if (!input.open(QIODevice::ReadOnly) || !ReadTransanaExport(&input, data, nullptr)) {
        state.SkipWithError("no export");
        return;
    }
    timedFromEmptyWorkFolder(state, key("transana yardstick", episodes), [&] {
        WorkBaseBuilder builder(ImportWorkFolder());
        bool ok = builder.create({ImportVariable(u"EPISODE"_s, NewVariableKind::Integer),
                                  ImportVariable(u"TRANSCRIPT"_s, NewVariableKind::Document),
                                  ImportVariable(u"UNMATCHED"_s, NewVariableKind::Document)});
        int episode = 0;
        RichTextDocument unmatched;
        for (const TransanaExport::Transcript &transcript : std::as_const(data.transcripts)) {
            // Loaded ahead of the test for clips, so that the clips' transcripts count towards the
            // loading time too.
            RichTextDocument document;
            (void)ReadRtf(RtfBytesFromString(transcript.rtfText), &document);
            if (transcript.clipNum != u"0"_s) {
                if (transcript.clipNum.toInt() % 25 >= 23)   // the clips that go to UNMATCHED
                    QTextCursor(&unmatched).insertText(document.toPlainText());
                continue;
            }
            ok = ok && builder.appendCase({++episode, QString::fromLatin1(WriteRtf(&document)),
                                           QString::fromLatin1(WriteRtf(&unmatched))});
        }
        return ok && builder.finish();
    });
}

// The sizes here must match those main passes to report, since the times are looked up by name and
// size.
BENCHMARK(BM_N6Import)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_N6Yardstick)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TransanaImport)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TransanaYardstick)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the benchmarks run, because Qt's text documents need the application for
    // their fonts.
    QGuiApplication app(argc, argv);
    ImportBench::runBenchmarks(argc, argv);

    auto &t = ImportBench::millis();
    // Compares import and yardstick at full size, then the import at full and half size. With 900
    // ms against 400 ms, and 450 ms at half size, it prints 2.25 and 2.00. A divisor of zero
    // prints 0.00 instead of being divided by.
    const auto report = [&t](const char *name, const char *import, const char *yardstick, int half, int full) {
        const double ours = t[key(import, full)];
        const double base = t[key(yardstick, full)];
        std::printf("%s: import %.0f ms, loading and writing the documents once %.0f ms, ratio %.2f (within 3); "
                    "full size takes %.2f times half size (linear: about 2)\n",
                    name, ours, base, base > 0 ? ours / base : 0.0,
                    t[key(import, half)] > 0 ? ours / t[key(import, half)] : 0.0);
    };
    report("N6, 1,000 documents, 20,000 passages", "n6 import", "n6 yardstick", 500, 1000);
    report("Transana, 200 episodes, 5,000 clips", "transana import", "transana yardstick", 100, 200);
    return 0;
}
