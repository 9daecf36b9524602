#pragma once

class CodebookModel;

// The decisions of the code selection tree, apart from any widget.

// In single-choice mode (a merge or a recode) an item may be the target when it is a code and not the
// code being merged or recoded. index and sourceIndex are indexes into the codebook; -1 is no item.
bool SingleChoiceTargetAllowed(const CodebookModel &codebook, int index, int sourceIndex);
