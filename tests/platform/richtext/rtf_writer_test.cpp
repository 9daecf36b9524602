/*
 * Checks the RTF writer mainly by going in a circle: a document is built in memory or read from a
 * fixture, written with WriteRtf, read back with ReadRtf, and the two documents are compared.
 * Snapshot compares the description and the marks with their positions, while FormattingOf
 * compares paragraph and character formatting, so a test picks the view that can show its kind of
 * loss. A circle cannot notice a mistake that writer and reader share. Tests therefore also search
 * the written bytes for exact RTF, compare with literal descriptions, and hand one file to the
 * external program unrtf.
 */
#include "platform/richtext/rtf_writer.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "richtext_test_support.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What a round trip has to preserve, as plain values that outlive the document they were taken
// from. The defaulted comparison covers the description and both mark lists, so a mark that keeps
// its name but moves by one position makes two snapshots unequal.
struct Positions {
    QString description;
    QList<TextMark> bookmarks;
    QList<TextMark> hyperlinks;
    bool operator==(const Positions &) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison of two Positions fails, so
// it has to stay in the same namespace as the struct. A bookmark A over positions 6 to 11 prints
// as " A@6-11", and " |" closes the bookmark list and then the hyperlink list.
void PrintTo(const Positions &positions, std::ostream *os)
{
    PrintTo(positions.description, os);
    for (const QList<TextMark> *marks : {&positions.bookmarks, &positions.hyperlinks}) {
        for (const TextMark &mark : *marks)
            *os << " " << mark.name.toStdString() << "@" << mark.startPos << "-" << mark.endPos;
        *os << " |";
    }
}

// Takes bookmarks and hyperlinks separately, so a mark that came back as the other kind shows up
// in both lists.
Positions Snapshot(const QTextDocument *document)
{
    return Positions{Describe(document), ListMarks(document, MarkKind::Bookmark), ListMarks(document, MarkKind::Hyperlink)};
}

// Writes the document, reads the bytes into a fresh one and returns the snapshot of that copy,
// which the caller compares with the snapshot of the original. The bytes go out through rtf when
// it is not null, for failure messages or a second pass.
Positions RoundTrip(const QTextDocument *document, QByteArray *rtf = nullptr)
{
    const QByteArray written = WriteRtf(document);
    if (rtf)
        *rtf = written;
    RichTextDocument back;
    const RtfReadResult result = ReadRtf(written, &back);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // cannot stand in a function that returns one. After a failed read the snapshot is still
    // taken, and the comparison in the caller then shows how far the reader got.
    EXPECT_TRUE(result.complete) << result.message.toStdString();
    return Snapshot(&back);
}

// The formatting the model holds, character by character, in words a failure message can show.
QStringList FormattingOf(const QTextDocument *document)
{
    // One line for a block, then one for each text fragment in it. A fragment ends where the
    // character format changes, so even a difference in a property that is not printed here can
    // show, as a run split in two.
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        QString tabs;
        for (const QTextOption::Tab &tab : b.tabPositions())
            tabs += QString::number(tab.type) + u'@' + QString::number(tab.position, 'f', 2) + u' ';
        // Lengths are rounded to two decimals, so conversion noise below about a hundredth does
        // not count as a difference. The chained arg calls fill the lowest remaining number first,
        // so their order has to follow the numbering of the placeholders.
        lines << u"block %1 align %2 margins %3 %4 %5 %6 %7 line %8/%9 tabs %10 break %11"_s
                     .arg(block.blockNumber())
                     .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                     .arg(b.leftMargin(), 0, 'f', 2).arg(b.rightMargin(), 0, 'f', 2).arg(b.textIndent(), 0, 'f', 2)
                     .arg(b.topMargin(), 0, 'f', 2).arg(b.bottomMargin(), 0, 'f', 2)
                     .arg(b.lineHeightType()).arg(b.lineHeight(), 0, 'f', 2).arg(tabs)
                     .arg(int(b.pageBreakPolicy()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Fragments that carry an object type are passed over, which leaves lines about text
            // only. Marks are compared through Snapshot instead.
            if (f.objectType() != QTextFormat::NoObject)
                continue;
            // Weight is reduced to bold or not, with DemiBold as the limit, because RTF's \b is a
            // switch and has no finer steps. For the colours "-" means that no brush is set, which
            // keeps "no colour given" apart from an explicit black or white.
            lines << u"%1: %2 %3 w%4 i%5 u%6 s%7 v%8 fg %9 bg %10"_s
                         .arg(it.fragment().text(), f.fontFamilies().toStringList().value(0))
                         .arg(f.fontPointSize())
                         .arg(f.fontWeight() >= QFont::DemiBold)
                         .arg(f.fontItalic())
                         .arg(int(f.underlineStyle()))
                         .arg(f.fontStrikeOut())
                         .arg(int(f.verticalAlignment()))
                         .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : u"-"_s,
                              f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().name() : u"-"_s);
        }
    }
    return lines;
}

} // namespace

