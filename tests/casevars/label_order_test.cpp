/*
 * Checks that reordering value labels moves the codes in the data along with them, so that each
 * case keeps its meaning. A round writes labels and values, applies an order given as label texts,
 * and compares the reopened labels with the values of both the owner and the variable linked to
 * it. The plan is also tested alone, the dialog is driven through its buttons, and a separate
 * reader confirms the file. The order of the checks matters, because reading a column moves the
 * current record.
 */
#include "casevars/label_order.h"

#include "casevars_fixture.h"

#include "casevars/forms/label_order_dlg.h"
#include "casevars/forms/variable_list_dialogs.h"
#include "store/project/variables.h"

#include "support/scripted_answerer.h"

#include "store/user_prompt.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using CaseVarsTest::FakeWindow;
using CaseVarsTest::HasDbfread;
using CaseVarsTest::ReadWithDbfread;

namespace {

// V holds the labels, W uses them.
class LabelOrder : public ProjectTest::ProjectFixture
{
protected:
    // Row i becomes case i + 1. An invalid value is left out of the row, so the field stays empty
    // rather than zero; W is filled in the same way from the second list, which may be shorter.
    void makeTable(const QStringList &labels, const QList<QVariant> &values, const QList<QVariant> &linked = {})
    {
        makeCaseTable(u"R3C_N0,C,10,0,NULL;V,I,4,0,NULL;W,I,4,0,NULL;"_s);
        for (int i = 0; i < values.size(); ++i) {
            QList<std::pair<QString, QVariant>> row{{u"R3C_N0"_s, QString::number(i + 1)}};
            if (values.at(i).isValid())
                row.append({u"V"_s, values.at(i)});
            if (i < linked.size() && linked.at(i).isValid())
                row.append({u"W"_s, linked.at(i)});
            appendCase(row);
        }
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        VariableList[VarIndex(u"V"_s)].ValueLabels = labels;
        // W gets no labels of its own, only the position of V in the variable list.
        VariableList[VarIndex(u"W"_s)].LabelLink = VarIndex(u"V"_s);
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(SaveValueLabels());
        // Starts on the second record where there is one, so that a position reset to the first
        // would show.
        ASSERT_TRUE(dm().Table1.gotoRecord(values.size() > 1 ? 2 : 1));
    }

    // Returns the raw values, which keeps an empty field apart from a zero. The table is left on
    // its last record.
    QList<QVariant> column(const QString &name)
    {
        QList<QVariant> out;
        DbfTable &table = dm().Table1;
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            EXPECT_TRUE(table.gotoRecord(record));
            out << table.value(name);
        }
        return out;
    }

    FakeWindow m_window;
};

// An invalid value means an empty case, both in the rows to be written and in the results
// expected.
const QVariant none;

// The order lists bare label texts in the wanted sequence, while the two label lists hold code and
// text together.
struct ReorderCase
{
    const char *what;
    QStringList labels;
    QList<QVariant> values;
    QStringList order;
    QStringList expectedLabels;
    QList<QVariant> expectedValues;
};

