/*
 * Checks a string list whose entries can carry a record of six numbers and an item text. AddValue
 * finds or creates the entry for a text and updates its record: column 1 sums the values, column 2
 * counts changes of group, column 3 holds the latest group. The tests cover sorted and unsorted
 * lists, because lookup, insertion and the duplicate rule differ between them, and they check that
 * records stay with their texts through sorting.
 */
#include "store/text/counting_list.h"

#include "support/qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList texts(const FastStringList &list)
{
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result.append(list.Get(i));
    return result;
}

// Columns are numbered from 1 in the list and from 0 in the array.
std::array<double, 6> columns(const FastStringList &list, int index)
{
    std::array<double, 6> result{};
    for (int c = 1; c <= 6; ++c)
        result[size_t(c - 1)] = list.GetValue(index, c);
    return result;
}

} // namespace

TEST(FastStringList, AddValueSumsAndCountsGroups)
{
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        FastStringList list;
        // The order differs between the two runs: a lands at index 1 in the unsorted list and at 0
        // in the sorted one. That is why the returned index is used below.
        list.SetSorted(sorted);
        list.AddValue(u"z"_s, 7, 1);
        const int added = list.AddValue(u"a"_s, 1, 2);
        EXPECT_EQ(added, list.IndexOf(u"a"_s));
        list.AddValue(u"a"_s, 1, 3);
        const int a = list.AddValue(u"a"_s, 2, 1);
        // The values give 2 + 3 + 1 = 6. Group 1 comes twice in a row and counts once, then group
        // 2 makes it two.
        EXPECT_EQ(columns(list, a), (std::array<double, 6>{6, 2, 2, 2, 0, 0}));   // 2nd entry made

        list.AddValue(u"b"_s, 0, 1);
        list.AddValue(u"b"_s, 0, 1);
        const int b = list.AddValue(u"B"_s, 0, 1);   // not case-sensitive: the same entry
        EXPECT_EQ(list.GetValue(b, 2), 3);            // group 0 counts every time
        EXPECT_EQ(list.Count(), 3);
    }
}

