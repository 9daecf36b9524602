// A stored document read flat against the same document read into the document model: the same positions,
// text and bookmarks wherever the flat reading answers, and no answer where the model holds what a flat text
// cannot show.

#include "platform/richtext/flat_document.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "richtext_test_support.h"
#include "support/coded_rtf_maker.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The model's positions in the flat notation: text as it stands, mark objects as 2 and 3, other objects as
// U+FFFC, each paragraph's end as U+2029.
QString ModelCharacters(const QTextDocument *document)
{
    // One block adds the length of its text plus one, so an offset into this string equals a
    // QTextDocument position. The comparison of positions in ExpectSameAsModel rests on that.
    QString characters;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // The mark test has to come before the general object test: marks are objects too and
            // would otherwise come out as U+FFFC. Neighbouring characters of equal format share
            // one fragment, so two touching objects can arrive together; repeating the character
            // fragment.length() times keeps one character for each position. info is read only
            // once IsMarkObject has returned true.
            const QTextFragment fragment = it.fragment();
            MarkObjectInfo info;
            if (IsMarkObject(fragment.charFormat(), &info))
                characters += QString(fragment.length(), info.edge == MarkEdge::Start ? u'\x02' : u'\x03');
            else if (fragment.charFormat().objectType() != QTextFormat::NoObject)
                characters += QString(fragment.length(), QChar::ObjectReplacementCharacter);
            else
                characters += fragment.text();
        }
        // The last block gets its separator as well, as QTextDocument counts one there. An empty
        // document therefore gives a single U+2029 and a characterCount() of 1, not 0.
        characters += QChar(QChar::ParagraphSeparator);
    }
    return characters;
}

// Reads rtf both ways; where the flat reading answers, everything it gives must be the model's. Returns
// whether it answered.
bool ExpectSameAsModel(const QByteArray &rtf)
{
    // An empty optional means the flat reading declines the document. The function then returns
    // before the model is built, so a declined document is never compared with anything.
    const std::optional<FlatDocument> flat = ReadFlatDocument(rtf);
    if (!flat)
        return false;
    RichTextDocument model;
    const RtfReadResult read = ReadRtf(rtf, &model);
    // Input that the model reads only in part must be declined by the flat reading, so an answer
    // together with an incomplete model reading counts as a failure.
    EXPECT_TRUE(read.ok && read.complete) << "a flat reading only of what the model reads whole: "
                                          << read.message.toStdString();
    EXPECT_EQ(flat->characters, ModelCharacters(&model));
    EXPECT_EQ(flat->characterCount(), model.characterCount());
    EXPECT_EQ(flat->isEmpty(), model.isEmpty());
    EXPECT_EQ(flat->bookmarks, ListMarks(&model, MarkKind::Bookmark));
    // Positions at which the paragraphs begin, empty ones included: "one\par\par two" gives 0, 4
    // and 5, since each paragraph's end takes up a position of its own.
    QList<int> starts;
    for (QTextBlock block = model.begin(); block.isValid(); block = block.next())
        starts.append(block.position());
    EXPECT_EQ(flat->paragraphStarts(), starts);
    // The text of the whole, of every mark, and of ranges starting and ending anywhere.
    QList<std::pair<int, int>> ranges{{0, model.characterCount()}, {-3, 2}, {model.characterCount() - 2, 1000000}};
    // Ranges taken from the marks follow the document's own boundaries, which the evenly spaced
    // ones below may miss.
    for (const TextMark &mark : flat->bookmarks)
        ranges.append({mark.textStart(), mark.endPos});
    const int count = model.characterCount();
    // The step grows with the text, so at most seven ranges are added however long the document
    // is, with lengths from 1 to 40 before the cut at the end. With count 70 the step is 11: from
    // 0 gives 0-1, from 11 gives 11-35 (143 % 40 = 23), and from 66 would reach 85 and is cut to
    // 70. Below seven characters the step is 1 and every position starts a range.
    for (int from = 0; from < count; from += 1 + count / 7)
        ranges.append({from, std::min(count, from + 1 + (from * 13) % 40)});
    // Some ranges reach outside the document on purpose, starting at -3 or ending at 1000000. Both
    // functions must treat such bounds alike, whatever text they return for them.
    for (const auto &[from, to] : ranges) {
        EXPECT_EQ(flat->plainTextOfRange(from, to), PlainTextOfRange(&model, from, to)) << from << "-" << to;
    }
    // True says only that the flat reading answered. Differences found above are recorded by the
    // EXPECT macros and do not change the result, so a caller that wants to stop on them has to
    // ask HasFailure().
    return true;
}

