/*
 * Checks the small text-based XML helpers: one resolves character references and entities, the
 * others cut elements or attributes out of a string. The cutting functions change the string they
 * are given, so repeated calls work through a document piece by piece. When nothing fits, they
 * return an empty text and leave the string alone, and the tests therefore check both the result
 * and the rest.
 */
#include "store/text/xml_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(XmlUnescape, ReferencesAndEntitiesInOnePass)
{
    struct Case { const char *name; QString in; QString out; bool ok; };
    // What a replacement yields is not read again: "&#38;lt;" gives "&lt;" and stops there. A
    // broken or impossible numeric reference stays in the text and makes ok false, whereas an
    // unknown named entity stays but is no error. 147 and 148 are read as Windows-1252 quotes.
    const Case cases[] = {
        {"entities", u"&apos;&quot;&gt;&lt;&amp;"_s, u"'\"><&"_s, true},
        {"escaped_entity_stays_escaped", u"a &amp;lt; b"_s, u"a &lt; b"_s, true},
        {"decimal_and_hex", u"&#65;&#x42;&#X43;"_s, u"ABC"_s, true},
        {"reference_to_ampersand_not_read_twice", u"&#38;lt;"_s, u"&lt;"_s, true},
        {"old_code_page_byte", u"&#147;x&#148;"_s, u"\u201Cx\u201D"_s, true},
        {"latin1", u"caf&#233;"_s, u"caf\u00E9"_s, true},
        {"beyond_one_byte", u"&#8364;&#x20AC;"_s, u"\u20AC\u20AC"_s, true},
        {"beyond_the_plane", u"&#128512;"_s, u"\U0001F600"_s, true},
        {"line_break", u"one<br/>two"_s, u"one\r\ntwo"_s, true},
        {"escaped_line_break", u"one&lt;br/&gt;two"_s, u"one\r\ntwo"_s, true},
        {"never_closed", u"x &#12 y"_s, u"x &#12 y"_s, false},
        {"never_closed_at_end", u"x &#"_s, u"x &#"_s, false},
        {"not_a_number", u"&#zz;"_s, u"&#zz;"_s, false},
        {"no_character", u"&#0;&#xD800;&#x110000;"_s, u"&#0;&#xD800;&#x110000;"_s, false},
        {"unknown_entity", u"&nbsp;&amp"_s, u"&nbsp;&amp"_s, true},
        {"plain", u"plain"_s, u"plain"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of what is expected, so the check fails if the function does not
        // set it.
        bool ok = !c.ok;
        EXPECT_EQ(XmlUnescape(c.in, &ok), c.out);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(XmlElements, CutBetweenTags)
{
    QString s = u"pre<a>x</a>mid<a>y</a>"_s;
    // The result includes both tags, and what stood around them closes up to "premid".
    EXPECT_EQ(CutBetweenTags(s, u"<a>"_s, u"</a>"_s), u"<a>x</a>"_s);
    EXPECT_EQ(s, u"premid<a>y</a>"_s);
    s = u"<a>x"_s;
    EXPECT_EQ(CutBetweenTags(s, u"<a>"_s, u"</a>"_s), QString());
    EXPECT_EQ(s, u"<a>x"_s);
    s = u"</a><a>"_s;   // the end tag must come after the start tag
    EXPECT_EQ(CutBetweenTags(s, u"<a>"_s, u"</a>"_s), QString());
    EXPECT_EQ(s, u"</a><a>"_s);
}

TEST(XmlElements, TakeElementText)
{
    QString s = u"<r><name>A &amp; B</name><x/><name>C</name></r>"_s;
    // The text comes back unescaped and without its tags. The first match is removed, so the same
    // call then finds "C" and after that nothing.
    EXPECT_EQ(TakeElementText(s, u"name"_s), u"A & B"_s);
    EXPECT_EQ(s, u"<r><x/><name>C</name></r>"_s);
    EXPECT_EQ(TakeElementText(s, u"name"_s), u"C"_s);
    EXPECT_EQ(TakeElementText(s, u"name"_s), QString());
    EXPECT_EQ(s, u"<r><x/></r>"_s);
}

TEST(XmlElements, TakeElementAttrs)
{
    struct Case { const char *name; QString s; QString result; QString rest; };
    // The result starts with a blank and is unescaped. For an element with content, the ">" and
    // the text follow the attributes; without attributes only the blank and the text remain.
    const Case cases[] = {
        {"self_closing", u"<item a=\"1\" b=\"x&amp;y\" />more"_s, u" a=\"1\" b=\"x&y\""_s, u"more"_s},
        {"with_content", u"<item a=\"1\">text</item>rest<x />"_s, u" a=\"1\">text"_s, u"rest<x />"_s},
        {"no_attributes", u"<item>text</item>"_s, u" text"_s, u""_s},
        {"name_is_not_a_prefix", u"<items x=\"1\" /><item y=\"2\" />"_s, u" y=\"2\""_s, u"<items x=\"1\" />"_s},
        {"empty_self_closing", u"<item />after"_s, u" "_s, u"after"_s},
        {"no_end", u"<item a=\"1\">"_s, u""_s, u"<item a=\"1\">"_s},
        {"absent", u"<other />"_s, u""_s, u"<other />"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString s = c.s;
        EXPECT_EQ(TakeElementAttrs(s, u"item"_s), c.result);
        EXPECT_EQ(s, c.rest);
    }
}

TEST(XmlElements, TakeAttribute)
{
    QString s = u"<c r=\"A1\" t=\"s&amp;\">"_s;
    EXPECT_EQ(TakeAttribute(s, u"t"_s), u"s&amp;"_s);   // not unescaped
    // Only the attribute goes, not the blank before it, so two blanks are left once "r" is taken
    // as well.
    EXPECT_EQ(s, u"<c r=\"A1\" >"_s);
    EXPECT_EQ(TakeAttribute(s, u"r"_s), u"A1"_s);
    EXPECT_EQ(s, u"<c  >"_s);
    EXPECT_EQ(TakeAttribute(s, u"r"_s), QString());
    // The value's closing quote is missing, so nothing is taken.
    s = u"<c r=\"open>"_s;
    EXPECT_EQ(TakeAttribute(s, u"r"_s), QString());
    EXPECT_EQ(s, u"<c r=\"open>"_s);
}
