/*
 * Creates tables and changes the fields of existing ones, both by working out a target layout,
 * copying records into ".new~" files beside the table and renaming those into place. Creation is
 * the same copy run from a source with no records. A restructure edits a list of planned fields in
 * the order deletions, changes, additions, placement, and each entry carries the index of its old
 * field, so the copy still finds the data after renames and moves. A table that already exists
 * stays open and exclusively locked until the function returns.
 */
#include "platform/table/table_files.h"

#include "platform/table/dbf_file.h"
#include "platform/table/dbf_table.h"
#include "platform/table/field_definitions.h"
#include "platform/table/memo_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct DbfTableText
{
    Q_DECLARE_TR_FUNCTIONS(DbfTable)
};

struct PlannedField
{
    TableField field;
    int source = -1;      // index into the old layout's fields, -1 for a new field
    int position = 0;     // requested 1-based position, 0 for none
};

qsizetype findPlanned(const QList<PlannedField> &list, const QString &name)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).field.name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A field of a definition, with the type letter left for the layout to choose.
TableField fieldOfDefinition(const FieldDefinition &definition)
{
    TableField f = definition.field;
    f.type = ' ';
    // The binary flag follows from the kind alone, whatever the parsed definition held.
    f.binary = f.kind == FieldKind::Binary;
    return f;
}

// Fields with a position go there, in the order of their positions; the others keep their order
// around them. The case id stays first.
QList<PlannedField> arrange(const QList<PlannedField> &planned)
{
    QList<PlannedField> result;
    QList<PlannedField> positioned;
    for (const PlannedField &p : planned) {
        if (p.position > 0)
            positioned.append(p);
        else
            result.append(p);
    }
    std::stable_sort(positioned.begin(), positioned.end(),
                     [](const PlannedField &a, const PlannedField &b) { return a.position < b.position; });
    // Inserting in ascending order leaves earlier insertions where they are: for A, B, C, D with C
    // at 1 and D at 3, the rest A, B becomes C, A, B and then C, A, D, B. A position past the end
    // is cut to the end.
    for (const PlannedField &p : std::as_const(positioned))
        result.insert(std::min<qsizetype>(p.position - 1, result.size()), p);
    const qsizetype caseId = findPlanned(result, QString::fromUtf16(CaseIdFieldName));
    // Nothing to do when the case id is missing (-1) or already first (0). Moving it shifts the
    // fields that stood before it by one place.
    if (caseId > 0)
        result.move(caseId, 0);
    return result;
}

} // namespace

bool CreateTable(const QString &fileName, const QString &definitions, QString *error)
{
    QList<FieldDefinition> parsed;
    if (!ParseFieldDefinitions(definitions, &parsed, error))
        return false;
    QList<TableField> fields;
    for (const FieldDefinition &d : std::as_const(parsed))
        fields.append(fieldOfDefinition(d));
    return CreateTable(fileName, fields, error);
}

bool CreateTable(const QString &fileName, const QList<TableField> &fields, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    DbfLayout layout;
    QString message;
    if (!LayoutNewTable(fields, 0, &layout, &message))
        return fail(message);
    const QString path = QFileInfo(fileName).absoluteFilePath();

    // A table of that name must not be open anywhere while it is replaced.
    QFile existing(path);
    const bool exists = QFileInfo(path).isFile();
    // The file object outlives this block, so the lock it carries is held until the function
    // returns.
    if (exists) {
        if (!existing.open(QIODevice::ReadOnly))
            return fail(DbfTableText::tr("Cannot open the table %1: %2").arg(path, existing.errorString()));
        if (!LockTableFile(existing, true))
            return fail(DbfTableText::tr("The table %1 is in use by another program.").arg(path));
    }
    const QString oldMemo = FindMemoFile(path);
    const bool hasMemo = layout.hasMemoFields();
    // An old FPT is replaced under its exact spelling; a DBT gives way to a new FPT name.
    const QString finalMemo = !oldMemo.isEmpty() && QFileInfo(oldMemo).suffix().compare(u"FPT"_s, Qt::CaseInsensitive) == 0
                                  ? oldMemo : NewMemoFileName(path);
    // The temporary files sit in the folder of the files they replace, so the last step is a plain
    // rename. For "/d/CASES.dbf" the name is "/d/CASES.dbf.new~".
    const QString tempTable = path + u".new~"_s;
    const QString tempMemo = hasMemo ? finalMemo + u".new~"_s : QString();

    const DbfLayout empty;
    const QByteArray noRecords;
    TableSource source;
    source.layout = &empty;
    source.records = &noRecords;
    source.recordCount = 0;
    const TableTextCodec codec(0);
    source.codec = &codec;
    // CopyTable removes its own partial output when it fails, so there is nothing to clean up
    // here.
    if (!CopyTable(source, layout, {}, false, tempTable, tempMemo, {}, nullptr, &message))
        return fail(message);

    if (exists) {
        if (!SwapInTableFiles(path, oldMemo, tempTable, tempMemo, finalMemo, &message)) {
            QFile::remove(tempTable);
            if (!tempMemo.isEmpty())
                QFile::remove(tempMemo);
            return fail(message);
        }
        return true;
    }
    // QFile::rename does not overwrite, so anything that already holds this name makes the step
    // fail.
    if (!QFile::rename(tempTable, path)) {
        QFile::remove(tempTable);
        if (!tempMemo.isEmpty())
            QFile::remove(tempMemo);
        return fail(DbfTableText::tr("Cannot create the table %1.").arg(path));
    }
    // A memo file left without its table belongs to nobody.
    if (!oldMemo.isEmpty())
        QFile::remove(oldMemo);
    // The table is already in place here, so a failed memo rename has to take it away again;
    // otherwise a table with memo fields would stay without its memo file.
    if (hasMemo && !QFile::rename(tempMemo, finalMemo)) {
        QFile::remove(path);
        QFile::remove(tempMemo);
        return fail(DbfTableText::tr("Cannot create the memo file %1.").arg(finalMemo));
    }
    return true;
}

