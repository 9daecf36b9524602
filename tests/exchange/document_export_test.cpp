/*
 * Tests the export of a project's stored documents to files: how the file names are formed, which
 * bytes each format gives, and the walk over the cases that writes them. The name and format tests
 * call the export functions directly, while the fixture tests fill a small case table, run the
 * export into a folder of the test project and read the files back. Those tests share global state
 * with the code under test (the table and its current record, CancelRequested, the progress
 * display), so the cases must be in place before run(), and several tests check afterwards that
 * the walk put this state back. The last test hands exported files to outside programs and
 * compares what they read.
 */
#include "exchange/document_export.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "store/progress.h"
#include "store/project_fixture.h"

#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextCursor>

namespace {

using namespace Qt::StringLiterals;

// Has characters outside plain ASCII letters, and U+00A6 outside ASCII altogether, so RTF is
// searched for RtfEscapedName(MarkName) and not for the name itself. Its tail a1B2c3D4e is what
// the HTML and text checks look for to find a leaked mark name.
const QString MarkName = u"Work:45370&Anna%^a1B2c3D4e\u00A6"_s;

// A document of the text (lines split at "\n") with one coding mark around [from, to).
QByteArray CodedRtf(const QString &text, int from, int to)
{
    // Positions count from 0 and a line break takes one. In "Grüße aus Köln" the range 6 to 9 is
    // therefore "aus".
    RichTextDocument document;
    DocumentFromPlainText(&document, text);
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    // KeepAnchor leaves the anchor at from, so the cursor selects the range; a plain move would
    // leave an empty selection for the mark.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    document.insertMark(cursor, MarkKind::Bookmark, MarkName);
    return WriteRtf(&document);
}

QString PlainTextOf(const QByteArray &stored)
{
    // An EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. A failed load is reported and the text is still handed back.
    QTextDocument document;
    EXPECT_TRUE(LoadDocument(&document, stored, DocumentFormat::Auto).ok);
    return DocumentToPlainText(&document);
}

bool IsUtf8(const QByteArray &bytes)
{
    // decode() returns a lazy object: the bytes are only converted when it is turned into a
    // QString. Without the cast to QString below nothing would be decoded and hasError() would be
    // false for any input.
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder.decode(bytes));
    return !decoder.hasError();
}

// File names: safe, unique without regard to case, and never longer than the file systems take.
TEST(DocumentExportNames, NamesFollowTheNamingChoice)
{
    // The three calls differ in which arguments count: the descriptor alone, trimmed of outer
    // blanks; variable and trimmed descriptor; variable and case number, where "Anna" is ignored
    // and 3 becomes "#3".
    EXPECT_EQ(ExportDocumentName(ExportNaming::CaseDescriptor, u"DOC"_s, u" Anna, 47 "_s, 3), u"Anna, 47"_s);
    EXPECT_EQ(ExportDocumentName(ExportNaming::VariableAndDescriptor, u"DOC"_s, u" Anna"_s, 3), u"DOC - Anna"_s);
    EXPECT_EQ(ExportDocumentName(ExportNaming::VariableAndCaseNumber, u"DOC"_s, u"Anna"_s, 3), u"DOC - #3"_s);
    // A corpus name is recognised by its four stars, also behind a "DOC - " prefix; three stars
    // are an ordinary name.
    EXPECT_TRUE(IsCorpusName(u"**** *sex_1"_s));
    EXPECT_TRUE(IsCorpusName(u"DOC - **** *sex_1"_s));
    EXPECT_FALSE(IsCorpusName(u"*** three"_s));
}

