/*
 * Feeds documents of many kinds through ConvertDocument and checks the resulting text, formats,
 * marks and pictures, or the reason given for a refusal. The usual path is to build the input in
 * memory, store it in the fixture's folder with write or zip, convert it into a QTextDocument, and
 * compare the result. Builders for PNG pictures, book parts and slides are shared, so a change to
 * one of them reaches several tests. Time, memory, thread and child process checks cover inputs
 * that are slow to read or are stopped half way. CancelRequested, the office program and PATH are
 * state of the whole process, so the tests that set them also put them back.
 */
#include "conversion_fixture.h"

#include "exchange/document_conversion.h"
#include "exchange/epub_book.h"
#include "exchange/office_conversion.h"
#include "exchange/powerpoint_text.h"
#include "exchange/transcriber_file.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/html_nesting.h"
#include "platform/richtext/rich_text_document.h"
#include "store/folders.h"
#include "store/progress.h"
#include "support/html_reading_checks.h"
#include "support/peak_memory.h"
#include "support/test_environment.h"
#include "support/test_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTextDocument>
#include <QTextList>
#include <QTimer>

#include <iostream>

#include <sys/resource.h>

namespace {

using namespace ConversionTest;

// The expected strings follow the form DocumentToPlainText gives: \r\n between paragraphs and,
// after an imported slide, a \f. Comparisons made through this helper therefore differ from those
// that use Qt's own toPlainText, where a paragraph ends in a single \n.
QString textOf(const QTextDocument &document)
{
    return DocumentToPlainText(&document);
}

// Makes a complete PNG in memory, so no picture file is needed beside the tests. The image must be
// filled because QImage leaves the pixels of a new image uninitialized. The buffer writes into
// bytes, which is declared first and so outlives it.
QByteArray pngBytes(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own. Tests that
// need PDFs or LibreOffice use the derived fixtures further down.
class DocumentConversionTest : public Fixture
{
};

// Each route by the file's real extension, and the encodings of plain text.
TEST_F(DocumentConversionTest, RoutesByRealExtensionAndDecodesText)
{
    // The UTF-16 inputs are put together byte by byte, so they are the same on a machine of either
    // byte order. Here the low byte comes first: ë is U+00EB and becomes EB 00. The byte order
    // mark in front is what tells the reader which order follows.
    QByteArray utf16le("\xFF\xFE", 2);
    for (QChar c : u"Zoë 16"_s)
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    // The same text form with the high byte first, so ë becomes 00 EB. The file is later named
    // be.TXT, which also checks that the case of the extension makes no difference.
    QByteArray utf16be("\xFE\xFF", 2);
    for (QChar c : u"Zoë BE"_s)
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    // One row serves both outcomes. With ok set, text must equal the whole document; without it,
    // text only has to occur somewhere in the reason.
    struct Case {
        const char *name;
        QByteArray bytes;
        bool ok;
        QString text;   // the document's plain text, or a part of the reason
    };
    // Some literals are split, as in "\x9F" "e", because a hex escape takes every hex digit that
    // follows and would swallow the e. Arrays holding zero bytes are given their length, since the
    // plain constructor would stop at the first zero. The rows show that the last extension picks
    // the route (notes.rtf.txt is text), while the content can still overrule it: named.txt starts
    // with an RTF header and is read as RTF.
    const Case cases[] = {
        {"plain.txt", "Gr\xC3\xBC\xC3\x9F" "e\r\nline two", true, u"Grüße\r\nline two"_s},
        {"bom.txt", "\xEF\xBB\xBF" "caf\xC3\xA9", true, u"café"_s},
        {"le.txt", utf16le, true, u"Zoë 16"_s},
        {"be.TXT", utf16be, true, u"Zoë BE"_s},
        // Neither UTF-8 nor UTF-16: Windows-1252, euro sign included.
        {"ansi.txt", "caf\xE9 \x80 5", true, u"café € 5"_s},
        {"notes.rtf.txt", "plain words", true, u"plain words"_s},
        {"word.doc", "{\\rtf1\\ansi {\\b bold} rtf}", true, u"bold rtf"_s},
        {"named.txt", "{\\rtf1\\ansi hidden rtf}", true, u"hidden rtf"_s},
        {"page.HTM", "<html><body><p>one</p><p>two &amp; three</p></body></html>", true, u"one\r\ntwo & three"_s},
        {"empty.txt", "", false, u"no text"_s},
        // Bytes that are no text are refused with what they are, not shown as garbage.
        {"archive.txt", QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) + "zipped", false,
         u"archive.txt is not a text file: it is a ZIP archive."_s},
        {"picture.txt", pngBytes(Qt::red), false, u"picture.txt is not a text file: it is a PNG picture."_s},
        {"table.txt", QByteArray("\x30\x7c\x01\x01\0\0\0\0", 8) + "rows", false,
         u"table.txt is not a text file: it is a binary file."_s},
        {"picture.png", pngBytes(Qt::red), false, u"picture"_s},
        {"readme", "words", false, u"cannot be imported"_s},
        {"x.oc", "words", false, u"cannot be imported"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QString::fromLatin1(c.name), c.bytes);
        QTextDocument document;
        // The document starts with old text on purpose. A success must replace it and a refusal
        // must leave the document empty, so neither outcome may show "left over" again.
        document.setPlainText(u"left over"_s);
        const DocumentConversionResult result = ConvertDocument(&document, file, {});
        EXPECT_EQ(result.ok, c.ok) << result.reason.toStdString();
        if (c.ok) {
            EXPECT_EQ(textOf(document), c.text);
        } else {
            EXPECT_TRUE(document.isEmpty());
            EXPECT_TRUE(result.reason.contains(c.text)) << result.reason.toStdString();
        }
    }
    // No file of this name was written. ConvertDocument has to report that through ok, like any
    // other refusal.
    QTextDocument document;
    EXPECT_FALSE(ConvertDocument(&document, path(u"missing.txt"_s), {}).ok);
}

TEST_F(DocumentConversionTest, ForeignBookmarksGoCodingMarksStay)
{
    // Three bookmarks with different fates: _Toc123 is dropped, while 3|Theme and the one written
    // with \'a6 are kept. That escape is byte A6 of the ANSI code page, the broken bar ¦, so both
    // separators must count as coding marks. The words inside the dropped bookmark stay; only the
    // mark itself goes.
    const QString file = write(u"marks.rtf"_s,
                               "{\\rtf1\\ansi {\\*\\bkmkstart _Toc123}Heading{\\*\\bkmkend _Toc123} "
                               "{\\*\\bkmkstart 3|Theme}coded{\\*\\bkmkend 3|Theme} "
                               "{\\*\\bkmkstart 7\\'a6x}other{\\*\\bkmkend 7\\'a6x} end}");
    QTextDocument document;
    ASSERT_TRUE(ConvertDocument(&document, file, {}).ok);
    EXPECT_EQ(ListMarkNames(&document, MarkKind::Bookmark), (QStringList{u"3|Theme"_s, u"7¦x"_s}));
    EXPECT_EQ(textOf(document), u"Heading coded other end"_s);
}

TEST_F(DocumentConversionTest, RemovesFormattingAndPictures)
{
    // RTF carries picture data as hexadecimal digits unless it says otherwise, hence toHex. The
    // same file is converted three times below with different options, so the differences between
    // the results come from the options alone.
    const QString picture = QString::fromLatin1(pngBytes(Qt::blue).toHex());
    const QString file = write(u"styled.rtf"_s, "{\\rtf1\\ansi {\\b\\i\\fs48 Big} text {\\pict\\pngblip\\picw8\\pich8 "
                                                    + picture.toLatin1() + "} after}");
    // The conversion without options is the control: it proves the picture is read at all. Without
    // it, the missing \pict in the later results would prove nothing.
    QTextDocument kept;
    ASSERT_TRUE(ConvertDocument(&kept, file, {}).ok);
    EXPECT_TRUE(SaveDocument(&kept, DocumentFormat::Rtf).contains("\\pict"));

    // Removing pictures must leave character formatting alone, so the saved RTF is still searched
    // for bold.
    ConversionOptions noPictures;
    noPictures.removePictures = true;
    QTextDocument withoutPictures;
    ASSERT_TRUE(ConvertDocument(&withoutPictures, file, noPictures).ok);
    EXPECT_FALSE(SaveDocument(&withoutPictures, DocumentFormat::Rtf).contains("\\pict"));
    EXPECT_TRUE(SaveDocument(&withoutPictures, DocumentFormat::Rtf).contains("\\b"));

    // Only removeFormatting is set here, yet the picture must be gone as well: plain text has no
    // place for one. What remains is Arial at 10 points.
    ConversionOptions plain;
    plain.removeFormatting = true;
    QTextDocument unformatted;
    ASSERT_TRUE(ConvertDocument(&unformatted, file, plain).ok);
    // The first fragment of the first block is the word "Big", which the file makes bold, italic
    // and 24 points (\fs48 counts half points). Any formatting left behind would show here first.
    const QTextCharFormat format = unformatted.begin().begin().fragment().charFormat();
    EXPECT_FALSE(format.font().bold());
    EXPECT_FALSE(format.font().italic());
    EXPECT_EQ(format.font().family(), u"Arial"_s);
    EXPECT_EQ(format.font().pointSize(), 10);
    EXPECT_FALSE(SaveDocument(&unformatted, DocumentFormat::Rtf).contains("\\pict"));
    EXPECT_TRUE(textOf(unformatted).startsWith(u"Big text"_s));
}

TEST_F(DocumentConversionTest, HtmlCharsets)
{
    const QString cyrillic = u"Привет мир"_s;
    const QString chinese = u"中文測試"_s;
    // charsetIndex is what DetectHtmlCharset must answer for the bytes. The rows expect 5 for a
    // declared utf-8, 4 for windows-1251, 0 where the page declares nothing, and -1 for Big5. The
    // -1 does not mean the page is unreadable: its Chinese text must still arrive correctly.
    struct Case {
        const char *name;
        QByteArray bytes;
        int charsetIndex;
        QString text;
    };
    // The rows without a declaration depend on the bytes themselves. Cyrillic in UTF-8 is
    // recognized as such, while a lone E9 after "caf" is not valid UTF-8 and must be read as the
    // single-byte é. The windows-1251 and Big5 rows are encoded by Qt at run time, so the source
    // holds the readable text just once.
    const Case cases[] = {
        {"utf8.html", "<html><head><meta charset=\"utf-8\"></head><body><p>" + cyrillic.toUtf8() + "</p></body></html>", 5, cyrillic},
        {"cp1251.html",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"></head><body><p>"
             + QStringEncoder("windows-1251").encode(cyrillic) + "</p></body></html>",
         4, cyrillic},
        {"big5.html",
         "<html><head><meta charset=\"BIG5\"></head><body><p>" + QStringEncoder("Big5").encode(chinese) + "</p></body></html>",
         -1, chinese},
        {"none-utf8.html", "<html><body><p>" + cyrillic.toUtf8() + "</p></body></html>", 0, cyrillic},
        {"none-ansi.html", "<html><body><p>caf\xE9</p></body></html>", 0, u"café"_s},
        {"bom.html", "\xEF\xBB\xBF<html><body><p>" + cyrillic.toUtf8() + "</p></body></html>", 0, cyrillic},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectHtmlCharset(c.bytes), c.charsetIndex);
        const QString file = write(QString::fromLatin1(c.name), c.bytes);
        QTextDocument document;
        ASSERT_TRUE(ConvertDocument(&document, file, {}).ok);
        EXPECT_EQ(textOf(document).trimmed(), c.text);
    }
}

