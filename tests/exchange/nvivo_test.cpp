// The NVivo conversion: exports of documents and node reports written here, in the four languages of the
// NVivo interface, read, placed and built into a new project.

#include "exchange/import/nvivo_conversion.h"
#include "exchange/import/nvivo_placement.h"
#include "exchange/import/nvivo_reports.h"

#include "exchange/import/import_support.h"
#include "outside_project_fixture.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/progress.h"

#include "support/qt_printers.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

// ---- Reading the exports ----

struct LanguageCase
{
    // Becomes the suffix of the test's name through the lambda below, so it may hold only ASCII
    // letters, digits and underscores, as GoogleTest asks.
    const char *name;
    QString documentHeader;   // a document's first paragraph
    QStringList report;       // a node report's lines
    NVivoLanguage language;
    // The path expected back from the report. The folder word stays in the interface's language:
    // "Noeuds\Santé" is not turned into "Nodes\...".
    QString nodePath;
};

// Has no state of its own; it ties the parameter type to the suite, so that each language runs as
// a test of its own.
class NVivoLanguages : public testing::TestWithParam<LanguageCase>
{
};

// A node report of two references in one document, the second over two paragraphs, then a reference in a
// second document; the labels are the language's.
QStringList reportIn(const QString &name, const QString &nodePath, const QString &description,
                     const QString &reference, const QString &folder)
{
    // The lines vary on purpose where exports do: the tab in "At first\tI" must come out as one
    // blank, the two paragraphs of the second reference are joined by one, the second document
    // follows without an empty line, and its reference has two blanks before the number. "Sub\Ben"
    // checks that just the last part of a path names the document. Its passage carries no
    // paragraph marker and so must report paragraph 0.
    return {name + u" "_s + nodePath,
            QString(),
            description,
            QString(),
            u"<"_s + folder + u"\\Anna> - \u00a7 2 references coded  [12.50% Coverage]"_s,
            QString(),
            reference + u" 1 - 6.25% Coverage"_s,
            QString(),
            u"\u00b63: At first\tI was lost."_s,
            QString(),
            reference + u" 2 - 6.25% Coverage"_s,
            u"\u00b65: Later it"_s,
            u"\u00b66: became home."_s,
            u"<"_s + folder + u"\\Sub\\Ben> - \u00a7 1 reference coded"_s,
            reference + u"  1 - 3% Coverage"_s,
            u"Ben likes it."_s};
}

// Takes one language state through the order a conversion has: first a document's header, then a
// node report. The labels the state has settled on are then used to parse the same report.
TEST_P(NVivoLanguages, HeadersAndNodeReportsAreReadInTheirLanguage)
{
    const LanguageCase &c = GetParam();
    NVivoLanguageState language;
    language.readDocumentHeader(c.documentHeader);
    // The labels are asked for before the report has been read. For German that is enough, since
    // its name label is the same "Name:" as in English.
    const NVivoDocumentHeader header = ReadDocumentHeader(c.documentHeader, language.labels());
    EXPECT_TRUE(header.present);
    // The type is the first folder of the path, not the whole of it: the English header
    // "Internals\Interviews\Anna" still gives "Internals".
    EXPECT_EQ(header.type, u"Internals"_s);
    // The state takes the report as one text, while ParseNodeReport below takes it as a list of
    // lines.
    language.readNodeReport(c.report.join(u'\n'));
    EXPECT_EQ(language.language(), c.language);
    EXPECT_TRUE(language.settled());

    NVivoNodeReport report;
    ASSERT_TRUE(ParseNodeReport(c.report, language.labels(), report));
    EXPECT_EQ(report.nodePath, c.nodePath);
    EXPECT_EQ(report.description, u"How people cope"_s);
    // The fields of a passage are its document, its node path, its text and its paragraph. The
    // paragraph is the number of the first marker: the passage over paragraphs 5 and 6 has 5, and
    // both markers are gone from its text.
    EXPECT_EQ(report.passages,
              (QList<NVivoPassage>{{u"Anna"_s, c.nodePath, u"At first I was lost."_s, 3},
                                   {u"Anna"_s, c.nodePath, u"Later it became home."_s, 5},
                                   {u"Ben"_s, c.nodePath, u"Ben likes it."_s, 0}}));
}

INSTANTIATE_TEST_SUITE_P(
    Exports, NVivoLanguages,
    testing::Values(
        LanguageCase{"English", u"Name: Internals\\Interviews\\Anna"_s,
                     reportIn(u"Name:"_s, u"Nodes\\Health"_s, u"Description: How people cope"_s, u"Reference"_s,
                              u"Internals"_s),
                     NVivoLanguage::English, u"Nodes\\Health"_s},
        // French ends passages with "Référence"; its description label is English's.
        LanguageCase{"French", u"Nom: Internals\\Anna"_s,
                     reportIn(u"Nom:"_s, u"Noeuds\\Santé"_s, u"Description: How people cope"_s, u"Référence"_s,
                              u"Internes"_s),
                     NVivoLanguage::French, u"Noeuds\\Santé"_s},
        // German headers read "Name:" as English ones do: the node reports tell.
        LanguageCase{"German", u"Name: Internals\\Anna"_s,
                     reportIn(u"Name:"_s, u"Knoten\\Gesundheit"_s, u"Beschreibung: How people cope"_s, u"Referenz"_s,
                              u"Intern"_s),
                     NVivoLanguage::German, u"Knoten\\Gesundheit"_s},
        LanguageCase{"Spanish", u"Nombre: Internals\\Anna"_s,
                     reportIn(u"Nombre:"_s, u"Temas\\Salud"_s, u"Descripción: How people cope"_s, u"Referencia"_s,
                              u"Internos"_s),
                     NVivoLanguage::Spanish, u"Temas\\Salud"_s}),
    [](const auto &info) { return std::string(info.param.name); });

