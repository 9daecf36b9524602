// The combined text file (".nrjs"): structure lines, "[Tessera_Data]", then tab-separated data. The whole
// import into a work folder passes FuzzCheckImport; the parts and value labels are split on the way.

#include "fuzz_support.h"

#include "exchange/import/combined_text_file.h"
#include "exchange/import/delimited_reader.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const CombinedTextParts parts = SplitCombinedText(DecodeImportText(bytes));
    for (const QString &line : parts.structure) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() > 2) {
            for (const QString &label : CombinedValueLabels(fields.at(2))) {
                if (!label.contains(QStringLiteral(" = '")))
                    std::abort();   // every label line has its code and its quoted text
            }
        }
    }

    const FuzzImportFolders folders = FuzzImportScratch();
    const QString file = QDir(folders.input).filePath(QStringLiteral("survey.nrjs"));
    if (!FuzzWriteFile(file, bytes))
        return 0;
    const QStringList before = FuzzFolderListing(folders.input);
    const DelimitedImportResult result = ImportCombinedText(file, folders.work);
    FuzzCheckImport(folders, before, result.ok, result.stopped, result.error);
    return 0;
}