TEST(FastStringList, AppendAndAddAt)
{
    FastStringList list;
    list.AddValue(u"a"_s, 1, 1);
    EXPECT_EQ(list.AppendValue(u"a"_s, 5, 1), 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(columns(list, 1), (std::array<double, 6>{1, 1, 5, 1, 0, 0}));

    list.AddValueAt(1, 5, 2);   // same group: not counted again
    list.AddValueAt(1, 0, 2);   // group 0 counts here only because it differs from 5
    list.AddValueAt(1, 0, 2);
    // Three times 2 on top of the appended 1 makes 7. Group 5 was there already, the first 0
    // counts as a change, and the second 0 does not.
    EXPECT_EQ(columns(list, 1), (std::array<double, 6>{7, 2, 0, 1, 0, 0}));
    list.AddValueAt(9, 1, 1);   // a bad index changes nothing
    EXPECT_EQ(list.Count(), 2);

    FastStringList sorted;
    sorted.SetSorted(true);
    sorted.AddValue(u"a"_s, 1, 1);
    sorted.AppendValue(u"a"_s, 1, 1);   // the duplicate rule refuses it
    EXPECT_EQ(sorted.Count(), 1);
}

TEST(FastStringList, ValuesAndItemTexts)
{
    FastStringList list;
    // Add creates no record. Reading then gives 0, as does a bad index or column, and the first
    // SetValue creates the record.
    list.Add(u"x"_s);
    EXPECT_EQ(list.GetValue(-1, 1), 0);
    EXPECT_EQ(list.GetValue(0, 1), 0);    // no record
    EXPECT_EQ(list.GetValue(1, 1), 0);
    list.SetValue(0, 5, 2.5);
    EXPECT_EQ(columns(list, 0), (std::array<double, 6>{0, 0, 0, 0, 2.5, 0}));
    EXPECT_EQ(list.GetValue(0, 7), 0);

    list.Add(u"y"_s);
    EXPECT_EQ(list.GetItemText(1), QString());
    list.SetItemText(1, u"first"_s);
    // The first item text stays; a second call does not replace it.
    list.SetItemText(1, u"second"_s);
    EXPECT_EQ(list.GetItemText(1), u"first"_s);
    EXPECT_EQ(list.GetItemText(-1), QString());

    list.ClearItems();
    EXPECT_EQ(list.Count(), 0);
    list.AddValue(u"a"_s, 1, 1);
    // Clearing the records removes the entries as well, not only their numbers.
    list.ClearRecords();
    EXPECT_EQ(list.Count(), 0);
}

TEST(FastStringList, SortByColumn)
{
    FastStringList list;
    list.AddValue(u"c"_s, 1, 3);
    list.AddValue(u"b"_s, 1, 10);
    list.AddValue(u"a"_s, 1, 3);
    list.SortByColumn(1, false);
    // a and c tie at 3 and are ordered by text, although c was added first.
    EXPECT_EQ(texts(list), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    // The state is the column times ten, plus 1 for ascending: 10 here, 41 after the next sort.
    EXPECT_EQ(list.SortState(), 10);
    EXPECT_EQ(list.GetValue(0, 1), 10);   // the records travel with their texts
    list.SortByColumn(4, true);
    EXPECT_EQ(texts(list), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(list.SortState(), 41);
}

TEST(FastStringList, SortByColumnTakesAnyValueAndKeepsLongTexts)
{
    const QString longText = QString(300, u'q') + u"end"_s;
    FastStringList list;
    list.SetSorted(true);
    // Values are rounded before comparing, and 2.5 goes to the even 2. The two halves therefore
    // tie and keep their text order in both directions. The large values lie outside the 32-bit
    // range.
    const struct { QString text; double value; } entries[] = {
        {u"large"_s, 2e11}, {u"negative"_s, -5}, {longText, 7}, {u"zero"_s, 0}, {u"small"_s, -1e12},
        {u"half_a"_s, 2.5}, {u"half_b"_s, 2.4},   // both round to 2
    };
    for (const auto &e : entries)
        list.AddValue(e.text, 1, e.value);
    list.SortByColumn(1, true);
    // Ordering by a number breaks the text order that sorted lookup relies on, so the list must
    // stop counting as sorted.
    EXPECT_FALSE(list.Sorted());
    EXPECT_EQ(texts(list), (QStringList{u"small"_s, u"negative"_s, u"zero"_s, u"half_a"_s, u"half_b"_s,
                                        longText, u"large"_s}));
    list.SortByColumn(1, false);
    EXPECT_EQ(texts(list), (QStringList{u"large"_s, longText, u"half_a"_s, u"half_b"_s, u"zero"_s,
                                        u"negative"_s, u"small"_s}));
    EXPECT_EQ(list.SortState(), 10);
}

TEST(FastStringList, ComparesWithoutLocale)
{
    FastStringList list;
    for (const QString &s : {u"_x"_s, u"ab"_s, u"Zz"_s, u"\u00E9"_s, u"B"_s})
        list.Add(s);
    list.Sort();
    // Ignoring case compares upper-case forms, which puts the underscore after Z. In the
    // case-sensitive order below it falls between Z and a.
    EXPECT_EQ(texts(list), (QStringList{u"ab"_s, u"B"_s, u"Zz"_s, u"_x"_s, u"\u00E9"_s}));
    EXPECT_EQ(list.SortState(), 0);

    list.SetCaseSensitive(true);
    list.Sort();
    EXPECT_EQ(texts(list), (QStringList{u"B"_s, u"Zz"_s, u"_x"_s, u"ab"_s, u"\u00E9"_s}));
    EXPECT_EQ(list.IndexOf(u"AB"_s), -1);
    list.SetCaseSensitive(false);
    // Switching case back off does not reorder the list, so ab is still found at index 3.
    EXPECT_EQ(list.IndexOf(u"AB"_s), 3);
}

TEST(FastStringList, SortedListsFindAndRefuseDuplicates)
{
    FastStringList list;
    list.Add(u"c"_s);
    list.Add(u"a"_s);
    list.SetSorted(true);
    EXPECT_EQ(texts(list), (QStringList{u"a"_s, u"c"_s}));
    EXPECT_EQ(list.Add(u"b"_s), 1);
    EXPECT_EQ(list.Add(u"B"_s), 1);    // Ignore: the entry that is there
    EXPECT_EQ(list.Count(), 3);
    int index = -1;
    // On failure the index is the place where the text would be inserted: bb belongs after b, at
    // 2.
    EXPECT_FALSE(list.Find(u"bb"_s, index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.IndexOf(u"C"_s), 2);

    list.SetDuplicates(FastStringList::Duplicates::Error);
    // A refused duplicate is reported as -1, and the list stays as it was.
    EXPECT_EQ(list.Add(u"a"_s), -1);
    list.SetDuplicates(FastStringList::Duplicates::Accept);
    list.Add(u"a"_s);
    EXPECT_EQ(texts(list), (QStringList{u"a"_s, u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_TRUE(list.Find(u"A"_s, index));
    // Among equal entries Find gives the first.
    EXPECT_EQ(index, 0);
}

TEST(FastStringList, UnsortedIndexOfFollowsChanges)
{
    FastStringList list;
    list.Add(u"x"_s);
    list.Add(u"y"_s);
    list.Add(u"x"_s);
    EXPECT_EQ(list.IndexOf(u"x"_s), 0);
    // Removing the first x shifts the rest down, so y moves to 0 and the lookup must find the
    // second x at 1.
    list.Delete(0);
    EXPECT_EQ(list.IndexOf(u"x"_s), 1);
    EXPECT_EQ(list.IndexOf(u"y"_s), 0);
    list.Sort();
    EXPECT_EQ(list.IndexOf(u"x"_s), 0);
    list.Clear();
    EXPECT_EQ(list.IndexOf(u"x"_s), -1);

    // Counting many distinct texts in an unsorted list stays linear.
    for (int i = 0; i < 50000; ++i)
        list.AddValue(QString::number(i % 25000), i, 1);
    EXPECT_EQ(list.Count(), 25000);
    // 24999 comes up at i = 24999 and again at 49999, in two different groups, so its count is 2.
    // Its index equals its number because entries are added in order.
    EXPECT_EQ(list.GetValue(list.IndexOf(u"24999"_s), 2), 2);
    EXPECT_EQ(list.IndexOf(u"24999"_s), 24999);
}
