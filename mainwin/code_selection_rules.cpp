/*
 * Counts codings per code to find the frequent ones, and prunes, checks and sizes the code tree.
 * For counting, ResetFrequencyList must run first because it clears the list; CountRecordCodings
 * then adds one document per call, and CodesReachingMinimum reads the totals. The tree is a flat
 * list in which the items beneath an item are the run of following items with a greater level, so
 * the tree functions depend on the list's order.
 */
#include "mainwin/code_selection_rules.h"

#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

#include <algorithm>
#include <cmath>

bool SingleChoiceTargetAllowed(const CodebookModel &codebook, int index, int sourceIndex)
{
    if (index < 0 || index >= codebook.count() || index == sourceIndex)
        return false;
    return codebook.item(index).isCode();
}

void ResetFrequencyList(FastStringList &freq)
{
    freq.Clear();
    freq.SetCaseSensitive(true);
    freq.SetDuplicates(FastStringList::Duplicates::Ignore);
    freq.SetSorted(true);
}

void CountRecordCodings(FastStringList &freq, int recordNumber, QStringList names, const FrequencyScope &scope)
{
    // Rights are applied before grouping, so only codings the coder may see are counted under a
    // virtual group.
    CheckCodeListAccess(names, scope.coder, scope.viewOthers);
    GetVirtualCodes(names, scope.virtualGroups);
    for (const QString &name : names) {
        const qsizetype colon = name.indexOf(u':');
        freq.AddValue(colon < 0 ? name : name.left(colon), recordNumber, 1);
    }
}

QStringList CodesReachingMinimum(const FastStringList &freq, FrequencyType type, int minimum)
{
    const int column = type == FrequencyType::CaseOccurrence ? 2 : 1;
    QStringList codes;
    for (int i = 0; i < freq.Count(); ++i) {
        if (freq.GetValue(i, column) >= minimum)
            codes.append(freq.Get(i));
    }
    return codes;
}

namespace {

bool isCategoryState(int state)
{
    return state == 0 || state == 6 || state == 7;
}

bool hasChildren(const QList<SelectionTreeItem> &items, int index)
{
    return index + 1 < items.size() && items.at(index + 1).level > items.at(index).level;
}

const CheckListEntry *entryOf(const QList<CheckListEntry> &checkList, const QString &text)
{
    for (const CheckListEntry &entry : checkList) {
        if (entry.text == text)
            return &entry;
    }
    return nullptr;
}

} // namespace

QList<SelectionTreeItem> CheckModeTree(QList<SelectionTreeItem> items, const QList<CheckListEntry> &checkList)
{
    // Going backwards, a removal shifts only items already visited, and a category that has lost
    // its last child is seen as childless when its turn comes. A state 0 category whose single
    // state 3 child is not on the check list thus goes as well.
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        const SelectionTreeItem &item = items.at(i);
        const bool prunable = item.state == 3 || (item.state == 0 && !hasChildren(items, i));
        if (prunable && !entryOf(checkList, item.text))
            items.removeAt(i);
    }
    for (SelectionTreeItem &item : items) {
        const CheckListEntry *entry = entryOf(checkList, item.text);
        item.checked = entry && entry->checked;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (!isCategoryState(items.at(i).state))
            continue;
        // The category's own check from the list is overridden here. The scan covers every depth
        // but reads only codes of state 2, 3 or 4, never nested categories, so the order in which
        // categories are settled does not matter.
        bool checked = hasChildren(items, i);
        for (int j = i + 1; j < items.size() && items.at(j).level > items.at(i).level; ++j) {
            const int state = items.at(j).state;
            if ((state == 2 || state == 3 || state == 4) && !items.at(j).checked)
                checked = false;
        }
        items[i].checked = checked;
    }
    return items;
}

void PropagateCheck(QList<SelectionTreeItem> &items, int index, bool checked)
{
    if (index < 0 || index >= items.size())
        return;
    items[index].checked = checked;
    // Stops at the first item that is not deeper than the one at index; the checks of categories
    // above it are left as they were.
    for (int j = index + 1; j < items.size() && items.at(j).level > items.at(index).level; ++j)
        items[j].checked = checked;
}

QSize SelectionFormSize(int itemCount, int itemHeight, int textWidth, int frameHeight, QSize screen,
                        double heightShare)
{
    const int treeHeight = itemCount > 0 ? itemHeight * itemCount + 8 : 8;
    const int height = std::min(treeHeight + frameHeight, int(screen.height() * heightShare));
    // The screen share is applied last and can push the width below 300. A text width of 200 gives
    // 250 + 100 = 350, one of 100 gives 225 and so 300.
    const int width = std::min(std::max(300, int(std::lround(1.25 * textWidth)) + 100), int(screen.width() * 0.85));
    return {width, height};
}
