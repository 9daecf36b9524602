// The comment list without a window: the commented codings of a document and of a picture, memo types
// (also of marks written without a memo part), the coder's rights, and the scan over a case table.

#include "analysis/comment_list.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/coding_marks.h"
#include "store/coding/comment_marks.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests the listing of commented codings at three levels: one document or one picture's area
// lines, a scan over a table of cases, and the window for a project without comments. One helper
// builds the mark names, which are placed over fixed character ranges of this text and read back
// as rows of code, coder, text, memo type and comment. The scan tests store such documents as RTF
// in a temporary table, then give the scan that table and callbacks for case descriptions and
// picture areas. Ranges count from 0 and exclude their end, so 6 to 16 is "beta gamma"; changing
// the text shifts them.
const QString Text = u"Alpha beta gamma delta epsilon"_s;

// A name as the main window's coding commands write it, memo type and comment given.
QString commented(const QString &code, int memoType, const QString &comment, const QString &coder = u"Tulip"_s)
{
    // The last argument is the same on every call, so two marks in one document differ only by
    // code, coder, memo type or comment.
    return CommentedMarkName(NewCodingMarkName(code, u"45000"_s, coder, u"^A00000001"_s), comment, memoType);
}

// One mark name and the row it must give. When listed is false no row is expected, and memoType
// and comment are not compared.
struct MemoCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char *name;
    QString mark;
    bool listed;
    int memoType;
    QString comment;
};

