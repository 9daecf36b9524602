/*
 * Opens a ZIP archive through libzip, lists its entries, finds the password that decrypts them,
 * and unpacks entries into memory or onto disk. open() must succeed first: it fills the entry list
 * and the name index that the other methods use, and close() empties them. Content is read through
 * ZipMemberDevice, which calls back into openEntry(), while readStored() takes the raw bytes by
 * itself. extract() plans, checks the whole plan, unpacks into a staging folder and then moves the
 * files into place, with PlacementJournal taking the moves back when one fails.
 */
#include "platform/archive/zip_reader.h"

#include "platform/archive/zip_member_device.h"
#include "platform/archive/zip_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace ZipSupport;

void ZipReader::ZipCloser::operator()(zip_t *archive) const
{
    zip_discard(archive);
}

void ZipReader::EntryCloser::operator()(zip_file_t *file) const
{
    zip_fclose(file);
}

ZipReader::ZipReader() = default;
ZipReader::~ZipReader() = default;

void ZipReader::setError(ZipError error, const QString &text)
{
    m_error = error;
    m_errorString = text;
}

// An archive opened before is closed first, whatever the outcome. After a failure the reader holds
// no entries, but the error still tells why, because close() leaves it alone.
bool ZipReader::open(const QString &archive, const QByteArray &password)
{
    close();
    m_archive = archive;
    m_password = password;
    setError(ZipError::None, QString());

    const QFileInfo info(archive);
    if (!info.exists()) {
        setError(ZipError::NotFound, archiveMessage(ZipError::NotFound, archive));
        return false;
    }
    if (!info.isFile()) {
        setError(ZipError::Unreadable, archiveMessage(ZipError::Unreadable, archive, ZipArchiveText::tr("it is not a file")));
        return false;
    }
    if (info.size() == 0) {   // libzip would take an empty file for an empty archive
        setError(ZipError::Damaged, archiveMessage(ZipError::Damaged, archive, ZipArchiveText::tr("the file is empty")));
        return false;
    }

    int errorCode = ZIP_ER_OK;
    // ZIP_CHECKCONS makes libzip compare the central directory with the entries' own headers and
    // refuse an archive where they disagree, so such damage shows here and not halfway through an
    // extraction.
    zip_t *handle = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode);
    if (!handle) {
        const ZipError kind = kindOf(errorCode);
        setError(kind == ZipError::None ? ZipError::Damaged : kind,
                 archiveMessage(kind, archive, libzipText(errorCode)));
        return false;
    }
    m_zip.reset(handle);

    const zip_int64_t count = zip_get_num_entries(handle, 0);
    m_entries.reserve(qsizetype(std::max<zip_int64_t>(count, 0)));
    int smallestEncrypted = -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // ZIP_FL_ENC_GUESS has libzip guess the encoding of names not marked as UTF-8 and hand
        // them over converted, which is why the name is read with fromUtf8.
        if (zip_stat_index(handle, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0) {
            const int code = zip_error_code_zip(zip_get_error(handle));
            setError(ZipError::Damaged, archiveMessage(ZipError::Damaged, archive, libzipText(code)));
            close();
            return false;
        }
        // stat.valid tells which fields libzip filled. A field left out gets a neutral value: a
        // missing size counts as 0, a missing time stays invalid.
        ZipEntryInfo entry;
        entry.name = (stat.valid & ZIP_STAT_NAME) && stat.name ? QString::fromUtf8(stat.name) : QString();
        // A size past what a signed 64-bit count holds is as much too large as the largest one.
        const auto clampedSize = [](zip_uint64_t size) { return qint64(std::min<zip_uint64_t>(size, INT64_MAX)); };
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? clampedSize(stat.size) : 0;
        entry.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) ? clampedSize(stat.comp_size) : 0;
        entry.crc = (stat.valid & ZIP_STAT_CRC) ? stat.crc : 0;
        if (stat.valid & ZIP_STAT_MTIME)
            entry.modified = QDateTime::fromSecsSinceEpoch(qint64(stat.mtime));
        entry.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        entry.compressed = (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 shifted gives 0xA1FF,
        // whose type bits 0xA000 mean a symbolic link, while 0x81A4 gives 0x8000, a plain file.
        // From other systems those bits do not carry a mode, so link stays false.
        if (zip_file_get_external_attributes(handle, zip_uint64_t(i), 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX)
            entry.link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        // The smallest one makes the trial decryption in verifyPassword() cheapest. i is also the
        // entry's place in m_entries, because each pass appends exactly one entry or leaves the
        // function.
        if (entry.encrypted && (smallestEncrypted < 0 || entry.size < m_entries.at(smallestEncrypted).size))
            smallestEncrypted = int(i);
        m_entries.append(entry);
    }
    // Filled from the end so that the first of several spellings wins.
    for (int i = int(m_entries.size()) - 1; i >= 0; --i)
        m_firstByFoldedName.insert(m_entries.at(i).name.toCaseFolded(), i);

    // Find the password now, so that a wrong one is told at once and not taken for damage later.
    if (smallestEncrypted >= 0 && !verifyPassword(smallestEncrypted)) {
        const ZipError kind = m_error;
        const QString text = m_errorString;
        close();
        setError(kind, text);
        return false;
    }
    return true;
}