// Pins the bytes themselves, because a round trip would also pass with another spelling. The start
// group, the text and the end group must follow each other with nothing between them. The broken
// bar is byte A6 in Windows-1252, hence \'a6, and the header has to announce that code page for
// the escape to be read correctly.
TEST(RtfWriter, WritesBookmarksInTheFixedForm)
{
    RichTextDocument document;
    BuildDocument(&document, u"Before [Code:43831&Tulip%^a1B2c3D4e-000\u00A6>coded<Code:43831&Tulip%^a1B2c3D4e-000\u00A6] after"_s);
    const QByteArray rtf = WriteRtf(&document);
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart Code:43831&Tulip%^a1B2c3D4e-000\\'a6}coded"
                             "{\\*\\bkmkend Code:43831&Tulip%^a1B2c3D4e-000\\'a6}"))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
}

TEST(RtfWriter, EscapesNamesSoThatTheyCanBeSearchedFor)
{
    const struct {
        const char *name;
        QString in;
        QByteArray out;
    } cases[] = {
        {"broken bar", u"a\u00A6b"_s, "a\\'a6b"},
        {"dagger line break", u"a\u2020b"_s, "a\\'86b"},
        {"no-break space", u"a\u00A0"_s, "a\\'a0"},
        {"backslash and braces", u"\\{}"_s, "\\\\\\{\\}"},
        {"euro through the code page", u"\u20AC"_s, "\\'80"},
        {"latin letters", u"caf\u00E9"_s, "caf\\'e9"},
        {"beyond the code page", u"\u0436\u4E2D"_s, "\\u1078?\\u20013?"},
        {"beyond 32767 is negative", u"\uF020"_s, "\\u-4064?"},
        {"control characters", u"a\r\nb\tc\u001A"_s, "a\\'0d\\'0ab\\'09c\\'1a"},
        {"blanks stay", u" x "_s, " x "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RtfEscapedName(c.in), c.out) << c.name;

    // Every one of them is written in exactly that form and reads back unchanged, however long.
    RichTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(u"text"_s);
    QStringList names;
    for (const auto &c : cases)
        names << c.in;
    // Long enough to meet a limit on line or name length, should writer or reader apply one.
    names << QString(3000, u'n');
    for (const QString &name : std::as_const(names)) {
        // The selection is renewed on each pass so that it takes in the marks inserted before.
        // Each new bookmark thus encloses the earlier ones, and all of them span the same text.
        cursor.select(QTextCursor::Document);
        document.insertMark(cursor, MarkKind::Bookmark, name);
    }
    const QByteArray rtf = WriteRtf(&document);
    for (const QString &name : std::as_const(names)) {
        EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart " + RtfEscapedName(name) + "}")) << name.toStdString();
        EXPECT_TRUE(rtf.contains("{\\*\\bkmkend " + RtfEscapedName(name) + "}")) << name.toStdString();
    }
    // The searches above already require the 3000 letters in one piece. This one looks for a
    // carriage return directly behind the last letter or the last but one.
    EXPECT_FALSE(rtf.contains(QByteArray(2999, 'n') + "\r"));
    RichTextDocument back;
    ASSERT_TRUE(ReadRtf(rtf, &back).complete);
    QStringList expected = names;
    std::reverse(expected.begin(), expected.end());   // the last inserted is the outermost
    // Comparing the list also checks the nesting: marks that came back in another order would fail
    // even with every name intact.
    EXPECT_EQ(ListMarkNames(&back, MarkKind::Bookmark), expected);
}

