/*
 * Gives every case of a variable a new value from a set of rules and passes the finished list to
 * StoreCaseValues in one go. RecodeValueList collects the texts a user can recode, and
 * RecodeVariable matches the same kind of text, taken from each case by caseText, against maps
 * built from the rules. Both sides of a match go through key. RecodeVariable first refuses or
 * asks, then builds its maps, then scans the table without writing to it, so an early return
 * leaves the cases as they were. Both scans quiet the table's controls and return to the case that
 * was current.
 */
#include "casevars/recode.h"

#include "casevars/variable_editing.h"
#include "casevars/variable_grid.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct RecodeText
{
    Q_DECLARE_TR_FUNCTIONS(Recode)
};

// The form in which map keys and case texts meet: " Yes" and "yes" fall on one entry. The empty
// key stands for a case without a value.
QString key(const QString &text)
{
    return Trim(text).toCaseFolded();
}

// MissingFloat doubles as the answer for a text that does not read, so it can't be told from a
// real value of that size. The number is written even then; callers have to look at the result
// first.
bool readsAsNumber(const QString &text, double *number = nullptr)
{
    const double value = StrToFloatAnySep(Trim(text));
    if (number)
        *number = value;
    return value != MissingFloat;
}

bool isNumberField(const TableField &field)
{
    return field.kind == FieldKind::Integer || field.kind == FieldKind::Double || field.kind == FieldKind::Numeric
           || field.kind == FieldKind::Currency;
}

// The text of a case the rules are matched against: a nominal variable's label, else the field's own text.
QString caseText(const DbfTable &table, int field, int index, bool nominal)
{
    const QVariant value = table.value(field);
    if (!value.isValid() || value.isNull())
        return QString();
    if (isNumberField(table.field(field))) {
        const double number = value.toDouble();
        // Either marker counts as empty, whatever the kind of number field.
        if (number == double(MissingInteger) || number == MissingFloat)
            return QString();
        if (nominal) {
            const QStringList *lines = LabelsOf(index);
            if (lines) {
                for (const QString &line : *lines) {
                    bool ok = false;
                    // Codes compare as numbers, so "01" matches 1. A code text that does not read
                    // yields 0 with ok false; without the ok test such a line would claim the
                    // cases whose code is 0.
                    if (LabelLineCode(line).toDouble(&ok) == number && ok) {
                        const QString label = UnquoteLabel(line);
                        // A retired label gives the same empty text as no label at all, so its
                        // cases are treated as missing by the rules.
                        return label.startsWith(u'*') ? QString() : label;
                    }
                }
            }
            return QString();   // a code without a live label
        }
    }
    return Trim(table.asString(field));
}

// The values declared missing for the variable (its own three), trimmed, the empty ones left out.
QStringList declaredMissing(int index)
{
    QStringList missing;
    // A field that VariableList does not know comes with a negative index and has nothing
    // declared.
    if (index < 0 || index >= VariableList.size())
        return missing;
    const VariableInfo &info = VariableList.at(index);
    for (const QString &value : {info.Missing1, info.Missing2, info.Missing3}) {
        if (!Trim(value).isEmpty())
            missing << Trim(value);
    }
    return missing;
}

// A value as the recoding lists it (a nominal variable's label, else its text) is one of the declared
// missing values: numbers compare as numbers, texts without regard to case.
bool isDeclaredMissing(const QString &item, const QStringList &missing, int index, bool nominal, bool numeric)
{
    // A nominal variable declares its missing values as codes while the recoding lists labels, so
    // the label is turned back into its code first: with "2 = 'No'" the item "No" matches a
    // declared "2". An item that is no label can't match.
    if (missing.isEmpty() || item == MissingItem())
        return false;
    QString value = item;
    if (nominal) {
        bool isLabel = false;
        value = CodeOfLabel(index, item, &isLabel);
        if (!isLabel)
            return false;
    }
    double number = 0;
    const bool isNumber = (nominal || numeric) && readsAsNumber(value, &number);
    for (const QString &declared : missing) {
        double declaredNumber = 0;
        // Once the value reads as a number, a declared text that does not read is passed over
        // rather than compared as text. "1.0" and "1" therefore match for a number variable but
        // differ for a text variable.
        if (isNumber ? readsAsNumber(declared, &declaredNumber) && declaredNumber == number : key(declared) == key(value))
            return true;
    }
    return false;
}

} // namespace

QString MissingItem()
{
    return RecodeText::tr("<missing>");
}

int CompareNumericItems(const QStringList &list, int i, int j)
{
    return CompareNumberTexts(list.at(i), list.at(j));
}