// Until a password is verified, the list holds the one given and then the fixed reply; afterwards
// the verified one leads. Empty ones are left out, and a password that comes up twice is tried
// once.
QList<QByteArray> ZipReader::passwordsToTry() const
{
    QList<QByteArray> passwords;
    if (!m_verifiedPassword.isEmpty())
        passwords.append(m_verifiedPassword);
    for (const QByteArray &candidate : {m_password, QByteArray(PackageBadPasswordReply)}) {
        if (!candidate.isEmpty() && !passwords.contains(candidate))
            passwords.append(candidate);
    }
    return passwords;
}

// Opens up to 8 other encrypted entries with password, without reading them, and returns false at
// the first that refuses it. A wrong password passes each check about once in 256 times, so with
// two other entries it gets past both about once in 65536. The answer is also true when there is
// no other encrypted entry, or when the others fail to open for a different reason.
bool ZipReader::passesCheckElsewhere(int index, const QByteArray &password)
{
    int checked = 0;
    for (int i = 0; i < int(m_entries.size()) && checked < 8; ++i) {
        if (i == index || !m_entries.at(i).encrypted)
            continue;
        ++checked;
        EntryHandle file(zip_fopen_index_encrypted(m_zip.get(), zip_uint64_t(i), 0, password.constData()));
        if (!file) {
            const int code = zip_error_code_zip(zip_get_error(m_zip.get()));
            zip_error_clear(m_zip.get());
            if (code == ZIP_ER_WRONGPASSWD)
                return false;
        }
    }
    return true;
}

// Decrypts the entry at index in full with one candidate after another and keeps the first that
// fits in m_verifiedPassword. Otherwise it sets the error: BadPassword when all failures are put
// down to the passwords, the kind of damage when one of them is not. That is judged after the
// loop, because a later candidate may still succeed.
bool ZipReader::verifyPassword(int index)
{
    // The classic scheme checks a password against one byte only, so one wrong password in 256 passes that
    // check: a password counts as right only when a whole entry decrypts to its checksum.
    zip_t *handle = m_zip.get();
    const ZipEntryInfo &entry = m_entries.at(index);
    int damage = ZIP_ER_OK;
    for (const QByteArray &password : passwordsToTry()) {
        EntryHandle file(zip_fopen_index_encrypted(handle, zip_uint64_t(index), 0, password.constData()));
        if (!file) {
            const int code = zip_error_code_zip(zip_get_error(handle));
            zip_error_clear(handle);
            if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD)
                continue;
            damage = code;
            continue;
        }
        qint64 total = 0;
        char buffer[64 * 1024];
        zip_int64_t got = 0;
        // An entry that holds more than it declares does not run on without end: the loop stops
        // soon after total passes entry.size. For 100000 declared bytes the reads may give 65536,
        // 34464 and then 0, and that last one is where libzip compares the checksum.
        while ((got = zip_fread(file.get(), buffer, sizeof buffer)) > 0 && total <= entry.size)
            total += got;
        if (got == 0 && total == entry.size) {
            m_verifiedPassword = password;
            return true;
        }
        // Damage, or a wrong password that passed the one-byte check: a wrong one fails that check on
        // some other entry.
        if (passesCheckElsewhere(index, password))
            damage = got < 0 ? zip_error_code_zip(zip_file_get_error(file.get())) : ZIP_ER_INCONS;
    }
    if (damage == ZIP_ER_OK) {
        setError(ZipError::BadPassword, archiveMessage(ZipError::BadPassword, m_archive));
    } else {
        const ZipError kind = kindOf(damage);
        setError(kind == ZipError::None ? ZipError::Damaged : kind,
                 ZipArchiveText::tr("The entry %1 of %2 cannot be read: %3").arg(entry.name, nativeName(m_archive), libzipText(damage)));
    }
    return false;
}

