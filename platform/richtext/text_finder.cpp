#include "platform/richtext/text_finder.h"

#include "platform/richtext/text_objects.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The characters of the document that are not text: objects, and the marks where a table cell or a
// frame begins or ends.
bool IsObjectCharacter(QChar c)
{
    return c == QChar::ObjectReplacementCharacter || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// Stands between two paragraphs that a table cell or frame edge divides: no find text holds it.
constexpr char16_t FrameEdge = 0xFDD0;

// The visible text of a document and, for each of its characters, the position it has there.
struct VisibleText
{
    QString text;
    QList<int> positions;

    // The index of the first visible character at or after position pos.
    qsizetype indexAt(int pos) const
    {
        return std::lower_bound(positions.cbegin(), positions.cend(), pos) - positions.cbegin();
    }
};

VisibleText ReadVisibleText(const QTextDocument *document)
{
    VisibleText visible;
    visible.text.reserve(document->characterCount());
    visible.positions.reserve(document->characterCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int first = block.position();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (IsObjectCharacter(text.at(i)))
                continue;
            visible.text.append(text.at(i));
            visible.positions.append(first + int(i));
        }
        if (!block.next().isValid())
            break;
        const int end = first + block.length() - 1;
        const bool paragraphEnd = document->characterAt(end) == QChar::ParagraphSeparator;
        visible.text.append(paragraphEnd ? QChar(u'\n') : QChar(FrameEdge));
        visible.positions.append(end);
    }
    return visible;
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool IsWholeWord(const QString &text, qsizetype index, qsizetype length)
{
    if (index > 0 && IsWordCharacter(text.at(index - 1)))
        return false;
    return index + length >= text.size() || !IsWordCharacter(text.at(index + length));
}

Qt::CaseSensitivity Sensitivity(const TextFindOptions &options)
{
    return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// The index of the next match at or after index, -1 when none.
qsizetype NextMatch(const VisibleText &visible, const QString &what, qsizetype index, const TextFindOptions &options)
{
    while (index <= visible.text.size() - what.size()) {
        const qsizetype found = visible.text.indexOf(what, index, Sensitivity(options));
        if (found < 0)
            return -1;
        if (!options.wholeWord || IsWholeWord(visible.text, found, what.size()))
            return found;
        index = found + 1;
    }
    return -1;
}

// The format of the character at pos; a paragraph end has its paragraph's.
QTextCharFormat FormatAt(const QTextDocument *document, int pos)
{
    const QTextBlock block = document->findBlock(pos);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(pos))
            return it.fragment().charFormat();
    }
    return block.charFormat();
}

TextHit HitOf(const VisibleText &visible, qsizetype index, qsizetype length)
{
    return TextHit{visible.positions.at(index), visible.positions.at(index + length - 1) + 1};
}

} // namespace

QString ExpandSearchEscapes(const QString &text)
{
    QString expanded = text;
    expanded.replace(u"^t"_s, u"\t"_s, Qt::CaseSensitive);
    expanded.replace(u"^p"_s, u"\n"_s, Qt::CaseSensitive);
    return expanded;
}

QString FindTextOfSelection(const QString &selectionText)
{
    QString text;
    text.reserve(selectionText.size());
    for (qsizetype i = 0; i < selectionText.size(); ++i) {
        const QChar c = selectionText.at(i);
        if (c == QChar(2) || c == QChar(3))
            continue;
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < selectionText.size() && selectionText.at(i + 1) == u'\n')
                ++i;
            text.append(u"^p"_s);
            continue;
        }
        text.append(c);
    }
    return text;
}

TextHit FindTextForward(const QTextDocument *document, const QString &what, int from, const TextFindOptions &options)
{
    if (!document || what.isEmpty())
        return {};
    const VisibleText visible = ReadVisibleText(document);
    const qsizetype found = NextMatch(visible, what, visible.indexAt(std::max(from, 0)), options);
    return found < 0 ? TextHit() : HitOf(visible, found, what.size());
}

TextHit FindTextBackward(const QTextDocument *document, const QString &what, int before, const TextFindOptions &options)
{
    if (!document || what.isEmpty())
        return {};
    const VisibleText visible = ReadVisibleText(document);
    // A hit ends at or before the position: its last character lies before it.
    qsizetype index = visible.indexAt(before) - what.size();
    while (index >= 0) {
        const qsizetype found = visible.text.lastIndexOf(what, index, Sensitivity(options));
        if (found < 0)
            return {};
        if (!options.wholeWord || IsWholeWord(visible.text, found, what.size()))
            return HitOf(visible, found, what.size());
        index = found - 1;
    }
    return {};
}

QList<TextHit> FindAllText(const QTextDocument *document, const QString &what, int from, const TextFindOptions &options)
{
    QList<TextHit> hits;
    if (!document || what.isEmpty())
        return hits;
    const VisibleText visible = ReadVisibleText(document);
    qsizetype index = visible.indexAt(std::max(from, 0));
    for (;;) {
        const qsizetype found = NextMatch(visible, what, index, options);
        if (found < 0)
            break;
        hits.append(HitOf(visible, found, what.size()));
        index = found + what.size();
    }
    return hits;
}

TextHit HitOfRange(const QTextDocument *document, const QString &what, int start, int end,
                   const TextFindOptions &options)
{
    if (!document || what.isEmpty() || end <= start)
        return {};
    const VisibleText visible = ReadVisibleText(document);
    const qsizetype first = visible.indexAt(start);
    const qsizetype last = visible.indexAt(end);
    if (last - first != what.size())
        return {};
    if (QStringView(visible.text).mid(first, what.size()).compare(what, Sensitivity(options)) != 0)
        return {};
    if (options.wholeWord && !IsWholeWord(visible.text, first, what.size()))
        return {};
    return HitOf(visible, first, what.size());
}

int ReplaceTextHit(QTextDocument *document, const TextHit &hit, const QString &replacement)
{
    if (!document || !hit.isValid() || hit.end > document->characterCount() - 1)
        return -1;
    // The runs of text the hit is made of, objects left out.
    QList<std::pair<int, int>> runs;
    for (int pos = hit.start; pos < hit.end; ++pos) {
        if (IsObjectCharacter(document->characterAt(pos)))
            continue;
        if (!runs.isEmpty() && runs.constLast().second == pos)
            runs.last().second = pos + 1;
        else
            runs.append({pos, pos + 1});
    }
    if (runs.isEmpty())
        return -1;
    const QTextCharFormat format = PlainTextFormat(FormatAt(document, runs.constFirst().first));
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        cursor.setPosition(run->first);
        cursor.setPosition(run->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // The objects that stood between the runs now follow the hit's start; the new text goes before them.
    cursor.setPosition(hit.start);
    const QStringList paragraphs = replacement.split(u'\n');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        if (!paragraphs.at(i).isEmpty())
            cursor.insertText(paragraphs.at(i), format);
    }
    cursor.endEditBlock();
    return hit.start + int(replacement.size());
}

int ReplaceAllText(QTextDocument *document, const QString &what, const QString &replacement, int from,
                   const TextFindOptions &options)
{
    const QList<TextHit> hits = FindAllText(document, what, from, options);
    if (hits.isEmpty())
        return 0;
    // From the last hit back, so that the positions of the hits before stay as they were found.
    QTextCursor group(document);
    group.beginEditBlock();
    int replaced = 0;
    for (auto hit = hits.crbegin(); hit != hits.crend(); ++hit) {
        if (ReplaceTextHit(document, *hit, replacement) >= 0)
            ++replaced;
    }
    group.endEditBlock();
    return replaced;
}
