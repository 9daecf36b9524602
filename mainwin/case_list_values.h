#pragma once

#include "mainwin/case_list_model.h"

#include <QString>

class DbfTable;

// What the case list and the variables grid show of a field of the current case. No window involved.

// The text of the variables grid's value column: the field's text for strings, dates and date-times;
// "True"/"False" for Booleans ('' when empty); "[DOCUMENT]"/"[document]", "[IMAGE]"/"[image]" and
// "[MEMO]"/"[memo]" with or without content; for numbers the label or the number with its decimals,
// '' for an empty or missing value, at most 250 characters on one line.
QString CaseValueText(const DbfTable &table, int field);
// The text a field gives the case description: numbers through their label or decimals, '' for a
// missing or empty value; other types as stored.
QString DescriptionValueText(const DbfTable &table, int field);
// The text of a group of the case list: as for the description, but a missing or empty number reads
// "(missing)".
QString GroupValueText(const DbfTable &table, int field);
// The typed sort value of a field for the case list.
CaseSortKey GroupSortKey(const DbfTable &table, int field);
