/*
 * Keeps texts with optional counting and text records, and adds up, finds and sorts them. A sorted
 * list is searched by halving in Find, an unsorted one through a hash of first positions that
 * IndexOf builds when needed. CompareEntries and lookupKey must agree on which texts are equal, or
 * the two ways would give different answers. Whatever moves entries marks the hash invalid, while
 * an append extends it. New entries go in through insertEntry, which applies the duplicate rule in
 * sorted lists.
 */
#include "store/text/counting_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

char16_t foldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

} // namespace

void FastStringList::SetSorted(bool sorted)
{
    if (sorted == m_sorted)
        return;
    // Sort returns at once when m_sorted is set, so the flag may change only afterwards.
    if (sorted)
        Sort();
    m_sorted = sorted;
}

void FastStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == m_caseSensitive)
        return;
    m_caseSensitive = caseSensitive;
    // The hash keys were made by the old case rule and no longer fit.
    m_indexValid = false;
    if (m_sorted)
        sortEntries();
}

QString FastStringList::Get(int index) const
{
    return validIndex(index) ? m_entries[size_t(index)].text : QString();
}

int FastStringList::Add(const QString &s)
{
    if (m_sorted && m_duplicates == Duplicates::Ignore) {
        int index = 0;
        if (Find(s, index))
            return index;
    }
    return insertEntry(s, nullptr);
}

void FastStringList::Delete(int index)
{
    if (!validIndex(index))
        return;
    m_entries.erase(m_entries.begin() + index);
    // Later entries have moved down by one, so the stored positions are out of date.
    m_indexValid = false;
}

void FastStringList::Clear()
{
    m_entries.clear();
    m_firstIndex.clear();
    m_indexValid = false;
}

int FastStringList::CompareEntries(const QString &s1, const QString &s2) const
{
    if (m_caseSensitive)
        return QStringView(s1).compare(QStringView(s2), Qt::CaseSensitive);
    const qsizetype n = std::min(s1.size(), s2.size());
    const QChar *a = s1.constData();
    const QChar *b = s2.constData();
    // Folding to upper case also decides the order: 'a' counts as U+0041 and comes before '_'
    // (U+005F), although its own code U+0061 is higher. When the shared part is equal, the shorter
    // text comes first.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = foldAscii(a[i].unicode());
        const char16_t y = foldAscii(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return s1.size() == s2.size() ? 0 : (s1.size() < s2.size() ? -1 : 1);
}

QString FastStringList::lookupKey(const QString &s) const
{
    if (m_caseSensitive)
        return s;
    QString key = s;
    for (QChar &c : key)
        c = QChar(foldAscii(c.unicode()));
    return key;
}

int FastStringList::IndexOf(const QString &s) const
{
    if (m_sorted) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    if (!m_indexValid) {
        m_firstIndex.clear();
        m_firstIndex.reserve(qsizetype(m_entries.size()));
        for (int i = 0; i < Count(); ++i) {
            const QString key = lookupKey(m_entries[size_t(i)].text);
            if (!m_firstIndex.contains(key))
                m_firstIndex.insert(key, i);
        }
        m_indexValid = true;
    }
    return m_firstIndex.value(lookupKey(s), -1);
}

bool FastStringList::Find(const QString &s, int &index) const
{
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // An equal entry lowers high, so the search ends at the first of several equals. Looking
        // for C in A, C, C tries position 1, then 0, and ends at 1.
        if (CompareEntries(m_entries[size_t(middle)].text, s) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    index = low;
    return low < Count() && CompareEntries(m_entries[size_t(low)].text, s) == 0;
}

void FastStringList::Sort()
{
    m_sortState = 0;
    if (m_sorted || m_entries.size() < 2)
        return;
    sortEntries();
}

void FastStringList::sortEntries()
{
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this](const Entry &a, const Entry &b) { return CompareEntries(a.text, b.text) < 0; });
    m_indexValid = false;
}

int FastStringList::insertEntry(const QString &s, std::unique_ptr<TFastStringValues> values)
{
    int index = Count();
    if (m_sorted) {
        // Find also sets index, to the first equal entry or to the place where s belongs, so an
        // accepted duplicate goes in before its equals.
        if (Find(s, index) && m_duplicates != Duplicates::Accept)
            return -1;
        m_indexValid = false;
    } else if (m_indexValid) {
        const QString key = lookupKey(s);
        // An append moves nothing, so the hash stays valid; a text already in it keeps its earlier
        // position.
        if (!m_firstIndex.contains(key))
            m_firstIndex.insert(key, index);
    }
    m_entries.insert(m_entries.begin() + index, Entry{s, std::move(values), nullptr});
    return index;
}

