// The document imports that read outside files themselves: Transcriber transcripts, EPUB books, PowerPoint
// presentations, HTML and plain text. The first byte of the input picks the format, the rest is the file.
// Nothing may be unpacked or written beside the file.

#include "fuzz_support.h"

#include "exchange/document_conversion.h"
#include "exchange/epub_book.h"
#include "exchange/powerpoint_text.h"
#include "exchange/transcriber_file.h"

#include <QDir>
#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char *const extensions[] = {"trs", "epub", "pptx", "html", "txt"};
    const char *extension = extensions[data[0] % 5];
    const QDir folder(FuzzScratchFolder());
    const QString file = folder.filePath(QStringLiteral("input.") + QString::fromLatin1(extension));
    if (!FuzzWriteFile(file, FuzzBytes(data + 1, size - 1)))
        return 0;
    QTextDocument document;
    switch (data[0] % 5) {
    case 0: {
        const TTranscriberFile transcript(file);
        if (transcript.Error.isEmpty())
            LoadHtmlInto(&document, transcript.AsHtml(), QString());
        break;
    }
    case 1: {
        TEpubBook book;
        (void)book.LoadBook(file, &document);
        break;
    }
    case 2: {
        QList<SlideText> slides;
        QString reason;
        (void)ReadPptxSlides(file, &slides, &reason);
        (void)ImportPowerPointText(file, &document, true);
        break;
    }
    default:
        (void)ConvertDocument(&document, file, {});
        break;
    }
    (void)document.toPlainText();
    if (folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) != QStringList{file.section(u'/', -1)})
        std::abort();
    return 0;
}
