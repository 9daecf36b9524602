/*
 * Feeds RTF to ReadRtf, from fixture files or written in place, and compares the document it fills
 * with expected strings. Describe serves where marks, tables and objects count, toRawText where
 * the exact characters do, and DocumentPlainText where just the words do; FormatOf and
 * BlockFormatOf then find formatting by searching for a piece of text. Two verdicts are kept apart
 * throughout: ok means the input was accepted as RTF, complete means that no problem was reported.
 * Damaged input is therefore often expected to be ok and yet not complete.
 */
#include "platform/richtext/rtf_reader.h"

#include "platform/richtext/editor/editor_text.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "richtext_test_support.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Objects leave no trace in these lines: a document with hidden text between "Shown" and " text"
// gives "Shown text.", where toRawText would have a replacement character for each object.
QString DocumentPlainText(const QTextDocument *document)
{
    QStringList lines;
    EditorParagraphs(document, lines);
    return lines.join(u'|');
}

// The character format of the first character of text in the document.
QTextCharFormat FormatOf(const QTextDocument *document, const QString &text)
{
    // toRawText has one character for each cursor position, so an index into it can be used as a
    // position. The first match wins, so the text looked for must not occur earlier in the
    // document.
    const int pos = int(document->toRawText().indexOf(text));
    if (pos < 0)
        return QTextCharFormat();
    // QTextCursor takes a document that is not const. The cursor just reads here.
    QTextCursor cursor(const_cast<QTextDocument *>(document));
    // charFormat reports the character before the cursor, so the cursor goes one past the start of
    // the match.
    cursor.setPosition(pos + 1);
    return cursor.charFormat();
}

// The whole paragraph shares one block format, so a word from anywhere inside it will do.
QTextBlockFormat BlockFormatOf(const QTextDocument *document, const QString &text)
{
    const int pos = int(document->toRawText().indexOf(text));
    return document->findBlock(pos).blockFormat();
}

} // namespace

TEST(RtfReader, ReadsWordPadStyle)
{
    RichTextDocument document;
    const RtfReadResult result = ReadRtf(ReadFixture(TestDataFolder() + u"/rtf/wordpad.rtf"_s), &document);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.complete) << result.message.toStdString();
    // The name must come through character for character at both ends of the coding, with its "&",
    // "%", "^" and broken bar.
    const QString code = u"Family:43831&Tulip%^a1B2c3D4e-000\u00A6"_s;
    // The "|" at the very end is the empty paragraph left after the last paragraph break. The
    // bullet and its tab are expected as ordinary text, not as a list of Qt.
    EXPECT_EQ(Describe(&document),
              u"Interview with Anna, 12 May.|["_s + code + u">I grew up in a small village<"_s + code
                  + u"], didn\u2019t I?\tYes.|\u2022\tFirst item|Centered text with highlight.|"_s);
    EXPECT_EQ(FormatOf(&document, u"Anna"_s).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatOf(&document, u"small"_s).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatOf(&document, u"highlight"_s).background().color(), QColor(255, 255, 0));
    EXPECT_EQ(FormatOf(&document, u"Interview"_s).fontFamilies().toStringList(), QStringList{u"Calibri"_s});
    EXPECT_DOUBLE_EQ(FormatOf(&document, u"Interview"_s).fontPointSize(), 11.0);
    EXPECT_EQ(BlockFormatOf(&document, u"Centered"_s).alignment(), Qt::AlignHCenter);
    // Lengths are expected in pixels at 15 twips each, a twip being 1/1440 inch and a pixel 1/96
    // inch. The -24 below thus stands for -360 twips and moves the first line left of the margin,
    // where the bullet is.
    EXPECT_DOUBLE_EQ(BlockFormatOf(&document, u"First item"_s).leftMargin(), 48.0);   // 720 twips
    EXPECT_DOUBLE_EQ(BlockFormatOf(&document, u"First item"_s).textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(BlockFormatOf(&document, u"Interview"_s).lineHeight(), 115.0);
}