int FastStringList::AddValue(const QString &s, double group, double value)
{
    int index = IndexOf(s);
    if (index < 0) {
        index = insertEntry(s, std::make_unique<TFastStringValues>());
        if (index < 0)
            return -1;
        // Count() includes the new entry here, so the first one gets 1; AppendValue reads it
        // before inserting and starts at 0.
        m_entries[size_t(index)].values->columns[3] = Count();
    }
    auto &values = m_entries[size_t(index)].values;
    if (!values)
        values = std::make_unique<TFastStringValues>();
    auto &c = values->columns;
    c[0] += value;
    // Only the group of the last addition is remembered, so additions of one group must come
    // together: groups 7, 7, 9 count 2, but 7, 9, 7 count 3. Group 0 counts at each addition.
    if (group != c[2] || group == 0)
        c[1] += 1;
    c[2] = group;
    return index;
}

int FastStringList::AppendValue(const QString &s, double group, double value)
{
    auto record = std::make_unique<TFastStringValues>();
    record->columns[0] = value;
    record->columns[1] = 1;
    record->columns[2] = group;
    record->columns[3] = Count();
    insertEntry(s, std::move(record));
    return 0;
}

void FastStringList::AddValueAt(int index, double group, double value)
{
    if (!validIndex(index))
        return;
    auto &values = m_entries[size_t(index)].values;
    if (!values)
        values = std::make_unique<TFastStringValues>();
    auto &c = values->columns;
    c[0] += value;
    // A fresh record holds group 0, so adding group 0 to it leaves the count at 0.
    if (group != c[2])
        c[1] += 1;
    c[2] = group;
}

double FastStringList::GetValue(int index, int column) const
{
    if (!validIndex(index) || column < 1 || column > 6)
        return 0;
    const auto &values = m_entries[size_t(index)].values;
    return values ? values->columns[size_t(column - 1)] : 0;
}

void FastStringList::SetValue(int index, int column, double value)
{
    if (!validIndex(index) || column < 1 || column > 6)
        return;
    auto &values = m_entries[size_t(index)].values;
    if (!values)
        values = std::make_unique<TFastStringValues>();
    values->columns[size_t(column - 1)] = value;
}

void FastStringList::SortByColumn(int column, bool ascending)
{
    struct Keyed
    {
        double key;
        int index;
    };
    std::vector<Keyed> order;
    order.reserve(m_entries.size());
    for (int i = 0; i < Count(); ++i) {
        double key = std::nearbyint(GetValue(i, column));   // halves to even
        // NaN compares unequal to everything, itself included, which would break the consistent
        // ordering std::stable_sort needs; as minus infinity it ranks lowest.
        if (std::isnan(key))
            key = -std::numeric_limits<double>::infinity();
        order.push_back({key, i});
    }
    std::stable_sort(order.begin(), order.end(), [&](const Keyed &a, const Keyed &b) {
        // Rounding makes 2.5 and 2.4 both 2; such ties go by text, in ascending order for either
        // direction.
        if (a.key != b.key)
            return ascending ? a.key < b.key : a.key > b.key;
        return CompareEntries(m_entries[size_t(a.index)].text, m_entries[size_t(b.index)].text) < 0;
    });
    std::vector<Entry> sorted;
    sorted.reserve(m_entries.size());
    // Entries are moved only after the sort, because the comparison reads their texts by their old
    // indexes.
    for (const Keyed &k : order)
        sorted.push_back(std::move(m_entries[size_t(k.index)]));
    m_entries = std::move(sorted);
    // The entries no longer follow text order, so halving could miss a text; clearing the flag
    // sends IndexOf back to the hash.
    m_sorted = false;
    m_indexValid = false;
    // Column 2 gives 21 ascending and 20 descending.
    m_sortState = column * 10 + (ascending ? 1 : 0);
}

QString FastStringList::GetItemText(int index) const
{
    if (!validIndex(index))
        return QString();
    const auto &item = m_entries[size_t(index)].item;
    return item ? *item : QString();
}

void FastStringList::SetItemText(int index, const QString &text)
{
    if (!validIndex(index))
        return;
    auto &item = m_entries[size_t(index)].item;
    if (!item)
        item = std::make_unique<QString>(text);
}

void FastStringList::ClearRecords()
{
    Clear();
}

void FastStringList::ClearItems()
{
    Clear();
}
