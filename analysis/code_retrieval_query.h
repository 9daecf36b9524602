#pragma once

#include "analysis/code_retrieval.h"
#include "analysis/retrieval_hit.h"

#include <QString>
#include <QStringList>

// What the Code retrieval window decides without widgets: the rules its query controls follow, the
// texts it shows (caption, Condition column, query description), its check lists' text, and the row a
// hit becomes in its hit list.

// The criterion box's items in their order (CodingRelation): "equal to", "enclosing", "included in",
// "overlapping", "followed by", "preceded by", "near".
QStringList CriterionTexts();

// The query controls as the rules read them.
struct QueryControls
{
    bool pictures = false;     // a picture variable is among the documents searched
    bool texts = false;        // a text document variable is among them
    bool condition1 = false;   // "If:" is checked
    bool condition2 = false;   // the second box is checked as well
    int criterion1 = 0;
    int criterion2 = 0;
};

// What the rules make of the controls: the criteria to show, the messages to give (in order) and
// whether the distance counts pixels (only picture variables searched) rather than paragraphs.
struct QueryCorrection
{
    int criterion1 = 0;
    int criterion2 = 0;
    QStringList messages;
    bool pixels = false;
};

// Pictures have no reading order: "followed by" and "preceded by" fall back to "overlapping" there; a
// distance cannot count paragraphs and pixels at once, so "near" does too over text and pictures together.
QueryCorrection CorrectQueryControls(const QueryControls &controls);

// Whether the distance matters: a criterion shown is "followed by", "preceded by" or "near".
bool DistanceMatters(int criterion1, int criterion2);

// The title of the Condition column: the text of the first affirmed criterion, or both texts joined by
// "/" when both conditions are in force, affirmed and different; its first letter in upper case. '' when
// the hits list no condition codes.
QString ConditionColumnTitle(const CodeRetrievalQuery &query);

// A check list's text: its checked items between "[" and "]", separated by ";".
QString CheckListText(const QStringList &checked);
// The items a check list's text names; nothing for a text without both brackets.
QStringList CheckListNames(const QString &text);

// "Code retrieval - " followed by the number and " Hits", or " Hit" for 0 and 1.
QString CodeRetrievalCaption(int hitCount);

// The query in words, one part a line (CR LF between), each part's caption bold.
struct QueryDescriptionParts
{
    QStringList documents;
    CodeRetrievalQuery query;
    bool distanceShown = false;   // the group "Parameter:" shows
    bool pixels = false;
    QStringList addedVariables;
};
QString QueryDescriptionText(const QueryDescriptionParts &parts);

// The columns of the hit list, by position. The Variable column is there only when the project has more
// than one document variable; the added variables follow the last of them.
enum class CodeHitColumn : int {
    Category = 0,
    Code,
    Condition,
    Case,
    Text,
    Coder,
    Date,
    Words,
    PercentWords,
    Comment,
    Variable,
};

// The titles of the hit list: the fixed columns (Condition with conditionTitle), the Variable column when
// asked for, then the added variables.
QStringList CodeHitTitles(const QString &conditionTitle, bool variableColumn, const QStringList &addedVariables);
// The hit as a row of that list: its cells, a locator of unit 3 and, for a picture, its thumbnail.
RetrievalHit CodeHitRow(const CodeRetrievalHit &hit, bool variableColumn);
