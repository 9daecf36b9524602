/*
 * Adds a case to the open case table from typed rows and waiting files, and deletes a chosen set
 * of cases. For an append, the row texts are checked before the table is touched; then a blank
 * record is filled field by field, posted, and its coded text relinked. Deletion starts from a
 * tree of check marks that is flattened into record numbers, sorted, deleted one by one and packed
 * once at the end. Both paths work on the one case table of DM and keep its controls disabled
 * while they run.
 */
#include "casevars/case_commands.h"

#include "casevars/variable_grid.h"
#include "store/coding/coding_marks.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/random_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::StringLiterals;

// Empty until a store is installed, so AppendNewCase tests it before the call; without one, a
// waiting picture ends up among the problems under its file path.
NewCasePictureStore StoreNewCasePicture;

namespace {

struct CaseCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(CaseCommands)
};

const QString kCaseId = u"R3C_N0"_s;

bool readFile(const QString &path, QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // readAll() hands back whatever it got before an error, so the error state is what tells a
    // complete read from a partial one.
    return file.error() == QFileDevice::NoError;
}

// Rows written as text through the grid's conversion; documents, pictures and memos have their own road.
bool isValueRow(const TableField &field)
{
    return !field.isBlob() && VarDataTypeOf(field) != VarDataType::Memo;
}

} // namespace

QString WaitingFile(const QString &folder, const QString &variable)
{
    return QDir(folder).filePath(variable + u".rtf"_s);
}

int GraphicIndex(const QStringList &pictures, const QString &name)
{
    for (int i = 0; i < pictures.size(); ++i) {
        if (pictures.at(i).section(u'\t', 0, 0) == name)
            return i;
    }
    return -1;
}

void SetWaitingPicture(QStringList &pictures, const QString &name, const QString &file)
{
    // The old line goes before the new one is added, so a variable keeps one waiting picture; a
    // replaced picture moves to the end of the list.
    const int index = GraphicIndex(pictures, name);
    if (index >= 0)
        pictures.removeAt(index);
    pictures << name + u'\t' + file;
}

QString FirstRefusedRow(const QList<NewCaseRow> &rows)
{
    if (!DM || !DM->Table1.isOpen())
        return QString();
    const DbfTable &table = DM->Table1;
    for (const NewCaseRow &row : rows) {
        const int field = table.fieldIndex(row.name);
        // These are the rows that AppendNewCase never converts, so they cannot be refused here.
        if (field < 0 || !isValueRow(table.field(field)) || row.value.isEmpty())
            continue;
        if (!GridTextToValue(table.field(field), VarIndex(row.name), row.value).ok)
            return row.name;
    }
    return QString();
}

