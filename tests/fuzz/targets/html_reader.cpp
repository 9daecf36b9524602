// The HTML reader: documents imported as HTML and HTML pasted into a document, laid out as a window lays
// it out (nested tables cost the layout, not the reading).

#include "fuzz_support.h"

#include "platform/richtext/document_formats.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray html = FuzzBytes(data, size);
    QTextDocument document;
    DocumentFromHtml(&document, QString::fromUtf8(html));
    (void)document.toPlainText();
    document.setTextWidth(600);
    (void)document.documentLayout()->documentSize();
    (void)SaveDocument(&document, DocumentFormat::Rtf);
    QTextDocument loaded;
    (void)LoadDocument(&loaded, html, DocumentFormat::Html);
    return 0;
}
