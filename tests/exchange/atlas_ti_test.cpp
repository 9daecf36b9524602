// The ATLAS.ti import: XML exports, documents and pictures written here.

#include "exchange/import/atlas_ti.h"

#include "exchange/forms/atlas_dlg.h"

#include "exchange/import/import_support.h"
#include "outside_project_fixture.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/image_store.h"
#include "store/ini_file.h"
#include "store/forms/form_state.h"
#include "store/project/coder_records.h"

#include "support/qt_printers.h"

#include <QImage>
#include <QTextEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

QString esc(const QString &text)
{
    // Escapes &, <, > and double quotes, which suits both element text and the double-quoted
    // attributes written below.
    return text.toHtmlEscaped();
}

// The export's place of a quotation: characters counted from 1, paragraphs from 2.
QString location(int startParagraph, int startCharacter, int endParagraph, int endCharacter)
{
    // Callers count paragraphs from 0 and characters from 1: location(3, 4, 3, 23) gives "4 @ 5,
    // 23 @ 5".
    return u"%1 @ %2, %3 @ %4"_s.arg(startCharacter).arg(startParagraph + 2).arg(endCharacter).arg(endParagraph + 2);
}

// A null string and an empty one differ here: a null name is filled from the text, while an empty
// one is written as an empty name.
struct Quotation
{
    QString id, document, place, text;   // text: null for a quotation without content
    QString name = QString();            // its text's first words when null
    QString created = u"2009-03-02T10:11:12"_s;
    QString author = u"ANNA"_s;
};

// Serves codes and memos alike. The id decides which block a link goes to, so a memo's id must
// begin with "me_".
struct Entry
{
    QString id, name, comment = QString();
};

// An export as ATLAS.ti writes it: the unit's users, data sources, documents with their quotations,
// codes, memos and links.
QString exportXml(const QStringList &users, const QStringList &sources, const QList<Quotation> &quotations,
                  const QList<Entry> &codes, const QList<Entry> &memos, const QList<std::pair<QString, QString>> &links)
{
    // The data sources are written after the documents that refer to them, so a reader can match a
    // "ds_" id to its file only once it has passed the documents.
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<storedHU name=\"unit\">\n<coAuthors>"_s;
    for (const QString &user : users)
        xml += u"<user name = \"%1\" id=\"u\"/>"_s.arg(esc(user));
    xml += u"</coAuthors>\n<primDocs>\n"_s;
    // Documents are listed in the order their quotations first name them, which need not be the
    // order of the sources. In the project test it is ds_2, ds_3, ds_4, ds_1, ds_6; ds_5 has no
    // quotation and so no primDoc.
    QStringList documents;
    for (const Quotation &q : quotations) {
        if (!documents.contains(q.document))
            documents << q.document;
    }
    for (const QString &document : documents) {
        xml += u"<primDoc name=\"d\" id=\"pd\" loc=\"%1\"><quotations>\n"_s.arg(document);
        for (const Quotation &q : quotations) {
            if (q.document != document)
                continue;
            const QString name = q.name.isNull() ? q.text.left(30) : q.name;
            // All values go in through a single arg() call, so a percent sign with a digit inside
            // a name is not mistaken for a place still to be filled.
            xml += u"<q name=\"%1\" id=\"%2\" au=\"%3\" cDate=\"%4\" mDate=\"x\" loc=\"%5\">"_s.arg(
                esc(name), q.id, esc(q.author), q.created, q.place);
            // Leaving the element out, and not writing it empty, is what makes a quotation without
            // content.
            if (!q.text.isNull()) {
                xml += u"<content size=\"1\">\r\n"_s;
                // Each line of the text becomes one paragraph. Text that already holds "&lt;" is
                // escaped once more, so the reader must hand back those four characters and not
                // "<".
                for (const QString &paragraph : q.text.split(u'\n'))
                    xml += u"<p>"_s + esc(paragraph) + u"</p>\r\n"_s;
                xml += u"</content>"_s;
            }
            xml += u"</q>\n"_s;
        }
        xml += u"</quotations></primDoc>\n"_s;
    }
    xml += u"</primDocs>\n<codes>\n"_s;
    // Codes and memos differ only in the element's name. An empty comment writes no comment
    // element.
    const auto entries = [](const QString &element, const QList<Entry> &list) {
        QString out;
        for (const Entry &e : list) {
            out += u"<%1 name=\"%2\" id=\"%3\" au=\"ANNA\" cDate=\"c\" mDate=\"m\">"_s.arg(element, esc(e.name), e.id);
            if (!e.comment.isEmpty())
                out += u"<comment type=\"text/html\">"_s + esc(e.comment) + u"</comment>"_s;
            out += u"</"_s + element + u">\n"_s;
        }
        return out;
    };
    xml += entries(u"code"_s, codes) + u"</codes>\n<memos>\n"_s + entries(u"memo"_s, memos);
    xml += u"</memos>\n<dataSources>\n"_s;
    // Ids count from 1 in list order, so ds_1 is sources.at(0).
    for (qsizetype i = 0; i < sources.size(); ++i)
        xml += u"<dataSource id=\"ds_%1\" loc=\"%2\"/>\n"_s.arg(i + 1).arg(esc(sources.at(i)));
    xml += u"</dataSources>\n<links><codings size=\"%1\">\n"_s.arg(links.size());
    // One list of links feeds two blocks, told apart by the object's id: "me_" goes to the
    // memoings, everything else to the codings. A test can therefore mix both kinds in any order.
    for (const auto &[quotation, object] : links) {
        if (!object.startsWith(u"me_"_s))
            xml += u"<iLink obj=\"%1\" qRef=\"%2\"/>\n"_s.arg(object, quotation);
    }
    xml += u"</codings><memoings>\n"_s;
    for (const auto &[quotation, object] : links) {
        if (object.startsWith(u"me_"_s))
            xml += u"<iLink obj=\"%1\" qRef=\"%2\"/>\n"_s.arg(object, quotation);
    }
    return xml + u"</memoings></links>\n</storedHU>\n"_s;
}

