#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// The order of the Coding Table's rows by their text: the text as RowPlainText shows it (the bold markup
// "<B>" and "</B>" of the hit left out) compared code unit by code unit, each folded to its case-folded
// form, a text that is the beginning of another one first.

// Compares two texts in that order: negative, zero or positive.
int ComparePlainTexts(QStringView a, QStringView b);

// The places of count texts in that order: equal texts share a place, and a text before another has the
// smaller place. Each text is read once up to where it differs from every other (a radix sort on the folded
// code units), so a long list of texts, distinct or repeated, costs about what reading their beginnings
// costs. text gives the text of a number from 0 to count - 1; progress, when given, is told the texts read
// so far now and then, and its false stops the work: nothing is returned then.
std::optional<QList<int>> PlainTextPlaces(qsizetype count, const std::function<QStringView(qsizetype)> &text,
                                          const std::function<bool(qsizetype done, qsizetype total)> &progress = {});
