#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/import_support.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The Transana import: an XML database export (root element "Transana" as Transana writes it, or
// "TransanaData") becomes a project with one case per episode. Keyword groups and keywords become
// categories and codes, clip collections codes of the category "Collections"; every clip of an episode is
// coded with its keywords and its collection where its own transcript text is found in the episode's
// transcript (LocateClip); the clips that are not found stand, with their codings, in the episode's
// UNMATCHED document.

// The records of an export, each field as the export holds it (entities and character references
// resolved; TABs and line breaks removed from every field but the transcripts' RTF text, trimmed).
struct TransanaExport
{
    struct Episode { QString num, id, seriesNum, mediaFile; };
    struct Collection { QString num, id; };
    struct Keyword { QString group, keyword, definition; };
    struct ClipKeyword { QString episodeNum, clipNum, group, keyword, example; };
    struct Clip { QString episodeNum, sortOrder, num, mediaFile, id, collectNum, clipStart, clipStop; };
    struct Transcript { QString num, id, episodeNum, clipNum, rtfText; };

    QList<Episode> episodes;
    QList<Collection> collections;
    QList<Keyword> keywords;
    QList<ClipKeyword> clipKeywords;
    QList<Clip> clips;
    QList<Transcript> transcripts;
};

// Reads an export with QXmlStreamReader (no external entity is ever resolved). False with the reason: "This
// XML file is not a Transana file!" when the root element is neither "Transana" nor "TransanaData", the
// reader's message and line for a file that is not well-formed, and the sentence of CheckEntityExpansion
// (xml_guard.h) for a file whose declared entities expand past its budget.
[[nodiscard]] bool ReadTransanaExport(QIODevice *device, TransanaExport &data, QString *error);
[[nodiscard]] bool ReadTransanaExport(const QByteArray &xml, TransanaExport &data, QString *error);

// Where a clip's text stands in an episode transcript: text is the transcript's text with each paragraph
// end as a line feed (so that an index into it is a document position), clip the clip's text written the
// same way. Empty lines at the clip's start and end are left out. Tried in order, case aside, until one
// finds it: the whole clip text (the span is then what was found); its first line; the first 20
// characters of that line; the first line with control characters as blanks in the text with control
// characters as blanks. The span then starts there and is as long as the clip, the start moved onto the
// first line's beginning where it is within 200 characters, and lengthened a character at a time (at
// most 50) until its cleaned text is as long as the clip's. A span from -1 when the clip is not found.
struct ClipSpan
{
    int from = -1;
    int to = -1;
    bool found() const { return from >= 0; }
    bool operator==(const ClipSpan &other) const = default;
};
ClipSpan LocateClip(const QString &text, const QString &clip);
// The clip's text as LocateClip looks for it: the lines without the empty ones at its start and end.
QString TrimmedClipText(const QString &clip);

// Builds the new project's member files in workFolder from the export. What could not be placed (clips
// not found in their episode, clips without an episode or with a start that is no number) is listed in
// the outcome's notes. Shows progress with Stop; a stopped or failed import leaves no member file.
ImportOutcome ImportTransana(const QString &file, const QString &workFolder, const OutsideImportOptions &options);
