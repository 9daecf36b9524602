// Packing and unpacking the member files of a project of 10,000 cases with a 20 kB document each, through the
// archive layer and, for comparison, through the zip and unzip programs with the same password and level.

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_writer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Times three jobs, each done in process and again through a child program: writing a whole
// package, replacing one member of it, and unpacking it. The functions share one generated set of
// member files, built at the first call of files() in a temporary folder that also receives the
// packages and the unpacked copies. Each function prepares before its timed loop and itself writes
// any package the loop starts from, so a benchmark can run alone or in another order. A step that
// fails is reported through SkipWithError.
constexpr int CaseCount = 10000;
constexpr int DocumentBytes = 20 * 1024;

// Drives the packing list, the paths given to zip and the names to extract. The constructor of
// ProjectFiles spells its files out separately, so a name added here needs a file written there
// too.
const QStringList MemberNames = {u"TesseraProj.FPT"_s, u"TesseraProj.DBF"_s, u"TesseraProj.SUP"_s,
                                 u"TesseraProj.NVJ"_s, u"TesseraProj.STR"_s, u"TesseraProj.VLB"_s};

// Member files shaped like a project's: the memo file holds the documents, the table one row per case.
class ProjectFiles
{
public:
    ProjectFiles()
    {
        m_work = m_dir.filePath(u"work"_s);
        QDir().mkpath(m_work);
        static const char *words[] = {"\\par ", "interview", "respondent", "the", "and", "{\\b coding}", "we",
                                      "said", "because", "school", "family", "work", "time", "really", "think"};
        // The fixed seed gives the same bytes on every run, so timings of different runs compare
        // like with like.
        QRandomGenerator random(42);
        QFile fpt(path(u"TesseraProj.FPT"_s));
        fpt.open(QIODevice::WriteOnly);
        QByteArray document;
        for (int i = 0; i < CaseCount; ++i) {
            document = "{\\rtf1\\ansi ";
            while (document.size() < DocumentBytes) {
                document += words[random.bounded(int(std::size(words)))];
                document += ' ';
            }
            // The loop stops at or just past the size, so the cut makes every document exactly
            // 20480 bytes, if need be in the middle of a word.
            document.truncate(DocumentBytes);
            fpt.write(document);
            // Zero bytes up to the next multiple of 64; an exact multiple gets a full 64 more.
            // Here 20480 % 64 is 0, so each record takes 20480 + 64 = 20544 bytes.
            fpt.write(QByteArray(64 - DocumentBytes % 64, '\0'));
        }
        fpt.close();
        QByteArray table;
        // A 64-bit number has at most 13 digits in base 36, so padding makes each row 120 bytes:
        // 1,200,000 for the table, and four times that for the SUP member.
        for (int i = 0; i < CaseCount; ++i)
            table += QByteArray::number(random.generate64(), 36).leftJustified(120, ' ');
        write(u"TesseraProj.DBF"_s, table);
        write(u"TesseraProj.SUP"_s, table.repeated(4));
        write(u"TesseraProj.NVJ"_s, QByteArray("[OPTIONS]\r\nNo Compression=0\r\n").repeated(50));
        write(u"TesseraProj.STR"_s, QByteArray("NAME,C,40\r\n").repeated(100));
        write(u"TesseraProj.VLB"_s, QByteArray("1=yes\r\n2=no\r\n").repeated(100));
    }

    QString path(const QString &name) const { return m_work + u'/' + name; }
    QString folder(const QString &name) const { return m_dir.filePath(name); }

    QList<ZipMember> members() const
    {
        QList<ZipMember> list;
        for (const QString &name : MemberNames)
            list.append({name, path(name), {}});
        return list;
    }

    QStringList memberPaths() const
    {
        QStringList list;
        for (const QString &name : MemberNames)
            list.append(path(name));
        return list;
    }

private:
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    // Removes the folder and everything in it when the shared instance is destroyed at program
    // exit.
    QTemporaryDir m_dir;
    QString m_work;
};

ProjectFiles &files()
{
    // Built on first use, which in each benchmark comes before the timed loop, so generating the
    // files is not timed.
    static ProjectFiles instance;
    return instance;
}

