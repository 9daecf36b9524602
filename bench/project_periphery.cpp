// Converting an older project, backing up and restoring a package, and renewing every case id, for a
// project of 10,000 cases with a 20 kB document each. Conversion is compared with cp of the old table and
// memo (the two in turn, round after round, medians compared), the backup with zip -9 of the package, the restore with unzip of the backup; the last lines print
// the ratios (conversion within 3, backup and restore within 1.5) and the case-id renewal (under 1 s).

#include "median.h"
#include "platform/sidedb/side_database.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/folders.h"
#include "store/project/backup_archive.h"
#include "store/project/old_format_conversion.h"
#include "store/project/project_package.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Builds one synthetic older project in a temporary folder on first use, then times each operation
// and its command-line counterpart on files derived from it. The benchmarks share that fixture and
// leave their mean or median in a map keyed by name, which main reads after the run to print the
// comparisons. A benchmark that was filtered out or failed leaves no entry, so its line is left
// out. Backup, restore and unzip also share one archive file, which restore and unzip write
// themselves when it is not there yet.
constexpr int CaseCount = 10000;
constexpr int DocumentBytes = 20 * 1024;

bool copyFile(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite an existing target, so an old one goes first; a target that
    // was not there is no failure, hence the ignored result.
    QFile::remove(to);
    return QFile::copy(from, to);
}

