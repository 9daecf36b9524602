/*
 * Works out from mark names and positions alone what the coding commands should change, leaving
 * the edits to the caller. Names are split at their first colon, the part before it being the
 * code. Spans and ranges are plain numbers in document positions where mark objects count as
 * characters. ResizeStep handles one button press, ResizeAfterMarkRemoved converts the final
 * selection once the old objects are gone, and DecideSelectionRemoval returns both the codings to
 * drop and the text pieces to delete.
 */
#include "mainwin/coding_edit_rules.h"

#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

QString CodeOfMarkName(const QString &markName)
{
    const qsizetype colon = markName.indexOf(u':');
    return colon < 0 ? markName : markName.left(colon);
}

QList<CodeCodingCount> CountCodingsPerCode(const QStringList &markNames)
{
    // The map keeps its keys ordered, which is what makes the result sorted by code.
    QMap<QString, int> counts;
    for (const QString &name : markNames)
        ++counts[CodeOfMarkName(name)];
    QList<CodeCodingCount> result;
    result.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        result.append({it.key(), it.value()});
    return result;
}

QString RemoveCodeEntry(const CodeCodingCount &count)
{
    return count.code + u" ("_s + QString::number(count.count) + u')';
}

QString CodeOfRemoveCodeEntry(const QString &entry)
{
    // The suffix is the last " (": a code's own " (" stays in the code.
    if (!entry.endsWith(u')'))
        return entry;
    // Expects an entry built by RemoveCodeEntry: "fear (dark) (3)" gives "fear (dark)", but a bare
    // "fear (dark)" would lose its own bracket.
    const qsizetype open = entry.lastIndexOf(u" ("_s);
    return open < 0 ? entry : entry.left(open);
}

QStringList MarkNamesOfCode(const QStringList &markNames, const QString &code)
{
    // The colon in the prefix keeps the code "joy" from matching marks of "joyful".
    const QString prefix = code + u':';
    QStringList result;
    for (const QString &name : markNames) {
        if (name.startsWith(prefix, Qt::CaseSensitive))
            result.append(name);
    }
    return result;
}

QString RecodedMarkName(const QString &oldName, const QString &newCode)
{
    const qsizetype colon = oldName.indexOf(u':');
    return colon < 0 ? newCode : newCode + oldName.mid(colon);
}

namespace {

// Returns false and leaves the span untouched at a limit. Moving the start changes start and
// length together so that the end stays where it is.
bool moveOnce(SelectionSpan &span, ResizeButton button, int documentEnd)
{
    switch (button) {
    case ResizeButton::StartLeft:
        if (span.start <= 0)
            return false;
        --span.start;
        ++span.length;
        return true;
    case ResizeButton::StartRight:
        if (span.length <= 1)
            return false;
        ++span.start;
        --span.length;
        return true;
    case ResizeButton::EndLeft:
        if (span.length <= 1)
            return false;
        --span.length;
        return true;
    case ResizeButton::EndRight:
        if (span.start + span.length >= documentEnd)
            return false;
        ++span.length;
        return true;
    }
    return false;
}

int edgePos(const SelectionSpan &span, ResizeButton button)
{
    const bool startEdge = button == ResizeButton::StartLeft || button == ResizeButton::StartRight;
    return startEdge ? span.start : span.start + span.length - 1;
}

} // namespace

SelectionSpan ResizeStep(SelectionSpan span, ResizeButton button, int documentEnd,
                         const std::function<bool(int pos)> &isMarkObject)
{
    for (int moved = 0; moved < ResizeStepLimit; ++moved) {
        if (!moveOnce(span, button, documentEnd))
            break;
        // Without a callback a press moves exactly one character. With objects at 9 and 8,
        // StartLeft on start 10, length 5 passes both and ends at start 7, length 8.
        if (!isMarkObject || !isMarkObject(edgePos(span, button)))
            break;
    }
    return span;
}

SelectionSpan ResizeAfterMarkRemoved(SelectionSpan oldSpan, SelectionSpan newSpan)
{
    SelectionSpan result = newSpan;
    // Both objects are compared with the unshifted newSpan, so their order is irrelevant. For an
    // old span of start 5, length 4 the objects are 4 and 9: a new span 3, length 10 becomes 3,
    // length 8, while 6, length 2 becomes 5, length 2.
    for (const int object : {oldSpan.start - 1, oldSpan.start + oldSpan.length}) {
        if (object < newSpan.start)
            --result.start;
        else if (object < newSpan.start + newSpan.length)
            --result.length;
    }
    result.length = std::max(0, result.length);
    result.start = std::max(0, result.start);
    return result;
}

SelectionRemoval DecideSelectionRemoval(int from, int to, const QList<CodingObjects> &codings)
{
    SelectionRemoval removal;
    if (to < from)
        std::swap(from, to);
    if (from == to)
        return removal;
    const auto inside = [from, to](int pos) { return pos >= from && pos < to; };
    QList<int> kept;
    for (const CodingObjects &coding : codings) {
        const int textStart = coding.startPos + 1;
        const int textEnd = coding.endPos;
        // With objects at 4 and 9 the text is 5 to 9, end exclusive. Removing 7 to 12 takes the
        // coding; removing 6 to 8 lies within it and leaves it whole; removing 9 to 12 costs it no
        // text, so only its end object must be spared.
        const bool losesText = std::max(textStart, from) < std::min(textEnd, to);
        const bool edgeInside = (textStart >= from && textStart <= to) || (textEnd >= from && textEnd <= to);
        // Also catches a coding with no text between its objects, which can never lose text.
        const bool objectsInside = inside(coding.startPos) && inside(coding.endPos);
        if ((losesText && edgeInside) || objectsInside) {
            removal.takenNames.append(coding.name);
        } else {
            for (const int object : {coding.startPos, coding.endPos}) {
                if (inside(object))
                    kept.append(object);
            }
        }
    }
    std::sort(kept.begin(), kept.end());
    int start = from;
    for (const int object : kept) {
        if (object > start)
            removal.ranges.append({start, object});
        // Steps over the spared object; the maximum also copes with repeated positions, and
        // adjacent objects yield no empty range. Removing 6 to 12 with 9 kept gives 6 to 9 and 10
        // to 12.
        start = std::max(start, object + 1);
    }
    if (start < to)
        removal.ranges.append({start, to});
    return removal;
}
