// The REFI-QDA project import: packages built here (a project document that validates against the
// published schema, a plain text, a Word document made by LibreOffice, a picture), hostile packages, and
// the positions of codings counted in code points.

#include "exchange/import/refi_qda_import.h"
#include "exchange/import/refi_qda_project.h"
#include "exchange/import/xml_guard.h"

#include "outside_project_fixture.h"
#include "platform/rtl/markers.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/image_coding.h"
#include "store/coding/image_store.h"
#include "store/ini_file.h"
#include "store/project/coder_records.h"
#include "support/hand_made_zip.h"
#include "support/outside_samples.h"
#include "support/qt_printers.h"
#include "support/refi_qda_files.h"
#include "support/test_pdf.h"
#include "work_base_reading.h"

#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

QString guid(int n)
{
    return u"00000000-0000-0000-0000-%1"_s.arg(n, 12, 10, QChar(u'0'));
}

// The code points of text before the first occurrence of part.
int pointsBefore(const QString &text, const QString &part)
{
    const qsizetype at = text.indexOf(part);
    EXPECT_GE(at, 0) << part.toStdString();
    return int(text.left(at).toUcs4().size());
}

// One coded span of a plain text: the part coded (its first occurrence), the code, the user and note.
struct Span
{
    QString part;
    int code;
    int user = 0;            // 0: none given
    int note = 0;
    QString created = QString();
};

// A PlainTextSelection with one Coding for each span of the text.
QString selections(const QString &text, const QList<Span> &spans, int &next)
{
    QString xml;
    for (const Span &span : spans) {
        const int start = span.part.startsWith(u'@') ? span.part.mid(1).section(u'-', 0, 0).toInt()
                                                     : pointsBefore(text, span.part);
        const int end = span.part.startsWith(u'@') ? span.part.section(u'-', 1, 1).toInt()
                                                   : start + int(span.part.toUcs4().size());
        xml += u"<PlainTextSelection guid=\"%1\" startPosition=\"%2\" endPosition=\"%3\">"_s.arg(guid(next++)).arg(start).arg(end);
        xml += u"<Coding guid=\"%1\""_s.arg(guid(next++));
        if (span.user)
            xml += u" creatingUser=\"%1\""_s.arg(guid(span.user));
        if (!span.created.isEmpty())
            xml += u" creationDateTime=\"%1\""_s.arg(span.created);
        xml += u"><CodeRef targetGUID=\"%1\"/>"_s.arg(guid(span.code));
        if (span.note)
            xml += u"<NoteRef targetGUID=\"%1\"/>"_s.arg(guid(span.note));
        xml += u"</Coding></PlainTextSelection>"_s;
    }
    return xml;
}

// A project document: the users, the codebook, the sources and notes given, in the schema's order.
QByteArray projectDocument(const QString &sources, const QString &extra = QString())
{
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"Study\" origin=\"Another program\">"
            "<Users><User guid=\"%1\" name=\"Ann Lee\"/><User guid=\"%2\" name=\"Bo/Smith\"/></Users>"
            "<CodeBook><Codes>"
            "<Code guid=\"%3\" name=\"Feelings\" isCodable=\"false\" color=\"#0000FF\">"
            "<Code guid=\"%4\" name=\"Joy\" isCodable=\"true\" color=\"#0F0\"/>"
            "<Code guid=\"%5\" name=\"Pain: acute\" isCodable=\"1\"/>"
            "</Code>"
            "<Code guid=\"%6\" name=\"Mood\" isCodable=\"true\" color=\"#ABCDEF\"><Description>how one feels</Description>"
            "<Code guid=\"%7\" name=\"Calm\" isCodable=\"true\"/>"
            "</Code>"
            "<Code guid=\"%8\" name=\"Time\" isCodable=\"true\" color=\"#112233\"/>"
            "</Codes></CodeBook>"
            "<Sources>"_s.arg(guid(1), guid(2), guid(11), guid(12), guid(13), guid(14), guid(15), guid(16))
            + sources
            + u"</Sources>"
              "<Notes><Note guid=\"%1\" name=\"n\"><PlainTextContent>A note&#10;of two lines</PlainTextContent></Note></Notes>"
              "<Description>The study's own words</Description>"_s.arg(guid(21))
            + extra + u"</Project>\n"_s)
        .toUtf8();
}

