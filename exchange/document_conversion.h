#pragma once

#include <QString>

class QTextDocument;

// Reads a document file into a document, converted by its extension: RTF, plain text (TXT) and HTML
// (HTM, HTML). With removeFormatting only the text is kept, with removePictures the pictures go.
// Returns true when text resulted; the document is left empty when the file could not be read or is
// of a kind this build does not convert.
bool ConvertDocumentFile(QTextDocument *document, const QString &fileName, bool removeFormatting, bool removePictures);

// True when ConvertDocumentFile reads files of that name's kind.
bool CanConvertDocumentFile(const QString &fileName);
