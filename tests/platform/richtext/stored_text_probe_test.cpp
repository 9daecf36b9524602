/*
 * Checks a probe that judges from raw RTF bytes whether a document could show a search text. The
 * answer is one-sided: false has to be certain, while true only means that the finder must look.
 * The table pins single RTF constructs to an answer. The last test has no expected words of its
 * own: it loads RTF through the reader, collects words and paragraph-crossing pairs, and requires
 * the probe to pass the same bytes for each.
 */
#include "platform/richtext/stored_text_probe.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/text_finder.h"
#include "richtext_test_support.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProbeCase
{
    // Becomes the end of the test's name through the lambda after the table, so it must be unique
    // there and hold only ASCII letters, digits and underscores.
    const char *name;
    QByteArray stored;
    QString what;       // escapes expanded by the test
    // True is no claim that the text is there: "absent" is expected to pass for the bytes "plain
    // text", which are not RTF.
    bool mayHold;
};

class StoredTextProbeCases : public testing::TestWithParam<ProbeCase> {};

TEST_P(StoredTextProbeCases, KeepsOutOnlyDocumentsThatCannotShowTheText)
{
    const ProbeCase &c = GetParam();
    // Expanding first means that ^p reaches the probe as a line break, the form the finder takes
    // too.
    EXPECT_EQ(StoredTextProbe(ExpandSearchEscapes(c.what)).mayHold(c.stored), c.mayHold)
        << StoredTextProbe::RtfSkeleton(c.stored).constData();
}

INSTANTIATE_TEST_SUITE_P(StoredTextProbe, StoredTextProbeCases, testing::Values(
    ProbeCase{"plain_word", "{\\rtf1\\ansi alpha beta}", u"Beta"_s, true},
    ProbeCase{"absent_word", "{\\rtf1\\ansi alpha beta}", u"gamma"_s, false},
    ProbeCase{"formatting_group_inside_a_word", "{\\rtf1 co{\\b din}g}", u"coding"_s, true},
    ProbeCase{"control_word_inside_a_word", "{\\rtf1 co\\b din\\b0 g}", u"coding"_s, true},
    ProbeCase{"source_line_break_inside_a_word", "{\\rtf1 cod\r\ning}", u"coding"_s, true},
    ProbeCase{"bookmark_inside_a_word", "{\\rtf1 co{\\*\\bkmkstart Code:1&Tulip%^a}ding{\\*\\bkmkend Code:1&Tulip%^a}}",
              u"coding"_s, true},
    ProbeCase{"bookmark_name_is_not_text", "{\\rtf1 co{\\*\\bkmkstart Tulip}ding}", u"tulip"_s, false},
    ProbeCase{"hidden_text_inside_a_word", "{\\rtf1 co{\\v secret}ding}", u"coding"_s, true},
    ProbeCase{"hidden_text_is_not_text", "{\\rtf1 co{\\v secret}ding}", u"secret"_s, false},
    ProbeCase{"hidden_text_ended_by_v0", "{\\rtf1 \\v gone\\v0 shown}", u"shown"_s, true},
    ProbeCase{"font_table_is_not_text", "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}text}", u"arial"_s, false},
    ProbeCase{"picture_is_not_text", "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip beef}}b}", u"beef"_s, false},
    ProbeCase{"text_beside_a_shape_picture_is_text", "{\\rtf1 {\\*\\shppict{\\pict 00}shown}}", u"shown"_s, true},
    ProbeCase{"unclosed_shape_picture_group", "{\\rtf\\shppict{i", u"i"_s, true},
    ProbeCase{"list_number_inside_a_word_with_lists", "{\\rtf{\\listtable{\\list}\\listid1}r{\\listtext7c}l}",
              u"rl"_s, true},
    ProbeCase{"list_number_inside_a_word_without_lists", "{\\rtf1 r{\\listtext7c}l}", u"rcl"_s, true},
    ProbeCase{"list_number_after_a_paragraph", "{\\rtf1 a\\par{\\listtext 1.\\tab}item}", u"zebra"_s, false},
    ProbeCase{"star_after_text_in_its_group", "{\\rtf1 m{k\\*h}h}", u"mh"_s, true},
    ProbeCase{"footnote_inside_a_word", "{\\rtf1 co{\\footnote note}ding}", u"coding"_s, true},
    ProbeCase{"field_result_is_text", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}}", u"shown"_s,
              true},
    ProbeCase{"field_instruction_is_not_text", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK}{\\fldrslt x}}}",
              u"hyperlink"_s, false},
    ProbeCase{"escaped_letters", "{\\rtf1 caf\\'e9 na\\u239?ve \\'41B}", u"caf\u00E9 na\u00EFve ab"_s, true},
    ProbeCase{"unicode_with_two_fallback_characters", "{\\rtf1\\uc2 a\\u98xxc}", u"abc"_s, true},
    ProbeCase{"kelvin_sign_folds", "{\\rtf1 \\u8490?elvin}", u"kelvin"_s, true},
    ProbeCase{"paragraph_ends_a_word", "{\\rtf1 word\\par next}", u"wordnext"_s, false},
    ProbeCase{"paragraph_escape", "{\\rtf1 word\\par next}", u"word^pnext"_s, true},
    ProbeCase{"tab_ends_a_word", "{\\rtf1 a\\tab b}", u"ab"_s, false},
    ProbeCase{"not_rtf_is_read", "plain text", u"absent"_s, true},
    ProbeCase{"empty_document", "", u"a"_s, false},
    ProbeCase{"no_letter_to_look_for", "{\\rtf1 abc}", u"\u00FC!"_s, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StoredTextProbe, MemoTextIsProbedAsPlainText)
{
    // Case and what stands between the words are not compared, so "WORK-DAY" and "workday" both
    // pass for "Work day"; "work week" is refused for want of "day".
    const StoredTextProbe probe(u"Work day"_s);
    EXPECT_TRUE(probe.mayHoldText(u"a long WORK-DAY"_s));
    EXPECT_TRUE(probe.mayHoldText(u"a long workday"_s)) << "the probe only keeps out";
    EXPECT_FALSE(probe.mayHoldText(u"a long work week"_s));
    EXPECT_FALSE(StoredTextProbe(u"x"_s).judgesNothing());
    EXPECT_TRUE(StoredTextProbe(u"..."_s).judgesNothing());
}

