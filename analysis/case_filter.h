#pragma once

#include "store/project/variables.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DbfTable;
struct CaseFilterState;

// The case filter of the "Filtering cases" dialog: up to four rows, each a condition on a variable,
// joined left to right by AND and OR. The rows make a tree (an OR of groups of rows joined by AND, as
// the engine's precedence of AND over OR reads the joined text) that renders the engine's expression
// text. A row's value only ever becomes a literal of that text (a quoted text, a checked number, a
// date), so no value can change the expression's shape.

// How a variable is filtered: which operators it offers and where its value comes from.
enum class FilterVariableKind {
    Text,       // character fields: the criteria box
    Logical,    // no value
    Date,       // date fields: the date picker
    DateTime,   // date and time fields: the date picker, compared by day
    Labelled,   // numbers with value labels (their own or borrowed): the value list
    Number,     // numbers without labels and other types: the criteria box
    Binary,     // documents, pictures and memos: no value
};

enum class FilterOperator {
    None,
    Contains,
    DoesNotContain,
    Equals,
    DoesNotEqual,
    GreaterThan,
    LowerThan,
    GreaterOrEqual,
    LowerOrEqual,
    IsEmpty,
    IsNotEmpty,
    IsTrue,
    IsFalse,
};

enum class FilterJoin { And, Or };

// The kind of a variable of that data type, with or without value labels.
FilterVariableKind FilterKindOf(VarDataType type, bool labelled);
// The operators the kind offers, in the order the dialog lists them.
QList<FilterOperator> FilterOperators(FilterVariableKind kind);
// The operator's words ("contains", "is greater than", ...), translated.
QString FilterOperatorText(FilterOperator op);
// The operator whose words these are; None for other words.
FilterOperator FilterOperatorOfText(const QString &text);
// The words the project settings keep for an operator and for a join, the same in every interface
// language: the operator's English words ('' for None), "AND" or "OR".
QString FilterOperatorKey(FilterOperator op);
QString FilterJoinKey(FilterJoin join);
// The operator a stored text names: its key, or its words in any of the interface languages (settings
// written before kept the words the dialog showed). None for anything else.
FilterOperator FilterOperatorOfStoredText(const QString &text);
// False for the operators that need no value ("is empty", "is not empty", "is true", "is false").
bool FilterOperatorTakesValue(FilterOperator op);
// The join a word stands for, in any interface language: "AND", "ET", "Y" and "I" are AND, "OR", "OU",
// "O" and "LUB" are OR (any case); AND for anything else.
FilterJoin FilterJoinOfText(const QString &text);

// One row of the dialog.
struct FilterRow
{
    QString variable;                       // '' for "<none>"
    VarDataType type = VarDataType::Unknown;
    bool labelled = false;
    FilterOperator op = FilterOperator::None;
    FilterJoin join = FilterJoin::And;      // how the row joins the rows before it; not read for the first
    QString value;                          // Text and Number: the criteria typed
    QDate date;                             // Date and DateTime
    QStringList codes;                      // Labelled: the codes of the labels ticked
    QStringList labels;                     // Labelled: those labels, for the description

    FilterVariableKind kind() const { return FilterKindOf(type, labelled); }
};

// A row is complete with a variable, an operator and, where the operator takes one, a value.
bool IsFilterRowComplete(const FilterRow &row);
// The number of complete rows before the first incomplete one: only those rows count.
int CompleteFilterRows(const QList<FilterRow> &rows);

// The rows grouped as the engine reads their joined text: an OR of groups, each group rows joined by AND.
using FilterGroups = QList<QList<FilterRow>>;
FilterGroups GroupFilterRows(const QList<FilterRow> &rows);

// The engine's condition for one complete row, in parentheses; '' with error set when its value cannot
// be used (a number that does not read, a label code that is not a number, a variable name the engine
// could not read).
QString FilterRowCondition(const FilterRow &row, QString *error);

struct CaseFilterBuild
{
    QString expression;     // '' when no row is complete
    QString description;    // the rows in words, grouped as the engine reads them
    QString error;          // a row whose value cannot be used: no expression is built
    int rows = 0;           // the complete rows used
};
// Builds the filter of the complete rows.
CaseFilterBuild BuildCaseFilter(const QList<FilterRow> &rows);

// The number a criteria text stands for: blanks around it allowed, "." or "," as decimal separator, no
// letters and no thousands separators. False when it is no finite number.
bool ReadFilterNumber(const QString &text, double *value);

// Puts the filter in force on the case table. An expression becomes the table's filter, switched on.
// Coded-document conditions of older projects are evaluated case by case instead: the placeholder "@n"
// of the expression stands for the n-th condition, true when the named document holds a coding
// (holdsCodings tells) or, for "#NAME", when it holds none; the cases that pass make a custom order
// "MAIN" keyed by orderKey, which becomes the active order. Returns false with the reason when the
// expression cannot be read; the table is then left unfiltered.
struct CaseFilterApplied
{
    bool filtered = false;  // a filter is in force
    QString error;
};
CaseFilterApplied ApplyCaseFilter(DbfTable &table, const CaseFilterState &filter, const QString &orderKey,
                                  const std::function<bool(const QByteArray &stored)> &holdsCodings);

// The FILTER section of the project settings: "Expression" and "Condition" as the filter in force has
// them, so that the next opening takes the same filter. Marks the project modified; false when the
// settings file could not be written.
bool StoreFilterExpression(const CaseFilterState &filter);
