// The Coding Table over a case table made here, with a stand-in for the main window: hits loaded with
// the codings on their spans, codes dropped onto rows and removed (names with "(" too), comments, the
// tree's check boxes, one confirmation that counts what Apply changes, closing with changes pending,
// the row filter and a hit that is no longer there.

#include "analysis/forms/coding_table_window.h"

#include "analysis/coding_table_order.h"
#include "analysis/forms/row_filter_dialog.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/coding_marks.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"

#include "stand_in_main_window.h"
#include "support/drop_events.h"
#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class CodingTableWindow : public StandInWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base class only ends its own SetUp, so it is checked for here
        // before codes are added to a project that may not be there.
        StandInWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // "Pay (net)" holds a parenthesis on purpose: the codes column also writes relations in
        // parentheses, as in "(includes Work)", and the two must not be mixed up.
        addCodes(addCategory(u"Topics"_s), {u"Work"_s, u"Pay (net)"_s, u"Stress"_s});
    }

    void TearDown() override
    {
        // Some tests end with changes pending, such as a code dropped and not applied, and closing
        // then asks a question. The test body's own answerer is gone by now, so another one says
        // Yes here and the close cannot wait for a user.
        if (m_table) {
            ScriptedAnswerer answerer;
            answerer.answerMessages({mrYes});
            m_table->reject();
        }
        // The table is destroyed before the base class takes down the window and data the table
        // worked on.
        m_table.reset();
        StandInWindowTest::TearDown();
    }

    // A case whose paragraphs are the lines of text; each mark codes a whole paragraph (0-based) or, with
    // from and to, a part of the document.
    struct Coding
    {
        QString name;
        // The default of -1 selects from and to instead; 0 is the first paragraph, so it cannot
        // serve as "none".
        int paragraph = -1;
        int from = 0;
        int to = 0;
    };
    void addCase(const QString &text, const QList<Coding> &codings = {})
    {
        RichTextDocument document;
        document.setPlainText(text);
        QList<MarkPlacement> placements;
        for (const Coding &coding : codings) {
            if (coding.paragraph >= 0) {
                const QTextBlock block = document.findBlockByNumber(coding.paragraph);
                // QTextBlock::length() counts the paragraph separator, so one is taken off to end
                // the mark after the last character. With "Work is hard." as the first paragraph,
                // "Little work, much pay." starts at 14 and has length 23, which gives the span 14
                // to 36.
                placements.append({block.position(), block.position() + block.length() - 1, coding.name});
            } else {
                placements.append({coding.from, coding.to, coding.name});
            }
        }
        // The placements were all worked out on the unmarked text and go in with one call, so
        // their positions are plain text positions.
        document.insertMarks(MarkKind::Bookmark, placements);
        DbfTable &table = m_dm->Table1;
        // The blob is written to the record that append started, and post completes it. A failing
        // ASSERT leaves only addCase, not the test that called it.
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
        ASSERT_TRUE(table.post());
    }

    // Paragraph hits of a case, as text retrieval hands them over.
    static RetrievalHit paragraphHit(int record, int paragraph, const QString &text)
    {
        // The paragraph number counts from 1 here, while Coding::paragraph counts from 0:
        // paragraph 1 of a Coding and paragraph 2 of a hit are the same one. The text may hold <B>
        // tags around the words found; they stay in the cell but are taken out of hit.text.
        RetrievalHit hit;
        hit.locator.unit = RetrievalUnit::Paragraphs;
        hit.locator.recordNumber = record;
        hit.locator.variable = u"DOC"_s;
        hit.locator.paragraph = paragraph;
        hit.text = QString(text).remove(u"<B>"_s).remove(u"</B>"_s);
        hit.cells = {text};
        return hit;
    }

    TDragDropDlg &load(const QList<RetrievalHit> &hits)
    {
        // Messages raised while loading come up inside this call, so a test that expects one needs
        // its ScriptedAnswerer in place beforehand.
        m_table = std::make_unique<TDragDropDlg>();
        m_table->LoadData(hits, 0);
        m_table->show();
        return *m_table;
    }

    template <typename T>
    T *child(const QString &name) const
    {
        // The name goes into the failure message, so a widget whose object name has changed can be
        // told from the output.
        T *found = m_table->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QTableView *grid() const { return child<QTableView>(u"HitGrid"_s); }
    // Column 0 holds the text of the hit and column 1 its codes, one per line with "\r\n" between
    // them. The row is the one shown, so after a sort, a filter or a deletion the same number may
    // mean another hit.
    QString codes(int row) const { return grid()->model()->index(row, 1).data(TDragDropDlg::PlainTextRole).toString(); }

    void selectRow(int row)
    {
        // A real click makes the row current the way a user does, which the buttons and the tree
        // depend on. The point lies just inside the cell's corner.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(grid()->model()->index(row, 0)).topLeft() + QPoint(3, 3));
    }

    // A code dragged from the table's codebook and let go over a row: whether the row took it.
    bool dropCode(int row, const QString &code)
    {
        QMimeData mime;
        // The code travels by its plain name in UTF-8, under the window's own format.
        mime.setData(TDragDropDlg::CodeDragFormat(), code.toUtf8());
        return DropOnto(grid()->viewport(), grid()->visualRect(grid()->model()->index(row, 1)).center(), mime);
    }

    // Chooses the item of the menu that the button opened.
    void chooseFromButtonMenu(const QString &button, const QString &item)
    {
        // The remove and the comment button both show PopupMenu2, so its actions are read only
        // after the click.
        child<QToolButton>(button)->click();
        auto *menu = child<QMenu>(u"PopupMenu2"_s);
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions())
            chosen = action->text() == item ? action : chosen;
        ASSERT_NE(chosen, nullptr) << item.toStdString();
        // The popup is closed before the action runs, because the action may open a modal dialog,
        // as the comment does.
        menu->hide();
        chosen->trigger();
    }

    QStringList storedNames(int record)
    {
        QStringList names;
        // Each entry pairs the coded text with the full mark name; only the names are kept.
        for (const auto &[text, name] : m_window->codings(record))
            names.append(name);
        return names;
    }

    // Declared before m_table, so it is made first and outlives the table when the fixture is
    // destroyed.
    StateScope m_state;
    std::unique_ptr<TDragDropDlg> m_table;
};

