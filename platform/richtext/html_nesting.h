#pragma once

#include <QString>
#include <QtGlobal>

class QTextDocument;

// Bounds on HTML before Qt's reader sees it: three shapes that cost Qt far more than their size.
//
// - Nesting. Qt's reader takes time that grows with the depth of nested elements times their number: a few
//   hundred kilobytes of "<b>" inside "<b>" keep it busy for minutes. Elements nested past a fixed depth
//   are taken out (their tags alone: the text inside stays, with the formatting of the deepest element
//   kept), as the RTF reader shares the deepest group's state past 512 groups.
// - Nested tables. Qt lays a table inside a table cell out twice for each table around it, so the layout's
//   time doubles with each level: a kilobyte of 22 tables inside each other takes minutes. Tables nested
//   past a depth are read flat (their cells' text in order, a cell after a tab, a row on a line of its
//   own), as the RTF reader reads nested tables: the depth kept is the deepest whose layout stays within a
//   budget over the whole text, and never past kMaxHtmlTableNesting.
// - Long lists. Qt's reader takes time with the square of the items of one list (each item added touches
//   every item before it): 20,000 items take half a minute. A list is cut into lists of at most
//   kMaxHtmlListItems items, one after the other without the space between lists; FinishBoundedHtml then
//   gives the items of a long numbered list their numbers as text (Qt numbers each list from 1).

inline constexpr int kMaxHtmlNesting = 512;
// 12 levels take the editor a third to a half of a second to lay out on a busy machine, 13 up to a second
// and more: 10 leaves room for slower machines (a table inside a cell is written flat to RTF all the same).
inline constexpr int kMaxHtmlTableNesting = 10;
inline constexpr int kMaxHtmlListItems = 500;
// The layout's work nested tables may add, in characters times the times each is laid out again (a few
// tenths of a second of it).
inline constexpr qint64 kHtmlTableLayoutBudget = 1'000'000;

// The depth of elements is counted as a browser nests: empty elements (br, img, ...) and "<x/>" open
// nothing, an end tag closes the elements opened since its start tag, and a new paragraph, list item, table
// row or cell closes the one before it. Comments, declarations and the text of script, style, title and
// textarea elements are passed over.
struct HtmlBounds
{
    int maxDepth = kMaxHtmlNesting;
    int maxTableDepth = kMaxHtmlTableNesting;
    int maxListItems = kMaxHtmlListItems;   // 0: lists are not cut
    qint64 tableLayoutBudget = kHtmlTableLayoutBudget;
};

// What BoundHtml changed.
struct HtmlBounding
{
    bool nestingFlattened = false;
    bool listsCut = false;
    int tableDepth = 0;          // the deepest table kept as a table
    bool tablesFlattened = false;
};

// The HTML within all three bounds (see above). Returns html itself when it is within them.
QString BoundHtml(const QString &html, const HtmlBounds &bounds = {}, HtmlBounding *bounding = nullptr);

// After Qt read HTML that BoundHtml cut lists of: the items of a numbered one become paragraphs at the
// list's indent that start with their number, as Qt numbers them in one list; the pieces of a list of
// bullets stay lists.
void FinishBoundedHtml(QTextDocument *document);
