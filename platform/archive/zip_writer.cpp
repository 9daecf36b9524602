/*
 * Adds members to ZIP archives in two ways. WriteZipArchive sorts out unusable members, queues the
 * others in libzip, lets zip_close do the writing, then compares the stored directory with what
 * was asked for. WriteZipArchiveCopy first has WriteZipArchive pack the members into a staging
 * archive, then builds the target from raw local records: the entries kept from base, followed by
 * the staged ones. It writes a new directory and end record itself, so readDirectory admits only
 * layouts whose offsets it can rewrite. Both functions end with readBack, and one ProgressGate per
 * call carries progress and the wish to stop.
 */
#include "platform/archive/zip_writer.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_support.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using namespace ZipSupport;

namespace {

// Points into the caller's member list, so that list must stay unchanged until the write is over.
// The size is noted when the member is accepted and compared with the stored entry at the end.
struct Accepted
{
    const ZipMember *member = nullptr;
    qint64 size = 0;
};

// zip_discard drops the queued changes without writing, so an early return leaves the file on disk
// as it was.
struct ZipDiscarder
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscarder>;

// Whatever update returns is dropped here, because libzip takes nothing back from this callback; a
// stop reaches it through onCancel.
void onProgress(zip_t *, double fraction, void *state)
{
    static_cast<ProgressGate *>(state)->update(fraction);
}

// A nonzero return makes zip_close give up with ZIP_ER_CANCELLED.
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
    // ZIP_CHECKCONS makes libzip compare the local headers with the directory while opening, so an
    // inconsistent archive fails here and not at some entry.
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
        // The hash keeps several values per key, so two entries that differ only in case both stay
        // visible and a caller can notice the duplicate.
        entries->insert(entry.name.toCaseFolded(), entry);
    }
    return true;
}

} // namespace

