/*
 * Checks paragraph borders, lists, tab stops and indents in three ways: through RTF written and
 * read back, through RTF as other programs write and read it, and through the pixels painted for
 * them. The round-trip cases build a document from a short notation, format it with the Apply
 * functions, and compare ParagraphsOf for the original and the copy. The painting tests draw
 * decorations into a white image and look for dark pixels where the layout puts the paragraph.
 * Tests that need unrtf or LibreOffice skip themselves when the program is not installed.
 */
#include "platform/richtext/paragraph_formats.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "richtext_test_support.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each paragraph's borders, list, tabs and indent, in words a failure message shows.
QStringList ParagraphsOf(const QTextDocument *document)
{
    QStringList out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString line = DescribeBlock(block);
        const QTextBlockFormat format = block.blockFormat();
        const ParagraphBorder border = BlockBorder(format);
        // Without sides the style, width, space and colour are left out, so a removed border reads
        // the same as one that was never set.
        if (border.sides) {
            line += u" border %1 style %2 width %3 space %4 colour %5"_s.arg(border.sides)
                        .arg(int(border.style))
                        .arg(border.widthTwips)
                        .arg(border.spaceTwips)
                        .arg(border.color.isValid() ? border.color.name() : u"auto"_s);
        }
        if (const QTextList *list = block.textList()) {
            line += u" list %1 level %2 item %3 of %4"_s.arg(int(list->format().style()))
                        .arg(list->format().indent())
                        .arg(list->itemNumber(block) + 1)
                        .arg(list->count());
            // Numbered styles also show the item's text, such as "(1)", so a lost prefix or a
            // restarted count makes the comparison fail.
            if (IsNumberedListStyle(list->format().style()))
                line += u" \""_s + list->itemText(block) + u'"';
        }
        for (const TabStop &stop : BlockTabStops(format))
            line += u" tab %1@%2 leader %3"_s.arg(int(stop.type)).arg(stop.position, 0, 'f', 1).arg(int(stop.leader));
        if (format.leftMargin() != 0)
            line += u" left %1"_s.arg(format.leftMargin(), 0, 'f', 1);
        out << line;
    }
    return out;
}

// Positions count characters, with one more for each paragraph break: in "One|Two|Three", Two
// starts at 4 and Three at 8, so 4 to 9 touches both. Equal ends give a plain cursor with no
// selection.
QTextCursor Select(QTextDocument *document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
}

struct FormatCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char *name;
    // Serves twice: the document is built from it, and after formatting Describe must still give
    // the same string, which shows that text and marks were left alone.
    QString document;   // in the notation of richtext_test_support.h
    std::function<void(QTextDocument *)> format;
};

class ParagraphFormatRoundTrip : public testing::TestWithParam<FormatCase> {};

// Formats set through the Apply functions survive RTF written and read back, marks in place.
TEST_P(ParagraphFormatRoundTrip, SurvivesWritingAndReading)
{
    RichTextDocument document;
    BuildDocument(&document, GetParam().document);
    // Listed before the formatting, so that the same list can be held against the formatted
    // document and against the one read back.
    const QList<TextMark> marks = ListMarks(&document, MarkKind::Bookmark);
    GetParam().format(&document);
    EXPECT_EQ(ListMarks(&document, MarkKind::Bookmark), marks) << "formatting moved no mark";
    EXPECT_EQ(Describe(&document), GetParam().document);

    const QByteArray rtf = WriteRtf(&document);
    RichTextDocument back;
    const RtfReadResult result = ReadRtf(rtf, &back);
    // An incomplete read ends the test here, since the comparisons below would just repeat that
    // failure in a less readable form.
    ASSERT_TRUE(result.complete) << result.message.toStdString();
    EXPECT_EQ(ParagraphsOf(&back), ParagraphsOf(&document)) << rtf.toStdString();
    EXPECT_EQ(ListMarks(&back, MarkKind::Bookmark), marks);
    // Written again, the text is the same: nothing drifts from one save to the next.
    EXPECT_EQ(WriteRtf(&back), rtf);
}

