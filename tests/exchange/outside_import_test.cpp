// What the importers of other programs' projects share: a case table that cannot be made fails the import,
// outside paths are found case aside without ever leaving their folder, plain text becomes a document whose
// positions are known, and picture codings become area lines.

#include "exchange/import/ethnograph.h"
#include "exchange/import/import_support.h"
#include "exchange/import/n6_project.h"
#include "exchange/import/transana.h"

#include "exchange_fixture.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_coding.h"
#include "store/coding/image_store.h"
#include "support/qt_printers.h"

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
         [&](const QString &folder) { return ImportE5(path(u"ethno/a.ffd"_s), folder, {u"A"_s, false}); }},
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

// The area line of an imported coding: the rectangle normalised, the mark's comment after its broken bar
// without the end marker that text marks carry.
TEST(ImportAreaLines, TheMarkKeepsItsCommentWithoutTheEndMarker)
{
    const QString mark = CodingMarkNameWithoutMemo(u"Sky"_s, u"45000"_s, u"Ann"_s, u"^ABCDEFGHI"_s, u"wide\r\nblue"_s);
    const QString line = ImportAreaCodingLine({30, 20, 5, 2}, mark);
    EXPECT_EQ(line, u"[5,2,30,20] Sky:45000&Ann%^ABCDEFGHI\u00A6wide\u2020blue"_s);
    EXPECT_EQ(GetRectangle(line), (AreaRect{5, 2, 30, 20}));
    EXPECT_EQ(AreaMarkComment(AreaMarkOf(line)), u"wide\r\nblue"_s);
    EXPECT_EQ(ImportAreaCodingLine({1, 2, 3, 4}, CodingMarkNameWithoutMemo(u"A"_s, u"1"_s, u"B"_s, u"^C"_s)),
              u"[1,2,3,4] A:1&B%^C\u00A6"_s);
}

} // namespace