TEST_F(LabelOrder, EveryCaseKeepsItsLabel)
{
    // Ten codes are needed to tell numeric from textual order: sorted as text, 10 would come right
    // after 1, and L9 would get 10 instead of 2.
    QStringList ten, tenReversed, tenExpected;
    for (int i = 1; i <= 10; ++i)
        ten << u"%1 = 'L%1'"_s.arg(i);
    for (int i = 10; i >= 1; --i)
        tenReversed << u"L%1"_s.arg(i);
    // Kept codes are handed out in numeric order: L10 takes 1, L9 takes 2, ... L1 takes 10.
    for (int i = 1; i <= 10; ++i)
        tenExpected << u"%1 = 'L%2'"_s.arg(i).arg(11 - i);
    const QStringList abc{u"1 = 'A'"_s, u"2 = 'B'"_s, u"3 = 'C'"_s};
    const QStringList cab{u"C"_s, u"A"_s, u"B"_s};
    // The set of codes stays and the texts move over it. With the order C, A, B the codes 1, 2, 3
    // go to C, A and B, so the values 1, 2, 3, 1 become 2, 3, 1, 2. With codes 5, 7, 9 label A
    // moves from 5 to 7. A label starting with an asterisk is not part of the order and keeps its
    // code.
    const ReorderCase cases[] = {
        {"renumbered", abc, {1, 2, 3, 1}, cab, {u"1 = 'C'"_s, u"2 = 'A'"_s, u"3 = 'B'"_s}, {2, 3, 1, 2}},
        {"an empty case keeps the codes", abc, {1, 2, 3, none}, cab,
         {u"1 = 'C'"_s, u"2 = 'A'"_s, u"3 = 'B'"_s}, {2, 3, 1, none}},
        {"codes 5, 7, 9", {u"5 = 'A'"_s, u"7 = 'B'"_s, u"9 = 'C'"_s}, {5, 7, 9, none}, cab,
         {u"5 = 'C'"_s, u"7 = 'A'"_s, u"9 = 'B'"_s}, {7, 9, 5, none}},
        {"ten codes", ten, {1, 10, 2, none}, tenReversed, tenExpected, {10, 1, 9, none}},
        {"missing marker and unlabelled value stay", abc, {1, MissingInteger, 4}, cab,
         {u"1 = 'C'"_s, u"2 = 'A'"_s, u"3 = 'B'"_s}, {2, MissingInteger, 4}},
        {"retired label kept with its code", {u"1 = 'A'"_s, u"2 = 'B'"_s, u"3 = '*Old'"_s}, {1, 2, 3},
         {u"B"_s, u"A"_s}, {u"1 = 'B'"_s, u"2 = 'A'"_s, u"3 = '*Old'"_s}, {2, 1, 3}},
    };
    for (const ReorderCase &c : cases) {
        SCOPED_TRACE(c.what);
        // V and W get the same values, so one expected list serves for both.
        makeTable(c.labels, c.values, c.values);
        const int record = dm().Table1.recordNumber();
        QString error;
        ASSERT_EQ(ApplyLabelOrder(m_window, VarIndex(u"V"_s), c.order, &error), LabelOrderOutcome::Reordered)
            << error.toStdString();
        // Checked before the columns are read, since column() moves the record.
        EXPECT_EQ(dm().Table1.recordNumber(), record);
        EXPECT_FALSE(dm().Table1.controlsDisabled());
        // The labels as the reopened project reads them.
        EXPECT_EQ(VariableList.at(VarIndex(u"V"_s)).ValueLabels, c.expectedLabels);
        EXPECT_EQ(column(u"V"_s), c.expectedValues);
        EXPECT_EQ(column(u"W"_s), c.expectedValues) << "the variable using the labels follows";
        // makeTable does not close an open table here, so each round closes its own.
        ASSERT_TRUE(dm().Table1.close());
    }
}

// Refused are an order that lacks a label, one with an unknown label, and a label list in which
// two labels share the code 1, where a value could not be told apart.
TEST_F(LabelOrder, PlanRefusesAnOrderThatIsNoPermutation)
{
    const QStringList abc{u"1 = 'A'"_s, u"2 = 'B'"_s, u"3 = 'C'"_s};
    EXPECT_TRUE(PlanLabelOrder(abc, {u"C"_s, u"B"_s, u"A"_s}).valid);
    EXPECT_FALSE(PlanLabelOrder(abc, {u"C"_s, u"B"_s}).valid);
    EXPECT_FALSE(PlanLabelOrder(abc, {u"C"_s, u"B"_s, u"X"_s}).valid);
    EXPECT_FALSE(PlanLabelOrder({u"1 = 'A'"_s, u"1 = 'B'"_s}, {u"B"_s, u"A"_s}).valid);
}

