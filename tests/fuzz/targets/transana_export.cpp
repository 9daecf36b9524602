// The Transana reader: an XML export read with QXmlStreamReader, and every clip looked for in every
// episode transcript. LocateClip's search is bounded: whatever the texts, a span found lies inside the
// transcript.

#include "fuzz_support.h"

#include "exchange/import/transana.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TransanaExport exported;
    QString error;
    if (!ReadTransanaExport(FuzzBytes(data, size), exported, &error)) {
        if (error.isEmpty() || !exported.transcripts.isEmpty())
            std::abort();
        return 0;
    }
    // The transcripts' texts stand for episodes and clips alike: each searched in each (bounded).
    const qsizetype count = std::min<qsizetype>(exported.transcripts.size(), 8);
    for (qsizetype e = 0; e < count; ++e) {
        const QString text = exported.transcripts.at(e).rtfText;
        for (qsizetype c = 0; c < count; ++c) {
            const ClipSpan span = LocateClip(text, exported.transcripts.at(c).rtfText);
            if (span.found() && (span.from > span.to || span.to > text.size()))
                std::abort();
        }
    }
    return 0;
}
