// HTML nested past a fixed depth is read flat: the tags past it go, the text stays, and HTML that is not
// nested that deep passes untouched, however many paragraphs, items and cells it leaves unclosed. Tables
// nested past the depth Qt lays out in time are read flat, and a long list is read in pieces that keep
// its items, their order and their numbers: the reading and the layout stay within seconds.

#include "platform/richtext/html_nesting.h"

#include "platform/richtext/document_formats.h"
#include "support/html_reading_checks.h"
#include "support/peak_memory.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <climits>
#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The HTML with the elements past depth left out, and nothing else bounded.
QString flattenNesting(const QString &html, int depth, bool *flattened)
{
    HtmlBounds bounds;
    bounds.maxDepth = depth;
    bounds.maxTableDepth = INT_MAX;
    bounds.tableLayoutBudget = std::numeric_limits<qint64>::max();
    bounds.maxListItems = 0;
    HtmlBounding bounding;
    const QString flat = BoundHtml(html, bounds, &bounding);
    *flattened = bounding.nestingFlattened;
    return flat;
}

QString repeated(const QString &piece, int count)
{
    QString text;
    text.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(HtmlNesting, TagsPastTheDepthGoTheirTextStays)
{
    struct Case {
        const char *what;
        QString html;
        QString flat;   // with a depth of 3
    };
    const Case cases[] = {
        {"inline elements", u"<b>1<i>2<u>3<s>4<b>5</b>6</s>7</u>8</i>9</b>"_s, u"<b>1<i>2<u>34567</u>8</i>9</b>"_s},
        {"end tags of elements left out go with them",
         u"<b><b><b><b><b>x</b></b></b></b></b>y"_s, u"<b><b><b>x</b></b></b>y"_s},
        {"an end tag closes what opened since its start tag",
         u"<div><b><i><u>a</div><b>c</b>"_s, u"<div><b><i>a</div><b>c</b>"_s},
        {"empty elements and <x/> open nothing",
         u"<p><b><br><img src=\"a.png\"><i/><hr/>x<u>y</u></b></p>"_s, u"<p><b><br><img src=\"a.png\"><i/><hr/>x<u>y</u></b></p>"_s},
        {"a \">\" inside a quoted value ends no tag",
         u"<a title=\"1 > 0\"><b><i title='<u>'><u>x</u></i></b></a>"_s, u"<a title=\"1 > 0\"><b><i title='<u>'>x</i></b></a>"_s},
        {"comments, declarations and scripts hold no tags",
         u"<!DOCTYPE html><!-- <b><b><b><b> --><b><script>if (a<b) x='<i><i><i>';</script>t</b>"_s,
         u"<!DOCTYPE html><!-- <b><b><b><b> --><b><script>if (a<b) x='<i><i><i>';</script>t</b>"_s},
        {"a \"<\" of the text", u"<b>1 < 2 <<i>3</i></b>"_s, u"<b>1 < 2 <<i>3</i></b>"_s},
    };
    for (const Case &c : cases) {
        bool flattened = false;
        EXPECT_EQ(flattenNesting(c.html, 3, &flattened), c.flat) << c.what;
        EXPECT_EQ(flattened, c.flat != c.html) << c.what;
    }
}

// A browser closes an unclosed paragraph, item, row or cell when the next one starts: such HTML is deep
// only to a reader that does not, and must pass whole; a list inside an item inside a list is deep.
TEST(HtmlNesting, UnclosedParagraphsItemsAndCellsAreNoNesting)
{
    const int many = 2000;
    const QString kept[] = {
        u"<html><body>"_s + repeated(u"<p>paragraph <b>bold</b>"_s, many),
        u"<ul>"_s + repeated(u"<li>item"_s, many) + u"</ul>"_s,
        u"<dl>"_s + repeated(u"<dt>term<dd>meaning"_s, many) + u"</dl>"_s,
        u"<table>"_s + repeated(u"<tr><td>a<td>b<th>c"_s, many) + u"</table>"_s,
        u"<select>"_s + repeated(u"<option>o"_s, many) + u"</select>"_s,
        u"<ul><li>outer<ul>"_s + repeated(u"<li>inner"_s, many) + u"</ul><li>next</ul>"_s,
    };
    for (const QString &html : kept) {
        bool flattened = true;
        EXPECT_EQ(flattenNesting(html, 16, &flattened), html) << html.left(40).toStdString();
        EXPECT_FALSE(flattened);
    }

    bool flattened = false;
    const QString lists = repeated(u"<ul><li>level"_s, many);
    const QString flat = flattenNesting(lists, 16, &flattened);
    EXPECT_TRUE(flattened);
    EXPECT_EQ(flat.count(u"<ul>"_s) + flat.count(u"<li>"_s), 16);
    EXPECT_EQ(flat.count(u"level"_s), many);
}

// Through the document: thousands of nested elements read as the deepest kept one, every word in order.
TEST(HtmlNesting, DeepNestingReadsIntoTheDocumentFlat)
{
    const int depth = 20000;
    QString html = u"<html><body><p>"_s;
    QString words;
    for (int i = 0; i < depth; ++i) {
        html += (i % 2 ? u"<b>w%1 "_s : u"<i>w%1 "_s).arg(i);
        words += u"w%1 "_s.arg(i);
    }
    for (int i = depth - 1; i >= 0; --i)
        html += i % 2 ? u"</b>"_s : u"</i>"_s;
    html += u"after</p></body></html>"_s;

    bool flattened = false;
    const QString flat = flattenNesting(html, kMaxHtmlNesting, &flattened);
    EXPECT_TRUE(flattened);
    EXPECT_EQ(flat.count(u"<b>"_s) + flat.count(u"<i>"_s) + 3, kMaxHtmlNesting);
    EXPECT_EQ(flat.count(u"<b>"_s), flat.count(u"</b>"_s));

    QTextDocument document;
    DocumentFromHtml(&document, html);
    EXPECT_EQ(document.toPlainText(), words + u"after"_s);
    QTextCursor deep(&document);
    deep.setPosition(int(words.size()) - 2);
    EXPECT_TRUE(deep.charFormat().fontItalic());
    EXPECT_EQ(deep.charFormat().fontWeight(), QFont::Bold);
    QTextCursor after(&document);
    after.movePosition(QTextCursor::End);
    EXPECT_FALSE(after.charFormat().fontItalic()) << "the elements kept are closed where they end";
}

// ---- Long lists ----

// Each paragraph as the reader sees it: its list's marker ("1.", "a.", a bullet "*") before its text, the
// level it is indented to, and the space above and below it.
QStringList paragraphs(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextList *list = block.textList();
        QString marker;
        if (list)
            marker = list->format().style() >= QTextListFormat::ListSquare ? u"* "_s : list->itemText(block) + u' ';
        const int indent = block.blockFormat().indent() + (list ? list->format().indent() : 0);
        lines.append(u"%1%2 (%3; %4, %5)"_s.arg(marker, block.text())
                         .arg(indent)
                         .arg(block.blockFormat().topMargin())
                         .arg(block.blockFormat().bottomMargin()));
    }
    return lines;
}

