// The N6 import: project folders written here.

#include "exchange/import/n6_project.h"

#include "outside_project_fixture.h"
#include "platform/richtext/rich_text_document.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

TEST(N6Index, LinesGiveNameDefinitionMemoPassagesAndChildren)
{
    N6Node node;
    // An index line holds the name, definition and memo file in one group, then a group for each
    // document with its passages, then the number of children. Brackets inside quotes belong to
    // the text.
    ASSERT_TRUE(ParseN6IndexLine(u"(\"Work: (life)\" \"How work goes\" \"m1.txt\") (\"Doc A\" (0 . 2) (4 . 4)) "
                                 u"(\"Doc (B)\" (1 . x)) 3)"_s,
                                 node));
    EXPECT_EQ(node.name, u"Work: (life)"_s);
    EXPECT_EQ(node.definition, u"How work goes"_s);
    EXPECT_EQ(node.memoFile, u"m1.txt"_s);
    EXPECT_EQ(node.announcedChildren, 3);
    // Two passages of one document become two entries that each carry its name. A number that
    // cannot be read becomes -1, so the passage is kept and can be reported later.
    EXPECT_EQ(node.passages, (QList<N6Passage>{{u"Doc A"_s, 0, 2}, {u"Doc A"_s, 4, 4}, {u"Doc (B)"_s, 1, -1}}));

    // The same node is filled again on purpose: passages and counts of the previous line must not
    // survive. An empty name is replaced by "Tree Nodes".
    ASSERT_TRUE(ParseN6IndexLine(u"(\"\" \"\" \"\") 0)"_s, node));
    EXPECT_EQ(node.name, u"Tree Nodes"_s);
    EXPECT_TRUE(node.passages.isEmpty());
    EXPECT_EQ(node.announcedChildren, 0);
    // A heading has no groups and is refused, which lets the tree reader pass over it.
    EXPECT_FALSE(ParseN6IndexLine(u"Index system, version 6"_s, node));
}

TEST(N6Index, TheTreeIsAsDeepAsItsLinesAndN6sOwnNodesGoWithTheirChildren)
{
    QStringList lines;
    for (int level = 0; level < 31; ++level)   // a chain 31 nodes deep, each announcing one child
        lines << u"(\"L%1\" \"\" \"\") %2)"_s.arg(level).arg(level < 30 ? 1 : 0);
    // "Text Searches" announces two children, and the first of them has one of its own, so the
    // skipped branch covers nodes 31 to 34 and "After" is back at the top.
    lines << u"(\"Text Searches\" \"\" \"\") 2)"_s << u"(\"Search 1\" \"\" \"\") 1)"_s
          << u"(\"Inside\" \"\" \"\") 0)"_s << u"(\"Search 2\" \"\" \"\") 0)"_s << u"(\"After\" \"\" \"\") 0)"_s;
    const QList<N6Node> nodes = ReadN6IndexTree(lines);
    // 31 nodes of the chain and 5 more. Skipped nodes stay in the list, only marked, so parent
    // numbers still point to the right places.
    ASSERT_EQ(nodes.size(), 36);
    EXPECT_EQ(nodes.at(0).parent, -1);
    for (int level = 1; level < 31; ++level)
        EXPECT_EQ(nodes.at(level).parent, level - 1) << level;
    EXPECT_EQ(nodes.at(31).parent, -1);
    EXPECT_EQ(nodes.at(32).parent, 31);
    EXPECT_EQ(nodes.at(33).parent, 32);
    EXPECT_EQ(nodes.at(34).parent, 31);
    for (int i = 31; i <= 34; ++i)
        EXPECT_TRUE(nodes.at(i).skipped) << i;
    EXPECT_EQ(nodes.at(35).parent, -1);
    EXPECT_FALSE(nodes.at(35).skipped);
    EXPECT_FALSE(nodes.at(30).skipped);
}