TEST(RtfReader, ReadsWordStyle)
{
    RichTextDocument document;
    const RtfReadResult result = ReadRtf(ReadFixture(TestDataFolder() + u"/rtf/word.rtf"_s), &document);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.complete) << result.message.toStdString();
    // This name holds a dagger and ends in a no-break space, so a reader that trimmed or
    // simplified names would fail here.
    const QString work = u"Work:43900&Ann+Bob%^Zz9Yy8Xx7-200\u00A6First line\u2020second\u00A0"_s;
    const QString age = u"Age:43900&Tulip%^Pp0Oo9Ii8-000\u00A6"_s;
    // One string covers the decoded characters, a coding, hidden text, a link, both sorts of
    // picture and a table. The coding around "34" lies wholly inside a cell, so marks have to land
    // in cells as text does.
    EXPECT_EQ(Describe(&document),
              u"The respondent said: \u201Cit\u2019s caf\u00E9 na\u00EFve \u20ACuro\u201D \u2014 and Greek \u03B1\u03B2.["_s
                  + work + u">Coded words<"_s + work + u"].{v:hidden note}|"_s
                  + u"\u041F\u0440\u0438\u0432\u0435\u0442 [@https://example.org/page>example site<@https://example.org/page]"_s
                    u" and a picture {img} and a chart {pict}.|"_s
                  + u"(Name/Age//Anna/["_s + age + u">34<"_s + age + u"])|After the table.|"_s);
    // Header, style sheet, information and theme data are not text.
    EXPECT_FALSE(document.toPlainText().contains(u"Page header"_s));
    EXPECT_FALSE(document.toPlainText().contains(u"Normal"_s));
    EXPECT_EQ(FormatOf(&document, u"caf"_s).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatOf(&document, u"caf"_s).fontFamilies().toStringList(), QStringList{u"Calibri"_s});
    EXPECT_EQ(BlockFormatOf(&document, u"\u041F"_s).alignment(), Qt::AlignJustify);
    // At 15 twips to the pixel, 8.0 stands for 120 twips.
    EXPECT_DOUBLE_EQ(BlockFormatOf(&document, u"\u041F"_s).topMargin(), 8.0);

    // The PNG of the shape picture is shown; its fallback metafile is not read.
    QTextImageFormat image;
    QTextCharFormat kept;
    // Each variable keeps the last match, which is enough because the description above allows
    // just one "{img}" and one "{pict}".
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                image = it.fragment().charFormat().toImageFormat();
            if (IsKeptPicture(it.fragment().charFormat()))
                kept = it.fragment().charFormat();
        }
    }
    ASSERT_TRUE(image.isValid());
    // A shown picture is held twice: its file bytes in a property of the format, and the decoded
    // image as a resource of the document under the name of the format. Both are checked.
    EXPECT_TRUE(image.property(TextObject::PictureDataProperty).toByteArray().startsWith("\x89PNG"));
    EXPECT_DOUBLE_EQ(image.width(), 2.0);   // 30 twips
    const QImage shown = document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(2, 2));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_TRUE(kept.property(TextObject::KeptPictureRtfProperty).toByteArray().startsWith("{\\pict\\wmetafile8"));

    // The table: two columns of the widths of the row, the second cell's shading.
    QTextCursor inTable(&document);
    // "Anna" occurs in the text just once, in the second row, so a cursor placed there is inside
    // the table.
    inTable.setPosition(int(document.toRawText().indexOf(u"Anna"_s)));
    QTextTable *table = inTable.currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 1).format().background().color(), QColor(255, 255, 0));
    EXPECT_GT(table->format().border(), 0);
}

