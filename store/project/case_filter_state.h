#pragma once

#include <QString>

// The case filter in force: the conditions of the "Filtering cases" dialog, the code filter joined to
// them, and the coded-document conditions that projects of older versions may carry. The data module
// keeps one (TDM::CaseFilter); the case table is filtered by its expression() whenever the case list is
// built, so that every walk over the cases that follows the table's navigation honours it.
struct CaseFilterState
{
    QString caseExpression;   // the dialog's conditions in the engine's expression language; '' for none
    QString codeCondition;    // the code filter: "(NO_CODES = 0)", "(NO_CODES > n)" or "(NO_CODES < n)"
    QString conditions;       // coded-document conditions, TAB-separated ("VAR" or "#VAR"); '' for none

    // The expression the case table is filtered by: the dialog's conditions in parentheses and the code
    // filter joined with AND, either alone, or '' when there is neither.
    QString expression() const;
    bool isEmpty() const { return expression().isEmpty() && conditions.isEmpty(); }

    // The state an expression stored in the project settings stands for. A code filter joined at the end
    // is told apart by its shape, never by searching the text: a condition the user wrote on NO_CODES
    // stays part of the dialog's conditions.
    static CaseFilterState fromStored(const QString &expression, const QString &conditions);
};

// The code filter's condition for each test; n is the number of codings the test compares with.
enum class CodeFilterTest { Uncoded, Coded, LessThan, MoreThan };
QString CodeFilterCondition(CodeFilterTest test, int n);
// True for a text CodeFilterCondition can give.
bool IsCodeFilterCondition(const QString &text);

// The field that holds each case's number of codings for the code filter; it stays in the case table
// (and the variables) once it is added.
inline constexpr char16_t CodingCountFieldName[] = u"NO_CODES";
inline constexpr char16_t CodingCountFieldDefinition[] = u"NO_CODES,INTEGER,4,NULL";
