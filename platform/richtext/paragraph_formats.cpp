/*
 * Gives paragraphs borders, tab stops with leaders and list styles, and paints the borders and
 * leaders, which are kept as extra properties of the block format. The Apply functions change the
 * paragraphs a cursor touches (or, for characters, the selected text) inside one edit block,
 * mostly through setters that work on a single QTextBlockFormat. Painting reads the same
 * properties back through the matching getters and draws over the laid-out text in document
 * coordinates. A property that is absent means no decoration, so the setters clear properties
 * rather than store empty values, and the painter passes over such paragraphs quickly.
 */
#include "platform/richtext/paragraph_formats.h"

#include "platform/richtext/rtf_units.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The paragraphs a cursor's selection touches, or the cursor's own paragraph.
QList<QTextBlock> TouchedBlocks(const QTextCursor &cursor)
{
    // Both ends count: a selection that ends at the very start of a paragraph takes that paragraph
    // in as well. Without a selection start and end are the same position, which gives one
    // paragraph. A cursor without a document gives an empty list, on which the callers do nothing.
    QList<QTextBlock> blocks;
    const QTextDocument *document = cursor.document();
    if (!document)
        return blocks;
    QTextBlock block = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    while (block.isValid()) {
        blocks.append(block);
        if (block == last)
            break;
        block = block.next();
    }
    return blocks;
}

// Runs change on each touched paragraph as one undo step.
template <typename Change>
void ChangeBlocks(QTextCursor &cursor, Change change)
{
    const QList<QTextBlock> blocks = TouchedBlocks(cursor);
    if (blocks.isEmpty())
        return;
    // A cursor of its own does the editing, so the caller's position and selection stay as they
    // are.
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    for (const QTextBlock &block : blocks) {
        edit.setPosition(block.position());
        // setBlockFormat replaces the whole format, so change is given a copy of the paragraph's
        // present one and alters only its part; margins, alignment and the rest survive.
        QTextBlockFormat format = block.blockFormat();
        change(format);
        edit.setBlockFormat(format);
    }
    edit.endEditBlock();
}

// The text box of a laid-out paragraph in document coordinates: from the leftmost line start to the
// rightmost line end, from the first line's top to the last line's bottom.
QRectF TextBox(const QTextBlock &block)
{
    const QTextDocument *document = block.document();
    // The layout's own rectangle places it, inside tables too; asking for it lays the paragraph out.
    const QRectF placed = document->documentLayout()->blockBoundingRect(block);
    // The lines are looked at only after the rectangle was asked for above, since that call is
    // what makes them. A paragraph that still has none gives a null rectangle, which PaintBorder
    // tests for.
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return {};
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        left = std::min(left, line.x());
        // width() is the room the line was given, not the length of its text, so the box of a
        // short paragraph is as wide as that of a full one.
        right = std::max(right, line.x() + line.width());
    }
    const QTextLine first = layout->lineAt(0);
    const QTextLine lastLine = layout->lineAt(layout->lineCount() - 1);
    // blockBoundingRect puts the layout's own position at the rectangle's corner; lines count from it.
    const QPointF origin = placed.topLeft();
    return QRectF(QPointF(origin.x() + left, origin.y() + first.y()),
                  QPointF(origin.x() + right, origin.y() + lastLine.y() + lastLine.height()));
}

// Whether two neighbouring paragraphs share one box: both must have a border, and the same one.
// PaintBorder then leaves out the line between them.
bool SameBorderGroup(const QTextBlock &a, const QTextBlock &b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    const ParagraphBorder first = BlockBorder(a.blockFormat());
    if (first.sides == 0 || !(first == BlockBorder(b.blockFormat())))
        return false;
    // Only paragraphs of the same frame (the same table cell) join.
    const QTextDocument *document = a.document();
    // All cells of a table lie in the same frame, the table, so equal frames are not enough there:
    // the cells are compared too. Without that, the last paragraph of one cell would join the
    // first of the next.
    return document->frameAt(a.position()) == document->frameAt(b.position())
           && (!qobject_cast<QTextTable *>(document->frameAt(a.position()))
               || qobject_cast<QTextTable *>(document->frameAt(a.position()))->cellAt(a.position())
                      == qobject_cast<QTextTable *>(document->frameAt(b.position()))->cellAt(b.position()));
}

