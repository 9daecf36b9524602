#include "store/project/early_unpack.h"

#include "store/folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct EarlyUnpack
{
    QString package;
    QString canonical;          // the file it is, whatever path names it
    qint64 size = 0;
    QDateTime modified;
    QString folder;
    std::thread worker;
    std::atomic<int> percent{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    PackageOpenResult result;   // the worker's, read once done

    // A program that ends without discarding it (an exit from elsewhere) still stops and waits for the worker.
    ~EarlyUnpack()
    {
        stop = true;
        if (worker.joinable())
            worker.join();
    }
};

std::unique_ptr<EarlyUnpack> &current()
{
    static std::unique_ptr<EarlyUnpack> early;
    return early;
}

bool isTheSameFile(const EarlyUnpack &early, const QString &package)
{
    const QFileInfo now(package);
    return now.isFile() && now.canonicalFilePath() == early.canonical && now.size() == early.size
           && now.lastModified() == early.modified;
}

// Waits for the worker and removes what it wrote; the folder goes when that leaves it empty.
void finish(EarlyUnpack &early)
{
    early.stop = true;
    if (early.worker.joinable())
        early.worker.join();
    ClearWorkingMembers(early.folder);
    QDir().rmdir(early.folder);   // stays when something else is in it
}

} // namespace

QString EarlyUnpackFolder()
{
    return WorkingFolder + u"Tessera_Opening/"_s;
}

void StartEarlyUnpack(const QString &package, const QString &folder)
{
    DiscardEarlyUnpack();
    const QFileInfo file(package);
    if (!file.isFile() || !QDir().mkpath(folder))
        return;   // the opening unpacks it, or says why it cannot
    auto early = std::make_unique<EarlyUnpack>();
    early->package = package;
    early->canonical = file.canonicalFilePath();
    early->size = file.size();
    early->modified = file.lastModified();
    early->folder = folder.endsWith(u'/') ? folder : folder + u'/';
    EarlyUnpack *running = early.get();
    early->worker = std::thread([running] {
        running->result = UnpackPackage(running->package, running->folder, [running](int percent) {
            running->percent = percent;
            return !running->stop;
        });
        running->done = true;
    });
    current() = std::move(early);
}

std::optional<PackageOpenResult> TakeEarlyUnpack(const QString &package, const QString &target,
                                                 const ZipProgress &progress)
{
    const std::unique_ptr<EarlyUnpack> early = std::move(current());
    if (!early)
        return std::nullopt;
    const auto over = qScopeGuard([&early] { finish(*early); });
    if (!isTheSameFile(*early, package))
        return std::nullopt;
    bool stopped = false;
    while (!early->done) {
        if (progress && !progress(early->percent)) {
            // Stopped by the user: the unpacking ends as UnpackPackage's would, with its message.
            stopped = true;
            early->stop = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    early->worker.join();
    if (stopped && !early->result.ok) {
        ClearWorkingMembers(target.endsWith(u'/') ? target : target + u'/');
        return early->result;
    }
    if (!early->result.ok || !isTheSameFile(*early, package))
        return std::nullopt;
    // The members go into the working folder under the names they were unpacked with.
    const QString into = target.endsWith(u'/') ? target : target + u'/';
    ClearWorkingMembers(into);
    const QDir from(early->folder);
    for (const QString &name : from.entryList(QDir::Files | QDir::Hidden)) {
        if (!QFile::rename(from.filePath(name), into + name)) {
            ClearWorkingMembers(into);
            return std::nullopt;
        }
    }
    PackageOpenResult moved;
    moved.ok = true;
    moved.state = SnapshotMembers(into);
    return moved;
}

void DiscardEarlyUnpack()
{
    if (const std::unique_ptr<EarlyUnpack> early = std::move(current())) {
        finish(*early);
        return;
    }
    if (!WorkingFolder.isEmpty() && QFileInfo(EarlyUnpackFolder()).isDir()) {
        ClearWorkingMembers(EarlyUnpackFolder());
        QDir().rmdir(EarlyUnpackFolder());
    }
}
