#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class VariablesWindow;

// Putting the value labels of a nominal variable into a new order while every case keeps its label.

// LabelOfLine (the label text of a line) is in casevars/variable_grid.h.
// The code of a label line: the text before " = ", trimmed.
QString ValueOfLine(const QString &line);
// A retired label (its text begins with "*"): kept, never handed out again.
bool IsRetiredLabelLine(const QString &line);

struct LabelOrderPlan
{
    QStringList liveLines;               // the labels that are not retired, in their old order
    QStringList retiredLines;            // retired labels: carried over as they are
    QStringList newOrder;                // the live label texts in the new order
    QMap<double, int> renumber;          // old code -> new code 1..n (renumbering)
    QMap<double, double> keep;           // old code -> the code its label receives (codes kept as a set)
    // The label lines after the reordering, retired lines last.
    QStringList renumberedLines() const;
    QStringList keptLines() const;
    bool valid = false;                  // newOrder is a permutation of the live labels
};

// The maps of a new order. The kept codes are handed out in ascending numeric order; newOrder must hold
// exactly the live label texts (else valid is false).
LabelOrderPlan PlanLabelOrder(const QStringList &labelLines, const QStringList &newOrder);

// True when the codes must be kept as a set: some value is no live code (an empty value counts; the
// missing-value markers do not), or retired labels hold codes a renumbering could collide with.
bool MustKeepCodes(const LabelOrderPlan &plan, const QList<QVariant> &values);

// The names of the label source (by index) and of every variable that uses its labels, in variable order.
QStringList RelatedVariables(int sourceIndex);

enum class LabelOrderOutcome { Reordered, Unchanged, Failed };

// Rewrites the values of the label source and of every variable using its labels so that each case keeps
// its label, then stores the new label lines and writes the value-label file. A failure while writing
// puts the old codes back into the cases already changed and keeps the old labels.
LabelOrderOutcome ApplyLabelOrder(VariablesWindow &window, int sourceIndex, const QStringList &newOrder,
                                  QString *error = nullptr);
