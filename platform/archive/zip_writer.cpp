#include "platform/archive/zip_writer.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_support.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <zip.h>

#include <memory>

using namespace ZipSupport;

namespace {

struct Accepted
{
    const ZipMember *member = nullptr;
    qint64 size = 0;
};

struct ZipDiscarder
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscarder>;

void onProgress(zip_t *, double fraction, void *state)
{
    static_cast<ProgressGate *>(state)->update(fraction);
}

int onCancel(zip_t *, void *state)
{
    return static_cast<ProgressGate *>(state)->stopped() ? 1 : 0;
}

struct StoredEntry
{
    QString name;
    qint64 size = 0;
    bool encrypted = false;
};

// Reads the directory of the archive just written, by case-folded name.
bool readBack(const QString &archive, QMultiHash<QString, StoredEntry> *entries, QString *error)
{
    int errorCode = ZIP_ER_OK;
    ZipHandle handle(zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode));
    if (!handle) {
        *error = libzipText(errorCode);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(handle.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(handle.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0 || !stat.name) {
            *error = QString::fromLocal8Bit(zip_strerror(handle.get()));
            return false;
        }
        StoredEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.size = qint64(stat.size);
        entry.encrypted = stat.encryption_method != ZIP_EM_NONE;
        entries->insert(entry.name.toCaseFolded(), entry);
    }
    return true;
}

} // namespace