// Covers the edges of both readers: headers without a folder or with another language's label,
// lines that look like the start of a passage or a document but are text, and reports that have to
// be refused.
TEST(NVivoReports, WhatIsNoHeaderOrNoReport)
{
    const NVivoLabels english = NVivoLanguageLabels(NVivoLanguage::English);
    // A header whose name has no folder has no type; a paragraph without the label is no header.
    EXPECT_EQ(ReadDocumentHeader(u"Name: Anna"_s, english).type, QString());
    EXPECT_TRUE(ReadDocumentHeader(u"Name: Anna"_s, english).present);
    EXPECT_FALSE(ReadDocumentHeader(u"Nom: Anna"_s, english).present);
    // A French export does not end passages at an English "Reference" line, nor an English one at a
    // line that only begins with the word.
    NVivoNodeReport report;
    // "Référence 1 - 3%" opens a passage and "Référence 2" opens the next without any coverage.
    // The unaccented "Reference 1 - 2% est cité" between them must stay as the text of the first.
    const QStringList french = {u"Nom: Noeuds\\Santé"_s, u"<Internes\\Anna>"_s, u"Référence 1 - 3%"_s,
                                u"Reference 1 - 2% est cité"_s, u"Référence 2"_s, u"References matter."_s};
    ASSERT_TRUE(ParseNodeReport(french, NVivoLanguageLabels(NVivoLanguage::French), report));
    EXPECT_EQ(report.passages, (QList<NVivoPassage>{{u"Anna"_s, u"Noeuds\\Santé"_s, u"Reference 1 - 2% est cité"_s, 0},
                                                    {u"Anna"_s, u"Noeuds\\Santé"_s, u"References matter."_s, 0}}));
    // An empty line may come before the name. "References matter." has no number after the word,
    // and "<half a name" has no closing bracket, so both are text and are joined by a blank.
    const QStringList english2 = {QString(), u"Name: Nodes\\Health"_s, u"<Anna>"_s, u"Reference 1"_s,
                                  u"References matter."_s, u"<half a name"_s};
    // The report still holds the two French passages here. The exact list expected next can match
    // only if parsing starts the report afresh.
    ASSERT_TRUE(ParseNodeReport(english2, english, report));
    EXPECT_EQ(report.passages, (QList<NVivoPassage>{{u"Anna"_s, u"Nodes\\Health"_s,
                                                     u"References matter. <half a name"_s, 0}}));
    // Text before the first document is nobody's; a report without the name label is none.
    ASSERT_TRUE(ParseNodeReport({u"Name: X"_s, u"loose words"_s}, english, report));
    // A name without any document is still a report, so the call above succeeds with no passages.
    // Being empty and being no report are different results.
    EXPECT_TRUE(report.passages.isEmpty());
    EXPECT_FALSE(ParseNodeReport({u"Nodes\\Health"_s, u"<Anna>"_s, u"text"_s}, english, report));
    // The label alone does not make a report: with nothing but blanks after it there is no node
    // path.
    EXPECT_FALSE(ParseNodeReport({u"Name:   "_s}, english, report));
    EXPECT_FALSE(ParseNodeReport({}, english, report));
}

