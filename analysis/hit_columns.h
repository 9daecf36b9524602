#pragma once

#include "analysis/retrieval_hit.h"

#include <QString>
#include <QStringList>

// The columns of the Text Retrieval hit list. A run asks for its unit's columns and the added
// variables; the window's master list (HitColumnOrder) decides which of them show and in which order,
// and keeps the order the user dragged the columns into from one run (and one program run) to the next.
//
// A column is known by its key, the same in every interface language: the English title of one of the
// eight columns ("Case #", "Case", ..., "Text"), or an added variable's name (upper case, as case-table
// field names are). Only what is shown (the header, the kept order's texts) is in the interface language.

enum class HitColumn { CaseNumber, Case, Variable, Paragraph, Sentence, Segment, HitCount, Text };

// The column's key: "Case #", "Case", "Variable", "Paragraph", "Sentence", "Segment", "Nb hits", "Text".
QString HitColumnKey(HitColumn column);
// The column's title in the interface language.
QString HitColumnTitle(HitColumn column);
// The column a key names; -1 for a key of none (an added variable's).
int HitColumnOfKey(const QString &key);
// The column a title of the interface language names; -1 for none.
int HitColumnOfTitle(const QString &title);
// What the header shows for a key: the column's title, or the variable's name.
QString HitColumnShownTitle(const QString &key);
// The keys a run of the unit asks for, in their order, before the added variables.
QStringList UnitColumnKeys(RetrievalUnit unit);
// A title that equals its upper-case form names a variable (case-table field names are upper case).
bool IsVariableTitle(const QString &title);
// The titles of a hit list (Text Retrieval's or Code Retrieval's) that name a Boolean variable of the project:
// the list shows their values in the interface language (RetrievalHitModel::setBooleanColumns).
QStringList BooleanVariableTitles(const QStringList &titles);

class HitColumnOrder
{
public:
    // The hidden first entry that keeps position 0 for the locator.
    static QString Placeholder();

    // The placeholder, then the eight keys.
    HitColumnOrder();

    QStringList entries() const { return m_entries; }
    // Takes entries (keys) in a kept order; the placeholder stays first and every key of the eight stays.
    void setEntries(const QStringList &entries);
    // The entries as the program settings keep them, in the interface language: the placeholder, then
    // each column's shown title.
    QStringList shownEntries() const;
    // Takes the order the program settings kept (shownEntries of an earlier run, in the interface
    // language). The columns a kept order lacks come first; an order that holds a title of no column of
    // this language (older versions wrote titles of another language among this one's) is no order the
    // user made: the eight columns then take their first order.
    void restoreShown(const QStringList &kept);
    // Appends every checked variable not held yet and removes the variables of the list that are not
    // checked.
    void syncVariables(const QStringList &checked, const QStringList &allVariables);
    // The asked keys that the list holds, in the list's order.
    QStringList shownColumns(const QStringList &asked) const;
    // After the user dragged a column to just after leftNeighbour (empty when it went first): the key moves
    // to just after leftNeighbour in the list (to position 1 when there is none).
    void moveAfter(const QString &key, const QString &leftNeighbour);

private:
    QStringList m_entries;
};