TEST(RtfWriter, KeepsEveryMarkAndItsSpan)
{
    const QString cases[] = {
        u"plain [A>coded<A] text"_s,
        u"[A>a[B>b<B]c<A]"_s,
        u"[A>a[B>b<A]c<B]"_s,
        u"[A>x<A] and [A>y<A]"_s,
        u"[A>x[A>y<A]z<A]"_s,
        u"empty [A><A] here and [B><B]"_s,
        u"[A><A][B>x<B]"_s,
        u"across [A>two|paragraphs<A] end|"_s,
        u"[@http://a.org/?q=1&r=\"x\"\\y>link [A>with<A] code<@http://a.org/?q=1&r=\"x\"\\y] and [@#anchor>local<@#anchor]"_s,
        u"[A>[@u>x<@u]<A] [@u>[B>y<B]<@u]"_s,
        u"[@outer>a[@inner>b<@inner]c<@outer]"_s,
        u"[@empty><@empty]"_s,
        u"hidden {v:note}[A>{v:in}<A]"_s,
        u"kept {pict} picture"_s,
        u"|||"_s,
        u"tab\there"_s,
        u"soft\u2028break and \u00A0no-break\u00ADsoft hyphen"_s,
        u"\u0416\u0438\u0437\u043D\u044C [\u4E2D>\U0001F600.<\u4E2D] \u20AC\u2019"_s,
    };
    for (const QString &spec : cases) {
        RichTextDocument document;
        BuildDocument(&document, spec);
        // The expected side is the built document and not the spec string, so the case does not
        // depend on how Describe spells things.
        EXPECT_EQ(RoundTrip(&document), Snapshot(&document)) << spec.toStdString();
    }
}

// "<X]" closes a bookmark that was never opened and "[Y>" opens one that is never closed. Neither
// may leave a group in the RTF, while the complete pair A and the text on both sides of the
// orphans must survive.
TEST(RtfWriter, LeavesOutObjectsWithoutAPartner)
{
    RichTextDocument document;
    BuildDocument(&document, u"a<X]b[A>c<A]d[Y>e"_s);
    const QByteArray rtf = WriteRtf(&document);
    // A bookmark group ends with its name and a brace, so "X}" would match a start as well as an
    // end.
    EXPECT_FALSE(rtf.contains("X}"));
    EXPECT_FALSE(rtf.contains("Y}"));
    RichTextDocument back;
    ASSERT_TRUE(ReadRtf(rtf, &back).ok);
    EXPECT_EQ(Describe(&back), u"ab[A>c<A]de"_s);
}