// A region comes as "left,top - right,bottom" or "[left,top,right,bottom]". All four numbers must
// be there with nothing after them, since a passage of a document can also be a number or a date.
TEST(NVivoReports, RegionsOfPictures)
{
    // Fractions are rounded, not cut: 1.6 becomes 2 and 2.4 becomes 2. A number beyond the range
    // of int makes the text no region. The corners of the refused cases are fillers and are not
    // compared.
    const struct {
        const char *text;
        bool region;
        int left, top, right, bottom;
    } cases[] = {
        {"45,67 - 120,200", true, 45, 67, 120, 200},
        {"[10,20,30,40]", true, 10, 20, 30, 40},
        {" 1.6,2.4 - 3,4 ", true, 2, 2, 3, 4},
        {"1998", false, 0, 0, 0, 0},
        {"3.5", false, 0, 0, 0, 0},
        {"12/05/2010", false, 0, 0, 0, 0},
        {"1,2 - 3", false, 0, 0, 0, 0},
        {"1,2 - 3,4 and more", false, 0, 0, 0, 0},
        {"[a,b,c,d]", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {"99999999999,1 - 2,3", false, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // Set to 0 anew for each case, so that a corner left from the case before cannot make this
        // one pass.
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        ASSERT_EQ(ReadNVivoRegion(QString::fromUtf8(c.text), left, top, right, bottom), c.region) << c.text;
        if (c.region) {
            EXPECT_EQ(QList<int>({left, top, right, bottom}), QList<int>({c.left, c.top, c.right, c.bottom})) << c.text;
        }
    }
}

TEST(NVivoReports, TheNodeTreeBecomesCategoriesAndCodes)
{
    // Writes each place as "category>category>code <- node path", which shows the nesting, the
    // order and the origin of a code in a single string.
    const auto outline = [](const QStringList &paths) {
        QStringList lines;
        for (const NVivoCodePlace &place : NVivoCodebookPlaces(paths))
            lines << (place.categories + QStringList{place.code}).join(u'>') + u" <- "_s + place.path;
        return lines;
    };
    // A node with nodes below it is a category of its name and "_", holding itself.
    EXPECT_EQ(outline({u"Health"_s, u"Health\\Diet"_s}),
              (QStringList{u"Health_>Diet <- Health\\Diet"_s, u"Health_>Health <- Health"_s}));
    // "Healthcare" does not go on below "Health".
    EXPECT_EQ(outline({u"Health"_s, u"Healthcare"_s}), (QStringList{u"Health <- Health"_s, u"Healthcare <- Healthcare"_s}));
    // A node between the parent and its children in sorted order changes nothing.
    EXPECT_EQ(outline({u"Health"_s, u"Health care"_s, u"Health\\Diet"_s}),
              (QStringList{u"Health care <- Health care"_s, u"Health_>Diet <- Health\\Diet"_s, u"Health_>Health <- Health"_s}));
    // The paths come unsorted. A and A\B have nodes below them, so they become the categories "A_"
    // and "A_>B_", each holding a code of its own name; A\B\C has none and is just the code C in
    // "A_>B_".
    EXPECT_EQ(outline({u"A\\B\\C"_s, u"A"_s, u"A\\B"_s}),
              (QStringList{u"A_>A <- A"_s, u"A_>B_>B <- A\\B"_s, u"A_>B_>C <- A\\B\\C"_s}));
    // Folders that are no node are categories of their own name; "*" goes; a repeat comes once.
    EXPECT_EQ(outline({u"*"_s, u"Tree Nodes\\X"_s, u"tree nodes\\Y"_s, u"Tree Nodes\\x"_s, QString()}),
              (QStringList{u"Tree Nodes>X <- Tree Nodes\\X"_s, u"tree nodes>Y <- tree nodes\\Y"_s}));
}

TEST(NVivoReports, ErrorsFileAndTime)
{
    // Missing documents come first, with the count of passages they would have had, then the
    // passages that were not placed. The paragraph is written one lower than it is held: 4 gives
    // 3, and 0, which means no number, gives -1. In these entries the node path stands before the
    // document, the reverse of NVivoPassage.
    EXPECT_EQ(NVivoErrorLines({{u"Gone"_s, 2}}, {{u"Nodes\\Health"_s, u"Anna"_s, u"Lost words"_s, 4},
                                                {u"Nodes\\Diet"_s, u"Ben"_s, u"No number"_s, 0}}),
              (QStringList{u"Document not found: Gone"_s, u"Number of codes: 2"_s, QString(), u"Code: Nodes\\Health"_s,
                           u"Document: Anna"_s, u"Paragraph : 3"_s, u"Text: \"Lost words\""_s,
                           u"---------------------------------"_s, u"Code: Nodes\\Diet"_s, u"Document: Ben"_s,
                           u"Paragraph : -1"_s, u"Text: \"No number\""_s, u"---------------------------------"_s}));
    // The ending of the project file is replaced, so the errors file lands in the project's folder
    // under its name.
    EXPECT_EQ(NVivoErrorsFile(u"/a/b/My project.tsp"_s), u"/a/b/My project errors.txt"_s);
    // Minutes appear only above 60 seconds, so 60 stays "60s" while 61 is "1m1s". There are no
    // hours: 3725 is 62 * 60 + 5, hence "62m5s".
    const std::pair<int, const char *> times[] = {{0, "0s"}, {60, "60s"}, {61, "1m1s"}, {75, "1m15s"}, {3725, "62m5s"}};
    for (const auto &[seconds, text] : times)
        EXPECT_EQ(NVivoElapsedText(seconds), QString::fromLatin1(text)) << seconds;
    NVivoConversion conversion;
    conversion.documents = 4;
    conversion.codes = 3;
    conversion.assigned = 7;
    conversion.notFound = 2;
    EXPECT_EQ(NVivoDoneText(conversion, 75), u"  DONE!    Documents Imported: 4    Codes imported: 3    Coding assigned: 7"
                                             u"     Coding not found: 2     Time: 1m15s"_s);
}

// ---- Placing passages ----

// A document of paragraphs as the placement sees it.
NodeDocument nodeDocument(const QStringList &paragraphs)
{
    // Each start is an offset into the joined text, with one more for the line end after every
    // paragraph. {"ab", "c"} gives the starts 0 and 3 in "ab\nc". Starts and text must agree, or
    // spans would be counted to the wrong paragraph.
    QList<int> starts;
    int position = 0;
    for (const QString &paragraph : paragraphs) {
        starts.append(position);
        position += int(paragraph.size()) + 1;
    }
    return NodeDocument(paragraphs.join(u'\n'), starts);
}

TEST(NVivoPlacement, NormalisedText)
{
    // The leading "¶12:" goes with its number and colon, as do blanks, line ends, colons and the
    // various quotes. The later "¶x" stays, because there the sign is part of the text.
    EXPECT_EQ(NormalizeNodeText(u"\u00b612: I don\u2019t `know': it\u00b4s  ok.\r\n\tYes \u00b6x"_s), u"Idontknowitsok.Yes\u00b6x"_s);
    // A marker goes even without a number, which can leave nothing at all to search for.
    EXPECT_EQ(NormalizeNodeText(u"\u00b6:"_s), QString());
    EXPECT_EQ(NormalizeNodeText(u" : ' ` \u2019"_s), QString());
}

TEST(NVivoPlacement, PassagesFoundInTheirDocument)
{
    // Each paragraph is here for a case below: 4 and 9 are the same, 10 and 11 begin the same, and
    // 12 has a marker within the document's own text. Adding or moving one shifts the numbers that
    // the cases give.
    const QStringList paragraphs = {
        u"Q: How did the move change your work?"_s,                     // 1
        u"A: At first I was lost. It was 1998."_s,                      // 2
        u"He said 'Hello,' she said: fine"_s,                           // 3
        u"The same words again."_s,                                     // 4
        u"Filler one."_s,                                               // 5
        u"Filler two."_s,                                               // 6
        u"Filler three."_s,                                             // 7
        u"Filler four."_s,                                              // 8
        u"The same words again."_s,                                     // 9
        u"Ten chars: the first one; then the end differs here."_s,      // 10
        u"Ten chars: the first one; then another end."_s,               // 11
        u"\u00b612: Numbered line"_s,                                   // 12
    };
    const NodeDocument document = nodeDocument(paragraphs);
    const struct {
        const char *name;
        QString passage;
        // Counted from 1, as the markers in a report are; 0 means that the report gave none.
        int paragraph;
        NodePlacing placing;
        QString text;   // what the span covers, paragraph ends as "\n"
    } cases[] = {
        {"exact", u"At first I was lost."_s, 2, NodePlacing::Placed, u"At first I was lost."_s},
        {"blanks and quotes differ", u"At  first I\u2019 was   lost."_s, 0, NodePlacing::Placed, u"At first I was lost."_s},
        {"over two paragraphs", u"your work? A: At first"_s, 1, NodePlacing::Placed, u"your work?\nA: At first"_s},
        {"numbers are text", u"1998"_s, 2, NodePlacing::Placed, u"1998"_s},
        {"edges widened to its quotes", u"'Hello,' she said:"_s, 3, NodePlacing::Placed, u"'Hello,' she said:"_s},
        {"first ten characters twice", u"Ten chars: the first one; then another end."_s, 0, NodePlacing::Placed,
         u"Ten chars: the first one; then another end."_s},
        {"twice, by its paragraph", u"The same words again."_s, 9, NodePlacing::Placed, u"The same words again."_s},
        {"twice, paragraph near", u"The same words again."_s, 6, NodePlacing::Placed, u"The same words again."_s},
        {"twice, paragraph far", u"The same words again."_s, 12, NodePlacing::Ambiguous, QString()},
        {"twice, no paragraph", u"The same words again."_s, 0, NodePlacing::Ambiguous, QString()},
        {"paragraph marker in the document", u"Numbered line"_s, 12, NodePlacing::Placed, u"Numbered line"_s},
        {"nowhere", u"Nobody said this."_s, 2, NodePlacing::NotFound, QString()},
        {"first character never occurs", u"\u00abAt first I was lost.\u00bb"_s, 2, NodePlacing::NotFound, QString()},
        {"left-out first character never occurs", u"`At first I was lost."_s, 2, NodePlacing::Placed,
         u"At first I was lost."_s},
        {"only left-out characters", u" : ' ` "_s, 2, NodePlacing::EmptyText, QString()},
    };
    // The same words stand in paragraphs 4 and 9. A report naming paragraph 6 is two away from the
    // nearer copy and is accepted; one naming 12 is three away and stays ambiguous. The two
    // passages with an odd first character differ because "«" counts as text, which the document
    // lacks, while "`" is left out of the comparison.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NodeSpan span = PlaceNodePassage(document, c.passage, c.paragraph);
        EXPECT_EQ(span.placing, c.placing);
        if (c.placing == NodePlacing::Placed) {
            // A span runs from its first character up to, but not including, "to". The bounds are
            // asserted before they are used to cut the text.
            ASSERT_TRUE(span.from >= 0 && span.from < span.to && span.to <= document.length());
            EXPECT_EQ(document.text().mid(span.from, span.to - span.from).toString(), c.text);
        }
    }
    // The "Ten chars" passage: its start is found where the whole of it is, not at the first ten.
    const NodeSpan tenChars = PlaceNodePassage(document, u"Ten chars: the first one; then another end."_s, 0);
    // paragraphOf() counts from 0, so 10 is the eleventh paragraph, the one that ends in "another
    // end."
    EXPECT_EQ(document.paragraphOf(tenChars.from), 10);
}

// ---- The conversion ----

// An export of a document: its name header, then its paragraphs.
QByteArray exportedText(const QString &folder, const QString &name, const QStringList &paragraphs,
                        const QString &nameLabel = u"Name:"_s)
{
    // The empty entry puts a blank paragraph between the header and the text, and the lines end in
    // CR LF.
    return (QStringList{nameLabel + u" "_s + folder + u"\\"_s + name, QString()} + paragraphs).join(u"\r\n"_s).toUtf8();
}

// The same as RTF.
QByteArray exportedRtf(const QString &folder, const QString &name, const QStringList &paragraphs)
{
    // Builds just enough RTF for these tests. Backslashes and characters beyond ASCII are escaped
    // but braces are not, so the paragraphs passed in must contain none.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 ";
    bool first = true;
    for (const QString &paragraph : QStringList{u"Name: "_s + folder + u"\\"_s + name, QString()} + paragraphs) {
        // The paragraph mark goes between paragraphs and not after the last, which would add an
        // empty one at the end of the document.
        if (!first)
            rtf += "\\par ";
        first = false;
        // An unescaped backslash starts a control word in RTF: "Internals\Anna" would lose its
        // name when read.
        QString escaped = paragraph;
        escaped.replace(u"\\"_s, u"\\\\"_s);
        for (const QChar c : std::as_const(escaped)) {
            if (c.unicode() < 128)
                rtf += char(c.unicode());
            else
                rtf += "\\u" + QByteArray::number(c.unicode()) + "?";
        }
    }
    return rtf + "}";
}

// "A: Later it became home." begins paragraph 4 and is the whole of paragraph 6, so only the
// paragraph given in a report can tell which is meant. "1998" occurs once, in paragraph 4.
const QStringList AnnaParagraphs = {u"Q: How did the move change your work?"_s,
                                    u"A: At first I was lost. The new office had no windows."_s,
                                    u"Q: And later?"_s,
                                    u"A: Later it became home. Since 1998 I work here."_s,
                                    u"Q: Anything else?"_s,
                                    u"A: Later it became home."_s};

// Plays a user who presses Stop: it sets the global CancelRequested as soon as a progress message
// contains the given text. It does not clear the flag, so whoever uses it must do that before the
// next conversion.
class ProgressStopper : public ProgressDisplay
{
public:
    explicit ProgressStopper(QString when) : m_when(std::move(when)) {}
    void showProgress(const QString &message, bool, double) override
    {
        // Every string contains the empty one, so without the first check an empty text would stop
        // at the first message.
        if (!m_when.isEmpty() && message.contains(m_when))
            CancelRequested = true;
    }
    void setTask(const QString &) override {}

private:
    QString m_when;
};

// Keeps the export apart from the result: the tests write documents and nodes below
// path("Project"), and the conversion builds the project in m_work. A test can thus check that
// nothing was left in the one and nothing was changed in the other.
class NVivoConversionTest : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(m_work.isValid());
        // The content is a filler. The conversions succeed with it, since what they import comes
        // from the exports in the Documents and Nodes folders beside this file.
        write(u"Project/Study.nvp"_s, "NVivo project");
    }

    // Makes the folders on the way and replaces a file that exists. A failed ASSERT leaves this
    // helper but not the test that called it.
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The format is given outright, so it does not depend on the spelling of the ending. The
    // default size holds the region 45,67 - 120,140 that a report below codes.
    void picture(const QString &name, int width = 200, int height = 150)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(path(name), "JPG"));
    }

    NVivoConversion convert(int firstHue = 0)
    {
        NVivoOptions options;
        options.coder = u"Tulip"_s;
        options.firstHue = firstHue;
        // The status may be reported many times within a step; repeats in a row are kept as one,
        // so m_steps shows the order of the steps. It is not cleared between conversions of the
        // same test.
        options.status = [this](const QString &step, int) {
            if (m_steps.isEmpty() || m_steps.last() != step)
                m_steps.append(step);
        };
        return ConvertNVivoProject(path(u"Project/Study.nvp"_s), m_work.path(), options);
    }

    // Lists plain files; folders below the work folder do not count.
    QStringList workFiles() const { return QDir(m_work.path()).entryList(QDir::Files); }

    QStringList mmLines(const QString &reference)
    {
        // Opens the side database that the conversion has written, so it can be called only after
        // a conversion that succeeded. The checks are EXPECTs because an ASSERT cannot be used in
        // a function that returns a value.
        SideDatabase side;
        SideTable mm;
        EXPECT_TRUE(OpenSideDatabase(side, m_work.filePath(u"TesseraProj.SUP"_s), SideNewPages{u"x"_s, u"x"_s}).ok);
        EXPECT_TRUE(mm.open(side, SideTables::MM));
        QStringList lines;
        {
            // The block ends the life of the rows, which refer to the table and the database,
            // before both are closed.
            ImageRows rows(side, mm);
            EXPECT_TRUE(rows.Locate(reference)) << reference.toStdString();
            lines = rows.InfoLines();
        }
        mm.close();
        side.close();
        return lines;
    }

    QTemporaryDir m_work;
    QStringList m_steps;
};

