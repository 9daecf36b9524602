// The stored-text probe: whatever RTF it is given, it must never keep out a document in which the finder
// finds the text. Every word the reader shows in the document is probed against the stored bytes.

#include "fuzz_support.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/stored_text_probe.h"
#include "platform/richtext/text_finder.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray rtf = FuzzBytes(data, size);
    (void)StoredTextProbe::RtfSkeleton(rtf);   // any bytes at all
    RichTextDocument document;
    if (!LoadDocument(&document, rtf, DocumentFormat::Rtf).ok)
        return 0;
    static const QRegularExpression separators(u"[^\\w]+"_s);
    QSet<QString> probed;
    for (QTextBlock block = document.begin(); block.isValid() && probed.size() < 64; block = block.next()) {
        for (const QString &word : BlockPlainText(block).split(separators, Qt::SkipEmptyParts)) {
            if (probed.size() >= 64 || probed.contains(word))
                continue;
            probed.insert(word);
            if (FindTextForward(&document, word, 0, {}).isValid() && !StoredTextProbe(word).mayHold(rtf)) {
                std::fprintf(stderr, "kept out: %s\nskeleton: %s\n", qPrintable(word),
                             StoredTextProbe::RtfSkeleton(rtf).constData());
                std::abort();   // the probe kept out a document that shows the word
            }
        }
    }
    return 0;
}