// Width and space are in twips, 20 to the point, so the defaults are 0.75 and 1 point. The default
// colour is an invalid QColor, which ParagraphsOf shows as "auto".
ParagraphBorder Border(int sides, ParagraphBorder::Style style = ParagraphBorder::Style::Single, int width = 15,
                       int space = 20, QColor color = QColor())
{
    ParagraphBorder border;
    border.sides = sides;
    border.style = style;
    border.widthTwips = width;
    border.spaceTwips = space;
    border.color = color;
    return border;
}

INSTANTIATE_TEST_SUITE_P(Rtf, ParagraphFormatRoundTrip, testing::Values(
    FormatCase{"box", u"One [A>coded<A] line|Two"_s, [](QTextDocument *d) {
        // The range lies inside the first paragraph. A border belongs to the block's format, so
        // touching part of the paragraph is enough.
        QTextCursor c = Select(d, 0, 2);
        ApplyParagraphBorder(c, Border(BorderBox));
    }},
    FormatCase{"sides_style_width_space_colour", u"One|Two|Three"_s, [](QTextDocument *d) {
        QTextCursor c = Select(d, 4, 9);   // the second and third paragraphs
        ApplyParagraphBorder(c, Border(BorderTop | BorderLeft, ParagraphBorder::Style::Double, 30, 80, QColor(200, 0, 0)));
    }},
    FormatCase{"every_style", u"a|b|c|d|e"_s, [](QTextDocument *d) {
        // n picks both the style and the width: the five paragraphs take the style values 0 to 4
        // and the widths 10, 15, 20, 25 and 30.
        int n = 0;
        for (QTextBlock block = d->begin(); block.isValid(); block = block.next(), ++n) {
            QTextCursor c(block);
            ApplyParagraphBorder(c, Border(BorderBottom, ParagraphBorder::Style(n), 10 + n * 5));
        }
    }},
    FormatCase{"border_removed", u"One|Two"_s, [](QTextDocument *d) {
        QTextCursor c = Select(d, 0, 5);
        ApplyParagraphBorder(c, Border(BorderBox));
        ApplyParagraphBorder(c, Border(0));
    }},
    FormatCase{"bullets_over_coded_text", u"Intro|[A>First|Second<A]|Third|After"_s, [](QTextDocument *d) {
        // With one position for each mark, 6 is the start of the second paragraph and 20 the end
        // of the third, so the list begins and ends right at the marks.
        QTextCursor c = Select(d, 6, 20);
        ApplyListStyle(c, QTextListFormat::ListDisc);
    }},
    FormatCase{"numbered_and_lettered", u"a|b|c|x|y"_s, [](QTextDocument *d) {
        // The paragraphs start at 0, 2, 4, 6 and 8. The first range ends at the start of c and the
        // second at the start of y, so the last paragraph of each is touched without any of its
        // characters being selected.
        QTextCursor numbered = Select(d, 0, 4);
        ApplyListStyle(numbered, QTextListFormat::ListDecimal);
        QTextCursor lettered = Select(d, 6, 8);
        ApplyListStyle(lettered, QTextListFormat::ListUpperAlpha, 2);
    }},
    FormatCase{"every_list_style", u"1|2|3|4|5|6|7|8"_s, [](QTextDocument *d) {
        // Indexed by paragraph, so it needs at least as many entries as the document has
        // paragraphs, here eight. The levels 1 + n % 3 run 1, 2, 3, 1, 2, 3, 1, 2, which puts
        // neighbours at different depths.
        const QTextListFormat::Style styles[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                 QTextListFormat::ListSquare, QTextListFormat::ListDecimal,
                                                 QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
                                                 QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
        int n = 0;
        for (QTextBlock block = d->begin(); block.isValid(); block = block.next(), ++n) {
            QTextCursor c(block);
            ApplyListStyle(c, styles[n], 1 + n % 3);
        }
    }},
    FormatCase{"list_numbering_runs_on_past_a_plain_paragraph", u"a|b|plain|c"_s, [](QTextDocument *d) {
        // The list goes on all four paragraphs first and then comes off the third, where position
        // 5 lies inside "plain". That way a, b and c share one list and c is its item 3, where two
        // separate lists would start again at 1.
        QTextCursor c = Select(d, 0, 10);
        ApplyListStyle(c, QTextListFormat::ListDecimal);
        QTextCursor plain = Select(d, 5, 5);
        ApplyListStyle(plain, std::nullopt);
    }},
    FormatCase{"list_with_a_left_indent_and_a_border", u"a|b"_s, [](QTextDocument *d) {
        QTextCursor c = Select(d, 0, 3);
        // The indent is set before the list and the border, so both are applied to a paragraph
        // that already has a left margin of its own.
        QTextBlockFormat indent;
        indent.setLeftMargin(30);
        ApplyParagraphFormat(c, indent);
        ApplyListStyle(c, QTextListFormat::ListSquare);
        ApplyParagraphBorder(c, Border(BorderBox, ParagraphBorder::Style::Dotted));
    }},
    FormatCase{"tabs_with_leaders", u"Name\tPage\tTotal\t3.5"_s, [](QTextDocument *d) {
        QTextCursor c(d);
        // The stops are given out of order, 300 before 200. ParagraphsOf prints them in the order
        // BlockTabStops returns, so a change of order between the original and the copy would show
        // as well.
        ApplyTabStops(c, {TabStop{96, QTextOption::LeftTab, TabLeader::None},
                          TabStop{300, QTextOption::RightTab, TabLeader::Dots},
                          TabStop{200, QTextOption::CenterTab, TabLeader::Hyphens},
                          TabStop{400, QTextOption::DelimiterTab, TabLeader::Underline},
                          TabStop{500, QTextOption::LeftTab, TabLeader::ThickLine},
                          TabStop{600, QTextOption::LeftTab, TabLeader::Equals}});
    }},
    FormatCase{"tabs_without_leaders", u"a\tb|c"_s, [](QTextDocument *d) {
        // The range takes in "c", which has no tab character: stops belong to the paragraph's
        // format and must survive even where the text makes no use of them.
        QTextCursor c = Select(d, 0, 5);
        ApplyTabStops(c, {TabStop{144, QTextOption::RightTab, TabLeader::None}});
    }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ParagraphFormats, ReadsTheListsAndBordersOfOtherWriters)
{
    // As a common word processor writes them: a symbol-font bullet, the \listtext fallback before the
    // paragraph's list words, numbers with a prefix, borders of a table cell that are not the paragraph's.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times;}{\\f3\\fcharset2 Symbol;}}{\\colortbl;\\red0\\green0\\blue255;}"
        "{\\*\\listtable{\\list\\listtemplateid7{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext\\leveltemplateid5"
        "\\'01\\u-3913 ?;}{\\levelnumbers;}\\f3\\fi-360\\li720}{\\listname ;}\\listid11}"
        "{\\list\\listtemplateid8{\\listlevel\\levelnfc0{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}\\fi-360\\li720}"
        "\\listid12}}{\\*\\listoverridetable{\\listoverride\\listid11\\listoverridecount0\\ls1}"
        "{\\listoverride\\listid12\\listoverridecount0\\ls2}}\n"
        "\\pard{\\listtext\\f3 \\'b7\\tab}\\ls1\\fi-360\\li720 Apples\\par\n"
        "{\\listtext\\f3 \\'b7\\tab}Pears\\par\n"
        "\\pard\\ls2\\fi-360\\li720{\\pntext (1)\\tab}Numbered\\par\n"
        "\\pard\\brdrt\\brdrdb\\brdrw20\\brsp60\\brdrcf1\\brdrb\\brdrdb\\brdrw20\\brsp60\\brdrcf1 Boxed\\par\n"
        "\\trowd\\clbrdrt\\brdrs\\brdrw10\\cellx2000\\pard\\intbl Cell\\cell\\row\n"
        "\\pard Plain\\par}";
    RichTextDocument document;
    const RtfReadResult result = ReadRtf(rtf, &document);
    ASSERT_TRUE(result.complete) << result.message.toStdString();
    const QStringList paragraphs = ParagraphsOf(&document);
    // Guards the at() calls below, which must not go past the end of the list. More than six is
    // accepted, since a closing \par can leave an empty paragraph behind.
    ASSERT_GE(paragraphs.size(), 6) << paragraphs.join(u'\n').toStdString();
    // -1 is Qt's ListDisc. The paragraph reaches it from \ls1 through the override to list 11, and
    // the \listtext fallback must not turn up in front of "Apples".
    EXPECT_EQ(paragraphs.at(0), u"Apples list -1 level 1 item 1 of 2 left 24.0"_s);
    // Pears has no \ls of its own: paragraph properties last until the next \pard, so it joins the
    // list of Apples as item 2.
    EXPECT_EQ(paragraphs.at(1), u"Pears list -1 level 1 item 2 of 2 left 24.0"_s);
    // -4 is Qt's ListDecimal. The brackets come from the level's text, a "(" and a ")" around the
    // number's place, and not from the \pntext group, which is dropped.
    EXPECT_EQ(paragraphs.at(2), u"Numbered list -4 level 1 item 1 of 1 \"(1)\" left 24.0"_s);
    // Top and bottom together make the 3, and \brdrdb gives style 2. \brdrcf1 is the blue entry of
    // the colour table, whose entry 0 is the empty one before the first semicolon.
    EXPECT_EQ(paragraphs.at(3), u"Boxed border 3 style 2 width 20 space 60 colour #0000ff"_s);
    EXPECT_FALSE(paragraphs.join(u'\n').contains(u"Cell border"_s)) << "a cell's border is not its paragraph's";
    // Matches a whole entry, so the last \pard must have cleared list, border and indent; a
    // leftover would add words after "Plain".
    EXPECT_TRUE(paragraphs.contains(u"Plain"_s)) << paragraphs.join(u'\n').toStdString();
}

TEST(ParagraphFormats, WithoutAListTableTheFallbackMarksStayText)
{
    // An old writer's numbering: no list table, so the marks are all a reader has.
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi{\\pntext 1.\\tab}First\\par{\\pntext 2.\\tab}Second\\par}", &document).ok);
    // The bar at the end is the empty paragraph opened by the last \par.
    EXPECT_EQ(Describe(&document), u"1.\tFirst|2.\tSecond|"_s);
}

// Other readers see the text and the bullets: unrtf knows no lists and reads the fallback marks.
TEST(ParagraphFormats, UnrtfReadsTheTextAndTheBullets)
{
    const QString unrtf = QStandardPaths::findExecutable(u"unrtf"_s);
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed (scripts/install-deps.sh installs it)";
    RichTextDocument document;
    BuildDocument(&document, u"Boxed [A>text<A] here|First item|Second item|1st|2nd"_s);
    // A cursor made from a block has no selection, so the border goes to the first paragraph
    // alone.
    QTextCursor box(document.begin());
    ApplyParagraphBorder(box, Border(BorderBox));
    // With one position for each mark, the items start at 18 and 29 and the numbered paragraphs at
    // 41 and 45. So 20 to 40 touches the two bullets and 42 to 48 the two numbers.
    QTextCursor bullets = Select(&document, 20, 40);
    ApplyListStyle(bullets, QTextListFormat::ListDisc);
    QTextCursor numbers = Select(&document, 42, 48);
    ApplyListStyle(numbers, QTextListFormat::ListDecimal);
    QTextCursor tabs(document.begin());
    ApplyTabStops(tabs, {TabStop{200, QTextOption::RightTab, TabLeader::Dots}});

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(u"formats.rtf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteRtf(&document));
    // Closing flushes QFile's buffer, so that unrtf finds the whole text on disk.
    file.close();
    QProcess process;
    process.start(unrtf, {u"--html"_s, file.fileName()});
    ASSERT_TRUE(process.waitForFinished(300000));
    // The text without its markup: unrtf gives each run its own span.
    const QString html = QString::fromUtf8(process.readAllStandardOutput()).remove(QRegularExpression(u"<[^>]*>"_s));
    for (const QString &text : {u"Boxed text here"_s, u"First item"_s, u"Second item"_s, u"1st"_s, u"2nd"_s})
        EXPECT_TRUE(html.contains(text)) << text.toStdString() << "\n" << html.toStdString();
    // Removing the tags leaves entities as they are, so a bullet is still spelled out. Two items
    // must give exactly two; more would mean that marks were doubled.
    EXPECT_EQ(html.count(u"&bull;"_s), 2) << html.toStdString();
    // The dot matters: "1st" and "2nd" hold the digits too, but not "1." or "2.".
    EXPECT_TRUE(html.contains(u"1."_s) && html.contains(u"2."_s)) << html.toStdString();
}

// The borders are drawn where the paragraph is: a bordered paragraph darkens pixels around its text,
// a plain one none; two paragraphs with the same border share one box.
TEST(ParagraphFormats, BordersAreDrawnAroundTheirParagraphs)
{
    RichTextDocument document;
    document.setTextWidth(400);
    BuildDocument(&document, u"Plain paragraph|Boxed one|Boxed two|Plain again"_s);
    // Boxed one starts at 16 and Boxed two at 26, so the range begins inside the one and ends
    // inside the other.
    QTextCursor boxed = Select(&document, 17, 30);
    ApplyParagraphBorder(boxed, Border(BorderBox, ParagraphBorder::Style::Single, 30, 40));

    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Decorations are painted without the text, so a dark pixel in this image comes from a border.
    PaintParagraphDecorations(painter, &document, QRectF(0, 0, 400, 200));
    painter.end();
    // Walks n blocks from the start without checking for the end, so n must stay below the four
    // paragraphs built above. The rectangle is in document coordinates, which match the image's
    // because the painter has no transform.
    const auto blockRect = [&](int n) {
        QTextBlock block = document.begin();
        while (n--)
            block = block.next();
        return document.documentLayout()->blockBoundingRect(block);
    };
    // Counts the rows that hold at least one dark pixel. The limits are clamped to the image's 200
    // rows, because callers may pass a range that reaches outside it, and the bottom row is not
    // included.
    const auto darkRows = [&](qreal top, qreal bottom) {
        int rows = 0;
        for (int y = std::max(0, int(top)); y < std::min(200, int(bottom)); ++y) {
            for (int x = 0; x < 400; ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    // Stops at the paragraph's centre, since the box of the next paragraph may reach up into the
    // lower half.
    EXPECT_EQ(darkRows(blockRect(0).top(), blockRect(0).center().y()), 0) << "nothing drawn by the plain paragraph";
    // The box's sides run down both boxed paragraphs without a line between them.
    EXPECT_GT(darkRows(blockRect(1).top() - 4, blockRect(2).bottom() + 4), int(blockRect(1).height()));
    // The row where the two boxed paragraphs meet, which is where a dividing line would be if each
    // had a box of its own.
    const int between = int((blockRect(1).bottom() + blockRect(2).top()) / 2);
    int darkInRow = 0;
    for (int x = 0; x < 400; ++x)
        darkInRow += qGray(image.pixel(x, between)) < 128 ? 1 : 0;
    // At 96 dots per inch 30 twips are 2 pixels, so the two sides make 4; a line across would
    // darken most of the row.
    EXPECT_LE(darkInRow, 4) << "no line between the joined paragraphs, only the two sides";
}

} // namespace

namespace {

// A leader fills the room a tab takes, on the text's baseline, from the text before it to the stop.
TEST(ParagraphFormats, TabLeadersFillTheTabsRoom)
{
    // The second round repeats the check with an indent, where a leader placed without regard to
    // the left margin would miss its tab.
    for (const qreal leftMargin : {0.0, 40.0}) {
        RichTextDocument document;
        document.setTextWidth(500);
        document.setDocumentMargin(0);
        BuildDocument(&document, u"ab\tcd"_s);
        QTextCursor cursor(&document);
        QTextBlockFormat margin;
        margin.setLeftMargin(leftMargin);
        ApplyParagraphFormat(cursor, margin);
        ApplyTabStops(cursor, {TabStop{300, QTextOption::RightTab, TabLeader::Dots}});

        QImage image(500, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintParagraphDecorations(painter, &document, QRectF(0, 0, 500, 60));
        painter.end();
        const QTextLine line = document.begin().layout()->lineAt(0);
        // Line coordinates are used directly as image coordinates. That works because this is the
        // first block and the document's margin is 0.
        const int baseline = int(line.y() + line.ascent());
        // The tab is character 2 of "ab\tcd", so its room lies between cursor positions 2 and 3.
        const qreal tabStart = line.cursorToX(2);
        const qreal tabEnd = line.cursorToX(3);
        // A tab of a few pixels would make the count of dots below meaningless. With a
        // right-aligned stop, "cd" ends at the stop and the tab takes up the rest.
        EXPECT_GT(tabEnd - tabStart, 100) << "the tab reaches the right-aligned stop";
        int dark = 0;
        int outside = 0;
        for (int x = 0; x < 500; ++x) {
            if (qGray(image.pixel(x, baseline)) < 200)
                (x > tabStart && x < tabEnd ? dark : outside) += 1;
        }
        // Dots leave gaps, so a sixth of the room is enough: a tab 240 pixels wide needs more than
        // 40 dark ones.
        EXPECT_GT(dark, (tabEnd - tabStart) / 6) << "dots along the tab, margin " << leftMargin;
        EXPECT_EQ(outside, 0) << "nothing beyond the tab, margin " << leftMargin;
    }
}

} // namespace

namespace {

// An indented paragraph's box stands around its text, the indent left outside.
TEST(ParagraphFormats, AnIndentedParagraphsBoxStartsAtItsText)
{
    RichTextDocument document;
    document.setTextWidth(400);
    document.setDocumentMargin(0);
    BuildDocument(&document, u"Indented and boxed"_s);
    QTextCursor cursor(&document);
    QTextBlockFormat indent;
    indent.setLeftMargin(80);
    ApplyParagraphFormat(cursor, indent);
    // Just the left side and no space, so the first dark pixel from the left is the border itself,
    // standing right at the indent.
    ApplyParagraphBorder(cursor, Border(BorderLeft, ParagraphBorder::Style::Single, 30, 0));
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintParagraphDecorations(painter, &document, QRectF(0, 0, 400, 60));
    painter.end();
    const int middle = int(document.documentLayout()->blockBoundingRect(document.begin()).center().y());
    // Stays -1 when no pixel is dark, which is far enough from 80 to fail the check below.
    int firstDark = -1;
    for (int x = 0; x < 400 && firstDark < 0; ++x) {
        if (qGray(image.pixel(x, middle)) < 128)
            firstDark = x;
    }
    EXPECT_NEAR(firstDark, 80, 2);
}

} // namespace

namespace {

// LibreOffice reads the lists as lists (its own bullets and numbers, not the fallback marks doubled)
// and the border as the paragraph's.
TEST(ParagraphFormats, LibreOfficeReadsTheListsAndTheBorder)
{
    const QString office = QStandardPaths::findExecutable(u"soffice"_s);
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    RichTextDocument document;
    BuildDocument(&document, u"Boxed [A>text<A]|First item|Second item|One|Two"_s);
    QTextCursor box(document.begin());
    ApplyParagraphBorder(box, Border(BorderBox));
    // With one position for each mark, the items start at 13 and 24 and the numbered paragraphs at
    // 36 and 40, so the two ranges touch two paragraphs each.
    QTextCursor bullets = Select(&document, 13, 30);
    ApplyListStyle(bullets, QTextListFormat::ListDisc);
    QTextCursor numbers = Select(&document, 37, 41);
    ApplyListStyle(numbers, QTextListFormat::ListDecimal);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(u"lists.rtf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteRtf(&document));
    file.close();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // A profile inside the temporary directory keeps the run apart from the user's own settings
    // and from a LibreOffice that is already open.
    process.start(office, {u"-env:UserInstallation=file://"_s + dir.filePath(u"profile"_s), u"--headless"_s,
                           u"--convert-to"_s, u"html"_s, u"--outdir"_s, dir.path(), file.fileName()});
    ASSERT_TRUE(process.waitForFinished(300000));
    // The converter names its output after the input, so lists.rtf becomes lists.html in the
    // output directory. A failed conversion shows up as this file not opening.
    QFile html(dir.filePath(u"lists.html"_s));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly)) << process.readAllStandardError().toStdString();
    const QString page = QString::fromUtf8(html.readAll());
    // The tags are matched without their closing bracket, so attributes do no harm. One list of
    // each kind with two items each makes the four items counted below.
    EXPECT_EQ(page.count(u"<ul"_s), 1) << page.toStdString();
    EXPECT_EQ(page.count(u"<ol"_s), 1) << page.toStdString();
    EXPECT_EQ(page.count(u"<li"_s), 4) << page.toStdString();
    EXPECT_FALSE(page.contains(u"\u2022"_s) || page.contains(u"1.\t"_s)) << "no fallback mark read as text";
    EXPECT_TRUE(page.contains(u"border"_s, Qt::CaseInsensitive)) << page.toStdString();
}

} // namespace
