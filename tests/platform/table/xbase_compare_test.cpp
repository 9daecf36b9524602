/*
 * Checks the string comparison that pads the shorter text with blanks, first on pairs with a known
 * result and then against a real table. The second test stores strings in a NAME field, sorts
 * their record numbers with XbaseCompare and expects the index to visit the records in that order.
 * It then evaluates filter expressions on one record, so that comparison, index and evaluator are
 * held to the same rules.
 */
#include "platform/table/xbase_compare.h"

#include "table_test_support.h"

#include <algorithm>
#include <numeric>

namespace {

// The expected value is compared exactly, so the function has to return -1, 0 or 1 and not just a
// number with the right sign.
struct CompareCase { QString a; QString b; int expected; };

const CompareCase compareCases[] = {
    {u""_s, u""_s, 0},
    {u"abc"_s, u"abc"_s, 0},
    {u"abc"_s, u"abc   "_s, 0},              // trailing blanks do not count
    {u""_s, u"   "_s, 0},
    {u"ab"_s, u"abc"_s, -1},                 // 'c' after the padding blank
    {u"ab\t"_s, u"ab"_s, -1},                // a tab before the padding blank
    {u"ab\u0001x"_s, u"ab"_s, -1},
    {u"ab"_s, u"ab\u00E9"_s, -1},
    {u"Zebra"_s, u"apple"_s, -1},            // character codes: capitals first
    {u" a"_s, u"a"_s, -1},                   // leading blanks count
    {u"a b"_s, u"ab"_s, -1},
    {u"\u00E9"_s, u"z"_s, 1},
    {u"abc "_s, u"abc\t"_s, 1},
};

} // namespace

TEST(XbaseCompare, ComparesAsIfPaddedWithBlanks)
{
    for (const CompareCase &c : compareCases) {
        EXPECT_EQ(XbaseCompare(c.a, c.b), c.expected) << c.a.toStdString() << " | " << c.b.toStdString();
        // Swapping the arguments must flip the sign, so one row checks both directions.
        EXPECT_EQ(XbaseCompare(c.b, c.a), -c.expected) << c.b.toStdString() << " | " << c.a.toStdString();
    }
}

// The index and the evaluator of a real table agree with the comparison on the values above.
TEST(XbaseCompare, TheIndexAndTheEvaluatorOrderAsItDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"names.dbf"_s);
    QString error;
    ASSERT_TRUE(CreateTable(path, u"NAME,C,20,0,NULL;"_s, &error)) << error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path)) << table.lastError().toStdString();
    // No two of these are equal after padding, so the sorted order is unique.
    const QStringList names = {u"ab"_s, u"abc"_s, u"ab\t"_s, u"Zebra"_s, u" a"_s, u"a b"_s, u"\u00E9"_s,
                               u"ab\u0001x"_s, u"apple"_s, u"a"_s, u"z"_s, u""_s};
    for (const QString &name : names) {
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.setValue(u"NAME"_s, name)) << table.lastError().toStdString();
        ASSERT_TRUE(table.post()) << table.lastError().toStdString();
    }

    QList<int> expected(names.size());
    std::iota(expected.begin(), expected.end(), 1);
    // Record numbers count from 1 and list positions from 0, hence the minus one. The result
    // starts with 12 for the empty name, then 5 for the one with a leading blank and 4 for Zebra.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return XbaseCompare(names.at(a - 1), names.at(b - 1)) < 0; });
    ASSERT_TRUE(table.createOrder(u"MAIN"_s, u"NAME"_s)) << table.lastError().toStdString();
    ASSERT_TRUE(table.setActiveOrder(u"MAIN"_s));
    EXPECT_EQ(WalkForward(table), expected);

    // Without an active order the table goes by record number, so one step from the first record
    // reaches record 2.
    ASSERT_TRUE(table.setActiveOrder(QString()));
    ASSERT_TRUE(table.first());
    ASSERT_TRUE(table.next());   // "abc"
    struct Expression { const char16_t *text; bool passes; };
    const Expression expressions[] = {
        {u"NAME = 'abc'", true}, {u"NAME = 'abc   '", true}, {u"NAME > 'ab'", true},
        {u"NAME > 'ab\t'", true}, {u"NAME < 'abc '", false}, {u"NAME <= 'abc '", true},
    };
    for (const Expression &e : expressions) {
        bool passes = false;
        // The return value says whether the expression could be evaluated. Its result comes
        // through the pointer.
        ASSERT_TRUE(table.evaluateLogical(QString::fromUtf16(e.text), &passes)) << table.lastError().toStdString();
        EXPECT_EQ(passes, e.passes) << QString::fromUtf16(e.text).toStdString();
    }
}