TEST(RtfReader, ReadsLibreOfficeStyle)
{
    RichTextDocument document;
    const RtfReadResult result = ReadRtf(ReadFixture(TestDataFolder() + u"/rtf/libreoffice.rtf"_s), &document);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.complete) << result.message.toStdString();
    const QString place = u"Place:44000&Tulip%^Qq1Ww2Ee3-000\u00A6"_s;
    const QString mood = u"Mood:44000&Tulip%^Rr4Tt5Yy6-300\u00A6calm"_s;
    const QString empty = u"Empty:44000&Tulip%^Uu7Ii8Oo9-000\u00A6"_s;
    // The two codings cross: place ends while mood is still open, so marks cannot be treated as
    // nested pairs. The third coding has no text between its ends, and both ends must still be
    // there, in order.
    EXPECT_EQ(Describe(&document),
              u"Field notes from the second visit.|["_s + place + u">["_s + mood + u">The harbour was quiet<"_s + place
                  + u"] and the boats rested<"_s + mood + u"].|Bold right2x|See [@https://example.org/>the site"_s
                  + u"<@https://example.org/] for ["_s + empty + u"><"_s + empty + u"]more.\tStra\u00DFe\tstruck|"_s);
    EXPECT_EQ(FormatOf(&document, u"Field"_s).fontFamilies().toStringList(), QStringList{u"Liberation Serif"_s});
    EXPECT_EQ(FormatOf(&document, u"2x"_s).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FormatOf(&document, u"struck"_s).fontStrikeOut(), true);
    EXPECT_EQ(FormatOf(&document, u"the site"_s).underlineStyle(), QTextCharFormat::SingleUnderline);
    const QTextBlockFormat right = BlockFormatOf(&document, u"Bold right"_s);
    EXPECT_EQ(right.alignment(), Qt::AlignRight);
    // Left as divisions because the results are not whole: 567 / 15 is 37.8 pixels.
    EXPECT_DOUBLE_EQ(right.leftMargin(), 567 / 15.0);
    EXPECT_DOUBLE_EQ(right.rightMargin(), 283 / 15.0);
    EXPECT_DOUBLE_EQ(right.textIndent(), -283 / 15.0);
    const QList<QTextOption::Tab> tabs = BlockFormatOf(&document, u"See"_s).tabPositions();
    // Stops the test here if a tab is missing, as at(1) below needs two entries.
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs.at(1).type, QTextOption::RightTab);
    EXPECT_DOUBLE_EQ(tabs.at(1).position, 5670 / 15.0);
}

TEST(RtfReader, ReadsCharactersEscapesAndCodePages)
{
    const struct {
        const char *name;
        // Goes between the header and the closing brace as it is, so its own braces must balance.
        QByteArray body;
        // Compared with toRawText, which keeps a line break as U+2028 and a no-break space as
        // U+00A0; toPlainText would turn them into a newline and a space.
        QString text;
    } cases[] = {
        {"unicode with fallback", "don\\u8217?t", u"don\u2019t"_s},
        {"fallback as an escape", "\\u8217\\'92s", u"\u2019s"_s},
        {"two fallback characters", "\\uc2\\u8364 EUx", u"\u20ACx"_s},
        {"no fallback", "\\uc0\\u8364 x", u"\u20ACx"_s},
        {"negative code", "\\u-4064?", u"\uF020"_s},
        {"surrogate pair", "\\u-10179?\\u-8704?", u"\U0001F600"_s},
        {"fallback ends at a group", "{\\u8217}?", u"\u2019?"_s},
        {"hex through the code page", "\\'93caf\\'e9\\'94", u"\u201Ccaf\u00E9\u201D"_s},
        {"escaped specials", "a\\\\b\\{c\\}d", u"a\\b{c}d"_s},
        {"symbols", "a\\~b\\-c\\_d\\emdash\\endash\\bullet", u"a\u00A0b\u00ADc\u2011d\u2014\u2013\u2022"_s},
        {"line break and tab", "a\\line b\\tab c", u"a\u2028b\tc"_s},
        {"control word delimiters", "\\b0x\\b0  y\\i\r\nz", u"x yz"_s},
        {"raw line breaks are not text", "a\r\nb\nc", u"abc"_s},
        {"unknown words ignored", "\\foo12 a\\bar b", u"ab"_s},
        {"unknown destination skipped", "a{\\*\\foo secret {nested}}b", u"ab"_s},
        {"footnote skipped", "a{\\footnote note}b", u"ab"_s},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        // The space ends the control word \ansicpg1252. Without it, a body that began with a digit
        // would lengthen the number.
        const RtfReadResult result = ReadRtf("{\\rtf1\\ansi\\ansicpg1252 " + c.body + "}", &document);
        EXPECT_TRUE(result.complete) << c.name << ": " << result.message.toStdString();
        EXPECT_EQ(document.toRawText(), c.text) << c.name;
    }
}

