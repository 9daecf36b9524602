#pragma once

#include "platform/archive/zip_types.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class ZipReader;
struct zip_file;

// One member of an open ZipReader read as a stream, never more than it may hold: the bytes actually
// inflated are counted against the member's declared size and a cap, and reading fails at the first byte
// over either (a member that lies about its size, or one that unpacks to more than the caller can take),
// before that byte is handed out. The reader must stay open while the device reads.
class ZipMemberDevice : public QIODevice
{
public:
    // A device over the member name of reader (matched without regard to case), at most cap bytes.
    ZipMemberDevice(ZipReader &reader, const QString &name, qint64 cap, QObject *parent = nullptr);
    ~ZipMemberDevice() override;

    // Opens for reading only; false with errorString() when the member is missing, declared larger than
    // the cap, protected by an unknown password or unreadable.
    bool open(OpenMode mode) override;
    // Closes the member; the reader stays open.
    void close() override;
    // True: the member is inflated as it is read.
    bool isSequential() const override { return true; }
    // The member's declared size once open, 0 before.
    qint64 size() const override;
    // True once every declared byte was read (or after a failure).
    bool atEnd() const override;
    // The kind of the first failure, ZipError::None while all is well (TooLarge: past the cap).
    ZipError error() const { return m_error; }
    // The bytes inflated so far.
    qint64 inflated() const { return m_inflated; }
    // The member's name as the archive spells it ('' when it is missing).
    QString entryName() const { return m_entryName; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    struct FileCloser { void operator()(struct zip_file *file) const; };
    qint64 fail(ZipError error, const QString &text);

    ZipReader &m_reader;
    QString m_name;
    QString m_entryName;
    qint64 m_cap = 0;
    qint64 m_declared = 0;
    qint64 m_inflated = 0;
    bool m_finished = false;
    ZipError m_error = ZipError::None;
    std::unique_ptr<struct zip_file, FileCloser> m_file;
};

// Reads the whole member name of reader into data, at most cap bytes: false with error (a plain reason)
// when the member is missing, unreadable, over the cap, or longer or shorter than declared.
[[nodiscard]] bool ReadZipMember(ZipReader &reader, const QString &name, qint64 cap, QByteArray *data,
                                 QString *error = nullptr, ZipError *kind = nullptr);
