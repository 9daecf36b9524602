/*
 * Writes the definition texts for creating and restructuring the case table, and classifies,
 * clears and renames its fields. Definitions for a new table gather in one shared string: reset
 * it, add the fields, then create the table, which empties the string on success. A restructure
 * works on a file by its name, so the functions that change the data module's table close it
 * first. Walks over every case lift the filter, and scope guards put it back on each way out.
 */
#include "store/project/case_table_schema.h"

#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/message_boxes.h"
#include "store/project/project_state.h"
#include "store/random_id.h"
#include "store/text/text_routines.h"
#include "store/text/utf8_files.h"
#include "store/project/variables.h"
#include "store/wait_cursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct CaseTableSchemaText
{
    Q_DECLARE_TR_FUNCTIONS(CaseTableSchema)
};

// One string for all callers, so only one table can be prepared at a time. Each entry ends in
// exactly one semicolon, which is what FieldDefCount() counts.
QString s_fieldDefs;

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

bool isAsciiLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isNameChar(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

QString caseIdName()
{
    return QString::fromUtf16(CaseIdFieldName);
}

// Clears a numeric field to NULL, or to its missing value where the field takes no NULL.
bool clearNumericField(DbfTable &table, int index)
{
    const TableField &field = table.field(index);
    // A nullable field counts as cleared only when it also reads back as NULL.
    if (field.nullable)
        return table.clearField(index) && table.isNull(index);
    if (field.kind == FieldKind::Integer)
        return table.setValue(index, MissingInteger);
    return table.setValue(index, MissingFloat);
}

} // namespace

bool ResetFieldDefs()
{
    s_fieldDefs.clear();
    return true;
}

void AddFieldDef(const QString &name, const QString &type, int length, int decimals)
{
    // "AGE" of type "B" with length 0 and no decimals becomes "AGE,DOUBLE,1,0,NULL;", while
    // "NOTES" of type "T" becomes "NOTES,BINARY,1,0;" without the NULL part.
    QString word = type;
    if (type == u"Z"_s)
        word = u"TIMESTAMP"_s;
    else if (type == u"G"_s || type == u"T"_s)
        word = u"BINARY"_s;
    else if (type == u"B"_s)
        word = u"DOUBLE"_s;
    s_fieldDefs += name + u',' + word + u',' + QString::number(length == 0 ? 1 : length) + u','
                   + QString::number(decimals) + (word == u"BINARY"_s ? u";"_s : u",NULL;"_s);
}

int FieldDefCount()
{
    return int(s_fieldDefs.count(u';'));
}

QString FieldDefs()
{
    return s_fieldDefs;
}

bool CreateCasesTable(DbfTable &table, const QString &file, bool keepSettings, QString *error)
{
    // Tested before the table is closed or a file deleted, so a refusal leaves the earlier table
    // as it was.
    if (FieldDefCount() > MaxTableFields) {
        const QString message = CaseTableSchemaText::tr("Too many variables - maximum 2030");
        ShowInfo(message);
        setError(error, message);
        return false;
    }
    if (table.isOpen())
        (void)table.close();   // the old table's files are deleted next, pending edits with them
    DeleteProjectFiles(file, keepSettings);
    QString message;
    // The earlier files are already gone here. On failure the definitions stay in the accumulator;
    // only success clears them.
    if (!CreateTable(file, s_fieldDefs, &message)) {
        setError(error, message);
        return false;
    }
    s_fieldDefs.clear();
    return true;
}

void DeleteProjectFiles(const QString &file, bool keepSettings)
{
    const QFileInfo info(file);
    // Only the last suffix is dropped: "study.v2.dbf" gives "STUDY.V2", so its label file is
    // looked for as "STUDY.V2.VLB".
    const QString base = info.completeBaseName().toUpper();
    QSet<QString> doomed{info.fileName().toUpper()};
    for (const char16_t *extension : {u"STR", u"VLB", u"NTX", u"SET", u"SMT", u"OPT", u"FPT", u"FPT.BAK",
                                      u"DBF.BAK", u"IDX", u"QRY", u"NOTE"})
        doomed.insert(base + u'.' + QString::fromUtf16(extension));
    if (!keepSettings)
        doomed.insert(base + u".NVJ"_s);
    // The folder is listed rather than the names being tried directly, because a case-sensitive
    // file system may hold "study.vlb" or "Study.VLB". The comparison is in upper case, the
    // deletion uses the name as found.
    const QDir dir = info.absoluteDir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (doomed.contains(name.toUpper()))
            ForceDeleteFile(dir.filePath(name));
    }
}

