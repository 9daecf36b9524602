/*
 * Holds RtfToPlainText to exact texts for small inputs, to two other RTF readers for larger ones,
 * and to a size bound for damaged input. The parameterised table fixes the scanner's rules one at
 * a time, blanks and line ends included. The peer tests run the same RTF through ReadRtf and a
 * QTextDocument, or through the unrtf program, and ignore the spacing in which the readers differ.
 * The group tests call the in-place removal helpers and RtfBodyStart directly. Two tests read
 * files below TestDataFolder, and one needs unrtf to be installed.
 */
#include "store/text/rtf_text.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/rtl/markers.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RtfCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    QString rtf;
    QString text;
};

// GoogleTest finds this through argument-dependent lookup and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const RtfCase &c, std::ostream *os)
{
    *os << c.name;
}

class RtfToPlainTextTest : public testing::TestWithParam<RtfCase>
{
};

} // namespace

TEST_P(RtfToPlainTextTest, GivesThePlainText)
{
    // The comparison is exact: the blank that a closing brace leaves and the \r\n of a paragraph
    // end are part of what each row expects.
    EXPECT_EQ(RtfToPlainText(GetParam().rtf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Scanner, RtfToPlainTextTest, testing::Values(
    RtfCase{"font_table_never_read", uR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard Hello\par World})"_s,
            u"Hello\r\nWorld "_s},
    RtfCase{"source_line_breaks_ignored", u"{\\rtf1\\pard Hel\r\nlo\\par\r\nWorld}"_s, u"Hello\r\nWorld "_s},
    RtfCase{"hex_escape", uR"({\rtf1\pard caf\'e9 ok})"_s, u"caf\u00E9 ok "_s},
    RtfCase{"hex_escape_windows_1252", uR"({\rtf1\pard \'93x\'94})"_s, u"\u201Cx\u201D"_s},
    RtfCase{"ansicpg_decides_escapes",
            uR"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fnil Arial;}}\pard\f0 \'cc\'e8\'f0 world})"_s,
            u"\u041C\u0438\u0440 world "_s},
    RtfCase{"ansicpg_without_body_marker", uR"({\rtf1\ansi\ansicpg1251 \'cc\'e8\'f0 world})"_s,
            u"\u041C\u0438\u0440 world "_s},
    RtfCase{"font_charset_decides_escapes",
            uR"({\rtf1\ansi{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Cyr;}}\pard\f1 \'cc\'e8\'f0 {\f0 caf\'e9}})"_s,
            u"\u041C\u0438\u0440 caf\u00E9 "_s},
    RtfCase{"default_font_charset", uR"({\rtf1\ansi\deff1{\fonttbl{\f1\fcharset161 Greek;}}\pard \'e1{\plain \'e1}})"_s,
            u"\u03B1\u03B1 "_s},
    RtfCase{"double_byte_code_page", uR"({\rtf1\ansi{\fonttbl{\f0\fcharset128 Mincho;}}\pard\f0 \'82\'a0x})"_s,
            u"\u3042x "_s},
    RtfCase{"eight_bit_characters_in_the_code_page", u"{\\rtf1\\ansi\\ansicpg1251\\pard \u00CC\u00E8\u00F0}"_s,
            u"\u041C\u0438\u0440 "_s},
    RtfCase{"hex_escape_takes_its_brace", uR"({\rtf1\pard {\b caf\'e9} ok})"_s, u"caf\u00E9 ok "_s},
    RtfCase{"unicode_with_blank_and_fallback", uR"({\rtf1\pard don\u8217 ?t})"_s,
            u"don"_s + Marker::RightQuote + u"t "_s},
    RtfCase{"unicode_fallback_right_after", uR"({\rtf1\pard don\u8217?t know})"_s,
            u"don"_s + Marker::RightQuote + u"t know "_s},
    RtfCase{"unicode_fallback_is_an_escape", uR"({\rtf1\pard it\u8217\'92s})"_s,
            u"it"_s + Marker::RightQuote + u"s "_s},
    RtfCase{"unicode_skip_count", uR"({\rtf1\pard\uc2 a\u8364XYb})"_s, u"a\u20ACb "_s},
    RtfCase{"unicode_no_fallback", uR"({\rtf1\pard\uc0 a\u8364 b})"_s, u"a\u20ACb "_s},
    RtfCase{"unicode_skip_count_per_group", uR"({\rtf1\pard{\uc2 \u8364XY}\u8364Zc})"_s, u"\u20AC\u20ACc "_s},
    RtfCase{"unicode_negative", uR"({\rtf1\pard \u-3913?x})"_s, u"\uF0B7x "_s},
    RtfCase{"unicode_fallback_stops_at_brace", uR"({\rtf1\pard\uc3 {a\u233}b})"_s, u"a\u00E9 b "_s},
    RtfCase{"group_then_text", uR"({\rtf1\pard {\b bold}text})"_s, u"bold text "_s},
    RtfCase{"group_then_blank", uR"({\rtf1\pard {\b bold} text})"_s, u"bold  text "_s},
    RtfCase{"tab", uR"({\rtf1\pard a\tab b})"_s, u"a\tb "_s},
    RtfCase{"line", uR"({\rtf1\pard a\line b})"_s, u"a\r\nb "_s},
    // A cell, a row and a page end their paragraph as in the document model: words never run together.
    RtfCase{"cell_alone", uR"({\rtf1\pard a\cell b})"_s, u"a\r\nb "_s},
    RtfCase{"cell_then_font", uR"({\rtf1\pard a\cell\f1 b})"_s, u"a\r\nb "_s},
    RtfCase{"cell_then_long_font", uR"({\rtf1\pard a\cell\f12 b})"_s, u"a\r\nb "_s},
    RtfCase{"table_then_paragraph", uR"({\rtf1\pard\intbl Cell one\cell Cell two\cell\row\pard Next para})"_s,
            u"Cell one\r\nCell two\r\nNext para "_s},
    RtfCase{"row_without_cell", uR"({\rtf1\pard a\row b})"_s, u"a\r\nb "_s},
    RtfCase{"page_and_section", uR"({\rtf1\pard a\page b\sect c})"_s, u"a\r\nb\r\nc "_s},
    RtfCase{"nested_cell", uR"({\rtf1\pard a\nestcell b})"_s, u"a\tb "_s},
    RtfCase{"escaped_characters", uR"({\rtf1\pard a\{b\}c\\d})"_s, u"a{b}c\\d "_s},
    RtfCase{"symbols", uR"({\rtf1\pard a\-b\~c\_d})"_s, u"a-b c-d "_s},
    RtfCase{"typographic_words", uR"({\rtf1\pard don\rquote t \ldblquote x\rdblquote  a\emdash b})"_s,
            u"don"_s + Marker::RightQuote + u"t \u201Cx\u201D a\u2014b "_s},
    RtfCase{"backslash_line_break_is_a_paragraph", u"{\\rtf1\\pard a\\\nb}"_s, u"a\r\nb "_s},
    RtfCase{"header_groups_go", uR"({\rtf1{\headerl H1}{\headerr H2}\pard Body})"_s, u"Body "_s},
    RtfCase{"footnote_and_field_go", uR"({\rtf1\pard a{\footnote note}b{\field{\*\fldinst HYPERLINK}{\fldrslt x}}c})"_s,
            u"abc "_s},
    RtfCase{"skip_group_is_balanced", uR"({\rtf1\pard a{\*\bkmkstart x{y}z}b})"_s, u"ab "_s},
    RtfCase{"skip_group_with_escaped_brace", uR"({\rtf1\pard a{\*\bkmkstart x\}y}b})"_s, u"ab "_s},
    RtfCase{"list_text_goes", uR"({\rtf1\pard{\listtext 1.\tab}Item})"_s, u"Item "_s},
    RtfCase{"hidden_group", uR"({\rtf1\pard a{\v hidden}b})"_s, u"ab "_s},
    RtfCase{"hidden_until_switched_off", uR"({\rtf1\pard a \v hidden\v0 b})"_s, u"a b "_s},
    RtfCase{"hidden_until_plain", uR"({\rtf1\pard a \v hidden\plain b})"_s, u"a b "_s},
    RtfCase{"binary_data_is_not_text", uR"({\rtf1\pard a\bin3 x}zb})"_s, u"ab "_s},
    RtfCase{"picture_goes", uR"({\rtf1\pard A{\pict\pngblip 89504e47}B})"_s, u"AB "_s},
    RtfCase{"binary_picture_with_braces", u"{\\rtf1\\pard A{\\pict\\bin3 }{}}B}"_s, u"AB "_s},
    RtfCase{"shape_with_picture_goes", uR"({\rtf1\pard A{\shp{\*\shpinst{\sp{\sn pib}{\sv {\pict ab}}}}}B})"_s,
            u"AB "_s},
    RtfCase{"shape_without_picture_stays", uR"({\rtf1\pard {\shp{\shptxt Shape text}}{\pict x}})"_s,
            u"Shape text "_s},
    RtfCase{"field_inside_a_kept_shape_goes", uR"({\rtf1\pard {\shp{\shptxt a{\field{\*\fldinst x}{\fldrslt y}}b}}{\pict 0}})"_s,
            u"ab "_s},
    RtfCase{"no_body_marker", uR"({\rtf1 Hello})"_s, u"Hello "_s},
    RtfCase{"no_body_marker_with_tables", uR"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0 Hi})"_s,
            u"Hi "_s},
    RtfCase{"malformed_escape_keeps_the_rest", uR"({\rtf1\pard ab\'zzcd})"_s, u"abzzcd "_s},
    RtfCase{"not_rtf", u"Hello {world}"_s, u"Hello {world}"_s},
    RtfCase{"too_short", u"{\\rt"_s, u"{\\rt"_s},
    RtfCase{"nothing_written", uR"({\rtf1\pard })"_s, u""_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RtfToPlainTextPeer, ReadsAsTheDocumentReaderReads)
{
    // Both readers share one tokenizer and one code page rule; spacing differs (a brace between words
    // is a blank here), so the texts are compared without blanks.
    const QString texts[] = {
        uR"({\rtf1\ansi\ansicpg1251 \'cc\'e8\'f0 world})"_s,
        uR"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}}\pard\f0\fs20 \'cc\'e8\'f0 world\par})"_s,
        uR"({\rtf1\ansi{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Cyr;}}\pard\f1 \'cc\'e8\'f0 {\f0 caf\'e9}})"_s,
        uR"({\rtf1\ansi{\fonttbl{\f0\fcharset128 Mincho;}}\pard\f0 \'82\'a0x\uc1\u8217?y})"_s,
        uR"({\rtf1\ansi\ansicpg1253\pard \'e1\'e2\'e3\tab{\b \'e4}\par})"_s,
        u"{\\rtf1\\ansi\\ansicpg1251\\pard \u00CC\u00E8\u00F0 \u20AC\u0160}"_s,   // bytes held as characters
    };
    // The pattern also matches tabs and line ends, so a lost paragraph break would go unnoticed
    // here; the word-by-word test below is the one that catches it.
    static const QRegularExpression blanks(u"\\s+"_s);
    for (const QString &rtf : texts) {
        QTextDocument document;
        // The tokenizer of the document reader takes bytes, so the string is turned back into
        // bytes first, while RtfToPlainText takes the string itself.
        const RtfReadResult result = ReadRtf(RtfBytesFromString(rtf), &document);
        // The document serves as the reference, so a read that was cut short must stop the test
        // before the texts are compared.
        ASSERT_TRUE(result.complete) << rtf.toStdString();
        EXPECT_EQ(RtfToPlainText(rtf).remove(blanks), document.toPlainText().remove(blanks)) << rtf.toStdString();
    }
}

TEST(RtfToPlainTextPeer, SeparatesWordsAsTheDocumentModelDoes)
{
    // Word counts and the search probe read the words the document model shows: table cells, rows,
    // pages and sections part words as the model's paragraphs do.
    const QString texts[] = {
        uR"({\rtf1\pard\intbl Cell one\cell Cell two\cell\row\pard Next para})"_s,
        uR"({\rtf1\pard Before\par\trowd\cellx1000\cellx2000\intbl a\cell b\cell\row\intbl c\cell d\cell\row\pard After\par})"_s,
        uR"({\rtf1\pard\intbl\cell b\cell\row\pard end})"_s,
        uR"({\rtf1\pard x\cell\f1 y\row z})"_s,
        uR"({\rtf1\pard one\page two\sect three})"_s,
    };
    // Splitting at runs of blanks keeps the word boundaries but not their width: one blank, two
    // blanks and a \r\n all count the same.
    static const QRegularExpression blanks(u"\\s+"_s);
    for (const QString &rtf : texts) {
        QTextDocument document;
        const RtfReadResult result = ReadRtf(RtfBytesFromString(rtf), &document);
        ASSERT_TRUE(result.ok) << rtf.toStdString();
        // If a cell end wrote nothing, the first text would give "oneCell" as a single word and
        // the lists would differ. Empty parts are skipped because a leading empty cell, as in the
        // third text, or the trailing blank would otherwise add an empty entry on one side only.
        EXPECT_EQ(RtfToPlainText(rtf).split(blanks, Qt::SkipEmptyParts),
                  DocumentToPlainText(&document).split(blanks, Qt::SkipEmptyParts))
            << rtf.toStdString();
    }
    // Line for line as the model's paragraphs: each cell one, the paragraph after the table the next.
    QTextDocument document;
    // The first text again, now compared by lines; both sides should give "Cell one", "Cell two"
    // and "Next para".
    ASSERT_TRUE(ReadRtf(RtfBytesFromString(texts[0]), &document).ok);
    // Only the model's side skips empty lines. On the scanner's side trimmed() takes off the
    // trailing blank, and an empty line between paragraphs would still make the test fail, so
    // \cell followed by \row must end the line just once.
    EXPECT_EQ(DocumentToPlainText(&document).split(u"\r\n"_s, Qt::SkipEmptyParts),
              RtfToPlainText(texts[0]).trimmed().split(u"\r\n"_s));
}

TEST(RtfToPlainTextDamage, NeverFailsAndNeverGrows)
{
    // Damaged copies of a real document, in code pages of one and two bytes: no crash, no hang, and
    // never more text than RTF (every character written stands for at least one read).
    QFile in(TestDataFolder() + u"/rtf/word.rtf"_s);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the sizes and positions below count bytes of the
    // file.
    const QString original = QString::fromLatin1(in.readAll());
    ASSERT_FALSE(original.isEmpty());
    // A fixed seed gives the same damage on each run, so the round number printed on failure is
    // enough to reproduce it.
    QRandomGenerator random(20261212);
    // Made of RTF syntax and pieces of control words, so that the damage hits the parser's
    // branches more often than random letters would. The eight characters from index 2, for
    // example, are \'*;0123, a broken hex escape.
    const QString alphabet = uR"({}\'*;0123456789abcdefuvbinpardcellansicpg932fcharset128 )"_s + u"\r\n\u00E9"_s;
    for (int round = 0; round < 300; ++round) {
        QString damaged = original;
        const int changes = 1 + int(random.bounded(20));
        for (int n = 0; n < changes; ++n) {
            // Positions start at 6, the length of {\rtf1, because text without that opening is
            // returned as it stands and would test nothing. Up to 20 edits can each remove 40
            // characters, so the file has to be longer than about 800 characters for the range to
            // stay positive.
            const int pos = 6 + int(random.bounded(int(damaged.size()) - 6));
            switch (random.bounded(3)) {
            case 0: damaged[pos] = alphabet.at(random.bounded(int(alphabet.size()))); break;
            // Removes 1 to 40 characters; QString stops at the end of the string when fewer are
            // left.
            case 1: damaged.remove(pos, 1 + int(random.bounded(40))); break;
            // The start stays below size - 8, so the slice is always a full eight characters long.
            default: damaged.insert(pos, alphabet.mid(random.bounded(int(alphabet.size()) - 8), 8)); break;
            }
        }
        // Odd rounds turn the declared code page into a double-byte one, where a lead byte may
        // wait for a second byte that the damage has removed. Rounds in which the declaration
        // itself was damaged keep what they have.
        if (round % 2)
            damaged.replace(u"\\ansicpg1252"_s, u"\\ansicpg932"_s);
        const QString text = RtfToPlainText(damaged);
        // Measured against the damaged copy and not the original, since insertions can make the
        // copy longer.
        EXPECT_LE(text.size(), damaged.size()) << round;
    }
}

// The word is matched as a prefix, so \footer also takes \footerl and \footerr. Braces are
// counted, so the inner {y} does not end the removal early, and a group that is never closed
// leaves the string untouched.
TEST(RtfGroups, RemoveGroupByPrefix)
{
    struct Case { QString word; QString rtf; QString result; };
    const Case cases[] = {
        {u"\\footer"_s, uR"(a{\footerl x}{\footerr {y}}b)"_s, u"ab"_s},
        {u"\\footer"_s, uR"(a\{\footer x}b)"_s, uR"(a\{\footer x}b)"_s},     // escaped brace
        {u"\\footer"_s, uR"(a\\{\footer x}b)"_s, uR"(a\\b)"_s},               // escaped backslash
        {u"\\footer"_s, uR"(a{\footer x)"_s, uR"(a{\footer x)"_s},           // never closed
        {u"\\footer"_s, uR"({\footer a}{\footer b}c)"_s, u"c"_s},
        {u"\\header"_s, uR"(x{\footer y})"_s, uR"(x{\footer y})"_s},
    };
    for (const Case &c : cases) {
        // The helper edits its argument in place, so each row works on a copy and the untouched
        // input can still be printed.
        QString rtf = c.rtf;
        RtfRemoveGroup(c.word, rtf);
        EXPECT_EQ(rtf, c.result) << c.rtf.toStdString();
    }

    // One call takes header, footnote, footer and field groups alike; the enclosing group and its
    // text stay.
    QString rtf = uR"({\rtf1{\header h}{\footnote n}{\footer f}{\field x}t})"_s;
    RtfRemoveDestinations(rtf);
    EXPECT_EQ(rtf, uR"({\rtf1t})"_s);
}

// A shape goes only when it holds a picture or binary data, and a shape with plain text stays. In
// the \bin4 row the four braces after the blank are data: they are skipped by count, and the fifth
// brace closes the group.
TEST(RtfGroups, RemovePictures)
{
    struct Case { QString rtf; QString result; };
    const Case cases[] = {
        {uR"(a{\*\shppict{\pict\pngblip 00}}{\nonshppict{\pict\wmetafile8 00}}b)"_s, u"ab"_s},
        {uR"(a{\shp{\shptxt t}}b{\pict 0})"_s, uR"(a{\shp{\shptxt t}}b)"_s},
        {u"a{\\shp x\u0000y}b{\\pict 0}"_s, u"ab"_s},                          // binary data in a shape
        {u"a{\\pict\\bin4 {{{{}b"_s, u"ab"_s},
        {uR"(a{\shp{\shptxt t}}b)"_s, uR"(a{\shp{\shptxt t}}b)"_s},           // no picture at all
    };
    for (const Case &c : cases) {
        QString rtf = c.rtf;
        RtfRemovePictures(rtf);
        EXPECT_EQ(rtf, c.result) << c.rtf.toStdString();
    }
}

TEST(RtfGroups, BodyStart)
{
    // The result is one more than the zero-based index of the marker's backslash. Here {\rtf1
    // takes indexes 0 to 5 and the font table 6 to 17, so \pard starts at 18 and the result is 19.
    EXPECT_EQ(RtfBodyStart(uR"({\rtf1{\fonttbl x}\pard a})"_s), 19);
    // The earliest marker wins: \line at index 6 comes before \pard, which gives 7.
    EXPECT_EQ(RtfBodyStart(uR"({\rtf1\line a\pard b})"_s), 7);
    // Zero means that no marker was found; it cannot be mistaken for a position, as those start at
    // 1.
    EXPECT_EQ(RtfBodyStart(uR"({\rtf1 a})"_s), 0);
}

TEST(RtfToPlainTextLarge, StaysLinear)
{
    // Many groups to remove and many skip groups: an approach that deletes in place or rescans from the
    // start would take minutes here.
    QString rtf = uR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard )"_s;
    QString expected;
    // Each round adds three groups that must vanish, 120000 in all, and one line of text. No time
    // is asserted, so a quadratic scan shows up as a test that hardly ends.
    for (int i = 0; i < 40000; ++i) {
        rtf += uR"({\*\bkmkstart c}word{\footer f}{\pict 00}\u8217?s\par )"_s;
        expected += u"word"_s + Marker::RightQuote + u"s\r\n"_s;
    }
    rtf += u"}"_s;
    // The extra blank comes from the brace that closes the document.
    EXPECT_EQ(RtfToPlainText(rtf), expected + u" "_s);
}

TEST(RtfToPlainTextPeer, AgreesWithUnrtfOnTheWords)
{
    // unrtf is an independent reader; spacing rules differ, so the texts are compared without blanks.
    const QString file = TestDataFolder() + u"/rtf_text/letter.rtf"_s;
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(in.readAll());

    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--text"_s, u"--nopict"_s, file});
    // Waits up to five minutes. It also returns false when unrtf could not be started, so the test
    // fails, and is not skipped, on a machine without it.
    ASSERT_TRUE(unrtf.waitForFinished(300000));
    // unrtf prints the document information first and a rule of dashes before the text itself.
    QString peer;
    bool inText = false;
    // Each output byte becomes one character, so the comparison holds only while unrtf writes the
    // letter's characters as Latin-1.
    const QStringList lines = QString::fromLatin1(unrtf.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        // This is tested first for every line, so a later line that starts with five dashes is
        // dropped too; the letter must not contain one. Lines starting with ### are dropped as
        // well.
        if (line.startsWith(u"-----"_s))
            inText = true;
        else if (inText && !line.startsWith(u"###"_s))
            peer += line;
    }
    static const QRegularExpression blanks(u"\\s+"_s);
    const QString ours = RtfToPlainText(rtf).remove(blanks);
    peer.remove(blanks);
    // Without this, two empty texts would count as agreement.
    EXPECT_FALSE(ours.isEmpty());
    EXPECT_EQ(ours, peer);
}