const QStringList AnnaText = {u"Interview with Anna, March 2009."_s, QString(),
                              u"Q: How did the move change your work?"_s,
                              u"A: At first I was lost. The new office had no windows."_s, u"Q: And later?"_s,
                              u"A: Later it became home."_s};

// The export and its documents lie in the fixture's own folder, while the project is made in
// m_work. Keeping them apart lets a test check that a refused import wrote nothing and that a good
// one left no settings beside the export.
class AtlasImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(m_work.isValid());
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        // Makes the folders in the name first, so a test can write "sub/Deep.rtf" directly.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        // A failed assertion leaves only this function; the test that called it goes on and is
        // marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    AtlasOutcome import(const QString &chosen, bool cycle = false)
    {
        AtlasOptions options;
        options.cycleColours = cycle;
        // Stands in for the question to the user. It counts how often it is asked and answers with
        // m_textbank, which is empty unless the test sets it.
        options.textbankFolder = [this](const QString &exportFolder) {
            ++m_textbankAsked;
            // The file "x" need not exist; it only serves to get the fixture's folder, where the
            // export lies.
            EXPECT_EQ(exportFolder, QFileInfo(path(u"x"_s)).absolutePath());
            return m_textbank;
        };
        return ImportAtlas(path(chosen), m_work.path(), options);
    }

    QTemporaryDir m_work;
    QString m_textbank;
    int m_textbankAsked = 0;
};