// The project document with a document type declaring what is given.
QByteArray withDoctype(QByteArray document, const QByteArray &declarations)
{
    return document.insert(document.indexOf("<Project"), "<!DOCTYPE Project [" + declarations + "]>");
}

constexpr int Ann = 1, Bo = 2, Stranger = 9;
[[maybe_unused]] constexpr int Feelings = 11; // the category above Joy and Pain
constexpr int Joy = 12, Pain = 13, Mood = 14, Calm = 15, Time = 16;
constexpr int Note = 21;

class RefiQdaImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(m_work.isValid());
    }

    ImportOutcome import(const QString &package)
    {
        return ImportQdpxFile(package, m_work.path(), {u"Coder"_s, false});
    }

    // The project document validates against the schema (or xmllint is missing: skip).
    void expectValidProject(const QByteArray &document, QString *skip)
    {
        const QString file = path(u"check.qde"_s);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(document);
        out.close();
        const QString problems = RefiQdaFiles::SchemaProblems(file, RefiQdaFiles::ProjectSchema(), skip);
        EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    }

    // The area lines of every picture of the new project's side database.
    QStringList areaLines()
    {
        SideDatabase database;
        QString error;
        EXPECT_TRUE(database.open(QDir(m_work.path()).filePath(u"TesseraProj.SUP"_s), &error)) << error.toStdString();
        SideTable table;
        EXPECT_TRUE(table.open(database, SideTables::MM, &error)) << error.toStdString();
        QStringList lines;
        for (bool more = table.first(); more; more = table.next()) {
            const QStringList info = SplitInfoText(table.asString(u"MMInfo"_s));
            lines += info.mid(1);
        }
        return lines;
    }

    QTemporaryDir m_work;
};

