// The data module's side database: opening, creating and closing it, its misc data, the pictures of a
// deleted case and "Pack datafile".

#include "store/project/data_module.h"

#include "platform/sidedb/side_schema.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/wait_cursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

// Reads CoderName and DataFile at the moment of the call, so pages made for a new file carry the
// coder and data file of the project then open.
SideNewPages newPages()
{
    return SideNewPages{CoderName, DataFile};
}

// Creates the table only when the database lacks it, so existing rows are kept and a second call
// merely reopens it. The table object is closed before either step. It sets no after-post handler:
// callers whose table must report its posts set one afterwards.
bool createAndOpen(SideDatabase &database, SideTable &table, const SideTableDef &definition)
{
    if (!database.isOpen())
        return false;
    table.close();
    if (!database.hasTable(definition.name) && !database.createTable(definition))
        return false;
    return table.open(database, definition.name);
}

} // namespace

QString TDM::SideDatabaseFile() const
{
    // An empty DataFile gives an empty path, which openSide reports as no open project and
    // PackDatafile takes as nothing to repair or compact.
    return DataFile.isEmpty() ? QString() : CompanionFile(DataFile, u".SUP"_s);
}

bool TDM::openSideTable(SideTable &table, const QString &name, bool notifies, QString *error)
{
    if (!table.open(DB1, name, error))
        return false;
    // With notifies, every post to the table ends in OutTableAfterPost. Otherwise the handler is
    // cleared, so that none set earlier stays on the table object.
    if (notifies)
        table.setAfterPost([this] { OutTableAfterPost(); });
    else
        table.setAfterPost(nullptr);
    return true;
}

bool TDM::openSideTables(QString *error)
{
    // The chain stops at the first table that fails and leaves those before it open; openSide then
    // closes them all. MMTable is the one table opened without the after-post handler.
    return openSideTable(OutTable, SideTables::Output, true, error)
           && openSideTable(MMTable, SideTables::MM, false, error)
           && openSideTable(LogTable, SideTables::LogT, true, error)
           && openSideTable(LinkTable, SideTables::Link, true, error)
           && openSideTable(MiscTable, SideTables::Miscdata, true, error);
}

// The shared body of OpenSupDB, CreateOrOpenSupDB and OpenSupTables. It closes everything first,
// so a call on an open database is a full reopening. On failure after the database opened,
// CloseSUP runs again, so the tables are never left half open.
bool TDM::openSide(QString *error)
{
    CloseSUP();
    const QString path = SideDatabaseFile();
    if (path.isEmpty()) {
        setError(error, tr("No project is open."));
        return false;
    }
    const auto offerRepair = [&path](const QStringList &problems) {
        return AskYesNo(tr("The side database %1 is damaged:\r\n%2\r\n\r\nRepair it now? The damaged file is kept "
                           "beside the repaired one.")
                            .arg(path, problems.join(u"\r\n"_s)));
    };
    const SideOpenResult result = OpenSideDatabase(DB1, path, newPages(), offerRepair);
    // The flag is set before the result is checked, so it stays set even when the opening fails
    // further on, until TakeSideDatabaseRepaired reads it.
    if (!result.repairLog.isEmpty() || !result.keptAsidePath.isEmpty())
        m_sideRepaired = true;
    if (!result.repairLog.isEmpty())
        ShowInfo(tr("Repaired!") + u"\r\n"_s + result.repairLog);
    // What the unreadable file held is kept under another name: the user is told where.
    if (!result.keptAsidePath.isEmpty())
        ShowInfo(result.message);
    if (!result.ok) {
        setError(error, result.message);
        return false;
    }
    QString message;
    if (!openSideTables(&message)) {
        CloseSUP();
        setError(error, tr("The side database %1 cannot be opened: %2").arg(path, message));
        return false;
    }
    return true;
}

bool TDM::OpenSupDB(QString *error)
{
    return openSide(error);
}

bool TDM::CreateOrOpenSupDB(QString *error)
{
    return openSide(error);
}

bool TDM::OpenSupTables(QString *error)
{
    return openSide(error);
}

