/*
 * Works out which Transform conversions, recode and properties entries a variable gets, from the
 * plain facts in the input alone. The state starts with everything off; the rights and type tests
 * set the enable flags, and the switch on the type then marks the conversions to show. The two
 * results are independent, so a caller has to look at both transformEnabled and the shown flags.
 * Nothing is kept between calls.
 */
#include "casevars/variable_menu.h"

#include <QCoreApplication>

VariableMenuState DecideVariableMenu(const VariableMenuInput &input)
{
    VariableMenuState state;
    state.transformCaption = QCoreApplication::translate("VariableMenu", "Transform %1").arg(input.name);
    state.propertiesEnabled = input.modifyVariables;
    // Without a current variable no conversion is shown, but propertiesEnabled has been set
    // already and follows the right alone.
    if (input.name.isEmpty())
        return state;

    const VarDataType type = input.type;
    const bool integer = type == VarDataType::Integer || type == VarDataType::SmallInt || type == VarDataType::Word;
    const bool transformable = type == VarDataType::String || integer || type == VarDataType::Float
                               || type == VarDataType::Date || type == VarDataType::DateTime
                               || type == VarDataType::Memo || (type == VarDataType::Blob && input.documentField);
    // This does not affect the items marked below: a read-only string still has its conversions
    // shown, with transformEnabled false.
    state.transformEnabled = transformable && !input.readOnly && input.modifyVariables;

    const auto show = [&state](TransformItem item) { state.shown[int(item)] = true; };
    switch (type) {
    case VarDataType::String:
        show(TransformItem::StringToDocument);
        show(TransformItem::StringToNominal);
        show(TransformItem::StringToNumeric);
        show(TransformItem::StringToDate);
        show(TransformItem::StringToDateTime);
        if (input.existingDocumentFile)
            show(TransformItem::FilenameToDocument);
        state.recodeEnabled = true;
        break;
    case VarDataType::SmallInt:
    case VarDataType::Integer:
    case VarDataType::Word:
        // Labels decide between two disjoint sets: a labelled Integer gets one item, or three in
        // the pop-up menu, and an unlabelled one gets the three Integer conversions.
        if (input.hasLabels) {
            show(TransformItem::NominalToString);
            if (input.popup) {
                show(TransformItem::NominalToDate);
                show(TransformItem::NominalToDateTime);
            }
        } else {
            show(TransformItem::IntegerToReal);
            show(TransformItem::IntegerToString);
            show(TransformItem::IntegerToNominal);
        }
        state.recodeEnabled = true;
        break;
    case VarDataType::Float:
        show(TransformItem::RealToInteger);
        show(TransformItem::RealToString);
        show(TransformItem::RealToNominal);
        state.recodeEnabled = true;
        break;
    case VarDataType::Date:
        show(TransformItem::DateToString);
        show(TransformItem::DateToNominal);
        break;
    case VarDataType::DateTime:
        show(TransformItem::DateToString);
        break;
    case VarDataType::Blob:
        show(TransformItem::DocumentToString);
        break;
    case VarDataType::Memo:
        show(TransformItem::StringToDocument);
        break;
    default:
        break;
    }
    return state;
}
