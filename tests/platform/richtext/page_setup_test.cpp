/*
 * Checks that a document's page setup, measured in twips, survives RTF and yields the right text
 * width. SetDocumentPageSetup stores it on the document, WriteRtf turns it into page words, and
 * ReadRtf brings them back for DocumentPageSetup to return. PageTextWidth needs just the setup,
 * not a document.
 */
#include "platform/richtext/page_setup.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

#include <QTextCursor>

#include <gtest/gtest.h>

TEST(PageSetup, PaperAndMarginsTravelThroughRtf)
{
    RichTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("Notes"));
    SetDocumentPageSetup(&document, PageSetup{12240, 15840, 720, 720, 1440, 720});
    const QByteArray rtf = WriteRtf(&document);
    EXPECT_TRUE(rtf.contains("\\paperw12240\\paperh15840\\margl720\\margr720\\margt1440\\margb720"));

    RichTextDocument read;
    const RtfReadResult result = ReadRtf(rtf, &read);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(DocumentPageSetup(&read), (PageSetup{12240, 15840, 720, 720, 1440, 720}));
    EXPECT_EQ(read.toPlainText().trimmed(), QStringLiteral("Notes"));
}

TEST(PageSetup, ATextWithoutPageWordsDoesNotInheritThePreviousPage)
{
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\margl2000\\margr-5\\paperw999999999 A\\par}", &document).ok);
    const PageSetup first = DocumentPageSetup(&document);
    EXPECT_EQ(first.marginLeft, 2000);
    EXPECT_EQ(first.marginRight, 0);   // no negative margin
    EXPECT_EQ(first.paperWidth, 0);    // no page of kilometres
    // Reading into the same document again must drop the first setup, so the left margin of 2000
    // may not linger.
    ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi B\\par}", &document).ok);
    EXPECT_EQ(DocumentPageSetup(&document), PageSetup());
    // Without a setup nothing is written.
    EXPECT_FALSE(WriteRtf(&document).contains("\\marg"));
    // Emptying the document keeps its page.
    SetDocumentPageSetup(&document, PageSetup{0, 0, 720, 720, 720, 720});
    document.clear();
    EXPECT_EQ(DocumentPageSetup(&document).marginTop, 720);
}

TEST(PageSetup, TheTextTakesThePapersWidthLessItsSideMarginsAsPrinted)
{
    struct Case
    {
        const char *name;
        PageSetup setup;
        int width;
    };
    // A side margin of 0 counts as not given and becomes 720, so a left margin of 2880 alone
    // leaves 12240 - 2880 - 720 = 8640. Two margins of 3000 on a paper of 4000 would leave -2000,
    // which is where the floor of 1440 takes over.
    const Case cases[] = {
        {"nothing given: A4 with half-inch margins", PageSetup(), 11906 - 2 * 720},
        {"letter, its own margins", PageSetup{12240, 15840, 1800, 1440, 0, 0}, 12240 - 1800 - 1440},
        {"one margin given", PageSetup{12240, 0, 2880, 0, 0, 0}, 12240 - 2880 - 720},
        {"margins wider than the paper: an inch is left", PageSetup{4000, 0, 3000, 3000, 0, 0}, 1440},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageTextWidth(c.setup), c.width) << c.name;
}
