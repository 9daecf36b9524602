/*
 * Checks DecideVariableMenu, which turns the description of one variable into the state of its
 * menu: the caption, the enabled flags and the transform items shown. One table drives the test;
 * each row fills a VariableMenuInput and is compared with the whole resulting state. Showing and
 * enabling are decided apart, so a row can list items although the transform menu as a whole is
 * disabled.
 */
#include "casevars/variable_menu.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

using T = TransformItem;

TEST(VariableMenu, ItemsFollowTypeLabelsReadOnlyAndRights)
{
    struct Case
    {
        const char *name;
        VarDataType type;
        bool labels;
        bool readOnly;
        bool document;
        bool existingFile;
        bool rights;
        bool popup;
        bool transform;
        bool recode;
        // The complete set and not a minimum: an item left out here is checked to be hidden.
        std::set<T> shown;
    };
    // The type picks the items; labels turn an integer into a nominal with items of its own, and
    // the popup adds two date items to those. The rows read_only and no_right keep the items of
    // their type and lose transformEnabled, while recode stays enabled. An image shows
    // DocumentToString like a document does, but its transform menu is disabled.
    const Case cases[] = {
        {"string", VarDataType::String, false, false, false, false, true, false, true, true,
         {T::StringToDocument, T::StringToNominal, T::StringToNumeric, T::StringToDate, T::StringToDateTime}},
        {"string_file", VarDataType::String, false, false, false, true, true, false, true, true,
         {T::StringToDocument, T::StringToNominal, T::StringToNumeric, T::StringToDate, T::StringToDateTime,
          T::FilenameToDocument}},
        {"nominal", VarDataType::Integer, true, false, false, false, true, false, true, true, {T::NominalToString}},
        {"nominal_popup", VarDataType::Integer, true, false, false, false, true, true, true, true,
         {T::NominalToString, T::NominalToDate, T::NominalToDateTime}},
        {"integer", VarDataType::Integer, false, false, false, false, true, false, true, true,
         {T::IntegerToReal, T::IntegerToString, T::IntegerToNominal}},
        {"float", VarDataType::Float, false, false, false, false, true, false, true, true,
         {T::RealToInteger, T::RealToString, T::RealToNominal}},
        {"date", VarDataType::Date, false, false, false, false, true, false, true, false,
         {T::DateToString, T::DateToNominal}},
        {"date_time", VarDataType::DateTime, false, false, false, false, true, false, true, false, {T::DateToString}},
        {"document", VarDataType::Blob, false, false, true, false, true, false, true, false, {T::DocumentToString}},
        {"image", VarDataType::Blob, false, false, false, false, true, false, false, false, {T::DocumentToString}},
        {"memo", VarDataType::Memo, false, false, false, false, true, false, true, false, {T::StringToDocument}},
        {"boolean", VarDataType::Boolean, false, false, false, false, true, false, false, false, {}},
        {"read_only", VarDataType::String, false, true, false, false, true, false, false, true,
         {T::StringToDocument, T::StringToNominal, T::StringToNumeric, T::StringToDate, T::StringToDateTime}},
        {"no_right", VarDataType::Float, false, false, false, false, false, false, false, true,
         {T::RealToInteger, T::RealToString, T::RealToNominal}},
    };
    for (const Case &c : cases) {
        VariableMenuInput input;
        input.name = u"VAR"_s;
        input.type = c.type;
        input.hasLabels = c.labels;
        input.readOnly = c.readOnly;
        input.documentField = c.document;
        input.existingDocumentFile = c.existingFile;
        input.modifyVariables = c.rights;
        input.popup = c.popup;
        const VariableMenuState state = DecideVariableMenu(input);
        EXPECT_EQ(state.transformCaption, u"Transform VAR"_s) << c.name;
        EXPECT_EQ(state.transformEnabled, c.transform) << c.name;
        EXPECT_EQ(state.recodeEnabled, c.recode) << c.name;
        // The right to modify variables decides this alone; the read_only row still expects true.
        EXPECT_EQ(state.propertiesEnabled, c.rights) << c.name;
        // Count closes the enumeration, so the loop reaches each item as long as the values run
        // from 0 without gaps. An item added later is expected to be hidden until a row lists it.
        for (int i = 0; i < int(T::Count); ++i)
            EXPECT_EQ(state.isShown(T(i)), c.shown.count(T(i)) > 0) << c.name << " item " << i;
        EXPECT_FALSE(state.isShown(T::DocumentToAnsiDocument)) << c.name;
    }
}
