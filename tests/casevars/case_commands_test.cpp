/*
 * Checks how cases are added to and deleted from a project's case table. The fixture starts with
 * one case; input() expands a few typed values into the full row list for AppendNewCase, while
 * wait() leaves document and memo texts as files in the folder named by that input. Pictures come
 * through the input's picture list and the global StoreNewCasePicture hook. Deleting is covered in
 * two steps: check marks spreading over a flat list of headings and cases, then DeleteCases on a
 * real table.
 */
#include "casevars/case_commands.h"
#include "platform/sidedb/side_schema.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/project_fixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// One field for each kind of value the tests need. The three BINARY fields are declared alike;
// SetUp marks one as a document and two as images through Decimals.
const QString kDefinitions = u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;SEX,I,4,0,NULL;AGE,I,4,0,NULL;"
                             u"SCORE,DOUBLE,8,2,NULL;OK,L,1,0,NULL;BORN,D,8,0,NULL;NOTE,M,10,0,NULL;"
                             u"DOC,BINARY,10,0;PIC,BINARY,10,0;PIC2,BINARY,10,0;"_s;

class NewCases : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable(kDefinitions);
        QString error;
        ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
        appendCase({{u"R3C_N0"_s, u"^CASE00001"_s}, {u"NAME"_s, u"first"_s}});
        // The variable list has to be loaded before labels and document kinds can be set on its
        // entries.
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        VariableList[VarIndex(u"SEX"_s)].ValueLabels = {u"1 = 'Male'"_s, u"2 = 'Female'"_s};
        FindVarInfo(u"DOC"_s)->Decimals = DocumentKindDocument;
        FindVarInfo(u"PIC"_s)->Decimals = DocumentKindImage;
        FindVarInfo(u"PIC2"_s)->Decimals = DocumentKindImage;
        StoreNewCasePicture = nullptr;
    }
    void TearDown() override
    {
        // Some tests install a lambda that captures a local variable by reference. Left in place,
        // it could be called by a later test after that variable is gone.
        StoreNewCasePicture = nullptr;
        ProjectFixture::TearDown();
    }

    // Gives a row for each table field except the id, in field order, empty unless typed names it.
    // If a name is typed twice the last value wins, and a name that is not in the table is dropped
    // without notice.
    NewCaseInput input(const QList<NewCaseRow> &typed)
    {
        NewCaseInput in;
        in.waitingFolder = path(QString());
        for (const QString &name : dm().Table1.fieldNames()) {
            if (name == u"R3C_N0"_s)
                continue;
            NewCaseRow row{name, QString()};
            for (const NewCaseRow &t : typed) {
                if (t.name == name)
                    row.value = t.value;
            }
            in.rows << row;
        }
        return in;
    }
    // Puts the text into the folder that input() passes as waitingFolder, so AppendNewCase finds
    // it although the row itself is empty.
    void wait(const QString &variable, const QByteArray &text)
    {
        ASSERT_TRUE(ProjectTest::writeBytes(WaitingFile(path(QString()), variable), text));
    }
};

TEST_F(NewCases, EachTypeIsWrittenByItsField)
{
    // A null expected value means that the field must stay null, not become 0 or a default date.
    // "Female" becomes 2 through the labels set in SetUp.
    struct Case { const char *name; QString variable; QString text; QVariant expected; };
    const Case cases[] = {
        {"label to code", u"SEX"_s, u"Female"_s, 2},
        {"number without label", u"AGE"_s, u"42"_s, 42},
        {"string as typed", u"NAME"_s, u"  Zo\u00eb "_s, u"  Zo\u00eb"_s},
        {"float", u"SCORE"_s, u"2.5"_s, 2.5},
        {"true", u"OK"_s, u"True"_s, true},
        {"false", u"OK"_s, u"False"_s, false},
        {"date", u"BORN"_s, QDate(2001, 2, 3).toString(ProgramShortDateFormat), QDate(2001, 2, 3)},
        {"empty number stays empty", u"AGE"_s, QString(), QVariant()},
        {"empty date stays empty", u"BORN"_s, QString(), QVariant()},
    };
    for (const Case &c : cases) {
        const NewCaseResult result = AppendNewCase(input({{c.variable, c.text}}));
        ASSERT_TRUE(result.appended) << c.name << result.error.toStdString();
        // AppendNewCase leaves the table on the case it has just added, so the value is read
        // without moving there first.
        const QVariant value = dm().Table1.value(c.variable);
        if (c.expected.isNull())
            EXPECT_TRUE(value.isNull()) << c.name;
        else if (c.expected.typeId() == QMetaType::QString)
            EXPECT_EQ(value.toString().trimmed(), c.expected.toString().trimmed()) << c.name;
        else
            EXPECT_EQ(value, c.expected) << c.name << value.toString().toStdString();
        // Every new case gets its id.
        EXPECT_FALSE(dm().Table1.asString(u"R3C_N0"_s).trimmed().isEmpty()) << c.name;
    }
}

