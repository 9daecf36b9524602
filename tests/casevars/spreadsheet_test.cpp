/*
 * Exercises an editable grid of cases at three levels: the model alone, the free functions that
 * load, apply, copy, cut and paste, and the whole editor form. The tests start from the same
 * three-case table, edit cells, then check the marks and change count in the model or the text
 * that reached the table. Edits stay in the model until ApplySpreadsheet writes them back by
 * record number, so a test must apply before it rereads the table. The form tests replace the
 * surrounding program with a recording host and queue answers for prompts before triggering them.
 */
#include "casevars/forms/spreadsheet_editor.h"
#include "casevars/spreadsheet_host.h"
#include "casevars/spreadsheet_model.h"
#include "platform/widgets/num_edit.h"
#include "platform/table/table_dates.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include "store/project_fixture.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Logs each request of the form instead of acting on it, so a test can check what was asked for
// and in what order. The table views and the integer passed to FlashNotice are dropped, so these
// tests don't show which view was handed over.
class FakeHost : public SpreadsheetHost
{
public:
    // The table is not moved here; tracking is judged by this log alone.
    void MoveToRecord(int recordNumber) override { moves << recordNumber; }
    void SaveSpreadsheetTable(const QString &title, const QTableView *) override { saved << title; }
    void PrintSpreadsheetTable(const QString &title, const QTableView *) override { printed << title; }
    void EditVariableProperties(const QString &name) override { edited << name; }
    void FlashNotice(const QString &text, int) override { notices << text; }

    QList<int> moves;
    QStringList saved;
    QStringList printed;
    QStringList edited;
    QStringList notices;
};

// SEX has labels; AGE is a plain integer; CODE is read-only; memo and document fields get no column.
class Spreadsheet : public ProjectTest::ProjectFixture
{
protected:
    // The order matters: LoadVarStructure needs the open table, the labels and the read-only mark
    // go into the loaded VariableList, and both are saved before the model is loaded from them. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Each entry gives name, type, width and decimals; tests rely on NAME's 20 and SCORE's 2.
        // The grid columns come out as CASE 0, NAME 1, SEX 2, AGE 3, SCORE 4, OK 5, BORN 6, CODE
        // 7, and the form tests use these numbers directly, so a field added in the middle shifts
        // them.
        makeCaseTable(u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;SEX,I,4,0,NULL;AGE,I,4,0,NULL;SCORE,DOUBLE,8,2,NULL;"
                      u"OK,L,1,0,NULL;BORN,D,8,0,NULL;CODE,C,6,0,NULL;NOTE,M,10,0,NULL;DOC,BINARY,10,0;"_s);
        appendCase({{u"R3C_N0"_s, u"A1"_s}, {u"NAME"_s, u"Anna"_s}, {u"SEX"_s, 2}, {u"AGE"_s, 40},
                    {u"SCORE"_s, 1.5}, {u"OK"_s, true}, {u"BORN"_s, QDate(1980, 5, 17)}, {u"CODE"_s, u"x1"_s}});
        appendCase({{u"R3C_N0"_s, u"B2"_s}, {u"NAME"_s, u"Bert"_s}, {u"SEX"_s, 1}, {u"AGE"_s, 25},
                    {u"SCORE"_s, -2.25}, {u"OK"_s, false}, {u"BORN"_s, QDate(1999, 1, 2)}, {u"CODE"_s, u"x2"_s}});
        // Only the key and the name are set, so this row supplies the missing value of the other
        // types.
        appendCase({{u"R3C_N0"_s, u"C3"_s}, {u"NAME"_s, u"Cleo"_s}});
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        VariableList[VarIndex(u"SEX"_s)].ValueLabels = {u"1 = 'Male'"_s, u"2 = 'Female'"_s};
        VariableList[VarIndex(u"CODE"_s)].ReadOnly = 1;
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(SaveValueLabels());
        // Record 2 is neither the first nor the last, so a load or apply that fails to return to
        // the current case shows up.
        ASSERT_TRUE(dm().Table1.gotoRecord(2));
        ASSERT_TRUE(LoadSpreadsheet(m_model, dm(), {}));
    }

    // An unknown name records a failure and returns -1, which gives an invalid index; the test
    // runs on from there instead of stopping.
    int col(const QString &name) const
    {
        for (int c = 0; c < m_model.columnCount(); ++c) {
            if (m_model.column(c).name == name)
                return c;
        }
        ADD_FAILURE() << "no column " << name.toStdString();
        return -1;
    }
    // Reads from the table, not the model, and leaves the table on the given record. Check the
    // current record before calling this.
    QString stored(int record, const QString &field)
    {
        EXPECT_TRUE(dm().Table1.gotoRecord(record));
        return dm().Table1.asString(field);
    }
    // Goes through setData, the way into the model for edits. A true result means the cell took
    // the text, not that it suits the field's type: "many" in SEX is taken here and refused by
    // ApplySpreadsheet. A read-only column returns false.
    bool type(int row, const QString &name, const QString &text)
    {
        return m_model.setData(m_model.index(row, col(name)), text);
    }
    // Maps visual position to model column with nothing moved, so entry 3 is 3. Copy, cut and
    // paste take their rectangles in visual positions and need this map.
    ColumnOrder identity() const
    {
        ColumnOrder order;
        for (int c = 0; c < m_model.columnCount(); ++c)
            order << c;
        return order;
    }

    // Separate from the model a TSpreadsheetEditor owns; edits in one don't show in the other.
    SpreadsheetModel m_model;
};

