// Restoring a backup archive: planned, then extracted into a folder that already holds a project. Either
// every file is in place, or the folder is byte for byte as it was; nothing is ever written outside it.

#include "fuzz_support.h"

#include "store/project/backup_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

#include <cstdlib>

namespace {

QMap<QString, QByteArray> stateOf(const QString &root)
{
    QMap<QString, QByteArray> state;
    QDirIterator all(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        state.insert(path, QFileInfo(path).isDir() ? QByteArray("<folder>") : FuzzReadFile(path));
    }
    return state;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QDir folder(FuzzScratchFolder());
    const QString archive = folder.filePath(QStringLiteral("backup.ZIP"));
    if (!FuzzWriteFile(archive, FuzzBytes(data, size)))
        return 0;
    const QString target = folder.filePath(QStringLiteral("target"));
    QDir().mkpath(target + QStringLiteral("/Notes"));
    if (!FuzzWriteFile(target + QStringLiteral("/TesseraProj.nvj"), "settings before")
        || !FuzzWriteFile(target + QStringLiteral("/Study.tsp"), "package before"))
        return 0;
    const QMap<QString, QByteArray> before = stateOf(folder.path());

    (void)PlanRestore(archive, target);
    const RestoreResult restored = ExtractBackupArchive(archive, target);
    const QMap<QString, QByteArray> after = stateOf(folder.path());
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (it.key() != archive && it.key() != target && !it.key().startsWith(target + QLatin1Char('/')))
            std::abort();   // written outside the folder
    }
    if (!restored.ok && after != before)
        std::abort();   // a failed restore changed the folder
    return 0;
}