ZipWriteResult WriteZipArchive(const QString &archive, const QList<ZipMember> &members,
                               const ZipWriteOptions &options)
{
    ZipWriteResult result;
    auto note = [&result](ZipError code, const QString &text) {
        if (result.code == ZipError::None) {
            result.code = code;
            result.error = text;
        }
    };
    const int level = std::clamp(options.level, 0, 9);

    // Sort out the members that cannot be written before the archive is touched.
    QList<Accepted> accepted;
    QSet<QString> seen;
    for (const ZipMember &member : members) {
        if (member.name.isEmpty() || SafeEntryPath(member.name, false) != member.name) {
            result.failed.append(member.name);
            note(ZipError::UnsafeName, tr("The member name %1 was refused: it holds a folder, \"..\" or an absolute path.")
                                           .arg(member.name));
            continue;
        }
        const QString folded = member.name.toCaseFolded();
        if (seen.contains(folded)) {
            result.failed.append(member.name);
            note(ZipError::UnsafeName, tr("The member %1 was given twice.").arg(member.name));
            continue;
        }
        seen.insert(folded);
        Accepted entry;
        entry.member = &member;
        if (member.sourceFile.isEmpty()) {
            entry.size = member.data.size();
        } else {
            const QFileInfo info(member.sourceFile);
            if (!info.isFile()) {
                result.failed.append(member.name);
                note(ZipError::NotFound, archiveMessage(ZipError::NotFound, member.sourceFile));
                continue;
            }
            entry.size = info.size();
        }
        accepted.append(entry);
    }
    if (accepted.isEmpty()) {
        // Nothing to add; a new archive with no entries is not written (libzip would delete the old file).
        if (options.startEmpty || !members.isEmpty())
            note(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, archive, tr("there is nothing to write")));
        return result;
    }

    auto failAccepted = [&](ZipError code, const QString &text) {
        note(code, text);
        for (const Accepted &entry : std::as_const(accepted))
            result.failed.append(entry.member->name);
        return result;
    };

    int errorCode = ZIP_ER_OK;
    const int flags = ZIP_CREATE | (options.startEmpty ? ZIP_TRUNCATE : 0);
    ZipHandle handle(zip_open(QFile::encodeName(archive).constData(), flags, &errorCode));
    if (!handle) {
        const ZipError kind = kindOf(errorCode);
        return failAccepted(kind == ZipError::None ? ZipError::WriteFailed : kind,
                            archiveMessage(kind, archive, libzipText(errorCode)));
    }
    zip_t *za = handle.get();
    auto libzipFailure = [&]() {
        return failAccepted(ZipError::WriteFailed,
                            archiveMessage(ZipError::WriteFailed, archive, QString::fromLocal8Bit(zip_strerror(za))));
    };

    // The entries already there, by case-folded name: a member replaces every spelling of itself.
    QHash<QString, QList<zip_uint64_t>> existing;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name)
            existing[QString::fromUtf8(name).toCaseFolded()].append(zip_uint64_t(i));
    }

    const QByteArray password = options.password;
    for (const Accepted &entry : std::as_const(accepted)) {
        const ZipMember &member = *entry.member;
        const QByteArray name = member.name.toUtf8();
        zip_source_t *source = member.sourceFile.isEmpty()
            ? zip_source_buffer(za, member.data.constData(), zip_uint64_t(member.data.size()), 0)
            : zip_source_file(za, QFile::encodeName(member.sourceFile).constData(), 0, -1);
        if (!source)
            return libzipFailure();

        zip_int64_t index = -1;
        const auto found = existing.constFind(member.name.toCaseFolded());
        if (found != existing.constEnd()) {
            zip_uint64_t keeper = found->first();
            for (const zip_uint64_t i : *found) {
                if (QString::fromUtf8(zip_get_name(za, i, ZIP_FL_ENC_GUESS)) == member.name)
                    keeper = i;
            }
            for (const zip_uint64_t i : *found) {
                if (i != keeper && zip_delete(za, i) != 0) {
                    zip_source_free(source);
                    return libzipFailure();
                }
            }
            if (zip_file_replace(za, keeper, source, 0) != 0) {
                zip_source_free(source);
                return libzipFailure();
            }
            if (QString::fromUtf8(zip_get_name(za, keeper, ZIP_FL_ENC_GUESS)) != member.name
                && zip_file_rename(za, keeper, name.constData(), ZIP_FL_ENC_UTF_8) != 0)
                return libzipFailure();
            index = zip_int64_t(keeper);
        } else {
            index = zip_file_add(za, name.constData(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(source);
                return libzipFailure();
            }
        }
        existing[member.name.toCaseFolded()] = {zip_uint64_t(index)};

        const zip_int32_t method = level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(za, zip_uint64_t(index), method, zip_uint32_t(level)) != 0)
            return libzipFailure();
        // An entry is never written in the clear when a password was asked for.
        if (zip_file_set_encryption(za, zip_uint64_t(index), password.isEmpty() ? ZIP_EM_NONE : ZIP_EM_TRAD_PKWARE,
                                    password.isEmpty() ? nullptr : password.constData()) != 0)
            return libzipFailure();
    }

    ProgressGate gate(options.progress, options.progressInterval);
    zip_register_progress_callback_with_state(za, 0.001, onProgress, nullptr, &gate);
    zip_register_cancel_callback_with_state(za, onCancel, nullptr, &gate);
    // zip_close writes a temporary file beside the archive and renames it over the old one when complete.
    if (zip_close(za) != 0) {
        const int code = zip_error_code_zip(zip_get_error(za));
        if (code == ZIP_ER_CANCELLED || gate.stopped())
            return failAccepted(ZipError::Cancelled, archiveMessage(ZipError::Cancelled, archive));
        return libzipFailure();
    }
    (void)handle.release();   // closed by zip_close

    // Check each member in the archive as written, not only their number.
    QMultiHash<QString, StoredEntry> stored;
    QString readError;
    if (!readBack(archive, &stored, &readError))
        return failAccepted(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, archive, readError));
    for (const Accepted &entry : std::as_const(accepted)) {
        const ZipMember &member = *entry.member;
        const QList<StoredEntry> found = stored.values(member.name.toCaseFolded());
        const bool whole = found.size() == 1 && found.first().name == member.name && found.first().size == entry.size
            && found.first().encrypted == !password.isEmpty();
        if (whole) {
            result.written.append(member.name);
        } else {
            result.failed.append(member.name);
            note(ZipError::WriteFailed, tr("The member %1 was not stored whole in %2.")
                                            .arg(member.name, nativeName(archive)));
        }
    }
    return result;
}
