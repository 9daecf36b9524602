#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// What reading an RTF text gave.
struct RtfReadResult {
    bool ok = false;         // the text was RTF; the document holds what could be read
    bool complete = false;   // nothing was broken: groups balanced, escapes valid, nothing cut short
    QString message;         // what went wrong, empty when complete
};

// Returns whether the bytes start as RTF does ("{\rtf", leading blanks allowed).
bool LooksLikeRtf(const QByteArray &bytes);

// Replaces the document's content with the RTF text: fonts, colours, character and paragraph
// formatting, tables, pictures, hidden text, hyperlink fields and bookmarks. Broken or hostile input
// gives the text that could be read; the reader never loops and its memory stays bounded by the
// input's size. Text that is not RTF leaves the document unchanged and gives ok false. No widget is
// needed; the document's undo history is cleared.
[[nodiscard]] RtfReadResult ReadRtf(const QByteArray &rtf, QTextDocument *document);

// RTF held in a string: characters up to U+00FF stand for their byte, characters of Windows-1252 for
// that code page's byte, others are read as the characters they are.
QByteArray RtfBytesFromString(const QString &rtf);
