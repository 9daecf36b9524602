// The Stata reader: a ".dta" file from anywhere, opened and walked as the Stata import does. Whatever the
// file holds, it opens with a message or walks to its end.

#include "fuzz_support.h"

#include "exchange/stata_file.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString file = QDir(FuzzScratchFolder()).filePath(QStringLiteral("data.dta"));
    if (!FuzzWriteFile(file, FuzzBytes(data, size)))
        return 0;
    TStataObj stata;
    if (!stata.OpenFile(file))
        return 0;
    for (auto it = stata.LabelSets.cbegin(); it != stata.LabelSets.cend(); ++it)
        (void)it.value().size();
    int rows = 0;
    for (stata.First(); !stata.AtEnd && rows < 5000; stata.Next(), ++rows) {
        for (int v = 0; v < stata.VarCount; ++v) {
            (void)stata.GetValue(v);
            (void)stata.GetFloat(v);
            (void)stata.GetInteger(v);
        }
    }
    stata.CloseFile();
    return 0;
}