TEST(DocumentExportNames, FileNamesAreSafeAndUnique)
{
    // The rows depend on their order, because one ExportFileNames object remembers what it gave
    // out. "NAME" gets (4) since three files already differ from it only by case and number, and
    // "Name (2)" becomes "Name (2) (2)" since the second row took that file.
    struct Claim { QString name; QString file; };
    const Claim claims[] = {
        {u"Name"_s, u"Name.RTF"_s},
        {u"Name"_s, u"Name (2).RTF"_s},
        {u"Name"_s, u"Name (3).RTF"_s},
        {u"NAME"_s, u"NAME (4).RTF"_s},          // another file only where case counts
        {u"Name (2)"_s, u"Name (2) (2).RTF"_s},
        {u"Who: me?"_s, u"Who me.RTF"_s},
        {u"a/../../b"_s, u"a....b.RTF"_s},       // no folder part survives
        {u"x\\y|z\"<>"_s, u"xyz.RTF"_s},
        {u"Dots... "_s, u"Dots.RTF"_s},
    };
    ExportFileNames names(u".RTF"_s);
    for (const Claim &claim : claims)
        EXPECT_EQ(names.claim(claim.name), claim.file) << claim.name.toStdString();
    // Names of which nothing usable is left get a made-up one. Only its beginning and its
    // extension are fixed here, not what stands between them.
    for (const QString &nothing : {u".."_s, u"/"_s, u"*?"_s, u"."_s}) {
        const QString file = names.claim(nothing);
        EXPECT_TRUE(file.startsWith(u"File_"_s) && file.endsWith(u".RTF"_s)) << file.toStdString();
    }
}

TEST(DocumentExportNames, LongNamesAreCutOnCharactersToFitWithNumberAndExtension)
{
    // One, two, three and four bytes a character.
    const QString names[] = {QString(300, u'a'), QString(200, u'\u00e9'), QString(100, u'\u20ac'),
                             u"\U0001F600"_s.repeated(100)};
    // The names take 300, 400, 300 and 400 bytes in UTF-8. Each is claimed twice, so the second
    // time the text must be cut shorter still to leave room for " (2)" before the extension.
    ExportFileNames files(u".HTML"_s);
    for (const QString &name : names) {
        for (const QString &expectedEnd : {u".HTML"_s, u" (2).HTML"_s}) {
            const QString file = files.claim(name);
            const QByteArray bytes = file.toUtf8();
            EXPECT_LE(bytes.size(), MaxFileNameBytes);
            // A character takes at most four bytes, so a cut at the last character that fits
            // leaves at most three bytes unused. Four or more would mean that another character
            // had room.
            EXPECT_GT(bytes.size(), MaxFileNameBytes - 4) << "cut no more than one character too many";
            EXPECT_TRUE(file.endsWith(expectedEnd)) << file.toStdString();
            // Half of a surrogate pair has no UTF-8 form, so a name cut inside an emoji would come
            // back from the bytes as a different string.
            EXPECT_EQ(QString::fromUtf8(bytes), file) << "no character cut in two";
            // With number and extension taken off, the rest must be the unchanged beginning of the
            // name.
            EXPECT_TRUE(name.startsWith(file.chopped(expectedEnd.size())));
        }
    }
}