// A list cut into pieces of three items reads as Qt reads it whole: every item, in order, at its level,
// with the number Qt gives it in one list (as the paragraph's own text once the list is cut), and no space
// between the pieces.
TEST(HtmlBounds, ACutListReadsAsTheWholeListDoes)
{
    const auto items = [](const QString &item, int count) {
        QString html;
        for (int i = 1; i <= count; ++i)
            html += item.arg(i);
        return html;
    };
    struct Case {
        const char *what;
        QString html;
    };
    const Case cases[] = {
        {"numbered", u"<p>before</p><ol>"_s + items(u"<li>item %1</li>"_s, 7) + u"</ol><p>after</p>"_s},
        {"items left open", u"<ol>"_s + items(u"<li>item %1"_s, 8)},
        {"roman numbers", u"<ol type=\"i\">"_s + items(u"<li>%1"_s, 10) + u"</ol>"_s},
        {"letters past z", u"<ol type=\"A\">"_s + items(u"<li>%1"_s, 30) + u"</ol>"_s},
        {"bullets", u"<ul>"_s + items(u"<li>item %1</li>"_s, 7) + u"</ul><p>after</p>"_s},
        {"items inside a bold run", u"<ol><b>"_s + items(u"<li>bold %1"_s, 7) + u"</b></ol><p>plain</p>"_s},
        {"a list inside an item", u"<ol><li>a<ol><li>x<li>y<li>z<li>w</ol>"_s + items(u"<li>after %1"_s, 5) + u"</ol>"_s},
        {"items in a table cell of an item",
         u"<ol><li>a<table><tr><td>"_s + items(u"<li>in cell %1"_s, 7) + u"</td></tr></table>"_s + items(u"<li>b%1"_s, 2) + u"</ol>"_s},
        {"two lists", u"<ul>"_s + items(u"<li>%1"_s, 4) + u"</ul><ol>"_s + items(u"<li>%1"_s, 4) + u"</ol>"_s},
    };
    HtmlBounds bounds;
    bounds.maxListItems = 3;
    for (const Case &c : cases) {
        QTextDocument whole;
        whole.setHtml(c.html);
        HtmlBounding bounding;
        QTextDocument cut;
        cut.setHtml(BoundHtml(c.html, bounds, &bounding));
        FinishBoundedHtml(&cut);
        EXPECT_TRUE(bounding.listsCut) << c.what;
        EXPECT_LE(LongestList(cut), 3) << c.what;
        EXPECT_EQ(paragraphs(cut), paragraphs(whole)) << c.what << "\n" << BoundHtml(c.html, bounds).toStdString();
    }
}

