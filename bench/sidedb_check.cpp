// The check that runs when a project's side database opens, on a 200 MB file: 10,000 pictures of 20 kB
// and 30,000 links. It must stay under a second.
//   BM_QuickCheck             SideDatabase::quickCheck alone
//   BM_OpenWithRepairOffer    the whole opening as the data module does it: check, then open

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int caseCount = 10000;

SideNewPages newPages()
{
    return SideNewPages{u"Anna"_s, u"TesseraProj.DBF"_s};
}

// Writes the project to disk in its constructor and keeps the path, not an open database. Each
// benchmark opens the file through a SideDatabase of its own.
struct BigProject
{
    QTemporaryDir dir;
    // Initialised from dir, so dir must stay declared above it.
    QString path = dir.filePath(u"TesseraProj.SUP"_s);

    BigProject()
    {
        SideDatabase database;
        const SideOpenResult result = OpenSideDatabase(database, path, newPages());
        if (!result.ok)
            qFatal("%s", qPrintable(result.message));
        // One transaction spans all 40,000 rows. It and the tables are declared after the
        // database, so they are destroyed before it.
        SideTransaction transaction(database);
        SideTable links;
        SideTable mm;
        if (!links.open(database, SideTables::Link) || !mm.open(database, SideTables::MM))
            qFatal("cannot open the tables");
        // Random bytes do not compress: the file grows by the pictures' full size.
        QByteArray picture(20000, '\0');
        for (int number = 0; number < caseCount; ++number) {
            for (char &byte : picture)
                byte = char(QRandomGenerator::global()->generate());
            for (int link = 0; link < 3; ++link) {
                (void)links.append();
                links.setText(u"RecordID"_s, u"^C%1"_s.arg(number, 9, 10, QLatin1Char('0')));
                // The link number follows the padded case number, which keeps the ids distinct:
                // case 42, link 1 gives ^B000000421, beside the record id ^C000000042.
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
        if (!transaction.commit())
            qFatal("cannot commit");
    }
};

BigProject &project()
{
    // Built at first use and shared by both benchmarks, so the pictures are generated and written
    // once. The temporary directory lasts until the program ends.
    static BigProject instance;
    return instance;
}

void BM_QuickCheck(benchmark::State &state)
{
    SideDatabase database;
    // Opening the database, and building the project if this is its first use, happens before the
    // measured loop.
    if (!database.open(project().path))
        qFatal("cannot open");
    for (auto _ : state) {
        QStringList problems;
        bool checked = false;
        // A round passes when the call returns true, sets checked and leaves the problem list
        // empty. Testing checked as well keeps a call that did not set it from counting as a pass.
        if (!database.quickCheck(&problems, &checked) || !checked || !problems.isEmpty())
            state.SkipWithError("the check did not pass");
    }
    state.counters["MB"] = double(QFileInfo(project().path).size()) / 1e6;
}
BENCHMARK(BM_QuickCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenWithRepairOffer(benchmark::State &state)
{
    for (auto _ : state) {
        // A new object for each round makes every opening start from a closed database. Its
        // destruction at the end of the round is inside the measured time too.
        SideDatabase database;
        bool offered = false;
        // The callback records that it was called and accepts by returning true. A round in which
        // it ran is reported as an error below, even if the opening then succeeded.
        const SideOpenResult result = OpenSideDatabase(database, project().path, newPages(),
                                                       [&offered](const QStringList &) { return offered = true; });
        if (!result.ok || offered)
            state.SkipWithError("opening failed or found damage");
    }
}
BENCHMARK(BM_OpenWithRepairOffer)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
