/*
 * Defines the tables of the side database and brings a database file into a state the program can
 * use. OpenSideDatabase creates an absent file; for an existing one it may offer a repair, then
 * checks the tables and adds missing ones. The helpers pass a damage flag upward that decides what
 * a failure means: damaged content gets the file renamed and replaced by a new one, while other
 * errors leave it in place. SideTableDefs is the shared list behind both creating and checking,
 * and the Output table is made separately because it starts with two linked pages.
 */
#include "platform/sidedb/side_schema.h"

#include "platform/sidedb/page_tree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

struct SideDatabaseText
{
    Q_DECLARE_TR_FUNCTIONS(SideDatabase)
};

SideField field(const QString &name, SideFieldType type, int size = 0, int compression = 0)
{
    return SideField{name, type, size, compression};
}

// Returns false in all cases, so that a caller can report and leave in one statement; error may be
// null.
bool failWith(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

// Checks a table against its definition; damage tells whether a failure lies in the file's content.
bool checkTable(SideDatabase &database, const SideTableDef &definition, bool *damage, QString *error)
{
    *damage = false;
    QList<SideField> fields;
    QString message;
    // The damage state is taken right after the failed call, before another database call can
    // replace it.
    if (!database.tableFields(definition.name, &fields, &message)) {
        *damage = database.lastErrorIsDamage();
        return failWith(message, error);
    }
    // Fields beyond the wanted ones are accepted, and size, compression and the definition's last
    // list are not compared, so a file that differs in these still opens.
    for (const SideField &wanted : definition.fields) {
        const auto found = std::find_if(fields.cbegin(), fields.cend(), [&wanted](const SideField &each) {
            return each.name.compare(wanted.name, Qt::CaseInsensitive) == 0;
        });
        // A missing field counts as damage although the pages may be sound: the program cannot
        // work with such a table, and OpenSideDatabase then sets the file aside.
        if (found == fields.cend()) {
            *damage = true;
            return failWith(SideDatabaseText::tr("The table %1 has no field %2.").arg(definition.name, wanted.name), error);
        }
        if (found->type != wanted.type) {
            *damage = true;
            return failWith(
                SideDatabaseText::tr("The field %1 of table %2 is not of the kind the program uses.").arg(wanted.name, definition.name),
                error);
        }
    }
    // The number itself is not used; the count is made to see whether the table can be read.
    qint64 rows = 0;
    if (!database.countRows(definition.name, &rows, &message)) {
        *damage = database.lastErrorIsDamage();
        return failWith(message, error);
    }
    return true;
}

// Output goes through CreateOutputTable, which also writes its first pages; the other tables come
// straight from their definition. damage is set only when the creation failed.
bool createTable(SideDatabase &database, const SideTableDef &definition, const SideNewPages &pages, bool *damage,
                 QString *error)
{
    const bool created = definition.name == SideTables::Output ? CreateOutputTable(database, pages, error)
                                                               : database.createTable(definition, error);
    *damage = !created && database.lastErrorIsDamage();
    return created;
}

// Makes the whole database in one transaction: either all tables are committed or the file is
// deleted again.
bool createDatabase(SideDatabase &database, const QString &path, const SideNewPages &pages, QString *error)
{
    // Leaves before the removal below, which is meant for a file that this call has made.
    if (!database.create(path, error))
        return false;
    bool damage = false;
    {
        // The inner block ends the transaction object before the database is closed and its file
        // removed.
        SideTransaction transaction(database);
        bool made = transaction.isActive();
        QString message = transaction.error();
        const QList<SideTableDef> definitions = SideTableDefs();
        // Stops at the first table that fails, so message keeps the text of that failure.
        for (qsizetype i = 0; made && i < definitions.size(); ++i)
            made = createTable(database, definitions.at(i), pages, &damage, &message);
        if (made)
            made = transaction.commit(&message);
        if (made)
            return true;
        failWith(message, error);
    }
    // Only the file made just now goes; it holds nothing yet.
    database.close();
    QFile::remove(path);
    QFile::remove(path + u"-journal"_s);
    return false;
}

// Opens a file and makes sure of each defined table. On failure, damage false means that the
// content is not to blame, and the caller then leaves the file where it is.
bool openExisting(SideDatabase &database, const QString &path, const SideNewPages &pages, bool *damage, QString *error)
{
    *damage = false;
    if (!database.open(path, error)) {
        *damage = database.lastErrorIsDamage();
        return false;
    }
    const QStringList names = database.tableNames();
    // An empty list of names does not tell an empty database from a failed query; lastError does.
    if (!database.lastError().isEmpty()) {
        *damage = database.lastErrorIsDamage();
        return failWith(database.lastError(), error);
    }
    for (const SideTableDef &definition : SideTableDefs()) {
        // SQLite table names ignore case, and so must this test: an Output table spelled
        // differently would otherwise seem missing and go to CreateOutputTable, which drops it.
        const bool exists = std::any_of(names.cbegin(), names.cend(), [&definition](const QString &name) {
            return name.compare(definition.name, Qt::CaseInsensitive) == 0;
        });
        // A table that is missing is made like in a new database, MM included: the rows of the other
        // tables stay.
        const bool usable = exists ? checkTable(database, definition, damage, error)
                                   : createTable(database, definition, pages, damage, error);
        if (!usable)
            return false;
    }
    return true;
}

} // namespace

