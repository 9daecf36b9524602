#include "mainwin/code_selection_rules.h"

#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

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
