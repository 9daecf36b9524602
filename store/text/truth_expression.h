#pragma once

#include <QString>

// Evaluates a Boolean expression of the words TRUE and FALSE joined by AND, OR, NOT and parentheses,
// in any letter case (the dotted forms .AND., .OR., .NOT., .T. and .F. are read too). NOT binds
// tightest, then AND, then OR. An expression that does not parse gives false, with ok set to false
// and error saying why.
bool EvalTruthExpression(const QString &expression, bool *ok = nullptr, QString *error = nullptr);
