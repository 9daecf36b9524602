// The HyperRESEARCH import: study files, sources and pictures written here.

#include "exchange/import/hyperresearch.h"

#include "outside_project_fixture.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/image_store.h"

#include "support/qt_printers.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

// A study file: its sections joined by character 1, each section's lines ended by CR LF.
QByteArray study(const QList<QStringList> &sections)
{
    QStringList texts;
    // An empty list gives an empty section with no line end, yet its separator stays, so the
    // sections after it keep their place. {"a", "b"} becomes "a", CR LF, "b", CR LF.
    for (const QStringList &lines : sections)
        texts << (lines.isEmpty() ? QString() : lines.join(u"\r\n"_s) + u"\r\n"_s);
    return texts.join(QChar(1)).toUtf8();
}

// An RTF document with a small picture before its text.
QByteArray rtfWithPicture(const QString &text)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into png, which therefore has to outlive it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // RTF carries picture data as hex digits inside the \pict group. The text follows unescaped,
    // so it must not hold braces or backslashes.
    return "{\\rtf1\\ansi\\deff0{\\pict\\pngblip\\picw4\\pich4 " + png.toHex() + "}" + text.toLatin1() + "}";
}

// The positions in the studies below count characters of these two texts (61 and 36 long), so
// changing a text means changing those numbers and the expected segments.
const QString AnnaText = u"Hello world. This is the first interview about mood and work."_s;
const QString BenText = u"Ben speaks about his work at length."_s;

// Keeps two folders apart: the study and its sources lie under path(), the project is made in
// m_work. That lets a test check that a failed import left m_work empty.
class HyperResearchImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(m_work.isValid());
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        // Closed when the function ends, so the bytes are on disk before an importer opens the
        // file.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The study is written into the same folder as the sources. Those are expected to be found
    // there, although the study gives their folder as C:\HR\src. "Bo" is the coder the marks must
    // carry.
    ImportOutcome import(const QByteArray &bytes, bool cycle = false)
    {
        write(u"study.hs2"_s, bytes);
        return ImportHS2(path(u"study.hs2"_s), m_work.path(), {u"Bo"_s, cycle});
    }

    QTemporaryDir m_work;
};

// The sources of the example study: "Interview 10.txt" comes before "Interview 1.txt".
const QStringList Sources = {u"Name,Folder,Type"_s, u"Interview 10.txt,C:\\HR\\src,TEXT"_s,
                             u"Interview 1.txt,C:\\HR\\src,TEXT"_s, u"photo.png,C:\\HR\\src,PICTURE"_s,
                             u"movie.mov,C:\\HR\\src,MOVIE"_s, u"lost.txt,C:\\HR\\src,TEXT"_s};

TEST(Hs2Study, RowsAreReadAColumnAtATimeAndSortedByStartAsANumber)
{
    // After the sources, case names and codes, a case has five sections, each one column: number,
    // code, type, position and source. Line n of each makes up one row, so the fourth row is 4,
    // Code, IMAGE, "1,2,3", photo.png.
    const Hs2Study read = ReadHs2Study(study({
        Sources,
        {u"Anna"_s},
        {u"Code"_s},
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s},
        {u"Code"_s, u"Code"_s, u"Code"_s, u"Code"_s, u"Code"_s, u"Code"_s},
        {u"TEXT"_s, u"TEXT"_s, u"TEXT"_s, u"IMAGE"_s, u"MOVIE"_s, u"TEXT"_s},
        {u"0,4"_s, u"9999999,10000005"_s, u"5,9"_s, u"1,2,3"_s, u"0,10"_s, u"x,9"_s},
        {u"Interview 1"_s, u"Interview 1"_s, u"Interview 1"_s, u"photo.png"_s, u"movie.mov"_s},   // one short
    }));
    // Six lines give five sources, since the first line holds the column titles.
    ASSERT_EQ(read.sources.size(), 5);
    EXPECT_EQ(read.sources.at(1).fileName, u"Interview 1.txt"_s);
    EXPECT_EQ(read.sources.at(1).folder, u"C:\\HR\\src"_s);
    ASSERT_EQ(read.rows.size(), 6);
    EXPECT_EQ(read.rows.at(5).source, QString());   // a short column leaves its field empty
    EXPECT_EQ(read.rows.at(5).caseName, u"Anna"_s);

    QStringList problems;
    // Of the six rows three become codings, listed from the highest start down. The MOVIE row is
    // passed over without a message, and the two rows with malformed positions each add one to
    // problems.
    const QList<Hs2Coding> codings = Hs2Codings(read, problems);
    QStringList starts;
    for (const Hs2Coding &coding : codings)
        starts << QString::number(coding.numbers.first());
    EXPECT_EQ(starts, (QStringList{u"9999999"_s, u"5"_s, u"0"_s}));
    // A picture position is four whole numbers, a text position two: else the row is said and left.
    EXPECT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems.join(u'\n').contains(u"\"1,2,3\""_s));
    EXPECT_TRUE(problems.join(u'\n').contains(u"\"x,9\""_s));

    const struct {
        const char *name;
        // Index into read.sources, or -1 for no match. Case and a missing extension do not matter,
        // but the rest of the name must match whole: a search by beginning would take "Interview
        // 1" for "Interview 10.txt", which stands first.
        int line;
    } lines[] = {{"Interview 1", 1}, {"interview 10", 0}, {"INTERVIEW 1.TXT", 1}, {"Interview", -1}, {"", -1}};
    for (const auto &l : lines)
        EXPECT_EQ(FindSourceLine(read.sources, QString::fromLatin1(l.name)), l.line) << l.name;
}

