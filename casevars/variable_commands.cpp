/*
 * Carries out the structural commands on the case table: delete, reorder, rename, resize and memo
 * to document. Each checks its input first, reads what it needs from the open table, and then runs
 * the change through a RestructureRoad. After a successful restructure it brings the variable
 * records and their files into line where needed, marks the project modified and calls Finish
 * last. Label links are indexes into VariableList, so deletion records its label plan by name
 * before positions shift. Counting overlong values is the one read-only operation, and it puts
 * filter and record back afterwards.
 */
#include "casevars/variable_commands.h"

#include "casevars/restructure_road.h"
#include "casevars/variable_editing.h"
#include "casevars/variables_window.h"
#include "platform/table/table_files.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

struct VariableCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(VariableCommands)
};

// Labels of deleted variables handed on to the variables that use them.
struct LabelHandOver
{
    QString heir;              // the first remaining user: takes a copy of the labels
    QStringList labels;
    QStringList others;        // the other remaining users: link to the heir
};

// Must run before the restructure, while the links still point at the old indexes. The plan holds
// names because indexes change when fields go. If A is deleted and B, C and D link to it, B
// becomes the heir with the labels and C and D are the others; if B is deleted as well, C is the
// heir.
QList<LabelHandOver> planLabelHandOver(const QStringList &deleted)
{
    QList<LabelHandOver> plan;
    QSet<int> gone;
    for (const QString &name : deleted) {
        const int index = VarIndex(name);
        if (index >= 0)
            gone.insert(index);
    }
    for (const int source : std::as_const(gone)) {
        LabelHandOver handOver;
        for (int i = 0; i < VariableList.size(); ++i) {
            // A user that is itself being deleted can neither inherit nor be relinked.
            if (gone.contains(i) || VariableList.at(i).LabelLink != source)
                continue;
            if (handOver.heir.isEmpty()) {
                handOver.heir = VariableList.at(i).Name;
                // The labels are copied now, while the source variable still exists.
                handOver.labels = *LabelsOf(i);
            } else {
                handOver.others << VariableList.at(i).Name;
            }
        }
        if (!handOver.heir.isEmpty())
            plan << handOver;
    }
    return plan;
}

// Looks each name up again, since the indexes may have moved. The heir gets its own labels and
// loses its link before the others are pointed at its new index. The result says whether there was
// a plan, which decides if the files need writing.
bool applyLabelHandOver(const QList<LabelHandOver> &plan)
{
    for (const LabelHandOver &handOver : plan) {
        const int heir = VarIndex(handOver.heir);
        if (heir < 0)
            continue;
        VariableList[heir].ValueLabels = handOver.labels;
        VariableList[heir].LabelLink = -1;
        for (const QString &name : handOver.others) {
            const int other = VarIndex(name);
            if (other >= 0)
                VariableList[other].LabelLink = heir;
        }
    }
    return !plan.isEmpty();
}

// A failed structure file is shown and does not stop the label file from being tried.
void writeVariableFiles(bool labels)
{
    QString error;
    if (!SaveVarStructure(&error))
        ShowError(error);
    if (labels && !SaveValueLabels(&error))
        ShowError(error);
}

// Null when there is no data module or its table is closed; the commands take that as nothing to
// do.
DbfTable *caseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

} // namespace