TEST_F(LabelOrder, TableReadsInDbfread)
{
    if (!HasDbfread())
        GTEST_SKIP() << "dbfread is not installed";
    makeTable({u"1 = 'A'"_s, u"2 = 'B'"_s, u"3 = 'C'"_s}, {1, 2, 3, none});
    ASSERT_EQ(ApplyLabelOrder(m_window, VarIndex(u"V"_s), {u"C"_s, u"A"_s, u"B"_s}), LabelOrderOutcome::Reordered);
    // The name is taken while the table is open, and the table is closed before another process
    // reads the file.
    const QString file = dm().Table1.fileName();
    ASSERT_TRUE(dm().Table1.close());
    const QJsonArray records = ReadWithDbfread(file).value(u"records"_s).toArray();
    ASSERT_EQ(records.size(), 4);
    // Under C, A, B the old codes 1, 2, 3 become 2, 3, 1.
    const int expected[] = {2, 3, 1};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(records.at(i).toObject().value(u"V"_s).toInt(), expected[i]);
    // The empty case: dbfread shows no NULL of an integer field (it has no null flags), only a number
    // that is not one of the codes.
    EXPECT_EQ(records.at(3).toObject().value(u"V"_s).toInt(), 0);
}

TEST_F(LabelOrder, DialogAsksAboutRelatedVariablesAndNoChangesNothing)
{
    makeTable({u"1 = 'A'"_s, u"2 = 'B'"_s}, {1, 2}, {2, 1});
    // Both rounds use the same table. The refusal comes first and must leave everything as it was,
    // or the second round would start from other values.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        ScriptedAnswerer answers;
        // The answer is queued before the click, because the question comes up while the click is
        // being handled.
        answers.answerMessages({yes ? mrYes : mrNo});
        TLabelOrderDlg dialog(&m_window);
        dialog.PrepareData(VarIndex(u"V"_s));
        EXPECT_EQ(dialog.Items(), (QStringList{u"A"_s, u"B"_s}));
        // Selects B, the second row, which the button then moves above A.
        dialog.ListBox1->setCurrentRow(1);
        dialog.UpBtn->click();
        EXPECT_EQ(dialog.Items(), (QStringList{u"B"_s, u"A"_s}));
        dialog.BitBtn2->click();
        // The text is compared exactly, including the two spaces after V. W is the one related
        // variable, as it uses the labels of V.
        EXPECT_EQ(answers.texts(),
                  QStringList{u"Are you sure you want to reorder values of V  and 1 related variable?"_s});
        EXPECT_EQ(answers.unanswered(), 0);
        const QList<QVariant> expected = yes ? QList<QVariant>{2, 1} : QList<QVariant>{1, 2};
        EXPECT_EQ(column(u"V"_s), expected);
        EXPECT_EQ(VariableList.at(VarIndex(u"V"_s)).ValueLabels,
                  yes ? (QStringList{u"1 = 'B'"_s, u"2 = 'A'"_s}) : (QStringList{u"1 = 'A'"_s, u"2 = 'B'"_s}));
    }
}

TEST_F(LabelOrder, ValueOrderingOnlyCloses)
{
    makeTable({u"1 = 'A'"_s, u"2 = 'B'"_s}, {1, 2});
    TLabelOrderDlg dialog(&m_window);
    // In this mode the list is filled by SetItems and not from a variable. The button only accepts
    // the dialog, and the sorted items are for the caller to read.
    dialog.ValueOrdering = true;
    dialog.SetItems({u"x"_s, u"y"_s});
    // No row is selected by the test, yet x moves below y, so the first row is current once the
    // items are set.
    dialog.DownBtn->click();
    dialog.BitBtn2->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Items(), (QStringList{u"y"_s, u"x"_s}));
    EXPECT_EQ(column(u"V"_s), (QList<QVariant>{1, 2}));
}

} // namespace