void TDM::CloseSUP()
{
    // The tables close before the database they read from. DB2 and MMTable2 are left alone;
    // CloseMMTable2 closes those.
    for (SideTable *table : {&OutTable, &MMTable, &LogTable, &LinkTable, &MiscTable})
        table->close();
    DB1.close();
}

bool TDM::CreateOutTable(SideDatabase &database, QString *error)
{
    if (!CreateOutputTable(database, newPages(), error))
        return false;
    // OutTable belongs to DB1, so it is reopened on the table just made. For another database,
    // such as DB2, no table object is touched and the caller opens what it needs.
    if (&database == &DB1)
        return openSideTable(OutTable, SideTables::Output, true, error);
    return true;
}

bool TDM::CreateMMTable()
{
    return createAndOpen(DB1, MMTable, MMTableDef());
}

bool TDM::CreateLogTable()
{
    if (!createAndOpen(DB1, LogTable, LogTableDef()))
        return false;
    LogTable.setAfterPost([this] { OutTableAfterPost(); });
    return true;
}

bool TDM::CreateLinkTable()
{
    if (!createAndOpen(DB1, LinkTable, LinkTableDef()))
        return false;
    LinkTable.setAfterPost([this] { OutTableAfterPost(); });
    return true;
}

bool TDM::CreateMiscTable()
{
    if (!createAndOpen(DB1, MiscTable, MiscTableDef()))
        return false;
    MiscTable.setAfterPost([this] { OutTableAfterPost(); });
    return true;
}

// Edits the first row of the type or appends one, then posts. Type 9 with no row yet, for example,
// leaves found false and message empty, so a row with Type 9 is appended; the next call finds that
// row and replaces its Content.
bool TDM::StoreMiscData(int type, const QString &text, QString *error)
{
    if (!MiscTable.isOpen()) {
        setError(error, tr("The side database is not open: the copy of type %1 cannot be stored.").arg(type));
        return false;
    }
    QString message;
    // Takes message by reference, so it reports whatever the failing step last wrote there. The
    // cancel drops a half-made edit or new row, which would otherwise stay pending on MiscTable.
    const auto failed = [&] {
        MiscTable.cancel();
        setError(error, tr("The copy of type %1 cannot be stored in the side database: %2").arg(type).arg(message));
        return false;
    };
    // A filter could hide the existing row, and a second one of the same type would be appended.
    // The filter is not put back afterwards.
    if (MiscTable.isFiltered() && !MiscTable.clearFilter(&message))
        return failed();
    const bool found = MiscTable.locate(u"Type"_s, qint64(type), &message);
    // A failed search also returns false, and only the message tells it from a missing row.
    // Without this check a read error would lead to a duplicate row.
    if (!message.isEmpty())
        return failed();
    if (found) {
        if (!MiscTable.edit(&message))
            return failed();
    } else {
        if (!MiscTable.append(&message))
            return failed();
        MiscTable.setInteger(u"Type"_s, type);
    }
    MiscTable.setText(u"Content"_s, text);
    if (!MiscTable.post(&message))
        return failed();
    return true;
}

// Failures give an empty string too, so a caller cannot tell them from a missing row or empty
// content; ReadMiscData can.
QString TDM::GetMiscData(int type)
{
    if (!MiscTable.isOpen())
        return QString();
    if (MiscTable.isFiltered() && !MiscTable.clearFilter())
        return QString();
    if (!MiscTable.locate(u"Type"_s, qint64(type)))
        return QString();
    return MiscTable.asString(u"Content"_s);
}

bool TDM::ReadMiscData(int type, const SidePieceSink &sink, bool *found, QString *error)
{
    *found = false;
    if (error)
        error->clear();
    if (!MiscTable.isOpen() || (MiscTable.isFiltered() && !MiscTable.clearFilter(error)))
        return false;
    QString message;
    if (!MiscTable.locate(u"Type"_s, qint64(type), &message)) {
        if (error)
            *error = message;
        // No row and no message is a success with found left false; a message means the search
        // itself failed.
        return message.isEmpty();
    }
    *found = true;
    return MiscTable.readPieces(u"Content"_s, sink, error);
}

