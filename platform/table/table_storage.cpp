/*
 * Locks and reads table files, finds the memo files beside them, copies a table into a new layout
 * and swaps the result in for the old files. CopyTable works from records already in memory; only
 * memo data are read on demand from the old memo file. It writes to the paths its caller gives, so
 * a failure there costs only the new files. SwapInTableFiles then does the renames and keeps the
 * old files as ".old~" backups until the new ones are in place. Neither of the two takes a lock,
 * so that is left to the caller.
 */
#include "platform/table/table_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#include <sys/file.h>

using namespace Qt::StringLiterals;

namespace {

struct DbfTableText
{
    Q_DECLARE_TR_FUNCTIONS(DbfTable)
};

// Output is gathered up to 1 MiB (1 << 20 bytes) so that narrow records do not cost one write
// apiece.
constexpr qsizetype WriteChunk = 1 << 20;
constexpr qint64 ProgressEvery = 256;

} // namespace

bool LockTableFile(QFile &file, bool exclusive)
{
    // The lock belongs to the open descriptor, so it lasts only while the file stays open and
    // callers must keep the QFile alive. LOCK_NB makes a conflict fail at once instead of waiting.
    // The lock is advisory: a program that does not use flock is not held back by it.
    const int handle = file.handle();
    if (handle < 0)
        return false;
    return ::flock(handle, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

QString FindMemoFile(const QString &tableFile)
{
    const QFileInfo info(tableFile);
    const QDir dir = info.absoluteDir();
    const QString base = info.completeBaseName();
    QString found;
    // The folder is listed and compared by name because a file system may tell letter cases apart.
    // completeBaseName cuts at the last dot only, so "a.b.dbf" pairs with "a.b.fpt".
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QFileInfo candidate(name);
        const QString suffix = candidate.suffix().toUpper();
        if (suffix != u"FPT"_s && suffix != u"DBT"_s)
            continue;
        if (candidate.completeBaseName().compare(base, Qt::CaseInsensitive) != 0)
            continue;
        // The exact spelling of the base name wins over another letter case.
        if (found.isEmpty() || candidate.completeBaseName() == base)
            found = dir.filePath(name);
    }
    return found;
}

QString NewMemoFileName(const QString &tableFile)
{
    const QFileInfo info(tableFile);
    const QString suffix = info.suffix();
    // "DBF" gives ".FPT"; "dbf" and "Dbf" give ".fpt", and so does a suffix of digits only, which
    // equals both its upper and its lower form.
    const bool upper = !suffix.isEmpty() && suffix == suffix.toUpper() && suffix != suffix.toLower();
    return info.absoluteDir().filePath(info.completeBaseName() + (upper ? u".FPT"_s : u".fpt"_s));
}

bool ReadTableFile(QFile &file, const QString &name, DbfLayout *layout, QByteArray *records, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const qint64 size = file.size();
    if (!file.seek(0))
        return fail(DbfTableText::tr("Cannot read the table %1: %2").arg(name, file.errorString()));
    QByteArray header = file.read(32);
    if (header.size() == 32) {
        // The header length is a little-endian 16-bit number at bytes 8 and 9: 0x28, 0x01 gives
        // 0x0128 = 296.
        const int headerLength = quint8(header.at(8)) | (quint8(header.at(9)) << 8);
        // The length comes from the file itself, so the read is capped at the file's size. A
        // header that comes out short is left for ParseDbfHeader to judge.
        if (headerLength > 32)
            header.append(file.read(std::min<qint64>(headerLength, size) - 32));
    }
    QString message;
    if (!ParseDbfHeader(header, size, layout, &message))
        return fail(DbfTableText::tr("The table %1 cannot be read. %2").arg(name, message));
    const qint64 bytes = layout->recordCount * layout->recordLength;
    if (!file.seek(layout->headerLength))
        return fail(DbfTableText::tr("Cannot read the table %1: %2").arg(name, file.errorString()));
    *records = file.read(bytes);
    // A short read counts as a failure, so callers can index recordCount whole records in the
    // buffer.
    if (records->size() != bytes)
        return fail(DbfTableText::tr("Cannot read the table %1: %2").arg(name, file.errorString()));
    return true;
}

bool OpenMemoFileOf(const QString &tableFile, const DbfLayout &layout, bool writable, MemoFile *memo, QString *error)
{
    const QString memoPath = FindMemoFile(tableFile);
    if (memoPath.isEmpty()) {
        if (error)
            *error = DbfTableText::tr("The memo file of the table %1 is missing.").arg(tableFile);
        return false;
    }
    MemoFile::Format format = MemoFile::Format::Fpt;
    // The extension decides between FPT and DBT; for a DBT the table's version byte picks the
    // block format, 0x83 for dBase III and the dBase IV one otherwise.
    if (QFileInfo(memoPath).suffix().compare(u"DBT"_s, Qt::CaseInsensitive) == 0)
        format = layout.version == 0x83 ? MemoFile::Format::Dbase3 : MemoFile::Format::Dbase4;
    return memo->open(memoPath, format, writable, error);
}

quint32 MemoEntryType(const TableField &field)
{
    switch (field.kind) {
    case FieldKind::Memo: return MemoFile::TextEntry;
    case FieldKind::Image: return MemoFile::PictureEntry;
    default: return MemoFile::ObjectEntry;
    }
}

// Writes a provisional header, the records in chunks, the end mark, and last the header again with
// the true count. A field goes one of three ways: raw bytes when type and size agree, memo data
// moved from file to file, or decode, coerce and encode for the rest.
bool CopyTable(const TableSource &source, const DbfLayout &target, const std::vector<int> &sourceOf,
               bool skipDeleted, const QString &tablePath, const QString &memoPath,
               const TableProgress &progress, std::vector<qint64> *newNumbers, QString *error)
{
    const DbfLayout &src = *source.layout;
    QFile out(tablePath);
    MemoFile memoOut;
    const bool hasMemo = target.hasMemoFields();
    // Closes both files before removing them. Failures from here on go through this, including a
    // stop asked for by progress.
    const auto cleanUp = [&]() {
        if (out.isOpen())
            out.close();
        QFile::remove(tablePath);
        memoOut.close();
        if (hasMemo)
            QFile::remove(memoPath);
    };
    const auto fail = [&](const QString &message) {
        cleanUp();
        if (error)
            *error = message;
        return false;
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(DbfTableText::tr("Cannot create the table file %1: %2").arg(tablePath, out.errorString()));
    QString message;
    if (hasMemo && !memoOut.create(memoPath, NewMemoBlockSize, &message))
        return fail(message);

    const TableTextCodec targetCodec(target.codePageMark);
    const bool sameCodePage = src.codePageMark == target.codePageMark;
    // Each new record starts as a copy of this one, so fields skipped below keep their blank or
    // NULL state.
    const QByteArray blank = BlankRecord(target);
    // The count is 0 for now; the header has to go out first because the records follow it
    // directly.
    if (out.write(BuildDbfHeader(target, 0)) != target.headerLength)
        return fail(DbfTableText::tr("Cannot write the table file %1: %2").arg(tablePath, out.errorString()));
    if (newNumbers)
        newNumbers->assign(size_t(source.recordCount), 0);

    const auto readMemo = [&](const TableField &field, const char *record, QByteArray *bytes, qint64 number) {
        // Block 0 means the field has no memo data, which is an empty value and not an error.
        const quint32 block = MemoBlockOf(field, record);
        if (block == 0) {
            bytes->clear();
            return true;
        }
        if (!source.memo)
            return false;
        QString why;
        if (!source.memo->read(block, bytes, &why)) {
            message = DbfTableText::tr("Record %1, field %2: %3").arg(number).arg(field.name, why);
            return false;
        }
        return true;
    };

    QByteArray chunk;
    // The chunk is written out as soon as it reaches WriteChunk, so it outgrows that by less than
    // one record. The reserve is capped at 64 MiB.
    chunk.reserve(std::min<qsizetype>(WriteChunk + target.recordLength, qsizetype(64) << 20));
    qint64 written = 0;
    for (qint64 r = 0; r < source.recordCount; ++r) {
        const char *record = source.records->constData() + r * src.recordLength;
        const bool deleted = record[0] == '*';
        if (!(deleted && skipDeleted)) {
            QByteArray fresh = blank;
            char *nr = fresh.data();
            nr[0] = deleted ? '*' : ' ';
            for (qsizetype ti = 0; ti < target.fields.size(); ++ti) {
                const TableField &tf = target.fields.at(ti);
                const int s = ti < qsizetype(sourceOf.size()) ? sourceOf.at(size_t(ti)) : -1;
                if (tf.system || s < 0)
                    continue;
                const TableField &sf = src.fields.at(s);
                const bool isNull = FieldIsNull(src, sf, record);
                // Raw bytes may be copied only when type, width, decimals and code page all agree.
                // Types 'V' and 'Q' are excluded because Visual FoxPro keeps part of their length
                // information in the null-flags field, so the field's bytes alone are not the
                // value.
                if (!sf.inMemo && !tf.inMemo && sf.type == tf.type && sf.width == tf.width
                    && sf.decimals == tf.decimals && sameCodePage && sf.type != 'V' && sf.type != 'Q') {
                    if (!isNull) {
                        std::memcpy(nr + tf.offset, record + sf.offset, size_t(tf.width));
                        // The blank record may hold a nullable field as NULL, so storing a value
                        // also has to clear the flag.
                        SetNullFlag(target, tf, nr, false);
                    }
                    continue;
                }
                // Block numbers mean something only in the old memo file, so the data are read,
                // written again and given a new block. An empty memo is stored as not NULL and
                // without a block.
                if (sf.inMemo && tf.inMemo) {
                    if (isNull)
                        continue;
                    QByteArray bytes;
                    if (!readMemo(sf, record, &bytes, r + 1))
                        return fail(message);
                    SetNullFlag(target, tf, nr, false);
                    if (bytes.isEmpty())
                        continue;
                    // Only text going to text is recoded; pictures and other objects are plain
                    // bytes without a code page.
                    if (!sameCodePage && sf.kind == FieldKind::Memo && tf.kind == FieldKind::Memo)
                        bytes = targetCodec.encode(source.codec->decode(bytes));
                    quint32 block = 0;
                    if (!memoOut.write(0, MemoEntryType(tf), bytes, &block, &message))
                        return fail(message);
                    SetMemoBlock(tf, nr, block);
                    continue;
                }
                // An invalid QVariant stands for NULL from here on. A value that cannot be coerced
                // becomes one too, so a bad value costs itself and not the whole copy.
                QVariant value;
                if (!isNull) {
                    if (sf.inMemo) {
                        QByteArray bytes;
                        if (!readMemo(sf, record, &bytes, r + 1))
                            return fail(message);
                        value = sf.kind == FieldKind::Memo ? QVariant(source.codec->decode(bytes)) : QVariant(bytes);
                    } else {
                        value = DecodeInlineField(src, sf, record, *source.codec);
                    }
                }
                QVariant converted;
                if (!CoerceFieldValue(tf, value, &converted, nullptr))
                    converted = QVariant();
                if (tf.inMemo) {
                    if (!converted.isValid())
                        continue;
                    const QByteArray bytes = tf.kind == FieldKind::Memo ? targetCodec.encode(converted.toString())
                                                                        : converted.toByteArray();
                    SetNullFlag(target, tf, nr, false);
                    if (bytes.isEmpty())
                        continue;
                    quint32 block = 0;
                    if (!memoOut.write(0, MemoEntryType(tf), bytes, &block, &message))
                        return fail(message);
                    SetMemoBlock(tf, nr, block);
                } else if (!EncodeInlineField(target, tf, nr, converted, targetCodec, nullptr)) {
                    (void)EncodeInlineField(target, tf, nr, QVariant(), targetCodec, nullptr);   // a blank always encodes
                }
            }
            chunk.append(fresh);
            ++written;
            // With three records of which the second is deleted and skipped, the new numbers are
            // 1, 0, 2.
            if (newNumbers)
                (*newNumbers)[size_t(r)] = written;
            if (chunk.size() >= WriteChunk) {
                if (out.write(chunk) != chunk.size())
                    return fail(DbfTableText::tr("Cannot write the table file %1: %2").arg(tablePath, out.errorString()));
                chunk.clear();
            }
        }
        // Counts source records, skipped ones included, and reports at each 256th and at the last:
        // 600 records give calls at 256, 512 and 600, an empty table gives none.
        if (progress && ((r + 1) % ProgressEvery == 0 || r + 1 == source.recordCount)
            && !progress(r + 1, source.recordCount))
            return fail(DbfTableText::tr("The work was stopped; the table is unchanged."));
    }
    // 0x1A is the dBase end-of-file mark; it follows the last record and is not part of the count.
    chunk.append('\x1A');
    if (out.write(chunk) != chunk.size())
        return fail(DbfTableText::tr("Cannot write the table file %1: %2").arg(tablePath, out.errorString()));
    // Only now is the number of written records known. The header is rewritten at offset 0 and
    // must be as long as the first one, or it would run into the first record.
    const QByteArray header = BuildDbfHeader(target, written);
    if (!out.seek(0) || out.write(header) != header.size() || !out.flush())
        return fail(DbfTableText::tr("Cannot write the table file %1: %2").arg(tablePath, out.errorString()));
    if (hasMemo && !memoOut.flush(&message))
        return fail(message);
    out.close();
    // Closing can still report a write error, so the state is checked once more before success is
    // returned.
    if (out.error() != QFileDevice::NoError)
        return fail(DbfTableText::tr("Cannot write the table file %1: %2").arg(tablePath, out.errorString()));
    memoOut.close();
    return true;
}

bool SwapInTableFiles(const QString &tablePath, const QString &oldMemo, const QString &newTable,
                      const QString &newMemo, const QString &finalMemo, QString *error)
{
    const QString tableBackup = tablePath + u".old~"_s;
    const QString memoBackup = oldMemo.isEmpty() ? QString() : oldMemo + u".old~"_s;
    // Backups left from an earlier run go first, because QFile::rename does not overwrite an
    // existing file.
    QFile::remove(tableBackup);
    if (!memoBackup.isEmpty())
        QFile::remove(memoBackup);

    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    // Until this rename succeeds the old files are untouched, so its failure needs no undoing.
    if (!QFile::rename(tablePath, tableBackup))
        return fail(DbfTableText::tr("Cannot replace the table file %1.").arg(tablePath));
    if (!oldMemo.isEmpty() && !QFile::rename(oldMemo, memoBackup)) {
        QFile::rename(tableBackup, tablePath);
        return fail(DbfTableText::tr("Cannot replace the memo file %1.").arg(oldMemo));
    }
    const auto restore = [&]() {
        // The new files may already hold the old names, and the rename back would fail while they
        // do.
        QFile::remove(tablePath);
        QFile::rename(tableBackup, tablePath);
        if (!oldMemo.isEmpty()) {
            QFile::remove(oldMemo);
            QFile::rename(memoBackup, oldMemo);
        }
    };
    if (!QFile::rename(newTable, tablePath)) {
        restore();
        return fail(DbfTableText::tr("Cannot put the new table file in place of %1.").arg(tablePath));
    }
    if (!newMemo.isEmpty()) {
        // finalMemo can differ from oldMemo, as when a DBT gives way to an FPT, and a file of that
        // name may already be there.
        if (QFileInfo::exists(finalMemo))
            QFile::remove(finalMemo);
        if (!QFile::rename(newMemo, finalMemo)) {
            restore();
            return fail(DbfTableText::tr("Cannot put the new memo file in place of %1.").arg(finalMemo));
        }
    }
    // The new files are final from here. This is also where the old memo file disappears when the
    // new table has none.
    QFile::remove(tableBackup);
    if (!memoBackup.isEmpty())
        QFile::remove(memoBackup);
    return true;
}
