/*
 * Reads one field of the table's current record and turns it into display text or a typed ordering
 * key, choosing the rule by the field's variable type. The number paths share storedNumber, which
 * tells an empty field from a stored number, and numberText, which adds the missing markers and
 * the formatting. Text and sort key are worked out separately, so a change to one does not carry
 * over to the other. The table is only read, and no state is kept between calls.
 */
#include "mainwin/case_list_values.h"

#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/project/case_table_schema.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Exists only to give tr() the context "TMain"; under another context name the translations stored
// for these strings would not be found.
struct TMainText
{
    Q_DECLARE_TR_FUNCTIONS(TMain)
};

// The integer marker is compared after rounding, so a stored value that differs from it by a small
// fraction still counts as missing; the other two markers must match exactly.
bool isMissingStored(double value)
{
    return value == MissingFloat || std::round(value) == double(MissingInteger) || value == MissingMarkValue;
}

// The stored number of a numeric or Boolean field; false when the field is empty.
bool storedNumber(const DbfTable &table, int field, double *number)
{
    if (table.isNull(field))
        return false;
    const QVariant value = table.value(field);
    if (!value.isValid())
        return false;
    if (value.typeId() == QMetaType::Bool) {
        *number = value.toBool() ? 1 : 0;
        return true;
    }
    // On a failed conversion *number has already been overwritten, so callers may use it only when
    // the result is true.
    bool ok = false;
    *number = value.toDouble(&ok);
    return ok;
}

QString numberText(const DbfTable &table, int field, bool missingText)
{
    const QString name = table.field(field).name;
    double number = 0;
    // The order matters: number means something only once storedNumber has succeeded. It serves
    // the test alone; the text is formatted from the field's own string.
    if (!storedNumber(table, field, &number) || isMissingStored(number))
        return missingText ? TMainText::tr("(missing)") : QString();
    return FormatFieldValue(name, table.asString(field));
}

} // namespace

QString CaseValueText(const DbfTable &table, int field)
{
    const TableField &f = table.field(field);
    switch (VarDataTypeOf(f)) {
    case VarDataType::String:
    case VarDataType::Date:
    case VarDataType::DateTime:
        return table.asString(field);
    case VarDataType::Boolean:
        if (table.isNull(field))
            return QString();
        return BooleanValueText(table.value(field).toBool());
    case VarDataType::Blob: {
        const bool filled = !table.isNull(field) && !table.blob(field).isEmpty();
        if (IsImageField(table, f.name))
            return filled ? TMainText::tr("[IMAGE]") : TMainText::tr("[image]");
        return filled ? TMainText::tr("[DOCUMENT]") : TMainText::tr("[document]");
    }
    case VarDataType::Memo: {
        const bool filled = !table.isNull(field) && !table.blob(field).isEmpty();
        return filled ? TMainText::tr("[MEMO]") : TMainText::tr("[memo]");
    }
    default: {
        // Cut first, then each control character becomes one blank, and trimming comes last so
        // that blanks made from line breaks at the ends go too.
        QString text = numberText(table, field, false).left(250);
        for (QChar &c : text) {
            if (c.unicode() < 32)
                c = u' ';
        }
        return Trim(text);
    }
    }
}

QString DescriptionValueText(const DbfTable &table, int field)
{
    if (IsNumericVarType(VarDataTypeOf(table.field(field))))
        return numberText(table, field, false);
    return table.asString(field);
}

QString GroupValueText(const DbfTable &table, int field)
{
    const VarDataType type = VarDataTypeOf(table.field(field));
    if (type == VarDataType::Boolean) {
        if (table.isNull(field))
            return QString();
        return BooleanValueText(table.value(field).toBool());
    }
    if (IsNumericVarType(type))
        return numberText(table, field, true);
    return table.asString(field);
}

CaseSortKey GroupSortKey(const DbfTable &table, int field)
{
    const VarDataType type = VarDataTypeOf(table.field(field));
    if (type == VarDataType::String)
        return CaseSortKey::fromString(table.asString(field));
    if (type == VarDataType::Date || type == VarDataType::DateTime) {
        if (table.isNull(field))
            return CaseSortKey::empty();
        const QVariant value = table.value(field);
        // A plain date counts as midnight UTC, which keeps its key independent of the local time
        // zone: 2 January 1970 gives 86400000.
        const QDateTime stamp = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay(Qt::UTC)
                                                                   : value.toDateTime();
        if (!stamp.isValid())
            return CaseSortKey::empty();
        return CaseSortKey::fromNumber(double(stamp.toMSecsSinceEpoch()));
    }
    if (IsNumericVarType(type)) {
        double number = 0;
        // Only an empty field gets the empty key, which sorts first; a missing marker keeps its
        // number and sorts by it.
        if (!storedNumber(table, field, &number))
            return CaseSortKey::empty();
        return CaseSortKey::fromNumber(number);
    }
    return CaseSortKey::fromString(table.asString(field));
}
