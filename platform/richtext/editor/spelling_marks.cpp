/*
 * Cuts paragraphs into words, looks for the next word the spelling dictionary does not know, and
 * underlines such words in an exposed part of the page. The search and the painting both take
 * their words from ParagraphWords, whose results carry document positions; painting turns these
 * into offsets within a paragraph to find the word on its laid-out lines. The search asks the
 * dictionary for a plain yes or no, while painting takes an answer that may be absent and collects
 * the unanswered words in the caller's set.
 */
#include "platform/richtext/editor/spelling_marks.h"

#include "platform/richtext/paragraph_formats.h"
#include "platform/spell/spell_dictionary.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// Draws the wavy line from x1 to x2 at height y.
void DrawWave(QPainter &painter, qreal x1, qreal x2, qreal y)
{
    constexpr qreal half = 2;   // half a wave's length
    constexpr qreal height = 1.5;
    QPainterPath path(QPointF(x1, y));
    bool up = true;
    for (qreal x = x1; x < x2; x += half) {
        // The last step is clipped to x2: from 10 to 15 the points lie at 12, 14 and 15.
        const qreal next = std::min(x + half, x2);
        path.lineTo(next, up ? y - height : y);
        up = !up;
    }
    painter.drawPath(path);
}

// Intersects the word with each laid-out line, so that a word broken over two lines gets a wave on
// both. With the paragraph at 100 and a word from 105 to 112 the offsets are 5 and 12; if the
// first line ends at 9, the pieces are 5 to 9 and 9 to 12.
void PaintWord(QPainter &painter, const QTextBlock &block, const QPointF &origin, const SpellingWord &word)
{
    const QTextLayout *layout = block.layout();
    const int start = word.start - block.position();
    const int end = word.end - block.position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int from = std::max(start, line.textStart());
        const int to = std::min(end, line.textStart() + line.textLength());
        if (from >= to)
            continue;
        const qreal x1 = line.cursorToX(from);
        const qreal x2 = line.cursorToX(to);
        // At least 2 below the baseline, because the wave rises 1.5 from this height and would
        // otherwise touch the letters.
        const qreal y = line.y() + line.ascent() + std::max<qreal>(2, line.descent() / 2);
        // In right-to-left text the later position has the smaller x, and DrawWave only runs from
        // left to right.
        DrawWave(painter, origin.x() + std::min(x1, x2), origin.x() + std::max(x1, x2), origin.y() + y);
    }
}

} // namespace

QList<SpellingWord> ParagraphWords(const QTextBlock &block, int from, int to)
{
    QList<SpellingWord> words;
    if (!block.isValid())
        return words;
    QString text;
    QList<int> positions;   // the document position of each character of text
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() + fragment.length() <= from || fragment.position() >= to)
            continue;
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat() || format.objectType() >= QTextFormat::UserObject)
            continue;
        const QString part = fragment.text();
        for (qsizetype i = 0; i < part.size(); ++i) {
            const int position = fragment.position() + int(i);
            if (part.at(i) == QChar::ObjectReplacementCharacter || position < from || position >= to)
                continue;
            text.append(part.at(i));
            positions.append(position);
        }
    }
    if (text.isEmpty())
        return words;
    for (const WordSpan &span : CheckedWords(text)) {
        SpellingWord word;
        word.start = positions.at(span.start);
        // Taken from the last letter's own position, since start plus length falls short when an
        // object lies inside: letters at 10, 11, 13 and 14 give the word 10 to 15, not 10 to 14.
        word.end = positions.at(span.start + span.length - 1) + 1;
        // A word cut by the range's edges is not whole.
        if ((word.start == from && from > block.position()) || word.end == to)
            continue;
        word.text = text.mid(span.start, span.length);
        words.append(word);
    }
    return words;
}

std::optional<SpellingWord> NextMisspeltWord(const QTextDocument *document, int from, const SpellDictionary &dictionary,
                                             const QSet<QString> &ignored, bool wrap)
{
    if (!document)
        return std::nullopt;
    from = std::clamp(from, 0, document->characterCount());
    // Takes words by where they start, from after up to but not including before, so that the two
    // passes below share no word.
    const auto search = [&](QTextBlock block, int after, int before) -> std::optional<SpellingWord> {
        for (; block.isValid() && block.position() < before; block = block.next()) {
            for (const SpellingWord &word : ParagraphWords(block)) {
                if (word.start < after || word.start >= before)
                    continue;
                if (!ignored.contains(word.text) && !dictionary.isKnown(word.text))
                    return word;
            }
        }
        return std::nullopt;
    };
    // A word the position falls inside counts from its start.
    if (auto found = search(document->findBlock(from), from, document->characterCount() + 1))
        return found;
    // With from at 12, a word from 10 to 15 is passed over by the first pass and is the last
    // candidate of this one.
    if (wrap)
        return search(document->begin(), 0, from);
    return std::nullopt;
}

void PaintMisspellings(QPainter &painter, const QTextDocument *document, const QRectF &exposed,
                       const SpellDictionary &dictionary, QSet<QString> &unchecked)
{
    if (!document || !document->documentLayout())
        return;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // True for any child frame, not only a table; inTable below makes the narrower test for each
    // paragraph.
    const bool tables = !document->rootFrame()->childFrames().isEmpty();
    QTextBlock block;
    if (!tables) {
        block = LastBlockAtOrAbove(document, exposed.top(),
                                   [layout](const QTextBlock &each) { return layout->blockBoundingRect(each); });
    } else {
        block = document->findBlock(std::max(0, layout->hitTest(QPointF(exposed.left(), exposed.top()), Qt::FuzzyHit)));
        // A table's paragraphs sit side by side: start at the table's first.
        if (auto *table = qobject_cast<QTextTable *>(document->frameAt(block.position())))
            block = document->findBlock(table->firstPosition());
    }
    if (!block.isValid())
        block = document->begin();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0xE0, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    for (; block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const bool inTable = tables && qobject_cast<QTextTable *>(document->frameAt(block.position()));
        // Inside a table a paragraph below the view does not end the walk, as the next cell of the
        // row may start higher up again.
        if (rect.top() > exposed.bottom() && !inTable)
            break;
        if (rect.bottom() < exposed.top() || rect.top() > exposed.bottom() || !block.isVisible()
            || !block.layout() || block.layout()->lineCount() == 0)
            continue;
        // The lines of the paragraph in view, and some characters beyond, so that their words are whole.
        const QTextLayout *lines = block.layout();
        int first = -1;
        int last = -1;
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = rect.top() + line.y();
            if (top + line.height() < exposed.top() || top > exposed.bottom())
                continue;
            if (first < 0)
                first = line.textStart();
            last = line.textStart() + line.textLength();
        }
        if (first < 0)
            continue;
        constexpr int margin = 100;
        // An uncut end is passed as 0 or the largest int, because ParagraphWords drops a word that
        // touches a cut edge, even a whole one. With the paragraph at 1000 and the offsets 340 to
        // 420 in view, the range is 1240 to 1520, provided the paragraph is longer than 520.
        const int from = first > margin ? block.position() + first - margin : 0;
        const int to = last + margin < block.length() ? block.position() + last + margin : std::numeric_limits<int>::max();
        for (const SpellingWord &word : ParagraphWords(block, from, to)) {
            // An absent answer is not the same as false: the word goes unmarked in this pass, and
            // the set holds it once however often it occurs.
            const std::optional<bool> known = dictionary.knownAnswer(word.text);
            if (!known)
                unchecked.insert(word.text);
            else if (!*known)
                PaintWord(painter, block, rect.topLeft(), word);
        }
    }
    painter.restore();
}
