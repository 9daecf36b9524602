#include "platform/archive/zip_extract.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <memory>

QString SafeEntryPath(const QString &entryName, bool allowFolders)
{
    QString name = entryName;
    name.replace(u'\\', u'/');
    if (name.isEmpty() || name.startsWith(u'/'))
        return QString();
    if (name.size() >= 2 && name.at(1) == u':')
        return QString();
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    for (const QString &part : parts) {
        if (part == u".." || part == u"." || part.contains(QChar(0)))
            return QString();
    }
    if (!allowFolders && parts.size() > 1)
        return QString();
    return parts.join(u'/');
}

namespace {

struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct ZipFileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// True when path, once its folders exist, still lies inside root (no symbolic link leads out).
bool staysInside(const QString &root, const QString &path)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalParent = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonicalParent.isEmpty())
        return false;
    return canonicalParent == canonicalRoot || canonicalParent.startsWith(canonicalRoot + u'/');
}

} // namespace

ExtractResult ExtractArchive(const QString &archive, const QString &folder, bool overwrite,
                             const QByteArray &password)
{
    ExtractResult result;
    int errorCode = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &errorCode));
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        result.error = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return result;
    }
    result.opened = true;
    if (!password.isEmpty())
        zip_set_default_password(zip.get(), password.constData());
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("cannot create %1").arg(folder);
        return result;
    }
    const QString root = QDir(folder).absolutePath();
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *rawName = zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString entryName = rawName ? QString::fromUtf8(rawName) : QString();
        const bool isFolder = entryName.endsWith(u'/') || entryName.endsWith(u'\\');
        const QString relative = SafeEntryPath(entryName, true);
        if (relative.isEmpty()) {
            ++result.refused;
            if (result.error.isEmpty())
                result.error = QStringLiteral("unsafe entry name: %1").arg(entryName);
            continue;
        }
        const QString target = root + u'/' + relative;
        if (isFolder) {
            QDir().mkpath(target);
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).path()) || !staysInside(root, target)) {
            ++result.refused;
            if (result.error.isEmpty())
                result.error = QStringLiteral("entry leads outside the folder: %1").arg(entryName);
            continue;
        }
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink()) {
            if (!overwrite || existing.isSymLink() || existing.isDir()) {
                ++result.skipped;
                continue;
            }
        }
        std::unique_ptr<zip_file_t, ZipFileCloser> entry(zip_fopen_index(zip.get(), zip_uint64_t(i), 0));
        QSaveFile out(target);
        bool ok = entry && out.open(QIODevice::WriteOnly);
        char buffer[64 * 1024];
        while (ok) {
            const zip_int64_t n = zip_fread(entry.get(), buffer, sizeof buffer);
            if (n < 0)
                ok = false;
            else if (n == 0)
                break;
            else if (out.write(buffer, n) != n)
                ok = false;
        }
        if (ok && out.commit()) {
            ++result.written;
        } else {
            out.cancelWriting();
            ++result.refused;
            if (result.error.isEmpty())
                result.error = entry ? QStringLiteral("cannot extract %1").arg(entryName)
                                     : QString::fromLocal8Bit(zip_strerror(zip.get()));
        }
    }
    return result;
}
