#include "exchange/import/xml_guard.h"

#include <QBuffer>
#include <QStringEncoder>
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

// The document type of a format whose writers never declare an entity or attribute defaults: either is refused
// by its name before any element is read, whatever the encoding or the quoting around it; a document type that
// names an external DTD, declares an external entity or an element, or holds comments alone still reads.
TEST(XmlEntities, AttributeDefaultsAreRefusedByTheElementTheyLengthen)
{
    const struct {
        const char *what;
        QByteArray document;
        QString refusal;   // empty: read
    } cases[] = {
        {"no document type", "<r/>", {}},
        {"an external DTD", "<!DOCTYPE sss SYSTEM \"sss.dtd\"><sss/>", {}},
        {"an external DTD whose name holds a bracket", "<!DOCTYPE r PUBLIC \"-//x//EN\" \"a[b].dtd\"><r/>", {}},
        {"an empty subset, a comment and an instruction", "<!DOCTYPE r [ <!-- <!ATTLIST r a CDATA 'x'> --> <?pi x?> ]><r/>", {}},
        {"an element declaration", "<!DOCTYPE r [<!ELEMENT r (#PCDATA)>]><r/>", {}},
        {"an attribute list", "<!DOCTYPE Project [<!ATTLIST Code name CDATA \"" + QByteArray(5000, 'x') + "\">]><Project/>",
         AttributeListMessage(u"<!ATTLIST Code"_s)},
        {"an attribute list after an element", "<!DOCTYPE r [<!ELEMENT r ANY>\n  <!ATTLIST\tp:TextSource n CDATA #IMPLIED>]><r/>",
         AttributeListMessage(u"<!ATTLIST p:TextSource"_s)},
        {"an internal entity before an attribute list", "<!DOCTYPE r [<!ATTLIST r a CDATA 'x'><!ENTITY e \"e\">]><r/>",
         InternalEntityMessage(u"e"_s)},
        {"a parameter entity that declares the list", "<!DOCTYPE r [<!ENTITY % p \"<!ATTLIST r a CDATA 'x'>\"> %p;]><r/>",
         InternalEntityMessage(u"p"_s)},
    };
    for (const auto &c : cases) {
        for (const bool utf16 : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (utf16 ? " (UTF-16)" : ""));
            QByteArray bytes = c.document;
            if (utf16) {
                QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
                bytes = encoder.encode(QString::fromUtf8(c.document));
            }
            QXmlStreamReader xml(bytes);
            const bool read = ReadToRootElement(xml);
            EXPECT_EQ(read, c.refusal.isEmpty()) << xml.errorString().toStdString();
            if (!c.refusal.isEmpty())
                EXPECT_EQ(xml.errorString(), c.refusal);
            EXPECT_EQ(EntityOrDefaultsRefusal(bytes), c.refusal);
        }
    }
}

// Where a document type may declare attribute defaults, the characters they add to every element that omits
// them are counted in the raw file with the entities, decoded as the parser decodes it: the same count from
// UTF-8, UTF-16 and UTF-32, and from the single-byte encoding an XML declaration names.
TEST(XmlEntities, AttributeDefaultsAreCountedInEveryEncoding)
{
    const QString document =
        u"<!DOCTYPE r [<!ENTITY e \"éé\"><!ATTLIST C n CDATA \"abc&e;\" m CDATA #FIXED 'de' k CDATA #IMPLIED>\n"
        "<!ATTLIST p:D x (a|b) \"b\"><!ATTLIST r z CDATA #REQUIRED>]>"
        "<r><C/><C n=\"given\">&e;</C><p:D xmlns:p=\"urn:x\"/><E/><!-- <C/> --></r>"_s;
    QXmlStreamReader xml(document);
    while (xml.readNext() != QXmlStreamReader::DTD && !xml.atEnd()) {
    }
    const QHash<QString, qint64> defaults = AttributeDefaultLengths(xml);
    EXPECT_EQ(defaults, (QHash<QString, qint64>{{u"C"_s, 5 + 2}, {u"p:D"_s, 1}}));
    const QHash<QString, qint64> lengths = InternalEntityLengths(xml);

    QList<QPair<const char *, QByteArray>> encodings;
    for (const auto &[name, encoding] : {std::pair{"UTF-8", QStringConverter::Utf8}, std::pair{"UTF-16BE", QStringConverter::Utf16BE},
                                         std::pair{"UTF-32LE", QStringConverter::Utf32LE}}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        encodings.append({name, encoder.encode(document)});
    }
    {
        QStringEncoder noMark(QStringConverter::Utf16LE);
        encodings.append({"UTF-16LE without a mark", noMark.encode(document)});
    }
    QStringEncoder latin1(QStringConverter::Latin1);
    encodings.append({"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + QByteArray(latin1.encode(document))});
    QStringEncoder ebcdic("IBM037");
    if (ebcdic.isValid())
        encodings.append({"IBM037", "<?xml version=\"1.0\" encoding=\"IBM037\"?>" + QByteArray(ebcdic.encode(document))});
    for (auto &[name, bytes] : encodings) {
        SCOPED_TRACE(name);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const XmlEntityUse use = MeasureEntityUse(buffer, lengths, defaults);
        // Both C elements and the one in the comment (7 each), p:D (1); the entity twice (2 each).
        EXPECT_EQ(use.defaults, 7 + 7 + 7 + 1);
        EXPECT_EQ(use.total, use.defaults + 2 + 2);
        EXPECT_EQ(use.largestRun, 7 + 2);   // "<C n=...>&e;": the tag's default and the text's entity
        EXPECT_TRUE(use.largestRunHasDefaults);
    }
}

// The defaults count against the same budget as the entities, and the refusal says which of them passed it.
TEST(XmlEntities, AttributeDefaultsPastTheBudgetEndTheReading)
{
    const QByteArray dtd = "<!DOCTYPE r [<!ATTLIST c n CDATA \"" + QByteArray(1000, 'n') + "\">]>";
    QByteArray many = dtd + "<r>" + QByteArray("<c/>").repeated(3000) + "</r>";
    QBuffer buffer(&many);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&buffer);
    while (xml.readNext() != QXmlStreamReader::DTD && !xml.atEnd()) {
    }
    const qint64 at = buffer.pos();
    EXPECT_TRUE(CheckEntityExpansion(xml, buffer, 2'000'000, 1'000'000));
    EXPECT_EQ(buffer.pos(), at);   // put back where the parser left it
    EXPECT_EQ(xml.errorString(), u"The default attribute values the file's document type declares add more than 1 MB of text to "
                                 "its elements, more than the program takes from a file of %1 KB."_s.arg((many.size() + 1023) / 1024));

    QXmlStreamReader wide(&buffer);
    buffer.seek(0);
    while (wide.readNext() != QXmlStreamReader::DTD && !wide.atEnd()) {
    }
    EXPECT_TRUE(CheckEntityExpansion(wide, buffer, 100'000'000, 999));
    EXPECT_EQ(wide.errorString(), u"The default attribute values the file's document type declares make one tag of more than 999 "
                                  "characters, more than the program reads from one cell."_s);

    QXmlStreamReader within(&buffer);
    buffer.seek(0);
    while (within.readNext() != QXmlStreamReader::DTD && !within.atEnd()) {
    }
    EXPECT_FALSE(CheckEntityExpansion(within, buffer, 100'000'000, 1000));
    while (!within.atEnd())
        within.readNext();
    EXPECT_FALSE(within.hasError()) << within.errorString().toStdString();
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
