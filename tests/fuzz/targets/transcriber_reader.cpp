// The Transcriber reader: transcripts imported as projects and as documents.

#include "fuzz_support.h"

#include "exchange/transcriber_file.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString file = QDir(FuzzScratchFolder()).filePath(QStringLiteral("input.trs"));
    // The reader takes a path, so the input must reach disk first; a failed write says nothing
    // about it.
    if (!FuzzWriteFile(file, FuzzBytes(data, size)))
        return 0;
    // No success check follows, so both calls below also run on whatever a malformed file leaves.
    const TTranscriberFile transcript(file);
    (void)transcript.AsHtml();
    (void)transcript.NameOf(QStringLiteral("spk1"));
    return 0;
}
