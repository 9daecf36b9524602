#include "platform/richtext/editor/editor_layout.h"

#include "platform/richtext/paragraph_formats.h"
#include "platform/richtext/rich_text_document.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QElapsedTimer>
#include <QTimer>
#include <QtGui/private/qfixed_p.h>
#include <QtGui/private/qtextdocument_p.h>
#include <QtGui/private/qtextdocumentlayout_p.h>
#include <QtGui/private/qtextengine_p.h>

#include <QScopedValueRollback>

#include <utility>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Edits the quick path takes before the layout catches up at the end of an edit rather than when idle;
// characters inserted or removed since the last catch-up, past which it catches up at once; paragraphs
// one edit may touch.
constexpr int MaxQuickCharacters = 16;
constexpr int MaxQuickBlocks = 64;
// Runs of paragraphs of an edit at many places that Qt may lay out (each moves every later paragraph)
// before the whole edit is left to Qt.
constexpr qsizetype MaxQtRuns = 4;
// Paragraphs drawn that keep their shaped text before those out of view let theirs go (a few screens of a
// long document: some megabytes).
constexpr int MaxGlyphBlocks = 1000;
// How long the editor stays idle before the layout catches up.
constexpr int CatchUpDelayMs = 250;
// How long the editor stays idle before it lays out the paragraphs left for later, and how long one
// slice of that may take before it lets the event loop run again.
constexpr int IdleLayoutDelayMs = 30;
constexpr int IdleSliceMs = 4;

// The alignment a paragraph is drawn with: the logical alignment turned for the text direction.
Qt::Alignment VisualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        if (direction == Qt::RightToLeft)
            alignment ^= (Qt::AlignLeft | Qt::AlignRight);
        alignment |= Qt::AlignAbsolute;
    }
    return alignment;
}

// How far one line advances the flow, and how far it reaches below it, for the paragraph's line height.
struct LineAdvance {
    QFixed adjustment;   // how far the line is drawn above its place in the flow
    QFixed height;       // how far the flow advances
    QFixed bottom;       // how far below its place the line reaches
};

LineAdvance AdvanceOf(const QTextBlockFormat &format, const QTextLine &line)
{
    LineAdvance advance;
    const qreal rawHeight = qCeil(line.ascent() + line.descent() + line.leading());
    advance.height = QFixed::fromReal(format.lineHeight(rawHeight, 1));
    advance.bottom = QFixed::fromReal(format.lineHeight(line.height(), 1));
    if (format.lineHeightType() == QTextBlockFormat::FixedHeight)
        advance.adjustment = QFixed::fromReal(line.ascent() + qMax(line.leading(), qreal(0))) - ((advance.height * 4) / 5);
    else if (format.lineHeightType() == QTextBlockFormat::MinimumHeight)
        advance.adjustment = QFixed::fromReal(line.height()) - advance.height;
    return advance;
}

class EditorLayout : public QTextDocumentLayout, public ChangedPlacesLayout
{
public:
    explicit EditorLayout(QTextDocument *document)
        : QTextDocumentLayout(document)
    {
        m_catchUpTimer.setSingleShot(true);
        m_catchUpTimer.setInterval(CatchUpDelayMs);
        QObject::connect(&m_catchUpTimer, &QTimer::timeout, this, [this] { catchUp(); });
        m_idleTimer.setSingleShot(true);
        QObject::connect(&m_idleTimer, &QTimer::timeout, this, [this] { layOutSomeLater(); });
    }

    // Lays out every paragraph left for later now.
    void layOutAllLater()
    {
        while (!m_later.empty())
            layOutSomeLater(-1);
    }

    int laterCount() const { return int(m_later.size()); }
    bool waits(const QTextBlock &block) const
    {
        return std::binary_search(m_later.cbegin(), m_later.cend(), block.position());
    }