QString NormalizeVarName(const QString &text)
{
    // "1. Age (years)" loses "1. " in front, turns into "AGE__YEARS_", then "AGE_YEARS_", and ends
    // as "AGE_YEARS".
    QString name = text.toUpper();
    qsizetype start = 0;
    // Stops with one character left, even if it is no letter, so "123" keeps its "3" and becomes
    // "V3" below.
    while (name.size() - start >= 2 && !isAsciiLetter(name.at(start)))
        ++start;
    name.remove(0, start);
    for (qsizetype i = 1; i < name.size(); ++i) {
        if (!isNameChar(name.at(i)))
            name[i] = u'_';
    }
    // Two passes bring a run of up to four underscores down to one; a longer run can leave more
    // than one.
    name.replace(u"__"_s, u"_"_s);
    name.replace(u"__"_s, u"_"_s);
    name.truncate(10);
    if (name.isEmpty())
        name = u"1"_s;
    if (name.endsWith(u'_'))
        name.chop(1);
    // A name must start with a letter: what is left of "123", "_" or "" gets one in front.
    if (name.isEmpty() || !isAsciiLetter(name.at(0))) {
        name.prepend(u'V');
        for (qsizetype i = 1; i < name.size(); ++i) {
            if (!isNameChar(name.at(i)))
                name[i] = u'_';
        }
        name.truncate(10);
        while (name.size() > 1 && name.endsWith(u'_'))
            name.chop(1);
    }
    return name;
}

bool MakeUniqueVarName(QString &name)
{
    const QString upper = name.toUpper();
    // The check runs on an upper-case copy, so a name in lower case passes, and it keeps its case.
    if (upper.isEmpty() || upper.size() > 10 || !isAsciiLetter(upper.at(0))
        || !std::all_of(upper.cbegin(), upper.cend(), isNameChar))
        return false;
    if (VarIndex(name) < 0)
        return true;
    for (int suffix = 2; suffix <= 99; ++suffix) {
        // The name is cut so that it stays within 10 characters with its suffix: "HOUSEHOLDS"
        // gives "HOUSEHOLD2" and later "HOUSEHOL10".
        const QString candidate = name.left(suffix < 10 ? 9 : 8) + QString::number(suffix);
        if (VarIndex(candidate) < 0) {
            name = candidate;
            return true;
        }
    }
    return false;
}

bool IsImageStorageField(const DbfTable &table, const QString &name)
{
    if (!table.isOpen())
        return false;
    const int index = table.fieldIndex(name);
    return index >= 0 && table.field(index).kind == FieldKind::Image;
}

bool IsImageField(const DbfTable &table, const QString &name)
{
    if (!table.isOpen())
        return false;
    const int field = table.fieldIndex(name);
    if (field < 0 || !table.field(field).isBlob())
        return false;
    // The name as given is tried first, then the spelling the table itself uses for the field.
    VariableInfo *info = FindVarInfo(name);
    if (!info)
        info = FindVarInfo(table.field(field).name);
    if (!info)
        return false;
    // For a blob variable Decimals holds the kind of content. 0 and 2 mean undecided and are
    // settled from a value; a number not listed here counts as pictures.
    switch (info->Decimals) {
    case DocumentKindImage: return true;
    case DocumentKindDocument: return false;
    case 0:
    case 2: {
        // The value comes from the record that is current now, and once it is not empty its answer
        // is remembered for the whole variable. Later calls no longer look at the table's values.
        const QString value = table.isEmpty() ? QString() : table.asString(field);
        if (value.isEmpty())
            return table.field(field).kind == FieldKind::Image;   // a guess, not remembered
        const bool picture = value.startsWith(u"IMG="_s);
        info->Decimals = picture ? DocumentKindImage : DocumentKindDocument;
        return picture;
    }
    default:
        return true;
    }
}

bool IsDocumentField(const DbfTable &table, const QString &name)
{
    if (!table.isOpen())
        return true;
    const int field = table.fieldIndex(name);
    if (field < 0)
        return true;
    // A blob without variable information is no picture field for IsImageField(), so it counts as
    // a document here.
    return table.field(field).isBlob() && !IsImageField(table, name);
}

QString AdsFieldDefinition(const DbfTable &table, const QString &name)
{
    if (!table.isOpen())
        return QString();
    const int index = table.fieldIndex(name);
    if (index < 0)
        return QString();
    const TableField &field = table.field(index);
    switch (field.kind) {
    case FieldKind::Character: return u"CHAR,"_s + QString::number(field.width);
    case FieldKind::Integer: return u"INTEGER,4,NULL"_s;
    case FieldKind::Logical: return u"LOGICAL,1,NULL"_s;
    case FieldKind::Double: return u"DOUBLE,10,0,NULL"_s;
    case FieldKind::Date: return u"DATE,8,NULL"_s;
    case FieldKind::DateTime: return u"TIMESTAMP,8,NULL"_s;
    case FieldKind::Binary:
    // The definition follows what the variable holds, not how the field is stored now, so a
    // restructure can turn a binary field with pictures into an image field and the other way
    // round.
    case FieldKind::Image: return IsImageField(table, name) ? u"IMAGE,10"_s : u"BINARY,10,NULL"_s;
    case FieldKind::Memo: return u"MEMO,10"_s;
    default: return QString();
    }
}