// Through the program's reading and Qt's layout: 20,000 items (Qt alone took half a minute) and 50,000
// items left open (six minutes), each in about the time the same items take as paragraphs (the machine's
// load and the sanitizer build's speed both ways), within seconds and far less than 512 MB; every item
// comes with its number.
TEST(HtmlBounds, LongListsReadWithinSecondsAndKeepTheirNumbers)
{
    struct Case {
        const char *what;
        QString open;
        QString item;
        QString paragraph;   // the same item as a paragraph of its own
        int count;
        QString last;        // the text of the last item as read
    };
    const Case cases[] = {
        {"20,000 numbered items", u"<ol>"_s, u"<li>item %1</li>"_s, u"<p>item %1</p>"_s, 20000, u"20000. item 20000"_s},
        {"50,000 items left open", u"<ul>"_s, u"<li>w%1"_s, u"<p>w%1"_s, 50000, u"w50000"_s},
    };
    const auto readAndLayOut = [](QTextDocument &document, const QString &html) {
        QElapsedTimer clock;
        clock.start();
        DocumentFromHtml(&document, html);
        document.setTextWidth(600);
        (void)document.documentLayout()->documentSize();
        return clock.elapsed();
    };
    for (const Case &c : cases) {
        QString html = u"<html><body>"_s + c.open;
        QString paragraphs = u"<html><body>"_s;
        for (int i = 1; i <= c.count; ++i) {
            html += c.item.arg(i);
            paragraphs += c.paragraph.arg(i);
        }
        QTextDocument baseline;
        const qint64 paragraphsMs = readAndLayOut(baseline, paragraphs);
        QTextDocument document;
        const PeakMemoryWatch memory;
        const qint64 listMs = readAndLayOut(document, html);
        EXPECT_LE(LongestList(document), kMaxHtmlListItems) << c.what;
        EXPECT_LT(listMs, 5 * paragraphsMs + 1000) << c.what << ": as paragraphs " << paragraphsMs << " ms";
        EXPECT_LT(listMs, 60000) << c.what;
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 512) << c.what;
        EXPECT_EQ(document.blockCount(), c.count) << c.what;
        EXPECT_EQ(document.lastBlock().text(), c.last) << c.what;
        EXPECT_EQ(document.findBlockByNumber(4321).text().section(u' ', -1), c.last.startsWith(u'w') ? u"w4322"_s : u"4322"_s)
            << c.what;
    }
}

// ---- Nested tables ----

QString nestedTables(int depth, const QString &cell = u"<td>level %1</td><td>"_s)
{
    QString html;
    for (int i = 1; i <= depth; ++i)
        html += u"<table border=\"1\"><tr>"_s + cell.arg(i);
    html += u"deepest"_s;
    for (int i = depth; i >= 1; --i)
        html += u"</td></tr><tr><td>row %1</td></tr></table>"_s.arg(i);
    return html;
}

// The text of a document with its structure: "[" where a table cell starts, "]" where a table ends, "|"
// between paragraphs, "/" at a line break.
QString structure(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar(0xFDD0), u'[').replace(QChar(0xFDD1), u']');
    text.replace(QChar::ParagraphSeparator, u'|').replace(QChar::LineSeparator, u'/');
    return text;
}