    void catchUp()
    {
        m_catchUpTimer.stop();
        if (m_staleFrom < 0)
            return;
        const int from = qMin(m_staleFrom, document()->characterCount() - 1);
        m_staleFrom = -1;
        m_staleCharacters = 0;
        ++m_catchUps;
        const QScopedValueRollback<bool> changing(m_changing, true);
        // Laying out the paragraph at the first stale place again moves every later one to where it
        // already is and records the positions afresh. (A change of no length would be ignored.)
        QTextDocumentLayout::documentChanged(qMax(0, from), 1, 1);
        m_blockCount = document()->blockCount();
    }

    void setQuickPath(bool on)
    {
        if (!on) {
            layOutAllLater();
            catchUp();
        }
        m_quickPath = on;
    }

    void expectChangesAt(const QList<int> *places) override { m_places = places; }

    int quickEdits() const { return m_quickEdits; }
    bool changing() const { return m_changing; }
    int catchUps() const { return m_catchUps; }

    // Qt finds where to start drawing and hit testing from its recorded positions. While they lag, it
    // may start a paragraph late or stop one early, and only ever on a paragraph no longer than the
    // lag next to the place asked for; there the layout catches up first.
    void draw(QPainter *painter, const PaintContext &context) override
    {
        if (m_staleFrom >= 0 && context.clip.isValid()
            && (mayBeMissed(context.clip.top()) || mayBeMissed(context.clip.bottom() - 1)))
            catchUp();
        // The paragraphs left for later that come into view are laid out before they are drawn.
        if (!m_later.empty())
            layOutLaterBetween(context.clip.isValid() ? context.clip.top() : 0,
                               context.clip.isValid() ? context.clip.bottom() : qreal(INT_MAX));
        if (context.clip.isValid())
            keepGlyphsBetween(context.clip.top(), context.clip.bottom());
        QTextDocumentLayout::draw(painter, context);
    }

    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override
    {
        if (m_staleFrom >= 0 && mayBeMissed(point.y()))
            const_cast<EditorLayout *>(this)->catchUp();
        if (!m_later.empty())
            const_cast<EditorLayout *>(this)->layOutLaterBetween(point.y(), point.y());
        return QTextDocumentLayout::hitTest(point, accuracy);
    }

    // Whoever asks where a paragraph left for later stands (a cursor, the caret, the margin) has it laid
    // out first.
    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        if (!m_later.empty() && !m_changing && waits(block))
            const_cast<EditorLayout *>(this)->layOutLater(block);
        return QTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int oldLength, int length) override
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        // An edit at many places told beforehand: the paragraphs holding them are left to be laid out
        // later and the positions caught up at once, the lag being as long as the edit.
        if (m_quickPath && m_places && layOutPlaces(from, oldLength, length)) {
            // (the paragraphs left for later follow the places inside layOutPlaces)
            ++m_quickEdits;
            if (length != oldLength) {
                const int firstBlock = document()->findBlock(m_places->constFirst()).position();
                m_staleFrom = m_staleFrom < 0 ? firstBlock : qMin(m_staleFrom, firstBlock);
                catchUp();
            }
            for (const auto &[runFrom, runLength] : std::exchange(m_qtRuns, {}))
                QTextDocumentLayout::documentChanged(runFrom, runLength, runLength);
            m_blockCount = document()->blockCount();
            return;
        }
        followLater(from, oldLength, length);
        if (m_quickPath && layOutInPlace(from, oldLength, length)) {
            ++m_quickEdits;
            if (length != oldLength) {
                const int firstBlock = document()->findBlock(from).position();
                m_staleFrom = m_staleFrom < 0 ? firstBlock : qMin(m_staleFrom, firstBlock);
                m_staleCharacters += qAbs(length - oldLength);
                if (m_staleCharacters > MaxQuickCharacters)
                    catchUp();
                else
                    m_catchUpTimer.start();
            }
            return;
        }
        // Qt's layout starts from the recorded positions before the edit: those must be right.
        if (m_staleFrom >= 0 && from > m_staleFrom)
            catchUp();

        m_staleFrom = -1;
        m_staleCharacters = 0;
        m_catchUpTimer.stop();
        // While Qt's layout is still working through the text in the background, an edit it is told of
        // would move the paragraphs it has not reached yet as if they had no height and then count the
        // text as laid out: they would never be laid out and the text would end there. Told the edit
        // reaches the end of the text, it lays the rest out again as it goes, from the edit on.
        const int rest = document()->characterCount() - (from + length);
        if (layoutStatus() < 100 && !(from == 0 && oldLength == 0) && rest > 0) {
            oldLength += rest;
            length += rest;
        }
        QTextDocumentLayout::documentChanged(from, oldLength, length);
        m_blockCount = document()->blockCount();
    }

