#pragma once

#include "analysis/retrieval_hit.h"

#include <QString>
#include <QStringList>

// The columns of the Text Retrieval hit list. A run asks for its unit's titles and the added
// variables; the window's master list (HitColumnOrder) decides which of them show and in which order,
// and keeps the order the user dragged the columns into from one run (and one program run) to the next.

enum class HitColumn { CaseNumber, Case, Variable, Paragraph, Sentence, Segment, HitCount, Text };

// The column's title in the interface language: "Case #", "Case", "Variable", "Paragraph", "Sentence",
// "Segment", "Nb hits", "Text".
QString HitColumnTitle(HitColumn column);
// The column a title names; -1 for a title of none (an added variable's).
int HitColumnOfTitle(const QString &title);
// The titles a run of the unit asks for, in their order, before the added variables.
QStringList UnitColumnTitles(RetrievalUnit unit);
// A title that equals its upper-case form names a variable (case-table field names are upper case).
bool IsVariableTitle(const QString &title);

class HitColumnOrder
{
public:
    // The hidden first entry that keeps position 0 for the locator.
    static QString Placeholder();

    // The placeholder, then the eight titles.
    HitColumnOrder();

    QStringList entries() const { return m_entries; }
    // Takes entries in a kept order (from the program settings); the placeholder stays first and every
    // title of the eight stays.
    void setEntries(const QStringList &entries);
    // Appends every checked variable not held yet and removes the variables of the list that are not
    // checked.
    void syncVariables(const QStringList &checked, const QStringList &allVariables);
    // The asked titles that the list holds, in the list's order.
    QStringList shownColumns(const QStringList &asked) const;
    // After the user dragged title to just after leftNeighbour (empty when it went first): the title moves
    // to just after leftNeighbour in the list (to position 1 when there is none).
    void moveAfter(const QString &title, const QString &leftNeighbour);

private:
    QStringList m_entries;
};