// A package as another program writes it: a plain text with an emoji before a coding, a Word document
// made by LibreOffice with its plain text, a picture with areas, inline text, and sources this program does
// not import. Every coding lands on exactly its text; the codebook, users, labels and settings follow.
TEST_F(RefiQdaImport, APackageBecomesAProjectWithEveryCodingOnItsText)
{
    const QString plain = u"Ann: I start at nine.\nThen \U0001F600 coffee with Bo.\nWork till six."_s;
    const QStringList paragraphs = {u"Second interview."_s, u"Money matters most."_s, u"Family comes first."_s};
    const QString wordPlain = paragraphs.join(u"\r\n"_s);
    const QString inline_ = u"Inline words here."_s;

    // The Word document, written by LibreOffice from RTF.
    const QString rtf = path(u"second.rtf"_s);
    {
        QFile out(rtf);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 {\\b Second} interview.\\par Money matters "
                  "most.\\par Family comes first.\\par}");
    }
    const QString docx = RefiQdaFiles::ConvertWithLibreOffice(rtf, u"docx"_s, path(u"lo"_s));
    if (docx.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (libreoffice-writer-nogui)";
    QFile docxFile(docx);
    ASSERT_TRUE(docxFile.open(QIODevice::ReadOnly));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path(u"photo.png"_s)));
    QFile png(path(u"photo.png"_s));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));

    int next = 100;
    const QString created = u"2020-01-02T10:30:00Z"_s;
    QString sources =
        u"<TextSource guid=\"%1\" name=\"Interview A\" plainTextPath=\"internal://a.txt\">"_s.arg(guid(next++))
        + selections(plain, {{u"start at nine"_s, Joy, Ann, Note, created},
                             {u"nine.\nThen"_s, Time, Bo},
                             {u"coffee"_s, Mood, Stranger},
                             {u"Work till six."_s, Pain, 0, Note},
                             {u"@60-500"_s, Time},
                             {u"@5-5"_s, Joy}},
                     next)
        + u"</TextSource>"_s;
    sources += u"<TextSource guid=\"%1\" name=\"Interview B.rtf\" richTextPath=\"internal://b.docx\" "
               "plainTextPath=\"internal://b.txt\">"_s.arg(guid(next++))
               + selections(wordPlain, {{u"Money matters"_s, Calm, Ann}, {u"Family"_s, Joy, Bo}}, next)
               + u"</TextSource>"_s;
    sources += u"<PDFSource guid=\"%1\" name=\"Paper\" path=\"internal://paper.pdf\"/>"_s.arg(guid(next++));
    sources += u"<PictureSource guid=\"%1\" name=\"Photo\" path=\"internal://photo.png\">"
               "<PictureSelection guid=\"%2\" firstX=\"5\" firstY=\"6\" secondX=\"30\" secondY=\"20\">"
               "<Coding guid=\"%3\" creatingUser=\"%4\" creationDateTime=\"%5\"><CodeRef targetGUID=\"%6\"/></Coding>"
               "</PictureSelection>"
               "<PictureSelection guid=\"%7\" firstX=\"40\" firstY=\"30\" secondX=\"10\" secondY=\"5\">"
               "<Coding guid=\"%8\"><CodeRef targetGUID=\"%9\"/></Coding><NoteRef targetGUID=\"%10\"/>"
               "</PictureSelection></PictureSource>"_s.arg(guid(next), guid(next + 1), guid(next + 2), guid(Ann), created,
                                                          guid(Time), guid(next + 3), guid(next + 4), guid(Mood))
                   .arg(guid(Note));
    next += 5;
    sources += u"<AudioSource guid=\"%1\" name=\"Tape\" path=\"internal://tape.mp3\"/>"_s.arg(guid(next++));
    sources += u"<TextSource guid=\"%1\" name=\"Inline\"><PlainTextContent>%2</PlainTextContent>"_s.arg(guid(next++), inline_)
               + selections(inline_, {{u"words"_s, Time, Ann}}, next) + u"</TextSource>"_s;
    sources += u"<VideoSource guid=\"%1\" name=\"Film\" path=\"internal://film.mp4\"/>"_s.arg(guid(next++));
    const QByteArray document = projectDocument(sources);
    QString skip;
    expectValidProject(document, &skip);

    const QString package = path(u"study.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(package, {{u"project.qde"_s, document},
                                                 {u"Sources/a.txt"_s, plain.toUtf8()},
                                                 {u"Sources/b.docx"_s, docxFile.readAll()},
                                                 {u"Sources/b.txt"_s, wordPlain.toUtf8()},
                                                 {u"Sources/photo.png"_s, png.readAll()}}));
    const ImportOutcome outcome = import(package);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    const QString notes = outcome.notes.join(u'\n');
    for (const QString &note : {u"Interview A: a coding was not placed: its span 60 to 500 lies outside the text"_s,
                                u"Interview A: a coding was not placed: its span 5 to 5 holds no text"_s,
                                u"Paper: the PDF was not imported: the package holds no file Sources/paper.pdf"_s,
                                u"Audio sources: 1 not imported"_s,
                                u"Video sources: 1 not imported"_s})
        EXPECT_TRUE(notes.contains(note)) << notes.toStdString();
    EXPECT_EQ(outcome.notes.size(), 6) << notes.toStdString();

    QStringList fields;
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILENAME"_s, u"DOCUMENT"_s, u"IMAGE"_s}));
    ASSERT_EQ(cases.size(), 4);
    QList<int> numbers;
    for (const OutsideProject::Case &c : cases)
        numbers << c.values.value(u"FILENAME"_s).toInt();
    EXPECT_EQ(numbers, (QList<int>{1, 2, 4, 6}));
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"FILENAME"_s),
              (QStringList{u"1 = 'Interview A.txt'"_s, u"2 = 'Interview B.docx'"_s, u"3 = 'Paper.pdf'"_s,
                           u"4 = 'Photo.png'"_s, u"6 = 'Inline'"_s}));

    const OutsideProject::Document &first = cases.at(0).documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(first.text, QString(plain).replace(u"\n"_s, u"\r\n"_s));
    EXPECT_EQ(first.codings, (QList<Coding>{{u"Joy"_s, u"start at nine"_s},
                                            {u"Time"_s, u"nine.\r\nThen"_s},
                                            {u"_Mood"_s, u"coffee"_s},
                                            {u"Pain_ acute"_s, u"Work till six."_s}}));
    const auto infoOf = [&](int index) { return GetCodeInfo(first.codings.at(index).name); };
    EXPECT_EQ(infoOf(0).coder, u"Ann Lee"_s);
    EXPECT_EQ(infoOf(1).coder, u"Bo_Smith"_s);
    EXPECT_EQ(infoOf(2).coder, u"Tulip"_s);   // a user the project does not list
    EXPECT_EQ(infoOf(0).comment, u"A note\r\nof two lines"_s + QString(Marker::CommentEnd));
    EXPECT_EQ(infoOf(3).comment, infoOf(0).comment);
    // The day part: the creation date's day number and time, whatever the locale; empty without a date.
    const QDateTime when = QDateTime::fromString(created, Qt::ISODate).toLocalTime();
    EXPECT_TRUE(first.codings.at(0).name.startsWith(u"Joy:"_s + DayNumberText(DateTimeToDayNumber(when)) + u'&'))
        << first.codings.at(0).name.toStdString();
    EXPECT_TRUE(first.codings.at(2).name.startsWith(u"_Mood:&Tulip%"_s)) << first.codings.at(2).name.toStdString();

    const OutsideProject::Document &second = cases.at(1).documents.value(u"DOCUMENT"_s);
    EXPECT_TRUE(second.text.startsWith(paragraphs.join(u"\r\n"_s))) << second.text.toStdString();
    EXPECT_EQ(second.codings, (QList<Coding>{{u"Calm"_s, u"Money matters"_s}, {u"Joy"_s, u"Family"_s}}));
    EXPECT_TRUE(second.rtf.contains("\\b")) << "the Word document keeps its formatting";

    EXPECT_TRUE(cases.at(2).values.value(u"IMAGE"_s).toString().startsWith(u"IMG="_s));
    const QStringList areas = areaLines();
    ASSERT_EQ(areas.size(), 2) << areas.join(u'|').toStdString();
    EXPECT_TRUE(areas.at(0).startsWith(u"[5,6,30,20] Time:"_s)) << areas.at(0).toStdString();
    EXPECT_TRUE(areas.at(0).contains(u"&Ann Lee%^"_s));
    EXPECT_TRUE(areas.at(1).startsWith(u"[10,5,40,30] _Mood:&Tulip%^"_s)) << areas.at(1).toStdString();
    EXPECT_EQ(AreaMarkComment(AreaMarkOf(areas.at(1))), u"A note\r\nof two lines"_s);

    const OutsideProject::Document &fourth = cases.at(3).documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(fourth.text, inline_);
    EXPECT_EQ(fourth.codings, (QList<Coding>{{u"Time"_s, u"words"_s}}));

    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path()),
              (QStringList{u"Codebook"_s, u"  Feelings"_s, u"    Joy"_s, u"    Pain_ acute"_s, u"  Mood"_s,
                           u"    _Mood"_s, u"    Calm"_s, u"  Time"_s}));
    CodebookModel codebook;
    (void)OutsideProject::codebookOutline(m_work.path(), &codebook);
    EXPECT_EQ(codebook.item(2).colour, WinColor(0x00FF00));
    EXPECT_EQ(codebook.item(7).colour, WinColor(0x332211));
    EXPECT_EQ(codebook.item(5).columns[DescriptionColumn], u"how one feels"_s);

    IniFile settings(CodebookSettingsFile(OutsideProject::dataFileIn(m_work.path())));
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"File desc"_s), u"The study's own words"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Description"_s), u"{FILENAME}"_s);
    const ProjectUsers users = ReadProjectUsers(settings);
    const QString all(20, u'1');
    EXPECT_EQ(users.coders, (QList<CoderRecord>{{u"Tulip"_s, u"TULIP"_s, all, QString()},
                                                {u"Ann Lee"_s, u"Marigold"_s, u'0' + all.mid(1), QString()},
                                                {u"Bo_Smith"_s, u"Marigold"_s, u'0' + all.mid(1), QString()}}));

    // LibreOffice puts every mark of the documents on the text ours finds under it.
    OutsideProject::expectPeersAgree(m_work.path(), path(u"peers"_s), u"DOCUMENT"_s, cases, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

// Hostile and broken packages: paths out of the package are refused and listed, never read; a member that
// declares 10 GB and a package without a project document make nothing.
TEST_F(RefiQdaImport, HostilePackagesAreRefusedOrListed)
{
    const QString good = u"<TextSource guid=\"%1\" name=\"Good\"><PlainTextContent>fine</PlainTextContent></TextSource>"_s
                             .arg(guid(90));
    const auto textSource = [](int n, const QString &path) {
        return u"<TextSource guid=\"%1\" name=\"Bad\" plainTextPath=\"%2\"/>"_s.arg(guid(n), path.toHtmlEscaped());
    };
    QDir().mkpath(path(u"up"_s));
    const struct {
        const char *what;
        QList<std::pair<QString, QByteArray>> members;   // empty: the package is written by hand
        QString outcome;                                  // in the notes when made, else in the error
        bool made;
    } cases[] = {
        {"zip slip",
         {{u"project.qde"_s, projectDocument(textSource(91, u"internal://../evil.txt"_s) + good)},
          {u"../evil.txt"_s, "evil"},
          {u"Sources/../evil.txt"_s, "evil"}},
         u"Bad: the plain text was not read: the path internal://../evil.txt leads outside the package"_s,
         true},
        {"absolute path",
         {{u"project.qde"_s, projectDocument(textSource(91, u"internal:///etc/hostname"_s) + good)}},
         u"the path internal:///etc/hostname leads outside the package"_s,
         true},
        {"outside file",
         {{u"project.qde"_s, projectDocument(textSource(91, u"file:///etc/hostname"_s) + good)}},
         u"the path file:///etc/hostname leads outside the package"_s,
         true},
        {"drive",
         {{u"project.qde"_s, projectDocument(textSource(91, u"relative://C:/secret.txt"_s) + good)}},
         u"the path relative://C:/secret.txt leads outside the package"_s,
         true},
        {"missing source",
         {{u"project.qde"_s, projectDocument(textSource(91, u"internal://missing.txt"_s) + good)}},
         u"the package holds no file Sources/missing.txt"_s,
         true},
        {"no project document", {{u"Sources/a.txt"_s, "text"}}, u".qde file not found!"_s, false},
        {"no source read",
         {{u"project.qde"_s, projectDocument(textSource(91, u"internal://missing.txt"_s))}},
         u"None of the project's sources could be imported."_s,
         false},
        {"not XML", {{u"project.qde"_s, "<Project><Sources>"}}, u"not well-formed XML"_s, false},
        // No program declares an entity: 100,000 uses of one of 4,000 characters in a package of a few KB are
        // refused by its name before anything expands; an external one is never read, and the notes say so.
        {"declared entity",
         {{u"project.qde"_s, withDoctype(projectDocument(u"<TextSource guid=\"%1\" name=\"Big\"><PlainTextContent>"_s.arg(guid(92))
                                                         + u"&e;"_s.repeated(100000) + u"</PlainTextContent></TextSource>"_s),
                                         "<!ENTITY e \"" + QByteArray(4000, 'e') + "\">")}},
         InternalEntityMessage(u"e"_s),
         false},
        {"external entity",
         {{u"project.qde"_s, withDoctype(projectDocument(good), "<!ENTITY pw SYSTEM \"file:///etc/passwd\">")}},
         u"The document's external entity pw (file:///etc/passwd) was not read."_s,
         true},
        {"10 GB project document", {}, u"unpacks to 10737418240 bytes"_s, false},
    };
    for (const auto &c : cases) {
        const QString package = path(QString::fromLatin1(c.what) + u"/study.qdpx"_s);
        QDir().mkpath(QFileInfo(package).absolutePath());
        if (c.members.isEmpty())
            ASSERT_TRUE(WriteHandMadeZip(package, "project.qde", QByteArray(1 << 20, '\0'), 10ULL << 30));
        else
            ASSERT_TRUE(RefiQdaFiles::WriteZip(package, c.members)) << c.what;
        const ImportOutcome outcome = import(package);
        EXPECT_EQ(outcome.ok, c.made) << c.what << ": " << outcome.error.toStdString();
        if (c.made) {
            QString skip;
            expectValidProject(c.members.first().second, &skip);   // hostile in its paths alone
            EXPECT_TRUE(outcome.notes.join(u'\n').contains(c.outcome)) << c.what << ": " << outcome.notes.join(u'\n').toStdString();
            const QList<OutsideProject::Case> read = OutsideProject::readCases(m_work.path());
            ASSERT_EQ(read.size(), 1) << c.what;
            EXPECT_EQ(read.at(0).documents.value(u"DOCUMENT"_s).text, u"fine"_s);
        } else {
            EXPECT_TRUE(outcome.error.contains(c.outcome)) << c.what << ": " << outcome.error.toStdString();
            EXPECT_TRUE(QDir(m_work.path()).entryList(QDir::Files).isEmpty()) << c.what;
        }
        EXPECT_FALSE(QFile::exists(path(u"evil.txt"_s)));
        EXPECT_FALSE(QFile::exists(QDir(m_work.path()).filePath(u"../evil.txt"_s)));
        for (const QString &name : QDir(m_work.path()).entryList(QDir::Files))
            QFile::remove(QDir(m_work.path()).filePath(name));
    }

    // A project document under another name is read; "relative://" paths start at the project's base path
    // when that lies inside the package.
    const QString other = path(u"other.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(
        other, {{u"Study.QDE"_s, QString::fromUtf8(projectDocument(textSource(91, u"relative://notes/a.txt"_s)))
                                     .replace(u"name=\"Study\""_s, u"name=\"Study\" basePath=\"Texts\""_s)
                                     .toUtf8()},
                {u"Texts/notes/a.txt"_s, "from the base path"}}));
    const ImportOutcome outcome = import(other);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    const QList<OutsideProject::Case> read = OutsideProject::readCases(m_work.path());
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).documents.value(u"DOCUMENT"_s).text, u"from the base path"_s);

    // Stopped among the sources: nothing is left.
    const QString two = path(u"two.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(two, {{u"project.qde"_s, projectDocument(good + good)}}));
    for (const QString &name : QDir(m_work.path()).entryList(QDir::Files))
        QFile::remove(QDir(m_work.path()).filePath(name));
    const StoppingProgress stop(0);
    const ImportOutcome stopped = import(two);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(QDir(m_work.path()).entryList(QDir::Files).isEmpty());
}