TEST_F(CodingTableWindow, CodesDroppedAndRemovedAreAppliedAfterOneQuestionThatCountsThem)
{
    // The last argument is the part that keeps marks apart, so these seeded marks can be
    // recognised by their whole names after Apply.
    const QString pay = CodingMarkNameWithoutMemo(u"Pay (net)"_s, u"45000"_s, u"ben"_s, u"^AAAAAAAAA"_s);
    const QString work = CodingMarkNameWithoutMemo(u"Work"_s, u"45000"_s, u"ben"_s, u"^BBBBBBBBB"_s);
    addCase(u"Work is hard.\nLittle work, much pay.\nNo work."_s,
            {{pay, 1}, {work, -1, 14, 20}});   // "Little": a coding inside the second paragraph
    ScriptedAnswerer answerer;
    TDragDropDlg &table = load({paragraphHit(1, 1, u"<B>Work</B> is hard."_s),
                                paragraphHit(1, 2, u"Little <B>work</B>, much pay."_s),
                                paragraphHit(1, 3, u"No <B>work</B>."_s)});
    EXPECT_EQ(table.windowTitle(), u"Coding Table - 3 rows"_s);
    EXPECT_EQ(codes(0), QString());
    // A coding on exactly the hit's span is listed by its bare name, and one that lies within the
    // span as "(includes ...)".
    EXPECT_EQ(codes(1), u"Pay (net)\r\n(includes Work)"_s);

    // A code goes onto a row that has it neither on nor beside its span.
    EXPECT_TRUE(dropCode(0, u"Work"_s));
    EXPECT_FALSE(dropCode(0, u"Work"_s)) << "once";
    EXPECT_FALSE(dropCode(1, u"Work"_s)) << "its coding lies inside the hit";
    EXPECT_TRUE(dropCode(2, u"Stress"_s));
    // The row shows the dropped code at once, although nothing is stored before Apply.
    EXPECT_EQ(codes(0), u"Work"_s);

    // A code whose name holds "(" is listed and removed like any other.
    selectRow(1);
    chooseFromButtonMenu(u"RemoveCodeBtn"_s, u"Remove Pay (net)"_s);
    EXPECT_EQ(codes(1), u"(includes Work)"_s);

    // Closing asks first; No keeps the table and its changes.
    answerer.answerMessages({mrNo});
    child<QPushButton>(u"BitBtn1"_s)->click();
    EXPECT_TRUE(table.isVisible());
    // Two codes dropped and one removed make 3; the refused drops do not count.
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to lose 3 changes?"_s});
    // Clearing the answerer leaves only the next question in texts().
    answerer.clear();

    answerer.answerMessages({mrYes});
    child<QPushButton>(u"ApplyBtn"_s)->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"Apply 2 new codes; remove 1 code?"_s});
    const QStringList names = storedNames(1);
    EXPECT_FALSE(names.contains(pay));
    EXPECT_TRUE(names.contains(work));
    // Two marks were seeded, one was removed and two were added: 2 - 1 + 2 = 3.
    ASSERT_EQ(names.size(), 3) << names.join(u'|').toStdString();
    const QList<std::pair<QString, QString>> stored = m_window->codings(1);
    // The new marks get part of their names during Apply, so they are checked by their beginning
    // and by the text they cover. Whatever is neither Stress nor the seeded Work must be the Work
    // dropped on the first row.
    for (const auto &[text, name] : stored) {
        if (name.startsWith(u"Stress:"_s)) {
            EXPECT_EQ(text, u"No work."_s);
        } else if (name != work) {
            EXPECT_TRUE(name.startsWith(u"Work:"_s) && name.contains(u"&anna%"_s) && text == u"Work is hard."_s)
                << name.toStdString();
        }
    }

    // Nothing is pending afterwards: a second Apply says so, and closing asks nothing.
    answerer.clear();
    child<QPushButton>(u"ApplyBtn"_s)->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"No changes!"_s});
    answerer.clear();
    child<QPushButton>(u"BitBtn1"_s)->click();
    EXPECT_FALSE(table.isVisible());
    EXPECT_TRUE(answerer.texts().isEmpty());
    // Closing only hides the window; the fixture still owns it, so its title can be read.
    EXPECT_EQ(table.windowTitle(), u"Coding Table - 0 rows"_s) << "closing clears the rows";
}

