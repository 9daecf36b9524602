// REFI-QDA codebooks both ways: codebook lines written as a .qdc (checked by xmllint against the published
// schema) and read back into codebook lines.

#include "exchange/import/refi_qda_codebook.h"

#include "exchange/exchange_services.h"
#include "store/coding/codebook_model.h"
#include "support/outside_samples.h"
#include "support/qt_printers.h"
#include "support/refi_qda_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RefiQdaCodebook : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The file validates against the codebook schema (or xmllint is missing).
    void expectValidCodebook(const QString &file)
    {
        QString skip;
        const QString schema = RefiQdaFiles::CodebookSchema(m_dir.path());
        ASSERT_FALSE(schema.isEmpty());
        const QString problems = RefiQdaFiles::SchemaProblems(file, schema, &skip);
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    }

    QTemporaryDir m_dir;
};

// An outline of codebook lines read as the program reads them: two blanks a level, the name, and for codes
// ":" and the colour.
QStringList outlineOf(const QStringList &lines, CodebookModel *model = nullptr)
{
    CodebookModel read;
    CodebookModel &book = model ? *model : read;
    book.ParseCodebook(lines, false);
    QStringList outline;
    for (int i = 0; i < book.count(); ++i) {
        const CodebookItem &item = book.item(i);
        outline << QString(book.level(i) * 2, u' ') + item.text
                       + (item.isCode() ? u':' + QString::number(item.colour) : QString());
    }
    return outline;
}

TEST(RefiQdaColours, TextAndValueOfColours)
{
    EXPECT_EQ(QdcColorText(255), u"#FF0000"_s);
    EXPECT_EQ(QdcColorText(0x563412), u"#123456"_s);
    EXPECT_EQ(QdcColorText(0), u"#000000"_s);
    const struct {
        QString text;
        WinColor value;
        bool ok;
    } cases[] = {
        {u"#FF0000"_s, 255, true},         {u"#123456"_s, 0x563412, true}, {u"#abcdef"_s, 0xEFCDAB, true},
        {u"#0F0"_s, 0x00FF00, true},       {u"#abc"_s, 0xCCBBAA, true},    {u" #123456 "_s, 0x563412, true},
        {u"#GG0000"_s, 255, false},        {u"FF0000"_s, 255, false},      {u"#FF00"_s, 255, false},
        {u"#FF00000"_s, 255, false},       {QString(), 255, false},        {u"#12345G"_s, 255, false},
    };
    for (const auto &c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(QdcColorValue(c.text, &ok), c.value) << c.text.toStdString();
        EXPECT_EQ(ok, c.ok) << c.text.toStdString();
    }
}

// The codebook export's lines written as a .qdc that validates, and read back: nesting, colours,
// descriptions and kinds survive; names lose the characters a code name may not hold.
TEST_F(RefiQdaCodebook, LinesToQdcAndBack)
{
    const QStringList lines = {
        u"Feelings\t0"_s,
        u"\\Joy\tglad\u2020very & <so>\t\t\t65280\t2\t\t"_s,
        u"\tInner\t0"_s,
        u"\\\\Deep\t\t\t\t16711680\t2\t\t"_s,
        u"\\Sad\t\t\t\tnot a colour\t2\t\t"_s,
        // A category line of the project's codebook: name, state, description, colour.
        u"Other\t0\tthe rest\u2020of it\t16744448"_s,
        u"\\Pain: acute\tA \"quote\"\t\t\t1193046\t2\t\t"_s,
        QString(),
    };
    const QString file = path(u"book.qdc"_s);
    ASSERT_TRUE(ExportCodebookToQdc(lines, file));
    expectValidCodebook(file);

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CodeBook xmlns=\"urn:QDA-XML:codebook:1.0\""))
        << xml.left(200).toStdString();
    EXPECT_TRUE(xml.contains("\r\n\t\t<Code guid=\"{")) << xml.toStdString();   // one TAB a level, CR LF
    EXPECT_TRUE(xml.contains(" origin=\"Tessera ")) << xml.left(400).toStdString();   // where other programs put it
    EXPECT_TRUE(QRegularExpression(u"guid=\"\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\""_s)
                    .match(QString::fromUtf8(xml))
                    .hasMatch());
    EXPECT_TRUE(xml.contains("name=\"Feelings\" isCodable=\"false\" color=\"#FF0000\""));
    EXPECT_TRUE(xml.contains("name=\"Joy\" isCodable=\"true\" color=\"#00FF00\""));
    EXPECT_TRUE(xml.contains("name=\"Sad\" isCodable=\"true\" color=\"#FF0000\""));
    // A category keeps its colour and description.
    EXPECT_TRUE(xml.contains("name=\"Other\" isCodable=\"false\" color=\"#0080FF\">\r\n\t\t\t<Description>the rest\r\nof it"))
        << xml.toStdString();

    QStringList read;
    ASSERT_TRUE(ImportQdcCodebook(file, read));
    CodebookModel model;
    EXPECT_EQ(outlineOf(read, &model),
              (QStringList{u"Codebook"_s, u"  Feelings"_s, u"    Joy:65280"_s, u"    Inner"_s, u"      Deep:16711680"_s,
                           u"    Sad:255"_s, u"  Other"_s, u"    Pain_ acute:1193046"_s}));
    EXPECT_EQ(model.item(2).columns[DescriptionColumn], u"glad\r\nvery & <so>"_s);
    EXPECT_EQ(model.item(7).columns[DescriptionColumn], u"A \"quote\""_s);
    EXPECT_EQ(model.item(6).colour, WinColor(16744448));
    EXPECT_EQ(model.item(6).columns[DescriptionColumn], u"the rest\r\nof it"_s);
    EXPECT_EQ(read.first(), u"Codebook\t0\t\t255"_s);
}