// A small package whose many sources all name one large member: reading stops once the package has unpacked
// what its size allows, and the import makes nothing and says why.
TEST_F(RefiQdaImport, ManySourcesNamingOneLargeMemberStopTheImport)
{
    QString sources;
    for (int n = 0; n < 200; ++n)
        sources += u"<PictureSource guid=\"%1\" name=\"P%2\" path=\"internal://big.png\"/>"_s.arg(guid(100 + n)).arg(n);
    const QString package = path(u"bomb.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(package, {{u"project.qde"_s, projectDocument(sources)},
                                                 {u"Sources/big.png"_s, QByteArray(24 << 20, '\0')}}));
    const qint64 size = QFileInfo(package).size();
    ASSERT_LT(size, 100 * 1024);
    // The package may unpack 64 MiB and 200 times its size: two reads of the member, not a third.
    ASSERT_LT(ExpansionBudget(size), qint64(72) << 20);
    const ImportOutcome outcome = import(package);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.startsWith(u"The sources of the package unpack to more than %1 MB, more than the program "
                                         "reads from a package of %2 KB. Nothing was imported."_s
                                             .arg(ExpansionBudget(size) >> 20)
                                             .arg((size + 1023) / 1024)))
        << outcome.error.toStdString();
    EXPECT_TRUE(QDir(m_work.path()).entryList(QDir::Files).isEmpty());
    // Bounded by a ceiling whatever the package's size.
    EXPECT_EQ(ExpansionBudget(qint64(50) << 30), ExpansionCeiling);
}

