#pragma once

#include "store/text/counting_list.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class CodebookModel;

// The decisions of the code selection tree, apart from any widget.

// In single-choice mode (a merge or a recode) an item may be the target when it is a code and not the
// code being merged or recoded. index and sourceIndex are indexes into the codebook; -1 is no item.
bool SingleChoiceTargetAllowed(const CodebookModel &codebook, int index, int sourceIndex);

// ---- Counting codings per code over the cases ----

// "Select code with:" of "Code Selection".
enum class FrequencyType { CaseOccurrence, Frequency };

// Who counts: the coder whose rights filter the names, and the virtual groups that stand for codes.
struct FrequencyScope
{
    QString coder;
    bool viewOthers = true;
    QStringList virtualGroups;   // "code TAB group"
};

// Makes the empty frequency list: sorted by code, one entry per code, codes told apart by case.
void ResetFrequencyList(FastStringList &freq);
// Counts the coding mark names of one document of the record numbered recordNumber (1, 2, ...): the
// names the coder may see, codes of a virtual group under the group's name; column 1 of a code's entry
// counts its codings, column 2 the records it occurs in.
void CountRecordCodings(FastStringList &freq, int recordNumber, QStringList names, const FrequencyScope &scope);
// The codes whose codings (Frequency) or cases (CaseOccurrence) reach the minimum, in the list's order.
QStringList CodesReachingMinimum(const FastStringList &freq, FrequencyType type, int minimum);

// ---- Check mode ----

// One item of the codebook tree in tree order.
struct SelectionTreeItem
{
    int level = 0;
    int state = 0;   // the codebook's item state: 0, 6, 7 categories; 2, 3, 4 (and 5) codes
    QString text;
    bool checked = false;
    int index = -1;  // the codebook index, carried along
    bool operator==(const SelectionTreeItem &) const = default;
};

// One entry of a caller's check list of codes.
struct CheckListEntry
{
    QString text;
    bool checked = false;
};

// The tree of check mode: from the last item to the first, a code inside a virtual group (state 3) or a
// normal category (state 0) with nothing beneath it goes unless the check list names it; every item
// named by the check list takes that entry's check, the others none; then every category with items
// beneath is checked unless a code beneath it (state 2, 3 or 4) is unchecked.
QList<SelectionTreeItem> CheckModeTree(QList<SelectionTreeItem> items, const QList<CheckListEntry> &checkList);
// Checking or unchecking the item at index gives every item beneath it the same check.
void PropagateCheck(QList<SelectionTreeItem> &items, int index, bool checked);
// The size of the form for a tree of itemCount items of the widest text textWidth: height as the items
// need (8 pixels when empty) plus the form's frame, at most heightShare of the screen; width the larger
// of 300 and 1.25 x textWidth + 100, at most 85 % of the screen.
QSize SelectionFormSize(int itemCount, int itemHeight, int textWidth, int frameHeight, QSize screen,
                        double heightShare);
