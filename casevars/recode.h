#pragma once

#include "casevars/variable_transform.h"

#include <QList>
#include <QString>
#include <QStringList>

class VariablesWindow;

// Recoding a variable by rules "<old> -> <new>": plainly (new values of the same type) or coded (a
// Nominal/Ordinal variable whose codes 1..n carry the value texts as labels).

// The entry that stands for an empty value.
QString MissingItem();

// -1, 0 or 1 comparing two items as numbers (an item that does not read counts as MissingFloat).
int CompareNumericItems(const QStringList &list, int i, int j);

// The values offered for recoding (without MissingItem): a nominal variable's live labels (sorted when the
// labels' owner is named FILE), else the distinct trimmed texts over all cases, compared without regard to
// case, numbers in numeric order.
QStringList RecodeValueList(const QString &name);

// The new-value box's items: the value list (MissingItem last) with the new values already used, each
// inserted before the first item that compares greater, else before the last item.
QStringList NewValueBoxItems(const QStringList &values, const QStringList &newValues);

struct RecodeRule
{
    QString oldValue;
    QString newValue;
};
// "<old> -> <new>" and back.
QString RecodeRuleText(const RecodeRule &rule);
RecodeRule RecodeRuleOf(const QString &text);

struct RecodeRequest
{
    QString source;
    bool overwrite = true;
    QString newName;
    QStringList remaining;             // the values no rule took (MissingItem may be among them)
    QList<RecodeRule> rules;
};

// Runs the recoding. Refusals come back with their message and change nothing: "Conflict in variable
// names", "Invalid variable name", "Cannot transform a floating point variable into a nominal one!", an
// existing target that cannot hold the values; No to "Do you want to overwrite " or to the count of cases
// a coded recoding in place would empty.
TransformOutcome RecodeVariable(VariablesWindow &window, const RecodeRequest &request, QString *error = nullptr);
