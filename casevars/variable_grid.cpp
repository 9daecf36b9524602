/*
 * Decides how a variable's value is edited in a grid row and what typed text becomes.
 * ChooseGridEditor picks the editor, GridTextToValue turns the text into a value checked against
 * the field's type and size, and GridRefusalText words the limit for a text that was refused. Both
 * of the latter put string text through CodeOfLabel, so a label is judged by its code and not by
 * its own length. Labels come from the variable itself or from the one it links to in the shared
 * VariableList, and AddLabelFromGrid adds new ones to that source.
 */
#include "casevars/variable_grid.h"

#include "platform/rtl/rtl.h"
#include "platform/table/table_dates.h"
#include "platform/table/table_field.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct VariableGridText
{
    Q_DECLARE_TR_FUNCTIONS(VariableGrid)
};

bool isIntegerType(VarDataType type)
{
    return type == VarDataType::SmallInt || type == VarDataType::Integer || type == VarDataType::Word;
}

bool isFloatType(VarDataType type)
{
    return type == VarDataType::Float || type == VarDataType::Currency;
}

// A whole number written plainly: an optional sign and digits, blanks around allowed.
bool readWholeNumber(const QString &text, qint64 *number)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return false;
    // Only ASCII digits pass, with a sign allowed at the first position, so "12.5" and "1e3" fail
    // here. A lone "-" gets through the loop and is turned down by toLongLong, as is a number too
    // large for 64 bits.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!(c >= u'0' && c <= u'9') && !(i == 0 && (c == u'-' || c == u'+')))
            return false;
    }
    // On a failed conversion toLongLong still writes 0 to number, so callers must go by the
    // returned flag and not by the value.
    bool ok = false;
    *number = t.toLongLong(&ok);
    return ok;
}

bool readAnyNumber(const QString &text, double *number)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return false;
    // MissingFloat is the mark for "no number", so a text that spells out that very value is
    // refused too. The output is left untouched on failure.
    const double value = StrToFloatAnySep(t);
    if (value == MissingFloat)
        return false;
    *number = value;
    return true;
}

} // namespace

// The text is translated, so code that looks for this item in a list must compare with this
// function's result and not with the English literal.
QString NewValueItem()
{
    return VariableGridText::tr("<new value>");
}

QString TrueText()
{
    return VariableGridText::tr("True");
}

QString FalseText()
{
    return VariableGridText::tr("False");
}

int LabelSourceIndex(int index)
{
    // An index outside the list is handed back unchanged, so a caller must check its own index
    // before using the result to reach into VariableList.
    if (index < 0 || index >= VariableList.size())
        return index;
    const int link = VariableList.at(index).LabelLink;
    // Links are followed one step only: if 3 links to 5 and 5 links to 7, the source of 3 is 5. A
    // link that is out of range or points to itself falls back to the variable's own labels.
    return link >= 0 && link < VariableList.size() && link != index ? link : index;
}

QString LabelOfLine(const QString &line)
{
    return UnquoteLabel(line);
}

QStringList OfferedLabels(int index)
{
    QStringList labels;
    // A null result from LabelsOf means there is nothing to offer and gives an empty list.
    const QStringList *lines = LabelsOf(index);
    if (!lines)
        return labels;
    for (const QString &line : *lines) {
        const QString label = LabelOfLine(line);
        if (!label.startsWith(u'*'))
            labels << label;
    }
    return labels;
}

bool GridEditingAllowed(VarDataType type, bool readOnly, bool modifyVariables)
{
    if (!modifyVariables)
        return false;
    if (type == VarDataType::Blob || type == VarDataType::Memo)
        return false;
    return !readOnly;
}