// Positions count code points; the plain text maps onto the document once, whatever ends its lines.
// A project without sources (a codebook exported alone) is its codebook and users, with no case; a PDF
// source is a case holding the PDF's text, its lines as pdftotext keeps them.
TEST_F(RefiQdaImport, ACodebookAloneAndAPdfSource)
{
    const QString alone = path(u"alone.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(alone, {{u"project.qde"_s, projectDocument(QString())}}));
    ImportOutcome outcome = import(alone);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    QStringList fields;
    EXPECT_TRUE(OutsideProject::readCases(m_work.path(), &fields).isEmpty());
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILENAME"_s}));
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path()),
              (QStringList{u"Codebook"_s, u"  Feelings"_s, u"    Joy"_s, u"    Pain_ acute"_s, u"  Mood"_s,
                           u"    _Mood"_s, u"    Calm"_s, u"  Time"_s}));

    for (const QString &name : QDir(m_work.path()).entryList(QDir::Files))
        QFile::remove(QDir(m_work.path()).filePath(name));
    const QString pdf = WriteTestPdf(path(u"paper.pdf"_s), {u"Findings\n\u2022 commute 40 min\n\u2022 two children"_s});
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    // The PDF's codings (of its selections and of the plain text that represents it) are not placed, and
    // the project's note, which only they carried, is lost: both are counted in the notes.
    const QString withPdf = path(u"paper.qdpx"_s);
    ASSERT_TRUE(RefiQdaFiles::WriteZip(
        withPdf, {{u"project.qde"_s,
                   projectDocument(u"<PDFSource guid=\"%1\" name=\"Paper\" path=\"internal://paper.pdf\">"
                                   "<PDFSelection guid=\"%2\" page=\"0\" firstX=\"1\" firstY=\"1\" secondX=\"9\" secondY=\"9\">"
                                   "<Coding guid=\"%3\"><CodeRef targetGUID=\"%4\"/><NoteRef targetGUID=\"%5\"/></Coding>"
                                   "</PDFSelection>"
                                   "<Representation guid=\"%6\" plainTextPath=\"internal://paper.txt\">"
                                   "<PlainTextSelection guid=\"%7\" startPosition=\"0\" endPosition=\"8\">"
                                   "<Coding guid=\"%8\"><CodeRef targetGUID=\"%4\"/></Coding>"
                                   "<Coding guid=\"%9\"><CodeRef targetGUID=\"%10\"/></Coding>"
                                   "</PlainTextSelection></Representation></PDFSource>"_s
                                       .arg(guid(90), guid(91), guid(92), guid(Joy), guid(Note), guid(93), guid(94), guid(95),
                                            guid(96))
                                       .arg(guid(Time)))},
                  {u"Sources/paper.pdf"_s, pdfFile.readAll()}}));
    outcome = import(withPdf);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.notes, (QStringList{u"Not everything could be imported:"_s,
                                          u"Codings on PDF sources: 3 not imported (a PDF comes in as a document holding its text)"_s,
                                          u"Notes that no imported coding refers to: 1 not imported"_s}));
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILENAME"_s, u"DOCUMENT"_s}));
    ASSERT_EQ(cases.size(), 1);
    EXPECT_EQ(cases.at(0).documents.value(u"DOCUMENT"_s).text.trimmed(),
              u"Findings\r\n\u2022 commute 40 min\r\n\u2022 two children"_s);
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"FILENAME"_s), QStringList{u"1 = 'Paper.pdf'"_s});
}