ZipWriteResult WriteZipArchive(const QString &archive, const QList<ZipMember> &members,
                               const ZipWriteOptions &options)
{
    ZipWriteResult result;
    // Keeps the first problem only. With a refused name followed by a failed write, code stays
    // UnsafeName while failed lists the members of both.
    auto note = [&result](ZipError code, const QString &text) {
        if (result.code == ZipError::None) {
            result.code = code;
            result.error = text;
        }
    };
    // A level of 12 becomes 9, and -1 becomes 0, which stores the entries uncompressed.
    const int level = std::clamp(options.level, 0, 9);

    // Sort out the members that cannot be written before the archive is touched.
    QList<Accepted> accepted;
    QSet<QString> seen;
    for (const ZipMember &member : members) {
        // A name passes only if SafeEntryPath gives it back unchanged. An altered name is refused,
        // not adopted, so no member is stored under a spelling the caller did not give.
        if (member.name.isEmpty() || SafeEntryPath(member.name, false) != member.name) {
            result.failed.append(member.name);
            note(ZipError::UnsafeName, ZipArchiveText::tr("The member name %1 was refused: it holds a folder, \"..\" or an absolute path.")
                                           .arg(member.name));
            continue;
        }
        // Names are compared without case because replacing works that way too: after "Notes.txt",
        // a member "notes.TXT" would overwrite the first one, so it is refused.
        const QString folded = member.name.toCaseFolded();
        if (seen.contains(folded)) {
            result.failed.append(member.name);
            note(ZipError::UnsafeName, ZipArchiveText::tr("The member %1 was given twice.").arg(member.name));
            continue;
        }
        // The name is taken before the source file is looked at. A member whose file is not found
        // still blocks a later one of the same name.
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
            note(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, archive, ZipArchiveText::tr("there is nothing to write")));
        return result;
    }

    // Ends the call for the accepted members as a group. Those refused earlier are already in
    // failed, so only the accepted ones are added. It must not run once members have been sorted
    // into written or failed, or they would be listed twice.
    auto failAccepted = [&](ZipError code, const QString &text) {
        note(code, text);
        for (const Accepted &entry : std::as_const(accepted))
            result.failed.append(entry.member->name);
        return result;
    };

    int errorCode = ZIP_ER_OK;
    // ZIP_TRUNCATE makes libzip ignore the entries of an existing file, so the lookup of existing
    // names below finds none and each member is added as new.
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
    // The indices collected here stay valid through the whole loop over the members, as zip_delete
    // only marks an entry and does not shift the others before zip_close.
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name)
            existing[QString::fromUtf8(name).toCaseFolded()].append(zip_uint64_t(i));
    }

    const QByteArray password = options.password;
    for (const Accepted &entry : std::as_const(accepted)) {
        const ZipMember &member = *entry.member;
        const QByteArray name = member.name.toUtf8();
        // Neither source is read in full here. The buffer is not copied, and the last argument 0
        // leaves it with the caller, so member.data must live until zip_close. For a file, 0 and
        // -1 mean from the start to the end.
        zip_source_t *source = member.sourceFile.isEmpty()
            ? zip_source_buffer(za, member.data.constData(), zip_uint64_t(member.data.size()), 0)
            : zip_source_file(za, QFile::encodeName(member.sourceFile).constData(), 0, -1);
        if (!source)
            return libzipFailure();

        zip_int64_t index = -1;
        const auto found = existing.constFind(member.name.toCaseFolded());
        if (found != existing.constEnd()) {
            // Picks the one entry that will take the new data, preferring the exact spelling. With
            // "A.txt" at 0 and "a.txt" at 3, member "a.txt" keeps 3 and deletes 0; member "A.TXT"
            // matches neither, so it keeps 0, deletes 3 and renames 0.
            zip_uint64_t keeper = found->first();
            for (const zip_uint64_t i : *found) {
                if (QString::fromUtf8(zip_get_name(za, i, ZIP_FL_ENC_GUESS)) == member.name)
                    keeper = i;
            }
            // The other spellings go before the rename below, since libzip refuses to rename an
            // entry to a name still in use.
            for (const zip_uint64_t i : *found) {
                if (i != keeper && zip_delete(za, i) != 0) {
                    zip_source_free(source);
                    return libzipFailure();
                }
            }
            // On success the archive owns the source, so the failure paths after this must not
            // free it; on failure it still belongs to this function. The same holds for
            // zip_file_add.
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

        // Set for replaced entries as well as new ones, so an entry takes the level of this call
        // and not the method it had before.
        const zip_int32_t method = level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(za, zip_uint64_t(index), method, zip_uint32_t(level)) != 0)
            return libzipFailure();
        // An entry is never written in the clear when a password was asked for.
        if (zip_file_set_encryption(za, zip_uint64_t(index), password.isEmpty() ? ZIP_EM_NONE : ZIP_EM_TRAD_PKWARE,
                                    password.isEmpty() ? nullptr : password.constData()) != 0)
            return libzipFailure();
    }

    // libzip gets the address of gate, so it must stay alive until zip_close returns. The real
    // work, reading the sources, compressing and encrypting, happens in that call.
    ProgressGate gate(options.progress, options.progressInterval);
    zip_register_progress_callback_with_state(za, 0.001, onProgress, nullptr, &gate);
    zip_register_cancel_callback_with_state(za, onCancel, nullptr, &gate);
    // zip_close writes a temporary file beside the archive and renames it over the old one when complete.
    if (zip_close(za) != 0) {
        // A failed zip_close leaves the archive open, so its error can still be read and handle
        // discards it on return. The gate is asked too, so that a stop is reported as Cancelled
        // even if libzip gives another code.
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
        // The size is the uncompressed one, so a source file that grew or shrank between the first
        // look and the writing is caught here. The contents themselves are not compared.
        const bool whole = found.size() == 1 && found.first().name == member.name && found.first().size == entry.size
            && found.first().encrypted == !password.isEmpty();
        if (whole) {
            result.written.append(member.name);
        } else {
            result.failed.append(member.name);
            note(ZipError::WriteFailed, ZipArchiveText::tr("The member %1 was not stored whole in %2.")
                                            .arg(member.name, nativeName(archive)));
        }
    }
    return result;
}

