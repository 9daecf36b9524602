// HTML nested past a fixed depth is read flat: the tags past it go, the text stays, and HTML that is not
// nested that deep passes untouched, however many paragraphs, items and cells it leaves unclosed.

#include "platform/richtext/html_nesting.h"

#include "platform/richtext/document_formats.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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
        EXPECT_EQ(FlattenHtmlNesting(c.html, 3, &flattened), c.flat) << c.what;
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
        EXPECT_EQ(FlattenHtmlNesting(html, 16, &flattened), html) << html.left(40).toStdString();
        EXPECT_FALSE(flattened);
    }

    bool flattened = false;
    const QString lists = repeated(u"<ul><li>level"_s, many);
    const QString flat = FlattenHtmlNesting(lists, 16, &flattened);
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
    const QString flat = FlattenHtmlNesting(html, kMaxHtmlNesting, &flattened);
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

} // namespace