TEST(N6Text, UnitsAndTheirPlaces)
{
    bool complete = false;
    // Each pair gives the length of one text unit, its two numbers added: 10 + 2 = 12, where the 2
    // stands for the line end. Lengths are not running totals, so 5 may follow 18.
    EXPECT_EQ(ReadN6TextUnits(u"(10 . 2) (16 . 2)\r\n(5 . 0)"_s, &complete), (QList<qint64>{12, 18, 5}));
    EXPECT_TRUE(complete);
    // Reading ends at the first pair that is not a number. The 8 that (4 . 4) would give is
    // dropped, because its place in the text would no longer be known.
    EXPECT_EQ(ReadN6TextUnits(u"(3 . 2) (x . 1) (4 . 4)"_s, &complete), (QList<qint64>{5}));
    EXPECT_FALSE(complete);
    EXPECT_EQ(ReadN6TextUnits(u"(3 . -2)"_s, &complete), QList<qint64>());
    EXPECT_FALSE(complete);

    // Plain text keeps the file's line ends in its count; the marks leave them out.
    RichTextDocument document;
    // In the file "Second" starts at 12, after 10 characters and CR LF, and "Third" at 19 after a
    // single LF. In the document each line end counts as one, so they start at 11 and 18.
    const N6TextMap plain = N6TextMap::fromPlainText(u"First line\r\nSecond\nThird"_s, &document);
    EXPECT_EQ(document.toPlainText(), u"First line\nSecond\nThird"_s);
    // From 5 to 14 ends two characters into "Second", and 11 + 2 gives 13. An end of 99 is cut
    // back to the end of the text. From 10 to 12 covers a line end alone and gives the empty span
    // 11 to 11.
    const struct {
        qint64 from, to;
        int start, end;
    } spans[] = {{0, 12, 0, 10}, {12, 19, 11, 17}, {5, 14, 5, 13}, {19, 24, 18, 23}, {19, 99, 18, 23}, {10, 12, 11, 11}};
    for (const auto &s : spans) {
        int start = -1;
        int end = -1;
        ASSERT_TRUE(plain.span(s.from, s.to, start, end)) << s.from;
        EXPECT_EQ(std::pair(start, end), std::pair(s.start, s.end)) << s.from << "-" << s.to;
    }
    int start = 0;
    int end = 0;
    // The text is 24 long, so 24 is already past its last character. A start there is refused,
    // while an end beyond the text was accepted above.
    EXPECT_FALSE(plain.span(24, 30, start, end));   // starts beyond the text

    // A document read from RTF counts CR LF for each paragraph end.
    const N6TextMap rich = N6TextMap::fromDocument(&document);
    EXPECT_EQ(rich.size(), 10 + 2 + 6 + 2 + 5);
    // Here "Second" is followed by two counted characters instead of one, so its unit runs from 12
    // to 20 and still gives 11 to 17.
    ASSERT_TRUE(rich.span(12, 20, start, end));
    EXPECT_EQ(std::pair(start, end), std::pair(11, 17));
}

class N6Import : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(m_work.isValid());
        // The folders are made beforehand because write() creates files but no folders.
        for (const char *folder : {"proj/Database/DocFiles", "proj/Database/DOCFACTS", "proj/Database/nodemems"})
            QDir().mkpath(path(QString::fromLatin1(folder)));
        write(u"proj/study.stp"_s, "N6");
    }

    // A failed assertion in here ends only this helper; the calling test goes on, with the failure
    // recorded.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }

    // Reads the project from the fixture's folder and writes into m_work, so repeated calls within
    // a test share one work folder. "Cy" is the coder the imported codings are signed with.
    ImportOutcome import() { return ImportN6(path(u"proj/study.stp"_s), m_work.path(), {u"Cy"_s, false}); }

    QTemporaryDir m_work;
};