TEST_F(Spreadsheet, LoadShowsEachTypeAsItsCellTextAndKeepsTheCurrentCase)
{
    QStringList headers;
    for (int c = 0; c < m_model.columnCount(); ++c)
        headers << m_model.column(c).name;
    EXPECT_EQ(headers, (QStringList{u"CASE"_s, u"NAME"_s, u"SEX"_s, u"AGE"_s, u"SCORE"_s, u"OK"_s, u"BORN"_s,
                                    u"CODE"_s}));
    ASSERT_EQ(m_model.rowCount(), 3);
    struct Expect
    {
        int row;
        QString column;
        QString text;
    };
    const Expect cases[] = {
        {0, u"CASE"_s, u"1"_s},
        {0, u"NAME"_s, u"Anna"_s},
        {0, u"SEX"_s, u"Female"_s},
        {1, u"SEX"_s, u"Male"_s},
        {2, u"SEX"_s, QString()},
        {0, u"AGE"_s, u"40"_s},
        {2, u"AGE"_s, QString()},
        // Numbers as the VARIABLES pane shows them: the variable's two decimals, a missing value empty.
        {0, u"SCORE"_s, u"1.50"_s},
        {1, u"SCORE"_s, u"-2.25"_s},
        {2, u"SCORE"_s, QString()},
        {0, u"OK"_s, u"True"_s},
        {1, u"OK"_s, u"False"_s},
        {0, u"BORN"_s, FormatTableDate(QDate(1980, 5, 17))},
        {0, u"CODE"_s, u"x1"_s},
    };
    for (const Expect &e : cases)
        EXPECT_EQ(m_model.cellText(e.row, col(e.column)), e.text) << e.row << " " << e.column.toStdString();
    EXPECT_EQ(m_model.column(col(u"SEX"_s)).kind, SheetColumnKind::Labels);
    // The list holds the label texts without their codes, in label order, and ends with the entry
    // for adding a new value.
    EXPECT_EQ(m_model.column(col(u"SEX"_s)).items, (QStringList{u"Male"_s, u"Female"_s, NewValueItem()}));
    EXPECT_EQ(m_model.column(col(u"AGE"_s)).kind, SheetColumnKind::Integer);
    EXPECT_TRUE(m_model.column(col(u"CODE"_s)).readOnly);
    EXPECT_FALSE(m_model.flags(m_model.index(0, col(u"CODE"_s))) & Qt::ItemIsEditable);
    EXPECT_EQ(m_model.data(m_model.index(0, col(u"CODE"_s)), Qt::BackgroundRole).value<QColor>(),
              QColor(0xFA, 0xF8, 0xF1));
    // Loading fills the cells without counting them as edits. It must also leave the table on its
    // former record, with fast browsing off and its controls enabled, or the rest of the program
    // would stay cut off from the table.
    EXPECT_EQ(m_model.ChangeCount, 0);
    EXPECT_EQ(dm().Table1.recordNumber(), 2);
    EXPECT_FALSE(FastBrowsingMode);
    EXPECT_FALSE(dm().Table1.controlsDisabled());
}