TEST(RtfReader, DecodesBytesByTheFontsCharacterSet)
{
    RichTextDocument document;
    // The document's code page is 1251, and font 0 with character set 0 leaves it in force, so CF
    // F0 E8 gives three Cyrillic letters. The other fonts override it. In font 1 two escapes make
    // one character, 82 A0 being U+3042, so bytes have to be gathered before they are decoded.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                           "{\\f1\\fnil\\fcharset128 MS Mincho;}{\\f2\\fnil\\fcharset161 Greek;}{\\f3\\fnil\\fcharset2 Symbol;}}"
                           "\\'cf\\'f0\\'e8 {\\f1\\'82\\'a0\\'82\\'a2} {\\f2\\'e1} {\\f3\\'b7}}";
    ASSERT_TRUE(ReadRtf(rtf, &document).complete);
    EXPECT_EQ(document.toRawText(), u"\u041F\u0440\u0438 \u3042\u3044 \u03B1 \u2022"_s);
}

TEST(RtfReader, ReadsHiddenTextAsAnObjectThatTakesNoText)
{
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf("{\\rtf1 Shown{\\v  and hidden \\b bold} text\\v more\\v0 .}", &document).ok);
    // The first space after \v ends the control word and the second belongs to the text. The
    // change to bold splits the hidden run into two objects, and hiding ends with the group as
    // well as at \v0.
    EXPECT_EQ(Describe(&document), u"Shown{v: and hidden }{v:bold} text{v:more}."_s);
    EXPECT_EQ(DocumentPlainText(&document), u"Shown text."_s);
}

// The target comes from the instruction and the text from the result. The \l switch turns "Part2"
// into "#Part2", while the tip given with \o is dropped. A field that is not a link leaves its
// result as plain text, and a bookmark inside the result closes before the link does.
TEST(RtfReader, ReadsHyperlinkFields)
{
    const struct {
        const char *name;
        QByteArray field;
        QString description;
    } cases[] = {
        {"plain", "{\\field{\\*\\fldinst HYPERLINK \"http://a.org/x\"}{\\fldrslt link}}", u"[@http://a.org/x>link<@http://a.org/x]"_s},
        {"anchor", "{\\field{\\*\\fldinst{HYPERLINK \\\\l \"Part2\"}}{\\fldrslt{\\ul here}}}", u"[@#Part2>here<@#Part2]"_s},
        {"unstarred instruction with a tip", "{\\field{\\fldinst HYPERLINK \"file.doc\" \\\\o \"tip\"}{\\fldrslt x}}", u"[@file.doc>x<@file.doc]"_s},
        {"other fields give their result", "{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}", u"3"_s},
        {"a bookmark inside the link", "{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt a{\\*\\bkmkstart B}b{\\*\\bkmkend B}}}", u"[@u>a[B>b<B]<@u]"_s},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        // The "<" and ">" around the field are plain text. They show that the link begins and ends
        // exactly at the field and that nothing next to it is swallowed.
        const RtfReadResult result = ReadRtf("{\\rtf1 <" + c.field + ">}", &document);
        EXPECT_TRUE(result.complete) << c.name;
        EXPECT_EQ(Describe(&document), u"<"_s + c.description + u">"_s) << c.name;
    }
}

