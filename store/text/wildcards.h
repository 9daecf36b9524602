#pragma once

#include <QStringView>

// Wildcard patterns: "*" matches any run of characters (also none), "?" exactly one character, "#" one
// digit 0-9 or a literal "#", every other character itself (case-sensitive).

// True when the whole text matches the whole pattern.
bool MatchesWildcard(QStringView pattern, QStringView text);
// The matcher behind MatchesWildcard. It backtracks only to the last "*", so that its time stays
// bounded by the product of the two lengths whatever the pattern.
bool WildcardMatch(QStringView pattern, QStringView text);