QStringList RecodeValueList(const QString &name)
{
    QStringList values;
    if (!DM || !DM->Table1.isOpen())
        return values;
    DbfTable &table = DM->Table1;
    const int field = table.fieldIndex(name);
    const int index = VarIndex(name);
    if (field < 0)
        return values;
    // Labelled variables are answered from their label list without a scan, so labels that no case
    // uses are listed too.
    if (index >= 0 && table.field(field).kind == FieldKind::Integer && HasValueLabels(index)) {
        for (const QString &label : OfferedLabels(index)) {
            if (!Trim(label).isEmpty())
                values << label;
        }
        const int owner = LabelSourceIndex(index);
        if (VariableList.at(owner).Name.compare(u"FILE"_s, Qt::CaseInsensitive) == 0)
            values.sort();
        return values;
    }
    WorkingValueList distinct;
    const int kept = table.recordNumber();
    DM->Table1DisableControls();
    {
        // The flag falls back at the end of this block, before the controls are enabled again.
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const int records = table.physicalRecordCount();
        for (int record = 1; record <= records; ++record) {
            if (record % 500 == 0)
                ShowProgress(RecodeText::tr("Computing data"), false, 100.0 * record / records);
            // Record numbers that can't be reached are skipped. The nominal flag is false because
            // variables with labels have already returned above, so the field's own text is
            // wanted.
            if (table.gotoRecord(record))
                distinct.Add(caseText(table, field, index, false));
        }
        ShowProgress(QString(), false, 0);
    }
    DM->Table1EnableControls();
    if (kept > 0)
        (void)table.gotoRecord(kept);   // back to the case the user was on, when it is still there
    return distinct.Ordered(isNumberField(table.field(field)) ? WorkingValueList::Order::Numbers
                                                              : WorkingValueList::Order::Text);
}

// With values "a", "c" and the new value "b" the list is first "a", "c", MissingItem; "c" is the
// first item greater than "b", so "b" goes in at index 1. A "z" finds nothing greater and lands
// just before the last item. The comparison is case-sensitive, so capitals sort ahead of small
// letters.
QStringList NewValueBoxItems(const QStringList &values, const QStringList &newValues)
{
    QStringList items = values;
    if (!items.contains(MissingItem()))
        items << MissingItem();
    for (const QString &value : newValues) {
        if (items.contains(value))
            continue;
        qsizetype at = items.size() - 1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (QString::compare(items.at(i), value, Qt::CaseSensitive) > 0) {
                at = i;
                break;
            }
        }
        items.insert(std::max<qsizetype>(at, 0), value);
    }
    return items;
}

QString RecodeRuleText(const RecodeRule &rule)
{
    return rule.oldValue + u" -> "_s + rule.newValue;
}

// Splits at the first separator, whose length is the 4: in "1 -> 2" it starts at 1 and the new
// value at 5. A text without a separator becomes a rule with an empty new value.
RecodeRule RecodeRuleOf(const QString &text)
{
    const qsizetype at = text.indexOf(u" -> "_s);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + 4)};
}