TEST_F(NVivoConversionTest, MissingFoldersMakeNothing)
{
    // Neither folder exists yet, and the documents are the ones reported: they are looked for
    // first.
    NVivoConversion result = convert();
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.error, u"Documents folder not found!"_s);
    QDir().mkpath(path(u"Project/DOCUMENTS"_s));
    result = convert();
    EXPECT_EQ(result.outcome.error, u"Nodes folder not found!"_s);
    // The folders are found without regard to case; an empty export makes no project.
    QDir().mkpath(path(u"Project/nodes"_s));
    // Both folders are there now but empty, which is an error of its own. The work folder must
    // stay empty after all three failures.
    result = convert();
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_TRUE(result.outcome.error.contains(u"no exported document"_s)) << result.outcome.error.toStdString();
    EXPECT_TRUE(workFiles().isEmpty()) << workFiles().join(u' ').toStdString();
}

TEST_F(NVivoConversionTest, DocumentsPicturesNodesAndReferencesBecomeTheProject)
{
    write(u"Project/Documents/Anna.RTF"_s, exportedRtf(u"Internals"_s, u"Anna"_s, AnnaParagraphs));
    write(u"Project/Documents/ben.txt"_s,
          exportedText(u"Externals"_s, u"ben"_s, {u"First line of Ben."_s, u"Ben likes the quiet room best."_s}));
    write(u"Project/Documents/Photo.rtf"_s, exportedRtf(u"Internals"_s, u"Photo"_s, {u"A photo of the office, 2009."_s}));
    // Differs in case from the document "Photo", yet belongs to it: the two share a case. "Chart"
    // has no document of its name and becomes a case by itself.
    picture(u"Project/Documents/photo.JPG"_s);
    picture(u"Project/Documents/Chart.jpg"_s);
    write(u"Project/Documents/notes.odp"_s, "not read");   // neither a document nor a picture
    const QStringList exportedFiles = QDir(path(u"Project/Documents"_s)).entryList(QDir::Files);

    // The counts in the "<...>" lines are not relied upon: Anna's says 4 and five references
    // follow.
    write(u"Project/Nodes/Health.txt"_s, QStringList{
        u"Name: Nodes\\Health"_s, QString(), u"Description: How people cope"_s, QString(),
        u"<Internals\\Anna> - \u00a7 4 references coded"_s,
        u"Reference 1 - 3% Coverage"_s, u"\u00b62: A: At first I was lost."_s,
        // Said twice in Anna: its paragraph tells which.
        u"Reference 2 - 3% Coverage"_s, u"\u00b66: A: Later it became home."_s,
        u"Reference 3 - 3% Coverage"_s, u"\u00b64: 1998"_s,                    // digits in a document: text
        u"Reference 4 - 3% Coverage"_s, u"\u00b65: Nobody said this."_s,       // not found
        u"Reference 5 - 3% Coverage"_s, u"\u00b62: A: At first I was lost."_s, // the same one again
        u"<Internals\\photo> - \u00a7 2 references coded"_s,
        u"Reference 1 - 3% Coverage"_s, u"45,67 - 120,140"_s,                  // a region of its picture
        u"Reference 2 - 3% Coverage"_s, u"2009"_s,                             // in its document
        u"<Internals\\Chart>"_s, u"Reference 1"_s, u"1998"_s,                  // a picture alone: no region
        u"<Internals\\Gone> - \u00a7 2 references coded"_s,
        u"Reference 1"_s, u"Some text."_s, u"Reference 2"_s, u"Other text."_s,
    }.join(u"\r\n"_s).toUtf8());
    // The report writes "Ben" while the document's header has "ben": documents are matched without
    // regard to case.
    write(u"Project/Nodes/Diet.txt"_s, QStringList{
        u"Name: Nodes\\Health\\Diet"_s, u"Description: What they eat"_s,
        u"<Externals\\Ben>"_s, u"Reference 1 - 50% Coverage"_s, u"Ben likes the quiet room best."_s,
    }.join(u"\r\n"_s).toUtf8());
    // The helper's header line "Name: Nodes\Healthcare" serves here as the name line of a node
    // report, so reports are tried as RTF too.
    write(u"Project/Nodes/Healthcare.rtf"_s, exportedRtf(u"Nodes"_s, u"Healthcare"_s, {
        u"<Internals\\Anna>"_s, u"Reference 1"_s, u"The new office had no windows."_s}));
    write(u"Project/Nodes/readme.txt"_s, "These are the nodes.");

    const NVivoConversion result = convert(330);
    ASSERT_TRUE(result.outcome.ok) << result.outcome.error.toStdString();
    EXPECT_EQ(m_steps, (QStringList{u"  Importing documents"_s, u"  Importing nodes"_s, u"  Assigning codes"_s}));
    EXPECT_EQ(result.documents, 4);
    EXPECT_EQ(result.codes, 3);
    // Three in Anna, one in Ben, one of Healthcare in Anna and two in Photo. The repeated
    // reference 5 is counted neither here nor as not found.
    EXPECT_EQ(result.assigned, 7);
    // Two passages that have a document or picture but no place in it, and the two of "Gone",
    // whose document does not exist.
    EXPECT_EQ(result.notFound, 4);
    EXPECT_EQ(result.missing.size(), 1);
    EXPECT_EQ(result.missing.first().name, u"Gone"_s);
    EXPECT_EQ(result.missing.first().passages, 2);
    QStringList unplaced;
    for (const NVivoUnplaced &u : result.unplaced)
        unplaced << u.document + u": "_s + u.text;
    // The passages of "Gone" are not listed here; they are counted in the missing entry above.
    EXPECT_EQ(unplaced, (QStringList{u"Anna: Nobody said this."_s, u"Chart: 1998"_s}));
    // What could not be read is said; the exported files are only read.
    EXPECT_TRUE(result.outcome.notes.join(u'\n').contains(u"readme.txt is no node report"_s))
        << result.outcome.notes.join(u'\n').toStdString();
    EXPECT_EQ(QDir(path(u"Project/Documents"_s)).entryList(QDir::Files), exportedFiles);

    QStringList fields;
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILENAME"_s, u"DOCUMENT"_s, u"DOCTYPE"_s, u"IMAGE"_s}));
    ASSERT_EQ(cases.size(), 4);
    // Cases with a document come first and pictures alone after them, so Chart follows Photo in
    // spite of the alphabet. "Photo" is spelt as in the document's header, not as in the picture's
    // file name.
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"FILENAME"_s),
              (QStringList{u"1 = 'Anna'"_s, u"2 = 'ben'"_s, u"3 = 'Photo'"_s, u"4 = 'Chart'"_s}));
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"DOCTYPE"_s),
              (QStringList{u"1 = 'Internals'"_s, u"2 = 'Externals'"_s}));
    QList<int> filenames;
    QVariantList doctypes;
    for (const OutsideProject::Case &c : cases) {
        filenames << c.values.value(u"FILENAME"_s).toInt();
        doctypes << c.values.value(u"DOCTYPE"_s);
    }
    EXPECT_EQ(filenames, (QList<int>{1, 2, 3, 4}));
    // The picture alone has no type: it is in no group of the case list, not in one named "0".
    EXPECT_EQ(doctypes, (QVariantList{1, 2, 1, QVariant()}));

    // The headers are gone; the codings cover their passages.
    const OutsideProject::Document &anna = cases.at(0).documents.value(u"DOCUMENT"_s);
    // The empty paragraph after the header goes with it, so the text starts at paragraph 1 as the
    // reports count.
    EXPECT_EQ(anna.text, AnnaParagraphs.join(u"\r\n"_s));
    // The codings come in the order of the text, not of the reports: Healthcare stands between two
    // of Health.
    EXPECT_EQ(anna.codings, (QList<Coding>{{u"Health"_s, u"A: At first I was lost."_s},
                                          {u"Healthcare"_s, u"The new office had no windows."_s},
                                          {u"Health"_s, u"1998"_s},
                                          {u"Health"_s, u"A: Later it became home."_s}}));
    // The second "Later it became home." is the one coded (paragraph 6).
    RichTextDocument annaDocument;
    ASSERT_TRUE(ReadRtf(anna.rtf, &annaDocument).complete);
    const QList<TextMark> marks = annaDocument.marks();
    ASSERT_EQ(marks.size(), 4);
    // blockNumber() counts from 0, so 5 is paragraph 6. The text of the coding could not show
    // this, as paragraph 4 begins with the same words.
    EXPECT_EQ(annaDocument.findBlock(marks.last().startPos + 1).blockNumber(), 5);
    // The name of a mark carries the coder and the date besides the code; "Tulip" comes from the
    // options that convert() sets.
    const CodeInfo info = GetCodeInfo(marks.first().name);
    EXPECT_EQ(info.coder, u"Tulip"_s);
    EXPECT_EQ(info.dateText, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));

    const OutsideProject::Document &ben = cases.at(1).documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(ben.codings, (QList<Coding>{{u"Diet"_s, u"Ben likes the quiet room best."_s}}));

    // The photograph shares the case of its document: a region of the picture, a number in the text.
    const OutsideProject::Document &photo = cases.at(2).documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(photo.codings, (QList<Coding>{{u"Health"_s, u"2009"_s}}));
    // The IMAGE value of a case is the reference under which the picture's rows are found in the
    // side database. The coded region is the second line of its information.
    const QStringList lines = mmLines(QString::fromUtf8(cases.at(2).values.value(u"IMAGE"_s).toByteArray()));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(GetRectangle(lines.at(1)), (AreaRect{45, 67, 120, 140}));
    EXPECT_EQ(AreaCodeOf(AreaMarkOf(lines.at(1))), u"Health"_s);
    // The chart is a case of its own, without a document.
    EXPECT_TRUE(cases.at(3).values.value(u"IMAGE"_s).toByteArray().startsWith("IMG="));
    EXPECT_TRUE(cases.at(3).documents.value(u"DOCUMENT"_s).text.isEmpty());

    // The node tree: Health has a node below it; the colours go on from the hue given.
    CodebookModel model;
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path(), &model),
              (QStringList{u"Nodes"_s, u"  Health_"_s, u"    Diet"_s, u"    Health"_s, u"  Healthcare"_s}));
    // Each code moves the hue on by 110 degrees around the circle of 360: from 330 to 80 for Diet,
    // 190 for Health and 300 for Healthcare. The categories "Nodes" and "Health_" use up none, and
    // the last hue is returned and saved so that later colours can go on from it.
    EXPECT_EQ(model.item(2).colour, CodeColourOfHue(80));
    EXPECT_EQ(model.item(2).columns[DescriptionColumn], u"What they eat"_s);
    EXPECT_EQ(model.item(3).colour, CodeColourOfHue(190));
    EXPECT_EQ(model.item(3).columns[DescriptionColumn], u"How people cope"_s);
    EXPECT_EQ(result.lastHue, 300);

    IniFile settings(m_work.filePath(u"TesseraProj.nvj"_s));
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Description"_s), u"{FILENAME}"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Group"_s), u"DOCTYPE"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Case Tree"_s), u"1"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Case Panel"_s), u"14"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Last hue"_s), u"300"_s);

    // What LibreOffice reads of the marks and dbfread of the table agrees with what we read.
    QString skip;
    // Comes last because GTEST_SKIP leaves the test: all the checks above have run by the time a
    // missing peer is reported.
    OutsideProject::expectPeersAgree(m_work.path(), path(u"peers"_s), u"DOCUMENT"_s, cases, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

TEST_F(NVivoConversionTest, WordAndPdfExportsArePlacedToo)
{
    QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
    {
        QDir().mkpath(path(u"Project/Documents"_s));
        // The block matters: the painter and then the writer are destroyed at its end, which
        // finishes the PDF before the conversion reads it.
        QPdfWriter writer(path(u"Project/Documents/Report.pdf"_s));
        QPainter painter(&writer);
        painter.setFont(QFont(u"DejaVu Sans"_s, 12));
        painter.drawText(QPoint(200, 400), u"Name: Internals\\Report"_s);
        painter.drawText(QPoint(200, 900), u"The budget grew in the second year."_s);
        painter.drawText(QPoint(200, 1200), u"Nobody expected it."_s);
    }
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    const bool office = !soffice.isEmpty();
    QStringList reports = {u"Name: Nodes\\Money"_s, u"<Internals\\Report>"_s, u"Reference 1"_s,
                           u"The budget grew in the second year."_s};
    if (office) {
        // A Word export made by LibreOffice from an RTF one.
        write(u"rtf/Letter.rtf"_s, exportedRtf(u"Internals"_s, u"Letter"_s, {u"Dear friend,"_s, u"the money came late."_s}));
        // A profile of its own keeps this run apart from a LibreOffice that the user may have
        // open, which would otherwise take over the call.
        const QString profile = u"-env:UserInstallation=file://"_s + path(u"profile"_s);
        const Peer made = runPeer(soffice, {profile, u"--headless"_s, u"--convert-to"_s, u"docx"_s, u"--outdir"_s,
                                                path(u"Project/Documents"_s), path(u"rtf/Letter.rtf"_s)});
        ASSERT_TRUE(made.ran && QFile::exists(path(u"Project/Documents/Letter.docx"_s))) << made.out.toStdString();
        reports << u"<Internals\\Letter>"_s << u"Reference 1"_s << u"\u00b62: the money came late."_s;
    }
    write(u"Project/Nodes/Money.txt"_s, reports.join(u"\r\n"_s).toUtf8());
    // Taken after the Word file was made, so that it is part of the list compared after the
    // conversion.
    const QStringList exported = QDir(path(u"Project/Documents"_s)).entryList(QDir::Files);

    const NVivoConversion result = convert();
    ASSERT_TRUE(result.outcome.ok) << result.outcome.error.toStdString();
    EXPECT_EQ(result.notFound, 0) << (result.unplaced.isEmpty() ? std::string() : result.unplaced.first().text.toStdString());
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path());
    // Letter sorts before Report, so the report is the last case with or without LibreOffice, and
    // the letter, when there is one, the first.
    ASSERT_EQ(cases.size(), office ? 2 : 1);
    const OutsideProject::Document &report = cases.last().documents.value(u"DOCUMENT"_s);
    ASSERT_EQ(report.codings.size(), 1) << report.text.toStdString();
    // Text taken from a PDF may have other blanks and line ends than were drawn, so they are
    // evened out before comparing.
    EXPECT_EQ(report.codings.first().text.simplified(), u"The budget grew in the second year."_s);
    EXPECT_FALSE(report.text.contains(u"Name:"_s));
    // No RTF copy is left beside a Word export: a second conversion reads the same files.
    EXPECT_EQ(QDir(path(u"Project/Documents"_s)).entryList(QDir::Files), exported);
    if (!office)
        GTEST_SKIP() << "LibreOffice is not installed: the Word export was not tried";
    const OutsideProject::Document &letter = cases.first().documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(letter.codings, (QList<Coding>{{u"Money"_s, u"the money came late."_s}}));
}