QString AdsFieldDefinition(const QString &name)
{
    return DM ? AdsFieldDefinition(DM->Table1, name) : QString();
}

ClearVariablesResult ClearVariables(DbfTable &table, const QStringList &list)
{
    ClearVariablesResult result;
    if (!table.isOpen()) {
        result.ok = false;
        result.error = CaseTableSchemaText::tr("The case table is not open.");
        return result;
    }
    QList<int> fields;
    QSet<QString> failed;
    for (const QString &item : list) {
        const QString name = TabField(item, 1);
        const int index = table.fieldIndex(name);
        if (index < 0) {
            // A name the table lacks is reported as not cleared, whereas an existing field that is
            // not numeric is passed over without a report.
            failed.insert(name);
            continue;
        }
        const FieldKind kind = table.field(index).kind;
        if (kind == FieldKind::Integer || kind == FieldKind::Double || kind == FieldKind::Numeric
            || kind == FieldKind::Currency)
            fields << index;
    }

    const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
    const WaitCursor wait;
    table.disableControls();
    // Guards run in reverse order of declaration: the filter comes back first and the controls are
    // enabled last, so they do not show the unfiltered table in between.
    const auto enable = qScopeGuard([&table] { table.enableControls(); });
    // Every case, whatever the case filter shows.
    const bool wasFiltered = table.isFiltered();
    if (wasFiltered)
        (void)table.setFiltered(false);   // every case, whatever the filter shows
    const auto refilter = qScopeGuard([&table, wasFiltered] {
        if (wasFiltered)
            (void)table.setFiltered(true);   // the user's filter back; a failure shows every case
    });

    if (!fields.isEmpty() && table.first()) {
        while (!table.eof()) {
            if (!table.edit()) {
                result.error = table.lastError();
                break;
            }
            for (const int index : std::as_const(fields)) {
                // A field that cannot be cleared is noted and the walk goes on. Only a failing
                // edit, post or move ends it, and the cases posted before that stay cleared.
                if (!clearNumericField(table, index))
                    failed.insert(table.field(index).name);
            }
            if (!table.post()) {
                result.error = table.lastError();
                table.cancel();
                break;
            }
            if (!table.next()) {
                result.error = table.lastError();
                break;
            }
        }
    }
    result.notCleared = QStringList(failed.cbegin(), failed.cend());
    result.notCleared.sort();
    result.ok = result.error.isEmpty() && result.notCleared.isEmpty();
    return result;
}

ClearVariablesResult ClearVariableList(const QString &names)
{
    QStringList items;
    SplitByDelimiter(items, names, u';');
    // "AGE,x;SEX" becomes the items "AGE<TAB>x" and "SEX", whose first TAB field is the name
    // ClearVariables() reads.
    for (QString &item : items)
        item.replace(u',', u'\t');
    if (!DM) {
        ClearVariablesResult result;
        result.ok = false;
        result.error = CaseTableSchemaText::tr("The case table is not open.");
        return result;
    }
    return ClearVariables(DM->Table1, items);
}

