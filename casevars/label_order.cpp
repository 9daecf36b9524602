/*
 * Puts value labels in a new order and recodes the cases so that each labelled value keeps its
 * label. A plan pairs every live code with two targets, a fresh number from 1 up or another of the
 * existing codes, and the stored values decide which of the two is used. The table is scanned in
 * full before the first write, because one choice must hold for all cases. The labels are replaced
 * only after the cases are written; if a write fails, the changes already posted are walked back
 * from the last to the first.
 */
#include "casevars/label_order.h"

#include "casevars/restructure_road.h"
#include "casevars/variable_grid.h"
#include "casevars/variables_window.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a tr() with the context LabelOrder.
struct LabelOrderText
{
    Q_DECLARE_TR_FUNCTIONS(LabelOrder)
};

// Whole codes are written without decimals, so 3.0 becomes 3 and 2.5 stays 2.5. The finite and
// size checks keep the cast to qint64 in range.
QString codeText(double code)
{
    if (std::isfinite(code) && code == std::trunc(code) && std::abs(code) < 1e15)
        return QString::number(qint64(code));
    return QString::number(code, 'g', 15);
}

// The separator must match the one ValueOfLine searches for.
QString labelLine(const QString &code, const QString &label)
{
    return code + u" = '"_s + label + u'\'';
}

bool isMissingMarker(double value)
{
    return value == double(MissingInteger) || value == MissingFloat;
}

// Whole codes that fit are handed over as int; fractions and larger values stay double.
QVariant codeValue(double code)
{
    if (code == std::trunc(code) && std::abs(code) < 2147483647.0)
        return int(code);
    return code;
}

} // namespace

// Cuts at the first separator, so 3 = 'Yes' gives 3. A line without it is left to LabelLineCode.
QString ValueOfLine(const QString &line)
{
    const qsizetype at = line.indexOf(u" = "_s);
    return Trim(at < 0 ? LabelLineCode(line) : line.left(at));
}

bool IsRetiredLabelLine(const QString &line)
{
    return LabelOfLine(line).startsWith(u'*');
}

// Position decides the code: the order No, Yes gives 1 = 'No' and 2 = 'Yes'. Retired lines follow
// with their old codes.
QStringList LabelOrderPlan::renumberedLines() const
{
    QStringList lines;
    for (int i = 0; i < newOrder.size(); ++i)
        lines << labelLine(QString::number(i + 1), newOrder.at(i));
    return lines + retiredLines;
}

// Deals the existing codes out in ascending order: codes 2 and 5 with the order No, Yes give 2 =
// 'No' and 5 = 'Yes'.
QStringList LabelOrderPlan::keptLines() const
{
    QList<double> codes = keep.keys();   // ascending
    QStringList lines;
    for (int i = 0; i < newOrder.size() && i < codes.size(); ++i)
        lines << labelLine(codeText(codes.at(i)), newOrder.at(i));
    return lines + retiredLines;
}

// The plan becomes valid only at the very end, so callers must test that before using its maps.
// Blank lines are dropped, and retired lines take no part in the ordering.
LabelOrderPlan PlanLabelOrder(const QStringList &labelLines, const QStringList &newOrder)
{
    LabelOrderPlan plan;
    QStringList oldLabels;
    QList<double> oldCodes;
    for (const QString &line : labelLines) {
        if (Trim(line).isEmpty())
            continue;
        if (IsRetiredLabelLine(line)) {
            plan.retiredLines << line;
            continue;
        }
        bool ok = false;
        const double code = ValueOfLine(line).toDouble(&ok);
        if (!ok)
            return plan;   // a label whose code is no number cannot be reordered
        plan.liveLines << line;
        oldLabels << LabelOfLine(line);
        oldCodes << code;
    }
    plan.newOrder = newOrder;
    if (newOrder.size() != oldLabels.size())
        return plan;
    // Both lists must hold the same texts equally often. This guarantees that the search below
    // finds a free position for each old label.
    QStringList sortedOld = oldLabels, sortedNew = newOrder;
    std::sort(sortedOld.begin(), sortedOld.end());
    std::sort(sortedNew.begin(), sortedNew.end());
    if (sortedOld != sortedNew)
        return plan;

    QList<double> sortedCodes = oldCodes;
    std::sort(sortedCodes.begin(), sortedCodes.end());
    if (std::adjacent_find(sortedCodes.begin(), sortedCodes.end()) != sortedCodes.end())
        return plan;   // two labels with one code: no map keeps every case's label
    // Labels with equal texts take the positions of the new order one after the other.
    QList<bool> used(newOrder.size(), false);
    // With 2 = 'Yes', 5 = 'No' and the order No, Yes, Yes takes position 1: renumber maps 2 to 2
    // and keep maps 2 to 5. No takes position 0: 5 goes to 1 or to 2.
    for (int i = 0; i < oldLabels.size(); ++i) {
        int position = -1;
        for (int p = 0; p < newOrder.size(); ++p) {
            if (!used.at(p) && newOrder.at(p) == oldLabels.at(i)) {
                position = p;
                break;
            }
        }
        used[position] = true;
        plan.renumber.insert(oldCodes.at(i), position + 1);
        plan.keep.insert(oldCodes.at(i), sortedCodes.at(position));
    }
    plan.valid = true;
    return plan;
}

// Fresh numbers are allowed only if there are no retired labels and each value is a live code or a
// missing marker. Blank and non-numeric values also force the existing codes to be kept.
bool MustKeepCodes(const LabelOrderPlan &plan, const QList<QVariant> &values)
{
    if (!plan.retiredLines.isEmpty())
        return true;
    for (const QVariant &value : values) {
        if (!value.isValid() || value.isNull())
            return true;
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return true;
        if (isMissingMarker(number))
            continue;
        // With labels on 1, 2 and 5, an unlabelled 3 would merge with the third label if that were
        // renumbered to 3.
        if (!plan.renumber.contains(number))
            return true;
    }
    return false;
}

