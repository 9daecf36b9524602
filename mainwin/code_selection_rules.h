#pragma once

#include "store/text/counting_list.h"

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