// GoogleTest finds this through the namespace of MemoCase; without it a failing case would be
// printed as raw bytes.
void PrintTo(const MemoCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommentRowTest : public testing::TestWithParam<MemoCase> {};

TEST_P(CommentRowTest, ListsCommentedCodingsWithTheirMemoType)
{
    const MemoCase &c = GetParam();
    RichTextDocument document;
    document.setPlainText(Text);
    document.insertMarks(MarkKind::Bookmark, {{6, 16, c.mark}});
    const QList<CommentRow> rows = DocumentComments(&document, u"Tulip"_s, true);
    // This has to be an ASSERT: rows.at(0) below would be out of range on an empty list.
    ASSERT_EQ(rows.size(), c.listed ? 1 : 0);
    if (!c.listed)
        return;
    EXPECT_EQ(rows.at(0).memoType, c.memoType);
    EXPECT_EQ(rows.at(0).comment, c.comment);
    EXPECT_EQ(rows.at(0).code, u"A"_s);
    EXPECT_EQ(rows.at(0).coder, u"Tulip"_s);
    EXPECT_EQ(rows.at(0).text, u"beta gamma"_s);
    EXPECT_EQ(rows.at(0).markName, c.mark);
}

// A row depends on the comment, not on the memo type: "blank_comment" has type 3 but only spaces
// as its comment, and gives no row.
INSTANTIATE_TEST_SUITE_P(
    CommentList, CommentRowTest,
    testing::Values(MemoCase{"type0", commented(u"A"_s, 0, u"first"_s), true, 0, u"first"_s},
                    MemoCase{"type1", commented(u"A"_s, 1, u"keep"_s), true, 1, u"keep"_s},
                    MemoCase{"type2", commented(u"A"_s, 2, u"discuss"_s), true, 2, u"discuss"_s},
                    MemoCase{"type3", commented(u"A"_s, 3, u"review"_s), true, 3, u"review"_s},
                    MemoCase{"type4", commented(u"A"_s, 4, u"warn"_s), true, 4, u"warn"_s},
                    MemoCase{"type5", commented(u"A"_s, 5, u"misc"_s), true, 5, u"misc"_s},
                    MemoCase{"multi_line", commented(u"A"_s, 2, u"one\r\ntwo"_s), true, 2, u"one\r\ntwo"_s},
                    // An importer writes no memo part: the coding has the default type, not none.
                    MemoCase{"no_memo_part",
                             CodingMarkNameWithoutMemo(u"A"_s, u"45000"_s, u"Tulip"_s, u"^B00000001"_s, u"imported"_s),
                             true, 0, u"imported"_s},
                    MemoCase{"no_comment", NewCodingMarkName(u"A"_s, u"45000"_s, u"Tulip"_s, u"^C00000001"_s), false,
                             0, QString()},
                    MemoCase{"blank_comment", commented(u"A"_s, 3, u"   "_s), false, 0, QString()},
                    MemoCase{"not_a_coding", u"plain bookmark"_s, false, 0, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CommentListTest, OtherCodersCommentsNeedTheRight)
{
    RichTextDocument document;
    document.setPlainText(Text);
    // The joined coder name Rose+Tulip counts as Tulip's too. Without the right to see others,
    // only the coding by Rose alone drops out, which leaves 2 of 3.
    document.insertMarks(MarkKind::Bookmark, {{0, 5, commented(u"A"_s, 1, u"mine"_s, u"Tulip"_s)},
                                              {6, 10, commented(u"B"_s, 2, u"theirs"_s, u"Rose"_s)},
                                              {11, 16, commented(u"C"_s, 0, u"ours"_s, u"Rose+Tulip"_s)}});
    QStringList seen;
    for (const CommentRow &row : DocumentComments(&document, u"Tulip"_s, false))
        seen.append(row.comment);
    EXPECT_EQ(seen, (QStringList{u"mine"_s, u"ours"_s}));
    EXPECT_EQ(DocumentComments(&document, u"Tulip"_s, true).size(), 3);
    // The same rule applied to the names found in the written RTF, without a document model: again
    // 2.
    EXPECT_EQ(StoredCommentedNames(WriteRtf(&document), u"Tulip"_s, false).size(), 2);
}

TEST(CommentListTest, NestedCodingsKeepTheirOwnTextAndAreaCommentsComeFromTheLines)
{
    RichTextDocument document;
    document.setPlainText(Text);
    // The inner range 6 to 10 lies inside the outer 0 to 16. Each row takes its text from its own
    // range, so the outer text still includes "beta".
    document.insertMarks(MarkKind::Bookmark, {{0, 16, commented(u"Outer"_s, 0, u"outer"_s)},
                                              {6, 10, commented(u"Inner"_s, 4, u"inner"_s)}});
    const QList<CommentRow> rows = DocumentComments(&document, u"Tulip"_s, true);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).text, u"Alpha beta gamma"_s) << "the inner coding's objects are left out";
    EXPECT_EQ(rows.at(1).text, u"beta"_s);

    // Four lines give one row. The comment of P stands between U+00A6 and U+00A0 and is returned
    // without either sign; Q has nothing after U+00A6, and the first and last lines describe no
    // area.
    const QStringList lines{u"7\t200\t100"_s, u"[0,0,100,50] P:45000&Tulip%^3\u00A6seen\u00A0"_s,
                            u"[5,5,10,10] Q:45000&Tulip%^4\u00A6"_s, u"garbage"_s};
    const QList<CommentRow> areas = PictureComments(lines, u"Tulip"_s, true);
    ASSERT_EQ(areas.size(), 1);
    EXPECT_TRUE(areas.at(0).picture);
    EXPECT_EQ(areas.at(0).code, u"P"_s);
    EXPECT_EQ(areas.at(0).comment, u"seen"_s);
    EXPECT_EQ(areas.at(0).memoType, 0);
}

TEST(CommentListTest, LocatorsGoBackToTheirCoding)
{
    CommentRow row;
    row.record = 12;
    row.variable = u"DOC"_s;
    row.markName = commented(u"A"_s, 2, u"x"_s);
    const CommentLocation location = ParseCommentLocator(CommentLocator(row));
    EXPECT_EQ(location.record, 12);
    EXPECT_EQ(location.variable, u"DOC"_s);
    EXPECT_EQ(location.markName, row.markName);
    // The record comes first, before a tab. A first part that is not a number, or an empty
    // locator, gives record 0, which belongs to no case because records count from 1.
    EXPECT_EQ(ParseCommentLocator(u"x\tDOC\tA"_s).record, 0);
    EXPECT_EQ(ParseCommentLocator(QString()).record, 0);
}

// Gives each test a new table in a temporary folder. Members are destroyed in reverse order, so
// the table goes before the folder that holds its file.
class CommentScanTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath(u"cases.dbf"_s);
        QString error;
        ASSERT_TRUE(CreateTable(file, u"NAME,C,20,0,NULL;DOC,BINARY,10,0;PIC,BINARY,10,0;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_table.open(file));
    }

    // Appends and posts one case, so record numbers follow the order of the calls. An empty mark
    // list still stores a document, one without codings. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void addCase(const QString &name, const QList<MarkPlacement> &marks, const QString &picture = QString())
    {
        ASSERT_TRUE(m_table.append());
        ASSERT_TRUE(m_table.setAsString(u"NAME"_s, name));
        RichTextDocument document;
        document.setPlainText(Text);
        document.insertMarks(MarkKind::Bookmark, marks);
        ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
        if (!picture.isEmpty()) {
            ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"PIC"_s), picture.toUtf8()));
        }
        ASSERT_TRUE(m_table.post());
    }

    CommentScanSetup setup()
    {
        CommentScanSetup s;
        s.table = &m_table;
        // The flag is true for a field that holds a picture reference instead of a document.
        s.documents = {{u"DOC"_s, false}, {u"PIC"_s, true}};
        s.coder = u"Tulip"_s;
        // Reads the table's current record, so the scan must still stand on the case when it asks
        // for the description.
        s.describeCase = [this] { return m_table.asString(u"NAME"_s).trimmed(); };
        s.readAreas = [](const QString &reference) -> QStringList {
            if (reference.startsWith(u"IMG=7"_s))
                return {u"7\t200\t100"_s, u"[0,0,100,50] P:45000&Tulip%^3\u00A6on the picture\u00A0"_s};
            return {};
        };
        return s;
    }

    StateScope m_state;
    QTemporaryDir m_dir;
    DbfTable m_table;
};