// A table past the depth kept is read flat, as the RTF reader reads a nested table: a cell after a tab, a
// row (and a caption) on a line of its own, the table a block of its own; the tables above stay tables.
TEST(HtmlBounds, TablesPastTheDepthAreReadFlat)
{
    struct Case {
        const char *what;
        QString html;
        int depth;       // of the tables kept
        QString text;    // as read
    };
    const Case cases[] = {
        {"cells and rows", u"<table><tr><td>a<table><tr><td>b<td>c<tr><td>d</table>e</td><td>f</table>"_s, 1,
         u"[a|b\tc/d|e[f]"_s},
        {"three levels", nestedTables(3, u"<td>%1</td><td>"_s), 1, u"[1[2\t|3\tdeepest/row 3|/row 2[row 1[]"_s},
        {"a header row, a caption and column groups",
         u"<table><tr><td><table><caption>cap</caption><colgroup><col><col></colgroup><thead><tr><th>h1<th>h2</thead>"
         "<tbody><tr><td>v1<td>v2</tbody></table></table>"_s,
         1, u"[cap/h1\th2/v1\tv2]"_s},
        {"two levels kept", nestedTables(3, u"<td>%1</td><td>"_s), 2, u"[1[[2[3\tdeepest/row 3[row 2[][row 1[]"_s},
        {"kept when within the depth", nestedTables(3, u"<td>%1</td><td>"_s), 3, QString()},
    };
    for (const Case &c : cases) {
        HtmlBounds bounds;
        bounds.maxTableDepth = c.depth;
        HtmlBounding bounding;
        QTextDocument document;
        document.setHtml(BoundHtml(c.html, bounds, &bounding));
        EXPECT_EQ(TableDepth(document.rootFrame()), c.depth) << c.what;
        EXPECT_EQ(bounding.tablesFlattened, !c.text.isEmpty()) << c.what;
        if (!c.text.isEmpty())
            EXPECT_EQ(structure(document), c.text) << c.what << "\n" << BoundHtml(c.html, bounds).toStdString();
    }
}

// Through the program's reading and Qt's layout: 22 tables inside each other in a kilobyte (the layout
// took minutes), and 200 copies of 12 nested tables (each alone within the depth, together past the
// layout's budget), in about the time the same tables take one after the other, within seconds and far
// less than 512 MB; every word kept.
TEST(HtmlBounds, NestedTablesAreLaidOutWithinSeconds)
{
    QString many;
    QString manyInARow;   // the same tables, none inside another
    for (int i = 0; i < 200; ++i) {
        many += nestedTables(12);
        for (int level = 1; level <= 12; ++level)
            manyInARow += u"<table border=\"1\"><tr><td>level %1</td><td></td></tr><tr><td>row %1</td></tr></table>"_s.arg(level);
        manyInARow += u"<p>deepest</p>"_s;
    }
    struct Case {
        const char *what;
        QString html;
        QString inARow;
        int depthAtMost;
    };
    const Case cases[] = {
        {"22 nested tables", u"<html><body>"_s + nestedTables(22) + u"</body></html>"_s, QString(), kMaxHtmlTableNesting},
        {"200 times 12 nested tables", many, manyInARow, 8},
    };
    const auto readAndLayOut = [](QTextDocument &document, const QString &html) {
        DocumentFromHtml(&document, html);
        document.setTextWidth(600);
        (void)document.documentLayout()->documentSize();
    };
    for (const Case &c : cases) {
        QElapsedTimer clock;
        clock.start();
        QTextDocument baseline;
        readAndLayOut(baseline, c.inARow);
        const qint64 inARowMs = clock.elapsed();
        QTextDocument document;
        const PeakMemoryWatch memory;
        clock.restart();
        DocumentFromHtml(&document, c.html);
        const int depth = TableDepth(document.rootFrame());
        ASSERT_LE(depth, c.depthAtMost) << c.what;   // before the layout, which would take minutes past it
        document.setTextWidth(600);
        (void)document.documentLayout()->documentSize();
        const qint64 nestedMs = clock.elapsed();
        if (!c.inARow.isEmpty())
            EXPECT_LT(nestedMs, 4 * inARowMs + 2000) << c.what << ", tables kept " << depth << " deep; one after the other "
                                                     << inARowMs << " ms";
        // Tenths of a second in the program; tens of times that in the unoptimised sanitizer build on a busy
        // machine; minutes to days past the depth.
        EXPECT_LT(nestedMs, 60000) << c.what << ", tables kept " << depth << " deep";
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 512) << c.what;
        const QString text = document.toPlainText();
        EXPECT_EQ(text.count(u"deepest"_s), c.html.count(u"deepest"_s)) << c.what;
        EXPECT_EQ(text.count(u"level "_s), c.html.count(u"level "_s)) << c.what;
        EXPECT_EQ(text.count(u"row "_s), c.html.count(u"row "_s)) << c.what;
    }
}

} // namespace