// The project ATLAS.ti wrote of a codebook alone: its two-level codebook, no case.
TEST_F(RefiQdaImport, TheCodebookProjectAtlasTiWrote)
{
    const QString folder = OutsideSamples(u"refi-qda"_s);
    if (folder.isEmpty())
        GTEST_SKIP() << "the REFI-QDA files of shared/data/refi-qda are not there";
    const ImportOutcome outcome = import(QDir(folder).filePath(u"target-atlas-project.qdpx"_s));
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_TRUE(OutsideProject::readCases(m_work.path()).isEmpty());
    // A codable code holding codes: a category with the code "_" + its name first; ":" is a separator of
    // the program's coding marks.
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path()),
              (QStringList{u"Codebook"_s, u"  Commits"_s, u"    _Commits"_s, u"    2022-05-10T02_05_59Z 19e4dce"_s,
                           u"    2022-02-11T10_39_25Z cdbfd92"_s}));
    IniFile settings(CodebookSettingsFile(OutsideProject::dataFileIn(m_work.path())));
    ASSERT_TRUE(settings.load());
    QStringList coders;
    for (const CoderRecord &coder : ReadProjectUsers(settings).coders)
        coders << coder.name;
    EXPECT_EQ(coders, (QStringList{u"Tulip"_s, u"Enric Llagostera"_s, u"ATLAS.ti"_s}));
}

