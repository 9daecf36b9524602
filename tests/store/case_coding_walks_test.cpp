// The walks over every case's codings: reading coding names, counting and changing the codings of codes
// in documents and pictures, with a stopped walk and a case that cannot be written.

#include "store/coding/case_coding_walks.h"

#include "project_fixture.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "store/coding/code_change.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/project/case_table_schema.h"
#include "store/project/variables.h"

#include "support/test_environment.h"

#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// Builds the name of a text coding: the code, a fixed middle part, the id, "-000" and a closing
// BrokenBar. The id keeps two codings of one code apart, so tests give each coding of a document
// its own.
QString coding(const QString &code, const QString &id)
{
    return code + u":45000&Tulip%^"_s + id + u"-000"_s + QString(Marker::BrokenBar);
}

// Same name without the closing BrokenBar, the form that comes back from the area lines of a
// picture.
QString area(const QString &code, const QString &id)
{
    return code + u":45000&Tulip%^"_s + id + u"-000"_s;
}

// Single spaces between the words matter: codedDocument() splits at them and counts one character
// for each. Five words allow at most five names.
const QString Text = u"Alpha beta gamma delta epsilon."_s;

// The text with each named coding over its own word (the first name over the first word, ...).
QByteArray codedDocument(const QStringList &names)
{
    RichTextDocument document;
    document.setPlainText(Text);
    const QStringList words = Text.split(u' ');
    // From the last word back, so that the positions before stay.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        // Start of word i: the lengths of the words before it plus one space each. For i = 2 that
        // is (5 + 1) + (4 + 1) = 11, where "gamma" begins.
        int from = 0;
        for (qsizetype w = 0; w < i; ++w)
            from += int(words.at(w).size()) + 1;
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        // KeepAnchor leaves the anchor at the start of the word, so the mark spans the whole word
        // and not a single point.
        cursor.setPosition(from + int(words.at(i).size()), QTextCursor::KeepAnchor);
        document.insertMark(cursor, MarkKind::Bookmark, names.at(i));
    }
    return WriteRtf(&document);
}

// Sorted, so that tests compare which marks are there and not their order in the document;
// expected lists have to be sorted too.
QStringList markNames(const QByteArray &rtf)
{
    QStringList names;
    GetBookmarkNames(rtf, names);
    names.sort();
    return names;
}

// Gives the text without the object replacement characters, which Qt puts into plain text for
// embedded objects, so that it can be compared with Text. An incomplete read fails the test but
// still returns what was read.
QString plainText(const QByteArray &rtf)
{
    RichTextDocument document;
    EXPECT_TRUE(ReadRtf(rtf, &document).complete);
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
}

// Gives each test a case table with a memo (NOTE) and two binary variables (DOC, PIC), plus the
// rows in which pictures keep their areas. PIC itself holds a reference to such a row, so a
// picture's codings are changed outside the case table.
class CaseCodingWalks : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable(u"R3C_N0,C,10,0,NULL;ROLE,I,4,0,NULL;NOTE,M,10,0,NULL;DOC,BINARY,10,0;PIC,BINARY,10,0;"_s);
        QString error;
        // Has to come before the next line: the picture rows work on DB1, which is opened here.
        ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
        m_pictures = std::make_unique<ImageRows>(dm().DB1, dm().MMTable);
    }

    DbfTable &cases() { return dm().Table1; }

    // A case of the role with its document and, when lines are given, a picture with those area lines.
    void addCase(int role, const QByteArray &doc, const QStringList &areaLines = {})
    {
        QString reference;
        // Without area lines the reference stays empty and the case gets an empty PIC value. A
        // failed ASSERT below leaves this helper but not the test, and the case is then not
        // appended.
        if (!areaLines.isEmpty()) {
            ASSERT_TRUE(m_pictures->AppendMMFile(TestDataFolder() + u"/pictures/four_colours.png"_s, reference));
            ASSERT_TRUE(m_pictures->Locate(reference));
            // The first info line belongs to the picture itself and is kept; the area lines follow
            // it. storedAreaMarks() drops that first line again.
            ASSERT_TRUE(m_pictures->SetInfoLines(QStringList{m_pictures->InfoLines().value(0)} + areaLines));
        }
        appendCase({{u"ROLE"_s, role}, {u"DOC"_s, doc}, {u"PIC"_s, reference.toUtf8()}});
    }

    // The variables the document list names, once the structure is read.
    QList<CodingVariable> variables()
    {
        EXPECT_TRUE(LoadVarStructure(cases()));
        // The kinds are set by hand so that they do not depend on what the current case holds: a
        // case may have an empty picture.
        FindVarInfo(u"DOC"_s)->Decimals = DocumentKindDocument;
        FindVarInfo(u"PIC"_s)->Decimals = DocumentKindImage;
        return CodingVariablesOf(cases(), {u"NOTE"_s, u"DOC"_s, u"PIC"_s, u"ABSENT"_s});
    }

    // Reads by record number and leaves that record current, so a test that checks the position
    // afterwards must do so before calling this.
    QByteArray storedDocument(int record)
    {
        EXPECT_TRUE(cases().gotoRecord(record));
        return cases().blob(cases().fieldIndex(u"DOC"_s));
    }

    // Follows the reference in PIC to the picture's info text, drops the picture's own first line
    // and turns the area lines into their mark names, sorted. It moves the current record as
    // storedDocument() does.
    QStringList storedAreaMarks(int record)
    {
        EXPECT_TRUE(cases().gotoRecord(record));
        QStringList lines = SplitInfoText(m_pictures->ReadAreas(cases().asString(cases().fieldIndex(u"PIC"_s))));
        lines.removeFirst();
        GBookmarkGetList(lines);
        lines.sort();
        return lines;
    }

    // Owned by the fixture; the walks get a plain pointer, which may be null when no pictures are
    // to be read.
    std::unique_ptr<ImageRows> m_pictures;
};

