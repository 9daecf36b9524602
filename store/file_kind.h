#pragma once

#include <QByteArray>
#include <QString>

// What a file is, for the messages that refuse a file of the wrong kind.

// A description of the file ("a ZIP archive", "a PDF document", "a comma-separated table", ...), told by a
// known signature in its first bytes, else by its extension, else "a text file" or "a binary file" by its
// bytes.
QString DescribeFileKind(const QString &fileName, const QByteArray &head);
// The same, reading the file's first bytes.
QString DescribeFileKind(const QString &fileName);

// Whether the first bytes of a file can be plain text: no signature of a binary format and no NUL byte
// (text in UTF-16 that starts with its byte-order mark holds NUL bytes and is text).
bool BytesLookLikeText(const QByteArray &head);

// How many first bytes the two tests above look at.
inline constexpr qint64 FileKindHeadLength = 64 * 1024;
