// The NVivo conversion's walk over an exported project: the project file, its "Documents" and "Nodes"
// folders (spelt in the letter case the first byte picks) and the files in them, made from a bundle
// (FuzzWriteBundle) whose names' first letter places each file: "d" a document (.txt), "r" a document
// (.rtf), "j" a picture (.jpg), "n" a node report (.txt), "m" a node report (.rtf), "s" a file in a
// folder below Documents, anything else beside the project file. The conversion into a work folder passes
// FuzzCheckImport (the exports are only read) and counts no more than it met.

#include "fuzz_support.h"

#include "exchange/import/nvivo_conversion.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const FuzzImportFolders folders = FuzzImportScratch();
    static const char *const documentsNames[] = {"Documents", "DOCUMENTS", "documents", "DoCuMeNtS"};
    static const char *const nodesNames[] = {"Nodes", "NODES", "nodes", "nOdEs"};
    const QString documents = QString::fromLatin1(documentsNames[data[0] & 3]);
    const QString nodes = QString::fromLatin1(nodesNames[(data[0] >> 2) & 3]);
    const QDir input(folders.input);
    const QString project = input.filePath(QStringLiteral("Study.nvp"));
    if (!FuzzWriteFile(project, QByteArray("NVivo")))
        return 0;
    if ((data[0] & 0x10) == 0)
        input.mkpath(documents);
    if ((data[0] & 0x20) == 0)
        input.mkpath(nodes);

    // The bundle is written into a staging folder, then each file moved to its place.
    const QString staging = input.filePath(QStringLiteral("staging"));
    int documentCount = 0;
    int pictureCount = 0;
    for (const QString &written : FuzzWriteBundle(FuzzBytes(data + 1, size - 1), staging)) {
        const QString name = QFileInfo(written).fileName();
        const QString base = name.mid(1).isEmpty() ? QStringLiteral("x") : name.mid(1);
        QString target;
        switch (name.at(0).toLatin1()) {
        case 'd': target = documents + QLatin1Char('/') + base + QStringLiteral(".txt"); ++documentCount; break;
        case 'r': target = documents + QLatin1Char('/') + base + QStringLiteral(".rtf"); ++documentCount; break;
        case 'j': target = documents + QLatin1Char('/') + base + QStringLiteral(".jpg"); ++pictureCount; break;
        case 'n': target = nodes + QLatin1Char('/') + base + QStringLiteral(".txt"); break;
        case 'm': target = nodes + QLatin1Char('/') + base + QStringLiteral(".rtf"); break;
        case 's': target = documents + QStringLiteral("/Sub/") + base + QStringLiteral(".txt"); break;
        default: target = base; break;
        }
        input.mkpath(QFileInfo(input.filePath(target)).path());
        if (QFileInfo::exists(input.filePath(target)) || !QFile::rename(written, input.filePath(target))) {
            if (name.at(0) == u'd' || name.at(0) == u'r')
                --documentCount;
            if (name.at(0) == u'j')
                --pictureCount;
        }
    }
    QDir(staging).removeRecursively();
    const QStringList before = FuzzFolderListing(folders.input);

    const NVivoConversion conversion = ConvertNVivoProject(project, folders.work, {QStringLiteral("fuzz"), 0, {}});
    FuzzCheckImport(folders, before, conversion.outcome.ok, conversion.outcome.stopped, conversion.outcome.error);
    if (conversion.documents > documentCount + pictureCount || conversion.assigned < 0 || conversion.notFound < 0)
        std::abort();
    return 0;
}
