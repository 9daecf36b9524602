// Saving and reopening a project of 10,000 cases with a 20 kB document each through the project package
// (WritePackage, UnpackPackage), against the zip and unzip programs given the same member files, password
// and compression level on the same machine; and a save after one 22 kB member changed, against cp of
// the package (one copy of it, the least a save that keeps the previous package can write) and zip
// updating that one entry in a copy of the package. The last lines print both sides and their ratio;
// the package should stay within 1.5 times of zip and unzip, and the one-member save within 1.5 times
// of cp.

#include "platform/archive/zip_types.h"
#include "store/project/project_package.h"

#include <QByteArray>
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
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = 10000;
constexpr int DocumentBytes = 20 * 1024;

// The members a project of that size holds: the memo file with one RTF document per case, the case
// table, the side database and the small text members.
class Project
{
public:
    Project()
    {
        m_working = m_dir.filePath(u"working/"_s);
        QDir().mkpath(m_working);
        static const char *words[] = {"\\par ", "interview", "respondent", "the", "and", "{\\b coding}", "we",
                                      "said", "because", "school", "family", "work", "time", "really", "think"};
        QRandomGenerator random(7);
        QFile fpt(member(u"TesseraProj.FPT"_s));
        if (!fpt.open(QIODevice::WriteOnly))
            return;
        QByteArray document;
        for (int i = 0; i < CaseCount; ++i) {
            document = "{\\rtf1\\ansi ";
            while (document.size() < DocumentBytes) {
                document += words[random.bounded(int(std::size(words)))];
                document += ' ';
            }
            document.truncate(DocumentBytes - 1);
            document += '}';
            fpt.write(document);
            fpt.write(QByteArray(64 - DocumentBytes % 64, '\0'));
        }
        fpt.close();
        QByteArray table;
        for (int i = 0; i < CaseCount; ++i)
            table += QByteArray::number(random.generate64(), 36).leftJustified(160, ' ');
        write(u"TesseraProj.DBF"_s, table);
        write(u"TesseraProj.SUP"_s, table.repeated(3));
        write(u"TesseraProj.NVJ"_s, QByteArray("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n").repeated(40));
        write(u"TesseraProj.STR"_s, QByteArray("NAME,C,40\r\n").repeated(100));
        write(u"TesseraProj.VLB"_s, QByteArray("1=yes\r\n2=no\r\n").repeated(100));
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    QString working() const { return m_working; }
    QString member(const QString &name) const { return m_working + name; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList memberPaths() const
    {
        QStringList paths;
        for (const QString &name : PackageMembers()) {
            if (QFile::exists(member(name)))
                paths.append(member(name));
        }
        return paths;
    }

private:
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(member(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir m_dir;
    QString m_working;
    bool m_ready = false;
};

Project &project()
{
    static Project instance;
    return instance;
}

// Mean milliseconds of each benchmark's iterations, for the comparison printed at the end.
std::map<std::string, double> &means()
{
    static std::map<std::string, double> values;
    return values;
}

// Times the body over the benchmark's iterations and keeps the mean under name.
template <typename Body>
void timed(benchmark::State &state, const std::string &name, Body body)
{
    if (!project().ready()) {
        state.SkipWithError("the member files could not be written");
        return;
    }
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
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
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Save As: every member written into a new package.
bool savePackage(const QString &package)
{
    QFile::remove(package);
    PackageSaveOptions options;
    options.folder = project().working();
    options.storeAll = true;
    return WritePackage(package, options).ok;
}

// zip at the level the package uses for a save (-2), with the package password, no folder paths.
QStringList zipArguments(const QString &package)
{
    return QStringList{u"-q"_s, u"-j"_s, u"-2"_s, u"-P"_s, QString::fromLatin1(PackagePassword), package}
    + project().memberPaths();
}

void BM_SaveProject(benchmark::State &state)
{
    const QString package = project().path(u"ours.tsp"_s);
    timed(state, "save", [&] { return savePackage(package); });
}

void BM_ZipProject(benchmark::State &state)
{
    const QString package = project().path(u"zip.tsp"_s);
    timed(state, "zip", [&] {
        QFile::remove(package);
        return run(u"/usr/bin/zip"_s, zipArguments(package));
    });
}

void BM_ReopenProject(benchmark::State &state)
{
    const QString package = project().path(u"ours.tsp"_s);
    if (!QFile::exists(package) && !savePackage(package)) {
        state.SkipWithError("the package could not be written");
        return;
    }
    const QString folder = project().path(u"reopened/"_s);
    QDir().mkpath(folder);
    timed(state, "reopen", [&] { return UnpackPackage(package, folder).ok; });
}

void BM_UnzipProject(benchmark::State &state)
{
    const QString package = project().path(u"ours.tsp"_s);
    if (!QFile::exists(package) && !savePackage(package)) {
        state.SkipWithError("the package could not be written");
        return;
    }
    const QString folder = project().path(u"unzipped/"_s);
    timed(state, "unzip", [&] {
        // unzip into an emptied folder, as a reopen unpacks into an emptied working folder.
        QDir(folder).removeRecursively();
        return run(u"/usr/bin/unzip"_s,
                   {u"-q"_s, u"-o"_s, u"-P"_s, QString::fromLatin1(PackagePassword), package, u"-d"_s, folder});
    });
}

// What a one-member save starts from: a saved package, and the member rewritten with new bytes each
// time (outside the timing).
constexpr int ChangedMemberBytes = 22 * 1024;
const QString ChangedMember = u"TesseraProj.NVJ"_s;

bool changeOneMember(int round)
{
    QFile file(project().member(ChangedMember));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "[OPTIONS]\r\nRound=" + QByteArray::number(round) + "\r\n";
    while (bytes.size() < ChangedMemberBytes)
        bytes += "Description=Case #{CASENUM} of round " + QByteArray::number(round) + "\r\n";
    bytes.truncate(ChangedMemberBytes);
    return file.write(bytes) == bytes.size();
}

// Times body over a few runs, with prepare before each run left out of the timing.
void timedWithPrepare(benchmark::State &state, const std::string &name, const std::function<bool(int)> &prepare,
                      const std::function<bool()> &body)
{
    if (!project().ready()) {
        state.SkipWithError("the member files could not be written");
        return;
    }
    std::vector<double> times;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool prepared = prepare(runs);
        state.ResumeTiming();
        if (!prepared) {
            state.SkipWithError("the step could not be prepared");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        if (!body()) {
            state.SkipWithError("the step failed");
            return;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        ++runs;
    }
    // The median: a save this short is easily disturbed by the rest of the machine.
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        means()[name] = times[times.size() / 2];
    }
}

QString onePackage()
{
    return project().path(u"one.tsp"_s);
}

bool ensureOnePackage()
{
    return QFile::exists(onePackage()) || savePackage(onePackage());
}

void BM_SaveOneMember(benchmark::State &state)
{
    if (!ensureOnePackage()) {
        state.SkipWithError("the package could not be written");
        return;
    }
    timedWithPrepare(state, "one-member save", [](int round) {
        return changeOneMember(round);
    }, [] {
        PackageSaveOptions options;
        options.folder = project().working();
        options.packaged = SnapshotMembers(project().working());
        options.packaged.remove(ChangedMember.toLower());
        const PackageSaveResult result = WritePackage(onePackage(), options);
        return result.ok && result.written == QStringList{ChangedMember};
    });
}

void BM_CopyPackage(benchmark::State &state)
{
    if (!ensureOnePackage()) {
        state.SkipWithError("the package could not be written");
        return;
    }
    const QString copy = project().path(u"copy.tsp"_s);
    timedWithPrepare(state, "cp", [&](int) { return !QFile::exists(copy) || QFile::remove(copy); },
                     [&] { return run(u"/bin/cp"_s, {onePackage(), copy}); });
}

void BM_ZipUpdateOneEntry(benchmark::State &state)
{
    if (!ensureOnePackage()) {
        state.SkipWithError("the package could not be written");
        return;
    }
    const QString copy = project().path(u"zipped.tsp"_s);
    timedWithPrepare(state, "zip update", [&](int round) {
        QFile::remove(copy);
        return QFile::copy(onePackage(), copy) && changeOneMember(round);
    }, [&] {
        return run(u"/usr/bin/zip"_s, {u"-q"_s, u"-j"_s, u"-2"_s, u"-P"_s, QString::fromLatin1(PackagePassword), copy,
                                       project().member(ChangedMember)});
    });
}

void printComparison(const char *what, const std::string &ours, const std::string &theirs)
{
    const auto &values = means();
    if (!values.contains(ours) || !values.contains(theirs) || values.at(theirs) <= 0)
        return;
    const double ratio = values.at(ours) / values.at(theirs);
    std::printf("%-7s package %8.1f ms   %-5s %8.1f ms   ratio %.2f (%s)\n", what, values.at(ours),
                theirs.c_str(), values.at(theirs), ratio, ratio <= 1.5 ? "within 1.5" : "above 1.5");
}

} // namespace

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ZipProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReopenProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_UnzipProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveOneMember)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();
BENCHMARK(BM_CopyPackage)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();
BENCHMARK(BM_ZipUpdateOneEntry)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%d cases, %d kB document each:\n", CaseCount, DocumentBytes / 1024);
    printComparison("save", "save", "zip");
    printComparison("reopen", "reopen", "unzip");
    std::printf("\nMedians of 9 runs. A save after one %d kB member changed (the other entries copied as stored, the previous\n"
                "package kept as .tsp.bak), against cp of the package and zip updating that entry in a copy:\n",
                ChangedMemberBytes / 1024);
    printComparison("1 member", "one-member save", "cp");
    printComparison("1 member", "one-member save", "zip update");
    return 0;
}
