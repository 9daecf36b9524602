#pragma once

#include <QStringView>

// Compares two texts as xBase compares character keys and values: character code by character code,
// the shorter text read as if padded with blanks to the longer one's length. "abc" and "abc  " are
// equal; "ab\t" sorts before "ab" because a tab comes before the padding blank. Returns -1, 0 or 1.
// The table's orders, the expression evaluator and the case list all compare with this, so that every
// list the user sees is ordered as the index orders it.
int XbaseCompare(QStringView a, QStringView b) noexcept;
