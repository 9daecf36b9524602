// Repair, compaction and keeping an unusable file aside: SideDatabase's operations on closed files.

#include "platform/sidedb/side_database.h"

#include "platform/sidedb/side_pages.h"
#include "platform/sidedb/side_sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct SideDatabaseText
{
    Q_DECLARE_TR_FUNCTIONS(SideDatabase)
};

bool failWith(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

struct HandleCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, HandleCloser>;

const QStringList companions = {u"-journal"_s, u"-wal"_s, u"-shm"_s};

QStringList tablesOf(sqlite3 *db, QString *problem)
{
    SideStatement query = SideSql::prepare(
        db, u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
            "AND coalesce(sql, '') NOT LIKE 'CREATE VIRTUAL%' ORDER BY rowid"_s);
    QStringList names;
    if (!query) {
        *problem = SideSql::errorText(db);
        return names;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW)
        names.append(SideSql::column(query.get(), 0).toString());
    if (result != SQLITE_DONE)
        *problem = SideSql::errorText(db);
    return names;
}

bool fieldsOf(sqlite3 *db, const QString &table, QList<SideField> *fields)
{
    return SideSql::readFields(db, table, fields) && !fields->isEmpty();
}

// The plain column indexes of a table (no expressions), to be made again on the rebuilt table.
QList<QStringList> indexesOf(sqlite3 *db, const QString &table)
{
    QList<QStringList> indexes;
    SideStatement list = SideSql::prepare(db, u"SELECT name FROM pragma_index_list(?1) WHERE origin = 'c'"_s);
    if (!list)
        return indexes;
    SideSql::bind(list.get(), 1, table);
    QStringList names;
    while (sqlite3_step(list.get()) == SQLITE_ROW)
        names.append(SideSql::column(list.get(), 0).toString());
    for (const QString &name : std::as_const(names)) {
        SideStatement info = SideSql::prepare(db, u"SELECT name FROM pragma_index_info(?1) ORDER BY seqno"_s);
        if (!info)
            continue;
        SideSql::bind(info.get(), 1, name);
        QStringList columns;
        bool plain = true;
        while (sqlite3_step(info.get()) == SQLITE_ROW) {
            const QVariant column = SideSql::column(info.get(), 0);
            plain = plain && column.isValid();
            columns.append(column.toString());
        }
        if (plain && !columns.isEmpty())
            indexes.append(QStringList{name} + columns);
    }
    return indexes;
}

// Row ids stored in a table's plain indexes: an index keeps the row id of every row, so it names rows
// whose table pages are damaged and lets repair count them as lost. Reading stops at an index's first
// damaged page.
std::vector<qint64> indexedRowIds(sqlite3 *db, const QString &table, const QList<QStringList> &indexes)
{
    std::vector<qint64> rowIds;
    for (const QStringList &index : indexes) {
        // Ordered by the index's first column, the query reads the index alone (it covers the row id).
        SideStatement read = SideSql::prepare(db, u"SELECT rowid FROM %1 INDEXED BY %2 ORDER BY %3"_s.arg(
                                                      SideSql::quoted(table), SideSql::quoted(index.first()),
                                                      SideSql::quoted(index.at(1))));
        while (read && sqlite3_step(read.get()) == SQLITE_ROW)
            rowIds.push_back(sqlite3_column_int64(read.get(), 0));
    }
    return rowIds;
}

// Row ids written as short ranges for the log: "1-65, 130, 200-264", the first 50 ranges.
QString rowIdRanges(const std::vector<qint64> &rowIds)
{
    constexpr qsizetype shown = 50;
    QStringList ranges;
    for (size_t i = 0; i < rowIds.size();) {
        if (ranges.size() == shown) {
            ranges.append(u"..."_s);
            break;
        }
        size_t last = i;
        while (last + 1 < rowIds.size() && rowIds[last] != std::numeric_limits<qint64>::max()
               && rowIds[last + 1] == rowIds[last] + 1)
            ++last;
        ranges.append(last == i ? QString::number(rowIds[i]) : u"%1-%2"_s.arg(rowIds[i]).arg(rowIds[last]));
        i = last + 1;
    }
    return ranges.join(u", "_s);
}

// Copies the rows of one table that can still be read, keeping their row ids. First reads the table in
// row-id order; where reading fails, searches for the next row id from which reading works again and goes
// on from there. Then asks for each row that the table's b-tree pages or its indexes name and that was not
// read yet, one by one, so that no readable row behind a damaged page is left out. Row ids span the whole
// signed 64-bit range; distances between them are counted unsigned, where they cannot overflow.
class RowCopier
{
public:
    RowCopier(sqlite3 *source, sqlite3 *target, const QString &table, const QList<SideField> &fields)
        : m_table(table)
    {
        const QString rowId = SideRowIdName(fields);
        bool hasKey = false;
        QStringList columns;
        for (const SideField &field : fields) {
            columns.append(SideSql::quoted(field.name));
            hasKey = hasKey || field.type == SideFieldType::AutoIncrement;
        }
        if (rowId.isEmpty())
            return;
        const QString quotedTable = SideSql::quoted(table);
        m_select = SideSql::prepare(source, u"SELECT %1, %2 FROM %3 WHERE %1 >= ?1 ORDER BY %1"_s.arg(
                                                rowId, columns.join(u", "_s), quotedTable));
        m_probe = SideSql::prepare(source, u"SELECT %1, %2 FROM %3 WHERE %1 >= ?1 ORDER BY %1 LIMIT 1"_s.arg(
                                               rowId, columns.join(u", "_s), quotedTable));
        m_lookup = SideSql::prepare(source, u"SELECT %1, %2 FROM %3 WHERE %1 = ?1"_s.arg(
                                                rowId, columns.join(u", "_s), quotedTable));
        // With an auto-increment field the row id travels as that field; otherwise it is set itself.
        m_firstValue = hasKey ? 1 : 0;
        QStringList targetColumns = columns;
        if (!hasKey)
            targetColumns.prepend(rowId);
        QStringList parameters;
        for (qsizetype i = 0; i < targetColumns.size(); ++i)
            parameters.append(u"?%1"_s.arg(i + 1));
        m_insert = SideSql::prepare(target, u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                                quotedTable, targetColumns.join(u", "_s), parameters.join(u", "_s)));
        m_columnCount = int(columns.size()) + 1;
    }

    bool isUsable() const { return m_select && m_probe && m_lookup && m_insert; }

    // Copies what can be read. Only when reading in order failed somewhere are the row ids that the
    // table's pages and indexes name asked for (findKnown gives them, ascending); a table read whole needs
    // no walk of its pages. Every restart begins above every row id met so far, so the walk moves forward
    // even where a damaged page hands its row ids out of order, and ends.
    void run(const std::function<std::vector<qint64>()> &findKnown)
    {
        qint64 from = std::numeric_limits<qint64>::min();
        for (int restarts = 0;; ++restarts) {
            qint64 failedAt = 0;
            if (copyFrom(from, &failedAt))
                break;
            m_damaged = true;
            qint64 resume = 0;
            if (restarts == maxRestarts || !findReadable(failedAt, &resume))
                break;
            from = resume;
        }
        if (!m_damaged)
            return;
        for (const qint64 rowId : findKnown()) {
            if (m_read.contains(rowId))
                continue;
            if (!copyOne(rowId))
                m_lost.push_back(rowId);
        }
    }
    int copied() const { return m_copied; }
    int refused() const { return m_refused; }
    // The row ids named by the table's pages or indexes whose rows could not be read, ascending.
    const std::vector<qint64> &lost() const { return m_lost; }

private:
    // Each damaged stretch costs one restart; past this many the rows left are asked for one by one.
    static constexpr int maxRestarts = 100000;

    // Copies the row the statement stands on, unless a row of that id was copied already (a damaged page
    // may hold a row id twice, or hand out one met before).
    void insertFrom(sqlite3_stmt *statement)
    {
        if (!m_read.insert(sqlite3_column_int64(statement, 0)).second)
            return;
        sqlite3_reset(m_insert.get());
        for (int column = m_firstValue; column < m_columnCount; ++column)
            sqlite3_bind_value(m_insert.get(), column - m_firstValue + 1, sqlite3_column_value(statement, column));
        if (sqlite3_step(m_insert.get()) == SQLITE_DONE)
            ++m_copied;
        else
            ++m_refused;
        sqlite3_clear_bindings(m_insert.get());
    }

    // Copies rows from row id from on; true at the end of the table, false at the first row that cannot
    // be read, with the row id where reading is to be tried again: above from and above every row id read
    // so far.
    bool copyFrom(qint64 from, qint64 *failedAt)
    {
        sqlite3_reset(m_select.get());
        sqlite3_bind_int64(m_select.get(), 1, from);
        qint64 highest = from;
        bool moved = false;
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(m_select.get())) == SQLITE_ROW) {
            const qint64 rowId = sqlite3_column_int64(m_select.get(), 0);
            insertFrom(m_select.get());
            if (rowId >= highest) {
                highest = rowId;
                moved = true;
            }
        }
        sqlite3_reset(m_select.get());
        if (result == SQLITE_DONE)
            return true;
        if (moved && highest == std::numeric_limits<qint64>::max())
            return true;   // nothing can lie above the highest row id
        *failedAt = moved ? highest + 1 : from;
        return false;
    }

    bool copyOne(qint64 rowId)
    {
        sqlite3_reset(m_lookup.get());
        sqlite3_bind_int64(m_lookup.get(), 1, rowId);
        const bool found = sqlite3_step(m_lookup.get()) == SQLITE_ROW;
        if (found)
            insertFrom(m_lookup.get());
        sqlite3_reset(m_lookup.get());
        return found;
    }

    // True when reading from row id at on works: it gives a row or finds the end.
    bool readableFrom(qint64 at)
    {
        sqlite3_reset(m_probe.get());
        sqlite3_bind_int64(m_probe.get(), 1, at);
        const int result = sqlite3_step(m_probe.get());
        sqlite3_reset(m_probe.get());
        return result == SQLITE_ROW || result == SQLITE_DONE;
    }

    // The lowest row id above failedAt from which reading works, found by doubling steps up to the
    // highest row id and then halving the last stretch; at most about 130 probes. Steps are unsigned
    // distances from failedAt (up to 2^64 - 1 from the lowest row id to the highest).
    bool findReadable(qint64 failedAt, qint64 *resume)
    {
        const quint64 room = quint64(std::numeric_limits<qint64>::max()) - quint64(failedAt);
        const auto at = [failedAt](quint64 distance) { return qint64(quint64(failedAt) + distance); };
        quint64 bad = 0;
        quint64 good = 0;
        for (quint64 step = 1;;) {
            const quint64 distance = std::min(step, room);
            if (distance == 0)
                return false;
            if (readableFrom(at(distance))) {
                good = distance;
                break;
            }
            bad = distance;
            if (distance == room)
                return false;
            step = step > room / 2 ? room : step * 2;
        }
        while (good - bad > 1) {
            const quint64 middle = bad + (good - bad) / 2;
            if (readableFrom(at(middle)))
                good = middle;
            else
                bad = middle;
        }
        *resume = at(good);
        return true;
    }

    QString m_table;
    SideStatement m_select;
    SideStatement m_probe;
    SideStatement m_lookup;
    SideStatement m_insert;
    int m_firstValue = 0;
    int m_columnCount = 0;
    int m_copied = 0;
    int m_refused = 0;
    bool m_damaged = false;
    std::unordered_set<qint64> m_read;   // row ids copied or refused
    std::vector<qint64> m_lost;
};