// Pictures of the HTML file's own folder are shown; one outside it is not read and one on a web
// address is never fetched.
TEST_F(DocumentConversionTest, HtmlPicturesOnlyFromTheFilesFolder)
{
    // A real server on a free local port stands in for the web. A reader that fetched the picture
    // would have to connect to it, which turns "never fetched" into something the test can
    // observe.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    write(u"outside.png"_s, pngBytes(Qt::green));
    write(u"site/pics/in.png"_s, pngBytes(Qt::red));
    // The letters around each picture keep the paragraphs from being empty when the picture is
    // left out. The three addresses cover the cases: inside the page's folder, one level above it,
    // and on the web. The style sheet and the page background also point above the folder and must
    // not stop the import.
    const QByteArray html = "<html><head><link rel=\"stylesheet\" href=\"../style.css\"></head>"
                            "<body background=\"../outside.png\"><p>a<img src=\"pics/in.png\">b</p>"
                            "<p>c<img src=\"../outside.png\">d</p>"
                            "<p>e<img src=\"http://127.0.0.1:"
                            + QByteArray::number(server.serverPort()) + "/x.png\">f</p></body></html>";
    const QString file = write(u"site/page.html"_s, html);
    QTextDocument document;
    ASSERT_TRUE(ConvertDocument(&document, file, {}).ok);
    // Saving as RTF writes one \pict for each picture the document holds. Exactly one is expected,
    // that of pics/in.png.
    const QByteArray rtf = SaveDocument(&document, DocumentFormat::Rtf);
    EXPECT_EQ(rtf.count("\\pict"), 1);
    // Events are processed once so that a request still waiting in the event loop gets its chance
    // to start. After that the server waits up to 200 ms, and the test passes only if nobody
    // connects.
    QCoreApplication::processEvents();
    EXPECT_FALSE(server.waitForNewConnection(200));
}

// A long HTML text is read aside: the event loop answers meanwhile (a timer ticks), the caller hears its
// progress, and the document is the one a direct read gives (bookmarks, links, the picture of its folder,
// the title); Stop ends the reading at once, through the caller's progress or the box it shows itself.
TEST_F(DocumentConversionTest, LongHtmlIsReadWithProgressAndStop)
{
    write(u"site/in.png"_s, pngBytes(Qt::red));
    write(u"outside.png"_s, pngBytes(Qt::green));
    QByteArray html = "<html><head><title>Long page</title></head><body>"
                      "<p><a name=\"bkmkstart 4|Code\"></a>marked<a name=\"bkmkend 4|Code\"></a> "
                      "<img src=\"in.png\"><img src=\"../outside.png\"></p>";
    // Paragraphs are added until the page passes 400 KB, which makes it long enough to be read
    // aside with progress. The running number gives every paragraph and link different content, so
    // a lost or repeated piece would show when the two documents are compared.
    for (int i = 0; html.size() < 400 * 1024; ++i)
        html += "<p>Paragraph " + QByteArray::number(i) + " <b>bold</b> <a href=\"http://example.org/" + QByteArray::number(i)
                + "\">link</a></p>\n";
    html += "</body></html>";
    const QString file = write(u"site/long.html"_s, html);
    // This is the yardstick: the same bytes decoded and loaded directly, with the file's folder as
    // the base for pictures. The document read aside must save to exactly the same RTF.
    QTextDocument direct;
    EXPECT_TRUE(LoadHtmlInto(&direct, DecodeHtmlBytes(html), QFileInfo(file).absolutePath()).ok);

    int asked = 0;
    int ticks = 0;
    // The timer fires only when this thread's event loop runs. Any tick counted during
    // ConvertDocument therefore proves that the call did not block the loop while the text was
    // read.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    ConversionOptions options;
    // This pins down the progress contract: the total is 1000 whatever the size of the file, and
    // done stays below it, so no call ever reports the end. Returning true lets the reading go on.
    options.progress = [&asked](qsizetype done, qsizetype total) {
        ++asked;
        EXPECT_EQ(total, 1000);
        EXPECT_LT(done, total);
        return true;
    };
    QTextDocument read;
    const DocumentConversionResult result = ConvertDocument(&read, file, options);
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_GT(asked, 0);
    EXPECT_GT(ticks, 0) << "the event loop ran while the text was read";
    // Comparing the whole saved RTF covers formats, links, marks and the picture in one step. The
    // checks after it name single features; they also guard against both readings having lost the
    // same thing.
    EXPECT_EQ(SaveDocument(&read, DocumentFormat::Rtf), SaveDocument(&direct, DocumentFormat::Rtf));
    EXPECT_EQ(SaveDocument(&read, DocumentFormat::Rtf).count("\\pict"), 1);
    EXPECT_EQ(ListMarkNames(&read, MarkKind::Bookmark), QStringList{u"4|Code"_s});
    EXPECT_EQ(read.metaInformation(QTextDocument::DocumentTitle), u"Long page"_s);

    // Stopped while it reads, through the caller's progress.
    asked = 0;
    // The first call makes asked 1 and answers true, the second makes it 2 and answers false. The
    // reading is thus stopped after it has begun, not before.
    options.progress = [&asked](qsizetype, qsizetype) { return ++asked < 2; };
    QTextDocument stopped;
    DocumentConversionResult outcome = ConvertDocument(&stopped, file, options);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.reason, u"The import was stopped."_s);
    EXPECT_TRUE(stopped.isEmpty());

    // Without a progress of the caller's, its own box names the file and offers Stop.
    struct StopAtOnce : ProgressDisplay
    {
        // The box installs itself as the program's progress display for as long as it lives and
        // remembers the earlier one. The destructor puts that one back, so later tests never meet
        // a pointer to a dead object.
        StopAtOnce() : previous(CurrentProgressDisplay()) { SetProgressDisplay(this); }
        ~StopAtOnce() override { SetProgressDisplay(previous); }
        void showProgress(const QString &message, bool showStop, double) override
        {
            // An empty message is how the display is told to hide, so shown follows the latest
            // call. Setting CancelRequested from inside the call acts like a user who presses Stop
            // as soon as the box appears.
            shown = !message.isEmpty();
            if (shown && showStop) {
                messages.append(message);
                CancelRequested = true;
            }
        }
        void setTask(const QString &) override {}
        ProgressDisplay *previous;
        QStringList messages;
        bool shown = false;
    } box;
    // The flag is global and may still be set from earlier work, which would stop the reading
    // before the box is shown. It is cleared again after the call, since the box has set it and
    // the next conversion would otherwise stop at once.
    CancelRequested = false;
    outcome = ConvertDocument(&stopped, file, {});
    CancelRequested = false;
    EXPECT_TRUE(outcome.stopped);
    // value(0) gives an empty string when no message came, so the check then fails in the normal
    // way instead of reading past the end of the list.
    EXPECT_EQ(box.messages.value(0), u"Reading long.html..."_s);
    EXPECT_FALSE(box.shown) << "hidden at the end";
}