SideTableDef OutputTableDef()
{
    // In these definitions the two numbers after a field's type are its size and its compression;
    // both are 0 where left out.
    return SideTableDef{
        SideTables::Output,
        {field(u"PageId"_s, SideFieldType::AutoIncrement), field(u"PageDate"_s, SideFieldType::DateTime),
         field(u"PageInfo"_s, SideFieldType::Memo, 0, 2), field(u"PageType"_s, SideFieldType::Integer),
         field(u"PageContent"_s, SideFieldType::Blob, 0, 2), field(u"PageComment"_s, SideFieldType::Blob, 0, 2),
         // Made with the same compression setting, which an integer does not use.
         field(u"PageRandomKey"_s, SideFieldType::Integer, 0, 2)},
        {}};
}

SideTableDef MMTableDef()
{
    return SideTableDef{SideTables::MM,
                        {field(u"MMId"_s, SideFieldType::AutoIncrement), field(u"MMInfo"_s, SideFieldType::Memo, 0, 9),
                         field(u"MMType"_s, SideFieldType::Integer), field(u"MMContent"_s, SideFieldType::Blob, 0, 9),
                         field(u"MMRandomKey"_s, SideFieldType::Integer)},
                        {u"MMRandomKey"_s}};
}

SideTableDef LogTableDef()
{
    // This table has no auto-increment field, so RowCopier sets the row id itself when a repair
    // copies it.
    return SideTableDef{SideTables::LogT,
                        {field(u"SessionNo"_s, SideFieldType::Integer), field(u"LogDate"_s, SideFieldType::DateTime),
                         field(u"Command"_s, SideFieldType::Character, 3),
                         field(u"Options"_s, SideFieldType::Memo, 0, 9),
                         field(u"Comment"_s, SideFieldType::Memo, 0, 9)},
                        {}};
}

SideTableDef LinkTableDef()
{
    return SideTableDef{SideTables::Link,
                        {field(u"RecordID"_s, SideFieldType::Character, 12),
                         field(u"BookmarkID"_s, SideFieldType::Character, 12),
                         field(u"Context"_s, SideFieldType::Memo, 0, 9)},
                        {u"RecordID"_s, u"BookmarkID"_s}};
}

SideTableDef MiscTableDef()
{
    return SideTableDef{SideTables::Miscdata,
                        {field(u"Type"_s, SideFieldType::Integer), field(u"Info"_s, SideFieldType::Memo),
                         field(u"Content"_s, SideFieldType::Memo, 0, 9)},
                        {u"Type"_s}};
}

// Creation and checking both follow this list in its order. A table added here is also made in
// existing files the next time they are opened.
QList<SideTableDef> SideTableDefs()
{
    return {OutputTableDef(), MMTableDef(), LogTableDef(), MiscTableDef(), LinkTableDef()};
}

// Replaces the Output table, with its rows, by a new one holding a project page and a sample note.
// The project page's content is a tree that names the sample note by its id, so both pages are
// added first and the tree is written afterwards.
bool CreateOutputTable(SideDatabase &database, const SideNewPages &pages, QString *error)
{
    // createDatabase calls this with its own transaction already open, openExisting without one;
    // both ways have to work.
    SideTransaction transaction(database);
    if (!transaction.isActive())
        return failWith(transaction.error(), error);
    // In a new database there is nothing to drop yet, so this relies on dropTable accepting an
    // absent table.
    if (!database.dropTable(SideTables::Output, error) || !database.createTable(OutputTableDef(), error))
        return false;
    SideTable table;
    if (!table.open(database, SideTables::Output, error))
        return false;

    // Cuts off the last suffix only: survey.v2.dbf gives survey.v2.
    const QString project = QFileInfo(pages.caseTableFile).completeBaseName();
    const QDateTime now = QDateTime::currentDateTime();
    // Adds one page and hands back its id, read after the post that stores the row. An id of 0 or
    // less counts as failure.
    const auto appendPage = [&](const QString &title, qint64 *pageId) {
        if (!table.append(error))
            return false;
        table.setDateTime(u"PageDate"_s, now);
        // Three parts parted by tabs: the letter Q, the coder's name and the title.
        table.setText(u"PageInfo"_s, u"Q\t"_s + pages.coderName + u'\t' + title);
        table.setInteger(u"PageType"_s, 10);
        table.setBytes(u"PageComment"_s, QByteArray(""));
        if (!table.post(error))
            return false;
        *pageId = table.asInteger(u"PageId"_s, error);
        return *pageId > 0;
    };
    qint64 projectPage = 0;
    qint64 samplePage = 0;
    if (!appendPage(project, &projectPage)
        || !appendPage(QCoreApplication::translate("TDM", "Sample note"), &samplePage))
        return false;

    // The last value is a page id: the Notes entry leads to the sample note, the project entry has
    // 0.
    const QList<PageTreeItem> tree{
        {0, QCoreApplication::translate("TDM", "Project %1").arg(project), 10, 0},
        {1, QCoreApplication::translate("TDM", "Notes"), 0, samplePage},
    };
    // locate can fail without an error when no row matches; the message is then made here.
    // Otherwise error already holds the text of the failed call.
    if (!table.locate(u"PageId"_s, projectPage, error) || !table.edit(error))
        return table.lastError().isEmpty() ? failWith(SideDatabaseText::tr("The project page cannot be found again."), error) : false;
    table.setBytes(u"PageContent"_s, EncodePageTree(tree));
    if (!table.post(error))
        return false;
    table.close();
    return transaction.commit(error);
}