// RTF keeps the coding marks as bookmarks; HTML and text carry the text without any mark object.
TEST(DocumentExportFormats, MarksOnlyInRichText)
{
    RichTextDocument document;
    // The mark covers "aus" in the first line. The document is loaded from RTF, so its mark has
    // already been through the reader once before the export is tried.
    ASSERT_TRUE(LoadDocument(&document, CodedRtf(u"Grüße aus Köln\nzweite Zeile"_s, 6, 9), DocumentFormat::Rtf).ok);
    ASSERT_EQ(document.marks().size(), 1);

    const QByteArray rtf = ExportDocumentBytes(&document, ExportFileFormat::Rtf);
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart " + RtfEscapedName(MarkName) + "}"));
    RichTextDocument back;
    ASSERT_TRUE(LoadDocument(&back, rtf, DocumentFormat::Rtf).ok);
    // Writing and reading again must give an equal list of marks, not just the bookmark's name
    // somewhere in the bytes.
    EXPECT_EQ(back.marks(), document.marks());

    const QByteArray html = ExportDocumentBytes(&document, ExportFileFormat::Html, u"Anna"_s);
    const QByteArray text = ExportDocumentBytes(&document, ExportFileFormat::Text);
    for (const QByteArray &bytes : {html, text}) {
        const QString decoded = QString::fromUtf8(bytes);
        EXPECT_TRUE(IsUtf8(bytes));
        // Qt represents an object embedded in a text by U+FFFC, which would show up here if one
        // had been carried into the output.
        EXPECT_FALSE(decoded.contains(QChar::ObjectReplacementCharacter));
        EXPECT_FALSE(decoded.contains(QChar(2)) || decoded.contains(QChar(3)));
        EXPECT_FALSE(decoded.contains(u"bkmk"_s) || decoded.contains(u"a1B2c3D4e"_s));
        // These three bytes are the UTF-8 byte order mark; the files are to start with their text
        // directly.
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    }
    // The third argument of ExportDocumentBytes ends up as the page title.
    EXPECT_TRUE(html.contains("<title>Anna</title>"));
    EXPECT_TRUE(QString::fromUtf8(html).contains(u"Grüße aus Köln"_s));
    // Lines are joined by CR LF, with none after the last. This differs from the corpus, where the
    // last line is ended too.
    EXPECT_EQ(text, u"Grüße aus Köln\r\nzweite Zeile"_s.toUtf8());
}

TEST(DocumentExportFormats, CorpusLinesEndInCrLf)
{
    QStringList corpus;
    // The text comes in with CR LF and must not leave with doubled CRs. Each entry gives its
    // header, its lines and one blank line; the empty text of the second entry adds no line of its
    // own, so only header and blank line remain.
    AppendCorpusText(corpus, u"**** *sex_1"_s, u"Grüße\r\nzwei"_s);
    AppendCorpusText(corpus, u"**** *sex_2"_s, QString());
    EXPECT_EQ(CorpusBytes(corpus), u"**** *sex_1\r\nGrüße\r\nzwei\r\n\r\n**** *sex_2\r\n\r\n"_s.toUtf8());
}

// The walk over a small project: NAME gives each case's descriptor.
class DocumentExportTest : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The flag is global, and one left set would stop the walk of the next test early.
        CancelRequested = false;
        makeCaseTable(u"R3C_N0,C,10,0,NULL;NAME,C,60,0,NULL;DOC,BINARY,10,0;MEMO,BINARY,10,0;"_s);
        m_out = path(u"out"_s);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(QDir().mkpath(m_out));
    }

    void TearDown() override
    {
        CancelRequested = false;
        ProjectFixture::TearDown();
    }

    // Cases are numbered in the order they are added, and the one added last stays current. Tests
    // that do not move to another record therefore expect to be back on the last one.
    void addCase(const QString &name, const QByteArray &doc, const QByteArray &memo = QByteArray())
    {
        appendCase({{u"NAME"_s, name}, {u"DOC"_s, doc}, {u"MEMO"_s, memo}});
    }

    // Anna three times, a name with characters no file name takes, an empty document.
    void addUsualCases()
    {
        // The three texts differ so that a test can tell which Anna went into which numbered file.
        addCase(u"Anna"_s, CodedRtf(u"first Anna"_s, 0, 5));
        addCase(u"Anna"_s, CodedRtf(u"second Anna"_s, 0, 6));
        addCase(u"Anna"_s, CodedRtf(u"third Anna"_s, 0, 5));
        addCase(u"Ben: who?"_s, CodedRtf(u"Ben's words"_s, 0, 3));
        addCase(u"Empty"_s, QByteArray());
    }

    // An empty folder argument stands for m_out. The descriptor callback takes no argument: it
    // reads NAME from whatever record is current when it is called, so it depends on the export
    // having moved the table to the case in question.
    DocumentExportResult run(ExportNaming naming, ExportFileFormat format,
                             const QStringList &variables = {u"DOC"_s}, const QString &folder = QString())
    {
        DocumentExportRequest request;
        request.folder = folder.isEmpty() ? m_out : folder;
        request.variables = variables;
        request.naming = naming;
        request.format = format;
        request.progressMessage = u"Export Documents"_s;
        return ExportDocuments(request, [] { return DM->Table1.asString(u"NAME"_s); });
    }

    // Folders are listed as well, so one created by mistake would spoil the comparison. The list
    // is sorted by name, which puts "Anna (2).RTF" before "Anna.RTF", as a blank sorts before a
    // dot.
    QStringList files() const { return QDir(m_out).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
    QByteArray bytesOf(const QString &file) const { return ProjectTest::readBytes(QDir(m_out).filePath(file)); }

    // The walk left the project as it found it.
    void expectRestored(int record)
    {
        // The record passed in is the one that was current before run().
        EXPECT_EQ(dm().Table1.recordNumber(), record);
        EXPECT_FALSE(FastBrowsingMode);
        EXPECT_TRUE(dm().DataSource1Attached());
        EXPECT_FALSE(dm().Table1.controlsDisabled());
    }

    QString m_out;
    ScriptedAnswerer m_answerer;
};