TEST_F(NewCases, ARefusedValueAppendsNothingAndNamesTheVariable)
{
    struct Case { QString variable; QString text; };
    for (const Case &c : {Case{u"AGE"_s, u"forty"_s}, Case{u"SCORE"_s, u"1.2.3"_s}, Case{u"BORN"_s, u"yesterday"_s},
                          Case{u"SEX"_s, u"Unknown"_s}}) {
        wait(u"NOTE"_s, "waiting note");
        const int before = dm().Table1.recordCount();
        EXPECT_EQ(FirstRefusedRow(input({{c.variable, c.text}}).rows), c.variable);
        // NAME is valid and a memo is waiting, so there would be something to write. One refused
        // value must still stop the whole case, which is why the record count may not change.
        const NewCaseResult result = AppendNewCase(input({{u"NAME"_s, u"x"_s}, {c.variable, c.text}}));
        EXPECT_FALSE(result.appended) << c.variable.toStdString();
        EXPECT_TRUE(result.error.contains(c.variable)) << result.error.toStdString();
        EXPECT_EQ(dm().Table1.recordCount(), before);
    }
}

TEST_F(NewCases, NothingTypedGivesAnEmptyCaseWithAnId)
{
    const NewCaseResult result = AppendNewCase(input({}));
    ASSERT_TRUE(result.appended);
    EXPECT_EQ(dm().Table1.recordCount(), 2);
    // Record numbers start at 1: the fixture's case is 1 and the new one is 2.
    EXPECT_EQ(result.recordNumber, 2);
    EXPECT_EQ(dm().Table1.asString(u"R3C_N0"_s).trimmed().size(), 10);
    EXPECT_TRUE(dm().Table1.asString(u"NAME"_s).trimmed().isEmpty());
    EXPECT_TRUE(dm().Table1.value(u"SEX"_s).isNull());
}

TEST_F(NewCases, DocumentsAndMemosAreStoredAndTheirWaitingFilesGo)
{
    // The document carries a coding whose link lives under the first case.
    const QByteArray rtf = "{\\rtf1\\ansi {\\*\\bkmkstart Theme:1&Ann%^CODING001}coded{\\*\\bkmkend "
                           "Theme:1&Ann%^CODING001} text}";
    // The link and the bookmark in the document share the id ^CODING001.
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING001"_s, u"see there"_s));
    wait(u"DOC"_s, rtf);
    wait(u"NOTE"_s, "plain memo");
    const NewCaseResult result = AppendNewCase(input({}));
    ASSERT_TRUE(result.appended) << result.error.toStdString();
    EXPECT_TRUE(result.problems.isEmpty()) << result.problems.join(u'|').toStdString();
    // The document has to arrive byte for byte, with its bookmarks, not as plain text.
    EXPECT_EQ(dm().Table1.blob(dm().Table1.fieldIndex(u"DOC"_s)), rtf);
    EXPECT_EQ(dm().Table1.asString(u"NOTE"_s), u"plain memo"_s);
    // A file left behind would be taken up by the next new case that uses the same folder.
    EXPECT_FALSE(QFile::exists(WaitingFile(path(QString()), u"DOC"_s)));
    EXPECT_FALSE(QFile::exists(WaitingFile(path(QString()), u"NOTE"_s)));
    QStringList links;
    dm().RetrieveCaseLinks(links, true);
    EXPECT_EQ(links.size(), 1) << links.join(u'|').toStdString();
}

TEST_F(NewCases, TwoPictureVariablesEachGetTheirOwnPicture)
{
    QStringList stored;
    // Takes the place of the picture store and notes each file it is given. The key is the call
    // number times 11, so the first call returns IMG=11 and the second IMG=22, and the field
    // contents show which call filled them.
    StoreNewCasePicture = [&stored](const QString &file, QString *) {
        stored << file;
        return u"IMG=%1"_s.arg(stored.size() * 11);
    };
    NewCaseInput in = input({});
    SetWaitingPicture(in.pictures, u"PIC"_s, u"/a.png"_s);
    SetWaitingPicture(in.pictures, u"PIC2"_s, u"/b.jpg"_s);
    SetWaitingPicture(in.pictures, u"PIC"_s, u"/c.png"_s);   // chosen again: replaces
    // PIC was chosen first but now stands behind PIC2, so the list does not follow the field
    // order. The storing order checked below therefore comes from the fields.
    EXPECT_EQ(GraphicIndex(in.pictures, u"PIC"_s), 1);
    EXPECT_EQ(GraphicIndex(in.pictures, u"NONE"_s), -1);
    const NewCaseResult result = AppendNewCase(in);
    ASSERT_TRUE(result.appended);
    EXPECT_EQ(stored, QStringList({u"/c.png"_s, u"/b.jpg"_s}));   // in field order
    EXPECT_EQ(dm().Table1.blob(dm().Table1.fieldIndex(u"PIC2"_s)), QByteArray("IMG=22"));
    EXPECT_EQ(dm().Table1.blob(dm().Table1.fieldIndex(u"PIC"_s)), QByteArray("IMG=11"));

    // A picture the store refuses leaves the field empty, is reported, and the case is still written.
    StoreNewCasePicture = [](const QString &, QString *error) { *error = u"unreadable"_s; return QString(); };
    NewCaseInput refused = input({});
    SetWaitingPicture(refused.pictures, u"PIC"_s, u"/bad.png"_s);
    const NewCaseResult second = AppendNewCase(refused);
    ASSERT_TRUE(second.appended);
    // A refused picture goes into problems under its variable's name and does not stop the append,
    // unlike a refused typed value.
    EXPECT_EQ(second.problems, QStringList{u"PIC: unreadable"_s});
    EXPECT_TRUE(dm().Table1.blob(dm().Table1.fieldIndex(u"PIC"_s)).isEmpty());
}