GridEditorChoice ChooseGridEditor(int index, VarDataType type, bool readOnly, bool modifyVariables,
                                  bool modifyDocuments)
{
    GridEditorChoice choice;
    // The early returns hand back the default choice, GridEditor::None with no items.
    if (!modifyVariables || !modifyDocuments || readOnly)
        return choice;
    if (type == VarDataType::Blob || type == VarDataType::Memo)
        return choice;
    const QStringList *lines = LabelsOf(index);
    // Labels are tested before the type, so a labelled string, Boolean or date also gets the label
    // list. The test counts retired lines as well: when every label is retired, the list holds
    // only "<new value>".
    if (lines && !lines->isEmpty()) {
        choice.editor = GridEditor::LabelList;
        choice.items = OfferedLabels(index);
        choice.items << NewValueItem();
        return choice;
    }
    switch (type) {
    case VarDataType::Boolean:
        choice.editor = GridEditor::BooleanList;
        choice.items = {TrueText(), FalseText()};
        break;
    case VarDataType::Date:
        choice.editor = GridEditor::Date;
        break;
    case VarDataType::DateTime:
        choice.editor = GridEditor::DateTime;
        break;
    default:
        choice.editor = GridEditor::Text;
        break;
    }
    return choice;
}

GridValue GridTextToValue(const TableField &field, int index, const QString &text)
{
    GridValue result;
    const VarDataType type = VarDataTypeOf(field);
    if (type == VarDataType::Boolean) {
        result.ok = true;
        // Any text other than the translated or the English "True" gives false, an empty one
        // included; a Boolean is never cleared through this branch.
        result.value = text == TrueText() || text == u"True"_s;
        return result;
    }
    if (type == VarDataType::Blob || type == VarDataType::Memo || type == VarDataType::Unknown)
        return result;
    if (isIntegerType(type) || isFloatType(type)) {
        // Tested before the label lookup and the number check, since an empty text is no number
        // and would be refused instead of clearing the field.
        if (Trim(text).isEmpty()) {
            result.ok = result.null = true;
            return result;
        }
        // Whatever the lookup returns must still read as a number, so a label whose code is not
        // numeric is refused for a numeric field.
        const QString code = CodeOfLabel(index, text);
        if (isIntegerType(type)) {
            qint64 number = 0;
            if (!readWholeNumber(code, &number))
                return result;
            // The bounds are compared in 64 bits before anything is stored, so a number that is
            // too large is refused and not wrapped. For a SmallInt, "40000" reads correctly,
            // exceeds 32767 and leaves ok false; the other integer types get the 32-bit range.
            const qint64 low = type == VarDataType::SmallInt ? std::numeric_limits<qint16>::min()
                                                             : std::numeric_limits<qint32>::min();
            const qint64 high = type == VarDataType::SmallInt ? std::numeric_limits<qint16>::max()
                                                              : std::numeric_limits<qint32>::max();
            if (number < low || number > high)
                return result;
            result.ok = true;
            result.value = number;
            return result;
        }
        double number = 0;
        if (!readAnyNumber(code, &number))
            return result;
        result.ok = true;
        result.value = number;
        return result;
    }
    if (type == VarDataType::Date || type == VarDataType::DateTime) {
        if (Trim(text).isEmpty()) {
            result.ok = result.null = true;
            return result;
        }
        // ok is set only after the parsed date or date-time proves valid, so an unreadable text
        // leaves the result refused and its value unset.
        if (type == VarDataType::Date) {
            const QDate date = ParseTableDate(Trim(text));
            if (!date.isValid())
                return result;
            result.value = date;
        } else {
            const QDateTime stamp = ParseTableDateTime(Trim(text));
            if (!stamp.isValid())
                return result;
            result.value = stamp;
        }
        result.ok = true;
        return result;
    }
    // Strings: a label stands for its code; the field's width counts bytes.
    const QString stored = CodeOfLabel(index, text);
    // "café" has 4 characters but takes 5 bytes in UTF-8, so a field of width 4 refuses it. The
    // size is that of the code, so a long label fits whenever its code does.
    if (stored.toUtf8().size() > field.width)
        return result;
    result.ok = true;
    // An empty string clears the field. The text is not trimmed here, unlike for numbers and
    // dates.
    if (stored.isEmpty())
        result.null = true;
    else
        result.value = stored;
    return result;
}

