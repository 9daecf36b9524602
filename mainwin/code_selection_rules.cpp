#include "mainwin/code_selection_rules.h"

#include "store/coding/codebook_model.h"

bool SingleChoiceTargetAllowed(const CodebookModel &codebook, int index, int sourceIndex)
{
    if (index < 0 || index >= codebook.count() || index == sourceIndex)
        return false;
    return codebook.item(index).isCode();
}
