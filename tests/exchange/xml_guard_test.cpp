#include "exchange/import/xml_guard.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the document through a guard of maxRun bytes to its end; what the parser reported, or "exceeded".
QString readGuarded(const QByteArray &document, qint64 maxRun)
{
    QByteArray bytes = document;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlRunGuard guard(buffer, maxRun);
    QXmlStreamReader xml(&guard);
    while (!xml.atEnd())
        xml.readNext();
    if (guard.exceeded())
        return u"exceeded"_s;
    return xml.hasError() ? xml.errorString() : QString();
}

// One piece of the document longer than the bound ends the reading, whatever kind of piece it is; many short
// pieces of the same length in all, and a long piece whose '<' and '>' sit inside quotes or a comment, are
// read to the end only when no single piece is too long.
TEST(XmlRunGuard, OneLongPieceEndsTheReadingManyShortOnesDoNot)
{
    const QByteArray x(3000, 'x');
    const QByteArray lt = QByteArray(1000, 'a') + "<b>" + QByteArray(1000, 'a') + "<c>" + QByteArray(1000, 'a');
    const struct {
        const char *name;
        QByteArray document;
        bool exceeded;
    } cases[] = {
        {"a long text", "<r>" + x + "</r>", true},
        {"a long attribute", "<r a=\"" + x + "\"/>", true},
        {"a long attribute holding > and <", "<r a='" + QByteArray(1500, '>') + "\"" + QByteArray(1500, 'y') + "'/>", true},
        {"a long comment holding < and >", "<r><!--" + lt + "--></r>", true},
        {"a long CDATA section holding <", "<r><![CDATA[" + lt + "]]></r>", true},
        {"a long processing instruction", "<r><?pi " + x + "?></r>", true},
        {"a long document type", "<!DOCTYPE r [<!ENTITY e \"" + x + "\">]><r/>", true},
        {"many short texts", "<r>" + QByteArray("<c>" + QByteArray(900, 'x') + "</c>").repeated(20) + "</r>", false},
        {"short pieces after a comment and CDATA", "<r><!-- a > b --><![CDATA[ ]> ]]>" + QByteArray(900, 'x') + "<c a='>'>" + QByteArray(900, 'y') + "</c></r>", false},
    };
    for (const auto &c : cases) {
        const QString outcome = readGuarded(c.document, 2000);
        if (c.exceeded)
            EXPECT_EQ(outcome, u"exceeded"_s) << c.name;
        else
            EXPECT_TRUE(outcome.isEmpty()) << c.name << ": " << outcome.toStdString();
    }
}

// The document type of a format whose writers never declare an entity: an internal one is refused by its
// name before any element is read; an external one is no refusal (it is never read).
TEST(XmlEntities, AnInternalEntityIsRefusedByName)
{
    QXmlStreamReader internal("<!DOCTYPE r [<!ENTITY big \"xxxx\">]><r a=\"&big;\">&big;</r>");
    QStringList notes;
    EXPECT_FALSE(ReadToRootElement(internal, &notes));
    EXPECT_EQ(internal.errorString(), InternalEntityMessage(u"big"_s));
    EXPECT_TRUE(InternalEntityMessage(u"big"_s).contains(u"\"big\""_s));

    QXmlStreamReader external("<!DOCTYPE r [<!ENTITY pw SYSTEM \"file:///etc/passwd\">]><r>&pw;</r>");
    ASSERT_TRUE(ReadToRootElement(external, &notes));
    EXPECT_EQ(external.name(), u"r"_s);
    EXPECT_EQ(notes, QStringList{u"The document's external entity pw (file:///etc/passwd) was not read."_s});
}

// What the references to internal entities add, nested entities expanded, counted in the raw file: over
// the whole of it and within one text or tag.
TEST(XmlEntities, ReferencesAreCountedBeforeTheDocumentIsRead)
{
    QXmlStreamReader xml("<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;-\"><!ENTITY c \"&b;&amp;&#65;\">]><r/>");
    while (xml.readNext() != QXmlStreamReader::DTD && !xml.atEnd()) {
    }
    const QHash<QString, qint64> lengths = InternalEntityLengths(xml);
    EXPECT_EQ(lengths.value(u"a"_s), 4);
    EXPECT_EQ(lengths.value(u"b"_s), 13);
    EXPECT_EQ(lengths.value(u"c"_s), 13 + 1 + 1);   // "&amp;" and "&#65;" one character each

    QByteArray body = "<r x=\"&b;&b;&a;\">&a;&unknown;&#65;&amp;<c>&b;</c></r>";
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    const XmlEntityUse use = MeasureEntityUse(buffer, lengths);
    EXPECT_EQ(use.total, 13 + 13 + 4 + 4 + 13);
    EXPECT_EQ(use.largestRun, 13 + 13 + 4 + 4);   // the tag and the text after it, up to the next "<"
}

}