// Linux keeps one directory per thread of the process under /proc/self/task, so the number of
// directories is the number of threads running now. The count includes threads that have nothing
// to do with the reading, so callers compare it with an earlier count rather than with a fixed
// number.
int threadCount()
{
    return int(QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Long lists imported (Qt alone took half a minute over 20,000 items, six minutes over 50,000 left open):
// read aside in about the time the same items take as paragraphs (the machine's load and the sanitizer
// build's speed both ways), within seconds, far less than 512 MB in the program and in the reading's
// process, every item in order with its number.
TEST_F(DocumentConversionTest, LongListsAreImportedWithinSecondsWithTheirNumbers)
{
    // %1 in item and paragraph is replaced by the running number. Both hold the same words, so the
    // two pages differ only in being a list or not.
    struct Case {
        const char *name;
        QByteArray open;
        QByteArray item;
        QByteArray paragraph;   // the same item as a paragraph of its own
        int count;
        QString last;
    };
    // The last text shows what becomes of the numbers. An item of the ordered list carries its
    // number as text ("20000. item 20000"), while the bulleted one is just "w50000". The second
    // row also leaves every item open, the form in which each li could be taken as lying inside
    // the one before.
    const Case cases[] = {
        {"numbered.html", "<ol>", "<li>item %1</li>", "<p>item %1</p>", 20000, u"20000. item 20000"_s},
        {"open items.html", "<ul>", "<li>w%1", "<p>w%1", 50000, u"w50000"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray html = "<html><body>" + c.open;
        QByteArray paragraphs = "<html><body>";
        for (int i = 1; i <= c.count; ++i) {
            // replace changes the array it is called on, and the case is const and needed for the
            // next number, so a copy is filled in each time.
            html += QByteArray(c.item).replace("%1", QByteArray::number(i));
            paragraphs += QByteArray(c.paragraph).replace("%1", QByteArray::number(i));
        }
        int asked = 0;
        ConversionOptions options;
        // The comparison always holds, since asked has just been raised above zero. The callback
        // only counts its calls and never stops the reading.
        options.progress = [&asked](qsizetype, qsizetype) { return ++asked > 0; };
        // The paragraphs are converted first to learn how fast this machine and this build are. A
        // fixed limit alone would be too strict for a slow build or too loose for a fast one.
        QTextDocument baseline;
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(ConvertDocument(&baseline, write(u"paragraphs.html"_s, paragraphs), options).ok);
        const qint64 paragraphsMs = clock.elapsed();

        asked = 0;
        QTextDocument document;
        // The watch begins after the baseline has been converted, so the megabytes it reports are
        // those the list adds. The clock is restarted for the same reason.
        const PeakMemoryWatch memory;
        clock.restart();
        const DocumentConversionResult result = ConvertDocument(&document, write(QString::fromLatin1(c.name), html), options);
        const qint64 listMs = clock.elapsed();
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        // The limit grows with the baseline: paragraphs read in 1000 ms allow the list 7000 ms.
        // The fixed 2000 ms keep a very short baseline from making the limit meaninglessly small,
        // and the next check sets an upper bound that holds on any machine.
        EXPECT_LT(listMs, 5 * paragraphsMs + 2000) << "as paragraphs: " << paragraphsMs << " ms";
        EXPECT_LT(listMs, 120000);
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 512);
        EXPECT_GT(asked, 0) << "read aside, with progress";
        // No single list in the document may hold more than kMaxHtmlListItems items, so a long
        // list has to be divided. The block count then shows that the division neither loses an
        // item nor adds an empty paragraph.
        EXPECT_LE(LongestList(document), kMaxHtmlListItems);
        EXPECT_EQ(document.blockCount(), c.count);
        EXPECT_EQ(document.lastBlock().text(), c.last);
    }
    // RUSAGE_CHILDREN covers the child processes that have ended and been waited for, and
    // ru_maxrss gives the largest of them in kilobytes on Linux. Dividing by 1024 gives megabytes.
    // Children of tests run earlier in the same process are included.
    rusage children{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss / 1024, 1024) << "megabytes the largest child process held, sanitizers' own included";
}

// Stop ends the reading at once, and so does the program's end: no process and no thread of it is left
// running (a reading left on a thread ran on for minutes, and the program could not end before it did).
TEST_F(DocumentConversionTest, AStoppedHtmlReadingLeavesNothingRunning)
{
    // 60,000 items, none of them closed, keep the child busy long enough for a third progress call
    // to come while it is still reading.
    QByteArray html = "<html><body><ul>";
    for (int i = 0; i < 60000; ++i)
        html += "<li>item " + QByteArray::number(i);
    const QString file = write(u"long list.html"_s, html);
    // Counted before the first conversion, so threads that exist for other reasons are already in
    // the number the later check compares with.
    const int threads = threadCount();

    QList<qint64> reading;
    int asked = 0;
    QElapsedTimer clock;
    ConversionOptions options;
    // Two calls let the reading go on. The third notes the children while they are still alive,
    // starts the clock and asks for the stop. The clock therefore measures only the time from Stop
    // until ConvertDocument returns, not the reading before it.
    options.progress = [&](qsizetype, qsizetype) {
        if (++asked < 3)
            return true;
        reading = HtmlReadingChildren();
        clock.start();
        return false;
    };
    QTextDocument document;
    const DocumentConversionResult stopped = ConvertDocument(&document, file, options);
    EXPECT_LT(clock.elapsed(), 2000) << "ended at once";
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(document.isEmpty());
    // Exactly one child must have been seen during the reading. Without this check an empty list
    // would satisfy the loop below, which then would have no process to look for.
    EXPECT_EQ(reading.size(), 1) << "the text is read in a child process";
    EXPECT_TRUE(HtmlReadingChildren().isEmpty());
    for (const qint64 pid : std::as_const(reading))
        EXPECT_FALSE(QFile::exists(u"/proc/%1"_s.arg(pid)));
    // A thread may need a moment to leave after the call has returned, so the count is polled for
    // up to two seconds. Fewer threads than before are accepted, because others may have ended
    // meanwhile.
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount() <= threads; }, 2000)) << "no thread of the reading runs on";

    // The program's event loop ends while the child reads (the program quits): the reading ends with it.
    DocumentConversionResult quit;
    // The conversion has to run inside a running event loop for this case, so it is queued and
    // starts once exec has been entered. The lambda's local variables are captured by reference;
    // that holds because ConvertDocument returns before the lambda does.
    QTimer::singleShot(0, qApp, [&] {
        ConversionOptions quitting;
        int calls = 0;
        // The third call tells the event loop to exit but still answers true. If the reading
        // stops, it is because the program is ending and not because the caller asked for it.
        quitting.progress = [&](qsizetype, qsizetype) {
            if (++calls == 3) {
                clock.restart();
                QCoreApplication::exit(0);
            }
            return true;
        };
        quit = ConvertDocument(&document, file, quitting);
        // If the reading finished before the third progress call, nothing would have ended the
        // loop yet. This exit makes sure exec returns and the checks below can fail instead of the
        // test hanging.
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    EXPECT_LT(clock.elapsed(), 2000) << "ended at once";
    EXPECT_TRUE(quit.stopped);
    EXPECT_TRUE(HtmlReadingChildren().isEmpty());
}

// An HTML file that names devices as a style sheet to import or a background (Qt reads such a file as it
// reads the text, /dev/zero for ever): imported without reading them, short or long.
TEST_F(DocumentConversionTest, HtmlNamingDevicesIsImportedWithoutReadingThem)
{
    // The devices are named in each form the page can use: @import with a string and with url(), a
    // background in a style, and the background attribute of a table. /dev/zero never ends, so
    // reading it even once would keep the import from finishing.
    const QByteArray head = "<html><head><style>@import \"/dev/zero\"; @import url(/dev/urandom);</style></head><body>"
                            "<p style=\"background-image:url(/dev/zero)\">text</p>"
                            "<table background=\"/dev/zero\" style=\"background-image:url('/dev/zero')\"><tr>"
                            "<td style=\"background-image:url(/dev/zero)\">cell</td></tr></table>";
    // With 1 the inner loop adds nothing and the page is just its head part. With 5000 it adds
    // 4,999 more paragraphs, each naming the device again, so the long form of the page is covered
    // too.
    for (const int paragraphs : {1, 5000}) {
        SCOPED_TRACE(paragraphs);
        QByteArray html = head;
        for (int i = 1; i < paragraphs; ++i)
            html += "<p style=\"background-image:url(/dev/zero)\">more</p>";
        const QString file = write(u"devices.html"_s, html + "</body></html>");
        ConversionOptions options;
        options.progress = [](qsizetype, qsizetype) { return true; };
        QTextDocument document;
        QElapsedTimer clock;
        clock.start();
        const DocumentConversionResult result = ConvertDocument(&document, file, options);
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_LT(clock.elapsed(), 60000);
        // The table's cell must follow the paragraph as text of its own, which shows that dropping
        // the backgrounds has not dropped the elements that carried them. Only 80 characters are
        // printed on failure, as the long page holds thousands of paragraphs.
        EXPECT_TRUE(textOf(document).startsWith(u"text\r\ncell"_s)) << textOf(document).left(80).toStdString();
    }
}

// A file of bold inside bold, 300 KB of it (Qt's reader took minutes over it): imported with every word,
// the nesting past the fixed depth read flat.
TEST_F(DocumentConversionTest, DeeplyNestedHtmlIsImportedFlat)
{
    QByteArray html = "<html><body><p>";
    QString words;
    int depth = 0;
    // Each round opens one more b and never closes it, so the depth grows with the size: at ten
    // bytes or less a round, 300 KB give more than 30,000 levels. The word goes into the page and
    // the expected text with the same number, and depth is raised only in the second of the two
    // lines.
    while (html.size() < 300 * 1024) {
        html += "<b>w" + QByteArray::number(depth) + " ";
        words += u"w%1 "_s.arg(depth++);
    }
    // After the loop depth equals the number of opened elements, so every b is closed exactly
    // once. "end" then stands outside all of them and shows that reading goes on normally after
    // the nesting.
    html += QByteArray("</b>").repeated(depth) + "end</p></body></html>";
    const QString file = write(u"nested.html"_s, html);
    QTextDocument document;
    const DocumentConversionResult result = ConvertDocument(&document, file, {});
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(textOf(document), words + u"end"_s);
}

class PdfConversionTest : public Fixture
{
protected:
    // Each string becomes a page of the PDF. The returned path lies in the test's own folder and
    // can be handed straight to ConvertDocument.
    QString writePdf(const QString &name, const QStringList &pages, bool pictureOnly = false)
    {
        return WriteTestPdf(path(name), pages, pictureOnly);
    }
};

TEST_F(PdfConversionTest, TextFailuresAndTheRealExtension)
{
    // The working folder must exist for the later check on pdf.txt to mean something: in a missing
    // folder the file could not have been written anyway.
    QDir().mkpath(WorkingFolder);
    QTextDocument document;
    // The name holds .txt before .pdf, so this import also shows that the last extension decides.
    // Two pages are used so that a reader stopping after the first would be noticed.
    const DocumentConversionResult two = ConvertDocument(&document, writePdf(u"report.txt.pdf"_s, {u"First page"_s, u"Second page"_s}), {});
    ASSERT_TRUE(two.ok) << two.reason.toStdString();
    EXPECT_TRUE(textOf(document).contains(u"First page"_s));
    EXPECT_TRUE(textOf(document).contains(u"Second page"_s));
    // The conversion works in a folder of its own, never in the project's working folder.
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"pdf.txt"_s));

    struct Case {
        const char *name;
        QString file;
        const char *reason;
    };
    // The three reasons must stay distinct: a PDF that can be read but holds only a picture, a
    // file with a PDF header and nothing valid after it, and a path where no file exists.
    const Case failures[] = {
        {"picture only", writePdf(u"picture.pdf"_s, {QString()}, true), "no text"},
        {"damaged", write(u"broken.pdf"_s, "%PDF-1.4 this is no pdf at all"), "could not be read"},
        {"missing", path(u"absent.pdf"_s), "does not exist"},
    };
    for (const Case &c : failures) {
        SCOPED_TRACE(c.name);
        // The document is shared by all rows, so it is given text again each time. Only then does
        // isEmpty show that this refusal cleared it, rather than an earlier one.
        document.setPlainText(u"old"_s);
        const DocumentConversionResult result = ConvertDocument(&document, c.file, {});
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(document.isEmpty());
        EXPECT_TRUE(result.reason.contains(QString::fromLatin1(c.reason))) << result.reason.toStdString();
        EXPECT_FALSE(result.reason.contains(u"ERROR!"_s));
    }
}

