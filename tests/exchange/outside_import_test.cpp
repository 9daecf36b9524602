// What the importers of other programs' projects share: a case table that cannot be made fails the import,
// and outside paths are found case aside without ever leaving their folder.

#include "exchange/import/ethnograph.h"
#include "exchange/import/import_support.h"
#include "exchange/import/n6_project.h"
#include "exchange/import/transana.h"

#include "exchange_fixture.h"

#include <QTemporaryDir>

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

} // namespace
