// Deciding search expressions for every paragraph of a project of 10,000 cases with a 20 kB document
// each (the text extracted first): "(power OR conflict) AND NOT war", "confl*" and a quoted phrase
// through the compiled expression, against a plain case-insensitive scan for the same words. The last
// lines print both and their ratio; the expressions should stay within 3 times of the plain scan.

#include "analysis/search_expression.h"
#include "store/text/rtf_text.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = 10000;
constexpr int DocumentBytes = 20 * 1024;

const QString Expressions[] = {u"(power OR conflict) AND NOT war"_s, u"confl*"_s, u"\"peace talks\""_s};

// Every paragraph of every document, as plain text.
const QStringList &paragraphs()
{
    // The function-local static is built on the first call and then shared, so both benchmarks
    // search exactly the same paragraphs and the documents are generated once.
    static const QStringList all = [] {
        // The words mix plain text with RTF: \par breaks paragraphs, {\b coding} is a formatted
        // group and \'df is an escaped character. "conflicts" and "nonconflict" both contain
        // "conflict", so the plain scan counts them as well.
        static const char *words[] = {"\\par ", "interview", "respondent", "the", "and", "{\\b coding}", "Power",
                                      "conflict", "conflicts", "war", "peace", "talks", "school", "family",
                                      "work", "time", "really", "think", "nonconflict", "Stra\\'dfe"};
        // The fixed seed gives the same word sequence on each run, which keeps hit counts and
        // times comparable between runs.
        QRandomGenerator random(7);
        QStringList result;
        QByteArray document;
        for (int i = 0; i < CaseCount; ++i) {
            document = "{\\rtf1\\ansi ";
            while (document.size() < DocumentBytes) {
                document += words[random.bounded(int(std::size(words)))];
                document += ' ';
            }
            // The loop stops once the size reaches 20,480 or more, so the text is cut to 20,479
            // bytes and the closing brace brings the document to exactly DocumentBytes. The cut
            // can fall inside the last word.
            document.truncate(DocumentBytes - 1);
            document += '}';
            // The non-const reference lets each paragraph be moved into the result instead of
            // copied. Empty ones are dropped, so the "units" counter covers non-empty paragraphs.
            for (QString &paragraph : SplitTextLines(RtfToPlainText(QString::fromLatin1(document)))) {
                if (!paragraph.isEmpty())
                    result.append(std::move(paragraph));
            }
        }
        return result;
    }();
    return all;
}

// Mean milliseconds per pass, stored by timed() and read by printComparison(). The names given to
// timed() must match the keys looked up there.
std::map<std::string, double> &means()
{
    static std::map<std::string, double> values;
    return values;
}

template <typename Body>
void timed(benchmark::State &state, const std::string &name, Body body)
{
    // Fetched before the loop, so generating the documents and extracting their text stays out of
    // the measured time.
    const QStringList &units = paragraphs();
    double total = 0;
    int runs = 0;
    qint64 hits = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Assigned rather than added: the counter shows the hits of the last pass, not a sum over
        // the passes.
        hits = body(units);
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    state.counters["units"] = double(units.size());
    state.counters["hits"] = double(hits);
    // With no finished pass nothing is stored, which avoids a division by zero and makes
    // printComparison() skip the comparison.
    if (runs > 0)
        means()[name] = total / runs;
}

void BM_CompiledExpressions(benchmark::State &state)
{
    timed(state, "expressions", [](const QStringList &units) {
        qint64 hits = 0;
        for (const QString &expression : Expressions) {
            CompiledSearch search;
            // Preparing happens inside the measured body, once per expression, so its cost is part
            // of the result. A refused expression makes the "hits" counter read -1.
            if (!search.Prepare(expression, SearchOptions()))
                return qint64(-1);
            for (const QString &unit : units)
                hits += search.IsExpressionInText(unit) ? 1 : 0;
        }
        return hits;
    });
}

// The same words looked for without any rule: substrings, any case.
void BM_PlainScan(benchmark::State &state)
{
    timed(state, "plain", [](const QStringList &units) {
        qint64 hits = 0;
        for (const QString &unit : units) {
            // The three words are looked up before they are combined, so a hit on "power" does not
            // spare the scan for the other two.
            const bool power = unit.contains(u"power"_s, Qt::CaseInsensitive);
            const bool conflict = unit.contains(u"conflict"_s, Qt::CaseInsensitive);
            const bool war = unit.contains(u"war"_s, Qt::CaseInsensitive);
            hits += (power || conflict) && !war ? 1 : 0;
        }
        for (const QString &unit : units)
            hits += unit.contains(u"confl"_s, Qt::CaseInsensitive) ? 1 : 0;
        for (const QString &unit : units)
            hits += unit.contains(u"peace talks"_s, Qt::CaseInsensitive) ? 1 : 0;
        return hits;
    });
}

void printComparison()
{
    const auto &values = means();
    // A benchmark filter can leave one of the two out. The comparison then has nothing to divide,
    // and nothing is printed.
    if (!values.contains("expressions") || !values.contains("plain") || values.at("plain") <= 0)
        return;
    // For example, 30 ms for the expressions against 12 ms for the plain scan gives 2.50, printed
    // as "within 3".
    const double ratio = values.at("expressions") / values.at("plain");
    std::printf("\n%d cases, %d kB document each, %lld paragraphs:\n", CaseCount, DocumentBytes / 1024,
                static_cast<long long>(paragraphs().size()));
    std::printf("expressions %8.1f ms   plain scan %8.1f ms   ratio %.2f (%s)\n", values.at("expressions"),
                values.at("plain"), ratio, ratio <= 3.0 ? "within 3" : "above 3");
}

} // namespace

BENCHMARK(BM_CompiledExpressions)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Has to follow the run, because the benchmarks fill means() while they execute.
    printComparison();
    return 0;
}
