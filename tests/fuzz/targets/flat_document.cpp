// A document read flat: whatever the flat reading takes must count exactly as the document model counts it
// (codings, document words, covered words), with the same positions, marks, text and paragraphs as a
// retrieval cuts them; what it declines the model reads.

#include "fuzz_support.h"

#include "analysis/coding_frequency.h"
#include "analysis/text_units.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/flat_document.h"
#include "platform/richtext/rich_text_document.h"

#include <QTextBlock>

#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray rtf = FuzzBytes(data, size);
    const std::optional<FlatDocument> flat = ReadFlatDocument(rtf);
    if (!flat)
        return 0;
    RichTextDocument model;
    const RtfReadResult read = LoadDocument(&model, rtf, DocumentFormat::Auto);
    if (!read.ok || !read.complete)
        std::abort();   // the flat reading took a text the model reads with a loss
    if (flat->characterCount() != model.characterCount() || flat->isEmpty() != model.isEmpty()
        || flat->bookmarks != ListMarks(&model, MarkKind::Bookmark)
        || flat->plainTextOfRange(0, flat->characterCount()) != PlainTextOfRange(&model, 0, model.characterCount()))
        std::abort();
    const QList<int> starts = flat->paragraphStarts();
    if (starts.size() != model.blockCount())
        std::abort();
    qsizetype paragraph = 0;
    std::vector<int> positions;
    std::vector<int> expected;
    for (QTextBlock block = model.begin(); block.isValid(); block = block.next(), ++paragraph) {
        if (starts.at(paragraph) != block.position()
            || ParagraphUnitText(*flat, starts.at(paragraph), &positions) != ParagraphUnitText(block, &expected)
            || positions != expected)
            std::abort();
    }
    FrequencyScope own;
    own.coder = u"Tulip"_s;
    own.viewOthers = false;
    own.hiddenCodes = {u"H"_s};
    FrequencyScope all;
    all.coder = u"Rose"_s;
    all.virtualGroups = {u"B\tGroup"_s};
    for (const FrequencyScope &scope : {own, all}) {
        const DocumentCodings expected = TextDocumentCodings(&model, scope, true);
        const DocumentCodings counted = TextDocumentCodings(*flat, scope, true);
        if (counted.codes != expected.codes || counted.documentWords != expected.documentWords
            || counted.covered != expected.covered)
            std::abort();
    }
    return 0;
}