TEST_F(CaseCodingWalks, OnlyTheBinaryVariablesHoldCodingsAndPicturesAreToldApart)
{
    addCase(1, codedDocument({}));
    // Four names are asked for; the memo NOTE and the unknown ABSENT drop out. The last member
    // tells a picture (true) from a document (false).
    EXPECT_EQ(variables(), (QList<CodingVariable>{{cases().fieldIndex(u"DOC"_s), u"DOC"_s, false},
                                                   {cases().fieldIndex(u"PIC"_s), u"PIC"_s, true}}));
}

TEST_F(CaseCodingWalks, ARenameReachesEveryCodingOfEveryCaseWhateverTheFilter)
{
    const QString s1 = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    const QString s2 = coding(u"Stress"_s, u"BBBBBBBBB"_s);
    const QString w1 = coding(u"Work"_s, u"CCCCCCCCC"_s);
    // A code whose name begins like the old one is another code.
    const QString x1 = coding(u"Stressful"_s, u"DDDDDDDDD"_s);
    addCase(1, codedDocument({s1, w1, s2}), {AreaCodingLine({1, 1, 2, 2}, area(u"Stress"_s, u"EEEEEEEEE"_s)),
                                             AreaCodingLine({0, 0, 1, 1}, area(u"Work"_s, u"FFFFFFFFF"_s))});
    addCase(2, codedDocument({x1, s1}));
    addCase(1, codedDocument({}));
    const QList<CodingVariable> list = variables();
    // The filter hides case 2, the list's order is by role and case 3 is current: all come back.
    ASSERT_TRUE(cases().createOrder(u"MAIN"_s, u"STR(ROLE)"_s));
    ASSERT_TRUE(cases().setActiveOrder(u"MAIN"_s));
    ASSERT_TRUE(cases().setFilter(u"ROLE = 1"_s));
    ASSERT_TRUE(cases().setFiltered(true));
    ASSERT_TRUE(cases().gotoRecord(3));
    const QByteArray untouched = storedDocument(3);
    ASSERT_TRUE(cases().gotoRecord(3));

    const CodeChange rename(u"Stress"_s, u"Tension"_s);
    const CodingCount count = CountChangedCodings(cases(), m_pictures.get(), list, rename);
    // Two codings and one area in case 1 and one coding in case 2, which the filter hides.
    // "Stressful" and "Work" do not count.
    EXPECT_EQ(count.codings, 4);
    EXPECT_FALSE(count.stopped);

    QList<int> progress;
    // Called after each case with the number done; the total is 3 although the filter shows two
    // cases. Returning true lets the walk go on.
    const CodeChangeWalk walk = ChangeCodesOverCases(cases(), m_pictures.get(), list, rename, [&](int done, int total) {
        EXPECT_EQ(total, 3);
        progress.append(done);
        return true;
    });
    EXPECT_TRUE(walk.ok);
    EXPECT_FALSE(walk.stopped);
    EXPECT_EQ(walk.changedCodings, 4);
    // Counts documents changed, not codings: case 1 has two renamed codings but is one document,
    // and case 3 has none to rename.
    EXPECT_EQ(walk.documents, 2);
    EXPECT_EQ(walk.pictures, 1);
    EXPECT_TRUE(walk.unreadable.isEmpty());
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));
    // The walk has to put back the filter, the order and the current record. This is checked
    // before storedDocument() moves the record.
    EXPECT_TRUE(cases().isFiltered());
    EXPECT_EQ(cases().activeOrder(), u"MAIN"_s);
    EXPECT_EQ(cases().recordNumber(), 3);

    QStringList expected1 = {rename.renamedMark(s1), rename.renamedMark(s2), w1};
    expected1.sort();
    EXPECT_EQ(markNames(storedDocument(1)), expected1);
    QStringList expected2 = {x1, rename.renamedMark(s1)};
    expected2.sort();
    EXPECT_EQ(markNames(storedDocument(2)), expected2);
    // Compared byte for byte: a document without the code must not come back in a newly written
    // form.
    EXPECT_EQ(storedDocument(3), untouched);
    QStringList areas = {u"Tension:45000&Tulip%^EEEEEEEEE-000"_s, area(u"Work"_s, u"FFFFFFFFF"_s)};
    areas.sort();
    EXPECT_EQ(storedAreaMarks(1), areas);
    // A second count finds nothing under the old name, in documents or in picture areas.
    EXPECT_EQ(CountChangedCodings(cases(), m_pictures.get(), list, rename).codings, 0);
}