TEST(RtfWriter, KeepsTheFormattingTheModelHolds)
{
    RichTextDocument document;
    QTextCursor cursor(&document);
    // Each run starts from a new format with family and size set, and then gets its one change.
    // Nothing carries over from the run before, so an attribute the writer fails to switch off
    // appears in the next run's line.
    const auto add = [&](const QString &text, const std::function<void(QTextCharFormat &)> &change) {
        QTextCharFormat format;
        format.setFontFamilies({u"DejaVu Sans"_s});
        format.setFontPointSize(12);
        change(format);
        cursor.insertText(text, format);
    };
    QTextBlockFormat first;
    first.setAlignment(Qt::AlignJustify);
    first.setLeftMargin(48);
    first.setRightMargin(24);
    // Negative, so a hanging indent: the first line starts at 48 - 12 = 36 while the following
    // lines start at 48.
    first.setTextIndent(-12);
    first.setTopMargin(6);
    first.setBottomMargin(8);
    first.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    first.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab), QTextOption::Tab(200, QTextOption::RightTab),
                           QTextOption::Tab(300, QTextOption::CenterTab)});
    cursor.setBlockFormat(first);
    add(u"plain "_s, [](QTextCharFormat &) {});
    add(u"bold "_s, [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
    add(u"italic "_s, [](QTextCharFormat &f) { f.setFontItalic(true); });
    add(u"under "_s, [](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::SingleUnderline); });
    add(u"wave "_s, [](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::WaveUnderline); });
    add(u"dotted "_s, [](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::DotLine); });
    add(u"strike "_s, [](QTextCharFormat &f) { f.setFontStrikeOut(true); });
    // RTF counts font sizes in half points, so 20.5 is a size it can hold exactly, as 41.
    add(u"big "_s, [](QTextCharFormat &f) { f.setFontPointSize(20.5); });
    add(u"serif "_s, [](QTextCharFormat &f) { f.setFontFamilies({u"DejaVu Serif"_s}); });
    // Braces and a letter outside ASCII in a font name: unescaped, they would upset the group
    // structure of the font table.
    add(u"odd{font} "_s, [](QTextCharFormat &f) { f.setFontFamilies({u"Caf\u00E9 {Sans}"_s}); });
    add(u"red "_s, [](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); });
    add(u"marked "_s, [](QTextCharFormat &f) { f.setBackground(QColor(0x80, 0xFF, 0xFF)); });
    add(u"up"_s, [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    add(u"down"_s, [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
    QTextBlockFormat second;
    second.setAlignment(Qt::AlignRight);
    // An exact height here and a minimum height in the third block. RTF uses \sl for both and
    // tells them apart by the sign, so the pair shows whether the kind of height survives along
    // with the number.
    second.setLineHeight(30, QTextBlockFormat::FixedHeight);
    second.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(second);
    add(u"right"_s, [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); f.setFontItalic(true); });
    QTextBlockFormat third;
    third.setAlignment(Qt::AlignHCenter);
    third.setLineHeight(20, QTextBlockFormat::MinimumHeight);
    cursor.insertBlock(third);
    add(u"centre"_s, [](QTextCharFormat &) {});

    QByteArray rtf;
    RichTextDocument back;
    rtf = WriteRtf(&document);
    ASSERT_TRUE(ReadRtf(rtf, &back).complete);
    EXPECT_EQ(FormattingOf(&back), FormattingOf(&document)) << rtf.toStdString();
}

// A table as wide as the page and columns sized by their content or as shares of the table come back so,
// not fixed at the widths the page had when saved.
TEST(RtfWriter, KeepsTableAndColumnWidthsThatAreSharesOrFollowTheContent)
{
    using Lengths = QList<QTextLength>;
    const QTextLength share30(QTextLength::PercentageLength, 30);
    const QTextLength share70(QTextLength::PercentageLength, 70);
    const QTextLength fixed(QTextLength::FixedLength, 120);
    // A default QTextLength has variable length, meaning that the content decides. QTextLength
    // compares type and value, so 30 percent coming back as a fixed width would fail even if it
    // looked the same on the page.
    const struct { const char *name; QTextLength width; Lengths columns; } cases[] = {
        {"made by the tool bar", QTextLength(QTextLength::PercentageLength, 100), Lengths{QTextLength(), QTextLength()}},
        {"shares", QTextLength(QTextLength::PercentageLength, 80), Lengths{share30, share70}},
        {"mixed", QTextLength(), Lengths{QTextLength(), fixed}},
    };
    for (const auto &c : cases) {
        // Names the case in failure messages. A failed ASSERT in the loop ends the whole test, so
        // later cases are then not run.
        SCOPED_TRACE(c.name);
        RichTextDocument document;
        QTextCursor cursor(&document);
        QTextTableFormat format;
        format.setWidth(c.width);
        format.setColumnWidthConstraints(c.columns);
        cursor.insertTable(2, 2, format)->cellAt(0, 0).firstCursorPosition().insertText(u"x"_s);
        const QByteArray rtf = WriteRtf(&document);
        RichTextDocument read;
        ASSERT_TRUE(ReadRtf(rtf, &read).ok);
        QTextCursor probe(&read);
        // The raw text has one character for each cursor position, table boundaries included, so
        // an index into it can serve as a position. The single "x" leads to its cell and from
        // there to the table.
        probe.setPosition(int(read.toRawText().indexOf(u"x"_s)));
        ASSERT_NE(probe.currentTable(), nullptr) << rtf.toStdString();
        const QTextTableFormat back = probe.currentTable()->format();
        EXPECT_EQ(back.width(), c.width) << rtf.toStdString();
        EXPECT_EQ(back.columnWidthConstraints(), c.columns) << rtf.toStdString();
    }
}

TEST(RtfWriter, KeepsTablesAndTheirCells)
{
    RichTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(u"Before"_s);
    QTextTableFormat format;
    format.setBorder(1);
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 50),
                                      QTextLength(QTextLength::FixedLength, 80)});
    QTextTable *table = cursor.insertTable(3, 3, format);
    const QStringList texts = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s};
    // Fills the grid row by row: n = 5, the "f", goes to row 1, column 2. This has to come before
    // the merges, because afterwards cellAt gives the same merged cell for each grid place it
    // covers and the texts would run together there.
    for (int n = 0; n < 9; ++n)
        table->cellAt(n / 3, n % 3).firstCursorPosition().insertText(texts.at(n));
    QTextCursor inCell = table->cellAt(1, 1).lastCursorPosition();
    inCell.insertBlock();
    inCell.insertText(u"second line"_s);
    QTextCursor coded = table->cellAt(2, 0).firstCursorPosition();
    coded.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    document.insertMark(coded, MarkKind::Bookmark, u"InCell"_s);
    QTextTableCell shaded = table->cellAt(0, 2);
    // format() returns a copy, so the changed format has to be set on the cell again to take
    // effect.
    QTextCharFormat shade = shaded.format();
    shade.setBackground(QColor(255, 255, 0));
    shaded.setFormat(shade);
    // Joins "a" and "b" across two columns, then "f" and "i" down two rows, so both directions of
    // merging are written.
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(1, 2, 2, 1);
    QTextCursor after(&document);
    after.movePosition(QTextCursor::End);
    after.insertText(u"After"_s);

    QByteArray rtf;
    const Positions back = RoundTrip(&document, &rtf);
    EXPECT_EQ(back, Snapshot(&document)) << rtf.toStdString();
    // A literal expectation, so that a loss in building the document cannot hide behind two equal
    // snapshots. "/" parts cells, "//" rows and "|" paragraphs, and "^" stands for a place covered
    // by a merged cell: "a b/^/c" is the first row with its first two columns joined.
    EXPECT_EQ(back.description, u"Before|(a b/^/c//d/e|second line/f|i//[InCell>g<InCell]/h/^)|After"_s);

    RichTextDocument read;
    ASSERT_TRUE(ReadRtf(rtf, &read).ok);
    QTextCursor probe(&read);
    probe.setPosition(int(read.toRawText().indexOf(u"c"_s)));
    ASSERT_NE(probe.currentTable(), nullptr);
    const QTextTable *readTable = probe.currentTable();
    EXPECT_EQ(readTable->cellAt(0, 2).format().background().color(), QColor(255, 255, 0));
    EXPECT_EQ(readTable->format().columnWidthConstraints().value(1).rawValue(), 50.0);
    // Asks merely that there still is a border; its exact width is not compared.
    EXPECT_GT(readTable->format().border(), 0);

    // A table that starts the document comes back as it was, without a growing empty paragraph.
    RichTextDocument first;
    QTextCursor start(&first);
    start.insertTable(1, 2)->cellAt(0, 1).firstCursorPosition().insertText(u"x"_s);
    QByteArray once;
    const Positions firstBack = RoundTrip(&first, &once);
    EXPECT_EQ(firstBack, Snapshot(&first));
    RichTextDocument again;
    ASSERT_TRUE(ReadRtf(once, &again).ok);
    // Writing what was read must give the same bytes. A paragraph added on each pass would make
    // the second output longer than the first.
    EXPECT_EQ(WriteRtf(&again), once);
}