TEST_F(PdfConversionTest, PasswordProtectedPdfFailsClearly)
{
    // The locked file is made by an outside program, which not every machine has. Without it the
    // test is skipped instead of failing for a reason that has nothing to do with the import.
    if (QStandardPaths::findExecutable(u"qpdf"_s).isEmpty())
        GTEST_SKIP() << "qpdf is not installed to encrypt a PDF";
    const QString plain = writePdf(u"plain.pdf"_s, {u"Secret"_s});
    const QString locked = path(u"locked.pdf"_s);
    // The two words after --encrypt are the user and owner passwords and 256 is the key length in
    // bits. Since the user password is not empty, the file cannot be opened without one, and the
    // reason has to say so.
    ASSERT_EQ(QProcess::execute(u"qpdf"_s, {u"--encrypt"_s, u"user"_s, u"owner"_s, u"256"_s, u"--"_s, plain, locked}), 0);
    QDir().mkpath(WorkingFolder);
    QTextDocument document;
    const DocumentConversionResult result = ConvertDocument(&document, locked, {});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.reason.contains(u"password"_s));
}

// pdftotext on a large PDF runs for minutes: Stop ends it at once, and nothing is read.
TEST_F(PdfConversionTest, StopEndsALongPdftotextRun)
{
    // A pdftotext that never finishes, telling its process number first.
    const QString bin = path(u"bin"_s);
    QDir().mkpath(bin);
    const QString pidFile = path(u"pdftotext.pid"_s);
    const QString script = bin + u"/pdftotext"_s;
    // The shell writes its own process number and then replaces itself with sleep. exec keeps the
    // number, so the one in the file belongs to the process that runs on. Without exec, sleep
    // would be a child of its own that ending the shell might leave behind.
    write(u"bin/pdftotext"_s, "#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + "'\nexec sleep 600\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder goes to the front of PATH, so a search for pdftotext finds the script before an
    // installed one. The guard restores the old value on every way out of the test, including the
    // early return of a failed ASSERT.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ':' + oldPath);
    const auto restorePath = qScopeGuard([&oldPath] { qputenv("PATH", oldPath); });

    int asked = 0;
    // The answer is true for the first four calls and, after that, for as long as the process
    // number has not been written. Stopping earlier could end the script before it wrote the
    // number, and the check at the end would have nothing to look up.
    const TextProgress progress = [&](qsizetype, qsizetype) { return ++asked < 5 || !QFile::exists(pidFile); };
    QTextDocument document;
    const DocumentConversionResult result = LoadPdfText(writePdf(u"long.pdf"_s, {u"Text"_s}), &document, progress);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(document.isEmpty());
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // The entry under /proc disappears only when the process has ended and its parent has
    // collected it, so this also fails for a process that was ended but never waited for. trimmed
    // removes the newline that echo adds.
    EXPECT_FALSE(QFile::exists(u"/proc/"_s + QString::fromLatin1(pid.readAll().trimmed())));
}

// %OPF% marks where the path of the package document goes. The constant is shared, so each test
// replaces the mark in a copy.
const QByteArray container = "<?xml version=\"1.0\"?><container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
                             "version=\"1.0\"><rootfiles><rootfile full-path=\"%OPF%\" "
                             "media-type=\"application/oebps-package+xml\"/></rootfiles></container>";

// Each pair is an id and an address. The manifest and the spine are written in the order of the
// list, so the order of the arguments is the reading order of the book, whatever the ids are. Ids
// and addresses go in as they are and must already be valid inside an XML attribute.
QByteArray opf(const QList<std::pair<QByteArray, QByteArray>> &items)
{
    QByteArray manifest, spine;
    for (const auto &[id, href] : items) {
        manifest += "<item id=\"" + id + "\" href=\"" + href + "\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
    }
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" version=\"2.0\"><metadata><dc:title>Book &amp; Co"
           "</dc:title></metadata><manifest>"
           + manifest + "</manifest><spine>" + spine + "</spine></package>";
}

// The text is inserted without escaping, so callers pass UTF-8 that is already valid XML, such as
// "&amp;" for an ampersand.
QByteArray chapter(const QByteArray &text)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
           "<meta charset=\"utf-8\"/></head><body><p>" + text + "</p></body></html>";
}

TEST_F(DocumentConversionTest, EpubBooks)
{
    struct Case {
        const char *name;
        QList<std::pair<QString, QByteArray>> members;
        bool ok;
        QString text;   // the text, or a part of the reason
    };
    const QByteArray rootContainer = QByteArray(container).replace("%OPF%", "content.opf");
    const QByteArray deepContainer = QByteArray(container).replace("%OPF%", "OEBPS/text/content.opf");
    // In root.epub the spine names two.xhtml first although one.xhtml comes first in the archive,
    // so the text must follow the spine. In DEEP.EPUB the addresses are relative to OEBPS/text:
    // "my%20chapter.xhtml#start" leads to "OEBPS/text/my chapter.xhtml" and "../shared/end.xhtml"
    // to "OEBPS/shared/end.xhtml". One bad part is enough to refuse a book: escape.epub fails
    // although its first chapter is fine.
    const Case cases[] = {
        {"root.epub",
         {{u"mimetype"_s, "application/epub+zip"},
          {u"META-INF/container.xml"_s, rootContainer},
          {u"content.opf"_s, opf({{"b", "two.xhtml"}, {"a", "one.xhtml"}})},
          {u"one.xhtml"_s, chapter("Chapter one")},
          {u"two.xhtml"_s, chapter("Chapter two")}},
         true, u"Chapter two\r\nChapter one"_s},
        {"DEEP.EPUB",
         {{u"META-INF/container.xml"_s, deepContainer},
          {u"OEBPS/text/content.opf"_s, opf({{"c1", "my%20chapter.xhtml#start"}, {"c2", "../shared/end.xhtml"}})},
          {u"OEBPS/text/my chapter.xhtml"_s, chapter("Spaced \xC3\xA9t\xC3\xA9")},
          {u"OEBPS/shared/end.xhtml"_s, chapter("The end")}},
         true, u"Spaced été\r\nThe end"_s},
        {"escape.epub",
         {{u"META-INF/container.xml"_s, rootContainer},
          {u"content.opf"_s, opf({{"a", "one.xhtml"}, {"x", "../x.xhtml"}})},
          {u"one.xhtml"_s, chapter("fine")},
          {u"../x.xhtml"_s, chapter("outside")}},
         false, u"outside itself"_s},
        {"bomb.epub",
         {{u"META-INF/container.xml"_s, rootContainer},
          {u"content.opf"_s, opf({{"a", "one.xhtml"}})},
          {u"one.xhtml"_s, "ZEROS:100000000"}},
         false, u"too large"_s},
        {"nocontainer.epub", {{u"content.opf"_s, opf({{"a", "one.xhtml"}})}}, false, u"META-INF/container.xml"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = zip(QString::fromLatin1(c.name), c.members);
        // The listing is taken after the archive has been written, so the archive itself is in
        // both listings. Any other name in the second one would be something the import left
        // behind.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QTextDocument document;
        const DocumentConversionResult result = ConvertDocument(&document, file, {});
        EXPECT_EQ(result.ok, c.ok) << result.reason.toStdString();
        if (c.ok)
            EXPECT_EQ(textOf(document), c.text);
        else
            EXPECT_TRUE(result.reason.contains(c.text)) << result.reason.toStdString();
        // Nothing is unpacked.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // This is where the "../x.xhtml" member of escape.epub would land if the book were
        // unpacked into a folder below the test's own.
        EXPECT_FALSE(QFile::exists(path(u"x.xhtml"_s)));
    }
    // The address is joined to the folder, percent signs are decoded and the part after # is cut
    // off. An empty result means refused: an absolute path, a web address, or a path that leaves
    // the book. From "a", the first ".." of "../../x" reaches the root and the second goes beyond
    // it.
    EXPECT_EQ(ResolveEpubHref(u"a/b"_s, u"c%20d.xhtml#p2"_s), u"a/b/c d.xhtml"_s);
    EXPECT_EQ(ResolveEpubHref(QString(), u"/etc/passwd"_s), QString());
    EXPECT_EQ(ResolveEpubHref(u"a"_s, u"../../x"_s), QString());
    EXPECT_EQ(ResolveEpubHref(u"a"_s, u"http://example.org/x"_s), QString());
}

// A book whose part holds a long list reads within seconds; its progress offers Stop, which ends the
// reading between parts and within a long part.
TEST_F(DocumentConversionTest, EpubBooksShowProgressAndStop)
{
    const QByteArray rootContainer = QByteArray(container).replace("%OPF%", "content.opf");
    QByteArray list = "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><ol>";
    for (int i = 1; i <= 20000; ++i)
        list += "<li>item " + QByteArray::number(i) + "</li>";
    list += "</ol></body></html>";
    const QString file = zip(u"lists.epub"_s, {{u"META-INF/container.xml"_s, rootContainer},
                                               {u"content.opf"_s, opf({{"a", "one.xhtml"}, {"b", "two.xhtml"}})},
                                               {u"one.xhtml"_s, chapter("Chapter one")},
                                               {u"two.xhtml"_s, list}});
    int asked = 0;
    ConversionOptions options;
    // A book reports on the same scale as a single page: a total of 1000 and a done value below
    // it.
    options.progress = [&asked](qsizetype done, qsizetype total) {
        ++asked;
        EXPECT_EQ(total, 1000);
        EXPECT_LT(done, total);
        return true;
    };
    QTextDocument document;
    QElapsedTimer clock;
    clock.start();
    const DocumentConversionResult read = ConvertDocument(&document, file, options);
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_LT(clock.elapsed(), 120000);
    EXPECT_GT(asked, 1);
    EXPECT_EQ(document.firstBlock().text(), u"Chapter one"_s);
    EXPECT_EQ(document.lastBlock().text(), u"20000. item 20000"_s);

    // Stopped before the first part, and within the long one.
    for (const int stopAt : {1, 3}) {
        SCOPED_TRACE(stopAt);
        asked = 0;
        // With stopAt 1 the first call already answers false, so no part has been read. With 3,
        // two calls answer true and the third stops the reading, by which time the short first
        // chapter is done. In both cases the document must be empty and no child process may
        // remain.
        options.progress = [&asked, stopAt](qsizetype, qsizetype) { return ++asked < stopAt; };
        QTextDocument stopped;
        const DocumentConversionResult outcome = ConvertDocument(&stopped, file, options);
        EXPECT_TRUE(outcome.stopped);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.reason, u"The import was stopped."_s);
        EXPECT_TRUE(stopped.isEmpty());
        EXPECT_TRUE(HtmlReadingChildren().isEmpty());
    }
}