TEST_F(CaseCodingWalks, DeletingAListOfCodesKeepsTheTextUnlessAskedAndSkipsAnUnreadableDocument)
{
    const QString s1 = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    const QString w1 = coding(u"Work"_s, u"CCCCCCCCC"_s);
    const QString k1 = coding(u"Kept"_s, u"KKKKKKKKK"_s);
    addCase(1, codedDocument({s1, k1, w1}));
    QByteArray broken = codedDocument({s1});
    broken.chop(3);   // the closing braces are missing: the document cannot be read whole
    addCase(1, broken);
    addCase(1, codedDocument({w1}));
    const QList<CodingVariable> list = variables();

    // An empty new name means deletion, and CodeListArgument() packs several codes into one
    // change. The third argument is left out here, so the coded text stays.
    const CodeChangeWalk walk = ChangeCodesOverCases(cases(), m_pictures.get(), list,
                                                     CodeChange(CodeListArgument({u"Stress"_s, u"Work"_s}), QString()));
    EXPECT_TRUE(walk.ok);
    // "Stress" and "Work" in case 1 and "Work" in case 3. The coding in the broken case 2 is not
    // counted; that case is listed as unreadable and does not make the walk fail.
    EXPECT_EQ(walk.changedCodings, 3);
    EXPECT_EQ(walk.documents, 2);
    EXPECT_EQ(walk.unreadable, (QList<CasePlace>{{2, u"DOC"_s}}));
    EXPECT_EQ(markNames(storedDocument(1)), QStringList{k1});
    EXPECT_EQ(plainText(storedDocument(1)), Text);
    EXPECT_EQ(storedDocument(2), broken);
    EXPECT_TRUE(markNames(storedDocument(3)).isEmpty());

    // With the text: the coded words go, the others stay.
    addCase(1, codedDocument({s1, k1}));
    // The walk goes over all four cases, but cases 1 and 3 have lost their "Stress" codings and
    // case 2 still cannot be read, so one change is left, in case 4.
    const CodeChangeWalk withText = ChangeCodesOverCases(cases(), m_pictures.get(), list,
                                                         CodeChange(u"Stress"_s, QString(), true));
    EXPECT_EQ(withText.changedCodings, 1);
    EXPECT_EQ(markNames(storedDocument(4)), QStringList{k1});
    EXPECT_FALSE(plainText(storedDocument(4)).contains(u"Alpha"_s));
    EXPECT_TRUE(plainText(storedDocument(4)).contains(u"beta"_s));
}

TEST_F(CaseCodingWalks, AStoppedWalkSaysWhatItChangedAndLeavesTheRestAsItWas)
{
    const QString s1 = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    for (int i = 0; i < 3; ++i)
        addCase(1, codedDocument({s1}));
    const QList<CodingVariable> list = variables();
    const CodeChange rename(u"Stress"_s, u"Tension"_s);
    // The callback returns false once one case is done (1 < 1), so case 1 is already written when
    // the walk stops. Stopping is not a failure: ok stays true, and the change made is not taken
    // back.
    const CodeChangeWalk walk = ChangeCodesOverCases(cases(), m_pictures.get(), list, rename,
                                                     [](int done, int) { return done < 1; });
    EXPECT_TRUE(walk.ok);
    EXPECT_TRUE(walk.stopped);
    EXPECT_EQ(walk.changedCodings, 1);
    EXPECT_EQ(markNames(storedDocument(1)), QStringList{rename.renamedMark(s1)});
    EXPECT_EQ(markNames(storedDocument(2)), QStringList{s1});
    EXPECT_EQ(markNames(storedDocument(3)), QStringList{s1});

    // Case 1 was renamed above and adds nothing; after case 2 the callback gets 2, and 2 < 2 ends
    // the count.
    const CodingCount count = CountChangedCodings(cases(), m_pictures.get(), list, rename,
                                                  [](int done, int) { return done < 2; });
    EXPECT_TRUE(count.stopped);
    EXPECT_EQ(count.codings, 1);   // case 2 only: case 3 was not reached
}