TEST(Hs2Study, AnnotationsBecomeTheCommentOfTheirRowAndABadCountSkipsThem)
{
    const QList<QStringList> rows = {Sources, {u"Anna"_s}, {u"Code"_s}, {u"1"_s, u"2"_s},
                                     {u"Code"_s, u"Code"_s}, {u"TEXT"_s, u"TEXT"_s}, {u"1,5"_s, u"7,9"_s},
                                     {u"Interview 1"_s, u"Interview 1"_s}};
    QList<QStringList> sections = rows;
    // The annotations follow the rows: a count, then for each one a section with its key and a
    // section with its text. Source, position and code in the key find the row, so "7,9" meets the
    // second row. The "7,10" of the other key meets none, and that annotation is dropped without a
    // problem. A TAB inside the text is kept.
    sections << QStringList{u"2"_s} << QStringList{u"x\tInterview 1\tx\t7,9\tCode"_s}
             << QStringList{u"Said with\ta TAB"_s} << QStringList{u"x\tInterview 1\tx\t7,10\tCode"_s}
             << QStringList{u"matches nothing"_s};
    Hs2Study read = ReadHs2Study(study(sections));
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_TRUE(read.rows.at(0).comment.isEmpty());
    EXPECT_EQ(read.rows.at(1).comment, u"Said with\ta TAB"_s);
    EXPECT_TRUE(read.problems.isEmpty());

    sections = rows;
    // A count that is no number is one problem.
    sections << QStringList{u"many"_s};
    read = ReadHs2Study(study(sections));
    EXPECT_EQ(read.problems.size(), 1);
    sections = rows;
    // Five are announced but only a key without its text follows, so the reader stops after 0
    // complete annotations.
    sections << QStringList{u"5"_s} << QStringList{u"a"_s};
    read = ReadHs2Study(study(sections));
    ASSERT_EQ(read.problems.size(), 1);
    EXPECT_TRUE(read.problems.first().contains(u"after 0"_s)) << read.problems.first().toStdString();
    // Nothing at all reads as an empty study.
    EXPECT_TRUE(ReadHs2Study(QByteArray()).rows.isEmpty());
}

