// Importing a Triple-S survey of 200 variables (100 singles, 40 quantities, 20 multiples of five codes, 20
// logicals and 20 texts: 280 fields) and a RIS file of references with ten kinds of item, at 10,000 and
// 100,000 respondents or references: reading, checking, measuring and the case table with its structure
// files (ImportTripleS; ScanRisFile and ImportRisFile).
// Against each: reading the same file line by line plus writing a table of the same fields and as many
// cases through the work base builder. The last lines print both sides, their ratio (it should stay
// within 3) and how each import grows from 10,000 to 100,000 (linear: about 10).

#include "import_bench.h"

#include "exchange/import/ris_file.h"
#include "exchange/import/triple_s.h"
#include "store/folders.h"
#include "store/progress.h"
#include "store/project/project_creation.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace ImportBench;

// ---- The survey ----

constexpr int Singles = 100, Quantities = 40, Multiples = 20, Logicals = 20, Texts = 20;

// Writes the definition (.sss) and its fixed-width data file (.dat) and returns the definition's
// path, or an empty string when either cannot be opened for writing. The count is part of both
// names, so the import and the yardstick of one size work on the same pair. The definition hands
// out columns in the order singles, quantities, multiples, logicals, texts; the data loops must
// keep that order and those widths, or the values land in the wrong variables.
QString surveyFile(int respondents)
{
    const QString definition = folder().filePath(u"survey_%1.sss"_s.arg(respondents));
    if (QFile::exists(definition))
        return definition;
    // The href has to spell the same name as the data file opened further down, for example
    // survey_10000.dat.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sss version=\"1.2\"><survey><record ident=\"A\" href=\"survey_"
                     + QByteArray::number(respondents) + ".dat\">\n";
    int column = 1;
    // Gives the next free columns to a variable and moves on, so each variable must call it
    // exactly once. Columns count from 1 and finish is inclusive: the first single gets 1 to 2,
    // the second 3 to 4, the first quantity 201 to 206, and the last text ends at 800.
    const auto position = [&column](int width) {
        const QByteArray text = "<position start=\"" + QByteArray::number(column) + "\" finish=\""
                                + QByteArray::number(column + width - 1) + "\"/>";
        column += width;
        return text;
    };
    QByteArray codes;
    for (int code = 1; code <= 10; ++code)
        codes += "<value code=\"" + QByteArray::number(code) + "\">Answer " + QByteArray::number(code) + "</value>";
    for (int i = 0; i < Singles; ++i)
        xml += "<variable type=\"single\"><name>S" + QByteArray::number(i) + "</name><label>Single</label>" + position(2)
               + "<values>" + codes + "</values></variable>\n";
    for (int i = 0; i < Quantities; ++i)
        xml += "<variable type=\"quantity\"><name>Q" + QByteArray::number(i) + "</name>" + position(6)
               + "<values><range from=\"0\" to=\"999.50\"/></values></variable>\n";
    // A multiple takes one column per code, hence width 5. The shared list of ten codes is cut
    // just before code 6, which leaves codes 1 to 5.
    for (int i = 0; i < Multiples; ++i)
        xml += "<variable type=\"multiple\"><name>M" + QByteArray::number(i) + "</name>" + position(5) + "<values>"
               + codes.left(codes.indexOf("<value code=\"6\"")) + "</values></variable>\n";
    for (int i = 0; i < Logicals; ++i)
        xml += "<variable type=\"logical\"><name>L" + QByteArray::number(i) + "</name>" + position(1) + "</variable>\n";
    for (int i = 0; i < Texts; ++i)
        xml += "<variable type=\"character\"><name>T" + QByteArray::number(i) + "</name><size>12</size>" + position(12)
               + "</variable>\n";
    xml += "</record></survey></sss>\n";
    QFile out(definition);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(xml);
    out.close();

    QFile data(folder().filePath(u"survey_%1.dat"_s.arg(respondents)));
    if (!data.open(QIODevice::WriteOnly))
        return {};
    static const char *words[] = {"agree", "Zoë", "Łódź", "work", "family", ""};
    QByteArray line;
    for (int r = 0; r < respondents; ++r) {
        line.clear();
        // Codes run from 1 to 10, all of them declared above; two columns are needed for the 10,
        // and smaller codes get a leading space.
        for (int i = 0; i < Singles; ++i)
            line += QByteArray::number(1 + (r + i) % 10).rightJustified(2, ' ');
        // The remainder keeps the value between 0.00 and 999.49, inside the declared range and
        // never wider than six characters. Respondent 1 and quantity 3 give 10 / 100, written as
        // 0.10 behind two spaces.
        for (int i = 0; i < Quantities; ++i)
            line += QByteArray::number(double((r * 7 + i) % 99950) / 100.0, 'f', 2).rightJustified(6, ' ');
        // Five marks of 0 or 1, one per code; the third is always set and the fourth never.
        // Respondent 1 and multiple 0 give 11100, respondent 0 and multiple 1 give 10101.
        for (int i = 0; i < Multiples; ++i)
            line += QByteArray::number((r * 31 + i) % 2) + QByteArray::number(r % 2) + "10" + QByteArray::number(i % 2);
        for (int i = 0; i < Logicals; ++i)
            line += (r + i) % 3 ? '1' : '0';
        // Padding happens before the conversion to UTF-8, so a text fills 12 characters, not 12
        // bytes: Zoë takes 13 bytes here. Records are therefore 800 characters long but differ in
        // bytes, and the positions of later texts hold for decoded lines alone.
        for (int i = 0; i < Texts; ++i)
            line += QString::fromUtf8(words[(r + i) % 6]).leftJustified(12, u' ').toUtf8();
        data.write(line + "\r\n");
    }
    return definition;
}