// 22 tables inside each other in a kilobyte (Qt's layout took minutes over them), imported from a web page
// and from a book's part: the tables past the depth Qt lays out in time are read flat, before the layout,
// which then takes seconds at most and far less than 512 MB; every cell's text is kept.
TEST_F(DocumentConversionTest, NestedTablesAreImportedFlatFromPagesAndBooks)
{
    QByteArray tables;
    // Each level opens a table, writes its label into the first cell and leaves the second cell
    // open for the next table. The closing loop runs from 22 down to 1, so "row 22" lands in the
    // innermost table and each table gets a second row after the one inside it has ended.
    for (int level = 1; level <= 22; ++level)
        tables += "<table border=\"1\"><tr><td>level " + QByteArray::number(level) + "</td><td>";
    tables += "deepest";
    for (int level = 22; level >= 1; --level)
        tables += "</td></tr><tr><td>row " + QByteArray::number(level) + "</td></tr></table>";
    ASSERT_LT(tables.size(), 2048);
    const QByteArray page = "<html><body>" + tables + "</body></html>";
    const QByteArray part = "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
                            + tables + "</body></html>";
    const QByteArray rootContainer = QByteArray(container).replace("%OPF%", "content.opf");
    const std::pair<QString, QString> cases[] = {
        {u"web page"_s, write(u"tables.html"_s, page)},
        {u"book"_s, zip(u"tables.epub"_s, {{u"META-INF/container.xml"_s, rootContainer},
                                           {u"content.opf"_s, opf({{"a", "one.xhtml"}, {"b", "tables.xhtml"}})},
                                           {u"one.xhtml"_s, chapter("Chapter one")},
                                           {u"tables.xhtml"_s, part}})},
    };
    for (const auto &[what, file] : cases) {
        SCOPED_TRACE(what.toStdString());
        QTextDocument document;
        const PeakMemoryWatch memory;
        QElapsedTimer clock;
        clock.start();
        const DocumentConversionResult result = ConvertDocument(&document, file, {});
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        // This must be an ASSERT: past this depth the layout below could run for minutes, so the
        // test has to leave before it starts.
        ASSERT_LE(TableDepth(document.rootFrame()), kMaxHtmlTableNesting);   // before the layout: minutes past it
        // Qt lays a document out only when something needs the result. Setting a width and asking
        // for the size forces the whole layout to happen here, so that the time and memory
        // measured below include it.
        document.setTextWidth(600);
        (void)document.documentLayout()->documentSize();
        // A tenth of a second in the program; tens of times that in the sanitizer build on a busy machine.
        EXPECT_LT(clock.elapsed(), 60000);
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 512);
        const QString text = document.toPlainText();
        for (int level = 1; level <= 22; ++level) {
            EXPECT_TRUE(text.contains(u"level %1"_s.arg(level))) << level;
            EXPECT_TRUE(text.contains(u"row %1"_s.arg(level))) << level;
        }
        EXPECT_TRUE(text.contains(u"deepest"_s));
    }
}

TEST_F(DocumentConversionTest, EpubStyleSheetsOnlyFromInsideTheBook)
{
    const QByteArray rootContainer = QByteArray(container).replace("%OPF%", "content.opf");
    // Only the first link leads to a style sheet in the book. The others point above the book's
    // root, at an absolute path and at a member that does not exist, and none of them may make the
    // import fail.
    const QByteArray part = "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                            "<link rel=\"stylesheet\" href=\"styles/book.css\"/>"
                            "<link rel=\"stylesheet\" href=\"../../outside.css\"/>"
                            "<link rel=\"stylesheet\" href=\"/etc/passwd\"/>"
                            "<link rel=\"stylesheet\" href=\"styles/missing.css\"/></head><body>"
                            "<p><span class=\"b\">strong</span> <span class=\"i\">slanted</span> plain</p></body></html>";
    const QString file = zip(u"styled.epub"_s, {{u"META-INF/container.xml"_s, rootContainer},
                                                {u"content.opf"_s, opf({{"a", "one.xhtml"}})},
                                                {u"one.xhtml"_s, part},
                                                {u"styles/book.css"_s, ".b { font-weight: bold; }\n"
                                                                       ".i { font-style: italic; "
                                                                       "background-image: url(/dev/zero); }\n"
                                                                       "@import url(/etc/passwd);"}});
    QTextDocument document;
    const DocumentConversionResult result = ConvertDocument(&document, file, {});
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(textOf(document), u"strong slanted plain"_s);
    QTextCursor cursor(&document);
    // charFormat describes the character before the cursor. In "strong slanted plain" the words
    // begin at 0, 7 and 15, so position 2 looks at the t of strong, 9 at the l of slanted and 17
    // at the l of plain.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(9);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    cursor.setPosition(17);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    // What could fetch a file is made harmless, and the rules cannot end their element.
    const QString rules = EpubStyleRules(u"p { background: url(x.png) } @import \"a.css\"; </style><b>"_s);
    // The input holds one of each: a url(, an @import and a </style> that would end the element
    // early. Names in CSS ignore case, so the first two are searched for without regard to it.
    EXPECT_FALSE(rules.contains(u"url("_s, Qt::CaseInsensitive));
    EXPECT_FALSE(rules.contains(u"@import"_s, Qt::CaseInsensitive));
    EXPECT_FALSE(rules.contains(u'<'));
}

// Each text becomes a shape with one paragraph and is inserted as raw XML, so an ampersand must
// arrive escaped. withNumber adds a slide number placeholder holding "4", a text the import has to
// leave out; the expected slide text further down has no 4 in it.
QByteArray pptxSlide(const QList<QByteArray> &shapes, bool withNumber = false)
{
    QByteArray tree;
    for (const QByteArray &text : shapes)
        tree += "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:txBody><a:p><a:r><a:t>"
                + text + "</a:t></a:r></a:p></p:txBody></p:sp>";
    if (withNumber)
        tree += "<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"n\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"sldNum\"/></p:nvPr></p:nvSpPr>"
                "<p:txBody><a:p><a:r><a:t>4</a:t></a:r></a:p></p:txBody></p:sp>";
    return "<?xml version=\"1.0\"?><p:sld xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
           "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"><p:cSld><p:spTree>"
           + tree + "</p:spTree></p:cSld></p:sld>";
}

