/*
 * Extracts the visible text of a document together with the position of each character, and edits
 * the document by such positions. FixParagraphs has the line joins decided on the visible text and
 * maps them back through the position list, while RemoveGraphics gathers picture fragments
 * directly. Both apply their changes from the end towards the start within one edit block, so
 * positions still to be used stay valid and the whole change is one undo step. WithNewCodingId
 * works on a mark name only.
 */
#include "mainwin/document_edits.h"

#include "mainwin/edit_menu_rules.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/markers.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

VisibleText VisibleTextOf(const QTextDocument *document, int from, int to)
{
    VisibleText visible;
    if (!document)
        return visible;
    from = std::max(from, 0);
    // characterCount includes the final paragraph separator, which is not part of the editable
    // text.
    to = std::min(to, document->characterCount() - 1);
    if (from >= to)
        return visible;
    visible.text.reserve(to - from);
    visible.positions.reserve(to - from);
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (end <= from || start >= to)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Skipped characters leave gaps in the positions: the text closes up, but the position
            // list jumps over them.
            if (IsMarkObject(format) || IsHiddenText(format))
                continue;
            const QString text = fragment.text();
            for (int pos = std::max(start, from); pos < std::min(end, to); ++pos) {
                // Text and positions must grow in step and in ascending order; FixParagraphs
                // indexes one by the other and searches the positions by halving.
                visible.text.append(text.at(pos - start));
                visible.positions.append(pos);
            }
        }
        // Fragments do not contain the paragraph break, so it is added separately from the last
        // position of the block. The last block has no following paragraph and adds none.
        const int separator = block.position() + block.length() - 1;
        if (separator >= from && separator < to && block.next().isValid()) {
            visible.text.append(QChar::ParagraphSeparator);
            visible.positions.append(separator);
        }
    }
    return visible;
}

int FixParagraphs(QTextDocument *document, int from, int to)
{
    if (!document)
        return 0;
    // The whole text: what follows a break at the end of the range decides whether it is joined.
    const VisibleText visible = VisibleTextOf(document, 0, document->characterCount() - 1);
    // A position that is not visible maps to the next visible character: with positions 0, 1 and
    // 5, position 3 gives index 2. Beyond the last one the result is the size of the list.
    const auto indexOf = [&](int pos) {
        return int(std::lower_bound(visible.positions.cbegin(), visible.positions.cend(), pos) - visible.positions.cbegin());
    };
    const QList<LineJoin> joins = DecideLineJoins(visible.text, indexOf(from), indexOf(to));
    if (joins.isEmpty())
        return 0;
    // The joins come from the end: each edit leaves the positions of those still to come as they were.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const LineJoin &join : joins) {
        const int pos = visible.positions.at(join.index);
        cursor.setPosition(pos);
        // A blank typed after a mark object must not take the object's data.
        const QTextCharFormat format = PlainTextFormat(cursor.charFormat());
        // Exactly one character, the break itself, is selected; a join to a blank therefore keeps
        // the document's length and any other shortens it by one.
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (join.toBlank)
            cursor.insertText(QStringLiteral(" "), format);
    }
    cursor.endEditBlock();
    return int(joins.size());
}

int RemoveGraphics(QTextDocument *document)
{
    if (!document)
        return 0;
    // Collected before anything is deleted, because editing the document would invalidate the
    // block and fragment iterators.
    QList<std::pair<int, int>> pictures;   // position, length
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || IsKeptPicture(format))
                pictures.append({fragment.position(), fragment.length()});
        }
    }
    if (pictures.isEmpty())
        return 0;
    int removed = 0;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (auto it = pictures.crbegin(); it != pictures.crend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // Counts characters rather than fragments, since adjacent pictures with the same format
        // can share one fragment.
        removed += it->second;
    }
    cursor.endEditBlock();
    return removed;
}

QString WithNewCodingId(const QString &name, const QString &newId)
{
    const qsizetype percent = name.indexOf(u'%');
    if (percent < 0)
        return name;
    // The old id runs from the first percent sign to the next hyphen, broken bar or the end of the
    // name. With the new id 57, "joy:x%12-a" becomes "joy:x%57-a"; a name without a percent sign
    // comes back unchanged.
    qsizetype end = percent + 1;
    while (end < name.size() && name.at(end) != u'-' && name.at(end) != Marker::BrokenBar)
        ++end;
    return name.left(percent + 1) + newId + name.mid(end);
}
