// Where ATLAS.ti quotations are found again in their converted documents.

#include "exchange/import/atlas_ti_placement.h"

#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"

#include "support/qt_printers.h"

#include <QTextBlock>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A document of plain paragraphs: an interview, then filler paragraphs.
const QStringList Paragraphs = [] {
    QStringList lines = {u"Interview with Anna, March 2009."_s,
                         QString(),
                         u"Q: How did the move change your work?"_s,
                         u"A: At first I was lost. The new office had no windows and nobody knew where anything was."_s,
                         u"Q: And later?"_s,
                         u"A: Later it became home. We painted the walls ourselves."_s};
    for (int i = 0; i < 30; ++i)
        lines << u"Filler paragraph number %1 says nothing that any quotation holds."_s.arg(i);
    return lines;
}();

// The export's place of a quotation: characters counted from 1, paragraphs from 2.
QString location(int startParagraph, int startCharacter, int endParagraph, int endCharacter)
{
    return u"%1 @ %2, %3 @ %4"_s.arg(startCharacter).arg(startParagraph + 2).arg(endCharacter).arg(endParagraph + 2);
}

// A quotation as the export gives it: its name is its text's beginning, its content the whole text.
AtlasQuote quote(const QString &text, const QString &place, const QString &name = QString())
{
    return {name.isNull() ? text.left(30) : name, place, int(text.size()), text.right(16)};
}

class AtlasPlacement : public testing::Test
{
protected:
    AtlasPlacement() { SetPlainLines(&m_document, Paragraphs); }

    int start(int paragraph) const { return m_document.findBlockByNumber(paragraph).position(); }
    QString textOf(const QuoteSpan &span) const
    {
        return QuoteDocument(&m_document).text().mid(span.from, span.to - span.from).toString();
    }
    QuoteSpan place(const AtlasQuote &q) const { return PlaceAtlasQuotation(QuoteDocument(&m_document), q); }

    RichTextDocument m_document;
};

const QString Lost = u"At first I was lost."_s;   // paragraph 3, characters 4 to 23

TEST(AtlasQuoteText, NormalizingKeepsPrintableAsciiAndOneBlank)
{
    EXPECT_EQ(NormalizeQuoteText(u"a  b\r\n\tc\u2029d"_s), u"a b c d"_s);   // line feeds and TABs go
    EXPECT_EQ(NormalizeQuoteText(u"Caf\u00e9 {x} ~!"_s), u"Caf x !"_s);
    EXPECT_EQ(NormalizeQuoteText(u" x "_s), u" x "_s);
    EXPECT_EQ(NormalizeQuoteText(QString()), QString());
}

