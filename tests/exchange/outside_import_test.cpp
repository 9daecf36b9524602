// What the importers of other programs' projects share: a case table that cannot be made fails the import,
// outside paths are found case aside without ever leaving their folder, plain text becomes a document whose
// positions are known, and pictures with their area codings are stored beside the new case table.

#include "exchange/import/ethnograph.h"
#include "exchange/import/import_support.h"
#include "exchange/import/n6_project.h"
#include "exchange/import/transana.h"

#include "exchange_fixture.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "support/qt_printers.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

class OutsideImport : public ExchangeTest::Fixture
{
protected:
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }
};

TEST_F(OutsideImport, ACaseTableThatCannotBeMadeFailsTheImport)
{
    write(u"n6/study.stp"_s, "N6");
    write(u"n6/DATABASE/DOCSYS"_s, "Documents\n(\"D\" \"d.txt\")\n");
    write(u"n6/DATABASE/DOCFILES/d.txt"_s, "Text");
    write(u"ethno/a.NUM"_s, QByteArray(43, '\0'));
    write(u"ethno/a.ffd"_s, "");
    write(u"transana.xml"_s, "<TransanaData><EpisodeFile><Episode><Num>1</Num><ID>E</ID></Episode></EpisodeFile>"
                             "</TransanaData>");
    write(u"not a folder"_s, "a file where the work folder should be");
    const struct {
        const char *what;
        std::function<ImportOutcome(const QString &folder)> run;
    } imports[] = {
        {"N6", [&](const QString &folder) { return ImportN6(path(u"n6/study.stp"_s), folder, {u"A"_s, false}); }},
        {"Ethnograph",
         [&](const QString &folder) { return ImportEthnograph(path(u"ethno/a.ffd"_s), folder, {u"A"_s, false}); }},
        {"Transana",
         [&](const QString &folder) { return ImportTransana(path(u"transana.xml"_s), folder, {u"A"_s, false}); }},
    };
    for (const auto &import : imports) {
        const ImportOutcome outcome = import.run(path(u"not a folder/work"_s));
        EXPECT_FALSE(outcome.ok) << import.what;
        EXPECT_TRUE(outcome.error.startsWith(u"Unable to create data file"_s))
            << import.what << ": " << outcome.error.toStdString();
        // The same source makes a project where the folder is there.
        QTemporaryDir made;
        const ImportOutcome again = import.run(made.path());
        EXPECT_TRUE(again.ok) << import.what << ": " << again.error.toStdString();
        EXPECT_TRUE(QFile::exists(made.filePath(u"TesseraProj.DBF"_s))) << import.what;
    }
}

TEST_F(OutsideImport, PathsAreFoundCaseAsideAndNeverOutsideTheirFolder)
{
    write(u"root/Sub Dir/File.TXT"_s, "x");
    write(u"outside.txt"_s, "secret");
    const QString root = path(u"root"_s);
    const struct {
        QString relative;
        QString expected;
    } cases[] = {
        {u"sub dir\\file.txt"_s, root + u"/Sub Dir/File.TXT"_s},
        {u"SUB DIR/FILE.txt"_s, root + u"/Sub Dir/File.TXT"_s},
        {u"Sub Dir"_s, root + u"/Sub Dir"_s},
        {u"..\\outside.txt"_s, QString()},
        {u"sub dir/../../outside.txt"_s, QString()},
        {path(u"outside.txt"_s), QString()},
        {u"C:\\outside.txt"_s, QString()},
        {u"missing.txt"_s, QString()},
        {QString(), QString()},
    };
    const CaseAsideFolder folder(root);
    for (const auto &c : cases) {
        EXPECT_EQ(FindPathCaseAside(root, c.relative), c.expected) << c.relative.toStdString();
        EXPECT_EQ(folder.find(c.relative), c.expected) << c.relative.toStdString();
    }
    EXPECT_EQ(folder.find(u".."_s), QString());
    EXPECT_EQ(folder.find(u"SUB DIR"_s), root + u"/Sub Dir"_s);
    EXPECT_EQ(CaseAsideFolder(QString()).find(u"Sub Dir"_s), QString());
}

// Every index of the text leads to the document position of its character, whatever ends the lines.
TEST(ImportPlainText, EachIndexLeadsToItsCharactersPosition)
{
    const QStringList texts = {u"ab\r\ncd\ne\rf"_s, u"\r\n\r\nx"_s, u"tail\n"_s, QString(), u"\U0001F600 smile"_s,
                               u"tab\there\u2029and\u000Bmore"_s};
    for (const QString &text : texts) {
        QTextDocument document;
        const QList<int> positions = SetPlainTextWithPositions(&document, text);
        ASSERT_EQ(positions.size(), text.size() + 1);
        EXPECT_EQ(positions.last(), document.characterCount() - 1) << text.toStdString();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            const QChar there = document.characterAt(positions.at(i));
            QChar expected = ch;
            if (ch == u'\r' || ch == u'\n')
                expected = QChar::ParagraphSeparator;
            else if ((ch < u' ' && ch != u'\t') || ch == QChar::ParagraphSeparator)
                expected = u' ';   // a control inside a line keeps its place as a blank
            EXPECT_EQ(there, expected) << text.toStdString() << " at " << i;
        }
    }
}

// A picture and its area codings reach a row of the side database beside the new case table; the image
// reference names the row, and the area lines read back with their marks.
TEST_F(OutsideImport, PicturesAreStoredBesideTheCaseTableWithTheirAreas)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path(u"blue.png"_s)));
    write(u"broken.png"_s, "not a picture");
    QDir().mkpath(path(u"work"_s));
    const QString dataFile = path(u"work/TesseraProj.DBF"_s);

    const QString mark = CodingMarkNameWithoutMemo(u"Sky"_s, u"45000"_s, u"Ann"_s, u"^ABCDEFGHI"_s, u"wide\r\nblue"_s);
    const QString line = ImportAreaCodingLine({30, 20, 5, 2}, mark);
    EXPECT_EQ(line, u"[5,2,30,20] Sky:45000&Ann%^ABCDEFGHI\u00A6wide\u2020blue"_s);
    EXPECT_EQ(GetRectangle(line), (AreaRect{5, 2, 30, 20}));

    QString reference;
    QString error;
    {
        ImportPictures pictures(dataFile, u"Ann"_s);
        EXPECT_FALSE(pictures.addPicture(path(u"broken.png"_s), {line}, &reference, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(reference.isEmpty());
        ASSERT_TRUE(pictures.addPicture(path(u"blue.png"_s), {line}, &reference, &error)) << error.toStdString();
        EXPECT_EQ(pictures.count(), 1);
    }
    EXPECT_TRUE(reference.startsWith(u"IMG="_s));
    EXPECT_TRUE(reference.endsWith(u"\t40\t30"_s)) << reference.toStdString();

    SideDatabase database;
    ASSERT_TRUE(database.open(path(u"work/TesseraProj.SUP"_s), &error)) << error.toStdString();
    SideTable table;
    ASSERT_TRUE(table.open(database, SideTables::MM, &error)) << error.toStdString();
    ImageRows rows(database, table);
    ASSERT_TRUE(rows.Locate(reference));
    const QStringList lines = rows.InfoLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1), line);
    QImage read;
    EXPECT_EQ(rows.LoadPicture(reference, &read), ImageRows::LoadResult::Loaded);
    EXPECT_EQ(read.size(), QSize(40, 30));
}

} // namespace