// The count follows cells that differ from what was loaded: retyping "Anna" leaves it at 0, "Anne"
// makes it 1, and the refused "zz" in CODE leaves it at 1. A row is flagged as soon as one of its
// cells is marked.
TEST_F(Spreadsheet, TypingMarksChangedCellsAndReadOnlyColumnsRefuse)
{
    EXPECT_TRUE(type(0, u"NAME"_s, u"Anna"_s));   // the same text marks nothing
    EXPECT_EQ(m_model.ChangeCount, 0);
    EXPECT_TRUE(type(0, u"NAME"_s, u"Anne"_s));
    EXPECT_TRUE(m_model.isChanged(0, col(u"NAME"_s)));
    EXPECT_TRUE(m_model.rowFlagged(0));
    EXPECT_FALSE(m_model.rowFlagged(1));
    EXPECT_EQ(m_model.data(m_model.index(0, col(u"NAME"_s)), Qt::BackgroundRole).value<QColor>(),
              QColor(0xCE, 0xFF, 0xFF));
    EXPECT_FALSE(type(0, u"CODE"_s, u"zz"_s));
    EXPECT_EQ(m_model.cellText(0, col(u"CODE"_s)), u"x1"_s);
    EXPECT_EQ(m_model.ChangeCount, 1);
}

// Twelve cells are typed and four can't be converted: "many" in SEX, "2.5" in AGE, and an empty
// text and "soon" in BORN. The other eight must be written all the same, so one refusal doesn't
// hold back its neighbours, even in the same row.
TEST_F(Spreadsheet, ApplyWritesEachTypeAndKeepsRefusedCellsMarked)
{
    struct Case
    {
        int row;
        QString column;
        QString typed;
        bool written;
        QString stored;   // the field's text afterwards
    };
    const Case cases[] = {
        {0, u"NAME"_s, u"Anne"_s, true, u"Anne"_s},
        {0, u"SEX"_s, u"Male"_s, true, u"1"_s},        // a label is stored as its code
        {1, u"SEX"_s, u"7"_s, true, u"7"_s},           // a number in a labelled column as that number
        {2, u"SEX"_s, u"many"_s, false, QString()},    // no label, no number
        {0, u"AGE"_s, u""_s, true, QString()},         // empty clears
        {1, u"AGE"_s, u"2.5"_s, false, u"25"_s},       // no whole number
        {0, u"SCORE"_s, u"3,75"_s, true, u"3.75"_s},
        {0, u"OK"_s, u"False"_s, true, u"False"_s},
        {1, u"OK"_s, u"True"_s, true, u"True"_s},
        {1, u"BORN"_s, FormatTableDate(QDate(2001, 12, 31)), true, FormatTableDate(QDate(2001, 12, 31))},
        {0, u"BORN"_s, u""_s, false, FormatTableDate(QDate(1980, 5, 17))},   // clearing a date is refused
        {2, u"BORN"_s, u"soon"_s, false, QString()},
    };
    // The model accepts all twelve texts; conversion to the field's type waits until Apply.
    for (const Case &c : cases)
        ASSERT_TRUE(type(c.row, c.column, c.typed));
    const SheetApplyResult result = ApplySpreadsheet(m_model, dm(), {});
    EXPECT_EQ(result.refused, 4);
    EXPECT_EQ(m_model.ChangeCount, 4);   // Close still asks
    // This has to come before the loop below, since stored() moves the table to other records.
    EXPECT_EQ(dm().Table1.recordNumber(), 2);
    for (const Case &c : cases) {
        EXPECT_EQ(m_model.isChanged(c.row, col(c.column)), !c.written) << c.column.toStdString() << c.row;
        EXPECT_EQ(stored(m_model.recordOfRow(c.row), c.column), c.stored) << c.column.toStdString() << c.row;
    }
    EXPECT_TRUE(m_model.rowFlagged(0));   // its date was refused
    // Nothing typed again: the next Apply refuses the same cells and writes nothing else.
    EXPECT_EQ(ApplySpreadsheet(m_model, dm(), {}).refused, 4);
}