// Variables linked to the source use its labels, so their values must be recoded along with it. A
// bad index gives an empty list.
QStringList RelatedVariables(int sourceIndex)
{
    QStringList names;
    if (sourceIndex < 0 || sourceIndex >= VariableList.size())
        return names;
    for (int i = 0; i < VariableList.size(); ++i) {
        if (i == sourceIndex || VariableList.at(i).LabelLink == sourceIndex)
            names << VariableList.at(i).Name;
    }
    return names;
}

// Plans, scans, rewrites the cases, then stores the labels and refreshes the window. The error
// text is set only on failure, and the pointer may be null.
LabelOrderOutcome ApplyLabelOrder(VariablesWindow &window, int sourceIndex, const QStringList &newOrder,
                                  QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return LabelOrderOutcome::Failed;
    };
    if (!DM || !DM->Table1.isOpen() || sourceIndex < 0 || sourceIndex >= VariableList.size())
        return fail(LabelOrderText::tr("The case table is not open."));
    DbfTable &table = DM->Table1;
    const QStringList labelLines = VariableList.at(sourceIndex).ValueLabels;
    const LabelOrderPlan plan = PlanLabelOrder(labelLines, newOrder);
    if (!plan.valid)
        return fail(LabelOrderText::tr("The labels could not be put in this order."));
    QStringList oldOrder;
    for (const QString &line : plan.liveLines)
        oldOrder << LabelOfLine(line);
    // Only the order of the live labels counts; codes such as 2 and 5 are not renumbered when the
    // order stays the same.
    if (oldOrder == newOrder)
        return LabelOrderOutcome::Unchanged;

    QList<int> fields;
    for (const QString &name : RelatedVariables(sourceIndex)) {
        const int field = table.fieldIndex(name);
        if (field >= 0)
            fields << field;
    }

    const int keptRecord = table.recordNumber();
    const int records = table.physicalRecordCount();
    // Both ways out below must enable the controls again, and so must any return added after this
    // point.
    DM->Table1DisableControls();
    const CaseRewriteScope rewriting(window);

    // The mode: codes kept as a set when any case holds a value that is no live code.
    QList<QVariant> values;
    for (int record = 1; record <= records; ++record) {
        if (!table.gotoRecord(record))
            continue;
        for (const int field : std::as_const(fields))
            values << table.value(field);
    }
    const bool keepCodes = MustKeepCodes(plan, values);

    struct Written
    {
        // Keeps the value as it was read, so that undoing does not depend on the maps.
        int record;
        int field;
        QVariant old;
    };
    QList<Written> written;
    QString failure;
    QElapsedTimer shown;
    shown.start();
    for (int record = 1; record <= records && failure.isEmpty(); ++record) {
        if (shown.elapsed() > 500) {
            ShowProgress(LabelOrderText::tr("Computing data"), false, 100.0 * record / records);
            shown.restart();
        }
        if (!table.gotoRecord(record))
            continue;
        // Collected first, so a record with nothing to change is never opened for editing.
        QList<Written> changes;
        for (const int field : std::as_const(fields)) {
            const QVariant old = table.value(field);
            if (!old.isValid() || old.isNull())
                continue;
            const double code = old.toDouble();
            if (!plan.renumber.contains(code))
                continue;   // missing markers and values without a live label stay
            // The target always comes from the value read before the edit, so swapping 1 and 2
            // takes a single pass without one change feeding the other.
            const double target = keepCodes ? plan.keep.value(code) : double(plan.renumber.value(code));
            if (target != code)
                changes << Written{record, field, old};
        }
        if (changes.isEmpty())
            continue;
        // After the first failed step the rest are skipped. Changes join the undo list only once
        // the record is posted; a failed record is cancelled instead.
        bool ok = table.edit();
        for (const Written &change : std::as_const(changes)) {
            const double code = change.old.toDouble();
            const double target = keepCodes ? plan.keep.value(code) : double(plan.renumber.value(code));
            ok = ok && table.setValue(change.field, codeValue(target));
        }
        ok = ok && table.post();
        if (!ok) {
            failure = table.lastError();
            table.cancel();
        } else {
            written += changes;
        }
    }
    ShowProgress(QString(), false, 0);

    if (!failure.isEmpty()) {
        // The cases already changed get their old codes back; the labels stay as they were.
        for (auto it = written.crbegin(); it != written.crend(); ++it) {
            // Each entry is edited and posted by itself, so one that cannot be restored does not
            // stop the others.
            if (table.gotoRecord(it->record) && table.edit()) {
                if (!table.setValue(it->field, it->old) || !table.post())
                    table.cancel();
            }
        }
        DM->Table1EnableControls();
        if (keptRecord > 0)
            (void)table.gotoRecord(keptRecord);   // back to the case the user was on, when it is still there
        window.ReadRecord(true, 0, false);
        return fail(failure.isEmpty() ? LabelOrderText::tr("The cases could not be written.") : failure);
    }

    // The labels must follow the same mode as the codes just written, or the cases would show the
    // wrong labels.
    VariableList[sourceIndex].ValueLabels = keepCodes ? plan.keptLines() : plan.renumberedLines();
    QString saveError;
    if (!SaveValueLabels(&saveError))
        ShowError(saveError);
    ProjectModified = true;
    DM->Table1EnableControls();
    // The case list may show the labels: it is rebuilt, and the same case stays current.
    window.ReopenDataFile();
    if (keptRecord > 0)
        window.MoveToRecord(keptRecord);
    window.ReadRecord(true, 0, false);
    return LabelOrderOutcome::Reordered;
}
