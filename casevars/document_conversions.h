#pragma once

#include "casevars/variable_transform.h"

#include <QByteArray>
#include <QString>

#include <functional>

class VariablesWindow;

// Documents and texts: "Document -> String" and "Filename -> Document".

// The plain text of a stored document: its RTF read as plain text, link markup removed, control
// characters as blanks, trimmed.
QString DocumentPlainText(const QString &stored);
// The length of the longest plain text over all cases of the document variable, 1 to 1000; the scan stops
// once 1000 is reached.
int LongestDocumentText(const QString &name);

struct DocToStringRequest
{
    QString source;
    bool overwrite = false;
    QString newName;
    int length = 0;                    // 0: the longest text (at most 1000)
};
// Stores the first length characters of each document's plain text in a string variable as wide as its
// longest UTF-8 value.
TransformOutcome DocumentToString(VariablesWindow &window, const DocToStringRequest &request,
                                  QString *error = nullptr);

using FileExists = std::function<bool(const QString &path)>;
// A document file of a known type (.DOCX .DOC .TXT .PDF .HTM .HTML .RTF, or no extension) that exists as
// named or in the folder of projectFile; found gets the path. exists defaults to the file system.
bool IsExistingDocumentFile(const QString &text, const QString &projectFile, QString *found = nullptr,
                            const FileExists &exists = {});

// Converts a document file into the bytes stored in a document variable; false when it gives no text.
using DocumentConverter = std::function<bool(const QString &file, QByteArray *document)>;

struct FilenameToDocumentResult
{
    TransformOutcome outcome = TransformOutcome::Failed;
    int converted = 0;
    QStringList failed;                // files named by cases that did not convert (the case keeps its own)
};
// Reads the document file each case's text names into the document variable target (made when missing).
// A file that does not convert leaves the case's document as it was.
FilenameToDocumentResult FilenameToDocument(VariablesWindow &window, const QString &source, const QString &target,
                                            const DocumentConverter &convert, QString *error = nullptr);
// '' when target may receive documents; else "Invalid variable name" or "Cannot store documents in
// variable %s".
QString CheckDocumentTarget(const QString &target);