// Sorting moves rows while records stay put, so Apply has to go by recordOfRow and not by the row
// number. Descending by name gives Zeno, Cleo, Bert, which puts record 1 on top; ascending by age
// gives 9, 25, 40, which puts record 3 there. Sorted as text, 9 would come last.
TEST_F(Spreadsheet, SortingThenApplyingReachesEachRowsCase)
{
    ASSERT_TRUE(type(0, u"NAME"_s, u"Zeno"_s));   // record 1
    ASSERT_TRUE(type(2, u"AGE"_s, u"9"_s));       // record 3
    m_model.sort(col(u"NAME"_s), Qt::DescendingOrder);
    EXPECT_EQ(m_model.ChangeCount, 2);
    EXPECT_EQ(m_model.recordOfRow(0), 1);
    // The CASE column shows the record number, which travels with the row.
    EXPECT_EQ(m_model.cellText(0, 0), u"1"_s);
    m_model.sort(col(u"AGE"_s), Qt::AscendingOrder);   // numbers as numbers: 9, 25, 40
    EXPECT_EQ(m_model.recordOfRow(0), 3);
    EXPECT_EQ(m_model.recordOfRow(2), 1);
    // The mark moved along from row 2 to row 0 with the edited cell.
    EXPECT_TRUE(m_model.isChanged(0, col(u"AGE"_s)));
    ASSERT_EQ(ApplySpreadsheet(m_model, dm(), {}).refused, 0);
    EXPECT_EQ(stored(1, u"NAME"_s), u"Zeno"_s);
    EXPECT_EQ(stored(3, u"AGE"_s), u"9"_s);
    EXPECT_EQ(stored(2, u"NAME"_s), u"Bert"_s);
    EXPECT_EQ(m_model.ChangeCount, 0);
}

TEST_F(Spreadsheet, AOneRowBlockFillsATallerSelectionOnlyFromItsFirstColumn)
{
    const ColumnOrder order = identity();
    const int name = col(u"NAME"_s);
    CopiedBlock block;
    // SheetRect is filled as top, bottom, left, right, unlike the top, left, bottom, right of
    // select() further down.
    block.cells = {0, 0, name, name + 2};   // NAME, SEX, AGE of row 0
    block.text = SheetCopyText(m_model, block.cells, order);
    EXPECT_EQ(block.text, u"Anna\tFemale\t40"_s);

    // The block is three columns wide. It fits a selection that starts at its own first column and
    // has its width, or a single cell in that column. A start one column to the right is refused,
    // and so is a selection only two columns wide.
    const SheetRect tall{0, 2, name, name + 2};
    EXPECT_TRUE(SheetPasteEnabled(m_model, block, block.text, tall, order));
    EXPECT_TRUE(SheetPasteEnabled(m_model, block, block.text, SheetRect{2, 2, name, name}, order));
    EXPECT_FALSE(SheetPasteEnabled(m_model, block, block.text, SheetRect{0, 2, name + 1, name + 3}, order));
    EXPECT_FALSE(SheetPasteEnabled(m_model, block, block.text, SheetRect{0, 2, name, name + 1}, order));

    // Three rows of three cells make nine, but the three in row 0 already hold these texts. Six
    // cells change, and both the returned number and ChangeCount say so.
    EXPECT_EQ(SheetPaste(m_model, block, tall, order), 6);   // row 0 already holds the block
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(m_model.cellText(row, name), u"Anna"_s);
        EXPECT_EQ(m_model.cellText(row, name + 1), u"Female"_s);
        EXPECT_EQ(m_model.cellText(row, name + 2), u"40"_s);
    }
    EXPECT_FALSE(m_model.isChanged(0, name));
    EXPECT_TRUE(m_model.isChanged(2, name + 2));
    EXPECT_EQ(m_model.ChangeCount, 6);

    // Other clipboard text makes the block forgotten for good.
    EXPECT_FALSE(SheetPasteEnabled(m_model, block, u"other"_s, tall, order));
    // SheetPasteEnabled altered the block when it was handed foreign clipboard text, so the check
    // isn't a pure query. That is why this call comes last: the block can't be pasted afterwards.
    EXPECT_EQ(block.text, QString::fromUtf16(NotCopiedText));
}