// ---- The references ----

QString referenceFile(int references)
{
    const QString file = folder().filePath(u"references_%1.ris"_s.arg(references));
    if (QFile::exists(file))
        return file;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    QByteArray record;
    for (int r = 0; r < references; ++r) {
        // The family name and the number in the title make each record different, while volume,
        // pages and year repeat in cycles: reference 301 has volume 61, pages 1 to 13 and year
        // 1971. The abstract's second line carries no tag, so reading it means joining a
        // continuation line.
        record = "TY  - JOUR\r\nAU  - Family" + QByteArray::number(r) + ", Given\r\nAU  - Second, Author\r\n"
                 "TI  - A study of work and family, number " + QByteArray::number(r) + "\r\nSO  - Journal of Tests\r\n"
                 "VL  - " + QByteArray::number(r % 80) + "\r\nSP  - " + QByteArray::number(r % 300) + "\r\nEP  - "
                 + QByteArray::number(r % 300 + 12) + "\r\nPY  - " + QByteArray::number(1950 + r % 70) + "/05/01/\r\n"
                 "AB  - An abstract that runs over more than one line, as abstracts do,\r\nand goes on here for Zoë in Łódź.\r\n"
                 "KW  - work\r\nKW  - family\r\nER  - \r\n\r\n";
        out.write(record);
    }
    return file;
}

// Reads the file line by line as the yardstick's first half.
bool readLines(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    qint64 bytes = 0;
    while (!in.atEnd())
        bytes += in.readLine().size();
    // Keeps the compiler from dropping the sum as unused.
    benchmark::DoNotOptimize(bytes);
    // An empty file counts as a failure, so the yardstick cannot pass without having read
    // something.
    return bytes > 0;
}

// Writes cases of the variables' kinds through the builder: a few rows of typed values, in turn.
bool writeTable(const QList<NewVariable> &variables, int cases)
{
    // Eight rows are made once and reused, so the time goes into the builder rather than into
    // making values. Row 2 holds 3, 2.25, false, 3 January 2000 and a text of ten characters,
    // which fits the survey's text width of 12; case 10 takes row 2 again.
    std::vector<QVariantList> rows(8);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const NewVariable &variable : variables) {
            switch (variable.kind) {
            case NewVariableKind::Integer: rows[r] << int(r + 1); break;
            case NewVariableKind::Number: rows[r] << double(r) + 0.25; break;
            case NewVariableKind::Boolean: rows[r] << bool(r % 2); break;
            case NewVariableKind::Date: rows[r] << QDate(2000, 1, int(r + 1)); break;
            default: rows[r] << u"text %1 Zoë"_s.arg(r); break;
            }
        }
    }
    WorkBaseBuilder builder(ImportWorkFolder());
    bool ok = builder.create(variables);
    // Stops at the first case that fails, and finish is then not called.
    for (int c = 0; ok && c < cases; ++c)
        ok = builder.appendCase(rows[size_t(c) % rows.size()]);
    return ok && builder.finish();
}

