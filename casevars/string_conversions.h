#pragma once

#include "casevars/variable_transform.h"

#include <QString>

#include <functional>

class VariablesWindow;

// Numbers read from texts: "String -> Numeric".

// Takes the next word of text (up to the first blank) out of it and returns it without the ignored
// characters ($ % € ¢ £ ¥) at either end.
QString NextNumberToken(QString &text);
// The first word of text that reads as a number (either decimal separator); MissingFloat when none does.
double ExtractNumber(const QString &text);

struct NumericRequest
{
    QString source;
    bool overwrite = false;            // the new variable is the default
    QString newName;
    bool floating = false;             // "Floating point", else "Integer"
};

// The question asked before texts are lost in place: the count line and the question.
QString NumbersFoundQuestion(int found, int total);

// Stores the first number of each text of the string variable as an integer (halves to the even
// neighbour) or a floating-point number. In place, the question above is asked when at most 90 % of the
// cases hold a number or any non-empty text would be lost; No changes nothing.
TransformOutcome StringToNumeric(VariablesWindow &window, const NumericRequest &request, QString *error = nullptr);