// The error, the archive name and the password given stay, so a message can still be made after
// closing. The list and the index must be emptied together, since the index holds positions in the
// list.
void ZipReader::close()
{
    m_zip.reset();
    m_verifiedPassword.clear();
    m_entries.clear();
    m_firstByFoldedName.clear();
}

// Gives -1 for a name the archive lacks, and the first entry when several differ in case alone:
// with "Read.me" at 2 and "READ.ME" at 5, both spellings give 2.
int ZipReader::indexOf(const QString &name) const
{
    return m_firstByFoldedName.value(name.toCaseFolded(), -1);
}

// The archive must be open and index a position in m_entries; ZipMemberDevice::open() makes sure
// of both before it calls. A null handle means failure, with the error set in the reader.
ZipReader::EntryHandle ZipReader::openEntry(int index)
{
    zip_t *handle = m_zip.get();
    const ZipEntryInfo &entry = m_entries.at(index);
    auto fail = [&](int code) {
        const ZipError kind = kindOf(code);
        if (kind == ZipError::BadPassword) {
            setError(kind, archiveMessage(kind, m_archive));
        } else {
            setError(kind == ZipError::None ? ZipError::Damaged : kind,
                     ZipArchiveText::tr("The entry %1 of %2 cannot be read: %3")
                         .arg(entry.name, nativeName(m_archive), libzipText(code)));
        }
        return EntryHandle();
    };

    if (!entry.encrypted) {
        zip_file_t *file = zip_fopen_index(handle, zip_uint64_t(index), 0);
        if (!file) {
            const int code = zip_error_code_zip(zip_get_error(handle));
            zip_error_clear(handle);
            return fail(code);
        }
        return EntryHandle(file);
    }

    // The password that opened the archive first, then the one given, then the reply the program gives
    // when an entry refuses a password.
    for (const QByteArray &password : passwordsToTry()) {
        // With the classic scheme, opening tests the password against the check byte alone, so a
        // wrong one that slips through shows up as damage while the entry is read.
        zip_file_t *file = zip_fopen_index_encrypted(handle, zip_uint64_t(index), 0, password.constData());
        if (file)
            return EntryHandle(file);
        const int code = zip_error_code_zip(zip_get_error(handle));
        zip_error_clear(handle);
        if (code != ZIP_ER_WRONGPASSWD && code != ZIP_ER_NOPASSWD)
            return fail(code);
    }
    return fail(ZIP_ER_WRONGPASSWD);
}

// Reads through a ZipMemberDevice on this very reader, so the declared size and the cap are
// enforced while inflating. The device's error is copied over before the device is forgotten; a
// success leaves an earlier error standing.
bool ZipReader::read(const QString &name, QByteArray *data, qint64 cap)
{
    QString text;
    ZipError kind = ZipError::None;
    if (ReadZipMember(*this, name, cap, data, &text, &kind))
        return true;
    setError(kind, text);
    return false;
}