// Lines whose levels skip: the deeper line is kept under the nearest shallower item before it, and a
// deep line before any item goes to the top. Lines that give no code write no file.
TEST_F(RefiQdaCodebook, LinesThatSkipLevelsAreKeptAndNoCodeWritesNothing)
{
    const struct {
        const char *what;
        QStringList lines;
        QStringList outline;   // as read back, under "Codebook"
    } cases[] = {
        {"code three levels down",
         {u"Top\t0"_s, u"\tMiddle\t0"_s, u"\\\\\\Deep\t\t\t\t255\t2\t\t"_s, u"\\Near\t\t\t\t255\t2\t\t"_s},
         {u"Codebook"_s, u"  Top"_s, u"    Middle"_s, u"      Deep:255"_s, u"    Near:255"_s}},
        {"code two levels below a category",
         {u"Top\t0"_s, u"\\\\\\Deep\t\t\t\t255\t2\t\t"_s},
         {u"Codebook"_s, u"  Top"_s, u"    Deep:255"_s}},
        {"two categories",
         {u"A\t0"_s, u"\\a1\t\t\t\t255\t2\t\t"_s, u"B\t0"_s, u"\\b1\t\t\t\t255\t2\t\t"_s, u"\\b2\t\t\t\t255\t2\t\t"_s},
         {u"Codebook"_s, u"  A"_s, u"    a1:255"_s, u"  B"_s, u"    b1:255"_s, u"    b2:255"_s}},
        {"deep line first",
         {u"\\\\Lost\t\t\t\t255\t2\t\t"_s, u"A\t0"_s, u"\\a1\t\t\t\t255\t2\t\t"_s},
         {u"Codebook"_s, u"  Lost:255"_s, u"  A"_s, u"    a1:255"_s}},
    };
    for (const auto &c : cases) {
        const QString file = path(QString::fromLatin1(c.what) + u".qdc"_s);
        ASSERT_TRUE(ExportCodebookToQdc(c.lines, file)) << c.what;
        expectValidCodebook(file);
        QStringList read;
        ASSERT_TRUE(ImportQdcCodebook(file, read)) << c.what;
        EXPECT_EQ(outlineOf(read), c.outline) << c.what;
    }

    for (const QStringList &nothing : {QStringList(), QStringList{QString(), QString()}}) {
        QString error;
        EXPECT_FALSE(ExportCodebookToQdc(nothing, path(u"empty.qdc"_s), &error));
        EXPECT_EQ(error, u"The codebook holds no code."_s);
        EXPECT_FALSE(QFile::exists(path(u"empty.qdc"_s)));
    }
    // A place that cannot be written says why.
    QString error;
    EXPECT_FALSE(ExportCodebookToQdc({u"\\a\t\t\t\t255\t2\t\t"_s}, path(u"no such folder/book.qdc"_s), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A codebook of another program: its kinds by the schema's booleans, a codable code holding codes as a
// category with its "_" code first, colours in either form; the codebook of a project document reads too.
TEST_F(RefiQdaCodebook, ReadsKindsNestingAndColoursOfAnotherProgram)
{
    const QByteArray codes = R"(
  <Codes>
    <Code guid="00000000-0000-0000-0000-000000000001" name="Yes" isCodable="true" color="#0F0"/>
    <Code guid="00000000-0000-0000-0000-000000000002" name="One" isCodable=" 1 "/>
    <Code guid="00000000-0000-0000-0000-000000000003" name="Capital" isCodable="True" color="#123456"/>
    <Code guid="00000000-0000-0000-0000-000000000004" name="Zero" isCodable="0"/>
    <Code guid="00000000-0000-0000-0000-000000000005" name="Mood" isCodable="true" color="#ABCDEF">
      <Description>how one feels</Description>
      <NoteRef targetGUID="00000000-0000-0000-0000-000000000009"/>
      <Code guid="00000000-0000-0000-0000-000000000006" name="Calm" isCodable="true"/>
      <Code guid="00000000-0000-0000-0000-000000000007" name="Tense|Edgy" isCodable="true"/>
    </Code>
  </Codes>)";
    write(u"other.qdc"_s, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CodeBook xmlns=\"urn:QDA-XML:codebook:1.0\">"
                              + codes + "</CodeBook>\n");
    write(u"project.qde"_s, "<?xml version=\"1.0\"?>\n<Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"p\"><Users/>"
                                "<codebook>" + codes + "</codebook></Project>\n");
    for (const QString &file : {path(u"other.qdc"_s), path(u"project.qde"_s)}) {
        QStringList lines{u"left over"_s};
        ASSERT_TRUE(ImportQdcCodebook(file, lines)) << file.toStdString();
        // The empty categories Capital and Zero stay in the lines; the codebook drops them when it reads them.
        EXPECT_EQ(lines.size(), 9) << lines.join(u'|').toStdString();
        EXPECT_EQ(outlineOf(lines), (QStringList{u"Codebook"_s, u"  Yes:65280"_s, u"  One:255"_s, u"  Mood"_s,
                                                 u"    _Mood:15715755"_s, u"    Calm:255"_s, u"    Tense_Edgy:255"_s}))
            << file.toStdString();
        EXPECT_TRUE(lines.contains(u"\tCapital\t0\t\t5649426"_s)) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines.contains(u"\tZero\t0\t\t255"_s));
        EXPECT_TRUE(lines.contains(u"\tMood\t0\thow one feels\t15715755"_s));
        // A code line: name, description, creation stamp (none: the file gives no date), keywords, colour.
        for (const QString &line : std::as_const(lines)) {
            if (line.startsWith(u'\\'))
                EXPECT_EQ(line.section(u'\t', 2, 2), QString()) << line.toStdString();
        }
    }
}

// The codebook ATLAS.ti wrote reads with its colour and description, and its codebook with the origin
// attribute validates. (Its code groups do not: ATLAS.ti gives a Set's MemberCode a guid attribute where the
// format has targetGUID, so they are left out of the check; the import does not read sets.)
TEST_F(RefiQdaCodebook, TheCodebookAtlasTiWrote)
{
    const QString folder = OutsideSamples(u"refi-qda"_s);
    if (folder.isEmpty())
        GTEST_SKIP() << "the REFI-QDA files of shared/data/refi-qda are not there";
    const QString file = QDir(folder).filePath(u"atlas-codebook.qdc"_s);
    QStringList lines;
    ASSERT_TRUE(ImportQdcCodebook(file, lines));
    CodebookModel model;
    EXPECT_EQ(outlineOf(lines, &model), (QStringList{u"Codebook"_s, u"  code1:"_s + QString::number(0x00AA46)}));
    EXPECT_EQ(model.item(1).columns[DescriptionColumn], u"description"_s);
    QFile atlas(file);
    ASSERT_TRUE(atlas.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(atlas.readAll());
    ASSERT_TRUE(xml.contains(u"origin=\"ATLAS.ti"_s));
    xml.remove(QRegularExpression(u"<Sets>.*</Sets>"_s, QRegularExpression::DotMatchesEverythingOption));
    write(u"atlas-codes.qdc"_s, xml.toUtf8());
    expectValidCodebook(path(u"atlas-codes.qdc"_s));
}

TEST_F(RefiQdaCodebook, FilesWithoutACodebookOrNestedTooDeepAreRefused)
{
    QByteArray deep = "<CodeBook><Codes>";
    for (int i = 0; i <= MaxRefiCodeDepth; ++i)
        deep += "<Code guid=\"g\" name=\"c" + QByteArray::number(i) + "\" isCodable=\"true\">";
    const struct {
        const char *what;
        QByteArray xml;
    } cases[] = {
        {"not XML", "this is no XML"},
        {"not well-formed", "<CodeBook><Codes><Code name=\"a\"></Codes>"},
        {"no Codes", "<CodeBook><Other/></CodeBook>"},
        {"codebook not at the top", "<Project><Sources><CodeBook><Codes/></CodeBook></Sources></Project>"},
        {"nested too deeply", deep},
    };
    for (const auto &c : cases) {
        write(u"bad.qdc"_s, c.xml);
        QStringList lines{u"left over"_s};
        QString error;
        EXPECT_FALSE(ImportQdcCodebook(path(u"bad.qdc"_s), lines, &error)) << c.what;
        EXPECT_TRUE(lines.isEmpty()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    QStringList lines;
    EXPECT_FALSE(ImportQdcCodebook(path(u"missing.qdc"_s), lines));

    // An empty Codes element gives the codebook category alone.
    write(u"empty.qdc"_s, "<CodeBook><Codes/></CodeBook>");
    ASSERT_TRUE(ImportQdcCodebook(path(u"empty.qdc"_s), lines));
    EXPECT_EQ(lines, QStringList{u"Codebook\t0\t\t255"_s});
}

} // namespace
