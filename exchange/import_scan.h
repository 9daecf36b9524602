#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>

// What the import's options and folder search decide without windows: which options the chosen files
// call for, and which files of a folder tree match the chosen types.

// What the chosen files hold (recomputed each time the options dialog activates).
struct ImportFileInfo
{
    bool HasPictures = false;
    bool HasJpeg = false;
    bool HasDocuments = false;
    bool HasFormattedDocuments = false;   // a document that is neither plain text nor a transcript
    bool HasGeodata = false;
    bool HasRating = false;
    // The longest text found per picture metadata item, in characters.
    int Author = 0, Title = 0, Comments = 0, Subject = 0, CameraMake = 0, CameraModel = 0, Tags = 0;
};

// Reads one picture's metadata: first (file) says whether it could be read, then each item by name.
struct PictureInfoSource
{
    std::function<bool(const QString &file)> read;
    std::function<QString(const QString &item)> item;
};
// The program's picture metadata reader (libexiv2, exchange/import/picture_metadata.h).
PictureInfoSource DefaultPictureInfoSource();
// One metadata item of the picture read last by the program's reader; empty when it has none.
QString GetJPegData(const QString &item);

bool IsImportPicture(const QString &fileName);
ImportFileInfo CheckFileInfo(const QStringList &files, const PictureInfoSource &source = DefaultPictureInfoSource());

// The file types of the folder search, in the order of the dialog's boxes.
struct ScanTypes
{
    bool text = true, word = false, rtf = false, html = false, pdf = false, powerPoint = false, epub = false,
         openOffice = false;
};
// "." followed by each chosen extension with its dot and a closing "." (".txt.doc.docx." ...).
QString ScanExtensionsFor(const ScanTypes &types);
// True when the file's extension is exactly one of scanExtensions' (any letter case); a file without
// extension never matches.
bool MatchesScanExtensions(const QString &fileName, const QString &scanExtensions);

// Progress of a running scan, read by the window while another thread scans.
struct ScanProgress
{
    std::atomic<int> found{0};
    std::atomic<bool> stop{false};

    // The folder being searched, relative to the chosen one (at most 255 characters).
    QString currentFolder() const
    {
        const std::lock_guard lock(m_mutex);
        return m_current;
    }
    void setCurrentFolder(const QString &folder)
    {
        const std::lock_guard lock(m_mutex);
        m_current = folder.left(255);
    }

private:
    mutable std::mutex m_mutex;
    QString m_current;
};

// The files below folder whose extension matches, folder by folder (each folder's files by name, then
// its sub-folders by name). No directory link is followed, a folder reached twice is scanned once, a
// folder that cannot be listed is skipped. Stops early, keeping what it found, when progress->stop is set.
QStringList ScanFolder(const QString &folder, const QString &scanExtensions, bool subfolders,
                       ScanProgress *progress = nullptr);