TEST_F(DocumentExportTest, OneFilePerCaseNamedSafelyAndUniquely)
{
    addUsualCases();
    // Starts on a record that is neither first nor last, so a walk that simply stayed where it
    // ended would be noticed.
    ASSERT_TRUE(dm().Table1.gotoRecord(4));
    const DocumentExportResult result = run(ExportNaming::CaseDescriptor, ExportFileFormat::Rtf);
    EXPECT_TRUE(result.ran);
    EXPECT_EQ(result.cases, 5);
    EXPECT_EQ(result.written, 5);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(files(), (QStringList{u"Anna (2).RTF"_s, u"Anna (3).RTF"_s, u"Anna.RTF"_s, u"Ben who.RTF"_s,
                                    u"Empty.RTF"_s}));
    EXPECT_EQ(PlainTextOf(bytesOf(u"Anna.RTF"_s)), u"first Anna"_s);
    EXPECT_EQ(PlainTextOf(bytesOf(u"Anna (2).RTF"_s)), u"second Anna"_s);
    EXPECT_EQ(PlainTextOf(bytesOf(u"Anna (3).RTF"_s)), u"third Anna"_s);
    // An empty document still gets its file, a document of nothing.
    EXPECT_TRUE(LooksLikeRtf(bytesOf(u"Empty.RTF"_s)));
    EXPECT_EQ(PlainTextOf(bytesOf(u"Empty.RTF"_s)), QString());
    // The folder was empty, so there was nothing to ask about, and a run without failure or stop
    // has an empty report.
    EXPECT_TRUE(m_answerer.texts().isEmpty());
    EXPECT_TRUE(DocumentExportReport(result).isEmpty());
    expectRestored(4);
}

TEST_F(DocumentExportTest, NamingAndFormatDecideTheFiles)
{
    addCase(u"Anna"_s, CodedRtf(u"doc of Anna"_s, 0, 3), CodedRtf(u"memo of Anna"_s, 0, 4));
    addCase(u"Ben"_s, CodedRtf(u"doc of Ben"_s, 0, 3), QByteArray());
    struct Case { ExportNaming naming; ExportFileFormat format; QStringList variables; QStringList files; };
    const Case cases[] = {
        {ExportNaming::VariableAndCaseNumber, ExportFileFormat::Html, {u"DOC"_s},
         {u"DOC - #1.HTML"_s, u"DOC - #2.HTML"_s}},
        {ExportNaming::VariableAndDescriptor, ExportFileFormat::Text, {u"DOC"_s, u"MEMO"_s},
         {u"DOC - Anna.TXT"_s, u"DOC - Ben.TXT"_s, u"MEMO - Anna.TXT"_s, u"MEMO - Ben.TXT"_s}},
        {ExportNaming::VariableAndCaseNumber, ExportFileFormat::Rtf, {u"MEMO"_s},
         {u"MEMO - #1.RTF"_s, u"MEMO - #2.RTF"_s}},
    };
    for (const Case &c : cases) {
        // Each round starts with an empty folder; otherwise files() would also list what the round
        // before had written.
        QDir(m_out).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_out));
        const DocumentExportResult result = run(c.naming, c.format, c.variables);
        EXPECT_EQ(files(), c.files);
        EXPECT_EQ(result.written, c.files.size());
    }
    // This file is left from the last round. Ben has no memo, yet as RTF even an empty document
    // has bytes, whereas its text file further down has none.
    EXPECT_EQ(bytesOf(u"MEMO - #2.RTF"_s).isEmpty(), false);
    QDir(m_out).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(m_out));
    (void)run(ExportNaming::VariableAndDescriptor, ExportFileFormat::Text, {u"DOC"_s, u"MEMO"_s});
    EXPECT_EQ(bytesOf(u"MEMO - Anna.TXT"_s), "memo of Anna");
    EXPECT_EQ(bytesOf(u"MEMO - Ben.TXT"_s), "");
}

