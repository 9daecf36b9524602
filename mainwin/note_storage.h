#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>

// The project notes: one rich-text note per project, kept in the side database as the misc data row
// of type 2. Older projects kept it in a ".NOTE" file beside the case table; that file is taken over
// the first time the notes are opened. No widget is involved: the notes window loads and stores
// through these routines.

// Where the note shown comes from.
enum class NoteSource { Row, LegacyFile, Empty };

// The note's row wins; without it the legacy file; without both an empty note.
NoteSource DecideNoteSource(bool rowExists, bool legacyFileExists);

// The legacy note file of a case table: the table's path with the extension ".NOTE", in any letter
// case; '' when no such file exists.
QString LegacyNoteFile(const QString &dataFile);

// What the notes window loads.
struct LoadedNote
{
    NoteSource source = NoteSource::Empty;
    QByteArray content;   // RTF (or the legacy file's text); empty for an empty note
    // The note came from the legacy file or there was no row: it is stored once it is shown, so that
    // the row exists from now on.
    bool takeOver = false;
};

// Reads the open project's note (row, else legacy file, else empty).
LoadedNote LoadProjectNote();
// Stores the note as the row of type 2 (posting it marks the project modified). False with the reason
// when the side database refused.
[[nodiscard]] bool StoreProjectNote(const QByteArray &rtf, QString *error = nullptr);

// Hiding the window stores the note only when its text changed since it was shown or it was taken
// over: an unchanged note leaves the project unmodified.
bool NoteNeedsStoring(bool textChanged, bool takeOver);

// The window's bounds kept per project ([OPTIONS] "Note Width", "Note Height", "Note Top",
// "Note Left"); nothing when the project keeps none or they are no numbers.
std::optional<QRect> ReadNoteGeometry();
// Writes the bounds when they differ from those the window was shown with. True when written.
bool WriteNoteGeometry(const QRect &bounds, const QRect &shownWith);
