#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// The counting record of an entry: six columns, zero when created.
//   1 the sum of the values added, 2 the number of groups counted, 3 the group of the last addition,
//   4 the order of insertion, 5 and 6 free for the caller.
struct TFastStringValues
{
    std::array<double, 6> columns{};
};

// The program's string list for counting: each entry is a text that may carry a counting record
// (TFastStringValues) or a text record, so that a scan over all cases can add up, per distinct text, a
// sum, the number of groups (usually cases) it occurred in and the order of first appearance, and then
// sort the entries by any column. Texts compare in code-unit order, ASCII letters folded to upper case
// unless the list is case-sensitive; no locale rules. Indexes are 0-based, -1 means "absent". A record
// lives and dies with its entry.
class FastStringList
{
public:
    enum class Duplicates { Ignore, Accept, Error };

    // The list's own properties.
    bool Sorted() const { return m_sorted; }
    // Switching Sorted on sorts the list.
    void SetSorted(bool sorted);
    Duplicates DuplicateRule() const { return m_duplicates; }
    void SetDuplicates(Duplicates rule) { m_duplicates = rule; }
    bool CaseSensitive() const { return m_caseSensitive; }
    // Changing the case rule of a sorted list sorts it again.
    void SetCaseSensitive(bool caseSensitive);
    // Column x 10 + direction (1 ascending, 0 descending) of the last SortByColumn; 0 after Sort.
    int SortState() const { return m_sortState; }

    int Count() const { return int(m_entries.size()); }
    // The text of the entry at index; '' for a bad index.
    QString Get(int index) const;
    // Adds s (at its sorted place in a sorted list) and returns its index; in a sorted list that holds
    // s already, Ignore returns the existing entry and Error returns -1 without adding.
    int Add(const QString &s);
    // Removes the entry at index with its record.
    void Delete(int index);
    // Removes every entry with its record.
    void Clear();

    // -1 when s is absent; the first equal entry otherwise.
    int IndexOf(const QString &s) const;
    // Binary search of a sorted list: true when found (index: the first equal entry unless duplicates
    // are accepted), else false with index where s would be inserted.
    bool Find(const QString &s, int &index) const;
    // Sorts an unsorted list of two or more entries; sets SortState to 0.
    void Sort();
    // Compares two texts by the list's rule: negative, 0 or positive.
    int CompareEntries(const QString &s1, const QString &s2) const;

    // Adds value to the entry s, made (with a record, column 4 := the entry count) when absent: column 1
    // += value; column 2 += 1 when group differs from column 3 or is 0; column 3 := group. Returns the
    // entry's index.
    int AddValue(const QString &s, double group, double value);
    // Appends a new entry s whatever the list holds (unless the duplicate rule refuses it), with column 1
    // := value, column 2 := 1, column 3 := group, column 4 := the entry count before. Returns 0.
    int AppendValue(const QString &s, double group, double value);
    // As AddValue on the entry at index, except that a group of 0 does not count by itself.
    void AddValueAt(int index, double group, double value);
    // Column 1 to 6 of the entry's record; 0 for a bad index or column, or an entry without a record.
    double GetValue(int index, int column) const;
    // Sets a column, giving the entry a zero-filled record first when it has none.
    void SetValue(int index, int column, double value);
    // Orders the entries by a column's value rounded to a whole number, equal values by text; the list
    // ends unsorted. Texts stay whole; negative and very large values take their right places.
    void SortByColumn(int column, bool ascending);

    // The entry's text record; '' for a bad index or an entry without one.
    QString GetItemText(int index) const;
    // Gives an entry without a text record one holding text; an existing record keeps its text.
    void SetItemText(int index, const QString &text);

    // Empties the list with its counting records.
    void ClearRecords();
    // Empties the list with its text records.
    void ClearItems();

private:
    struct Entry
    {
        QString text;
        std::unique_ptr<TFastStringValues> values;
        std::unique_ptr<QString> item;
    };

    bool validIndex(int index) const { return index >= 0 && index < Count(); }
    int insertEntry(const QString &s, std::unique_ptr<TFastStringValues> values);
    QString lookupKey(const QString &s) const;
    void sortEntries();

    std::vector<Entry> m_entries;
    bool m_sorted = false;
    bool m_caseSensitive = false;
    Duplicates m_duplicates = Duplicates::Ignore;
    int m_sortState = 0;

    // First index of each text in an unsorted list, so that counting stays linear; rebuilt after any
    // change other than an append.
    mutable QHash<QString, int> m_firstIndex;
    mutable bool m_indexValid = false;
};