QPen BorderPen(const ParagraphBorder &border, qreal width)
{
    // A border without a colour of its own is drawn black. Styles other than dotted and dashed
    // keep the solid line a pen starts with; thick and double ones get their look in
    // DrawBorderLine.
    QPen pen(border.color.isValid() ? border.color : QColor(Qt::black));
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    switch (border.style) {
    case ParagraphBorder::Style::Dotted: pen.setStyle(Qt::DotLine); break;
    case ParagraphBorder::Style::Dashed: pen.setStyle(Qt::DashLine); break;
    default: break;
    }
    return pen;
}

void DrawBorderLine(QPainter &painter, const ParagraphBorder &border, QPointF from, QPointF to)
{
    // At least one pixel, so that a hairline border does not vanish; a thick one is twice the
    // width given.
    qreal width = std::max<qreal>(1.0, TwipsToPixels(border.widthTwips));
    if (border.style == ParagraphBorder::Style::Thick)
        width *= 2;
    painter.setPen(BorderPen(border, width));
    if (border.style != ParagraphBorder::Style::Double) {
        painter.drawLine(from, to);
        return;
    }
    // Two lines, one line's width apart, centred on the edge.
    const bool horizontal = qFuzzyCompare(from.y(), to.y());
    // The shift goes across the line. With a width of 1 a horizontal edge at y = 50 is drawn at 49
    // and 51, which leaves one pixel free between the two lines.
    const QPointF shift = horizontal ? QPointF(0, width) : QPointF(width, 0);
    painter.drawLine(from - shift, to - shift);
    painter.drawLine(from + shift, to + shift);
}

void PaintBorder(QPainter &painter, const QTextBlock &block)
{
    const ParagraphBorder border = BlockBorder(block.blockFormat());
    if (border.sides == 0)
        return;
    const QRectF text = TextBox(block);
    if (text.isNull())
        return;
    const qreal space = TwipsToPixels(border.spaceTwips);
    const QTextBlock previous = block.previous();
    const QTextBlock next = block.next();
    const bool joinsPrevious = (border.sides & BorderTop) && SameBorderGroup(previous, block);
    const bool joinsNext = (border.sides & BorderBottom) && SameBorderGroup(block, next);
    // Joined paragraphs meet half-way between them, so that their side lines run on.
    const qreal top = joinsPrevious ? (TextBox(previous).bottom() + text.top()) / 2 : text.top() - space;
    // The paragraph below works out the same middle as its top: with this text ending at 100 and
    // the next one starting at 110, both use 105, and the side lines meet without a gap. At an end
    // that is not joined the line stands off the text by the border's space.
    const qreal bottom = joinsNext ? (text.bottom() + TextBox(next).top()) / 2 : text.bottom() + space;
    const qreal left = text.left() - space;
    const qreal right = text.right() + space;
    if ((border.sides & BorderTop) && !joinsPrevious)
        DrawBorderLine(painter, border, {left, top}, {right, top});
    if ((border.sides & BorderBottom) && !joinsNext)
        DrawBorderLine(painter, border, {left, bottom}, {right, bottom});
    if (border.sides & BorderLeft)
        DrawBorderLine(painter, border, {left, top}, {left, bottom});
    if (border.sides & BorderRight)
        DrawBorderLine(painter, border, {right, top}, {right, bottom});
}

