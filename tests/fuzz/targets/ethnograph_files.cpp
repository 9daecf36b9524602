// The Ethnograph readers: a numbered-lines file and a code file, and the codings placed over the lines.
// An input holds the numbered-lines file, then (after the marker below) the code file. Whatever the
// length bytes and line numbers say, every coding placed lies inside the document.

#include "fuzz_support.h"

#include "exchange/import/ethnograph.h"
#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QByteArray marker = "\n--COD--\n";
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype split = input.indexOf(marker);
    QStringList problems;
    const QStringList lines = ReadEthnographLines(split < 0 ? input : input.left(split), QStringLiteral("a.NUM"),
                                                  &problems);
    if (lines.size() > input.size() / EthnographLineRecordSize + 1)
        std::abort();
    const QList<EthnographCoding> codings =
        split < 0 ? QList<EthnographCoding>()
                  : ReadEthnographCodings(input.mid(split + marker.size()), QStringLiteral("a.COD"), &problems);
    RichTextDocument document;
    SetPlainLines(&document, lines);
    QList<MarkPlacement> placements;
    for (const EthnographCoding &coding : codings) {
        if (coding.code.isEmpty() || coding.code.size() > EthnographCodeNameSize)
            std::abort();
        int from = 0;
        int to = 0;
        if (!EthnographLineSpan(&document, int(lines.size()), coding.startLine, coding.endLine, from, to))
            continue;
        if (from < 0 || to < from || to >= document.characterCount())
            std::abort();
        placements.append({from, to, coding.code});
    }
    if (document.insertMarks(MarkKind::Bookmark, placements).size() != placements.size())
        std::abort();
    return 0;
}
