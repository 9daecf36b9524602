#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextListFormat>
#include <QTextOption>

#include <functional>
#include <optional>

class QPainter;
class QRectF;
class QTextBlock;
class QTextCursor;
class QTextDocument;

// Paragraph formats QTextDocument does not keep by itself: borders, kept as properties of the block
// format and drawn by the editor, and tab leaders. Lists are QTextLists; the helpers below give each
// list style the mark written for it. The Apply functions change formats only: no character is
// inserted or removed, so every bookmark and hyperlink keeps its place. Each is one undo step.

namespace ParagraphProperty {
// Properties of the block format; far above the object properties of text_objects.h.
enum Property {
    BorderSides = QTextFormat::UserProperty + 0x200,   // int, BorderSide flags
    BorderStyle,                                       // int, ParagraphBorder::Style
    BorderWidth,                                       // int, twips
    BorderSpace,                                       // int, twips between text and line
    BorderColor,                                       // QColor; invalid: the text colour
    TabLeaders,                                        // QList<int> of TabLeader, one per tab position
};
} // namespace ParagraphProperty

enum BorderSide { BorderTop = 1, BorderBottom = 2, BorderLeft = 4, BorderRight = 8, BorderBox = 15 };

// The border of a paragraph: the sides drawn, one line style for all of them.
struct ParagraphBorder {
    enum class Style { Single = 0, Thick, Double, Dotted, Dashed };
    int sides = 0;            // BorderSide flags; 0 for none
    Style style = Style::Single;
    int widthTwips = 15;      // the line's width (3/4 point)
    int spaceTwips = 20;      // between the text and the line
    QColor color;             // invalid: automatic (the text colour)
    bool operator==(const ParagraphBorder &) const = default;
};

// Returns the border a block format holds (sides 0 when it has none).
ParagraphBorder BlockBorder(const QTextBlockFormat &format);
// Stores the border in the format; sides 0 removes every border property.
void SetBlockBorder(QTextBlockFormat &format, const ParagraphBorder &border);

enum class TabLeader { None = 0, Dots, Hyphens, Underline, ThickLine, Equals };

// One tab stop with its leader.
struct TabStop {
    qreal position = 0;       // pixels from the paragraph's left edge
    QTextOption::TabType type = QTextOption::LeftTab;
    TabLeader leader = TabLeader::None;
    bool operator==(const TabStop &) const = default;
};

QList<TabStop> BlockTabStops(const QTextBlockFormat &format);
void SetBlockTabStops(QTextBlockFormat &format, const QList<TabStop> &stops);

// The mark a bulleted list of the style shows ("•", "◦", "▪"); empty for numbered styles.
QString ListBulletText(QTextListFormat::Style style);
// Whether the style numbers its items.
bool IsNumberedListStyle(QTextListFormat::Style style);

// The character formatting of the selection: the formats' properties are merged into every character
// of it, objects included, whose kind and data stay. Without a selection the cursor's typing format
// takes them and the document is unchanged. Returns whether the document changed.
bool ApplyCharacterFormat(QTextCursor &cursor, const QTextCharFormat &format);
// Merges the format into every paragraph the selection touches (the cursor's paragraph without one).
void ApplyParagraphFormat(QTextCursor &cursor, const QTextBlockFormat &format);
void ApplyParagraphBorder(QTextCursor &cursor, const ParagraphBorder &border);
void ApplyTabStops(QTextCursor &cursor, const QList<TabStop> &stops);
// Makes the paragraphs the selection touches one list of the style at indent level (1 the first),
// or, with no style, takes them out of any list. Paragraphs of a table cell are left as they are.
void ApplyListStyle(QTextCursor &cursor, std::optional<QTextListFormat::Style> style, int level = 1);

// Draws the borders and tab leaders of the blocks of the document that lie in exposed (document
// coordinates). The painter is translated so that the document's origin is at (0, 0). Paragraphs side
// by side with equal borders are drawn as one box, as other word processors do.
void PaintParagraphDecorations(QPainter &painter, const QTextDocument *document, const QRectF &exposed);

// The last paragraph whose top (as rectOf gives its place) is at or above y, found by halving the
// paragraphs by their places. A paragraph the layout has not reached yet (it has no lines) counts as
// below y: asking for its place would lay the text out up to it, half the text for the first halving.
QTextBlock LastBlockAtOrAbove(const QTextDocument *document, qreal y,
                              const std::function<QRectF(const QTextBlock &)> &rectOf);
