/*
 * Cuts paragraph text into sentences with one rule, IsSentenceEnd, which both cutters reach
 * through FirstSentenceEnd. SplitSentence consumes its argument, while SentenceSpans walks an
 * unchanged view and reports offsets, so both must trim blanks alike to agree. Indexes given to
 * the rule count from the start of the remaining text.
 */
#include "analysis/sentence_splitter.h"

#include "platform/rtl/markers.h"

#include <utility>

namespace {

bool IsLineBreakOrObject(QChar ch)
{
    return ch == u'\r' || ch == u'\n' || ch == Marker::BookmarkStart || ch == Marker::BookmarkEnd;
}

// The index of the first character of text that ends a sentence, -1 when none does.
qsizetype FirstSentenceEnd(QStringView text)
{
    for (qsizetype i = 3; i + 1 < text.size(); ++i) {
        if (IsSentenceEnd(text, i))
            return i;
    }
    return -1;
}

} // namespace

bool IsSentenceEnd(QStringView text, qsizetype index)
{
    const qsizetype last = text.size() - 1;
    // Positions count from the first character of the text that remains: the fourth and on.
    if (index < 3 || index >= last)
        return false;
    const QChar ch = text.at(index);
    if (ch != u'.' && ch != u'!' && ch != u'?')
        return false;
    const QChar next = text.at(index + 1);
    if (IsLineBreakOrObject(next))
        return true;
    if (next != u' ')
        return false;
    // In "Then Dr. Smith came." the stop at 7 is followed by "S" at 9, so it cuts. "Stop. 5" finds
    // no letter and stays whole. A letter without case equals its upper form and counts as a
    // capital.
    for (qsizetype j = index + 2; j < last; ++j) {
        const QChar letter = text.at(j);
        if (letter.isLetter())
            return letter == letter.toUpper();
    }
    return false;
}

QString SplitSentence(QString &text)
{
    const qsizetype end = FirstSentenceEnd(text);
    if (end < 0)
        return std::exchange(text, QString());
    const QString sentence = text.left(end + 1);
    qsizetype from = end + 1;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    text = text.mid(from, to - from);
    return sentence;
}

QList<TextSpan> SentenceSpans(QStringView text)
{
    QList<TextSpan> spans;
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to) {
        const qsizetype end = FirstSentenceEnd(text.mid(from, to - from));
        if (end < 0) {
            spans.append({from, to});
            break;
        }
        // end is relative to from: "One. Two." gives {0, 4}, then {5, 9}.
        spans.append({from, from + end + 1});
        from += end + 1;
        while (from < to && text.at(from) == u' ')
            ++from;
        // Trailing blanks go only after a cut; an uncut text keeps them, as in SplitSentence.
        while (to > from && text.at(to - 1) == u' ')
            --to;
    }
    return spans;
}