// An older project: a FoxPro 2.x case table with a case id, a name and a 20 kB memo per case, and the
// package of the converted project.
class Fixture
{
public:
    // Every early return leaves m_ready false, and the benchmarks then skip with an error instead
    // of timing a partial project.
    Fixture()
    {
        m_old = m_dir.filePath(u"old/"_s);
        QDir().mkpath(m_old);
        ScratchFolder = m_dir.filePath(u"scratch/"_s);
        QDir().mkpath(ScratchFolder);
        const QString table = m_old + u"TesseraProj.DBF"_s;
        QString error;
        if (!CreateTable(table, u"R3C_N0,C,10;NAME,C,20;NOTE,M"_s, &error))
            return;
        static const char *words[] = {"interview", "respondent", "the", "and", "coding", "we", "said", "because",
                                      "school", "family", "work", "time", "really", "think"};
        // The fixed seed gives the same documents on every run, so timings of different runs can
        // be compared.
        QRandomGenerator random(7);
        {
            // The block ends the table's life before the header byte is patched below through a
            // separate QFile.
            DbfTable cases;
            if (!cases.open(table))
                return;
            QString document;
            for (int i = 0; i < CaseCount; ++i) {
                document.clear();
                while (document.size() < DocumentBytes)
                    document += QLatin1String(words[random.bounded(int(std::size(words)))]) + u' ';
                // The loop stops at or just past the limit, by at most ten characters (the longest
                // word and its space are 11); the cut makes every document exactly 20,480
                // characters.
                document.truncate(DocumentBytes);
                // The number is padded with zeros to nine digits: case 42 becomes ^000000042,
                // which fills the ten characters of the field.
                if (!cases.append() || !cases.setValue(u"R3C_N0"_s, u"^%1"_s.arg(i, 9, 10, QChar(u'0')))
                    || !cases.setValue(u"NAME"_s, u"Case %1"_s.arg(i)) || !cases.setValue(u"NOTE"_s, document)
                    || !cases.post())
                    return;
            }
            (void)cases.close();
        }
        // The header of a FoxPro 2.x table with a memo.
        QFile file(table);
        // ReadWrite keeps the contents, where WriteOnly alone would empty the table; the write at
        // position 0 then replaces just the first byte.
        if (!file.open(QIODevice::ReadWrite))
            return;
        file.write("\xF5", 1);
        file.close();
        QFile settings(m_old + u"TesseraProj.NVJ"_s);
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[OPTIONS]\r\n");
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    QString old() const { return m_old; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A working folder holding a fresh copy of the old members.
    bool freshCopy(const QString &folder) const
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // File names are appended directly to the folder, so the folder passed in must end with a
        // slash.
        for (const QString &name : QDir(m_old).entryList(QDir::Files)) {
            if (!copyFile(m_old + name, folder + name))
                return false;
        }
        return true;
    }

    // The package of the converted project, made once.
    QString package()
    {
        // Later calls find the file and return at once; an empty string tells the caller that
        // converting or packing failed.
        const QString package = path(u"Study.tsp"_s);
        if (QFile::exists(package))
            return package;
        const QString folder = path(u"packed/"_s);
        if (!freshCopy(folder) || !ConvertOldProject(folder, u"TesseraProj"_s).ok
            || !PackNewProject(folder, package).ok)
            return QString();
        return package;
    }

private:
    // Deletes the whole tree when the static fixture is destroyed at exit, after main has printed
    // its results.
    QTemporaryDir m_dir;
    QString m_old;
    bool m_ready = false;
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

std::map<std::string, double> &means()
{
    static std::map<std::string, double> values;
    return values;
}

// Times body over the iterations (prepare untimed before each) and keeps the mean under name.
template <typename Prepare, typename Body>
void timed(benchmark::State &state, const std::string &name, Prepare prepare, Body body)
{
    if (!fixture().ready()) {
        state.SkipWithError("the older project could not be written");
        return;
    }
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        // Pausing affects only the library's own clock. The mean kept for the comparison comes
        // from the QElapsedTimer below, which starts after the preparation.
        state.PauseTiming();
        const bool prepared = prepare();
        state.ResumeTiming();
        if (!prepared) {
            state.SkipWithError("the preparation failed");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        if (!body()) {
            state.SkipWithError("the step failed");
            return;
        }
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    if (runs > 0)
        means()[name] = total / runs;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // There is no time limit. A program that cannot be started, crashes or returns a non-zero code
    // counts as failed; its start-up is part of the measured time.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The conversion and cp of the old table and memo in turn, round after round; the medians are kept.
void BM_ConvertAgainstCp(benchmark::State &state)
{
    if (!fixture().ready()) {
        state.SkipWithError("the older project could not be written");
        return;
    }
    const QString folder = fixture().path(u"convert/"_s);
    const QString copied = fixture().path(u"copied/"_s);
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(copied).removeRecursively();
        // cp is given two source files, so its target must already exist as a folder. The
        // conversion gets fresh old members each round because it works on the folder itself.
        if (!fixture().freshCopy(folder) || !QDir().mkpath(copied)) {
            state.SkipWithError("the preparation failed");
            return;
        }
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!ConvertOldProject(folder, u"TesseraProj"_s).ok) {
            state.SkipWithError("the conversion failed");
            return;
        }
        ours.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        if (!run(u"/bin/cp"_s, {fixture().old() + u"TesseraProj.DBF"_s, fixture().old() + u"TesseraProj.FPT"_s, copied})) {
            state.SkipWithError("cp failed");
            return;
        }
        theirs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    means()["convert"] = median(ours);
    means()["cp"] = median(theirs);
    state.counters["rounds"] = double(ours.size());
}

void BM_Backup(benchmark::State &state)
{
    const QString package = fixture().package();
    const QString archive = fixture().path(u"backup.ZIP"_s);
    // Removing an archive that does not exist yet returns false, which "|| true" ignores; only an
    // empty package path fails the preparation.
    timed(state, "backup", [&] { return !package.isEmpty() && (QFile::remove(archive) || true); },
          [&] { return WriteBackupArchive(package, archive, 9).ok; });
}

void BM_Zip9(benchmark::State &state)
{
    const QString package = fixture().package();
    const QString archive = fixture().path(u"zip.zip"_s);
    // zip would update an archive it finds, so the old one is removed to make each run compress
    // from nothing.
    timed(state, "zip", [&] { return !package.isEmpty() && (QFile::remove(archive) || true); },
          [&] { return run(u"/usr/bin/zip"_s, {u"-q"_s, u"-j"_s, u"-9"_s, archive, package}); });
}

void BM_Restore(benchmark::State &state)
{
    const QString package = fixture().package();
    const QString archive = fixture().path(u"backup.ZIP"_s);
    const QString folder = fixture().path(u"restored/"_s);
    timed(state, "restore", [&] {
        QDir(folder).removeRecursively();
        // The archive left by the backup benchmark is reused; otherwise the first preparation
        // writes it, outside the timing.
        return !package.isEmpty() && (QFile::exists(archive) || WriteBackupArchive(package, archive, 9).ok);
    }, [&] { return ExtractBackupArchive(archive, folder).ok; });
}

void BM_Unzip(benchmark::State &state)
{
    const QString package = fixture().package();
    const QString archive = fixture().path(u"backup.ZIP"_s);
    const QString folder = fixture().path(u"unzipped/"_s);
    timed(state, "unzip", [&] {
        QDir(folder).removeRecursively();
        // Reads the same archive as the restore, so both sides unpack identical bytes.
        return !package.isEmpty() && (QFile::exists(archive) || WriteBackupArchive(package, archive, 9).ok);
    }, [&] { return run(u"/usr/bin/unzip"_s, {u"-q"_s, u"-o"_s, archive, u"-d"_s, folder}); });
}

void BM_UpgradeCaseIds(benchmark::State &state)
{
    const QString folder = fixture().path(u"upgrade/"_s);
    // Lives outside both lambdas: the preparation opens it and the body uses it. It is closed
    // before each fresh copy, which deletes the files it had open.
    DbfTable table;
    timed(state, "upgrade", [&] {
        (void)table.close();
        return fixture().freshCopy(folder) && ConvertOldProject(folder, u"TesseraProj"_s).ok
               && table.open(folder + u"TesseraProj.DBF"_s);
    }, [&] { return UpgradeCaseIds(table, nullptr, nullptr).ok; });
    (void)table.close();
}

void printComparison(const char *what, const std::string &ours, const std::string &theirs, double bound)
{
    const auto &values = means();
    // A missing side prints nothing, and a zero time on their side never reaches the division.
    if (!values.contains(ours) || !values.contains(theirs) || values.at(theirs) <= 0)
        return;
    // 450 ms against 300 ms gives 1.50, still within a bound of 1.5. The unrounded ratio is
    // compared, so 1.504 prints as 1.50 but reads "above".
    const double ratio = values.at(ours) / values.at(theirs);
    std::printf("%-8s ours %8.1f ms   %-6s %8.1f ms   ratio %.2f (%s %.1f)\n", what, values.at(ours), theirs.c_str(),
                values.at(theirs), ratio, ratio <= bound ? "within" : "above", bound);
}

} // namespace

// Wall time is reported because the work of cp, zip and unzip happens in child processes, outside
// this process's own CPU time.
BENCHMARK(BM_ConvertAgainstCp)->Unit(benchmark::kMillisecond)->Iterations(6)->UseRealTime();
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Zip9)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Unzip)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_UpgradeCaseIds)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    // Created before the benchmarks run, so it exists when the fixture is first built.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%d cases, %d kB document each:\n", CaseCount, DocumentBytes / 1024);
    printComparison("convert", "convert", "cp", 3.0);
    printComparison("backup", "backup", "zip", 1.5);
    printComparison("restore", "restore", "unzip", 1.5);
    if (means().contains("upgrade"))
        std::printf("upgrade  ours %8.1f ms   (%s 1 s)\n", means().at("upgrade"), means().at("upgrade") < 1000 ? "under" : "above");
    // Exceeding a bound changes only the printed word, not the exit code.
    return 0;
}
