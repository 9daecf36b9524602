/*
 * Checks how a rich text document is loaded from and saved to HTML, RTF and plain text, and how
 * the format is told from the content. Most tests build or load a document and compare its
 * description in a compact notation: | separates paragraphs, [A> and <A] enclose a bookmark, [@
 * and <@ a hyperlink, and {img} stands for a picture. Round trips go through a second, fresh
 * document, so nothing left in the first can hide a loss.
 */
#include "platform/richtext/document_formats.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "richtext_test_support.h"
#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QImage>
#include <QTextCursor>
#include <QTextImageFormat>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DocumentFormats, HtmlKeepsBookmarksAndHyperlinks)
{
    // Besides plain nesting, the marks here overlap, reuse a name, enclose nothing, span
    // paragraphs or carry names with &, % and no-break spaces. HTML elements cannot overlap, and &
    // needs escaping, so these are the cases a simple tag per mark would lose.
    const QString cases[] = {
        u"plain [A>coded<A] text"_s,
        u"[A>a[B>b<B]c<A] [A>x[A>y<A]z<A]"_s,
        u"[A>a[B>b<A]c<B] and [E><E]"_s,
        u"see [@http://example.org/?a=1&b=2>the site<@http://example.org/?a=1&b=2] now"_s,
        u"[@u>link [A>coded<A]<@u]"_s,
        u"two|[A>paragraphs|coded<A]"_s,
        u"name [Code:43831&Tulip%^a1B2c3D4e-200\u00A6line\u2020two\u00A0>x<Code:43831&Tulip%^a1B2c3D4e-200\u00A6line\u2020two\u00A0]"_s,
    };
    for (const QString &spec : cases) {
        RichTextDocument document;
        BuildDocument(&document, spec);
        const QString html = DocumentToHtml(&document);
        RichTextDocument back;
        DocumentFromHtml(&back, html);
        EXPECT_EQ(Describe(&back), spec) << spec.toStdString() << "\n" << html.toStdString();
        EXPECT_EQ(ListMarks(&back, MarkKind::Bookmark), ListMarks(&document, MarkKind::Bookmark)) << spec.toStdString();
    }
}

TEST(DocumentFormats, HtmlFromElsewhereGivesLinksAndPictures)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The anchor with only a name yields neither a link nor a bookmark. The picture is 4 × 3
    // pixels but shown at 8 × 6, which lets the shown size be told from the real one.
    const QString html = u"<html><body><p>Go <a href=\"http://x.org/\">there</a> or <a name=\"top\">stay</a>.</p>"
                         u"<p><img src=\"data:image/png;base64,"_s
                         + QString::fromLatin1(png.toBase64()) + u"\" width=\"8\" height=\"6\"></p></body></html>"_s;
    RichTextDocument document;
    DocumentFromHtml(&document, html);
    EXPECT_EQ(Describe(&document), u"Go [@http://x.org/>there<@http://x.org/] or stay.|{img}"_s);
    // The picture travels into RTF with its bytes.
    RichTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(&document), &back).complete);
    EXPECT_EQ(Describe(&back), Describe(&document));
    QTextCursor cursor(&back);
    cursor.movePosition(QTextCursor::End);
    // A cursor's character format is that of the character before it, so at the end of the text it
    // is the picture's.
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    // The PNG bytes must be the very ones put in, not a fresh encoding of the same pixels.
    EXPECT_EQ(format.property(TextObject::PictureDataProperty).toByteArray(), png);
    EXPECT_DOUBLE_EQ(format.width(), 8.0);
}