namespace {

// True when path's folder, once it exists, still lies inside root (no link leads out).
bool staysInside(const QString &root, const QString &path)
{
    // Canonical paths have their links resolved and are empty for what does not exist, so a folder
    // not yet made counts as outside: make it before asking.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalParent = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonicalParent.isEmpty())
        return false;
    // The slash keeps a neighbour out: "/data/out2" starts with "/data/out" but not with
    // "/data/out/".
    return canonicalParent == canonicalRoot || canonicalParent.startsWith(canonicalRoot + u'/');
}

QString parentOf(const QString &relative)
{
    // For "a/b/c.txt" this gives "a/b"; a name without a slash has the empty parent, meaning the
    // root itself.
    const qsizetype slash = relative.lastIndexOf(u'/');
    return slash < 0 ? QString() : relative.left(slash);
}

QString fileNameOf(const QString &relative)
{
    return relative.mid(relative.lastIndexOf(u'/') + 1);
}

// Names of the things in one folder, by their case-folded name, listed once per folder.
class FolderListing
{
public:
    // A folder is listed at the first question about it and not again, so this serves the
    // planning, before extract() puts files there. Several names can come back, since a
    // case-sensitive disk may hold "A.txt" beside "a.txt".
    QStringList spellings(const QString &folder, const QString &fileName)
    {
        auto it = m_folders.find(folder);
        if (it == m_folders.end()) {
            QMultiHash<QString, QString> names;
            // Hidden and System bring in dot files and links that lead nowhere, which would
            // otherwise go unnoticed as holders of a name.
            const QStringList listed = QDir(folder).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &name : listed)
                names.insert(name.toCaseFolded(), name);
            it = m_folders.insert(folder, names);
        }
        return it->values(fileName.toCaseFolded());
    }

private:
    QHash<QString, QMultiHash<QString, QString>> m_folders;
};

// The steps that put extracted files in place, so that a failure half-way can take them all back: the
// folders made, the files moved aside into the staging folder, the files placed.
class PlacementJournal
{
public:
    PlacementJournal(const QString &root, const QString &aside)
        : m_root(root), m_aside(aside)
    {}

    // Creates relativeFolder below the root one level at a time, never through a link or a file.
    bool makeFolders(const QString &relativeFolder)
    {
        QString path = m_root;
        for (const QString &part : relativeFolder.split(u'/', Qt::SkipEmptyParts)) {
            path += u'/' + part;
            const QFileInfo info(path);
            // Asked first, because exists() and isDir() follow links and would take a link to a
            // folder for the folder.
            if (info.isSymLink())
                return false;
            if (info.exists()) {
                if (!info.isDir())
                    return false;
                continue;
            }
            if (!QDir().mkdir(path))
                return false;
            // Folders that were there before are not recorded, so undo() leaves them alone.
            m_steps.append({Step::MadeFolder, path, QString()});
        }
        return true;
    }

    // Moves the files named replaced (beside target) aside, then the staged file to target.
    bool place(const QString &staged, const QString &target, const QStringList &replaced, QString *problem)
    {
        // On false the steps already taken stay in the journal, and the caller must run undo() to
        // bring the replaced files back.
        const QString folder = QFileInfo(target).path();
        for (const QString &name : replaced) {
            const QString path = folder + u'/' + name;
            // The number of steps taken so far makes the name unique, since the list grows with
            // each move: after 3 steps it is "replaced-3". Staged files bear bare numbers, so the
            // two do not meet in the staging folder.
            const QString aside = m_aside + u"/replaced-"_s + QString::number(m_steps.size());
            if (!move(path, aside, problem))
                return false;
            m_steps.append({Step::MovedAside, path, aside});
        }
        if (!move(staged, target, problem))
            return false;
        m_steps.append({Step::Placed, target, QString()});
        return true;
    }

