/*
 * Converts text to and from Windows-1252, one character per byte, and finds the encoding of a text
 * file by trying UTF-8 first.
 */
#include "platform/rtl/codepage.h"

#include "platform/rtl/markers.h"

#include <QStringDecoder>

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.resize(bytes.size());
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = Marker::Windows1252Char(static_cast<unsigned char>(byte));
    return text;
}

QByteArray EncodeWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const int b = Marker::Windows1252Byte(ch);
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

QString DecodeTextFile(const QByteArray &bytes)
{
    // With the mark present the bytes are read as UTF-8 even when malformed; there is no fallback.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // A lone byte 0xE9 before a blank is invalid UTF-8, so that file is read as Windows-1252.
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(bytes);
}
