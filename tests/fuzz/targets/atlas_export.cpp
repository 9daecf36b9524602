// The ATLAS.ti export reader and the placement of its quotations: exports of any shape. Every quotation
// read is placed in a document made of the input's own text, and every span placed lies in it.

#include "fuzz_support.h"

#include "exchange/import/atlas_ti.h"
#include "exchange/import/atlas_ti_placement.h"

#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    AtlasExport read;
    QString error;
    if (!ReadAtlasExport(bytes, read, &error))
        return 0;
    QTextDocument document;
    document.setPlainText(QString::fromUtf8(bytes.left(4000)));
    const QuoteDocument text(&document);
    int placed = 0;
    for (const AtlasQuotation &quotation : std::as_const(read.quotations)) {
        if (++placed > 200)
            break;
        if (quotation.contentLength < -1 || quotation.lastCharacters.size() > 16)
            std::abort();
        const QuoteSpan span =
            PlaceAtlasQuotation(text, {quotation.name, quotation.location, quotation.contentLength, quotation.lastCharacters});
        if (span.found == QuoteFound::NotPlaced)
            continue;
        if (span.from < 0 || span.from > span.to || span.to > text.length())
            std::abort();
        if (span.found == QuoteFound::Found && !span.note.isEmpty())
            std::abort();
    }
    return 0;
}