// What the program's writer stored goes out as it is; RTF of other programs and stored plain text are
// written anew by that writer, coding marks kept.
TEST_F(DocumentExportTest, RichTextOfOtherWritersIsWrittenAnew)
{
    const QByteArray own = CodedRtf(u"our own"_s, 0, 3);
    addCase(u"Own"_s, own);
    // RTF without the program's generator group. The escape \'e9 is an é, and the bookmark closes
    // right after it, before " au lait".
    addCase(u"Foreign"_s, "{\\rtf1\\ansi\\deff0 {\\*\\bkmkstart " + RtfEscapedName(MarkName) + "}caf\\'e9{\\*\\bkmkend "
                               + RtfEscapedName(MarkName) + "} au lait}");
    addCase(u"Plain"_s, "plain words");
    EXPECT_EQ(run(ExportNaming::CaseDescriptor, ExportFileFormat::Rtf).written, 3);
    // Compared byte for byte: a document already in the writer's form is passed on unchanged.
    EXPECT_EQ(bytesOf(u"Own.RTF"_s), own);
    const QByteArray foreign = bytesOf(u"Foreign.RTF"_s);
    // The generator group was not in the stored bytes, so finding it shows that the document was
    // written anew and not copied.
    EXPECT_TRUE(foreign.contains("{\\*\\generator Tessera;}"));
    RichTextDocument read;
    ASSERT_TRUE(LoadDocument(&read, foreign, DocumentFormat::Rtf).ok);
    EXPECT_EQ(DocumentToPlainText(&read), u"caf\u00e9 au lait"_s);
    ASSERT_EQ(read.marks().size(), 1);
    EXPECT_EQ(read.marks().first().name, MarkName);
    EXPECT_EQ(MarkText(&read, read.marks().first()), u"caf\u00e9"_s);
    EXPECT_EQ(PlainTextOf(bytesOf(u"Plain.RTF"_s)), u"plain words"_s);
    EXPECT_TRUE(LooksLikeRtf(bytesOf(u"Plain.RTF"_s)));
}

// Descriptors of four stars send every document into the corpus, each text opened by its own header.
TEST_F(DocumentExportTest, StarredDescriptorsGoIntoOneCorpus)
{
    // The line break inside this document must come out as CR LF in the corpus.
    addCase(u"**** *sex_1"_s, CodedRtf(u"Grüße\nzwei"_s, 0, 3));
    addCase(u"**** *sex_1"_s, CodedRtf(u"drei"_s, 0, 3));
    addCase(u"**** *sex_2"_s, QByteArray());
    const DocumentExportResult result = run(ExportNaming::CaseDescriptor, ExportFileFormat::Rtf);
    EXPECT_EQ(files(), QStringList{CorpusFileName});
    // Written counts files, not cases: three cases went into one file. That file is plain text
    // although RTF was asked for.
    EXPECT_EQ(result.written, 1);
    // Two cases with the same header stay two entries, and the case without a document still has
    // its header.
    EXPECT_EQ(bytesOf(CorpusFileName),
              u"**** *sex_1\r\nGrüße\r\nzwei\r\n\r\n**** *sex_1\r\ndrei\r\n\r\n**** *sex_2\r\n\r\n"_s.toUtf8());
}

