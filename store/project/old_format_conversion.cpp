#include "store/project/old_format_conversion.h"

#include "platform/sidedb/side_database.h"
#include "platform/table/dbf_table.h"
#include "store/folders.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/variables.h"
#include "store/random_id.h"
#include "platform/rtl/rtl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct OldFormatConversionText
{
    Q_DECLARE_TR_FUNCTIONS(OldFormatConversion)
};

const QString MemberBase = u"TesseraProj"_s;

void showStep(int step, double percent)
{
    ShowProgress(OldFormatConversionText::tr("Converting project - Step #%1").arg(step), false, percent);
}

// The definition type of the new field for an old one; '' for a kind that has none.
QString newFieldType(const TableField &field)
{
    switch (field.kind) {
    case FieldKind::Character: return u"C"_s;
    case FieldKind::Integer: return u"I"_s;
    case FieldKind::Logical: return u"L"_s;
    case FieldKind::Double:
    case FieldKind::Numeric:
    case FieldKind::Currency: return u"B"_s;
    case FieldKind::Date: return u"D"_s;
    case FieldKind::DateTime: return u"Z"_s;
    case FieldKind::Binary:
    case FieldKind::Image: return u"T"_s;
    case FieldKind::Memo: return u"M"_s;
    }
    return QString();
}

void addDefinition(const TableField &field, const QString &type)
{
    if (type == u"C"_s)
        AddFieldDef(field.name, type, field.width, 0);
    else if (type == u"I"_s)
        AddFieldDef(field.name, type, 4, 0);
    else if (type == u"L"_s)
        AddFieldDef(field.name, type, 1, 0);
    else if (type == u"B"_s)
        AddFieldDef(field.name, type, 8, 2);
    else if (type == u"D"_s || type == u"Z"_s)
        AddFieldDef(field.name, type, 8, 0);
    else
        AddFieldDef(field.name, type, 10, 0);
}

bool isMissingFloat(double value)
{
    // Older tables wrote the missing value as text, which reads back within a rounding of it.
    return std::isfinite(value) && std::abs(value - MissingFloat) <= std::abs(MissingFloat) * 1e-12;
}

// Copies the current record's field of old into target's field of the same name; false when it failed.
// sameText: both tables keep text in one encoding, so memo text is copied as it is stored.
bool copyValue(const DbfTable &old, int from, DbfTable &target, int to, bool picture, bool sameText)
{
    if (old.isNull(from))
        return target.clearField(to);
    const TableField &field = old.field(from);
    if (field.kind == FieldKind::Memo && sameText) {
        const QByteArray bytes = old.storedMemo(from);
        return bytes.isEmpty() ? target.setValue(to, QString()) : target.setBlob(to, bytes);
    }
    if (field.isBlob()) {
        QByteArray bytes = old.blob(from);
        if (picture && !bytes.isEmpty() && !bytes.contains("IMG="))
            bytes.prepend("IMG=");
        return target.setBlob(to, bytes);
    }
    const QVariant value = old.value(from);
    if (!value.isValid())
        return target.clearField(to);
    if (field.isNumber() && field.kind != FieldKind::Integer) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return false;
        if (isMissingFloat(number))
            return target.clearField(to);
        return target.setValue(to, number);
    }
    return target.setValue(to, value);
}

// Moves source over every spelling of member in folder, spelled as member (a copy when the folders lie
// on different file systems).
bool replaceMember(const QString &source, const QString &folder, const QString &member)
{
    if (!QFileInfo::exists(source))
        return true;
    for (;;) {
        const QString existing = FindMemberFile(folder, member);
        if (existing.isEmpty())
            break;
        if (!QFile::remove(existing))
            return false;
    }
    return QFile::rename(source, QDir(folder).filePath(member));
}

QString caseIdName()
{
    return QString::fromUtf16(CaseIdFieldName);
}

} // namespace