// The project ATLAS.ti wrote, given an interview whose coding refers to a note that keeps its text in a
// file of the package ("internal://note6.txt", as the schema allows): the note's text is the coding's
// comment. Without that file the coding comes in without a comment and the notes name the note.
TEST_F(RefiQdaImport, ANoteWhoseTextIsInAFileOfThePackage)
{
    const QString folder = OutsideSamples(u"refi-qda"_s);
    if (folder.isEmpty())
        GTEST_SKIP() << "the REFI-QDA files of shared/data/refi-qda are not there";
    const QByteArray atlas = RefiQdaFiles::ReadZipMember(QDir(folder).filePath(u"target-atlas-project.qdpx"_s), u"project.qde"_s);
    if (atlas.isEmpty())
        GTEST_SKIP() << "Python cannot read the package";
    const QString interview = u"We moved in May.\nThe commute took an hour."_s;
    const QByteArray document = RefiQdaFiles::WithNoteInPackageFile(atlas, pointsBefore(interview, u"The commute"_s),
                                                                    pointsBefore(interview, u" took"_s));
    QString skip;
    expectValidProject(document, &skip);

    const struct {
        const char *name;
        bool noteFile;
        QString comment;
        QStringList notes;
    } cases[] = {
        {"note file", true, u"Kept in its own file.\r\nSecond line."_s + QString(Marker::CommentEnd), {}},
        {"no note file", false, QString(),
         {u"Not everything could be imported:"_s,
          u"Note Memo 6: its text was not read: the package holds no file Sources/note6.txt"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &name : QDir(m_work.path()).entryList(QDir::Files))
            QFile::remove(QDir(m_work.path()).filePath(name));
        QList<std::pair<QString, QByteArray>> members{{u"project.qde"_s, document},
                                                      {u"Sources/interview.txt"_s, interview.toUtf8()}};
        if (c.noteFile)
            members.append({u"Sources/note6.txt"_s, QByteArray("Kept in its own file.\r\nSecond line.")});
        const QString package = path(u"interview %1.qdpx"_s.arg(c.noteFile));
        ASSERT_TRUE(RefiQdaFiles::WriteZip(package, members));
        const ImportOutcome outcome = import(package);
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        EXPECT_EQ(outcome.notes, c.notes) << outcome.notes.join(u'\n').toStdString();
        const QList<OutsideProject::Case> imported = OutsideProject::readCases(m_work.path());
        ASSERT_EQ(imported.size(), 1);
        const OutsideProject::Document &text = imported.at(0).documents.value(u"DOCUMENT"_s);
        ASSERT_EQ(text.codings, (QList<Coding>{{u"2022-05-10T02_05_59Z 19e4dce"_s, u"The commute"_s}}));
        const CodeInfo info = GetCodeInfo(text.codings.at(0).name);
        EXPECT_EQ(info.comment, c.comment);
        EXPECT_EQ(info.coder, u"Enric Llagostera"_s);
    }
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

TEST(RefiQdaPositions, CodePointsAndAlignmentLeadToTheSameText)
{
    const QString text = u"a\U0001F600b\U0001F601\r\nc"_s;
    EXPECT_EQ(CodePointStarts(text), (QList<int>{0, 1, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(CodePointStarts(QString()), QList<int>{0});

    // A document whose text differs a little from the plain text (a bullet, other blanks, a word less).
    const QString plain = u"First line.\nSecond line here.\nThird one."_s;
    const QString document = u"\u2022\tFirst  line.\u2029Second line here.\u2029Third one.\u2029"_s;
    const QList<int> alignment = AlignPlainText(plain, document);
    const auto span = [&](const QString &part) {
        const int from = int(plain.indexOf(part));
        int start = -1;
        int end = -1;
        const bool found = AlignedSpan(plain, alignment, from, from + int(part.size()), &start, &end)
                           && SpanMatches(plain, from, from + int(part.size()), document, start, end);
        return found ? document.mid(start, end - start) : u"not placed"_s;
    };
    EXPECT_EQ(span(u"First line"_s), u"First  line"_s);
    EXPECT_EQ(span(u"line.\nSecond"_s), u"line.\u2029Second"_s);
    EXPECT_EQ(span(u"\nThird one."_s), u"Third one."_s);   // from its first character other than a blank
    EXPECT_EQ(span(u"\n"_s), u"not placed"_s);   // blanks alone

    const QString other = u"First line.\u2029Second LINE here.\u2029Third one."_s;
    const QList<int> differing = AlignPlainText(plain, other);
    int start = 0;
    int end = 0;
    const int from = int(plain.indexOf(u"line here"_s));
    const bool aligned = AlignedSpan(plain, differing, from, from + 9, &start, &end);
    EXPECT_FALSE(aligned && SpanMatches(plain, from, from + 9, other, start, end));
}

} // namespace