TEST_F(Spreadsheet, ReadOnlyColumnsRefuseCutAndPaste)
{
    const ColumnOrder order = identity();
    const int code = col(u"CODE"_s);
    // Covers BORN and CODE in the first two rows.
    const SheetRect withCode{0, 1, code - 1, code};
    EXPECT_FALSE(SheetCutEnabled(m_model, withCode, order));
    EXPECT_TRUE(SheetCutEnabled(m_model, SheetRect{0, 1, code - 1, code - 1}, order));
    CopiedBlock block;
    block.cells = withCode;
    block.text = SheetCopyText(m_model, withCode, order);
    // The selected cell is in BORN, which may be edited, but the block is two columns wide and its
    // second column would land on CODE.
    EXPECT_FALSE(SheetPasteEnabled(m_model, block, block.text, SheetRect{2, 2, code - 1, code - 1}, order));
    // Called without asking SheetCutEnabled first, so the cut itself has to skip the read-only
    // cell. BORN is emptied and marked while CODE keeps "x1".
    SheetCut(m_model, withCode, order);   // a cut reaching a read-only cell leaves that cell alone
    EXPECT_EQ(m_model.cellText(0, code), u"x1"_s);
    EXPECT_EQ(m_model.cellText(0, code - 1), QString());
    EXPECT_TRUE(m_model.isChanged(0, code - 1));
}

// The block spans visual columns 1 to 2. A move from 1 to 2 stays inside and keeps it, while a
// move from 5 to 1 brings in a foreign column, so the copied text no longer matches the rectangle.
TEST_F(Spreadsheet, AColumnMovedIntoTheBlockForgetsItAndVisualPositionsCount)
{
    CopiedBlock block;
    block.cells = {0, 0, 1, 2};
    block.text = u"a\tb"_s;
    SheetColumnMoved(block, 1, 2);   // within the block
    EXPECT_EQ(block.text, u"a\tb"_s);
    SheetColumnMoved(block, 5, 1);
    EXPECT_EQ(block.text, QString::fromUtf16(NotCopiedText));

    // Columns shown as CASE, AGE, NAME: copying visual 1..2 gives AGE then NAME.
    ColumnOrder order = identity();
    // Entries 1 and 3 change places, giving CASE, AGE, SEX, NAME. Visual columns 1 to 2 of row 1
    // are therefore Bert's age 25 and his label Male.
    order.swapItemsAt(1, 3);
    EXPECT_EQ(SheetCopyText(m_model, SheetRect{1, 1, 1, 2}, order), u"25\tMale"_s);
}

struct NewValueCase
{
    const char *name;
    // An empty optional stands for a cancelled input box, which differs from an answer with empty
    // text.
    std::optional<QString> answer;
    QString cell;
    QStringList labels;   // SEX's labels afterwards
    // The expected ChangeCount. It can be 0 while the cell is still marked, as the cancelled case
    // shows.
    int changes;
};

