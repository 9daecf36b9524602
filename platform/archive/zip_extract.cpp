/*
 * Turns the names of archive entries into relative paths that stay below a target folder, and
 * looks for files and links standing where folders are needed. ZipReader::extract uses both checks
 * while it plans. The ExtractArchive functions open a reader of their own, hand over to its
 * extract and let it go on return; the shorter one fills the options for the longer.
 */
#include "platform/archive/zip_extract.h"

#include "platform/archive/zip_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

struct ZipExtractText
{
    Q_DECLARE_TR_FUNCTIONS(ZipArchive)
};

} // namespace

QString SafeEntryPath(const QString &entryName, bool allowFolders)
{
    QString name = entryName;
    // Backslashes are turned first, so that "a\..\b" is split like "a/../b" and refused for its
    // ".." part.
    name.replace(u'\\', u'/');
    if (name.isEmpty() || name.startsWith(u'/'))
        return QString();
    if (name.size() >= 2 && name.at(1) == u':')
        return QString();
    // Empty parts drop out: "a//b/" becomes "a/b", so the trailing slash that marks a folder entry
    // is lost here.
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

QString FolderClash(const QString &root, const QString &folderPath, const QHash<QString, QString> &archiveFiles)
{
    QString prefix;
    for (const QString &part : folderPath.split(u'/', Qt::SkipEmptyParts)) {
        prefix = prefix.isEmpty() ? part : prefix + u'/' + part;
        const auto file = archiveFiles.constFind(prefix.toCaseFolded());
        if (file != archiveFiles.constEnd())
            return ZipExtractText::tr("the archive also holds a file %1, where this entry needs a folder of that name.").arg(*file);
        const QFileInfo info(root + u'/' + prefix);
        // Asked before exists(), which follows a link and is false for one whose target is gone.
        if (info.isSymLink())
            return ZipExtractText::tr("%1 is a link, where this entry needs a folder.").arg(QDir::toNativeSeparators(info.filePath()));
        if (info.exists() && !info.isDir())
            return ZipExtractText::tr("%1 is a file, where this entry needs a folder of that name.").arg(QDir::toNativeSeparators(info.filePath()));
    }
    return QString();
}

ExtractResult ExtractArchive(const QString &archive, const QString &folder, const ExtractOptions &options)
{
    ZipReader reader;
    if (!reader.open(archive, options.password)) {
        // opened stays false, which tells this failure from one met while extracting.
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