private:
    // The last paragraph whose top is at or above y, by the places the paragraphs have now (a
    // paragraph left for later is not laid out for it, nor the text Qt has not reached yet).
    QTextBlock blockAtHeight(qreal y) const
    {
        return LastBlockAtOrAbove(document(), y,
                                  [this](const QTextBlock &block) { return QTextDocumentLayout::blockBoundingRect(block); });
    }

    // Whether the paragraph at y is one Qt may leave out while its recorded positions lag.
    bool mayBeMissed(qreal y) const
    {
        const QTextBlock block = blockAtHeight(y);
        return block.position() + block.length() > m_staleFrom && block.length() <= m_staleCharacters;
    }

    // The left and right edges of the root frame's text.
    struct Edges {
        QFixed left;
        QFixed right;
        QFixed top;
    };

    bool rootEdges(Edges &edges) const
    {
        const QTextDocument *doc = document();
        const QSizeF page = doc->pageSize();
        if (page.width() <= 0 || page.height() > 0)
            return false;
        const QTextFrameFormat format = doc->rootFrame()->frameFormat();
        const QFixed border = QFixed::fromReal(format.border());
        const QFixed padding = QFixed::fromReal(format.padding());
        const QFixed leftMargin = QFixed::fromReal(format.leftMargin());
        const QFixed rightMargin = QFixed::fromReal(format.rightMargin());
        const QFixed width = QFixed::fromReal(format.width().value(page.width()));
        edges.left = leftMargin + border + padding;
        edges.right = edges.left + width - 2 * (border + padding) - leftMargin - rightMargin;
        edges.top = QFixed::fromReal(format.topMargin()) + border + padding;
        return true;
    }

    // A paragraph the quick path can lay out: plain flow in the root frame, no list, no page breaks.
    static bool isPlain(const QTextBlock &block, const QTextBlockFormat &format)
    {
        return block.isVisible() && !block.textList() && block.layout()
            && format.pageBreakPolicy() == QTextFormat::PageBreak_Auto;
    }

    struct Sides {
        QFixed left;    // from the frame's left edge to where lines start
        QFixed right;   // from where lines end to the frame's right edge
        QFixed textIndent;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };

    Sides sidesOf(const QTextBlock &block, const QTextBlockFormat &format) const
    {
        Sides sides;
        sides.direction = block.textDirection();
        const QFixed indent = QFixed::fromReal(format.indent() * document()->indentWidth());
        sides.left = QFixed::fromReal(format.leftMargin()) + (sides.direction == Qt::RightToLeft ? QFixed() : indent);
        sides.right = QFixed::fromReal(format.rightMargin()) + (sides.direction == Qt::RightToLeft ? indent : QFixed());
        sides.textIndent = QFixed::fromReal(format.textIndent());
        return sides;
    }

    // Whether the first line of a paragraph laid out by Qt sits where this layout would put it: the
    // geometry worked out here is Qt's.
    bool firstLineAsExpected(const QTextBlock &block, const QTextBlockFormat &format, const Edges &edges) const
    {
        const QTextLayout *layout = block.layout();
        if (layout->lineCount() == 0 || QFixed::fromReal(layout->position().x()) != edges.left)
            return false;
        const Sides sides = sidesOf(block, format);
        QFixed left = edges.left + sides.left;
        QFixed right = edges.right - sides.right;
        if (sides.direction == Qt::LeftToRight)
            left += sides.textIndent;
        else
            right -= sides.textIndent;
        const QTextLine line = layout->lineAt(0);
        return QFixed::fromReal(line.x()) == left - edges.left && QFixed::fromReal(line.width()) == right - left;
    }

    // Where the flow stands after a paragraph Qt or this layout laid out.
    static QFixed flowAfter(const QTextBlock &block, const QTextBlockFormat &format)
    {
        const QTextLayout *layout = block.layout();
        const QFixed top = QFixed::fromReal(layout->position().y());
        if (layout->lineCount() == 0)
            return top;
        const QTextLine line = layout->lineAt(layout->lineCount() - 1);
        const LineAdvance advance = AdvanceOf(format, line);
        const QFixed place = top + QFixed::fromReal(line.y()) + advance.adjustment;
        return qMax(place + advance.height, place + advance.bottom);
    }

    // What laying out a paragraph does with a line wider than its room (a word too long for it): refuse,
    // leaving the paragraph to Qt, or widen the line as Qt does. A wider line may widen the document,
    // which only Qt's layout works out: it must follow at once.
    enum class Overflow { Refuse, AsQt };

    // Lays out one paragraph with its top at y; returns where the flow stands after it, or nothing when a
    // line does not fit its width and overflow is refused (Qt then lays it out).
    bool layOutBlock(const QTextBlock &block, const QTextBlockFormat &format, const Edges &edges, QFixed &y,
                     Overflow overflow) const
    {
        QTextLayout *layout = block.layout();
        const Sides sides = sidesOf(block, format);
        const QTextDocument *doc = document();
        layout->setPosition(QPointF(edges.left.toReal(), y.toReal()));
        QTextOption option = doc->defaultTextOption();
        option.setTextDirection(sides.direction);
        option.setTabs(format.tabPositions());
        Qt::Alignment alignment = doc->defaultTextOption().alignment();
        if (format.hasProperty(QTextFormat::BlockAlignment))
            alignment = format.alignment();
        option.setAlignment(VisualAlignment(sides.direction, alignment));
        if (format.nonBreakableLines() || doc->pageSize().width() < 0)
            option.setWrapMode(QTextOption::ManualWrap);
        layout->setTextOption(option);

        const QFixed top = y;
        const QFixed left0 = edges.left + sides.left;
        const QFixed right0 = edges.right - sides.right;
        QFixed bottom;
        bool fits = true;
        bool first = true;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            QFixed left = left0;
            QFixed right = right0;
            if (first) {
                if (sides.direction == Qt::LeftToRight)
                    left += sides.textIndent;
                else
                    right -= sides.textIndent;
                first = false;
            }
            line.setLineWidth((right - left).toReal());
            if (QFixed::fromReal(line.naturalTextWidth()) > right - left) {
                if (overflow == Overflow::Refuse) {
                    fits = false;
                } else {
                    // As Qt: the line laid out again at its width, then, if still too wide, broken
                    // anywhere at a width that holds it.
                    line.setLineWidth((right - left).toReal());
                    if (QFixed::fromReal(line.naturalTextWidth()) > right - left) {
                        const bool wordOrAnywhere = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
                        if (wordOrAnywhere) {
                            option.setWrapMode(QTextOption::WrapAnywhere);
                            layout->setTextOption(option);
                        }
                        line.setLineWidth(qMax<qreal>(line.naturalTextWidth(), (right - left).toReal()));
                        if (wordOrAnywhere) {
                            option.setWrapMode(QTextOption::WordWrap);
                            layout->setTextOption(option);
                        }
                    }
                }
            }
            const LineAdvance advance = AdvanceOf(format, line);
            line.setPosition(QPointF((left - edges.left).toReal(), (y - top - advance.adjustment).toReal()));
            bottom = y + advance.bottom;
            y += advance.height;
        }
        layout->endLayout();
        y = qMax(y, bottom);
        return fits;
    }

    // Whether the quick path may lay out any paragraph of the document as it stands; gives the edges.
    bool canLayOutInPlace(Edges &edges) const
    {
        const QTextDocument *doc = document();
        if (layoutStatus() != 100 || paintDevice() || doc->blockCount() != m_blockCount
            || !doc->rootFrame()->childFrames().isEmpty()
            || (doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators))
            return false;
        return rootEdges(edges);
    }

    bool layOutInPlace(int from, int /*oldLength*/, int length)
    {
        Edges edges;
        if (!canLayOutInPlace(edges))
            return false;
        const QTextDocument *doc = document();
        const QTextBlock first = doc->findBlock(from);
        const QTextBlock last = doc->findBlock(qMax(from, from + length - 1));
        QFixed top;
        QFixed bottom;
        bool heightChanged = false;
        if (!layOutRun(first, last, edges, top, bottom, Overflow::Refuse, heightChanged))
            return false;
        Q_EMIT update(QRectF(0, top.toReal(), qreal(INT_MAX), (bottom - top).toReal()));
        return true;
    }

    // Lays out the paragraphs holding the places told, each run of them in place. Every other paragraph
    // of the change must be one the edit left alone, its lines kept. Paragraphs laid out before a run
    // fails are laid out again by Qt, which lays out all the text of the change.
    bool layOutPlaces(int from, int oldLength, int length)
    {
        const QList<int> &places = *m_places;
        Edges edges;
        if (places.isEmpty() || oldLength <= length || !canLayOutInPlace(edges))
            return false;
        const QTextDocument *doc = document();
        // The change Qt reports must span the places; the paragraphs it spans and the places do not
        // hold must have kept their lines.
        if (places.constFirst() < from || places.constLast() > from + length)
            return false;
        const QTextBlock first = doc->findBlock(from);
        const QTextBlock last = doc->findBlock(qMax(from + length, places.constLast()));
        if (!first.isValid() || !last.isValid())
            return false;
        QList<std::pair<QTextBlock, QTextBlock>> runs;
        qsizetype place = 0;
        for (QTextBlock block = first;; block = block.next()) {
            const int end = block.position() + block.length();
            bool held = false;
            while (place < places.size() && places.at(place) < end) {
                if (places.at(place) < block.position())
                    return false;   // not ascending
                held = true;
                ++place;
            }
            if (held) {
                if (!runs.isEmpty() && runs.constLast().second.next() == block)
                    runs.last().second = block;
                else
                    runs.append({block, block});
            } else if (!block.layout() || block.layout()->lineCount() == 0) {
                return false;
            }
            if (block == last)
                break;
        }
        if (place != places.size())
            return false;
        // Each paragraph keeps its lines, and with them its height, until it is laid out: in view at
        // the next paint, elsewhere when asked for or once the editor is idle.
        // A run this layout cannot lay out (the last paragraph, a list item) is Qt's, laid out once the
        // positions are caught up; a few of them at most, since each moves every later paragraph.
        m_qtRuns.clear();
        for (const auto &[runFirst, runLast] : std::as_const(runs)) {
            if (!runOfPlainParagraphs(runFirst, runLast, edges))
                m_qtRuns.append({runFirst.position(), runLast.position() + runLast.length() - runFirst.position()});
        }
        if (m_qtRuns.size() > MaxQtRuns) {
            m_qtRuns.clear();
            return false;
        }
        followLater(places);
        for (const auto &[runFirst, runLast] : std::as_const(runs)) {
            if (!m_qtRuns.isEmpty() && !runOfPlainParagraphs(runFirst, runLast, edges))
                continue;
            for (QTextBlock block = runFirst;; block = block.next()) {
                m_later.push_back(block.position());
                if (block == runLast)
                    break;
            }
        }
        std::sort(m_later.begin(), m_later.end());
        m_later.erase(std::unique(m_later.begin(), m_later.end()), m_later.end());
        m_idleTimer.start(IdleLayoutDelayMs);
        const QRectF top = QTextDocumentLayout::blockBoundingRect(runs.constFirst().first);
        const QRectF bottom = QTextDocumentLayout::blockBoundingRect(runs.constLast().second);
        Q_EMIT update(QRectF(0, top.top(), qreal(INT_MAX), bottom.bottom() - top.top()));
        return true;
    }

    // The paragraphs left for later follow an edit: those after it move by its length, those inside
    // it are laid out with it.
    void followLater(int from, int oldLength, int length)
    {
        if (m_later.empty())
            return;
        const int delta = length - oldLength;
        auto kept = m_later.begin();
        std::vector<int> atInsertion;
        for (const int pos : m_later) {
            if (pos < from)
                *kept++ = pos;
            else if (pos >= from + oldLength)
                *kept++ = pos + delta;
            // Text inserted where a paragraph starts may have made a paragraph of its own there.
            if (pos == from && oldLength == 0 && delta != 0)
                atInsertion.push_back(pos);
        }
        m_later.erase(kept, m_later.end());
        if (!atInsertion.empty()) {
            m_later.insert(m_later.end(), atInsertion.cbegin(), atInsertion.cend());
            std::sort(m_later.begin(), m_later.end());
            m_later.erase(std::unique(m_later.begin(), m_later.end()), m_later.end());
        }
    }

    // The same for an edit that took one character out at each of the places (positions after the edit).
    void followLater(const QList<int> &places)
    {
        // The i-th place stood at places[i] + i before the edit.
        for (int &pos : m_later) {
            qsizetype low = 0;
            qsizetype high = places.size();
            while (low < high) {
                const qsizetype middle = (low + high) / 2;
                if (places.at(middle) + middle < pos)
                    low = middle + 1;
                else
                    high = middle;
            }
            pos -= int(low);
        }
    }

    // Lays out a paragraph left for later in place; when it does not keep its height, Qt lays it out
    // and moves the rest.
    void layOutLater(const QTextBlock &block)
    {
        const auto found = std::lower_bound(m_later.begin(), m_later.end(), block.position());
        if (found == m_later.end() || *found != block.position())
            return;
        m_later.erase(found);
        if (m_later.empty())
            m_idleTimer.stop();
        Edges edges;
        QFixed top;
        QFixed bottom;
        bool heightChanged = false;
        if (canLayOutInPlace(edges) && layOutRun(block, block, edges, top, bottom, Overflow::Refuse, heightChanged))
            return;
        const QScopedValueRollback<bool> changing(m_changing, true);
        if (m_staleFrom >= 0)
            catchUp();
        QTextDocumentLayout::documentChanged(block.position(), block.length(), block.length());
        m_blockCount = document()->blockCount();
    }

    // Lays out the paragraphs left for later between two heights of the document.
    void layOutLaterBetween(qreal top, qreal bottom)
    {
        const QTextDocument *doc = document();
        QTextBlock block = blockAtHeight(top);
        const int first = block.position();
        while (block.isValid() && QTextDocumentLayout::blockBoundingRect(block).top() <= bottom)
            block = block.next();
        const int end = block.isValid() ? block.position() : doc->characterCount();
        // The positions first..end hold the paragraphs between the heights; each laid out leaves the list.
        std::vector<int> between(std::lower_bound(m_later.cbegin(), m_later.cend(), first),
                                 std::lower_bound(m_later.cbegin(), m_later.cend(), end));
        for (const int pos : between)
            layOutLater(doc->findBlock(pos));
    }

    // The paragraphs drawn keep their shaped text (glyphs and advances) from one paint to the next, so
    // that a repaint of what was shown before (the caret, a selection, scrolling back) does not shape the
    // text again; past a bound, those out of view let theirs go.
    void keepGlyphsBetween(qreal top, qreal bottom)
    {
        QTextBlock block = blockAtHeight(top);
        for (; block.isValid() && QTextDocumentLayout::blockBoundingRect(block).top() <= bottom; block = block.next()) {
            QTextLayout *layout = block.layout();
            if (layout && !layout->cacheEnabled()) {
                layout->setCacheEnabled(true);
                ++m_glyphBlocks;
            }
        }
        if (m_glyphBlocks <= MaxGlyphBlocks)
            return;
        m_glyphBlocks = 0;
        for (QTextBlock other = document()->begin(); other.isValid(); other = other.next()) {
            QTextLayout *layout = other.layout();
            if (!layout || !layout->cacheEnabled())
                continue;
            const qreal y = layout->position().y();
            if (y + layout->boundingRect().height() >= top && y <= bottom) {
                ++m_glyphBlocks;
            } else {
                layout->setCacheEnabled(false);
                layout->engine()->freeMemory();
            }
        }
    }

    // One slice of the idle layout of the paragraphs left for later (all of them for a negative time).
    void layOutSomeLater(int sliceMs = IdleSliceMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_later.empty() && (sliceMs < 0 || timer.elapsed() < sliceMs)) {
            const QTextBlock block = document()->findBlock(m_later.back());
            if (block.isValid() && block.position() == m_later.back())
                layOutLater(block);
            else
                m_later.pop_back();
        }
        if (!m_later.empty())
            m_idleTimer.start(0);
    }

    // Lays out the paragraphs from first to last in place when they keep their height together: the one
    // before them and the one after them are Qt's and stay. Gives the top and bottom of what changed.
    // With overflow as Qt's, Qt's layout follows at once, moving every later paragraph: the paragraphs
    // may then change their height (heightChanged tells) and their lines need only be right within them.
    // Whether the paragraphs from first to last are of the kind layOutRun lays out, between neighbours
    // it can lay them out after and before.
    bool runOfPlainParagraphs(const QTextBlock &first, const QTextBlock &last, const Edges &edges) const
    {
        if (!first.isValid() || !last.isValid())
            return false;
        const QTextBlock next = last.next();
        if (!next.isValid() || !next.layout() || next.layout()->lineCount() == 0 || !isPlain(next, next.blockFormat()))
            return false;
        const QTextBlock previous = first.previous();
        if (previous.isValid() ? !isPlain(previous, previous.blockFormat()) || !firstLineAsExpected(previous, previous.blockFormat(), edges)
                               : !firstLineAsExpected(next, next.blockFormat(), edges))
            return false;
        int blocks = 0;
        for (QTextBlock block = first; block.isValid() && block != next; block = block.next()) {
            if (++blocks > MaxQuickBlocks || !isPlain(block, block.blockFormat()))
                return false;
        }
        return true;
    }

    bool layOutRun(const QTextBlock &first, const QTextBlock &last, const Edges &edges, QFixed &rangeTop, QFixed &bottom,
                   Overflow overflow, bool &heightChanged)
    {
        if (!first.isValid() || !last.isValid())
            return false;
        // The last paragraph is left to Qt: nothing follows it to move.
        const QTextBlock next = last.next();
        if (!next.isValid() || !next.layout() || next.layout()->lineCount() == 0)
            return false;
        const QTextBlockFormat nextFormat = next.blockFormat();
        if (!isPlain(next, nextFormat))
            return false;

        // Where the first paragraph starts: after the one before it, whose lines are Qt's.
        const QTextBlock previous = first.previous();
        QFixed y = edges.top;
        QTextBlockFormat previousFormat;
        if (previous.isValid()) {
            previousFormat = previous.blockFormat();
            if (!isPlain(previous, previousFormat) || !firstLineAsExpected(previous, previousFormat, edges))
                return false;
            y = flowAfter(previous, previousFormat);
        } else if (!firstLineAsExpected(next, nextFormat, edges)) {
            return false;
        }
        const QFixed oldTop = QFixed::fromReal(first.layout() ? first.layout()->position().y() : -1);

        int blocks = 0;
        QTextBlockFormat lastFormat;
        for (QTextBlock block = first; block.isValid() && block != next; block = block.next()) {
            const QTextBlockFormat format = block.blockFormat();
            if (++blocks > MaxQuickBlocks || !isPlain(block, format))
                return false;
            if (block != first || previous.isValid())
                y += QFixed::fromReal(qMax(format.topMargin(), (block == first ? previousFormat : lastFormat).bottomMargin()));
            if (block == first) {
                // A paragraph whose top moved (its spacing above changed) moves the rest: Qt's work.
                if (y != oldTop && overflow == Overflow::Refuse)
                    return false;
                rangeTop = y;
            }
            if (!layOutBlock(block, format, edges, y, overflow))
                return false;
            lastFormat = format;
        }
        // The paragraphs after the edit stay where they are only if the edited ones kept their height.
        y += QFixed::fromReal(qMax(nextFormat.topMargin(), lastFormat.bottomMargin()));
        heightChanged = y != QFixed::fromReal(next.layout()->position().y()) || rangeTop != oldTop;
        if (heightChanged && overflow == Overflow::Refuse)
            return false;
        bottom = y;
        return true;
    }

    QTimer m_catchUpTimer;
    // Where the paragraphs start whose text an edit at many places changed, left to be laid out later,
    // ascending. Each keeps its old lines, and with them its height (Qt moves a paragraph by its lines),
    // and is never drawn, hit or measured before it is laid out.
    std::vector<int> m_later;
    QTimer m_idleTimer;
    int m_glyphBlocks = 0;   // paragraphs given leave to keep their glyphs since the last sweep
    // Runs of paragraphs an edit at many places changed that Qt lays out (from, length).
    QList<std::pair<int, int>> m_qtRuns;
    int m_staleFrom = -1;   // the first position from which Qt's recorded positions lag, -1 when none do
    int m_staleCharacters = 0;
    int m_blockCount = -1;
    bool m_quickPath = true;
    bool m_changing = false;
    int m_quickEdits = 0;
    int m_catchUps = 0;
    const QList<int> *m_places = nullptr;   // where the edit under way changes the text, when told
};

} // namespace