DeleteVariablesResult DeleteVariableList(VariablesWindow &window, const QStringList &names)
{
    DeleteVariablesResult result;
    DbfTable *table = caseTable();
    if (!table || names.isEmpty())
        return result;
    QStringList fields;
    for (const QString &name : names) {
        const int field = table->fieldIndex(name);
        if (field < 0)
            continue;
        // Names that are not in the table are skipped, and the table's spelling replaces the
        // caller's.
        fields << table->field(field).name;
        if (table->field(field).isBlob()) {
            (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
            if (IsImageField(*table, fields.constLast()))
                result.imageDeleted = true;
            else
                result.documentDeleted = true;
        }
    }
    if (fields.isEmpty())
        return result;
    const QList<LabelHandOver> handOver = planLabelHandOver(fields);

    RestructureRoad road(window, {.fieldPositionsChange = true, .closeIndexes = true, .fullReopen = true});
    // The three texts are additions, deletions and changes, in that order; the names to delete are
    // joined by semicolons.
    if (!road.Restructure(QString(), fields.join(u';'), QString())) {
        // The flags were set while collecting the names, but nothing was deleted, so they are
        // cleared for the caller.
        result.documentDeleted = result.imageDeleted = false;
        return result;
    }
    if (applyLabelHandOver(handOver))
        writeVariableFiles(true);
    // Sent only after the fields are gone, when their pictures are no longer in use.
    if (result.imageDeleted)
        Q_EMIT DM->PackPicturesRequested();
    ProjectModified = true;
    road.Finish();
    result.ok = true;
    return result;
}

bool ReorderVariables(VariablesWindow &window, const QStringList &order)
{
    if (!caseTable())
        return false;
    RestructureRoad road(window, {.fieldPositionsChange = true, .closeIndexes = true, .fullReopen = true});
    const bool done = road.Restructure([&order](const TableProgress &progress, QString *error) {
        return ReorderTableFields(order, error, progress);
    });
    if (!done)
        return false;
    ProjectModified = true;
    road.Finish();
    return true;
}

// Tests run from cheapest to most specific: an identical name is Unchanged, a bad one Invalid, one
// held by another field Taken. The definition and file name are read from the open table before
// the road starts.
RenameOutcome RenameVariableCommand(VariablesWindow &window, const QString &oldName, const QString &newName)
{
    DbfTable *table = caseTable();
    if (!table)
        return RenameOutcome::Failed;
    if (newName == oldName)
        return RenameOutcome::Unchanged;
    if (!CheckNewVariableName(newName).isEmpty())
        return RenameOutcome::Invalid;
    // A change of case alone, such as Age to AGE, finds the variable's own field here and must not
    // count as taken.
    if (table->fieldIndex(newName) >= 0 && newName.compare(oldName, Qt::CaseInsensitive) != 0)
        return RenameOutcome::Taken;
    const int field = table->fieldIndex(oldName);
    if (field < 0)
        return RenameOutcome::Failed;
    const QString definition = AdsFieldDefinition(*table, oldName);
    const QString dataFile = table->fileName();

    RestructureRoad road(window, {.fieldPositionsChange = false, .closeIndexes = false, .fullReopen = false});
    // The editor must let go of the variable before its field changes name.
    if (window.CurrentDocumentVariable().compare(oldName, Qt::CaseInsensitive) == 0)
        window.DetachDocumentEditor();
    // Only the table is restructured here: the label file is written from the variables below, so a
    // failure leaves both files as they were.
    QString change = oldName + u',' + newName;
    if (!definition.isEmpty())
        change += u',' + definition;
    const bool done = road.Restructure([&](const TableProgress &progress, QString *error) {
        return RestructureTable(dataFile, QString(), QString(), change, error, progress);
    });
    if (!done)
        return RenameOutcome::Failed;

    (void)WriteProjectSetting(u"OPERATIONS"_s, oldName, newName);   // a record of the rename; nothing reads it back
    const QString description = window.CaseDescriptionTemplate();
    const QString group = window.CaseGrouping();
    const QString newDescription = RenamedDescriptionTemplate(description, oldName, newName);
    const QString newGroup = RenamedGrouping(group, oldName, newName);
    // The descriptor is stored only when the template or the grouping really mentions the old
    // name.
    if (newDescription != description || newGroup != group)
        window.StoreCaseDescriptor(newDescription, newGroup);
    // The field kept its place: the variable's record takes the new name before the files are read back.
    const int index = VarIndex(oldName);
    if (index >= 0)
        VariableList[index].Name = newName;
    // The files must carry the new name before ReopenDataFile, or the reopened field would not
    // match its saved record and labels.
    writeVariableFiles(true);
    // This road was started without closing indexes or a full reopen, so both are done here by
    // hand, the indexes first.
    if (DM)
        DM->Table1ADSCloseAllIndexes();
    window.ReopenDataFile();
    ProjectModified = true;
    road.Finish();
    return RenameOutcome::Renamed;
}

// Size is measured in UTF-8 bytes, not characters: "café" takes 5 bytes, so it counts as longer
// than 4. The count is 0 when the table or the field is missing.
int CountLongerValues(const QString &name, int size)
{
    DbfTable *table = caseTable();
    if (!table)
        return 0;
    const int field = table->fieldIndex(name);
    if (field < 0)
        return 0;
    const int record = table->recordNumber();
    const bool filtered = table->isFiltered();
    DM->Table1DisableControls();
    int count = 0;
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const QScopedValueRollback<bool> scanning(ScanningCases, true);
        if (filtered)
            (void)table->setFiltered(false);   // every case, whatever the filter shows
        if (table->first()) {
            while (!table->eof()) {
                if (table->asString(field).toUtf8().size() > size)
                    ++count;
                if (!table->next())
                    break;
            }
        }
        // The filter is restored before the record is sought, so the final position is set under
        // the user's own view.
        if (filtered)
            (void)table->setFiltered(true);   // the user's filter back; a failure shows every case
        if (record > 0)
            (void)table->gotoRecord(record);   // back to the case the user was on, when it is still there
    }
    DM->Table1EnableControls();
    return count;
}