TEST(RtfReader, ReadsBookmarkNamesWithEscapes)
{
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\ansicpg1252 {\\*\\bkmkstart a\\'a6b\\'86c\\'a0d\\\\e\\{f\\}g\\u1078?h}x"
                        "{\\*\\bkmkend a\\'a6b\\'86c\\'a0d\\\\e\\{f\\}g\\u1078?h}"
                        "{\\*\\bkmkstart  spaced }y{\\*\\bkmkend  spaced }"
                        "{\\*\\bkmkstart\r\nbroken\r\nline}z{\\*\\bkmkend brokenline}}",
                        &document).complete);
    // Six marks give three names, listed in the order of the document.
    EXPECT_EQ(ListMarkNames(&document, MarkKind::Bookmark),
              (QStringList{u"a\u00A6b\u2020c\u00A0d\\e{f}g\u0436h"_s, u" spaced "_s, u"brokenline"_s}));
}

TEST(RtfReader, ReadsTablesWithMergedCells)
{
    RichTextDocument document;
    const QByteArray rtf =
        "{\\rtf1 Before\\par"
        "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000\\pard\\intbl wide\\cell\\cell tall\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000\\pard\\intbl a\\par b\\cell c\\cell\\cell\\row"
        "\\pard After}";
    ASSERT_TRUE(ReadRtf(rtf, &document).complete);
    // \clmgf and \clvmgf open a merge to the right and downwards, \clmrg and \clvmrg continue it.
    // A covered cell still has its own \cell, so the second \cell after "wide" belongs to the
    // covered place and "tall" lands in column 2. \par inside a cell starts a paragraph there, not
    // a new cell.
    EXPECT_EQ(Describe(&document), u"Before|(wide/^/tall//a|b/c/^)|After"_s);
    QTextCursor cursor(&document);
    cursor.setPosition(int(document.toRawText().indexOf(u"wide"_s)));
    const QTextTable *table = cursor.currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(0, 2).rowSpan(), 2);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    // \cellx gives the right edge of a cell, not its width: the second column runs from 1000 to
    // 2000, which is 1000 twips.
    EXPECT_DOUBLE_EQ(widths.at(1).rawValue(), 1000 / 15.0);
}

TEST(RtfReader, KeepsPicturesItCannotShowAndSkipsBinaryData)
{
    RichTextDocument document;
    QByteArray binary("{\\rtf1 a{\\pict\\emfblip\\picwgoal150\\pichgoal300\\bin6 ");
    // The six bytes are a closing brace, an opening brace, a backslash, a NUL, FF and the NUL that
    // ends the literal. A reader that parsed them would leave the picture at the first one; \bin6
    // says to step over them unread. The length is given because a NUL would otherwise cut the
    // array short.
    binary.append(QByteArray("}{\\\x00\xff", 6));
    binary.append("}b}");
    ASSERT_TRUE(ReadRtf(binary, &document).complete);
    EXPECT_EQ(Describe(&document), u"a{pict}b"_s);
    QTextCursor cursor(&document);
    // Position 2 is just after the "a" and the picture object, so charFormat gives the format of
    // the object.
    cursor.setPosition(2);
    const QTextCharFormat kept = cursor.charFormat();
    ASSERT_TRUE(IsKeptPicture(kept));
    // The kept source must equal the input byte for byte, from "{\pict" to the picture's own
    // closing brace, which the + 1 takes in. Searching for "}b}" from the end passes over the
    // brace inside the binary data.
    EXPECT_EQ(kept.property(TextObject::KeptPictureRtfProperty).toByteArray(),
              binary.mid(binary.indexOf("{\\pict"), binary.lastIndexOf("}b}") - binary.indexOf("{\\pict") + 1));
    EXPECT_DOUBLE_EQ(kept.doubleProperty(TextObject::KeptPictureWidthProperty), 10.0);
    // A PNG blip whose bytes are not a PNG is kept the same way, never shown.
    ASSERT_TRUE(ReadRtf("{\\rtf1 {\\pict\\pngblip 0102}}", &document).ok);
    // The second read replaced the content: the "a" and "b" of the first are gone.
    EXPECT_EQ(Describe(&document), u"{pict}"_s);
}