TEST_F(DocumentExportTest, TheCaseFilterHolds)
{
    addUsualCases();
    // The $ operator asks whether the left string occurs in the right one, so three of the five
    // cases pass and result.cases must be 3.
    ASSERT_TRUE(dm().Table1.setFilter(u"'Anna' $ NAME"_s));
    ASSERT_TRUE(dm().Table1.setFiltered(true));
    ASSERT_TRUE(dm().Table1.gotoRecord(2));
    const DocumentExportResult result = run(ExportNaming::VariableAndCaseNumber, ExportFileFormat::Text);
    EXPECT_EQ(result.cases, 3);
    EXPECT_EQ(files(), (QStringList{u"DOC - #1.TXT"_s, u"DOC - #2.TXT"_s, u"DOC - #3.TXT"_s}));
    expectRestored(2);
    EXPECT_TRUE(dm().Table1.isFiltered());
}

// One question before anything is written; No keeps every existing file as it was.
TEST_F(DocumentExportTest, ExistingFilesAreReplacedOnlyAfterYes)
{
    addUsualCases();
    ASSERT_TRUE(ProjectTest::writeBytes(QDir(m_out).filePath(u"Anna.RTF"_s), "mine"));
    ASSERT_TRUE(ProjectTest::writeBytes(QDir(m_out).filePath(u"Empty.RTF"_s), "mine too"));
    // No case gives this name, so it must not be counted among the existing files, and it has to
    // survive both answers.
    ASSERT_TRUE(ProjectTest::writeBytes(QDir(m_out).filePath(u"Other.RTF"_s), "not in the export"));

    m_answerer.answerMessages({mrNo});
    DocumentExportResult result = run(ExportNaming::CaseDescriptor, ExportFileFormat::Rtf);
    EXPECT_TRUE(result.declined);
    EXPECT_EQ(result.existing, 2);
    ASSERT_EQ(m_answerer.texts().size(), 1);
    EXPECT_TRUE(m_answerer.texts().first().startsWith(u"2 of the files to export already exist in "_s));
    // After No the files that did not exist yet are missing too, so nothing at all was written.
    EXPECT_EQ(files(), (QStringList{u"Anna.RTF"_s, u"Empty.RTF"_s, u"Other.RTF"_s}));
    EXPECT_EQ(bytesOf(u"Anna.RTF"_s), "mine");
    expectRestored(5);

    // Clears the recorded questions, so the count of 1 below belongs to the second run alone.
    m_answerer.clear();
    m_answerer.answerMessages({mrYes});
    result = run(ExportNaming::CaseDescriptor, ExportFileFormat::Rtf);
    EXPECT_FALSE(result.declined);
    EXPECT_EQ(m_answerer.texts().size(), 1);
    EXPECT_EQ(result.written, 5);
    EXPECT_EQ(PlainTextOf(bytesOf(u"Anna.RTF"_s)), u"first Anna"_s);
    EXPECT_EQ(bytesOf(u"Other.RTF"_s), "not in the export");
    EXPECT_EQ(m_answerer.unanswered(), 0);
}