// Each parameter gets a newly built table and label list, so a label added by one case can't leak
// into the next.
class SpreadsheetNewValue : public Spreadsheet, public testing::WithParamInterface<NewValueCase>
{
};

// Plays the choice of the last list entry on a cell that holds Female. The form then asks for a
// text: a new one becomes a label, a known one selects its label, and cancelling puts Female back.
TEST_P(SpreadsheetNewValue, ChoosesAddsOrPutsTheTextBack)
{
    const NewValueCase &c = GetParam();
    FakeHost host;
    TSpreadsheetEditor form(host, dm());
    form.Loaddata();
    SpreadsheetModel &model = *form.Model;
    // A plain number because col() searches m_model, not the model of this form.
    const int sex = 2;
    ScriptedAnswerer answerer;
    // The answer must be queued before AGridComboChange runs, since that call asks for it.
    answerer.answerInputs({c.answer});
    form.AGridComboChange(0, sex);
    EXPECT_EQ(model.cellText(0, sex), c.cell);
    EXPECT_TRUE(model.isChanged(0, sex));
    EXPECT_EQ(model.ChangeCount, c.changes);
    EXPECT_EQ(FindVarInfo(u"SEX"_s)->ValueLabels, c.labels);
    ASSERT_EQ(answerer.inputs().size(), 1);
    EXPECT_EQ(answerer.inputs().at(0).label, u"SEX:"_s);
    if (c.cell == u"Other"_s) {
        EXPECT_EQ(model.column(sex).items, (QStringList{u"Male"_s, u"Female"_s, u"Other"_s, NewValueItem()}));
        // Rereading the saved labels replaces those in memory, which shows that the new label was
        // written and not merely added to the list.
        ASSERT_TRUE(LoadValueLabels());   // the file holds it
        EXPECT_EQ(FindVarInfo(u"SEX"_s)->ValueLabels, c.labels);
    }
    // Whatever the cell shows is what Apply stores: never an erased value.
    ASSERT_EQ(ApplySpreadsheet(model, dm(), {}).refused, 0);
    // The new label gets code 3, the next after 1 and 2. A cancelled entry still applies as code
    // 2, so the cell's old value survives.
    EXPECT_EQ(stored(1, u"SEX"_s), c.cell == u"Other"_s ? u"3"_s : c.cell == u"Male"_s ? u"1"_s : u"2"_s);
}

// "male" finds the label Male regardless of case and adds nothing. The lambda turns each name into
// part of the test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadsheetNewValue,
    testing::Values(
        NewValueCase{"New", u"Other"_s, u"Other"_s, {u"1 = 'Male'"_s, u"2 = 'Female'"_s, u"3 = 'Other'"_s}, 1},
        NewValueCase{"Existing", u"male"_s, u"Male"_s, {u"1 = 'Male'"_s, u"2 = 'Female'"_s}, 1},
        NewValueCase{"Cancelled", std::nullopt, u"Female"_s, {u"1 = 'Male'"_s, u"2 = 'Female'"_s}, 0}),
    [](const testing::TestParamInfo<NewValueCase> &info) { return std::string(info.param.name); });

// Adds a loaded editor form to the three-case table. The tests edit the form's own Model; the
// inherited m_model stays as it was loaded.
class SpreadsheetForm : public Spreadsheet
{
protected:
    void SetUp() override
    {
        Spreadsheet::SetUp();
        m_form = std::make_unique<TSpreadsheetEditor>(m_host, dm());
        m_form->Loaddata();
    }
    void TearDown() override
    {
        // The form works on dm(), so it has to go before the base fixture is torn down.
        m_form.reset();
        Spreadsheet::TearDown();
    }
    // NoUpdate moves the current cell without touching the selection; the second call then
    // replaces the selection with the rectangle. Both are needed, since some buttons go by the
    // selection and others by the current column.
    void select(int top, int left, int bottom, int right)
    {
        QItemSelectionModel *selection = m_form->AGrid->selectionModel();
        const QAbstractItemModel *model = m_form->AGrid->model();
        selection->setCurrentIndex(model->index(top, left), QItemSelectionModel::NoUpdate);
        selection->select(QItemSelection(model->index(top, left), model->index(bottom, right)),
                          QItemSelectionModel::ClearAndSelect);
    }

