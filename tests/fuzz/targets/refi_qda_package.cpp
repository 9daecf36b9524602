// The REFI-QDA package reader: a .qdpx from anywhere, its project document and every source it names read
// member by member. Nothing is ever written: the scratch folder holds the package alone afterwards.

#include "fuzz_support.h"

#include "exchange/import/refi_qda_package.h"
#include "exchange/import/refi_qda_project.h"

#include <QDir>
#include <QDirIterator>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QDir folder(FuzzScratchFolder());
    const QString file = folder.filePath(QStringLiteral("study.qdpx"));
    if (!FuzzWriteFile(file, FuzzBytes(data, size)))
        return 0;
    {
        RefiQdaPackage package;
        QByteArray xml;
        QString error;
        RefiProject project;
        if (package.open(file, &xml, &error) && ReadRefiProject(xml, project, &error)) {
            package.setBasePath(project.basePath);
            for (const RefiSource &source : project.sources.mid(0, 16)) {
                for (const QString &path : {source.path, source.plainTextPath}) {
                    QByteArray bytes;
                    if (package.readSource(path, &bytes, &error) && package.memberOf(path).isEmpty())
                        std::abort();
                    if (bytes.size() > MaxRefiMemberSize)
                        std::abort();
                }
            }
        }
    }
    QDirIterator all(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        if (all.next() != file)
            std::abort();
    }
    return 0;
}