qint64 rootPageOf(sqlite3 *db, const QString &table)
{
    SideStatement query
        = SideSql::prepare(db, u"SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?1"_s);
    if (!query)
        return 0;
    SideSql::bind(query.get(), 1, table);
    return sqlite3_step(query.get()) == SQLITE_ROW ? sqlite3_column_int64(query.get(), 0) : 0;
}

// Carries the auto-increment counters over, so that no id of a lost row is handed out again.
void copySequences(sqlite3 *source, sqlite3 *target)
{
    SideStatement read = SideSql::prepare(source, u"SELECT name, seq FROM sqlite_sequence"_s);
    SideStatement update
        = SideSql::prepare(target, u"UPDATE sqlite_sequence SET seq = ?2 WHERE name = ?1 AND seq < ?2"_s);
    SideStatement insert
        = SideSql::prepare(target, u"INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 "
                                   "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?1)"_s);
    if (!read || !update || !insert)
        return;
    while (sqlite3_step(read.get()) == SQLITE_ROW) {
        if (sqlite3_column_type(read.get(), 1) != SQLITE_INTEGER)
            continue;
        for (sqlite3_stmt *statement : {update.get(), insert.get()}) {
            sqlite3_reset(statement);
            sqlite3_bind_value(statement, 1, sqlite3_column_value(read.get(), 0));
            sqlite3_bind_int64(statement, 2, sqlite3_column_int64(read.get(), 1));
            sqlite3_step(statement);
        }
    }
}