    // Declared before the form that is built on it, so it is destroyed after it.
    FakeHost m_host;
    std::unique_ptr<TSpreadsheetEditor> m_form;
};

// Apply writes the new name and refuses the cleared date, which leaves one change. Close therefore
// asks, and the answer No keeps the form and its edits, so the date can be corrected and applied.
TEST_F(SpreadsheetForm, CloseAsksOnlyWhileChangesAreLeft)
{
    SpreadsheetModel &model = *m_form->Model;
    ASSERT_TRUE(model.setData(model.index(0, 1), u"Anne"_s));
    ASSERT_TRUE(model.setData(model.index(0, 6), u""_s));   // BORN cleared: refused at Apply
    ScriptedAnswerer answerer;
    m_form->ApplyBtnClick();
    EXPECT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().value(0).startsWith(u"invalid value"_s)) << answerer.texts().value(0).toStdString();
    EXPECT_TRUE(m_host.notices.isEmpty());   // no "Saved!" over a refusal
    // One cell was written, so the project counts as modified although another was refused.
    EXPECT_TRUE(ProjectModified);

    // Drops the message from Apply, so that the next check sees only what Close asks.
    answerer.clear();
    answerer.answerMessages({mrNo});
    m_form->BitBtn1Click();
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to lose all changes?"_s});
    EXPECT_FALSE(model.Loading);

    // The date typed again: Apply writes it, says "Saved!" and Close asks nothing.
    ASSERT_TRUE(model.setData(model.index(0, 6), FormatTableDate(QDate(1981, 1, 1))));
    answerer.clear();
    m_form->ApplyBtnClick();
    EXPECT_EQ(m_host.notices, QStringList{u"Saved!"_s});
    m_form->BitBtn1Click();
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_EQ(answerer.unanswered(), 0);
    EXPECT_EQ(m_form->result(), int(QDialog::Rejected));
    EXPECT_EQ(stored(1, u"BORN"_s), FormatTableDate(QDate(1981, 1, 1)));
}

// Uses the application's real clipboard, because the Paste button depends on its text matching the
// copied block. The steps build on each other: the copy must come before the paste checks, and the
// properties and alignment checks use the current column left by the tracking step.
TEST_F(SpreadsheetForm, ToolBarFollowsTheSelectionAndTheClipboard)
{
    select(0, 1, 0, 3);   // NAME..AGE of the first case
    EXPECT_TRUE(m_form->CopyBtn->isEnabled());
    EXPECT_TRUE(m_form->CutBtn->isEnabled());
    m_form->Copy1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), u"Anna\tFemale\t40"_s);
    select(1, 1, 2, 3);
    EXPECT_TRUE(m_form->PasteBtn->isEnabled());
    m_form->Paste1Click();
    EXPECT_EQ(m_form->Model->cellText(2, 1), u"Anna"_s);
    select(1, 2, 2, 2);   // another start column
    EXPECT_FALSE(m_form->PasteBtn->isEnabled());
    select(0, 6, 0, 7);   // BORN and the read-only CODE
    EXPECT_FALSE(m_form->CutBtn->isEnabled());

    // setChecked sends no clicked signal, so the handler is called by hand.
    m_form->TrackingBtn->setChecked(true);
    m_form->TrackingBtnClick();
    m_form->AGrid->setCurrentIndex(m_form->Model->index(2, 1));
    // Row 2 holds record 3, as records count from 1. value() gives 0 for an empty list, so a
    // missing move fails the check instead of crashing.
    EXPECT_EQ(m_host.moves.value(m_host.moves.size() - 1), 3);

    m_form->SaveBtn2Click();
    m_form->PrintBtn2Click();
    EXPECT_EQ(m_host.saved, QStringList{u"Data table"_s});
    EXPECT_EQ(m_host.printed, QStringList{u"Data table"_s});
    // The current cell is still in column 1, so both this and the alignment command act on NAME.
    m_form->Properties1Click();
    EXPECT_EQ(m_host.edited, QStringList{u"NAME"_s});
    m_form->Right1Click();
    EXPECT_EQ(m_form->Model->column(1).alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

} // namespace