// Input that starts as RTF is accepted whatever follows, and the readable text is kept. A broken
// hex escape loses just its backslash and quote, so "zz" remains. A binary length beyond the end
// uses up the rest without leaving a picture, while a negative one skips nothing. \cell and \row
// outside a table act as paragraph breaks.
TEST(RtfReader, ReadsWhatItCanOfBrokenInput)
{
    const struct {
        const char *name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"cut short", "{\\rtf1 Hello {\\b wor", u"Hello wor"_s},
        {"cut inside a control word", "{\\rtf1 Hello\\", u"Hello"_s},
        {"broken hex escape", "{\\rtf1 a\\'zzb}", u"azzb"_s},
        {"hex escape at the end", "{\\rtf1 a\\'4", u"a4"_s},
        {"huge binary length", "{\\rtf1 a{\\pict\\bin99999999999999 xyz}}", u"a"_s},
        {"negative binary length", "{\\rtf1 a\\bin-5 b}", u"ab"_s},
        {"huge numbers", "{\\rtf1\\fs999999999999\\li-99999999999\\u99999999?a\\par}", u"a\u2029"_s},
        {"unbalanced closing", "{\\rtf1 a}} b", u"a b"_s},   // read on, and flagged below
        {"cell outside a table", "{\\rtf1 a\\cell b\\row c}", u"a\u2029b\u2029c"_s},
        {"nul bytes", QByteArray("{\\rtf1 a\0b}", 10), u"a\u0000b"_s},
        {"field without instruction", "{\\rtf1 {\\field{\\fldrslt x}}}", u"x"_s},
        {"instruction without field", "{\\rtf1 {\\*\\fldinst HYPERLINK \"x\"}y}", u"y"_s},
        {"bookmark without name", "{\\rtf1 {\\*\\bkmkstart}a{\\*\\bkmkend}}", u"\uFFFCa\uFFFC"_s},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        const RtfReadResult result = ReadRtf(c.rtf, &document);
        EXPECT_TRUE(result.ok) << c.name;
        // toPlainText turns paragraph breaks into newlines, and they are turned back here to match
        // the table. It does the same to line separators, so this comparison cannot tell the two
        // apart.
        EXPECT_EQ(document.toPlainText().replace(u'\n', QChar::ParagraphSeparator), c.text) << c.name;
    }
    RichTextDocument document;
    RtfReadResult result = ReadRtf("{\\rtf1 Hello {\\b wor", &document);
    // The same input as the first case: the text was recovered, but the loss must still be
    // reported.
    EXPECT_FALSE(result.complete);
    EXPECT_FALSE(result.message.isEmpty());
}

TEST(RtfReader, ReadsOnPastAClosingBraceTooManyAndSaysSo)
{
    // A stray brace in the second paragraph closes the outermost group: the rest, with the end of a
    // coding, is still the document's.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0 First paragraph.\\par Second} "
                           "paragraph {\\*\\bkmkstart Code1}coded\\par Third{\\*\\bkmkend Code1} paragraph.\\par}";
    RichTextDocument document;
    const RtfReadResult result = ReadRtf(rtf, &document);
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.complete);
    // A single stray brace is one problem, however much text follows it, and message then holds
    // just that entry.
    EXPECT_EQ(result.problems.size(), 1);
    EXPECT_EQ(result.message, result.problems.value(0));
    EXPECT_EQ(DocumentPlainText(&document), u"First paragraph.|Second paragraph coded|Third paragraph.|"_s);
    const QList<TextMark> codings = ListMarks(&document, MarkKind::Bookmark);
    ASSERT_EQ(codings.size(), 1);   // both ends of the coding
    EXPECT_EQ(codings.at(0).name, u"Code1"_s);
    EXPECT_GE(codings.at(0).endPos, 0);
    // The range leaves out the mark objects at its ends and runs across a paragraph break, which
    // counts as one character.
    EXPECT_EQ(document.toRawText().mid(codings.at(0).textStart(), codings.at(0).textLength()),
              u"coded\u2029Third"_s);

    // unrtf, an independent reader, keeps the same words.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(u"stray.rtf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    // Closing writes out what is buffered, so the other process finds the whole file.
    file.close();
    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--text"_s, file.fileName()});
    // The checks that need just ReadRtf have already run by now, so a machine without unrtf skips
    // the comparison alone.
    if (!unrtf.waitForStarted(10000))
        GTEST_SKIP() << "unrtf is not installed";
    ASSERT_TRUE(unrtf.waitForFinished(300000));
    // unrtf puts a header of its own above a dashed line, so just the part after the last such
    // line is compared.
    const QString peer = QString::fromLatin1(unrtf.readAllStandardOutput()).section(u"-----------------\n"_s, -1);
    static const QRegularExpression blanks(u"\\s+"_s);
    // Blanks go from both sides because the two programs may break lines differently, and the
    // objects go because unrtf has nothing in their place.
    EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter).remove(blanks),
              QString(peer).remove(blanks));
}