// A file that cannot be written is counted and named; the others are written all the same.
TEST_F(DocumentExportTest, FilesThatCannotBeWrittenAreCountedAndTheFirstNamed)
{
    addUsualCases();
    // A folder in the way of two files: no user may replace it by a file.
    ASSERT_TRUE(QDir(m_out).mkpath(u"Anna (2).RTF/inside"_s));
    ASSERT_TRUE(QDir(m_out).mkpath(u"Empty.RTF/inside"_s));
    m_answerer.answerMessages({mrYes});
    DocumentExportResult result = run(ExportNaming::CaseDescriptor, ExportFileFormat::Rtf);
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(result.failed, 2);
    // Failures are met in case order: "Anna (2).RTF" belongs to the second case and "Empty.RTF" to
    // the fifth, so the first is the one to be named.
    EXPECT_TRUE(result.firstFailure.contains(u"Anna (2).RTF"_s)) << result.firstFailure.toStdString();
    const QString report = DocumentExportReport(result);
    EXPECT_TRUE(report.startsWith(u"2 files could not be written; the first:"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Anna (2).RTF"_s));

    // A folder that cannot hold files at all: every file fails, and the user hears of it.
    const QString blocked = path(u"blocked"_s);
    // The target path is an ordinary file, so no document can be created beneath it. All five
    // cases fail, and the file must keep its content.
    ASSERT_TRUE(ProjectTest::writeBytes(blocked, "a file, not a folder"));
    result = run(ExportNaming::CaseDescriptor, ExportFileFormat::Html, {u"DOC"_s}, blocked);
    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(result.failed, 5);
    EXPECT_TRUE(result.firstFailure.contains(u"Anna.HTML"_s)) << result.firstFailure.toStdString();
    EXPECT_EQ(ProjectTest::readBytes(blocked), "a file, not a folder");
    expectRestored(5);
}

// Stop ends the walk after the case at hand; what was written stays and the end says so.
TEST_F(DocumentExportTest, StopKeepsWhatWasWritten)
{
    class StopAtOnce : public ProgressDisplay
    {
    public:
        // Asks for the stop from inside the progress call, at the first message that is not empty.
        // Calls with an empty message are passed over, and stopOffered stays true once any call
        // has offered the stop.
        void showProgress(const QString &message, bool showStop, double) override
        {
            if (!message.isEmpty()) {
                stopOffered = stopOffered || showStop;
                CancelRequested = true;
            }
        }
        void setTask(const QString &) override {}
        bool stopOffered = false;
    } display;
    ProgressDisplay *previous = CurrentProgressDisplay();
    SetProgressDisplay(&display);
    addUsualCases();
    // The sixth case would go into the corpus. The walk stops long before it, so no corpus file
    // may appear.
    addCase(u"**** *x_1"_s, CodedRtf(u"corpus text"_s, 0, 3));
    ASSERT_TRUE(dm().Table1.gotoRecord(3));
    const DocumentExportResult result = run(ExportNaming::CaseDescriptor, ExportFileFormat::Rtf);
    SetProgressDisplay(previous);
    EXPECT_TRUE(display.stopOffered);
    EXPECT_TRUE(result.stopped);
    // The walk starts at the first case although record 3 was current, and the case in progress is
    // finished before the stop takes effect. That gives one case done and one file, "Anna.RTF".
    EXPECT_EQ(result.casesDone, 1);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(files(), QStringList{u"Anna.RTF"_s});
    EXPECT_EQ(DocumentExportReport(result),
              u"The export was stopped after 1 of 6 cases; the files written until then were kept: 1."_s);
    expectRestored(3);
}

// Readers we did not write read what the export wrote: unrtf and LibreOffice the RTF, xmllint the HTML.
TEST_F(DocumentExportTest, OutsideReadersReadTheExportedFiles)
{
    // Braces and backslash are RTF syntax and must be escaped to survive, and the en dash lies
    // outside Latin-1, unlike the accented letters.
    const QString text = u"Grüße aus Köln – naïve café\nZweiter Absatz: {Klammern} und \\ Schrägstrich"_s;
    addCase(u"Anna"_s, CodedRtf(text, 6, 9));
    addCase(u"Ben"_s, CodedRtf(u"Plain words of Ben"_s, 0, 5));
    const QStringList expected{PlainTextOf(CodedRtf(text, 6, 9)), u"Plain words of Ben"_s};
    // The three formats have different extensions, so the runs share one folder without meeting
    // each other's files.
    for (const ExportFileFormat format : {ExportFileFormat::Rtf, ExportFileFormat::Html, ExportFileFormat::Text})
        ASSERT_EQ(run(ExportNaming::CaseDescriptor, format).written, 2);

    const QStringList names{u"Anna"_s, u"Ben"_s};
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray plain = bytesOf(names.at(i) + u".TXT"_s);
        EXPECT_TRUE(IsUtf8(plain));
        EXPECT_EQ(QString::fromUtf8(plain), expected.at(i));
    }
    if (QFileInfo(u"/usr/bin/xmllint"_s).isExecutable()) {
        for (const QString &name : names) {
            // With --noout xmllint prints only its complaints, so a well-read page means exit code
            // 0 and no output.
            const Peer lint = runPeer(u"/usr/bin/xmllint"_s, {u"--html"_s, u"--noout"_s, QDir(m_out).filePath(name + u".HTML"_s)});
            EXPECT_TRUE(lint.ran);
            EXPECT_EQ(lint.exitCode, 0) << lint.out.toStdString();
            EXPECT_TRUE(lint.out.isEmpty()) << lint.out.toStdString();
        }
    } else {
        // A missing xmllint or unrtf fails the test, while a missing LibreOffice only skips the
        // part that is left.
        ADD_FAILURE() << "xmllint is not installed (libxml2-utils)";
    }
    // Words compared with the blanks between them made one, as each reader lays out lines its own way.
    const auto words = [](const QString &s) { return s.simplified(); };
    if (QFileInfo(u"/usr/bin/unrtf"_s).isExecutable()) {
        // unrtf writes one byte a character: the character's code when it is Latin-1, else its low byte.
        const auto latin1 = [](QString s) {
            // The expected text is reduced the same way: ü (U+00FC) stays as it is, while the en
            // dash (U+2013) becomes character 0x13.
            for (QChar &c : s)
                c = QChar(c.unicode() & 0xFF);
            return s;
        };
        for (int i = 0; i < names.size(); ++i) {
            const Peer unrtf = runPeer(u"/usr/bin/unrtf"_s, {u"--text"_s, QDir(m_out).filePath(names.at(i) + u".RTF"_s)});
            ASSERT_TRUE(unrtf.ran);
            EXPECT_EQ(unrtf.exitCode, 0);
            QStringList body;
            // Lines starting with "###" and the dashed rule are unrtf's own header and not part of
            // the document, so they are left out before comparing.
            for (const QString &line : QString::fromLatin1(unrtf.out).split(u'\n')) {
                if (!line.startsWith(u"###"_s) && line != u"-----------------"_s)
                    body << line;
            }
            EXPECT_EQ(words(body.join(u' ')), words(latin1(expected.at(i)))) << unrtf.out.toStdString();
        }
    } else {
        ADD_FAILURE() << "unrtf is not installed";
    }
    const QString office = QStandardPaths::findExecutable(u"soffice"_s);
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString converted = path(u"converted"_s);
    // A profile folder of its own keeps LibreOffice apart from the user's settings and from an
    // instance already running. From here on the name run means this process result and hides the
    // fixture's run().
    Peer run = runPeer(office, {u"-env:UserInstallation=file://"_s + path(u"profile"_s), u"--headless"_s,
                                u"--convert-to"_s, u"txt:Text (encoded):UTF8"_s, u"--outdir"_s, converted,
                                QDir(m_out).filePath(u"Anna.RTF"_s), QDir(m_out).filePath(u"Ben.RTF"_s)});
    ASSERT_TRUE(run.ran);
    for (int i = 0; i < names.size(); ++i) {
        QByteArray read = ProjectTest::readBytes(QDir(converted).filePath(names.at(i) + u".txt"_s));
        // A byte order mark at the start is dropped if there is one, since it would otherwise
        // count as part of the first word.
        if (read.startsWith("\xEF\xBB\xBF"))
            read.remove(0, 3);
        EXPECT_EQ(words(QString::fromUtf8(read)), words(expected.at(i))) << run.out.toStdString();
    }
}

} // namespace