TEST_F(NVivoConversionTest, StoppedConversionsLeaveNothing)
{
    write(u"Project/Documents/Anna.txt"_s, exportedText(u"Internals"_s, u"Anna"_s, AnnaParagraphs));
    // The picture puts an image into the project as well, so a stop also has to clear away what
    // was made for it.
    picture(u"Project/Documents/Anna.jpg"_s);
    write(u"Project/Nodes/Health.txt"_s, "Name: Health\r\n<Anna>\r\nReference 1\r\nAt first I was lost.");
    // One stop in each step: while a document is read, while a node report is read, and while the
    // codes are assigned.
    for (const QString &when : {u"Anna.txt"_s, u"Health.txt"_s, u"Assigning"_s}) {
        SCOPED_TRACE(when.toStdString());
        ProgressStopper stopper(when);
        SetProgressDisplay(&stopper);
        const NVivoConversion result = convert();
        // The stopper lives on this loop's stack, so the global pointer must be cleared before it
        // goes. CancelRequested is global too: left set, it would stop the next conversion as
        // well.
        SetProgressDisplay(nullptr);
        CancelRequested = false;
        // A stop is told apart from a failure by its own flag, but it is no success either.
        EXPECT_TRUE(result.outcome.stopped);
        EXPECT_FALSE(result.outcome.ok);
        EXPECT_TRUE(workFiles().isEmpty()) << workFiles().join(u' ').toStdString();
    }
    // Without Stop, the same exports make the project; the scratch folder is left where it was.
    const QString scratch = ScratchFolder;
    const NVivoConversion result = convert();
    ASSERT_TRUE(result.outcome.ok) << result.outcome.error.toStdString();
    EXPECT_EQ(result.assigned, 1);
    EXPECT_EQ(ScratchFolder, scratch);
}

} // namespace
