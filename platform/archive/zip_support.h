#pragma once

// Pieces the reader, the extractor and the writer share; not for use outside platform/archive.

#include "platform/archive/zip_types.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QString>

#include <zip.h>

#include <algorithm>

namespace ZipSupport {

// Calls the progress callback at most once per interval and remembers when it asked to stop.
class ProgressGate
{
public:
    ProgressGate(const ZipProgress &callback, std::chrono::milliseconds interval)
        : m_callback(callback), m_interval(interval.count())
    {
        m_timer.start();
    }

    // Reports fraction (0-1) when the interval has passed; returns false once a stop was asked.
    bool update(double fraction)
    {
        if (m_stopped || !m_callback)
            return !m_stopped;
        if (m_timer.elapsed() < m_interval)
            return true;
        const int percent = std::clamp(int(fraction * 100.0), 0, 100);
        if (!m_callback(percent))
            m_stopped = true;
        m_timer.restart();
        return !m_stopped;
    }

    bool stopped() const { return m_stopped; }

private:
    ZipProgress m_callback;
    qint64 m_interval;
    QElapsedTimer m_timer;
    bool m_stopped = false;
};

struct ZipArchiveText
{
    Q_DECLARE_TR_FUNCTIONS(ZipArchive)
};

inline QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The kind of problem a libzip error code stands for. libzip reports some damage as "no such file" (a
// local header announcing a 64-bit size without the field that holds it); every caller has found the file
// there before asking libzip, so that code means damage, never a missing file.
inline ZipError kindOf(int libzipError)
{
    switch (libzipError) {
    case ZIP_ER_OK:
        return ZipError::None;
    case ZIP_ER_OPEN:
        return ZipError::Unreadable;
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
        return ZipError::BadPassword;
    case ZIP_ER_CANCELLED:
        return ZipError::Cancelled;
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE:
    case ZIP_ER_RDONLY:
        return ZipError::WriteFailed;
    default:
        return ZipError::Damaged;
    }
}

inline QString libzipText(int libzipError)
{
    if (libzipError == ZIP_ER_NOENT) // see kindOf
        return ZipArchiveText::tr("an entry's header disagrees with the archive's directory");
    zip_error_t error;
    zip_error_init_with_code(&error, libzipError);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// libzip's own words for the error of an open entry, with the reason zlib gave when there is one; never a
// text that ends on a bare colon.
inline QString libzipEntryText(zip_file_t *file)
{
    QString text = QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(file))).trimmed();
    while (text.endsWith(u':'))
        text.chop(1);
    return text;
}

// The message for an archive that cannot be used as a whole.
inline QString archiveMessage(ZipError kind, const QString &archive, const QString &detail = {})
{
    const QString name = nativeName(archive);
    switch (kind) {
    case ZipError::NotFound:
        return ZipArchiveText::tr("The file %1 does not exist.").arg(name);
    case ZipError::Unreadable:
        return ZipArchiveText::tr("The file %1 cannot be read: %2").arg(name, detail);
    case ZipError::BadPassword:
        return ZipArchiveText::tr("The file %1 is protected by a password this program does not know.").arg(name);
    case ZipError::Cancelled:
        return ZipArchiveText::tr("Stopped before %1 was finished.").arg(name);
    case ZipError::WriteFailed:
        return ZipArchiveText::tr("The file %1 could not be written: %2").arg(name, detail);
    case ZipError::UnsafeName:
    case ZipError::Damaged:
    case ZipError::TooLarge:
    case ZipError::None:
        break;
    }
    if (detail.isEmpty())
        return ZipArchiveText::tr("The file %1 is damaged or is not a ZIP archive.").arg(name);
    return ZipArchiveText::tr("The file %1 is damaged or is not a ZIP archive: %2").arg(name, detail);
}

} // namespace ZipSupport
