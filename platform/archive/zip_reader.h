#pragma once

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_types.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

struct zip;
struct zip_file;

// A ZIP archive opened for reading: its entries, their bytes, and extraction into a folder.
class ZipReader
{
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    // Opens archive and checks password on its first encrypted entry. Tells a missing file, an unreadable
    // file, a damaged archive and a wrong password apart through error().
    [[nodiscard]] bool open(const QString &archive, const QByteArray &password = {});
    void close();
    bool isOpen() const { return m_zip != nullptr; }
    QString archive() const { return m_archive; }

    const QList<ZipEntryInfo> &entries() const { return m_entries; }
    // Returns the index of the first entry named name without regard to case, -1 when absent.
    int indexOf(const QString &name) const;

    // Reads a whole entry into data, at most cap bytes (see ReadZipMember, which says why it failed).
    [[nodiscard]] bool read(const QString &name, QByteArray *data, qint64 cap = 256LL * 1024 * 1024);
    // Reads an entry's bytes as the archive stores them, still compressed and encrypted: what a
    // writer that copies the entry must leave unchanged.
    [[nodiscard]] bool readStored(const QString &name, QByteArray *data);
    // Extracts entries into folder; see ExtractArchive.
    ExtractResult extract(const QString &folder, const ExtractOptions &options);

    ZipError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

private:
    friend class ZipMemberDevice;
    struct ZipCloser { void operator()(struct zip *archive) const; };
    struct EntryCloser { void operator()(struct zip_file *file) const; };
    using EntryHandle = std::unique_ptr<struct zip_file, EntryCloser>;

    EntryHandle openEntry(int index);
    bool verifyPassword(int index);
    bool passesCheckElsewhere(int index, const QByteArray &password);
    QList<QByteArray> passwordsToTry() const;
    void setError(ZipError error, const QString &text);

    std::unique_ptr<struct zip, ZipCloser> m_zip;
    QString m_archive;
    QByteArray m_password;
    QByteArray m_verifiedPassword;
    QList<ZipEntryInfo> m_entries;
    QHash<QString, int> m_firstByFoldedName;
    ZipError m_error = ZipError::None;
    QString m_errorString;
};