void PaintLeaders(QPainter &painter, const QTextBlock &block)
{
    const QList<TabStop> stops = BlockTabStops(block.blockFormat());
    // Tabs without any leader need no drawing, so the layout is not asked at all.
    if (std::none_of(stops.cbegin(), stops.cend(), [](const TabStop &stop) { return stop.leader != TabLeader::None; }))
        return;
    const QRectF placed = block.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const QString text = block.text();
    if (!layout || layout->lineCount() == 0)
        return;
    // blockBoundingRect puts the layout's own position at the rectangle's corner; lines count from it.
    const QPointF origin = placed.topLeft();
    // Tab positions count from the paragraph's left edge, the left margin included.
    const qreal edge = block.blockFormat().leftMargin();
    for (qsizetype i = text.indexOf(u'\t'); i >= 0; i = text.indexOf(u'\t', i + 1)) {
        const QTextLine line = layout->lineForTextPosition(int(i));
        if (!line.isValid())
            continue;
        // The tab character fills the stretch between the cursor's place before it and the one
        // after it. The leader is drawn two pixels short of each end, so a tab narrower than four
        // has no room for one.
        const qreal from = line.cursorToX(int(i));
        const qreal to = line.cursorToX(int(i) + 1);
        if (to - from < 4)
            continue;
        // The layout does not tell which stop a tab went to, so it is found from where the tab
        // ends: the nearest left stop less than 3 pixels away. Both readings of a position are
        // tried, with and without the left margin. With a stop at 100, a margin of 20 and a tab
        // ending at 120.5 the gaps are 20.5 and 0.5, and the second one matches.
        const TabStop *reached = nullptr;
        qreal distance = 3;
        for (const TabStop &stop : stops) {
            const qreal gap = std::min(std::abs(stop.position - to), std::abs(stop.position + edge - to));
            if (stop.type == QTextOption::LeftTab && gap < distance) {
                distance = gap;
                reached = &stop;
            }
        }
        // A right, centred or decimal stop ends the tab where its text begins: the nearest such stop
        // beyond the tab's end.
        if (!reached) {
            // The first match is the nearest one because SetBlockTabStops stores the stops sorted
            // by position.
            for (const TabStop &stop : stops) {
                if (stop.type != QTextOption::LeftTab && stop.position + edge >= to - 3) {
                    reached = &stop;
                    break;
                }
            }
        }
        // No stop fits when the tab went to one of the default places, past the paragraph's own
        // stops; such a tab has no leader.
        if (!reached || reached->leader == TabLeader::None)
            continue;
        // Leaders stand on the baseline of the line.
        const qreal y = origin.y() + line.y() + line.ascent();
        const qreal x1 = origin.x() + from + 2;
        const qreal x2 = origin.x() + to - 2;
        QPen pen{QColor(Qt::black)};
        switch (reached->leader) {
        case TabLeader::Dots:
            pen.setWidthF(1.2);
            pen.setStyle(Qt::DotLine);
            break;
        case TabLeader::Hyphens:
            pen.setStyle(Qt::DashLine);
            break;
        case TabLeader::ThickLine:
            pen.setWidthF(2);
            break;
        case TabLeader::Equals:
            painter.setPen(pen);
            painter.drawLine(QPointF(x1, y - 4), QPointF(x2, y - 4));
            painter.drawLine(QPointF(x1, y - 1), QPointF(x2, y - 1));
            // Both lines are already drawn, so this goes on to the next tab and skips the single
            // line drawn after the switch.
            continue;
        default:
            break;
        }
        painter.setPen(pen);
        painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    }
}

} // namespace

// Reads what SetBlockBorder stored. Width, space and colour replace the defaults of
// ParagraphBorder only where the format has them, since a missing int property would read as 0.
ParagraphBorder BlockBorder(const QTextBlockFormat &format)
{
    ParagraphBorder border;
    border.sides = format.intProperty(ParagraphProperty::BorderSides) & BorderBox;
    if (border.sides == 0)
        return ParagraphBorder();
    // A number outside the known styles is brought to the nearest one before the cast: 9 becomes
    // 4, -1 becomes 0.
    border.style = ParagraphBorder::Style(std::clamp(format.intProperty(ParagraphProperty::BorderStyle), 0, 4));
    if (format.hasProperty(ParagraphProperty::BorderWidth))
        border.widthTwips = format.intProperty(ParagraphProperty::BorderWidth);
    if (format.hasProperty(ParagraphProperty::BorderSpace))
        border.spaceTwips = format.intProperty(ParagraphProperty::BorderSpace);
    if (format.hasProperty(ParagraphProperty::BorderColor))
        border.color = format.colorProperty(ParagraphProperty::BorderColor);
    return border;
}