// Works out the way of writing first, because the maps, the field definition and the labels all
// depend on it. The outcome after the last question is the one StoreCaseValues returns.
TransformOutcome RecodeVariable(VariablesWindow &window, const RecodeRequest &request, QString *error)
{
    auto refuse = [error](TransformOutcome outcome, const QString &message) {
        if (error)
            *error = message;
        return outcome;
    };
    if (!DM || !DM->Table1.isOpen())
        return refuse(TransformOutcome::Failed, RecodeText::tr("The case table is not open."));
    DbfTable &table = DM->Table1;
    const int sourceField = table.fieldIndex(request.source);
    if (sourceField < 0)
        return refuse(TransformOutcome::Failed, RecodeText::tr("There is no variable %1.").arg(request.source));
    const TableField source = table.field(sourceField);
    const QString sourceName = source.name;
    const int sourceIndex = VarIndex(sourceName);
    // Nominal and numeric exclude each other, and a text field is neither. Floating marks number
    // fields other than Integer, whose values are written back as doubles.
    const bool nominal = source.kind == FieldKind::Integer && sourceIndex >= 0 && HasValueLabels(sourceIndex);
    const bool numeric = isNumberField(source) && !nominal;
    const bool floating = numeric && source.kind != FieldKind::Integer;
    if (source.kind != FieldKind::Character && source.kind != FieldKind::Memo && !isNumberField(source))
        return refuse(TransformOutcome::Failed, RecodeText::tr("%1 cannot be recoded.").arg(sourceName));

    if (!request.overwrite) {
        if (request.newName.compare(sourceName, Qt::CaseInsensitive) == 0)
            return refuse(TransformOutcome::NameConflict, RecodeText::tr("Conflict in variable names"));
        if (!CheckNewVariableName(request.newName).isEmpty())
            return refuse(TransformOutcome::InvalidName, RecodeText::tr("Invalid variable name"));
    }

    // The way of writing.
    QStringList newValues;
    // Missing is left out, so a rule that empties a value has no say in whether the new values are
    // numbers.
    for (const RecodeRule &rule : request.rules) {
        if (rule.newValue != MissingItem() && !newValues.contains(rule.newValue))
            newValues << rule.newValue;
    }
    // With no new values at all both stay true: a number variable whose rules only empty cases
    // remains a plain number variable.
    bool allNumbers = true;
    bool allWhole = true;
    for (const QString &value : std::as_const(newValues)) {
        double number = 0;
        if (!readsAsNumber(value, &number))
            allNumbers = false;
        else if (number != std::trunc(number))
            allWhole = false;
    }
    // Only recoding in place is refused; with a new name the same rules produce a separate coded
    // variable.
    if (numeric && !allNumbers && floating && request.overwrite)
        return refuse(TransformOutcome::Failed, RecodeText::tr("Cannot transform a floating point variable into a nominal one!"));
    // A nominal source stays coded even when all new values are numbers. An Integer variable
    // without labels becomes coded as soon as one rule gives a text, such as "1 -> low".
    const bool coded = nominal || (numeric && !allNumbers);

    const QString targetName = request.overwrite ? sourceName : request.newName;
    // When recoding in place this finds the source field itself, which is why the question about
    // overwriting below is kept to new names.
    const int existing = table.fieldIndex(targetName);
    if (existing >= 0) {
        const FieldKind kind = table.field(existing).kind;
        if (kind == FieldKind::Date || kind == FieldKind::DateTime || kind == FieldKind::Logical
            || kind == FieldKind::Binary || kind == FieldKind::Image)
            return refuse(TransformOutcome::Failed,
                          RecodeText::tr("The variable %1 cannot hold the recoded values.").arg(table.field(existing).name));
    }
    if (!request.overwrite && existing >= 0
        && !AskYesNo(RecodeText::tr("Do you want to overwrite %1").arg(table.field(existing).name)))
        return TransformOutcome::Declined;

    // Declared missing values that no rule recodes stay missing: a coded target declares their new codes
    // missing, a plain new variable the values themselves. A rule that recodes one is the user's choice.
    const QStringList missing = declaredMissing(sourceIndex);
    // Tests one declared value at a time, so that a rule for one of them does not take the others
    // off the list.
    const auto recodedByRule = [&](const QString &declared) {
        return std::any_of(request.rules.cbegin(), request.rules.cend(), [&](const RecodeRule &rule) {
            return isDeclaredMissing(rule.oldValue, {declared}, sourceIndex, nominal, numeric);
        });
    };
    QStringList targetMissing;

    // The maps.
    QStringList codeList;
    QHash<QString, int> codes;          // coded: case text -> code (0: missing)
    QHash<QString, QString> plain;      // plain: case text -> new text ('' empties)
    if (coded) {
        // The remaining values take the first codes, then the new values not yet listed. Remaining
        // "yes", "no" with the rules "maybe -> no" and "dk -> unsure" give yes 1, no 2, unsure 3;
        // "maybe" then maps to 2 and "dk" to 3.
        for (const QString &item : request.remaining) {
            if (item != MissingItem() && !codeList.contains(item))
                codeList << item;
        }
        for (const QString &value : std::as_const(newValues)) {
            if (!codeList.contains(value))
                codeList << value;
        }
        for (int i = 0; i < codeList.size(); ++i) {
            codes.insert(key(codeList.at(i)), i + 1);
            // Only a value no rule took passes its missing status on. The limit of three is the
            // number of missing values a variable can declare.
            if (targetMissing.size() < 3 && request.remaining.contains(codeList.at(i))
                && isDeclaredMissing(codeList.at(i), missing, sourceIndex, nominal, numeric))
                targetMissing << QString::number(i + 1);
        }
        // The rules go in last because they must replace the entries made above. For a swap "a ->
        // b", "b -> a" the list is b 1, a 2, and the loop above maps each text to its own code;
        // only these inserts send a to 1 and b to 2.
        for (const RecodeRule &rule : request.rules) {
            const QString old = rule.oldValue == MissingItem() ? QString() : key(rule.oldValue);
            codes.insert(old, rule.newValue == MissingItem() ? 0 : int(codeList.indexOf(rule.newValue)) + 1);
        }
    } else {
        for (const RecodeRule &rule : request.rules) {
            // The missing entry becomes the empty key, the one a case without text looks up.
            const QString old = rule.oldValue == MissingItem() ? QString() : key(rule.oldValue);
            plain.insert(old, rule.newValue == MissingItem() ? QString() : rule.newValue);
        }
        for (const QString &declared : missing) {
            if (!recodedByRule(declared))
                targetMissing << declared;
        }
    }

    // Values first: the final value of every case.
    QList<CaseValue> values;
    QStringList texts;
    int emptied = 0;
    const int kept = table.recordNumber();
    DM->Table1DisableControls();
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const int records = table.physicalRecordCount();
        QElapsedTimer shown;
        shown.start();
        for (int record = 1; record <= records; ++record) {
            // Progress goes by elapsed time here, so a fast scan isn't slowed by redrawing.
            if (shown.elapsed() > 250) {
                ShowProgress(RecodeText::tr("Computing data"), false, 100.0 * record / records);
                shown.restart();
            }
            if (!table.gotoRecord(record))
                continue;
            const QString text = caseText(table, sourceField, sourceIndex, nominal);
            QVariant value;
            if (coded) {
                // A text that has no entry gets 0 and leaves the value invalid, which empties the
                // case.
                const int code = codes.value(key(text), 0);
                // An empty text over a stored number means the code has no live label, and
                // recoding in place would lose that code, so such cases are counted for the
                // question below. If a rule gives missing a new code they take it and are not
                // counted.
                if (code > 0)
                    value = code;
                else if (nominal && request.overwrite && !table.isNull(sourceField) && text.isEmpty()
                         && table.value(sourceField).toDouble() != double(MissingInteger))
                    ++emptied;   // a code without a live label
            } else {
                const auto rule = plain.constFind(key(text));
                // A text without a rule passes through unchanged; an empty rule result leaves the
                // value invalid.
                const QString result = rule != plain.constEnd() ? *rule : text;
                if (!result.isEmpty()) {
                    if (numeric) {
                        double number = 0;
                        if (readsAsNumber(result, &number))
                            value = floating || !allWhole ? QVariant(number) : QVariant(int(number));
                    } else {
                        value = result;
                        texts << result;
                    }
                }
            }
            // Emptied cases are listed too, with an invalid value.
            values << CaseValue{record, value};
        }
        ShowProgress(QString(), false, 0);
    }
    DM->Table1EnableControls();
    if (kept > 0)
        (void)table.gotoRecord(kept);   // back to the case the user was on, when it is still there
    // Asked after the scan because the count is only known then; nothing has been written yet.
    if (emptied > 0
        && !AskYesNo(RecodeText::tr("%n cases hold a value without a label and will be emptied. Do you want to continue?",
                                    nullptr, emptied)))
        return TransformOutcome::Declined;

    ValueTarget where;
    where.name = targetName;
    // The field type has to agree with the values built in the scan: codes and whole numbers go
    // into an integer field, other numbers into a double. A text field is as wide as its longest
    // result needs, never narrower than the source when recoding in place, and at least 1
    // otherwise.
    if (coded)
        where.definition = u"I,4,NULL"_s;
    else if (numeric)
        where.definition = floating || !allWhole ? u"DOUBLE,8,2,NULL"_s : u"I,4,NULL"_s;
    else
        where.definition = u"C,"_s + QString::number(std::max(StringWidthFor(texts), request.overwrite ? source.width : 1));
    // Field indexes count from 0 and positions from 1, so a target found at index 0 is put back at
    // position 1.
    if (existing >= 0) {
        where.replaced = table.field(existing).name;
        where.position = existing + 1;
    }
    // A source that VariableList does not know gets 2 decimals.
    const int decimals = sourceIndex >= 0 ? VariableList.at(sourceIndex).Decimals : 2;
    return StoreCaseValues(window, where, values, [&](VariableInfo &info) {
        if (coded) {
            // The variable stops borrowing labels and gets its own. Their numbering must follow
            // codeList exactly as the map of codes did, or cases would show the wrong label.
            info.LabelLink = -1;
            info.ValueLabels.clear();
            for (int i = 0; i < codeList.size(); ++i)
                info.ValueLabels << QString::number(i + 1) + u" = '"_s + codeList.at(i) + u'\'';
        } else if (!request.overwrite && numeric) {
            info.Decimals = std::uint8_t(decimals);
        }
        // The old codes of a variable recoded in place mean nothing any more: its missing values are the
        // new codes too. A plain recoding in place keeps the values and their declaration.
        if (coded || !request.overwrite) {
            // A position past the end of the list yields an empty text, which clears that
            // declaration.
            info.Missing1 = targetMissing.value(0);
            info.Missing2 = targetMissing.value(1);
            info.Missing3 = targetMissing.value(2);
        }
    }, error);
}