bool RestructureTable(const QString &fileName, const QString &addList, const QString &deleteList,
                      const QString &changeList, QString *error, const TableProgress &progress)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    QString message;
    QList<FieldDefinition> adds;
    QList<FieldChange> changes;
    // The lists are read before the table is opened, so a malformed request fails without touching
    // it.
    if (!ParseFieldDefinitions(addList, &adds, &message) || !ParseFieldChanges(changeList, &changes, &message))
        return fail(message);
    const QStringList deletions = ParseFieldDeletions(deleteList);

    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return fail(DbfTableText::tr("The table %1 does not exist.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(DbfTableText::tr("Cannot open the table %1: %2").arg(path, file.errorString()));
    if (!LockTableFile(file, true))
        return fail(DbfTableText::tr("The table %1 is in use by another program.").arg(path));
    DbfLayout layout;
    QByteArray records;
    if (!ReadTableFile(file, path, &layout, &records, &message))
        return fail(message);
    MemoFile memo;
    // Opened for reading only, since memo data go to a new file. Without memo fields the object
    // stays closed, which the later steps test with isOpen().
    if (layout.hasMemoFields() && !OpenMemoFileOf(path, layout, false, &memo, &message))
        return fail(message);

    QList<PlannedField> planned;
    for (qsizetype i = 0; i < layout.fields.size(); ++i) {
        const TableField &f = layout.fields.at(i);
        // System fields are left out of the plan because the target layout brings its own.
        if (!f.system && f.type != '0')
            planned.append(PlannedField{f, int(i), 0});
    }
    for (const QString &name : deletions) {
        // Each name is looked up in what the earlier deletions left. An unknown name fails the
        // whole request, not just its own entry.
        const qsizetype i = findPlanned(planned, name);
        if (i < 0)
            return fail(DbfTableText::tr("The table has no field %1 to delete.").arg(name));
        planned.removeAt(i);
    }
    for (const FieldChange &change : std::as_const(changes)) {
        const qsizetype i = findPlanned(planned, change.oldName);
        if (i < 0)
            return fail(DbfTableText::tr("The table has no field %1 to change.").arg(change.oldName));
        PlannedField &p = planned[i];
        // With a type given, the whole definition replaces the old one, name included; without it
        // only the name changes. The source index is kept either way, so the old values are still
        // found.
        if (change.definition.hasType) {
            p.field = fieldOfDefinition(change.definition);
        } else {
            p.field.name = change.definition.field.name;
        }
        p.position = change.definition.position;
    }
    for (const FieldDefinition &d : std::as_const(adds))
        planned.append(PlannedField{fieldOfDefinition(d), -1, d.position});

    const QList<PlannedField> arranged = arrange(planned);
    QList<TableField> fields;
    for (const PlannedField &p : arranged)
        fields.append(p.field);
    DbfLayout target;
    // The old code-page mark is passed on so that texts stay in the table's encoding.
    if (!LayoutNewTable(fields, layout.codePageMark, &target, &message))
        return fail(message);
    std::vector<int> sourceOf;
    qsizetype next = 0;
    // Pairs target fields with planned ones by order, which relies on LayoutNewTable keeping the
    // order it was given. Only non-system fields advance the counter: X, Y and a system field with
    // sources 2 and 0 give 2, 0, -1.
    for (const TableField &f : std::as_const(target.fields))
        sourceOf.push_back(f.system ? -1 : arranged.at(next++).source);

    const QString oldMemo = memo.isOpen() ? memo.path() : QString();
    const bool oldMemoIsFpt = memo.isOpen() && memo.format() == MemoFile::Format::Fpt;
    const QString finalMemo = oldMemoIsFpt ? oldMemo : NewMemoFileName(path);
    const QString tempTable = path + u".new~"_s;
    const QString tempMemo = target.hasMemoFields() ? finalMemo + u".new~"_s : QString();
    const TableTextCodec codec(layout.codePageMark);
    TableSource source;
    source.layout = &layout;
    source.records = &records;
    source.recordCount = layout.recordCount;
    source.codec = &codec;
    source.memo = memo.isOpen() ? &memo : nullptr;
    if (!CopyTable(source, target, sourceOf, false, tempTable, tempMemo, progress, nullptr, &message))
        return fail(message);
    // Closed before the swap renames and removes the file it reads from.
    memo.close();
    if (!SwapInTableFiles(path, oldMemo, tempTable, tempMemo, finalMemo, &message)) {
        QFile::remove(tempTable);
        if (!tempMemo.isEmpty())
            QFile::remove(tempMemo);
        return fail(message);
    }
    return true;
}