ZipWriteOptions packageOptions(bool startEmpty)
{
    ZipWriteOptions options;
    options.password = PackagePassword;
    // The same level as the -2 passed to zip; change both together or the comparison no longer
    // holds.
    options.level = 2;
    options.startEmpty = startEmpty;
    return options;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit. A program that could not be started makes waitForFinished return
    // false, so a missing tool counts as a failure just like a crash or a nonzero exit code.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_SaveAllMembers(benchmark::State &state)
{
    const QString package = files().folder(u"ours.tsp"_s);
    for (auto _ : state) {
        QFile::remove(package);
        if (!WriteZipArchive(package, files().members(), packageOptions(true)).ok())
            state.SkipWithError("the package could not be written");
    }
}

void BM_ZipAllMembers(benchmark::State &state)
{
    const QString package = files().folder(u"zip.tsp"_s);
    // -j stores the bare file names without their folders, matching the names that members()
    // gives.
    QStringList arguments = {u"-q"_s, u"-j"_s, u"-2"_s, u"-P"_s, QString::fromLatin1(PackagePassword), package};
    arguments += files().memberPaths();
    for (auto _ : state) {
        // zip updates an archive that already exists, so without the removal later rounds would
        // time an update instead of a fresh write.
        QFile::remove(package);
        if (!run(u"/usr/bin/zip"_s, arguments))
            state.SkipWithError("zip failed or is missing");
    }
}

// A save after a small change: one member rewritten, the others carried over.
void BM_SaveOneChangedMember(benchmark::State &state)
{
    const QString package = files().folder(u"ours.tsp"_s);
    // An error set before the loop keeps the loop from running at all.
    if (!WriteZipArchive(package, files().members(), packageOptions(true)).ok())
        state.SkipWithError("the package could not be written");
    for (auto _ : state) {
        if (!WriteZipArchive(package, {{u"TesseraProj.NVJ"_s, files().path(u"TesseraProj.NVJ"_s), {}}},
                             packageOptions(false)).ok())
            state.SkipWithError("the package could not be updated");
    }
}

void BM_ZipOneChangedMember(benchmark::State &state)
{
    const QString package = files().folder(u"zip.tsp"_s);
    QStringList all = {u"-q"_s, u"-j"_s, u"-2"_s, u"-P"_s, QString::fromLatin1(PackagePassword), package};
    QFile::remove(package);
    if (!run(u"/usr/bin/zip"_s, all + files().memberPaths()))
        state.SkipWithError("zip failed or is missing");
    for (auto _ : state) {
        // The package is left in place between rounds, so zip replaces the one entry and keeps the
        // others.
        if (!run(u"/usr/bin/zip"_s, all + QStringList{files().path(u"TesseraProj.NVJ"_s)}))
            state.SkipWithError("zip failed");
    }
}

void BM_OpenPackage(benchmark::State &state)
{
    const QString package = files().folder(u"ours.tsp"_s);
    if (!WriteZipArchive(package, files().members(), packageOptions(true)).ok())
        state.SkipWithError("the package could not be written");
    ExtractOptions options;
    options.password = PackagePassword;
    // The target folder is not emptied between rounds, so from the second round on the files are
    // already there.
    options.overwrite = true;
    options.names = MemberNames;
    const QString target = files().folder(u"unpacked-ours"_s);
    for (auto _ : state) {
        if (!ExtractArchive(package, target, options).ok())
            state.SkipWithError("the package could not be unpacked");
    }
}

void BM_UnzipPackage(benchmark::State &state)
{
    const QString package = files().folder(u"ours.tsp"_s);
    if (!WriteZipArchive(package, files().members(), packageOptions(true)).ok())
        state.SkipWithError("the package could not be written");
    const QString target = files().folder(u"unpacked-unzip"_s);
    for (auto _ : state) {
        // Unpacks the package the archive layer wrote, so both readers get the same input. Without
        // -o unzip would ask before replacing the files of the round before.
        if (!run(u"/usr/bin/unzip"_s, {u"-q"_s, u"-o"_s, u"-P"_s, QString::fromLatin1(PackagePassword), package,
                                       u"-d"_s, target}))
            state.SkipWithError("unzip failed or is missing");
    }
}

} // namespace

// Real time is what counts here, because the work of zip and unzip happens in child processes and
// would not show in this process's CPU time.
BENCHMARK(BM_SaveAllMembers)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ZipAllMembers)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveOneChangedMember)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ZipOneChangedMember)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OpenPackage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_UnzipPackage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