// The order of this list matters, because other tests replace or remove members by index: 3 is
// slide1.xml, 4 is slide2.xml and 6 is the notes. A new member should go at the end, or those
// tests would change the wrong part.
QList<std::pair<QString, QByteArray>> pptxMembers()
{
    // The presentation refers to slides by relationship id, not by file name. It lists rId8 before
    // rId7, and rId8 leads to slide2.xml, so "First title" is in the second file. A reader that
    // sorted by file name would give the slides the wrong way round.
    const QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId7\" Target=\"slides/slide1.xml\" Type=\"s\"/>"
                            "<Relationship Id=\"rId8\" Target=\"slides/slide2.xml\" Type=\"s\"/></Relationships>";
    // The presentation shows slide2.xml first.
    const QByteArray presentation = "<?xml version=\"1.0\"?><p:presentation xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
                                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><p:sldIdLst>"
                                    "<p:sldId id=\"256\" r:id=\"rId8\"/><p:sldId id=\"257\" r:id=\"rId7\"/></p:sldIdLst></p:presentation>";
    // The target is relative to ppt/slides, where the slide lies, so it leads to
    // ppt/notesSlides/notesSlide1.xml. Only slide2.xml has such a file, so only the slide shown
    // first has a note.
    const QByteArray slideRels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                 "<Relationship Id=\"rId2\" Target=\"../notesSlides/notesSlide1.xml\" Type=\"n\"/></Relationships>";
    return {{u"[Content_Types].xml"_s, "<Types/>"},
            {u"ppt/presentation.xml"_s, presentation},
            {u"ppt/_rels/presentation.xml.rels"_s, rels},
            {u"ppt/slides/slide1.xml"_s, pptxSlide({"Second title", "Tom &amp; Jerry"})},
            {u"ppt/slides/slide2.xml"_s, pptxSlide({"First title", "Bullet"})},
            {u"ppt/slides/_rels/slide2.xml.rels"_s, slideRels},
            {u"ppt/notesSlides/notesSlide1.xml"_s, pptxSlide({"Speaker note"}, true)}};
}

TEST_F(DocumentConversionTest, PowerPointSlidesInOrderWithNotes)
{
    const QString file = zip(u"talk.pptx"_s, pptxMembers());
    QTextDocument document;
    ASSERT_TRUE(ConvertDocument(&document, file, {}).ok);
    // Each shape gives a paragraph, the note follows the shapes of its slide, and a \f closes each
    // slide, the last one included.
    EXPECT_EQ(textOf(document), u"First title\r\nBullet\r\nSpeaker note\r\n\fSecond title\r\nTom & Jerry\r\n\f"_s);

    QTextDocument withoutNotes;
    // The last argument decides whether notes are read. ConvertDocument above brought them in
    // without being asked, so leaving them out is tested by calling the importer directly.
    ASSERT_TRUE(ImportPowerPointText(file, &withoutNotes, false).ok);
    EXPECT_FALSE(textOf(withoutNotes).contains(u"Speaker note"_s));
    EXPECT_EQ(withoutNotes.begin().begin().fragment().charFormat().foreground().color(), QColor(Qt::black));

    QTextDocument damaged;
    const DocumentConversionResult result = ConvertDocument(&damaged, write(u"bad.pptx"_s, "not a zip"), {});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
}

// Small files that name one large part many times: the part counts once, and all parts together stay
// within what a file of that size can honestly unpack to.
TEST_F(DocumentConversionTest, PartsNamedManyTimesCountOnce)
{
    // most is the upper limit for the characters in the document. Together with the lower limit of
    // 1000 it shows that the repeated part was read, but not once for every time it is named.
    struct Case { const char *file; qsizetype most; };
    for (const Case &c : {Case{"one_slide_named_200_times.pptx", 1100000}, Case{"one_part_named_20_times.epub", 1100000}}) {
        SCOPED_TRACE(c.file);
        QTextDocument document;
        const DocumentConversionResult result
            = ConvertDocument(&document, TestDataFolder() + u"/documents/"_s + QString::fromLatin1(c.file), {});
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_GT(document.characterCount(), 1000);
        EXPECT_LT(document.characterCount(), c.most);
    }
    QList<SlideText> slides;
    QString reason;
    // The lists are checked directly as well: one slide and one entry in the reading order, so the
    // repeated names are already merged when the parts are listed, not just when the text is
    // built.
    ASSERT_TRUE(ReadPptxSlides(TestDataFolder() + u"/documents/one_slide_named_200_times.pptx"_s, &slides, &reason));
    EXPECT_EQ(slides.size(), 1);
    TEpubBook book;
    QTextDocument document;
    ASSERT_TRUE(book.LoadBook(TestDataFolder() + u"/documents/one_part_named_20_times.epub"_s, &document));
    EXPECT_EQ(book.ReadingOrder.size(), 1);

    // Three different slides of 12 MB each from a file of a few hundred kilobytes: past the budget.
    QList<std::pair<QString, QByteArray>> members = pptxMembers();
    // 12 << 20 is 12,582,912 bytes, so the three parts unpack to more than 36 MB. A run of a
    // single letter compresses to very little, which keeps the archive small.
    const QByteArray big = pptxSlide({QByteArray(12 << 20, 'a')});
    members[3].second = big;
    // The added spaces stand after the root element, where XML allows them. They make the three
    // parts differ in content, so they cannot be taken for the same part and counted once.
    members[4].second = big + " ";
    // The new notes are appended as member 7 and the old ones at 6 are then removed, so the
    // archive holds that name only once.
    members.append({u"ppt/notesSlides/notesSlide1.xml"_s, big + "  "});
    members.removeAt(6);
    QTextDocument large;
    const DocumentConversionResult refused = ConvertDocument(&large, zip(u"large.pptx"_s, members), {});
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.reason.contains(u"The presentation is too large"_s)) << refused.reason.toStdString();
}