TEST_F(CodingTableWindow, ACommentWrittenInTheTableGoesIntoTheMarkName)
{
    const QString pay = CodingMarkNameWithoutMemo(u"Pay (net)"_s, u"45000"_s, u"ben"_s, u"^AAAAAAAAA"_s);
    addCase(u"Little work, much pay."_s, {{pay, 0}});
    ScriptedAnswerer answerer;
    load({paragraphHit(1, 1, u"Little work, much pay."_s)});
    selectRow(0);
    // The handler is set up before the menu item is chosen, because the dialog runs its own event
    // loop and the choice returns only when the dialog has closed.
    WhenModal(u"CodingTableComment"_s, [](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), u"Comment for Pay (net)"_s);
        auto *memo = dialog->findChild<QPlainTextEdit *>(u"Memo1"_s);
        ASSERT_NE(memo, nullptr);
        memo->setPlainText(u"before tax\nper month"_s);
        static_cast<QDialog *>(dialog)->accept();
    });
    chooseFromButtonMenu(u"CommentBtn"_s, u"Comment for Pay (net)"_s);
    // The "[!]" after a code tells that it has a comment.
    EXPECT_EQ(codes(0), u"Pay (net) [!]"_s);

    answerer.answerMessages({mrYes});
    child<QPushButton>(u"ApplyBtn"_s)->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"Modify 1 comment?"_s});
    const QStringList names = storedNames(1);
    ASSERT_EQ(names.size(), 1);
    // A comment is added behind the name without memo, so the old name must still be the beginning
    // of the new one. A removal followed by a fresh coding would not pass this.
    EXPECT_TRUE(names.first().startsWith(pay)) << "the same coding, renamed";
    const QString comment = GetCodeInfo(names.first()).comment;
    // The two lines are looked for separately, which leaves open how the break between them is
    // kept in the name.
    EXPECT_TRUE(comment.startsWith(u"before tax"_s) && comment.contains(u"per month"_s)) << comment.toStdString();
}