QString GridRefusalText(const TableField &field, const QString &name, int index, const QString &text)
{
    const VarDataType type = VarDataTypeOf(field);
    // A negative index skips the label lookup and gives the wording without labels.
    const bool labels = index >= 0 && HasValueLabels(index);
    QString limit;
    if (isIntegerType(type)) {
        const bool small = type == VarDataType::SmallInt;
        limit = (labels ? VariableGridText::tr("%1 holds whole numbers from %2 to %3 or one of its labels")
                        : VariableGridText::tr("%1 holds whole numbers from %2 to %3"))
                    .arg(name)
                    .arg(small ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min())
                    .arg(small ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max());
    } else if (isFloatType(type)) {
        limit = (labels ? VariableGridText::tr("%1 holds numbers, with \".\" or \",\" before the decimals or one of its labels")
                        : VariableGridText::tr("%1 holds numbers, with \".\" or \",\" before the decimals"))
                    .arg(name);
    } else if (type == VarDataType::Date) {
        limit = VariableGridText::tr("%1 holds dates written %2").arg(name, TableDateFormat());
    } else if (type == VarDataType::DateTime) {
        limit = VariableGridText::tr("%1 holds dates and times written %2 hh:mm:ss").arg(name, TableDateFormat());
    } else {
        // Counts the bytes of the same CodeOfLabel result that GridTextToValue measures, so the
        // number shown is the one that was compared with the width.
        const qsizetype bytes = CodeOfLabel(index, text).toUtf8().size();
        limit = VariableGridText::tr("%1 holds at most %n characters (bytes of UTF-8 text); this text takes %2", nullptr, field.width)
                    .arg(name, QString::number(bytes));
    }
    return VariableGridText::tr("invalid value: %1").arg(limit);
}

PasteCheck CheckGridPaste(VarDataType type, bool hasLabels, const QString &text)
{
    // Length is not looked at here; the field's width is tested in GridTextToValue.
    if (type == VarDataType::String)
        return PasteCheck::Accept;
    if (isIntegerType(type)) {
        // Comes before the number test, so even a plain "3" is ignored for a labelled integer.
        if (hasLabels)
            return PasteCheck::Ignore;
        qint64 number = 0;
        // Only the form is checked: "40000" is accepted for a SmallInt here, and its range is
        // tested in GridTextToValue.
        return readWholeNumber(text, &number) ? PasteCheck::Accept : PasteCheck::NotANumber;
    }
    if (isFloatType(type)) {
        // Labels make no difference for floats; hasLabels is consulted for integers only.
        double number = 0;
        return readAnyNumber(text, &number) ? PasteCheck::Accept : PasteCheck::NotANumber;
    }
    return PasteCheck::Ignore;
}

bool DescriptorUsesVariable(const QString &name, const QString &group, const QString &description)
{
    if (name.isEmpty())
        return false;
    QString grouping = group;
    grouping.replace(u'\t', u' ');
    // The blank keeps a name from matching across the border: grouping "AB" and template "C" would
    // otherwise contain "ABC".
    const QString joined = grouping + u' ' + description;
    // A plain substring test: AGE is also found in "{AGEGROUP}", so the answer can be true for a
    // variable the descriptor does not name.
    return joined.contains(name, Qt::CaseSensitive);
}

NewLabelResult AddLabelFromGrid(int index, const QString &text)
{
    NewLabelResult result;
    const QString label = Trim(text);
    // The outcome stays Empty for a blank text and also for an index outside the list.
    if (label.isEmpty() || index < 0 || index >= VariableList.size())
        return result;
    // Lookup and adding both use the label source, so a new label appears for every variable
    // linked to it.
    const int source = LabelSourceIndex(index);
    bool found = false;
    (void)CodeOfLabel(source, label, &found);   // only whether it is there counts
    if (found) {
        result.outcome = NewLabelOutcome::Exists;
        // The list shows the label as it is spelled in the labels.
        for (const QString &offered : OfferedLabels(index)) {
            // Typing "yes" where the list has "Yes" returns "Yes", so the caller can select the
            // existing item by its exact text.
            if (Trim(offered).compare(label, Qt::CaseInsensitive) == 0) {
                result.label = offered;
                return result;
            }
        }
        // Reached when the lookup found the label but no offered one matches it; the typed
        // spelling is returned then.
        result.label = label;
        return result;
    }
    (void)CodeOfLabelOrAdd(source, label);   // added; its code is not needed here
    result.outcome = NewLabelOutcome::Added;
    result.label = label;
    return result;
}
