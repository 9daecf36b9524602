/*
 * Checks the coded segment report from its option switches to the finished document. One group of
 * tests builds whole reports from the same three sample hits and compares the paragraphs as short
 * strings, so order, alignment and indent are checked together. Others look at the reference line
 * by itself, at the character formats the writer applies, at a picture that has to survive into
 * RTF, and at options written to an INI section and read back. The parameterised tests take their
 * expected results from tables, where a new case is one more entry.
 */
#include "analysis/coded_segment_report.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/page_setup.h"
#include "platform/richtext/rtf_writer.h"
#include "store/ini_file.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A paragraph as "<alignment><indent in twips>:<text>", L, C, R or J; a picture reads "[picture]".
QStringList Paragraphs(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The tests run from centre to justify, and a block with no alignment set falls through to
        // L.
        const Qt::Alignment alignment = block.blockFormat().alignment();
        const QChar side = alignment & Qt::AlignHCenter ? u'C'
                           : alignment & Qt::AlignRight ? u'R'
                           : alignment & Qt::AlignJustify ? u'J'
                                                          : u'L';
        // Qt stores an inline picture as one object replacement character, which would be
        // unreadable in a failure message.
        QString text = block.text();
        text.replace(QChar::ObjectReplacementCharacter, u"[picture]"_s);
        // A point has 20 twips, so a left margin of 25 is listed as 500. Rounding keeps a
        // fractional margin from spoiling the comparison.
        lines.append(side + QString::number(qRound(block.blockFormat().leftMargin() * 20)) + u':' + text);
    }
    return lines;
}

// The case name is padded with blanks on purpose: the expected references read "CASE: Ann", so the
// report has to trim it. A hit without a comment must produce no NOTE paragraph.
ReportHit Hit(const QString &caseName, const QString &code, const QString &text, const QString &comment = {})
{
    ReportHit hit;
    hit.caseDescription = u"  "_s + caseName + u" "_s;
    hit.code = code;
    hit.coder = u"ann"_s;
    hit.date = u"03/02/2024"_s;
    hit.variable = u"INTERVIEW"_s;
    hit.text = text;
    hit.comment = comment;
    hit.colour = QColor(0, 128, 0);
    return hit;
}

// Two neighbouring hits of Ann and one of Bob give grouping something to join and something to
// keep apart. Only the first hit has a comment, so a single run shows a segment with a note and
// segments without one.
ReportInput ThreeHits()
{
    ReportInput input;
    // The bold tags must not reach the text: the title is expected as "Codes: [Stress]".
    input.title = u"<B>Codes:</B> [Stress]"_s;
    input.hits = {Hit(u"Ann"_s, u"Stress"_s, u"one"_s, u"why"_s), Hit(u"Ann"_s, u"Stress"_s, u"two"_s),
                  Hit(u"Bob"_s, u"Stress"_s, u"three"_s)};
    return input;
}

// One combination of layout, grouping and comments with the complete list of paragraphs it must
// give, in the notation of Paragraphs. Empty paragraphs are listed too, because spacing is part of
// the layout.
struct LayoutCase
{
    const char *name;
    int layout;
    bool group;
    bool comments;
    QStringList paragraphs;
};

class ReportLayoutTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(ReportLayoutTest, WritesReferencesAndSegmentsInTheLayoutsOrder)
{
    ReportOptions options;
    options.caseLabel = true;
    options.layout = GetParam().layout;
    options.groupSegments = GetParam().group;
    options.comments = GetParam().comments;
    QTextDocument document;
    BuildCodedSegmentReport(ThreeHits(), options, &document);
    EXPECT_EQ(Paragraphs(document), GetParam().paragraphs);
    // Building the report inserts a lot of text, which marks a QTextDocument as modified; the flag
    // has to be cleared by the end.
    EXPECT_FALSE(document.isModified());
}

