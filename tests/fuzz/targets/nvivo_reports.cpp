// The NVivo node report reader and the placement of its references: reports of any shape, read in the
// language the first byte picks. Every reference read is placed in a document made of the input's own
// text, and every span placed lies in it; regions and the node tree are read from the same lines.

#include "fuzz_support.h"

#include "exchange/import/nvivo_placement.h"
#include "exchange/import/nvivo_reports.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NVivoLanguage language = NVivoLanguage(data[0] % 4);
    const QString text = QString::fromUtf8(FuzzBytes(data + 1, size - 1));
    const QStringList lines = text.split(u'\n');

    NVivoLanguageState state;
    state.readDocumentHeader(lines.first());
    state.readNodeReport(text);
    (void)ReadDocumentHeader(lines.first(), state.labels());

    NVivoNodeReport report;
    if (!ParseNodeReport(lines, NVivoLanguageLabels(language), report))
        return 0;
    if (report.nodePath.isEmpty())
        std::abort();

    // The document: the input's own lines, each a paragraph.
    QList<int> starts;
    int position = 0;
    for (const QString &line : lines) {
        starts.append(position);
        position += int(line.size()) + 1;
    }
    const NodeDocument document(lines.join(u'\n'), starts);
    QStringList paths{report.nodePath};
    int placed = 0;
    for (const NVivoPassage &passage : std::as_const(report.passages)) {
        if (++placed > 200)
            break;
        if (passage.text.isEmpty() || passage.document.isEmpty() || passage.text.contains(u'\t'))
            std::abort();
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        (void)ReadNVivoRegion(passage.text, left, top, right, bottom);
        const NodeSpan span = PlaceNodePassage(document, passage.text, passage.paragraph);
        if (span.placing == NodePlacing::Placed
            && (span.from < 0 || span.from >= span.to || span.to > document.length()))
            std::abort();
        paths.append(passage.document + u'\\' + passage.text.left(40));
    }
    for (const NVivoCodePlace &place : NVivoCodebookPlaces(paths)) {
        if (place.code.isEmpty())
            std::abort();
    }
    return 0;
}