TEST(RtfWriter, WritesPicturesBack)
{
    // PNG bytes as read, a JPEG of the program's own, and a kept picture as read.
    QImage image(3, 2, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(QColor(0, 0, 255));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    const QByteArray word = ReadFixture(TestDataFolder() + u"/rtf/word.rtf"_s);
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf(word, &document).ok);
    QTextCursor cursor(&document);
    // At the end, so that this picture follows the fixture's own and the order in the list below
    // is known.
    cursor.movePosition(QTextCursor::End);
    QTextImageFormat format;
    format.setName(u"own-picture"_s);
    format.setWidth(30);
    format.setHeight(20);
    // No resource is registered under "own-picture", so the bytes in this property are what the
    // writer has to work from.
    format.setProperty(TextObject::PictureDataProperty, jpeg);
    format.setProperty(TextObject::PictureKindProperty, u"jpeg"_s);
    cursor.insertImage(format);

    const QByteArray rtf = WriteRtf(&document);
    RichTextDocument back;
    ASSERT_TRUE(ReadRtf(rtf, &back).complete);
    QList<QByteArray> pictures;
    QList<QByteArray> kept;
    for (QTextBlock block = back.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat())
                pictures << f.property(TextObject::PictureDataProperty).toByteArray();
            if (IsKeptPicture(f))
                kept << f.property(TextObject::KeptPictureRtfProperty).toByteArray();
        }
    }
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_TRUE(pictures.at(0).startsWith("\x89PNG"));
    // JPEG is lossy, so equal bytes show that the data was passed through and not decoded and
    // compressed again.
    EXPECT_EQ(pictures.at(1), jpeg);
    ASSERT_EQ(kept.size(), 1);
    // The kept picture is a piece of RTF source. After reading, writing and reading again it must
    // still be found literally in the fixture.
    EXPECT_TRUE(word.contains(kept.at(0)));

    // A picture known only as a resource (pasted or from HTML) is written as PNG.
    RichTextDocument resourceOnly;
    resourceOnly.addResource(QTextDocument::ImageResource, QUrl(u"mem://p"_s), image);
    QTextImageFormat byName;
    byName.setName(u"mem://p"_s);
    QTextCursor(&resourceOnly).insertImage(byName);
    const QByteArray fromResource = WriteRtf(&resourceOnly);
    // The numbers are the image's size in pixels, 3 by 2, as created above.
    EXPECT_TRUE(fromResource.contains("\\pngblip\\picw3\\pich2"));
}