bool AddRecordIdField(QString *error, QStringList *problems)
{
    if (!DM) {
        setError(error, CaseTableSchemaText::tr("The case table is not open."));
        return false;
    }
    DbfTable &table = DM->Table1;
    const QString file = table.isOpen() ? table.fileName() : DataFile;
    // Must come before the restructure: the new first field shifts the position of the others, and
    // RestoreSharedLabels() needs the links as they stood under the old order.
    SnapshotSharedLabels();
    if (table.isOpen() && !table.close()) {
        setError(error, table.lastError());
        (void)table.open(file);   // back to the table as it was if it can be; the close's error is the one to tell
        return false;
    }
    QString message;
    // The trailing "(1)" is the position that puts the id in front of the other fields.
    const bool restructured = RestructureTable(file, caseIdName() + u",C,12,(1)"_s, QString(), QString(), &message);
    // The table is reopened whether or not the restructure worked, so that a failed one still
    // leaves the caller with an open table. If the opening fails too, the restructure's message is
    // told, being the earlier cause.
    if (!table.open(file)) {
        setError(error, restructured ? table.lastError() : message);
        return false;
    }
    if (!restructured) {
        setError(error, message);
        return false;
    }
    // The variables follow the new field order before the links are turned back into indexes. A structure
    // file or label file that cannot be read stops here: turning the links back would write the structure
    // file from the defaults.
    QStringList structureProblems;
    if (!LoadVarStructure(table, &structureProblems)) {
        setError(error, CaseTableSchemaText::tr("The variable structure of %1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(file), structureProblems.join(u"\r\n"_s)));
        return false;
    }
    if (problems)
        problems->append(structureProblems);
    if (!LoadValueLabels(&message)) {
        setError(error, message);
        return false;
    }
    if (!RestoreSharedLabels(&message)) {
        setError(error, message);
        return false;
    }

    // From here on the field exists, so a failure in the walk returns false with the ids already
    // posted left in place.
    DM->Table1DisableControls();
    const auto enable = qScopeGuard([] { DM->Table1EnableControls(); });
    const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
    const bool wasFiltered = table.isFiltered();
    if (wasFiltered)
        (void)table.setFiltered(false);   // every case, whatever the filter shows
    const auto refilter = qScopeGuard([&table, wasFiltered] {
        if (wasFiltered)
            (void)table.setFiltered(true);   // the user's filter back; a failure shows every case
    });
    const int field = table.fieldIndex(caseIdName());
    if (table.first()) {
        while (!table.eof()) {
            // The chain stops at the first step that fails, and cancel() then drops an edit still
            // pending.
            if (!table.edit() || !table.setAsString(field, NewRandomId()) || !table.post() || !table.next()) {
                setError(error, table.lastError());
                table.cancel();
                return false;
            }
        }
    }
    return true;
}

bool RenameVariable(const QString &dataFile, const QString &oldName, const QString &newName,
                    const QString &definition, QString *error)
{
    // Reads "old,new", with the definition as a third part only when one is given.
    QString change = oldName + u',' + newName;
    if (!definition.isEmpty())
        change += u',' + definition;
    QString message;
    if (!RestructureTable(dataFile, QString(), QString(), change, &message)) {
        setError(error, message);
        return false;
    }
    const QString labelFile = CompanionFile(dataFile, u".VLB"_s);
    if (!QFileInfo::exists(labelFile))
        return true;
    QStringList lines;
    // The field is already renamed at this point, so false from here on concerns the label file
    // alone.
    if (!LoadUtf8Strings(lines, labelFile, error))
        return false;
    // The TAB belongs to the match: renaming AGE must not touch a line that starts with AGEGROUP.
    const QString header = oldName + u'\t';
    for (QString &line : lines) {
        if (line.startsWith(header))
            line = newName + line.mid(oldName.size());
    }
    return SaveUtf8Strings(lines, labelFile, QString(), error);
}

bool ReorderTableFields(const QStringList &order, QString *error, const TableProgress &progress)
{
    if (!DM) {
        setError(error, CaseTableSchemaText::tr("The case table is not open."));
        return false;
    }
    const WaitCursor wait;
    DbfTable &table = DM->Table1;
    if (!table.isOpen() && !table.open(DataFile)) {
        setError(error, table.lastError());
        return false;
    }
    const QString file = table.fileName();
    const QString caseId = caseIdName();
    const bool hasCaseId = table.hasField(caseId);
    // Positions count from 1. With a case id in the table that place is taken, and the first
    // listed field goes to 2.
    const int offset = hasCaseId ? 2 : 1;

    QStringList sequence;
    QSet<QString> placed;
    for (const QString &name : order) {
        const int index = table.fieldIndex(name);
        // An unknown name ends the work while the table is still open and unchanged.
        if (index < 0) {
            setError(error, CaseTableSchemaText::tr("The case table has no variable %1.").arg(name));
            return false;
        }
        const QString fieldName = table.field(index).name;
        // The case id never moves, and a name listed twice keeps its first place.
        if (fieldName == caseId || placed.contains(fieldName))
            continue;
        placed.insert(fieldName);
        sequence << fieldName;
    }
    for (int i = 0; i < table.fieldCount(); ++i) {
        const QString fieldName = table.field(i).name;
        if (fieldName != caseId && !placed.contains(fieldName))
            sequence << fieldName;
    }
    QStringList changes;
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        const QString &name = sequence.at(i);
        // Has to be read before the close below, since AdsFieldDefinition() gives an empty text
        // for a closed table. With a case id, an order of SEX, AGE gives "SEX,SEX,CHAR,1,(2)" and
        // "AGE,AGE,INTEGER,4,NULL,(3)" for a one-character SEX and an integer AGE.
        const QString definition = AdsFieldDefinition(table, name);
        changes << name + u',' + name + u',' + definition + u",("_s + QString::number(i + offset) + u')';
    }
    if (!table.close()) {
        setError(error, table.lastError());
        return false;
    }
    QString message;
    if (!RestructureTable(file, QString(), QString(), changes.join(u';'), &message, progress)) {
        setError(error, message);
        return false;
    }
    return true;
}