// A tree item holds its parent's index (-1 at the top), whether it is a case, its record number
// and its check mark. Checking item 0 marks items 1 and 4, and through them cases 1, 2 and 3; item
// 6 reaches case 4 through item 7.
TEST(CaseChecks, HeadingsReachEveryCaseBelowThem)
{
    // Two grouping levels: A > (A1 > cases 1, 2), (A2 > case 3); B > (B1 > case 4).
    const QList<CaseCheckItem> tree = {
        {-1, false, 0, false}, {0, false, 0, false}, {1, true, 1, false}, {1, true, 2, false},
        {0, false, 0, false}, {4, true, 3, false}, {-1, false, 0, false}, {6, false, 0, false},
        {7, true, 4, false}};
    struct Case { const char *name; int item; bool state; QList<int> checked; };
    const Case cases[] = {
        {"top heading", 0, true, {1, 2, 3}},
        {"inner heading", 4, true, {3}},
        {"other top heading", 6, true, {4}},
        {"a case alone", 3, true, {2}},
    };
    for (const Case &c : cases) {
        QList<CaseCheckItem> items = tree;
        // The item's own mark is set first, because PropagateCheck hands the state it finds there
        // down to the items below.
        items[c.item].checked = c.state;
        PropagateCheck(items, c.item);
        EXPECT_EQ(CheckedCases(items), c.checked) << c.name;
        // Unchecking gives everything back.
        items[c.item].checked = false;
        PropagateCheck(items, c.item);
        EXPECT_TRUE(CheckedCases(items).isEmpty()) << c.name;
    }
    EXPECT_EQ(DeleteCasesCaption(3), u"Delete 3 cases"_s);
    // Position 5 lies beyond a count of 4 and gives 0, while position 3 still exists and is kept.
    EXPECT_EQ(RecordAfterDelete(5, 4), 0);
    EXPECT_EQ(RecordAfterDelete(3, 4), 3);
}

TEST_F(NewCases, DeletingCasesRemovesTheirPicturesAndPacks)
{
    // These keys match the IMG= numbers in the cases below, so each picture belongs to a case that
    // will be deleted.
    for (const qint64 key : {11, 22, 33}) {
        ASSERT_TRUE(dm().MMTable.append());
        dm().MMTable.setInteger(u"MMRandomKey"_s, key);
        ASSERT_TRUE(dm().MMTable.post());
    }
    appendCase({{u"NAME"_s, u"second"_s}, {u"PIC"_s, QByteArray("IMG=11\t1\t1")}});
    // This case uses two pictures, one with tab-separated values after the key and one with the
    // key alone. Both forms have to lead to the right picture entry.
    appendCase({{u"NAME"_s, u"third"_s}, {u"PIC"_s, QByteArray("IMG=22\t1\t1")}, {u"PIC2"_s, QByteArray("IMG=33")}});
    appendCase({{u"NAME"_s, u"fourth"_s}});
    ASSERT_TRUE(dm().StoreMiscData(MiscTypeWordIndex, u"index"_s));
    // Records 2 and 3 are "second" and "third"; the fixture's own case is record 1.
    const DeleteCasesResult result = DeleteCases({3, 2});
    EXPECT_EQ(result.deleted, 2) << result.error.toStdString();
    EXPECT_EQ(dm().Table1.recordCount(), 2);
    // Packing closes the gap, so "fourth" moves from record 4 to record 2.
    ASSERT_TRUE(dm().Table1.gotoRecord(2));
    EXPECT_EQ(dm().Table1.asString(u"NAME"_s), u"fourth"_s);
    EXPECT_FALSE(FastBrowsingMode);
    // The pictures are counted through a separately opened table, which shows what is really left
    // in the database.
    SideTable table;
    ASSERT_TRUE(table.open(dm().DB1, SideTables::MM));
    int pictures = 0;
    for (table.first(); !table.eof(); table.next())
        ++pictures;
    EXPECT_EQ(pictures, 0);
    // The stored word index has to go along with the deleted cases.
    EXPECT_TRUE(dm().GetMiscData(MiscTypeWordIndex).isEmpty());
}

} // namespace
