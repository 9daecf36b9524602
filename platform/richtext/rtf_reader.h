#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string_view>

class QTextDocument;

// What reading an RTF text gave. A read that is not complete gave a document that differs from what
// the RTF text holds: a caller that shows it for editing must say so and must not save it over the
// stored text unless the user chooses to, or the part that could not be read is lost for good.
struct RtfReadResult {
    bool ok = false;         // the text was RTF; the document holds what could be read
    bool complete = false;   // the document holds the whole text: groups balanced, escapes valid,
                             // nothing cut short, nothing left out that the reader could not place
    QStringList problems;    // every kind of loss met, once each, in the order met; empty when complete
    QString message;         // the problems, one a line (or why ok is false); empty when complete
};

// Returns whether the bytes start as RTF does ("{\rtf", leading blanks allowed).
bool LooksLikeRtf(const QByteArray &bytes);

// Replaces the document's content with the RTF text: fonts, colours, character and paragraph
// formatting, tables, pictures, hidden text, hyperlink fields and bookmarks. "\'hh" reads through the
// code page of the font in use ("\fcharset"), else the document's ("\ansicpg"). Broken or hostile
// input gives the text that could be read, and the result says what was lost (complete false, with
// problems and message):
//   - a closing brace too many does not end the reading: the text after it is read on in the
//     document's formatting, as other readers do, and the result says the formatting there may be
//     wrong; text after the last closing brace is read on the same way (line breaks and NULs there
//     are not text, and a brace too many with nothing after it loses nothing);
//   - a text that ends inside a group, a control word or binary data, a broken "\'" escape, groups
//     nested too deeply, and a table row with more cells than a table may have are each reported.
// The reader never loops, its memory stays bounded by the input's size and its time is linear in it,
// tables included (each table is put into the document in one go when it ends). Text that is not RTF
// leaves the document unchanged and gives ok false. No widget is needed; the document's undo history
// is cleared.
[[nodiscard]] RtfReadResult ReadRtf(const QByteArray &rtf, QTextDocument *document);

// Whether a control word opens a destination whose text the reader passes over ("\footnote",
// "\header", "\info", ...).
bool RtfSkippedDestination(std::string_view word);
// The character a control word stands for ("\tab", "\emdash", "\lquote", ...); 0 for the other words.
char16_t RtfCharacterWord(std::string_view word);

// RTF held in a string: characters up to U+00FF stand for their byte, characters of Windows-1252 for
// that code page's byte, others are read as the characters they are.
QByteArray RtfBytesFromString(const QString &rtf);
