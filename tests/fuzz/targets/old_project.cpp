// The conversion of a project of an older format (a ".nvz" package whose case table is a FoxPro 2.x or
// dBase table): the input is the old table, a line "--DBT--" and its memo file. The conversion ends
// with a converted table, or with a message and the old files as they were.

#include "fuzz_support.h"

#include "store/folders.h"
#include "store/project/old_format_conversion.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype memoAt = input.indexOf("\n--DBT--\n");
    const QByteArray table = memoAt < 0 ? input : input.left(memoAt);
    const QByteArray memo = memoAt < 0 ? QByteArray() : input.mid(memoAt + 9);
    const QDir folder(FuzzScratchFolder());
    WorkingFolder = folder.path() + QLatin1Char('/');
    ScratchFolder = WorkingFolder + QStringLiteral("Tessera_Temp/");
    QDir().mkpath(ScratchFolder);
    const QString dbf = folder.filePath(QStringLiteral("TesseraProj.DBF"));
    const QString dbt = folder.filePath(QStringLiteral("TesseraProj.DBT"));
    if (!FuzzWriteFile(dbf, table) || (memoAt >= 0 && !FuzzWriteFile(dbt, memo)))
        return 0;
    const ConversionResult converted = ConvertOldProject(folder.path(), QStringLiteral("TesseraProj"));
    if (!converted.ok && (FuzzReadFile(dbf) != table || (memoAt >= 0 && FuzzReadFile(dbt) != memo)))
        std::abort();
    return 0;
}
