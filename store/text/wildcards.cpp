#include "store/text/wildcards.h"

namespace {

bool matchesOne(QChar p, QChar t)
{
    if (p == u'?')
        return true;
    if (p == u'#')
        return (t >= u'0' && t <= u'9') || t == u'#';
    return p == t;
}

} // namespace

bool WildcardMatch(QStringView pattern, QStringView text)
{
    // Greedy matching with one resumption point: when a later piece fails, the last "*" takes one more
    // character. For single-character wildcards this finds a match whenever full backtracking would.
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype starAt = -1;      // pattern index just after the last "*"
    qsizetype starText = 0;     // text index that "*" was last extended to
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = ++p;
            starText = t;
        } else if (p < pattern.size() && matchesOne(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (starAt >= 0) {
            p = starAt;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool MatchesWildcard(QStringView pattern, QStringView text)
{
    return WildcardMatch(pattern, text);
}