NewCaseResult AppendNewCase(const NewCaseInput &input)
{
    NewCaseResult result;
    // Set up before the first early return so that it covers refusals too. It runs last of the
    // guards, after the waiting files have been read.
    const auto removeWaiting = qScopeGuard([&input] {
        for (const NewCaseRow &row : input.rows)
            QFile::remove(WaitingFile(input.waitingFolder, row.name));
    });
    if (!DM || !DM->Table1.isOpen()) {
        result.error = CaseCommandsText::tr("The case table is not open.");
        return result;
    }
    // Checked before append(), so a refused text leaves no half-filled record behind.
    const QString refused = FirstRefusedRow(input.rows);
    if (!refused.isEmpty()) {
        result.error = CaseCommandsText::tr("invalid value: %1").arg(refused);
        return result;
    }
    DbfTable &table = DM->Table1;
    DM->Table1DisableControls();
    const auto enable = qScopeGuard([] { DM->Table1EnableControls(); });
    const QScopedValueRollback<bool> appending(AppendingCases, true);
    if (!table.append()) {
        result.error = table.lastError();
        return result;
    }
    DM->ClearRecord();
    QStringList markNames;
    for (const NewCaseRow &row : input.rows) {
        const int field = table.fieldIndex(row.name);
        if (field < 0)
            continue;
        const TableField &definition = table.field(field);
        if (isValueRow(definition)) {
            // An empty text leaves the field as ClearRecord left it.
            if (row.value.isEmpty())
                continue;
            const GridValue value = GridTextToValue(definition, VarIndex(row.name), row.value);
            // A failed write is noted and the remaining rows still go in; only a failed append or
            // post stops the case.
            if (value.ok && !value.null && !table.setValue(field, value.value))
                result.problems << row.name + u": "_s + table.lastError();
            continue;
        }
        const QString waiting = WaitingFile(input.waitingFolder, row.name);
        if (definition.isBlob() && IsImageField(table, row.name)) {
            const int line = GraphicIndex(input.pictures, row.name);
            if (line < 0)
                continue;
            // Takes everything after the first tab, so a path that itself holds a tab stays whole.
            const QString file = input.pictures.at(line).section(u'\t', 1);
            QString error;
            const QString reference = StoreNewCasePicture ? StoreNewCasePicture(file, &error) : QString();
            if (reference.isEmpty() || !table.setBlob(field, reference.toUtf8()))
                result.problems << row.name + u": "_s + (error.isEmpty() ? file : error);
            continue;
        }
        // No waiting file means that nothing was typed for this variable, which is not a problem
        // to report.
        if (!QFile::exists(waiting))
            continue;
        QByteArray data;
        const bool read = readFile(waiting, data);
        bool stored = false;
        if (read && definition.isBlob()) {
            // The names are gathered while the document is at hand, but used only after the post,
            // once the new case is in the table.
            GetBookmarkNames(data, markNames);
            stored = table.setBlob(field, data);
        } else if (read) {
            stored = table.setValue(field, QString::fromLocal8Bit(data));
        }
        if (!stored)
            result.problems << CaseCommandsText::tr("Cannot retrieve memo: %1").arg(row.name);
    }
    // Coded text needs the case's id to carry its links.
    const int idField = table.fieldIndex(kCaseId);
    // Must come before the post to be saved with the record; an id that the rows already supplied
    // is kept.
    if (idField >= 0 && table.asString(idField).trimmed().isEmpty())
        (void)table.setValue(idField, NewRandomId());   // a 10-character id always fits the 12-wide id field
    if (!table.post()) {
        result.error = table.lastError();
        (void)table.cancel();   // the post's error is the one to tell
        return result;
    }
    result.appended = true;
    result.recordNumber = table.recordNumber();
    if (!markNames.isEmpty())
        (void)DM->RecoverMissingLinks(markNames);   // a count only: links not found stay under their own cases
    return result;
}

void PropagateCheck(QList<CaseCheckItem> &items, int item)
{
    if (item < 0 || item >= items.size())
        return;
    const bool state = items.at(item).checked;
    // Pre-order: the subtree is the run of items that follow whose chain of parents reaches the item.
    for (int i = item + 1; i < items.size(); ++i) {
        int parent = items.at(i).parent;
        // Climbs until the parent index is no longer beyond the item, which relies on parents
        // standing before their children. With parents -1, 0, 1, 0, -1 and item 0, entry 2 climbs
        // 1 then 0 and is set, entry 3 is set, and entry 4 reaches -1 and ends the run.
        while (parent > item)
            parent = items.at(parent).parent;
        if (parent != item)
            break;
        items[i].checked = state;
    }
}

QList<int> CheckedCases(const QList<CaseCheckItem> &items)
{
    QList<int> records;
    for (const CaseCheckItem &item : items) {
        if (item.caseEntry && item.checked)
            records << item.recordNumber;
    }
    return records;
}

QString DeleteCasesCaption(int count)
{
    return CaseCommandsText::tr("Delete %n cases", nullptr, count);
}

DeleteCasesResult DeleteCases(const QList<int> &recordNumbers)
{
    DeleteCasesResult result;
    if (!DM || !DM->Table1.isOpen())
        return result;
    DbfTable &table = DM->Table1;
    QList<int> records = recordNumbers;
    std::sort(records.begin(), records.end());
    // unique() drops only neighbouring duplicates, hence the sort: 7, 3, 7 becomes 3, 7, and no
    // record is deleted twice.
    records.erase(std::unique(records.begin(), records.end()), records.end());
    DM->Table1DisableControls();
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        for (const int record : std::as_const(records)) {
            // The first failure ends the loop; the cases deleted before it still count and are
            // still packed.
            if (!table.gotoRecord(record) || !table.deleteRecord()) {
                result.error = table.lastError();
                break;
            }
            ++result.deleted;
        }
    }
    // Packing waits until the loop is over, so the record numbers still to be visited are not
    // shifted. An error from the loop takes precedence over one from the pack.
    if (result.deleted > 0 && !table.pack() && result.error.isEmpty())
        result.error = table.lastError();
    DM->Table1EnableControls();
    (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
    return result;
}

int RecordAfterDelete(int remembered, int recordCount)
{
    // With 12 remembered, a count of 12 keeps 12 and a count of 10 gives 0.
    return recordCount < remembered ? 0 : remembered;
}
