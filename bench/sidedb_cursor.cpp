// Side-database cursors at project scale: 10,000 cases.
//   BM_LinksOfOneCase     the filter that runs at every case move (links of the current case)
//   BM_WalkPictureKeys    a walk over every picture key (packing pictures) that must not read the pictures
//   BM_AppendLinks        appending many links in one transaction
//   BM_MiscDataByType     the first misc row of a type

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int caseCount = 10000;

// Pads the number to nine digits: 42 becomes ^C000000042. The rows are stored and later filtered
// with this same function, so the ids match.
QString caseId(int number)
{
    return u"^C%1"_s.arg(number, 9, 10, QLatin1Char('0'));
}

struct Project
{
    // Declared before the database, so it is destroyed after it: the directory is still there when
    // the database object goes away.
    QTemporaryDir dir;
    SideDatabase database;

    Project()
    {
        const SideOpenResult result = OpenSideDatabase(database, dir.filePath(u"TesseraProj.SUP"_s),
                                                       SideNewPages{u"Anna"_s, u"TesseraProj.DBF"_s});
        if (!result.ok)
            qFatal("%s", qPrintable(result.message));
        // One transaction holds the whole build: 30,000 links, 10,000 pictures and six misc rows.
        SideTransaction transaction(database);
        SideTable links;
        SideTable mm;
        SideTable misc;
        if (!links.open(database, SideTables::Link) || !mm.open(database, SideTables::MM)
            || !misc.open(database, SideTables::Miscdata))
            qFatal("cannot open the tables");
        // The same random picture is stored for each case. At 20,000 bytes each, the pictures come
        // to about 200 MB, enough for a walk that read them to show in the time.
        QByteArray picture(20000, '\0');
        for (char &byte : picture)
            byte = char(QRandomGenerator::global()->generate());
        for (int number = 0; number < caseCount; ++number) {
            for (int link = 0; link < 3; ++link) {
                (void)links.append();
                links.setText(u"RecordID"_s, caseId(number));
                links.setText(u"BookmarkID"_s, u"^B%1%2"_s.arg(number, 8, 10, QLatin1Char('0')).arg(link));
                links.setText(u"Context"_s, u"link %1 of case %2"_s.arg(link).arg(number));
                (void)links.post();
            }
            (void)mm.append();
            mm.setInteger(u"MMRandomKey"_s, number);
            mm.setInteger(u"MMType"_s, 1);
            mm.setText(u"MMInfo"_s, u"%1\t640\t480"_s.arg(number));
            mm.setBytes(u"MMContent"_s, picture);
            (void)mm.post();
        }
        // One row for each of six types. BM_MiscDataByType looks for type 9, which is the fourth
        // row added.
        for (const int type : {1, 2, 6, 9, 10, 11}) {
            (void)misc.append();
            misc.setInteger(u"Type"_s, type);
            misc.setText(u"Content"_s, QString(2000, u'x'));
            (void)misc.post();
        }
        if (!transaction.commit())
            qFatal("cannot commit");
    }
};

Project &project()
{
    // The database stays open and is shared by the benchmarks, each of which opens its own
    // SideTable on it. A benchmark that changes rows must therefore undo the change.
    static Project shared;
    return shared;
}

void BM_LinksOfOneCase(benchmark::State &state)
{
    SideTable links;
    if (!links.open(project().database, SideTables::Link))
        state.SkipWithError("cannot open Link");
    int number = 0;
    for (auto _ : state) {
        (void)links.setFilter(u"RecordID"_s, caseId(number));
        // Each case was given three links, so a round moves the filter, walks three rows and
        // builds three lines from two text fields each.
        QStringList lines;
        for (bool more = links.first(); more; more = links.next())
            lines.append(links.asString(u"BookmarkID"_s) + u'\t' + links.asString(u"Context"_s));
        benchmark::DoNotOptimize(lines);
        // 7919 shares no factor with 10,000, so the walk visits each case once before it repeats,
        // in scattered order: 0, 7919, 5838, 3757 and so on.
        number = (number + 7919) % caseCount;
    }
}
BENCHMARK(BM_LinksOfOneCase);

void BM_WalkPictureKeys(benchmark::State &state)
{
    SideTable mm;
    if (!mm.open(project().database, SideTables::MM))
        state.SkipWithError("cannot open MM");
    for (auto _ : state) {
        qint64 sum = 0;
        // The loop asks for the key field alone. Reading MMContent here would add the loading of
        // the pictures to the time.
        for (bool more = mm.first(); more; more = mm.next())
            sum += mm.asInteger(u"MMRandomKey"_s);
        // Keeps the compiler from dropping the sum, which nothing else uses.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * caseCount);
}
BENCHMARK(BM_WalkPictureKeys)->Unit(benchmark::kMillisecond);

void BM_AppendLinks(benchmark::State &state)
{
    SideTable links;
    if (!links.open(project().database, SideTables::Link))
        state.SkipWithError("cannot open Link");
    for (auto _ : state) {
        // Opened anew for each round, so starting the transaction and rolling it back are measured
        // along with the appends.
        SideTransaction transaction(project().database);
        for (int number = 0; number < state.range(0); ++number) {
            (void)links.append();
            links.setText(u"RecordID"_s, caseId(number));
            // The ^NEW prefix sets these ids apart from the stored ones, which begin with ^B.
            links.setText(u"BookmarkID"_s, u"^NEW%1"_s.arg(number));
            links.setText(u"Context"_s, u"appended"_s);
            (void)links.post();
        }
        transaction.rollback(); // keeps the project the same size for every round
    }
    // Makes the report show appended links per second: rounds times the 10,000 given as the
    // argument.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AppendLinks)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_MiscDataByType(benchmark::State &state)
{
    SideTable misc;
    if (!misc.open(project().database, SideTables::Miscdata))
        state.SkipWithError("cannot open Miscdata");
    for (auto _ : state) {
        (void)misc.locate(u"Type"_s, 9);
        // Reads the 2,000-character text of the row found, so the time covers both the search and
        // fetching the content.
        benchmark::DoNotOptimize(misc.asString(u"Content"_s));
    }
}
BENCHMARK(BM_MiscDataByType);

} // namespace

BENCHMARK_MAIN();