// Layout 0 puts the reference at indent 0 above segments at 500, layout 1 puts the segment first
// and the reference right-aligned below it. Grouped, Ann's two segments share one reference and
// are parted by "-----"; in layout 1 that reference follows the last segment of the group. The
// note is indented 800 in layout 0 and 300 in layout 1. Layout 1 ends with an empty paragraph,
// layout 0 does not.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportLayoutTest,
    testing::Values(
        LayoutCase{"reference_first_grouped", 0, true, false,
                   {u"C0:Codes: [Stress]"_s, u"J0:"_s, u"J0:CASE: Ann"_s, u"J500:"_s, u"J500:one"_s, u"J500:-----"_s,
                    u"J500:two"_s, u"J300:"_s, u"J0:CASE: Bob"_s, u"J500:"_s, u"J500:three"_s}},
        LayoutCase{"reference_first_each_with_comment", 0, false, true,
                   {u"C0:Codes: [Stress]"_s, u"J0:"_s, u"J0:CASE: Ann"_s, u"J500:"_s, u"J500:one"_s, u"J800:NOTE: why"_s,
                    u"J300:"_s, u"J300:"_s, u"J0:CASE: Ann"_s, u"J500:"_s, u"J500:two"_s, u"J300:"_s, u"J0:CASE: Bob"_s,
                    u"J500:"_s, u"J500:three"_s}},
        LayoutCase{"segment_first_each", 1, false, false,
                   {u"C0:Codes: [Stress]"_s, u"J0:"_s, u"J0:one"_s, u"R0:CASE: Ann"_s, u"J0:"_s, u"J0:two"_s,
                    u"R0:CASE: Ann"_s, u"J0:"_s, u"J0:three"_s, u"R0:CASE: Bob"_s, u"J0:"_s}},
        LayoutCase{"segment_first_grouped_with_comment", 1, true, true,
                   {u"C0:Codes: [Stress]"_s, u"J0:"_s, u"J0:one"_s, u"J300:"_s, u"J300:NOTE: why"_s, u"J0:-----"_s,
                    u"J0:two"_s, u"R0:CASE: Ann"_s, u"J0:"_s, u"J0:three"_s, u"R0:CASE: Bob"_s, u"J0:"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

// The options and input facts for one reference, with the exact string expected. The number of
// codes matters only as one or more than one.
struct ReferenceCase
{
    const char *name;
    ReportOptions options;
    int codes;
    bool severalDocumentVariables;
    QString reference;
};

class ReportReferenceTest : public testing::TestWithParam<ReferenceCase>
{
};

// Switches on the named options through member pointers and leaves the others at their defaults,
// so a table entry names just what it is about.
ReportOptions With(std::initializer_list<bool ReportOptions::*> flags)
{
    ReportOptions options;
    for (bool ReportOptions::*flag : flags)
        options.*flag = true;
    return options;
}

// The condition, the added variable and its value are filled in for every case, so a case that
// does not ask for them also proves that they stay out of the reference.
TEST_P(ReportReferenceTest, ShowsWhatTheOptionsChoose)
{
    ReportInput input = ThreeHits();
    input.manyCodes = GetParam().codes > 1;
    input.severalDocumentVariables = GetParam().severalDocumentVariables;
    input.conditionTitle = u"Near"_s;
    input.hits[0].condition = u"Managers"_s;
    input.addedVariables = {u"AGE"_s};
    // Values are matched to the added variables by position: "41" belongs to "AGE" and is shown as
    // "AGE: 41".
    input.hits[0].addedValues = {u"41"_s};
    EXPECT_EQ(ReportReference(input, GetParam().options, 0), GetParam().reference);
}

// Code, coder and date share one line with four blanks between them, while condition, variable and
// added values take a line each. The gap belongs between two parts, so a coder alone starts
// without it. With manyCodes set, the code name appears only if the input has more than one code.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportReferenceTest,
    testing::Values(
        ReferenceCase{"case_only", With({&ReportOptions::caseLabel}), 1, true, u"CASE: Ann"_s},
        ReferenceCase{"code_coder_date_one_line",
                      With({&ReportOptions::codeName, &ReportOptions::coder, &ReportOptions::codingDate}), 1, true,
                      u"CODE: Stress    CODER: ann    DATE: 03/02/2024"_s},
        ReferenceCase{"coder_without_code_has_no_gap", With({&ReportOptions::coder}), 1, true, u"CODER: ann"_s},
        ReferenceCase{"single_code_hidden_when_many_asked", With({&ReportOptions::codeName, &ReportOptions::manyCodes}),
                      1, true, QString()},
        ReferenceCase{"two_codes_shown_when_many_asked", With({&ReportOptions::codeName, &ReportOptions::manyCodes}), 2,
                      true, u"CODE: Stress"_s},
        ReferenceCase{"condition_variable_and_added", With({&ReportOptions::conditions, &ReportOptions::documentVariable,
                                                            &ReportOptions::variables}),
                      1, true, u"NEAR: Managers\nVARIABLE: INTERVIEW\nAGE: 41"_s},
        ReferenceCase{"single_document_variable_never_named", With({&ReportOptions::documentVariable}), 1, false,
                      QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReportWriter, TitleAfterClearIsBoldCentredArialAndKind4CentresTheLastParagraph)
{
    QTextDocument document;
    ReportWriter writer(&document);
    writer.ClearText();
    writer.AddTitle(u"Title"_s);
    const QTextBlock title = document.begin();
    EXPECT_EQ(title.text(), u"Title"_s);
    EXPECT_TRUE(title.blockFormat().alignment() & Qt::AlignHCenter);
    const QTextCharFormat format = title.begin().fragment().charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(format.fontPointSize(), 12);
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), u"Arial"_s);
    const PageSetup setup = DocumentPageSetup(&document);
    EXPECT_EQ(setup.marginLeft, 720);
    EXPECT_EQ(setup.marginBottom, 720);

    writer.AddText(u"body"_s, 300, Qt::red);
    // AppendText continues the paragraph begun by AddText. Alignment belongs to the whole block,
    // so kind 4 centres "body" as well, while its size of 14 is checked on the appended run.
    writer.AppendText(u" big"_s, 4);
    const QTextBlock body = document.lastBlock();
    EXPECT_EQ(body.text(), u"body big"_s);
    EXPECT_TRUE(body.blockFormat().alignment() & Qt::AlignHCenter);
    QTextCursor last(body);
    // A cursor reports the format of the character before it, so the end of the block yields the
    // format of " big".
    last.movePosition(QTextCursor::EndOfBlock);
    EXPECT_EQ(last.charFormat().fontPointSize(), 14);
    // The switch is off: the colour argument is ignored, the body stays black.
    QTextCursor first(body);
    first.movePosition(QTextCursor::Right);
    EXPECT_EQ(first.charFormat().foreground().color(), QColor(Qt::black));
}

TEST(ReportWriter, CodeColoursColourSegmentsAndKeepLabelsOfTheirParagraph)
{
    for (const bool colours : {false, true}) {
        SCOPED_TRACE(colours);
        ReportInput input = ThreeHits();
        input.codeColours = colours;
        ReportOptions options;
        options.caseLabel = true;
        QTextDocument document;
        BuildCodedSegmentReport(input, options, &document);
        // The blocks are copied to a list to be reached by index: title, empty line, reference,
        // empty line, first segment. The assertion on "one" stops the test if that order shifts.
        const QList<QTextBlock> blocks = [&] {
            QList<QTextBlock> list;
            for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
                list.append(b);
            return list;
        }();
        const QTextBlock segment = blocks.at(4);
        ASSERT_EQ(segment.text(), u"one"_s);
        EXPECT_EQ(segment.begin().fragment().charFormat().foreground().color(), colours ? QColor(0, 128, 0) : QColor(Qt::black));
        // The reference: label bold, value not; both blue unless the code colours are on.
        const QTextBlock reference = blocks.at(2);
        // A fragment is a stretch of text with one character format, so a bold label followed by a
        // plain value gives two runs.
        QList<QTextCharFormat> runs;
        for (auto it = reference.begin(); !it.atEnd(); ++it)
            runs.append(it.fragment().charFormat());
        ASSERT_EQ(runs.size(), colours ? 2 : 2);
        EXPECT_EQ(runs.at(0).fontWeight(), QFont::Bold);
        EXPECT_EQ(runs.at(1).fontWeight(), QFont::Normal);
        // Comparing the two truth values covers both passes: the value must be blue with the
        // switch off and must not be blue with it on.
        EXPECT_EQ(runs.at(1).foreground().color() == ReportWriter::ReportBlue(), !colours);
    }
}

TEST(CodedSegmentReport, PictureHitTravelsInTheDocumentAndIntoItsRtf)
{
    ReportInput input = ThreeHits();
    QImage area(40, 30, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    area.fill(Qt::darkCyan);
    input.hits[1].picture = true;
    input.hits[1].image = area;
    QTextDocument document;
    BuildCodedSegmentReport(input, ReportOptions{}, &document);
    const QStringList paragraphs = Paragraphs(document);
    EXPECT_TRUE(paragraphs.contains(u"J500:[picture]"_s)) << paragraphs.join(u" | "_s).toStdString();
    const QByteArray rtf = SaveDocument(&document, DocumentFormat::Rtf);
    EXPECT_TRUE(rtf.contains("\\pict")) << "the picture is written into the saved report";
    // The hit after the picture must still be written, so the picture may not cut the report
    // short.
    EXPECT_TRUE(rtf.contains("three"));
}

TEST(ReportOptionsFile, MissingKeysKeepTheRunsValuesButTheCaseLabelAndTheSectionReadsBack)
{
    IniFile ini;
    ReportOptions options;
    options.coder = true;
    // Both starting values are the opposite of what a plain reset would leave, so the two rules
    // for missing keys can be told apart.
    options.caseLabel = false;
    ReadReportOptions(ini, options);
    EXPECT_TRUE(options.caseLabel) << "a missing Case Label reads true";
    EXPECT_TRUE(options.coder) << "other missing keys leave the value of the run";

    ReportOptions written = With({&ReportOptions::codeName, &ReportOptions::groupSegments, &ReportOptions::comments});
    written.layout = 1;
    ASSERT_TRUE(WriteReportOptions(ini, written));
    EXPECT_EQ(ini.readString(u"REPORT"_s, u"Group segments"_s), u"1"_s);
    ReportOptions read;
    ReadReportOptions(ini, read);
    // The case label is off in the written options and a missing key reads as true, so the
    // equality holds only if the false value is stored explicitly.
    EXPECT_EQ(read, written);
}

} // namespace