TEST_F(N6Import, DocumentsIndexTreeMemosAndPassagesBecomeTheProject)
{
    // The names differ in case from those on disk (DOC2.RTF and doc2.rtf), so files must be found
    // without regard to case even where the file system is strict. "Doc Three" is listed twice,
    // and gone.txt is never written.
    write(u"proj/Database/docsys"_s, "Document system\r\n"
                                     "(\"Doc One\" \"doc1.txt\")\r\n"
                                     "(\"Doc Two\" \"DOC2.RTF\")\r\n"
                                     "(\"Doc Three\" \"doc3.txt\")\r\n"
                                     "(\"Doc Three\" \"doc3b.txt\")\r\n"
                                     "(\"Gone\" \"gone.txt\")\r\n");
    // The byte E9 is an é in the Western single-byte code page, and the text is expected back with
    // that letter.
    write(u"proj/Database/DocFiles/doc1.txt"_s, "First line\r\nSecond line here\r\nThird caf\xE9");
    write(u"proj/Database/DocFiles/doc2.rtf"_s, "{\\rtf1\\ansi Alpha beta\\par Gamma\\par}");
    write(u"proj/Database/DocFiles/doc3.txt"_s, "Only");
    write(u"proj/Database/DocFiles/doc3b.txt"_s, "Only again");
    // The lengths 12, 18 and 10 match the three lines with their CR LF; the last line has none.
    write(u"proj/Database/DOCFACTS/doc1.txt"_s, "(10 . 2) (16 . 2) (10 . 0)");
    write(u"proj/Database/DOCFACTS/DOC2.RTF"_s, "(10 . 2) (5 . 2)");
    write(u"proj/Database/DOCFACTS/doc3.txt"_s, "(4 . 0)");
    write(u"proj/Database/nodemems/MEMO1"_s, "Memo of the interviews.");
    // "Interviews" announces three children, which are the next three lines. "Free" comes after
    // the skipped branch and so stands at the top.
    write(u"proj/Database/INDEXSYS"_s,
          "Index system\r\n"
          "(\"Interviews\" \"All interviews\" \"memo1\") (\"Doc One\" (0 . 0)) 3)\r\n"
          "(\"Age\" \"\" \"\") (\"Doc One\" (1 . 2)) 0)\r\n"
          "(\"Work:life & more\" \"\" \"\") (\"Doc Two\" (0 . 0)) 0)\r\n"
          "(\"Age\" \"Years\" \"missing.memo\") (\"Doc One\" (2 . 1)) (\"Doc One\" (0 . 9)) 0)\r\n"
          "(\"Text Searches\" \"\" \"\") (\"Doc One\" (0 . 0)) 1)\r\n"
          "(\"Search result\" \"\" \"\") (\"Doc One\" (0 . 0)) 0)\r\n"
          "(\"Free\" \"\" \"\") (\"Doc Three\" (0 . 0)) (\"Nobody\" (0 . 0)) 0)\r\n");

    const ImportOutcome outcome = import();
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    QStringList fields;
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILE"_s, u"DOCUMENT"_s}));
    // Five documents are listed and one has no file, which leaves four cases. The two named "Doc
    // Three" share the value 3.
    ASSERT_EQ(cases.size(), 4);
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"FILE"_s),
              (QStringList{u"1 = 'Doc One'"_s, u"2 = 'Doc Two'"_s, u"3 = 'Doc Three'"_s}));
    QList<int> files;
    for (const OutsideProject::Case &c : cases)
        files << c.values.value(u"FILE"_s).toInt();
    EXPECT_EQ(files, (QList<int>{1, 2, 3, 3}));

    // A node with children and passages: a category and a code of its name beneath it; N6's own nodes
    // are left out with their children; a code at the top stays there.
    CodebookModel model;
    // A name that is already taken gets a number, as in Age_2, and the colon and ampersand become
    // underscores. The single code at the top comes before the category, although it is last in
    // the index.
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path(), &model),
              (QStringList{u"Free"_s, u"Interviews"_s, u"  Interviews_2"_s, u"  Age"_s, u"  Work_life _ more"_s,
                           u"  Age_2"_s}));
    // Counted from 0 as in the outline, this is Interviews_2: the definition and the memo go to
    // the code, joined by a line end.
    EXPECT_EQ(model.item(2).columns[DescriptionColumn], u"All interviews\r\nMemo of the interviews."_s);
    EXPECT_EQ(model.item(5).columns[DescriptionColumn], u"Years"_s);

    EXPECT_EQ(cases.at(0).documents.value(u"DOCUMENT"_s).text, u"First line\r\nSecond line here\r\nThird café"_s);
    // (0 . 0) is the first unit without its line end, and (1 . 2) runs from the second unit
    // through the third and keeps the line end between them. Age_2 marks nothing, because both of
    // its passages are refused.
    EXPECT_EQ(cases.at(0).documents.value(u"DOCUMENT"_s).codings,
              (QList<Coding>{{u"Interviews_2"_s, u"First line"_s}, {u"Age"_s, u"Second line here\r\nThird café"_s}}));
    EXPECT_EQ(cases.at(1).documents.value(u"DOCUMENT"_s).codings,
              (QList<Coding>{{u"Work_life _ more"_s, u"Alpha beta"_s}}));
    // A passage of a name listed twice goes to the first document of that name; the second stays
    // uncoded.
    EXPECT_EQ(cases.at(2).documents.value(u"DOCUMENT"_s).codings, (QList<Coding>{{u"Free"_s, u"Only"_s}}));
    EXPECT_TRUE(cases.at(3).documents.value(u"DOCUMENT"_s).codings.isEmpty());
    EXPECT_EQ(GetCodeInfo(cases.at(2).documents.value(u"DOCUMENT"_s).codings.first().name).coder, u"Cy"_s);

    // One report: the missing file and memo, a last unit before the first, a unit beyond the end, the
    // name listed twice, a passage of a document that is not there.
    const QString notes = outcome.notes.join(u'\n');
    // The six findings checked below and one further line; a report begins with a lead line of its
    // own.
    EXPECT_EQ(outcome.notes.size(), 7) << notes.toStdString();
    for (const QString &expected : {u"gone.txt"_s, u"missing.memo"_s, u"(2 . 1) of Doc One: its last unit"_s,
                                    u"(0 . 9) of Doc One: beyond the document's 3 units"_s,
                                    u"Doc Three is listed more than once"_s, u"(0 . 0) of Nobody"_s})
        EXPECT_TRUE(notes.contains(expected)) << expected.toStdString() << "\n" << notes.toStdString();

    QString skip;
    // The comparison comes last because it may be skipped, and by then all the other checks have
    // run.
    OutsideProject::expectPeersAgree(m_work.path(), path(u"peers"_s), u"DOCUMENT"_s, cases, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

TEST_F(N6Import, ADeepTreeReadsBackWholeAndAProjectWithoutDocumentsMakesNothing)
{
    EXPECT_FALSE(import().ok);   // no document list
    write(u"proj/Database/DOCSYS"_s, "Documents\n(\"D\" \"d.txt\")\n");
    // The list is there now but the file it names is not. The error must say which file, and the
    // work folder must stay empty.
    const ImportOutcome none = import();   // no file of a listed document
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.error.contains(u"d.txt"_s)) << none.error.toStdString();
    EXPECT_TRUE(QDir(m_work.path()).entryList(QDir::Files).isEmpty());

    write(u"proj/Database/DocFiles/d.txt"_s, "Text");
    write(u"proj/Database/DOCFACTS/d.txt"_s, "(4 . 0)");
    QByteArray index = "Index\n";
    // Only the deepest node has a passage. The others get an empty text for %2, which leaves two
    // spaces before the number, and the line must still be read.
    for (int level = 0; level < 31; ++level)
        index += QStringLiteral("(\"L%1\" \"\" \"\") %2 %3)\n")
                     .arg(level)
                     .arg(level == 30 ? QStringLiteral("(\"D\" (0 . 0))") : QString())
                     .arg(level < 30 ? 1 : 0)
                     .toUtf8();
    write(u"proj/Database/IndexSys"_s, index);
    const ImportOutcome outcome = import();
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.notes.isEmpty()) << outcome.notes.join(u'\n').toStdString();
    CodebookModel model;
    const QStringList outline = OutsideProject::codebookOutline(m_work.path(), &model);
    // No node has both children and passages, so none is split into a category and a code, and 31
    // lines remain.
    ASSERT_EQ(outline.size(), 31);
    // Each level is indented by two spaces, so the last of 30 levels below the top has 60.
    EXPECT_EQ(outline.last(), QString(60, u' ') + u"L30"_s);
    EXPECT_EQ(OutsideProject::readCases(m_work.path()).first().documents.value(u"DOCUMENT"_s).codings,
              (QList<Coding>{{u"L30"_s, u"Text"_s}}));
}

} // namespace