    // Takes every step back, the last first; returns message.
    QString undo(const QString &message)
    {
        // Backwards, because steps build on each other: a placed file has to go before the one it
        // replaced can return to that name, and a folder has to be empty before it can be removed.
        while (!m_steps.isEmpty()) {
            const Step step = m_steps.takeLast();
            switch (step.kind) {
            case Step::Placed:
                QFile::remove(step.path);
                break;
            case Step::MovedAside:
                std::rename(QFile::encodeName(step.aside).constData(), QFile::encodeName(step.path).constData());
                break;
            case Step::MadeFolder:
                QDir().rmdir(step.path);
                break;
            }
        }
        return message;
    }

private:
    struct Step
    {
        enum Kind { MadeFolder, MovedAside, Placed } kind;
        QString path;
        QString aside;
    };

    // rename() replaces an existing file in one step; QFile::rename would refuse.
    static bool move(const QString &from, const QString &to, QString *problem)
    {
        // rename() cannot move between file systems, which is one reason why the staging folder is
        // made inside the target folder.
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        *problem = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }

    QString m_root;
    QString m_aside;
    QList<Step> m_steps;
};

struct PlannedEntry
{
    int index = 0;
    QString relative;             // target path below the root, with the spelling to write
    QStringList otherSpellings;   // files of the same name in another spelling, replaced with overwrite
    QString staged;
};

} // namespace

// Gives the entry's bytes as they lie in the archive, neither decrypted nor inflated, so no
// password is needed. On false, data is empty.
bool ZipReader::readStored(const QString &name, QByteArray *data)
{
    Q_ASSERT(data);
    data->clear();
    if (!m_zip) {
        setError(ZipError::Unreadable, archiveMessage(ZipError::Unreadable, m_archive, ZipArchiveText::tr("it is not open")));
        return false;
    }
    const int index = indexOf(name);
    if (index < 0) {
        setError(ZipError::NotFound, ZipArchiveText::tr("The file %1 holds no entry %2.").arg(nativeName(m_archive), name));
        return false;
    }
    const ZipEntryInfo &entry = m_entries.at(index);
    zip_file_t *opened = zip_fopen_index(m_zip.get(), zip_uint64_t(index), ZIP_FL_COMPRESSED | ZIP_FL_ENCRYPTED);
    if (!opened) {
        const int code = zip_error_code_zip(zip_get_error(m_zip.get()));
        zip_error_clear(m_zip.get());
        setError(ZipError::Damaged, ZipArchiveText::tr("The entry %1 of %2 cannot be read: %3")
                                        .arg(entry.name, nativeName(m_archive), libzipText(code)));
        return false;
    }
    const EntryHandle file(opened);
    char buffer[64 * 1024];
    while (true) {
        const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(file.get()));
            setError(ZipError::Damaged, ZipArchiveText::tr("The entry %1 of %2 is damaged: %3")
                                            .arg(entry.name, nativeName(m_archive), libzipText(code)));
            data->clear();
            return false;
        }
        if (n == 0)
            break;
        // Raw bytes are measured against compressedSize, not size. The test comes before the
        // append, so data does not grow past what was declared: with 100 declared and 90 held, a
        // further 20 are refused.
        if (qint64(data->size()) + n > entry.compressedSize) {
            setError(ZipError::Damaged, ZipArchiveText::tr("The entry %1 of %2 is damaged: %3")
                                            .arg(entry.name, nativeName(m_archive), ZipArchiveText::tr("it is longer than declared")));
            data->clear();
            return false;
        }
        data->append(buffer, qsizetype(n));
    }
    return true;
}