TEST(DocumentFormats, HtmlHeadingsKeepTheirSizesInPoints)
{
    RichTextDocument document;
    document.setDefaultFont(QFont(u"Arial"_s, 10));
    DocumentFromHtml(&document, u"<h1>Title</h1><h3>Part</h3><p>Body <big>big</big> "
                                u"<span style=\"font-size:7pt\">small</span></p>"_s);
    const auto sizeAt = [&](const QString &word) {
        QTextCursor cursor(&document);
        // One past the word's start, because the format read is that of the character before the
        // cursor.
        cursor.setPosition(int(document.toPlainText().indexOf(word)) + 1);
        return cursor.charFormat().fontPointSize();
    };
    EXPECT_EQ(sizeAt(u"Title"_s), 20.0);
    EXPECT_EQ(sizeAt(u"Part"_s), 11.5);
    EXPECT_EQ(sizeAt(u"big"_s), 12.0);
    EXPECT_EQ(sizeAt(u"small"_s), 7.0);   // a size in points stays
    EXPECT_EQ(sizeAt(u"Body"_s), 0.0);    // the document's own size
    // The sizes reach the rich text file.
    const QByteArray rtf = WriteRtf(&document);
    // RTF's \fs counts half points: 20 becomes 40 and 11.5 becomes 23.
    EXPECT_TRUE(rtf.contains("\\fs40\\b Title")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\fs23 ")) << rtf.toStdString();
}

TEST(DocumentFormats, HtmlCannotMakeTheProgramReadDevicesOrFolders)
{
    // A picture or a style sheet named by the HTML is read only from a regular file.
    RichTextDocument document;
    // Reading /dev/zero or /dev/urandom would never reach an end, so loading would hang. The cases
    // cover a bare path, a file URL, a folder and a web address.
    DocumentFromHtml(&document, u"<html><head><link rel=\"stylesheet\" href=\"/dev/zero\"></head>"
                                u"<body><p>a<img src=\"/dev/zero\">b<img src=\"file:///dev/urandom\">"
                                u"c<img src=\"/tmp\">d<img src=\"http://example.org/x.png\"></p></body></html>"_s);
    // Pictures that were not loaded may still hold their place in the text as object characters;
    // these are removed before comparing.
    EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter), u"abcd"_s);
    EXPECT_TRUE(document.resource(QTextDocument::ImageResource, QUrl(u"/dev/zero"_s)).isNull());
    (void)WriteRtf(&document);   // pictures without bytes are left out, nothing is read
}

TEST(DocumentFormats, PlainTextInAndOut)
{
    RichTextDocument document;
    // CR LF, a lone CR and a lone LF each end one paragraph. The two line ends after "four" leave
    // two empty paragraphs, and saving writes CR LF for each break.
    DocumentFromPlainText(&document, u"one\r\ntwo\rthree\nfour\r\n\r\n"_s);
    EXPECT_EQ(Describe(&document), u"one|two|three|four||"_s);
    EXPECT_EQ(DocumentToPlainText(&document), u"one\r\ntwo\r\nthree\r\nfour\r\n\r\n"_s);
    // Hidden text, marks and the picture all stay out of the plain text.
    BuildDocument(&document, u"a[A>b{v:hidden}<A]c|[@u>d<@u]{img}"_s);
    EXPECT_EQ(DocumentToPlainText(&document), u"abc\r\nd"_s);
    DocumentFromPlainText(&document, QString());
    // An empty document still counts one character, the end of its only paragraph.
    EXPECT_EQ(document.characterCount(), 1);
}

TEST(DocumentFormats, LongPlainTextGoesInPiecesThatProgressHearsOfAndMayStop)
{
    // A line end whose CR closes the first piece of 256 K characters and whose LF opens the next.
    const qsizetype piece = 256 * 1024;
    const QString text = QString(piece - 1, u'a') + u"\r\n"_s + QString(piece, u'b') + u"\nc"_s;
    RichTextDocument document;
    QList<qsizetype> heard;
    EXPECT_TRUE(DocumentFromPlainText(&document, text, [&](qsizetype done, qsizetype total) {
        EXPECT_EQ(total, text.size());
        heard << done;
        return true;
    }));
    // Cutting between CR and LF would make two paragraph ends of one and give four blocks.
    EXPECT_EQ(document.blockCount(), 3);
    EXPECT_EQ(document.firstBlock().length(), piece);   // piece - 1 letters and the paragraph's end
    // The first piece grows by one to take in the LF: 262145. The next full piece ends at 524289,
    // and the last two characters make 524291.
    EXPECT_EQ(heard, (QList<qsizetype>{piece + 1, 2 * piece + 1, text.size()}));

    // Stopped after the first piece: the document is empty.
    EXPECT_FALSE(DocumentFromPlainText(&document, text, [](qsizetype, qsizetype) { return false; }));
    EXPECT_EQ(document.characterCount(), 1);
    EXPECT_FALSE(document.isModified());
}