void SetBlockBorder(QTextBlockFormat &format, const ParagraphBorder &border)
{
    // All five properties go, not just the sides: PaintParagraphDecorations takes the mere
    // presence of BorderSides as the sign of a border, and a leftover width or colour would make
    // formats differ that look the same.
    if ((border.sides & BorderBox) == 0) {
        for (const int property : {ParagraphProperty::BorderSides, ParagraphProperty::BorderStyle,
                                   ParagraphProperty::BorderWidth, ParagraphProperty::BorderSpace,
                                   ParagraphProperty::BorderColor})
            format.clearProperty(property);
        return;
    }
    format.setProperty(ParagraphProperty::BorderSides, border.sides & BorderBox);
    format.setProperty(ParagraphProperty::BorderStyle, int(border.style));
    // The limits are in twips: a width from 1 to 300 (15 points), a space from 0 to 1440 (an
    // inch).
    format.setProperty(ParagraphProperty::BorderWidth, std::clamp(border.widthTwips, 1, 300));
    format.setProperty(ParagraphProperty::BorderSpace, std::clamp(border.spaceTwips, 0, 1440));
    if (border.color.isValid())
        format.setProperty(ParagraphProperty::BorderColor, border.color);
    else
        format.clearProperty(ParagraphProperty::BorderColor);
}

QList<TabStop> BlockTabStops(const QTextBlockFormat &format)
{
    QList<TabStop> stops;
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    // Qt's tab stops have no place for a leader, so the leaders are a list of their own, matched
    // to the stops by index. Code that changes the tab positions alone would shift leaders to
    // other stops. Where the list is missing or too short, value(i) gives an empty variant, which
    // reads as 0.
    const QVariantList leaders = format.property(ParagraphProperty::TabLeaders).toList();
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        TabStop stop;
        stop.position = tabs.at(i).position;
        stop.type = tabs.at(i).type;
        stop.leader = TabLeader(std::clamp(leaders.value(i).toInt(), 0, 5));
        stops.append(stop);
    }
    return stops;
}

void SetBlockTabStops(QTextBlockFormat &format, const QList<TabStop> &stops)
{
    // Sorted before both lists are built, so that stop and leader keep the same index. The sort is
    // stable: stops at the same position stay in the order given.
    QList<TabStop> sorted = stops;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TabStop &a, const TabStop &b) { return a.position < b.position; });
    QList<QTextOption::Tab> tabs;
    QVariantList leaders;
    bool anyLeader = false;
    for (const TabStop &stop : std::as_const(sorted)) {
        QTextOption::Tab tab(stop.position, stop.type);
        // A decimal stop lines numbers up at the point; the other types need no delimiter.
        if (stop.type == QTextOption::DelimiterTab)
            tab.delimiter = u'.';
        tabs.append(tab);
        leaders.append(int(stop.leader));
        anyLeader = anyLeader || stop.leader != TabLeader::None;
    }
    if (tabs.isEmpty())
        format.clearProperty(QTextFormat::TabPositions);
    else
        format.setTabPositions(tabs);
    // Stored only when at least one stop has a leader, as the property's presence alone makes the
    // painter look at the paragraph.
    if (anyLeader)
        format.setProperty(ParagraphProperty::TabLeaders, leaders);
    else
        format.clearProperty(ParagraphProperty::TabLeaders);
}

// The bullet as text, for the three bullet styles; numbered and other styles give an empty string.
QString ListBulletText(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDisc: return QString(QChar(0x2022));
    case QTextListFormat::ListCircle: return QString(QChar(0x25E6));
    case QTextListFormat::ListSquare: return QString(QChar(0x25AA));
    default: return QString();
    }
}

bool IsNumberedListStyle(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return true;
    default:
        return false;
    }
}