// The written RTF is not compared with the fixture, whose producer may spell the same content
// differently. What must hold is that one pass through reader and writer reaches a fixed point:
// reading the first output and writing it again gives identical bytes, with marks and formatting
// unchanged on the way.
TEST(RtfWriter, FixturesReadBackTheSameAndWritingIsStable)
{
    for (const QString &name : {u"wordpad.rtf"_s, u"word.rtf"_s, u"libreoffice.rtf"_s}) {
        RichTextDocument document;
        ASSERT_TRUE(ReadRtf(ReadFixture(TestDataFolder() + u"/rtf/"_s + name), &document).complete) << name.toStdString();
        QByteArray first;
        EXPECT_EQ(RoundTrip(&document, &first), Snapshot(&document)) << name.toStdString();
        RichTextDocument again;
        ASSERT_TRUE(ReadRtf(first, &again).complete);
        EXPECT_EQ(FormattingOf(&again), FormattingOf(&document)) << name.toStdString();
        EXPECT_EQ(WriteRtf(&again), first) << name.toStdString();
    }
}

TEST(RtfWriter, AnotherReaderGetsTheSameText)
{
    // unrtf, a reader we did not write, reads what we write.
    const QString unrtf = QStandardPaths::findExecutable(u"unrtf"_s);
    // Skipping returns from the test at once and reports it as skipped, so a machine without the
    // program does not count as a failure.
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    RichTextDocument document;
    BuildDocument(&document, u"First paragraph with [A>coded text<A] and caf\u00E9 \u20AC 5.|"
                             u"Second paragraph: a [B>tab\there<B] and \\ backslash.|Cyrillic \u0416\u0438\u0437\u043D\u044C."_s);
    QTextCursor cursor(&document);
    // The new cursor stands at position 0, so this goes in front of "First paragraph".
    cursor.insertText(u"Braces {and} "_s);
    // Positions 6 to 15 cover " {and} Fi", so bold starts before the escaped braces and ends
    // inside a word. The reader must get "First" in one piece although a formatting change falls
    // in its middle.
    cursor.setPosition(6);
    cursor.setPosition(15, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(format);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"written.rtf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteRtf(&document));
    // Closing flushes the data to disk before the other process opens the file.
    file.close();
    // Its HTML output names every character it read by an entity, whatever the output code page.
    QProcess process;
    process.start(unrtf, {u"--html"_s, path});
    ASSERT_TRUE(process.waitForFinished(300000));
    QTextDocument html;
    html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
    // simplified() turns each run of white space into one blank, so paragraph ends and the tab in
    // "tab\there" are compared as blanks, and line breaks in the HTML do not matter. The marks
    // must add no text of their own.
    const QString text = html.toPlainText().simplified();
    EXPECT_EQ(text, u"Braces {and} First paragraph with coded text and caf\u00E9 \u20AC 5. Second paragraph: a tab "
                    u"here and \\ backslash. Cyrillic \u0416\u0438\u0437\u043D\u044C."_s);
}
