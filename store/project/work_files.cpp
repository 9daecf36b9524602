#include "store/project/work_files.h"

#include "store/folders.h"
#include "store/text/utf8_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

struct Note
{
    QString file;
    QString restoreTo;
};

// The names noted by this run, by the working folder their notes are in. Background removals forget theirs
// from a worker thread.
QMutex s_mutex;
QHash<QString, QList<Note>> s_notes;

const QString NoteFileName = u"TesseraWorkFiles.json"_s;

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Writes folder's notes as they stand (the file goes when none is left). Called with s_mutex held.
bool writeNotes(const QString &folder)
{
    const QString file = WorkFilesNoteFile(folder);
    const QList<Note> notes = s_notes.value(folder);
    if (notes.isEmpty()) {
        s_notes.remove(folder);
        return !QFileInfo::exists(file) || QFile::remove(file);
    }
    QJsonArray list;
    for (const Note &note : notes) {
        QJsonObject entry{{u"file"_s, note.file}};
        if (!note.restoreTo.isEmpty())
            entry.insert(u"restoreTo"_s, note.restoreTo);
        list.append(entry);
    }
    return WriteFileAtomically(file, QJsonDocument(list).toJson());
}

void forget(const QString &folder, const QStringList &files)
{
    const QMutexLocker locker(&s_mutex);
    auto it = s_notes.find(folder);
    if (it == s_notes.end())
        return;
    it->removeIf([&files](const Note &note) { return files.contains(note.file); });
    if (!writeNotes(folder))
        qWarning("The notes of the work files in %s could not be written.", qPrintable(folder));
}

// The file and its companions (files of its folder whose name begins with its name and "."); returns those
// that were there.
QStringList removeWithCompanions(const QString &file)
{
    QStringList removed;
    const QFileInfo info(file);
    if (info.exists() && QFile::remove(file))
        removed.append(file);
    const QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + u'.';
    // Compared as text, not as a wildcard pattern: a project's name may hold "[" or "*".
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.startsWith(prefix) && QFile::remove(dir.filePath(entry)))
            removed.append(dir.filePath(entry));
    }
    return removed;
}

QString randomPart()
{
    static constexpr char16_t Alphabet[] = u"0123456789abcdefghijklmnopqrstuvwxyz";
    QString part;
    for (int i = 0; i < 10; ++i)
        part += QChar(Alphabet[QRandomGenerator::system()->bounded(36)]);
    return part;
}

} // namespace

QString WorkFilesNoteFile(const QString &workingFolder)
{
    return withSlash(workingFolder) + NoteFileName;
}

WorkFiles::~WorkFiles()
{
    if (m_names.isEmpty())
        return;
    for (const QString &name : std::as_const(m_names))
        (void)removeWithCompanions(name);   // gone already when the write ended well
    if (m_noted)
        forget(m_folder, m_names);
}

QString WorkFiles::add(const QString &target, const QString &tag, const QString &restoreTo)
{
    const QString name = target + u'.' + tag + u'-' + randomPart();
    m_names.append(name);
    if (m_noted) {
        const QMutexLocker locker(&s_mutex);
        s_notes[m_folder].append({name, restoreTo});
        (void)writeNotes(m_folder);   // a note that fails leaves only what a crash could leave
    } else {
        m_pending.append({name, restoreTo});
    }
    return name;
}

bool WorkFiles::note()
{
    if (WorkingFolder.isEmpty() || m_pending.isEmpty())
        return true;
    const QMutexLocker locker(&s_mutex);
    m_folder = withSlash(WorkingFolder);
    for (const auto &[file, restoreTo] : std::as_const(m_pending))
        s_notes[m_folder].append({file, restoreTo});
    m_pending.clear();
    m_noted = true;
    const bool written = writeNotes(m_folder);
    if (!written)
        qWarning("The work files beside %s could not be noted in %s.", qPrintable(m_names.constLast()), qPrintable(m_folder));
    return written;
}

void WorkFiles::removeInBackground(const QString &file)
{
    if (!m_names.removeOne(file))
        return;
    const QString folder = m_folder;
    const bool noted = m_noted;
    QThreadPool::globalInstance()->start([file, folder, noted] {
        (void)removeWithCompanions(file);   // what stays is removed at the next start
        if (noted)
            forget(folder, {file});
    });
}

QStringList RemoveLeftoverWorkFiles(const QString &workingFolder)
{
    const QString folder = withSlash(workingFolder);
    if (workingFolder.isEmpty() || WorkingFolderHeldByOther(folder))
        return {};
    const QString noteFile = WorkFilesNoteFile(folder);
    QFile file(noteFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray list = QJsonDocument::fromJson(file.read(1024 * 1024)).array();
    file.close();
    QStringList active;   // this run's own writes under way are not leftovers
    {
        const QMutexLocker locker(&s_mutex);
        for (const Note &note : s_notes.value(folder))
            active.append(note.file);
    }
    QStringList done;
    for (const QJsonValue &value : list) {
        const QString name = value.toObject().value(u"file"_s).toString();
        if (active.contains(name))
            continue;
        const QString restoreTo = value.toObject().value(u"restoreTo"_s).toString();
        // Only a full path of a name this program makes: never a folder, never a name without its random part.
        static const QRegularExpression made(u"\\.[a-z]+-[0-9a-z]{10}$"_s);
        if (name.isEmpty() || QFileInfo(name).isRelative() || QFileInfo(name).isDir() || !made.match(name).hasMatch())
            continue;
        if (!restoreTo.isEmpty() && name.startsWith(restoreTo + u'.') && QFileInfo(name).isFile()
            && !QFileInfo::exists(restoreTo) && QFile::rename(name, restoreTo)) {
            done.append(restoreTo);
            continue;
        }
        done += removeWithCompanions(name);
    }
    {
        const QMutexLocker locker(&s_mutex);
        if (!writeNotes(folder))
            qWarning("The notes of the work files in %s could not be written.", qPrintable(folder));
    }
    return done;
}
