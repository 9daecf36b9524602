// The package unpacker: a project package (".tsp", ".nvz") from anywhere. Nothing may be written
// outside the folder it unpacks into.

#include "fuzz_support.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QDir folder(FuzzScratchFolder());
    const QString package = folder.filePath(QStringLiteral("Project.tsp"));
    if (!FuzzWriteFile(package, FuzzBytes(data, size)))
        return 0;
    const QString target = folder.filePath(QStringLiteral("work"));

    ZipReader reader;
    if (reader.open(package, QByteArray(PackagePassword))) {
        for (const ZipEntryInfo &entry : reader.entries()) {
            QByteArray bytes;
            if (entry.size < (1 << 20))
                (void)reader.read(entry.name, &bytes);
        }
    }
    reader.close();
    // The bounds a project package is opened with, the floor lowered so that small inputs meet the ratio.
    ExtractOptions options;
    options.password = QByteArray(PackagePassword);
    options.overwrite = true;
    options.totalCap = PackageTotalCeiling;
    options.expansionRatio = PackageExpansionRatio;
    options.expansionFloor = 64 * 1024;
    (void)ExtractArchive(package, target, options);
    const qint64 allowed = std::max<qint64>(options.expansionFloor, qint64(size) * options.expansionRatio);

    // Only the package and the target folder's content may be there, no link among it, and no more of it than
    // the package may expand to.
    QDirIterator all(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    qint64 written = 0;
    while (all.hasNext()) {
        const QString path = all.next();
        if (path != package && path != target && !path.startsWith(target + QLatin1Char('/')))
            std::abort();
        const QFileInfo info(path);
        if (path != package && info.isSymLink())
            std::abort();
        if (path != package && info.isFile())
            written += info.size();
    }
    if (written > allowed)
        std::abort();
    return 0;
}