TEST(DocumentFormats, LoadsByFormatAndTellsTheFormatFromTheContent)
{
    const struct {
        const char *name;
        QByteArray data;
        DocumentFormat format;
        QString description;
    } cases[] = {
        {"auto rtf", "{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkend X}}", DocumentFormat::Auto, u"a[X>b<X]"_s},
        {"auto html", "<!DOCTYPE html><html><body><p>h<b>i</b></p></body></html>", DocumentFormat::Auto, u"hi"_s},
        {"auto plain utf-8", "caf\xC3\xA9\r\nline", DocumentFormat::Auto, u"caf\u00E9|line"_s},
        {"auto plain windows-1252", "caf\xE9 \x93q\x94", DocumentFormat::Auto, u"caf\u00E9 \u201Cq\u201D"_s},
        {"ansi keeps rtf as text", "{\\rtf1 a}", DocumentFormat::Ansi, u"{\\rtf1 a}"_s},
        {"html forced", "a<b>b</b>", DocumentFormat::Html, u"ab"_s},
    };
    for (const auto &c : cases) {
        RichTextDocument document;
        const RtfReadResult result = LoadDocument(&document, c.data, c.format);
        EXPECT_TRUE(result.ok) << c.name;
        EXPECT_EQ(Describe(&document), c.description) << c.name;
    }
    // RTF that is not RTF is refused and leaves the document as it was.
    RichTextDocument document;
    BuildDocument(&document, u"kept"_s);
    EXPECT_FALSE(LoadDocument(&document, "plain", DocumentFormat::Rtf).ok);
    EXPECT_EQ(Describe(&document), u"kept"_s);
}

TEST(DocumentFormats, ReadsRtfHeldInAString)
{
    // RTF decoded as Windows-1252 by an older routine still reads: U+2019 stands for byte 0x92.
    RichTextDocument document;
    ASSERT_TRUE(LoadDocumentText(&document, u"{\\rtf1\\ansi it\u2019s caf\u00E9 \\u1078?}"_s, DocumentFormat::Auto).ok);
    EXPECT_EQ(document.toPlainText(), u"it\u2019s caf\u00E9 \u0436"_s);
    EXPECT_EQ(RtfBytesFromString(u"a\u2019\u00E9\u0436"_s), QByteArray("a\x92\xE9\\u1078?"));
    EXPECT_TRUE(SaveDocumentText(&document, DocumentFormat::Rtf).startsWith(u"{\\rtf1"_s));
    EXPECT_EQ(SaveDocumentText(&document, DocumentFormat::Ansi), u"it\u2019s caf\u00E9 \u0436"_s);
}

TEST(DocumentFormats, NamesTheFormats)
{
    EXPECT_EQ(DocumentFormatFromName(u"rtf"_s), DocumentFormat::Rtf);
    EXPECT_EQ(DocumentFormatFromName(u"ANSI"_s), DocumentFormat::Ansi);
    EXPECT_EQ(DocumentFormatFromName(u"Html"_s), DocumentFormat::Html);
    EXPECT_EQ(DocumentFormatFromName(u"AUTO"_s), DocumentFormat::Auto);
    // Case is ignored, and an unknown name means Auto, so the caller gets detection rather than an
    // error.
    EXPECT_EQ(DocumentFormatFromName(u"DOCX"_s), DocumentFormat::Auto);
    for (const DocumentFormat format : {DocumentFormat::Auto, DocumentFormat::Rtf, DocumentFormat::Ansi, DocumentFormat::Html})
        EXPECT_EQ(DocumentFormatFromName(DocumentFormatName(format)), format);
}