TEST(AtlasExportFile, ReadsTheBlocksOfAnExport)
{
    const QString xml = exportXml({u"ANNA"_s, u"Bo & Co"_s}, {u"a.txt"_s, u"b.txt"_s},
                                  {{u"q1"_s, u"ds_1"_s, u"1 @ 2, 5 @ 2"_s, u"Hello there\nsecond &lt;p&gt;"_s},
                                   {u"q2"_s, u"ds_2"_s, u"1 @ 2, 5 @ 2"_s, QString(), u"named"_s}},
                                  {{u"co_1"_s, u"Code"_s, u"note"_s}, {u"co_2"_s, QString()}}, {{u"me_1"_s, u"Memo"_s}},
                                  {{u"q1"_s, u"co_1"_s}, {u"q2"_s, u"me_1"_s}});
    AtlasExport data;
    QString error;
    ASSERT_TRUE(ReadAtlasExport(xml.toUtf8(), data, &error)) << error.toStdString();
    // The "&" was escaped in the file and must come back as a single character.
    EXPECT_EQ(data.users, (QStringList{u"ANNA"_s, u"Bo & Co"_s}));
    EXPECT_EQ(data.sources, (QStringList{u"a.txt"_s, u"b.txt"_s}));
    ASSERT_EQ(data.codes.size(), 1);   // the unnamed one is left out
    EXPECT_EQ(data.codes.first().comment, u"note"_s);
    ASSERT_EQ(data.memos.size(), 1);
    ASSERT_EQ(data.quotations.size(), 2);
    const AtlasQuotation &first = data.quotations.first();
    EXPECT_EQ(first.document, u"ds_1"_s);
    EXPECT_EQ(first.location, u"1 @ 2, 5 @ 2"_s);
    // Paragraphs end with a blank, line ends go, the text is trimmed.
    const QString text = u"Hello there second &lt;p&gt;"_s;
    // The two paragraphs give "Hello there " and "second &lt;p&gt; ", and trimming drops the last
    // blank, which leaves 28 characters. Decoding the entities a second time would make it
    // shorter.
    EXPECT_EQ(first.contentLength, text.size());
    // The last 16 characters are exactly "second &lt;p&gt;".
    EXPECT_EQ(first.lastCharacters, text.right(16));
    // Without content: no length and no last characters (never the previous quotation's).
    EXPECT_EQ(data.quotations.at(1).contentLength, -1);
    EXPECT_TRUE(data.quotations.at(1).lastCharacters.isEmpty());
    // The link to the code and the link to the memo arrive in one list, although the file keeps
    // them in separate blocks.
    EXPECT_EQ(data.links.size(), 2);
    EXPECT_TRUE(data.hasContent);

    // The elements are never closed, so reading must fail, and the message must say at which line.
    EXPECT_FALSE(ReadAtlasExport(QByteArray("<storedHU><codes>"), data, &error));
    EXPECT_TRUE(error.contains(u"line"_s)) << error.toStdString();

    // Entities the file declares are counted before they expand: one of 4,000 characters used once is read,
    // used 100,000 times in a name (400 MB from 300 KB) it is refused at once.
    const QByteArray declared = "<!DOCTYPE storedHU [<!ENTITY e \"" + QByteArray(4000, 'e') + "\">]><storedHU><coAuthors>"
                                "<u name=\"&e;\"/></coAuthors></storedHU>";
    ASSERT_TRUE(ReadAtlasExport(declared, data, &error)) << error.toStdString();
    // The same data object served the reads above, so an exact match also shows that nothing of
    // them remains.
    EXPECT_EQ(data.users, QStringList{QString(4000, u'e')});
    QByteArray many = declared;
    many.replace("name=\"&e;\"", "name=\"" + QByteArray("&e;").repeated(100000) + "\"");
    EXPECT_FALSE(ReadAtlasExport(many, data, &error));
    EXPECT_TRUE(error.contains(u"The entities the file declares expand to more than"_s)) << error.toStdString();
}