TEST_F(DocumentConversionTest, TranscriberTranscripts)
{
    // The transcript declares ISO-8859-1, so the one name with an accent must be in that encoding.
    // The rest of the file is plain ASCII and reads the same either way.
    const QByteArray latin1Name = QStringEncoder(QStringEncoder::Latin1).encode(u"Renée"_s);
    // spk10 stands between spk1 and spk2, so a lookup that matched only the beginning of an id
    // would mix up Renée and Ten. The second turn has two speakers, and the nb of each Who counts
    // within that turn's list: 2 means spk2. The DTD it names does not exist here, and the file
    // must be read without it.
    const QByteArray transcript =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE Trans SYSTEM \"trans-14.dtd\">\n"
        "<Trans scribe=\"x\">\n<Topics><Topic id=\"to1\" desc=\"Rock &amp; roll\"/><Topic id=\"to2\" desc=\"Second\"/></Topics>\n"
        "<Speakers><Speaker id=\"spk1\" name=\"" + latin1Name + "\"/><Speaker id=\"spk10\" name=\"Ten\"/>"
        "<Speaker id=\"spk2\" name=\"Bob &lt;B&gt;\"/></Speakers>\n"
        "<Episode program=\"Show\">\n"
        "<Section type=\"report\" topic=\"to1\" startTime=\"0\" endTime=\"5\">\n"
        "<Turn speaker=\"spk1\" startTime=\"0\" endTime=\"2\">\n<Sync time=\"0\"/>\nHello &amp; welcome\n"
        "<Event desc=\"laugh\" type=\"noise\" extent=\"instantaneous\"/>\nsecond line\n</Turn>\n"
        "<Turn speaker=\"spk1 spk2\" startTime=\"2\" endTime=\"5\">\n<Sync time=\"2\"/>\n<Who nb=\"1\"/>\nme first\n"
        "<Who nb=\"2\"/>\nme too\n</Turn>\n</Section>\n"
        "<Section type=\"report\" topic=\"to2\" startTime=\"5\" endTime=\"9\">\n"
        "<Turn speaker=\"spk10\" startTime=\"5\" endTime=\"9\">\n<Sync time=\"5\"/>\nten speaks\n</Turn>\n</Section>\n"
        "</Episode>\n</Trans>\n";
    const QString file = write(u"talk.trs"_s, transcript);
    const TTranscriberFile reader(file);
    ASSERT_TRUE(reader.Error.isEmpty()) << reader.Error.toStdString();
    EXPECT_EQ(reader.EpisodeCount(), 1);
    EXPECT_EQ(reader.NameOf(u"spk1"_s), u"Renée"_s);
    EXPECT_EQ(reader.NameOf(u"spk10"_s), u"Ten"_s);
    const QString html = reader.AsHtml();
    EXPECT_TRUE(html.contains(u"<P><H2><FONT COLOR=\"#000099\">[Rock &amp; roll]</FONT></H2></P>"_s));
    // A turn with one speaker starts with the name in bold capitals, and the event becomes a
    // paragraph of its own in braces. With several speakers each Who starts a paragraph with the
    // name not in bold. Characters special to HTML must stay escaped, or the name "Bob <B>" would
    // turn on bold type.
    EXPECT_TRUE(html.contains(u"<P><B>RENÉE - </B>Hello &amp; welcome</P><P>{laugh}</P><P>second line</P>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<P>RENÉE - me first</P><P></P><P>BOB &lt;B&gt; - me too</P>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<P><B>TEN - </B>ten speaks</P>"_s));

    // The same file goes through the whole import, where the HTML is turned into a document. The
    // escaped names must come out as plain characters again, so "BOB <B>" is expected as text
    // here.
    QTextDocument document;
    ASSERT_TRUE(ConvertDocument(&document, file, {}).ok);
    const QString text = textOf(document);
    EXPECT_TRUE(text.startsWith(u"Show\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"[Second]"_s));
    EXPECT_TRUE(text.contains(u"BOB <B> - me too"_s));

    // Neither element is closed, so this is not well-formed XML and has to be refused.
    QTextDocument broken;
    EXPECT_FALSE(ConvertDocument(&broken, write(u"broken.trs"_s, "<Trans><Episode>"), {}).ok);
}

// The XML parts of books, presentations and transcripts never declare an entity; one that does is refused
// before any reference to it expands: each expansion stays under the parser's own limit, yet a few
// kilobytes of references to nested entities become gigabytes.
TEST_F(DocumentConversionTest, PartsDeclaringAnEntityAreRefused)
{
    // The sizes multiply: a is 60 characters, b is eight times a and so 480, c is eight times b
    // and so 3,840. After the loop uses is "&c;", and 200 of these references, 600 bytes in all,
    // would expand to 768,000 characters.
    QByteArray entities = "<!ENTITY a \"" + QByteArray(60, 'x') + "\">";
    QByteArray uses = "&a;";
    for (char name = 'b'; name <= 'c'; ++name) {
        entities += "<!ENTITY " + QByteArray(1, name) + " \"" + QByteArray(uses).repeated(8) + "\">";
        uses = "&" + QByteArray(1, name) + ";";
    }
    // The document type is placed directly before the root element, after the XML declaration, the
    // only order XML permits. ENTITY_USE in the part is then replaced by the references, so the
    // entities are really used and not just declared.
    const auto declaring = [&](const QByteArray &xml, const QByteArray &root) {
        QByteArray part = xml;
        const qsizetype at = part.indexOf("<" + root);
        part.insert(at, "<!DOCTYPE " + root + " [" + entities + "]>");
        return part.replace("ENTITY_USE", uses.repeated(200));
    };

    const QByteArray rootContainer = QByteArray(container).replace("%OPF%", "content.opf");
    QByteArray bookOpf = opf({{"a", "one.xhtml"}});
    // The package document has no free text to hold the references, so an extra element is added
    // just before its end.
    bookOpf.replace("</package>", "<x>ENTITY_USE</x></package>");
    QList<std::pair<QString, QByteArray>> slides = pptxMembers();
    slides[3].second = declaring(pptxSlide({"ENTITY_USE"}), "p:sld");
    const QByteArray transcript = "<?xml version=\"1.0\"?>\n<Trans><Episode><Section type=\"report\">"
                                  "<Turn startTime=\"0\" endTime=\"1\">ENTITY_USE</Turn></Section></Episode></Trans>\n";
    struct Case { QString file; QString reason; };
    const Case cases[] = {
        {zip(u"book.epub"_s, {{u"META-INF/container.xml"_s, rootContainer},
                              {u"content.opf"_s, declaring(bookOpf, "package")},
                              {u"one.xhtml"_s, chapter("Chapter one")}}),
         u"The book is damaged"_s},
        {zip(u"talk.pptx"_s, slides), u"The presentation is damaged"_s},
        {write(u"talk.trs"_s, declaring(transcript, "Trans")), u"The transcript is damaged"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QTextDocument document;
        const DocumentConversionResult result = ConvertDocument(&document, c.file, {});
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.reason.contains(c.reason)) << result.reason.toStdString();
        // The parts must be refused for the declaration itself. Checking only for "damaged" would
        // also accept a failure for some other reason, for instance after the references had been
        // expanded.
        EXPECT_TRUE(result.reason.contains(u"declares its own entity"_s)) << result.reason.toStdString();
        EXPECT_TRUE(document.isEmpty());
    }
}

// A document type may give every element that omits an attribute a default value. No presentation writer
// declares one, so a slide that does is refused by the declaration; where a document type may stand (the
// package document of a book, a transcript), the defaults are counted with the entities: 64 KB given to each
// of 2,000 elements is refused before any element is read, the same default on a few elements is read.
TEST_F(DocumentConversionTest, AttributeDefaultsOfPartsAreRefusedOrCounted)
{
    // 65,536 characters stand once in the file but count for every element that omits the
    // attribute. With 2,000 elements that is 131,072,000 characters, with three only 196,608.
    const QByteArray wide(65536, 'd');
    const auto declaring = [](const QByteArray &xml, const QByteArray &root, const QByteArray &declarations) {
        QByteArray part = xml;
        return part.insert(part.indexOf("<" + root), "<!DOCTYPE " + root + " [" + declarations + "]>");
    };
    const QByteArray rootContainer = QByteArray(container).replace("%OPF%", "content.opf");
    // The 2,001 items all name the same chapter, so the book stays small and only the number of
    // elements grows. None of them has a properties attribute, so the default would apply to every
    // one.
    QList<std::pair<QByteArray, QByteArray>> items{{"a", "one.xhtml"}};
    for (int n = 0; n < 2000; ++n)
        items.append({"x" + QByteArray::number(n), "one.xhtml"});
    const QByteArray manyItems = declaring(opf(items), "package", "<!ATTLIST item properties CDATA \"" + wide + "\">");
    QList<std::pair<QString, QByteArray>> slides = pptxMembers();
    // The default here is just "en", far too small to matter by its size. The slide must still be
    // refused, because in a presentation the declaration alone is enough.
    slides[3].second = declaring(pptxSlide({"Second title"}), "p:sld", "<!ATTLIST a:t xml:lang CDATA \"en\">");
    // The Sync elements are written without a time, so each takes the wide default. The argument
    // chooses the side of the limit: 2000 is refused and 3 is read.
    const auto transcript = [&](int syncs) {
        return declaring("<?xml version=\"1.0\"?>\n<Trans><Episode><Section type=\"report\"><Turn startTime=\"0\" endTime=\"1\">"
                             + QByteArray("<Sync/>words").repeated(syncs) + "</Turn></Section></Episode></Trans>\n",
                         "Trans", "<!ATTLIST Sync time CDATA \"" + wide + "\">");
    };
    struct Case
    {
        QString file;
        QString reason;   // empty: read
    };
    const Case cases[] = {
        {zip(u"book.epub"_s, {{u"META-INF/container.xml"_s, rootContainer}, {u"content.opf"_s, manyItems},
                              {u"one.xhtml"_s, chapter("Chapter one")}}),
         u"The book is damaged: The default attribute values"_s},
        {zip(u"talk.pptx"_s, slides), u"The presentation is damaged: The file declares default values for attributes "
                                       "(\"<!ATTLIST a:t\")"_s},
        {write(u"long talk.trs"_s, transcript(2000)), u"The transcript is damaged: The default attribute values"_s},
        {write(u"short talk.trs"_s, transcript(3)), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QTextDocument document;
        QElapsedTimer clock;
        clock.start();
        const PeakMemoryWatch memory;
        const DocumentConversionResult result = ConvertDocument(&document, c.file, {});
        // The limits apply to the refused files as well: the refusal has to come before the
        // defaults are copied to the elements, not after the memory has been filled.
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 512);
        EXPECT_LT(clock.elapsed(), 10000) << "ms";
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(result.ok) << result.reason.toStdString();
            EXPECT_TRUE(textOf(document).contains(u"words"_s));
        } else {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.reason.contains(c.reason)) << result.reason.toStdString();
            EXPECT_TRUE(document.isEmpty());
        }
    }
}

TEST_F(DocumentConversionTest, MissingLibreOfficeIsNamed)
{
    // A program name that does not exist makes the test behave the same whether LibreOffice is
    // installed or not. The setting is global, so it is reset with an empty string right after the
    // conversion, before any check can leave the test.
    SetOfficeProgram(u"tessera-no-such-office"_s);
    const QString file = write(u"letter.docx"_s, "PK not really");
    QTextDocument document;
    const DocumentConversionResult result = ConvertDocument(&document, file, {});
    SetOfficeProgram(QString());
    EXPECT_FALSE(result.ok);
    // The flag lets a caller tell a missing program from a bad file. The content is not a real
    // document either, yet the missing program must be what is reported.
    EXPECT_TRUE(result.missingConverter);
    EXPECT_TRUE(result.reason.startsWith(u"LibreOffice not found!  Cannot import .DOCX files"_s)) << result.reason.toStdString();
    EXPECT_TRUE(result.reason.contains(u"libreoffice-writer-nogui"_s));

    // The word processor's calls name what is wrong.
    SetOfficeProgram(u"tessera-no-such-office"_s);
    // Catches the messages these functions show and keeps their texts, so the test can read them
    // and nobody has to answer a dialog. It is cleared after the first call, so that the list
    // compared below holds only the messages of the three conversions.
    ScriptedAnswerer answerer;
    EXPECT_FALSE(nrCreateWordObject(true));
    EXPECT_TRUE(answerer.texts().value(0).startsWith(u"LibreOffice not found!  Cannot import .DOC files"_s));
    answerer.clear();
    // The calls fail for an unknown extension, a missing source and an existing target, in the
    // order of the expected list. All three messages come although no LibreOffice can be found, so
    // these checks must be made before the program is needed. For the last call write creates
    // out.rtf first, and the third argument is false.
    EXPECT_FALSE(ConvertWithWord(path(u"x.xyz"_s), path(u"out.rtf"_s), true, true));
    EXPECT_FALSE(ConvertWithWord(path(u"absent.doc"_s), path(u"out.rtf"_s), true, true));
    EXPECT_FALSE(ConvertWithWord(file, write(u"out.rtf"_s, "old"), false, true));
    EXPECT_EQ(answerer.texts(), (QStringList{u"File "_s + path(u"x.xyz"_s) + u" is not supported."_s,
                                             u"File "_s + path(u"absent.doc"_s) + u" does not exist."_s,
                                             u"File "_s + path(u"out.rtf"_s) + u" already exists."_s}));
    SetOfficeProgram(QString());

    // "Import OLE" without LibreOffice still reads text files here.
    SetOfficeProgram(u"tessera-no-such-office"_s);
    ConversionOptions options;
    // The option asks for LibreOffice, which is missing here. A text file does not depend on it,
    // so the import must succeed and not report a missing converter.
    options.useOfficeForText = true;
    QTextDocument text;
    EXPECT_TRUE(ConvertDocument(&text, write(u"a.txt"_s, "words"), options).ok);
    SetOfficeProgram(QString());
}