// Every word the reader shows, and every pair of words a paragraph end divides, lets its document through:
// the probe never keeps out a document in which the finder finds the text.
TEST(StoredTextProbe, LetsThroughEveryWordTheReaderShows)
{
    // Constructs can be added here without listing expected words, because the reader and the
    // finder supply them. The first document splits "respondent" by a bold group and "work" by a
    // colour change.
    const QList<QByteArray> documents = {
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1 Symbol;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Report}}"
        "\\pard\\f0\\fs24 The {\\b resp}ondent{\\*\\bkmkstart Stress:45000&Tulip%^Ab3-000\\'a6} said{\\v  hidden}"
        " that wo\\cf1 rk{\\*\\bkmkend Stress:45000&Tulip%^Ab3-000\\'a6} was caf\\'e9 na\\u239?ve\\par\r\n"
        "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt Link text}} and\\tab tabbed\\line broken\\par\r\n"
        "\\trowd\\cellx1000\\cellx2000 one\\cell two\\cell\\row\\pard after{\\footnote\\pard note} table"
        "{\\header head} end\\~here\\uc2\\u8217\\'92\\'92s {\\pict\\pngblip 89504e47}\\par}",
        "{\\rtf1 {\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict 00}}A\\emdash B{\\*\\unknown x}C\\par"
        "\\pard{\\listtext 1.\\tab}First item\\par\\plain\\v gone\\plain back}",
    };
    for (const QByteArray &rtf : documents) {
        RichTextDocument document;
        ASSERT_TRUE(LoadDocument(&document, rtf, DocumentFormat::Rtf).ok);
        QStringList texts;
        QString previousLast;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // \w matches ASCII only, as the Unicode property option is not set: "naïve" gives "na"
            // and "ve", "café" gives "caf". These pieces are still runs of shown characters, so
            // the finder can find them.
            const QStringList words = BlockPlainText(block).split(QRegularExpression(u"[^\\w]+"_s), Qt::SkipEmptyParts);
            texts << words;
            // Two words a paragraph end divides (not a table cell's edge, which no find text holds).
            if (!words.isEmpty() && !previousLast.isEmpty()) {
                const QString pair = previousLast + u'\n' + words.constFirst();
                // The finder decides whether the pair counts. A full stop after the last word also
                // rules it out, as the text then has a character between word and paragraph end.
                if (FindTextForward(&document, pair, 0, {}).isValid())
                    texts << pair;
            }
            // A paragraph without words clears this, so the words on either side of it are not
            // paired.
            previousLast = words.isEmpty() ? QString() : words.constLast();
        }
        // Keeps the test from passing on nothing: if the reader showed little text, the loop below
        // would have hardly anything to check.
        ASSERT_GT(texts.size(), 6) << texts.join(u'|').toStdString() << Describe(&document).toStdString();
        for (const QString &text : std::as_const(texts)) {
            // The finder's hit is the premise of the next check, so a miss here ends the test
            // instead of blaming the probe.
            ASSERT_TRUE(FindTextForward(&document, text, 0, {}).isValid()) << text.toStdString();
            EXPECT_TRUE(StoredTextProbe(text).mayHold(rtf))
                << text.toStdString() << " | " << StoredTextProbe::RtfSkeleton(rtf).constData();
        }
    }
}

} // namespace