QAbstractTextDocumentLayout *NewEditorLayout(QTextDocument *document)
{
    return new EditorLayout(document);
}

void CatchUpEditorLayout(QAbstractTextDocumentLayout *layout)
{
    if (auto *editorLayout = dynamic_cast<EditorLayout *>(layout))
        editorLayout->catchUp();
}

void SetEditorLayoutQuickPath(QAbstractTextDocumentLayout *layout, bool on)
{
    if (auto *editorLayout = dynamic_cast<EditorLayout *>(layout))
        editorLayout->setQuickPath(on);
}

bool DocumentBetweenEdits(const QTextDocument *document)
{
    const QTextDocumentPrivate *data = QTextDocumentPrivate::get(document);
    const auto *layout = dynamic_cast<const EditorLayout *>(document->documentLayout());
    return !data->isInEditBlock() && !data->inContentsChange && !(layout && layout->changing());
}

int EditorLayoutQuickEdits(const QAbstractTextDocumentLayout *layout)
{
    const auto *editorLayout = dynamic_cast<const EditorLayout *>(layout);
    return editorLayout ? editorLayout->quickEdits() : 0;
}

int EditorLayoutParagraphsLeft(const QAbstractTextDocumentLayout *layout)
{
    const auto *editorLayout = dynamic_cast<const EditorLayout *>(layout);
    return editorLayout ? editorLayout->laterCount() : 0;
}

bool EditorLayoutParagraphWaits(const QAbstractTextDocumentLayout *layout, const QTextBlock &block)
{
    const auto *editorLayout = dynamic_cast<const EditorLayout *>(layout);
    return editorLayout && editorLayout->waits(block);
}

void FinishEditorLayout(QAbstractTextDocumentLayout *layout)
{
    if (auto *editorLayout = dynamic_cast<EditorLayout *>(layout))
        editorLayout->layOutAllLater();
}

int EditorLayoutCatchUps(const QAbstractTextDocumentLayout *layout)
{
    const auto *editorLayout = dynamic_cast<const EditorLayout *>(layout);
    return editorLayout ? editorLayout->catchUps() : 0;
}
