/*
 * Runs filter expressions, key orders and custom orders against a five-record table and compares
 * the record numbers met while walking it. Each test writes its own table file into a temporary
 * directory, so edits, deletions and packing cannot reach another test. Filters and orders work in
 * two steps: the expression is set or the order created first, and a second call switches it on.
 * Later tests mix them with edits, appends, deletions, packing and reopening to check that walks
 * and counts follow.
 */
#include "table_test_support.h"

namespace {

class CaseTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeCaseTable(m_dir.filePath(u"cases.dbf"_s));
        ASSERT_TRUE(m_table.open(m_dir.filePath(u"cases.dbf"_s))) << m_table.lastError().toStdString();
    }

    // Declared before the table on purpose: members are destroyed in reverse order, so the table
    // goes before the directory that holds its file.
    QTemporaryDir m_dir;
    DbfTable m_table;
};

// With no order active the records are listed by ascending number; an empty list means that
// nothing passes.
struct FilterCase { const char *expression; QList<int> records; };
void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.expression; }

// Uses WithParamInterface because TestWithParam would bring in a second testing::Test base beside
// the one from CaseTableTest.
class FilterTest : public CaseTableTest, public testing::WithParamInterface<FilterCase> {};

// The rows: 1 Anna 34, 2 bob 7, 3 Carl with NULLs, 4 anna 34, 5 (blank name) -3; see CaseRows().
TEST_P(FilterTest, PassesTheExpectedRecords)
{
    const FilterCase &c = GetParam();
    ASSERT_TRUE(m_table.setFilter(QString::fromUtf8(c.expression))) << m_table.lastError().toStdString();
    ASSERT_TRUE(m_table.setFiltered(true));
    EXPECT_EQ(WalkForward(m_table), c.records);
    EXPECT_EQ(m_table.filteredRecordCount(), c.records.size());
    QList<int> backwards = c.records;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(WalkBackward(m_table), backwards);
}

