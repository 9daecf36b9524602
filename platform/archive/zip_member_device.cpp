/*
 * Streams one entry out of an open archive while counting the bytes that come out, so that an
 * entry holding more or less than it declares ends in an error. open() looks the entry up in the
 * reader and checks its declared size against the cap, then readData() counts against that size
 * until an empty read confirms the end. Failures go through fail(), which drops the libzip handle
 * and keeps the first error. ReadZipMember runs the whole sequence and leaves the caller either
 * the complete bytes or none.
 */
#include "platform/archive/zip_member_device.h"

#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_support.h"

#include <zip.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ZipSupport;

void ZipMemberDevice::FileCloser::operator()(zip_file_t *file) const
{
    zip_fclose(file);
}

ZipMemberDevice::ZipMemberDevice(ZipReader &reader, const QString &name, qint64 cap, QObject *parent)
    : QIODevice(parent), m_reader(reader), m_name(name), m_cap(std::max<qint64>(cap, 0))
{}

ZipMemberDevice::~ZipMemberDevice()
{
    // Named with its class because a destructor no longer dispatches to overrides in derived
    // classes; the libzip handle is released before the base class is torn down.
    ZipMemberDevice::close();
}

qint64 ZipMemberDevice::fail(ZipError error, const QString &text)
{
    // The first error stands until open() starts afresh. The result is -1 so that readData() can
    // pass it straight on.
    if (m_error == ZipError::None) {
        m_error = error;
        setErrorString(text);
    }
    m_file.reset();
    m_finished = true;
    return -1;
}

bool ZipMemberDevice::open(OpenMode mode)
{
    // Text, Append and the write modes are refused: the counts below hold for raw bytes read from
    // front to back.
    if (isOpen() || (mode & ~(QIODevice::ReadOnly | QIODevice::Unbuffered)) != QIODevice::NotOpen
        || !(mode & QIODevice::ReadOnly)) {
        setErrorString(ZipArchiveText::tr("A member of an archive is only read."));
        return false;
    }
    m_error = ZipError::None;
    m_inflated = 0;
    m_declared = 0;
    m_finished = false;
    const QString archive = nativeName(m_reader.archive());
    if (!m_reader.isOpen()) {
        fail(ZipError::Unreadable, archiveMessage(ZipError::Unreadable, m_reader.archive(), ZipArchiveText::tr("it is not open")));
        return false;
    }
    const int index = m_reader.indexOf(m_name);
    if (index < 0) {
        fail(ZipError::NotFound, ZipArchiveText::tr("The file %1 holds no entry %2.").arg(archive, m_name));
        return false;
    }
    const ZipEntryInfo &entry = m_reader.entries().at(index);
    m_entryName = entry.name;
    if (entry.link) {
        fail(ZipError::UnsafeName, ZipArchiveText::tr("The entry %1 of %2 is a link, which is never read.").arg(entry.name, archive));
        return false;
    }
    m_declared = entry.size;
    if (m_declared > m_cap) {
        fail(ZipError::TooLarge, ZipArchiveText::tr("The entry %1 of %2 unpacks to %3 bytes, more than the %4 bytes read from one entry.")
                                     .arg(entry.name, archive)
                                     .arg(m_declared)
                                     .arg(m_cap));
        return false;
    }
    ZipReader::EntryHandle file = m_reader.openEntry(index);
    if (!file) {
        fail(m_reader.error(), m_reader.errorString());
        return false;
    }
    m_file.reset(file.release());
    // Without Unbuffered, QIODevice would read ahead into a buffer of its own, and inflated()
    // would run ahead of what the caller got.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void ZipMemberDevice::close()
{
    m_file.reset();
    QIODevice::close();
}

qint64 ZipMemberDevice::size() const
{
    return isOpen() ? m_declared : 0;
}

bool ZipMemberDevice::atEnd() const
{
    return !isOpen() || m_finished;
}

qint64 ZipMemberDevice::readData(char *data, qint64 maxSize)
{
    if (m_finished || !m_file)
        return m_error == ZipError::None ? 0 : -1;
    const QString entry = m_entryName;
    const QString archive = nativeName(m_reader.archive());
    // Never more than one byte past what the member may hold: that byte shows the lie or the excess,
    // and is not handed out.
    const qint64 limit = std::min(m_declared, m_cap);
    // With 10 bytes declared and 8 read, at most 3 are asked for: 2 that may come and 1 that must
    // not. With all 10 read, 1 is still asked for, which brings libzip to the end of the data,
    // where it compares the checksum.
    const qint64 wanted = std::min(maxSize, limit - m_inflated + 1);
    const zip_int64_t got = zip_fread(m_file.get(), data, zip_uint64_t(std::max<qint64>(wanted, 0)));
    if (got < 0)
        return fail(ZipError::Damaged,
                    ZipArchiveText::tr("The entry %1 of %2 is damaged: %3").arg(entry, archive, libzipEntryText(m_file.get())));
    if (m_inflated + got > limit) {
        if (m_inflated + got > m_declared)
            return fail(ZipError::Damaged, ZipArchiveText::tr("The entry %1 of %2 is damaged: %3")
                                               .arg(entry, archive, ZipArchiveText::tr("it is longer than declared")));
        return fail(ZipError::TooLarge, ZipArchiveText::tr("The entry %1 of %2 unpacks to more than the %3 bytes read from one entry.")
                                            .arg(entry, archive)
                                            .arg(m_cap));
    }
    m_inflated += got;
    // A caller that asks for 0 bytes also gets 0, which says nothing about the end; hence the test
    // of wanted.
    if (got == 0 && wanted > 0) {
        if (m_inflated != m_declared)
            return fail(ZipError::Damaged, ZipArchiveText::tr("The entry %1 of %2 is damaged: %3")
                                               .arg(entry, archive, ZipArchiveText::tr("it is shorter than declared")));
        m_finished = true;
        m_file.reset();
    }
    return got;
}

qint64 ZipMemberDevice::writeData(const char *, qint64)
{
    return -1;
}

bool ReadZipMember(ZipReader &reader, const QString &name, qint64 cap, QByteArray *data, QString *error,
                   ZipError *kind)
{
    Q_ASSERT(data);
    data->clear();
    ZipMemberDevice member(reader, name, cap);
    const auto failed = [&] {
        // Drops the part already read, so that a failure does not leave a cut-off member with the
        // caller.
        data->clear();
        if (error)
            *error = member.errorString();
        if (kind)
            *kind = member.error();
        return false;
    };
    if (!member.open(QIODevice::ReadOnly))
        return failed();
    // The declared size is the file's word: reserve no more than a modest amount up front.
    data->reserve(qsizetype(std::min<qint64>(member.size(), 16 * 1024 * 1024)));
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = member.read(buffer, sizeof buffer);
        if (got < 0)
            return failed();
        if (got == 0)
            break;   // every declared byte came, or the device said why not
        data->append(buffer, qsizetype(got));
    }
    if (kind)
        *kind = ZipError::None;
    return true;
}
