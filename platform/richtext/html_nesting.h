#pragma once

#include <QString>

// Qt's HTML reader takes time that grows with the depth of nested elements times their number: a few
// hundred kilobytes of "<b>" inside "<b>" keep it busy for minutes. Elements nested past a fixed depth are
// therefore taken out before it reads the text (their tags alone: the text inside stays, with the
// formatting of the deepest element kept), as the RTF reader shares the deepest group's state past 512
// groups.

inline constexpr int kMaxHtmlNesting = 512;

// The HTML with every element that would open deeper than maxDepth left out, with its end tag. The depth
// is counted as a browser nests: empty elements (br, img, ...) and "<x/>" open nothing, an end tag closes
// the elements opened since its start tag, and a new paragraph, list item, table row or cell closes the
// one before it. Comments, declarations and the text of script, style, title and textarea elements are
// passed over. Returns html itself when nothing is nested that deep; flattened (when given) tells whether
// anything was left out.
QString FlattenHtmlNesting(const QString &html, int maxDepth = kMaxHtmlNesting, bool *flattened = nullptr);