// A comparison with NULL does not pass either way: record 3 has no AGE, so it is missing from both
// AGE=34 and AGE<>34. The bars in the list test keep part of a number from matching: record 2
// gives '|7|', which is in '|7|34|', while an age of 3 would give '|3|', which is not. In AGE=34
// OR AGE=7 AND SCORE<0 records 1 and 4 pass by the left side alone; if OR were bound first,
// SCORE<0 would apply to them too and just record 2 would be left.
INSTANTIATE_TEST_SUITE_P(Table, FilterTest, testing::Values(
    FilterCase{"'nn' $ TRIM(NAME)", {1, 4}},
    FilterCase{"Not('nn' $ TRIM(NAME))", {2, 3, 5}},
    FilterCase{"('nn' $ TRIM(NAME))", {1, 4}},
    FilterCase{"AGE=34", {1, 4}},
    FilterCase{"AGE<>34", {2, 5}},
    FilterCase{"AGE>5", {1, 2, 4}},
    FilterCase{"AGE<0", {5}},
    FilterCase{"AGE>=7", {1, 2, 4}},
    FilterCase{"AGE<=7", {2, 5}},
    FilterCase{"AGE=-3", {5}},
    FilterCase{"SCORE>=2.5", {1, 3, 5}},
    FilterCase{"(EMPTY(AGE) OR ISNULL(AGE))", {3}},
    FilterCase{"NOT (EMPTY(AGE) OR ISNULL(AGE))", {1, 2, 4, 5}},
    FilterCase{"(EMPTY(SCORE) OR ISNULL(SCORE))", {4}},
    FilterCase{"(OK)", {1, 4}},
    FilterCase{"(Not OK)", {2, 5}},
    FilterCase{"(EMPTY(OK) OR ISNULL(OK))", {2, 3, 5}},
    FilterCase{"BORN=STOD('19900501')", {1, 4}},
    FilterCase{"BORN<>STOD('19900501')", {2, 5}},
    FilterCase{"BORN>STOD('19950101')", {2}},
    FilterCase{"BORN<STOD('19950101')", {1, 4, 5}},
    FilterCase{"(EMPTY(BORN) OR ISNULL(BORN))", {3}},
    FilterCase{"SEEN>STOD('20200101')", {1, 4, 5}},
    FilterCase{"SEEN<STOD('20200101')", {2}},
    FilterCase{"TTOC(SEEN,1)='20200101100000'", {1}},
    FilterCase{"DTOS(BORN)='19850115'", {5}},
    FilterCase{"(EMPTY(NOTE) OR ISNULL(NOTE))", {2, 3}},
    FilterCase{"NOT (EMPTY(DOC) OR ISNULL(DOC))", {1, 2, 5}},
    FilterCase{"'bkmkstart' $ DOC", {2}},
    FilterCase{"(EMPTY(PIC) OR ISNULL(PIC))", {2, 3, 4, 5}},
    FilterCase{"(AGE=34) AND (SCORE>1)", {1}},
    FilterCase{"((AGE=7)OR(AGE=-3))", {2, 5}},
    FilterCase{"('|'+ALLTRIM(STR(AGE,10,0))+'|'$'|7|34|')", {1, 2, 4}},
    FilterCase{"NOT ('|'+ALLTRIM(STR(AGE,10,0))+'|'$'|7|34|')", {5}},
    FilterCase{"AGE=34 OR AGE=7 AND SCORE<0", {1, 2, 4}},   // AND binds tighter than OR
    FilterCase{".NOT. OK .AND. AGE > 0", {2}},
    FilterCase{"!OK .OR. SCORE = 10", {2, 3, 5}},
    FilterCase{"NAME='Anna'", {1}},                         // exact: no prefix match, blanks ignored
    FilterCase{"NAME=\"Ann\"", {}},
    FilterCase{"NAME=''", {5}},
    FilterCase{"NAME>'Carl'", {2, 4}},                      // character order: lower case after upper
    FilterCase{"PADR(TRIM(NAME),3)='ann'", {4}},
    FilterCase{"RECNO()>3", {4, 5}},
    FilterCase{"RECNO()+1=3", {2}},
    FilterCase{"TRUE", {1, 2, 3, 4, 5}},
    FilterCase{"FALSE", {}},
    FilterCase{"(NAME='bob') = .T.", {2}}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(CaseTableTest, InvalidFiltersAreRefusedAndTheOldOneStays)
{
    ASSERT_TRUE(m_table.setFilter(u"AGE=34"_s));
    ASSERT_TRUE(m_table.setFiltered(true));
    // The list mixes broken syntax such as an open quote or bracket, the unknown name FOO,
    // operands of unlike types as in NAME>5, and expressions such as NAME whose result is not
    // logical.
    const char *const bad[] = {
        "AGE=", "AGE=='x'", "NAME>5", "FOO=1", "TRIM(AGE)='1'", "'abc", "AGE=1)", "(AGE=1",
        "ISCODED = 1", "LEFT(NAME,2)='An'", "NAME", "AGE AND OK", "STR()", "NOT", "AGE = # 1", "( ??? )",
        ".X. AND OK", "STOD(20200101)",
    };
    for (const char *expression : bad) {
        EXPECT_FALSE(m_table.setFilter(QString::fromUtf8(expression))) << expression;
        EXPECT_FALSE(m_table.lastError().isEmpty()) << expression;
    }
    // Both the stored text and the working filter must survive the refusals, hence the walk as
    // well as the string.
    EXPECT_EQ(m_table.filter(), u"AGE=34"_s);
    EXPECT_EQ(WalkForward(m_table), QList<int>({1, 4}));
    // An empty filter shows everything.
    ASSERT_TRUE(m_table.setFilter(QString()));
    EXPECT_EQ(WalkForward(m_table), QList<int>({1, 2, 3, 4, 5}));
}

TEST_F(CaseTableTest, FilterFollowsEditsAndSwitchesOff)
{
    ASSERT_TRUE(m_table.setFilter(u"AGE>5"_s));
    EXPECT_FALSE(m_table.isFiltered());
    // The filter is set but not switched on, so the count still takes in all five records; once it
    // is on, records 1, 2 and 4 are left.
    EXPECT_EQ(m_table.filteredRecordCount(), 5);
    ASSERT_TRUE(m_table.setFiltered(true));
    EXPECT_EQ(m_table.filteredRecordCount(), 3);
    EXPECT_EQ(m_table.recordCount(), 5);
    ASSERT_TRUE(m_table.gotoRecord(3));   // a hidden record can be made current
    ASSERT_TRUE(m_table.edit());
    // Record 3 had a NULL age and was hidden; with 50 it passes AGE>5 and must turn up in the next
    // walk.
    ASSERT_TRUE(m_table.setValue(u"AGE"_s, 50));
    ASSERT_TRUE(m_table.post());
    EXPECT_EQ(WalkForward(m_table), QList<int>({1, 2, 3, 4}));
    ASSERT_TRUE(m_table.setFiltered(false));
    EXPECT_EQ(WalkForward(m_table), QList<int>({1, 2, 3, 4, 5}));
    // The filter stays across closing and opening.
    ASSERT_TRUE(m_table.setFiltered(true));
    ASSERT_TRUE(m_table.close());
    ASSERT_TRUE(m_table.open(m_dir.filePath(u"cases.dbf"_s)));
    EXPECT_TRUE(m_table.isFiltered());
    EXPECT_EQ(m_table.recordNumber(), 1);
    // Four and not three, because the age of 50 posted to record 3 was read back from the file.
    EXPECT_EQ(m_table.filteredRecordCount(), 4);
}

TEST_F(CaseTableTest, EvaluatesLogicalExpressionsOnTheCurrentRecord)
{
    bool result = false;
    ASSERT_TRUE(m_table.gotoRecord(2));
    // The return value tells whether the expression could be evaluated, and result carries its
    // value. FALSE OR NOT TRUE therefore succeeds with false, while AGE, a number, fails.
    ASSERT_TRUE(m_table.evaluateLogical(u"TRUE AND (AGE=7)"_s, &result));
    EXPECT_TRUE(result);
    ASSERT_TRUE(m_table.evaluateLogical(u"FALSE OR NOT TRUE"_s, &result));
    EXPECT_FALSE(result);
    EXPECT_FALSE(m_table.evaluateLogical(u"AGE"_s, &result));
    EXPECT_FALSE(m_table.evaluateLogical(u"AGE ="_s, &result));
}

// Records with equal keys come in record order, as 1 and 4 do, both aged 34. The key's type
// matters: AGE sorts as a number and puts -3 (record 5) before 7 (record 2), while STR(AGE) sorts
// as text and puts them the other way round.
struct OrderCase { const char *key; QList<int> records; };
void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.key; }

class OrderTest : public CaseTableTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, WalksTheKeyOrder)
{
    const OrderCase &c = GetParam();
    ASSERT_TRUE(m_table.createOrder(u"MAIN"_s, QString::fromUtf8(c.key))) << m_table.lastError().toStdString();
    ASSERT_TRUE(m_table.setActiveOrder(u"MAIN"_s));
    EXPECT_EQ(WalkForward(m_table), c.records);
    QList<int> backwards = c.records;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(WalkBackward(m_table), backwards);
}