TEST_F(HyperResearchImport, SourcesOfCasesBecomeCasesWithTheirCodings)
{
    write(u"Interview 1.txt"_s, AnnaText.toUtf8());
    // The name differs in case from the study's "Interview 10.txt" and must still be found; the
    // value label then shows the name as it is on disk. The content is RTF despite the extension.
    write(u"INTERVIEW 10.TXT"_s, rtfWithPicture(BenText));
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path(u"photo.png"_s)));
    const ImportOutcome outcome = import(study({
        Sources,
        {u"Anna"_s, u"Ben"_s},
        {u"Mood:good"_s, u"mood:good"_s, u"Work"_s, QString(), u"Anger"_s},
        // Anna
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
        {u"Mood:good"_s, u"mood:good"_s, u"Work"_s, u"Anger"_s, u"Pace"_s},
        {u"TEXT"_s, u"TEXT"_s, u"IMAGE"_s, u"MOVIE"_s, u"TEXT"_s},
        {u"1,5"_s, u"14,35"_s, u"10,20,30,40"_s, u"0,100"_s, u"200,210"_s},
        {u"Interview 1"_s, u"Interview 1"_s, u"photo.png"_s, u"movie.mov"_s, u"Interview 1"_s},
        // Ben: his text stands one character later than stated (after a picture); a source that is gone;
        // the last character, which the study's count of the text does not reach
        {u"1"_s, u"2"_s, u"3"_s},
        {u"Work"_s, u"Work"_s, u"Anger"_s},
        {u"TEXT"_s, u"TEXT"_s, u"TEXT"_s},
        {u"1,20"_s, u"1,3"_s, u"37,37"_s},
        {u"Interview 10"_s, u"lost.txt"_s, u"Interview 10"_s},
        {u"1"_s},
        {u"x\tInterview 1\tx\t14,35\tmood:good"_s},
        {u"Annotated"_s},
    }));
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();

    // The two names differing only in case must stay two codes: the colon becomes an underscore
    // and the second gets "_2". The empty codebook line adds nothing, and Pace, used by a row but
    // not listed, is added at the end.
    QStringList fields;
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILE"_s, u"CASEID"_s, u"DOCUMENT"_s, u"IMAGE"_s}));
    ASSERT_EQ(cases.size(), 3);   // Anna's text and picture, Ben's text; no case for the movie
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"FILE"_s),
              (QStringList{u"1 = 'Interview 1.txt'"_s, u"2 = 'photo.png'"_s, u"3 = 'INTERVIEW 10.TXT'"_s}));
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"CASEID"_s),
              (QStringList{u"1 = 'Anna'"_s, u"2 = 'Ben'"_s}));
    EXPECT_EQ(cases.at(0).values.value(u"CASEID"_s).toInt(), 1);
    EXPECT_EQ(cases.at(1).values.value(u"CASEID"_s).toInt(), 1);   // one case, two sources
    EXPECT_EQ(cases.at(2).values.value(u"CASEID"_s).toInt(), 2);

    // Marks carry the codebook's names; the annotated row alone has its comment.
    const OutsideProject::Document &anna = cases.at(0).documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(anna.text, AnnaText);
    // Of Anna's five rows two mark this text. The image row goes to the picture's case, the movie
    // row to none, and 200,210 lies past the text's 61 characters.
    ASSERT_EQ(anna.codings.size(), 2);
    EXPECT_EQ(anna.codings.at(0), (Coding{u"Mood_good"_s, u"Hello"_s}));
    // Positions count from 1 and include both ends: 14,35 starts at index 13 and is 35 - 14 + 1 =
    // 22 characters long.
    EXPECT_EQ(anna.codings.at(1), (Coding{u"mood_good_2"_s, AnnaText.mid(13, 22)}));
    EXPECT_TRUE(GetCodeInfo(anna.codings.at(0).name).comment.isEmpty());
    // The stored comment ends in a no-break space, which belongs to the comparison.
    EXPECT_EQ(GetCodeInfo(anna.codings.at(1).name).comment, u"Annotated\u00a0"_s);
    EXPECT_EQ(GetCodeInfo(anna.codings.at(1).name).coder, u"Bo"_s);

    const OutsideProject::Document &ben = cases.at(2).documents.value(u"DOCUMENT"_s);
    // The lost.txt row leaves no mark. Position 37 is one past the 36 characters of BenText, and
    // its mark is expected on the full stop that ends the text.
    EXPECT_EQ(ben.codings, (QList<Coding>{{u"Work"_s, BenText.left(20)}, {u"Anger"_s, u"."_s}}));
    // Its text not found: marked where stated, and said so.
    EXPECT_EQ(GetCodeInfo(ben.codings.at(1).name).comment, u"Cannot match segment\u00a0"_s);

    // The picture's area, four numbers as stated.
    const QString reference = QString::fromUtf8(cases.at(1).values.value(u"IMAGE"_s).toByteArray());
    {
        // The block ends the use of the side database before the project is read again below. The
        // table is opened after its database and closed before it, and the rows are used only in
        // between.
        SideDatabase side;
        SideTable mm;
        ASSERT_TRUE(OpenSideDatabase(side, m_work.filePath(u"TesseraProj.SUP"_s), SideNewPages{u"x"_s, u"x"_s}).ok);
        ASSERT_TRUE(mm.open(side, SideTables::MM));
        ImageRows rows(side, mm);
        ASSERT_TRUE(rows.Locate(reference));
        const QStringList lines = rows.InfoLines();
        // The mark is read from the second line, so the count is asserted before at(1).
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(GetRectangle(lines.at(1)), (AreaRect{10, 20, 30, 40}));
        EXPECT_EQ(AreaCodeOf(AreaMarkOf(lines.at(1))), u"Work"_s);
        mm.close();
        side.close();
    }

    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path()),
              (QStringList{u"Codebook"_s, u"  Mood_good"_s, u"  mood_good_2"_s, u"  Work"_s, u"  Anger"_s,
                           u"  Pace"_s}));
    // A missing source or a position outside the text does not fail the import: the outcome is ok,
    // and a note names the case and the source.
    const QString notes = outcome.notes.join(u'\n');
    EXPECT_TRUE(notes.contains(u"Ben, lost.txt: the source file was not found"_s)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"Anna, Interview 1: Pace at 200,210 lies outside the document"_s))
        << notes.toStdString();

    // Kept for last, because GTEST_SKIP leaves the test at once; by then the checks above have
    // run.
    QString skip;
    OutsideProject::expectPeersAgree(m_work.path(), path(u"peers"_s), u"DOCUMENT"_s, cases, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

TEST_F(HyperResearchImport, AStudyWithoutAnySourceFoundMakesNoProject)
{
    // One case with one row, whose source is never written to disk. With nothing to import the
    // result is an error rather than a note, and no file may stay in the target folder.
    const ImportOutcome outcome = import(study({Sources, {u"Anna"_s}, {u"Code"_s}, {u"1"_s}, {u"Code"_s},
                                                {u"TEXT"_s}, {u"1,5"_s}, {u"lost.txt"_s}}));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_TRUE(QDir(m_work.path()).isEmpty());
}

} // namespace