TEST_F(AtlasImport, SourceLocationsLeadToTheirDocuments)
{
    // The names on disk differ in letter case from the locations below, so each match must ignore
    // case, in the folder part as well.
    write(u"Doc.TXT"_s, "x");
    write(u"sub/Deep.rtf"_s, "{\\rtf1 x}");
    write(u"bank/Banked.txt"_s, "x");
    // This file exists and is still refused, so its kind decides. missing.rtf is the opposite: it
    // does not exist, yet its path is given back.
    write(u"movie.avi"_s, "x");
    const QString folder = QFileInfo(path(u"x"_s)).absolutePath();
    int asked = 0;
    // Counts its calls, because the user should be asked only when a textbank file is not beside
    // the export.
    const auto textbank = [&]() {
        ++asked;
        return path(u"bank"_s);
    };
    const struct {
        const char *location;
        QString expected;
        int asks;
    } cases[] = {
        {"<HUPATH>\\doc.txt", path(u"Doc.TXT"_s), 0},
        {"<HUPATH>\\SUB\\deep.RTF", path(u"sub/Deep.rtf"_s), 0},
        {"<TBPATH>\\doc.txt", path(u"Doc.TXT"_s), 0},               // beside the export first
        {"<TBPATH>\\banked.txt", path(u"bank/Banked.txt"_s), 1},    // then in the textbank
        {"C:\\\\Users\\\\ann\\\\doc.txt", path(u"Doc.TXT"_s), 0},   // made elsewhere: by its name
        {"ds@pd:doc.txt", path(u"Doc.TXT"_s), 0},                   // up to the first ":" goes
        {"<HUPATH>\\doc.txt!extra", path(u"Doc.TXT"_s), 0},        // cut at "!"
        {"<HUPATH>\\missing.rtf", folder + u"/missing.rtf"_s, 0},   // accepted, found missing later
        {"<HUPATH>\\movie.avi", QString(), 0},
        {"", QString(), 0},
    };
    for (const auto &c : cases) {
        // Set back for each case, so that asks is the count for one location alone.
        asked = 0;
        EXPECT_EQ(ResolveAtlasSource(QString::fromLatin1(c.location), folder, textbank), c.expected) << c.location;
        EXPECT_EQ(asked, c.asks) << c.location;
    }
}

TEST_F(AtlasImport, MissingOrContentlessExportsShowTheInstructions)
{
    // The folder holds neither the chosen file nor an XML file at this point.
    AtlasOutcome outcome = import(u"unit.hpr5"_s);
    EXPECT_TRUE(outcome.showInstructions);
    EXPECT_EQ(outcome.outcome.error, u"XML file not found"_s);
    write(u"unit.hpr5"_s, "");
    // The chosen file is unit.hpr5; the XML is found beside it by its base name, whatever the
    // letter case. Its one quotation has no content element, which is the second reason to show
    // the instructions.
    write(u"UNIT.xml"_s, "<storedHU><primDocs><primDoc loc=\"ds_1\"><quotations><q id=\"q\" loc=\"1@2,3@2\"/>"
                         "</quotations></primDoc></primDocs></storedHU>");
    outcome = import(u"unit.hpr5"_s);
    EXPECT_TRUE(outcome.showInstructions);
    EXPECT_EQ(outcome.outcome.error, u"Invalid Atlas XML format. No quotations content."_s);
    EXPECT_FALSE(outcome.outcome.ok);
    // Both refusals come before anything is written to the project folder.
    EXPECT_TRUE(QDir(m_work.path()).isEmpty());
}

