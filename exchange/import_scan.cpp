/*
 * Finds out what the files chosen for an import hold and which files of a folder tree match the
 * chosen types. CheckFileInfo goes through the list once, asks a metadata source about each JPEG
 * and keeps flags and the longest text lengths. For the folder search the chosen types become one
 * dotted string, which is split back into a lower-case set and compared with each file name while
 * a stack of pending folders is worked off. A scan reports through the ScanProgress object it is
 * given and checks the same object for a stop.
 */
#include "exchange/import_scan.h"

#include "exchange/document_conversion.h"
#include "exchange/import/picture_metadata.h"
#include "store/data_library.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <memory>

using namespace Qt::StringLiterals;

// Both functions share one PictureMetadata, which lives as long as either of them or a copy. A
// read fills it and item looks into it, so item answers for the picture read last.
PictureInfoSource DefaultPictureInfoSource()
{
    auto current = std::make_shared<PictureMetadata>();
    return PictureInfoSource{[current](const QString &file) { return ReadPictureMetadata(file, current.get()); },
                             [current](const QString &item) { return current->item(item); }};
}

QString GetJPegData(const QString &item)
{
    return NrDataGetImageInfo(item);
}

bool IsImportPicture(const QString &fileName)
{
    // Goes by the extension alone, in any letter case; the file is not opened.
    static const QStringList pictures{u"jpg"_s, u"jpeg"_s, u"png"_s, u"bmp"_s, u"gif"_s, u"wmf"_s};
    return pictures.contains(QFileInfo(fileName).suffix().toLower());
}

ImportFileInfo CheckFileInfo(const QStringList &files, const PictureInfoSource &source)
{
    ImportFileInfo info;
    for (const QString &file : files) {
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (!IsImportPicture(file)) {
            if (CanConvertDocumentFile(file)) {
                info.HasDocuments = true;
                if (suffix != u"txt"_s && suffix != u"trs"_s)
                    info.HasFormattedDocuments = true;
            }
            continue;
        }
        info.HasPictures = true;
        if (suffix != u"jpg"_s && suffix != u"jpeg"_s)
            continue;
        info.HasJpeg = true;
        // A JPEG whose metadata cannot be read still counts as a picture and a JPEG; it only adds
        // no lengths and no flags.
        if (!source.read || !source.item || !source.read(file))
            continue;
        const std::pair<const char16_t *, int *> items[] = {
            {u"Author", &info.Author},           {u"Title", &info.Title},           {u"Comments", &info.Comments},
            {u"Subject", &info.Subject},         {u"Camera Make", &info.CameraMake},
            {u"Camera Model", &info.CameraModel}, {u"Tags", &info.Tags}};
        // Keeps the maximum over all files: authors of 4 and 11 characters give 11, and an item
        // that no picture has stays 0.
        for (const auto &[name, longest] : items)
            *longest = std::max(*longest, int(source.item(QString::fromUtf16(name)).size()));
        if (!source.item(u"Longitude"_s).isEmpty())
            info.HasGeodata = true;
        if (!source.item(u"Rating"_s).isEmpty())
            info.HasRating = true;
    }
    return info;
}

QString ScanExtensionsFor(const ScanTypes &types)
{
    // Text and Word together give "..txt.doc.docx.", and no type at all gives "..".
    QString text = u"."_s;
    if (types.text)
        text += u".txt"_s;
    if (types.word)
        text += u".doc.docx"_s;
    if (types.rtf)
        text += u".rtf"_s;
    if (types.html)
        text += u".htm.html"_s;
    if (types.pdf)
        text += u".pdf"_s;
    if (types.powerPoint)
        text += u".ppt.pptx"_s;
    if (types.epub)
        text += u".epub"_s;
    if (types.openOffice)
        text += u".odt"_s;
    return text + u'.';
}

namespace {

QSet<QString> extensionSet(const QString &scanExtensions)
{
    // Splitting "..txt.doc.docx." leaves txt, doc and docx; the empty parts between neighbouring
    // dots are dropped, so a name without an extension cannot match one.
    QSet<QString> set;
    for (const QString &part : scanExtensions.split(u'.', Qt::SkipEmptyParts))
        set.insert(part.toLower());
    return set;
}

bool matches(const QString &fileName, const QSet<QString> &extensions)
{
    // The last dot counts: "a.tar.gz" has the extension gz, ".txt" has txt, and "name." has none.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot == fileName.size() - 1)
        return false;
    return extensions.contains(fileName.mid(dot + 1).toLower());
}

} // namespace

bool MatchesScanExtensions(const QString &fileName, const QString &scanExtensions)
{
    // The folder part is cut off first, so a dot in a folder's name is not taken for the start of
    // an extension.
    return matches(QFileInfo(fileName).fileName(), extensionSet(scanExtensions));
}

QStringList ScanFolder(const QString &folder, const QString &scanExtensions, bool subfolders, ScanProgress *progress)
{
    QStringList found;
    const QSet<QString> extensions = extensionSet(scanExtensions);
    QSet<QString> visited;
    const QString base = QDir(folder).absolutePath();
    QStringList pending{base};
    while (!pending.isEmpty()) {
        // Asked once per folder, so a folder already begun is still listed to its end.
        if (progress && progress->stop.load())
            break;
        const QString current = pending.takeLast();
        // The canonical path has its links resolved, so one folder reached by two paths is
        // recognised. It is empty for a folder that no longer exists, which is then skipped.
        const QString canonical = QFileInfo(current).canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical))
            continue;
        visited.insert(canonical);
        const QDir dir(current);
        // With the base /data/in, the folder /data/in/a/b is reported as a/b and the base itself
        // as an empty text.
        if (progress)
            progress->setCurrentFolder(current.mid(base.size() + 1));
        if (!dir.isReadable())
            continue;
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                              QDir::Name | QDir::DirsLast);
        QStringList children;
        for (const QFileInfo &entry : entries) {
            if (entry.isDir()) {
                // Linked folders are left out here, which keeps the scan inside the tree and out
                // of loops.
                if (subfolders && !entry.isSymLink())
                    children.append(entry.absoluteFilePath());
                continue;
            }
            if (matches(entry.fileName(), extensions)) {
                found.append(entry.absoluteFilePath());
                if (progress)
                    progress->found.store(int(found.size()));
            }
        }
        // Taken from the end: the first sub-folder is scanned next.
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            pending.append(*it);
    }
    return found;
}