TEST_F(CommentScanTest, ListsEveryCommentOfTheProjectWithItsCaseAndReadsOnlyCommentedDocuments)
{
    // The second coding has no comment and must give no row, although its document is read for the
    // sake of the first.
    addCase(u"first"_s, {{0, 5, commented(u"A"_s, 1, u"one"_s)}, {6, 10, commented(u"B"_s, 0, QString())}});
    addCase(u"plain"_s, {{6, 10, commented(u"B"_s, 0, QString())}});
    addCase(u"none"_s, {});
    addCase(u"third"_s, {{11, 16, commented(u"C"_s, 5, u"three"_s)}}, u"IMG=7\t200\t100"_s);
    // Neither the first nor the last record, so a scan that rewinds the table or leaves it at its
    // end is noticed.
    ASSERT_TRUE(m_table.gotoRecord(2));

    const CommentScanResult result = ScanComments(setup());
    // Rows come by case, then by field in the setup's order: DOC of record 1, DOC of record 4, PIC
    // of record 4.
    ASSERT_EQ(result.rows.size(), 3);
    EXPECT_EQ(result.documentsRead, 2) << "documents without a comment are never read whole";
    EXPECT_EQ(m_table.recordNumber(), 2) << "the current case is put back";
    const CommentRow &first = result.rows.at(0);
    EXPECT_EQ(first.caseDescription, u"first"_s);
    EXPECT_EQ(first.record, 1);
    EXPECT_EQ(first.variable, u"DOC"_s);
    EXPECT_EQ(first.text, u"Alpha"_s);
    EXPECT_EQ(result.rows.at(1).record, 4);
    EXPECT_EQ(result.rows.at(1).comment, u"three"_s);
    EXPECT_EQ(result.rows.at(2).variable, u"PIC"_s);
    EXPECT_EQ(result.rows.at(2).imageReference, u"IMG=7\t200\t100"_s);
    // Ascending and not in row order: the rows themselves have types 1, 5 and 0.
    EXPECT_EQ(MemoTypesPresent(result.rows), (QList<int>{0, 1, 5}));
}

TEST_F(CommentScanTest, AProjectWithoutCommentsGivesNoRowsAndStopEndsTheScan)
{
    addCase(u"a"_s, {{0, 5, commented(u"A"_s, 0, QString())}});
    addCase(u"b"_s, {{0, 5, commented(u"A"_s, 2, u"late"_s)}});
    CommentScanSetup s = setup();
    s.documents = {{u"DOC"_s, false}};
    // Goes on while done is 0 and stops from 1. Only the second case has a comment, so an empty
    // result shows that the scan ended before listing it.
    s.progress = [](int done, int) { return done < 1; };
    const CommentScanResult stopped = ScanComments(s);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.rows.isEmpty());

    // Cleared so that the next empty result comes from the null table and not from a stop.
    s.progress = nullptr;
    s.table = nullptr;
    EXPECT_TRUE(ScanComments(s).rows.isEmpty());
}

} // namespace

#include "analysis/forms/comment_list_window.h"
#include "stand_in_main_window.h"

#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// An open project without comments, the stand-in main window over it.
class CommentListWindowTest : public StandInWindowTest
{
protected:
    StateScope m_state;
};

TEST_F(CommentListWindowTest, AProjectWithoutCommentsShowsOneEmptyRowAndSaysSo)
{
    TCommentListDlg window;
    window.show();
    EXPECT_EQ(window.windowTitle(), u"Comment list (0 comment)"_s);
    auto *types = window.findChild<QComboBox *>(u"MemoType"_s);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->count(), 1);
    EXPECT_EQ(types->itemText(0), u"All comments"_s);
    const QAbstractItemModel *rows = window.HitGrid->model();
    // The model keeps one blank row when there is nothing to list, so its row count is not the
    // number of comments; the window title gives that.
    ASSERT_EQ(rows->rowCount(), 1);
    for (int column = 0; column < rows->columnCount(); ++column)
        EXPECT_TRUE(rows->index(0, column).data().toString().isEmpty()) << column;
    // The empty row is no comment: "Edit current memo" on it does nothing.
    window.HitGrid->setCurrentIndex(rows->index(0, TCommentListDlg::CommentColumn));
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(window.windowTitle(), u"Comment list (0 comment)"_s);
    window.close();
}

} // namespace
