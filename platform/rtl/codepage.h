#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of files written by older versions of the program.
QString DecodeWindows1252(const QByteArray &bytes);
// Characters the code page lacks become '?'.
QByteArray EncodeWindows1252(const QString &text);

// Text files the program reads: UTF-8 with or without byte-order mark, else Windows-1252.
QString DecodeTextFile(const QByteArray &bytes);