// Returns whether text was changed. Without a selection only the cursor's own format changes, the
// one text typed next with it takes, and the result is false.
bool ApplyCharacterFormat(QTextCursor &cursor, const QTextCharFormat &format)
{
    if (!cursor.hasSelection()) {
        cursor.mergeCharFormat(format);
        return false;
    }
    // mergeCharFormat keeps each fragment's own properties, an object's kind and data among them.
    cursor.beginEditBlock();
    cursor.mergeCharFormat(format);
    // A colour of no brush means "no colour of its own": the property goes, fragment by fragment,
    // each keeping the rest of its format.
    QList<int> cleared;
    for (const int property : {int(QTextFormat::ForegroundBrush), int(QTextFormat::BackgroundBrush)}) {
        // Merging can set a property but not take one away, so after the merge above the selected
        // text holds an explicit empty brush, which is removed in the steps below.
        if (format.hasProperty(property) && format.brushProperty(property).style() == Qt::NoBrush)
            cleared.append(property);
    }
    if (!cleared.isEmpty()) {
        const int from = cursor.selectionStart();
        const int to = cursor.selectionEnd();
        struct Piece { int start; int end; QTextCharFormat format; };
        QList<Piece> pieces;   // gathered first: setting a format may merge the fragments walked
        for (QTextBlock block = cursor.document()->findBlock(from); block.isValid() && block.position() < to;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // A fragment may reach past the selection, so only the shared part is taken: for a
                // selection from 5 to 12 and a fragment from 8 to 18 that is 8 to 12.
                const int start = std::max(from, fragment.position());
                const int end = std::min(to, fragment.position() + fragment.length());
                if (start >= end)
                    continue;
                QTextCharFormat own = fragment.charFormat();
                for (const int property : std::as_const(cleared))
                    own.clearProperty(property);
                pieces.append(Piece{start, end, own});
            }
        }
        QTextCursor edit(cursor.document());
        for (const Piece &piece : std::as_const(pieces)) {
            edit.setPosition(piece.start);
            edit.setPosition(piece.end, QTextCursor::KeepAnchor);
            // This replaces the format instead of merging it, which is what makes the cleared
            // properties go. The positions gathered before still hold, as setting a format moves
            // no text.
            edit.setCharFormat(piece.format);
        }
    }
    cursor.endEditBlock();
    return true;
}

// Only the properties that format holds are changed; a merge cannot remove one, so borders and tab
// stops are cleared through their own functions below.
void ApplyParagraphFormat(QTextCursor &cursor, const QTextBlockFormat &format)
{
    ChangeBlocks(cursor, [&format](QTextBlockFormat &block) { block.merge(format); });
}

void ApplyParagraphBorder(QTextCursor &cursor, const ParagraphBorder &border)
{
    ChangeBlocks(cursor, [&border](QTextBlockFormat &block) { SetBlockBorder(block, border); });
}

void ApplyTabStops(QTextCursor &cursor, const QList<TabStop> &stops)
{
    ChangeBlocks(cursor, [&stops](QTextBlockFormat &block) { SetBlockTabStops(block, stops); });
}

// Without a style the paragraphs leave their lists. With one they all end up in a single list of
// that style and level, either the list just above them or a new one. Paragraphs directly in a
// table are left alone, and when no others are touched nothing happens.
void ApplyListStyle(QTextCursor &cursor, std::optional<QTextListFormat::Style> style, int level)
{
    QList<QTextBlock> blocks = TouchedBlocks(cursor);
    QTextDocument *document = cursor.document();
    blocks.removeIf([document](const QTextBlock &block) {
        return qobject_cast<QTextTable *>(document->frameAt(block.position())) != nullptr;
    });
    if (blocks.isEmpty())
        return;
    QTextCursor edit(document);
    edit.beginEditBlock();
    if (!style) {
        for (const QTextBlock &block : std::as_const(blocks)) {
            if (QTextList *list = block.textList()) {
                list->remove(block);
                // remove() leaves the list's indent on the paragraph: it goes with the list.
                edit.setPosition(block.position());
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                edit.setBlockFormat(format);
            }
        }
        edit.endEditBlock();
        return;
    }
    QTextListFormat format;
    format.setStyle(*style);
    // Levels outside 1 to 9 are brought to the nearest: 0 becomes 1. The comparison with the list
    // above uses this value, not the one passed in.
    format.setIndent(std::clamp(level, 1, 9));
    if (IsNumberedListStyle(*style))
        format.setNumberSuffix(u"."_s);
    // The paragraphs join the list of the one before them when it has this look, so that numbering
    // runs on; else they make a new list.
    QTextList *list = nullptr;
    // This paragraph is not among those changed, so it stays in its list and keeps that list alive
    // while items are moved.
    const QTextBlock before = blocks.first().previous();
    if (before.isValid() && before.textList() && before.textList()->format().style() == *style
        && before.textList()->format().indent() == format.indent())
        list = before.textList();
    for (const QTextBlock &block : std::as_const(blocks)) {
        QTextList *current = block.textList();
        // A paragraph leaves its old list first, and the indent that leaves behind is reset as
        // above: it would add to the new list's own, so an item moved at level 1 would stand at 2.
        // Items already in the list being joined are not touched.
        if (current && current != list) {
            current->remove(block);
            edit.setPosition(block.position());
            QTextBlockFormat plain = block.blockFormat();
            plain.setIndent(0);
            edit.setBlockFormat(plain);
        }
        // The first paragraph makes the list when there was none to join; the ones after it are
        // added to that list.
        if (!list) {
            edit.setPosition(block.position());
            list = edit.createList(format);
        } else if (block.textList() != list) {
            list->add(block);
        }
    }
    // A joined list takes the whole format too, so its earlier items also get the number suffix
    // set here.
    if (list)
        list->setFormat(format);
    edit.endEditBlock();
}