// Guards against false alarms as much as against silence. Line breaks, NULs or a spare brace after
// the end lose nothing and are not reported; text or a control word there is read on and counts as
// a problem.
TEST(RtfReader, SaysWhatWasLostAndNothingMore)
{
    const struct {
        const char *name;
        QByteArray rtf;
        QString text;
        // Counts kinds of problem, not places: a bad escape together with a missing end gives 2,
        // but two bad escapes give 1.
        int problems;
    } cases[] = {
        {"whole", "{\\rtf1 a\\par b}", u"a|b"_s, 0},
        {"line breaks and NULs after the end", QByteArray("{\\rtf1 a}\r\n\0\0", 13), u"a"_s, 0},
        {"a brace too many at the end", "{\\rtf1 a}}", u"a"_s, 0},
        {"text after the end", "{\\rtf1 a}\r\n b", u"a b"_s, 1},
        {"a control word after the end", "{\\rtf1 a}\\par b", u"a|b"_s, 1},
        {"cut short", "{\\rtf1 a{\\b b", u"ab"_s, 1},
        {"broken escape and cut short", "{\\rtf1 a\\'zz{\\b b", u"azzb"_s, 2},
        {"two broken escapes", "{\\rtf1 a\\'zz b\\'q}", u"azz bq"_s, 1},   // one kind, said once
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        const RtfReadResult result = ReadRtf(c.rtf, &document);
        ASSERT_TRUE(result.ok) << c.name;
        EXPECT_EQ(DocumentPlainText(&document), c.text) << c.name;
        EXPECT_EQ(result.problems.size(), c.problems) << c.name << ": " << result.message.toStdString();
        // The three ways of asking must agree: complete is true and message empty exactly when
        // problems is empty.
        EXPECT_EQ(result.complete, c.problems == 0) << c.name;
        EXPECT_EQ(result.message.isEmpty(), c.problems == 0) << c.name;
    }
}

TEST(RtfReader, BuildsTablesWhoseRowsDiffer)
{
    // Rows of two, three and one cells, paragraphs and formatting inside cells, a coloured cell, and
    // text after the table: every piece lands in its cell.
    const QByteArray rtf =
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}Before\\par"
        "\\trowd\\cellx1000\\clcbpat1\\cellx2000\\pard\\intbl a1\\cell {\\b b1}\\par b1 again\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a2\\cell b2\\cell c2\\cell\\row"
        "\\trowd\\cellx1000\\pard\\intbl\\qc a3\\cell\\row"
        "\\pard After}";
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf(rtf, &document).complete);
    // The widest row sets three columns, and shorter rows are filled up with empty cells, not
    // merged ones, so no "^" appears. In "b1 again///a2" the first slash leads to the empty third
    // cell and the other two end the row.
    EXPECT_EQ(Describe(&document), u"Before|(a1/b1|b1 again///a2/b2/c2//a3//)|After"_s);
    QTextCursor cursor(&document);
    cursor.setPosition(int(document.toRawText().indexOf(u"b1"_s)));
    const QTextTable *table = cursor.currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 3);
    // The colour table begins with a bare semicolon, which is entry 0, so \clcbpat1 means red.
    // Standing before \cellx2000, it applies to the second cell.
    EXPECT_EQ(table->cellAt(0, 1).format().background().color(), QColor(255, 0, 0));
    EXPECT_TRUE(FormatOf(&document, u"b1"_s).font().bold());
    EXPECT_EQ(BlockFormatOf(&document, u"a3"_s).alignment(), Qt::AlignHCenter);
}