TEST(AtlasQuoteText, LocationsReadAsTwoPointsOfWholeNumbers)
{
    const struct {
        const char *text;
        bool valid;
        int a1, b1, a2, b2;
    } cases[] = {
        {"4 @ 5, 23 @ 5", true, 4, 5, 23, 5},
        {"4@5,23@7", true, 4, 5, 23, 7},
        {"0 @ 2, 12 @ 2!", true, 0, 2, 12, 2},   // a "!" in the second point is left out
        {"4 @ 5", false, 0, 0, 0, 0},
        {"x @ 5, 2 @ 5", false, 0, 0, 0, 0},
        {"4 @ 5, 2 @ 5, 3 @ 1", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        const AtlasLocation read = ParseAtlasLocation(QString::fromLatin1(c.text));
        EXPECT_EQ(read.valid, c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(read.startCharacter, c.a1) << c.text;
            EXPECT_EQ(read.startParagraph, c.b1) << c.text;
            EXPECT_EQ(read.endCharacter, c.a2) << c.text;
            EXPECT_EQ(read.endParagraph, c.b2) << c.text;
        }
    }
}

TEST_F(AtlasPlacement, QuotationsAreFoundWhereTheirTextBegins)
{
    const struct {
        const char *what;
        AtlasQuote quote;
        QuoteFound found;
    } cases[] = {
        {"where it is stated", quote(Lost, location(3, 4, 3, 23)), QuoteFound::Found},
        {"stated from the paragraph's start", quote(Lost, location(3, 1, 3, 23)), QuoteFound::Found},
        {"stated two characters late", quote(Lost, location(3, 6, 3, 25)), QuoteFound::Found},
        {"stated three paragraphs early", quote(Lost, location(0, 4, 0, 23)), QuoteFound::Found},
        {"stated six characters late", quote(Lost, location(3, 10, 3, 29)), QuoteFound::Recovered},
        {"stated twenty paragraphs on", quote(Lost, location(23, 4, 23, 23)), QuoteFound::Recovered},
        {"on the empty paragraph before it", quote(Lost, location(1, 4, 1, 23)), QuoteFound::Found},
    };
    for (const auto &c : cases) {
        const QuoteSpan span = place(c.quote);
        EXPECT_EQ(int(span.found), int(c.found)) << c.what;
        EXPECT_EQ(span.from, start(3) + 3) << c.what;
        EXPECT_EQ(textOf(span), Lost) << c.what;
        EXPECT_TRUE(span.note.isEmpty()) << c.what << ": " << span.note.toStdString();
    }
}

TEST_F(AtlasPlacement, AQuotationSpanningParagraphsEndsWithItsLastCharacters)
{
    const QString text = u"Q: And later? A: Later it became home."_s;   // paragraphs 4 and 5
    const QuoteSpan span = place(quote(text, location(4, 1, 5, 24)));
    EXPECT_EQ(span.found, QuoteFound::Found);
    EXPECT_EQ(span.from, start(4));
    EXPECT_EQ(span.to, start(5) + 24);
    // Stated too short: lengthened to where its last characters end.
    const QuoteSpan longer = place(quote(text, location(4, 1, 5, 10)));
    EXPECT_EQ(longer.to, start(5) + 24);
}

TEST_F(AtlasPlacement, AQuotationFoundNowhereStandsWhereStatedAndSaysWhereItShouldBe)
{
    const QString text = u"Nobody ever said this <here>."_s;
    const QuoteSpan span = place(quote(text, location(5, 4, 5, 12)));
    EXPECT_EQ(span.found, QuoteFound::Stated);
    EXPECT_EQ(span.from, start(5) + 3);
    EXPECT_EQ(span.to, span.from + text.size() + 2);   // its content's length and two, as it cannot end right
    EXPECT_EQ(span.note, u" Position? Should starts with \"Nobody ever said this <here\"  Ends with \"aid this <here>.\""_s);
    // The comment keeps the memo's words, a link among them; "<" becomes a blank.
    EXPECT_EQ(AtlasCodingComment(u"See <http://example.org>"_s, span),
              u"See  http://example.org> Position? Should starts with \"Nobody ever said this  here\"  Ends with "
              "\"aid this  here>.\""_s);
}

TEST_F(AtlasPlacement, EdgeCasesOfNamesContentsAndPlaces)
{
    // An empty name is found nowhere: the stated place, marked as such.
    const QuoteSpan unnamed = place(quote(Lost, location(3, 4, 3, 23), u""_s));
    EXPECT_EQ(unnamed.found, QuoteFound::Stated);
    EXPECT_EQ(textOf(unnamed), Lost);
    EXPECT_TRUE(unnamed.note.startsWith(u" Position? Should starts with \"\""_s));

    // Without content there are no last characters: the stated length stays.
    const QuoteSpan bare = place({Lost, location(3, 4, 3, 10), -1, QString()});
    EXPECT_EQ(bare.found, QuoteFound::Found);
    EXPECT_EQ(bare.from, start(3) + 3);
    EXPECT_EQ(bare.to, start(3) + 10);

    // Outside the document, or unreadable: not placed.
    EXPECT_EQ(place(quote(u"Nowhere at all"_s, location(90, 1, 90, 5))).found, QuoteFound::NotPlaced);
    EXPECT_EQ(place(quote(Lost, u"4 @ 5"_s)).found, QuoteFound::NotPlaced);
    RichTextDocument empty;
    EXPECT_EQ(PlaceAtlasQuotation(QuoteDocument(&empty), quote(Lost, location(0, 1, 0, 3))).found,
              QuoteFound::NotPlaced);
}

TEST_F(AtlasPlacement, ARecoveredQuotationWhoseEndIsNotFoundSaysSo)
{
    // Its name is found back from the stated place, its last characters nowhere after it.
    const QuoteSpan span = place(quote(u"At first I was lost. And then never"_s, location(23, 4, 23, 23), Lost));
    EXPECT_EQ(span.found, QuoteFound::Recovered);
    EXPECT_EQ(span.from, start(3) + 3);
    EXPECT_EQ(span.note, u" Recovered? Starts with \"At first I was los\"  Ends with \". And then never\""_s);
    EXPECT_EQ(AtlasCodingComment(u"one\r\ntwo"_s, span), u"onetwo"_s + span.note);
}

TEST(AtlasPictureQuotation, KeepsItsCoordinates)
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    ASSERT_TRUE(AtlasPictureRect(u"10 @ 20, 110 @ 220"_s, left, top, right, bottom));
    EXPECT_EQ(QList<int>({left, top, right, bottom}), QList<int>({10, 20, 110, 220}));
    EXPECT_FALSE(AtlasPictureRect(u"10 @ 20"_s, left, top, right, bottom));
}

} // namespace