ExtractResult ZipReader::extract(const QString &folder, const ExtractOptions &options)
{
    ExtractResult result;
    if (!m_zip) {
        result.code = m_error == ZipError::None ? ZipError::Unreadable : m_error;
        result.error = m_errorString;
        return result;
    }
    result.opened = true;
    // Keeps the first problem for the message; later ones show in the counts alone. A refusal
    // noted while planning does not stop the other entries, yet ok() is then false.
    auto note = [&result](ZipError code, const QString &text) {
        if (result.code == ZipError::None) {
            result.code = code;
            result.error = text;
        }
    };

    if (!QDir().mkpath(folder)) {
        note(ZipError::WriteFailed, ZipArchiveText::tr("The folder %1 cannot be created.").arg(nativeName(folder)));
        result.refused = int(m_entries.size());
        return result;
    }
    const QString root = QDir(folder).absolutePath();

    QHash<QString, QString> wanted;   // case-folded name -> spelling to write
    for (const QString &name : options.names)
        wanted.insert(name.toCaseFolded(), name);

    // Decide what to extract before touching the disk.
    QList<PlannedEntry> planned;
    QStringList folders;
    QSet<QString> seen;
    FolderListing listing;
    qint64 totalBytes = 0;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const ZipEntryInfo &entry = m_entries.at(i);
        // Read from the raw name, since SafeEntryPath drops the trailing slash that marks a
        // folder.
        const bool isFolder = entry.name.endsWith(u'/') || entry.name.endsWith(u'\\');
        QString relative = SafeEntryPath(entry.name, options.allowFolders);
        // The second test is needed because "docs/" becomes "docs", a single part, and so passes
        // SafeEntryPath even when folders are not allowed.
        if (relative.isEmpty() || (isFolder && !options.allowFolders)) {
            ++result.refused;
            note(ZipError::UnsafeName, ZipArchiveText::tr("The entry %1 was refused: its name holds a folder, \"..\" or an absolute path.")
                                           .arg(entry.name));
            continue;
        }
        // A link that is not among the names asked for goes on and is counted as ignored below, so
        // it does not spoil the result for the others.
        if (entry.link && (wanted.isEmpty() || wanted.contains(relative.toCaseFolded()))) {
            ++result.refused;
            note(ZipError::UnsafeName, ZipArchiveText::tr("The entry %1 was refused: it is a link, which is never unpacked.")
                                           .arg(entry.name));
            continue;
        }
        if (isFolder) {
            if (wanted.isEmpty())
                folders.append(relative);
            else
                ++result.ignored;
            continue;
        }
        if (!wanted.isEmpty()) {
            const auto match = wanted.constFind(relative.toCaseFolded());
            if (match == wanted.constEnd()) {
                ++result.ignored;
                continue;
            }
            relative = *match;
        }
        const QString folded = relative.toCaseFolded();
        // "Data.txt" and "data.TXT" count as one file even where the disk could hold both.
        if (seen.contains(folded)) {
            ++result.refused;
            note(ZipError::UnsafeName, ZipArchiveText::tr("The entry %1 was refused: the archive holds that file twice.").arg(entry.name));
            continue;
        }
        seen.insert(folded);

        PlannedEntry plan;
        plan.index = i;
        plan.relative = relative;
        const QString targetFolder = root + u'/' + parentOf(relative);
        const QString fileName = fileNameOf(relative);
        bool keep = false;
        for (const QString &existing : listing.spellings(targetFolder, fileName)) {
            const QFileInfo info(targetFolder + u'/' + existing);
            // A link or a folder of that name is kept even with overwrite. The exact spelling does
            // not go into otherSpellings, as the placing stage adds it by itself.
            if (!options.overwrite || info.isSymLink() || info.isDir())
                keep = true;
            else if (existing != fileName)
                plan.otherSpellings.append(existing);
        }
        if (keep) {
            ++result.skipped;
            continue;
        }
        // Stops at INT64_MAX instead of overflowing: with 10 left below that limit, an entry of 20
        // sets the total to INT64_MAX, whereas a wrapped sum could turn negative and pass the
        // checks below.
        totalBytes = entry.size > INT64_MAX - totalBytes ? INT64_MAX : totalBytes + entry.size;
        planned.append(plan);
    }

    // The whole plan is checked before anything is written: every entry within the size it may have, no
    // file of the archive or of the folder standing where another entry needs a folder, and room on the disk.
    auto failAll = [&](ZipError code, const QString &text) {
        // A refusal noted while planning stays the reported problem; this one then shows in the
        // refused count alone.
        note(code, text);
        result.refused += int(planned.size());
        return result;
    };
    QHash<QString, QString> plannedFiles;   // case-folded relative path -> entry name
    // All names go in before the first check, because the file in the way may come later in the
    // archive: "a/b.txt" first and a file "a" after it.
    for (const PlannedEntry &plan : std::as_const(planned))
        plannedFiles.insert(plan.relative.toCaseFolded(), m_entries.at(plan.index).name);
    for (const PlannedEntry &plan : std::as_const(planned)) {
        const ZipEntryInfo &entry = m_entries.at(plan.index);
        if (entry.size > options.memberCap)
            return failAll(ZipError::TooLarge, ZipArchiveText::tr("The entry %1 of %2 unpacks to %3 bytes, more than the %4 bytes "
                                                  "read from one entry.")
                                                   .arg(entry.name, nativeName(m_archive))
                                                   .arg(entry.size)
                                                   .arg(options.memberCap));
        const QString clash = FolderClash(root, parentOf(plan.relative), plannedFiles);
        if (!clash.isEmpty())
            return failAll(ZipError::WriteFailed, ZipArchiveText::tr("The entry %1 cannot be written: %2").arg(entry.name, clash));
    }
    for (const QString &relative : std::as_const(folders)) {
        const QString clash = FolderClash(root, relative, plannedFiles);
        if (!clash.isEmpty())
            return failAll(ZipError::WriteFailed, ZipArchiveText::tr("The entry %1 cannot be written: %2").arg(relative + u'/', clash));
    }
    if (!planned.isEmpty()) {
        const qint64 archiveSize = QFileInfo(m_archive).size();
        qint64 allowed = options.totalCap >= 0 ? options.totalCap : INT64_MAX;
        if (options.expansionRatio > 0) {
            // Dividing first tells whether the product would overflow. For an archive of 1000
            // bytes with a ratio of 100 and a floor of 1000000, byRatio is 100000, the floor
            // raises that to 1000000, and a totalCap of 500000 brings allowed down to 500000.
            const qint64 byRatio = archiveSize > INT64_MAX / options.expansionRatio ? INT64_MAX
                                                                                    : archiveSize * options.expansionRatio;
            allowed = std::min(allowed, std::max(byRatio, options.expansionFloor));
        }
        if (totalBytes > allowed)
            return failAll(ZipError::TooLarge, ZipArchiveText::tr("%1 (%2 bytes) unpacks to %3 bytes, more than the %4 bytes "
                                                                  "an archive of its size may hold.")
                                                   .arg(nativeName(m_archive))
                                                   .arg(archiveSize)
                                                   .arg(totalBytes)
                                                   .arg(allowed));
        const qint64 room = QStorageInfo(root).bytesAvailable();
        // A negative room means that Qt could not tell, and the check is skipped. Room for the
        // full total is needed, because files to be replaced stay on the disk until the new ones
        // are in place.
        if (room >= 0 && totalBytes > room)
            return failAll(ZipError::TooLarge, ZipArchiveText::tr("%1 unpacks to %2 bytes, but the folder %3 has room for %4 only.")
                                                   .arg(nativeName(m_archive))
                                                   .arg(totalBytes)
                                                   .arg(nativeName(root))
                                                   .arg(room));
    }

    // Unpack beside the target; nothing reaches it unless every entry comes out whole.
    std::unique_ptr<QTemporaryDir> staging;
    if (!planned.isEmpty() || !folders.isEmpty()) {
        // Inside the target, so that placing a file is a rename and not a copy. QTemporaryDir
        // deletes its folder and contents when the function returns, which clears away
        // half-written files after a failure and the replaced ones after a success.
        staging = std::make_unique<QTemporaryDir>(root + u"/.unzip-XXXXXX"_s);
        if (!staging->isValid())
            return failAll(ZipError::WriteFailed, ZipArchiveText::tr("The folder %1 cannot be written.").arg(nativeName(root)));
    }
    ProgressGate gate(options.progress, options.progressInterval);
    qint64 doneBytes = 0;
    for (int n = 0; n < int(planned.size()); ++n) {
        PlannedEntry &plan = planned[n];
        ZipMemberDevice member(*this, m_entries.at(plan.index).name, options.memberCap);
        if (!member.open(QIODevice::ReadOnly))
            return failAll(member.error(), member.errorString());
        // A number for a name: entry names are not used on disk yet, and files of the same name
        // from different folders do not collide.
        plan.staged = staging->filePath(QString::number(n));
        QFile out(plan.staged);
        if (!out.open(QIODevice::WriteOnly))
            return failAll(ZipError::WriteFailed, ZipArchiveText::tr("The folder %1 cannot be written: %2")
                                                       .arg(nativeName(root), out.errorString()));
        char buffer[64 * 1024];
        for (;;) {
            const qint64 got = member.read(buffer, sizeof buffer);
            if (got < 0)
                return failAll(member.error(), member.errorString());
            if (got == 0)
                break;
            if (out.write(buffer, got) != got)
                return failAll(ZipError::WriteFailed, ZipArchiveText::tr("The file %1 could not be written: %2")
                                                          .arg(nativeName(root + u'/' + plan.relative),
                                                               out.errorString()));
            doneBytes += got;
            // A false answer stops the extraction while the unpacked files still lie in the
            // staging folder, so existing files in the target are untouched. doneBytes counts
            // across entries: 300 of 1200 bytes is 0.25.
            if (!gate.update(totalBytes > 0 ? double(doneBytes) / double(totalBytes) : 1.0))
                return failAll(ZipError::Cancelled, archiveMessage(ZipError::Cancelled, m_archive));
        }
        // Must come before the time is set, since data written out afterwards would move the
        // modification time to now. It also brings a full disk to light before any file is placed.
        if (!out.flush())
            return failAll(ZipError::WriteFailed, ZipArchiveText::tr("The file %1 could not be written: %2")
                                                      .arg(nativeName(root + u'/' + plan.relative), out.errorString()));
        const QDateTime modified = m_entries.at(plan.index).modified;
        if (modified.isValid())
            out.setFileTime(modified, QFileDevice::FileModificationTime);
        out.close();
    }

    // Put everything in place, or nothing: the files replaced wait in the staging folder until every entry
    // is in place, and come back when one cannot be.
    PlacementJournal journal(root, staging ? staging->path() : QString());
    // From here on a failure has to pass through undo(), and staging has to outlive that call,
    // since the replaced files wait in it.
    for (const QString &relative : std::as_const(folders)) {
        if (!journal.makeFolders(relative))
            return failAll(ZipError::WriteFailed, journal.undo(ZipArchiveText::tr("The folder %1 cannot be created.")
                                                                   .arg(nativeName(root + u'/' + relative))));
    }
    for (const PlannedEntry &plan : std::as_const(planned)) {
        const QString target = root + u'/' + plan.relative;
        const QString entryName = m_entries.at(plan.index).name;
        // The order matters: staysInside() can resolve the parent folder only after makeFolders()
        // has made it.
        if (!journal.makeFolders(parentOf(plan.relative)) || !staysInside(root, target))
            return failAll(ZipError::UnsafeName,
                           journal.undo(ZipArchiveText::tr("The entry %1 was refused: it leads outside the folder.").arg(entryName)));
        const QFileInfo existing(target);
        if (existing.isSymLink() || existing.isDir())
            return failAll(ZipError::WriteFailed,
                           journal.undo(ZipArchiveText::tr("The entry %1 cannot be written: %2 is a folder or a link.")
                                            .arg(entryName, nativeName(target))));
        QStringList replaced = plan.otherSpellings;
        // otherSpellings leaves out the exact name, so it is added here. Moving that file aside,
        // though rename() could simply replace it, is what lets undo() bring it back.
        if (existing.exists())
            replaced.prepend(fileNameOf(plan.relative));
        QString problem;
        if (!journal.place(plan.staged, target, replaced, &problem))
            return failAll(ZipError::WriteFailed, journal.undo(ZipArchiveText::tr("The file %1 could not be written: %2")
                                                                   .arg(nativeName(target), problem)));
    }
    // Counted once all are in place, so a failure above reports no file as written.
    for (const PlannedEntry &plan : std::as_const(planned)) {
        ++result.written;
        result.writtenNames.append(plan.relative);
    }
    return result;
}
