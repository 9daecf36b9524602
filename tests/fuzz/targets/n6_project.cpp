// The N6 readers: index lines into a tree, document lines, text units and their places in a document.
// An input holds the IndexSys lines, then (after the first marker) a DOCSYS line, then (after the second)
// a text-unit file, then (after the third) the document's text. Every node's parent comes before it, and
// every passage placed lies inside the document.

#include "fuzz_support.h"

#include "exchange/import/n6_project.h"
#include "platform/richtext/rich_text_document.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList parts = QString::fromUtf8(FuzzBytes(data, size)).split(QStringLiteral("\n--\n"));
    const QList<N6Node> nodes = ReadN6IndexTree(parts.value(0).split(QLatin1Char('\n')));
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const N6Node &node = nodes.at(i);
        if (node.parent >= i || node.parent < -1 || node.name.isEmpty())
            std::abort();
        if (node.parent >= 0 && nodes.at(node.parent).skipped && !node.skipped)
            std::abort();
    }
    QString name;
    QString file;
    (void)ParseN6DocumentLine(parts.value(1), name, file);

    bool complete = false;
    const QList<qint64> units = ReadN6TextUnits(parts.value(2), &complete);
    RichTextDocument document;
    const N6TextMap map = N6TextMap::fromPlainText(parts.value(3), &document);
    qint64 start = 0;
    for (const qint64 length : units) {
        int from = 0;
        int to = 0;
        if (map.span(start, start + length, from, to) && (from < 0 || to < from || to >= document.characterCount()))
            std::abort();
        start += length;
    }
    const N6TextMap rich = N6TextMap::fromDocument(&document);
    int from = 0;
    int to = 0;
    if (rich.span(0, rich.size(), from, to) && to >= document.characterCount())
        std::abort();
    return 0;
}
