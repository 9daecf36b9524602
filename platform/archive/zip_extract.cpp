#include "platform/archive/zip_extract.h"

#include "platform/archive/zip_reader.h"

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

ExtractResult ExtractArchive(const QString &archive, const QString &folder, const ExtractOptions &options)
{
    ZipReader reader;
    if (!reader.open(archive, options.password)) {
        ExtractResult result;
        result.code = reader.error();
        result.error = reader.errorString();
        return result;
    }
    return reader.extract(folder, options);
}

ExtractResult ExtractArchive(const QString &archive, const QString &folder, bool overwrite,
                             const QByteArray &password)
{
    ExtractOptions options;
    options.password = password;
    options.overwrite = overwrite;
    options.allowFolders = true;
    return ExtractArchive(archive, folder, options);
}
