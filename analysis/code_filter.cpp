/*
 * Counts the codings in each case's document or picture, stores the counts in a field of the case
 * table, and puts a filter condition on such counts into words. Both counting functions pass their
 * scope through the same conversion, so stored documents and pictures are counted for the same
 * coder. The table run reads every count first and writes afterwards.
 */
#include "analysis/code_filter.h"

#include "analysis/coding_frequency.h"
#include "platform/table/dbf_table.h"
#include "store/project/case_filter_state.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct CodeFilteringText
{
    Q_DECLARE_TR_FUNCTIONS(TCodeFilteringDlg)
};

} // namespace

namespace {

FrequencyScope frequencyScope(const CodingCountScope &scope)
{
    FrequencyScope frequency;
    frequency.coder = scope.coder;
    frequency.viewOthers = scope.viewOthers;
    return frequency;
}

} // namespace

int StoredCodingCount(const QByteArray &stored, const CodingCountScope &scope)
{
    return int(StoredDocumentCodings(stored, frequencyScope(scope)).codes.size());
}

int PictureCodingCount(const QStringList &areaLines, const CodingCountScope &scope)
{
    return int(PictureCodings(areaLines, frequencyScope(scope), false).codes.size());
}

CodingCountResult StoreCodingCounts(const CodingCountSetup &setup)
{
    CodingCountResult result;
    if (!setup.table || !setup.table->isOpen())
        return result;
    DbfTable &table = *setup.table;
    const int source = table.fieldIndex(setup.variable);
    const int target = table.fieldIndex(QString::fromUtf16(CodingCountFieldName));
    if (source < 0 || target < 0) {
        result.error = QCoreApplication::translate("TCodeFilteringDlg", "The case table has no field %1.")
                           .arg(source < 0 ? setup.variable : QString::fromUtf16(CodingCountFieldName));
        return result;
    }
    const int kept = table.recordNumber();
    // Runs on every return from here on, also after a stop or an error: an edit left open by a
    // failed write is cancelled before moving back.
    const auto restore = qScopeGuard([&table, kept] {
        if (table.state() != DbfTable::State::Browse)
            table.cancel();
        if (kept > 0)
            (void)table.gotoRecord(kept);   // the case that was current; it may be gone only by a failure told already
    });

    // Every physical record, whatever the filter shows; deleted ones are skipped.
    const int records = table.physicalRecordCount();
    // Pairs of record number and count. Nothing is written while they are gathered, so a stop
    // leaves the table as it was.
    std::vector<std::pair<int, int>> counts;
    counts.reserve(size_t(records));
    for (int record = 1; record <= records; ++record) {
        // Told the records already done: 0 of 200 before the first, 199 of 200 before the last.
        if (setup.progress && !setup.progress(record - 1, records)) {
            result.stopped = true;
            return result;
        }
        if (!table.gotoRecord(record))
            continue;
        // Stays 0 for a picture value without the IMG= prefix or when no area reader is set; that
        // 0 is stored too.
        int count = 0;
        if (setup.picture) {
            const QString reference = table.asString(source);
            if (reference.startsWith(u"IMG="_s) && setup.readAreas)
                count = PictureCodingCount(setup.readAreas(reference), setup.scope);
        } else {
            count = StoredCodingCount(table.blob(source), setup.scope);
        }
        counts.emplace_back(record, count);
    }

    // Each record is posted by itself, so an error here keeps the counts written before it.
    for (const auto &[record, count] : counts) {
        if (!table.gotoRecord(record)) {
            result.error = table.lastError();
            return result;
        }
        ++result.cases;
        // The null test comes first so that an empty field gets its 0 written instead of passing
        // as equal.
        if (!table.isNull(target) && table.value(target).toInt() == count)
            continue;
        if (!table.edit() || !table.setValue(target, count) || !table.post()) {
            result.error = table.lastError();
            return result;
        }
        ++result.changed;
    }
    return result;
}

QString CodeFilterInWords(const QString &codeCondition)
{
    if (!IsCodeFilterCondition(codeCondition))
        return QString();
    const QChar comparison = codeCondition.at(10);
    // The number runs from position 12 up to the last character, which is dropped: a condition of
    // 15 characters gives the two digits at 12 and 13.
    const int n = codeCondition.mid(12, codeCondition.size() - 13).toInt();
    if (comparison == u'=')
        return n == 0 ? CodeFilteringText::tr("cases whose document is uncoded") : CodeFilteringText::tr("cases whose document has %n codings", nullptr, n);
    if (comparison == u'>')
        return n == 0 ? CodeFilteringText::tr("cases whose document is coded") : CodeFilteringText::tr("cases whose document has more than %n codings", nullptr, n);
    return CodeFilteringText::tr("cases whose document has less than %n codings", nullptr, n);
}