TEST_F(AtlasImport, DocumentsPicturesCodesAndUsersBecomeTheProject)
{
    write(u"Anna.txt"_s, AnnaText.join(u"\r\n"_s).toUtf8());
    // A line break counts as a paragraph; "\linex0" is no line break.
    write(u"ben.RTF"_s, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\linex0\\f0 First line of Ben\\line second line of Ben"
                        "\\par Third paragraph says Ben likes it.}");
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    ASSERT_TRUE(image.save(path(u"photo.png"_s)));
    write(u"textbank/bank.txt"_s, "Banked words only.");
    m_textbank = path(u"textbank"_s);

    const QString lost = u"At first I was lost."_s;
    // Each quotation tests one path. q1 is found where stated, q2 is found nowhere, and q3 has no
    // content and an unreadable date. q4 lies in Ben's third paragraph only if the line break
    // counts as one. q5 marks an area of the picture, q6 belongs to the missing file, and q7 comes
    // from the textbank with another author.
    const QList<Quotation> quotations = {
        {u"q1"_s, u"ds_2"_s, location(3, 4, 3, 23), lost},
        {u"q2"_s, u"ds_2"_s, location(5, 1, 5, 9), u"Nobody said this."_s},
        {u"q3"_s, u"ds_2"_s, location(5, 4, 5, 8), QString(), u"Later"_s, u"not a date"_s},
        {u"q4"_s, u"ds_3"_s, location(2, 22, 2, 34), u"Ben likes it."_s},
        {u"q5"_s, u"ds_4"_s, u"10 @ 20, 30 @ 40"_s, u"picture"_s},
        {u"q6"_s, u"ds_1"_s, location(0, 1, 0, 3), u"gone"_s},
        {u"q7"_s, u"ds_6"_s, location(0, 1, 0, 6), u"Banked"_s, QString(), u"2009-03-02T1"_s, u"BO"_s},
    };
    // The three code names become the same once their signs are replaced and case is ignored, so
    // the later two need a number: a_b, A_B_2, a_b_3. The link from q4 to co_9 names a code that
    // does not exist and must end up in the notes.
    const QString xml = exportXml(
        {u"ANNA"_s, u"tulip"_s, u"Ben/Bo"_s},
        {u"<HUPATH>\\gone.txt"_s, u"<HUPATH>\\anna.TXT"_s, u"<TBPATH>\\Ben.rtf"_s, u"D:\\\\pics\\\\PHOTO.png"_s,
         u"<HUPATH>\\clip.avi"_s, u"<TBPATH>\\bank.txt"_s},
        quotations,
        {{u"co_1"_s, u"a:b"_s, u"first"_s}, {u"co_2"_s, u"A;B"_s}, {u"co_3"_s, u"a|b"_s}},
        {{u"me_1"_s, u"Why"_s, u"See <http://example.org>"_s}},
        {{u"q1"_s, u"co_1"_s}, {u"q1"_s, u"me_1"_s}, {u"q2"_s, u"me_1"_s}, {u"q3"_s, u"co_3"_s}, {u"q4"_s, u"co_2"_s},
         {u"q5"_s, u"co_1"_s}, {u"q6"_s, u"co_1"_s}, {u"q7"_s, u"co_2"_s}, {u"q4"_s, u"co_9"_s}});
    // The chosen file may be empty, as everything is read from the XML beside it.
    write(u"unit.hpr6"_s, "");
    write(u"unit.Xml"_s, xml.toUtf8());

    const AtlasOutcome outcome = import(u"unit.hpr6"_s);
    ASSERT_TRUE(outcome.outcome.ok) << outcome.outcome.error.toStdString();
    EXPECT_FALSE(outcome.showInstructions);
    // Two sources are in the textbank, but Ben.rtf is found beside the export, so only bank.txt
    // leads to the question.
    EXPECT_EQ(m_textbankAsked, 1);

    QStringList fields;
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILE"_s, u"DOCUMENT"_s, u"IMAGE"_s}));
    ASSERT_EQ(cases.size(), 4);   // gone.txt is missing, clip.avi is not read
    // The labels carry the names as they are on disk, "Anna.txt" and not the export's "anna.TXT",
    // numbered in the order of the sources that were read.
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"FILE"_s),
              (QStringList{u"1 = 'Anna.txt'"_s, u"2 = 'ben.RTF'"_s, u"3 = 'photo.png'"_s, u"4 = 'bank.txt'"_s}));

    // The missing first source shifts nothing: each document keeps its own quotations.
    const OutsideProject::Document &anna = cases.at(0).documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(cases.at(0).values.value(u"FILE"_s).toInt(), 1);
    QList<Coding> codings = anna.codings;
    // Sorted by code and then by text, so the check does not depend on the order in which the
    // marks are stored.
    std::sort(codings.begin(), codings.end(), [](const Coding &a, const Coding &b) {
        return a.code != b.code ? a.code < b.code : a.text < b.text;
    });
    // q2 stands at its stated start for the 17 characters of its content and two more, which gives
    // the 19 characters "A: Later it became ". q3 keeps its stated length, characters 4 to 8.
    EXPECT_EQ(codings, (QList<Coding>{{u"Why"_s, u"A: Later it became "_s}, {u"Why"_s, lost}, {u"a_b"_s, lost},
                                      {u"a_b_3"_s, u"Later"_s}}));
    // Coder, date and comment are packed in the coding's name, and GetCodeInfo takes them apart.
    // When no coding matches, the failure is recorded and an empty record returned, so the checks
    // that follow fail too but do not crash.
    const auto codingOf = [&](const QString &code, const QString &text) {
        for (const Coding &coding : anna.codings) {
            if (coding.code == code && coding.text == text)
                return GetCodeInfo(coding.name);
        }
        ADD_FAILURE() << code.toStdString() << " on " << text.toStdString();
        return CodeInfo();
    };
    EXPECT_EQ(codingOf(u"a_b"_s, lost).coder, u"ANNA"_s);
    // Only the day of the creation time is kept. Both sides use the short format of the current
    // locale, so the check holds under any locale.
    EXPECT_EQ(codingOf(u"a_b"_s, lost).dateText, QLocale().toString(QDate(2009, 3, 2), QLocale::ShortFormat));
    // The memo's comment, kept with its link; the quotation found nowhere says where it should be.
    EXPECT_EQ(codingOf(u"Why"_s, lost).comment, u"See <http://example.org>\u00a0"_s);
    const QString nowhere = codingOf(u"Why"_s, u"A: Later it became "_s).comment;
    // The note gives the name without its last two characters, so the 17 of "Nobody said this."
    // become 15. The "<" of the link is a blank here, while the same memo on the quotation that
    // was found keeps it.
    EXPECT_TRUE(nowhere.startsWith(u"See  http://example.org> Position? Should starts with \"Nobody said thi\""_s))
        << nowhere.toStdString();
    // A creation date that does not read: today, as a whole day number.
    const QString day = codingOf(u"a_b_3"_s, u"Later"_s).dateText;
    EXPECT_EQ(day, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));

    const OutsideProject::Document &ben = cases.at(1).documents.value(u"DOCUMENT"_s);
    // The line break and the paragraph end both come out as CR LF.
    EXPECT_EQ(ben.text, u"First line of Ben\r\nsecond line of Ben\r\nThird paragraph says Ben likes it."_s);
    // The link to co_9 leaves no coding behind; only the one to co_2 does.
    EXPECT_EQ(ben.codings, (QList<Coding>{{u"A_B_2"_s, u"Ben likes it."_s}}));
    RichTextDocument benDocument;
    ASSERT_TRUE(ReadRtf(ben.rtf, &benDocument).complete);
    // The stored RTF itself has three paragraphs, so paragraph numbers from the export fit the
    // saved document and not just its plain text.
    EXPECT_EQ(benDocument.blockCount(), 3);

    const OutsideProject::Document &bank = cases.at(3).documents.value(u"DOCUMENT"_s);
    ASSERT_EQ(bank.codings.size(), 1);
    EXPECT_EQ(bank.codings.first().text, u"Banked"_s);
    // BO is not among the co-authors of the export; the coder's name comes from the quotation
    // itself.
    EXPECT_EQ(GetCodeInfo(bank.codings.first().name).coder, u"BO"_s);

    // The picture with its quotation's area, at the coordinates stated.
    const QString reference = QString::fromUtf8(cases.at(2).values.value(u"IMAGE"_s).toByteArray());
    EXPECT_TRUE(cases.at(2).documents.value(u"DOCUMENT"_s).text.isEmpty());
    {
        SideDatabase side;
        SideTable mm;
        ASSERT_TRUE(OpenSideDatabase(side, m_work.filePath(u"TesseraProj.SUP"_s), SideNewPages{u"x"_s, u"x"_s}).ok);
        ASSERT_TRUE(mm.open(side, SideTables::MM));
        ImageRows rows(side, mm);
        ASSERT_TRUE(rows.Locate(reference)) << reference.toStdString();
        const QStringList lines = rows.InfoLines();
        // One line comes before the areas, so the single area is at index 1.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(GetRectangle(lines.at(1)), (AreaRect{10, 20, 30, 40}));
        EXPECT_EQ(AreaCodeOf(AreaMarkOf(lines.at(1))), u"a_b"_s);
        // The table is closed before the database it belongs to, and both before the peers read
        // the same project below.
        mm.close();
        side.close();
    }

    // Codes and memos each get a heading, with their entries indented beneath it. The numbers
    // added to equal names show here as well.
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path()),
              (QStringList{u"Codes"_s, u"  a_b"_s, u"  A_B_2"_s, u"  a_b_3"_s, u"Memos"_s, u"  Why"_s}));
    CodebookModel model;
    OutsideProject::codebookOutline(m_work.path(), &model);
    // Item 0 is the heading "Codes", so item 1 is the first code; its comment has become the
    // description.
    EXPECT_EQ(model.item(1).columns[DescriptionColumn], u"first"_s);

    // The co-authors are the new project's users, the administrator first.
    IniFile settings(m_work.filePath(u"TesseraProj.nvj"_s));
    ASSERT_TRUE(settings.load());
    const ProjectUsers users = ReadProjectUsers(settings);
    ASSERT_EQ(users.coders.size(), 3);
    // TULIP is second in the export and still comes first here. Its twenty ones differ from ANNA's
    // string only in the first character, which is 0 for her.
    EXPECT_EQ(users.coders.at(0), (CoderRecord{u"TULIP"_s, u"TULIP"_s, QString(20, u'1'), QString()}));
    EXPECT_EQ(users.coders.at(1), (CoderRecord{u"ANNA"_s, u"ANNA"_s, u"0"_s + QString(19, u'1'), QString()}));
    // The "/" is replaced by "_", as the signs in the code names are.
    EXPECT_EQ(users.coders.at(2).name, u"Ben_Bo"_s);
    EXPECT_FALSE(users.userLogon);
    // The settings belong in the project folder; none may appear beside the export.
    EXPECT_FALSE(QFile::exists(path(u"unit.nvj"_s)));

    const QString notes = outcome.outcome.notes.join(u'\n');
    // Only q2 counts as not found. q6 is covered by the note on its missing file, and a count that
    // included it would say 2.
    for (const QString &said : {u"gone.txt was not found"_s, u"clip.avi: not a document"_s, u"q4 - co_9"_s,
                                u"1 quotation was not found"_s}) {
        EXPECT_TRUE(notes.contains(said)) << said.toStdString() << " in " << notes.toStdString();
    }

    // What LibreOffice reads of the marks and dbfread of the table agrees with what we read.
    QString skip;
    // Comes last because a skip ends the test; a machine without these programs has still run all
    // the checks above.
    OutsideProject::expectPeersAgree(m_work.path(), path(u"peers"_s), u"DOCUMENT"_s, cases, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

TEST_F(AtlasImport, CodesTakeTheNextHueFromTheFirstWhenColoursCycle)
{
    write(u"a.txt"_s, "Some words here.");
    const QList<Entry> codes = {{u"co_1"_s, u"One"_s}, {u"co_2"_s, u"Two"_s}, {u"co_3"_s, u"Three"_s},
                                {u"co_4"_s, u"Four"_s}};
    write(u"unit.xml"_s, exportXml({}, {u"<HUPATH>\\a.txt"_s},
                                   {{u"q1"_s, u"ds_1"_s, location(0, 1, 0, 4), u"Some"_s}}, codes, {}, {})
                             .toUtf8());
    ASSERT_TRUE(import(u"unit.xml"_s, true).outcome.ok);
    CodebookModel model;
    OutsideProject::codebookOutline(m_work.path(), &model);
    // Four codes and their heading. Without memos there is no second heading.
    ASSERT_EQ(model.count(), 5);
    // Each hue is 110 further than the last and wraps at 360: 330 + 110 = 440, which is 80.
    const int hues[] = {110, 220, 330, 80};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(model.item(i + 1).colour, CodeColourOfHue(hues[i])) << i;
}

TEST_F(AtlasImport, AUnitWithoutAnyDocumentMakesNoProject)
{
    // The only source names a file that was never written, so no document is left to make a case
    // from.
    write(u"unit.xml"_s, exportXml({}, {u"<HUPATH>\\none.txt"_s},
                                   {{u"q1"_s, u"ds_1"_s, location(0, 1, 0, 4), u"Some"_s}}, {}, {}, {})
                             .toUtf8());
    const AtlasOutcome outcome = import(u"unit.xml"_s);
    EXPECT_FALSE(outcome.outcome.ok);
    EXPECT_FALSE(outcome.outcome.error.isEmpty());
    EXPECT_TRUE(QDir(m_work.path()).isEmpty()) << QDir(m_work.path()).entryList().join(u' ').toStdString();
}

TEST_F(AtlasImport, TheTextbankFolderIsAskedOnceAndKept)
{
    const QString folder = QFileInfo(path(u"x"_s)).absolutePath();
    const QString bank = path(u"bank"_s);
    ASSERT_TRUE(QDir().mkpath(bank));
    // The answer is set before the call, because the file dialog takes it while AtlasTextbankPath
    // is running.
    answerer().answerFiles({QStringList{bank}});
    EXPECT_EQ(TAtlasDlg::AtlasTextbankPath(folder), bank);
    EXPECT_EQ(answerer().texts(), QStringList{u"Cannot find Textbank path!"_s});
    ASSERT_EQ(answerer().files().size(), 1);
    // The dialog opens in the export's folder.
    EXPECT_EQ(answerer().files().first().folder, folder);
    // Forgets the recorded message and dialog, so that the empty lists below speak for the second
    // call alone.
    answerer().clear();
    EXPECT_EQ(TAtlasDlg::AtlasTextbankPath(folder), bank);   // kept in the settings: nothing asked
    EXPECT_TRUE(answerer().texts().isEmpty());
    EXPECT_TRUE(answerer().files().isEmpty());
    // Gone, it is asked for again; a cancelled choice is the export's folder.
    ASSERT_TRUE(QDir(bank).removeRecursively());
    // An answer without a value stands for a cancelled dialog.
    answerer().answerFiles({std::nullopt});
    EXPECT_EQ(TAtlasDlg::AtlasTextbankPath(folder), folder);
    EXPECT_EQ(answerer().texts().size(), 1);
}

TEST(AtlasInstructions, TheFrenchTextForAFrenchInterface)
{
    // LanguageId is global, so its value is kept and put back at the end; otherwise later tests
    // would run in another language.
    const int language = LanguageId;
    for (const int id : {9, 12}) {
        LanguageId = id;
        // Made anew after each change of the language, so that the dialog is built under the id
        // being tested.
        TAtlasDlg dialog;
        // The dialog is never shown, so isVisible() would be false for both texts; isHidden()
        // tells which one was hidden on purpose.
        EXPECT_EQ(dialog.WPRichText1->isHidden(), id == 12);
        EXPECT_EQ(dialog.WPRichText2->isHidden(), id != 12);
        // Checked under both ids: the French text is loaded even while it is hidden.
        EXPECT_TRUE(dialog.WPRichText2->toPlainText().contains(u"Fermez ATLAS.ti."_s));
        EXPECT_EQ(dialog.size(), QSize(581, 319));
    }
    LanguageId = language;
}

} // namespace