TEST(RtfReader, RefusesTextThatIsNotRtfAndChangesNothing)
{
    RichTextDocument document;
    // The document starts with content, so a reader that cleared it before looking at the input
    // would be caught.
    BuildDocument(&document, u"kept"_s);
    // "{\rtx1 a}" differs from a valid start by a single letter: an opening brace and a backslash
    // are not enough.
    for (const QByteArray &text : {QByteArray(), QByteArray("plain text"), QByteArray("{\\rtx1 a}"), QByteArray("<html>")}) {
        const RtfReadResult result = ReadRtf(text, &document);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.isEmpty());
        EXPECT_EQ(document.toPlainText(), u"kept"_s);
    }
    // Blanks and line breaks before the opening brace are allowed.
    EXPECT_TRUE(LooksLikeRtf(" \r\n{\\rtf1}"));
}

TEST(RtfReader, SurvivesDeepNestingAndWideTables)
{
    // Nesting far beyond any real document: bounded memory, no recursion, the text survives.
    QByteArray deep = "{\\rtf1 a";
    // A reader that called itself for each group would need 200000 nested calls and could run out
    // of stack.
    deep.append(QByteArray(200000, '{'));
    deep.append("b");
    deep.append(QByteArray(200000, '}'));
    deep.append("c}");
    RichTextDocument document;
    const RtfReadResult result = ReadRtf(deep, &document);
    EXPECT_TRUE(result.ok);
    // The text inside and after the nesting comes through, but the read is still reported as
    // incomplete.
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(document.toPlainText(), u"abc"_s);

    // A row of thousands of cells runs on in the last column a table may have.
    QByteArray wide = "{\\rtf1\\trowd\\cellx100\\pard\\intbl ";
    // The row defines one cell edge and then fills 5000 cells, so the column count cannot be taken
    // from \cellx alone.
    for (int i = 0; i < 5000; ++i)
        wide.append("x\\cell ");
    wide.append("\\row}");
    ASSERT_TRUE(ReadRtf(wide, &document).ok);
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    ASSERT_NE(cursor.currentTable(), nullptr);
    EXPECT_LE(cursor.currentTable()->columns(), 64);
    // The limit on columns must not cost text: each of the 5000 cells still gives its "x".
    EXPECT_EQ(document.toPlainText().count(u'x'), 5000);
}

TEST(RtfReader, NeverFailsOnRandomDamage)
{
    // Damaged copies of a real document: every one reads without a crash and without hanging.
    const QByteArray original = ReadFixture(TestDataFolder() + u"/rtf/word.rtf"_s);
    ASSERT_FALSE(original.isEmpty());
    // A fixed seed repeats the same damage on each run, so the round printed by a failure can be
    // replayed.
    QRandomGenerator random(20240512);
    // Braces, backslashes, hex digits and letters of control words, so that the damage strikes the
    // structure of the RTF and not just its text.
    const QByteArray alphabet = "{}\\'*;0123456789abcdefuvbinpardcell \r\n";
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = original;
        const int changes = 1 + int(random.bounded(20));
        for (int n = 0; n < changes; ++n) {
            // The first six bytes, "{\rtf1", are never touched. Without them ReadRtf would refuse
            // the input, and ok could not be expected in each round.
            const int pos = 6 + int(random.bounded(damaged.size() - 6));
            switch (random.bounded(3)) {
            case 0: damaged[pos] = alphabet.at(random.bounded(alphabet.size())); break;
            case 1: damaged.remove(pos, 1 + int(random.bounded(40))); break;
            // The start stays below size - 4, so four characters are there to be taken.
            default: damaged.insert(pos, alphabet.mid(random.bounded(alphabet.size() - 4), 4)); break;
            }
        }
        RichTextDocument document;
        const RtfReadResult result = ReadRtf(damaged, &document);
        EXPECT_TRUE(result.ok) << round;
        (void)WriteRtf(&document);   // whatever was read can be written
    }
}
