/*
 * Turns a text variable into a number variable by taking the first readable number from each
 * case's text. The conversion checks the target and the source field, then scans the table and
 * gathers one value per reachable record in memory. Questions to the user come before anything is
 * handed to StoreCaseValues, so declining leaves the data as it was. The tokenizer feeds the
 * number search, which feeds the scan, and the counts of found and lost texts decide whether the
 * in-place question appears.
 */
#include "casevars/string_conversions.h"

#include "casevars/variable_editing.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct StringConversionsText
{
    Q_DECLARE_TR_FUNCTIONS(StringConversions)
};

bool isIgnored(QChar ch)
{
    static const QString ignored = u"$%\u20ac\u00a2\u00a3\u00a5"_s;
    return ignored.contains(ch);
}

} // namespace

// Consumes its argument: each call shortens text, which is what ends the loop in ExtractNumber.
// The ignored signs go from the ends only, so "$12.50" gives "12.50" but "1$2" stays whole. A word
// made of nothing but such signs comes back empty while text may still hold more words.
QString NextNumberToken(QString &text)
{
    text = Trim(text);
    QString word;
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0) {
        word = text;
        text.clear();
    } else {
        word = Trim(text.left(blank));
        text = text.mid(blank + 1);
    }
    while (!word.isEmpty() && isIgnored(word.front()))
        word.remove(0, 1);
    while (!word.isEmpty() && isIgnored(word.back()))
        word.chop(1);
    return word;
}

double ExtractNumber(const QString &text)
{
    QString rest = text;
    while (!Trim(rest).isEmpty()) {
        const QString word = NextNumberToken(rest);
        // An empty word here is a lone sign, as in "€ 15"; the search goes on to "15" instead of
        // giving up.
        if (word.isEmpty())
            continue;
        const double number = StrToFloatAnySep(word);
        if (number != MissingFloat)
            return number;
    }
    return MissingFloat;
}

QString NumbersFoundQuestion(int found, int total)
{
    return StringConversionsText::tr("%n numbers found out of %1 string.", nullptr, found).arg(total) + u'\n'
           + StringConversionsText::tr("Are you sure you want to transform this string into a number?");
}

TransformOutcome StringToNumeric(VariablesWindow &window, const NumericRequest &request, QString *error)
{
    // error may be null, so the message is stored only when the caller passed a place for it.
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
    if (sourceField < 0 || (table.field(sourceField).kind != FieldKind::Character
                            && table.field(sourceField).kind != FieldKind::Memo))
        return refuse(TransformOutcome::Failed, StringConversionsText::tr("%1 is no string variable.").arg(request.source));
    const QString sourceName = table.field(sourceField).name;
    // In place, newName is not looked up and the overwrite question for another variable is
    // skipped.
    const int existing = request.overwrite ? -1 : table.fieldIndex(request.newName);
    if (existing >= 0 && !AskYesNo(StringConversionsText::tr("Do you want to overwrite %1").arg(table.field(existing).name)))
        return TransformOutcome::Declined;

    // Values first.
    QList<CaseValue> values;
    int found = 0;
    int lost = 0;
    const int keptRecord = table.recordNumber();
    const int records = table.physicalRecordCount();
    DM->Table1DisableControls();
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        QElapsedTimer shown;
        shown.start();
        for (int record = 1; record <= records; ++record) {
            if (shown.elapsed() > 200) {
                ShowProgress(StringConversionsText::tr("Computing data"), false, 100.0 * record / records);
                shown.restart();
            }
            if (!table.gotoRecord(record))
                continue;
            const QString text = table.asString(sourceField);
            const double number = ExtractNumber(text);
            QVariant value;
            if (number != MissingFloat) {
                if (request.floating) {
                    value = number;
                } else {
                    // The result must fit an int and must not equal MissingInteger, which would
                    // read back as no value. So 3000000000 leaves value invalid and the text
                    // counts as lost, although a number was read.
                    const double whole = WholeNumber(number, false);
                    if (std::abs(whole) <= 2147483647.0 && whole != double(MissingInteger))
                        value = int(whole);
                }
            }
            // Blank texts count neither as found nor as lost, but they do enter the total below.
            if (value.isValid())
                ++found;
            else if (!Trim(text).isEmpty())
                ++lost;
            values << CaseValue{record, value};
        }
        ShowProgress(QString(), false, 0);
    }
    DM->Table1EnableControls();
    if (keptRecord > 0)
        (void)table.gotoRecord(keptRecord);   // back to the case the user was on, when it is still there
    const int total = int(values.size());
    // With 10 cases, 9 numbers and one blank, 9 <= 9.0 asks; with 20 cases, 19 numbers and one
    // blank, 19 > 18 stores without asking.
    if (request.overwrite && (double(found) <= 0.9 * total || lost > 0)
        && !AskYesNo(NumbersFoundQuestion(found, total)))
        return TransformOutcome::Declined;

    ValueTarget where;
    where.definition = request.floating ? u"DOUBLE,8,2,NULL"_s : u"I,4,NULL"_s;
    if (request.overwrite) {
        where.name = sourceName;
        where.replaced = sourceName;
        where.position = sourceField + 1;
    } else {
        where.name = request.newName;
        if (existing >= 0)
            where.replaced = table.field(existing).name;
    }
    return StoreCaseValues(window, where, values, [](VariableInfo &info) {
        // The copied or existing variable record must not keep labels that belonged to the former
        // values; -1 means no link to another variable's labels.
        info.LabelLink = -1;
        info.ValueLabels.clear();
    }, error);
}