// False also means there was nothing to do, as when the width is already size.
bool ResizeStringVariable(VariablesWindow &window, const QString &name, int size)
{
    DbfTable *table = caseTable();
    if (!table || size < 1)
        return false;
    const int field = table->fieldIndex(name);
    if (field < 0 || table->field(field).width == size)
        return false;
    const QString fieldName = table->field(field).name;
    RestructureRoad road(window, {.fieldPositionsChange = false, .closeIndexes = true, .fullReopen = true});
    // The change text is old name, new name, type and width; repeating the name keeps it, as in
    // "CITY,CITY,CHAR,40".
    if (!road.Restructure(QString(), QString(), fieldName + u',' + fieldName + u",CHAR,"_s + QString::number(size)))
        return false;
    const int index = VarIndex(fieldName);
    if (index >= 0)
        VariableList[index].Size = size;
    // Only the structure file is written, because a new width leaves the labels alone.
    writeVariableFiles(false);
    ProjectModified = true;
    road.Finish();
    return true;
}

bool ChangeMemoToDocument(VariablesWindow &window, const QString &name)
{
    DbfTable *table = caseTable();
    if (!table)
        return false;
    const int field = table->fieldIndex(name);
    if (field < 0 || VarDataTypeOf(table->field(field)) != VarDataType::Memo)
        return false;
    const QString fieldName = table->field(field).name;
    const QString dataFile = table->fileName();
    const QString memoFile = table->memoFileName();

    RestructureRoad road(window, {.fieldPositionsChange = false, .closeIndexes = true, .fullReopen = true});
    if (window.CurrentDocumentVariable().compare(fieldName, Qt::CaseInsensitive) == 0)
        window.DetachDocumentEditor();
    // Both copies are made before the table is rewritten, and a failed copy returns false with its
    // message, so the restructure is not started.
    const bool done = road.Restructure([&](const TableProgress &progress, QString *error) {
        // Copies of the files as they were, beside them.
        const auto copy = [error](const QString &from, const QString &suffix) {
            // A table without a memo file gives an empty name, which counts as copied.
            if (from.isEmpty())
                return true;
            const QFileInfo info(from);
            const QString to = info.absoluteDir().filePath(info.completeBaseName() + suffix);
            // QFile::copy refuses to write over an existing file, so an older copy has to go
            // first. With "cases.DBF" the copy is named "cases.~DBF".
            QFile::remove(to);
            if (QFile::copy(from, to))
                return true;
            *error = VariableCommandsText::tr("The file %1 could not be copied to %2.").arg(from, to);
            return false;
        };
        if (!copy(dataFile, u".~DBF"_s) || !copy(memoFile, u".~FPT"_s))
            return false;
        return RestructureTable(dataFile, QString(), QString(), fieldName + u',' + fieldName + u",BINARY,10"_s,
                                error, progress);
    });
    if (!done)
        return false;
    // The record is marked as a document after the field has its new type, and then saved.
    MarkDocumentVar(fieldName, QString());
    writeVariableFiles(false);
    ProjectModified = true;
    road.Finish();
    return true;
}