QString freeName(const QString &base)
{
    for (int number = 1; number < 1000; ++number) {
        const QString candidate = number == 1 ? base : base + QString::number(number);
        bool taken = QFileInfo::exists(candidate);
        for (const QString &companion : companions)
            taken = taken || QFileInfo::exists(candidate + companion);
        if (!taken)
            return candidate;
    }
    return QString();
}

} // namespace

QString SideDatabase::keepAside(const QString &path, const QString &suffix, QString *error)
{
    const QString target = freeName(path + suffix);
    if (target.isEmpty()) {
        failWith(SideDatabaseText::tr("The file %1 cannot be kept aside: no free name.").arg(path), error);
        return QString();
    }
    QFile file(path);
    if (!file.rename(target)) {
        failWith(SideDatabaseText::tr("The file %1 cannot be renamed to %2: %3").arg(path, target, file.errorString()), error);
        return QString();
    }
    // The journal belongs to the file: left behind, it would be played into the next file of that name.
    for (const QString &companion : companions) {
        if (QFileInfo::exists(path + companion))
            QFile::rename(path + companion, target + companion);
    }
    return target;
}

bool SideDatabase::repair(const QString &path, QString *log, QString *error)
{
    log->clear();
    if (!QFileInfo(path).isFile())
        return failWith(SideDatabaseText::tr("The database %1 does not exist.").arg(path), error);

    sqlite3 *raw = nullptr;
    int code = SQLITE_OK;
    QString message;
    if (!SideSql::openHandle(path, false, 2000, &raw, &code, &message))
        return failWith(message, error);
    Handle source(raw);

    QStringList report;
    {
        SideStatement check = SideSql::prepare(source.get(), u"SELECT count(*) FROM sqlite_master"_s);
        const int result = check ? sqlite3_step(check.get()) : sqlite3_extended_errcode(source.get());
        if (result != SQLITE_ROW) {
            const int failure = sqlite3_extended_errcode(source.get());
            // Nothing can be read from a file that is not a database, nor from one another program holds.
            if ((failure & 0xFF) == SQLITE_NOTADB || !SideSql::isDamage(failure))
                return failWith(SideSql::errorText(source.get()), error);
            report.append(SideSql::errorText(source.get()));
        }
    }
    if (report.isEmpty()) {
        SideStatement check = SideSql::prepare(source.get(), u"PRAGMA integrity_check"_s);
        int result = check ? SQLITE_ROW : SQLITE_ERROR;
        while (check && (result = sqlite3_step(check.get())) == SQLITE_ROW)
            report.append(SideSql::column(check.get(), 0).toString());
        if (result != SQLITE_DONE) {
            if (!SideSql::isDamage(sqlite3_extended_errcode(source.get())))
                return failWith(SideSql::errorText(source.get()), error);
            report.append(SideSql::errorText(source.get()));
        }
    }
    if (report == QStringList{u"ok"_s}) {
        *log = report.first();
        return true;
    }

    // Rebuild beside the damaged file, then swap the two.
    const QString rebuilt = freeName(path + u".rebuild"_s);
    if (rebuilt.isEmpty())
        return failWith(SideDatabaseText::tr("The database %1 cannot be repaired: no free name for the new file.").arg(path), error);
    const auto discardRebuilt = [&rebuilt]() {
        for (const QString &companion : companions)
            QFile::remove(rebuilt + companion);
        QFile::remove(rebuilt); // the half-made new file, never the user's
    };
    SideDatabase target;
    if (!target.create(rebuilt, &message)) {
        discardRebuilt();
        return failWith(message, error);
    }
    QStringList recovered;
    {
        SideTransaction transaction(target);
        QString problem;
        const QStringList tables = tablesOf(source.get(), &problem);
        if (!problem.isEmpty())
            recovered.append(SideDatabaseText::tr("The list of tables cannot be read completely: %1").arg(problem));
        for (const QString &table : tables) {
            QList<SideField> fields;
            if (!fieldsOf(source.get(), table, &fields)) {
                recovered.append(SideDatabaseText::tr("Table %1: its fields cannot be read; it is lost.").arg(table));
                continue;
            }
            if (!target.createTable(SideTableDef{table, fields, {}}, &message)) {
                recovered.append(SideDatabaseText::tr("Table %1 cannot be made again: %2").arg(table, message));
                continue;
            }
            RowCopier copier(source.get(), target.m_db, table, fields);
            if (!copier.isUsable()) {
                recovered.append(SideDatabaseText::tr("Table %1: its rows cannot be read.").arg(table));
                continue;
            }
            const QList<QStringList> indexes = indexesOf(source.get(), table);
            SideTreeRows tree;
            copier.run([&] {
                tree = SideTableTreeRows(path, rootPageOf(source.get(), table));
                std::vector<qint64> known = tree.rowIds;
                const std::vector<qint64> indexed = indexedRowIds(source.get(), table, indexes);
                known.insert(known.end(), indexed.begin(), indexed.end());
                std::sort(known.begin(), known.end());
                known.erase(std::unique(known.begin(), known.end()), known.end());
                return known;
            });
            // Two counts, each with its own plural: the sentence places both clauses.
            recovered.append(SideDatabaseText::tr("Table %1: %2, %3.")
                                 .arg(table, SideDatabaseText::tr("%n rows kept", nullptr, int(copier.copied())),
                                      SideDatabaseText::tr("%n rows lost", nullptr, int(qint64(copier.lost().size()) + copier.refused()))));
            if (!copier.lost().empty())
                recovered.append(SideDatabaseText::tr("Table %1: the rows with ids %2 could not be read.")
                                     .arg(table, rowIdRanges(copier.lost())));
            if (tree.unreadablePages > 0)
                recovered.append(SideDatabaseText::tr("Table %1: %n of its pages could not be read; rows stored only there and in no "
                                                      "index are lost without being counted.",
                                                      nullptr, int(tree.unreadablePages))
                                     .arg(table));
            if (copier.refused() > 0)
                recovered.append(SideDatabaseText::tr("Table %1: %n rows could not be written.", nullptr, int(copier.refused())).arg(table));
            for (const QStringList &index : indexes) {
                QStringList columns;
                for (qsizetype i = 1; i < index.size(); ++i)
                    columns.append(SideSql::quoted(index.at(i)));
                QString ignored;
                (void)target.execute(u"CREATE INDEX %1 ON %2 (%3)"_s.arg(SideSql::quoted(index.first()),   // speed only: the rows are all there
                                                                         SideSql::quoted(table), columns.join(u", "_s)),
                                     &ignored);
            }
        }
        copySequences(source.get(), target.m_db);
        if (!transaction.commit(&message)) {
            target.close();
            discardRebuilt();
            return failWith(message, error);
        }
    }
    target.close();
    source.reset();

    const QString aside = keepAside(path, u".damaged"_s, &message);
    if (aside.isEmpty()) {
        discardRebuilt();
        return failWith(message, error);
    }
    if (!QFile::rename(rebuilt, path)) {
        QFile::rename(aside, path);
        for (const QString &companion : companions) {
            if (QFileInfo::exists(aside + companion))
                QFile::rename(aside + companion, path + companion);
        }
        discardRebuilt();
        return failWith(SideDatabaseText::tr("The repaired database cannot take the place of %1.").arg(path), error);
    }
    report += recovered;
    report.append(SideDatabaseText::tr("The damaged file is kept as %1.").arg(aside));
    *log = report.join(u'\n');
    return true;
}

bool SideDatabase::compact(const QString &path, QString *error)
{
    SideDatabase database;
    if (!database.open(path, error))
        return false;
    return database.execute(u"VACUUM"_s, error);
}