TEST_F(CodingTableWindow, TheTreeTicksTheRowsCodesAndTickingChangesTheRow)
{
    const QString work = CodingMarkNameWithoutMemo(u"Work"_s, u"45000"_s, u"ben"_s, u"^BBBBBBBBB"_s);
    // Positions 0 to 4 cover just the word "Work", so the coding lies inside the first hit and not
    // on its whole span.
    addCase(u"Work is hard and long.\nNo work."_s, {{work, -1, 0, 4}});
    load({paragraphHit(1, 1, u"Work is hard and long."_s), paragraphHit(1, 2, u"No work."_s)});
    child<QToolButton>(u"ViewCheckBox"_s)->click();
    auto *tree = child<QTreeWidget>(u"CodeList"_s);
    const auto item = [tree](const QString &code) {
        // The codes sit below the category "Topics", hence the recursive search. The item is
        // looked up anew at each use, so no pointer is held across a change of row.
        return tree->findItems(code, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    selectRow(0);
    ASSERT_EQ(codes(0), u"(includes Work)"_s);
    // The code whose coding lies inside the hit is ticked and cannot be changed; the others can.
    EXPECT_EQ(item(u"Work"_s)->checkState(0), Qt::Checked);
    EXPECT_FALSE(item(u"Work"_s)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(item(u"Work"_s)->font(0).bold());
    EXPECT_EQ(item(u"Stress"_s)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(item(u"Stress"_s)->flags() & Qt::ItemIsUserCheckable);

    // Setting the state emits the tree's change signal just as a user's tick does, and the window
    // answers by adding the code to the current row.
    item(u"Stress"_s)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(codes(0), u"(includes Work)\r\nStress"_s) << "the relation line keeps its real relation";
    selectRow(1);
    EXPECT_EQ(item(u"Stress"_s)->checkState(0), Qt::Unchecked) << "the tree follows the row";
    // The second row has no Work inside it, so the same item can be ticked again: the lock belongs
    // to the row, not to the code.
    EXPECT_TRUE(item(u"Work"_s)->flags() & Qt::ItemIsUserCheckable);
    selectRow(0);
    EXPECT_EQ(item(u"Stress"_s)->checkState(0), Qt::Checked);
    item(u"Stress"_s)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(codes(0), u"(includes Work)"_s);

    // A double click on a code puts it on the current row.
    selectRow(1);
    // A double click reaches the tree after a first click, as the platform delivers it.
    const QPoint at = tree->visualItemRect(item(u"Pay (net)"_s)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(codes(1), u"Pay (net)"_s);
}

TEST_F(CodingTableWindow, TheRowFilterHidesRowsAndSaysWhenNoneIsLeft)
{
    addCase(u"Work is hard.\nLittle work, much pay.\nNo work."_s);
    ScriptedAnswerer answerer;
    TDragDropDlg &table = load({paragraphHit(1, 1, u"<B>Work</B> is hard."_s),
                                paragraphHit(1, 2, u"Little <B>work</B>, much pay."_s),
                                paragraphHit(1, 3, u"No <B>work</B>."_s)});
    const auto filter = [this](const QString &expression, bool apply) {
        // The handler runs later, inside the click below, so it takes its own copies of the
        // expression and of the choice between Apply and Ignore.
        WhenModal(u"DragFilterDlg"_s, [expression, apply](QWidget *dialog) {
            dialog->findChild<QCheckBox *>(u"IsTextSearch"_s)->setChecked(true);
            dialog->findChild<QComboBox *>(u"SearchExpression"_s)->setEditText(expression);
            dialog->findChild<QPushButton *>(apply ? u"ApplyBtn"_s : u"IgnoreBtn"_s)->click();
        });
        child<QToolButton>(u"FilterBtn"_s)->click();
    };
    // The first row has both words and drops out; the other two have "work" without "hard", which
    // leaves 2 of 3.
    filter(u"work NOT hard"_s, true);   // the bold markup is not part of the text
    EXPECT_EQ(table.windowTitle(), u"Coding Table - 2 out of 3 rows (Filtered)"_s);
    EXPECT_EQ(grid()->model()->rowCount(), 2);
    EXPECT_TRUE(answerer.texts().isEmpty());

    // A filter that nothing matches is reported and then dropped, so all three rows are back
    // instead of an empty grid.
    filter(u"holiday"_s, true);
    EXPECT_EQ(answerer.texts(), QStringList{u"No hit!"_s});
    EXPECT_EQ(table.windowTitle(), u"Coding Table - 3 rows"_s);

    filter(u"pay"_s, true);
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    // Ignore lifts the filter that left one row, and the expression is not used.
    filter(QString(), false);
    EXPECT_EQ(grid()->model()->rowCount(), 3);
    EXPECT_EQ(table.windowTitle(), u"Coding Table - 3 rows"_s);
}

TEST_F(CodingTableWindow, AHitNoLongerInItsDocumentIsShownSoAndTakesNoCode)
{
    addCase(u"Work is hard.\nNo work."_s);
    ScriptedAnswerer answerer;
    // The first hit gives a valid record and paragraph, but the document there says "is" and not
    // "was". The text itself is compared, not just the place.
    load({paragraphHit(1, 1, u"Work was hard."_s), paragraphHit(1, 2, u"No work."_s)});
    ASSERT_EQ(answerer.texts().size(), 1) << "the load tells of the hit not found";
    answerer.clear();
    EXPECT_TRUE(grid()->model()->index(0, 0).data(Qt::ToolTipRole).toString().startsWith(u"Hit not found"_s));
    EXPECT_FALSE(dropCode(0, u"Work"_s));
    selectRow(0);
    EXPECT_FALSE(child<QToolButton>(u"RemoveCodeBtn"_s)->isEnabled());
    // One lost hit does not lock the table: the other row of the same load still takes codes.
    EXPECT_TRUE(dropCode(1, u"Work"_s));

    answerer.answerMessages({mrYes});
    child<QPushButton>(u"ApplyBtn"_s)->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"Apply 1 new code?"_s});
    ASSERT_EQ(m_window->codings(1).size(), 1);
    EXPECT_EQ(m_window->codings(1).first().first, u"No work."_s);
}

TEST_F(CodingTableWindow, ADeletedRowComesBackWithCtrlZ)
{
    addCase(u"Work is hard.\nNo work."_s);
    TDragDropDlg &table = load({paragraphHit(1, 1, u"Work is hard."_s), paragraphHit(1, 2, u"No work."_s)});
    selectRow(0);
    child<QToolButton>(u"DelBtn"_s)->click();
    EXPECT_EQ(table.windowTitle(), u"Coding Table - 1 row"_s);
    EXPECT_EQ(grid()->model()->index(0, 0).data(TDragDropDlg::PlainTextRole).toString(), u"No work."_s);
    // The row returns to its old place at the top, not to the end, as the text of row 0 shows.
    KeyChord(&table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table.windowTitle(), u"Coding Table - 2 rows"_s);
    EXPECT_EQ(grid()->model()->index(0, 0).data(TDragDropDlg::PlainTextRole).toString(), u"Work is hard."_s);
}

// A click on a header sorts the rows by the column's plain text (bold markup left out) without regard to
// case, each way; a row whose codes change moves to its place in that order.
TEST_F(CodingTableWindow, RowsSortByTheirPlainTextWithoutRegardToCaseAndFollowTheirCodes)
{
    // Capitals are mixed in so that a sort by case would show: it would put "Zucchini" before
    // "apple crumble".
    const QStringList paragraphs{u"banana split"_s, u"Apple pie"_s, u"apple crumble"_s, u"Zucchini"_s, u"apricot jam"_s, u"Banana bread"_s};
    const QStringList marked{u"<B>banana</B> split"_s, u"Apple <B>pie</B>"_s, u"<B>apple</B> crumble"_s, u"Zucchini"_s,
                             u"apricot <B>jam</B>"_s, u"<B>Banana</B> bread"_s};
    const auto mark = [](const QString &code, QChar id) {
        return CodingMarkNameWithoutMemo(code, u"45000"_s, u"ben"_s, u"^"_s + QString(9, id));
    };
    // Paragraph 3, "Zucchini", gets no code. Work and Stress are each given to two rows, so the
    // codes column has ties as well.
    addCase(paragraphs.join(u'\n'), {{mark(u"Work"_s, u'A'), 0}, {mark(u"Stress"_s, u'B'), 1}, {mark(u"Pay (net)"_s, u'C'), 2},
                                       {mark(u"Work"_s, u'D'), 4}, {mark(u"Stress"_s, u'E'), 5}});
    QList<RetrievalHit> hits;
    for (int p = 0; p < marked.size(); ++p)
        hits.append(paragraphHit(1, p + 1, marked.at(p)));
    load(hits);
    const auto shown = [this](int column) {
        QStringList texts;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            texts.append(grid()->model()->index(row, column).data(TDragDropDlg::PlainTextRole).toString());
        return texts;
    };
    const auto less = [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; };
    for (const int column : {0, 1}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            grid()->sortByColumn(column, order);
            QStringList texts = shown(column);
            // Turned round, a descending list must pass the same ascending check. Rows that
            // compare equal may stand either way here; their order is tested further down.
            if (order == Qt::DescendingOrder)
                std::reverse(texts.begin(), texts.end());
            EXPECT_TRUE(std::is_sorted(texts.cbegin(), texts.cend(), less)) << column << ": " << texts.join(u'|').toStdString();
            // An empty or shortened list would count as sorted too, so the number of rows is
            // checked as well.
            EXPECT_EQ(texts.size(), paragraphs.size());
        }
    }
    grid()->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(shown(0), (QStringList{u"apple crumble"_s, u"Apple pie"_s, u"apricot jam"_s, u"Banana bread"_s, u"banana split"_s,
                                     u"Zucchini"_s}));

    // Sorted by the codes, "Zucchini" without any first; given Work, it goes among the rows of Work.
    grid()->sortByColumn(1, Qt::AscendingOrder);
    ASSERT_EQ(grid()->model()->index(0, 0).data(TDragDropDlg::PlainTextRole).toString(), u"Zucchini"_s);
    ASSERT_TRUE(dropCode(0, u"Work"_s));
    const QStringList codes = shown(1);
    EXPECT_TRUE(std::is_sorted(codes.cbegin(), codes.cend(), less)) << codes.join(u'|').toStdString();
    // With Work the row sorts behind "Pay (net)", so it can no longer be the first.
    EXPECT_NE(grid()->model()->index(0, 0).data(TDragDropDlg::PlainTextRole).toString(), u"Zucchini"_s);
}

// A progress display that presses Stop as soon as it is shown.
class StoppingProgress : public ProgressDisplay
{
public:
    void showProgress(const QString &message, bool showStop, double percent) override
    {
        // An empty message at 0 percent is the call that takes the display away; it is neither
        // recorded nor answered with Stop.
        if (message.isEmpty() && percent == 0)
            return;   // hidden
        shown.append(message);
        EXPECT_TRUE(showStop) << message.toStdString();
        // The flag is raised within the first report, so the sort finds it while still at work.
        CancelRequested = true;
    }
    void setTask(const QString &) override {}
    QStringList shown;
};

// Stop pressed while a sort reads the rows: the rows keep their order, the header says so, and the next click
// sorts them.
TEST_F(CodingTableWindow, StopDuringASortKeepsTheOrderTheRowsHad)
{
    addCase(u"banana\nApple\ncherry"_s);
    load({paragraphHit(1, 1, u"banana"_s), paragraphHit(1, 2, u"Apple"_s), paragraphHit(1, 3, u"cherry"_s)});
    // Three rows are sorted too quickly for a progress display to be due, and without one Stop
    // could not be pressed.
    m_table->testHookShowSortProgressAtOnce();
    const auto shown = [this] {
        QStringList texts;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            texts.append(grid()->model()->index(row, 0).data(TDragDropDlg::PlainTextRole).toString());
        return texts;
    };
    QHeaderView *header = grid()->horizontalHeader();
    const auto clickText = [header] {
        // The middle of the section is clicked, because near its edges a header takes the mouse
        // for resizing.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
    };
    ProgressDisplay *before = CurrentProgressDisplay();
    StoppingProgress stopping;
    SetProgressDisplay(&stopping);
    clickText();
    // The earlier display is put back right after the one click, since stopping is a local object
    // and must not stay registered.
    SetProgressDisplay(before);
    EXPECT_EQ(stopping.shown, QStringList{u"Sorting the rows..."_s});
    EXPECT_EQ(shown(), (QStringList{u"banana"_s, u"Apple"_s, u"cherry"_s}));
    // This matters for the next click: a header that still showed this column as sorted would turn
    // the order round and sort it descending.
    EXPECT_EQ(header->sortIndicatorSection(), -1) << "the header shows no sort";

    // The Stop of the first sort must not carry over: this click runs to its end, ascending.
    clickText();
    EXPECT_EQ(shown(), (QStringList{u"Apple"_s, u"banana"_s, u"cherry"_s}));
    EXPECT_EQ(header->sortIndicatorSection(), 0);
}

// Rows a sort holds equal (the same text but for case and bold words, the same codes) keep the order they
// had before it, one sort after another, as a stable sort of the order shown gives it: by the text without
// its markup, code unit by code unit with the case folded, and by the codes without regard to case.
TEST_F(CodingTableWindow, RowsASortHoldsEqualKeepTheOrderTheyHad)
{
    // Equal by text are rows 0, 2 and 3, rows 1 and 4, and rows 5 and 7. Each row still differs
    // from the others in case or bold words, so it can be identified. The accented letter folds
    // its case too, but its code unit lies behind "z", so "Zebra" comes before it.
    const QStringList marked{u"<B>apple</B> pie"_s, u"Banana"_s, u"APPLE pie"_s, u"apple <B>pie</B>"_s, u"banana"_s,
                             u"\u00e9clair"_s, u"Zebra"_s, u"\u00c9CLAIR"_s, u"apple"_s};
    const auto mark = [](const QString &code, QChar id) {
        return CodingMarkNameWithoutMemo(code, u"45000"_s, u"ben"_s, u"^"_s + QString(9, id));
    };
    QStringList paragraphs;
    for (const QString &text : marked)
        paragraphs.append(QString(text).remove(u"<B>"_s).remove(u"</B>"_s));
    addCase(paragraphs.join(u'\n'), {{mark(u"Work"_s, u'A'), 0}, {mark(u"Stress"_s, u'B'), 1}, {mark(u"Work"_s, u'C'), 2},
                                       {mark(u"Work"_s, u'D'), 5}, {mark(u"Stress"_s, u'E'), 7}});
    QList<RetrievalHit> hits;
    for (int p = 0; p < marked.size(); ++p)
        hits.append(paragraphHit(1, p + 1, marked.at(p)));
    load(hits);
    // The rows by their shown text (which tells apart rows a sort holds equal), in the window's order.
    QStringList rowText;
    QStringList rowCodes;
    // Texts and codes are read before any sort, so their index is the row number used in marked
    // and in expected.
    for (int row = 0; row < grid()->model()->rowCount(); ++row) {
        rowText.append(grid()->model()->index(row, 0).data(Qt::DisplayRole).toString());
        rowCodes.append(codes(row));
    }
    const auto shownRows = [this, &rowText] {
        QList<int> rows;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            rows.append(int(rowText.indexOf(grid()->model()->index(row, 0).data(Qt::DisplayRole).toString())));
        return rows;
    };
    QList<int> expected(marked.size());
    std::iota(expected.begin(), expected.end(), 0);
    ASSERT_EQ(shownRows(), expected);
    // The codes come first to disturb the loaded order. Rows 3, 4, 6, 8 have no code, 1, 7 Stress
    // and 0, 2, 5 Work, giving 3 4 6 8 1 7 0 2 5. The text sort after it must give 8 3 0 2 4 1 6 7
    // 5, with row 3 still ahead of 0 and 2.
    const QList<std::pair<int, Qt::SortOrder>> sorts{{1, Qt::AscendingOrder}, {0, Qt::AscendingOrder},
                                                     {0, Qt::DescendingOrder}, {1, Qt::DescendingOrder},
                                                     {0, Qt::AscendingOrder}};
    for (const auto &sort : sorts) {
        const int column = sort.first;
        const Qt::SortOrder order = sort.second;
        const auto less = [&](int a, int b) {
            return column == 0 ? ComparePlainTexts(marked.at(a), marked.at(b)) < 0
                               : QString::compare(rowCodes.at(a), rowCodes.at(b), Qt::CaseInsensitive) < 0;
        };
        // Descending swaps the arguments instead of reversing the result, which would also reverse
        // equal rows. From 8 3 0 2 4 1 6 7 5, the descending text sort gives 7 5 6 4 1 3 0 2 8.
        // expected is carried from one sort to the next, as the window's order is.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return order == Qt::AscendingOrder ? less(a, b) : less(b, a); });
        grid()->sortByColumn(column, order);
        EXPECT_EQ(shownRows(), expected) << "column " << column << (order == Qt::AscendingOrder ? " up" : " down");
    }
}

} // namespace