bool TDM::ClearWordIndex()
{
    // The count is reset first, so it becomes 0 even when the rows cannot be deleted and the
    // result is false.
    IndexUpdateCount = 0;
    if (!MiscTable.isOpen())
        return false;
    if (MiscTable.isFiltered() && !MiscTable.clearFilter())
        return false;
    bool ok = true;
    for (const int type : {int(MiscTypeWordIndex), int(MiscTypeWordIndexWords)}) {
        QString message;
        // A missing row is no failure. deleteRow stands before "&& ok", so the second type is
        // still deleted when the first one failed.
        if (MiscTable.locate(u"Type"_s, qint64(type), &message))
            ok = MiscTable.deleteRow() && ok;
        else if (!message.isEmpty())
            ok = false;
    }
    return ok;
}

void TDM::KeepLog(const QString &, const QString &, int, const QString &)
{
}

bool TDM::DeletePicture(const QString &key)
{
    // " IMG=1234 " becomes 1234. "IMG=" alone leaves no number, so the conversion fails and
    // nothing is deleted. The prefix is matched in capitals only.
    QString text = key.trimmed();
    if (text.startsWith(u"IMG="_s))
        text.remove(0, 4);
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok || !DB1.isOpen())
        return false;
    // A cursor of its own, so that the picture table keeps its filter and position.
    SideTable pictures;
    if (!pictures.open(DB1, SideTables::MM) || !pictures.locate(u"MMRandomKey"_s, number))
        return false;
    const bool deleted = pictures.deleteRow();
    pictures.close();
    if (deleted && MMTable.isOpen())
        (void)MMTable.refresh();   // a list that cannot reread is reread at its next use
    return deleted;
}

bool TDM::OpenMMTable2(const QString &sideDatabaseFile, QString *error)
{
    CloseMMTable2();
    if (!DB2.open(sideDatabaseFile, error))
        return false;
    // When the table cannot be opened the database is closed again, so DB2 and MMTable2 end up
    // either both open or both closed.
    if (!MMTable2.open(DB2, SideTables::MM, error)) {
        DB2.close();
        return false;
    }
    MMTable2.setAfterPost([this] { OutTableAfterPost(); });
    return true;
}

void TDM::CloseMMTable2()
{
    MMTable2.close();
    DB2.close();
}

// Works in a fixed order: word index, cases, pictures, then the side database file. A failed step
// is noted in problems and the later ones still run, so the tables are reopened and the views
// attached again on every path.
bool TDM::PackDatafile(bool repairFirst, QString *error)
{
    WaitCursor hourglass;
    QCoreApplication::processEvents();
    Table1DisableControls();
    StartFastBrowsing();
    QStringList problems;

    (void)ClearWordIndex();   // housekeeping: no search reads the word index
    if (Table1.isOpen() && !Table1.pack())
        problems << Table1.lastError();
    // Emitted after the deleted cases are packed and before CloseSUP, while the picture table can
    // still be reached.
    Q_EMIT PackPicturesRequested();

    const QString path = SideDatabaseFile();
    // Repair and compact work on the file by its path, so the program's own connection is closed
    // first.
    CloseSUP();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        bool ok = true;
        QString message;
        if (repairFirst) {
            QString log;
            ok = SideDatabase::repair(path, &log, &message);
            if (ok)
                ShowInfo(tr("Repaired!") + u"\r\n"_s + log);
        }
        if (ok)
            ok = SideDatabase::compact(path, &message);
        // Reached when the requested repair or the compacting failed. If this second round
        // succeeds, the first message is dropped and the pack counts as successful; only when it
        // fails too are both messages reported.
        if (!ok) {
            // Once more after a repair whose report nobody asked for.
            QString log;
            QString second;
            if (!SideDatabase::repair(path, &log, &second) || !SideDatabase::compact(path, &second))
                problems << message << second;
        }
    }

    QString message;
    if (!OpenSupDB(&message))
        problems << message;
    hourglass.restore();
    // Set even when a step failed, since earlier steps may already have changed the tables.
    ProjectModified = true;
    Table1EnableControls();
    StopFastBrowsing();
    if (!problems.isEmpty())
        setError(error, problems.join(u"\r\n"_s));
    return problems.isEmpty();
}