TEST_F(CaseCodingWalks, ACaseThatCannotBeWrittenEndsTheWalkAndIsNamed)
{
    const QString s1 = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    addCase(1, codedDocument({}));
    addCase(1, codedDocument({s1}));
    addCase(1, codedDocument({s1}));
    const QList<CodingVariable> list = variables();
    const QByteArray before = storedDocument(2);
    ASSERT_TRUE(cases().close());
    // Opened read-only, the table still reads but refuses the write. The list made before stays
    // usable, since the fields are the same.
    ASSERT_TRUE(cases().open(DataFile, DbfTable::OpenMode::ReadOnly));

    int visited = 0;
    // A rename and a deletion both have to report the failure the same way.
    for (const CodeChange &change : {CodeChange(u"Stress"_s, u"Tension"_s), CodeChange(u"Stress"_s, QString())}) {
        const CodeChangeWalk walk = ChangeCodesOverCases(cases(), m_pictures.get(), list, change, [&](int, int) {
            ++visited;
            return true;
        });
        EXPECT_FALSE(walk.ok);
        // Case 1 has no codings, so nothing is written there and the refusal first shows at case
        // 2, whose coding must not be counted as changed.
        EXPECT_EQ(walk.failedRecord, 2);
        EXPECT_FALSE(walk.error.isEmpty());
        EXPECT_EQ(walk.changedCodings, 0);
        EXPECT_EQ(walk.documents, 0);
        EXPECT_EQ(storedDocument(2), before);
        // The failed case must not be left in an open edit.
        EXPECT_EQ(cases().state(), DbfTable::State::Browse);
    }
    EXPECT_EQ(visited, 2);   // case 1 of each walk; case 2 failed, case 3 was not reached
}

TEST_F(CaseCodingWalks, CodingNamesAreReadFromTheCasesTheFilterShows)
{
    const QString s1 = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    const QString w1 = coding(u"Work"_s, u"CCCCCCCCC"_s);
    addCase(1, codedDocument({s1, w1}), {AreaCodingLine({1, 1, 2, 2}, area(u"Plan"_s, u"EEEEEEEEE"_s))});
    addCase(2, codedDocument({s1}));
    addCase(1, codedDocument({w1}));
    variables();   // reads the structure: which variable is a picture
    ASSERT_TRUE(cases().setFilter(u"ROLE = 1"_s));
    ASSERT_TRUE(cases().setFiltered(true));

    QList<std::pair<int, QStringList>> seen;
    // The place handed over counts the cases the filter shows and is not the record number: record
    // 3 arrives as place 2. ABSENT leads to no call, while an empty picture gives a call with an
    // empty list.
    const CaseTableWalk walk = ReadCodingNamesOverCases(cases(), m_pictures.get(), {u"DOC"_s, u"PIC"_s, u"ABSENT"_s},
                                                        [&](int place, QStringList names) {
                                                            names.sort();
                                                            seen.append({place, names});
                                                        });
    EXPECT_EQ(walk.done, 2);
    QStringList first = {s1, w1};
    first.sort();
    const QList<std::pair<int, QStringList>> expected = {
        {1, first}, {1, {area(u"Plan"_s, u"EEEEEEEEE"_s)}}, {2, {w1}}, {2, {}}};
    EXPECT_EQ(seen, expected);
    // Without the picture rows a picture gives no names.
    ASSERT_TRUE(cases().first());
    // The first case does have a coded area in its picture, so the empty result comes from the
    // missing rows. A number field such as ROLE gives no names either.
    EXPECT_TRUE(CodingNamesOf(cases(), cases().fieldIndex(u"PIC"_s), nullptr).isEmpty());
    EXPECT_TRUE(CodingNamesOf(cases(), cases().fieldIndex(u"ROLE"_s), m_pictures.get()).isEmpty());
}

} // namespace
