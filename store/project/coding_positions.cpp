/*
 * Turns a document's bookmarks into coding positions by matching their names against a wanted
 * list, and gives the current case's record number as text.
 */
#include "store/project/coding_positions.h"

#include "platform/richtext/rich_text_document.h"
#include "store/project/data_module.h"

#include <algorithm>

void CollectCodingPositions(const QTextDocument *document, QStringList &codeNames, QList<PosSet> &list)
{
    // The binary search below needs this order; the caller's own list stays sorted afterwards,
    // even when document is null.
    std::sort(codeNames.begin(), codeNames.end());
    list.clear();
    if (!document)
        return;
    const QList<TextMark> marks = ListMarks(document, MarkKind::Bookmark);
    for (const TextMark &mark : marks) {
        if (!std::binary_search(codeNames.cbegin(), codeNames.cend(), mark.name))
            continue;
        // "Joy:12" gives the code name "Joy".
        const qsizetype colon = mark.name.indexOf(u':');
        list.append(PosSet{colon < 0 ? QString() : mark.name.left(colon), mark.name, mark.startPos, mark.endPos});
    }
}

void ClearPosList(QList<PosSet> &list)
{
    list.clear();
}

QString RecNoText()
{
    if (!DM || !DM->Table1.isOpen())
        return QStringLiteral("0");
    return QString::number(DM->Table1.recordNumber());
}
