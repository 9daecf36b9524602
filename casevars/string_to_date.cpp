/*
 * Turns a text variable, or a nominal one read through its labels, into a date or date-and-time
 * variable. One pass over the table gathers the results in memory and counts the texts that gave a
 * date and those that did not. The target check and overwrite question come before the scan and
 * the question about lost texts after it, so a refusal at either point stores nothing.
 * StoreCaseValues then receives the values together with the name, type and place of the target
 * field.
 */
#include "casevars/string_to_date.h"

#include "casevars/variable_editing.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include "platform/rtl/rtl.h"

using namespace Qt::StringLiterals;

namespace {

struct StringToDateText
{
    Q_DECLARE_TR_FUNCTIONS(StringToDate)
};

} // namespace

QString DatesFoundQuestion(int found, int total)
{
    return StringToDateText::tr("%n dates found out of %1 strings.", nullptr, found).arg(total) + u'\n'
           + StringToDateText::tr("Are you sure you want to transform this string into a date?");
}

TransformOutcome StringToDate(VariablesWindow &window, const DateRequest &request, QString *error)
{
    auto refuse = [error](TransformOutcome outcome, const QString &message) {
        if (error)
            *error = message;
        return outcome;
    };
    if (const TransformOutcome target = CheckNewVariableTarget(request.source, request.overwrite, request.newName, error);
        target != TransformOutcome::Done)
        return target;
    DbfTable &table = DM->Table1;
    const int sourceField = table.fieldIndex(request.source);
    if (sourceField < 0)
        return refuse(TransformOutcome::Failed, StringToDateText::tr("There is no variable %1.").arg(request.source));
    // The table's own spelling of the name is kept for the label lookup and the in-place target.
    const QString sourceName = table.field(sourceField).name;
    const int existing = request.overwrite ? -1 : table.fieldIndex(request.newName);
    if (existing >= 0 && !AskYesNo(StringToDateText::tr("Do you want to overwrite %1").arg(table.field(existing).name)))
        return TransformOutcome::Declined;

    QList<CaseValue> values;
    int found = 0;
    int lost = 0;
    const int kept = table.recordNumber();
    // One locale, the application's default, serves the whole scan, so every text is read by the
    // same rules.
    const QLocale locale;
    DM->Table1DisableControls();
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const int records = table.physicalRecordCount();
        QElapsedTimer shown;
        shown.start();
        for (int record = 1; record <= records; ++record) {
            if (shown.elapsed() > 200) {
                ShowProgress(StringToDateText::tr("Computing data"), false, 100.0 * record / records);
                shown.restart();
            }
            if (!table.gotoRecord(record))
                continue;
            QString text = table.asString(sourceField);
            if (request.fromLabels) {
                // A null field becomes an empty text before any label is looked up, so it counts
                // as blank and not as a lost text.
                const QString label = table.isNull(sourceField) ? QString() : FormatFieldValue(sourceName, text);
                text = label;
            }
            text = Trim(text);
            QVariant value;
            QDateTime date;
            if (!text.isEmpty()) {
                if (ExtractDate(text, &date, request.order, locale)) {
                    // Without a time target the time part of the found date is dropped here.
                    value = request.withTime ? QVariant(date) : QVariant(date.date());
                    ++found;
                } else {
                    ++lost;
                }
            }
            // Blank and unreadable texts are listed too, with an invalid value, so each record the
            // scan reached has an entry.
            values << CaseValue{record, value};
        }
        ShowProgress(QString(), false, 0);
    }
    // The rollback block has ended by now, so FastBrowsingMode has its former value before the
    // controls come back and the old record is sought.
    DM->Table1EnableControls();
    if (kept > 0)
        (void)table.gotoRecord(kept);   // back to the case the user was on, when it is still there
    // Blanks are left out of this total, unlike in the numeric conversion. With nothing lost, the
    // first test holds only when found is 0, so a column of blanks still asks; 19 dates and 1
    // unreadable text ask because of the loss.
    if (request.overwrite && (double(found) <= 0.9 * (found + lost) || lost > 0)
        && !AskYesNo(DatesFoundQuestion(found, found + lost)))
        return TransformOutcome::Declined;

    ValueTarget where;
    where.definition = request.withTime ? u"TIMESTAMP"_s : u"DATE"_s;
    if (request.overwrite) {
        where.name = sourceName;
        where.replaced = sourceName;
        where.position = sourceField + 1;
    } else {
        where.name = request.newName;
        // Replacing another variable asks for that variable's position, not the source's: field
        // index 4 gives position 5.
        if (existing >= 0) {
            where.replaced = table.field(existing).name;
            where.position = existing + 1;
        }
    }
    return StoreCaseValues(window, where, values, [](VariableInfo &info) {
        info.LabelLink = -1;
        info.ValueLabels.clear();
    }, error);
}