namespace {

// Opens real editors, so the window must be shown first: the editor is found as the widget with
// the focus, and without an exposed window it might not get it.
TEST_F(SpreadsheetForm, CellEditorsFollowTheColumnType)
{
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    QTableView *grid = m_form->AGrid;
    SpreadsheetModel &model = *m_form->Model;
    const auto openEditor = [&](int row, int column) -> QWidget * {
        grid->setCurrentIndex(model.index(row, column));
        grid->edit(model.index(row, column));
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    // Taking the focus away from the editor makes it hand over its value and close, as when a user
    // clicks elsewhere.
    const auto commit = [&] {
        grid->setFocus();
        QApplication::processEvents();
    };

    // An empty date opens on today; leaving it so changes nothing.
    QWidget *editor = openEditor(2, 6);
    ASSERT_NE(qobject_cast<QDateTimeEdit *>(editor), nullptr);
    commit();
    EXPECT_EQ(model.cellText(2, 6), QString());
    EXPECT_FALSE(model.isChanged(2, 6));

    // Strings take at most the field's size; numbers only what a number takes.
    auto *text = qobject_cast<QLineEdit *>(openEditor(0, 1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->maxLength(), 20);
    commit();
    auto *number = qobject_cast<TNumEdit *>(openEditor(0, 3));
    ASSERT_NE(number, nullptr);
    number->clear();
    // The x and the point are dropped as they are typed, leaving 42, which differs from the stored
    // 40 and so marks the cell.
    QTest::keyClicks(number, u"4x.2"_s);
    commit();
    EXPECT_EQ(model.cellText(0, 3), u"42"_s);   // AGE takes whole numbers only
    EXPECT_TRUE(model.isChanged(0, 3));

    // The label list offers the labels and "<new value>"; the read-only column opens nothing.
    auto *combo = qobject_cast<QComboBox *>(openEditor(1, 2));
    ASSERT_NE(combo, nullptr);
    // Two labels and the entry for a new value. Index 1 is Female, so the commit changes Bert's
    // cell from Male.
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), u"Male"_s);
    combo->setCurrentIndex(1);
    commit();
    EXPECT_EQ(model.cellText(1, 2), u"Female"_s);
    grid->setCurrentIndex(model.index(0, 7));
    grid->edit(model.index(0, 7));
    QApplication::processEvents();
    // Item views make their editors children of the viewport, so finding no line edit there shows
    // that none was opened.
    EXPECT_EQ(grid->viewport()->findChild<QLineEdit *>(), nullptr);
}

} // namespace

namespace {

// The first click sorts upwards and a second on the same column turns the order round. Record 2,
// now Abel, goes from the top to row 2 and takes its mark and case number along, while the change
// count stays at 1.
TEST_F(SpreadsheetForm, HeaderClicksSortUpThenDownAndKeepTheChangeCount)
{
    SpreadsheetModel &model = *m_form->Model;
    ASSERT_TRUE(model.setData(model.index(1, 1), u"Abel"_s));   // record 2
    const auto records = [&] {
        QList<int> result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.recordOfRow(row);
        return result;
    };
    m_form->AGridClickSort(1);
    EXPECT_EQ(records(), (QList<int>{2, 1, 3}));   // Abel, Anna, Cleo
    EXPECT_EQ(m_form->AGrid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    m_form->AGridClickSort(1);
    EXPECT_EQ(records(), (QList<int>{3, 1, 2}));
    EXPECT_EQ(model.ChangeCount, 1);
    EXPECT_TRUE(model.isChanged(2, 1));
    EXPECT_EQ(model.cellText(2, 0), u"2"_s);
}

} // namespace
