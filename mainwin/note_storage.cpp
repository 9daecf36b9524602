/*
 * Loads and stores the one note of a project, and the bounds of the window that shows it. Loading
 * asks the side table first and searches the case table's folder for an old note file only when
 * the table has no row. It then hands back the bytes with a flag telling the caller to store them.
 * The choices themselves take plain flags, apart from the table and file access around them.
 */
#include "mainwin/note_storage.h"

#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString Options = u"OPTIONS"_s;
const QString NoteWidth = u"Note Width"_s;
const QString NoteHeight = u"Note Height"_s;
const QString NoteTop = u"Note Top"_s;
const QString NoteLeft = u"Note Left"_s;

// A legacy note file is read whole: one from a broken or hostile folder may not take all memory.
constexpr qint64 kLargestNoteFile = 64 * 1024 * 1024;

// A successful locate leaves the table on the note's row, and LoadProjectNote reads "Content" from
// that current row, so nothing may move the table in between.
bool noteRowExists()
{
    if (!DM || !DM->MiscTable.isOpen())
        return false;
    // A filter could hide the row, and the project would then seem to have no note. The filter is
    // not put back afterwards.
    if (DM->MiscTable.isFiltered() && !DM->MiscTable.clearFilter())
        return false;
    return DM->MiscTable.locate(u"Type"_s, qint64(MiscTypeNotes));
}

} // namespace

NoteSource DecideNoteSource(bool rowExists, bool legacyFileExists)
{
    if (rowExists)
        return NoteSource::Row;
    return legacyFileExists ? NoteSource::LegacyFile : NoteSource::Empty;
}

QString LegacyNoteFile(const QString &dataFile)
{
    if (dataFile.isEmpty())
        return QString();
    const QFileInfo table(dataFile);
    const QString wanted = table.completeBaseName() + u".NOTE"_s;
    const QDir folder = table.absoluteDir();
    // The names are compared one by one because a direct lookup would miss "Study.note" on a
    // case-sensitive file system. Only the last extension is replaced: "a.b.dbf" looks for
    // "a.b.NOTE".
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString &name : files) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

LoadedNote LoadProjectNote()
{
    LoadedNote note;
    const bool row = noteRowExists();
    const QString legacy = row ? QString() : LegacyNoteFile(DataFile);
    note.source = DecideNoteSource(row, !legacy.isEmpty());
    switch (note.source) {
    case NoteSource::Row:
        // The row's text is RTF, which is 7-bit.
        note.content = DM->MiscTable.asString(u"Content"_s).toLatin1();
        break;
    case NoteSource::LegacyFile: {
        QFile file(legacy);
        if (file.size() <= kLargestNoteFile && file.open(QIODevice::ReadOnly))
            note.content = file.readAll();
        note.takeOver = true;
        break;
    }
    case NoteSource::Empty:
        note.takeOver = true;
        break;
    }
    return note;
}

bool StoreProjectNote(const QByteArray &rtf, QString *error)
{
    if (!DM) {
        if (error)
            *error = QCoreApplication::translate("TKeepNote", "No project is open.");
        return false;
    }
    // Latin-1 maps each byte to one character and mirrors the toLatin1 of loading, so the bytes
    // come back unchanged.
    return DM->StoreMiscData(MiscTypeNotes, QString::fromLatin1(rtf), error);
}

bool NoteNeedsStoring(bool textChanged, bool takeOver)
{
    return textChanged || takeOver;
}

std::optional<QRect> ReadNoteGeometry()
{
    bool ok[4] = {};
    const int width = ReadProjectSetting(Options, NoteWidth).toInt(&ok[0]);
    const int height = ReadProjectSetting(Options, NoteHeight).toInt(&ok[1]);
    const int top = ReadProjectSetting(Options, NoteTop).toInt(&ok[2]);
    const int left = ReadProjectSetting(Options, NoteLeft).toInt(&ok[3]);
    // One missing or unreadable value rejects all four. Top and left may be negative, as on a
    // screen left of the main one.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || width <= 0 || height <= 0)
        return std::nullopt;
    return QRect(left, top, width, height);
}

bool WriteNoteGeometry(const QRect &bounds, const QRect &shownWith)
{
    if (bounds == shownWith)
        return false;
    bool written = WriteProjectSetting(Options, NoteWidth, QString::number(bounds.width()));
    // The call stands before "&& written" so that each value is still written after an earlier one
    // failed.
    written = WriteProjectSetting(Options, NoteHeight, QString::number(bounds.height())) && written;
    written = WriteProjectSetting(Options, NoteTop, QString::number(bounds.top())) && written;
    written = WriteProjectSetting(Options, NoteLeft, QString::number(bounds.left())) && written;
    return written;
}
