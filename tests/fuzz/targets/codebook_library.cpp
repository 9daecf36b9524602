// Codebook libraries (".tcb"): a scrambled list of codebook lines read into a codebook. What was read
// is written and read again to the same lines.

#include "fuzz_support.h"

#include "store/coding/codebook_model.h"
#include "store/text/line_scrambler.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QDir folder(FuzzScratchFolder());
    const QString file = folder.filePath(QStringLiteral("book.tcb"));
    if (!FuzzWriteFile(file, FuzzBytes(data, size)))
        return 0;
    QStringList lines;
    if (!LoadScrambledList(lines, file))
        return 0;
    CodebookModel model;
    model.ParseCodebook(lines, false);
    model.ParseCodebook(lines, true);

    const QString again = folder.filePath(QStringLiteral("again.tcb"));
    QStringList written;
    if (!SaveScrambledList(model.CodebookLines(true), again) || !LoadScrambledList(written, again))
        std::abort();
    // Codes at the top are written first, so the tree read back may order its top differently; its
    // lines are the same.
    CodebookModel read;
    read.ParseCodebook(written, false);
    if (read.count() != model.count() || read.CodebookLines(true) != model.CodebookLines(true))
        std::abort();
    return 0;
}