namespace {

// ZIP fields are little-endian. Going through uchar keeps a byte of 0x80 or more from being
// sign-extended: 0x34 0x92 gives 0x9234.
quint16 le16(const char *p)
{
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}

// Each byte is widened to quint32 before the shift, as a top byte of 0x80 or more shifted by 24
// would not fit an int. The bytes 50 4B 05 06 give 0x06054B50, the EndSignature.
quint32 le32(const char *p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16 | quint32(uchar(p[3])) << 24;
}

void put16(char *p, quint16 value)
{
    p[0] = char(value & 0xFF);
    p[1] = char(value >> 8);
}

void put32(char *p, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((value >> (8 * i)) & 0xFF);
}

constexpr quint32 CentralSignature = 0x02014b50;
constexpr quint32 EndSignature = 0x06054b50;

// One entry of a central directory: its record as stored and where its local record lies.
struct CentralEntry
{
    // The fixed 46 bytes with the name, extra field and comment behind them. The copy changes only
    // the four bytes at 42, the offset of the local record.
    QByteArray record;
    qint64 localStart = 0;
    qint64 localEnd = 0;   // the next local record or the directory
    QString foldedName;
};

// The directory of an archive this copy handles: one disk, no ZIP64, local records that do not
// overlap and lie before the directory. False for anything else.
bool readDirectory(QFile &file, QList<CentralEntry> *entries, QByteArray *comment = nullptr)
{
    // 22 bytes is an end record without a comment, the smallest archive there is. The upper limit
    // keeps each offset in the file within 32 bits.
    const qint64 size = file.size();
    if (size < 22 || size >= 0xFFFFFFFFLL)
        return false;
    // The end record is followed by a comment of at most 0xFFFF bytes, so it must start within
    // this tail.
    const qint64 tailSize = std::min<qint64>(size, 22 + 0xFFFF);
    if (!file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    if (tail.size() != tailSize)
        return false;
    qsizetype end = -1;
    // Searches backwards and accepts a signature only if its comment length leads exactly to the
    // end of the file. In a 132-byte file with a 10-byte comment the search starts at 110 and
    // stops at 100, as 100 + 22 + 10 = 132. The same four bytes by chance inside a comment rarely
    // pass this test.
    for (qsizetype i = tail.size() - 22; i >= 0; --i) {
        if (le32(tail.constData() + i) == EndSignature && i + 22 + le16(tail.constData() + i + 20) == tail.size()) {
            end = i;
            break;
        }
    }
    if (end < 0)
        return false;
    const char *e = tail.constData() + end;
    const quint16 count = le16(e + 10);
    const quint32 directorySize = le32(e + 12);
    const quint32 directoryOffset = le32(e + 16);
    // Both disk numbers must be 0 and the entries on this disk must equal the total. A count of
    // 0xFFFF is the ZIP64 sign that the true number stands elsewhere.
    if (le16(e + 4) != 0 || le16(e + 6) != 0 || le16(e + 8) != count || count == 0xFFFF)
        return false;
    // The directory ends where the end record starts: nothing (a ZIP64 record) between them.
    if (qint64(directoryOffset) + directorySize != size - tailSize + end)
        return false;
    if (!file.seek(directoryOffset))
        return false;
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != qsizetype(directorySize))
        return false;
    qsizetype pos = 0;
    for (int i = 0; i < count; ++i) {
        if (pos + 46 > directory.size() || le32(directory.constData() + pos) != CentralSignature)
            return false;
        const char *r = directory.constData() + pos;
        // The name, extra field and comment follow the fixed part. A 5-byte name with nothing else
        // gives 51 bytes, and the next record starts there.
        const qsizetype length = 46 + le16(r + 28) + le16(r + 30) + le16(r + 32);
        if (pos + length > directory.size() || le16(r + 34) != 0)
            return false;
        const quint32 local = le32(r + 42);
        // 0xFFFFFFFF in the offset or in either size means that the value is held in a ZIP64 extra
        // field.
        if (local == 0xFFFFFFFF || le32(r + 20) == 0xFFFFFFFF || le32(r + 24) == 0xFFFFFFFF || local >= directoryOffset)
            return false;
        CentralEntry entry;
        entry.record = directory.mid(pos, length);
        entry.localStart = local;
        entry.foldedName = QString::fromUtf8(directory.mid(pos + 46, le16(r + 28))).toCaseFolded();
        // Entries are added as they are read, so after a false return the list may be partly
        // filled and must not be used.
        entries->append(entry);
        pos += length;
    }
    if (pos != directory.size())
        return false;
    if (comment)
        *comment = tail.mid(end + 22);
    // Each local record reaches to the next one, the last to the directory.
    QList<qint64> starts;
    for (const CentralEntry &entry : std::as_const(*entries))
        starts.append(entry.localStart);
    // With starts 0, 100 and 250 and the directory at 400, the ends become 100, 250 and 400.
    // Anything between two records, such as a data descriptor after the compressed bytes, thus
    // travels with the entry before it. Two entries sharing one start are refused, as neither
    // would have an extent of its own.
    std::sort(starts.begin(), starts.end());
    if (std::adjacent_find(starts.cbegin(), starts.cend()) != starts.cend())
        return false;
    for (CentralEntry &entry : *entries) {
        const auto next = std::upper_bound(starts.cbegin(), starts.cend(), entry.localStart);
        entry.localEnd = next == starts.cend() ? qint64(directoryOffset) : *next;
    }
    return true;
}

// Continues after short writes and interrupted calls. A write of 0 bytes counts as failure, or the
// loop might never end. On failure part of the data may already be in the file.
bool writeAll(int fd, const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(length, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= n;
    }
    return true;
}

// Copies length bytes of in from offset from to the end of out, by the kernel where it can.
enum class CopyOutcome { Done, Failed, Stopped };
CopyOutcome copyRange(int in, qint64 from, int out, qint64 length, const std::function<bool(qint64)> &advanced)
{
    // The input is read at this explicit offset and its own file position is not used, while the
    // output goes to its current position. Calls must therefore come in the order the bytes are to
    // lie in out.
    off_t offset = from;
    bool kernel = true;
    QByteArray buffer;
    while (length > 0) {
        const qint64 chunk = std::min<qint64>(length, 8 << 20);
        ssize_t n = -1;
        if (kernel) {
            n = ::copy_file_range(in, &offset, out, nullptr, size_t(chunk), 0);
            if (n < 0 && errno == EINTR)
                continue;
            // These errors mean that the kernel cannot copy between this pair of files. The rest
            // goes through the buffer, going on from the same offset, since offset and length move
            // only by what was really copied.
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)) {
                kernel = false;
                continue;
            }
        } else {
            buffer.resize(qsizetype(std::min<qint64>(chunk, 1 << 20)));
            n = ::pread(in, buffer.data(), size_t(buffer.size()), offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0 && !writeAll(out, buffer.constData(), n))
                return CopyOutcome::Failed;
            // copy_file_range moves offset itself; pread does not.
            if (n > 0)
                offset += n;
        }
        // Zero means the input ended before length bytes were copied, which would leave a cut-off
        // entry.
        if (n <= 0)
            return CopyOutcome::Failed;
        length -= n;
        if (!advanced(n))
            return CopyOutcome::Stopped;
    }
    return CopyOutcome::Done;
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    // Gives the result of closing, as some file systems report a failed write only then. The
    // descriptor is forgotten first, so the destructor does not close it a second time.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

} // namespace