// LibreOffice writes the fixtures from an RTF with a foreign bookmark and a coding mark, then the
// program reads them back.
class OfficeConversionTest : public Fixture
{
protected:
    // The base fixture is set up first, so its folder is ready in any case. A skip in SetUp keeps
    // the test body from running at all, so the tests below can rely on LibreOffice.
    void SetUp() override
    {
        Fixture::SetUp();
        if (!HaveOffice())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }
};

TEST_F(OfficeConversionTest, WordOpenDocumentAndPowerPointFiles)
{
    const QString source = write(u"source.rtf"_s, "{\\rtf1\\ansi {\\*\\bkmkstart _GoBack}Office{\\*\\bkmkend _GoBack} "
                                                  "{\\*\\bkmkstart 4|Code}marked{\\*\\bkmkend 4|Code} words\\par second}");
    struct Case {
        // The part before the colon is the extension of the result, the part after it the name of
        // LibreOffice's export filter. Without a colon LibreOffice chooses the filter itself.
        const char *format;   // LibreOffice's target
        const char *extension;
    };
    const Case cases[] = {{"docx:MS Word 2007 XML", "docx"}, {"doc:MS Word 97", "doc"}, {"odt", "odt"}};
    QStringList made;
    for (const Case &c : cases) {
        // The result is named after the source, so it is renamed to letter plus the extension.
        // value(0) gives an empty string when there is no output, so a failed run is reported with
        // its reason instead of reading past the end of the list.
        const OfficeBatch batch = ConvertWithOffice({source}, QString::fromLatin1(c.format), m_dir.path());
        ASSERT_FALSE(batch.outputs.value(0).isEmpty()) << c.extension << " " << batch.reason.toStdString();
        const QString target = path(u"letter."_s + QString::fromLatin1(c.extension));
        ASSERT_TRUE(QFile::rename(batch.outputs.at(0), target));
        made.append(target);
    }
    for (const QString &file : std::as_const(made)) {
        SCOPED_TRACE(file.toStdString());
        QTextDocument document;
        const DocumentConversionResult result = ConvertDocument(&document, file, {});
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_TRUE(textOf(document).contains(u"Office marked words"_s)) << textOf(document).toStdString();
        EXPECT_TRUE(textOf(document).contains(u"second"_s));
        // The bookmark must have gone on the way back in, while the words it enclosed are still
        // expected in the text above.
        EXPECT_FALSE(ListMarkNames(&document, MarkKind::Bookmark).contains(u"_GoBack"_s));
    }

    // A file LibreOffice cannot load fails although LibreOffice exits normally; a list goes in one start.
    const QString junk = write(u"junk.docx"_s, "PK\x03\x04" + QByteArray(2000, '\x07'));
    // The outputs keep the place of their inputs, one entry for each, and an empty entry means
    // that file failed. A caller must therefore check every entry: here the first file succeeds
    // and the second does not, in the same run.
    const OfficeBatch batch = ConvertWithOffice({made.at(0), junk}, u"rtf"_s, path(u"out"_s));
    ASSERT_EQ(batch.outputs.size(), 2);
    EXPECT_FALSE(batch.outputs.at(0).isEmpty());
    EXPECT_TRUE(batch.outputs.at(1).isEmpty());
    QTextDocument document;
    EXPECT_FALSE(ConvertDocument(&document, junk, {}).ok);

    // A .ppt goes through Impress into .pptx and is read in slide order.
    const QString pptx = zip(u"talk.pptx"_s, pptxMembers());
    const OfficeBatch ppt = ConvertWithOffice({pptx}, u"ppt:MS PowerPoint 97"_s, m_dir.path());
    // An installation without Impress may give no .ppt. The rest is then passed over, as there is
    // nothing to read back.
    if (!ppt.outputs.value(0).isEmpty()) {
        const QString file = path(u"old.ppt"_s);
        ASSERT_TRUE(QFile::rename(ppt.outputs.at(0), file));
        QTextDocument slides;
        const DocumentConversionResult result = ConvertDocument(&slides, file, {});
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        const QString text = textOf(slides);
        // Only the order of the two titles is compared, because the detour through two formats may
        // change other details of the text.
        EXPECT_LT(text.indexOf(u"First title"_s), text.indexOf(u"Second title"_s)) << text.toStdString();
    }
}

// A book and a PDF LibreOffice makes from one rich text file: the book keeps its styles, the PDF its
// paragraphs.
TEST_F(OfficeConversionTest, BooksAndPdfsWrittenByLibreOffice)
{
    QStringList paragraphs;
    const QStringList words = {u"garden"_s, u"neighbour"_s, u"harvest"_s, u"tomato"_s, u"quiet"_s, u"shared"_s,
                               u"work"_s, u"season"_s, u"soil"_s, u"water"_s, u"community"_s, u"evening"_s};
    for (int p = 0; p < 31; ++p) {
        QStringList paragraph;
        // The formula gives lengths that vary but are the same in every run: 3 words for p = 0, 40
        // for 1, 77 for 2 and 24 for 3. The words step through the list by 5, which has no common
        // factor with 12, so all twelve are used before one repeats.
        const int length = 3 + (p * 37) % 90;   // from a few words to several printed lines
        for (int w = 0; w < length; ++w)
            paragraph.append(words.at((p * 7 + w * 5) % words.size()));
        paragraphs.append(paragraph.join(u' ') + u'.');
    }
    // The text is left without its closing brace, so that paragraphs can be appended and each user
    // adds "}" at the end. The sequence \pard\fs20 occurs once and is the place where the PDF part
    // inserts the paragraph spacing; changing it here would leave that replacement without effect.
    QByteArray rtf = "{\\rtf1\\ansi{\\fs48\\b Title here\\par}\\pard\\fs20 Plain {\\b bold words} and "
                     "{\\i italic words}.\\par ";
    for (const QString &paragraph : std::as_const(paragraphs))
        rtf += paragraph.toLatin1() + "\\par ";
    const QString source = write(u"source.rtf"_s, rtf + "}");

    const OfficeBatch book = ConvertWithOffice({source}, u"epub"_s, path(u"book"_s));
    ASSERT_FALSE(book.outputs.value(0).isEmpty()) << book.reason.toStdString();
    QTextDocument read;
    const DocumentConversionResult fromBook = ConvertDocument(&read, book.outputs.at(0), {});
    ASSERT_TRUE(fromBook.ok) << fromBook.reason.toStdString();
    // The cursor is set one past the start of the word, because charFormat describes the character
    // before it. Indexes in Qt's plain text match cursor positions, as each paragraph end counts
    // as one character in both.
    const auto formatAt = [&](const QString &word) {
        QTextCursor cursor(&read);
        cursor.setPosition(int(read.toPlainText().indexOf(word)) + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(formatAt(u"bold words"_s).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(u"italic words"_s).fontItalic());
    EXPECT_NE(formatAt(u"Plain"_s).fontWeight(), QFont::Bold);
    // \fs48 counts half points, so the title must come back from the book at 24 points.
    EXPECT_EQ(formatAt(u"Title here"_s).fontPointSize(), 24.0);

    // The PDF, once with the space after paragraphs most documents have, once with none.
    QStringList expected{u"Title here"_s, u"Plain bold words and italic words."_s};
    expected += paragraphs;
    for (const bool spaced : {true, false}) {
        SCOPED_TRACE(spaced);
        // \sa120 adds 120 twips, or 6 points, after each paragraph. Paragraph settings carry over
        // past \par, so one insertion after \pard covers all the paragraphs that follow.
        const QByteArray printedRtf = spaced ? QByteArray(rtf).replace("\\pard\\fs20", "\\pard\\sa120\\fs20") : rtf;
        const QString printedSource = write(spaced ? u"spaced.rtf"_s : u"tight.rtf"_s, printedRtf + "}");
        const OfficeBatch pdf = ConvertWithOffice({printedSource}, u"pdf"_s, path(u"pdf"_s));
        ASSERT_FALSE(pdf.outputs.value(0).isEmpty()) << pdf.reason.toStdString();
        QTextDocument printed;
        const DocumentConversionResult fromPdf = ConvertDocument(&printed, pdf.outputs.at(0), {});
        ASSERT_TRUE(fromPdf.ok) << fromPdf.reason.toStdString();
        QStringList got = textOf(printed).split(u"\r\n"_s);
        // Empty paragraphs at the end are no part of the comparison and are dropped. Empty ones
        // between others stay and would make the check fail.
        while (!got.isEmpty() && got.last().isEmpty())
            got.removeLast();
        if (spaced) {
            EXPECT_EQ(got, expected);
            continue;
        }
        // Without space between them, a paragraph whose last line ends close to the margin cannot be told
        // from one that goes on, so some join the next; every word still arrives in order.
        EXPECT_EQ(got.join(u' '), expected.join(u' '));
        qsizetype whole = 0;
        for (const QString &paragraph : std::as_const(expected))
            whole += got.contains(paragraph) ? 1 : 0;
        std::cout << "PDF paragraphs without space between them read whole: " << whole << " of " << expected.size()
                  << ", read as " << got.size() << " paragraphs\n";
        // 33 paragraphs are expected, the title, the sentence and the 31 made above, so at least
        // 22 must arrive whole. The upper limit on the count says that paragraphs may be joined,
        // but the result must not have more of them than the source.
        EXPECT_GE(whole, expected.size() * 2 / 3);
        EXPECT_LE(got.size(), expected.size());
    }
}

} // namespace
