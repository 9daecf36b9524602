#pragma once

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

// Writes the document as RTF (7-bit bytes, code page 1252 declared). Every bookmark appears exactly
// as {\*\bkmkstart NAME} ... {\*\bkmkend NAME}: one blank after the control word, the name escaped
// as RtfEscapedName gives it and never broken over lines. Hyperlinks become HYPERLINK fields, hidden
// text {\v ...}, pictures \pict groups (PNG and JPEG as they were read, others exactly as read).
// Objects left without their partner are not written. Needs no widget.
QByteArray WriteRtf(const QTextDocument *document);
// Writes the cursor's selection as a document of its own.
QByteArray WriteRtfSelection(const QTextCursor &cursor);

// Returns a name as it stands in the RTF: "\", "{" and "}" escaped by a backslash, characters below
// U+0020 and those of Windows-1252 above 127 as \'hh (U+00A6 is \'a6, U+2020 is \'86), all others
// above 127 as \uN? with N the signed 16-bit code. Stored RTF can be searched for
// "{\*\bkmkstart " + RtfEscapedName(name) + "}".
QByteArray RtfEscapedName(const QString &name);