struct FlatCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char *name;
    QByteArray rtf;
    bool read;   // the flat reading answers
};

// Googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FlatCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FlatCase &c, std::ostream *os)
{
    *os << c.name;
}

class FlatDocumentCases : public testing::TestWithParam<FlatCase> {};

TEST_P(FlatDocumentCases, ReadsFlatOnlyWhatTheModelLaysOutAsText)
{
    const FlatCase &c = GetParam();
    // A case with read false checks the refusal alone; one with read true also runs every
    // comparison with the model.
    EXPECT_EQ(ExpectSameAsModel(c.rtf), c.read) << c.rtf.constData();
}

// A paragraph's \ls1 selects the override, whose \listid1 leads to the one list defined here. The
// numbers must stay in step for the link to hold.
const QByteArray ListTable = "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}"
                             "{\\levelnumbers;}}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";

INSTANTIATE_TEST_SUITE_P(FlatDocument, FlatDocumentCases, testing::Values(
    // Read flat: text, paragraphs and marks as the model has them.
    FlatCase{"empty", "{\\rtf1}", true},
    FlatCase{"paragraphs_and_empty_ones", "{\\rtf1 one\\par\\par two\\par}", true},
    FlatCase{"line_break_and_tab", "{\\rtf1 a\\line b\\tab c\tdone}", true},
    FlatCase{"marks_at_paragraph_edges", "{\\rtf1 {\\*\\bkmkstart A:1}one\\par{\\*\\bkmkend A:1}two{\\*\\bkmkstart B}"
                                         "\\par{\\*\\bkmkend B}}", true},
    FlatCase{"nested_touching_and_empty_marks", "{\\rtf1 {\\*\\bkmkstart A}a{\\*\\bkmkstart A}b{\\*\\bkmkend A}"
                                                "{\\*\\bkmkend A}{\\*\\bkmkstart B}{\\*\\bkmkend B}{\\*\\bkmkstart C}c}", true},
    FlatCase{"bookmark_name_with_escapes", "{\\rtf1 {\\*\\bkmkstart A\\'a6\\u1071?\\tab{\\v x}}t{\\*\\bkmkend A\\'a6\\u1071?\\tab{\\v x}}}",
             true},
    FlatCase{"bookmark_inside_a_skipped_group", "{\\rtf1 a{\\footnote{\\*\\bkmkstart A}b}c}", true},
    FlatCase{"unicode_and_fallbacks", "{\\rtf1 \\uc2\\u1055\\'3f\\'3f{\\uc0\\u233 }\\u-4064?\\u0 \\u70000?}", true},
    FlatCase{"code_pages", "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 A;}{\\f1\\fcharset128 M;}{\\f2\\fcharset2 Symbol;}}"
                           "\\f0\\'c0{\\f1\\'82\\'a0\\'82}{\\f2\\'b7}\\'e9}", true},
    FlatCase{"font_named_by_a_tab_only", "{\\rtf1{\\fonttbl{\\f1\\fcharset204 \\tab}}\\f1\\'c0}", true},
    FlatCase{"special_characters", "{\\rtf1 \\~\\-\\_\\emdash\\lquote\\zwj\\{\\}\\\\}", true},
    FlatCase{"destinations_passed_over", "{\\rtf1{\\*\\generator g;}{\\info{\\title t}}{\\header h}{\\footnote f}"
                                         "{\\*\\unknown u}{\\nonshppict{\\pict\\wmetafile8 00}}text}", true},
    FlatCase{"object_and_shape_results_are_text", "{\\rtf1{\\object{\\*\\objdata 01}{\\result r}}{\\shp{\\*\\shpinst s}"
                                                  "{\\shprslt t}}}", true},
    FlatCase{"field_result_without_a_field", "{\\rtf1 {\\fldrslt shown}{\\fldinst hidden}}", true},
    FlatCase{"cell_and_row_marks_outside_a_table", "{\\rtf1 a\\cell b\\row c\\nestrow d\\page e\\sect f}", true},
    FlatCase{"list_marks_of_a_list_table", "{\\rtf1" + ListTable + "{\\listtext\\'95\\tab}\\ls1 item\\par}", true},
    FlatCase{"list_marks_without_a_list_table", "{\\rtf1{\\pntext 1.\\tab}item\\par}", true},
    FlatCase{"hidden_switched_off_before_any_text", "{\\rtf1 \\v\\v0 a{\\v}b\\v\\plain c}", true},
    FlatCase{"blanks_after_the_end", "{\\rtf1 a}  \r\n", true},
    FlatCase{"a_closing_brace_too_many_at_the_end", "{\\rtf1 a}}", true},
    FlatCase{"source_line_break_after_a_backslash", "{\\rtf{t\\\n}}", true},
    FlatCase{"source_line_breaks_after_text_and_escapes", "{\\rtf1 a{\\b b}c\\'e9\\\n\\\r d\\line e\\\n}", true},
    FlatCase{"text_before_a_star_that_skips_its_group", "{\\rtf1 a{e\\*6}b{\\f0 c\\'e9\\*\\'e9}d}", true},
    FlatCase{"line_separator_character", "{\\rtf1 a\\u8232?b}", true},
    FlatCase{"object_character_in_the_text", "{\\rtf1 a\\u-4=b}", true},
    // Read into the model: objects, frames, characters that become paragraph ends, and incomplete text.
    FlatCase{"not_rtf", "plain text", false},
    FlatCase{"html", "<html><body>x</body></html>", false},
    FlatCase{"hidden_text", "{\\rtf1 a{\\v b}c}", false},
    FlatCase{"field", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}}", false},
    FlatCase{"picture", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", false},
    FlatCase{"shape_picture", "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e47}}b}", false},
    FlatCase{"table", "{\\rtf1 \\trowd\\cellx1000\\intbl a\\cell\\row}", false},
    FlatCase{"carriage_return_escape", "{\\rtf1 a\\'0db}", false},
    FlatCase{"line_feed_character", "{\\rtf1 a\\u10?b}", false},
    FlatCase{"paragraph_separator_character", "{\\rtf1 a\\u8233?b}", false},
    FlatCase{"frame_character", "{\\rtf1 a\\u-560?b}", false},
    FlatCase{"mark_character_in_the_text", "{\\rtf1 a\\'02b}", false},
    FlatCase{"broken_escape", "{\\rtf1 a\\'zzb}", false},
    FlatCase{"unclosed_group", "{\\rtf1 {a}", false},
    FlatCase{"text_after_the_end", "{\\rtf1 a}b", false},
    FlatCase{"group_after_the_end", "{\\rtf1 a}{b}", false},
    FlatCase{"cut_binary_data", "{\\rtf1 a\\bin10 xy}", false},
    FlatCase{"cut_control_word", "{\\rtf1 a}\\", false},
    FlatCase{"nested_too_deeply", "{\\rtf1 " + QByteArray(600, '{') + "a" + QByteArray(600, '}') + "}", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FlatDocument, ReadsMadeDocumentsAsTheModelDoes)
{
    // The made documents must all be answered flat, since a refusal fails the test just as a
    // difference does.
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        const QByteArray rtf = CodedRtfMaker::Document(seed);
        EXPECT_TRUE(ExpectSameAsModel(rtf)) << rtf.constData();
        // Stops at the first seed that fails, whether through a refusal or a comparison inside the
        // helper, so the log shows one document and its seed instead of up to 300.
        if (testing::Test::HasFailure())
            return;
    }
}

// The text passes through WriteRtf first, so a change in what the writer emits can fail this test
// with both readers untouched.
TEST(FlatDocument, ReadsWhatTheWriterWritesAsTheModelDoes)
{
    RichTextDocument document;
    BuildDocument(&document, u"[A:1>one two<A:1]|[B:2>|three\u2028four\tfive<B:2]|[C:3><C:3]six|"_s);
    EXPECT_TRUE(ExpectSameAsModel(WriteRtf(&document)));
    // Hidden text and pictures come back as what they are: the model reads them.
    BuildDocument(&document, u"a{v:secret}b{img}c"_s);
    EXPECT_FALSE(ExpectSameAsModel(WriteRtf(&document)));
}

// Fixtures may hold content that the flat reading declines, so the answer is dropped and only
// differences from the model count as failures.
TEST(FlatDocument, ReadsTheRtfFixturesAsTheModelDoes)
{
    const QDir data(TestDataFolder());
    int fixtures = 0;
    for (QDirIterator it(data.path(), {u"*.rtf"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        (void)ExpectSameAsModel(ReadFixture(path));
        ++fixtures;
    }
    // Without this check a wrong or empty data folder would let the test pass with nothing read.
    EXPECT_GT(fixtures, 0);
}

} // namespace
