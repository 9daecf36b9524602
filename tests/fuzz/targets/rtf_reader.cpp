// The RTF reader: documents from disk, memo fields and the clipboard. Whatever it reads, the document
// must be usable afterwards and a read reported complete must say so only without a message.

#include "fuzz_support.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray rtf = FuzzBytes(data, size);
    QTextDocument document;
    const RtfReadResult result = ReadRtf(rtf, &document);
    if (result.complete && !result.message.isEmpty())
        std::abort();
    (void)document.toPlainText();
    (void)document.pageCount(); // lays the document out
    // What was read is written again: the writer takes any document the reader makes.
    QTextDocument again;
    (void)ReadRtf(SaveDocument(&document, DocumentFormat::Rtf), &again);
    (void)LoadDocument(&again, rtf, DocumentFormat::Auto);
    return 0;
}