ZipWriteResult WriteZipArchiveCopy(const QString &base, const QString &target, const QList<ZipMember> &members,
                                   const ZipWriteOptions &options, bool *handled)
{
    *handled = true;
    ZipWriteResult result;
    QFile baseFile(base);
    QList<CentralEntry> baseEntries;
    QByteArray comment;
    if (!baseFile.open(QIODevice::ReadOnly) || !readDirectory(baseFile, &baseEntries, &comment)) {
        *handled = false;
        return result;
    }
    qint64 memberBytes = 0;
    for (const ZipMember &member : members)
        memberBytes += member.sourceFile.isEmpty() ? member.data.size() : QFileInfo(member.sourceFile).size();
    qint64 baseBytes = baseFile.size();
    // At least 1, so that an empty base and empty members do not lead to a division by zero.
    const double total = double(std::max<qint64>(1, memberBytes + baseBytes));

    // The members, compressed and encrypted, in an archive of their own beside the target.
    ProgressGate gate(options.progress, options.progressInterval);
    const QString staged = target + QStringLiteral(".members");
    QFile::remove(staged);
    ZipWriteOptions stagedOptions = options;
    stagedOptions.startEmpty = true;
    stagedOptions.progressInterval = std::chrono::milliseconds(0);
    // Staging fills the share of the members in the whole. With 100 member bytes and a base of
    // 300, total is 400: staging at 50 percent reports 0.125 and ends at 0.25, where the copying
    // goes on. The answer of the gate is passed back, so a stop asked by the caller also ends the
    // staging.
    stagedOptions.progress = [&gate, memberBytes, total](int percent) {
        return gate.update(double(memberBytes) * percent / 100.0 / total);
    };
    result = WriteZipArchive(staged, members, stagedOptions);
    // For failures after staging: removes both files and lists every member as failed, whatever
    // the staging result said. Texts made from errno are built as arguments, before these removals
    // can change it.
    auto fail = [&](ZipError code, const QString &text) {
        QFile::remove(staged);
        QFile::remove(target);
        ZipWriteResult failed;
        failed.code = code;
        failed.error = text;
        for (const ZipMember &member : members)
            failed.failed.append(member.name);
        return failed;
    };
    // Stricter than WriteZipArchive: a single refused member, or an empty member list, ends the
    // copy here, before target is opened.
    if (!result.ok()) {
        QFile::remove(staged);
        return result;
    }
    QFile stagedFile(staged);
    QList<CentralEntry> stagedEntries;
    if (!stagedFile.open(QIODevice::ReadOnly) || !readDirectory(stagedFile, &stagedEntries))
        return fail(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, target, ZipArchiveText::tr("the members could not be staged")));
    QSet<QString> replaced;
    for (const CentralEntry &entry : std::as_const(stagedEntries))
        replaced.insert(entry.foldedName);
    QList<CentralEntry> kept;
    for (const CentralEntry &entry : std::as_const(baseEntries)) {
        if (!replaced.contains(entry.foldedName))
            kept.append(entry);
    }
    baseBytes = 0;
    for (const CentralEntry &entry : std::as_const(kept))
        baseBytes += entry.localEnd - entry.localStart;

    // O_TRUNC empties target while base is still to be read, so the two must be different files.
    FileDescriptor out(::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return fail(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, target, QString::fromLocal8Bit(strerror(errno))));
    qint64 written = 0;
    qint64 copied = 0;
    const auto advanced = [&](qint64 n) {
        copied += n;
        return gate.update((double(memberBytes) + double(copied)) / total);
    };
    // Copies the local records of entries of one archive, runs of neighbours at once; gives each its
    // new offset in its directory record.
    const auto copyEntries = [&](QFile &from, QList<CentralEntry> &entries) {
        // Sorts pointers and not the entries, so the new offsets land in the caller's records
        // while the list keeps its directory order.
        QList<CentralEntry *> byOffset;
        for (CentralEntry &entry : entries)
            byOffset.append(&entry);
        std::sort(byOffset.begin(), byOffset.end(),
                  [](const CentralEntry *a, const CentralEntry *b) { return a->localStart < b->localStart; });
        qsizetype i = 0;
        while (i < byOffset.size()) {
            // Extends the run while the next record starts where this one ends. With records
            // 0-100, 100-250 and 250-400 and the middle one replaced, the gap at 100 gives two
            // runs, 0-100 and 250-400.
            qsizetype j = i;
            while (j + 1 < byOffset.size() && byOffset[j + 1]->localStart == byOffset[j]->localEnd)
                ++j;
            const qint64 start = byOffset[i]->localStart;
            const qint64 length = byOffset[j]->localEnd - start;
            for (qsizetype k = i; k <= j; ++k) {
                // Keeps the distance from the start of the run. In that example the second run
                // begins with written at 100, so the record from 250 moves to 100 + (250 - 250) =
                // 100.
                const qint64 moved = written + (byOffset[k]->localStart - start);
                if (moved >= 0xFFFFFFFFLL)
                    return CopyOutcome::Failed;
                put32(byOffset[k]->record.data() + 42, quint32(moved));
            }
            const CopyOutcome outcome = copyRange(from.handle(), start, out.get(), length, advanced);
            if (outcome != CopyOutcome::Done)
                return outcome;
            // Must match the position in out: it is the base for the offsets of the next run,
            // carries over from base to the staged archive, and at last tells where the directory
            // starts.
            written += length;
            i = j + 1;
        }
        return CopyOutcome::Done;
    };
    for (auto [from, entries] : {std::pair<QFile *, QList<CentralEntry> *>{&baseFile, &kept},
                                 std::pair<QFile *, QList<CentralEntry> *>{&stagedFile, &stagedEntries}}) {
        const CopyOutcome outcome = copyEntries(*from, *entries);
        if (outcome == CopyOutcome::Stopped)
            return fail(ZipError::Cancelled, archiveMessage(ZipError::Cancelled, target));
        if (outcome == CopyOutcome::Failed)
            return fail(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, target, ZipArchiveText::tr("an entry could not be copied")));
    }
    QByteArray directory;
    for (const QList<CentralEntry> *entries : {&kept, &stagedEntries}) {
        for (const CentralEntry &entry : *entries)
            directory += entry.record;
    }
    const qsizetype count = kept.size() + stagedEntries.size();
    // 0xFFFF entries or an offset of 0xFFFFFFFF would be taken for ZIP64 signs, so both are
    // refused along with anything larger.
    if (count >= 0xFFFF || written + directory.size() >= 0xFFFFFFFFLL)
        return fail(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, target, ZipArchiveText::tr("the archive grew too large")));
    // The zero fill leaves both disk numbers at 0, as a one-disk archive needs. The comment of
    // base is kept; its length came from a 16-bit field, so it fits one again.
    QByteArray endRecord(22, '\0');
    put32(endRecord.data(), EndSignature);
    put16(endRecord.data() + 8, quint16(count));
    put16(endRecord.data() + 10, quint16(count));
    put32(endRecord.data() + 12, quint32(directory.size()));
    put32(endRecord.data() + 16, quint32(written));
    put16(endRecord.data() + 20, quint16(comment.size()));
    endRecord += comment;
    // The directory must come first, directly after the local records, as the end record gives its
    // offset as written. Closing belongs to the test, so a late write error also fails the copy.
    if (!writeAll(out.get(), directory.constData(), directory.size())
        || !writeAll(out.get(), endRecord.constData(), endRecord.size()) || !out.close())
        return fail(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, target, QString::fromLocal8Bit(strerror(errno))));

    // Read back: every member as staged, every entry kept as it was, nothing else.
    QMultiHash<QString, StoredEntry> expected;
    QMultiHash<QString, StoredEntry> stored;
    QMultiHash<QString, StoredEntry> before;
    QString readError;
    // The staged archive serves as the model for the members, so it can be removed only after
    // this.
    if (!readBack(staged, &expected, &readError) || !readBack(base, &before, &readError)
        || !readBack(target, &stored, &readError))
        return fail(ZipError::WriteFailed, archiveMessage(ZipError::WriteFailed, target, readError));
    QFile::remove(staged);
    const auto same = [](const StoredEntry &a, const StoredEntry &b) {
        return a.name == b.name && a.size == b.size && a.encrypted == b.encrypted;
    };
    bool whole = stored.size() == count;
    // Base may hold several entries under one folded name, so the number of them is compared first
    // and then each one found is matched against any of the old ones.
    for (const CentralEntry &entry : std::as_const(kept)) {
        const QList<StoredEntry> found = stored.values(entry.foldedName);
        const QList<StoredEntry> was = before.values(entry.foldedName);
        whole = whole && found.size() == was.size() && !found.isEmpty();
        for (const StoredEntry &one : found)
            whole = whole && std::any_of(was.cbegin(), was.cend(), [&](const StoredEntry &old) { return same(one, old); });
    }
    result = ZipWriteResult();
    for (const ZipMember &member : members) {
        const QList<StoredEntry> found = stored.values(member.name.toCaseFolded());
        const QList<StoredEntry> wanted = expected.values(member.name.toCaseFolded());
        // If a kept entry or the total count is wrong, whole is false and every member is reported
        // as failed, even one that was stored correctly.
        if (whole && found.size() == 1 && wanted.size() == 1 && same(found.first(), wanted.first())
            && found.first().name == member.name) {
            result.written.append(member.name);
        } else {
            result.failed.append(member.name);
            if (result.code == ZipError::None) {
                result.code = ZipError::WriteFailed;
                result.error = ZipArchiveText::tr("The member %1 was not stored whole in %2.").arg(member.name, nativeName(target));
            }
        }
    }
    if (!result.ok())
        QFile::remove(target);
    return result;
}