void BM_TripleSImport(benchmark::State &state)
{
    const int respondents = int(state.range(0));
    const QString definition = surveyFile(respondents);
    // The files are made before this call, so writing them stays out of the measured function. The
    // label must equal the one main builds from "survey" and " import", or the summary looks up a
    // different entry.
    timedFromEmptyWorkFolder(state, key("survey import", respondents),
          [&] { return ImportTripleS(definition, ImportWorkFolder()).ok; });
    // The count is per iteration; the library multiplies it by the iterations before dividing by
    // the time.
    state.counters["cases/s"] = benchmark::Counter(double(respondents), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TripleSYardstick(benchmark::State &state)
{
    const int respondents = int(state.range(0));
    // Called so that the data file exists before readLines opens it.
    const QString definition = surveyFile(respondents);
    const QString data = folder().filePath(u"survey_%1.dat"_s.arg(respondents));
    // The same fields the import makes, named plainly.
    QList<NewVariable> variables;
    const auto add = [&variables](const QString &name, NewVariableKind kind, int width = 0) {
        NewVariable variable;
        variable.name = name;
        variable.kind = kind;
        // Kinds added without a width get 1; the texts pass 12.
        variable.width = std::max(1, width);
        variables << variable;
    };
    for (int i = 0; i < Singles; ++i)
        add(u"S%1"_s.arg(i), NewVariableKind::Integer);
    for (int i = 0; i < Quantities; ++i)
        add(u"Q%1"_s.arg(i), NewVariableKind::Number);
    // A multiple becomes five fields, M0_1 to M0_5 for the first, which brings the total to 100 +
    // 40 + 100 + 20 + 20 = 280.
    for (int i = 0; i < Multiples; ++i) {
        for (int k = 1; k <= 5; ++k)
            add(u"M%1_%2"_s.arg(i).arg(k), NewVariableKind::Integer);
    }
    for (int i = 0; i < Logicals; ++i)
        add(u"L%1"_s.arg(i), NewVariableKind::Boolean);
    for (int i = 0; i < Texts; ++i)
        add(u"T%1"_s.arg(i), NewVariableKind::Text, 12);
    timedFromEmptyWorkFolder(state, key("survey yardstick", respondents),
          [&] { return readLines(data) && writeTable(variables, respondents); });
}

// Shared by the import and its yardstick, so that both sides write a table for the same choice of
// items.
const RisOptions &risOptions()
{
    static const RisOptions options{{1, 2, 3, 4, 6, 7, 8, 9, 10, 15}, true, true};
    return options;
}

void BM_RisImport(benchmark::State &state)
{
    const int references = int(state.range(0));
    const QString file = referenceFile(references);
    timedFromEmptyWorkFolder(state, key("RIS import", references), [&] {
        // The scan belongs to the measured work, since the import needs its result; a failed scan
        // skips the import and fails the run.
        const RisScan scan = ScanRisFile(file);
        return scan.ok && ImportRisFile(file, ImportWorkFolder(), scan, risOptions()).ok;
    });
    state.counters["cases/s"] = benchmark::Counter(double(references), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RisYardstick(benchmark::State &state)
{
    const int references = int(state.range(0));
    const QString file = referenceFile(references);
    // Here the scan merely supplies the list of fields and stays outside the measured function,
    // unlike in BM_RisImport.
    const QList<NewVariable> variables = RisVariables(ScanRisFile(file), risOptions());
    timedFromEmptyWorkFolder(state, key("RIS yardstick", references), [&] { return readLines(file) && writeTable(variables, references); });
}

// The sizes must match the counts main looks up. Two fixed iterations keep the library from
// choosing its own number of runs.
BENCHMARK(BM_TripleSImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TripleSYardstick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RisImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RisYardstick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ImportBench::runBenchmarks(argc, argv);

    auto &t = ImportBench::millis();
    // Ratios are printed for reading, not enforced: 3000 ms against 1200 ms prints 2.50, and main
    // returns 0 whatever they are. A yardstick of zero prints 0.00 instead of dividing by it.
    for (const char *what : {"survey", "RIS"}) {
        for (const int count : {10000, 100000}) {
            const std::string name(what);
            const double ours = t[key((name + " import").c_str(), count)];
            const double yardstick = t[key((name + " yardstick").c_str(), count)];
            std::printf("%s, %d cases: import %.0f ms; reading the file and writing the table %.0f ms; ratio %.2f "
                        "(within 3)\n",
                        what, count, ours, yardstick, yardstick > 0 ? ours / yardstick : 0.0);
        }
        // Growth compares the import with itself: 400 ms and 4400 ms print 11.0. Without a time
        // for the small size the line is left out.
        const double small = t[key((std::string(what) + " import").c_str(), 10000)];
        if (small > 0)
            std::printf("%s: 100,000 cases take %.1f times 10,000 (linear: about 10)\n", what,
                        t[key((std::string(what) + " import").c_str(), 100000)] / small);
    }
    return 0;
}
