#pragma once

#include "store/project/variables.h"

#include <QString>

// What the Variables menu and the variables grid's pop-up menu offer for the variable of the grid's
// current row. No window involved: the main window applies it to its items.

// The conversions of the Transform submenu.
enum class TransformItem : int {
    StringToDocument,
    StringToNominal,
    StringToNumeric,
    StringToDate,
    StringToDateTime,
    FilenameToDocument,
    NominalToString,
    NominalToDate,
    NominalToDateTime,
    IntegerToReal,
    IntegerToString,
    IntegerToNominal,
    RealToInteger,
    RealToString,
    RealToNominal,
    DateToString,
    DateToNominal,
    DocumentToString,
    DocumentToAnsiDocument,
    Count
};

struct VariableMenuInput
{
    QString name;                      // the variable of the grid's current row ('' when none)
    VarDataType type = VarDataType::Unknown;
    bool hasLabels = false;            // HasValueLabels
    bool readOnly = false;
    bool documentField = false;        // a binary variable holding documents
    bool existingDocumentFile = false; // a string whose current value names an existing document file
    bool modifyVariables = false;      // the coder's right "Modify variables"
    bool popup = false;                // the grid's pop-up menu (it has the nominal date conversions)
};

struct VariableMenuState
{
    QString transformCaption;          // "Transform " and the name
    bool transformEnabled = false;
    bool shown[int(TransformItem::Count)] = {};
    bool recodeEnabled = false;
    bool propertiesEnabled = false;    // "Properties..." / "Edit Properties..." and "Spreadsheet Editor..."

    bool isShown(TransformItem item) const { return shown[int(item)]; }
};

VariableMenuState DecideVariableMenu(const VariableMenuInput &input);
