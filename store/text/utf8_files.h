#pragma once

#include <QString>
#include <QStringList>

// String lists kept as text files, one item a line. Files are written in UTF-8 with CR LF line ends
// (with the byte-order mark when asked for "UTF8"); files are read as UTF-8 with or without the mark,
// else as Windows-1252 (files of older versions). A file is replaced whole or not at all.

// Loads the lines of file into list (cleared first). False, with the list empty and error set, when the
// file cannot be read.
[[nodiscard]] bool LoadUtf8Strings(QStringList &list, const QString &file, QString *error = nullptr);
// Saves list to file; with encoding "UTF8" (any case) the text starts with the byte-order mark. The
// list is left as it is. False, with error set, when the file cannot be written.
[[nodiscard]] bool SaveUtf8Strings(const QStringList &list, const QString &file, const QString &encoding,
                                   QString *error = nullptr);

// The text of a list as files hold it: every line followed by CR LF.
QString ListFileText(const QStringList &list);
// Writes bytes to file through a temporary file that replaces it only when everything was written.
[[nodiscard]] bool WriteFileAtomically(const QString &file, const QByteArray &bytes, QString *error = nullptr);
