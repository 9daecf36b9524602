#pragma once

#include "casevars/date_finder.h"
#include "casevars/variable_transform.h"

// String -> Date and Nominal -> Date: the dates the date finder reads stored in a date variable.
class VariablesWindow;

struct DateRequest
{
    QString source;
    bool withTime = false;             // a date-and-time target
    bool fromLabels = false;           // a nominal source read through its labels
    DateOrder order = DateOrder::MDY;
    bool overwrite = false;
    QString newName;
};

// The question asked before texts are lost in place.
QString DatesFoundQuestion(int found, int total);

// Stores the date found in each case's text (or label) in a date or date-and-time variable. In place the
// question above is asked when at most 90 % of the non-empty texts hold a date or any would be lost.
TransformOutcome StringToDate(VariablesWindow &window, const DateRequest &request, QString *error = nullptr);