ConversionResult ConvertOldProject(const QString &folder, const QString &base)
{
    ConversionResult result;
    showStep(1, 0);
    const auto hide = qScopeGuard([] { ShowProgress(QString(), false, 0); });

    QString tableName = base;
    if (!tableName.toUpper().endsWith(u".DBF"_s))
        tableName += u".dbf"_s;
    const QString oldTable = FindMemberFile(folder, tableName);
    if (oldTable.isEmpty()) {
        result.error = OldFormatConversionText::tr("%1 not found!").arg(QDir::toNativeSeparators(QDir(folder).filePath(tableName)));
        return result;
    }
    const QString baseName = QFileInfo(tableName).completeBaseName();
    // Moving through the old table is no move of the current case.
    const QScopedValueRollback<bool> scanning(ScanningCases, true);

    DbfTable localOld;
    DbfTable &old = DM ? DM->OldFormatTable : localOld;
    if (old.isOpen())
        (void)old.close();   // a table left open from before, read only
    if (!old.open(oldTable, DbfTable::OpenMode::ReadOnly)) {
        result.error = old.lastError();
        return result;
    }
    const auto closeOld = qScopeGuard([&old] { (void)old.close(); });   // read only: nothing to post

    // The new table's fields, in the old table's order.
    ResetFieldDefs();
    QList<int> copied;
    QSet<int> pictures;
    for (int i = 0; i < old.fieldCount(); ++i) {
        const TableField &field = old.field(i);
        const QString type = newFieldType(field);
        if (type.isEmpty()) {
            result.problems << OldFormatConversionText::tr("The field %1 is of a kind that cannot be converted; it is left out.").arg(field.name);
            continue;
        }
        addDefinition(field, type);
        copied << i;
        if (IsImageStorageField(old, field.name))
            pictures.insert(i);
    }

    QDir().mkpath(ScratchFolder);
    const QString newTable = QDir(ScratchFolder).filePath(MemberBase + u".DBF"_s);
    DbfTable target;
    QString error;
    if (!CreateCasesTable(target, newTable, false, &error)) {
        ResetFieldDefs();
        result.error = error;
        return result;
    }
    // Whatever is left of the new table when the conversion stops goes; the old files stay as they were.
    const auto removeLeftovers = qScopeGuard([] {
        for (const char16_t *extension : {u".DBF", u".FPT"}) {
            const QString left = FindMemberFile(ScratchFolder, MemberBase + QString::fromUtf16(extension));
            if (!left.isEmpty())
                ForceDeleteFile(left);
        }
    });

    if (!target.open(newTable)) {
        result.error = target.lastError();
        return result;
    }
    const int total = old.physicalRecordCount();
    const bool sameText = old.codePageMark() == target.codePageMark();
    showStep(2, 0);
    QList<int> targetFields;
    for (const int from : std::as_const(copied))
        targetFields << target.fieldIndex(old.field(from).name);
    int counter = 0;
    bool more = old.first();
    while (more && !old.eof() && !old.isEmpty()) {
        ++counter;
        if (counter % 10 == 0)
            showStep(2, total > 0 ? 100.0 * counter / total : 0);
        if (!target.append()) {
            result.error = target.lastError();
            return result;
        }
        for (qsizetype i = 0; i < copied.size(); ++i) {
            const int from = copied.at(i);
            const int to = targetFields.at(i);
            if (to < 0 || copyValue(old, from, target, to, pictures.contains(from), sameText))
                continue;
            result.problems << OldFormatConversionText::tr("Error importing %1 for case #%2.").arg(old.field(from).name).arg(counter);
            (void)target.clearField(to);   // listed above; the new record's field stays blank
        }
        if (!target.post()) {
            result.error = target.lastError();
            return result;
        }
        more = old.next();
    }
    if (!old.lastError().isEmpty() && !old.eof()) {
        result.error = old.lastError();
        return result;
    }
    if (!target.close()) {
        result.error = target.lastError();
        return result;
    }
    (void)old.close();   // read only: nothing to post
    result.records = counter;
    showStep(3, 100);

    // The converted table and memo replace the old ones, and an old dBase memo file goes.
    showStep(4, 100);
    const QString newMemo = FindMemberFile(ScratchFolder, MemberBase + u".FPT"_s);
    const QString tableMember = MemberBase + u".DBF"_s;
    const QString memoMember = MemberBase + u".FPT"_s;
    const QString oldMemo = FindMemberFile(folder, baseName + u".DBT"_s);
    if (!replaceMember(newTable, folder, baseName == MemberBase ? tableMember : baseName + u".DBF"_s)
        || !replaceMember(newMemo, folder, baseName == MemberBase ? memoMember : baseName + u".FPT"_s)) {
        result.error = OldFormatConversionText::tr("The converted project could not be written into %1.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    if (!oldMemo.isEmpty())
        ForceDeleteFile(oldMemo);
    result.ok = true;
    return result;
}

CaseIdUpgradeResult UpgradeCaseIds(DbfTable &table, SideDatabase *database, SideTable *links)
{
    CaseIdUpgradeResult result;
    const int field = table.fieldIndex(caseIdName());
    if (!table.isOpen() || field < 0) {
        result.error = OldFormatConversionText::tr("The case table has no case id field.");
        return result;
    }
    if (table.state() != DbfTable::State::Browse && !table.post()) {
        result.error = table.lastError();
        return result;
    }
    const int current = table.recordNumber();
    table.disableControls();
    const auto enable = qScopeGuard([&table, current] {
        if (current > 0)
            (void)table.gotoRecord(current);   // back to the case the user was on, when it is still there
        table.enableControls();
    });

    // The new ids first, unique among themselves; the records are visited by number, so that neither the
    // filter nor an order on the id disturbs the walk.
    struct Renewal
    {
        int record;
        QString oldId;
        QString newId;
    };
    std::vector<Renewal> renewals;
    QSet<QString> taken;
    const int count = table.physicalRecordCount();
    renewals.reserve(std::size_t(count));
    for (int record = 1; record <= count; ++record) {
        if (!table.gotoRecord(record) || table.recordNumber() != record)
            continue;
        QString id;
        do
            id = NewRandomId();
        while (taken.contains(id));
        taken.insert(id);
        const QString oldId = Trim(table.asString(field));
        renewals.push_back({record, oldId, id});
    }

    // One case's id written and read back: a post that a handler refused leaves the record as it was.
    const auto writeId = [&table, field](int record, const QString &id) {
        if (!table.gotoRecord(record) || !table.edit() || !table.setAsString(field, id) || !table.post()) {
            table.cancel();
            return false;
        }
        return Trim(table.asString(field)) == id;
    };
    const auto failure = [&table] {
        return table.lastError().isEmpty() ? OldFormatConversionText::tr("A case refused its new id.") : table.lastError();
    };
    // Puts the old ids back into the cases of renewals[0, count); the cases that keep their new id are
    // returned.
    const auto putBack = [&](std::size_t count) {
        std::vector<Renewal> kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Renewal &renewal = renewals.at(i);
            if (!writeId(renewal.record, renewal.oldId))
                kept.push_back(renewal);
        }
        return kept;
    };
    // The link rows of the cases in moved (old id -> new id) follow them, all in one transaction or none.
    const bool haveLinks = database && database->isOpen() && links && links->isOpen();
    const auto moveLinks = [&](const std::vector<Renewal> &cases, QString *error) -> int {
        QHash<QString, QString> moved;   // old id -> new id, the first case holding it
        for (const Renewal &renewal : cases) {
            if (!renewal.oldId.isEmpty() && !moved.contains(renewal.oldId))
                moved.insert(renewal.oldId, renewal.newId);
        }
        if (!haveLinks || moved.isEmpty())
            return 0;
        // Every link row, whatever case the table was filtered on.
        if (links->isFiltered() && !links->clearFilter(error))
            return -1;
        SideTransaction transaction(*database);
        if (!transaction.isActive()) {
            *error = transaction.error();
            return -1;
        }
        int count = 0;
        for (bool on = links->first(); on && !links->eof(); on = links->next()) {
            const auto found = moved.constFind(Trim(links->asString(u"RecordID"_s)));
            if (found == moved.cend())
                continue;
            if (!links->edit(error))
                return -1;
            links->setText(u"RecordID"_s, *found);
            if (!links->post(error)) {
                links->cancel();
                return -1;
            }
            ++count;
        }
        if (!transaction.commit(error))
            return -1;
        return count;
    };
    // The cases that keep a new id after a failure: their links follow them, so that table and links agree.
    const auto settle = [&](const std::vector<Renewal> &kept) {
        result.cases = int(kept.size());
        if (kept.empty())
            return;
        QString error;
        const int moved = moveLinks(kept, &error);
        if (moved < 0) {
            result.linksMatch = false;
            result.linkError = error;
        } else {
            result.links = moved;
        }
    };

    std::size_t written = 0;
    for (; written < renewals.size(); ++written) {
        const Renewal &renewal = renewals.at(written);
        if (!writeId(renewal.record, renewal.newId)) {
            result.error = failure();
            // A refused case may hold its new id all the same: it is put back with the others.
            settle(putBack(written + 1));
            return result;
        }
    }
    QString linkError;
    const int moved = moveLinks(renewals, &linkError);
    if (moved < 0) {
        result.error = linkError;
        settle(putBack(renewals.size()));
        return result;
    }
    result.links = moved;
    result.cases = int(renewals.size());
    result.ok = true;
    return result;
}