// For callers that need only the verdict and the message; whether damage was the cause is dropped.
bool CheckSideTable(SideDatabase &database, const SideTableDef &definition, QString *error)
{
    bool damage = false;
    return checkTable(database, definition, &damage, error);
}

// On return, ok tells whether the database can be used and created whether it is new. A message
// can come with ok true: the old file was then set aside and an empty database took its place.
// offerRepair may be empty, which skips the check and the repair.
SideOpenResult OpenSideDatabase(SideDatabase &database, const QString &path, const SideNewPages &pages,
                                const SideRepairOffer &offerRepair)
{
    SideOpenResult result;
    database.close();
    QString message;
    if (!QFileInfo::exists(path)) {
        result.ok = createDatabase(database, path, pages, &message);
        result.created = result.ok;
        if (!result.ok)
            result.message = SideDatabaseText::tr("The side database %1 cannot be created: %2").arg(path, message);
        return result;
    }
    // Damage in pages the opening does not read (an index, a table's later rows) is found here, before
    // a write lands on it; a file that cannot be opened at all is dealt with below.
    if (offerRepair && database.open(path)) {
        QStringList problems;
        // quickCheck returning false means the check did not run, which is no proof of damage, so
        // no repair is offered then.
        const bool damaged = database.quickCheck(&problems) && !problems.isEmpty();
        // Closed before the question is asked, because repair renames the file and puts another in
        // its place.
        database.close();
        // When the offer is declined, the opening goes on with the file as it is, and succeeds if
        // the damage lies where openExisting does not read.
        if (damaged && offerRepair(problems)) {
            QString repairError;
            // A failed repair ends the opening: the file is neither set aside nor replaced by an
            // empty one.
            if (!SideDatabase::repair(path, &result.repairLog, &repairError)) {
                result.message = SideDatabaseText::tr("The side database %1 cannot be repaired: %2").arg(path, repairError);
                return result;
            }
        }
    }
    bool damage = false;
    // A file just repaired comes through here too, so its tables are checked and any table lost in
    // the repair is made anew.
    if (openExisting(database, path, pages, &damage, &message)) {
        result.ok = true;
        return result;
    }
    database.close();
    // A file that is locked, for instance, may hold good data, so it is not renamed.
    if (!damage) {
        result.message = SideDatabaseText::tr("The side database %1 cannot be opened: %2").arg(path, message);
        return result;
    }
    QString asideError;
    // The name ends in .unreadable, or in .unreadable2 and so on when that is taken, so an earlier
    // kept file is not overwritten.
    result.keptAsidePath = SideDatabase::keepAside(path, u".unreadable"_s, &asideError);
    // Without a new name for the old file nothing is created, since its path is still occupied.
    if (result.keptAsidePath.isEmpty()) {
        result.message = SideDatabaseText::tr("The side database %1 cannot be opened (%2) and cannot be kept aside: %3")
                             .arg(path, message, asideError);
        return result;
    }
    QString createError;
    // From here on the old file has moved: even if this fails, keptAsidePath tells where it is.
    result.ok = createDatabase(database, path, pages, &createError);
    result.created = result.ok;
    if (result.ok) {
        result.message = SideDatabaseText::tr("The side database %1 could not be opened (%2). It is kept as %3, and a new, empty "
                            "side database has been made.")
                             .arg(path, message, result.keptAsidePath);
    } else {
        result.message = SideDatabaseText::tr("The side database %1 could not be opened (%2). It is kept as %3, but a new one "
                            "cannot be made: %4")
                             .arg(path, message, result.keptAsidePath, createError);
    }
    return result;
}