// Keys of the case list. Names in character order with the blank one first; numbers through STR, so
// that 7 (more leading blanks) comes before -3 and NULL (all blanks) before both; NULL dates first.
INSTANTIATE_TEST_SUITE_P(Table, OrderTest, testing::Values(
    OrderCase{"RECNO()", {1, 2, 3, 4, 5}},
    OrderCase{"PADR(TRIM(NAME),100)", {5, 1, 3, 4, 2}},
    OrderCase{"STR(AGE)", {3, 2, 5, 1, 4}},
    OrderCase{"STR(SCORE)", {4, 1, 2, 3, 5}},
    OrderCase{"DTOS(BORN)", {3, 5, 1, 4, 2}},
    OrderCase{"TTOC(SEEN,1)", {3, 2, 4, 1, 5}},
    OrderCase{"PADR(TRIM(NAME),100)+STR(AGE)", {5, 1, 3, 4, 2}},
    OrderCase{"STR(AGE)+PADR(TRIM(NAME),100)", {3, 2, 5, 1, 4}},
    OrderCase{"AGE", {3, 5, 2, 1, 4}},
    OrderCase{"OK", {3, 2, 5, 1, 4}}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(CaseTableTest, OrdersOnKeysOfAnotherTypeAreRefused)
{
    EXPECT_FALSE(m_table.createOrder(u"MAIN"_s, u"STR(NAME)"_s));
    EXPECT_FALSE(m_table.createOrder(u"MAIN"_s, u"STR(OK)"_s));
    EXPECT_FALSE(m_table.createOrder(u"MAIN"_s, u"PADR(TRIM(NOPE),100)"_s));
    // All three attempts were refused, so there must be no half-made MAIN to activate.
    EXPECT_FALSE(m_table.setActiveOrder(u"MAIN"_s));
    EXPECT_TRUE(m_table.orderNames().isEmpty());
}

TEST_F(CaseTableTest, OrderFollowsEditsAppendsAndTheFilter)
{
    ASSERT_TRUE(m_table.createOrder(u"MAIN"_s, u"PADR(TRIM(NAME),100)"_s));
    ASSERT_TRUE(m_table.setActiveOrder(u"MAIN"_s));
    EXPECT_EQ(m_table.activeOrder(), u"MAIN"_s);
    ASSERT_TRUE(m_table.gotoRecord(2));
    ASSERT_TRUE(m_table.edit());
    ASSERT_TRUE(m_table.setValue(u"NAME"_s, u"Aaron"_s));
    ASSERT_TRUE(m_table.post());
    EXPECT_EQ(m_table.recordNumber(), 2);
    ASSERT_TRUE(m_table.next());   // walking on goes from the record's new place
    EXPECT_EQ(m_table.recordNumber(), 1);
    ASSERT_TRUE(m_table.append());
    ASSERT_TRUE(m_table.setValue(u"NAME"_s, u"Zed"_s));
    ASSERT_TRUE(m_table.post());
    // The appended Zed is record 6. It comes after Carl but before anna, because capitals sort
    // ahead of small letters.
    EXPECT_EQ(WalkForward(m_table), QList<int>({5, 2, 1, 3, 6, 4}));
    ASSERT_TRUE(m_table.setFilter(u"NOT ISNULL(AGE)"_s));
    ASSERT_TRUE(m_table.setFiltered(true));
    // Record 3 has no age, and record 6 was posted without one, so the filter hides both.
    EXPECT_EQ(WalkForward(m_table), QList<int>({5, 2, 1, 4}));
    ASSERT_TRUE(m_table.gotoRecord(1));
    ASSERT_TRUE(m_table.deleteRecord());
    // After record 1 the order goes on with 3 and 6, but the filter hides them, so the table moves
    // to 4.
    EXPECT_EQ(m_table.recordNumber(), 4);   // the next in the order that passes the filter
    ASSERT_TRUE(m_table.pack());
    EXPECT_EQ(m_table.activeOrder(), u"MAIN"_s);
    // Packing drops record 1 and moves the others up by one, so old 5, 2 and 4 are now 4, 1 and 3.
    // Order and filter both stay in force.
    EXPECT_EQ(WalkForward(m_table), QList<int>({4, 1, 3}));
    m_table.closeAllOrders();
    EXPECT_EQ(WalkForward(m_table), QList<int>({1, 3, 4}));
}

TEST_F(CaseTableTest, CustomOrderShowsOnlyTheCasesAddedToIt)
{
    // No order is active during the walk below, so it meets all records by number while MAIN is
    // being filled.
    ASSERT_TRUE(m_table.setActiveOrder(QString()));
    ASSERT_TRUE(m_table.createCustomOrder(u"MAIN"_s, u"PADR(TRIM(NAME),100)"_s));
    // The custom filter's walk: every record whose document holds a coding mark or is empty.
    ASSERT_TRUE(m_table.first());
    int total = 0;
    while (!m_table.eof()) {
        ++total;
        const QByteArray doc = m_table.blob(m_table.fieldIndex(u"DOC"_s));
        if (doc.contains("bkmkstart") || doc.isEmpty()) {
            ASSERT_TRUE(m_table.addToCustomOrder(u"MAIN"_s));
        }
        // On the last record next() still succeeds and sets eof, which ends the loop.
        ASSERT_TRUE(m_table.next());
    }
    EXPECT_EQ(total, 5);
    ASSERT_TRUE(m_table.setActiveOrder(u"MAIN"_s));
    // Records 3 and 4 have an empty document and 2 holds the mark. They are walked by key, not in
    // the order they were added: Carl, anna, bob.
    EXPECT_EQ(WalkForward(m_table), QList<int>({3, 4, 2}));
    // A custom order narrows this count even with no filter set, while recordCount() ignores it.
    EXPECT_EQ(m_table.filteredRecordCount(), 3);
    EXPECT_EQ(m_table.recordCount(), 5);
    // New records stay out of a custom order; a member moves when its key changes.
    ASSERT_TRUE(m_table.append());
    ASSERT_TRUE(m_table.setValue(u"NAME"_s, u"Able"_s));
    ASSERT_TRUE(m_table.post());
    // The new record Able is no member of MAIN, so its key serves as the starting point: the next
    // member key after it is Carl, record 3.
    ASSERT_TRUE(m_table.next());   // from outside the order: the first case whose key follows
    EXPECT_EQ(m_table.recordNumber(), 3);
    ASSERT_TRUE(m_table.gotoRecord(2));
    ASSERT_TRUE(m_table.edit());
    ASSERT_TRUE(m_table.setValue(u"NAME"_s, u"Abe"_s));
    ASSERT_TRUE(m_table.post());
    EXPECT_EQ(WalkForward(m_table), QList<int>({2, 3, 4}));
    EXPECT_FALSE(m_table.addToCustomOrder(u"NONE"_s));
    ASSERT_TRUE(m_table.setActiveOrder(QString()));
    EXPECT_EQ(WalkForward(m_table), QList<int>({1, 2, 3, 4, 5, 6}));
}

} // namespace
