/*
 * Compares the common length by UTF-16 code unit, then weighs the rest of the longer text against
 * blanks.
 */
#include "platform/table/xbase_compare.h"

#include <algorithm>

int XbaseCompare(QStringView a, QStringView b) noexcept
{
    const qsizetype common = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < common; ++i) {
        if (pa[i] != pb[i])
            return pa[i] < pb[i] ? -1 : 1;
    }
    // The rest of the longer text against blanks.
    const char16_t *rest = a.size() > common ? pa : pb;
    // The result when that rest sorts above a blank: "abc" against "abcd" gives -1.
    const int sign = a.size() > common ? 1 : -1;
    for (qsizetype i = common; i < std::max(a.size(), b.size()); ++i) {
        if (rest[i] != u' ')
            return rest[i] > u' ' ? sign : -sign;
    }
    return 0;
}