QTextBlock LastBlockAtOrAbove(const QTextDocument *document, qreal y,
                              const std::function<QRectF(const QTextBlock &)> &rectOf)
{
    // A binary search, so the paragraphs' tops must not decrease through the document. With tops
    // at 0, 20, 40 and 60 and y = 45 it tries number 2 (40, kept), then 3 (60, too low) and gives
    // 2. When no paragraph lies at or above y it gives the first.
    int low = 0;
    int high = document->blockCount() - 1;
    while (low < high) {
        // Rounded up, so that low = middle always moves on; rounded down, low 0 and high 1 would
        // try 0 for ever.
        const int middle = (low + high + 1) / 2;
        const QTextBlock block = document->findBlockByNumber(middle);
        // The line count is tested before the rectangle is asked for, as asking would lay the
        // paragraph out. One without lines counts as below y.
        if (block.layout() && block.layout()->lineCount() > 0 && rectOf(block).top() <= y)
            low = middle;
        else
            high = middle - 1;
    }
    return document->findBlockByNumber(low);
}

void PaintParagraphDecorations(QPainter &painter, const QTextDocument *document, const QRectF &exposed)
{
    if (!document || !document->documentLayout())
        return;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // Start a paragraph above the exposed area: a box may reach into it from there. In a text of
    // paragraphs alone, the one at the top is found by the paragraphs' places (a hit test would shape
    // the line there); tables put paragraphs side by side, where only a hit test finds it.
    QTextBlock block;
    if (document->rootFrame()->childFrames().isEmpty()) {
        block = LastBlockAtOrAbove(document, exposed.top(),
                                   [layout](const QTextBlock &each) { return layout->blockBoundingRect(each); });
    } else {
        // A hit test that finds nothing gives -1, which is raised to 0, the start of the document.
        block = document->findBlock(std::max(0, layout->hitTest(QPointF(exposed.left(), exposed.top()), Qt::FuzzyHit)));
    }
    if (!block.isValid())
        block = document->begin();
    if (block.previous().isValid())
        block = block.previous();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (; block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const bool border = format.hasProperty(ParagraphProperty::BorderSides);
        const bool leaders = format.hasProperty(ParagraphProperty::TabLeaders);
        if (!border && !leaders) {
            // Below the exposed area the walk can end, but not inside a table: the next cell may
            // stand beside this one and start higher up.
            if (layout->blockBoundingRect(block).top() > exposed.bottom()
                && !qobject_cast<QTextTable *>(document->frameAt(block.position())))
                break;
            continue;
        }
        const QRectF rect = layout->blockBoundingRect(block);
        // The 50 pixels here and below leave room for border lines, which are drawn outside the
        // paragraph's own rectangle.
        if (rect.top() > exposed.bottom() + 50 && !qobject_cast<QTextTable *>(document->frameAt(block.position())))
            break;
        if (rect.bottom() < exposed.top() - 50)
            continue;
        if (border)
            PaintBorder(painter, block);
        if (leaders)
            PaintLeaders(painter, block);
    }
    painter.restore();
}
