#pragma once

#include "platform/table/dbf_file.h"
#include "platform/table/memo_file.h"

#include <QFile>
#include <QString>

#include <functional>
#include <vector>

// Pieces shared by the open table, creation, restructure and pack: locking, finding the memo file,
// copying a table into new files and putting new files in place of the old ones.

// Called while a table is copied; returns false to stop. done counts the records copied.
using TableProgress = std::function<bool(qint64 done, qint64 total)>;

// Locks an open file against other processes and other opens in this process: exclusive for
// writing, shared for reading. False when someone else holds a conflicting lock.
bool LockTableFile(QFile &file, bool exclusive);

// The memo file beside a table file: same folder and base name, extension FPT or DBT in any letter
// case. Empty when there is none.
QString FindMemoFile(const QString &tableFile);
// The name a new FPT memo file of the table gets: its base name with ".fpt", upper case when the
// table's extension is upper case.
QString NewMemoFileName(const QString &tableFile);

// Reads the header and every record of an open table file. name is used in messages.
[[nodiscard]] bool ReadTableFile(QFile &file, const QString &name, DbfLayout *layout, QByteArray *records,
                                 QString *error);
// Opens the memo file of a table whose layout has memo fields (FPT, or DBT for dBase tables).
[[nodiscard]] bool OpenMemoFileOf(const QString &tableFile, const DbfLayout &layout, bool writable, MemoFile *memo,
                                  QString *error);

// A table read whole into memory, the source of a copy.
struct TableSource
{
    const DbfLayout *layout = nullptr;
    const QByteArray *records = nullptr;   // recordCount records of layout.recordLength bytes
    qint64 recordCount = 0;
    const TableTextCodec *codec = nullptr;
    MemoFile *memo = nullptr;               // may be null when the table has no memo fields
};

// Copies source into a new table file and memo file with the target layout. sourceOf gives for each
// field of target the index of its source field in source.layout->fields, -1 for a new field (left
// NULL or blank). Values change type where the fields differ; a value the new type cannot take
// becomes NULL (blank). Deleted records are copied with their flag unless skipDeleted. newNumbers,
// when given, receives for each source record its new number (0 when left out). On failure nothing is
// left behind and error says why.
[[nodiscard]] bool CopyTable(const TableSource &source, const DbfLayout &target, const std::vector<int> &sourceOf,
                             bool skipDeleted, const QString &tablePath, const QString &memoPath,
                             const TableProgress &progress, std::vector<qint64> *newNumbers, QString *error);

// Puts the new table file (and memo file, when newMemo is not empty) in place of the old ones, in a way
// that restores the old files when any step fails. oldMemo may be empty (the table had none) and is
// removed when the new table has none. finalMemo is the name the new memo file gets.
[[nodiscard]] bool SwapInTableFiles(const QString &tablePath, const QString &oldMemo, const QString &newTable,
                                    const QString &newMemo, const QString &finalMemo, QString *error);

// The FPT entry type a memo field's data is written with.
quint32 MemoEntryType(const TableField &field);
